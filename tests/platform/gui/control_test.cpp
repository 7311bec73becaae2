// Controls: alignment and docking, tab order, parent colour and font, graphic children and
// the mouse, and parents that take their children with them.
#include <gtest/gtest.h>

#include <QTest>

#include "platform/gui/basic_controls.h"
#include "platform/gui/control_p.h"
#include "platform/gui/form.h"
#include "platform/gui/panel.h"
#include "tests/platform/gui/gui_test_support.h"

namespace qzv::plat {
namespace {
namespace QZV_UNITY_ID {

// Checks the layout and behaviour of controls on a form: docking, tab order, inherited colour and
// font, mouse routing, and what goes when a parent is freed. A fresh form is built for each test,
// and add puts a control on any parent while the form remains its owner. That split between parent
// and owner matters: the parent decides position, inheritance and tab order, while the owner's
// component list is what the last test counts. Bounds are given after the parent, in the parent's
// client coordinates, and a hidden form is shown only where focus or mouse input needs it.
struct Control_Fixture : ::testing::Test {
    Owned<Form> form{Make<Form>(nullptr)};

    template <class T>
    T* add(WinControl* parent, int l, int t, int w, int h) {
        T* c = Make<T>(form.get());
        c->set_Parent(parent);
        c->SetBounds(l, t, w, h);
        return c;
    }
};

TEST_F(Control_Fixture, AlignedChildrenDockInOrderAndFollowResize) {
    form->SetBounds(0, 0, 400, 300);
    Panel* host = add<Panel>(form.get(), 0, 0, 400, 300);
    host->set_BevelOuter(Bevel::none);
    // Insets the docking area on all sides, so 400 by 300 leaves 2 to 398 across and 2 to 298
    // down.
    host->set_BorderWidth(2);
    auto* top2 = add<Panel>(host, 0, 50, 10, 20);  // docks under top1 (lower top edge)
    auto* top1 = add<Panel>(host, 0, 0, 10, 30);
    auto* bottom = add<Panel>(host, 0, 0, 10, 25);
    auto* left = add<Panel>(host, 0, 0, 40, 10);
    auto* right = add<Panel>(host, 0, 0, 60, 10);
    auto* client = add<Panel>(host, 0, 0, 1, 1);
    auto* loose = add<Panel>(host, 7, 8, 9, 10);
    // Holds the layout back until all alignments are set, so the controls are docked together in
    // one pass from the bounds given above.
    host->DisableAlign();
    top2->set_Align(Align::top);
    top1->set_Align(Align::top);
    bottom->set_Align(Align::bottom);
    left->set_Align(Align::left);
    right->set_Align(Align::right);
    client->set_Align(Align::client);
    host->EnableAlign();

    // Top and bottom panels take their strips first, over the full width; left and right share
    // what is between them, and the client gets the rest. The tops use 30 and 20, so the middle
    // starts at 2 + 30 + 20 = 52 and ends at 298 - 25 = 273. Across, the client runs from 2 + 40 =
    // 42 to 398 - 60 = 338.
    EXPECT_EQ(top1->BoundsRect(), (Rect{2, 2, 398, 32}));
    EXPECT_EQ(top2->BoundsRect(), (Rect{2, 32, 398, 52}));
    EXPECT_EQ(bottom->BoundsRect(), (Rect{2, 273, 398, 298}));
    EXPECT_EQ(left->BoundsRect(), (Rect{2, 52, 42, 273}));
    EXPECT_EQ(right->BoundsRect(), (Rect{338, 52, 398, 273}));
    EXPECT_EQ(client->BoundsRect(), (Rect{42, 52, 338, 273}));
    EXPECT_EQ(loose->BoundsRect(), (Rect{7, 8, 16, 18}));

    // The parent grows: docked children follow, the free dimension stays.
    host->SetBounds(0, 0, 500, 400);
    EXPECT_EQ(top1->BoundsRect(), (Rect{2, 2, 498, 32}));
    EXPECT_EQ(bottom->BoundsRect(), (Rect{2, 373, 498, 398}));
    EXPECT_EQ(client->BoundsRect(), (Rect{42, 52, 438, 373}));

    // A docked child hidden gives its room to the others; a new height is kept.
    top2->Hide();
    // Hiding top2 gives back its 20 pixels, so the left panel moves up from 52 to 32.
    EXPECT_EQ(left->Top(), 32);
    top1->set_Height(40);
    EXPECT_EQ(top1->BoundsRect(), (Rect{2, 2, 498, 42}));
    EXPECT_EQ(client->BoundsRect(), (Rect{42, 42, 438, 373}));
    // The Qt widget follows the bounds exactly, never mirrored.
    QRect g = client->win_impl().widget->geometry();
    // QRect takes a width and a height where Rect takes edges: 438 - 42 = 396 and 373 - 42 = 331.
    EXPECT_EQ(g, QRect(42, 42, 396, 331));
}

TEST_F(Control_Fixture, BottomDockingOrderByPosition) {
    form->SetBounds(0, 0, 200, 200);
    auto* a = add<Panel>(form.get(), 0, 100, 10, 20);
    // Docks at once, alone at the bottom; the second panel then has to push it up by its height of
    // 30, from 180 to 150.
    a->set_Align(Align::bottom);
    // A panel placed below the docked one is docked first: it becomes the lowest.
    auto* footer = add<Panel>(form.get(), 0, 500, 10, 30);
    footer->set_Align(Align::bottom);
    EXPECT_EQ(footer->BoundsRect(), (Rect{0, 170, 200, 200}));
    EXPECT_EQ(a->BoundsRect(), (Rect{0, 150, 200, 170}));
}

TEST_F(Control_Fixture, TabOrderSkipsHiddenDisabledAndNonTabStops) {
    form->SetBounds(0, 0, 300, 300);
    auto* e1 = add<Button>(form.get(), 0, 0, 10, 10);
    auto* box = add<Panel>(form.get(), 0, 0, 100, 100);  // container, no tab stop
    auto* inner1 = add<Button>(box, 0, 0, 10, 10);
    auto* inner2 = add<Button>(box, 0, 0, 10, 10);
    auto* hidden = add<Button>(form.get(), 0, 0, 10, 10);
    auto* no_stop = add<Button>(form.get(), 0, 0, 10, 10);
    auto* disabled = add<Button>(form.get(), 0, 0, 10, 10);
    auto* last = add<Button>(form.get(), 0, 0, 10, 10);
    hidden->Hide();
    no_stop->set_TabStop(false);
    disabled->set_Enabled(false);
    // The searches below need a visible form, as the last check shows by hiding it.
    form->Show();
    // Tab order counts within one parent: box is second on the form, after e1, and inner2 is
    // second inside box. A container takes a place even though it is no tab stop.
    EXPECT_EQ(box->TabOrder(), 1);
    EXPECT_EQ(inner2->TabOrder(), 1);

    // Moving a control in the tab order shifts the others.
    inner2->set_TabOrder(0);
    EXPECT_EQ(inner1->TabOrder(), 1);
    std::vector<WinControl*> order;
    // Lists a parent before its children, in tab order, and includes controls that cannot take the
    // focus; leaving those out is the work of FindNextControl.
    form->Get_Tab_Order_List(order);
    EXPECT_EQ(order,
              (std::vector<WinControl*>{e1, box, inner2, inner1, hidden, no_stop, disabled, last}));

    EXPECT_EQ(form->FindNextControl(e1, true, true, false), inner2);
    EXPECT_EQ(form->FindNextControl(inner2, true, true, false), inner1);
    EXPECT_EQ(form->FindNextControl(inner1, true, true, false), last);
    EXPECT_EQ(form->FindNextControl(last, true, true, false), e1);  // wraps round
    // The second argument gives the direction: going back from the first control wraps round to
    // the last. With no starting control, the search begins at the end it would wrap to.
    EXPECT_EQ(form->FindNextControl(e1, false, true, false), last);
    EXPECT_EQ(form->FindNextControl(nullptr, true, true, false), e1);
    EXPECT_EQ(form->FindNextControl(nullptr, false, true, false), last);
    // A hidden container hides what it holds.
    box->Hide();
    EXPECT_EQ(form->FindNextControl(e1, true, true, false), last);
    EXPECT_EQ(last->TabOrder(), 5);
    last->set_TabOrder(0);
    EXPECT_EQ(last->TabOrder(), 0);
    // A negative order means the end, which is again 5 among the form's six children.
    last->set_TabOrder(-1);
    EXPECT_EQ(last->TabOrder(), 5);
    // Nothing can take the focus on a hidden form.
    form->Hide();
    EXPECT_EQ(form->FindNextControl(nullptr, true, true, false), nullptr);
}

TEST_F(Control_Fixture, ParentColorAndFontFollowTheParent) {
    auto* panel = add<Panel>(form.get(), 0, 0, 100, 100);
    auto* label = add<Label>(panel, 0, 0, 10, 10);
    EXPECT_TRUE(label->ParentColor());
    // A colour passed down from the parent leaves ParentColor on; only setting one on the label
    // itself breaks the link, so teal no longer reaches it.
    panel->set_Color(color::navy);
    EXPECT_EQ(label->Color_(), color::navy);
    EXPECT_TRUE(label->ParentColor());
    label->set_Color(color::red);
    EXPECT_FALSE(label->ParentColor());
    panel->set_Color(color::teal);
    EXPECT_EQ(label->Color_(), color::red);

    Font f = form->Font_();
    f.Name = "Arial";
    f.Size = 14;
    form->set_Font(f);
    // The font passes through two levels, as neither the panel nor the label has been given its
    // own.
    EXPECT_EQ(panel->Font_(), f);
    EXPECT_EQ(label->Font_(), f);
}

TEST_F(Control_Fixture, MouseGoesToGraphicChildUnlessAWindowedSiblingIsThere) {
    form->SetBounds(100, 100, 200, 100);
    auto* label = add<Label>(form.get(), 10, 10, 80, 20);
    // Keeps the label at 80 by 20 whatever its text, since the click points below rely on that
    // area.
    label->set_AutoSize(false);
    auto* panel = add<Panel>(form.get(), 50, 0, 100, 100);  // covers the label's right part
    int label_clicks = 0, panel_clicks = 0, form_clicks = 0;
    Point down;
    label->OnClick = [&](Component*) { ++label_clicks; };
    label->OnMouseDown = [&](Component*, Mouse_Button, Shift_State, int x, int y) {
        down = Point{x, y};
    };
    panel->OnClick = [&](Component*) { ++panel_clicks; };
    form->OnClick = [&](Component*) { ++form_clicks; };
    form->Show();
    // The label has no window of its own, so its clicks are sent to the form's widget, which has
    // to find the label under the point. The handler then gets label coordinates: 15 - 10 = 5.
    QWidget* w = form->win_impl().widget;
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(15, 15));
    EXPECT_EQ(label_clicks, 1);
    EXPECT_EQ(down, (Point{5, 5}));
    // 10,15 in the panel is 60,15 on the form, which is inside the label's area too, yet only the
    // panel may count the click.
    QTest::mouseClick(panel->win_impl().widget, Qt::LeftButton, Qt::NoModifier, QPoint(10, 15));
    EXPECT_EQ(panel_clicks, 1);
    EXPECT_EQ(label_clicks, 1);
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(20, 80));
    EXPECT_EQ(form_clicks, 1);

