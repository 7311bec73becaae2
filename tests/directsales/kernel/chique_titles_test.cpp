// The cheque title run on both databases over the kernel's fixture and its monthly results:
// titles by group count and BP or by BP alone, titles held from before blocking the same or lower
// ones, several titles in one run (one met in a later window), seven months counted with six kept,
// held and NULL-held definitions left out, a short range that only deletes, the suggestion run,
// and a failed save that leaves the earlier rows.
#include "directsales/kernel/chique_titles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/directsales/kernel/ds_fixture.h"

namespace qzv {
namespace {

class Chique_Titles_Db : public test::DS_Fixture_Test {
protected:
    void SetUp() override {
        DS_Fixture_Test::SetUp();
        if (HasFatalFailure()) return;
        test::DS_Monthly_Periods_2026(sid_);
        // 002 also by BP alone; 008 held and 009 with a NULL HELD never count.
        title("001", "0", "2", "100", "0", "4", "500");
        title("002", "0", "5", "300", "1000", "3", "1000");
        title("003", "0", "10", "1000", "0", "2", "2000");
        title("008", "1", "1", "1", "0", "1", "1");
        insert_row("DS_CHIQUE_TITLE_TBL", {{"DS_CHIQUE_TITLE", "009"},
                                           {"GRP_COUNT", "1"},
                                           {"GRP_BP", "1"},
                                           {"GRP_BP_ALONE", "0"},
                                           {"YEAR_TIMES", "1"},
                                           {"CHIQUE_AMOUNT", "1"}});
    }

    void title(const char* id, const char* held, const char* count, const char* bp,
               const char* alone, const char* times, const char* amount) {
        insert_row("DS_CHIQUE_TITLE_TBL", {{"DS_CHIQUE_TITLE", id},
                                           {"HELD", held},
                                           {"GRP_COUNT", count},
                                           {"GRP_BP", bp},
                                           {"GRP_BP_ALONE", alone},
                                           {"YEAR_TIMES", times},
                                           {"CHIQUE_AMOUNT", amount}});
    }

    // The distributor's monthly results of the periods (1 is 2026-01, 13 is 2027-01).
    void months(const char* distr, std::vector<int> periods, const char* count, const char* grp_bp,
                const char* personal_bp = "0") {
        for (int p : periods) {
            std::string no = std::to_string(p);
            no = std::string(3 - no.size(), '0') + no;
            insert_row("DS_MONTH_CALC_DISTR_TBL", {{"DISTR_ID", distr},
                                                   {"PERIOD_NO", no},
                                                   {"GRP_COUNT", count},
                                                   {"GRP_BP", grp_bp},
                                                   {"PERSONAL_BP", personal_bp}});
        }
    }

    void granted(const char* table, const char* distr, const char* title_id, const char* from,
                 const char* is_old) {
        insert_row(table, {{"DISTR_ID", distr},
                           {"DS_CHIQUE_TITLE", title_id},
                           {"FROM_DATE", from},
                           {"IS_OLD", is_old}});
    }

