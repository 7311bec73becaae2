// The shipment payment receipt "T_DS_SHIPMENT_PAYMENT" ("Shipment Payment"): a courier's
// delivered shipments listed (typed, or filled from his deliveries of a date range), the money he
// brought counted by denomination and card, and the receipt saved under the payment receipts'
// numbering; its rules are shipments/shipment_payment.h. The receipt prints after its commit.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "ui/forms/data_entry_form.h"

namespace qzv {

class O_Column;
class O_DEFrmProp;
class O_Grid;
class O_UserBtn;
struct T_Shipment_Payment;

class TT_DS_SHIPMENT_PAYMENT : public O_DEForm {
protected:
    explicit TT_DS_SHIPMENT_PAYMENT(plat::Component* owner);

public:
    void Design() override;

    O_Control* Ctrl(std::string_view id) const;
    O_DEFrmProp* Properties() const { return f_prop; }
    O_Grid* SHIPMENTS_GRID = nullptr;  // owned as components
    O_UserBtn* Fill_Btn = nullptr;

    // ---- Handlers.
    // A loaded receipt of another service centre is refused (20020); else its money row shown.
    void DOC_IDValidate(O_Control* sender, T_Logic& ok);
    // The receiver's delivered shipments of the delivery range that are not held, each validated
    // as if typed.
    void Fill_BtnClick(plat::Component* sender);
    // A shipment the receipt accepts, of its receiver (20040 otherwise), paid in full.
    void DS_SHIPMENT_Valid(O_Column* column, int row, T_Logic& ok);
    // An amount above the open balance is refused (307).
    void AMOUNT_Valid(O_Column* column, int row, T_Logic& ok);
    // NET_VAL and DIFFRENECE from the money counted and the rows.
    void Calc_Money();
    void Before_Save(T_Logic& result);
    void After_Save(T_Logic& result);
    void After_Delete(T_Logic& result);
    void After_Commit(plat::Component* sender);

    // The receipt as the rules read it.
    T_Shipment_Payment Receipt() const;

private:
    void Add_Header();
    void Add_Grid();
    std::string Text(std::string_view id) const;

    O_DEFrmProp* f_prop = nullptr;
    std::map<std::string, O_Control*, std::less<>> f_ctrls;
};

}  // namespace qzv
