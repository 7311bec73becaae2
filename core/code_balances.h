// Code balance lists: running amounts per code (item, distributor, category) with the arithmetic
// updates of T_Update_State, removal of codes without a positive balance and sorting.
#pragma once

#include <string>
#include <string_view>

#include "core/enumerations.h"
#include "core/object_lists.h"

namespace qzv {

// One code and its amounts; other_Balance is a second amount the list's operations leave alone.
class O_Code_Balance : public Object {
public:
    std::string code;
    long double Balance = 0;
    long double other_Balance = 0;
    std::string Extra_Data;
};

// Owns its nodes, kept in insertion order unless sorted.
class O_Code_Balance_List : public O_Owning_List<O_Code_Balance> {
public:
    O_Code_Balance_List() = default;

    O_Code_Balance* Get_Item(int index) const;
    // First node whose code matches by Values_Equal; -1 when none.
    int Get_Item_Index(std::string_view code) const;
    O_Code_Balance* Get_Item_By_Code(std::string_view code) const;
    O_Code_Balance* Get_Item_By_Extra(std::string_view extra) const;
    // Code and Extra_Data both identical (case counts).
    O_Code_Balance* Get_By_Full_Code(std::string_view code, std::string_view extra) const;
    // Balance of the first node whose code is identical; 0 when none.
    long double Get_Balance(std::string_view code) const;

    O_Code_Balance* Add_New_Node(std::string_view code, long double amount);
    O_Code_Balance* Add_Full_Node(std::string_view code, std::string_view extra,
                                  long double amount);
    // A missing code gets a node holding amount, without the operation; answers the Balance.
    long double add_Set_Balance(std::string_view code, T_Update_State op, long double amount);
    // A missing code adds nothing and answers 0.
    long double Set_Balance(std::string_view code, T_Update_State op, long double amount);
    // A missing code gets a node with 0, then the operation is applied.
    O_Code_Balance* Add_Check_Node(std::string_view code, T_Update_State op, long double amount);

    // Removes and frees every node whose Balance is not above 0.
    void Remove_Zero_Balance();
    void Sort_By_Code();
    void Sort_By_Number();
    void Clear();
};

// Balance after applying op with amount x; division by 0 and unknown operations change nothing.
long double Apply_Balance_Op(long double balance, T_Update_State op, long double x);

}  // namespace qzv
