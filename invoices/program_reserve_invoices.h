// Programme reserve invoices: for every distributor of a list one invoice (cash or credit) whose
// lines reserve programme items at no price (GIFT_TYPE 8, nothing issued: ST_QTY 0). The goods
// are issued later, when the reserve invoice is shipped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qzv {

// The grid-empty refusal of the process.
inline constexpr int Reserve_Inv_Empty_Grid = -1188;
// The line kind of a programme reserve line.
inline constexpr std::string_view Reserve_Line_Gift_Type = "8";

// The items that programmes not held offer, sorted by item.
std::vector<std::string> Load_Program_Items(std::string_view session_id);
// The condition on ITEM_ID (after the alias, "A." in a search) that lets only those items
// through: the placeholder "XXXX" or one of the items, in parentheses (so nothing when there are
// none).
std::string Program_Item_Filter(const std::vector<std::string>& items, std::string_view alias);

struct T_Reserve_Item {
    std::string Item_Id;
    long double Qty = 0;
};

// What the invoices are made of.
struct T_Reserve_Inv_Request {
    std::string Inv_Type;  // "CA" or "CR"
    std::string Doc_Date;
    std::string Loc_Id;
    std::string Shift_Id;
    std::string Branch_Id;
    std::vector<std::string> Distrs;  // an empty entry is skipped
    std::vector<T_Reserve_Item> Items;
};

// The invoices saved one by one inside the caller's transaction: 0, -1188 when no distributor
// or no item is given, or the first failing save, which stops the run. `invoice_ids` gets one
// entry per distributor entry: the saved invoice's number, empty when none was saved.
int Make_Program_Reserve_Invoices(std::string_view session_id, const T_Reserve_Inv_Request& request,
                                  std::vector<std::string>& invoice_ids);

}  // namespace qzv
