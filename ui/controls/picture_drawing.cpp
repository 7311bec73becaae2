// Drawing with bitmaps.
#include "ui/controls/picture_drawing.h"

#include <algorithm>
#include <utility>

namespace qzv {

// Paints bitmaps onto canvases and works out where they go, in free functions that keep no state
// between calls. Where a routine changes the caller's brush style, it puts it back before
// returning. Scaling goes through Stretch_Draw, straight onto the canvas or onto a work bitmap
// first. The text and image-rectangle routines only calculate and draw nothing.
void Draw_Bitmap_In_Rect(const plat::Rect& rect, plat::Canvas& canvas, plat::Bitmap* bitmap,
                         T_Logic stretch) {
    if (bitmap == nullptr || bitmap->Empty()) return;
    if (stretch == Logic_True) {
        canvas.Stretch_Draw(rect, *bitmap);
        return;
    }
    const plat::Brush_Style style = canvas.brush.Style;
    canvas.brush.Style = plat::Brush_Style::clear;
    // Both bounds are inclusive: with Left 0, Right 80 and bitmaps 40 wide, columns start at 0, 40
    // and 80.
    for (int y = rect.Top; y <= rect.Bottom; y += bitmap->Height())
        for (int x = rect.Left; x <= rect.Right; x += bitmap->Width()) canvas.Draw(x, y, *bitmap);
    canvas.brush.Style = style;
}

void Draw_Stretched_Part(const plat::Rect& stretch_rect, const plat::Rect& dest_rect,
                         const plat::Rect& source_rect, plat::Canvas& canvas,
                         plat::Bitmap& bitmap) {
    plat::Bitmap work(stretch_rect.Width() + 1, stretch_rect.Height() + 1);
    work.Canvas_().Stretch_Draw(plat::Rect{0, 0, work.Width(), work.Height()}, bitmap);
    const plat::Brush_Style style = canvas.brush.Style;
    canvas.brush.Style = plat::Brush_Style::clear;
    canvas.Copy_Rect(dest_rect, work.Canvas_(), source_rect);
    canvas.brush.Style = style;
}

void Stack_Bitmaps(const std::vector<plat::Bitmap*>& bitmaps, plat::Bitmap& target) {
    int width = 0, height = 0;
    for (const plat::Bitmap* b : bitmaps) {
        width = std::max(width, b->Width());
        height += b->Height();
    }
    // The size must be known before a band is drawn, hence two passes. Bitmaps of 100 x 50 and 80
    // x 20 give a target of 100 x 70, the second widened to 100 in the band from 50 to 70.
    target.set_Size(width, height);
    int top = 0;
    for (plat::Bitmap* b : bitmaps) {
        target.Canvas_().Stretch_Draw(plat::Rect{0, top, width, top + b->Height()}, *b);
        top += b->Height();
    }
}

std::string Wrap_Text_To_Width(plat::Canvas& canvas, const std::string& text, int width) {
    if (canvas.Text_Width(text + " ") <= width - 5) return text;
    std::string result, line;
    std::size_t start = 0;
    // The last word puts start one past the text's size, which ends the loop.
    while (start <= text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(start, end - start);
        start = end + 1;
        line += " " + word;
        if (canvas.Text_Width(line) > width - 5) {
            result += "\r\n";
            line.clear();
        }
        result += word + " ";
    }
    return result;
}

plat::Rect Image_Paint_Rect(const plat::Rect& client, int bitmap_width, int bitmap_height,
                            bool stretch, bool center, bool flipped_horizontally,
                            bool flipped_vertically) {
    plat::Rect r = client;
    if (!stretch) {
        r = plat::Bounds_Rect(client.Left, client.Top, bitmap_width, bitmap_height);
        // A bitmap larger than the client gets a negative offset: 150 in 100 gives -25, so it
        // overhangs both sides.
        if (center)
            r.Offset((client.Width() - bitmap_width) / 2, (client.Height() - bitmap_height) / 2);
    }
    if (flipped_horizontally) std::swap(r.Left, r.Right);
    if (flipped_vertically) std::swap(r.Top, r.Bottom);
    return r;
}

}  // namespace qzv
