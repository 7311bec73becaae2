// Lists of dictionary entries and the lookup of a session's entry by id.
#include "dictionary/dictionary_lists.h"

#include <map>

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "core/main_thread.h"
#include "dictionary/session_dictionaries.h"

namespace qzv {

namespace {

std::string Dict_Key(std::string_view id) { return To_Name_Text(Upper_Text(Trim_Text(id))); }

// The session id that the basic sessions resolve a given id to.
std::string Session_Key(std::string_view session_id) {
    if (O_Main_Data::single_session || Is_Empty_Text(session_id)) return Default_Session_Id();
    return std::string(session_id);
}

// Made once and never destroyed: a session may end during the program's static destruction (a
// start-up object that lives that long), after a function-local map would already be gone. Each
// session's lists are freed at its end; the map itself stays reachable to the exit.
std::map<std::string, std::unique_ptr<o_comp_dict_lists>>& Session_Lists() {
    static auto* const lists = new std::map<std::string, std::unique_ptr<o_comp_dict_lists>>;
    return *lists;
}

// The registered list: the only list that frees its entries when it ends.
class O_Registered_Dict_List : public O_module_Dict_List {
public:
    ~O_Registered_Dict_List() override { clear_data(); }
};

}  // namespace

int O_module_Dict_List::Get_index(std::string_view id) {
    if (Is_Empty_Text(id)) return -1;
    return get_index(Dict_Key(id));
}

O_Dict* O_module_Dict_List::Get_By_Id(std::string_view id) {
    const int index = Get_index(id);
    return index < 0 ? nullptr : Get_Item(index);
}

void O_module_Dict_List::Add(O_Dict* entry) {
    if (!entry) return;
    if (Is_Empty_Text(entry->F_Module_Id)) entry->F_Module_Id = "00";
    add_node(entry->FId, entry);
}

void O_module_Dict_List::Delete_Dict(O_Dict* entry) {
    if (entry && indexof(entry) >= 0) Remove(entry);
}

void O_module_Dict_List::assign_from(const O_module_Dict_List& other) {
    for (int i = 0; i < other.count(); ++i) Add(other.Get_Item(i));
}

O_Dict* O_module_Dict_List::Get_By_fld_name(std::string_view name) const {
    const std::string wanted = Trim_Upper_Text(name);
    for (int i = 0; i < count(); ++i)
        if (O_Dict* entry = Get_Item(i);
            entry && Trim_Upper_Text(entry->Fld_Names_Arab()) == wanted)
            return entry;
    return nullptr;
}

void o_comp_dict_lists::clear_dict_lists() {
    // The program's distribution list may hold entries of these lists: it lets go of them before
    // they are freed, so that it never points at a freed entry.
    O_module_Dict_List& distr = Get_Distr_Dict_List();
    for (int i = 0; i < count(); ++i)
        if (O_comp_Dict_List* list = Get_Item(i)) {
            for (int k = 0; k < list->count() && distr.count() > 0; ++k)
                distr.Delete_Dict(list->Get_Item(k));
            list->clear_data();
        }
    clear_data();
}

O_comp_Dict_List* o_comp_dict_lists::get_comp_list(std::string_view comp_id) {
    for (int i = 0; i < count(); ++i) {
        O_comp_Dict_List* list = Get_Item(i);
        if (list && list->F_Comp_Id == comp_id) return list;
    }
    O_comp_Dict_List* list = Add_Owned(std::make_unique<O_comp_Dict_List>());
    list->F_Comp_Id = std::string(comp_id);
    if (!Is_Empty_Text(f_session_id)) list->f_session_id = f_session_id;
    return list;
}

O_Dict* o_comp_dict_lists::add_comp_dict(std::string_view comp_id, O_Dict* entry) {
    get_comp_list(comp_id)->Add(entry);
    return entry;
}

O_Dict* o_comp_dict_lists::get_comp_dict(std::string_view comp_id, std::string_view id) {
    return get_comp_list(comp_id)->Get_By_Id(id);
}

void o_comp_dict_lists::remove_comp_dict(std::string_view comp_id, O_Dict* entry) {
    get_comp_list(comp_id)->Remove(entry);
}

O_module_Dict_List& Get_Module_Dict_List() {
    Assert_Main_Thread();
    static O_Registered_Dict_List list;
    return list;
}

std::unique_ptr<O_module_Dict_List> Get_Module_Dicts(std::string_view module_id) {
    auto result = std::make_unique<O_module_Dict_List>();
    const O_module_Dict_List& all = Get_Module_Dict_List();
    const std::string module = Trim_Upper_Text(module_id);
    for (int i = 0; i < all.count(); ++i) {
        O_Dict* entry = all.Get_Item(i);
        const std::string own = Trim_Upper_Text(entry->F_Module_Id);
        if (module.empty() || own == module || own == "00" || own.empty()) result->Add(entry);
    }
    return result;
}

O_comp_Dict_List& Add_Missing_Dicts(O_comp_Dict_List& comp_list, O_module_Dict_List& list) {
    for (int i = 0; i < list.count(); ++i)
        if (O_Dict* entry = list.Get_Item(i); entry && comp_list.Get_index(entry->FId) < 0)
            comp_list.Add(entry);
    return comp_list;
}

void Merge_Dict_List(O_module_Dict_List& target, O_module_Dict_List& source) {
    for (int i = source.count() - 1; i >= 0; --i) {
        O_Dict* entry = source.Get_Item(i);
        if (!entry) continue;
        const int at = target.Get_index(entry->FId);
        if (at >= 0)
            target.Set_Item(at, entry);
        else
            target.Add(entry);
    }
}

o_comp_dict_lists& Session_Dict_Lists(std::string_view session_id) {
    const std::string key = Session_Key(session_id);
    auto& lists = Session_Lists()[key];
    if (!lists) lists = std::make_unique<o_comp_dict_lists>(key);
    return *lists;
}

void Free_Session_Dict_Lists(std::string_view session_id) {
    Session_Lists().erase(Session_Key(session_id));
}

void Add_Dict_Filter(std::string_view session_id, std::string_view dict_id, std::string_view alias,
                     Text_Lines& lines) {
    if (Is_Empty_Text(dict_id)) return;
    O_Dict* dict = Get_Dict_By_Id(session_id, dict_id);
    if (!dict) return;
    std::string filter;
    dict->Dict_Filter(alias, Logic_False, filter);
    if (filter.empty()) return;
    lines.add(lines.count() > 0 ? "And " + filter : filter);
}

}  // namespace qzv
