// The shipment form.
#include "shipments/desktop/shipment_form.h"

#include <string>

#include "data/message_boxes.h"
#include "data/transaction_writes.h"
#include "directsales/kernel/ds_codes.h"
#include "platform/gui/keys.h"
#include "shipments/shipment_charges.h"
#include "shipments/shipment_reads.h"
#include "ui/controls/buttons.h"
#include "ui/controls/data_control.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/form_properties.h"

namespace qzv {

TT_DS_Shipment::TT_DS_Shipment(plat::Component* owner) : TT_DS_Abs_Shipment(owner) {}

void TT_DS_Shipment::Design() {
    TT_DS_Abs_Shipment::Design();
    // Below the first column of the header; Alt+N presses it.
    Save_new_Btn = Place_Dialog_Button(this, "Save_new_Btn", 195, 318, "حفظ &جديد", "Save &New");
    Save_new_Btn->set_OnClick([this](plat::Component*) { Save_New_Shipment(); });
    O_DEFrmProp* prop = Properties();
    const auto base_after_save = prop->After_Save;
    prop->After_Save = [this, base_after_save](T_Logic& result) {
        Remove_Shipment_Charge_Stock_Items(session_id(), Ctrl_Text("DS_SHIPMENT"));
        base_after_save(result);
    };
}

void TT_DS_Shipment::set_RecExist(T_Logic exists) {
    TT_DS_Abs_Shipment::set_RecExist(exists);
    if (Save_new_Btn != nullptr) Save_new_Btn->set_Enabled(exists != Logic_True);
}

void TT_DS_Shipment::KeysHandling(plat::Component* sender, plat::Key_Code& key,
                                  plat::Shift_State shift) {
    if ((shift & plat::shift::keys) == plat::shift::alt && Save_new_Btn != nullptr &&
        Key_Presses_Button(key, 'N', Save_new_Btn))
        return;
    TT_DS_Abs_Shipment::KeysHandling(sender, key, shift);
}

int TT_DS_Shipment::Save_New_Shipment() {
    if (Shipment_Loaded()) return 0;
    const int result = Write_In_Session_Transaction(session_id(), [this] {
        std::string number;
        int written = New_Shipment_Number(session_id(), "DS_SHIPMENT", number);
        if (written == 0 && number.empty()) written = -1106;
        // A number without the branch prefix could never be saved again: none is written.
        if (written == 0) written = Check_Branch_Prefix(number);
        if (written != 0) return written;
        Ctrl("DS_SHIPMENT")->set_AsText(number);
        Ctrl("PREPARE_STATUS")->set_AsText("10");
        written = Save_Header_Data();
        return written == 0 ? Log_Form_Operation(foSave) : written;
    });
    if (result != 0) {
        Show_Error_Msg(Language(), result);
        Ctrl("DS_SHIPMENT")->set_AsText("");
        return result;
    }
    Ctrl("DS_SHIPMENT")->Force_DoValidate();
    return 0;
}

}  // namespace qzv
