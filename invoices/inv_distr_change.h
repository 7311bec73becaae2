// The change of an invoice's distributor: the invoice, its returns, every stock voucher made for
// them and, when the invoice was exchanged, the exchange document and the exchange's new invoice
// (followed in turn) take the new distributor, and one log row per invoice moved is written to
// DS_ISSUE_DEL_TBL (REC_OWNER "3", ITEM_ID the new distributor, DISTR_ID the former one).
#pragma once

#include <set>
#include <string>
#include <string_view>

namespace qzv {

// The log's mark of a distributor change.
inline constexpr std::string_view Distr_Change_Rec_Owner = "3";

// The stock voucher type of an invoice type: "SL_IS_SLO_O" for CA and CR, "SL_RC_SLI_I" for any
// other.
std::string_view Get_Inv_St_Trans_Type(std::string_view inv_type);
// The VOU_ID of the invoice's sales issue voucher; empty when it has none.
std::string Show_Inv_St_Vou(std::string_view session_id, std::string_view inv_type,
                            std::string_view inv_id);

// The returns of the invoice (RC for CA, else RD) and their stock vouchers take the new
// distributor, in the order of their ids: 0 or the first failure.
int Move_Returns_To_Distr(std::string_view session_id, std::string_view inv_type,
                          std::string_view inv_id, std::string_view new_distr);

// One invoice and all it carries along, each step only after the last succeeded: its returns,
// the invoice, its stock vouchers, its exchange (whose new invoice moves through this same
// routine), then its log row. `moved` holds the invoices already moved in this change, so that a
// chain of exchanges that comes back to one of them ends there. 0 or the first failure.
int Move_Inv_To_Distr(std::string_view session_id, std::string_view inv_type,
                      std::string_view inv_id, std::string_view new_distr,
                      std::set<std::string>& moved);

// The whole change in one session transaction (the caller's when one is open): -1108 when the
// new distributor is blank or is the invoice's own, -1225 when the invoice is not there, else
// Move_Inv_To_Distr's result; a failure leaves every row as it was.
int Change_Inv_Distr(std::string_view session_id, std::string_view inv_type,
                     std::string_view inv_id, std::string_view new_distr);

}  // namespace qzv
