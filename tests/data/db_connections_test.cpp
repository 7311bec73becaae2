// Connections on every backend: shared engine connections and their use count, a failed open
// that succeeds when tried again, the table list and table existence, the refused drivers and
// engines; then the connection data rules that need no database.
#include "data/db_connections.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>

#include "core/db_kinds.h"
#include "core/field_records.h"
#include "core/main_settings.h"
#include "data/error_log.h"
#include "data/startup.h"
#include "platform/db/db_connection.h"
#include "tests/data/db_info_fixture.h"

using namespace qzv;
using qzv::test::Db_Info_Test;

namespace {

// The two rulers frame an entry in the error log. Each is 200 characters plus its line break, so a
// search for one also checks that the line ends there.
const std::string stars = std::string(200, '*') + "\n";
const std::string equals = std::string(200, '=') + "\n";

}  // namespace

TEST_P(Db_Info_Test, SharedConnectionAndUseCount) {
    outside_.execute("CREATE TABLE A00003STB (ID INTEGER)");
    int opened = 0;
    // The rule runs at each successful open, also when the engine connection is shared, hence two
    // calls for a and b. It refers to a local variable; TearDown installs an empty rule so that it
    // cannot be called by a later test.
    Set_DB_Open_Rule([&opened](O_DB_Info&) { ++opened; });

    O_DB_Info a, b;
    fill(a);
    fill(b);
    // Driver, server and user in another letter case still share.
    std::string lower = b.Driver_Name();
    // The cast keeps the argument in the range std::tolower accepts, as a negative char would be
    // undefined behaviour.
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    b.set_Driver_Name(lower);
    b.set_User_Name(Upper_Text(b.User_Name()));
    EXPECT_EQ(a.tag(), 0);
    ASSERT_EQ(a.Open_DB(), 0) << error_log();
    // The tag is the use count of the engine connection, not of the object, so after the second
    // open both a and b report 2.
    EXPECT_EQ(a.tag(), 1);
    ASSERT_EQ(b.Open_DB(), 0) << error_log();
    EXPECT_EQ(a.tag(), 2);
    EXPECT_EQ(b.tag(), 2);
    EXPECT_EQ(a.connection(), b.connection());
    EXPECT_EQ(opened, 2);

    // Closing gives up one use: 2 becomes 1 and a stays connected. The engine connection is closed
    // when the last use goes, at a.Close_DB().
    EXPECT_EQ(b.Close_DB(), 0);
    EXPECT_TRUE(a.Connected());
    EXPECT_EQ(a.tag(), 1);
    EXPECT_EQ(a.Close_DB(), 0);
    EXPECT_FALSE(a.Connected());
    EXPECT_EQ(a.tag(), 0);
    EXPECT_EQ(a.Close_DB(), 0);  // nothing held: nothing happens

    // The next open finds the same engine connection again and connects it.
    ASSERT_EQ(a.Open_DB(), 0);
    ASSERT_EQ(b.Open_DB(), 0);
    EXPECT_EQ(a.connection(), b.connection());
    // A forced close ignores the use count: b still held a use, yet it is disconnected too and its
    // tag drops to 0.
    a.Force_Close_DB();
    EXPECT_FALSE(b.Connected());
    EXPECT_EQ(b.tag(), 0);

    // Another password is another server connection.
    O_DB_Info c;
    fill(c);
    // An empty password becomes "x" and any other gets an "x" added, so the result differs from
    // a's whatever the backend supplies.
    c.set_Password(c.Password().empty() ? "x" : c.Password() + "x");
    ASSERT_EQ(a.Open_DB(), 0);
    // MariaDB would refuse the changed password, so this part runs on the backends that open with
    // it.
    if (GetParam() != "mariadb") {
        ASSERT_EQ(c.Open_DB(), 0);
        EXPECT_NE(c.connection(), a.connection());
        EXPECT_EQ(a.tag(), 1);
        EXPECT_EQ(c.tag(), 1);
    }
    EXPECT_EQ(error_log().find("Can not read database tables"), std::string::npos) << error_log();
}

