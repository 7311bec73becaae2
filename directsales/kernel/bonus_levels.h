// The bonus level tables of the direct-selling module: the personal-development bonus by business
// points (DS_BP_BONUS_TBL) and the retail bonus by business points (DS_RETAIL_BONUS_TBL), loaded
// in LEVEL_ID order. Searches run from the last level down, so where ranges overlap the level
// with the higher LEVEL_ID wins.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/data_table.h"
#include "core/object_lists.h"

namespace qzv {

// One personal-development level; the points range holds both ends.
class C_DS_PD_Bonus : public Object {
public:
    long double From_BP = 0;
    long double To_BP = 0;
    long double Bonus_Ratio = 0;
    std::string Bonus_Grp_Id;
    std::string Qual_Grp_Id;
    long double EXP_PERCENT = 0;
    long double Fixed_EXP = 0;
    int MIN_PERSONAL_BP = 0;
    int MIN_NEW_DISTR = 0;
    int MIN_NEW_DISTR_BP = 0;
    std::string ARemarks;
    std::string LRemarks;
    // 1-based place of the level in LEVEL_ID order.
    int Level_No = 0;
    long double level_tax_percent = 0;
};

// One retail level: the package unit given as the bonus from From_BP points on.
class C_DS_Retail_Bonus : public Object {
public:
    long double From_BP = 0;
    long double To_BP = 0;
    long double Bonus_Amount = 0;
    std::string Package_Id;
    std::string Bonus_Grp_ID;
    std::string Qual_Grp_ID;
    std::string ARemarks;
    std::string LRemarks;
};

// Reads the table's rows in LEVEL_ID order into the rows: 0 (no row included) or the query's
// code.
int Read_Bonus_Level_Rows(std::string_view session_id, std::string_view table, O_Data_Table& rows);

// The levels of one table, owned. The queries run on the session given at creation (or set
// later).
template <class T_Level>
class C_DS_Bonus_Levels {
public:
    explicit C_DS_Bonus_Levels(std::string_view session_id) : F_Session_Id(session_id) {}
    virtual ~C_DS_Bonus_Levels() = default;
    C_DS_Bonus_Levels(const C_DS_Bonus_Levels&) = delete;
    C_DS_Bonus_Levels& operator=(const C_DS_Bonus_Levels&) = delete;

    const O_Owning_List<T_Level>& List() const { return F_List; }
    const std::string& session_id() const { return F_Session_Id; }
    void set_session_id(std::string_view id) { F_Session_Id = std::string(id); }

    void Clear() { F_List.clear_data(); }
    int Count() const { return F_List.count(); }

protected:
    using T_Fill_Level = std::function<void(T_Level& level, const O_Data_Table& rows, int row)>;

    T_Level* Level(int index) const { return F_List.Item(index); }
    // Clears, then appends one level per row of the table, filled by `fill`: 0, or the query's
    // code with no level loaded.
    int Load_Levels(std::string_view table, const T_Fill_Level& fill) {
        Clear();
        O_Data_Table rows;
        const int result = Read_Bonus_Level_Rows(F_Session_Id, table, rows);
        if (result != 0) return result;
        for (int row = 0; row < rows.Rows_Count(); ++row)
            fill(*F_List.Add_Owned(std::make_unique<T_Level>()), rows, row);
        return 0;
    }
    // The highest index whose level passes the test; -1 when none.
    int Last_Index_Where(const std::function<bool(const T_Level&)>& test) const {
        for (int i = Count() - 1; i >= 0; --i)
            if (test(*Level(i))) return i;
        return -1;
    }

private:
    O_Owning_List<T_Level> F_List;
    std::string F_Session_Id;
};

class C_DS_PD_Bonuses : public C_DS_Bonus_Levels<C_DS_PD_Bonus> {
public:
    using C_DS_Bonus_Levels::C_DS_Bonus_Levels;

    // Clears, then reads DS_BP_BONUS_TBL: 0, or the query's code with the table left empty.
    int Load();
    C_DS_PD_Bonus* Get_Level_Bonus(int index) const { return Level(index); }
    // The highest index whose range holds the points; -1 when none.
    int Index_By_BP(long double points) const;
    C_DS_PD_Bonus* Bonus_By_BP(long double points) const;
    // The highest-index level of exactly this ratio; nil when none.
    C_DS_PD_Bonus* Bonus_By_ratio(long double ratio) const;

    // The number of levels, set by Load.
    int F_Separated_Level = 0;
};

class C_DS_Retail_Bonuses : public C_DS_Bonus_Levels<C_DS_Retail_Bonus> {
public:
    using C_DS_Bonus_Levels::C_DS_Bonus_Levels;

    // Clears, then reads DS_RETAIL_BONUS_TBL: 0, or the query's code with the table left empty.
    int Load();
    C_DS_Retail_Bonus* Get_Retail_Bonus(int index) const { return Level(index); }
    // The highest index whose From_BP the points reach (To_BP is not consulted); -1 when none.
    int Index_By_BP(long double points) const;
};

// BONUS_RATIO of the level with the highest LEVEL_ID; 0 when there is none.
long double Max_PD_Bonus_Ratio(std::string_view session_id);
// The ratio of the personal-development level whose range holds the points; 0 when none does.
long double PD_Bonus_Ratio_For_BP(std::string_view session_id, long double points);

}  // namespace qzv
