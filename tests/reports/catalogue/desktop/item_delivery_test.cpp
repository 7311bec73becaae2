// The items not delivered and the items delivered later, run from their query forms on both
// engines.
#include <gtest/gtest.h>

#include "tests/reports/catalogue/desktop/item_enquiries_fixture.h"

namespace qzv {
namespace {

using test::Lines;

class Item_Delivery_Pairs : public test::Item_Enquiries_Test {
protected:
    // Stores S01 and S02. N1 (D02, S01, day 1): I14 5 sold, 2 with the invoice, at 10; I105 3 of
    // 3 and INS (no stock item) 2 of 0. N3 (D02, S01, day 1): I105 2 of 0. N2 (D03, S02, day 2):
    // I14 4 of 0 at 12.5. A return of N1 takes 1 of I14 back. Issues: N1's own (I14 2, I105 3),
    // N3's I105 2 on day 2, N2's I14 1 on day 3.
    void non_delivered_world() {
        store("S01");
        store("S02");
        sale("CR", "N1", "D02", Day_1, "S01");
        sold("CR", "N1", "1", "I14", "5", "2", "10", "S01");
        sold("CR", "N1", "2", "I105", "3", "3", "20", "S01");
        sold("CR", "N1", "3", "INS", "2", "0", "7", "S01");
        sale("CR", "N3", "D02", Day_1, "S01");
        sold("CR", "N3", "1", "I105", "2", "0", "20", "S01");
        sale("CR", "N2", "D03", Day_2, "S02");
        sold("CR", "N2", "1", "I14", "4", "0", "12.5", "S02");
        sale("RD", "R1", "D02", Day_2, "S01", "N1");
        sold("RD", "R1", "1", "I14", "1", "0", "10", "S01");
        issue("V1", Day_1, "N1", "I14", "2");
        issue("V1B", Day_1, "N1", "I105", "3");
        issue("V2", Day_2, "N3", "I105", "2");
        issue("V3", Day_3, "N2", "I14", "1");
    }
};

TEST_P(Item_Delivery_Pairs, NonDeliveredByItemAndByStore) {
    non_delivered_world();
    if (HasFatalFailure()) return;
    open("Q_DS_NON_DLV_ITEMS");
    set("FROM_DATE", Day_0);
    set("TO_DATE", Day_3);
    set("FROM_ID", "I105");
    set("TO_ID", "INS");
    // By item: I14 over N1 and N2 (sold 9, 1 returned, 3 issued, 5 left, N2's price last);
    // I105's only open line (N3) was issued later in full, so nothing is left and it is not
    // printed; INS is no stock item.
    // N2's price 12.5 prints rounded to the local amounts' decimals (none here).
    EXPECT_EQ(transcript(), (Lines{"I14 | Item I14 | 9 | 1 | 8 | 3 | 0 | 3 | 5 | 13"}));
    // By store: the range edits take the stores; a group per store named after it, each item's
    // balance narrowed to the store: S01's I105 has nothing left after its later issue.
    choose("Rep_Type", 1);
    EXPECT_EQ(query_->Criteria("FROM_ID")->Dict_ID(), "ST_STORE");
    set("FROM_ID", "S01");
    set("TO_ID", "S02");
    EXPECT_EQ(transcript(),
              (Lines{"#  - S01 - Store S01", "I14 | Item I14 | 5 | 1 | 4 | 2 | 0 | 2 | 2 | 10",
                     "=  |  | 5 | 1 | 4 | 2 | 0 | 2 | 2 | 10", "#  - S02 - Store S02",
                     "I14 | Item I14 | 4 | 0 | 4 | 1 | 0 | 1 | 3 | 13",
                     "=  |  | 4 | 0 | 4 | 1 | 0 | 1 | 3 | 13"}));
    // The range bounds the stores.
    set("FROM_ID", "S02");
    EXPECT_EQ(transcript().size(), 3u);
}

TEST_P(Item_Delivery_Pairs, DeliveredLaterTakesTheFirstVoucherOfAnotherDay) {
    // L1 (day 1, DLV001): I14 5 sold, 2 with the invoice; issued 2 more the same day (not later), 1
    // on day 2 and 2 on day 3. L2 (day 2): I105 4 of 1, 3 issued on day 3. D02's invoice and the
    // fully issued line stay out.
    // The distributor's code is as wide as the code edit's format.
    distr("DLV001", "D01", "1", 2, 9, "0100109009");
    sale("CR", "L1", "DLV001", Day_1, "S01");
    sold("CR", "L1", "1", "I14", "5", "2", "10");
    sold("CR", "L1", "2", "I105", "3", "3", "20");
    sold("CR", "L1", "3", "INS", "2", "0", "7");
    sale("CR", "L2", "DLV001", Day_2, "S01");
    sold("CR", "L2", "1", "I105", "4", "1", "20");
    sale("CR", "L3", "D02", Day_1, "S01");
    sold("CR", "L3", "1", "I14", "1", "0", "10");
    issue("W0", Day_1, "L1", "I14", "2");
    issue("W2", Day_3, "L1", "I14", "2");
    issue("W1", Day_2, "L1", "I14", "1");
    issue("W3", Day_3, "L2", "I105", "3");
    if (HasFatalFailure()) return;
    open("Q_DS_DLV_ITEMS");
    set("FROM_DATE", Day_0);
    set("TO_DATE", Day_3);
    // No distributor: nothing.
    EXPECT_EQ(transcript(), (Lines{}));
    // The same-day voucher is no later delivery; of the two later ones the earliest counts:
    // 5 - 2 - 1 left.
    set("DISTR_ID", "DLV001");
    EXPECT_EQ(transcript(),
              (Lines{"# L1 - Date : 10-03-2026", "I14 | Item I14 | 5 | 2 | W1 | 2026-03-11 | 1 | 2",
                     "=  |  | 5 | 2 |  |  | 1 | 2", "# L2 - Date : 11-03-2026",
                     "I105 | Item I105 | 4 | 1 | W3 | 2026-03-12 | 3 | 0",
                     "=  |  | 4 | 1 |  |  | 3 | 0"}));
    // The report keeps the id of the undelivered items' report of its own; it runs under its
    // query form's.
    EXPECT_EQ(report()->Id(), "R_DS_DLV_ITEMS");
    // Delivered only: the line with something left is not printed.
    set("DLV_ONLY", "1");
    EXPECT_EQ(transcript(), (Lines{"# L2 - Date : 11-03-2026",
                                   "I105 | Item I105 | 4 | 1 | W3 | 2026-03-12 | 3 | 0",
                                   "=  |  | 4 | 1 |  |  | 3 | 0"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, Item_Delivery_Pairs, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
