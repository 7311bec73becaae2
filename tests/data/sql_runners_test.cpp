// Tests of the SQL line runners through the whole preparation on a stored table.
#include "data/sql_runners.h"

#include <gtest/gtest.h>

#include "core/field_records.h"
#include "data/query.h"
#include "tests/data/stored_tables_fixture.h"

namespace qzv {
namespace {

using Sql_Runners_Test = test::Stored_Tables_Test;

TEST_P(Sql_Runners_Test, MarksBroughtInByOneStepAreSeenByTheNext) {
    create_table("S_PARAM_TBL", columns_of({"PARAM_NAME", "PARAM_VALUE"}));
    insert("S_PARAM_TBL", {{"PARAM_NAME", "A"}, {"PARAM_VALUE", "PARAM_NAME"}});
    insert("S_PARAM_TBL", {{"PARAM_NAME", "X"}, {"PARAM_VALUE", "X"}});
    // The pasted fragment brings the table name and a text literal the lines do not have; the
    // literal names a column, which a database would read if it were not bound as a value.
    O_Flds flds;
    flds.Put_Sql_Fragment_Fld(
        "SRC", T_Sql_Fragment{"&S_PARAM_TBL P where P.PARAM_VALUE = \"PARAM_NAME\"", {}});
    O_Query query;
    ASSERT_EQ(Open_Sql_Lines(sid(), Text_Lines{"select P.PARAM_NAME", "from ~SRC"}, &flds, query),
              0);
    ASSERT_FALSE(query.Eof());
    EXPECT_EQ(query.AsText("PARAM_NAME"), "A");
    query.Next();
    EXPECT_TRUE(query.Eof());
    // The caller's query keeps its lines; the processed copy is gone.
    EXPECT_EQ(query.SQL().count(), 2);
    EXPECT_TRUE(query.process_sql().empty());
}

TEST_P(Sql_Runners_Test, SqlTextGivenUpOrKeptRunsAlike) {
    create_table("S_PARAM_TBL", columns_of({"PARAM_NAME", "PARAM_VALUE"}));
    auto insert_text = [](const char* name) {
        T_Sql_Text sql;
        sql.sql = Text_Lines{"insert into &S_PARAM_TBL (PARAM_NAME, PARAM_VALUE)"};
        sql.sql.add("values (" + sql.params.Add(IS_TEXT, name) + ", \"v\")");
        return sql;
    };
    const T_Sql_Text kept = insert_text("K");
    long long changed = 0;
    ASSERT_EQ(Exec_Sql_Text(sid(), kept, &changed), 0);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(kept.sql.count(), 2);
    EXPECT_EQ(kept.params.count(), 1);
    changed = 0;
    ASSERT_EQ(Exec_Sql_Text(sid(), insert_text("G"), &changed), 0);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(count("S_PARAM_TBL"), 2);
    O_Flds row;
    ASSERT_EQ(Get_Sql_Rec(sid(), Text_Lines{"select * from &S_PARAM_TBL where PARAM_NAME = \"G\""},
                          nullptr, row),
              0);
    EXPECT_EQ(row.Fld_Is_Exist("PARAM_VALUE")->AsText(), "v");
}

TEST_P(Sql_Runners_Test, LinesChangedAfterTheCopyArePreparedAsTheyAreThen) {
    create_table("S_PARAM_TBL", columns_of({"PARAM_NAME", "PARAM_VALUE"}));
    insert("S_PARAM_TBL", {{"PARAM_NAME", "A"}, {"PARAM_VALUE", "PARAM_NAME"}});
    O_Query query;
    query.set_session_id(sid());
    query.set_SQL(Text_Lines{"select 1"});
    query.Copy_Sql_Lines();
    EXPECT_EQ(query.process_marks(), 0u);
    // A table name and a literal put in after the copy are still resolved and bound.
    query.process_sql().set_line(
        0, "select P.PARAM_NAME from &S_PARAM_TBL P where P.PARAM_VALUE = \"PARAM_NAME\"");
    EXPECT_EQ(query.process_marks(), Sql_Marks_Unknown);
    ASSERT_EQ(query.Prepare_Query(true), 0);
    const std::string prepared = query.process_sql()[0];
    EXPECT_EQ(prepared.find('&'), std::string::npos) << prepared;
    EXPECT_EQ(prepared.find('"'), std::string::npos) << prepared;
    EXPECT_EQ(query.process_params().count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, Sql_Runners_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
