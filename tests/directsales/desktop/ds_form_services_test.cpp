// Tests of the services the direct-selling document forms share on the screen: the other open
// stock forms cleared after a save (never the caller, never a form off the list), the two-column
// sort of a grid with its empty rows kept in place, and the form print entries that print
// nothing and answer '0' without a layout.
#include "directsales/desktop/ds_form_services.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "directsales/kernel/ds_module_state.h"
#include "output/desktop/form_preprint.h"
#include "tests/temp_folders.h"
#include "tests/ui/grids/grid_test_support.h"
#include "ui/controls/open_forms.h"
#include "ui/forms/data_entry_form.h"

namespace qzv {
namespace {

// A form of the kind that counts its clearings.
template <class Base>
class DS_Form_Svc_Counting : public Base {
protected:
    using Base::Base;

public:
    void Clear_Form() override { ++cleared; }
    int cleared = 0;
};
// A document form, and a form of another kind.
using DS_Form_Svc_Doc_Form = DS_Form_Svc_Counting<O_DEForm>;
using DS_Form_Svc_Plain_Form = DS_Form_Svc_Counting<O_Form>;

struct DS_Form_Svc_Sort : test::Grid_Fixture<> {
    // Rows of letter and number; "" makes an empty row.
    void fill(const std::vector<std::string>& rows_text) {
        column("LETTER");
        column("NUM");
        rows(static_cast<int>(rows_text.size()));
        for (int r = 1; r <= static_cast<int>(rows_text.size()); ++r) {
            const std::string& text = rows_text[static_cast<std::size_t>(r - 1)];
            if (text.empty()) continue;
            grid->Set_astext("LETTER", r, text.substr(0, 1));
            grid->Set_astext("NUM", r, text.substr(1));
        }
    }
    std::vector<std::string> shown() {
        std::vector<std::string> result;
        for (int r = 1; r <= grid->Row_Count(); ++r)
            result.push_back(grid->Get_astext("LETTER", r) + grid->Get_astext("NUM", r));
        return result;
    }
};

TEST_F(DS_Form_Svc_Sort, FirstColumnThenSecondWithEmptyRowsInPlace) {
    using Rows = std::vector<std::string>;
    struct Case {
        const char* first;
        const char* second;
        Rows expected;
    };
    const Case cases[] = {
        {"LETTER", "NUM", {"A1", "A9", "", "B2", "b0"}},
        {"LETTER", "", {"A9", "A1", "", "B2", "b0"}},        // the first column only
        {"LETTER", "NO_COL", {"A9", "A1", "", "B2", "b0"}},  // an unknown second one
        {"NO_COL", "NUM", {"B2", "A9", "", "b0", "A1"}},     // nothing without the first
    };
    for (const Case& c : cases) {
        while (grid->columncount() > 0) grid->get_column(0)->Free();
        fill({"B2", "A9", "", "b0", "A1"});
        Sort_Grid_By_Columns(*grid, c.first, c.second);
        EXPECT_EQ(shown(), c.expected) << c.first << " " << c.second;
    }
}

class DS_Form_Svc_Forms : public ::testing::Test {
protected:
    void TearDown() override {
        for (auto* form : forms_) Remove_Open_Form(form);
        DS_Module_State_End();
    }
    template <class Form>
    Form* open(const char* id) {
        auto* form = plat::Make<Form>(owner_.get());
        form->set_Id(id);
        Add_Open_Form(form);
        forms_.push_back(form);
        return form;
    }

    Basic_Session_Hold session_{Default_Session_Id()};
    plat::Owned<plat::Component> owner_{plat::Make<plat::Component>(nullptr)};
    std::vector<U_Abs_form*> forms_;
};

TEST_F(DS_Form_Svc_Forms, ASaveClearsTheOtherOpenStockFormsOnly) {
    auto* issue = open<DS_Form_Svc_Doc_Form>("t_ds_Sales_Issue");
    auto* ret = open<DS_Form_Svc_Doc_Form>("D_E_RC_INV");
    auto* other = open<DS_Form_Svc_Doc_Form>("T_DS_DISTR_DEDUCTION");
    auto* plain = open<DS_Form_Svc_Plain_Form>("D_E_RT_INV");

    // A cash invoice saved: the sales issue and the return start again.
    EXPECT_EQ(Clear_Open_Stock_Forms("D_E_CA_INV"), 0);
    EXPECT_EQ(issue->cleared, 1);
    EXPECT_EQ(ret->cleared, 1);
    EXPECT_EQ(other->cleared, 0);  // not a stock form
    EXPECT_EQ(plain->cleared, 0);  // not a data-entry form
    // A return saved: the sales issue again, the return itself not.
    EXPECT_EQ(Clear_Open_Stock_Forms("d_e_rc_inv"), 0);
    EXPECT_EQ(issue->cleared, 2);
    EXPECT_EQ(ret->cleared, 1);
}

TEST_F(DS_Form_Svc_Forms, APrintWithoutLayoutPrintsNothingAndAnswersNo) {
    const std::string dir = (test::temp_folder() / "ds_form_svc_print").string();
    std::filesystem::create_directories(dir + "/PrePrn");
    auto* form = open<DS_Form_Svc_Doc_Form>("T_DS_CASH_SHIP");
    form->set_Name("T_DS_CASH_SHIP_2");  // a second instance
    form->set_Id("T_DS_CASH_SHIP");
    const std::string kept_path = Get_Session_Path(form->session_id());
    Set_Session_Path(form->session_id(), dir + "/");

    EXPECT_EQ(Print_Preprinted_Layout(*form, "CA_STK_INV"), Logic_False);
    EXPECT_EQ(Print_Form_Preprinted_Default(*form), Logic_False);
    // The layout named after the form, in the form's language.
    std::ofstream(dir + "/PrePrn/T_DS_CASH_SHIP" + (form->Language() == ARABIC ? "_A" : "_E") +
                  ".ini")
        << "";
    // Found, but the test machine has no printer: nothing printed, so the answer is no.
    EXPECT_EQ(Print_Form_Preprinted_Default(*form), Logic_False);
    // Changed data the form does not print: nothing tried.
    form->set_print_on_change(false);
    form->set_DataChanged(Logic_True);
    EXPECT_EQ(Print_Form_Preprinted_Default(*form), Preprint_Refused);

    Set_Session_Path(form->session_id(), kept_path);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace qzv
