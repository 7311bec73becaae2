// Tests of the system-table utilities on a new database, on every backend.
#include "dictionary/system_table_utils.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/data_table.h"
#include "core/main_settings.h"
#include "core/system_params.h"
#include "data/error_log.h"
#include "db/new_database.h"
#include "tests/db/db_fixture.h"

namespace qzv {
namespace {

class System_Table_Utils : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
    }
};

// The table is there throughout; only the session's mail setting changes the answer from -1 to 0.
// The setting is switched off again at the end.
TEST_P(System_Table_Utils, MailTableOnlyWithMailOn) {
    Get_Session_Main_Params(sid_).set_use_Bareed(Logic_False);
    EXPECT_EQ(Bareed_Table_Exists(sid_), -1);
    Get_Session_Main_Params(sid_).set_use_Bareed(Logic_True);
    EXPECT_EQ(Bareed_Table_Exists(sid_), 0);
    Get_Session_Main_Params(sid_).set_use_Bareed(Logic_False);
}

TEST_P(System_Table_Utils, ValuesTableRows) {
    // The variable starts with a text so that the first call has to empty it. A caller must not
    // take an old value for a found one.
    std::string fld_name = "left over";
    Get_Values_Tbl_Fld_Name(sid_, "DS_SHIPMENT_PRINT", "SH1", fld_name);
    EXPECT_EQ(fld_name, "");
    EXPECT_EQ(Save_Values_Tbl_Row(sid_, "DS_SHIPMENT_PRINT", "SH1", "SH1", "U1"), 0);
    // The second save has the same key, DS_SHIPMENT_PRINT with SH1. It replaces the value "SH1" by
    // "SH1b" and adds no row.
    EXPECT_EQ(Save_Values_Tbl_Row(sid_, "DS_SHIPMENT_PRINT", "SH1", "SH1b", "U1"), 0);
    EXPECT_EQ(count("S_VALUES_TBL", "FLD_VAL='SH1b' AND COMP_NO='001' AND MODULE_ID='00'"), 1);
    EXPECT_EQ(count("S_VALUES_TBL"), 1);
    Get_Values_Tbl_Fld_Name(sid_, "DS_SHIPMENT_PRINT", "SH1", fld_name);
    EXPECT_EQ(fld_name, "U1");
    // The code contains quotes and has to be compared as one plain text. Read as part of the
    // condition it would match the stored row and give "U1".
    Get_Values_Tbl_Fld_Name(sid_, "DS_SHIPMENT_PRINT", "\" or \"1\"=\"1", fld_name);
    EXPECT_EQ(fld_name, "");
}

TEST_P(System_Table_Utils, DeletingAUsersPermissions) {
    for (const char* user : {"U1", "U2"})
        insert_row("S_USER_PERM_TBL", {{"OBJ_TYPE", "U"},
                                       {"USER_ID", user},
                                       {"COMP_ID", "001"},
                                       {"MODULE_ID", "SA"},
                                       {"MENU_ID", "M1"}});
    // A blank module id deletes nothing, yet counts as success. The unchanged count matters here,
    // not the result.
    EXPECT_EQ(Delete_User_Perms(sid_, " ", "001", "U1", "U"), 0);
    EXPECT_EQ(count("S_USER_PERM_TBL"), 2);
    // Names with double or single quotes match no user, so both rows must remain and the calls
    // still return 0.
    for (const char* user : {"\" or \"1\"=\"1", "U1\"", "U1' or '1'='1"}) {
        EXPECT_EQ(Delete_User_Perms(sid_, "SA", "001", user, "U"), 0) << user;
        EXPECT_EQ(count("S_USER_PERM_TBL"), 2) << user;
    }
    EXPECT_EQ(Delete_User_Perms(sid_, "SA", "001", "U1", "U"), 0);
    // The module, company and type are the same for both users, so only the user id separates the
    // deleted row from the kept one.
    EXPECT_EQ(count("S_USER_PERM_TBL", "USER_ID='U2'"), 1);
    EXPECT_EQ(count("S_USER_PERM_TBL"), 1);
}

