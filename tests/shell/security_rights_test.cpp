// Tests of the rights of users and groups over a new system database: the union of a user's and
// his groups' menu rows, the effective user type, the saving and deleting of permission rows and
// module rows, the stored password, the command-line login, the default administrator, the
// permissions of a form opened by its id, and parameter objects.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/basic_sessions.h"
#include "core/digests.h"
#include "core/field_records.h"
#include "core/os_helpers.h"
#include "data/display_defaults.h"
#include "data/permissions.h"
#include "data/sessions.h"
#include "data/users_groups.h"
#include "dictionary/business_objects.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "shell/login_rules.h"
#include "shell/menu_rights.h"
#include "shell/param_objects.h"
#include "shell/security_records.h"
#include "shell/system_dict.h"
#include "shell/user_login.h"
#include "tests/db/db_fixture.h"
#include "tests/dictionary/business_object_test_support.h"
#include "tests/shell/menu_perm_rows_test_support.h"

namespace qzv {
namespace {

// Fills a new system database with users, groups, member, permission and module rows, then checks
// the rights functions by their return codes, by the objects they fill and by the rows left in the
// tables. Records whose saving matters go through Save_Security_Object on the session sid_, while
// rows that only set the scene are inserted raw. A login fills both the session and
// Current_User(), which takes no session and so is shared between tests; TearDown empties it.
// Because the password iteration count is shared in the same way, SetUp keeps the old one before
// lowering it.
class Security_Rights : public test::Menu_Perm_Rows_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Menu_Perm_Rows_Test::SetUp();
        // An ASSERT that fails in the base SetUp returns from that function only, so the failure
        // has to be asked for here before the database is relied on.
        if (HasFatalFailure()) return;
        // Read before the next line overwrites it, since TearDown has no other source for the old
        // count.
        kept_iterations_ = Password_Iterations();
        Set_Password_Iterations(1000);
    }
    void TearDown() override {
        Set_Password_Iterations(kept_iterations_);
        // Takes back what a login leaves behind: the id, the groups, the module rights and the
        // type. Otherwise a later test could find groups or an administrator's type that it never
        // set up.
        Current_User().SetId("");
        Current_User().F_Security_Groups.clear_data();
        Current_User().F_Modules_Security.clear_data();
        Current_User().F_Local_User_Type = utNORMAL_USER;
        Menu_Perm_Rows_Test::TearDown();
    }
    // Saves a user or group record of the type.
    void save_object(O_Security_Class& object, std::string_view id, T_User_Type type,
                     std::string_view password = {}) {
        object.SetId(id);
        object.F_Comp_Id = "001";
        object.f_session_id = sid_;
        object.F_Local_User_Type = type;
        // Of the two record types saved here only O_User has a password field. For an O_Group the
        // cast gives null and the password argument is ignored.
        if (auto* user = dynamic_cast<O_User*>(&object)) user->F_Password = password;
        // A failed ASSERT leaves only this helper and the calling test goes on, so the id is
        // printed to tell which record was not saved.
        ASSERT_EQ(Save_Security_Object(object), 0) << id;
    }
    void user(std::string_view id, T_User_Type type = utNORMAL_USER,
              std::string_view password = {}) {
        O_User u;
        save_object(u, id, type, password);
    }
    void group(std::string_view id, T_User_Type type = utNORMAL_USER, bool for_all = false) {
        O_Group g;
        // A group with this flag counts for a user without any row in S_USER_GRP_TBL; GALL in the
        // tests below is loaded that way.
        g.f_for_all_users = Bool_To_Logic(for_all);
        save_object(g, id, type);
    }
    // Inserts the bare link and does not look for the user or the group. One test below joins UM
    // to a G1 that it never creates.
    void member(const std::string& user_id, const std::string& group_id) {
        insert_row("S_USER_GRP_TBL",
                   {{"USER_ID", user_id}, {"GROUP_ID", group_id}, {"COMP_ID", "001"}});
    }
    // The type is the stored letter, such as "M" for a module super user or "S" for a company
    // super user. OBJ_TYPE is fixed to "U", so this makes rows of users and not of groups.
    void module_row(const std::string& id, const std::string& module, const std::string& comp,
                    const std::string& type) {
        insert_row("S_MODULE_USER_TBL", {{"OBJ_TYPE", "U"},
                                         {"USER_ID", id},
                                         {"MODULE_ID", module},
                                         {"COMP_ID", comp},
                                         {"USER_TYPE", type}});
    }
    // A dash means that the list has no entry for the menu id. An entry with every flag off would
    // give an empty text instead, so the two cases stay apart.
    static std::string letters(const O_main_Menu_Perm& perms, const char* menu_id) {
        const O_Menu_Item_Perm* entry = perms.Get(menu_id);
        return entry == nullptr ? "-" : entry->Perm->astext();
    }
    // Reads the column through outside_ and not through the session, so the test sees the text as
    // it is stored, not what loading a user makes of it.
    std::string stored_word(const std::string& id) {
        auto r = outside_.open_query("SELECT USER_WORD FROM " + phys("S_USER_TBL") +
                                     " WHERE USER_ID = '" + id + "'");
        return r->value("USER_WORD").as_text();
    }

