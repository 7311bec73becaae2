// The removal of old invoices.
#include "stock/desktop/remove_invoices_form.h"

#include "core/basic_sessions.h"
#include "core/dates.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "data/sessions.h"
#include "dictionary/code_services.h"
#include "directsales/kernel/sa_params.h"
#include "platform/gui/application.h"
#include "ui/controls/check_box.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/data_control.h"
#include "ui/controls/typed_edits.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/form_properties.h"
#include "ui/forms/tool_bars.h"

namespace qzv {

namespace {

constexpr int Removal_Done = -2002;
constexpr int Removal_Not_Done = -2003;

// The last day of the month three months before today.
std::string Removal_Default_To_Date() {
    // Dates are text such as 2024-05-17, whose first 8 characters are "2024-05-". Adding "01"
    // gives 2024-05-01, two months back is 2024-03-01, and a day less is 2024-02-29. Going through
    // the first of the month avoids both month lengths and days that a shorter month does not
    // have.
    const std::string month_start = Today_Date_Text().substr(0, 8) + "01";
    return Add_Days_To_Date(Add_Months_To_Date(month_start, -2), -1);
}

// The service centre of the sales parameters.
std::string Removal_Centre() {
    // A parameter that is not there counts as an empty centre, which O_PFrmProp1StartForm takes as
    // the sign to turn the process button off.
    const O_Abs_Property* param = Get_SA_Params().Param_By_Key("SA_DEF_SL_LOC");
    return param != nullptr ? Trim_Text(param->AsText()) : std::string();
}

}  // namespace

std::string Inv_Removal_Failures_Text(const std::vector<T_Inv_Removal_Failure>& failures,
                                      bool arabic) {
    std::string text;
    for (const T_Inv_Removal_Failure& failure : failures) {
        // The line break goes before every entry but the first, so the text neither starts nor
        // ends with one. An entry reads like "Period not done from 2024-01-01 to 2024-02-29 (5)",
        // with the error number in brackets.
        if (!text.empty()) text += "\n";
        text += (arabic ? "لم تتم الفترة من " : "Period not done from ") +
                failure.Window.From_Date + (arabic ? " إلى " : " to ") + failure.Window.To_Date +
                " (" + std::to_string(failure.Error) + ")";
    }
    return text;
}

TP_DS_REMOVE_INVOICES::TP_DS_REMOVE_INVOICES(plat::Component* owner) : O_PForm(owner) {}

void TP_DS_REMOVE_INVOICES::Design() {
    Set_Dialog_Frame(this, "P_DS_REMOVE_INVOICES", 560, 330, "مسح الفواتير القديمة",
                     "Remove Invoices");
    O_PFrmProp* prop = Place_Process_Properties(this, "P_DS_REMOVE_INVOICES");
    prop->Button_Caption().Assign("PROCESSSSSSSSSSSSS", "PROCESSSSSSSSSSSSS");
    prop->OnStartForm = [this](plat::Component* sender) { O_PFrmProp1StartForm(sender); };
    prop->OnDoIt = [this](plat::Component* sender) { O_PFrmProp1DoIt(sender); };
    TO_DATE = Place_Captioned(plat::Make<O_Date_EDIT>(this), this, "TO_DATE", 10, 50, 260, 130,
                              "حتى تاريخ", "Uo To Date", CONTROL_IS_EDITED);
    REMOVE_OTHER_BRANCHES_INV = Place_Captioned(
        plat::Make<O_CHECKBOX>(this), this, "REMOVE_OTHER_BRANCHES_INV", 290, 50, 260, 0,
        "مسح فواتير الفروع الأخرى", "Remove Other Branches Invoices", CONTROL_IS_EDITED);
    LOC_ID = Place_Captioned(plat::Make<O_EDIT>(this), this, "LOC_ID", 10, 80, 260, 130,
                             "مركز الخدمة", "Service Center", CONTROL_IS_DISPLAYED);
    LOC_ID->set_Dict_ID("SA_SA_LOC");
    LOC_NAME_DISPLAY =
        Place_Captioned(plat::Make<O_EDIT>(this), this, "LOC_NAME_DISPLAY", 290, 80, 260, 100,
                        "اسم مركز الخدمة", "Service Center Name", CONTROL_IS_DISPLAYED);
    DIVIDED_DAYS = Place_Captioned(plat::Make<O_Num_EDIT>(this), this, "DIVIDED_DAYS", 10, 110, 260,
                                   130, "عدد الأيام", "Divided days", CONTROL_IS_EDITED);
    DIVIDED_DAYS->set_Decimals(0);  // whole days
    // This field and the three after it show the progress of a run. The On_Window callback writes
    // them, so they are only displayed and have no starting value.
    RUN_FROM_DATE = Place_Captioned(plat::Make<O_EDIT>(this), this, "RUN_FROM_DATE", 10, 150, 260,
                                    130, "من تاريخ", "from Date", CONTROL_IS_DISPLAYED);
    RUN_TO_DATE = Place_Captioned(plat::Make<O_EDIT>(this), this, "RUN_TO_DATE", 290, 150, 260, 100,
                                  "إلى تاريخ", "To Date", CONTROL_IS_DISPLAYED);
    COUNT_TIMES = Place_Captioned(plat::Make<O_EDIT>(this), this, "COUNT_TIMES", 10, 180, 260, 130,
                                  "العداد", "Counter", CONTROL_IS_DISPLAYED);
    PROCESS_TEXT = Place_Captioned(plat::Make<O_EDIT>(this), this, "PROCESS_TEXT", 10, 210, 540,
                                   130, "", "", CONTROL_IS_DISPLAYED);
    // The starting values, given again whenever the form is cleared.
    TO_DATE->set_OnInitData([](O_Control* c) { c->set_AsDate(Removal_Default_To_Date()); });
    REMOVE_OTHER_BRANCHES_INV->set_OnInitData([](O_Control* c) { c->set_AsText("1"); });
    DIVIDED_DAYS->set_OnInitData([](O_Control* c) { c->set_AsNum(60); });
    LOC_ID->set_OnInitData([](O_Control* c) { c->set_AsText(Removal_Centre()); });
    // Asks for the centre itself instead of reading LOC_ID, so it does not depend on which control
    // is initialised first. With no centre, or one the dictionary does not know, no name is put
    // in.
    LOC_NAME_DISPLAY->set_OnInitData([this](O_Control* c) {
        std::string lname, aname;
        const std::string centre = Removal_Centre();
        if (!centre.empty() &&
            Get_Dict_Code_Names(session_id(), "SA_SA_LOC", centre, lname, aname) == 0)
            c->set_AsText(Trim_Text(Language() == ARABIC ? aname : lname));
    });
    // Setting a handler does not run it, so the starting values are put in once by hand.
    for (O_Control* control : std::initializer_list<O_Control*>{
             TO_DATE, REMOVE_OTHER_BRANCHES_INV, DIVIDED_DAYS, LOC_ID, LOC_NAME_DISPLAY})
        control->Init_Data();
}

// Pointers of removed controls are set to null. The O_EDIT controls share one loop, so a new one
// has only to join its list, while a control of another type needs its own line.
void TP_DS_REMOVE_INVOICES::Notification(plat::Component* c, plat::Operation op) {
    O_PForm::Notification(c, op);
    if (op != plat::Operation::remove) return;
    if (c == TO_DATE) TO_DATE = nullptr;
    if (c == REMOVE_OTHER_BRANCHES_INV) REMOVE_OTHER_BRANCHES_INV = nullptr;
    if (c == DIVIDED_DAYS) DIVIDED_DAYS = nullptr;
    for (O_EDIT** edit :
         {&LOC_ID, &LOC_NAME_DISPLAY, &RUN_FROM_DATE, &RUN_TO_DATE, &COUNT_TIMES, &PROCESS_TEXT})
        if (c == *edit) *edit = nullptr;
}

void TP_DS_REMOVE_INVOICES::O_PFrmProp1StartForm(plat::Component*) {
    // The name depends on the form's session and language, so it is looked up again as the form
    // starts instead of relying on the lookup made in Design.
    LOC_NAME_DISPLAY->Init_Data();
    if (Is_Empty_Value(Removal_Centre()))
        PForm_ToolBar()->Status_Btn("SYS_BTN_PROCESS", Logic_False);
}

// Copies the controls into a run description, lets Run_Invoice_Removal work through the windows
// and reports the outcome. The number of windows and the failures stay in the form's fields, where
// Windows_Run and Failures read them after the message is closed.
void TP_DS_REMOVE_INVOICES::O_PFrmProp1DoIt(plat::Component*) {
    const std::string sid = session_id();
    T_Inv_Removal_Run run;
    run.Loc_Id = Trim_Text(LOC_ID->AsText());
    // Only the date part is wanted: the first 10 characters, as in 2024-02-29, without a time.
    run.To_Date = TO_DATE->AsDate().substr(0, 10);
    run.Divided_Days = static_cast<int>(DIVIDED_DAYS->AsNum());
    run.Remove_Other_Centres = REMOVE_OTHER_BRANCHES_INV->Checked();
    // Called back during the run, so the form has to stay alive until Run_Invoice_Removal returns.
    run.On_Window = [this](const T_Inv_Removal_Window& window, int count) {
        RUN_FROM_DATE->set_AsText(window.From_Date);
        RUN_TO_DATE->set_AsText(window.To_Date);
        COUNT_TIMES->set_AsText(std::to_string(count));
        PROCESS_TEXT->set_AsText(Language() == ARABIC ? "جاري تشغيل الفترة "
                                                      : "Op. is in progress");
        // The run keeps this thread busy, so waiting messages are handled here; without that the
        // new dates and the counter would not be painted until the end. Other waiting events are
        // handled at the same moment. There may be no application object, hence the test.
        if (plat::Application* app = plat::Application::Instance()) app->Process_Messages();
    };
    // Each step commits on its own: the transaction the process opened ends first, and one is
    // open again for the process's log row.
    End_Session_Transaction(sid);
    f_windows = Run_Invoice_Removal(sid, run, f_failures);
    // The failures are already gathered in f_failures. The session's error number is set back to 0
    // before the new transaction starts, so that the error of one window is not taken for an error
    // of the process itself.
    Set_Session_Error_No(sid, 0);
    Start_Session_Transaction(sid);
    if (f_failures.empty()) {
        Show_Message_No_Box(Language(), Removal_Done);
        return;
    }
    Show_Message_No_Box(Language(), Removal_Not_Done);
    // Both texts are built and Show_Info_Msg receives them with the language, Arabic first.
    Show_Info_Msg(Language(), Inv_Removal_Failures_Text(f_failures, true),
                  Inv_Removal_Failures_Text(f_failures, false));
}

}  // namespace qzv
