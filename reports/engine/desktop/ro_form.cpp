// The start of the report output form: binding to its query form and laying its report out.
#include "reports/engine/desktop/ro_form.h"

#include <algorithm>
#include <memory>

#include "core/field_records.h"
#include "data/query.h"
#include "data/sessions.h"
#include "reports/engine/desktop/rq_form.h"
#include "reports/engine/rep_table_base.h"
#include "reports/engine/report.h"
#include "reports/engine/report_template.h"

namespace qzv {

O_ROForm::O_ROForm(plat::Component* owner) : O_Form(owner) {}

O_ROForm::~O_ROForm() {
    if (RQForm != nullptr) RQForm->Init_ROForm();
}

void O_ROForm::Create() {
    O_Form::Create();
    set_Form_Type(ftRO_Form);
}

O_Report* O_ROForm::Report() const {
    for (plat::Component* c : Components())
        if (auto* report = dynamic_cast<O_Report*>(c)) return report;
    return nullptr;
}

void O_ROForm::Generate_Report(T_Printing_Device device) {
    O_Report* report = Report();
    if (report == nullptr) return;
    // The criteria as the queries' parameter fields: each control's value under its name.
    O_Flds params;
    if (RQForm != nullptr) RQForm->copy_Controls_data2Flds(params);
    report->set_session_id(session_id());
    report->set_report_device(device);
    report->Extra_Where_Lines = &F_Extra_Where;
    report->Extra_Filter_Lines = &F_Extra_Rep_Filter;
    report->Fill_Query_Params = [&params](T_Language, O_Flds& fields) {
        fields.Copy_Flds_Data(params);
    };
    report->Stop_Requested = false;
    report->Clear_Pages();
    report->Init_Local_PageCount();
    report->AddPage();
    int top = -1;
    for (plat::Component* c : report->Components()) {
        auto* table = dynamic_cast<o_rep_table_abs*>(c);
        if (table == nullptr || table->IS_Visible() != Logic_True) continue;
        if (table->Query != nullptr) table->Query->set_Query_Flds(&params);
        top = table->Print_Table(std::max(top, table->Table_Top()));
    }
    // The parameter fields live only while the report is laid out.
    report->Fill_Query_Params = nullptr;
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
