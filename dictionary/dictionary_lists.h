// Lists of dictionary entries: the entries of one company of a session (sorted by id), the
// company lists of a session, the entries that the modules register at start, and the lookup of
// a session's entry by id.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/object_lists.h"
#include "dictionary/dictionary_entries.h"

namespace qzv {

// The entries of one company, sorted by id. Holds references: freeing the list frees no entry;
// clear_data frees them.
class O_comp_Dict_List : public o_sort_list {
public:
    O_comp_Dict_List() = default;

    void Add(O_Dict* entry);
    O_Dict* Get_Item(int index) const { return static_cast<O_Dict*>(get_obj(index)); }
    // The entry of the id (compared as a name text, ignoring case), or none.
    O_Dict* Get_By_Id(std::string_view id);

    std::string F_Comp_Id;
    std::string f_session_id;
};

// The entries the modules register at start; owns them.
class O_module_Dict_List : public O_Owning_List<O_Dict, O_comp_Dict_List> {};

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

// The global list of module entries, created empty on first use.
O_module_Dict_List& Get_Module_Dict_List();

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
