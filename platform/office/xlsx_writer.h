// Writing a one-sheet .xlsx workbook: text and number cells, each with its horizontal alignment,
// texts optionally in the text number format "@" so that the spreadsheet keeps them as typed.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace qzv::plat {

// Horizontal alignment of a written cell; General leaves it to the spreadsheet.
enum class Xlsx_Alignment { General, Left, Center, Right };

// A workbook of one worksheet, built in memory and written to its file by `save`. Rows and
// columns count from 1. A writer dropped without `save` writes nothing.
class Xlsx_Writer {
public:
    explicit Xlsx_Writer(const std::string& path);
    ~Xlsx_Writer();
    Xlsx_Writer(const Xlsx_Writer&) = delete;
    Xlsx_Writer& operator=(const Xlsx_Writer&) = delete;

    // Each answers false, with `error()` saying why, for a cell outside the sheet, a text longer
    // than a cell holds, a number that is not finite, or a writer already saved.
    bool write_text(int row, int column, std::string_view text,
                    Xlsx_Alignment alignment = Xlsx_Alignment::General, bool text_format = false);
    bool write_number(int row, int column, double value,
                      Xlsx_Alignment alignment = Xlsx_Alignment::General);

    // Writes the file; answers false, with `error()`, when it could not be written.
    bool save();

    const std::string& error() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace qzv::plat
