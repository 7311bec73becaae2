// Tests of header-and-details objects on every database backend, with a package unit: an
// automatic id, names and a date on the header, lines with a counter column and an item column
// marked for dictionary transactions. The save of a new document and the re-save of a loaded
// one, vetoes, the line order on reload, failures in the middle of a save with and without the
// caller's transaction and what a failed save gives back, the give-back after a later step of
// the caller's transaction failed, a stale row, the delete, the log rows, the
// dictionary-transaction rows, a forced connection, distribution columns, and two stations
// taking the same automatic number.
#include "dictionary/master_objects.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/basic_sessions.h"
#include "core/data_table_list.h"
#include "core/dates.h"
#include "core/numbers.h"
#include "core/system_params.h"
#include "data/db_connections.h"
#include "data/physical_table_names.h"
#include "data/query.h"
#include "data/record_writes.h"
#include "data/sessions.h"
#include "data/table_registry.h"
#include "data/table_upgrade.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/distribution_dicts.h"
#include "dictionary/session_dictionaries.h"
#include "dictionary/transaction_log.h"
#include "tests/db/db_fixture.h"
#include "tests/dictionary/business_object_test_support.h"

namespace qzv {
namespace {

// The package unit: its id numbered by the dictionary "DS_Package_Unit", Arabic and Latin names
// (the Arabic one marked for the dictionary-transaction names), a date; the lines numbered in
// LINE_NO with an item of "ST_ITEM" (marked for dictionary transactions; its text also named)
// and a quantity.
class Package_Unit : public TMaster_Class {
protected:
    using TMaster_Class::TMaster_Class;
    void Design() override {
        Dict_Id = "DS_Package_Unit";
        table_Info_name = "TEST_PACKAGE_UNIT_TBL";
        O_Property* id =
            test::Make_Property(this, "Package_Unit_ID", PROPERTY_ID, "PACKAGE_UNIT_ID");
        id->set_Dict_Id("DS_Package_Unit");
        id->Key_Order = 1;
        ID_Prop = id;
        O_Property* aname = test::Make_Property(this, "ANAME", PROPERTY_TEXT, "ANAME");
        aname->set_Lang_Mode(Arab);
        aname->Save2Dict_Trans = Logic_True;
        test::Make_Property(this, "LNAME", PROPERTY_TEXT, "LNAME")->set_Lang_Mode(English);
        Date_Prop = test::Make_Property(this, "DOC_DATE", PROPERTY_TEXT, "DOC_DATE");
        Use_Distr = distr ? Logic_True : Logic_False;
        auto* attrs = plat::Make<O_Detailed_Attributes>(this);
        attrs->set_Name("Detailed");
        attrs->Table_Info_name = "TEST_PACKAGE_UNIT_ITEMS_TBL";
        attrs->Use_Distr = Use_Distr;
        attrs->Counter_Col =
            test::Make_Detail_Column(this, attrs, "LINE_NO", PROPERTY_TEXT, "LINE_NO");
        O_Detail_Property* item =
            test::Make_Detail_Column(this, attrs, "ITEM_ID", PROPERTY_ID, "ITEM_ID");
        item->set_Dict_Id("ST_ITEM");
        item->Save2Dict_Trans = Logic_True;
        test::Make_Detail_Column(this, attrs, "QTY", PROPERTY_NUM, "QTY");
    }

public:
    static inline bool distr = false;
    O_Abs_Detail_Class& lines() { return *Detail_By_Id("detailed"); }
};

class Master_Objects_Db : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        auto declarations = New_Table_Declarations();
        for (auto [name, id] :
             {std::pair{"TEST_PACKAGE_UNIT_TBL", "PU"}, {"TEST_PACKAGE_UNIT_ITEMS_TBL", "PUI"}})
            Add_Table_Declaration(
                *declarations,
                {.Name = name, .DB_Type = SYS_DB_TYPE, .Table_Id = id, .Module_Id = "DS"});
        module_ = std::make_unique<O_Table_Module>("DS", *declarations);
        create_table(header_table_);
        create_table(lines_table_);

        auto unit = New_Dict("DS_Package_Unit");
        unit->set_Fld_Names_Arab("PACKAGE_UNIT_ID");
        unit->set_Auto_Type(atContinous);
        unit->Format().set_Prefix("PU");
        unit->Format().set_Length(6);
        unit->Format().set_Pad_Zero(Logic_True);
        unit->Obj_Name().set_AText("وحدة");
        unit->Obj_Name().set_LText("Package Unit");
        unit->F_Name_AFld_Name = "ANAME";
        unit->F_Name_LFld_Name = "LNAME";
        unit->set_master_Table_Info_Name("TEST_PACKAGE_UNIT_TBL");
        Get_Module_Dict_List().Add(unit.release());
        auto item = New_Dict("ST_ITEM");
        item->set_Fld_Names_Arab("ITEM_ID");
        Get_Module_Dict_List().Add(item.release());
        // The mark comes with the entry's stored row, which a module's entry does not give.
        Get_Comp_Dict(sid_, Get_Session_Comp_Id(sid_), "ST_ITEM")->F_Save_Dict_Trans = Logic_True;
    }

    void TearDown() override {
        free_units();
        Package_Unit::distr = false;
        Get_Session_Main_Params(sid_).set_Replication(Logic_False);
        if (Get_Session_Transaction_Depth(sid_) > 0) Force_End_Session_Transaction(sid_);
        Clear_Dict_Module_Rows();
        Get_Module_Dict_List().clear_data();
        if (outside_.connected())
            for (const char* table : {"TEST_PACKAGE_UNIT_TBL", "TEST_PACKAGE_UNIT_ITEMS_TBL"})
                outside_.execute("DROP TABLE IF EXISTS " + phys(table));
        module_.reset();
        Db_Test::TearDown();
    }

