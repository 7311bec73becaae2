// The rules of the gift exchange document that need no form. A gift promised on an invoice (an
// offer or programme prize) that the store cannot hand over is replaced by another item of the
// gift's alternative group (ST_ALT_ITEM_TBL: the group's base item has SENT "O", its alternatives
// SENT "G"). These rules find the gifts still owed, the groups of their items, check an
// alternative against its group and tell how much of an item set alternative leaves the store.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qzv {

// A gift line of the source invoice still owed: its item, kind, prize row and owed quantity
// (QTY less what was returned).
struct T_Change_Gift_Line {
    std::string Item_Id, Prize_Row_Id;
    int Gift_Type = 0;
    long double Qty = 0;
};
// The gift lines of the source invoice in COUNTER order that were not issued from stock, not
// delivered and not fully returned, leaving out those whose own item the store holds enough of
// to hand them over.
std::vector<T_Change_Gift_Line> Read_Change_Gift_Lines(std::string_view session_id,
                                                       std::string_view org_type,
                                                       std::string_view org_id,
                                                       std::string_view store_id);

// The alternative group of an item that has one.
struct T_Change_Gift_Group {
    std::string Item_Id, Alt_Id;
};
// The groups of the items among those that have alternatives, in item order; none for no items.
std::vector<T_Change_Gift_Group> Select_Alt_Groups(std::string_view session_id,
                                                   const std::vector<std::string>& items);

// 0 when the item is an alternative of the group, else -1225.
int Check_Change_Gift_Alt(std::string_view session_id, std::string_view alt_item,
                          std::string_view alt_id);

// A component of an item set alternative and what of it leaves the store.
struct T_Change_Set_Issue {
    std::string Item_Id;
    long double St_Qty = 0;
};
// The components of the set with the quantity each issues for `qty` sets: `qty` when the store
// holds that much of the component, else 0; when one component cannot be issued, none is. No
// components for an item that is no set.
std::vector<T_Change_Set_Issue> Change_Gift_Set_Issue(std::string_view session_id,
                                                      std::string_view store_id,
                                                      std::string_view set_item, long double qty);

}  // namespace qzv
