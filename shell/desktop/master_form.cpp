// The main window: construction, start, activation and closing.
#include "shell/desktop/master_form.h"

#include <filesystem>

#include "core/basic_sessions.h"
#include "core/dir_files.h"
#include "core/main_settings.h"
#include "core/system_params.h"
#include "core/text_basics.h"
#include "data/companies.h"
#include "data/table_registry.h"
#include "data/users_groups.h"
#include "dictionary/company_opening.h"
#include "output/mailbox.h"
#include "platform/gui/application.h"
#include "platform/gui/page_control.h"
#include "platform/gui/pictures.h"
#include "shell/desktop/grad_label.h"
#include "shell/desktop/menu_buttons_area.h"
#include "shell/desktop/menu_pictures.h"
#include "shell/desktop/popup_menus.h"
#include "shell/desktop/run_main_menus.h"
#include "shell/desktop/speed_bar.h"
#include "ui/controls/background_bitmaps.h"
#include "ui/controls/form_tabs.h"
#include "ui/controls/open_forms.h"
#include "ui/controls/page_control.h"
#include "ui/controls/panels.h"
#include "ui/controls/progress_gauge.h"
#include "ui/controls/status_panel.h"
#include "ui/forms/form_layout.h"
#include "ui/forms/form_properties.h"
#include "ui/forms/tool_bars.h"

