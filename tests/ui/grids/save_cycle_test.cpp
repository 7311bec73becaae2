// The save of a document as a data-entry form runs it, on SQLite and MariaDB: an order (a header
// object with an automatic number and lines of its own) and two grids of the order (payments and
// notes) saved in one session transaction that the form ends by the session's error number. A
// failure at each step in turn (the order, the first grid, the second grid, the commit) leaves
// every row of the database as it was, and the order and the grids, given back, save again with
// no row doubled and none missing; for a new document and for a stored one that was edited.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "data/sessions.h"
#include "data/table_registry.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/master_objects.h"
#include "tests/db/db_fixture.h"
#include "tests/dictionary/business_object_test_support.h"
#include "tests/ui/grids/grid_test_support.h"
#include "ui/forms/dictionary_form.h"
#include "ui/grids/db_grid.h"

namespace qzv {
namespace {

// The order: its id numbered by "T_ORDER", a name, and its item lines numbered in LINE_NO.
class Order : public TMaster_Class {
protected:
    using TMaster_Class::TMaster_Class;
    void Design() override {
        Dict_Id = "T_ORDER";
        table_Info_name = "T_ORDERS_TBL";
        O_Property* id = test::Make_Property(this, "ORDER_ID", PROPERTY_ID, "ORDER_ID");
        id->set_Dict_Id("T_ORDER");
        id->Key_Order = 1;
        ID_Prop = id;
        test::Make_Property(this, "ANAME", PROPERTY_TEXT, "ANAME")->set_Lang_Mode(Arab);
        auto* attrs = plat::Make<O_Detailed_Attributes>(this);
        attrs->set_Name("Items");
        attrs->Table_Info_name = "T_ORDER_ITEMS_TBL";
        attrs->Counter_Col =
            test::Make_Detail_Column(this, attrs, "LINE_NO", PROPERTY_TEXT, "LINE_NO");
        test::Make_Detail_Column(this, attrs, "ITEM_ID", PROPERTY_ID, "ITEM_ID");
        test::Make_Detail_Column(this, attrs, "QTY", PROPERTY_NUM, "QTY");
    }

public:
    O_Abs_Detail_Class& items() { return *Detail_By_Id("items"); }
};

enum class Fault { none, order, first_grid, second_grid, commit };

class Save_Cycle : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        Main_Data().env_type = etdesktop;
        make_module_tables(module_, "SO", {std::begin(tables_), std::end(tables_)});
        if (HasFatalFailure()) return;
        auto order = New_Dict("T_ORDER");
        order->set_Fld_Names_Arab("ORDER_ID");
        order->set_Auto_Type(atContinous);
        order->Format().set_Prefix("OR");
        order->Format().set_Length(6);
        order->Format().set_Pad_Zero(Logic_True);
        order->set_master_Table_Info_Name("T_ORDERS_TBL");
        Get_Module_Dict_List().Add(order.release());
        if (GetParam() == "sqlite") {
            // A deferred foreign key that a row of the fault breaks: the commit fails.
            outside_.execute("CREATE TABLE T_CYCLE_PARENT (ID INTEGER PRIMARY KEY)");
            outside_.execute(
                "CREATE TABLE T_CYCLE_CHILD (ID INTEGER, PARENT_ID INTEGER REFERENCES "
                "T_CYCLE_PARENT (ID) DEFERRABLE INITIALLY DEFERRED)");
        }
        form_.reset(plat::Make<O_Form>(nullptr));
        form_->set_session_id(sid_);
    }

    void TearDown() override {
        free_document();
        form_.reset();
        if (Get_Session_Transaction_Depth(sid_) > 0) Force_End_Session_Transaction(sid_);
        Set_Session_Error_No(sid_, 0);
        Get_Module_Dict_List().clear_data();
        if (outside_.connected()) {
            for (const T_System_Table* table : tables_)
                outside_.execute("DROP TABLE IF EXISTS " + phys(table->Name));
            outside_.execute("DROP TABLE IF EXISTS T_CYCLE_CHILD");
            outside_.execute("DROP TABLE IF EXISTS T_CYCLE_PARENT");
        }
        module_.reset();
        Db_Test::TearDown();
    }