// Follows one O_DB_Info through a refused open, the log entry this leaves, and a second try with
// the same object after the cause has been removed.
TEST_P(Db_Info_Test, FailedOpenIsLoggedWithoutPasswordAndRetried) {
    O_DB_Info info;
    fill(info);
    const std::string good_password = info.Password();
    // The folder "later" does not exist yet, and SQLite creates a missing file but not a missing
    // folder.
    const std::string missing = (folder_ / "later" / "x.sqlite").string();
    // MariaDB refuses the password; SQLite (which ignores passwords) the missing folder.
    info.set_Password("Pw;X=1}secret");
    if (GetParam() != "mariadb") info.set_SQL_DB_Name(missing);
    ASSERT_EQ(info.Open_DB(), -1051);
    EXPECT_FALSE(info.Connected());
    EXPECT_EQ(info.tag(), 1);  // the engine connection stays for the next try
    // Without a connection the answer is -1055, which differs from the -1173 given for a table
    // that is not in the list.
    EXPECT_EQ(info.Table_Exist("X"), -1055);

    const std::string log = error_log();
    const std::string head = "Can Not Open Db : Driver =<" + info.Driver_Name() + ">  Server =<" +
                             info.Server_Name() + "> Db Name =<" + info.DB_Name() +
                             "> User Name = <" + info.User_Name() + ">\n";
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // a prefix.
    ASSERT_EQ(log.rfind(stars, 0), 0u) << log;
    const std::size_t at = log.find(head);
    ASSERT_NE(at, std::string::npos) << log;
    // The first line break after the head must be directly followed by the row of equals signs. An
    // engine message spread over two lines would make the two positions differ.
    EXPECT_EQ(log.find("\n", at + head.size()) + 1, log.find(equals, at))
        << "one message line: " << log;
    // The password contains ";", "=" and "}", which have a meaning in connection strings. Looking
    // for its tail also catches a mask that stops at one of these characters.
    EXPECT_EQ(log.find("secret"), std::string::npos) << log;
    // An empty string is found in any text at position 0, so the check would fail for a backend
    // without a password.
    if (!good_password.empty()) {
        EXPECT_EQ(log.find(good_password), std::string::npos) << log;
    }

    // Removes the cause of the failure: the right password for MariaDB, the missing folder for the
    // others.
    if (GetParam() == "mariadb")
        info.set_Password(good_password);
    else
        std::filesystem::create_directories(folder_ / "later");
    ASSERT_EQ(info.Open_DB(), 0) << error_log();
    EXPECT_TRUE(info.Connected());
    // The failed try already counted as one use, and the successful one does not add a second.
    EXPECT_EQ(info.tag(), 1);
    // SQLite may put off creating its file until the first write, so a table is made before the
    // file is looked for. On MariaDB the next SetUp drops it again.
    info.connection()->execute("CREATE TABLE T_SAVE (ID INTEGER)");
    if (GetParam() != "mariadb") {
        EXPECT_TRUE(std::filesystem::exists(missing));
    }
}

TEST_P(Db_Info_Test, TableListAndTableExist) {
    outside_.execute("CREATE TABLE A00003STB (ID INTEGER)");
    O_DB_Info info;
    fill(info);
    ASSERT_EQ(info.Open_DB(), 0);
    EXPECT_TRUE(info.tables_is_read());
    // The MariaDB database is shared and may hold other tables, so only a lower bound can be
    // expected.
    EXPECT_GE(info.Existing_Tables().count(), 1);
    EXPECT_EQ(info.DB_Owner(), "");
    EXPECT_EQ(info.Table_Exist("a00003stb"), 0);
    EXPECT_EQ(info.Table_Exist("A00003STB"), 0);
    // Names are compared whole: "A00003ST" is the start of an existing name and still counts as
    // missing.
    EXPECT_EQ(info.Table_Exist("A00003ST"), -1173);
    // SetUp dropped T_SAVE, so it is absent even when an earlier test created it.
    EXPECT_EQ(info.Table_Exist("T_SAVE"), -1173);
    EXPECT_EQ(info.DataBaseName(), info.DB_Name());
}

// The database files start empty; the shared MariaDB test database never is.
class Db_Info_File_Test : public Db_Info_Test {};

// Reading zero tables must not be taken for a failed read: the open returns 0, the log has no line
// about the tables, and Open_Error stays empty.
TEST_P(Db_Info_File_Test, EmptyDatabaseIsNoError) {
    O_DB_Info info;
    fill(info);
    ASSERT_EQ(info.Open_DB(), 0);
    EXPECT_EQ(info.Existing_Tables().count(), 0);
    EXPECT_EQ(error_log().find("Can not read database tables"), std::string::npos) << error_log();
    EXPECT_EQ(info.Open_Error(), "");
}

