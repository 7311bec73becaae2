// The month run's writes.
#include "bonus/month_results.h"

#include "bonus/activation_deductions.h"
#include "bonus/bonus_amounts.h"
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
    Text_Lines lines{"Delete From &" + std::string(table),
                     " Where PERIOD_NO =" + Sql_Text_Literal(period_no)};
    if (!root_icode.empty())
        lines.add(" And DISTR_ID In (Select D.DISTR_ID From &DS_DISTR_TBL D Where " +
                  ICode_Downline_Condition("D.ICODE", root_icode) + ")");
    return Exec_Sql_Lines(session_id, lines, nullptr);
}

std::string Type_Id(const T_Bonus_Plan& plan, int type) {
    return type < 0 ? std::string() : plan.Types[type].Id;
}

std::string Year_Types_Text(const T_Bonus_Plan& plan, const T_Bonus_Node& node) {
    T_Year_Distr_Type types;
    for (int m = 0; m < 12; ++m) {
        const T_Type_Slot slot = node.Year_Distr_Type[m];
        types[m] = slot >= 0 ? plan.Types[slot].Id : std::string(1, static_cast<char>(-1 - slot));
    }
    return Join_Year_Distr_Type(types);
}

T_Logic Logic_Of(bool b) { return b ? Logic_True : Logic_False; }

}  // namespace

int Delete_Month_Calc_Rows(std::string_view session_id, std::string_view period_no,
                           std::string_view root_icode) {
    return Delete_Period_Rows(session_id, "DS_MONTH_CALC_DISTR_TBL", period_no, root_icode);
}

int Delete_Month_Bonus_Rows(std::string_view session_id, std::string_view period_no,
                            std::string_view root_icode) {
    return Delete_Period_Rows(session_id, "DS_MONTH_DISTR_BONUS_TBL", period_no, root_icode);
}

long double Month_Bonus_Amount(const T_Bonus_Node& node) {
    return node.PD_Bonus_Amount + node.Dir_Bonus_Amount + node.Gold_Bonus_Amount +
           node.Saphire_Bonus_Amount + node.Diamond_Bonus_Amount - node.Exp_Percent_Amount;
}

long double Month_Net_Amount(const T_Bonus_Node& node) {
    return Month_Bonus_Amount(node) - node.activation_deduction - node.distr_deduction -
           node.catalogs_discount - node.Tax_Amount;
}

T_Distr_Texts Distr_Texts(const T_Bonus_Tree& tree, const T_Bonus_Plan& plan, int index) {
    const T_Bonus_Node& node = tree.Nodes[index];
    return {std::string(tree.Id(index)), Type_Id(plan, node.Current_Distr_Type),
            Type_Id(plan, node.Month_Distr_Type), Year_Types_Text(plan, node)};
}

void Distr_Master_Flds(const T_Bonus_Node& node, const T_Distr_Texts& texts, O_Flds& flds) {
    flds.Add_Text_Fld("YEAR_DISTR_TYPE", texts.Year_Types);
    flds.Add_Text_Fld("YEAR_STATUS", std::string_view(node.Year_Status.data(), 12));
    flds.Add_Text_Fld("CURRENT_DISTR_TYPE_ID", texts.Current_Type);
    flds.Add_Num_Fld("MAX_TYPE_LEVEL", node.Max_Type_Level);
    flds.Add_Num_Fld("SEPARATED_LEVEL", node.Sponsor_Separted_Level);
    flds.Add_Text_Fld("DISTR_STATUS", std::string(1, Distr_Status_Char(node.Distr_Current_Status)));
    flds.Add_Num_Fld("MAX_BONUS_RATIO", node.Max_Bonus_Ratio);
}

