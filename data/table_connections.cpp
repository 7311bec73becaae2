// Table connections and qualified table names.
#include "data/table_connections.h"

#include "core/db_kinds.h"
#include "data/db_connections.h"
#include "data/physical_table_names.h"
#include "data/sessions.h"
#include "data/table_registry.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "platform/db/db_connection.h"

namespace qzv {

namespace {

// Driver_Kind_Name(driver) == kind, without building the upper-cased name.
bool Is_Driver_Kind(std::string_view driver, std::string_view kind) {
    // The kind is compared exactly, so callers pass it in upper case. A driver "ora" counts as
    // "ORACLE" through the second test, but never as "MSSQL".
    return Same_Text(driver, kind) || (kind == "ORACLE" && Same_Text(driver, "ORA"));
}

}  // namespace

O_DB_Info* Get_Table_Session_DB_Info(std::string_view session_id, const O_Table_Info* entry) {
    if (entry == nullptr) return nullptr;
    O_DB_Info* info = nullptr;
    // The table's own data is used only when the entry is flagged as separate and the data is
    // complete.
    if (entry->Has_Separate_DB == Logic_True &&
        DB_Data_Is_Incomplete(entry->DB_Data()) == Logic_False)
        info = Get_DB_Info_By_Data(session_id, entry->DB_Data());
    // Reached both when the table has no database apart and when its own data gave no connection,
    // so the session's connection is the fallback in either case.
    if (info == nullptr)
        info = Get_Session_DB_Info(session_id, entry->Module_Id(),
                                   Get_Table_Comp_Part(session_id, entry), entry->DB_Type());
    return info;
}

// Tests the flag alone. A flagged table whose own data is incomplete still falls back to the
// session's connection, so false does not prove that the connection is a different one.
bool Table_Uses_Session_DB(const O_Table_Info* entry) {
    return entry != nullptr && entry->Has_Separate_DB != Logic_True;
}

O_DB_Info* Get_Table_DB_Info(std::string_view session_id, const O_Table_Info* entry) {
    if (entry == nullptr) return nullptr;
    O_DB_Info* info = nullptr;
    // A driver name is enough here, while Get_Table_Session_DB_Info asks for complete data.
    if (entry->Has_Separate_DB == Logic_True && !Is_Empty_Text(entry->DB_Data().Driver_Name))
        info = Get_DB_Info_By_Data(session_id, entry->DB_Data());
    if (info == nullptr) {
        if (DB_Data_Is_Incomplete(entry->DB_Data()) == Logic_False)
            info = Get_Table_Session_DB_Info(session_id, entry);
        else
            info = Get_Session_DB_Info(session_id, entry->Module_Id(),
                                       Get_Table_Comp_Part(session_id, entry), entry->DB_Type());
    }
    // The result of opening is ignored, so the connection returned may still be closed; the name
    // builders test it again through Opened.
    if (info != nullptr && !info->Connected()) info->Open_DB();
    return info;
}

namespace {

// The full name of a table on this connection starts with the database name.
bool Has_Database_Prefix(const O_DB_Info* db_info) {
    return db_info != nullptr && Is_Driver_Kind(db_info->Driver_Name(), "MSSQL") &&
           !db_info->DB_Owner().empty();
}

// The connection is there and open (opened now when it was not).
bool Opened(O_DB_Info* db_info) {
    // Open_DB answers 0 on success, and it is not called when the connection is missing or already
    // open.
    return db_info != nullptr && (db_info->Connected() || db_info->Open_DB() == 0);
}

// The owner name of the entry on its open connection, written at the end of `out`.
void Append_Owner_Name(std::string& out, std::string_view session_id, const O_DB_Info& db_info,
                       const O_Table_Info* entry) {
    // An unregistered name arrives here as a null entry and adds nothing, which leaves the owner
    // name empty.
    if (entry == nullptr) return;
    // On Oracle the owner is the connected user and the dot is added here: user SALES and base
    // name T1 give "SALES.T1". Elsewhere the owner is appended as it stands, so it must carry its
    // own dot: "dbo." and T1 give "dbo.T1".
    if (Is_Driver_Kind(db_info.Driver_Name(), "ORACLE")) {
        if (!db_info.User_Name().empty()) out.append(db_info.User_Name()).append(1, '.');
    } else {
        out.append(db_info.DB_Owner());
    }
    Append_Table_Base_Name(out, session_id, *entry);
}

std::string Owner_Name_Of(std::string_view session_id, const O_DB_Info& db_info,
                          const O_Table_Info* entry) {
    std::string name;
    Append_Owner_Name(name, session_id, db_info, entry);
    return name;
}

// The owner name with the database name in front on MSSQL with an owner.
std::string With_Database_Name(std::string name, const O_DB_Info* db_info) {
    // With database MAIN, "dbo.T1" becomes "MAIN.dbo.T1".
    if (Has_Database_Prefix(db_info)) name = db_info->DB_Name() + "." + name;
    return name;
}

}  // namespace

std::string Get_Owner_Table_Name(std::string_view session_id, O_DB_Info* db_info,
                                 std::string_view name) {
    // The connection must be open before the name is built, since opening may read the owner that
    // goes into it.
    if (!Opened(db_info)) return {};
    return Owner_Name_Of(session_id, *db_info, Get_Table_Info(session_id, name));
}

std::string Get_Registered_Owner_Table_Name(std::string_view session_id, O_DB_Info* db_info,
                                            const O_Table_Info* entry) {
    if (!Opened(db_info)) return {};
    return Owner_Name_Of(session_id, *db_info, entry);
}

std::string Get_Table_Owner_Name(std::string_view session_id, const O_Table_Info* entry) {
    // Tested first because the entry's name is read below, even when no connection is found.
    if (entry == nullptr) return {};
    return Get_Owner_Table_Name(session_id, Get_Table_DB_Info(session_id, entry), entry->Name());
}

std::string Get_Full_Table_Name(std::string_view session_id, const O_Table_Info* entry) {
    return Get_Full_Table_Name_On(session_id, entry, Get_Table_DB_Info(session_id, entry));
}

std::string Get_Full_Table_Name_On(std::string_view session_id, const O_Table_Info* entry,
                                   O_DB_Info* db_info) {
    if (entry == nullptr) return {};
    // The owner name is built as an argument, so the connection is already opened when
    // With_Database_Name looks at its owner.
    return With_Database_Name(Get_Owner_Table_Name(session_id, db_info, entry->Name()), db_info);
}

std::string Get_Registered_Full_Table_Name_On(std::string_view session_id,
                                              const O_Table_Info* entry, O_DB_Info* db_info) {
    if (entry == nullptr) return {};
    // Built in one string: the database name, the owner part, the base name (the connection
    // is opened first, as opening may read its owner).
    const bool opened = Opened(db_info);
    std::string name;
    if (Has_Database_Prefix(db_info)) name.append(db_info->DB_Name()).append(1, '.');
    if (opened) Append_Owner_Name(name, session_id, *db_info, entry);
    return name;
}

int Table_Exist_In_DB(std::string_view session_id, O_Table_Info* entry) {
    if (entry == nullptr) return -1173;
    // The entry's state has three values: ltOff and ltOn answer from the cache, anything else
    // means not asked yet and goes to the database.
    if (entry->Table_Is_Exist() == ltOff) return -1173;
    if (entry->Table_Is_Exist() == ltOn) return 0;
    O_DB_Info* info = Get_Table_DB_Info(session_id, entry);
    const int result =
        info == nullptr ? -1173 : info->Table_Exist(Get_Table_Base_Name(session_id, entry));
    // A missing connection is cached as absent too. The answer then stands until the entry's state
    // is changed, so a table created outside this path is still reported as missing unless the
    // state is set anew.
    entry->set_Table_Is_Exist(result == 0 ? ltOn : ltOff);
    return result == 0 ? 0 : -1173;
}

int Table_Exist_By_Name(std::string_view session_id, std::string_view name) {
    // Looking up an unknown name can make the registry read its stored rows first, so this call
    // may add entries.
    O_Table_Info* entry = Get_Table_Info(session_id, name);
    if (entry == nullptr) return -1060;
    return Table_Exist_In_DB(session_id, entry);
}

bool Column_Leads_Index(std::string_view session_id, const O_Table_Info* entry,
                        std::string_view column) {
    O_DB_Info* info = entry != nullptr ? Get_Table_DB_Info(session_id, entry) : nullptr;
    plat::Db_Connection* db = info != nullptr ? info->connection() : nullptr;
    if (db == nullptr) return false;
    // The catalogs are asked for the base name, without owner or database. The column is
    // upper-cased here because both statements compare it with UPPER of the catalog's name.
    const plat::Db_Params params = {{"T", plat::Db_Value(Get_Table_Base_Name(session_id, entry))},
                                    {"C", plat::Db_Value(Upper_Text(column))}};
    std::string sql;
    switch (db->backend_kind()) {
        case plat::Db_Backend_Kind::sqlite:
            // SQLite numbers the columns of an index from 0, so seqno 0 is the leading one.
            sql =
                "SELECT COUNT(*) AS N FROM pragma_index_list(:T) AS L "
                "JOIN pragma_index_info(L.name) AS I WHERE I.seqno = 0 AND UPPER(I.name) = :C";
            break;
        case plat::Db_Backend_Kind::mariadb:
            // MariaDB counts from 1 instead. Its catalog spans all databases of the server, so
            // DATABASE() keeps a table of the same name elsewhere from matching.
            sql =
                "SELECT COUNT(*) AS N FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = "
                "DATABASE() AND TABLE_NAME = :T AND SEQ_IN_INDEX = 1 AND UPPER(COLUMN_NAME) = :C";
            break;
        default:
            return false;
    }
    try {
        // COUNT without grouping gives exactly one row even when nothing matches, so the value can
        // be read without testing for an empty result.
        return db->open_query(sql, params)->value("N").as_integer() > 0;
    } catch (const plat::Db_Error&) {
        // A catalog that cannot be read looks the same as a missing index, so callers can take
        // false only as "not known to be indexed".
        return false;
    }
}

std::string Get_Table_Dict_Filter(std::string_view session_id, const O_Table_Info* entry,
                                  std::string_view alias, T_Logic disable_prefix) {
    if (entry == nullptr || Is_Empty_Text(entry->Dict_Id())) return {};
    const O_Dict* dict = Get_Dict_By_Id(session_id, entry->Dict_Id());
    if (dict == nullptr) return {};
    std::string filter;
    // The dictionary writes its filter into the string passed; alias and prefix switch are handed
    // on unchanged.
    dict->Dict_Filter(alias, disable_prefix, filter);
    return filter;
}

}  // namespace qzv
