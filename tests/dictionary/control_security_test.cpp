// Tests of per-user control security: the larger choice wins per action, the choice texts, and
// the rows of a user and the user's groups read for a registered form only.
#include "dictionary/control_security.h"

#include <gtest/gtest.h>

#include "core/basic_sessions.h"
#include "db/new_database.h"
#include "dictionary/form_registries.h"
#include "tests/db/db_fixture.h"

namespace qzv {
namespace {

// Covers control security from the list in memory up to the rows in the database. A row's action
// and choice text become a T_Security_Action, and the list merges it under the control's name,
// keeping the larger value when the same action comes again. Loading empties the list first, then
// reads the rows of the session's company for the user and the user's groups, provided that the
// form was registered. The form registries are global, so the database fixture clears them before
// and after each test.
TEST(Ctrl_Security_Lists, ActionsKeepTheLargerChoiceAndControlsAreFoundIgnoringCase) {
    O_Ctrl_Security_List list;
    list.Add_Ctrl_Action("btn_Save", "ON_OFF", saOn);
    // The lower saOff arrives second and does not replace saOn, so the order in which user and
    // group rows are read has no effect on the result.
    list.Add_Ctrl_Action("BTN_SAVE", "ON_OFF", saOff);  // a group's row after the user's
    list.Add_Ctrl_Action("Btn_Del", "ON_OFF", saOff);
    // For this control saOff, saNon and saOn come in turn; saNon does not lower the first and saOn
    // raises it. SHOW is a second action with a choice of its own, hence two actions at the end.
    list.Add_Ctrl_Action("btn_del", "ON_OFF", saNon);
    list.Add_Ctrl_Action("btn_del", "ON_OFF", saOn);
    list.Add_Ctrl_Action("btn_del", "SHOW", saNon);
    ASSERT_EQ(list.count(), 2);
    ASSERT_NE(list.Get_Ctrl_Security("BTN_save"), nullptr);
    EXPECT_EQ(list.Get_Ctrl_Security("btn_save")->Ctrl_Name(), "BTN_SAVE");
    EXPECT_EQ(list.Get_Ctrl_Security("btn_save")->First_Choice(), saOn);
    const O_Security_Action_List& del = list.Get_Ctrl_Security("BTN_DEL")->Action_List();
    ASSERT_EQ(del.count(), 2);
    EXPECT_EQ(del.Get_Action("on_off")->Action_Choice, saOn);
    EXPECT_EQ(del.Get_Index("SHOW"), 1);
    EXPECT_EQ(list.Get_Index("missing"), -1);
    // Starts as true so that a call which left the flag alone would be noticed. The flag separates
    // a control without actions from one whose first choice is really saNon.
    bool has = true;
    EXPECT_EQ(O_Ctrl_Security("X").First_Choice(&has), saNon);
    EXPECT_FALSE(has);
}

TEST(Ctrl_Security_Lists, ChoiceTexts) {
    struct Case {
        const char* action;
        const char* text;
        T_Security_Action choice;
    } cases[] = {
        {"ON_OFF", "2", saOn}, {"on_off", " 1 ", saOff}, {"ON_OFF", "0", saNon},
        {"ON_OFF", "", saNon}, {"ON_OFF", "7", saNon},   {"ON_OFF", "x", saNon},
        {"SHOW", "2", saNon},  {"", "1", saNon},
    };
    // Choices count for ON_OFF alone, in either case: 2 gives saOn, 1 gives saOff even with blanks
    // around it, and other texts give saNon. SHOW with 2 is saNon too, because the action is not
    // ON_OFF.
    for (const Case& c : cases)
        EXPECT_EQ(Action_Choice_Of(c.action, c.text), c.choice) << c.action << "/" << c.text;
}

class Ctrl_Security_Db : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        Clear_Form_Registries();
        // Rows are read for the session's company, so it has to be set before a load; the 002 row
        // below is left out because of it.
        Set_Session_Comp_Id(sid_, "001");
    }
    void TearDown() override {
        Clear_Form_Registries();
        Db_Test::TearDown();
    }
    // Inserts one security row. The type is U when the second argument is a user and G when it is
    // a group, and the choice is stored as text.
    void row(const char* comp, const char* user, const char* type, const char* form,
             const char* ctrl, const char* action, const char* choice) {
        insert_row("S_FORM_CTRL_SECURITY_TBL", {{"COMP_NO", comp},
                                                {"USER_NO", user},
                                                {"OBJ_TYPE", type},
                                                {"FORM_NAME", form},
                                                {"CTRL_NAME", ctrl},
                                                {"ACTION_ID", action},
                                                {"ACTION_CHOICE", choice}});
    }
};

