// The bracket tax run.
#include "bonus/bracket_tax.h"

#include <algorithm>

#include "core/data_table.h"
#include "core/dates.h"
#include "core/field_records.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/companies.h"
#include "data/fiscal_periods.h"
#include "data/params_table.h"
#include "data/record_reads.h"
#include "data/record_writes.h"
#include "data/sql_runners.h"
#include "directsales/kernel/ds_progress.h"

namespace qzv {

namespace {

// The bonus of a month row, in SQL over the alias.
std::string Month_Bonus_Sql(std::string_view alias) {
    const std::string a(alias);
    // A missing part counts as 0, because in SQL one null term would make the whole sum null. The
    // loader uses this for the row itself (alias A) and for the earlier months (alias B), so both
    // totals are made of the same six parts.
    return "(COALESCE(" + a + ".PD_BONUS_ACTUAL,0)+COALESCE(" + a + ".DIR_BONUS,0)+COALESCE(" + a +
           ".GOLD_BONUS,0)+COALESCE(" + a + ".SAPHIRE_BONUS,0)+COALESCE(" + a +
           ".DIAMOND_BONUS,0)+COALESCE(" + a + ".FIXED_DIR_BONUS,0))";
}

// The number comes back as text filled with zeros to three places, 1 as "001", because PERIOD_NO
// is compared as text in the load: "009" sorts before "010", while "9" would not. Without SA
// periods the year is taken to start at period 1.
std::string Year_First_Period(std::string_view session_id, std::string_view period_date) {
    const o_periods_basic* periods = Get_Comp_Periods(session_id, "SA");
    const int first = periods == nullptr ? 1 : periods->Period_Num(Year_Start_Date(period_date));
    return Pad_Left(std::to_string(first), "0", 3);
}

}  // namespace

int Load_Tax_Group_Brackets(std::string_view session_id, std::vector<t_ds_tax_grp_rec>& brackets) {
    DS_Process_Cap1("تحميل الضرائب", "Loading taxes");
    brackets.clear();
    O_Data_Table rows;
    // The order is for readers of the list; Calc_Distr_Group_Tax sorts the brackets of a group
    // again and does not depend on it.
    const Text_Lines lines{"Select DS_TAX_GROUP, TO_AMOUNT, TAX_PERCENT",
                           "From &DS_TAX_GROUP_DETAIL_TBL", "Order By DS_TAX_GROUP, TO_AMOUNT"};
    const int result = Sql_Lines_To_Data_Table(session_id, lines, rows);
    // -1225 is passed on as success with an empty list, so the run goes on; with no brackets each
    // row's tax comes out as 0.
    if (result != 0) return result == -1225 ? 0 : result;
    for (int r = 0; r < rows.Rows_Count(); ++r)
        brackets.push_back({rows.Get_Cell_AsText("DS_TAX_GROUP", r),
                            rows.Get_Cell_AsNum("TO_AMOUNT", r),
                            rows.Get_Cell_AsNum("TAX_PERCENT", r), 0});
    return 0;
}

int Load_Month_Bonus_For_Tax(std::string_view session_id, std::string_view period_no,
                             std::string_view period_date, std::vector<T_Month_Tax_Row>& rows) {
    DS_Process_Cap1("تحميل مكافآت الأعضاء", "Loading Distr Bonus");
    rows.clear();
    const std::string first = Year_First_Period(session_id, period_date);
    // The common tail of both subselects, tied to the outer row by distributor. The range takes in
    // the first period of the year and leaves out the present one: for period "004" of a year
    // starting at "001" it sums "001" to "003".
    const std::string earlier =
        "From &DS_MONTH_CALC_DISTR_TBL B Where B.DISTR_ID = A.DISTR_ID"
        " And B.PERIOD_NO >= " +
        Sql_Text_Literal(first) + " And B.PERIOD_NO < " + Sql_Text_Literal(period_no);
    // The outer join keeps distributors who have no row in the extra table. They arrive without a
    // tax group and are taxed by the default one.
    const Text_Lines lines{
        "Select A.DISTR_ID, A.PERIOD_NO, A.S_SERIAL, " + Month_Bonus_Sql("A") + " As MONTH_BONUS,",
        " (Select SUM(COALESCE(B.TAX_AMOUNT,0)) " + earlier + ") As PREV_TAX,",
        " (Select SUM(" + Month_Bonus_Sql("B") + ") " + earlier + ") As PREV_BONUS,",
        " E.TAX_IDENT As DS_TAX_GROUP",
        "From &DS_MONTH_CALC_DISTR_TBL A",
        " Left Outer Join &DS_DISTR_EXTRA_TBL E On E.DISTR_ID = A.DISTR_ID",
        "Where A.PERIOD_NO = " + Sql_Text_Literal(period_no),
        "Order By A.DISTR_ID"};
    O_Data_Table table;
    const int result = Sql_Lines_To_Data_Table(session_id, lines, table);
    if (result != 0) return result == -1225 ? 0 : result;
    for (int r = 0; r < table.Rows_Count(); ++r) {
        T_Month_Tax_Row row;
        row.Distr_Id = table.Get_Cell_AsText("DISTR_ID", r);
        row.Period_No = table.Get_Cell_AsText("PERIOD_NO", r);
        row.S_Serial = table.Get_Cell_AsText("S_SERIAL", r);
        // Trimmed because the group is later compared for equality with the group of each bracket.
        row.Tax_Group = Trim_Text(table.Get_Cell_AsText("DS_TAX_GROUP", r));
        row.Month_Bonus = table.Get_Cell_AsNum("MONTH_BONUS", r);
        row.Prev_Tax = table.Get_Cell_AsNum("PREV_TAX", r);
        row.Prev_Bonus = table.Get_Cell_AsNum("PREV_BONUS", r);
        rows.push_back(std::move(row));
    }
    return 0;
}

// The tax is worked out on the whole year so far, then the earlier months' tax is taken off.
// Example: brackets up to 1000 at 10% and up to 3000 at 20%, Prev_Bonus 2000, Month_Bonus 1200,
// Prev_Tax 100. Half of 3200 is 1600; the first bracket taxes 1000 for 100 and the second 600 for
// 120. Total_Tax is 220 and Tax_Amount 120.
void Calc_Distr_Group_Tax(T_Month_Tax_Row& row, std::string_view default_group,
                          std::vector<t_ds_tax_grp_rec>& used,
                          const std::vector<t_ds_tax_grp_rec>& brackets) {
    used.clear();
    const long double c = row.Prev_Bonus, d = row.Month_Bonus;
    row.Total_Bonus = c + d;
    // Set before the early return, so that a row without a bonus this month carries a tax of 0
    // rather than an older figure.
    row.Tax_Amount = row.Total_Tax = 0;
    if (d <= 0) return;
    const std::string group =
        Is_Empty_Text(row.Tax_Group) ? std::string(default_group) : row.Tax_Group;
    std::vector<t_ds_tax_grp_rec> own;
    for (const t_ds_tax_grp_rec& b : brackets)
        if (b.tax_grp == group) own.push_back(b);
    // Ascending bounds are required: the width of a bracket is its bound less the one before. Of
    // two equal bounds the second has width 0 and adds no tax.
    std::stable_sort(own.begin(), own.end(),
                     [](const auto& x, const auto& y) { return x.to_amount < y.to_amount; });
    long double taxable = (c + d) * 0.5L, lower = 0, tax = 0;
    for (const t_ds_tax_grp_rec& b : own) {
        // Leaving here keeps brackets that the amount does not reach out of `used`. An amount
        // above the last bound falls in no bracket and adds no tax.
        if (taxable <= 0) break;
        const long double part = std::min(b.to_amount - lower, taxable);
        t_ds_tax_grp_rec bracket = b;
        bracket.tax_amount = part * b.tax_percent / 100;
        used.push_back(bracket);
        taxable -= part;
        tax += bracket.tax_amount;
        lower = b.to_amount;
    }
    row.Total_Tax = tax;
    // Never below 0: with 250 already taxed and 220 due for the year so far, the month's tax is 0,
    // not -30.
    row.Tax_Amount = std::max<long double>(0, tax - row.Prev_Tax);
}

int Calc_Month_Group_Taxes(std::string_view session_id, std::string_view period_no,
                           std::string_view period_date, std::vector<T_Month_Tax_Row>& rows,
                           const std::vector<t_ds_tax_grp_rec>& brackets) {
    int result = Delete_Rec_Where(session_id, "DS_TAX_GROUP_DISTR_TBL",
                                  "PERIOD_DATE = " + Sql_Text_Literal(period_date));
    // The work table is emptied for all periods, since Save_Month_Taxes matches whatever rows it
    // holds; a row left from another period would overwrite that period's tax again.
    if (result == 0) result = Delete_All_Recs(session_id, "DS_BONUS_TEMP_TBL");
    if (result != 0) return result;
    std::string default_group;
    Get_Kept_Param_Text(session_id, "DS_TAX_GROUP", default_group);
    DS_Process_Cap1("حساب ضرائب الأعضاء", "Calc Distr Taxes");
    std::vector<t_ds_tax_grp_rec> used;
    for (T_Month_Tax_Row& row : rows) {
        Calc_Distr_Group_Tax(row, default_group, used, brackets);
        // One record per bracket reached. The bonus and previous tax figures are repeated on each
        // record of a distributor, so only TAX_AMOUNT may be summed over them.
        for (const t_ds_tax_grp_rec& b : used) {
            O_Flds fields;
            fields.Add_Text_Fld("DISTR_ID", row.Distr_Id);
            // His own group: empty when the default was applied.
            fields.Add_Text_Fld("DS_TAX_GROUP", row.Tax_Group);
            fields.Add_Text_Fld("PERIOD_NO", period_no);
            fields.Add_Date_Fld("PERIOD_DATE", period_date);
            fields.Add_Num_Fld("TAX_PERCENT", b.tax_percent);
            fields.Add_Num_Fld("TO_AMOUNT", b.to_amount);
            fields.Add_Num_Fld("TAX_AMOUNT", b.tax_amount);
            fields.Add_Num_Fld("PREV_TAX_AMOUNT", row.Prev_Tax);
            fields.Add_Num_Fld("MONTH_BONUS", row.Month_Bonus);
            fields.Add_Num_Fld("TOTAL_BONUS", row.Total_Bonus);
            fields.Add_Num_Fld("PREV_BONUS", row.Prev_Bonus);
            if ((result = Insert_Std_Rec(session_id, "SA", "DS_TAX_GROUP_DISTR_TBL", fields)) != 0)
                return result;
        }
        // Written even when no bracket was used, so that the save also puts a tax of 0 over an
        // older TAX_AMOUNT.
        O_Flds temp;
        temp.Add_Text_Fld("DISTR_ID", row.Distr_Id);
        temp.Add_Text_Fld("PERIOD_NO", row.Period_No);
        temp.Add_Date_Fld("PERIOD_DATE", period_date);
        temp.Add_Text_Fld("S_SERIAL", row.S_Serial);
        temp.Add_Num_Fld("TAX_AMOUNT", row.Tax_Amount);
        temp.Add_Num_Fld("PREV_TAX_AMOUNT", row.Prev_Tax);
        temp.Add_Num_Fld("PREV_BONUS", row.Prev_Bonus);
        if ((result = Insert_Std_Rec(session_id, "SA", "DS_BONUS_TEMP_TBL", temp)) != 0)
            return result;
    }
    return 0;
}

int Save_Month_Taxes(std::string_view session_id) {
    DS_Process_Cap1("حفظ ضرائب الأعضاء", "Saving Distr Taxes");
    // A correlated update, which both SQLite and MariaDB run.
    const std::string match = " Where T.DISTR_ID = M.DISTR_ID And T.PERIOD_NO = M.PERIOD_NO)";
    // `match` also closes the parenthesis that each subselect opens. Without the Exists condition,
    // month rows that have no work row would get a null TAX_AMOUNT.
    return Exec_Sql_Lines(session_id,
                          Text_Lines{"Update &DS_MONTH_CALC_DISTR_TBL As M",
                                     " Set TAX_AMOUNT = (Select T.TAX_AMOUNT From "
                                     "&DS_BONUS_TEMP_TBL T" +
                                         match,
                                     " Where Exists (Select 1 From &DS_BONUS_TEMP_TBL T" + match},
                          nullptr);
}

// Each step runs only if those before it gave 0, while the progress display is reset in either
// case. Months have to be taxed in period order, because the load takes the previous tax from the
// TAX_AMOUNT saved for the earlier periods. No transaction is opened here.
int Calc_Period_Group_Taxes(std::string_view session_id, std::string_view period_no,
                            std::string_view period_date) {
    std::vector<t_ds_tax_grp_rec> brackets;
    int result = Load_Tax_Group_Brackets(session_id, brackets);
    std::vector<T_Month_Tax_Row> rows;
    if (result == 0) result = Load_Month_Bonus_For_Tax(session_id, period_no, period_date, rows);
    if (result == 0)
        result = Calc_Month_Group_Taxes(session_id, period_no, period_date, rows, brackets);
    if (result == 0) result = Save_Month_Taxes(session_id);
    DS_Reset_Process();
    return result;
}

}  // namespace qzv
