// Tests of the calculator window on the offscreen desktop: its layout at the ratio 1.5 and its
// captions, the buttons driving the display, and Show_Calculator typed at through the keyboard,
// opening below its control or above it near the screen's bottom.
#include "ui/controls/calculator_form.h"

#include <gtest/gtest.h>

#include "platform/gui/keys.h"
#include "platform/gui/panel.h"
#include "tests/ui/controls/desktop_test_support.h"
#include "tests/ui/controls/modal_run_support.h"
#include "ui/controls/screen_measures.h"

namespace qzv {
namespace {

// The window is tested in two ways: built alone and driven by clicking its buttons, or opened
// through the modal Show_Calculator and fed keys. The tests of the first kind make a form, set its
// language, which also lays it out, and read positions, captions and the display. The others need
// a visible host with a panel to open at; a watch set before the modal call notes the bounds and
// types, and the outcome is read once the call returns. Right and Bottom give exclusive edges, so
// neighbours that touch compare equal.
int Right(const plat::Control* c) { return c->Left() + c->Width(); }
int Bottom(const plat::Control* c) { return c->Top() + c->Height(); }

TEST(Calculator_Form, LaysOutButtonsAndDisplayByTheRatio) {
    plat::Owned<TCalculator_Form> form(plat::Make<TCalculator_Form>(nullptr));
    form->set_Language(LATIN);
    plat::Label* lcd = form->LCD();
    // The base sizes, seen at ratio 1 at the end of this test, are 30 for the display's height and
    // 35 by 32 for a button. At 1.5 they become 45 and, with 52.5 cut to an integer, 52 by 48.
    EXPECT_EQ(lcd->Height(), 45);
    EXPECT_EQ(form->Operator_lcd()->Top(), lcd->Top());
    EXPECT_EQ(lcd->Left(), Right(form->Operator_lcd()));

    plat::Speed_Button* c = form->Button("BtnC");
    plat::Speed_Button* sign = form->Button("BtnSign");
    EXPECT_EQ(c->BoundsRect(), plat::Bounds_Rect(4, Bottom(lcd) + 1, 52, 48));
    EXPECT_EQ(form->Button("Btn_8")->Left(), 4 + 52 + 10);
    EXPECT_EQ(form->Button("Btn_7")->Top(), Bottom(c) + 1);
    EXPECT_EQ(form->Button("btnMult")->Top(), Bottom(form->Button("Btn_7")) + 1);
    // Columns repeat every 62 pixels: a button of 52 and a gap of 10. The sign button stands in
    // the fourth, so its right edge is 4 + 186 + 52 = 242, and the client width checked below is
    // 246.
    EXPECT_EQ(Right(sign), 4 + 3 * 62 + 52);
    EXPECT_EQ(Right(lcd), Right(sign));

    plat::Speed_Button* done = form->Button("BtnDone");
    plat::Speed_Button* cancel = form->Button("BtnCancel");
    EXPECT_EQ(done->Left(), 4);
    EXPECT_EQ(Right(done), Right(form->Button("BtnPeriod")));
    EXPECT_EQ(done->Top(), Bottom(form->Button("Btn_0")) + 1);
    EXPECT_EQ(cancel->Left(), form->Button("BtnEql")->Left());
    EXPECT_EQ(Right(cancel), Right(form->Button("BtnPlus")));
    EXPECT_EQ(form->ClientWidth(), Right(sign) + 4);
    EXPECT_EQ(form->ClientHeight(), Bottom(done) + 1);

    EXPECT_EQ(form->Button("btnMult")->Font_().Color_, plat::color::red);
    EXPECT_TRUE(form->Button("BtnEql")->Font_().Has(plat::font_style::bold));
    EXPECT_EQ(form->Button("Btn_3")->Font_().Color_, plat::color::black);
    EXPECT_EQ(done->Font_().Color_, plat::color::blue);
    // Every layout pass scales the fonts as they are.
    const int size = done->Font_().Size;
    // The language is the one already set, yet setting it runs the layout again. That is why the
    // size is read just before: the expected value is one more step of 1.5, not two.
    form->set_Language(LATIN);
    EXPECT_EQ(done->Font_().Size, static_cast<int>(size * 1.5));

    // Unlike the fonts, buttons and display are sized from their base sizes, so ratio 1 gives 35,
    // 32 and 30 even after two passes at 1.5.
    form->set_Ratio(1);
    EXPECT_EQ(c->Width(), 35);
    EXPECT_EQ(c->Height(), 32);
    EXPECT_EQ(lcd->Height(), 30);
}

TEST(Calculator_Form, CaptionsFollowTheLanguage) {
    struct Case {
        T_Language language;
        const char *form, *done, *cancel;
    };
    const Case cases[] = {
        {ARABIC, "آلة حاسبة", "&تم", "&خروج"},
        {LATIN, "Calculator", "&Done", "C&ancel"},
    };
    for (const Case& c : cases) {
        plat::Owned<TCalculator_Form> form(plat::Make<TCalculator_Form>(nullptr));
        form->set_Language(c.language);
        EXPECT_EQ(form->Caption(), c.form);
        EXPECT_EQ(form->Button("BtnDone")->Caption(), c.done);
        EXPECT_EQ(form->Button("BtnCancel")->Caption(), c.cancel);
    }
}

TEST(Calculator_Form, ButtonsDriveTheDisplay) {
    plat::Owned<TCalculator_Form> form(plat::Make<TCalculator_Form>(nullptr));
    form->set_Language(LATIN);
    EXPECT_EQ(form->LCD()->Caption(), " 0 ");
    // The clicks stop after the operator because its caption is there only while the operation is
    // pending; the '=' in the next loop empties it.
    for (const char* name : {"Btn_5", "btnMult"}) form->Button(name)->Click();
    EXPECT_EQ(form->Operator_lcd()->Caption(), "*");
    for (const char* name : {"Btn_4", "BtnEql"}) form->Button(name)->Click();
    EXPECT_EQ(form->LCD()->Caption(), " 20 ");
    EXPECT_EQ(form->Operator_lcd()->Caption(), "");
    // The sign turns 20 into -20, the first step back leaves -2, and the second would leave a lone
    // minus, which is dropped for 0.
    for (const char* name : {"BtnSign", "BtnBack", "BtnBack"}) form->Button(name)->Click();
    EXPECT_EQ(form->LCD()->Caption(), " 0 ");
}

// A form of its own holding the control the calculator opens at.
struct Calculator_At_Control : ::testing::Test {
    plat::Owned<plat::Form> host{plat::Make<plat::Form>(nullptr)};
    // Belongs to the host, which is passed as its owner, so the fixture keeps a plain pointer and
    // does not free it.
    plat::Panel* control = nullptr;

