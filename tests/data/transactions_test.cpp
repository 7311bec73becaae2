// Transactions on every backend: commit and rollback seen from outside, the connection kept
// after a commit and renewed after a rollback, the step codes with their log texts, a connection
// joining its session's transaction; the loser of a deadlock on the server; a failing commit on
// SQLite; the error writers byte for byte.
#include "data/transactions.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/dates.h"
#include "core/db_kinds.h"
#include "core/unique_ids.h"
#include "data/db_connections.h"
#include "data/query.h"
#include "platform/db/db_connection.h"
#include "tests/data/db_info_fixture.h"
#include "tests/data/failed_start.h"

using namespace qzv;
using qzv::test::Db_Info_Test;

namespace {

const std::string equals = std::string(200, '=') + "\n";

}  // namespace

TEST_P(Db_Info_Test, CommitAndRollbackSeenFromAnotherConnection) {
    outside_.execute("CREATE TABLE T_SAVE (ID INTEGER)");
    O_DB_Info a, b;
    fill(a);
    fill(b);
    ASSERT_EQ(a.Open_DB(), 0);
    ASSERT_EQ(b.Open_DB(), 0);  // shares a's connection: use count 2

    a.Start_Transaction();
    EXPECT_TRUE(a.In_Transaction());
    EXPECT_TRUE(b.In_Transaction());  // one server connection, one transaction
    a.connection()->execute("INSERT INTO T_SAVE (ID) VALUES (1)");
    b.Start_Transaction();  // already running: nothing
    EXPECT_EQ(a.end_Transaction(), 0);
    EXPECT_EQ(count("T_SAVE"), 1);
    EXPECT_TRUE(a.Connected());
    EXPECT_FALSE(a.In_Transaction());
    EXPECT_EQ(a.tag(), 2);
    EXPECT_EQ(b.end_Transaction(), 0);  // nothing left to end

    a.Start_Transaction();
    a.connection()->execute("INSERT INTO T_SAVE (ID) VALUES (2)");
    Set_Session_Error_No(a.session_id(), -1104);  // the session holds an error: roll back
    EXPECT_EQ(a.end_Transaction(), 0);
    Set_Session_Error_No(a.session_id(), 0);
    EXPECT_EQ(count("T_SAVE"), 1);
    EXPECT_TRUE(a.Connected());
    EXPECT_EQ(a.tag(), 2);

    // Nothing to commit or roll back: codes, and log lines for a data database.
    const std::string before = error_log();
    EXPECT_EQ(a.Commit(), -1052);
    EXPECT_EQ(a.Rollback(), -1054);
    const std::string logged = error_log().substr(before.size());
    EXPECT_NE(logged.find("commit Db : db_type =<" + DB_Type_Code(DATA_DB_TYPE) + "> Driver =<" +
                          a.Driver_Name() + ">  Server =<" + a.Server_Name() + "> Db Name =<" +
                          a.DB_Name() + "> User Name = <" + a.User_Name() +
                          ">\ncommit not in trans. db \n" + equals),
              std::string::npos)
        << logged;
    EXPECT_NE(logged.find("rollback Db : db_type =<" + DB_Type_Code(DATA_DB_TYPE) + "> Driver =<"),
              std::string::npos)
        << logged;
    a.set_DB_Type(SYS_DB_TYPE);
    const std::size_t size = error_log().size();
    EXPECT_EQ(a.Commit(), -1052);
    EXPECT_EQ(error_log().size(), size);
    if (!a.Password().empty()) {
        EXPECT_EQ(error_log().find(a.Password()), std::string::npos);
    }
}

// A commit leaves the connection as it is (a temporary table made on it stays); a rollback
// starts it afresh (the table is gone with the old connection).
TEST_P(Db_Info_Test, CommitKeepsTheConnectionRollbackRenewsIt) {
    O_DB_Info info;
    fill(info);
    ASSERT_EQ(info.Open_DB(), 0);
    plat::Db_Connection& db = *info.connection();
    db.execute("CREATE TEMPORARY TABLE T_KEPT (ID INTEGER)");
    auto kept_rows = [&] {
        return db.open_query("SELECT COUNT(*) AS N FROM T_KEPT")->value("N").as_integer();
    };
    info.Start_Transaction();
    db.execute("INSERT INTO T_KEPT (ID) VALUES (1)");
    EXPECT_EQ(info.end_Transaction(), 0);
    EXPECT_EQ(kept_rows(), 1);

    info.Start_Transaction();
    Set_Session_Error_No(info.session_id(), -1104);
    EXPECT_EQ(info.end_Transaction(), 0);
    Set_Session_Error_No(info.session_id(), 0);
    EXPECT_TRUE(info.Connected());
    EXPECT_THROW(kept_rows(), plat::Db_Error);
}

