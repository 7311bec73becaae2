// Tests of the mask edit engine on the layer's edit: keys sent through the layer to the focused
// window reach the engine once, and the window shows the engine's text, caret and alignment.
#include "ui/controls/mask_edit_adapter.h"

#include <gtest/gtest.h>

#include "core/main_settings.h"
#include "platform/gui/arabic_keys.h"
#include "platform/gui/clipboard.h"
#include "platform/gui/form.h"
#include "platform/gui/keys.h"
#include "platform/os/os_services.h"
#include "tests/ui/controls/desktop_test_support.h"

namespace qzv {
namespace {

struct Mask_Edit_Fixture : ::testing::Test {
    plat::Owned<plat::Form> form{plat::Make<plat::Form>(nullptr)};
    Mask_Edit* edit = add(10);
    Mask_Edit* other = add(40);

    Mask_Edit* add(int top) {
        auto* e = plat::Make<Mask_Edit>(form.get());
        e->set_Parent(form.get());
        e->SetBounds(10, top, 200, 24);
        return e;
    }
    void show() {
        form->SetBounds(0, 0, 300, 120);
        form->Show();
        test::Pump_Until([&] { return form->Active(); }, 500);
    }
    void focus(Mask_Edit* e) {
        e->SetFocus();
        ASSERT_TRUE(test::Pump_Until([&] { return e->Focused(); }, 500));
    }
    static void key(plat::Key_Code k, plat::Shift_State shift = 0) { plat::Send_Key(k, shift); }
};

TEST_F(Mask_Edit_Fixture, TypingIntoAMaskShowsTheEnginesTextAndCaret) {
    O_CustomMaskEdit& engine = edit->Engine();
    engine.set_EntryRequired(tMask);
    engine.set_Mask_Blank(U'0');
    engine.set_EditMask("99-99-9999");
    int changes = 0;
    edit->OnChange = [&](plat::Component*) { ++changes; };
    show();
    focus(edit);

    plat::Type_Text("31122024");
    EXPECT_EQ(edit->Text(), "31-12-2024");
    EXPECT_EQ(engine.SelStart(), 10);
    EXPECT_EQ(edit->SelStart(), 10);
    EXPECT_GT(changes, 0);

    // Caret keys move the caret once, as the engine says: Left steps back one digit place,
    // Left again skips the literal, Backspace blanks the place before the caret.
    struct Step {
        plat::Key_Code key;
        const char* text;
        int caret;
    };
    const Step steps[] = {
        {plat::vk::left, "31-12-2024", 9},  {plat::vk::home, "31-12-2024", 0},
        {plat::vk::right, "31-12-2024", 1}, {plat::vk::right, "31-12-2024", 3},
        {plat::vk::back, "30-12-2024", 1},  {plat::vk::end, "30-12-2024", 10},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.caret);
        key(s.key);
        EXPECT_EQ(edit->Text(), s.text);
        EXPECT_EQ(engine.SelStart(), s.caret);
        EXPECT_EQ(edit->SelStart(), s.caret);
    }

    // A click moves the window's caret; the engine types from there.
    edit->set_SelStart(3);
    plat::Type_Text("0");
    EXPECT_EQ(edit->Text(), "30-02-2024");

