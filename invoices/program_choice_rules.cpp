// The programme and offer choice of an invoice: the offer candidates, the items of the chosen
// rows and the checks of the choice dialog.
#include "invoices/program_choice_rules.h"

#include <memory>

#include "core/data_table.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "directsales/kernel/offer_bp.h"
#include "directsales/kernel/program_offer.h"
#include "directsales/kernel/program_offer_choices.h"
#include "directsales/kernel/sa_params.h"

namespace qzv {

namespace {

// Offer kinds (FOR_PROGRAMS) the choice offers.
constexpr int Choice_Ordinary_Offer = 0;
constexpr int Choice_Activation_Offer = 2;

// A candidate row of the offer: PROG_ID, names, TIMES, BP = OFFER_BP and the type.
void Add_Offer_Candidate(const TC_DS_OFFER_BP& offer, std::string_view type, int times,
                         O_Data_Table& candidates) {
    const int row = candidates.Add_Empty_Row() - 1;
    candidates.Set_Cell_AsText("PROG_ID", row, offer.ID_Prop->AsText());
    candidates.Set_Cell_AsText("ANAME", row, offer.Get_Prop("ANAME")->AsText());
    candidates.Set_Cell_AsText("LNAME", row, offer.Get_Prop("LNAME")->AsText());
    candidates.Set_Cell_AsInt("TIMES", row, times);
    candidates.Set_Cell_AsNum("BP", row, offer.Get_Prop("OFFER_BP")->AsNum());
    candidates.Set_Cell_AsText("OFFER_TYPE", row, type);
}

// A result row of an offer or activation item.
void Add_Offer_Item(const O_Data_Table& chosen, int row, std::string_view item_id, long double qty,
                    O_Data_Table& result) {
    // `chosen` and `result` have separate row numbers: `row` is read from and `out` is written to.
    // An offer of three items gives three result rows, each with the full BP and TIMES of the
    // chosen row, so adding up BP over the result would count that offer three times. QTY is
    // written as passed, not multiplied by TIMES.
    const int out = result.Add_Empty_Row() - 1;
    result.Set_Cell_AsText("PROG_ID", out, chosen.Get_Cell_AsText("PROG_ID", row));
    result.Set_Cell_AsNum("BP", out, chosen.Get_Cell_AsNum("BP", row));
    result.Set_Cell_AsText("ITEM_ID", out, item_id);
    result.Set_Cell_AsNum("QTY", out, qty);
    result.Set_Cell_AsInt("TIMES", out, chosen.Get_Cell_AsInt("TIMES", row));
    result.Set_Cell_AsText("OFFER_TYPE", out, chosen.Get_Cell_AsText("OFFER_TYPE", row));
}

// Checks one kind: its rest set, or the refusal.
int Kind_BP_Check(const std::vector<T_Program_Times_Row>& rows, int edited, std::string_view kind,
                  long double allowed, long double& rest) {
    const long double used = Program_Kind_Used_BP(rows, edited, kind);
    // Using exactly the allowed BP passes and leaves a rest of 0. On a refusal `rest` keeps its
    // earlier value.
    if (allowed < used) return Choice_Rest_BP_Not_Enough;
    rest = allowed - used;
    return 0;
}

}  // namespace

// Only missing columns are added, so a table that already has some of them, or has been through
// here before, keeps its columns and gets no duplicates.
void Init_Program_Chosen_Table(O_Data_Table& table) {
    for (std::string_view id : {"PROG_ID", "ANAME", "LNAME", "CHOICE"})
        if (table.Get_Col_Index(id) < 0) table.Add_Column(id, IS_TEXT, id);
    for (std::string_view id : {"TIMES", "BP", "PROG_PREV_BP"})
        if (table.Get_Col_Index(id) < 0) table.Add_Column(id, IS_NUMBER, id);
    for (std::string_view id : {"OFFER_TYPE", "ITEM_ID"})
        if (table.Get_Col_Index(id) < 0) table.Add_Column(id, IS_TEXT, id);
}

void Add_Offer_Candidates(const C_DS_Offer_BP_List& offers, const T_Choice_Invoice& invoice,
                          O_Data_Table& candidates) {
    Init_Program_Choice_Table(candidates);
    const bool activation = Get_SA_Params().Logic("DS_ACTIVATION_PROG_CHOOSE_ITEM") == Logic_True;
    // Each offer is measured on its own against the whole invoice BP, so the candidates together
    // may need more BP than the invoice has. The sum of the chosen ones is compared with it in
    // Offer_BP_Check.
    for (int i = 0; i < offers.Count(); ++i) {
        const TC_DS_OFFER_BP& offer = *offers.Get_Item(i);
        // An offer of a kind other than these two is passed over, and so is an ordinary offer
        // whose FOR_ALL_INV is not set.
        const int kind = Offer_BP_Kind(offer);
        if (kind == Choice_Activation_Offer) {
            if (!activation) continue;
            const int times = offer.get_activation_offer_times(invoice.Loc_Id, invoice.Distr_Id,
                                                               invoice.Bp, invoice.Date, "", "");
            if (times > 0) Add_Offer_Candidate(offer, Activation_Choice_Type, times, candidates);
        } else if (kind == Choice_Ordinary_Offer &&
                   offer.Get_Prop("FOR_ALL_INV")->AsLogic() == Logic_True) {
            // offer_Times is 0 both when the invoice BP does not reach OFFER_BP and for an offer
            // without a BP step, which no number of times could fill.
            const int times = offer.offer_Times(invoice.Bp);
            if (times > 0) Add_Offer_Candidate(offer, Offer_Choice_Type, times, candidates);
        }
    }
}

// OFFER_TYPE decides where a chosen row's items come from: the programme list, the offer's own
// item list, or the ITEM_ID held in the row itself. A row of another type adds nothing. Rows are
// appended to `result`, which is not emptied first.
void Add_Chosen_Items(const C_DS_Program_Offer_List& programs, const C_DS_Offer_BP_List* offers,
                      const O_Data_Table& chosen, O_Data_Table& result) {
    for (int row = 0; row < chosen.Rows_Count(); ++row) {
        const std::string type = chosen.Get_Cell_AsText("OFFER_TYPE", row);
        const std::string id = chosen.Get_Cell_AsText("PROG_ID", row);
        if (type == Program_Choice_Offer_Type) {
            // A programme row is known by its id together with its choice code; the two make the
            // prize row id, from which the month is taken.
            const std::string code = chosen.Get_Cell_AsText("CHOICE", row);
            programs.add_items2table(id, Prize_Row_Choice_Month(Program_Prize_Row_Id(id, code)),
                                     result, chosen.Get_Cell_AsInt("TIMES", row), code);
        } else if (type == Offer_Choice_Type) {
            const TC_DS_OFFER_BP* offer = offers != nullptr ? offers->Get_Offer_Bp_id(id) : nullptr;
            // Without an offer list, or with an id that is not in it, the row is skipped and the
            // remaining rows are still handled.
            if (offer == nullptr) continue;
            const std::unique_ptr<C_DS_Items_Offer> items = offer->Get_Offer_Items();
            for (int i = 0; i < items->count(); ++i)
                Add_Offer_Item(chosen, row, items->Get_Item(i)->Item_Id, items->Get_Item(i)->Qty,
                               result);
        } else if (type == Activation_Choice_Type) {
            // An activation row stands for a single item picked by the user, so its quantity is
            // always 1 whatever TIMES says.
            Add_Offer_Item(chosen, row, chosen.Get_Cell_AsText("ITEM_ID", row), 1, result);
        }
    }
}

// `edited` must be a valid index of `rows`, as the row is taken before any test.
int Program_Times_Check(const std::vector<T_Program_Times_Row>& rows, int edited) {
    const T_Program_Times_Row& row = rows[static_cast<std::size_t>(edited)];
    // Setting a row back to 0 times passes even while the other rows are over the limit, so a
    // choice can always be taken back.
    if (row.Times == 0) return 0;
    int times = row.Times;
    // A "C2" choice shares its limit with other rows, so the sum of their times is tested in place
    // of the row's own. The rows are picked by Max_Times above 0, not by their choice, and the
    // edited row is counted when it has such a maximum. With times of 1 and 2 on two such rows the
    // sum is 3, which an Available of 2 refuses.
    if (Is_Program_Choice_C2(row.Choice)) {
        times = 0;
        for (const T_Program_Times_Row& other : rows)
            if (other.Max_Times > 0) times += other.Times;
    }
    // A Max_Times of 0 means the row has no maximum of its own, and only Available limits it.
    if (times > row.Available || (row.Max_Times > 0 && times > row.Max_Times))
        return Choice_Too_Much_Times;
    return 0;
}

long double Program_Kind_Used_BP(const std::vector<T_Program_Times_Row>& rows, int edited,
                                 std::string_view kind) {
    // A third-month "C2" choice counts every "C2" row at its times x BP: the same rows and,
    // with CHOOSE_BP kept at the accepted times, the same sum as below.
    long double used = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (!Same_Text(Program_Choice_Kind(rows[r].Choice), kind)) continue;
        // The edited row counts at its new times x BP, because its Chosen may still hold the value
        // from before the edit; the other rows count at Chosen. An edited row of 2 x 100 beside a
        // row of the same kind with 150 chosen gives 350.
        used += static_cast<int>(r) == edited ? rows[r].Times * rows[r].Bp : rows[r].Chosen;
    }
    return used;
}

