// The style table and the application palette it sets.
#include "platform/gui/window_styles.h"

#include <QApplication>
#include <QPalette>
#include <array>
#include <cctype>

#include "platform/gui/qt_convert_p.h"

namespace qzv::plat {

namespace {

// Keeps a fixed table of palettes and one pointer to the entry in force, null meaning the built-in
// look. Set_Active moves the pointer and gives the application the matching QPalette, after the
// palette found at the first call has been saved for the way back. The colour getters read through
// the same pointer, so they follow a change at once.
struct Style_Colors {
    const char* name;
    Color window, window_text, base, text, button, button_text, highlight, highlight_text;
    Color hot_text, focused_button, grid;
};

// The layer's own palettes; the built-in look is the one the application started with.
constexpr std::array<Style_Colors, 2> palettes = {{
    {"Light", Rgb(0xF3, 0xF3, 0xF3), Rgb(0x20, 0x20, 0x20), color::white, Rgb(0x20, 0x20, 0x20),
     Rgb(0xE6, 0xE6, 0xE6), Rgb(0x20, 0x20, 0x20), Rgb(0x33, 0x78, 0xC8), color::white,
     Rgb(0x00, 0x50, 0xA0), Rgb(0xCC, 0xDD, 0xF2), Rgb(0xC8, 0xC8, 0xC8)},
    {"Dark", Rgb(0x2D, 0x2D, 0x30), Rgb(0xE8, 0xE8, 0xE8), Rgb(0x1E, 0x1E, 0x1E),
     Rgb(0xE8, 0xE8, 0xE8), Rgb(0x3E, 0x3E, 0x42), Rgb(0xE8, 0xE8, 0xE8), Rgb(0x26, 0x4F, 0x78),
     color::white, Rgb(0x6C, 0xB8, 0xFF), Rgb(0x26, 0x4F, 0x78), Rgb(0x55, 0x55, 0x55)},
}};

// Points into the static table, so it stays valid, and comparing addresses is enough to tell which
// entry is active.
const Style_Colors* active_style = nullptr;  // none: the built-in look

std::string upper(std::string s) {
    // The cast to unsigned char matters: std::toupper is undefined for negative values, which a
    // plain char may hold.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

QPalette& built_in_palette() {
    // Copied on the first call and not refreshed later, so that call must come before a palette
    // from the table is applied.
    static QPalette palette = QApplication::palette();
    return palette;
}

// Colours set without a colour group apply to active, inactive and disabled widgets alike. Hot
// text, focused button and grid have no role here and are reached through of_active.
QPalette palette_of(const Style_Colors& s) {
    QPalette p;
    p.setColor(QPalette::Window, To_QColor(s.window));
    p.setColor(QPalette::WindowText, To_QColor(s.window_text));
    p.setColor(QPalette::Base, To_QColor(s.base));
    p.setColor(QPalette::AlternateBase, To_QColor(s.button));
    p.setColor(QPalette::Text, To_QColor(s.text));
    p.setColor(QPalette::Button, To_QColor(s.button));
    p.setColor(QPalette::ButtonText, To_QColor(s.button_text));
    p.setColor(QPalette::Highlight, To_QColor(s.highlight));
    p.setColor(QPalette::HighlightedText, To_QColor(s.highlight_text));
    p.setColor(QPalette::ToolTipBase, To_QColor(s.base));
    p.setColor(QPalette::ToolTipText, To_QColor(s.text));
    return p;
}

Color of_active(Color Style_Colors::*member) {
    return active_style != nullptr ? active_style->*member : color::none;
}

}  // namespace

std::vector<std::string> Window_Styles::Names() {
    std::vector<std::string> names{built_in};
    for (const auto& s : palettes) names.emplace_back(s.name);
    return names;
}

// Gives the table's spelling, not the caller's: after Set_Active("dark") this is "Dark".
std::string Window_Styles::Active() { return active_style ? active_style->name : built_in; }

void Window_Styles::Set_Active(const std::string& name) {
    std::string wanted = upper(name);
    // Fetched ahead of both setPalette calls below, so the saved palette is the one from before
    // the first switch.
    const QPalette& original = built_in_palette();
    if (wanted == upper(built_in)) {
        if (active_style != nullptr) QApplication::setPalette(original);
        active_style = nullptr;
        return;
    }
    for (const auto& s : palettes) {
        // Both sides are upper-cased, so "dark" meets "Dark" as "DARK". The entry already active
        // is passed over, which spares setting the same palette again.
        if (upper(s.name) != wanted || active_style == &s) continue;
        active_style = &s;
        QApplication::setPalette(palette_of(s));
    }
}

bool Window_Styles::Custom_Active() { return active_style != nullptr; }

Color Window_Styles::Panel_Color() { return of_active(&Style_Colors::window); }
Color Window_Styles::Button_Text_Color() { return of_active(&Style_Colors::button_text); }
Color Window_Styles::Button_Hot_Text_Color() { return of_active(&Style_Colors::hot_text); }
Color Window_Styles::Button_Normal_Color() { return of_active(&Style_Colors::button); }
Color Window_Styles::Button_Focused_Color() { return of_active(&Style_Colors::focused_button); }
Color Window_Styles::Grid_Color() { return of_active(&Style_Colors::grid); }
Color Window_Styles::Grid_Item_Text_Color() { return of_active(&Style_Colors::text); }
Color Window_Styles::Grid_Selected_Text_Color() { return of_active(&Style_Colors::highlight_text); }

}  // namespace qzv::plat
