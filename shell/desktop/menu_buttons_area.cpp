// The menu buttons area: the buttons made from a main menu, the choice of the layout values by
// their number, and the grid they are laid out in.
#include "shell/desktop/menu_buttons_area.h"

#include <algorithm>

#include "core/system_params.h"
#include "shell/desktop/run_main_menus.h"
#include "ui/controls/abs_form.h"
#include "ui/controls/buttons.h"
#include "ui/controls/pre_form.h"
#include "ui/forms/tool_bars.h"

namespace qzv {

namespace {

// The Tools menu keeps out of the area.
constexpr const char* tools_menu_id = "_TOOLS_DEF";
// The grid's start line above the first block, and the room kept below the last one.
constexpr int area_top_line = 30;
// Taken off the client height together with the gaps before the rest is shared among the rows.
constexpr int area_bottom_room = 80;

// The band table: a band holds up to most_buttons buttons.
struct Area_Band {
    int most_buttons;
    int columns;
    int gap;
    int height;  // 0: unchanged
};
// Ordered by most_buttons, because the search takes the first band that is large enough: 59
// buttons get 6 columns, 60 get 7.
constexpr Area_Band area_bands[] = {
    {59, 6, 20, 50},
    {85, 7, 10, 0},
    {100, 8, 10, 0},
    {3000, 8, 10, 40},
};

// Zero padding makes text order equal number order as long as the menu index stays below 100 and
// the running number below 10000.
std::string area_order(int main_order, int order) {
    return Pad_Left(std::to_string(main_order), "0", 2) + "_" +
           Pad_Left(std::to_string(order), "0", 4);
}

}  // namespace

// One static object serves every area, so loading one menu also changes the values that another
// area uses at its next layout.
T_Menu_Area_Layout& Menu_Area_Layout() {
    static T_Menu_Area_Layout layout;
    return layout;
}

void Choose_Menu_Area_Layout(int n, const O_IntegerList& counts, int client_height) {
    T_Menu_Area_Layout& layout = Menu_Area_Layout();
    const Area_Band* band = std::find_if(std::begin(area_bands), std::end(area_bands),
                                         [n](const Area_Band& b) { return n <= b.most_buttons; });
    // Above 3000 buttons the last band is used, so band never points past the table.
    if (band == std::end(area_bands)) band = std::end(area_bands) - 1;
    layout.C = band->columns;
    layout.G = band->gap;
    if (band->height != 0) layout.H = band->height;
    // Up to 20 buttons the first band's height of 50 stands, so a few buttons are not stretched
    // over the window.
    if (n <= 20) return;
    int rows = 0;
    // Each menu starts on a new row, so its count is rounded up by itself: 14 buttons in 6 columns
    // take (14 + 5) / 6 = 3 rows.
    for (int i = 0; i < counts.count(); ++i) rows += (counts.get_int(i) + layout.C - 1) / layout.C;
    // Menus of 14 and 16 buttons at 6 columns take 6 rows; with a client height of 700 and a gap
    // of 20, H is (700 - 40 - 80) / 6 = 96. The test on rows avoids a division by zero.
    if (rows > 0) layout.H = (client_height - counts.count() * layout.G - area_bottom_room) / rows;
}

// ---- O_Menu_Item_Area

O_Menu_Item_Area::O_Menu_Item_Area(int main_order, int order, O_Menu_Item* entry, o_button* button,
                                   plat::Bevel_Frame* frame)
    : F_Main_Order(main_order),
      F_Order(area_order(main_order, order)),
      F_Menu_Item(entry),
      F_Btn(button),
      f_frame(frame),
      f_btn_alive(button->Alive_Token()),
      f_frame_alive(frame->Alive_Token()) {}

O_Menu_Item_Area::~O_Menu_Item_Area() {
    // The parent control may have freed the pair already. An expired token shows that, and the raw
    // pointer must not be touched then.
    if (!f_frame_alive.expired()) f_frame->Free();
    if (!f_btn_alive.expired()) F_Btn->Free();
}

void O_Menu_Item_Area::Place_Frame() {
    // The size grows by 6 while the origin moves by 4, which leaves 2 on the far sides. Call it
    // again after each move of the button.
    f_frame->SetBounds(F_Btn->Left() - 4, F_Btn->Top() - 4, F_Btn->Width() + 6,
                       F_Btn->Height() + 6);
}

// ---- O_Menus_Areas

O_Menus_Areas::O_Menus_Areas(plat::Component* owner) : plat::Component(owner) {}

// Frees the buttons and frames through the destructors of the items.
O_Menus_Areas::~O_Menus_Areas() { Clear(); }

void O_Menus_Areas::Create() {
    plat::Component::Create();
    f_use_style = Logic_False;
    f_language = Get_Lang2();
}

// The counts go with the buttons, as Add_Entry adds to whatever the list holds.
void O_Menus_Areas::Clear() {
    F_Order_Count_List.Clear();
    f_list.clear();
}

int O_Menus_Areas::indexof(const O_Menu_Item_Area* area) const {
    for (int i = 0; i < count(); ++i)
        if (Get_Item(i) == area) return i;
    return -1;
}

// Set the parent control first, since New_Area makes the buttons on it. The menu has to outlive
// the loaded area, whose items keep plain pointers to its entries.
void O_Menus_Areas::Load_From_Menu(const o_main_menu& menu) {
    Clear();
    for (int i = 0; i < menu.Count(); ++i) {
        O_Menu_Item* top = menu.Get_item(i);
        // The running number restarts for each top-level menu and goes on through its nested
        // submenus.
        F_In_Order = 0;
        if (Same_Text(top->Id(), tools_menu_id)) continue;
        for (int j = 0; j < top->Count(); ++j) Add_Entry(top->Get_Item(j), i);
    }
    // All buttons must exist by now, because the layout values depend on their total and on the
    // counts per menu.
    if (f_parent_ctrl != nullptr)
        Choose_Menu_Area_Layout(count(), F_Order_Count_List, f_parent_ctrl->ClientHeight());
    // New buttons carry their entry's click handler; this hides them and takes it away until the
    // area is shown.
    set_Visible(false);
    Layout();
}

void O_Menus_Areas::Add_Entry(O_Menu_Item* entry, int main_order) {
    // A hidden entry drops out with everything below it; a caption of "-" marks a separator.
    if (!entry->Visible() || entry->ACaption() == "-") return;
    if (entry->Count() > 0) {
        // An entry with children gets no button itself; its leaves join the block of the same
        // top-level menu.
        for (int j = 0; j < entry->Count(); ++j) Add_Entry(entry->Get_Item(j), main_order);
        return;
    }
    ++F_In_Order;
    New_Area(main_order, entry);
    // The list is indexed by top-level position, so it grows far enough to cover menus that were
    // passed over before this one.
    if (F_Order_Count_List.count() <= main_order) F_Order_Count_List.set_count(main_order + 1);
    F_Order_Count_List.set_int(main_order, F_Order_Count_List.get_int(main_order) + 1);
}

void O_Menus_Areas::New_Area(int main_order, O_Menu_Item* entry) {
    auto* button = plat::Make<o_button>(f_parent_ctrl);
    button->set_Parent(f_parent_ctrl);
    button->set_Language(LANG_NONE);
    button->set_wordwrap(true);
    auto* frame = plat::Make<plat::Bevel_Frame>(f_parent_ctrl);
    frame->set_Parent(f_parent_ctrl);
    frame->set_Style(plat::Bevel_Style::raised);
    frame->set_Shape(plat::Bevel_Shape::frame);
    // Keeps the frame, which covers the whole area of the button, behind it.
    frame->SendToBack();
    button->Caption().Assign(entry->ACaption(), entry->LCaption());
    button->set_OnClick(entry->OnClick);
    button->set_ID(entry->Id());
    if (!entry->Picture().Empty()) button->set_Glyph(entry->Picture());
    button->set_Transparent(true);
    button->set_Flat(f_use_style != Logic_True);
    f_list.push_back(
        std::make_unique<O_Menu_Item_Area>(main_order, F_In_Order, entry, button, frame));
}

int O_Menus_Areas::First_Base_Line() const {
    const T_Menu_Area_Layout& layout = Menu_Area_Layout();
    auto* form = dynamic_cast<o_preForm*>(f_parent_ctrl);
    if (form != nullptr && form->Tool_Bar() != nullptr) {
        const O_Basic_ToolBar* bar = form->Tool_Bar();
        // Layout adds H + G before the first block, so both are taken off here: the first row then
        // starts 3 pixels below the tool bar.
        return bar->Top() + bar->Height() - layout.H - layout.G + 3;
    }
    return area_top_line - layout.H - layout.G;
}

void O_Menus_Areas::Layout() {
    const T_Menu_Area_Layout& layout = Menu_Area_Layout();
    // C is 0 until the first load has chosen the values, and the width is divided by it next.
    if (layout.C <= 0 || f_parent_ctrl == nullptr) return;
    // Whole pixels per column: a width of 1200 with 6 columns gives 200, and the third button of a
    // row then sits at 406 with a width of 188.
    const int W = f_parent_ctrl->ClientWidth() / layout.C;
    int d = First_Base_Line();
    F_Area.Left = 0;
    F_Area.Right = f_parent_ctrl->ClientWidth();
    // set_language overwrites f_language, so the value is kept to be restored at the end.
    const T_Language former = f_language;
    set_language(LATIN);
    auto* form = dynamic_cast<o_Abs_form*>(f_parent_ctrl->Parent_Form());
    // No menu has index -1, so the first button opens a block and sets x to 0. k counts the
    // buttons already in the current row.
    int p = -1, x = -W, k = 0;
    for (const auto& area : f_list) {
        if (area->Main_Order() != p) {
            d += layout.H + layout.G;
            x = 0;
            k = 0;
        } else if (k < layout.C) {
            x += W;
        } else {
            // A full row moves down by H alone; the gap G separates only the menus.
            d += layout.H;
            x = 0;
            k = 0;
        }
        o_button* button = area->Btn();
        button->SetBounds(x + 6, d + 5, W - 12, layout.H - 10);
        if (form != nullptr) button->set_Language(form->Language());
        if (area == f_list.front()) F_Area.Top = d;
        if (area == f_list.back()) F_Area.Bottom = d + layout.H;
        ++k;
        p = area->Main_Order();
    }
    // The frames take their bounds from the buttons, so they follow once every button has its
    // place.
    for (const auto& area : f_list) area->Place_Frame();
    set_language(former);
}

void O_Menus_Areas::set_language(T_Language language) {
    f_language = language;
    for (const auto& area : f_list) {
        area->Btn()->set_Language(language);
        area->Place_Frame();
    }
}

void O_Menus_Areas::set_Visible(bool on) {
    F_Visible = on;
    for (const auto& area : f_list) {
        o_button* button = area->Btn();
        button->set_Visible(on);
        area->Frame()->set_Visible(on);
        // The handler is read from the entry at each showing, so one changed since the load takes
        // effect the next time the area is shown.
        button->set_OnClick(on ? area->Menu_Item()->OnClick : plat::Notify_Event{});
    }
}

void O_Menus_Areas::set_use_style(T_Logic on) {
    // An unchanged value returns early and spares the repaint of the parent.
    if (on == f_use_style) return;
    f_use_style = on;
    for (const auto& area : f_list) area->Btn()->set_Flat(on == Logic_False);
    if (f_parent_ctrl != nullptr) f_parent_ctrl->Invalidate();
}

}  // namespace qzv
