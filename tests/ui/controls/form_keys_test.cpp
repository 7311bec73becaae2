// Tests of the form keys: the first stage (key procedures, the language key, Tab and Enter), the
// second stage (key action, the buttons' shortcuts, the main window's cancel key, the help
// file), the buttons and popup items by id on a displayed-only form, and the error box on a
// hidden form.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/main_settings.h"
#include "core/system_params.h"
#include "data/message_boxes.h"
#include "platform/gui/application.h"
#include "platform/gui/keys.h"
#include "shell/desktop/popup_menus.h"
#include "tests/ui/controls/recording_form_support.h"
#include "ui/controls/buttons.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/open_forms.h"
#include "ui/controls/pre_form.h"
#include "ui/forms/tool_bars.h"

namespace qzv {
namespace {

// The cases send keys to a form in two ways: press() enters at KeyDown, the first stage, while
// KeysHandling starts directly at the second. Both take the key by reference and set it to 0 once
// it is finished, which is how the cases tell a handled key from one passed on. This form records
// the actions of the second stage, so an empty record means that the first stage kept the key.
// Cases that depend on focus show the form and pump messages until the focus has really moved.
class Key_Form : public o_preForm {
protected:
    using o_preForm::o_preForm;

public:
    // set_Panel makes the bar the one that the form's button calls, such as Set_Button_Status and
    // Hide_Button, work on.
    O_Basic_ToolBar* make_bar() {
        auto* bar = plat::Make<O_Basic_ToolBar>(this);
        bar->set_Parent(this);
        set_Panel(bar);
        return bar;
    }
    // Only the action is recorded. The key comes by value, so this override cannot finish it, and
    // the search for a button shortcut still follows.
    void Do_Key_Action(plat::Key_Code key, T_Key_Action action) override {
        (void)key;
        actions.push_back(action);
    }
    // Holds an entry for a key that got as far as the second stage. Cases clear it just before the
    // key they measure.
    std::vector<T_Key_Action> actions;
};

// Answers every box with OK and keeps its text; may throw instead.
class Keeping_Presenter : public Message_Presenter {
public:
    T_Logic Present(T_Language, const std::string& text, const std::string&, int) override {
        // The hook runs before the text is kept, so a hook that throws leaves no entry for its
        // box.
        if (on_present) on_present();
        asked.push_back(text);
        return Logic_True;
    }
    std::vector<std::string> asked;
    // Empty unless a case sets it. It runs while the box counts as shown, which lets a case look
    // at the form's state at that moment.
    std::function<void()> on_present;
};

// Members are destroyed in reverse order, so the form goes before the presenter. By then TearDown
// has already put the previous presenter back.
struct Form_Keys : ::testing::Test {
    void SetUp() override {
        previous_ = Set_Message_Presenter(&presenter);
        form->SetBounds(0, 0, 400, 300);
        form->set_Language(Get_Lang2());
    }
    void TearDown() override {
        // The procedures live in shared data and capture locals of a case by reference. Left set,
        // they would be called by a later case after those locals are gone.
        Main_Data().Process_Key_Procedure_01 = nullptr;
        Main_Data().Process_Key_Procedure_02 = nullptr;
        Set_Message_Presenter(previous_);
    }
    // The key after the form's first stage (and the second, when the first leaves it).
    plat::Key_Code press(plat::Key_Code key, plat::Shift_State shift = 0) {
        // The local copy of the key is changed in place, so a result of 0 means finished and any
        // other value means passed on.
        form->KeyDown(key, shift);
        return key;
    }
    // The type parameter lets a case use a real edit where the default control, which counts its
    // validations, is not enough.
    template <class T = test::Checked_Control>
    T* field(int top) {
        T* c = plat::Make<T>(form.get());
        c->set_Parent(form.get());
        c->SetBounds(10, top, 200, 24);
        return c;
    }
    void show() {
        form->Show();
        // Activation arrives through the message queue, so it has to be pumped for. A failed
        // ASSERT here leaves only this helper; the case itself runs on.
        ASSERT_TRUE(test::Pump_Until([&] { return form->Active(); }, 1000));
    }