int Program_BP_Check(const std::vector<T_Program_Times_Row>& rows, int edited,
                     T_Program_Kind_BP& bp) {
    // "C1" is checked first, and its refusal ends the check with both rests unchanged. When only
    // "C2" is refused, Rest_C1 has already been set.
    if (const int error = Kind_BP_Check(rows, edited, "C1", bp.Allowed_C1, bp.Rest_C1); error != 0)
        return error;
    return Kind_BP_Check(rows, edited, "C2", bp.Allowed_C2, bp.Rest_C2);
}

int Offer_BP_Check(const std::vector<long double>& chosen_bp, long double inv_bp,
                   long double& rest) {
    long double total = 0;
    for (long double bp : chosen_bp) total += bp;
    // A total equal to the invoice BP is accepted: 300 and 200 chosen on an invoice of 500 leave a
    // rest of 0, while 300 and 250 are refused and `rest` stays as it was. With nothing chosen the
    // rest is the whole invoice BP.
    if (total > inv_bp) return Choice_Rest_BP_Not_Enough;
    rest = inv_bp - total;
    return 0;
}

std::string Activation_Item_Filter() {
    // The item master keeps an item's BP in VOLUM; it has no ITEM_BP column.
    const TC_SA_Params& params = Get_SA_Params();
    // The text is a condition without "where", and the query that takes it must give the item
    // table the alias A. Both limits are included.
    return "A.VOLUM >= " + Sql_Text_Literal(Num_To_Str(params.Num("DS_MIN_ACTIVATION_ITEM_BP"))) +
           " AND A.VOLUM <= " +
           Sql_Text_Literal(Num_To_Str(params.Num("DS_MAX_ACTIVATION_ITEM_BP")));
}

}  // namespace qzv
