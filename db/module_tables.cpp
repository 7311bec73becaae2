/*
 * Builds declarations of module tables and keeps the list of functions that produce them.
 */
#include "db/module_tables.h"

namespace qzv {

T_System_Table Module_Table(std::string_view name, std::string_view table_id,
                            std::string_view module_id, std::vector<std::string_view> columns,
                            std::vector<std::string_view> indexes) {
    T_System_Table table{name, SYS_DB_TYPE, table_id, std::move(columns), std::move(indexes)};
    table.Module_Id = module_id;
    return table;
}

T_System_Table Also_Named(T_System_Table table, std::vector<std::string_view> aliases) {
    // Replaces the whole alias list, so a second call drops the names the first one gave.
    table.Aliases = std::move(aliases);
    return table;
}

const std::vector<T_Module_Table_List>& Module_Table_Lists() {
    // Holds function pointers, so no table is declared until a caller runs an entry.
    static const std::vector<T_Module_Table_List> lists = {
        DS_Kernel_Tables, Invoice_Tables, Stock_Tables, Shipment_Tables, Bonus_Tables};
    return lists;
}

}  // namespace qzv