    void create_table(const T_System_Table& table) {
        ASSERT_EQ(Create_System_Table(sid_, *Get_Sys_DB_Info(sid_), table), 0) << table.Name;
    }

    Package_Unit* new_unit() {
        units_.push_back(plat::Make<Package_Unit>(nullptr, sid_));
        return units_.back();
    }
    void free_units() {
        for (Package_Unit* unit : units_) unit->Free();
        units_.clear();
    }

    // Appends a line of the item and quantity.
    static void line(Package_Unit& unit, const std::string& item, const char* qty) {
        O_Abs_Detail_Class& lines = unit.lines();
        const int row = lines.Add_Empty_Row() - 1;
        lines.Get_Col("ITEM_ID")->Set_AsText(row, item);
        lines.Get_Col("QTY")->Set_AsText(row, qty);
    }
    // A new document of the lines.
    Package_Unit* document(const std::vector<std::string>& items) {
        Package_Unit* unit = new_unit();
        unit->set_prop_astext("ANAME", "وحدة أولى");
        unit->set_prop_astext("LNAME", "First unit");
        unit->set_prop_astext("DOC_DATE", "2026-03-14");
        for (std::size_t i = 0; i < items.size(); ++i)
            line(*unit, items[i], std::to_string(i + 1).c_str());
        return unit;
    }

    // The stored lines of a document, "item:qty" in LINE_NO order, for the outside reader.
    std::string stored_lines(const std::string& id) {
        auto r = outside_.open_query("SELECT LINE_NO, ITEM_ID, QTY FROM " +
                                         phys("TEST_PACKAGE_UNIT_ITEMS_TBL") +
                                         " WHERE PACKAGE_UNIT_ID = :ID ORDER BY LINE_NO",
                                     {{"ID", id}});
        std::string text;
        for (; !r->eof(); r->next())
            text += r->value("LINE_NO").as_text() + " " + r->value("ITEM_ID").as_text() + ":" +
                    std::to_string(r->value("QTY").as_integer()) + ";";
        return text;
    }
    long long headers(const std::string& id) {
        return count_where("TEST_PACKAGE_UNIT_TBL", "PACKAGE_UNIT_ID", id);
    }
    long long count_where(const char* table, const char* column, const std::string& value) {
        auto r = outside_.open_query(
            "SELECT COUNT(*) AS N FROM " + phys(table) + " WHERE " + column + " = :V",
            {{"V", value}});
        return r->value("N").as_integer();
    }
    std::string log_types() {
        auto r = outside_.open_query("SELECT OP_TYPE FROM " + phys("S_TRANS_LOG_TBL") +
                                     " ORDER BY ADD_TIME, S_SERIAL");
        std::string text;
        for (; !r->eof(); r->next()) text += r->value("OP_TYPE").as_text() + ";";
        return text;
    }

    static inline const T_System_Table header_table_{
        "TEST_PACKAGE_UNIT_TBL",
        SYS_DB_TYPE,
        "PU",
        {"PACKAGE_UNIT_ID;C;100", "ANAME;C;100", "LNAME;C;100", "DOC_DATE;C;10", "REC_OWNER;C;1"},
        {"PACKAGE_UNIT_ID"}};
    static inline const T_System_Table lines_table_{
        "TEST_PACKAGE_UNIT_ITEMS_TBL",
        SYS_DB_TYPE,
        "PUI",
        {"PACKAGE_UNIT_ID;C;100", "LINE_NO;C;4", "ITEM_ID;C;250", "QTY;N"},
        {"PACKAGE_UNIT_ID;LINE_NO"}};

    std::unique_ptr<O_Table_Module> module_;
    std::vector<Package_Unit*> units_;
};

TEST_P(Master_Objects_Db, DesignedObjectFindsItsDetail) {
    Package_Unit* unit = new_unit();
    EXPECT_EQ(unit->Class_Type, MASTER_DETAIL_CLASS);
    ASSERT_EQ(unit->Detail_Count(), 1);
    EXPECT_EQ(unit->Get_Detail_Class(0), &unit->lines());
    EXPECT_EQ(unit->Get_Detail_Class(1), nullptr);
    EXPECT_EQ(unit->lines().Prop_Count(), 3);
    EXPECT_EQ(unit->lines().Name(), "Detailed");
    EXPECT_EQ(unit->Prop_Count(), 4);
    ASSERT_NE(unit->ID_Prop->Dict(), nullptr);
    EXPECT_EQ(unit->Owner_Module_Id(), "DS");
    EXPECT_EQ(phys("TEST_PACKAGE_UNIT_TBL"), Get_Table_Phys_Name(sid_, unit->Table_Info()));

    // Through a field list and data tables into another object.
    Package_Unit* from = document({"BOLT", "NUT"});
    O_Flds header;
    o_data_table_list tables;
    from->class2data(header, &tables);
    ASSERT_NE(tables.get_data_table("Detailed"), nullptr);
    EXPECT_EQ(tables.get_data_table("Detailed")->Rows_Count(), 2);
    unit->data2class(header, &tables);
    EXPECT_EQ(unit->get_prop_astext("LNAME"), "First unit");
    EXPECT_EQ(unit->lines().Get_Col("ITEM_ID")->cells2stringlist().text(), "BOLT\r\nNUT\r\n");
    EXPECT_EQ(tables.delete_free_data_table("Detailed"), 0);
}

// A voucher keeps the module it is made for through its construction.
class Voucher : public TVoucher_Class {
protected:
    using TVoucher_Class::TVoucher_Class;
};

