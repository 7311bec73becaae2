// Tests of the rewriting steps of a query's SQL lines, as pure text work.
#include "data/query_preparation.h"

#include <gtest/gtest.h>

#include <optional>

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "data/query.h"
#include "data/startup.h"
#include "data/table_registry.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/field_maps.h"
#include "tests/temp_folders.h"

namespace qzv {
namespace {

class Query_Preparation : public ::testing::Test {
protected:
    void SetUp() override {
        startup_.emplace();
        Default_Session_Id() = "PREP1";
        Open_Basic_Session("PREP1");
        Set_Session_Comp_Id("PREP1", "001");
        // Errors are logged in the process's folder, not the program's.
        Set_Session_Path("PREP1", test::temp_folder().string() + "/");
        // Only U names a dictionary, and neither T nor U names a module, so both belong to "DS".
        // The table ids count as well: a table added to a FROM list gets its alias from its id,
        // "TBL_U1" for U.
        auto declarations = New_Table_Declarations();
        Add_Table_Declaration(
            *declarations, {.Name = "S_SYS_TABLE_TBL", .DB_Type = SYS_DB_TYPE, .Table_Id = "STB"});
        Add_Table_Declaration(*declarations,
                              {.Name = "T", .DB_Type = DATA_DB_TYPE, .Table_Id = "T1"});
        Add_Table_Declaration(
            *declarations,
            {.Name = "U", .DB_Type = DATA_DB_TYPE, .Table_Id = "U1", .Dict_Id = "DICT_U"});
        module = std::make_unique<O_Table_Module>("DS", *declarations);
    }
    void TearDown() override {
        module.reset();
        // Both flags are process-wide settings. Clearing them here keeps a test that stopped
        // halfway from changing the SQL of the next one.
        Main_Data().is_multi_comp = false;
        Main_Data().is_multi_account = false;
        Close_Basic_Session("PREP1");
        Default_Session_Id().clear();
        startup_.reset();
    }

    std::optional<Startup> startup_;

    // Resolves with a finder that names every table "DB.dbo.X<name>" on a connection of `driver`.
    int Resolve(Text_Lines& lines, bool extras, std::string_view driver = "MSSQL") {
        return Resolve_Table_Names(
            "PREP1", lines, extras,
            [&](O_Table_Info& entry) {
                // The result code of the target is left at its default, which Resolve_Table_Names
                // takes as success. No connection is opened, so the tests see the text work alone.
                T_Table_Target t;
                t.sql_name = entry.Name() == "S_SYS_TABLE_TBL" ? "SYS.dbo.A00003STB"
                                                               : "DB.dbo.X" + entry.Name();
                t.driver = std::string(driver);
                t.native_driver = std::string(driver);
                return t;
            },
            &tables, native);
    }

