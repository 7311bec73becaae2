// Tests of the bilingual page control: caption and hint lists kept in step with the tabs, the
// language switch (captions, hints, mirrored position), the keys over the visible pages, a page
// left only when the edited control is valid, the sheet backgrounds of a pre-form, and
// disabling and hiding pages.
#include "ui/controls/page_control.h"

#include <gtest/gtest.h>

#include "platform/gui/basic_controls.h"
#include "platform/gui/edits.h"
#include "platform/gui/panel.h"
#include "tests/ui/controls/control_test_support.h"
#include "ui/controls/pre_form.h"

namespace qzv {
namespace {

using Lines = std::vector<std::string>;

// Exercises a tabbed page control on a real form, through its own calls, through the language and
// scaling of the form, and through keys sent to the focused control. The fixture's form is the
// shared state: it starts in Arabic, is the owner passed to the controls the helpers make, and
// holds the active control that decides whether a page may be left. A test makes its pages with
// make_pages(), puts controls on the sheets with place(), acts, and then reads back tabs, lists
// and child controls. Tests that depend on language set it before they add sheets or compare
// captions.
class Page_Host_Form : public o_preForm {
protected:
    using o_preForm::o_preForm;
};

// A control whose validation a test decides, counting the questions.
class Validated_Control : public test::Test_Control {
protected:
    using Test_Control::Test_Control;

public:
    // Counts before it answers, so a test can tell a refusal from a question that was never asked.
    T_Logic DoValidate() override {
        ++validations;
        return valid ? Logic_True : Logic_False;
    }
    bool valid = true;
    int validations = 0;
};

class Page_Control_Test : public ::testing::Test {
protected:
    void SetUp() override {
        form->SetBounds(0, 0, 500, 400);
        form->Set_Lang(ARABIC);
    }
    // A page control at 10, 10 of 300 x 200 with a sheet for each caption.
    template <class T = O_Page_Form>
    T* make_pages(const Lines& captions, plat::WinControl* parent = nullptr) {
        // The control gets its parent and bounds before the sheets, which are then added one at a
        // time through add_sheet(), so the caption lists have to grow with each one.
        auto* pages = plat::Make<T>(form.get());
        pages->set_Parent(parent != nullptr ? parent : form.get());
        pages->SetBounds(10, 10, 300, 200);
        for (const std::string& caption : captions) add_sheet(pages, caption);
        return pages;
    }
    // The sheet joins the page control first and gets its caption afterwards, so the control has
    // to notice both the new page and the later change of its text.
    static plat::Tab_Sheet* add_sheet(plat::Page_Control* pages, const std::string& caption) {
        auto* sheet = plat::Make<plat::Tab_Sheet>(pages->Owner());
        sheet->set_PageControl(pages);
        sheet->set_Caption(caption);
        return sheet;
    }
    template <class T = test::Test_Control>
    T* place(plat::WinControl* parent, int top = 10) {
        // The form is the owner whatever the parent is, so a control placed on a sheet is still a
        // component of the form.
        auto* c = plat::Make<T>(form.get());
        c->set_Parent(parent);
        c->SetBounds(10, top, 150, 24);
        return c;
    }

