// Background jobs: rows of S_BACKGROUND_PROCESS_TBL that run a form at a set date and time
// without a user. The jobs of a module still due today wait as dated events on the timer
// "_BACK_GROUND_TIMER"; a due job creates its form, fills it with the values saved for the job,
// presses its save, process or print button and frees it, never showing it. A job runs only when
// its form may be opened by the monitor's user: not an administrator-only form he may not open,
// and a form he has rights on.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/field_records.h"
#include "core/object_lists.h"

namespace qzv {

class O_ListBox;

inline constexpr std::string_view Background_Timer_Id = "_BACK_GROUND_TIMER";
inline constexpr int Background_Timer_Interval = 60000;

// One job.
class o_background_process : public Object {
public:
    // Not done, with an empty row.
    o_background_process(std::string_view session_id, std::string_view module_id);

    // Runs the job once when it is not done, today is its date and its time has come; no
    // message box is shown while it runs. A job the user may not run is marked done, not run,
    // and its line says so.
    void Check_Due(Object* sender);
    // Creates the form of the job's form id (nothing without one), starts it, loads the values
    // saved under the job's id, marks the start, presses the button of its kind, marks the end,
    // runs After_Run and frees the form.
    void run_form();
    // The job's line in the list box gets the start (end, refusal) mark with the time.
    void Show_Start();
    void Show_End();
    void Show_Refused();
    // Called after the end mark; nothing here.
    virtual void After_Run() {}
    // Whether the session's user may run the job's form.
    bool May_Run() const;

    std::string f_session_id;
    std::string f_module_id;
    std::string f_process_id;
    std::string f_process_date;
    std::string f_process_time;
    std::string f_form_name;
    unsigned char f_done = 0;
    O_Flds f_data_flds;
    O_ListBox* f_disp_obj = nullptr;  // not owned

private:
    void Mark_Line(std::string_view a_mark, std::string_view l_mark);
};

// The jobs of one module; it owns them. Going, it removes the timer "_BACK_GROUND_TIMER".
class o_background_process_list : public O_Owning_List<o_background_process> {
public:
    o_background_process_list(std::string_view session_id, std::string_view module_id);
    ~o_background_process_list() override;
    o_background_process_list(const o_background_process_list&) = delete;
    o_background_process_list& operator=(const o_background_process_list&) = delete;

    // The timer's events and the jobs freed; the module's jobs dated today at a time not before
    // now read in date and time order and added; the timer run. Answers 0 or the read's error.
    int load_data();
    // A new job of the values (the row copied), appended, with its dated event on the timer.
    o_background_process* add_process(std::string_view process_id, std::string_view date,
                                      const O_Flds& row, std::string_view form_name,
                                      std::string_view time);

    std::string f_session_id;
    std::string f_module_id;
};

}  // namespace qzv
