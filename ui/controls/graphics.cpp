// The drawn controls' root: language and mirroring, captions and hints, the caption's placing.
#include "ui/controls/graphics.h"

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "core/system_params.h"
#include "core/text_basics.h"
#include "data/captions.h"
#include "data/display_defaults.h"
#include "ui/controls/abs_control.h"
#include "ui/controls/canvas_helpers.h"
#include "ui/controls/font_texts.h"
#include "ui/controls/form_data.h"

namespace qzv {

// Keeps a caption and a hint in two languages and places a windowless control by the writing
// direction of its own language. Create hooks the change events of both texts to the control, so
// it has to run before they are used. A new language passes through set_Language, which refreshes
// the texts and mirrors the control when the direction turns; F_Old_Direction remembers the
// direction it was last placed for. Painting runs from Paint_Caption through Caption_Origin, which
// computes the position, to Draw_Effect_Text.
O_Graphics::O_Graphics(plat::Component* owner) : plat::GraphicControl(owner) {}

O_Graphics::~O_Graphics() = default;

void O_Graphics::Create() {
    plat::GraphicControl::Create();
    F_Language = Get_Lang2();
    // Left to right is taken as the starting placement whatever language was read above, so the
    // first Check_Direction with a parent mirrors a right-to-left control from its left-to-right
    // coordinates.
    F_Old_Direction = 1;
    // Caption() hands out the caption object itself; this event is how a change made on it reaches
    // the control. Caption_Changed is virtual, so a derived control can do more than repaint.
    F_Caption.set_OnChange([this](Object*) { Caption_Changed(); });
    F_Hint.set_OnChange([this](Object*) { Refresh_Hint(); });
    plat::GraphicControl::set_Transparent(true);
    set_ParentFont(false);
}

const std::string& O_Graphics::Text_Of(const O_Text& text, T_Language language) {
    return language == Get_Lang1() ? text.AText() : text.LText();
}

void O_Graphics::set_Transparent(bool on) { plat::GraphicControl::set_Transparent(on); }

void O_Graphics::set_WordWrap(bool on) {
    if (on == F_WordWrap) return;
    F_WordWrap = on;
    Invalidate();
}

void O_Graphics::Caption_Changed() { Invalidate(); }

void O_Graphics::Refresh_Hint() { plat::GraphicControl::set_Hint(Text_Of(F_Hint, F_Language)); }

void O_Graphics::Color_Changed() { plat::GraphicControl::Color_Changed(); }

void O_Graphics::Font_Changed() { plat::GraphicControl::Font_Changed(); }

int O_Graphics::Direction() const { return Get_Lang_Direction(F_Language); }

void O_Graphics::Check_Direction() {
    const int direction = Direction();
    // Without a parent the old direction stays as it was, so the mirroring remains pending until a
    // later call finds one.
    if (direction == F_Old_Direction || Parent() == nullptr) return;
    Mirror_Position();
    // Mirroring twice restores the first position, so the direction is recorded to keep the next
    // call from undoing this one.
    F_Old_Direction = direction;
}

void O_Graphics::set_Language(T_Language language) {
    // Runs before the early return, so setting the same language again still carries out a
    // mirroring that was put off for lack of a parent.
    Check_Direction();
    if (language == F_Language) return;
    F_Language = language;
    Refresh_Hint();
    Language_Changed();
    // Only now does F_Language hold the new value; the call at the top still judged by the old
    // language.
    Check_Direction();
    Adjust_To_Language();
}

void O_Graphics::set_Hint(const O_Text& hint) { F_Hint.Assign(hint.AText(), hint.LText()); }

void O_Graphics::set_Align_Horizontal(T_Hor_Alignment align) {
    if (align == F_Align_Horizontal) return;
    F_Align_Horizontal = align;
    Invalidate();
}

void O_Graphics::set_Align_Virtical(T_Ver_Alignment align) {
    if (align == F_Align_Virtical) return;
    F_Align_Virtical = align;
    Invalidate();
}

void O_Graphics::set_Spacing_Ver(int spacing) {
    if (spacing < 0 || spacing == F_Spacing_Ver) return;
    F_Spacing_Ver = spacing;
    Invalidate();
}

void O_Graphics::set_Spacing_Hor(int spacing) {
    if (spacing < 0 || spacing == F_Spacing_Hor) return;
    F_Spacing_Hor = spacing;
    Invalidate();
}

// Taking the margin by reference lets the four margin setters share one comparison and repaint.
// Unlike the spacings, negative values are accepted.
void O_Graphics::set_margin(int& margin, int value) {
    if (value == margin) return;
    margin = value;
    Invalidate();
}

void O_Graphics::Language_Changed() {
    if (Parent() == nullptr) return;
    Set_Caption_Text();
    Invalidate();  // the caption is drawn anew at the next painting
    if (F_OnChange_Language) F_OnChange_Language(this);
}

void O_Graphics::Paint_Caption(plat::Canvas& canvas) {
    if (!Visible()) return;
    // The font: the title font of the display defaults, else the control's own.
    O_Text_Attributes attributes;
    const O_Defaults& defaults = Get_Defaults();
    if (F_UseDefaults && defaults.is_loaded() == Logic_True)
        attributes.Assign(defaults.F_Title_Attributes);
    else
        attributes.F_Font_astext = Font_To_Text(Font_());
    // Must come before the measuring below, which uses the canvas font. Without the defaults the
    // canvas keeps the font it came with.
    if (F_UseDefaults) Assign_Font_From_Text(canvas.font, attributes.F_Font_astext);

    const std::string text = Caption_astext();
    const int w = canvas.Text_Width(text);
    const int h = -canvas.font.Height();
    const plat::Point origin = Caption_Origin(w, h);
    const int x = origin.X, y = origin.Y;
    const bool left_to_right = Direction() == 1;
    // An origin of (10, 5) with w = 60 and h = 13 gives the rectangle 10, 4, 70, 20.
    const plat::Rect rect{x, y - 1, x + w, y + h + 2};
    if (Transparent()) {
        canvas.brush.Style = plat::Brush_Style::clear;
    } else {
        Fill_Rect_Color(canvas, rect, Color_());
    }
    // Left and right swap in right-to-left writing: haLeft gives taLeft when left_to_right is true
    // and taRight when it is false.
    const int alignment = F_Align_Horizontal == haCenter                     ? taCenter
                          : (F_Align_Horizontal == haRight) == left_to_right ? taRight
                                                                             : taLeft;
    Draw_Effect_Text(&canvas, text, rect, &attributes, alignment);
}

plat::Point O_Graphics::Caption_Origin(int w, int h) const {
    const int width = Width(), height = Height();
    int y = F_Top_Margin;
    if (F_Align_Virtical == vaBottom)
        y = height - F_Bottom_Margin;
    else if (F_Align_Virtical == vaCenter)
        y = height / 2 - h / 2;

    // With width 200, line width 1, horizontal spacing 4, no margins and w = 50, near_left is 10
    // and near_right is 139. The direction decides below which of them haLeft and haRight take.
    const int near_left = F_Left_Margin + F_Line_Width + F_Spacing_Hor + 5;
    const int near_right = width - F_Right_Margin - 2 * F_Line_Width - F_Spacing_Hor - w - 5;
    const bool left_to_right = Direction() == 1;
    int x = (width - F_Left_Margin - F_Right_Margin) / 2 + F_Left_Margin - w / 2;
    if (F_Align_Horizontal == haLeft)
        x = left_to_right ? near_left : near_right;
    else if (F_Align_Horizontal == haRight)
        x = left_to_right ? near_right : near_left;

    // Inside, a bottom caption moves up by its own height as well: height 100, h = 13 and line
    // width 1 give y = 85. The other locations drop the vertical margins for top and bottom; a
    // vertically centred caption is the same in both cases.
    if (F_Caption_Location == flInside) {
        if (F_Align_Virtical == vaTop) y += F_Spacing_Ver + F_Line_Width + 1;
        if (F_Align_Virtical == vaBottom) y -= F_Spacing_Ver + F_Line_Width + h + 1;
    } else {
        if (F_Align_Virtical == vaTop) y = 0;
        if (F_Align_Virtical == vaBottom) y = height - h - 1;
    }
    return plat::Point{x, y};
}

void O_Graphics::Mirror_Position() {
    if (Parent() == nullptr) return;
    // In a parent 400 wide, a control at 10 with width 100 moves to 290; the same step from 290
    // gives 10 again.
    set_Left(Parent()->ClientWidth() - Left() - Width());
    Invalidate();
}

void O_Graphics::Adjust_To_Language() {}

void O_Graphics::Set_Caption_Text() {
    if (Get_Session_Main_Params(session_id()).Use_Caption_Text() == Logic_False) return;
    if (Is_Empty_Text(F_Caption_Id)) return;
    F_Caption.Assign(Get_ACaption_Text(F_Caption_Id, F_Caption.AText()),
                     Get_LCaption_Text(F_Caption_Id, F_Caption.LText()));
}

void O_Graphics::set_Caption_Id(std::string_view id) {
    F_Caption_Id = id;
    Set_Caption_Text();
}

std::string O_Graphics::Caption_astext() const { return Text_Of(F_Caption, F_Language); }

void O_Graphics::Click() {
    plat::GraphicControl::Click();
    // The cast also answers null for a missing form, so a control without an owning form just ends
    // its own click.
    if (auto* form = dynamic_cast<plat::Control*>(Owning_Root_Form(this))) form->Click();
}

void O_Graphics::ChangeScale(int m, int d) {
    if (m == d || d == 0) return;
    const double ratio = static_cast<double>(m) / d;
    // Scaling by 120 / 96 gives a ratio of 1.25: a left of 10 becomes 12.5 and rounds to 12, a
    // left of 14 becomes 17.5 and rounds to 18.
    SetBounds(Round_Half_Even(Left() * ratio), Round_Half_Even(Top() * ratio),
              Round_Half_Even(Width() * ratio), Round_Half_Even(Height() * ratio));
}

std::string O_Graphics::session_id() const {
    if (Form_Data_Owner* form = Owning_Root_Form(this)) return form->form_data().session_id;
    return Default_Session_Id();
}

std::string O_Graphics::Owner_Module_Id() const {
    Form_Data_Owner* form = Owning_Root_Form(this);
    return form ? form->Owner_Module_Id() : std::string();
}

void O_Graphics::clear_area(plat::Canvas& canvas) {
    if (Parent() == nullptr) return;
    Fill_Rect_Color(canvas, ClientRect(), Color_());
}

}  // namespace qzv
