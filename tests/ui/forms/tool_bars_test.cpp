// Tests of the tool bar: its own buttons, the operations by id with their answer for an unknown
// id, the enabling rule of save, modify and delete, the layout in both writing directions, the
// width rules and the background of the active window style.
#include "ui/forms/tool_bars.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/basic_sessions.h"
#include "core/scoped_setting.h"
#include "core/system_params.h"
#include "platform/gui/window_styles.h"
#include "tests/ui/controls/desktop_test_support.h"
#include "ui/controls/pre_form.h"

namespace qzv {
namespace {

// Checks the basic tool bar by itself, and the search bar beside it for the width rules. Each test
// starts with a fresh bar on a form 500 wide, in the language that lays out from the left, and
// holding just the language toggle and the close button; further buttons are added by id and line
// up behind these two. The bar is then driven by id and its result read from the return value, the
// enabled state, the positions or the painted pixels. Session parameters and the window style
// outlive a test, so the tests that change them put them back.
class Bar_Form : public o_preForm {
protected:
    using o_preForm::o_preForm;
};

// The form owns the bar and the bar pointer is borrowed, so the bar goes with the form.
struct Tool_Bars : ::testing::Test {
    void SetUp() override {
        form->SetBounds(0, 0, 500, 300);
        form->set_Language(Get_Lang2());
        bar = plat::Make<O_Basic_ToolBar>(form.get());
        bar->set_Parent(form.get());
        bar->set_Language(Get_Lang2());
    }
    // The ids of the visible buttons from left to right.
    std::vector<std::string> visible_from_left() const {
        // The order comes from the positions on the bar and not from the order of creation, so the
        // layout has to be up to date when this is called.
        std::vector<O_UserBtn*> shown;
        for (plat::Control* c : bar->Controls())
            if (auto* b = dynamic_cast<O_UserBtn*>(c); b != nullptr && b->Visible())
                shown.push_back(b);
        std::sort(shown.begin(), shown.end(),
                  [](O_UserBtn* a, O_UserBtn* b) { return a->Left() < b->Left(); });
        std::vector<std::string> ids;
        for (O_UserBtn* b : shown) ids.push_back(b->ID());
        return ids;
    }

