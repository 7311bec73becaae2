// The query object on every backend: the field kind of each column type, NULLs, bound values
// through Exec_Query and substitution, refused fragments, navigation, Locate and bookmarks,
// lazy reading, the preparation hook, failures and the read-only switch.
#include "data/query.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/basic_sessions.h"
#include "core/db_kinds.h"
#include "core/password_texts.h"
#include "core/sql_pieces.h"
#include "core/system_params.h"
#include "core/text_basics.h"
#include "data/db_connections.h"
#include "data/query_preparation.h"
#include "tests/data/db_info_fixture.h"

using namespace qzv;
using qzv::test::Db_Info_Test;

namespace {

class Query_Test : public Db_Info_Test {
protected:
    void SetUp() override {
        Db_Info_Test::SetUp();
        if (HasFatalFailure()) return;
        for (const char* t : {"T_QKINDS", "T_QNAV", "T_QMONEY", "T_QB"})
            outside_.execute(std::string("DROP TABLE IF EXISTS ") + t);
        info_ = std::make_unique<O_DB_Info>();
        fill(*info_);
        query_ = std::make_unique<O_Query>();
        query_->set_db_info(info_.get());
    }
    void TearDown() override {
        query_.reset();
        info_.reset();
        Set_Query_Preparer({});
        Db_Info_Test::TearDown();
    }

    bool mariadb() const { return GetParam() == "mariadb"; }

    // Five rows: 1 Alpha, 2 alpha, 3 Beta, 4 Beta2, 5 Gamma.
    void make_nav_table() {
        outside_.execute("CREATE TABLE T_QNAV (ID INTEGER, NAME VARCHAR(200))");
        const char* names[] = {"Alpha", "alpha", "Beta", "Beta2", "Gamma"};
        for (int i = 0; i < 5; ++i)
            outside_.execute("INSERT INTO T_QNAV (ID, NAME) VALUES (:I, :N)",
                             {{"I", i + 1}, {"N", names[i]}});
    }
    int open(std::initializer_list<std::string_view> sql) {
        query_->set_SQL(Text_Lines(sql));
        return query_->Open_Query(test::Test_Session::id);
    }