    std::unique_ptr<O_Table_Module> module;
    T_Tables_Met tables;
    std::string native;
};

TEST_F(Query_Preparation, ResolvesNamesWithNoLockOnlyWithExtras) {
    // The "&" name is replaced by the physical name with a blank on each side, hence the double
    // blanks in the expected text. On MSSQL the extras add (NOLOCK) after the alias, not right
    // after the table name.
    Text_Lines open{"select A.* ", "from &S_SYS_TABLE_TBL A", "order by A.TABLE_INFO_NAME"};
    ASSERT_EQ(Resolve(open, true), 0);
    EXPECT_EQ(open[1], "from  SYS.dbo.A00003STB  A (NOLOCK) ");
    Text_Lines exec{"select A.* ", "from &S_SYS_TABLE_TBL A"};
    ASSERT_EQ(Resolve(exec, false), 0);
    EXPECT_EQ(exec[1], "from  SYS.dbo.A00003STB  A");
    EXPECT_EQ(native, "MSSQL");
    // Two statements have been resolved into the same `tables`, yet the table is listed once.
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables[0].Alias, "A");
    EXPECT_EQ(tables[0].Table_Info_Name, "S_SYS_TABLE_TBL");
}

// A dot ends the name, so "&T.CODE" becomes the physical name, a blank and ".CODE". From the first
// quote on, single or double, the line is left as it is: in the last case &U stays unresolved even
// though it stands after the closing quote. A table name must therefore come before any quote on
// its line.
TEST_F(Query_Preparation, NameEndsAtBlankOrDotAndQuoteStopsTheLine) {
    struct Case {
        const char* line;
        const char* expected;
    } cases[] = {
        {"select &T.CODE from &T", "select  DB.dbo.XT .CODE from  DB.dbo.XT "},
        {"from &T A, &U B", "from  DB.dbo.XT  A,  DB.dbo.XU  B"},
        {"where A.NAME = 'x&y'", "where A.NAME = 'x&y'"},
        {"from &T A where A.N = \"a&b\" and &U", "from  DB.dbo.XT  A where A.N = \"a&b\" and &U"},
    };
    for (const Case& c : cases) {
        Text_Lines lines{c.line};
        ASSERT_EQ(Resolve(lines, false, "SQLITE"), 0) << c.line;
        EXPECT_EQ(lines[0], c.expected) << c.line;
    }
}

TEST_F(Query_Preparation, UnknownTableOrNoConnectionEndsThePreparation) {
    Text_Lines unknown{"select * from &NOT_THERE A"};
    // An undeclared name fails in the step itself with -1173, before any target is needed.
    EXPECT_EQ(Resolve(unknown, true), -1173);
    Text_Lines no_connection{"select * from &T A"};
    EXPECT_EQ(Resolve_Table_Names(
                  "PREP1", no_connection, true,
                  [](O_Table_Info&) {
                      // The first field is the finder's result code. Resolve_Table_Names hands a
                      // failing code back unchanged, so the caller sees the connection's own
                      // error.
                      return T_Table_Target{-1055, "", "", ""};
                  },
                  &tables, native),
              -1055);
}

TEST_F(Query_Preparation, TablesMetKeepDictionaryAndLeftJoinMark) {
    // &T is met twice but kept once, with the alias of its first use: A stays and Z is not
    // recorded. The left join mark comes from the words before the name, and the dictionary id
    // from the declaration of U.
    Text_Lines lines{"select * from &T A", "Left Outer Join &U As B ON (A.X=B.X)", "from &T Z"};
    ASSERT_EQ(Resolve(lines, false, "SQLITE"), 0);
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables[0].Alias, "A");
    EXPECT_EQ(tables[0].is_left_join, Logic_False);
    EXPECT_EQ(tables[1].Table_Info_Name, "U");
    EXPECT_EQ(tables[1].Dict_Id, "DICT_U");
    EXPECT_EQ(tables[1].is_left_join, Logic_True);
    EXPECT_EQ(tables[1].Alias, "As");
}

