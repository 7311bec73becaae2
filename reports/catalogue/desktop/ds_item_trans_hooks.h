// The code of the direct-selling item sales transactions ("Q_DS_ITEM_TRANS" /
// "R_DS_ITEM_TRANS"): the branch range of the default sales location, the ordering and item
// fragments of a run, the groups by branch and distributor and the invoice type's name.
#pragma once

namespace qzv {

void Register_Ds_Item_Trans_Hooks();

}  // namespace qzv
