// Basic sessions: owners, single-session lookups, unknown-session answers, session data.
#include "core/basic_sessions.h"

#include <gtest/gtest.h>

#include "core/main_settings.h"

using namespace qzv;

namespace {

// A default session "D1" for the test, closed at the end.
class BasicSessions : public ::testing::Test {
protected:
    // The default id is shared state that outlives a test, so it is set here and emptied in
    // TearDown. The session starts with one owner, which is why a second open brings create_count
    // to 2.
    void SetUp() override {
        Default_Session_Id() = "D1";
        session = Open_Basic_Session("D1");
    }
    void TearDown() override {
        // Close answers 0 for as long as an owner was given back and -1 once no session is left,
        // so the loop ends both for a test that left extra owners and for one that already freed
        // the session.
        while (Close_Basic_Session("D1") == 0) {
        }
        Default_Session_Id().clear();
    }
    o_basic_session* session = nullptr;
};

}  // namespace

TEST_F(BasicSessions, OwnersShareAndFree) {
    EXPECT_EQ(Open_Basic_Session("D1"), session);
    EXPECT_EQ(session->create_count, 2);
    // Two owners exist here: the first close leaves one and the session is still found, the second
    // frees it, and the third has nothing to close and answers -1.
    EXPECT_EQ(Close_Basic_Session("D1"), 0);
    EXPECT_EQ(Get_Basic_Session("D1"), session);
    EXPECT_EQ(Close_Basic_Session("D1"), 0);
    // The fixture's session pointer is dangling from here on and must not be read.
    EXPECT_EQ(Get_Basic_Session("D1"), nullptr);
    EXPECT_EQ(Close_Basic_Session("D1"), -1);
}

TEST_F(BasicSessions, HoldsOwnTheSessionOfTheirExactId) {
    {
        // The inner block exists so that the holds' destructors run before the checks that follow
        // it.
        Basic_Session_Hold other("H2");  // not the default: a session of its own
        ASSERT_TRUE(other);
        EXPECT_NE(other.get(), session);
        // Index_Of_Session is used because Get_Basic_Session answers the default session for an id
        // it does not know, which would hide whether H2 exists.
        EXPECT_GE(Basic_Session_List().Index_Of_Session("H2"), 0);
        Basic_Session_Hold shared("D1");
        EXPECT_EQ(shared.get(), session);
        EXPECT_EQ(session->create_count, 2);
        Basic_Session_Hold again("H2");
        EXPECT_EQ(again.get(), other.get());
        // H2 has two owners, other and again. Releasing one empties that hold and leaves a count
        // of 1, so the session lives until other goes out of scope.
        again.release();
        EXPECT_FALSE(again);
        EXPECT_EQ(other->create_count, 1);
    }
    EXPECT_EQ(Basic_Session_List().Index_Of_Session("H2"), -1) << "freed with its last hold";
    EXPECT_EQ(session->create_count, 1);
}

TEST_F(BasicSessions, EveryIdAnswersTheDefaultSession) {
    // Writing under "" and reading under "ANY" reach the same object, because both ids fall back
    // to the default session.
    Set_Session_User_Id("", "U7");
    EXPECT_EQ(Get_Session_User_Id("ANY"), "U7");
    EXPECT_EQ(Get_Basic_Session("other"), session);
    Set_Session_Comp_Id("X", "002");
    EXPECT_EQ(session->Comp_Id, "002");
    EXPECT_EQ(&Get_Session_Main_Params("D1"), &Main_Sys_Params());
}

TEST_F(BasicSessions, Defaults) {
    EXPECT_EQ(session->Comp_Id, "001");
    EXPECT_EQ(session->Path, Program_Path());
    ASSERT_FALSE(session->Path.empty());
    EXPECT_EQ(session->Path.front(), '/');
    EXPECT_EQ(session->Path.back(), '/');
    EXPECT_EQ(Get_Main_Path(), Program_Path());
    EXPECT_EQ(session->language, ARABIC);
    // An open session starts with an empty driver name and so is not MSSQL; with no session at all
    // the answer is "MSSQL" instead.
    EXPECT_EQ(Get_Session_Native_Driver(""), "");
    EXPECT_FALSE(Session_Is_MSSQL(""));
    EXPECT_EQ(Get_Session_Images_Path(""), Program_Path() + "IMAGES");
    EXPECT_EQ(Get_Menu_Image_File_Name("", "Main"), Program_Path() + "IMAGES/MENU/001/Main.png");
    std::string pdf = Get_Session_PDF_File_Name("", "INV");
    // rfind with position 0 can match only at the start, so this is a prefix test. The part of the
    // name between "INV" and ".PDF" is left open.
    EXPECT_EQ(pdf.rfind(Program_Path() + "PDF/INV", 0), 0u);
    EXPECT_EQ(pdf.substr(pdf.size() - 4), ".PDF");
}

