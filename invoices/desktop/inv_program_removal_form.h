// The process form "P_DS_REMOVE_PROGRAMS": programme prizes (PROGRAM_FOR "1") or activation
// items ("2") are taken back from a saved invoice and its stock vouchers (Remove_Program_Lines),
// inside the process transaction. The Items grid shows the lines that go, the St. Vouchers grid
// every stock voucher of the invoice; neither is saved. Once the invoice's shipment is no longer
// open the process button is off.
#pragma once

#include "invoices/desktop/inv_process_form.h"
#include "invoices/inv_program_removal.h"

namespace qzv {

class TP_DS_Remove_Programs : public TInv_Process_Form {
protected:
    explicit TP_DS_Remove_Programs(plat::Component* owner);

public:
    // The controls, the two grids and the process properties with their hooks.
    void Design() override;

    // ---- Handlers.
    // The removal; its result becomes the form's operation error.
    void O_PFrmProp1DoIt(plat::Component* sender);
    void O_PFrmProp1After_Commit(plat::Component* sender);
    // The kind changed: the invoice's lines of the kind reloaded.
    void PROGRAM_FORChangeValue(plat::Component* sender);

    O_ComboBox* PROGRAM_FOR = nullptr;  // owned as components
    O_EDIT* VOU_DATE = nullptr;
    O_EDIT* STORE_ID = nullptr;
    O_EDIT* DISTR_ID = nullptr;
    O_EDIT* DISTR_NAME = nullptr;
    O_EDIT* SHIPMENT_STATUS = nullptr;
    O_EDIT* ST_VOU_ID = nullptr;
    O_Grid* ITEMS_GRID = nullptr;
    O_Grid* ST_GRID = nullptr;

    // What the process removes, as loaded for the chosen invoice.
    const T_Program_Removal& Removal() const { return F_Removal; }

protected:
    // The invoice's values, its lines of the kind and its vouchers: 0, or the read's failure.
    int Invoice_Chosen() override;
    void Clear_Shown() override;

private:
    T_Program_Removal F_Removal;
};

}  // namespace qzv
