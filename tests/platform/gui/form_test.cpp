// Forms: the focus protocol across nested containers (and a refused exit), key preview and
// key consumption, Tab navigation, modal showing ended by a button, close query and action.
#include "platform/gui/form.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "platform/gui/basic_controls.h"
#include "platform/gui/control_p.h"
#include "platform/gui/message_box.h"
#include "platform/gui/panel.h"
#include "platform/gui/timer.h"
#include "tests/platform/gui/gui_test_support.h"

namespace qzv::plat {
namespace {
namespace QZV_UNITY_ID {

std::vector<std::string> journal;

// A container or field that writes its focus calls to the journal; an exit may refuse.
template <class Base>
class Traced : public Base {
public:
    using Base::Base;
    bool refuse_exit = false;
    void DoEnter() override {
        journal.push_back("enter " + this->Name());
        Base::DoEnter();
    }
    bool DoExit() override {
        journal.push_back("exit " + this->Name());
        Base::DoExit();
        return !refuse_exit;
    }
};

struct Focus_Fixture : ::testing::Test {
    Owned<Form> form{Make<Form>(nullptr)};
    Traced<Panel>* outer_a = nullptr;
    Traced<Panel>* inner_a = nullptr;
    Traced<Button>* field_a = nullptr;
    Traced<Panel>* outer_b = nullptr;
    Traced<Button>* field_b = nullptr;
    Traced<Button>* field_c = nullptr;

    template <class T>
    T* add(WinControl* parent, const char* name) {
        T* c = Make<T>(form.get());
        c->set_Name(name);
        c->set_Parent(parent);
        c->SetBounds(0, 0, 50, 20);
        return c;
    }

