// Session dictionaries: finding, adding and building a session's dictionary entries.
#include "dictionary/session_dictionaries.h"

#include <map>

#include "core/basic_sessions.h"
#include "core/sql_pieces.h"
#include "data/query.h"
#include "data/record_reads.h"
#include "data/table_registry.h"
#include "dictionary/dict_segments.h"

namespace qzv {

namespace {

// The ids each company stores in S_DICT_TBL, read once per company.
std::map<std::string, Text_Lines, std::less<>>& Disk_Ids() {
    // Keyed by company alone, so all sessions of a company share one list. Is_Dict_On_Disk fills
    // it on the first question, Add_Dict_On_Disk_Id keeps it in step with saved rows, and
    // Clear_Dict_On_Disk_Ids makes the next question read again.
    static std::map<std::string, Text_Lines, std::less<>> ids;
    return ids;
}

// Lines of session id and upper-cased dictionary id, such as "S1;CUST". They are a record for
// Unknown_Dict_Ids only; no lookup here is cut short because of them.
Text_Lines& Unknown_Ids() {
    static Text_Lines ids;
    return ids;
}

// The company a stored row is read for: the session's for "NO" or blank.
std::string Row_Comp_Id(std::string_view session_id, std::string_view comp_id) {
    return Is_Empty_Text(comp_id) || comp_id == "NO" ? Get_Session_Comp_Id(session_id)
                                                     : Upper_Text(comp_id);
}

// The table of the entry's table-info name, attached when none is.
void Attach_Table(std::string_view session_id, O_Dict& dict) {
    // An attached table is never replaced here. When the name finds nothing the entry stays
    // without a table, and the next call tries again.
    if (dict.Master_Table_Info() || Is_Empty_Text(dict.master_Table_Info_Name())) return;
    if (O_Table_Info* table =
            Find_Table_Info(session_id, dict.F_Module_Id, dict.master_Table_Info_Name()))
        dict.set_Master_Table_Info(table);
}

// The session's company lists (those its o_session hands out), found through the basic session
// so that a lookup never starts the session list; none without a session.
o_comp_dict_lists* Lists_Of(std::string_view session_id) {
    o_basic_session* session = Get_Basic_Session(session_id);
    return session ? &Session_Dict_Lists(session->basic_session_id()) : nullptr;
}

// The row of the table whose key matches the entry's id, else its raw id where that differs.
int Read_Dict_Row(std::string_view session_id, std::string_view table, std::string_view keys,
                  std::string_view prefix, const O_Dict& dict, O_Flds& row) {
    // The key values are joined in the order of the key columns: for "COMP_ID;DICT_ID" a prefix
    // "01;" and the id CUST give "01;CUST", while the system table passes an empty prefix. The raw
    // id is tried only where it differs, since the same query would otherwise run twice.
    int r = Get_Rec_By_Key_Values(session_id, table, keys, "", row, std::string(prefix) + dict.FId);
    if (r != 0 && dict.F_raw_Id != dict.FId)
        r = Get_Rec_By_Key_Values(session_id, table, keys, "", row,
                                  std::string(prefix) + dict.F_raw_Id);
    return r;
}

// Applies a stored row; a session's copy stays in its company (the row's COMP_ID, "NO" in the
// system table, does not move it), which its segments are then read for.
void Apply_Stored_Row(O_Dict& dict, const O_Flds& row, bool keep_company) {
    // Kept because copying the row can change it. It is put back twice: before the segments are
    // read, as they are read for the entry's company, and at the end, since taking over the main
    // dictionary's data may change it again.
    const std::string comp_id = dict.F_Comp_Id;
    dict.copy_disk_flds2dict(row);
    if (keep_company) dict.F_Comp_Id = comp_id;
    Load_Dict_Segment_Defs(dict);
    Attach_Table(dict.f_session_id, dict);
    // The main dictionary is looked up in full, which may build and load it in turn. An entry
    // naming itself is skipped by id, and the pointer test below catches a lookup that comes back
    // to this same entry under another spelling.
    if (!Is_Empty_Text(dict.F_Master_Dict_Id) && dict.F_Master_Dict_Id != dict.FId)
        if (O_Dict* main = Get_Dict_By_Id(dict.f_session_id, dict.F_Master_Dict_Id))
            if (main != &dict) dict.Assign_From_main_Dict(*main);
    if (keep_company) dict.F_Comp_Id = comp_id;
}

// The form used by the loads from both tables; only Dict_From_Disk_Flds lets the row's company
// through.
void Apply_Row_Keeping_Company(O_Dict& dict, const O_Flds& row) {
    Apply_Stored_Row(dict, row, true);
}

}  // namespace

// Gives a new list filled with the session's own entries, not copies of them: a change to an entry
// is seen by the session, while an entry added to the session later does not appear here. nullptr
// without a session.
std::unique_ptr<O_comp_Dict_List> Get_Comp_Dict_List(std::string_view session_id,
                                                     std::string_view comp_id) {
    o_comp_dict_lists* lists = Lists_Of(session_id);
    if (!lists) return nullptr;
    auto result = std::make_unique<O_comp_Dict_List>();
    result->F_Comp_Id = std::string(comp_id);
    result->f_session_id = std::string(session_id);
    const O_comp_Dict_List* held = lists->get_comp_list(comp_id);
    for (int i = 0; i < held->count(); ++i) result->Add(held->Get_Item(i));
    return result;
}

std::unique_ptr<O_comp_Dict_List> Get_Session_Comp_Dict_List(std::string_view session_id) {
    return Get_Comp_Dict_List(session_id, Get_Session_Comp_Id(session_id));
}

// nullptr means there was no session to hold the entry, which then remains the caller's to free.
O_Dict* Add_Comp_Dict(std::string_view session_id, std::string_view comp_id, O_Dict* dict) {
    o_comp_dict_lists* lists = Lists_Of(session_id);
    return lists ? lists->add_comp_dict(comp_id, dict) : nullptr;
}

O_Dict* Add_Session_Dict(std::string_view session_id, O_Dict* dict) {
    return Add_Comp_Dict(session_id, Get_Session_Comp_Id(session_id), dict);
}

// Looks only at what the session already holds: it reads no table and makes no entry.
// Get_Comp_Dict is the one that builds.
O_Dict* Find_Comp_Dict(std::string_view session_id, std::string_view comp_id, std::string_view id) {
    o_comp_dict_lists* lists = Lists_Of(session_id);
    return lists ? lists->get_comp_dict(comp_id, id) : nullptr;
}

// Finds the company's entry or builds it in layers: the registered module entry or the system row,
// then the company's stored row, then extra data from the master dictionary. An id for which
// neither a module entry nor a stored row turns up gives nullptr and leaves nothing in the list.
O_Dict* Get_Comp_Dict(std::string_view session_id, std::string_view comp_id, std::string_view id) {
    if (Is_Empty_Text(id)) return nullptr;
    o_comp_dict_lists* found = Lists_Of(session_id);
    if (!found) return nullptr;
    o_comp_dict_lists& lists = *found;
    // The list looks ids up by their name text, so this covers the id and its name text.
    if (O_Dict* dict = lists.get_comp_dict(comp_id, id)) {
        // 0 comes back only when a module entry was assigned just now, as when its module was
        // registered after this entry was built. That assignment went over the entry's data, so
        // the stored row has to be applied on top again. In all other cases the listed entry is
        // returned untouched.
        if (Assign_Module_Dict(*dict) == 0) Load_Dict_From_Disk(*dict);
        return dict;
    }

    auto* dict = New_Dict().release();
    dict->SetId(id);
    dict->F_Comp_Id = std::string(comp_id);
    dict->f_session_id = lists.f_session_id;
    lists.add_comp_dict(comp_id, dict);  // before loading: a nested lookup of the id finds it

    // The system table is asked only when no module entry could be assigned and the entry is not
    // user defined; otherwise the company's row is the only stored source.
    if (Assign_Module_Dict(*dict) != 0 && dict->Is_Dict_User_Defined() == Logic_False) {
        Load_Sys_Dict(*dict);
        // Applied after the system row, so the company's own values stand where both give one.
        Load_Dict_From_Disk(*dict);
    } else {
        Ensure_Dict_Loaded(*dict);
    }
    // Naming itself as master is skipped. A longer ring, A to B and back to A, ends as well,
    // because A is already listed when B asks for it and is returned at once.
    if (!Is_Empty_Text(dict->F_Master_Dict_Id) && dict->F_Master_Dict_Id != dict->FId)
        if (O_Dict* master = Get_Comp_Dict(session_id, comp_id, dict->F_Master_Dict_Id))
            dict->Assign_extra_data_from(*master);
    if (dict->is_module_assigned() == Logic_False && dict->is_load_from_disk() == Logic_False) {
        // Out of the list first, so that the list never holds a freed entry.
        lists.remove_comp_dict(comp_id, dict);
        delete dict;
        return nullptr;
    }
    return dict;
}

O_Dict* Get_Session_Dict(std::string_view session_id, std::string_view id) {
    return Get_Comp_Dict(session_id, Get_Session_Comp_Id(session_id), id);
}

O_Dict* Find_Session_Dict(std::string_view session_id, std::string_view comp_id,
                          std::string_view id) {
    if (Is_Empty_Text(id)) return nullptr;
    O_Dict* dict = Get_Comp_Dict(session_id, comp_id, id);
    if (dict) {
        Attach_Table(session_id, *dict);
        return dict;
    }
    const std::string unknown = std::string(session_id) + ";" + Upper_Text(id);
    // Noted once per session and id. A later lookup still tries in full, so an id that has since
    // been registered or stored is found even though it is noted here.
    if (Unknown_Ids().index_of(unknown) < 0) Unknown_Ids().add(unknown);
    return nullptr;
}

// For callers that must not set off a build: a missing entry gives nullptr and is not noted as
// unknown.
O_Dict* Get_Loaded_Comp_Dict(std::string_view session_id, std::string_view comp_id,
                             std::string_view id) {
    O_Dict* dict = Find_Comp_Dict(session_id, comp_id, id);
    if (dict) Attach_Table(session_id, *dict);
    return dict;
}

const Text_Lines& Unknown_Dict_Ids() { return Unknown_Ids(); }

O_Dict* Get_Dict_By_Id(std::string_view session_id, std::string_view dict_id) {
    O_Dict* dict = Find_Session_Dict(session_id, Get_Session_Comp_Id(session_id), dict_id);
    // The prefix dictionary is found through this same method, so its own prefix is set as well.
    // Once set it is kept, and later calls skip the lookup.
    if (dict && !Is_Empty_Text(dict->F_Prefix_Dict_Id) && !dict->Prefix_Dict() &&
        dict->F_Prefix_Dict_Id != dict->FId)
        if (O_Dict* prefix = Get_Dict_By_Id(session_id, dict->F_Prefix_Dict_Id))
            dict->set_Prefix_Dict(prefix);
    return dict;
}

O_module_Dict_List& Get_Distr_Dict_List() {
    // Never destroyed: the end of a session's lists reads it, whenever that end runs (it holds
    // no entry of its own).
    static auto* const list = new O_module_Dict_List;
    return *list;
}

T_Logic Is_Distr_Dict(std::string_view id) {
    return Bool_To_Logic(!Is_Empty_Text(id) && Get_Distr_Dict_List().Get_index(id) >= 0);
}

// 0 only when the data was assigned in this call. -1 covers both an entry assigned earlier and an
// id no module registered; callers that need to tell them apart ask is_module_assigned.
int Assign_Module_Dict(O_Dict& dict) {
    if (dict.is_module_assigned() == Logic_True) return -1;
    const O_Dict* registered = Get_Module_Dict_List().Get_By_Id(dict.FId);
    if (!registered) return -1;
    // The entry stays the session's and the company's.
    const std::string comp_id = dict.F_Comp_Id, session_id = dict.f_session_id;
    dict.Assign_From_Module_Dict(*registered);
    dict.F_Comp_Id = comp_id;
    dict.f_session_id = session_id;
    return 0;
}

// This table is keyed by the id alone, without a company. With no row the entry is left as it was
// and the result is non-zero.
int Load_Sys_Dict(O_Dict& dict) {
    O_Flds row;
    const int r = Read_Dict_Row(dict.f_session_id, "S_SYS_DICT_TBL", "DICT_ID", "", dict, row);
    if (r == 0) Apply_Row_Keeping_Company(dict, row);
    return r;
}

int Load_Dict_From_Disk(O_Dict& dict) {
    // Asks the remembered ids first, so an entry without a stored row costs no query of its own. 0
    // is then returned too, so it does not prove that a row was read.
    const bool on_disk = Is_Dict_On_Disk(dict.f_session_id, dict.F_Comp_Id, dict.FId) ||
                         (dict.F_raw_Id != dict.FId &&
                          Is_Dict_On_Disk(dict.f_session_id, dict.F_Comp_Id, dict.F_raw_Id));
    return on_disk ? Reload_Dict_From_Disk(dict.f_session_id, dict.F_Comp_Id, dict) : 0;
}

// Skips an entry that has its row already, where Load_Dict_From_Disk would read it again.
int Ensure_Dict_Loaded(O_Dict& dict) {
    return dict.is_load_from_disk() == Logic_True ? 0 : Load_Dict_From_Disk(dict);
}

bool Is_Dict_On_Disk(std::string_view session_id, std::string_view comp_id, std::string_view id) {
    if (Is_Empty_Text(id)) return false;
    const std::string comp = Row_Comp_Id(session_id, comp_id);
    auto found = Disk_Ids().find(comp);
    // The first question about a company reads all its ids in one go. The list is kept even if it
    // came back empty, so the table is not asked again before Clear_Dict_On_Disk_Ids.
    if (found == Disk_Ids().end()) {
        Text_Lines ids;
        Get_Comp_Dict_Ids(session_id, comp, ids);
        found = Disk_Ids().emplace(comp, std::move(ids)).first;
    }
    return found->second.index_of(Trim_Upper_Text(id)) >= 0;
}

int Get_Comp_Dict_Ids(std::string_view session_id, std::string_view comp_id, Text_Lines& ids) {
    // Read into a list of its own, so that only the new ids are trimmed and upper-cased; they are
    // then appended to whatever the caller's list held.
    Text_Lines read;
    const int r =
        Get_Fld_Values_List(session_id, "S_DICT_TBL", "DICT_ID", read,
                            "COMP_ID=" + Sql_Text_Literal(Row_Comp_Id(session_id, comp_id)));
    for (const Text_Line& id : read) ids.add(Trim_Upper_Text(id.text));
    return r;
}

void Add_Dict_On_Disk_Id(std::string_view session_id, std::string_view comp_id,
                         std::string_view id) {
    if (Is_Empty_Text(id)) return;
    const auto found = Disk_Ids().find(Row_Comp_Id(session_id, comp_id));
    // A company not read yet needs no entry here: the first Is_Dict_On_Disk reads its ids from the
    // table. Making a list with just this id would pass for the full one and hide the rest.
    if (found == Disk_Ids().end()) return;
    const std::string key = Trim_Upper_Text(id);
    if (found->second.index_of(key) < 0) found->second.add(key);
}

void Clear_Dict_On_Disk_Ids() {
    // Entries already in the sessions' lists stay as they are; only the memory of what is stored
    // and what was unknown goes.
    Disk_Ids().clear();
    Unknown_Ids().clear();
}

int Reload_Dict_From_Disk(std::string_view session_id, std::string_view comp_id, O_Dict& dict) {
    // An entry of company "NO" in a session of company 01 is looked for under 01, and it still
    // says "NO" afterwards, since the row is applied keeping the company.
    const std::string comp = Row_Comp_Id(session_id, comp_id);
    O_Flds row;
    const int r = Read_Dict_Row(session_id, "S_DICT_TBL", "COMP_ID;DICT_ID", comp + ";", dict, row);
    if (r == 0) Apply_Row_Keeping_Company(dict, row);
    return r;
}

void Dict_From_Disk_Flds(O_Dict& dict, const O_Flds& row) { Apply_Stored_Row(dict, row, false); }

O_Dict* Make_Dict_From_Disk_Row(std::string_view session_id, std::string_view comp_id,
                                const O_Flds& row) {
    const std::string id = Trim_Text(row.AsText("DICT_ID"));
    const std::string main_id = Trim_Text(row.AsText("MAIN_DICT"));
    if (id.empty()) return nullptr;
    // Only a look into the list, not Get_Comp_Dict, which would query for a row that is already in
    // hand.
    O_Dict* dict = Find_Comp_Dict(session_id, comp_id, id);
    if (!dict) {
        auto made = New_Dict(id);
        made->F_Comp_Id = std::string(comp_id);
        made->f_session_id = std::string(session_id);
        // Until the list has taken it the entry belongs to the unique pointer, so the return
        // without a session frees it.
        dict = Add_Comp_Dict(session_id, comp_id, made.get());
        if (!dict) return nullptr;
        made.release();  // the session's company list holds it now
        // The id's own module entry comes first. Only without one does the registered entry of
        // MAIN_DICT serve as a pattern, after which the id and session are set again so that the
        // entry does not answer as the pattern.
        if (Assign_Module_Dict(*dict) != 0 && !main_id.empty())
            if (const O_Dict* registered = Get_Module_Dict_List().Get_By_Id(main_id)) {
                dict->Assign_From_Module_Dict(*registered);
                dict->SetId(id);
                dict->f_session_id = std::string(session_id);
            }
    }
    Dict_From_Disk_Flds(*dict, row);
    // The step above lets the row's COMP_ID through, while the entry has to carry the company of
    // the list it is held in.
    dict->F_Comp_Id = std::string(comp_id);
    return dict;
}

void Load_Module_Dicts_From_Disk(std::string_view session_id, std::string_view module_id,
                                 std::string_view comp_id) {
    if (Table_Exist(session_id, "S_Dict_Tbl") != 0) return;
    O_Query query;
    // Enough here, as the loop below only moves forward and reads each row once.
    query.set_unidirection(Logic_True);
    if (Open_Table_Query(session_id, "S_Dict_Tbl", "*", query, "",
                         "MODULE_ID=" + Sql_Text_Literal(module_id) +
                             " and COMP_ID=" + Sql_Text_Literal(comp_id)) != 0)
        return;
    // Rows of entries already listed are applied over them, so a second call refreshes the
    // session's entries and makes no duplicates.
    for (; !query.Eof(); query.Next()) Make_Dict_From_Disk_Row(session_id, comp_id, *query.Flds());
}

}  // namespace qzv
