// Physical table names from registry entries.
#include "data/physical_table_names.h"

#include "core/basic_sessions.h"
#include "core/db_kinds.h"
#include "core/keyword_tables.h"
#include "core/main_settings.h"
#include "core/numbers.h"

namespace qzv {

namespace {

bool Is_Local_Kind(T_DB_TYPE type) {
    return type == LOC_DB_TYPE || type == CONFIG_DB_TYPE || type == SYS_DB_TYPE;
}

}  // namespace

std::string Compose_Table_Name(std::string_view module_part, std::string_view comp_id,
                               T_DB_TYPE type, std::string_view table_id) {
    if (type == NO_DB_TYPE) return "A" + std::string(comp_id) + std::string(table_id);
    if (module_part.empty() || comp_id.empty() || table_id.empty()) return {};
    return "A" + std::string(module_part) + Two_Char_Code(comp_id) + DB_Type_Code(type) +
           std::string(table_id);
}

std::string Get_Table_Comp_Id(std::string_view session_id, const O_Table_Info* entry) {
    if (!entry) return Get_Session_Comp_Id(session_id);
    if (Is_Local_Kind(entry->DB_Type())) return "000";
    if (entry->Is_Consolid == Logic_True) return Get_Session_Consolid_Comp_Id(session_id);
    return Get_Session_Comp_Id(session_id);
}

std::string Get_Table_Comp_Part(std::string_view session_id, const O_Table_Info* entry) {
    if (Main_Data().is_multi_comp) return entry && Is_Local_Kind(entry->DB_Type()) ? "000" : "001";
    return Get_Table_Comp_Id(session_id, entry);
}

std::string Get_Table_Base_Name(std::string_view session_id, const O_Table_Info* entry) {
    if (!entry) return {};
    if (Is_Local_Kind(entry->DB_Type()))
        return Compose_Table_Name("00", "000", entry->DB_Type(), entry->Table_Id());
    std::string module_part;
    switch (entry->Name_type) {
        case ntnone:
            module_part = Module_Sig_Of(entry->Module_Id());
            break;
        case ntNoModule:
            break;
        case ntDefault_module:
            module_part = "00";
            break;
        case ntGeneric_module:
            module_part = "XX";
            break;
    }
    return Compose_Table_Name(module_part, Get_Table_Comp_Part(session_id, entry), entry->DB_Type(),
                              entry->Table_Id());
}

std::string Get_Table_Phys_Name(std::string_view session_id, const O_Table_Info* entry) {
    return Get_Table_Base_Name(session_id, entry);
}

}  // namespace qzv
