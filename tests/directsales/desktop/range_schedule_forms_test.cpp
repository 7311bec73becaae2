// Offscreen tests of the range schedule forms on SQLite and MariaDB: every member opens by its
// class name on its table; the BP ranges refuse an upper bound not above the one above (from each
// checking cell) and the process renumbers the later rows, skipping an empty one; the catalogue
// ranges are consecutive only within equal bonus ratios and are loaded again after a clear; a
// process rolled back after the grid was written leaves its new rows new.
#include "directsales/desktop/range_schedule_forms.h"

#include <gtest/gtest.h>

#include "core/main_settings.h"
#include "data/message_boxes.h"
#include "directsales/desktop/ds_form_classes.h"
#include "directsales/kernel/ds_master_dicts.h"
#include "platform/gui/class_registry.h"
#include "tests/data/refused_insert.h"
#include "tests/directsales/kernel/ds_db_fixture.h"
#include "tests/shell/password_test_support.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv::test {
namespace {

class Range_Schedule_Test : public DS_Db_Test {
protected:
    void SetUp() override {
        DS_Db_Test::SetUp();
        if (HasFatalFailure()) return;
        Main_Data().env_type = etdesktop;
        ASSERT_EQ(DS_Master_Dicts_Start(), 0);
        Set_Message_Presenter(&messages_);
    }
    void TearDown() override {
        form_.reset();
        Set_Message_Presenter(nullptr);
        DS_Master_Dicts_End();
        DS_Db_Test::TearDown();
    }
    void start(const char* class_name) {
        Register_DS_Forms();
        form_.reset(dynamic_cast<TDS_Range_Schedule_Form*>(
            plat::Class_Registry::Global().Create(class_name, nullptr)));
        ASSERT_NE(form_.get(), nullptr) << class_name;
        form_->set_session_id(sid_);
        form_->set_release_On_Close(false);
        form_->Start_Form(nullptr);
    }
    O_Grid& grid() { return *form_->Grid(); }
    long double num(const char* id, int row) { return grid().get_column_by_id(id)->Get_AsNum(row); }
    T_Logic enter(const char* id, int row, long double value) {
        grid().get_column_by_id(id)->Set_AsNum(row, value);
        return grid().get_column_by_id(id)->Validate_Cell(row);
    }
    // The process; what it said when it saved nothing.
    std::string process() {
        messages_.texts.clear();
        form_->Do_Process(nullptr);
        std::string said;
        for (const std::string& text : messages_.texts) said += text + "\n";
        return said;
    }
    // A stored row, keyed by its serial as the grid's rows are.
    void bp_row(const char* table, const char* level, const char* from, const char* to) {
        insert_row(table, {{"LEVEL_ID", level},
                           {"FROM_BP", from},
                           {"TO_BP", to},
                           {"S_SERIAL", std::string("SER") + level}});
    }

