// Approvals on the dictionary-driven form: the approval rule of the form's dictionary taken at
// activation, the status of the shown record read from and written to its approval columns, and
// the buttons a record closed above the user's level leaves on.
#include <string>

#include "core/basic_sessions.h"
#include "core/field_records.h"
#include "dictionary/approval_levels.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "ui/forms/data_entry_form.h"
#include "ui/forms/dictionary_form.h"

namespace qzv {

namespace {
// "Record was Closed by approval level".
constexpr int Record_Closed = -1127;
// "Record is not Approved".
constexpr int Record_Not_Approved = -1128;

// These two types form a pair: set_trans_Approve_type switches a record between them, while other
// types stay fixed.
bool is_trans_type(t_dict_approve_type type) { return type == datTransOn || type == datTransOff; }
}  // namespace

int O_Form::Form_Max_Close_Level() { return Get_Form_Max_Close_Level(session_id(), Dict_ID()); }

void O_Form::init_approve_data() {
    // The highest level must be known before set_trans_dict_approve_type runs below, because that
    // call compares the record's level with it.
    F_Max_Close_Level = Form_Max_Close_Level();
    F_user_approve_type =
        Get_User_Approve_Type(session_id(), Dict_ID(), Get_Session_User_Id(session_id()));
    Fill_User_Close_Level();
    if (const O_Dict* dict = Get_Dict_By_Id(session_id(), Dict_ID())) {
        F_org_dict_approve_type = dict->f_approve_type;
        set_trans_dict_approve_type(F_org_dict_approve_type);
    }
}

void O_Form::Fill_User_Close_Level() {
    F_User_Close_Level =
        Get_User_Close_Level(session_id(), Dict_ID(), Get_Session_User_Id(session_id()));
}

// A form without an approval rule counts as approved, and so does the status asnone. Only
// asnotapproved and asrejected make the answer false.
bool O_Form::is_approved() const {
    if (!has_approve_rule()) return true;
    return F_approve_status != asnotapproved && F_approve_status != asrejected;
}

void O_Form::set_trans_dict_approve_type(t_dict_approve_type type) {
    F_trans_dict_approve_type = type;
    Show_Record_Status();
    Compute_Approve_Status();
}

void O_Form::Compute_Approve_Status() {
    const bool approving =
        F_trans_dict_approve_type == datApprove || F_trans_dict_approve_type == datTransOn;
    // The level settles an open status. With a highest level of 3, a record at level 3 becomes
    // asapproved and one at level 2 asnotapproved. Without a rule or an approving type the status
    // falls to asnone.
    if (has_approve_rule() && approving &&
        (F_approve_status == asnone || F_approve_status == asnotapproved))
        F_approve_status = F_record_Close_Level == F_Max_Close_Level ? asapproved : asnotapproved;
    else
        F_approve_status = asnone;
}

int O_Form::fill_approve_status_from_flds(const O_Flds& Flds) {
    // Reset first, so that a record without S_APPROVED does not keep the status of the record
    // shown before it.
    F_approve_status = asnone;
    F_Record_Approved = false;
    const O_Fld* approved = Flds.Fld_Is_Exist("S_APPROVED");
    if (!has_approve_rule() || approved == nullptr) return 0;
    F_approve_status = Text_To_Approve_Status(approved->AsText());
    F_Record_Approved = F_approve_status == asapproved;
    // The stored status tells which of the two types the record has. The setter also recomputes
    // F_approve_status from F_record_Close_Level as it stands now, so the record's level has to be
    // read earlier. F_Record_Approved keeps the stored answer.
    if (is_trans_type(F_org_dict_approve_type)) {
        if (F_approve_status == asnotapproved)
            set_trans_dict_approve_type(datTransOn);
        else if (F_approve_status == asnone)
            set_trans_dict_approve_type(datTransOff);
    }
    return 0;
}

void O_Form::add_approve_fld(t_approve_status Status, O_Flds& Flds) {
    // A status already among the fields wins; the argument fills the column only when it is
    // absent. add_close_level_fld follows the same rule.
    if (Flds.Fld_Is_Exist("S_APPROVED") == nullptr)
        Flds.Add_Text_Fld("S_APPROVED", Approve_Status_To_Text(Status));
}

void O_Form::add_close_level_fld(int Level, O_Flds& Flds) {
    if (Flds.Fld_Is_Exist("CLOSE_LEVEL") == nullptr)
        Flds.Add_Text_Fld("CLOSE_LEVEL", std::to_string(Level));
}

int O_Form::Read_Close_Level(const O_Flds& Flds) {
    // Without the column, the level held by the form stays as it was.
    if (Flds.Fld_Is_Exist("CLOSE_LEVEL") != nullptr)
        F_record_Close_Level = Flds.get_int("CLOSE_LEVEL");
    return 0;
}

T_Logic O_Form::Check_Approval_Access() {
    if (!has_approve_rule()) return Logic_True;
    // Only a fully approved record, at the user's level, prints.
    Set_Button_Status("SYS_BTN_PRINT", Logic_False);
    if (F_User_Close_Level == F_record_Close_Level && F_record_Close_Level == F_Max_Close_Level)
        Set_Button_Status("SYS_BTN_PRINT", Logic_True);
    // A user at or above the record's level passes with the edit buttons untouched. With a highest
    // level of 3, user 2 on a record at 2 passes here, though printing stays off.
    if (F_User_Close_Level >= F_record_Close_Level) return Logic_True;
    for (const char* button : {"SYS_BTN_DELETE", "SYS_BTN_SAVE", "SYS_BTN_MODIFY"})
        Set_Button_Status(button, Logic_False);
    // With a highest level of 3 and a user at 1, a record at 3 reports Record_Closed and a record
    // at 2 reports Record_Not_Approved.
    Execute_Error(F_record_Close_Level >= F_Max_Close_Level ? Record_Closed : Record_Not_Approved);
    return Logic_False;
}

// The button is on only for an existing record of a transaction type that has gained no level yet;
// from level 1 on it is off.
void O_Form::Set_Approve_Level_Button() {
    Set_Button_Status(
        "SYS_BTN_APPROVE_LEVEL",
        Bool_To_Logic(has_approve_rule() && RecExist() == Logic_True &&
                      is_trans_type(F_org_dict_approve_type) && F_record_Close_Level <= 0));
}

int O_Form::Send_Approval_Bareed() { return 0; }  // approvals send no internal mail

void O_DEForm::set_RecExist(T_Logic exists) {
    // The base stores the flag first, because both button checks below depend on whether the
    // record exists.
    O_Form::set_RecExist(exists);
    Set_Approve_Level_Button();
    Set_close_level_Btn();
}

void O_DEForm::set_trans_Approve_type() {
    if (!is_trans_type(F_org_dict_approve_type)) return;
    // The field is flipped directly, not through set_trans_dict_approve_type, so
    // Compute_Approve_Status is not called from here.
    F_trans_dict_approve_type = F_trans_dict_approve_type == datTransOn ? datTransOff : datTransOn;
    Show_Record_Status();
}

void O_DEForm::Set_Bareed_Btn() { Hide_Button("BTN_BAREED"); }

// The record must be below both the highest level and the user's own. With a highest level of 3
// and a user at 2, a record at 1 can be raised, but a record at 2 cannot.
T_Logic O_DEForm::Check_close_level_Btn() const {
    return Bool_To_Logic(has_approve_rule() && F_RecExist == Logic_True &&
                         F_record_Close_Level < F_Max_Close_Level &&
                         F_record_Close_Level < F_User_Close_Level);
}

int O_DEForm::Set_close_level_Btn() {
    Set_Button_Status("SYS_BTN_CLOSE_LEVEL", Check_close_level_Btn());
    return 0;
}

// Raises the stored record by one level per call. With a highest level of 3, going from 1 to 2
// writes asnotapproved and going from 2 to 3 writes asapproved. Returns 0 without writing when the
// button's conditions do not hold.
int O_DEForm::Save_Approve_Level() {
    if (Check_close_level_Btn() != Logic_True) return 0;
    const int level = F_record_Close_Level + 1;
    const t_approve_status status = level >= F_Max_Close_Level ? asapproved : asnotapproved;
    // Holds just the two approval columns, so other edits on the form are not passed to the
    // update.
    O_Flds flds;
    add_close_level_fld(level, flds);
    add_approve_fld(status, flds);
    int result = Update_Stored_Record(*Form_Key_Flds(), flds);
    if (result != 0) {
        Execute_Error(result);
        return result;
    }
    // The members change only after the update has succeeded, so a failed one leaves the form at
    // the level it had before.
    F_record_Close_Level = level;
    F_approve_status = status;
    F_Record_Approved = status == asapproved;
    // The handler is optional. It sees the new level and status, but runs before the buttons are
    // set again.
    if (after_approve_event) after_approve_event(result);
    Send_Approval_Bareed();
    Show_Record_Status();
    Set_Approve_Level_Button();
    Set_close_level_Btn();
    return result;
}

}  // namespace qzv