TEST_P(Db_Info_Test, ConnectionOpenedInsideASessionTransactionJoinsIt) {
    outside_.execute("CREATE TABLE T_SAVE (ID INTEGER)");
    bool session_in_transaction = true;
    Set_DB_Open_Rule([&](O_DB_Info& info) {
        if (session_in_transaction) info.Start_Transaction();
    });
    O_DB_Info info;
    fill(info);
    ASSERT_EQ(info.Open_DB(), 0);
    EXPECT_TRUE(info.In_Transaction());
    info.connection()->execute("INSERT INTO T_SAVE (ID) VALUES (1)");
    EXPECT_EQ(info.end_Transaction(), 0);
    EXPECT_EQ(count("T_SAVE"), 1);
}

TEST_P(Db_Info_Test, StepsOnMissingAndClosedConnections) {
    O_DB_Info info;
    fill(info);
    EXPECT_EQ(info.Commit(), -1055);
    EXPECT_EQ(info.Rollback(), -1055);
    EXPECT_EQ(info.refresh_DB(), -1055);
    EXPECT_EQ(info.end_Transaction(), 0);
    std::string log = error_log();
    for (const char* detail : {"commit for non exist db ", "rollback for non exist db ",
                               "start trans. for non exist db "})
        EXPECT_NE(log.find(std::string(">\n") + detail + "\n"), std::string::npos) << detail;

    ASSERT_EQ(info.Open_DB(), 0);
    info.Close_Connection();  // engine connection held but closed
    EXPECT_EQ(info.Commit(), -1050);
    EXPECT_EQ(info.Rollback(), -1050);
    log = error_log();
    EXPECT_NE(log.find("commit Db : Driver =<" + info.Driver_Name() + ">"), std::string::npos);
    EXPECT_NE(log.find("\ncommit for closed db \n"), std::string::npos);
    EXPECT_NE(log.find("\nrollback for closed db \n"), std::string::npos);
    // The reconnect brings it back with the use count unchanged.
    EXPECT_EQ(info.refresh_DB(), 0);
    EXPECT_TRUE(info.Connected());
    EXPECT_EQ(info.tag(), 1);
}

// A start refused by the database for real (SQLite: another connection holds the write lock and
// the connection waits for nothing; MariaDB: the server dropped the connection) is logged, and
// the end, commit or rollback, answers -1050; the next transaction runs as usual.
TEST_P(Db_Info_Test, FailedStartIsAnsweredByTheEnd) {
    if (GetParam() == "odbc")
        GTEST_SKIP() << "the ODBC driver begins at the first statement: its start cannot fail";
    outside_.execute("CREATE TABLE T_SAVE (ID INTEGER)");
    O_DB_Info info, joined;
    fill(info);
    fill(joined);
    ASSERT_EQ(info.Open_DB(), 0);
    ASSERT_EQ(joined.Open_DB(), 0);  // the same engine connection
    for (const int session_error : {0, -1104}) {
        plat::Db_Connection& db = *info.connection();
        qzv::test::Make_Next_Start_Fail(GetParam(), db, outside_);
        const std::size_t logged = error_log().size();
        info.Start_Transaction();
        EXPECT_NE(error_log().find(
                      "exception error in start trans. Db : Driver =<" + info.Driver_Name() + ">",
                      logged),
                  std::string::npos)
            << error_log();
        EXPECT_FALSE(db.in_transaction());
        EXPECT_TRUE(info.In_Transaction());  // broken, until its end
        EXPECT_TRUE(joined.In_Transaction());
        joined.Start_Transaction();  // already running: nothing
        if (outside_.in_transaction()) outside_.rollback();

        Set_Session_Error_No(info.session_id(), session_error);
        EXPECT_EQ(info.end_Transaction(), -1050) << session_error;
        Set_Session_Error_No(info.session_id(), 0);
        EXPECT_FALSE(info.In_Transaction());
        EXPECT_EQ(joined.end_Transaction(), 0);
        EXPECT_TRUE(info.Connected());
        EXPECT_EQ(info.tag(), 2);

        info.Start_Transaction();
        EXPECT_TRUE(info.connection()->in_transaction());
        info.connection()->execute("INSERT INTO T_SAVE (ID) VALUES (1)");
        EXPECT_EQ(info.end_Transaction(), 0);
    }
    EXPECT_EQ(count("T_SAVE"), 2);
}