    // A grid of the order: its counter and one value column, keyed by the order's id.
    O_Grid* new_grid(const char* table, const char* value, T_Data_Type type) {
        auto* grid = plat::Make<O_Grid>(form_.get());
        grid->set_Parent(form_.get());
        grid->SetBounds(10, 10, 400, 200);
        for (auto [id, kind, counter] :
             {std::tuple{"LINE_NO", IS_TEXT, true}, std::tuple{value, type, false}}) {
            test::Test_Column* col = test::Add_Test_Column(grid, form_.get(), id, kind, counter);
            col->set_Saved(true);
            col->set_Fld_Name(id);
        }
        grid->Key_Flds_Event = [this](O_Flds& keys) {
            keys.Add_Text_Fld("ORDER_ID", order_->ID_Prop->AsText());
        };
        grid->set_Table_Info(Table_Info_By_Name(table));
        grid->Init_Data();
        return grid;
    }
    // A new order of two items with two payments and two notes.
    void new_document() {
        free_document();
        order_ = plat::Make<Order>(nullptr, sid_);
        order_->set_prop_astext("ANAME", "First");
        add_item("BOLT", 1);
        add_item("NUT", 2);
        payments_ = new_grid("T_ORDER_PAYS_TBL", "AMOUNT", IS_NUMBER);
        notes_ = new_grid("T_ORDER_NOTES_TBL", "NOTE", IS_TEXT);
        for (int row = 1; row <= 2; ++row) {
            if (row > 1) {
                payments_->Add_Empty_Row();
                notes_->Add_Empty_Row();
            }
            payments_->Set_asnum("AMOUNT", row, 10 * row);
            notes_->Set_astext("NOTE", row, "note " + std::to_string(row));
        }
    }
    // The stored order edited: renamed; an item changed, one deleted, one added; in each grid a
    // row changed, one deleted, one added.
    void edit_document() {
        order_->set_prop_astext("ANAME", "Second");
        order_->items().Get_Col("QTY")->Set_AsText(0, "5");
        order_->items().Mark_Delete(1);
        add_item("NAIL", 3);
        for (O_Grid* grid : {payments_, notes_}) {
            grid->Force_Delete_Row(2);
            grid->Set_Row_Changed(1, Logic_True);
            grid->Add_Empty_Row();
        }
        payments_->Set_asnum("AMOUNT", 1, 15);
        payments_->Set_asnum("AMOUNT", 2, 30);
        notes_->Set_astext("NOTE", 1, "note 1b");
        notes_->Set_astext("NOTE", 2, "note 3");
    }
    void add_item(const char* item, int qty) {
        O_Abs_Detail_Class& items = order_->items();
        const int row = items.Add_Empty_Row() - 1;
        items.Get_Col("ITEM_ID")->Set_AsText(row, item);
        items.Get_Col("QTY")->Set_AsText(row, std::to_string(qty));
    }
    void free_document() {
        if (order_) order_->Free();
        order_ = nullptr;
        for (O_Grid* grid : {payments_, notes_})
            if (grid) grid->Free();
        payments_ = notes_ = nullptr;
    }

