// Combo box, list box and check list box: items and indexes set in code (no event), the user's
// choice by mouse and keys (click, select, double click), multi-selection, the item at a point,
// and check marks, with a disabled item the user cannot tick while code can; an item dragged
// from a list onto an edit.
#include "platform/gui/lists.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QMouseEvent>
#include <QTest>

#include "platform/gui/control_p.h"
#include "platform/gui/edits.h"
#include "platform/gui/form.h"
#include "tests/platform/gui/gui_test_support.h"

namespace qzv::plat {
namespace {
namespace QZV_UNITY_ID {

struct Lists_Fixture : test::Form_Fixture {
    int clicks = 0, double_clicks = 0, selects = 0, changes = 0;

    template <class T>
    T* add(int l, int t, int w, int h) {
        T* c = place<T>(form.get(), l, t, w, h);
        c->OnClick = [this](Component*) { ++clicks; };
        c->OnDblClick = [this](Component*) { ++double_clicks; };
        return c;
    }
};

QWidget* native(WinControl* c) { return c->win_impl().native; }

QWidget* viewport(List_Box* l) { return static_cast<QListWidget*>(native(l))->viewport(); }

// The point of the control's client area in the list's viewport.
QPoint in_viewport(List_Box* l, Point p) {
    const Point origin = l->Client_Origin();
    return viewport(l)->mapFrom(l->win_impl().widget, QPoint(p.X + origin.X, p.Y + origin.Y));
}

Point centre(const Rect& r) { return Point{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }

TEST_F(Lists_Fixture, ComboItemsTextAndTheUsersChoice) {
    auto* combo = add<Combo_Box>(10, 10, 150, 60);
    combo->OnSelect = [this](Component*) { ++selects; };
    combo->OnChange = [this](Component*) { ++changes; };
    show();

    combo->set_Items({"red", "green", "blue"});
    EXPECT_EQ(combo->ItemCount(), 3);
    EXPECT_EQ(combo->Add_Item("black"), 3);
    combo->set_ItemIndex(1);
    EXPECT_EQ(combo->Text(), "green");
    combo->set_ItemIndex(9);  // out of range: kept
    EXPECT_EQ(combo->ItemIndex(), 1);
    EXPECT_EQ(selects, 0);

    // An editable combo is a text control: its change event fires for code too.
    changes = 0;
    combo->set_Text("purple");
    EXPECT_EQ(combo->Text(), "purple");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(selects, 0);
    // New items keep the typed text: nothing changed, nothing told.
    changes = 0;
    combo->Add_Item("white");
    combo->set_Items({"red", "green", "blue", "black"});
    EXPECT_EQ(combo->Text(), "purple");
    EXPECT_EQ(changes, 0);

    // A pick list shows only items: a text chooses the item that has it.
    combo->set_Style(Combo_Style::drop_down_list);
    combo->set_Text("BLUE");
    EXPECT_EQ(combo->ItemIndex(), 2);
    changes = 0;
    combo->set_ItemIndex(0);
    EXPECT_EQ(changes, 0);

    // The user's choice by the keys fires select and change.
    combo->SetFocus();
    QTest::keyClick(native(combo), Qt::Key_Down);
    EXPECT_EQ(combo->ItemIndex(), 1);
    EXPECT_EQ(selects, 1);
    EXPECT_EQ(changes, 1);

    combo->set_DroppedDown(true);
    EXPECT_TRUE(test::Process_Until([&] { return combo->DroppedDown(); }, 500));
    combo->set_DroppedDown(false);
    EXPECT_FALSE(combo->DroppedDown());
    EXPECT_EQ(selects, 1);
}

TEST_F(Lists_Fixture, EditableComboKeysReachTheControlOnce) {
    auto* combo = add<Combo_Box>(10, 10, 150, 24);
    auto* next = add<Combo_Box>(10, 50, 150, 24);
    combo->set_Items({"one", "two"});
    combo->OnSelect = [this](Component*) { ++selects; };
    std::string pressed;
    combo->OnKeyPress = [&](Component*, char32_t& key) {
        pressed += static_cast<char>(key);
        if (key == U'x') key = 0;  // consumed: never typed
    };
    show();
    combo->SetFocus();
    QWidget* typing = QApplication::focusWidget();
    ASSERT_NE(typing, nullptr);
    QTest::keyClicks(typing, "abxc");
    EXPECT_EQ(pressed, "abxc");
    EXPECT_EQ(combo->Text(), "abc");

    // A key the line edit leaves goes on to the combo: Down chooses the next item.
    combo->set_ItemIndex(0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(combo->ItemIndex(), 1);
    EXPECT_EQ(selects, 1);
    // Tab moves the focus as from any control.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(next->Focused());
}

TEST_F(Lists_Fixture, ComboHeightFollowsTheFont) {
    auto* combo = add<Combo_Box>(10, 10, 150, 60);
    const int small = combo->Height();
    EXPECT_LT(small, 60);
    Font big = combo->Font_();
    big.Size = 20;
    combo->set_Font(big);
    EXPECT_GT(combo->Height(), small);
    combo->set_Height(5);
    EXPECT_GT(combo->Height(), small);
    combo->set_Flat(true);
    EXPECT_FALSE(static_cast<QComboBox*>(native(combo))->hasFrame());
}

TEST_F(Lists_Fixture, ListBoxChoiceByCodeMouseAndKeys) {
    auto* list = add<List_Box>(10, 10, 150, 150);
    list->set_Style(List_Style::fixed_height);
    list->set_ItemHeight(20);
    list->set_Items({"a", "b", "c", "d"});
    show();

    list->set_ItemIndex(1);
    EXPECT_EQ(list->ItemIndex(), 1);
    list->Insert_Item(0, "first");
    list->Delete_Item(4);
    EXPECT_EQ(list->Items(), (std::vector<std::string>{"first", "a", "b", "c"}));
    EXPECT_EQ(clicks, 0);

    // Rows of the fixed height; the item at a point, none below the last.
    const Rect r2 = list->ItemRect(2);
    EXPECT_EQ(r2.Height(), 20);
    EXPECT_EQ(list->ItemAtPos(centre(r2)), 2);
    EXPECT_EQ(list->ItemAtPos(Point{r2.Left + 2, list->ItemRect(3).Bottom + 5}), -1);
    EXPECT_EQ(list->ItemAtPos(Point{-5, -5}), -1);

    // A click on an item chooses it and clicks once; a key move clicks too.
    QTest::mouseClick(viewport(list), Qt::LeftButton, Qt::NoModifier,
                      in_viewport(list, centre(r2)));
    EXPECT_EQ(list->ItemIndex(), 2);
    EXPECT_EQ(clicks, 1);
    QTest::keyClick(native(list), Qt::Key_Down);
    EXPECT_EQ(list->ItemIndex(), 3);
    EXPECT_EQ(clicks, 2);
    QTest::mouseDClick(viewport(list), Qt::LeftButton, Qt::NoModifier,
                       in_viewport(list, centre(list->ItemRect(1))));
    EXPECT_EQ(double_clicks, 1);

    // A border moves the client area, not the answers in client coordinates (but for the
    // native frame, which is not drawn inside the control's border).
    list->set_Border(Control_Border::single);
    EXPECT_NEAR(list->ItemRect(2).Top, r2.Top, 2);
    EXPECT_EQ(list->ItemAtPos(centre(list->ItemRect(2))), 2);
}

TEST_F(Lists_Fixture, ListBoxMultiSelect) {
    auto* list = add<List_Box>(10, 10, 150, 150);
    list->set_Items({"a", "b", "c", "d"});
    list->set_MultiSelect(true);
    show();
    list->set_Selected(0, true);
    list->set_Selected(2, true);
    list->set_Selected(9, true);
    EXPECT_EQ(list->SelCount(), 2);
    EXPECT_TRUE(list->Selected(2));
    EXPECT_FALSE(list->Selected(1));
    EXPECT_FALSE(list->Selected(-1));
    QTest::mouseClick(viewport(list), Qt::LeftButton, Qt::ControlModifier,
                      in_viewport(list, centre(list->ItemRect(3))));
    EXPECT_EQ(list->SelCount(), 3);
    EXPECT_TRUE(list->Selected(3));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Lists_Fixture, CheckListDisabledItemIsTickedByCodeOnly) {
    auto* list = add<Check_List_Box>(10, 10, 150, 150);
    std::vector<int> ticked;
    list->OnClickCheck = [&](Component*, int index) { ticked.push_back(index); };
    list->set_Items({"enabled", "disabled"});
    list->set_ItemEnabled(1, false);
    show();
    EXPECT_TRUE(list->ItemEnabled(0));
    EXPECT_FALSE(list->ItemEnabled(1));

    // Space and a click on the mark tick an enabled item (the user's, so told).
    list->SetFocus();
    list->set_ItemIndex(0);
    QTest::keyClick(native(list), Qt::Key_Space);
    EXPECT_TRUE(list->Checked(0));
    const Rect r0 = list->ItemRect(0);
    QTest::mouseClick(viewport(list), Qt::LeftButton, Qt::NoModifier,
                      in_viewport(list, Point{r0.Left + 10, (r0.Top + r0.Bottom) / 2}));
    EXPECT_FALSE(list->Checked(0));
    EXPECT_EQ(ticked, (std::vector<int>{0, 0}));

    // The disabled item: neither Space nor a click ticks it; it can still be chosen.
    list->set_ItemIndex(1);
    QTest::keyClick(native(list), Qt::Key_Space);
    const Rect r1 = list->ItemRect(1);
    QTest::mouseClick(viewport(list), Qt::LeftButton, Qt::NoModifier,
                      in_viewport(list, Point{r1.Left + 10, (r1.Top + r1.Bottom) / 2}));
    EXPECT_FALSE(list->Checked(1));
    EXPECT_EQ(list->ItemIndex(), 1);

    // Code ticks it, without the event.
    list->set_Checked(1, true);
    EXPECT_TRUE(list->Checked(1));
    EXPECT_EQ(ticked.size(), 2U);
    list->set_ItemEnabled(1, true);
    QTest::keyClick(native(list), Qt::Key_Space);
    EXPECT_FALSE(list->Checked(1));
    EXPECT_EQ(ticked.size(), 3U);
}

// The system drags a list's item onto an edit: the drag starts on the list's own mouse press and
// the edit, a native widget, takes part as any control; a refusing edit gets nothing.
TEST_F(Lists_Fixture, ItemDraggedFromAListOntoAnEdit) {
    auto* list = add<List_Box>(10, 10, 150, 120);
    list->set_Items({"north", "south", "east"});
    auto* taker = Make<Edit>(form.get());
    taker->set_Parent(form.get());
    taker->SetBounds(200, 10, 150, 24);
    auto* refuser = Make<Edit>(form.get());
    refuser->set_Parent(form.get());
    refuser->SetBounds(200, 60, 150, 24);
    int dragged_item = -1;
    list->OnMouseDown = [&](Component*, Mouse_Button, Shift_State, int x, int y) {
        dragged_item = list->ItemAtPos(Point{x, y});
        list->Begin_Drag(false, 4);
    };
    for (Edit* e : {taker, refuser}) {
        e->OnDragOver = [=](Component*, Component* src, int, int, Drag_State, bool& accept) {
            accept = e == taker && src == list;
        };
        e->OnDragDrop = [&, e](Component*, Component*, int, int) {
            e->set_Text(list->Item(dragged_item));
        };
    }
    show();

    // The window system sends every mouse event of the drag to the widget pressed on.
    QWidget* pressed = viewport(list);
    auto mouse = [&](QEvent::Type type, QPoint form_point, Qt::MouseButtons held) {
        QPointF global = form->win_impl().widget->mapToGlobal(QPointF(form_point));
        QMouseEvent e(type, pressed->mapFromGlobal(global), global, Qt::LeftButton, held,
                      Qt::NoModifier);
        QApplication::sendEvent(pressed, &e);
    };
    const Rect south = list->ItemRect(1);
    const QPoint start(list->Left() + south.Left + 10,
                       list->Top() + (south.Top + south.Bottom) / 2);
    for (Edit* target : {refuser, taker}) {
        mouse(QEvent::MouseButtonPress, start, Qt::LeftButton);
        ASSERT_TRUE(list->Dragging());
        const QPoint over(target->Left() + 20, target->Top() + 10);
        mouse(QEvent::MouseMove, start + QPoint(10, 0), Qt::LeftButton);
        mouse(QEvent::MouseMove, over, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, over, Qt::NoButton);
        EXPECT_FALSE(list->Dragging());
    }
    EXPECT_EQ(dragged_item, 1);
    EXPECT_EQ(taker->Text(), "south");
    EXPECT_EQ(refuser->Text(), "");
}

}  // namespace QZV_UNITY_ID
}  // namespace
}  // namespace qzv::plat
