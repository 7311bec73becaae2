// Selection conditions of a print list: the operator's texts, a range refused when added twice
// or when a number range does not read as numbers, the SQL naming parameters only, and the
// values bound when the list runs, on SQLite and MariaDB, a quote or a column name in a value
// staying a value.
#include "reports/engine/selection_conditions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/field_records.h"
#include "data/query.h"
#include "data/query_preparation.h"
#include "data/sessions.h"
#include "tests/db/db_fixture.h"

namespace qzv {
namespace {

// Follows one list through adding, refusing, binding and removing. Parameter names come from a
// condition's place in the list, counted from 1, so they change when an earlier condition is
// removed.
TEST(Selection_Conditions, TextsRefusalsAndSql) {
    O_Selection_Conditions conditions;
    // The blank before the 5 is dropped, as the texts below show.
    EXPECT_EQ(conditions.Add("A.QTY", IS_NUMBER, "الكمية", "Qty", " 5", "10.5"),
              O_Selection_Conditions::Condition_Added);
    EXPECT_EQ(conditions.Get(0).AText, "من  الكمية >= 5  إلى  الكمية <= 10.5");
    EXPECT_EQ(conditions.Get(0).LText, "From Qty >= 5   To Qty <= 10.5");
    // Only the field name stands in the SQL; 5 and 10.5 are reached through the parameters.
    EXPECT_EQ(conditions.Condition_SQL(0),
              "(A.QTY >= :SEL_COND_1_FROM ) AND (A.QTY <= :SEL_COND_1_TO)");
    struct Refused {
        const char* field;
        T_Data_Type type;
        const char *from, *to;
        int result;
    };
    // The first differs from the stored range only in the field's case and still counts as a
    // repeat. A logic range must read as numbers too, so "yes" fails where "0" and "1" pass below.
    for (const Refused& r :
         {Refused{"a.qty", IS_NUMBER, "5", "10.5", O_Selection_Conditions::Condition_Exists},
          Refused{"A.QTY", IS_NUMBER, "5", "1 OR 1=1", O_Selection_Conditions::Condition_Not_Valid},
          Refused{"A.ACTIVE", IS_LOGIC, "0", "yes", O_Selection_Conditions::Condition_Not_Valid}})
        EXPECT_EQ(conditions.Add(r.field, r.type, "", "", r.from, r.to), r.result) << r.to;
    EXPECT_EQ(conditions.Add("A.ACTIVE", IS_LOGIC, "", "", "0", "1"),
              O_Selection_Conditions::Condition_Added);
    EXPECT_EQ(conditions.Add("B.ADD_DATE", IS_DATE, "", "", "2026-01-01", "2026-12-31"),
              O_Selection_Conditions::Condition_Added);
    // The refused ones left nothing behind.
    EXPECT_EQ(conditions.Count(), 3);

    O_Flds params;
    conditions.Add_Params(params);
    // Each value is bound by its condition's type, here as a number and not as the text typed.
    EXPECT_EQ(params.AsNum("SEL_COND_1_TO"), 10.5L);
    EXPECT_EQ(params.AsText("SEL_COND_2_FROM"), "0");
    EXPECT_EQ(params.AsDate("SEL_COND_3_FROM"), "2026-01-01");

    // The two left move up to numbers 1 and 2, so the parameters collected above no longer match;
    // SQL and parameters must be taken from the same state of the list.
    conditions.Remove(0);
    EXPECT_EQ(conditions.SQL_Lines().text(),
              "(A.ACTIVE >= :SEL_COND_1_FROM ) AND (A.ACTIVE <= :SEL_COND_1_TO)\r\n"
              "(B.ADD_DATE >= :SEL_COND_2_FROM ) AND (B.ADD_DATE <= :SEL_COND_2_TO)\r\n");
}

class Selection_Conditions_Db : public test::Db_Test {};

// The first range keeps the names from KEY_VAL to O'Brien, shutting out A1 below and Z9 above. The
// second keeps C1 and C2, since C2 sorts before the longer text that begins with it and C3 after
// it.
TEST_P(Selection_Conditions_Db, ValuesAreBoundWhenTheListRuns) {
    ASSERT_EQ(make_new_database(), 0);
    for (const auto& [name, code] : {std::pair{"O'Brien", "C1"}, std::pair{"KEY_VAL", "C2"},
                                     std::pair{"A1", "C3"}, std::pair{"Z9", "C4"}})
        insert_row("S_FORM_VALUES_TBL",
                   {{"COMP_NO", "001"}, {"FORM_NAME", name}, {"KEY_VAL", code}});
    O_Selection_Conditions conditions;
    ASSERT_EQ(conditions.Add("X.FORM_NAME", IS_TEXT, "", "", "KEY_VAL", "O'Brien"), 0);
    ASSERT_EQ(conditions.Add("X.KEY_VAL", IS_TEXT, "", "", "C1", "C2'); DELETE FROM X; --"), 0);

    O_Query query;
    query.set_db_info(Get_Sys_DB_Info(sid_));
    query.SQL().add("SELECT X.KEY_VAL AS CODE FROM &S_FORM_VALUES_TBL X");
    query.SQL().add("WHERE X.COMP_NO = '001'");
    // Each line is a complete bracketed condition, so AND before it is enough.
    for (const Text_Line& line : conditions.SQL_Lines()) query.SQL().add("AND " + line.text);
    // A fixed order lets the codes be compared as a list on both databases.
    query.SQL().add("ORDER BY X.KEY_VAL");
    O_Flds params;
    conditions.Add_Params(params);
    // Must come before Open_Query, as the SQL names parameters whose values are found only here.
    query.set_Query_Flds(&params);
    Install_Query_Preparation();  // the program's: logical table names, literals bound
    ASSERT_EQ(query.Open_Query(sid_), 0);
    std::vector<std::string> codes;
    for (; !query.Eof(); query.Next()) codes.push_back(query.AsText("CODE"));
    EXPECT_EQ(codes, (std::vector<std::string>{"C1", "C2"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, Selection_Conditions_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
