// The process form "P_DS_SHIPMENT_ADD_REMOVE": documents moved into an open shipment from other
// open shipments (typed on new rows) or taken out of it (their delete mark); the weight and charge
// follow the rows, and the process re-prices and re-totals every shipment touched.
#pragma once

#include "shipments/shipment_doc_moves.h"
#include "ui/forms/process_form.h"

namespace qzv {

class O_Column;
class O_Control;
class O_EDIT;
class O_Grid;

class TP_DS_Shipment_Add_Remove : public O_PForm {
protected:
    explicit TP_DS_Shipment_Add_Remove(plat::Component* owner);

public:
    void Design() override;

    // ---- Handlers.
    // An open shipment (status below "2", else -1106) with its documents listed.
    void DS_SHIPMENTValidate(O_Control* sender, T_Logic& ok);
    // A document typed on a new row: checked by its kind's rule, its weight and present
    // shipment shown, the price worked out again.
    void Doc_Valid(O_Column* column, int row, T_Logic& ok);
    // A delete mark: refused on the shipment's own charge invoice (20202); the price follows.
    void Del_Mark_Valid(O_Column* column, int row, T_Logic& ok);
    // Process_Doc_Moves of the rows; its error becomes the process's.
    void O_PFrmProp1DoIt(plat::Component* sender);

    // The rows as the process takes them.
    T_Doc_Moves Moves() const;

    O_EDIT* DS_SHIPMENT = nullptr;  // owned as components
    O_EDIT* GUID_WEIGHT = nullptr;
    O_EDIT* SHIP_TOTAL_WEIGHT = nullptr;
    O_EDIT* WEIGHT_PRICE = nullptr;
    O_EDIT* SHIP_AMOUNT_INV_ID = nullptr;
    O_Grid* INV_GRID = nullptr;
    O_Grid* RET_INV_GRID = nullptr;
    O_Grid* ST_DOC_GRID = nullptr;

private:
    void Load_Documents();
    void Show_Price();
};

}  // namespace qzv
