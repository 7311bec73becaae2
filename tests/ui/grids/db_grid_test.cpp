// Tests of the database grid on SQLite and MariaDB with a document's lines: a header key
// (DOC_ID), a counter (LINE_NO), an item code joined to an items table, the item's name and a
// quantity. The retrieve statement line by line, retrieval (a full grid says it shows part of the
// document; the rows read are painted), saves that touch only what changed, the give-back of a
// failed save, the session error a failed write leaves, saves and deletes that start without marks,
// refilling from the own table, a text import over stored lines, rows changed by another user,
// codes the user may not see, and the refusal of nested work.
#include "ui/grids/db_grid.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "core/message_table.h"
#include "core/sql_pieces.h"
#include "data/message_boxes.h"
#include "data/query.h"
#include "data/record_writes.h"
#include "data/sessions.h"
#include "data/table_registry.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/session_dictionaries.h"
#include "platform/office/xlsx_reader.h"
#include "tests/db/db_fixture.h"
#include "tests/ui/grids/grid_test_support.h"
#include "ui/controls/progress_gauge.h"
#include "ui/forms/dictionary_form.h"
#include "ui/grids/grid_import_export.h"

namespace qzv {
namespace {

class Db_Grid : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        Main_Data().env_type = etdesktop;
        make_module_tables(module_, "ST", {&lines_table, &items_table, &units_table, &notes_table});
        if (HasFatalFailure()) return;
        for (auto [code, name, unit] : {std::tuple{"I1", "Pen", "U1"}, {"I2", "Ink", "U2"}})
            store("T_ITEMS_TBL",
                  {{"COMP_ID", "01"}, {"ITEM_CODE", code}, {"ANAME", name}, {"UNIT_ID", unit}});
        for (auto [code, name] : {std::pair{"U1", "Box"}, {"U2", "Bottle"}})
            store("T_UNITS_TBL", {{"UNIT_CODE", code}, {"ANAME", name}});
        // Items keyed by company and code; the company is fixed at "01".
        auto item = New_Dict("T_ITEM");
        item->F_Module_Id = "ST";
        item->set_Fld_Names_Arab("COMP_ID;ITEM_CODE");
        item->Init_Value().set_AsText("01");
        item->set_master_Table_Info_Name("T_ITEMS_TBL");
        Get_Module_Dict_List().Add(item.release());

        form_.reset(plat::Make<O_Form>(nullptr));
        form_->set_session_id(sid_);
        grid_ = new_grid();
        line_no_ = column(grid_, "LINE_NO", IS_TEXT, true);
        line_no_->set_Fld_Name("LINE_NO");
        item_ = code_column(grid_, "ITEM_ID");
        name_ = external_column(grid_, "ITEM_NAME", "ITEM_ID", "ANAME");
        qty_ = column(grid_, "QTY", IS_NUMBER);
        qty_->set_Fld_Name("QTY");
        grid_->set_Row_Key_Col_Id("ITEM_ID");
        grid_->Key_Flds_Event = [](O_Flds& keys) { keys.Add_Text_Fld("DOC_ID", "D1"); };
        grid_->set_Table_Info(Table_Info_By_Name("T_DOC_LINES_TBL"));
    }

    void TearDown() override {
        form_.reset();
        Main_Data().User_Dict_Security.clear();
        if (!driver_.empty()) Get_Basic_Session(sid_)->session_native_driver = driver_;
        if (Get_Session_Transaction_Depth(sid_) > 0) Force_End_Session_Transaction(sid_);
        Get_Module_Dict_List().clear_data();
        if (outside_.connected())
            for (const T_System_Table* table :
                 {&lines_table, &items_table, &units_table, &notes_table})
                outside_.execute("DROP TABLE IF EXISTS " + phys(table->Name));
        module_.reset();
        Db_Test::TearDown();
    }

    void store(const char* table, std::initializer_list<std::pair<const char*, std::string>> cols) {
        O_Flds flds;
        for (const auto& [name, value] : cols) flds.Add_Text_Fld(name, value);
        ASSERT_EQ(Insert_Std_Rec(sid_, "ST", table, flds), 0) << table;
    }
    void store_line(const char* line_no, const char* item, int qty, const char* doc = "D1") {
        O_Flds flds;
        flds.Add_Text_Fld("DOC_ID", doc);
        flds.Add_Text_Fld("LINE_NO", line_no);
        flds.Add_Text_Fld("ITEM_ID", item);
        flds.Add_Num_Fld("QTY", qty);
        ASSERT_EQ(Insert_Std_Rec(sid_, "ST", "T_DOC_LINES_TBL", flds), 0);
    }
    // The stored lines of D1 as "line item:qty;" in line order.
    std::string stored() {
        auto r =
            outside_.open_query("SELECT LINE_NO, ITEM_ID, QTY FROM " + phys("T_DOC_LINES_TBL") +
                                " WHERE DOC_ID = 'D1' ORDER BY LINE_NO, ITEM_ID");
        std::string text;
        for (; !r->eof(); r->next())
            text += r->value("LINE_NO").as_text() + " " + r->value("ITEM_ID").as_text() + ":" +
                    std::to_string(r->value("QTY").as_integer()) + ";";
        return text;
    }
    // The grid's rows as "line item name qty;", an empty row as "-;".
    std::string shown(O_Grid* grid = nullptr) {
        if (grid == nullptr) grid = grid_;
        std::string text;
        for (int r = 1; r <= grid->Row_Count(); ++r) {
            if (grid->Empty_Row(r) == Logic_True) {
                text += "-;";
                continue;
            }
            for (int c = 0; c < grid->columncount(); ++c)
                text += (c ? " " : "") + grid->get_column(c)->Get_AsText(r);
            text += ";";
        }
        return text;
    }

    O_Grid* new_grid() {
        auto* grid = plat::Make<O_Grid>(form_.get());
        grid->set_Parent(form_.get());
        grid->SetBounds(10, 10, 400, 200);
        return grid;
    }
    test::Test_Column* column(O_Grid* grid, const char* id, T_Data_Type type = IS_TEXT,
                              bool counter = false) {
        auto* col = plat::Make<test::Test_Column>(form_.get());
        col->set_Name(id);
        col->set_Data_Type(type);
        if (counter) col->set_Counter(Logic_True);
        col->set_Parent(grid);
        col->set_ID(id);
        col->set_Saved(true);
        return col;
    }
    // A code column of the items dictionary, stored in its own field.
    test::Test_Column* code_column(O_Grid* grid, const char* id) {
        auto* col = column(grid, id);
        col->set_Dict_ID("T_ITEM");
        col->bind(Get_Dict_By_Id(sid_, "T_ITEM"));
        col->set_Fld_Name(id);
        col->set_Master_Table_Info(Table_Info_By_Name("T_ITEMS_TBL"));
        return col;
    }
    // A column showing a field of its master column's table, not saved.
    test::Test_Column* external_column(O_Grid* grid, const char* id, const char* master,
                                       const char* field) {
        auto* col = column(grid, id);
        col->set_Saved(false);
        col->set_External_Ctrl(true);
        col->set_Master_Ctrl_ID(master);
        col->set_Fld_Name_Arab(field);
        return col;
    }
    std::vector<std::string> sql_lines(const O_Grid& grid) {
        std::vector<std::string> lines;
        for (const Text_Line& line : grid.Retrieve_SQL()) lines.push_back(line.text);
        return lines;
    }
    int retrieve() {
        const int result = grid_->Retrieve_Grid();
        if (result != 0) return result;
        return Get_Session_Error_No(sid_);
    }
    // As a form saves: in its transaction, which the failure the grid leaves in the session
    // rolls back.
    int save() {
        Start_Session_Transaction(sid_);
        const int saved = grid_->Save_Grid();
        const int ended = End_Session_Transaction(sid_);
        Set_Session_Error_No(sid_, 0);
        return saved != 0 ? saved : ended;
    }

