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
// The distributor's AR_INV_TBL row with HAS_PACKAGE "1" dated within the SA period of the date,
// latest by DOC_DATE and then ADD_TIME, into the list: 0, or -1225 when none.
int Get_Last_Package_Invoice(std::string_view session_id, std::string_view distr_id,
                             std::string_view date, O_Flds& row);

}  // namespace qzv
