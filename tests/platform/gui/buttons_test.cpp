// Check box, radio group, progress bar, speed buttons and bevel frames: states
// set in code fire no event, the user's clicks and keys do; radio items laid out down the columns
// and mirrored with the writing direction; the speed-button group with and without allow-all-up,
// its place in the tab order and its keys; glyphs and bevels checked by their pixels.
#include "platform/gui/buttons.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QProgressBar>
#include <QRadioButton>
#include <QTest>

#include "platform/gui/control_p.h"
#include "platform/gui/form.h"
#include "platform/gui/panel.h"
#include "tests/platform/gui/gui_test_support.h"

namespace qzv::plat {
namespace {
namespace QZV_UNITY_ID {

struct Buttons_Fixture : test::Form_Fixture {
    int clicks = 0;

    template <class T>
    T* add(WinControl* parent, int l, int t, int w, int h) {
        T* c = place<T>(parent, l, t, w, h);
        c->OnClick = [this](Component*) { ++clicks; };
        return c;
    }
};

QWidget* native(WinControl* c) { return c->win_impl().native; }

TEST_F(Buttons_Fixture, CheckBoxClickAndSpace) {
    auto* box = add<Check_Box>(form.get(), 10, 10, 120, 20);
    box->set_Caption("Active");
    show();
    box->set_Checked(true);
    EXPECT_TRUE(box->Checked());
    EXPECT_EQ(clicks, 0);
    QTest::mouseClick(native(box), Qt::LeftButton, Qt::NoModifier, QPoint(8, 10));
    EXPECT_FALSE(box->Checked());
    box->SetFocus();
    QTest::keyClick(native(box), Qt::Key_Space);
    EXPECT_TRUE(box->Checked());
    EXPECT_EQ(clicks, 2);

    // Its colour fills it while it is opaque.
    box->set_Color(color::red);
    auto right_edge = [&] {
        return QColor(native(box)->grab().toImage().pixel(native(box)->width() - 2, 2));
    };
    EXPECT_EQ(right_edge(), QColor(Qt::red));
    box->set_Transparent(true);
    EXPECT_NE(right_edge(), QColor(Qt::red));
}

TEST_F(Buttons_Fixture, RadioGroupIndexColumnsAndFonts) {
    auto* group = add<Radio_Group>(form.get(), 10, 10, 240, 120);
    group->set_Caption("Method");
    group->set_Items({"cash", "cheque", "card", "transfer"});
    group->set_Columns(2);
    show();
    EXPECT_EQ(group->ItemIndex(), -1);

    // Set in code: no event; out of range: kept; -1: none.
    group->set_ItemIndex(2);
    group->set_ItemIndex(4);
    EXPECT_EQ(group->ItemIndex(), 2);
    group->set_ItemIndex(-1);
    EXPECT_EQ(group->ItemIndex(), -1);
    EXPECT_EQ(clicks, 0);

    auto buttons = native(group)->findChildren<QRadioButton*>();
    ASSERT_EQ(buttons.size(), 4);
    auto x_of = [&](int i) { return buttons[i]->mapTo(native(group), QPoint(0, 0)).x(); };
    auto y_of = [&](int i) { return buttons[i]->mapTo(native(group), QPoint(0, 0)).y(); };
    // Down the first column, then the second; the columns follow the writing direction.
    EXPECT_EQ(x_of(0), x_of(1));
    EXPECT_LT(y_of(0), y_of(1));
    EXPECT_EQ(y_of(0), y_of(2));
    EXPECT_GT(x_of(2), x_of(0));
    group->set_BiDiMode(BiDi_Mode::right_to_left);
    test::Process_Until([] { return false; }, 50);
    EXPECT_LT(x_of(2), x_of(0));
    EXPECT_EQ(group->BoundsRect(), (Rect{10, 10, 250, 130}));
    group->set_BiDiMode(BiDi_Mode::left_to_right);

    QTest::mouseClick(buttons[3], Qt::LeftButton, Qt::NoModifier,
                      QPoint(5, buttons[3]->height() / 2));
    EXPECT_EQ(group->ItemIndex(), 3);
    EXPECT_EQ(clicks, 1);

    Font own = group->Font_();
    own.Name = "DejaVu Serif";
    own.Size = 14;
    group->set_Button_Font(1, own);
    EXPECT_EQ(group->Button_Font(1), own);
    EXPECT_EQ(group->Button_Font(0), group->Font_());
    EXPECT_GT(QFontMetrics(buttons[1]->font()).height(), QFontMetrics(buttons[0]->font()).height());

    // Opaque by default, see-through when asked.
    EXPECT_TRUE(native(group)->autoFillBackground());
    group->set_Transparent(true);
    EXPECT_FALSE(native(group)->autoFillBackground());

    // A disabled group takes no click.
    group->set_Enabled(false);
    QTest::mouseClick(buttons[0], Qt::LeftButton, Qt::NoModifier,
                      QPoint(5, buttons[0]->height() / 2));
    EXPECT_EQ(group->ItemIndex(), 3);
}

// A radio button holding the focus passes Tab and Shift+Tab to the form, which moves in its own
// tab order; arrows still move between the buttons.
TEST_F(Buttons_Fixture, TabFromARadioButtonFollowsTheFormsTabOrder) {
    auto* before = add<Button>(form.get(), 10, 10, 60, 25);
    auto* after = add<Button>(form.get(), 10, 150, 60, 25);
    // Made last but placed between the two, so that Qt's own chain differs from the form's order.
    auto* group = add<Radio_Group>(form.get(), 10, 50, 240, 80);
    group->set_Items({"cash", "cheque"});
    group->set_TabOrder(1);
    show();
    auto buttons = native(group)->findChildren<QRadioButton*>();
    ASSERT_EQ(buttons.size(), 2);
    group->SetFocus();
    buttons[1]->setFocus(Qt::TabFocusReason);
    test::Process_Until([&] { return buttons[1]->hasFocus(); }, 500);
    QTest::keyClick(buttons[1], Qt::Key_Tab);
    EXPECT_EQ(form->ActiveControl(), after);
    group->SetFocus();
    buttons[0]->setFocus(Qt::TabFocusReason);
    test::Process_Until([&] { return buttons[0]->hasFocus(); }, 500);
    QTest::keyClick(buttons[0], Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(form->ActiveControl(), before);
    EXPECT_EQ(clicks, 0);
}

TEST_F(Buttons_Fixture, ProgressBarKeepsThePositionInRange) {
    auto* bar = add<Progress_Bar>(form.get(), 10, 10, 200, 16);
    struct Case {
        int min, max, position, expected;
    };
    const Case cases[] = {{0, 100, 50, 50}, {0, 100, 150, 100}, {10, 20, 5, 10}, {-5, 5, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        bar->set_Min(c.min);
        bar->set_Max(c.max);
        bar->set_Position(c.position);
        EXPECT_EQ(bar->Position(), c.expected);
        EXPECT_EQ(static_cast<QProgressBar*>(native(bar))->value(), c.expected);
    }
    bar->set_Marquee(true);
    EXPECT_EQ(static_cast<QProgressBar*>(native(bar))->maximum(), 0);
    bar->set_Marquee(false);
    EXPECT_EQ(static_cast<QProgressBar*>(native(bar))->maximum(), 5);
    EXPECT_EQ(static_cast<QProgressBar*>(native(bar))->value(), 0);
}

TEST_F(Buttons_Fixture, SpeedButtonGroupOneDownAtATime) {
    auto* bar = add<Panel>(form.get(), 0, 0, 300, 40);
    std::vector<Speed_Button*> b;
    for (int i = 0; i < 3; ++i) {
        b.push_back(add<Speed_Button>(bar, 10 + 30 * i, 5, 25, 25));
        b.back()->set_GroupIndex(1);
    }
    auto* loose = add<Speed_Button>(bar, 200, 5, 25, 25);
    show();
    auto user_click = [&](Speed_Button* s) {
        QTest::mouseClick(s->win_impl().widget, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    };
    auto downs = [&] {
        std::string s;
        for (auto* x : b) s += x->Down() ? '1' : '0';
        return s;
    };

    struct Step {
        bool allow_all_up;
        int clicked;
        const char* expected;
    };
    const Step steps[] = {
        {false, 0, "100"}, {false, 2, "001"}, {false, 2, "001"},  // the down one stays down
        {true, 2, "000"},                                         // with allow-all-up it rises
        {true, 1, "010"},  {true, 0, "100"},
    };
    int expected_clicks = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << s.allow_all_up << " " << s.clicked);
        b[0]->set_AllowAllUp(s.allow_all_up);
        user_click(b[static_cast<std::size_t>(s.clicked)]);
        EXPECT_EQ(downs(), s.expected);
        EXPECT_EQ(clicks, ++expected_clicks);
        EXPECT_EQ(b[2]->AllowAllUp(), s.allow_all_up);  // the group shares the setting
    }

    // Down in code: the same rule, and no event.
    b[0]->set_AllowAllUp(false);
    b[1]->set_Down(true);
    EXPECT_EQ(downs(), "010");
    b[1]->set_Down(false);
    EXPECT_EQ(downs(), "010");
    EXPECT_EQ(clicks, expected_clicks);

    // A button of no group clicks but never stays down.
    user_click(loose);
    loose->set_Down(true);
    EXPECT_FALSE(loose->Down());
    EXPECT_EQ(clicks, expected_clicks + 1);
}

// A drawn owner that keeps its speed button on its own bounds.
class Held_Button : public Speed_Button {
public:
    using Speed_Button::Speed_Button;
    Rect held{5, 5, 45, 30};
    void SetBounds(int, int, int, int) override {
        Speed_Button::SetBounds(held.Left, held.Top, held.Width(), held.Height());
    }
};

TEST_F(Buttons_Fixture, SpeedButtonGlyphsHoverAndForcedBounds) {
    auto* bar = add<Panel>(form.get(), 0, 0, 300, 40);
    auto* held = add<Held_Button>(bar, 100, 0, 10, 10);
    EXPECT_EQ(held->BoundsRect(), (Rect{5, 5, 45, 30}));

    auto* s = add<Speed_Button>(bar, 100, 5, 30, 30);
    int enters = 0, leaves = 0;
    s->OnMouseEnter = [&](Component*) { ++enters; };
    s->OnMouseLeave = [&](Component*) { ++leaves; };
    show();
    QTest::mouseMove(bar->win_impl().widget, QPoint(110, 15));
    QTest::mouseMove(bar->win_impl().widget, QPoint(250, 15));
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(leaves, 1);

    // Glyphs side by side: up (red), disabled (green), pressed (blue), stay-down (black).
    // The bottom row is white: the glyphs' background, left out.
    Bitmap glyph(32, 8);
    const Color colours[] = {color::red, color::lime, color::blue, color::black};
    for (int i = 0; i < 4; ++i) {
        glyph.Canvas_().brush.Color_ = colours[i];
        glyph.Canvas_().Fill_Rect(Bounds_Rect(8 * i, 0, 8, 7));
    }
    s->set_Glyph(glyph);
    s->set_NumGlyphs(4);
    s->set_Flat(true);
    auto centre_pixel = [&] {
        Bitmap shot(30, 30);
        s->Paint(shot.Canvas_());
        return shot.Canvas_().Pixel(15, 15);
    };
    EXPECT_EQ(centre_pixel(), color::red);
    Bitmap face(30, 30);
    s->Paint(face.Canvas_());
    EXPECT_EQ(face.Canvas_().Pixel(15, 11 + 7), Color_To_Rgb(color::btn_face));
    s->set_GroupIndex(3);
    s->set_Down(true);
    EXPECT_EQ(centre_pixel(), color::black);
    s->set_Enabled(false);
    EXPECT_EQ(centre_pixel(), color::lime);

    // Glyph to the left of a caption by the margin; the caption may hold several lines.
    s->set_Enabled(true);
    s->set_Down(false);
    s->set_GroupIndex(0);
    s->set_NumGlyphs(1);
    s->set_Glyph(Bitmap(8, 8));
    s->Glyph().Canvas_().brush.Color_ = color::red;
    s->Glyph().Canvas_().Fill_Rect(Rect{0, 0, 8, 7});
    s->SetBounds(100, 0, 120, 40);
    s->set_Caption("two\nlines");
    s->set_Margin(3);
    Bitmap shot(120, 40);
    s->Paint(shot.Canvas_());
    EXPECT_EQ(shot.Canvas_().Pixel(3, 20), color::red);
    EXPECT_NE(shot.Canvas_().Pixel(2, 20), color::red);
    s->set_Layout(Button_Layout::glyph_right);
    Bitmap right(120, 40);
    s->Paint(right.Canvas_());
    EXPECT_EQ(right.Canvas_().Pixel(120 - 3 - 1, 20), color::red);

    // With its one glyph, a disabled button draws it in grey, its background still left out;
    // enabled again, in its colours.
    s->set_Caption("");
    s->set_Margin(-1);
    s->SetBounds(100, 0, 30, 30);
    const Color face_colour = Color_To_Rgb(color::btn_face);
    s->set_Enabled(false);
    Bitmap greyed(30, 30);
    s->Paint(greyed.Canvas_());
    const Color grey = greyed.Canvas_().Pixel(15, 15);
    EXPECT_NE(grey, color::red);
    EXPECT_EQ(Red_Of(grey), Green_Of(grey));
    EXPECT_EQ(Green_Of(grey), Blue_Of(grey));
    EXPECT_EQ(greyed.Canvas_().Pixel(15, 11 + 7), face_colour);
    s->set_Enabled(true);
    EXPECT_EQ(centre_pixel(), color::red);
}

// A speed button made a tab stop is reached by Tab after the other controls of its parent,
// whatever the order they were placed in, and gives none of them another tab order; focused,
// it shows the focus mark, and Enter and Space click it. One left as it is made is no stop.
TEST_F(Buttons_Fixture, ASpeedButtonTabStopComesAfterItsSiblings) {
    auto* first = add<Button>(form.get(), 10, 10, 60, 25);
    auto* stop = add<Speed_Button>(form.get(), 80, 10, 60, 25);
    auto* plain = add<Speed_Button>(form.get(), 150, 10, 60, 25);
    auto* second = add<Button>(form.get(), 10, 50, 60, 25);
    stop->set_TabStop(true);
    EXPECT_FALSE(plain->TabStop());
    EXPECT_EQ(second->TabOrder(), 1);
    second->set_TabOrder(-1);
    EXPECT_EQ(second->TabOrder(), 1) << "the end of the others";
    stop->set_TabOrder(0);
    EXPECT_EQ(stop->TabOrder(), 3) << "out of the buttons' range: the end";
    plain->set_TabOrder(3);
    EXPECT_EQ(plain->TabOrder(), 3);
    std::vector<WinControl*> order;
    form->Get_Tab_Order_List(order);
    EXPECT_EQ(order, (std::vector<WinControl*>{first, second, stop, plain}));

    show();
    EXPECT_EQ(form->FindNextControl(second, true, true, false), stop);
    EXPECT_EQ(form->FindNextControl(stop, true, true, false), first);
    auto marked = [&] {
        Bitmap shot(60, 25);
        stop->Paint(shot.Canvas_());
        int dots = 0;
        for (int y = 4; y < 20; ++y)
            dots += shot.Canvas_().Pixel(3, y) != Color_To_Rgb(color::btn_face) ? 1 : 0;
        return dots > 0;
    };
    EXPECT_FALSE(marked());
    second->SetFocus();
    QTest::keyClick(second->win_impl().focus_widget(), Qt::Key_Tab);
    ASSERT_EQ(form->ActiveControl(), stop);
    EXPECT_TRUE(marked());
    QTest::keyClick(stop->win_impl().focus_widget(), Qt::Key_Return);
    QTest::keyClick(stop->win_impl().focus_widget(), Qt::Key_Space);
    EXPECT_EQ(clicks, 2);
    // A click of the mouse leaves the focus where it is.
    QTest::mouseClick(plain->win_impl().widget, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(form->ActiveControl(), stop);
}

TEST_F(Buttons_Fixture, BevelFrameShapesAndStyles) {
    auto* bevel = add<Bevel_Frame>(form.get(), 10, 10, 20, 20);
    const Color dark = Color_To_Rgb(color::btn_shadow), light = Color_To_Rgb(color::btn_highlight);
    struct Case {
        Bevel_Shape shape;
        Bevel_Style style;
        Color top_left, next_in, bottom_right;
    };
    const Case cases[] = {
        {Bevel_Shape::box, Bevel_Style::lowered, dark, color::white, light},
        {Bevel_Shape::box, Bevel_Style::raised, light, color::white, dark},
        {Bevel_Shape::frame, Bevel_Style::lowered, dark, light, light},
        {Bevel_Shape::frame, Bevel_Style::raised, light, dark, dark},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.shape) * 2 + static_cast<int>(c.style));
        bevel->set_Shape(c.shape);
        bevel->set_Style(c.style);
        Bitmap shot(20, 20);
        bevel->Paint(shot.Canvas_());
        EXPECT_EQ(shot.Canvas_().Pixel(0, 0), c.top_left);
        EXPECT_EQ(shot.Canvas_().Pixel(1, 1), c.next_in);
        EXPECT_EQ(shot.Canvas_().Pixel(19, 19), c.bottom_right);
    }
}

}  // namespace QZV_UNITY_ID
}  // namespace
}  // namespace qzv::plat
