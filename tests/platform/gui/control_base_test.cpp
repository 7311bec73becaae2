// The control base's second part: scroll bars and their user steps, the vertical bar on the
// left, borders, keys wanted by the control, alignment told of children, dropping the form's
// focus, scaling, and painting a form with its children into a bitmap.
#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <string>
#include <vector>

#include "platform/gui/basic_controls.h"
#include "platform/gui/control_p.h"
#include "platform/gui/form.h"
#include "platform/gui/panel.h"
#include "tests/platform/gui/gui_test_support.h"

namespace qzv::plat {
namespace {
namespace QZV_UNITY_ID {

// A windowed control that writes down every scroll step it is told of.
class Scroll_Probe : public WinControl {
public:
    using WinControl::WinControl;
    // One call of Scroll_Step, kept by value so that the tests can check both the order of the
    // codes and the position passed with each.
    struct Step {
        Scroll_Kind bar;
        Scroll_Code code;
        int position;
    };
    std::vector<Step> steps;
    // Records first and then forwards to WinControl, so the probe watches the steps without taking
    // over their normal handling.
    void Scroll_Step(Scroll_Kind bar, Scroll_Code code, int position) override {
        steps.push_back({bar, code, position});
        WinControl::Scroll_Step(bar, code, position);
    }
};

// Gives each test a fresh form. Controls made through add have the form as owner, whatever their
// parent, so they go with the form unless a test frees them earlier.
struct Base_Fixture : ::testing::Test {
    Owned<Form> form{Make<Form>(nullptr)};

