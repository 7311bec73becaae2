// The enquiry "P_DS_INV_INFO": one cash or credit invoice with its lines beside what really
// moved - the lines of its returns, its stock issue lines and its returns' stock receipt lines -
// the issued and returned stock quantities summed onto the invoice lines. Read-only: the
// process button is hidden.
#pragma once

#include "invoices/desktop/inv_process_form.h"
#include "invoices/inv_info.h"

namespace qzv {

class TP_DS_INV_INFO : public TInv_Process_Form {
protected:
    explicit TP_DS_INV_INFO(plat::Component* owner);

public:
    // The header controls, the four grids and the properties with the start hook.
    void Design() override;

    // ---- Handlers.
    // The process button hidden, the first invoice type chosen.
    void O_PFrmProp1StartForm(plat::Component* sender);

    O_EDIT* DOC_DATE = nullptr;  // owned as components
    O_EDIT* DISTR_ID = nullptr;
    O_EDIT* DISTR_NAME = nullptr;
    O_EDIT* LOC_ID = nullptr;
    O_EDIT* TOTAL_BP = nullptr;
    O_EDIT* TOTAL_BV = nullptr;
    O_EDIT* INV_WEIGHT = nullptr;
    O_EDIT* NET_VAL = nullptr;
    O_Grid* VOUCHER_GRID = nullptr;
    O_Grid* RET_VOUCHER_GRID = nullptr;
    O_Grid* ST_ITEMS_GRID = nullptr;
    O_Grid* RET_ST_ITEMS_GRID = nullptr;

protected:
    // The enquiry loaded and shown: 0, or the read's failure.
    int Invoice_Chosen() override;
    void Clear_Shown() override;

private:
    T_Inv_Info F_Info;
};

}  // namespace qzv