    Keeping_Presenter presenter;
    plat::Owned<Key_Form> form{plat::Make<Key_Form>(nullptr)};

private:
    Message_Presenter* previous_ = nullptr;
};

TEST_F(Form_Keys, KeyProceduresFinishTheirKeyOnlyWhenOneIsSet) {
    int first = 0, second = 0;
    Main_Data().Process_Key_Procedure_01 = [&] { ++first; };
    Main_Data().Process_Key_Procedure_02 = [&] { ++second; };
    struct Case {
        plat::Key_Code key;
        plat::Shift_State shift;
        bool finished;
        // These are running totals, since the counters are not reset between rows: after Ctrl+1
        // they are 1 and 0, after Ctrl+2 they are 1 and 1, and the remaining rows must leave them
        // there.
        int first, second;
    };
    const Case cases[] = {
        {'1', plat::shift::ctrl, true, 1, 0},
        {'2', plat::shift::ctrl, true, 1, 1},
        // No procedure of 3: the key goes on to the second stage and the controls.
        {'3', plat::shift::ctrl, false, 1, 1},
        // Another shift key held besides Ctrl: no procedure.
        {'1', plat::shift::ctrl | plat::shift::shift, false, 1, 1},
        {'1', 0, false, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.key) + " shift " + std::to_string(c.shift));
        form->actions.clear();
        // The outcome is checked from both sides: the key is 0 exactly when the row says finished.
        EXPECT_EQ(press(c.key, c.shift) == 0, c.finished);
        // A finished key never reaches the second stage.
        EXPECT_EQ(form->actions.empty(), c.finished);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(second, c.second);
    }
}

TEST_F(Form_Keys, AltLTwiceBringsTheFirstLanguageBackAndTheControlKeepsTheFocus) {
    auto* a = field(10);
    // A second field gives the focus somewhere else to go, so the last check would notice a
    // language switch that moved it.
    field(50);
    show();
    a->SetFocus();
    ASSERT_TRUE(test::Pump_Until([&] { return a->Focused(); }));
    const T_Language first = form->Language();
    // The switch belongs to the first stage: the key comes back as 0 and no action is recorded.
    EXPECT_EQ(press('L', plat::shift::alt), 0);
    EXPECT_EQ(form->Language(), Get_Other_Lang(first));
    EXPECT_TRUE(form->actions.empty());
    EXPECT_EQ(press('L', plat::shift::alt), 0);
    EXPECT_EQ(form->Language(), first);
    EXPECT_EQ(form->ActiveControl(), a);
}

TEST_F(Form_Keys, EnterValidatesTheOnlyFieldAndOnlyMovesTheFocusAmongTwo) {
    auto* a = field(10);
    show();
    a->SetFocus();
    ASSERT_TRUE(test::Pump_Until([&] { return a->Focused(); }));
    // With a single field there is nowhere to move the focus, so Enter validates the field in
    // place and its count goes from 0 to 1.
    EXPECT_EQ(press(plat::vk::enter), 0);
    EXPECT_EQ(a->validations, 1);

    // The second field is added while the form is already shown, and from here on Tab and Enter
    // move between the two. Arriving in a field does not validate it.
    auto* b = field(50);
    EXPECT_EQ(press(plat::vk::tab), 0);
    EXPECT_TRUE(test::Pump_Until([&] { return b->Focused(); }));
    EXPECT_EQ(b->validations, 0);
    // Shift+Enter goes back; b is validated only as the control left, a not at all.
    const int a_before = a->validations;
    EXPECT_EQ(press(plat::vk::enter, plat::shift::shift), 0);
    EXPECT_TRUE(test::Pump_Until([&] { return a->Focused(); }));
    EXPECT_EQ(a->validations, a_before);
    EXPECT_LE(b->validations, 1);
    // Ctrl+Enter is no focus key: it goes on to the second stage.
    form->actions.clear();
    // The return value is not used; the single recorded action shows that the first stage let the
    // key through.
    press(plat::vk::enter, plat::shift::ctrl);
    EXPECT_EQ(form->actions.size(), 1u);
}

TEST_F(Form_Keys, ButtonShortcutsFireDepthFirstOverVisibleEnabledButtons) {
    // A panel placed before the bar holds a button of the same key, found first.
    auto* panel = plat::Make<plat::Panel>(form.get());
    panel->set_Parent(form.get());
    panel->SetBounds(0, 100, 300, 40);
    O_Basic_ToolBar* bar = form->make_bar();
    std::vector<std::string> clicked;
    // The lambda keeps the id by value and the click record by reference, so each button reports
    // its own id when clicked.
    auto add = [&](plat::WinControl* parent, const char* id, const char* key) {
        auto* b =
            plat::Make<O_UserBtn>(parent == bar ? static_cast<plat::Component*>(bar) : form.get());
        b->set_Parent(parent);
        b->SetBounds(0, 0, 28, 28);
        b->set_ID(id);
        b->set_Short_Key(key);
        b->set_OnClick([&clicked, id](plat::Component*) { clicked.push_back(id); });
        return b;
    };
    // Three buttons in the panel share F5 with one on the bar. The first two are switched off
    // below, so the search has to pass over them and stop at IN_PANEL.
    auto* hidden = add(panel, "HIDDEN", "F5");
    auto* disabled = add(panel, "DISABLED", "F5");
    add(panel, "IN_PANEL", "F5");
    add(bar, "ON_BAR", "F5");
    add(bar, "SAVE", "F2");
    show();
    hidden->set_Visible(false);
    disabled->set_Enabled(false);

    struct Case {
        plat::Key_Code key;
        plat::Shift_State shift;
        const char* clicked;
    };
    const Case cases[] = {
        {plat::vk::F(5), 0, "IN_PANEL"},
        {plat::vk::F(2), 0, "SAVE"},
        {plat::vk::F(2), plat::shift::ctrl, ""},
        // A Tab is turned into no key by the key action and reaches no button.
        {plat::vk::tab, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clicked);
        clicked.clear();
        plat::Key_Code key = c.key;
        form->KeysHandling(form.get(), key, c.shift);
        // The key becomes 0 when a button was clicked, and also for Tab, which the key action
        // clears without any click. Ctrl+F2 matches no button, so it must come back unchanged.
        EXPECT_EQ(key == 0, *c.clicked != 0 || c.key == plat::vk::tab);
        EXPECT_EQ(clicked.empty() ? "" : clicked.front(), std::string(c.clicked));
        // ON_BAR has the same shortcut as IN_PANEL, so a search that went on after its first hit
        // would give two clicks.
        EXPECT_LE(clicked.size(), 1u);
    }
    // Hiding the panel takes its button out of the search although the button's own visible flag
    // is untouched. F5 then falls through to the bar.
    panel->set_Visible(false);
    clicked.clear();
    EXPECT_TRUE(Fire_Button_Shortcut(form.get(), plat::vk::F(5), 0));
    EXPECT_EQ(clicked, std::vector<std::string>{"ON_BAR"});
}

// Alt with the letter a button's caption marks clicks it; in Arabic the marked letter is typed by
// its key of the Arabic layout (sad by W).
TEST_F(Form_Keys, AltWithTheMarkedLetterOfAButtonsCaptionClicksIt) {
    std::vector<std::string> clicked;
    auto add = [&](const char* id, const char* arabic, const char* latin) {
        auto* b = plat::Make<o_button>(form.get());
        b->set_Parent(form.get());
        b->SetBounds(0, 0, 120, 26);
        b->set_ID(id);
        b->Caption().Assign(arabic, latin);
        b->set_OnClick([&clicked, id](plat::Component*) { clicked.push_back(id); });
        return b;
    };
    // The mark stands before O in the Latin caption and before sad in the Arabic one, so the same
    // button answers to a different key in each language.
    add("OFFERS", "ملئ أ&صناف العروض", "Fill Items &Offers");
    // A doubled ampersand is a literal "&" and marks no letter. That is why Alt+C must not click
    // "Save && Close".
    add("PLAIN", "و && أ", "Save && Close");
    add("HIDDEN", "&س", "&Hidden")->set_Visible(false);
    show();
    struct Case {
        T_Language language;
        plat::Key_Code key;
        plat::Shift_State shift;
        const char* clicked;
    };
    const Case cases[] = {
        {LATIN, 'O', plat::shift::alt, "OFFERS"},
        {LATIN, 'O', 0, ""},
        {LATIN, 'O', plat::shift::alt | plat::shift::ctrl, ""},
        {LATIN, 'C', plat::shift::alt, ""},
        {LATIN, 'H', plat::shift::alt, ""},
        {ARABIC, 'W', plat::shift::alt, "OFFERS"},
        {ARABIC, 'O', plat::shift::alt, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, static_cast<char>(c.key)) +
                     (c.language == ARABIC ? " Arabic" : " Latin"));
        // The language is set before each row because the caption in force decides which letter is
        // marked. Alt+O clicks in Latin but finds nothing in Arabic, where Alt+W takes its place.
        form->Set_Lang(c.language);
        clicked.clear();
        EXPECT_EQ(Fire_Button_Shortcut(form.get(), c.key, c.shift), *c.clicked != 0);
        EXPECT_EQ(clicked.empty() ? "" : clicked.front(), std::string(c.clicked));
    }
}