    plat::Owned<Bar_Form> form{plat::Make<Bar_Form>(nullptr)};
    O_Basic_ToolBar* bar = nullptr;
};

TEST_F(Tool_Bars, TheBasicBarEndsWithTheLanguageToggleAndTheCloseButton) {
    EXPECT_EQ(bar->ParentForm(), form.get());
    EXPECT_EQ(bar->Height(), 32);
    // The id is given in lower case on purpose: the lookup does not depend on case.
    O_UserBtn* cancel = bar->Button("sys_btn_cancel");
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->ShortCut(), plat::Make_Shortcut(plat::vk::escape, 0));
    EXPECT_EQ(cancel->Width(), 28);
    EXPECT_EQ(cancel->Hint().LText(), "Close Form");
    ASSERT_NE(bar->Button("SYS_BTN_LANGUAGE_TOGGLE"), nullptr);
    bar->adjust_panel();
    EXPECT_EQ(visible_from_left(),
              (std::vector<std::string>{"SYS_BTN_LANGUAGE_TOGGLE", "SYS_BTN_CANCEL"}));
    // The toggle switches the form's language.
    bar->click_btn("SYS_BTN_LANGUAGE_TOGGLE");
    EXPECT_EQ(form->Language(), Get_Lang1());
}

// The calls that answer with a number give -1225 for an unknown id and 0 on success, while the
// questions simply answer no. The close button is looked at afterwards to show that the failed
// calls did not touch it.
TEST_F(Tool_Bars, AnUnknownIdAnswersTheMissingDataErrorAndChangesNothing) {
    EXPECT_EQ(bar->Button("SYS_BTN_NONE"), nullptr);
    EXPECT_EQ(bar->set_Button_caption("SYS_BTN_NONE", "أ", "A"), -1225);
    EXPECT_EQ(bar->set_Button_visible("SYS_BTN_NONE", false), -1225);
    EXPECT_EQ(bar->Status_Btn("SYS_BTN_NONE", Logic_True), Logic_False);
    EXPECT_FALSE(bar->btn_visible("SYS_BTN_NONE"));
    EXPECT_FALSE(bar->btn_enable("SYS_BTN_NONE"));
    EXPECT_FALSE(bar->get_btn_event("SYS_BTN_NONE"));
    EXPECT_TRUE(bar->btn_visible("SYS_BTN_CANCEL"));

    EXPECT_EQ(bar->set_Button_caption("SYS_BTN_CANCEL", "إقفال", "Close"), 0);
    EXPECT_EQ(bar->Button("SYS_BTN_CANCEL")->Caption().LText(), "Close");
    EXPECT_EQ(bar->set_Button_visible("SYS_BTN_CANCEL", false), 0);
    EXPECT_FALSE(bar->btn_visible("SYS_BTN_CANCEL"));
}

TEST_F(Tool_Bars, HidingAllKeepsTheToggleAndTheCloseButton) {
    bar->Add_Btn("SYS_BTN_SAVE", "", "", "", "F2", {});
    bar->Add_Btn("SYS_BTN_DELETE", "", "", "", "F3", {});
    EXPECT_EQ(bar->Hide_All_Buttons(), 0);
    EXPECT_EQ(visible_from_left(),
              (std::vector<std::string>{"SYS_BTN_LANGUAGE_TOGGLE", "SYS_BTN_CANCEL"}));
    // The delete button comes back in its own place behind the first two, and save, which is still
    // hidden, leaves no gap before it.
    bar->Show_Button("SYS_BTN_DELETE");
    EXPECT_EQ(visible_from_left(), (std::vector<std::string>{"SYS_BTN_LANGUAGE_TOGGLE",
                                                             "SYS_BTN_CANCEL", "SYS_BTN_DELETE"}));
}

TEST_F(Tool_Bars, SaveAndModifyAreNeverBothEnabledAndReadOnlyKeepsThemOff) {
    bar->Add_Btn("SYS_BTN_SAVE", "", "", "", "F2", {});
    bar->Add_Btn("SYS_BTN_MODIFY", "", "", "", "F2", {});
    bar->Add_Btn("SYS_BTN_DELETE", "", "", "", "F3", {});
    struct Step {
        const char* id;
        T_Logic on;
        // What Status_Btn returns: whether the button was enabled before the call, not what the
        // call achieved.
        T_Logic before;
        bool save, modify;
    };
    // The steps build on each other. Both buttons start enabled; enabling save switches modify
    // off, so the second step finds modify at Logic_False, and enabling modify then switches save
    // off.
    const Step steps[] = {
        {"SYS_BTN_SAVE", Logic_True, Logic_True, true, false},
        {"SYS_BTN_MODIFY", Logic_True, Logic_False, false, true},
        // Disabling one leaves the other as it was.
        {"SYS_BTN_MODIFY", Logic_False, Logic_True, false, false},
        {"SYS_BTN_SAVE", Logic_True, Logic_False, true, false},
        {"SYS_BTN_SAVE", Logic_False, Logic_True, false, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.id) + " " + s.on);
        EXPECT_EQ(bar->Status_Btn(s.id, s.on), s.before);
        EXPECT_EQ(bar->btn_enable("SYS_BTN_SAVE"), s.save);
        EXPECT_EQ(bar->btn_enable("SYS_BTN_MODIFY"), s.modify);
    }

    // Modify is on before the program turns read-only, so that a refused save which still switched
    // it off would be noticed.
    bar->Status_Btn("SYS_BTN_MODIFY", Logic_True);
    o_main_sys_params& params = Get_Session_Main_Params(form->session_id());
    // The parameters belong to the session and not to the form, so the old value is kept and put
    // back before the last checks.
    const T_Logic kept = params.Read_Only();
    params.set_Read_Only(Logic_True);
    // Enabling save in a read-only program leaves it off and modify as it was.
    bar->Status_Btn("SYS_BTN_SAVE", Logic_True);
    EXPECT_FALSE(bar->btn_enable("SYS_BTN_SAVE"));
    EXPECT_TRUE(bar->btn_enable("SYS_BTN_MODIFY"));
    // Asking for modify in a read-only program switches it off even though it was on. The close
    // button is outside this rule and stays enabled.
    bar->Status_Btn("SYS_BTN_MODIFY", Logic_True);
    bar->Status_Btn("SYS_BTN_DELETE", Logic_True);
    bar->Status_Btn("SYS_BTN_CANCEL", Logic_True);
    params.set_Read_Only(kept);
    EXPECT_FALSE(bar->btn_enable("SYS_BTN_MODIFY"));
    EXPECT_FALSE(bar->btn_enable("SYS_BTN_DELETE"));
    EXPECT_TRUE(bar->btn_enable("SYS_BTN_CANCEL"));
}

