// Tests of frames, captioned frames, labels and the separator, read back by their pixels.
#include "ui/controls/labels_and_frames.h"

#include <gtest/gtest.h>

#include "core/system_params.h"
#include "tests/ui/controls/control_test_support.h"

namespace qzv {
namespace {

// Paints small controls into bitmaps and checks them by single pixels, sizes and margins. The
// fixture puts a flat white panel in the form as their parent, so a white pixel means that the
// control left that spot alone. The shadow and highlight colours pass through rgb before they are
// compared with what a pixel holds. Captions are located by the columns that hold dark pixels,
// since exact glyph shapes depend on the font.
struct Labels_And_Frames : test::Control_Fixture<> {
    plat::Panel* host = nullptr;
    void SetUp() override {
        host = place<plat::Panel>(form.get(), 0, 0, 300, 200);
        host->set_BevelOuter(plat::Bevel::none);
        host->set_Color(plat::color::white);
    }
    static plat::Color pixel(plat::Bitmap& b, int x, int y) { return b.Canvas_().Pixel(x, y); }
    static plat::Color rgb(plat::Color c) { return plat::Color_To_Rgb(c); }
};

TEST_F(Labels_And_Frames, FrameRightAndBottomAreItsLastColumnAndRow) {
    auto* f = place<O_Frame>(host, 10, 20, 100, 40);
    // Both edges are inclusive: 10 + 100 - 1 = 109 and 20 + 40 - 1 = 59. Writing them changes the
    // size, so Right 59 with Left 10 gives 59 - 10 + 1 = 50 columns.
    EXPECT_EQ(f->Right(), 109);
    EXPECT_EQ(f->Bottom(), 59);
    f->set_Right(59);
    EXPECT_EQ(f->Width(), 50);
    f->set_Bottom(29);
    EXPECT_EQ(f->Height(), 10);
}

TEST_F(Labels_And_Frames, FrameBevelByShapeAndStyle) {
    struct Case {
        T_Frame_Shape shape;
        T_Frame_Style style;
        plat::Color top_left, bottom_right;  // at (0, 0) and at (width - 2, height - 2)
    };
    const plat::Color shadow = rgb(plat::color::btn_shadow),
                      light = rgb(plat::color::btn_highlight), white = plat::color::white;
    // Lowered and raised swap the same two colours. The top line shape leaves both sample points
    // white, the corner pixel (0, 0) included.
    const Case cases[] = {
        {bsBox, bsLowered, shadow, light},
        {bsBox, bsRaised, light, shadow},
        {bsBox, bsNoFrame, white, white},
        {bsTopLine, bsLowered, white, white},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.shape * 10 + k.style);
        auto* f = place<O_Frame>(host, 0, 0, 40, 30);
        f->set_Shape(k.shape);
        f->set_Style(k.style);
        plat::Bitmap b;
        f->Paint_To_Bitmap(b);
        EXPECT_EQ(pixel(b, 0, 0), k.top_left);
        EXPECT_EQ(pixel(b, 38, 28), k.bottom_right);
        f->Free();
    }
}

TEST_F(Labels_And_Frames, CaptionedFrameMarginsFollowTheCaption) {
    struct Case {
        T_Frame_Location location;
        T_Ver_Alignment align;
        int top, bottom;
    };
    const Case cases[] = {
        {flInside, vaTop, 0, 0}, {flOutside, vaTop, 18, 0},  {flOutside, vaBottom, 0, 16},
        {flOnline, vaTop, 7, 0}, {flOnline, vaBottom, 0, 7}, {flOutside, vaCenter, 0, 0},
    };
    const plat::Color shadow = rgb(plat::color::btn_shadow);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.location * 10 + k.align);
        auto* f = place<O_Lable_Frame>(host, 0, 0, 80, 60);
        plat::Font font = f->Font_();
        // The expected margins are pixel numbers, so the font height and the spacing of 2 are
        // fixed here and not left to the defaults.
        font.set_Height(-13);
        f->set_Font(font);
        f->set_Spacing_Ver(2);
        f->set_Align_Virtical(k.align);
        f->set_Align_Text(k.location);
        plat::Bitmap b;
        f->Paint_To_Bitmap(b);
        EXPECT_EQ(f->Top_Margin(), k.top);
        EXPECT_EQ(f->Bottom_Margin(), k.bottom);
        // The frame's top line starts at the top margin; the bottom one ignores the margin.
        EXPECT_EQ(pixel(b, 40, k.top), shadow);
        // With a margin of 18, row 17 must still be the panel's white; at margin 0 there is no row
        // above to read.
        if (k.top > 0) {
            EXPECT_EQ(pixel(b, 40, k.top - 1), plat::color::white);
        }
        f->Free();
    }
}

// The first and last columns holding dark pixels; -1 when none.
std::pair<int, int> ink_columns(plat::Bitmap& b);