    void place_host(int left, int top) {
        host->SetBounds(left, top, 300, 120);
        control = plat::Make<plat::Panel>(host.get());
        control->set_Parent(host.get());
        control->SetBounds(20, 30, 120, 24);
        host->Show();
        test::Pump_Until([&] { return host->Active(); }, 500);
    }

    // Shows the calculator at the control, types the keys and ends with the given key.
    T_Logic run(const std::string& keys, plat::Key_Code last, long double& value,
                plat::Rect& bounds) {
        // Show_Calculator returns only when the window has closed, so the watch must exist before
        // the call. Its action runs while the calculator is open, the one time its bounds can be
        // read and keys can reach it.
        test::Modal_Watch<TCalculator_Form> watch([&](TCalculator_Form& calc) {
            bounds = calc.BoundsRect();
            plat::Type_Text(keys);
            plat::Send_Key(last);
        });
        const T_Logic ok = Show_Calculator(LATIN, control, value);
        // Without this check a call that returned without opening the window would leave the
        // bounds unset and fail later in a misleading place.
        EXPECT_TRUE(watch.Seen());
        return ok;
    }
};

TEST_F(Calculator_At_Control, OpensBelowTheControlAndHandsBackTheResult) {
    place_host(40, 40);
    long double value = 7.5;
    plat::Rect bounds;
    // 50 as a percentage of 200 is 50 / 200 x 100 = 25. Enter evaluates the pending operator
    // itself, with no '=' typed.
    EXPECT_EQ(run("50%200", plat::vk::enter, value, bounds), Logic_True);
    EXPECT_EQ(value, 25);
    const plat::Point p = control->ClientToScreen(plat::Point{0, 0});
    EXPECT_EQ(bounds.Left, p.X);
    EXPECT_EQ(bounds.Top, p.Y + control->Height());
}

TEST_F(Calculator_At_Control, OpensAboveTheControlNearTheScreenBottom) {
    // The host reaches 100 pixels past the right edge, and the control's left edge is less than
    // 200 from it. The calculator is wider than that, so it cannot keep the control's left edge
    // and must move left.
    place_host(Screen_Width() - 200, Screen_Height() - 130);
    long double value = 7.5;
    plat::Rect bounds;
    EXPECT_EQ(run("12+3", plat::vk::escape, value, bounds), Logic_False);
    EXPECT_EQ(value, 7.5L);  // Esc leaves the caller's value alone
    const plat::Point p = control->ClientToScreen(plat::Point{0, 0});
    EXPECT_EQ(bounds.Bottom, p.Y);
    EXPECT_EQ(bounds.Right, Screen_Width());  // kept inside the screen's right edge
}

}  // namespace
}  // namespace qzv