TEST_P(Db_Info_Test, EveryConnectingEngineSettingOpensThroughTheEngine) {
    for (T_DBE dbe : {dbeFDAC, dbeBDE, dbeSqlite}) {
        // The engine setting is global, so it is changed before each new connection object is
        // filled and opened.
        Main_Data().SetDBE(dbe);
        O_DB_Info info;
        fill(info);
        EXPECT_EQ(info.Open_DB(), 0) << dbe;
        // Gives up the use so that the next setting has to connect anew instead of joining a
        // connection that is still open.
        info.Close_DB();
    }
    // These two settings are refused with -1055, although the connection data is the same that
    // opened above.
    for (T_DBE dbe : {dbeADO, dbeExpress}) {
        Main_Data().SetDBE(dbe);
        O_DB_Info info;
        fill(info);
        EXPECT_EQ(info.Open_DB(), -1055) << dbe;
        EXPECT_FALSE(info.Connected());
    }
}

// The last argument names each test after its backend instead of a number. GoogleTest requires
// such names to be unique and made of letters, digits and underscores, so a new backend name must
// keep to that.
INSTANTIATE_TEST_SUITE_P(Backends, Db_Info_Test, ::testing::Values("sqlite", "mariadb", "odbc"),
                         [](const auto& info) { return info.param; });
INSTANTIATE_TEST_SUITE_P(Backends, Db_Info_File_Test, ::testing::Values("sqlite", "odbc"),
                         [](const auto& info) { return info.param; });

// ---- Without a database

