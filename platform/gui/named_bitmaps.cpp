// The small pictures the program ships under names (button glyphs, tree folders, scroll
// arrows), drawn here in code on a fuchsia ground that is their transparent colour.
#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "platform/gui/pictures.h"

namespace qzv::plat {

namespace {

using Drawing = std::function<void(Canvas&)>;

// Sets brush style, brush colour and pen colour itself, so it works after any earlier step, but it
// uses the current pen width. The fill colour stays in the brush, so a caller that fills next must
// set its own.
void box(Canvas& c, Rect r, Color fill, Color frame) {
    c.brush.Style = Brush_Style::solid;
    c.brush.Color_ = fill;
    c.pen.Color_ = frame;
    c.Rectangle(r);
}

// Puts the pen width back to 1, the width that box and later outlines count on; the colour stays
// changed.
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
    // Each pass fills a strip one pixel thick and 2 * i + 1 long, so lengths run 1, 3, 5, 7, 9
    // from the tip to the base. For 'l' the tip is at x 5 and the base at x 9; for 'r' the tip is
    // at x 10 and the base at x 6.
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
            // Any letter other than l, r or u points down; the callers pass 'd'.
            default:
                c.Fill_Rect(Rect{8 - i, 10 - i, 9 + i, 11 - i});
                break;
        }
    }
}

// The tab is drawn first and the body over its lower edge, so the two read as one shape. The open
// form lays a paler front on the body, with an olive line as its upper edge.
void folder(Canvas& c, bool open) {
    box(c, Rect{1, 3, 7, 6}, color::yellow, color::olive);
    box(c, Rect{1, 5, 15, 14}, color::yellow, color::olive);
    if (open) {
        c.brush.Color_ = Rgb(255, 240, 160);
        c.Fill_Rect(Rect{3, 8, 15, 13});
        line(c, 3, 8, 15, 8, color::olive);
    }
}

// The horizontal stroke is drawn in both cases and plus adds the upright one, so the minus is the
// plain form. In the table the minus marks an open menu and the plus a closed one.
void sign_box(Canvas& c, bool plus) {
    box(c, Rect{3, 3, 13, 13}, color::white, color::gray);
    line(c, 5, 8, 11, 8, color::black);
    if (plus) line(c, 8, 5, 8, 11, color::black);
}

// A sheet of paper with text lines, upright or on its side.
void page(Canvas& c, Rect r) {
    box(c, r, color::white, color::black);
    // Lines start 3 below the top and stop short of the bottom edge. The upright sheet from 1 to
    // 15 gets them at 4, 6, 8, 10 and 12; the one on its side, from 3 to 13, at 6, 8 and 10.
    for (int y = r.Top + 3; y < r.Bottom - 2; y += 2)
        line(c, r.Left + 2, y, r.Right - 2, y, color::gray);
}

// A floppy disk: the save buttons.
void disk(Canvas& c) {
    // The later boxes lie on the body: the white label at the top and the silver shutter at the
    // bottom.
    box(c, Rect{1, 1, 15, 15}, color::navy, color::black);
    box(c, Rect{4, 2, 12, 7}, color::white, color::gray);
    box(c, Rect{4, 10, 12, 15}, color::silver, color::gray);
}

// A small printer: the print buttons.
void printer(Canvas& c) {
    // Order gives the depth: the body covers the foot of the sheet going in, and the sheet coming
    // out covers the body. The lime spot is a lamp 2 pixels wide.
    box(c, Rect{4, 1, 12, 6}, color::white, color::black);
    box(c, Rect{1, 6, 15, 12}, color::silver, color::black);
    box(c, Rect{4, 10, 12, 15}, color::white, color::black);
    c.brush.Color_ = color::lime;
    c.Fill_Rect(Rect{12, 8, 14, 9});
}

// A magnifying glass in the lower right, with a plus, a minus or nothing inside.
void magnifier(Canvas& c, int left, int top, char sign) {
    c.pen.Color_ = color::navy;
    c.pen.Width = 2;
    // With a clear brush the ellipse is an outline, so what was drawn before shows through the
    // lens. The solid style is restored afterwards for fills that follow.
    c.brush.Style = Brush_Style::clear;
    c.Ellipse(Rect{left, top, left + 9, top + 9});
    c.pen.Width = 1;
    c.brush.Style = Brush_Style::solid;
    line(c, left + 8, top + 8, left + 12, top + 12, color::navy, 3);
    // Any sign but a space draws the bar, and '+' adds the upright stroke, so '-' needs no case of
    // its own.
    if (sign != ' ') line(c, left + 2, top + 4, left + 7, top + 4, color::black);
    if (sign == '+') line(c, left + 4, top + 2, left + 4, top + 7, color::black);
}

