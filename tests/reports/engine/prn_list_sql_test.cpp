// The print list's SQL for a form of a code, a name, a price and two fields of one category
// table, in the nested-join form and the Oracle form; the key filter as parameters; the list
// file found in its order.
#include "reports/engine/prn_list_sql.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/field_records.h"
#include "data/ini_files.h"
#include "data/query.h"
#include "data/query_preparation.h"
#include "data/sessions.h"
#include "reports/engine/selection_conditions.h"
#include "tests/db/db_fixture.h"

namespace qzv {
namespace {

// A list's SQL is built from field descriptions that refer to each other by their index in the
// vector, and is compared as whole text, so line breaks and spaces count as well. The builder
// gives each table it needs a letter, selects the printed fields under aliases made of letter and
// field name, and leaves named placeholders for the filters. Those are filled later, when the
// query is opened; the last test goes that whole way against a database. A list can also come from
// a file, whose sections then describe the columns in place of the form's own field names.
std::vector<O_Prn_List_Field> item_form_fields() {
    // The positions matter: the category fields name the control they depend on by its index, so
    // inserting a field before it means changing Master_Control too.
    std::vector<O_Prn_List_Field> f(6);
    f[0].Ctrl_Id = "ITEM_CODE";
    f[0].Fld_Name_Arab = f[0].Fld_Name_Latin = "ITEM_CODE";
    f[0].Print_Order = 1;
    f[1].Ctrl_Id = "ITEM_NAME";
    f[1].Fld_Name_Arab = "ANAME";
    f[1].Fld_Name_Latin = "LNAME";
    f[1].Print_Order = 2;
    f[2].Ctrl_Id = "CAT_ID";  // the category code, not printed
    // It has no print order, so it gets no column, yet the join to the category table still needs
    // it.
    f[2].Fld_Name_Arab = f[2].Fld_Name_Latin = "CAT_ID";
    // Both fields look up the same table through the same key, so they share one join and one
    // letter, B.
    for (int i : {3, 4}) {
        f[i].External = true;
        f[i].Master_Control = 2;
        f[i].Master_Table = "ST_CATEGORY_TBL";
        // A key with a fixed value goes into the join as a literal. Master_Last_Key is the column
        // on the category's side and Link_Fld the one on the form's side, giving A.CAT_ID =
        // B.CAT_ID.
        f[i].Master_Keys = {{"COMP_ID", "001"}};
        f[i].Master_Last_Key = "CAT_ID";
        f[i].Link_Fld = "CAT_ID";
    }
    f[3].Ctrl_Id = "CAT_NAME";
    f[3].Fld_Name_Arab = "ANAME";
    f[3].Fld_Name_Latin = "LNAME";
    f[3].Print_Order = 3;
    f[4].Ctrl_Id = "CAT_TYPE";
    f[4].Fld_Name_Arab = f[4].Fld_Name_Latin = "TYPE_ID";
    f[4].Print_Order = 4;
    f[4].Width = 120;
    f[5].Ctrl_Id = "PRICE";
    f[5].Fld_Name_Arab = f[5].Fld_Name_Latin = "PRICE";
    f[5].Data_Type = IS_NUMBER;
    f[5].Print_Order = 5;
    // Below the smallest column width of 70, to show that it is raised.
    f[5].Width = 40;
    return f;
}

// The same fields are built in both dialects: nested outer joins in the From clause, or a plain
// table list with the joins marked by (+) in the Where clause.
TEST(Prn_List_SQL, NestedJoinsAndTheOracleForm) {
    // A field with the same name in both languages is selected once, while a pair such as ANAME
    // and LNAME is selected twice, so that the language can be chosen when the list is shown.
    const std::string select =
        "Select A.S_SERIAL\r\n,A.ITEM_CODE as A_ITEM_CODE\r\n,A.ANAME as A_ANAME\r\n"
        ",A.LNAME as A_LNAME\r\n,B.ANAME as B_ANAME\r\n,B.LNAME as B_LNAME\r\n"
        ",B.TYPE_ID as B_TYPE_ID\r\n,A.PRICE as A_PRICE\r\n";
    // The two lines starting with a tilde are places for filters, put in by name when the query
    // runs.
    const std::string range =
        "Where \r\nA.ITEM_CODE >= :From_Id\r\nAnd A.ITEM_CODE <= :To_Id\r\n~DICT_FILTER\r\n"
        "~FILTER_CTRL\r\n";
    // The last argument names the control to sort by and is matched without regard to case. The
    // flag before it picks the Arabic or Latin field for the sorting: with false, CAT_NAME below
    // sorts by B.LNAME.
    O_Prn_List_SQL nested("ST_ITEMS_TBL", false, true, "ITEM_CODE", "item_code");
    nested.Build(item_form_fields(), false);
    // Added after Build, the line still ends up before ORDER BY, so the sorting is put on when the
    // text is asked for.
    nested.Add_Where_Line("And (A.PRICE >= :SEL_COND_1_FROM ) AND (A.PRICE <= :SEL_COND_1_TO)");
    EXPECT_EQ(nested.SQL().text(),
              select +
                  "From (  &ST_ITEMS_TBL A\r\n"
                  " Left Outer Join &ST_CATEGORY_TBL B On (B.COMP_ID = \"001\" AND "
                  "A.CAT_ID = B.CAT_ID) )\r\n" +
                  range +
                  "And (A.PRICE >= :SEL_COND_1_FROM ) AND (A.PRICE <= :SEL_COND_1_TO)\r\n"
                  "ORDER BY A.ITEM_CODE\r\n");

    O_Prn_List_SQL oracle("ST_ITEMS_TBL", true, false, "ITEM_CODE", "CAT_NAME");
    oracle.Build(item_form_fields(), true);
    // True in Build adds the record-keeping columns straight after the serial number. The shared
    // select text is therefore cut after its first line and the rest appended.
    EXPECT_EQ(oracle.SQL().text(),
              "Select A.S_SERIAL\r\n"
              ",A.MODULE_ID,A.COMP_ID,A.USER_ID,A.LAST_USER,A.ADD_DATE,A.LAST_DATE,A.ADD_TIME,"
              "A.CLOSE_LEVEL\r\n" +
                  select.substr(std::string("Select A.S_SERIAL\r\n").size()) +
                  "From &ST_ITEMS_TBL A\r\n, &ST_CATEGORY_TBL B\r\n" + range +
                  "And B.COMP_ID = \"001\" AND  ( A.CAT_ID =B.CAT_ID(+) ) \r\n"
                  "ORDER BY B.LNAME\r\n");

    // Five of the six fields are printed. Orders count from 0 here, so the print order of 5
    // becomes 4. Of the two columns checked, the number is summed and the item code is not.
    const std::vector<O_Prn_List_Column>& columns = nested.Columns();
    ASSERT_EQ(columns.size(), 5u);
    EXPECT_EQ(columns[2].Arab_Alias, "B_ANAME");
    EXPECT_EQ(columns[2].Latin_Alias, "B_LNAME");
    EXPECT_EQ(columns[3].Width, 120);
    EXPECT_EQ(columns[4].Width, 70);  // at least 70
    EXPECT_EQ(columns[4].Order, 4);
    EXPECT_TRUE(columns[4].Summed());
    EXPECT_FALSE(columns[0].Summed());
}

// A grid of units on the item form: its table joined on the form's keys, its columns under the
// grid's letter, and a column's code table joined from the grid's table.
TEST(Prn_List_SQL, GridColumnsJoinTheGridsTable) {
    std::vector<O_Prn_List_Field> f(5);
    f[0].Ctrl_Id = "ITEM_CODE";
    f[0].Fld_Name_Arab = f[0].Fld_Name_Latin = "ITEM_CODE";
    f[0].Print_Order = 1;
    f[1].Ctrl_Id = "UNITS_GRID";
    f[1].Is_Grid = true;
    f[1].Master_Table = "ST_ITEM_UNITS_TBL";
    f[1].Grid_Keys = {"COMP_ID", "ITEM_CODE"};
    // The index of the grid's own entry, which ties these columns to its table.
    for (int i : {2, 3, 4}) f[i].Grid = 1;
    f[2].Ctrl_Id = "UNIT_ID";
    f[2].Fld_Name_Arab = f[2].Fld_Name_Latin = "UNIT_ID";
    f[2].Print_Order = 2;
    f[3].Ctrl_Id = "UNIT_NAME";
    f[3].Fld_Name_Arab = "ANAME";
    f[3].Fld_Name_Latin = "LNAME";
    f[3].External = true;
    // The control it depends on is itself a grid column, so the join starts from the grid's letter
    // B and not from the form's A.
    f[3].Master_Control = 2;
    f[3].Master_Table = "ST_UNITS_TBL";
    f[3].Master_Last_Key = "UNIT_ID";
    f[3].Link_Fld = "UNIT_ID";
    f[3].Print_Order = 3;
    f[4].Ctrl_Id = "UNIT_NOTE";  // not printed
    f[4].Fld_Name_Arab = "NOTE";
    const std::string select =
        "Select A.S_SERIAL\r\n,A.ITEM_CODE as A_ITEM_CODE\r\n,B.UNIT_ID as B_UNIT_ID\r\n"
        ",C.ANAME as C_ANAME\r\n,C.LNAME as C_LNAME\r\n";
    const std::string range =
        "Where \r\nA.ITEM_CODE >= :From_Id\r\nAnd A.ITEM_CODE <= :To_Id\r\n~DICT_FILTER\r\n"
        "~FILTER_CTRL\r\n";

    O_Prn_List_SQL nested("ST_ITEMS_TBL", false, true, "ITEM_CODE", "UNIT_ID");
    // There is one opening bracket after From for each join, as every join wraps all that stands
    // before it.
    nested.Build(f, false);
    EXPECT_EQ(nested.SQL().text(),
              select +
                  "From ((  &ST_ITEMS_TBL A\r\n"
                  " Left Outer Join &ST_ITEM_UNITS_TBL B On (A.COMP_ID=B.COMP_ID and "
                  "A.ITEM_CODE=B.ITEM_CODE) )\r\n"
                  " Left Outer Join &ST_UNITS_TBL C On (B.UNIT_ID = C.UNIT_ID) )\r\n" +
                  range + "ORDER BY B.UNIT_ID\r\n");
    // One letter for each field, in field order. The grid and its columns share B, and the field
    // that is not printed brings in no table and has an empty letter.
    EXPECT_EQ(nested.Letters(), (std::vector<std::string>{"A", "B", "B", "C", ""}));
    // The grid's entry and the unprinted note make no column.
    ASSERT_EQ(nested.Columns().size(), 3u);
    EXPECT_EQ(nested.Columns()[1].Arab_Alias, "B_UNIT_ID");

    // Every key pair is an outer-join term, so items without units stay listed.
    O_Prn_List_SQL oracle("ST_ITEMS_TBL", true, true, "ITEM_CODE", "ITEM_CODE");
    oracle.Build(f, false);
    EXPECT_EQ(oracle.SQL().text(),
              select + "From &ST_ITEMS_TBL A\r\n, &ST_ITEM_UNITS_TBL B\r\n, &ST_UNITS_TBL C\r\n" +
                  range +
                  "And  ( A.COMP_ID=B.COMP_ID(+) and A.ITEM_CODE=B.ITEM_CODE(+) ) \r\n"
                  "And  ( B.UNIT_ID =C.UNIT_ID(+) ) \r\n"
                  "ORDER BY A.ITEM_CODE\r\n");
}

TEST(Prn_List_SQL, BuiltFromAListFile) {
    // Turns a text into a list file in memory, so the order of the sections and a repeated section
    // can be tested without a file on disk.
    auto from_text = [](std::string_view text) {
        Text_Lines lines;
        lines.set_text(text);
        auto file = std::make_unique<O_Ini_File>();
        file->fill_Ini_File_form_string_list(lines);
        return file;
    };
    // The parsed file is destroyed at the end of this statement, so the result must hold its own
    // texts. A file with nothing but SQL gives no columns and keeps the report width passed in.
    const O_Prn_List_File_Build only_sql =
        Prn_List_From_File(*from_text("[SQL]\nL1=Select X.CODE\nL2=From &ST_ITEMS_TBL X\n"),
                           item_form_fields(), 900, "ITEM_CODE");
    EXPECT_EQ(only_sql.SQL.text(), "Select X.CODE\r\nFrom &ST_ITEMS_TBL X\r\n");
    EXPECT_TRUE(only_sql.Columns.empty());
    EXPECT_EQ(only_sql.Report_Width, 900);

    // Sections that are not fields of the form, such as SQL and NOT_A_FIELD, make no column. When
    // a section name comes twice, the first one counts: the 999 is ignored and the width stays 80.
    const O_Prn_List_File_Build built = Prn_List_From_File(
        *from_text("[CAT_NAME]\nTABLE_LETTER=C\nFLD_ANAME=ANAME\nFLD_LNAME=LNAME\nWIDTH=80\n"
                   "[SQL]\nL1=Select 1\n[NOT_A_FIELD]\nORDER=1\n"
                   "[ITEM_CODE]\nTABLE_LETTER=A\nFLD_ANAME=CODE\nORDER=1\nWIDTH=50\n"
                   "ACAPTION=رقم\n[CAT_NAME]\nWIDTH=999\n"),
        item_form_fields(), 100, "item_code");
    ASSERT_EQ(built.Columns.size(), 2u);
    EXPECT_EQ(built.Columns[0].Arab_Alias, "C_ANAME");
    EXPECT_EQ(built.Columns[0].Latin_Alias, "C_LNAME");
    EXPECT_EQ(built.Columns[0].Order, 5);  // the section's position, plus 5
    EXPECT_EQ(built.Columns[1].Order, 6);
    EXPECT_EQ(built.Columns[1].Width, 70);
    EXPECT_EQ(built.Columns[1].ACaption, "رقم");
    // The columns need 80 + 70 = 150, more than the 100 passed in, and the report becomes 30 wider
    // than they are.
    EXPECT_EQ(built.Report_Width, 180);  // 80 + 70 passed 100
    // The sort field comes from the file's section, CODE, and not from the form's name for the
    // same control, ITEM_CODE. The control is again matched without regard to case.
    EXPECT_EQ(built.Order_Letter + "." + built.Order_Arab, "A.CODE");
}

// Key values become parameters and do not enter the SQL text, so the quote in 0'1 needs no
// escaping and ANAME stays a value although it is also a column's name.
TEST(Prn_List_SQL, KeyFilterAsParametersAndListFiles) {
    const T_Sql_Fragment filter =
        Prn_List_Key_Filter({{"COMP_ID", "0'1"}, {"BRANCH", ""}, {"TYPE", "ANAME"}}, "DICT_FILTER");
    // The empty BRANCH is left out and uses up no number, so TYPE is parameter 2. A value of
    // blanks counts as empty too.
    EXPECT_EQ(filter.sql, " And A.COMP_ID = :DICT_FILTER_1 AND A.TYPE = :DICT_FILTER_2");
    ASSERT_EQ(filter.params.count(), 2);
    EXPECT_EQ(filter.params.Find("DICT_FILTER_2")->text, "ANAME");
    EXPECT_EQ(Prn_List_Key_Filter({{"COMP_ID", " "}}, "K").sql, "");

    // The process number in the folder's name keeps test runs at the same time from touching each
    // other's files.
    const std::filesystem::path dir =
        std::filesystem::path(::testing::TempDir()) / ("qzv_frp_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "frep");
    // The two files differ in letter case on purpose: names are found whatever their case, and the
    // answer is the name as it stands on the disk.
    const std::filesystem::path user = dir / "frep" / "t_items_001admin.frp";
    const std::filesystem::path company = dir / "frep" / "T_ITEMS_001.FRP";
    std::ofstream(user) << "[SQL]\nL1=Select 1\n";
    std::ofstream(company) << "[SQL]\nL1=Select 2\n";
    const std::string folder = dir.string();
    // The user's own file comes before the company's, which is found once the first is removed.
    EXPECT_EQ(Prn_List_File_Name(folder, "T_ITEMS", "001", "ADMIN", ""), user.string());
    std::filesystem::remove(user);
    EXPECT_EQ(Prn_List_File_Name(folder, "T_ITEMS", "001", "ADMIN", ""), company.string());
    // With a list number there is no falling back: the company's file still exists here, but the
    // numbered name is returned.
    EXPECT_EQ(Prn_List_File_Name(folder, "T_ITEMS", "001", "ADMIN", "7"),
              folder + "/FREP/T_ITEMS_001_7.FRP");  // named even when missing
    std::filesystem::remove(company);
    EXPECT_EQ(Prn_List_File_Name(folder, "T_ITEMS", "001", "ADMIN", ""), "");
    std::filesystem::remove_all(dir);

    const std::vector<O_Prn_List_Audit_Column>& audit = Prn_List_Audit_Columns();
    ASSERT_EQ(audit.size(), 5u);
    // Joining identifier, field name and order into one text checks all three at once.
    EXPECT_EQ(std::string(audit[1].Id) + audit[1].Fld_Name + std::to_string(audit[1].Order),
              "SYS_LAST_USERLAST_USER103");
}

}  // namespace
}  // namespace qzv

namespace qzv {
namespace {

class Prn_List_SQL_Db : public test::Db_Test {};

// The list over a table of the database: the code range and the filters bound as values, a
// quote and a column's name inside them staying values.
TEST_P(Prn_List_SQL_Db, TheListRunsWithItsFiltersBound) {
    ASSERT_EQ(make_new_database(), 0);
    // C9 lies outside the code range asked for below, so its absence shows that the upper limit
    // works.
    for (const auto& [name, code] : {std::pair{"O'Brien", "C1"}, std::pair{"KEY_VAL", "C2"},
                                     std::pair{"O'Brien", "C3"}, std::pair{"O'Brien", "C9"}})
        insert_row("S_FORM_VALUES_TBL",
                   {{"COMP_NO", "001"}, {"FORM_NAME", name}, {"KEY_VAL", code}});
    std::vector<O_Prn_List_Field> fields(2);
    fields[0].Ctrl_Id = "KEY_VAL";
    fields[0].Fld_Name_Arab = fields[0].Fld_Name_Latin = "KEY_VAL";
    fields[0].Print_Order = 1;
    fields[1].Ctrl_Id = "FORM_NAME";
    fields[1].Fld_Name_Arab = fields[1].Fld_Name_Latin = "FORM_NAME";
    fields[1].Print_Order = 2;
    O_Prn_List_SQL list("S_FORM_VALUES_TBL", false, true, "KEY_VAL", "KEY_VAL");
    list.Build(fields, false);
    O_Selection_Conditions conditions;
    // The range runs from KEY_VAL to O'Brien, the two names in the table, so both limits must be
    // inclusive for the rows to be found.
    ASSERT_EQ(conditions.Add("A.FORM_NAME", IS_TEXT, "", "", "KEY_VAL", "O'Brien"), 0);

    O_Flds params;
    params.put_text("From_Id", "C1");
    params.put_text("To_Id", "C3");
    params.Put_Sql_Fragment_Fld("DICT_FILTER",
                                Prn_List_Key_Filter({{"COMP_NO", "001"}}, "DICT_FILTER"));
    T_Sql_Fragment filter;
    // The lines come without a leading AND, which is added here because the placeholder follows
    // other conditions.
    for (const Text_Line& line : conditions.SQL_Lines()) filter.sql += " AND " + line.text;
    params.Put_Sql_Fragment_Fld("FILTER_CTRL", filter);
    // The condition lines carry just the parameter names. Without this call their values would be
    // missing when the query opens.
    conditions.Add_Params(params);

    Install_Query_Preparation();
    O_Query query;
    query.set_db_info(Get_Sys_DB_Info(sid_));
    query.set_SQL(list.SQL());
    // The query is given the address of the parameters, which are declared before it and so
    // outlive it.
    query.set_Query_Flds(&params);
    ASSERT_EQ(query.Open_Query(sid_), 0);
    std::vector<std::string> rows;
    for (; !query.Eof(); query.Next())
        rows.push_back(query.AsText("A_KEY_VAL") + " " + query.AsText("A_FORM_NAME"));
    // Three of the four rows come back, in the order of their codes.
    EXPECT_EQ(rows, (std::vector<std::string>{"C1 O'Brien", "C2 KEY_VAL", "C3 O'Brien"}));
}

// Each backend runs the whole path, so the nested-join text has to be valid for both.
INSTANTIATE_TEST_SUITE_P(Backends, Prn_List_SQL_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
