// SQL line edits: table aliases, select columns, FROM tables and WHERE conditions.
#include "core/sql_lines.h"

#include <gtest/gtest.h>

#include <vector>

using namespace qzv;

namespace {

std::vector<std::string> as_vector(const Text_Lines& lines) {
    std::vector<std::string> v;
    for (const Text_Line& l : lines) v.push_back(l.text);
    return v;
}

using Lines = std::vector<std::string>;

}  // namespace

TEST(SqlLines, TableAlias) {
    Text_Lines sql{"SELECT *", " from &s_user_tbl usr_tbl, &X_TBL", "WHERE 1=1"};
    int index = -1;
    std::string alias = "none";
    EXPECT_TRUE(Get_Sql_Table_Alias(sql, "S_USER_TBL", index, alias));
    EXPECT_EQ(index, 1);
    EXPECT_EQ(alias, "USR_TBL");

    EXPECT_TRUE(Get_Sql_Table_Alias(sql, "x_tbl", index, alias));
    EXPECT_EQ(alias, "");

    Text_Lines comma{"FROM", "&S_USER_TBL , &B B1"};
    alias = "none";
    EXPECT_TRUE(Get_Sql_Table_Alias(comma, "S_USER_TBL", index, alias));
    EXPECT_EQ(index, 1);
    EXPECT_EQ(alias, "");

    // A longer name that begins with the given one also matches: its rest reads as the alias.
    EXPECT_TRUE(Get_Sql_Table_Alias(sql, "S_USER", index, alias));
    EXPECT_EQ(alias, "_TBL");

    index = 7;
    alias = "keep";
    EXPECT_FALSE(Get_Sql_Table_Alias(sql, "OTHER", index, alias));
    EXPECT_EQ(index, 7);
    EXPECT_EQ(alias, "keep");
}

TEST(SqlLines, InsertSelectColumns) {
    Text_Lines sql{"Select a, 'x' From &T", "where b = 1"};
    Insert_Select_Columns(sql, Text_Lines{"C1", "", "C2"});
    EXPECT_EQ(as_vector(sql), (Lines{" SELECT ", "C1,", "C2,", "A, 'X' FROM &T", "where b = 1"}));

    Text_Lines nested{"INSERT INTO X", "  (SELECT A", "FROM T)"};
    Insert_Select_Columns(nested, Text_Lines{"B"});
    EXPECT_EQ(as_vector(nested), (Lines{"INSERT INTO X", "  ( SELECT ", "B,", "A", "FROM T)"}));

    Text_Lines none{"UPDATE T SET A=1"};
    Insert_Select_Columns(none, Text_Lines{"B"});
    EXPECT_EQ(as_vector(none), (Lines{"UPDATE T SET A=1"}));
}

TEST(SqlLines, AddFromTable) {
    struct Case { Lines before; Lines after; } cases[] = {
        {{"SELECT A", "FROM &T1 A"}, {"SELECT A", "FROM &T2 B ,", " &T1 A"}},
        {{"SELECT A", "from &T1 A", "WHERE X"}, {"SELECT A", "from &T2 B ,", " &T1 A", "WHERE X"}},
        {{"SELECT A FROM", "&T1 A"}, {"SELECT A FROM &T2 B ,", "", "&T1 A"}},
        {{"SELECT A from &T1 A WHERE X"}, {"SELECT A from &T2 B ,", " &T1 A WHERE X"}},
        {{"SELECT A", "FROM &T1", "UNION", "SELECT A", "FROM &T3"},
         {"SELECT A", "FROM &T1", "UNION", "SELECT A", "FROM &T2 B ,", " &T3"}},
        {{"UPDATE T SET A=1"}, {"UPDATE T SET A=1"}},
    };
    for (auto& c : cases) {
        Text_Lines sql;
        for (auto& l : c.before) sql.add(l);
        Add_From_Table(sql, "&T2 B");
        EXPECT_EQ(as_vector(sql), c.after) << c.before[0];
    }
}

TEST(SqlLines, AddWhereLines) {
    struct Case { Lines before; Lines after; } cases[] = {
        {{"SELECT A", "FROM T", "WHERE X = 1", "ORDER BY A"},
         {"SELECT A", "FROM T", "Where ", "C1", "C2", " And  X = 1", "ORDER BY A"}},
        {{"SELECT A", "FROM T", "ORDER BY A"}, {"SELECT A", "FROM T", "WHERE ", "C1", "C2", "ORDER BY A"}},
        {{"SELECT A", "FROM T", "GROUP BY A", "ORDER BY A"},
         {"SELECT A", "FROM T", "WHERE ", "C1", "C2", "GROUP BY A", "ORDER BY A"}},
        {{"SELECT A", "FROM T"}, {"SELECT A", "FROM T", "WHERE ", "C1", "C2"}},
        {{"SELECT A FROM T", "  where", "X = 1"}, {"SELECT A FROM T", "Where ", "C1", "C2", " And ", "X = 1"}},
    };
    for (auto& c : cases) {
        Text_Lines sql;
        for (auto& l : c.before) sql.add(l);
        Add_Where_Lines(sql, Text_Lines{"C1", "C2"});
        EXPECT_EQ(as_vector(sql), c.after) << c.before.back();
    }
}

TEST(SqlLines, AddUnionWhereLines) {
    Text_Lines sql{"  SELECT A FROM T1 ", " WHERE X = 1", "union", "SELECT A FROM T2",
                   "GROUP BY A", "HAVING COUNT(*) > 1", "  Union All  ", "SELECT A FROM T3",
                   "HAVING A > 0"};
    Add_Union_Where_Lines(sql, Text_Lines{"C"});
    EXPECT_EQ(as_vector(sql), (Lines{"SELECT A FROM T1", "Where ", "C", " And  X = 1", "UNION ALL",
                                     "SELECT A FROM T2", "WHERE ", "C", "GROUP BY A",
                                     "HAVING COUNT(*) > 1", "UNION ALL", "SELECT A FROM T3",
                                     "WHERE ", "C", "HAVING A > 0"}));

    // Without conditions the lines are still trimmed and every UNION becomes UNION ALL.
    Text_Lines plain{" SELECT 1 ", "UNION", "SELECT 2"};
    Add_Union_Where_Lines(plain, Text_Lines{});
    EXPECT_EQ(as_vector(plain), (Lines{"SELECT 1", "UNION ALL", "SELECT 2"}));
}

TEST(SqlLines, AddSqlConditions) {
    Text_Lines sql{"SELECT A FROM T", "WHERE X = 1"};
    Text_Lines conditions{"c1", "c2"};
    Add_Sql_Conditions(&conditions, sql);
    EXPECT_EQ(as_vector(sql), (Lines{"SELECT A FROM T", "Where ", "c1", "AND", "c2", " And  X = 1"}));

    Text_Lines untouched{" SELECT A ", "UNION", "SELECT B"};
    Add_Sql_Conditions(nullptr, untouched);
    Text_Lines empty;
    Add_Sql_Conditions(&empty, untouched);
    EXPECT_EQ(as_vector(untouched), (Lines{" SELECT A ", "UNION", "SELECT B"}));
}
