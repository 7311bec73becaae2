// Tests of the layout routines: fitting a form to the screen, scrolling its controls, scaling by
// ratios, and a panel docked first among the controls of its alignment.
#include "ui/forms/form_layout.h"

#include <gtest/gtest.h>

#include "platform/gui/canvas.h"
#include "platform/gui/edits.h"
#include "platform/gui/page_control.h"
#include "tests/ui/controls/control_test_support.h"
#include "tests/ui/controls/desktop_test_support.h"
#include "ui/controls/screen_measures.h"

namespace qzv {
namespace {

using Form_Layout = test::Control_Fixture<>;

// A form taller than the screen is cut to it and scrolls: its controls keep their sizes, the
// bar reaches the last of them above the docked status bar, a control that takes the focus is
// scrolled into view, and a see-through docked footer turns opaque over what scrolls beneath.
TEST_F(Form_Layout, AFormTallerThanTheScreenIsCutAndScrolls) {
    const int screen_height = Screen_Height(), screen_width = Screen_Width();
    form->SetBounds(0, 0, 400, 2 * (screen_height - 50));
    auto* status = place<plat::Panel>(form.get(), 0, 0, 400, 20);
    status->set_Align(plat::Align::bottom);
    auto* c = place<plat::Panel>(form.get(), 10, 100, 40, 60);
    auto* inner = place<plat::Panel>(c, 0, 20, 10, 10);
    auto* last = place<plat::Edit>(form.get(), 10, form->ClientHeight() - 60, 100, 24);
    Fit_Form_To_Screen(form.get());
    EXPECT_EQ(form->Height(), screen_height - 50);
    EXPECT_EQ(form->Width(), 400);
    EXPECT_TRUE(form->AutoScroll());
    EXPECT_EQ(c->BoundsRect(), plat::Bounds_Rect(10, 100, 40, 60)) << "kept as designed";
    EXPECT_EQ(inner->BoundsRect(), plat::Bounds_Rect(0, 20, 10, 10));
    EXPECT_NE(form->ScrollBars(), plat::Scroll_Bars::none);

    form->Show();
    last->SetFocus();
    ASSERT_TRUE(test::Pump_Until([&] { return last->Focused(); }, 500));
    EXPECT_GT(form->Scroll_Offset(plat::Scroll_Kind::vertical), 0);
    EXPECT_LE(last->Top() + last->Height(), status->Top()) << "shown whole above the status bar";
    EXPECT_GE(last->Top(), 0);
    form->Scroll_To(plat::Scroll_Kind::vertical, 0);
    EXPECT_EQ(c->Top(), 100);
    EXPECT_EQ(status->Top() + status->Height(), form->ClientHeight()) << "the docked bar stays";
    form->Hide();

    // A see-through footer docked over the controls hides a control that scrolls beneath it.
    auto* beneath = place<plat::Panel>(form.get(), 150, 0, 60, 20);
    beneath->set_Color(plat::color::red);
    auto* footer = place<plat::Panel>(form.get(), 0, 0, 400, 20);
    footer->set_Transparent(true);
    footer->set_Align(plat::Align::bottom);
    form->set_AutoScroll(false);
    form->SetBounds(0, 0, 400, 2 * (screen_height - 50));
    Fit_Form_To_Screen(form.get());
    EXPECT_FALSE(footer->Transparent());
    beneath->SetBounds(150, footer->Top(), 60, footer->Height());
    plat::Bitmap picture;
    form->Paint_To_Bitmap(picture);
    const plat::Point origin = form->Client_Origin();
    EXPECT_NE(picture.Canvas_().Pixel(origin.X + 180, origin.Y + footer->Top() + 10),
              plat::color::red);
    // Turned right to left (the form's language changed), the vertical bar moves to the left.
    form->set_BiDiMode(plat::BiDi_Mode::right_to_left);
    EXPECT_TRUE(form->Vertical_Bar_Left());
    form->set_BiDiMode(plat::BiDi_Mode::left_to_right);
    EXPECT_FALSE(form->Vertical_Bar_Left());

    form->set_AutoScroll(false);
    form->SetBounds(0, 0, 300, 200);  // fits: left alone
    Fit_Form_To_Screen(form.get());
    EXPECT_EQ(form->BoundsRect(), plat::Bounds_Rect(0, 0, 300, 200));
    EXPECT_FALSE(form->AutoScroll());
    EXPECT_LT(300, screen_width);

    // A form to stand below a top row (the main tool bar) has that much less room.
    form->SetBounds(0, 0, 300, screen_height - 50);
    Fit_Form_To_Screen(form.get(), 40);
    EXPECT_EQ(form->Height(), screen_height - 90);
}

// A right-to-left form cut to the screen puts its vertical bar on the left; the controls laid
// out from its right edge stay whole there (the horizontal bar hides the left side instead), in
// the client area and in the window, and stay at the far end when it widens.
TEST_F(Form_Layout, ARightToLeftFormCutToTheScreenKeepsItsRightSideInView) {
    const int screen_height = Screen_Height();
    for (const bool rtl : {false, true}) {
        SCOPED_TRACE(rtl ? "right to left" : "left to right");
        form->set_AutoScroll(false);
        form->set_BiDiMode(rtl ? plat::BiDi_Mode::right_to_left : plat::BiDi_Mode::left_to_right);
        form->SetBounds(0, 0, 400, 2 * (screen_height - 50));
        const int designed = form->ClientWidth();
        auto* footer = place<plat::Panel>(form.get(), 0, 0, 400, 20);
        footer->set_Align(plat::Align::bottom);
        // A grid across the whole width: its row numbers at the near edge of the reading.
        auto* grid = place<plat::Panel>(form.get(), 0, 100, designed, 60);
        auto* near_edge = place<plat::Panel>(grid, rtl ? designed - 30 : 0, 0, 30, 60);
        auto* low = place<plat::Panel>(form.get(), 10, form->ClientHeight() - 60, 100, 24);
        Fit_Form_To_Screen(form.get());
        ASSERT_EQ(form->ScrollBars(), plat::Scroll_Bars::both);
        EXPECT_EQ(form->Vertical_Bar_Left(), rtl);
        const int width = form->ClientWidth();
        EXPECT_LT(width, designed);
        const int left = grid->Left() + near_edge->Left();
        if (rtl) {
            EXPECT_GT(form->Scroll_Offset(plat::Scroll_Kind::horizontal), 0);
            EXPECT_LE(left + near_edge->Width(), width) << "the row numbers are whole";
            // In the window: right of the bar, left of the right border.
            const plat::Point o = form->Client_Origin();
            EXPECT_LE(o.X + left + near_edge->Width(), form->Width() - form->Border_Width());
        } else {
            EXPECT_EQ(form->Scroll_Offset(plat::Scroll_Kind::horizontal), 0);
            EXPECT_EQ(left, 0);
        }
        EXPECT_EQ(footer->Width(), width) << "the docked footer spans the client area";
        // Widened, the view keeps its distance from the far end.
        form->SetBounds(0, 0, form->Width() + 10, form->Height());
        const int right = grid->Left() + grid->Width();
        if (rtl) {
            EXPECT_LE(right, form->ClientWidth());
            EXPECT_GE(right, form->ClientWidth() - 8) << "still at the far end";
        } else {
            EXPECT_EQ(form->Scroll_Offset(plat::Scroll_Kind::horizontal), 0);
        }
        for (plat::Control* c : {grid, footer, low}) c->set_Parent(nullptr);
    }
}

TEST_F(Form_Layout, ScalingCutsTowardZeroAndLeavesTabSheets) {
    auto* c = place<plat::Panel>(form.get(), 15, 15, 15, 15);
    Scale_Form_Controls(form.get(), 0, 0);
    EXPECT_EQ(c->BoundsRect(), plat::Bounds_Rect(15, 15, 15, 15));
    Scale_Form_Controls(form.get(), -0.1L, 0.1L);  // 1.5 and -1.5 cut to 1 and -1
    EXPECT_EQ(c->BoundsRect(), plat::Bounds_Rect(16, 14, 16, 14));

    auto* pages = place<plat::Page_Control>(form.get(), 0, 0, 200, 100);
    auto* sheet = plat::Make<plat::Tab_Sheet>(form.get());
    sheet->set_PageControl(pages);
    const plat::Rect before = sheet->BoundsRect();
    Scale_Control(sheet, 1, 1);
    EXPECT_EQ(sheet->BoundsRect(), before);
}

TEST_F(Form_Layout, APanelIsDockedFirstAmongItsAlignment) {
    form->SetBounds(0, 0, 300, 200);
    auto* status = place<plat::Panel>(form.get(), 0, 0, 300, 20);
    status->set_Align(plat::Align::bottom);
    auto* footer = plat::Make<plat::Panel>(form.get());
    footer->SetBounds(0, 0, 300, 30);
    footer->set_Align(plat::Align::bottom);
    Insert_Panel_Before_Aligned(form.get(), footer, plat::Align::bottom);
    EXPECT_EQ(footer->Parent(), form.get());
    EXPECT_EQ(footer->Top() + footer->Height(), form->ClientHeight());
    EXPECT_EQ(status->Top() + status->Height(), footer->Top());
}

}  // namespace
}  // namespace qzv
