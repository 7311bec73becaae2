// Offscreen tests of the distributor bonuses enquiry on SQLite and MariaDB: months to dates and
// periods, the distributor's rows in period order with three times the total BP as sales and
// the sums in the footer, and an empty grid for a distributor without rows.
#include "directsales/desktop/distr_bonuses_form.h"

#include <gtest/gtest.h>

#include <string>

#include "core/main_settings.h"
#include "tests/directsales/kernel/ds_fixture.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/date_controls.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {
namespace {

class Distr_Bonuses_Form_Test : public test::DS_Fixture_Test {
protected:
    void SetUp() override {
        DS_Fixture_Test::SetUp();
        if (HasFatalFailure()) return;
        Main_Data().env_type = etdesktop;
        ASSERT_NO_FATAL_FAILURE(test::DS_Monthly_Periods_2026(sid_));
        form_.reset(plat::Make<TP_DS_DISTR_BONUSES>(nullptr));
        form_->set_session_id(sid_);
        form_->set_Language(LATIN);
    }
    void month_row(const char* distr, const char* period, const char* grp, const char* personal,
                   const char* total) {
        insert_row("DS_MONTH_CALC_DISTR_TBL", {{"DISTR_ID", distr},
                                               {"PERIOD_NO", period},
                                               {"GRP_COUNT", grp},
                                               {"PERSONAL_BP", personal},
                                               {"TOTAL_BP", total}});
    }
    // A cell of the grid (rows from 1).
    std::string cell(const char* col, int row) {
        return form_->DATA_GRID->get_column_by_id(col)->Get_AsText(row);
    }
    long double sum(const char* col) {
        return form_->DATA_GRID->get_column_by_id(col)->Summed_Value();
    }
    int rows() {
        int n = 0;
        while (!cell("PERIOD_NO", n + 1).empty()) ++n;
        return n;
    }
    plat::Owned<TP_DS_DISTR_BONUSES> form_;
};

TEST_P(Distr_Bonuses_Form_Test, FillShowsTheMonthsRowsInPeriodOrderWithSums) {
    month_row("D02", "003", "4", "30", "250");
    month_row("D02", "001", "1", "10", "100");
    month_row("D02", "002", "2", "20", "50");
    month_row("D02", "004", "9", "90", "900");  // April: outside the months
    month_row("D03", "002", "7", "70", "700");  // another distributor
    form_->FROM_MONTH->set_AsDate("2026-01-15");
    T_Logic month_ok = Logic_True;
    form_->FROM_MONTHValidate(form_->FROM_MONTH, month_ok);
    EXPECT_EQ(form_->FROM_PERIOD->AsText(), "001");
    EXPECT_EQ(form_->TO_DATE->AsText(), "") << "no end month chosen yet";
    EXPECT_EQ(form_->TO_PERIOD->AsText(), "");
    form_->TO_MONTH->set_AsDate("2026-03-01");
    form_->DISTR_ID->set_AsText("D02");
    EXPECT_EQ(form_->Fill_Data(), 0);
    EXPECT_EQ(form_->FROM_DATE->AsText(), "2026-01-01");
    EXPECT_EQ(form_->TO_DATE->AsText(), "2026-03-31");
    EXPECT_EQ(form_->FROM_PERIOD->AsText(), "001");
    EXPECT_EQ(form_->TO_PERIOD->AsText(), "003");
    ASSERT_EQ(rows(), 3);
    EXPECT_EQ(cell("PERIOD_NO", 1), "001");
    EXPECT_EQ(cell("PERIOD_NO", 3), "003");
    EXPECT_EQ(cell("PERIOD_DATE", 2), "2026-02-01");
    EXPECT_EQ(cell("COUNTER", 3), "3");
    EXPECT_EQ(cell("SALES_AMOUNT", 3), "750");  // 250 x 3
    EXPECT_EQ(sum("GRP_COUNT"), 7);
    EXPECT_EQ(sum("PERSONAL_BP"), 60);
    EXPECT_EQ(sum("TOTAL_BP"), 400);
    EXPECT_EQ(sum("SALES_AMOUNT"), 1200);

    // A new distributor empties the grid; one without rows fills none.
    T_Logic ok = Logic_True;
    form_->DISTR_ID->set_AsText("D05");
    form_->DISTR_IDValidate(form_->DISTR_ID, ok);
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(form_->Fill_Data(), 0);
    EXPECT_EQ(rows(), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, Distr_Bonuses_Form_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
