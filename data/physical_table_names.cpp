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

// Two_Char_Code of the company, written at the end of `out`: a company of up to nine digits (the
// usual form) is turned into base 36 here without the general number conversions.
void Append_Two_Char_Code(std::string& out, std::string_view comp_id) {
    bool digits = comp_id.size() <= 9;
    for (const char c : comp_id) digits = digits && c >= '0' && c <= '9';
    if (!digits) {
        out += Two_Char_Code(comp_id);
        return;
    }
    long value = 0;
    for (const char c : comp_id) value = value * 10 + (c - '0');
    char code[8];
    std::size_t n = 0;
    do {
        code[n++] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"[value % 36];
        value /= 36;
    } while (value > 0);
    if (n < 2) out += '0';
    while (n > 0) out += code[--n];
}

}  // namespace

std::string Compose_Table_Name(std::string_view module_part, std::string_view comp_id,
                               T_DB_TYPE type, std::string_view table_id) {
    std::string name;
    if (type == NO_DB_TYPE) {
        name.reserve(1 + comp_id.size() + table_id.size());
        name.append(1, 'A').append(comp_id).append(table_id);
        return name;
    }
    if (module_part.empty() || comp_id.empty() || table_id.empty()) return {};
    name.reserve(module_part.size() + table_id.size() + 8);
    name.append(1, 'A').append(module_part);
    Append_Two_Char_Code(name, comp_id);
    name.append(DB_Type_Code(type)).append(table_id);
    return name;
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