    int kept_iterations_ = 0;
};

// Each menu id stands for one case: M1 has rows of both the user and his group, M2 of the group
// only, M3 of the group for all, M4 of a group he is not in, and M5 a row of his own in another
// company.
TEST_P(Security_Rights, MenuRightsAreTheUnionOfTheUserAndHisGroups) {
    user("U1");
    group("G1");
    group("GALL", utNORMAL_USER, true);  // counts for every user
    group("G3");                         // U1 is no member
    member("U1", "G1");
    // The two rows for M1 differ in access type as well as in letters, so that the check of
    // Access_Type() below can tell whose row decided it.
    perm_row("U", "U1", "M1", "V", REPORT_ACCESS);
    perm_row("G", "G1", "M1", "P", READ_WRITE_ACCESS);
    perm_row("G", "G1", "M2", "IUD");
    perm_row("G", "GALL", "M3", "A", PROCESS_ACCESS);
    perm_row("G", "G3", "M4", "V");
    perm_row("U", "U1", "M5", "V", REPORT_ACCESS, "002");  // another company

    O_User u1;
    u1.SetId("U1");
    u1.F_Comp_Id = "001";
    ASSERT_EQ(Load_User_Groups(sid_, u1), 0);
    // G1 comes from the member row and GALL from its flag, which makes 2; G3 has neither and stays
    // out.
    ASSERT_EQ(u1.F_Security_Groups.count(), 2);
    EXPECT_NE(u1.F_Security_Groups.Get("G1"), nullptr);
    EXPECT_NE(u1.F_Security_Groups.Get("GALL"), nullptr);

    O_main_Menu_Perm perms;
    ASSERT_EQ(Collect_User_Menu_Perms(sid_, u1, Text_Lines{"M1", "M2", "M3", "M4", "M5"}, perms),
              0);
    // V comes from the user's row and P from G1's, so the letters are joined where the access type
    // is taken from one row.
    EXPECT_EQ(letters(perms, "M1"), "VP");
    EXPECT_EQ(perms.Get("M1")->Perm->Access_Type(), REPORT_ACCESS);  // the user's row first
    EXPECT_EQ(letters(perms, "M2"), "IUD");
    EXPECT_EQ(letters(perms, "M3"), "A");
    EXPECT_EQ(letters(perms, "M4"), "-");
    EXPECT_EQ(letters(perms, "M5"), "-");

    // Only the listed menu ids are read.
    ASSERT_EQ(Collect_User_Menu_Perms(sid_, u1, Text_Lines{"M2"}, perms), 0);
    EXPECT_EQ(perms.count(), 1);

    // An administrator has no groups.
    O_User admin;
    admin.SetId("ADMIN");
    admin.F_Local_User_Type = utADMIN_USER;
    // GALL is still stored and counts for every normal user, so a count of 0 shows that it is left
    // out for an administrator too.
    ASSERT_EQ(Load_User_Groups(sid_, admin), 0);
    EXPECT_EQ(admin.F_Security_Groups.count(), 0);
}

// Each user isolates one source of the type. U2 and U3 have only a member group, U4 has a module
// row as well, U5 has only the group for all, and U6 has only a module row of company 002 while
// 001 is asked for.
TEST_P(Security_Rights, EffectiveTypeIsRaisedByMemberGroupsOnly) {
    group("GADMIN", utADMIN_USER);
    group("GENTRY", utDATA_ENTRY_USER);
    group("GALL", utADMIN_USER, true);
    user("U2");
    member("U2", "GADMIN");
    user("U3");
    member("U3", "GENTRY");
    user("U4");
    module_row("U4", "SA", "001", "M");
    member("U4", "GENTRY");
    user("U5");  // only the group for every user
    user("U6");
    module_row("U6", "SA", "002", "S");  // another company

    EXPECT_EQ(Get_Effective_User_Type(sid_, "U2", "SA", "001"), utADMIN_USER);
    EXPECT_EQ(Get_Effective_User_Type(sid_, "U3", "SA", "001"), utDATA_ENTRY_USER);
    // Two sources compete here: the module row gives module super user and GENTRY gives data entry
    // user. The higher one wins, so a group never lowers a user.
    EXPECT_EQ(Get_Effective_User_Type(sid_, "U4", "SA", "001"), utMODULE_SUPER_USER);
    // GALL is an administrator group, yet U5 stays normal. A group for all users that raised the
    // type would make everyone an administrator.
    EXPECT_EQ(Get_Effective_User_Type(sid_, "U5", "SA", "001"), utNORMAL_USER);
    EXPECT_EQ(Get_Effective_User_Type(sid_, "U6", "SA", "001"), utNORMAL_USER);
    // An id without any row is answered with the normal type, the one with the fewest rights, and
    // not with an error code.
    EXPECT_EQ(Get_Effective_User_Type(sid_, "NOBODY", "SA", "001"), utNORMAL_USER);
    EXPECT_EQ(Get_Effective_User_Type(sid_, "ADMIN", "SA", "001"), utADMIN_USER);
}

