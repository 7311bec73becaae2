// The database grid's popup menu (clear, delete and insert row, search, export, import and the
// import layout, and the administrator's security item), its items kept enabled for the rows,
// modes and the user's rights; the tool bar it may carry; the control security applied when it
// is activated; and its import and export through the grid's layout file.
#include "core/basic_sessions.h"
#include "shell/desktop/popup_menus.h"
#include "ui/forms/form_ctrl_security.h"
#include "ui/forms/search_in_grid.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_import_export.h"
#include "ui/grids/grid_import_layout.h"
#include "ui/grids/grid_tool_bars.h"

namespace qzv {

namespace {

// The modes in which the menu offers no change to the rows.
bool Is_Display_Mode(T_Control_Mode mode) {
    return mode == CONTROL_IS_DISPLAYED || mode == CONTROL_IS_DISPLAYED_NON_STOP;
}

// The accelerator numbers follow the items shown.
void Renumber(O_PopupMenu& menu) {
    // The order has to be set first, because the captions are rebuilt from it.
    menu.set_menus_order();
    for (int i = 0; i < menu.Items().Count(); ++i)
        if (o_popup_menu_item* item = menu.get_item(i)) item->Refresh_Caption();
}

}  // namespace

// ---- The menu -----------------------------------------------------------------------------------

void O_Grid::Build_Grid_Popup_Menu() {
    if (F_No_PopupMenu) return;
    // The member is emptied before the old menu is freed, so nothing that runs during the freeing
    // can reach the dying menu through it.
    if (F_Popup_Menu != nullptr) {
        O_PopupMenu* old = F_Popup_Menu;
        F_Popup_Menu = nullptr;
        old->Free();
    }
    auto* menu = plat::Make<O_PopupMenu>(this);
    menu->set_session_id(session_id());
    // Which items are enabled is worked out each time the menu opens, because rows, mode and
    // settings may have changed since it was built.
    menu->OnPopup = [this](plat::Component* sender) { Refresh_Popup_Items(sender); };
    menu->Add_Separator("SEPARATOR1");
    menu->Add_Menu_Secured("CLEAR_GRID", "مسح بيانات الجدول", "Clear Grid",
                           [this](plat::Component* sender) { Clear_grid_data(sender); });
    // The name is the key to the item and to the user's right. Delete_Row asks for the same text,
    // so a change here must be made there as well.
    menu->Add_Menu_Secured("_GRID_DELETE_ROW", "حذف صف", "Delete Row",
                           [this](plat::Component* sender) { Delete_Current_Row(sender); });
    menu->Add_Menu_Secured("_GRID_INSERT_ROW", "إضافة صف", "Insert Row",
                           [this](plat::Component* sender) { Insert_Current_Row(sender); });
    menu->Add_Menu_Secured("_GERID_SEARCH", "بحث", "Search",
                           [this](plat::Component*) { Search_In_Grid(); });
    // The menu is passed as an argument because F_Popup_Menu is still null at this point.
    Add_Grid_Security_Menu(*menu);
    menu->Add_Menu_Secured("_GERID_EXCEL_EXPORT", "تصدير إلى إكسيل", "Export to excel",
                           [this](plat::Component*) { Export_To_Excel(); });
    menu->Add_Menu_Secured("_GRID_IMPORT_EXPORT", "تحميل من ملف (إكسيل- نصي)ـ",
                           "Import From File (Excel-Text-csv)",
                           [this](plat::Component*) { Import_From_File(); });
    menu->Add_Menu_Secured("_GRID_CREATE_LOAD_INI", "عمل ملف تعريف التحميل", "Create Load Ini File",
                           [this](plat::Component*) { Create_Load_Ini_File(); });
    menu->set_Language(Language());
    // Set once the items are in place, so the methods that test this pointer find either no menu
    // or a filled one.
    F_Popup_Menu = menu;
    set_PopupMenu(menu);
}

void O_Grid::Refresh_Popup_Items(plat::Component*) {
    // A grid holding one empty row counts as having no data: neither deleting nor inserting is
    // offered there.
    const bool one_empty_row = Row_Count() == 1 && Empty_Row(1) == Logic_True;
    const bool has_data_rows = Row_Count() > 0 && !one_empty_row;
    const bool display = Is_Display_Mode(Ctrl_Mode());
    // Deleting needs the most conditions: real rows, a mode that is not display, and both
    // appending and editing switched on.
    Set_Delete_Row(Bool_To_Logic(has_data_rows && !display && FAppend == Logic_True &&
                                 FEditable == Logic_True));
    Set_Clear_Grid(Bool_To_Logic(Empty_Data() != Logic_True && !display));
    Set_Insert_Row(Bool_To_Logic(!one_empty_row && !display));
}

bool O_Grid::Item_Allowed(std::string_view name) const {
    return Popup_Item_Allowed(name) == Logic_True;
}

void O_Grid::set_No_PopupMenu(bool on) {
    if (on == F_No_PopupMenu) return;
    // Must be set before the rebuild, since Build_Grid_Popup_Menu returns at once while the flag
    // is on. Switching the menu off empties it but keeps the object.
    F_No_PopupMenu = on;
    if (!on)
        Build_Grid_Popup_Menu();
    else if (F_Popup_Menu != nullptr)
        F_Popup_Menu->Clear_Menus();
}

void O_Grid::hide_Popmenu_Grid() {
    if (F_Popup_Menu == nullptr) return;
    for (int i = 0; i < F_Popup_Menu->Items().Count(); ++i)
        F_Popup_Menu->Items().Items(i)->set_Visible(false);
}

// Hidden items are passed over and keep their enabled state.
void O_Grid::disable_Popmenu_Grid() {
    if (F_Popup_Menu == nullptr) return;
    for (int i = 0; i < F_Popup_Menu->Items().Count(); ++i)
        if (plat::Menu_Item* item = F_Popup_Menu->Items().Items(i); item->Visible())
            item->set_Enabled(false);
}

void O_Grid::Set_Popmenu_Grid_show(std::string_view Menu_Id, T_Logic Show) {
    if (F_Popup_Menu == nullptr) return;
    o_popup_menu_item* item = F_Popup_Menu->Get_Menu_By_Name(Menu_Id);
    if (item == nullptr) return;
    // Asking for an item cannot overrule a missing right: without it the item stays hidden
    // whatever Show says. The numbers are then made again, because the set of shown items may have
    // changed.
    item->set_Visible(Show == Logic_True && item->is_allowed() == Logic_True);
    Renumber(*F_Popup_Menu);
}

// As with showing, Mode can switch an item off freely but on only when the user is allowed it.
// Nothing appears or disappears, so no renumbering is needed.
void O_Grid::Set_Popmenu_Grid(std::string_view Menu_Id, T_Logic Mode) {
    if (F_Popup_Menu == nullptr) return;
    if (o_popup_menu_item* item = F_Popup_Menu->Get_Menu_By_Name(Menu_Id))
        item->set_Enabled(Mode == Logic_True && item->is_allowed() == Logic_True);
}

void O_Grid::Set_Collaps_Grid() {
    if (F_Popup_Menu == nullptr) return;
    // The columns must be wider than the grid by more than 30: at a grid width of 600, a total of
    // 631 enables the item and 630 does not.
    if (o_popup_menu_item* item = F_Popup_Menu->Get_Menu_By_Name("COLLAPS_GRID"))
        item->set_Enabled(Total_Columns_Width() > Actual_Width() + 30);
}

// ---- Settings that the items follow -------------------------------------------------------------

void O_Grid::set_Language(T_Language language) {
    O_Custom_Grid::set_Language(language);
    // A menu or tool bar made later takes the language when it is built, so a missing one can be
    // passed over here.
    if (F_Popup_Menu != nullptr) F_Popup_Menu->set_Language(language);
    if (F_Bar_Panel != nullptr) F_Bar_Panel->set_Language(language);
}

void O_Grid::Put_Mode(T_Control_Mode mode) {
    O_Custom_Grid::Put_Mode(mode);
    // Looks at the mode alone. Refresh_Popup_Items also weighs the rows and the other settings,
    // and replaces this state when the menu opens.
    const T_Logic rows_editable = Bool_To_Logic(!Is_Display_Mode(mode));
    Set_Insert_Row(rows_editable);
    Set_Delete_Row(rows_editable);
}

void O_Grid::set_Append(T_Logic on) {
    O_Custom_Grid::set_Append(on);
    Set_Insert_Row(on);
    Set_Delete_Row(on);
}

void O_Grid::set_Editable(T_Logic on) {
    O_Custom_Grid::set_Editable(on);
    // Editing bears on deleting but not on inserting, which set_Append and Put_Mode switch.
    Set_Delete_Row(on);
}

// ---- The tool bar -------------------------------------------------------------------------------

void O_Grid::set_Has_Panel(T_Logic on) {
    // A repeated setting ends here, so it neither makes a second tool bar nor frees the present
    // one.
    if (on == F_Has_Panel) return;
    O_Custom_Grid::set_Has_Panel(on);
    if (on == Logic_True) {
        if (F_Bar_Panel != nullptr) return;
        auto* bar = plat::Make<O_Grid_ToolBar>(this);
        bar->set_Parent_Grid(this);
        bar->set_Parent(this);
        // The bar may lack this button, in which case there is nothing to connect.
        if (O_UserBtn* add_columns = bar->Button("SYS_BTN_ADD_CTRLS"))
            add_columns->set_OnClick(
                [this](plat::Component* sender) { Set_Columns_Fields(sender); });
        bar->set_Language(Language());
        F_Bar_Panel = bar;
    } else if (F_Bar_Panel != nullptr) {
        // Emptied before the freeing, in the same order as for the old menu in
        // Build_Grid_Popup_Menu.
        O_Grid_ToolBar* bar = F_Bar_Panel;
        F_Bar_Panel = nullptr;
        bar->Free();
    }
}

void O_Grid::set_button_status(std::string_view Btn_Id, T_Logic Status) {
    if (F_Has_Panel == Logic_True && F_Bar_Panel != nullptr)
        F_Bar_Panel->Status_Btn(Btn_Id, Status);
}

void O_Grid::set_button_visible(std::string_view Btn_Id, T_Logic Status) {
    if (F_Has_Panel != Logic_True || F_Bar_Panel == nullptr) return;
    if (Status == Logic_True)
        F_Bar_Panel->Show_Button(Btn_Id);
    else
        F_Bar_Panel->Hide_Button(Btn_Id);
}

// The menu or the bar may also be freed from elsewhere. Forgetting it here keeps the null tests in
// the other methods valid; without this they would use a dead pointer.
void O_Grid::Notification(plat::Component* c, plat::Operation op) {
    O_Custom_Grid::Notification(c, op);
    if (op != plat::Operation::remove) return;
    if (c == F_Popup_Menu) F_Popup_Menu = nullptr;
    if (c == F_Bar_Panel) F_Bar_Panel = nullptr;
}

// ---- Activation and the popup commands ----------------------------------------------------------

void O_Grid::Activate_Grid() {
    O_Custom_Grid::Activate_Grid();
    // Runs on each activation, after the base grid's part, with the user taken from this grid's
    // own session.
    Apply_Grid_Ctrl_Security(Get_Session_User_Id(session_id()), this);
}

void O_Grid::Search_In_Grid() { Show_Search_In_Grid(*this); }

void O_Grid::Create_Load_Ini_File() {
    // The form is reached through a pointer to its opener; while that is not set, the command does
    // nothing.
    if (Grid_Load_Columns_Form_Opener != nullptr) Grid_Load_Columns_Form_Opener(*this);
}

void O_Grid::Get_Load_Ini_File_Name(std::string& file_name) const {
    // The namespace has to be written out: the member of the same name would otherwise hide the
    // free function that works out the name.
    file_name = qzv::Get_Load_Ini_File_Name(*this);
}

T_Logic O_Grid::do_before_load_from_file() {
    // Starts as Logic_True, so with no handler the answer is to go ahead; a handler refuses by
    // changing it through the reference.
    T_Logic result = Logic_True;
    if (before_load_from_file) before_load_from_file(result);
    return result;
}

T_Logic O_Grid::do_after_load_from_file() {
    T_Logic result = Logic_True;
    if (after_load_from_file) after_load_from_file(result);
    return result;
}

void O_Grid::Import_From_File() {
    O_Load_From_File_Hooks hooks;
    hooks.Before = [this] { return do_before_load_from_file(); };
    // The answer of the after handler is dropped here, while that of the before handler is
    // returned to the import.
    hooks.After = [this] { do_after_load_from_file(); };
    qzv::Import_From_File(*this, hooks);
}

void O_Grid::Export_To_Excel() { qzv::Export_To_Excel(*this); }

}  // namespace qzv
