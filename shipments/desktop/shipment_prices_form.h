// The shipping price form "P_DS_SHIPMENT_PRICES": per shipping company and place (and sales
// location when prices are kept per branch, DS_SHIP_PRICE_FOR_BRANCH) the header row of the
// default fixed and per-kilogram charges and, in the grid, the weight bands, each starting
// where the band before ends.
#pragma once

#include "ui/forms/data_entry_form.h"

namespace qzv {

class O_Column;
class O_Control;
class O_Grid;

class TP_DS_SHIPMENT_PRICES : public O_DEForm {
protected:
    explicit TP_DS_SHIPMENT_PRICES(plat::Component* owner);

public:
    void Design() override;
    // The price table is the form's master table, not the table of its last key's dictionary;
    // the navigation buttons are hidden.
    int Activate_Form() override;

    // A key code changed: older header rows of a complete company and place brought to
    // "0000", then the code validated as a key of the form (a complete key loads the set) and
    // its name shown.
    void Key_Validate(O_Control* sender, T_Logic& ok);
    // A band's TO_WEIGHT: the first as entered, a later one above the band before's, where the
    // band then starts; else -1108.
    void TO_WEIGHT_COLValidate(O_Column* column, int row, T_Logic& ok);

    // Whether prices are kept per sales location.
    bool Per_Branch() const { return f_per_branch; }
    O_Grid* Weight_Grid() const { return f_grid; }
    O_Control* Ctrl(std::string_view id) const;

private:
    bool f_per_branch = false;
    O_Grid* f_grid = nullptr;  // owned as a component
};

}  // namespace qzv
