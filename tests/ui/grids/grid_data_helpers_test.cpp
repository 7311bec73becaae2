// Tests of the grid data helpers: grid contents kept in S_FORM_VALUES_TBL (on SQLite and
// MariaDB, a failed save keeping what was stored), data tables into and out of a grid, the
// grid's full name and run-time columns from a definition record.
#include "ui/grids/grid_data_helpers.h"

#include <gtest/gtest.h>

#include "core/data_table.h"
#include "core/field_records.h"
#include "core/main_settings.h"
#include "core/numbers.h"
#include "data/db_connections.h"
#include "data/sessions.h"
#include "data/table_connections.h"
#include "data/table_registry.h"
#include "dictionary/form_registries.h"
#include "tests/data/failed_start.h"
#include "tests/data/refused_insert.h"
#include "tests/db/db_fixture.h"
#include "tests/ui/grids/grid_test_support.h"
#include "ui/grids/column_kinds.h"

namespace qzv {
namespace {

// ---- Without a database

struct Grid_Data : test::Grid_Fixture<> {
    test::Test_Column *code = nullptr, *qty = nullptr;
    void SetUp() override {
        Grid_Fixture::SetUp();
        form->set_Name("Orders");
        grid->set_Name("Items");
        code = column("CODE");
        qty = column("QTY", IS_NUMBER);
        code->set_Fld_Name_Arab("CODE");
        code->set_Fld_Name_Latin("CODE");
        qty->set_Fld_Name_Arab("QTY");
        qty->set_Fld_Name_Latin("QTY");
        // The handler refuses a cell by setting ok to false; BAD is the value the tests use for a
        // refused row.
        code->On_Valid = [](O_Column* c, int row, T_Logic& ok) {
            if (c->Get_AsText(row) == "BAD") ok = Logic_False;
        };
        // After this the grid has a first empty row, so the tests write to row 1 without adding
        // it.
        grid->Init_Data();
    }
    void table(O_Data_Table& data, std::initializer_list<std::pair<const char*, double>> rows) {
        data.Add_Column("CODE", IS_TEXT, "CODE");
        data.Add_Column("QTY", IS_NUMBER, "QTY");
        for (const auto& [c, q] : rows) {
            // The call returns the new number of rows while cells count from 0, so the first row
            // is 1 - 1 = 0.
            const int r = data.Add_Empty_Row() - 1;
            data.Set_Cell_AsText("CODE", r, c);
            data.Set_Cell_AsNum("QTY", r, q);
        }
    }
};

TEST_F(Grid_Data, DataTableRowsNotYetInTheColumnAreAddedAsNewRows) {
    code->Set_AsText(1, "A01");
    O_Data_Table data;
    table(data, {{"A01", 1}, {"A02", 2}});
    // A01 is already in the column and is skipped; A02 is appended as row 2 with its quantity.
    Add_Data_Table_Rows_To_Grid(code, "CODE", data, *grid);
    EXPECT_EQ(texts(code), (std::vector<std::string>{"A01", "A02"}));
    EXPECT_EQ(qty->Get_AsNum(2), 2);
    EXPECT_EQ(grid->Get_Row_Info(2)->Exist(), Logic_False);
    Fill_Grid_From_Data_Table(data, *grid);  // every row
    // This fill does not compare with what is there: two rows and two more make four.
    EXPECT_EQ(texts(code), (std::vector<std::string>{"A01", "A02", "A01", "A02"}));
}

TEST_F(Grid_Data, ValidatedFillRemovesRefusedRowsAndCopyBackSkipsEmptyRows) {
    O_Data_Table data;
    table(data, {{"A", 1}, {"BAD", 2}, {"C", 3}});
    Fill_Grid_From_Data_Table_Validated(data, *grid);
    // The refused row must not leave messages switched off for the program's next steps.
    EXPECT_EQ(Messages_Suppressed(), Logic_False);
    std::vector<std::string> kept;
    for (int r = 1; r <= grid->Row_Count(); ++r)
        if (grid->Empty_Row(r) == Logic_False) kept.push_back(code->Get_AsText(r));
    EXPECT_EQ(kept, (std::vector<std::string>{"A", "C"}));

    // A trailing empty row is added to show that the copy leaves it out: two rows come back, not
    // three.
    grid->Add_Empty_Row();
    O_Data_Table out;
    Copy_Grid_To_Data_Table(*grid, out);
    ASSERT_EQ(out.Columns_Count(), 2);
    // The table started without columns, so the copy makes them, with their types; index 1 is the
    // second, QTY.
    EXPECT_EQ(out.Get_Column_Item(1)->F_Data_Type, IS_NUMBER);
    ASSERT_EQ(out.Rows_Count(), 2);
    EXPECT_EQ(out.Get_Cell_AsText("CODE", 1), "C");
}

TEST_F(Grid_Data, FullNameAndRunTimeColumns) {
    EXPECT_EQ(Get_Grid_Full_Name(*grid), "Orders_" + grid->Name());
    grid->set_Parent(nullptr);
    EXPECT_EQ(Get_Grid_Full_Name(*grid), grid->Name());
    grid->set_Parent(form.get());
    O_Flds def;
    def.Add_Text_Fld("CTRL_NAME", "PRICE");
    def.Add_Text_Fld("DATA_TYPE", "N");
    // A width of 0 stands for no width given, and the column gets 80.
    def.Add_Text_Fld("WIDTH", "0");
    // The record has no Latin field name; the Arabic one, APRICE, then serves for both.
    def.Add_Text_Fld("AFLD_NAME", "APRICE");
    def.Add_Text_Fld("ANAME", "سعر");
    def.Add_Text_Fld("LNAME", "Price");
    def.Add_Text_Fld("SAVED", "1");
    // With an empty name argument the ID comes from CTRL_NAME.
    O_Column* col = Add_Grid_Column_From_Flds(*grid, "", def);
    ASSERT_NE(col, nullptr);
    EXPECT_EQ(col->ID(), "PRICE");
    EXPECT_EQ(col->Data_Type(), IS_NUMBER);
    EXPECT_EQ(col->Col_Width(), 80);
    EXPECT_EQ(col->Ctrl_Fld_Name_Latin(1), "APRICE");
    EXPECT_EQ(col->Header_Caption().LText(), "Price");
    EXPECT_TRUE(col->Saved());
    EXPECT_EQ(grid->get_column_by_id("PRICE"), col);
    EXPECT_EQ(Add_Grid_Column_From_Flds(*grid, "price", def), nullptr);  // the name is taken
    EXPECT_EQ(grid->columncount(), 3);
}

TEST_F(Grid_Data, RunTimeColumnKindByControlTypeElseDataType) {
    // The date type belongs to the whole program, so the old value is kept and put back after the
    // loop.
    const T_Date_Type program_type = Main_Data().Date_Type;
    Main_Data().Date_Type = HEJRY;
    struct Case {
        const char* ctrl_type;
        const char* data_type;
        T_Control_Type kind;
    };
    // With an empty control type the data type decides: N gives a number column, L a check column.
    // With one given it takes part: T turns a C from an edit column into a text column.
    const Case cases[] = {
        {"", "C", IS_EDIT_COLUMN},  {"", "N", IS_NUM_EDIT},     {"", "M", IS_MEMO_COLUMN},
        {"", "D", IS_DATE_EDIT},    {"", "I", IS_EDIT_COLUMN},  {"", "L", IS_CHECK_COLUMN},
        {"T", "C", IS_TEXT_COLUMN}, {"E", "C", IS_EDIT_COLUMN}, {"C", "C", IS_EDIT_COLUMN},
        {"P", "I", IS_EDIT_COLUMN}, {"B", "C", IS_EDIT_COLUMN},
    };
    int n = 0;
    for (const Case& c : cases) {
        O_Flds def;
        // A name that is taken gives a null column, so the counter makes a new one for each case:
        // RT1, RT2 and so on.
        def.Add_Text_Fld("CTRL_NAME", "RT" + std::to_string(++n));
        def.Add_Text_Fld("CTRL_TYPE", c.ctrl_type);
        def.Add_Text_Fld("DATA_TYPE", c.data_type);
        O_Column* col = Add_Grid_Column_From_Flds(*grid, "", def);
        ASSERT_NE(col, nullptr);
        EXPECT_EQ(col->Ctrl_Type(), c.kind) << n;
        // The cast succeeds for a date column alone, so the other cases skip this check.
        if (auto* date = dynamic_cast<O_Date_Column*>(col)) {
            EXPECT_EQ(date->Date_Type(), HEJRY) << "the program's date type";
        }
    }
    Main_Data().Date_Type = program_type;
}

// ---- On the database

class Form_Values_Db : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        grid = plat::Make<test::Fake_Db_Steps_Grid>(form.get());
        grid->set_Parent(form.get());
        grid->set_Name("Items");
        // The grid works on the fixture's session, the one whose error number and transaction the
        // tests look at.
        grid->set_session_id_external(sid_);
        code = add("CODE");
        name = add("NAME");
        // NAME holds two texts, so a stored cell has to bring back both languages.
        name->set_Single_Value(Logic_False);
        grid->Init_Data();
    }
    void TearDown() override {
        // The grid and its columns go while the session they use still exists.
        form.reset();
        Db_Test::TearDown();
    }
    test::Test_Column* add(const char* id) {
        auto* col = plat::Make<test::Test_Column>(form.get());
        col->set_Name(id);
        col->set_Parent(grid);
        col->set_ID(id);
        return col;
    }
    // Gives each row as code|Arabic name|Latin name, so an empty row reads ||.
    std::vector<std::string> texts() {
        std::vector<std::string> result;
        for (int r = 1; r <= grid->Row_Count(); ++r)
            result.push_back(code->Get_AsText(r) + "|" + name->Get_AText(r) + "|" +
                             name->Get_LText(r));
        return result;
    }
    plat::Owned<plat::Form> form{plat::Make<plat::Form>(nullptr)};
    test::Fake_Db_Steps_Grid* grid = nullptr;
    test::Test_Column *code = nullptr, *name = nullptr;
};

