// The compensation document "T_DS_COMPENSATE": goods missing from, or damaged in, a delivered
// shipment. Each row names a credit invoice ("CR") or a sales issue voucher, an item of it and
// the quantity to compensate, as a shortage or as damage. Saving applies the rows (the stock
// quantities of the invoice and voucher lines are reduced, the damaged goods booked out on a
// damage voucher, the shipments refreshed); saving a stored document again first undoes what its
// stored rows applied; deleting undoes it and removes the damage voucher.
//
// The shipment items review makes the form in the background, fills and saves it, then prints
// the compensated items per invoice and voucher (print_separate_invoices).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "invoices/compensate_rules.h"
#include "platform/component/component.h"
#include "ui/forms/data_entry_form.h"

namespace qzv {

class O_Column;
class O_Control;
class O_DEFrmProp;
class O_Grid;
class TC_SA_Params;
class TDS_Compensate_inv_items;

class TT_DS_COMPENSATE : public O_DEForm {
protected:
    explicit TT_DS_COMPENSATE(plat::Component* owner);

public:
    ~TT_DS_COMPENSATE() override;
    // Its own parameters, then the data-entry form; ok_done '0'.
    void Create() override;
    // The properties on DS_COMPENSATE_TBL, the header, the lines grid and the events.
    void Design() override;

    O_Control* Ctrl(std::string_view id) const;
    std::string Ctrl_Text(std::string_view id) const;
    void set_Ctrl_Text(std::string_view id, std::string_view text);
    O_Grid* Items_Grid() const { return f_grid; }
    O_Column* Col(std::string_view id) const;
    std::string Cell_Text(std::string_view col_id, int row) const;
    // The form's parameter as text.
    std::string DS_Param(std::string_view key);

    // ---- Rows.
    // The grid's rows with an item, as the compensation rules take them: the row's shipment is
    // its document's, else the header's; Doc_Id is this document.
    std::vector<T_Compensation_Row> Grid_Rows() const;
    // The item's quantities on the row's invoice or voucher into INV_QTY and ST_QTY, and its
    // balance in the default store into BALANCE_QTY: 0 or the query's error.
    int Get_Inv_Item_Qty(int row);
    int Get_St_Vou_Item_Qty(int row);
    // The grid's rows applied (Compensate_Apply; a stored document's stored rows undone first)
    // or the stored rows undone (Compensate_Undo), with the damage voucher written or removed;
    // ST_DAMAGE_DOC takes the voucher's id. 0 or the first failure.
    int Compensate_Rows(int mode);

    // ---- Events.
    // A stored document shown: its distributor's name and its rows' item names, which it does
    // not keep, read again.
    void Show_Stored_Names();
    void DS_SHIPMENT_Validate(O_Control* sender, T_Logic& ok);
    void INV_ID_Valid(int row, T_Logic& ok);
    void ST_DOC_ID_Valid(int row, T_Logic& ok);
    void ITEM_ID_Valid(int row, T_Logic& ok);
    void QTY_Valid(int row, T_Logic& ok);
    void O_DEFrmProp1Before_Save(T_Logic& result);
    void O_DEFrmProp1Before_Delete(T_Logic& result);
    void O_DEFrmProp1After_Delete(T_Logic& result);
    void O_DEFrmProp1After_Commit(plat::Component* sender);

    // ---- Printing per invoice.
    // One print of the compensated items per distinct invoice of the rows, then per distinct
    // voucher of the rows without an invoice, in row order.
    void print_separate_invoices();
    // Prints the filled items form; the form's own print unless a caller sets another.
    std::function<void(TDS_Compensate_inv_items& form)> Print_Inv_Items;

    // '1' after every commit.
    T_Logic ok_done = Logic_False;

private:
    void Add_Header();
    void Add_Lines_Grid();
    void Bind_Events();
    // The shipment refresh of the rows after a save or a delete: 0 or the first failure.
    int Refresh_Shipments(const std::vector<T_Compensation_Row>& rows);

    O_DEFrmProp* f_prop = nullptr;  // owned as components
    O_Grid* f_grid = nullptr;
    plat::Owned<TC_SA_Params> ds_Params;
    // The rows the stored document applied, read inside the save or delete transaction.
    std::vector<T_Compensation_Row> f_stored_rows;
    // ST_DAMAGE_DOC before the save or delete, shown again when it rolls back.
    std::string f_damage_before_save;
};

}  // namespace qzv
