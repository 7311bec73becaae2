// Offscreen tests of the deduction document on SQLite and MariaDB: a deduction of 50 beside an
// earlier one of 30 leaves 80 in the month result and 30 after its delete, the reopened document
// not counting its own lines; a document without month or lines, and another centre's, refused.
#include "bonus/desktop/deduction_form.h"

#include <gtest/gtest.h>

#include <string>

#include "core/main_settings.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "dictionary/data_modules.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/module_registration.h"
#include "directsales/kernel/document_setup.h"
#include "directsales/kernel/ds_document_dicts.h"
#include "directsales/kernel/ds_module_state.h"
#include "tests/directsales/kernel/ds_fixture.h"
#include "tests/shell/password_test_support.h"
#include "tests/ui/controls/desktop_test_support.h"
#include "ui/controls/data_control.h"
#include "ui/controls/date_controls.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv::test {
namespace {

// Adds nothing to TDLLModule but its constructors. The fixture needs an instance to hold the
// document dictionaries, registered under the module id that the form names as its owner.
class Deduction_Documents : public TDLLModule {
protected:
    using TDLLModule::TDLLModule;
};

class Deduction_Form_Test : public DS_Fixture_Test {
protected:
    void SetUp() override {
        DS_Fixture_Test::SetUp();
        if (HasFatalFailure()) return;
        Main_Data().env_type = etdesktop;
        documents_ = plat::Make<Deduction_Documents>(nullptr);
        documents_->Module_Id = "SA";
        // The dictionaries go into the module before it is registered, and the numbering is set up
        // after that, when the session can reach them.
        Add_DS_Document_Dicts(*documents_);
        ASSERT_EQ(Register_Module_Data("SA", *documents_), 0);
        Set_DS_Dicts_Numbering(sid_);
        DS_Monthly_Periods_2026(sid_);
        // The tests work as centre 1, so saved lines carry LOC_ID 1, while the earlier document
        // below belongs to centre 40.
        DS_Def_Srv_Center() = "1";
        Set_Message_Presenter(&messages_);
        // The month result starts at 0 although a deduction of 30 exists. The 80 expected after
        // the save therefore shows that the month is summed again from its lines; adding 50 to the
        // stored value would give 50.
        insert_row("DS_MONTH_CALC_DISTR_TBL",
                   {{"DISTR_ID", "D02"}, {"PERIOD_NO", "003"}, {"DEDUCTIONS", "0"}});
        insert_row("DS_DISTR_BONUS_DEDUCT_TBL", {{"DS_DISTR_DEDUCTION", "OLD"},
                                                 {"COUNTER", "1"},
                                                 {"DISTR_ID", "D02"},
                                                 {"FROM_DATE", "2026-03-01"},
                                                 {"LOC_ID", "40"},
                                                 {"NET_VAL", "30"}});
    }
    void TearDown() override {
        // The form goes first, while the dictionaries and the module it works with still exist.
        // The session's lists and the module list are cleared before the module itself is freed.
        form_.reset();
        Set_Message_Presenter(nullptr);
        Free_Session_Dict_Lists(sid_);
        Get_Module_Dict_List().clear_data();
        // Null when SetUp returned before creating the module.
        if (documents_ != nullptr) documents_->Free();
        DS_Fixture_Test::TearDown();
    }
    TT_DS_DISTR_DEDUCTION& open_form() {
        // The new form is built before reset destroys the previous one, so a reference from an
        // earlier call must not be used after this.
        form_.reset(plat::Make<TT_DS_DISTR_DEDUCTION>(nullptr));
        form_->set_session_id(sid_);
        form_->set_Owner_Module_Id("SA");
        form_->set_Language(LATIN);
        for (T_Perm_Type right : {ptADD_PERM, ptUPD_PERM, ptDEL_PERM, ptPRN_PERM})
            form_->set_perm_item(right, Logic_True);
        form_->force_Start_Form();
        return *form_;
    }
    // Writes one grid line, rows counted from 1, adding empty rows until it exists. The result
    // tells whether the distributor was accepted; the amount is set after that check and is not
    // validated here.
    T_Logic line(int row, const char* distr, const char* amount) {
        O_Grid& grid = *form_->DISTR_GRID;
        while (grid.Row_Count() < row) grid.Add_Empty_Row();
        grid.Set_astext("DISTR_ID", row, distr);
        const T_Logic ok = grid.get_column_by_id("DISTR_ID")->force_Validate_Cell(row);
        grid.Set_astext("NET_VAL", row, amount);
        return ok;
    }
    // Reads the stored month result rather than anything the form shows. The cast drops decimals,
    // so whole amounts compare as plain text such as "80".
    std::string deductions() {
        auto r = outside_.open_query("SELECT DEDUCTIONS FROM " + phys("DS_MONTH_CALC_DISTR_TBL") +
                                     " WHERE DISTR_ID='D02' AND PERIOD_NO='003'");
        return std::to_string(static_cast<int>(r->value("DEDUCTIONS").as_number()));
    }
    std::string cell(const char* column, int row) {
        return Trim_Text(form_->DISTR_GRID->Get_astext(column, row));
    }

