// Width bounds against the full shaping: never below a text's measured width in Latin, Arabic
// (joined forms, lam-alef, marks), mixed directions, wide and narrow characters, kerned pairs
// and ligatures, in several fonts; equal to it for plain texts; exact for bytes that are not
// UTF-8; and following a change of font.
#include "platform/gui/text_width_bound.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gui/canvas.h"

namespace qzv::plat {
namespace {
namespace QZV_UNITY_ID {

const std::vector<std::string> bound_texts = {
    "account 010203",
    "AVAVAVAV WAWAWA To Ty",
    "office fluff ffi ffl",
    "iiiiiiiiii llll",
    "WWWWWWWW mmmm",
    "حساب 010203",
    "لا إله إلا الله",
    "مستشفى الملك",
    "بببببببب ـــــ",
    "سَلامٌ عَلَيْكُم",
    "account حساب 12",
    "(مثال) example [١٢٣] {x}",
    "abc ابت def « »",
    "漢字テキスト",
    "😀👍🏽 👨‍👩‍👧",
    "ＡＢＣ fullwidth",
    "ıııı .,;:'",
    "a\tb",
    "e\xcc\x81\xcc\x81 n\xcc\x83",
    "",
    " ",
};

TEST(Text_Width_Bound, NeverBelowTheMeasuredWidth) {
    Text_Width_Bound bound;
    Canvas measure;
    for (const char* face : {"Tahoma", "Courier New", "Times New Roman"})
        for (unsigned style : {0u, font_style::bold | font_style::italic}) {
            measure.font.Name = face;
            measure.font.Size = 11;
            measure.font.Style = style;
            bound.set_Font(measure.font);
            for (const std::string& text : bound_texts)
                EXPECT_GE(bound.Bound(text), measure.Text_Width(text))
                    << face << " " << style << " '" << text << "'";
        }
}

TEST(Text_Width_Bound, EqualForPlainTextsExactForBadBytesAndFollowsTheFont) {
    Text_Width_Bound bound;
    Canvas measure;
    measure.font.Name = "Tahoma";
    measure.font.Size = 10;
    bound.set_Font(measure.font);
    for (const std::string text :
         {"0123456789", "account 010203", "", "\xff\xfe bad", "ab\xe2\x82"})
        EXPECT_EQ(bound.Bound(text), measure.Text_Width(text)) << text;
    const int small = bound.Bound("0123456789");
    measure.font.Size = 20;
    bound.set_Font(measure.font);
    EXPECT_EQ(bound.Bound("0123456789"), measure.Text_Width("0123456789"));
    EXPECT_GT(bound.Bound("0123456789"), small);
}

}  // namespace QZV_UNITY_ID
}  // namespace
}  // namespace qzv::plat
