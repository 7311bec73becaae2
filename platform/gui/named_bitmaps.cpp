// The small pictures the program ships under names (button glyphs, tree folders, scroll
// arrows), drawn here in code on a fuchsia ground that is their transparent colour.
#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <utility>

#include "platform/gui/pictures.h"

namespace qzv::plat {

namespace {

using Drawing = std::function<void(Canvas&)>;

void box(Canvas& c, Rect r, Color fill, Color frame) {
    c.brush.Style = Brush_Style::solid;
    c.brush.Color_ = fill;
    c.pen.Color_ = frame;
    c.Rectangle(r);
}

void line(Canvas& c, int x1, int y1, int x2, int y2, Color col, int width = 1) {
    c.pen.Color_ = col;
    c.pen.Width = width;
    c.Move_To(x1, y1);
    c.Line_To(x2, y2);
    c.pen.Width = 1;
}

// A solid triangle pointing left, right, up or down, filled row by row.
void arrow(Canvas& c, char dir, Color col) {
    c.brush.Color_ = col;
    for (int i = 0; i < 5; ++i) {
        switch (dir) {
            case 'l':
                c.Fill_Rect(Rect{5 + i, 8 - i, 6 + i, 9 + i});
                break;
            case 'r':
                c.Fill_Rect(Rect{10 - i, 8 - i, 11 - i, 9 + i});
                break;
            case 'u':
                c.Fill_Rect(Rect{8 - i, 5 + i, 9 + i, 6 + i});
                break;
            default:
                c.Fill_Rect(Rect{8 - i, 10 - i, 9 + i, 11 - i});
                break;
        }
    }
}

void folder(Canvas& c, bool open) {
    box(c, Rect{1, 3, 7, 6}, color::yellow, color::olive);
    box(c, Rect{1, 5, 15, 14}, color::yellow, color::olive);
    if (open) {
        c.brush.Color_ = Rgb(255, 240, 160);
        c.Fill_Rect(Rect{3, 8, 15, 13});
        line(c, 3, 8, 15, 8, color::olive);
    }
}

void sign_box(Canvas& c, bool plus) {
    box(c, Rect{3, 3, 13, 13}, color::white, color::gray);
    line(c, 5, 8, 11, 8, color::black);
    if (plus) line(c, 8, 5, 8, 11, color::black);
}

// A sheet of paper with text lines, upright or on its side.
void page(Canvas& c, Rect r) {
    box(c, r, color::white, color::black);
    for (int y = r.Top + 3; y < r.Bottom - 2; y += 2)
        line(c, r.Left + 2, y, r.Right - 2, y, color::gray);
}

const std::vector<std::pair<std::string, Drawing>>& drawings() {
    static const std::vector<std::pair<std::string, Drawing>> table = {
        {"SEARCH",
         [](Canvas& c) {
             c.pen.Color_ = color::navy;
             c.pen.Width = 2;
             c.brush.Style = Brush_Style::clear;
             c.Ellipse(Rect{2, 2, 11, 11});
             c.pen.Width = 1;
             line(c, 10, 10, 15, 15, color::navy, 3);
         }},
        {"CALCULATOR",
         [](Canvas& c) {
             box(c, Rect{3, 1, 13, 15}, color::silver, color::black);
             box(c, Rect{5, 3, 11, 6}, Rgb(200, 230, 200), color::gray);
             c.brush.Color_ = color::black;
             for (int y = 8; y < 14; y += 3)
                 for (int x = 5; x < 11; x += 3) c.Fill_Rect(Rect{x, y, x + 2, y + 2});
         }},
        {"CALENDAR",
         [](Canvas& c) {
             box(c, Rect{1, 2, 15, 15}, color::white, color::black);
             c.brush.Color_ = color::maroon;
             c.Fill_Rect(Rect{2, 3, 14, 6});
             c.brush.Color_ = color::gray;
             for (int y = 7; y < 14; y += 3)
                 for (int x = 3; x < 14; x += 3) c.Fill_Rect(Rect{x, y, x + 2, y + 2});
         }},
        {"USER_BTN",
         [](Canvas& c) {
             c.brush.Color_ = color::navy;
             c.pen.Color_ = color::navy;
             c.Ellipse(Rect{5, 1, 11, 7});
             c.Ellipse(Rect{2, 8, 14, 20});
         }},
        {"TREE_CLOSED_FOLDER", [](Canvas& c) { folder(c, false); }},
        {"TREE_OPEN_FOLDER", [](Canvas& c) { folder(c, true); }},
        {"TREE_LEAF",
         [](Canvas& c) {
             box(c, Rect{3, 1, 13, 15}, color::white, color::gray);
             for (int y = 4; y < 13; y += 3) line(c, 5, y, 11, y, color::navy);
         }},
        {"TREE_OPEN_MENU", [](Canvas& c) { sign_box(c, false); }},
        {"TREE_CLOSED_MENU", [](Canvas& c) { sign_box(c, true); }},
        {"TREE_EXPAND_ALL",
         [](Canvas& c) {
             sign_box(c, true);
             line(c, 1, 15, 15, 15, color::navy);
         }},
        {"TREE_COLLAPS_ALL",
         [](Canvas& c) {
             sign_box(c, false);
             line(c, 1, 15, 15, 15, color::navy);
         }},
        {"PREV_ITEM", [](Canvas& c) { arrow(c, 'u', color::black); }},
        {"NEXT_ITEM", [](Canvas& c) { arrow(c, 'd', color::black); }},
        {"LSCROLLBTN", [](Canvas& c) { arrow(c, 'l', color::black); }},
        {"RSCROLLBTN", [](Canvas& c) { arrow(c, 'r', color::black); }},
        {"PORTRAIT",
         [](Canvas& c) {
             page(c, Rect{3, 1, 13, 15});
         }},
        {"LANDSCAP",
         [](Canvas& c) {
             page(c, Rect{1, 3, 15, 13});
         }},
        // The tool bars' language, close and exit buttons, and the main window's form buttons.
        {"TOGGLE_LANGUAGE_BUTTON",
         [](Canvas& c) {
             box(c, Rect{1, 3, 15, 13}, Rgb(230, 240, 255), color::navy);
             line(c, 4, 11, 6, 5, color::navy);
             line(c, 6, 5, 8, 11, color::navy);
             line(c, 5, 9, 7, 9, color::navy);
             arrow(c, 'r', color::maroon);
         }},
        {"CLOSE_FORM",
         [](Canvas& c) {
             line(c, 4, 4, 12, 12, color::maroon, 2);
             line(c, 12, 4, 4, 12, color::maroon, 2);
         }},
        {"EXIT_BUTTON",
         [](Canvas& c) {
             box(c, Rect{2, 1, 10, 15}, Rgb(200, 170, 120), color::black);
             line(c, 8, 8, 15, 8, color::maroon, 2);
             line(c, 12, 5, 15, 8, color::maroon, 2);
             line(c, 12, 11, 15, 8, color::maroon, 2);
         }},
        {"PREV_FORM", [](Canvas& c) { arrow(c, 'l', color::navy); }},
        {"NEXT_FORM", [](Canvas& c) { arrow(c, 'r', color::navy); }},
        {"CHOOSE_FORM",
         [](Canvas& c) {
             page(c, Rect{1, 1, 11, 12});
             page(c, Rect{5, 4, 15, 15});
         }},
        {"BTN_TOGGEL_PANEL",
         [](Canvas& c) {
             box(c, Rect{1, 2, 15, 14}, color::white, color::black);
             c.brush.Color_ = color::navy;
             c.Fill_Rect(Rect{2, 3, 6, 13});
         }},
        {"ZELVANES_LOGO",
         [](Canvas& c) {
             c.brush.Color_ = color::teal;
             c.pen.Color_ = color::teal;
             c.Ellipse(Rect{1, 1, 15, 15});
             line(c, 5, 5, 11, 5, color::white, 2);
             line(c, 11, 5, 5, 11, color::white, 2);
             line(c, 5, 11, 11, 11, color::white, 2);
         }},
    };
    return table;
}

const Drawing* find(const std::string& name) {
    std::string upper = name;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
    for (const auto& [n, d] : drawings()) {
        if (n == upper) return &d;
    }
    return nullptr;
}

}  // namespace

bool Has_Named_Bitmap(const std::string& name) { return find(name) != nullptr; }

bool Load_Named_Bitmap(const std::string& name, Bitmap& bitmap) {
    const Drawing* d = find(name);
    if (d == nullptr) return false;
    Bitmap b(16, 16);
    Canvas& c = b.Canvas_();
    c.brush.Color_ = color::fuchsia;
    c.Fill_Rect(Rect{0, 0, 16, 16});
    (*d)(c);
    b.set_Transparent_Color(color::fuchsia);
    b.set_Transparent(true);
    bitmap = b;
    return true;
}

bool Load_Named_Picture(const std::string& name, Picture& picture) {
    Bitmap b;
    if (!Load_Named_Bitmap(name, b)) return false;
    picture.Assign_Bitmap(b);
    return true;
}

}  // namespace qzv::plat
