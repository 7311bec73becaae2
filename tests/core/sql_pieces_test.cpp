// SQL pieces, composed ids and folder names.
#include "core/sql_pieces.h"

#include <gtest/gtest.h>

#include <string>

using namespace qzv;

TEST(SqlPieces, NullDefaultAndConditions) {
    // A blank default becomes 0. Any other default is placed in the text as it is, so a text
    // default has to bring its own quotes.
    EXPECT_EQ(Sql_Null_Default("QTY", "  "), "case when QTY is null then 0 else QTY end");
    EXPECT_EQ(Sql_Null_Default("A.X", "''"), "case when A.X is null then '' else A.X end");
    // A blank side is left out together with the "and", so conditions can be collected starting
    // from an empty text.
    EXPECT_EQ(And_Condition(" ", "X=1"), "X=1");
    EXPECT_EQ(And_Condition("X=1", ""), "X=1");
    EXPECT_EQ(And_Condition("X=1", "Y=2"), "X=1 and Y=2");
}

TEST(SqlPieces, NoLockHint) {
    // The hint goes after the alias when there is one, and ON or a comma after the table is not
    // taken for an alias. The table name matches in any case. In the last row T1 starts at
    // position 14.
    struct Case {
        const char* line;
        const char* table;
        int pos;
        const char* expected;
    } cases[] = {
        {"T1 A WHERE X=1", "T1", 0, "T1 A (NOLOCK)  WHERE X=1"},
        {"T1 ON A.X=B.X", "t1", 0, "T1 (NOLOCK)  ON A.X=B.X"},
        {"T1, T2", "T1", 0, "T1 (NOLOCK) , T2"},
        {"  FROM T1  ", "T1", 0, "FROM T1 (NOLOCK) "},
        {"T1 (X)", "T1", 0, "T1 (X) (NOLOCK) "},
        {"T9 A", "T1", 0, " (NOLOCK) T9 A"},
        {"SELECT * FROM T1 B", "T1", 14, "SELECT * FROM T1 B (NOLOCK) "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Add_NoLock_Hint(c.line, c.table, c.pos), c.expected) << c.line;
}

TEST(SqlPieces, ConcatAliasAndParamName) {
    EXPECT_EQ(Sql_Concat_For_DB("MSSQL", "A||B||C"), "A+B+C");
    // The database name is compared exactly, so "mssql" leaves the text unchanged.
    EXPECT_EQ(Sql_Concat_For_DB("mssql", "A||B"), "A||B");
    EXPECT_EQ(Sql_Concat_For_DB("ORACLE", "A||B"), "A||B");
    EXPECT_EQ(Sql_From_Line("S1", "SELECT 1"), "SELECT 1");
    EXPECT_EQ(Table_Alias_Name("12", " "), "TBL_12");
    EXPECT_EQ(Table_Alias_Name("12", "2"), "TBL_12_2");
    EXPECT_TRUE(Is_Param_Fld_Name("s_param"));
    // One letter and a dot may stand before the name, but the two letters in "AB." are refused, as
    // is any longer name such as S_PARAMS.
    EXPECT_TRUE(Is_Param_Fld_Name("A.S_PARAM"));
    EXPECT_FALSE(Is_Param_Fld_Name("S_PARAMS"));
    EXPECT_FALSE(Is_Param_Fld_Name("AB.S_PARAM"));
}

TEST(SqlPieces, SqlIdentifiers) {
    for (const char* name : {"A", "_X1", "DOC_NO_2", "abc"}) EXPECT_TRUE(Is_Sql_Identifier(name));
    // Refused are the empty name, a digit in front, blanks and signs, letters outside ASCII, and
    // 65 characters, one more than the longest name accepted.
    for (const std::string& name :
         {std::string(), std::string("1A"), std::string("A B"), std::string("A;DROP"),
          std::string("A-B"), std::string("\xc3\xa9"), std::string(65, 'A')})
        EXPECT_FALSE(Is_Sql_Identifier(name)) << name;
    EXPECT_TRUE(Is_Sql_Identifier(std::string(64, 'A')));
}

TEST(SqlPieces, QuoteColumnName) {
    EXPECT_EQ(Quote_Column_Name("MYSQL", "CODE"), "`CODE`");
    // A name already in backquotes is not quoted twice, and a blank name is returned as it is.
    // Other database names, "mysql" in small letters included, get no quotes.
    EXPECT_EQ(Quote_Column_Name("MYSQL", "`CODE`"), "`CODE`");
    EXPECT_EQ(Quote_Column_Name("MYSQL", " "), " ");
    EXPECT_EQ(Quote_Column_Name("mysql", "CODE"), "CODE");
    EXPECT_EQ(Quote_Column_Name("SQLITE", "CODE"), "CODE");
}

TEST(SqlPieces, TextLiteralDoublesQuotesOnly) {
    EXPECT_EQ(Sql_Text_Literal(""), "\"\"");
    // Each double quote inside is doubled and the single quote stays. The text therefore ends in
    // three quotes, two for the inner one and one that closes the literal.
    EXPECT_EQ(Sql_Text_Literal("O'Neil \"x\""), "\"O'Neil \"\"x\"\"\"");
    EXPECT_EQ(Sql_Text_Literal(": 1); DELETE"), "\": 1); DELETE\"");
}

TEST(SqlPieces, MarksAreFoundOutsideQuotedLiteralsOnly) {
    // A doubled quote does not end its literal: in the third row both marks inside the literal are
    // passed over and the one at 22 is found. A literal left open runs to the end, so its mark is
    // not found.
    struct Case {
        const char* text;
        std::size_t from;
        std::size_t found;
    } cases[] = {
        {"A = ~X", 0, 4},
        {"A = \"~\" and ~X", 0, 12},
        {"A = \"say \"\"~\"\" ~\" and ~X", 0, 22},
        {"A = 'it''s ~' or ~X", 0, 17},
        {"A = ~X or ~Y", 5, 10},
        {"A = \"~ unclosed", 0, std::string::npos},
        {"", 0, std::string::npos},
    };
    for (const Case& c : cases) EXPECT_EQ(Find_Sql_Mark(c.text, "~", c.from), c.found) << c.text;
    // Every character inside a literal becomes \x01 while the enclosing quotes stay, so the length
    // and all positions match the original text. A quote of the other kind does not end a literal.
    EXPECT_EQ(Sql_Without_Literals("x\"a'b\"'c\"'"), "x\"\x01\x01\x01\"'\x01\x01'");
}

TEST(SqlPieces, ComposedIds) {
    EXPECT_EQ(Sub_Id("ab", "c", "0"), "AB-C");
    EXPECT_EQ(Sub_Id("ab", "c", "1"), "AB_C");
    // With no second part the first is returned as it is, without a separator and without
    // upper-casing.
    EXPECT_EQ(Sub_Id("ab", "", "1"), "ab");
    EXPECT_EQ(Sub_Dict_Id(" x", "y ", "1"), "X_Y");
    EXPECT_EQ(Join_Key("m1", "001 "), "M1_001");
    EXPECT_EQ(Additional_Data_Id("dict"), "DICT__ADD");
    // 10 in base 36 is A, padded to "0A", and 7 is padded to "007".
    EXPECT_EQ(Report_Id_Text("10", 7), "R0A007");
    // The company as two base-36 characters, the number padded to three and never cut.
    const struct {
        const char* company;
        int number;
        const char* id;
    } reports[] = {{"001", 1, "R01001"},
                   {"35", 12, "R0Z012"},
                   {"36", 999, "R10999"},
                   {"1295", 5, "RZZ005"},
                   {"2", 1000, "R021000"}};
    // 36 is 1 * 36 + 0 and gives "10". 1295 is 35 * 36 + 35 and gives "ZZ", the highest company
    // that fits in two characters.
    for (const auto& r : reports) EXPECT_EQ(Report_Id_Text(r.company, r.number), r.id) << r.company;
}

TEST(SqlPieces, FoldersAndFiles) {
    // A blank folder stays empty, because a lone slash would point to the root.
    EXPECT_EQ(Add_Back_Slash("   "), "");
    EXPECT_EQ(Add_Back_Slash(" /opt/qzv "), "/opt/qzv/");
    EXPECT_EQ(Add_Back_Slash("/opt/qzv/"), "/opt/qzv/");
    // A closing backslash also counts as a separator, so no slash is added after it.
    EXPECT_EQ(Add_Back_Slash("C:\\qzv\\"), "C:\\qzv\\");
    EXPECT_EQ(Add_Dot("A"), "A.");
    EXPECT_EQ(Add_Dot("A."), "A.");
    EXPECT_EQ(Add_Dot(" "), " ");
    // The file name is the report id of company 1 and number 12, R01012, so files and ids follow
    // the same rule.
    EXPECT_EQ(Report_File_Path("/q/", "1", 12), "/q/Rep/R01012.RPT");
    EXPECT_EQ(Report_Image_Path("/q/", "1", 12), "/q/RepImg/R01012");
    EXPECT_EQ(PDF_Path("/q/"), "/q/PDF/");
    EXPECT_EQ(Temp_Path("/q/"), "/q/Temp/");
}