TEST_P(Master_Objects_Db, VoucherKeepsItsModule) {
    Voucher* voucher = create_voucher_session_class<Voucher>(nullptr, sid_, "ST");
    EXPECT_EQ(voucher->Owner_Module_Id(), "ST");
    EXPECT_EQ(voucher->Class_Type, MASTER_DETAIL_CLASS);
    EXPECT_EQ(voucher->Post(), 0);
    Set_Voucher_Session_Id(voucher, "S_OTHER");
    EXPECT_EQ(voucher->session_id(), "S_OTHER");
    Set_Voucher_Session_Id(nullptr, "S_OTHER");
    voucher->Free();
}

TEST_P(Master_Objects_Db, NewDocumentThenReSave) {
    Package_Unit* unit = document({"BOLT", "NUT", "BOLT"});
    ASSERT_EQ(unit->Save2Disk(), 0);
    const std::string id = unit->ID_Prop->AsText();
    EXPECT_EQ(id, "PU0001");
    EXPECT_EQ(Get_Session_Error_No(sid_), 0);
    EXPECT_EQ(unit->Rec_Exist, Logic_True);
    EXPECT_EQ(headers(id), 1);
    EXPECT_EQ(count_where("TEST_PACKAGE_UNIT_TBL", "S_SERIAL", unit->Record_Key), 1);
    EXPECT_EQ(stored_lines(id), "0001 BOLT:1;0002 NUT:2;0003 BOLT:3;");
    EXPECT_EQ(count_where("TEST_PACKAGE_UNIT_ITEMS_TBL", "ADD_DATE", Today_Date_Text()), 3);
    for (int row = 0; row < 3; ++row) {
        const O_Row_Info* info = unit->lines().Get_Row_Info(row);
        EXPECT_EQ(count_where("TEST_PACKAGE_UNIT_ITEMS_TBL", "S_SERIAL", info->FRow_Key), 1) << row;
        EXPECT_EQ(info->Exist(), Logic_True) << row;
    }
    EXPECT_EQ(log_types(), "10;");

    // One dictionary-transaction row per value: BOLT on two lines keeps one, of the last line.
    EXPECT_EQ(count("S_DICT_TRANS_TBL"), 2);
    {
        auto r = outside_.open_query("SELECT * FROM " + phys("S_DICT_TRANS_TBL") +
                                     " WHERE DICT_VAL = 'BOLT'");
        EXPECT_EQ(r->value("DICT_ID").as_text(), "ST_ITEM");
        EXPECT_EQ(r->value("TRANS_DICT_ID").as_text(), "DS_Package_Unit");
        EXPECT_EQ(r->value("TRANS_DICT_VAL").as_text(), id);
        EXPECT_EQ(r->value("TRANS_COUNTER").as_text(), "0002");
        EXPECT_EQ(r->value("TRANS_DICT_DATE").as_text(), "2026-03-14");
        EXPECT_EQ(r->value("TRANS_DICT_ANAME").as_text(), "وحدة أولى");
        EXPECT_EQ(r->value("TRANS_DICT_LNAME").as_text(), "First unit");
        EXPECT_EQ(r->value("TRANS_ANAME").as_text(), "BOLT - وحدة أولى - ");
        EXPECT_EQ(r->value("TRANS_LNAME").as_text(), "BOLT - وحدة أولى - ");
        EXPECT_EQ(r->value("MODULE_ID").as_text(), "DS");
    }

    // Loaded again by another object: lines in their order, rows added, changed, deleted.
    Package_Unit* loaded = new_unit();
    loaded->ID_Prop->set_AsText(id);
    ASSERT_EQ(loaded->Disk2Class_By_Key(), Logic_True);
    O_Abs_Detail_Class& lines = loaded->lines();
    ASSERT_EQ(lines.Rows_Count(), 3);
    EXPECT_EQ(lines.Get_Col("ITEM_ID")->cells2stringlist().text(), "BOLT\r\nNUT\r\nBOLT\r\n");
    EXPECT_EQ(loaded->get_prop_astext("LNAME"), "First unit");
    const std::string serial = loaded->Record_Key;
    loaded->set_prop_astext("LNAME", "Renamed");
    lines.Get_Col("QTY")->Set_AsText(1, "20");
    lines.Mark_Delete(0);
    line(*loaded, "WASHER", "4");
    ASSERT_EQ(loaded->Save2Disk(), 0);
    EXPECT_EQ(loaded->Record_Key, serial);
    EXPECT_EQ(headers(id), 1);
    EXPECT_EQ(count_where("TEST_PACKAGE_UNIT_TBL", "LNAME", "Renamed"), 1);
    // The counter renumbers every line in memory; the deleted one is gone from the table.
    EXPECT_EQ(stored_lines(id), "0002 NUT:20;0003 BOLT:3;0004 WASHER:4;");
    EXPECT_EQ(log_types(), "10;11;");
    EXPECT_EQ(count("S_DICT_TRANS_TBL"), 3);

    // Reloaded, the lines come back in the counter's order.
    Package_Unit* again = new_unit();
    again->ID_Prop->set_AsText(id);
    ASSERT_EQ(again->Disk2Class_By_Key(), Logic_True);
    EXPECT_EQ(again->lines().Get_Col("ITEM_ID")->cells2stringlist().text(),
              "NUT\r\nBOLT\r\nWASHER\r\n");
}

