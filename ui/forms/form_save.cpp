// The save cycle of a dictionary-driven form: the save command, the transaction around the save
// engine, the engine's checks, hooks and attempts, the after-save and after-commit steps, and the
// checks of the document date.
#include <string>

#include "core/basic_sessions.h"
#include "core/field_records.h"
#include "core/main_settings.h"
#include "core/numbers.h"
#include "core/text_basics.h"
#include "data/captions.h"
#include "data/companies.h"
#include "data/message_boxes.h"
#include "data/sessions.h"
#include "data/transactions.h"
#include "dictionary/auto_numbers.h"
#include "dictionary/dictionary_entries.h"
#include "ui/controls/control_lists.h"
#include "ui/controls/control_search.h"
#include "ui/controls/custom_control.h"
#include "ui/controls/data_control.h"
#include "ui/controls/progress_gauge.h"
#include "ui/controls/timers.h"
#include "ui/controls/typed_edits.h"
#include "ui/forms/dictionary_form.h"
#include "ui/forms/form_dumps.h"
#include "ui/grids/db_grid.h"

namespace qzv {

namespace {
// "Cancelling database operations .. Rollback is done": a hook refused the save.
constexpr int Save_Rolled_Back = -1054;
// "Database Error": the save raised an exception.
constexpr int Save_Raised = -1057;
// "Can not generate key".
constexpr int Key_Not_Generated = -1117;
// "Database in progress".
constexpr int Save_Database_Busy = -1190;
// A save or delete started while one runs: refused without a message of its own.
constexpr int Save_Refused_Silently = -1;
// "Data is saved .": a save that drew no number to tell.
constexpr int Data_Saved = -2001;
// "Date is Closed".
constexpr int Save_Date_Closed = -1185;
// "Document Serial does not match the Date".
constexpr int Serial_Not_Of_Date = -1153;
// The result of a save stopped before its transaction.
constexpr int Save_Not_Done = -2;

// Shows the error that ended a save, once; a server that cannot be reached is named. The plain
// "Rollback is done" is left out after a box that told why the save stopped.
void Show_Save_Error(O_Form& form, int error, long boxes_before) {
    if (error == Save_Rolled_Back && Message_Boxes_Shown() != boxes_before) return;
    const std::string server = Db_Failure_Detail(form.session_id(), error);
    if (server.empty() || form.in_hidden_state() == Logic_True)
        form.Execute_Error(error);
    else
        Show_Error_Msg_Text(form.Language(), error, server, server);
}

// Puts the flag and the form state back when the save cycle ends, also by an exception, and
// clears the progress panel: the grids' row captions would otherwise stay on the main window.
struct Save_State_Guard {
    O_Form& form;
    ~Save_State_Guard() {
        Reset_Process();
        Main_Data().DB_On_Progress = Logic_False;
        if (form.Fire_Mode() != ffmSlave || form.Op_error() != 0) form.Remove_Form_State(foSave);
    }
};
}  // namespace

void O_Form::Do_Save(plat::Component* Sender) {
    (void)Sender;
    // A failed save has shown its error already: once, where it stopped.
    F_Op_Error = do_Save_Form_Data();
    if (F_Op_Error != 0) return;
    if (Fire_Mode() == ffmSlave)
        Close();
    else
        Do_Clear_Form();
}

int O_Form::do_Save_Form_Data() {
    // Re-entry from a message or progress caption processed inside a running save or delete.
    if (Running_State(foSave) == Logic_True || Running_State(foDelete) == Logic_True)
        return Save_Refused_Silently;
    if (Main_Data().DB_On_Progress == Logic_True) {
        Execute_Error(Save_Database_Busy);
        return Save_Refused_Silently;
    }
    if (const int closed = Check_Module_Close_Date(); closed != 0) {
        Execute_Error(closed);
        return closed;
    }

    const std::string sid = session_id();
    F_Op_Error = 0;
    f_saved_grids.clear();
    f_key_drawn = false;
    Add_Form_State(foSave);
    Save_State_Guard guard{*this};
    if (Valid_current_Control() != Logic_True) return F_Op_Error = Save_Not_Done;
    // The footer says "Saving......." while the save runs; once it has ended, committed or not,
    // the footer says again what it said before.
    const std::string footer_atext = footer_panel_label_atext();
    const std::string footer_ltext = footer_panel_label_ltext();

    int result = 0;
    bool started = false;
    const long boxes_before = Message_Boxes_Shown();
    try {
        Dobefore_db_trans();
        Main_Data().DB_On_Progress = Logic_True;
        Start_Session_Transaction(sid);
        started = true;
        Stop_All_Timers();
        struct Resume {
            ~Resume() { Resume_All_Timers(); }
        } resume;
        result = Save_Data();
    } catch (...) {
        f_current_form_op = foNone;
        result = Save_Raised;
    }
    if (result == 0)
        result = F_Op_Error;
    else
        F_Op_Error = result;
    if (result != 0) Set_Session_Error_No(sid, result);
    if (started) {
        // A failure of the database tells its own cause.
        const int ended = Db_Failure_Error(sid, End_Session_Transaction(sid));
        Show_Save_Error(*this, ended, boxes_before);
        // A commit that failed leaves nothing saved.
        if (result == 0) result = ended;
    }
    if (result != 0) F_Op_Error = result = Db_Failure_Error(sid, result);
    Main_Data().DB_On_Progress = Logic_False;
    // Every save, committed or not, leaves a text dump of the form's data when asked to.
    if (f_save_astext == Logic_True) Dump_Form_Data(*this);

    set_footer_panel_label_text(footer_atext, footer_ltext);
    if (result != 0) {
        DoAfter_Rollback(result);
        // The number of a new record goes back with the rollback; a typed key stays.
        O_CustomControl* key = Key_Control();
        if (RecExist() == Logic_False && key != nullptr &&
            (key->Auto_Number() == Logic_True || f_key_drawn))
            key->Init_Data();
        // The grids this save wrote take back the keys and stored flags it gave their rows.
        for (O_Grid* grid : f_saved_grids) grid->Give_Back_Save();
    } else {
        set_DataChanged(Logic_False);
        Keep_Saved_Record();
        DoAfter_Commit(0);
    }
    f_saved_grids.clear();
    DoAfter_db_trans();
    return result;
}

int O_Form::Save_Data() {
    f_current_form_op = foSave;
    F_Op_Error = 0;
    // A stored record that another user changed since it was read is not written over.
    int result = RecExist() == Logic_True ? Check_Current_Record() : 0;
    if (result == 0) result = Do_Before_Save();
    if (result == 0) result = Before_Save_process();
    if (result == 0) {
        const std::string sid = session_id();
        const int attempts = std::max(1, F_Save_Try_Times);
        for (int attempt = 1; attempt <= attempts; ++attempt) {
            result = Do_Save_master_rec(Logic_True);
            if (result == 0) break;
            // Only a key drawn for a new record that another took meanwhile is drawn again;
            // nothing of the failed attempt was written.
            O_CustomControl* key = Key_Control();
            const bool draw_again = result == Key_Not_Generated && RecExist() == Logic_False &&
                                    key != nullptr && key->Auto_Number() == Logic_True;
            if (!draw_again || attempt == attempts) break;
            Clear_Key_Control();
            Set_Session_Error_No(sid, 0);
            F_Op_Error = 0;
        }
        if (result == 0) result = Do_After_Save();
    }
    if (result == 0 && F_Op_Error != 0) result = F_Op_Error;
    if (result == 0) {
        try {
            result = Log_Form_Operation(RecExist() == Logic_True ? foSaveModify : foSaveAdd);
        } catch (...) {
            result = 0;
        }
    }
    f_current_form_op = foNone;
    return result;
}

int O_Form::Do_Before_Save() {
    int result = Check_Before_Save();
    if (result == 0 && Before_Save) {
        T_Logic go_on = Logic_True;
        Before_Save(go_on);
        if (go_on == Logic_False) result = Save_Rolled_Back;
    }
    if (result != 0) return result;
    return Get_Session_Error_No(session_id());
}

int O_Form::Before_Save_process() {
    int result = Saved_Data_Empty();
    if (result == 0) result = Check_Open_Period();
    if (result == 0) result = Check_Date_Serial();
    return result;
}

int O_Form::Do_Save_master_rec(T_Logic Msg_On_Off) {
    (void)Msg_On_Off;
    std::string a_text, l_text;
    Get_Caption_Texts("S_SAVE_PROCESS", a_text, l_text, "جاري عملية الحفظ", "Saving.......");
    set_footer_panel_label_text(a_text, l_text);
    int result = 0;
    if (OnSave) {
        OnSave(this);
        result = F_Op_Error;
    } else if (F_Default_Events == Logic_True) {
        result = Save_Master_Rec();
    }
    const std::string sid = session_id();
    if (const int error = Get_Session_Error_No(sid); error != 0) {
        result = error;
    } else {
        if (F_Op_Error != 0) result = F_Op_Error;
        if (result != 0) Set_Session_Error_No(sid, result);
    }
    F_Op_Error = result;
    return result;
}

int O_Form::Save_Master_Rec() {
    int result = Saved_Data_Empty();
    if (result == 0) result = Save_Form2Disk();
    if (result == 0) result = Add_Form_Data2Menu_Dict();
    const std::string sid = session_id();
    if (const int error = Get_Session_Error_No(sid); error != 0)
        result = error;
    else if (result != 0)
        Set_Session_Error_No(sid, Save_Rolled_Back);
    F_Op_Error = result;
    return result;
}

int O_Form::Save_Form2Disk() {
    int result = Save_Header_Data();
    if (result == 0) result = Save_Grids_Data();
    return result;
}

std::vector<O_Grid*> O_Form::Form_Grids() const {
    std::vector<O_Grid*> grids;
    const O_Controls& controls = Form_Controls();
    for (int i = 0; i < controls.count(); ++i)
        if (auto* grid = dynamic_cast<O_Grid*>(controls.Get_Index(i))) grids.push_back(grid);
    return grids;
}

std::vector<O_Control*> O_Form::Header_Controls() const {
    std::vector<O_Control*> header;
    const O_Controls& controls = Form_Controls();
    for (int i = 0; i < controls.count(); ++i) {
        O_Control* control = controls.Get_Index(i);
        if (control != nullptr && dynamic_cast<O_Custom_Grid*>(control) == nullptr)
            header.push_back(control);
    }
    return header;
}

int O_Form::Save_Grids_Data() {
    for (O_Grid* grid : Form_Grids())
        if (const int result = Save_Grid_Data(grid); result != 0) return result;
    return 0;
}

int O_Form::Save_Grid_Data(O_Grid* Grid) {
    if (Grid == nullptr) return 0;
    const int result = Grid->Save_Grid();
    // Written, or partly written before it failed: a rollback gives its marks back.
    f_saved_grids.push_back(Grid);
    return result;
}

int O_Form::Do_After_Save() {
    int result = 0;
    if (After_Save) {
        T_Logic go_on = Logic_True;
        After_Save(go_on);
        if (go_on == Logic_False)
            result = Save_Rolled_Back;
        else if (F_Op_Error != 0)
            result = F_Op_Error;
        else
            result = After_Save_Step();
    }
    // The approval mail of a new record is sent by the approvals of the form; it answers 0.
    if (result == 0) result = Get_Session_Error_No(session_id());
    return result;
}

void O_Form::Confirm_Save(bool is_new) {
    if (F_Disp_Key_On_Save == Logic_False || in_hidden_state() == Logic_True) return;
    O_CustomControl* key = Key_Control();
    const bool numbered =
        is_new && key != nullptr && key->Empty_Data() == Logic_False &&
        (key->Auto_Number() == Logic_True || key->Format().Has_Auto_Serial_Segment() == Logic_True);
    if (!numbered) {
        Show_Error_Msg(Language(), Data_Saved);
        return;
    }
    std::string a_text, l_text;
    Get_Caption_Texts("S_SAVE_WITH_NO", a_text, l_text, "تم الحفظ برقم :", "Saved With No :");
    const std::string code = Control_Text(*key);
    Show_Info_Msg(Language(), a_text + code, l_text + code);
}

// ---- The document date ------------------------------------------------------------------------

O_CustomControl* O_Form::Get_Date_Ctrl() const {
    return Is_Empty_Text(F_Date_Ctrl_Id) ? nullptr : Find_Control(F_Date_Ctrl_Id);
}

int O_Form::Check_Module_Close_Date() {
    O_CustomControl* date = Get_Date_Ctrl();
    if (date == nullptr) return 0;
    const O_Company* company = Get_Company(session_id(), Owner_Module_Id(), Comp_Id());
    // A close date without a digit other than 0 closes nothing.
    if (company == nullptr || Has_No_Nonzero_Digit(company->Close_date())) return 0;
    return Control_Text(*date) <= company->Close_date() ? Save_Date_Closed : 0;
}

int O_Form::Check_Open_Period() {
    if (in_hidden_state() == Logic_True || Is_Empty_Text(F_Date_Ctrl_Id)) return 0;
    auto* date = dynamic_cast<O_Date_EDIT*>(Get_Date_Ctrl());
    if (date == nullptr || !date->Validate_Period()) return 0;
    return Check_Trans_Date(session_id(), Owner_Module_Id(), Control_Text(*date));
}

int O_Form::Check_Date_Serial() {
    if (in_hidden_state() == Logic_True || RecExist() == Logic_False) return 0;
    auto* date = dynamic_cast<O_MedControl*>(Get_Date_Ctrl());
    if (date == nullptr || date->Swap_Value_Changed() == Logic_False) return 0;
    O_CustomControl* key = Key_Control();
    const O_Dict* dict = key != nullptr ? key->Dictionary() : nullptr;
    if (dict == nullptr || key->Empty_Data() == Logic_True) return 0;
    const T_Auto_Number_Type kind = dict->Auto_Type();
    if (kind != atYearly && kind != atPeriodically && kind != atDaily) return 0;
    // The serial of a document numbered by its date holds that date's part: the new date must
    // give the same prefix.
    O_Control* prefix_control =
        dict->Prefix_Dict() != nullptr
            ? Get_Control_By_Dict(Comp_Id(), dict->Prefix_Dict()->Id(), Logic_True)
            : nullptr;
    const std::string leading =
        prefix_control != nullptr ? Control_Text(*prefix_control) : Get_Dict_Auto_Num_Prefix(*dict);
    std::string prefix;
    Auto_Number_Prefix(session_id(), Owner_Module_Id(), *dict, prefix, leading,
                       Control_Text(*date));
    return Control_Text(*key).find(prefix) == std::string::npos ? Serial_Not_Of_Date : 0;
}

}  // namespace qzv
