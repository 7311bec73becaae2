// The tool-bar classes of the form kinds: their buttons in order and the edits some carry.
#include <algorithm>
#include <string>

#include "data/captions.h"
#include "ui/controls/code_edits.h"
#include "ui/forms/tool_bars.h"

namespace qzv {

namespace {
// An edit on the bar with its caption from the caption registry; no search or user button.
O_EDIT* Make_Bar_Edit(O_Basic_ToolBar* bar, std::string_view caption_id, std::string_view a_default,
                      std::string_view l_default, int width, int caption_width) {
    // The bar owns the edit as its component, so callers keep the returned pointer without freeing
    // it.
    auto* edit = plat::Make<O_EDIT>(bar);
    edit->set_Parent(bar);
    std::string a_caption, l_caption;
    Get_Caption_Texts(caption_id, a_caption, l_caption, a_default, l_default);
    edit->Caption().Assign(a_caption, l_caption);
    edit->set_Button_Visible(false);
    edit->set_User_Button_Visible(false);
    edit->set_Width(width);
    edit->set_Caption_Width(caption_width);
    edit->Refresh_Caption();
    return edit;
}
}  // namespace

// The navigation buttons come before those of the basic bar. Derived bars add their own buttons
// first and then call this, so the calls run in the order in which the buttons are made.
void O_Navigation_ToolBar::Build_Buttons() {
    Add_Navigation_Buttons();
    O_Basic_ToolBar::Build_Buttons();
}

// Page Up clicks Prev and Ctrl+Page Up clicks First; Page Down does the same with Next and Last.
// Only Ctrl is tested, so Shift+Page Up still steps back one record. True means that the key was a
// page key, not that a button was found.
bool O_Navigation_ToolBar::Page_Key(plat::Key_Code key, plat::Shift_State shift) {
    const bool ctrl = (shift & plat::shift::ctrl) != 0;
    if (key == plat::vk::prior)
        click_btn(ctrl ? "SYS_BTN_FIRST" : "SYS_BTN_PREV");
    else if (key == plat::vk::next)
        click_btn(ctrl ? "SYS_BTN_LAST" : "SYS_BTN_NEXT");
    else
        return false;
    return true;
}

void O_DEForm_ToolBar::Build_Buttons() {
    Add_Clear_Form_Btn();
    Add_Save_Modify_Btn();
    Add_Delete_Btn();
    Add_Preprint_Btn(-1);
    O_Navigation_ToolBar::Build_Buttons();
}

// Not part of Build_Buttons: the button is on the bar only if a caller asks for it, and the
// pointer lets that caller adjust it.
O_UserBtn* O_DEForm_ToolBar::Add_Ctrls_Btn() { return Add_Table_Btn(tool_btn::Add_Ctrls); }

void O_SForm_ToolBar::Build_Buttons() {
    F_Exact_AutoWidth = true;
    Add_Table_Btn(tool_btn::Mark);
    Add_Table_Btn(tool_btn::Choose);
    Add_Table_Btn(tool_btn::Filter);
    // Called before the edit and the filter button are made, so that both come after the
    // navigation and basic buttons.
    O_Navigation_ToolBar::Build_Buttons();
    F_Search_Edit = Make_Bar_Edit(this, "S_SEARCH", "نص البحث", "Search Text", 200, 100);
    F_Search_Edit->set_ID("SEARCH_EDIT");
    // The filter-text button is wide enough to show its caption in either language.
    O_UserBtn* filter = Add_Table_Btn(tool_btn::Filter_Search);
    // The captions must be set before Captions_Width measures them. If the wider one needs 130,
    // the button gets 130; if it needs 80, the button stays at 100.
    filter->Caption().Assign("F5 ترشيح البحث", "Filter Text F5");
    filter->set_Width(std::max(100, filter->Captions_Width()));
}

void O_ROForm_ToolBar::Build_Buttons() {
    F_Exact_AutoWidth = true;
    Add_Table_Btn(tool_btn::Refresh_Rep);
    Add_Table_Btn(tool_btn::Save_Report);
    Insert_Print_Btn(-1);
    Add_Table_Btn(tool_btn::Print_Preview);
    Add_Table_Btn(tool_btn::Customize);
    Add_Table_Btn(tool_btn::Zoom_In);
    Add_Table_Btn(tool_btn::Zoom_Out);
    Add_Table_Btn(tool_btn::Cancel_Report);
    Add_Table_Btn(tool_btn::Export);
    Add_Table_Btn(tool_btn::Html);
    Add_Table_Btn(tool_btn::Send_Email);
    O_UserBtn* pdf = Add_Table_Btn(tool_btn::Pdf);
    pdf->Caption().Assign("PDF", "PDF");
    O_Navigation_ToolBar::Build_Buttons();
    F_Search_Edit = Make_Bar_Edit(this, "S_SEARCH", "بحث", "Search", 120, 40);
    // Make_Bar_Edit switches both buttons of an edit off, so each edit here switches on the one it
    // needs: the search edit its search button, the page edit its user button.
    F_Search_Edit->set_Button_Visible(true);
    // The whole width of 120 less the caption's 40 leaves 80 for typing; for the page edit below,
    // 120 less 60 leaves 60.
    F_Search_Edit->set_Edit_Width(80);
    F_go_page_Edit = Make_Bar_Edit(this, "S_GO_PAGE_NO", "صفحة رقم", "Page no", 120, 60);
    F_go_page_Edit->set_User_Button_Visible(true);
    F_go_page_Edit->set_Edit_Width(60);
}

// Ends with the basic bar's buttons and passes over the navigation bar's, so no First, Prev, Next
// or Last is added here.
void O_RQForm_ToolBar::Build_Buttons() {
    Add_Clear_Form_Btn();
    Add_Table_Btn(tool_btn::Page_Setup);
    Add_Table_Btn(tool_btn::Validate_Form);
    Insert_Print_Btn(-1);
    Add_Table_Btn(tool_btn::Export);
    Add_Table_Btn(tool_btn::Display);
    Add_Table_Btn(tool_btn::Add_Columns)->set_Visible(false);
    Add_Table_Btn(tool_btn::Extra_Obj_Filter);
    Add_Table_Btn(tool_btn::Customize);
    O_Basic_ToolBar::Build_Buttons();
}

void O_PrnPrevForm_ToolBar::Build_Buttons() {
    Add_Table_Btn(tool_btn::Zoom_In);
    Add_Table_Btn(tool_btn::Zoom_Out);
    O_Navigation_ToolBar::Build_Buttons();
}

void O_MainForm_ToolBar::Create() {
    O_Basic_ToolBar::Create();
    // Lowered after its buttons are made, so they keep the standard width.
    set_Height(25);
}

void O_MainForm_ToolBar::Build_Buttons() {
    // The rows are inline constants, so their addresses can be listed; the buttons are made in the
    // order of this list.
    for (const Tool_Btn_Def* def :
         {&tool_btn::Calculator, &tool_btn::Calendar, &tool_btn::Prev_Form,
          &tool_btn::Combo_Open_Forms, &tool_btn::Next_Form, &tool_btn::Toggel_Menu_Tree,
          &tool_btn::Menu_As_Btn, &tool_btn::Toggel_Outlook})
        Add_Table_Btn(*def);
    Insert_Bareed_Btn(-1);
    O_Basic_ToolBar::Build_Buttons();
    // The main window's close button ends the program.
    if (O_UserBtn* exit = Button("SYS_BTN_CANCEL")) {
        // The button looked up is made by the basic bar, so this has to follow its Build_Buttons.
        // Only the hint and the picture are replaced; the id and the hot key stay those the button
        // was made with.
        std::string a_hint, l_hint;
        Get_Caption_Texts(tool_btn::Exit.caption_id, a_hint, l_hint, tool_btn::Exit.a_default,
                          tool_btn::Exit.l_default);
        exit->Hint().Assign(a_hint, l_hint);
        exit->set_ResID(tool_btn::Exit.picture);
        exit->Refresh_Hint();
    }
}

}  // namespace qzv