// The new lines of one save share one record image: each line is written with its own cells,
// an empty cell included, never with a value left from the line before, and its own serial.
TEST_P(Master_Objects_Db, EachNewLineWrittenWithItsOwnCells) {
    Package_Unit* unit = document({"BOLT", "", "NUT"});
    unit->lines().Get_Col("QTY")->Set_AsText(1, "");
    ASSERT_EQ(unit->Save2Disk(), 0);
    const std::string id = unit->ID_Prop->AsText();
    EXPECT_EQ(stored_lines(id), "0001 BOLT:1;0002 :0;0003 NUT:3;");
    EXPECT_EQ(count_where("TEST_PACKAGE_UNIT_ITEMS_TBL", "ITEM_ID", "BOLT"), 1);
    EXPECT_EQ(count_where("TEST_PACKAGE_UNIT_ITEMS_TBL", "QTY", "1"), 1);
    std::set<std::string> serials;
    for (int row = 0; row < 3; ++row) {
        const std::string& key = unit->lines().Get_Row_Info(row)->FRow_Key;
        serials.insert(key);
        EXPECT_EQ(count_where("TEST_PACKAGE_UNIT_ITEMS_TBL", "S_SERIAL", key), 1) << row;
    }
    EXPECT_EQ(serials.size(), 3U);
}

// The dictionary-transaction rows cost one write per line and one read for the whole document,
// on a new save and on a re-save; another document's row of the same item stays its own.
TEST_P(Master_Objects_Db, DictionaryTransactionRowsReadOncePerSave) {
    const std::vector<std::string> items = {"BOLT", "NUT", "WASHER", "SCREW", "PIN"};
    Package_Unit* other = document({"NUT"});
    ASSERT_EQ(other->Save2Disk(), 0);
    // The statements of a save with the item column marked, beside the same save unmarked.
    O_Dict* item = Get_Comp_Dict(sid_, Get_Session_Comp_Id(sid_), "ST_ITEM");
    auto statements = [&](Package_Unit& unit, bool marked) {
        item->F_Save_Dict_Trans = marked ? Logic_True : Logic_False;
        const long long before = Statements_Run();
        EXPECT_EQ(unit.Save2Disk(), 0);
        item->F_Save_Dict_Trans = Logic_True;
        return Statements_Run() - before;
    };
    const long long plain = statements(*document(items), false);
    Package_Unit* unit = document(items);
    EXPECT_EQ(statements(*unit, true) - plain, static_cast<long long>(items.size()) + 1);
    EXPECT_EQ(count("S_DICT_TRANS_TBL"), 1 + static_cast<long long>(items.size()));

    unit->lines().Get_Col("QTY")->Set_AsText(2, "30");
    const long long plain_again = statements(*unit, false);
    EXPECT_EQ(statements(*unit, true) - plain_again, static_cast<long long>(items.size()) + 1);
    EXPECT_EQ(count("S_DICT_TRANS_TBL"), 1 + static_cast<long long>(items.size()));
    EXPECT_EQ(count_where("S_DICT_TRANS_TBL", "TRANS_DICT_VAL", other->ID_Prop->AsText()), 1);
    EXPECT_EQ(count_where("S_DICT_TRANS_TBL", "TRANS_DICT_VAL", unit->ID_Prop->AsText()),
              static_cast<long long>(items.size()));
}

// A stored row that the database compares as other keys than the line's value (case, trailing
// blank) is updated where the database takes it for those keys and left beside a new row where
// it does not: the rows the database finds for the value are those of this save.
TEST_P(Master_Objects_Db, DictionaryTransactionRowOfOtherSpelling) {
    Package_Unit* unit = document({"BOLT", "NUT"});
    ASSERT_EQ(unit->Save2Disk(), 0);
    const std::string id = unit->ID_Prop->AsText();
    outside_.execute("UPDATE " + phys("S_DICT_TRANS_TBL") +
                     " SET DICT_VAL = 'nut ', TRANS_COUNTER = '9999' WHERE DICT_VAL = 'NUT'");
    ASSERT_EQ(unit->Save2Disk(), 0);
    auto rows_for_nut = [&](const char* counter_test) {
        auto r = outside_.open_query("SELECT COUNT(*) AS N FROM " + phys("S_DICT_TRANS_TBL") +
                                         " WHERE DICT_VAL = :V AND TRANS_DICT_VAL = :ID AND "
                                         "TRANS_COUNTER " +
                                         counter_test,
                                     {{"V", "NUT"}, {"ID", id}});
        return r->value("N").as_integer();
    };
    EXPECT_EQ(rows_for_nut("= '0001'"), 1);
    EXPECT_EQ(rows_for_nut("<> '0001'"), 0);
}

