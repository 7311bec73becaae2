// The data-entry grid's part of the tool-bar panel and the popup menu: buttons added to the
// panel, the click handlers the tool bar's add-columns and additional-data buttons take, and
// the administrator item that opens the grid's control-security settings.
#include <utility>

#include "data/captions.h"
#include "shell/desktop/popup_menus.h"
#include "ui/grids/data_entry_grid.h"
#include "ui/grids/grid_tool_bars.h"

namespace qzv {

// Without a panel no button is made, the handler is dropped and the result is null, so callers
// must test it before setting anything on the button.
O_UserBtn* O_Custom_Grid::add_panel_Btn(std::string_view btn_id, std::string_view a_hint,
                                        plat::Notify_Event on_click, std::string_view short_key,
                                        std::string_view res_id, std::string_view l_hint) {
    if (F_Bar_Panel == nullptr) return nullptr;
    return F_Bar_Panel->Create_Btn(btn_id, a_hint, std::move(on_click), short_key, res_id, l_hint);
}

// Works like add_panel_Btn, but order picks the place in the panel instead of the end of the row.
O_UserBtn* O_Custom_Grid::Insert_panel_Btn(std::string_view btn_id, std::string_view a_hint,
                                           plat::Notify_Event on_click, int order,
                                           std::string_view short_key, std::string_view res_id,
                                           std::string_view l_hint) {
    if (F_Bar_Panel == nullptr) return nullptr;
    return F_Bar_Panel->Insert_Btn(btn_id, a_hint, std::move(on_click), order, short_key, res_id,
                                   l_hint);
}

// Does nothing while the grid has no panel, so a call made before the panel exists is not
// remembered.
void O_Custom_Grid::set_panel_Btn_visible(std::string_view btn_id, bool on) {
    if (F_Bar_Panel == nullptr) return;
    if (on)
        F_Bar_Panel->Show_Button(btn_id);
    else
        F_Bar_Panel->Hide_Button(btn_id);
}

void O_Custom_Grid::Set_Columns_Fields(plat::Component*) {}

// The click entry of SYS_BTN_EXTRA_DATA in the tool bar's system button table ends here.
void O_Custom_Grid::Extra_Grid_data_Click_Event(plat::Component*) {}

o_popup_menu_item* O_Custom_Grid::Add_Grid_Security_Menu(O_PopupMenu& menu) {
    std::string a_caption, l_caption;
    Get_Caption_Texts("S_FORM_SECURITY", a_caption, l_caption, "سرية الجدول ", "Grid Secrity");
    // The click handler keeps a plain pointer to this grid, so the item must not be clicked after
    // the grid is gone.
    return menu.Add_Menu_for_admin("GRID_SECURITY", a_caption, l_caption,
                                   [this](plat::Component*) { Show_Grid_Security(); });
}

namespace {

// One opener serves all grids. Being a local static, it is built on first use, so it can be set
// even during start-up of other static objects.
T_Grid_Notify_Event& Grid_Security_Opener() {
    static T_Grid_Notify_Event opener;
    return opener;
}

}  // namespace

// Hands back the opener that was in place, so a caller can restore it later. An empty opener
// switches the settings off.
T_Grid_Notify_Event Set_Grid_Security_Opener(T_Grid_Notify_Event opener) {
    return std::exchange(Grid_Security_Opener(), std::move(opener));
}

void O_Custom_Grid::Show_Grid_Security() {
    // With no opener set the menu click simply does nothing.
    if (Grid_Security_Opener()) Grid_Security_Opener()(this);
}

}  // namespace qzv
