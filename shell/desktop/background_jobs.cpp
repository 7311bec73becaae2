// Background jobs: loading the jobs due today, their timer events and the run of a job's form.
#include "shell/desktop/background_jobs.h"

#include "core/basic_sessions.h"
#include "core/data_table.h"
#include "core/enumerations.h"
#include "core/main_settings.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/permissions.h"
#include "data/record_reads.h"
#include "shell/admin_only_forms.h"
#include "shell/menu_rights.h"
#include "ui/controls/form_ids.h"
#include "ui/controls/list_boxes.h"
#include "ui/controls/timers.h"
#include "ui/forms/dictionary_form.h"
#include "ui/forms/job_form_values.h"
#include "ui/forms/tool_bars.h"

namespace qzv {

namespace {

constexpr std::string_view Background_Table = "S_BACKGROUND_PROCESS_TBL";

// The button a job presses on a form of the kind; none for the other kinds.
std::string_view Job_Button_Of(T_Form_Type type) {
    switch (type) {
        case ftDE_Form:
            return "SYS_BTN_SAVE";
        case ftP_Form:
            return "SYS_BTN_PROCESS";
        case ftRQ_Form:
            return "SYS_BTN_PRINT";
        default:
            // An empty name makes run_form skip the press, so a form of another kind is only
            // started, filled and freed.
            return {};
    }
}

}  // namespace

// ---- One job ----------------------------------------------------------------------------------

o_background_process::o_background_process(std::string_view session_id, std::string_view module_id)
    : f_session_id(session_id), f_module_id(module_id) {}

// A blank form id, a failed rights read (a result other than 0) and rights without a single true
// flag all count as a refusal. The form id is trimmed and upper-cased just as in run_form, so the
// form checked here is the form created there.
bool o_background_process::May_Run() const {
    const std::string form_id = Trim_Upper_Text(f_form_name);
    if (form_id.empty() || Check_Admin_Only_Form(f_session_id, form_id) != Logic_True) return false;
    O_Perms perms;
    T_User_Type type = utNORMAL_USER;
    return Get_User_Form_Perms(f_session_id, Get_Session_User_Id(f_session_id), f_module_id,
                               Get_Session_Comp_Id(f_session_id), form_id, "", "", type,
                               perms) == 0 &&
           perms.Has_One_True() == Logic_True;
}

void o_background_process::Check_Due(Object* sender) {
    (void)sender;
    if (f_done != 0) return;
    // Date and time are compared as texts, so the stored values must have the layout and zero
    // padding of the clock: an hour written as 9 would sort after 10 and hold the job back. A job
    // whose time has passed still runs on a later tick of the same day, but on no other date.
    const T_Clock_Reading now = Read_Timer_Clock();
    if (now.date != f_process_date || now.time < f_process_time) return;
    // Set before the job runs, so a timer event arriving while the form is working can't start it
    // a second time. It also means that a job whose form can't be made isn't tried again.
    f_done = 1;
    const Quiet_Messages quiet;
    if (May_Run())
        run_form();
    else
        Show_Refused();
}

void o_background_process::run_form() {
    // The handle owns the form and frees it on each way out, including the return for an object
    // that is not an O_Form.
    plat::Owned<plat::Form> made{Create_Form_By_Id(Trim_Upper_Text(f_form_name))};
    auto* form = dynamic_cast<O_Form*>(made.get());
    if (form == nullptr) return;
    form->set_session_id(f_session_id);
    form->Start_Form(form);
    Load_Job_Form_Values(*form, "", f_process_id);
    Show_Start();
    const std::string_view button = Job_Button_Of(form->Form_Type());
    if (!button.empty() && form->Tool_Bar() != nullptr) form->Tool_Bar()->click_btn(button);
    Show_End();
    After_Run();
}

// Appends the mark and the time to the first line whose buffer value is this job's id, in both
// languages, so the start and end marks gather on one line. Without a list box nothing happens,
// and when the line has been cleared away the job leaves no mark.
void o_background_process::Mark_Line(std::string_view a_mark, std::string_view l_mark) {
    if (f_disp_obj == nullptr) return;
    const std::string time = Read_Timer_Clock().time;
    const int count = f_disp_obj->Items_Buffer_Arabic().count();
    for (int i = 0; i < count; ++i) {
        if (f_disp_obj->Get_Buffer_Item(i) != f_process_id) continue;
        f_disp_obj->Set_AItem(i, f_disp_obj->Get_AItem(i) + std::string(a_mark) + time);
        f_disp_obj->Set_LItem(i, f_disp_obj->Get_LItem(i) + std::string(l_mark) + time);
        break;
    }
    f_disp_obj->Refresh_Lists();
}

void o_background_process::Show_Start() {
    Mark_Line(" --- تم بدأ العملية ...", " --- Processing Starts...");
}

void o_background_process::Show_End() {
    Mark_Line(" --- إنتهت العملية ...", " --- Processing End...");
}

void o_background_process::Show_Refused() {
    Mark_Line(" --- لا توجد صلاحية لتشغيل العملية ...", " --- Processing Refused...");
}

// ---- The list ---------------------------------------------------------------------------------

o_background_process_list::o_background_process_list(std::string_view session_id,
                                                     std::string_view module_id)
    : f_session_id(session_id), f_module_id(module_id) {}

o_background_process_list::~o_background_process_list() {
    // The timer's events hold plain pointers to the jobs, which the base class frees only after
    // this body, so the timer has to go first.
    if (Find_Timer(Background_Timer_Id) != nullptr) Remove_Timer(Background_Timer_Id);
}

o_background_process* o_background_process_list::add_process(std::string_view process_id,
                                                             std::string_view date,
                                                             const O_Flds& row,
                                                             std::string_view form_name,
                                                             std::string_view time) {
    auto* job = Add_Owned(std::make_unique<o_background_process>(f_session_id, f_module_id));
    job->f_process_id = process_id;
    job->f_process_date = date;
    job->f_process_time = time;
    job->f_form_name = form_name;
    job->f_data_flds.Assign(row);
    Add_Timer(Background_Timer_Id, Background_Timer_Interval);
    // The event captures the bare job pointer, which is valid only while the list owns the job.
    Add_Timer_Date_Time_Event(Background_Timer_Id, process_id, etdb, time, date,
                              [job](Object* sender) { job->Check_Due(sender); });
    return job;
}

int o_background_process_list::load_data() {
    // Events go before jobs: in the other order a tick could call Check_Due on a freed job.
    if (o_timer* timer = Find_Timer(Background_Timer_Id)) timer->clear_timer();
    clear_data();
    const T_Clock_Reading now = Read_Timer_Clock();
    const std::string where = "MODULE_ID=" + Sql_Text_Literal(f_module_id) +
                              " And PROCESS_DATE>=" + Sql_Text_Literal(now.date) +
                              " And PROCESS_TIME>" + Sql_Text_Literal(now.time);
    O_Data_Table rows;
    const int result = Select_To_Data_Table(f_session_id, Background_Table, "*", rows, where,
                                            "PROCESS_DATE,PROCESS_TIME");
    // After a failed read the list stays empty and the timer isn't run, as the old jobs are
    // already gone.
    if (result != 0) return result;
    for (int r = 0; r < rows.Rows_Count(); ++r) {
        const std::string date = Trim_Text(rows.Get_Cell_AsText("PROCESS_DATE", r));
        const std::string time = Trim_Text(rows.Get_Cell_AsText("PROCESS_TIME", r));
        // The query also lets later dates through, and this keeps today's rows only: with today
        // the 5th, a row for the 6th is read and skipped here.
        if (date != now.date || time < now.time) continue;
        const std::unique_ptr<O_Flds> row = rows.Row_As_Flds(r);
        add_process(Trim_Text(rows.Get_Cell_AsText("S_BACKGROUND_PROCESS", r)), date, *row,
                    Trim_Text(rows.Get_Cell_AsText("FORM_NAME", r)), time);
    }
    Run_Timer(Background_Timer_Id);
    return 0;
}

}  // namespace qzv
