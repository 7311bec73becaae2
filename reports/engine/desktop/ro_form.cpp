// The start of the report output form: binding to its query form and laying its report out.
#include "reports/engine/desktop/ro_form.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "core/field_records.h"
#include "core/text_basics.h"
#include "data/query.h"
#include "data/sessions.h"
#include "data/users_groups.h"
#include "platform/gui/keys.h"
#include "platform/gui/printer.h"
#include "reports/engine/desktop/caption_dialog.h"
#include "reports/engine/desktop/choose_rep_config.h"
#include "reports/engine/desktop/draw_report.h"
#include "reports/engine/desktop/print_preview.h"
#include "reports/engine/desktop/printer_helpers.h"
#include "reports/engine/desktop/report_canvas_painter.h"
#include "reports/engine/desktop/rq_form.h"
#include "reports/engine/rep_column_layouts.h"
#include "reports/engine/rep_config.h"
#include "reports/engine/rep_table_base.h"
#include "reports/engine/report.h"
#include "reports/engine/report_items.h"
#include "reports/engine/report_template.h"
#include "reports/engine/report_xlsx_export.h"
#include "ui/forms/tool_bars.h"

namespace qzv {

O_ROForm::O_ROForm(plat::Component* owner) : O_Form(owner) {}

O_ROForm::~O_ROForm() {
    if (RQForm != nullptr) RQForm->Init_ROForm();
}

void O_ROForm::Create() {
    O_Form::Create();
    set_Form_Type(ftRO_Form);
    set_KeyPreview(true);
    F_ToolBar = plat::Make<O_ROForm_ToolBar>(this);
    F_ToolBar->set_Parent(this);
    set_Panel(F_ToolBar);
    F_ToolBar->assign_btn_event("SYS_BTN_FIRST", [this](plat::Component*) { First_Page(); });
    F_ToolBar->assign_btn_event("SYS_BTN_PREV", [this](plat::Component*) { Prev_Page(); });
    F_ToolBar->assign_btn_event("SYS_BTN_NEXT", [this](plat::Component*) { Next_Page(); });
    F_ToolBar->assign_btn_event("SYS_BTN_LAST", [this](plat::Component*) { Last_Page(); });
    F_ToolBar->assign_btn_event("SYS_BTN_PRINTPREVIEW",
                                [this](plat::Component*) { Print_Preview(); });
}

// ---- The report on the screen

void O_ROForm::Show_On_Canvas(O_Report& report, int page) {
    if (F_DrawReport == nullptr) {
        F_DrawReport = plat::Make<O_DrawReport>(this);
        F_DrawReport->set_Parent(this);
        F_DrawReport->set_Align(plat::Align::client);
        F_DrawReport->On_Look_Changed = [this] {
            O_Report* shown = Report();
            if (shown == nullptr) return;
            const int page_shown = shown->Current_Page();
            Generate_Report(pdScreen);
            Show_Page(page_shown);
        };
        F_DrawReport->On_Config_Command = [this](std::string_view id) { Run_Canvas_Command(id); };
    }
    F_DrawReport->Report_Caption = Title().Get(Language());
    F_DrawReport->Build_Popup_Menu(false, Current_User().Is_Admin() == Logic_True, Language());
    report.set_Current_Page(page);
    F_DrawReport->set_Report(&report);
    Set_Pages_Buttons();
}

void O_ROForm::Show_Page(int page) {
    O_Report* report = Report();
    if (report == nullptr || F_DrawReport == nullptr) return;
    report->set_Current_Page(page);
    F_DrawReport->set_Report(report);
    Set_Pages_Buttons();
}

void O_ROForm::First_Page() { Show_Page(0); }

void O_ROForm::Last_Page() {
    if (O_Report* report = Report()) Show_Page(report->PageCount() - 1);
}

void O_ROForm::Next_Page() {
    if (O_Report* report = Report()) Show_Page(report->Current_Page() + 1);
}

void O_ROForm::Prev_Page() {
    if (O_Report* report = Report()) Show_Page(report->Current_Page() - 1);
}

void O_ROForm::Set_Pages_Buttons() {
    const O_Report* report = Report();
    const int page = report != nullptr ? report->Current_Page() : 0;
    const int count = report != nullptr ? report->PageCount() : 0;
    F_ToolBar->Status_Btn("SYS_BTN_LAST", Bool_To_Logic(page < count - 1));
    F_ToolBar->Status_Btn("SYS_BTN_NEXT", Bool_To_Logic(page < count - 1));
    F_ToolBar->Status_Btn("SYS_BTN_FIRST", Bool_To_Logic(page > 0 && count > 0));
    F_ToolBar->Status_Btn("SYS_BTN_PREV", Bool_To_Logic(page > 0 && count > 0));
}

void O_ROForm::Print_Preview() {
    O_Report* report = Report();
    if (report == nullptr) return;
    plat::Owned<O_PrnPrev> preview(plat::Make<O_PrnPrev>(nullptr));
    preview->set_release_On_Close(false);
    preview->Preview_Report(report, Language());
    preview->ShowModal();
}

void O_ROForm::KeyDown(plat::Key_Code& key, plat::Shift_State shift) {
    if (F_ToolBar->Page_Key(key, shift)) key = 0;
    O_Form::KeyDown(key, shift);
}

void O_ROForm::Run_Canvas_Command(std::string_view command) {
    TRep_Config* config = Rep_Config_Class();
    if (command == "_REP_SAVE_NEW") {
        set_Rep_Config_Id("");
        Save_Rep_Config();
    } else if (command == "_REP_SAVE_DEF") {
        Save_Default_Rep_Config();
    } else if (command == "_REP_SAVE_NORMAL") {
        Save_Rep_Config();
    } else if (command == "_REP_DELETE") {
        if (!Trim_View(config->Rep_Id()).empty()) config->Del_From_Disk();
        config->Init_Data();
    } else if (command == "_REP_LOAD_NORMAL") {
        if (Load_Rep_Config() != Logic_True) return;
    } else if (command == "_REP_LOAD_DEF") {
        Load_Rep_Defaults();
    } else if (command == "_REP_RESTORE") {
        config->Init_Data();
        config->Load_System_Config();
        std::function<void(plat::Component&)> restore = [&](plat::Component& owner) {
            for (plat::Component* c : owner.Components()) {
                if (auto* item = dynamic_cast<O_Rep_Custom_Item*>(c)) item->Init_Item();
                restore(*c);
            }
        };
        restore(*this);
    } else {
        return;
    }
    if (F_DrawReport != nullptr && F_DrawReport->On_Look_Changed) F_DrawReport->On_Look_Changed();
}

int O_ROForm::Activate_Form() {
    const int result = O_Form::Activate_Form();
    if (RQForm != nullptr) RQForm->Report_Closed = Logic_False;
    return result;
}

void O_ROForm::DeActivate_Form() {
    O_Form::DeActivate_Form();
    Release_Report();
    if (RQForm != nullptr) RQForm->Report_Closed = Logic_True;
}

O_Report* O_ROForm::Report() const {
    for (plat::Component* c : Components())
        if (auto* report = dynamic_cast<O_Report*>(c)) return report;
    return nullptr;
}

TRep_Config* O_ROForm::Rep_Config_Class() {
    if (RQForm != nullptr) return &RQForm->Rep_Config_Class();
    if (F_Rep_Config == nullptr)
        F_Rep_Config = plat::Make<TRep_Config>(this, session_id(), Owner_Module_Id());
    return F_Rep_Config;
}

T_Logic O_ROForm::Load_Rep_Defaults() {
    TRep_Config* config = Rep_Config_Class();
    config->Init_Data();
    config->Put("REP_FORM_NAME", Upper_Text(Name()));
    const T_Logic loaded = config->Load_Default_Config();
    if (loaded == Logic_True) Copy_Rep_Config2Report();
    return loaded;
}

void O_ROForm::Copy_Rep_Config2Report() {
    const TRep_Config* config = Rep_Config_Class();
    std::vector<O_Rep_Custom_Item*> items;
    std::function<void(plat::Component&)> collect = [&](plat::Component& owner) {
        for (plat::Component* c : owner.Components()) {
            if (auto* item = dynamic_cast<O_Rep_Custom_Item*>(c)) items.push_back(item);
            collect(*c);
        }
    };
    collect(*this);
    for (O_Rep_Custom_Item* item : items) {
        config->Set_Item(*item, epItem);
        if (item->Item_Mode() == imAlwaysHidden || item->Item_Mode() == imAlwaysVisible) continue;
        const int row = config->Get_Item_Row(item->Name());
        if (row < 0) continue;
        if (config->Rep_Details().Get_Col("ITEM_MODE")->Get_AsText(row) == "H")
            item->Hide_Item();
        else
            item->Show_Item();
    }
}

int O_ROForm::Save_Default_Rep_Config() {
    TRep_Config* config = Rep_Config_Class();
    config->Put("DEFAULT_REP", "1");
    config->Put("REP_FORM_NAME", Upper_Text(Name()));
    return config->Save2Disk();
}

int O_ROForm::Save_Rep_Config() {
    TRep_Config* config = Rep_Config_Class();
    if (Trim_View(config->Rep_Id()).empty()) {
        const std::string caption = Ask_Rep_Config_Caption(session_id(), Language());
        if (Trim_View(caption).empty()) return 0;
        config->Put("REP_ACAPTION", caption);
        config->Put("REP_LCAPTION", caption);
    }
    config->Put("DEFAULT_REP", "0");
    config->Put("REP_FORM_NAME", Upper_Text(Name()));
    return config->Save2Disk();
}

T_Logic O_ROForm::Load_Rep_Config() {
    TRep_Config* config = Rep_Config_Class();
    const T_Language language = RQForm != nullptr ? RQForm->Language() : Language();
    const std::string id =
        Choose_Rep_Config(session_id(), config->GetOwner_Module_Id(), Upper_Text(Name()), language);
    if (id.empty()) return Logic_False;
    config->set_Rep_Id(id);
    if (config->Disk2Class_By_Key() != Logic_True) return Logic_False;
    Copy_Rep_Config2Report();
    return Logic_True;
}

std::string O_ROForm::Rep_Config_Id() { return Rep_Config_Class()->Rep_Id(); }

void O_ROForm::set_Rep_Config_Id(std::string_view id) { Rep_Config_Class()->set_Rep_Id(id); }

T_Logic O_ROForm::Count_Rep_Rows() const {
    return RQForm != nullptr ? RQForm->Count_Rep_Rows : Logic_False;
}

void O_ROForm::Release_Report() {
    if (O_Report* report = Report()) {
        report->ReleaseReport();
        report->Clear_Pages();
    }
}

bool O_ROForm::Export_To_Xlsx(const std::string& path, std::string& error) {
    const O_Report* report = Report();
    if (report == nullptr) return false;
    return Export_Report_To_Xlsx(*report, path, error);
}

void O_ROForm::Generate_Report(T_Printing_Device device) {
    O_Report* report = Report();
    if (report == nullptr) return;
    TRep_Config* config = Rep_Config_Class();
    report->Rep_Config_Class = [config] { return config; };
    report->set_Page_Margins({config->pxLeft_Margin(), config->pxTop_Margin(),
                              config->pxRight_Margin(), config->pxBottom_Margin()});
    report->Count_Rep_Rows = Count_Rep_Rows();
    report->Print_Grp_Rows = RQForm != nullptr ? RQForm->Print_Grp_Rows : Logic_False;
    report->Opened_From_Query_Form = RQForm != nullptr;
    // The column layout the query form names shows exactly its columns in the first table.
    report->Selected_Columns = [this] {
        return Selected_Rep_Columns(session_id(), Name(),
                                    RQForm != nullptr ? RQForm->selected_columns_id : "");
    };
    Copy_Rep_Config2Report();
    // On the printer the elements go straight onto the job's pages.
    std::unique_ptr<Report_Printer_Painter> printer_pages;
    if (device == pdPrinter && Program_Printer().Printing()) {
        plat::Printer& printer = Program_Printer();
        printer_pages = std::make_unique<Report_Printer_Painter>(printer);
        report->set_Printer_Canvas(printer_pages.get(), printer.PageWidth(), printer.PageHeight());
    }
    // The criteria as the queries' parameter fields: each control's value under its name.
    O_Flds params;
    if (RQForm != nullptr) RQForm->copy_Controls_data2Flds(params);
    assign_open_query_params_flds(params);
    report->set_session_id(session_id());
    report->set_Module_Id(Owner_Module_Id());
    report->Extra_Where_Lines = &F_Extra_Where;
    report->Extra_Filter_Lines = &F_Extra_Rep_Filter;
    report->Fill_Query_Params = [&params](T_Language, O_Flds& fields) {
        fields.Copy_Flds_Data(params);
    };
    // The page views of the form repaint as the report grows and when its page changes.
    const auto repaint_views = [this] {
        for (plat::Component* c : Components())
            if (auto* view = dynamic_cast<O_DrawReport*>(c)) view->Invalidate();
    };
    report->Paint_In_Views = [repaint_views](const O_Element&) { repaint_views(); };
    report->Client_Width = [this] { return ClientWidth(); };
    report->Report_Changed = [repaint_views](const O_Element*) { repaint_views(); };
    for (plat::Component* c : report->Components())
        if (auto* table = dynamic_cast<o_rep_table_abs*>(c); table != nullptr && table->Query)
            table->Query->set_Query_Flds(&params);
    report->Stop_Requested = false;
    report->ReleaseReport();
    report->FireReport(device);
    // The parameter fields and the printer's pages live only while the report is laid out.
    report->Fill_Query_Params = nullptr;
    report->set_Printer_Canvas(nullptr, 0, 0);
    if (device == pdScreen) Show_On_Canvas(*report, 0);
}

int O_ROForm::Load_Report_Form_Template(std::string_view file_name) {
    O_Report_Template_Hooks hooks;
    hooks.Report_SQL = [this](const Text_Lines& sql) {
        if (!F_Template_Report_Query) F_Template_Report_Query = std::make_unique<O_Query>();
        F_Template_Report_Query->set_db_info(Get_Sys_DB_Info(session_id()));
        F_Template_Report_Query->set_SQL(sql);
    };
    hooks.Table_SQL = [this](o_rep_table_abs& table, const Text_Lines& sql) {
        if (table.Query == nullptr) {
            F_Template_Queries.push_back(std::make_unique<O_Query>());
            table.Query = F_Template_Queries.back().get();
        }
        table.Query->set_db_info(Get_Sys_DB_Info(session_id()));
        table.Query->set_SQL(sql);
    };
    Load_Report_Template(file_name, *this, hooks);
    return 0;
}

}  // namespace qzv
