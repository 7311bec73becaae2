// Menus: captions with accelerators and separators in a form's menu bar, clicks through the
// bar and a popup, radio groups, sub-items by index, popups placed by their alignment in both
// writing directions, and exceptions of a click stopping at the event boundary.
#include "platform/gui/menus.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionMenuItem>
#include <QTest>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/gui/control_p.h"
#include "platform/gui/form.h"
#include "platform/gui/menus_p.h"
#include "platform/gui/panel.h"
#include "tests/platform/gui/gui_test_support.h"

namespace qzv::plat {
namespace {
namespace QZV_UNITY_ID {

// Drives menus through real forms, Qt menu bars and popups, and compares the state the wrappers
// report with what the native widgets show. The fixture gives each test a form; item() makes an
// item with that form as owner, adds it to a parent and has its click event append the caption to
// clicked, so a test reads its clicks as a list in order. open_popup() waits for the popup that a
// click or a Popup call brings up. The tests of drawing and layout use bare QMenu objects given
// the menu style by Use_Menu_Style.
struct Menu_Fixture : ::testing::Test {
    Owned<Form> form{Make<Form>(nullptr)};
    std::vector<std::string> clicked;

    // The caption is captured by value, so a click records the text the item was made with,
    // accelerator mark included.
    Menu_Item* item(Menu_Item& parent, const std::string& caption) {
        Menu_Item* m = Make<Menu_Item>(form.get());
        m->set_Caption(caption);
        m->OnClick = [this, caption](Component*) { clicked.push_back(caption); };
        parent.Add(m);
        return m;
    }
    // Null when no popup is active after the wait, or when the active one is not a QMenu; callers
    // assert on it before use.
    static QMenu* open_popup() {
        test::Process_Until([] { return QApplication::activePopupWidget() != nullptr; });
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }
    void SetUp() override {
        // The height of 300 is what the client height is measured against, both with a menu bar
        // and after it has gone.
        form->SetBounds(100, 100, 400, 300);
        clicked.clear();
    }
};

TEST_F(Menu_Fixture, MenuBarShowsCaptionsAndClicksByAccelerator) {
    Main_Menu* menu = Make<Main_Menu>(form.get());
    Menu_Item* file = item(menu->Items(), "&File");
    item(*file, "&Open");
    Menu_Item* line = item(*file, "-");
    item(*file, "Save && E&xit");
    Panel* top = Make<Panel>(form.get());
    top->set_Parent(form.get());
    top->SetBounds(0, 0, 50, 20);
    form->set_Menu(menu);
    form->Show();

    auto* bar = form->win_impl().widget->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    const int h = menu->Bar_Height();
    EXPECT_GT(h, 0);
    // The bar takes its room from the client area: a bar 22 high would leave 278.
    EXPECT_EQ(form->ClientHeight(), 300 - h);
    // The panel sits at 0 in client coordinates, but its native widget must start below the bar,
    // which lies in the same form widget.
    EXPECT_EQ(top->win_impl().widget->geometry().top(), h);
    EXPECT_TRUE(line->impl().action->isSeparator());
    EXPECT_TRUE(line->impl().action->text().isEmpty());  // no "-" drawn beside the line
    EXPECT_EQ(line->Caption(), "-");
    EXPECT_EQ(file->Count(), 3);
    EXPECT_EQ(file->IndexOf(line), 1);

    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(bar->actions()[0]).center());
    QMenu* popup = open_popup();
    ASSERT_NE(popup, nullptr);
    // Index 2 counts the separator. The doubled ampersand stands for a literal one, so the
    // accelerator is the x, which the next key press uses.
    EXPECT_EQ(popup->actions()[2]->text(), "Save && E&xit");
    QTest::keyClick(popup, Qt::Key_X);
    test::Process_Until([&] { return !clicked.empty(); });
    EXPECT_EQ(clicked, std::vector<std::string>{"Save && E&xit"});

    file->Delete(0);
    EXPECT_EQ(file->Count(), 2);
    // With the first item gone the separator moves from index 1 to 0, and index 2, valid until
    // now, is out of range and throws.
    EXPECT_EQ(file->Items(0), line);
    EXPECT_THROW(file->Items(2), Gui_Error);

