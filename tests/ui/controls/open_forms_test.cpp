// Tests of the open forms: showing a form as the main window's current form, the buttons for
// each position, the current form after a form goes (closed, or freed some other way), stepping,
// the open-forms menu and closing them all; a form placed so that it leaves the main window's
// tool bar free.
#include "ui/controls/open_forms.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "shell/desktop/popup_menus.h"
#include "tests/ui/controls/open_forms_support.h"
#include "ui/controls/root_form.h"
#include "ui/controls/screen_measures.h"
#include "ui/forms/tool_bars.h"

namespace qzv {
namespace {

using Open_Forms_Test = test::Open_Forms_Fixture;

TEST_F(Open_Forms_Test, ANonModalFormBecomesTheCurrentFormShownAndStarted) {
    test::Test_Open_Form* a = open("A");
    EXPECT_EQ(list_text(), "[A]");
    EXPECT_TRUE(a->Visible());
    EXPECT_EQ(a->Form_Active(), Logic_True);
    EXPECT_EQ(main_window->open_forms_buttons(), "100");

    // A form still marked hidden becomes current without being shown; the mark goes.
    test::Test_Open_Form* b = make("B");
    b->Add_Form_State(foHidden);
    b->Show_Form_Mode(Logic_False, Logic_True);
    EXPECT_EQ(list_text(), "A [B]");
    EXPECT_FALSE(b->Visible());
    EXPECT_EQ(b->in_hidden_state(), Logic_False);

    // Made current again, a form keeps its place in the list.
    Set_Current_Open_Form(main_window, a);
    EXPECT_EQ(list_text(), "[A] B");
    EXPECT_EQ(Get_Open_Form_Index(b), 1);
    EXPECT_EQ(Get_Open_Form_Index(main_window), -1);
}

TEST_F(Open_Forms_Test, TheButtonsFollowThePositionOfTheCurrentForm) {
    test::Test_Open_Form* forms[] = {open("A"), open("B"), open("C")};
    // Current at position 0, 1, 2: combo, previous, next.
    const char* expected[] = {"101", "111", "110"};
    for (int i = 0; i < 3; ++i) {
        Set_Current_Open_Form(main_window, forms[i]);
        EXPECT_EQ(main_window->open_forms_buttons(), expected[i]) << "current " << i;
    }
}

TEST_F(Open_Forms_Test, AfterAFormClosesTheFormAtItsPlaceBecomesCurrent) {
    struct Case {
        const char* name;
        int forms;
        int current;
        int closed;
        const char* list_after;
        const char* buttons_after;
    };
    const Case cases[] = {
        {"current in the middle", 3, 1, 1, "A [C]", "110"},
        {"current the last", 3, 2, 2, "A [B]", "110"},
        {"the only one", 1, 0, 0, "", "000"},
        {"another than the current", 3, 0, 2, "[A] B", "101"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<test::Test_Open_Form*> forms;
        for (int i = 0; i < c.forms; ++i) forms.push_back(open(std::string(1, char('A' + i))));
        Set_Current_Open_Form(main_window, forms[static_cast<std::size_t>(c.current)]);
        test::Test_Open_Form* closing = forms[static_cast<std::size_t>(c.closed)];
        auto closed_alive = closing->Alive_Token();
        closing->Close();
        EXPECT_EQ(list_text(), c.list_after);
        EXPECT_EQ(main_window->open_forms_buttons(), c.buttons_after);
        // The closed form frees itself after the event; the rest go for the next case.
        EXPECT_TRUE(test::Pump_Until([&] { return closed_alive.expired(); }));
        for (test::Test_Open_Form* f : forms)
            if (f != closing) f->Free();
        EXPECT_TRUE(Open_Forms().empty());
    }
}

TEST_F(Open_Forms_Test, AFormFreedOutsideItsCloseHandlerLeavesTheList) {
    test::Test_Open_Form* a = open("A");
    test::Test_Open_Form* b = open("A_1");
    b->set_Id("A");  // a second instance of form A
    // Closing the other instances frees them even when their close was refused.
    a->refuse_close = true;
    b->Close_Other_Forms("A");
    EXPECT_EQ(list_text(), "[A_1]");
    EXPECT_EQ(main_window->open_forms_buttons(), "100");
    // Freed without closing, the current form goes too.
    b->Free();
    EXPECT_EQ(list_text(), "");
    EXPECT_EQ(Get_Current_Open_Form(), nullptr);
    EXPECT_EQ(main_window->open_forms_buttons(), "000");
}

TEST_F(Open_Forms_Test, ThePreviousAndNextButtonsStepWithinTheList) {
    test::Test_Open_Form* a = open("A");
    open("B");
    test::Test_Open_Form* c = open("C");
    Show_Next_Open_Form(main_window);  // at the end: stays
    EXPECT_EQ(list_text(), "A B [C]");
    Show_Previous_Open_Form(main_window);
    Show_Previous_Open_Form(main_window);
    EXPECT_EQ(list_text(), "[A] B C");
    Show_Previous_Open_Form(main_window);  // at the start: stays
    EXPECT_EQ(list_text(), "[A] B C");
    Show_Next_Open_Form(main_window);
    EXPECT_EQ(list_text(), "A [B] C");
    EXPECT_EQ(main_window->open_forms_buttons(), "111");
    EXPECT_TRUE(a->Visible());
    EXPECT_TRUE(c->Visible());
}

TEST_F(Open_Forms_Test, TheMenuListsTheOpenFormsUnderItsHeading) {
    open("A");
    test::Test_Open_Form* b = open("B");
    open("C");
    Set_Current_Open_Form(main_window, b);
    plat::Owned<O_PopupMenu> menu{plat::Make<O_PopupMenu>(nullptr)};
    for (T_Language language : {LATIN, ARABIC}) {
        main_window->Set_Lang(language);
        Fill_Open_Forms_Menu(*menu, main_window);
        plat::Menu_Item& items = menu->Items();
        ASSERT_EQ(items.Count(), 5);
        auto* heading = menu->get_item(0);
        const std::string title = language == LATIN ? "Opened Forms" : "الشاشات المفتوحة";
        EXPECT_NE(heading->Caption().find(title), std::string::npos) << heading->Caption();
        EXPECT_FALSE(heading->Enabled());
        EXPECT_TRUE(items.Items(1)->Is_Line());
        for (int i = 0; i < 3; ++i) {
            auto* item = menu->get_item(2 + i);
            const std::string caption = Open_Forms()[static_cast<std::size_t>(i)]->Caption();
            EXPECT_NE(item->Caption().find(caption), std::string::npos) << item->Caption();
            EXPECT_EQ(item->Checked(), i == 1);
        }
    }
    // Choosing an item makes its form current.
    menu->get_item(4)->Click();
    EXPECT_EQ(list_text(), "A B [C]");
}

TEST_F(Open_Forms_Test, ClosingAllFailsWhileAFormRefuses) {
    test::Test_Open_Form* a = open("A");
    open("B");
    test::Test_Open_Form* c = open("C");
    c->set_release_On_Close(false);
    a->refuse_close = true;
    EXPECT_EQ(Close_All_Open_Forms(), -1);
    EXPECT_EQ(list_text(), "[A]");
    EXPECT_TRUE(a->release_On_Close());  // given back
    a->refuse_close = false;
    auto alive = a->Alive_Token();
    EXPECT_EQ(Close_All_Open_Forms(), 0);
    EXPECT_TRUE(alive.expired());  // freed at once
    EXPECT_EQ(main_window->open_forms_buttons(), "000");
}

// A main window with its tool bar.
class Main_Window_With_Bar : public test::Test_Main_Window {
protected:
    using Test_Main_Window::Test_Main_Window;

public:
    O_Basic_ToolBar* make_bar() {
        auto* bar = plat::Make<O_Basic_ToolBar>(this);
        bar->set_Parent(this);
        set_Panel(bar);
        return bar;
    }
};

TEST(Form_Placing, AFormLeavesTheMainWindowsToolBarFree) {
    auto* main = plat::Make<Main_Window_With_Bar>(nullptr);
    plat::Application::Instance()->set_MainForm(main);
    O_Basic_ToolBar* bar = main->make_bar();
    main->SetBounds(0, 0, Screen_Width(), Screen_Height());
    main->Show();
    const int bar_bottom = bar->ClientToScreen(plat::Point{0, bar->Height()}).Y;
    ASSERT_GT(bar_bottom, 0);
    const int screen_w = Screen_Width(), screen_h = Screen_Height();
    struct Case {
        const char* name;
        plat::Rect at;  // left, top, right, bottom before showing
        int left, top;  // expected
    };
    const int tall = screen_h - bar_bottom / 2, short_h = screen_h / 2;
    const Case cases[] = {
        {"a tall form never placed: centred across, below the bar",
         {0, 0, 400, tall},
         (screen_w - 400) / 2,
         bar_bottom},
        {"a short form never placed: centred",
         {0, 0, 400, short_h},
         (screen_w - 400) / 2,
         (screen_h - short_h) / 2},
        {"a placed form over the bar: moved down", {30, 2, 330, 102}, 30, bar_bottom},
        {"a placed form below the bar: kept",
         {30, bar_bottom + 10, 330, bar_bottom + 110},
         30,
         bar_bottom + 10},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto* form = plat::Make<test::Test_Open_Form>(nullptr);
        form->SetBounds(k.at.Left, k.at.Top, k.at.Width(), k.at.Height());
        Place_Below_Main_Tool_Bar(*form);
        EXPECT_EQ(form->Left(), k.left);
        EXPECT_EQ(form->Top(), k.top);
        EXPECT_EQ(form->Height(), k.at.Height());
        form->Free();
    }
    auto* form = plat::Make<test::Test_Open_Form>(nullptr);
    form->SetBounds(0, 0, 400, tall);
    // Shown as an open form of the main window, a tall form is fitted to the screen below the
    // bar and stands below it, its bottom as far from the screen's as a centred form's.
    form->Show_Form_Mode(Logic_False, Logic_True);
    EXPECT_GE(form->Top(), bar_bottom);
    EXPECT_LE(form->Top() + form->Height(), screen_h - 25);
    form->Free();
    // A form to be centred on the screen is centred by this, no higher than the bar, and not
    // centred again when it shows.
    for (const int height : {tall, short_h}) {
        auto* centred = plat::Make<test::Test_Open_Form>(nullptr);
        centred->set_Position(plat::Form_Position::screen_center);
        centred->SetBounds(5, 5, 400, height);
        Place_Below_Main_Tool_Bar(*centred);
        EXPECT_EQ(centred->Left(), (screen_w - 400) / 2);
        EXPECT_EQ(centred->Top(), std::max((screen_h - height) / 2, bar_bottom));
        EXPECT_EQ(centred->Position(), plat::Form_Position::designed);
        centred->Free();
    }
    plat::Application::Instance()->set_MainForm(nullptr);
    main->Free();
}

}  // namespace
}  // namespace qzv