    // The table's rows as "DISTR TITLE SPONSOR TIMES AMOUNT COUNT FROM TO M1 .. M6", sorted.
    std::vector<std::string> rows(const char* table) {
        std::vector<std::string> out;
        auto r = outside_.open_query("SELECT * FROM " + phys(table) +
                                     " ORDER BY DISTR_ID, DS_CHIQUE_TITLE, FROM_DATE");
        for (; !r->eof(); r->next()) {
            std::string line =
                r->value("DISTR_ID").as_text() + " " + r->value("DS_CHIQUE_TITLE").as_text() + " " +
                r->value("SPONSOR_ID").as_text() + " " +
                std::to_string(r->value("YEAR_TIMES").as_integer()) + " " +
                std::to_string(r->value("CHIQUE_AMOUNT").as_integer()) + " " +
                std::to_string(r->value("GRP_COUNT").as_integer()) + " " +
                r->value("FROM_DATE").as_text() + " " + r->value("TO_DATE").as_text();
            for (int k = 1; k <= 6; ++k)
                line += " " + r->value("MONTH_" + std::to_string(k)).as_text();
            out.push_back(line);
        }
        return out;
    }
};

TEST_P(Chique_Titles_Db, ARunGrantsByCountAndBPOrByBPAloneAndRespectsHeldTitles) {
    months("D01", {1, 2, 3, 4, 5, 6, 7}, "3", "100", "50");  // 001 seven times
    months("D02", {2, 3, 4, 5}, "6", "400");                 // 002 and 001
    months("D03", {1, 2, 3}, "12", "1200");                  // holds 002: only 003
    months("D04", {4, 8, 9}, "1", "900", "100");             // 002 by BP alone
    months("D05", {1, 2, 3}, "3", "150");                    // three times: not enough for 001
    months("D06", {1, 2, 3, 4}, "3", "150");                 // an old 001 row blocks 001
    granted("DS_DISTR_CHIQUE_TITLE_TBL", "D03", "002", "2025-06", "0");
    granted("DS_DISTR_CHIQUE_TITLE_TBL", "D06", "001", "2026-03", "1");
    granted("DS_DISTR_CHIQUE_TITLE_TBL", "D07", "003", "2026-05", "0");  // replaced: gone

    for (char load_prev : {'1', '0'}) {
        SCOPED_TRACE(load_prev);
        ASSERT_EQ(Calc_Chique_Titles(sid_, "2026-01-15", "2026-12-03", load_prev, 0, 0), 0);
        EXPECT_EQ(
            rows("DS_DISTR_CHIQUE_TITLE_TBL"),
            (std::vector<std::string>{
                "D01 001  7 500 2 2026-01 2026-12 2026-01 2026-02 2026-03 2026-04 2026-05 2026-06",
                "D02 001 D01 4 500 2 2026-01 2026-12 2026-02 2026-03 2026-04 2026-05  ",
                "D02 002 D01 4 1000 5 2026-01 2026-12 2026-02 2026-03 2026-04 2026-05  ",
                "D03 002  0 0 0 2025-06       ",
                "D03 003 D01 3 2000 10 2026-01 2026-12 2026-01 2026-02 2026-03   ",
                "D04 002 D02 3 1000 5 2026-01 2026-12 2026-04 2026-08 2026-09   ",
                "D06 001  0 0 0 2026-03       "}));
    }
}

TEST_P(Chique_Titles_Db, TitlesMetInDifferentWindowsAreBothGranted) {
    // 002 in the first window (three months); 001 needs a fourth month, met a window later.
    months("D08", {2, 3, 4, 13}, "6", "400");
    ASSERT_EQ(Calc_Chique_Titles(sid_, "2026-01-01", "2027-03-31", '1', 0, 0), 0);
    EXPECT_EQ(rows("DS_DISTR_CHIQUE_TITLE_TBL"),
              (std::vector<std::string>{
                  "D08 001 D06 4 500 2 2026-02 2027-01 2026-02 2026-03 2026-04 2027-01  ",
                  "D08 002 D06 3 1000 5 2026-01 2026-12 2026-02 2026-03 2026-04   "}));
}

TEST_P(Chique_Titles_Db, AShortRangeOrNoActiveTitleOnlyDeletes) {
    months("D01", {1, 2, 3, 4, 5}, "3", "150");
    granted("DS_DISTR_CHIQUE_TITLE_TBL", "D07", "003", "2026-05", "0");
    ASSERT_EQ(Calc_Chique_Titles(sid_, "2026-01-01", "2026-11-30", '1', 0, 0), 0);
    EXPECT_EQ(count("DS_DISTR_CHIQUE_TITLE_TBL"), 0);

    outside_.execute("UPDATE " + phys("DS_CHIQUE_TITLE_TBL") + " SET HELD = '1'");
    ASSERT_EQ(Calc_Chique_Titles(sid_, "2026-01-01", "2026-12-31", '1', 0, 0), 0);
    EXPECT_EQ(count("DS_DISTR_CHIQUE_TITLE_TBL"), 0);
}

TEST_P(Chique_Titles_Db, ASuggestionRunTakesCountsInItsRangeUnderRuleA) {
    months("D01", {1, 2, 3, 4, 5, 6, 7}, "3", "150");  // 001: 3 reached, stays past 5
    months("D02", {1, 2}, "3", "150");                 // two months: below 3
    months("D04", {4, 8, 9}, "1", "1000");             // rule B: the title's three times
    granted("DS_DISTR_CHIQUE_TITLE_SUGGEST_TBL", "D09", "001", "2026-02", "0");
    ASSERT_EQ(Calc_Chique_Titles(sid_, "2026-01-01", "2026-12-31", '1', 3, 5), 0);
    EXPECT_EQ(
        rows("DS_DISTR_CHIQUE_TITLE_SUGGEST_TBL"),
        (std::vector<std::string>{
            "D01 001  7 500 2 2026-01 2026-12 2026-01 2026-02 2026-03 2026-04 2026-05 2026-06",
            "D04 002 D02 3 1000 5 2026-01 2026-12 2026-04 2026-08 2026-09   "}));
    EXPECT_EQ(count("DS_DISTR_CHIQUE_TITLE_TBL"), 0);
}

TEST_P(Chique_Titles_Db, AFailedSaveKeepsTheRowsFoundBefore) {
    months("D01", {1, 2, 3, 4, 5}, "3", "150");
    granted("DS_DISTR_CHIQUE_TITLE_TBL", "D07", "003", "2026-05", "0");
    // The delete still runs; the insert names the column that is gone and fails.
    outside_.execute("ALTER TABLE " + phys("DS_DISTR_CHIQUE_TITLE_TBL") + " DROP COLUMN MONTH_6");
    EXPECT_NE(Calc_Chique_Titles(sid_, "2026-01-01", "2026-12-31", '1', 0, 0), 0);
    EXPECT_EQ(count("DS_DISTR_CHIQUE_TITLE_TBL"), 1);
    EXPECT_EQ(count("DS_DISTR_CHIQUE_TITLE_TBL", "DISTR_ID = 'D07'"), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, Chique_Titles_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
