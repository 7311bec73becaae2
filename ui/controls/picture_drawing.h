// Drawing with bitmaps: tiling or stretching over a rectangle, copying part of a stretched
// bitmap, stacking bitmaps into one (report pages into one picture), wrapping a caption to a
// width, and where an image control puts its picture.
#pragma once

#include <string>
#include <vector>

#include "core/text_basics.h"
#include "platform/gui/canvas.h"

namespace qzv {

// Nothing for a missing or empty bitmap. Stretch '1': the bitmap stretched over the rectangle;
// otherwise tiled at its natural size from the rectangle's top-left corner, rows while their top
// is at or above the bottom, columns likewise (the last ones may reach beyond the rectangle).
void Draw_Bitmap_In_Rect(const plat::Rect& rect, plat::Canvas& canvas, plat::Bitmap* bitmap,
                         T_Logic stretch);
// The bitmap stretched over a work bitmap one pixel larger than the stretch rectangle each
// way; the source rectangle of that is copied to the destination rectangle of the canvas.
void Draw_Stretched_Part(const plat::Rect& stretch_rect, const plat::Rect& dest_rect,
                         const plat::Rect& source_rect, plat::Canvas& canvas, plat::Bitmap& bitmap);
// The target as wide as the widest bitmap and as high as all together, each bitmap in its band
// from the top down, stretched to the full width.
void Stack_Bitmaps(const std::vector<plat::Bitmap*>& bitmaps, plat::Bitmap& target);
// The text as it stands when it fits in the width less 5; otherwise rebuilt word by word with
// a line break (CR LF) before each word whose running line no longer fits.
std::string Wrap_Text_To_Width(plat::Canvas& canvas, const std::string& text, int width);

// Where an image control draws a bitmap of the size in its client rectangle: the whole client
// rectangle when stretched; else the bitmap's size, centred (offsets halved toward zero) or at
// the top-left corner. A horizontal flip swaps the left and right edges, a vertical flip the top
// and bottom, for a mirrored stretch-draw.
plat::Rect Image_Paint_Rect(const plat::Rect& client, int bitmap_width, int bitmap_height,
                            bool stretch, bool center, bool flipped_horizontally,
                            bool flipped_vertically);

}  // namespace qzv