TEST_P(Security_Rights, PermissionRowsSavedAndDeletedForTheListOnly) {
    perm_row("U", "U1", "M2", "V");
    perm_row("U", "U1", "M3", "P");
    // Permission rows of users and groups share one table, and only OBJ_TYPE keeps equal ids
    // apart. This row must outlive each save and delete for the user U1.
    perm_row("G", "U1", "M1", "A");  // a group of the same id
    const std::string of_u1 = "OBJ_TYPE = 'U' AND USER_ID = 'U1'";

    O_main_Menu_Perm perms;
    perms.F_module_Id = "SA";
    auto m1 = std::make_unique<O_Menu_Item_Perm>(READ_WRITE_ACCESS);
    m1->menu_Id = "M1";
    m1->Perm->set_astext("IUD");
    perms.Add(std::move(m1));
    auto m2 = std::make_unique<O_Menu_Item_Perm>(READ_WRITE_ACCESS);
    m2->menu_Id = "M2";  // every flag off: its row goes, none comes
    perms.Add(std::move(m2));
    ASSERT_EQ(Save_User_Menu_Perms(sid_, perms, "001", "U", "U1"), 0);
    // Saving replaces the rows of the listed menu ids only. M1 is inserted, M2 is removed because
    // it has no flag on, and M3 is not in the list and stays, which leaves M1 and M3.
    EXPECT_EQ(count("S_USER_PERM_TBL", of_u1), 2);
    EXPECT_EQ(count("S_USER_PERM_TBL", of_u1 + " AND MENU_ID = 'M1' AND PERMISSION = 'IUD' AND "
                                               "ACCESSTYPE = 'READWRITE' AND MODULE_ID = 'SA'"),
              1);
    EXPECT_EQ(count("S_USER_PERM_TBL", of_u1 + " AND MENU_ID = 'M3'"), 1);
    EXPECT_EQ(count("S_USER_PERM_TBL", "OBJ_TYPE = 'G'"), 1);

    // An empty list deletes nothing (it would otherwise take every right of the user).
    O_main_Menu_Perm empty;
    EXPECT_EQ(Delete_User_Menu_Perm_Rows(sid_, empty, "U", "U1"), 0);
    EXPECT_EQ(Save_User_Menu_Perms(sid_, empty, "001", "U", "U1"), 0);
    EXPECT_EQ(count("S_USER_PERM_TBL", of_u1), 2);

    O_main_Menu_Perm just_m3;
    auto m3 = std::make_unique<O_Menu_Item_Perm>(READ_WRITE_ACCESS);
    // Only the menu id is set, since deletion goes by the ids in the list; the flags of the entry
    // play no part.
    m3->menu_Id = "M3";
    just_m3.Add(std::move(m3));
    EXPECT_EQ(Delete_User_Menu_Perm_Rows(sid_, just_m3, "U", "U1"), 0);
    EXPECT_EQ(count("S_USER_PERM_TBL", of_u1), 1);
}

// The user type decides which key columns hold "NO", meaning every one. A module super user's row
// is stored as SA/NO, a company super user's as NO/001, and a data entry user's as SA/001.
TEST_P(Security_Rights, ModuleRowsKeyedByTypeAndCompanyRightsDeleted) {
    struct Case {
        const char* id;
        T_User_Type type;
        const char* module;
        const char* comp;
    };
    const Case cases[] = {{"UM", utMODULE_SUPER_USER, "SA", "NO"},
                          {"US", utCOMPANY_SUPER_USER, "NO", "001"},
                          {"UI", utDATA_ENTRY_USER, "SA", "001"}};
    for (const Case& c : cases) {
        O_User u;
        u.SetId(c.id);
        u.F_Comp_Id = "001";
        u.f_session_id = sid_;
        // The constructor ties the object to the user passed to it, which is how functions given
        // only the user can reach his module rights. The user must therefore be filled in before
        // the object is saved.
        auto* m = new O_Module_Security_Class(&u, "SA");
        m->F_User_Type = c.type;
        ASSERT_EQ(Save_Module_Security(*m), 0) << c.id;
        ASSERT_EQ(Save_Module_Security(*m), 0) << c.id;  // updated, not doubled
        const std::string where = "USER_ID = '" + std::string(c.id) + "'";
        EXPECT_EQ(count("S_MODULE_USER_TBL", where), 1) << c.id;
        EXPECT_EQ(count("S_MODULE_USER_TBL", where + " AND MODULE_ID = '" + c.module +
                                                 "' AND COMP_ID = '" + c.comp + "'"),
                  1)
            << c.id;
    }

    // Deleting the rights in company 001 keeps the rows for every company.
    perm_row("U", "UM", "M1", "V");
    // With the permission row and the user record, this gives UM one row in each table that the
    // deletion has to clear, next to the SA/NO module row that has to stay.
    member("UM", "G1");
    user("UM");
    O_User um;
    um.SetId("UM");
    um.f_session_id = sid_;
    ASSERT_EQ(Delete_Security_Object(um), 0);
    EXPECT_EQ(count("S_USER_TBL", "USER_ID = 'UM'"), 0);
    EXPECT_EQ(count("S_MODULE_USER_TBL", "USER_ID = 'UM' AND COMP_ID = 'NO'"), 1);
    EXPECT_EQ(count("S_USER_PERM_TBL", "USER_ID = 'UM'"), 0);
    EXPECT_EQ(count("S_USER_GRP_TBL", "USER_ID = 'UM'"), 0);
    // US has no record in S_USER_TBL, and the call still answers 0, so rights can be deleted on
    // their own. His one module row is NO/001, which names the company, so it goes.
    ASSERT_EQ(Delete_Security_Object_Rights(sid_, "U", "US"), 0);
    EXPECT_EQ(count("S_MODULE_USER_TBL", "USER_ID = 'US'"), 0);
}

