// The records of the monthly bonus run: one C_Distr_Buffer per distributor, linked to its
// sponsor's record and listing its sons' records, and the run's list that owns them all from
// Init_DS_Calc_Lists to Free_DS_Calc_Lists.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/object_lists.h"
#include "core/text_basics.h"
#include "directsales/kernel/distr_status.h"
#include "directsales/kernel/year_status.h"

namespace qzv {

class C_Distr_Buffer;

// Records listed by reference: the list never frees them.
class c_distr_buffer_list : public O_List {
public:
    C_Distr_Buffer* get_item(int index) const;
    // The first record of the distributor id; nil when none.
    C_Distr_Buffer* get_distr(std::string_view id) const;
};

// The run's list: it owns its records and frees them when cleared or freed.
class c_distr_buffer_owning_list : public O_Owning_List<C_Distr_Buffer, c_distr_buffer_list> {};

// Business volumes of the separated levels.
using T_BV_Levels = std::array<long double, 4>;

// One distributor during the monthly bonus run. A new record has empty texts, every number 0
// and every switch '0'.
class C_Distr_Buffer : public Object {
public:
    std::string Distr_Id;
    std::string ICode;
    std::string aname;
    std::string lname;
    std::string Sponsor_Id;  // trimmed
    int Distr_Level = 0;
    int Distr_Order = 0;
    std::string ds_tax_group;
    long double prev_tax = 0;
    // The direct downline's records, held by reference (the run's list owns them).
    c_distr_buffer_list Sons;
    // The sponsor's record, not owned.
    C_Distr_Buffer* Sponsor = nullptr;
    int Sponsor_Separted_Level = 0;
    std::string Last_Inv_Date;
    std::string Join_Date;
    T_Distr_Status Distr_Current_Status = dsNewRecruit;
    std::string Year_Status;
    long double Max_Bonus_Ratio = 0;
    int Last_Bonus_Ratio = 0;
    std::string Month_Distr_Type;
    T_Year_Distr_Type Year_Distr_Type;
    std::string Current_Distr_Type;
    int Max_Type_Level = 0;
    int Current_Month = 0;
    T_Logic Is_Active_This_Month = Logic_False;
    long double Programs_BP = 0;
    long double Personal_BP = 0;
    long double Personal_BV = 0;
    long double Grp_BP = 0;
    long double Grp_BV = 0;
    long double Total_BP = 0;
    long double Total_BV = 0;
    std::string distr_activation_deduction_15;
    std::string distr_activation_deduction_18;
    std::string distr_activation_deduction_21;
    long double activation_deduction_15 = 0;
    long double activation_deduction_18 = 0;
    long double activation_deduction_21 = 0;
    long double distr_deduction = 0;
    long double activation_deduction = 0;
    long double inv_activation_amount = 0;
    long double catalogs_discount = 0;
    T_Logic deserve_bouns = Logic_False;
    std::string deserve_bouns_note;
    long double PD_Bonus_Ratio = 0;
    long double PD_Bonus_Actual = 0;
    long double PD_Bonus_Amount = 0;
    int PD_Level_No = 0;
    T_Logic PD_IS_Separated = Logic_False;
    T_BV_Levels BV_Levels_Separated{};
    long double Separated_BV = 0;
    long double Year_Bonus_Amount = 0;
    long double Exp_Percent_Amount = 0;
    long double Exp_Percent = 0;
    long double Exp_Fixed_Amount = 0;
    long double Tax_Amount = 0;
    long double Tax_RET_Amount = 0;
    std::string Tax_status;
    long double level_tax_Percent = 0;
    long double Fixed_Dir_Bonus_Amount = 0;
    long double Dir_Bonus_Amount = 0;
    long double Gold_Bonus_Amount = 0;
    long double Saphire_Bonus_Amount = 0;
    long double Diamond_Bonus_Amount = 0;
    long double Dir_ratio = 0;
    long double Dir_Rest_Bonus_Amount = 0;
    long double Sons_PD_Bonus = 0;
    long double Dir_Sons_Bonus_Amount = 0;
    long double Gold_Sons_Bonus_Amount = 0;
    long double Saphire_Sons_Bonus_Amount = 0;
    long double Diamond_Sons_Bonus_Amount = 0;
    int Active_Recruits = 0;
    int Total_Recruits = 0;
    int Active_Distr = 0;
    int Total_Distr = 0;
    int Grp_Count = 0;
};

// The list's first record of the distributor id; nil when none or when there is no list.
C_Distr_Buffer* Find_Distr_Buffer(std::string_view id, const c_distr_buffer_list* list);

// The bonus run's records: nil until Init_DS_Calc_Lists and after Free_DS_Calc_Lists.
c_distr_buffer_owning_list* DS_Distr_Buffer_List();
// Makes the run's list when there is none.
void Init_DS_Calc_Lists();
// Frees the run's records and leaves the list empty.
void Clear_DS_Calc_Lists();
// Frees the run's records and the list.
void Free_DS_Calc_Lists();

}  // namespace qzv
