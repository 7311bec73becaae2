// Fillers of drop-down combos from a table.
#include "ui/forms/combo_loading.h"

#include <memory>

#include "core/field_records.h"
#include "core/text_search.h"
#include "data/query.h"
#include "data/record_reads.h"
#include "data/sql_runners.h"
#include "ui/controls/control_search.h"
#include "ui/controls/custom_control.h"
#include "ui/grids/column_kinds.h"

namespace qzv {

// Turns table rows into combo items and builds the filter that selects them.
// Load_Combo_Column_From_Table has Read_Table_Combo_Items collect the rows into a list, with
// captions joined by Join_Field_Texts, and only then refills the column. Client_Items_Filter
// supplies a condition that callers can pass as the where text.
std::string Join_Field_Texts(const Text_Lines& names,
                             const std::function<std::string(const std::string&)>& text_of) {
    std::string caption;
    // Two spaces follow each text, the last included: "A" and "B" give "A  B  ".
    for (const auto& name : names) caption += text_of(name.text) + "  ";
    return caption;
}

int Read_Table_Combo_Items(std::string_view session_id, const O_Table_Info* table,
                           std::string_view key_fld, std::string_view a_name_flds,
                           std::string_view l_name_flds, std::string_view where,
                           std::vector<T_Combo_Item>& items) {
    // Emptied first, so a caller that gets -1 holds no old items.
    items.clear();
    if (table == nullptr) return -1;
    const std::unique_ptr<O_Query> query = Open_New_Query_By_Info(session_id, table, where, "");
    if (query == nullptr || !query->Active()) return -1;
    const Text_Lines a_names = Split_Text(a_name_flds, ";");
    const Text_Lines l_names = Split_Text(l_name_flds, ";");
    for (query->First(); !query->Eof(); query->Next()) {
        const std::unique_ptr<O_Flds> row = query->Row_To_Flds();
        const std::string value = row->get_text(key_fld);
        const auto text_of = [&row](const std::string& name) { return row->get_text(name); };
        // The key value fills both value fields; only the captions differ by language.
        items.push_back(
            {value, value, Join_Field_Texts(a_names, text_of), Join_Field_Texts(l_names, text_of)});
    }
    return 0;
}

void Load_Combo_Column_From_Table(O_Combo_Column& combo, const O_Table_Info* table,
                                  std::string_view key_fld, std::string_view a_name_flds,
                                  std::string_view l_name_flds, std::string_view where) {
    std::vector<T_Combo_Item> items;
    // The answer is not needed: a failed read gives no items, and the column ends up empty.
    Read_Table_Combo_Items(combo.session_id(), table, key_fld, a_name_flds, l_name_flds, where,
                           items);
    combo.set_Items_Count(0);
    for (const T_Combo_Item& item : items)
        combo.Add_raw_Item(item.a_value, item.l_value, item.a_caption, item.l_caption);
    combo.Refresh_Lists();
}

std::string Client_Items_Filter(O_CustomControl& main, int levels) {
    // The event runs before Valid_Filter is read, so a filter it sets is counted.
    Do_Filter_Event(main);
    std::string where;
    // With levels 3 the DETAILED condition is added; with 1 the added text is empty.
    Add_And_Condition(main.Valid_Filter(), levels > 1 ? " DETAILED = \"1\" " : "", where);
    return where;
}

}  // namespace qzv
