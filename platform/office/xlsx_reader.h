// Reading the first worksheet of an .xlsx workbook into cells addressed by row and column:
// shared and inline strings, numbers, booleans and the stored results of formulas. A number shown
// in a date format reads as its date, "YYYY-MM-DD", in the workbook's date system (1900 or 1904).
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace qzv::plat {

struct Xlsx_Cell {
    enum class Kind { Blank, Text, Number, Boolean, Date };
    Kind kind = Kind::Blank;
    // Text: the string; Number: the stored value as written in the file; Boolean: "TRUE" or
    // "FALSE"; Date: "YYYY-MM-DD"; Blank: empty. Error results of formulas read as text ("#N/A").
    std::string text;
    // Number and Date: the stored value (a date's day serial); Boolean: 1 or 0; else 0.
    double number = 0;
};

// The cells of a workbook's first worksheet. Rows and columns count from 1; a cell the file does
// not hold reads blank.
class Xlsx_Sheet_Reader {
public:
    // Reads the file; answers false, with `error()` saying why, for a file that is no .xlsx
    // workbook (an old .xls, another kind of file, a damaged one). A failed read leaves no cells.
    bool open(const std::string& path);

    const std::string& error() const { return error_; }

    // The last row and the last column that hold a cell; 0 for an empty sheet.
    int row_count() const { return rows_; }
    int column_count() const { return columns_; }

    const Xlsx_Cell& cell(int row, int column) const;

private:
    std::map<std::uint64_t, Xlsx_Cell> cells_;
    int rows_ = 0;
    int columns_ = 0;
    std::string error_;
};

}  // namespace qzv::plat
