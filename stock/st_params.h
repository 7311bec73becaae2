// The stock parameters: a parameter object (directsales/kernel/param_sets.h) with the default
// store, project and cost centre, the stock switches (bar codes, dimensions, budgets, serials,
// posting) and decimals. Loading it also applies some values to the stock dictionaries of the
// session, so that every control bound to them shows the right width, decimals and visibility.
// The forms that need it make their own instance and free it with the form.
#pragma once

#include "core/enumerations.h"
#include "directsales/kernel/param_sets.h"

namespace qzv {

class TC_ST_Param : public TC_Param_Set {
protected:
    using TC_Param_Set::TC_Param_Set;
    // COMP_ID and USER_ID (not saved; USER_ID is the id), then the 60 parameters.
    void Design() override;

public:
    // Reads the three levels with Linked2GL, Issue_Method and Stock_evaluation_Method read too
    // (they are not written back by a save), applies the default-store and dimension rules, ends
    // with ST_GENERATE_JV '0' and, without ST_PACKAGE, ST_CHECK_PACKAGE_QTY 0; after a good read
    // sets the bar-code length, the cost decimals and visibility and the quantity decimals of
    // their dictionaries, and shows or hides the second quantity ("ST_QTY2"), writing that
    // dictionary back only when its mode changed. '1' when the read succeeded.
    T_Logic Load_ST_Parameters();
    // Reads the three levels and applies only the default-store and dimension rules.
    T_Logic Load_Gen_Parameters();

private:
    // A default store that is not an empty value becomes the "ST_STORE" default (forced with
    // Force_Default_Store); ST_DIM_AFFECT_QTY '1' or ST_ITEM_DIM_COUNT above 0 turn ST_USE_DIM on.
    void Apply_Store_And_Dim_Rules();
    void Apply_Dict_Settings();
};

}  // namespace qzv
