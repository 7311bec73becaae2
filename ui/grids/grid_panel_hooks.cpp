// The data-entry grid's part of the tool-bar panel and the popup menu: the click handlers the
// tool bar's add-columns and additional-data buttons take, and the administrator item that
// opens the grid's control-security settings.
#include "data/captions.h"
#include "shell/desktop/popup_menus.h"
#include "ui/grids/data_entry_grid.h"

namespace qzv {

void O_Custom_Grid::Set_Columns_Fields(plat::Component*) {}

void O_Custom_Grid::Extra_Grid_data_Click_Event(plat::Component*) {}

o_popup_menu_item* O_Custom_Grid::Add_Grid_Security_Menu(O_PopupMenu& menu) {
    std::string a_caption, l_caption;
    Get_Caption_Texts("S_FORM_SECURITY", a_caption, l_caption, "سرية الجدول ", "Grid Secrity");
    return menu.Add_Menu_for_admin("GRID_SECURITY", a_caption, l_caption,
                                   [this](plat::Component*) { Show_Grid_Security(); });
}

void O_Custom_Grid::Show_Grid_Security() {}

}  // namespace qzv
