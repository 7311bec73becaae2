// The catalogue's fixture, on both engines: the invoice rules' world (centres, distributors,
// items I14 and I105 of stock, INS not of stock) grown by a stock item of the second stock kind,
// the membership item and a few days of invoices, returns and shipments that the daily sales
// enquiries split apart.
#pragma once

#include <string>

#include "tests/invoices/inv_rules_fixture.h"

namespace qzv::test {

class Catalogue_Test : public Inv_Rules_Test {
protected:
    static constexpr const char* Day_0 = "2026-03-09";
    static constexpr const char* Day_1 = "2026-03-10";
    static constexpr const char* Day_2 = "2026-03-11";
    static constexpr const char* Day_3 = "2026-03-12";

    void SetUp() override {
        Inv_Rules_Test::SetUp();
        if (HasFatalFailure()) return;
        item("I2", "2", "0", "0");
        item("FEE", "1", "0", "0");
        set_param("DS_NEW_DISTR_FEES_ITEM", "FEE");
        set_param("DEF_SL_LOC", "1");
    }

    // An invoice of the centre with its lines (item, net total); pairs add header columns.
    void invoice(const std::string& type, const std::string& id, const std::string& date,
                 std::initializer_list<std::pair<const char*, const char*>> lines,
                 T_Inv_Rules_Columns more = {}) {
        inv_header(type, id, "D02", date, more);
        int counter = 0;
        for (const auto& [item_id, total] : lines)
            inv_line(type, id, std::to_string(++counter), item_id, {{"NET_TOTAL", total}});
    }
    void shipment(const std::string& id, const std::string& date) {
        insert_row("DS_SHIPMENT_TBL",
                   {{"DS_SHIPMENT", id}, {"DOC_DATE", date}, {"SL_LOC_ID", "1"}});
    }

    // Day 1: a credit sale (stock 100, other 20, membership 5), a cash sale (stock of the
    // second kind 50, other 7), a void credit sale of 1000, a cash return of the same day
    // (10), a credit return of the membership (5) and of the other item (3). Day 2: a cash
    // return of day 1's sale (4) and a return of the void sale (30). Day 3: nothing.
    void daily_sales_world() {
        invoice("CR", "CR1", Day_1, {{"I14", "100"}, {"INS", "20"}, {"FEE", "5"}});
        invoice("CA", "CA1", Day_1, {{"I2", "50"}, {"INS", "7"}});
        invoice("CR", "CR9", Day_1, {{"I14", "1000"}}, {{"VOID", "1"}});
        invoice("RC", "RC1", Day_1, {{"I2", "10"}}, {{"ORG_INV_ID", "CA1"}});
        invoice("RD", "RD1", Day_1, {{"FEE", "5"}, {"INS", "3"}}, {{"ORG_INV_ID", "CR1"}});
        invoice("RC", "RC2", Day_2, {{"I2", "4"}}, {{"ORG_INV_ID", "CA1"}});
        invoice("RD", "RD2", Day_2, {{"I14", "30"}}, {{"ORG_INV_ID", "CR9"}});
    }

    // Day 1's credit sales of centre "1": on a shipment of the day (stock 100, other 10,
    // membership 5), on an earlier shipment (stock 40, other 4, membership 2), without
    // shipment (60); a sale of centre "40" and a void sale on the day's shipment; returns of
    // the day-shipment sale (stock 30, membership 5) and of the earlier one (other 1).
    void shipment_world() {
        shipment("SH_A", Day_1);
        shipment("SH_B", Day_0);
        const T_Inv_Rules_Columns centre_1 = {{"SL_LOC_ID", "1"}};
        invoice("CR", "S1", Day_1, {{"I14", "100"}, {"INS", "10"}, {"FEE", "5"}},
                {{"SL_LOC_ID", "1"}, {"DS_SHIPMENT", "SH_A"}});
        invoice("CR", "S2", Day_1, {{"I14", "40"}, {"INS", "4"}, {"FEE", "2"}},
                {{"SL_LOC_ID", "1"}, {"DS_SHIPMENT", "SH_B"}});
        invoice("CR", "S3", Day_1, {{"I14", "60"}}, centre_1);
        invoice("CR", "S4", Day_1, {{"I14", "999"}},
                {{"SL_LOC_ID", "40"}, {"DS_SHIPMENT", "SH_A"}});
        invoice("CR", "S5", Day_1, {{"I14", "500"}},
                {{"SL_LOC_ID", "1"}, {"DS_SHIPMENT", "SH_A"}, {"VOID", "1"}});
        invoice("RD", "R1", Day_1, {{"I14", "30"}, {"FEE", "5"}},
                {{"SL_LOC_ID", "1"}, {"DS_SHIPMENT", "SH_A"}, {"ORG_INV_ID", "S1"}});
        invoice("RD", "R2", Day_1, {{"INS", "1"}},
                {{"SL_LOC_ID", "1"}, {"DS_SHIPMENT", "SH_B"}, {"ORG_INV_ID", "S2"}});
    }
};

}  // namespace qzv::test
