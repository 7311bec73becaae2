// The monitor of background jobs: while it is open, the jobs of its module due today wait on
// their timer and are listed with the moments they start and end; it shows the time every
// second. Closing it stops the jobs.
#pragma once

#include <memory>

#include "shell/desktop/background_jobs.h"
#include "ui/forms/dictionary_form.h"

namespace qzv {

class O_ListBox;
class O_UserBtn;

class To_Background_Process_do_form : public O_Form {
protected:
    explicit To_Background_Process_do_form(plat::Component* owner);

public:
    // Frees the job list and removes the clock event from the default timer.
    ~To_Background_Process_do_form() override;

    // The properties (dictionary S_BACKGROUND_PROCESS), PROCESS_MSG_LITBOX, CLEAR_BUTTON,
    // RESTART_BTN and TIME_NOW_CTRL.
    void Design() override;

    // A new job list of the session and the form's owner module, loaded, each job listed:
    // the form name, date, time and the job's name in the form's language, valued by its id.
    void Load_Jobs();
    void FormStart(plat::Component* sender);
    void CLEAR_BUTTONClick(plat::Component* sender);
    // The job list freed (its timer removed) and loaded again.
    void RESTART_BTNClick(plat::Component* sender);

    O_ListBox* Process_List() const { return PROCESS_MSG_LITBOX; }
    o_background_process_list* Jobs() const { return f_background_process_list.get(); }

private:
    O_ListBox* PROCESS_MSG_LITBOX = nullptr;
    std::unique_ptr<o_background_process_list> f_background_process_list;
};

}  // namespace qzv
