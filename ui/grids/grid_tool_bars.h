// The thin bar of picture buttons a grid may carry along its top edge. O_Custom_Grid_Bar lines
// its O_UserBtn children up side by side from the reading side, each twice as wide as high;
// O_Grid_General_ToolBar adds the named system buttons ("SYS_BTN_...") with their lookup,
// showing, enabling and short keys; O_Grid_ToolBar is the database grid's bar: clear, delete
// row, the four moves, two buttons kept hidden until a form wants them, and search.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/enumerations.h"
#include "ui/controls/buttons.h"
#include "ui/controls/panels.h"

namespace qzv {

class O_Custom_Grid;

class O_Custom_Grid_Bar : public O_Custom_Panel {
protected:
    using O_Custom_Panel::O_Custom_Panel;

public:
    // 22 pixels high, the border edge on, not sized to its buttons.
    void Create() override;

    // 4 plus the widths of the visible child controls.
    int ExactWidth() const;
    bool AutoWidth() const { return F_AutoWidth; }
    // Turned on, the width becomes ExactWidth.
    void set_AutoWidth(bool on);
    // With AutoWidth the width asked for is replaced by ExactWidth.
    void SetBounds(int left, int top, int width, int height) override;
    // The docked children, then the buttons laid out.
    void Realign() override;
    // Every drawn child takes the bar's language.
    void set_Language(T_Language language) override;

    // Position of the button in display order; -1 when it is not listed.
    int GetIndexOf(const plat::Control* control) const;
    // A listed button moved to a position from 0 to count - 1, then the buttons laid out.
    void SetIndexOf(plat::Control* control, int index);
    void SetControlIndex(plat::Control* control, int index) { SetIndexOf(control, index); }

    // Each visible listed button, in display order, gets the client height less 4 as height and
    // twice that as width, 2 pixels below the client top, side by side from 2 pixels inside the
    // reading side; hidden buttons take no room.
    void Arrange_Buttons();

    bool DisableArrange() const { return F_DisableArrange; }
    void set_DisableArrange(bool on) { F_DisableArrange = on; }
    // The bar's buttons in display order.
    const std::vector<O_UserBtn*>& Ctrls_List() const { return F_Ctrls_List; }
    O_Custom_Grid* Parent_Grid() const { return F_Parent_Grid; }
    void set_Parent_Grid(O_Custom_Grid* grid);

    void Notification(plat::Component* c, plat::Operation op) override;

protected:
    // A button placed on the bar joins the list at its end; one taken off leaves it.
    void Control_List_Change(plat::Control* c, bool inserted) override;

    bool F_DisableArrange = false;
    std::vector<O_UserBtn*> F_Ctrls_List;  // not owned
    bool F_AutoWidth = false;
    O_Custom_Grid* F_Parent_Grid = nullptr;  // not owned
};

class O_Grid_General_ToolBar : public O_Custom_Grid_Bar {
protected:
    using O_Custom_Grid_Bar::O_Custom_Grid_Bar;

public:
    // Top aligned; a grid owner becomes the parent grid; then Add_Default_Buttons.
    void Create() override;

    // ---- Virtual operation of this level.
    // The four navigation buttons.
    virtual void Add_Default_Buttons();

    // ---- Buttons.
    int Count() const { return static_cast<int>(F_Ctrls_List.size()); }
    // The listed button at the position; none outside the list.
    O_UserBtn* Get_Button(int index) const;
    // The first button child whose id is exactly the id; none when absent.
    O_UserBtn* Button(std::string_view btn_id) const;
    // The named button hidden or shown when it exists, and the buttons laid out again.
    void Hide_Button(std::string_view btn_id);
    void Show_Button(std::string_view btn_id);
    void Hide_Navigation_Buttons();
    // Every button shown; 0.
    int Show_Buttons(std::string_view btns);
    // Every button whose id occurs in the text (ignoring case) hidden; 0.
    int Hide_Buttons(std::string_view btns);
    // Every button but the language toggle and the cancel button hidden; 0.
    int Hide_All_Buttons();
    // Enables or disables the named button and answers its enabled state before ('0' for no
    // such button); in a read-only program save and delete stay disabled.
    T_Logic Status_Btn(std::string_view btn_id, T_Logic on_off);
    // Every button enabled or disabled.
    void Set_Buttons_Status(bool on);
    // Clicks the first visible button whose short key is the key with its shift state, a nested
    // grid tool bar searched in turn at its place among the children; false when none matched.
    bool HotKey(plat::Key_Code key, plat::Shift_State shift);

    // A button owned by and placed on the bar with the id, the bar's language, the hints and,
    // when given, the short key, picture and click handler.
    O_UserBtn* Create_Btn(std::string_view btn_id, std::string_view a_hint,
                          plat::Notify_Event on_click, std::string_view short_key,
                          std::string_view res_id, std::string_view l_hint);
    // The same, moved to the position.
    O_UserBtn* Insert_Btn(std::string_view btn_id, std::string_view a_hint,
                          plat::Notify_Event on_click, int order, std::string_view short_key,
                          std::string_view res_id, std::string_view l_hint);

    // ---- The system buttons of the grid's bar.
    O_UserBtn* Add_Clear_Grid_Btn();
    O_UserBtn* Insert_Clear_Grid_Btn(int order);
    O_UserBtn* Add_Del_Grid_Row_Btn();
    void Add_Navigation_Buttons();
    O_UserBtn* Add_Add_Ctrls_Btn();
    O_UserBtn* Add_Search_Grid_Btn();

protected:
    // A button of the table of grid buttons, by its id: its hints from the caption table, its
    // short key, picture and the parent grid's operation it runs; none for an unknown id.
    O_UserBtn* Add_System_Btn(std::string_view btn_id);

private:
    // The bar's button children in child order.
    std::vector<O_UserBtn*> button_children() const;
};

class O_Grid_ToolBar : public O_Grid_General_ToolBar {
protected:
    using O_Grid_General_ToolBar::O_Grid_General_ToolBar;

public:
    // Clear, delete row, the navigation buttons, add columns and additional data (both hidden),
    // then search.
    void Add_Default_Buttons() override;
};

}  // namespace qzv