    // The fault of the step: the last item line, the last row of a grid cannot be written (after
    // the rows before it were), or the commit fails.
    void inject(Fault fault) {
        const auto last_row_fails = [](O_Flds& flds, int row, O_Grid* grid) {
            if (row == grid->Row_Count()) flds.Add_Text_Fld("NO_SUCH_FIELD", "x");
        };
        switch (fault) {
            case Fault::order:
                order_->items().On_Save_Row = [this](O_Row_Info& row, O_Flds& image) {
                    O_Abs_Detail_Class& items = order_->items();
                    if (&row == items.Get_Row_Info(items.Rows_Count() - 1))
                        image.Add_Text_Fld("NO_SUCH_FIELD", "x");
                };
                break;
            case Fault::first_grid:
                payments_->Saved_Row_Flds_Event = [=, this](O_Flds& flds, int row) {
                    last_row_fails(flds, row, payments_);
                };
                break;
            case Fault::second_grid:
                notes_->Saved_Row_Flds_Event = [=, this](O_Flds& flds, int row) {
                    last_row_fails(flds, row, notes_);
                };
                break;
            default:
                break;
        }
    }
    void clear_faults() {
        order_->items().On_Save_Row = nullptr;
        payments_->Saved_Row_Flds_Event = nullptr;
        notes_->Saved_Row_Flds_Event = nullptr;
    }
    // Makes the commit fail: on SQLite a row that breaks a deferred foreign key, on MariaDB the
    // server drops the connection.
    void break_commit() {
        plat::Db_Connection& db = *Get_Sys_DB_Info(sid_)->connection();
        if (GetParam() == "sqlite") {
            db.execute("INSERT INTO T_CYCLE_CHILD (ID, PARENT_ID) VALUES (1, 99)");
        } else {
            const auto id = db.open_query("SELECT CONNECTION_ID()")->value(0).as_integer();
            outside_.execute("KILL " + std::to_string(id));
        }
    }

    // As the form saves: the order, then each grid while nothing failed, in one transaction
    // ended by the session's error number; when it rolled back, what was saved in it is given
    // back (a step that did not run keeps the marks of its last, committed save).
    int save_document(Fault fault) {
        if (fault == Fault::commit && GetParam() == "sqlite")
            Get_Sys_DB_Info(sid_)->connection()->execute("PRAGMA foreign_keys = ON");
        Start_Session_Transaction(sid_);
        std::vector<std::function<void()>> give_back;
        int result = order_->Save2Disk();
        give_back.push_back([this] { order_->Give_Back_Save(); });
        for (O_Grid* grid : {payments_, notes_}) {
            if (result != 0) break;
            result = grid->Save_Grid();
            give_back.push_back([grid] { grid->Give_Back_Save(); });
        }
        if (fault == Fault::commit) break_commit();
        const int ended = End_Session_Transaction(sid_);
        if (ended != 0)
            for (const auto& step : give_back) step();
        Set_Session_Error_No(sid_, 0);
        if (fault == Fault::commit && GetParam() == "sqlite")
            Get_Sys_DB_Info(sid_)->connection()->execute("PRAGMA foreign_keys = OFF");
        return ended;
    }

