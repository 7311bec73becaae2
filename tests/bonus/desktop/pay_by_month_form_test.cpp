// Offscreen tests of the monthly bonus payment form on SQLite and MariaDB: a distributor with a
// month paid elsewhere (grey) and a held one (yellow in a showing) gets two rows written and his
// log lines; a month another connection paid meanwhile is refused (20046); a small bonus within
// the goods limit is refused from the form and paid from a shipment, which pays nothing for a
// user without the payout right.
#include "bonus/desktop/pay_by_month_form.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "bonus/bonus_as_items.h"
#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "dictionary/data_modules.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/module_registration.h"
#include "directsales/kernel/ds_document_dicts.h"
#include "directsales/kernel/ds_master_dicts.h"
#include "directsales/kernel/ds_module_state.h"
#include "directsales/kernel/sa_params.h"
#include "tests/directsales/kernel/ds_db_fixture.h"
#include "tests/shell/password_test_support.h"
#include "tests/ui/controls/desktop_test_support.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv::test {
namespace {

class Pay_By_Month_Documents : public TDLLModule {
protected:
    using TDLLModule::TDLLModule;
};

class Pay_By_Month_Form_Test : public DS_Db_Test {
protected:
    void SetUp() override {
        DS_Db_Test::SetUp();
        if (HasFatalFailure()) return;
        Main_Data().env_type = etdesktop;
        ASSERT_EQ(DS_Master_Dicts_Start(), 0);
        documents_ = plat::Make<Pay_By_Month_Documents>(nullptr);
        documents_->Module_Id = "SA";
        Add_DS_Document_Dicts(*documents_);
        ASSERT_EQ(Register_Module_Data("SA", *documents_), 0);
        DS_Def_Srv_Center() = "L1";
        Set_Message_Presenter(&messages_);
        param("DS_START_LATE_BONUS_MONTHS", "NO", "1");
        param("DS_LATE_BONUS_MONTHS", "NO", "3");
        param("DS_DAY_NO_FOR_LATE_BONUS", "NO", "1");
        param("SA_DEF_SL_LOC", "NO", "L1");
        insert_row("SA_Sales_Locations_Tbl",
                   {{"SL_LOC_ID", "L2"}, {"ANAME", "فرع"}, {"LNAME", "Branch 2"}});
    }
    void TearDown() override {
        form_.reset();
        Set_Bonus_Payment_Driver({});
        Set_Bonus_Payout_Routines({});
        Set_Message_Presenter(nullptr);
        Free_Session_Dict_Lists(sid_);
        Get_Module_Dict_List().clear_data();
        if (documents_ != nullptr) documents_->Free();
        DS_Master_Dicts_End();
        DS_Db_Test::TearDown();
    }
    void net(const char* period, const char* amount, const char* status = "0", const char* exp = "",
             const char* note = "") {
        insert_row("DS_MONTH_DISTR_NET_BONUS_TBL", {{"DISTR_ID", "100001"},
                                                    {"BONUS_TYPE", "1"},
                                                    {"PERIOD_DATE", period},
                                                    {"EXP_DATE", exp},
                                                    {"TRANS_STATUS", status},
                                                    {"TRANS_AMOUNT", amount},
                                                    {"BONUS_AMOUNT", amount},
                                                    {"ANAME", note}});
    }
    void paid_elsewhere(const char* period) {
        insert_row("DS_PAY_FOR_DISTR_TBL", {{"DS_PAY_FOR_DISTR", "OTHER"},
                                            {"COUNTER", "1"},
                                            {"DISTR_ID", "100001"},
                                            {"BONUS_TYPE", "1"},
                                            {"PERIOD_DATE", period},
                                            {"PAID_AMOUNT", "100"},
                                            {"SL_LOC_ID", "L2"},
                                            {"DOC_DATE", "2026-03-02"},
                                            {"ID_CARD", "C-77"}});
    }
    TT_DS_PAY_FOR_DISTR_BY_MONTH& pay_form(t_ds_from_what mode = fw_from_none) {
        Get_SA_Params().Load_Parameters();  // the parameter rows of the test
        form_.reset(plat::Make<TT_DS_PAY_FOR_DISTR_BY_MONTH>(nullptr));
        form_->set_session_id(sid_);
        form_->set_Language(LATIN);
        form_->Activate_Form();
        form_->Clear_Form();
        form_->f_from_what = mode;
        form_->Ctrl("DOC_DATE")->set_AsDate("2026-04-05");
        form_->Ctrl("DISTR_ID")->set_AsText("100001");
        T_Logic ok = Logic_True;
        form_->Choice_Validate(form_->Ctrl("DISTR_ID"), ok);
        return *form_;
    }
    std::string cell(const char* column, int row) {
        return Trim_Text(form_->DISTR_GRID->Get_astext(column, row));
    }
    int color(int row) {
        O_Cell_Info* info = form_->DISTR_GRID->get_column_by_id("PERIOD_DATE")->Get_Cell_Info(row);
        return info == nullptr ? -1 : info->FColor;
    }