TEST_F(Query_Preparation, DialectRewrites) {
    // Each row runs one line through one driver's rules. Text that already has the target form
    // must not be changed twice: VARCHAR2(10) stays for ORACLE, whereas VARCHAR(10) gains its 2.
    struct Case {
        const char* driver;
        // For MSACCESS this flag selects the wildcard: without it "***" in a LIKE pattern becomes
        // "%", with it "*". A "%" in the pattern then turns into "*" as well, so "***A%" ends as
        // "*A*".
        bool bde;
        const char* line;
        const char* expected;
    } cases[] = {
        {"SQLITE", false, "where A.N LIKE \"***AB***\"", "where A.N LIKE \"%AB%\""},
        {"SQLITE", false, "where A.N = \"***\"", "where A.N = \"***\""},
        {"MSSQL", false, "select A.CODE || B.CODE", "select A.CODE + B.CODE"},
        {"MYSQL", false, "select A.CODE || B.CODE", "select A.CODE || B.CODE"},
        {"ORACLE", false, "CAST(X AS VARCHAR2(10))", "CAST(X AS VARCHAR2(10))"},
        {"ORACLE", false, "CAST(X AS VARCHAR(10))", "CAST(X AS VARCHAR2(10))"},
        {"ORACLE", false, "SUBSTRING(X,1,2)", "SUBSTR(X,1,2)"},
        {"ORACLE", false, "A.X =* B.X and NUMERIC(5)", "A.X (+)= B.X and NUMBER(5)"},
        {"MSACCESS", false, "SUBSTRING(X,1,2) LIKE \"***AB***\"", "SUBSTR(X,1,2) LIKE \"%AB%\""},
        {"MSACCESS", true, "where N LIKE \"***AB***\"", "where N LIKE \"*AB*\""},
        // Values in quotes keep their text.
        {"MSSQL", false, "where A.CODE || B.CODE = \"a||b\"", "where A.CODE + B.CODE = \"a||b\""},
        {"ORACLE", false, "CAST(X AS VARCHAR(5)) = 'VARCHAR(5)'",
         "CAST(X AS VARCHAR2(5)) = 'VARCHAR(5)'"},
        // The wildcards count in the pattern of a LIKE only: a typed "***", " like " or "%"
        // in another value stays.
        {"SQLITE", false, "where A.N = \"a***\" or A.M LIKE \"***B\" or A.K like ***",
         "where A.N = \"a***\" or A.M LIKE \"%B\" or A.K like %"},
        {"SQLITE", false, "where A.N = \"x like ***\"", "where A.N = \"x like ***\""},
        {"SQLITE", false, "where A.N LIKE \"a\"\"***\" and B = \"***\"",
         "where A.N LIKE \"a\"\"%\" and B = \"***\""},
        {"MSACCESS", true, "where N LIKE \"***A%\" and M = \"5%***\"",
         "where N LIKE \"*A*\" and M = \"5%***\""},
    };
    // In the row with a doubled quote, the pair inside the LIKE pattern does not end the literal.
    // The "***" after it still counts as a wildcard, while the one in the next literal does not.
    for (const Case& c : cases)
        EXPECT_EQ(Sql_Line_For_DB(c.driver, c.line, c.bde), c.expected) << c.driver << c.line;
}

TEST_F(Query_Preparation, TextLiteralsBecomeBoundValues) {
    Text_Lines lines{"select * from T A where A.NAME = \"x\"\"y:z;\" and A.C = 'q\"r'",
                     "and A.ANAME = \"ANAME\" and A.K = :P1 and `a\"b` = \"\""};
    T_Sql_Params params;
    // One value is already bound, so the literals are numbered from :P2. Numbered from 1 they
    // would clash with the :P1 that the second line already refers to.
    params.Add(IS_TEXT, "taken");
    Bind_Text_Literals("SQLITE", lines, params);
    // Only double-quoted literals are bound. The single-quoted 'q"r' and the backquoted name keep
    // the double quote inside them, which starts no literal there.
    EXPECT_EQ(lines[0], "select * from T A where A.NAME = :P2 and A.C = 'q\"r'");
    EXPECT_EQ(lines[1], "and A.ANAME = :P3 and A.K = :P1 and `a\"b` = :P4");
    ASSERT_EQ(params.count(), 4);
    // The doubled quote is undone in the bound value, and the colon and semicolon in it are plain
    // text. An empty literal is bound too, as an empty value, so the count is four with the one
    // taken before.
    EXPECT_EQ(params.items()[1].text, "x\"y:z;");
    EXPECT_EQ(params.items()[2].text, "ANAME");
    EXPECT_EQ(params.items()[3].text, "");
}

// A CREATE TABLE gets no bound values: its literals stay in the text, rewritten in single quotes
// with each inner single quote doubled. The statement is recognised from its first line, though
// the literal stands on the second.
TEST_F(Query_Preparation, DefinitionsGetEscapedSingleQuotedLiterals) {
    Text_Lines lines{"CREATE TABLE T (", "NAME VARCHAR(5) DEFAULT \"it's \\x\")"};
    T_Sql_Params params;
    Bind_Text_Literals("MYSQL", lines, params);
    // MariaDB runs with NO_BACKSLASH_ESCAPES: "\" is written as it stands.
    EXPECT_EQ(lines[1], "NAME VARCHAR(5) DEFAULT 'it''s \\x')");
    EXPECT_EQ(params.count(), 0);
    EXPECT_EQ(Sql_Quoted_Literal("SQLITE", "a'\\b"), "'a''\\b'");
}

