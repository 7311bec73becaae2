// The form "Compound Items" (form id "D_E_IT_SETS"): item sets, the items of ST_ITEM_TBL with
// ITEM_TYPE "2", each with the component items it stands for (ST_ITEM_SET_TBL): a stock or
// non-stock item, its quantity in one set and optionally one of its packings. Only sets are
// shown and saved here; a new set is stored with ITEM_TYPE "2" and ITEM_ACTV "0".
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "ui/forms/data_entry_form.h"

namespace qzv {

class O_DEFrmProp;
class O_Grid;

class TD_E_IT_SETS : public O_DEForm {
protected:
    explicit TD_E_IT_SETS(plat::Component* owner);

public:
    void Design() override;

    // A changed id: the record loaded; an item that is not a set refused (1003); the detailed
    // flag and ID_LEVEL from the code.
    void ITEM_IDValidate(O_Control* sender, T_Logic& ok);
    // The component's name and whether it has packings; a component is a stock or non-stock
    // item.
    void REL_IT_IDValidate(O_Column* column, int row, T_Logic& ok);
    // A packing must be one of the row's item (1035); checked only when the item has packings.
    void Packing_Validate(O_Column* column, int row, T_Logic& ok);
    // The first non-empty row without a quantity stops the save (1033).
    void Check_Quantities(T_Logic& ok);

    O_Control* Ctrl(std::string_view id) const;
    O_Grid* Components() const { return f_grid; }
    O_DEFrmProp* Properties() const { return f_prop; }

private:
    void Add_Components_Grid(plat::WinControl* parent);

    O_DEFrmProp* f_prop = nullptr;  // owned as components
    O_Grid* f_grid = nullptr;
    std::map<std::string, O_Control*, std::less<>> f_ctrls;
};

}  // namespace qzv
