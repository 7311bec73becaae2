// Tests of the edit controls on the offscreen desktop: the function keys of the inner edit, the
// buttons and the name label placed in both writing directions, and the password edit that
// never lets its value out and keeps a stored value the user did not retype.
#include "ui/controls/edit_controls.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/basic_sessions.h"
#include "core/password_texts.h"
#include "core/system_params.h"
#include "data/message_boxes.h"
#include "data/users_groups.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "platform/gui/clipboard.h"
#include "tests/ui/controls/control_test_support.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/ui_sessions.h"

namespace qzv {
namespace {

// A code edit that records what its keys and buttons reach.
class Recording_Edit : public O_EDIT {
protected:
    using O_EDIT::O_EDIT;

public:
    // The overrides write a word to the log in place of the inherited action, so a test can see
    // where a key led without a search form or tree opening.
    void Fire_Click_Button() override { log.push_back("search"); }
    void Show_Fire_Tree_Search() override { log.push_back("tree"); }
    void Shift_Space_Key() override { log.push_back("levels"); }
    void Ctrl_Space_Key() override { log.push_back("ctrl space"); }
    std::vector<std::string> log;
};

using Edit_Controls = test::Control_Fixture<>;

TEST_F(Edit_Controls, FunctionKeysReachOnlyTheButtonsThatShow) {
    struct Case {
        const char* name;
        plat::Key_Code key;
        plat::Shift_State shift;
        bool buttons;
        std::vector<std::string> expected;
    };
    const plat::Key_Code f5 = plat::vk::F(5), f8 = plat::vk::F(8), space = plat::vk::space;
    const Case cases[] = {
        {"F5 clicks the action button", f5, 0, true, {"search"}},
        {"F5 without the button does nothing", f5, 0, false, {}},
        {"Ctrl+F5 clicks the user button", f5, plat::shift::ctrl, true, {"user"}},
        {"Ctrl+F5 without the user button", f5, plat::shift::ctrl, false, {}},
        {"Alt+F5 the tree search", f5, plat::shift::alt, true, {"tree"}},
        {"Alt+F5 without the button", f5, plat::shift::alt, false, {}},
        {"F8 the double click", f8, 0, false, {"double click"}},
        {"Shift+Space the level form", space, plat::shift::shift, false, {"levels"}},
        {"Ctrl+Space", space, plat::shift::ctrl, false, {"ctrl space"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // A new edit for each case starts with an empty log and with no buttons left from the case
        // before.
        auto* edit = add<Recording_Edit>();
        edit->set_Button_Visible(k.buttons);
        edit->set_User_Button_Visible(k.buttons);
        // The pointer is captured by value because the handler stays with the control after this
        // variable goes out of scope.
        edit->set_User_Button_Click([edit](plat::Component*) { edit->log.push_back("user"); });
        edit->OnDblClick = [edit](plat::Component*) { edit->log.push_back("double click"); };
        plat::Key_Code key = k.key;
        edit->EDIT()->KeyDown(key, k.shift);
        // Comparing the whole log checks two things at once: the expected action ran, and no other
        // ran beside it.
        EXPECT_EQ(edit->log, k.expected);
    }
}

// Records the message boxes instead of showing them.
struct Box_Recorder : Message_Presenter {
    // Takes the place of the current presenter and remembers it. The destructor puts it back, so
    // recorders that overlap must end in the reverse order of their creation.
    Box_Recorder() { kept = Set_Message_Presenter(this); }
    ~Box_Recorder() override { Set_Message_Presenter(kept); }
    // Answers yes at once, so the code under test goes on without waiting for a user.
    T_Logic Present(T_Language, const std::string& text, const std::string&, int) override {
        texts.push_back(text);
        return Logic_True;
    }
    Message_Presenter* kept = nullptr;
    std::vector<std::string> texts;
};

TEST_F(Edit_Controls, TheActionButtonOpensTheSearchOfAnEditableControl) {
    Box_Recorder boxes;
    auto* edit = add<O_EDIT>();
    // The message is compared with its English text below, so the language is set explicitly.
    edit->set_Language(LATIN);
    edit->set_Button_Visible(true);
    plat::Key_Code f5 = plat::vk::F(5);
    // A displayed plain code opens nothing.
    edit->Force_Mode(CONTROL_IS_DISPLAYED);
    edit->EDIT()->KeyDown(f5, 0);
    EXPECT_TRUE(boxes.texts.empty());
    // An editable one asks for its search form: it has none, which the user is told.
    edit->Force_Mode(CONTROL_IS_EDITED);
    // The key is set again, so the second press does not depend on what the first one left in the
    // variable.
    f5 = plat::vk::F(5);
    edit->EDIT()->KeyDown(f5, 0);
    // Must hold before the first text is read on the next line.
    ASSERT_EQ(boxes.texts.size(), 1u);
    EXPECT_NE(boxes.texts[0].find("No Search for this control"), std::string::npos);
}

TEST_F(Edit_Controls, TheUserButtonAsksForAnEditableControlThatMayBeEntered) {
    auto* edit = add<Recording_Edit>();
    edit->set_User_Button_Visible(true);
    int clicks = 0;
    edit->set_User_Button_Click([&](plat::Component* sender) {
        // The handler receives the edit as sender, not the button that was clicked.
        EXPECT_EQ(sender, edit);
        ++clicks;
    });
    edit->User_Button()->Click();
    EXPECT_EQ(clicks, 1);
    edit->Force_Mode(CONTROL_IS_DISPLAYED);
    edit->User_Button()->Click();
    // The count stays at 1: in displayed mode the button is still there but disabled, and a click
    // on it does not reach the handler.
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(edit->User_Button()->Enabled());
    EXPECT_TRUE(edit->EDIT()->Engine().ReadOnly());
}

// The bounds of the inner edit, the action button and the user button.
struct Placement {
    int edit_left, edit_width, button_left, user_left;
};

// Both buttons must be visible before this is called, since a hidden button is a null pointer.
Placement Placed(const O_PreEDIT& edit) {
    return {edit.EDIT()->Left(), edit.EDIT()->Width(), edit.Button()->Left(),
            edit.User_Button()->Left()};
}

TEST_F(Edit_Controls, ButtonsFollowTheEditInBothDirections) {
    show();
    auto* edit = add<O_EDIT>(10, 10, 300, 24);
    edit->set_Language(LATIN);
    edit->set_Caption_Width(80);
    edit->set_Edit_Width(220);
    edit->set_Button_Visible(true);
    edit->set_User_Button_Visible(true);
    // The buttons are as wide as the inner edit is high, so the expected places are worked out
    // from this height and hold whatever font or style sets it.
    const int b = edit->EDIT()->ClientHeight();
    ASSERT_GT(b, 0);
    Placement p = Placed(*edit);
    // Left to right: caption, edit, button, user button.
    EXPECT_EQ(p.edit_left, 80);
    // The edit width of 220 includes the buttons. With b = 20 the inner edit is 180 wide, the
    // action button stands at 260 and the user button at 280, ending at the control's width of
    // 300.
    EXPECT_EQ(p.edit_width, 220 - 2 * b);
    EXPECT_EQ(p.button_left, 80 + p.edit_width);
    EXPECT_EQ(p.user_left, p.button_left + b);
    EXPECT_EQ(edit->Button()->Width(), b);
    EXPECT_EQ(edit->Button()->Top(), edit->EDIT()->Top());

    // Right to left: user button, button, edit, caption.
    edit->set_Language(ARABIC);
    ASSERT_EQ(edit->Direction(), 0);
    p = Placed(*edit);
    // The mirror of the order above: with b = 20 the user button is at 0, the action button at 20
    // and the edit at 40, with the caption to the right of the edit.
    EXPECT_EQ(p.edit_left, 2 * b);
    EXPECT_EQ(p.button_left, b);
    EXPECT_EQ(p.user_left, 0);
    EXPECT_GE(edit->caption_label()->Left(), p.edit_left + p.edit_width);

    // Hiding the button frees it; the edit takes its width.
    edit->set_Button_Visible(false);
    // A pointer to the button kept from before must not be used after hiding it; ask for it again.
    EXPECT_EQ(edit->Button(), nullptr);
    // Only the user button still takes its share, so one button width is subtracted instead of
    // two.
    EXPECT_EQ(edit->EDIT()->Width(), 220 - b);
    plat::Key_Code f5 = plat::vk::F(5);
    edit->EDIT()->KeyDown(f5, 0);  // nothing to click
}

TEST_F(Edit_Controls, TheNameLabelStandsBesideTheCodeInBothDirections) {
    show();
    auto* edit = add<o_id_edit>(10, 10, 400, 24);
    edit->set_Language(LATIN);
    edit->set_Caption_Width(80);
    edit->set_Edit_Width(200);
    // 400 - 80 for the caption - 200 for the edit leaves 120 for the name.
    EXPECT_EQ(edit->name_width(), 120);  // the rest of the width
    edit->set_Button_Visible(true);
    const int b = edit->EDIT()->ClientHeight();
    // The name starts where the edit width ends, at 80 + 200. Showing the button does not move it,
    // because the button takes its room from the edit.
    EXPECT_EQ(edit->name_label()->Left(), 280);
    EXPECT_EQ(edit->name_label()->Width(), 120);
    EXPECT_EQ(edit->Button()->Left(), 80 + 200 - b);

    edit->set_Language(ARABIC);
    EXPECT_EQ(edit->name_label()->Left(), 0);
    // With b = 20 the name covers 0 to 120, the button 120 to 140, and the edit begins at 140.
    EXPECT_EQ(edit->EDIT()->Left(), b + 120);  // button and name to its left
    EXPECT_EQ(edit->Button()->Left(), 120);

    edit->set_name_atext("اسم");
    edit->set_name_ltext("Name");
    EXPECT_EQ(edit->name_label()->Caption(), "اسم");
    edit->set_Language(LATIN);
    // Both names are kept, so a language switch changes the label without the name being set
    // again.
    EXPECT_EQ(edit->name_label()->Caption(), "Name");
}

TEST_F(Edit_Controls, TheFocusColourIsTheForcedOneElseTheParameter) {
    auto* edit = add<O_EDIT>();
    Main_Sys_Params().add_param_int("S_FOCUS_COLOR", 0x00FFEE);
    EXPECT_EQ(edit->Focus_Color(), 0x00FFEE);
    // The parameter is still set at this point, so this shows that the forced colour wins over it.
    edit->set_edit_color_forced(0x0000FF);
    EXPECT_EQ(edit->Focus_Color(), 0x0000FF);
    show();
    edit->SetFocus();
    // Focus arrives through the event queue, so events run until it is there, for at most 500 ms.
    // The colour check below means nothing without it.
    ASSERT_TRUE(test::Pump_Until([&] { return edit->EDIT()->Focused(); }, 500));
    EXPECT_EQ(edit->Edit_Color(), 0x0000FF);
    // The parameter belongs to the system parameters and not to this edit, so the test colour is
    // not left behind in it.
    Main_Sys_Params().add_param_int("S_FOCUS_COLOR", 16777215);
}

// An edit has one colour without the focus, whether the form was just cleared (Init_Data), the
// language switched (the defaults taken again) or the focus left: the displayed-field colour of
// the defaults for an edit that only shows, the forced colour when there is one.
TEST_F(Edit_Controls, AnEditKeepsItsColourThroughClearingSwitchingAndLeaving) {
    const O_Defaults& defaults = Get_Defaults();
    Main_Sys_Params().add_param_int("S_FOCUS_COLOR", 0x00FFEE);
    struct Case {
        T_Control_Mode mode;
        plat::Color forced;
        plat::Color rest;
    };
    // `clNone` stands for no forced colour. The first three rows must then fall back to the
    // displayed-field colour of the defaults; the last two show that a forced colour wins whether
    // the edit can be changed or not.
    const Case cases[] = {
        {CONTROL_IS_DISPLAYED, clNone, defaults.F_Disable_Edit_Color},
        {CONTROL_IS_DISPLAYED_NON_STOP, clNone, defaults.F_Disable_Edit_Color},
        {CONTROL_IS_ALWAYS_DISPLAYED, clNone, defaults.F_Disable_Edit_Color},
        {CONTROL_IS_DISPLAYED, plat::color::yellow, plat::color::yellow},
        {CONTROL_IS_EDITED, plat::color::yellow, plat::color::yellow},
    };
    // A second control to take the focus, so that the edit under test can lose it.
    auto* other = add<O_EDIT>(10, 50);
    show();
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << k.mode << ", forced " << k.forced);
        auto* edit = add<O_EDIT>();
        edit->set_edit_color_forced(k.forced);
        edit->Force_Mode(k.mode);
        edit->Init_Data();
        EXPECT_EQ(edit->Edit_Color(), k.rest) << "cleared";
        edit->set_Language(ARABIC);
        // Switching there and back takes the defaults twice and ends in the language of the other
        // checks. A colour that was overwritten by the defaults would show here.
        edit->set_Language(LATIN);
        EXPECT_EQ(edit->Edit_Color(), k.rest) << "after two switches";
        // Waiting for focus in this mode would run out of time and fail the assertion below.
        if (k.mode == CONTROL_IS_DISPLAYED_NON_STOP) continue;  // never takes the focus
        edit->SetFocus();
        ASSERT_TRUE(test::Pump_Until([&] { return edit->EDIT()->Focused(); }, 500));
        // The forced colour also holds under focus: a displayed edit forced to yellow stays
        // yellow, while one without a forced colour goes to the parameter's 0x00FFEE.
        EXPECT_EQ(edit->Edit_Color(), k.forced != clNone ? k.forced : 0x00FFEE) << "focused";
        other->SetFocus();
        ASSERT_TRUE(test::Pump_Until([&] { return !edit->EDIT()->Focused(); }, 500));
        EXPECT_EQ(edit->Edit_Color(), k.rest) << "left";
    }
    Main_Sys_Params().add_param_int("S_FOCUS_COLOR", 16777215);
}

// The entry kind follows from the mask, data type and mode together. A mask gives `tMask`, a
// number `tNumeric`, and a password stays `tNormal` although a mask was set.
TEST_F(Edit_Controls, TheFormatChoosesTheEntryKind) {
    struct Case {
        const char* name;
        const char* mask;
        T_Logic pad;
        T_Data_Type type;
        T_Control_Mode mode;
        T_Type kind;
        bool only_digits;
    };
    const T_Logic on = Logic_True, off = Logic_False;
    const Case cases[] = {
        {"free text", "", off, IS_TEXT, CONTROL_IS_EDITED, tNormal, false},
        {"a mask of digits, not padded", "99-99", off, IS_TEXT, CONTROL_IS_EDITED, tMask, false},
        {"a padded code of digits", "9999", on, IS_TEXT, CONTROL_IS_EDITED, tMask, true},
        {"a padded code with letters", "CC99", on, IS_TEXT, CONTROL_IS_EDITED, tMask, false},
        {"a number", "", off, IS_NUMBER, CONTROL_IS_EDITED, tNumeric, false},
        {"a password has no mask", "9999", on, IS_TEXT, CONTROL_IS_PASSWORD, tNormal, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto* edit = add<O_EDIT>();
        edit->Force_Mode(k.mode);
        edit->set_Data_Type(k.type);
        edit->Format().set_Pad_Zero(k.pad);
        // Room for the mask and four characters more, so the mask fits and the size is not 0 when
        // the mask is empty.
        edit->set_SizeInChar(static_cast<int>(std::string(k.mask).size()) + 4);
        edit->set_Edit_Format(k.mask);
        // Called after the mode, type, padding, size and mask are set, so that the engine is
        // checked against the complete settings.
        edit->Set_Format();
        const O_CustomMaskEdit& engine = edit->EDIT()->Engine();
        EXPECT_EQ(engine.EntryRequired(), k.kind);
        // Digits alone are demanded only of padded codes whose mask has no letters: "9999" padded
        // does so, while "99-99" unpadded and "CC99" padded do not.
        EXPECT_EQ(engine.OnlyDigits(), k.only_digits);
        // A password loses its mask but keeps the digits-only rule, as the last row shows.
        EXPECT_EQ(engine.EditMask(), k.mode == CONTROL_IS_PASSWORD ? "" : k.mask);
    }
}

// A code edit bound straight to a dictionary entry.
class Bound_Edit : public O_EDIT {
protected:
    using O_EDIT::O_EDIT;

public:
    // Stores the pointer without taking ownership. The caller must keep the entry alive while it
    // is bound and pass null before freeing it.
    void bind(O_Dict* dict) { F_Dict = dict; }
};

TEST_F(Edit_Controls, ANumberShownWithItsBranchAndUserPrefixesCanBeTypedBack) {
    // The typed prefix "DMIN" in the table is the last four letters of this user id.
    Open_Basic_Session("ED")->User_Id = "ADMIN";
    struct Case {
        const char* name;
        T_Auto_Number_Type auto_type;
        const char* system_prefix;
        bool user_prefix;
        const char* mask;
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        {"branch and user prefix", atContinous, "01", true, "cccccc999999", "01DMIN000001",
         "01DMIN000001"},
        {"branch prefix only", atContinous, "01", false, "cc9999999999", "AB0000000007",
         "AB0000000007"},
        {"no prefix: digits only", atContinous, "", false, "999999999999", "01DMIN000001",
         "01000001"},
        {"no automatic numbers", atNoAuto, "01", true, "999999999999", "01DMIN000001", "01000001"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        std::unique_ptr<O_Dict> dict = New_Dict("DOCS");
        dict->f_session_id = "ED";
        dict->set_Auto_Type(k.auto_type);
        dict->Format().set_Pad_Zero(Logic_True);
        // Twelve places are shared by prefix and number. A branch prefix of 2 and a user prefix of
        // 4 leave 6 digits, "cccccc999999"; the branch prefix alone leaves 10, "cc9999999999".
        dict->Format().set_Length(12);
        // An empty prefix in the table switches the use of the branch prefix off as well.
        dict->F_Use_System_Prefix = Bool_To_Logic(*k.system_prefix != 0);
        dict->F_System_Prefix = k.system_prefix;
        if (k.user_prefix) {
            dict->f_user_prefix = dupUser;
            dict->f_user_prefix_width = 4;
        }
        auto* edit = add<Bound_Edit>();
        edit->bind(dict.get());
        edit->Set_Format();
        O_CustomMaskEdit& engine = edit->EDIT()->Engine();
        EXPECT_EQ(engine.EditMask(), k.mask);
        // The keys go in one by one, as from a keyboard, so the engine judges each character. With
        // a mask of digits the letters are dropped and "01DMIN000001" becomes "01000001".
        for (const char* c = k.typed; *c != 0; ++c) {
            char32_t key = static_cast<unsigned char>(*c);
            engine.Key_Press(key);
        }
        EXPECT_EQ(engine.Text(), k.shown);
        // The entry is freed at the end of this pass while the edit is still on the form, so the
        // edit must let go of it first.
        edit->bind(nullptr);
    }
    // Closes the session until the answer is no longer 0. The call in the condition does the work,
    // so the body is empty.
    while (Close_Basic_Session("ED") == 0) {
    }
}

TEST_F(Edit_Controls, ThePropertiesItemIsForAdministratorsOnly) {
    auto* edit = add<O_EDIT>();
    // The current user is shared with other code, so the type is remembered here and put back at
    // the end.
    const T_User_Type kept = Current_User().F_Local_User_Type;
    Current_User().F_Local_User_Type = utNORMAL_USER;
    edit->Rebuild_Edit_Popup();
    EXPECT_EQ(edit->Edit_Popup()->Items().Count(), 0);
    Current_User().F_Local_User_Type = utADMIN_USER;
    // The menu is built from the user type at the time of the call, so it has to be rebuilt after
    // the type changes.
    edit->Rebuild_Edit_Popup();
    ASSERT_EQ(edit->Edit_Popup()->Items().Count(), 1);
    EXPECT_EQ(edit->Edit_Popup()->Items().Items(0)->Name(), "S_EDIT_PROP");
    Current_User().F_Local_User_Type = kept;
}

// A password edit whose value is stored coded, on a form, with a value already stored.
struct Password_Edit : test::Control_Fixture<> {
    O_EDIT* edit = nullptr;
    // The value is kept in its coded form, because that is what the edit holds and what the tests
    // compare with.
    const std::string stored = Code_Text("SECRET");

    void SetUp() override {
        edit = add<O_EDIT>();
        edit->set_Edit_Coded(true);
        edit->Force_Mode(CONTROL_IS_PASSWORD);
        // Filled in last, after coding and password mode are on, as a record would bring an
        // already coded value to a finished control.
        edit->LValue()->set_AsText(stored);
    }
    // Sends one key press per byte, so it suits plain ASCII text; a letter of several bytes would
    // arrive as several keys.
    void type(const std::string& text) {
        for (char c : text) {
            char32_t key = static_cast<unsigned char>(c);
            edit->EDIT()->KeyPress(key);
        }
    }
};

TEST_F(Password_Edit, NothingIsShownCopiedOrDragged) {
    // The stored value is not put into the edit at all, so even the number of its characters does
    // not show.
    EXPECT_EQ(edit->EDIT()->Text(), "");
    EXPECT_EQ(edit->EDIT()->PasswordChar(), U'*');
    // Gives the edit something that could be copied, so the checks below do not pass merely
    // because it is empty.
    type("abc");
    // A known text in the clipboard makes any write to it visible.
    plat::Set_Clipboard_Text("before");
    for (plat::Key_Code letter : {plat::Key_Code('C'), plat::Key_Code('G')}) {
        plat::Key_Code key = letter;
        edit->EDIT()->KeyDown(key, plat::shift::ctrl);
        EXPECT_EQ(plat::Clipboard_Text(), "before");
    }
    EXPECT_EQ(edit->EDIT()->Engine().Drag_Text(), "");
    // Dragging is allowed on purpose: the refusal must then come from the password edit and not
    // from a switch that is off.
    edit->set_drag_begin_accept(Logic_True);
    edit->Edit_Mouse_Down(edit->EDIT(), plat::Mouse_Button::left, 0, 1, 1);
    EXPECT_FALSE(Is_Drag_Mode_On(edit->session_id()));
    EXPECT_EQ(Get_Drag_Text(edit->session_id()), "");
}

TEST_F(Password_Edit, AnUntouchedEditKeepsItsStoredValueAndATypedOneIsStoredCoded) {
    // The screen text is empty here while a value is stored. Writing the screen back must not
    // replace that value with an empty one, and neither must validation below.
    edit->DoScreen2Buffer();
    EXPECT_EQ(edit->LValue()->AsText(), stored);
    edit->DoValidate();
    EXPECT_EQ(edit->LValue()->AsText(), stored);

    // A password is stored in the case it was typed in.
    type("new1X");
    // The value follows the typing at once; no call to `DoScreen2Buffer` is needed in between.
    EXPECT_EQ(edit->LValue()->AsText(), Code_Text("new1X"));
    EXPECT_EQ(Decode_Text(edit->LValue()->AsText()), "new1X");
    // The edit's text is what was typed, in the clear. Code that reads it holds the password
    // itself, not its stars.
    EXPECT_EQ(edit->EDIT()->Text(), "new1X");

    // Shown again (a new record), the edit is empty and the value stays as stored.
    edit->LValue()->set_AsText(stored);
    // Setting a value discards what was typed before, so text from one record cannot be stored
    // with the next.
    EXPECT_EQ(edit->EDIT()->Text(), "");
    EXPECT_EQ(edit->LValue()->AsText(), stored);
}

// Typed into and emptied again: a login password is emptied, a kept secret stays as stored.
TEST_F(Password_Edit, AnEmptiedSecretKeepsItsStoredValue) {
    for (bool keep : {false, true}) {
        edit->set_Keep_Secret_When_Empty(keep);
        // Each pass starts again from the stored value and an empty edit.
        edit->LValue()->set_AsText(stored);
        type("x");
        // Character 8 is the backspace, which removes the "x" just typed.
        char32_t back = 8;
        edit->EDIT()->KeyPress(back);
        ASSERT_EQ(edit->EDIT()->Text(), "");
        // The text is as empty as in an untouched edit, but the user has typed, so the setting
        // decides: without it the value becomes empty, with it the coded text stays.
        edit->DoScreen2Buffer();
        EXPECT_EQ(edit->LValue()->AsText(), keep ? stored : "") << keep;
    }
}

}  // namespace
}  // namespace qzv
