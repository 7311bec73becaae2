// The reservation vouchers: the quantities a sales order holds in a store for its distributor
// ("ST_RS_RSO_O", numbered by "ST_RES_VOU_ID"). A reservation moves no stock (its lines carry
// sign 0); what other distributors reserved is subtracted from what a store can still give.
#pragma once

#include <string_view>

#include "stock/stock_voucher.h"

namespace qzv {

// A voucher with a delivered quantity per line (DLV_QTY) and the document it belongs to
// (TRNSF_TYPE, ORG_VOU).
class TC_ST_ABS_Reservation_Vou : public TC_ST_ABS_Stock_Vou {
protected:
    using TC_ST_ABS_Stock_Vou::TC_ST_ABS_Stock_Vou;
    void Design() override;
    // The base steps; then a reservation without a distribution code takes its distributor
    // there, where the reserved-quantity reads tell one distributor's reservations from the
    // others'.
    void C_Abstract_Stock_VoucherBefore_Save() override;

public:
    // '1' when a line has a delivered quantity above 0.
    T_Logic Has_Dlv_Qty() const;
};

// The sales order's reservation.
class TC_ST_Reservation_Vou : public TC_ST_ABS_Reservation_Vou {
protected:
    using TC_ST_ABS_Reservation_Vou::TC_ST_ABS_Reservation_Vou;
    // The reservation's dictionary and transaction type.
    void Design() override;
};

}  // namespace qzv