    std::unique_ptr<O_DB_Info> info_;
    std::unique_ptr<O_Query> query_;
};

struct Kind_Case {
    const char* column;
    T_Data_Type type;
    const char* text;  // AsText of the converted field
};

// Columns whose declared type the SQLite ODBC driver reports as a type of its own.
bool Odbc_Reports_Own_Type(std::string_view column) {
    return column == "NAME" || column == "BODY" || column == "LNOTE" || column == "NUM";
}

TEST_P(Query_Test, ColumnTypesBecomeFieldKinds) {
    if (mariadb())
        outside_.execute(
            "CREATE TABLE T_QKINDS (ID INTEGER AUTO_INCREMENT PRIMARY KEY, NAME VARCHAR(20), "
            "CODE VARCHAR(10), FLAG CHAR(1), NOTE TEXT, BODY MEDIUMTEXT, LNOTE LONGTEXT, AMOUNT "
            "DOUBLE, QTY FLOAT, NUM DECIMAL(15,3), "
            "CNT INTEGER, DT DATETIME, D DATE, B BOOLEAN, T TIME, PIC BLOB)");
    else
        outside_.execute(
            "CREATE TABLE T_QKINDS (ID INTEGER PRIMARY KEY AUTOINCREMENT, NAME TEXT(20), "
            "CODE VARCHAR(10), FLAG CHAR(1), NOTE TEXT, BODY CLOB, LNOTE LONGTEXT, AMOUNT REAL, "
            "QTY FLOAT, NUM NUMBER, "
            "CNT INTEGER, DT DATETIME, D DATE, B BOOLEAN, T TIME, PIC BLOB)");
    outside_.execute(
        "INSERT INTO T_QKINDS (NAME, CODE, FLAG, NOTE, BODY, LNOTE, AMOUNT, QTY, NUM, CNT, DT, D, "
        "B, T, PIC) "
        "VALUES (:NAME, 'X1', 'Y', :NOTE, 'one', 'two', 2.5, 1.5, 3, 7, '2024-03-05 13:45:00', "
        "'2024-03-05', 1, "
        "'10:30:00', :PIC)",
        {{"NAME",
          "  A\x01"
          "b  "},
         {"NOTE", "line1\nline2"},
         {"PIC", plat::Db_Blob{"\x89PNG"}}});
    outside_.execute("INSERT INTO T_QKINDS (NAME) VALUES (NULL)");

    ASSERT_EQ(open({"select * from T_QKINDS order by ID"}), 0);
    ASSERT_TRUE(query_->Active());
    O_Value day(IS_NUMBER);
    day.set_AsDate("2024-03-05");
    const Kind_Case cases[] = {
        {"ID", IS_TEXT, ""},          // numbered by the database: an empty field of the right name
        {"NAME", IS_TEXT, "  Ab  "},  // control characters removed
        {"CODE", IS_TEXT, "X1"},
        {"FLAG", IS_TEXT, "Y"},
        {"NOTE", IS_MEMO, "line1\r\nline2\r\n"},
        {"BODY", IS_MEMO, "one\r\n"},
        {"LNOTE", IS_MEMO, "two\r\n"},
        {"AMOUNT", IS_NUMBER, "2.5"},
        {"QTY", IS_NUMBER, "1.5"},
        {"NUM", IS_NUMBER, "3"},
        {"CNT", IS_NUMBER, "7"},
        {"D", IS_DATE, "2024-03-05"},
        {"B", IS_LOGIC, "1"},
        {"T", IS_TIME, ""},
        {"PIC", IS_IMAGE, ""},
    };
    for (const Kind_Case& c : cases) {
        if (GetParam() == "odbc" && Odbc_Reports_Own_Type(c.column)) continue;
        auto fld = query_->Fld_is_Exist(c.column);
        ASSERT_NE(fld, nullptr) << c.column;
        EXPECT_EQ(fld->Fld_Name(), c.column);
        EXPECT_EQ(fld->Data_Type(), c.type) << c.column;
        EXPECT_EQ(fld->AsText(), c.text) << c.column;
    }
    // The date-time keeps its date only, as a number.
    auto dt = query_->Fld_is_Exist("dt");
    ASSERT_NE(dt, nullptr);
    EXPECT_EQ(dt->Data_Type(), IS_NUMBER);
    EXPECT_EQ(dt->AsNum(), day.AsNum());
    EXPECT_EQ(dt->AsDate(), "2024-03-05");
    EXPECT_EQ(query_->Fld_is_Exist("CODE")->FSize, 10);
    auto row = query_->Flds();
    EXPECT_EQ(row->get_text("CODE"), "X1");
    if (GetParam() != "odbc") {
        EXPECT_EQ(row->get_text("NAME"), "Ab");  // the row's texts are trimmed
    }

    // NULLs read as the neutral value of each kind.
    query_->Next();
    ASSERT_FALSE(query_->Eof());
    EXPECT_EQ(query_->AsText("NAME"), "");
    EXPECT_EQ(query_->AsNum("AMOUNT"), 0);
    EXPECT_EQ(query_->AsDate("D"), "");
    EXPECT_EQ(query_->AsLogic("B"), Logic_False);
    EXPECT_EQ(query_->AsText("NOTE"), "");
    EXPECT_EQ(query_->Fld_is_Exist("MISSING"), nullptr);
    EXPECT_EQ(query_->AsInt("MISSING"), 0);

    // One record filled row after row holds at each row what a new record of the row holds: the
    // fields written over keep nothing of the row before, nor of changes made to them since.
    // Every column, then only those of the kinds whose fields are written over, not made anew.
    for (const std::string_view sql : {"select * from T_QKINDS order by ID",
                                       "select ID, NAME, CODE, FLAG, AMOUNT, QTY, NUM, CNT, DT, D, "
                                       "B from T_QKINDS order by ID"}) {
        SCOPED_TRACE(sql);
        ASSERT_EQ(open({sql}), 0);
        O_Flds record;
        for (; !query_->Eof(); query_->Next()) {
            query_->fill_Flds(record);
            const auto fresh = query_->Flds();
            ASSERT_EQ(record.count(), fresh->count());
            for (int i = 0; i < record.count(); ++i) {
                const O_Fld& kept = *record.Get(i);
                const O_Fld& made = *fresh->Get(i);
                SCOPED_TRACE(made.Fld_Name());
                EXPECT_EQ(kept.Fld_Name(), made.Fld_Name());
                EXPECT_EQ(kept.Data_Type(), made.Data_Type());
                EXPECT_EQ(kept.Raw_Text(), made.Raw_Text());
                EXPECT_EQ(kept.Buffer().Decimals(), made.Buffer().Decimals());
                EXPECT_EQ(kept.FSize, made.FSize);
                EXPECT_EQ(kept.FRequired, made.FRequired);
                EXPECT_EQ(kept.FDec, made.FDec);
                EXPECT_EQ(kept.FUpdate_Op, made.FUpdate_Op);
                EXPECT_EQ(kept.FParam_Ref, made.FParam_Ref);
            }
            for (int i = 0; i < record.count(); ++i) {
                O_Fld& fld = *record.Get(i);
                fld.FDec = 2;
                fld.FUpdate_Op = usAdd;
                fld.FParam_Ref = Logic_True;
                fld.Buffer().set_Decimals(3);
            }
        }
    }

    // Coded texts, in a record made for the row and in one written over at the row.
    Main_Sys_Params().set_Coded_Data(Logic_True);
    ASSERT_EQ(open({"select CODE from T_QKINDS order by ID"}), 0);
    O_Flds coded;
    query_->fill_Flds(coded);
    const std::string made = coded.get_text("CODE");
    query_->First();
    query_->fill_Flds(coded);
    Main_Sys_Params().set_Coded_Data(Logic_False);
    EXPECT_EQ(made, Trim_Text(Code_Data_Text("X1")));
    EXPECT_EQ(coded.get_text("CODE"), made);

    // Columns without a declared type take their kind from the value.
    ASSERT_EQ(open({"select COUNT(*) AS N, SUM(AMOUNT) AS S, MAX(NAME) AS M from T_QKINDS"}), 0);
    EXPECT_EQ(query_->Fld_is_Exist("N")->Data_Type(), IS_NUMBER);
    EXPECT_EQ(query_->AsInt("N"), 2);
    EXPECT_EQ(query_->Fld_is_Exist("S")->Data_Type(), IS_NUMBER);
    EXPECT_EQ(query_->AsNum("S"), 2.5);
    EXPECT_EQ(query_->Fld_is_Exist("M")->Data_Type(), IS_TEXT);
}

TEST_P(Query_Test, BoundValuesSubstitutionAndRefusedFragments) {
    make_nav_table();
    // An insert from the SQL builders: a value with quotes arrives exactly.
    auto owned = std::make_unique<O_Flds>();
    owned->Add_Num_Fld("ID", 6);
    owned->Add_Text_Fld("NAME", "O'Neil \"q\" ##NAME");
    T_Sql_Text insert = Flds_To_Insert_Text(info_->Native_Driver_Name(), *owned);
    insert.sql.insert(0, "insert into T_QNAV");
    query_->set_Sql_Text(insert);
    ASSERT_EQ(query_->Exec_Query(test::Test_Session::id), 0);
    EXPECT_TRUE(query_->process_sql().empty());

    // "##" binds the typed text; "~" pastes the program's fragment with its own values.
    auto flds = std::make_unique<O_Flds>();
    flds->Add_Text_Fld("WANTED", "O'Neil \"q\" ##NAME");
    T_Sql_Text cond;
    auto cond_flds = std::make_unique<O_Flds>();
    cond_flds->Add_Num_Fld("ID", 6);
    cond.sql = Flds_To_Where_Text("A", cond_flds.get(), false, cond.params);
    flds->Put_Sql_Fragment_Fld("COND", cond);
    query_->set_Query_Flds(flds.get());
    query_->Params() = T_Sql_Params();
    ASSERT_EQ(open({"select A.ID, A.NAME from T_QNAV A", "where ~COND and A.NAME = ##WANTED"}), 0);
    ASSERT_FALSE(query_->Eof());
    EXPECT_EQ(query_->AsInt("ID"), 6);
    EXPECT_EQ(query_->AsText("NAME"), "O'Neil \"q\" ##NAME");

    // An unmarked field after "~" is refused: nothing runs, the table keeps its rows.
    auto typed = std::make_unique<O_Flds>();
    typed->Add_Text_Fld("COND", "1=1 or 1");
    query_->set_Query_Flds(typed.get());
    query_->set_SQL(Text_Lines{"delete from T_QNAV where ~COND"});
    EXPECT_EQ(query_->Exec_Query(test::Test_Session::id), -1057);
    EXPECT_EQ(count("T_QNAV"), 6);
    EXPECT_EQ(open({"select * from T_QNAV where ~COND"}), -1057);
    EXPECT_FALSE(query_->Active());
    EXPECT_NE(error_log().find("Error in prepare query"), std::string::npos);

    // Under the read-only switch nothing is executed, and the refusal is not taken for success.
    query_->set_Query_Flds(nullptr);
    query_->set_SQL(Text_Lines{"delete from T_QNAV"});
    Get_Session_Main_Params(test::Test_Session::id).set_Read_Only(Logic_True);
    EXPECT_EQ(query_->Exec_Query(test::Test_Session::id), Err_Read_Only_Write);
    EXPECT_EQ(count("T_QNAV"), 6);
    Get_Session_Main_Params(test::Test_Session::id).set_Read_Only(Logic_False);
    EXPECT_EQ(query_->Exec_Query(test::Test_Session::id), 0);
    EXPECT_EQ(count("T_QNAV"), 0);
}

TEST_P(Query_Test, EachStatementBindsOnlyItsOwnValues) {
    // The text and values handed to the engine use storage kept between statements: a failed
    // statement with many values, then statements with fewer, see only their own.
    make_nav_table();
    const std::string long_name(200, 'L');
    T_Sql_Text failing;
    failing.sql = Text_Lines{"insert into T_QMISSING (ID, NAME, X) values (:P1, :P2, :P3)"};
    failing.params.Add(IS_NUMBER, "7");
    failing.params.Add(IS_TEXT, long_name);
    failing.params.Add(IS_TEXT, "x");
    query_->set_Sql_Text(failing);
    EXPECT_EQ(query_->Exec_Query(test::Test_Session::id), -1059);
    T_Sql_Text insert;
    insert.sql = Text_Lines{"insert into T_QNAV (ID, NAME) values (:P1, :P2)"};
    insert.params.Add(IS_NUMBER, "7");
    insert.params.Add(IS_TEXT, "Seven");
    query_->set_Sql_Text(insert);
    ASSERT_EQ(query_->Exec_Query(test::Test_Session::id), 0);
    T_Sql_Text read;
    read.sql = Text_Lines{"select ID, NAME from T_QNAV where ID >= :P1 order by ID"};
    read.params.Add(IS_NUMBER, "5");
    query_->set_Sql_Text(read);
    ASSERT_EQ(query_->Open_Query(test::Test_Session::id), 0);
    EXPECT_EQ(query_->AsText("NAME"), "Gamma");
    query_->Next();
    EXPECT_EQ(query_->AsText("NAME"), "Seven");
    query_->Next();
    EXPECT_TRUE(query_->Eof());
}

TEST_P(Query_Test, NavigationLocateAndBookmarks) {
    make_nav_table();
    O_Query closed;
    EXPECT_TRUE(closed.Eof());
    EXPECT_TRUE(closed.Bof());
    EXPECT_EQ(closed.session_id(), test::Test_Session::id);

    ASSERT_EQ(open({"select ID, NAME from T_QNAV order by ID"}), 0);
    EXPECT_EQ(query_->AsInt("ID"), 1);
    EXPECT_TRUE(query_->Bof());
    query_->Prior();  // at the beginning: nothing
    EXPECT_EQ(query_->AsInt("ID"), 1);
    query_->Next();
    query_->Next();
    auto third = query_->GetBookmark();
    ASSERT_TRUE(third->placed());
    EXPECT_EQ(third->f_flds->get_int("ID"), 3);
    query_->Last();
    EXPECT_EQ(query_->AsInt("ID"), 5);
    EXPECT_EQ(query_->RecordCount(), 5u);
    EXPECT_EQ(query_->GoToBookMark(*third), 1);
    EXPECT_EQ(query_->AsInt("ID"), 3);
    auto same = query_->GetBookmark();
    EXPECT_TRUE(query_->compareBookmarks(*third, *same));
    O_Rec_Location copy;
    query_->copy_Bookmark(*third, copy);
    EXPECT_TRUE(query_->compareBookmarks(*third, copy));
    EXPECT_EQ(copy.f_flds->get_text("NAME"), "Beta");
    O_Rec_Location far;
    far.bookmark = 99;
    EXPECT_FALSE(query_->Bookmarkvalid(far));
    EXPECT_TRUE(query_->Bookmarkvalid(*third));
    query_->freeBookmark(copy);
    EXPECT_FALSE(copy.placed());
    EXPECT_EQ(copy.f_flds->count(), 0);

    // Exact is case-sensitive, partially a prefix; a miss leaves the row where it was.
    EXPECT_TRUE(query_->search_fld("NAME", "alpha", Logic_False));
    EXPECT_EQ(query_->AsInt("ID"), 2);
    EXPECT_FALSE(query_->search_fld("NAME", "Bet", Logic_False));
    EXPECT_EQ(query_->AsInt("ID"), 2);
    EXPECT_TRUE(query_->search_fld("NAME", "Bet", Logic_True));
    EXPECT_EQ(query_->AsInt("ID"), 3);
    EXPECT_FALSE(query_->search_fld("NAME", "bet", Logic_True));
    EXPECT_TRUE(query_->Locate("ID;NAME", {"4", "Beta2"}, Logic_False));
    EXPECT_EQ(query_->AsText("NAME"), "Beta2");
    EXPECT_TRUE(query_->search_fld("ID", "5", Logic_False));
    EXPECT_FALSE(query_->Locate("ID;NAME", {"5", "Beta2"}, Logic_False));
    EXPECT_EQ(query_->AsInt("ID"), 5);

    // A query without rows.
    ASSERT_EQ(open({"select ID from T_QNAV where ID > 10"}), 0);
    EXPECT_TRUE(query_->Active());
    EXPECT_EQ(query_->Empty_Query(), Logic_True);
    EXPECT_FALSE(query_->GetBookmark()->placed());
    query_->Close();
    EXPECT_FALSE(query_->Active());
}

TEST_P(Query_Test, PreparationHookFailuresAndSessions) {
    make_nav_table();
    // The preparation rewrites "&" names; what the engine gets is the processed SQL.
    Text_Lines seen;
    Set_Query_Preparer([&](O_Query& q, bool extras) {
        EXPECT_TRUE(extras);
        q.Copy_Sql_Lines();
        q.Substitute_Flds();
        for (int i = 0; i < q.process_sql().count(); ++i) {
            std::string line = q.process_sql()[i];
            if (const auto p = line.find("&T_QNAV"); p != std::string::npos)
                line.replace(p, 7, "T_QNAV");
            q.process_sql().set_line(i, line);
        }
        seen = q.process_sql();
        return 0;
    });
    query_->Query_Flds().Add_Num_Fld("MIN_ID", 4);
    ASSERT_EQ(open({"select ID from &T_QNAV A", "where A.ID >= :min_id order by ID"}), 0);
    EXPECT_EQ(seen[1], "WHERE A.ID >= :MIN_ID ORDER BY ID");
    EXPECT_EQ(query_->AsInt("ID"), 4);
    EXPECT_TRUE(query_->process_sql().empty());
    EXPECT_EQ(query_->session_id(), test::Test_Session::id);
    Set_Query_Preparer({});

    // A statement the server refuses: -1031, logged, not open.
    ASSERT_EQ(open({"select * from NO_SUCH_TABLE_Q"}), -1031);
    EXPECT_FALSE(query_->Active());
    EXPECT_NE(error_log().find("select * from NO_SUCH_TABLE_Q"), std::string::npos);
    query_->set_SQL(Text_Lines{"update NO_SUCH_TABLE_Q set X = 1"});
    EXPECT_EQ(query_->Exec_Query(test::Test_Session::id), -1059);

    // Without a connection nothing runs.
    O_Query loose;
    loose.set_SQL(Text_Lines{"select 1"});
    EXPECT_EQ(loose.Open_Query(test::Test_Session::id), -1031);
}

TEST_P(Query_Test, LiteralsAreBoundAndKeepTheirMarksWithOrWithoutThePreparation) {
    make_nav_table();
    const std::string& tricky = test::tricky_text;
    outside_.execute("INSERT INTO T_QNAV (ID, NAME) VALUES (6, :N)", {{"N", "NAME"}});
    outside_.execute("INSERT INTO T_QNAV (ID, NAME) VALUES (7, :N)", {{"N", tricky}});
    for (const bool prepared : {false, true}) {
        SCOPED_TRACE(prepared ? "prepared" : "bare");
        if (prepared) Install_Query_Preparation();
        query_->set_Query_Flds(nullptr);
        // A value equal to a column name is a text, never the column (SQLite would read it so).
        ASSERT_EQ(open({"select ID from T_QNAV where NAME = \"NAME\""}), 0);
        EXPECT_EQ(query_->RecordCount(), 1u);
        EXPECT_EQ(query_->AsInt("ID"), 6);
        // The marks inside a literal are the value's, also when fields of their names exist.
        const std::string literal = Sql_Text_Literal(tricky);
        ASSERT_EQ(open({"select ID, NAME from T_QNAV where NAME = " + literal + " order by ID"}),
                  0);
        EXPECT_EQ(query_->AsText("NAME"), tricky);
        query_->Query_Flds().Add_Text_Fld("NAME", "Alpha");
        query_->Query_Flds().Add_Text_Fld("T_QNAV", "x");
        ASSERT_EQ(
            open({"select ID from T_QNAV where NAME = " + literal, "or NAME = ##NAME order by ID"}),
            0);
        EXPECT_EQ(query_->RecordCount(), 2u);
        EXPECT_EQ(query_->AsInt("ID"), 1);
        query_->Last();
        EXPECT_EQ(query_->AsInt("ID"), 7);
    }
}

TEST_P(Query_Test, LocateComparesAmountsRounded) {
    outside_.execute("CREATE TABLE T_QMONEY (ID INTEGER, AMT DOUBLE PRECISION)");
    outside_.execute("INSERT INTO T_QMONEY (ID, AMT) VALUES (1, :A)", {{"A", 1.0}});
    // An amount that a computation left a little off its decimals.
    outside_.execute("INSERT INTO T_QMONEY (ID, AMT) VALUES (2, :A)", {{"A", 2.5000000001}});
    ASSERT_EQ(open({"select ID, AMT from T_QMONEY order by ID"}), 0);
    EXPECT_TRUE(query_->Locate("AMT", {"2.5"}, Logic_False));
    EXPECT_EQ(query_->AsInt("ID"), 2);
    EXPECT_FALSE(query_->Locate("AMT", {"2.501"}, Logic_False));
}

// The SQL of the builders run on the backend, every value read back as it was written: names
// quoted for the kind given (KEY is a reserved word of MariaDB), an alias apart from its column,
// and a definition's default with "\".
TEST_P(Query_Test, BuiltSqlRunsAndReadsBackOnEveryBackend) {
    const std::string kind = connect_.driver;
    const std::string& tricky = test::tricky_text;
    // The session's driver differs from the kind given: the builders that take a kind use it.
    Get_Basic_Session(test::Test_Session::id)->session_native_driver = "SQLITE";
    query_->set_SQL(
        Text_Lines{"create table T_QB (ID INTEGER, " +
                   Get_Create_Table_Columns(Text_Lines{"KEY;C;200", "NAME;C;200"}, kind).text() +
                   ", PATH VARCHAR(40) DEFAULT \"C:\\dir\")"});
    for (Text_Line& line : query_->SQL().items())
        for (char& c : line.text)
            if (c == '\r' || c == '\n') c = ' ';
    ASSERT_EQ(query_->Exec_Query(test::Test_Session::id), 0);
    Get_Basic_Session(test::Test_Session::id)->session_native_driver = kind;

    auto record = [](int id, std::string_view key, std::string_view name) {
        auto flds = std::make_unique<O_Flds>();
        flds->Add_Num_Fld("ID", id);
        flds->Add_Text_Fld("KEY", key);
        flds->Add_Text_Fld("NAME", name);
        return flds;
    };
    auto key = [](std::string_view value) {
        auto flds = std::make_unique<O_Flds>();
        flds->Add_Text_Fld("KEY", value);
        return flds;
    };
    struct Case {
        const char* what;
        std::function<T_Sql_Text()> sql;
    };
    const Case cases[] = {
        {"insert",
         [&] {
             T_Sql_Text t = Flds_To_Insert_Text(kind, *record(1, tricky, tricky));
             t.sql.insert(0, "insert into T_QB");
             return t;
         }},
        {"insert, numbers bound",
         [&] {
             T_Sql_Text t;
             t.sql = Flds_To_Insert_Text(kind, *record(2, "k2", "two"), t.params, true);
             t.sql.insert(0, "insert into T_QB");
             return t;
         }},
        {"insert from columns",
         [&] {
             T_Sql_Text t{Text_Lines{"insert into T_QB"}, {}};
             Add_Insert_Lines(kind,
                              {{"ID", nullptr, IS_NUMBER, "3"},
                               {"KEY", nullptr, IS_TEXT, "k3"},
                               {"NAME", nullptr, IS_TEXT, tricky}},
                              t.params, t.sql);
             return t;
         }},
        {"update set and where",
         [&] {
             T_Sql_Text t{Text_Lines{"update T_QB set"}, {}};
             O_Flds set;
             set.Add_Text_Fld("NAME", tricky + "!");
             set.Add_Num_Fld_Op("ID", usAdd, 10);
             for (const Text_Line& l : Flds_To_Update_Set_Text(kind, set, t.params))
                 t.sql.add(l.text);
             t.sql.add("where");
             Flds_To_Where_Text("", key(tricky).get(), false, t.params, t.sql);
             return t;
         }},
    };
    for (const Case& c : cases) {
        query_->set_Sql_Text(c.sql());
        EXPECT_EQ(query_->Exec_Query(test::Test_Session::id), 0) << c.what;
    }
    auto rows = outside_.open_query("SELECT * FROM T_QB ORDER BY ID");
    const std::vector<std::vector<std::string>> expected = {
        {"2", "k2", "two"}, {"3", "k3", tricky}, {"11", tricky, tricky + "!"}};
    for (const auto& row : expected) {
        ASSERT_FALSE(rows->eof());
        EXPECT_EQ(rows->value("ID").as_integer(), std::stoll(row[0]));
        EXPECT_EQ(rows->value("KEY").as_text(), row[1]);
        EXPECT_EQ(rows->value("NAME").as_text(), row[2]);
        EXPECT_EQ(rows->value("PATH").as_text(), "C:\\dir");
        rows->next();
    }
    EXPECT_TRUE(rows->eof());

    // Conditions with an alias: equal, and the last field compared with Like.
    T_Sql_Text select{Text_Lines{"select A.ID from T_QB A where"}, {}};
    Flds_To_Where_Text("A", key(tricky).get(), false, select.params, select.sql);
    query_->set_Sql_Text(select);
    ASSERT_EQ(query_->Open_Query(test::Test_Session::id), 0);
    EXPECT_EQ(query_->RecordCount(), 1u);
    EXPECT_EQ(query_->AsInt("ID"), 11);
    T_Sql_Text like{Text_Lines{"select A.ID from T_QB A where"}, {}};
    Flds_To_Where_Text("A", key("k").get(), true, like.params, like.sql);
    query_->set_Sql_Text(like);
    ASSERT_EQ(query_->Open_Query(test::Test_Session::id), 0);
    EXPECT_EQ(query_->RecordCount(), 2u);
}

// A LIKE the system builds matches alike on every backend: a typed "\" stands for itself and
// only "%" and "_" are wildcards.
TEST_P(Query_Test, ALikeReadsABackslashAsItselfOnEveryBackend) {
    outside_.execute("DROP TABLE IF EXISTS T_QLIKE");
    outside_.execute("CREATE TABLE T_QLIKE (ID INTEGER, CODE VARCHAR(20))");
    const char* codes[] = {"A\\B", "A\\%", "A%B", "AB", "A_B", "AXB"};
    for (int i = 0; i < 6; ++i)
        outside_.execute("INSERT INTO T_QLIKE (ID, CODE) VALUES (:I, :C)",
                         {{"I", i + 1}, {"C", codes[i]}});
    struct Case {
        const char* typed;  // the condition's text; the builder adds the "%"
        const char* ids;
    } cases[] = {
        {"A\\", "1,2"}, {"A\\%", "1,2"}, {"A\\B", "1"}, {"A%B", "1,3,4,5,6"}, {"A_B", "1,3,5,6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        O_Flds key;
        key.Add_Text_Fld("CODE", c.typed);
        T_Sql_Text like{Text_Lines{"select A.ID from T_QLIKE A where"}, {}};
        Flds_To_Where_Text("A", &key, true, like.params, like.sql);
        like.sql.add("order by A.ID");
        query_->set_Sql_Text(like);
        ASSERT_EQ(query_->Open_Query(test::Test_Session::id), 0);
        std::string ids;
        for (; !query_->Eof(); query_->Next())
            ids += (ids.empty() ? "" : ",") + std::to_string(query_->AsInt("ID"));
        EXPECT_EQ(ids, c.ids);
    }
    outside_.execute("DROP TABLE T_QLIKE");
}

TEST_P(Query_Test, OneDirectionalQueryReadsForwardOnly) {
    make_nav_table();
    query_->set_unidirection(Logic_True);
    ASSERT_EQ(open({"select ID, NAME from T_QNAV order by ID"}), 0);
    int sum = 0;
    for (; !query_->Eof(); query_->Next()) sum += query_->AsInt("ID");
    EXPECT_EQ(sum, 15);
    EXPECT_EQ(query_->AsText("NAME"), "Gamma");
    EXPECT_THROW(query_->Prior(), plat::Db_Error);
    // Opened again both ways: the setting holds until it is turned off.
    ASSERT_EQ(open({"select ID from T_QNAV order by ID"}), 0);
    query_->Next();
    EXPECT_THROW(query_->First(), plat::Db_Error);
    query_->set_unidirection(Logic_False);
    ASSERT_EQ(open({"select ID from T_QNAV order by ID"}), 0);
    query_->Next();
    query_->First();
    EXPECT_EQ(query_->AsInt("ID"), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, Query_Test, ::testing::Values("sqlite", "mariadb", "odbc"),
                         [](const auto& info) { return info.param; });

// SQLite holds its read lock while a result is read part way: the first row never reads it all.
class Query_Lazy_Test : public Query_Test {};

TEST_P(Query_Lazy_Test, FirstRowDoesNotReadTheWholeResult) {
    make_nav_table();
    ASSERT_EQ(open({"select ID from T_QNAV order by ID"}), 0);
    EXPECT_EQ(query_->AsInt("ID"), 1);
    auto data = connect_;
    data.options.push_back({"busy_timeout", "0"});
    plat::Db_Connection writer;
    writer.open(data);
    EXPECT_THROW(writer.execute("DELETE FROM T_QNAV"), plat::Db_Error);
    query_->Last();  // reads the rest, and the lock goes
    EXPECT_EQ(writer.execute("DELETE FROM T_QNAV"), 5);
}

INSTANTIATE_TEST_SUITE_P(Sqlite, Query_Lazy_Test, ::testing::Values("sqlite"),
                         [](const auto& info) { return info.param; });

TEST(Query_Sql_Marks, EveryMarkWhereverItStands) {
    struct Case {
        const char* text;
        unsigned marks;
    } cases[] = {
        {"", 0},
        {"select A.ID from T", 0},
        {"&", Sql_Mark_Table},
        {"x~", Sql_Mark_Paste},
        {"ab##", Sql_Mark_Hash},
        {"^JOIN_TABLES", Sql_Mark_Join},
        {"a = \"b\"", Sql_Mark_Literal},
        {"like ***", Sql_Mark_Star},
        {"id = :P1", Sql_Mark_Param},
        {"'x'", Sql_Mark_Quote},
        {"&T A where ~C and \"v\" = :P",
         Sql_Mark_Table | Sql_Mark_Paste | Sql_Mark_Literal | Sql_Mark_Param},
    };
    for (const Case& c : cases) EXPECT_EQ(Sql_Marks(c.text), c.marks) << c.text;
    EXPECT_EQ(Sql_Marks(Text_Lines{"select *", "from &T", "where X = :P"}),
              Sql_Mark_Star | Sql_Mark_Table | Sql_Mark_Param);
}

TEST(Query_Sql_Marks, WideScanAgreesWithTheByteScanAtEveryLength) {
    // Each text in a block of exactly its size, so that a read past its end is reported.
    const std::string marks = "&~#^\"*:'x";
    for (std::size_t length = 0; length <= 48; ++length)
        for (std::size_t at = 0; at < std::max<std::size_t>(length, 1); ++at)
            for (const char mark : marks) {
                auto block = std::make_unique<char[]>(length);
                for (std::size_t i = 0; i < length; ++i) block[i] = i == at ? mark : 'a';
                const std::string_view text(block.get(), length);
                EXPECT_EQ(Sql_Marks_Of_Long_Text(text), Sql_Marks_Of_Short_Text(text))
                    << length << " " << at << " " << mark;
                EXPECT_EQ(Sql_Marks(text), Sql_Marks_Of_Short_Text(text));
            }
}

TEST(Query_Sql_Marks, LongTextsFindEachMarkAtEveryPlace) {
    // Long texts are read 16 bytes a step, the last step overlapping the one before it.
    const std::string marks = "&~#^\"*:'";
    for (std::size_t length : {16u, 17u, 31u, 32u, 33u, 47u, 100u}) {
        const std::string plain(length, 'a');
        EXPECT_EQ(Sql_Marks(plain), 0u) << length;
        for (std::size_t at = 0; at < length; ++at)
            for (std::size_t k = 0; k < marks.size(); ++k) {
                std::string text = plain;
                text[at] = marks[k];
                EXPECT_EQ(Sql_Marks(text), 1u << k) << length << " " << at << " " << marks[k];
            }
    }
    EXPECT_EQ(Sql_Marks(std::string(40, 'x') + marks), 0xFFu);
}

}  // namespace