TEST(BasicSessionsUnknown, NeutralAnswers) {
    // Even the default id names no open session here, so the fallback finds nothing and the
    // getters give their neutral values.
    Default_Session_Id() = "NOBODY";
    EXPECT_EQ(Get_Basic_Session("x"), nullptr);
    EXPECT_EQ(Get_Session_User_Id("x"), "");
    EXPECT_EQ(Get_Session_Comp_Id("x"), "");
    EXPECT_EQ(Get_Session_Path_Secured("x"), '0');
    EXPECT_FALSE(Set_Session_Path_Secured("x", '1'));
    EXPECT_EQ(Get_Session_Error_No("x"), 0);
    EXPECT_FALSE(Set_Session_Error_No("x", -5));
    EXPECT_EQ(Get_Session_Param_Logic("x", "A"), '0');
    EXPECT_EQ(Set_Session_Comp_Names("x", "a", "b"), -1);
    EXPECT_EQ(Get_Session_Native_Driver("x"), "MSSQL");
    EXPECT_TRUE(Session_Is_MSSQL("x"));
    EXPECT_EQ(Close_Basic_Session("x"), -1);
    Default_Session_Id().clear();
}

TEST_F(BasicSessions, SitePrefixAndSessionData) {
    Set_Session_Site_Id_Prefix("", "S9");
    // A blank prefix does not overwrite the stored one, so "S9" stays; init_site_id_prefix is what
    // empties it.
    Set_Session_Site_Id_Prefix("", "  ");
    EXPECT_EQ(Get_Session_Site_Id_Prefix(""), "S9");
    EXPECT_EQ(session->session_data().get_param_text("SITE_ID_PREFIX"), "S9");
    session->init_site_id_prefix();
    EXPECT_EQ(session->site_id_prefix(), "");
    EXPECT_EQ(session->session_data().get_param_text("SITE_ID_PREFIX"), "");

    o_param_list data;
    data.add_param_text("PATH", "/srv/q/");
    data.add_param_text("USER_ID", "U1");
    // A blank value is passed over, so Comp_Id keeps "001" while the filled fields are taken.
    data.add_param_text("COMP_ID", " ");
    data.add_param_text("USER_TYPE", "A");
    session->set_session_data(data);
    EXPECT_EQ(session->Path, "/srv/q/");
    EXPECT_EQ(session->User_Id, "U1");
    EXPECT_EQ(session->Comp_Id, "001");
    EXPECT_EQ(session->user_type, "A");
    o_param_list out;
    session->get_session_data(out);
    EXPECT_EQ(out.get_param_text("PATH"), "/srv/q/");
    EXPECT_EQ(out.get_param_text("COMP_ID"), "001");
}

TEST_F(BasicSessions, ScreenRatiosAndParams) {
    Main_Data().design_screen_width = 1024;
    session->set_screen_width(1280);
    // 1280 / 1024 is 1.25, which binary floating point holds exactly, so comparing with equality
    // works.
    EXPECT_EQ(session->screen_width_ratio(), 1.25L);
    session->set_screen_width(0);
    EXPECT_EQ(session->screen_width_ratio(), 1);
    // The design width belongs to Main_Data, not to the session, so it must not stay at 1024 for
    // tests that run later.
    Main_Data().design_screen_width = 1680;
    Put_Session_Param_Logic("", "FAST", '1');
    EXPECT_EQ(Get_Session_Param_Logic("any", "FAST"), '1');
    Set_Session_Cust_AName("Cust");
    Set_Session_Comp_Names("", "Comp", "CompL");
    EXPECT_EQ(Get_Cust_Comp_Title(""), "Cust Comp");
}