// A save that fails leaves nothing stored, with the caller's transaction and without one, and
// gives back what it made: the next save stores every line once under a new number.
TEST_P(Master_Objects_Db, FailedSaveLeavesNothingAndGivesBack) {
    enum Fault { before_veto, after_veto, bad_last_row, failed_already };
    struct Case {
        const char* name;
        Fault fault;
        bool caller_transaction;
        int result;
    } cases[] = {
        {"before-save veto", before_veto, false, -1054},
        {"before-save veto in a transaction", before_veto, true, -1054},
        {"after-save veto", after_veto, false, -1054},
        {"after-save veto in a transaction", after_veto, true, -1054},
        {"last row fails", bad_last_row, false, 0},
        {"last row fails in a transaction", bad_last_row, true, 0},
        {"transaction failed already", failed_already, true, -1106},
    };
    for (const Case& c : cases) {
        Package_Unit* unit = document({"BOLT", "NUT", "SCREW"});
        switch (c.fault) {
            case before_veto:
                unit->Before_Save = [](T_Logic& ok) { ok = Logic_False; };
                break;
            case after_veto:
                unit->After_Save = [](T_Logic& ok) { ok = Logic_False; };
                break;
            case bad_last_row:
                unit->lines().On_Save_Row = [](O_Row_Info& row, O_Flds& image) {
                    if (row.FRow_No == 2) image.Add_Text_Fld("NO_SUCH_COLUMN", "x");
                };
                break;
            case failed_already:
                break;
        }
        if (c.caller_transaction) Start_Session_Transaction(sid_);
        if (c.fault == failed_already) Set_Session_Error_No(sid_, -1106);
        unit->Saved_Flds->Add_Text_Fld("REC_OWNER", "O");
        const int result = unit->Save2Disk();
        EXPECT_EQ(unit->Saved_Flds->count(), 0) << c.name;
        if (c.result != 0)
            EXPECT_EQ(result, c.result) << c.name;
        else
            EXPECT_NE(result, 0) << c.name;
        if (c.caller_transaction) {
            EXPECT_EQ(Get_Session_Error_No(sid_), result) << c.name;
            EXPECT_EQ(End_Session_Transaction(sid_), result) << c.name;
        }
        EXPECT_EQ(count("TEST_PACKAGE_UNIT_TBL"), 0) << c.name;
        EXPECT_EQ(count("TEST_PACKAGE_UNIT_ITEMS_TBL"), 0) << c.name;
        EXPECT_EQ(count("S_DICT_TRANS_TBL"), 0) << c.name;
        EXPECT_EQ(count("S_TRANS_LOG_TBL"), 0) << c.name;
        // Given back: no number, no serial, no row keys, the counter as it was.
        EXPECT_EQ(unit->ID_Prop->Empty_Data(), Logic_True) << c.name;
        EXPECT_EQ(unit->Record_Key, "") << c.name;
        EXPECT_EQ(unit->Rec_Exist, Logic_False) << c.name;
        EXPECT_TRUE(unit->lines().Get_Rows_Row_Key_List().empty()) << c.name;
        EXPECT_EQ(unit->lines().Get_Col("LINE_NO")->cells2stringlist().text(), "\r\n\r\n\r\n")
            << c.name;

        unit->Before_Save = nullptr;
        unit->After_Save = nullptr;
        unit->lines().On_Save_Row = nullptr;
        ASSERT_EQ(unit->Save2Disk(), 0) << c.name;
        EXPECT_EQ(unit->ID_Prop->AsText(), "PU0001") << c.name;
        EXPECT_EQ(stored_lines("PU0001"), "0001 BOLT:1;0002 NUT:2;0003 SCREW:3;") << c.name;
        EXPECT_EQ(headers("PU0001"), 1) << c.name;
        for (const char* table : {"TEST_PACKAGE_UNIT_TBL", "TEST_PACKAGE_UNIT_ITEMS_TBL",
                                  "S_DICT_TRANS_TBL", "S_TRANS_LOG_TBL"})
            outside_.execute("DELETE FROM " + phys(table));
    }
}

// Line numbers and counters hold four characters: a document with a line 10,000 is refused
// before anything is written.
TEST_P(Master_Objects_Db, ALineTenThousandIsRefusedBeforeAnythingIsWritten) {
    Package_Unit* unit = document({});
    for (int i = 0; i <= Max_Text4_Number; ++i) line(*unit, "BOLT", "1");
    EXPECT_EQ(unit->Save2Disk(), -1194);
    EXPECT_EQ(Get_Session_Error_No(sid_), 0);
    for (const char* table : {"TEST_PACKAGE_UNIT_TBL", "TEST_PACKAGE_UNIT_ITEMS_TBL",
                              "S_DICT_TRANS_TBL", "S_TRANS_LOG_TBL"})
        EXPECT_EQ(count(table), 0) << table;
    EXPECT_EQ(unit->ID_Prop->Empty_Data(), Logic_True);
    EXPECT_EQ(unit->Rec_Exist, Logic_False);
}

// A save that succeeded in the caller's transaction is given back by the form when a later step
// of the document fails and the transaction rolls back: the next save inserts the header and
// its new lines once, under the number the rollback freed. A save that committed on its own
// keeps what it made.
TEST_P(Master_Objects_Db, GivenBackWhenALaterStepRollsBack) {
    for (const bool loaded : {false, true}) {
        SCOPED_TRACE(loaded ? "a stored document with a new line" : "a new document");
        Package_Unit* unit = document({"BOLT", "NUT"});
        if (loaded) {
            ASSERT_EQ(unit->Save2Disk(), 0);
            unit->Give_Back_Save();
            EXPECT_EQ(unit->ID_Prop->AsText(), "PU0001") << "committed on its own: kept";
            line(*unit, "SCREW", "3");
        }
        const std::string key = unit->Record_Key;
        const std::vector<std::string> row_keys = [&] {
            std::vector<std::string> keys;
            for (int row = 0; row < unit->lines().Rows_Count(); ++row)
                keys.push_back(unit->lines().Get_Row_Info(row)->FRow_Key);
            return keys;
        }();
        const std::string before = stored_lines("PU0001");

        Start_Session_Transaction(sid_);
        ASSERT_EQ(unit->Save2Disk(), 0);
        EXPECT_EQ(unit->ID_Prop->AsText(), "PU0001");
        Set_Session_Error_No(sid_, -5);  // a grid of the form fails after the object
        EXPECT_EQ(End_Session_Transaction(sid_), -5);
        Set_Session_Error_No(sid_, 0);
        EXPECT_EQ(stored_lines("PU0001"), before) << "rolled back";
        unit->Give_Back_Save();
        EXPECT_EQ(unit->Record_Key, key);
        EXPECT_EQ(unit->Rec_Exist, loaded ? Logic_True : Logic_False);
        if (loaded)
            EXPECT_EQ(unit->ID_Prop->AsText(), "PU0001");
        else
            EXPECT_EQ(unit->ID_Prop->Empty_Data(), Logic_True) << unit->ID_Prop->AsText();
        for (int row = 0; row < unit->lines().Rows_Count(); ++row)
            EXPECT_EQ(unit->lines().Get_Row_Info(row)->FRow_Key,
                      row_keys[static_cast<std::size_t>(row)])
                << row;

        ASSERT_EQ(unit->Save2Disk(), 0);
        EXPECT_EQ(unit->ID_Prop->AsText(), "PU0001");
        EXPECT_EQ(headers("PU0001"), 1);
        EXPECT_EQ(stored_lines("PU0001"),
                  loaded ? "0001 BOLT:1;0002 NUT:2;0003 SCREW:3;" : "0001 BOLT:1;0002 NUT:2;");
        for (const char* table : {"TEST_PACKAGE_UNIT_TBL", "TEST_PACKAGE_UNIT_ITEMS_TBL",
                                  "S_DICT_TRANS_TBL", "S_TRANS_LOG_TBL"})
            outside_.execute("DELETE FROM " + phys(table));
    }
}

