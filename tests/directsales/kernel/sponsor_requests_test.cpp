// Tests of the sponsor change requests on both engines, over the kernel's fixture (D01-D12).
#include "directsales/kernel/sponsor_requests.h"

#include <gtest/gtest.h>

#include <string>

#include "core/basic_sessions.h"
#include "tests/directsales/kernel/ds_fixture.h"

namespace qzv {
namespace {

// Drives whole batches of sponsor change requests through the kernel session and reads the outcome
// back over outside_. The helpers put an open request into the request table and fetch a request's
// status or a distributor's sponsor, so a test can compare the tree with the requests. The tests
// pin down the bonus limit that refuses requests, the rows a batch passes over, and that one
// failing row undoes the batch.
class Sponsor_Requests_Db : public test::DS_Fixture_Test {
protected:
    // Stores a request at status "10", which a completed move turns into "20". The distributor's
    // own row is not touched, so the batch still has the move to do.
    void request(const std::string& id, const std::string& distr, const std::string& sponsor,
                 const std::string& new_sponsor) {
        insert_row("DS_CHANGE_SPONSOR_REQUEST_TBL", {{"DS_CHANGE_SPONSOR_REQUEST", id},
                                                     {"DISTR_ID", distr},
                                                     {"SPONSOR_ID", sponsor},
                                                     {"NEW_SPONSOR_ID", new_sponsor},
                                                     {"STATUS", "10"},
                                                     {"VOID", "0"}});
    }
    // A missing request gives "(none)", so a lost row cannot pass for one that still has its
    // status.
    std::string request_status(const std::string& id) {
        auto r = outside_.open_query("SELECT STATUS FROM " + phys("DS_CHANGE_SPONSOR_REQUEST_TBL") +
                                     " WHERE DS_CHANGE_SPONSOR_REQUEST = '" + id + "'");
        return r->eof() ? "(none)" : r->value("STATUS").as_text();
    }
    std::string request_sponsor_of(const std::string& id) {
        auto r = outside_.open_query("SELECT SPONSOR_ID FROM " + phys("DS_DISTR_TBL") +
                                     " WHERE DISTR_ID = '" + id + "'");
        return r->eof() ? "(none)" : r->value("SPONSOR_ID").as_text();
    }
};

TEST_P(Sponsor_Requests_Db, TheBonusOfThePreviousMonthRefusesFrom21On) {
    test::DS_Monthly_Periods_2026(sid_);
    // With D01's 10, the first case sums to 20.5 and passes, while the second sums to 21 and is
    // refused. D03's 50 in March would push both over the limit if it were counted.
    const struct {
        const char* second_bonus;
        int expected;
    } cases[] = {{"10.5", 0}, {"11", DS_Msg_Request_Refused}};
    for (const auto& c : cases) {
        // Without this the second case would add its February rows to those of the first.
        outside_.execute("DELETE FROM " + phys("DS_MONTH_CALC_DISTR_TBL"));
        // February is the month before 2026-03-15; March's rows do not count.
        insert_row("DS_MONTH_CALC_DISTR_TBL",
                   {{"DISTR_ID", "D01"}, {"PERIOD_NO", "002"}, {"PD_BONUS_ACTUAL", "10"}});
        insert_row(
            "DS_MONTH_CALC_DISTR_TBL",
            {{"DISTR_ID", "D02"}, {"PERIOD_NO", "002"}, {"PD_BONUS_ACTUAL", c.second_bonus}});
        insert_row("DS_MONTH_CALC_DISTR_TBL",
                   {{"DISTR_ID", "D03"}, {"PERIOD_NO", "003"}, {"PD_BONUS_ACTUAL", "50"}});
        EXPECT_EQ(Check_Request_Bonus_Sum(sid_, "2026-03-15"), c.expected) << c.second_bonus;
    }
}

TEST_P(Sponsor_Requests_Db, MovedRequestsAreDoneAndSkippedRowsLeftAlone) {
    request("000000000001", "D12", "D01", "D06");
    request("000000000002", "D05", "D02", "D02");  // unchanged sponsor: skipped silently
    // The first four values of a row are distributor, present sponsor, new sponsor and request id.
    const std::vector<T_Sponsor_Request_Row> rows = {
        {"D12", "D01", "D06", "000000000001", "", ""},
        {"D05", "D02", "D02", "000000000002", "", ""},
        {"D09", "D06", "D01", "", "", ""},  // typed by hand, no request
        {"D08", "D06", "", "", "", ""},     // no new sponsor
        {"", "", "D01", "", "", ""},        // no distributor
    };
    // The three rows that are passed over do not turn the result into an error.
    ASSERT_EQ(Change_Requested_Sponsors(sid_, rows), 0);
    EXPECT_EQ(request_sponsor_of("D12"), "D06");
    // D06's code 010011400214001 is followed by D12's centre 01 and the order 003, and his level
    // is D06's 3 plus 1.
    EXPECT_EQ(row_of("D12"), "01001140021400101003 4 3");  // after D06's sons D08 (1), D09 (2)
    EXPECT_EQ(request_sponsor_of("D09"), "D01");
    EXPECT_EQ(request_sponsor_of("D08"), "D06");
    EXPECT_EQ(request_sponsor_of("D05"), "D02");
    EXPECT_EQ(request_status("000000000001"), "20");
    EXPECT_EQ(request_status("000000000002"), "10");
}

TEST_P(Sponsor_Requests_Db, AFailingMoveLeavesTheRequestsOpenAndTheTreeUnchanged) {
    request("000000000001", "D12", "D01", "D06");
    request("000000000002", "D04", "D02", "D04");   // his own new sponsor: a ring
    request("000000000003", "D05", "D02", "NOPE");  // a sponsor without a row
    for (const char* failing : {"000000000002", "000000000003"}) {
        // The ids have twelve characters, so index 11 is the last digit: '2' picks D04 under
        // himself, '3' picks D05 under the sponsor without a row.
        const std::string d = failing[11] == '2' ? "D04" : "D05";
        // The valid move of D12 stands before the failing one, so a batch that kept its earlier
        // moves would leave him under D06.
        const std::vector<T_Sponsor_Request_Row> rows = {
            {"D12", "D01", "D06", "000000000001", "", ""},
            {d, "D02", failing[11] == '2' ? "D04" : "NOPE", failing, "", ""}};
        EXPECT_NE(Change_Requested_Sponsors(sid_, rows), 0) << failing;
        EXPECT_EQ(request_sponsor_of("D12"), "D01");
        EXPECT_EQ(row_of("D12"), "0100101003 2 3");
        EXPECT_EQ(request_status("000000000001"), "10");
        EXPECT_EQ(request_status(failing), "10");
        // The next pass uses the same session, so a transaction left open here would carry over
        // into it.
        EXPECT_EQ(Get_Session_Transaction_Depth(sid_), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, Sponsor_Requests_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
