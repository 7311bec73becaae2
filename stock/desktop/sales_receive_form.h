// The return sales receipt "T_DS_SALES_RECEIVE" ("Ret. Sales Receive"): the goods of a cash or
// credit return invoice are received back into the store as a stock receipt ("SL_RC_SLI_I",
// numbered by "ST_IN_SAL_VOU_ID"). Naming the return invoice fills the lines with its stocked
// items (display only); an invoice that already has a stock voucher is refused. The lines carry
// the receipt's sign and period as every stock voucher does, so the goods reach the store's
// balance. Saving takes the quantities off the return lines' delivered quantities, deleting
// gives them back; a voucher marked no-modify is read-only.
#pragma once

#include "stock/desktop/stock_voucher_form.h"

namespace qzv {

class TT_DS_Sales_RECEIVE : public TT_ST_Voucher_Form {
protected:
    explicit TT_DS_Sales_RECEIVE(plat::Component* owner);

public:
    void Design() override;

    // ---- Handlers.
    // A changed number loads its voucher or prepares a new one; a loaded voucher marked
    // no-modify is read-only.
    void Valid_Key(O_Control* sender, T_Logic& ok);
    // The return invoice chosen: refused when a stock voucher names it (20013), else its
    // distributor, remarks and stocked lines.
    void DOC_IDValidate(O_Control* sender, T_Logic& ok);
    // The invoice number's dictionary follows the type.
    void INV_TYPEChangeValue();
    // The grid filled from the return invoice; the first unknown item stops the fill and
    // empties the grid. 0 or the error, shown.
    int Fill_From_Invoice();
    // An empty grid is refused (1018); then the period, the costs and the total cost.
    void O_DEFrmProp1Before_Save(T_Logic& result);
    // The return lines' delivered quantities less the received ones.
    void O_DEFrmProp1After_Save(T_Logic& result);
    // ... and back when the receipt is deleted.
    void O_DEFrmProp1After_Delete(T_Logic& result);

private:
    void Bind_Events();
    // DLV_QTY + sign x QTY on the return invoice's line of each line's item and kind.
    T_Logic Update_Return_Lines(int sign);
};

}  // namespace qzv