TEST_P(Security_Rights, SessionUserWithHisLanguageAndCloseDatePerModuleAndCompany) {
    user("U1");
    group("GALL", utNORMAL_USER, true);
    insert_row("S_MODULE_COMP_USER_TBL", {{"MODULE_ID", "SA"},
                                          {"COMP_ID", "001"},
                                          {"USER_ID", "U1"},
                                          {"LANGUAGE", "1"},
                                          {"CLOSE_DATE", "2026-03-31"}});
    // Only the id is put into the session here. Login_Session_User reads it from there and fills
    // Current_User() with the company and the groups.
    Set_Session_User_Id(sid_, "U1");
    ASSERT_EQ(Login_Session_User(sid_), 0);
    O_User& u1 = Current_User();
    EXPECT_EQ(u1.Id(), "U1");
    EXPECT_EQ(u1.F_Comp_Id, "001");
    EXPECT_NE(u1.F_Security_Groups.Get("GALL"), nullptr);
    // The login itself does not read the row of S_MODULE_COMP_USER_TBL, so the language is still
    // Arabic. Loading the row for SA turns the stored "1" into Latin and puts the close date on
    // the user's SA security object.
    EXPECT_EQ(u1.F_Lang, ARABIC);
    ASSERT_EQ(Load_Module_Comp_User_Row(u1, "SA"), 0);
    EXPECT_EQ(u1.F_Lang, LATIN);
    EXPECT_EQ(u1.get_Module_Security("SA")->F_Close_Date, "2026-03-31");
    // U1 has no row for GL, and a missing row is answered with -1225.
    EXPECT_EQ(Load_Module_Comp_User_Row(u1, "GL"), -1225);
}

TEST_P(Security_Rights, StoredPasswordIsAHashKeptUnlessANewOneIsTyped) {
    user("CLERK", utNORMAL_USER, "pw;1");
    const std::string stored = stored_word("CLERK");
    EXPECT_TRUE(Is_Login_Password_Hash(stored));
    EXPECT_EQ(stored.find("pw;1"), std::string::npos);

    O_User back;
    back.SetId("CLERK");
    back.f_session_id = sid_;
    ASSERT_EQ(Load_Security_Record(sid_, back), 0);
    EXPECT_EQ(back.F_Password, "");  // a loaded user holds no password
    back.F_Name.Assign("ك", "Clerk");
    ASSERT_EQ(Save_Security_Object(back), 0);
    // The record is saved with an empty password, which means keep the old one. The stored text is
    // compared whole, so even a new hash of the same password would fail here.
    EXPECT_EQ(stored_word("CLERK"), stored);
    EXPECT_EQ(Check_Login_Password(sid_, "CLERK", "pw;1"), 0);
    // Typing the stored hash as the password must fail, or anyone able to read the column could
    // log in with it.
    EXPECT_EQ(Check_Login_Password(sid_, "CLERK", stored), -1084);  // never the stored form

    back.F_Password = "new pw";
    ASSERT_EQ(Save_Security_Object(back), 0);
    EXPECT_EQ(Check_Login_Password(sid_, "CLERK", "new pw"), 0);
    // The new hash takes the place of the old one, so after the change the former password is
    // refused.
    EXPECT_EQ(Check_Login_Password(sid_, "CLERK", "pw;1"), -1084);
}

// Reads the arguments as the program does; the texts are copied, since the password's place is
// overwritten.
void Command_Line(const std::vector<std::string>& args) {
    // These buffers end with this function, so Read_Command_Line must not keep pointers into argv
    // after it returns.
    std::vector<std::vector<char>> texts;
    // The first place of argv is the program's name, so the arguments proper begin at index 1.
    texts.emplace_back(std::vector<char>{'q', 'z', 'v', '\0'});
    for (const std::string& arg : args) {
        texts.emplace_back(arg.begin(), arg.end());
        texts.back().push_back('\0');
    }
    std::vector<char*> argv;
    // The pointers are taken only once every text has its closing zero, because push_back can move
    // a buffer and leave an earlier pointer dangling.
    for (auto& text : texts) argv.push_back(text.data());
    Read_Command_Line(static_cast<int>(argv.size()), argv.data());
}

