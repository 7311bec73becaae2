// Reading the item typed in a row of an items grid, shared by the forms that edit per-item
// values row by row.
#pragma once

#include <span>
#include <string_view>

#include "core/enumerations.h"

namespace qzv {

class O_Column;
class O_Flds;
class O_Grid;

// A column of an items grid: id, kind, field (empty for none), captions, mode.
struct T_Item_Grid_Column {
    const char* id;
    T_Control_Type kind;
    const char* field;
    const char* a_caption;
    const char* l_caption;
    T_Control_Mode mode;
};

// Adds the columns to the grid, none saved by the grid itself; a numeric column holds whole
// numbers.
void Add_Item_Grid_Columns(O_Grid& grid, std::span<const T_Item_Grid_Column> columns);

// Reads the item typed in the column's row from the item master, with its names and the fields
// named (comma-separated, may be empty), into item, and shows its name in the grid's language in
// the row's ITEM_NAME. True when an item was read; an empty cell reads nothing (false, ok left
// as it is); an unknown item shows -1225 and is refused (false, ok '0').
bool Read_Grid_Row_Item(O_Grid& grid, O_Column& column, int row, std::string_view fields,
                        O_Flds& item, T_Logic& ok);

}  // namespace qzv
