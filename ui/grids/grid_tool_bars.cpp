// The grid's tool bars: the button layout, the buttons by id and the table of system buttons.
#include "ui/grids/grid_tool_bars.h"

#include <algorithm>

#include "core/basic_sessions.h"
#include "core/system_params.h"
#include "core/text_basics.h"
#include "data/captions.h"
#include "ui/grids/data_entry_grid.h"

namespace qzv {

namespace {

constexpr int Bar_Height = 22;
// Kept free at both ends of the bar and above and below the buttons, so ExactWidth and
// Arrange_Buttons must use the same value.
constexpr int Edge_Gap = 2;

// The grid's click handler a system button runs.
using Grid_Click = void (*)(O_Custom_Grid& grid, plat::Component* sender);

// A grid button of the system: its id, the caption id and defaults of its hint, short key,
// picture and the parent grid's click handler it runs (none: the grid or a form sets the click).
struct System_Button {
    std::string_view id;
    // Add_System_Btn looks the hint up under this id and passes the two hints below as the
    // defaults.
    std::string_view caption_id;
    std::string_view l_hint;
    std::string_view a_hint;
    // When empty, Create_Btn leaves the button's short key unset.
    std::string_view short_key;
    std::string_view picture;
    // A plain function pointer, which lambdas without captures convert to, so the table can be
    // constexpr.
    Grid_Click click;
};

// The add-columns button is bound by the grid that shows it; clearing and deleting a row ask the
// operator first.
constexpr System_Button System_Buttons[] = {
    {"SYS_BTN_CLEAR_FORM", "S_CLEAR_FORM_BTN", "Clear Grid", "مسح بيانات الجدول ", "ALT+C",
     "CLEAR_BUTTON", [](O_Custom_Grid& g, plat::Component* s) { g.Do_Clear_Grid(s); }},
    {"SYS_BTN_DEL_GRID_ROW", "S_GRID_DEL_ROW_BTN", "Del. Row", "مسح سطر", "", "BTN_DEL_ROW",
     [](O_Custom_Grid& g, plat::Component* s) { g.Delete_Current_Row(s); }},
    {"SYS_BTN_FIRST", "S_FIRST_BTN", "PageUp", "صفحة لأعلى", "Ctrl+F7", "FIRST_BUTTON",
     [](O_Custom_Grid& g, plat::Component* s) { g.Do_PageUp(s); }},
    {"SYS_BTN_PREV", "S_PREV_BTN", "Up Line", "سطر لأعلى", "F7", "PREV_BUTTON",
     [](O_Custom_Grid& g, plat::Component* s) { g.Do_Scroll_Up(s); }},
    {"SYS_BTN_NEXT", "S_NEXT_BTN", "Down Line", "سطر لأسفل", "F6", "NEXT_BUTTON",
     [](O_Custom_Grid& g, plat::Component* s) { g.Do_Scroll_Down(s); }},
    {"SYS_BTN_LAST", "S_LAST_BTN", "PageDown", "صفحة لأسفل", "Ctrl+F6", "LAST_BUTTON",
     [](O_Custom_Grid& g, plat::Component* s) { g.Do_PageDown(s); }},
    {"SYS_BTN_ADD_CTRLS", "S_REP_ADD_COL_BTN", "Add Col", "إضافة حقول", "", "BTN_ADD_CTRL",
     nullptr},
    {"SYS_BTN_EXTRA_DATA", "S_EXTRA_DATA_BTN", "Additional Data", "البيانات الإضافية", "",
     "ADD_DATA_EDIT",
     [](O_Custom_Grid& g, plat::Component* s) { g.Extra_Grid_data_Click_Event(s); }},
    {"SYS_BTN_SEARCH", "S_SEARCH", "Search", "بحث", "", "SEARCH",
     [](O_Custom_Grid& g, plat::Component*) { g.Search_In_Grid(); }},
};

// Add_Navigation_Buttons adds them in this order, which becomes their order on the bar. Each id
// must also stand in System_Buttons, or no button is made for it.
constexpr std::string_view Navigation_Buttons[] = {"SYS_BTN_FIRST", "SYS_BTN_PREV", "SYS_BTN_NEXT",
                                                   "SYS_BTN_LAST"};

// Ids are compared exactly, with letter case. The result points into the constant table, so it
// stays valid for the whole run.
const System_Button* find_system_button(std::string_view id) {
    for (const System_Button& b : System_Buttons)
        if (b.id == id) return &b;
    return nullptr;
}

// The speed button an O_UserBtn hosts lies over it on the same parent: it is part of the
// button, not a control of its own.
bool is_hosted_part(const plat::Control* c) {
    // ExactWidth skips such parts, because counting both the button and the speed button over it
    // would add the same space twice.
    const auto* hosted = dynamic_cast<const o_speedbutton*>(c);
    return hosted != nullptr && hosted->parent_btn() != nullptr;
}

}  // namespace

// ---- O_Custom_Grid_Bar -------------------------------------------------------------------------

void O_Custom_Grid_Bar::Create() {
    // The base runs first, so the bar's own settings below have the last word.
    O_Custom_Panel::Create();
    F_AutoWidth = false;
    F_DisableArrange = false;
    set_Height(Bar_Height);
    set_BorderEdge(true);
}

// Adds the present widths of the visible controls to a gap at each end: three buttons of 36 give 4
// + 108 = 112.
int O_Custom_Grid_Bar::ExactWidth() const {
    int width = 2 * Edge_Gap;
    for (const plat::Control* c : Controls())
        if (c->Visible() && !is_hosted_part(c)) width += c->Width();
    return width;
}

void O_Custom_Grid_Bar::set_AutoWidth(bool on) {
    if (on == F_AutoWidth) return;
    // The flag is set before the width, so SetBounds already works by the new rule.
    F_AutoWidth = on;
    if (on) set_Width(ExactWidth());
}

void O_Custom_Grid_Bar::SetBounds(int left, int top, int width, int height) {
    // While the automatic width is on, a width asked for by a caller is replaced by the one the
    // controls need.
    if (F_AutoWidth) width = ExactWidth();
    O_Custom_Panel::SetBounds(left, top, width, height);
}

void O_Custom_Grid_Bar::Realign() {
    O_Custom_Panel::Realign();
    // Placing the buttons comes after the base has aligned its controls, so the bar's own layout
    // is the one that remains.
    Arrange_Buttons();
}

void O_Custom_Grid_Bar::set_Language(T_Language language) {
    O_Custom_Panel::set_Language(language);
    // The loop runs over a copy, so a change to the control list during set_Language cannot break
    // it.
    for (plat::Control* c : std::vector<plat::Control*>(Controls()))
        if (auto* drawn = dynamic_cast<O_Graphics*>(c)) drawn->set_Language(language);
    // The reading side may have changed.
    Arrange_Buttons();
}

// The position is the one in F_Ctrls_List, which sets the order on the bar and may differ from the
// order in Controls().
int O_Custom_Grid_Bar::GetIndexOf(const plat::Control* control) const {
    const auto it = std::find(F_Ctrls_List.begin(), F_Ctrls_List.end(), control);
    return it == F_Ctrls_List.end() ? -1 : static_cast<int>(it - F_Ctrls_List.begin());
}

// The index is the final place, because the button is taken out before it is put back: moving A to
// 2 in A, B, C, D gives B, C, A, D. An unknown control or an index out of range changes nothing.
void O_Custom_Grid_Bar::SetIndexOf(plat::Control* control, int index) {
    const int current = GetIndexOf(control);
    if (current < 0 || index < 0 || index >= static_cast<int>(F_Ctrls_List.size()) ||
        index == current)
        return;
    O_UserBtn* button = F_Ctrls_List[current];
    F_Ctrls_List.erase(F_Ctrls_List.begin() + current);
    F_Ctrls_List.insert(F_Ctrls_List.begin() + index, button);
    Arrange_Buttons();
}

void O_Custom_Grid_Bar::Arrange_Buttons() {
    // No layout is done while the bar is being read or destroyed, or while it has no living parent
    // to lie on.
    if (F_DisableArrange || Being_Read() || Is_Destroying() || Parent() == nullptr ||
        Parent()->Is_Destroying() || ControlCount() == 0)
        return;
    const plat::Rect client = ClientRect();
    // Buttons fill the height between the gaps and are twice as wide as high, whatever size they
    // had: a client height of 22 gives 18 by 36.
    const int height = client.Height() - 2 * Edge_Gap;
    const int width = 2 * height;
    const int top = client.Top + Edge_Gap;
    const bool left_to_right = Direction() == 1;
    // Left to right, position is the left edge of the next button. Right to left, it is the right
    // edge, so the width is taken off before the button is placed.
    int position = left_to_right ? client.Left + Edge_Gap : client.Right - Edge_Gap;
    for (O_UserBtn* button : F_Ctrls_List) {
        // Hidden buttons take no space, so the ones after them close up.
        if (!button->Visible()) continue;
        if (left_to_right) {
            button->SetBounds(position, top, width, height);
            position += width;
        } else {
            position -= width;
            button->SetBounds(position, top, width, height);
        }
    }
}

void O_Custom_Grid_Bar::Control_List_Change(plat::Control* c, bool inserted) {
    O_Custom_Panel::Control_List_Change(c, inserted);
    if (inserted) {
        Keep_Bar_Button_Off_Tab(c);
        auto* button = dynamic_cast<O_UserBtn*>(c);
        // A new button goes to the end of the order. The index test keeps a button from being
        // listed, and so placed, twice.
        if (button != nullptr && GetIndexOf(button) < 0) F_Ctrls_List.push_back(button);
    } else {
        // A button being destroyed is no O_UserBtn any more: compare the address only.
        std::erase(F_Ctrls_List, c);
    }
}

void O_Custom_Grid_Bar::set_Parent_Grid(O_Custom_Grid* grid) {
    // The notice asked for on the old grid is withdrawn before the pointer changes, so one grid at
    // a time is watched.
    if (F_Parent_Grid != nullptr) RemoveFreeNotification(F_Parent_Grid);
    F_Parent_Grid = grid;
    if (grid != nullptr) FreeNotification(grid);
}

void O_Custom_Grid_Bar::Notification(plat::Component* c, plat::Operation op) {
    O_Custom_Panel::Notification(c, op);
    // Clearing the pointer when the grid goes away is what lets button clicks and Status_Btn rely
    // on a null test.
    if (op == plat::Operation::remove && c == F_Parent_Grid) F_Parent_Grid = nullptr;
}

// ---- O_Grid_General_ToolBar --------------------------------------------------------------------

void O_Grid_General_ToolBar::Create() {
    O_Custom_Grid_Bar::Create();
    set_Align(plat::Align::top);
    // An owner that is no grid leaves the parent grid unset. The system buttons are still made,
    // but their clicks do nothing until set_Parent_Grid is called.
    if (auto* grid = dynamic_cast<O_Custom_Grid*>(Owner())) set_Parent_Grid(grid);
    Add_Default_Buttons();
}

void O_Grid_General_ToolBar::Add_Default_Buttons() { Add_Navigation_Buttons(); }

// The index follows the order on the bar and counts hidden buttons too; outside the range the
// result is null.
O_UserBtn* O_Grid_General_ToolBar::Get_Button(int index) const {
    return index >= 0 && index < Count() ? F_Ctrls_List[index] : nullptr;
}

// Returns a separate list, so callers can change the buttons while looping over it.
std::vector<O_UserBtn*> O_Grid_General_ToolBar::button_children() const {
    std::vector<O_UserBtn*> list;
    for (plat::Control* c : Controls())
        if (auto* button = dynamic_cast<O_UserBtn*>(c)) list.push_back(button);
    return list;
}

// Finds hidden buttons as well, which Show_Button needs. The id must match exactly, and null means
// there is none.
O_UserBtn* O_Grid_General_ToolBar::Button(std::string_view btn_id) const {
    for (O_UserBtn* button : button_children())
        if (button->ID() == btn_id) return button;
    return nullptr;
}

void O_Grid_General_ToolBar::Hide_Button(std::string_view btn_id) {
    if (O_UserBtn* button = Button(btn_id)) {
        button->set_Visible(false);
        // The remaining buttons are placed again, or the hidden one would leave a hole.
        Arrange_Buttons();
    }
}

void O_Grid_General_ToolBar::Show_Button(std::string_view btn_id) {
    if (O_UserBtn* button = Button(btn_id)) {
        button->set_Visible(true);
        Arrange_Buttons();
    }
}

void O_Grid_General_ToolBar::Hide_Navigation_Buttons() {
    for (std::string_view id : Navigation_Buttons) Hide_Button(id);
}

int O_Grid_General_ToolBar::Show_Buttons(std::string_view btns) {
    (void)btns;
    for (O_UserBtn* button : button_children()) button->set_Visible(true);
    Arrange_Buttons();
    return 0;
}

int O_Grid_General_ToolBar::Hide_Buttons(std::string_view btns) {
    // Both sides are upper-cased, so the ids may be given in any letter case.
    const std::string listed = Upper_Text(btns);
    for (O_UserBtn* button : button_children())
        if (listed.find(Upper_Text(button->ID())) != std::string::npos) button->set_Visible(false);
    Arrange_Buttons();
    return 0;
}

int O_Grid_General_ToolBar::Hide_All_Buttons() {
    // The two buttons named here keep the visibility they have; a hidden one is not brought back.
    for (O_UserBtn* button : button_children())
        if (button->ID() != "SYS_BTN_LANGUAGE_TOGGLE" && button->ID() != "SYS_BTN_CANCEL")
            button->set_Visible(false);
    Arrange_Buttons();
    return 0;
}

// Returns whether the button was enabled before the call, so a caller can put that state back. A
// missing button also gives Logic_False.
T_Logic O_Grid_General_ToolBar::Status_Btn(std::string_view btn_id, T_Logic on_off) {
    O_UserBtn* button = Button(btn_id);
    if (button == nullptr) return Logic_False;
    const T_Logic before = Bool_To_Logic(button->Enabled());
    // The parent grid's session decides when there is a grid, otherwise the bar's own.
    const std::string session = F_Parent_Grid ? F_Parent_Grid->session_id() : session_id();
    // In a read-only session saving and deleting are turned off even when the caller asks to
    // enable them.
    if ((btn_id == "SYS_BTN_SAVE" || btn_id == "SYS_BTN_DELETE") &&
        Get_Session_Main_Params(session).Read_Only() == Logic_True)
        on_off = Logic_False;
    button->set_Enabled(on_off == Logic_True);
    return before;
}

void O_Grid_General_ToolBar::Set_Buttons_Status(bool on) {
    for (O_UserBtn* button : button_children()) button->set_Enabled(on);
}

// Returns true once a button has taken the key, so the caller can stop passing it on. The first
// match in the control list wins.
bool O_Grid_General_ToolBar::HotKey(plat::Key_Code key, plat::Shift_State shift) {
    const plat::Shortcut pressed = plat::Make_Shortcut(key, shift);
    for (plat::Control* c : std::vector<plat::Control*>(Controls())) {
        // A bar lying inside this one is asked in its turn; if it has no use for the key, the
        // search goes on with the next control.
        if (auto* nested = dynamic_cast<O_Grid_General_ToolBar*>(c)) {
            if (nested->HotKey(key, shift)) return true;
            continue;
        }
        auto* button = dynamic_cast<O_UserBtn*>(c);
        // A short cut of 0 means the button has none, and hidden buttons do not answer to their
        // keys.
        if (button == nullptr || !button->Visible() || button->ShortCut() == 0 ||
            button->ShortCut() != pressed)
            continue;
        button->Click_Button();
        // Returning right after the click means neither the button nor the copied list is touched
        // again, even if the handler changed the bar.
        return true;
    }
    return false;
}

O_UserBtn* O_Grid_General_ToolBar::Create_Btn(std::string_view btn_id, std::string_view a_hint,
                                              plat::Notify_Event on_click,
                                              std::string_view short_key, std::string_view res_id,
                                              std::string_view l_hint) {
    auto* button = plat::Make<O_UserBtn>(this);
    button->set_ID(btn_id);
    // Having the bar as parent puts the button among its controls, where Button and HotKey look,
    // and Control_List_Change enters it in F_Ctrls_List.
    button->set_Parent(this);
    button->set_Language(Language());
    button->Hint().Assign(std::string(a_hint), std::string(l_hint));
    button->set_ShowHint(true);
    // An empty picture, short key or handler leaves the button's own default in place.
    if (!res_id.empty()) button->set_ResID(res_id);
    if (!short_key.empty()) button->set_Short_Key(short_key);
    if (on_click) button->set_OnClick(std::move(on_click));
    // The button was listed before its settings were complete, so the bar is laid out once more at
    // the end.
    Arrange_Buttons();
    return button;
}

O_UserBtn* O_Grid_General_ToolBar::Insert_Btn(std::string_view btn_id, std::string_view a_hint,
                                              plat::Notify_Event on_click, int order,
                                              std::string_view short_key, std::string_view res_id,
                                              std::string_view l_hint) {
    // The button is first added at the end and then moved. An order of 0 puts it first, while a
    // negative one or one past the last place leaves it at the end.
    O_UserBtn* button = Create_Btn(btn_id, a_hint, std::move(on_click), short_key, res_id, l_hint);
    SetIndexOf(button, order);
    return button;
}

// Builds a button from its table entry; an id not in the table adds nothing and returns null.
O_UserBtn* O_Grid_General_ToolBar::Add_System_Btn(std::string_view btn_id) {
    const System_Button* b = find_system_button(btn_id);
    if (b == nullptr) return nullptr;
    std::string a_hint, l_hint;
    Get_Caption_Texts(b->caption_id, a_hint, l_hint, b->a_hint, b->l_hint);
    plat::Notify_Event on_click;
    // The grid is read from the bar at the time of the click, not stored in the handler. So a grid
    // set later is used, and one that has gone is skipped. Only the function pointer is copied
    // into the handler.
    if (b->click != nullptr)
        on_click = [this, click = b->click](plat::Component* sender) {
            if (F_Parent_Grid != nullptr) click(*F_Parent_Grid, sender);
        };
    return Create_Btn(b->id, a_hint, std::move(on_click), b->short_key, b->picture, l_hint);
}

O_UserBtn* O_Grid_General_ToolBar::Add_Clear_Grid_Btn() {
    return Add_System_Btn("SYS_BTN_CLEAR_FORM");
}

O_UserBtn* O_Grid_General_ToolBar::Insert_Clear_Grid_Btn(int order) {
    O_UserBtn* button = Add_Clear_Grid_Btn();
    // An order out of range leaves the button at the end, as in Insert_Btn.
    SetIndexOf(button, order);
    return button;
}

O_UserBtn* O_Grid_General_ToolBar::Add_Del_Grid_Row_Btn() {
    return Add_System_Btn("SYS_BTN_DEL_GRID_ROW");
}

void O_Grid_General_ToolBar::Add_Navigation_Buttons() {
    for (std::string_view id : Navigation_Buttons) Add_System_Btn(id);
}

O_UserBtn* O_Grid_General_ToolBar::Add_Add_Ctrls_Btn() {
    return Add_System_Btn("SYS_BTN_ADD_CTRLS");
}

O_UserBtn* O_Grid_General_ToolBar::Add_Search_Grid_Btn() {
    return Add_System_Btn("SYS_BTN_SEARCH");
}

// ---- O_Grid_ToolBar ----------------------------------------------------------------------------

void O_Grid_ToolBar::Add_Default_Buttons() {
    // The order of these calls is the order of the buttons on the bar.
    Add_Clear_Grid_Btn();
    Add_Del_Grid_Row_Btn();
    Add_Navigation_Buttons();
    Add_Add_Ctrls_Btn();
    // The button is made now but hidden, so it keeps its place before the additional-data and
    // search buttons when Show_Button brings it up. Its table entry has no click handler, so
    // whoever shows it must set one.
    Hide_Button("SYS_BTN_ADD_CTRLS");
    Add_System_Btn("SYS_BTN_EXTRA_DATA");
    // Hidden for the same reason, but its click is already bound to the parent grid, so showing it
    // is enough.
    Hide_Button("SYS_BTN_EXTRA_DATA");
    Add_Search_Grid_Btn();
}

}  // namespace qzv
