// Tests of dictionary permissions, user-secured codes and user sites on the stored rows of a new
// database: which row wins, the codes of the user's groups, and the super user.
#include "dictionary/dictionary_permissions.h"

#include <gtest/gtest.h>

#include "core/main_settings.h"
#include "core/system_params.h"
#include "data/users_groups.h"
#include "db/new_database.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/session_dictionaries.h"
#include "tests/db/db_fixture.h"

namespace qzv {
namespace {

// Each test writes rows straight into a new database, runs a loader and then looks at the entries
// and shared lists the loader filled.
class Dict_Perms_Db : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be
        // checked before going on.
        if (HasFatalFailure()) return;
        Clear_Dict_On_Disk_Ids();
        // The session's own entries are built from these registered ones when they are looked up,
        // so X and Y must be there before a loader runs.
        for (const char* id : {"X", "Y"}) {
            auto dict = New_Dict(id);
            dict->F_Module_Id = "ST";
            Get_Module_Dict_List().Add(dict.release());
        }
    }
    // These lists are shared by the whole program; anything left in them would show up in the next
    // test.
    void TearDown() override {
        Get_Module_Dict_List().clear_data();
        Dict_User_Data_List().clear_data();
        Main_Data().User_Dict_Security.clear();
        Clear_Dict_On_Disk_Ids();
        Db_Test::TearDown();
    }
    // NO as user marks a row for the company as a whole, and NO as company a row tied to no
    // company.
    void perm(const char* comp, const char* user, const char* dict, const char* letters) {
        insert_row(
            "S_DICT_PERM_TBL",
            {{"COMP_ID", comp}, {"USER_ID", user}, {"DICT_ID", dict}, {"ACCESSPERM", letters}});
    }
    void access(const char* comp, const char* user, const char* dict, const char* code) {
        insert_row("S_USER_ACCESS_TBL",
                   {{"COMP_ID", comp}, {"USER_ID", user}, {"DICT_ID", dict}, {"ID_CODE", code}});
    }
};

// Each entry takes the letters of its own row, and the H in the row for X also sets its control
// mode.
TEST_P(Dict_Perms_Db, ALaterRowReplacesAllTwentyCharacters) {
    perm("001", "NO", "X", "AUDH");
    perm("001", "NO", "Y", "A");
    Load_Dict_Perms(sid_, "001", "NO");
    EXPECT_EQ(Get_Dict_By_Id(sid_, "X")->Perm().PermAsText(), "AUDH");
    EXPECT_EQ(Get_Dict_By_Id(sid_, "X")->Ctrl_Mode(), CONTROL_IS_HIDDEN);
    EXPECT_EQ(Get_Dict_By_Id(sid_, "Y")->Perm().PermAsText(), "A");
}

// For company 001 the user's row replaces the company's row completely: X ends with "C", not
// "AUC". The row of OTHER is not used, and the entry of company NO keeps its own letters.
TEST_P(Dict_Perms_Db, TheUsersRowWinsOverTheCompanysRow) {
    perm("NO", "NO", "X", "AUDC");
    perm("001", "NO", "X", "AU");
    perm("001", "ADMIN", "X", "C");
    perm("001", "OTHER", "X", "ZP");
    perm("001", "NO", "UNKNOWN", "A");  // no entry: nothing happens
    Load_Session_Dict_Perms(sid_);
    // Two different entries are compared: this one belongs to company NO, the next one to the
    // session's company.
    EXPECT_EQ(Find_Comp_Dict(sid_, "NO", "X")->Perm().PermAsText(), "AUDC");
    EXPECT_EQ(Get_Dict_By_Id(sid_, "X")->Perm().PermAsText(), "C");
}