    plat::Owned<TT_DS_DISTR_DEDUCTION> form_;
    Deduction_Documents* documents_ = nullptr;
    Recorded_Messages messages_;
};

TEST_P(Deduction_Form_Test, ADeductionAddsToTheMonthResultAndItsDeleteTakesItBack) {
    TT_DS_DISTR_DEDUCTION& form = open_form();
    form.MONTH_DATE->set_AsDate("2026-03-01");
    // The handler derives the end of the month from the chosen date, 31 March for 1 March.
    form.MONTH_DATEChange(nullptr);
    EXPECT_EQ(form.Ctrl("TO_DATE")->AsDate(), "2026-03-31");
    ASSERT_EQ(line(1, "D02", "50"), Logic_True);
    // The 30 come from a document of another centre, so previous deductions are gathered for the
    // distributor across centres.
    EXPECT_EQ(cell("PREV_DEDUCTION", 1), "30");
    ASSERT_EQ(form.do_Save_Form_Data(), 0);
    // The test never enters a document number; the save assigns it, and the reopening below needs
    // it.
    const std::string number = Trim_Text(form.Ctrl("DS_DISTR_DEDUCTION")->AsText());
    ASSERT_FALSE(number.empty());
    EXPECT_EQ(deductions(), "80");
    EXPECT_EQ(count("DS_DISTR_BONUS_DEDUCT_TBL",
                    "DS_DISTR_DEDUCTION='" + number +
                        "' AND BONUS_DATE='2026-03' AND PAID_PERIOD_NO='003' AND LOC_ID='1' AND "
                        "VOID='0' AND FROM_DATE='2026-03-01' AND NET_VAL=50"),
              1);

    // Reopened: its own line is no previous deduction; then deleted, the month holds 30 again.
    TT_DS_DISTR_DEDUCTION& again = open_form();
    again.Ctrl("DS_DISTR_DEDUCTION")->set_AsText(number);
    // Validating the number loads the stored document, its month and its lines, which the next
    // checks read.
    ASSERT_EQ(again.Ctrl("DS_DISTR_DEDUCTION")->DoValidate(), Logic_True);
    ASSERT_EQ(again.RecExist(), Logic_True);
    EXPECT_EQ(again.MONTH_DATE->AsMonth(), "2026-03");
    EXPECT_EQ(cell("DISTR_ID", 1), "D02");
    // If the document counted its own line, this would be 80.
    EXPECT_EQ(cell("PREV_DEDUCTION", 1), "30");
    ASSERT_EQ(again.Delete_Form_Data(), Logic_True);
    EXPECT_EQ(count("DS_DISTR_BONUS_DEDUCT_TBL", "DS_DISTR_DEDUCTION='" + number + "'"), 0);
    // Deleting leaves the 30 of the earlier document, not the 0 that the row held at the start.
    EXPECT_EQ(deductions(), "30");
}

TEST_P(Deduction_Form_Test, NoMonthNoLinesAndAnotherCentresDocumentAreRefused) {
    TT_DS_DISTR_DEDUCTION& form = open_form();
    ASSERT_EQ(line(1, "D02", "50"), Logic_True);
    EXPECT_NE(form.do_Save_Form_Data(), 0);  // no month
    EXPECT_TRUE(messages_.last_holds("Invalid Date")) << messages_.texts.size();
    form.MONTH_DATE->set_AsDate("2026-03-01");
    // The month is now valid and the only line is removed, so the second refusal can only be due
    // to the missing lines.
    form.DISTR_GRID->Force_Delete_Row(1);
    EXPECT_NE(form.do_Save_Form_Data(), 0);  // no line
    EXPECT_FALSE(messages_.texts.empty());
    // The one remaining row is the document inserted in SetUp; neither refused save wrote
    // anything.
    EXPECT_EQ(count("DS_DISTR_BONUS_DEDUCT_TBL"), 1);

    // Earlier messages are dropped so that the checks below see only what opening the other
    // centre's document reports.
    messages_.texts.clear();
    form.Ctrl("DS_DISTR_DEDUCTION")->set_AsText("OLD");
    // The refusal comes when the number is validated, before any save: the document has LOC_ID 40
    // and the session's centre is 1.
    EXPECT_EQ(form.Ctrl("DS_DISTR_DEDUCTION")->DoValidate(), Logic_False);
    ASSERT_FALSE(messages_.texts.empty());
    EXPECT_NE(messages_.texts.back().find("20020"), std::string::npos) << messages_.texts.back();
}

INSTANTIATE_TEST_SUITE_P(Backends, Deduction_Form_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
