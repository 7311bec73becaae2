// The bonus plan held in memory for one calculation: qualification units and groups, bonus units
// and groups and the distributor types, each loaded once (entries not held) and looked up by id.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "bonus/bonus_plan_objects.h"
#include "core/object_lists.h"

namespace qzv {

// The entries of one plan table, owned, each loaded by its key with its detail rows.
template <class T_Entry>
class C_DS_Plan_Cache {
public:
    // The caches read through the session given.
    explicit C_DS_Plan_Cache(std::string_view session) : session_id(session) {}
    virtual ~C_DS_Plan_Cache() = default;
    C_DS_Plan_Cache(const C_DS_Plan_Cache&) = delete;
    C_DS_Plan_Cache& operator=(const C_DS_Plan_Cache&) = delete;

    int GetCount() const { return List.count(); }
    void Clear() { List.clear_data(); }
    T_Entry* Entry(int index) const { return List.Item(index); }

    O_Owning_List<T_Entry> List;
    std::string session_id;
};

// Caches whose entries are found by id from the last entry to the first and loaded by their
// loader: the entry of the id when cached, else the entry read by key and kept when it is found
// and not held (nil otherwise).
template <class T_Entry>
class C_DS_Keyed_Plan_Cache : public C_DS_Plan_Cache<T_Entry> {
public:
    using C_DS_Plan_Cache<T_Entry>::C_DS_Plan_Cache;

    T_Entry* Entry_By_Id(std::string_view id) const;
    T_Entry* Load_Entry(std::string_view id);
    // Clears, then loads every entry not held, in id order: 0, or the query's code.
    int Load();

protected:
    virtual std::string_view Table() const = 0;
    virtual std::string_view Id_Column() const = 0;
};

class C_DS_QUAL_UNITS : public C_DS_Keyed_Plan_Cache<TC_DS_QUAL_UNIT> {
public:
    using C_DS_Keyed_Plan_Cache::C_DS_Keyed_Plan_Cache;
    TC_DS_QUAL_UNIT* Get_Qual(int index) const { return Entry(index); }
    TC_DS_QUAL_UNIT* Get_Qual_By_Id(std::string_view id) const { return Entry_By_Id(id); }
    TC_DS_QUAL_UNIT* Load_Qual_Units(std::string_view id) { return Load_Entry(id); }

protected:
    std::string_view Table() const override { return "DS_QUAL_UNIT_TBL"; }
    std::string_view Id_Column() const override { return "QUAL_UNIT_ID"; }
};

class C_DS_Qual_Groups : public C_DS_Keyed_Plan_Cache<TC_DS_QUAL_GRP> {
public:
    using C_DS_Keyed_Plan_Cache::C_DS_Keyed_Plan_Cache;
    TC_DS_QUAL_GRP* Get_Qual(int index) const { return Entry(index); }
    TC_DS_QUAL_GRP* Get_Qual_By_Id(std::string_view id) const { return Entry_By_Id(id); }
    TC_DS_QUAL_GRP* Load_Qual_Grp(std::string_view id) { return Load_Entry(id); }

protected:
    std::string_view Table() const override { return "DS_QUAL_GRP_TBL"; }
    std::string_view Id_Column() const override { return "QUAL_GRP_ID"; }
};

class C_DS_BONUS_UNITS : public C_DS_Keyed_Plan_Cache<TC_DS_BONUS_UNIT> {
public:
    using C_DS_Keyed_Plan_Cache::C_DS_Keyed_Plan_Cache;
    TC_DS_BONUS_UNIT* Get_Bonus(int index) const { return Entry(index); }
    TC_DS_BONUS_UNIT* Get_Bonus_By_Id(std::string_view id) const { return Entry_By_Id(id); }
    TC_DS_BONUS_UNIT* Load_Bonus_Units(std::string_view id) { return Load_Entry(id); }

protected:
    std::string_view Table() const override { return "DS_BONUS_UNIT_TBL"; }
    std::string_view Id_Column() const override { return "BONUS_UNIT_ID"; }
};

class C_DS_BONUS_Groups : public C_DS_Keyed_Plan_Cache<TC_DS_BONUS_GRP> {
public:
    using C_DS_Keyed_Plan_Cache::C_DS_Keyed_Plan_Cache;
    TC_DS_BONUS_GRP* Get_Bonus(int index) const { return Entry(index); }
    TC_DS_BONUS_GRP* Get_Bonus_By_Id(std::string_view id) const { return Entry_By_Id(id); }
    TC_DS_BONUS_GRP* Load_Bonus_Grp(std::string_view id) { return Load_Entry(id); }

protected:
    std::string_view Table() const override { return "DS_BONUS_GRP_TBL"; }
    std::string_view Id_Column() const override { return "BONUS_GRP_ID"; }
};

// The distributor types not held, lowest DISTR_LEVEL first: the order in which titles are tested.
class C_DS_Distr_Types : public C_DS_Plan_Cache<TC_DS_Distr_Type> {
public:
    using C_DS_Plan_Cache::C_DS_Plan_Cache;
    TC_DS_Distr_Type* Get_Distr(int index) const { return Entry(index); }
    // The first type in list order of the id; nil when none.
    TC_DS_Distr_Type* Get_Distr_By_Id(std::string_view id) const;
    // Clears, then adds each type not held, loaded by key: 0, or the query's code.
    int Load();
};

// The condition of a plan row not held: HELD "0", empty or NULL.
std::string Plan_Not_Held_Condition();

}  // namespace qzv
