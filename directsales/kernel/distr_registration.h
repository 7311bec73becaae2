// The rules of registering a distributor that need no form: the characters a name may hold, the
// look-up of a value another distributor already holds, the month his join marks in his year
// status, the issue of his starter kit from stock and his registration-fee invoice.
#pragma once

#include <string>
#include <string_view>

namespace qzv::plat {
class Component;
}

namespace qzv {

// A name holding a character of code 33 to 64 (digits and most punctuation).
constexpr int Distr_Msg_Invalid_Name = -1108;

// 0 when no character of the text has a code from 33 to 64 ("!" up to "@"); else -1108.
// Blanks and the letters of either language pass.
int Check_Distr_Name(std::string_view text);
// Whether a distributor other than `distr_id` holds the value in the column of DS_DISTR_TBL.
bool Distr_Value_Taken(std::string_view session_id, std::string_view column, std::string_view value,
                       std::string_view distr_id);

// The month count a join marks: the period of the date among the fiscal periods of module "SA"
// minus 1, and 1 when that is below 1.
int Distr_Join_Month(std::string_view session_id, std::string_view join_date);
// The year status as a save stores it: normalised to 12 letters, then "N" at `join_month` for a
// new distributor; for an existing one only when `shift_period` - 1 equals `join_month`.
std::string Distr_Saved_Year_Status(std::string_view year_status, int join_month, int shift_period,
                                    bool is_new);

// The starter kit of a new distributor: the package's rows issued from the store on his join
// date by a stock-out voucher "ST_IS_STO_O".
struct T_Distr_Starter_Kit {
    std::string Package, Store, Date, Distr_Id, Doc_Type;
    // A row above the item's balance is issued all the same.
    bool Issue_Without_Stock = false;
    // In: the distributor's earlier kit voucher (deleted first); out: the voucher written, empty
    // when none was.
    std::string Voucher_Id;
};
// Without the package nothing is done. An earlier voucher is deleted; the rows the store can
// give (all with Issue_Without_Stock) go onto a new voucher at the item's cost, saved only when
// it has rows. The voucher is numbered by "ST_OUT_ST_VOU_ID" when that dictionary is known, else
// it takes the distributor's id. The owner form names the voucher's owner. 0 or the failure.
int Issue_Distr_Starter_Kit(plat::Component* owner, std::string_view session_id,
                            T_Distr_Starter_Kit& kit);

// A new distributor's registration-fee invoice.
struct T_Distr_Fees_Invoice {
    std::string Distr_Id, Service_Center, Date, Store, Item;
    // Credit ("CR", with the shipment) or cash ("CA").
    bool Credit = false;
    std::string Shipment;
    long double Fees = 0, Tax = 0;
    // Out: the invoice's number.
    std::string Inv_Id;
};
// One line of the item, quantity 1 at the fees, no points; owned by "other module"; saved in the
// caller's transaction. 0 or the save's failure.
int Write_Distr_Fees_Invoice(plat::Component* owner, std::string_view session_id,
                             T_Distr_Fees_Invoice& fees);

}  // namespace qzv
