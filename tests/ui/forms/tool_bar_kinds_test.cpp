// Tests of the tool-bar classes of the form kinds: their buttons and edits in order, each with a
// picture, the language toggle and the clear button that depend on the company and the form, the
// layout of a bar with a hidden button in both writing directions with the user picture at the far
// end, and the enabling rule reached through the record buttons of a data-entry form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/basic_sessions.h"
#include "core/system_params.h"
#include "data/permissions.h"
#include "tests/ui/controls/desktop_test_support.h"
#include "tests/ui/forms/med_form_support.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/image_control.h"
#include "ui/controls/pre_form.h"
#include "ui/forms/process_form.h"
#include "ui/forms/tool_bars.h"

namespace qzv {
namespace {

using test::Item_Form;

// Builds the tool bar of each form kind on a bare form and checks which buttons it holds, how they
// look and where they stand. make_bar creates a bar, bar_ids reads its contents back, and joined
// puts the expected lists together from shared parts. The later tests put a data-entry bar on a
// working form and follow a request from the form's record state, permissions or a key press down
// to the buttons. A bar belongs to its form, so a test that leaves several bars behind needs no
// clean-up of its own.
class Kinds_Form : public o_preForm {
protected:
    using o_preForm::o_preForm;
};

// The ids of the bar's buttons and edits in component order ("EDIT" for an edit without id).
std::vector<std::string> bar_ids(const O_Basic_ToolBar* bar) {
    // Hidden buttons are listed too, since components are walked and visibility is not asked.
    // Components that are neither a button nor an edit, such as a picture, are passed over.
    std::vector<std::string> ids;
    for (plat::Component* c : bar->Components()) {
        if (auto* b = dynamic_cast<O_UserBtn*>(c)) ids.push_back(b->ID());
        if (auto* e = dynamic_cast<O_EDIT*>(c)) ids.push_back(e->ID().empty() ? "EDIT" : e->ID());
    }
    return ids;
}

using Ids = std::vector<std::string>;

// Returning the base type gives every instance the same signature, so the instances can stand side
// by side as function pointers in the table of kinds. The form is both owner and parent of the
// bar.
template <class Bar>
O_Basic_ToolBar* make_bar(plat::WinControl* form) {
    auto* bar = plat::Make<Bar>(form);
    bar->set_Parent(form);
    return bar;
}

struct Tool_Bar_Kinds : ::testing::Test {
    void SetUp() override {
        form->SetBounds(0, 0, 900, 300);
        form->set_Language(Get_Lang2());
    }
    plat::Owned<Kinds_Form> form{plat::Make<Kinds_Form>(nullptr)};
};

// Both parts are shared by several bars. The base pair does not always come last: the search and
// report output bars put their edits behind it.
const Ids base{"SYS_BTN_LANGUAGE_TOGGLE", "SYS_BTN_CANCEL"};
const Ids navigation{"SYS_BTN_FIRST", "SYS_BTN_PREV", "SYS_BTN_NEXT", "SYS_BTN_LAST"};

// Keeps the order of the parts and the order inside each, since the results are compared as whole
// vectors. An empty part adds nothing.
Ids joined(std::initializer_list<Ids> parts) {
    Ids all;
    for (const Ids& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST_F(Tool_Bar_Kinds, EachClassMakesItsButtonsInOrder) {
    struct Kind {
        const char* name;
        O_Basic_ToolBar* (*make)(plat::WinControl*);
        Ids ids;
    };
    // A row names the class through its make_bar instance and gives the full list, so an extra,
    // missing or misplaced button fails the row.
    const Kind kinds[] = {
        {"navigation", make_bar<O_Navigation_ToolBar>, joined({navigation, base})},
        {"data entry", make_bar<O_DEForm_ToolBar>,
         joined({{"SYS_BTN_FORM_MENU", "SYS_BTN_CLEAR_FORM", "SYS_BTN_SAVE", "SYS_BTN_MODIFY",
                  "SYS_BTN_DELETE", "SYS_BTN_PRINT"},
                 navigation,
                 base})},
        {"process", make_bar<O_PForm_ToolBar>,
         joined({{"SYS_BTN_FORM_MENU", "SYS_BTN_CLEAR_FORM", "SYS_BTN_PROCESS"}, base})},
        {"search", make_bar<O_SForm_ToolBar>,
         joined({{"SYS_BTN_MARK", "SYS_BTN_CHOOSE", "SYS_BTN_FILTER"},
                 navigation,
                 base,
                 {"SEARCH_EDIT", "SYS_BTN_FILTER_SEARCH"}})},
        {"report output", make_bar<O_ROForm_ToolBar>,
         joined(
             {{"SYS_BTN_REFRESH_REP", "SYS_BTN_SAVE", "SYS_BTN_PRINT", "SYS_BTN_PRINTPREVIEW",
               "SYS_BTN_CUSTOMIZE", "SYS_BTN_ZOOM_IN", "SYS_BTN_ZOOM_OUT", "SYS_BTN_CANCELREPORT",
               "SYS_BTN_EXPORT", "SYS_BTN_HTML", "SYS_BTN_SEND_EMAIL", "SYS_BTN_PDF"},
              navigation,
              base,
              {"EDIT", "EDIT"}})},
        {"report query", make_bar<O_RQForm_ToolBar>,
         joined({{"SYS_BTN_FORM_MENU", "SYS_BTN_CLEAR_FORM", "SYS_BTN_PAGESETUP",
                  "SYS_BTN_VALIDATE_FORM", "SYS_BTN_PRINT", "SYS_BTN_EXPORT", "SYS_BTN_DISPLAY",
                  "SYS_BTN_ADD_COLUMNS", "SYS_BTN_EXTRA_OBJ_FILTER", "SYS_BTN_CUSTOMIZE"},
                 base})},
        {"print preview", make_bar<O_PrnPrevForm_ToolBar>,
         joined({{"SYS_BTN_ZOOM_IN", "SYS_BTN_ZOOM_OUT"}, navigation, base})},
        // The internal mail is off: no mail button.
        {"main", make_bar<O_MainForm_ToolBar>,
         joined({{"SYS_BTN_CALCULATOR", "SYS_BTN_CALENDAR", "SYS_BTN_PREV_FORM",
                  "SYS_BTN_COMBO_OPEN_FORMS", "SYS_BTN_NEXT_FORM", "SYS_BTN_TOGGEL_MEU_TREE",
                  "SYS_BTN_MENU_AS_BTN", "SYS_BTN_TOGGEL_OUTLOOK"},
                 base})},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        O_Basic_ToolBar* bar = kind.make(form.get());
        EXPECT_EQ(bar_ids(bar), kind.ids);
        // A flat button without a picture shows nothing at all.
        for (plat::Component* c : bar->Components()) {
            if (auto* b = dynamic_cast<O_UserBtn*>(c)) {
                EXPECT_FALSE(b->Glyph().Empty()) << b->ID();
            }
        }
        // These two are looked up by id because every kind in the table has them. The width of 28
        // is also the step from one button to the next in the layout tests below.
        for (O_UserBtn* b :
             {bar->Button("SYS_BTN_CANCEL"), bar->Button("SYS_BTN_LANGUAGE_TOGGLE")}) {
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->Width(), 28);
        }
        // Freed at the end of each round, so that the next kind is built on a form without other
        // bars.
        bar->Free();
    }
}

TEST_F(Tool_Bar_Kinds, TheButtonsCarryTheirHotKeysPicturesHintsAndSecurity) {
    auto* main_bar = make_bar<O_MainForm_ToolBar>(form.get());
    EXPECT_EQ(main_bar->Height(), 25);
    O_UserBtn* exit = main_bar->Button("SYS_BTN_CANCEL");
    EXPECT_EQ(exit->ResID(), "EXIT_BUTTON");
    EXPECT_EQ(exit->Hint().LText(), "Close Form and Exit");
    // Both form-switching buttons answer the same key.
    EXPECT_EQ(main_bar->Button("SYS_BTN_PREV_FORM")->ShortCut(),
              main_bar->Button("SYS_BTN_NEXT_FORM")->ShortCut());
    EXPECT_EQ(main_bar->Button("SYS_BTN_NEXT_FORM")->ShortCut(),
              plat::Make_Shortcut(plat::vk::F(9), plat::shift::ctrl));
    // An id the bar does not hold answers false here, so this covers a missing button as well as a
    // hidden one.
    EXPECT_FALSE(main_bar->btn_visible("BTN_BAREED"));

    auto* de_bar = make_bar<O_DEForm_ToolBar>(form.get());
    O_UserBtn* print = de_bar->Button("SYS_BTN_PRINT");
    EXPECT_EQ(print->ResID(), "PRINT_PREPRINT");
    EXPECT_EQ(print->Hint().LText(), "Print a preprinted form");
    EXPECT_EQ(print->Ctrl_Security(), csSecured);
    EXPECT_EQ(de_bar->Button("SYS_BTN_PREV")->Hint().LText(), "Previouse record");
    EXPECT_EQ(de_bar->Button("SYS_BTN_FIRST")->Ctrl_Security(), csNotSecured);
    EXPECT_EQ(de_bar->Button("SYS_BTN_FORM_MENU")->Hint().AText(), "القائمة - Alt+M");

    // The button is made with the bar, as the table of kinds shows, but starts hidden.
    auto* rq_bar = make_bar<O_RQForm_ToolBar>(form.get());
    EXPECT_FALSE(rq_bar->btn_visible("SYS_BTN_ADD_COLUMNS"));
    auto* s_bar = make_bar<O_SForm_ToolBar>(form.get());
    O_UserBtn* filter = s_bar->Button("SYS_BTN_FILTER_SEARCH");
    // This button carries a text beside the 28-wide picture buttons, so its width has a floor of
    // 100 and must also hold the longer of its captions.
    EXPECT_GE(filter->Width(), 100);
    EXPECT_GE(filter->Width(), filter->Captions_Width());  // whole in either language
    EXPECT_EQ(s_bar->Button("SYS_BTN_FILTER_SEARCH")->Caption().LText(), "Filter Text F5");
}

// The edits of the search and report bars turn with the bar: their captions follow its language.
TEST_F(Tool_Bar_Kinds, TheBarsEditsTakeTheBarsLanguage) {
    // make_bar returns the base type, while the edits are reached through the derived classes,
    // hence the casts back.
    auto* s_bar = dynamic_cast<O_SForm_ToolBar*>(make_bar<O_SForm_ToolBar>(form.get()));
    auto* ro_bar = dynamic_cast<O_ROForm_ToolBar*>(make_bar<O_ROForm_ToolBar>(form.get()));
    ASSERT_NE(s_bar, nullptr);
    ASSERT_NE(ro_bar, nullptr);
    // Going through both languages means at least one round is a real change, whichever language
    // the bars started with.
    for (T_Language language : {ARABIC, LATIN}) {
        SCOPED_TRACE(language);
        s_bar->set_Language(language);
        ro_bar->set_Language(language);
        for (O_EDIT* edit : {s_bar->Search_Edit(), ro_bar->Search_Edit(), ro_bar->go_page_Edit()}) {
            EXPECT_EQ(edit->Language(), language);
            EXPECT_EQ(edit->caption_label()->Caption(), edit->Caption_astext());
        }
    }
}

TEST_F(Tool_Bar_Kinds, AOneLanguageFormHasNoToggleAndASlaveFormNoClearButton) {
    // Both modes are set before the bar is made, because the list of buttons is read straight
    // after its making.
    form->set_Lang_Mode(English);
    form->set_Fire_Mode(ffmSlave);
    O_Basic_ToolBar* bar = make_bar<O_DEForm_ToolBar>(form.get());
    EXPECT_EQ(bar_ids(bar), joined({{"SYS_BTN_FORM_MENU", "SYS_BTN_SAVE", "SYS_BTN_MODIFY",
                                     "SYS_BTN_DELETE", "SYS_BTN_PRINT"},
                                    navigation,
                                    {"SYS_BTN_CANCEL"}}));
    // A later request for the clear button is refused as well, with a null result that callers
    // have to expect.
    EXPECT_EQ(bar->Add_Clear_Form_Btn(), nullptr);
}

// With the clear button hidden, the process button moves up into its place: from the left the four
// stand at 2, 30, 58 and 86, in steps of 28. From the right the first left is width - 2 - 28 =
// width - 30, and each next one is 28 less. The user picture stands 2 from the opposite edge.
TEST_F(Tool_Bar_Kinds, AHiddenButtonLeavesNoGapInEitherDirection) {
    O_Basic_ToolBar* bar = make_bar<O_PForm_ToolBar>(form.get());
    bar->Hide_Button("SYS_BTN_CLEAR_FORM");
    const int width = bar->ClientWidth();
    ASSERT_NE(bar->User_Image(), nullptr);
    EXPECT_TRUE(bar->User_Image()->is_ellipse());
    struct Side {
        T_Language language;
        std::vector<int> lefts;  // menu, process, toggle, close
        int image_left;
    };
    const Side sides[] = {
        {Get_Lang2(), {2, 30, 58, 86}, bar->Width() - 28 - 2},
        {Get_Lang1(), {width - 30, width - 58, width - 86, width - 114}, 2},
    };
    for (const Side& s : sides) {
        SCOPED_TRACE(s.language);
        bar->set_Language(s.language);
        std::vector<int> lefts;
        for (const char* id :
             {"SYS_BTN_FORM_MENU", "SYS_BTN_PROCESS", "SYS_BTN_LANGUAGE_TOGGLE", "SYS_BTN_CANCEL"})
            lefts.push_back(bar->Button(id)->Left());
        EXPECT_EQ(lefts, s.lefts);
        EXPECT_EQ(bar->User_Image()->Left(), s.image_left);
        EXPECT_EQ(bar->Button("SYS_BTN_PROCESS")->Top(), 2);
    }
}

TEST_F(Tool_Bar_Kinds, InsertedButtonsTakeTheirPlaceAndRemovedOnesLeave) {
    O_Basic_ToolBar* bar = make_bar<O_PForm_ToolBar>(form.get());
    // Positions count from 0 in the present order. Delete goes in at 2, between clear and process;
    // MY_BTN then goes in at 0 and pushes delete to 3, hence its left of 2 + 3 * 28 = 86.
    EXPECT_NE(bar->Insert_Delete_Btn(2), nullptr);
    bar->Insert_Btn("MY_BTN", "زر", "Mine", "", "", 0, {});
    EXPECT_EQ(bar_ids(bar), joined({{"MY_BTN", "SYS_BTN_FORM_MENU", "SYS_BTN_CLEAR_FORM",
                                     "SYS_BTN_DELETE", "SYS_BTN_PROCESS"},
                                    base}));
    EXPECT_EQ(bar->Button("MY_BTN")->Left(), 2);
    EXPECT_EQ(bar->Button("SYS_BTN_DELETE")->Left(), 2 + 3 * 28);
    // Removing a button lays the bar out at once: delete closes up to position 2, at 2 + 2 * 28 =
    // 58.
    bar->remove_btn("SYS_BTN_CLEAR_FORM");
    EXPECT_EQ(bar->Button("SYS_BTN_CLEAR_FORM"), nullptr);
    EXPECT_EQ(bar->Button("SYS_BTN_DELETE")->Left(), 2 + 2 * 28);
    // The sum is 4 for both margins, 168 for the buttons and 28 for the picture, 200 in all.
    EXPECT_EQ(bar->ExactWidth(), 4 + 6 * 28 + 28);  // six buttons and the user picture
}

// Ties a data-entry bar to a form through set_tool_bar, so that a change of the form's record
// state and its key presses reach the bar. The form owns the bar; the pointer kept here is
// borrowed.
struct Data_Entry_Bar : ::testing::Test {
    void SetUp() override {
        bar = plat::Make<O_DEForm_ToolBar>(form.get());
        bar->set_Parent(form.get());
        form->set_tool_bar(bar);
        // The recording handler takes the place of the button's own, so a click is noted and
        // nothing is saved. The button pointer is captured by value because the loop variable ends
        // with its round.
        for (O_UserBtn* b : {bar->Button("SYS_BTN_SAVE"), bar->Button("SYS_BTN_MODIFY")})
            b->set_OnClick([this, b](plat::Component*) { clicked.push_back(b->ID()); });
    }
    // Delete is always permitted, so a delete button found off in these tests was switched off by
    // something other than permissions.
    void set_perms(bool add, bool update) {
        form->set_perm_item(ptADD_PERM, Bool_To_Logic(add));
        form->set_perm_item(ptUPD_PERM, Bool_To_Logic(update));
        form->set_perm_item(ptDEL_PERM, Logic_True);
    }
    plat::Owned<Item_Form> form{plat::Make<Item_Form>(nullptr)};
    O_DEForm_ToolBar* bar = nullptr;
    std::vector<std::string> clicked;
};

TEST_F(Data_Entry_Bar, F2ReachesTheOneEnabledOfSaveAndModify) {
    set_perms(true, true);
    form->Show();
    // The key is sent only once the form is active; the wait has a limit, so a form that never
    // gets there fails the test instead of hanging it.
    ASSERT_TRUE(test::Pump_Until([&] { return form->Active(); }, 1000));
    struct Case {
        T_Logic exists;
        const char* clicked;
    };
    // Save and modify share F2, and the record state decides which of them is enabled. Comparing
    // the whole vector also fails when both buttons, or neither, were clicked.
    for (const Case& c : {Case{Logic_False, "SYS_BTN_SAVE"}, Case{Logic_True, "SYS_BTN_MODIFY"}}) {
        SCOPED_TRACE(c.clicked);
        form->set_RecExist(c.exists);
        clicked.clear();
        plat::Key_Code key = plat::vk::F(2);
        form->KeyDown(key, 0);
        EXPECT_EQ(clicked, std::vector<std::string>{c.clicked});
    }
}

// A new record asks for save and an existing one for modify and delete. Save and delete are
// switched off by security, so the requests reach them without effect, while modify follows its
// own.
TEST_F(Data_Entry_Bar, ControlSecurityKeepsAButtonOffThroughTheRecordButtons) {
    set_perms(true, true);
    bar->Button("SYS_BTN_SAVE")->set_Security_Action(saOff);
    bar->Button("SYS_BTN_DELETE")->set_Security_Action(saOff);
    form->set_RecExist(Logic_False);
    EXPECT_FALSE(bar->btn_enable("SYS_BTN_SAVE"));
    form->set_RecExist(Logic_True);
    EXPECT_TRUE(bar->btn_enable("SYS_BTN_MODIFY"));
    EXPECT_FALSE(bar->btn_enable("SYS_BTN_DELETE"));
    // A refused save leaves modify as it was.
    EXPECT_EQ(bar->Status_Btn("SYS_BTN_SAVE", Logic_True), Logic_False);
    EXPECT_TRUE(bar->btn_enable("SYS_BTN_MODIFY"));
    EXPECT_FALSE(bar->btn_enable("SYS_BTN_SAVE"));
    // A button that security switched on follows the requests.
    bar->Button("SYS_BTN_DELETE")->set_Security_Action(saOn);
    // The record state is set again after the security change, so that the form repeats its
    // request to the delete button.
    form->set_RecExist(Logic_True);
    EXPECT_TRUE(bar->btn_enable("SYS_BTN_DELETE"));
}

}  // namespace
}  // namespace qzv
