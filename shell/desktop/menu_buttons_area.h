// The menu buttons area: every leaf entry of a main menu as a large button on a window, one
// block of rows per top-level menu, each button in a raised frame. The row height, the gap
// between blocks and the number of columns are program-wide and chosen by the number of buttons.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/enumerations.h"
#include "core/number_lists.h"
#include "core/text_basics.h"
#include "platform/gui/buttons.h"
#include "platform/gui/control.h"

namespace qzv {

class O_Menu_Item;
class o_button;
class o_main_menu;

// The layout values shared by every buttons area: row height H, gap G between blocks and
// number of columns C; 0 before the first load, kept between loads.
struct T_Menu_Area_Layout {
    int H = 0;
    int G = 0;
    int C = 0;
};
T_Menu_Area_Layout& Menu_Area_Layout();
// Sets the layout values for n buttons whose count per top-level menu is in the list, on a
// parent of that client height: C and G (and H for some bands) by the band of n, beyond the
// last band its values; above 20 buttons H fills the height.
void Choose_Menu_Area_Layout(int n, const O_IntegerList& counts, int client_height);

// One button of the area with its frame; both freed with it unless their parent freed them.
class O_Menu_Item_Area {
public:
    O_Menu_Item_Area(int main_order, int order, O_Menu_Item* entry, o_button* button,
                     plat::Bevel_Frame* frame);
    ~O_Menu_Item_Area();
    O_Menu_Item_Area(const O_Menu_Item_Area&) = delete;
    O_Menu_Item_Area& operator=(const O_Menu_Item_Area&) = delete;

    int Main_Order() const { return F_Main_Order; }
    // The top-level index as 2 digits, "_", the running number as 4 digits: "03_0007".
    const std::string& Order() const { return F_Order; }
    O_Menu_Item* Menu_Item() const { return F_Menu_Item; }
    o_button* Btn() const { return F_Btn; }
    plat::Bevel_Frame* Frame() const { return f_frame; }
    // The frame around the button: 4 pixels out on the left and top, 2 on the right and bottom.
    void Place_Frame();

private:
    int F_Main_Order;
    std::string F_Order;
    O_Menu_Item* F_Menu_Item;  // not owned
    // Made on the parent control, which frees them when it goes first.
    o_button* F_Btn;
    plat::Bevel_Frame* f_frame;
    std::weak_ptr<const int> f_btn_alive;
    std::weak_ptr<const int> f_frame_alive;
};

class O_Menus_Areas : public plat::Component {
protected:
    // Built by plat::Make.
    explicit O_Menus_Areas(plat::Component* owner);

public:
    ~O_Menus_Areas() override;
    // Empty, use_style '0', the program's second language.
    void Create() override;

    // The parent control the buttons go on (not owned).
    plat::WinControl* parent_ctrl() const { return f_parent_ctrl; }
    void set_parent_ctrl(plat::WinControl* parent) { f_parent_ctrl = parent; }

    // A button for each visible leaf entry below each top-level entry but the Tools menu, laid
    // out by the layout values of the number of buttons; the area stays hidden.
    void Load_From_Menu(const o_main_menu& menu);
    void Clear();

    int count() const { return static_cast<int>(f_list.size()); }
    O_Menu_Item_Area* Get_Item(int index) const {
        return f_list[static_cast<std::size_t>(index)].get();
    }
    int indexof(const O_Menu_Item_Area* area) const;
    const O_IntegerList& Order_Count_List() const { return F_Order_Count_List; }
    // The rectangle the buttons cover.
    const plat::Rect& Area() const { return F_Area; }

    T_Language language() const { return f_language; }
    // Every button takes the language; the frames follow their buttons.
    void set_language(T_Language language);
    bool Visible() const { return F_Visible; }
    // Buttons and frames show or hide; a shown button clicks as its entry, a hidden one not.
    void set_Visible(bool on);
    T_Logic use_style() const { return f_use_style; }
    // A changed value: the buttons are flat exactly when it is '0'.
    void set_use_style(T_Logic on);

private:
    void Add_Entry(O_Menu_Item* entry, int main_order);
    void New_Area(int main_order, O_Menu_Item* entry);
    void Layout();
    // Where the first block's base line starts: above the parent form's tool bar's bottom when
    // it has one.
    int First_Base_Line() const;

    std::vector<std::unique_ptr<O_Menu_Item_Area>> f_list;
    int F_In_Order = 0;
    bool F_Visible = false;
    plat::Rect F_Area;
    T_Language f_language = LANG_NONE;
    O_IntegerList F_Order_Count_List;
    T_Logic f_use_style = Logic_False;
    plat::WinControl* f_parent_ctrl = nullptr;
};

}  // namespace qzv