// Rows removed by another user meanwhile: an update of one fails the save with -1176 and the
// rollback undoes the rest; a row marked deleted that is gone already counts as deleted.
TEST_P(Master_Objects_Db, RowsRemovedMeanwhile) {
    Package_Unit* unit = document({"BOLT", "NUT"});
    ASSERT_EQ(unit->Save2Disk(), 0);
    const std::string id = unit->ID_Prop->AsText();
    const std::string nut_key = unit->lines().Get_Row_Info(1)->FRow_Key;
    outside_.execute("DELETE FROM " + phys("TEST_PACKAGE_UNIT_ITEMS_TBL") + " WHERE S_SERIAL = '" +
                     nut_key + "'");

    unit->set_prop_astext("LNAME", "Renamed");
    EXPECT_EQ(unit->Save2Disk(), -1176);
    EXPECT_EQ(count_where("TEST_PACKAGE_UNIT_TBL", "LNAME", "First unit"), 1);
    EXPECT_EQ(unit->lines().Get_Row_Info(1)->FRow_Key, nut_key);  // a loaded row keeps its key

    unit->lines().Mark_Delete(1);
    EXPECT_EQ(unit->Save2Disk(), 0);
    EXPECT_EQ(count_where("TEST_PACKAGE_UNIT_TBL", "LNAME", "Renamed"), 1);
    EXPECT_EQ(stored_lines(id), "0001 BOLT:1;");
}

// A row without row key marked deleted is deleted by the number it was stored with, not by the
// number the save gives it; one never stored deletes nothing.
TEST_P(Master_Objects_Db, KeylessDeletedRowGoesByItsStoredNumber) {
    Package_Unit* unit = document({"BOLT", "NUT", "SCREW"});
    ASSERT_EQ(unit->Save2Disk(), 0);
    const std::string id = unit->ID_Prop->AsText();
    O_Abs_Detail_Class& lines = unit->lines();
    lines.Delete_Detail(0);  // forgotten in memory: BOLT stays stored as 0001
    for (int row = 0; row < lines.Rows_Count(); ++row) lines.Get_Row_Info(row)->FRow_Key.clear();
    lines.Mark_Delete(0);  // NUT, stored as 0002, renumbered 0001 by the save
    line(*unit, "WASHER", "9");
    lines.Mark_Delete(2);  // never stored
    ASSERT_EQ(unit->Save2Disk(), 0);
    // BOLT and the stored SCREW stay; SCREW, without its row key, is stored again.
    EXPECT_EQ(stored_lines(id), "0001 BOLT:1;0002 SCREW:3;0003 SCREW:3;");
}

TEST_P(Master_Objects_Db, DeleteAndLogRows) {
    struct Case {
        const char* name;
        T_Logic replication;
    } cases[] = {{"replication off", Logic_False}, {"replication on", Logic_True}};
    for (const Case& c : cases) {
        Get_Session_Main_Params(sid_).set_Replication(c.replication);
        outside_.execute("DELETE FROM " + phys("S_TRANS_LOG_TBL"));
        Package_Unit* unit = document({"BOLT"});
        ASSERT_EQ(unit->Save2Disk(), 0) << c.name;
        const std::string id = unit->ID_Prop->AsText();
        unit->set_prop_astext("LNAME", "Renamed");
        ASSERT_EQ(unit->Save2Disk(), 0) << c.name;

        unit->Before_Delete = [](T_Logic& ok) { ok = Logic_False; };
        EXPECT_EQ(unit->Del_From_Disk(), -1054) << c.name;
        EXPECT_EQ(headers(id), 1) << c.name;
        unit->Before_Delete = nullptr;
        ASSERT_EQ(unit->Del_From_Disk(), 0) << c.name;
        EXPECT_EQ(headers(id), 0) << c.name;
        EXPECT_EQ(stored_lines(id), "") << c.name;
        EXPECT_EQ(log_types(), "10;11;15;") << c.name;

        auto r = outside_.open_query("SELECT * FROM " + phys("S_TRANS_LOG_TBL"));
        for (; !r->eof(); r->next()) {
            EXPECT_EQ(r->value("FORM_ANAME").as_text(), "داخلي  - وحدة") << c.name;
            EXPECT_EQ(r->value("FORM_LNAME").as_text(), "Internal - Package Unit") << c.name;
            EXPECT_EQ(r->value("DICT_ID").as_text(), "DS_Package_Unit") << c.name;
            EXPECT_EQ(r->value("DICT_VAL").as_text(), id) << c.name;
            EXPECT_EQ(r->value("MODULE_ID").as_text(), "DS") << c.name;
            EXPECT_EQ(r->value("LNAME").as_text().empty(), c.replication == Logic_True) << c.name;
        }
        r.reset();
        free_units();
    }

    // A document without header row: its lines of the key are deleted all the same.
    for (const char* item : {"BOLT", "NUT"})
        insert_row("TEST_PACKAGE_UNIT_ITEMS_TBL",
                   {{"PACKAGE_UNIT_ID", "PU0099"}, {"ITEM_ID", item}});
    Package_Unit* missing = new_unit();
    missing->ID_Prop->set_AsText("PU0099");
    EXPECT_EQ(missing->Disk2Class_By_Key(), Logic_False);
    EXPECT_EQ(missing->Del_From_Disk(), 0);
    EXPECT_EQ(count("TEST_PACKAGE_UNIT_ITEMS_TBL"), 0);
    EXPECT_EQ(count_where("S_TRANS_LOG_TBL", "OP_TYPE", "15"), 1);  // the earlier one only
}