TEST_P(Security_Rights, CommandLineLoginChecksThePasswordBeforeTheUserIsTaken) {
    user("CLERK", utNORMAL_USER, "pw;1");
    group("GALL", utNORMAL_USER, true);
    insert_row("S_MASTER_COMP_TBL", {{"COMP_ID", "002"}});
    struct Case {
        std::vector<std::string> args;
        int result;
        const char* comp;
    };
    // The arguments are followed by position: company second, user third, password fourth, with ''
    // standing for an empty one. An empty or unknown user gives -1082, and a known user with a
    // wrong or empty password gives -1084. An empty company leads to 001.
    const Case cases[] = {
        {{"work", "", "''", "pw;1"}, -1082, ""},
        {{"work", "", "NOBODY", "pw;1"}, -1082, ""},
        {{"work", "", "CLERK", "wrong"}, -1084, ""},
        {{"work", "", "CLERK", "''"}, -1084, ""},  // empty: never a password
        {{"work", "''", "CLERK", "pw;1"}, 0, "001"},
        {{"work", "002", "CLERK", "pw;1"}, 0, "002"},
    };
    for (const Case& c : cases) {
        // The session starts with another user and company. After a failed login the user must be
        // empty and not SOMEONE, and after a good one the company must no longer be 009.
        Set_Session_User_Id(sid_, "SOMEONE");
        Set_Session_Comp_Id(sid_, "009");
        Command_Line(c.args);
        EXPECT_EQ(Command_Line_Login(sid_), c.result) << c.args[2] << " " << c.args[3];
        const bool in = c.result == 0;
        EXPECT_EQ(Get_Session_User_Id(sid_), in ? "CLERK" : "") << c.args[3];
        EXPECT_EQ(Current_User().Id(), in ? "CLERK" : "") << c.args[3];
        if (!in) continue;
        EXPECT_EQ(Get_Session_Comp_Id(sid_), c.comp);
        EXPECT_EQ(Current_User().F_Comp_Id, c.comp);
        EXPECT_NE(Current_User().F_Security_Groups.Get("GALL"), nullptr);
    }

    // The password from the environment; without any company the login fails.
    setenv("QZV_PASSWORD", "pw;1", 1);
    // The password argument is left out, so the one in the environment is used. It is the right
    // one, which means that the -1072 below comes from the missing company alone, and that the
    // user is cleared even though his password was accepted.
    Command_Line({"work", "", "CLERK"});
    outside_.execute("DELETE FROM " + phys("S_MASTER_COMP_TBL"));
    EXPECT_EQ(Command_Line_Login(sid_), -1072);
    EXPECT_EQ(Get_Session_User_Id(sid_), "");
    EXPECT_EQ(Current_User().Id(), "");
    // The environment variable and the arguments read last belong to the whole process. Both are
    // emptied so that a later login does not pick up CLERK's password.
    unsetenv("QZV_PASSWORD");
    Command_Line({});
}

// Every way in sets the session's user type from the user's row, and signing out takes it back
// to the normal user: the desktop log-in, the command-line log-in and the opening of the
// database read it alike.
TEST_P(Security_Rights, EveryLogInSetsTheSessionsUserType) {
    user("BOSS", utADMIN_USER, "pw;1");
    user("CLERK", utNORMAL_USER, "pw;1");
    user("OWNER", utCOMPANY_SUPER_USER, "pw;1");
    o_session* session = Get_Session(sid_);
    ASSERT_NE(session, nullptr);
    const auto type_after = [&](const std::function<int()>& log_in) {
        // Blanked before each login, so that a type left by the login before cannot make the check
        // pass.
        session->set_user_type_text("");
        // EXPECT is needed here, since a fatal ASSERT returns without a value and does not compile
        // in a lambda that returns one.
        EXPECT_EQ(log_in(), 0);
        EXPECT_EQ(session->security().user_type(), session->user_type());
        return session->user_type_text();
    };
    for (const auto& [id, letter] : {std::pair{"BOSS", "A"}, {"CLERK", "N"}, {"OWNER", "S"}}) {
        // Before C++20 a lambda cannot capture a structured binding, so the id is copied into a
        // capture of its own.
        EXPECT_EQ(type_after([&, user = id] { return Sign_In_User(sid_, user, "001"); }), letter)
            << id;
        Command_Line({"work", "001", id, "pw;1"});
        EXPECT_EQ(type_after([&] { return Command_Line_Login(sid_); }), letter) << id;
    }
    Command_Line({});
    // A blank id signs in the first administrator.
    EXPECT_EQ(type_after([&] { return Sign_In_User(sid_, "CLERK", "001"); }), "N");
    EXPECT_EQ(type_after([&] { return Sign_In_User(sid_, "", "001"); }), "A");
    EXPECT_EQ(Get_Session_User_Id(sid_), First_Admin_User_Id(sid_));
    // A signed-out user's display defaults no longer override the company's.
    Current_User().F_Defaults.Load_From_Flds(O_Flds());
    ASSERT_EQ(Current_User().F_Defaults.is_loaded(), Logic_True);
    Sign_Out_Session_User(sid_);
    EXPECT_EQ(session->user_type(), utNORMAL_USER);
    EXPECT_EQ(Current_User().F_Defaults.is_loaded(), Logic_False);
}

