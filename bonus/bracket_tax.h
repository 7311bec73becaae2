// The bracket tax run of a month: each distributor's tax on half of his bonus of the year so far,
// by the brackets of his tax group (the kept "DS_TAX_GROUP" when he has none), less the tax of
// the earlier months of the year. The brackets used are written per distributor and period, and
// the month's tax replaces TAX_AMOUNT of his month row.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qzv {

class O_Data_Table;

// One bracket of a group: taxed up to To_Amount at Tax_Percent.
struct t_ds_tax_grp_rec {
    std::string tax_grp;
    long double to_amount = 0;
    long double tax_percent = 0;
    long double tax_amount = 0;  // of a bracket row: the tax of this bracket
    void init() { *this = {}; }
};

// A month row to tax.
struct T_Month_Tax_Row {
    std::string Distr_Id, Period_No, S_Serial, Tax_Group;
    long double Month_Bonus = 0, Prev_Bonus = 0, Prev_Tax = 0;
    // Results.
    long double Tax_Amount = 0, Total_Tax = 0, Total_Bonus = 0;
};

// The brackets of every group, by group and ascending upper bound.
int Load_Tax_Group_Brackets(std::string_view session_id, std::vector<t_ds_tax_grp_rec>& brackets);
// The period's month rows by distributor, with the bonus and tax of the earlier months of the
// year and the distributor's tax group.
int Load_Month_Bonus_For_Tax(std::string_view session_id, std::string_view period_no,
                             std::string_view period_date, std::vector<T_Month_Tax_Row>& rows);
// Taxes one month row: its results, and the brackets used (none for a month bonus <= 0) in
// `used`, their group the one applied.
void Calc_Distr_Group_Tax(T_Month_Tax_Row& row, std::string_view default_group,
                          std::vector<t_ds_tax_grp_rec>& used,
                          const std::vector<t_ds_tax_grp_rec>& brackets);
// Replaces the period's bracket rows and the work table by those of the rows; 0 or the first
// failed write.
int Calc_Month_Group_Taxes(std::string_view session_id, std::string_view period_no,
                           std::string_view period_date, std::vector<T_Month_Tax_Row>& rows,
                           const std::vector<t_ds_tax_grp_rec>& brackets);
// TAX_AMOUNT of the month rows from the work table.
int Save_Month_Taxes(std::string_view session_id);
// The run: load, tax, save. 0 or the first error.
int Calc_Period_Group_Taxes(std::string_view session_id, std::string_view period_no,
                            std::string_view period_date);

}  // namespace qzv
