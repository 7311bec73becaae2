// Tests of the user search columns: splitting the stored field names, the select expressions,
// the order sort, and reading a form's rows of one company.
#include "ui/grids/search_user_columns.h"

#include <gtest/gtest.h>

#include "core/system_params.h"
#include "db/new_database.h"
#include "tests/db/db_fixture.h"

namespace qzv {
namespace {

// Each row holds a stored FLD_NAMES text and the alias, Arabic field and Latin field expected from
// it. A text without a semicolon gives its one name to both languages, so QTY yields QTY twice,
// and a text without a dot leaves the alias empty.
TEST(Search_User_Col, FieldNamesSplitIntoAliasArabicAndLatin) {
    struct Case {
        const char* names;
        const char* alias;
        const char* aname;
        const char* lname;
    } cases[] = {
        {"B.ANAME;B.LNAME", "B", "ANAME", "LNAME"},
        {"B.ANAME", "B", "ANAME", "ANAME"},
        {"ANAME;LNAME", "", "ANAME", "LNAME"},
        {"B.ANAME;C.LNAME", "B", "ANAME", "LNAME"},  // the first part's alias serves both
        {"QTY", "", "QTY", "QTY"},
    };
    for (const Case& c : cases) {
        O_Search_User_Col col;
        col.Set_Fld_Names(c.names);
        EXPECT_EQ(col.Table_Alias(), c.alias) << c.names;
        EXPECT_EQ(col.F_Fld_AName, c.aname) << c.names;
        EXPECT_EQ(col.F_Fld_LName, c.lname) << c.names;
    }
}

TEST(Search_User_Col, SelectExpressionsPlainAndGrouped) {
    O_Search_User_Col_List list;
    // Set_Fld_Names splits the text before the column is moved into the list; col is null after
    // the move.
    auto add = [&](const char* names, T_Logic grouped) {
        auto col = std::make_unique<O_Search_User_Col>();
        col->Set_Fld_Names(names);
        col->Grouped = grouped;
        list.Add(std::move(col));
    };
    // Arabic and Latin names are the same here, so this column adds one expression. The two below
    // add two each, which makes the five lines asserted.
    add("B.ANAME", Logic_True);
    add("B.ANAME;B.LNAME", Logic_False);
    add("QTY;QTY2", Logic_True);
    const Text_Lines lines = list.Query_Flds_Text();
    // Within a pair, the field of the first language comes first, so the expected order depends on
    // the setting the test runs under.
    const bool arabic_first = Get_Lang1() == ARABIC;
    ASSERT_EQ(lines.count(), 5);
    // A grouped field is wrapped in MAX and named after the bare field, without its table alias:
    // B.ANAME becomes ANAME.
    EXPECT_EQ(lines[0], "MAX(B.ANAME) As ANAME");
    EXPECT_EQ(lines[1], arabic_first ? "B.ANAME" : "B.LNAME");
    EXPECT_EQ(lines[2], arabic_first ? "B.LNAME" : "B.ANAME");
    EXPECT_EQ(lines[3], arabic_first ? "MAX(QTY) As QTY" : "MAX(QTY2) As QTY2");
}

TEST(Search_User_Col, SortByOrder) {
    O_Search_User_Col_List list;
    for (int order : {5, 1, 3, 2}) {
        auto col = std::make_unique<O_Search_User_Col>();
        col->Order = order;
        list.Add(std::move(col));
    }
    list.Sort_by_Order();
    const int expected[] = {1, 2, 3, 5};
    for (int i = 0; i < list.count(); ++i) EXPECT_EQ(list.Get_Index(i)->Order, expected[i]);
}

class Search_User_Col_Db : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
    }
    // The defaults describe an ungrouped column of type C. Captions, width and decimals are the
    // same in each row, so rows differ just in the arguments.
    void row(const char* form, const char* kind, const char* comp, const char* names,
             const char* order, const char* type = "C", const char* grouped = "0") {
        insert_row("S_REP_USER_COL_TBL", {{"FORM_NAME", form},
                                          {"REP_TABLE_NAME", kind},
                                          {"COMP_ID", comp},
                                          {"FLD_NAMES", names},
                                          {"ACAPTION", "كمية"},
                                          {"LCAPTION", "Qty"},
                                          {"COL_WIDTH", "70"},
                                          {"COL_ORDER", order},
                                          {"COL_DEC", "2"},
                                          {"COL_DATA_TYPE", type},
                                          {"EXP_RESULT", grouped}});
    }
};

// Seven rows are stored and two must remain. The row of order 3 is inserted before that of order
// 1, so insertion order alone would not pass.
TEST_P(Search_User_Col_Db, TheFormsSearchGridRowsOfTheCompanyInOrder) {
    row("ORDERS", "SEARCH_GRID", "001", "B.QTY", "3", "N", "1");
    row("ORDERS", "SEARCH_GRID", "001", "ANAME;LNAME", "1");
    row("ORDERS", "SEARCH_GRID", "001", "", "2");                    // no field: ignored
    // Field names go unquoted into the select expressions, so a text that is not a plain name has
    // to be dropped at loading.
    row("ORDERS", "SEARCH_GRID", "001", "X);DROP TABLE T;--", "4");  // not a field name
    row("ORDERS", "REPORT", "001", "PRICE", "5");                    // another kind of table
    row("ORDERS", "SEARCH_GRID", "002", "PRICE", "6");               // another company
    row("ITEMS", "SEARCH_GRID", "001", "PRICE", "7");                // another form

    O_Search_User_Col_List list;
    // The form name selects the rows, so it is set before Load; the company is passed as an
    // argument.
    list.Form_Name = "ORDERS";
    // Skipped rows are no error: Load still returns 0.
    ASSERT_EQ(list.Load(sid_, "001"), 0);
    ASSERT_EQ(list.count(), 2);
    const O_Search_User_Col& first = *list.Get_Index(0);
    // The number in the name is the stored order, not the position: QTY is second in the list but
    // is found as SEARCH_GRID_COL_3.
    EXPECT_EQ(first.Col_Name, "SEARCH_GRID_COL_1");
    EXPECT_EQ(first.F_Fld_LName, "LNAME");
    EXPECT_EQ(first.Form_Name, "ORDERS");
    const O_Search_User_Col* qty = list.Get_User_Column("SEARCH_GRID_COL_3");
    ASSERT_NE(qty, nullptr);
    // The stored type N is read as IS_NUMBER, and EXP_RESULT 1 as Grouped.
    EXPECT_EQ(qty->Data_Type, IS_NUMBER);
    EXPECT_EQ(qty->Grouped, Logic_True);
    EXPECT_EQ(qty->Width, 70);
    EXPECT_EQ(qty->Dec, 2);
    EXPECT_EQ(qty->ACaption, "كمية");
    EXPECT_EQ(qty->Table_Alias(), "B");
    EXPECT_EQ(list.Get_User_Column("search_grid_col_3"), nullptr);  // exact comparison
}

INSTANTIATE_TEST_SUITE_P(Backends, Search_User_Col_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