// A tick, as on a ticked box.
void tick(Canvas& c, Color col) {
    // The two strokes share the point (6, 12), the foot of the tick.
    line(c, 2, 8, 6, 12, col, 2);
    line(c, 6, 12, 14, 3, col, 2);
}

// A funnel: the filter buttons.
void funnel(Canvas& c) {
    c.brush.Color_ = color::navy;
    // Rows narrow by one pixel at each side, from 14 wide at y 2 to 4 wide at y 7; the spout below
    // is 2 wide.
    for (int i = 0; i < 6; ++i) c.Fill_Rect(Rect{1 + i, 2 + i, 15 - i, 3 + i});
    c.Fill_Rect(Rect{7, 8, 9, 14});
}

// A vertical bar at a side, for the first and last record buttons.
void edge_bar(Canvas& c, int x) {
    // Two pixels wide. At x 3 it touches the tip of the left arrow at x 5; at x 12 it leaves one
    // free column after the right arrow's tip at x 10.
    c.brush.Color_ = color::black;
    c.Fill_Rect(Rect{x, 3, x + 2, 14});
}

// Pairs each name with the routine that draws it on a 16 x 16 canvas. Names must be in upper case,
// since find() raises the requested name before comparing. The table is built on the first call
// and does not change after that, so pointers to its entries stay good as cache keys in drawn().
const std::vector<std::pair<std::string, Drawing>>& drawings() {
    static const std::vector<std::pair<std::string, Drawing>> table = {
        {"SEARCH",
         [](Canvas& c) {
             c.pen.Color_ = color::navy;
             c.pen.Width = 2;
             // The clear brush leaves the fuchsia ground inside the lens, so the glass comes out
             // transparent. The handle needs just the pen, so the brush is not set back.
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
             // The bounds allow y 8 and 11 and x 5 and 8, which makes four keys of 2 x 2 pixels.
             for (int y = 8; y < 14; y += 3)
                 for (int x = 5; x < 11; x += 3) c.Fill_Rect(Rect{x, y, x + 2, y + 2});
         }},
        {"CALENDAR",
         [](Canvas& c) {
             box(c, Rect{1, 2, 15, 15}, color::white, color::black);
             c.brush.Color_ = color::maroon;
             c.Fill_Rect(Rect{2, 3, 14, 6});
             c.brush.Color_ = color::gray;
             // Days stand in three rows, y 7, 10 and 13, and four columns, x 3, 6, 9 and 12, under
             // the maroon heading.
             for (int y = 7; y < 14; y += 3)
                 for (int x = 3; x < 14; x += 3) c.Fill_Rect(Rect{x, y, x + 2, y + 2});
         }},
        {"USER_BTN",
         [](Canvas& c) {
             c.brush.Color_ = color::navy;
             c.pen.Color_ = color::navy;
             c.Ellipse(Rect{5, 1, 11, 7});
             // The circle reaches down to 20 on a canvas 16 high, so the lower part is cut off and
             // the rest reads as shoulders.
             c.Ellipse(Rect{2, 8, 14, 20});
         }},
        {"TREE_CLOSED_FOLDER", [](Canvas& c) { folder(c, false); }},
        {"TREE_OPEN_FOLDER", [](Canvas& c) { folder(c, true); }},
        {"TREE_LEAF",
         [](Canvas& c) {
             box(c, Rect{3, 1, 13, 15}, color::white, color::gray);
             // Three text lines, at y 4, 7 and 10.
             for (int y = 4; y < 13; y += 3) line(c, 5, y, 11, y, color::navy);
         }},
        {"TREE_OPEN_MENU", [](Canvas& c) { sign_box(c, false); }},
        {"TREE_CLOSED_MENU", [](Canvas& c) { sign_box(c, true); }},
        {"TREE_EXPAND_ALL",
         [](Canvas& c) {
             sign_box(c, true);
             // The line under the sign tells this glyph from the plain menu sign; the collapse
             // glyph has the same line.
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
             // Three strokes form a capital A: the legs meet at (6, 5) and the bar crosses at y 9.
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
             // The shaft and both barbs end at (15, 8), giving an arrow that leads out of the
             // door.
             line(c, 8, 8, 15, 8, color::maroon, 2);
             line(c, 12, 5, 15, 8, color::maroon, 2);
             line(c, 12, 11, 15, 8, color::maroon, 2);
         }},
        {"PREV_FORM", [](Canvas& c) { arrow(c, 'l', color::navy); }},
        {"NEXT_FORM", [](Canvas& c) { arrow(c, 'r', color::navy); }},
        {"CHOOSE_FORM",
         [](Canvas& c) {
             page(c, Rect{1, 1, 11, 12});
             // A page is filled, so the second sheet hides the part of the first that it overlaps.
             page(c, Rect{5, 4, 15, 15});
         }},
        {"BTN_TOGGEL_PANEL",
         [](Canvas& c) {
             box(c, Rect{1, 2, 15, 14}, color::white, color::black);
             c.brush.Color_ = color::navy;
             c.Fill_Rect(Rect{2, 3, 6, 13});
         }},
        // The buttons of the forms' tool bars.
        {"BTN_FORM_MENU",
         [](Canvas& c) {
             // Three bars, at y 4, 8 and 12.
             for (int y = 4; y <= 12; y += 4) line(c, 2, y, 14, y, color::black, 2);
         }},
        {"CLEAR_BUTTON",
         [](Canvas& c) {
             page(c, Rect{2, 1, 12, 15});
             line(c, 8, 8, 15, 15, color::red, 2);
             line(c, 15, 8, 8, 15, color::red, 2);
         }},
        {"BTN_SAVE", [](Canvas& c) { disk(c); }},
        {"BTN_SAVE_NEW",
         [](Canvas& c) {
             disk(c);
             c.brush.Color_ = color::green;
             // Two bars, 7 x 3 and 3 x 7, cross at their middles to make a plus over the disk's
             // right side.
             c.Fill_Rect(Rect{9, 8, 16, 11});
             c.Fill_Rect(Rect{11, 6, 14, 13});
         }},
        {"BTN_MODIFY",
         [](Canvas& c) {
             page(c, Rect{1, 1, 11, 15});
             // The thick olive stroke is the pencil's shaft; the short black one continues it to
             // the point at the lower left.
             line(c, 6, 13, 14, 5, color::olive, 3);
             line(c, 5, 14, 6, 13, color::black, 2);
         }},
        {"DELETE_BUTTON",
         [](Canvas& c) {
             line(c, 3, 3, 13, 13, color::red, 3);
             line(c, 13, 3, 3, 13, color::red, 3);
         }},
        {"PRINT_BUTTON", [](Canvas& c) { printer(c); }},
        {"PRINT_PREPRINT",
         [](Canvas& c) {
             printer(c);
             line(c, 5, 12, 11, 12, color::maroon);
         }},
        {"PRINT_PREVIEW",
         [](Canvas& c) {
             page(c, Rect{1, 1, 11, 15});
             // The lens has no fill, so the page's lines stay visible through it. The handle would
             // end at (17, 17), past the edge, and is cut off there.
             magnifier(c, 5, 5, ' ');
         }},
        {"FIRST_BUTTON",
         [](Canvas& c) {
             edge_bar(c, 3);
             arrow(c, 'l', color::black);
         }},
        {"PREV_BUTTON", [](Canvas& c) { arrow(c, 'l', color::black); }},
        {"NEXT_BUTTON", [](Canvas& c) { arrow(c, 'r', color::black); }},
        {"LAST_BUTTON",
         [](Canvas& c) {
             edge_bar(c, 12);
             arrow(c, 'r', color::black);
         }},
        {"PROCESS_BUTTON",
         [](Canvas& c) {
             c.brush.Color_ = color::green;
             // Six columns, each 2 wide, lose a pixel at the top and bottom per step: the first is
             // 12 high at x 4, the last 2 high at x 14. The result is a larger right-pointing
             // triangle than arrow() draws.
             for (int i = 0; i < 6; ++i) c.Fill_Rect(Rect{4 + 2 * i, 2 + i, 6 + 2 * i, 14 - i});
         }},
        {"BTN_BAREED",
         [](Canvas& c) {
             box(c, Rect{1, 3, 15, 13}, color::white, color::black);
             // The two strokes meet at (8, 9) and make the envelope's flap.
             line(c, 1, 3, 8, 9, color::black);
             line(c, 8, 9, 15, 3, color::black);
         }},
        {"BTN_ADD_CTRL",
         [](Canvas& c) {
             box(c, Rect{1, 4, 11, 12}, color::white, color::black);
             c.brush.Color_ = color::green;
             // The plus is drawn last, so it lies over the box's right edge.
             c.Fill_Rect(Rect{9, 7, 16, 10});
             c.Fill_Rect(Rect{11, 5, 14, 12});
         }},
        {"MARK_BUTTON",
         [](Canvas& c) {
             box(c, Rect{1, 1, 15, 15}, color::white, color::gray);
             tick(c, color::navy);
         }},
        {"CHOOSE_BUTTON", [](Canvas& c) { tick(c, color::green); }},
        {"VALIDATE_BUTTON", [](Canvas& c) { tick(c, color::navy); }},
        {"FILTER_BUTTON", [](Canvas& c) { funnel(c); }},
        {"FILTER_SEARCH_BUTTON",
         [](Canvas& c) {
             funnel(c);
             // The glass goes over the funnel, whose spout shows through the unfilled lens.
             magnifier(c, 6, 6, ' ');
         }},
        {"PAGESETUP_BUTTON",
         [](Canvas& c) {
             c.pen.Color_ = color::green;
             c.pen.Width = 2;
             c.brush.Style = Brush_Style::clear;
             c.Ellipse(Rect{2, 2, 14, 14});
             c.pen.Width = 1;
             // The ring needed a clear brush, but the fill below needs a solid one.
             c.brush.Style = Brush_Style::solid;
             // Fuchsia is the transparent colour, so this fill works as an eraser: it cuts the
             // ring open at the upper right. The green stroke has to come afterwards, or it would
             // be wiped out too.
             c.brush.Color_ = color::fuchsia;
             c.Fill_Rect(Rect{9, 0, 16, 7});
             line(c, 9, 1, 13, 4, color::green, 2);
         }},
        {"CANCELREPORT_BUTTON",
         [](Canvas& c) {
             c.brush.Color_ = color::red;
             c.pen.Color_ = color::maroon;
             c.Ellipse(Rect{1, 1, 15, 15});
             // Drawn after the red disc, whose fill would otherwise hide the white bar.
             line(c, 4, 8, 12, 8, color::white, 3);
         }},
        {"CUSTOMIZE_BUTTON",
         [](Canvas& c) {
             box(c, Rect{1, 2, 15, 14}, color::white, color::black);
             // Dividers at x 5, 9 and 13 make four columns; the black line at y 5 sets off a
             // heading row.
             for (int x = 5; x < 15; x += 4) line(c, x, 2, x, 14, color::gray);
             line(c, 1, 5, 15, 5, color::black);
         }},
        {"DISPLAY_BUTTON",
         [](Canvas& c) {
             box(c, Rect{1, 1, 15, 11}, color::navy, color::black);
             box(c, Rect{3, 3, 13, 9}, Rgb(200, 230, 255), color::navy);
             c.brush.Color_ = color::gray;
             // The foot starts at y 12, below the screen's frame, and is centred on it: 5 to 11 on
             // a canvas 16 wide.
             c.Fill_Rect(Rect{5, 12, 11, 14});
         }},
        {"EXEL_BUTTON",
         [](Canvas& c) {
             box(c, Rect{1, 1, 15, 15}, color::white, color::green);
             // Rows are ruled at y 5, 9 and 13. The two thick strokes further down cross each
             // other to form an X.
             for (int y = 5; y < 15; y += 4) line(c, 1, y, 15, y, color::green);
             line(c, 6, 1, 6, 15, color::green);
             line(c, 8, 7, 14, 14, color::green, 2);
             line(c, 14, 7, 8, 14, color::green, 2);
         }},
        {"HTML_BTN",
         [](Canvas& c) {
             c.brush.Color_ = Rgb(200, 230, 255);
             c.pen.Color_ = color::navy;
             c.Ellipse(Rect{1, 1, 15, 15});
             // One level and one upright line through the middle turn the disc into a globe.
             line(c, 1, 8, 15, 8, color::navy);
             line(c, 8, 1, 8, 15, color::navy);
         }},
        {"SEND_EMAIL_BTN",
         [](Canvas& c) {
             box(c, Rect{1, 5, 12, 14}, color::white, color::black);
             // The flap's strokes meet at (6, 10); the green arrow above starts outside the
             // envelope and points right.
             line(c, 1, 5, 6, 10, color::black);
             line(c, 6, 10, 12, 5, color::black);
             line(c, 9, 3, 15, 3, color::green, 2);
             line(c, 12, 1, 15, 3, color::green, 2);
         }},
        {"PDF_BTN",
         [](Canvas& c) {
             page(c, Rect{2, 1, 14, 15});
             c.brush.Color_ = color::red;
             // The band is filled after the page and covers its text lines from y 9 to 13.
             c.Fill_Rect(Rect{2, 9, 14, 14});
         }},
        {"ZOOM_IN_BUTTON", [](Canvas& c) { magnifier(c, 1, 1, '+'); }},
        {"ZOOM_OUT_BUTTON", [](Canvas& c) { magnifier(c, 1, 1, '-'); }},
        {"BTN_MENU_AS_BTN",
         [](Canvas& c) {
             // Rows start at y 1, 6 and 11 and columns at x 1 and 8, which gives six small
             // buttons. The steps of 5 and 7 are one more than the 4 and 6 of a button's size, so
             // a gap stays between them.
             for (int y = 1; y < 15; y += 5)
                 for (int x = 1; x < 15; x += 7)
                     box(c, Rect{x, y, x + 6, y + 4}, color::silver, color::black);
         }},
        {"BTN_TOGGEL_OUTLOOK",
         [](Canvas& c) {
             box(c, Rect{1, 2, 15, 14}, color::white, color::black);
             c.brush.Color_ = color::teal;
             c.Fill_Rect(Rect{2, 3, 7, 13});
             // Three white lines, at y 5, 8 and 11, stand for entries and lie on the teal strip,
             // so they come after its fill.
             for (int y = 5; y < 13; y += 3) line(c, 3, y, 6, y, color::white);
         }},
        {"ZELVANES_LOGO",
         [](Canvas& c) {
             c.brush.Color_ = color::teal;
             // Pen and brush share one colour, so the disc shows no separate rim. The white
             // strokes on it join end to end as a Z.
             c.pen.Color_ = color::teal;
             c.Ellipse(Rect{1, 1, 15, 15});
             line(c, 5, 5, 11, 5, color::white, 2);
             line(c, 11, 5, 5, 11, color::white, 2);
             line(c, 5, 11, 11, 11, color::white, 2);
         }},
    };
    return table;
}