void Distr_Month_Flds(const T_Bonus_Node& n, const T_Distr_Texts& texts, int period_no,
                      bool self_contractor, O_Flds& flds) {
    flds.Add_Text_Fld("CURRENT_DISTR_TYPE_ID", texts.Current_Type);
    flds.Add_Text_Fld("DISTR_STATUS", std::string(1, Year_Status_Letter(n, period_no)));
    flds.Add_Text_Fld("DISTR_TYPE_ID", texts.Month_Type);
    flds.Add_Num_Fld("SEPARATED_LEVEL", n.Sponsor_Separted_Level);
    flds.Add_Num_Fld("PERSONAL_BP", n.Personal_BP);
    flds.Add_Num_Fld("PERSONAL_BV", n.Personal_BV);
    flds.Add_Num_Fld("GRP_BP", n.Grp_BP);
    flds.Add_Num_Fld("GRP_BV", n.Grp_BV);
    flds.Add_Num_Fld("TOTAL_BP", n.Total_BP);
    flds.Add_Num_Fld("TOTAL_BV", n.Total_BV);
    flds.Add_Num_Fld("GRP_COUNT", n.Grp_Count);
    flds.Add_Logic_Fld("BONUS_STATUS", Logic_Of(!n.deserve_bouns));
    flds.Add_Logic_Fld("PD_IS_SEPARATED", Logic_Of(n.PD_IS_Separated));
    flds.Add_Num_Fld("PD_LEVEL_NO", n.PD_Level_No);
    flds.Add_Num_Fld("PD_BONUS_RATIO", n.PD_Bonus_Ratio);
    flds.Add_Num_Fld("PD_BONUS", n.PD_Bonus_Amount);
    flds.Add_Num_Fld("PD_BONUS_ACTUAL", n.PD_Bonus_Actual);
    flds.Add_Num_Fld("CATALOGS_DISCOUNT", n.catalogs_discount);
    flds.Add_Num_Fld("ACTIVATION_DEDUCTION", n.activation_deduction);
    flds.Add_Num_Fld("DEDUCTIONS", n.distr_deduction);
    flds.Add_Num_Fld("EXP_PERCENT_AMOUNT", n.Exp_Percent_Amount);
    flds.Add_Num_Fld("EXP_FIXED_AMOUNT", n.Exp_Fixed_Amount);
    flds.Add_Num_Fld("TAX_AMOUNT", n.Tax_Amount);
    if (self_contractor) flds.Add_Num_Fld("TAX_RET_AMOUNT", n.Tax_RET_Amount);
    flds.Add_Num_Fld("YEAR_BONUS", n.Year_Bonus_Amount);
    flds.Add_Num_Fld("TITLE_RATIO", n.Dir_ratio * 100);
    flds.Add_Num_Fld("DIR_BONUS", n.Dir_Bonus_Amount);
    flds.Add_Num_Fld("GOLD_BONUS", n.Gold_Bonus_Amount);
    flds.Add_Num_Fld("SAPHIRE_BONUS", n.Saphire_Bonus_Amount);
    flds.Add_Num_Fld("DIAMOND_BONUS", n.Diamond_Bonus_Amount);
    flds.Add_Num_Fld("FIXED_DIR_BONUS", n.Fixed_Dir_Bonus_Amount);
    flds.Add_Num_Fld("DIR_REST_BONUS", n.Dir_Rest_Bonus_Amount);
    flds.Add_Num_Fld("SONS_PD_BONUS", n.Sons_PD_Bonus);
    flds.Add_Num_Fld("DIR_SONS_BONUS", n.Dir_Sons_Bonus_Amount);
    flds.Add_Num_Fld("GOLD_SONS_BONUS", n.Gold_Sons_Bonus_Amount);
    flds.Add_Num_Fld("SAPHIRE_SONS_BONUS", n.Saphire_Sons_Bonus_Amount);
    flds.Add_Num_Fld("DIAMOND_SONS_BONUS", n.Diamond_Sons_Bonus_Amount);
    flds.Add_Num_Fld("BV_LEVEL_01", n.BV_Levels_Separated[0]);
    flds.Add_Num_Fld("BV_LEVEL_02", n.BV_Levels_Separated[1]);
    flds.Add_Num_Fld("BV_LEVEL_03", n.BV_Levels_Separated[2]);
    flds.Add_Num_Fld("BV_LEVEL_04", n.BV_Levels_Separated[3]);
    // The standing the period's first run started from, for a re-run to start from again.
    flds.Add_Num_Fld("START_MAX_TYPE_LEVEL", n.Start_Max_Type_Level);
    flds.Add_Num_Fld("START_MAX_BONUS_RATIO", n.Start_Max_Bonus_Ratio);
    flds.Add_Text_Fld("DISTR_ID", texts.Id);
    flds.Add_Text_Fld("PERIOD_NO", Int_To_Padded_Text(period_no, 3));
}

