// Run-time menu items: values, captions and numbering, the tree below an item, rows of
// S_Menu_Tbl and the permissions by user type.
#include "shell/desktop/run_menu_items.h"

#include "core/field_records.h"
#include "core/main_settings.h"
#include "core/numbers.h"
#include "core/system_params.h"
#include "data/captions.h"
#include "dictionary/dictionary_entries.h"
#include "shell/desktop/run_main_menus.h"
#include "shell/menu_components.h"

namespace qzv {

namespace {

bool is_hidden_dict(const O_Dict& dict) {
    const T_Control_Mode mode = dict.Ctrl_Mode();
    return mode == CONTROL_IS_HIDDEN || mode == CONTROL_IS_ALWAYS_HIDDEN;
}

// A visible item whose raw captions are neither "-" takes a number.
bool takes_list_number(const O_Menu_Item& item) {
    return item.Visible() && Trim_Text(item.Raw_ACaption()) != "-" &&
           Trim_Text(item.Raw_LCaption()) != "-";
}

// Walks plat::Menu_Item rather than O_Menu_Item, so children of any item type below are switched
// too.
void set_visible_tree(plat::Menu_Item& item, bool on) {
    item.set_Visible(on);
    for (int i = 0; i < item.Count(); ++i) set_visible_tree(*item.Items(i), on);
}

// The text of a caption id (first or second language) when caption texts are in use, the caption
// found so far becoming its default; else that caption.
std::string caption_text(const std::string& caption_id, const std::string& caption, bool first) {
    // The raw caption is returned when caption texts are switched off or the id is blank;
    // otherwise it goes along as the fallback.
    if (Main_Sys_Params().Use_Caption_Text() == Logic_False || Is_Empty_Text(caption_id))
        return caption;
    return first ? Get_ACaption_Text(caption_id, caption) : Get_LCaption_Text(caption_id, caption);
}

}  // namespace

// The cast gives null when the owner is not a main menu; Module_Id, session_id and Language each
// have a fallback for that.
O_Menu_Item::O_Menu_Item(plat::Component* owner)
    : plat::Menu_Item(owner), f_main_menu(dynamic_cast<o_main_menu*>(owner)) {}

O_Menu_Item::~O_Menu_Item() = default;

// FPerm has to exist before set_Access_Type, which dereferences it, so an item needs Create before
// its access type or permissions are touched.
void O_Menu_Item::Create() {
    plat::Menu_Item::Create();
    FPerm = std::make_unique<O_Perms>();
    set_Access_Type(NO_ACCESS);
    OnClick = [this](plat::Component*) { Do_Click(); };
}

// ---- Values

void O_Menu_Item::set_Id(std::string_view id) { FId = Trim_Upper_Text(id); }

// The permission set is cleared before it takes the new type, so flags that should survive must be
// assigned after this call.
void O_Menu_Item::set_Access_Type(T_Access_Type type) {
    FAccess_Type = type;
    FPerm->Clear();
    FPerm->SetAccess_Type(type);
}

std::string O_Menu_Item::Module_Id() const {
    if (!FRunning_Module_Id.empty()) return FRunning_Module_Id;
    return f_main_menu ? f_main_menu->FModule_Id : std::string();
}

std::string O_Menu_Item::session_id() const {
    if (f_main_menu) return f_main_menu->f_session_id;
    return Default_Session_Id();
}

// Null when the parent is not an O_Menu_Item, which is what ends the upward walks in menu_level,
// Show_Menu and Set_Menu_Perm.
O_Menu_Item* O_Menu_Item::Father_Menu() const { return dynamic_cast<O_Menu_Item*>(Parent_Item()); }

// A form id found through the dictionary entry is stored in f_form_id, so later calls return it
// even if the module id has changed since. This is why the method is not const.
std::string O_Menu_Item::Form_id() {
    if (f_form_id.empty() && !Is_Empty_Text(FDict_Id) && f_dict)
        f_form_id = f_dict->Module_Form_Id(Module_Id());
    return f_form_id;
}

// The item's own text wins, then the dictionary name when that text is blank; the result then
// serves as default for the caption id.
std::string O_Menu_Item::ACaption() const {
    std::string text = FACaption;
    if (Is_Empty_Text(text) && !Is_Empty_Text(FDict_Id) && f_dict)
        text = f_dict->Obj_Name().AText();
    return caption_text(FCaption_Id, text, true);
}

std::string O_Menu_Item::LCaption() const {
    std::string text = FLCaption;
    if (Is_Empty_Text(text) && !Is_Empty_Text(FDict_Id) && f_dict)
        text = f_dict->Obj_Name().LText();
    return caption_text(FCaption_Id, text, false);
}

void O_Menu_Item::set_ACaption(std::string_view text) {
    FACaption = std::string(text);
    Assign_Caption();
}

void O_Menu_Item::set_LCaption(std::string_view text) {
    FLCaption = std::string(text);
    Assign_Caption();
}

T_Language O_Menu_Item::Language() const {
    return f_main_menu ? f_main_menu->Language() : LANG_NONE;
}

O_Menu_Item* O_Menu_Item::Get_Item(int index) const {
    return dynamic_cast<O_Menu_Item*>(Items(index));
}

// A top item is level 1, so an item two steps below it is level 3.
int O_Menu_Item::menu_level() const {
    const O_Menu_Item* father = Father_Menu();
    return father ? father->menu_level() + 1 : 1;
}

// ---- Captions and numbering

bool O_Menu_Item::Is_Separator() const {
    // A dash in either language is enough, but for blanks both texts must be blank; a text in one
    // language alone makes an ordinary item.
    return FACaption == "-" || FLCaption == "-" ||
           (Is_Empty_Text(FACaption) && Is_Empty_Text(FLCaption));
}

void O_Menu_Item::Assign_Caption() {
    if (Is_Separator()) {
        set_Caption("-");
        return;
    }
    std::string prefix;
    // List order 0 means no number, so the caption gets no accelerator prefix; any other order
    // puts "&", its character and a space in front.
    if (List_order != 0) prefix = std::string("&") + Accelerator_Char(List_order) + " ";
    set_Caption(prefix + (Language() == Get_Lang1() ? ACaption() : LCaption()));
}

// Rebuilds this item's caption from the list order its father has just given it, then numbers the
// direct children before going deeper.
void O_Menu_Item::Adjust_Order_List() {
    Assign_Caption();
    int counter = 0;
    for (int i = 0; i < Count(); ++i) {
        O_Menu_Item* item = Get_Item(i);
        if (!item) continue;
        // Items that take no number repeat the count so far: visible A, a dash, hidden B and
        // visible C get 1, 1, 1 and 2. One that comes before the first numbered item gets 0.
        if (takes_list_number(*item)) ++counter;
        item->List_order = counter;
    }
    // Recursion waits until all children are numbered, because each child's call builds its
    // caption from its List_order.
    for (int i = 0; i < Count(); ++i)
        if (O_Menu_Item* item = Get_Item(i)) item->Adjust_Order_List();
}

void O_Menu_Item::add(O_Menu_Item* item) {
    // The menu is set before Assign_Caption runs, since the caption's language comes from it.
    item->f_main_menu = f_main_menu;
    Add(item);
    // This order is simply the position, so the third child gets 3 even after a hidden item or a
    // dash; Adjust_Order_List gives the final numbers.
    item->List_order = Count();
    item->Assign_Caption();
}

// Sets neither list order nor caption, so the caller has to renumber afterwards, as Insert_Menu
// does.
void O_Menu_Item::insert(int index, O_Menu_Item* item) {
    item->f_main_menu = f_main_menu;
    Insert(index, item);
}

// ---- Structure

void O_Menu_Item::Insert_Menu(O_Menu_Item* item) {
    item->f_main_menu = f_main_menu;
    bool had_id = false;
    for (int i = 0; i < Count(); ++i) {
        O_Menu_Item* son = Get_Item(i);
        // Ids stay unique among the children: a different item with the same id is freed with its
        // whole subtree, while the item itself is only taken out to be placed again.
        if (!son || !Same_Text(son->Id(), item->Id())) continue;
        had_id = true;
        if (son == item)
            Remove(item);
        else
            Delete_Menu(son->Id());
        // The child list has just changed, so the loop must not go on with its old index.
        break;
    }
    // Only an item whose id was already here is placed by order. With 10 and 30 left, an item of
    // order 20 goes in at index 1; equal orders keep the newcomer behind. A new id, an order of 0
    // or less, or no greater sibling leads to the append below.
    if (had_id && item->F_Order > 0) {
        for (int i = 0; i < Count(); ++i) {
            O_Menu_Item* son = Get_Item(i);
            if (!son || son->F_Order <= item->F_Order) continue;
            insert(i, item);
            item->List_order = Count();
            item->Assign_Caption();
            Adjust_Order_List();
            return;
        }
    }
    add(item);
}

// Looks at direct children only and does not free the item, so the caller must place it again or
// free it.
O_Menu_Item* O_Menu_Item::Remove_menu_from_list(std::string_view id) {
    for (int i = 0; i < Count(); ++i) {
        O_Menu_Item* son = Get_Item(i);
        if (son && Same_Text(son->Id(), id)) {
            Remove(son);
            return son;
        }
    }
    return nullptr;
}

void O_Menu_Item::Delete_Menu(std::string_view id) {
    O_Menu_Item* son = Remove_menu_from_list(id);
    if (!son) return;
    Adjust_Order_List();
    // The id is no longer read at this point, so a caller may pass the item's own id, as
    // Insert_Menu does.
    Free_Menu_Tree(son);
}

// Tests each child before its descendants; the item the call is made on is not tested itself.
O_Menu_Item* O_Menu_Item::Get_Menu_Son(std::string_view id) const {
    for (int i = 0; i < Count(); ++i) {
        O_Menu_Item* son = Get_Item(i);
        if (!son) continue;
        if (Same_Text(son->Id(), id)) return son;
        if (O_Menu_Item* found = son->Get_Menu_Son(id)) return found;
    }
    return nullptr;
}

void O_Menu_Item::Copy_Sons_From_menu_Item(const O_Menu_Item& source) {
    if (!f_main_menu) return;
    for (int i = 0; i < source.Count(); ++i) {
        const O_Menu_Item* from = source.Get_Item(i);
        if (!from) continue;
        // The search covers the whole main menu, not just this branch. An item found elsewhere
        // keeps its place and values, and only its missing sub-items are added below it.
        O_Menu_Item* target = f_main_menu->Get_Menu_Item(from->Id());
        if (!target) {
            target = f_main_menu->Create_Menu_Item();
            target->Assign_From_menu(*from);
            Insert_Menu(target);
        }
        target->Copy_Sons_From_menu_Item(*from);
    }
}

// Copies values only; sub-items are left to Copy_Sons_From_menu_Item.
void O_Menu_Item::Assign_From_menu(const O_Menu_Item& source) {
    FId = source.FId;
    FFather_Id = source.FFather_Id;
    F_Order = source.F_Order;
    set_Break(source.Break());
    set_Enabled(source.Enabled());
    F_In_Bar = source.F_In_Bar;
    F_Has_Icon = source.F_Has_Icon;
    FACaption = source.FACaption;
    FLCaption = source.FLCaption;
    FCaption_Id = source.FCaption_Id;
    FGroup_Id = source.FGroup_Id;
    f_form_id = source.f_form_id;
    F_Form_Param = source.F_Form_Param;
    F_Exe_Name = source.F_Exe_Name;
    FDict_Id = source.FDict_Id;
    f_dict = source.f_dict;
    set_HelpContext(source.HelpContext());
    set_Visible(source.Visible());
    // Must come before the flags are copied, because setting the type clears the permission set.
    set_Access_Type(source.FAccess_Type);
    FPerm->Assign(*source.FPerm);
    Assign_Caption();
}

void O_Menu_Item::Assign_From_QZVMenu(const O_QZVMenuItem* design) {
    // A null or hidden design entry leaves the item exactly as it was.
    if (!design || !design->Visible) return;
    set_Id(design->Id);
    const O_QZVMenuItem* parent = design->Parent();
    FFather_Id = parent ? Trim_Upper_Text(parent->Id) : std::string();
    if (!parent) F_Order = -1;
    set_Enabled(design->Enabled);
    F_In_Bar = design->InBar;
    F_Has_Icon = design->HasIcon;
    FACaption = design->ACaption;
    FLCaption = design->LCaption;
    FCaption_Id = design->Caption_id;
    FGroup_Id = design->Group_Id;
    f_form_id = design->Form_id;
    F_Form_Param = design->Form_Param;
    FDict_Id = design->Dict_Id;
    set_HelpContext(design->HelpContext);
    set_Access_Type(design->Access_Type);
    set_Checked(design->Checked());
    set_Default(design->Default);
    set_GroupIndex(design->GroupIndex());
    set_Hint(design->Hint);
    set_RadioItem(design->RadioItem());
    set_ShortCut(design->ShortCut);
    set_Break(design->Break != mbNone);
    set_Visible(design->Visible);
    // Without a handler in the design, the one set in Create stays and clicks go to Do_Click.
    if (design->OnClick) OnClick = design->OnClick;
    // Follows set_Visible, which would otherwise show an item that its dictionary entry hides.
    Set_Dict_Prop();
    while (Count() > 0) Free_Menu_Tree(Items(Count() - 1));
    for (int i = 0; i < design->Count(); ++i) {
        const O_QZVMenuItem* sub = design->GetItem(i);
        // Hidden entries are skipped before an item is made, since Assign_From_QZVMenu would
        // return at once and leave a blank one in the menu.
        if (!sub->Visible || !f_main_menu) continue;
        O_Menu_Item* item = f_main_menu->Create_Menu_Item();
        item->Assign_From_QZVMenu(sub);
        Insert_Menu(item);
    }
    Assign_Caption();
}

// ---- Hiding and showing

void O_Menu_Item::Hide_Menu(std::string_view id) {
    // Reaches this item or a direct child, nothing deeper, and hides the whole subtree. List
    // orders are not redone here, unlike in Hide_Menu_with_sons.
    O_Menu_Item* target = Trim_Upper_Text(id) == FId ? this : nullptr;
    for (int i = 0; !target && i < Count(); ++i)
        if (O_Menu_Item* son = Get_Item(i); son && Same_Text(son->Id(), id)) target = son;
    if (target) set_visible_tree(*target, false);
}

void O_Menu_Item::Hide_Menu_with_sons() {
    // Hidden first so that the father's renumbering passes over it: of siblings 1, 2 and 3, hiding
    // the second turns the third into 2.
    set_Visible(false);
    Adjust_Order_List();
    if (O_Menu_Item* father = Father_Menu()) father->Adjust_Order_List();
    for (int i = 0; i < Count(); ++i)
        if (O_Menu_Item* son = Get_Item(i)) son->Hide_Menu_with_sons();
}

void O_Menu_Item::Show_Menu(std::string_view id) {
    O_Menu_Item* target = Trim_Upper_Text(id) == FId ? this : nullptr;
    for (int i = 0; !target && i < Count(); ++i)
        if (O_Menu_Item* son = Get_Item(i); son && Same_Text(son->Id(), id)) target = son;
    // Every ancestor is shown as well, since an item under a hidden father could not be reached;
    // its sub-items keep their own state.
    for (O_Menu_Item* item = target; item; item = item->Father_Menu()) item->set_Visible(true);
}

void O_Menu_Item::Show_Menu_with_sons() { set_visible_tree(*this, true); }

// Rebuilds the captions of the subtree in the menu's current language; list orders stay as they
// are.
void O_Menu_Item::Switch_Sons() {
    Assign_Caption();
    for (int i = 0; i < Count(); ++i)
        if (O_Menu_Item* son = Get_Item(i)) son->Switch_Sons();
}

// ---- Dictionary

void O_Menu_Item::Set_Dict_Prop() {
    // Works one way: it can hide an item but does not show it again when the entry is no longer
    // hidden.
    if (!Is_Empty_Text(FDict_Id) && f_dict && is_hidden_dict(*f_dict)) set_Visible(false);
}

void O_Menu_Item::Update_Menu_By_Dict(std::string_view dict_id) {
    if (Same_Text(FDict_Id, dict_id)) Set_Dict_Prop();
    // The walk goes on below a match, because several items may share one dictionary id.
    for (int i = 0; i < Count(); ++i)
        if (O_Menu_Item* son = Get_Item(i)) son->Update_Menu_By_Dict(dict_id);
}

void O_Menu_Item::Refresh_Menu_Item() {
    Set_Dict_Prop();
    for (int i = 0; i < Count(); ++i)
        if (O_Menu_Item* son = Get_Item(i)) son->Refresh_Menu_Item();
}

// ---- Rows of S_Menu_Tbl

void O_Menu_Item::Fill_From_Flds(const O_Flds& row, T_Logic exists) {
    set_Id(row.get_text("MENU_ID"));
    F_Order = Num_To_Int(row.get_num("MENU_ORDER"));
    // An empty column keeps the item's present value, so a row may override just some texts. The
    // id, order, program name, bar and icon flags and help id are overwritten regardless.
    auto take = [&row](std::string_view name, std::string& target) {
        if (std::string text = row.get_text(name); !text.empty()) target = std::move(text);
    };
    take("ACAPTION", FACaption);
    take("LCAPTION", FLCaption);
    take("FORM_ID", f_form_id);
    take("DICT_ID", FDict_Id);
    take("FORM_PARAM", F_Form_Param);
    take("FATHER_ID", FFather_Id);
    take("GROUP_ID", FGroup_Id);
    F_Exe_Name = Trim_Upper_Text(row.get_text("EXE_NAME"));
    F_In_Bar = row.get_logic("IN_BAR");
    F_Has_Icon = row.get_logic("HAS_ICON");
    // An item that already exists keeps its access type, and with it the permission flags that
    // set_Access_Type would clear.
    if (const std::string access = row.get_text("ACCESSTYPE");
        exists != Logic_True && !access.empty())
        set_Access_Type(Text_To_Access_Type(access));
    // An empty value leaves the state alone; any other value that does not read as true disables
    // the item.
    if (!row.get_text("ACTIVATE").empty()) set_Enabled(row.get_logic("ACTIVATE") == Logic_True);
    if (row.Fld_Is_Exist("VISIBLE") && !row.get_text("VISIBLE").empty())
        set_Visible(row.get_logic("VISIBLE") == Logic_True);
    set_HelpContext(Num_To_Int(row.get_num("HELP_ID")));
    if (const std::string id = row.get_text("CAPTION_ID");
        !id.empty() && Main_Sys_Params().Use_Caption_Text() == Logic_True)
        FCaption_Id = id;
    Set_Dict_Prop();
    Assign_Caption();
}

// Writes the columns that Fill_From_Flds reads, and returns 0 in every case.
int O_Menu_Item::Menu2Flds(O_Flds& flds) {
    flds.Add_Text_Fld("MENU_ID", FId);
    flds.Add_Num_Fld("MENU_ORDER", F_Order);
    flds.Add_Text_Fld("FATHER_ID", FFather_Id);
    flds.Add_Logic_Fld("IN_BAR", F_In_Bar);
    flds.Add_Logic_Fld("HAS_ICON", F_Has_Icon);
    flds.Add_Text_Fld("ACCESSTYPE", Access_Type_To_Text(FAccess_Type));
    flds.Add_Text_Fld("ACAPTION", FACaption);
    flds.Add_Text_Fld("LCAPTION", FLCaption);
    flds.Add_Text_Fld("GROUP_ID", FGroup_Id);
    // Goes through Form_id() so that a form known only from the dictionary entry is written too.
    flds.Add_Text_Fld("FORM_ID", Form_id());
    flds.Add_Text_Fld("FORM_PARAM", F_Form_Param);
    flds.Add_Text_Fld("EXE_NAME", F_Exe_Name);
    flds.Add_Text_Fld("DICT_ID", FDict_Id);
    flds.Add_Text_Fld("CAPTION_ID", FCaption_Id);
    flds.Add_Num_Fld("HELP_ID", HelpContext());
    flds.Add_Logic_Fld("ACTIVATE", Bool_To_Logic(Enabled()));
    flds.Add_Logic_Fld("VISIBLE", Bool_To_Logic(Visible()));
    return 0;
}

// ---- Permissions

void O_Menu_Item::Set_Menu_Perm(T_User_Type user_type, const O_Menu_Item_Perm* menu_perm) {
    // Builds a default set from the user type and access type, lets the module's own permissions
    // for this item replace it, then opens the way down to the item.
    std::unique_ptr<O_Perms> perms;
    switch (user_type) {
        case utNORMAL_USER:
            perms = O_Perms::CreateNormal(FAccess_Type);
            break;
        case utDATA_ENTRY_USER:
            // Only read-write items get the input set; for data entry users the rest fall back to
            // the normal set, as non-report items do for query users.
            perms = FAccess_Type == READ_WRITE_ACCESS ? O_Perms::CreateInput()
                                                      : O_Perms::CreateNormal(FAccess_Type);
            break;
        case utQUERY_REPORT_USER:
            perms = FAccess_Type == REPORT_ACCESS ? O_Perms::CreateOutput()
                                                  : O_Perms::CreateNormal(FAccess_Type);
            break;
        default:
            perms = O_Perms::CreateSuper(FAccess_Type);
            break;
    }
    if (menu_perm && menu_perm->Perm) perms->Assign(*menu_perm->Perm);
    FPerm->Assign(*perms);
    if (FPerm->Has_One_True() != Logic_True) return;
    // One flag here gives every ancestor the access flag, so the sections leading to a permitted
    // item count as permitted themselves.
    for (O_Menu_Item* father = Father_Menu(); father; father = father->Father_Menu())
        father->FPerm->Put(ptACCESS_PERM, Logic_True);
}

void O_Menu_Item::Assign_Perm(T_User_Type user_type, const O_main_Menu_Perm* module_perms) {
    // The item comes before its children because Set_Menu_Perm overwrites FPerm: in the reverse
    // order, the access flag a permitted child puts on its father would be lost.
    Set_Menu_Perm(user_type, module_perms ? module_perms->Get(FId) : nullptr);
    for (int i = 0; i < Count(); ++i)
        if (O_Menu_Item* son = Get_Item(i)) son->Assign_Perm(user_type, module_perms);
}

}  // namespace qzv
