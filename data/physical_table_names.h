// Physical table names: a registry entry becomes the name of its table in the database,
// "A" + module signature + two-character company code + kind digit + table id, so that the
// tables of several modules and companies can share one database. System, local and
// configuration tables use the module part "00" and company "000".
#pragma once

#include <string>
#include <string_view>

#include "core/enumerations.h"
#include "data/table_registry.h"

namespace qzv {

// The company of the table: the session's; "000" for the local, configuration and system kinds;
// the session's consolidation company for a consolidated table.
std::string Get_Table_Comp_Id(std::string_view session_id, const O_Table_Info* entry);
// The company used in names and in the choice of connection: under the multi-company switch
// "000" for the local kinds and "001" for every other; otherwise Get_Table_Comp_Id.
std::string Get_Table_Comp_Part(std::string_view session_id, const O_Table_Info* entry);
// Get_Table_Comp_Part of an entry without a copy: a fixed code or a view of the session's own
// company (valid while the session's company does not change).
std::string_view Table_Comp_Part_View(std::string_view session_id, const O_Table_Info& entry);
// The physical name without prefixes; empty when a part is missing (the caller reports it).
std::string Get_Table_Base_Name(std::string_view session_id, const O_Table_Info* entry);
// The same name written at the end of `out` (nothing when a part is missing).
void Append_Table_Base_Name(std::string& out, std::string_view session_id,
                            const O_Table_Info& entry);
std::string Get_Table_Phys_Name(std::string_view session_id, const O_Table_Info* entry);
// "A" + module + Two_Char_Code(company) + kind digit + table id ("A" + company + table id for
// NO_DB_TYPE); empty when module, company or table id is empty.
std::string Compose_Table_Name(std::string_view module_part, std::string_view comp_id,
                               T_DB_TYPE type, std::string_view table_id);

}  // namespace qzv