// A typed id with quotes and the notation's marks is saved, read and deleted as it stands.
TEST_P(Master_Objects_Db, TypedKeyReachesTheDatabaseBound) {
    Package_Unit* unit = document({test::tricky_text, "NUT"});
    unit->ID_Prop->set_AsText(test::tricky_text);
    ASSERT_EQ(unit->Save2Disk(), 0);
    EXPECT_EQ(headers(test::tricky_text), 1);
    EXPECT_EQ(count_where("S_DICT_TRANS_TBL", "DICT_VAL", test::tricky_text), 1);
    Package_Unit* loaded = new_unit();
    loaded->ID_Prop->set_AsText(test::tricky_text);
    ASSERT_EQ(loaded->Disk2Class_By_Key(), Logic_True);
    EXPECT_EQ(loaded->lines().Get_Col("ITEM_ID")->Get_AsText(0), test::tricky_text);
    ASSERT_EQ(loaded->Save2Disk(), 0);
    EXPECT_EQ(stored_lines(test::tricky_text), "0001 " + test::tricky_text + ":1;0002 NUT:2;");
    ASSERT_EQ(loaded->Del_From_Disk(), 0);
    EXPECT_EQ(count("TEST_PACKAGE_UNIT_TBL"), 0);
    EXPECT_EQ(count("TEST_PACKAGE_UNIT_ITEMS_TBL"), 0);
}

// A dated numbering without a date gives no code: the save fails with -1174 instead of storing
// an empty id.
TEST_P(Master_Objects_Db, DatedNumberingNeedsADate) {
    Package_Unit* unit = document({"BOLT"});
    unit->ID_Prop->Dict()->set_Auto_Type(atYearly);
    unit->set_prop_astext("DOC_DATE", "");
    EXPECT_EQ(unit->Save2Disk(), -1174);
    EXPECT_EQ(count("TEST_PACKAGE_UNIT_TBL"), 0);
    EXPECT_EQ(count("TEST_PACKAGE_UNIT_ITEMS_TBL"), 0);
    unit->set_prop_astext("DOC_DATE", "2026-03-14");
    ASSERT_EQ(unit->Save2Disk(), 0);
    EXPECT_EQ(unit->ID_Prop->AsText().substr(0, 6), "PU2026");
    EXPECT_EQ(headers(unit->ID_Prop->AsText()), 1);
}

// The code of the prefix dictionary's property leads the number, a padded one only at its full
// length.
TEST_P(Master_Objects_Db, PrefixPropertyLeadsTheNumber) {
    auto branch = New_Dict("BRANCH");
    branch->Format().set_Length(2);
    branch->Format().set_Pad_Zero(Logic_True);
    Get_Module_Dict_List().Add(branch.release());
    struct Case {
        const char* branch;
        const char* code;
    } cases[] = {{"07", "07PU01"}, {"7", "PU0001"}};
    for (const Case& c : cases) {
        Package_Unit* unit = document({"BOLT"});
        unit->ID_Prop->Dict()->F_Prefix_Dict_Id = "branch";
        auto* prop = plat::Make<O_Property>(unit);
        prop->set_Name("BRANCH");
        prop->set_Dict_Id("BRANCH");
        prop->Saved = Logic_False;
        unit->Add(prop);
        prop->set_AsText(c.branch);
        ASSERT_EQ(unit->Save2Disk(), 0) << c.branch;
        EXPECT_EQ(unit->ID_Prop->AsText(), c.code) << c.branch;
        unit->ID_Prop->Dict()->F_Prefix_Dict_Id.clear();
    }
}

