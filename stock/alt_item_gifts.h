// Alternative gift items: groups of gift items that may replace each other when a gift of an
// offer is not available. A group lives in ST_ALT_ITEM_TBL under one ALT_ID: the row of its base
// item has SENT "O", the rows of its alternatives SENT "G" (the column holds the role, not the
// usual sent mark). An item is the base of one group or an alternative in one group, never both;
// alternatives have the base item's type.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/bilingual_texts.h"

namespace qzv {

inline constexpr std::string_view Alt_Role_Base = "O";
inline constexpr std::string_view Alt_Role_Alternative = "G";

// The checks' refusals besides the numbered messages 1005, 1006 and 1023 to 1025.
inline constexpr int Alt_Item_Used_As_Alt = -20001;  // a base item chosen that is an alternative
inline constexpr int Alt_Item_Is_Gift = -20002;      // an alternative chosen that is a base

// The role of an item as stored: its first row's group and SENT.
struct T_Alt_Item_Role {
    std::string Alt_Id;
    std::string Role;
};

// The item's role: 0, -1225 when the item is in no group, or the read's failure.
int Read_Alt_Item_Role(std::string_view session_id, std::string_view item_id,
                       T_Alt_Item_Role& role);

// The base item chosen for the form: 0 with the group's alternatives in `alternatives` (none for
// an item that starts a new group) and the group in `alt_id` (a new unique id when the item has
// no alternatives yet); Alt_Item_Used_As_Alt for an item that is an alternative; or a failed read.
int Load_Alt_Item_Group(std::string_view session_id, std::string_view base_item,
                        std::string& alt_id, std::vector<std::string>& alternatives);

// An alternative entered on a row: 1006 the base item itself, 1005 an item of another row
// (`others`, the group's other rows), -1225 an unknown item, Alt_Item_Is_Gift the base of a group,
// then by the base item's type when the types differ: 1023 (stock), 1024 (non-stock), 1025 (set);
// else 0.
int Check_Alt_Item(std::string_view session_id, std::string_view base_item,
                   std::string_view base_type, std::string_view item,
                   const std::vector<std::string>& others);

// The group rewritten inside the caller's transaction: its rows deleted, one "G" row per
// non-empty alternative inserted, the base item's row saved with the group and "O". 0 or the
// first failing step's code.
int Save_Alt_Item_Group(std::string_view session_id, std::string_view base_item,
                        std::string_view alt_id, const std::vector<std::string>& alternatives);

// The texts of Alt_Item_Used_As_Alt and Alt_Item_Is_Gift.
O_Text Alt_Item_Message(int code);

}  // namespace qzv
