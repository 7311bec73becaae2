// The rules of the sales voucher printing ("Q_SL_VOU_PRINT" / "R_INV_PRINT"): the kind's
// condition, the range condition with the additional condition lines, and the net after tax
// shown.
#pragma once

#include <string>
#include <string_view>

#include "core/field_sql.h"
#include "core/text_search.h"

namespace qzv {

// FLAG_TYPE="CA", "RC", "CR" or "RD" by the kind index (any other index reads as 0).
std::string Vou_Print_Trans_Selection(int kind_index);

// INV.DOC_ID (by voucher number) or INV.DOC_DATE ">= :FROM_VALUE AND" ... "<= :TO_VALUE", both
// bounds bound as typed (an empty bound stays an empty value), then each additional line after
// " And ".
T_Sql_Fragment Vou_Print_Selection(bool by_voucher, std::string_view from, std::string_view to,
                                   const Text_Lines& extra);

// INV_NET_AFTER_TAX, or NET_VAL when that is 0.
long double Vou_Print_Net_After_Tax(long double net_after_tax, long double net_val);

}  // namespace qzv
