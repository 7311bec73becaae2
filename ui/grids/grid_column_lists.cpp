// The column list of a grid and the load-definition list of a grid import.
#include "ui/grids/grid_column_lists.h"

#include <algorithm>

#include "core/text_basics.h"
#include "ui/grids/grid_column.h"

namespace qzv {

O_Column* O_Columns::Get_Col(std::string_view id) const {
    // The generation is shared by all lists, so one changed name makes each list drop its answers
    // at its next search.
    if (f_found_generation != names_generation) {
        f_found.clear();
        f_found_generation = names_generation;
    }
    if (const auto kept = f_found.find(id); kept != f_found.end()) return kept->second;
    const std::string_view key = Trim_View(id);
    O_Column* found = nullptr;
    // All ids are tried before any name, so an id late in the list wins over a name early in it.
    for (O_Column* col : f_cols)
        if (Same_Text(Trim_View(col->ID()), key)) {
            found = col;
            break;
        }
    if (found == nullptr)
        for (O_Column* col : f_cols)
            if (Same_Text(Trim_View(col->Name()), key)) {
                found = col;
                break;
            }
    // A failed search is kept too, as a null answer. The key is the text as asked, untrimmed, so "
    // A" and "A" are kept apart.
    f_found.emplace(id, found);
    return found;
}

O_Column* O_Columns::Get_Item(int index) const {
    return index >= 0 && index < count() ? f_cols[static_cast<std::size_t>(index)] : nullptr;
}

void O_Columns::Set_Item(int index, O_Column* col) {
    if (index >= 0 && index < count()) f_cols[static_cast<std::size_t>(index)] = col;
    f_found.clear();
}

void O_Columns::Insert(int order, O_Column* col) {
    order = std::clamp(order, 0, count());
    // With a counter column at 2, order 2 becomes 3. At the end of the list Get_Item gives null,
    // so the order cannot pass count().
    if (O_Column* there = Get_Item(order); there != nullptr && there->Counter() == Logic_True)
        ++order;
    f_cols.insert(f_cols.begin() + order, col);
    f_found.clear();
}

void O_Columns::ReInsert(int order, O_Column* col) {
    // The column leaves first, so the order counts places without it: moving A in A, B, C to 2
    // gives B, C, A.
    Remove_Col(col);
    Insert(order, col);
}

void O_Columns::Delete_Col(std::string_view id) {
    const int index = Get_Index(id);
    if (index >= 0) f_cols.erase(f_cols.begin() + index);
    f_found.clear();
}

int O_Columns::Get_Index(std::string_view id) const {
    for (int i = 0; i < count(); ++i)
        if (f_cols[static_cast<std::size_t>(i)]->ID() == id) return i;
    return -1;
}

int O_Columns::Index_Of(const O_Column* col) const {
    auto it = std::find(f_cols.begin(), f_cols.end(), col);
    return it == f_cols.end() ? -1 : static_cast<int>(it - f_cols.begin());
}

void O_Columns::Remove_Col(const O_Column* col) {
    auto it = std::find(f_cols.begin(), f_cols.end(), col);
    if (it != f_cols.end()) f_cols.erase(it);
    f_found.clear();
}

O_Column* O_Columns::Col_By_temp_buffer(std::string_view text) const {
    // Only the text asked for is upper-cased, here and in the two searches below, so a column
    // matches only if its own value is in upper case.
    const std::string key = Upper_Text(text);
    for (O_Column* col : f_cols)
        if (col->Temp_Buffer() == key) return col;
    return nullptr;
}

O_Column* O_Columns::Col_By_Dict_Id(std::string_view id) const {
    const std::string key = Upper_Text(id);
    for (O_Column* col : f_cols)
        if (col->Dict_ID() == key) return col;
    return nullptr;
}

O_Column* O_Columns::Col_By_Fld_Name(std::string_view name) const {
    const std::string key = Upper_Text(name);
    // Either language's field name will do; both are asked for row 0.
    for (O_Column* col : f_cols)
        if (col->Ctrl_Fld_Name_Arab(0) == key || col->Ctrl_Fld_Name_Latin(0) == key) return col;
    return nullptr;
}

void O_Load_Columns::Add_Item(O_Column* col, std::string_view text) {
    auto item = std::make_unique<O_Load_Column>();
    item->Column = col;
    // The pair keeps its own copy of the text, so the caller's may go.
    item->Buffer1 = text;
    Add_Owned(std::move(item));
}

O_Load_Column* O_Load_Columns::Get_Item(int index) const {
    return index >= 0 && index < count() ? Item(index) : nullptr;
}

}  // namespace qzv
