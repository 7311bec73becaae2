// The new-distributor removal form.
#include "directsales/desktop/new_distr_del_form.h"

#include <string>

#include "core/basic_sessions.h"
#include "core/dates.h"
#include "core/field_records.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "directsales/desktop/ds_form_services.h"
#include "directsales/kernel/new_distr_removal.h"
#include "ui/controls/code_edits.h"
#include "ui/forms/dialog_controls.h"

namespace qzv {

namespace {

// Checks a member number and removes that member. Entering a number loads the row, shows it and
// runs Check_New_Distr, and a removable result turns the process button on. The button's state in
// the toolbar is the form's one record of that permission, so validation switches it off before it
// looks at the new number. DoIt hands the number to Remove_New_Distr and passes a failure to the
// session, and after the commit the form is emptied with the button off again.
constexpr const char* New_Distr_Process_Btn = "SYS_BTN_PROCESS";

}  // namespace

TP_DS_NEW_DISTR_DEL::TP_DS_NEW_DISTR_DEL(plat::Component* owner) : O_PForm(owner) {}

void TP_DS_NEW_DISTR_DEL::Design() {
    Set_Dialog_Frame(this, "P_DS_NEW_DISTR_DEL", 400, 310, "حذف عضو جديد", "New Distr. Delete");
    O_PFrmProp* prop = Place_Process_Properties(this, "P_DS_NEW_DISTR_DEL");
    prop->OnStartForm = [this](plat::Component* sender) { FormStart(sender); };
    prop->OnDoIt = [this](plat::Component* sender) { DoIt(sender); };
    prop->After_Commit = [this](plat::Component* sender) { After_Commit_Clear(sender); };
    DISTR_ID = Place_Dialog_Edit(this, "DISTR_ID", 10, "رقم العضو", "Distr ID", CONTROL_IS_EDITED);
    DISTR_ID->set_Dict_ID("DS_DISTR");
    DISTR_ID->set_OnValidate(
        [this](O_Control* sender, T_Logic& ok) { DISTR_IDValidate(sender, ok); });
    NAME = Place_Dialog_Edit(this, "NAME", 40, "الاسم", "Name", CONTROL_IS_DISPLAYED);
    JOIN_DATE = Place_Dialog_Edit(this, "JOIN_DATE", 70, "تاريخ الإنضمام", "Join Date",
                                  CONTROL_IS_DISPLAYED);
    ADDRESS = Place_Dialog_Edit(this, "ADDRESS", 100, "العنوان", "Address", CONTROL_IS_DISPLAYED);
    NOTES = Place_Dialog_Edit(this, "NOTES", 130, "ملاحظات", "Notes", CONTROL_IS_DISPLAYED);
    TOTAL_BP = Place_Dialog_Edit(this, "TOTAL_BP", 160, "نقاط الشهر الحالي", "This Month BP",
                                 CONTROL_IS_DISPLAYED);
    SONS_COUNT = Place_Dialog_Edit(this, "SONS_COUNT", 190, "عدد الأعضاء", "No. Of. Distr",
                                   CONTROL_IS_DISPLAYED);
    // Hidden: it carries the loaded row's ICODE without showing it to the operator.
    DISTR_ICODE = Place_Dialog_Edit(this, "DISTR_ICODE", 220, "", "", CONTROL_IS_HIDDEN);
    SPONSOR_ID = Place_Dialog_Edit(this, "SPONSOR_ID", 250, "رقم الراعى", "Sponsor ID",
                                   CONTROL_IS_DISPLAYED);
    Place_Below_Process_Bar(*this);
}

void TP_DS_NEW_DISTR_DEL::FormStart(plat::Component*) {
    DISTR_ID->set_SQL_Where(New_Distr_Centre_Condition());
}

void TP_DS_NEW_DISTR_DEL::DISTR_IDValidate(O_Control*, T_Logic& ok) {
    // Switched off ahead of the exits below, so an empty or unknown number cannot keep the
    // permission won by the member entered before it.
    PForm_ToolBar()->Status_Btn(New_Distr_Process_Btn, Logic_False);
    const std::string id = Trim_Text(DISTR_ID->AsText());
    // An empty number passes without a lookup: ok stays as it came and the button stays off.
    if (id.empty()) return;
    O_Flds row;
    if (Load_New_Distr(session_id(), id, row) != 0) {
        Show_Message_No_Box(Language(), -1106);
        ok = Logic_False;
        return;
    }
    NAME->set_AsText(Trim_Text(row.get_text(Language() == ARABIC ? "ANAME" : "LNAME")));
    // A text with a time after the date keeps its first 10 characters; a shorter one, even an
    // empty one, is kept whole, since substr from position 0 does not throw.
    JOIN_DATE->set_AsText(Trim_Text(row.get_text("JOIN_DATE")).substr(0, 10));
    ADDRESS->set_AsText(Trim_Text(row.get_text("ADDRESS")));
    NOTES->set_AsText(Trim_Text(row.get_text("NOTES")));
    DISTR_ICODE->set_AsText(Trim_Text(row.get_text("ICODE")));
    SPONSOR_ID->set_AsText(Trim_Text(row.get_text("SPONSOR_ID")));
    // The row just loaded is judged, so the check and the fields shown rest on the same data.
    const T_New_Distr_Check check = Check_New_Distr(session_id(), row, Today_Date_Text());
    TOTAL_BP->set_AsText(std::to_string(check.total_bp));
    SONS_COUNT->set_AsText(std::to_string(check.sons_count));
    if (check.removable) PForm_ToolBar()->Status_Btn(New_Distr_Process_Btn, Logic_True);
}

bool TP_DS_NEW_DISTR_DEL::Process_Enabled() const {
    return PForm_ToolBar()->btn_enable(New_Distr_Process_Btn);
}

void TP_DS_NEW_DISTR_DEL::DoIt(plat::Component*) {
    const int result = Remove_New_Distr(session_id(), DISTR_ID->AsText());
    // A zero result leaves the session's error as it was.
    if (result != 0) Set_Session_Error_No(session_id(), result);
}

void TP_DS_NEW_DISTR_DEL::After_Commit_Clear(plat::Component*) {
    Clear_Form();
    // With the number emptied no checked member is left, so the button waits for the next
    // validation.
    PForm_ToolBar()->Status_Btn(New_Distr_Process_Btn, Logic_False);
}

}  // namespace qzv