TEST_F(Labels_And_Frames, CaptionedFrameDrawsItsCaptionWhereItsPlaceIs) {
    auto* f = place<O_Lable_Frame>(host, 0, 0, 200, 60);
    f->set_UseDefaults(false);
    f->Caption().Assign("إطار", "Frame");
    plat::Bitmap b;
    for (T_Language language : {Get_Lang2(), Get_Lang1()}) {
        SCOPED_TRACE(language);
        f->set_Language(language);
        f->Paint_To_Bitmap(b);
        plat::Canvas measure;
        measure.font = f->Font_();
        const int w = measure.Text_Width(f->Caption_astext());
        // The height is negated because a font height counted in character pixels is negative, as
        // with -13 above.
        const int x = f->Caption_Origin(w, -f->Font_().Height()).X;
        const auto [first, last] = ink_columns(b);
        EXPECT_GE(first, x);
        // A glyph may begin a little to the right of its origin, hence three columns of slack.
        EXPECT_LE(first, x + 3);
        EXPECT_LE(last, x + w);
    }
}

std::pair<int, int> ink_columns(plat::Bitmap& b) {
    int first = -1, last = -1;
    for (int x = 0; x < b.Width(); ++x)
        for (int y = 0; y < b.Height(); ++y) {
            const plat::Color c = b.Canvas_().Pixel(x, y);
            // All three channels have to be below 100, so one brighter channel rules a pixel out.
            // A frame line that dark would be counted along with the caption.
            if (plat::Red_Of(c) < 100 && plat::Green_Of(c) < 100 && plat::Blue_Of(c) < 100) {
                // Columns run from left to right, so first is set once while last keeps moving;
                // one dark pixel settles a column.
                if (first < 0) first = x;
                last = x;
                break;
            }
        }
    return {first, last};
}

TEST_F(Labels_And_Frames, LabelIsAlwaysTransparentAndLeftAlignedFollowsTheDirection) {
    auto* l = place<O_Label>(host, 0, 0, 200, 20);
    l->set_Transparent(false);
    EXPECT_TRUE(l->Transparent());
    EXPECT_EQ(l->ctrl_type(), IS_LABEL);
    l->Caption().Assign("اسم", "Name");
    plat::Bitmap b;
    l->Paint_To_Bitmap(b);
    EXPECT_EQ(pixel(b, 199, 0), plat::color::white);  // no background of its own
    auto [first, last] = ink_columns(b);
    // With no ink the answer is -1, so this also proves that the caption was painted.
    EXPECT_GE(first, 0);
    EXPECT_LT(last, 60);
    l->set_Language(Get_Lang1());
    l->Paint_To_Bitmap(b);
    std::tie(first, last) = ink_columns(b);
    EXPECT_GT(first, 140);  // against the right edge
}

TEST_F(Labels_And_Frames, AutoSizedLabelMeasuresItsTextWithTheMargins) {
    auto* l = place<O_Label>(host, 0, 0, 200, 20);
    l->set_Left_Margin(3);
    l->set_Right_Margin(4);
    l->set_IsAutoWidth(true);
    EXPECT_EQ(l->Width(), 7);  // an empty caption: the margins alone
    l->Caption().Assign("", "A longer caption");
    EXPECT_GT(l->Width(), 50);
    const int width = l->Width();
    // Auto width wins over bounds set from outside: the asked 20 gives way to the measured width.
    l->SetBounds(0, 0, 20, 20);
    EXPECT_EQ(l->Width(), width);
}

TEST_F(Labels_And_Frames, NamedLabelTakesTheNameAsItsEmptyCaptions) {
    auto* l = place<O_Label>(host, 0, 0, 100, 20);
    // Set before the name, because naming leaves a filled caption alone; the Latin one is still
    // empty and becomes lblTitle.
    l->Caption().set_AText("عنوان");
    l->set_Name("lblTitle");
    EXPECT_EQ(l->Caption().AText(), "عنوان");
    EXPECT_EQ(l->Caption().LText(), "lblTitle");
}

TEST_F(Labels_And_Frames, SeparatorStaysFourWideWithAnEtchedLine) {
    auto* s = place<O_Separator>(host, 10, 0, 30, 40);
    EXPECT_EQ(s->Width(), 4);
    // Tried from both sides, 30 on placing and 1 here, the width comes back to 4.
    s->set_Width(1);
    EXPECT_EQ(s->Width(), 4);
    plat::Bitmap b;
    s->Paint_To_Bitmap(b);
    EXPECT_EQ(pixel(b, 0, 10), plat::color::white);
    EXPECT_EQ(pixel(b, 1, 10), rgb(plat::color::btn_shadow));
    EXPECT_EQ(pixel(b, 2, 10), rgb(plat::color::btn_highlight));
    EXPECT_EQ(pixel(b, 3, 10), plat::color::white);
}

}  // namespace
}  // namespace qzv