TEST_P(Security_Rights, NoAdministratorIsMadeWithoutAPassword) {
    // The new database already has a user, and with one present no default administrator would be
    // made, as the last call of this test shows.
    outside_.execute("DELETE FROM " + phys("S_USER_TBL"));
    // The password comes from a callback. An empty answer gives -1 and leaves the table without
    // any row.
    EXPECT_EQ(Create_Default_Admin_User(sid_, "BOSS", [] { return std::string(); }), -1);
    EXPECT_EQ(count("S_USER_TBL"), 0);
    EXPECT_EQ(Create_Default_Admin_User(sid_, "BOSS", [] { return std::string("b;oss"); }), 0);
    EXPECT_EQ(count("S_USER_TBL", "USER_ID = 'BOSS' AND USER_TYPE = 'A'"), 1);
    EXPECT_EQ(Check_Login_Password(sid_, "BOSS", "b;oss"), 0);
    // BOSS exists by now, so the call answers 0 but adds nobody: the count stays at 1.
    EXPECT_EQ(Create_Default_Admin_User(sid_, "OTHER", [] { return std::string("x"); }), 0);
    EXPECT_EQ(count("S_USER_TBL"), 1);
}

TEST_P(Security_Rights, FormPermissionsFromTheMenuEntryOfTheFormOrItsDictionaryModule) {
    // The system dictionary has to be started before S_USER can be looked up, and it is ended
    // again at the close of the test.
    ASSERT_EQ(System_Dict_Start(), 0);
    const O_Dict* users = Get_Dict_By_Id(sid_, "S_USER");
    ASSERT_NE(users, nullptr);
    EXPECT_EQ(users->F_Module_Id, "00");
    EXPECT_EQ(users->master_Table_Info_Name(), "S_USER_TBL");
    EXPECT_EQ(users->FSearch, "SEARCH_USER");
    user("CLERK");
    perm_row("U", "CLERK", "M_USERS", "VP", REPORT_ACCESS);
    // The users' form has its menu entry in module "00" only.
    const T_Form_Menu_Id_Finder kept =
        Set_Form_Menu_Id_Finder([](std::string_view, std::string_view module_id, std::string_view,
                                   std::string_view form_id, std::string_view, std::string_view) {
            return module_id == "00" && form_id == "USERS_FORM" ? "M_USERS" : "";
        });
    T_User_Type type = utNORMAL_USER;
    O_Perms perm;
    // Without a dictionary id only module SA is tried, and the finder knows no entry there. Naming
    // S_USER in the next call brings in that dictionary's module "00", where M_USERS is found and
    // CLERK's row gives "VP".
    EXPECT_EQ(Get_User_Form_Perms(sid_, "CLERK", "SA", "001", "USERS_FORM", "", "", type, perm),
              -1106);
    EXPECT_EQ(perm.astext(), "");
    EXPECT_EQ(
        Get_User_Form_Perms(sid_, "CLERK", "SA", "001", "USERS_FORM", "", "S_USER", type, perm), 0);
    EXPECT_EQ(perm.astext(), "VP");
    EXPECT_EQ(type, utNORMAL_USER);
    O_Perms other;
    EXPECT_EQ(Get_User_Form_Perms(sid_, "CLERK", "00", "001", "OTHER_FORM", "", "", type, other),
              -1106);
    O_Perms all;
    // The finder has no entry for OTHER_FORM, yet an administrator gets all seven letters and the
    // answer 0, where CLERK got -1106 for the same form.
    EXPECT_EQ(Get_User_Form_Perms(sid_, "ADMIN", "SA", "001", "OTHER_FORM", "", "", type, all), 0);
    EXPECT_EQ(type, utADMIN_USER);
    EXPECT_EQ(all.astext(), "IUDVPAC");
    Set_Form_Menu_Id_Finder(kept);
    System_Dict_End();
}

// A parameter property with its designed value.
void Param_Prop(plat::Component* owner, const char* name, const char* fld_name,
                const char* designed) {
    test::Make_Property(owner, name, PROPERTY_TEXT, fld_name)->Value().set_Text(designed);
}

// Each property pairs a name with a parameter id and a designed value, D1 to D6, that remains when
// no row applies. The order matters, because the test compares the properties with its expected
// values by index.
class Params_Object : public O_Abs_Class {
protected:
    using O_Abs_Class::O_Abs_Class;
    void Design() override {
        Param_Prop(this, "Machine_First", "P_MACHINE", "D1");
        Param_Prop(this, "User_Next", "P_USER", "D2");
        Param_Prop(this, "All_Last", "p_all", "D3");
        Param_Prop(this, "Same_Id", "P_ALL", "D4");  // the id once, ignoring case
        Param_Prop(this, "No_Row", "P_NONE", "D5");
        Param_Prop(this, "No_Field", "", "D6");
    }
};

