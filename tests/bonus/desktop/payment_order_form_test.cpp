// Offscreen tests of the payment order on SQLite and MariaDB: an unpaid month and an earlier
// payable one give two lines (a month paid through the payment forms none), the order is saved
// with them, and a second order of the distributor, month and type is refused (20046); with
// self-contractors a distributor without a tax status is refused (20059).
#include "bonus/desktop/payment_order_form.h"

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
#include "directsales/kernel/sa_params.h"
#include "tests/directsales/kernel/ds_fixture.h"
#include "tests/shell/password_test_support.h"
#include "tests/ui/controls/desktop_test_support.h"
#include "ui/controls/data_control.h"
#include "ui/controls/date_controls.h"
#include "ui/grids/db_grid.h"

namespace qzv::test {
namespace {

class Payment_Order_Documents : public TDLLModule {
protected:
    using TDLLModule::TDLLModule;
};

class Payment_Order_Form_Test : public DS_Fixture_Test {
protected:
    void SetUp() override {
        DS_Fixture_Test::SetUp();
        if (HasFatalFailure()) return;
        Main_Data().env_type = etdesktop;
        documents_ = plat::Make<Payment_Order_Documents>(nullptr);
        documents_->Module_Id = "SA";
        Add_DS_Document_Dicts(*documents_);
        ASSERT_EQ(Register_Module_Data("SA", *documents_), 0);
        Set_DS_Dicts_Numbering(sid_);
        DS_Def_Srv_Center() = "1";
        Set_Message_Presenter(&messages_);
        param("DS_START_LATE_BONUS_MONTHS", "NO", "1");
        param("DS_LATE_BONUS_MONTHS", "NO", "3");
        param("DS_DAY_NO_FOR_LATE_BONUS", "NO", "1");
        param("SA_DEF_SL_LOC", "NO", "1");
        net("2026-02-01", "120", "2026-03-31");
        net("2026-03-01", "80", "2026-04-30");
        net("2026-04-01", "300", "2026-05-31");
        insert_row("DS_PAY_FOR_DISTR_TBL", {{"DS_PAY_FOR_DISTR", "P1"},
                                            {"COUNTER", "1"},
                                            {"DISTR_ID", "D02"},
                                            {"BONUS_TYPE", "1"},
                                            {"PERIOD_DATE", "2026-03-01"},
                                            {"PAID_AMOUNT", "80"}});
    }
    void TearDown() override {
        form_.reset();
        Set_Message_Presenter(nullptr);
        Free_Session_Dict_Lists(sid_);
        Get_Module_Dict_List().clear_data();
        if (documents_ != nullptr) documents_->Free();
        DS_Fixture_Test::TearDown();
    }
    void net(const char* period, const char* amount, const char* exp) {
        insert_row("DS_MONTH_DISTR_NET_BONUS_TBL", {{"DISTR_ID", "D02"},
                                                    {"BONUS_TYPE", "1"},
                                                    {"PERIOD_DATE", period},
                                                    {"EXP_DATE", exp},
                                                    {"TRANS_STATUS", "0"},
                                                    {"TRANS_AMOUNT", amount},
                                                    {"BONUS_AMOUNT", amount}});
    }
    TT_DS_PAYMENT_ORDER& open_form() {
        Get_SA_Params().Load_Parameters();
        form_.reset(plat::Make<TT_DS_PAYMENT_ORDER>(nullptr));
        form_->set_session_id(sid_);
        form_->set_Owner_Module_Id("SA");
        form_->set_Language(LATIN);
        for (T_Perm_Type right : {ptADD_PERM, ptUPD_PERM, ptDEL_PERM, ptPRN_PERM})
            form_->set_perm_item(right, Logic_True);
        form_->force_Start_Form();
        form_->Ctrl("DOC_DATE")->set_AsDate("2026-04-05");
        form_->MONTH_DATE->set_AsDate("2026-04-01");
        return *form_;
    }
    T_Logic choose(const char* distr) {
        form_->Ctrl("DISTR_ID")->set_AsText(distr);
        T_Logic ok = Logic_True;
        form_->DISTR_IDValidate(form_->Ctrl("DISTR_ID"), ok);
        return ok;
    }

    plat::Owned<TT_DS_PAYMENT_ORDER> form_;
    Payment_Order_Documents* documents_ = nullptr;
    Recorded_Messages messages_;
};

TEST_P(Payment_Order_Form_Test, TheMonthAndAnEarlierPayableOneAreOrderedOnce) {
    TT_DS_PAYMENT_ORDER& form = open_form();
    ASSERT_EQ(choose("D02"), Logic_True);
    O_Grid& grid = *form.DISTR_GRID;
    ASSERT_EQ(grid.Row_Count(), 2);
    EXPECT_EQ(Trim_Text(grid.Get_astext("PERIOD_DATE", 1)), "2026-04-01");
    EXPECT_EQ(Trim_Text(grid.Get_astext("PAID_AMOUNT", 1)), "300");
    EXPECT_EQ(Trim_Text(grid.Get_astext("PERIOD_DATE", 2)), "2026-02-01");
    EXPECT_EQ(Trim_Text(grid.Get_astext("PAID_AMOUNT", 2)), "120");
    ASSERT_EQ(form.do_Save_Form_Data(), 0);
    const std::string id = Trim_Text(form.Ctrl("DS_PAYMENT_ORDER")->AsText());
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(count("DS_PAYMENT_ORDER_TBL", "DS_PAYMENT_ORDER='" + id +
                                                "' AND DISTR_ID='D02' AND "
                                                "PERIOD_DATE='2026-04-01' AND BONUS_TYPE='1'"),
              1);
    EXPECT_EQ(count("DS_PAYMENT_ORDER_DETAIL_TBL",
                    "DS_PAYMENT_ORDER='" + id + "' AND DISTR_ID='D02' AND SL_LOC_ID='1'"),
              2);
    EXPECT_EQ(count("DS_PAYMENT_ORDER_DETAIL_TBL", "PERIOD_DATE='2026-02-01' AND PAID_AMOUNT=120"),
              1);
    EXPECT_EQ(count("DS_PAYMENT_ORDER_DETAIL_TBL", "BONUS_TYPE='1'"), 2);

    open_form();
    EXPECT_EQ(choose("D02"), Logic_False);
    ASSERT_FALSE(messages_.texts.empty());
    EXPECT_NE(messages_.texts.back().find("20046"), std::string::npos) << messages_.texts.back();
}

TEST_P(Payment_Order_Form_Test, WithContractorsADistributorWithoutTaxStatusIsRefused) {
    param("DS_USE_SELF_CONTRACTOR", "NO", "1");
    open_form();
    EXPECT_EQ(choose("D02"), Logic_False);
    ASSERT_FALSE(messages_.texts.empty());
    EXPECT_NE(messages_.texts.back().find("20059"), std::string::npos) << messages_.texts.back();
    EXPECT_EQ(form_->DISTR_GRID->non_empty_row_count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, Payment_Order_Form_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