TEST_F(Tool_Bars, ButtonsStandSideBySideFromTheEdgeOfTheLanguage) {
    bar->Add_Btn("SYS_BTN_SAVE", "", "", "", "F2", {});
    bar->adjust_panel();
    const int width = bar->ClientWidth();
    struct Side {
        T_Language language;
        int first_left;  // the language toggle, first in component order
        int last_left;   // the save button, last
    };
    // From the left, toggle, close and save stand at 2, 30 and 58. From the right the toggle
    // starts at width - 30 and save, the third button, at width - 86.
    const Side sides[] = {
        {Get_Lang2(), 2, 2 + 28 + 28},
        {Get_Lang1(), width - 2 - 28, width - 2 - 3 * 28},
    };
    for (const Side& s : sides) {
        SCOPED_TRACE(s.language);
        bar->set_Language(s.language);
        EXPECT_EQ(bar->Button("SYS_BTN_LANGUAGE_TOGGLE")->Left(), s.first_left);
        EXPECT_EQ(bar->Button("SYS_BTN_SAVE")->Left(), s.last_left);
        EXPECT_EQ(bar->Button("SYS_BTN_SAVE")->Top(), (bar->ClientHeight() - 28) / 2);
    }
}

TEST_F(Tool_Bars, TheWidthFollowsAutoWidthAndALeftBeyondTheWidth) {
    // Without alignment the bar keeps the bounds it is given, so the width found later comes from
    // the width rules alone.
    bar->set_Align(plat::Align::none);
    bar->adjust_panel();
    auto* search = plat::Make<O_SForm_ToolBar>(form.get());
    search->set_Parent(form.get());
    search->set_Align(plat::Align::none);
    search->adjust_panel();
    // Read only after the search bar was laid out, since that can widen the form and the expected
    // widths depend on it.
    const int parent_width = form->ClientWidth();  // widened to the search bar's needs
    struct Case {
        O_Custom_Bar* bar;
        bool auto_width;
        int left, width, expected;
    };
    // A left of 130 is beyond the width of 120, so the bar takes the parent's width; with left 0
    // the 120 stays. With AutoWidth the basic bar takes the parent's width and the search bar its
    // own exact width.
    const Case cases[] = {
        {bar, false, 0, 120, 120},
        {bar, false, 130, 120, parent_width},
        {bar, true, 0, 120, parent_width},
        {search, false, 130, 120, parent_width},
        {search, true, 0, 120, search->ExactWidth()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.left) + " " + std::to_string(c.width) + " " +
                     std::to_string(c.auto_width));
        // AutoWidth is set first because the width is worked out when SetBounds runs.
        c.bar->set_AutoWidth(c.auto_width);
        c.bar->SetBounds(c.left, 0, c.width, 32);
        EXPECT_EQ(c.bar->Width(), c.expected);
    }
    // Without a parent the bar is as wide as its visible controls need.
    bar->set_Parent(nullptr);
    bar->set_AutoWidth(true);
    bar->SetBounds(0, 0, 10, 32);
    EXPECT_EQ(bar->Width(), bar->Needed_Width());
}

TEST_F(Tool_Bars, TheBackgroundTakesTheWindowStylesPanelColourAndNoCaptionOutsideTheArea) {
    // The pixel is taken half way across, clear of the two buttons, which end 58 from their edge.
    auto background = [this] {
        plat::Bitmap b;
        bar->Paint_To_Bitmap(b);
        return b.Canvas_().Pixel(bar->Width() / 2, 1);
    };
    EXPECT_EQ(bar->style_color(), bar->Color());
    EXPECT_EQ(background(), plat::Color_To_Rgb(bar->Color()));

    // The style is active just long enough for the bar to take its colour. The built-in one is
    // back before the first check, so a failing check cannot leave the other style to later tests.
    plat::Window_Styles::Set_Active("Light");
    bar->set_Language(Get_Lang1());  // the colour is taken again
    plat::Window_Styles::Set_Active(plat::Window_Styles::built_in);
    EXPECT_NE(plat::Color_To_Rgb(bar->style_color()), plat::Color_To_Rgb(bar->Color()));
    const plat::Color style = plat::Color_To_Rgb(bar->style_color());
    EXPECT_EQ(background(), style);

    // A form shows as a window of its own, so its title is never painted on the bar.
    form->Title().Assign("عنوان الشاشة", "FORM TITLE");
    form->set_Show_In_Area(true);
    plat::Bitmap b;
    bar->Paint_To_Bitmap(b);
    // The scan leaves out 60 pixels at each end, as the two buttons reach 2 + 2 * 28 = 58 from the
    // edge. It looks at every third pixel both ways, and the assertion stops at the first one that
    // differs.
    for (int x = 60; x < bar->Width() - 60; x += 3)
        for (int y = 0; y < bar->Height(); y += 3) ASSERT_EQ(b.Canvas_().Pixel(x, y), style);
}

}  // namespace
}  // namespace qzv
