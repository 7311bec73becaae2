// Fillers of drop-down combos from a table: one item per row matching a where text, the key
// field as the item's value in both languages and the name fields, each followed by two blanks,
// as its Arabic and Latin captions. The where text comes to the database as prepared SQL: values
// in it are literals of the system's notation (Sql_Text_Literal), bound at preparation.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/text_search.h"
#include "data/table_registry.h"

namespace qzv {

class O_Combo_Column;
class O_CustomControl;
class O_Table_Info;

// The four texts of an item: stored values and captions per language.
struct T_Combo_Item {
    std::string a_value;
    std::string l_value;
    std::string a_caption;
    std::string l_caption;
};

// The texts of the named fields of a row, each followed by two blanks: an item's caption.
std::string Join_Field_Texts(const Text_Lines& names,
                             const std::function<std::string(const std::string&)>& text_of);

// The items of the table's rows matching the where text (no ordering); the query's answer, the
// items left empty when it cannot be opened.
int Read_Table_Combo_Items(std::string_view session_id, const O_Table_Info* table,
                           std::string_view key_fld, std::string_view a_name_flds,
                           std::string_view l_name_flds, std::string_view where,
                           std::vector<T_Combo_Item>& items);

// Empties the combo and fills it with the items of the table (Read_Table_Combo_Items); any
// combo with session_id, clear_Lists, Add_raw_Item and Refresh_Lists.
template <class Combo>
void Load_Combo_From_Table(Combo& combo, const O_Table_Info* table, std::string_view key_fld,
                           std::string_view a_name_flds, std::string_view l_name_flds,
                           std::string_view where) {
    std::vector<T_Combo_Item> items;
    Read_Table_Combo_Items(combo.session_id(), table, key_fld, a_name_flds, l_name_flds, where,
                           items);
    combo.clear_Lists();
    for (const T_Combo_Item& item : items)
        combo.Add_raw_Item(item.a_value, item.l_value, item.a_caption, item.l_caption, nullptr);
    combo.Refresh_Lists();
}

// The same with the table registered under the name for the combo's session.
template <class Combo>
void Load_Combo_From_Table_Name(Combo& combo, std::string_view table_name, std::string_view key_fld,
                                std::string_view a_name_flds, std::string_view l_name_flds,
                                std::string_view where) {
    Load_Combo_From_Table(combo, Get_Table_Info(combo.session_id(), table_name), key_fld,
                          a_name_flds, l_name_flds, where);
}

// The same for a grid's combo column: its items emptied, then one per row of the table.
void Load_Combo_Column_From_Table(O_Combo_Column& combo, const O_Table_Info* table,
                                  std::string_view key_fld, std::string_view a_name_flds,
                                  std::string_view l_name_flds, std::string_view where);

// The where text of the codes a client combo offers for the control it stands for: that
// control's valid filter (its filter event fired) and, for a code of more than one level, only
// detailed codes.
std::string Client_Items_Filter(O_CustomControl& main, int levels);

}  // namespace qzv
