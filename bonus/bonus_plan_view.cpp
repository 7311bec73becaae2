// The bonus plan as the month rules read it.
#include "bonus/bonus_plan_view.h"

#include "core/numbers.h"
#include "dictionary/detail_objects.h"
#include "directsales/kernel/sa_params.h"

namespace qzv {

namespace {

// A QUAL_CAT code as the kind of measure: 0 to 5, -1 for anything else.
int Qual_Kind(const std::string& code) {
    // Text that is not a number is turned away before the conversion, so a blank or lettered code
    // gives -1 and not the kind 0.
    if (Is_Number_Text(code) != Logic_True) return -1;
    const long double kind = Text_To_Num(code);
    // The range is tested before the cast, so a huge value never reaches an int it cannot fit. A
    // fraction is refused as well: "2.5" casts to 2, which differs from 2.5, and gives -1, while
    // "3" gives 3.
    return kind >= 0 && kind <= 5 && kind == static_cast<int>(kind) ? static_cast<int>(kind) : -1;
}

// The index of the cache's entry of the id; -1 when it is not cached.
template <class T_Cache>
int Cached_Index(const T_Cache& cache, const std::string& id) {
    // Searched from the end, so of two entries with the same id the later one is found; Type_Index
    // takes the first instead.
    for (int i = cache.GetCount() - 1; i >= 0; --i)
        if (cache.Entry(i)->ID_Prop->AsText() == id) return i;
    return -1;
}

}  // namespace

T_Bonus_Params Read_Bonus_Params(const TC_SA_Params& params) {
    T_Bonus_Params p;
    p.Min_Recruit_BP = params.Num("SA_Min_RECRUIT_BP");
    // The cast drops any fraction toward zero, so 2.9 months count as 2.
    p.Inactive_Months = static_cast<int>(params.Num("SA_INACTIVE_MONTHES"));
    p.Terminated_Months = static_cast<int>(params.Num("SA_TERMINATED_MONTHES"));
    p.Gen_Tax_Free = params.Num("DS_GEN_TAX_FREE");
    p.Family_Tax_Free = params.Num("DS_FAMILY_TAX_FREE");
    p.Income_Ratio_Tax_Free = params.Num("DS_INCOME_RATIO_TAX_FREE");
    p.Tax_Percent = params.Num("DS_TAX_PERCENT");
    p.Ret_Tax_Percent = params.Num("DS_RET_TAX_PERCENT");
    p.Self_Contractor = params.Logic("DS_USE_SELF_CONTRACTOR") == Logic_True;
    return p;
}

void T_Bonus_Plan::Build(const C_DS_QUAL_UNITS& units, const C_DS_Qual_Groups& groups,
                         const C_DS_Distr_Types& types, const TC_DS_CATALOGS_DISCOUNT& catalogs,
                         const C_DS_PD_Bonuses& pd_levels) {
    // Only the address is kept, so the PD levels must outlive the plan. Everything else is copied,
    // and each array is emptied before it is filled, so Build can run again on the same object.
    PD_Levels = &pd_levels;
    Qual_Units.clear();
    for (int i = 0; i < units.GetCount(); ++i) {
        const TC_DS_QUAL_UNIT& u = *units.Get_Qual(i);
        // The values must stand in the field order of T_Plan_Qual_Unit. The last four are all long
        // double, so a swapped pair would still compile. A unit of kind -1 is kept too, which
        // leaves every later unit at its cache position.
        Qual_Units.push_back({Qual_Kind(u.Get_Prop("QUAL_CAT")->AsText()),
                              u.Get_Prop("AMOUNT")->AsNum(), u.Get_Prop("MIN_BP")->AsNum(),
                              u.Get_Prop("MAX_BP")->AsNum(), u.Get_Prop("GRP_COUNT")->AsNum()});
    }
    Qual_Grps.clear();
    for (int i = 0; i < groups.GetCount(); ++i) {
        const TC_DS_QUAL_GRP& g = *groups.Get_Qual(i);
        T_Plan_Qual_Grp grp;
        grp.Any_Unit = Qual_Kind(g.Get_Prop("QUAL_CAT")->AsText()) == 1;
        const O_Abs_Detail_Class& rows = g.Units_Detailed();
        for (int row = 0; row < rows.Rows_Count(); ++row)
            grp.Units.push_back(Cached_Index(units, rows.Get_Col("QUAL_UNIT_ID")->Get_AsText(row)));
        Qual_Grps.push_back(std::move(grp));
    }
    // One entry is pushed per PD level even when its group is not found, so the position here
    // stays the position of the level.
    PD_Level_Qual_Grp.clear();
    for (int i = 0; i < pd_levels.Count(); ++i)
        PD_Level_Qual_Grp.push_back(
            Cached_Index(groups, pd_levels.Get_Level_Bonus(i)->Qual_Grp_Id));
    Types.clear();
    Char_Type_Level.fill(0);
    for (int i = 0; i < types.GetCount(); ++i) {
        const TC_DS_Distr_Type& t = *types.Get_Distr(i);
        T_Plan_Distr_Type type;
        type.Id = t.ID_Prop->AsText();
        type.Level = static_cast<int>(t.Get_Prop("DISTR_LEVEL")->AsNum());
        // Groups are looked up in the same cache that filled Qual_Grps, so the index serves for
        // that array.
        type.Qual_Grp = Cached_Index(groups, t.Get_Prop("QUAL_GRP_ID")->AsText());
        type.Dir_Ratio = t.Get_Prop("DIR_RATIO")->AsNum();
        type.Gold_Ratio = t.Get_Prop("GOLD_RATIO")->AsNum();
        type.Saphire_Ratio = t.Get_Prop("SAPHIRE_RATIO")->AsNum();
        type.Diamond_Ratio = t.Get_Prop("DIAMOND_RATIO")->AsNum();
        type.Fixed_Bonus = t.Get_Prop("FIXED_BONUS_AMOUNT")->AsNum();
        const O_Abs_Detail_Class& rows = t.Months_Detailed();
        for (int row = 0; row < rows.Rows_Count(); ++row)
            type.Months.emplace_back(static_cast<int>(rows.Get_Col("FROM_MONTHES")->Get_AsNum(row)),
                                     rows.Get_Col("FOR_MONTHES")->Get_AsNum(row));
        Types.push_back(std::move(type));
    }
    // The first type in list order of a one-character id, as Type_Index finds it.
    for (int i = static_cast<int>(Types.size()) - 1; i >= 0; --i)
        if (Types[i].Id.size() == 1)
            Char_Type_Level[static_cast<unsigned char>(Types[i].Id[0])] = Types[i].Level;
    Catalog_Bands = catalogs.Bands();
}

int T_Bonus_Plan::Type_Index(std::string_view id) const {
    // The whole id must match exactly; nothing is trimmed or padded here.
    for (std::size_t i = 0; i < Types.size(); ++i)
        if (Types[i].Id == id) return static_cast<int>(i);
    return -1;
}

}  // namespace qzv
