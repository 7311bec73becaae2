// Database kinds, column types and connection data.
#include "core/db_kinds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "core/password_texts.h"

using namespace qzv;

// Pins how driver names map to database kinds, how columns, tables and indexes are spelled in each
// kind's SQL, and how connection data is copied, merged and exchanged with fields. Results are
// compared as exact text, so blanks inside and after a definition count. The create-table cases
// work under a session named KINDS, which Native_Session installs as the shared default and
// removes again, so two such sessions must not be alive at once.
TEST(DbKinds, KindNames) {
    EXPECT_EQ(Driver_Kind_Name("ora"), "ORACLE");
    EXPECT_EQ(Driver_Kind_Name("Oracle"), "ORACLE");
    EXPECT_EQ(Driver_Kind_Name("mssql"), "MSSQL");
    // Answers are the characters '0' and '1', both true as C++ conditions, so callers must compare
    // them. Case matters here: DBASE gives '0' but dbase gives '1', while Driver_Kind_Name takes
    // "ora" and "Oracle" alike.
    EXPECT_EQ(Is_Sql_Driver("DBASE"), '0');
    EXPECT_EQ(Is_Sql_Driver("BTRIEVE"), '0');
    EXPECT_EQ(Is_Sql_Driver("dbase"), '1');
    EXPECT_EQ(Is_Sql_Driver("SQLITE"), '1');
    EXPECT_EQ(Is_Native_Alias_Driver("MYSQL"), '0');
    EXPECT_EQ(Is_Native_Alias_Driver("SQLITE"), '0');
    EXPECT_EQ(Is_Native_Alias_Driver("MY_DSN"), '0');
    EXPECT_EQ(Is_Native_Alias_Driver("PARADOX"), '1');
    EXPECT_EQ(Is_Native_Alias_Driver("ora"), '1');
    EXPECT_EQ(Is_Native_Alias_Driver("INTRBASE"), '1');
    EXPECT_EQ(Is_Native_Alias_Driver("MSACCESS"), '1');
}

TEST(DbKinds, ColumnTypesPerKind) {
    // Rows: text, number, memo, image; columns as the kinds below.
    const char* kinds[] = {"MSACCESS", "mssql", "MYSQL",   "ora",   "INTRBASE",
                           "SQLITE",   "DBASE", "PARADOX", "MY_DSN"};
    // Looked up by position: rows follow types, columns follow kinds. For example expected[0][3]
    // is IS_TEXT on "ora", VARCHAR2. The last column holds the fallbacks for a name that is no
    // known kind. A new kind needs an entry in every row and a higher bound here and in the loop;
    // a row left short would be filled with null pointers.
    const char* expected[4][9] = {
        {"TEXT", "VARCHAR", "VARCHAR", "VARCHAR2", "CHAR", "TEXT", "C", "A", "NVARCHAR2"},
        {"NUMBER", "FLOAT", "DOUBLE", "FLOAT(49)", "NUMBER", "REAL", "NUMBER", "NUMBER", "FLOAT"},
        {"MEMO", "TEXT", "LONGTEXT", "CLOB", "BINARY", "TEXT", "MEMO", "MEMO", "BINARY"},
        {"OLE Object", "IMAGE", "LONGBLOB", "LONG RAW", "BLOB", "BLOB", "BINARY", "BINARY",
         "BINARY"}};
    const T_Data_Type types[4] = {IS_TEXT, IS_NUMBER, IS_MEMO, IS_IMAGE};
    for (int row = 0; row < 4; ++row)
        for (int k = 0; k < 9; ++k)
            EXPECT_EQ(Column_Type_Name(types[row], kinds[k]), expected[row][k])
                << row << " " << kinds[k];
    for (T_Data_Type t : {IS_DATE, IS_LOGIC, IS_UNKNOWN})
        EXPECT_EQ(Column_Type_Name(t, "SQLITE"), "TEXT");
    // These four types do not vary by driver: even MY_DSN, whose text columns are NVARCHAR2, gets
    // NVARCHAR.
    for (T_Data_Type t : {IS_TIME, IS_FLDS, IS_TABLE, IS_OBJECT})
        for (const char* k : kinds) EXPECT_EQ(Column_Type_Name(t, k), "NVARCHAR");
}