    // The engine swallows Tab as a character; the layer still moves the focus with it.
    key(plat::vk::tab);
    EXPECT_TRUE(test::Pump_Until([&] { return other->Focused(); }, 500));
    EXPECT_EQ(edit->Text(), "30-02-2024");
}

TEST_F(Mask_Edit_Fixture, NumberShowsSeparatorsOnlyWithoutFocusAndStandsRight) {
    O_CustomMaskEdit& engine = edit->Engine();
    engine.set_EntryRequired(tNumeric);
    engine.set_DigitWidth(15);
    engine.set_Thousand_Separators(true);
    engine.set_Text("1234567.5");
    show();
    focus(other);
    EXPECT_EQ(edit->Text(), "1,234,567.50");
    EXPECT_EQ(edit->Alignment(), plat::Text_Align::right);
    EXPECT_EQ(edit->BiDiMode(), engine.Right_To_Left_Reading() ? plat::BiDi_Mode::right_to_left
                                                               : plat::BiDi_Mode::left_to_right);

    focus(edit);
    EXPECT_EQ(edit->Text(), "1234567.50");
    focus(other);
    EXPECT_EQ(edit->Text(), "1,234,567.50");

    // Free text follows the engine too: left, unless its language reads right to left.
    other->Engine().set_EntryRequired(tNormal);
    other->Show_Engine();
    EXPECT_EQ(other->Alignment(),
              other->Engine().Right_Aligned() ? plat::Text_Align::right : plat::Text_Align::left);
}

TEST_F(Mask_Edit_Fixture, CtrlVPastesThroughTheClipboard) {
    show();
    struct Case {
        T_Type kind;
        const char* clipboard;
        const char* typed;
        const char* text;
    };
    const Case cases[] = {
        {tNormal, "ab", "x", "xab"},
        {tMask, "31-12-2024\t", "", "31-12-2024"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        O_CustomMaskEdit& engine = edit->Engine();
        engine.set_EntryRequired(c.kind);
        engine.set_Mask_Blank(U'0');
        engine.set_EditMask("99-99-9999");
        edit->Show_Engine();
        focus(edit);
        plat::Set_Clipboard_Text(c.clipboard);
        plat::Type_Text(c.typed);
        key('V', plat::shift::ctrl);
        EXPECT_EQ(edit->Text(), c.text);
        EXPECT_EQ(edit->SelStart(), engine.SelStart());
        focus(other);
    }
}

TEST_F(Mask_Edit_Fixture, FreeTextKeysAndCopyExceptInPasswordMode) {
    edit->Engine().set_Text("secret");
    show();
    focus(edit);
    // Free text: the engine does the plain edit's caret keys, the window does not repeat them.
    key(plat::vk::home);
    key(plat::vk::right);
    key(plat::vk::del);
    EXPECT_EQ(edit->Text(), "scret");
    EXPECT_EQ(edit->SelStart(), 1);
    EXPECT_EQ(edit->Engine().SelStart(), 1);

    plat::Set_Clipboard_Text("before");
    key('C', plat::shift::ctrl);
    EXPECT_EQ(plat::Clipboard_Text(), "scret");

    edit->Engine().set_Password_Mode(true);
    edit->Show_Engine();
    EXPECT_NE(edit->PasswordChar(), 0U);
    plat::Set_Clipboard_Text("before");
    edit->SelectAll();
    key('C', plat::shift::ctrl);
    key('G', plat::shift::ctrl);
    key('X', plat::shift::ctrl);
    EXPECT_EQ(plat::Clipboard_Text(), "before");
    EXPECT_EQ(edit->Text(), "scret");
}

// The keyboard entering an edit (Tab, Shift+Tab, focus set in code) or Ctrl+A selects the
// whole text, so that what is typed replaces it instead of standing before it; a mask entered
// puts its caret on its first place, where typing overwrites it place by place.
TEST_F(Mask_Edit_Fixture, KeyboardEntryAndCtrlASelectTheWholeText) {
    enum class Entry { back_tab, ctrl_a, code };
    struct Case {
        const char* name;
        T_Type kind;
        const char* mask;
        const char* text;
        Entry entry;
        bool selected;
        const char* typed;
        const char* expected;
    };
    const Case cases[] = {
        {"free text by Shift+Tab", tNormal, "", "old", Entry::back_tab, true, "new", "new"},
        {"free text by Ctrl+A", tNormal, "", "old", Entry::ctrl_a, true, "new", "new"},
        {"free text focused in code", tNormal, "", "old", Entry::code, true, "x", "x"},
        {"date by Shift+Tab", tMask, "99-99-9999", "31-12-2024", Entry::back_tab, false, "0101",
         "01-01-2024"},
        {"date by Ctrl+A", tMask, "99-99-9999", "31-12-2024", Entry::ctrl_a, true, "0101",
         "01-01-0000"},
        {"number by Shift+Tab", tNumeric, "", "12.50", Entry::back_tab, true, "7", "7.00"},
    };
    show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        focus(other);
        O_CustomMaskEdit& engine = edit->Engine();
        engine.set_EntryRequired(c.kind);
        engine.set_Mask_Blank(U'0');
        engine.set_EditMask(c.mask);
        engine.set_Text(c.text);
        edit->Show_Engine();
        switch (c.entry) {
            case Entry::back_tab:
                key(plat::vk::tab, plat::shift::shift);
                ASSERT_TRUE(test::Pump_Until([&] { return edit->Focused(); }, 500));
                break;
            case Entry::ctrl_a:
                focus(edit);
                key(plat::vk::end);
                ASSERT_EQ(edit->SelLength(), 0);
                key('A', plat::shift::ctrl);
                break;
            case Entry::code:
                focus(edit);
                break;
        }
        EXPECT_EQ(edit->SelStart(), 0);
        EXPECT_EQ(edit->SelLength(), c.selected ? static_cast<int>(edit->Text().size()) : 0);
        plat::Type_Text(c.typed);
        EXPECT_EQ(edit->Text(), c.expected);
    }
}

// A key the edit cannot take (no digit where only digits go, no room left) is refused with a
// beep, once for each such key; the text keeps what was taken.
TEST_F(Mask_Edit_Fixture, RefusedKeysBeep) {
    struct Case {
        const char* name;
        T_Type kind;
        const char* mask;
        int width;  // the number's digits, or the free text's maximum length
        bool only_digits;
        const char* typed;
        const char* expected;
        int beeps;
    };
    const Case cases[] = {
        {"letter in a number", tNumeric, "", 10, false, "5a", "5.00", 1},
        {"number too wide", tNumeric, "", 4, false, "12345", "1234", 1},
        {"free text too long", tNormal, "", 3, false, "abcd", "abc", 1},
        {"letter in digits only text", tNormal, "", 0, true, "1x2", "12", 1},
        {"code longer than its mask", tMask, "99-99", 0, false, "12345", "12-34", 1},
        {"letter in a digit place", tMask, "99-99", 0, false, "1b", "10-00", 1},
        {"digits fit", tNumeric, "", 10, false, "42", "42.00", 0},
    };
    int beeps = 0;
    Set_Beep_Handler([&] { ++beeps; });
    show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        focus(other);
        O_CustomMaskEdit& engine = edit->Engine();
        engine.set_EntryRequired(c.kind);
        engine.set_Mask_Blank(U'0');
        engine.set_EditMask(c.mask);
        engine.set_OnlyDigits(c.only_digits);
        if (c.kind == tNumeric) {
            // Two decimals but in the narrow number, whose width holds its digits only.
            const bool whole = c.width < 10;
            engine.set_DigitWidth(whole ? c.width : c.width + 3);
            engine.set_Decimals(whole ? 0 : 2);
        }
        engine.set_MaxLength(c.kind == tNormal ? c.width : 0);
        engine.set_Text(c.kind == tNumeric ? "0" : "");
        edit->Show_Engine();
        focus(edit);
        beeps = 0;
        plat::Type_Text(c.typed);
        EXPECT_EQ(edit->Text(), c.expected);
        EXPECT_EQ(beeps, c.beeps);
    }
    Set_Beep_Handler(nullptr);
}

