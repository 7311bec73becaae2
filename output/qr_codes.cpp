// The electronic-invoice QR payload and the QR module matrix.
#include "output/qr_codes.h"

#include <qrencode.h>

#include <memory>

#include "core/digests.h"
#include "core/field_records.h"
#include "core/numbers.h"

namespace qzv {

namespace {

constexpr std::string_view Base64_Pending_Error = "Unknown Error During get BASE64";
constexpr std::size_t Max_Value_Bytes = 255;

// The tag byte of a field: its name read as a number and truncated, low 8 bits; 0 when the
// field is left out (no number above 0, a tag byte of 0, or a value too long for its length).
int Field_Tag(const O_Fld& field) {
    const long double number = Str_To_Num(field.Fld_Name());
    // Written as a negated test so that a NaN is turned away as well, before the conversion to
    // int.
    if (!(number >= 1)) return 0;
    // A length byte cannot hold more than 255, and a tag is cut the same way: the name "257" gives
    // tag 1, while "256" gives 0 and drops the field.
    const int tag = Trunc_To_Int(number) & 0xFF;
    if (field.AsText().size() > Max_Value_Bytes) return 0;
    return tag;
}

std::string Strip_Line_Breaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c != '\r' && c != '\n') out += c;
    }
    return out;
}

struct QR_Code_Deleter {
    void operator()(QRcode* code) const { QRcode_free(code); }
};

}  // namespace

// Runs over the fields twice, first to add up the size and then to write the records; both passes
// leave out the same fields because both ask Field_Tag. The message is put into `error` before any
// work, so an exception on the way leaves it set with `text` empty.
int Get_Ksa_QR_Base64(const O_Flds& fields, std::string& text, std::string& error) {
    error = std::string(Base64_Pending_Error);
    text.clear();
    std::size_t size = 0;
    for (int i = 0; i < fields.count(); ++i) {
        const O_Fld* field = fields.Get(i);
        // The 2 stands for the tag byte and the length byte in front of each value.
        if (field != nullptr && Field_Tag(*field) > 0) size += 2 + field->AsText().size();
    }
    std::string payload;
    payload.reserve(size);
    for (int i = 0; i < fields.count(); ++i) {
        const O_Fld* field = fields.Get(i);
        const int tag = field != nullptr ? Field_Tag(*field) : 0;
        if (tag == 0) continue;
        const std::string value = field->AsText();
        payload += static_cast<char>(tag);
        // The length counts bytes, not characters. A field named "1" with the text "ABC" becomes
        // the five bytes 01 03 41 42 43.
        payload += static_cast<char>(value.size());
        payload += value;
    }
    text = Strip_Line_Breaks(Stream_To_Base64_Text(payload));
    error.clear();
    return 0;
}

bool QR_Module_Matrix(std::string_view text, int quiet_zone, T_QR_Matrix& matrix) {
    matrix = T_QR_Matrix{};
    const std::string data(text);
    // Version 0 lets the encoder pick the smallest symbol that fits, and the last 1 keeps upper
    // and lower case apart. The text goes in as a C string, so it ends at its first zero byte.
    std::unique_ptr<QRcode, QR_Code_Deleter> code(
        QRcode_encodeString(data.c_str(), 0, QR_ECLEVEL_L, QR_MODE_8, 1));
    if (!code || quiet_zone < 0) return false;
    const int size = code->width + 2 * quiet_zone;
    matrix.Rows = matrix.Columns = size;
    // The whole square starts light and the loops fill only the inner part, which leaves the quiet
    // zone light. A symbol 21 wide with a zone of 4 gives 29 by 29, and its first module lands at
    // index 4 * 29 + 4 = 120.
    matrix.Dark.assign(static_cast<std::size_t>(size) * size, false);
    for (int row = 0; row < code->width; ++row) {
        for (int column = 0; column < code->width; ++column) {
            // The encoder keeps the colour in the lowest bit of each byte; the other bits describe
            // the module's role and are masked off.
            const unsigned char module = code->data[row * code->width + column];
            matrix.Dark[static_cast<std::size_t>(row + quiet_zone) * size + column + quiet_zone] =
                (module & 1) != 0;
        }
    }
    return true;
}

}  // namespace qzv
