// Lists of dictionary entries: entries under their ids, the entries of one company of a session,
// the company lists of a session, the entries that the modules register at start, and the lookup
// of a session's entry by id.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/object_lists.h"
#include "dictionary/dictionary_entries.h"

namespace qzv {

// Entries under their ids (looked up trimmed and upper-cased). Holds references: freeing the
// list, or taking an entry out, frees no entry; only clear_data does.
class O_module_Dict_List : public o_sort_list {
public:
    O_module_Dict_List() = default;

    // The index of the entry of the id, -1 when none.
    virtual int Get_index(std::string_view id);
    virtual O_Dict* Get_By_Id(std::string_view id);
    // Gives an empty module id "00" and adds the entry unless its id is held already.
    virtual void Add(O_Dict* entry);
    O_Dict* Get_Item(int index) const { return static_cast<O_Dict*>(get_obj(index)); }
    void Set_Item(int index, O_Dict* entry) { set_obj(index, entry); }
    void Delete(int index) { delete_item(index); }
    // Takes the entry out when it is held.
    void Delete_Dict(O_Dict* entry);
    // Adds every entry of the other list.
    void assign_from(const O_module_Dict_List& other);
    // The first entry whose Arabic key-column text is the name (trimmed, case ignored).
    O_Dict* Get_By_fld_name(std::string_view name) const;
};

// The entries of one company of a session.
class O_comp_Dict_List : public O_module_Dict_List {
public:
    std::string F_Comp_Id;
    std::string f_session_id;
};

// The company lists of one session; owns the company lists (not their entries, which
// clear_dict_lists frees).
class o_comp_dict_lists : public O_Owning_List<O_comp_Dict_List> {
public:
    explicit o_comp_dict_lists(std::string_view session_id) : f_session_id(session_id) {}
    ~o_comp_dict_lists() override { clear_dict_lists(); }

    // Empties every company list, freeing its entries, then frees the company lists.
    void clear_dict_lists();
    O_comp_Dict_List* Get_Item(int index) const {
        return static_cast<O_comp_Dict_List*>(get_obj(index));
    }
    // The company list of the id, created empty and appended when missing.
    O_comp_Dict_List* get_comp_list(std::string_view comp_id);
    // Adds the entry to the company list and gives it back.
    O_Dict* add_comp_dict(std::string_view comp_id, O_Dict* entry);
    O_Dict* get_comp_dict(std::string_view comp_id, std::string_view id);
    // Takes the entry out without freeing it.
    void remove_comp_dict(std::string_view comp_id, O_Dict* entry);

    std::string f_session_id;
};

// The registered entries (those the modules declare), created empty on first use. They belong
// to it and stay while the program runs; its end frees them.
O_module_Dict_List& Get_Module_Dict_List();
// A new list (freeing no entry) of the registered entries of the module, of module "00" and of
// no module; every registered entry for an empty module.
std::unique_ptr<O_module_Dict_List> Get_Module_Dicts(std::string_view module_id);
// Adds to the company list each entry of the list whose id it lacks; answers the company list.
O_comp_Dict_List& Add_Missing_Dicts(O_comp_Dict_List& comp_list, O_module_Dict_List& list);
// Walks the source from its last entry to its first: an entry whose id the target holds replaces
// it there, others are added.
void Merge_Dict_List(O_module_Dict_List& target, O_module_Dict_List& source);

// The dictionary lists of a session (created on first use), and their release.
o_comp_dict_lists& Session_Dict_Lists(std::string_view session_id);
void Free_Session_Dict_Lists(std::string_view session_id);

// The entry of the id for the session's company, built on first use (session_dictionaries.cpp);
// none for a blank or unknown id.
O_Dict* Get_Dict_By_Id(std::string_view session_id, std::string_view dict_id);

// Appends the dictionary's filter for the alias as one line ("And " in front when the list holds
// lines already); nothing for a blank or unknown id or an empty filter.
void Add_Dict_Filter(std::string_view session_id, std::string_view dict_id, std::string_view alias,
                     Text_Lines& lines);

}  // namespace qzv
