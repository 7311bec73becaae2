// One suite run against every backend of the connection engine: SQLite (a temp file), MariaDB
// (the private test server) and ODBC (the SQLite ODBC driver on a temp file). Backend quirks are
// declared by name in one table below.
#include "platform/db/db_connection.h"

#include <gtest/gtest.h>
#include <mysql.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>

#include "tests/db_test_backends.h"

using namespace qzv::plat;

namespace {

// What differs between the backends, declared once.
struct Backend_Quirks {
    const char* name;
    bool sees_uncommitted;     // read uncommitted shows another connection's open transaction
    bool keeps_declared_type;  // result columns carry the declared type text
    Column_Kind date_kind;     // a DATE column's kind in a result
    Column_Kind text_kind;     // a TEXT column's kind in a result
    bool reports_required;     // result columns carry NOT NULL (the SQLite ODBC driver does not)
    // a kept statement follows a table changed by another program (the SQLite ODBC driver keeps
    // the columns it described until the statement is prepared again)
    bool follows_other_programs;
    bool runs_several_statements;  // a text of several statements runs (else it is refused)
};

const Backend_Quirks quirks_table[] = {
    {"sqlite", false, true, Column_Kind::date, Column_Kind::memo, true, true, true},
    {"mariadb", true, false, Column_Kind::date, Column_Kind::memo, true, true, false},
    {"odbc", false, false, Column_Kind::date, Column_Kind::memo, false, false, false},
};

const Backend_Quirks& quirks(const std::string& name) {
    for (const auto& q : quirks_table)
        if (name == q.name) return q;
    throw std::runtime_error("no quirks for " + name);
}

using qzv::test::env;
using qzv::test::temp_folder;

const char* const password_in_error = "Pw;X=1}secret";

class Db_Engine_Test : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        const std::string backend = GetParam();
        if (backend != "mariadb") file_ = qzv::test::new_db_file("db_engine");
        try {
            data_ = qzv::test::backend_connect_data(backend, file_);
        } catch (const std::runtime_error& e) {
            FAIL() << e.what();
        }
        db_.open(data_);
        for (const char* t :
             {"V_LIST", "T_TEXT", "T_NAV", "T_KINDS", "T_TRANS", "T_LIST", "T_COUNT", "T_KEYED"})
            db_.execute(
                std::string(t[0] == 'V' ? "DROP VIEW IF EXISTS " : "DROP TABLE IF EXISTS ") + t);
    }

    void TearDown() override {
        db_.close();
        qzv::test::remove_db_file(file_);
    }

    const Backend_Quirks& q() const { return quirks(GetParam()); }

    long long count(Db_Connection& db, const std::string& table) {
        auto r = db.open_query("SELECT COUNT(*) AS N FROM " + table);
        return r->value("N").as_integer();
    }

    // T_NAV with rows 1..rows named "row <id>".
    void fill_nav(long long rows) {
        db_.execute("CREATE TABLE T_NAV (ID INTEGER NOT NULL, NAME VARCHAR(20))");
        db_.begin();
        for (long long i = 1; i <= rows; ++i)
            db_.execute("INSERT INTO T_NAV (ID, NAME) VALUES (:ID, :NAME)",
                        {{"ID", i}, {"NAME", "row " + std::to_string(i)}});
        db_.commit();
    }

    // Runs statements through the backend's own client, unseen by the engine (SQLite and
    // MariaDB).
    void change_outside(const std::vector<std::string>& statements) {
        if (GetParam() == "sqlite") {
            sqlite3* lite = nullptr;
            ASSERT_EQ(sqlite3_open(data_.database.c_str(), &lite), SQLITE_OK);
            for (const std::string& s : statements)
                EXPECT_EQ(sqlite3_exec(lite, s.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
                    << sqlite3_errmsg(lite);
            sqlite3_close(lite);
        } else {
            MYSQL* my = mysql_init(nullptr);
            ASSERT_TRUE(mysql_real_connect(my, data_.server.c_str(), data_.user.c_str(),
                                           data_.password.c_str(), data_.database.c_str(),
                                           static_cast<unsigned>(data_.port), nullptr, 0))
                << mysql_error(my);
            for (const std::string& s : statements)
                EXPECT_EQ(mysql_query(my, s.c_str()), 0) << mysql_error(my);
            mysql_close(my);
        }
    }

    Db_Connect_Data data_;
    std::filesystem::path file_;
    Db_Connection db_;
};

TEST_P(Db_Engine_Test, OpenCloseReconnect) {
    EXPECT_TRUE(db_.connected());
    db_.close();
    EXPECT_FALSE(db_.connected());
    try {
        db_.execute("SELECT 1");
        FAIL() << "a closed connection ran a statement";
    } catch (const Db_Error& e) {
        EXPECT_EQ(e.kind(), Db_Error_Kind::not_open);
    }
    db_.reconnect();
    EXPECT_TRUE(db_.connected());
    auto r = db_.open_query("SELECT 1 + 1 AS N");
    EXPECT_EQ(r->value("N").as_integer(), 2);
}

TEST_P(Db_Engine_Test, FailedOpenGivesClearErrorWithoutPassword) {
    Db_Connect_Data bad = data_;
    bad.password = password_in_error;
    if (GetParam() == "mariadb")
        bad.user = "no_such_user";
    else
        bad.database = (temp_folder() / "missing_folder" / "x.sqlite").string();
    if (GetParam() == "odbc") bad.options = {{"DRIVER", "QZV No Such Driver"}};
    Db_Connection other;
    try {
        other.open(bad);
        FAIL() << "opened with bad connection data";
    } catch (const Db_Error& e) {
        EXPECT_EQ(e.kind(), Db_Error_Kind::open_failed);
        const std::string text = e.what();
        EXPECT_GT(text.size(), 20u) << text;
        EXPECT_EQ(text.find("secret"), std::string::npos) << text;
    }
    EXPECT_FALSE(other.connected());
}

TEST_P(Db_Engine_Test, TextsRoundTripThroughParameters) {
    db_.execute("CREATE TABLE T_TEXT (ID INTEGER NOT NULL, NAME VARCHAR(60), NOTE VARCHAR(30))");
    const std::vector<std::string> texts = {"O'Brien \"x\"", "a;b",         "x}y{", "مرحبا", "",
                                            ":NOT_A_PARAM",  "back\\slash'"};
    for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(
            db_.execute("INSERT INTO T_TEXT (ID, NAME, NOTE) VALUES (:ID, :NAME, 'at 10:30:00')",
                        {{"ID", static_cast<long long>(i)}, {"name", texts[i]}}),
            1);
    db_.execute("INSERT INTO T_TEXT (ID, NAME, NOTE) VALUES (:ID, :NAME, :NOTE)",
                {{"ID", 100}, {"NAME", nullptr}, {"NOTE", "n"}});
    auto r = db_.open_query("SELECT ID, NAME, NOTE FROM T_TEXT WHERE ID < :MAX ORDER BY ID",
                            {{"MAX", 1000}});
    for (const std::string& t : texts) {
        ASSERT_FALSE(r->eof());
        EXPECT_EQ(r->value("NAME").as_text(), t);
        EXPECT_EQ(r->value(2).as_text(), "at 10:30:00");
        r->next();
    }
    ASSERT_FALSE(r->eof());
    EXPECT_TRUE(r->value("NAME").is_null());
    r->next();
    EXPECT_TRUE(r->eof());

    // Values compare as bound, including the Arabic text.
    auto found = db_.open_query("SELECT ID FROM T_TEXT WHERE NAME = :N", {{"N", "مرحبا"}});
    EXPECT_EQ(found->value("ID").as_integer(), 3);
    // Texts join with "||" on every backend.
    auto joined = db_.open_query("SELECT NOTE || '-' || NAME AS J FROM T_TEXT WHERE ID = 1");
    EXPECT_EQ(joined->value("J").as_text(), "at 10:30:00-a;b");
}

TEST_P(Db_Engine_Test, ParameterAndStatementErrors) {
    db_.execute("CREATE TABLE T_TEXT (ID INTEGER NOT NULL, NAME VARCHAR(60))");
    try {
        db_.execute("INSERT INTO T_TEXT (ID, NAME) VALUES (:ID, :NAME)", {{"ID", 1}});
        FAIL() << "ran without a parameter value";
    } catch (const Db_Error& e) {
        EXPECT_EQ(e.kind(), Db_Error_Kind::parameter_missing);
        EXPECT_NE(std::string(e.what()).find(":NAME"), std::string::npos) << e.what();
    }
    try {
        db_.open_query("SELECT * FROM NO_SUCH_TABLE_X");
        FAIL() << "opened a missing table";
    } catch (const Db_Error& e) {
        EXPECT_EQ(e.kind(), Db_Error_Kind::statement_failed);
        EXPECT_NE(std::string(e.what()).find("NO_SUCH_TABLE_X"), std::string::npos) << e.what();
    }
    // The connection stays usable.
    EXPECT_EQ(count(db_, "T_TEXT"), 0);

    // Values are found by name: in any order, and the first value of a name given twice wins,
    // also where a name stands twice in the statement.
    db_.execute("INSERT INTO T_TEXT (ID, NAME) VALUES (:ID, :NAME)", {{"NAME", "b"}, {"ID", 2}});
    db_.execute("INSERT INTO T_TEXT (ID, NAME) VALUES (:ID, :NAME)", {{"ID", 5}, {"NAME", "e"}});
    EXPECT_THROW(
        db_.execute("INSERT INTO T_TEXT (ID, NAME) VALUES (:ID, :NAME)", {{"id", 6}, {"id", 7}}),
        Db_Error);
    db_.execute("INSERT INTO T_TEXT (ID, NAME) VALUES (:ID, :NAME)",
                {{"ID", 3}, {"NAME", "c"}, {"ID", 9}});
    db_.execute("INSERT INTO T_TEXT (ID, NAME) VALUES (:ID, :ID || :NAME)",
                {{"ID", 4}, {"ID", 8}, {"NAME", "d"}, {"NAME", "z"}});
    auto r = db_.open_query("SELECT ID, NAME FROM T_TEXT ORDER BY ID");
    for (const auto& [id, name] :
         std::vector<std::pair<long long, std::string>>{{2, "b"}, {3, "c"}, {4, "4d"}, {5, "e"}}) {
        ASSERT_FALSE(r->eof());
        EXPECT_EQ(r->value(0).as_integer(), id);
        EXPECT_EQ(r->value(1).as_text(), name);
        r->next();
    }
    EXPECT_TRUE(r->eof());
}

TEST_P(Db_Engine_Test, NavigationCountAndBookmarksOverManyRows) {
    constexpr long long rows = 3000;
    fill_nav(rows);

    auto r = db_.open_query("SELECT ID, NAME FROM T_NAV ORDER BY ID");
    EXPECT_TRUE(r->bof());
    EXPECT_FALSE(r->eof());
    EXPECT_EQ(r->value("ID").as_integer(), 1);
    EXPECT_LT(r->rows_fetched(), static_cast<std::size_t>(rows))
        << "the first row read fetched everything";
    r->next();
    EXPECT_FALSE(r->bof());
    EXPECT_EQ(r->value("NAME").as_text(), "row 2");
    const std::size_t second = r->bookmark();

    r->last();
    EXPECT_TRUE(r->eof());
    EXPECT_EQ(r->value("ID").as_integer(), rows);
    EXPECT_EQ(r->record_count(), static_cast<std::size_t>(rows));
    r->prior();
    EXPECT_FALSE(r->eof());
    EXPECT_EQ(r->value("ID").as_integer(), rows - 1);

    EXPECT_TRUE(r->go_to_bookmark(second));
    EXPECT_EQ(r->value("ID").as_integer(), 2);
    EXPECT_FALSE(r->go_to_bookmark(rows + 5));
    EXPECT_EQ(r->value("ID").as_integer(), 2);
    EXPECT_TRUE(r->bookmark_valid(rows - 1));
    EXPECT_FALSE(r->bookmark_valid(rows));

    r->first();
    EXPECT_TRUE(r->bof());
    r->prior();
    EXPECT_TRUE(r->bof());
    EXPECT_EQ(r->value("ID").as_integer(), 1);
    long long seen = 0;
    long long sum = 0;
    for (r->first(); !r->eof(); r->next()) {
        ++seen;
        sum += r->value(0).as_integer();
    }
    EXPECT_EQ(seen, rows);
    EXPECT_EQ(sum, rows * (rows + 1) / 2);
    // Back over every row, and steps both ways from rows reached by bookmark, next to the ends
    // of the row blocks (the engine keeps rows in blocks of some hundreds).
    long long expected = rows;
    for (r->last(); !r->bof(); r->prior()) ASSERT_EQ(r->value(0).as_integer(), expected--);
    EXPECT_EQ(expected, 0);
    for (std::size_t mark = 0; mark + 2 < static_cast<std::size_t>(rows); ++mark) {
        ASSERT_TRUE(r->go_to_bookmark(mark));
        const auto id = static_cast<long long>(mark) + 1;
        r->next();
        r->next();
        ASSERT_EQ(r->value(0).as_integer(), id + 2) << mark;
        r->prior();
        ASSERT_EQ(r->value(0).as_integer(), id + 1) << mark;
        if (mark > 0) {
            ASSERT_TRUE(r->go_to_bookmark(mark));
            r->prior();
            ASSERT_EQ(r->value(1).as_text(), "row " + std::to_string(id - 1)) << mark;
        }
    }

    auto empty = db_.open_query("SELECT ID FROM T_NAV WHERE ID < 0");
    EXPECT_TRUE(empty->eof());
    EXPECT_TRUE(empty->bof());
    EXPECT_TRUE(empty->is_empty());
    EXPECT_EQ(empty->record_count(), 0u);
    EXPECT_TRUE(empty->value("ID").is_null());
}

TEST_P(Db_Engine_Test, ForwardOnlyKeepsTheCurrentRowOnly) {
    constexpr long long rows = 3000;
    fill_nav(rows);
    const char* sql = "SELECT ID, NAME FROM T_NAV ORDER BY ID";

    auto r = db_.open_query(sql, {}, Db_Read::forward_only);
    EXPECT_TRUE(r->forward_only());
    long long seen = 0;
    for (; !r->eof(); r->next()) {
        ++seen;
        ASSERT_EQ(r->value(0).as_integer(), seen);
        ASSERT_EQ(r->value("NAME").as_text(), "row " + std::to_string(seen));
    }
    EXPECT_EQ(seen, rows);
    // At the end the last row stays current, as in a navigable result.
    EXPECT_EQ(r->value(0).as_integer(), rows);
    EXPECT_THROW(r->first(), Db_Error);
    EXPECT_THROW(r->prior(), Db_Error);
    EXPECT_EQ(r->value(0).as_integer(), rows);

    // Earlier rows are gone: their bookmarks are refused, later ones are read on to.
    auto s = db_.open_query(sql, {}, Db_Read::forward_only);
    s->next();
    const std::size_t second = s->bookmark();
    s->next();
    EXPECT_FALSE(s->bookmark_valid(second));
    EXPECT_FALSE(s->go_to_bookmark(second));
    EXPECT_EQ(s->value(0).as_integer(), 3);
    EXPECT_TRUE(s->go_to_bookmark(9));
    EXPECT_EQ(s->value(0).as_integer(), 10);
    // A bookmark past the end reads the rest; the last row is current.
    auto t = db_.open_query(sql, {}, Db_Read::forward_only);
    EXPECT_FALSE(t->go_to_bookmark(rows + 5));
    EXPECT_EQ(t->value(0).as_integer(), rows);
    try {
        s->prior();
        ADD_FAILURE() << "moved back in a forward-only result";
    } catch (const Db_Error& e) {
        EXPECT_EQ(e.kind(), Db_Error_Kind::forward_only);
    }

    // Another statement in the middle of the read (MariaDB and ODBC must read the result to its
    // end first), and the count: the current row and all later rows are kept, in order.
    EXPECT_EQ(db_.execute("UPDATE T_NAV SET NAME = 'changed' WHERE ID = 1"), 1);
    EXPECT_EQ(s->value(0).as_integer(), 10);
    EXPECT_EQ(s->record_count(), static_cast<std::size_t>(rows));
    EXPECT_EQ(s->value(1).as_text(), "row 10");
    s->next();
    s->prior();
    EXPECT_EQ(s->value(0).as_integer(), 10);
    EXPECT_THROW(s->prior(), Db_Error);
    long long next_id = 10;
    for (; !s->eof(); s->next()) ASSERT_EQ(s->value(0).as_integer(), next_id++);
    EXPECT_EQ(next_id, rows + 1);
    s->last();
    EXPECT_EQ(s->value(0).as_integer(), rows);

    auto empty = db_.open_query("SELECT ID FROM T_NAV WHERE ID < 0", {}, Db_Read::forward_only);
    EXPECT_TRUE(empty->eof());
    EXPECT_TRUE(empty->bof());
    EXPECT_TRUE(empty->value(0).is_null());
}

TEST_P(Db_Engine_Test, ResultsReadAgainGiveTheirOwnValues) {
    // Row cells are used again by later results of the connection: each result must still see
    // exactly its own values, whatever an earlier result left in them.
    db_.execute("CREATE TABLE T_NAV (ID INTEGER NOT NULL, NAME VARCHAR(20), MEMO TEXT)");
    db_.begin();
    const std::string long_text(5000, 'x');
    for (long long i = 1; i <= 5000; ++i)
        db_.execute("INSERT INTO T_NAV (ID, NAME, MEMO) VALUES (:ID, :NAME, :MEMO)",
                    {{"ID", i},
                     {"NAME", i % 7 == 0 ? Db_Value() : Db_Value("n" + std::to_string(i))},
                     {"MEMO", i % 2 == 0 ? long_text : std::string("short")}});
    db_.commit();
    for (int round = 0; round < 3; ++round) {
        // The columns in another order each round, so that cells change kinds.
        const std::string sql = round == 1 ? "SELECT NAME, MEMO, ID FROM T_NAV ORDER BY ID"
                                           : "SELECT ID, NAME, MEMO FROM T_NAV ORDER BY ID";
        auto r = db_.open_query(sql);
        long long id = 0;
        for (; !r->eof(); r->next()) {
            ++id;
            ASSERT_EQ(r->value("ID").as_integer(), id);
            if (id % 7 == 0)
                ASSERT_TRUE(r->value("NAME").is_null()) << id;
            else
                ASSERT_EQ(r->value("NAME").as_text(), "n" + std::to_string(id));
            ASSERT_EQ(r->value("MEMO").as_text(), id % 2 == 0 ? long_text : std::string("short"));
        }
        EXPECT_EQ(id, 5000);
    }
}

TEST_P(Db_Engine_Test, StatementsRunWhileAResultIsHalfRead) {
    db_.execute("CREATE TABLE T_NAV (ID INTEGER NOT NULL, NAME VARCHAR(20))");
    db_.begin();
    for (long long i = 1; i <= 500; ++i)
        db_.execute("INSERT INTO T_NAV (ID, NAME) VALUES (:ID, 'n')", {{"ID", i}});
    db_.commit();
    auto r = db_.open_query("SELECT ID FROM T_NAV ORDER BY ID");
    auto other = db_.open_query("SELECT ID FROM T_NAV WHERE ID > :X ORDER BY ID", {{"X", 250}});
    EXPECT_EQ(db_.execute("UPDATE T_NAV SET NAME = 'm' WHERE ID <= 10"), 10);
    long long seen = 0;
    for (; !r->eof(); r->next()) ++seen;
    EXPECT_EQ(seen, 500);
    EXPECT_EQ(other->record_count(), 250u);
    EXPECT_EQ(other->value(0).as_integer(), 251);
    // A result keeps its rows after its connection closes.
    auto kept = db_.open_query("SELECT ID FROM T_NAV ORDER BY ID");
    db_.close();
    EXPECT_EQ(kept->value(0).as_integer(), 1);
    kept->last();
    EXPECT_GE(kept->record_count(), 1u);
}

// A read that only asks whether its row is there, run between writes of its own text (the kept
// statements the engine finds again by their text), beside a half-read result, after its
// table is made again, and with a value missing.
TEST_P(Db_Engine_Test, HasRowAnswersWhetherAReadGivesARow) {
    db_.execute("CREATE TABLE T_KEY (ID INTEGER NOT NULL, NAME VARCHAR(20))");
    const char* read = "SELECT * FROM T_KEY WHERE ID = :ID";
    const char* insert = "INSERT INTO T_KEY (ID, NAME) VALUES (:ID, :NAME)";
    db_.begin();
    for (long long i = 1; i <= 40; ++i) {
        ASSERT_FALSE(db_.has_row(read, {{"ID", i}})) << i;
        db_.execute(insert, {{"ID", i}, {"NAME", "n" + std::to_string(i)}});
        ASSERT_TRUE(db_.has_row(read, {{"ID", i}})) << i;
    }
    db_.commit();
    auto half = db_.open_query("SELECT ID FROM T_KEY ORDER BY ID");
    EXPECT_TRUE(db_.has_row(read, {{"ID", 7}}));
    EXPECT_FALSE(db_.has_row("SELECT ID FROM T_KEY WHERE ID > :ID", {{"ID", 40}}));
    // The statement it ran serves a full read of the same text after it.
    auto row = db_.open_query(read, {{"ID", 7}});
    EXPECT_EQ(row->value("NAME").as_text(), "n7");
    EXPECT_EQ(half->record_count(), 40u);
    half.reset();
    row.reset();
    db_.execute("DROP TABLE T_KEY");
    db_.execute("CREATE TABLE T_KEY (ID INTEGER NOT NULL, CODE VARCHAR(5))");
    EXPECT_FALSE(db_.has_row(read, {{"ID", 7}}));
    db_.execute("INSERT INTO T_KEY (ID, CODE) VALUES (7, 'c')");
    EXPECT_TRUE(db_.has_row(read, {{"ID", 7}}));
    try {
        db_.has_row(read, {{"OTHER", 7}});
        FAIL() << "ran without a parameter value";
    } catch (const Db_Error& e) {
        EXPECT_EQ(e.kind(), Db_Error_Kind::parameter_missing);
    }
    EXPECT_TRUE(db_.has_row(read, {{"ID", 7}}));
}

TEST_P(Db_Engine_Test, SameTextReusedWhileOpenAndAfterTheTableChanges) {
    db_.execute("CREATE TABLE T_COUNT (ID INTEGER NOT NULL)");
    for (int i = 1; i <= 3; ++i) db_.execute("INSERT INTO T_COUNT (ID) VALUES (:I)", {{"I", i}});
    const char* sql = "SELECT * FROM T_COUNT WHERE ID >= :FROM ORDER BY ID";
    auto a = db_.open_query(sql, {{"FROM", 2}});
    auto b = db_.open_query(sql, {{"FROM", 1}});
    EXPECT_EQ(a->value(0).as_integer(), 2);
    EXPECT_EQ(b->record_count(), 3u);
    EXPECT_EQ(a->record_count(), 2u);
    a.reset();
    b.reset();
    // A table made again with other columns gives the new columns to the same text.
    db_.execute("DROP TABLE T_COUNT");
    db_.execute("CREATE TABLE T_COUNT (ID INTEGER NOT NULL, K VARCHAR(5))");
    db_.execute("INSERT INTO T_COUNT (ID, K) VALUES (5, 'k')");
    auto c = db_.open_query(sql, {{"FROM", 1}});
    ASSERT_EQ(c->columns().size(), 2u);
    EXPECT_EQ(c->value("K").as_text(), "k");
}

// A kept statement follows its table when another connection of the program changes it, and
// when another program does (through the backend's own client, as another workstation would).
TEST_P(Db_Engine_Test, KeptStatementFollowsATableChangedByAnotherConnection) {
    db_.execute("CREATE TABLE T_COUNT (ID INTEGER NOT NULL)");
    db_.execute("INSERT INTO T_COUNT (ID) VALUES (1)");
    const char* sql = "SELECT * FROM T_COUNT WHERE ID >= :FROM";
    // "NAME(size)=value" of every column of the text's result, run twice.
    const auto read = [&] {
        std::string out;
        for (int run = 0; run < 2; ++run) {
            auto r = db_.open_query(sql, {{"FROM", 1}});
            out.clear();
            for (std::size_t i = 0; i < r->columns().size(); ++i) {
                const Column_Info& c = r->columns()[i];
                out += c.name +
                       (c.kind == Column_Kind::text ? "(" + std::to_string(c.size) + ")" : "") +
                       "=" + r->value(i).as_text() + " ";
            }
        }
        return out;
    };
    EXPECT_EQ(read(), "ID=1 ");
    {
        Db_Connection other;
        other.open(data_);
        other.execute("ALTER TABLE T_COUNT ADD COLUMN K VARCHAR(5)");
        other.execute("UPDATE T_COUNT SET K = 'k'");
        EXPECT_EQ(read(), "ID=1 K(5)=k ");
        other.execute("ALTER TABLE T_COUNT RENAME COLUMN K TO K2");
        EXPECT_EQ(read(), "ID=1 K2(5)=k ");
    }
    if (!q().follows_other_programs) return;
    change_outside({"ALTER TABLE T_COUNT ADD COLUMN L VARCHAR(7)", "UPDATE T_COUNT SET L = 'l'"});
    EXPECT_EQ(read(), "ID=1 K2(5)=k L(7)=l ");
    // A column renamed and resized (SQLite only renames): the same count, other description.
    const bool sqlite = GetParam() == "sqlite";
    change_outside({sqlite ? "ALTER TABLE T_COUNT RENAME COLUMN L TO L2"
                           : "ALTER TABLE T_COUNT CHANGE L L2 VARCHAR(9)"});
    EXPECT_EQ(read(), sqlite ? "ID=1 K2(5)=k L2(7)=l " : "ID=1 K2(5)=k L2(9)=l ");
    // A column swapped for another of the same type and size: the new name with its values.
    if (sqlite)
        change_outside({"ALTER TABLE T_COUNT DROP COLUMN L2",
                        "ALTER TABLE T_COUNT ADD COLUMN J VARCHAR(7)",
                        "UPDATE T_COUNT SET J = 'j'"});
    else
        change_outside({"ALTER TABLE T_COUNT DROP COLUMN L2, ADD COLUMN J VARCHAR(9)",
                        "UPDATE T_COUNT SET J = 'j'"});
    EXPECT_EQ(read(), sqlite ? "ID=1 K2(5)=k J(7)=j " : "ID=1 K2(5)=k J(9)=j ");
    // A text that changes data and answers rows never answers an error for a row it wrote:
    // each run is prepared anew, so a table changed outside between two runs is no failure.
    const char* insert = "INSERT INTO T_COUNT (ID) VALUES (:ID) RETURNING *";
    EXPECT_EQ(db_.open_query(insert, {{"ID", 2}})->columns().size(), 3u);
    change_outside({sqlite ? "ALTER TABLE T_COUNT DROP COLUMN J"
                           : "ALTER TABLE T_COUNT DROP COLUMN J, ADD COLUMN M VARCHAR(5)"});
    auto r = db_.open_query(insert, {{"ID", 3}});
    EXPECT_EQ(r->columns().size(), sqlite ? 2u : 3u);
    EXPECT_EQ(r->value("ID").as_integer(), 3);
    r.reset();
    EXPECT_EQ(count(db_, "T_COUNT WHERE ID = 3"), 1);
    change_outside({"ALTER TABLE T_COUNT DROP COLUMN K2"});
    r = db_.open_query(insert, {{"ID", 4}});
    EXPECT_EQ(r->columns()[0].name, "ID");
    EXPECT_EQ(r->value("ID").as_integer(), 4);
    r.reset();
    EXPECT_EQ(count(db_, "T_COUNT WHERE ID = 4"), 1);
}

// A start that fails (SQLite: another connection holds the write lock and nobody waits) leaves
// the connection refusing writes, also once the lock is gone, while reads go on; the end of the
// transaction clears the refusal. The other backends' starts do not fail on a live connection.
TEST_P(Db_Engine_Test, AFailedStartRefusesWritesUntilItsEnd) {
    if (GetParam() != "sqlite") GTEST_SKIP() << "only a SQLite start fails on a live connection";
    db_.execute("CREATE TABLE T_TRANS (ID INTEGER NOT NULL)");
    db_.execute("PRAGMA busy_timeout = 0");
    for (const bool by_commit : {false, true}) {
        Db_Connection locker;
        locker.open(data_);
        locker.begin();
        EXPECT_THROW(db_.begin(), Db_Error);
        locker.rollback();
        for (const char* write : {"INSERT INTO T_TRANS (ID) VALUES (1)", "DELETE FROM T_TRANS",
                                  "INSERT INTO T_TRANS (ID) VALUES (2) RETURNING ID"}) {
            try {
                db_.open_query(write);
                ADD_FAILURE() << "ran without its transaction: " << write;
            } catch (const Db_Error& e) {
                EXPECT_EQ(e.kind(), Db_Error_Kind::transaction_failed) << write;
            }
            EXPECT_THROW(db_.execute(write), Db_Error) << write;
        }
        EXPECT_EQ(count(db_, "T_TRANS"), 0);  // reading goes on
        // The end (which finds no transaction to end) clears the refusal.
        EXPECT_THROW(by_commit ? db_.commit() : db_.rollback(), Db_Error);
        db_.execute("INSERT INTO T_TRANS (ID) VALUES (3)");
        db_.execute("DELETE FROM T_TRANS");
    }
    // So does a new connection.
    Db_Connection locker;
    locker.open(data_);
    locker.begin();
    EXPECT_THROW(db_.begin(), Db_Error);
    locker.rollback();
    db_.reconnect();
    db_.execute("INSERT INTO T_TRANS (ID) VALUES (4)");
    EXPECT_EQ(count(db_, "T_TRANS"), 1);
}

// The failures that callers answer each their own way tell their kind: a write refused by a
// primary or unique key on every backend (a refusal inside a transaction leaves it running); a
// SQLite database that another connection holds past the wait; a server connection that was
// lost, after which a begun transaction refuses writes until its end.
TEST_P(Db_Engine_Test, FailuresTellTheirKind) {
    const auto kind_of = [](const std::function<void()>& run) -> std::optional<Db_Error_Kind> {
        try {
            run();
        } catch (const Db_Error& e) {
            return e.kind();
        }
        return std::nullopt;
    };
    db_.execute("CREATE TABLE T_KEYED (ID INTEGER NOT NULL PRIMARY KEY, CODE VARCHAR(10))");
    db_.execute("CREATE UNIQUE INDEX T_KEYED_CODE ON T_KEYED (CODE)");
    db_.execute("INSERT INTO T_KEYED (ID, CODE) VALUES (1, 'A')");
    db_.begin();
    for (const char* refused : {"INSERT INTO T_KEYED (ID, CODE) VALUES (1, 'B')",
                                "INSERT INTO T_KEYED (ID, CODE) VALUES (2, 'A')"})
        EXPECT_EQ(kind_of([&] { db_.execute(refused); }), Db_Error_Kind::duplicate_key) << refused;
    EXPECT_FALSE(db_.transaction_broken());
    db_.execute("INSERT INTO T_KEYED (ID, CODE) VALUES (2, 'B')");
    db_.commit();
    EXPECT_EQ(count(db_, "T_KEYED"), 2);

    if (GetParam() == "sqlite") {
        Db_Connect_Data waiting = data_;
        waiting.options.emplace_back("busy_timeout", "50");
        Db_Connection other;
        other.open(waiting);
        db_.begin();
        EXPECT_EQ(kind_of([&] { other.begin(); }), Db_Error_Kind::database_locked);
        db_.rollback();
    } else if (GetParam() == "mariadb") {
        Db_Connection other;
        other.open(data_);
        const auto id = other.open_query("SELECT CONNECTION_ID()")->value(0).as_integer();
        other.begin();
        other.execute("INSERT INTO T_KEYED (ID, CODE) VALUES (3, 'C')");
        db_.execute("KILL " + std::to_string(id));
        EXPECT_EQ(kind_of([&] { other.execute("INSERT INTO T_KEYED (ID, CODE) VALUES (4, 'D')"); }),
                  Db_Error_Kind::server_gone);
        EXPECT_TRUE(other.transaction_broken());
        EXPECT_EQ(kind_of([&] { other.execute("INSERT INTO T_KEYED (ID, CODE) VALUES (5, 'E')"); }),
                  Db_Error_Kind::transaction_failed);
        // The server undoes the killed connection's transaction as that connection ends, which
        // on a loaded machine may come after the client has seen the connection go.
        for (int wait = 0; wait < 100; ++wait) {
            if (db_.open_query("SELECT COUNT(*) FROM information_schema.PROCESSLIST WHERE ID = " +
                               std::to_string(id))
                    ->value(0)
                    .as_integer() == 0)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        EXPECT_EQ(count(db_, "T_KEYED"), 2);
    }
}

TEST_P(Db_Engine_Test, ColumnKindsSizesAndValues) {
    db_.execute(
        "CREATE TABLE T_KINDS (ID INTEGER NOT NULL, NAME VARCHAR(40), AMOUNT NUMERIC(15,3), "
        "NOTE TEXT, D DATE, PIC BLOB)");
    const std::string bytes(
        "\x00\x01\xff"
        "a",
        4);
    db_.execute("INSERT INTO T_KINDS VALUES (:ID, :NAME, :AMOUNT, :NOTE, :D, :PIC)",
                {{"ID", 7},
                 {"NAME", "n"},
                 {"AMOUNT", 12.5L},
                 {"NOTE", std::string(5000, 'x')},
                 {"D", "2024-02-29"},
                 {"PIC", Db_Blob{bytes}}});
    auto r = db_.open_query("SELECT ID, NAME, AMOUNT, NOTE, D, PIC FROM T_KINDS");
    const auto& c = r->columns();
    ASSERT_EQ(c.size(), 6u);
    EXPECT_EQ(c[0].name, "ID");
    EXPECT_EQ(c[0].kind, Column_Kind::integer);
    EXPECT_EQ(c[0].required, q().reports_required);
    EXPECT_EQ(c[1].kind, Column_Kind::text);
    EXPECT_EQ(c[1].size, 40);
    EXPECT_FALSE(c[1].required);
    EXPECT_EQ(c[2].kind, Column_Kind::number);
    EXPECT_EQ(c[3].kind, q().text_kind);
    EXPECT_EQ(c[4].kind, q().date_kind);
    EXPECT_EQ(c[5].kind, Column_Kind::blob);
    if (q().keeps_declared_type) {
        EXPECT_EQ(c[1].declared_type, "VARCHAR(40)");
    }

    EXPECT_EQ(r->value("ID").as_integer(), 7);
    EXPECT_EQ(r->value("AMOUNT").as_number(), 12.5L);
    EXPECT_EQ(r->value("NOTE").as_text(), std::string(5000, 'x'));
    EXPECT_EQ(r->value("D").as_text(), "2024-02-29");
    ASSERT_TRUE(r->value("PIC").is_blob());
    EXPECT_EQ(std::get<Db_Blob>(r->value("PIC").data()).bytes, bytes);
    EXPECT_EQ(r->column_index("amount"), 2);
    EXPECT_EQ(r->column_index("NONE"), -1);
}

TEST_P(Db_Engine_Test, CommitAndRollbackSeenFromASecondConnection) {
    db_.execute("CREATE TABLE T_TRANS (ID INTEGER NOT NULL)");
    Db_Connection second;
    second.open(data_);

    EXPECT_FALSE(db_.in_transaction());
    db_.begin();
    EXPECT_TRUE(db_.in_transaction());
    EXPECT_THROW(db_.begin(), Db_Error);
    db_.execute("INSERT INTO T_TRANS (ID) VALUES (1)");
    EXPECT_EQ(count(second, "T_TRANS"), q().sees_uncommitted ? 1 : 0);
    db_.commit();
    EXPECT_FALSE(db_.in_transaction());
    EXPECT_EQ(count(second, "T_TRANS"), 1);

    db_.begin();
    db_.execute("INSERT INTO T_TRANS (ID) VALUES (2)");
    EXPECT_EQ(count(db_, "T_TRANS"), 2);
    db_.rollback();
    EXPECT_FALSE(db_.in_transaction());
    EXPECT_EQ(count(second, "T_TRANS"), 1);
    EXPECT_EQ(count(db_, "T_TRANS"), 1);
}

TEST_P(Db_Engine_Test, TablesAndTableColumns) {
    db_.execute("CREATE TABLE T_LIST (ID INTEGER NOT NULL, NAME VARCHAR(25))");
    db_.execute("CREATE VIEW V_LIST AS SELECT ID FROM T_LIST");
    std::vector<std::string> names;
    for (const std::string& t : db_.tables()) names.push_back(t.substr(t.rfind('.') + 1));
    EXPECT_NE(std::find(names.begin(), names.end(), "T_LIST"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "V_LIST"), names.end());

    const auto columns = db_.table_columns("T_LIST");
    ASSERT_EQ(columns.size(), 2u);
    EXPECT_EQ(columns[0].name, "ID");
    EXPECT_EQ(columns[0].type.substr(0, 3), "INT");
    EXPECT_FALSE(columns[0].nullable);
    EXPECT_EQ(columns[1].name, "NAME");
    EXPECT_EQ(columns[1].type, "VARCHAR");
    EXPECT_EQ(columns[1].size, 25);
    EXPECT_TRUE(columns[1].nullable);
    EXPECT_TRUE(db_.table_columns("NO_SUCH_TABLE").empty());
}

TEST_P(Db_Engine_Test, AffectedRowCount) {
    db_.execute("CREATE TABLE T_COUNT (ID INTEGER NOT NULL, K INTEGER)");
    for (int i = 1; i <= 5; ++i)
        db_.execute("INSERT INTO T_COUNT (ID, K) VALUES (:I, 0)", {{"I", i}});
    EXPECT_EQ(db_.execute("UPDATE T_COUNT SET K = 1 WHERE ID <= :N", {{"N", 3}}), 3);
    // Rows matched count, also when the values are already the new ones.
    EXPECT_EQ(db_.execute("UPDATE T_COUNT SET K = 1 WHERE ID <= :N", {{"N", 3}}), 3);
    EXPECT_EQ(db_.execute("DELETE FROM T_COUNT WHERE K = 0"), 2);
    EXPECT_EQ(db_.execute("DELETE FROM T_COUNT WHERE K = 9"), 0);
}

// A text of several statements runs every one in turn, each with the values it names, and keeps
// all of them or none; where the backend cannot, it is refused and nothing runs.
TEST_P(Db_Engine_Test, ATextOfSeveralStatementsRunsWholeOrNotAtAll) {
    db_.execute("CREATE TABLE T_LIST (ID INTEGER NOT NULL, NAME VARCHAR(25))");
    const std::string two =
        "INSERT INTO T_LIST (ID, NAME) VALUES (:A, 'a;b');\n"
        "-- the next one; and a quote ' in a comment\n"
        "INSERT INTO T_LIST (ID, NAME) VALUES (:B, :NAME);";
    const Db_Params params{{"B", 2}, {"NAME", "two"}, {"A", 1}};
    const std::string failing =
        "INSERT INTO T_LIST (ID) VALUES (9); INSERT INTO NO_SUCH_T VALUES (1)";
    if (!q().runs_several_statements) {
        for (const std::string& text : {two, failing}) {
            try {
                db_.execute(text, params);
                FAIL() << "ran " << text;
            } catch (const Db_Error& e) {
                EXPECT_EQ(e.kind(), Db_Error_Kind::statement_failed);
                EXPECT_NE(std::string(e.what()).find("several statements"), std::string::npos)
                    << e.what();
            }
        }
        EXPECT_EQ(count(db_, "T_LIST"), 0);
        return;
    }
    EXPECT_EQ(db_.execute(two, params), 2);
    auto r = db_.open_query("SELECT ID, NAME FROM T_LIST ORDER BY ID");
    EXPECT_EQ(r->value("NAME").as_text(), "a;b");
    r->next();
    EXPECT_EQ(r->value("NAME").as_text(), "two");
    r.reset();
    // A later statement may use what an earlier one made.
    EXPECT_EQ(
        db_.execute("CREATE TABLE T_TEXT (ID INTEGER); INSERT INTO T_TEXT VALUES (:A)", {{"A", 7}}),
        1);
    EXPECT_EQ(count(db_, "T_TEXT"), 1);
    // A failing statement undoes the statements before it, alone or in a transaction that
    // goes on; a value missing for a later statement runs nothing.
    EXPECT_THROW(db_.execute(failing), Db_Error);
    EXPECT_FALSE(db_.in_transaction());
    EXPECT_THROW(db_.execute("DELETE FROM T_LIST; DELETE FROM T_TEXT WHERE ID = :GONE"), Db_Error);
    EXPECT_EQ(count(db_, "T_LIST"), 2);
    db_.begin();
    db_.execute("DELETE FROM T_TEXT");
    EXPECT_THROW(db_.execute(failing), Db_Error);
    EXPECT_TRUE(db_.in_transaction());
    db_.commit();
    EXPECT_EQ(count(db_, "T_LIST"), 2);
    EXPECT_EQ(count(db_, "T_TEXT"), 0);
    // Run again from the kept statement, and opened: it gives no rows.
    db_.execute("DELETE FROM T_LIST WHERE ID = :A; DELETE FROM T_LIST WHERE ID = :B", params);
    EXPECT_EQ(count(db_, "T_LIST"), 0);
    EXPECT_TRUE(db_.open_query(two, params)->eof());
    EXPECT_EQ(count(db_, "T_LIST"), 2);
}

// Only one SELECT that writes nothing passes, and the check runs nothing; ODBC cannot tell, so
// nothing passes there.
TEST_P(Db_Engine_Test, OnlyOneReadOnlySelectPasses) {
    db_.execute("CREATE TABLE T_LIST (ID INTEGER NOT NULL, NAME VARCHAR(25))");
    db_.execute("INSERT INTO T_LIST (ID, NAME) VALUES (1, 'one')");
    const bool can_tell = GetParam() != "odbc";
    const struct {
        const char* sql;
        bool passes;
    } cases[] = {
        {"SELECT ID, NAME FROM T_LIST WHERE ID = :ID", true},
        {"  select count(*) AS N from T_LIST", true},
        {"SELECT ID FROM T_LIST; DELETE FROM T_LIST", false},
        {"SELECT ID FROM T_LIST; SELECT NAME FROM T_LIST", false},
        {"DELETE FROM T_LIST", false},
        {"UPDATE T_LIST SET NAME = 'x'", false},
        {"INSERT INTO T_LIST (ID) VALUES (2)", false},
        {"DROP TABLE T_LIST", false},
        {"SELECT ID INTO @X FROM T_LIST", false},
        {"WITH D AS (SELECT ID FROM T_LIST) DELETE FROM T_LIST", false},
        {"/* a */ DELETE FROM T_LIST", false},
    };
    for (const auto& c : cases) {
        bool passes = false;
        try {
            passes = db_.single_read_only_select(c.sql);
        } catch (const Db_Error&) {
            passes = false;  // the engine refused the text
        }
        EXPECT_EQ(passes, c.passes && can_tell) << c.sql;
    }
    EXPECT_EQ(count(db_, "T_LIST"), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, Db_Engine_Test, ::testing::Values("sqlite", "mariadb", "odbc"),
                         [](const auto& info) { return info.param; });

TEST(Db_Connection_Drivers, FileFormatsAndAccessAreRefused) {
    for (const char* driver : {"DBASE", "PARADOX", "MSACCESS", ""}) {
        Db_Connection db;
        Db_Connect_Data d;
        d.driver = driver;
        d.database = "x";
        try {
            db.open(d);
            FAIL() << driver << " opened";
        } catch (const Db_Error& e) {
            EXPECT_EQ(e.kind(), Db_Error_Kind::unsupported_driver) << driver;
            EXPECT_NE(std::string(e.what()).find("not supported"), std::string::npos);
        }
        EXPECT_FALSE(db.connected());
    }
}

TEST(Db_Connection_Sqlite, NewConnectionsKeepA64MbPageCache) {
    const std::filesystem::path file = qzv::test::new_db_file("db_page_cache");
    Db_Connection db;
    Db_Connect_Data d;
    d.driver = "SQLITE";
    d.database = file.string();
    for (int open = 0; open < 2; ++open) {
        if (open == 0)
            db.open(d);
        else
            db.reconnect();
        auto r = db.open_query("PRAGMA cache_size");
        EXPECT_EQ(r->value("cache_size").as_integer(), -65536) << "open " << open;
    }
    db.close();
    qzv::test::remove_db_file(file);
}

}  // namespace
