// The tables of the business modules (direct selling, invoices, stock, shipments, bonus),
// declared as the system tables are (T_System_Table, with their key columns and indexes), each
// module's in a file of its own. They are created with the system tables in a new database, made
// when an older database lacks them, and registered under their own module.
#pragma once

#include <string_view>
#include <vector>

#include "db/system_tables.h"

namespace qzv {

// The direct-selling kernel's tables (distributors, parameters' detail rows, bonus levels, sales
// locations): db/ds_kernel_tables.cpp.
std::vector<T_System_Table> DS_Kernel_Tables();
// Invoices, their lines and tax rows: db/invoice_tables.cpp.
std::vector<T_System_Table> Invoice_Tables();
// Stock vouchers, items and sales orders: db/stock_tables.cpp.
std::vector<T_System_Table> Stock_Tables();
// Shipments and their transactions: db/shipment_tables.cpp.
std::vector<T_System_Table> Shipment_Tables();
// The bonus run's and payouts' tables: db/bonus_tables.cpp.
std::vector<T_System_Table> Bonus_Tables();

// One module table on the system's database.
T_System_Table Module_Table(std::string_view name, std::string_view table_id,
                            std::string_view module_id, std::vector<std::string_view> columns,
                            std::vector<std::string_view> indexes);
// The table also read under other logical names (upper case): they name the same physical table.
T_System_Table Also_Named(T_System_Table table, std::vector<std::string_view> aliases);

// The lists above in the order they are declared.
using T_Module_Table_List = std::vector<T_System_Table> (*)();
const std::vector<T_Module_Table_List>& Module_Table_Lists();

}  // namespace qzv
