// The entitlements of a distributor to the BP offers, counted from his invoices: the lines an
// offer produced carry its id in DS_PRIZE_ROW_ID and its kind's line kind in GIFT_TYPE. The
// operations of the offer are members of TC_DS_OFFER_BP (offer_bp.h); here the unit's
// functions and the invoice join the distributor queries share.
#pragma once

#include <string_view>

#include "core/text_search.h"

namespace qzv {

// The join of the distributor's non-void invoice headers (A) and their lines (B), with the
// extra table (", &<table> <alias>") when given, and the distributor and date conditions (both
// days included): "From &AR_INV_TBL A" ... "And A.DOC_DATE <=<to>".
void Add_Distr_Invoice_Lines_Join(Text_Lines& lines, std::string_view distr_id,
                                  std::string_view from_date, std::string_view to_date,
                                  std::string_view extra_table = {});

// The BP one offer line consumed: the times its quantity holds the offer's prize quantity of
// the item, times OFFER_BP, truncated; 0 when the offer does not exist.
int Prize_Row_Offer_BP(std::string_view session_id, std::string_view offer_id,
                       std::string_view item_id, long double quantity);
// '1' when a BP offer other than the id (any kind, held or not) is valid on the date, else '0'.
char Other_Offer_BP_Valid(std::string_view session_id, std::string_view offer_id,
                          std::string_view date);

}  // namespace qzv
