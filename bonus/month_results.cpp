// The month run's writes.
#include "bonus/month_results.h"

#include <cstring>

#include "bonus/activation_deductions.h"
#include "bonus/bonus_amounts.h"
#include "core/basic_sessions.h"
#include "core/field_records.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "data/record_writes.h"
#include "data/row_batches.h"
#include "data/sql_runners.h"
#include "dictionary/code_services.h"
#include "directsales/kernel/icode.h"
#include "directsales/kernel/year_status.h"

namespace qzv {

namespace {

// The period's rows of the table, of the root's downline only when a root code is given.
int Delete_Period_Rows(std::string_view session_id, std::string_view table,
                       std::string_view period_no, std::string_view root_icode) {
    // The table name goes into the statement as it stands, while the period passes through
    // Sql_Text_Literal, so callers must give a fixed name, as the two Delete functions below do.
    Text_Lines lines{"Delete From &" + std::string(table),
                     " Where PERIOD_NO =" + Sql_Text_Literal(period_no)};
    // An empty root code adds no condition, and the whole period goes. With a root code the
    // downline is looked up in DS_DISTR_TBL as it is at that moment, so a row whose distributor
    // has no record there stays.
    if (!root_icode.empty())
        lines.add(" And DISTR_ID In (Select D.DISTR_ID From &DS_DISTR_TBL D Where " +
                  ICode_Downline_Condition("D.ICODE", root_icode) + ")");
    return Exec_Sql_Lines(session_id, lines, nullptr);
}

// A slot outside the plan's types (a plan without types leaves every node at slot 0) names no type.
std::string Type_Id(const T_Bonus_Plan& plan, int type) {
    // With 3 types, slots 0 to 2 give an Id, while 3 or -1 gives an empty text. Callers need no
    // range check of their own.
    return type < 0 || static_cast<std::size_t>(type) >= plan.Types.size() ? std::string()
                                                                           : plan.Types[type].Id;
}

// Builds the twelve month entries of the year's types, turning slots back into type ids.
std::string Year_Types_Text(const T_Bonus_Plan& plan, const T_Bonus_Node& node) {
    T_Year_Distr_Type types;
    for (int m = 0; m < 12; ++m) {
        const T_Type_Slot slot = node.Year_Distr_Type[m];
        // A negative slot carries a character instead of a place in the plan: its code is -1 -
        // slot, so -66 gives 'A' (65) and -33 a blank (32). It must be told apart here, since
        // Type_Id would answer an empty text and the character would be lost.
        types[m] = slot >= 0 ? Type_Id(plan, slot) : std::string(1, static_cast<char>(-1 - slot));
    }
    return Join_Year_Distr_Type(types);
}

T_Logic Logic_Of(bool b) { return b ? Logic_True : Logic_False; }

// The fields given to a record as O_Flds adds them (a name it has keeps its value).
class T_Added_Fields {
public:
    explicit T_Added_Fields(O_Flds& flds) : F_Flds(flds) {}
    void Text(std::string_view name, std::string_view text) { F_Flds.Add_Text_Fld(name, text); }
    void Num(std::string_view name, long double number) { F_Flds.Add_Num_Fld(name, number); }
    void Logic(std::string_view name, T_Logic logic) { F_Flds.Add_Logic_Fld(name, logic); }

private:
    // A reference, so the record must outlive this object.
    O_Flds& F_Flds;
};

// The fields of a record filled row after row: given to the empty record at the first row, then
// set again in the same order, from `first` on, without a field made or looked up by name
// (fields the writes appended after them, the audit columns, stay as they are).
class T_Refilled_Fields {
public:
    T_Refilled_Fields(O_Flds& flds, int first) : F_Flds(flds), F_At(first) {
        // Decided once, before anything is filled, because the count grows while fields are added.
        // For a month row `first` is 1: a record holding only its serial (1 <= 1) gets its fields
        // added, and at the next row the count is higher, so the values are set in place.
        F_Adding = flds.count() <= first;
    }
    // The place after the last field filled.
    int Count() const { return F_At; }
    // After the first row the name is ignored and the field is reached by its place alone. The
    // calls must therefore come in the same order, with the same kinds and the same number, for
    // every row the record serves; a call left out for one row would shift the values after it
    // into the wrong columns.
    void Text(std::string_view name, std::string_view text) {
        if (F_Adding)
            F_Flds.Add_Text_Fld(name, text);
        else
            F_Flds.Get(F_At)->set_AsText(text);
        ++F_At;
    }
    void Num(std::string_view name, long double number) {
        if (F_Adding)
            F_Flds.Add_Num_Fld(name, number);
        else
            F_Flds.Get(F_At)->set_AsNum(number);
        ++F_At;
    }
    void Logic(std::string_view name, T_Logic logic) {
        if (F_Adding)
            F_Flds.Add_Logic_Fld(name, logic);
        else
            F_Flds.Get(F_At)->set_AsLogic(logic);
        ++F_At;
    }
    void Date(std::string_view name, std::string_view date) {
        if (F_Adding)
            F_Flds.Add_Date_Fld(name, date);
        else
            F_Flds.Get(F_At)->set_AsDate(date);
        ++F_At;
    }

private:
    O_Flds& F_Flds;
    // The place of the next field to fill; it moves on by one at each call, in both modes.
    int F_At;
    bool F_Adding;
};

// The one list of standing columns, shared by the update, the record of Distr_Master_Flds, the
// column list and the fingerprint through their different sinks. A column added here reaches all
// of them. Only Text and Num may be used, since the fingerprint and the column list have no Logic
// or Date.
template <typename T_Sink>
void Master_Fields(const T_Bonus_Node& node, const T_Distr_Texts& texts, T_Sink& flds) {
    flds.Text("YEAR_DISTR_TYPE", texts.Year_Types);
    // Taken by length, so the 12 characters need no terminator, but the array must hold at least
    // that many.
    flds.Text("YEAR_STATUS", std::string_view(node.Year_Status.data(), 12));
    flds.Text("CURRENT_DISTR_TYPE_ID", texts.Current_Type);
    flds.Num("MAX_TYPE_LEVEL", node.Max_Type_Level);
    flds.Num("SEPARATED_LEVEL", node.Sponsor_Separted_Level);
    flds.Text("DISTR_STATUS", std::string(1, Distr_Status_Char(node.Distr_Current_Status)));
    flds.Num("MAX_BONUS_RATIO", node.Max_Bonus_Ratio);
}

// The month row's columns in their fixed order, for a sink that also has Logic. The same node and
// texts feed Master_Fields, so both tables show the same confirmed title and separated level.
template <typename T_Sink>
void Month_Fields(const T_Bonus_Node& n, const T_Distr_Texts& texts, int period_no,
                  bool self_contractor, T_Sink& flds) {
    flds.Text("CURRENT_DISTR_TYPE_ID", texts.Current_Type);
    // The status of the given period, whereas the standing takes Distr_Current_Status; the two can
    // differ.
    flds.Text("DISTR_STATUS", std::string(1, Year_Status_Letter(n, period_no)));
    flds.Text("DISTR_TYPE_ID", texts.Month_Type);
    flds.Num("SEPARATED_LEVEL", n.Sponsor_Separted_Level);
    flds.Num("PERSONAL_BP", n.Personal_BP);
    flds.Num("PERSONAL_BV", n.Personal_BV);
    flds.Num("GRP_BP", n.Grp_BP);
    flds.Num("GRP_BV", n.Grp_BV);
    flds.Num("TOTAL_BP", n.Total_BP);
    flds.Num("TOTAL_BV", n.Total_BV);
    flds.Num("GRP_COUNT", n.Grp_Count);
    // Inverted on purpose of the column: Logic_True marks a bonus that is not deserved.
    // TRANS_STATUS of the net bonus row is set by the same rule.
    flds.Logic("BONUS_STATUS", Logic_Of(!n.deserve_bouns));
    flds.Logic("PD_IS_SEPARATED", Logic_Of(n.PD_IS_Separated));
    flds.Num("PD_LEVEL_NO", n.PD_Level_No);
    flds.Num("PD_BONUS_RATIO", n.PD_Bonus_Ratio);
    flds.Num("PD_BONUS", n.PD_Bonus_Amount);
    flds.Num("PD_BONUS_ACTUAL", n.PD_Bonus_Actual);
    flds.Num("CATALOGS_DISCOUNT", n.catalogs_discount);
    flds.Num("ACTIVATION_DEDUCTION", n.activation_deduction);
    flds.Num("DEDUCTIONS", n.distr_deduction);
    flds.Num("EXP_PERCENT_AMOUNT", n.Exp_Percent_Amount);
    flds.Num("EXP_FIXED_AMOUNT", n.Exp_Fixed_Amount);
    flds.Num("TAX_AMOUNT", n.Tax_Amount);
    // This optional column moves the places of all the columns after it, so the flag must not
    // change while one T_Refilled_Fields record is in use. Save_Distr_Month_Data passes the same
    // flag for the whole run.
    if (self_contractor) flds.Num("TAX_RET_AMOUNT", n.Tax_RET_Amount);
    flds.Num("YEAR_BONUS", n.Year_Bonus_Amount);
    // The node holds a fraction and the column a percentage: 0.05 is written as 5.
    flds.Num("TITLE_RATIO", n.Dir_ratio * 100);
    flds.Num("DIR_BONUS", n.Dir_Bonus_Amount);
    flds.Num("GOLD_BONUS", n.Gold_Bonus_Amount);
    flds.Num("SAPHIRE_BONUS", n.Saphire_Bonus_Amount);
    flds.Num("DIAMOND_BONUS", n.Diamond_Bonus_Amount);
    flds.Num("FIXED_DIR_BONUS", n.Fixed_Dir_Bonus_Amount);
    flds.Num("DIR_REST_BONUS", n.Dir_Rest_Bonus_Amount);
    flds.Num("SONS_PD_BONUS", n.Sons_PD_Bonus);
    flds.Num("DIR_SONS_BONUS", n.Dir_Sons_Bonus_Amount);
    flds.Num("GOLD_SONS_BONUS", n.Gold_Sons_Bonus_Amount);
    flds.Num("SAPHIRE_SONS_BONUS", n.Saphire_Sons_Bonus_Amount);
    flds.Num("DIAMOND_SONS_BONUS", n.Diamond_Sons_Bonus_Amount);
    flds.Num("BV_LEVEL_01", n.BV_Levels_Separated[0]);
    flds.Num("BV_LEVEL_02", n.BV_Levels_Separated[1]);
    flds.Num("BV_LEVEL_03", n.BV_Levels_Separated[2]);
    flds.Num("BV_LEVEL_04", n.BV_Levels_Separated[3]);
    // The standing the period's first run started from, for a re-run to start from again.
    flds.Num("START_MAX_TYPE_LEVEL", n.Start_Max_Type_Level);
    flds.Num("START_MAX_BONUS_RATIO", n.Start_Max_Bonus_Ratio);
    flds.Text("DISTR_ID", texts.Id);
    flds.Text("PERIOD_NO", Int_To_Padded_Text(period_no, 3));
}

}  // namespace

int Delete_Month_Calc_Rows(std::string_view session_id, std::string_view period_no,
                           std::string_view root_icode) {
    return Delete_Period_Rows(session_id, "DS_MONTH_CALC_DISTR_TBL", period_no, root_icode);
}

int Delete_Month_Bonus_Rows(std::string_view session_id, std::string_view period_no,
                            std::string_view root_icode) {
    return Delete_Period_Rows(session_id, "DS_MONTH_DISTR_BONUS_TBL", period_no, root_icode);
}

// With a PD bonus of 100, a director bonus of 50, no other title bonus and a percent expense of 5
// the result is 145. The fixed expense and the year bonus are written to the month row but do not
// enter here.
long double Month_Bonus_Amount(const T_Bonus_Node& node) {
    return node.PD_Bonus_Amount + node.Dir_Bonus_Amount + node.Gold_Bonus_Amount +
           node.Saphire_Bonus_Amount + node.Diamond_Bonus_Amount - node.Exp_Percent_Amount;
}

// From a bonus of 145, an activation deduction of 10, deductions of 5, no catalogs discount and a
// tax of 14 leave 116. The result may fall below 0; Save_Net_Bonus_Rows writes no row then.
long double Month_Net_Amount(const T_Bonus_Node& node) {
    return Month_Bonus_Amount(node) - node.activation_deduction - node.distr_deduction -
           node.catalogs_discount - node.Tax_Amount;
}

T_Distr_Texts Distr_Texts(const T_Bonus_Tree& tree, const T_Bonus_Plan& plan, int index) {
    const T_Bonus_Node& node = tree.Nodes[index];
    // The values are matched to the members of T_Distr_Texts by position, and all four are texts,
    // so a swapped pair would still compile.
    return {std::string(tree.Id(index)), Type_Id(plan, node.Current_Distr_Type),
            Type_Id(plan, node.Month_Distr_Type), Year_Types_Text(plan, node)};
}

void Distr_Master_Flds(const T_Bonus_Node& node, const T_Distr_Texts& texts, O_Flds& flds) {
    T_Added_Fields sink(flds);
    Master_Fields(node, texts, sink);
}

// The cast keeps a character above 127 from being sign-extended, which would change the upper bits
// of the hash on platforms where char is signed. The product wraps at 64 bits, as unsigned
// arithmetic does.
void T_Standing_Fingerprint::Add(std::string_view bytes) {
    // FNV-1a over the bytes and their length.
    for (const char c : bytes) F_Hash = (F_Hash ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    // The length marks where one piece ends, so "AB" then "C" does not feed the hash the same way
    // as "A" then "BC".
    F_Hash = (F_Hash ^ bytes.size()) * 1099511628211ULL;
}

void T_Standing_Fingerprint::Text(std::string_view name, std::string_view text) {
    // The name is hashed before the value, so a value that moves from one column to another
    // changes the result.
    Add(name);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    Add(text);
}

void T_Standing_Fingerprint::Num(std::string_view name, long double number) {
    // A calculated long double may carry more digits than the value read back from the column.
    // Comparing both as double keeps that difference alone from causing an update.
    Add(name);
    // The value as the column stores it; -0 as 0.
    const double value = number == 0 ? 0.0 : static_cast<double>(number);
    // The leading 'N' sets a number apart from the "E" that No_Num adds for a column without
    // value. The bytes may include zeros, so the view below is built with its size.
    char bytes[sizeof value + 1] = {'N'};
    std::memcpy(bytes + 1, &value, sizeof value);
    Add(std::string_view(bytes, sizeof bytes));
}

// Master_Fields does not call this, so a standing loaded with a valueless number column differs
// from the calculated one, even when that is 0, and the row is written.
void T_Standing_Fingerprint::No_Num(std::string_view name) {
    Add(name);
    Add("E");
}

const std::vector<std::pair<std::string, bool>>& Standing_Columns() {
    // Built once, at the first call, by running Master_Fields over a blank node with a sink that
    // keeps the names and drops the values. Being static, the list stays valid for callers that
    // hold the reference.
    static const std::vector<std::pair<std::string, bool>> columns = [] {
        struct T_Column_Names {
            std::vector<std::pair<std::string, bool>> List;
            void Text(std::string_view name, std::string_view) { List.emplace_back(name, false); }
            void Num(std::string_view name, long double) { List.emplace_back(name, true); }
        } names;
        Master_Fields(T_Bonus_Node(), T_Distr_Texts(), names);
        return names.List;
    }();
    return columns;
}

// Value() sets the lowest bit, so a node whose Loaded_Standing is 0 cannot match and gets its
// standing written.
std::uint64_t Standing_Fingerprint(const T_Bonus_Node& node, const T_Distr_Texts& texts) {
    T_Standing_Fingerprint fingerprint;
    Master_Fields(node, texts, fingerprint);
    return fingerprint.Value();
}

void Distr_Month_Flds(const T_Bonus_Node& node, const T_Distr_Texts& texts, int period_no,
                      bool self_contractor, O_Flds& flds) {
    T_Added_Fields sink(flds);
    Month_Fields(node, texts, period_no, self_contractor, sink);
}

// Walks the tree once and feeds two batches, one updating standings and one inserting month rows.
// It deletes nothing, unlike the two saves below, so rows of an earlier run must be removed first
// with Delete_Month_Calc_Rows. Nothing is rolled back here after a failure.
int Save_Distr_Month_Data(const T_Month_Results& results) {
    T_Row_Batch_Updater standing(results.Session_Id, "DS_DISTR_TBL");
    T_Row_Batch_Inserter month_rows(results.Session_Id, "SA", "DS_MONTH_CALC_DISTR_TBL", true);
    O_Flds audit;
    // Made once and copied into the update record, so the standings written by one run carry the
    // same audit values.
    Add_Update_Audit_Flds(results.Session_Id, audit);
    // The same three records serve every row, their values set again: the standing's audit
    // columns added at the first row, the month row's serial (set here, as the insert would) first.
    O_Flds keys, set_flds, row;
    keys.Add_Text_Fld("DISTR_ID", "");
    row.Add_Text_Fld("S_SERIAL", "");
    for (const int i : results.Tree.Added_Order()) {
        const T_Bonus_Node& node = results.Tree.Nodes[i];
        // With a Root_Level of 3, nodes of levels 1 and 2 are passed over although they are in the
        // tree.
        if (!node.Loaded || node.Distr_Level < results.Root_Level) continue;
        const T_Distr_Texts texts = Distr_Texts(results.Tree, results.Plan, i);
        int result = 0;
        // An unchanged standing costs no update, but the month row below is inserted either way.
        if (Standing_Fingerprint(node, texts) != node.Loaded_Standing) {
            keys.Get(0)->set_AsText(texts.Id);
            T_Refilled_Fields standing_fields(set_flds, 0);
            Master_Fields(node, texts, standing_fields);
            // True only at the first changed standing, when the record holds just the columns
            // filled above. From then on the audit columns make the count higher, so they are not
            // appended twice.
            if (set_flds.count() == standing_fields.Count()) set_flds.Add_Flds(audit);
            result = standing.Update(keys, set_flds);
        }
        if (result == 0) {
            // The record is reused, so without a new serial here every row would carry that of the
            // row before.
            row.Get(0)->set_AsText(Get_User_Unique_Name(results.Session_Id));
            T_Refilled_Fields month_fields(row, 1);
            Month_Fields(node, texts, results.Period.Period_No, results.Self_Contractor,
                         month_fields);
            result = month_rows.Insert(row);
        }
        if (result != 0) {
            results.Log("Error in writing distr " + std::string(results.Tree.Id(i)));
            return result;
        }
    }
    // Sends the rows still waiting in a partly filled batch. Month rows follow only when the
    // standings went through.
    int result = standing.Flush();
    if (result == 0) result = month_rows.Flush();
    if (result != 0)
        results.Log("Error in writing the distributors of period " + results.Period.Period_Text);
    return result;
}

int Save_Activation_Deduction_Rows(const T_Month_Results& results) {
    // The whole period is cleared, with no root condition, so the tree must hold every distributor
    // whose shares are to remain. Deleting first keeps a second run from doubling the rows.
    const Text_Lines lines{"Delete From &DS_MONTH_CALC_ACTIVATION_DEDUCTION_TBL",
                           " Where PERIOD_NO =" + Sql_Text_Literal(results.Period.Period_Text)};
    if (const int result = Exec_Sql_Lines(results.Session_Id, lines, nullptr); result != 0)
        return result;
    T_Row_Batch_Inserter rows(results.Session_Id, "SA", "DS_MONTH_CALC_ACTIVATION_DEDUCTION_TBL",
                              true);
    // One record serves every row, its serial (set here, as the insert would) first.
    O_Flds row;
    row.Add_Text_Fld("S_SERIAL", "");
    for (const int i : results.Tree.Added_Order()) {
        const T_Bonus_Node& node = results.Tree.Nodes[i];
        for (int r = 0; r < 3; ++r) {
            // Written as "not above 0" so that a NaN share is passed over as well. The index r
            // ties together the share, its ratio and its payer: r = 1 is the share at ratio 18.
            if (!(node.activation_share[r] > 0)) continue;
            row.Get(0)->set_AsText(Get_User_Unique_Name(results.Session_Id));
            T_Refilled_Fields fields(row, 1);
            fields.Text("DISTR_ID", results.Tree.Id(i));
            fields.Text("PERIOD_NO", results.Period.Period_Text);
            fields.Date("PERIOD_DATE", results.Period.From_Date);
            fields.Num("PD_RATIO", Activation_Ratios[r]);
            // The payer is a place in the tree, used here without a check, so it must be valid
            // wherever the share is above 0.
            fields.Text("FATHER_DISTR_ID", results.Tree.Id(node.activation_payer[r]));
            fields.Num("ACTIVATION_DEDUCTION", node.activation_share[r]);
            if (const int result = rows.Insert(row); result != 0) return result;
        }
    }
    return rows.Flush();
}

int Save_Net_Bonus_Rows(const T_Month_Results& results) {
    // This table is keyed by the period's first date, not by its number as the two tables above
    // are.
    const Text_Lines lines{"Delete From &DS_MONTH_DISTR_NET_BONUS_TBL",
                           " Where PERIOD_DATE =" + Sql_Text_Literal(results.Period.From_Date)};
    if (const int result = Exec_Sql_Lines(results.Session_Id, lines, nullptr); result != 0)
        return result;
    T_Row_Batch_Inserter rows(results.Session_Id, "SA", "DS_MONTH_DISTR_NET_BONUS_TBL", true);
    // The local amount's decimals read once (Round_Local_Amount reads them at each call);
    // Fixed_Num gives Round_Num's value, without text where the rounding is clear.
    const int local_decimals = Local_Amount_Decimals();
    O_Flds row;
    row.Add_Text_Fld("S_SERIAL", "");
    for (const int i : results.Tree.Added_Order()) {
        const T_Bonus_Node& node = results.Tree.Nodes[i];
        if (!node.Loaded) continue;
        const long double net = Month_Net_Amount(node);
        // Rounded before the test, so a trace left by the arithmetic makes no row: with 2 decimals
        // a net of 0.004 becomes 0 and is passed over.
        if (!(Fixed_Num(local_decimals, net) > 0)) continue;
        row.Get(0)->set_AsText(Get_User_Unique_Name(results.Session_Id));
        T_Refilled_Fields fields(row, 1);
        fields.Text("DISTR_ID", results.Tree.Id(i));
        fields.Date("PERIOD_DATE", results.Period.From_Date);
        fields.Text("BONUS_TYPE", "1");
        // An undeserved bonus still gets its row, marked as held, with the reason in ANAME.
        // Check_Payment_List_Line reads both back to refuse the payment and show the note.
        fields.Logic("TRANS_STATUS", Logic_Of(!node.deserve_bouns));
        fields.Text("ANAME", Deserve_Bonus_Note(node));
        // A net of 1234.5 is stored as 1235, while BONUS_AMOUNT below keeps the unrounded bonus
        // before deductions.
        fields.Num("TRANS_AMOUNT", Fixed_Num(0, net));
        fields.Num("BONUS_AMOUNT", Month_Bonus_Amount(node));
        fields.Num("TAX_RET_AMOUNT", node.Tax_RET_Amount);
        if (const int result = rows.Insert(row); result != 0) return result;
    }
    return rows.Flush();
}

}  // namespace qzv
