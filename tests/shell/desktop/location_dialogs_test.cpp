// Tests of the connection step on SQLite: argument 1, no local database, no location table, a
// location password (blank, unknown and wrong ids and passwords, three tries), the single
// location of this folder, the chooser with "Current Site" first, a folder in other letter case
// left out, an invalid folder dropped, cancel, and the location table with nothing to choose.
#include "shell/desktop/location_dialogs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/basic_sessions.h"
#include "core/digests.h"
#include "core/main_settings.h"
#include "core/text_basics.h"
#include "data/config_files.h"
#include "data/message_boxes.h"
#include "data/table_registry.h"
#include "platform/gui/keys.h"
#include "tests/program_folder_lock.h"
#include "tests/shell/password_test_support.h"
#include "tests/ui/controls/desktop_test_support.h"
#include "tests/ui/controls/modal_run_support.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/list_boxes.h"

namespace qzv {
namespace {

// Reads the arguments as the program does (the program name first).
void Location_Command_Line(std::vector<std::string> args) {
    // The program name takes slot 0, so the first given argument lands at index 1:
    // "/elsewhere/run" is then argument 1, and an empty list leaves the name alone.
    args.insert(args.begin(), "qzv");
    std::vector<char*> argv;
    // The pointers lead into the strings of args, so the insert has to come before this loop: a
    // later one could move the strings and leave argv dangling.
    for (std::string& arg : args) argv.push_back(arg.data());
    Read_Command_Line(static_cast<int>(argv.size()), argv.data());
}

// Each test starts with an empty command line, Latin texts and recorded messages. The command
// line, the presenter and the session's path live outside the test object, so TearDown puts them
// back for the next test.
class Connect_Location : public test::Password_Db_Test {
protected:
    void SetUp() override {
        Password_Db_Test::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so it is asked for
        // here before anything is built on a half-made database.
        if (HasFatalFailure()) return;
        Location_Command_Line({});
        Set_Message_Presenter(&shown);
        Main_Data().Current_Language = LATIN;
    }
    void TearDown() override {
        // The presenter is a member of this fixture, so its pointer is withdrawn before the object
        // goes.
        Set_Message_Presenter(nullptr);
        std::filesystem::remove(Get_Prog_Loc_Cfg_Name());
        Location_Command_Line({});
        Set_Session_Path_Id(sid_, "");
        Set_Session_Path_Secured(sid_, Logic_False);
        Main_Session()->set_path(folder_);
        // Works for tests that made no folder too: removing a missing path is no error. It comes
        // before the base TearDown because the name is derived from folder_.
        std::filesystem::remove_all(other_root());
        Password_Db_Test::TearDown();
    }
    // The local database named by QZVLOC.CFG: the working database itself.
    void local_database() {
        // The failed assertion leaves only this helper; the calling test would run on without the
        // file.
        ASSERT_EQ(Write_DB_Cfg_Ini(Get_Prog_Loc_Cfg_Name(), Get_Sys_DB_Info(sid_)->db_data()), 0);
    }
    // Relies on folder_ ending in a slash, which is cut before the suffix: "/tmp/work/" gives
    // "/tmp/work_other/". The result is a sibling, so it is not inside the working folder.
    std::string other_root() const { return folder_.substr(0, folder_.size() - 1) + "_other/"; }
    // A folder beside the working one; with a marker file when given.
    std::string other_folder(const char* name, const char* marker) {
        const std::string folder = other_root() + name;
        std::filesystem::create_directories(folder);
        // The temporary stream closes at the end of the statement, so the marker is on disk before
        // the path is returned. A null marker leaves the folder empty, which the chooser test uses
        // as its invalid one.
        if (marker) std::ofstream(folder + "/" + marker) << "x";
        return folder;
    }
    // Adds one location row whose id serves as code and id alike. An empty password is stored as
    // empty, not as the hash of an empty text; with_data points the row at the working database,
    // so that the location can really be connected.
    void location(const char* id, const std::string& path, const std::string& password = "",
                  bool with_data = false) {
        const T_DB_Data& db = Get_Sys_DB_Info(sid_)->db_data();
        insert_row("S_LOC_TBL",
                   {{"PATH_CODE", id},
                    {"PATH_ID", id},
                    {"PATH", path},
                    {"PATH_PASS", password.empty() ? "" : Hash_Login_Password(password)},
                    {"PATH_ANAME", std::string("موقع ") + id},
                    {"PATH_LNAME", std::string("Site ") + id},
                    {"DATA_SRVR", with_data ? db.Server_Name : ""},
                    {"DATA_DB", with_data ? db.Sql_DB_Name : ""},
                    {"DATA_DRVR", with_data ? db.Driver_Name : ""}});
    }

