// A form docked in a tab sheet: its controls find it as their form, focus moves inside it run
// the window's focus protocol, its key preview comes first, its close query and close work as
// on a window, and it becomes a window again when taken out.
#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <vector>

#include "platform/gui/control_p.h"
#include "platform/gui/edits.h"
#include "platform/gui/form.h"
#include "platform/gui/page_control.h"
#include "tests/platform/gui/gui_test_support.h"

namespace qzv::plat {
namespace {
namespace QZV_UNITY_ID {

// Shared by the traced controls and the key handlers. It outlives each test, so SetUp empties it.
std::vector<std::string> journal;

// Notes entering and leaving in the journal, then hands over to Base. DoExit returns the answer of
// Base unchanged, so tracing does not alter the outcome.
template <class Base>
class Traced : public Base {
public:
    using Base::Base;
    void DoEnter() override {
        journal.push_back("enter " + this->Name());
        Base::DoEnter();
    }
    bool DoExit() override {
        journal.push_back("exit " + this->Name());
        return Base::DoExit();
    }
};

struct Docked_Fixture : ::testing::Test {
    // Members are destroyed in reverse order, so the docked form goes before the window that holds
    // its sheet.
    Owned<Form> window{Make<Form>(nullptr)};
    Owned<Traced<Form>> docked{Make<Traced<Form>>(nullptr)};
    Page_Control* pages = nullptr;
    Tab_Sheet* sheet = nullptr;
    Traced<Edit>* first = nullptr;
    Traced<Edit>* second = nullptr;

    // Both owner and parent are the docked form, not the window, so the edits go along when the
    // form is docked or taken out.
    Traced<Edit>* edit(const char* name, int top) {
        auto* e = Make<Traced<Edit>>(docked.get());
        e->set_Name(name);
        e->set_Parent(docked.get());
        e->SetBounds(10, top, 100, 22);
        return e;
    }
    void SetUp() override {
        journal.clear();
        window->SetBounds(50, 50, 400, 300);
        pages = Make<Page_Control>(window.get());
        pages->set_Parent(window.get());
        pages->SetBounds(0, 0, 400, 300);
        sheet = Make<Tab_Sheet>(window.get());
        sheet->set_PageControl(pages);
        docked->set_Name("docked");
        first = edit("first", 10);
        second = edit("second", 40);
        docked->set_Align(Align::client);
        docked->set_Parent(sheet);
        docked->Show();
        window->Show();
        // Activation comes through the event loop, and the focus tests need an active window, so
        // events are processed until it arrives or the time runs out.
        test::Process_Until([&] { return window->Active(); }, 500);
    }
};

TEST_F(Docked_Fixture, FocusInsideRunsTheWindowsProtocol) {
    EXPECT_FALSE(docked->win_impl().widget->isWindow());
    EXPECT_EQ(docked->BoundsRect(), sheet->ClientRect());
    EXPECT_EQ(first->Parent_Form(), docked.get());
    // Showing the forms may already have moved the focus; only what SetFocus causes should count.
    journal.clear();
    first->SetFocus();
    // The container is entered before the control inside it.
    EXPECT_EQ(journal, (std::vector<std::string>{"enter docked", "enter first"}));
    // Both levels keep track: the outer window and the docked form each name the same edit as
    // their active control.
    EXPECT_EQ(window->ActiveControl(), first);
    EXPECT_EQ(docked->ActiveControl(), first);
    journal.clear();
    second->SetFocus();
    // The focus stays within the docked form, so the form itself is neither left nor entered
    // again.
    EXPECT_EQ(journal, (std::vector<std::string>{"exit first", "enter second"}));
    EXPECT_EQ(window->ActiveControl(), second);
    EXPECT_TRUE(second->Focused());
}

TEST_F(Docked_Fixture, KeyPreviewComesFirstAndCloseQueryHolds) {
    first->SetFocus();
    docked->set_KeyPreview(true);
    docked->OnKeyDown = [](Component*, Key_Code&, Shift_State) { journal.push_back("form"); };
    first->OnKeyDown = [](Component*, Key_Code&, Shift_State) { journal.push_back("edit"); };
    journal.clear();
    QTest::keyClick(first->win_impl().focus_widget(), Qt::Key_F5);
    // Neither handler changes the key, so after the form's preview it still reaches the edit.
    EXPECT_EQ(journal, (std::vector<std::string>{"form", "edit"}));

    bool allow = false;
    // `allow` is captured by reference, so one handler refuses the first Close and permits the
    // second.
    docked->OnCloseQuery = [&](Component*, bool& ok) { ok = allow; };
    docked->Close();
    EXPECT_TRUE(docked->Visible());
    allow = true;
    docked->Close();
    EXPECT_FALSE(docked->Visible());
    // Closing the docked form hides that form alone, not the window around it.
    EXPECT_TRUE(window->Visible());
}

TEST_F(Docked_Fixture, TakenOutItIsAWindowAgain) {
    first->SetFocus();
    docked->set_Align(Align::none);
    docked->set_Parent(nullptr);
    EXPECT_TRUE(docked->win_impl().widget->isWindow());
    // The focused edit left together with its form, so the window must let go of it; a pointer
    // kept here would name a control that is no longer inside.
    EXPECT_EQ(window->ActiveControl(), nullptr);
    EXPECT_EQ(first->Parent_Form(), docked.get());
    docked->Show();
    EXPECT_TRUE(docked->win_impl().widget->isVisible());
    second->SetFocus();
    EXPECT_EQ(docked->ActiveControl(), second);
    // Docked again, taken off by the program and its sheet freed: the form stays a window.
    docked->set_Parent(sheet);
    EXPECT_FALSE(docked->win_impl().widget->isWindow());
    // A form cannot be its own parent; the attempt throws, and the form can still be used below.
    EXPECT_THROW(docked->set_Parent(docked.get()), Gui_Error);
    docked->set_Parent(nullptr);
    // The form was taken out first, so freeing its former sheet must neither destroy nor hide it.
    sheet->Free();
    EXPECT_TRUE(docked->win_impl().widget->isWindow());
    EXPECT_TRUE(docked->Visible());
}

}  // namespace QZV_UNITY_ID
}  // namespace
}  // namespace qzv::plat
