// The process form "P_DS_SHIPMENT_VOIDING": a shipment whose goods have all come back is voided
// (its charge returned, status "9") or, with the void mark cleared, its charge return taken away
// again; the process button stays off while goods are still invoiced on the shipment.
#pragma once

#include "shipments/shipment_voiding.h"
#include "ui/forms/process_form.h"

namespace qzv {

class O_CHECKBOX;
class O_Control;
class O_EDIT;

class TP_DS_Shipment_Voiding : public O_PForm {
protected:
    explicit TP_DS_Shipment_Voiding(plat::Component* owner);

public:
    void Design() override;

    // ---- Handlers.
    // The shipment read when it may be voided (-1106 otherwise) and refused with 20025 past
    // the days allowed after its month; shown, and the process button on only when its goods
    // are all returned.
    void DS_SHIPMENTValidate(O_Control* sender, T_Logic& ok);
    // Void_Shipment with the void mark; its error becomes the process's.
    void O_PFrmProp1DoIt(plat::Component* sender);

    O_EDIT* DS_SHIPMENT = nullptr;  // owned as components
    O_CHECKBOX* VOID = nullptr;
    O_EDIT* VOID_DATE = nullptr;

    const T_Voiding_Shipment& Shipment() const { return F_Shipment; }

private:
    // The date voiding takes: the open shift's, else today.
    std::string Shift_Date();
    void Show_Shipment();

    T_Voiding_Shipment F_Shipment;
};

}  // namespace qzv