// The engine takes the typing, so it takes the layer's Latin-to-Arabic key mapping too; a
// password edit keeps the keys as typed.
// A character outside the Basic Multilingual Plane is one place for the engine and the window.
TEST_F(Mask_Edit_Fixture, CaretPlacesCountCharactersBeyondTheBasicPlane) {
    edit->Engine().set_Text("a\U0001F600bc");
    show();
    focus(edit);
    key(plat::vk::home);
    key(plat::vk::right);
    key(plat::vk::right);
    EXPECT_EQ(edit->Engine().SelStart(), 2);
    EXPECT_EQ(edit->SelStart(), 2);
    key(plat::vk::del);
    EXPECT_EQ(edit->Text(), "a\U0001F600c");
    key(plat::vk::left);
    key(plat::vk::back);  // the emoji before the caret, whole
    EXPECT_EQ(edit->Text(), "\U0001F600c");
    plat::Type_Text("x");
    EXPECT_EQ(edit->Text(), "x\U0001F600c");
}

TEST_F(Mask_Edit_Fixture, TypedLettersFollowTheArabicKeyMapping) {
    const std::string layout = plat::keyboard_layout();
    plat::Set_Arabic_Key_Mapping(true);
    plat::set_keyboard_layout("00000401");
    other->Engine().set_Password_Mode(true);
    other->Show_Engine();
    show();
    focus(edit);
    plat::Type_Text("f");
    focus(other);
    plat::Type_Text("f");
    plat::Set_Arabic_Key_Mapping(false);
    plat::set_keyboard_layout(layout);
    EXPECT_EQ(edit->Text(), "\u0628");
    EXPECT_EQ(other->Text(), "f");
}

}  // namespace
}  // namespace qzv
