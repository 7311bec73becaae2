// Tests of the removal of inactive distributors on both engines, over the kernel's fixture.
#include "directsales/kernel/inactive_distrs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/basic_sessions.h"
#include "data/sessions.h"
#include "directsales/kernel/ds_progress.h"
#include "tests/directsales/kernel/ds_fixture.h"

namespace qzv {
namespace {

// Records the Latin captions of the removal.
struct Inactive_Captions : DS_Progress_Display {
    void Cap1(std::string_view, std::string_view l_text) override { cap1.emplace_back(l_text); }
    void Cap2(std::string_view, std::string_view l_text) override { cap2.emplace_back(l_text); }
    void Language(T_Language) override {}
    void Reset() override {}
    std::vector<std::string> cap1, cap2;
};

class Inactive_Distrs_Db : public test::DS_Fixture_Test {
protected:
    void SetUp() override {
        DS_Fixture_Test::SetUp();
        if (HasFatalFailure()) return;
        test::DS_Monthly_Periods_2026(sid_);
        if (HasFatalFailure()) return;
        Set_DS_Progress_Display(&captions_);
        // Since 2026-02-01: D02 and D04 a voided invoice of 0 points each, D05 nothing since
        // (only an old invoice), D12 a return of 5, D03 an invoice of 40. The others none.
        inactive_invoice("CA", "1", "D02", "2026-02-03", "0", "1");
        inactive_invoice("CA", "2", "D04", "2026-02-04", "0", "1");
        inactive_invoice("CA", "3", "D05", "2026-01-10", "0");
        inactive_invoice("RC", "4", "D12", "2026-02-05", "5");
        inactive_invoice("CA", "5", "D03", "2026-02-06", "40");
        insert_row("DS_MONTH_CALC_DISTR_TBL", {{"DISTR_ID", "D02"}, {"PERIOD_NO", "1"}});
        insert_row("DS_MONTH_CALC_DISTR_TBL", {{"DISTR_ID", "D03"}, {"PERIOD_NO", "1"}});
    }
    void TearDown() override {
        Set_DS_Progress_Display(nullptr);
        DS_Fixture_Test::TearDown();
    }
    void inactive_invoice(const char* kind, const char* doc, const char* distr, const char* date,
                          const char* bp, const char* void_flag = "0") {
        insert_row("AR_INV_TBL", {{"FLAG_TYPE", kind},
                                  {"DOC_ID", doc},
                                  {"DISTR_ID", distr},
                                  {"DOC_DATE", date},
                                  {"TOTAL_BP", bp},
                                  {"VOID", void_flag}});
    }
    std::string inactive_sponsor_of(const std::string& id) {
        auto r = outside_.open_query("SELECT SPONSOR_ID FROM " + phys("DS_DISTR_TBL") +
                                     " WHERE DISTR_ID = '" + id + "'");
        return r->eof() ? "(none)" : r->value("SPONSOR_ID").as_text();
    }
    Inactive_Captions captions_;
};

TEST_P(Inactive_Distrs_Db, RemovesTheInactiveAndHandsTheirSonsToAnExistingSponsor) {
    ASSERT_EQ(Remove_Inactive_Distrs(sid_, "2026-02-01", 0), '1');
    // D02 goes first: D04 and D05 move to D01; then D04: D07 to D01, D02 being gone.
    EXPECT_EQ(count("DS_DISTR_TBL", "DISTR_ID IN ('D02','D04')"), 0);
    EXPECT_EQ(inactive_sponsor_of("D05"), "D01");
    EXPECT_EQ(inactive_sponsor_of("D07"), "D01");
    EXPECT_EQ(inactive_sponsor_of("D10"), "D07");
    EXPECT_EQ(row_of("D07"), "01001010011400101001 4 1");  // recoded by the rebuild only
    // A return of 5 points, an invoice before the date only, or none at all keeps a distributor.
    EXPECT_EQ(count("DS_DISTR_TBL", "DISTR_ID IN ('D12','D05','D09','D03')"), 4);
    EXPECT_EQ(count("AR_INV_TBL", "DISTR_ID = '00000000'"), 2);
    EXPECT_EQ(count("AR_INV_TBL", "DISTR_ID = '00000000' AND SENT = '0'"), 2);
    EXPECT_EQ(count("DS_DISTR_TBL", "DISTR_ID = '00000000'"), 0);  // never a distributor
    EXPECT_EQ(count("DS_MONTH_CALC_DISTR_TBL"), 1);
    EXPECT_EQ(captions_.cap1, std::vector<std::string>{" Removing Inactive Distr ......"});
    EXPECT_EQ(captions_.cap2,
              (std::vector<std::string>{"Removing Distr : D02   1", "Removing Distr : D04   2"}));
}

TEST_P(Inactive_Distrs_Db, ASonRemovedBeforeHisSponsorPassesHisSonsToTheNextSurvivor) {
    // A1 (under D12) goes before D12 by id: Z1 first moves to D12, then with D12's sons to D01.
    distr("A1", "D12", "1", 3, 1, "010010100301001");
    distr("Z1", "A1", "1", 4, 1, "01001010030100101001");
    inactive_invoice("CA", "6", "A1", "2026-02-07", "0");
    ASSERT_EQ(Remove_Inactive_Distrs(sid_, "2026-02-01", 5), '1');  // D12's return of 5 counts
    EXPECT_EQ(count("DS_DISTR_TBL", "DISTR_ID IN ('A1','D02','D04','D12')"), 0);
    for (const char* id : {"Z1", "D05", "D07"}) EXPECT_EQ(inactive_sponsor_of(id), "D01") << id;
    EXPECT_EQ(inactive_sponsor_of("D10"), "D07");
    EXPECT_EQ(count("AR_INV_TBL", "DISTR_ID = '00000000'"), 4);
    EXPECT_EQ(count("DS_DISTR_TEMP_TBL", "1 = 1"), 0);  // the work table left empty
    EXPECT_EQ(captions_.cap2.size(), 4U);
}

TEST_P(Inactive_Distrs_Db, ADateInNoPeriodOrNoCandidateRemovesNothing) {
    EXPECT_EQ(Remove_Inactive_Distrs(sid_, "2019-02-01", 100), '0');
    EXPECT_EQ(count("DS_DISTR_TBL"), 12);
    EXPECT_TRUE(captions_.cap1.empty());
    // Nobody qualifies: the codes stay as stored, D05's gap included.
    EXPECT_EQ(Remove_Terminated_And_Rebuild(sid_, "2026-03-01", 100), 0);
    EXPECT_EQ(count("DS_DISTR_TBL"), 12);
    EXPECT_EQ(row_of("D05"), "010010100101003 3 3");
}

// A candidate read that fails marks the caller's transaction (the removal form's process), so
// that its end rolls back and the run is not told as done.
TEST_P(Inactive_Distrs_Db, AFailedReadFailsTheCallersTransaction) {
    outside_.execute("DROP TABLE " + phys("AR_INV_TBL"));
    Start_Session_Transaction(sid_);
    EXPECT_EQ(Remove_Inactive_Distrs(sid_, "2026-02-01", 0), '0');
    EXPECT_NE(Get_Session_Error_No(sid_), 0);
    End_Session_Transaction(sid_);
    Set_Session_Error_No(sid_, 0);
    EXPECT_EQ(count("DS_DISTR_TBL"), 12);
}

TEST_P(Inactive_Distrs_Db, TheRemovalIsFollowedByTheWholeRebuild) {
    ASSERT_EQ(Remove_Terminated_And_Rebuild(sid_, "2026-02-01", 0), 0);
    // D01's sons as the rebuild loads them (old level, then order): D03, D12, D05, D07.
    EXPECT_EQ(row_of("D03"), "0100114001 2 1");
    EXPECT_EQ(row_of("D05"), "0100101003 2 3");
    EXPECT_EQ(row_of("D07"), "0100101004 2 4");
    EXPECT_EQ(row_of("D10"), "010010100414001 3 1");
}

INSTANTIATE_TEST_SUITE_P(Backends, Inactive_Distrs_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
