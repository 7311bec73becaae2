// Module data modules, their design-time components and the field-transaction registry.
#include "dictionary/data_modules.h"

#include "core/field_records.h"
#include "core/main_settings.h"
#include "core/main_thread.h"
#include "core/text_basics.h"
#include "data/table_registry.h"
#include "dictionary/dictionary_lists.h"

namespace qzv {

// The base component is created before the design is read. Design is handed over as a callback, so
// it runs under the control of Read_Design.
void O_Data_Module::Create() {
    plat::Component::Create();
    Read_Design([this] { Design(); });
}

// One list serves the whole program and is made on the first call. It has no lock, so each access
// first checks that it runs on the main thread.
TDLL_module_list& DLL_Module_List() {
    Assert_Main_Thread();
    static TDLL_module_list list;
    return list;
}

// The module takes itself off the list so that no pointer to a destroyed module stays there. The
// position is negative when Create never ran. Because the list is reached here, modules have to be
// destroyed on the main thread too.
TDLLModule::~TDLLModule() {
    TDLL_module_list& list = DLL_Module_List();
    if (int at = list.indexof(this); at >= 0) list.delete_item(at);
}

// The module joins the list only after its design was read, so a module found there already has
// its designed components.
void TDLLModule::Create() {
    O_Data_Module::Create();
    DLL_Module_List().add(this);
}

// Answers the first menu among the components that passes all the tests, or null. The lookup also
// has a lasting effect: a menu with a blank module id is given this module's id.
O_Module_Menu* TDLLModule::Get_Menu_By_id(std::string_view id, std::string_view sub_menu_id) {
    const std::string wanted = Upper_Text(id);
    for (plat::Component* c : Components()) {
        auto* menu = dynamic_cast<O_Module_Menu*>(c);
        if (!menu) continue;
        if (Is_Empty_Text(menu->Module_Id)) menu->Module_Id = Module_Id;
        if (Upper_Text(menu->Module_Id) != Upper_Text(Module_Id)) continue;
        // A menu matches by its own id without regard to case, or by its module id written
        // exactly. Asking with the module's own id therefore gives the first menu of the module
        // that also passes the submenu test.
        if (Upper_Text(menu->Id) != wanted && menu->Module_Id != id) continue;
        if (!Is_Empty_Text(sub_menu_id) && menu->Sub_Menu_Id != sub_menu_id) continue;
        return menu;
    }
    return nullptr;
}

// ---- Items and collections

void O_StringItem::Assign(const O_StringItem& other) {
    ID = other.ID;
    AText = other.AText;
    LText = other.LText;
}

// An ID of -1 stands for an item without a number and shows the class name. ID 3 with the Latin
// text "Cash" shows "3-Cash".
std::string O_StringItem::GetDisplayName() const {
    return ID == -1 ? std::string("O_StringItem") : std::to_string(ID) + "-" + LText;
}

// The old items are freed before the copying starts, so the source has to be a different
// collection. The items are copied one by one and not shared.
void O_StringCollection::Assign(const O_StringCollection& other) {
    free_items();
    for (const auto& item : other) Add()->Assign(*item);
}

void O_Caption_Item::Assign(const O_Caption_Item& other) {
    ID = other.ID;
    AText = other.AText;
    LText = other.LText;
}

void O_Caption_Collection::Assign(const O_Caption_Collection& other) {
    free_items();
    for (const auto& item : other) Add()->Assign(*item);
}

void O_Fld_Item::Assign(const O_Fld_Item& other) {
    ID = other.ID;
    Dict_Id = other.Dict_Id;
    // Only the pointer is copied, so both items refer to the same table info.
    Master_Table_Info = other.Master_Table_Info;
    f_master_table_info_name = other.f_master_table_info_name;
    Fld_Name = other.Fld_Name;
    Fld_Ctrl = other.Fld_Ctrl;
}

// While the table info is set, its current name is stored on each call; once the pointer is
// cleared the last stored name is still answered.
std::string O_Fld_Item::master_table_Info_name() {
    if (Master_Table_Info) f_master_table_info_name = Master_Table_Info->Name();
    return f_master_table_info_name;
}

void O_Trans::Assign(const O_Trans& other) {
    free_items();
    for (const auto& item : other) Add()->Assign(*item);
}

void O_Modules_Collection::Assign(const O_Modules_Collection& other) {
    free_items();
    for (const auto& item : other) Add()->Module_Id = item->Module_Id;
}

void O_Ctrl_Concurency::Assign_From_Collection(const O_Concurency_Item& item) {
    ID = item.ID;
    Form_Id = item.Form_Id;
    Ctrl_Id = item.Ctrl_Id;
}

// ---- O_Fld_Transaction

std::string O_Fld_Transaction::Fld_Name() const {
    // The field's own name goes first. The dictionary is used only if it was already found, since
    // this method does not look it up: with just Dict_Id set, call Dictionary() before it or the
    // name is empty.
    if (!F_Fld_Name.empty() || !F_Dictionary) return F_Fld_Name;
    return F_Dictionary->AFld_Name();
}

std::string O_Fld_Transaction::master_Table_Info_Name() {
    if (Master_Table_Info) F_master_Table_Info_Name = Master_Table_Info->Name();
    return F_master_Table_Info_Name;
}

// The entry is looked up on first use, in the default session, and then kept, so a later change of
// Dict_Id does not replace it. A failed lookup is tried again on the next call.
O_Dict* O_Fld_Transaction::Dictionary() {
    if (!F_Dictionary && !Is_Empty_Text(Dict_Id))
        F_Dictionary = Get_Dict_By_Id(Default_Session_Id(), Dict_Id);
    return F_Dictionary;
}

void O_Fld_Transaction::Assign(const O_Fld_Transaction& a) {
    Dict_Id = a.Dict_Id;
    Class_Id = a.Class_Id;
    Master_Table_Info = a.Master_Table_Info;
    // The stored name is copied and not the answer of Fld_Name(), so an empty name can still fall
    // back on the dictionary.
    F_Fld_Name = a.F_Fld_Name;
    Fld_Ctrl = a.Fld_Ctrl;
}

void O_Fld_Transaction::Assign_From_Fld_Item(O_Fld_Item& a) {
    Dict_Id = a.Dict_Id;
    Master_Table_Info = a.Master_Table_Info;
    // Taken through the method, which first refreshes the item's stored name from its table info;
    // this is why the item is not const.
    F_master_Table_Info_Name = a.master_table_Info_name();
    F_Fld_Name = a.Fld_Name;
    Fld_Ctrl = a.Fld_Ctrl;
}

void O_Fld_Transaction::Flds2Class(const O_Flds& flds) {
    Dict_Id = flds.get_text("DICT_ID");
    Class_Id = flds.get_text("CLASS_ID");
    F_Fld_Name = flds.get_text("FLD_NAME");
    Fld_Ctrl = flds.get_text("CTRL_NAME");
    Table_Id = flds.get_text("TABLE_ID");
    DB_Type = static_cast<int>(flds.get_num("DB_TYPE"));
}

// ---- The registry

O_Owning_List<O_Fld_Transaction>& Fld_Trans_Registry() {
    Assert_Main_Thread();
    static O_Owning_List<O_Fld_Transaction> registry;
    return registry;
}

// The transactions handed out by Get_Trans_Of_Dict belong to the registry, so lists filled from it
// must not be used after this call.
void Clear_Fld_Trans_Registry() { Fld_Trans_Registry().clear_data(); }

// Adds to the list without emptying it and compares ids without regard to case. The answer speaks
// only of this call: -1 means nothing was added, even if the list already held items.
int Get_Trans_Of_Dict(std::string_view dict_id, O_List& list) {
    const std::string wanted = Upper_Text(dict_id);
    int found = 0;
    O_Owning_List<O_Fld_Transaction>& registry = Fld_Trans_Registry();
    for (int i = 0; i < registry.count(); ++i) {
        O_Fld_Transaction* trans = registry.Item(i);
        if (trans && Upper_Text(trans->Dict_Id) == wanted) {
            list.add(trans);
            ++found;
        }
    }
    return found == 0 ? -1 : 0;
}

std::unique_ptr<O_Trans_Tables> Trans_List_Of_Dict(std::string_view dict_id) {
    auto list = Make<O_Trans_Tables>();
    // A blank id is stopped here because it would otherwise match transactions that have no
    // dictionary id. The -1 for no match is dropped, so callers have to look at the list's count.
    if (!Is_Empty_Text(dict_id)) Get_Trans_Of_Dict(dict_id, *list);
    return list;
}

}  // namespace qzv
