// The zone assignment of shipment places (form id "P_DS_SHIPMENT_PLACE_ZONE"): a place is
// chosen, its name shown, its zone entered; the process saves the place's zone and clears the
// form for the next place.
#pragma once

#include "ui/forms/process_form.h"

namespace qzv {

class O_EDIT;

class TP_DS_SHIPMENT_PLACE_ZONE : public O_PForm {
protected:
    explicit TP_DS_SHIPMENT_PLACE_ZONE(plat::Component* owner) : O_PForm(owner) {}

public:
    void Design() override;

    // A changed place is validated (and loaded); an unknown one is refused.
    void Place_Validate(O_Control* sender, T_Logic& ok);
    // The zone is an existing one.
    void Zone_Validate(O_Control* sender, T_Logic& ok);
    // The place's row updated with its zone: the update's code.
    void Process();

    O_EDIT* DS_SHIPMENT_PLACE = nullptr;  // owned as components
    O_EDIT* PLACE_NAME = nullptr;
    O_EDIT* DS_SHIPMENT_ZONE = nullptr;
};

}  // namespace qzv