TEST_P(Ctrl_Security_Db, TheUsersAndTheGroupsRowsOfTheFormAreRead) {
    // Membership is stored per company; this row is what makes the SALES rows count for U1.
    insert_row("S_USER_GRP_TBL", {{"COMP_ID", "001"}, {"USER_ID", "U1"}, {"GROUP_ID", "SALES"}});
    row("001", "U1", "U", "ORDERS", "BTN_SAVE", "ON_OFF", "1");
    row("001", "SALES", "G", "ORDERS", "BTN_SAVE", "ON_OFF", "2");    // the group's ON wins
    row("001", "SALES", "G", "ORDERS", "BTN_DEL", "SHOW", "2");       // not ON_OFF: saNon
    row("001", "OTHERS", "G", "ORDERS", "BTN_PRINT", "ON_OFF", "1");  // not the user's group
    row("001", "U2", "U", "ORDERS", "BTN_NEW", "ON_OFF", "1");        // another user
    row("002", "U1", "U", "ORDERS", "BTN_POST", "ON_OFF", "1");       // another company
    row("001", "U1", "U", "ITEMS", "BTN_COPY", "ON_OFF", "1");        // another form

    O_Ctrl_Security_List list;
    // A leftover entry that must vanish even when nothing is queried, so a reused list cannot show
    // another form's rights.
    list.Add_Ctrl_Action("STALE", "ON_OFF", saOff);
    // A form without registered rows is not queried, but the list still starts empty.
    EXPECT_EQ(Load_Ctrl_Security_Rows(sid_, "U1", "ORDERS", list), 0);
    EXPECT_EQ(list.count(), 0);

    Add_Ctrl_Security_Form("ORDERS");
    // The stored rows are the same as for the call above; registering the form is what lets them
    // be read.
    EXPECT_EQ(Load_Ctrl_Security_Rows(sid_, "U1", "ORDERS", list), 0);
    // Seven rows are stored and three apply to U1 on this form. Two of them share BTN_SAVE, with 1
    // as saOff and 2 as saOn, so two controls remain and saOn wins.
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.Get_Ctrl_Security("BTN_SAVE")->First_Choice(), saOn);
    bool has = false;
    EXPECT_EQ(list.Get_Ctrl_Security("BTN_DEL")->First_Choice(&has), saNon);
    // The SHOW row is kept as an action although its choice is saNon, so the flag is true here,
    // unlike for a control without actions.
    EXPECT_TRUE(has);
}

TEST_P(Ctrl_Security_Db, QuotedNamesStayValues) {
    Add_Ctrl_Security_Form("O'RDERS");
    // The quote stands in both the user and the form name. The row is found only if both reach the
    // query as plain values, and its choice 1 then reads as saOff.
    row("001", "U'1", "U", "O'RDERS", "BTN_SAVE", "ON_OFF", "1");
    O_Ctrl_Security_List list;
    EXPECT_EQ(Load_Ctrl_Security_Rows(sid_, "U'1", "O'RDERS", list), 0);
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.Get_Item(0)->First_Choice(), saOff);
}

INSTANTIATE_TEST_SUITE_P(Backends, Ctrl_Security_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
