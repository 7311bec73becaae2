// Offscreen tests of the net bonus forms on SQLite and MariaDB: three listed distributors held in
// their rows of the month and type only, one without a row refused (20047); an entered row loaded,
// changed and saved on leaving it, no month refused; the enquiry showing the latest row and what
// was paid of it.
#include "bonus/desktop/net_bonus_forms.h"

#include <gtest/gtest.h>

#include "core/main_settings.h"
#include "data/message_boxes.h"
#include "tests/directsales/kernel/ds_fixture.h"
#include "tests/shell/password_test_support.h"
#include "ui/controls/check_box.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/date_controls.h"
#include "ui/controls/typed_edits.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv::test {
namespace {

class Net_Bonus_Forms_Test : public DS_Fixture_Test {
protected:
    void SetUp() override {
        DS_Fixture_Test::SetUp();
        if (HasFatalFailure()) return;
        Main_Data().env_type = etdesktop;
        Set_Message_Presenter(&messages_);
        for (const char* distr : {"D01", "D02", "D03", "D04"})
            for (const char* type : {"1", "2"})
                insert_row("DS_MONTH_DISTR_NET_BONUS_TBL", {{"DISTR_ID", distr},
                                                            {"BONUS_TYPE", type},
                                                            {"PERIOD_DATE", "2026-03-01"},
                                                            {"TRANS_STATUS", "0"},
                                                            {"TRANS_AMOUNT", "10"}});
        insert_row("DS_MONTH_DISTR_NET_BONUS_TBL", {{"DISTR_ID", "D01"},
                                                    {"BONUS_TYPE", "1"},
                                                    {"PERIOD_DATE", "2026-02-01"},
                                                    {"TRANS_STATUS", "0"}});
    }
    void TearDown() override {
        Set_Message_Presenter(nullptr);
        DS_Fixture_Test::TearDown();
    }
    Recorded_Messages messages_;
};

TEST_P(Net_Bonus_Forms_Test, ThreeListedDistributorsAreHeldInTheirMonthAndTypeOnly) {
    plat::Owned<TP_DS_DISTR_MONTH_BONUS> form{plat::Make<TP_DS_DISTR_MONTH_BONUS>(nullptr)};
    form->set_session_id(sid_);
    form->set_Language(LATIN);
    form->Activate_Form();
    form->Month.Month_Date->set_AsDate("2026-03-01");
    form->Set_Month_Dates(nullptr);
    EXPECT_EQ(form->Month.TO_DATE->AsDate(), "2026-03-31");
    form->Month.BONUS_TYPE->set_AsText("1");
    O_Grid& grid = *form->DISTR_GRID;
    auto type = [&](int row, const char* distr) {
        while (grid.Row_Count() < row) grid.Add_Empty_Row();
        grid.Set_astext("DISTR_ID", row, distr);
        return grid.get_column_by_id("DISTR_ID")->force_Validate_Cell(row);
    };
    EXPECT_EQ(type(1, "D01"), Logic_True);
    EXPECT_EQ(type(2, "D02"), Logic_True);
    EXPECT_EQ(type(3, "D03"), Logic_True);
    EXPECT_EQ(type(4, "D09"), Logic_False);  // no row of the month
    grid.Set_astext("DISTR_ID", 4, "");
    form->TRANS_STATUS->set_Checked(true);
    form->Do_Process(nullptr);
    EXPECT_EQ(count("DS_MONTH_DISTR_NET_BONUS_TBL", "TRANS_STATUS='1'"), 3);
    EXPECT_EQ(count("DS_MONTH_DISTR_NET_BONUS_TBL",
                    "TRANS_STATUS='1' AND BONUS_TYPE='1' AND PERIOD_DATE='2026-03-01'"),
              3);
}

TEST_P(Net_Bonus_Forms_Test, AnEnteredRowIsLoadedAndUpdatedWhenLeftAndNoMonthIsRefused) {
    plat::Owned<TP_DS_DISTR_NET_BONUS> form{plat::Make<TP_DS_DISTR_NET_BONUS>(nullptr)};
    form->set_session_id(sid_);
    form->set_Language(LATIN);
    form->Activate_Form();
    O_Grid& grid = *form->distr_Grid;
    auto type = [&](int row, const char* distr) {
        while (grid.Row_Count() < row) grid.Add_Empty_Row();
        grid.Set_astext("DISTR_ID_COL", row, distr);
        return grid.get_column_by_id("DISTR_ID_COL")->force_Validate_Cell(row);
    };
    // No month: the cell is taken without reading, the process refused.
    EXPECT_EQ(type(1, "D01"), Logic_True);
    form->Do_Process(nullptr);
    bool told = false;
    for (const std::string& text : messages_.texts) told |= text.find("1115") != std::string::npos;
    EXPECT_TRUE(told);

    form->Month.Month_Date->set_AsDate("2026-03-01");
    form->Month.Set_Month_Dates();
    form->Month.BONUS_TYPE->set_AsText("2");
    EXPECT_EQ(type(1, "D01"), Logic_True);
    EXPECT_EQ(grid.Get_astext("TRANS_AMOUNT", 1), "10");
    grid.Set_astext("TRANS_AMOUNT", 1, "75");
    grid.Set_astext("DESCR_col", 1, "titles");
    grid.Set_Row_Changed(1, Logic_True);
    EXPECT_EQ(form->Save_Net_Bonus_Row(1), 0);  // the row left
    EXPECT_EQ(count("DS_MONTH_DISTR_NET_BONUS_TBL",
                    "DISTR_ID='D01' AND BONUS_TYPE='2' AND PERIOD_DATE='2026-03-01' AND "
                    "TRANS_AMOUNT=75 AND ANAME='titles'"),
              1);
    EXPECT_EQ(count("DS_MONTH_DISTR_NET_BONUS_TBL", "DISTR_ID='D01'"), 3);
    // A distributor without a row gets a new one of the month and type.
    EXPECT_EQ(type(2, "D05"), Logic_True);
    grid.Set_astext("TRANS_AMOUNT", 2, "40");
    form->Do_Process(nullptr);
    EXPECT_EQ(count("DS_MONTH_DISTR_NET_BONUS_TBL",
                    "DISTR_ID='D05' AND BONUS_TYPE='2' AND PERIOD_DATE='2026-03-01' AND "
                    "TRANS_AMOUNT=40"),
              1);
    EXPECT_EQ(count("DS_MONTH_DISTR_NET_BONUS_TBL", "DISTR_ID='D01'"), 3);
}

TEST_P(Net_Bonus_Forms_Test, TheEnquiryShowsTheLatestRowAndItsPayment) {
    insert_row("DS_PAY_FOR_DISTR_TBL", {{"DS_PAY_FOR_DISTR", "P1"},
                                        {"COUNTER", "1"},
                                        {"DISTR_ID", "D01"},
                                        {"BONUS_TYPE", "1"},
                                        {"PERIOD_DATE", "2026-03-01"},
                                        {"PAID_AMOUNT", "4"},
                                        {"SL_LOC_ID", "40"},
                                        {"DOC_DATE", "2026-04-02"},
                                        {"ANAME", "دفع"},
                                        {"LNAME", "paid"}});
    plat::Owned<TP_DS_DISTR_BONUS_DATA> form{plat::Make<TP_DS_DISTR_BONUS_DATA>(nullptr)};
    form->set_session_id(sid_);
    form->set_Language(LATIN);
    form->Activate_Form();
    form->DISTR_ID->set_AsText("D01");
    form->Load_Distr_Bonus_Data();
    EXPECT_EQ(form->Month.FROM_DATE->AsDate(), "2026-03-01");  // not February's row
    EXPECT_EQ(form->PAID_MONTH_NET_BONUS->AsText(), "4");
    EXPECT_EQ(form->PAID_DATE->AsDate(), "2026-04-02");
    EXPECT_EQ(form->PAID_SERVICE_CENTER->AsText(), "40");
    EXPECT_EQ(form->PAID_NOTES->AsText(), "paid");
}

// Without a distributor (his zero-padded code showing zeros) a month chosen looks nothing up.
TEST_P(Net_Bonus_Forms_Test, TheEnquiryWithoutADistributorLooksNothingUp) {
    plat::Owned<TP_DS_DISTR_BONUS_DATA> form{plat::Make<TP_DS_DISTR_BONUS_DATA>(nullptr)};
    form->set_session_id(sid_);
    form->set_Language(LATIN);
    form->Activate_Form();
    form->DISTR_ID->Format().set_Pad_Zero(Logic_True);
    form->DISTR_ID->set_SizeInChar(6);
    form->DISTR_ID->set_AsText("");
    form->Month.Month_Date->set_AsDate("2026-03-01");
    form->Load_Distr_Bonus_Data();
    EXPECT_TRUE(messages_.texts.empty()) << messages_.texts.front();
}

INSTANTIATE_TEST_SUITE_P(Backends, Net_Bonus_Forms_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