TEST_F(Query_Preparation, LiteralOverTwoLinesStaysOneValue) {
    // The literal opens on one line and closes on the next. Its placeholder goes where it opened,
    // the second line keeps only what follows the closing quote, and the line break becomes part
    // of the value as CR LF.
    Text_Lines lines{"insert into T values (\"one", "two\", 5)"};
    T_Sql_Params params;
    Bind_Text_Literals("SQLITE", lines, params);
    EXPECT_EQ(lines[0], "insert into T values (:P1");
    EXPECT_EQ(lines[1], ", 5)");
    EXPECT_EQ(params.items()[0].text, "one\r\ntwo");
}

TEST_F(Query_Preparation, CompanyConditionsInMultiCompanyMode) {
    // The conditions are built from the session's company, 001 from SetUp, and the alias after the
    // "&" table. The lines still carry their "&" marks here; Resolve_Table_Names replaces them
    // with physical names.
    Main_Data().is_multi_comp = true;
    Text_Lines with_where{"select * from &T A where A.X=1"};
    Add_Account_Comp_Conditions("PREP1", with_where);
    EXPECT_EQ(with_where[0], "select * from &T A where A.COMP_ID=\"001\" and  A.X=1");

    // Without a WHERE the condition brings its own, placed before the ORDER BY. With neither
    // clause, as in the next case, it becomes a line of its own at the end.
    Text_Lines with_order{"select * from &T A", "order by A.X"};
    Add_Account_Comp_Conditions("PREP1", with_order);
    EXPECT_EQ(with_order[1], "where A.COMP_ID=\"001\" order by A.X");

    Text_Lines at_end{"select * from &T B"};
    Add_Account_Comp_Conditions("PREP1", at_end);
    ASSERT_EQ(at_end.count(), 2);
    EXPECT_EQ(at_end[1], "where B.COMP_ID=\"001\"");

    // An INSERT has no rows to pick by company, so its lines stay as they are.
    Text_Lines insert{"INSERT into &T", "( NAME", ")"};
    Add_Account_Comp_Conditions("PREP1", insert);
    EXPECT_EQ(insert.count(), 3);
    EXPECT_EQ(insert[0], "INSERT into &T");

    // A literal's "&", "where" and blanks are the value's.
    Text_Lines typed{"select * from &T A where A.N = \"x &T B  where  (y)\" and A.M = 'o''k #'",
                     "order by A.X"};
    // The condition goes after the real "where", and the "&T B" in the literal does not count as a
    // second table with a condition on B. The runs of blanks inside the quotes are kept, as they
    // belong to the value compared.
    Add_Account_Comp_Conditions("PREP1", typed);
    ASSERT_EQ(typed.count(), 2);
    EXPECT_EQ(typed[0],
              "select * from &T A where A.COMP_ID=\"001\" and  A.N = \"x &T B  where  (y)\" and "
              "A.M = 'o''k #'");
    EXPECT_EQ(typed[1], "order by A.X");

    Main_Data().is_multi_comp = false;
    Text_Lines off{"select * from &T A"};
    Add_Account_Comp_Conditions("PREP1", off);
    EXPECT_EQ(off.count(), 1);
}