// A forced connection carries the save in a transaction of its own when it runs none; one the
// caller began is left to the caller; the session's earlier forced connection comes back.
TEST_P(Master_Objects_Db, ForcedConnection) {
    O_DB_Info forced, earlier;
    for (O_DB_Info* db : {&forced, &earlier}) db->Assign_DB_Data(*Get_Sys_DB_Info(sid_));
    struct Case {
        const char* name;
        bool earlier_forced, caller_began;
        bool veto;
        long long stored;  // headers after the caller's rollback of a transaction it began
    } cases[] = {
        {"own transaction", false, false, false, 1},
        {"own transaction, vetoed after the rows", false, false, true, 0},
        {"an earlier forced connection comes back", true, false, false, 1},
        {"the caller's transaction is the caller's", false, true, false, 0},
    };
    for (const Case& c : cases) {
        outside_.execute("DELETE FROM " + phys("TEST_PACKAGE_UNIT_TBL"));
        if (c.earlier_forced) Set_Session_Force_DB_Info(sid_, &earlier);
        if (c.caller_began) forced.Start_Transaction();
        Package_Unit* unit = document({"BOLT"});
        unit->set_force_db_info(&forced);
        if (c.veto) unit->After_Save = [](T_Logic& ok) { ok = Logic_False; };
        EXPECT_EQ(unit->Save2Disk(), c.veto ? -1054 : 0) << c.name;
        EXPECT_EQ(Get_Session(sid_)->force_db_info(), c.earlier_forced ? &earlier : nullptr)
            << c.name;
        EXPECT_EQ(forced.In_Transaction(), c.caller_began) << c.name;
        if (c.caller_began) forced.Rollback();
        EXPECT_EQ(count("TEST_PACKAGE_UNIT_TBL"), c.stored) << c.name;
        Clear_Session_Force_DB_Info(sid_);
        free_units();
    }
    forced.Close_DB();
    earlier.Close_DB();
}

// Nothing reserves an automatic number between stations. On MariaDB another station commits
// the number while the save runs: the save draws the next number and is saved under it, beside
// the other's row. On SQLite the save's write lock keeps the other out.
TEST_P(Master_Objects_Db, TwoStationsTakeTheSameNumber) {
    plat::Db_Connect_Data data = connect_;
    data.options.push_back({"busy_timeout", "100"});
    plat::Db_Connection other;
    other.open(data);
    Package_Unit* unit = document({"BOLT"});
    bool tried = false, kept_out = false;
    unit->Saved_Flds_Event = [&](O_Flds&) {
        if (tried) return;
        tried = true;
        try {
            other.execute("INSERT INTO " + phys("TEST_PACKAGE_UNIT_TBL") +
                              " (S_SERIAL, PACKAGE_UNIT_ID, LNAME) VALUES ('OTHER', :ID, 'Other')",
                          {{"ID", unit->ID_Prop->AsText()}});
        } catch (const plat::Db_Error&) {
            kept_out = true;
        }
    };
    const int result = unit->Save2Disk();
    ASSERT_TRUE(tried);
    if (GetParam() == "sqlite") {
        EXPECT_TRUE(kept_out);
        EXPECT_EQ(result, 0);
        EXPECT_EQ(headers("PU0001"), 1);
        return;
    }
    EXPECT_FALSE(kept_out);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(unit->ID_Prop->AsText(), "PU0002");
    EXPECT_EQ(count_where("TEST_PACKAGE_UNIT_TBL", "LNAME", "Other"), 1);
    EXPECT_EQ(headers("PU0001"), 1);
    EXPECT_EQ(stored_lines("PU0001"), "");
    EXPECT_EQ(stored_lines("PU0002"), "0001 BOLT:1;");
}

// Distribution columns: the tables get them outside a session transaction only (the DDL would
// commit it on MariaDB), and the header and the lines get a property for each.
TEST_P(Master_Objects_Db, DistributionColumns) {
    auto area = New_Dict("AREA");
    area->Format().set_Length(5);
    Get_Module_Dict_List().Add(area.release());
    insert_row(
        "S_DICT_MODULE_TBL",
        {{"COMP_ID", "001"}, {"DICT_ID", "AREA"}, {"DICT_MODULE_ID", "DS"}, {"MODULE_ID", "GL"}});
    Package_Unit::distr = true;
    auto columns_of = [&](const char* table) {
        std::string names;
        for (const plat::Table_Column& column : outside_.table_columns(phys(table)))
            names += column.name + ";";
        return names;
    };

    Start_Session_Transaction(sid_);
    Package_Unit* unit = document({"BOLT"});
    EXPECT_EQ(columns_of("TEST_PACKAGE_UNIT_TBL").find("DA_AREA"), std::string::npos);
    EXPECT_EQ(End_Session_Transaction(sid_), 0);
    ASSERT_NE(unit->Get_Prop("_DA_AREA"), nullptr);
    ASSERT_NE(unit->lines().Get_Col("DETAILED_DA_AREA"), nullptr);
    unit->set_prop_astext("_DA_AREA", "A1");
    unit->lines().Get_Col("DETAILED_DA_AREA")->Set_AsText(0, "A2");
    ASSERT_EQ(unit->Save2Disk(), 0);
    EXPECT_EQ(count_where("TEST_PACKAGE_UNIT_TBL", "DA_AREA", "A1"), 1);
    EXPECT_EQ(count_where("TEST_PACKAGE_UNIT_ITEMS_TBL", "DA_AREA", "A2"), 1);

    // Made outside a transaction, an object finds the columns there and adds none twice.
    Package_Unit* second = document({"NUT"});
    ASSERT_EQ(second->Save2Disk(), 0);
    const std::string header_columns = columns_of("TEST_PACKAGE_UNIT_TBL");
    EXPECT_EQ(header_columns.find("DA_AREA"), header_columns.rfind("DA_AREA"));

    // Lines appended from another detail: columns by name, distribution columns by column.
    Package_Unit* copy = document({});
    line(*copy, "", "0");  // an empty last row takes the first line
    copy->lines().Append_Detail(unit->lines());
    copy->lines().Detail_Attr->Append_Detail(*second->lines().Detail_Attr);
    EXPECT_EQ(copy->lines().Get_Col("ITEM_ID")->cells2stringlist().text(), "BOLT\r\nNUT\r\n");
    EXPECT_EQ(copy->lines().Get_Col("DETAILED_DA_AREA")->Get_AsText(0), "A2");
}

INSTANTIATE_TEST_SUITE_P(Backends, Master_Objects_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
