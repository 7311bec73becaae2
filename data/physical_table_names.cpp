// Physical table names from registry entries.
#include "data/physical_table_names.h"

#include <array>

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
    // Nine digits at most keep the value at 999999999 or less, which fits a 32-bit long and needs
    // at most six base 36 characters, so code[8] is large enough.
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
    // Digits come out lowest first and are written back in reverse. The loop runs at least once so
    // that zero still yields a digit: "000" becomes "00", "005" becomes "05", "037" becomes "11",
    // and from 1296 on the code has three or more characters.
    do {
        code[n++] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"[value % 36];
        value /= 36;
    } while (value > 0);
    if (n < 2) out += '0';
    while (n > 0) out += code[--n];
}

}  // namespace

namespace {

// Compose_Table_Name written at the end of `out`; nothing when a part is missing.
void Append_Composed_Name(std::string& out, std::string_view module_part, std::string_view comp_id,
                          T_DB_TYPE type, std::string_view table_id) {
    // This kind is handled before the check for missing parts and uses neither module part nor
    // kind digit: company "001" and table id "CUST" give "A001CUST".
    if (type == NO_DB_TYPE) {
        out.append(1, 'A').append(comp_id).append(table_id);
        return;
    }
    // Checked before anything is written, so a missing part leaves `out` untouched and not with
    // half a name.
    if (module_part.empty() || comp_id.empty() || table_id.empty()) return;
    out.append(1, 'A').append(module_part);
    Append_Two_Char_Code(out, comp_id);
    out.append(DB_Type_Code(type)).append(table_id);
}

}  // namespace

std::string Compose_Table_Name(std::string_view module_part, std::string_view comp_id,
                               T_DB_TYPE type, std::string_view table_id) {
    std::string name;
    name.reserve(module_part.size() + comp_id.size() + table_id.size() + 8);
    Append_Composed_Name(name, module_part, comp_id, type, table_id);
    return name;
}

std::string Get_Table_Comp_Id(std::string_view session_id, const O_Table_Info* entry) {
    if (!entry) return Get_Session_Comp_Id(session_id);
    // The local kinds are tested before the consolidation flag, so a local table marked as
    // consolidated still belongs to company "000".
    if (Is_Local_Kind(entry->DB_Type())) return "000";
    if (entry->Is_Consolid == Logic_True) return Get_Session_Consolid_Comp_Id(session_id);
    return Get_Session_Comp_Id(session_id);
}

std::string Get_Table_Comp_Part(std::string_view session_id, const O_Table_Info* entry) {
    if (!entry) return Main_Data().is_multi_comp ? "001" : Get_Session_Comp_Id(session_id);
    return std::string(Table_Comp_Part_View(session_id, *entry));
}

std::string_view Table_Comp_Part_View(std::string_view session_id, const O_Table_Info& entry) {
    const bool local = Is_Local_Kind(entry.DB_Type());
    // Under this switch the session is not consulted, so an unknown session id still gets a code.
    if (Main_Data().is_multi_comp) return local ? "000" : "001";
    if (local) return "000";
    const o_basic_session* session = Get_Basic_Session(session_id);
    // Without a session the company is empty, and for kinds other than NO_DB_TYPE no name is then
    // composed.
    if (session == nullptr) return {};
    return entry.Is_Consolid == Logic_True ? session->consolid_comp_id : session->Comp_Id;
}

namespace {

// The base name of an entry with these parts.
void Compose_Base_Name(std::string& out, T_DB_TYPE type, t_name_type name_type,
                       std::string_view module_id, std::string_view comp_part,
                       std::string_view table_id) {
    if (Is_Local_Kind(type)) {
        Append_Composed_Name(out, "00", "000", type, table_id);
        return;
    }
    // Declared outside the switch because module_part may be a view into it and is still read by
    // the call after the switch.
    std::string module_sig;
    std::string_view module_part;
    switch (name_type) {
        case ntnone:
            module_sig = Module_Sig_Of(module_id);
            module_part = module_sig;
            break;
        // The module part stays empty, so only a NO_DB_TYPE entry gets a name this way.
        case ntNoModule:
            break;
        case ntDefault_module:
            module_part = "00";
            break;
        case ntGeneric_module:
            module_part = "XX";
            break;
    }
    Append_Composed_Name(out, module_part, comp_part, type, table_id);
}

// A base name composed lately with every part it was composed from. The parts are read from
// the entry and the session on each use and compared: a name whose parts all match is the
// name those parts give.
struct Composed_Base_Name {
    // Needed because the other defaults are themselves a possible set of parts: a fresh slot must
    // not match a NO_DB_TYPE entry with empty ids.
    bool used = false;
    T_DB_TYPE type = NO_DB_TYPE;
    t_name_type name_type = ntnone;
    std::string module_id;
    std::string comp_part;
    std::string table_id;
    std::string name;

    bool Holds(T_DB_TYPE t, t_name_type n, std::string_view module, std::string_view comp,
               std::string_view table) const {
        return used && type == t && name_type == n && table_id == table && module_id == module &&
               comp_part == comp;
    }
};

// A few are kept, chosen by the table id.
Composed_Base_Name& Composed_Slot(std::string_view table_id) {
    static std::array<Composed_Base_Name, 16> slots;
    // Table ids that share a slot replace each other, since Holds compares the full parts. "AB"
    // gives 2 * 31 + 65 = 127, then 127 * 31 + 66 = 4003, which is slot 3.
    std::size_t h = table_id.size();
    for (const char c : table_id) h = h * 31 + static_cast<unsigned char>(c);
    return slots[h % slots.size()];
}

}  // namespace

void Append_Table_Base_Name(std::string& out, std::string_view session_id,
                            const O_Table_Info& entry) {
    const T_DB_TYPE type = entry.DB_Type();
    const t_name_type name_type = entry.Name_type;
    const std::string_view module_id = entry.Module_Id_View();
    const std::string_view comp_part = Table_Comp_Part_View(session_id, entry);
    const std::string_view table_id = entry.Table_Id_View();
    Composed_Base_Name& slot = Composed_Slot(table_id);
    if (!slot.Holds(type, name_type, module_id, comp_part, table_id)) {
        // The slot stays marked unused until every part is stored: if a string operation throws
        // midway, the next call composes again and does not take a name with mismatched parts. The
        // name is cleared because Compose_Base_Name appends.
        slot.used = false;
        slot.name.clear();
        Compose_Base_Name(slot.name, type, name_type, module_id, comp_part, table_id);
        slot.type = type;
        slot.name_type = name_type;
        slot.module_id.assign(module_id);
        slot.comp_part.assign(comp_part);
        slot.table_id.assign(table_id);
        slot.used = true;
    }
    // An empty name is kept as well, so an entry with a missing part appends nothing on later
    // calls too.
    out.append(slot.name);
}

std::string Get_Table_Base_Name(std::string_view session_id, const O_Table_Info* entry) {
    std::string name;
    if (entry != nullptr) Append_Table_Base_Name(name, session_id, *entry);
    return name;
}

std::string Get_Table_Phys_Name(std::string_view session_id, const O_Table_Info* entry) {
    return Get_Table_Base_Name(session_id, entry);
}

}  // namespace qzv
