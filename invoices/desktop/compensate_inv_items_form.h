// The print form "DS_COMPENSATE_INV_ITEMS": the items of a compensation document that belong to
// one invoice or voucher, with the shipment and its distributor. It only prints; the
// compensation document fills it once per invoice and voucher.
#pragma once

#include <string_view>

#include "ui/forms/process_form.h"

namespace qzv {

class O_Control;
class O_Grid;

class TDS_Compensate_inv_items : public O_PForm {
protected:
    explicit TDS_Compensate_inv_items(plat::Component* owner);

public:
    // DS_SHIPMENT, INV_ID, DISTR_ID, DISTR_NAME_DISPLAY and the read-only ITEMS_GRID (COUNTER,
    // ITEM_ID, ITEM_NAME, QTY summed); the process and clear buttons hidden at start.
    void Design() override;

    O_Control* Ctrl(std::string_view id) const;
    void set_Ctrl_Text(std::string_view id, std::string_view text);
    O_Grid* Items_Grid() const { return f_grid; }
    // A row of the item (its name read) and quantity.
    void Add_Item_Row(std::string_view item_id, long double qty);
    // Every row removed.
    void Clear_Items();

private:
    O_Grid* f_grid = nullptr;  // owned as a component
};

}  // namespace qzv
