// Distribution dictionaries: the dictionaries of other modules that a company distributes into
// the documents of a module (its S_DICT_MODULE_TBL rows), and the text columns "DA_" + id that
// they add to the module's tables. The rows are read once per company.
#pragma once

#include <string_view>

namespace qzv {

class O_Data_Table;
class O_module_Dict_List;
class O_Table_Info;

// Reads the S_DICT_MODULE_TBL rows of the session's company into that company's table (when the
// table exists); the query's result, 0 without the table.
int Load_Dict_Module_Rows(std::string_view session_id);
// The rows read for the company (none before they are read).
const O_Data_Table* Dict_Module_Rows(std::string_view comp_id);
// Fills the list with the distribution dictionaries of the module in the session's company
// (reading the company's rows on first need); the modules those dictionaries come from are made
// for the session; each entry found is marked a distribution dictionary.
void Get_Distr_Dicts(std::string_view session_id, std::string_view module_id,
                     O_module_Dict_List& list);
// Get_Distr_Dicts into the global distribution list (`Get_Distr_Dict_List`, which
// `Is_Distr_Dict` reads).
void Load_Distr_Dicts(std::string_view session_id, std::string_view module_id);
// Gives the table the text column of each distribution dictionary of its module that it lacks,
// of width the larger of the code length and 50: 0 when there is nothing to add, else the
// result of adding the columns.
int Add_Distr_Columns(std::string_view session_id, O_Table_Info* table);
int Add_Distr_Columns_By_Name(std::string_view session_id, std::string_view table_name);
// Add_Distr_Columns only while no session transaction is open in the session (the DDL would
// commit it on MariaDB): true when it ran, false (nothing added) inside a transaction.
bool Add_Distr_Columns_Outside_Transaction(std::string_view session_id, O_Table_Info* table);
// Forgets the rows of every company and empties the distribution list (program end, tests).
void Clear_Dict_Module_Rows();

}  // namespace qzv
