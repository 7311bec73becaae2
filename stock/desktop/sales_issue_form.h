// The sales issue "T_DS_SALES_ISSUE": the store issues the goods of one cash or credit invoice
// to its distributor as a sales stock voucher ("SL_IS_SLO_O") linked to the invoice. The lines
// are proposed from what the invoice still owes and the store holds, with the packing bags; a
// line may not pass either. The save marks the invoice as handed to the store and keeps its
// delivered quantities; a saved voucher is never changed, only deleted, and every deletion is
// logged line by line.
#pragma once

#include <string>
#include <string_view>

#include "core/text_search.h"
#include "stock/desktop/stock_voucher_form.h"

namespace qzv {

class o_button;
class o_preForm;

class TT_DS_Sales_Issue : public TT_ST_Voucher_Form {
protected:
    explicit TT_DS_Sales_Issue(plat::Component* owner);

public:
    void Design() override;

    o_button* Get_Invoice_Btn = nullptr;  // owned as components
    o_button* Printer_Btn = nullptr;
    o_button* Shipment_form_Btn = nullptr;

    // What may still be issued of the line's item: the store's balance, less the others'
    // reservations when orders are shown in invoices, never below 0.
    long double Get_Item_Qty(int row);

    // ---- Handlers.
    // A changed number loads its voucher (never a changed one) or prepares a new one.
    void Valid_Key(O_Control* sender, T_Logic& ok);
    // The invoice chosen: its distributor, the lines it still owes and the bag line.
    void DOC_IDValidate(O_Control* sender, T_Logic& ok);
    void INV_TYPEChangeValue();
    // The lines against the invoice: fill mode proposes them, check mode refuses a line above
    // the rest or the store (1219).
    int Fill_Lines(bool fill_mode);
    void QTY_COL_Valid(O_Column* column, int row, T_Logic& ok);
    void O_DEFrmProp1Before_Save(T_Logic& result);
    void O_DEFrmProp1After_Save(T_Logic& result);
    void O_DEFrmProp1Before_Delete(T_Logic& result);
    void O_DEFrmProp1After_Delete(T_Logic& result);
    void O_DEFrmProp1After_Commit();
    // The distributor's next invoice owing stocked goods, newest first; after the last one the
    // invoice is emptied and the walk starts again.
    void Get_Invoice_Click();
    // The shipment's status shown: "5" for a paid one not paid in full.
    void Show_Shipment_Status();

private:
    void Bind_Events();
    std::string Param(std::string_view key) const;
    bool Reserve_Rule_Applies();
    int Invoice_Item_Rest(std::string_view item, int gift, long double& rest);

    Text_Lines f_doc_list;
};

}  // namespace qzv
