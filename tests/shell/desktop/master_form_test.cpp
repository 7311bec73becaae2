// Tests of the main window: its parts in both page modes, the side panels by the number of
// modules started and the groups found, the forms area and the bars' places, the language switch
// moving the open forms, stepping through them, the open-forms popup, closing, the size the
// window system gives, the title and status bar of a company without security, and the menu
// bar's and the tool bar's pictures.
#include "shell/desktop/master_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "core/system_params.h"
#include "data/companies.h"
#include "data/message_boxes.h"
#include "data/startup.h"
#include "data/users_groups.h"
#include "platform/gui/application.h"
#include "platform/gui/basic_controls.h"
#include "platform/gui/edits.h"
#include "platform/gui/page_control.h"
#include "shell/desktop/menu_pictures.h"
#include "shell/desktop/popup_menus.h"
#include "shell/desktop/run_main_menus.h"
#include "tests/ui/controls/open_forms_support.h"
#include "tests/ui/controls/picture_test_support.h"
#include "ui/controls/form_tabs.h"
#include "ui/controls/image_control.h"
#include "ui/controls/open_forms.h"
#include "ui/controls/page_control.h"
#include "ui/controls/panels.h"
#include "ui/controls/pictures.h"
#include "ui/controls/progress_gauge.h"
#include "ui/controls/status_panel.h"
#include "ui/forms/tool_bars.h"

namespace qzv::test {
namespace {

// Answers every confirmation as the test chose, counting the questions.
struct Answering_Presenter : Message_Presenter {
    T_Logic Present(T_Language, const std::string& text, const std::string&, int) override {
        questions.push_back(text);
        return answer;
    }
    T_Logic answer = Logic_True;
    std::vector<std::string> questions;
};

// The window made and shown as the program's main form, on an active main menu of module "TS"
// with the modules of the case started.
class Master_Form_Test : public ::testing::Test {
protected:
    void SetUp() override {
        Set_Session_Path(Default_Session_Id(), "/nonexistent/");
        menu->FModule_Id = "TS";
        menu->Add_Menu_Item("FILES", "", 0, "", "", "Files", "ملفات");
        menu->Add_Menu_Item("ITEMS", "FILES", 0, "", "B_ITEMS", "Items", "أصناف");
        menu->Add_Menu_Item("_RW_TS", "FILES", 0, "", "B_RW", "Rewrite", "إعادة");
        Set_Active_Main_Menu(menu.get());
        Set_Message_Presenter(&presenter);
    }
    void TearDown() override {
        free_window();
        Set_Message_Presenter(nullptr);
        Set_Active_Main_Menu(nullptr);
        Active_Module_Ids().clear();
        Main_Sys_Params().set_assign_form2tab(Logic_False);
        Main_Sys_Params().set_not_closed_prog(Logic_False);
    }

    // The window of the modules, started and shown in Latin.
    TMaster_Form* show(std::vector<const char*> modules = {"TS"},
                       std::function<int(TMaster_Form&, O_Panel&)> groups = {}) {
        for (const char* id : modules) Add_Active_Module_Id(id);
        window = plat::Make<TMaster_Form>(nullptr);
        plat::Application::Instance()->set_MainForm(window);
        window->Fill_Groups_Menu_Panel = std::move(groups);
        window->Set_Lang(LATIN);
        window->Show_Form(Logic_True, Logic_False);
        return window;
    }
    // The open forms that are left and the window go; the modules started are forgotten.
    void free_window() {
        for (auto& [form, alive] : made_)
            if (!alive.expired()) form->Free();
        made_.clear();
        plat::Application::Instance()->set_MainForm(nullptr);
        if (window != nullptr) window->Free();
        window = nullptr;
        Active_Module_Ids().clear();
    }
    // An open form shown in the window's area.
    Test_Open_Form* open(const std::string& name, int left = 300) {
        auto* form = plat::Make<Test_Open_Form>(nullptr);
        form->set_Name(name);
        form->Title().Assign("ع " + name, name);
        made_.emplace_back(form, form->Alive_Token());
        form->set_Parent(window);
        form->SetBounds(left, 100, 200, 150);
        form->Show_Form_Mode(Logic_False, Logic_True);
        return form;
    }
    static std::string current_name() {
        U_Abs_form* current = Get_Current_Open_Form();
        return current != nullptr ? current->Name() : "(none)";
    }
    bool button_visible(const char* id) const {
        O_UserBtn* button = window->FPan()->Button(id);
        return button != nullptr && button->Visible();
    }

