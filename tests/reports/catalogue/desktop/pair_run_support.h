// Running a declared pair from its query form in a test: the form opened by its id on the
// fixture's session, fired to the screen, and the data rows of its report read back (each row's
// visible data cells' Latin texts, in order, or with the group headers among them). The fixture
// deriving from the harness chooses, in its constructor, the dictionaries started, whether the
// form opens in Latin and whether setting a control runs its change handler.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "dictionary/data_modules.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/module_registration.h"
#include "directsales/desktop/ds_form_classes.h"
#include "directsales/kernel/ds_master_dicts.h"
#include "invoices/ds_abs_inv.h"
#include "platform/gui/application.h"
#include "reports/catalogue/desktop/catalogue_forms.h"
#include "reports/catalogue/desktop/declared_query_form.h"
#include "reports/catalogue/desktop/declared_report_form.h"
#include "reports/engine/report.h"
#include "tests/reports/catalogue/desktop/printed_rows.h"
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

// The rows as text, a row a line and "|" after each cell, for failure messages.
inline std::string Dump_Rows(const Pair_Rows& rows) {
    std::string text;
    for (const auto& row : rows) {
        for (const auto& cell : row) text += cell + "|";
        text += "\n";
    }
    return text;
}

// A dictionary of the id for the test's session: the session's own when it has one, else a
// new one listed while the helper lives.
class Test_Dict {
public:
    Test_Dict(const std::string& session_id, const std::string& id) {
        if (Get_Dict_By_Id(session_id, id) == nullptr) {
            F_Own = New_Dict(id);
            Get_Module_Dict_List().Add(F_Own.get());
        }
        F_Dict = Get_Dict_By_Id(session_id, id);
    }
    ~Test_Dict() {
        if (F_Own) Get_Module_Dict_List().Delete_Dict(F_Own.get());
    }
    Test_Dict(const Test_Dict&) = delete;
    Test_Dict& operator=(const Test_Dict&) = delete;
    O_Dict* operator->() const { return F_Dict; }
    O_Dict* get() const { return F_Dict; }

private:
    std::unique_ptr<O_Dict> F_Own;
    O_Dict* F_Dict = nullptr;
};

// The sales module holding the invoice dictionaries alone.
class Invoice_Dicts_Module : public TDLLModule {
protected:
    using TDLLModule::TDLLModule;
};

// The dictionaries a pair test starts with.
enum class Pair_Dicts {
    Master,    // the direct-selling module's dictionaries
    Fixture,   // none: the fixture starts its own
    Invoices,  // the sales module of the invoice dictionaries (freed with the session's lists)
};

template <class Fixture>
class Pair_Run_Test : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        if (this->HasFatalFailure()) return;
        if (dicts_ == Pair_Dicts::Master) ASSERT_EQ(DS_Master_Dicts_Start(), 0);
        Register_DS_Forms();
        if (dicts_ == Pair_Dicts::Invoices) {
            module_ = plat::Make<Invoice_Dicts_Module>(nullptr);
            module_->Module_Id = "SA";
            Add_Invoice_Dicts(*module_);
            ASSERT_EQ(Register_Module_Data("SA", *module_), 0);
        }
        Register_Catalogue_Forms();
    }
    void TearDown() override {
        close();
        if (dicts_ == Pair_Dicts::Master) DS_Master_Dicts_End();
        if (dicts_ == Pair_Dicts::Invoices) {
            Free_Session_Dict_Lists(this->sid_);
            Get_Module_Dict_List().clear_data();
            if (module_ != nullptr) module_->Free();
            module_ = nullptr;
        }
        Fixture::TearDown();
    }
    // The query form and its report freed, and the messages they left handled.
    void close() {
        if (query_) {
            if (O_ROForm* report = query_->ROForm()) report->Free();
            query_.reset();
        }
        if (plat::Application* app = plat::Application::Instance()) app->Process_Messages();
    }
    // The pair's query form, in Latin unless told otherwise, started (in place of any form
    // opened before).
    TQ_Declared_Pair& open(const char* id) {
        close();
        query_ =
            plat::Owned<TQ_Declared_Pair>(dynamic_cast<TQ_Declared_Pair*>(Create_Form_By_Id(id)));
        EXPECT_TRUE(query_) << id;
        query_->set_session_id(this->sid_);
        if (open_latin_) query_->Set_Lang(LATIN);
        query_->Start_Form(query_.get());
        return *query_;
    }
    // Sets the control's text; with set_runs_change_ its change handler runs after, as when the
    // operator changes it.
    void set(const char* id, const std::string& text) {
        O_Control* control = query_->Criteria(id);
        ASSERT_NE(control, nullptr) << id;
        control->set_AsText(text);
        if (set_runs_change_ && control->OnChangeValue()) control->OnChangeValue()(control);
    }
    TR_Declared_Pair* report() const { return dynamic_cast<TR_Declared_Pair*>(query_->ROForm()); }
    // Fires to the screen; the report's data rows, with its group headers when group_rows_
    // (none when it did not run).
    Pair_Rows run() {
        query_->RQForm_ToolBar()->click_btn("SYS_BTN_DISPLAY");
        if (report() == nullptr) return {};
        return group_rows_ ? Printed(*report()->Form_Report())
                           : Report_Rows(*report()->Form_Report());
    }

    // ---- The options, set by the deriving fixture's constructor.
    Pair_Dicts dicts_ = Pair_Dicts::Master;
    bool open_latin_ = true;
    bool set_runs_change_ = false;
    bool group_rows_ = false;

    plat::Owned<TQ_Declared_Pair> query_;
    Invoice_Dicts_Module* module_ = nullptr;
};

}  // namespace qzv::test
