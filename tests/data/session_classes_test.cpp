// Tests of the session classes: start-up switches the default session, parameters are never
// read, and the path writer calls the connection hook only on a change.
#include "data/session_classes.h"

#include <gtest/gtest.h>

#include <optional>

#include "core/field_records.h"
#include "core/main_settings.h"
#include "data/sessions.h"
#include "data/startup.h"

namespace qzv {
namespace {

// Tests the session classes on top of a running core. The fixture builds the Startup object first
// and the session classes after it, and takes them down in the opposite order. One test looks at
// the main session and the list that start-up leaves behind; the other works on a session of its
// own, so its path changes don't touch the main one.
class Session_Classes : public ::testing::Test {
protected:
    void SetUp() override {
        startup_.emplace();
        Session_Classes_Start();
    }
    void TearDown() override {
        Session_Classes_End();
        startup_.reset();
    }

    std::optional<Startup> startup_;
};

TEST_F(Session_Classes, Start_Makes_The_Class_Main_Session_The_Default) {
    ASSERT_NE(Main_Session_Class(), nullptr);
    EXPECT_EQ(Default_Session_Id(), Main_Session_Class()->session_id());
    // The core's main session still exists beside the class one; only the default id has moved.
    EXPECT_NE(Default_Session_Id(), Main_Session()->session_id());
    EXPECT_EQ(Main_Session_Class()->comp_id(), "001");
    EXPECT_EQ(Main_Session_Class()->path(), Program_Path());
    // Single-session mode: every id answers the main session; -1 for parameters every time.
    EXPECT_EQ(Session_Class_List().get_session("OTHER"), Main_Session_Class());
    EXPECT_EQ(Main_Session_Class()->load_main_params(), -1);
    EXPECT_EQ(Main_Session_Class()->load_main_params(), -1);
    EXPECT_EQ(Session_Class_List().get_new_session(), Main_Session_Class());
    EXPECT_EQ(Session_Class_List().remove_session(Main_Session_Class()->session_id()), -1);
}

TEST_F(Session_Classes, Path_Writer_Calls_The_Hook_On_A_Change_Only) {
    // Overriding the hook turns each call into a count that the test can read.
    struct Counting : o_session_class {
        using o_session_class::o_session_class;
        void reset_connections() override { ++resets; }
        int resets = 0;
    };
    Counting session("S1");
    session.set_path("/a/");
    session.set_path("/a/");
    EXPECT_EQ(session.resets, 1);
    session.set_path("/b/");
    EXPECT_EQ(session.resets, 2);

    O_Flds data;
    data.Add_Text_Fld("COMP_ID", "002");
    // A blank user id in the data doesn't overwrite U1, while the company 002 is taken over. The
    // data has no PATH, so /b/ stays.
    data.Add_Text_Fld("USER_ID", "");
    session.set_user_id("U1");
    session.set_session_data(data);
    EXPECT_EQ(session.comp_id(), "002");
    EXPECT_EQ(session.user_id(), "U1");
    O_Flds back;
    session.get_session_data(back);
    EXPECT_EQ(back.AsText("PATH"), "/b/");
}

}  // namespace
}  // namespace qzv