    Startup startup_;
    plat::Owned<o_main_menu> menu{plat::Make<o_main_menu>(nullptr)};
    Answering_Presenter presenter;
    TMaster_Form* window = nullptr;

private:
    std::vector<std::pair<plat::Form*, std::weak_ptr<const int>>> made_;
};

TEST_F(Master_Form_Test, WithoutPageModeTheAreasLieOnTheWindow) {
    show();
    EXPECT_EQ(window->Form_Type(), ftMain_form);
    EXPECT_EQ(window->Is_Master_Form(), Logic_True);
    EXPECT_FALSE(window->Page_Mode());
    EXPECT_EQ(Main_Page_Control(), nullptr);
    EXPECT_EQ(window->Panel_Tree()->Parent(), window);
    EXPECT_EQ(window->F_Groups_Menu_Panel()->Parent(), window);
    EXPECT_EQ(window->Menu(), menu.get());
    EXPECT_EQ(window->Confirm_Close(), Logic_True);
    EXPECT_FALSE(window->release_On_Close());
    // The speed bar is never kept; the logo and the picture are hidden; without registered
    // tables of the module its rewrite entry is hidden.
    EXPECT_EQ(window->FSpd(), nullptr);
    EXPECT_FALSE(window->O_Panel1()->Visible());
    EXPECT_FALSE(window->Image()->Visible());
    EXPECT_FALSE(menu->Get_Menu_Item("_RW_TS")->Visible());
    EXPECT_TRUE(menu->Get_Menu_Item("ITEMS")->Visible());
    // The "restore" window command is refused, another one not.
    EXPECT_FALSE(window->System_Command(plat::sys_command::restore | 0x2));
    EXPECT_TRUE(window->System_Command(plat::sys_command::minimize));
}

TEST_F(Master_Form_Test, InPageModeTheAreasLieOnTheFirstPage) {
    Main_Sys_Params().set_assign_form2tab(Logic_True);
    show();
    ASSERT_TRUE(window->Page_Mode());
    O_PageControl* pages = window->Pages();
    EXPECT_EQ(Main_Page_Control(), pages);
    ASSERT_EQ(pages->PageCount(), 1);
    EXPECT_EQ(pages->Pages(0), window->Main_Tab());
    EXPECT_EQ(pages->Get_Captions(0, ARABIC), "الصفحة الرئيسية");
    EXPECT_EQ(pages->Get_Captions(0, LATIN), "Main Data Sheet");
    EXPECT_EQ(pages->TabWidth(), 150);
    EXPECT_EQ(window->Panel_Tree()->Parent(), window->Main_Tab());
    EXPECT_EQ(window->F_Groups_Menu_Panel()->Parent(), window->Main_Tab());
    // The tree fills the page's height.
    window->Adjust_Menu_Tree();
    EXPECT_EQ(window->Panel_Tree()->Top(), 0);
    EXPECT_EQ(window->Panel_Tree()->Height(), window->Main_Tab()->ClientHeight());
}

TEST_F(Master_Form_Test, TheTreeShowsOnlyWhenMoreThanOneModuleStarted) {
    struct Case {
        std::vector<const char*> modules;
        bool tree_shown;
    };
    for (const Case& c : {Case{{"TS"}, false}, Case{{"TS", "SA"}, true}}) {
        SCOPED_TRACE(c.modules.size());
        show(c.modules);
        O_Panel* tree = window->Panel_Tree();
        EXPECT_EQ(tree->Visible(), c.tree_shown);
        EXPECT_EQ(tree->Width(), window->ClientWidth() / 4);
        // Left to right the tree lies at the left, under the tool bar, down to the status bar.
        EXPECT_EQ(tree->Left(), 0);
        EXPECT_EQ(tree->Top(), window->FPan()->Height());
        EXPECT_EQ(tree->Height(), window->ClientHeight() - window->F_VirtualStatusBar()->Height() -
                                      window->FPan()->Height());
        // The tree button turns it over.
        window->Toggle_Menu_Tree(nullptr);
        EXPECT_EQ(tree->Visible(), !c.tree_shown);
        free_window();
    }
}

TEST_F(Master_Form_Test, TheGroupsPanelAndItsButtonFollowTheGroupsFound) {
    show();
    // No groups: the button is hidden and the panel cannot be shown.
    EXPECT_EQ(window->Groups_Active_Index(), -1);
    EXPECT_FALSE(button_visible("SYS_BTN_TOGGEL_OUTLOOK"));
    window->Toggle_Menu_Groups(nullptr);
    EXPECT_FALSE(window->F_Groups_Menu_Panel()->Visible());
    free_window();

    O_Panel* filled = nullptr;
    show({"TS"}, [&](TMaster_Form&, O_Panel& area) {
        filled = &area;
        return 0;
    });
    O_Panel* groups = window->F_Groups_Menu_Panel();
    EXPECT_EQ(filled, groups);
    EXPECT_TRUE(button_visible("SYS_BTN_TOGGEL_OUTLOOK"));
    const int bar_height = window->FPan()->Height();
    EXPECT_EQ(groups->Left(), window->Width() - 200);
    EXPECT_EQ(groups->Top(), bar_height);
    EXPECT_EQ(groups->Width(), 200);
    EXPECT_EQ(groups->Height(), window->F_VirtualStatusBar()->Top() - bar_height - 50);
    EXPECT_FALSE(groups->Visible());
    window->Toggle_Menu_Groups(nullptr);
    EXPECT_TRUE(groups->Visible());
    // The menu buttons shown hide both side panels.
    window->Toggle_Menu_Buttons(nullptr);
    EXPECT_FALSE(groups->Visible());
    EXPECT_FALSE(window->Panel_Tree()->Visible());
}

TEST_F(Master_Form_Test, TheFormsAreaLiesBetweenTheBars) {
    show();
    window->SetBounds(0, 0, 1000, 700);
    const plat::Rect client = window->ClientRect();
    QZV_Status_Panel* status = window->F_VirtualStatusBar();
    EXPECT_EQ(status->Left(), client.Left + 6);
    EXPECT_EQ(status->Top(), client.Bottom - 26);
    EXPECT_EQ(status->Width(), window->ClientWidth() - 12);
    EXPECT_EQ(status->Height(), 20);
    const plat::Rect area = window->Get_Forms_Area();
    EXPECT_EQ(area.Left, client.Left + 6);
    EXPECT_EQ(area.Right, client.Right - 6);
    EXPECT_EQ(area.Top, window->FPan()->Top() + window->FPan()->Height() + 4);
    EXPECT_EQ(area.Bottom, status->Top() - 2);
    // The progress panel on the tool bar, at the far side of the language.
    O_Gage_Process* gage = window->Inner_Frame_Panel();
    ASSERT_NE(gage, nullptr);
    EXPECT_EQ(gage->Parent(), window->FPan());
    EXPECT_EQ(gage->Progress_Align(), paLine);
    EXPECT_EQ(gage->Width(), (window->FPan()->Width() / 3) * 2);
    // Within the window, its right edge 50 from the window's.
    EXPECT_EQ(gage->Left() + gage->Width(), window->Width() - 50);
    window->Set_Lang(ARABIC);
    EXPECT_EQ(gage->Left(), 50);
}

// What a save left on the progress panel goes when the window becomes active again.
TEST_F(Master_Form_Test, ComingBackToTheWindowClearsTheProgressPanel) {
    show();
    O_Gage_Process* gage = window->Inner_Frame_Panel();
    ASSERT_NE(gage, nullptr);
    window->Window_Activated(true);
    Show_Process_Cap2("جاري حفظ الجداول", "Saving Grids .......");
    EXPECT_NE(gage->Label1().Caption(), "");
    window->Window_Activated(false);
    window->Window_Activated(true);
    EXPECT_EQ(gage->Label1().Caption(), "");
}

// A company without security says so, with the user signed in, in the title and the status bar
// of both languages; with security the title is the company's name alone.
TEST_F(Master_Form_Test, ACompanyWithoutSecurityShowsItAndTheUserSignedIn) {
    const std::string sid = Default_Session_Id();
    auto* company = new O_Company(sid, "001");  // freed with the companies at the end
    company->F_Module_Id = Main_Module_Id();
    company->F_Logical_Name.Assign("شركة", "Trading Co");
    company->f_active_comp = Logic_True;
    company->F_Not_Password = Logic_True;
    Company_List().Add(company);
    Set_Session_Comp_Id(sid, "001");
    Set_Session_User_Id(sid, "ADMIN");
    Current_User().F_Name.Assign("المدير", "Manager");
    show();
    window->Show_Company_Title();
    QZV_Status_Panel* status = window->F_VirtualStatusBar();
    EXPECT_EQ(window->Caption(), "Trading Co   (No Security - signed in: ADMIN Manager)");
    EXPECT_EQ(status->Bar_Text(), "No Security - signed in: ADMIN Manager");
    window->Set_Lang(ARABIC);
    EXPECT_EQ(window->Caption(), "شركة   (بدون حماية - المستخدم: ADMIN المدير)");
    EXPECT_EQ(status->Bar_Text(), "بدون حماية - المستخدم: ADMIN المدير");

    company->F_Not_Password = Logic_False;
    window->Show_Company_Title();
    EXPECT_EQ(window->Caption(), "شركة");
    EXPECT_EQ(status->Bar_Text(), "");
    Current_User().F_Name.Assign("", "");
    Set_Session_User_Id(sid, "");
    Company_List().clear();
}

// The company's entry pictures show in the menu bar from the start, and the tool bar shows the
// signed-in user's picture.
TEST_F(Master_Form_Test, TheMenuBarShowsTheEntryPicturesAndTheBarTheUsersPicture) {
    const std::string sid = Default_Session_Id();
    const std::string comp = Get_Session_Comp_Id(sid);
    const fs::path work = Fresh_Folder("master_form_pictures");
    Set_Session_Path(sid, work.string() + "/");
    Set_Session_Comp_Id(sid, "01");
    Write_File(work / "IMAGES" / "MENU" / "01" / "ITEMS.png", Sample_Bytes(Sample::png));
    plat::Bitmap face = Two_Colour_Bitmap();
    T_Stream stream;
    Bitmap_To_Stream(face, stream);
    Set_Session_User_Image(sid, stream);
    show();
    EXPECT_EQ(menu->Get_Menu_Item("ITEMS")->Picture().Width(), Menu_Picture_Size);
    EXPECT_TRUE(menu->Get_Menu_Item("FILES")->Picture().Empty());
    ASSERT_NE(window->FPan()->User_Image(), nullptr);
    EXPECT_EQ(window->FPan()->User_Image()->Picture().Width(), 20);
    Set_Session_User_Image(sid, T_Stream());
    Set_Session_Comp_Id(sid, comp);
    Set_Session_Path(sid, "/nonexistent/");
    fs::remove_all(work);
}

// Maximized, the window takes the slightly smaller size the window system gives it (the screen
// less the window's frame), so that its status bar stays on the screen.
TEST_F(Master_Form_Test, TheWindowTakesTheSizeTheWindowSystemGivesIt) {
    show();
    int width = window->Width(), height = window->Height() - 25;
    EXPECT_TRUE(window->CanResize(width, height));
}

TEST_F(Master_Form_Test, ASidePanelTakesTheWidthDraggedFromItsEdge) {
    show({"TS", "SA"});
    for (T_Language language : {LATIN, ARABIC}) {
        SCOPED_TRACE(language);
        window->Set_Lang(language);
        O_Panel* tree = window->Panel_Tree();
        O_Panel* groups = window->F_Groups_Menu_Panel();
        const bool rtl = language == ARABIC;
        // Left to right the tree's edge is its left one, right to left its right one.
        EXPECT_EQ(window->Menu_Tree_Handle(), rtl ? tree->Left() + tree->Width() : tree->Left());
        window->MouseDown(plat::Mouse_Button::left, 0, window->Menu_Tree_Handle() + 2, 50);
        window->MouseUp(plat::Mouse_Button::left, 0, 150, 50);
        EXPECT_EQ(tree->Left(), rtl ? 150 : 0);
        EXPECT_EQ(tree->Width(), rtl ? tree->Parent()->ClientWidth() - 150 : 150);

        EXPECT_EQ(window->Menu_Group_Handle(),
                  rtl ? groups->Left() : groups->Left() + groups->Width());
        window->MouseDown(plat::Mouse_Button::left, 0, window->Menu_Group_Handle() - 2, 50);
        window->MouseUp(plat::Mouse_Button::left, 0, 180, 50);
        EXPECT_EQ(groups->Width(), 180);
        EXPECT_EQ(groups->Left(), rtl ? window->ClientWidth() - 180 : 0);
        // A press away from the edges drags nothing.
        window->MouseDown(plat::Mouse_Button::left, 0, window->Menu_Group_Handle() + 3, 50);
        window->MouseUp(plat::Mouse_Button::left, 0, 90, 50);
        EXPECT_EQ(groups->Width(), 180);
    }
}

TEST_F(Master_Form_Test, ALanguageSwitchMovesTheOpenFormsToTheStartEdge) {
    show();
    auto* edit = plat::Make<plat::Edit>(window);
    edit->set_Parent(window);
    edit->SetBounds(20, 60, 100, 20);
    Test_Open_Form* first = open("FIRST", 300);
    Test_Open_Form* second = open("SECOND", 420);
    window->Focus_Control(edit);
    ASSERT_EQ(window->ActiveControl(), edit);
    const plat::Rect area = window->Get_Forms_Area();

    window->Set_Lang(ARABIC);
    for (Test_Open_Form* form : {first, second}) {
        EXPECT_EQ(form->Language(), ARABIC) << form->Name();
        EXPECT_EQ(form->Left(), area.Right - form->Width()) << form->Name();
        EXPECT_EQ(form->Top(), 100) << form->Name();
    }
    EXPECT_EQ(Main_Data().Current_Language, ARABIC);
    EXPECT_EQ(window->ActiveControl(), edit);

    window->Set_Lang(LATIN);
    for (Test_Open_Form* form : {first, second}) {
        EXPECT_EQ(form->Language(), LATIN) << form->Name();
        EXPECT_EQ(form->Left(), area.Left) << form->Name();
    }
    EXPECT_EQ(window->ActiveControl(), edit);
}

TEST_F(Master_Form_Test, PreviousAndNextDoNothingAtTheEnds) {
    show();
    open("A");
    open("B");
    open("C");
    window->Next_Form_BtnClick(nullptr);  // at the end
    EXPECT_EQ(current_name(), "C");
    window->Prev_Form_BtnClick(nullptr);
    window->Prev_Form_BtnClick(nullptr);
    EXPECT_EQ(current_name(), "A");
    window->Prev_Form_BtnClick(nullptr);  // at the start
    EXPECT_EQ(current_name(), "A");
    // The tool-bar button runs the handler.
    window->FPan()->Button("SYS_BTN_NEXT_FORM")->Click();
    EXPECT_EQ(current_name(), "B");
}

TEST_F(Master_Form_Test, ThePopupListsTheOpenFormsUnderTheButton) {
    show();
    open("A");
    open("B");
    O_UserBtn* button = window->FPan()->Button("SYS_BTN_COMBO_OPEN_FORMS");
    ASSERT_NE(button, nullptr);
    window->Open_Forms_BtnClick(button);
    O_PopupMenu* popup = window->OpenPopupMenu();
    ASSERT_EQ(popup->Items().Count(), 4);
    o_popup_menu_item* heading = popup->get_item(0);
    EXPECT_EQ(heading->Name(), "OPENED_FORMS");
    EXPECT_NE(heading->Caption().find("Opened Forms"), std::string::npos);
    EXPECT_FALSE(heading->Enabled());
    EXPECT_EQ(heading->Tag(), -1);
    EXPECT_EQ(popup->get_item(1)->Name(), "OPENED_FORMS_SEP1");
    EXPECT_EQ(popup->get_item(1)->Tag(), -1);
    for (int i = 0; i < 2; ++i) {
        o_popup_menu_item* item = popup->get_item(2 + i);
        EXPECT_EQ(item->Name(), "OPENED_FORM_" + std::to_string(i));
        EXPECT_EQ(item->Tag(), i);
        EXPECT_EQ(item->Checked(), i == 1);
    }
    EXPECT_EQ(popup->Alignment(), plat::Popup_Alignment::center);
    const plat::Point below = button->Parent()->ClientToScreen(
        {button->Left() + button->Width() / 2, button->Top() + button->Height()});
    const plat::Rect placed = popup->Popup_Rect();
    EXPECT_EQ(placed.Top, below.Y);
    EXPECT_EQ(placed.Left, below.X - placed.Width() / 2);
    // Choosing an entry makes its form current.
    popup->get_item(2)->Click();
    EXPECT_EQ(current_name(), "A");
}

TEST_F(Master_Form_Test, ClosingAsksThenClosesTheOpenFormsFromTheLast) {
    struct Case {
        const char* name;
        bool not_closed_prog;
        T_Logic answer;
        bool refusing_form;
        bool closes;
        std::size_t questions;
        const char* left_open;
    };
    const Case cases[] = {
        {"parameter on", true, Logic_True, false, false, 0, "A B C"},
        {"answer no", false, Logic_False, false, false, 1, "A B C"},
        {"a form refuses", false, Logic_True, true, false, 1, "B"},
        {"all close", false, Logic_True, false, true, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Main_Sys_Params().set_not_closed_prog(Bool_To_Logic(c.not_closed_prog));
        show();
        open("A");
        open("B")->refuse_close = c.refusing_form;
        open("C");
        presenter.answer = c.answer;
        presenter.questions.clear();
        EXPECT_EQ(window->CloseQuery(), c.closes);
        EXPECT_EQ(presenter.questions.size(), c.questions);
        if (c.questions > 0) {
            EXPECT_NE(presenter.questions[0].find("Are you sure that you want to exit ?"),
                      std::string::npos);
        }
        std::string names;
        for (U_Abs_form* form : Open_Forms()) names += (names.empty() ? "" : " ") + form->Name();
        EXPECT_EQ(names, c.left_open);
        free_window();
    }
}

}  // namespace
}  // namespace qzv::test
