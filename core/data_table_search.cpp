// Search, sort, snapshot indexes, filters and subsets of the in-memory data table.
#include "core/data_table_search.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <numeric>
#include <unordered_set>

#include "core/field_records.h"
#include "core/numbers.h"
#include "core/text_search.h"
#include "core/typed_values.h"

namespace qzv {

namespace {

std::string_view trim_view(std::string_view t) {
    while (!t.empty() && Is_Trim_Char(t.front())) t.remove_prefix(1);
    while (!t.empty() && Is_Trim_Char(t.back())) t.remove_suffix(1);
    return t;
}

// text begins with upper_prefix (already upper-cased), ignoring the case of text.
bool starts_upper(std::string_view text, std::string_view upper_prefix) {
    if (upper_prefix.size() > text.size()) return false;
    for (std::size_t i = 0; i < upper_prefix.size(); ++i)
        if (Upper_Ascii(text[i]) != upper_prefix[i]) return false;
    return true;
}

bool equal_upper(std::string_view text, std::string_view upper) {
    return text.size() == upper.size() && starts_upper(text, upper);
}

// sub occurs in text, both compared upper-cased; an empty sub occurs nowhere.
bool contains_ignoring_case(std::string_view text, std::string_view sub) {
    if (sub.empty() || sub.size() > text.size()) return false;
    char first = Upper_Ascii(sub[0]);
    for (std::size_t i = 0; i + sub.size() <= text.size(); ++i) {
        if (Upper_Ascii(text[i]) != first) continue;
        std::size_t k = 1;
        while (k < sub.size() && Upper_Ascii(text[i + k]) == Upper_Ascii(sub[k])) ++k;
        if (k == sub.size()) return true;
    }
    return false;
}

// The column's text reading of a cell, without copying it.
std::string_view text_reading(const O_Data_Value& v, T_Data_Type type) {
    switch (type) {
        case IS_TEXT:
        case IS_MEMO:
        case IS_NUMBER:
        case IS_DATE:
            return v.Value;
        case IS_LOGIC:
            return Is_True_Text(v.Value) ? "1" : "0";
        default:
            return {};
    }
}

// The order of the selection sort that, for each position from the first, takes the first row
// (in the current order) whose key sorts strictly before (ascending) or after (descending) every
// other remaining row, and swaps it with the row at the position. Rows of one key keep their
// places until their key's turn, and are then taken left to right, so the sort is replayed in
// O(n log n): group rows by key, and for each group in key order place its rows by their
// current positions, swapping as the selection sort does. Returns old row numbers by new position.
template <class Key>
std::vector<int> selection_sort_order(const std::vector<Key>& keys, bool ascending) {
    const int n = static_cast<int>(keys.size());
    // Keys sorted beside their row numbers, so that comparisons read adjacent memory.
    std::vector<std::pair<Key, int>> by_key(n);
    for (int r = 0; r < n; ++r) by_key[r] = {keys[r], r};
    std::sort(by_key.begin(), by_key.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::pair<int, int>> groups;  // [begin, end) in by_key
    for (int b = 0; b < n;) {
        int e = b + 1;
        while (e < n && !(by_key[b].first < by_key[e].first)) ++e;
        groups.emplace_back(b, e);
        b = e;
    }
    if (!ascending) std::reverse(groups.begin(), groups.end());

    std::vector<int> arr(n), pos(n);  // row at a position, position of a row
    std::iota(arr.begin(), arr.end(), 0);
    std::iota(pos.begin(), pos.end(), 0);
    std::vector<int> places;
    int i = 0;
    for (auto [b, e] : groups) {
        places.clear();
        for (int k = b; k < e; ++k) places.push_back(pos[by_key[k].second]);
        std::sort(places.begin(), places.end());
        for (int p : places) {
            if (p != i) {
                int displaced = arr[i], chosen = arr[p];
                arr[i] = chosen;
                pos[chosen] = i;
                arr[p] = displaced;
                pos[displaced] = p;
            }
            ++i;
        }
    }
    return arr;
}

// Appends digits, each d as '9' - d when complement is set.
void append_digit_text(std::string& out, std::string_view digits, bool complement) {
    if (!complement) {
        out.append(digits);
        return;
    }
    for (char d : digits) out.push_back(static_cast<char>('9' - (d - '0')));
}

// Appends the number text of a fraction 0 < f < 1 without its ".": Num_To_Str's 15 significant
// digits, correctly rounded (ties to even) and without trailing zeros, computed exactly in
// integers since the general text path is far too slow for a key per row. Fractions below
// 0.0001 (and any that the integer path cannot hold) take Num_To_Str itself.
void append_fraction_digits(std::string& out, long double f, bool complement) {
    int ex = 0;
    long double m = std::frexp(f, &ex);  // f = m * 2^ex, 0.5 <= m < 1
    int k = 64 - ex;                     // f = M / 2^k
    auto general = [&] { append_digit_text(out, Remove_Char(Num_To_Str(f), U'.'), complement); };
    if (k < 64 || k > 127) return general();
    using u128 = unsigned __int128;
    const u128 M = static_cast<unsigned long long>(std::ldexp(m, 64));
    const u128 one = u128(1) << k;
    u128 pow10 = 10;
    int lz = 0;  // zeros between the point and the first significant digit
    while (M * pow10 < one) {
        if (++lz > 3) return general();
        pow10 *= 10;
    }
    u128 scale = 1;
    for (int i = 0; i < 15 + lz; ++i) scale *= 10;
    u128 p = M * scale;
    unsigned long long r = static_cast<unsigned long long>(p >> k);
    u128 rest = p & (one - 1), half = one >> 1;
    if (rest > half || (rest == half && (r & 1))) ++r;
    char buf[40];
    char* end = buf;
    if (r == 1'000'000'000'000'000ULL) {  // rounded up to the next power of ten
        if (lz == 0) {
            *end++ = '1';
        } else {
            for (int i = 0; i < lz; ++i) *end++ = '0';
            *end++ = '1';
        }
    } else {
        for (int i = 0; i <= lz; ++i) *end++ = '0';
        end = std::to_chars(end, buf + sizeof buf, r).ptr;
        while (end[-1] == '0') --end;
    }
    append_digit_text(out, std::string_view(buf, end - buf), complement);
}
}  // namespace

// ---- Compare forms and modes

std::string Compare_Form(std::string_view text) {
    return Is_Empty_Value(text) ? std::string() : Upper_Text(text);
}

t_search_compare_type Search_Mode_Of(std::string_view col_id, std::string& actual_col_id) {
    t_search_compare_type mode = sctExact;
    actual_col_id.assign(col_id);
    std::size_t p = col_id.find('%');
    if (p == 0) {
        mode = sctMatchNear;
        actual_col_id.assign(col_id.substr(1));
    } else if (p != std::string_view::npos && p == col_id.size() - 1) {
        mode = sctMatchFirst;
        actual_col_id.assign(col_id.substr(0, p));
    }
    if (col_id.substr(0, 2) == "%%") {
        mode = sctMatchAny;
        actual_col_id.assign(col_id.substr(2));
    }
    return mode;
}

Cell_Matcher::Cell_Matcher(std::string_view pattern, t_search_compare_type mode)
    : f_pattern(mode == sctExact ? Compare_Form(pattern) : Upper_Text(pattern)), f_mode(mode) {}

bool Cell_Matcher::matches(std::string_view cell_text) const {
    // A cell that is an empty value has the empty compare form: it equals only an empty exact
    // pattern and matches nothing in the searching modes. The text test runs first and the
    // emptiness test only on a hit, since a hit against a non-empty pattern is rare.
    if (f_pattern.empty()) return f_mode == sctExact && Is_Empty_Value(cell_text);
    bool hit = false;
    switch (f_mode) {
        case sctExact:
            // Equal to a non-empty compare form: the cell is not an empty value.
            return equal_upper(cell_text, f_pattern);
        case sctMatchFirst:
            hit = starts_upper(cell_text, f_pattern);
            break;
        case sctMatchNear:
            hit = contains_ignoring_case(cell_text, f_pattern);
            break;
        case sctMatchAny:
            hit = contains_ignoring_case(cell_text, f_pattern) ||
                  contains_ignoring_case(f_pattern, cell_text);
            break;
    }
    return hit && !Is_Empty_Value(cell_text);
}

int Cell_Matcher::first_match(const O_Data_Column& col, int from, int to) const {
    const auto& cells = col.cells();
    T_Data_Type type = col.F_Data_Type;
    bool stored = type == IS_TEXT || type == IS_MEMO || type == IS_NUMBER || type == IS_DATE;
    // The common scans, a prefix or an equal text read as stored, in tight loops.
    if (stored && !f_pattern.empty() && (f_mode == sctMatchFirst || f_mode == sctExact)) {
        const std::string_view p = f_pattern;
        for (int r = from; r < to; ++r) {
            std::string_view cell = cells[r].Value;
            bool hit = f_mode == sctExact ? equal_upper(cell, p) : starts_upper(cell, p);
            if (hit && (f_mode == sctExact || !Is_Empty_Value(cell))) return r;
        }
        return -1;
    }
    for (int r = from; r < to; ++r)
        if (matches(text_reading(cells[r], type))) return r;
    return -1;
}

bool Cell_Matches(std::string_view cell_text, std::string_view pattern,
                  t_search_compare_type mode) {
    return Cell_Matcher(pattern, mode).matches(cell_text);
}

// ---- Search lists

o_data_table_search* o_data_table_search_list::Get_Item(int i) const {
    if (i < 0 || i >= count()) throw Data_Table_Index_Error(i);
    return f_items[i].get();
}

int o_data_table_search_list::fill_data(const O_Data_Table& data_table, std::string_view col_list,
                                        std::string_view values) {
    Clear();
    Text_Lines cols = Split_Semicolon_Text(col_list);
    Text_Lines vals = Split_Semicolon_Text(values);
    if (cols.count() != vals.count()) return -1;
    for (int i = 0; i < cols.count(); ++i) {
        auto s = std::make_unique<o_data_table_search>();
        s->col_id = cols[i];
        s->compare_type = Search_Mode_Of(s->col_id, s->actual_col_id);
        int c = data_table.Get_Col_Index(s->actual_col_id);
        if (c < 0) {
            Clear();
            return -1;
        }
        s->search_col = data_table.Get_Column_Item(c);
        s->search_value = Compare_Form(vals[i]);
        f_matchers.emplace_back(s->search_value, s->compare_type);
        f_items.push_back(std::move(s));
    }
    return 0;
}

bool o_data_table_search_list::row_matches(int Row_No) const {
    for (std::size_t i = 0; i < f_items.size(); ++i) {
        const O_Data_Column& c = *f_items[i]->search_col;
        if (!f_matchers[i].matches(text_reading(c.cells()[Row_No], c.F_Data_Type))) return false;
    }
    return true;
}

// ---- Indexes

void o_data_index::build() {
    O_Data_Table& t = *f_data_table;
    std::vector<int> cols;
    for (const auto& name : Split_Semicolon_Text(f_fld_names))
        cols.push_back(t.Get_Col_Index(name.text));
    int n = t.Rows_Count();
    f_keys.clear();
    f_offsets.assign(1, 0);
    f_offsets.reserve(n + 1);
    for (int r = 0; r < n; ++r) {
        for (std::size_t k = 0; k < cols.size(); ++k) {
            if (k > 0) f_keys.push_back(';');
            if (cols[k] < 0) continue;
            const O_Data_Column& c = *t.Get_Column_Item(cols[k]);
            f_keys.append(text_reading(c.cells()[r], c.F_Data_Type));
        }
        f_offsets.push_back(f_keys.size());
    }
    for (char& ch : f_keys) ch = Upper_Ascii(ch);
    f_order.resize(n);
    std::iota(f_order.begin(), f_order.end(), 0);
    std::stable_sort(f_order.begin(), f_order.end(),
                     [this](int a, int b) { return key(a) < key(b); });
}

int o_data_index::search(std::string_view values) const {
    std::string v = Upper_Text(values);
    auto it = std::lower_bound(f_order.begin(), f_order.end(), v,
                               [this](int r, const std::string& x) { return key(r) < x; });
    return (it != f_order.end() && key(*it) == v) ? *it : -1;
}

int o_data_index::get_table_row(int i) const {
    if (i < 0 || i >= rows_count()) throw Data_Table_Index_Error(i);
    return f_order[i];
}

o_data_index* o_data_index_list::Get_Item(int i) const {
    if (i < 0 || i >= count()) throw Data_Table_Index_Error(i);
    return f_items[i].get();
}

o_data_index* o_data_index_list::get_index_by_flds(std::string_view names) const {
    std::string u = Upper_Text(names);
    for (const auto& x : f_items)
        if (x->f_fld_names == u) return x.get();
    return nullptr;
}

o_data_index* o_data_index_list::get_index_by_name(std::string_view index_name) const {
    for (const auto& x : f_items)
        if (x->f_index_name == index_name) return x.get();
    return nullptr;
}

int o_data_index_list::add(std::unique_ptr<o_data_index> index) {
    f_items.push_back(std::move(index));
    return count() - 1;
}

void o_data_index_list::remove(const o_data_index* index) {
    std::erase_if(f_items, [index](const auto& x) { return x.get() == index; });
}

int O_Data_Table::create_index(std::string_view index_name, std::string_view index_flds) {
    o_data_index* x = f_index_list->get_index_by_flds(index_flds);
    if (!x) {
        auto made = std::make_unique<o_data_index>();
        made->f_index_name = Upper_Text(index_name);
        made->f_fld_names = Upper_Text(index_flds);
        made->f_data_table = this;
        x = made.get();
        f_index_list->add(std::move(made));
    }
    x->build();
    for (int i = 0; i < f_index_list->count(); ++i)
        if (f_index_list->Get_Item(i) == x) return i;
    return -1;
}

int O_Data_Table::free_index_by_flds(std::string_view index_flds) {
    if (o_data_index* x = f_index_list->get_index_by_flds(index_flds)) f_index_list->remove(x);
    return 0;
}

int O_Data_Table::index_count() const { return f_index_list->count(); }

o_data_index* O_Data_Table::get_index(int i) const { return f_index_list->Get_Item(i); }

// ---- Search

int O_Data_Table::Search_Single(std::string_view Col_Id, std::string_view Value) {
    if (o_data_index* x = f_index_list->get_index_by_flds(Col_Id)) return x->search(Value);
    std::string id;
    t_search_compare_type mode = Search_Mode_Of(Col_Id, id);
    int c = Get_Col_Index(id);
    if (c < 0) return -1;
    const O_Data_Column& col = *F_Columns[c];
    Cell_Matcher m(Value, mode);
    int r = m.first_match(col, 0, f_rows_count);
    if (r >= 0) F_Current_Row = r;
    return r;
}

int O_Data_Table::Search(std::string_view Columns_Id, std::string_view Values) {
    if (o_data_index* x = f_index_list->get_index_by_flds(Columns_Id)) return x->search(Values);
    if (f_rows_count == 0) return -1;
    o_data_table_search_list list;
    list.fill_data(*this, Columns_Id, Values);
    if (list.count() == 0) return -1;
    for (int r = 0; r < f_rows_count; ++r) {
        if (list.row_matches(r)) {
            F_Current_Row = r;
            return r;
        }
    }
    return -1;
}

int O_Data_Table::Search_like(std::string_view Col_Id, std::string_view Value) {
    int c = Get_Col_Index(Col_Id);
    if (c < 0) return -1;
    const O_Data_Column& col = *F_Columns[c];
    Cell_Matcher m(Trim_Upper_Text(Value), sctMatchAny);
    for (int r = 0; r < f_rows_count; ++r) {
        if (m.matches(trim_view(text_reading(col.f_cells[r], col.F_Data_Type)))) {
            F_Current_Row = r;
            return r;
        }
    }
    return -1;
}

int O_Data_Table::Search_Partially(std::string_view Col_Id, std::string_view Value) {
    int c = Get_Col_Index(Col_Id);
    if (c < 0) return -1;
    const O_Data_Column& col = *F_Columns[c];
    std::string v = Trim_Upper_Text(Value);
    Cell_Matcher m(v, sctMatchFirst);
    std::string v_form = Compare_Form(v);
    for (int r = 0; r < f_rows_count; ++r) {
        std::string_view cell = trim_view(text_reading(col.f_cells[r], col.F_Data_Type));
        // The cell begins with the value, or the value begins with the cell.
        bool value_begins_with_cell =
            !cell.empty() && cell.size() <= v_form.size() &&
            equal_upper(cell, std::string_view(v_form).substr(0, cell.size()));
        if (m.matches(cell) || value_begins_with_cell) {
            F_Current_Row = r;
            return r;
        }
    }
    return -1;
}

// ---- Sort

void O_Data_Table::Sort_By_Column(std::string_view Col_Id, bool Asc) {
    if (Columns_Count() == 0 || f_rows_count == 0) return;
    int c = Get_Col_Index(Col_Id);
    if (c < 0) return;
    const O_Data_Column& col = *F_Columns[c];
    std::vector<int> order;
    if (col.F_Data_Type == IS_NUMBER) {
        std::vector<long double> keys(f_rows_count);
        for (int r = 0; r < f_rows_count; ++r) keys[r] = col.f_cells[r].Get_AsNum(IS_NUMBER);
        order = selection_sort_order(keys, Asc);
    } else {
        std::vector<std::string_view> keys(f_rows_count);
        for (int r = 0; r < f_rows_count; ++r)
            keys[r] = text_reading(col.f_cells[r], col.F_Data_Type);
        order = selection_sort_order(keys, Asc);
    }
    apply_row_order(order);
}

void O_Data_Table::Sort_By_Columns(std::string_view Columns_Id) {
    if (Columns_Count() == 0 || f_rows_count == 0) return;
    std::vector<const O_Data_Column*> cols;
    for (const auto& id : Split_Semicolon_Text(Columns_Id)) {
        int c = Get_Col_Index(id.text);
        if (c < 0) return;
        cols.push_back(F_Columns[c].get());
    }
    if (cols.empty()) return;
    // Every row's key (the parts joined by ";", upper-cased) in one buffer.
    std::string buffer;
    std::vector<std::size_t> offsets(1, 0);
    offsets.reserve(f_rows_count + 1);
    for (int r = 0; r < f_rows_count; ++r) {
        if (r == 1) buffer.reserve((buffer.size() + 8) * static_cast<std::size_t>(f_rows_count));
        for (std::size_t k = 0; k < cols.size(); ++k) {
            if (k > 0) buffer.push_back(';');
            const O_Data_Column& col = *cols[k];
            if (col.F_Data_Type == IS_NUMBER)
                Append_Number_Sort_Key(buffer, col.f_cells[r].Get_AsNum(IS_NUMBER));
            else
                buffer.append(text_reading(col.f_cells[r], col.F_Data_Type));
        }
        offsets.push_back(buffer.size());
    }
    for (char& ch : buffer) ch = Upper_Ascii(ch);
    std::vector<std::string_view> keys(f_rows_count);
    for (int r = 0; r < f_rows_count; ++r)
        keys[r] = std::string_view(buffer).substr(offsets[r], offsets[r + 1] - offsets[r]);
    apply_row_order(selection_sort_order(keys, true));
}

void Append_Number_Sort_Key(std::string& out, long double x) {
    // Negative numbers: '0', then the digits complemented, so that a larger magnitude gives a
    // smaller key, and the fraction closed by ':' (above every digit) so that a shorter fraction
    // is not a prefix of a longer one.
    bool negative = x < 0;
    long double a = negative ? -x : x;
    long double ip = std::trunc(a);
    long double frac = a - ip;
    char buf[24];
    std::string big;
    std::string_view digits;
    if (ip < 1e19L) {
        digits = std::string_view(
            buf,
            std::to_chars(buf, buf + sizeof buf, static_cast<unsigned long long>(ip)).ptr - buf);
    } else {
        big = Num_To_Str(ip);
        digits = big;
    }
    if (negative && digits.size() > 20) digits = "99999999999999999999";
    out.push_back(negative ? '0' : '1');
    if (digits.size() < 20) out.append(20 - digits.size(), negative ? '9' : '0');
    append_digit_text(out, digits, negative);
    if (frac == 0)
        out.push_back(negative ? '9' : '0');
    else
        append_fraction_digits(out, frac, negative);
    if (negative) out.push_back(':');
}

std::string Number_Sort_Key(long double x) {
    std::string key;
    Append_Number_Sort_Key(key, x);
    return key;
}

// ---- Filters, matching and subsets

void O_Data_Table::copy2table_by_filter(std::string_view cols_id, std::string_view values,
                                        t_search_compare_type, O_Data_Table& result_data_table) {
    result_data_table.copy_structure_from_table(*this);
    o_data_table_search_list list;
    list.fill_data(*this, cols_id, values);
    if (list.count() == 0) return;
    for (int r = 0; r < f_rows_count; ++r)
        if (list.row_matches(r)) result_data_table.Append_row_from_Data_Table(*this, r);
}

T_Logic O_Data_Table::Is_Row_Matched(int Row_No, std::string_view Fld_Names,
                                     std::string_view Fld_Values) {
    if (Is_Empty_Text(Fld_Names)) return Logic_True;
    Text_Lines names = Split_Semicolon_Text(Fld_Names);
    Text_Lines values = Split_Semicolon_Text(Fld_Values);
    if (names.count() != values.count()) return Logic_True;
    for (int i = 0; i < names.count(); ++i) {
        if (Get_Col_Index(names[i]) < 0) continue;
        if (Get_Cell_AsText(names[i], Row_No) != values[i]) return Logic_False;
    }
    return Logic_True;
}

void O_Data_Table::get_subset_data(std::string_view Col_Id, std::string_view Value,
                                   int intersection_type, O_Data_Table& to_data_table) {
    to_data_table.Clear();
    to_data_table.Create_Struct_From_Table(*this);
    int c = Get_Col_Index(Col_Id);
    if (c < 0 || intersection_type < 0 || intersection_type > 2) return;
    static constexpr t_search_compare_type modes[] = {sctExact, sctMatchFirst, sctMatchAny};
    Cell_Matcher m(Upper_Text(Value), modes[intersection_type]);
    const O_Data_Column& col = *F_Columns[c];
    for (int r = 0; r < f_rows_count; ++r)
        if (m.matches(trim_view(text_reading(col.f_cells[r], col.F_Data_Type))))
            to_data_table.Append_row_from_Data_Table(*this, r);
}

// ---- Filters by field records

namespace {

// Whether a cell passes one field of a filter record under the field's update operation.
bool cell_passes(const O_Data_Column& col, int row, const O_Fld& fld) {
    T_Update_State op = fld.FUpdate_Op;
    if (op == usLikeAll || op == usLike) {
        std::string cell = col.Get_asText(row), pattern = Upper_Text(fld.AsText());
        return op == usLikeAll ? contains_ignoring_case(cell, pattern)
                               : !pattern.empty() && starts_upper(cell, pattern);
    }
    int cmp;  // cell against field: <0, 0, >0
    if (fld.Data_Type() == IS_NUMBER) {
        long double a = col.Get_asNum(row), b = fld.AsNum();
        cmp = a < b ? -1 : (a > b ? 1 : 0);
    } else {
        int c = col.Get_asText(row).compare(fld.AsText());
        cmp = c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    switch (op) {
        case usNone:
        case usReplace:
        case usEqual:
            return cmp == 0;
        case usEqualNot:
            return cmp != 0;
        case usLess:
            return cmp < 0;
        case usEqualLess:
            return cmp <= 0;
        case usGreater:
            return cmp > 0;
        case usEqualGreater:
            return cmp >= 0;
        default:
            return false;
    }
}

}  // namespace

bool O_Data_Table::Row_Matches_Flds(int Row_No, const O_Flds& filter_flds) const {
    const int n = filter_flds.count();
    if (n == 0) return false;
    for (int i = 0; i < n; ++i) {
        const O_Fld* fld = filter_flds.Get(i);
        const O_Data_Column* col = fld ? Column(fld->Fld_Name()) : nullptr;
        // A field naming no column is passed over, unless it is the last one.
        if (!col) {
            if (i == n - 1) return false;
            continue;
        }
        if (!cell_passes(*col, Row_No, *fld)) return false;
    }
    return true;
}

void O_Data_Table::copy2table_by_flds_filter(const O_Flds& filter_flds,
                                             O_Data_Table& result_data_table) {
    result_data_table.copy_structure_from_table(*this);
    for (int r = 0; r < f_rows_count; ++r)
        if (Row_Matches_Flds(r, filter_flds))
            result_data_table.Append_row_from_Data_Table(*this, r);
}

// ---- Duplicates

void O_Data_Table::Remove_Duplication(std::string_view Cols_Id) {
    std::vector<const O_Data_Column*> cols;
    for (const auto& entry : Split_Semicolon_Text(Cols_Id)) {
        std::string_view id = entry.text;
        if (std::size_t dot = id.find('.'); dot != std::string_view::npos)
            id.remove_prefix(dot + 1);
        int c = Get_Col_Index(id);
        if (c >= 0) cols.push_back(F_Columns[c].get());
    }
    if (cols.empty()) return;
    // Rows are equal when the typed values of their listed cells are equal (O_Value::Is_Equal);
    // a key per row that is equal exactly when the values are lets one pass keep the first row
    // of each group, in place of comparing every pair of rows.
    for (const O_Data_Column* c : cols) {
        T_Data_Type t = c->F_Data_Type;
        if (t != IS_TEXT && t != IS_NUMBER && t != IS_MEMO && t != IS_DATE && t != IS_LOGIC)
            return;  // values of other types are never equal
    }
    std::unordered_set<std::string> seen;
    std::vector<int> kept;
    std::string key;
    for (int r = 0; r < f_rows_count; ++r) {
        key.clear();
        for (const O_Data_Column* c : cols) {
            O_Value v(c->F_Data_Type);
            v.set_AsText(c->f_cells[r].Get_AsText(c->F_Data_Type));
            std::string part;
            switch (c->F_Data_Type) {
                case IS_TEXT:
                    part = Upper_Text(Trim_Right(v.AsText()));
                    break;
                case IS_NUMBER: {
                    long double x = v.AsNum();
                    if (x == 0) x = 0;  // -0 equals 0
                    // The value bytes of the number (x86 extended floats pad 10 bytes to 16).
                    constexpr std::size_t bytes =
                        std::numeric_limits<long double>::digits == 64 ? 10 : sizeof(long double);
                    part.assign(reinterpret_cast<const char*>(&x), bytes);
                    break;
                }
                case IS_MEMO:
                    part = v.AsText();
                    break;
                case IS_DATE:
                    part = v.AsDate();
                    break;
                default:
                    part.assign(1, v.AsLogic());
                    break;
            }
            key += std::to_string(part.size());
            key += ':';
            key += part;
        }
        if (seen.insert(key).second) kept.push_back(r);
    }
    if (static_cast<int>(kept.size()) != f_rows_count) apply_row_order(kept);
}

}  // namespace qzv
