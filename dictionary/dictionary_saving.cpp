// Saving dictionary entries.
#include "dictionary/dictionary_saving.h"

#include "core/basic_sessions.h"
#include "core/enumerations.h"
#include "data/record_writes.h"
#include "dictionary/dict_segments.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/session_dictionaries.h"

namespace qzv {

namespace {

// Writes dictionary entries to their tables by copying an O_Dict into a row of fields, stamping
// the module and company on it, and handing it to Save_Std_Rec with a second set of key fields.
// The company save takes its session from the entry itself, so an entry must have its f_session_id
// before it is saved; the system-wide saves get the session as a parameter. Defining an entry from
// a record runs the longest path: find or register the entry, overwrite its settings, then save it
// for the company.
void Set_Text(O_Flds& row, std::string_view name, std::string_view value) {
    if (O_Fld* fld = row.Fld_Is_Exist(name))
        fld->set_AsText(value);
    else
        row.Add_Text_Fld(name, value);
}

}  // namespace

int Save_Dict2Disk(std::string_view module_id, O_Dict& dict) {
    const std::string comp_id = Get_Session_Comp_Id(dict.f_session_id);
    std::unique_ptr<O_Flds> row = dict.copy_dict2disk_Flds();
    Set_Text(*row, "MODULE_ID", module_id);
    Set_Text(*row, "COMP_ID", comp_id);
    O_Flds keys;
    keys.Add_Text_Fld("COMP_ID", comp_id);
    keys.Add_Text_Fld("DICT_ID", dict.FId);
    const int r = Save_Std_Rec(dict.f_session_id, module_id, "S_Dict_Tbl", *row, keys);
    // Stopping here keeps the id from being recorded as on disk, and segments from being written,
    // for an entry whose own row was not saved.
    if (r != 0) return r;
    Add_Dict_On_Disk_Id(dict.f_session_id, comp_id, dict.FId);
    return Save_Dict_Segment_Rows(module_id, dict);
}

int Save_Sys_Dict(std::string_view session_id, std::string_view module_id, O_Dict& dict) {
    std::unique_ptr<O_Flds> row = dict.copy_dict2sys_disk_Flds();
    Set_Text(*row, "MODULE_ID", module_id);
    Set_Text(*row, "COMP_ID", "NO");
    O_Flds keys;
    // DICT_ID is the whole key here, unlike the company save, which also matches on COMP_ID.
    keys.Add_Text_Fld("DICT_ID", dict.FId);
    return Save_Std_Rec(session_id, module_id, "S_SYS_DICT_TBL", *row, keys);
}

// Goes on after a failure so the remaining entries still get their save: codes 0, 5, 0, 7 answer
// 5. A module without registered entries answers 0.
int Save_Module_Sys_Dicts(std::string_view session_id, std::string_view module_id) {
    const O_module_Dict_List& registered = Get_Module_Dict_List();
    int result = 0;
    for (int i = 0; i < registered.count(); ++i) {
        O_Dict* dict = registered.Get_Item(i);
        if (!dict || !Same_Text(dict->F_Module_Id, module_id)) continue;
        // The first failure is the answer: a later success must not hide it.
        if (const int r = Save_Sys_Dict(session_id, module_id, *dict); r != 0 && result == 0)
            result = r;
    }
    return result;
}

int Define_Dict_From_Flds(std::string_view session_id, std::string_view module_id,
                          const O_Flds& flds) {
    const std::string id = Trim_Text(flds.AsText("DICT_ID"));
    O_Dict* dict = Get_Dict_By_Id(session_id, id);
    if (!dict) {
        auto made = New_Dict(id);
        made->F_Module_Id = std::string(module_id);
        made->F_Dict_Visible = Logic_True;
        // Registration also sets f_session_id, which Save_Dict2Disk needs. When it answers a
        // different entry, made keeps the new one and frees it at the end of this block.
        dict = Register_Session_Dict(session_id, module_id, made.get());
        if (dict == made.get()) made.release();  // the session's company list holds it now
    }
    // From here a found entry and a new one are treated alike, but a found one keeps its own
    // F_Module_Id and visibility.
    dict->F_Master_Dict_Id = flds.AsText("MASTER_DICT_ID");
    dict->set_Fld_Names_Arab(flds.AsText("AFLD_NAME"));
    dict->set_Fld_Names_Latin(flds.AsText("LFLD_NAME"));
    dict->F_Name_AFld_Name = flds.AsText("NAME_AFLD_NAME");
    dict->F_Name_LFld_Name = flds.AsText("NAME_LFLD_NAME");
    dict->Init_Value().set_AsText(flds.AsText("INIT_VALUE"));
    dict->FForm_Id = flds.AsText("FORM_ID");
    dict->FSearch = flds.AsText("SEARCH_ID");
    dict->set_master_Table_Info_Name(flds.AsText("TABLE_INFO_NAME"));
    dict->F_Date_Fld_Name = flds.AsText("DATE_FLD_NAME");
    dict->set_Auto_Type(Text_To_Auto_Number_Type(flds.AsText("AUTO_TYPE")));
    dict->Format().set_Pad_Zero(Text_To_Logic(flds.AsText("PAD_ZERO")));
    dict->F_Start_Number = flds.AsText("START_NUM");
    dict->Format().set_Prefix(flds.AsText("AUTO_PRE"));
    dict->Format().set_Postfix(flds.AsText("AUTO_POST"));
    dict->Format().set_Length(flds.AsInt("WIDTH"));
    dict->F_Max_Width = flds.AsInt("WIDTH");
    dict->Obj_Name().Assign(flds.AsText("ANAME"), flds.AsText("LNAME"));
    dict->Caption().Assign(flds.AsText("ANAME"), flds.AsText("LNAME"));
    dict->F_prefix_for_auto_num = Logic_True;
    const int status = flds.AsInt("DICT_STATUS");
    // Status 0 gives dtBasic and 1 gives dtVoucher; any other number, such as 2, gives dtNoStatus.
    dict->FStatus = status == 0 ? dtBasic : status == 1 ? dtVoucher : dtNoStatus;
    return Save_Dict2Disk(module_id, *dict);
}

O_Dict* Register_Session_Dict(std::string_view session_id, std::string_view module_id,
                              O_Dict* dict) {
    if (!dict) return nullptr;
    dict->F_Module_Id = std::string(module_id);
    dict->f_session_id = std::string(session_id);
    const std::string comp_id = Get_Session_Comp_Id(session_id);
    if (O_Dict* held = Find_Comp_Dict(session_id, comp_id, dict->FId); held && held != dict) {
        held->Assign(*dict);
        // Set after Assign because the given entry's F_Comp_Id has not been updated on this path,
        // so a copied value could belong to another company.
        held->F_Comp_Id = comp_id;
        held->f_session_id = std::string(session_id);
        return held;
    }
    dict->F_Comp_Id = comp_id;
    return Add_Session_Dict(session_id, dict);
}

}  // namespace qzv