    template <class T>
    T* add(WinControl* parent, int l, int t, int w, int h) {
        T* c = Make<T>(form.get());
        c->set_Parent(parent);
        c->SetBounds(l, t, w, h);
        return c;
    }
    // Pumps events until Qt reports the window visible or the limit runs out. Tests that click on
    // scroll bars call this first, because they work out their click points from the bar's real
    // size.
    void show() {
        form->Show();
        test::Process_Until([&] { return form->win_impl().widget->isVisible(); }, 500);
    }
};

// Slot 0 holds the horizontal bar and slot 1 the vertical one. Callers that go on to use the bar
// for mouse input check the result for null first.
QScrollBar* bar_of(WinControl* c, Scroll_Kind k) {
    return c->win_impl().scroll[k == Scroll_Kind::horizontal ? 0 : 1].bar;
}

TEST_F(Base_Fixture, EachUserStepOnAScrollBarReachesTheControlOnce) {
    form->SetBounds(0, 0, 300, 300);
    auto* c = add<Scroll_Probe>(form.get(), 10, 10, 120, 200);
    c->set_ScrollBars(Scroll_Bars::vertical);
    c->Set_Scroll_Range(Scroll_Kind::vertical, 0, 100);
    c->set_Scroll_Page(Scroll_Kind::vertical, 10);
    show();
    QScrollBar* bar = bar_of(c, Scroll_Kind::vertical);
    ASSERT_NE(bar, nullptr);
    // The arrow buttons are taken to be square, so the bar's width also serves as the arrow's
    // length; arrow + 2 then lies just below the up arrow.
    const int h = bar->height(), mid = bar->width() / 2, arrow = bar->width();
    // The rows build on one another and must stay in this order. From 0, a line down gives 1, a
    // page of 10 gives 11, a line up gives 10, and a page up returns to 0.
    struct Case {
        const char* name;
        QPoint at;
        Scroll_Code code;
        int position;
    } cases[] = {
        {"down arrow", QPoint(mid, h - 3), Scroll_Code::line_down, 1},
        {"trough below the thumb", QPoint(mid, h * 3 / 4), Scroll_Code::page_down, 11},
        {"up arrow", QPoint(mid, 3), Scroll_Code::line_up, 10},
        {"trough above the thumb", QPoint(mid, arrow + 2), Scroll_Code::page_up, 0},
    };
    for (const Case& k : cases) {
        c->steps.clear();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, k.at);
        ASSERT_EQ(c->steps.size(), 1u) << k.name;
        EXPECT_EQ(c->steps[0].bar, Scroll_Kind::vertical) << k.name;
        EXPECT_EQ(c->steps[0].code, k.code) << k.name;
        EXPECT_EQ(c->steps[0].position, k.position) << k.name;
        EXPECT_EQ(c->Scroll_Pos(Scroll_Kind::vertical), k.position) << k.name;
    }
    // The last position leaves a whole page in the range; code is not told.
    c->steps.clear();
    // The range 0 to 100 includes both ends, so with a page of 10 the last position is 100 - 10 +
    // 1 = 91, which shows 91 to 100.
    c->set_Scroll_Pos(Scroll_Kind::vertical, 500);
    EXPECT_EQ(c->Scroll_Pos(Scroll_Kind::vertical), 91);
    EXPECT_EQ(bar->value(), 91);
    EXPECT_TRUE(c->steps.empty());
    // A disabled bar takes no steps.
    c->set_Scroll_Enabled(Scroll_Kind::vertical, false);
    // At position 91 the up arrow would have room to step to 90, so an empty list means the click
    // was refused and not merely stopped at an end.
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(mid, 3));
    EXPECT_TRUE(c->steps.empty());
}

TEST_F(Base_Fixture, DraggingTheThumbTracksThenEndsOnce) {
    form->SetBounds(0, 0, 300, 300);
    auto* c = add<Scroll_Probe>(form.get(), 0, 0, 200, 100);
    c->set_ScrollBars(Scroll_Bars::horizontal);
    c->Set_Scroll_Range(Scroll_Kind::horizontal, 0, 100);
    c->set_Scroll_Page(Scroll_Kind::horizontal, 20);
    show();
    QScrollBar* bar = bar_of(c, Scroll_Kind::horizontal);
    ASSERT_NE(bar, nullptr);
    // The bar's height stands for the length of its square arrow. At position 0 the thumb starts
    // right after it, so 6 pixels further on is inside the thumb.
    const int y = bar->height() / 2, x0 = bar->height() + 6;  // on the thumb, right of the arrow
    // Delivers the event synchronously, straight to the bar. The held buttons are passed
    // separately because a release must report none still down, while the press and the move
    // report the left one.
    auto send = [&](QEvent::Type type, int x, Qt::MouseButtons held) {
        QMouseEvent e(type, QPointF(x, y), bar->mapToGlobal(QPointF(x, y)), Qt::LeftButton, held,
                      Qt::NoModifier);
        QApplication::sendEvent(bar, &e);
    };
    send(QEvent::MouseButtonPress, x0, Qt::LeftButton);
    send(QEvent::MouseMove, x0 + 40, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, x0 + 40, Qt::NoButton);
    // The number of tracking steps may vary, so only the last three are checked, counted from the
    // end. The final position depends on the bar's pixel size and is therefore only required to be
    // above 0 and to match the thumb_position step.
    ASSERT_GE(c->steps.size(), 3u);
    const int end = c->Scroll_Pos(Scroll_Kind::horizontal);
    EXPECT_GT(end, 0);
    EXPECT_EQ(c->steps[c->steps.size() - 3].code, Scroll_Code::thumb_track);
    EXPECT_EQ(c->steps[c->steps.size() - 2].code, Scroll_Code::thumb_position);
    EXPECT_EQ(c->steps[c->steps.size() - 2].position, end);
    EXPECT_EQ(c->steps.back().code, Scroll_Code::end_scroll);
}

TEST_F(Base_Fixture, BordersAndBarsLieOutsideTheClientAreaTheVerticalBarLeftWhenAsked) {
    auto* c = add<Panel>(form.get(), 0, 0, 200, 100);
    // Leaves no bevel between the client edge and the docked child added below, so the child's
    // bounds can be compared with the whole client rectangle.
    c->set_BevelOuter(Bevel::none);
    // Measures the thickness of a bar instead of assuming one: with no border set yet, the client
    // width lost to the vertical bar is exactly that. The bar is switched off again before the
    // cases run.
    const int ext = [&] {
        c->set_ScrollBars(Scroll_Bars::vertical);
        const int e = 200 - c->ClientRect().Right;
        c->set_ScrollBars(Scroll_Bars::none);
        return e;
    }();
    ASSERT_GT(ext, 8);
    // A single border takes 2 pixels a side with Ctl3D and 1 without. If a bar were 17 thick, both
    // bars inside a 2 pixel border would leave {2, 2, 181, 81}, and a vertical bar on the left
    // would give {19, 2, 198, 98}.
    struct Case {
        Control_Border border;
        bool ctl3d;
        Scroll_Bars bars;
        bool left;
        Rect area;  // where the client area lies in the control's window
    } cases[] = {
        {Control_Border::none, true, Scroll_Bars::none, false, Rect{0, 0, 200, 100}},
        {Control_Border::single, true, Scroll_Bars::none, false, Rect{2, 2, 198, 98}},
        {Control_Border::single, false, Scroll_Bars::none, false, Rect{1, 1, 199, 99}},
        {Control_Border::single, true, Scroll_Bars::both, false, Rect{2, 2, 198 - ext, 98 - ext}},
        {Control_Border::single, true, Scroll_Bars::vertical, true, Rect{2 + ext, 2, 198, 98}},
        {Control_Border::none, true, Scroll_Bars::both, true, Rect{ext, 0, 200, 100 - ext}},
    };
    auto* docked = add<Panel>(c, 0, 0, 10, 10);
    docked->set_Align(Align::client);
    for (const Case& k : cases) {
        c->set_Border(k.border);
        c->set_Ctl3D(k.ctl3d);
        c->set_ScrollBars(k.bars);
        c->set_Vertical_Bar_Left(k.left);
        // The client rectangle starts at 0,0 whatever surrounds it; the offset of the border and a
        // left bar shows only in Client_Origin.
        const Rect client{0, 0, k.area.Width(), k.area.Height()};
        EXPECT_EQ(c->ClientRect(), client);
        EXPECT_EQ(c->Client_Origin(), (Point{k.area.Left, k.area.Top}));
        // Children keep client coordinates; their windows sit inside the border and bars.
        EXPECT_EQ(docked->BoundsRect(), client);
        EXPECT_EQ(docked->win_impl().widget->geometry(),
                  QRect(k.area.Left, k.area.Top, k.area.Width(), k.area.Height()));
        if (k.bars != Scroll_Bars::none && k.bars != Scroll_Bars::horizontal) {
            QRect g = bar_of(c, Scroll_Kind::vertical)->geometry();
            // Right is exclusive, so it is also the first column after the client area, where a
            // bar on the right begins. A bar on the left begins directly after the border.
            EXPECT_EQ(g.left(), k.left ? c->Border_Width() : k.area.Right);
            EXPECT_EQ(g.width(), ext);
        }
    }
}

// A windowed control that wants every key, beside a default and a cancel button.
TEST_F(Base_Fixture, WantsAllKeysKeepsTabEnterAndEscAtTheControl) {
    form->SetBounds(0, 0, 300, 200);
    auto* field = add<Scroll_Probe>(form.get(), 0, 0, 100, 30);
    field->set_TabStop(true);
    auto* ok = add<Button>(form.get(), 0, 50, 75, 25);
    ok->set_Default(true);
    auto* cancel = add<Button>(form.get(), 100, 50, 75, 25);
    cancel->set_Cancel(true);
    int ok_clicks = 0, cancel_clicks = 0;
    ok->OnClick = [&](Component*) { ++ok_clicks; };
    cancel->OnClick = [&](Component*) { ++cancel_clicks; };
    std::vector<Key_Code> seen;
    // The key comes by reference and is left unchanged here, so the handler does not itself stop
    // Tab, Enter or Esc from having their usual effect.
    field->OnKeyDown = [&](Component*, Key_Code& k, Shift_State) { seen.push_back(k); };
    show();
    // The last three columns hold for a control that does not want all keys; when it does, focus
    // must stay put and both click counts must be 0.
    struct Case {
        Qt::Key key;
        Key_Code code;
        bool focus_moves;
        int ok, cancel;
    } cases[] = {
        {Qt::Key_Tab, vk::tab, true, 0, 0},
        {Qt::Key_Return, vk::enter, false, 1, 0},
        {Qt::Key_Escape, vk::escape, false, 0, 1},
    };
    for (bool wants : {false, true}) {
        field->set_Wants_All_Keys(wants);
        for (const Case& k : cases) {
            // Needed in each pass, since the Tab case may have moved the focus on. The counters
            // are cleared only afterwards, so they cover the one key press that follows.
            field->SetFocus();
            ASSERT_TRUE(test::Process_Until([&] { return field->Focused(); }, 500));
            ok_clicks = cancel_clicks = 0;
            seen.clear();
            QTest::keyClick(field->win_impl().widget, k.key);
            // The field sees the key exactly once in both modes, even when the key also moves the
            // focus or clicks a button.
            EXPECT_EQ(seen, std::vector<Key_Code>{k.code});
            EXPECT_EQ(form->ActiveControl() != field, k.focus_moves && !wants)
                << wants << " " << k.code;
            EXPECT_EQ(ok_clicks, wants ? 0 : k.ok) << k.code;
            EXPECT_EQ(cancel_clicks, wants ? 0 : k.cancel) << k.code;
        }
    }
}

// A container that lays its children out in a row itself and lists the changes it hears of.
class Row_Box : public WinControl {
public:
    using WinControl::WinControl;
    std::vector<std::string> changes;
    // Packs the children from the left: each keeps its width, takes the height of the box, and
    // loses whatever position it had.
    void Realign() override {
        int x = 0;
        for (Control* c : Controls()) {
            c->SetBounds(x, 0, c->Width(), Height());
            x += c->Width();
        }
    }
    void Control_List_Change(Control* c, bool inserted) override {
        // Takes the name at the moment of the change, so a child must be named before it is given
        // its parent.
        changes.push_back((inserted ? "+" : "-") + c->Name());
        Realign();
    }
};

TEST_F(Base_Fixture, AnOverriddenRealignHearsOfChildrenInsertedAndRemoved) {
    auto* box = add<Row_Box>(form.get(), 0, 0, 300, 40);
    // Made without add, which would set the parent before the name and leave the first entry
    // nameless.
    auto* a = Make<Panel>(form.get());
    a->set_Name("A");
    a->SetBounds(50, 50, 30, 10);
    auto* b = Make<Panel>(form.get());
    b->set_Name("B");
    b->SetBounds(0, 0, 20, 10);
    a->set_Parent(box);
    b->set_Parent(box);
    // A's own 50,50 and height of 10 are overruled; only its width of 30 survives, and that is
    // where B starts.
    EXPECT_EQ(a->BoundsRect(), (Rect{0, 0, 30, 40}));
    EXPECT_EQ(b->BoundsRect(), (Rect{30, 0, 50, 40}));
    // With A gone from the row, B slides from 30 to 0. Removing the parent does not free A: the
    // form still owns it, and the test frees it itself at the end.
    a->set_Parent(nullptr);
    EXPECT_EQ(b->Left(), 0);
    EXPECT_EQ(box->changes, (std::vector<std::string>{"+A", "+B", "-A"}));
    a->Free();
}

TEST_F(Base_Fixture, DroppingTheFocusLeavesTheFormWithNoActiveControl) {
    auto* field = add<Button>(form.get(), 0, 0, 75, 25);
    int exits = 0;
    field->OnExit = [&](Component*) { ++exits; };
    show();
    field->SetFocus();
    ASSERT_TRUE(test::Process_Until([&] { return field->Focused(); }, 500));
    form->set_ActiveControl(nullptr);
    EXPECT_EQ(form->ActiveControl(), nullptr);
    // No events are processed in between, so OnExit has to run within set_ActiveControl. The Qt
    // focus may follow later, which is why it is waited for.
    EXPECT_EQ(exits, 1);
    EXPECT_TRUE(test::Process_Until([&] { return !field->Focused(); }, 500));
    // Keys now reach the form itself.
    std::vector<Key_Code> seen;
    form->OnKeyDown = [&](Component*, Key_Code& k, Shift_State) { seen.push_back(k); };
    QTest::keyClick(form->win_impl().widget, Qt::Key_F5);
    EXPECT_EQ(seen, std::vector<Key_Code>{vk::F(5)});
}

TEST_F(Base_Fixture, ChangeScaleScalesEdgesFontsAndChildren) {
    // Each edge is multiplied by m / d, with halves rounded up. At 3/2 the first child's left edge
    // 5 becomes 7.5 and so 8, and its right edge 25 becomes 38. The second child's left edge is
    // also 25 and gets the same result, so the two still touch.
    struct Case {
        int m, d;
        Rect panel, first, second;
        int font_size;
    } cases[] = {
        {3, 2, Rect{15, 15, 165, 90}, Rect{8, 8, 38, 23}, Rect{38, 8, 68, 23}, 15},
        {1, 2, Rect{5, 5, 55, 30}, Rect{3, 3, 13, 8}, Rect{13, 3, 23, 8}, 5},
        {2, 2, Rect{10, 10, 110, 60}, Rect{5, 5, 25, 15}, Rect{25, 5, 45, 15}, 10},
    };
    for (const Case& k : cases) {
        // Built afresh in each pass, because scaling an already scaled panel would add up the
        // rounding. Freeing the panel at the end takes its two children with it.
        auto* panel = add<Panel>(form.get(), 10, 10, 100, 50);
        Font f = panel->Font_();
        f.Size = 10;
        panel->set_Font(f);
        auto* first = add<Panel>(panel, 5, 5, 20, 10);
        auto* second = add<Label>(panel, 25, 5, 20, 10);  // touches the first
        // Keeps the label's size from following its text and font, so its bounds come from the
        // scaling alone.
        second->set_AutoSize(false);
        panel->ChangeScale(k.m, k.d);
        EXPECT_EQ(panel->BoundsRect(), k.panel) << k.m << "/" << k.d;
        EXPECT_EQ(first->BoundsRect(), k.first) << k.m << "/" << k.d;
        EXPECT_EQ(second->BoundsRect(), k.second) << k.m << "/" << k.d;
        EXPECT_EQ(panel->Font_().Size, k.font_size);
        EXPECT_EQ(first->Font_().Size, k.font_size);  // a parent font follows the parent
        panel->Free();
    }
    // A form keeps its place and scales its size and its children.
    form->SetBounds(50, 60, 200, 100);
    auto* child = add<Panel>(form.get(), 10, 10, 40, 20);
    form->ChangeScale(3, 2);
    // Left and top stay at 50,60 while 200 by 100 becomes 300 by 150, giving 350 and 210 as the
    // far edges.
    EXPECT_EQ(form->BoundsRect(), (Rect{50, 60, 350, 210}));
    EXPECT_EQ(child->BoundsRect(), (Rect{15, 15, 75, 45}));
}

// A graphic control that draws, then reads back and copies what it drew, inside its paint.
class Reading_Painter : public GraphicControl {
public:
    using GraphicControl::GraphicControl;
    // Keeps the colour seen during the paint so that the test can check it afterwards; none means
    // that Paint has not run.
    Color read = color::none;
    // Works in the control's own coordinates. The canvas is both source and target of the copy,
    // from the left 10 pixels to the right 10, and the two areas do not overlap.
    void Paint(Canvas& c) override {
        c.brush.Color_ = color::blue;
        c.Fill_Rect(Rect{0, 0, 10, 10});
        read = c.Pixel(5, 5);
        c.Copy_Rect(Rect{10, 0, 20, 10}, c, Rect{0, 0, 10, 10});
    }
};

TEST_F(Base_Fixture, PaintToBitmapDrawsTheFormWithItsChildrenNativeOnesToo) {
    form->SetBounds(0, 0, 160, 100);
    form->set_Color(color::red);
    auto* panel = add<Panel>(form.get(), 100, 10, 50, 30);
    panel->set_BevelOuter(Bevel::none);
    panel->set_Color(color::lime);
    auto* painter = add<Reading_Painter>(form.get(), 10, 60, 20, 10);
    auto* button = add<Button>(form.get(), 10, 10, 60, 30);
    button->set_Caption("OK");
    Bitmap b;
    // The form is never shown in this test, so painting to a bitmap must not depend on a visible
    // window.
    form->Paint_To_Bitmap(b);
    ASSERT_EQ(b.Width(), 160);
    ASSERT_EQ(b.Height(), 100);
    Canvas& c = b.Canvas_();
    // The first two points are bare form near opposite corners and the third lies in the panel.
    // The painter sits at 10,60, so 15,65 is in the half it filled and 25,65 in the half it
    // copied.
    struct Case {
        int x, y;
        Color expected;
    } cases[] = {
        {2, 2, color::red},    {155, 95, color::red}, {120, 20, color::lime},
        {15, 65, color::blue}, {25, 65, color::blue},
    };
    for (const Case& k : cases) EXPECT_EQ(c.Pixel(k.x, k.y), k.expected) << k.x << "," << k.y;
    EXPECT_EQ(painter->read, color::blue);
    // The native button draws itself: its face is not the form's red.
    EXPECT_NE(c.Pixel(40, 25), color::red);
    // A child alone.
    Bitmap p;
    // Coordinates are now the panel's own: 25,15 is its centre, and its place on the form plays no
    // part.
    panel->Paint_To_Bitmap(p);
    EXPECT_EQ(p.Width(), 50);
    EXPECT_EQ(p.Canvas_().Pixel(25, 15), color::lime);
}

}  // namespace QZV_UNITY_ID
}  // namespace
}  // namespace qzv::plat