    void SetUp() override {
        form->SetBounds(0, 0, 300, 200);
        outer_a = add<Traced<Panel>>(form.get(), "OUTER_A");
        inner_a = add<Traced<Panel>>(outer_a, "INNER_A");
        field_a = add<Traced<Button>>(inner_a, "FIELD_A");
        field_c = add<Traced<Button>>(inner_a, "FIELD_C");
        outer_b = add<Traced<Panel>>(form.get(), "OUTER_B");
        field_b = add<Traced<Button>>(outer_b, "FIELD_B");
        form->Show();
        test::Process_Until([&] { return form->Active(); }, 500);
        field_a->SetFocus();
        journal.clear();
    }
};

TEST_F(Focus_Fixture, ExitInnermostFirstEnterOutermostFirst) {
    EXPECT_EQ(form->ActiveControl(), field_a);
    field_b->SetFocus();
    EXPECT_EQ(journal, (std::vector<std::string>{"exit FIELD_A", "exit INNER_A", "exit OUTER_A",
                                                 "enter OUTER_B", "enter FIELD_B"}));
    EXPECT_EQ(form->ActiveControl(), field_b);
    // Within one container only the fields change.
    field_b->SetFocus();
    field_a->SetFocus();
    journal.clear();
    field_c->SetFocus();
    EXPECT_EQ(journal, (std::vector<std::string>{"exit FIELD_A", "enter FIELD_C"}));
}

TEST_F(Focus_Fixture, RefusedExitKeepsTheFocus) {
    field_a->refuse_exit = true;
    field_b->SetFocus();
    EXPECT_EQ(journal, (std::vector<std::string>{"exit FIELD_A"}));
    EXPECT_EQ(form->ActiveControl(), field_a);
    // A click on another field moves the Qt focus; the refusal takes it back after the event.
    journal.clear();
    field_b->win_impl().native->setFocus(Qt::MouseFocusReason);
    test::Process_Until([&] { return field_a->Focused(); }, 500);
    EXPECT_EQ(form->ActiveControl(), field_a);
    EXPECT_TRUE(field_a->Focused());
    EXPECT_EQ(journal.front(), "exit FIELD_A");
    field_a->refuse_exit = false;
    journal.clear();
    field_b->SetFocus();
    EXPECT_EQ(form->ActiveControl(), field_b);
}

TEST_F(Focus_Fixture, MessageBoxDuringExitDoesNotLoop) {
    // The exit shows a box (which takes the focus and gives it back) and refuses.
    int boxes = 0;
    field_a->OnExit = [&](Component*) {
        ++boxes;
        Timer* t = Make<Timer>(form.get());
        t->set_Interval(20);
        // Keeps trying until the box is up: on a loaded machine it may not be shown yet.
        t->OnTimer = [t](Component*) {
            Form* box = Screen::Instance().ActiveForm();
            if (box == nullptr || !box->In_Modal()) return;
            t->set_Enabled(false);
            box->set_ModalResult(modal::ok);
        };
        Message_Box("Value required", "Check", Box_Kind::information, Box_Language::english);
    };
    field_a->refuse_exit = true;
    field_b->SetFocus();
    test::Process_Until([] { return false; }, 200);
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(form->ActiveControl(), field_a);
}

// The window given its focus back (a message box of a refused exit closed, the window activated)
// may hand it to another field than the one the form holds: that is no move, so the refused field
// is not left, nor asked, again (under X11 the box came back after every OK).
TEST_F(Focus_Fixture, TheWindowsReturnedFocusStaysWithTheHeldControl) {
    field_a->refuse_exit = true;
    field_b->win_impl().native->setFocus(Qt::ActiveWindowFocusReason);
    test::Process_Until([&] { return field_a->Focused(); }, 500);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(form->ActiveControl(), field_a);
    EXPECT_TRUE(field_a->Focused());
}

// A field that, while `next` is set, refuses to be entered and passes the focus on to it.
class Passing_Field : public Button {
public:
    using Button::Button;
    WinControl* next = nullptr;
    int entries = 0;
    void DoEnter() override {
        ++entries;
        Button::DoEnter();
        if (next != nullptr) static_cast<Form*>(Owner())->Focus_Control(next);
    }
};

TEST_F(Focus_Fixture, RefusingEntriesPassTheFocusOnHoweverManyInARow) {
    std::vector<Passing_Field*> fields;
    for (int i = 0; i < 21; ++i)
        fields.push_back(add<Passing_Field>(outer_b, ("PASS_" + std::to_string(i)).c_str()));
    for (int i = 0; i < 20; ++i) fields[i]->next = fields[i + 1];
    fields[0]->SetFocus();
    EXPECT_EQ(form->ActiveControl(), fields[20]);
    for (Passing_Field* f : fields) EXPECT_EQ(f->entries, 1) << f->Name();

    // Two fields that pass the focus to each other for ever: the move stops.
    fields[19]->next = fields[20];
    fields[20]->next = fields[19];
    field_a->SetFocus();
    fields[19]->SetFocus();
    EXPECT_EQ(fields[19]->entries, 1 + 2);
    EXPECT_LE(fields[20]->entries, 1 + 2);
}

TEST_F(Focus_Fixture, KeyPreviewFormFirstAndConsumption) {
    std::vector<std::string> keys;
    form->set_KeyPreview(true);
    // Shift, Ctrl and Alt come as keys of their own too; they have no shortcut text.
    auto note = [&](const char* who, Key_Code key, Shift_State s) {
        if (key != vk::control && key != vk::menu && key != vk::shift) {
            keys.push_back(who + Shortcut_To_Text(Make_Shortcut(key, s)));
        }
    };
    form->OnKeyDown = [&](Component*, Key_Code& key, Shift_State s) {
        note("form ", key, s);
        if (key == vk::F(2)) key = 0;  // the form takes Ctrl+F2
    };
    field_a->OnKeyDown = [&](Component*, Key_Code& key, Shift_State s) { note("field ", key, s); };
    field_a->OnKeyPress = [&](Component*, char32_t& ch) {
        keys.push_back(std::string("press ") + static_cast<char>(ch));
        if (ch == 'x') ch = 0;
    };
    QWidget* w = field_a->win_impl().native;
    QTest::keyClick(w, Qt::Key_F2, Qt::ControlModifier);
    QTest::keyClick(w, Qt::Key_F7);
    QTest::keyClick(w, Qt::Key_A, Qt::NoModifier);
    EXPECT_EQ(keys, (std::vector<std::string>{"form Ctrl+F2", "form F7", "field F7", "form A",
                                              "field A", "press a"}));

    // Without key preview only the control sees the key.
    keys.clear();
    form->set_KeyPreview(false);
    QTest::keyClick(w, Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(keys, (std::vector<std::string>{"field Alt+C"}));
}

TEST_F(Focus_Fixture, TabAndShiftTabMoveInTabOrderUnlessConsumed) {
    QTest::keyClick(field_a->win_impl().native, Qt::Key_Tab);
    EXPECT_EQ(form->ActiveControl(), field_c);
    QTest::keyClick(field_c->win_impl().native, Qt::Key_Tab);
    EXPECT_EQ(form->ActiveControl(), field_b);
    QTest::keyClick(field_b->win_impl().native, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(form->ActiveControl(), field_c);
    // A control that takes Tab keeps the focus.
    field_c->OnKeyDown = [](Component*, Key_Code& key, Shift_State) {
        if (key == vk::tab) key = 0;
    };
    QTest::keyClick(field_c->win_impl().native, Qt::Key_Tab);
    EXPECT_EQ(form->ActiveControl(), field_c);
    // Enter reaches the field too.
    Key_Code seen = 0;
    field_c->OnKeyDown = [&](Component*, Key_Code& key, Shift_State) { seen = key; };
    QTest::keyClick(field_c->win_impl().native, Qt::Key_Return);
    EXPECT_EQ(seen, vk::enter);
}

TEST(Form, ModalShowEndedByButtonModalResult) {
    Owned<Form> form(Make<Form>(nullptr));
    form->set_Position(Form_Position::screen_center);
    auto* ok = Make<Button>(form.get());
    ok->set_Parent(form.get());
    ok->set_Caption("OK");
    ok->set_ModalResult(modal::ok);
    bool shown_modal = false;
    auto* t = Make<Timer>(form.get());
    t->set_Interval(10);
    t->OnTimer = [&](Component*) {
        t->set_Enabled(false);
        shown_modal = form->In_Modal() && form->Visible();
        QTest::mouseClick(ok->win_impl().native, Qt::LeftButton);
    };
    EXPECT_EQ(form->ShowModal(), modal::ok);
    EXPECT_TRUE(shown_modal);
    EXPECT_FALSE(form->Visible());
    EXPECT_FALSE(form->In_Modal());
    EXPECT_EQ(form->Left(), Screen::Instance().Width() / 2 - form->Width() / 2);
}

// A modal form disables the windows open when it is shown, for its run only; a window shown
// during the run (a form opened from a main window shown modally) takes clicks.
TEST(Form, AModalFormHoldsTheWindowsOpenBeforeItButNotOnesShownDuringIt) {
    Owned<Form> before(Make<Form>(nullptr));
    before->Show();
    Owned<Form> form(Make<Form>(nullptr));
    Owned<Form> during(Make<Form>(nullptr));
    auto* button = Make<Button>(during.get());
    button->set_Parent(during.get());
    int clicks = 0;
    button->OnClick = [&](Component*) { ++clicks; };
    bool before_held = false;
    auto* t = Make<Timer>(form.get());
    t->set_Interval(10);
    t->OnTimer = [&](Component*) {
        t->set_Enabled(false);
        before_held = !before->win_impl().widget->isEnabled();
        during->Show();
        QTest::mouseClick(button->win_impl().native, Qt::LeftButton);
        form->set_ModalResult(modal::ok);
    };
    EXPECT_EQ(form->ShowModal(), modal::ok);
    EXPECT_TRUE(before_held);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(before->win_impl().widget->isEnabled());
}

TEST(Form, ModalCloseQueryRefusesOnceAndEscapeCancels) {
    Owned<Form> form(Make<Form>(nullptr));
    auto* cancel = Make<Button>(form.get());
    cancel->set_Parent(form.get());
    cancel->set_Cancel(true);
    cancel->set_ModalResult(modal::cancel);
    int queries = 0;
    form->OnCloseQuery = [&](Component*, bool& can) { can = ++queries > 1; };
    auto* t = Make<Timer>(form.get());
    t->set_Interval(10);
    int ticks = 0;
    t->OnTimer = [&](Component*) {
        ++ticks;
        if (ticks > 2) t->set_Enabled(false);
        QTest::keyClick(form->win_impl().widget, Qt::Key_Escape);
    };
    EXPECT_EQ(form->ShowModal(), modal::cancel);
    EXPECT_EQ(queries, 2);
}

TEST(Form, CloseActionsHideOrFreeOrKeep) {
    journal.clear();
    auto* form = Make<Form>(nullptr);
    auto alive = form->Alive_Token();
    form->Show();
    Close_Action next = Close_Action::none;
    form->OnClose = [&](Component*, Close_Action& a) { a = next; };
    form->Close();
    EXPECT_TRUE(form->Visible());
    next = Close_Action::hide;
    form->Close();
    EXPECT_FALSE(form->Visible());
    form->Show();
    next = Close_Action::free;
    form->Close();
    EXPECT_FALSE(alive.expired());  // freed after the current event
    EXPECT_TRUE(test::Process_Until([&] { return alive.expired(); }));
}

TEST(Message_Box, ArabicBoxIsLaidOutRightToLeft) {
    Form* box = nullptr;
    auto* probe = Make<Timer>(nullptr);
    Owned<Timer> keep(probe);
    probe->set_Interval(10);
    int left_of_text = -1, left_of_icon = -1;
    std::string yes_caption;
    probe->OnTimer = [&](Component*) {
        box = Screen::Instance().ActiveForm();
        if (box == nullptr || !box->In_Modal()) return;  // not shown yet: try again
        probe->set_Enabled(false);
        for (Control* c : box->Controls()) {
            if (c->Name() == "Message")
                left_of_text = c->Left();
            else if (dynamic_cast<Image*>(c) != nullptr)
                left_of_icon = c->Left();
            else if (auto* b = dynamic_cast<Button*>(c);
                     b != nullptr && b->ModalResult() == modal::yes) {
                yes_caption = b->Caption();
            }
        }
        QTest::keyClick(box->win_impl().widget, Qt::Key_Escape);
    };
    int answer = Message_Box("هل أنت متأكد؟", "رسالة", Box_Kind::question, Box_Language::arabic);
    EXPECT_EQ(answer, modal::no);
    EXPECT_EQ(yes_caption, "نعم");
    EXPECT_GT(left_of_icon, left_of_text);  // the icon stands at the right
}

}  // namespace QZV_UNITY_ID
}  // namespace
}  // namespace qzv::plat
