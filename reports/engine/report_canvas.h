// The drawing target of a report: the engine lays out and paints elements through this
// interface only. The desktop draws it onto the layer's canvas (screen views, printer pages,
// pictures); the tests record what is drawn.
#pragma once

#include <string>
#include <string_view>

#include "core/colors_and_fonts.h"
#include "core/enumerations.h"
#include "reports/engine/report_fonts.h"

namespace qzv {

class O_Report_Canvas {
public:
    virtual ~O_Report_Canvas() = default;

    virtual void Fill_Rect(const T_Rect& rect, TColor color) = 0;
    virtual void Frame_Rect(const T_Rect& rect, TColor color) = 0;
    // The text in the rectangle with the font and alignment, in the language's writing
    // direction, over what is there.
    virtual void Draw_Text(const T_Rect& rect, std::string_view text, const O_Rep_Font& font,
                           T_Hor_Alignment alignment, T_Language language, bool word_wrap) = 0;
    // The width of the text in the font, in the canvas's pixels.
    virtual int Text_Width(std::string_view text, const O_Rep_Font& font) = 0;
    // The picture (a file's bytes: JPEG, GIF, PNG or bitmap) stretched into the rectangle.
    virtual void Draw_Picture(const T_Rect& rect, const std::string& picture) {
        (void)rect;
        (void)picture;
    }
    // Printer canvases start the next sheet; others ignore it.
    virtual void New_Sheet() {}
};

}  // namespace qzv