// Two connections lock two rows in opposite order on the server; the statement that closes the
// circle is the deadlock's, and the server rolls back the lighter transaction (here the
// connection's). That transaction is lost: its message says to save again, its later writes are
// refused, not run without it, its end is a rollback, and the next transaction runs as usual.
TEST_P(Db_Info_Test, ADeadlockLoserWritesNothingMoreAndEndsInARollback) {
    if (GetParam() != "mariadb") GTEST_SKIP() << "the server's deadlock";
    outside_.execute("CREATE TABLE T_SAVE (ID INTEGER PRIMARY KEY, V INTEGER)");
    outside_.execute("INSERT INTO T_SAVE (ID, V) VALUES (1, 0), (2, 0)");
    O_DB_Info info;
    fill(info);
    ASSERT_EQ(info.Open_DB(), 0);
    O_Query query;
    query.set_db_info(&info);
    const auto exec = [&query](const std::string& sql) {
        query.set_SQL(Text_Lines{sql});
        return query.Exec_Query(test::Test_Session::id);
    };
    const auto value = [this](int id) {
        return outside_.open_query("SELECT V FROM T_SAVE WHERE ID = :I", {{"I", id}})
            ->value(0)
            .as_integer();
    };
    plat::Db_Connection rival;
    rival.open(connect_);
    rival.begin();
    for (int id = 10; id < 20; ++id)
        rival.execute("INSERT INTO T_SAVE (ID, V) VALUES (:I, 0)", {{"I", id}});
    rival.execute("UPDATE T_SAVE SET V = 2 WHERE ID = 2");

    info.Start_Transaction();
    ASSERT_EQ(exec("UPDATE T_SAVE SET V = 1 WHERE ID = 1"), 0);
    std::string rival_failure;
    std::jthread rival_waits([&] {
        try {
            rival.execute("UPDATE T_SAVE SET V = 2 WHERE ID = 1");
        } catch (const plat::Db_Error& e) {
            rival_failure = e.what();
        }
    });
    // The rival's statement runs (and waits for the row) once the server lists it.
    const auto waiting = [this] {
        return outside_
            .open_query(
                "SELECT COUNT(*) FROM information_schema.PROCESSLIST "
                "WHERE INFO LIKE 'UPDATE T_SAVE SET V = 2 WHERE ID = 1%'")
            ->value(0)
            .as_integer();
    };
    for (int i = 0; i < 500 && waiting() == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(exec("UPDATE T_SAVE SET V = 1 WHERE ID = 2"), -1059);
    rival_waits.join();
    ASSERT_EQ(rival_failure, "");
    EXPECT_TRUE(info.Transaction_Broken());
    // The save that met it tells the user to save again, not a bare database error.
    EXPECT_EQ(Db_Failure_Error(info.session_id(), -1059), Db_Locked);
    EXPECT_EQ(exec("INSERT INTO T_SAVE (ID, V) VALUES (3, 1)"), -1059);
    rival.commit();
    EXPECT_EQ(count("T_SAVE WHERE ID = 3"), 0);
    EXPECT_EQ(value(1), 2);
    EXPECT_EQ(value(2), 2);

    Set_Session_Error_No(info.session_id(), -1059);
    EXPECT_EQ(info.end_Transaction(), -1050);
    Set_Session_Error_No(info.session_id(), 0);
    EXPECT_FALSE(info.Transaction_Broken());
    EXPECT_FALSE(info.In_Transaction());
    info.Start_Transaction();
    EXPECT_EQ(exec("INSERT INTO T_SAVE (ID, V) VALUES (3, 1)"), 0);
    EXPECT_EQ(info.end_Transaction(), 0);
    EXPECT_EQ(count("T_SAVE WHERE ID = 3"), 1);
}

// A deferred foreign key fails at commit: the commit is logged, answers -1052, and the
// connection is connected again afterwards.
TEST(Transactions, FailingCommitStillReconnects) {
    std::optional<Startup> startup(std::in_place);
    const auto folder = qzv::test::temp_folder() / ("transactions_" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    auto session = std::make_unique<qzv::test::Test_Session>("001", "U1", folder.string());
    const auto file = qzv::test::new_db_file("failing_commit");
    {
        plat::Db_Connection setup;
        setup.open(qzv::test::backend_connect_data("sqlite", file));
        setup.execute("CREATE TABLE T_PARENT (ID INTEGER PRIMARY KEY)");
        setup.execute(
            "CREATE TABLE T_CHILD (ID INTEGER, PARENT_ID INTEGER REFERENCES T_PARENT (ID) "
            "DEFERRABLE INITIALLY DEFERRED)");
    }
    O_DB_Info info;
    info.set_Driver_Name("SQLITE");
    info.set_SQL_DB_Name(file.string());
    ASSERT_EQ(info.Open_DB(), 0);
    info.connection()->execute("PRAGMA foreign_keys = ON");
    info.Start_Transaction();
    info.connection()->execute("INSERT INTO T_CHILD (ID, PARENT_ID) VALUES (1, 99)");
    EXPECT_EQ(info.Commit(), -1052);
    EXPECT_TRUE(info.Connected());
    EXPECT_FALSE(info.In_Transaction());
    EXPECT_EQ(info.tag(), 1);
    std::ifstream in(folder / "ERRLog.Log", std::ios::binary);
    const std::string log(std::istreambuf_iterator<char>(in), {});
    const std::string head = "commit Db error : Driver =<SQLITE>  Server =<> Db Name =<" +
                             file.string() + "> User Name = <>\n";
    const std::size_t at = log.find(head);
    ASSERT_NE(at, std::string::npos) << log;
    EXPECT_NE(log.find("FOREIGN KEY", at), std::string::npos) << log;
    // The failed transaction is gone.
    auto r = info.connection()->open_query("SELECT COUNT(*) AS N FROM T_CHILD");
    EXPECT_EQ(r->value("N").as_integer(), 0);
    r.reset();

    Free_Engine_Connections();
    session.reset();
    startup.reset();
    qzv::test::remove_db_file(file);
    std::filesystem::remove_all(folder);
}

TEST(Transactions, ErrorWritersByteForByte) {
    std::optional<Startup> startup(std::in_place);
    Main_Data().SetDBE(dbeSqlite);
    const auto folder = qzv::test::temp_folder() / ("db_errors_" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    auto session = std::make_unique<qzv::test::Test_Session>("002", "ADM", folder.string());
    Set_Clock(
        [] { return Date_Text_To_DateTime("2025-05-28") + (10 * 3600 + 15 * 60 + 2) / 86400.0L; });

    EXPECT_EQ(Log_DB_Error("S", "text", "detail"), -1057);
    EXPECT_EQ(Log_DB_Error("S", "alone", ""), -1057);
    EXPECT_EQ(Log_Query_Error("S", "query", Text_Lines{"SELECT *", "FROM T"}), -1057);
    std::ifstream in(folder / "ERRLog.Log", std::ios::binary);
    const std::string log(std::istreambuf_iterator<char>(in), {});
    const std::string header =
        std::string(200, '*') + "\n" +
        "  Comp Id : <002>  User Id : <ADM>  Date :<2025-05-28>  Time :<10:15:02> - "
        "Version V.[250527].1/" +
        Main_Data().Lib_No + ".1.0.32\n";
    EXPECT_EQ(log, header + "text\ndetail\n" + equals + header + "alone\n" + equals + header +
                       "query\nSELECT *\nFROM T\n" + equals);

    Set_Clock({});
    session.reset();
    startup.reset();
    std::filesystem::remove_all(folder);
}
