// The rules of the sales transactions enquiry run for a chosen dictionary: the field of a
// dictionary in its query, the grouping and ordering texts of the order entries with the
// ordering in words, the document kinds' condition, the report title and each document's added
// tax.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/text_search.h"
#include "reports/catalogue/order_entries.h"

namespace qzv {

// The column of a dictionary in the query: its table prefix ("INV_IT.", "ST_ITEM." ...), then
// "DA_" and the id for a distribution dictionary ("DICT_..."), else the code field given.
std::string Sa_Trans_Dict_Fld(std::string_view dict_id, std::string_view code_fld);

// The texts a run writes from the order entries.
struct T_Sa_Trans_Order {
    std::string Order_Option;  // the grouping columns, selected first
    std::string Group_By;
    std::string Order_By;
    T_Pair_Text Title;  // ORDER_TITLE
};

// The columns of the order entries in list order, the chosen "for" dictionary's as range_fld
// (appended when the list does not hold it), so that the rows sort as the groups follow the
// entries; GROUP BY and ORDER BY add the document's date and keys. The title names the entries
// in the same order.
T_Sa_Trans_Order Sa_Trans_Order(const std::vector<T_Order_Entry>& entries,
                                const T_Order_Entry& chosen, std::string_view range_fld);

// " AND ( " the ticked kinds' conditions joined by " OR " " )"; empty when none is ticked.
std::string Sa_Trans_Flag_Type(bool cash, bool ret_cash, bool credit, bool ret_credit);

// "كشف حركة المبيعات  ( " / " Sales Trans. Report ( " with the entry's text.
T_Pair_Text Sa_Trans_Report_Title(const T_Pair_Text& entry);

// The fields offered for additional conditions: "dictionary;column" lines, then one per
// distribution dictionary of the module "SA" with its column and names.
Text_Lines Sa_Trans_Selection_Specs(std::string_view session_id);

// The document's added tax from its tax rows; 0 without rows.
long double Sa_Trans_Added_Tax(std::string_view session_id, std::string_view doc_id,
                               std::string_view flag_type);

}  // namespace qzv