    Recorded_Messages messages_;
    plat::Owned<TDS_Range_Schedule_Form> form_;
};

TEST_P(Range_Schedule_Test, EveryMemberOpensOnItsTable) {
    for (const T_Range_Schedule& member : Range_Schedules()) {
        start(member.Class_Name);
        EXPECT_EQ(&form_->Member(), &member);
        EXPECT_EQ(form_->Name(), member.Form_Id);
    }
}

// Rows 0..1000 and 1001..2500: 900 as the second upper bound is refused (also when the ratio is
// validated), 3000 moves nothing below 1001; a first row raised to 1200 moves the second row's
// lower bound to 1201 at the process although it was not touched.
TEST_P(Range_Schedule_Test, TheBonusScheduleKeepsItsBPRangesConsecutive) {
    bp_row("DS_BP_BONUS_TBL", "00001", "0", "1000");
    bp_row("DS_BP_BONUS_TBL", "00002", "1001", "2500");
    start("TB_DS_BONUS_SCHEDULE");
    ASSERT_EQ(num("TO_BP", 2), 2500);
    EXPECT_EQ(enter("TO_BP", 2, 900), Logic_False);
    EXPECT_TRUE(messages_.last_holds("Invalid Data in The Current Field"));
    EXPECT_EQ(enter("Bonus_Ratio", 2, 5), Logic_False);
    EXPECT_EQ(enter("TO_BP", 2, 3000), Logic_True);
    EXPECT_EQ(num("From_BP", 2), 1001);
    EXPECT_EQ(enter("Bonus_Ratio", 2, 5), Logic_True);
    grid().get_column_by_id("From_BP")->Set_AsNum(2, 7);
    EXPECT_EQ(grid().get_column_by_id("From_BP")->PreValidate_Cell(2), Logic_True);
    EXPECT_EQ(num("From_BP", 2), 1001);

    EXPECT_EQ(enter("TO_BP", 1, 1200), Logic_True);
    SCOPED_TRACE(process());
    EXPECT_EQ(count("DS_BP_BONUS_TBL", "TO_BP=1200 AND FROM_BP=0"), 1);
    EXPECT_EQ(count("DS_BP_BONUS_TBL", "FROM_BP=1201 AND TO_BP=3000 AND BONUS_RATIO=5"), 1);
    EXPECT_EQ(count("DS_BP_BONUS_TBL"), 2);
}

// A new row's cells are left freely before its upper bound is typed (no trap in the row); the
// upper bound itself is checked at once, a 0 as any other.
TEST_P(Range_Schedule_Test, ANewBPRowIsCheckedFromItsUpperBound) {
    bp_row("DS_BP_BONUS_TBL", "00001", "0", "1000");
    start("TB_DS_BONUS_SCHEDULE");
    while (grid().Row_Count() < 2) grid().Add_Empty_Row();
    const int added = 2;
    for (const char* id : {"Bonus_Ratio", "FIXED_EXP", "MIN_PERSONAL_BP"})
        EXPECT_EQ(enter(id, added, 0), Logic_True) << id;
    EXPECT_TRUE(messages_.texts.empty());
    EXPECT_EQ(enter("TO_BP", added, 0), Logic_False);
    EXPECT_TRUE(messages_.last_holds("Invalid Data in The Current Field"));
    EXPECT_EQ(enter("TO_BP", added, 1500), Logic_True);
    EXPECT_EQ(num("From_BP", added), 1001);
}

// An empty row in between is skipped by the renumbering; the row after it starts at 1.
TEST_P(Range_Schedule_Test, AnEmptyRowGivesTheNextBPRowOne) {
    start("TP_DS_BP_DISCOUNT");
    const int first = grid().Row_Count() >= 1 ? 1 : grid().Add_Empty_Row();
    ASSERT_EQ(first, 1);
    grid().get_column_by_id("TO_BP")->Set_AsNum(1, 100);
    grid().get_column_by_id("DISCOUNT_Ratio")->Set_AsNum(1, 2.5);
    grid().Set_Row_Changed(1, Logic_True);
    const int empty = grid().Add_Empty_Row();
    const int last = grid().Add_Empty_Row();
    ASSERT_EQ(last, empty + 1);
    grid().get_column_by_id("TO_BP")->Set_AsNum(last, 500);
    grid().get_column_by_id("DISCOUNT_Ratio")->Set_AsNum(last, 5);
    grid().Set_Row_Changed(last, Logic_True);
    SCOPED_TRACE(process());
    EXPECT_EQ(num("From_BP", last), 1);
    EXPECT_EQ(count("DS_BP_DISCOUNT_TBL", "FROM_BP=1 AND TO_BP=500 AND DISCOUNT_RATIO=5"), 1);
    EXPECT_EQ(count("DS_BP_DISCOUNT_TBL", "TO_BP=100 AND DISCOUNT_RATIO=2.5"), 1);
}

// The process's log row refused: the grid was written, then rolled back with the process. The
// new row is new again, and the next process stores it.
TEST_P(Range_Schedule_Test, ARolledBackProcessLeavesItsNewRowsNew) {
    start("TP_DS_BP_DISCOUNT");
    if (grid().Row_Count() < 1) grid().Add_Empty_Row();
    grid().get_column_by_id("TO_BP")->Set_AsNum(1, 100);
    grid().get_column_by_id("DISCOUNT_Ratio")->Set_AsNum(1, 2.5);
    grid().Set_Row_Changed(1, Logic_True);
    Refuse_Inserts_Of(GetParam(), outside_, "PROCESS_LOG_REFUSED", phys("S_TRANS_LOG_TBL"),
                      "OP_TYPE", "16");
    process();
    EXPECT_EQ(count("DS_BP_DISCOUNT_TBL"), 0);
    EXPECT_EQ(grid().Get_Row_Info(1)->Exist(), Logic_False);

    outside_.execute("DROP TRIGGER PROCESS_LOG_REFUSED");
    SCOPED_TRACE(process());
    EXPECT_EQ(count("DS_BP_DISCOUNT_TBL", "TO_BP=100 AND DISCOUNT_RATIO=2.5"), 1);
}

// Ratios 10, 10, 20 give lower bounds 0, TO_AMOUNT above + 1 and 0; the lower bound is never
// typed; a validated 0 passes; an upper bound not above the one above in the group is refused;
// the total discount is count times price; a clear loads the saved rows again.
TEST_P(Range_Schedule_Test, CatalogueRangesAreConsecutiveWithinEqualRatios) {
    start("TP_DS_CATALOGS_DISCOUNT");
    for (int row = grid().Row_Count(); row < 3; ++row) grid().Add_Empty_Row();
    const long double ratios[] = {10, 10, 20};
    const long double uppers[] = {500, 900, 300};
    for (int row = 1; row <= 3; ++row) {
        ASSERT_EQ(enter("Bonus_Ratio", row, ratios[row - 1]), Logic_True) << row;
        ASSERT_EQ(enter("TO_AMOUNT", row, uppers[row - 1]), Logic_True) << row;
    }
    EXPECT_EQ(num("FROM_AMOUNT", 1), 0);
    EXPECT_EQ(num("FROM_AMOUNT", 2), 501);
    EXPECT_EQ(num("FROM_AMOUNT", 3), 0);
    EXPECT_EQ(grid().get_column_by_id("FROM_AMOUNT")->PreValidate_Cell(2), Logic_False);
    EXPECT_EQ(num("FROM_AMOUNT", 2), 501);

    EXPECT_EQ(enter("TO_AMOUNT", 2, 400), Logic_False);
    EXPECT_TRUE(messages_.last_holds("Invalid Data in The Current Field"));
    EXPECT_EQ(enter("CATALOG_COUNT", 2, 0), Logic_True);
    EXPECT_EQ(enter("TO_AMOUNT", 2, 900), Logic_True);
    EXPECT_EQ(enter("CATALOG_COUNT", 2, 4), Logic_True);
    EXPECT_EQ(enter("CATALOG_PRICE", 2, 12.5), Logic_True);
    EXPECT_EQ(num("TOTAL_DISCOUNT", 2), 50);
    for (int row = 1; row <= 3; ++row) grid().Set_Row_Changed(row, Logic_True);
    SCOPED_TRACE(process());
    EXPECT_EQ(count("DS_CATALOG_DISCOUNT_TBL"), 3);
    EXPECT_EQ(count("DS_CATALOG_DISCOUNT_TBL",
                    "BONUS_RATIO=10 AND FROM_AMOUNT=501 AND TO_AMOUNT=900 AND TOTAL_DISCOUNT=50"),
              1);

    form_->Do_Clear_Form();
    ASSERT_GE(grid().Row_Count(), 3);
    EXPECT_EQ(num("TO_AMOUNT", 2), 900);
    EXPECT_EQ(num("Bonus_Ratio", 3), 20);
}

INSTANTIATE_TEST_SUITE_P(Backends, Range_Schedule_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
