// The display boxes: the box, its value text and the modes they take.
#include "ui/controls/display_boxes.h"

#include "core/main_settings.h"
#include "core/numbers.h"
#include "data/display_defaults.h"
#include "ui/controls/canvas_helpers.h"
#include "ui/controls/font_texts.h"

namespace qzv {

O_Custom_Display_Edit::O_Custom_Display_Edit(plat::Component* owner) : O_Control(owner) {}

O_Custom_Display_Edit::~O_Custom_Display_Edit() = default;

void O_Custom_Display_Edit::Create() {
    O_Control::Create();
    SetBounds(Left(), Top(), 120, 20);
    F_Org_Ctrl_Mode = CONTROL_IS_DISPLAYED_NON_STOP;
    F_Mode = CONTROL_IS_DISPLAYED_NON_STOP;
    F_Date_Type_Original = Logic_True;
    // This is a copy taken at creation. A later change of Main_Data().Date_Type reaches the box
    // when set_Date_Type_Original is called with Logic_True again.
    F_Date_Type = Main_Data().Date_Type;
}

void O_Custom_Display_Edit::Put_Mode(T_Control_Mode mode) {
    if (mode != CONTROL_IS_DISPLAYED_NON_STOP && !Mode_Is_Hidden(mode)) return;
    O_Control::Put_Mode(mode);
}

plat::Rect O_Custom_Display_Edit::Box_Rect() const {
    if (right2left() == Logic_True)
        return plat::Rect{static_cast<int>(Get_Defaults().Shadow_Depth()), 0, Edit_Width(),
                          ClientHeight()};
    // With a client width of 200 and an edit width of 120 the box runs from 80 to 199.
    return plat::Rect{ClientWidth() - Edit_Width(), 0, ClientWidth() - 1, ClientHeight()};
}

// The language is not needed: nothing is drawn here, and Box_Text fetches the value of the current
// language when the invalidated area is painted.
void O_Custom_Display_Edit::Show_Buffer(T_Language language) {
    (void)language;
    if (Is_Hidden() == Logic_True) return;
    plat::Rect box = Box_Rect();
    // One pixel less on each side leaves the flat frame out of the repaint, since a new value
    // changes just what lies inside it.
    box.Inflate(-1, -1);
    Invalidate_Rect(box);
}

void O_Custom_Display_Edit::Paint(plat::Canvas& canvas) {
    if (Is_Hidden() == Logic_True) return;
    O_Control::Paint(canvas);
    plat::Rect box = Box_Rect();
    if (Get_Defaults().F_Edit_Ctrl3D != Logic_True) {
        canvas.brush.Color_ = plat::color::window_frame;
        canvas.Frame_Rect(box);
        // Paint_Text fills the whole rectangle it is given, so the box shrinks first; otherwise
        // the fill would cover the frame just drawn.
        box.Inflate(-1, -1);
    } else {
        canvas.Draw_Edge(box, plat::Edge::sunken);
    }
    Paint_Text(canvas, box, right2left() == Logic_True);
}

std::string O_Custom_Display_Edit::Box_Text() {
    const std::unique_ptr<O_Value> shown = Get_Displayed_Data(Language());
    switch (F_Data_Type) {
        case IS_NUMBER:
            return Format_Num_Decimals(Decimals(), false, shown->AsNum());
        case IS_DATE: {
            O_Date date(F_Date_Type);
            date.set_Date_Buffer(shown->AsDate());
            return date.Get_Str(F_Date_Format, Language());
        }
        default:
            return shown->AsText();
    }
}

void O_Custom_Display_Edit::Paint_Text(plat::Canvas& canvas, const plat::Rect& rect,
                                       bool right_aligned) {
    set_Caption(Ctrl_Caption(Language()));
    const O_Defaults& defaults = Get_Defaults();
    Fill_Rect_Color(canvas, rect, defaults.F_Disable_Edit_Color);
    const std::string text = Box_Text();
    if (F_Data_Type == IS_NUMBER) right_aligned = true;
    plat::Rect text_rect = rect;
    // The gap follows the writing direction, not the alignment: a number in a left-to-right
    // language is right-aligned, yet its gap stays on the left. A rectangle that starts at 80 then
    // gives text space from 83.
    if (right2left() == Logic_True)
        text_rect.Right -= 2;
    else
        text_rect.Left += 3;
    const plat::Font font = Font_From_Text(defaults.F_Edit_Font_astext);
    Draw_Text_In_Rect(canvas, text_rect, text, Logic_False, Language(),
                      right_aligned ? taRight : taLeft, &font);
}

void O_Custom_Display_Edit::Defaults_Changed() {
    if (!F_UseDefaults) return;
    const O_Defaults& defaults = Get_Defaults();
    set_Font(Font_From_Text(defaults.F_Edit_Font_astext));
    set_Ctl3D(defaults.F_Edit_Ctrl3D == Logic_True);
    set_Color(defaults.F_Disable_Edit_Color);
}

// ---- The published kinds ----------------------------------------------------------------------

void O_Display_Text_Edit::Create() {
    O_Custom_Display_Edit::Create();
    F_Single_Value = Logic_False;
}

void O_Display_Num_Edit::Create() {
    O_Custom_Display_Edit::Create();
    set_Data_Type(IS_NUMBER);
}

void O_Display_Date_Edit::Create() {
    O_Custom_Display_Edit::Create();
    set_Data_Type(IS_DATE);
    F_Date_Format = DD_MM_YY;
}

// The format matters when Box_Text turns the value into text, so a repaint is enough and the
// stored date is not touched.
void O_Display_Date_Edit::set_Date_Format(T_Date_Format format) {
    F_Date_Format = format;
    Invalidate();
}

void O_Display_Date_Edit::set_Date_Type(T_Date_Type type) {
    F_Date_Type = type;
    Invalidate();
}

// Switching on overwrites a type given by set_Date_Type with the program's current one. Switching
// off keeps the type in use, and set_Date_Type in turn leaves this flag as it is.
void O_Display_Date_Edit::set_Date_Type_Original(T_Logic on) {
    F_Date_Type_Original = on;
    if (on == Logic_True) F_Date_Type = Main_Data().Date_Type;
    Invalidate();
}

}  // namespace qzv