TEST(DbKinds, ColumnDefinitions) {
    // The blank after the closing bracket belongs to a sized text column on all three drivers
    // tried here. MSSQL then adds a blank and NULL of its own, hence two blanks in a row.
    EXPECT_EQ(Column_Definition(IS_TEXT, "MSSQL", "20"), "VARCHAR(20)  NULL");
    EXPECT_EQ(Column_Definition(IS_TEXT, "ORACLE", "20"), "VARCHAR2(20) ");
    // Dates bring their own width of 10 and logic values a width of 1, so the empty size does no
    // harm.
    EXPECT_EQ(Column_Definition(IS_DATE, "MSSQL", ""), "VARCHAR(10) NULL");
    // A number ignores the size it is given: 9 does not lead to FLOAT(9).
    EXPECT_EQ(Column_Definition(IS_NUMBER, "MSSQL", "9"), "FLOAT");
    EXPECT_EQ(Column_Definition(IS_TEXT, "SQLITE", "20"), "TEXT(20) ");
    EXPECT_EQ(Column_Definition(IS_UNKNOWN, "SQLITE", "5"), "TEXT(5) ");
    EXPECT_EQ(Column_Definition(IS_DATE, "SQLITE", ""), "TEXT(10)");
    EXPECT_EQ(Column_Definition(IS_LOGIC, "SQLITE", ""), "TEXT(1)");
    EXPECT_EQ(Column_Definition(IS_NUMBER, "SQLITE", ""), "REAL");
    EXPECT_EQ(Column_Definition(IS_MEMO, "SQLITE", ""), "TEXT");
    EXPECT_EQ(Column_Definition(IS_IMAGE, "SQLITE", ""), "BLOB");
    EXPECT_EQ(Column_Definition(IS_TIME, "MSSQL", ""), "NVARCHAR");
    EXPECT_EQ(Column_Definition(IS_LOGIC, "MYSQL", ""), "VARCHAR(1)");
}

TEST(DbKinds, TypeCodes) {
    // Two types share the code "0", so a code cannot be turned back into one type. NO_DB_TYPE
    // gives an empty text, not a digit.
    const std::pair<T_DB_TYPE, const char*> cases[] = {
        {LOC_DB_TYPE, "0"},    {CONFIG_DB_TYPE, "0"},  {DATA_DB_TYPE, "1"}, {SDATA_DB_TYPE, "2"},
        {SYS_DB_TYPE, "3"},    {HISTORY_DB_TYPE, "4"}, {SEND_DB_TYPE, "5"}, {RECEIVE_DB_TYPE, "6"},
        {EXTRA1_DB_TYPE, "7"}, {EXTRA2_DB_TYPE, "8"},  {NO_DB_TYPE, ""}};
    for (const auto& [type, code] : cases) EXPECT_EQ(DB_Type_Code(type), code) << type;
}