    Pay_By_Month_Documents* documents_ = nullptr;
    plat::Owned<TT_DS_PAY_FOR_DISTR_BY_MONTH> form_;
    Recorded_Messages messages_;
};

TEST_P(Pay_By_Month_Form_Test, APaidMonthIsGreyAHeldOneYellowAndSavingWritesTwoRows) {
    net("2026-01-01", "100");
    net("2026-02-01", "200", "1", "", "held for papers");
    net("2026-03-01", "300");
    net("2026-04-01", "400", "0", "2026-04-30");
    paid_elsewhere("2026-01-01");

    TT_DS_PAY_FOR_DISTR_BY_MONTH& shown = pay_form(fw_for_show);
    int held_row = 0;
    for (int r = 1; r <= shown.DISTR_GRID->Row_Count(); ++r)
        if (cell("PAID_NOTES", r) == "held for papers") held_row = r;
    ASSERT_NE(held_row, 0);
    EXPECT_EQ(color(held_row), Held_Bonus_Row_Color);

    TT_DS_PAY_FOR_DISTR_BY_MONTH& form = pay_form();
    ASSERT_EQ(form.DISTR_GRID->Row_Count(), 3);  // the held month is not offered
    EXPECT_EQ(cell("PERIOD_DATE", 1), "2026-01-01");
    EXPECT_EQ(color(1), Paid_Bonus_Row_Color);
    EXPECT_EQ(cell("PAID_NOTES", 1), "ID Card = C-77");
    EXPECT_EQ(cell("PAID_SERVICE_CENTER_NAME", 1), "Branch 2");
    ASSERT_EQ(form.do_Save_Form_Data(), 0);
    const std::string id = Trim_Text(form.Ctrl("DS_PAY_FOR_DISTR")->AsText());
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(count("DS_PAY_FOR_DISTR_TBL", "DS_PAY_FOR_DISTR='" + id + "' AND DETAILED='L'"), 2);
    EXPECT_EQ(count("DS_PAY_FOR_DISTR_TBL", "DS_PAY_FOR_DISTR='" + id + "' AND PAID_AMOUNT=400"),
              1);
    std::ifstream log(Get_Session_Path(sid_) + "Pay_late2Distr.log");
    std::vector<std::string> lines;
    for (std::string line; std::getline(log, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1], "  Distr id = 100001");
    EXPECT_EQ(lines[2], "    Date = 2026-03-01  [300]");
    EXPECT_EQ(lines[3], "    Date = 2026-04-01  [400]");
    EXPECT_EQ(lines[4], std::string(100, '-'));
}

TEST_P(Pay_By_Month_Form_Test, AMonthAnotherConnectionPaidMeanwhileIsRefused) {
    net("2026-03-01", "300", "0", "2026-04-30");
    TT_DS_PAY_FOR_DISTR_BY_MONTH& form = pay_form();
    ASSERT_EQ(form.DISTR_GRID->Row_Count(), 1);
    // Another counter pays the month after this one was listed.
    outside_.execute("INSERT INTO " + phys("DS_PAY_FOR_DISTR_TBL") +
                     " (DS_PAY_FOR_DISTR, COUNTER, DISTR_ID, BONUS_TYPE, PERIOD_DATE, "
                     "PAID_AMOUNT) VALUES ('OTHER', '1', '100001', '1', '2026-03-01', 300)");
    EXPECT_NE(form.do_Save_Form_Data(), 0);
    EXPECT_EQ(count("DS_PAY_FOR_DISTR_TBL"), 1);
    bool told = false;
    for (const std::string& text : messages_.texts)
        told |= text.find("Bonus is paid") != std::string::npos ||
                text.find("20046") != std::string::npos;
    EXPECT_TRUE(told) << (messages_.texts.empty() ? "" : messages_.texts.back());
}

TEST_P(Pay_By_Month_Form_Test, ASmallBonusIsRefusedFromTheFormAndPaidFromAShipment) {
    param("DS_MAX_BONUS_AS_ITEMS", "NO", "100");
    net("2026-04-01", "80", "0", "2026-04-30");
    TT_DS_PAY_FOR_DISTR_BY_MONTH& form = pay_form();
    EXPECT_EQ(form.DISTR_GRID->non_empty_row_count(), 0);
    EXPECT_FALSE(form.Last_Question.empty());
    form_.reset();

    Install_Bonus_Payment_Form();
    const T_Bonus_Source_Doc source{"بوليصة", "Shipment", "SH7"};
    std::vector<T_Bonus_Paid_Row> paid;
    // A user without the right of the payment form pays nothing.
    insert_row("S_USER_TBL", {{"USER_ID", "CASHIER"}, {"OBJ_TYPE", "U"}});
    Set_Session_User_Id(sid_, "CASHIER");
    Pay_Bonus_From_Doc(sid_, source, "SH7", "", paid, fw_from_shipment, "1", "2026-04-05",
                       {"100001"});
    EXPECT_TRUE(paid.empty());
    EXPECT_EQ(count("DS_PAY_FOR_DISTR_TBL"), 0);
    Set_Session_User_Id(sid_, "ADMIN");
    Pay_Bonus_From_Doc(sid_, source, "SH7", "", paid, fw_from_shipment, "1", "2026-04-05",
                       {"100001"});
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0].Amount, 80);
    EXPECT_EQ(count("DS_PAY_FOR_DISTR_TBL",
                    "SENT='S' AND REC_OWNER='O' AND DS_SHIPMENT='SH7' AND "
                    "LNAME='Payment from Shipment  SH7'"),
              1);
}

INSTANTIATE_TEST_SUITE_P(Backends, Pay_By_Month_Form_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
