// QR codes as pictures and the QR items of the print layouts.
#include "output/desktop/qr_pictures.h"

#include "core/text_basics.h"
#include "output/qr_codes.h"

namespace qzv {

namespace {

// Turns a text into a black and white QR bitmap and stretches it into a layout box. The functions
// form a chain: the invoice item builds its payload and hands it to the plain item, which asks
// QR_Text_To_Bitmap for a symbol, and that calls QR_To_Bitmap and reduces its outcome to a number.
constexpr int Invalid_QR_Code = -1251;
constexpr int Item_Quiet_Zone = 1;

}  // namespace

bool QR_To_Bitmap(std::string_view text, int encoding, int quiet_zone, std::string& message,
                  plat::Bitmap& bitmap) {
    (void)encoding;
    message.clear();
    const std::string data = Is_Empty_Text(text) ? std::string("Empty Code") : std::string(text);
    if (quiet_zone < 0 || quiet_zone > 100) {
        message = "Invalid Quiet Zone (" + std::to_string(quiet_zone) + ")";
        return false;
    }
    T_QR_Matrix matrix;
    if (!QR_Module_Matrix(data, quiet_zone, matrix)) {
        message = "Invalid QR Code";
        return false;
    }
    // The bitmap is replaced only after the checks and the matrix have succeeded, so a failed call
    // leaves the caller's picture as it was.
    bitmap = plat::Bitmap(matrix.Columns, matrix.Rows);
    plat::Canvas& canvas = bitmap.Canvas_();
    for (int row = 0; row < matrix.Rows; ++row) {
        for (int column = 0; column < matrix.Columns; ++column) {
            // The argument orders differ: set_Pixel takes the column (x) first, Is_Dark the row.
            canvas.set_Pixel(column, row,
                             matrix.Is_Dark(row, column) ? plat::color::black : plat::color::white);
        }
    }
    return true;
}

int QR_Text_To_Bitmap(std::string_view text, int quiet_zone, plat::Bitmap* bitmap) {
    if (bitmap == nullptr) return 0;
    std::string message;
    return QR_To_Bitmap(text, 0, quiet_zone, message, *bitmap) ? 0 : Invalid_QR_Code;
}

void Draw_QR_Item(plat::Canvas& canvas, const plat::Rect& rect, std::string_view text) {
    plat::Bitmap symbol;
    if (QR_Text_To_Bitmap(text, Item_Quiet_Zone, &symbol) == 0) canvas.Stretch_Draw(rect, symbol);
}

void Draw_Ksa_QR_Item(plat::Canvas& canvas, const plat::Rect& rect, const O_Flds& fields) {
    std::string payload;
    std::string error;
    Get_Ksa_QR_Base64(fields, payload, error);
    Draw_QR_Item(canvas, rect, payload);
}

}  // namespace qzv