TEST(DbKinds, ConnectionDataCopyMergeAndDriverParts) {
    T_DB_Data a;
    a.DB_Path = "/db/";
    a.Sql_DB_Name = "QZV";
    a.Server_Name = "SRV";
    a.Driver_Name = "MYSQL";
    a.DB_Type = SYS_DB_TYPE;
    // No user name or password is set, so neither is needed for the data to count as complete.
    EXPECT_EQ(DB_Data_Is_Incomplete(a), '0');
    T_DB_Data b;
    b.User_Name = "u";
    b.db_id = "keep";
    // The copy runs from the first argument to the second and takes empty values too: the "u" in b
    // is wiped. Only db_id is seen to stay as it was.
    Copy_DB_Data(a, b);
    EXPECT_EQ(b.DB_Type, SYS_DB_TYPE);
    EXPECT_EQ(b.User_Name, "");
    EXPECT_EQ(b.db_id, "keep");
    T_DB_Data c;
    c.User_Name = "u2";
    c.Server_Name = " ";
    c.DB_Type = DATA_DB_TYPE;
    // Unlike the copy, a merge skips empty texts, so QZV survives. A single blank is not empty and
    // replaces SRV. DB_Type is left alone: a stays SYS_DB_TYPE although c holds DATA_DB_TYPE.
    Merge_DB_Data(c, a);
    EXPECT_EQ(a.User_Name, "u2");
    EXPECT_EQ(a.Server_Name, " ");
    EXPECT_EQ(a.Sql_DB_Name, "QZV");
    EXPECT_EQ(a.DB_Type, SYS_DB_TYPE);
    // The merged blank server name is what turns the answer to '1'; the driver, path and database
    // name are unchanged.
    EXPECT_EQ(DB_Data_Is_Incomplete(a), '1');

    // The name is split at "$$" and both parts are trimmed. Without that mark, both functions
    // return the whole trimmed name.
    EXPECT_EQ(Driver_Name_Part(" MSSQL $$ FreeTDS "), "MSSQL");
    EXPECT_EQ(Native_Driver_Name_Part(" MSSQL $$ FreeTDS "), "FreeTDS");
    EXPECT_EQ(Driver_Name_Part(" MSSQL "), "MSSQL");
    EXPECT_EQ(Native_Driver_Name_Part(" MSSQL "), "MSSQL");
}

namespace {

// The default session with a given native driver, closed at the end.
struct Native_Session {
    explicit Native_Session(const char* native) {
        Default_Session_Id() = "KINDS";
        Open_Basic_Session("KINDS")->session_native_driver = native;
    }
    // Runs however the test body ends, so the next test does not inherit the KINDS session or a
    // default id naming a closed one.
    ~Native_Session() {
        Close_Basic_Session("KINDS");
        Default_Session_Id().clear();
    }
};

std::vector<std::string> As_Vector(const Text_Lines& lines) {
    std::vector<std::string> v;
    for (const Text_Line& l : lines) v.push_back(l.text);
    return v;
}

}  // namespace

TEST(DbKinds, CreateTableColumnsOnMssql) {
    Native_Session session("MSSQL");
    // A line reads name;type;size;default, and an empty size keeps its place, as in "ON;L;;1".
    // "BAD;C" has no size, "X" no type and "" nothing: all three are dropped without leaving a
    // comma. Commas are lines of their own, so five columns give nine lines.
    Text_Lines lines{"CODE;C;20", "QTY;N", "NOTES;M", "DAY;D", "ON;L;;1", "BAD;C", "", "X"};
    EXPECT_EQ(
        As_Vector(Get_Create_Table_Columns(lines, "MSSQL")),
        (std::vector<std::string>{"CODE VARCHAR(20)  NULL Default \"\"", ",", "QTY FLOAT Default 0",
                                  ",", "NOTES TEXT", ",", "DAY VARCHAR(10) NULL Default \"\"", ",",
                                  "ON VARCHAR(1) NULL Default 1"}));
}

