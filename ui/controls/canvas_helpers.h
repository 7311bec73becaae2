// The drawing helpers of the system's own controls, grids and report surfaces: filling, text in
// a rectangle in either writing direction, 3D edges and bevels, check boxes and cells, and text
// with shadow and gradient effects. They keep the system's drawing look in one place.
#pragma once

#include <string>

#include "core/enumerations.h"
#include "platform/gui/canvas.h"

namespace qzv {

class O_Text_Attributes;

// Horizontal alignments of the text helpers.
enum T_Text_Alignment : int { taLeft = 0, taRight = 1, taCenter = 2 };

// Fills with the colour as a solid brush; the brush style is restored.
void Fill_Rect_Color(plat::Canvas& canvas, const plat::Rect& rect, plat::Color color);
// Transparent text, vertically centred, in the writing direction of the language: right to
// left reading unless centred. Prefix characters are shown as they are; tabs are expanded.
// Wrapped text taller than the rectangle shows the whole lines that fit, from its first.
void Draw_Text_In_Rect(plat::Canvas& canvas, const plat::Rect& rect, const std::string& text,
                       T_Logic word_wrap, T_Language language, int alignment,
                       const plat::Font* font);
// Fills from the first point to the second, both included; the brush colour is restored.
void Fill_Rect_Between_Points(plat::Canvas& canvas, plat::Point first, plat::Point second,
                              plat::Color color);
// A tick three pixels thick inside a 13 by 13 box whose top-left corner is the rectangle's.
void Draw_Check_Mark(plat::Canvas& canvas, plat::Color color, const plat::Rect& rect);
// Sets every pixel whose column plus row, counted from the rectangle's corner, is even.
void Fill_Dotted(plat::Canvas& canvas, plat::Color color, const plat::Rect& rect);
// A 13 by 13 sunken check box centred in the rectangle filled with the colour; kind 1 a tick,
// kind 2 dots.
void Draw_Check_Box(plat::Canvas& canvas, const plat::Rect& rect, plat::Color color, bool active,
                    int kind);
// Fills the cell with the colour; a framed cell gets a two-pixel sunken edge (mirrored for right
// to left) and shrinks by one pixel on every side, another a one-pixel black outline.
void Draw_Cell_Frame(plat::Canvas& canvas, plat::Rect& rect, bool framed, plat::Color color,
                     bool mirrored);
// A strip of the width along the left (else the right) edge and one along the bottom edge.
void Draw_Corner_Strips(plat::Canvas& canvas, const plat::Rect& rect, plat::Color color,
                        bool on_left, int width);
// One cell: optional white top line and side line, optional frame with a focus rectangle, then
// a check box (IS_CHECK), nothing (IS_RADIO to IS_LIST) or the text on one line.
void Paint_Text_Cell(plat::Canvas& canvas, plat::Rect rect, plat::Color color, T_Language language,
                     T_Control_Type kind, int alignment, bool right_side, const plat::Font* font,
                     const std::string& text, int tick_kind, bool active, bool framed,
                     bool top_line);
// Black strips along the right and bottom edges, then a left-aligned Latin text cell.
void Draw_Framed_Text(plat::Canvas& canvas, const std::string& text, const plat::Rect& rect,
                      const plat::Font* font, plat::Color color);
// Fills with the colour, outlines in black and draws the text on one line, Latin direction.
void Draw_Button_Text(plat::Canvas& canvas, const std::string& text, const plat::Rect& rect,
                      int alignment, const plat::Font* font, plat::Color color);
// `width` nested lines: top and left in the first colour, bottom and right in the second.
void Draw_Bevel_Lines(plat::Canvas& canvas, plat::Color top_left, plat::Color bottom_right,
                      int width, const plat::Rect& rect);
// Kind 0 single, 1 double (etched); style 0 none, 1 lowered, 2 raised.
void Draw_Bevel(plat::Canvas& canvas, int kind, int style, int width, const plat::Rect& rect);
// The red, green and blue bytes of a colour (system colours resolved first).
void Color_To_RGB(plat::Color color, int& red, int& green, int& blue);
// Text with the shadow and face effects of the attributes (a fresh set when none is given).
void Draw_Effect_Text(plat::Canvas* canvas, const std::string& text, const plat::Rect& rect,
                      const O_Text_Attributes* attributes, int alignment);
// A grid cell by control kind: check box, radio button, push button ("..." when the text is
// empty) or the text with word wrap. The state indexes are non-zero for checked and enabled.
void Paint_Grid_Cell(plat::Canvas& canvas, plat::Rect rect, plat::Color color,
                     const std::string& text, T_Language language, T_Control_Type kind,
                     int alignment, const plat::Font* font, T_Logic fill, T_Logic marked,
                     int checked_state, int enabled_state, T_Logic button_frame, T_Logic bevel);

}  // namespace qzv