    // The menu freed: its bar goes and the client area has its room back.
    menu->Free();
    // The menu and its pointer are gone from here on, so the remaining checks go through the form
    // alone.
    EXPECT_EQ(form->Menu(), nullptr);
    EXPECT_EQ(form->win_impl().widget->findChild<QMenuBar*>(), nullptr);
    EXPECT_EQ(form->ClientHeight(), 300);
}

// A marked Arabic letter is drawn joined to its word (no underline cutting it); a marked Latin
// letter keeps the style's underline.
TEST_F(Menu_Fixture, AMenuBarOutlivesTheFormThatShowedIt) {
    // No form may own this menu or its item, or they would go with the form below. That is why the
    // item is made here with the menu as owner and not by the fixture's item().
    Owned<Main_Menu> menu{Make<Main_Menu>(nullptr)};
    Menu_Item* file = Make<Menu_Item>(menu.get());
    file->set_Caption("&File");
    menu->Items().Add(file);
    form->set_Menu(menu.get());
    form->Show();
    // The fixture's form is null after this; the rest of the test works with the next one.
    form.reset();
    // The bar is the menu's still: another form shows it.
    Owned<Form> next{Make<Form>(nullptr)};
    next->set_Menu(menu.get());
    next->Show();
    EXPECT_GT(menu->Bar_Height(), 0);
    EXPECT_NE(next->win_impl().widget->findChild<QMenuBar*>(), nullptr);
}

TEST_F(Menu_Fixture, AMarkedArabicLetterStaysJoined) {
    // Shows one caption in a right-to-left bar and grabs it as an image. The menu is freed before
    // returning, so the next call finds a form without a bar and the two images can be compared.
    const auto drawn = [this](const std::string& caption) {
        Main_Menu* menu = Make<Main_Menu>(form.get());
        item(menu->Items(), caption);
        menu->set_BiDiMode(BiDi_Mode::right_to_left);
        form->set_Menu(menu);
        auto* bar = form->win_impl().widget->findChild<QMenuBar*>();
        QImage image = bar != nullptr ? bar->grab().toImage() : QImage();
        menu->Free();
        return image;
    };
    form->Show();
    const QImage marked = drawn("\u0627\u0644\u0645&\u0644\u0641");
    // Without a bar both images would be null and compare equal, so this must hold before the
    // comparison means anything.
    ASSERT_FALSE(marked.isNull());
    // The two captions differ only by the ampersand, so equal images mean the mark changes neither
    // the letter shapes nor the width.
    EXPECT_EQ(marked, drawn("\u0627\u0644\u0645\u0644\u0641"));

    QMenu menu;
    Use_Menu_Style(&menu);
    QStyleOptionMenuItem option;
    option.text = "&File";
    // The same style object gives both answers: the text in the option decides, the application's
    // own hint for a Latin letter and 0 for an Arabic one.
    EXPECT_EQ(menu.style()->styleHint(QStyle::SH_UnderlineShortcut, &option, &menu),
              QApplication::style()->styleHint(QStyle::SH_UnderlineShortcut, &option, &menu));
    option.text = "&\u0645\u0644\u0641";
    EXPECT_EQ(menu.style()->styleHint(QStyle::SH_UnderlineShortcut, &option, &menu), 0);
}

// Right to left the items of a popup stand at its right edge, whatever their lengths, their
// key numbers read first.
TEST_F(Menu_Fixture, RightToLeftItemsStandAtTheRight) {
    QMenu menu;
    Use_Menu_Style(&menu);
    menu.setLayoutDirection(Qt::RightToLeft);
    QAction* short_item = menu.addAction("&1 \u0645\u0644\u0641");
    QAction* long_item = menu.addAction(
        "&2 \u0645\u062c\u0645\u0648\u0639\u0627\u062a \u0627\u0644\u0639\u0645\u0644\u0627\u0621");
    // The menu is never shown, so it has to be sized here before it is grabbed and its item
    // rectangles are read.
    menu.adjustSize();
    const QImage image = menu.grab().toImage();
    // The rightmost column of dark text pixels within the item's rectangle.
    const auto last_ink = [&image](const QRect& r) {
        int last = -1;
        for (int x = r.left(); x <= r.right(); ++x)
            for (int y = r.top(); y <= r.bottom(); ++y)
                if (qGray(image.pixel(x, y)) < 100) {
                    last = x;
                    break;
                }
        return last;
    };
    const int short_end = last_ink(menu.actionGeometry(short_item));
    const int long_end = last_ink(menu.actionGeometry(long_item));
    // Rules out -1, since two items without any ink would otherwise agree with each other below.
    ASSERT_GT(short_end, 0);
    EXPECT_NEAR(short_end, long_end, 2);
    EXPECT_GT(short_end, menu.width() / 2);
}

TEST_F(Menu_Fixture, RadioItemsOfAGroupCheckOneAtATime) {
    Popup_Menu* menu = Make<Popup_Menu>(form.get());
    std::vector<Menu_Item*> radios;
    for (const char* c : {"&Small", "&Medium", "&Large"}) {
        Menu_Item* m = item(menu->Items(), c);
        m->set_RadioItem(true);
        m->set_AutoCheck(true);
        m->set_GroupIndex(1);
        radios.push_back(m);
    }
    Menu_Item* other = item(menu->Items(), "&Bold");
    other->set_AutoCheck(true);
    other->set_Checked(true);
    radios[0]->set_Checked(true);
    // Triggering the native action runs the same path as a user's choice, automatic check and
    // click event included, without opening the popup.
    radios[2]->impl().action->trigger();
    EXPECT_FALSE(radios[0]->Checked());
    EXPECT_TRUE(radios[2]->Checked());
    // This item was given no group index, so a choice among the radio items leaves its mark alone.
    EXPECT_TRUE(other->Checked());
    other->impl().action->trigger();
    EXPECT_FALSE(other->Checked());
    // Only the two triggers are recorded; the marks set by code above fired no click.
    EXPECT_EQ(clicked, (std::vector<std::string>{"&Large", "&Bold"}));
}

// Where a popup lies for a point: left, centred or right of it, mirrored right to left.
TEST_F(Menu_Fixture, PopupLiesByAlignmentAndDirection) {
    struct Case {
        BiDi_Mode dir;
        Popup_Alignment align;
        int left_from_x_in_widths_times_two;  // the menu's left edge, in half widths from x
    };
    const Case cases[] = {
        {BiDi_Mode::left_to_right, Popup_Alignment::left, 0},
        {BiDi_Mode::left_to_right, Popup_Alignment::center, -1},
        {BiDi_Mode::left_to_right, Popup_Alignment::right, -2},
        {BiDi_Mode::right_to_left, Popup_Alignment::left, -2},
        {BiDi_Mode::right_to_left, Popup_Alignment::center, -1},
        {BiDi_Mode::right_to_left, Popup_Alignment::right, 0},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh menu, freed at the end of its turn, while clicked keeps growing
        // across all the cases.
        Owned<Popup_Menu> menu(Make<Popup_Menu>(nullptr));
        item(menu->Items(), "&Copy");
        item(menu->Items(), "-");
        item(menu->Items(), "&Paste");
        int popped = 0;
        menu->OnPopup = [&](Component*) { ++popped; };
        menu->set_BiDiMode(c.dir);
        menu->set_Alignment(c.align);
        menu->Popup(500, 300);
        QMenu* popup = open_popup();
        ASSERT_NE(popup, nullptr);
        const Rect r = menu->Popup_Rect();
        // For a menu 80 wide, centred gives 500 - 80 / 2 = 460 and -2 gives 500 - 160 / 2 = 420.
        // The division truncates toward zero, so an odd width of 81 gives 500 - 40 = 460 when
        // centred.
        EXPECT_EQ(r.Left, 500 + c.left_from_x_in_widths_times_two * r.Width() / 2);
        EXPECT_EQ(popup->geometry().left(), r.Left);
        EXPECT_EQ(popup->layoutDirection() == Qt::RightToLeft, c.dir == BiDi_Mode::right_to_left);
        EXPECT_EQ(popped, 1);
        QTest::keyClick(popup, Qt::Key_P);
        // The popup must be gone before the next case, or open_popup() would return at once with
        // the old one.
        test::Process_Until([&] { return QApplication::activePopupWidget() == nullptr; });
    }
    EXPECT_EQ(clicked.size(), std::size(cases));
    EXPECT_EQ(clicked.front(), "&Paste");
}

TEST_F(Menu_Fixture, ExceptionOfAClickStopsAtTheBoundary) {
    std::string shown;
    // The hook is shared by the whole program and holds a reference to a local string, so it has
    // to be replaced before this test returns.
    Set_Error_Display_Hook([&](const std::string& m) { shown = m; });
    Popup_Menu* menu = Make<Popup_Menu>(form.get());
    Menu_Item* m = item(menu->Items(), "&Fail");
    // Replaces the recording handler that item() installed, so this click leaves nothing in
    // clicked.
    m->OnClick = [](Component*) { throw std::runtime_error("menu failed"); };
    // An exception that got past the event boundary would leave trigger() and fail the test here.
    m->impl().action->trigger();
    EXPECT_EQ(shown, "menu failed");
    Set_Error_Display_Hook([](const std::string&) {});
}

}  // namespace QZV_UNITY_ID
}  // namespace
}  // namespace qzv::plat
