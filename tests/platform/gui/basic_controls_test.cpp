// The small controls checked against what forms need of them: a flat "..." push button that
// clicks, and an image that shows a picture of any format with its clear parts kept.
#include "platform/gui/basic_controls.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <vector>

#include "platform/gui/control_p.h"
#include "platform/gui/form.h"
#include "platform/gui/pictures.h"
#include "tests/platform/gui/gui_test_support.h"

namespace qzv::plat {
namespace {
namespace QZV_UNITY_ID {

struct Basic_Fixture : test::Form_Fixture {
    int clicks = 0;

    template <class T>
    T* add(WinControl* parent, int l, int t, int w, int h) {
        T* c = place<T>(parent, l, t, w, h);
        c->OnClick = [this](Component*) { ++clicks; };
        return c;
    }
    void show() { Form_Fixture::show(300, 200); }
};

QWidget* native(WinControl* c) { return c->win_impl().native; }

TEST_F(Basic_Fixture, FlatEllipsisButtonClicks) {
    auto* button = add<Button>(form.get(), 10, 10, 24, 20);
    button->set_Caption("...");
    button->set_Flat(true);
    show();
    auto* q = static_cast<QPushButton*>(native(button));
    EXPECT_TRUE(q->isFlat());
    EXPECT_EQ(q->text(), "...");
    QTest::mouseClick(q, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

// The focused button is drawn with the focus mark from the start, though the layer, not Qt,
// moved the focus: its edge differs from the unfocused button's.
TEST_F(Basic_Fixture, TheFocusedButtonShowsTheFocusMark) {
    auto* plain = add<Button>(form.get(), 10, 10, 75, 25);
    auto* focused = add<Button>(form.get(), 100, 10, 75, 25);
    show();
    focused->SetFocus();
    test::Process_Until([&] { return focused->Focused(); }, 500);
    ASSERT_TRUE(focused->Focused());
    const auto edge = [](WinControl* c) {
        const QImage image = native(c)->grab().toImage();
        std::vector<QRgb> column;
        for (int y = 0; y < image.height(); ++y) column.push_back(image.pixel(0, y));
        return column;
    };
    EXPECT_NE(edge(focused), edge(plain));
}

TEST_F(Basic_Fixture, ImageShowsAnyPictureWithItsClearPartsKept) {
    // An icon of a blue square whose white corner is clear.
    Bitmap drawing(8, 8);
    drawing.Canvas_().brush.Color_ = color::blue;
    drawing.Canvas_().Fill_Rect(Rect{0, 0, 8, 8});
    drawing.Canvas_().brush.Color_ = color::white;
    drawing.Canvas_().Fill_Rect(Rect{0, 0, 4, 4});
    Picture icon;
    ASSERT_TRUE(icon.Assign_Icon(drawing, color::white));

    auto* image = add<Image>(form.get(), 0, 0, 16, 16);
    struct Case {
        const char* name;
        bool stretch, center;
        Point clear, drawn, outside;
    };
    const Case cases[] = {
        {"at the corner", false, false, {1, 1}, {6, 6}, {12, 12}},
        {"centred", false, true, {5, 5}, {10, 10}, {1, 1}},
        {"stretched", true, false, {3, 3}, {12, 12}, {-1, -1}},
    };
    image->set_Picture(icon);
    EXPECT_EQ(image->Picture().Width(), 8);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        image->set_Stretch(c.stretch);
        image->set_Center(c.center);
        Bitmap shot(16, 16);
        shot.Canvas_().brush.Color_ = color::red;
        shot.Canvas_().Fill_Rect(Rect{0, 0, 16, 16});
        image->Paint(shot.Canvas_());
        EXPECT_EQ(shot.Canvas_().Pixel(c.clear.X, c.clear.Y), color::red);
        EXPECT_EQ(shot.Canvas_().Pixel(c.drawn.X, c.drawn.Y), color::blue);
        if (c.outside.X >= 0) {
            EXPECT_EQ(shot.Canvas_().Pixel(c.outside.X, c.outside.Y), color::red);
        }
    }

    // A bitmap given afterwards is drawn whole, its white included.
    image->set_Stretch(false);
    image->set_Center(false);
    image->set_Picture(drawing);
    Bitmap shot(16, 16);
    image->Paint(shot.Canvas_());
    EXPECT_EQ(shot.Canvas_().Pixel(1, 1), color::white);
}

}  // namespace QZV_UNITY_ID
}  // namespace
}  // namespace qzv::plat
