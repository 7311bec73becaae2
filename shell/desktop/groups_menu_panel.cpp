// The icon menu groups side bar: its icons, groups, loading from S_MENU_GROUP_TBL, the layout of
// the two stacks, the timed slide between them and the scrolling of the open group's icons.
#include "shell/desktop/groups_menu_panel.h"

#include <algorithm>

#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/record_reads.h"
#include "platform/gui/colors.h"
#include "platform/gui/timer.h"
#include "shell/desktop/run_main_menus.h"
#include "ui/controls/buttons.h"
#include "ui/controls/labels_and_frames.h"
#include "ui/controls/pictures.h"

namespace qzv {

namespace {

// An icon takes 35 + 40 = 75 pixels of height and the gap 15 more, so the icons of a group follow
// each other every 90 pixels.
constexpr int icon_button_size = 35;
constexpr int icon_label_height = 40;
constexpr int group_title_height = 20;
constexpr int icon_gap = 15;
constexpr int first_icon_gap = 5;
constexpr int scroll_button_size = 15;
constexpr int scroll_button_left = 15;
constexpr int up_button_top = 25;
constexpr int down_button_margin = 5;
// Create makes the side bar 450 high, less than one step, so at that size a slide is a single
// jump. Steps in between appear only when the two stacks lie at least 500 pixels apart.
constexpr int slide_step = 500;
constexpr int slide_interval_ms = 15;
// Where icons above the first visible one are put, out of sight.
constexpr int hidden_item_top = -500;

// The button picture of an entry: its resource, its menu picture, its father's resource, the
// program's logo.
plat::Bitmap Icon_Picture(const O_Menu_Item& entry) {
    plat::Bitmap bitmap;
    // Only Logic_True counts as loaded; any other answer falls through to the next source.
    if (Load_Bitmap_Resource(entry.Id(), bitmap) == Logic_True) return bitmap;
    if (!entry.Picture().Empty()) return entry.Picture();
    if (const O_Menu_Item* father = entry.Father_Menu())
        if (Load_Bitmap_Resource(father->Id(), bitmap) == Logic_True) return bitmap;
    // The answer of this last load is not looked at: the caller gets whatever the bitmap then
    // holds.
    Load_Bitmap_Resource("ZELVANES_LOGO", bitmap);
    return bitmap;
}

}  // namespace

// ---- O_Icon_Menu_Item

O_Icon_Menu_Item::O_Icon_Menu_Item(O_Groups_Menu_Panel* owner, O_Menu_Item* entry)
    : FId(entry->Id()), FMenu_Item(entry) {
    // The label and the button are made with the side bar as owner, not the group. They have no
    // parent yet; Add_Item gives them one.
    F_label_Caption = plat::Make<O_Label>(owner);
    F_label_Caption->set_WordWrap(true);
    F_label_Caption->set_Transparent(true);
    F_label_Caption->set_Align_Horizontal(haCenter);
    plat::Font font = F_label_Caption->Font_();
    font.Color_ = plat::color::white;
    F_label_Caption->set_Font(font);
    // These bounds and the button's below match an item top of 0, the starting value of FItem_Top,
    // so the early return in set_Item_Top holds from the start.
    F_label_Caption->SetBounds(0, icon_button_size, owner->Width(), icon_label_height);
    F_label_Caption->Caption().Assign(entry->ACaption(), entry->LCaption());
    FBtn = plat::Make<O_CustomSpeedBtn>(owner);
    FBtn->set_Flat(true);
    FBtn->SetBounds(0, 0, icon_button_size, icon_button_size);
    FBtn->Set_OnClick(entry->OnClick);
    // The entry's enabled state is read once, when the icon is built.
    FBtn->set_Enabled(entry->Enabled());
}

int O_Icon_Menu_Item::Item_Height() const { return FBtn->Height() + F_label_Caption->Height(); }

// Moves the button and the label as one, which is how Layout_Items both places an icon and puts it
// out of sight.
void O_Icon_Menu_Item::set_Item_Top(int top) {
    if (top == FItem_Top) return;
    FItem_Top = top;
    FBtn->set_Top(top);
    F_label_Caption->set_Top(top + FBtn->Height());
}

void O_Icon_Menu_Item::set_Language(T_Language language) {
    FLanguage = language;
    F_label_Caption->set_Language(language);
}

// ---- O_Icons_Menu_Group

O_Icons_Menu_Group::O_Icons_Menu_Group(plat::Component* owner) : O_Panel(owner) {}

O_Icons_Menu_Group::~O_Icons_Menu_Group() = default;

void O_Icons_Menu_Group::Create() {
    O_Panel::Create();
    // Null when the owner is some other control; the methods that need the side bar test for that.
    FGroups_Panel = dynamic_cast<O_Groups_Menu_Panel*>(Owner());
    set_BevelOuter(plat::Bevel::none);
    set_BevelInner(plat::Bevel::none);
    set_BorderStyle(plat::Panel_Border::none);
    set_Height(group_title_height);
    FGroup_Btn = plat::Make<O_UserBtn>(this);
    FGroup_Btn->set_Parent(this);
    FGroup_Btn->SetBounds(0, 0, Width(), group_title_height);
    FGroup_Btn->set_OnClick([this](plat::Component*) { Group_BtnClick(); });
    // The first icon goes at 20 + 5 = 25, the same start that Layout_Items uses.
    FNext_Item_Top = group_title_height + first_icon_gap;
    FGroup_Location = glUp;
}

int O_Icons_Menu_Group::Title_Height() const { return FGroup_Btn->Height(); }

// Places the icon from the running FNext_Item_Top instead of laying out the whole group. The
// button keeps its left edge at 0 until Adjust_Groups centres it.
void O_Icons_Menu_Group::Add_Item(std::unique_ptr<O_Icon_Menu_Item> item) {
    FFirst_Visible_Item = 0;
    O_Icon_Menu_Item* icon = item.get();
    FItems.push_back(std::move(item));
    icon->Label()->set_Parent(this);
    icon->Btn()->set_Parent(this);
    icon->Label()->set_Width(FGroups_Panel ? FGroups_Panel->Width() : Width());
    icon->set_Item_Top(FNext_Item_Top);
    // With icons 75 high the tops run 25, 115, 205 and so on, each 75 + 15 = 90 below the last.
    FNext_Item_Top += icon->Item_Height() + icon_gap;
}

// The index is not checked; callers keep it from 0 to Items_Count() - 1.
O_Icon_Menu_Item* O_Icons_Menu_Group::Get_Item(int index) const {
    return FItems[static_cast<std::size_t>(index)].get();
}

int O_Icons_Menu_Group::Item_Index(std::string_view id) const {
    for (int i = 0; i < Items_Count(); ++i)
        if (Get_Item(i)->Id() == id) return i;
    return -1;
}

const std::string& O_Icons_Menu_Group::Get_Item_Id(int index) const {
    return Get_Item(index)->Id();
}

// Moving one group also resizes its neighbours' space, so the stack stays filled while a group
// slides. Moved to 20 under a group at 0, it leaves that one 20 - 0 - 1 = 19 high. An unchanged
// top returns early and resizes nothing.
void O_Icons_Menu_Group::set_Grp_Top(int top) {
    if (top == Top()) return;
    O_Icons_Menu_Group* before = nullptr;
    O_Icons_Menu_Group* after = nullptr;
    // A group not in the list, or one without a side bar, has no neighbours and is only moved.
    if (const int index = FGroups_Panel ? FGroups_Panel->Index_Of(this) : -1; index >= 0) {
        if (index > 0) before = FGroups_Panel->Get_Group(index - 1);
        if (index + 1 < FGroups_Panel->Groups_Count()) after = FGroups_Panel->Get_Group(index + 1);
    }
    // While the stacks are first laid out a later group may still lie above: no negative height.
    if (before) before->set_Height(std::max(0, top - before->Top() - 1));
    // The height follows from where the next group lies at this moment. The last group reaches
    // down to the side bar's own height, and a group with no side bar gets height 0.
    const int bottom = after ? after->Top() : (FGroups_Panel ? FGroups_Panel->Height() : top);
    SetBounds(Left(), top, Width(), std::max(0, bottom - top));
    Invalidate();
}

void O_Icons_Menu_Group::set_First_Visible_Item(int index) {
    if (index == FFirst_Visible_Item) return;
    FFirst_Visible_Item = index;
    // The layout must come first: Show_Scroll_Buttons reads the top of the last icon to decide
    // whether the down button is needed.
    Layout_Items();
    if (FGroups_Panel) FGroups_Panel->Show_Scroll_Buttons();
}

// Places every icon again from FFirst_Visible_Item on. With the value 1, icon 0 goes to -500, icon
// 1 to 25 and icon 2 to 115.
void O_Icons_Menu_Group::Layout_Items() {
    int top = Title_Height() + first_icon_gap;
    for (int i = 0; i < Items_Count(); ++i) {
        O_Icon_Menu_Item* icon = Get_Item(i);
        if (i < FFirst_Visible_Item) {
            // At -500 an icon 75 high ends at -425, well above the group's top edge.
            icon->set_Item_Top(hidden_item_top);
            continue;
        }
        icon->set_Item_Top(top);
        top += icon->Item_Height() + icon_gap;
    }
}

// Queues the tops between the two slots and then the upper slot itself, so the slide ends exactly
// there whatever the distance. From 1220 to 20 the queued tops are 720, 220 and 20.
// Position_Groups must have set FUp_Top and FDown_Top before.
void O_Icons_Menu_Group::Move_Up() {
    FGroup_Location = glUp;
    if (!FGroups_Panel) return;
    for (int top = FDown_Top - slide_step; top >= FUp_Top; top -= slide_step)
        FGroups_Panel->Queue_Slide(this, top);
    FGroups_Panel->Queue_Slide(this, FUp_Top);
}

// The same downwards: from 20 to 1220 the queued tops are 520, 1020 and 1220. The location changes
// at once, before the first step has run.
void O_Icons_Menu_Group::Move_Down() {
    FGroup_Location = glDown;
    if (!FGroups_Panel) return;
    for (int top = FUp_Top + slide_step; top <= FDown_Top; top += slide_step)
        FGroups_Panel->Queue_Slide(this, top);
    FGroups_Panel->Queue_Slide(this, FDown_Top);
}

void O_Icons_Menu_Group::Move_To(int top) {
    FGroup_Location = top > Top() ? glDown : glUp;
    set_Grp_Top(top);
}

void O_Icons_Menu_Group::set_Language(T_Language language) {
    O_Panel::set_Language(language);
    FGroup_Btn->set_Language(language);
    for (const auto& icon : FItems) icon->set_Language(language);
}

void O_Icons_Menu_Group::Paint(plat::Canvas& canvas) {
    const plat::Rect client = ClientRect();
    canvas.brush.Color_ = plat::color::btn_shadow;
    canvas.Fill_Rect(client);
    // The test for an empty picture also guards the loops below, which would not end with a tile
    // size of 0.
    if (!FGroups_Panel || FGroups_Panel->BackGround().Empty()) return;
    plat::Bitmap tile = FGroups_Panel->BackGround();
    const int width = tile.Width(), height = tile.Height();
    // Tiles start at the top left corner and the last ones may reach past the edges: a 178 x 380
    // area with a 64 x 64 tile takes 3 columns and 6 rows.
    for (int y = client.Top; y < client.Bottom; y += height)
        for (int x = client.Left; x < client.Right; x += width) canvas.Draw(x, y, tile);
}

void O_Icons_Menu_Group::Group_BtnClick() {
    if (!FGroups_Panel) return;
    const int index = FGroups_Panel->Index_Of(this);
    // A click on the title of the open group stops here, because set_Active_Group_Index would
    // first run all queued slides at once.
    if (index != FGroups_Panel->Active_Group_Index()) FGroups_Panel->set_Active_Group_Index(index);
}

// ---- O_Icons_Menu_Groups

O_Icons_Menu_Groups::~O_Icons_Menu_Groups() {
    for (auto it = FGroups.rbegin(); it != FGroups.rend(); ++it) (*it)->Free();
}

O_Icons_Menu_Group* O_Icons_Menu_Groups::Get_Group(int index) const {
    return FGroups[static_cast<std::size_t>(index)];
}

// Only the pointer is exchanged: the group that was there is not freed, and this list no longer
// frees it later.
void O_Icons_Menu_Groups::Set_Group(int index, O_Icons_Menu_Group* group) {
    FGroups[static_cast<std::size_t>(index)] = group;
}

int O_Icons_Menu_Groups::Group_Index(std::string_view id) const {
    for (int i = 0; i < Groups_Count(); ++i)
        if (FGroups[static_cast<std::size_t>(i)]->Id() == id) return i;
    return -1;
}

const std::string& O_Icons_Menu_Groups::Get_Group_Id(int index) const {
    return Get_Group(index)->Id();
}

void O_Icons_Menu_Groups::Add_Group(O_Icons_Menu_Group* group) { FGroups.push_back(group); }

// Takes the pointer out without freeing the group, so the destructor does not free it a second
// time.
void O_Icons_Menu_Groups::Remove(const O_Icons_Menu_Group* group) { std::erase(FGroups, group); }

void O_Icons_Menu_Groups::SetLanguage(T_Language language) {
    for (O_Icons_Menu_Group* group : FGroups) group->set_Language(language);
}

// ---- O_Groups_Menu_Panel

O_Groups_Menu_Panel::O_Groups_Menu_Panel(plat::Component* owner) : O_Panel(owner) {}

// The order matters: the queued steps hold plain group pointers, and the scroll buttons may sit on
// a group. Both are dealt with before the groups are freed, while the other members still exist.
O_Groups_Menu_Panel::~O_Groups_Menu_Panel() {
    F_Slides.clear();
    Park_Scroll_Buttons();
    FGroups.reset();
}

void O_Groups_Menu_Panel::Notification(plat::Component* c, plat::Operation op) {
    O_Panel::Notification(c, op);
    if (op != plat::Operation::remove) return;
    if (c == FUp_Btn) FUp_Btn = nullptr;
    if (c == FDown_Btn) FDown_Btn = nullptr;
    if (c == F_Slide_Timer) F_Slide_Timer = nullptr;
    // FGroups is null here while the destructor's reset frees the groups, since a unique_ptr is
    // emptied before it deletes.
    if (auto* group = dynamic_cast<O_Icons_Menu_Group*>(c); group && FGroups) {
        // When Clear_Groups replaces the list, FGroups already points to the new empty one as the
        // old groups go, so they are not found and nothing is done.
        if (Index_Of(group) < 0) return;
        // The queued steps and the open index may name it.
        F_Slides.clear();
        FGroups->Remove(group);
        if (FActive_Group_Index >= Groups_Count()) FActive_Group_Index = -1;
    }
}

// The button starts hidden at top 0; Show_Scroll_Buttons gives it its group and its place. If the
// picture does not load, the button has no glyph set.
O_CustomSpeedBtn* O_Groups_Menu_Panel::make_scroll_button(const char* glyph) {
    auto* button = plat::Make<O_CustomSpeedBtn>(this);
    button->set_Parent(this);
    button->SetBounds(scroll_button_left, 0, scroll_button_size, scroll_button_size);
    plat::Bitmap bitmap;
    if (Load_Bitmap_Resource(glyph, bitmap) == Logic_True) button->set_Glyph(bitmap);
    button->set_Visible(false);
    return button;
}

void O_Groups_Menu_Panel::Create() {
    O_Panel::Create();
    // The list must exist before SetBounds, whose Adjust_Groups uses it; during the inherited
    // Create it is still null and Adjust_Groups returns.
    FGroups = std::make_unique<O_Icons_Menu_Groups>(this);
    SetBounds(Left(), Top(), 180, 450);
    set_BorderStyle(plat::Panel_Border::single);
    set_BevelInner(plat::Bevel::none);
    set_BevelOuter(plat::Bevel::lowered);
    FUp_Btn = make_scroll_button("PREV_ITEM");
    FUp_Btn->Set_OnClick([this](plat::Component*) { Up_BtnClick(); });
    FDown_Btn = make_scroll_button("NEXT_ITEM");
    FDown_Btn->Set_OnClick([this](plat::Component*) { Down_BtnClick(); });
    F_Slide_Timer = plat::Make<plat::Timer>(this);
    // The timer stays off until Queue_Slide has a step for it, and Slide_Step turns it off again
    // once the queue is empty.
    F_Slide_Timer->set_Enabled(false);
    F_Slide_Timer->set_Interval(slide_interval_ms);
    F_Slide_Timer->OnTimer = [this](plat::Component*) { Slide_Step(); };
}

void O_Groups_Menu_Panel::set_Main_Menu(o_main_menu* menu) {
    FMain_Menu = menu;
    FMain_Menu_Id = menu ? menu->FId : std::string();
}

// After a load all groups lie in the upper stack. Opening the last one moves nothing but makes it
// the active one; Adjust_Groups then works out both slots of each group, and opening group 0
// slides groups 1 to the last down. With a single group only the last call opens it.
void O_Groups_Menu_Panel::Fire_Panel() {
    Park_Scroll_Buttons();
    Load_Groups();
    if (Groups_Count() == 0) return;
    if (Groups_Count() > 1) set_Active_Group_Index(Groups_Count() - 1);
    Adjust_Groups();
    set_Active_Group_Index(0);
}

int O_Groups_Menu_Panel::Load_Groups() {
    // The lookup by module, company and sub-menu id runs only while no menu is set, so a menu
    // given through set_Main_Menu takes precedence.
    if (!FMain_Menu)
        set_Main_Menu(
            Loaded_Main_Menus().Get_Module_Comp_Menu(F_Module_Id, F_Comp_Id, f_sub_menu_Id));
    // Without a menu the groups already shown stay as they are, because Clear_Groups comes after
    // this test.
    if (!FMain_Menu) return 0;
    Clear_Groups();
    Load_Menu_Groups();
    return 0;
}

// Fills the list, which Load_Groups has just emptied. When the table is absent or the query fails,
// it returns without a message and the side bar stays empty.
void O_Groups_Menu_Panel::Load_Menu_Groups() {
    const std::string session = session_id();
    if (Table_Exist(session, "S_MENU_GROUP_TBL") != 0) return;
    Text_Lines lines{"Select *"};
    lines.add("From &S_MENU_GROUP_TBL A");
    lines.add("Where MODULE_ID=" + Sql_Text_Literal(F_Module_Id));
    lines.add("And COMP_ID=" + Sql_Text_Literal(F_Comp_Id));
    // Rows of the set user and rows whose USER_NO is "NO" are read together, and the loop below
    // merges them by group id.
    lines.add("And ((USER_NO=" + Sql_Text_Literal(F_User_Id) + " )");
    lines.add("    OR (USER_NO=" + Sql_Text_Literal("NO") + " ))");
    lines.add("Order By USER_NO,GROUP_ID");
    O_Data_Table rows;
    if (Sql_Lines_To_Data_Table(session, lines, rows) != 0) return;
    for (int i = 0; i < rows.Rows_Count(); ++i) {
        const std::string group_id = Trim_Text(rows.Get_Cell_AsText("GROUP_ID", i));
        const std::string menu_id = Trim_Text(rows.Get_Cell_AsText("MENU_ID", i));
        O_Icons_Menu_Group* group = nullptr;
        // Each row names one icon, and a group is made at the first row with its id. Rows G1/A,
        // G2/B, G1/C give G1 the icons A and C and G2 the icon B; the captions come from the first
        // row of each group.
        if (const int index = FGroups->Group_Index(group_id); index >= 0) {
            group = FGroups->Get_Group(index);
        } else {
            group = plat::Make<O_Icons_Menu_Group>(this);
            group->set_Parent(this);
            group->set_Id(group_id);
            group->Group_Btn()->Caption().Assign(rows.Get_Cell_AsText("ANAME", i),
                                                 rows.Get_Cell_AsText("LNAME", i));
            FGroups->Add_Group(group);
            group->Group_Btn()->SetBounds(0, 0, Width(), group->Title_Height());
            group->set_Language(Language());
            group->Group_Btn()->Caption_Changed();
        }
        // A row whose menu id the main menu does not have adds no icon, but its group is still
        // there, possibly empty.
        if (O_Menu_Item* entry = FMain_Menu->Get_Menu_Item(menu_id)) Add_Item2Group(group, entry);
    }
}

// Leaves the text untouched when there is no menu or no such entry; the answer is 0 in either
// case.
int O_Groups_Menu_Panel::Get_Group_Caption(std::string_view group_id, O_Text& text) {
    if (FMain_Menu)
        if (const O_Menu_Item* entry = FMain_Menu->Get_Menu_Item(group_id))
            text.Assign(entry->ACaption(), entry->LCaption());
    return 0;
}

void O_Groups_Menu_Panel::Add_Item2Group(O_Icons_Menu_Group* group, O_Menu_Item* entry) {
    auto icon = std::make_unique<O_Icon_Menu_Item>(this, entry);
    O_Icon_Menu_Item* added = icon.get();
    group->Add_Item(std::move(icon));
    added->Btn()->set_Glyph(Icon_Picture(*entry));
    added->set_Language(Language());
}

void O_Groups_Menu_Panel::Park_Scroll_Buttons() {
    // The scroll buttons sit on the open group; back on the side bar they outlive a freed group.
    for (O_CustomSpeedBtn* button : {FUp_Btn, FDown_Btn})
        if (button) {
            button->set_Parent(this);
            button->set_Visible(false);
        }
}

// The queued steps go first because they name groups about to be freed, and the buttons are taken
// back because they may sit on one. Assigning the new list frees the old one with its groups.
void O_Groups_Menu_Panel::Clear_Groups() {
    F_Slides.clear();
    if (F_Slide_Timer) F_Slide_Timer->set_Enabled(false);
    Park_Scroll_Buttons();
    FGroups = std::make_unique<O_Icons_Menu_Groups>(this);
    FActive_Group_Index = -1;
}

int O_Groups_Menu_Panel::Groups_Count() const { return FGroups ? FGroups->Groups_Count() : 0; }

O_Icons_Menu_Group* O_Groups_Menu_Panel::Get_Group(int index) const {
    return FGroups->Get_Group(index);
}

int O_Groups_Menu_Panel::Index_Of(const O_Icons_Menu_Group* group) const {
    for (int i = 0; i < Groups_Count(); ++i)
        if (Get_Group(i) == group) return i;
    return -1;
}

// Null when no group is open or the stored index no longer fits the list, which the scrolling
// methods test for.
O_Icons_Menu_Group* O_Groups_Menu_Panel::Active_Group() const {
    if (FActive_Group_Index < 0 || FActive_Group_Index >= Groups_Count()) return nullptr;
    return Get_Group(FActive_Group_Index);
}

// Gives each group its slot in both stacks, whichever it is in now, and moves it to the slot of
// its current location. With three titles of 20 and a client area from 0 to 440, the upper slots
// are 0, 20, 40 and the lower ones 380, 400, 420.
void O_Groups_Menu_Panel::Position_Groups() {
    int running = ClientRect().Top;
    for (int i = 0; i < Groups_Count(); ++i) {
        O_Icons_Menu_Group* group = Get_Group(i);
        group->FUp_Top = running;
        if (group->FGroup_Location == glUp) group->set_Grp_Top(running);
        running += group->Title_Height();
    }
    running = ClientHeight();
    for (int i = Groups_Count() - 1; i >= 0; --i) {
        O_Icons_Menu_Group* group = Get_Group(i);
        group->FDown_Top = running - group->Title_Height();
        if (group->FGroup_Location == glDown) group->set_Grp_Top(group->FDown_Top);
        running -= group->Title_Height();
    }
    // The distance between the stacks, 380 in that example, is the same for every group while the
    // title heights do not change.
    if (Groups_Count() > 0) FOffset = Get_Group(0)->FDown_Top - Get_Group(0)->FUp_Top;
}

void O_Groups_Menu_Panel::Adjust_Groups() {
    if (!FGroups) return;
    // Queued steps carry tops worked out for the old size, so they are run before the slots
    // change.
    Finish_Slides();
    Position_Groups();
    const int client_width = ClientWidth();
    for (int i = 0; i < Groups_Count(); ++i) {
        O_Icons_Menu_Group* group = Get_Group(i);
        group->SetBounds(0, group->Top(), client_width, group->Height());
        group->Group_Btn()->SetBounds(0, 0, group->ClientWidth(), group->Title_Height());
        for (int j = 0; j < group->Items_Count(); ++j) {
            O_Icon_Menu_Item* icon = group->Get_Item(j);
            // Going through 0 makes the next call a real change of width even when the side bar's
            // width is the same as before.
            icon->Label()->set_Width(0);
            icon->Label()->set_Width(Width());
            // Centres the button: in a client width of 178 it goes to (178 - 35) / 2 = 71.
            icon->Btn()->set_Left((client_width - icon->Btn()->Width()) / 2);
        }
    }
}

void O_Groups_Menu_Panel::SetBounds(int left, int top, int width, int height) {
    O_Panel::SetBounds(left, top, width, height);
    Adjust_Groups();
}

void O_Groups_Menu_Panel::set_Language(T_Language language) {
    O_Panel::set_Language(language);
    // The scroll buttons show pictures only: nothing of theirs depends on the language.
    if (FGroups) FGroups->SetLanguage(language);
}

// Keeps the rule that the groups up to the open one lie in the upper stack and those after it in
// the lower. The index and id change at once, while the height and the scroll buttons wait for the
// slides to end.
void O_Groups_Menu_Panel::set_Active_Group_Index(int index) {
    Finish_Slides();
    if (index == FActive_Group_Index || index < 0 || index > Groups_Count() - 1) return;
    Move_Groups_From(index);
    FActive_Group_Index = index;
    FActive_Group_Id = Get_Group(index)->Id();
    O_Icons_Menu_Group* opened = Get_Group(index);
    Run_After_Slides([this, opened] {
        // The open group reaches from its upper slot to the next group's lower slot: with slots 20
        // and 400 and a title of 20 it becomes 400 + 20 - 20 = 400 high and ends at 420.
        opened->set_Height(opened->FDown_Top + opened->Title_Height() - opened->FUp_Top);
        Show_Scroll_Buttons();
    });
}

// The id is kept even when no group has it. Create must have run, as the list is used without a
// test.
void O_Groups_Menu_Panel::set_Active_Group_Id(std::string_view id) {
    FActive_Group_Id = id;
    if (const int index = FGroups->Group_Index(id); index >= 0) set_Active_Group_Index(index);
}

// Only the groups between the old and the new open one move. Of four groups, going from 0 to 2
// slides 1 and then 2 up and leaves 3 down; going back from 2 to 0 slides 2 and then 1 down.
void O_Groups_Menu_Panel::Move_Groups_From(int index) {
    const int active = FActive_Group_Index;
    if (active < index) {
        for (int i = active + 1; i <= index; ++i)
            if (Get_Group(i)->FGroup_Location == glDown) Get_Group(i)->Move_Up();
    } else if (index < active) {
        for (int i = active; i >= index + 1; --i)
            if (Get_Group(i)->FGroup_Location == glUp) Get_Group(i)->Move_Down();
    }
}

void O_Groups_Menu_Panel::Queue_Slide(O_Icons_Menu_Group* group, int top) {
    // The step holds a plain pointer, so the queue must be emptied before a group is freed, as
    // Clear_Groups and Notification do.
    F_Slides.push_back([group, top] { group->Move_To(top); });
    if (F_Slide_Timer) F_Slide_Timer->set_Enabled(true);
}

void O_Groups_Menu_Panel::Run_After_Slides(std::function<void()> step) {
    if (F_Slides.empty()) {
        step();
        return;
    }
    // The timer needs no start here: a queue that is not empty already had it started by
    // Queue_Slide.
    F_Slides.push_back(std::move(step));
}

// Runs one step, for the timer as well as for Finish_Slides. A tick that finds the queue emptied
// by Clear_Groups or Notification only turns the timer off.
void O_Groups_Menu_Panel::Slide_Step() {
    if (!F_Slides.empty()) {
        // The step is moved out and removed before it runs, so it may change the queue without
        // destroying itself.
        std::function<void()> step = std::move(F_Slides.front());
        F_Slides.pop_front();
        step();
    }
    if (F_Slides.empty() && F_Slide_Timer) F_Slide_Timer->set_Enabled(false);
}

void O_Groups_Menu_Panel::Finish_Slides() {
    while (!F_Slides.empty()) Slide_Step();
}

// Both buttons depend on the open group's final height and icon tops, so this runs after the
// slides and after each new layout.
void O_Groups_Menu_Panel::Show_Scroll_Buttons() {
    O_Icons_Menu_Group* group = Active_Group();
    if (group && group->First_Visible_Item() > 0) {
        FUp_Btn->set_Parent(group);
        FUp_Btn->set_Top(up_button_top);
        FUp_Btn->set_Visible(true);
    } else {
        FUp_Btn->set_Visible(false);
    }
    if (group && group->Items_Count() > 0) {
        const O_Icon_Menu_Item* last = group->Get_Item(group->Items_Count() - 1);
        // In a group 400 high, five icons end at 385 + 75 = 460 and the down button shows at 400 -
        // 15 - 5 = 380. Scrolled by one icon they end at 370 and it hides.
        if (last->Item_Top() + last->Item_Height() > group->Height()) {
            FDown_Btn->set_Parent(group);
            FDown_Btn->set_Top(group->Height() - FDown_Btn->Height() - down_button_margin);
            FDown_Btn->set_Visible(true);
            return;
        }
    }
    FDown_Btn->set_Visible(false);
}

void O_Groups_Menu_Panel::Down_BtnClick() {
    O_Icons_Menu_Group* group = Active_Group();
    // The first visible icon can go no further than the last one, index 4 of five icons; in an
    // empty group nothing happens.
    if (group && group->First_Visible_Item() + 1 <= group->Items_Count() - 1)
        group->set_First_Visible_Item(group->First_Visible_Item() + 1);
}

void O_Groups_Menu_Panel::Up_BtnClick() {
    O_Icons_Menu_Group* group = Active_Group();
    if (group && group->First_Visible_Item() > 0)
        group->set_First_Visible_Item(group->First_Visible_Item() - 1);
}

void O_Groups_Menu_Panel::set_BackGround(const plat::Bitmap& bitmap) {
    FBackGround = bitmap;
    Invalidate();
    // Each group paints the tiles itself, so repainting the side bar alone would leave the old
    // picture on them.
    for (int i = 0; i < Groups_Count(); ++i) Get_Group(i)->Invalidate();
}

}  // namespace qzv