    test::Recorded_Messages shown;
    test::Program_Folder_Lock folder_lock_;  // QZVLOC.CFG is written in the program folder
};

TEST_P(Connect_Location, ArgumentOneOrNoLocationTableReadsNothing) {
    local_database();
    // The row has a password, so reading the table would bring up the password dialog; its absence
    // below shows that the row played no part.
    location("P1", folder_, "Loc#1");
    {
        // Argument 1 is the folder: no dialog, nothing read.
        Location_Command_Line({"/elsewhere/run"});
        // The callback only cancels: should the dialog appear against expectation, it is closed
        // again and Seen() reports it.
        test::Modal_Watch<TLoc_Password_Form> watch(
            [](TLoc_Password_Form& form) { form.Canel_BtnClick(&form); }, 300);
        EXPECT_EQ(Connect_Data_Location(sid_), 0);
        EXPECT_FALSE(watch.Seen());
        EXPECT_EQ(Get_Session_Path(sid_), "/elsewhere/run/");
    }
    // Both the argument and the path it set are undone, or the next case would still be decided by
    // argument 1.
    Location_Command_Line({});
    Main_Session()->set_path(folder_);
    // Without a local database only the system connection is checked.
    std::filesystem::remove(Get_Prog_Loc_Cfg_Name());
    {
        test::Modal_Watch<TLoc_Password_Form> watch(
            [](TLoc_Password_Form& form) { form.Canel_BtnClick(&form); }, 300);
        EXPECT_EQ(Connect_Data_Location(sid_), 0);
        EXPECT_FALSE(watch.Seen());
    }
    EXPECT_EQ(Get_Session_Path_Secured(sid_), Logic_False);
}

TEST_P(Connect_Location, MissingLocationTableChecksTheConnection) {
    local_database();
    outside_.execute("DROP TABLE " + phys("S_LOC_TBL"));
    // The table is dropped over the outside connection, so the registry's own mark is switched off
    // by hand to agree with the database.
    Table_Info_By_Name("S_LOC_TBL")->set_Table_Is_Exist(ltOff);
    EXPECT_EQ(Connect_Data_Location(sid_), 0);
    EXPECT_EQ(Get_Session_Path(sid_), folder_);
}

TEST_P(Connect_Location, PasswordRowAsksTheLocationPassword) {
    local_database();
    location("P1", folder_, "Loc#1");
    location("P2", other_folder("two", "QZVINI.CFG"));
    {
        test::Modal_Watch<TLoc_Password_Form> watch([this](TLoc_Password_Form& form) {
            struct Case {
                const char* id;
                const char* message;
            } refused[] = {{"", "User Id Not Exist"}, {"P9", "Invalid location"}};
            for (const Case& c : refused) {
                form.SYS_CUST_ID()->set_AsText(c.id);
                // The answer starts as the opposite of what is expected, here and for "P1" below,
                // so the validation itself must have written it.
                T_Logic ok = Logic_True;
                form.SYS_CUST_IDValidate(form.SYS_CUST_ID(), ok);
                EXPECT_EQ(ok, Logic_False) << c.id;
                EXPECT_TRUE(shown.last_holds(c.message)) << c.id;
            }
            form.SYS_CUST_ID()->set_AsText("P1");
            T_Logic ok = Logic_False;
            form.SYS_CUST_IDValidate(form.SYS_CUST_ID(), ok);
            EXPECT_EQ(ok, Logic_True);
            EXPECT_EQ(form.CUST_NAME()->AsText(), "موقع P1 Site P1");
            // The password is compared in the case typed, against the stored hash.
            form.PASSWORD()->set_AsText("LOC#1");
            // Here ok is still true from the accepted id, so the refusal comes from this call. It
            // also uses up one try, and the dialog stays open for the right password.
            form.PASSWORDValidate(form.PASSWORD(), ok);
            EXPECT_EQ(ok, Logic_False);
            EXPECT_TRUE(shown.last_holds("Password Is Not Correct"));
            EXPECT_EQ(form.Tray_Times, 1);
            form.PASSWORD()->set_AsText("Loc#1");
            plat::Key_Code f2 = plat::vk::F(2);
            // F2 accepts the form as the OK button would, with the id and password typed above.
            form.KeysHandling(&form, f2, {});
        });
        EXPECT_EQ(Connect_Data_Location(sid_), 0);
        EXPECT_TRUE(watch.Seen());
    }
    EXPECT_EQ(Get_Session_Path_Id(sid_), "P1");
    EXPECT_EQ(Get_Session_Path_Secured(sid_), Logic_True);
    EXPECT_EQ(Get_Session_Path(sid_), folder_);

    // Three wrong passwords close the dialog and stop the run.
    Set_Session_Path_Secured(sid_, Logic_False);
    test::Modal_Watch<TLoc_Password_Form> watch([](TLoc_Password_Form& form) {
        form.SYS_CUST_ID()->set_AsText("P1");
        form.PASSWORD()->set_AsText("nope");
        // Each press with the wrong password counts as one try, without separate validation calls;
        // the third ends the dialog and the connection step gives -1.
        for (int i = 0; i < 3; ++i) form.OK_BTNClick(&form);
    });
    EXPECT_EQ(Connect_Data_Location(sid_), -1);
    EXPECT_TRUE(watch.Seen());
    // The mark left by the successful run was cleared before this one, so a refused password is
    // shown not to set it.
    EXPECT_EQ(Get_Session_Path_Secured(sid_), Logic_False);
}

TEST_P(Connect_Location, SingleLocationOfThisFolderIsTakenWithoutChoice) {
    local_database();
    // The folder is given once without its closing slash and once as the current directory; both
    // must come out as folder_, slash included. The list's type is deduced, so both entries have
    // to be std::string.
    for (const std::string& path : {folder_.substr(0, folder_.size() - 1), std::string(".")}) {
        // Without this the second pass would find two rows and no longer test a single location.
        outside_.execute("DELETE FROM " + phys("S_LOC_TBL"));
        location("P1", path);
        test::Modal_Watch<TChoose_Location_Form> watch(
            [](TChoose_Location_Form& form) { form.O_UserBtn1Click(&form); }, 300);
        EXPECT_EQ(Connect_Data_Location(sid_), 0) << path;
        EXPECT_FALSE(watch.Seen()) << path;
        EXPECT_EQ(Get_Session_Path(sid_), folder_) << path;
    }
}

TEST_P(Connect_Location, ChooserListsOtherFoldersAndDropsAnInvalidOne) {
    local_database();
    const std::string good = other_folder("good", "qzvini.cfg");
    const std::string bad = other_folder("bad", nullptr);
    // Only this location carries connection data, since it is the one finally chosen and checked.
    // Its marker is written in lower case and still counts.
    location("P1", good, "", true);
    location("P2", bad);
    location("P3", Upper_Text(folder_));  // this folder in other letter case: not listed again
    {
        test::Modal_Watch<TChoose_Location_Form> watch(
            [](TChoose_Location_Form& form) { form.O_UserBtn1Click(&form); });
        // Cancelling gives -1 and leaves the rows alone, so the second run below starts from the
        // same three locations.
        EXPECT_EQ(Connect_Data_Location(sid_), -1);
        EXPECT_TRUE(watch.Seen());
    }
    test::Modal_Watch<TChoose_Location_Form> watch([&](TChoose_Location_Form& form) {
        // Three rows give three entries: "Current Site", "P1" and "P2", while "P3" falls together
        // with the first. The size is asserted before the entries are indexed; a failure leaves
        // only this callback.
        ASSERT_EQ(form.F_Loc_List_Flds.size(), 3u);
        EXPECT_EQ(form.LOC_LIST()->Items_Latin()[0], "Current Site");
        EXPECT_EQ(form.F_Loc_List_Flds[0].Folder, folder_);
        EXPECT_EQ(form.F_Loc_List_Flds[1].Folder, good + "/");
        EXPECT_EQ(form.LOC_LIST()->Selected_Item(), 0);
        // Index 2 is the folder without a marker. OK refuses it, keeps the dialog open and takes
        // it out of both the field list and the visible list, which must stay in step: 3 entries
        // become 2.
        form.LOC_LIST()->set_Selected_Item(2);
        form.OK_BtnClick(&form);
        EXPECT_TRUE(shown.last_holds("Invalid Path"));
        EXPECT_EQ(form.F_Loc_List_Flds.size(), 2u);
        EXPECT_EQ(form.LOC_LIST()->Items_Count(), 2);
        // Index 1 still means the good folder, because the dropped entry stood behind it.
        form.LOC_LIST()->set_Selected_Item(1);
        plat::Key_Code enter = plat::vk::enter;
        form.KeysHandling(&form, enter, {});
    });
    EXPECT_EQ(Connect_Data_Location(sid_), 0);
    EXPECT_TRUE(watch.Seen());
    // The chosen folder with the location's data database.
    EXPECT_EQ(Get_Session_Path(sid_), good + "/");
    EXPECT_EQ(Get_Session_Path_Secured(sid_), Logic_False);
    // The session must now connect with the data taken from the chosen row, not merely hold its
    // path.
    EXPECT_EQ(Check_Session_DB_Data(sid_), 0);
}

TEST_P(Connect_Location, NothingToChooseGoesOnWhenTheFolderConnects) {
    local_database();
    // The location table exists but has no rows yet, so there is neither a password to ask for nor
    // a folder to offer.
    EXPECT_EQ(Connect_Data_Location(sid_), 0);
    EXPECT_EQ(Get_Session_Path(sid_), folder_);
    // This folder in other letter case is the single location: the folder keeps its spelling.
    location("P1", Upper_Text(folder_));
    EXPECT_EQ(Connect_Data_Location(sid_), 0);
    EXPECT_EQ(Get_Session_Path(sid_), folder_);
}

// The parameter names the backend the fixture works on; here each test runs once, on SQLite.
INSTANTIATE_TEST_SUITE_P(Backends, Connect_Location, ::testing::Values("sqlite"));

}  // namespace
}  // namespace qzv
