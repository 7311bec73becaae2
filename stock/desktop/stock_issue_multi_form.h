// The multi-invoice stock issue "T_DS_STOCK_ISSUE_MULTI": the goods still owed on all the open
// invoices of one type of a distributor are issued in one step, one sales issue voucher per
// invoice stamped with the document's number (TO_PRJ_ID). The document has no table of its own:
// its invoice grid lists the vouchers' headers; its item grid is filled from what the invoices
// owe and the store holds, each item only when every invoice owing it can be served. The
// invoices are locked for the form while it holds them. A saved document is shown, printed or
// deleted, never changed; after the save its vouchers go into the open shipment form.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "stock/desktop/stock_voucher_form.h"
#include "stock/multi_issue_vouchers.h"

namespace qzv {

class O_Data_Table;
class o_button;

class TT_DS_Stock_issue_multi : public TT_ST_Voucher_Form {
protected:
    explicit TT_DS_Stock_issue_multi(plat::Component* owner);

public:
    void Design() override;

    O_Grid* INV_GRID = nullptr;  // owned as components
    o_button* Fill_Btn = nullptr;
    o_button* Shipment_form_Btn = nullptr;

    // What the distributor's open invoices of the type still owe at the service centre (bag
    // item left out), newest first, less every item the store cannot serve for all of them.
    int Build_Issue_Rest_Table(O_Data_Table& rest);
    // A new document's grids filled from the rest table, each invoice locked for the form:
    // 0, or -1160 (shown, both grids emptied) when another program holds an invoice.
    int Fill_Invoices();
    // The item lines by shelf, then bin.
    void Sort_Items();

    // ---- Handlers.
    void Valid_Key(O_Control* sender, T_Logic& ok);
    void INV_TYPEChangeValue();
    void QTY_COL_Valid(O_Column* column, int row, T_Logic& ok);
    void O_DEFrmProp1Before_Save(T_Logic& result);
    void O_DEFrmProp1Save();
    void O_DEFrmProp1After_Save(T_Logic& result);
    void O_DEFrmProp1Delete();
    void O_DEFrmProp1After_Commit();
    // The open shipment form takes the document's vouchers and its header is saved.
    void Hand_To_Shipment_Form();

private:
    void Bind_Events();
    void Design_Invoice_Grid();
    std::string Inv_Cell(std::string_view column, int row) const;
    std::vector<int> Invoice_Rows() const;
    // The invoice's date, shipment and the shipment's status into the invoice row.
    void Show_Invoice_Row(int row);
    void Show_Shipment_Status();
    // The item lines of a loaded document from its vouchers' lines.
    int Load_Items();
    void Release_Locks();
    T_Multi_Issue_Doc Document() const;
    std::vector<T_Multi_Issue_Line> Lines() const;
    long double Free_Balance(std::string_view item);

    std::vector<std::string> f_new_vouchers;  // the vouchers the last save wrote
};

}  // namespace qzv