TEST_P(Security_Rights, ParameterObjectsTakeMachineThenUserThenAllUsers) {
    // A row for one machine is kept in the same USER_NO column as a user's row, with the
    // computer's name as the owner, so the name is read at run time.
    const std::string machine = Get_Computer_Name();
    auto param = [&](const char* id, const std::string& owner, const char* value) {
        insert_row(
            "S_PARAM_TBL",
            {{"PARAM_ID", id}, {"PARAM_VAL", value}, {"COMP_NO", "001"}, {"USER_NO", owner}});
    };
    param("P_MACHINE", machine, "M1");
    param("P_MACHINE", "ADMIN", "U1");
    param("P_MACHINE", "NO", "N1");
    // The machine's row exists but its value is empty. It is passed over and the search goes on to
    // the user's row, so the result is U2.
    param("P_USER", machine, "");
    param("P_USER", "ADMIN", "U2");
    param("P_USER", "NO", "N2");
    param("P_ALL", "NO", "N3");
    // A row of some other user matches none of the three scopes, so No_Row keeps its designed D5.
    param("P_NONE", "OTHER", "X");

    Params_Object* object = plat::Make<Params_Object>(nullptr);
    // Six properties give four ids: P_MACHINE, P_USER, P_ALL and P_NONE. Same_Id repeats one of
    // them and No_Field has none.
    EXPECT_EQ(Collect_Class_Param_Ids(*object).count(), 4);
    EXPECT_EQ(Load_Class_Params(*object), Logic_True);
    const char* expected[][2] = {{"MACHINE_FIRST", "M1"}, {"USER_NEXT", "U2"}, {"ALL_LAST", "N3"},
                                 {"SAME_ID", "N3"},       {"NO_ROW", "D5"},    {"NO_FIELD", "D6"}};
    for (int i = 0; i < object->Prop_Count(); ++i)
        EXPECT_EQ(object->Props->Get_Prop(i)->AsText(), expected[i][1]) << expected[i][0];
    // The session holds the values too, under the property names in capitals and not under the
    // parameter ids; designed values such as D5 are among them.
    for (const auto& [name, value] : expected)
        EXPECT_EQ(Get_Basic_Session(sid_)->session_param().get_param_text(name), value) << name;

    // The all-users scope alone; then a failed read changes nothing.
    object->Get_Prop("Machine_First")->set_AsText("D1");
    EXPECT_EQ(Load_Gen_Class_Params(*object), 0);
    EXPECT_EQ(object->Get_Prop("Machine_First")->AsText(), "N1");
    // Dropping the table makes the next read fail. The value "kept" set after it would be lost if
    // the load cleared properties before reading.
    outside_.execute("DROP TABLE " + phys("S_PARAM_TBL"));
    object->Get_Prop("User_Next")->set_AsText("kept");
    EXPECT_EQ(Load_Class_Params(*object), Logic_False);
    EXPECT_EQ(object->Get_Prop("User_Next")->AsText(), "kept");
    // The object was made with a null owner, so the test has to free it.
    object->Free();
}

// Module rows of user "UD" for module SA: a row of every company (M), of the company (I), and
// LANG / OWNER_DEF / EDIT_COLOR that tell the rows apart.
TEST_P(Security_Rights, OnlyTheModuleRowOfTheCompanyIsRead) {
    struct Stored {
        const char* module;
        const char* comp;
        const char* type;
        const char* lang;
        const char* edit_color;
    };
    struct Case {
        const char* name;
        std::vector<Stored> rows;
        int result;
        T_User_Type type;
        T_Language lang;
        long double edit_color;
    };
    const Case cases[] = {
        {"the company row, not the one of every company",
         {{"SA", "NO", "M", "0", "11"}, {"SA", "001", "I", "1", "22"}},
         0,
         utDATA_ENTRY_USER,
         LATIN,
         22},
        {"only a row of every company",
         {{"SA", "NO", "M", "1", "11"}},
         -1225,
         utNORMAL_USER,
         ARABIC,
         7},
        {"only a row of every module",
         {{"NO", "001", "S", "1", "11"}},
         -1225,
         utNORMAL_USER,
         ARABIC,
         7},
        {"another company's row", {{"SA", "002", "C", "1", "11"}}, -1225, utNORMAL_USER, ARABIC, 7},
    };
    for (const Case& c : cases) {
        // The cases share the user UD, so rows left from the case before would change the result.
        outside_.execute("DELETE FROM " + phys("S_MODULE_USER_TBL"));
        for (const Stored& r : c.rows)
            insert_row("S_MODULE_USER_TBL", {{"OBJ_TYPE", "U"},
                                             {"USER_ID", "UD"},
                                             {"MODULE_ID", r.module},
                                             {"COMP_ID", r.comp},
                                             {"USER_TYPE", r.type},
                                             {"LANG", r.lang},
                                             {"OWNER_DEF", "1"},
                                             {"EDIT_COLOR", r.edit_color}});
        O_User u;
        u.SetId("UD");
        u.F_Comp_Id = "001";
        u.f_session_id = sid_;
        auto* m = new O_Module_Security_Class(&u, "SA");
        // No stored row has the color 7, so finding it afterwards proves that a load without a
        // matching row left the defaults alone.
        m->F_Defaults.F_Edit_Color = 7;
        EXPECT_EQ(Load_Module_Security_Row(*m), c.result) << c.name;
        EXPECT_EQ(m->F_User_Type, c.type) << c.name;
        EXPECT_EQ(m->F_Lang, c.lang) << c.name;
        EXPECT_EQ(m->F_Defaults.F_Edit_Color, c.edit_color) << c.name;
        // The flag is set only when a row was read, and so tells stored defaults from initial
        // ones.
        EXPECT_EQ(m->F_Has_Defaults, c.result == 0 ? Logic_True : Logic_False) << c.name;
    }
}

