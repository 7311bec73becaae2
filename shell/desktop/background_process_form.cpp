// The monitor of background jobs.
#include "shell/desktop/background_process_form.h"

#include "core/system_params.h"
#include "ui/controls/buttons.h"
#include "ui/controls/display_boxes.h"
#include "ui/controls/list_boxes.h"
#include "ui/controls/timers.h"
#include "ui/forms/form_layout.h"
#include "ui/forms/form_properties.h"

namespace qzv {

namespace {

constexpr std::string_view Time_Event_Id = "_BACK_GROUND_TIME_CTRL";

}  // namespace

To_Background_Process_do_form::To_Background_Process_do_form(plat::Component* owner)
    : O_Form(owner) {}

To_Background_Process_do_form::~To_Background_Process_do_form() {
    // The jobs go while the list box they point to still exists, since the form's components are
    // freed only by the base class after this body.
    f_background_process_list.reset();
    // The clock event captures this form, so it must not outlive it.
    if (Find_Timer("") != nullptr) Remove_Default_Timer_Event(Time_Event_Id);
}

void To_Background_Process_do_form::Design() {
    set_Name("O_BACKGROUND_PROCESS_DO_FORM");
    set_ClientWidth(620);
    set_Designed_ClientHeight(400);
    auto* prop = plat::Make<O_IFFrmProp>(this);
    prop->set_Name("O_IFFrmProp1");
    prop->set_Parent(this);
    prop->set_Id("O_BACKGROUND_PROCESS_DO_FORM");
    prop->set_Dict_ID("S_BACKGROUND_PROCESS");
    prop->Caption().Assign("تشغيل العمليات في الخلفية", "Background Processes");
    prop->OnStartForm = [this](plat::Component* sender) { FormStart(sender); };

    auto* time_now = Place_Data_Control<O_Display_Text_Edit>(this, "TIME_NOW_CTRL", 10, 120,
                                                             "الوقت الآن", "Time Now");
    (void)time_now;
    // Leaves 8 pixels on each side of the 620 wide form (8 + 604 = 612) and ends at 360, 8 above
    // the buttons, which run from 368 to 392 of the 400 high form.
    PROCESS_MSG_LITBOX = Place_Control<O_ListBox>(this, "PROCESS_MSG_LITBOX", 8, 40, 604, 320);
    const auto add_button = [this](const char* name, int left, const char* a_caption,
                                   const char* l_caption, plat::Notify_Event on_click) {
        auto* button = Place_Control<O_UserBtn>(this, name, left, 368, 100, 24);
        button->Caption().Assign(a_caption, l_caption);
        button->set_OnClick(std::move(on_click));
    };
    add_button("CLEAR_BUTTON", 8, "مسح", "Clear",
               [this](plat::Component* sender) { CLEAR_BUTTONClick(sender); });
    add_button("RESTART_BTN", 116, "إعادة التشغيل", "Restart",
               [this](plat::Component* sender) { RESTART_BTNClick(sender); });
}

void To_Background_Process_do_form::Load_Jobs() {
    f_background_process_list =
        std::make_unique<o_background_process_list>(session_id(), Owner_Module_Id());
    f_background_process_list->load_data();
    const bool first_language = Language() == Get_Lang1();
    for (int i = 0; i < f_background_process_list->count(); ++i) {
        o_background_process* job = f_background_process_list->Item(i);
        // The jobs come out of load_data without a list box; until this is set their marks go
        // nowhere.
        job->f_disp_obj = PROCESS_MSG_LITBOX;
        const std::string line = job->f_form_name + " " + job->f_process_date + " " +
                                 job->f_process_time + " " +
                                 job->f_data_flds.get_text(first_language ? "ANAME" : "LNAME");
        // The text is the same for both languages, its name part already picked above. The job id
        // goes in as the buffer value, by which Mark_Line later finds the line.
        PROCESS_MSG_LITBOX->Add_Item(line, line, job->f_process_id, job->f_process_id);
    }
    PROCESS_MSG_LITBOX->Refresh_Lists();
}

void To_Background_Process_do_form::FormStart(plat::Component* sender) {
    (void)sender;
    Load_Jobs();
    // Uses the default timer, apart from the jobs' own timer, so restarting the jobs leaves the
    // clock going. The control is looked up on every tick and a missing one is skipped.
    Add_Default_Timer_Event_Seconds(Time_Event_Id, etdb, 1, [this](Object*) {
        if (O_Control* time_now = Get_Control("TIME_NOW_CTRL"))
            time_now->set_AsText(Read_Timer_Clock().time);
    });
}

void To_Background_Process_do_form::CLEAR_BUTTONClick(plat::Component* sender) {
    (void)sender;
    // Only the lines go: the jobs keep waiting and still run, but find no line to mark.
    PROCESS_MSG_LITBOX->Clear_list();
}

void To_Background_Process_do_form::RESTART_BTNClick(plat::Component* sender) {
    (void)sender;
    // Freed first because its destructor removes the timer by id, which would take the new list's
    // events along if it came later.
    f_background_process_list.reset();
    Load_Jobs();
}

}  // namespace qzv