// Gives the entry whose name matches regardless of letter case, or null if there is none. The
// pointer leads into the static table, so the caller may keep it but must not free it.
const Drawing* find(const std::string& name) {
    std::string upper = name;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
    for (const auto& [n, d] : drawings()) {
        if (n == upper) return &d;
    }
    return nullptr;
}

// The drawing's picture, drawn on its first use only: every form asks for the same few button
// glyphs again for each of its controls, and each drawing started a painter on a new image.
const Bitmap& drawn(const Drawing& d) {
    // Keyed by the address of the table entry, so d must come from drawings() and not be a
    // temporary copy. Adding to a std::map does not move its elements, so references returned
    // earlier stay valid.
    static std::map<const Drawing*, Bitmap> done;
    auto it = done.find(&d);
    if (it != done.end()) return it->second;
    Bitmap b(16, 16);
    Canvas& c = b.Canvas_();
    c.brush.Color_ = color::fuchsia;
    // The ground is filled before the drawing runs. Pixels the drawing leaves alone, or paints
    // fuchsia itself, become transparent through the two settings below.
    c.Fill_Rect(Rect{0, 0, 16, 16});
    d(c);
    b.set_Transparent_Color(color::fuchsia);
    b.set_Transparent(true);
    // The reference is to the stored copy, not to the local b. If the drawing throws, nothing is
    // stored and the next request draws again.
    return done.emplace(&d, b).first->second;
}

}  // namespace

// Looks the name up without drawing the picture.
bool Has_Named_Bitmap(const std::string& name) { return find(name) != nullptr; }

// For an unknown name the answer is false and bitmap keeps what it held.
bool Load_Named_Bitmap(const std::string& name, Bitmap& bitmap) {
    const Drawing* d = find(name);
    if (d == nullptr) return false;
    bitmap = drawn(*d);
    return true;
}

bool Load_Named_Picture(const std::string& name, Picture& picture) {
    Bitmap b;
    // Loads into a local bitmap first, so picture is left as it was when the name is unknown.
    if (!Load_Named_Bitmap(name, b)) return false;
    picture.Assign_Bitmap(b);
    return true;
}

}  // namespace qzv::plat
