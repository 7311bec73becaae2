// Code balance lists: lookups, arithmetic updates, clean-up and selection sorts.
#include "core/code_balances.h"

#include "core/text_basics.h"

namespace qzv {

long double Apply_Balance_Op(long double balance, T_Update_State op, long double x) {
    switch (op) {
        case usAdd:
            return balance + x;
        case usSubtract:
            return balance - x;
        case usMultiply:
            return balance * x;
        case usDivid:
            // A zero divisor leaves the balance as it is; in IEEE arithmetic the quotient would be
            // infinity or NaN, and later updates would carry it on.
            return x != 0 ? balance / x : balance;
        case usReplace:
            return x;
        default:
            return balance;
    }
}

O_Code_Balance* O_Code_Balance_List::Get_Item(int index) const {
    // static_cast makes no run-time check, so the list may hold only O_Code_Balance nodes.
    return static_cast<O_Code_Balance*>(get_obj(index));
}

int O_Code_Balance_List::Get_Item_Index(std::string_view code) const {
    for (int i = 0; i < count(); ++i)
        if (Values_Equal(Get_Item(i)->code, code)) return i;
    return -1;
}

O_Code_Balance* O_Code_Balance_List::Get_Item_By_Code(std::string_view code) const {
    int i = Get_Item_Index(code);
    return i < 0 ? nullptr : Get_Item(i);
}

// An empty extra finds the first node without extra data, such as one from Add_New_Node.
O_Code_Balance* O_Code_Balance_List::Get_Item_By_Extra(std::string_view extra) const {
    for (int i = 0; i < count(); ++i)
        if (Values_Equal(Get_Item(i)->Extra_Data, extra)) return Get_Item(i);
    return nullptr;
}

O_Code_Balance* O_Code_Balance_List::Get_By_Full_Code(std::string_view code,
                                                      std::string_view extra) const {
    for (int i = 0; i < count(); ++i) {
        O_Code_Balance* node = Get_Item(i);
        if (node->code == code && node->Extra_Data == extra) return node;
    }
    return nullptr;
}

// Case counts here, unlike in the updates: with A1 at 5, Set_Balance of a1 adding 2 brings the
// node to 7, yet Get_Balance of a1 answers 0.
long double O_Code_Balance_List::Get_Balance(std::string_view code) const {
    for (int i = 0; i < count(); ++i)
        if (Get_Item(i)->code == code) return Get_Item(i)->Balance;
    return 0;
}

O_Code_Balance* O_Code_Balance_List::Add_New_Node(std::string_view code, long double amount) {
    return Add_Full_Node(code, "", amount);
}

// Appends without looking for the code, so duplicates are possible; Get_Item_By_Code and the
// updates then reach only the first in the list.
O_Code_Balance* O_Code_Balance_List::Add_Full_Node(std::string_view code, std::string_view extra,
                                                   long double amount) {
    O_Code_Balance* node = Add_Owned(std::make_unique<O_Code_Balance>());
    node->code = code;
    node->Extra_Data = extra;
    node->Balance = amount;
    return node;
}

long double O_Code_Balance_List::add_Set_Balance(std::string_view code, T_Update_State op,
                                                 long double amount) {
    O_Code_Balance* node = Get_Item_By_Code(code);
    // The amount becomes the balance whatever op says: subtracting 5 for a missing code gives 5
    // here, while Add_Check_Node starts from 0 and gives -5.
    if (!node) return Add_New_Node(code, amount)->Balance;
    node->Balance = Apply_Balance_Op(node->Balance, op, amount);
    return node->Balance;
}

long double O_Code_Balance_List::Set_Balance(std::string_view code, T_Update_State op,
                                             long double amount) {
    O_Code_Balance* node = Get_Item_By_Code(code);
    if (!node) return 0;
    node->Balance = Apply_Balance_Op(node->Balance, op, amount);
    return node->Balance;
}

O_Code_Balance* O_Code_Balance_List::Add_Check_Node(std::string_view code, T_Update_State op,
                                                    long double amount) {
    O_Code_Balance* node = Get_Item_By_Code(code);
    // Starting at 0 means that multiplying or dividing leaves a new node at 0.
    if (!node) node = Add_New_Node(code, 0);
    node->Balance = Apply_Balance_Op(node->Balance, op, amount);
    return node;
}

void O_Code_Balance_List::Remove_Zero_Balance() {
    // Runs from the end so that a removal does not shift nodes still to be visited. The negated
    // test also removes negative balances and NaN: 5, 0, -2 leaves 5.
    for (int i = count() - 1; i >= 0; --i)
        if (!(Get_Item(i)->Balance > 0)) delete_free(i);
}

namespace {

// Selection sort: the smallest remaining node goes to each position; ties keep the earlier node.
template <class Less>
void Selection_Sort(O_Code_Balance_List& list, Less less) {
    for (int i = 0; i < list.count(); ++i) {
        int best = i;
        for (int j = i + 1; j < list.count(); ++j)
            if (less(*list.Get_Item(j), *list.Get_Item(best))) best = j;
        // The exchange can carry a node past its equals, so equal keys need not keep their order:
        // 2a, 2b, 1 becomes 1, 2b, 2a.
        if (best != i) {
            Object* a = list.get_obj(i);
            list.set_obj(i, list.get_obj(best));
            list.set_obj(best, a);
        }
    }
}

}  // namespace

void O_Code_Balance_List::Sort_By_Code() {
    // Codes compare as upper-cased text, not as numbers: b comes after A, and 10 before 9.
    Selection_Sort(*this, [](const O_Code_Balance& a, const O_Code_Balance& b) {
        return Upper_Text(a.code) < Upper_Text(b.code);
    });
}

void O_Code_Balance_List::Sort_By_Number() {
    // Ascending, so negative balances come first.
    Selection_Sort(*this, [](const O_Code_Balance& a, const O_Code_Balance& b) {
        return a.Balance < b.Balance;
    });
}

void O_Code_Balance_List::Clear() { clear_data(); }

}  // namespace qzv
