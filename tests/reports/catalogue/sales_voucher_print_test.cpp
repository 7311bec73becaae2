// The sales voucher printing's rules: the kind condition, the range with its bounds bound (run
// on both engines, a number holding a quote and an empty bound included) and the additional
// lines, and the net after tax shown.
#include "reports/catalogue/sales_voucher_print.h"

#include <gtest/gtest.h>

#include <string>

#include "data/sql_runners.h"
#include "tests/reports/catalogue/catalogue_fixture.h"

namespace qzv {
namespace {

TEST(Sales_Voucher_Print, KindSelectionAndNetAfterTax) {
    EXPECT_EQ(Vou_Print_Trans_Selection(0), "FLAG_TYPE=\"CA\"");
    EXPECT_EQ(Vou_Print_Trans_Selection(1), "FLAG_TYPE=\"RC\"");
    EXPECT_EQ(Vou_Print_Trans_Selection(2), "FLAG_TYPE=\"CR\"");
    EXPECT_EQ(Vou_Print_Trans_Selection(3), "FLAG_TYPE=\"RD\"");

    Text_Lines extra;
    extra.add("INV.DISTR_ID = 'D02'");
    extra.add("INV.SL_LOC_ID = '1'");
    const T_Sql_Fragment by_voucher = Vou_Print_Selection(true, "C'1", "C9", extra);
    EXPECT_EQ(by_voucher.sql,
              "INV.DOC_ID>= :FROM_VALUE AND INV.DOC_ID<= :TO_VALUE And INV.DISTR_ID = 'D02' And "
              "INV.SL_LOC_ID = '1'");
    ASSERT_NE(by_voucher.params.Find("FROM_VALUE"), nullptr);
    EXPECT_EQ(by_voucher.params.Find("FROM_VALUE")->text, "C'1");
    const T_Sql_Fragment by_date = Vou_Print_Selection(false, "2026-03-10", "2026-03-11", {});
    EXPECT_EQ(by_date.sql, "INV.DOC_DATE>= :FROM_VALUE AND INV.DOC_DATE<= :TO_VALUE");
    EXPECT_EQ(by_date.params.Find("TO_VALUE")->data_type, IS_DATE);

    EXPECT_EQ(Vou_Print_Net_After_Tax(0, 45), 45);
    EXPECT_EQ(Vou_Print_Net_After_Tax(50, 45), 50);
}

class Sales_Voucher_Print_Db : public test::Catalogue_Test {
protected:
    // The count and the first and last number of the vouchers of the kind the selection takes.
    std::string selected(int kind, bool by_voucher, const char* from, const char* to) {
        const T_Sql_Fragment selection = Vou_Print_Selection(by_voucher, from, to, {});
        O_Flds row;
        EXPECT_EQ(Get_Sql_Rec(
                      sid_,
                      {"SELECT COUNT(*) AS N, MIN(INV.DOC_ID) AS LO, MAX(INV.DOC_ID) AS HI",
                       "FROM &AR_INV_TBL INV", "WHERE ( " + Vou_Print_Trans_Selection(kind) + " )",
                       "  AND ( " + selection.sql + " )"},
                      nullptr, row, &selection.params),
                  0);
        return std::to_string(static_cast<int>(row.get_num("N"))) + " " + row.get_text("LO") + " " +
               row.get_text("HI");
    }
};

TEST_P(Sales_Voucher_Print_Db, SelectionTakesTheRangeOfTheKind) {
    invoice("CA", "C1", Day_1, {{"I2", "5"}});
    invoice("CA", "C'2", Day_2, {{"I2", "6"}});
    invoice("CA", "C3", Day_3, {{"I2", "7"}});
    invoice("CR", "C2", Day_2, {{"I2", "8"}});
    if (HasFatalFailure()) return;
    // Equal bounds holding a quote: that one voucher.
    EXPECT_EQ(selected(0, true, "C'2", "C'2"), "1 C'2 C'2");
    EXPECT_EQ(selected(0, false, Day_2, Day_3), "2 C'2 C3");
    EXPECT_EQ(selected(2, false, Day_1, Day_3), "1 C2 C2");
    // An empty upper bound is an empty value: nothing is at or below it.
    EXPECT_EQ(selected(0, true, "C1", ""), "0  ");
}

INSTANTIATE_TEST_SUITE_P(Backends, Sales_Voucher_Print_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