    // Every row of every table of the database, each as its table's name and its values.
    std::vector<std::string> database_rows() {
        const std::string tables_sql =
            GetParam() == "sqlite"
                ? "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                  "'sqlite_%'"
                : "SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = "
                  "DATABASE()";
        std::vector<std::string> names;
        for (auto r = outside_.open_query(tables_sql); !r->eof(); r->next())
            names.push_back(r->value(0).as_text());
        std::vector<std::string> rows;
        for (const std::string& name : names)
            for (auto r = outside_.open_query("SELECT * FROM " + name); !r->eof(); r->next()) {
                std::string row = name;
                for (std::size_t c = 0; c < r->columns().size(); ++c)
                    row += "|" + r->value(c).as_text();
                rows.push_back(row);
            }
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    // The database as it was before: the server undoes a dropped connection's work on its own
    // time, so a while is waited for it.
    bool database_is(const std::vector<std::string>& before) {
        for (int i = 0; i < 100; ++i) {
            if (database_rows() == before) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }
    // The stored document: the orders, then each table's lines in line order.
    std::string document() {
        std::string text;
        const auto read = [&](const char* table, const std::string& columns,
                              const std::string& order) {
            text += std::string(table) + ":";
            for (auto r = outside_.open_query("SELECT " + columns + " FROM " + phys(table) +
                                              " ORDER BY " + order);
                 !r->eof(); r->next()) {
                for (std::size_t c = 0; c < r->columns().size(); ++c)
                    text += (c ? " " : "") + r->value(c).as_text();
                text += ";";
            }
            text += "\n";
        };
        read("T_ORDERS_TBL", "ORDER_ID, ANAME", "ORDER_ID");
        read("T_ORDER_ITEMS_TBL", "ORDER_ID, LINE_NO, ITEM_ID, QTY", "LINE_NO");
        read("T_ORDER_PAYS_TBL", "ORDER_ID, LINE_NO, AMOUNT", "LINE_NO");
        read("T_ORDER_NOTES_TBL", "ORDER_ID, LINE_NO, NOTE", "LINE_NO");
        return text;
    }

    static inline const T_System_Table orders_table{
        "T_ORDERS_TBL",
        SYS_DB_TYPE,
        "OR",
        {"ORDER_ID;C;20", "ANAME;C;50", "REC_OWNER;C;1"},
        {"ORDER_ID"}};
    static inline const T_System_Table items_table{
        "T_ORDER_ITEMS_TBL",
        SYS_DB_TYPE,
        "OI",
        {"ORDER_ID;C;20", "LINE_NO;C;4", "ITEM_ID;C;20", "QTY;N"},
        {"ORDER_ID;LINE_NO"}};
    static inline const T_System_Table payments_table{"T_ORDER_PAYS_TBL",
                                                      SYS_DB_TYPE,
                                                      "OP",
                                                      {"ORDER_ID;C;20", "LINE_NO;C;4", "AMOUNT;N"},
                                                      {"ORDER_ID;LINE_NO"}};
    static inline const T_System_Table notes_table{"T_ORDER_NOTES_TBL",
                                                   SYS_DB_TYPE,
                                                   "ON",
                                                   {"ORDER_ID;C;20", "LINE_NO;C;4", "NOTE;C;50"},
                                                   {"ORDER_ID;LINE_NO"}};
    static inline const T_System_Table* const tables_[] = {&orders_table, &items_table,
                                                           &payments_table, &notes_table};

    std::unique_ptr<O_Table_Module> module_;
    plat::Owned<O_Form> form_;
    Order* order_ = nullptr;
    O_Grid* payments_ = nullptr;
    O_Grid* notes_ = nullptr;
};

TEST_P(Save_Cycle, AFailureAtAnyStepLeavesTheDatabaseAndSavesAgain) {
    struct Case {
        const char* name;
        bool stored;
        std::string saved;  // the document after the save that succeeds
    };
    const Case cases[] = {
        {"a new document", false,
         "T_ORDERS_TBL:OR0001 First;\n"
         "T_ORDER_ITEMS_TBL:OR0001 0001 BOLT 1;OR0001 0002 NUT 2;\n"
         "T_ORDER_PAYS_TBL:OR0001 0001 10;OR0001 0002 20;\n"
         "T_ORDER_NOTES_TBL:OR0001 0001 note 1;OR0001 0002 note 2;\n"},
        {"an edited document", true,
         "T_ORDERS_TBL:OR0001 Second;\n"
         "T_ORDER_ITEMS_TBL:OR0001 0001 BOLT 5;OR0001 0003 NAIL 3;\n"
         "T_ORDER_PAYS_TBL:OR0001 0001 15;OR0001 0002 30;\n"
         "T_ORDER_NOTES_TBL:OR0001 0001 note 1b;OR0001 0002 note 3;\n"},
    };
    for (const Case& c : cases) {
        for (const Fault fault :
             {Fault::order, Fault::first_grid, Fault::second_grid, Fault::commit}) {
            SCOPED_TRACE(std::string(c.name) + ", failing step " +
                         std::to_string(static_cast<int>(fault)));
            for (const T_System_Table* table : tables_)
                outside_.execute("DELETE FROM " + phys(table->Name));
            new_document();
            if (c.stored) {
                ASSERT_EQ(save_document(Fault::none), 0);
                edit_document();
            }
            const std::vector<std::string> before = database_rows();
            inject(fault);
            EXPECT_NE(save_document(fault), 0);
            EXPECT_TRUE(database_is(before)) << "every row as it was";
            clear_faults();
            ASSERT_EQ(save_document(Fault::none), 0);
            EXPECT_EQ(document(), c.saved);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, Save_Cycle, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
