// The distributors of one bonus calculation held compactly: one record of figures per
// distributor in an array (no texts inside), ids interned in one pool, the sponsor as an index
// found through a hash table of record indices, the sons as index lists. The records stand deepest
// first (by DISTR_LEVEL descending, DISTR_ID within a level), so that every son comes before his
// sponsor; records made for sponsors that were not loaded (held, or ids no distributor has) come
// last.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "directsales/kernel/distr_status.h"

namespace qzv {

// A slot of the year's distributor types: a type of the plan (>= 0, its index) set by this
// calculation, or the character loaded for the month (stored as -1 - character).
using T_Type_Slot = std::int16_t;

// How a distributor is taxed, from his TAX_STATUS.
enum class T_Tax_Kind : std::uint8_t { Plain, Merchant, Other };

// The figures of one distributor in the month (meanings as in the distributor record).
struct T_Bonus_Node {
    long double Personal_BP = 0, Personal_BV = 0, Programs_BP = 0;
    long double Grp_BP = 0, Grp_BV = 0, Total_BP = 0, Total_BV = 0;
    long double Max_Bonus_Ratio = 0, Start_Max_Bonus_Ratio = 0;
    long double PD_Bonus_Ratio = 0, PD_Bonus_Amount = 0, PD_Bonus_Actual = 0, Sons_PD_Bonus = 0;
    std::array<long double, 4> BV_Levels_Separated{};
    long double Separated_BV = 0;
    long double Dir_ratio = 0, Dir_Bonus_Amount = 0, Gold_Bonus_Amount = 0;
    long double Saphire_Bonus_Amount = 0, Diamond_Bonus_Amount = 0, Fixed_Dir_Bonus_Amount = 0;
    long double Dir_Rest_Bonus_Amount = 0, Dir_Sons_Bonus_Amount = 0, Gold_Sons_Bonus_Amount = 0;
    long double Saphire_Sons_Bonus_Amount = 0, Diamond_Sons_Bonus_Amount = 0;
    long double Exp_Percent = 0, Exp_Percent_Amount = 0, Exp_Fixed_Amount = 0;
    long double Year_Bonus_Amount = 0, level_tax_Percent = 0, Tax_Amount = 0, Tax_RET_Amount = 0;
    long double catalogs_discount = 0, distr_deduction = 0;
    long double inv_activation_amount = 0, activation_deduction = 0;
    // The shares of his own activation amount for ratios 15, 18 and 21, and who bears each.
    std::array<long double, 3> activation_share{};
    std::array<std::int32_t, 3> activation_payer{-1, -1, -1};
    // The points missing for payment (0 when entitled).
    long double Shortfall = 0;

    std::int32_t Sponsor = -1;
    std::int32_t Distr_Level = 0;
    std::int32_t Max_Type_Level = 0, Start_Max_Type_Level = 0;
    std::int32_t Sponsor_Separted_Level = 0;
    // "YYYYMMDD" as a number, 0 for none: ordered as the date texts are.
    std::int32_t Join_Date = 0;
    std::int32_t Grp_Count = 0, Active_Recruits = 0, Total_Recruits = 0;
    std::int32_t Active_Distr = 0, Total_Distr = 0;
    std::int16_t PD_Level_No = 0;
    // Types of the plan by index, -1 for none.
    std::int16_t Current_Distr_Type = -1, Month_Distr_Type = -1;
    std::int8_t Current_Month = 0;
    T_Distr_Status Distr_Current_Status = dsNewRecruit;
    std::array<char, 12> Year_Status{};
    std::array<T_Type_Slot, 12> Year_Distr_Type{};
    T_Tax_Kind Tax_Kind = T_Tax_Kind::Plain;
    bool Is_Active_This_Month = false;
    bool PD_IS_Separated = false;
    bool deserve_bouns = false;
    // The shortfall is of the programmes points rather than the personal ones.
    bool Programs_Note = false;
    // Loaded from the database (a sponsor's stand-in is not).
    bool Loaded = false;
    // The fingerprint of the standing columns as loaded (month_results.h), 0 when unknown: a
    // standing the calculation leaves as it was loaded is not written again.
    std::uint64_t Loaded_Standing = 0;
};

// Texts copied into blocks that never move, so that views of them stay valid.
class T_Text_Pool {
public:
    std::string_view Intern(std::string_view text);

private:
    std::vector<std::unique_ptr<char[]>> F_Blocks;
    std::size_t F_Used = 0, F_Size = 0;
};

class T_Bonus_Tree {
public:
    std::vector<T_Bonus_Node> Nodes;

    int Count() const { return static_cast<int>(Nodes.size()); }
    // A record of the id with the sponsor id it names (trimmed); its index. An id met before
    // keeps its first record for lookups.
    int Add(std::string_view id, std::string_view sponsor_id);
    // Room for this many records, so that adding them never moves the records.
    void Reserve(int count);
    std::string_view Id(int index) const { return F_Ids[index]; }
    std::string_view Sponsor_Id(int index) const { return F_Sponsor_Ids[index]; }
    // The record of the id; -1 when none.
    int Find(std::string_view id) const;
    // The bytes a record holds: its figures and its two ids.
    std::size_t Record_Bytes(int index) const {
        return sizeof(T_Bonus_Node) + F_Ids[index].size() + F_Sponsor_Ids[index].size();
    }
    // Puts the records deepest first: by Distr_Level descending, by id (bytes) within a level.
    void Order_Deepest_First();
    // The records by their present index in the order they were added: the order of the rows
    // the load read, which the writes follow so that they visit the tables' pages in turn.
    const std::vector<std::int32_t>& Added_Order() const { return F_Added; }
    // Links each record present to its sponsor's: an empty-value sponsor id leaves it at the
    // top (unless `empty_ids_link`, when the id is looked up as any other); a sponsor id no
    // record has gets a stand-in record of that id, appended (and shared by every son of that
    // id), which is not linked itself. Then the sons lists, each in record order.
    void Link_Sponsors(bool empty_ids_link = false);
    const std::int32_t* Sons_Begin(int index) const { return F_Sons.data() + F_Sons_Start[index]; }
    const std::int32_t* Sons_End(int index) const {
        return F_Sons.data() + F_Sons_Start[index + 1];
    }

private:
    // The place of the id in the index: the slot of its record, or the empty slot it would take.
    std::size_t Index_Slot(std::string_view id) const;
    // The index made again for the records present, with room for `count` records.
    void Rebuild_Index(std::size_t count);
    // The sons lists from the sponsor of each record (records past the list have none).
    void Build_Sons(const std::vector<std::int32_t>& sponsors);

    T_Text_Pool F_Pool;
    std::vector<std::string_view> F_Ids, F_Sponsor_Ids;
    std::vector<std::int32_t> F_Added;
    // Open addressing over a power-of-two table at most half full: record indices, -1 empty.
    std::vector<std::int32_t> F_Index;
    std::vector<std::uint32_t> F_Sons_Start;
    std::vector<std::int32_t> F_Sons;
};

}  // namespace qzv
