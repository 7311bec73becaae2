// Fitting forms to the screen, scaling controls and docking a panel first.
#include "ui/forms/form_layout.h"

#include <algorithm>
#include <vector>

#include "platform/gui/form.h"
#include "platform/gui/page_control.h"
#include "ui/controls/screen_measures.h"

namespace qzv {

namespace {
// The room the screen keeps around a fitted form.
constexpr int Screen_Margin = 50;

// The part of a ratio times a value, cut toward zero.
int scaled_part(long double ratio, int value) { return static_cast<int>(ratio * value); }

// Shrinks the size to the limit; answers the (negative) ratio of the change, 0 when it fits.
long double fit(int& size, int limit) {
    if (limit >= size || size == 0) return 0;
    const long double ratio = -static_cast<long double>(size - limit) / size;
    size = limit;
    return ratio;
}
}  // namespace

void Fit_Form_To_Screen(plat::WinControl* form, int top) {
    if (form == nullptr) return;
    int height = form->Height(), width = form->Width();
    const long double ver_ratio = fit(height, Screen_Height() - std::max(0, top) - Screen_Margin);
    const long double hor_ratio = fit(width, Screen_Width() - Screen_Margin);
    if (ver_ratio == 0 && hor_ratio == 0) return;
    form->SetBounds(form->Left(), form->Top(), width, height);
    // A form keeps its controls' sizes and scrolls them; anything else is shrunk with them.
    if (auto* window = dynamic_cast<plat::Form*>(form)) {
        window->set_AutoScroll(true);
        // The controls scroll beneath the docked panels (the footer): a see-through panel
        // would show them across its own texts.
        for (plat::Control* c : window->Controls())
            if (c->Align_() != plat::Align::none && c->Transparent()) c->set_Transparent(false);
    } else {
        Scale_Form_Controls(form, ver_ratio, hor_ratio);
    }
}

void Scale_Form_Controls(plat::WinControl* form, long double ver_ratio, long double hor_ratio) {
    if (form == nullptr || (ver_ratio == 0 && hor_ratio == 0)) return;
    for (plat::Control* c : std::vector<plat::Control*>(form->Controls()))
        Scale_Control_Tree(c, ver_ratio, hor_ratio);
}

void Scale_Control_Tree(plat::Control* control, long double ver_ratio, long double hor_ratio) {
    Scale_Control(control, ver_ratio, hor_ratio);
    if (auto* windowed = dynamic_cast<plat::WinControl*>(control))
        for (plat::Control* c : std::vector<plat::Control*>(windowed->Controls()))
            Scale_Control_Tree(c, ver_ratio, hor_ratio);
}

void Scale_Control(plat::Control* control, long double ver_ratio, long double hor_ratio) {
    if (control == nullptr || dynamic_cast<plat::Tab_Sheet*>(control) != nullptr) return;
    control->SetBounds(control->Left() + scaled_part(hor_ratio, control->Left()),
                       control->Top() + scaled_part(ver_ratio, control->Top()),
                       control->Width() + scaled_part(hor_ratio, control->Width()),
                       control->Height() + scaled_part(ver_ratio, control->Height()));
    control->Invalidate();
}

void Insert_Panel_Before_Aligned(plat::WinControl* form, plat::Control* panel, plat::Align align) {
    if (form == nullptr || panel == nullptr) return;
    std::vector<plat::Control*> aligned;
    for (plat::Control* c : form->Controls())
        if (c != panel && c->Align_() == align) aligned.push_back(c);
    for (auto it = aligned.rbegin(); it != aligned.rend(); ++it) (*it)->set_Parent(nullptr);
    // Docking goes by position: the panel stands beyond the far edge of its alignment, so it
    // is docked first, as the outermost of them.
    const plat::Rect client = form->ClientRect();
    int left = panel->Left(), top = panel->Top();
    switch (align) {
        case plat::Align::top:
            top = client.Top - panel->Height();
            break;
        case plat::Align::bottom:
            top = client.Bottom;
            break;
        case plat::Align::left:
            left = client.Left - panel->Width();
            break;
        case plat::Align::right:
            left = client.Right;
            break;
        default:
            break;
    }
    panel->set_Parent(nullptr);
    panel->SetBounds(left, top, panel->Width(), panel->Height());
    panel->set_Parent(form);
    for (plat::Control* c : aligned) c->set_Parent(form);
}

}  // namespace qzv