int Save_Distr_Month_Data(const T_Month_Results& results) {
    T_Row_Batch_Updater standing(results.Session_Id, "DS_DISTR_TBL");
    T_Row_Batch_Inserter month_rows(results.Session_Id, "SA", "DS_MONTH_CALC_DISTR_TBL", true);
    O_Flds audit;
    Add_Update_Audit_Flds(results.Session_Id, audit);
    for (int i = 0; i < results.Tree.Count(); ++i) {
        const T_Bonus_Node& node = results.Tree.Nodes[i];
        if (!node.Loaded || node.Distr_Level < results.Root_Level) continue;
        O_Flds keys, set_flds, row;
        const T_Distr_Texts texts = Distr_Texts(results.Tree, results.Plan, i);
        keys.Add_Text_Fld("DISTR_ID", texts.Id);
        Distr_Master_Flds(node, texts, set_flds);
        set_flds.Add_Flds(audit);
        int result = standing.Update(keys, set_flds);
        if (result == 0) {
            Distr_Month_Flds(node, texts, results.Period.Period_No, results.Self_Contractor, row);
            result = month_rows.Insert(row);
        }
        if (result != 0) {
            results.Log("Error in writing distr " + std::string(results.Tree.Id(i)));
            return result;
        }
    }
    int result = standing.Flush();
    if (result == 0) result = month_rows.Flush();
    if (result != 0)
        results.Log("Error in writing the distributors of period " + results.Period.Period_Text);
    return result;
}

int Save_Activation_Deduction_Rows(const T_Month_Results& results) {
    const Text_Lines lines{"Delete From &DS_MONTH_CALC_ACTIVATION_DEDUCTION_TBL",
                           " Where PERIOD_NO =" + Sql_Text_Literal(results.Period.Period_Text)};
    if (const int result = Exec_Sql_Lines(results.Session_Id, lines, nullptr); result != 0)
        return result;
    T_Row_Batch_Inserter rows(results.Session_Id, "SA", "DS_MONTH_CALC_ACTIVATION_DEDUCTION_TBL",
                              true);
    for (int i = 0; i < results.Tree.Count(); ++i) {
        const T_Bonus_Node& node = results.Tree.Nodes[i];
        for (int r = 0; r < 3; ++r) {
            if (!(node.activation_share[r] > 0)) continue;
            O_Flds row;
            row.Add_Text_Fld("DISTR_ID", results.Tree.Id(i));
            row.Add_Text_Fld("PERIOD_NO", results.Period.Period_Text);
            row.Add_Date_Fld("PERIOD_DATE", results.Period.From_Date);
            row.Add_Num_Fld("PD_RATIO", Activation_Ratios[r]);
            row.Add_Text_Fld("FATHER_DISTR_ID", results.Tree.Id(node.activation_payer[r]));
            row.Add_Num_Fld("ACTIVATION_DEDUCTION", node.activation_share[r]);
            if (const int result = rows.Insert(row); result != 0) return result;
        }
    }
    return rows.Flush();
}

int Save_Net_Bonus_Rows(const T_Month_Results& results) {
    const Text_Lines lines{"Delete From &DS_MONTH_DISTR_NET_BONUS_TBL",
                           " Where PERIOD_DATE =" + Sql_Text_Literal(results.Period.From_Date)};
    if (const int result = Exec_Sql_Lines(results.Session_Id, lines, nullptr); result != 0)
        return result;
    T_Row_Batch_Inserter rows(results.Session_Id, "SA", "DS_MONTH_DISTR_NET_BONUS_TBL", true);
    // The local amount's decimals read once (Round_Local_Amount reads them at each call).
    const int local_decimals = Local_Amount_Decimals();
    for (int i = 0; i < results.Tree.Count(); ++i) {
        const T_Bonus_Node& node = results.Tree.Nodes[i];
        if (!node.Loaded) continue;
        const long double net = Month_Net_Amount(node);
        if (!(Round_Num(local_decimals, net) > 0)) continue;
        O_Flds row;
        row.Add_Text_Fld("DISTR_ID", results.Tree.Id(i));
        row.Add_Date_Fld("PERIOD_DATE", results.Period.From_Date);
        row.Add_Text_Fld("BONUS_TYPE", "1");
        row.Add_Logic_Fld("TRANS_STATUS", Logic_Of(!node.deserve_bouns));
        row.Add_Text_Fld("ANAME", Deserve_Bonus_Note(node));
        row.Add_Num_Fld("TRANS_AMOUNT", Round_Num(0, net));
        row.Add_Num_Fld("BONUS_AMOUNT", Month_Bonus_Amount(node));
        row.Add_Num_Fld("TAX_RET_AMOUNT", node.Tax_RET_Amount);
        if (const int result = rows.Insert(row); result != 0) return result;
    }
    return rows.Flush();
}

}  // namespace qzv
