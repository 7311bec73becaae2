// The list of data tables under table ids and company ids.
#include "core/data_table_list.h"

#include "core/text_basics.h"

namespace qzv {

namespace {
constexpr int Code_Exists = -1113;  // also answers a missing table on removal
constexpr int Data_Not_Exists = -1225;
}  // namespace

O_Data_Table* o_data_table_list::Get_Item(int Index) const {
    // The cast is unchecked, so the list must hold nothing but O_Data_Table objects.
    return static_cast<O_Data_Table*>(get_obj(Index));
}

// Only the asked id is upper-cased, so "items" finds a table stored as "ITEMS", while a table
// whose F_Id holds lower-case letters is not matched. Company ids are ignored and the lowest
// position wins; empty entries are skipped.
int o_data_table_list::get_data_table_index(std::string_view table_id) const {
    std::string id = Upper_Text(table_id);
    for (int i = 0; i < count(); ++i)
        if (O_Data_Table* t = Get_Item(i); t && t->F_Id == id) return i;
    return -1;
}

int o_data_table_list::get_comp_data_table_index(std::string_view comp_id,
                                                 std::string_view data_table_id) const {
    std::string id = Upper_Text(data_table_id);
    // The company id must match exactly, case included; only the table id is upper-cased.
    for (int i = 0; i < count(); ++i)
        if (O_Data_Table* t = Get_Item(i); t && t->F_Id == id && t->F_comp_Id == comp_id) return i;
    return -1;
}

O_Data_Table* o_data_table_list::get_data_table(std::string_view data_table_id) const {
    int i = get_data_table_index(data_table_id);
    return i < 0 ? nullptr : Get_Item(i);
}

O_Data_Table* o_data_table_list::get_comp_data_table(std::string_view comp_id,
                                                     std::string_view data_table_id) const {
    int i = get_comp_data_table_index(comp_id, data_table_id);
    return i < 0 ? nullptr : Get_Item(i);
}

int o_data_table_list::add_data_table(O_Data_Table* data_table) {
    // This check spans all companies: an id already listed under one company is refused here,
    // though add_comp_data_table would accept it for another.
    if (get_data_table_index(data_table->F_Id) >= 0) return Code_Exists;
    add(data_table);
    return 0;
}

int o_data_table_list::add_comp_data_table(std::string_view comp_id, O_Data_Table* data_table) {
    if (get_comp_data_table_index(comp_id, data_table->F_Id) >= 0) return Code_Exists;
    // Set only after the duplicate check, so a refused table keeps its former company id.
    data_table->F_comp_Id.assign(comp_id);
    add(data_table);
    return 0;
}

int o_data_table_list::replace_data_table(O_Data_Table* data_table) {
    // The result is ignored because having no earlier table is fine. The old one must go first, or
    // the add would answer Code_Exists.
    delete_free_data_table(data_table->F_Id);
    return add_data_table(data_table);
}

int o_data_table_list::replace_comp_data_table(std::string_view comp_id, O_Data_Table* data_table) {
    delete_comp_data_table(comp_id, data_table->F_Id);
    return add_comp_data_table(comp_id, data_table);
}

int o_data_table_list::remove_data_table(std::string_view data_table_id) {
    int i = get_data_table_index(data_table_id);
    if (i < 0) return Code_Exists;
    delete_item(i);
    return 0;
}

int o_data_table_list::delete_free_data_table(std::string_view data_table_id) {
    int i = get_data_table_index(data_table_id);
    if (i < 0) return Code_Exists;
    delete_free(i);
    return 0;
}

int o_data_table_list::delete_comp_data_table(std::string_view comp_id,
                                              std::string_view data_table_id) {
    int i = get_comp_data_table_index(comp_id, data_table_id);
    if (i < 0) return Code_Exists;
    delete_free(i);
    return 0;
}

int o_data_table_list::rename_table(std::string_view old_name, std::string_view new_name) {
    int i = get_data_table_index(old_name);
    if (i < 0) return Data_Not_Exists;
    // Upper-casing keeps the table findable, since lookups compare with an upper-cased id. A
    // missing old name answers -1225, unlike the removals, which answer -1113.
    Get_Item(i)->F_Id = Upper_Text(new_name);
    return 0;
}

}  // namespace qzv
