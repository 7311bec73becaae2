// The delete and print cycles of a dictionary-driven form: the delete command in one session
// transaction with its hooks and log row, the deletes of the header and grid rows, and the print
// command around the form's print layouts, and the print of the form's window image.
#include <string>

#include "core/basic_sessions.h"
#include "core/field_records.h"
#include "core/main_settings.h"
#include "core/numbers.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "data/record_writes.h"
#include "data/sessions.h"
#include "output/desktop/form_preprint.h"
#include "platform/gui/printer.h"
#include "reports/engine/desktop/printer_helpers.h"
#include "ui/controls/timers.h"
#include "ui/forms/dictionary_form.h"
#include "ui/grids/db_grid.h"

namespace qzv {

namespace {
// "Cancelling database operations .. Rollback is done".
constexpr int Delete_Rolled_Back = -1054;
// "Database Error": the delete raised an exception.
constexpr int Delete_Raised = -1057;
// "Do you want to print ?".
constexpr int Ask_Print = -1187;

T_Logic logic_answer(const t_logic_event& hook) {
    T_Logic answer = Logic_True;
    if (hook) hook(answer);
    return answer;
}
}  // namespace

void O_Form::Do_Delete(plat::Component* Sender) {
    (void)Sender;
    if (Delete_Form_Data() == Logic_False) F_Op_Error = Delete_Rolled_Back;
}

T_Logic O_Form::Delete_Form_Data() {
    // Re-entry from a message processed inside a running save or delete.
    if (Running_State(foSave) == Logic_True || Running_State(foDelete) == Logic_True ||
        Main_Data().DB_On_Progress == Logic_True)
        return Logic_False;
    if (const int closed = Check_Module_Close_Date(); closed != 0) {
        Execute_Error(closed);
        return Logic_False;
    }
    Add_Form_State(foDelete);
    T_Logic answer = Logic_False;
    // A current control that does not validate stops the delete: nothing was deleted.
    if (Valid_current_Control() == Logic_True && Confirm_Delete() == Logic_True) {
        const std::string sid = session_id();
        F_Op_Error = 0;
        Dobefore_db_trans();
        Stop_All_Timers();
        Start_Session_Transaction(sid);
        try {
            if (Do_Before_Delete() == Logic_True) {
                if (OnDelete) {
                    OnDelete(this);
                    answer = Bool_To_Logic(F_Op_Error == 0);
                } else if (F_Default_Events == Logic_True) {
                    const int deleted = Del_Master_Rec();
                    Execute_Error(deleted);
                    answer = Bool_To_Logic(deleted == 0);
                }
                if (answer == Logic_True) answer = Bool_To_Logic(F_Op_Error == 0);
                if (answer == Logic_True) answer = Do_After_Delete();
                if (answer == Logic_True) answer = Bool_To_Logic(F_Op_Error == 0);
                if (answer == Logic_True && Get_Session_Error_No(sid) == 0) {
                    const int logged = Log_Form_Operation(foDelete);
                    Execute_Error(logged);
                    answer = Bool_To_Logic(logged == 0);
                    if (answer == Logic_True) {
                        set_DataChanged(Logic_False);
                        Do_Clear_Form();
                    }
                }
            }
        } catch (...) {
            F_Op_Error = Delete_Raised;
            answer = Logic_False;
        }
        if (answer == Logic_False) F_Op_Error = Delete_Rolled_Back;
        if (F_Op_Error != 0) Set_Session_Error_No(sid, F_Op_Error);
        const bool failed = Get_Session_Error_No(sid) != 0;
        const int ended = End_Session_Transaction(sid);
        Execute_Error(ended);
        Resume_All_Timers();
        // A delete rolled back, or whose commit failed, deleted nothing.
        if (failed || ended != 0) {
            answer = Logic_False;
            DoAfter_Rollback(ended);
        } else {
            DoAfter_Commit(0);
            if (Fire_Mode() == ffmSlave) Close();
        }
        DoAfter_db_trans();
    }
    if (Fire_Mode() != ffmSlave || answer == Logic_False) Remove_Form_State(foDelete);
    return answer;
}

T_Logic O_Form::Confirm_Delete() {
    if (RecExist() != Logic_True && Access_Type() == READ_WRITE_ACCESS) return Logic_False;
    return Ask_Confirm_Caption_Msg(Language(), "S_CONFIRM_DEL", "هل أنت متأكد   ?",
                                   "Are You Sure ?");
}

T_Logic O_Form::Do_Before_Delete() { return logic_answer(Before_Delete); }

T_Logic O_Form::Do_After_Delete() { return logic_answer(After_Delete); }

int O_Form::Del_Master_Rec() {
    int result = Delete_From_Disk();
    if (result == 0) result = Delete_Form_Data_From_Menu_Dict();
    return result;
}

int O_Form::Delete_From_Disk() {
    int result = Delete_Header_Data();
    if (result == 0) result = Delete_Grids_Data();
    return result;
}

int O_Form::Delete_Header_Data() {
    if (Master_Table_Info() == nullptr || RecExist() != Logic_True) return 0;
    const std::string sid = session_id();
    const std::unique_ptr<O_Flds> keys = Form_Key_Flds();
    int result = Delete_Recs_By_Info(sid, Master_Table_Info(), keys.get(), "");
    Rebuild_Extra_Master_Tables();
    for (O_Table_Info* extra : F_Extra_Master_Tables) {
        if (result != 0) break;
        result = Delete_Recs_By_Info(sid, extra, keys.get(), "");
    }
    return result;
}

int O_Form::Delete_Grids_Data() {
    int result = 0;
    for (O_Grid* grid : Form_Grids()) result = grid->Delete_Grid();
    return result;
}

// ---- Print ------------------------------------------------------------------------------------

void O_Form::Do_Print_Form(plat::Component* Sender) {
    (void)Sender;
    if (logic_answer(before_Print_event) == Logic_False) return;
    if (Valid_current_Control() == Logic_False) return;
    if (Prn_Confirm == Logic_True && confirm_err(Ask_Print) != Logic_True) return;
    // A print that printed nothing (no printer: the operator was told) is not logged.
    T_Logic printed = Logic_True;
    if (OnPrint)
        OnPrint(this);
    else
        printed = Print_Form_Choose_Preprint_Default(*this);
    if (printed == Logic_True && F_Op_Error == 0) F_Op_Error = Log_Form_Operation(foPrint);
    if (after_Print_event) after_Print_event(this);
}

T_Logic O_Form::Send_Form2Printer() {
    if (Width() <= 0 || Height() <= 0 || !Begin_Print_Doc()) return Logic_False;
    try {
        // The window at its size on paper; one wider than the page is scaled to the page's
        // width, and one taller than the page runs on over as many pages as it needs.
        plat::Printer& printer = Program_Printer();
        const int ppi = printer.PixelsPerInch();
        int width = Mul_Div(Width(), ppi, Screen_PPI_X());
        int height = Mul_Div(Height(), ppi, Screen_PPI_Y());
        if (width > printer.PageWidth()) {
            height = Mul_Div(height, printer.PageWidth(), width);
            width = printer.PageWidth();
        }
        for (int top = 0; top < height; top += printer.PageHeight()) {
            if (top > 0) printer.NewPage();
            Paint_To_Canvas(printer.Canvas_(), plat::Rect{0, -top, width, height - top});
        }
    } catch (...) {
        End_Print_Doc();
        throw;
    }
    End_Print_Doc();
    return Logic_True;
}

}  // namespace qzv
