// What the cash invoice batch reads for the counter that serves one distributor after another:
// the date and shift its invoices take, the distributor's data with his BP of the month, and the
// stored cash invoices and returns whose numbers the invoice forms hand to it.
#pragma once

#include <string>
#include <string_view>

namespace qzv {

// An unknown distributor or invoice number.
inline constexpr int Cash_Batch_Not_Found = -1106;

// The shift the batch's invoices belong to: the open shift's id and last open date; without an
// open shift no id and the program's today.
struct T_Cash_Batch_Shift {
    std::string Shift_Id;
    std::string Shift_Date;
};
T_Cash_Batch_Shift Cash_Batch_Shift(std::string_view session_id);

// The distributor as the batch shows him, with his own net BP and his whole subtree's (his
// ICODE) from the first to the last day of the month of the date.
struct T_Cash_Batch_Distr {
    std::string AName, LName, Address, Telephone, ICode;
    long double Personal_BP = 0;
    long double Total_BP = 0;
};
// 0, or Cash_Batch_Not_Found for an empty or unknown distributor.
int Cash_Batch_Distr(std::string_view session_id, std::string_view distr_id,
                     std::string_view doc_date, T_Cash_Batch_Distr& out);

// A stored invoice of the type ("CA" or "RC") as a row of the batch's grids: its row key, its
// distributor with his name, its net after tax, its BP and (for a return) its source invoice.
struct T_Cash_Batch_Inv {
    std::string S_Serial, Distr_Id, Distr_AName, Distr_LName, Org_Inv_Id;
    long double Net = 0;
    long double Total_BP = 0;
};
// 0, or Cash_Batch_Not_Found for an empty or unknown number.
int Cash_Batch_Invoice(std::string_view session_id, std::string_view flag_type,
                       std::string_view doc_id, T_Cash_Batch_Inv& out);

}  // namespace qzv