TEST_P(Form_Values_Db, RowsSavedByCellAndLoadedCloseTogether) {
    const std::string key = "K\"1";  // a quote stays inside the one value
    // Two more rows make three. Row 2 stays empty, to leave a gap in the saved row numbers.
    grid->Add_Empty_Row();
    grid->Add_Empty_Row();
    code->Set_AsText(1, "A");
    name->Set_AText(1, "اسم");
    name->Set_LText(1, "Name");
    code->Set_AsText(3, "C");
    ASSERT_EQ(Save_Grid_Values("ORDERS", key, *grid), 0);
    // One record per cell: two filled rows with two columns give 2 x 2 = 4, the empty NAME of row
    // 3 included. Row 2 stores nothing.
    EXPECT_EQ(count("S_FORM_VALUES_TBL"), 4);
    EXPECT_EQ(count("S_FORM_VALUES_TBL", "ROW_NO='0003' AND CTRL_NAME='CODE'"), 1);
    EXPECT_EQ(Dict_Has_Extra_Data("ORDERS"), Logic_True);

    // This row is not saved, so it must be gone after the load, which replaces the grid's
    // contents.
    grid->Add_Empty_Row();
    code->Set_AsText(grid->Row_Count(), "X");
    // Only the row-key column validates its loaded cells.
    std::vector<std::string> validated;
    for (test::Test_Column* col : {code, name})
        col->On_Valid = [&validated](O_Column* c, int row, T_Logic&) {
            validated.push_back(c->ID() + ":" + std::to_string(row));
        };
    grid->set_Row_Key_Col_Id("CODE");
    ASSERT_EQ(Load_Grid_Values_If_Saved("ORDERS", key, *grid), 0);
    // Stored rows 1 and 3 come back as rows 1 and 2; the gap is closed.
    EXPECT_EQ(texts(), (std::vector<std::string>{"A|اسم|Name", "C||"}));
    EXPECT_EQ(validated, (std::vector<std::string>{"CODE:1", "CODE:2"}));
    ASSERT_EQ(Load_Grid_Values("ORDERS", "K", *grid), 0);  // another key: nothing
    EXPECT_EQ(texts(), (std::vector<std::string>{"||"}));
    // An empty grid deletes what was stored under its key and stores nothing.
    ASSERT_EQ(Save_Grid_Values("ORDERS", key, *grid), 0);
    EXPECT_EQ(count("S_FORM_VALUES_TBL"), 0);
}

