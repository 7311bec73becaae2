// Lookups the shipment forms and reports share: the texts of the shipment kinds, the addresses a
// distributor's shipments went to, the last weighing and items review of a shipment, the
// shipping-fee discount slices by points, a shipment found by its reference number, the packing
// weight and the user who prepared a shipment.
#pragma once

#include <string>
#include <string_view>

namespace qzv {

class O_Data_Table;
class O_Flds;
class Text_Lines;

// The reference number typed belongs to another shipment.
constexpr int DS_Ref_No_Used = 20060;

// The texts of a shipment kind (one letter, any case): O sales orders, E completion, I stock
// issue, C catalogues, F fixed invoice count; any other is the normal kind.
std::string Shipment_Kind_Arabic_Text(std::string_view code);
std::string Shipment_Kind_English_Text(std::string_view code);

// The distinct addresses of the distributor's shipments (under the extra condition when it is
// not blank), trimmed, without blank ones, each once, in place of the list's lines; 0.
int Get_Distr_Ship_Addresses(std::string_view session_id, std::string_view distr_id,
                             std::string_view extra_condition, Text_Lines& addresses);
// The credit returns ("RD") that fill a shipment's return grid, each once, into `returns`: those
// of the invoices, then those of the distributors dated after `after_date` that no shipment has
// taken (DS_SHIPMENT_RET_INV_TBL); by number within each part. 0 or the first read's code.
int Get_Shipment_Fill_Returns(std::string_view session_id, const Text_Lines& invoices,
                              const Text_Lines& distributors, std::string_view after_date,
                              Text_Lines& returns);
// The shipment's latest weighing, resp. items review, row (by TRANS_DATE, then ADD_TIME) into the
// fields: 0, or the read's not-found code (-1225).
int Get_Shipment_Last_Weighing(std::string_view session_id, std::string_view shipment_id,
                               O_Flds& row);
int Get_Shipment_Item_Review(std::string_view session_id, std::string_view shipment_id,
                             O_Flds& row);

// Appends the shipping-fee discount slices (FROM_BP, TO_BP, DISC_RATIO) kept in the key-value
// store to the destination; the load's code.
int Load_Ship_Fees_Disc(std::string_view session_id, O_Data_Table& destination);
// The DISC_RATIO of the last slice holding the points (FROM_BP <= bp <= TO_BP); 0 when none.
long double Get_Ship_Fees_Disc_Ratio(const O_Data_Table& slices, long double bp);

// The shipment of the reference number: 0 at once for a blank number, 0 with the id unchanged
// when no shipment has it, DS_Ref_No_Used when the current id is set and differs from the one
// found, else 0 with the id set to the shipment found.
int Find_Shipment_By_Ref_No(std::string_view session_id, std::string_view ref_no,
                            std::string_view current_id, std::string& shipment_id);

// The parameter DS_PACKING_WEIGHT, 0.5 when it is 0.
long double Get_Packing_Weight();

// Saves (inserts, module "SA", or updates) the shipment's preparation row with the receiver and
// today's date; the save's code.
int Save_Prepare_Receiver(std::string_view session_id, std::string_view shipment_id,
                          std::string_view receiver);
// The receiver of the shipment's preparation row: 0 with it, or the read's not-found code
// (-1225) with it empty.
int Get_Prepare_Receiver(std::string_view session_id, std::string_view shipment_id,
                         std::string& receiver);

}  // namespace qzv
