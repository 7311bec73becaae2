// The calculation forms.
#include "bonus/desktop/calc_forms.h"

#include <string>

#include "bonus/bracket_tax.h"
#include "bonus/calc_bonus.h"
#include "core/dates.h"
#include "core/text_basics.h"
#include "core/unique_ids.h"
#include "data/companies.h"
#include "data/fiscal_periods.h"
#include "data/message_boxes.h"
#include "directsales/desktop/ds_form_services.h"
#include "directsales/kernel/ds_progress.h"
#include "directsales/kernel/sales_summaries.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/data_control.h"
#include "ui/controls/date_controls.h"
#include "ui/controls/typed_edits.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/form_properties.h"

namespace qzv {

namespace {

// Builds five dialogs around a period, a month or a date range. Each Design places the controls
// and wires them, and choosing a period or month fills the display-only dates. The month bonus
// runs from OnSave and the tax, day and period forms from OnDoIt; these handlers call the
// calculation and pass its code to Op_error. The posting document has no such handler, as it keeps
// a record of its own. The three OnDoIt forms share the messages set here, whose handlers hold the
// form by reference, so the form must outlive them.
void Calc_Form_Messages(O_PForm& form, O_PFrmProp& prop) {
    prop.After_Commit = [&form](plat::Component*) { Show_Message_No_Box(form.Language(), -2002); };
    prop.After_Rollback = [&form](plat::Component*) {
        Show_Message_No_Box(form.Language(), -2003);
    };
}

}  // namespace

// Period 7 gives "007". Without periods for the company the result is empty, and the forms put it
// in their controls as it is, so an empty number can occur there.
std::string SA_Period_No_Text(std::string_view session_id, std::string_view date) {
    const o_periods_basic* periods = Get_Comp_Periods(session_id, "SA");
    return periods == nullptr ? std::string()
                              : Pad_Left(std::to_string(periods->Period_Num(date)), "0", 3);
}

// ---- The month bonus run

TP_DS_MONTH_CALC::TP_DS_MONTH_CALC(plat::Component* owner) : O_DEForm(owner) {}

void TP_DS_MONTH_CALC::Design() {
    set_Name("P_DS_MONTH_CALC");
    SetBounds(0, 0, 520, 220);
    auto* prop = plat::Make<O_DEFrmProp>(this);
    prop->set_Name("O_DEFrmProp1");
    prop->set_Parent(this);
    prop->set_Id("P_DS_MONTH_CALC");
    prop->set_Master_Table_Info_name("DS_MONTH_CALC_TBL");
    prop->set_Default_Events(true);
    prop->Caption().Assign("حساب عمولات الشهر", "Month Bonus Calculation");
    // The save runs the engine in its transaction in place of writing a record.
    prop->OnSave = [this](plat::Component* sender) { Run_Month(sender); };
    PERIOD_NO = Place_Captioned(plat::Make<O_Period_Combo>(this), this, "PERIOD_NO", 10, 50, 300,
                                100, "الفترة", "Period", CONTROL_IS_EDITED);
    PERIOD_NO->set_Tbl_Key_Order(1);
    PERIOD_NO->set_Fld_Name("PERIOD_NO");
    VOU_DATE = Place_Captioned(plat::Make<O_Date_EDIT>(this), this, "VOU_DATE", 10, 80, 240, 100,
                               "التاريخ", "Date", CONTROL_IS_ALWAYS_DISPLAYED);
    DESCR = Place_Captioned(plat::Make<O_EDIT>(this), this, "DESCR", 10, 110, 400, 100, "الوصف",
                            "Descr.", CONTROL_IS_EDITED);
    DESCR->set_SizeInChar(40);
    PERIOD_NO->set_OnChangeValue([this](plat::Component* sender) { PERIOD_NOChange(sender); });
    // The date is also worked out when the control gets its initial data, so it matches the period
    // before the user changes anything. The handler ignores its sender, so null will do.
    VOU_DATE->set_OnInitData([this](O_Control*) { PERIOD_NOChange(nullptr); });
}

void TP_DS_MONTH_CALC::PERIOD_NOChange(plat::Component*) {
    VOU_DATE->set_AsDate(PERIOD_NO->Period_End_Date());
}

// The empty root asks for every distributor. The engine's code is the outcome of this save, since
// OnSave replaces the writing of a record, so it has to reach Op_error or a failed run would go
// unnoticed.
void TP_DS_MONTH_CALC::Run_Month(plat::Component*) {
    set_Op_error(Run_Month_Bonus_Calc(session_id(), "", Trim_Text(PERIOD_NO->AsText())));
}

// ---- The bonus posting document

TP_DS_CALC_DOC::TP_DS_CALC_DOC(plat::Component* owner) : O_DEForm(owner) {}

void TP_DS_CALC_DOC::Design() {
    set_Name("P_DS_CALC_DOC");
    SetBounds(0, 0, 560, 260);
    auto* prop = plat::Make<O_DEFrmProp>(this);
    prop->set_Name("O_DEFrmProp1");
    prop->set_Parent(this);
    prop->set_Id("P_DS_CALC_DOC");
    prop->set_Master_Table_Info_name("DS_MONTH_CALC_DOC_TBL");
    prop->set_Default_Events(true);
    prop->Caption().Assign("ترحيل المكافآت للمدفوعات", "Post Bonus To A/P");
    PERIOD_NO = Place_Captioned(plat::Make<O_Period_Combo>(this), this, "PERIOD_NO", 10, 50, 300,
                                150, "الفترة", "Period", CONTROL_IS_EDITED);
    // As the key field that is also saved, the period both finds the record and is stored in it.
    PERIOD_NO->set_Tbl_Key_Order(1);
    PERIOD_NO->set_Fld_Name("PERIOD_NO");
    PERIOD_NO->set_Saved2Disk(true);
    // The period is the key: choosing one loads its record.
    PERIOD_NO->set_OnValidate([this](O_Control* sender, T_Logic& ok) {
        // A refused key shows its own message and turns ok false; 0 lets the form go on with the
        // chosen period.
        const int error = Valid_Id(sender);
        if (error != 0) Show_Error_Msg(Language(), error);
        ok = Bool_To_Logic(error == 0);
    });
    VOU_DATE = Place_Captioned(plat::Make<O_Date_EDIT>(this), this, "VOU_DATE", 10, 80, 240, 150,
                               "التاريخ", "Date", CONTROL_IS_ALWAYS_DISPLAYED);
    DESCR = Place_Captioned(plat::Make<O_EDIT>(this), this, "DESCR", 10, 110, 400, 150, "الوصف",
                            "Descr.", CONTROL_IS_EDITED);
    DESCR->set_SizeInChar(40);
    DESCR->set_Fld_Name("ANAME");
    DESCR->set_Fld_Name_Latin("LNAME");
    DESCR->set_Single_Value(Logic_False);
    DESCR->set_Saved2Disk(true);
    // Both credit notes are made alike: the id names the control and its table field, and both use
    // the AP_CREDIT_NOTE dictionary. They are display only, so the user does not type them.
    const auto credit_note = [this](const char* id, int top, const char* a_caption,
                                    const char* l_caption) {
        auto* edit = Place_Captioned(plat::Make<O_EDIT>(this), this, id, 10, top, 400, 150,
                                     a_caption, l_caption, CONTROL_IS_ALWAYS_DISPLAYED);
        edit->set_Dict_ID("AP_CREDIT_NOTE");
        edit->set_Fld_Name(id);
        edit->set_Saved2Disk(true);
        return edit;
    };
    AP_PD_BONUS = credit_note("AP_PD_BONUS", 140, "سند إضافة المكافآت للمقبوضات", "A/P PD Bonus");
    AP_TITLE_BONUS = credit_note("AP_TITLE_BONUS", 170, "سند إضافة مكافآت الألقاب للمقبوضات",
                                 "A/P Title  Bonus");
    PERIOD_NO->set_OnChangeValue([this](plat::Component* sender) { PERIOD_NOChange(sender); });
    VOU_DATE->set_OnInitData([this](O_Control*) { PERIOD_NOChange(nullptr); });
}

void TP_DS_CALC_DOC::PERIOD_NOChange(plat::Component*) {
    VOU_DATE->set_AsDate(PERIOD_NO->Period_End_Date());
}

// ---- The bracket tax run

TP_DS_CALC_TAX::TP_DS_CALC_TAX(plat::Component* owner) : O_PForm(owner) {}

void TP_DS_CALC_TAX::Design() {
    Set_Dialog_Frame(this, "P_DS_CALC_TAX", 460, 230, "حساب ضرائب الأعضاء", "Calc Distr Taxes");
    // Its properties carry the id of the bonus posting entry, whose rights it takes.
    auto* prop = Place_Process_Properties(this, "P_DS_CALC_DOC");
    prop->OnDoIt = [this](plat::Component* sender) { DoIt(sender); };
    Calc_Form_Messages(*this, *prop);
    MONTH_DATE = Place_Captioned(plat::Make<O_Month_EDIT>(this), this, "MONTH_DATE", 10, 10, 240,
                                 130, "الشهر", "Month", CONTROL_IS_EDITED);
    // Starts on the current month, which the OnInitData handler below turns into a first day and a
    // period number.
    MONTH_DATE->set_Init_Today(true);
    MONTH_FIRST_DATE =
        Place_Captioned(plat::Make<O_Date_EDIT>(this), this, "MONTH_FIRST_DATE", 10, 40, 240, 130,
                        "التاريخ", "Date", CONTROL_IS_ALWAYS_DISPLAYED);
    PERIOD_NO = Place_Captioned(plat::Make<O_EDIT>(this), this, "PERIOD_NO", 10, 70, 200, 130,
                                "رقم الفترة", "Period No", CONTROL_IS_ALWAYS_DISPLAYED);
    START_OP_TIME_CTRL =
        Place_Captioned(plat::Make<O_EDIT>(this), this, "START_OP_TIME_CTRL", 10, 100, 240, 130,
                        "بداية العملية", "Start Op", CONTROL_IS_ALWAYS_DISPLAYED);
    END_OP_TIME_CTRL =
        Place_Captioned(plat::Make<O_EDIT>(this), this, "END_OP_TIME_CTRL", 10, 130, 240, 130,
                        "نهاية العملية", "End Op", CONTROL_IS_ALWAYS_DISPLAYED);
    MONTH_DATE->set_OnChangeValue([this](plat::Component* sender) { Refresh_Month(sender); });
    // The month's first day and period shown from the start.
    MONTH_FIRST_DATE->set_OnInitData([this](O_Control*) { Refresh_Month(nullptr); });
    Place_Below_Process_Bar(*this);
}

// The period is looked up by the month's first day, not by today or the month's end: for March
// 2024 that is 2024-03-01, and PERIOD_NO shows the period holding it. PERIOD_NO is empty when the
// company has no SA periods.
void TP_DS_CALC_TAX::Refresh_Month(plat::Component*) {
    const std::string first = MONTH_DATE->First_Date_In_Month();
    MONTH_FIRST_DATE->set_AsDate(first);
    PERIOD_NO->set_AsText(SA_Period_No_Text(session_id(), first));
}

void TP_DS_CALC_TAX::DoIt(plat::Component* sender) {
    // Worked out again so that the run uses the month now in the control, even if its change
    // handler has not run since it was edited.
    Refresh_Month(sender);
    DS_Process_Language(Language());
    START_OP_TIME_CTRL->set_AsText(Now_Time_Text());
    // Cleared so that the end of an earlier run does not stand beside the new start time.
    END_OP_TIME_CTRL->set_AsText("");
    // Number and date both come from the controls just refreshed, so they belong to the same
    // month.
    set_Op_error(Calc_Period_Group_Taxes(session_id(), Trim_Text(PERIOD_NO->AsText()),
                                         MONTH_FIRST_DATE->AsDate()));
    // Written whatever code the run returned, so an end time is no sign of success.
    END_OP_TIME_CTRL->set_AsText(Now_Time_Text());
}

// ---- The day summaries

TP_DS_CALC_DAY::TP_DS_CALC_DAY(plat::Component* owner) : O_PForm(owner) {}

void TP_DS_CALC_DAY::Design() {
    Set_Dialog_Frame(this, "P_DS_CALC_DAY", 460, 140, "حساب بيانات اليوم", "Calc Day Data");
    auto* prop = Place_Process_Properties(this, "P_DS_CALC_DAY");
    prop->OnDoIt = [this](plat::Component* sender) { DoIt(sender); };
    Calc_Form_Messages(*this, *prop);
    FROM_DATE = Place_Captioned(plat::Make<O_Date_EDIT>(this), this, "FROM_DATE", 10, 10, 300, 130,
                                "من التاريخ", "From Date", CONTROL_IS_EDITED);
    TO_DATE = Place_Captioned(plat::Make<O_Date_EDIT>(this), this, "TO_DATE", 10, 40, 300, 130,
                              "إلى تاريخ", "To Date", CONTROL_IS_EDITED);
    // Both default to today, so an untouched form builds one day.
    for (O_Date_EDIT* date : {FROM_DATE, TO_DATE}) date->set_Init_Today(true);
    Place_Below_Process_Bar(*this);
}

void TP_DS_CALC_DAY::DoIt(plat::Component*) {
    const std::string from = FROM_DATE->AsDate(), to = TO_DATE->AsDate();
    // The dates are compared as text, which gives the right order only while they are written year
    // first. A reversed range ends here with no error set.
    if (to < from) return;
    // Both ends count: 2024-03-01 to 2024-03-03 is 2 days apart and gives 3 summaries, and equal
    // dates give 1.
    const int days = Days_Between(from, to) + 1;
    for (int i = 0; i < days; ++i)
        if (const int result = Build_Day_Summary(session_id(), Add_Days_To_Date(from, i), "", '1');
            result != 0) {
            // The first failing day ends the loop and its code is kept; later days are not tried.
            set_Op_error(result);
            return;
        }
}

// ---- The period summary

TP_DS_CALC_PERIOD::TP_DS_CALC_PERIOD(plat::Component* owner) : O_PForm(owner) {}

void TP_DS_CALC_PERIOD::Design() {
    Set_Dialog_Frame(this, "P_DS_CALC_PERIOD", 460, 170, "حساب بيانات شهر", "Calc Month Data");
    auto* prop = Place_Process_Properties(this, "P_DS_CALC_PERIOD");
    prop->OnDoIt = [this](plat::Component* sender) { DoIt(sender); };
    Calc_Form_Messages(*this, *prop);
    PERIOD_NO = Place_Captioned(plat::Make<O_Period_Combo>(this), this, "PERIOD_NO", 10, 10, 300,
                                130, "الفترة", "Period", CONTROL_IS_EDITED);
    FROM_DATE = Place_Captioned(plat::Make<O_Date_EDIT>(this), this, "FROM_DATE", 10, 40, 300, 130,
                                "من التاريخ", "From Date", CONTROL_IS_ALWAYS_DISPLAYED);
    TO_DATE = Place_Captioned(plat::Make<O_Date_EDIT>(this), this, "TO_DATE", 10, 70, 300, 130,
                              "إلى تاريخ", "To Date", CONTROL_IS_ALWAYS_DISPLAYED);
    PERIOD_NO->set_OnChangeValue([this](plat::Component* sender) { PERIOD_NOChange(sender); });
    Place_Below_Process_Bar(*this);
}

void TP_DS_CALC_PERIOD::PERIOD_NOChange(plat::Component*) {
    FROM_DATE->set_AsDate(PERIOD_NO->Period_Start_Date());
    TO_DATE->set_AsDate(PERIOD_NO->Period_End_Date());
}

// The summary is asked for by period number alone. The two dates on the form are not passed on, so
// a change in how they are filled does not change what is built.
void TP_DS_CALC_PERIOD::DoIt(plat::Component*) {
    set_Op_error(Build_Period_Summary(session_id(), Trim_Text(PERIOD_NO->AsText()), '1'));
}

}  // namespace qzv