// Escape in an edit typed into gives back its accepted value and goes no further; the next Escape
// goes on to the form's keys (its cancel button).
TEST_F(Form_Keys, EscapeUndoesTheTypingOfAnEditBeforeItReachesTheForm) {
    form->set_Is_Master_Form(Logic_True);
    auto* edit = field<O_EDIT>(40);
    show();
    edit->set_AsText("KEPT");
    // Validation makes "KEPT" the accepted value, the one that Escape has to bring back later.
    ASSERT_EQ(edit->DoValidate(), Logic_True);
    edit->SetFocus();
    // The focus lands on the edit inside the control, not on the control itself, so the wait
    // compares with edit_ctrl().
    ASSERT_TRUE(test::Pump_Until([&] { return form->ActiveControl() == edit->edit_ctrl(); }));
    // End puts the caret behind the text, so the typed X is appended and gives "KEPTX".
    plat::Send_Key(plat::vk::end);
    plat::Type_Text("X");
    ASSERT_TRUE(test::Pump_Until([&] { return edit->AsText() == "KEPTX"; }));
    // The keys typed above pass through the form's preview as well and may have left actions
    // behind.
    form->actions.clear();
    EXPECT_EQ(press(plat::vk::escape), 0);
    EXPECT_EQ(edit->AsText(), "KEPT");
    EXPECT_TRUE(form->actions.empty());
    // Nothing typed is left to undo, so this Escape passes the first stage and is recorded once.
    press(plat::vk::escape);
    EXPECT_EQ(form->actions.size(), 1u);
    EXPECT_EQ(edit->AsText(), "KEPT");
}

