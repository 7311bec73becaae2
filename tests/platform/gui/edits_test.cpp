// Edit and memo: text properties set in code and typed by the user, the change event (which
// fires for both), selection and clipboard, colour, the password character, Enter and Tab in a
// memo, the memo's bar on the left when it reads right to left, and the control's own popup menu.
#include "platform/gui/edits.h"

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>

#include "platform/gui/basic_controls.h"
#include "platform/gui/control_p.h"
#include "platform/gui/form.h"
#include "platform/gui/keys.h"
#include "platform/gui/menus.h"
#include "tests/platform/gui/gui_test_support.h"

namespace qzv::plat {
namespace {
namespace QZV_UNITY_ID {

struct Edits_Fixture : test::Form_Fixture {
    template <class T>
    T* add(int l, int t, int w, int h) {
        return place<T>(form.get(), l, t, w, h);
    }
};

QWidget* native(WinControl* c) { return c->win_impl().native; }

class Recording_Menu : public Popup_Menu {
public:
    using Popup_Menu::Popup_Menu;
    int opened = 0;
    void Popup(int, int) override { ++opened; }
};

TEST_F(Edits_Fixture, EditTextFromCodeAndFromTheKeyboard) {
    auto* edit = add<Edit>(10, 10, 150, 24);
    int changes = 0;
    edit->OnChange = [&](Component*) { ++changes; };
    show();
    edit->SetFocus();

    // A text set in code fires the change event (the text control's rule), once per change.
    edit->set_Text("abc");
    edit->set_Text("abc");
    EXPECT_EQ(changes, 1);

    struct Case {
        const char* name;
        std::function<void(Edit*)> setup;
        const char* typed;
        const char* expected;
    };
    const Case cases[] = {
        {"plain", [](Edit*) {}, "Ab1", "Ab1"},
        {"max length", [](Edit* e) { e->set_MaxLength(2); }, "Ab1", "Ab"},
        {"upper case", [](Edit* e) { e->set_CharCase(Char_Case::upper); }, "Ab1", "AB1"},
        {"lower case", [](Edit* e) { e->set_CharCase(Char_Case::lower); }, "Ab1", "ab1"},
        {"digits only", [](Edit* e) { e->set_NumbersOnly(true); }, "A1b2", "12"},
        {"read only", [](Edit* e) { e->set_ReadOnly(true); }, "Ab1", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        edit->set_MaxLength(0);
        edit->set_CharCase(Char_Case::normal);
        edit->set_NumbersOnly(false);
        edit->set_ReadOnly(false);
        edit->Clear();
        c.setup(edit);
        changes = 0;
        QTest::keyClicks(native(edit), c.typed);
        EXPECT_EQ(edit->Text(), c.expected);
        EXPECT_EQ(changes, static_cast<int>(edit->Text().size()));
    }

    // A text set in code is kept as it is; typing may only take from what breaks the rules.
    edit->set_ReadOnly(false);
    edit->set_MaxLength(3);
    edit->set_NumbersOnly(true);
    edit->set_Text("ab1234");
    EXPECT_EQ(edit->Text(), "ab1234");
    edit->set_CaretPos(6);
    QTest::keyClicks(native(edit), "5x");
    EXPECT_EQ(edit->Text(), "ab1234");
    QTest::keyClick(native(edit), Qt::Key_Backspace);
    EXPECT_EQ(edit->Text(), "ab123");
    edit->set_MaxLength(0);
    QTest::keyClicks(native(edit), "4y");
    EXPECT_EQ(edit->Text(), "ab1234");
    edit->set_NumbersOnly(false);

    // Upper case applies to a text set in code too.
    edit->set_CharCase(Char_Case::upper);
    edit->set_Text("mixed Case");
    EXPECT_EQ(edit->Text(), "MIXED CASE");
}

// The layer's own key input reaches the focused edit: typed text, then Home and Backspace.
TEST_F(Edits_Fixture, SendKeyAndTypeTextReachTheFocusedEdit) {
    auto* edit = add<Edit>(10, 10, 150, 24);
    show();
    edit->SetFocus();
    ASSERT_TRUE(test::Process_Until([&] { return edit->Focused(); }, 500));
    Type_Text("ab\u00e9");
    EXPECT_EQ(edit->Text(), "ab\u00e9");
    Send_Key(vk::home);
    Send_Key(vk::right, shift::shift);
    Send_Key(vk::back);
    EXPECT_EQ(edit->Text(), "b\u00e9");
    EXPECT_EQ(edit->SelStart(), 0);
}

// The native widget draws no frame of its own inside a border the control draws.
TEST_F(Edits_Fixture, ANativeFrameOnlyWithoutTheControlsBorder) {
    auto* edit = add<Edit>(10, 10, 150, 24);
    auto* memo = add<Memo>(10, 40, 150, 60);
    auto* line = static_cast<QLineEdit*>(native(edit));
    auto* area = static_cast<QPlainTextEdit*>(native(memo));
    EXPECT_TRUE(line->hasFrame());
    EXPECT_NE(area->frameShape(), QFrame::NoFrame);
    edit->set_Border(Control_Border::single);
    memo->set_Border(Control_Border::single);
    EXPECT_FALSE(line->hasFrame());
    EXPECT_EQ(area->frameShape(), QFrame::NoFrame);
    edit->set_Border(Control_Border::none);
    EXPECT_TRUE(line->hasFrame());
}

TEST_F(Edits_Fixture, EditSelectionClipboardAndPassword) {
    auto* edit = add<Edit>(10, 10, 150, 24);
    show();
    edit->set_Text("hello world");
    edit->set_SelStart(6);
    edit->set_SelLength(5);
    EXPECT_EQ(edit->SelStart(), 6);
    EXPECT_EQ(edit->SelLength(), 5);
    EXPECT_EQ(edit->SelText(), "world");

    // Places count characters: one outside the Basic Multilingual Plane is one place too.
    edit->set_Text("\U0001F600 h\U0001F600i");
    edit->set_SelStart(2);
    edit->set_SelLength(2);
    EXPECT_EQ(edit->SelText(), "h\U0001F600");
    EXPECT_EQ(edit->SelStart(), 2);
    EXPECT_EQ(edit->SelLength(), 2);
    edit->set_CaretPos(4);
    EXPECT_EQ(edit->CaretPos(), 4);
    QTest::keyClicks(native(edit), "!");
    EXPECT_EQ(edit->Text(), "\U0001F600 h\U0001F600!i");
    edit->set_Text("hello world");
    edit->set_SelStart(6);
    edit->set_SelLength(5);

    QApplication::clipboard()->setText("before");
    edit->CopyToClipboard();
    EXPECT_EQ(QApplication::clipboard()->text(), "world");
    edit->CutToClipboard();
    EXPECT_EQ(edit->Text(), "hello ");
    edit->set_CaretPos(0);
    edit->PasteFromClipboard();
    EXPECT_EQ(edit->Text(), "worldhello ");

    // A password edit gives nothing away: no copy, no cut, also from the keyboard.
    edit->set_PasswordChar(U'*');
    edit->SelectAll();
    QApplication::clipboard()->setText("kept");
    edit->CopyToClipboard();
    edit->CutToClipboard();
    edit->SetFocus();
    QTest::keyClick(native(edit), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "kept");
    EXPECT_EQ(edit->Text(), "worldhello ");
    EXPECT_EQ(static_cast<QLineEdit*>(native(edit))->displayText(), QString(11, u'*'));
}

TEST_F(Edits_Fixture, EditAutoSelectDoubleClickAlignmentAndPopupMenu) {
    auto* first = add<Edit>(10, 10, 150, 24);
    auto* second = add<Edit>(10, 50, 150, 24);
    auto* menu = Make<Recording_Menu>(form.get());
    second->set_PopupMenu(menu);
    int double_clicks = 0;
    second->OnDblClick = [&](Component*) { ++double_clicks; };
    show();
    second->set_Text("some text");

    for (bool auto_select : {true, false}) {
        SCOPED_TRACE(auto_select);
        second->set_AutoSelect(auto_select);
        first->SetFocus();
        QTest::keyClick(native(first), Qt::Key_Tab);
        ASSERT_TRUE(second->Focused());
        EXPECT_EQ(second->SelLength(), auto_select ? 9 : 0);
    }

    QTest::mouseDClick(native(second), Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    EXPECT_EQ(double_clicks, 1);

    // Right alignment stays right whatever the writing direction; the bounds never mirror.
    second->set_Alignment(Text_Align::right);
    second->set_BiDiMode(BiDi_Mode::right_to_left);
    auto* line = static_cast<QLineEdit*>(native(second));
    EXPECT_TRUE(line->alignment() & Qt::AlignRight);
    EXPECT_TRUE(line->alignment() & Qt::AlignAbsolute);
    EXPECT_EQ(line->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(second->BoundsRect(), (Rect{10, 50, 160, 74}));

    // The control's colour is the field's background.
    second->set_Color(color::yellow);
    EXPECT_EQ(line->palette().color(QPalette::Base), QColor(255, 255, 0));

    // The native widget has no menu of its own: the right click opens the control's.
    QContextMenuEvent ev(QContextMenuEvent::Mouse, QPoint(5, 5),
                         native(second)->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(native(second), &ev);
    EXPECT_EQ(menu->opened, 1);
}

TEST_F(Edits_Fixture, MemoLinesEnterAndTab) {
    auto* memo = add<Memo>(10, 10, 200, 100);
    auto* after = add<Edit>(10, 150, 100, 24);
    auto* ok = add<Button>(10, 200, 80, 25);
    ok->set_Default(true);
    int clicks = 0, changes = 0;
    ok->OnClick = [&](Component*) { ++clicks; };
    memo->OnChange = [&](Component*) { ++changes; };
    show();

    memo->set_Lines({"one", "two", "three"});
    EXPECT_EQ(memo->Text(), "one\ntwo\nthree");
    EXPECT_EQ(changes, 1);
    memo->Add_Line("four");
    EXPECT_EQ(memo->Lines(), (std::vector<std::string>{"one", "two", "three", "four"}));
    memo->set_Text("a\r\nb");
    EXPECT_EQ(memo->Lines(), (std::vector<std::string>{"a", "b"}));
    memo->Clear();
    EXPECT_TRUE(memo->Lines().empty());

    // Without want-returns Enter breaks no line and reaches the default button; without
    // want-tabs Tab moves on.
    memo->SetFocus();
    QTest::keyClicks(native(memo), "x");
    QTest::keyClick(native(memo), Qt::Key_Return);
    EXPECT_EQ(memo->Text(), "x");
    EXPECT_EQ(clicks, 1);
    QTest::keyClick(native(memo), Qt::Key_Tab);
    EXPECT_TRUE(after->Focused());
    EXPECT_EQ(memo->Text(), "x");

    memo->set_WantReturns(true);
    memo->set_WantTabs(true);
    memo->SetFocus();
    memo->set_CaretPos(1);
    QTest::keyClick(native(memo), Qt::Key_Return);
    QTest::keyClick(native(memo), Qt::Key_Tab);
    EXPECT_EQ(memo->Text(), "x\n\t");
    memo->set_Text("\U0001F600y");
    memo->set_CaretPos(1);
    EXPECT_EQ(memo->CaretPos(), 1);
    QTest::keyClicks(native(memo), "z");
    EXPECT_EQ(memo->Text(), "\U0001F600zy");
    memo->set_Text("x\n\t");
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(memo->Focused());

    memo->set_ReadOnly(true);
    QTest::keyClicks(native(memo), "zz");
    EXPECT_EQ(memo->Text(), "x\n\t");
}

TEST_F(Edits_Fixture, MemoScrollBarStandsOnTheLeftRightToLeft) {
    auto* memo = add<Memo>(10, 10, 200, 100);
    memo->set_Vertical_Scroll_Bar(true);
    auto* menu = Make<Recording_Menu>(form.get());
    memo->set_PopupMenu(menu);
    show();
    auto* area = static_cast<QAbstractScrollArea*>(native(memo));

    // A right click in the text opens the control's menu, not the text widget's own.
    QContextMenuEvent ev(QContextMenuEvent::Mouse, QPoint(5, 5),
                         area->viewport()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(area->viewport(), &ev);
    EXPECT_EQ(menu->opened, 1);

    for (bool rtl : {false, true}) {
        SCOPED_TRACE(rtl);
        memo->set_BiDiMode(rtl ? BiDi_Mode::right_to_left : BiDi_Mode::left_to_right);
        test::Process_Until([] { return false; }, 50);
        QScrollBar* bar = area->verticalScrollBar();
        ASSERT_TRUE(bar->isVisible());
        const int bar_x = bar->mapTo(area, QPoint(0, 0)).x();
        if (rtl)
            EXPECT_LT(bar_x, 100);
        else
            EXPECT_GT(bar_x, 100);
    }
    EXPECT_EQ(memo->BoundsRect(), (Rect{10, 10, 210, 110}));
}

}  // namespace QZV_UNITY_ID
}  // namespace
}  // namespace qzv::plat