TEST_P(Form_Values_Db, AFailedWriteKeepsWhatWasStoredAndAnswersItsCode) {
    code->Set_AsText(1, "A");
    ASSERT_EQ(Save_Grid_Values("ORDERS", "K", *grid), 0);
    const std::string table = phys("S_FORM_VALUES_TBL");
    // Inserts whose CTRL_AVAL is FAIL are refused from here on, so the save breaks after its
    // delete and has to bring the old rows back.
    test::Refuse_Inserts_Of(GetParam(), outside_, "FV_FAIL", table, "CTRL_AVAL", "FAIL");
    code->Set_AsText(1, "FAIL");
    EXPECT_NE(Save_Grid_Values("ORDERS", "K", *grid), 0);
    // The failure is reported by the return value and does not stay on the session.
    EXPECT_EQ(Get_Session_Error_No(sid_), 0);
    outside_.execute("DROP TRIGGER FV_FAIL");
    ASSERT_EQ(Load_Grid_Values("ORDERS", "K", *grid), 0);
    EXPECT_EQ(texts(), (std::vector<std::string>{"A||"}));
}

// ROW_NO holds four characters: a filled row 10,000 is refused before anything is written, and
// what was stored stays; empty rows past it do not count.
TEST_P(Form_Values_Db, AFilledRowPastTheFourDigitRowNumbersIsRefusedFirst) {
    code->Set_AsText(1, "A");
    ASSERT_EQ(Save_Grid_Values("ORDERS", "K", *grid), 0);
    while (grid->Row_Count() < Max_Text4_Number + 1) grid->Add_Empty_Row();
    // The grid now has row 10,000, but rows 2 to 10,000 are empty, so the save still succeeds.
    EXPECT_EQ(Save_Grid_Values("ORDERS", "K", *grid), 0);
    code->Set_AsText(Max_Text4_Number + 1, "LAST");
    EXPECT_EQ(Save_Grid_Values("ORDERS", "K", *grid), -1194);
    EXPECT_EQ(count("S_FORM_VALUES_TBL"), 2);
    EXPECT_EQ(count("S_FORM_VALUES_TBL", "ROW_NO='0001' AND CTRL_AVAL='A'"), 1);
}

