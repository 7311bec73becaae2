// Tests of session data loading: the user's rights merged from his rows, his groups' rows and
// module rows; a typed user id that tries to widen the query; company connection data.
#include "data/session_loading.h"

#include <gtest/gtest.h>

#include "data/connection_data_lists.h"
#include "data/security_data.h"
#include "data/sessions.h"
#include "tests/data/stored_tables_fixture.h"

namespace qzv {
namespace {

// Loads a session's rights and connection data from real tables and checks what reaches the
// session's objects. The fixture creates the user, permission, module and group tables and fills
// them with a few rows. load_as then puts a user id into the main session, runs the load and hands
// back that session's security object. Repeated loads in one test fill the same object, which
// shows what a load rebuilds and what it leaves. The last two tests add company tables, first
// calling the loader directly and then through the installed session loaders.
class Session_Loading_Db : public test::Stored_Tables_Test {
protected:
    void SetUp() override {
        Stored_Tables_Test::SetUp();
        create_table("S_USER_TBL",
                     "OBJ_TYPE VARCHAR(1), USER_ID VARCHAR(60), USER_TYPE VARCHAR(1)");
        create_table("S_USER_PERM_TBL",
                     "COMP_ID VARCHAR(20), OBJ_TYPE VARCHAR(1), USER_ID VARCHAR(60), MODULE_ID "
                     "VARCHAR(10), MENU_ID VARCHAR(20), ACCESSTYPE VARCHAR(20), PERMISSION "
                     "VARCHAR(20)");
        create_table("S_MODULE_USER_TBL",
                     "COMP_ID VARCHAR(20), OBJ_TYPE VARCHAR(1), USER_ID VARCHAR(60), MODULE_ID "
                     "VARCHAR(10), USER_TYPE VARCHAR(1)");
        create_table("S_USER_GRP_TBL",
                     "COMP_ID VARCHAR(20), GROUP_ID VARCHAR(20), USER_ID VARCHAR(60)");
        user("U1", "N");
        // No test loads ADM by name; its type A is what a query widened by the typed ids below
        // would find.
        user("ADM", "A");
        user("BOSS", "M");
        insert("S_USER_GRP_TBL", {{"COMP_ID", "001"}, {"GROUP_ID", "G1"}, {"USER_ID", "U1"}});
        perm("U", "U1", "ST", "M01", "IU");
        perm("G", "G1", "ST", "M01", "DP");
        perm("G", "G1", "ST", "M02", "V");
        perm("U", "U1", "ST", "M03", "I");
        perm("G", "G9", "ST", "M03", "D");  // a group U1 is not in
        // U1 gets O for GL from his own row and C through G1, so the load has to choose between
        // two types for one module.
        module_user("U", "U1", "GL", "O");
        module_user("G", "G1", "GL", "C");
        module_user("G", "G1", "ST", "I");
    }

    void user(const char* id, const char* type) {
        insert("S_USER_TBL", {{"OBJ_TYPE", "U"}, {"USER_ID", id}, {"USER_TYPE", type}});
    }
    void perm(const char* obj, const char* id, const char* module, const char* menu,
              const char* letters) {
        insert("S_USER_PERM_TBL", {{"COMP_ID", "001"},
                                   {"OBJ_TYPE", obj},
                                   {"USER_ID", id},
                                   {"MODULE_ID", module},
                                   {"MENU_ID", menu},
                                   {"ACCESSTYPE", "ALL_ACCESS"},
                                   {"PERMISSION", letters}});
    }
    void module_user(const char* obj, const char* id, const char* module, const char* type) {
        insert("S_MODULE_USER_TBL", {{"COMP_ID", "001"},
                                     {"OBJ_TYPE", obj},
                                     {"USER_ID", id},
                                     {"MODULE_ID", module},
                                     {"USER_TYPE", type}});
    }

