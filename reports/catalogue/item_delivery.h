// The rules of the enquiries over items sold and not yet, or only later, issued from stock: the
// SQL pieces of the "for" dictionary of the items not delivered, the condition that narrows an
// item's balance to the row's store or distributor, and the first later sales-issue voucher of
// an invoice line.
#pragma once

#include <string>
#include <string_view>

#include "core/enumerations.h"

namespace qzv {

// The "for" kinds of the items not delivered, in the order of the combo.
enum T_Non_Dlv_Rep_Type : int { ndtItem = 0, ndtStore = 1, ndtDistr = 2 };

// The report query's pieces: the grouping fields, the added name fields and the field the code
// range bounds.
struct T_Non_Dlv_Pieces {
    std::string Order_Ctrl;
    std::string Obj_Fld_Name;
    std::string Rep_Fld_Name;
};

// The pieces of the dictionary and its key field K: the item "B.ITEM_ID" grouped, "B." + K
// bounded; the store and the distributor "A." + K + ",B.ITEM_ID" grouped with their names,
// "A." + K bounded. Another dictionary, or a key that is no column name, gives none.
T_Non_Dlv_Pieces Non_Dlv_Items_Pieces(std::string_view dict_id, std::string_view key_field);

// The line that narrows an item's undelivered balance to the row's store ("And A." + K) or
// distributor ("And B." + K), the value a literal; empty for the item kind or a key that is no
// column name.
std::string Non_Dlv_Balance_Condition(int rep_type, std::string_view key_field,
                                      std::string_view value);

// The first sales-issue voucher of an invoice line's item dated unlike the invoice: its id, date
// and quantity; none found leaves them empty and 0.
struct T_Later_Issue {
    std::string Vou_Id;
    std::string Vou_Date;
    long double Qty = 0;
};
T_Later_Issue First_Later_Issue(std::string_view session_id, std::string_view inv_type,
                                std::string_view inv_id, std::string_view item_id,
                                std::string_view inv_date);

// The invoice group's value: the id, " - بتاريخ : " or " - Date : ", and the date as a
// Gregorian day-month-year.
std::string Dlv_Invoice_Caption(T_Language side, std::string_view inv_id,
                                std::string_view inv_date);

}  // namespace qzv
