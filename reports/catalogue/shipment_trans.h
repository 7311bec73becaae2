// The shipment transactions enquiry's rules: the fragments a run writes for the "for" dictionary
// (an ordinary dictionary of the shipment row, one of the shipment's status documents, or none),
// the grouping order, the payment condition, the report title and the per-row figures.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/field_sql.h"
#include "reports/catalogue/pair_declarations.h"

namespace qzv {

// The table id of the shipment's status documents (DS_SHIPMENT_TRANS_TBL): a dictionary on it is
// a transaction dictionary, whose documents are told apart by TRANS_TYPE = its initial value.
inline constexpr std::string_view Ship_Trans_Table_Id = "DSSHTR";
// The transaction dictionary read from the invoices as receipts.
inline constexpr std::string_view Ship_Receipt_Dict_Id = "PR";

// A "for" or grouping dictionary as the fragments need it.
struct T_Ship_Dict {
    std::string Dict_Id;    // empty for "None"
    std::string Fld;        // the field codes are found by
    bool Is_Trans = false;  // a transaction dictionary
    std::string Init_Value;

    bool Is_Receipt() const { return Is_Trans && Dict_Id == Ship_Receipt_Dict_Id; }
};

// The sixteen "for" dictionaries, in the order the combo shows them.
const std::vector<std::string>& Ship_Trans_For_Dicts();

// FIELD_FILTER: " And C>=:FROM_ID_VAL And C<=:TO_ID_VAL", C "TRANS.DOC_ID" for receipts,
// "TRANS.DS_SHIPMENT_TRANS" for other documents, else the dictionary id "." its field; empty
// without a dictionary.
T_Sql_Fragment Ship_Trans_Field_Filter(const T_Ship_Dict& for_dict, std::string_view from_id,
                                       std::string_view to_id);
// ORDER_BY: "table.field," per entry ("TRANS.DS_SHIPMENT_TRANS," for documents), then the
// shipment's date, add date and add time.
std::string Ship_Trans_Order_By(const std::vector<T_Ship_Dict>& entries);
// DATE_FILTER on TRANS.DOC_DATE (receipts), TRANS.TRANS_DATE (other documents),
// DS_SHIPMENT.DLV_DATE (the receiver) or DS_SHIPMENT.DOC_DATE; the dates bound.
T_Sql_Fragment Ship_Trans_Date_Filter(const T_Ship_Dict& for_dict, std::string_view from_date,
                                      std::string_view to_date);
// PAY_FILTER of the payment option 0 (all) to 3 (paid but less than the amount).
std::string Ship_Trans_Pay_Filter(int payment_status);

// The documents joined for a transaction dictionary; all empty otherwise. A shipment then prints
// once for each document of that kind that names it.
struct T_Ship_Trans_Join {
    std::string Tables;
    std::string Flds;
    T_Sql_Fragment Join_Filter;
};
T_Ship_Trans_Join Ship_Trans_Join(const T_Ship_Dict& for_dict);

// REP_TITLE of the "for" entry.
T_Pair_Text Ship_Trans_Title(const T_Pair_Text& entry);

// The paid amount shown: the row's, at most the shipment's amount.
long double Ship_Shown_Paid(long double paid, long double amount);
// The programmes of the shipment: the quantity of its invoices' lines of gift type "8"; 0
// without lines.
long double Shipment_Programs_Count(std::string_view session_id, std::string_view shipment_id);

}  // namespace qzv
