// The shipment posting parameters.
#include "shipments/ship_params.h"

#include <vector>

#include "directsales/kernel/ds_module_state.h"
#include "shell/param_objects.h"

namespace qzv {

namespace {

// The entries ending in _GL_ID name the account key they go with; the others leave it empty.
constexpr T_Ship_Param_Key Ship_Param_Keys[] = {
    {"DS_SHIP_CASHBOX_GL_AC", "ACC"},
    {"DS_SHIP_CUSTODY_GL_AC", "ACC"},
    {"DS_SHIP_CASHBOX_GL_ID", "ID", "DS_SHIP_CASHBOX_GL_AC"},
    {"DS_SHIP_CUSTODY_GL_ID", "ID", "DS_SHIP_CUSTODY_GL_AC"},
    {"DS_SHIP_JVR_TYPE", "JVR_TYPE"},
    {"DS_SHIP_EXTRA_CASHBOX_GL_ID", "ID", "DS_SHIP_EXTRA_CASHBOX_GL_AC"},
    {"DS_SHIP_EXTRA_CASHBOX_GL_AC", "ACC"},
    {"DS_SHIP_REVENUE_EXTRA_GL_AC", "ACC"},
};

}  // namespace

std::span<const T_Ship_Param_Key> DS_Ship_Param_Keys() { return Ship_Param_Keys; }

void TC_DS_Ship_Params::Design() {
    std::vector<T_Param_Def> defs;
    // Account_Key is not part of the definition; callers that need the pairing read it through
    // DS_Ship_Param_Keys.
    for (const T_Ship_Param_Key& key : Ship_Param_Keys)
        defs.push_back({key.Key, PROPERTY_TEXT, key.Dict_Id});
    Add_Params(defs);
}

T_Logic TC_DS_Ship_Params::Load_Parameters() {
    // Clears the values first, so a failed read leaves them empty instead of keeping those of an
    // earlier load.
    Init_Data();
    return Load_Class_Params(*this);
}

TC_DS_Ship_Params& Get_DS_Ship_Params() {
    plat::Owned<TC_DS_Ship_Params>& slot = DS_Ship_Params_Slot();
    if (!slot) {
        // Made without an owner because the slot in the module state owns it.
        slot.reset(plat::Make<TC_DS_Ship_Params>(nullptr));
        slot->Load_Parameters();
    }
    return *slot;
}

void Reload_DS_Ship_Params() {
    // An object not made yet needs no reload, since its first use reads the current rows.
    if (plat::Owned<TC_DS_Ship_Params>& slot = DS_Ship_Params_Slot()) slot->Load_Parameters();
}

}  // namespace qzv
