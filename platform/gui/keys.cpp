// Shortcut values and texts, and the mapping of Qt key events to virtual-key codes.
#include "platform/gui/keys.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "platform/gui/keys_p.h"

namespace qzv::plat {

namespace {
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
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}
}  // namespace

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
    if (name.empty()) return {};
    std::string text;
    if (sc & shortcut_bits::shift) text += "Shift+";
    if (sc & shortcut_bits::ctrl) text += "Ctrl+";
    if (sc & shortcut_bits::alt) text += "Alt+";
    return text + name;
}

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
    for (int k = 1; k < 256; ++k) {
        auto name = Key_Name(static_cast<Key_Code>(k));
        if (!name.empty() && upper(name) == t) return static_cast<Shortcut>(mods | k);
    }
    return 0;
}

Key_Code Key_Code_From_Qt(int qt_key, Qt::KeyboardModifiers mods, quint32 native_scan_code) {
    const bool keypad = mods & Qt::KeypadModifier;
    if (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9) {
        return keypad ? vk::numpad(qt_key - Qt::Key_0) : static_cast<Key_Code>(qt_key);
    }
    if (qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z) return static_cast<Key_Code>(qt_key);
    if (qt_key >= Qt::Key_F1 && qt_key <= Qt::Key_F24)
        return static_cast<Key_Code>(vk::f1 + (qt_key - Qt::Key_F1));
    switch (qt_key) {
        case Qt::Key_Backspace:
            return vk::back;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return vk::tab;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return vk::enter;
        case Qt::Key_Shift:
            return vk::shift;
        case Qt::Key_Control:
            return vk::control;
        case Qt::Key_Alt:
            return vk::menu;
        case Qt::Key_Pause:
            return vk::pause;
        case Qt::Key_CapsLock:
            return vk::capital;
        case Qt::Key_Escape:
            return vk::escape;
        case Qt::Key_Space:
            return vk::space;
        case Qt::Key_PageUp:
            return vk::prior;
        case Qt::Key_PageDown:
            return vk::next;
        case Qt::Key_End:
            return vk::end;
        case Qt::Key_Home:
            return vk::home;
        case Qt::Key_Left:
            return vk::left;
        case Qt::Key_Up:
            return vk::up;
        case Qt::Key_Right:
            return vk::right;
        case Qt::Key_Down:
            return vk::down;
        case Qt::Key_Insert:
            return vk::insert;
        case Qt::Key_Delete:
            return vk::del;
        case Qt::Key_Menu:
            return vk::apps;
        case Qt::Key_NumLock:
            return vk::numlock;
        case Qt::Key_ScrollLock:
            return vk::scroll;
        case Qt::Key_Clear:
            return vk::clear;
        case Qt::Key_Asterisk:
            return keypad ? vk::multiply : Key_Code{'8'};
        case Qt::Key_Plus:
            return keypad ? vk::add : vk::oem_plus;
        case Qt::Key_Minus:
            return keypad ? vk::subtract : vk::oem_minus;
        case Qt::Key_Slash:
            return keypad ? vk::divide : vk::oem_2;
        case Qt::Key_Period:
            return keypad ? vk::decimal : vk::oem_period;
        case Qt::Key_Semicolon:
        case Qt::Key_Colon:
            return vk::oem_1;
        case Qt::Key_Equal:
            return vk::oem_plus;
        case Qt::Key_Comma:
        case Qt::Key_Less:
            return vk::oem_comma;
        case Qt::Key_Underscore:
            return vk::oem_minus;
        case Qt::Key_Greater:
            return vk::oem_period;
        case Qt::Key_Question:
            return vk::oem_2;
        case Qt::Key_QuoteLeft:
        case Qt::Key_AsciiTilde:
            return vk::oem_3;
        case Qt::Key_BracketLeft:
        case Qt::Key_BraceLeft:
            return vk::oem_4;
        case Qt::Key_Backslash:
        case Qt::Key_Bar:
            return vk::oem_5;
        case Qt::Key_BracketRight:
        case Qt::Key_BraceRight:
            return vk::oem_6;
        case Qt::Key_Apostrophe:
        case Qt::Key_QuoteDbl:
            return vk::oem_7;
        default:
            break;
    }
    // A letter of another keyboard layout (Arabic): the key of the same place on the Latin
    // layout, from the X11 key number.
    static constexpr std::pair<int, const char*> rows[] = {
        {10, "1234567890"}, {24, "QWERTYUIOP"}, {38, "ASDFGHJKL"}, {52, "ZXCVBNM"}};
    for (auto& [first, keys] : rows) {
        int n = static_cast<int>(std::char_traits<char>::length(keys));
        int i = static_cast<int>(native_scan_code) - first;
        if (i >= 0 && i < n) return static_cast<Key_Code>(keys[i]);
    }
    return 0;
}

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
