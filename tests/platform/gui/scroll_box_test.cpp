// The scroll box: bars shown while a range exceeds the client area, children moved by what
// the box scrolls (steps of the user and positions in code), bringing a child into view, and
// the vertical bar on the left right to left.
#include "platform/gui/scroll_box.h"

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>

#include "platform/gui/control_p.h"
#include "platform/gui/form.h"
#include "platform/gui/panel.h"
#include "tests/platform/gui/gui_test_support.h"

namespace qzv::plat {
namespace {
namespace QZV_UNITY_ID {

struct Box_Fixture : ::testing::Test {
    Owned<Form> form{Make<Form>(nullptr)};
    Scroll_Box* box = nullptr;
    Panel* child = nullptr;
    void SetUp() override {
        form->SetBounds(0, 0, 400, 300);
        box = Make<Scroll_Box>(form.get());
        box->set_Parent(form.get());
        box->SetBounds(0, 0, 200, 150);
        child = Make<Panel>(form.get());
        child->set_Parent(box);
        child->SetBounds(20, 300, 50, 30);
    }
};

TEST_F(Box_Fixture, BarsFollowTheRangesAndTheClientArea) {
    struct Case {
        int width, height;
        Scroll_Bars bars;
    } cases[] = {
        {100, 100, Scroll_Bars::none},       {100, 400, Scroll_Bars::vertical},
        {400, 100, Scroll_Bars::horizontal}, {400, 400, Scroll_Bars::both},
        {190, 400, Scroll_Bars::both},  // the width fits, but not beside the vertical bar
        {180, 146, Scroll_Bars::none},
    };
    for (const Case& k : cases) {
        box->set_Range(Scroll_Kind::horizontal, k.width);
        box->set_Range(Scroll_Kind::vertical, k.height);
        EXPECT_EQ(box->ScrollBars(), k.bars) << k.width << "x" << k.height;
    }
}

TEST_F(Box_Fixture, ScrollingMovesTheChildren) {
    box->set_Range(Scroll_Kind::vertical, 400);
    const int client = box->ClientRect().Height();
    struct Case {
        int asked, position;
    } cases[] = {{50, 50}, {-10, 0}, {1000, 400 - client}, {0, 0}};
    for (const Case& k : cases) {
        box->set_Position(Scroll_Kind::vertical, k.asked);
        EXPECT_EQ(box->Position(Scroll_Kind::vertical), k.position);
        EXPECT_EQ(child->Top(), 300 - k.position);
        EXPECT_EQ(box->Scroll_Pos(Scroll_Kind::vertical), k.position);
    }
    box->Scroll_In_View(child);
    EXPECT_EQ(child->BoundsRect().Bottom, box->ClientRect().Bottom);

    // A user's line step scrolls by the increment.
    box->set_Position(Scroll_Kind::vertical, 0);
    form->Show();
    QScrollBar* bar = box->win_impl().scroll[1].bar;
    ASSERT_NE(bar, nullptr);
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier,
                      QPoint(bar->width() / 2, bar->height() - 3));
    EXPECT_EQ(box->Position(Scroll_Kind::vertical), 8);
    EXPECT_EQ(child->Top(), 292);
    // The range shrinking brings the position back inside it.
    box->set_Range(Scroll_Kind::vertical, client + 4);
    EXPECT_EQ(box->Position(Scroll_Kind::vertical), 4);
    EXPECT_EQ(child->Top(), 296);
}

TEST_F(Box_Fixture, RightToLeftPutsTheVerticalBarLeftAndMovesNoChild) {
    box->set_Range(Scroll_Kind::vertical, 400);
    box->set_BiDiMode(BiDi_Mode::right_to_left);
    EXPECT_TRUE(box->Vertical_Bar_Left());
    EXPECT_EQ(box->win_impl().scroll[1].bar->geometry().left(), box->Border_Width());
    EXPECT_EQ(child->Left(), 20);
}

}  // namespace QZV_UNITY_ID
}  // namespace
}  // namespace qzv::plat
