// The cash shipment form (form id "T_DS_CASH_SHIP"): the cash invoices and returns of a
// distributor with their stock issue vouchers and the bonus payments and deductions set against
// them, packed and sent together. A row of the shipment table marked DETAILED "A" at every save,
// with no place, company, weights, charge or status. It is made only by Save New; its documents
// are made in their own forms, opened from its buttons with the shipment number preset, and
// listed in its grids (they join a cash shipment only that way: the grids take no typed rows).
// The payments and deductions are listed only: their documents are written and deleted by their
// own forms (a payment row's Fill button opens the payment form), so that the shipment's save
// never writes one twice. After every commit the
// shipment prints its invoices and returns through hidden document forms and its two summaries
// on the printers of the user's parameters.
#pragma once

#include <string>
#include <string_view>

#include "directsales/desktop/ds_master_forms.h"
#include "platform/component/component.h"
#include "ui/forms/data_entry_form.h"

namespace qzv {

class O_DEFrmProp;
class O_Grid;
class O_UserBtn;
class o_preForm;

class TT_DS_Abs_Cash_Ship : public O_DEForm {
protected:
    explicit TT_DS_Abs_Cash_Ship(plat::Component* owner);

public:
    void Design() override;

    O_Control* Ctrl(std::string_view id) const { return f_ctrls.Find(id); }
    std::string Ctrl_Text(std::string_view id) const { return f_ctrls.Text(id); }
    bool Shipment_Loaded() const { return RecExist() == Logic_True; }
    // INVOICES_TOTAL, RETURN_TOTAL, DEDUCT_TOTAL and SHIPMENT_AMOUNT from the grids.
    void Calc_Totals();
    // The Fill button of a payment row with a distributor, on a stored shipment: without the
    // payout right it says so and pays nothing; else the monthly payment form twice for the
    // row's document, each save or delete bringing the link row, the payment grid, the totals
    // and the header in step.
    void Pay_Row(int row);
    // The shipment's net stock items into ITEMS_GRID.
    void Fill_Items();
    // The distributors' names in the invoice, return and stock-document grids.
    void Fill_Doc_Names();

    // Owned as components.
    O_Grid* INV_GRID = nullptr;
    O_Grid* RET_INV_GRID = nullptr;
    O_Grid* ST_DOC_GRID = nullptr;
    O_Grid* ITEMS_GRID = nullptr;
    O_Grid* DISTR_BONUS_DEDUCT_GRID = nullptr;
    O_Grid* DISTR_DEDUCT_GRID = nullptr;

protected:
    O_DEFrmProp* Properties() const { return f_prop; }

private:
    void Add_Grids();
    O_Grid* Add_List_Grid(const char* id, int left, int top, int width, int height);
    void Before_Save(T_Logic& result);
    void After_Save(T_Logic& result);
    void After_Delete(T_Logic& result);

    O_DEFrmProp* f_prop = nullptr;
    T_Master_Ctrls f_ctrls;
};

class TT_DS_Cash_Ship : public TT_DS_Abs_Cash_Ship {
protected:
    explicit TT_DS_Cash_Ship(plat::Component* owner);

public:
    ~TT_DS_Cash_Ship() override;
    void Design() override;
    // Save New on only while no shipment is loaded; the visible document buttons only while one
    // is.
    void set_RecExist(T_Logic exists) override;
    // Alt+N presses Save New in both languages: the Arabic caption's letter is not on a Latin
    // keyboard.
    void KeysHandling(plat::Component* sender, plat::Key_Code& key,
                      plat::Shift_State shift) override;

    // Only while no shipment is loaded: a new number, the header written alone and logged, and
    // the new shipment loaded, in one session transaction. 0 or the error (shown).
    int Save_New_Shipment();
    // The document buttons: 20053 for a shipment not stored, 20054 for the stock issue without
    // a distributor; the form opened is answered, none when nothing opened.
    o_preForm* Show_Invoice();
    o_preForm* Show_Ret_Invoice();
    o_preForm* Show_Stock_Issue();
    o_preForm* Show_Change_Inv(std::string_view form_id, std::string_view menu_id);
    // The invoices and returns through the hidden forms, then "DS_CASH_SHIP" on the invoice
    // printer and "DS_CASH_SHIP_ITEMS" on the stock printer of the user's parameters, each
    // skipped when that printer is not installed; the printer selected before is selected
    // again. Nothing without a shipment number.
    void Print_Shipment();

    // Owned as components.
    O_UserBtn* Save_new_Btn = nullptr;
    O_UserBtn* Show_invoice_Btn = nullptr;
    O_UserBtn* Show_Ret_invoice_Btn = nullptr;
    O_UserBtn* stock_issue_Btn = nullptr;
    O_UserBtn* Show_Change_inv_Btn = nullptr;
    O_UserBtn* Show_Change_gift_Btn = nullptr;

private:
    void Add_Buttons();
    bool Doc_Button_Allowed();
    // The values every document form takes from the shipment.
    void Copy_Shipment_Values(o_preForm& target);

    plat::Owned<O_Form> f_inv_form, f_ret_inv_form;
};

}  // namespace qzv
