// The shipment summary's world: the shipment transactions' world grown by
//   SH5 day 1, D02, company K9 (no row in the company table), amount 40
//   SH6 day 2, D02, company K1, amount 1000, void: never counted
//   SH7 after the range, D02, company K1, a bonus payment of 11: its deduction still counts
//   a deduction link of SH2 (deserved 6, calculated 1), the only deduction of company K2.
#pragma once

#include "tests/reports/catalogue/shipment_trans_fixture.h"

namespace qzv::test {

class Shipment_Summary_Test : public Shipment_Trans_Test {
protected:
    void SetUp() override {
        Shipment_Trans_Test::SetUp();
        if (HasFatalFailure()) return;
        ship("SH5", Day_1, "D02", "K9", "1", "40");
        ship("SH6", Day_2, "D02", "K1", "1", "1000");
        outside_.execute("UPDATE " + phys("DS_SHIPMENT_TBL") +
                         " SET VOID='1' WHERE DS_SHIPMENT='SH6'");
        ship("SH7", "2026-04-01", "D02", "K1", "1", "70");
        insert_row("DS_PAY_FOR_DISTR_TBL", {{"DS_SHIPMENT", "SH7"}, {"PAID_AMOUNT", "11"}});
        insert_row("DS_SHIPMENT_DEDUCT_TBL", {{"DS_SHIPMENT", "SH2"},
                                              {"DS_PAY_FOR_DISTR", "PF2"},
                                              {"DEDUCT_DESERV_COMM", "6"},
                                              {"DEDUCT_CALC_COMM", "1"}});
    }
};

}  // namespace qzv::test
