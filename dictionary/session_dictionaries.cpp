// Session dictionaries: finding, adding and building a session's dictionary entries.
#include "dictionary/session_dictionaries.h"

#include "core/basic_sessions.h"
#include "core/sql_pieces.h"
#include "data/record_reads.h"

namespace qzv {

namespace {

Text_Lines& Disk_Ids() {
    static Text_Lines ids;
    return ids;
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
    int r = Get_Rec_By_Key_Values(session_id, table, keys, "", row, std::string(prefix) + dict.FId);
    if (r != 0 && dict.F_raw_Id != dict.FId)
        r = Get_Rec_By_Key_Values(session_id, table, keys, "", row,
                                  std::string(prefix) + dict.F_raw_Id);
    return r;
}

// A session's copy stays in its company's list: the row's COMP_ID ("NO" in the system table)
// does not move it.
void Apply_Row_Keeping_Company(O_Dict& dict, const O_Flds& row) {
    const std::string comp_id = dict.F_Comp_Id;
    Dict_From_Disk_Flds(dict, row);
    dict.F_Comp_Id = comp_id;
}

}  // namespace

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

O_Dict* Add_Comp_Dict(std::string_view session_id, std::string_view comp_id, O_Dict* dict) {
    o_comp_dict_lists* lists = Lists_Of(session_id);
    return lists ? lists->add_comp_dict(comp_id, dict) : nullptr;
}

O_Dict* Add_Session_Dict(std::string_view session_id, O_Dict* dict) {
    return Add_Comp_Dict(session_id, Get_Session_Comp_Id(session_id), dict);
}

O_Dict* Find_Comp_Dict(std::string_view session_id, std::string_view comp_id, std::string_view id) {
    o_comp_dict_lists* lists = Lists_Of(session_id);
    return lists ? lists->get_comp_dict(comp_id, id) : nullptr;
}

O_Dict* Get_Comp_Dict(std::string_view session_id, std::string_view comp_id, std::string_view id) {
    if (Is_Empty_Text(id)) return nullptr;
    o_comp_dict_lists* found = Lists_Of(session_id);
    if (!found) return nullptr;
    o_comp_dict_lists& lists = *found;
    // The list looks ids up by their name text, so this covers the id and its name text.
    if (O_Dict* dict = lists.get_comp_dict(comp_id, id)) {
        if (Assign_Module_Dict(*dict) == 0) Load_Dict_From_Disk(*dict);
        return dict;
    }

    auto* dict = New_Dict().release();
    dict->SetId(id);
    dict->F_Comp_Id = std::string(comp_id);
    dict->f_session_id = lists.f_session_id;
    lists.add_comp_dict(comp_id, dict);  // before loading: a nested lookup of the id finds it

    if (Assign_Module_Dict(*dict) != 0 && dict->Is_Dict_User_Defined() == Logic_False) {
        Load_Sys_Dict(*dict);
        Load_Dict_From_Disk(*dict);
    } else {
        Ensure_Dict_Loaded(*dict);
    }
    if (!Is_Empty_Text(dict->F_Master_Dict_Id) && dict->F_Master_Dict_Id != dict->FId)
        if (O_Dict* master = Get_Comp_Dict(session_id, comp_id, dict->F_Master_Dict_Id))
            dict->Assign_extra_data_from(*master);
    if (dict->is_module_assigned() == Logic_False && dict->is_load_from_disk() == Logic_False) {
        lists.remove_comp_dict(comp_id, dict);
        delete dict;
        return nullptr;
    }
    return dict;
}

O_Dict* Get_Session_Dict(std::string_view session_id, std::string_view id) {
    return Get_Comp_Dict(session_id, Get_Session_Comp_Id(session_id), id);
}

O_Dict* Get_Dict_By_Id(std::string_view session_id, std::string_view dict_id) {
    return Get_Session_Dict(session_id, dict_id);
}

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

int Load_Sys_Dict(O_Dict& dict) {
    O_Flds row;
    const int r = Read_Dict_Row(dict.f_session_id, "S_SYS_DICT_TBL", "DICT_ID", "", dict, row);
    if (r == 0) Apply_Row_Keeping_Company(dict, row);
    return r;
}

int Load_Dict_From_Disk(O_Dict& dict) {
    if (Disk_Ids().empty()) Get_Comp_Dict_Ids(dict.f_session_id, Disk_Ids());
    if (Is_Dict_On_Disk(dict.FId) || (dict.F_raw_Id != dict.FId && Is_Dict_On_Disk(dict.F_raw_Id)))
        return Reload_Dict_From_Disk(dict.f_session_id, dict.F_Comp_Id, dict);
    return 0;
}

int Ensure_Dict_Loaded(O_Dict& dict) {
    return dict.is_load_from_disk() == Logic_True ? 0 : Load_Dict_From_Disk(dict);
}

bool Is_Dict_On_Disk(std::string_view id) {
    return !Is_Empty_Text(id) && Disk_Ids().index_of(id) >= 0;
}

int Get_Comp_Dict_Ids(std::string_view session_id, Text_Lines& ids) {
    return Get_Fld_Values_List(session_id, "S_DICT_TBL", "DICT_ID", ids,
                               "COMP_ID=" + Sql_Text_Literal(Get_Session_Comp_Id(session_id)));
}

void Clear_Dict_On_Disk_Ids() { Disk_Ids().clear(); }

int Reload_Dict_From_Disk(std::string_view session_id, std::string_view comp_id, O_Dict& dict) {
    const std::string comp = Is_Empty_Text(comp_id) || comp_id == "NO"
                                 ? Get_Session_Comp_Id(session_id)
                                 : std::string(comp_id);
    O_Flds row;
    const int r = Read_Dict_Row(session_id, "S_DICT_TBL", "COMP_ID;DICT_ID", comp + ";", dict, row);
    if (r == 0) Apply_Row_Keeping_Company(dict, row);
    return r;
}

void Dict_From_Disk_Flds(O_Dict& dict, const O_Flds& row) { dict.copy_disk_flds2dict(row); }

}  // namespace qzv
