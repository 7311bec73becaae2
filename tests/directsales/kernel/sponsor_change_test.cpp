// Tests of the sponsor change and the level renumbering on both engines, over the kernel's
// fixture (D01-D12, five levels).
#include "directsales/kernel/sponsor_change.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/basic_sessions.h"
#include "data/sessions.h"
#include "tests/directsales/kernel/ds_fixture.h"

namespace qzv {
namespace {

class Sponsor_Change_Db : public test::DS_Fixture_Test {
protected:
    void SetUp() override {
        DS_Fixture_Test::SetUp();
        if (HasFatalFailure()) return;
        on_distrs("SET LAST_USER = 'OLD'");
    }
    // The ids whose rows a write touched (their LAST_USER no longer "OLD").
    std::vector<std::string> sponsor_change_written() {
        std::vector<std::string> ids;
        auto r = outside_.open_query("SELECT DISTR_ID FROM " + phys("DS_DISTR_TBL") +
                                     " WHERE LAST_USER <> 'OLD' ORDER BY DISTR_ID");
        for (; !r->eof(); r->next()) ids.push_back(r->value("DISTR_ID").as_text());
        return ids;
    }
    std::string sponsor_of(const std::string& id) {
        auto r = outside_.open_query("SELECT SPONSOR_ID FROM " + phys("DS_DISTR_TBL") +
                                     " WHERE DISTR_ID = '" + id + "'");
        return r->eof() ? "(none)" : r->value("SPONSOR_ID").as_text();
    }
    // Updates of the distributor's row fail from now on (until the trigger is dropped).
    void sponsor_change_refuse_updates_of(const std::string& id) {
        const std::string table = phys("DS_DISTR_TBL");
        if (GetParam() == "mariadb")
            outside_.execute("CREATE TRIGGER SPONSOR_FAIL BEFORE UPDATE ON " + table +
                             " FOR EACH ROW BEGIN IF NEW.DISTR_ID = '" + id +
                             "' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'; END "
                             "IF; END");
        else
            outside_.execute("CREATE TRIGGER SPONSOR_FAIL BEFORE UPDATE ON " + table +
                             " WHEN NEW.DISTR_ID = '" + id +
                             "' BEGIN SELECT RAISE(ABORT, 'refused'); END");
    }
};

TEST(Sponsor_Change_Check, RefusesTheDistributorAndHisDownlineWhateverTheLevels) {
    const struct {
        const char* distr;
        const char* sponsor;
        int expected;
    } cases[] = {
        {"0100101001", "01001010010100201003", 20019},  // deeper, in his downline
        {"0100101001", "01001010020100201003", 0},      // deeper, elsewhere
        {"0100101001", "0100101001", 20019},            // himself
        {"0100101001", "01001", 0},                     // above him
        {"0100101001", "0100101", 0},                   // a code shorter than his
    };
    for (const auto& c : cases)
        EXPECT_EQ(Check_Sponsor_Not_In_Downline(c.distr, c.sponsor), c.expected) << c.sponsor;
}

TEST_P(Sponsor_Change_Db, ALeafTakesTheOrderAfterTheLargestAndNothingElseChanges) {
    on_distrs("SET DISTR_ORDER = 5 WHERE DISTR_ID = 'D09'");
    distr("D13", "D06", "1", 4, 2, "01001140021400101002");
    on_distrs("SET LAST_USER = 'OLD'");
    ASSERT_EQ(Change_Sponsor(sid_, "D12", "D06"), 0);  // sons of orders 1, 2, 5
    EXPECT_EQ(row_of("D12"), "01001140021400101006 4 6");
    EXPECT_EQ(sponsor_of("D12"), "D06");
    EXPECT_EQ(sponsor_change_written(), std::vector<std::string>{"D12"});
}

TEST_P(Sponsor_Change_Db, ASubtreeIsRecodedAndRenumberedBelowTheNewSponsor) {
    // D07's sons stored at orders 3 and 7: numbered 1 and 2 again in their old (level, code)
    // order, D11 ("...01002") before D10 ("...14001").
    on_distrs("SET DISTR_ORDER = 3 WHERE DISTR_ID = 'D10'");
    on_distrs("SET DISTR_ORDER = 7 WHERE DISTR_ID = 'D11'");
    on_distrs("SET LAST_USER = 'OLD'");
    ASSERT_EQ(Change_Sponsor(sid_, "D04", "D03"), 0);
    const std::vector<std::pair<std::string, std::string>> moved = {
        {"D04", "010011400214002 3 2"},
        {"D07", "01001140021400201001 4 1"},
        {"D10", "0100114002140020100114002 5 2"},
        {"D11", "0100114002140020100101001 5 1"},  // his sponsor's centre
    };
    for (const auto& [id, row] : moved) EXPECT_EQ(row_of(id), row) << id;
    EXPECT_EQ(sponsor_of("D04"), "D03");
    EXPECT_EQ(sponsor_of("D10"), "D07");
    EXPECT_EQ(sponsor_change_written(), (std::vector<std::string>{"D04", "D07", "D10", "D11"}));
    EXPECT_EQ(row_of("D06"), "010011400214001 3 1");
    EXPECT_EQ(row_of("D05"), "010010100101003 3 3");
}

TEST_P(Sponsor_Change_Db, ADownlineKeepingItsOrdersMovesByItsCodeRangeAndLevelStep) {
    // D06 (level 3) under D01 (level 1): his sons keep their orders, so their codes change their
    // beginning only and their levels go up by 1; D03, whose code begins D06's, stays outside.
    ASSERT_EQ(Change_Sponsor(sid_, "D06", "D01"), 0);
    const std::vector<std::pair<std::string, std::string>> moved = {
        {"D06", "0100114004 2 4"},
        {"D08", "010011400401001 3 1"},
        {"D09", "010011400414002 3 2"},
    };
    for (const auto& [id, row] : moved) EXPECT_EQ(row_of(id), row) << id;
    EXPECT_EQ(sponsor_of("D06"), "D01");
    EXPECT_EQ(sponsor_of("D09"), "D06");
    EXPECT_EQ(sponsor_change_written(), (std::vector<std::string>{"D06", "D08", "D09"}));
    EXPECT_EQ(row_of("D03"), "0100114002 2 2");
}

TEST_P(Sponsor_Change_Db, TheSameSponsorGivesTheNextOrderHisOwnCounted) {
    ASSERT_EQ(Change_Sponsor(sid_, "D04", "D02"), 0);  // D04 at 1, D05 at 3
    EXPECT_EQ(row_of("D04"), "010010100114004 3 4");
    EXPECT_EQ(row_of("D07"), "01001010011400401001 4 1");
    EXPECT_EQ(row_of("D10"), "0100101001140040100114002 5 2");
}

TEST_P(Sponsor_Change_Db, ARingOrAMissingRowIsRefusedWithNothingWritten) {
    EXPECT_EQ(Change_Sponsor(sid_, "D02", "D02"), 20019);
    EXPECT_EQ(Change_Sponsor(sid_, "D02", "D10"), 20019);
    EXPECT_EQ(Change_Sponsor(sid_, "GONE", "D03"), -1225);
    EXPECT_EQ(Change_Sponsor(sid_, "D04", "GONE"), -1225);
    EXPECT_EQ(sponsor_change_written(), std::vector<std::string>{});
    EXPECT_EQ(sponsor_of("D04"), "D02");
}

TEST_P(Sponsor_Change_Db, AFailingUpdateLeavesTheTreeUnchanged) {
    // D04's sons are renumbered (rows written one by one); D06's keep their orders (one update
    // over the code range). A refused row of either downline fails the whole move.
    const struct {
        const char* distr;
        const char* sponsor;
        const char* refused;
        const char* old_sponsor;
    } cases[] = {{"D04", "D03", "D10", "D02"}, {"D06", "D01", "D09", "D03"}};
    for (const auto& c : cases) {
        sponsor_change_refuse_updates_of(c.refused);
        EXPECT_NE(Change_Sponsor(sid_, c.distr, c.sponsor), 0) << c.distr;
        outside_.execute("DROP TRIGGER SPONSOR_FAIL");
        EXPECT_EQ(sponsor_change_written(), std::vector<std::string>{}) << c.distr;
        EXPECT_EQ(sponsor_of(c.distr), c.old_sponsor);
        EXPECT_EQ(Get_Session_Error_No(sid_), 0);
        EXPECT_EQ(Get_Session_Transaction_Depth(sid_), 0);
    }
    EXPECT_EQ(row_of("D07"), "01001010011400101001 4 1");
    EXPECT_EQ(row_of("D08"), "01001140021400101001 4 1");
}

TEST_P(Sponsor_Change_Db, TheDeepestLevelIsNumberedByIdUnderEachSponsor) {
    on_distrs("SET ICODE = 'X' || DISTR_ID, DISTR_ORDER = 9 WHERE DISTR_LEVEL = 5");
    on_distrs("SET SPONSOR_ID = NULL WHERE DISTR_ID = 'D01'");  // a NULL sponsor hides nothing
    on_distrs("SET LAST_USER = 'OLD'");
    ASSERT_EQ(Build_Level_ICode(sid_, 5), 0);
    EXPECT_EQ(row_of("D10"), "0100101001140010100114001 5 1");
    EXPECT_EQ(row_of("D11"), "0100101001140010100101002 5 2");
    EXPECT_EQ(sponsor_change_written(), (std::vector<std::string>{"D10", "D11"}));
}

TEST_P(Sponsor_Change_Db, ChildlessSonsSkipTheOrdersOfSonsWithSons) {
    distr("D13", "D02", "40", 3, 7, "X");
    ASSERT_EQ(Build_Level_ICode(sid_, 3), 0);
    EXPECT_EQ(row_of("D04"), "010010100114001 3 1");  // has sons: kept
    EXPECT_EQ(row_of("D05"), "010010100101002 3 2");
    EXPECT_EQ(row_of("D13"), "010010100114003 3 3");
    EXPECT_EQ(row_of("D06"), "010011400214001 3 1");
}

// D08 and D09 (centre 40) hold each other's place by id: numbered by id, each takes the code
// the other one holds, and both are written under the unique key.
TEST_P(Sponsor_Change_Db, ChildlessBrothersSwappingTheirCodesAreBothWritten) {
    on_distrs("SET ICODE = 'T' WHERE DISTR_ID = 'D09'");
    on_distrs(
        "SET ICODE = '01001140021400114002', SERVICE_CENTER = '40', DISTR_ORDER = 2 "
        "WHERE DISTR_ID = 'D08'");
    on_distrs("SET ICODE = '01001140021400114001', DISTR_ORDER = 1 WHERE DISTR_ID = 'D09'");
    ASSERT_EQ(Build_Level_ICode(sid_, 4), 0);
    EXPECT_EQ(row_of("D08"), "01001140021400114001 4 1");
    EXPECT_EQ(row_of("D09"), "01001140021400114002 4 2");
    EXPECT_EQ(row_of("D07"), "01001010011400101001 4 1");  // has sons: kept
}

TEST_P(Sponsor_Change_Db, AFailingLevelUpdateWritesNothing) {
    on_distrs("SET ICODE = 'X' || DISTR_ID WHERE DISTR_LEVEL = 4");
    sponsor_change_refuse_updates_of("D09");
    EXPECT_NE(Build_Level_ICode(sid_, 4), 0);
    outside_.execute("DROP TRIGGER SPONSOR_FAIL");
    EXPECT_EQ(count("DS_DISTR_TBL", "ICODE LIKE 'X%'"), 3);
    EXPECT_EQ(Get_Session_Transaction_Depth(sid_), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, Sponsor_Change_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
