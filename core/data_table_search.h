// Search conditions, compare forms and snapshot indexes of the in-memory data table. The search,
// sort, index and filter operations themselves are members of O_Data_Table (data_table.h).
//
// Compare form: the text with a-z upper-cased, or the empty text when the text is an empty value
// (blank, or only blanks, '-', '.', '/', '0' and backslashes), so "0", "0000-00-00" and "-" all
// compare as "". Compare modes (t_search_compare_type) of a cell C against a pattern P:
//   sctExact: the compare form of C equals the compare form of P;
//   sctMatchFirst: the compare form of C begins with P, ignoring case;
//   sctMatchNear: P occurs in the compare form of C, ignoring case;
//   sctMatchAny: P occurs in it or it occurs in P, ignoring case.
// An empty text occurs in no text, so an empty P (or an empty compare form) matches nothing in the
// three searching modes.
//
// "%" marks on a column id choose the mode: "ID%" sctMatchFirst, "%ID" sctMatchNear, "%%ID"
// sctMatchAny; a "%" elsewhere (or none) sctExact with the id unchanged. "%ID%" reads as
// sctMatchNear on the id "ID%".
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/data_table.h"
#include "core/enumerations.h"
#include "core/object.h"

namespace qzv {

// a-z upper-cased, without a branch (scans call this for every byte they compare).
inline char Upper_Ascii(char c) {
    auto u = static_cast<unsigned char>(c);
    return static_cast<char>(u - (static_cast<unsigned char>(u - 'a') < 26 ? 32 : 0));
}

std::string Compare_Form(std::string_view text);

// Reads the "%" marks of a column id: the mode and the id without its marks.
t_search_compare_type Search_Mode_Of(std::string_view col_id, std::string& actual_col_id);

// Whether a cell text matches a pattern under a mode (see above). The pattern is taken as the
// caller passes it; for sctExact its compare form is taken.
bool Cell_Matches(std::string_view cell_text, std::string_view pattern, t_search_compare_type mode);

// A pattern prepared once for scanning many cells.
class Cell_Matcher {
public:
    Cell_Matcher(std::string_view pattern, t_search_compare_type mode);
    bool matches(std::string_view cell_text) const;
    // The first row from `from` to `to` - 1 whose cell (the column's text reading) matches.
    int first_match(const O_Data_Column& col, int from, int to) const;

private:
    std::string f_pattern;  // upper-cased; the compare form for sctExact
    t_search_compare_type f_mode;
};

// One search condition.
class o_data_table_search : public Object {
public:
    std::string col_id;  // as given, with its marks
    O_Data_Column* search_col = nullptr;
    std::string actual_col_id;  // without the marks
    std::string search_value;   // compare form of the value
    t_search_compare_type compare_type = sctExact;
};

// Search conditions (owned).
class o_data_table_search_list : public Object {
public:
    // Fills one condition per ';'-separated column entry with the value entry of the same place;
    // -1 (and an empty list) when the counts differ or a column is missing.
    int fill_data(const O_Data_Table& data_table, std::string_view col_list,
                  std::string_view values);
    int count() const { return static_cast<int>(f_items.size()); }
    o_data_table_search* Get_Item(int i) const;
    void Clear() {
        f_items.clear();
        f_matchers.clear();
    }
    // Every condition holds for the row.
    bool row_matches(int Row_No) const;

private:
    std::vector<std::unique_ptr<o_data_table_search>> f_items;
    std::vector<Cell_Matcher> f_matchers;
};

// An index over one or more columns: the keys of every row (cell texts joined by ";") sorted
// ignoring case, each with the row number it was built from. A snapshot: later changes to the
// table do not reach it until it is built again.
class o_data_index : public Object {
public:
    std::string f_index_name;  // upper-cased
    std::string f_fld_names;   // upper-cased, ';'-separated
    O_Data_Table* f_data_table = nullptr;

    void build();
    // The row number under the key equal to values ignoring case (the first row built with that
    // key); -1 when none.
    int search(std::string_view values) const;
    int get_table_row(int i) const;
    int rows_count() const { return static_cast<int>(f_order.size()); }

private:
    // The upper-cased key of row r is f_keys[f_offsets[r] .. f_offsets[r + 1]); f_order holds the
    // row numbers in key order (rows of equal keys in row order).
    std::string f_keys;
    std::vector<std::size_t> f_offsets;
    std::vector<int> f_order;
    std::string_view key(int r) const {
        return std::string_view(f_keys).substr(f_offsets[r], f_offsets[r + 1] - f_offsets[r]);
    }
};

// The table's indexes (owned).
class o_data_index_list : public Object {
public:
    int count() const { return static_cast<int>(f_items.size()); }
    o_data_index* Get_Item(int i) const;
    o_data_index* get_index_by_flds(std::string_view names) const;
    o_data_index* get_index_by_name(std::string_view index_name) const;
    int add(std::unique_ptr<o_data_index> index);
    void remove(const o_data_index* index);

private:
    std::vector<std::unique_ptr<o_data_index>> f_items;
};

// The multi-column sort key part of a number: '1', the integer part padded with '0' to 20
// digits and the fraction's digits for zero and positive numbers; negative numbers begin with
// '0' and sort by value below them.
std::string Number_Sort_Key(long double x);
void Append_Number_Sort_Key(std::string& out, long double x);

}  // namespace qzv
