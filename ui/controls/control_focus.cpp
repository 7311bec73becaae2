// The focus protocol of the controls with value buffers, on the layer's enter and exit calls: a
// control is entered only when it pre-validates and left only when its value validates. A
// refused entry passes the focus on in the direction of the last move, and a run in which every
// control refused drops the form's focus instead of going round for ever; a refused exit keeps
// the focus where it is.
#include <vector>

#include "platform/gui/application.h"
#include "platform/gui/form.h"
#include "platform/gui/page_control.h"
#include "ui/controls/form_data.h"
#include "ui/controls/med_control.h"

namespace qzv {

namespace {

// The last tab-stop child of a control: among its visible windowed children that are tab
// stops, the one whose tab order is their count less one, or the only one.
plat::WinControl* Last_Tab_Stop_Child(const plat::WinControl& control) {
    std::vector<plat::WinControl*> stops;
    for (plat::Control* child : control.Controls()) {
        auto* windowed = dynamic_cast<plat::WinControl*>(child);
        if (windowed != nullptr && windowed->Visible() && windowed->TabStop())
            stops.push_back(windowed);
    }
    if (stops.size() == 1) return stops.front();
    for (plat::WinControl* c : stops)
        if (c->TabOrder() == static_cast<int>(stops.size()) - 1) return c;
    return nullptr;
}

// Whether the form's own work keeps its controls from validating on exit.
bool Form_Skips_Validation(const plat::Form* form, Form_Data_Owner* root) {
    if (form == nullptr) return false;
    if (!form->Visible() || form->Is_Destroying()) return true;
    if (root == nullptr) return false;
    const T_Form_state& state = root->form_data().form_state;
    return state.Has(foClear) || state.Has(foClose) || state.Has(foHidden) || state.Has(foFocus);
}

}  // namespace

void O_MedControl::DoEnter() {
    // Taking the focus back after a refused exit: nothing to check again.
    if (F_Exit_Flag == cmsFailExit) return;
    F_Enter_Flag = cmsTryEnter;
    Form_Data_Owner* root = Holding_Root_Form(this);
    plat::Form* form = Parent_Form();
    if (!Is_Pre_Form(root) || form == nullptr) {
        O_CustomControl::DoEnter();
        return;
    }
    o_form_data& data = root->form_data();
    if (data.controled_not_entered == this) {
        // Every control of the cycle refused: the form lets go of the focus after this move,
        // as a focus move of its own, so that nothing validates on the way out.
        data.controled_not_entered = nullptr;
        F_Enter_Flag = cmsEnter;
        plat::Post_Call(form, [form, root] {
            T_Form_state& state = root->form_data().form_state;
            const bool moving = state.Has(foFocus);
            state.Include(foFocus);
            form->Drop_Focus();
            if (!moving) state.Exclude(foFocus);
        });
        return;
    }
    if (data.form_state.Has(foHidden)) return;
    if (DoPreValidate() == Logic_True) {
        F_Enter_Flag = cmsEnter;
        assign_Old_Value();
        data.controled_not_entered = nullptr;
        O_CustomControl::DoEnter();
        Clear2Empty_String();
        return;
    }
    F_Enter_Flag = cmsFailEnter;
    if (data.controled_not_entered == nullptr) data.controled_not_entered = this;
    // On past the control and whatever lies inside it.
    plat::WinControl* from = this;
    while (plat::WinControl* child = Last_Tab_Stop_Child(*from)) from = child;
    form->SelectNext(from, Last_Focus_Direction() != 0, true);
}

bool O_MedControl::DoExit() {
    if (Changed_Since_Validate() == Logic_True || F_Exit_Flag == cmsFailExit)
        F_Exit_Flag = cmsTryExit;
    Adjust_Entry_Text();
    if (auto* sheet = dynamic_cast<plat::Tab_Sheet*>(Parent()); sheet && sheet->Focused())
        return true;
    if (Form_Skips_Validation(Parent_Form(), Holding_Root_Form(this))) {
        F_Exit_Flag = cmsExit;
        return true;
    }
    if (F_Enter_Flag != cmsEnter) return true;
    if (DoValidate() == Logic_True) {
        F_Exit_Flag = cmsExit;
        return O_CustomControl::DoExit();
    }
    F_Exit_Flag = cmsFailExit;
    return false;
}

}  // namespace qzv
