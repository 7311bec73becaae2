// The report query form: its tool bar, the binding of its report form and the fire commands.
#include "reports/engine/desktop/rq_form.h"

#include "core/system_params.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "reports/engine/desktop/ro_form.h"
#include "reports/engine/report.h"
#include "reports/engine/rq_form_support.h"
#include "ui/controls/form_ids.h"
#include "ui/forms/extra_query_data.h"
#include "ui/forms/form_properties.h"
#include "ui/forms/tool_bars.h"

namespace qzv {

namespace {

// "This form is not available yet": what a command of the output form not built yet answers.
constexpr int Rq_Output_Not_Available = -1242;

}  // namespace

O_RQForm::O_RQForm(plat::Component* owner) : O_Form(owner) {}

O_RQForm::~O_RQForm() {
    if (F_ROForm != nullptr) F_ROForm->RQForm = nullptr;
}

void O_RQForm::Create() {
    // The access type makes the permissions the form's defaults build.
    set_Access_Type(REPORT_ACCESS);
    O_Form::Create();
    set_Form_Type(ftRQ_Form);

    F_Extra_Query_Data = std::make_unique<TQ_Extra_Query_Data>();
    F_Extra_Query_Data->set_session_id(session_id());
    F_Extra_Query_Data->Start();

    F_ToolBar = plat::Make<O_RQForm_ToolBar>(this);
    F_ToolBar->set_Parent(this);
    set_Panel(F_ToolBar);
    F_ToolBar->assign_btn_event("SYS_BTN_DISPLAY", [this](plat::Component*) { Fire_Report(); });
    F_ToolBar->assign_btn_event("SYS_BTN_PRINT",
                                [this](plat::Component*) { Fire_Report_Direct_To_Printer(); });
    F_ToolBar->assign_btn_event("SYS_BTN_EXPORT",
                                [this](plat::Component*) { Fire_Report_Direct_To_Excel(); });
    F_ToolBar->assign_btn_event("SYS_BTN_EXTRA_OBJ_FILTER",
                                [this](plat::Component*) { Show_Extra_Obj_Filter(); });
    F_ToolBar->assign_btn_event("SYS_BTN_VALIDATE_FORM",
                                [this](plat::Component*) { Validate_Form(); });

    for (plat::Component* c : Components()) {
        auto* prop = dynamic_cast<O_RQFrmProp*>(c);
        if (prop == nullptr) continue;
        F_ROForm_Id = prop->ROForm_Id();
        Before_Fire_Report = prop->Before_Fire;
        after_Fire_Report = prop->after_Fire;
        F_Sum_Rep_Columns = prop->Sum_Rep_Columns();
        OnClear = prop->OnClear;
        break;
    }
    F_ToolBar->assign_btn_event("SYS_BTN_CLEAR_FORM",
                                [this](plat::Component*) { Do_Clear_Form(); });
    Refresh_Filter_Button();
}

void O_RQForm::set_session_id(std::string_view id) {
    O_Form::set_session_id(id);
    if (F_Extra_Query_Data) F_Extra_Query_Data->set_session_id(id);
}

int O_RQForm::Activate_Form() {
    Clear_Filter_Dict();
    const int result = O_Form::Activate_Form();
    Add_Filter_Dicts();
    return result;
}

void O_RQForm::Add_Filter_Dict_Id(std::string_view dict_id, std::string_view alias,
                                  std::string_view trans_table) {
    F_Extra_Query_Data->Add_Selected_Dict_Id(dict_id, alias, trans_table);
    Refresh_Filter_Button();
}

void O_RQForm::Clear_Filter_Dict() {
    F_Extra_Query_Data->Clear_Selected_Dict();
    Refresh_Filter_Button();
}

void O_RQForm::Refresh_Filter_Button() {
    if (F_ToolBar == nullptr) return;
    if (F_Extra_Query_Data->Selected_Dicts().empty())
        F_ToolBar->Hide_Button("SYS_BTN_EXTRA_OBJ_FILTER");
    else
        F_ToolBar->Show_Button("SYS_BTN_EXTRA_OBJ_FILTER");
}

void O_RQForm::Show_Extra_Obj_Filter() {
    TQ_Extra_Query_Data& filter = *F_Extra_Query_Data;
    filter.set_Language(Language());
    filter.Adjust_Filter_Dict();
    filter.Show_Modal();
    const bool lang1 = Language() == Get_Lang1();
    Text_Lines condition;
    for (const T_Condition_Entry& entry : filter.Conditions())
        condition.add(lang1 ? entry.ASql : entry.LSql);
    F_Extra_Obj_SQL = Extra_Obj_Condition(condition);
}

void O_RQForm::fill_Advanced_filter_list(const Text_Lines& dict_ids) {
    F_Advanced_Filter_Dicts = dict_ids;
}

O_ROForm* O_RQForm::GetROForm() {
    if (F_ROForm != nullptr) {
        if (Upper_Text(F_ROForm->Name()) != Upper_Text(F_ROForm_Id)) F_ROForm->set_Id(F_ROForm_Id);
    } else {
        const bool was_open = Find_Open_PreForm(F_ROForm_Id) != nullptr;
        plat::Form* form = Get_Form_By_Id(F_ROForm_Id);
        if (form == nullptr) return nullptr;
        auto* report_form = dynamic_cast<O_ROForm*>(form);
        if (report_form == nullptr) {
            // Another kind of form is dropped; one made here would be left behind unseen.
            if (!was_open) form->Free();
            return nullptr;
        }
        F_ROForm = report_form;
        F_ROForm->RQForm = this;
    }
    F_ROForm->set_session_id(session_id());
    Hand_Lines_To(*F_ROForm);
    F_ROForm->set_Owner_Module_Id(Owner_Module_Id());
    return F_ROForm;
}

void O_RQForm::Hand_Lines_To(O_ROForm& form) const {
    form.set_Extra_Where(extra_where_off == Logic_False ? F_Extra_Where : Text_Lines());
    form.set_Extra_Rep_Filter(F_Extra_Rep_Filter);
    form.set_Extra_Obj_SQL(F_Extra_Obj_SQL);
}

O_ROForm* O_RQForm::Form_To_Fire() {
    if (Valid_current_Control() == Logic_False) return nullptr;
    return GetROForm();
}

void O_RQForm::Fire_Report() {
    O_ROForm* form = Form_To_Fire();
    if (form == nullptr) return;
    form->set_WindowState(plat::Window_State::normal);
    form->Set_Lang(Language());
    Dont_Fire = Logic_False;
    if (Before_Fire_Report) Before_Fire_Report(this);
    if (Dont_Fire == Logic_True) return;
    Hand_Lines_To(*form);
    form->Start_Form(form);
    form->Show();
    form->Generate_Report(pdScreen);
    if (after_Fire_Report) after_Fire_Report(this);
    form->Show();
}

void O_RQForm::Fire_Report_Direct_To_Printer() {
    if (Form_To_Fire() == nullptr) return;
    Show_Error_Msg(Language(), Rq_Output_Not_Available);
}

void O_RQForm::Fire_Report_Direct_To_Excel() {
    if (Form_To_Fire() == nullptr) return;
    Show_Error_Msg(Language(), Rq_Output_Not_Available);
}

}  // namespace qzv
