// The bonus level tables of the direct-selling module.
#include "directsales/kernel/bonus_levels.h"

#include "core/field_records.h"
#include "data/record_reads.h"

namespace qzv {

// Both Load methods reach this through Load_Levels. The LEVEL_ID order of the rows becomes the
// list index, and the searches from the end rely on it.
int Read_Bonus_Level_Rows(std::string_view session_id, std::string_view table, O_Data_Table& rows) {
    return Select_All_To_Data_Table(session_id, table, "LEVEL_ID", rows, "");
}

int C_DS_PD_Bonuses::Load() {
    const int result =
        Load_Levels("DS_BP_BONUS_TBL", [](C_DS_PD_Bonus& level, const O_Data_Table& rows, int row) {
            level.From_BP = rows.Get_Cell_AsNum("FROM_BP", row);
            level.To_BP = rows.Get_Cell_AsNum("TO_BP", row);
            level.Bonus_Ratio = rows.Get_Cell_AsNum("BONUS_RATIO", row);
            level.EXP_PERCENT = rows.Get_Cell_AsNum("EXP_PERCENT", row);
            level.Fixed_EXP = rows.Get_Cell_AsNum("FIXED_EXP", row);
            level.MIN_PERSONAL_BP = rows.Get_Cell_AsInt("MIN_PERSONAL_BP", row);
            level.MIN_NEW_DISTR = rows.Get_Cell_AsInt("MIN_NEW_DISTR", row);
            level.MIN_NEW_DISTR_BP = rows.Get_Cell_AsInt("MIN_NEW_DISTR_BP", row);
            level.Bonus_Grp_Id = rows.Get_Cell_AsText("BONUS_GRP_ID", row);
            level.Qual_Grp_Id = rows.Get_Cell_AsText("QUAL_GRP_ID", row);
            level.ARemarks = rows.Get_Cell_AsText("AREMARKS", row);
            level.LRemarks = rows.Get_Cell_AsText("LREMARKS", row);
            level.level_tax_percent = rows.Get_Cell_AsNum("TAX_PERCENT", row);
            // The number counts places and is not the LEVEL_ID: rows with ids 10, 20 and 30 get 1,
            // 2 and 3, each one above its list index.
            level.Level_No = row + 1;
        });
    // Load_Levels clears the list before it queries, so after a failed query this becomes 0 rather
    // than keeping the earlier count.
    F_Separated_Level = Count();
    return result;
}

// With ranges 0-100 and 100-200, 100 points give index 1. Points in a gap between ranges, such as
// 100.5 between 0-100 and 101-200, give -1.
int C_DS_PD_Bonuses::Index_By_BP(long double points) const {
    return Last_Index_Where([points](const C_DS_PD_Bonus& level) {
        return level.From_BP <= points && points <= level.To_BP;
    });
}

// The list owns the returned level, so the pointer must not be kept past the next Load or Clear.
C_DS_PD_Bonus* C_DS_PD_Bonuses::Bonus_By_BP(long double points) const {
    const int index = Index_By_BP(points);
    return index >= 0 && index < Count() ? Level(index) : nullptr;
}

C_DS_PD_Bonus* C_DS_PD_Bonuses::Bonus_By_ratio(long double ratio) const {
    // The comparison is exact, so pass a ratio as it was read from a level; a computed one that
    // differs in its last digit finds nothing.
    const int index = Last_Index_Where(
        [ratio](const C_DS_PD_Bonus& level) { return level.Bonus_Ratio == ratio; });
    return index >= 0 ? Level(index) : nullptr;
}

int C_DS_Retail_Bonuses::Load() {
    return Load_Levels("DS_RETAIL_BONUS_TBL",
                       [](C_DS_Retail_Bonus& level, const O_Data_Table& rows, int row) {
                           level.From_BP = rows.Get_Cell_AsNum("FROM_BP", row);
                           level.To_BP = rows.Get_Cell_AsNum("TO_BP", row);
                           level.Bonus_Amount = rows.Get_Cell_AsNum("BONUS_AMOUNT", row);
                           level.Bonus_Grp_ID = rows.Get_Cell_AsText("BONUS_GRP_ID", row);
                           level.Package_Id = rows.Get_Cell_AsText("PACKAGE_UNIT_ID", row);
                           level.Qual_Grp_ID = rows.Get_Cell_AsText("QUAL_GRP_ID", row);
                           level.ARemarks = rows.Get_Cell_AsText("AREMARKS", row);
                           level.LRemarks = rows.Get_Cell_AsText("LREMARKS", row);
                       });
}

// Levels from 0, 100 and 500 give index 1 for 250 points and 2 for 9000. This picks the nearest
// threshold only while From_BP rises with LEVEL_ID.
int C_DS_Retail_Bonuses::Index_By_BP(long double points) const {
    return Last_Index_Where(
        [points](const C_DS_Retail_Bonus& level) { return level.From_BP <= points; });
}

long double Max_PD_Bonus_Ratio(std::string_view session_id) {
    O_Flds top;
    // The last row decides, not the largest ratio: ratios 5, 12 and 9 in LEVEL_ID order give 9. A
    // failed read also ends in 0.
    if (Get_Last_Rec(session_id, "DS_BP_BONUS_TBL", "BONUS_RATIO", "", "LEVEL_ID", top, nullptr) !=
        0)
        return 0;
    return top.Name_AsNum("BONUS_RATIO");
}

long double PD_Bonus_Ratio_For_BP(std::string_view session_id, long double points) {
    C_DS_PD_Bonuses levels(session_id);
    // A failed load leaves the list empty, so the caller gets 0, just as for points outside the
    // ranges.
    levels.Load();
    const C_DS_PD_Bonus* level = levels.Bonus_By_BP(points);
    return level != nullptr ? level->Bonus_Ratio : 0;
}

}  // namespace qzv