TEST_F(Query_Preparation, StepsSkippedByTheirMarksGiveWhatEveryStepGives) {
    // The marks of the copied lines let steps with nothing to do be skipped; with the marks
    // unknown every step runs. Both ways give the same SQL and values.
    Install_Query_Preparation();
    // This installs the preparer that Prepare_Query runs for each O_Query below. It is set for the
    // whole process, so the test takes it out again at its end.
    const Text_Lines cases[] = {
        {"select A.ID from T A where A.ID > ##MIN and ~COND", "and A.N like \"***x\""},
        {"select * from T where N = \"a ~COND ##MIN ***\" and M = :min"},
        {"select 1"},
        {"update T set N = 'x:y' where K = ##MIN", "and Z like \"a\" || ***"},
    };
    for (const Text_Lines& sql : cases) {
        O_Query known, unknown;
        for (O_Query* q : {&known, &unknown}) {
            q->set_SQL(sql);
            q->Query_Flds().Add_Num_Fld("MIN", 4);
            // The fragment's literal starts with "~", the sign that also marks ~COND, so the text
            // put in by one step holds a mark that belongs to a value.
            q->Query_Flds().Put_Sql_Fragment_Fld("COND", T_Sql_Fragment{"A.K = \"~x\"", {}});
        }
        // These two calls leave the second query with unknown marks, which the assert confirms.
        // Without that, both queries would take the same shortcut and their equal results would
        // prove nothing.
        unknown.Copy_Sql_Lines();
        unknown.process_sql();
        ASSERT_EQ(unknown.process_marks(), Sql_Marks_Unknown);
        EXPECT_EQ(known.Prepare_Query(false), 0);
        EXPECT_EQ(unknown.Prepare_Query(false), 0);
        EXPECT_EQ(known.process_sql().text(), unknown.process_sql().text()) << sql.text();
        // The counts must agree before the loop, which reads both lists by the same index.
        ASSERT_EQ(known.process_params().count(), unknown.process_params().count());
        for (int i = 0; i < known.process_params().count(); ++i) {
            EXPECT_EQ(known.process_params().items()[i].name,
                      unknown.process_params().items()[i].name);
            EXPECT_EQ(known.process_params().items()[i].text,
                      unknown.process_params().items()[i].text);
        }
    }
    Set_Query_Preparer({});
}

TEST_F(Query_Preparation, JoinTablesExpandTheFirstMarkOnly) {
    O_2Joined_Tables_List joined;
    auto pair = std::make_unique<O_2Joined_Tables>();
    pair->Table1_Name = "T";
    pair->Table1_Alias = "A";
    pair->Flds1_Name = "X";
    pair->Table2_Name = "U";
    pair->Table2_Alias = "B";
    pair->Flds2_Name = "X";
    // The list takes over the pair, so `pair` is empty after this and must not be used again.
    joined.Add(std::move(pair));
    Text_Lines lines{"select *", "where A.N = \"^JOIN_TABLES\"", "from ^JOIN_TABLES rest",
                     "^JOIN_TABLES"};
    // The quoted mark on the second line is passed over as part of a value. The first real one
    // cuts its line to "from ", with the join written after it, and the mark on the last line
    // stays unexpanded.
    Expand_Join_Tables(lines, joined);
    EXPECT_EQ(lines[1], "where A.N = \"^JOIN_TABLES\"");
    EXPECT_EQ(lines[2], "from ");
    EXPECT_EQ(lines[lines.count() - 1], "^JOIN_TABLES");
    EXPECT_GT(lines.count(), 3);
    EXPECT_NE(Pos_Text("Left Outer Join", lines.text()), 0);
}

TEST_F(Query_Preparation, ObjectWhereLinesWithoutDictionaryStayAsTheyAre) {
    Text_Lines lines{"select * from &T A", "where A.X=1"};
    Add_Dict_Filter_Macros("PREP1", {"A.Y=2", "##UNKNOWN_DICT%%$$Z=3"}, lines);
    // Pos_Text answers 0 when the text is not found, so the plain condition must be present and
    // the one naming an unknown dictionary must be left out.
    EXPECT_NE(Pos_Text("A.Y=2", lines.text()), 0);
    EXPECT_EQ(Pos_Text("Z=3", lines.text()), 0);
}

