// Tests of the captioned control: the places of label and edit part for each alignment in both
// writing directions (by bounds, and by the pixels of the caption drawn off screen), the
// mandatory mark on a pre-form, and the alignment's own rules.
#include "ui/controls/caption_control.h"

#include <gtest/gtest.h>

#include "platform/gui/canvas.h"
#include "platform/gui/pictures.h"
#include "tests/ui/controls/control_test_support.h"
#include "ui/grids/data_entry_grid.h"

namespace qzv {
namespace {

// A captioned control with a white panel for its edit part, made in its creation as the
// concrete controls make theirs (or none, for the cases before the edit part exists).
class Test_Caption_Control : public O_Basic_caption_Control {
protected:
    explicit Test_Caption_Control(plat::Component* owner, bool with_edit = true)
        : O_Basic_caption_Control(owner), with_edit_(with_edit) {}

public:
    void Create() override {
        O_Basic_caption_Control::Create();
        if (!with_edit_) return;
        auto* edit = plat::Make<plat::Panel>(this);
        edit->set_Parent(this);
        edit->set_BevelOuter(plat::Bevel::none);
        edit->set_Color(plat::color::white);
        f_edit_ctrl = edit;
    }

private:
    bool with_edit_;
};

using Caption_Control = test::Control_Fixture<>;

// The first and last columns holding dark pixels (the caption's letters); -1 when none.
std::pair<int, int> ink_columns(plat::Bitmap& b) {
    int first = -1, last = -1;
    for (int x = 0; x < b.Width(); ++x)
        for (int y = 0; y < b.Height(); ++y) {
            const plat::Color c = b.Canvas_().Pixel(x, y);
            if (plat::Red_Of(c) < 100 && plat::Green_Of(c) < 100 && plat::Blue_Of(c) < 100) {
                if (first < 0) first = x;
                last = x;
                break;
            }
        }
    return {first, last};
}

TEST_F(Caption_Control, LabelAndEditPartInBothDirections) {
    struct Case {
        const char* name;
        T_Language language;
        t_caption_align align;
        plat::Rect label, edit;
        plat::Text_Align label_align;
        int height;
    };
    using plat::Bounds_Rect;
    const auto right = plat::Text_Align::right, left = plat::Text_Align::left,
               center = plat::Text_Align::center;
    const Case cases[] = {
        {"beside, left to right", LATIN, caside, Bounds_Rect(0, 0, 100, 25),
         Bounds_Rect(100, 0, 200, 25), right, 25},
        {"beside, right to left", ARABIC, caside, Bounds_Rect(200, 0, 100, 25),
         Bounds_Rect(0, 0, 200, 25), left, 25},
        {"above, left to right", LATIN, caTop, Bounds_Rect(0, 0, 300, 17),
         Bounds_Rect(0, 17, 200, 23), left, 40},
        {"above, right to left", ARABIC, caTop, Bounds_Rect(0, 0, 300, 17),
         Bounds_Rect(100, 17, 200, 23), right, 40},
        {"below, left to right", LATIN, cabottom, Bounds_Rect(0, 8, 300, 17),
         Bounds_Rect(0, 0, 200, 8), center, 25},
        {"below, right to left", ARABIC, cabottom, Bounds_Rect(0, 8, 300, 17),
         Bounds_Rect(0, 0, 200, 8), center, 25},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto* c = add<Test_Caption_Control>(10, 10, 300, 25);
        c->Caption().Assign("رمز", "Code");
        c->set_Language(k.language);
        c->set_caption_align(k.align);
        EXPECT_EQ(c->Height(), k.height);  // above the edit part: raised from 25 to 40
        EXPECT_EQ(c->caption_label()->BoundsRect(), k.label);
        EXPECT_EQ(c->edit_ctrl()->BoundsRect(), k.edit);
        EXPECT_EQ(c->caption_label()->Alignment(), k.label_align);
        EXPECT_EQ(c->caption_label()->Caption(), k.language == ARABIC ? "رمز" : "Code");
    }
}

TEST_F(Caption_Control, TheCaptionIsDrawnOnItsSide) {
    for (T_Language language : {LATIN, ARABIC}) {
        SCOPED_TRACE(language);
        auto* c = add<Test_Caption_Control>(10, 10, 300, 25);
        c->Caption().Assign("رمز الصنف", "Item code");
        c->set_Language(language);
        plat::Bitmap b;
        c->Paint_To_Bitmap(b);
        const auto [first, last] = ink_columns(b);
        ASSERT_GE(first, 0);
        if (language == LATIN) {
            EXPECT_LT(last, 100);  // in the label at the left, right-justified
            EXPECT_GT(last, 80);
        } else {
            EXPECT_GE(first, 200);  // in the label at the right, against the edit part
            EXPECT_LT(first, 220);
        }
    }
}

// A caption beside the edit part wider than its room takes the room of its wider language's text
// from the edit part, keeping the control's width and the edit part's least width.
TEST_F(Caption_Control, ALongCaptionWidensItsLabelIntoTheEditPart) {
    struct Case {
        int width;
        const char* latin;
        int caption_width;  // -1: the text's width and the gap
    };
    const Case cases[] = {{300, "Code", 100},
                          {300, "A caption far too long for its room", -1},
                          {160, "A caption far too long for its room", 120}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.latin);
        auto* c = add<Test_Caption_Control>(10, 10, k.width, 25);
        c->Caption().Assign("رمز", k.latin);
        for (T_Language language : {LATIN, ARABIC}) {
            c->set_Language(language);
            plat::Canvas measure;
            measure.font = c->caption_label()->Font_();
            const int expected = k.caption_width >= 0 ? k.caption_width
                                                      : measure.Text_Width(k.latin) +
                                                            O_Basic_caption_Control::Caption_Gap;
            EXPECT_EQ(c->Caption_Width(), expected);
            EXPECT_EQ(c->Width(), k.width);
            EXPECT_EQ(c->caption_label()->Width(), expected);
            EXPECT_EQ(c->edit_ctrl()->Width(), k.width - expected);
        }
    }
}

// A grid's cell editor, its caption given no room, shows no caption whatever its text.
TEST_F(Caption_Control, ACellEditorOfAGridKeepsItsCaptionHidden) {
    auto* grid = add<O_Custom_Grid>(10, 10, 300, 200);
    auto* c = add<Test_Caption_Control>(0, 0, 80, 20);
    c->set_Parent(grid);
    c->set_Caption_Width(0);
    c->Caption().Assign("الأصناف", "A caption far too long for its room");
    for (T_Language language : {LATIN, ARABIC}) {
        c->set_Language(language);
        EXPECT_EQ(c->Caption_Width(), 0);
        EXPECT_EQ(c->edit_ctrl()->Width(), 80);
    }
}

TEST_F(Caption_Control, AlignmentBeforeTheEditPartDoesNothing) {
    auto* c = add<Test_Caption_Control>(10, 10, 300, 25, false);
    c->set_caption_align(caTop);
    EXPECT_EQ(c->caption_align(), caside);
    EXPECT_EQ(c->Height(), 25);

    auto* tall = add<Test_Caption_Control>(10, 50, 300, 30);
    tall->set_caption_align(caTop);
    EXPECT_EQ(tall->Height(), 30);  // 30 pixels and more stay
    // Above or below the edit part, the edit width stays as it was set.
    tall->set_Width(400);
    EXPECT_EQ(tall->Edit_Width(), 200);
}

TEST_F(Caption_Control, MandatoryCaptionsAreMarkedOnAPreForm) {
    struct Case {
        const char* name;
        T_Form_Type form_type;  // ftAbs_Form: a plain root form; layer_form: a layer form
        bool save_empty;
        const char* caption;
    };
    const T_Form_Type layer_form = static_cast<T_Form_Type>(-1);
    const Case cases[] = {
        {"mandatory on a pre-form", ftPre_Form, false, "Code *"},
        {"mandatory on a data-entry form", ftDE_Form, false, "Code *"},
        {"optional on a pre-form", ftPre_Form, true, "Code"},
        {"mandatory on a plain root form", ftAbs_Form, false, "Code"},
        {"mandatory on a layer form", layer_form, false, "Code"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        plat::Owned<plat::Form> holder{
            k.form_type == layer_form ? plat::Make<plat::Form>(nullptr)
                                      : plat::Make<test::Test_Root_Form>(nullptr, k.form_type)};
        auto* c = plat::Make<Test_Caption_Control>(holder.get());
        c->set_Parent(holder.get());
        c->Caption().set_LText("Code");
        c->set_Language(LATIN);
        c->set_Save_Empty(k.save_empty);
        EXPECT_EQ(c->caption_label()->Caption(), k.caption);
        c->Caption().set_LText("Code");  // a caption change keeps the mark
        EXPECT_EQ(c->caption_label()->Caption(), k.caption);
    }
}

TEST_F(Caption_Control, ScalingScalesTheLabelFontOnce) {
    auto* c = add<Test_Caption_Control>(10, 10, 300, 25);
    plat::Font font = c->label_font();
    font.Size = 8;
    c->set_label_font(font);
    c->ChangeScale(3, 2);
    EXPECT_EQ(c->label_font().Size, 12);
    EXPECT_EQ(c->Width(), 450);
    c->ChangeScale(2, 2);
    EXPECT_EQ(c->label_font().Size, 12);
}

}  // namespace
}  // namespace qzv
