// Layout routines that act on a whole form from outside its class: fitting a form to the
// screen, scaling its controls by ratios, and placing a panel ahead of the controls that share
// its alignment, and making a designed component at its place.
#pragma once

#include <string_view>

#include "platform/gui/control.h"

namespace qzv {

// A form taller than the screen below the top row, or wider than the screen, less 50 pixels is
// shrunk to it and scrolls its controls, which keep their sizes and pass beneath its docked
// panels (made opaque); a control that is no form is shrunk with its controls by the same ratio.
void Fit_Form_To_Screen(plat::WinControl* form, int top = 0);
// Scales every direct child of the form with its children; nothing when both ratios are 0.
void Scale_Form_Controls(plat::WinControl* form, long double ver_ratio, long double hor_ratio);
// Scales the control, then the children of a windowed control, each in turn.
void Scale_Control_Tree(plat::Control* control, long double ver_ratio, long double hor_ratio);
// Adds to left and width the integer part of the horizontal ratio times each, to top and
// height that of the vertical ratio; tab sheets stay as they are.
void Scale_Control(plat::Control* control, long double ver_ratio, long double hor_ratio);
// Puts the panel on the form, docked first (outermost) among the form's controls of that
// alignment.
void Insert_Panel_Before_Aligned(plat::WinControl* form, plat::Control* panel, plat::Align align);

// A new control of the form, named and placed as a form's design places it.
template <class T>
T* Place_Control(plat::WinControl* form, const char* name, int left, int top, int width,
                 int height) {
    T* control = plat::Make<T>(form);
    control->set_Name(name);
    control->set_Parent(form);
    control->SetBounds(left, top, width, height);
    return control;
}

// A new data control of the form at left 16, 22 high, with its id and captions, kept out of the
// form's saved contents.
template <class T>
T* Place_Data_Control(plat::WinControl* form, const char* id, int top, int width,
                      std::string_view a_caption, std::string_view l_caption) {
    T* control = Place_Control<T>(form, id, 16, top, width, 22);
    control->set_ID(id);
    control->Caption().Assign(a_caption, l_caption);
    control->set_Saved2Disk(false);
    return control;
}

}  // namespace qzv
