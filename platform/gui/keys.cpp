// Shortcut values and texts, and the mapping between Qt keys and virtual-key codes.
#include "platform/gui/keys.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "platform/gui/keys_p.h"

namespace qzv::plat {

namespace {
// Turns keys into shortcut values, shortcut values into text and back, and carries keys between
// Qt's numbering and the virtual-key codes. Key_Name is the one source of names: Shortcut_To_Text
// writes with it, and Text_To_Shortcut tries code after code until a name fits, so a key added to
// named_keys can be both written and read. The Qt half searches constant tables from the top and
// stops at the first match, so the order of rows and of tables decides what a shared code reads
// back as. Nothing is kept between calls.
struct Named_Key {
    Key_Code key;
    const char* name;
};
constexpr std::array<Named_Key, 18> named_keys = {{
    {vk::back, "BkSp"},
    {vk::tab, "Tab"},
    {vk::escape, "Esc"},
    {vk::enter, "Enter"},
    {vk::space, "Space"},
    {vk::prior, "PgUp"},
    {vk::next, "PgDn"},
    {vk::end, "End"},
    {vk::home, "Home"},
    {vk::left, "Left"},
    {vk::up, "Up"},
    {vk::right, "Right"},
    {vk::down, "Down"},
    {vk::insert, "Ins"},
    {vk::del, "Del"},
    {vk::add, "+"},
    {vk::subtract, "-"},
    {vk::multiply, "*"},
}};

std::string upper(std::string s) {
    // std::toupper accepts only values of an unsigned char (or EOF); a plain char above 127 may be
    // negative, hence the parameter type of the lambda.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}
}  // namespace

// The two sets order their modifiers differently (alt is 2 and ctrl 4 in a shift set, but ctrl is
// 0x4000 and alt 0x8000 in a shortcut), so each bit is carried over singly. Mouse bits are
// dropped. F2 is 113, or 0x71, and with Ctrl gives 0x4071.
Shortcut Make_Shortcut(Key_Code key, Shift_State s) {
    Shortcut sc = key & 0xFF;
    if (s & shift::shift) sc |= shortcut_bits::shift;
    if (s & shift::ctrl) sc |= shortcut_bits::ctrl;
    if (s & shift::alt) sc |= shortcut_bits::alt;
    return sc;
}

std::string Key_Name(Key_Code key) {
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z'))
        return std::string(1, static_cast<char>(key));
    // Codes 112 to 135 are F1 to F24: 113 gives 113 - 112 + 1 = 2, so "F2".
    if (key >= vk::f1 && key < vk::f1 + 24) {
        std::string name = std::to_string(key - vk::f1 + 1);
        name.insert(name.begin(), 'F');
        return name;
    }
    for (auto& n : named_keys) {
        if (n.key == key) return n.name;
    }
    return {};
}

std::string Shortcut_To_Text(Shortcut sc) {
    std::string name = Key_Name(sc & 0xFF);
    // Modifiers with an unnamed key give no text at all, rather than a "Ctrl+" with nothing behind
    // it.
    if (name.empty()) return {};
    std::string text;
    if (sc & shortcut_bits::shift) text += "Shift+";
    if (sc & shortcut_bits::ctrl) text += "Ctrl+";
    if (sc & shortcut_bits::alt) text += "Alt+";
    return text + name;
}

// Takes modifier prefixes off the front, in whatever order they come, one each round, then looks
// for a key named like the rest. "ctrl + f2" becomes "CTRL+F2", which sets 0x4000 and leaves "F2";
// code 113 has that name, so the result is 0x4071.
Shortcut Text_To_Shortcut(const std::string& text) {
    std::string t;
    for (char c : text) {
        if (c != ' ' && c != '\t') t += c;
    }
    t = upper(t);
    Shortcut mods = 0;
    for (;;) {
        auto take = [&](const char* prefix, Shortcut bit) {
            std::string p = prefix;
            // The text must be longer than the prefix, so that something is left to be the key:
            // "CTRL++" loses "CTRL+" and keeps "+", while a bare "CTRL+" stays whole, matches no
            // name and ends as 0.
            if (t.size() > p.size() && t.compare(0, p.size(), p) == 0) {
                mods |= bit;
                t.erase(0, p.size());
                return true;
            }
            return false;
        };
        if (!(take("SHIFT+", shortcut_bits::shift) || take("CTRL+", shortcut_bits::ctrl) ||
              take("ALT+", shortcut_bits::alt))) {
            break;
        }
    }
    if (t.empty()) return 0;
    // Starts at 1 because 0 is the answer for an unreadable text.
    for (int k = 1; k < 256; ++k) {
        auto name = Key_Name(static_cast<Key_Code>(k));
        if (!name.empty() && upper(name) == t) return static_cast<Shortcut>(mods | k);
    }
    return 0;
}

namespace {
// Qt keys with one virtual key each. A key named twice reads back as its first Qt key.
struct Qt_Key_Pair {
    int qt;
    Key_Code key;
};
constexpr Qt_Key_Pair plain_keys[] = {
    {Qt::Key_Backspace, vk::back},
    {Qt::Key_Tab, vk::tab},
    {Qt::Key_Backtab, vk::tab},
    {Qt::Key_Return, vk::enter},
    {Qt::Key_Enter, vk::enter},
    {Qt::Key_Shift, vk::shift},
    {Qt::Key_Control, vk::control},
    {Qt::Key_Alt, vk::menu},
    {Qt::Key_Pause, vk::pause},
    {Qt::Key_CapsLock, vk::capital},
    {Qt::Key_Escape, vk::escape},
    {Qt::Key_Space, vk::space},
    {Qt::Key_PageUp, vk::prior},
    {Qt::Key_PageDown, vk::next},
    {Qt::Key_End, vk::end},
    {Qt::Key_Home, vk::home},
    {Qt::Key_Left, vk::left},
    {Qt::Key_Up, vk::up},
    {Qt::Key_Right, vk::right},
    {Qt::Key_Down, vk::down},
    {Qt::Key_Insert, vk::insert},
    {Qt::Key_Delete, vk::del},
    {Qt::Key_Menu, vk::apps},
    {Qt::Key_NumLock, vk::numlock},
    {Qt::Key_ScrollLock, vk::scroll},
    {Qt::Key_Clear, vk::clear},
    {Qt::Key_Semicolon, vk::oem_1},
    {Qt::Key_Colon, vk::oem_1},
    {Qt::Key_Equal, vk::oem_plus},
    {Qt::Key_Comma, vk::oem_comma},
    {Qt::Key_Less, vk::oem_comma},
    {Qt::Key_Underscore, vk::oem_minus},
    {Qt::Key_Greater, vk::oem_period},
    {Qt::Key_Question, vk::oem_2},
    {Qt::Key_QuoteLeft, vk::oem_3},
    {Qt::Key_AsciiTilde, vk::oem_3},
    {Qt::Key_BracketLeft, vk::oem_4},
    {Qt::Key_BraceLeft, vk::oem_4},
    {Qt::Key_Backslash, vk::oem_5},
    {Qt::Key_Bar, vk::oem_5},
    {Qt::Key_BracketRight, vk::oem_6},
    {Qt::Key_BraceRight, vk::oem_6},
    {Qt::Key_Apostrophe, vk::oem_7},
    {Qt::Key_QuoteDbl, vk::oem_7},
};
// Qt keys that name one virtual key on the keypad and another on the main keyboard.
struct Keypad_Key {
    int qt;
    Key_Code keypad;
    Key_Code plain;
};
constexpr Keypad_Key keypad_keys[] = {
    {Qt::Key_Asterisk, vk::multiply, '8'},         {Qt::Key_Plus, vk::add, vk::oem_plus},
    {Qt::Key_Minus, vk::subtract, vk::oem_minus},  {Qt::Key_Slash, vk::divide, vk::oem_2},
    {Qt::Key_Period, vk::decimal, vk::oem_period},
};
}  // namespace

// Qt numbers digits and letters by their ASCII codes, as the virtual keys do, so those are only
// cast. The keypad modifier matters just for digits and the keys of keypad_keys: a keypad 5 gives
// 96 + 5 = 101, the other 5 gives 53.
Key_Code Key_Code_From_Qt(int qt_key, Qt::KeyboardModifiers mods, quint32 native_scan_code) {
    const bool keypad = mods & Qt::KeypadModifier;
    if (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9) {
        return keypad ? vk::numpad(qt_key - Qt::Key_0) : static_cast<Key_Code>(qt_key);
    }
    if (qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z) return static_cast<Key_Code>(qt_key);
    if (qt_key >= Qt::Key_F1 && qt_key <= Qt::Key_F24)
        return static_cast<Key_Code>(vk::f1 + (qt_key - Qt::Key_F1));
    for (auto& p : plain_keys) {
        if (p.qt == qt_key) return p.key;
    }
    for (auto& k : keypad_keys) {
        if (k.qt == qt_key) return keypad ? k.keypad : k.plain;
    }
    // A letter of another keyboard layout (Arabic): the key of the same place on the Latin
    // layout, from the X11 key number.
    static constexpr std::pair<int, const char*> rows[] = {
        {10, "1234567890"}, {24, "QWERTYUIOP"}, {38, "ASDFGHJKL"}, {52, "ZXCVBNM"}};
    for (auto& [first, keys] : rows) {
        int n = static_cast<int>(std::char_traits<char>::length(keys));
        // Signed arithmetic makes a code below the row negative, so the range test rejects it. Key
        // number 40 is 2 places into the row that starts at 38, which gives 'D'. Any Qt key the
        // tables lack comes here too, such as '!' on key number 10, which gives '1'.
        int i = static_cast<int>(native_scan_code) - first;
        if (i >= 0 && i < n) return static_cast<Key_Code>(keys[i]);
    }
    return 0;
}

// Writes *keypad on each path, so the caller needs no initial value but must pass a valid pointer.
// Digits leave before the tables are searched, so the '8' beside Key_Asterisk is never matched
// here and '*' comes back only for vk::multiply.
int Qt_Key_From_Key_Code(Key_Code key, Qt::KeyboardModifiers* keypad) {
    *keypad = Qt::NoModifier;
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) return key;
    if (key >= vk::f1 && key < vk::f1 + 24) return Qt::Key_F1 + (key - vk::f1);
    if (key >= vk::numpad0 && key <= vk::numpad(9)) {
        *keypad = Qt::KeypadModifier;
        return Qt::Key_0 + (key - vk::numpad0);
    }
    // The keypad table first: its main-keyboard keys are the unshifted ones ('-', not '_').
    for (auto& k : keypad_keys) {
        // Only a match in the keypad column sets the modifier: 109 and 189 both give Key_Minus,
        // and the modifier alone tells them apart.
        if (k.keypad == key) *keypad = Qt::KeypadModifier;
        if (k.keypad == key || k.plain == key) return k.qt;
    }
    for (auto& p : plain_keys) {
        if (p.key == key) return p.qt;
    }
    return Qt::Key_unknown;
}

// Does not set shift::dbl: held buttons cannot tell a double click, so that bit is not derived
// here.
Shift_State Shift_From_Qt(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons) {
    Shift_State s = 0;
    if (mods & Qt::ShiftModifier) s |= shift::shift;
    if (mods & Qt::ControlModifier) s |= shift::ctrl;
    if (mods & Qt::AltModifier) s |= shift::alt;
    if (buttons & Qt::LeftButton) s |= shift::left;
    if (buttons & Qt::RightButton) s |= shift::right;
    if (buttons & Qt::MiddleButton) s |= shift::middle;
    return s;
}

}  // namespace qzv::plat
