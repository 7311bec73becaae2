// The load of a bonus calculation.
#include "bonus/month_load.h"

#include "bonus/bonus_amounts.h"
#include "bonus/bonus_plan_caches.h"
#include "bonus/bonus_plan_view.h"
#include "bonus/month_results.h"
#include "core/field_records.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/companies.h"
#include "data/fiscal_periods.h"
#include "data/query.h"
#include "data/sql_runners.h"
#include "directsales/kernel/icode.h"
#include "directsales/kernel/year_status.h"

namespace qzv {

namespace {

// The bounds of the year's periods before the period: "9999" for both when there is none.
void Earlier_Periods(const o_periods_basic& periods, const T_Bonus_Period& period,
                     std::string& first, std::string& last) {
    // The first period of the year that holds the period's start date; periods are numbered on
    // across years, so it need not be 1.
    const int first_no = periods.Year_Order_Start_Period(periods.Year_Order(period.From_Date));
    const int last_no = period.Period_No - 1;
    // True for the first period of a year: with period 13 opening the year, the last earlier one
    // would be 12. The bounds "9999" then match no three-digit period, and the year bonus comes
    // out empty.
    if (last_no < first_no) {
        first = last = "9999";
    } else {
        // Periods are compared as text in the query, so they are padded: "009" sorts before "010",
        // while "9" would sort after "10". Period 15 of a year that starts at 13 gives "013" to
        // "014".
        first = Int_To_Padded_Text(first_no, 3);
        last = Int_To_Padded_Text(last_no, 3);
    }
}

// The distributors a calculation loads: those not held, of the root's downline when a root code
// is given.
void Add_Loaded_Distrs_Condition(std::string_view root_icode, Text_Lines& lines) {
    // Null needs its own test because a comparison with it is never true in SQL. The brackets keep
    // the three alternatives together when the downline condition is added with And. The alias A
    // must be the distributor table in both queries that use this.
    lines.add(" Where (A.HELD =" + Sql_Text_Literal("0") + " Or A.HELD =" + Sql_Text_Literal("") +
              " Or A.HELD Is Null)");
    if (!root_icode.empty()) lines.add(" And " + ICode_Downline_Condition("A.ICODE", root_icode));
}

// How many distributors the load gives (0 when the count cannot be read).
int Loaded_Distrs_Count(std::string_view session_id, std::string_view root_icode) {
    // Shares its condition with the load itself, so both select the same distributors. The count
    // only sizes the reservation, which is why a failed read can give 0 and let the load go on.
    Text_Lines lines{"Select Count(*) As DISTR_COUNT From &DS_DISTR_TBL A"};
    Add_Loaded_Distrs_Condition(root_icode, lines);
    O_Flds row;
    if (Get_Sql_Rec(session_id, lines, nullptr, row) != 0) return 0;
    return row.get_int("DISTR_COUNT");
}

// Builds the query with one row per distributor in mind: each sub-query is grouped by DISTR_ID, so
// its join cannot multiply rows. The joins are left joins, so a distributor without points, bonus
// or deductions is still loaded, with nulls that later read as 0.
Text_Lines Month_Load_Sql(const T_Bonus_Period& period, const std::string& first,
                          const std::string& last, std::string_view root_icode,
                          T_Month_Load_Kind kind) {
    const std::string p = Sql_Text_Literal(period.Period_Text);
    const std::string from = Sql_Text_Literal(period.From_Date);
    const std::string to = Sql_Text_Literal(period.To_Date);
    const bool month_run = kind == T_Month_Load_Kind::Month_Run;
    Text_Lines lines{
        "Select A.DISTR_ID,A.DISTR_STATUS,A.LAST_INV_DATE,A.JOIN_DATE,A.YEAR_DISTR_TYPE",
        " ,A.YEAR_STATUS,A.SPONSOR_ID,A.MAX_TYPE_LEVEL,A.MAX_BONUS_RATIO,A.DISTR_LEVEL",
        " ,A.CURRENT_DISTR_TYPE_ID,A.SEPARATED_LEVEL",
        " ,B.BP,B.BV,EXTRA.TAX_STATUS,YB.YEAR_BONUS,DED.DISTR_DEDUCTION",
        " ,M.DISTR_ID As KEPT_DISTR_ID,M.START_MAX_TYPE_LEVEL,M.START_MAX_BONUS_RATIO"};
    if (month_run) lines.add(" ,ACT.ACTIVATION_AMOUNT");
    lines.add(" From &DS_DISTR_TBL A");
    lines.add(" left join &DS_DISTR_PERIOD_TBL B on (B.DISTR_ID = A.DISTR_ID and B.PERIOD_NO =" +
              p + ")");
    lines.add(" left join &DS_DISTR_EXTRA_TBL EXTRA on (EXTRA.DISTR_ID = A.DISTR_ID)");
    // Each part is coalesced on its own, because one null would make the whole sum of that row
    // null and lose its other bonuses.
    lines.add(
        " left join (Select Y.DISTR_ID,Sum(Coalesce(Y.PD_BONUS_ACTUAL,0)"
        "+Coalesce(Y.DIR_BONUS,0)+Coalesce(Y.GOLD_BONUS,0)+Coalesce(Y.SAPHIRE_BONUS,0)"
        "+Coalesce(Y.DIAMOND_BONUS,0)+Coalesce(Y.FIXED_DIR_BONUS,0)) As YEAR_BONUS");
    lines.add("   From &DS_MONTH_CALC_DISTR_TBL Y Where Y.PERIOD_NO >=" + Sql_Text_Literal(first) +
              " And Y.PERIOD_NO <=" + Sql_Text_Literal(last));
    lines.add("   Group By Y.DISTR_ID) YB on (YB.DISTR_ID = A.DISTR_ID)");
    if (month_run) {
        lines.add(" left join (Select I.DISTR_ID,Sum(I.CARD_AMNT*I.VOU_SIGN) As ACTIVATION_AMOUNT");
        lines.add("   From &AR_INV_TBL I Where I.DOC_DATE >=" + from + " And I.DOC_DATE <=" + to);
        lines.add("   And (I.VOID <" + Sql_Text_Literal("1") + " Or I.VOID Is Null)");
        lines.add("   Group By I.DISTR_ID) ACT on (ACT.DISTR_ID = A.DISTR_ID)");
    }
    lines.add(" left join (Select E.DISTR_ID,Sum(E.NET_VAL) As DISTR_DEDUCTION");
    lines.add("   From &DS_DISTR_BONUS_DEDUCT_TBL E");
    // The first seven characters of the start date are its year and month: 2024-03-01 gives
    // 2024-03. The in-memory load compares whole dates instead.
    if (month_run)
        lines.add("   Where E.BONUS_DATE =" + Sql_Text_Literal(period.From_Date.substr(0, 7)));
    else
        lines.add("   Where E.FROM_DATE >=" + from + " And E.FROM_DATE <=" + to);
    lines.add("   And (E.VOID <" + Sql_Text_Literal("1") + " Or E.VOID Is Null)");
    lines.add("   Group By E.DISTR_ID) DED on (DED.DISTR_ID = A.DISTR_ID)");
    // KEPT_DISTR_ID is null when the period has no month row for the distributor, which is how the
    // load tells a first run from a re-run.
    lines.add(
        " left join &DS_MONTH_CALC_DISTR_TBL M on (M.DISTR_ID = A.DISTR_ID and M.PERIOD_NO =" + p +
        ")");
    Add_Loaded_Distrs_Condition(root_icode, lines);
    return lines;
}

// An empty status, which is also what a distributor without an extra row gives, is Plain. MERCHANT
// is matched after trimming but in this exact case; other texts are Other.
T_Tax_Kind Tax_Kind_Of(std::string_view status) {
    if (Is_Empty_Text(status)) return T_Tax_Kind::Plain;
    return Trim_Text(status) == "MERCHANT" ? T_Tax_Kind::Merchant : T_Tax_Kind::Other;
}

}  // namespace

// Fills the record step by step, so on false it may already be partly changed. False also comes
// back when the period has no start date. Text "3" becomes number 3 and period text "003".
bool Read_Bonus_Period(std::string_view session_id, std::string_view period_no,
                       T_Bonus_Period& period) {
    const o_periods_basic* periods = Get_Comp_Periods(session_id, "SA");
    if (periods == nullptr) return false;
    period.Period_No = Str_To_Int(period_no);
    period.Period_Text = Int_To_Padded_Text(period.Period_No, 3);
    period.From_Date = periods->Start_Date_Of_Period(period.Period_No);
    period.To_Date = periods->End_Date_Of_Period(period.Period_No);
    // Characters 5 and 6 of the date are the month, so 2024-03-01 gives 3. A date that is too
    // short gives 0, as substr would throw past its end.
    period.From_Month =
        period.From_Date.size() >= 7 ? Str_To_Int(period.From_Date.substr(5, 2)) : 0;
    return !period.From_Date.empty();
}

// Appends to whatever the tree already holds. Without periods it returns -1, and when the query
// cannot be opened its code, in both cases before a record is added.
int Load_Month_Distrs(std::string_view session_id, const T_Bonus_Period& period,
                      std::string_view root_icode, T_Month_Load_Kind kind,
                      const T_Bonus_Params& params, T_Bonus_Tree& tree) {
    const o_periods_basic* periods = Get_Comp_Periods(session_id, "SA");
    if (periods == nullptr) return -1;
    std::string first, last;
    Earlier_Periods(*periods, period, first, last);
    // Room for every record at once, and the rows read forward, each let go once it is read.
    tree.Reserve(tree.Count() + Loaded_Distrs_Count(session_id, root_icode));
    O_Query query;
    query.set_unidirection(Logic_True);
    const Text_Lines lines = Month_Load_Sql(period, first, last, root_icode, kind);
    if (const int result = Open_Sql_Lines(session_id, lines, nullptr, query); result != 0)
        return result;
    // Column positions are looked up once here, so the loop does not search by name for each of
    // these values in every row.
    const int c_id = query.Column_Of("DISTR_ID"), c_sponsor = query.Column_Of("SPONSOR_ID");
    const int c_level = query.Column_Of("DISTR_LEVEL"), c_status = query.Column_Of("DISTR_STATUS");
    const int c_types = query.Column_Of("YEAR_DISTR_TYPE");
    const int c_year = query.Column_Of("YEAR_STATUS");
    const int c_max_type = query.Column_Of("MAX_TYPE_LEVEL");
    const int c_max_ratio = query.Column_Of("MAX_BONUS_RATIO");
    const int c_bp = query.Column_Of("BP"), c_bv = query.Column_Of("BV");
    const int c_tax = query.Column_Of("TAX_STATUS"), c_year_bonus = query.Column_Of("YEAR_BONUS");
    const int c_deduction = query.Column_Of("DISTR_DEDUCTION");
    const int c_activation = query.Column_Of("ACTIVATION_AMOUNT");
    const int c_kept = query.Column_Of("KEPT_DISTR_ID");
    const int c_kept_type = query.Column_Of("START_MAX_TYPE_LEVEL");
    const int c_kept_ratio = query.Column_Of("START_MAX_BONUS_RATIO");
    // A negative position means the query has no such column and reads as 0. The in-memory load
    // depends on this for ACTIVATION_AMOUNT, which its query does not select.
    auto num = [&query](int column) {
        return column < 0 ? 0 : Text_To_Num(query.AsText_At(column));
    };
    // The standing as loaded, fingerprinted as the writes fingerprint theirs.
    std::vector<std::pair<int, bool>> standing;
    // Follows the order of Standing_Columns, since loaded_standing pairs the two lists by index.
    // The flag tells whether the column is a number.
    for (const auto& [name, number] : Standing_Columns())
        standing.emplace_back(query.Column_Of(name), number);
    auto loaded_standing = [&] {
        T_Standing_Fingerprint fingerprint;
        for (std::size_t k = 0; k < standing.size(); ++k) {
            const std::string& name = Standing_Columns()[k].first;
            const std::string text = query.AsText_At(standing[k].first);
            // Text is taken as it is, but an empty number is recorded as no number, so it is not
            // mistaken for a stored 0.
            if (!standing[k].second)
                fingerprint.Text(name, text);
            else if (Is_Empty_Text(text))
                fingerprint.No_Num(name);
            else
                fingerprint.Num(name, Text_To_Num(text));
        }
        return fingerprint.Value();
    };
    T_Status_Windows windows;
    for (; query.not_eof(); query.Next()) {
        // The reference is taken only after Add, which may move the nodes as the tree grows; it
        // must not be kept for the next row.
        const int i = tree.Add(Trim_Text(query.AsText_At(c_id)), query.AsText_At(c_sponsor));
        T_Bonus_Node& node = tree.Nodes[i];
        node.Loaded = true;
        node.Loaded_Standing = loaded_standing();
        node.Distr_Level = static_cast<std::int32_t>(num(c_level));
        node.Distr_Current_Status = Distr_Status_Of_Char(query.AsText_At(c_status));
        const std::string year_status = Normalize_Year_Status(query.AsText_At(c_year));
        // Copies exactly twelve characters, one for each month, so the normalized text must not be
        // shorter.
        std::copy_n(year_status.begin(), 12, node.Year_Status.begin());
        const T_Year_Distr_Type types = Split_Year_Distr_Type(query.AsText_At(c_types));
        // Only the first character of a month's type is kept, stored as a negative number: A, code
        // 65, becomes -66, and an empty type counts as a blank, -33. The unsigned cast keeps
        // characters above 127 from turning the sign.
        for (int m = 0; m < 12; ++m)
            node.Year_Distr_Type[m] = static_cast<T_Type_Slot>(
                -1 - static_cast<unsigned char>(types[m].empty() ? ' ' : types[m][0]));
        // A re-run of the period starts from the standing its first run started from.
        const bool kept =
            kind == T_Month_Load_Kind::Month_Run && !Is_Empty_Text(query.AsText_At(c_kept));
        // If the distributor now stands at level 4 but the period's first run began at 3, a re-run
        // takes 3, so the result of the first run does not feed into the second.
        node.Max_Type_Level = static_cast<std::int32_t>(num(kept ? c_kept_type : c_max_type));
        node.Max_Bonus_Ratio = num(kept ? c_kept_ratio : c_max_ratio);
        // The starting values are held apart from the Max fields, so the standing at the start
        // stays known if those change during the calculation.
        node.Start_Max_Type_Level = node.Max_Type_Level;
        node.Start_Max_Bonus_Ratio = node.Max_Bonus_Ratio;
        node.Personal_BP = num(c_bp);
        node.Personal_BV = num(c_bv);
        node.Year_Bonus_Amount = num(c_year_bonus);
        node.inv_activation_amount = num(c_activation);
        node.distr_deduction = num(c_deduction);
        node.Tax_Kind = Tax_Kind_Of(query.AsText_At(c_tax));
        const std::string join_date = query.AsDate("JOIN_DATE");
        node.Join_Date = Date_Number(join_date);
        // Called last, when the row's points, amounts and standing are already in the node. The
        // same windows object is passed for every row.
        Set_Distr_Month_Status(node, params, period, query.AsDate("LAST_INV_DATE"), join_date,
                               &windows);
    }
    return 0;
}

}  // namespace qzv
