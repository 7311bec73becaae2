// The payout code process form.
#include "directsales/desktop/payout_code_form.h"

#include <string>

#include "bonus/payout_codes.h"
#include "core/dates.h"
#include "data/message_boxes.h"
#include "directsales/desktop/ds_form_services.h"
#include "ui/controls/typed_edits.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/form_properties.h"

namespace qzv {

// Makes the payout codes of one month and reports the outcome. A change of either date rewrites
// both edits, so that they span the month of the date just entered. DoIt hands the start date to
// Make_Payout_Codes and its code to set_Op_error; the commit and rollback hooks then show message
// -2002 or -2003.
Tp_ds_otp::Tp_ds_otp(plat::Component* owner) : O_PForm(owner) {}

void Tp_ds_otp::Design() {
    Set_Dialog_Frame(this, "P_DS_OTP", 460, 140, "أرقام الصرف", "Bonus OTP");
    auto* prop = Place_Process_Properties(this, "P_DS_OTP");
    prop->OnDoIt = [this](plat::Component* sender) { DoIt(sender); };
    prop->After_Commit = [this](plat::Component*) { Show_Message_No_Box(Language(), -2002); };
    prop->After_Rollback = [this](plat::Component*) { Show_Message_No_Box(Language(), -2003); };
    FROM_DATE = Place_Captioned(plat::Make<O_Date_EDIT>(this), this, "FROM_DATE", 10, 10, 300, 130,
                                "من تاريخ", "from Date", CONTROL_IS_EDITED);
    TO_DATE = Place_Captioned(plat::Make<O_Date_EDIT>(this), this, "TO_DATE", 10, 40, 300, 130,
                              "إلى تاريخ", "to Date", CONTROL_IS_EDITED);
    for (O_Date_EDIT* date : {FROM_DATE, TO_DATE}) date->set_Init_Today(true);
    FROM_DATE->set_OnChangeValue([this](plat::Component* sender) { From_Date_Changed(sender); });
    TO_DATE->set_OnChangeValue([this](plat::Component* sender) { To_Date_Changed(sender); });
    Place_Below_Process_Bar(*this);
}

void Tp_ds_otp::From_Date_Changed(plat::Component*) {
    // Read before the edits are rewritten, so both bounds come from the entered date: the 17th of
    // a 30-day month gives the 1st and the 30th.
    const std::string date = FROM_DATE->AsDate();
    FROM_DATE->set_AsDate(Month_Start_Date(date));
    TO_DATE->set_AsDate(Month_End_Date(date));
}

void Tp_ds_otp::To_Date_Changed(plat::Component*) {
    const std::string date = TO_DATE->AsDate();
    TO_DATE->set_AsDate(Month_End_Date(date));
    FROM_DATE->set_AsDate(Month_Start_Date(date));
}

void Tp_ds_otp::DoIt(plat::Component*) {
    // FROM_DATE alone picks the month; TO_DATE is not passed on.
    set_Op_error(Make_Payout_Codes(session_id(), FROM_DATE->AsDate()));
}

}  // namespace qzv
