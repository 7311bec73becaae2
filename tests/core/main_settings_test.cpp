// Program-wide settings: start values, the message-suppression stack, the id lists, the trace
// list and the command line with its automation marker and password handling.
#include "core/main_settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/dates.h"
#include "core/field_records.h"
#include "core/unique_ids.h"

using namespace qzv;

namespace {

// The settings are global to the process, so each test starts the core and ends it again. TearDown
// also runs after a failed check, so a replaced clock or a password variable does not reach the
// next test.
class MainSettings : public ::testing::Test {
protected:
    void SetUp() override {
        // A variable set in the shell that starts the tests would otherwise be taken as the
        // password.
        unsetenv("QZV_PASSWORD");
        Core_Start();
    }
    void TearDown() override {
        Core_End();
        Set_Clock({});
        unsetenv("QZV_PASSWORD");
    }
};

// Owns writable copies of the arguments, as the program's argv would be.
struct Args {
    // argv points into the buffers of texts, so it is filled only once the list is complete.
    // Afterwards texts must not grow, and an Args must not be copied, because the copy's argv
    // would still point into the first object.
    explicit Args(std::vector<std::string> list) : texts(std::move(list)) {
        for (auto& t : texts) argv.push_back(t.data());
        // C ends argv with a null pointer that argc does not count, which is why argc() takes the
        // size of texts.
        argv.push_back(nullptr);
    }
    int argc() const { return static_cast<int>(texts.size()); }
    std::vector<std::string> texts;
    std::vector<char*> argv;
};

}  // namespace

TEST_F(MainSettings, StartValues) {
    const O_Main_Data& m = Main_Data();
    EXPECT_EQ(m.DBE(), dbeBDE);
    EXPECT_EQ(m.env_type, etdesktop);
    EXPECT_TRUE(O_Main_Data::single_session);
    EXPECT_EQ(m.Date_Type, GREGORIAN);
    EXPECT_EQ(m.design_screen_width, 1680);
    EXPECT_EQ(m.design_screen_height, 1050);
    EXPECT_EQ(m.Curr_AName, "جنية");
    EXPECT_EQ(m.Curr_LName, "EP");
    EXPECT_EQ(m.Version_No(), "20250109");
    // A newly built object has no date yet; the shared one above already holds today's date after
    // Core_Start.
    EXPECT_EQ(O_Main_Data().Today_Date, "0000-00-00");
    EXPECT_EQ(m.Today_Date, Today_Date_Text());
    EXPECT_EQ(m.Main_Menu_Id, "1");
    EXPECT_EQ(Currency_Decimals(), 6);
    EXPECT_EQ(Design_PPI_X(), 96);
    Main_Data().Use_Non_Printable_Char = '0';
    // The literal is split because "\x01c" in one piece would be read as the single character
    // 0x1c.
    EXPECT_EQ(Printable_Text("a\tb\x01"
                             "c"),
              "abc");
    Main_Data().Use_Non_Printable_Char = '1';
    EXPECT_EQ(Printable_Text("a\tb"), "a\tb");
    Main_Data().Set_DBE_ADO();
    EXPECT_EQ(Main_Data().DBE(), dbeADO);
}

TEST_F(MainSettings, MessageStackAnswersOldTop) {
    EXPECT_EQ(Messages_Suppressed(), '0');
    // Restoring with nothing on the stack answers '0' and leaves it empty, so an extra call does
    // no harm.
    EXPECT_EQ(Restore_Messages(), '0');
    EXPECT_TRUE(Messages_Mode_Stack().empty());
    EXPECT_EQ(Suppress_Messages(), '0');
    EXPECT_EQ(Messages_Suppressed(), '1');
    // A push answers the mode that was in force before it, here '1', while a pop answers the mode
    // it takes off. Modes nest, so the first suppression is in force again after the pop.
    EXPECT_EQ(Push_Messages_Mode('0'), '1');
    EXPECT_EQ(Messages_Suppressed(), '0');
    EXPECT_EQ(Pop_Messages_Mode(), '0');
    EXPECT_EQ(Messages_Suppressed(), '1');
    EXPECT_EQ(Restore_Messages(), '1');
    EXPECT_EQ(Messages_Suppressed(), '0');
}

TEST_F(MainSettings, SecuredDictionariesAndKeyActions) {
    Main_Data().User_Dict_Security = {"", "INV"};
    // Empty names are not secured, even though the list holds an empty entry.
    EXPECT_EQ(Main_Data().Dict_is_Secured("", ""), '0');
    EXPECT_EQ(Main_Data().Dict_is_Secured("inv", "X"), '1');
    EXPECT_EQ(Main_Data().Dict_is_Secured("", "Inv"), '1');
    // The second name counts only when the first is empty, so the listed "INV" has no effect
    // beside "OTHER".
    EXPECT_EQ(Main_Data().Dict_is_Secured("OTHER", "INV"), '0');
    int runs = 0;
    Main_Data().Process_Key_Procedure_02 = [&] { ++runs; };
    EXPECT_EQ(Main_Data().Do_Process_Key_Procedure(2), '1');
    // A number whose procedure is not set, or that has none, answers '0' and runs nothing.
    EXPECT_EQ(Main_Data().Do_Process_Key_Procedure(1), '0');
    EXPECT_EQ(Main_Data().Do_Process_Key_Procedure(4), '0');
    EXPECT_EQ(runs, 1);
}