    static inline const T_System_Table lines_table{
        "T_DOC_LINES_TBL",
        SYS_DB_TYPE,
        "DL",
        {"DOC_ID;C;20", "LINE_NO;C;4", "ITEM_ID;C;40", "QTY;N"},
        {"DOC_ID;LINE_NO"}};
    static inline const T_System_Table items_table{
        "T_ITEMS_TBL",
        SYS_DB_TYPE,
        "IT",
        {"ITEM_CODE;C;20", "ANAME;C;50", "LNAME;C;50", "UNIT_ID;C;20"},
        {"ITEM_CODE"}};
    // The lines' notes, kept in a table of their own under the line's serial.
    static inline const T_System_Table notes_table{
        "T_LINE_NOTES_TBL", SYS_DB_TYPE, "LN", {"DOC_ID;C;20", "NOTE;C;50"}, {"DOC_ID"}};
    static inline const T_System_Table units_table{
        "T_UNITS_TBL", SYS_DB_TYPE, "UN", {"UNIT_CODE;C;20", "ANAME;C;50"}, {"UNIT_CODE"}};

    std::unique_ptr<O_Table_Module> module_;
    std::string driver_;
    plat::Owned<O_Form> form_;
    O_Grid* grid_ = nullptr;
    test::Test_Column *line_no_ = nullptr, *item_ = nullptr, *name_ = nullptr, *qty_ = nullptr;
};

TEST_P(Db_Grid, RetrieveStatementOfTheCodeAndItsName) {
    O_Grid* grid = new_grid();
    code_column(grid, "ITEM_ID");
    external_column(grid, "ITEM_NAME", "ITEM_ID", "ANAME");
    grid->set_Table_Info(Table_Info_By_Name("T_DOC_LINES_TBL"));
    grid->Build_Retrieve_Sql(nullptr, "");
    EXPECT_EQ(sql_lines(*grid),
              (std::vector<std::string>{
                  "Select ", "A.S_SERIAL", ",A.ITEM_ID", ",B.ANAME as B_ANAME",
                  "From (  &T_DOC_LINES_TBL A",
                  " Left Outer Join &T_ITEMS_TBL B On (B.COMP_ID = \"01\" AND A.ITEM_ID = "
                  "B.ITEM_CODE) )"}));
    // Oracle: the join conditions go into the WHERE part, as text only.
    driver_ = Get_Session_Native_Driver(sid_);
    Get_Basic_Session(sid_)->session_native_driver = "ORACLE";
    grid->Build_Retrieve_Sql(nullptr, "");
    EXPECT_EQ(sql_lines(*grid), (std::vector<std::string>{
                                    "Select ", "A.S_SERIAL", ",A.ITEM_ID", ",B.ANAME as B_ANAME",
                                    "From &T_DOC_LINES_TBL A", ", &T_ITEMS_TBL B", "Where ",
                                    "B.COMP_ID = \"01\" AND  ( A.ITEM_ID =B.ITEM_CODE(+) ) "}));
}

