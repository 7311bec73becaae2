// List boxes filled from a table, and list moves.
#include "ui/forms/list_fillers.h"

#include <string>

#include "core/data_table.h"
#include "core/text_basics.h"
#include "data/record_reads.h"
#include "data/table_registry.h"
#include "ui/controls/list_boxes.h"
#include "ui/forms/combo_loading.h"

namespace qzv {

namespace {

constexpr int No_Summary_Table = -1173;

// Equal keys give one column, "K" and "K" becoming "K", while "AK" and "LK" give "AK,LK". SELECT,
// GROUP BY and ORDER BY share this text, so the selected keys are exactly the grouped ones.
std::string Summary_Keys(std::string_view a_key_fld, std::string_view l_key_fld) {
    std::string keys(a_key_fld);
    if (l_key_fld != a_key_fld) keys += "," + std::string(l_key_fld);
    return keys;
}

// Selects the former index when it is still an item, else the last item.
void Keep_Selection(O_PreListBox& list, int former) {
    // Called after the list has changed. A former index 2 in a list now holding 2 items becomes 1,
    // a former -1 also selects the last item, and an empty list gets -1.
    const int count = list.Items_Count();
    list.set_Selected_Item(former >= 0 && former < count ? former : count - 1);
}

}  // namespace

Text_Lines ListBox_Summary_Sql(std::string_view table_name, std::string_view a_key_fld,
                               std::string_view l_key_fld, std::string_view a_name_flds,
                               std::string_view l_name_flds, std::string_view where) {
    const std::string keys = Summary_Keys(a_key_fld, l_key_fld);
    Text_Lines columns;
    // A column named for both languages is selected once: "NAME;CODE" and "LNAME;CODE" give NAME,
    // CODE, LNAME.
    for (std::string_view names : {a_name_flds, l_name_flds})
        for (const auto& name : Split_Text(names, ";"))
            if (columns.index_of(name.text) < 0) columns.add(name.text);
    Text_Lines lines{"SELECT " + keys};
    // MAX lets a column outside the GROUP BY be selected. With a single key, a name column equal
    // to it is left out here because the SELECT line already has it.
    for (const auto& column : columns)
        if (column.text != keys) lines.add(",MAX(" + column.text + ") As " + column.text);
    // The alias A is what a caller's condition can use to qualify its columns.
    lines.add("From &" + std::string(table_name) + " A");
    if (!Is_Empty_Text(where)) lines.add("Where " + std::string(where));
    lines.add("GROUP BY " + keys);
    lines.add("ORDER BY " + keys);
    return lines;
}

int Fill_ListBox_Summary(O_PreListBox& list, const O_Table_Info* table, std::string_view a_key_fld,
                         std::string_view l_key_fld, std::string_view a_name_flds,
                         std::string_view l_name_flds, std::string_view where) {
    if (table == nullptr) return No_Summary_Table;
    O_Data_Table rows;
    const int answer = Sql_Lines_To_Data_Table(
        list.session_id(),
        ListBox_Summary_Sql(table->Name(), a_key_fld, l_key_fld, a_name_flds, l_name_flds, where),
        rows);
    // The list is emptied whatever the query answered, so a failed query leaves an empty list
    // rather than outdated items. The loop below then adds nothing, and the refresh still follows.
    list.Clear_list();
    const Text_Lines a_names = Split_Text(a_name_flds, ";");
    const Text_Lines l_names = Split_Text(l_name_flds, ";");
    for (int row = 0; answer == 0 && row < rows.Rows_Count(); ++row) {
        const auto text_of = [&rows, row](const std::string& name) {
            return rows.Get_Text(name, row);
        };
        list.Add_raw_Item(Join_Field_Texts(a_names, text_of), Join_Field_Texts(l_names, text_of),
                          text_of(std::string(a_key_fld)), text_of(std::string(l_key_fld)));
    }
    list.Refresh_Lists();
    return answer;
}

int Fill_ListBox_From_Table(O_PreListBox& list, const O_Table_Info* table, std::string_view key_fld,
                            std::string_view a_name_flds, std::string_view l_name_flds,
                            std::string_view where) {
    // Passing the key twice makes Summary_Keys reduce it to one column, and each item gets the
    // same Arabic and Latin stored value.
    return Fill_ListBox_Summary(list, table, key_fld, key_fld, a_name_flds, l_name_flds, where);
}

int Fill_ListBox_From_Table_Name(O_PreListBox& list, std::string_view table_name,
                                 std::string_view key_fld, std::string_view a_name_flds,
                                 std::string_view l_name_flds, std::string_view where) {
    // A null table from the lookup ends in the -1173 answer, with the list untouched.
    return Fill_ListBox_From_Table(list, Get_Table_Info(list.session_id(), table_name), key_fld,
                                   a_name_flds, l_name_flds, where);
}

void Move_Selected_List_Item(O_PreListBox& list, char direction) {
    const int index = list.Selected_Item();
    if (index < 0) return;
    // With item 2 of 5 selected, '0' exchanges it with 3 and any other character with 1. The range
    // test below covers both ends of the list.
    const int other = direction == '0' ? index + 1 : index - 1;
    if (other < 0 || other >= list.Items_Count()) return;
    list.Swap_Items(index, other);
    list.Refresh_Lists();
    list.set_Selected_Item(-1);
}

void Copy_List_Item_If_New(int index, const O_PreListBox& source, O_PreListBox& target) {
    if (index < 0) index = 0;
    // This also covers an empty source, where even index 0 is out of range.
    if (index >= source.Items_Count()) return;
    const std::string value = source.Get_Buffer_Item(index);
    // Only the Arabic stored value decides; an item differing just in its display texts or Latin
    // value counts as present.
    if (target.Items_Buffer_Arabic().index_of(value) >= 0) return;
    target.Add_Item(source.Get_AItem(index), source.Get_LItem(index), value,
                    source.Get_Buffer_Latin_Item(index));
}

void Copy_List_Items(const O_PreListBox& source, O_PreListBox& target) {
    // The target is emptied before the source is read, so the two must be different lists.
    // Duplicates within the source collapse too: stored values 1, 2, 1 arrive as 1, 2.
    target.Clear_list();
    for (int i = 0; i < source.Items_Count(); ++i) Copy_List_Item_If_New(i, source, target);
}

void Move_List_Item_To(O_PreListBox& source, O_PreListBox& target) {
    const int index = source.Selected_Item();
    if (index < 0 || index >= source.Items_Count()) return;
    // Read before the item is added, so that the target's former selection is what gets restored.
    const int target_index = target.Selected_Item();
    // The item is added before it is deleted, since its four texts are read from the source by
    // index. Unlike copying, a move does not test whether the target already holds the value.
    target.Add_Item(source.Get_AItem(index), source.Get_LItem(index), source.Get_Buffer_Item(index),
                    source.Get_Buffer_Latin_Item(index));
    source.Delete_Item(index);
    // Deleting item 0 of three leaves index 0 selected, now the following item; deleting the last
    // one selects the new last. A target without a selection ends on the item just moved.
    Keep_Selection(source, index);
    Keep_Selection(target, target_index);
}

}  // namespace qzv