TEST_F(Query_Preparation, ObjectWhereDictionaryAndExpressionParts) {
    auto dict = New_Dict();
    dict->SetId("U_DICT");
    // The master table links the dictionary to the SQL: a "##U_DICT" condition looks for &U among
    // the lines and puts its alias before the field, so NAME becomes B.NAME.
    dict->set_master_Table_Info_Name("U");
    dict->set_Fld_Names_Arab("CODE");
    // release() hands the dictionary to the module's list, and `dict` holds nothing from here on.
    Get_Module_Dict_List().Add(dict.release());
    Text_Lines lines{"select * from &U B", "order by B.X"};
    // With no WHERE in the SQL, one is put in before the ORDER BY, and the condition gets its own
    // brackets inside an outer pair.
    Add_Dict_Filter_Macros("PREP1", {"##U_DICT%%$$NAME = 1"}, lines);
    EXPECT_EQ(lines.text(),
              "select * from &U B\r\nWHERE \r\n(\r\n(B.NAME = 1)\r\n)\r\n"
              "order by B.X\r\n");
    // The marks of an expression's literal are its value's.
    Text_Lines typed{"select * from &U B", "order by B.X"};
    Add_Dict_Filter_Macros("PREP1", {"##U_DICT%%$$NAME = \"a %%b ^^c @@d $$e\""}, typed);
    EXPECT_NE(Pos_Text("(B.NAME = \"a %%b ^^c @@d $$e\")", typed.text()), 0) << typed.text();
    Text_Lines quoted{"select * from &U B", "order by B.X"};
    // Here the marks stand inside a quoted value, so the entry is a plain condition and goes in
    // unchanged.
    Add_Dict_Filter_Macros("PREP1", {"A.N = \"##U_DICT%%$$X\""}, quoted);
    EXPECT_NE(Pos_Text("A.N = \"##U_DICT%%$$X\"", quoted.text()), 0) << quoted.text();
    // A table not in the SQL joins the FROM list under "TBL_" + its table id.
    Text_Lines other{"select * from &T A", "where A.X=1"};
    Add_Dict_Filter_Macros("PREP1", {"##U_DICT%%$$NAME = 1"}, other);
    EXPECT_NE(Pos_Text("&U TBL_U1", other.text()), 0);
    EXPECT_NE(Pos_Text("(TBL_U1.NAME = 1)", other.text()), 0);
    // The next test adds a dictionary under the same id, so the session's and the module's lists
    // are emptied here; TearDown has no step of its own for them.
    Free_Session_Dict_Lists("PREP1");
    Get_Module_Dict_List().clear_data();
}

TEST_F(Query_Preparation, JoinOfASecondTableThroughItsFieldMap) {
    auto dict = New_Dict("U_DICT");
    dict->set_master_Table_Info_Name("U");
    dict->set_Fld_Names_Arab("CODE");
    Get_Module_Dict_List().Add(dict.release());
    Text_Lines plain{"select * from &U B, &T A"};
    // The table between "^^" and "@@" is the second one of the join. Without a field map, the
    // dictionary's field is taken to have the same name in both tables, giving B.CODE=A.CODE.
    Add_Dict_Filter_Macros("PREP1", {"##U_DICT%%^^T@@"}, plain);
    EXPECT_NE(Pos_Text("(B.CODE=A.CODE)", plain.text()), 0) << plain.text();

    plat::Owned<O_Map_Fld_Collection> maps(plat::Make<O_Map_Fld_Collection>(nullptr));
    O_Map_fld_Item* item = maps->Map_Fld_List().Add();
    item->set_Dict_Id("U_DICT");
    item->set_Table_Info_Name("T");
    // The map says which field of T holds the code of U_DICT. It is set in lower case and appears
    // in the SQL as U_CODE.
    item->set_Fld_Name("u_code");
    Register_Map_Fld_Collection(*maps);
    Text_Lines mapped{"select * from &U B, &T A"};
    // The same condition now gives A.U_CODE: a map registered after the first call is still seen,
    // and it wins over the equal field name.
    Add_Dict_Filter_Macros("PREP1", {"##U_DICT%%^^T@@"}, mapped);
    EXPECT_NE(Pos_Text("(B.CODE=A.U_CODE)", mapped.text()), 0) << mapped.text();
    // The registry was given `*maps` by reference, so it is emptied while `maps` is still alive;
    // the collection is destroyed at the end of the test.
    Map_Fld_Registry().clear_data();
    Free_Session_Dict_Lists("PREP1");
    Get_Module_Dict_List().clear_data();
}

}  // namespace
}  // namespace qzv