TEST(DbKinds, CreateTableColumnsOnSqliteAndMysql) {
    // The default x of CODE does not show up in the SQLite result, where the collation follows the
    // size instead. Numbers and images get no collation.
    Text_Lines lines{"CODE;C;20;x", "QTY;N", "NOTES;M", "PIC;I", "DAY;D", "ON;L", "AT;T"};
    {
        Native_Session session("SQLITE");
        // Columns stored as texts ignore trailing blanks, as MariaDB's binary collation does.
        EXPECT_EQ(
            As_Vector(Get_Create_Table_Columns(lines, "SQLITE")),
            (std::vector<std::string>{"CODE TEXT(20) COLLATE RTRIM", ",", "QTY REAL", ",",
                                      "NOTES TEXT COLLATE RTRIM", ",", "PIC BLOB", ",",
                                      "DAY TEXT(10) COLLATE RTRIM", ",", "ON TEXT(1) COLLATE RTRIM",
                                      ",", "AT NVARCHAR COLLATE RTRIM"}));
    }
    {
        Native_Session session("MYSQL");
        Text_Lines two{"CODE;C;5", "QTY;N"};
        EXPECT_EQ(As_Vector(Get_Create_Table_Columns(two, "MYSQL")),
                  (std::vector<std::string>{"`CODE` VARCHAR(5) ", ",", "`QTY` DOUBLE"}));
        // Quoted for the driver given, not the session's.
        EXPECT_EQ(As_Vector(Get_Create_Table_Columns(two, "SQLITE")),
                  (std::vector<std::string>{"CODE TEXT(5) COLLATE RTRIM", ",", "QTY REAL"}));
    }
    {
        Native_Session session("SQLITE");
        // The reverse mix: a SQLite session must not take away the backquotes, without which MySQL
        // would reject the reserved word KEY as a column name.
        EXPECT_EQ(As_Vector(Get_Create_Table_Columns(Text_Lines{"KEY;C;5"}, "MYSQL")),
                  (std::vector<std::string>{"`KEY` VARCHAR(5) "}));
    }
    // An ASCII text: one byte a character on MariaDB, a text of its size elsewhere.
    const Text_Lines ascii{"ICODE;a;2500"};
    EXPECT_EQ(
        As_Vector(Get_Create_Table_Columns(ascii, "MYSQL")),
        (std::vector<std::string>{"`ICODE` VARCHAR(2500) CHARACTER SET ascii COLLATE ascii_bin"}));
    EXPECT_EQ(As_Vector(Get_Create_Table_Columns(ascii, "SQLITE")),
              (std::vector<std::string>{"ICODE TEXT(2500) COLLATE RTRIM"}));
    EXPECT_EQ(As_Vector(Get_Create_Table_Columns(ascii, "ORACLE")),
              (std::vector<std::string>{"ICODE VARCHAR2(2500) "}));
}

TEST(DbKinds, CreateIndexOfAnIndexLinePerKind) {
    // UNIQUE is taken in either case when it stands as a word of its own. Columns are trimmed and
    // put in capitals, and the empty part after the last semicolon is dropped.
    const T_Index_Line unique = Parse_Index_Line(" unique comp_id; doc_id ;");
    EXPECT_TRUE(unique.Unique);
    EXPECT_EQ(As_Vector(unique.Columns), (std::vector<std::string>{"COMP_ID", "DOC_ID"}));
    // A column whose name merely starts with UNIQUE must not make the index unique.
    EXPECT_FALSE(Parse_Index_Line("UNIQUE_NO").Unique);

    struct Case {
        const char* line;
        const char* driver;
        bool if_missing;
        const char* sql;
    } cases[] = {
        {"S_SERIAL", "SQLITE", false, "CREATE INDEX T1_S_SERIAL ON T1 (S_SERIAL)"},
        {"DICT_ID;dict_val", "sqlite", true,
         "CREATE INDEX IF NOT EXISTS T1_DICT_ID_DICT_VAL ON T1 (DICT_ID, DICT_VAL)"},
        {"UNIQUE KEY;OBJ_TYPE", "MYSQL", true,
         "CREATE UNIQUE INDEX IF NOT EXISTS T1_KEY_OBJ_TYPE ON T1 (`KEY`, `OBJ_TYPE`)"},
        // A kind that does not take IF NOT EXISTS gets the plain statement.
        {"CODE", "MSSQL", true, "CREATE INDEX T1_CODE ON T1 (CODE)"},
        {" ; ", "SQLITE", false, ""},
    };
    // The index name joins table and columns without UNIQUE or backquotes, even where the column
    // list is quoted. A line with no columns gives an empty text, not a broken statement.
    for (const Case& c : cases)
        EXPECT_EQ(Get_Create_Index_Text("T1", c.line, c.driver, c.if_missing), c.sql) << c.line;

    // A long name is cut to MariaDB's 64 characters, the same at every call and apart from
    // another long one that starts alike.
    const std::string line = "TRANS_DICT_ID;TRANS_DICT_VAL;DICT_ID;DICT_VAL;TRANS_COUNTER";
    // Uncut, this name would have 70 characters: 65 of table and column names plus five
    // underscores. The first 40 must stay readable. The name has to be repeatable, since IF NOT
    // EXISTS recognises an index by its name alone.
    const std::string name = Index_Name("A00003X2DT", line);
    EXPECT_EQ(name.size(), 64u);
    EXPECT_EQ(name.rfind("A00003X2DT_TRANS_DICT_ID_TRANS_DICT_VAL_", 0), 0u);
    EXPECT_EQ(Index_Name("A00003X2DT", line), name);
    // LINE_NO lies wholly beyond the cut, so the shortened name must depend on the full text and
    // not just on its start.
    EXPECT_NE(Index_Name("A00003X2DT", line + ";LINE_NO"), name);
}

