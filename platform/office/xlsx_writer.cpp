// The one-sheet workbook writer over libxlsxwriter, which keeps the sheet in memory until saved.
#include "platform/office/xlsx_writer.h"

#include <xlsxwriter.h>

#include <array>
#include <cmath>

namespace qzv::plat {

namespace {

// Builds one worksheet in memory through libxlsxwriter and writes it out when saved. Both write
// methods take the same path: `usable` checks the state and the 1-based position, the value is
// checked, `format` finds or makes a shared format, and `done` turns the library's result into a
// bool and a message. The workbook owns the sheet and the formats; `save` frees it and clears both
// pointers, after which writing is refused.
constexpr int text_limit = 32767;  // the most characters a cell holds

}  // namespace

struct Xlsx_Writer::Impl {
    lxw_workbook* workbook = nullptr;
    lxw_worksheet* sheet = nullptr;
    // One format per alignment and text-format pair, made when first used; the workbook owns them.
    std::array<lxw_format*, 8> formats{};
    std::string error;

    lxw_format* format(Xlsx_Alignment alignment, bool text_format) {
        if (alignment == Xlsx_Alignment::General && !text_format) return nullptr;
        // Each alignment takes two slots: Left is 2, or 3 with the text format, up to Right with
        // it at 7. Slot 0 stays unused because of the return above.
        const int index = static_cast<int>(alignment) * 2 + (text_format ? 1 : 0);
        // A reference to the slot, so the assignment below also fills the cache.
        lxw_format*& f = formats[index];
        if (!f) {
            f = workbook_add_format(workbook);
            switch (alignment) {
                case Xlsx_Alignment::General:
                    break;
                case Xlsx_Alignment::Left:
                    format_set_align(f, LXW_ALIGN_LEFT);
                    break;
                case Xlsx_Alignment::Center:
                    format_set_align(f, LXW_ALIGN_CENTER);
                    break;
                case Xlsx_Alignment::Right:
                    format_set_align(f, LXW_ALIGN_RIGHT);
                    break;
            }
            if (text_format) format_set_num_format(f, "@");
        }
        return f;
    }

    bool usable(int row, int column) {
        if (!sheet) {
            error = "The workbook is already saved";
            return false;
        }
        // The limits are counts, so a 1-based row equal to LXW_ROW_MAX is the last one, at the
        // library's index LXW_ROW_MAX - 1.
        if (row < 1 || row > LXW_ROW_MAX || column < 1 || column > LXW_COL_MAX) {
            error = "Cell outside the sheet: row " + std::to_string(row) + ", column " +
                    std::to_string(column);
            return false;
        }
        return true;
    }

    // A success leaves an older message standing, so `error` is meaningful only after a false
    // answer.
    bool done(lxw_error result) {
        if (result == LXW_NO_ERROR) return true;
        error = lxw_strerror(result);
        return false;
    }
};

Xlsx_Writer::Xlsx_Writer(const std::string& path) : impl_(std::make_unique<Impl>()) {
    impl_->workbook = workbook_new(path.c_str());
    if (impl_->workbook) impl_->sheet = workbook_add_worksheet(impl_->workbook, nullptr);
    if (!impl_->sheet) impl_->error = "The workbook could not be made";
}

// Frees the memory without writing a file. After `save` the pointer is null, which prevents a
// second free.
Xlsx_Writer::~Xlsx_Writer() {
    if (impl_->workbook) lxw_workbook_free(impl_->workbook);
}

bool Xlsx_Writer::write_text(int row, int column, std::string_view text, Xlsx_Alignment alignment,
                             bool text_format) {
    if (!impl_->usable(row, column)) return false;
    // The limit counts characters: UTF-8 continuation bytes do not start one.
    long characters = 0;
    // An "é" is the two bytes C3 A9 and counts once, since A9 is a continuation byte.
    for (const char c : text) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    if (characters > text_limit) {
        impl_->error = "A cell holds at most 32767 characters";
        return false;
    }
    // A string_view need not end in a zero, which the C call relies on; hence the copy.
    const std::string value(text);
    return impl_->done(worksheet_write_string(impl_->sheet, static_cast<lxw_row_t>(row - 1),
                                              static_cast<lxw_col_t>(column - 1), value.c_str(),
                                              impl_->format(alignment, text_format)));
}

bool Xlsx_Writer::write_number(int row, int column, double value, Xlsx_Alignment alignment) {
    if (!impl_->usable(row, column)) return false;
    if (!std::isfinite(value)) {
        impl_->error = "A cell holds only finite numbers";
        return false;
    }
    return impl_->done(worksheet_write_number(impl_->sheet, static_cast<lxw_row_t>(row - 1),
                                              static_cast<lxw_col_t>(column - 1), value,
                                              impl_->format(alignment, false)));
}

bool Xlsx_Writer::save() {
    if (!impl_->sheet) {
        if (impl_->error.empty()) impl_->error = "The workbook is already saved";
        return false;
    }
    // Closing writes the file and frees the workbook, whatever the outcome.
    const lxw_error result = workbook_close(impl_->workbook);
    // The close also ends the life of the cached formats; with `sheet` null, `usable` refuses
    // before any of them is touched.
    impl_->workbook = nullptr;
    impl_->sheet = nullptr;
    return impl_->done(result);
}

const std::string& Xlsx_Writer::error() const { return impl_->error; }

}  // namespace qzv::plat
