// The column list of a grid (O_Columns, by reference: the columns belong to their form) and the
// load-definition list of a grid import (O_Load_Columns, which owns its pairs of a column and the
// text of the source names that feed it).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/object_lists.h"

namespace qzv {

class O_Column;

class O_Columns {
public:
    int count() const { return static_cast<int>(f_cols.size()); }
    void clear() {
        f_cols.clear();
        f_found.clear();
    }
    // The first column whose id, failing that whose component name, equals the text (both
    // trimmed and upper-cased); none when absent. The answers are kept by the text asked for
    // until the list changes or a column's id or name does.
    O_Column* Get_Col(std::string_view id) const;
    // A column's id or name changed: the kept answers of every list go.
    static void Names_Changed() { ++names_generation; }
    // None outside 0..count-1.
    O_Column* Get_Item(int index) const;
    // Ignored outside 0..count-1.
    void Set_Item(int index, O_Column* col);
    int Col_Count() const { return count(); }
    void Add(O_Column* col) {
        f_cols.push_back(col);
        f_found.clear();
    }
    // One place later when the column at the position is a counter column.
    void Insert(int order, O_Column* col);
    void ReInsert(int order, O_Column* col);
    // Removes the column whose id equals the text exactly.
    void Delete_Col(std::string_view id);
    // Position of the column whose id equals the text exactly; -1 when none.
    int Get_Index(std::string_view id) const;
    int Index_Of(const O_Column* col) const;
    void Remove_Col(const O_Column* col);
    O_Column* Col_By_temp_buffer(std::string_view text) const;
    O_Column* Col_By_Dict_Id(std::string_view id) const;
    O_Column* Col_By_Fld_Name(std::string_view name) const;
    O_Columns& Columns() { return *this; }
    auto begin() const { return f_cols.begin(); }
    auto end() const { return f_cols.end(); }

private:
    struct Text_Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };
    std::vector<O_Column*> f_cols;  // not owned
    // Get_Col's answers by the text asked for, while the names are of `f_found_generation`.
    mutable std::unordered_map<std::string, O_Column*, Text_Hash, std::equal_to<>> f_found;
    mutable std::uint64_t f_found_generation = 0;
    static inline std::uint64_t names_generation = 0;
};

class O_Load_Column : public Object {
public:
    O_Column* Column = nullptr;  // not owned
    std::string Buffer1;
};

class O_Load_Columns : public O_Owning_List<O_Load_Column> {
public:
    void Add_Item(O_Column* col, std::string_view text);
    O_Load_Column* Get_Item(int index) const;
};

}  // namespace qzv