TEST(DbKinds, FieldsToConnectionDataHaveNoBuiltInLogins) {
    for (const char* driver : {"MSSQL", "INTRBASE"}) {
        O_Flds flds;
        flds.Add_Text_Fld("SYS_DB", "QZV");
        flds.Add_Text_Fld("SYS_SRVR", " host1 ");
        T_DB_Data data;
        data.Driver_Name = driver;
        Flds_To_Sys_DB_Data(flds, data);
        EXPECT_EQ(data.Sql_DB_Name, "QZV");
        // Server names are trimmed and put in capitals on the way in.
        EXPECT_EQ(data.Server_Name, "HOST1");
        EXPECT_EQ(data.User_Name, "") << driver;
        EXPECT_EQ(data.Password, "") << driver;
    }
    O_Flds flds;
    // Field names are found whatever their case, and one driver field fills both driver names.
    flds.Add_Text_Fld("data_drvr", "MSSQL $$ FreeTDS");
    flds.Add_Text_Fld("DATA_USER", "app");
    flds.Add_Text_Fld("DATA_PASS", "p;w=1");
    T_DB_Data data;
    data.Sql_DB_Name = "keep";
    Flds_To_Data_DB_Data(flds, data);
    EXPECT_EQ(data.Driver_Name, "MSSQL");
    EXPECT_EQ(data.Native_Driver_Name, "FreeTDS");
    EXPECT_EQ(data.User_Name, "app");
    EXPECT_EQ(data.Password, "p;w=1");
    // With no field for it, the database name already in data is kept.
    EXPECT_EQ(data.Sql_DB_Name, "keep");
}

TEST(DbKinds, ConnectionDataToFields) {
    T_DB_Data data;
    data.Server_Name = "SRV";
    data.Driver_Name = "PARADOX";
    data.Native_Driver_Name = "N";
    data.Sql_DB_Name = "QZV";
    data.DB_Path = "/db/";
    data.User_Name = "u";
    data.Password = "secret";
    auto flds = Sys_DB_Data_To_Flds(data);
    EXPECT_EQ(Flds_Names_Text(flds.get()), "SYS_SRVR,SYS_DRVR,SYS_DB,SYS_USER,SYS_PASS");
    EXPECT_EQ(flds->AsText("SYS_DRVR"), "PARADOX");
    // SYS_DB has two sources: PARADOX takes the folder from DB_Path, MYSQL below takes
    // Sql_DB_Name. Native_Driver_Name gets no field, so "N" is lost on this way out.
    EXPECT_EQ(flds->AsText("SYS_DB"), "/db/");
    EXPECT_EQ(flds->AsText("SYS_PASS"), Code_Text("secret"));
    EXPECT_NE(flds->AsText("SYS_PASS"), "secret");
    data.Driver_Name = "MYSQL";
    EXPECT_EQ(Sys_DB_Data_To_Flds(data)->AsText("SYS_DB"), "QZV");
}
