// The posting of shipment documents to the ledger.
#include "stock/desktop/ship_gl_post_form.h"

#include <string>

#include "core/basic_sessions.h"
#include "core/unique_ids.h"
#include "data/message_boxes.h"
#include "stock/ship_gl_posting.h"
#include "ui/controls/check_box.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/date_controls.h"
#include "ui/controls/timers.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/form_layout.h"

namespace qzv {

// Runs a ledger posting over a date range from a process form. Design builds the controls and ties
// the process events to the handlers; the run handler gathers the dates and the removal flag into
// a T_Ship_Post_Run, calls Post_Shipment_Docs_To_GL and passes a failure on through the session's
// error number. The commit and rollback handlers only show a message. Design has to run before the
// run handler, which uses the control pointers without a null check.
TP_DS_SHIP_DLV_POST2GL::TP_DS_SHIP_DLV_POST2GL(plat::Component* owner) : O_PForm(owner) {}

void TP_DS_SHIP_DLV_POST2GL::Design() {
    Set_Dialog_Frame(this, "P_DS_SHIP_DLV_POST2GL", 420, 260, "الترحيل للحسابات العامة",
                     "Posting To General Ledger");
    O_PFrmProp* prop = Place_Process_Properties(this, "P_DS_SHIP_DLV_POST2GL");
    prop->OnDoIt = [this](plat::Component* sender) { O_PFrmProp1DoIt(sender); };
    prop->After_Commit = [this](plat::Component* sender) { O_PFrmProp1After_Commit(sender); };
    prop->After_Rollback = [this](plat::Component* sender) { O_PFrmProp1After_Rollback(sender); };

    O_DATE_COMBO1 = Place_Data_Control<O_Date_Combo>(this, "O_DATE_COMBO1", 40, 260, "", "");
    FROM_DATE =
        Place_Data_Control<O_Date_Range_Edit>(this, "FROM_DATE", 66, 240, "من تاريخ", "From Date");
    TO_DATE =
        Place_Data_Control<O_Date_Range_Edit>(this, "TO_DATE", 92, 240, "إلى تاريخ", "To Date");
    // The combo is handed both edits, so they have to exist by now; placed earlier, this would
    // pass null pointers.
    O_DATE_COMBO1->set_FromDateEdit(FROM_DATE);
    O_DATE_COMBO1->set_ToDateEdit(TO_DATE);
    REMOVE_EXIST_JV = Place_Data_Control<O_CHECKBOX>(this, "REMOVE_EXIST_JV", 118, 200,
                                                     "مسح القيود الموجودة", "Remove Exist JV");
    START_OP_TIME_CTRL = Place_Dialog_Edit(this, "START_OP_TIME_CTRL", 150, "بداية العملية",
                                           "Start Closing", CONTROL_IS_DISPLAYED);
    END_OP_TIME_CTRL = Place_Dialog_Edit(this, "END_OP_TIME_CTRL", 180, "نهاية العملية",
                                         "End Closing", CONTROL_IS_DISPLAYED);
}

// Clears the pointer of a control that is being removed, so no member is left pointing at a
// destroyed component. Other operations only reach the base class.
void TP_DS_SHIP_DLV_POST2GL::Notification(plat::Component* c, plat::Operation op) {
    O_PForm::Notification(c, op);
    if (op != plat::Operation::remove) return;
    if (c == O_DATE_COMBO1) O_DATE_COMBO1 = nullptr;
    if (c == FROM_DATE) FROM_DATE = nullptr;
    if (c == TO_DATE) TO_DATE = nullptr;
    if (c == REMOVE_EXIST_JV) REMOVE_EXIST_JV = nullptr;
    if (c == START_OP_TIME_CTRL) START_OP_TIME_CTRL = nullptr;
    if (c == END_OP_TIME_CTRL) END_OP_TIME_CTRL = nullptr;
}

void TP_DS_SHIP_DLV_POST2GL::O_PFrmProp1DoIt(plat::Component*) {
    START_OP_TIME_CTRL->set_AsText(Now_Time_Text());
    // A second run must not show the end time of the first while it is working.
    END_OP_TIME_CTRL->set_AsText("");
    T_Ship_Post_Run run;
    // Keeps the first 10 characters of the text, so a 19-character date and time loses its time; a
    // shorter or empty text passes unchanged.
    run.From_Date = FROM_DATE->AsText().substr(0, 10);
    run.To_Date = TO_DATE->AsText().substr(0, 10);
    run.Remove_Existing = REMOVE_EXIST_JV->AsLogic() == Logic_True;
    run.Language = Language();
    // No timer should fire during the posting. They are resumed before the result is examined, so
    // an error result resumes them too.
    Stop_All_Timers();
    const int result = Post_Shipment_Docs_To_GL(session_id(), run);
    Resume_All_Timers();
    // A result of 0 leaves the session's error number untouched.
    if (result != 0) Set_Session_Error_No(session_id(), result);
    END_OP_TIME_CTRL->set_AsText(Now_Time_Text());
}

void TP_DS_SHIP_DLV_POST2GL::O_PFrmProp1After_Commit(plat::Component*) {
    Show_Msg_No(Language(), -2002);
}

void TP_DS_SHIP_DLV_POST2GL::O_PFrmProp1After_Rollback(plat::Component*) {
    Show_Msg_No(Language(), -2003);
}

}  // namespace qzv
