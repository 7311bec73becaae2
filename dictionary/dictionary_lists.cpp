// Lists of dictionary entries and the lookup of a session's entry by id.
#include "dictionary/dictionary_lists.h"

#include <map>

#include "core/basic_sessions.h"
#include "core/main_settings.h"

namespace qzv {

namespace {

std::string Dict_Key(std::string_view id) { return To_Name_Text(Upper_Text(Trim_Text(id))); }

// The session id that the basic sessions resolve a given id to.
std::string Session_Key(std::string_view session_id) {
    if (O_Main_Data::single_session || Is_Empty_Text(session_id)) return Default_Session_Id();
    return std::string(session_id);
}

std::map<std::string, std::unique_ptr<o_comp_dict_lists>>& Session_Lists() {
    static std::map<std::string, std::unique_ptr<o_comp_dict_lists>> lists;
    return lists;
}

}  // namespace

void O_comp_Dict_List::Add(O_Dict* entry) {
    if (entry) add_node(entry->FId, entry);
}

O_Dict* O_comp_Dict_List::Get_By_Id(std::string_view id) {
    if (Is_Empty_Text(id)) return nullptr;
    return static_cast<O_Dict*>(get_by_key(Dict_Key(id)));
}

void o_comp_dict_lists::clear_dict_lists() {
    for (int i = 0; i < count(); ++i)
        if (O_comp_Dict_List* list = Get_Item(i)) list->clear_data();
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
    static O_module_Dict_List list;
    return list;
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