TEST_F(MainSettings, ModuleIdListsIgnoreCase) {
    EXPECT_TRUE(Add_Module_Id("SA"));
    EXPECT_FALSE(Add_Module_Id("sa"));
    // Only ids added before can be activated; an unknown one is ignored without an error.
    Activate_Module_Id("XX");
    EXPECT_TRUE(Active_Module_Ids().empty());
    Activate_Module_Id("Sa");
    Activate_Module_Id("SA");
    ASSERT_EQ(Active_Module_Ids().count(), 1);
    // The list keeps the spelling of the first activation, not the "SA" it was added with.
    EXPECT_EQ(Active_Module_Ids()[0], "Sa");
    EXPECT_TRUE(Add_Extra_Module_Id("EX"));
    EXPECT_FALSE(Add_Extra_Module_Id("ex"));
}

TEST_F(MainSettings, TraceLinesCarryTheTime) {
    // The clock counts days: the fraction .5 is noon, and 1/86400 of a day is one second.
    Set_Clock([] { return 45658.5L + 1.0L / 86400; });  // 12:00:01
    Add_Trace("old");
    // Starting a trace empties the list first, so "old" is gone from the text below.
    Start_Trace("Customers");
    Add_Trace("Invoices");
    EXPECT_EQ(Trace_List().text(), "12:00:01  --  Customers\r\n12:00:01  --  Invoices\r\n");
}

// A marker in the first place moves path, company and user one place on. An argument of two single
// quotes stands for an empty one and still holds its place, so "ali" stays the user.
TEST_F(MainSettings, CommandLineShiftsAfterAutomationMarker) {
    struct Case {
        std::vector<std::string> args;
        bool automation;
        const char *path, *comp, *user;
    } cases[] = {
        {{"prog", "/data/co", "01", "ali"}, false, "/data/co", "01", "ali"},
        {{"prog", "REGSERVER", "/data/co", "01"}, true, "/data/co", "01", ""},
        {{"prog", "-embedding", "/data/co", "''", "ali"}, true, "/data/co", "", "ali"},
        {{"prog", "/data/co", "02", "''"}, false, "/data/co", "02", ""},
        {{"prog"}, false, "", "", ""},
    };
    for (const auto& c : cases) {
        Core_End();
        Args a(c.args);
        Read_Command_Line(a.argc(), a.argv.data());
        EXPECT_EQ(Is_Automation_Start(), c.automation) << c.args.size();
        EXPECT_EQ(Command_Line_Path(), c.path);
        EXPECT_EQ(Command_Line_Comp_Id(), c.comp);
        EXPECT_EQ(Command_Line_User_Id(), c.user);
    }
    // Neither index 0 nor one past the end yields a text, so callers need no range check.
    EXPECT_EQ(Command_Line_Arg(0), "");
    EXPECT_EQ(Command_Line_Arg(7), "");
}

TEST_F(MainSettings, PasswordArgumentIsBlankedInArgv) {
    Args a({"prog", "REGSERVER", "/data", "01", "ali", "s3cret"});
    Read_Command_Line(a.argc(), a.argv.data());
    EXPECT_EQ(Command_Line_Password(), "s3cret");
    // The password is overwritten in place with zero bytes, all six characters of it, so argv no
    // longer shows it. The arguments beside it stay untouched.
    EXPECT_EQ(std::string(a.texts[5].data(), 6), std::string(6, '\0'));
    EXPECT_STREQ(a.argv[4], "ali");

    Args empty({"prog", "/data", "01", "ali", "''"});
    setenv("QZV_PASSWORD", "from-env", 1);
    Read_Command_Line(empty.argc(), empty.argv.data());
    EXPECT_EQ(Command_Line_Password(), "") << "an explicit empty argument wins";
}

TEST_F(MainSettings, PasswordFromEnvironment) {
    setenv("QZV_PASSWORD", "from-env", 1);
    Args a({"prog", "/data", "01", "ali"});
    Read_Command_Line(a.argc(), a.argv.data());
    EXPECT_EQ(Command_Line_Password(), "from-env");
    EXPECT_EQ(std::getenv("QZV_PASSWORD"), nullptr) << "programs started later must not inherit it";
    // The first read removed the variable, so a second read finds no password and must not keep
    // the earlier one.
    Read_Command_Line(a.argc(), a.argv.data());
    EXPECT_EQ(Command_Line_Password(), "");
}

TEST_F(MainSettings, ProgramPathEndsWithSlash) {
    std::string path = Program_Path();
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.back(), '/');
    // This is the name of the test program itself, so renaming the test target means changing this
    // line.
    EXPECT_EQ(Program_File_Name(), "qzv_core_tests");
}

TEST_F(MainSettings, EndEmptiesIdsAndDestroysRegisteredFields) {
    Instance_Id() = "T$SA01";
    Default_Session_Id() = "S1";
    Login_Password() = "pw";
    const auto before = Fld_Registry().size();
    // Creating a field already registers it. It is released from its unique_ptr because the
    // destroyer below will delete it.
    O_Fld* fa = O_Fld::Create("A", IS_TEXT).release();
    auto fb = O_Fld::Create("B", IS_TEXT);
    Register_Fld(fa);
    EXPECT_EQ(Fld_Registry().size(), before + 2) << "a field is registered once";
    // fb stays with its unique_ptr, so it must leave the registry or Core_End would have it
    // deleted a second time. Unregistering it twice is allowed.
    Unregister_Fld(fb.get());
    Unregister_Fld(fb.get());
    std::vector<O_Fld*> destroyed;
    Set_Fld_Destroyer([&](O_Fld* f) {
        destroyed.push_back(f);
        delete f;
    });
    Core_End();
    // The destroyer refers to a local variable, and TearDown calls Core_End again after this
    // function has returned, so it has to be removed here.
    Set_Fld_Destroyer({});
    EXPECT_EQ(destroyed, std::vector<O_Fld*>{fa});
    EXPECT_TRUE(Fld_Registry().empty());
    fb.reset();  // an unregistered field leaves nothing behind
    EXPECT_TRUE(Instance_Id().empty() && Default_Session_Id().empty() && Login_Password().empty());
}
