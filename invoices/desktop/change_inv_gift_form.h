// The gift exchange document: gifts promised on a cash (CA) or credit (CR) invoice that the store
// cannot hand over are replaced by alternatives of the gift's group. The form has the invoice
// exchange's layout, tables and dictionary; its header rows carry SENT "G". It drives no hidden
// invoice forms: Load inv Gifts lists the owed gifts that have a group, the operator ticks a row
// and chooses its alternative, and the save builds the return invoice of the gifts (no receipt
// voucher) and the new invoice of the alternatives with the issue voucher of what leaves the
// store, then fills the returned and new grids the header saves with.
#pragma once

#include "invoices/desktop/change_inv_form.h"

namespace qzv {

class TT_DS_CHANGE_INV_GIFT : public TT_DS_CHANGE_INV {
protected:
    explicit TT_DS_CHANGE_INV_GIFT(plat::Component* owner);

public:
    // The exchange's layout with the gift page, its grid and button; New, Return, the stock page
    // and the value totals hidden.
    void Design() override;
    // "T_DS_CHANGE_INV_GIFT" (for its instances too): its name begins with the invoice
    // exchange's id, under which it would otherwise be found, opened and secured.
    std::string Form_Name() override;

    O_Grid* Gift_Grid() const { return f_gift_grid; }
    // The owed gifts of the source invoice that have an alternative group, one row per item;
    // rows already there keep their alternative.
    void Load_Inv_Gifts();
    // The source invoice chosen: its header read, the distributor taken.
    void Gift_ORG_INV_IDValidate(O_Control* sender, T_Logic& ok);
    // Unticked rows dropped, a ticked row without alternative refused, the returned quantities
    // checked, both parts written, the source invoice held.
    void Gift_Before_Save(T_Logic& result);
    // The return invoice of the gifts; 0 or the first failure.
    int Save_Gift_Return_Part();
    // The new invoice of the alternatives with its issue voucher; 0 or the first failure.
    int Save_Gift_New_Part();

protected:
    void Bind_Change_Events() override;

private:
    void Add_Gift_Page();
    // The alternative entered on the row: of the gift's group, its stock balance taken.
    void Gift_Alt_Valid(int row, T_Logic& ok);
    bool Gift_Row_Ticked(int row) const;

    O_Grid* f_gift_grid = nullptr;
};

}  // namespace qzv
