// Rows of the data-entry grid taken as a whole: exchanging and sorting rows (cells move whole,
// so both languages, old values and states stay together), finding a row by column values, the
// duplicate-row check and column sums over the rows that match given values.
#include <algorithm>
#include <numeric>

#include "core/field_records.h"
#include "core/text_basics.h"
#include "core/text_search.h"
#include "ui/grids/data_entry_grid.h"

namespace qzv {

// Entry i of order is the zero-based old row that moves to place i: {2, 0, 1} puts the third row
// first, then the first and the second. Each old row must occur exactly once, or one row's data
// would be doubled and another's lost.
void O_Custom_Grid::Put_Rows_In_Order(const std::vector<int>& order) {
    const int n = static_cast<int>(order.size());
    // A column whose cell count differs from the size of order is left as it is, because the
    // positions in order would not fit its cells.
    for (O_Column* col : FCols) {
        // A counter numbers the rows where they stand.
        if (col->Counter() == Logic_True || col->Cells_Count() != n) continue;
        col->FCells_data.Put_In_Order(order);
        col->Rows_Moved();
    }
    if (FRows_Info.count() == n) {
        // The infos are all collected before the first is written back. Writing straight away
        // would replace entries that a later place still has to read.
        std::vector<O_Row_Info*> infos;
        for (int i = 0; i < n; ++i) infos.push_back(FRows_Info.Get_Row_Info(i));
        for (int i = 0; i < n; ++i)
            FRows_Info.Set_Row_Info(
                i, infos[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])]);
    }
    Row_States_Moved();
    // This only marks the data for painting. Sort_Data_By_Column calls Paint_Pending afterwards,
    // while Swap_Rows_Location leaves the flag set.
    FPaint_Data_Flag = Logic_True;
}

// Row locations count from 1, while the order list counts from 0. Swapping rows 2 and 4 of four
// turns 0, 1, 2, 3 into 0, 3, 2, 1.
void O_Custom_Grid::Swap_Rows_Location(int a, int b) {
    if (a == b || Valid_row_Location(a) == Logic_False || Valid_row_Location(b) == Logic_False)
        return;
    std::vector<int> order(static_cast<std::size_t>(Row_Count()));
    std::iota(order.begin(), order.end(), 0);
    std::swap(order[static_cast<std::size_t>(a - 1)], order[static_cast<std::size_t>(b - 1)]);
    Put_Rows_In_Order(order);
}

// A null column or one of another grid is ignored, and soNone sorts ascending. Values 30, 10, 20
// give the order 1, 2, 0.
void O_Custom_Grid::Sort_Data_By_Column(O_Column* col, T_Sort_Order order) {
    if (col == nullptr || FCols.Index_Of(col) < 0) return;
    if (order == soNone) order = soAsc;
    const int n = Row_Count();
    std::vector<int> rows(static_cast<std::size_t>(n));
    std::iota(rows.begin(), rows.end(), 0);
    const bool descending = order == soDesc;
    // Numbers compare as numbers; dates written "YYYY-MM-DD" and texts as texts.
    if (col->Data_Type() == IS_NUMBER) {
        // Keys are read once before sorting, so comparisons do not go back to the cells. Row r has
        // its key at r - 1, which matches the zero-based entries of rows.
        std::vector<long double> keys;
        for (int r = 1; r <= n; ++r) keys.push_back(col->Get_AsNum(r));
        // The sort is stable, so rows with equal keys keep their present order. Descending swaps
        // the operands instead of reversing the result, which keeps that true in both directions.
        std::stable_sort(rows.begin(), rows.end(), [&](int x, int y) {
            const long double kx = keys[static_cast<std::size_t>(x)];
            const long double ky = keys[static_cast<std::size_t>(y)];
            return descending ? ky < kx : kx < ky;
        });
    } else {
        // Texts compare byte by byte, so "10" comes before "9" and "B" before "a".
        std::vector<std::string> keys;
        for (int r = 1; r <= n; ++r) keys.push_back(col->Get_AsText(r));
        std::stable_sort(rows.begin(), rows.end(), [&](int x, int y) {
            const std::string& kx = keys[static_cast<std::size_t>(x)];
            const std::string& ky = keys[static_cast<std::size_t>(y)];
            return descending ? ky < kx : kx < ky;
        });
    }
    Put_Rows_In_Order(rows);
    // Clearing the mark on all columns first leaves the sorted column as the single one that shows
    // an order.
    for (O_Column* c : FCols) c->set_Sort_Order(soNone);
    col->set_Sort_Order(order);
    Paint_Pending();
}