// A given form decides alone: F1 also returns the control C of DS_X, although ST_ITEM was asked
// for. Without a form the dictionary id decides.
TEST_P(System_Table_Utils, DictionaryTableFieldsByFormElseById) {
    insert_row("S_DICT_TABLE_FIELDS_TBL",
               {{"DICT_ID", "ST_ITEM"}, {"FORM_NAME", "F1"}, {"CTRL_NAME", "B"}});
    insert_row("S_DICT_TABLE_FIELDS_TBL",
               {{"DICT_ID", "ST_ITEM"}, {"FORM_NAME", "F2"}, {"CTRL_NAME", "A"}});
    insert_row("S_DICT_TABLE_FIELDS_TBL",
               {{"DICT_ID", "DS_X"}, {"FORM_NAME", "F1"}, {"CTRL_NAME", "C"}});
    struct Case {
        const char* dict;
        const char* form;
        // The control names are joined in the order of the rows, so "AB" checks the sorting as
        // well; B was inserted before A.
        const char* ctrls;
    } cases[] = {
        {"ST_ITEM", "F1", "BC"},
        {"ST_ITEM", "", "AB"},
        {"\" or \"1\"=\"1", "", ""},
        {"ST_ITEM", "F1\" or \"1\"=\"1", ""},
    };
    for (const Case& c : cases) {
        O_Data_Table table;
        EXPECT_EQ(Load_Dict_Table_Fields(sid_, c.dict, c.form, table, ""), 0) << c.dict;
        std::string ctrls;
        for (int row = 0; row < table.Rows_Count(); ++row)
            ctrls += table.Get_Cell_AsText("CTRL_NAME", row);
        EXPECT_EQ(ctrls, c.ctrls) << c.dict << " / " << c.form;
    }
    O_Data_Table table;
    // The last argument is a further condition on the rows. The query calls the table A, which the
    // condition has to use. Of the two ST_ITEM rows only B is left.
    EXPECT_EQ(Load_Dict_Table_Fields(sid_, "ST_ITEM", "", table, "A.CTRL_NAME = \"B\""), 0);
    EXPECT_EQ(table.Rows_Count(), 1);
}

TEST_P(System_Table_Utils, RequiredVersion) {
    Main_Data().main_module_id = "SA";
    EXPECT_EQ(Get_Valid_Version(sid_), 0);  // the new database asks for this version
    // A stored version above the program's gives -1005. A main module without a row, a blank
    // version and an empty table all ask for nothing and give 0.
    outside_.execute("UPDATE " + phys("S_CONFIG_TBL") + " SET VALID_VERSION='99.9'");
    EXPECT_EQ(Get_Valid_Version(sid_), -1005);
    Main_Data().main_module_id = "NO_SUCH";
    EXPECT_EQ(Get_Valid_Version(sid_), 0);
    Main_Data().main_module_id = "SA";
    outside_.execute("UPDATE " + phys("S_CONFIG_TBL") + " SET VALID_VERSION=' '");
    EXPECT_EQ(Get_Valid_Version(sid_), 0);
    // Against the program's stamp, compared as texts.
    O_Main_Data& m = Main_Data();
    // The version parts belong to the whole program. They are kept here and put back below, so
    // that later tests see the stamp they started with.
    const std::string saved[] = {m.Version_Year, m.Version_month, m.Version_day, m.Upgrade_No};
    Set_Version_Date();
    ASSERT_EQ(Main_Data().Version_No(), "250527");
    // As texts, "26" is above "250527" because its second character is greater, and "1" is below
    // it because its first is smaller; as numbers "26" would be far below. Trailing blanks do not
    // count.
    const std::pair<const char*, int> cases[] = {{"250527", 0},     {"250527  ", 0}, {"250526", 0},
                                                 {"250528", -1005}, {"26", -1005},   {"1", 0}};
    for (const auto& [stored, result] : cases) {
        outside_.execute("UPDATE " + phys("S_CONFIG_TBL") + " SET VALID_VERSION='" + stored + "'");
        EXPECT_EQ(Get_Valid_Version(sid_), result) << stored;
    }
    m.Version_Year = saved[0];
    m.Version_month = saved[1];
    m.Version_day = saved[2];
    m.Upgrade_No = saved[3];
    outside_.execute("DELETE FROM " + phys("S_CONFIG_TBL"));
    EXPECT_EQ(Get_Valid_Version(sid_), 0);
}

TEST_P(System_Table_Utils, LocationTable) {
    EXPECT_EQ(Loc_Tbl_Exists(), 0);
    // This working folder names no local database: no path passwords, whatever the rows hold.
    ASSERT_EQ(Get_Loc_DB_Info()->SQL_DB_Name(), "");
    insert_row("S_LOC_TBL", {{"PATH_CODE", "P2"}, {"PATH_PASS", "coded"}});
    // The row does hold a password, but without a local database the answer is -1.
    EXPECT_EQ(Has_Loc_Path_Passwords(sid_), -1);
}

INSTANTIATE_TEST_SUITE_P(Backends, System_Table_Utils, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
