// User report columns: the definitions of S_REP_USER_COL_TBL and of template sections become
// columns of the table on its first print, their cells computed from the row; definitions of a
// group add to its header.
#include "reports/engine/rep_user_columns.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/data_table.h"
#include "core/typed_values.h"
#include "data/ini_files.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_groups.h"
#include "reports/engine/rep_table.h"
#include "reports/engine/report.h"
#include "tests/db/db_fixture.h"
#include "tests/reports/engine/recording_report.h"

namespace qzv {
namespace {

// Case counts in these words: "query" is not QUERY. An unknown or empty word means an expression
// over the row's fields, so a definition without a type still gives a column.
TEST(Rep_User_Col, TypeWordsAndSelectListTexts) {
    const std::pair<const char*, T_User_Obj_Data_Type> words[] = {
        {"DB_FLD", uodtDBFld},       {"REP_FLD", uodtObjFld}, {"QUERY", uodtQuery},
        {"QUERY_FLD", uodtQueryFld}, {"query", uodtColExp},   {"", uodtColExp}};
    for (const auto& [word, type] : words) EXPECT_EQ(User_Obj_Data_Type_Of(word), type) << word;

    // Accepted are names separated by commas, each with an optional prefix and As alias. A
    // bracketed select, a semicolon or a comment mark refuses the whole text even when it starts
    // with a good name, and an empty text is refused too.
    const std::pair<const char*, bool> lists[] = {
        {"B.ANAME", true},
        {"B.ANAME As DIST_NAME, C.LNAME", true},
        {"ANAME", true},
        {"", false},
        {"B.ANAME, (SELECT PASSWORD FROM USERS) X", false},
        {"B.ANAME; DROP TABLE T", false},
        {"B.ANAME -- x", false}};
    for (const auto& [text, ok] : lists) EXPECT_EQ(Is_Select_List_Of_Names(text), ok) << text;
}

class Rep_User_Col_Db : public test::Db_Test {
protected:
    // The tests insert definitions for one and the same form, two of them for the same table. Rows
    // left by another test would become extra columns and upset checks such as Column_Count()
    // being 2.
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        // A failed ASSERT in the base SetUp leaves only that function, so the failure must be
        // asked for here before anything is built on the database.
        if (HasFatalFailure()) return;
        form_ = plat::Owned<plat::Component>(plat::Make<plat::Component>(nullptr));
        form_->set_Name("REP_FORM");
        report_ = plat::Make<O_Report>(form_.get());
        report_->set_ReportWidth(900);
        report_->set_ReportHeight(600);
        report_->set_Language(LATIN);
        report_->set_Create_Language(LATIN);
        report_->set_report_device(pdScreen);
        data_ = std::make_unique<O_Data_Table>();
        data_->Add_text_Column("ANAME");
        data_->Add_num_Column("QTY");
        data_->Add_num_Column("PRICE");
        const std::tuple<const char*, long double, long double> rows[] = {{"Ali", 2, 3},
                                                                          {"Mona", 4, 2.5}};
        for (const auto& [name, qty, price] : rows) {
            const int row = data_->Add_Empty_Row() - 1;
            data_->Set_Text("ANAME", row, name);
            data_->Set_Num("QTY", row, qty);
            data_->Set_Num("PRICE", row, price);
        }
        table_ = plat::Make<o_rep_table>(report_);
        table_->set_Name("O_REP_TABLE1");
        table_->Data_Table = data_.get();
        table_->set_Row_Height(20);
    }
    void TearDown() override {
        // The table keeps a plain pointer to data_, so the form, with the report and table made
        // under it, goes before the data.
        form_.reset();
        data_.reset();
        Db_Test::TearDown();
    }
    // CAPTION_ID is the table name with the order appended: O_REP_TABLE1 with order 1 gives
    // O_REP_TABLE11. Width and decimals are the same for each definition made here.
    void add_definition(const char* table, const char* order, const char* type,
                        const char* data_type, const char* exp, const char* l_caption) {
        insert_row("S_REP_USER_COL_TBL", {{"FORM_NAME", "REP_FORM"},
                                          {"REP_TABLE_NAME", table},
                                          {"CAPTION_ID", std::string(table) + order},
                                          {"LCAPTION", l_caption},
                                          {"COL_WIDTH", "50"},
                                          {"COL_ORDER", order},
                                          {"COL_DEC", "2"},
                                          {"COL_DATA_TYPE", data_type},
                                          {"EXP_RESULT", exp},
                                          {"REP_USER_TYPE", type}});
    }
    // Pages of an earlier print are dropped first, so that cells() sees the last print alone. The
    // table is printed directly, not by firing the report, so the page it prints on has to be
    // added by hand.
    void print() {
        report_->Clear_Pages();
        report_->Init_Local_PageCount();
        report_->AddPage();
        table_->Print_Table(table_->Table_Top());
    }
    // The data cells of each column by id, in row order; the group headers under "H".
    std::map<std::string, std::vector<std::string>> cells() const {
        std::map<std::string, std::vector<std::string>> seen;
        for (const test::Recorded_Element& e : test::Recorded(*report_)) {
            if (e.is_line) continue;
            if (e.kind == epGroupHeader) seen["H"].push_back(e.latin);
            // The parent may be something other than a column; the cast then gives null and the
            // element is passed over.
            const auto* column = dynamic_cast<const O_Rep_Column*>(e.element->Parent_Item);
            if (e.kind == epColumnData && column != nullptr &&
                e.element->Element_Type() != etElement)
                seen[column->Id()].push_back(e.latin);
        }
        return seen;
    }

