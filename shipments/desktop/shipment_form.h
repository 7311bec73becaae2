// The shipment form the users work with (form id "T_DS_SHIPMENT"): the shipment document form
// with the button that gives a new shipment its number and saves its header, so that documents
// can be added to it, and the buttons that open the credit invoice, credit return, exchange, gift
// exchange and multi-invoice stock issue forms tied to the shipment. A return or issue voucher
// already in its grid is refused; a changed place or company of a saved shipment is stored at
// once; the rules of its category: a supplement shipment ("E") takes its distributor and address
// from its original shipment, a sales-order shipment ("O") holds the invoices of one batch of
// orders (the batch's stamp claimed while the form uses it), a fixed-number shipment ("F") a
// limited count of invoices. The save records the user who readied the shipment (preparation
// "30"); after a save the stock lines of the charge invoice are taken off.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shipments/desktop/shipment_doc_form.h"
#include "stock/order_stamp.h"

namespace qzv {

class O_UserBtn;
class o_preForm;

class TT_DS_Shipment : public TT_DS_Abs_Shipment {
protected:
    explicit TT_DS_Shipment(plat::Component* owner);

public:
    void Design() override;
    // The Save New button follows the record: on only while no shipment is loaded; the visible
    // document buttons on only while one is.
    void set_RecExist(T_Logic exists) override;
    // Alt+N presses Save New in both languages: the Arabic caption's letter is not on a Latin
    // keyboard.
    void KeysHandling(plat::Component* sender, plat::Key_Code& key,
                      plat::Shift_State shift) override;

    // Only while no shipment is loaded: the next number of the shipment dictionary (refused
    // with 20056 / 20057 when it lacks the branch prefix, which every later save checks),
    // preparation "10", the header written alone and logged, and the new shipment loaded; all
    // in one session transaction. 0 or the error (shown).
    int Save_New_Shipment();

    // The save's check of the shipment's category (letter case ignored): a supplement ("E")
    // needs its original shipment; a sales-order shipment ("O") of a batch all the batch's
    // invoices; a fixed-number one ("F") no more invoices than DS_MAX_INV_IN_SHIPMENT allows
    // (when above 0). 0, or -1 with the messages shown.
    int Check_Shipment_Category();
    // Before a new invoice: a complete batch asks whether to go on, a full fixed-number shipment
    // refuses ("Max Invoices "). 0, or -1.
    int Check_Before_New_Invoice();

    // ---- Document buttons. Each acts only in the status its document needs (the shipment
    // open; the gift exchange before preparation "30") and refuses a shipment not loaded
    // (20053); the form opened is answered, none when nothing opened.
    o_preForm* Show_Invoice();
    o_preForm* Show_Ret_Invoice();
    o_preForm* Show_Change_Inv();
    o_preForm* Show_Change_Gift();
    o_preForm* Show_Stock_Issue();
    // The shipment enquiry form, in the form's language.
    void Show_Search();
    // The sales-order transactions report, for a sales-order shipment only.
    void Show_Sales_Orders();

    // The distributor, and unless DS_SHIPMENT_PLACE_IN_INVOICE is '1' the company and place,
    // are entered; otherwise -1235 is shown and false answered.
    bool Check_Place_Company();
    // The invoice rows (duplicates dropped first) with both a number and a sales order.
    int Count_SO_Invoices();
    bool Is_Not_Supplement() const;
    // The distributor's earlier shipment addresses, his current address first, as the items of
    // PREV_ADDRESS; nothing without a distributor.
    void Fill_Prev_Addresses();
    void Clear_Prev_Addresses();
    // The user recorded as having readied the shipment, with his name.
    void Show_Ready_User();
    // A sales-order shipment's batch from the first invoice whose order reference is a stamp;
    // only while the shipment has no order chosen and no stamp.
    void Recover_Order_Stamp();
    // The batch's stamp released when the form holds one; 0 or the release's code.
    int Unlock_Order_Stamp();
    const t_ds_order_stamp_rec& Order_Stamp() const { return f_order_stamp_rec; }

    // Owned as components.
    O_UserBtn* Save_new_Btn = nullptr;
    O_UserBtn* Show_invoice_Btn = nullptr;
    O_UserBtn* Show_Ret_invoice_Btn = nullptr;
    O_UserBtn* Show_Change_inv_Btn = nullptr;
    O_UserBtn* Show_Change_gift_Btn = nullptr;
    O_UserBtn* stock_issue_Btn = nullptr;
    O_UserBtn* Search_Btn = nullptr;
    O_UserBtn* SO_BTN = nullptr;
    O_UserBtn* Fill_Ret_Btn = nullptr;

protected:
    void Load_Shipment() override;
    std::vector<T_Ship_Header_Field> Added_Header_Fields() const override;

private:
    void Add_Buttons();
    void Bind_Category_Rules();
    // The sales order chosen: its batch checked against the shipment's, then the distributor
    // and remarks it brings and the batch's stamp claimed.
    void SO_ID_Validate(O_Control* sender, T_Logic& ok);
    // The original shipment of a supplement chosen: its distributor, place, company, state,
    // zone, remark and notes taken.
    void ORG_SHIPMENT_Validate(O_Control* sender, T_Logic& ok);
    // The invoice rows' INV_SO_ORDER_REF: the reference (stamp text) of each row's order.
    void Fill_Order_Refs();
    // The order filter of the search and of the validation of SO_ID.
    std::string Sales_Order_Filter() const;
    // The values every document form takes from the shipment: store, distributor, shipment
    // number and (with `place`) company and place.
    void Copy_Shipment_Values(o_preForm& target, bool place);
    o_preForm* Open_Credit_Invoice();
    o_preForm* Open_Return_Invoice();
    o_preForm* Open_Change_Invoice(std::string_view form_id, std::string_view menu_id);
    o_preForm* Open_Stock_Issue();
    // The document button's common tests: false (nothing) when `allowed` is false, false with
    // 20053 when no shipment is loaded.
    bool Doc_Button_Allowed(bool allowed);

    // The preparation status as loaded: the user who turns it to "30" is recorded on save.
    std::string f_loaded_prepare;
    t_ds_order_stamp_rec f_order_stamp_rec;
};

}  // namespace qzv
