// The damage voucher.
#include "stock/damage_voucher.h"

namespace qzv {

// Books goods out as damaged by running the stock-out voucher's own steps first and then replacing
// its dictionary and transaction type.
TC_ST_Damage_Vou::TC_ST_Damage_Vou(plat::Component* owner, std::string_view session_id,
                                   std::string_view module_id)
    : TC_ST_ABS_STOCK_OUT_VOU(owner, session_id, module_id) {}

void TC_ST_Damage_Vou::Design() {
    TC_ST_ABS_STOCK_OUT_VOU::Design();
    Dict_Id = "ST_DAM_VOU_ID";
    // The number control must follow Dict_Id, so the two change together.
    Voucher_Id->set_Dict_Id(Dict_Id);
    Transaction_Type->set_AsText("ST_DA_DMG_O");
}

void TC_ST_Damage_Vou::Create() {
    TC_ST_ABS_STOCK_OUT_VOU::Create();
    Transaction_Type->set_AsText("ST_DA_DMG_O");
}

}  // namespace qzv
