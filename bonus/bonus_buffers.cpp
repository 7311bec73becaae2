// The records the bonus engine hands out.
#include "bonus/bonus_buffers.h"

#include <algorithm>

#include "bonus/bonus_amounts.h"
#include "bonus/month_results.h"
#include "core/field_records.h"
#include "core/numbers.h"
#include "directsales/kernel/ds_module_state.h"
#include "directsales/kernel/year_status.h"

namespace qzv {

namespace {

// The figures both kinds of record hold under the same names, copied either way.
template <class T_From, class T_To>
void Copy_Same_Figures(const T_From& a, T_To& b) {
    // Plain assignment by name lets the same body serve node to record and record to node. A
    // figure added to both types must be added here too, or it keeps its default value in the
    // records handed out and in the report. Fields whose types differ, such as flags and texts,
    // are converted by the two callers.
    b.Personal_BP = a.Personal_BP;
    b.Personal_BV = a.Personal_BV;
    b.Programs_BP = a.Programs_BP;
    b.Grp_BP = a.Grp_BP;
    b.Grp_BV = a.Grp_BV;
    b.Total_BP = a.Total_BP;
    b.Total_BV = a.Total_BV;
    b.Max_Bonus_Ratio = a.Max_Bonus_Ratio;
    b.PD_Bonus_Ratio = a.PD_Bonus_Ratio;
    b.PD_Bonus_Amount = a.PD_Bonus_Amount;
    b.PD_Bonus_Actual = a.PD_Bonus_Actual;
    b.Sons_PD_Bonus = a.Sons_PD_Bonus;
    // std::copy does not enlarge its target, so b must have room for all of a's levels.
    std::copy(a.BV_Levels_Separated.begin(), a.BV_Levels_Separated.end(),
              b.BV_Levels_Separated.begin());
    b.Separated_BV = a.Separated_BV;
    b.Dir_ratio = a.Dir_ratio;
    b.Dir_Bonus_Amount = a.Dir_Bonus_Amount;
    b.Gold_Bonus_Amount = a.Gold_Bonus_Amount;
    b.Saphire_Bonus_Amount = a.Saphire_Bonus_Amount;
    b.Diamond_Bonus_Amount = a.Diamond_Bonus_Amount;
    b.Fixed_Dir_Bonus_Amount = a.Fixed_Dir_Bonus_Amount;
    b.Dir_Rest_Bonus_Amount = a.Dir_Rest_Bonus_Amount;
    b.Dir_Sons_Bonus_Amount = a.Dir_Sons_Bonus_Amount;
    b.Gold_Sons_Bonus_Amount = a.Gold_Sons_Bonus_Amount;
    b.Saphire_Sons_Bonus_Amount = a.Saphire_Sons_Bonus_Amount;
    b.Diamond_Sons_Bonus_Amount = a.Diamond_Sons_Bonus_Amount;
    b.Exp_Percent = a.Exp_Percent;
    b.Exp_Percent_Amount = a.Exp_Percent_Amount;
    b.Exp_Fixed_Amount = a.Exp_Fixed_Amount;
    b.Year_Bonus_Amount = a.Year_Bonus_Amount;
    b.level_tax_Percent = a.level_tax_Percent;
    b.Tax_Amount = a.Tax_Amount;
    b.Tax_RET_Amount = a.Tax_RET_Amount;
    b.catalogs_discount = a.catalogs_discount;
    b.distr_deduction = a.distr_deduction;
    b.inv_activation_amount = a.inv_activation_amount;
    b.activation_deduction = a.activation_deduction;
    b.Distr_Level = a.Distr_Level;
    b.Max_Type_Level = a.Max_Type_Level;
    b.Sponsor_Separted_Level = a.Sponsor_Separted_Level;
    b.Grp_Count = a.Grp_Count;
    b.Active_Recruits = a.Active_Recruits;
    b.Total_Recruits = a.Total_Recruits;
    b.Active_Distr = a.Active_Distr;
    b.Total_Distr = a.Total_Distr;
    b.PD_Level_No = a.PD_Level_No;
    b.Current_Month = a.Current_Month;
    b.Distr_Current_Status = a.Distr_Current_Status;
}

T_Logic Logic_Of_Flag(bool flag) { return flag ? Logic_True : Logic_False; }

// "YYYYMMDD" as "YYYY-MM-DD"; empty for 0.
std::string Date_Text(std::int32_t number) {
    // 20240305 gives "2024-03-05". The padding to eight digits keeps the three cuts at fixed
    // places for a shorter number too.
    if (number <= 0) return {};
    const std::string digits = Int_To_Padded_Text(number, 8);
    return digits.substr(0, 4) + "-" + digits.substr(4, 2) + "-" + digits.substr(6, 2);
}

}  // namespace

// Works in two passes: the first makes a record for each node, the second links sons and sponsors
// by position. Linking in the first pass would fail for a son whose sponsor stands later in the
// tree.
void Fill_Distr_Buffers(const T_Bonus_Tree& tree, const T_Bonus_Plan& plan,
                        c_distr_buffer_owning_list& list) {
    // The list may hold records already, so node positions are shifted by its old count: with 10
    // records there, node 3 becomes item 13.
    const int first = list.count();
    for (int i = 0; i < tree.Count(); ++i) {
        const T_Bonus_Node& node = tree.Nodes[i];
        auto record = std::make_unique<C_Distr_Buffer>();
        Copy_Same_Figures(node, *record);
        const T_Distr_Texts texts = Distr_Texts(tree, plan, i);
        record->Distr_Id = texts.Id;
        record->Sponsor_Id = std::string(tree.Sponsor_Id(i));
        record->Current_Distr_Type = texts.Current_Type;
        record->Month_Distr_Type = texts.Month_Type;
        record->Year_Distr_Type = Split_Year_Distr_Type(texts.Year_Types);
        // Months count from 1 and the array from 0, so March (3) goes to entry 2. The month's own
        // type replaces what the year text held for it; month 0 leaves the split as it is.
        if (texts.Month_Type.size() > 0 && node.Current_Month > 0)
            record->Year_Distr_Type[node.Current_Month - 1] = texts.Month_Type;
        // The length 12 is given because the status is taken as a fixed run of characters, one per
        // month, not as ended text.
        record->Year_Status = node.Loaded ? std::string(node.Year_Status.data(), 12) : "";
        record->Join_Date = Date_Text(node.Join_Date);
        record->Is_Active_This_Month = Logic_Of_Flag(node.Is_Active_This_Month);
        record->PD_IS_Separated = Logic_Of_Flag(node.PD_IS_Separated);
        record->deserve_bouns = Logic_Of_Flag(node.deserve_bouns);
        record->deserve_bouns_note = Deserve_Bonus_Note(node);
        record->activation_deduction_15 = node.activation_share[0];
        record->activation_deduction_18 = node.activation_share[1];
        record->activation_deduction_21 = node.activation_share[2];
        std::string* payers[] = {&record->distr_activation_deduction_15,
                                 &record->distr_activation_deduction_18,
                                 &record->distr_activation_deduction_21};
        // Shares and payers use the same order, 0 for 15, 1 for 18 and 2 for 21. A payer is a node
        // position, and a negative one means there is none, so his text stays empty.
        for (int r = 0; r < 3; ++r)
            if (node.activation_payer[r] >= 0)
                *payers[r] = std::string(tree.Id(node.activation_payer[r]));
        // The unique_ptr is empty after this, so the second pass fetches the records from the
        // list.
        list.Add_Owned(std::move(record));
    }
    for (int i = 0; i < tree.Count(); ++i) {
        C_Distr_Buffer* record = list.Item(first + i);
        const std::int32_t sponsor = tree.Nodes[i].Sponsor;
        // A negative sponsor marks a node at the top of the tree: it gets no link and joins no
        // sons list.
        if (sponsor < 0) continue;
        record->Sponsor = list.Item(first + sponsor);
        // Both links point to records the list owns, so they hold only while the list keeps them.
        // Sons are added in node order.
        record->Sponsor->Sons.add(record);
    }
}

// The field writers take compact nodes, so the record is first turned back into a temporary one.
// Join date, sponsor and activation shares are not carried back and keep the node's defaults.
void Distr_Month_Report_Flds(std::string_view period_no, const C_Distr_Buffer& record,
                             O_Flds& flds) {
    T_Bonus_Node node;
    Copy_Same_Figures(record, node);
    const std::string year_status = Normalize_Year_Status(record.Year_Status);
    // Reads 12 characters unchecked, so the normalized text must have at least that many; a record
    // made from an unloaded node arrives with an empty status.
    std::copy_n(year_status.begin(), 12, node.Year_Status.begin());
    // In the three flags any value other than Logic_True counts as false.
    node.Is_Active_This_Month = record.Is_Active_This_Month == Logic_True;
    node.PD_IS_Separated = record.PD_IS_Separated == Logic_True;
    node.deserve_bouns = record.deserve_bouns == Logic_True;
    const T_Distr_Texts texts{record.Distr_Id, record.Current_Distr_Type, record.Month_Distr_Type,
                              Join_Year_Distr_Type(record.Year_Distr_Type)};
    Distr_Master_Flds(node, texts, flds);
    Distr_Month_Flds(node, texts, Str_To_Int(period_no), DS_Self_Contractor() == Logic_True, flds);
}

}  // namespace qzv