TEST_F(Form_Keys, EscInTheMainWindowClicksTheCurrentFormsCancelButton) {
    plat::Owned<Key_Form> main_window{plat::Make<Key_Form>(nullptr)};
    main_window->set_Name("MAIN_WINDOW");
    main_window->set_Is_Master_Form(Logic_True);
    // The application keeps a pointer to this local form, so it has to be cleared again before the
    // case ends.
    plat::Application::Instance()->set_MainForm(main_window.get());
    std::vector<std::string> clicked;
    main_window->make_bar()->assign_btn_event("SYS_BTN_CANCEL",
                                              [&](plat::Component*) { clicked.push_back("main"); });
    form->make_bar()->assign_btn_event("SYS_BTN_CANCEL",
                                       [&](plat::Component*) { clicked.push_back("current"); });
    main_window->Show();
    // Showing the form this way also makes it the current open form, which the next check requires
    // before Escape is tried.
    form->Show_Form_Mode(Logic_False, Logic_True);
    ASSERT_EQ(Get_Current_Open_Form(), form.get());

    plat::Key_Code key = plat::vk::escape;
    // The key is given to the main window, yet its own cancel button stays silent and the current
    // form's button is clicked.
    main_window->KeysHandling(main_window.get(), key, 0);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(clicked, std::vector<std::string>{"current"});

    // Without a current form the main window's own button is clicked.
    Remove_Open_Form(form.get());
    // The first call set the key to 0, so it has to be filled again.
    key = plat::vk::escape;
    main_window->KeysHandling(main_window.get(), key, 0);
    EXPECT_EQ(clicked, (std::vector<std::string>{"current", "main"}));
    plat::Application::Instance()->set_MainForm(nullptr);
}

