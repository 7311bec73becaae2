// SQL line edits: table aliases, select columns, FROM tables and WHERE conditions.
#include "core/sql_lines.h"

#include <gtest/gtest.h>

#include <vector>

using namespace qzv;

namespace {

// Copying the lines into plain strings lets a test compare a whole statement at once and see every
// line when it fails.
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
    // The name is given without its '&' and in any case. The index is that of the line holding the
    // table, and the alias comes back in upper case.
    EXPECT_TRUE(Get_Sql_Table_Alias(sql, "S_USER_TBL", index, alias));
    EXPECT_EQ(index, 1);
    EXPECT_EQ(alias, "USR_TBL");

    EXPECT_TRUE(Get_Sql_Table_Alias(sql, "x_tbl", index, alias));
    // The table ends its line, so there is no alias, and the alias from the call before must be
    // cleared.
    EXPECT_EQ(alias, "");

    Text_Lines comma{"FROM", "&S_USER_TBL , &B B1"};
    alias = "none";
    // FROM may stand alone with its tables on the next line. The index is then that of the table's
    // line, and the comma after the blank is not taken as an alias.
    EXPECT_TRUE(Get_Sql_Table_Alias(comma, "S_USER_TBL", index, alias));
    EXPECT_EQ(index, 1);
    EXPECT_EQ(alias, "");

    // A longer name that begins with the given one also matches: its rest reads as the alias.
    EXPECT_TRUE(Get_Sql_Table_Alias(sql, "S_USER", index, alias));
    EXPECT_EQ(alias, "_TBL");

    index = 7;
    alias = "keep";
    // When the table is not found, both outputs keep the values the caller had.
    EXPECT_FALSE(Get_Sql_Table_Alias(sql, "OTHER", index, alias));
    EXPECT_EQ(index, 7);
    EXPECT_EQ(alias, "keep");
}

TEST(SqlLines, InsertSelectColumns) {
    // The line is cut after SELECT and the new columns go in between, each with a comma because
    // the old columns follow. The empty column is skipped. Only the line that held SELECT is
    // upper-cased, its literal 'x' included, and the WHERE line stays as it was.
    Text_Lines sql{"Select a, 'x' From &T", "where b = 1"};
    Insert_Select_Columns(sql, Text_Lines{"C1", "", "C2"});
    EXPECT_EQ(as_vector(sql), (Lines{" SELECT ", "C1,", "C2,", "A, 'X' FROM &T", "where b = 1"}));

    // SELECT need not begin the statement or its line. The text before it, here the bracket, stays
    // in front, and the INSERT line is not touched.
    Text_Lines nested{"INSERT INTO X", "  (SELECT A", "FROM T)"};
    Insert_Select_Columns(nested, Text_Lines{"B"});
    EXPECT_EQ(as_vector(nested), (Lines{"INSERT INTO X", "  ( SELECT ", "B,", "A", "FROM T)"}));

    // Without a SELECT there is no place for the columns, so the lines stay unchanged.
    Text_Lines none{"UPDATE T SET A=1"};
    Insert_Select_Columns(none, Text_Lines{"B"});
    EXPECT_EQ(as_vector(none), (Lines{"UPDATE T SET A=1"}));
}