// ---- Finding rows ----------------------------------------------------------------------------

int O_Custom_Grid::Get_Columns_Index(std::string_view columns, std::string_view values) {
    const std::unique_ptr<O_Flds> flds = Create_Flds_With_Values(columns, values);
    // Without this test an empty condition list would match the first row, since all_of is true
    // for an empty range.
    if (flds->count() == 0) return -1;
    std::vector<std::pair<O_Column*, std::string>> wanted;
    for (int i = 0; i < flds->count(); ++i) {
        const O_Fld* fld = flds->Get(i);
        O_Column* col = fld ? get_column_by_id(fld->Fld_Name()) : nullptr;
        // A field naming no column matches no row.
        if (col == nullptr) return -1;
        wanted.emplace_back(col, Upper_Text(flds->Fld_AsText(i)));
    }
    // The first matching row wins and its location counts from 1. Both sides are upper-cased, so
    // letter case does not matter.
    for (int r = 1; r <= Row_Count(); ++r) {
        const bool match = std::all_of(wanted.begin(), wanted.end(), [r](const auto& w) {
            return Upper_Text(w.first->Get_AsText(r)) == w.second;
        });
        if (match) return r;
    }
    return -1;
}

// Returns -1130 when another row holds the same values in the listed columns as the given row,
// otherwise 0. Ids that name no column are skipped, unlike in Get_Columns_Index. With "A1", "B2"
// and "a1" in the key column, row 1 is a duplicate because of row 3.
int O_Custom_Grid::Duplicate_Columns_Values(std::string_view columns, int row) {
    if (Valid_row_Location(row) == Logic_False) return 0;
    std::vector<std::pair<O_Column*, std::string>> keys;
    for (const Text_Line& id : Split_Semicolon_Text(columns))
        if (O_Column* col = get_column_by_id(Trim_Text(id.text)))
            keys.emplace_back(col, Upper_Text(col->Get_AsText(row)));
    // With no key column left, all_of would call any other row a duplicate.
    if (keys.empty()) return 0;
    for (int r = 1; r <= Row_Count(); ++r) {
        if (r == row) continue;
        const bool same = std::all_of(keys.begin(), keys.end(), [r](const auto& k) {
            return Upper_Text(k.first->Get_AsText(r)) == k.second;
        });
        if (same) return -1130;
    }
    return 0;
}

// ---- Sums ------------------------------------------------------------------------------------

long double O_Custom_Grid::Column_Total(std::string_view col_id) {
    O_Column* col = get_column_by_id(col_id);
    // An unknown column id gives 0, the same as a column that adds up to nothing.
    return col ? col->Summed_Value() : 0;
}

long double O_Custom_Grid::get_column_sum(std::string_view col_id, std::string_view columns,
                                          std::string_view values) {
    if (get_column_by_id(col_id) == nullptr) return 0;
    const std::unique_ptr<O_Flds> flds = Create_Flds_With_Values(columns, values);
    return get_column_sum_data(col_id, *flds);
}

// Adds the summed column over rows where all the filter columns hold the given texts, compared
// with letter case. Fields naming no column are left out of the filter, and an empty filter sums
// all rows. For amounts 5, 7 and 9 with the filter matching rows 1 and 3, the result is 14.
long double O_Custom_Grid::get_column_sum_data(std::string_view col_id, const O_Flds& flds) {
    O_Column* summed = get_column_by_id(col_id);
    if (summed == nullptr) return 0;
    std::vector<std::pair<O_Column*, std::string>> filter;
    for (int i = 0; i < flds.count(); ++i)
        if (const O_Fld* fld = flds.Get(i))
            if (O_Column* col = get_column_by_id(fld->Fld_Name()))
                filter.emplace_back(col, flds.Fld_AsText(i));
    long double sum = 0;
    for (int r = 1; r <= Row_Count(); ++r) {
        const bool match = std::all_of(filter.begin(), filter.end(), [r](const auto& f) {
            return f.first->Get_AsText(r) == f.second;
        });
        if (match) sum += summed->Get_AsNum(r);
    }
    return sum;
}

}  // namespace qzv
