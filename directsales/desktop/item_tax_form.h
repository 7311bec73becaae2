// The process form "P_DS_ITEM_TAX" ("Items Taxes"): items entered in a grid with their two tax
// percentages and their "Ignore" mark. Entering an item or a tax marks the row; a row's "Save"
// button saves it at once, the process saves every marked row. A row stays marked until it was
// saved for good, so an edit whose save failed, or was rolled back with the process that saved it,
// is saved by the next process.
#pragma once

#include "ui/forms/process_form.h"

namespace qzv {

class O_Column;
class O_Grid;

class TP_DS_ITEM_TAX : public O_PForm {
protected:
    explicit TP_DS_ITEM_TAX(plat::Component* owner);

public:
    void Design() override;
    void Notification(plat::Component* c, plat::Operation op) override;

    // ---- Handlers.
    // An item typed: its name and current taxes shown, Ignore unchecked, the row marked; an
    // unknown item is refused.
    void ITEM_ID_COLValidate(O_Column* column, int row, T_Logic& ok);
    // A tax typed: the row marked.
    void TAX_PERCENTValidate(O_Column* column, int row, T_Logic& ok);
    // Every marked row saved in order; the first failure becomes the session's error.
    void DoIt(plat::Component* sender);

    // Saves a marked row (0 for an unmarked one) and clears its mark when the save succeeded;
    // inside the process the mark comes back when the process rolls back.
    int Save_Row(int row);

    O_Grid* ITEMS_GRID = nullptr;  // owned as a component
};

}  // namespace qzv
