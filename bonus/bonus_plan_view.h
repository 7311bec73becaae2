// The bonus plan as the month rules read it for every distributor: the qualification units and
// groups, the distributor types and the catalogs discount bands copied out of the plan caches
// into plain arrays (ids resolved to indexes once), with the parameters of the rules.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bonus/bonus_plan_caches.h"
#include "directsales/kernel/bonus_levels.h"

namespace qzv {

class TC_SA_Params;

struct T_Plan_Qual_Unit {
    int Kind = 0;  // QUAL_CAT as an integer; -1 for a code outside 0 to 5
    long double Amount = 0, Min_BP = 0, Max_BP = 0, Grp_Count = 0;
};

struct T_Plan_Qual_Grp {
    bool Any_Unit = false;  // QUAL_CAT 1
    // The units in row order, -1 for a unit not cached.
    std::vector<int> Units;
};

struct T_Plan_Distr_Type {
    std::string Id;
    int Level = 0;      // DISTR_LEVEL
    int Qual_Grp = -1;  // -1: no cached group
    long double Dir_Ratio = 0, Gold_Ratio = 0, Saphire_Ratio = 0, Diamond_Ratio = 0;
    long double Fixed_Bonus = 0;
    // (FROM_MONTHES, FOR_MONTHES) of each confirmation row, in row order.
    std::vector<std::pair<int, long double>> Months;
};

// The parameters the month rules read.
struct T_Bonus_Params {
    long double Min_Recruit_BP = 0;
    int Inactive_Months = 0, Terminated_Months = 0;
    long double Gen_Tax_Free = 0, Family_Tax_Free = 0, Income_Ratio_Tax_Free = 0;
    long double Tax_Percent = 0, Ret_Tax_Percent = 0;
    bool Self_Contractor = false;
};
T_Bonus_Params Read_Bonus_Params(const TC_SA_Params& params);

class T_Bonus_Plan {
public:
    // The arrays from the loaded caches; PD levels are read where they stand.
    void Build(const C_DS_QUAL_UNITS& units, const C_DS_Qual_Groups& groups,
               const C_DS_Distr_Types& types, const TC_DS_CATALOGS_DISCOUNT& catalogs,
               const C_DS_PD_Bonuses& pd_levels);

    const C_DS_PD_Bonuses* PD_Levels = nullptr;  // not owned
    std::vector<T_Plan_Qual_Unit> Qual_Units;
    std::vector<T_Plan_Qual_Grp> Qual_Grps;
    // The qualification group of each PD level (by its position), -1 when not cached.
    std::vector<int> PD_Level_Qual_Grp;
    // Lowest DISTR_LEVEL first.
    std::vector<T_Plan_Distr_Type> Types;
    std::vector<T_Catalog_Band> Catalog_Bands;
    // DISTR_LEVEL of the type whose id is the one character (the year's loaded slots); 0 when
    // no type has that id.
    std::array<int, 256> Char_Type_Level{};

    // The type of the id; -1 when none.
    int Type_Index(std::string_view id) const;
};

}  // namespace qzv