TEST_F(Form_Keys, AltF1OpensOnlyAHelpDocumentOfTheForm) {
    namespace fs = std::filesystem;
    const fs::path help = fs::path(Program_Path()) / "HELP";
    // The folder is emptied first, so a document left from an earlier run cannot be opened in
    // place of the ones made here.
    fs::remove_all(help);
    fs::create_directories(help);
    std::vector<std::string> opened;
    Help_Document_Opener kept = Set_Help_Document_Opener([&](const std::string& file) {
        opened.push_back(fs::path(file).filename().string());
        return true;
    });
    // The form's name is the stem of its help file: B_X looks for B_X with a document extension.
    form->set_Name("B_X");
    auto alt_f1 = [&] {
        opened.clear();
        plat::Key_Code key = plat::vk::F(1);
        form->KeysHandling(form.get(), key, plat::shift::alt);
    };
    auto make_file = [&](const char* name) { std::ofstream(help / name) << "x"; };

    alt_f1();
    EXPECT_TRUE(opened.empty());
    // A program placed as the form's help is never opened.
    make_file("B_X.sh");
    make_file("B_X.exe");
    // This one is a document but only begins with the form's name, so it shows that the whole stem
    // has to match.
    make_file("B_XY.pdf");
    alt_f1();
    EXPECT_TRUE(opened.empty());
    make_file("B_X.pdf");
    alt_f1();
    // The three files refused before are still in the folder, so a single entry means that the
    // choice fell on the right one.
    EXPECT_EQ(opened, std::vector<std::string>{"B_X.pdf"});

    Set_Help_Document_Opener(kept);
    fs::remove_all(help);
}

TEST_F(Form_Keys, ADisplayedOnlyFormKeepsButtonAndPopupItemDisabled) {
    O_Basic_ToolBar* bar = form->make_bar();
    bar->Add_Btn("SYS_BTN_SAVE", "حفظ", "Save", "", "F2", {});
    // The menu item carries the same id as the button, and that shared id is what makes the form's
    // button calls act on both.
    o_popup_menu_item* item = form->Add_Popup_Menu("SYS_BTN_SAVE", "", {}, nullptr, Logic_False,
                                                   Logic_False, "Save", "حفظ");
    ASSERT_NE(item, nullptr);
    // The item of the id already there is answered unchanged.
    EXPECT_EQ(form->Add_Popup_Menu("SYS_BTN_SAVE", "", {}, nullptr, Logic_False, Logic_False,
                                   "Other", "أخرى"),
              item);
    // Off and then on again, so the enabled state checked next comes from these calls and not from
    // the initial state.
    form->Set_Button_Status("SYS_BTN_SAVE", Logic_False);
    form->Set_Button_Status("SYS_BTN_SAVE", Logic_True);
    EXPECT_TRUE(bar->btn_enable("SYS_BTN_SAVE"));
    EXPECT_TRUE(item->menu_enable());

    // Hiding the button hides its item too.
    form->Hide_Button("SYS_BTN_SAVE");
    EXPECT_FALSE(bar->btn_visible("SYS_BTN_SAVE"));
    EXPECT_FALSE(item->menu_visible());
    form->Show_Button("SYS_BTN_SAVE");
    EXPECT_TRUE(item->menu_visible());

    form->set_Displayed_Only(Logic_True);
    // The same two calls that left button and item enabled above now leave both disabled, because
    // the form is displayed only.
    form->Set_Button_Status("SYS_BTN_SAVE", Logic_False);
    form->Set_Button_Status("SYS_BTN_SAVE", Logic_True);
    EXPECT_FALSE(bar->btn_enable("SYS_BTN_SAVE"));
    EXPECT_FALSE(item->menu_enable());

    // The activation binds the menu button to the form's popup menu.
    bar->Add_Btn("SYS_BTN_FORM_MENU", "", "", "", "ALT+M", {});
    // The menu button was added without a handler, so one found afterwards can only have been set
    // by Start_Form.
    form->Start_Form(form.get());
    EXPECT_TRUE(bar->get_btn_event("SYS_BTN_FORM_MENU"));
}

