// Payout codes on both databases: six random digits without a "DS_OTP" dictionary, the month's
// rows given new codes and serials (other months untouched), the check refusing an empty code,
// another month, another distributor and a code replaced by a rerun.
#include "bonus/payout_codes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/directsales/kernel/ds_db_fixture.h"

namespace qzv {
namespace {

class Payout_Codes_Db : public test::DS_Db_Test {
protected:
    void net_row(const char* distr, const char* period_date, const char* serial) {
        insert_row("DS_MONTH_DISTR_NET_BONUS_TBL", {{"DISTR_ID", distr},
                                                    {"PERIOD_DATE", period_date},
                                                    {"S_SERIAL", serial},
                                                    {"BONUS_AMOUNT", "100"}});
    }

    // The row's code and serial as "LNAME|S_SERIAL".
    std::string code_of(const char* distr, const char* period_date) {
        auto r = outside_.open_query("SELECT LNAME, S_SERIAL FROM " +
                                     phys("DS_MONTH_DISTR_NET_BONUS_TBL") + " WHERE DISTR_ID = '" +
                                     distr + "' AND PERIOD_DATE = '" + period_date + "'");
        return r->value("LNAME").as_text() + "|" + r->value("S_SERIAL").as_text();
    }
};

TEST_P(Payout_Codes_Db, AMonthGetsNewCodesThatOnlyTheirOwnRowAccepts) {
    net_row("D01", "2026-02-01", "S1");
    net_row("D02", "2026-02-01", "S2");
    net_row("D01", "2026-03-01", "S3");
    EXPECT_EQ(Payout_Code_Length(sid_), 6);
    ASSERT_EQ(Make_Payout_Codes(sid_, "2026-02-17"), 0);

    const std::string d01 = code_of("D01", "2026-02-01");
    const std::string code = d01.substr(0, d01.find('|'));
    EXPECT_EQ(code.size(), 6u);
    EXPECT_EQ(code.find_first_not_of("0123456789"), std::string::npos);
    EXPECT_NE(d01.substr(d01.find('|') + 1), "S1");
    EXPECT_EQ(code_of("D01", "2026-03-01"), "|S3");

    EXPECT_EQ(Check_Distr_Payout_Code(sid_, "D01", code, "2026-02-01"), 0);
    EXPECT_EQ(Check_Distr_Payout_Code(sid_, "D01", code, "2026-03-01"), 20083);
    EXPECT_EQ(Check_Distr_Payout_Code(
                  sid_, "D02", code == code_of("D02", "2026-02-01").substr(0, 6) ? "x" : code,
                  "2026-02-01"),
              20083);
    EXPECT_EQ(Check_Distr_Payout_Code(sid_, "D01", "", "2026-02-01"), 20083);
    EXPECT_EQ(Check_Distr_Payout_Code(sid_, "D01", code + "0", "2026-02-01"), 20083);

    // A rerun replaces the codes: the old one stops working unless it was drawn again.
    ASSERT_EQ(Make_Payout_Codes(sid_, "2026-02-01"), 0);
    const std::string again = code_of("D01", "2026-02-01");
    EXPECT_NE(again, d01);
    if (again.substr(0, 6) != code) {
        EXPECT_EQ(Check_Distr_Payout_Code(sid_, "D01", code, "2026-02-01"), 20083);
    }
    EXPECT_EQ(Check_Distr_Payout_Code(sid_, "D01", again.substr(0, 6), "2026-02-01"), 0);
}

TEST_P(Payout_Codes_Db, AMonthWithoutRowsSucceeds) {
    EXPECT_EQ(Make_Payout_Codes(sid_, "2026-05-09"), 0);
}

TEST(Payout_Code_Text, CodesAreDigitsOfTheLengthAndVary) {
    std::set<std::string> seen;
    for (int k = 0; k < 20; ++k) {
        const std::string code = New_Payout_Code(8);
        EXPECT_EQ(code.size(), 8u);
        EXPECT_EQ(code.find_first_not_of("0123456789"), std::string::npos);
        seen.insert(code);
    }
    EXPECT_GT(seen.size(), 15u);
}

INSTANTIATE_TEST_SUITE_P(Backends, Payout_Codes_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
