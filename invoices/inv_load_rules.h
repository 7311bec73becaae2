// The database questions the invoice form asks when an existing invoice is opened: whether a
// return of it exists, the number of its stock voucher, and the distributor's last invoice of a
// period that carried his package.
#pragma once

#include <string>
#include <string_view>

namespace qzv {

class O_Flds;

// Whether an AR_INV_TBL row of the sale's return type (RC for CA, RD for CR) names the invoice
// as ORG_INV_ID; never for a type that has no return.
bool Has_Return_Invoice(std::string_view session_id, std::string_view flag_type,
                        std::string_view doc_id);
// VOU_ID of the stock voucher header of the transaction type whose ORG_VOU is the invoice's
// number; empty when none.
std::string Load_Stock_Voucher_Id(std::string_view session_id, std::string_view trans_type,
                                  std::string_view doc_id);

}  // namespace qzv