TEST_F(Form_Keys, ExecuteErrorShowsNothingOnAHiddenFormAndRestoresKeyPreview) {
    ASSERT_TRUE(form->KeyPreview());
    form->Add_Form_State(foHidden);
    // Code 0 counts as success and gives Logic_True. The negative code gives Logic_False, and the
    // hidden state suppresses only its box, not the result.
    EXPECT_EQ(form->Execute_Error(0), Logic_True);
    EXPECT_EQ(form->Execute_Error(-1225), Logic_False);
    EXPECT_TRUE(presenter.asked.empty());
    // A hidden form cannot ask its user, so leaving is confirmed without a box.
    EXPECT_EQ(form->Confirm_Exit(), Logic_True);
    EXPECT_TRUE(presenter.asked.empty());
    EXPECT_TRUE(form->KeyPreview());

    form->Remove_Form_State(foHidden);
    // Starts as true so that a hook that never ran would fail the check below, which expects the
    // key preview to be off while the box is up.
    bool preview_while_shown = true;
    presenter.on_present = [&] { preview_while_shown = form->KeyPreview(); };
    // This code is answered with Logic_False but without a box even on a form that is not hidden,
    // unlike the code tried next.
    EXPECT_EQ(form->Execute_Error(-5), Logic_False);
    EXPECT_TRUE(presenter.asked.empty());
    EXPECT_EQ(form->Execute_Error(-1225), Logic_False);
    ASSERT_EQ(presenter.asked.size(), 1u);
    EXPECT_FALSE(preview_while_shown);
    EXPECT_TRUE(form->KeyPreview());

    // The preview must come back on when the box ends in an exception too; otherwise the form
    // would stop seeing keys before its controls do.
    presenter.on_present = [] { throw std::runtime_error("box failed"); };
    EXPECT_THROW(form->Execute_Error(-1225), std::runtime_error);
    EXPECT_TRUE(form->KeyPreview());
}

TEST_F(Form_Keys, TypedKeysPassThePreviewBeforeTheFocusedControl) {
    int called = 0;
    Main_Data().Process_Key_Procedure_01 = [&] { ++called; };
    auto* a = field(10);
    std::vector<plat::Key_Code> seen;
    a->OnKeyDown = [&](plat::Component*, plat::Key_Code& key, plat::Shift_State) {
        // Sending a key with Ctrl also presses Ctrl itself, so that key is left out of the record.
        if (key != plat::vk::control) seen.push_back(key);
    };
    show();
    a->SetFocus();
    ASSERT_TRUE(test::Pump_Until([&] { return a->Focused(); }));
    plat::Send_Key('1', plat::shift::ctrl);
    // Waiting here keeps the two keys apart: the first has been dealt with before the second is
    // sent.
    EXPECT_TRUE(test::Pump_Until([&] { return called == 1; }));
    plat::Send_Key('2', plat::shift::ctrl);
    EXPECT_TRUE(test::Pump_Until([&] { return !seen.empty(); }));
    // Ctrl+1 was finished in the preview and never reached the control. Ctrl+2 has no procedure
    // set, so it arrives and is the only key seen.
    EXPECT_EQ(seen, std::vector<plat::Key_Code>{'2'});
    EXPECT_EQ(called, 1);
}

TEST_F(Form_Keys, CtrlShiftF12NamesTheFormHoldingTheActiveControl) {
    form->set_Name("B_X");
    plat::Key_Code key = plat::vk::F(12);
    // The form has no controls in this case, so the box carries the name of the form itself.
    form->KeysHandling(form.get(), key, plat::shift::ctrl | plat::shift::shift);
    EXPECT_EQ(presenter.asked, std::vector<std::string>{"B_X"});
}

}  // namespace
}  // namespace qzv
