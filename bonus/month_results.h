// What the monthly bonus run writes: each distributor's standing in DS_DISTR_TBL with his month
// row in DS_MONTH_CALC_DISTR_TBL, the activation shares in
// DS_MONTH_CALC_ACTIVATION_DEDUCTION_TBL and the month's net bonus rows (bonus type "1") in
// DS_MONTH_DISTR_NET_BONUS_TBL. Records made for sponsors that were not loaded are never
// written. The rows go through the batch writers (data/row_batches.h): one statement for many
// rows on MariaDB, one prepared statement re-run row after row elsewhere. Each step stops at its
// first failing statement and answers its code.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bonus/bonus_plan_view.h"
#include "bonus/bonus_status_rollup.h"
#include "bonus/bonus_tree.h"

namespace qzv {

class O_Flds;

// What the writes need besides the records.
struct T_Month_Results {
    std::string_view Session_Id;
    const T_Bonus_Tree& Tree;
    const T_Bonus_Plan& Plan;
    const T_Bonus_Period& Period;
    // Only records of this Distr_Level and deeper get their standing and month row.
    int Root_Level = 0;
    bool Self_Contractor = false;
    // Appends a failure's text to the error log.
    std::function<void(const std::string&)> Log;
};

// Deletes the period's rows of DS_MONTH_CALC_DISTR_TBL and of DS_MONTH_DISTR_BONUS_TBL; with a
// root code, only those of the distributors whose ICODE begins with it.
int Delete_Month_Calc_Rows(std::string_view session_id, std::string_view period_no,
                           std::string_view root_icode);
int Delete_Month_Bonus_Rows(std::string_view session_id, std::string_view period_no,
                            std::string_view root_icode);

// The texts of a record's columns: his id, confirmed title, type of the month and the year's
// types (each followed by ";").
struct T_Distr_Texts {
    std::string Id, Current_Type, Month_Type, Year_Types;
};
T_Distr_Texts Distr_Texts(const T_Bonus_Tree& tree, const T_Bonus_Plan& plan, int index);

// The standing columns of the record (updated by DISTR_ID).
void Distr_Master_Flds(const T_Bonus_Node& node, const T_Distr_Texts& texts, O_Flds& flds);

// A fingerprint of a distributor's standing columns, never 0: texts without their trailing
// spaces, numbers by value, a number column without value apart from every number. Given the
// columns in the order Standing_Columns lists them, the loaded standing and the standing a
// calculation writes have the same fingerprint when they hold the same values.
class T_Standing_Fingerprint {
public:
    void Text(std::string_view name, std::string_view text);
    void Num(std::string_view name, long double number);
    void No_Num(std::string_view name);
    std::uint64_t Value() const { return F_Hash | 1; }

private:
    void Add(std::string_view bytes);
    std::uint64_t F_Hash = 14695981039346656037ULL;
};
// The standing columns as the writes set them: name, and whether the column is a number.
const std::vector<std::pair<std::string, bool>>& Standing_Columns();
std::uint64_t Standing_Fingerprint(const T_Bonus_Node& node, const T_Distr_Texts& texts);
// The month row's columns of the record, DISTR_ID and PERIOD_NO last; TAX_RET_AMOUNT only for
// a self-contractor company.
void Distr_Month_Flds(const T_Bonus_Node& node, const T_Distr_Texts& texts, int period_no,
                      bool self_contractor, O_Flds& flds);

// Standing (unless it holds what was loaded), then month row, for each record in the order the
// records were added (loaded); the
// first failure is logged ("Error in writing distr " and the id of the row that filled the failing
// batch, or, for the rows written at the end, "Error in writing the distributors of period " and
// the period) and answered.
int Save_Distr_Month_Data(const T_Month_Results& results);
// The period's activation rows replaced: one per share above 0, ratios 15, 18, 21.
int Save_Activation_Deduction_Rows(const T_Month_Results& results);
// The period's net bonus rows (every bonus type) replaced: one per record whose net is above 0,
// the net rounded to a whole number (halves away from zero).
int Save_Net_Bonus_Rows(const T_Month_Results& results);

// The month's bonus before deductions: PD bonus before qualification and the four title bonuses
// less the expense (the fixed director bonus not counted).
long double Month_Bonus_Amount(const T_Bonus_Node& node);
// That bonus less the activation deduction, the deductions, the catalogs discount and the tax.
long double Month_Net_Amount(const T_Bonus_Node& node);

}  // namespace qzv
