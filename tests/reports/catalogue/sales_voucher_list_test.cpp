// The sales voucher list's rules: kinds, ordering, the WHERE text with its bounds bound (run on
// both engines, a number holding a quote included) and the delivery-state filter.
#include "reports/catalogue/sales_voucher_list.h"

#include <gtest/gtest.h>

#include <string>

#include "data/sql_runners.h"
#include "tests/reports/catalogue/catalogue_fixture.h"

namespace qzv {
namespace {

// Checks how the chosen kind, order, range and delivery boxes become SQL text and decisions on
// single vouchers. The plain tests compare texts and flags without a database.
// Sales_Voucher_List_Db then runs what Vou_List_Where_Param returns, on each engine. Text and
// parameters have to come from the same fragment, since the placeholders in the one get their
// values from the other.
TEST(Sales_Voucher_List, KindsAndOrdering) {
    EXPECT_STREQ(Vou_List_Kind(0).Dict_Id, "AR_CASH_INV");
    EXPECT_STREQ(Vou_List_Kind(1).Lookup_Filter, "A.FLAG_TYPE=\"RC\"");
    EXPECT_STREQ(Vou_List_Kind(2).Flag_Type, "CR");
    EXPECT_STREQ(Vou_List_Kind(3).Dict_Id, "AR_RET_CREDIT");
    // The kinds are numbered 0 to 3 for CA, RC, CR and RD; the index 7 falls back to the entry of
    // kind 0.
    EXPECT_STREQ(Vou_List_Kind(7).Dict_Id, "AR_CASH_INV");

    // A first argument of -1 puts no column in front. The second chooses the rest: 0 for kind and
    // number, 1 for the date.
    EXPECT_EQ(Vou_List_Order_Param(-1, 0), "A.FLAG_TYPE,A.DOC_ID");
    EXPECT_EQ(Vou_List_Order_Param(-1, 1), "A.DOC_DATE");
    EXPECT_EQ(Vou_List_Order_Param(0, 0), "A.AR_AC_ID,A.FLAG_TYPE,A.DOC_ID");
    EXPECT_EQ(Vou_List_Order_Param(3, 1), "A.PRJ_ID,A.DOC_DATE");
    EXPECT_EQ(Vou_List_Order_Param(5, 1), "A.AREA_ID,A.DOC_DATE");
}

TEST(Sales_Voucher_List, WhereTextBindsTheBounds) {
    struct Case {
        const char* name = "";
        int kind = 0;
        // Chooses both the column and the parameter type: DOC_ID bound as text when true, DOC_DATE
        // bound as a date when false.
        bool by_voucher = false;
        const char* from = "";
        const char* to = "";
        const char* sql = "";
    };
    // Each bound adds its own condition, and a blank one counts as absent: "lower date" passes a
    // single space as its upper bound and gets no TO_VALUE. Its text then ends in a space, which
    // the comparison includes.
    for (const Case& k : {
             Case{"no range", 0, false, "", "", "WHERE A.FLAG_TYPE = 'CA'"},
             Case{"both numbers", 2, true, "C'1", "C9",
                  "WHERE A.FLAG_TYPE = 'CR' AND A.DOC_ID >= :FROM_VALUE AND A.DOC_ID <= :TO_VALUE"},
             Case{"lower date", 1, false, "2026-03-10", " ",
                  "WHERE A.FLAG_TYPE = 'RC' AND A.DOC_DATE >= :FROM_VALUE "},
             Case{"upper date", 3, false, "", "2026-03-11",
                  "WHERE A.FLAG_TYPE = 'RD' AND A.DOC_DATE <= :TO_VALUE"},
         }) {
        SCOPED_TRACE(k.name);
        const T_Sql_Fragment where = Vou_List_Where_Param(k.kind, k.by_voucher, k.from, k.to);
        EXPECT_EQ(where.sql, k.sql);
        // Find returns null when no such parameter was bound, so the value and type are checked
        // just for the cases that have a lower bound.
        if (const T_Sql_Param* p = where.params.Find("FROM_VALUE")) {
            EXPECT_EQ(p->text, k.from);
            EXPECT_EQ(p->data_type, k.by_voucher ? IS_TEXT : IS_DATE);
        }
    }
}

TEST(Sales_Voucher_List, DeliveryFilterAndTexts) {
    struct Case {
        const char* name = "";
        bool all = false, delivered = false, partial = false, none = false;
        // The expected answers for the three states, and in unknown_ok for a voucher whose state
        // is not known.
        bool total_ok = false, partial_ok = false, none_ok = false, unknown_ok = false;
    };
    // Ticking all three boxes equals "all" and lets even an unknown state through, while partial
    // and none together refuse it. Nothing ticked accepts no voucher.
    for (const Case& k : {
             Case{"nothing ticked", false, false, false, false, false, false, false, false},
             Case{"all", true, false, false, false, true, true, true, true},
             Case{"delivered only", false, true, false, false, true, false, false, false},
             Case{"partial and none", false, false, true, true, false, true, true, false},
             Case{"three boxes", false, true, true, true, true, true, true, true},
         }) {
        SCOPED_TRACE(k.name);
        const T_Vou_Delivery_Filter filter(k.all, k.delivered, k.partial, k.none);
        EXPECT_EQ(filter.Accepts(vsTOTAL_DELIVERY), k.total_ok);
        EXPECT_EQ(filter.Accepts(vsPARTIAL_DELIVERY), k.partial_ok);
        EXPECT_EQ(filter.Accepts(vsNO_DELIVERY), k.none_ok);
        // A voucher that did not load does not borrow the state of the row before it.
        EXPECT_EQ(filter.Accepts(std::optional<T_SL_VOUCHER_STATUS>{}), k.unknown_ok);
    }
    EXPECT_EQ(Vou_Delivery_Text(vsTOTAL_DELIVERY).L, "Delivered");
    EXPECT_EQ(Vou_Delivery_Text(vsTOTAL_DELIVERY).A, "تم تسليمها");
    EXPECT_EQ(Vou_Delivery_Text(vsPARTIAL_DELIVERY).A, "تم تسليمها جزئياُ");
    EXPECT_EQ(Vou_Delivery_Text(vsNO_DELIVERY).A, "لم يتم تسليمها ");
    EXPECT_EQ(Vou_Delivery_Text(vsNO_DELIVERY).L, "Not Delivered");
    // A rate of 0 is read as 1, since as a factor it would turn every amount into 0; 2.5 passes
    // unchanged.
    EXPECT_EQ(Vou_Rate(0), 1);
    EXPECT_EQ(Vou_Rate(2.5L), 2.5L);
}

class Sales_Voucher_List_Db : public test::Catalogue_Test {
protected:
    // The count and the first and last number of the vouchers the WHERE text selects.
    std::string selected(int kind, bool by_voucher, const char* from, const char* to) {
        const T_Sql_Fragment where = Vou_List_Where_Param(kind, by_voucher, from, to);
        O_Flds row;
        // An aggregate without GROUP BY yields one row even when no voucher matches, so 0 is
        // expected from the call in that case too. The fragment is a local that lives through the
        // call, which takes the address of its parameters.
        EXPECT_EQ(Get_Sql_Rec(sid_,
                              {"SELECT COUNT(*) AS N, MIN(A.DOC_ID) AS LO, MAX(A.DOC_ID) AS HI",
                               "FROM &AR_INV_TBL A", where.sql},
                              nullptr, row, &where.params),
                  0);
        return std::to_string(static_cast<int>(row.get_num("N"))) + " " + row.get_text("LO") + " " +
               row.get_text("HI");
    }
};

TEST_P(Sales_Voucher_List_Db, RangesSelectTheKindsVouchers) {
    invoice("CA", "C1", Day_1, {{"I2", "5"}});
    invoice("CA", "C'2", Day_2, {{"I2", "6"}});
    invoice("CA", "C3", Day_3, {{"I2", "7"}});
    invoice("CR", "C2", Day_2, {{"I2", "8"}});
    if (HasFatalFailure()) return;
    // The quote sorts before the digits, so C'2 is the lowest number and C3 the highest.
    EXPECT_EQ(selected(0, false, "", ""), "3 C'2 C3");
    // Both bounds are inclusive: the vouchers of Day_2 and of Day_3 are counted.
    EXPECT_EQ(selected(0, false, Day_2, Day_3), "2 C'2 C3");
    EXPECT_EQ(selected(0, false, "", Day_1), "1 C1 C1");
    // A number holding a quote is a bound value: equal bounds select that one voucher.
    EXPECT_EQ(selected(0, true, "C'2", "C'2"), "1 C'2 C'2");
    EXPECT_EQ(selected(0, true, "", "C1"), "2 C'2 C1");
    // The numbers C1 and C3 of kind CA lie in this range too, but the kind condition leaves just
    // C2.
    EXPECT_EQ(selected(2, true, "C1", "C3"), "1 C2 C2");
    // No RD voucher exists: the count is 0, and the empty lowest and highest numbers leave just
    // the two separating spaces.
    EXPECT_EQ(selected(3, false, "", ""), "0  ");
}

INSTANTIATE_TEST_SUITE_P(Backends, Sales_Voucher_List_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
