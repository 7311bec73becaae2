// The rules of the direct-selling item sales transactions ("Q_DS_ITEM_TRANS"): the ordering of
// its invoice lines and the condition of the chosen item.
#pragma once

#include <string>
#include <string_view>

#include "core/field_sql.h"

namespace qzv {

// "INV.DOC_DATE,INV_IT.ADD_TIME", behind "INV.DISTR_ID," when grouped by distributor, and all
// that behind "INV.SL_LOC_ID," when grouped by branch.
std::string Ds_Item_Trans_Order_Options(bool by_distr, bool by_branch);

// The lines of the chosen item only, the code bound; nothing (every item) without one.
T_Sql_Fragment Ds_Item_Trans_Item_Filter(std::string_view item_id);

}  // namespace qzv
