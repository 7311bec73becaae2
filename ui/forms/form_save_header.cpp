// The header record of a dictionary-driven form: built from the controls saved to disk, inserted
// or updated in the master table, then in the extra master tables of controls saved elsewhere.
#include <algorithm>
#include <set>
#include <string>

#include "core/basic_sessions.h"
#include "core/field_records.h"
#include "core/system_params.h"
#include "core/text_basics.h"
#include "data/record_reads.h"
#include "data/record_writes.h"
#include "data/table_registry.h"
#include "dictionary/auto_numbers.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "ui/controls/control_search.h"
#include "ui/controls/data_control.h"
#include "ui/forms/dictionary_form.h"

namespace qzv {

namespace {
// "Can not generate key": the key of a new record is stored already, or every number drawn for
// it was taken.
constexpr int Key_Exists = -1117;
constexpr std::string_view Param_Field = "S_PARAM";

// The key fields the list lacks, the Latin fields and IS_TEMPLATE, as every written row has.
void complete_header_row(O_Flds& flds, const O_Flds& latin, const O_Flds& keys,
                         T_Logic is_template) {
    for (int i = 0; i < keys.count(); ++i)
        if (const O_Fld* key = keys.Get(i)) flds.Add_Fld(key->Fld_Name(), &key->Buffer());
    flds.Add_Flds(latin);
    flds.Add_Logic_Fld("IS_TEMPLATE", is_template);
}

// A parameter of S_PARAM that no control before has given.
void put_first_param(O_Flds& flds, std::set<std::string>& given, const std::string& id,
                     const std::string& text) {
    if (!given.insert(Trim_Upper_Text(id)).second) return;
    flds.put_text_param(Param_Field, id, text);
}

// The control's buffer as it is stored: a code that pads with zeros (or fills its levels) and
// holds no code is stored empty, not as its zeros.
const O_Value* stored_buffer(const O_Control& c, const O_Value* buffer, O_Value& empty) {
    if (buffer == nullptr || c.Data_Type() != IS_TEXT || buffer->Text().empty() ||
        !c.value_is_code() || !c.Empty_text(buffer->Text()))
        return buffer;
    return &empty;
}

}  // namespace

int O_Form::Save_Header_Data() {
    const std::string sid = session_id();
    Rebuild_Extra_Master_Tables();
    std::unique_ptr<O_Flds> keys = Form_Key_Flds();
    O_Flds flds, latin;
    Copy_Form2Table_Flds(flds, latin);
    O_Table_Info* table = Master_Table_Info();
    O_CustomControl* key_control = nullptr;
    int result = 0;
    if (flds.count() > 0 || latin.count() > 0) {
        complete_header_row(flds, latin, *keys, F_Is_Template);
        DoSaved_Flds_Event(flds);
        set_approve_flds(flds);
        if (RecExist() == Logic_True) {
            result = Update_Stored_Record(*keys, flds);
        } else {
            if (F_Not_Main_Dict_Form == Logic_False) key_control = Key_Control();
            // A number drawn here that another station stored first is drawn again.
            result = Write_With_Drawn_Number(
                sid, Key_Exists, [this](Number_Draw& drawn) { return Draw_New_Key(drawn); },
                [&] {
                    if (flds.Fld_Is_Exist("S_SERIAL") == nullptr)
                        flds.Add_Text_Fld("S_SERIAL", Get_User_Unique_Name(sid));
                    F_Record_Key = flds.AsText("S_SERIAL");
                    if (key_control != nullptr && !Is_Empty_Text(key_control->Fld_Name()))
                        flds.put_Text_Fld(key_control->Fld_Name(), Control_Text(*key_control));
                    return Insert_Std_Rec_By_Info(sid, Owner_Module_Id(), table, flds);
                },
                [key_control] {
                    if (key_control != nullptr) key_control->Init_Data();
                });
        }
    }
    if (result == 0) Keep_Record_Values(flds);
    if (result == 0) {
        // The keys again: a new record's key may have been drawn meanwhile.
        keys = Form_Key_Flds();
        for (O_Table_Info* extra : F_Extra_Master_Tables) {
            if (Get_Session_Error_No(sid) != 0) continue;
            O_Flds row, row_latin;
            Copy_Form2Table_Flds(row, row_latin, extra);
            if (row.count() == 0 && row_latin.count() == 0) continue;
            complete_header_row(row, row_latin, *keys, F_Is_Template);
            if (key_control != nullptr && !Is_Empty_Text(key_control->Fld_Name()))
                row.put_Text_Fld(key_control->Fld_Name(), Control_Text(*key_control));
            result = Save_Std_Rec_By_Info(sid, Owner_Module_Id(), extra, row, *keys);
            if (result != 0) break;
        }
    }
    const int session_error = Get_Session_Error_No(sid);
    if (result == 0) return session_error;
    if (session_error == 0) Set_Session_Error_No(sid, result);
    return result;
}

int O_Form::Update_Stored_Record(const O_Flds& keys, O_Flds& flds) {
    if (F_Update_By_Key != Logic_True && !Is_Empty_Text(F_Record_Key))
        return Update_One_Rec_By_Serial_Info(session_id(), Master_Table_Info(), flds, F_Record_Key);
    return Update_Rec_By_Info(session_id(), Master_Table_Info(), keys, flds);
}

void O_Form::Copy_Form2Table_Flds(O_Flds& AFlds, O_Flds& LFlds, O_Table_Info* Table) {
    O_Table_Info* master = Master_Table_Info();
    if (Table == nullptr) Table = master;
    std::set<std::string> arab_params, latin_params;
    for (O_Control* c : Header_Controls()) {
        if (!c->Saved2Disk()) continue;
        const std::string name = c->Fld_Name();
        if (Is_Empty_Text(name)) continue;
        const bool other = c->Other_Table() == Logic_True;
        const bool belongs = other ? Table != nullptr && c->Table_Info() == Table : Table == master;
        if (!belongs) continue;
        const std::string master_arab = c->Master_FldName();
        const std::string master_latin = c->Master_FldName_Latin();
        const bool single = c->Single_Value() == Logic_True;
        // A code control's master names default to its dictionary's key fields: they name no
        // parameter, and the code is written in the control's own field.
        const O_Dict* dict = c->Dictionary();
        const bool dict_names = dict != nullptr && Same_Text(master_arab, dict->AFld_Name()) &&
                                Same_Text(master_latin, dict->LFld_Name());
        if (Same_Text(name, Param_Field) || dict_names ||
            (Is_Empty_Text(master_arab) && Is_Empty_Text(master_latin))) {
            c->DoScreen2Buffer();
            const std::string arab = c->Fld_Name_Arab();
            const std::string latin = c->Fld_Name_Latin();
            O_Value empty(IS_TEXT);
            const auto stored = [&](T_Language language) {
                return stored_buffer(*c, c->Get_Buffer(language), empty);
            };
            if (!single && !Same_Text(arab, latin)) {
                if (!Is_Empty_Text(arab)) AFlds.Add_Fld(arab, stored(Get_Lang1()));
                if (!Is_Empty_Text(latin)) LFlds.Add_Fld(latin, stored(Get_Lang2()));
            } else {
                AFlds.Add_Fld(name, stored(c->Language()));
            }
            continue;
        }
        const std::string text = Control_Text(*c);
        if (!Is_Empty_Text(master_arab)) put_first_param(AFlds, arab_params, master_arab, text);
        if (!single && !Is_Empty_Text(master_latin))
            put_first_param(LFlds, latin_params, master_latin, text);
    }
    if (Table != nullptr) Add_Table_Key_Flds(session_id(), Table, AFlds);
    Adjust_Saved_Flds(AFlds);
}

void O_Form::Adjust_Saved_Flds(O_Flds& AFlds) {
    if (Is_Empty_Text(Dict_ID())) return;
    const O_Dict* dict = Get_Dict_By_Id(session_id(), Dict_ID());
    if (dict == nullptr || dict->FStatus != dtBasic || Master_Table_Info() == nullptr ||
        dict->Table_Info() != Master_Table_Info())
        return;
    const bool numbered = dict->Auto_Number() == Logic_True;
    const auto set = [&](const std::string& name, const char* value) {
        if (Is_Empty_Text(name)) return;
        if (numbered)
            AFlds.put_Text_Fld(name, value);
        else if (AFlds.Fld_Is_Exist(name) == nullptr)
            AFlds.Add_Text_Fld(name, value);
    };
    set(dict->F_Detailed_Fld_Name, "1");
    set(dict->F_Level_FLD_NAME, "1");
}

void O_Form::Rebuild_Extra_Master_Tables() {
    F_Extra_Master_Tables.clear();
    for (O_Control* c : Header_Controls()) {
        if (c->Other_Table() != Logic_True) continue;
        O_Table_Info* table = c->Table_Info();
        if (table == nullptr || table == Master_Table_Info()) continue;
        if (std::find(F_Extra_Master_Tables.begin(), F_Extra_Master_Tables.end(), table) ==
            F_Extra_Master_Tables.end())
            F_Extra_Master_Tables.push_back(table);
    }
}

void O_Form::DoSaved_Flds_Event(O_Flds& Flds) {
    if (!Saved_Flds_Event) return;
    O_Flds added;
    Saved_Flds_Event(this, added);
    Flds.Add_Flds(added);
}

// ---- Keys and record values -------------------------------------------------------------------

T_Logic O_Form::Key_Exists_In_Table() {
    // The record lookup of the key fields; a form without key fields or table holds no row.
    if (Master_Table_Info() == nullptr || Form_Key_Flds()->count() == 0) return Logic_False;
    return Bool_To_Logic(Check_Form_Key_Is_Exist() == 0);
}

}  // namespace qzv