    Shift_State dbl = 0;
    int dbl_clicks = 0;
    label->OnDblClick = [&](Component*) { ++dbl_clicks; };
    // Replaces the earlier handler. The variable keeps the state of the latest press, so the
    // double-click flag has to be set on the last one.
    label->OnMouseDown = [&](Component*, Mouse_Button, Shift_State s, int, int) { dbl = s; };
    QTest::mouseDClick(w, Qt::LeftButton, Qt::ShiftModifier, QPoint(15, 15));
    EXPECT_EQ(dbl_clicks, 1);
    EXPECT_TRUE(dbl & shift::dbl);
    EXPECT_TRUE(dbl & shift::shift);

    Point screen = label->ClientToScreen(Point{1, 2});
    // The label starts at 10,10 on the form, so its point 1,2 is the form's 11,12.
    QPoint expected = w->mapToGlobal(QPoint(11, 12));
    EXPECT_EQ(screen, (Point{expected.x(), expected.y()}));
    EXPECT_EQ(label->ScreenToClient(screen), (Point{1, 2}));
}

TEST_F(Control_Fixture, ParentTakesItsChildrenOwnedElsewhereWithIt) {
    auto* panel = add<Panel>(form.get(), 0, 0, 100, 100);
    auto* inner = add<Button>(panel, 0, 0, 10, 10);
    inner->set_Name("INNER");
    auto* label = add<Label>(panel, 0, 0, 10, 10);
    label->set_Name("LBL");
    EXPECT_EQ(form->ComponentCount(), 3);
    // The button and the label are owned by the form and only parented by the panel. Freeing the
    // panel must still free them and drop all three from the form's component list, or the form
    // would hold pointers to freed controls.
    panel->Free();
    EXPECT_EQ(form->ComponentCount(), 0);
    EXPECT_EQ(form->Find_Component("INNER"), nullptr);
    EXPECT_EQ(form->ControlCount(), 0);
}

}  // namespace QZV_UNITY_ID
}  // namespace
}  // namespace qzv::plat