TEST(SqlLines, AddFromTable) {
    // The new table goes right after FROM with a comma, and the old tables move to a line of their
    // own. When FROM ends its line, that moved rest is empty and leaves an empty line. In the
    // UNION case the table goes to the last FROM only, and without a FROM nothing changes.
    struct Case {
        Lines before;
        Lines after;
    } cases[] = {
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
    // A WHERE already present is rewritten as "Where ", the new lines and the old condition in
    // brackets after And. Without one, a new WHERE goes before GROUP BY or ORDER BY, or at the
    // end. To place the closing bracket, brackets are counted outside literals: in "X = (1) OR Y =
    // 2) Q" the pair around 1 cancels out and the next ')' belongs to the subquery, which gives
    // "2)) Q".
    struct Case {
        Lines before;
        Lines after;
    } cases[] = {
        {{"SELECT A", "FROM T", "WHERE X = 1", "ORDER BY A"},
         {"SELECT A", "FROM T", "Where ", "C1", "C2", " And ( X = 1)", "ORDER BY A"}},
        {{"SELECT A", "FROM T", "ORDER BY A"},
         {"SELECT A", "FROM T", "WHERE ", "C1", "C2", "ORDER BY A"}},
        {{"SELECT A", "FROM T", "GROUP BY A", "ORDER BY A"},
         {"SELECT A", "FROM T", "WHERE ", "C1", "C2", "GROUP BY A", "ORDER BY A"}},
        {{"SELECT A", "FROM T"}, {"SELECT A", "FROM T", "WHERE ", "C1", "C2"}},
        {{"SELECT A FROM T", "  where", "X = 1"},
         {"SELECT A FROM T", "Where ", "C1", "C2", " And (", "X = 1)"}},
        // The old condition stays in brackets, so its OR cannot let rows past the new ones, and the
        // bracket closes before a ")" that ends an enclosing subquery.
        {{"SELECT A FROM T", "WHERE X = 1 OR Y = '('", "ORDER BY A"},
         {"SELECT A FROM T", "Where ", "C1", "C2", " And ( X = 1 OR Y = '(')", "ORDER BY A"}},
        {{"SELECT * FROM (SELECT A FROM T", "WHERE X = (1) OR Y = 2) Q"},
         {"SELECT * FROM (SELECT A FROM T", "Where ", "C1", "C2", " And ( X = (1) OR Y = 2)) Q"}},
    };
    for (auto& c : cases) {
        Text_Lines sql;
        for (auto& l : c.before) sql.add(l);
        // The new lines are inserted as they are, with no AND between C1 and C2, so a caller has
        // to pass lines that already form one condition.
        Add_Where_Lines(sql, Text_Lines{"C1", "C2"});
        EXPECT_EQ(as_vector(sql), c.after) << c.before.back();
    }
}

TEST(SqlLines, AddUnionWhereLines) {
    Text_Lines sql{"  SELECT A FROM T1 ", " WHERE X = 1",     "union",
                   "SELECT A FROM T2",    "GROUP BY A",       "HAVING COUNT(*) > 1",
                   "  Union All  ",       "SELECT A FROM T3", "HAVING A > 0"};
    // Each SELECT between the UNION lines is treated as a statement of its own: the first has a
    // WHERE to extend, the second gets one before GROUP BY, and the third gets one before HAVING.
    // One WHERE for the whole text would filter only a single part.
    Add_Union_Where_Lines(sql, Text_Lines{"C"});
    EXPECT_EQ(as_vector(sql),
              (Lines{"SELECT A FROM T1", "Where ", "C", " And ( X = 1)", "UNION ALL",
                     "SELECT A FROM T2", "WHERE ", "C", "GROUP BY A", "HAVING COUNT(*) > 1",
                     "UNION ALL", "SELECT A FROM T3", "WHERE ", "C", "HAVING A > 0"}));

    // Without conditions the lines are still trimmed and every UNION becomes UNION ALL.
    Text_Lines plain{" SELECT 1 ", "UNION", "SELECT 2"};
    Add_Union_Where_Lines(plain, Text_Lines{});
    EXPECT_EQ(as_vector(plain), (Lines{"SELECT 1", "UNION ALL", "SELECT 2"}));
}

TEST(SqlLines, AddSqlConditions) {
    Text_Lines sql{"SELECT A FROM T", "WHERE X = 1"};
    Text_Lines conditions{"c1", "c2"};
    // Here the conditions are separate, and an AND line is put between them before they are added
    // as WHERE lines.
    Add_Sql_Conditions(&conditions, sql);
    EXPECT_EQ(as_vector(sql),
              (Lines{"SELECT A FROM T", "Where ", "c1", "AND", "c2", " And ( X = 1)"}));

    Text_Lines untouched{" SELECT A ", "UNION", "SELECT B"};
    // A null list and an empty one both leave the statement exactly as it is. This differs from
    // Add_Union_Where_Lines, which trims the lines and rewrites UNION even without conditions.
    Add_Sql_Conditions(nullptr, untouched);
    Text_Lines empty;
    Add_Sql_Conditions(&empty, untouched);
    EXPECT_EQ(as_vector(untouched), (Lines{" SELECT A ", "UNION", "SELECT B"}));
}

namespace {

// A field argument may hold several names separated by ';', matched by position with those of the
// other table. The pair is returned as a unique_ptr, ready to be handed to the list.
std::unique_ptr<O_2Joined_Tables> pair_of(const char* t1, const char* a1, const char* f1,
                                          const char* t2, const char* a2, const char* f2) {
    auto p = std::make_unique<O_2Joined_Tables>();
    p->Table1_Name = t1;
    p->Table1_Alias = a1;
    p->Flds1_Name = f1;
    p->Table2_Name = t2;
    p->Table2_Alias = a2;
    p->Flds2_Name = f2;
    return p;
}

}  // namespace

TEST(SqlJoinText, NestedLeftOuterJoins) {
    O_2Joined_Tables_List pairs;
    EXPECT_EQ(Joined_Tables_To_Join_Text(pairs).count(), 0);

    pairs.Add(pair_of("TA", "A", "X", "TB", "B", "Y"));
    pairs.Add(pair_of("TB", "B", "P", "TC", "C", "Q"));
    // The text opens with one bracket for each join, here two, and each join ends with "))": one
    // closes its ON part and the other closes one of the opening brackets. Every join added
    // therefore changes the first line too.
    Lines chain{"((&TA As A", "Left Outer Join &TB As B ON (", "(A.X=B.Y) ))",
                "Left Outer Join &TC As C ON (", "(B.P=C.Q) ))"};
    EXPECT_EQ(as_vector(Joined_Tables_To_Join_Text(pairs)), chain);

    // A pair touching no node of the tree is ignored.
    pairs.Add(pair_of("TX", "X", "K", "TY", "Y", "K"));
    EXPECT_EQ(as_vector(Joined_Tables_To_Join_Text(pairs)), chain);
}

TEST(SqlJoinText, SidesExchangedAndSeveralFields) {
    O_2Joined_Tables_List pairs;
    // The fields pair up by position and give one condition each, A.K1=B.J1 and A.K2=B.J2, joined
    // by And inside the same ON.
    pairs.Add(pair_of("TA", "A", "K1;K2", "TB", "B", "J1;J2"));
    // Written from the other side: the found node (A) becomes the first table.
    pairs.Add(pair_of("TC", "C", "Z", "TA", "A", "W"));
    // Field lists of different counts give no link.
    pairs.Add(pair_of("TB", "B", "U;V", "TD", "D", "U"));
    EXPECT_EQ(as_vector(Joined_Tables_To_Join_Text(pairs)),
              (Lines{"((&TA As A", "Left Outer Join &TB As B ON (", "(A.K1=B.J1)",
                     "And (A.K2=B.J2) ))", "Left Outer Join &TC As C ON (", "(A.W=C.Z) ))"}));
    // The caller's pairs are left as they were.
    EXPECT_EQ(pairs.get_item(1)->Table1_Alias, "C");
}

TEST(SqlJoinText, CopyAndAssign) {
    O_2Joined_Tables_List a;
    a.Add(pair_of("T1", "A", "X", "T2", "B", "Y"));
    O_2Joined_Tables_List b;
    b.Add(pair_of("OLD", "O", "X", "OLD2", "P", "Y"));
    b.Assign(a);
    ASSERT_EQ(b.count(), 1);
    // Assign makes new pair objects, so either list can change or go away without affecting the
    // other. The OLD pair is replaced and not kept beside the copy.
    EXPECT_NE(b.get_item(0), a.get_item(0));
    EXPECT_EQ(b.get_item(0)->Table2_Name, "T2");
    EXPECT_EQ(b.get_item(0)->Flds2_Name, "Y");
    // Assigning a list to itself must not empty it before the pairs are copied.
    b.Assign(b);
    EXPECT_EQ(b.count(), 1);
}