namespace {

// Provides what O_DB_Info needs without a real database: the start-up state, the FDAC engine
// setting, and a session whose folder holds the error log and serves as the base for relative
// database names.
class DbInfo : public ::testing::Test {
protected:
    void SetUp() override {
        startup_.emplace();
        Main_Data().SetDBE(dbeFDAC);
        // The process id keeps test processes running at the same time out of each other's folder;
        // the removal below clears what an aborted run with the same id left.
        folder_ = qzv::test::temp_folder() / ("db_info_plain_" + std::to_string(getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        // The session folder ends in a backslash here, while the path rules expect folder +
        // "/DATA/SYS.DB": the separator must come out as one slash, neither doubled nor left as a
        // backslash.
        session_ = std::make_unique<qzv::test::Test_Session>("001", "U1", folder_.string() + "\\");
    }
    void TearDown() override {
        // Tears down in reverse order: engine connections first, then the session, then the
        // start-up state, and the folder with the log last.
        Free_Engine_Connections();
        session_.reset();
        startup_.reset();
        std::filesystem::remove_all(folder_);
    }
    // Returns the whole log as it stands on disk. A log that does not exist yet reads as an empty
    // string.
    std::string error_log() const {
        std::ifstream in(folder_ / "ERRLog.Log", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Held as optional so that it is built in SetUp and ended at a fixed point in TearDown, not
    // when the fixture object is destroyed.
    std::optional<Startup> startup_;
    std::filesystem::path folder_;
    std::unique_ptr<qzv::test::Test_Session> session_;
};

// Reads the owner from a table list given by the test.
class Listed_DB_Info : public O_DB_Info {
public:
    // Stands in for a read from the database: it fills the list, marks it as read, and clears the
    // owner so that the result of the previous case cannot pass for the new one.
    void list(const std::vector<std::string>& tables) {
        F_Existing_Tables.clear();
        for (const auto& t : tables) F_Existing_Tables.add(t);
        f_tables_is_read = true;
        F_DB_Owner.clear();
    }
};

}  // namespace

TEST_F(DbInfo, FileFormatsAndAccessAreRefusedWithALogLine) {
    for (const char* driver : {"DBASE", "PARADOX", "MSACCESS"}) {
        O_DB_Info info;
        info.set_Driver_Name(driver);
        info.set_SQL_DB_Name("data.mdb");
        info.set_Password("Pw;X=1}secret");
        EXPECT_EQ(info.Open_DB(), -1055) << driver;
        EXPECT_EQ(info.Table_Exist("X"), -1055);
        EXPECT_NE(error_log().find("Can Not Open Db : Driver =<" + std::string(driver) + ">"),
                  std::string::npos);
    }
    EXPECT_EQ(error_log().find("secret"), std::string::npos);
    // A connection without a driver name is refused with the same code.
    O_DB_Info blank;
    EXPECT_EQ(blank.Open_DB(), -1055);
}

// The key that shares engine connections tells passwords apart exactly but holds none of them.
TEST_F(DbInfo, EngineKeyKeepsNoPassword) {
    const std::string password = "Pw;X=1}secret";
    O_DB_Info a, same, other_case, other_user;
    // All four start with equal data, so each change below is the only possible reason for a
    // different key.
    for (O_DB_Info* info : {&a, &same, &other_case, &other_user}) {
        info->set_Driver_Name("MYSQL");
        info->set_Server_Name("db.example:3306");
        info->set_SQL_DB_Name("qzv");
        info->set_User_Name("clerk");
        info->set_Password(password);
    }
    // A user name in another letter case gives the same key, whereas a password differing only in
    // its first letter gives a new one.
    same.set_User_Name("CLERK");
    other_case.set_Password("pw;X=1}secret");
    other_user.set_User_Name("clerk2");
    const std::string key = Engine_Connection_Key(a);
    EXPECT_EQ(key.find("secret"), std::string::npos) << key;
    EXPECT_EQ(key.find("Pw;X"), std::string::npos) << key;
    EXPECT_EQ(Engine_Connection_Key(same), key);
    EXPECT_NE(Engine_Connection_Key(other_case), key);
    EXPECT_NE(Engine_Connection_Key(other_user), key);
    O_DB_Info blank;
    // Copies everything from a, then empties the password, so having no password must also count
    // as a difference.
    blank.assign_from_db_data(a.db_data());
    blank.set_Password("");
    EXPECT_NE(Engine_Connection_Key(blank), key);
}

TEST_F(DbInfo, OwnerFromTheTableList) {
    Listed_DB_Info info;
    info.set_Driver_Name("MSSQL");
    // The owner is the part directly before the table name, with its dot: "ERP.dbo.X" gives
    // "dbo.", not "ERP.". A name without a dot gives no owner, and an empty list falls back to
    // "dbo." for MSSQL.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"dbo.A00003STB"}, "dbo."},
        {{"ERP.dbo.X", "dbo.Y"}, "dbo."},
        {{"PLAIN"}, ""},
        {{}, "dbo."}};
    for (const auto& [tables, owner] : cases) {
        info.list(tables);
        info.Read_DB_Owner();
        EXPECT_EQ(info.DB_Owner(), owner);
    }
    info.list({"PLAIN"});
    // Under the ADO setting the same list, which gave an empty owner above, yields "dbo.".
    Main_Data().SetDBE(dbeADO);
    info.Read_DB_Owner();
    EXPECT_EQ(info.DB_Owner(), "dbo.");
}

TEST_F(DbInfo, ConnectionDataRules) {
    O_DB_Info info;
    info.set_Driver_Name("SQLITE");
    // The setter trims the outer blanks; the relative path is resolved later, in Adjust_Db_Info,
    // which also turns backslashes into slashes.
    info.set_SQL_DB_Name("  .\\DATA\\SYS.DB ");
    EXPECT_EQ(info.SQL_DB_Name(), ".\\DATA\\SYS.DB");
    info.Adjust_Db_Info();
    EXPECT_EQ(info.SQL_DB_Name(), folder_.string() + "/DATA/SYS.DB");
    // A bare name lies in the folder too, not in the working directory; done once.
    for (const char* name : {"qzv.sqlite", "sub/qzv.sqlite"}) {
        info.set_SQL_DB_Name(name);
        info.Adjust_Db_Info();
        info.Adjust_Db_Info();
        EXPECT_EQ(info.SQL_DB_Name(), folder_.string() + "/" + name);
    }
    // This is SQLite's name for a database in memory; with a folder in front it would become an
    // ordinary file.
    info.set_SQL_DB_Name(":memory:");
    info.Adjust_Db_Info();
    EXPECT_EQ(info.SQL_DB_Name(), ":memory:");

    // For a file format the resolved folder goes into DB_Path, and the alias is that path followed
    // by the name as entered, so ".\Dbf" appears unresolved at its end. DB_Name returns this
    // alias.
    O_DB_Info file;
    file.set_Driver_Name("DBASE");
    file.set_SQL_DB_Name(".\\Dbf");
    file.Adjust_Db_Info();
    EXPECT_EQ(file.DB_Path(), folder_.string() + "/Dbf");
    EXPECT_EQ(file.Is_Sql(), Logic_False);
    EXPECT_EQ(file.DB_Name(), file.DB_Alias());
    EXPECT_EQ(file.DB_Alias(), folder_.string() + "/Dbf" + ".\\Dbf");

    // For INTRBASE the relative name stays as entered and no path is set.
    O_DB_Info ib;
    ib.set_Driver_Name("INTRBASE");
    ib.set_SQL_DB_Name(".\\x.gdb");
    ib.Adjust_Db_Info();
    EXPECT_EQ(ib.SQL_DB_Name(), ".\\x.gdb");
    EXPECT_EQ(ib.DB_Path(), "");
    EXPECT_EQ(ib.Native_Driver_Name(), "INTRBASE");

    // Assign takes the company first, so the data it copies stays.
    O_DB_Info from;
    from.set_comp_id("001");
    from.set_module_id("SA");
    T_DB_Data d;
    d.Driver_Name = "MYSQL";
    d.Server_Name = "srv";
    d.Sql_DB_Name = "erp";
    d.User_Name = "u";
    d.Password = "p";
    d.DB_Type = DATA_DB_TYPE;
    from.assign_from_db_data(d);
    O_DB_Info to;
    to.Assign(from);
    T_DB_Data got;
    to.assign_to_db_data(got);
    EXPECT_EQ(got.Server_Name, "srv");
    EXPECT_EQ(got.Password, "p");
    EXPECT_EQ(got.DB_Type, DATA_DB_TYPE);
    EXPECT_EQ(to.comp_id(), "001");
    EXPECT_EQ(to.module_id(), "SA");
    // Another company clears the connection data; the same company keeps it.
    to.set_comp_id("001");
    EXPECT_EQ(to.Server_Name(), "srv");
    // A new company clears server and password but leaves DB_Type, so the company has to be set
    // before the connection data, as the fixture's fill does.
    to.set_comp_id("002");
    EXPECT_EQ(to.Server_Name(), "");
    EXPECT_EQ(to.Password(), "");
    EXPECT_EQ(to.DB_Type(), DATA_DB_TYPE);

    // Through the system-database fields and back. The password field holds the coded form,
    // which the loading takes as it stands.
    auto flds = from.Convert2Flds();
    O_DB_Info loaded;
    loaded.Load_from_Flds(*flds);
    EXPECT_EQ(loaded.Driver_Name(), "MYSQL");
    EXPECT_EQ(loaded.SQL_DB_Name(), "erp");
    EXPECT_EQ(loaded.Password(), flds->get_text("SYS_PASS"));
    EXPECT_NE(flds->get_text("SYS_PASS"), "p");
    T_DB_Data relative;
    relative.Driver_Name = "SQLITE";
    relative.Sql_DB_Name = ".\\DATA\\SYS.DB";
    // Loading from fields resolves a relative SQLite name by itself, with no separate call of
    // Adjust_Db_Info.
    loaded.Load_from_Flds(*Sys_DB_Data_To_Flds(relative));
    EXPECT_EQ(loaded.SQL_DB_Name(), folder_.string() + "/DATA/SYS.DB");

    O_Sys_DB_Info sys;
    EXPECT_EQ(sys.module_id(), "00");
    EXPECT_EQ(sys.comp_id(), "000");
    EXPECT_EQ(sys.DB_Type(), SYS_DB_TYPE);
    EXPECT_EQ(info.session_id(), Default_Session_Id());
}

TEST_F(DbInfo, RegistryAndEngineSetting) {
    // The registry is shared by the whole process, so the test compares with the count found at
    // the start instead of a fixed number.
    const int before = DB_Info_Registry().count();
    {
        O_DB_Info a;
        a.set_Server_Name("Srv");
        a.set_SQL_DB_Name("Erp");
        a.set_DB_Type(DATA_DB_TYPE);
        // Constructing an O_DB_Info registers it and the end of the block removes it again. The
        // lookups ignore letter case in server and database name but need the same DB_Type.
        EXPECT_EQ(DB_Info_Registry().count(), before + 1);
        EXPECT_EQ(DB_Info_Registry().get_db_info_by_server("SRV", "erp", DATA_DB_TYPE), &a);
        EXPECT_EQ(DB_Info_Registry().get_db_info_by_server("SRV", "erp", SYS_DB_TYPE), nullptr);
        EXPECT_EQ(DB_Info_Registry().get_db_info_by_session_server(Default_Session_Id(), "srv",
                                                                   DATA_DB_TYPE, "ERP"),
                  &a);
    }
    EXPECT_EQ(DB_Info_Registry().count(), before);

    Main_Data().SetDBE(dbeBDE);
    Read_DBE_Cfg(folder_.string());  // no file: unchanged
    EXPECT_EQ(Main_Data().DBE(), dbeBDE);
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // it is read. The first line decides, trimmed and in any letter case; "FDAC" on the second has
    // no effect.
    std::ofstream(folder_ / "qzvdbe.cfg") << "  sqlite \nFDAC\n";
    Read_DBE_Cfg(folder_.string());
    EXPECT_TRUE(Is_Sqlite_Engine());
    // The setting is SQLite at this point, so ending with dbeBDE shows that an unknown word
    // selects that engine and does not keep the current one.
    std::ofstream(folder_ / "qzvdbe.cfg") << "whatever\n";
    Read_DBE_Cfg(folder_.string());
    EXPECT_EQ(Main_Data().DBE(), dbeBDE);
}