// A form's transaction whose start failed (SQLite: another connection held the write lock;
// MariaDB: the server dropped the connection) writes nothing, also when the lock is gone or the
// connection is back by the time the grid is saved: its delete and insert would otherwise run
// without a transaction and stay after the end's rollback.
TEST_P(Form_Values_Db, ASaveInATransactionThatDidNotStartKeepsWhatWasStored) {
    code->Set_AsText(1, "A");
    ASSERT_EQ(Save_Grid_Values("ORDERS", "K", *grid), 0);
    O_DB_Info* info = Get_Table_DB_Info(sid_, Get_Table_Info(sid_, "S_FORM_VALUES_TBL"));
    ASSERT_NE(info, nullptr);
    plat::Db_Connection& db = *info->connection();
    test::Make_Next_Start_Fail(GetParam(), db, outside_);
    Start_Session_Transaction(sid_);
    // The failed start is seen in this flag, which stays set until the transaction is ended below.
    ASSERT_TRUE(info->Transaction_Broken());
    // The cause of the failure is removed before the save, so that a write would work if it were
    // tried; the save must be refused because of the failed start.
    if (GetParam() == "sqlite")
        outside_.rollback();
    else
        db.reconnect();  // the connection comes back before the save, as a reopen brings it
    code->Set_AsText(1, "B");
    EXPECT_NE(Save_Grid_Values("ORDERS", "K", *grid), 0);
    // The end reports the failure too and clears the flag, which lets the next save run.
    EXPECT_NE(End_Session_Transaction(sid_), 0);
    EXPECT_FALSE(info->Transaction_Broken());
    ASSERT_EQ(Load_Grid_Values("ORDERS", "K", *grid), 0);
    EXPECT_EQ(texts(), (std::vector<std::string>{"A||"}));
    // The next save runs as usual.
    code->Set_AsText(1, "C");
    ASSERT_EQ(Save_Grid_Values("ORDERS", "K", *grid), 0);
    ASSERT_EQ(Load_Grid_Values("ORDERS", "K", *grid), 0);
    EXPECT_EQ(texts(), (std::vector<std::string>{"C||"}));
}

// The name is compared with sqlite in the test above, where another backend would take the
// reconnect branch, so a new entry here must be checked against it.
INSTANTIATE_TEST_SUITE_P(Backends, Form_Values_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