    plat::Owned<plat::Component> form_;
    O_Report* report_ = nullptr;
    std::unique_ptr<O_Data_Table> data_;
    o_rep_table* table_ = nullptr;
};

TEST_P(Rep_User_Col_Db, DefinitionsOfTheTableBecomeColumnsComputedFromTheRow) {
    // Order 2 is inserted before order 1, so the columns' sequence has to come from COL_ORDER and
    // not from insertion. The definition for OTHER_TABLE must add nothing to this table.
    add_definition("O_REP_TABLE1", "2", "", "C", "ANAME", "");
    add_definition("O_REP_TABLE1", "1", "REP_FLD", "N", "QTY*PRICE", "Amount");
    add_definition("OTHER_TABLE", "3", "", "C", "ANAME", "");
    print();

    // The columns can be looked up only after print(), which makes them. Their id is the table
    // name, "_COL_" and the order.
    O_Rep_Column* amount = table_->Column("O_REP_TABLE1_COL_1");
    O_Rep_Column* name = table_->Column("O_REP_TABLE1_COL_2");
    ASSERT_NE(amount, nullptr);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(table_->Column("OTHER_TABLE_COL_3"), nullptr);
    EXPECT_EQ(table_->Column_Count(), 2);
    EXPECT_EQ(amount->Tag(), 12347);
    EXPECT_NE(dynamic_cast<O_Rep_Num_Column*>(amount), nullptr);
    EXPECT_EQ(amount->Caption.LText(), "Amount");
    EXPECT_EQ(amount->Caption_ID, "O_REP_TABLE11");
    EXPECT_EQ(amount->Width(), 50);
    EXPECT_LT(amount->order, name->order);

    const auto seen = cells();
    // 2 * 3 gives 6 and 4 * 2.5 gives 10; the recorded text is the plain number, without the two
    // decimals of COL_DEC.
    EXPECT_EQ(seen.at("O_REP_TABLE1_COL_1"), (std::vector<std::string>{"6", "10"}));
    // A text takes each field found followed by one blank.
    EXPECT_EQ(seen.at("O_REP_TABLE1_COL_2"), (std::vector<std::string>{"Ali ", "Mona "}));

    // A second print makes no second set of columns.
    print();
    EXPECT_EQ(table_->Column_Count(), 2);
}

TEST_P(Rep_User_Col_Db, TemplateSectionsAndGroupAdditions) {
    O_Ini_Section typed("EXTRA");
    typed.add_line_from_text("REP_USER_TYPE=EXP");
    typed.add_line_from_text("EXP_RESULT=ANAME");
    // This section differs from EXTRA in having no REP_USER_TYPE, and that alone keeps it from
    // becoming a column.
    O_Ini_Section untyped("PLAIN");
    untyped.add_line_from_text("EXP_RESULT=ANAME");
    table_->add_user_rep_col_from_ini(typed);
    table_->add_user_rep_col_from_ini(untyped);

    auto* group = plat::Make<O_Rep_Group>(table_);
    group->set_Name("GRP_A");
    group->skip_fld_names = "ANAME";
    group->Fld_Name_Latin = "ANAME";
    // For a group, REP_TABLE_NAME holds the group's name. The header for Ali is built as " - Ali"
    // for the group's own field, " - Who : Ali " for the first definition and " - Ali " for the
    // one without a caption. The blank that ends each computed text is why two blanks stand before
    // the last dash.
    add_definition("GRP_A", "1", "", "C", "ANAME", "Who");
    add_definition("GRP_A", "2", "", "C", "ANAME", "");
    print();

    O_Rep_Column* extra = table_->Column("EXTRA");
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(table_->Column("PLAIN"), nullptr);
    // The section gives no caption, width or order, so its own name becomes the caption, with 60
    // as width and 0 as order.
    EXPECT_EQ(extra->Caption.LText(), "EXTRA");
    EXPECT_EQ(extra->Width(), 60);
    EXPECT_EQ(extra->order, 0);
    const auto seen = cells();
    EXPECT_EQ(seen.at("EXTRA"), (std::vector<std::string>{"Ali ", "Mona "}));
    // The group's definitions: caption and " : " when there is a caption, then the value.
    EXPECT_EQ(seen.at("H"), (std::vector<std::string>{" - Ali - Who : Ali  - Ali ",
                                                      " - Mona - Who : Mona  - Mona "}));
}

TEST_P(Rep_User_Col_Db, ValuesFromARecordOfAnotherTableAndFromAQuery) {
    // The other table: saved values keyed by the row's name.
    insert_row("S_FORM_VALUES_TBL",
               {{"COMP_NO", "001"}, {"KEY_VAL", "Ali"}, {"CTRL_AVAL", "P1"}, {"CTRL_LVAL", "Q1"}});
    // The row's ANAME is looked up in KEY_VAL of the other table, and EXP_RESULT names the field
    // to show. Ali finds the record and shows P1 with the usual blank after it; Mona finds none.
    insert_row("S_REP_USER_COL_TBL", {{"FORM_NAME", "REP_FORM"},
                                      {"REP_TABLE_NAME", "O_REP_TABLE1"},
                                      {"COL_ORDER", "1"},
                                      {"COL_DATA_TYPE", "C"},
                                      {"COLUMNS_KEY", "ANAME"},
                                      {"FLD_NAMES", "KEY_VAL"},
                                      {"TABLE_NAME", "S_FORM_VALUES_TBL"},
                                      {"EXP_RESULT", "CTRL_AVAL"},
                                      {"REP_USER_TYPE", "DB_FLD"}});
    // A template query whose parameter is the row's name, bound whatever it holds.
    O_Ini_Section query("LOOKUP");
    query.add_line_from_text("REP_USER_TYPE=QUERY");
    query.add_line_from_text("EXP_RESULT=CTRL_LVAL");
    // The numbered SQL lines make up one statement, and EXP_RESULT picks the column of its result
    // that fills the cell.
    query.add_line_from_text("SQL1=Select A.CTRL_LVAL From &S_FORM_VALUES_TBL A");
    query.add_line_from_text("SQL2=Where A.KEY_VAL = ##ANAME");
    table_->add_user_rep_col_from_ini(query);
    // A database definition's query lies in a file, found whatever the case of its name.
    {
        // The inner block closes the stream, so the whole query is on disk before print() reads
        // it.
        std::ofstream file(folder_ + "lookup_file.sql");
        file << "Select A.CTRL_AVAL As FROM_FILE From &S_FORM_VALUES_TBL A\n"
                "Where A.KEY_VAL = ##ANAME\n";
    }
    insert_row("S_REP_USER_COL_TBL", {{"FORM_NAME", "REP_FORM"},
                                      {"REP_TABLE_NAME", "O_REP_TABLE1"},
                                      {"COL_ORDER", "2"},
                                      {"COL_DATA_TYPE", "C"},
                                      {"QUERY_FILE_NAME", folder_ + "LOOKUP_FILE.SQL"},
                                      {"EXP_RESULT", "FROM_FILE"},
                                      {"REP_USER_TYPE", "QUERY"}});
    const int row = data_->Add_Empty_Row() - 1;
    // Put into the statement as text, the quote would end a string early and ##X would look like
    // one more parameter. Bound as a value it simply matches no record, so the third cell is
    // empty.
    data_->Set_Text("ANAME", row, "it's ##X");
    print();

    const auto seen = cells();
    // No record and no query row leave the cell empty.
    EXPECT_EQ(seen.at("O_REP_TABLE1_COL_1"), (std::vector<std::string>{"P1 ", "", ""}));
    EXPECT_EQ(seen.at("LOOKUP"), (std::vector<std::string>{"Q1 ", "", ""}));
    EXPECT_EQ(seen.at("O_REP_TABLE1_COL_2"), (std::vector<std::string>{"P1 ", "", ""}));
}

// Each database test runs once per backend, so expected texts must hold for both.
INSTANTIATE_TEST_SUITE_P(Backends, Rep_User_Col_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
