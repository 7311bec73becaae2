// Fillers of drop-down combos from a table.
#include "ui/forms/combo_loading.h"

#include <memory>

#include "core/field_records.h"
#include "core/text_search.h"
#include "data/query.h"
#include "data/record_reads.h"

namespace qzv {

namespace {

// The fields' texts, each followed by two blanks.
std::string caption_of(const O_Flds& row, const Text_Lines& names) {
    std::string caption;
    for (const auto& name : names) caption += row.get_text(name.text) + "  ";
    return caption;
}

}  // namespace

int Read_Table_Combo_Items(std::string_view session_id, const O_Table_Info* table,
                           std::string_view key_fld, std::string_view a_name_flds,
                           std::string_view l_name_flds, std::string_view where,
                           std::vector<T_Combo_Item>& items) {
    items.clear();
    if (table == nullptr) return -1;
    const std::unique_ptr<O_Query> query = Open_New_Query_By_Info(session_id, table, where, "");
    if (query == nullptr || !query->Active()) return -1;
    const Text_Lines a_names = Split_Text(a_name_flds, ";");
    const Text_Lines l_names = Split_Text(l_name_flds, ";");
    for (query->First(); !query->Eof(); query->Next()) {
        const std::unique_ptr<O_Flds> row = query->Row_To_Flds();
        const std::string value = row->get_text(key_fld);
        items.push_back({value, value, caption_of(*row, a_names), caption_of(*row, l_names)});
    }
    return 0;
}

}  // namespace qzv
