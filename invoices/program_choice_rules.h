// The programme and offer choice of an invoice without its dialog: the candidates a distributor
// may take besides his programme choices (the BP offers of the whole invoice and the activation
// offers), the checks of the times the operator enters in the choice dialog, and the item rows
// the chosen times put on the invoice.
//
// Candidates (Init_Program_Choice_Table) carry OFFER_TYPE "TYPE_1" (a programme choice), "TYPE_2"
// (a BP offer) or "ACTIVATION"; the chosen rows and the result rows keep it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qzv {

class O_Data_Table;
class C_DS_Offer_BP_List;
class C_DS_Program_Offer_List;

inline constexpr std::string_view Offer_Choice_Type = "TYPE_2";
inline constexpr std::string_view Activation_Choice_Type = "ACTIVATION";
// "Too Much Times": more times than available or allowed.
inline constexpr int Choice_Too_Much_Times = 20073;
// "Rest BP Not Enough": the chosen times need more BP than allowed.
inline constexpr int Choice_Rest_BP_Not_Enough = 20069;

// PROG_ID, ANAME, LNAME, CHOICE, TIMES, BP, PROG_PREV_BP, OFFER_TYPE, ITEM_ID (the columns it
// lacks, in that order): one row the operator chose.
void Init_Program_Chosen_Table(O_Data_Table& table);

// What the invoice passes to the choice.
struct T_Choice_Invoice {
    long double Bp = 0;  // the invoice's total BP
    std::string Date;    // its offer date
    std::string Distr_Id;
    std::string Loc_Id;  // its sales location
};

// Appends to the candidates (given their columns first) a row per offer of the list that applies
// to the invoice, in list order: an activation offer (kind "2") only with
// DS_ACTIVATION_PROG_CHOOSE_ITEM '1' and activation times above 0 ("ACTIVATION", TIMES those
// times); an ordinary offer (kind "0") for the whole invoice (FOR_ALL_INV '1') whose OFFER_BP the
// invoice BP reaches ("TYPE_2", TIMES the whole times OFFER_BP fits in it). Each row has PROG_ID
// (the offer id), ANAME, LNAME and BP = OFFER_BP; an offer of OFFER_BP 0 is no candidate.
void Add_Offer_Candidates(const C_DS_Offer_BP_List& offers, const T_Choice_Invoice& invoice,
                          O_Data_Table& candidates);

// Appends to the result (given the columns of Init_Program_Choice_Items_Table first) the item
// rows of the chosen rows: a programme choice the items of its programme and choice; an offer one
// row per item entry of the offer (QTY the entry's, BP OFFER_BP); an activation offer its chosen
// item, QTY 1. Every row carries the chosen TIMES; the invoice quantity is QTY x TIMES. An offer
// not in the list (or no list) adds nothing.
void Add_Chosen_Items(const C_DS_Program_Offer_List& programs, const C_DS_Offer_BP_List* offers,
                      const O_Data_Table& chosen, O_Data_Table& result);

// ---- The dialog's checks.

// One programme row of the dialog.
struct T_Program_Times_Row {
    std::string Choice;      // PROGRAM_CHOICE
    int Times = 0;           // TIMES
    int Available = 0;       // AVAILABLE_TIMES
    int Max_Times = 0;       // MAX_TIMES
    long double Bp = 0;      // PROGRAM_BP
    long double Chosen = 0;  // CHOOSE_BP, the BP its accepted times take
};

// The times of the edited row: 0, or Choice_Too_Much_Times when its times (for a "C2" choice the
// times of every row with a MAX_TIMES above 0 together) pass its available times or its positive
// MAX_TIMES. Times 0 always pass.
int Program_Times_Check(const std::vector<T_Program_Times_Row>& rows, int edited);

// The allowed and the rest BP of the kinds "C1" and "C2".
struct T_Program_Kind_BP {
    long double Allowed_C1 = 0, Rest_C1 = 0;
    long double Allowed_C2 = 0, Rest_C2 = 0;
};
// The BP the rows of the kind (the choice's first two characters) take, the edited row at its
// times x PROGRAM_BP, the others at their CHOOSE_BP.
long double Program_Kind_Used_BP(const std::vector<T_Program_Times_Row>& rows, int edited,
                                 std::string_view kind);
// The BP of the kinds "C1", then "C2": 0 with both rests set to allowed less used, or
// Choice_Rest_BP_Not_Enough at the first kind whose allowed BP is below its used BP (the rests
// then as they were).
int Program_BP_Check(const std::vector<T_Program_Times_Row>& rows, int edited,
                     T_Program_Kind_BP& bp);

// The offers' times: the chosen BP of each offer row (times x OFFER_BP) against the invoice BP.
// 0 with the rest set to the invoice BP less their total, or Choice_Rest_BP_Not_Enough when the
// total passes the invoice BP (the rest then as it was).
int Offer_BP_Check(const std::vector<long double>& chosen_bp, long double inv_bp,
                   long double& rest);

// The condition on the activation items (table alias A): their BP (VOLUM) within
// DS_MIN_ACTIVATION_ITEM_BP and DS_MAX_ACTIVATION_ITEM_BP, both included.
std::string Activation_Item_Filter();

}  // namespace qzv
