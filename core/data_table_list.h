// The list of data tables kept under their table id, or under a company id and a table id.
// A client session keeps its tables in one; the client-session list keeps each company's tables
// in another. The list holds references: destroying it frees no table; the delete operations
// free tables one by one.
#pragma once

#include <string_view>

#include "core/data_table.h"
#include "core/object_lists.h"

namespace qzv {

class o_data_table_list : public O_List {
public:
    O_Data_Table* Get_Item(int Index) const;

    // Position of the first table whose id equals table_id upper-cased (and, for the company
    // form, whose company id equals comp_id exactly); -1 when none.
    int get_data_table_index(std::string_view table_id) const;
    int get_comp_data_table_index(std::string_view comp_id, std::string_view data_table_id) const;
    O_Data_Table* get_data_table(std::string_view data_table_id) const;
    O_Data_Table* get_comp_data_table(std::string_view comp_id,
                                      std::string_view data_table_id) const;

    // -1113 when a table with that key is listed; otherwise appended, 0.
    int add_data_table(O_Data_Table* data_table);
    int add_comp_data_table(std::string_view comp_id, O_Data_Table* data_table);
    int replace_data_table(O_Data_Table* data_table);
    int replace_comp_data_table(std::string_view comp_id, O_Data_Table* data_table);
    // -1113 when no table has that key; otherwise taken out (and freed by the delete forms), 0.
    int remove_data_table(std::string_view data_table_id);
    int delete_free_data_table(std::string_view data_table_id);
    int delete_comp_data_table(std::string_view comp_id, std::string_view data_table_id);
    // -1225 when no table has the id old_name; otherwise its id becomes new_name upper-cased, 0.
    int rename_table(std::string_view old_name, std::string_view new_name);
};

}  // namespace qzv
