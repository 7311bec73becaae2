// A report canvas that keeps what is drawn on it, for the report engine's tests: each fill,
// frame and text with its rectangle, and the sheets a printer would start.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/text_basics.h"
#include "reports/engine/report_canvas.h"

namespace qzv::test {

class Recording_Canvas : public O_Report_Canvas {
public:
    struct Drawn {
        enum Kind { filled, framed, written, pictured } kind;
        T_Rect rect;
        TColor color = 0;
        std::string text;
        O_Rep_Font font;
        T_Hor_Alignment alignment = haLeft;
        T_Language language = LATIN;
    };

    void Fill_Rect(const T_Rect& rect, TColor color) override {
        drawn.push_back({Drawn::filled, rect, color, {}, {}, haLeft, LATIN});
    }
    void Frame_Rect(const T_Rect& rect, TColor color) override {
        drawn.push_back({Drawn::framed, rect, color, {}, {}, haLeft, LATIN});
    }
    void Draw_Text(const T_Rect& rect, std::string_view text, const O_Rep_Font& font,
                   T_Hor_Alignment alignment, T_Language language, bool) override {
        drawn.push_back({Drawn::written, rect, 0, std::string(text), font, alignment, language});
    }
    // Six pixels a character: wide enough for the tests' numbers, narrow enough to overflow.
    int Text_Width(std::string_view text, const O_Rep_Font&) override {
        return 6 * static_cast<int>(text.size());
    }
    void Draw_Picture(const T_Rect& rect, const std::string& picture) override {
        drawn.push_back({Drawn::pictured, rect, 0, picture, {}, haLeft, LATIN});
    }
    void New_Sheet() override { ++sheets; }

    // The drawn texts, trimmed, in order.
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const Drawn& d : drawn)
            if (d.kind == Drawn::written) texts.push_back(Trim_Text(d.text));
        return texts;
    }

    std::vector<Drawn> drawn;
    int sheets = 0;
};

}  // namespace qzv::test