    // The reference is to the main session's own security object, so one taken from an earlier
    // call shows the results of later loads too.
    o_security& load_as(const std::string& user_id) {
        Main_Session()->set_user_id(user_id);
        // EXPECT is needed here because the ASSERT macros return without a value, which a function
        // returning a reference can't do.
        EXPECT_EQ(Load_Session_Security(sid()), 0);
        return Main_Session()->security();
    }
};

TEST_P(Session_Loading_Db, UserGroupAndModuleRowsMerge) {
    o_security& sec = load_as("U1");
    EXPECT_EQ(sec.user_type(), utNORMAL_USER);
    // IU from U1's own row and DP from G1's row for the same menu are united.
    EXPECT_EQ(sec.get_menu_security_astext("ST", "M01"), "IUDP");
    // A right held only through a group applies to the menu entry.
    EXPECT_EQ(sec.get_menu_security_astext("ST", "M02"), "V");
    // Only the letter of U1's own row is there; the D of G9 would show if group rows were read
    // without checking membership.
    EXPECT_EQ(sec.get_menu_security_astext("ST", "M03"), "I");
    EXPECT_TRUE(sec.module_has_perm("ST"));
    // The company super user type held through G1 wins over the O of U1's own row.
    EXPECT_EQ(sec.get_module_user_type("GL"), utMODULE_COMPANY_SUPER_USER);
    EXPECT_EQ(sec.get_module_user_type("ST"), utDATA_ENTRY_USER);
    // Three module rows apply to U1, two for GL and one for ST; they merge into one row per
    // module.
    EXPECT_EQ(sec.module_table().Rows_Count(), 2);

    // The group lost its type for GL: a second load rebuilds the module rows.
    outside_.execute("UPDATE " + phys("S_MODULE_USER_TBL") +
                     " SET USER_TYPE = 'N' WHERE USER_ID = 'G1' AND MODULE_ID = 'GL'");
    load_as("U1");
    // With G1 down to N, the O of U1's own row decides. A row kept from the first load would still
    // answer company super user.
    EXPECT_EQ(sec.get_module_user_type("GL"), utQUERY_REPORT_USER);
}

TEST_P(Session_Loading_Db, SuperUserStopsAndTypedIdLoadsNothing) {
    o_security& sec = load_as("U1");
    const int rows = sec.permission_table().Rows_Count();
    // Without rows here, the later check that they were left alone would prove nothing.
    ASSERT_GT(rows, 0);
    // BOSS has type M, and the load ends once that type is known, so the permission rows of U1
    // stay in the table.
    load_as("BOSS");
    EXPECT_EQ(sec.user_type(), utMODULE_SUPER_USER);
    EXPECT_EQ(Main_Session()->user_type(), utMODULE_SUPER_USER);
    EXPECT_EQ(sec.permission_table().Rows_Count(), rows);  // left as it was

    // If the quote ended the text in the query, the rest would match ADM's row and give the admin
    // type. Instead the id matches no user: the type falls from BOSS's M back to normal, and the
    // rows left from U1 are cleared. The second id tries the same with single quotes.
    load_as("x\" or USER_TYPE=\"A");
    EXPECT_EQ(sec.user_type(), utNORMAL_USER);
    EXPECT_EQ(sec.permission_table().Rows_Count(), 0);
    EXPECT_EQ(sec.module_table().Rows_Count(), 0);
    load_as("x' or USER_TYPE='A");
    EXPECT_EQ(sec.user_type(), utNORMAL_USER);
    // A session id that names no session is not reported as an error.
    EXPECT_EQ(Load_Session_Security("NO SUCH SESSION"), 0);
}

TEST_P(Session_Loading_Db, CompanyRowsDirectModuleConnections) {
    const char* cols =
        "DATA_SRVR VARCHAR(40), DATA_DRVR VARCHAR(40), DATA_DB VARCHAR(40), "
        "DATA_USER VARCHAR(40), DATA_PASS VARCHAR(40)";
    create_table("S_MASTER_COMP_TBL", std::string("COMP_ID VARCHAR(20), ") + cols);
    create_table("S_MODULE_COMP_TBL",
                 std::string("MODULE_ID VARCHAR(10), COMP_ID VARCHAR(20), ") + cols);
    insert("S_MASTER_COMP_TBL", {{"COMP_ID", "002"},
                                 {"DATA_SRVR", "SRV2"},
                                 {"DATA_DB", "DB1"},
                                 {"DATA_USER", "u2"},
                                 {"DATA_PASS", "coded"}});
    // The module row goes on top of the company row: DB2 replaces DB1, while the blank server
    // counts as not given and leaves SRV2 in place.
    insert("S_MODULE_COMP_TBL",
           {{"MODULE_ID", "GL"}, {"COMP_ID", "002"}, {"DATA_DB", "DB2"}, {"DATA_SRVR", " "}});
    o_module_db_data data;
    data.db_data.Server_Name = "SYS";
    data.db_data.Driver_Name = "MYSQL";
    data.set_module_id("GL");
    data.comp_id = "002";
    Load_Module_Comp_DB_Data(*Main_Session(), data);
    EXPECT_EQ(data.db_data.Server_Name, "SRV2");
    EXPECT_EQ(data.db_data.Sql_DB_Name, "DB2");
    // Neither row names a driver, so the value set before the load survives.
    EXPECT_EQ(data.db_data.Driver_Name, "MYSQL");
    EXPECT_EQ(data.db_data.User_Name, "u2");
    // The password arrives just as it is stored; this load doesn't decode it.
    EXPECT_EQ(data.db_data.Password, "coded");

    o_module_db_data other;
    other.db_data.Server_Name = "SYS";
    other.set_module_id("ST");
    other.comp_id = "003";
    Load_Module_Comp_DB_Data(*Main_Session(), other);
    // Company 003 has no row in either table, so the data keeps the server it came with.
    EXPECT_EQ(other.db_data.Server_Name, "SYS");
}

TEST_P(Session_Loading_Db, InstalledLoadersFillTheSession) {
    create_table("S_PARAM_TBL",
                 "PARAM_ID VARCHAR(40), PARAM_VAL VARCHAR(200), S_PARAM TEXT, "
                 "COMP_NO VARCHAR(20), USER_NO VARCHAR(40)" +
                     audit_columns());
    insert("S_PARAM_TBL",
           {{"COMP_NO", "NO"}, {"USER_NO", "NO"}, {"PARAM_ID", "_USE_ALARM"}, {"PARAM_VAL", "1"}});
    create_table("S_MASTER_COMP_TBL",
                 "COMP_ID VARCHAR(20), DATA_SRVR VARCHAR(40), DATA_DRVR "
                 "VARCHAR(40), DATA_DB VARCHAR(40), DATA_USER VARCHAR(40), "
                 "DATA_PASS VARCHAR(40)");
    insert("S_MASTER_COMP_TBL", {{"COMP_ID", "007"}, {"DATA_DB", "DB7"}});
    // From here on the session's own calls reach the database through the program-wide loaders.
    Install_Session_Data_Loaders();
    o_session& session = *Main_Session();
    ASSERT_EQ(Load_Session_Main_Params(session), 0);
    EXPECT_EQ(session.basic_session()->main_params().get_param_text("_USE_ALARM"), "1");

    session.set_user_id("BOSS");
    // The load runs through the installed loader and also sets the session's own user type, from
    // BOSS's row.
    session.load_security();
    EXPECT_EQ(session.user_type(), utMODULE_SUPER_USER);

    // Creating the entry runs the installed connection loader, so DB7 from the row of company 007
    // is already filled in.
    o_module_db_data* data = Session_List().create_module_db_data(sid(), "GL", "007");
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->db_data.Sql_DB_Name, "DB7");
    // The loaders are shared by the whole program, so they are emptied again for the tests that
    // follow.
    Session_Loaders() = {};
}

// Each test runs once per backend, so the queries have to work in both SQL dialects.
INSTANTIATE_TEST_SUITE_P(Backends, Session_Loading_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