TEST_P(Db_Grid, RetrieveConditionsAndOrder) {
    struct Case {
        const char* name;
        const char* filter;
        const char* retrieve_filter;
        std::vector<std::string> tail;
    };
    const Case cases[] = {
        {"key fields, the counter as order",
         "",
         "",
         {"Where ", "  A.DOC_ID= \"D1\"", "Order By A.LINE_NO"}},
        {"a filter replaces the key fields",
         "A.QTY > 2",
         "",
         {"Where A.QTY > 2", "Order By A.LINE_NO"}},
        {"the grid's filter is always added",
         "",
         "A.QTY < 9",
         {"Where ", "  A.DOC_ID= \"D1\"", "and", "A.QTY < 9", "Order By A.LINE_NO"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        grid_->set_Retrieve_Filter(k.retrieve_filter);
        grid_->Retrieve_Grid();
        grid_->Build_Retrieve_Sql(grid_->Key_Flds().get(), k.filter);
        const std::vector<std::string> lines = sql_lines(*grid_);
        ASSERT_GE(lines.size(), k.tail.size());
        EXPECT_EQ(
            std::vector<std::string>(lines.end() - static_cast<long>(k.tail.size()), lines.end()),
            k.tail);
    }
}

TEST_P(Db_Grid, JoinsTakeTheMasterColumnByItsWholeNameAndChain) {
    // ITEM is a code column of its own (a unit) whose name is part of ITEM_ID's; UNIT_NAME
    // reaches the units through the unit of the item (a chained join).
    auto* item_unit = external_column(grid_, "ITEM_UNIT", "ITEM_ID", "UNIT_ID");
    item_unit->set_Master_Table_Info(Table_Info_By_Name("T_UNITS_TBL"));
    item_unit->set_Master_FldName("UNIT_CODE");
    external_column(grid_, "UNIT_NAME", "ITEM_UNIT", "ANAME");
    auto* unit = column(grid_, "ITEM");
    unit->set_Fld_Name("ITEM_ID");
    unit->set_Saved(false);
    unit->set_Master_Table_Info(Table_Info_By_Name("T_UNITS_TBL"));
    unit->set_Master_FldName("UNIT_CODE");
    auto* unit_name = external_column(grid_, "ITEM_UNIT_NAME", "ITEM", "ANAME");

    store_line("0001", "I2", 3);
    ASSERT_EQ(retrieve(), 0);
    const std::vector<std::string> lines = sql_lines(*grid_);
    ASSERT_GE(lines.size(), 14u);
    EXPECT_EQ(lines[6], ",B.UNIT_ID as B_UNIT_ID");
    EXPECT_EQ(lines[7], ",C.ANAME as C_ANAME");
    EXPECT_EQ(lines[9], ",D.ANAME as D_ANAME");
    EXPECT_EQ(lines[10], "From (((  &T_DOC_LINES_TBL A");
    EXPECT_EQ(lines[12], " Left Outer Join &T_UNITS_TBL C On (B.UNIT_ID = C.UNIT_CODE) )");
    EXPECT_EQ(lines[13], " Left Outer Join &T_UNITS_TBL D On (A.ITEM_ID = D.UNIT_CODE) )");
    EXPECT_EQ(unit_name->Table_Letter(), "D");
    EXPECT_EQ(grid_->Get_astext("ITEM_NAME", 1), "Ink");
    EXPECT_EQ(grid_->Get_astext("ITEM_UNIT", 1), "U2");
    EXPECT_EQ(grid_->Get_astext("UNIT_NAME", 1), "Bottle");
    // The unit column's own table holds no unit I2.
    EXPECT_EQ(grid_->Get_astext("ITEM_UNIT_NAME", 1), "");
}

TEST_P(Db_Grid, RetrievedRowsAreStoredUnchangedAndKeyedBySerial) {
    store_line("0002", "I2", 7);
    store_line("0001", "I1", 5);
    store_line("0003", "I1", 9);
    store_line("0001", "I9", 1, "D2");
    // The second record is refused: the third takes its row.
    int seen = 0;
    grid_->On_Retrieve_Row = [&seen](int, O_Custom_Grid*, T_Logic& ok) {
        if (++seen == 2) ok = Logic_False;
    };
    ASSERT_EQ(retrieve(), 0);
    EXPECT_EQ(shown(), "0001 I1 Pen 5;0003 I1 Pen 9;-;");
    EXPECT_TRUE(grid_->Grid_Query().unidirection());
    EXPECT_FALSE(grid_->Grid_Query().Active());
    for (int r = 1; r <= 2; ++r) {
        const O_Row_Info* info = grid_->Get_Row_Info(r);
        EXPECT_EQ(info->Exist(), Logic_True);
        EXPECT_EQ(info->FChanged, Logic_False);
        EXPECT_FALSE(info->FRow_Key.empty());
    }
    EXPECT_EQ(grid_->Get_Row_Info(3)->Exist(), Logic_False);
    EXPECT_FALSE(grid_->Get_Row_Info(3)->FRow_Key.empty()) << "the new row has a key of its own";
    for (int r = 1; r <= 2; ++r) EXPECT_EQ(grid_->Is_row_Changed(r), Logic_False) << r;
    EXPECT_EQ(grid_->Columns_Values_Index("ITEM_ID", 1), 2);
    EXPECT_EQ(grid_->Columns_Values_Index("ITEM_ID;QTY", 1), -1) << "nothing matches";

    // Any open query fills the grid the same way, read as the caller opened it.
    O_Query query;
    query.SQL().add("Select A.S_SERIAL, A.LINE_NO, A.ITEM_ID, A.QTY From &T_DOC_LINES_TBL A");
    query.SQL().add("Where A.DOC_ID = " + Sql_Text_Literal("D2"));
    ASSERT_EQ(query.Open_Query(sid_), 0);
    O_Grid::Fill_Grid_From_Query(grid_, query, Logic_True);
    EXPECT_EQ(shown(), "0001 I9  1;");
    EXPECT_EQ(grid_->Get_Row_Info(1)->Exist(), Logic_True);
    EXPECT_TRUE(query.Active()) << "left open";
    query.Close();

    // A failed open is answered, not shown as a document without lines.
    outside_.execute("DROP TABLE " + phys("T_DOC_LINES_TBL"));
    EXPECT_EQ(grid_->Retrieve_Grid(), -1031);
    EXPECT_EQ(shown(), "-;");
}

TEST_P(Db_Grid, ABilingualColumnReadsAndKeepsBothItsFields) {
    outside_.execute("UPDATE " + phys("T_ITEMS_TBL") + " SET LNAME = 'Pen (en)'");
    store("T_ITEMS_TBL", {{"COMP_ID", "01"}, {"ITEM_CODE", "I3"}, {"UNIT_ID", "U1"}});
    // The items of a unit as rows: the code, and the name in both languages.
    O_Grid* grid = new_grid();
    test::Test_Column* code = column(grid, "ITEM_CODE");
    code->set_Fld_Name("ITEM_CODE");
    test::Test_Column* name = column(grid, "NAME");
    name->set_Single_Value(Logic_False);
    name->set_Fld_Name_Arab("ANAME");
    name->set_Fld_Name_Latin("LNAME");
    grid->Key_Flds_Event = [](O_Flds& keys) { keys.Add_Text_Fld("UNIT_ID", "U1"); };
    grid->set_Table_Info(Table_Info_By_Name("T_ITEMS_TBL"));
    ASSERT_EQ(grid->Retrieve_Grid(), 0);
    ASSERT_EQ(grid->Row_Count(), 3);
    const int pen = code->Get_AsText(1) == "I1" ? 1 : 2, other = 3 - pen;
    EXPECT_EQ(code->Get_AsText(other), "I3");
    EXPECT_EQ(name->Get_AText(pen), "Pen");
    EXPECT_EQ(name->Get_LText(pen), "Pen (en)");
    EXPECT_EQ(name->Get_AText(other) + name->Get_LText(other), "");
    EXPECT_EQ(grid->Data_Table_Changed(), 0);
    // Another user changes the second-language name of one item.
    outside_.execute("UPDATE " + phys("T_ITEMS_TBL") +
                     " SET LNAME = 'Pen (new)' WHERE ITEM_CODE = 'I1'");
    EXPECT_EQ(grid->Row_Data_Changed(pen), -1176);
    EXPECT_EQ(grid->Row_Data_Changed(other), 0);
}

TEST_P(Db_Grid, AFullGridKeepsItsLastRowAndSaysTheDocumentIsCutShort) {
    store_line("0001", "I1", 5);
    store_line("0002", "I2", 7);
    store_line("0003", "I1", 9);
    grid_->set_Max_Entry_Lines(2);
    test::Recording_Presenter presenter;
    Set_Message_Presenter(&presenter);
    Set_Beep_Handler([] {});
    EXPECT_EQ(retrieve(), -1195);
    Set_Message_Presenter(nullptr);
    Set_Beep_Handler(nullptr);
    ASSERT_EQ(presenter.shown.size(), 1u);
    EXPECT_NE(presenter.shown[0].find(Get_Message_LText(-1195)), std::string::npos)
        << presenter.shown[0];
    EXPECT_EQ(shown(), "0001 I1 Pen 5;0002 I2 Ink 7;")
        << "the third record is not written over the second";
    O_Query query;
    query.SQL().add("Select A.S_SERIAL, A.LINE_NO, A.ITEM_ID, A.QTY From &T_DOC_LINES_TBL A");
    query.SQL().add("Where A.DOC_ID = " + Sql_Text_Literal("D1"));
    ASSERT_EQ(query.Open_Query(sid_), 0);
    grid_->Init_Data();
    O_Grid::Fill_Grid_From_Query(grid_, query, Logic_True);
    query.Close();
    EXPECT_EQ(grid_->Row_Count(), 2);
    EXPECT_EQ(grid_->Get_astext("QTY", 2), "7");
}

TEST_P(Db_Grid, ARetrieveFillsRowsAsTheRowCopyDoes) {
    store_line("0001", "I1", 5);
    store_line("0002", "I2", 7);
    ASSERT_EQ(retrieve(), 0);
    const std::string read = shown();
    // The same records through the grid's general copy of a field list into a row.
    O_Query query;
    query.set_SQL(grid_->Retrieve_SQL());
    query.set_Query_Flds(grid_->Key_Flds().get());
    ASSERT_EQ(query.Open_Query(sid_), 0);
    for (int row = 1; !query.Eof(); ++row, query.Next()) {
        for (int c = 0; c < grid_->columncount(); ++c) grid_->get_column(c)->Init_Cell(row);
        std::unique_ptr<O_Flds> record = query.Flds();
        grid_->Fill_Row_From_Flds(row, record.get(), Logic_False);
    }
    query.Close();
    EXPECT_EQ(shown(), read);
}

TEST_P(Db_Grid, SaveWritesOnlyTheRowsAddedEditedOrDeleted) {
    for (const char* line : {"0001", "0002", "0003", "0004"}) store_line(line, "I1", 1);
    ASSERT_EQ(retrieve(), 0);
    ASSERT_EQ(grid_->Row_Count(), 5);
    // Row 2 edited, row 3 deleted, rows 1 and 4 untouched, one new row.
    qty_->Set_AsNum(2, 8);
    grid_->Set_Row_Changed(2, Logic_True);
    grid_->Force_Delete_Row(3);
    item_->Set_AsText(4, "I2");
    qty_->Set_AsNum(4, 6);
    std::vector<int> order;
    grid_->On_Save_Row = [&order](int row, O_Custom_Grid*, T_Logic&) { order.push_back(row); };
    const long long before = Statements_Run();
    ASSERT_EQ(save(), 0);
    // A delete, the update of row 2 and the renumbered rows below the deleted one, an insert.
    EXPECT_EQ(stored(), "0001 I1:1;0002 I1:8;0003 I1:1;0004 I2:6;");
    EXPECT_EQ(order, (std::vector<int>{2, 3, 4})) << "after a delete, first to last";
    const long long statements = Statements_Run() - before;
    EXPECT_EQ(statements, 4) << "one statement per written row";
    EXPECT_EQ(grid_->Get_Row_Info(4)->Exist(), Logic_True);

    // Saved again at once: nothing is deleted twice, nothing unchanged written.
    grid_->Set_Grid_Data_Not_Changed();
    order.clear();
    qty_->Set_AsNum(1, 2);
    grid_->Set_Row_Changed(1, Logic_True);
    grid_->Set_Row_Changed(3, Logic_True);
    const long long second = Statements_Run();
    ASSERT_EQ(save(), 0);
    EXPECT_EQ(order, (std::vector<int>{3, 1})) << "without a delete, last to first";
    EXPECT_EQ(Statements_Run() - second, 2);
    EXPECT_EQ(stored(), "0001 I1:2;0002 I1:8;0003 I1:1;0004 I2:6;");

    // A new row's serial given by the form is the one stored.
    grid_->Saved_Row_Flds_Event = [](O_Flds& flds, int) { flds.Add_Text_Fld("S_SERIAL", "S-1"); };
    const int added = grid_->Add_Empty_Row();
    item_->Set_AsText(added, "I2");
    ASSERT_EQ(save(), 0);
    EXPECT_EQ(grid_->Get_Row_Info(added)->FRow_Key, "S-1");
    EXPECT_EQ(count("T_DOC_LINES_TBL", "S_SERIAL = 'S-1'"), 1);
}

// The new rows after the first one written share its record, refilled from their cells: what
// they store is what each row's own record stores (a Saved_Row_Flds_Event that adds nothing
// makes every row build its own).
TEST_P(Db_Grid, NewRowsStoreWhatTheirOwnRecordsWould) {
    struct Line {
        const char* item;
        const char* qty;
        const char* note;
    };
    const Line lines[] = {{"I1", "3", "first"}, {"I2", "5", ""}, {"I1", "2.5", ""},
                          {"I2", "", "fourth"}, {"I1", "", ""},  {"I2", "-1.25", "last"}};
    // Every column of the stored lines and notes but the serial and the time of the insert,
    // NULL as "~"; each written row keyed by the serial stored for it.
    const auto written = [&](O_Grid& grid) {
        std::string text;
        for (const char* table : {"T_DOC_LINES_TBL", "T_LINE_NOTES_TBL"}) {
            auto r =
                outside_.open_query("SELECT * FROM " + phys(table) + " ORDER BY " +
                                    (std::string(table) == "T_DOC_LINES_TBL" ? "LINE_NO" : "NOTE"));
            for (; !r->eof(); r->next()) {
                for (std::size_t c = 0; c < r->columns().size(); ++c) {
                    const std::string& name = r->columns()[c].name;
                    if (name == "S_SERIAL" || name == "ADD_TIME") continue;
                    const plat::Db_Value value = r->value(c);
                    text += name + "=" + (value.is_null() ? "~" : value.as_text()) + " ";
                }
                text += ";\n";
            }
        }
        for (int row = 1; row <= grid.Row_Count(); ++row) {
            const O_Row_Info* info = grid.Get_Row_Info(row);
            if (info->Exist() != Logic_True) continue;
            EXPECT_EQ(count("T_DOC_LINES_TBL", "S_SERIAL = '" + info->FRow_Key + "'"), 1) << row;
            EXPECT_EQ(count("T_LINE_NOTES_TBL", "S_SERIAL = '" + info->FRow_Key + "'"), 1) << row;
        }
        return text;
    };
    std::string by_own_records;
    for (const bool own_records : {true, false}) {
        SCOPED_TRACE(own_records ? "each row's own record" : "the first row's record");
        outside_.execute("DELETE FROM " + phys("T_DOC_LINES_TBL"));
        outside_.execute("DELETE FROM " + phys("T_LINE_NOTES_TBL"));
        O_Grid* grid = new_grid();
        column(grid, "LINE_NO", IS_TEXT, true)->set_Fld_Name("LINE_NO");
        test::Test_Column* item = code_column(grid, "ITEM_ID");
        test::Test_Column* qty = column(grid, "QTY", IS_NUMBER);
        qty->set_Fld_Name("QTY");
        test::Test_Column* note = column(grid, "NOTE");
        note->set_Fld_Name("NOTE");
        note->set_Other_Table(Logic_True);
        note->set_Table_Info(Table_Info_By_Name("T_LINE_NOTES_TBL"));
        grid->set_Row_Key_Col_Id("ITEM_ID");
        grid->Key_Flds_Event = [](O_Flds& keys) { keys.Add_Text_Fld("DOC_ID", "D1"); };
        grid->set_Table_Info(Table_Info_By_Name("T_DOC_LINES_TBL"));
        for (const Line& line : lines) {
            const int row = grid->Add_Empty_Row();
            item->Set_AsText(row, line.item);
            qty->Set_AsText(row, line.qty);
            note->Set_AsText(row, line.note);
        }
        // Row 2 refused, row 4's quantity set by the handler before it is written.
        grid->On_Save_Row = [qty](int row, O_Custom_Grid*, T_Logic& ok) {
            if (row == 2) ok = Logic_False;
            if (row == 4) qty->Set_AsNum(row, 40);
        };
        if (own_records) grid->Saved_Row_Flds_Event = [](O_Flds&, int) {};
        const long long before = Statements_Run();
        Start_Session_Transaction(sid_);
        ASSERT_EQ(grid->Save_Grid(), 0);
        ASSERT_EQ(End_Session_Transaction(sid_), 0);
        // Five lines, one statement each, and their notes (a look-up and a write each).
        EXPECT_EQ(Statements_Run() - before, 15);
        EXPECT_EQ(count("T_DOC_LINES_TBL"), 5);
        EXPECT_EQ(count("T_DOC_LINES_TBL", "QTY = 40"), 1);
        EXPECT_EQ(grid->Get_Row_Info(2)->Exist(), Logic_False);
        const std::string text = written(*grid);
        if (own_records)
            by_own_records = text;
        else
            EXPECT_EQ(text, by_own_records);
    }
}

// A later new row that cannot be written fails the save as the first one would: the rollback
// takes every row back and the rows are given back their state.
TEST_P(Db_Grid, ALaterNewRowThatCannotBeWrittenFailsTheSave) {
    store_line("0001", "I1", 1);
    ASSERT_EQ(retrieve(), 0);
    for (const char* item : {"I1", "I2", "I1"}) {
        const int row = grid_->Get_New_Row();
        item_->Set_AsText(row, item);
    }
    ASSERT_EQ(grid_->Row_Count(), 4);
    // The session fails while the third new row is made ready.
    grid_->On_Save_Row = [this](int row, O_Custom_Grid*, T_Logic&) {
        if (row == 4) Set_Session_Error_No(sid_, -5);
    };
    EXPECT_EQ(save(), -5);
    EXPECT_EQ(stored(), "0001 I1:1;") << "rolled back";
    for (int row = 2; row <= 4; ++row) EXPECT_EQ(grid_->Get_Row_Info(row)->Exist(), Logic_False);
    grid_->On_Save_Row = nullptr;
    ASSERT_EQ(save(), 0);
    EXPECT_EQ(stored(), "0001 I1:1;0002 I1:0;0003 I2:0;0004 I1:0;");
}

TEST_P(Db_Grid, TheSaveCaptionEndsOnTheLastRowWritten) {
    // Rows written faster than the caption is refreshed: the last one is still shown.
    ASSERT_EQ(retrieve(), 0);
    int last = 0;
    for (const char* item : {"I1", "I2", "I3"}) {
        last = grid_->Add_Empty_Row();
        item_->Set_AsText(last, item);
    }
    ASSERT_EQ(save(), 0);
    ASSERT_NE(Get_Gage_Process(), nullptr);
    const std::string caption = Get_Gage_Process()->Label1().Caption();
    const std::string ending = " : " + std::to_string(last);
    EXPECT_TRUE(caption.size() >= ending.size() &&
                caption.compare(caption.size() - ending.size(), ending.size(), ending) == 0)
        << caption;
}

TEST_P(Db_Grid, AFailedSaveGivesBackWhatItMarked) {
    store_line("0001", "I1", 1);
    ASSERT_EQ(retrieve(), 0);
    item_->Set_AsText(2, "I2");
    grid_->Add_Empty_Row();
    item_->Set_AsText(3, "I1");
    grid_->Force_Delete_Row(1);
    const std::string key_before = grid_->Get_Row_Info(1)->FRow_Key;
    // The second new row cannot be written.
    grid_->Saved_Row_Flds_Event = [](O_Flds& flds, int row) {
        if (row == 2) flds.Add_Text_Fld("NO_SUCH_FIELD", "x");
    };
    EXPECT_NE(save(), 0);
    EXPECT_EQ(stored(), "0001 I1:1;") << "rolled back";
    EXPECT_EQ(grid_->Get_Row_Info(1)->Exist(), Logic_False);
    EXPECT_EQ(grid_->Get_Row_Info(1)->FRow_Key, key_before);
    EXPECT_EQ(grid_->Get_Deleted_Row_Info(0)->Exist(), Logic_True);

    // Saved again, everything is written.
    grid_->Saved_Row_Flds_Event = nullptr;
    Set_Session_Error_No(sid_, 0);
    ASSERT_EQ(save(), 0);
    EXPECT_EQ(stored(), "0001 I2:0;0002 I1:0;");

    // A save that succeeded is given back by the form when a later step fails.
    qty_->Set_AsNum(1, 4);
    grid_->Add_Empty_Row();
    item_->Set_AsText(3, "I2");
    Start_Session_Transaction(sid_);
    ASSERT_EQ(grid_->Save_Grid(), 0);
    EXPECT_EQ(grid_->Get_Row_Info(3)->Exist(), Logic_True);
    Set_Session_Error_No(sid_, -5);
    End_Session_Transaction(sid_);
    grid_->Give_Back_Save();
    EXPECT_EQ(grid_->Get_Row_Info(3)->Exist(), Logic_False);
    EXPECT_FALSE(grid_->Get_Row_Info(3)->FRow_Key.empty()) << "the new row has a key of its own";
    Set_Session_Error_No(sid_, 0);
}

TEST_P(Db_Grid, AFailedSaveOutsideATransactionKeepsWhatItWrote) {
    store_line("0001", "I1", 1);
    store_line("0002", "I1", 2);
    ASSERT_EQ(retrieve(), 0);
    grid_->Force_Delete_Row(1);
    item_->Set_AsText(2, "I2");
    grid_->Add_Empty_Row();
    item_->Set_AsText(3, "I1");
    grid_->Saved_Row_Flds_Event = [](O_Flds& flds, int row) {
        if (row == 3) flds.Add_Text_Fld("NO_SUCH_FIELD", "x");
    };
    // No transaction: the delete, the update and the first insert stay written.
    EXPECT_NE(grid_->Save_Grid(), 0);
    Set_Session_Error_No(sid_, 0);
    EXPECT_EQ(stored(), "0001 I1:2;0002 I2:0;");
    EXPECT_EQ(grid_->Get_Row_Info(2)->Exist(), Logic_True);
    EXPECT_EQ(grid_->Get_Deleted_Row_Info(0)->Exist(), Logic_False);

    // Saved again, the rest is written once: nothing deleted twice, nothing inserted twice.
    grid_->Saved_Row_Flds_Event = nullptr;
    EXPECT_EQ(grid_->Save_Grid(), 0);
    EXPECT_EQ(stored(), "0001 I1:2;0002 I2:0;0003 I1:0;");
}

TEST_P(Db_Grid, EmptyingEveryStoredRowDeletesThem) {
    store_line("0001", "I1", 1);
    store_line("0002", "I2", 2);
    ASSERT_EQ(retrieve(), 0);
    for (int r = 1; r <= 2; ++r) item_->Set_AsText(r, "");
    ASSERT_EQ(grid_->Empty_Data(), Logic_True);
    ASSERT_EQ(save(), 0);
    EXPECT_EQ(stored(), "");
}

TEST_P(Db_Grid, ARowSavedAloneWritesItsColumnsOfOtherTables) {
    auto* note = column(grid_, "NOTE");
    note->set_Fld_Name("NOTE");
    note->set_Other_Table(Logic_True);
    note->set_Table_Info(Table_Info_By_Name("T_LINE_NOTES_TBL"));
    ASSERT_EQ(grid_->Add_Empty_Row(), 1);
    item_->Set_AsText(1, "I1");
    note->Set_AsText(1, "fragile");
    Start_Session_Transaction(sid_);
    EXPECT_EQ(grid_->Save_Grid_Row(1), 0);
    EXPECT_EQ(End_Session_Transaction(sid_), 0);
    EXPECT_EQ(count("T_DOC_LINES_TBL", "ITEM_ID = 'I1'"), 1);
    const std::string serial = grid_->Get_Row_Info(1)->FRow_Key;
    EXPECT_EQ(count("T_LINE_NOTES_TBL",
                    "NOTE = 'fragile' AND DOC_ID = 'D1' AND S_SERIAL = '" + serial + "'"),
              1);
}

TEST_P(Db_Grid, AFailedDeleteGivesBackTheDeletedRows) {
    store_line("0001", "I1", 1);
    store_line("0002", "I2", 2);
    ASSERT_EQ(retrieve(), 0);
    grid_->Force_Delete_Row(1);
    // The deleted row's record goes, then the delete of the document's lines fails.
    grid_->Key_Flds_Event = [](O_Flds& keys) { keys.Add_Text_Fld("NO_SUCH_FIELD", "D1"); };
    Start_Session_Transaction(sid_);
    const int deleted = grid_->Delete_Grid();
    EXPECT_NE(deleted, 0);
    Set_Session_Error_No(sid_, deleted);
    End_Session_Transaction(sid_);
    Set_Session_Error_No(sid_, 0);
    EXPECT_EQ(stored(), "0001 I1:1;0002 I2:2;") << "rolled back";
    EXPECT_EQ(grid_->Get_Deleted_Row_Info(0)->Exist(), Logic_True);

    // Saved, the deleted row's record goes after all.
    grid_->Key_Flds_Event = [](O_Flds& keys) { keys.Add_Text_Fld("DOC_ID", "D1"); };
    ASSERT_EQ(save(), 0);
    EXPECT_EQ(stored(), "0001 I2:2;");
}

// A stored row is compared with its record as the row read it: the user's own edit is no change,
// another user's saved change or delete is; a row written knows its record again once the
// grid keeps what the table holds after the save.
TEST_P(Db_Grid, RowsChangedByAnotherUser) {
    store_line("0001", "I1", 1);
    store_line("0002", "I2", 2);
    ASSERT_EQ(retrieve(), 0);
    EXPECT_EQ(grid_->Data_Table_Changed(), 0);
    qty_->Set_AsNum(2, 4);
    grid_->Set_Row_Changed(2, Logic_True);
    EXPECT_EQ(grid_->Row_Data_Changed(2), 0) << "the user's own edit";
    EXPECT_EQ(grid_->Data_Table_Changed(), 0);
    outside_.execute("UPDATE " + phys("T_DOC_LINES_TBL") + " SET QTY = 5 WHERE LINE_NO = '0002'");
    EXPECT_EQ(grid_->Row_Data_Changed(1), 0);
    EXPECT_EQ(grid_->Row_Data_Changed(2), -1176);
    EXPECT_EQ(grid_->Data_Table_Changed(), -1176);
    // A row deleted by another user: its update changes no row.
    outside_.execute("DELETE FROM " + phys("T_DOC_LINES_TBL") + " WHERE LINE_NO = '0001'");
    EXPECT_EQ(grid_->Row_Data_Changed(1), -1176);
    qty_->Set_AsNum(1, 3);
    grid_->Set_Row_Changed(1, Logic_True);
    EXPECT_EQ(save(), -1176);
    Set_Session_Error_No(sid_, 0);
}

// A row the save wrote, updated or new, knows its record again once the grid keeps what the
// table holds after the save: unchanged since, it passes; changed by another user, not. A row the
// save did not write keeps the record it read.
TEST_P(Db_Grid, ARowWrittenComparesWithWhatTheTableHoldsAfterTheSave) {
    store_line("0001", "I1", 1);
    store_line("0002", "I2", 2);
    ASSERT_EQ(retrieve(), 0);
    qty_->Set_AsNum(1, 3);
    grid_->Set_Row_Changed(1, Logic_True);
    item_->Set_AsText(grid_->Get_New_Row(), "I3");
    ASSERT_EQ(save(), 0);
    ASSERT_EQ(stored(), "0001 I1:3;0002 I2:2;0003 I3:0;");
    grid_->Keep_Stored_Rows();
    EXPECT_EQ(grid_->Data_Table_Changed(), 0);
    for (const int row : {1, 2, 3}) {
        SCOPED_TRACE(row);
        outside_.execute("UPDATE " + phys("T_DOC_LINES_TBL") + " SET QTY = 9 WHERE LINE_NO = '000" +
                         std::to_string(row) + "'");
        for (int r = 1; r <= 3; ++r) EXPECT_EQ(grid_->Row_Data_Changed(r), r == row ? -1176 : 0);
        EXPECT_EQ(grid_->Data_Table_Changed(), -1176);
        outside_.execute("UPDATE " + phys("T_DOC_LINES_TBL") + " SET QTY = " +
                         (row == 1   ? "3"
                          : row == 2 ? "2"
                                     : "0") +
                         " WHERE LINE_NO = '000" + std::to_string(row) + "'");
    }
    EXPECT_EQ(grid_->Data_Table_Changed(), 0);
}

// A form reads its lines into a grid already drawn (empty): the rows read are drawn with their
// values, not left as the picture showed them before the read.
TEST_P(Db_Grid, RowsReadIntoADrawnGridArePaintedWithTheirValues) {
    store_line("0001", "I1", 5);
    store_line("0002", "I2", 7);
    for (O_Column* col : std::initializer_list<O_Column*>{line_no_, item_, name_, qty_})
        col->set_Col_Width(80);
    grid_->Adjust_Grid();
    // The text each cell of the item and the quantity was last painted with.
    std::map<std::pair<int, std::string>, std::string> painted;
    for (O_Column* col : std::initializer_list<O_Column*>{item_, qty_})
        col->On_Display = [&painted](O_Column* c, int row, O_Value& value) {
            painted[{row, c->ID()}] = c->Cell_Paint_Text(row, value);
        };
    const auto shown_row = [&painted](int row) {
        return painted[{row, "ITEM_ID"}] + " " + painted[{row, "QTY"}];
    };
    const std::vector<std::pair<const char*, std::function<void()>>> reads = {
        {"the form's read of its lines",
         [&] {
             const std::unique_ptr<O_Flds> keys = grid_->Key_Flds();
             ASSERT_EQ(grid_->Retrieve_Normal(*keys), 0);
         }},
        {"a fill from an open query", [&] {
             O_Query query;
             query.set_SQL(grid_->Retrieve_SQL());
             query.set_Query_Flds(grid_->Key_Flds().get());
             ASSERT_EQ(query.Open_Query(sid_), 0);
             O_Grid::Fill_Grid_From_Query(grid_, query, Logic_True);
             query.Close();
         }}};
    plat::Bitmap shot;
    for (const auto& [name, read] : reads) {
        grid_->Init_Data();
        grid_->Paint_To_Bitmap(shot);
        painted.clear();
        read();
        ASSERT_EQ(item_->Get_AsText(2), "I2") << name;
        grid_->Paint_To_Bitmap(shot);
        EXPECT_EQ(shown_row(1), "I1 5") << name;
        EXPECT_EQ(shown_row(2), "I2 7") << name;
    }
}

TEST_P(Db_Grid, ACodeTheUserMayNotSeeKeepsItsRowInactiveAndShowsNothing) {
    store_line("0001", "I1", 1);
    store_line("0002", "I2", 2);
    Get_Dict_By_Id(sid_, "T_ITEM")->add_user_secured_code("I2");
    Main_Data().User_Dict_Security.add("T_ITEM");
    EXPECT_EQ(grid_->Retrieve_Grid(), -1110);
    EXPECT_EQ(grid_->Get_Active_Row(1), Logic_True);
    EXPECT_EQ(grid_->Get_Active_Row(2), Logic_False);
    EXPECT_EQ(item_->Get_AsText(2), "I2") << "the values are kept";
    for (O_Column* col : {static_cast<O_Column*>(item_), static_cast<O_Column*>(name_)}) {
        O_Value value(IS_TEXT);
        value.set_AsText(col->Get_AsText(2));
        col->Do_Display_Data(2, value);
        EXPECT_EQ(value.AsText(), "") << col->ID();
    }
    // The export writes nothing of it either.
    const std::string file =
        (test::temp_folder() / ("db_grid_" + std::to_string(getpid()) + "_" + GetParam() + ".xlsx"))
            .string();
    ASSERT_EQ(Export_Grid_To_Xlsx(*grid_, file), 0);
    plat::Xlsx_Sheet_Reader reader;
    ASSERT_TRUE(reader.open(file)) << reader.error();
    EXPECT_EQ(reader.cell(2, 2).text, "I1");
    EXPECT_EQ(reader.cell(3, 2).kind, plat::Xlsx_Cell::Kind::Blank);
    EXPECT_EQ(reader.cell(3, 3).kind, plat::Xlsx_Cell::Kind::Blank);
    std::filesystem::remove(file);

    // Neither empty nor changed: the save leaves it alone.
    EXPECT_EQ(grid_->Empty_Row(2), Logic_False);
    qty_->Set_AsNum(1, 4);
    grid_->Set_Row_Changed(1, Logic_True);
    ASSERT_EQ(save(), 0);
    EXPECT_EQ(stored(), "0001 I1:4;0002 I2:2;");
}

TEST_P(Db_Grid, NestedWorkIsRefusedAndDeletesGoByBoundKeys) {
    store_line("0001", "I1", 1);
    store_line("0002", "I2", 2);
    ASSERT_EQ(retrieve(), 0);
    // A click handled while the save shows its captions starts another retrieve or save.
    std::vector<int> nested;
    grid_->On_Save_Row = [&](int, O_Custom_Grid*, T_Logic&) {
        nested.push_back(grid_->Retrieve_Grid());
        nested.push_back(grid_->Save_Grid());
        nested.push_back(grid_->Delete_Grid());
    };
    qty_->Set_AsNum(2, 9);
    grid_->Set_Row_Changed(2, Logic_True);
    ASSERT_EQ(save(), 0);
    EXPECT_EQ(nested, (std::vector<int>{-1, -1, -1}));
    EXPECT_EQ(shown(), "0001 I1 Pen 1;0002 I2 Ink 9;-;");
    grid_->On_Save_Row = nullptr;

    // Row keys reach the delete as bound values: a quote in one deletes nothing else.
    grid_->Get_Row_Info(1)->FRow_Key = "x\" OR \"1\"=\"1";
    EXPECT_EQ(grid_->Delete_Grid_By_Row_Key(), 0);
    EXPECT_EQ(stored(), "0001 I1:1;");
    // The delete of the document removes its lines by the key fields.
    store_line("0001", "I1", 1, "D2");
    EXPECT_EQ(grid_->Delete_Grid(), 0);
    EXPECT_EQ(count("T_DOC_LINES_TBL", "DOC_ID = 'D1'"), 0);
    EXPECT_EQ(count("T_DOC_LINES_TBL", "DOC_ID = 'D2'"), 1);
}

// A failed save or delete inside a transaction leaves its number in the session, so that a form
// ending its transaction by the session's error rolls the whole document back; outside a
// transaction it leaves none behind.
TEST_P(Db_Grid, AFailedWriteLeavesItsNumberInTheSession) {
    struct Case {
        const char* name;
        std::function<void()> fault;
        bool save;
    };
    const Case cases[] = {
        {"a row cannot be written",
         [this] {
             grid_->Saved_Row_Flds_Event = [](O_Flds& flds, int row) {
                 if (row == 2) flds.Add_Text_Fld("NO_SUCH_FIELD", "x");
             };
         },
         true},
        {"the save handler reports failure",
         [this] { grid_->On_Save = [](O_Custom_Grid*, T_Logic& ok) { ok = Logic_False; }; }, true},
        {"a row's handler refuses its delete",
         [this] {
             grid_->On_Disk_Delete_Row = [](int row, O_Custom_Grid*, T_Logic& ok) {
                 if (row == 1) ok = Logic_False;
             };
         },
         false},
        {"the lines cannot be deleted",
         [this] {
             grid_->Key_Flds_Event = [](O_Flds& keys) { keys.Add_Text_Fld("NO_SUCH_FIELD", ""); };
         },
         false},
    };
    store_line("0001", "I1", 1);
    store_line("0002", "I2", 2);
    for (const Case& c : cases) {
        for (const bool in_transaction : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (in_transaction ? " in a transaction" : ""));
            ASSERT_EQ(retrieve(), 0);
            // A deleted row and a changed one written before the failing step; a new row.
            grid_->Force_Delete_Row(2);
            qty_->Set_AsNum(1, 8);
            grid_->Set_Row_Changed(1, Logic_True);
            item_->Set_AsText(2, "I1");
            c.fault();
            if (in_transaction) Start_Session_Transaction(sid_);
            const int result = c.save ? grid_->Save_Grid() : grid_->Delete_Grid();
            EXPECT_NE(result, 0);
            if (in_transaction) {
                EXPECT_EQ(Get_Session_Error_No(sid_), result);
                EXPECT_EQ(End_Session_Transaction(sid_), result);
                EXPECT_EQ(stored(), "0001 I1:1;0002 I2:2;") << "rolled back";
            } else {
                EXPECT_EQ(Get_Session_Error_No(sid_), 0);
            }
            Set_Session_Error_No(sid_, 0);
            grid_->Saved_Row_Flds_Event = nullptr;
            grid_->On_Save = nullptr;
            grid_->On_Disk_Delete_Row = nullptr;
            grid_->Key_Flds_Event = [](O_Flds& keys) { keys.Add_Text_Fld("DOC_ID", "D1"); };
            outside_.execute("DELETE FROM " + phys("T_DOC_LINES_TBL"));
            store_line("0001", "I1", 1);
            store_line("0002", "I2", 2);
        }
    }
}

// A save or delete that writes nothing itself (a grid only for showing, a handler in place of
// the grid's own step, a refusal) leaves no marks of the save before it: the rollback of its
// transaction gives back nothing that the earlier save committed.
TEST_P(Db_Grid, EverySaveAndDeleteStartsWithoutMarks) {
    struct Case {
        const char* name;
        std::function<void()> set;
        bool save;
    };
    const Case cases[] = {
        {"a grid only for showing", [this] { grid_->set_for_show(Logic_True); }, true},
        {"a save handler", [this] { grid_->On_Save = [](O_Custom_Grid*, T_Logic&) {}; }, true},
        {"a refused save",
         [this] { grid_->Before_Save = [](O_Custom_Grid*, T_Logic& ok) { ok = Logic_False; }; },
         true},
        {"a delete handler", [this] { grid_->On_Delete = [](O_Custom_Grid*, T_Logic&) {}; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grid_->Init_Data();
        item_->Set_AsText(1, "I1");
        ASSERT_EQ(save(), 0);
        const std::string key = grid_->Get_Row_Info(1)->FRow_Key;
        ASSERT_EQ(grid_->Get_Row_Info(1)->Exist(), Logic_True);
        c.set();
        Start_Session_Transaction(sid_);
        EXPECT_EQ(c.save ? grid_->Save_Grid() : grid_->Delete_Grid(), 0);
        Set_Session_Error_No(sid_, -5);  // a later step of the form fails
        End_Session_Transaction(sid_);
        Set_Session_Error_No(sid_, 0);
        grid_->Give_Back_Save();
        EXPECT_EQ(grid_->Get_Row_Info(1)->Exist(), Logic_True);
        EXPECT_EQ(grid_->Get_Row_Info(1)->FRow_Key, key);
        grid_->set_for_show(Logic_False);
        grid_->On_Save = nullptr;
        grid_->Before_Save = nullptr;
        grid_->On_Delete = nullptr;
        // Saved again, the row is updated under its key, not inserted a second time.
        qty_->Set_AsNum(1, 3);
        grid_->Set_Row_Changed(1, Logic_True);
        ASSERT_EQ(save(), 0);
        EXPECT_EQ(stored(), "0001 I1:3;");
        outside_.execute("DELETE FROM " + phys("T_DOC_LINES_TBL"));
    }
}

// Filling the grid again from its own table over its stored rows keeps them: a row shown again
// leaves the deleted rows, and a record the row handler refuses leaves no filled row behind
// (its stored record is then deleted, as a cleared row's).
TEST_P(Db_Grid, RefillingFromTheOwnTableKeepsTheShownRows) {
    store_line("0001", "I1", 1);
    store_line("0002", "I2", 2);
    const auto refill = [this] {
        O_Query query;
        query.SQL().add("Select A.S_SERIAL, A.LINE_NO, A.ITEM_ID, A.QTY From &T_DOC_LINES_TBL A");
        query.SQL().add("Where A.DOC_ID = " + Sql_Text_Literal("D1") + " Order By A.LINE_NO");
        ASSERT_EQ(query.Open_Query(sid_), 0);
        O_Grid::Fill_Grid_From_Query(grid_, query, Logic_True);
        query.Close();
    };
    ASSERT_EQ(retrieve(), 0);
    refill();
    EXPECT_EQ(shown(), "0001 I1  1;0002 I2  2;");
    EXPECT_EQ(grid_->Deleted_Row_Count(), 0);
    EXPECT_EQ(item_->Deleted_Cells_Count(), 0);
    EXPECT_EQ(save(), 0);
    EXPECT_EQ(stored(), "0001 I1:1;0002 I2:2;");

    ASSERT_EQ(retrieve(), 0);
    grid_->After_Retrieve_Row = [](int row, O_Custom_Grid* grid, T_Logic& ok) {
        if (grid->Get_astext("ITEM_ID", row) == "I2") ok = Logic_False;
    };
    refill();
    grid_->After_Retrieve_Row = nullptr;
    EXPECT_EQ(shown(), "0001 I1  1;-;");
    EXPECT_EQ(grid_->Deleted_Row_Count(), 1);
    EXPECT_EQ(save(), 0);
    EXPECT_EQ(stored(), "0001 I1:1;");
}

// A text import into a loaded document replaces its lines: the stored ones are deleted by the
// save, not kept beside the imported ones.
TEST_P(Db_Grid, ATextImportReplacesTheStoredLines) {
    store_line("0001", "I1", 1);
    store_line("0002", "I2", 2);
    ASSERT_EQ(retrieve(), 0);
    const std::filesystem::path layout =
        test::temp_folder() / ("db_grid_layout_" + std::to_string(getpid()) + ".ini");
    std::ofstream(layout) << "ITEM_ID\nQTY\n";
    Import_Text_To_Grid(layout.string(), *grid_, Text_Lines{"I2,5", "I1,6", "I2,7"}, ",");
    std::filesystem::remove(layout);
    EXPECT_EQ(grid_->Deleted_Row_Count(), 2);
    ASSERT_EQ(save(), 0);
    EXPECT_EQ(stored(), "0001 I2:5;0002 I1:6;0003 I2:7;");
}

INSTANTIATE_TEST_SUITE_P(Backends, Db_Grid, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
