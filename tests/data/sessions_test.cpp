// Sessions on every database backend: a save over two connections of one session commits both
// or neither, nested starts commit only at the outermost end, a failed commit is answered as a
// failure and the connections after it roll back. Without a database: the main session, the
// connection lookup per kind, forced connections, session data and the session lock.
#include "data/sessions.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <thread>

#include "core/field_records.h"
#include "core/main_settings.h"
#include "data/config_files.h"
#include "data/error_log.h"
#include "data/startup.h"
#include "platform/db/db_connection.h"
#include "tests/data/failed_start.h"
#include "tests/db_test_backends.h"
#include "tests/program_folder_lock.h"

using namespace qzv;
namespace fs = std::filesystem;

namespace {

T_DB_Data To_DB_Data(const plat::Db_Connect_Data& c) {
    T_DB_Data d;
    d.Driver_Name = c.driver;
    d.Server_Name = c.port > 0 ? c.server + ":" + std::to_string(c.port) : c.server;
    d.Sql_DB_Name = c.database;
    d.User_Name = c.user;
    d.Password = c.password;
    return d;
}

std::string Folder_Of(const fs::path& p) { return p.string() + "/"; }

// The core and the sessions for one test, with the main session working in a private folder.
class Sessions_Base {
protected:
    void start(const std::string& stem) {
        startup_.emplace();
        Session_Loaders() = {};  // the tests install the loaders they need
        Main_Data().SetDBE(dbeFDAC);
        folder_ = qzv::test::temp_folder() / (stem + "_" + std::to_string(getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        Main_Session()->set_path(Folder_Of(folder_));
    }
    void stop() {
        Session_Loaders() = {};
        startup_.reset();
        fs::remove_all(folder_);
    }
    std::string error_log() const {
        std::ifstream in(folder_ / "ERRLog.Log", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::optional<Startup> startup_;
    fs::path folder_;
};

// Two databases: the system database of the session's QZVINI.CFG and the data database of
// module "DS", which the company rows of the session data loading point elsewhere.
class Session_Transaction_Test : public ::testing::TestWithParam<std::string>,
                                 protected Sessions_Base {
protected:
    void SetUp() override {
        start("session_tx");
        if (GetParam() == "sqlite") {
            file_a_ = qzv::test::new_db_file("session_sys");
            file_b_ = qzv::test::new_db_file("session_data");
        }
        try {
            connect_a_ = qzv::test::backend_connect_data(GetParam(), file_a_);
            connect_b_ = qzv::test::backend_connect_data(GetParam(), file_b_);
        } catch (const std::runtime_error& e) {
            FAIL() << e.what();
        }
        // The server is spelt another way so that the data database gets its own server
        // connection (and its own transaction) on MariaDB too.
        if (connect_b_.server == "127.0.0.1") connect_b_.server = "127.1";
        T_DB_Data sys = To_DB_Data(connect_a_);
        data_b_ = To_DB_Data(connect_b_);
        ASSERT_EQ(Write_DB_Cfg_Ini(Get_Ini_Cfg_Name(Folder_Of(folder_)), sys), 0);
        Session_Loaders().module_db_data = [this](o_session&, o_module_db_data& d) {
            if (d.module_id() == "DS") d.db_data = data_b_;
        };
        outside_a_.open(connect_a_);
        outside_b_.open(connect_b_);
        for (const char* t : {"T_SYS_SAVE", "T_DATA_SAVE", "T_CHILD", "T_PARENT"})
            outside_a_.execute(std::string("DROP TABLE IF EXISTS ") + t);
        outside_b_.execute("DROP TABLE IF EXISTS T_DATA_SAVE");
        outside_a_.execute("CREATE TABLE T_SYS_SAVE (ID INTEGER)");
        outside_b_.execute("CREATE TABLE T_DATA_SAVE (ID INTEGER)");
    }
    void TearDown() override {
        outside_a_.close();
        outside_b_.close();
        stop();
        qzv::test::remove_db_file(file_a_);
        qzv::test::remove_db_file(file_b_);
    }

    long long count_a(const std::string& table) { return count(outside_a_, table); }
    long long count_b(const std::string& table) { return count(outside_b_, table); }
    static long long count(plat::Db_Connection& c, const std::string& table) {
        auto r = c.open_query("SELECT COUNT(*) AS N FROM " + table);
        return r->value("N").as_integer();
    }
    O_DB_Info* data_connection() { return Get_Session_DB_Info("", "DS", "001", DATA_DB_TYPE); }

    fs::path file_a_, file_b_;
    plat::Db_Connect_Data connect_a_, connect_b_;
    T_DB_Data data_b_;
    plat::Db_Connection outside_a_, outside_b_;
};

}  // namespace

TEST_P(Session_Transaction_Test, SaveOverTwoConnectionsCommitsBothOrNeither) {
    O_DB_Info* sys = Get_Sys_DB_Info("");
    O_DB_Info* data = data_connection();
    ASSERT_NE(sys, data);
    EXPECT_EQ(data->SQL_DB_Name(), data_b_.Sql_DB_Name);

    Start_Session_Transaction("");
    EXPECT_TRUE(sys->In_Transaction());
    sys->connection()->execute("INSERT INTO T_SYS_SAVE (ID) VALUES (1)");
    data->connection()->execute("INSERT INTO T_DATA_SAVE (ID) VALUES (1)");  // opens: joins
    EXPECT_TRUE(data->In_Transaction());
    EXPECT_FALSE(data->Shares_Engine(*sys));
    EXPECT_EQ(End_Session_Transaction(""), 0);
    EXPECT_FALSE(sys->In_Transaction());
    EXPECT_FALSE(data->In_Transaction());
    EXPECT_EQ(count_a("T_SYS_SAVE"), 1);
    EXPECT_EQ(count_b("T_DATA_SAVE"), 1);

    // One statement fails: the caller records it and nothing is saved.
    Start_Session_Transaction("");
    sys->connection()->execute("INSERT INTO T_SYS_SAVE (ID) VALUES (2)");
    data->connection()->execute("INSERT INTO T_DATA_SAVE (ID) VALUES (2)");
    try {
        data->connection()->execute("INSERT INTO T_NO_SUCH_TABLE (ID) VALUES (2)");
    } catch (const plat::Db_Error&) {
        Set_Session_Error_No("", -1104);
    }
    EXPECT_EQ(End_Session_Transaction(""), -1104);
    EXPECT_EQ(Get_Session_Error_No(""), 0);
    EXPECT_EQ(Get_Session_Transaction_Depth(""), 0);
    EXPECT_EQ(count_a("T_SYS_SAVE"), 1);
    EXPECT_EQ(count_b("T_DATA_SAVE"), 1);
}

TEST_P(Session_Transaction_Test, NestedStartsCommitOnlyAtTheOutermostEnd) {
    O_DB_Info* sys = Get_Sys_DB_Info("");
    O_DB_Info* data = data_connection();
    data->connection();  // listed and open before the start
    Start_Session_Transaction("");
    Start_Session_Transaction("");
    EXPECT_EQ(Get_Session_Transaction_Depth(""), 2);
    EXPECT_TRUE(data->In_Transaction());
    data->connection()->execute("INSERT INTO T_DATA_SAVE (ID) VALUES (1)");
    EXPECT_EQ(End_Session_Transaction(""), 0);  // the inner end
    EXPECT_EQ(Get_Session_Transaction_Depth(""), 1);
    EXPECT_TRUE(sys->In_Transaction());
    EXPECT_TRUE(data->In_Transaction());
    // The outer level fails: the inner end saved nothing.
    Set_Session_Error_No("", -1104);
    EXPECT_EQ(End_Session_Transaction(""), -1104);
    EXPECT_EQ(count_b("T_DATA_SAVE"), 0);

    Start_Session_Transaction("");
    Start_Session_Transaction("");
    Start_Session_Transaction("");
    data->connection()->execute("INSERT INTO T_DATA_SAVE (ID) VALUES (2)");
    EXPECT_EQ(End_Session_Transaction(""), 0);
    EXPECT_TRUE(data->In_Transaction());
    EXPECT_EQ(Force_End_Session_Transaction(""), 0);  // every level at once
    EXPECT_EQ(Get_Session_Transaction_Depth(""), 0);
    EXPECT_FALSE(data->In_Transaction());
    EXPECT_EQ(count_b("T_DATA_SAVE"), 1);
}

TEST_P(Session_Transaction_Test, ClosedConnectionIsAFailedCommitAndTheRestRollBack) {
    O_DB_Info* sys = Get_Sys_DB_Info("");
    O_DB_Info* data = data_connection();
    Start_Session_Transaction("");
    sys->connection()->execute("INSERT INTO T_SYS_SAVE (ID) VALUES (1)");
    data->connection()->execute("INSERT INTO T_DATA_SAVE (ID) VALUES (1)");
    sys->Close_Connection();  // its uncommitted row is gone with it
    EXPECT_EQ(End_Session_Transaction(""), -1050);
    EXPECT_NE(error_log().find("commit for closed db"), std::string::npos);
    // The server undoes a closed connection's work on its own time, and the outside connection
    // reads uncommitted rows: wait until it has.
    for (int i = 0; i < 100 && count_a("T_SYS_SAVE") != 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(count_a("T_SYS_SAVE"), 0);
    EXPECT_EQ(count_b("T_DATA_SAVE"), 0);  // ended after the failure: rolled back
    EXPECT_EQ(Get_Session_Transaction_Depth(""), 0);

    // The next save works again.
    Start_Session_Transaction("");
    sys->connection()->execute("INSERT INTO T_SYS_SAVE (ID) VALUES (2)");
    data->connection()->execute("INSERT INTO T_DATA_SAVE (ID) VALUES (2)");
    EXPECT_EQ(End_Session_Transaction(""), 0);
    EXPECT_EQ(count_a("T_SYS_SAVE"), 1);
    EXPECT_EQ(count_b("T_DATA_SAVE"), 1);
}

// The system connection's start is refused for real (SQLite: another connection holds the write
// lock; MariaDB: the server dropped the connection): the save answers -1050 and the data
// connection after it rolls back.
TEST_P(Session_Transaction_Test, FailedStartFailsTheSave) {
    O_DB_Info* sys = Get_Sys_DB_Info("");
    O_DB_Info* data = data_connection();
    plat::Db_Connection& db = *sys->connection();
    qzv::test::Make_Next_Start_Fail(GetParam(), db, outside_a_);
    Start_Session_Transaction("");
    if (outside_a_.in_transaction()) outside_a_.rollback();
    data->connection()->execute("INSERT INTO T_DATA_SAVE (ID) VALUES (1)");
    EXPECT_EQ(End_Session_Transaction(""), -1050);
    EXPECT_NE(error_log().find("exception error in start trans. Db : "), std::string::npos);
    EXPECT_EQ(count_b("T_DATA_SAVE"), 0);

    Start_Session_Transaction("");
    sys->connection()->execute("INSERT INTO T_SYS_SAVE (ID) VALUES (2)");
    data->connection()->execute("INSERT INTO T_DATA_SAVE (ID) VALUES (2)");
    EXPECT_EQ(End_Session_Transaction(""), 0);
    EXPECT_EQ(count_a("T_SYS_SAVE"), 1);
    EXPECT_EQ(count_b("T_DATA_SAVE"), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, Session_Transaction_Test,
                         ::testing::Values(std::string("sqlite"), std::string("mariadb")),
                         [](const auto& info) { return info.param; });

// A deferred foreign key fails the system connection's commit: the save answers the commit's
// code and the data connection after it rolls back. SQLite only: MariaDB checks foreign keys at
// each statement.
class Session_Commit_Failure_Test : public Session_Transaction_Test {};

TEST_P(Session_Commit_Failure_Test, DeferredConstraintFailsTheSave) {
    outside_a_.execute("CREATE TABLE T_PARENT (ID INTEGER PRIMARY KEY)");
    outside_a_.execute(
        "CREATE TABLE T_CHILD (ID INTEGER, PARENT_ID INTEGER REFERENCES T_PARENT (ID) "
        "DEFERRABLE INITIALLY DEFERRED)");
    O_DB_Info* sys = Get_Sys_DB_Info("");
    O_DB_Info* data = data_connection();
    sys->connection()->execute("PRAGMA foreign_keys = ON");
    Start_Session_Transaction("");
    sys->connection()->execute("INSERT INTO T_CHILD (ID, PARENT_ID) VALUES (1, 99)");
    data->connection()->execute("INSERT INTO T_DATA_SAVE (ID) VALUES (1)");
    EXPECT_EQ(End_Session_Transaction(""), -1052);
    EXPECT_EQ(count_a("T_CHILD"), 0);
    EXPECT_EQ(count_b("T_DATA_SAVE"), 0);
    EXPECT_NE(error_log().find("commit Db error : "), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Backends, Session_Commit_Failure_Test,
                         ::testing::Values(std::string("sqlite")),
                         [](const auto& info) { return info.param; });

namespace {

class Session_Lookup_Test : public ::testing::Test, protected Sessions_Base {
protected:
    void SetUp() override { start("session_lookup"); }
    void TearDown() override {
        fs::remove(Program_Path() + "QZVLOC.CFG");
        stop();
    }
    // A QZVINI.CFG of an SQLite database in the folder.
    static void Write_Ini(const fs::path& folder, const std::string& database) {
        fs::create_directories(folder);
        T_DB_Data d;
        d.Driver_Name = "SQLITE";
        d.Sql_DB_Name = database;
        ASSERT_EQ(Write_DB_Cfg_Ini(Get_Ini_Cfg_Name(Folder_Of(folder)), d), 0);
    }
    test::Program_Folder_Lock folder_lock_;  // QZVLOC.CFG is written in the program folder
};

}  // namespace

TEST_F(Session_Lookup_Test, TheMainSessionAnswersEveryLookup) {
    o_session* main = Main_Session();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(Default_Session_Id(), main->session_id());
    EXPECT_EQ(main->comp_id(), "001");
    EXPECT_EQ(Get_Session(""), main);
    EXPECT_EQ(Get_Session("ANY_ID"), main);  // single-session mode
    EXPECT_EQ(Session_List().count(), 1);
    EXPECT_EQ(Session_List().get_new_session(), main);
    EXPECT_EQ(Session_List().remove_session(main->session_id()), -1);
    EXPECT_EQ(Session_List().get_session_error("other"), 0);

    // The listed sessions of other ids, as the many-session mode makes them.
    o_session* xx = Session_List().get_listed_session("XX");
    EXPECT_EQ(xx->session_id(), "XX");
    EXPECT_EQ(xx->site_account_id(), "XX");
    EXPECT_EQ(xx->comp_id(), "001");
    const char* home = std::getenv("HOME");
    std::string home_folder = fs::path(home && *home ? home : "/").lexically_normal().string();
    if (home_folder.back() != '/') home_folder += '/';
    EXPECT_EQ(xx->path(), home_folder);
    EXPECT_EQ(Session_List().get_listed_session("XX"), xx);
    o_session* other = Session_List().get_listed_session("S_OTHER");
    EXPECT_EQ(other->site_account_id(), "");
    EXPECT_EQ(other->path(), Program_Path());
    EXPECT_EQ(Session_List().count(), 3);
    EXPECT_EQ(Session_List().remove_session("XX"), 0);
    EXPECT_EQ(Session_List().remove_session("XX"), -1);
}

TEST_F(Session_Lookup_Test, ConnectionsPerKind) {
    Write_Ini(folder_, "/tmp/sys_a.sqlite");
    O_DB_Info* sys = Get_Sys_DB_Info("");
    EXPECT_EQ(sys->SQL_DB_Name(), "/tmp/sys_a.sqlite");
    EXPECT_EQ(sys->DB_Type(), SYS_DB_TYPE);
    EXPECT_EQ(Get_Session_Native_Driver(""), "SQLITE");
    EXPECT_EQ(Get_Session_DB_Info("", "", "", CONFIG_DB_TYPE), sys);

    // The same folder spelt another way is not read again; another folder is.
    Write_Ini(folder_, "/tmp/sys_b.sqlite");
    Set_Session_Path("", folder_.string() + "/./");
    EXPECT_EQ(Get_Sys_DB_Info("")->SQL_DB_Name(), "/tmp/sys_a.sqlite");
    const fs::path second = folder_ / "second";
    Write_Ini(second, "/tmp/sys_c.sqlite");
    Set_Session_Path("", second.string());
    EXPECT_EQ(Get_Sys_DB_Info("")->SQL_DB_Name(), "/tmp/sys_c.sqlite");
    // A database named relative to the folder lies in the folder.
    const fs::path third = folder_ / "third";
    Write_Ini(third, "./sys_d.sqlite");
    Set_Session_Path("", third.string());
    EXPECT_EQ(Get_Sys_DB_Info("")->SQL_DB_Name(), Folder_Of(third) + "sys_d.sqlite");
    Main_Session()->set_path(Folder_Of(folder_));

    // Other kinds: per module and company, made with the session's company.
    O_DB_Info* ds = Get_Session_DB_Info("", "ds", "005", DATA_DB_TYPE);
    ASSERT_NE(ds, nullptr);
    EXPECT_EQ(ds->comp_id(), "001");
    EXPECT_EQ(ds->DB_Type(), DATA_DB_TYPE);
    EXPECT_EQ(ds->SQL_DB_Name(), "/tmp/sys_b.sqlite");
    EXPECT_EQ(Get_Module_DB_Info("", "DS", "005", DATA_DB_TYPE), ds);
    EXPECT_EQ(Session_List().module_db_data_list().count(), 1);
    Get_Session_DB_Info("", "IV", "005", HISTORY_DB_TYPE);  // same database: same connection
    EXPECT_EQ(Session_List().module_db_data_list().count(), 2);
    EXPECT_EQ(Main_Session()->db_info_list().count(), 1);
    o_module_db_data* cached = Session_List().get_module_db_data("", "ds", "005");
    EXPECT_EQ(cached->site_account_id, Upper_Text(Folder_Of(folder_)));

    // The local connection comes from QZVLOC.CFG of the program folder.
    EXPECT_EQ(Has_Loc_DB_Name(), Logic_False);
    T_DB_Data loc;
    loc.Driver_Name = "SQLITE";
    loc.Sql_DB_Name = "/tmp/loc.sqlite";
    ASSERT_EQ(Write_DB_Cfg_Ini(Get_Prog_Loc_Cfg_Name(), loc), 0);
    EXPECT_EQ(Has_Loc_DB_Name(), Logic_True);
    EXPECT_EQ(Get_Loc_DB_Info()->DB_Type(), LOC_DB_TYPE);

    // A forced connection answers every kind.
    O_DB_Info forced;
    Set_Session_Force_DB_Info("", &forced);
    for (T_DB_TYPE kind : {LOC_DB_TYPE, CONFIG_DB_TYPE, SYS_DB_TYPE, DATA_DB_TYPE})
        EXPECT_EQ(Get_Session_DB_Info("", "DS", "001", kind), &forced) << kind;
    Clear_Session_Force_DB_Info("");
    EXPECT_EQ(Get_Sys_DB_Info(""), sys);

    // A connection for given data is found by server and database, else made.
    T_DB_Data other = loc;
    other.DB_Type = SEND_DB_TYPE;
    O_DB_Info* by_data = Get_DB_Info_By_Data("", other);
    EXPECT_EQ(by_data->DB_Type(), SEND_DB_TYPE);
    EXPECT_EQ(Get_DB_Info_By_Data("", other), by_data);
}

TEST_F(Session_Lookup_Test, SessionDataAndPath) {
    o_session* s = Main_Session();
    s->set_user_id("U1");
    O_DB_Info* ds = Get_Session_DB_Info("", "DS", "001", DATA_DB_TYPE);
    O_Flds flds;
    s->get_session_data(flds);
    EXPECT_EQ(flds.get_text("USER_ID"), "U1");
    EXPECT_EQ(flds.get_text("PATH"), Folder_Of(folder_));
    flds.put_text("USER_ID", "");
    flds.put_text("COMP_ID", "002");
    flds.put_text("ACCOUNT_ID", "SITE9");
    s->set_session_data(flds);
    EXPECT_EQ(s->user_id(), "U1");
    EXPECT_EQ(s->comp_id(), "002");
    EXPECT_EQ(s->site_account_id(), "SITE9");
    EXPECT_EQ(ds->comp_id(), "001");  // the connections are not told
    s->set_comp_id("003");
    EXPECT_EQ(ds->comp_id(), "003");
    EXPECT_EQ(s->sys_db_info().comp_id(), "000");

    s->sys_db_info().set_Driver_Name("SQLITE");
    s->set_path(Folder_Of(folder_));  // the same path: nothing is reset
    EXPECT_EQ(s->sys_db_info().Driver_Name(), "SQLITE");
    s->set_path(Folder_Of(folder_ / "elsewhere"));
    EXPECT_EQ(s->sys_db_info().Driver_Name(), "");

    s->set_user_type(utCOMPANY_SUPER_USER);
    EXPECT_EQ(s->security().user_id(), "U1");
    EXPECT_EQ(s->security().user_type(), utCOMPANY_SUPER_USER);
    s->put_logic_param("SHOW_TIPS", Logic_True);
    EXPECT_EQ(s->get_logic_param("SHOW_TIPS"), Logic_True);
    EXPECT_EQ(s->load_main_params(), -1);  // single-session mode loads nothing here
    EXPECT_EQ(s->idle_seconds(), 0);
    EXPECT_FALSE(s->is_expired());
}

TEST_F(Session_Lookup_Test, SessionLockIsReentrantAndExclusive) {
    std::lock_guard outer(Session_Lock());
    EXPECT_TRUE(Session_Lock().try_lock());  // the holder enters again
    Session_Lock().unlock();
    EXPECT_EQ(Get_Session(""), Main_Session());  // lookups inside the lock
    bool other_thread_entered = true;
    std::thread([&] {
        other_thread_entered = Session_Lock().try_lock();
        if (other_thread_entered) Session_Lock().unlock();
    }).join();
    EXPECT_FALSE(other_thread_entered);
}

TEST_F(Session_Lookup_Test, CopyFromSession) {
    o_session* from = Session_List().get_listed_session("S_FROM");
    o_session* to = Session_List().get_listed_session("S_TO");
    from->set_user_id("U7");
    from->set_path(Folder_Of(folder_));
    from->languages().add_data(LATIN, "English");
    from->put_logic_param("P1", Logic_True);
    auto* listed = new O_DB_Info;
    listed->set_Driver_Name("SQLITE");
    listed->set_SQL_DB_Name("/tmp/from.sqlite");
    from->add_db_info(listed);
    O_DB_Info forced_from, forced_to;
    forced_from.set_SQL_DB_Name("/tmp/forced.sqlite");
    from->set_force_db_info(&forced_from);
    to->copy_from_session(*from);  // the other has a forced connection, this one none
    EXPECT_EQ(to->user_id(), "U7");
    EXPECT_EQ(to->path(), Folder_Of(folder_));
    EXPECT_EQ(to->languages().ltext(), "English");
    EXPECT_EQ(to->get_logic_param("P1"), Logic_True);
    ASSERT_EQ(to->db_info_list().count(), 1);
    EXPECT_NE(to->db_info_list().get_item(0), listed);
    EXPECT_EQ(to->db_info_list().get_item(0)->SQL_DB_Name(), "/tmp/from.sqlite");
    EXPECT_EQ(to->force_db_info(), nullptr);
    to->set_force_db_info(&forced_to);
    to->copy_from_session(*from);
    EXPECT_EQ(forced_to.SQL_DB_Name(), "/tmp/forced.sqlite");
    from->clear_force_db_info();
    to->clear_force_db_info();
}
