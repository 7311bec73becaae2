// The drag operations of the data control over the layer's drag events.
#include "ui/controls/control_drag.h"

#include <string>

#include "ui/controls/control_lists.h"
#include "ui/controls/data_control.h"
#include "ui/controls/ui_sessions.h"

namespace qzv {

// Carries a control's text from the mouse press to the drop through session state. Activation
// binds three handlers to the edit part: the press starts the drag and stores the text under the
// session id, the hover test accepts sources whose owning control is named in f_drag_from_ctrls,
// and the drop reads the text back by the same session id. The drop depends on the drag mode set
// by the press, and ends it once handled.
bool Is_Drag_Source(plat::Component* source, std::string_view name) {
    return Control_Has_Id(Find_Own_Control(source), name);
}

void O_Control::on_activate_form() {
    O_MedControl::on_activate_form();
    if (f_edit_ctrl == nullptr) return;
    f_edit_ctrl->OnMouseDown = [this](plat::Component* sender, plat::Mouse_Button button,
                                      plat::Shift_State shift, int x,
                                      int y) { Edit_Mouse_Down(sender, button, shift, x, y); };
    f_edit_ctrl->OnDragOver = [this](plat::Component* sender, plat::Component* source, int x, int y,
                                     plat::Drag_State state, bool& accept) {
        Edit_Drag_Over(sender, source, x, y, state, accept);
    };
    f_edit_ctrl->OnDragDrop = [this](plat::Component* sender, plat::Component* source, int x,
                                     int y) { Edit_Drag_Drop(sender, source, x, y); };
}

void O_Control::Edit_Mouse_Down(plat::Component* sender, plat::Mouse_Button button,
                                plat::Shift_State shift, int x, int y) {
    (void)sender, (void)shift, (void)x, (void)y;
    if (button != plat::Mouse_Button::left) return;
    if (f_drag_begin_accept == Logic_False || f_edit_ctrl == nullptr) return;
    // The session's drag mode and text are set after the layer's drag has begun; Edit_Drag_Drop
    // needs both, the mode as its permission and the text as the value to take over.
    f_edit_ctrl->Begin_Drag(true);
    const std::string session = session_id();
    Begin_Drag_Mode(session);
    Set_Drag_Text(session, AsText());
}

void O_Control::Edit_Drag_Over(plat::Component* sender, plat::Component* source, int x, int y,
                               plat::Drag_State state, bool& accept) {
    (void)sender, (void)x, (void)y, (void)state;
    if (f_drag_over_accept == Logic_False) return;
    // Refusal is the starting answer, so an empty f_drag_from_ctrls accepts no source.
    accept = false;
    for (const Text_Line& name : f_drag_from_ctrls) {
        if (Is_Drag_Source(source, name.text)) {
            accept = true;
            return;
        }
    }
}

void O_Control::Edit_Drag_Drop(plat::Component* sender, plat::Component* source, int x, int y) {
    (void)x, (void)y;
    const std::string session = session_id();
    if (f_drag_over_accept == Logic_False || !Is_Drag_Mode_On(session)) return;
    // A drop on the part the drag started from changes no text and only ends the drag mode.
    if (sender != source) {
        int err = 0;
        if (f_drag_before_event) f_drag_before_event(sender, source, err);
        // Read after the before-event, so a text changed by that handler is what a failed
        // validation puts back.
        const std::string kept = AsText();
        set_AsText(Get_Drag_Text(session));
        if (DoValidate() == Logic_False)
            set_AsText(kept);
        else if (f_drag_after_event)
            f_drag_after_event(sender, source);
    }
    End_Drag_Mode(session);
}

}  // namespace qzv
