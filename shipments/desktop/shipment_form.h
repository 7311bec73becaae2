// The shipment form the users work with (form id "T_DS_SHIPMENT"): the shipment document form
// with the button that gives a new shipment its number and saves its header, so that documents
// can be added to it. A return or issue voucher already in its grid is refused; a changed place
// or company of a saved shipment is stored at once; the save checks the category's invoice limit
// and records the user who readied the shipment (preparation "30"); after a save the stock lines
// of the charge invoice are taken off.
#pragma once

#include <string>

#include "shipments/desktop/shipment_doc_form.h"

namespace qzv {

class O_UserBtn;

class TT_DS_Shipment : public TT_DS_Abs_Shipment {
protected:
    explicit TT_DS_Shipment(plat::Component* owner);

public:
    void Design() override;
    // The Save New button follows the record: on only while no shipment is loaded.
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

    // The save's check of the shipment's category: a fixed-number shipment ("F") may carry no
    // more invoices than the parameter DS_MAX_INV_IN_SHIPMENT allows (when above 0). 0, or -1
    // with the message shown.
    int Check_Shipment_Category();

    O_UserBtn* Save_new_Btn = nullptr;  // owned as a component

protected:
    void Load_Shipment() override;

private:
    // The preparation status as loaded: the user who turns it to "30" is recorded on save.
    std::string f_loaded_prepare;
};

}  // namespace qzv
