// Page control and tab sheets: pages set in code (no event), the user's tab click asked first
// and refused, notices of tab changes, next and previous visible page wrapping round, hidden
// and disabled tabs, the display rectangle, tabs following the writing direction, and sheets
// added, moved and removed at run time.
#include "platform/gui/page_control.h"

#include <gtest/gtest.h>

#include <QTabBar>
#include <QTest>
#include <string>
#include <vector>

#include "platform/gui/control_p.h"
#include "platform/gui/form.h"
#include "tests/platform/gui/gui_test_support.h"

namespace qzv::plat {
namespace {
namespace QZV_UNITY_ID {

// Writes the tab notices down as "inserted 0", "text 1" ...
class Noted_Pages : public Page_Control {
public:
    using Page_Control::Page_Control;
    std::vector<std::string> notices;

    // The arrows move between the pages, as the system's page control does.
    void KeyDown(Key_Code& key, Shift_State shift) override {
        Page_Control::KeyDown(key, shift);
        if (key == vk::right || key == vk::left) {
            SelectNextPage(key == vk::right);
            key = 0;
        }
    }

protected:
    void Tab_Changed(Tab_Notice notice, int index) override {
        static const char* names[] = {"text", "inserted", "deleted", "all deleted"};
        notices.push_back(std::string(names[static_cast<int>(notice)]) + " " +
                          std::to_string(index));
    }
};

struct Pages_Fixture : ::testing::Test {
    Owned<Form> form{Make<Form>(nullptr)};
    Noted_Pages* pages = nullptr;
    std::vector<Tab_Sheet*> sheets;
    int changing = 0, changed = 0;
    bool allow = true;

