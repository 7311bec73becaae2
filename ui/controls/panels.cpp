// The framework's panels: border edge and frame painting, and the caption label.
#include "ui/controls/panels.h"

#include "core/basic_sessions.h"
#include "core/system_params.h"
#include "core/text_basics.h"
#include "data/captions.h"
#include "data/display_defaults.h"
#include "ui/controls/canvas_helpers.h"
#include "ui/controls/font_texts.h"

namespace qzv {

namespace {

// One row of the rectangle, `row` counted from its top (negative: from its bottom).
void fill_row(plat::Canvas& canvas, const plat::Rect& r, int row, plat::Color color) {
    // For a rectangle from 0 to 41, row 1 gives y 1, row -1 gives y 40 (the last row) and row -2
    // gives y 39.
    const int y = row >= 0 ? r.Top + row : r.Bottom + row;
    Fill_Rect_Color(canvas, plat::Rect{r.Left, y, r.Right, y + 1}, color);
}

}  // namespace

// ---- O_Custom_Panel ---------------------------------------------------------------------------

void O_Custom_Panel::Create() {
    O_PreControl::Create();
    SetBounds(Left(), Top(), 185, 41);
    set_BevelOuter(plat::Bevel::raised);
    set_BevelWidth(1);
    set_Transparent(true);
}

void O_Custom_Panel::Init_Control_Type() { F_Control_Type = IS_PANEL; }

void O_Custom_Panel::after_activate_form() { O_PreControl::after_activate_form(); }

void O_Custom_Panel::Paint(plat::Canvas& canvas) {
    O_PreControl::Paint(canvas);
    plat::Rect r = ClientRect();
    if (F_BorderEdge) {
        // A raised edge along the top, an etched one along the bottom.
        fill_row(canvas, r, 0, plat::color::light_3d);
        fill_row(canvas, r, 1, plat::color::btn_highlight);
        fill_row(canvas, r, -2, plat::color::btn_shadow);
        fill_row(canvas, r, -1, plat::color::btn_highlight);
    }
    if (!F_Frame) return;
    // The outer bevel is painted before the inner one, and both after the edge rows, so the frame
    // covers the edge where they meet. A lowered bevel passes the shadow colour first, a raised
    // one the highlight, which swaps the lit and dark sides.
    for (const plat::Bevel bevel : {BevelOuter(), BevelInner()}) {
        if (bevel == plat::Bevel::none) continue;
        const bool lowered = bevel == plat::Bevel::lowered;
        const plat::Color shadow = plat::color::btn_shadow, light = plat::color::btn_highlight;
        canvas.Frame_3D(r, lowered ? shadow : light, lowered ? light : shadow, BevelWidth());
    }
}

void O_Custom_Panel::set_Frame(bool on) {
    // Setting the same value again returns early and so causes no repaint.
    if (on == F_Frame) return;
    F_Frame = on;
    Invalidate();
}

void O_Custom_Panel::set_BorderEdge(bool on) {
    if (on == F_BorderEdge) return;
    F_BorderEdge = on;
    Invalidate();
}

// ---- O_caption_Panel --------------------------------------------------------------------------

void O_caption_Panel::Create() {
    O_Custom_Panel::Create();
    // The label does not exist yet while the inherited Create runs; the null checks in
    // Apply_Defaults and Show_Caption_Label cover calls that come that early.
    F_Label = plat::Make<plat::Label>(this);
    F_Label->set_Parent(this);
    F_Label->set_Transparent(true);
}

void O_caption_Panel::Apply_Defaults() {
    O_Custom_Panel::Apply_Defaults();
    Show_Caption_Label(Ctrl_Caption(Language()));
    if (F_UseDefaults && F_Label != nullptr) {
        // The font is changed in a copy and handed back through set_Font, so the label receives
        // the finished font in one step.
        plat::Font font = F_Label->Font_();
        Assign_Font_From_Text(font, Get_Defaults().Title_Font_astext());
        F_Label->set_Font(font);
    }
}

void O_caption_Panel::Set_Caption_Text() {
    if (Get_Session_Main_Params(session_id()).Use_Caption_Text() == Logic_False) return;
    if (const std::string id = Caption_Id(); !Is_Empty_Text(id)) {
        // The empty fallback marks a text that was not found, and each language is tested by
        // itself: if just the second text exists, the Latin caption is replaced and the Arabic one
        // stays.
        const std::string first = Get_ACaption_Text(id, "");
        const std::string second = Get_LCaption_Text(id, "");
        if (!first.empty()) F_Cap.set_AText(first);
        if (!second.empty()) F_Cap.set_LText(second);
    }
    Show_Caption_Label(Ctrl_Caption(Language()));
}

void O_caption_Panel::Refresh_Caption() {
    O_Custom_Panel::Refresh_Caption();
    Show_Caption_Label(Ctrl_Caption(Language()));
}

void O_caption_Panel::Show_Caption_Label(const std::string& text) {
    // An unchanged text returns before the alignment is set, so the label moves to the top and is
    // centred only once a text differs from the one it has.
    if (F_Label == nullptr || F_Label->Caption() == text) return;
    F_Label->set_Align(plat::Align::top);
    F_Label->set_Alignment(plat::Text_Align::center);
    // The label paints on the panel, so its old text goes with the next painting.
    F_Label->set_Caption(text);
    Invalidate();
}

}  // namespace qzv
