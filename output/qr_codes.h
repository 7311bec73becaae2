// The QR codes of printed documents: the electronic-invoice payload (tag, length and value of
// each numbered field, in Base64) and the module matrix of a QR symbol, made by the QR Code
// encoder library with automatic mode selection and error correction level L.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qzv {

class O_Flds;

// The electronic-invoice payload of the fields in Base64 (no line breaks) into `text`: one
// record per field whose name read as a number gives a tag above 0 (its low 8 bits) and whose
// text is at most 255 bytes, in list order. `error` holds "Unknown Error During get BASE64"
// while the payload is built and is empty once done. Answers 0.
int Get_Ksa_QR_Base64(const O_Flds& fields, std::string& text, std::string& error);

// The modules of a QR symbol, quiet zone included: Rows by Columns, true for a dark module.
struct T_QR_Matrix {
    int Rows = 0;
    int Columns = 0;
    std::vector<bool> Dark;
    bool Is_Dark(int row, int column) const {
        return Dark[static_cast<std::size_t>(row) * Columns + column];
    }
};

// The symbol of the text (its UTF-8 bytes) with a quiet zone of that many modules on every side:
// false (the matrix emptied) when the encoder cannot make one (a text too long for a symbol).
bool QR_Module_Matrix(std::string_view text, int quiet_zone, T_QR_Matrix& matrix);

}  // namespace qzv