namespace qzv {

namespace {

// The window's colour, a blue written red-low as colours are stored.
constexpr plat::Color master_color = 12615680;
// Stored red-low as well: the high byte FF is blue, while green and red are 0.
constexpr plat::Color pages_blue = 0xFF0000;
// Only the design width; the start handler replaces it with a quarter of the parent's client
// width.
constexpr int tree_width = 289;
constexpr int groups_width = 200;

O_GradLabel* Logo_Label(O_Panel* panel, const char* name, T_GradientStyle style) {
    auto* label = plat::Make<O_GradLabel>(panel);
    label->set_Name(name);
    label->set_Parent(panel);
    label->set_Align(plat::Align::client);
    label->set_Caption("Zelvanes ");
    // With colours stored red-low, 4325376 is hex 420000, a dark blue, and 16263956 is hex F82B14,
    // a bright blue with a little green and red.
    label->set_BeginColor(4325376);
    label->set_EndColor(16263956);
    label->set_GradientStyle(style);
    // The font is changed in a local copy, so it takes effect only through set_Font.
    plat::Font font = label->Font_();
    font.Name = "Simplified Arabic";
    font.set_Height(-64);
    font.Style = plat::font_style::bold | plat::font_style::italic;
    label->set_Font(font);
    return label;
}

}  // namespace

TMaster_Form::TMaster_Form(plat::Component* owner) : o_preForm(owner) {}

TMaster_Form::~TMaster_Form() {
    // The progress panel is the program's: it leaves the tool bar before that goes.
    if (O_Gage_Process* gage = Inner_Frame_Panel()) gage->set_Parent(nullptr);
    // The page control goes with this window as its component, so the program-wide pointer must
    // not outlive it. A page control set by someone else since then is left alone.
    if (Main_Page_Control() == f_pages) set_Main_Page_Control(nullptr);
}

void TMaster_Form::Design() {
    set_Name("MASTER_FORM");
    set_ClientWidth(999);
    set_ClientHeight(661);
    set_Color(master_color);
    O_IFFrmProp1 = plat::Make<O_IFFrmProp>(this);
    O_IFFrmProp1->set_Name("O_IFFrmProp1");
    // Run frees the window itself after the main loop; a release on closing as well would free it
    // twice.
    O_IFFrmProp1->set_release_On_Close(false);
    O_IFFrmProp1->set_Caption_From_Menu(false);
    O_IFFrmProp1->set_Confirm_Close(true);
    O_IFFrmProp1->OnStartForm = [this](plat::Component* sender) { O_IFFrmProp1StartForm(sender); };
    O_IFFrmProp1->set_Parent(this);
    // Coming back to the window (a message box or another window closed) clears what a save or
    // process left on the progress panel.
    OnActivate = [this](plat::Component* sender) { FormActivate(sender); };

    F_Image = Place_Control<plat::Image>(this, "Image", 0, 0, 999, 661);
    F_Image->set_Align(plat::Align::client);
    F_Image->set_Stretch(true);

    F_Logo_Panel = Place_Control<O_Panel>(this, "O_Panel1", 0, 0, 350, 128);
    F_Logo_Panel->set_BevelOuter(plat::Bevel::none);
    O_GradLabel1 = Logo_Label(F_Logo_Panel, "O_GradLabel1", gsRect);
    Logo_Label_2 = Logo_Label(F_Logo_Panel, "Logo_Label_2", gsVert);

    // The bar is 20 high and 6 from the bottom: in a client height of 661 it covers 635 to 655,
    // and its width is 999 - 12 = 987. Adjust_Status_Bar keeps the same margins at other sizes.
    F_Status_Bar =
        Place_Control<QZV_Status_Panel>(this, "F_VirtualStatusBar", 6, 661 - 26, 987, 20);
    // Starts at the right edge, 999 - 289 = 710; Adjust_Menu_Tree later moves it to the side the
    // language calls for.
    F_Panel_Tree = Place_Control<O_Panel>(this, "Panel_Tree", 999 - tree_width, 0, tree_width, 661);
    F_Panel_Tree->set_BevelInner(plat::Bevel::lowered);
    F_Panel_Tree->set_BevelOuter(plat::Bevel::lowered);
}

void TMaster_Form::Create() {
    F_Menu_Id = Main_Data().Main_Menu_Id;
    set_System_Form(Logic_True);
    o_preForm::Create();
    set_Form_Type(ftMain_form);
    // Decides page mode for the window's life: Page_Mode() only tests f_pages. It has to come
    // before the side areas below choose their parent.
    if (Get_Session_Main_Params(session_id()).assign_form2tab() == Logic_True) Create_Pages();
    set_Is_Master_Form(Logic_True);
    Load_Main_Menu();
    F_OpenPopupMenu = plat::Make<O_PopupMenu>(this);
    set_Show_In_Area(false);
    set_BorderIcons(plat::border_icon::system_menu | plat::border_icon::minimize);

    F_ToolBar = plat::Make<O_MainForm_ToolBar>(this);
    F_ToolBar->set_Parent(this);
    set_Panel(F_ToolBar);
    Bind_Tool_Bar_Handlers();
    Update_Open_Forms_Buttons(this);

    set_WindowState(plat::Window_State::maximized);
    // Maximized, the window takes the size the window system gives it: the screen less the
    // window's frame and the task bars.
    set_Resize_Type(t_form_resize_type{frtallowmax});
    F_Mouse_is_Menu_Group_Sizing = false;
    F_Mouse_is_Menu_Tree_Sizing = false;
    const plat::Screen& screen = plat::Screen::Instance();
    // This is the window's own override, but the progress panel is not taken until the start
    // handler, so Adjust_Inner_Frame_Panel finds none and returns.
    SetBounds(Left(), Top(), screen.Width(), screen.Height());

    F_Panel_Tree->set_BorderWidth(0);
    // Stays hidden until the start handler, which shows it when more than one module is active.
    F_Panel_Tree->Hide();
    F_Groups_Area = plat::Make<O_Panel>(this);
    F_Groups_Area->set_Name("Groups_Menu_Panel");
    // In page mode the side areas sit on the main tab, so they belong to that page and not to the
    // pages of the open forms.
    F_Groups_Area->set_Parent(Page_Mode() ? static_cast<plat::WinControl*>(f_main_tab) : this);
    if (Page_Mode()) F_Panel_Tree->set_Parent(f_main_tab);
    F_Menus_Area.reset(plat::Make<O_Menus_Areas>(nullptr));
}

// Builds the title in both languages at once, so a language switch needs no new lookup. For user 7
// named Sara in a company without security, the Latin title gets "   (No Security - signed in: 7
// Sara)" appended. With security on, both notes stay empty and the status bar text is set to
// empty. The session, company and owner module have to be set before the call.
void TMaster_Form::Show_Company_Title() {
    const std::string sid = session_id();
    std::string ltext, atext;
    Get_Module_Comp_Caption(sid, Owner_Module_Id(), Get_Session_Comp_Id(sid), ltext, atext);
    std::string a_note, l_note;
    if (const O_Company* company = Get_Active_Company(sid);
        company != nullptr && company->F_Not_Password == Logic_True) {
        const O_User& user = Current_User();
        a_note = "بدون حماية - المستخدم: " + Get_Session_User_Id(sid) + " " + user.F_Name.AText();
        l_note = "No Security - signed in: " + Get_Session_User_Id(sid) + " " + user.F_Name.LText();
        // A user without a name leaves a blank at the end of the note; trimming keeps it from
        // showing before the bracket.
        atext += "   (" + Trim_Text(a_note) + ")";
        ltext += "   (" + Trim_Text(l_note) + ")";
    }
    // Assign takes the Arabic text first, while Get_Module_Comp_Caption above fills the Latin one
    // first.
    Title().Assign(atext, ltext);
    Refresh_Title();
    F_Status_Bar->set_Bar_Text(Trim_Text(a_note), Trim_Text(l_note));
}

void TMaster_Form::Create_Pages() {
    // From this assignment on Page_Mode() answers true.
    f_pages = plat::Make<O_PageControl>(this);
    f_pages->set_Name("Main_Pages");
    f_pages->set_Parent(this);
    f_pages->set_Align(plat::Align::client);
    plat::Font font = f_pages->Font_();
    font.Size = 12;
    f_pages->set_Font(font);
    f_pages->set_color(pages_blue);
    f_pages->set_TabWidth(150);
    f_main_tab = plat::Make<plat::Tab_Sheet>(f_pages);
    f_main_tab->set_PageControl(f_pages);
    f_main_tab->set_Caption("Main Data Sheet");
    // Index 0 is the main tab, the only page made here; Set_Lang relies on this when it starts its
    // walk over the form pages at 1.
    f_pages->Set_Captions(0, ARABIC, "الصفحة الرئيسية");
    f_pages->Set_Captions(0, LATIN, "Main Data Sheet");
    // Entering the tab with no active control gives the focus to the window itself, so the
    // keyboard is not left without a target.
    f_main_tab->OnEnter = [this](plat::Component*) {
        if (ActiveControl() == nullptr) SetFocus();
    };
    // A program-wide reference to a control this window owns; the destructor takes it back.
    set_Main_Page_Control(f_pages);
    f_pages->set_Language(Language());
}

void TMaster_Form::Load_Main_Menu() {
    o_main_menu* menu = Active_Main_Menu();
    // Without an active main menu the window simply has no menu bar; the other users of the menu
    // in this class make the same check.
    if (menu == nullptr) return;
    // The entries' pictures, kept per company, show in the menu bar.
    Load_Menu_Pictures(session_id(), *menu);
    set_Menu(menu);
    menu->set_Language(Language());
}

void TMaster_Form::Bind_Tool_Bar_Handlers() {
    // Turns a button id and a member function into an event that calls the function on this
    // window, so each handler needs one line below.
    auto bind = [this](const char* id, void (TMaster_Form::*handler)(plat::Component*)) {
        Assign_Button_Event(
            id, [this, handler](plat::Component* sender) { (this->*handler)(sender); }, this);
    };
    bind("BTN_BAREED", &TMaster_Form::Show_Bareed_Form);
    bind("SYS_BTN_CALENDAR", &TMaster_Form::Calendar_BtnClick);
    bind("SYS_BTN_CALCULATOR", &TMaster_Form::Calculator_BtnClick);
    bind("SYS_BTN_PREV_FORM", &TMaster_Form::Prev_Form_BtnClick);
    bind("SYS_BTN_NEXT_FORM", &TMaster_Form::Next_Form_BtnClick);
    bind("SYS_BTN_COMBO_OPEN_FORMS", &TMaster_Form::Open_Forms_BtnClick);
    bind("SYS_BTN_TOGGEL_MEU_TREE", &TMaster_Form::Toggle_Menu_Tree);
    bind("SYS_BTN_MENU_AS_BTN", &TMaster_Form::Toggle_Menu_Buttons);
    // Place_Groups_Panel hides the button by this same id, so the spelling has to stay equal in
    // both places.
    bind("SYS_BTN_TOGGEL_OUTLOOK", &TMaster_Form::Toggle_Menu_Groups);
}

// ---- Start --------------------------------------------------------------------------------------

void TMaster_Form::O_IFFrmProp1StartForm(plat::Component* sender) {
    (void)sender;
    // Runs at first show, after the creator has set the ids and the fillers. The order matters:
    // the menu loses its hidden entries first, then the tree and later the buttons area are filled
    // from it.
    o_main_menu* menu = Active_Main_Menu();
    if (menu != nullptr && Count_Module_Tables(Owner_Module_Id()) == 0) Hide_Module_RW_Menu(*menu);
    if (Fill_Menu_Tree_Panel) Fill_Menu_Tree_Panel(*this, *F_Panel_Tree);
    // Replaces the design width: a parent 1920 wide gives a tree of 480. Adjust_Menu_Tree below
    // keeps this width and sets only the place and height.
    if (plat::WinControl* parent = F_Panel_Tree->Parent())
        F_Panel_Tree->set_Width(parent->ClientWidth() / 4);
    Adjust_Menu_Tree();
    Load_Main_Picture();
    if (F_After_Start_Form) F_After_Start_Form(this);
    Place_Groups_Panel();
    if (Active_Module_Ids().count() > 1) F_Panel_Tree->Show();
    F_Inner_Frame_Panel = Get_Gage_Process();
    if (F_Inner_Frame_Panel != nullptr) {
        // The panel belongs to the program and may go before this window. The token lets
        // Inner_Frame_Panel() answer null from then on instead of a dead pointer.
        f_gage_alive = F_Inner_Frame_Panel->Alive_Token();
        F_Inner_Frame_Panel->set_Parent(F_ToolBar);
    }
    // The first call with an effect: earlier ones from SetBounds and Set_Lang found no progress
    // panel.
    Adjust_Inner_Frame_Panel();
    F_Logo_Panel->Hide();
    F_Image->Hide();
    Adjust_Menu_Buttons();
    Increment_Load_Session_Bareed(session_id());
    F_Status_Bar->OnDblClick = [this](plat::Component* s) { Status_Bar_DblClick(s); };
}

void TMaster_Form::Load_Main_Picture() {
    F_Image->OnClick = [this](plat::Component* s) { Open_Form_Click(s); };
    // The name is joined without a separator, so the session path has to end with one. The search
    // ignores case, so a file written "main.BMP" is found too.
    const std::string file = Find_File_Ignore_Case(Get_Session_Path(session_id()) + "Main.bmp");
    plat::Picture picture;
    // A file that exists but cannot be loaded is treated like a missing one: the picture is
    // hidden.
    if (std::filesystem::exists(file) && picture.Load_From_File(file)) {
        F_Image->set_Picture(picture);
        F_Image->BringToFront();
    } else {
        F_Image->Hide();
    }
}

void TMaster_Form::Place_Groups_Panel() {
    const int bar_height = F_ToolBar->Height();
    // Left to right the area stands at the right edge, else 5 from the left. The height leaves 50
    // free above the status bar: with the bar's top at 900 and a tool bar of 40 it is 810.
    F_Groups_Area->SetBounds(left2right() == Logic_True ? Width() - groups_width : 5, bar_height,
                             groups_width, F_Status_Bar->Top() - bar_height - 50);
    F_Groups_Area->Hide();
    // Without a filler the index keeps its initial -1, which hides the groups button below just as
    // an answer of "no group" does.
    if (Fill_Groups_Menu_Panel)
        F_Groups_Active_Index = Fill_Groups_Menu_Panel(*this, *F_Groups_Area);
    F_Groups_Area->set_Language(Language());
    if (F_Groups_Active_Index < 0) Hide_Button("SYS_BTN_TOGGEL_OUTLOOK");
}

void TMaster_Form::Adjust_Menu_Buttons() {
    if (Page_Mode()) f_pages->set_Font(Font_());
    F_Menus_Area->set_parent_ctrl(Page_Mode() ? static_cast<plat::WinControl*>(f_main_tab) : this);
    // Loaded after the start handler has hidden entries, so the buttons come from the same menu
    // state as the tree.
    if (o_main_menu* menu = Active_Main_Menu()) F_Menus_Area->Load_From_Menu(*menu);
    F_Menus_Area->set_language(Language());
    F_Menus_Area->set_Visible(Get_Session_Main_Params(session_id()).Show_Menu_area());
}

// ---- Activation ---------------------------------------------------------------------------------

int TMaster_Form::Activate_Form() {
    // The inherited activation's result is not used: this method answers 0 in every case.
    InitSpeedBar();
    o_preForm::Activate_Form();
    Build_Popup_Menu();
    Reset_Process();
    return 0;
}

void TMaster_Form::FormActivate(plat::Component* sender) {
    (void)sender;
    Center_Logo_Panel();
    Reset_Process();
}

void TMaster_Form::InitSpeedBar() {
    // The bar is made as every form makes its own and discarded at once: the main window's
    // menu is reached through its menu bar, tree, groups and buttons instead.
    plat::Owned<O_SpeedBar> bar{plat::Make<O_SpeedBar>(nullptr)};
    bar->set_Parent(this);
    bar->Hide();
    // The bar is deleted at the end of this scope, so it leaves its parent first and the window
    // keeps no child that is gone.
    bar->set_Parent(nullptr);
    F_Spd = nullptr;
}

void TMaster_Form::Load_Background() {
    // The tests run in this order: a hidden window loads nothing, and the main background is used
    // only when Load_Background_Picture finds no picture.
    if (in_hidden_state() == Logic_True || Load_Background_Picture()) return;
    BackGround_Bitmap() = Background_Bitmap(bbMain);
}

std::string TMaster_Form::Owner_Module_Id() {
    std::string id = o_preForm::Owner_Module_Id();
    if (!id.empty()) return id;
    id = Main_Module_Id();
    // Keeping the id makes the fallback a one-time step and lets the inherited getter answer by
    // itself afterwards.
    set_Owner_Module_Id(id);
    return id;
}

bool TMaster_Form::System_Command(unsigned command) {
    // The low four bits are masked off before comparing, so 0xF122 and 0xF120 count as the same
    // command. Restoring would take the window out of its maximized state.
    if ((command & 0xFFF0) == plat::sys_command::restore) return false;
    return o_preForm::System_Command(command);
}

// ---- Closing ------------------------------------------------------------------------------------

void TMaster_Form::Do_Close_Query(plat::Component* sender, bool& can_close) {
    // Tested before the inherited question, so the user is not asked to confirm a closing that is
    // refused anyway.
    if (Get_Session_Main_Params(session_id()).not_closed_prog() == Logic_True) {
        can_close = false;
        return;
    }
    o_preForm::Do_Close_Query(sender, can_close);
    // Forms are closed only after the question was answered with yes; a result other than 0 means
    // one stayed open, and the window then stays too.
    if (can_close && Close_All_Open_Forms() != 0) can_close = false;
}

}  // namespace qzv
