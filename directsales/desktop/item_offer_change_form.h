// The process form "P_DS_CHANGE_ITEM_OFFER": the operator lists items in one grid, each row
// loaded with the item's current offer, edits their offers and runs the process, which keeps
// every item's offer until then in the item-offer history and writes the new one into the item.
#pragma once

#include "ui/forms/process_form.h"

namespace qzv {

class O_Column;
class O_Grid;

class TP_DS_CHANGE_ITEM_OFFER : public O_PForm {
protected:
    explicit TP_DS_CHANGE_ITEM_OFFER(plat::Component* owner);

public:
    void Design() override;

    // A valid item fills its row with the item's current offer.
    void ITEM_ID_Valid(int row, T_Logic& ok);
    // Whether a cell of the row may be entered, by the row's prize kinds.
    bool Cell_Enabled(const O_Column* column, int row);
    // Every row with an item: archive its offer, then update it; the first failure is the
    // session's error.
    void Change_Item_Offers(plat::Component* sender);

    O_Grid* Items_Grid = nullptr;  // owned as a component
};

}  // namespace qzv
