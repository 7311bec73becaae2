// Running a declared pair from its query form in a test: the form opened by its id on the
// fixture's session, fired to the screen, and the data rows of its report read back (each row's
// visible data cells' Latin texts, in order).
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "directsales/desktop/ds_form_classes.h"
#include "platform/gui/application.h"
#include "reports/catalogue/desktop/catalogue_forms.h"
#include "reports/catalogue/desktop/declared_query_form.h"
#include "reports/catalogue/desktop/declared_report_form.h"
#include "reports/engine/report.h"
#include "tests/reports/engine/recording_report.h"
#include "tests/ui/controls/desktop_test_support.h"
#include "ui/controls/data_control.h"
#include "ui/controls/form_ids.h"
#include "ui/forms/tool_bars.h"

namespace qzv::test {

using Pair_Rows = std::vector<std::vector<std::string>>;

// The Latin texts of the elements of the kind, one list per row of each page, in order.
inline Pair_Rows Report_Rows(const O_Report& report, T_Element_Parent kind = epColumnData) {
    std::map<int, std::vector<std::string>> rows;
    for (const Recorded_Element& e : Recorded(report))
        if (!e.is_line && e.kind == kind && e.element->Is_Visible() == Logic_True)
            rows[e.page * 10000 + e.row].push_back(e.latin);
    Pair_Rows all;
    for (auto& [row, cells] : rows) all.push_back(cells);
    return all;
}

template <class Fixture>
class Pair_Run_Test : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        if (this->HasFatalFailure()) return;
        Register_DS_Forms();
        Register_Catalogue_Forms();
    }
    void TearDown() override {
        if (query_) {
            if (O_ROForm* report = query_->ROForm()) report->Free();
            query_.reset();
        }
        if (plat::Application* app = plat::Application::Instance()) app->Process_Messages();
        Fixture::TearDown();
    }
    // The pair's query form, in Latin.
    TQ_Declared_Pair& open(const char* id) {
        query_ =
            plat::Owned<TQ_Declared_Pair>(dynamic_cast<TQ_Declared_Pair*>(Create_Form_By_Id(id)));
        EXPECT_TRUE(query_) << id;
        query_->set_session_id(this->sid_);
        query_->Set_Lang(LATIN);
        return *query_;
    }
    void set(const char* id, const std::string& text) {
        O_Control* control = query_->Criteria(id);
        ASSERT_NE(control, nullptr) << id;
        control->set_AsText(text);
    }
    TR_Declared_Pair* report() const {
        return dynamic_cast<TR_Declared_Pair*>(query_->ROForm());
    }
    // Fires to the screen; the report's data rows (none when it did not run).
    Pair_Rows run() {
        query_->RQForm_ToolBar()->click_btn("SYS_BTN_DISPLAY");
        return report() != nullptr ? Report_Rows(*report()->Form_Report()) : Pair_Rows{};
    }

    plat::Owned<TQ_Declared_Pair> query_;
};

}  // namespace qzv::test
