// Keyboard and mouse values as the system uses them: Windows virtual-key codes, the shift
// set of key and mouse events, and 16-bit shortcut values with their texts ("Ctrl+F2").
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace qzv::plat {

using Key_Code = std::uint16_t;
using Shift_State = unsigned;
using Shortcut = std::uint16_t;

namespace shift {
constexpr Shift_State shift = 1;
constexpr Shift_State alt = 2;
constexpr Shift_State ctrl = 4;
constexpr Shift_State left = 8;  // mouse buttons held
constexpr Shift_State right = 16;
constexpr Shift_State middle = 32;
constexpr Shift_State dbl = 64;  // the press of a double click
constexpr Shift_State keys = shift | alt | ctrl;
}  // namespace shift

enum class Mouse_Button { left, right, middle };

namespace vk {
constexpr Key_Code back = 8, tab = 9, clear = 12, enter = 13, shift = 16, control = 17, menu = 18,
                   pause = 19, capital = 20, escape = 27, space = 32, prior = 33, next = 34,
                   end = 35, home = 36, left = 37, up = 38, right = 39, down = 40, insert = 45,
                   del = 46, apps = 93, numpad0 = 96, multiply = 106, add = 107, separator = 108,
                   subtract = 109, decimal = 110, divide = 111, f1 = 112, numlock = 144,
                   scroll = 145, oem_1 = 186, oem_plus = 187, oem_comma = 188, oem_minus = 189,
                   oem_period = 190, oem_2 = 191, oem_3 = 192, oem_4 = 219, oem_5 = 220,
                   oem_6 = 221, oem_7 = 222;
constexpr Key_Code F(int n) { return static_cast<Key_Code>(f1 + n - 1); }  // F(1)..F(24)
constexpr Key_Code numpad(int n) { return static_cast<Key_Code>(numpad0 + n); }
}  // namespace vk

namespace shortcut_bits {
constexpr Shortcut shift = 0x2000;
constexpr Shortcut ctrl = 0x4000;
constexpr Shortcut alt = 0x8000;
}  // namespace shortcut_bits

// The shortcut value of a key with the Shift, Ctrl and Alt of a shift set.
Shortcut Make_Shortcut(Key_Code key, Shift_State shift_state);
// "Ctrl+F2", "Shift+Alt+C", "F7"; empty for 0 or an unnamed key.
std::string Shortcut_To_Text(Shortcut sc);
// The reverse, ignoring case and blanks ("ALT+C", "ctrl + f2"); 0 for a text it cannot read.
Shortcut Text_To_Shortcut(const std::string& text);
// The name of a key as shortcut texts write it ("F2", "Enter", "C"); empty when it has none.
std::string Key_Name(Key_Code key);

// Keyboard input from code, as the user would type it, to the window with the keyboard focus
// (nothing when no window has it). A press and release of a key with the Shift, Ctrl and Alt
// of a shift set, those keys pressed before it and released after it.
void Send_Key(Key_Code key, Shift_State shift_state = 0);
// Each character of a UTF-8 text typed as a key press and release carrying the character.
void Type_Text(std::string_view utf8);

}  // namespace qzv::plat
