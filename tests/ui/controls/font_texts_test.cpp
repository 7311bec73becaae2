// Tests of the font texts: reading each part into a font, what blank parts keep, and writing.
#include "ui/controls/font_texts.h"

#include <gtest/gtest.h>

#include "core/colors_and_fonts.h"

namespace qzv {
namespace {

// The font every case starts from: "Arial", blue, 10 points, italic and underlined.
plat::Font start_font() {
    plat::Font f;
    f.Name = "Arial";
    f.Color_ = plat::color::blue;
    f.Size = 10;
    f.Style = fsItalic | fsUnderline;
    return f;
}

TEST(Font_Texts, EachPartChangesOnlyItsProperty) {
    struct Case {
        const char* text;
        const char* name;
        plat::Color color;
        int size;
        unsigned style;
    };
    const plat::Color blue = plat::color::blue;
    const unsigned start_style = fsItalic | fsUnderline;
    const Case cases[] = {
        {"", "Arial", blue, 10, start_style},
        {"   ", "Arial", blue, 10, start_style},
        {"Tahoma", "Tahoma", blue, 10, start_style},
        {"ARIAL,,,", "Arial", blue, 10, start_style},  // same face but for case: kept
        {",255", "Arial", plat::color::red, 10, start_style},
        {",,14", "Arial", blue, 14, start_style},
        {",,,1", "Arial", blue, 10, fsBold},  // a style part clears the others first
        {",,,0001", "Arial", blue, 10, fsStrikeOut},
        {", , ,  ", "Arial", blue, 10, start_style},  // blank parts keep their values
        {",-2147483640,,", "Arial", plat::color::window_text, 10, start_style},
        {"Courier New,0,9,1100,extra", "Courier New", 0, 9, fsBold | fsItalic},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        plat::Font f = start_font();
        Assign_Font_From_Text(f, c.text);
        EXPECT_EQ(f.Name, c.name);
        EXPECT_EQ(f.Color_, c.color);
        EXPECT_EQ(f.Size, c.size);
        EXPECT_EQ(f.Style, c.style);
    }
}

TEST(Font_Texts, WritingAndReadingBack) {
    plat::Font f;
    f.Name = "MS Sans Serif";
    f.Color_ = 0;
    f.Size = 8;
    f.Style = fsBold;
    EXPECT_EQ(Font_To_Text(f), "MS Sans Serif,0,8,1000");

    const plat::Font read = Font_From_Text("Tahoma,255,12,0110");
    EXPECT_EQ(Font_To_Text(read), "Tahoma,255,12,0110");
    // A face this desktop lacks stays in the stored text; only drawing maps it.
    EXPECT_EQ(Font_From_Text("MS Sans Serif,0,8,0000").Name, "MS Sans Serif");
    // Parts left out keep the layer's defaults.
    EXPECT_EQ(Font_From_Text(",,11"), [] {
        plat::Font d;
        d.Size = 11;
        return d;
    }());
}

}  // namespace
}  // namespace qzv