    plat::Owned<Page_Host_Form> form{plat::Make<Page_Host_Form>(nullptr)};
};

// A caption set on a tab goes to the list of the shown language, and the other list gets a
// numbered placeholder for that page. DualHints holds the hints of the language that is not shown,
// which is why its placeholders change sides between the two cases.
TEST_F(Page_Control_Test, TheListsFollowThePagesAndHoldTheShownCaptions) {
    struct Case {
        T_Language language;
        Lines arabic, latin, hints;
    };
    const Case cases[] = {
        {ARABIC,
         {"أول", "ثاني", "ثالث"},
         {"TabSheet1", "TabSheet2", "TabSheet3"},
         {"Hint1", "Hint2", "Hint3"}},
        {LATIN,
         {"عنوان عربي1", "عنوان عربي2", "عنوان عربي3"},
         {"أول", "ثاني", "ثالث"},
         {"عون عربي1", "عون عربي2", "عون عربي3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Language_To_Text(c.language));
        O_Page_Form* pages = make_pages({});
        // Set while there are no pages, so the captions added next are taken as texts of this
        // language and nothing has to be swapped.
        pages->set_Language(c.language);
        for (const char* caption : {"أول", "ثاني", "ثالث"}) add_sheet(pages, caption);
        EXPECT_EQ(pages->DualCaptions(), c.arabic);
        EXPECT_EQ(pages->LatinCaptions(), c.latin);
        EXPECT_EQ(pages->DualHints(), c.hints);
        // The last page going takes the last line of each list.
        pages->Pages(2)->Free();
        EXPECT_EQ(pages->DualCaptions(), Lines(c.arabic.begin(), c.arabic.end() - 1));
        EXPECT_EQ(pages->LatinCaptions(), Lines(c.latin.begin(), c.latin.end() - 1));
        EXPECT_EQ(pages->DualHints(), Lines(c.hints.begin(), c.hints.end() - 1));
        // The control is freed so that the next case starts on a form without it.
        pages->Free();
    }
}

TEST_F(Page_Control_Test, ALanguageSwitchMirrorsTheControlAndSwapsCaptionsAndHints) {
    O_Page_Form* pages = make_pages({"", "", ""});
    pages->set_DualCaptions({"أ", "ب", "ج"});
    pages->set_LatinCaptions({"A", "B", "C"});
    // Hints are kept differently from captions: the tab carries the shown language and DualHints
    // the other one. So the Arabic hints are written on the tabs and the Latin ones in the list.
    for (int i = 0; i < 3; ++i) pages->Pages(i)->set_Hint("ع" + std::to_string(i));
    pages->set_DualHints({"h0", "h1", "h2"});
    EXPECT_EQ(pages->Pages(1)->Caption(), "ب");
    // Mirroring uses the client width, which the window frame makes smaller than the 500 given to
    // the form. The old left distance of 10 becomes the right distance.
    const int mirrored_left = form->ClientWidth() - 10 - 300;

    form->Set_Lang(LATIN);  // the form gives its language to the control
    EXPECT_EQ(pages->Language(), LATIN);
    EXPECT_EQ(pages->Left(), mirrored_left);
    EXPECT_FALSE(pages->Right_To_Left());
    EXPECT_EQ(pages->Pages(1)->Caption(), "B");
    EXPECT_EQ(pages->Pages(2)->Hint(), "h2");
    // The switch exchanged the two sets, so the list now holds the Arabic hints. Get_Hints takes a
    // language and finds the text on whichever side it is at the moment.
    EXPECT_EQ(pages->DualHints(), (Lines{"ع0", "ع1", "ع2"}));
    EXPECT_EQ(pages->Get_Hints(0, LATIN), "h0");
    EXPECT_EQ(pages->Get_Hints(0, ARABIC), "ع0");
    // A caption written in the shown language shows at once; the other only in its list.
    pages->Set_Captions(0, LATIN, "First");
    pages->Set_Captions(0, ARABIC, "الأول");
    EXPECT_EQ(pages->Pages(0)->Caption(), "First");
    EXPECT_EQ(pages->Get_Captions(0, ARABIC), "الأول");

    form->Set_Lang(ARABIC);
    EXPECT_EQ(pages->Left(), 10);
    EXPECT_TRUE(pages->Right_To_Left());
    EXPECT_EQ(pages->Pages(0)->Caption(), "الأول");
    EXPECT_EQ(pages->Pages(2)->Hint(), "ع2");
    EXPECT_EQ(pages->DualHints(), (Lines{"h0", "h1", "h2"}));

    // Only existing pages are read or written.
    for (int index : {-1, 3}) {
        EXPECT_EQ(pages->Get_Captions(index, ARABIC), "") << index;
        EXPECT_EQ(pages->Get_Hints(index, ARABIC), "") << index;
        // A write outside 0 to 2 must change nothing and add no line; the comparison after the
        // loop shows it.
        pages->Set_Captions(index, ARABIC, "x");
    }
    EXPECT_EQ(pages->DualCaptions(), (Lines{"الأول", "ب", "ج"}));

    // Scaling the form lays the tabs out again in the same language and place.
    form->Update_Controls_Locations(0, 2);
    EXPECT_EQ(pages->Language(), ARABIC);
    EXPECT_EQ(pages->Left(), 20);
    EXPECT_EQ(pages->Pages(0)->Caption(), "الأول");
}

// Page 2 is hidden, so the keys walk over 0, 1 and 3: next on 1 goes to 3, and next on 3 wraps to
// 0. Page keys with shift or ctrl are left alone. Arrows are refused by Handle_This_Key and work
// only through KeyDown, that is, when the page control itself receives the key.
TEST_F(Page_Control_Test, PageKeysAndArrowsWrapOverTheVisiblePages) {
    O_Page_Form* pages = make_pages({"0", "1", "2", "3"});
    pages->Pages(2)->set_TabVisible(false);
    struct Case {
        int from;
        plat::Key_Code key;
        plat::Shift_State shift;
        bool arrow;  // through the control's key handling
        int to;
        bool handled;
    };
    const Case cases[] = {
        {3, plat::vk::next, 0, false, 0, true},
        {0, plat::vk::prior, 0, false, 3, true},
        {1, plat::vk::next, 0, false, 3, true},
        {3, plat::vk::next, plat::shift::shift, false, 3, false},
        {0, plat::vk::prior, plat::shift::ctrl, false, 0, false},
        {0, plat::vk::right, 0, false, 0, false},
        {0, plat::vk::right, 0, true, 1, true},
        {0, plat::vk::left, 0, true, 3, true},
        {1, plat::vk::right, 0, true, 3, true},
        {1, plat::vk::right, plat::shift::shift, true, 1, false},
    };
    for (const Case& c : cases) {
        pages->set_ActivePageIndex(c.from);
        // Both calls take the key by reference and set it to 0 once it is used, so each case works
        // on a copy.
        plat::Key_Code key = c.key;
        if (c.arrow) {
            pages->KeyDown(key, c.shift);
            EXPECT_EQ(key == 0, c.handled) << c.from << " key " << c.key;
        } else {
            EXPECT_EQ(pages->Handle_This_Key(key, c.shift), c.handled)
                << c.from << " key " << c.key;
            EXPECT_EQ(key, c.handled ? 0 : c.key);
        }
        EXPECT_EQ(pages->ActivePageIndex(), c.to) << c.from << " key " << c.key;
    }
    // Typed on the focused control.
    form->Show();
    // Activation and focus arrive through the message queue, so the test waits for both; a key
    // sent earlier could go to another control.
    ASSERT_TRUE(test::Pump_Until([&] { return form->Active(); }));
    pages->SetFocus();
    ASSERT_TRUE(test::Pump_Until([&] { return pages->Focused(); }));
    pages->set_ActivePageIndex(0);
    plat::Send_Key(plat::vk::next);
    EXPECT_TRUE(test::Pump_Until([&] { return pages->ActivePageIndex() == 1; }));
    plat::Send_Key(plat::vk::left);
    EXPECT_TRUE(test::Pump_Until([&] { return pages->ActivePageIndex() == 0; }));
}

// Leaving a page asks the form's active control, or the framework control around it, whether it is
// valid. A refusal keeps the page and does not raise OnChange.
TEST_F(Page_Control_Test, APageIsLeftOnlyWhileTheEditedControlIsValid) {
    O_Page_Form* pages = make_pages({"0", "1"});
    auto* control = place<Validated_Control>(pages->Pages(0));
    auto* inner = plat::Make<plat::Edit>(form.get());
    // A plain edit inside the validated control: when it is active, the question has to go up to
    // its parent.
    inner->set_Parent(control);
    auto* loose = place<plat::Edit>(form.get(), 250);
    int changes = 0;
    pages->OnChange = [&](plat::Component*) { ++changes; };
    struct Case {
        plat::WinControl* active;
        bool valid;
        bool moves;
        int validations;
    };
    const Case cases[] = {
        {control, false, false, 1},
        {control, true, true, 1},
        {inner, false, false, 1},  // the part of a control: the control answers
        {loose, false, true, 0},   // no framework control around it
    };
    for (const Case& c : cases) {
        // The page comes first because the validated control lies on page 0 and must be on the
        // shown page to be made active. The counters are cleared after that, so the set-up itself
        // is not counted.
        pages->set_ActivePageIndex(0);
        form->set_ActiveControl(c.active);
        control->valid = c.valid;
        control->validations = 0;
        changes = 0;
        plat::Key_Code key = plat::vk::next;
        pages->Handle_This_Key(key, 0);
        EXPECT_EQ(pages->ActivePageIndex(), c.moves ? 1 : 0);
        EXPECT_EQ(changes, c.moves ? 1 : 0);
        EXPECT_EQ(control->validations, c.validations);
    }
}

TEST_F(Page_Control_Test, SheetsTakeThePreFormsBackgroundBehindTheirControls) {
    form->BackGround_Bitmap() = plat::Bitmap(8, 8);
    O_Page_Form* pages = make_pages({"0", "1"});
    // This control is on the sheet before any background exists, so the picture has to be put
    // behind it and not just added last.
    place(pages->Pages(0));
    auto backgrounds = [](plat::Tab_Sheet* sheet) {
        int count = 0;
        for (plat::Control* c : sheet->Controls())
            if (dynamic_cast<plat::Image*>(c) && c->Tag() == O_PageControl::Background_Image_Tag)
                ++count;
        return count;
    };
    pages->after_activate_form();
    // The second activation must find the tagged picture and not add another.
    pages->after_activate_form();
    for (int i = 0; i < 2; ++i) {
        plat::Tab_Sheet* sheet = pages->Pages(i);
        EXPECT_EQ(backgrounds(sheet), 1) << i;
        // The first child is the rearmost one, so finding the picture here proves that it lies
        // behind the sheet's other controls.
        auto* image = dynamic_cast<plat::Image*>(sheet->Controls().front());
        ASSERT_NE(image, nullptr) << i;
        EXPECT_EQ(image->Tag(), O_PageControl::Background_Image_Tag);
        EXPECT_TRUE(image->Stretch());
        EXPECT_EQ(image->Align_(), plat::Align::client);
        EXPECT_EQ(image->Owner(), form.get());
    }
    // A page added later gets its background when the user turns to it.
    plat::Tab_Sheet* later = add_sheet(pages, "2");
    pages->Select_Page(later);
    EXPECT_EQ(backgrounds(later), 1);

    // Outside a pre-form no picture is used.
    plat::Owned<plat::Form> plain{plat::Make<plat::Form>(nullptr)};
    auto* elsewhere = plat::Make<O_PageControl>(plain.get());
    elsewhere->set_Parent(plain.get());
    add_sheet(elsewhere, "x");
    elsewhere->after_activate_form();
    EXPECT_EQ(backgrounds(elsewhere->Pages(0)), 0);
}

// Both calls reach through the sheet into a nested page control. Disabling turns editable controls
// off but leaves a control that is only displayed in its mode. Hiding takes away the tab, the
// controls on the sheet and the nested page control as a whole.
TEST_F(Page_Control_Test, DisabledAndHiddenPages) {
    O_Page_Form* pages = make_pages({"0", "1"});
    auto* editable = place(pages->Pages(0));
    auto* displayed = place(pages->Pages(0), 40);
    displayed->set_mode(CONTROL_IS_DISPLAYED);
    O_PageControl* nested = make_pages<O_PageControl>({"n0"}, pages->Pages(0));
    auto* nested_control = place(nested->Pages(0));
    pages->Disable_Page(pages->Pages(0));
    EXPECT_EQ(editable->Is_Editable(), Logic_False);
    EXPECT_EQ(nested_control->Is_Editable(), Logic_False);
    EXPECT_EQ(displayed->Ctrl_Mode(), CONTROL_IS_DISPLAYED);

    auto* hidden = place(pages->Pages(1));
    O_PageControl* hidden_nested = make_pages<O_PageControl>({"h0"}, pages->Pages(1));
    pages->Hide_Page(pages->Pages(1));
    EXPECT_FALSE(pages->Pages(1)->TabVisible());
    EXPECT_EQ(hidden->Is_Hidden(), Logic_True);
    EXPECT_FALSE(hidden_nested->Visible());
}

TEST_F(Page_Control_Test, TheColourReachesEverySheetAndItsPanel) {
    O_Page_Form* pages = make_pages({"0", "1"});
    pages->set_color(0x123456);
    EXPECT_EQ(pages->get_tabsheet_color(1), 0x123456);
    pages->set_tabsheet_color(1, 0x654321);
    // There is no page 5, so this write is ignored; it must not land in the control's own colour,
    // which the read of index 2 would show.
    pages->set_tabsheet_color(5, 0x111111);
    EXPECT_EQ(pages->get_tabsheet_color(0), 0x123456);
    EXPECT_EQ(pages->get_tabsheet_color(1), 0x654321);
    EXPECT_EQ(pages->get_tabsheet_color(2), 0x123456);  // past the last page: the control's

    // A panel on each sheet, in the control's colour, takes the sheet's controls.
    auto* first = place(pages->Pages(0));
    auto* second = place(pages->Pages(0), 40);
    // Each sheet ends up with one child, the panel, and both controls of the first sheet move into
    // it. Sheet 1 was coloured 0x654321, yet its panel takes the control's 0x123456.
    pages->create_panels();
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(pages->Pages(i)->ControlCount(), 1) << i;
        auto* panel = dynamic_cast<plat::Panel*>(pages->Pages(i)->Controls().front());
        ASSERT_NE(panel, nullptr) << i;
        EXPECT_EQ(panel->Align_(), plat::Align::client);
        EXPECT_EQ(panel->Color_(), 0x123456);
    }
    EXPECT_EQ(first->Parent(), second->Parent());
    EXPECT_EQ(first->Parent()->Parent(), pages->Pages(0));
}

}  // namespace
}  // namespace qzv