TEST_P(Dict_Perms_Db, SecuredCodesOfTheUserAndItsGroups) {
    // Group membership is what brings in the rows stored under G_SALES: the group's codes are kept
    // in the user column with G_ before the group id.
    insert_row("S_USER_GRP_TBL", {{"COMP_ID", "001"}, {"USER_ID", "ADMIN"}, {"GROUP_ID", "SALES"}});
    access("001", "ADMIN", "X", "C1");
    access("001", "G_SALES", "X", "C2");
    access("001", "G_SALES", "X", "C1");  // in both: once
    access("001", "G_SALES", "Y", "Y1");
    access("001", "OTHER", "X", "C9");
    access("002", "ADMIN", "X", "C8");
    Load_All_User_Secured_Codes(sid_);
    O_Dict* x = Get_Dict_By_Id(sid_, "X");
    // C1 comes from the user and C2 from the group. C9 belongs to another user and C8 to another
    // company, so neither is loaded.
    ASSERT_EQ(x->F_User_Secured_Codes.count(), 2);
    EXPECT_EQ(x->F_User_Secured_Codes[0], "C1");
    EXPECT_EQ(x->F_User_Secured_Codes[1], "C2");
    EXPECT_EQ(Get_Dict_By_Id(sid_, "Y")->F_User_Secured_Codes.count(), 1);
    EXPECT_EQ(Main_Data().User_Dict_Security.count(), 2);
    o_dict_user_data_list& per_user = Dict_User_Data_List();
    EXPECT_EQ(per_user.secure_code_is_exist("001", "x", "C2", "admin"), Logic_True);
    EXPECT_EQ(per_user.secure_code_is_exist("001", "X", "C9", "ADMIN"), Logic_False);
    EXPECT_EQ(per_user.secure_code_is_exist("001", "X", "C9", "OTHER"), Logic_True);  // no rows

    // Access type 0: the listed codes are hidden, except from a super user of the module.
    x->F_User_Secured_Access_Type = 0;
    // The dictionary id is accepted in either of the two middle arguments; with both empty nothing
    // is secured.
    EXPECT_EQ(Is_Dict_Code_Secured(sid_, "", "X", "C1"), Logic_True);
    EXPECT_EQ(Is_Dict_Code_Allowed(sid_, "C9", "X"), Logic_True);
    EXPECT_EQ(Is_Dict_Code_Secured(sid_, "", "", "C1"), Logic_False);
    // The current user is shared beyond this test, so its type is kept and put back after the
    // check.
    const T_User_Type kept = Current_User().F_Local_User_Type;
    Current_User().F_Local_User_Type = utADMIN_USER;
    EXPECT_EQ(Is_Dict_Code_Secured(sid_, "X", "", "C1"), Logic_False);
    Current_User().F_Local_User_Type = kept;

    // One entry read anew keeps only its own rows.
    access("001", "ADMIN", "X", "C3");
    // Reading again gives C1, C2 and C3, not the two old codes plus three new ones.
    Load_User_Secured_Codes(x, sid_);
    EXPECT_EQ(x->F_User_Secured_Codes.count(), 3);
}

// View type 0 puts a site in the shown list and 1 in the hidden list. S3 belongs to company 002
// and appears in neither.
TEST_P(Dict_Perms_Db, UserSitesShownAndHidden) {
    Main_Data().User_Site_Show.add("OLD");
    insert_row("S_USER_SITE_TBL", {{"COMP_ID", "001"},
                                   {"USER_ID", "ADMIN"},
                                   {"OBJ_TYPE", "U"},
                                   {"SITE_ID", "S2"},
                                   {"VIEW_TYPE", "1"}});
    insert_row("S_USER_SITE_TBL", {{"COMP_ID", "001"},
                                   {"USER_ID", "ADMIN"},
                                   {"OBJ_TYPE", "U"},
                                   {"SITE_ID", "S1"},
                                   {"VIEW_TYPE", "0"}});
    insert_row("S_USER_SITE_TBL", {{"COMP_ID", "002"},
                                   {"USER_ID", "ADMIN"},
                                   {"OBJ_TYPE", "U"},
                                   {"SITE_ID", "S3"},
                                   {"VIEW_TYPE", "0"}});
    // With the site field off, loading still empties the lists, so OLD disappears, but reads no
    // rows.
    Get_Session_Main_Params(sid_).set_Add_Site_Field(Logic_False);
    Load_User_Sites(sid_);
    EXPECT_TRUE(Main_Data().User_Site_Show.empty());
    Get_Session_Main_Params(sid_).set_Add_Site_Field(Logic_True);
    Load_User_Sites(sid_);
    // Put back before the ASSERT lines, since a failing ASSERT leaves the test at once and would
    // skip it.
    Get_Session_Main_Params(sid_).set_Add_Site_Field(Logic_False);
    ASSERT_EQ(Main_Data().User_Site_Show.count(), 1);
    EXPECT_EQ(Main_Data().User_Site_Show[0], "S1");
    ASSERT_EQ(Main_Data().User_Site_Hide.count(), 1);
    EXPECT_EQ(Main_Data().User_Site_Hide[0], "S2");
    Main_Data().User_Site_Show.clear();
    Main_Data().User_Site_Hide.clear();
}

// Every test of the fixture runs once per backend, so the loaders must give the same results on
// both.
INSTANTIATE_TEST_SUITE_P(Backends, Dict_Perms_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
