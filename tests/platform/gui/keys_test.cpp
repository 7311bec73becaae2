// Shortcut values and their texts.
#include "platform/gui/keys.h"

#include <gtest/gtest.h>

namespace qzv::plat {
namespace {
namespace QZV_UNITY_ID {

// Packs a key and its modifiers into one shortcut value, then checks that value against its text
// in both directions, including loosely written and unreadable texts.
TEST(Shortcuts, ValuesAndTexts) {
    struct Case {
        Key_Code key;
        Shift_State shift;
        Shortcut value;
        const char* text;
    };
    // Modifiers are bits above the key code, 0x2000 shift, 0x4000 ctrl and 0x8000 alt, so
    // Shift+Ctrl+Q is 0x6000 | 0x51 = 0x6051.
    const Case cases[] = {
        {vk::F(2), shift::ctrl, 0x4071, "Ctrl+F2"},
        {'C', shift::alt, 0x8043, "Alt+C"},
        {vk::F(7), 0, 0x0076, "F7"},
        {'Q', shift::ctrl | shift::shift, 0x6051, "Shift+Ctrl+Q"},
        {vk::escape, 0, 27, "Esc"},
        {vk::enter, shift::ctrl, 0x400D, "Ctrl+Enter"},
        {vk::del, 0, 46, "Del"},
    };
    for (auto& c : cases) {
        EXPECT_EQ(Make_Shortcut(c.key, c.shift), c.value) << c.text;
        EXPECT_EQ(Shortcut_To_Text(c.value), c.text);
        EXPECT_EQ(Text_To_Shortcut(c.text), c.value) << c.text;
    }
}

TEST(Shortcuts, TextsReadIgnoringCaseAndBlanks) {
    EXPECT_EQ(Text_To_Shortcut("ALT+C"), 0x8043);
    EXPECT_EQ(Text_To_Shortcut("ctrl + f2"), 0x4071);
    EXPECT_EQ(Text_To_Shortcut("f24"), vk::F(24));
    EXPECT_EQ(Text_To_Shortcut(""), 0);
    // A modifier without a key gives 0, not a bare 0x4000; an unknown modifier also voids the
    // whole text.
    EXPECT_EQ(Text_To_Shortcut("Ctrl+"), 0);
    EXPECT_EQ(Text_To_Shortcut("Hyper+X"), 0);
    EXPECT_EQ(Shortcut_To_Text(0), "");
}

}  // namespace QZV_UNITY_ID
}  // namespace
}  // namespace qzv::plat
