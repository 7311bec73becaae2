// Desktop services: the clipboard round trip, the window styles and their colours, and the
// Latin-to-Arabic key table with the cases the mapping leaves alone.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>
#include <QTest>

#include "platform/gui/arabic_keys.h"
#include "platform/gui/clipboard.h"
#include "platform/gui/control_p.h"
#include "platform/gui/edits.h"
#include "platform/gui/form.h"
#include "platform/gui/lists.h"
#include "platform/gui/window_styles.h"
#include "platform/os/os_services.h"
#include "tests/platform/gui/gui_test_support.h"

namespace qzv::plat {
namespace {
namespace QZV_UNITY_ID {

// The second text checked is empty while the clipboard still holds the first, so a setter that
// ignored "" would leave the old text and fail.
TEST(Clipboard, TextRoundTrip) {
    Set_Clipboard_Text("نص & text");
    EXPECT_EQ(Clipboard_Text(), "نص & text");
    Set_Clipboard_Text("");
    EXPECT_EQ(Clipboard_Text(), "");
}

TEST(Window_Styles, BuiltInFirstAndColoursOnlyUnderOwnStyles) {
    EXPECT_EQ(Window_Styles::Names(), (std::vector<std::string>{"Windows", "Light", "Dark"}));
    EXPECT_EQ(Window_Styles::Active(), "Windows");
    EXPECT_FALSE(Window_Styles::Custom_Active());
    // Each query is a static function taken by pointer. Under the built-in style all five must
    // answer color::none, the value that means the style brings no colour of its own.
    for (auto query : {&Window_Styles::Panel_Color, &Window_Styles::Button_Text_Color,
                       &Window_Styles::Button_Hot_Text_Color, &Window_Styles::Grid_Color,
                       &Window_Styles::Grid_Selected_Text_Color})
        EXPECT_EQ(query(), color::none);
    // The palette belongs to the whole application, so its starting window colour is kept to prove
    // at the end that the built-in style brings it back.
    const QColor original = QApplication::palette().color(QPalette::Window);

    // An unknown name changes nothing. It is tried here under the built-in style and again below
    // under Dark, because a fallback to the first style would go unnoticed here.
    Window_Styles::Set_Active("no such style");
    EXPECT_EQ(Window_Styles::Active(), "Windows");
    // Names are matched without regard to case, while Active() gives the spelling of the list:
    // "dark" is asked for and "Dark" is reported.
    Window_Styles::Set_Active("dark");
    EXPECT_EQ(Window_Styles::Active(), "Dark");
    EXPECT_TRUE(Window_Styles::Custom_Active());
    EXPECT_NE(Window_Styles::Panel_Color(), color::none);
    // A colour number keeps red in its lowest byte, so masking with 0xFF gives the value to
    // compare with the palette's red. Green and blue are not compared.
    EXPECT_EQ(QApplication::palette().color(QPalette::Window).red(),
              Window_Styles::Panel_Color() & 0xFF);
    Window_Styles::Set_Active("no such style");
    EXPECT_EQ(Window_Styles::Active(), "Dark");

    Window_Styles::Set_Active("WINDOWS");
    EXPECT_EQ(Window_Styles::Grid_Color(), color::none);
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), original);
}

TEST(Arabic_Keys, LatinLettersMapToTheArabicLayout) {
    // The result is a string because one key can give two letters: b becomes U+0644 U+0627. Case
    // matters too: h gives U+0627 but H gives U+0623. An empty result means no mapping, as for a
    // digit, a semicolon or a letter that is already Arabic.
    const std::pair<char32_t, std::u32string> table[] = {
        {U'q', U"\u0636"}, {U'h', U"\u0627"}, {U'b', U"\u0644\u0627"}, {U'm', U"\u0629"},
        {U'z', U"\u0626"}, {U'H', U"\u0623"}, {U'B', U"\u0644\u0622"}, {U'Y', U"\u0625"},
        {U'1', U""},       {U';', U""},       {U'\u0628', U""}};
    for (const auto& [latin, arabic] : table) EXPECT_EQ(Arabic_Key_Text(latin), arabic);
}

TEST(Arabic_Keys, MappingAppliesOnlyWhenOnUnderTheArabicLayout) {
    // Layout and mapping switch are global and outlast the test, so both are put back at the end.
    const std::string layout = keyboard_layout();
    EXPECT_FALSE(Arabic_Key_Mapping());  // off unless QZV_ARABIC_KEYS=1 at start
    set_keyboard_layout("00000401");
    // The layout alone is not enough: with the switch still off, the key gives an empty result.
    EXPECT_EQ(Mapped_Typed_Key(U'f', false, false), U"");
    Set_Arabic_Key_Mapping(true);
    EXPECT_EQ(Mapped_Typed_Key(U'f', false, false), U"\u0628");
    EXPECT_EQ(Mapped_Typed_Key(U'f', true, false), U"");  // Ctrl or Alt
    EXPECT_EQ(Mapped_Typed_Key(U'f', false, true), U"");  // a password edit
    // The switch stays on here, so the empty result comes from the layout alone.
    set_keyboard_layout("00000409");
    EXPECT_EQ(Mapped_Typed_Key(U'f', false, false), U"");
    Set_Arabic_Key_Mapping(false);
    set_keyboard_layout(layout);
}

// Typed into the layer's edits, memos and editable combo boxes, Latin letters become Arabic; a
// password edit and a fixed-list combo keep the keys as typed.
TEST(Arabic_Keys, EditsTakeTheMappedLetters) {
    const std::string layout = keyboard_layout();
    Set_Arabic_Key_Mapping(true);
    set_keyboard_layout("00000401");
    Owned<Form> form(Make<Form>(nullptr));
    auto place = [&](WinControl* c) {
        c->set_Parent(form.get());
        c->SetBounds(0, 0, 100, 40);
        return c;
    };
    Edit* plain = Make<Edit>(form.get());
    Edit* secret = Make<Edit>(form.get());
    secret->set_PasswordChar(U'*');
    Memo* memo = Make<Memo>(form.get());
    Combo_Box* combo = Make<Combo_Box>(form.get());
    for (WinControl* c : std::initializer_list<WinControl*>{plain, secret, memo, combo}) place(c);
    form->Show();
    auto type = [](WinControl* c, const char* keys) {
        QTest::keyClicks(c->win_impl().focus_widget(), keys);
    };
    type(plain, "fb1");
    // Ctrl+A must add no letter: the text expected below ends with the 1 typed before it.
    QTest::keyClick(plain->win_impl().focus_widget(), Qt::Key_A, Qt::ControlModifier);
    type(secret, "fb");
    type(memo, "hM");
    type(combo, "q");
    // f gives one letter, b gives two and 1 has no mapping, so it stays as typed: three keys, four
    // characters.
    EXPECT_EQ(plain->Text(),
              "\u0628\u0644\u0627"
              "1");
    EXPECT_EQ(secret->Text(), "fb");
    EXPECT_EQ(memo->Text(), "\u0627\u2019");
    EXPECT_EQ(combo->Text(), "\u0636");
    Set_Arabic_Key_Mapping(false);
    set_keyboard_layout(layout);
}

}  // namespace QZV_UNITY_ID
}  // namespace
}  // namespace qzv::plat
