// The shipment "for" enquiries' query form in a test: opened by its id on the fixture's session
// in Latin over a period, its order list read, and its report's transcript after a display run.
#pragma once

#include <string>
#include <vector>

#include "directsales/desktop/ds_form_classes.h"
#include "platform/gui/application.h"
#include "reports/catalogue/desktop/catalogue_forms.h"
#include "reports/catalogue/desktop/declared_query_form.h"
#include "reports/catalogue/desktop/declared_report_form.h"
#include "reports/engine/report.h"
#include "tests/reports/catalogue/desktop/report_transcript.h"
#include "ui/controls/data_control.h"
#include "ui/controls/form_ids.h"
#include "ui/controls/list_boxes.h"
#include "ui/forms/tool_bars.h"

namespace qzv::test {

template <class Fixture>
class Ship_For_Form_Test : public Fixture {
protected:
    using Lines = std::vector<std::string>;

    void SetUp() override {
        Fixture::SetUp();
        if (this->HasFatalFailure()) return;
        Register_DS_Forms();
        Register_Catalogue_Forms();
    }
    void TearDown() override {
        if (form_) {
            if (O_ROForm* report = form_->ROForm()) report->Free();
            form_.reset();
        }
        if (plat::Application* app = plat::Application::Instance()) app->Process_Messages();
        Fixture::TearDown();
    }
    // The query form of the id, started in Latin for the days from..to.
    TQ_Declared_Pair& open_form(const char* id, const std::string& from, const std::string& to) {
        form_ =
            plat::Owned<TQ_Declared_Pair>(dynamic_cast<TQ_Declared_Pair*>(Create_Form_By_Id(id)));
        EXPECT_TRUE(form_);
        form_->set_session_id(this->sid_);
        form_->Start_Form(form_.get());
        form_->Set_Lang(LATIN);
        form_->Criteria("FROM_DATE")->set_AsText(from);
        form_->Criteria("TO_DATE")->set_AsText(to);
        return *form_;
    }
    // The keys of the order list, in order.
    static Lines order(const TQ_Declared_Pair& form) {
        Lines keys;
        const auto* list = dynamic_cast<const O_ListBox*>(form.Criteria("ORDER_LIST"));
        for (int i = 0; i < list->Items_Count(); ++i) keys.push_back(list->Get_Buffer_Item(i));
        return keys;
    }
    // The report of a display run, as its transcript.
    Lines run(TQ_Declared_Pair& form) {
        form.RQForm_ToolBar()->click_btn("SYS_BTN_DISPLAY");
        const auto* report = dynamic_cast<TR_Declared_Pair*>(form.ROForm());
        return report != nullptr ? Report_Transcript(*report->Form_Report()) : Lines{};
    }

    plat::Owned<TQ_Declared_Pair> form_;
};

}  // namespace qzv::test