    Tab_Sheet* add_sheet(const std::string& caption) {
        auto* s = Make<Tab_Sheet>(form.get());
        s->set_Caption(caption);
        s->set_PageControl(pages);
        sheets.push_back(s);
        return s;
    }
    void SetUp() override {
        form->SetBounds(0, 0, 400, 300);
        pages = Make<Noted_Pages>(form.get());
        pages->set_Parent(form.get());
        pages->SetBounds(10, 10, 300, 200);
        pages->OnChanging = [this](Component*, bool& ok) {
            ++changing;
            ok = allow;
        };
        pages->OnChange = [this](Component*) { ++changed; };
        for (const char* c : {"General", "Prices", "Notes"}) add_sheet(c);
        form->Show();
        test::Process_Until([&] { return form->Active(); }, 500);
    }
    QTabBar* tabs() { return pages->win_impl().widget->findChild<QTabBar*>(); }
    void click_tab(int tab) {
        QTest::mouseClick(tabs(), Qt::LeftButton, Qt::NoModifier, tabs()->tabRect(tab).center());
    }
    std::string shown() {
        std::string s;
        for (auto* sheet : sheets) s += sheet->Visible() ? '1' : '0';
        return s;
    }
};

TEST_F(Pages_Fixture, PagesSetInCodeAndChosenByTheUser) {
    EXPECT_EQ(pages->PageCount(), 3);
    EXPECT_EQ(pages->ActivePage(), sheets[0]);
    EXPECT_EQ(shown(), "100");
    EXPECT_EQ(sheets[1]->PageIndex(), 1);
    EXPECT_EQ(sheets[1]->BoundsRect(), pages->DisplayRect());
    EXPECT_GT(pages->DisplayRect().Top, 10);

    pages->set_ActivePageIndex(2);
    EXPECT_EQ(pages->ActivePage(), sheets[2]);
    EXPECT_EQ(shown(), "001");
    EXPECT_EQ(tabs()->currentIndex(), 2);
    EXPECT_EQ(changing + changed, 0);

    // The user's click is asked first; a refusal keeps the page and tells of no change.
    allow = false;
    click_tab(0);
    EXPECT_EQ(changing, 1);
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(pages->ActivePageIndex(), 2);
    EXPECT_EQ(tabs()->currentIndex(), 2);
    EXPECT_EQ(shown(), "001");
    allow = true;
    click_tab(0);
    EXPECT_EQ(changing, 2);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(pages->ActivePageIndex(), 0);
    EXPECT_EQ(shown(), "100");

    // A disabled sheet's tab cannot be chosen.
    sheets[1]->set_Enabled(false);
    click_tab(1);
    EXPECT_EQ(pages->ActivePageIndex(), 0);
    EXPECT_EQ(changing, 2);
}

// A tab chosen by its Alt key changes the bar itself (as setCurrentIndex does): the page
// follows, and a refused page puts the bar back.
TEST_F(Pages_Fixture, ATabChosenByItsKeyShowsItsPage) {
    tabs()->setCurrentIndex(1);
    EXPECT_EQ(pages->ActivePageIndex(), 1);
    EXPECT_EQ(shown(), "010");
    allow = false;
    tabs()->setCurrentIndex(2);
    EXPECT_EQ(pages->ActivePageIndex(), 1);
    EXPECT_EQ(tabs()->currentIndex(), 1);
    EXPECT_EQ(shown(), "010");
}

TEST_F(Pages_Fixture, NextAndPreviousVisiblePageWrapRound) {
    add_sheet("Extra");
    sheets[2]->set_TabVisible(false);
    EXPECT_EQ(sheets[2]->TabIndex(), -1);
    EXPECT_EQ(sheets[3]->TabIndex(), 2);
    EXPECT_EQ(tabs()->count(), 3);

    struct Case {
        int from;
        bool forward, check_tab_visible;
        int expected;
    };
    const Case cases[] = {
        {0, true, true, 1},  {1, true, true, 3},
        {3, true, true, 0},  // skips the hidden tab, wraps
        {0, false, true, 3}, {3, false, true, 1},
        {1, true, false, 2},  // any page when asked
        {-1, true, true, 0}, {-1, false, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << c.forward << c.check_tab_visible);
        Tab_Sheet* from = c.from < 0 ? nullptr : sheets[static_cast<std::size_t>(c.from)];
        EXPECT_EQ(pages->FindNextPage(from, c.forward, c.check_tab_visible),
                  sheets[static_cast<std::size_t>(c.expected)]);
    }

    // Keys reach the focused page control.
    pages->SetFocus();
    EXPECT_TRUE(pages->Focused());
    QTest::keyClick(pages->win_impl().widget, Qt::Key_Left);
    EXPECT_EQ(pages->ActivePage(), sheets[3]);
    EXPECT_EQ(changed, 1);
    changed = changing = 0;

    // Moving there goes as the user's choice: asked, then told; a refusal stays.
    pages->set_ActivePage(sheets[3]);
    pages->SelectNextPage(true);
    EXPECT_EQ(pages->ActivePage(), sheets[0]);
    EXPECT_EQ(changed, 1);
    allow = false;
    pages->SelectNextPage(false);
    EXPECT_EQ(pages->ActivePage(), sheets[0]);
    EXPECT_EQ(changing, 2);
    EXPECT_EQ(changed, 1);
}

TEST_F(Pages_Fixture, TabNoticesForSheetsAddedMovedAndRemoved) {
    pages->notices.clear();
    sheets[1]->set_Caption("Costs");
    EXPECT_EQ(tabs()->tabText(1), "Costs");
    add_sheet("More");
    sheets[3]->set_PageIndex(0);
    EXPECT_EQ(tabs()->tabText(0), "More");
    EXPECT_EQ(pages->Pages(1), sheets[0]);
    sheets[3]->Free();
    sheets.pop_back();
    EXPECT_EQ(
        (std::vector<std::string>{"text 1", "inserted 3", "deleted 3", "inserted 0", "deleted 0"}),
        pages->notices);

    // Removing the active page shows the one that takes its place; the last gone, all are.
    pages->set_ActivePage(sheets[1]);
    pages->notices.clear();
    sheets[1]->set_PageControl(nullptr);
    EXPECT_EQ(pages->ActivePage(), sheets[2]);
    EXPECT_TRUE(sheets[2]->Visible());
    sheets[0]->Free();
    sheets[2]->Free();
    EXPECT_EQ((std::vector<std::string>{"deleted 1", "deleted 0", "deleted 0", "all deleted -1"}),
              pages->notices);
    EXPECT_EQ(pages->ActivePage(), nullptr);
    EXPECT_EQ(tabs()->count(), 0);
    sheets[1]->Free();
}

TEST_F(Pages_Fixture, TabsLookAndDirection) {
    pages->set_TabWidth(70);
    EXPECT_EQ(tabs()->tabRect(1).width(), 70);
    sheets[1]->set_Hint("Prices of the items");
    EXPECT_EQ(tabs()->tabToolTip(1), "Prices of the items");
    sheets[1]->set_Color(color::yellow);
    EXPECT_EQ(sheets[1]->Color_(), color::yellow);
    EXPECT_EQ(sheets[0]->Color_(), color::btn_face);

    // The tabs run right to left; the control and its sheets stay where they are.
    pages->set_BiDiMode(BiDi_Mode::right_to_left);
    test::Process_Until([] { return false; }, 50);
    EXPECT_GT(tabs()->tabRect(0).x(), tabs()->tabRect(1).x());
    EXPECT_EQ(pages->BoundsRect(), (Rect{10, 10, 310, 210}));
    EXPECT_EQ(sheets[0]->BoundsRect(), pages->DisplayRect());
}

TEST_F(Pages_Fixture, SheetsGoWithTheirPageControl) {
    auto alive = sheets[1]->Alive_Token();
    const int owned = form->ComponentCount();
    pages->Free();
    pages = nullptr;
    EXPECT_TRUE(alive.expired());
    EXPECT_EQ(form->ComponentCount(), owned - 4);
}

}  // namespace QZV_UNITY_ID
}  // namespace
}  // namespace qzv::plat