// A row not stored before is inserted with language and type but without the close date. Over a
// stored row only the defaults are written, so its language and close date stay as they were.
TEST_P(Security_Rights, ModuleDefaultsInsertANewRowOrUpdateOnlyTheDefaultColumns) {
    struct Case {
        const char* id;
        T_User_Type type;
        const char* module;
        const char* comp;
        bool stored_before;
    };
    const Case cases[] = {
        {"DM", utMODULE_SUPER_USER, "SA", "NO", false},
        {"DS", utCOMPANY_SUPER_USER, "NO", "001", false},
        {"DI", utDATA_ENTRY_USER, "SA", "001", false},
        {"DC", utMODULE_COMPANY_SUPER_USER, "SA", "001", true},
        {"DN", utNORMAL_USER, "SA", "001", true},
    };
    for (const Case& c : cases) {
        O_User u;
        u.SetId(c.id);
        u.F_Comp_Id = "001";
        u.f_session_id = sid_;
        auto* m = new O_Module_Security_Class(&u, "SA");
        m->F_User_Type = c.type;
        m->F_Lang = LATIN;
        m->F_Close_Date = "2026-05-31";
        if (c.stored_before) {
            ASSERT_EQ(Save_Module_Security(*m), 0) << c.id;
            // Only the defaults are written over a stored row.
            m->F_Lang = ARABIC;
            m->F_Has_Defaults = Logic_True;
        }
        m->F_Defaults.F_Edit_Color = 4242;
        ASSERT_EQ(Save_Module_Defaults(*m), 0) << c.id;
        const std::string row = "USER_ID = '" + std::string(c.id) + "' AND MODULE_ID = '" +
                                c.module + "' AND COMP_ID = '" + c.comp + "' AND OBJ_TYPE = 'U'";
        EXPECT_EQ(count("S_MODULE_USER_TBL", "USER_ID = '" + std::string(c.id) + "'"), 1) << c.id;
        EXPECT_EQ(count("S_MODULE_USER_TBL", row +
                                                 " AND EDIT_COLOR = 4242 AND LANG = '1' AND "
                                                 "USER_TYPE = '" +
                                                 User_Type_To_Text(c.type) + "'"),
                  1)
            << c.id;
        // Both kinds of case carry the date 2026-05-31 in the object. An inserted row has NULL
        // there, so it counts 1; a row saved in full before holds the date, so it counts 0.
        EXPECT_EQ(count("S_MODULE_USER_TBL", row + " AND CLOSE_DATE IS NULL"),
                  c.stored_before ? 0 : 1)
            << c.id;
    }

    // A company super user's defaults saved in company 001 leave him a normal user in 002.
    O_User in_002;
    in_002.SetId("DC");
    in_002.F_Comp_Id = "002";
    in_002.f_session_id = sid_;
    EXPECT_EQ(Get_Module_Security(in_002, "SA")->F_User_Type, utNORMAL_USER);
}

TEST_P(Security_Rights, UserDefaultsWriteTheMasterRowAndEveryModuleRow) {
    user("UDF");
    O_User u;
    u.SetId("UDF");
    u.F_Comp_Id = "001";
    u.f_session_id = sid_;
    u.F_Name.Assign("ignored", "ignored");  // no column but the defaults is written
    u.F_Defaults.F_Edit_Color = 111;
    for (const char* module : {"SA", "GL"}) {
        // Only the user is handed to Save_User_Defaults, which finds both module objects through
        // him. Their color 222 differs from his own 111, so a mix-up of the two levels would show.
        auto* m = new O_Module_Security_Class(&u, module);
        m->F_Defaults.F_Edit_Color = 222;
    }
    ASSERT_EQ(Save_User_Defaults(u), 0);
    EXPECT_EQ(count("S_USER_TBL",
                    "USER_ID = 'UDF' AND EDIT_COLOR = 111 AND (LNAME IS NULL OR "
                    "LNAME = '')"),
              1);
    EXPECT_EQ(count("S_MODULE_USER_TBL",
                    "USER_ID = 'UDF' AND COMP_ID = '001' AND EDIT_COLOR = 222 AND "
                    "MODULE_ID IN ('SA', 'GL')"),
              2);

    // A user without a master row: the failed update is answered and no module row is made.
    O_User missing;
    missing.SetId("NOBODY");
    missing.f_session_id = sid_;
    // Gives the user a module row that could be written, so the count of 0 below shows that saving
    // stops at the failed master update.
    new O_Module_Security_Class(&missing, "SA");
    EXPECT_NE(Save_User_Defaults(missing), 0);
    EXPECT_EQ(count("S_MODULE_USER_TBL", "USER_ID = 'NOBODY'"), 0);
}

// GoogleTest runs the tests above only for the values listed here, so a backend left out is not
// tested at all.
INSTANTIATE_TEST_SUITE_P(Backends, Security_Rights, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
