// QR codes as pictures: the module matrix of a text (output/qr_codes.h) as a bitmap of one pixel
// per module, and the "QR" and "QR_KSA" items of the print layouts that draw one stretched into
// their box.
#pragma once

#include <string>
#include <string_view>

#include "platform/gui/canvas.h"

namespace qzv {

class O_Flds;

// The symbol of the text (a blank text: of "Empty Code") with a quiet zone of that many modules
// into the bitmap, dark modules black and light ones white: true when drawn. A quiet zone
// outside 0 to 100 sets the message to "Invalid Quiet Zone (n)" and draws nothing. The encoding
// 0 is the encoder's automatic mode selection, the only one it has.
bool QR_To_Bitmap(std::string_view text, int encoding, int quiet_zone, std::string& message,
                  plat::Bitmap& bitmap);
// 0 when the symbol was drawn (also without a bitmap: then nothing is done), -1251 when it
// cannot be made.
int QR_Text_To_Bitmap(std::string_view text, int quiet_zone, plat::Bitmap* bitmap);

// The layout items: the QR code of the text, or of the electronic-invoice payload of the
// fields, with a quiet zone of one module stretched into the rectangle; nothing is drawn when
// the symbol cannot be made.
void Draw_QR_Item(plat::Canvas& canvas, const plat::Rect& rect, std::string_view text);
void Draw_Ksa_QR_Item(plat::Canvas& canvas, const plat::Rect& rect, const O_Flds& fields);

}  // namespace qzv
