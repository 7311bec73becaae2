// The process form "P_DS_Remove_orders": removes, in one go, the open sales orders of a date
// range with their stock reservation vouchers, so that the goods they reserved become free. The
// membership orders (holding the new-distributor fee item) are loaded apart from the others; an
// order can also be typed into the grid by hand.
#pragma once

#include <string>
#include <vector>

#include "ui/forms/process_form.h"

namespace qzv {

class O_CHECKBOX;
class O_Date_Combo;
class O_Date_Range_Edit;
class O_Grid;
class o_button;

class TP_DS_Remove_orders : public O_PForm {
protected:
    explicit TP_DS_Remove_orders(plat::Component* owner);

public:
    // The date range with its combo, the NEW_DISTR check, the load button and the orders grid
    // (not saved); the process removes the grid's orders and clears the form after the commit.
    void Design() override;
    void Notification(plat::Component* c, plat::Operation op) override;

    // The grid emptied, then one row per order of the range: the membership orders when
    // NEW_DISTR is ticked, the others otherwise, each filled from its order.
    void Load_Orders();
    // The order columns of the row (1-based) filled from the open order in ORDER_ID: '0', and
    // the columns emptied, for a closed or unknown order.
    T_Logic Fill_Order_Row(int row);
    // The grid's reservations, then its orders deleted (inside the process transaction).
    void Remove_Orders();
    // The texts of a grid column, row by row.
    std::vector<std::string> Column_Texts(std::string_view col_id) const;

    O_Date_Combo* O_Date_Combo1 = nullptr;  // owned as components
    O_Date_Range_Edit* From_Date = nullptr;
    O_Date_Range_Edit* To_Date = nullptr;
    O_CHECKBOX* NEW_DISTR = nullptr;
    o_button* Load_Btn = nullptr;
    O_Grid* orders_Grid = nullptr;
};

}  // namespace qzv
