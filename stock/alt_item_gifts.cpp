// Alternative gift item groups: reading an item's role, the checks of a group's rows and the
// rewrite of a group.
#include "stock/alt_item_gifts.h"

#include <algorithm>

#include "core/data_table.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "core/text_search.h"
#include "core/unique_ids.h"
#include "data/record_reads.h"
#include "data/record_writes.h"
#include "directsales/kernel/item_master.h"

namespace qzv {

namespace {

// Keeps groups of gift items in ST_ALT_ITEM_TBL, one row per item, with the item's role in SENT
// and the group in ALT_ID. Load_Alt_Item_Group turns a chosen base item into a group id and its
// list of alternatives, Check_Alt_Item judges one entered item against that base and the other
// rows, and Save_Alt_Item_Group replaces the stored rows. The id from the load is the one the save
// deletes and writes by, so it has to be carried over unchanged.
constexpr std::string_view Alt_Table = "ST_ALT_ITEM_TBL";
// For the callers here this means the item is in no group, which is an ordinary answer and not a
// failed read.
constexpr int No_Row = -1225;

// The message of the base item's type when an alternative's type differs from it.
int Type_Message(std::string_view base_type) {
    if (base_type == Item_Type_Stock) return 1023;
    if (base_type == Item_Type_Non_Stock) return 1024;
    if (base_type == Item_Type_Set) return 1025;
    return 0;
}

}  // namespace

// On a failure, -1225 included, `role` is left as it came in. Callers therefore pass a fresh one,
// whose empty texts then stand for "no group".
int Read_Alt_Item_Role(std::string_view session_id, std::string_view item_id,
                       T_Alt_Item_Role& role) {
    O_Flds keys, row;
    keys.Add_Text_Fld("ITEM_ID", item_id);
    if (const int result = Get_Rec(session_id, Alt_Table, &keys, "ALT_ID,SENT", "", row);
        result != 0)
        return result;
    role.Alt_Id = Trim_Text(row.get_text("ALT_ID"));
    role.Role = Trim_Text(row.get_text("SENT"));
    return 0;
}

int Load_Alt_Item_Group(std::string_view session_id, std::string_view base_item,
                        std::string& alt_id, std::vector<std::string>& alternatives) {
    alternatives.clear();
    alt_id.clear();
    T_Alt_Item_Role role;
    if (const int result = Read_Alt_Item_Role(session_id, base_item, role);
        result != 0 && result != No_Row)
        return result;
    // An item in no group has an empty role, so it passes here and skips the read of alternatives
    // below.
    if (role.Role == Alt_Role_Alternative) return Alt_Item_Used_As_Alt;
    if (!role.Alt_Id.empty()) {
        Text_Lines items;
        Get_Fld_Values_List(session_id, Alt_Table, "ITEM_ID", items,
                            "ALT_ID = " + Sql_Text_Literal(role.Alt_Id) +
                                " AND SENT = " + Sql_Text_Literal(Alt_Role_Alternative));
        for (const Text_Line& item : items) alternatives.push_back(Trim_Text(item.text));
    }
    // The group is kept only while it has alternatives; a base without them starts a new one.
    alt_id = alternatives.empty() ? New_Unique_Id() : role.Alt_Id;
    return 0;
}

// The two tests that need no read come first: with base A and others B and C, entering A gives
// 1006 and C gives 1005 at once. The type is compared last, so a group's base is refused as such
// whatever its type.
int Check_Alt_Item(std::string_view session_id, std::string_view base_item,
                   std::string_view base_type, std::string_view item,
                   const std::vector<std::string>& others) {
    if (item == base_item) return 1006;
    if (std::find(others.begin(), others.end(), item) != others.end()) return 1005;
    std::string type;
    if (const int result = Get_Item_Type(session_id, item, type); result != 0) return result;
    T_Alt_Item_Role role;
    if (const int result = Read_Alt_Item_Role(session_id, item, role);
        result != 0 && result != No_Row)
        return result;
    if (role.Role == Alt_Role_Base) return Alt_Item_Is_Gift;
    return type != base_type ? Type_Message(base_type) : 0;
}

int Save_Alt_Item_Group(std::string_view session_id, std::string_view base_item,
                        std::string_view alt_id, const std::vector<std::string>& alternatives) {
    // Deleting the whole group first also removes alternatives that are no longer in the list. A
    // failure further down leaves the group incomplete until the caller rolls back.
    if (const int result =
            Delete_Rec_Where(session_id, Alt_Table, "ALT_ID = " + Sql_Text_Literal(alt_id));
        result != 0)
        return result;
    // The role goes in with the row, so the standard columns' SENT '0' does not replace it.
    const auto insert = [&](std::string_view item, std::string_view role) {
        O_Flds row;
        row.Add_Text_Fld("ITEM_ID", item);
        row.Add_Text_Fld("ALT_ID", alt_id);
        row.Add_Text_Fld("SENT", role);
        return Insert_Std_Rec(session_id, "SA", Alt_Table, row);
    };
    for (const std::string& item : alternatives) {
        if (Trim_View(item).empty()) continue;
        if (const int result = insert(Trim_View(item), Alt_Role_Alternative); result != 0)
            return result;
    }
    O_Flds keys;
    keys.Add_Text_Fld("ITEM_ID", base_item);
    // The delete normally took the base's row too, and it is inserted anew. The row survives when
    // it stood under another group: a base stored with id 5 but no alternatives gets a new id, say
    // 9, from Load_Alt_Item_Group, so the delete for 9 misses it and the update moves it from 5 to
    // 9.
    const int found = Table_Rec_Found(session_id, Alt_Table, &keys, "");
    if (found == No_Row) return insert(base_item, Alt_Role_Base);
    if (found != 0) return found;
    // An update without the standard columns, whose SENT '0' would wipe the role.
    O_Flds set;
    set.Add_Text_Fld("ALT_ID", alt_id);
    set.Add_Text_Fld("SENT", Alt_Role_Base);
    return Update_Recs(session_id, Alt_Table, &keys, 0, nullptr, set, "");
}

// Covers only the two negative codes; for other codes the text stays unassigned.
O_Text Alt_Item_Message(int code) {
    O_Text text;
    if (code == Alt_Item_Used_As_Alt)
        text.Assign("هذا الصنف يستخدم كبديل للهدايا", "the item is used as gift alt.");
    else if (code == Alt_Item_Is_Gift)
        text.Assign("هذا الصنف يستخدم كهدية", "this item is a gift");
    return text;
}

}  // namespace qzv
