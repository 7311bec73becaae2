// The rules a return checks on what stays with the distributor once it is saved: the prizes of
// the whole-invoice BP offers that the source invoice no longer earns, the programmes and the
// invoice offers his remaining BP must still cover, and the exchange of a returned row.
#pragma once

#include <string>

namespace qzv {

constexpr int Ret_Msg_Offers_BP = 20035;
constexpr int Ret_Msg_Set_Offer = 20081;
constexpr int Ret_Msg_Reserved_In_Stock = 20077;
constexpr int Ret_Msg_Change_Days = 20085;

// A whole-invoice offer's prize row after the return: the times the prize was given, g, are
// n (the offer's times for the source BP), or OLD_QTY / the offer line's quantity truncated when
// that quantity is above 0; m is the times the BP that stays still earns. With g - m below 1
// nothing of the prize goes back; else QTY = line quantity x (g - m), ST_QTY at most OLD_ST_QTY.
struct T_Ret_Prize_Return {
    bool Returned = false;
    long double Qty = 0, St_Qty = 0;
};
T_Ret_Prize_Return Ret_BP_Offer_Prize(int n, int m, long double line_qty, long double old_qty,
                                      long double old_st_qty);

// The programmes check: the distributor's month BP N less his programmes' BP P must still cover
// the return's added BP; true when it does not (20035).
bool Ret_Programs_Exceeded(long double month_bp, long double programs_bp, long double return_bp);

// The invoice-offer check: D = the BP left to the distributor less the BP of the offers he keeps.
// The offer fails when D is above 0, as the check has always counted it (whether it should fail
// below 0 instead is the business owner's open question, so the test stays in this one place).
bool Ret_Inv_Offer_Fails(long double diff_bp);

// The three numbers of a 20035 message with their labels, after its heading, in Arabic and in
// English. The heading and the second and third labels name which offers were checked.
enum class T_Ret_Offer_Check { Programs, Inv_Offers, Item_Offers };
struct T_Ret_Offer_Msg {
    std::string AText, LText;
};
T_Ret_Offer_Msg Ret_Offer_Msg(T_Ret_Offer_Check check, long double first, long double second,
                              long double third);

// The exchange check of a returned row. With DS_NO_INV_IF_RSRV '1' an item of which some part is
// still unissued on the source is refused (20077) while the store holds at least that part;
// with nothing left unissued and DS_MAX_DAYS_FOR_CHANGE of 1 or more, a source older than that
// many days before the exchange date is refused (20085). 0 when it passes.
int Ret_Change_Row_Check(const std::string& no_inv_if_rsrv, int max_change_days,
                         long double unissued_qty, long double store_balance,
                         const std::string& src_date, const std::string& change_date);
// The balance needs reading only when one of the two parameters is set ('1', or days not 0).
bool Ret_Change_Check_Needed(const std::string& no_inv_if_rsrv, int max_change_days);

}  // namespace qzv
