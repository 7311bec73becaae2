// The placed controls of the small dialogs.
#include "ui/forms/dialog_controls.h"

#include <algorithm>

#include "ui/controls/buttons.h"
#include "ui/controls/code_edits.h"
#include "ui/forms/form_properties.h"
#include "ui/forms/process_form.h"

namespace qzv {

void Set_Dialog_Frame(O_Form* form, const char* name, int width, int height,
                      std::string_view a_title, std::string_view l_title) {
    form->set_Name(name);
    form->set_ClientWidth(width);
    // The footer's version text never covers the buttons of the last row.
    form->set_Designed_ClientHeight(height);
    form->set_Position(plat::Form_Position::screen_center);
    form->Title().Assign(a_title, l_title);
}

// The id becomes both the component name and the control ID, so the one string has to suit both.
// The control was already created by its caller with an owner; this only parents, places and
// configures it, which lets the Place_Captioned template hand back the caller's own control type.
void Place_Captioned_Control(O_MedControl* control, O_Form* form, const char* id, int left, int top,
                             int width, int caption_width, std::string_view a_caption,
                             std::string_view l_caption, T_Control_Mode mode) {
    control->set_Name(id);
    control->set_Parent(form);
    control->SetBounds(left, top, width, 22);
    control->set_ID(id);
    control->Caption().Assign(a_caption, l_caption);
    control->set_Caption_Width(caption_width);
    control->set_Saved2Table(Logic_False);
    control->Force_Mode(mode);
}

O_EDIT* Place_Dialog_Edit(O_Form* form, const char* id, int top, std::string_view a_caption,
                          std::string_view l_caption, T_Control_Mode mode) {
    auto* edit = plat::Make<O_EDIT>(form);
    edit->set_SizeInChar(50);
    edit->set_Case_Sensitive(Logic_True);
    Place_Captioned(edit, form, id, 10, top, 330, 130, a_caption, l_caption, mode);
    // The 130 caption and this 200 edit together fill the 330 given as the control's width; change
    // one and the others must follow.
    edit->set_Edit_Width(200);
    return edit;
}

O_IFFrmProp* Place_Form_Properties(O_Form* form, const char* id) {
    auto* prop = plat::Make<O_IFFrmProp>(form);
    prop->set_Name("O_IFFrmProp1");
    prop->set_Parent(form);
    prop->set_Id(id);
    return prop;
}

// The form given to Make owns the component. Callers keep the returned pointer only to attach
// their handlers and do not free it.
O_PFrmProp* Place_Process_Properties(O_Form* form, std::string_view id) {
    auto* prop = plat::Make<O_PFrmProp>(form);
    prop->set_Name("O_PFrmProp1");
    prop->set_Parent(form);
    prop->set_Id(id);
    return prop;
}

O_UserBtn* Place_Dialog_Button(O_Form* form, const char* name, int left, int top,
                               std::string_view a_caption, std::string_view l_caption) {
    auto* button = plat::Make<O_UserBtn>(form);
    button->set_Name(name);
    button->set_Parent(form);
    // The captions must be in place before Captions_Width measures them below.
    button->Caption().Assign(a_caption, l_caption);
    // Wide enough for the caption of either language; a button of the same row placed before
    // and widened so pushes this one to its right.
    const int width = std::max(100, button->Captions_Width());
    for (plat::Control* other : form->Controls()) {
        const auto* before = dynamic_cast<const O_UserBtn*>(other);
        // A row is recognised by an exactly equal top, so buttons meant to share one must be given
        // the same value. The new button is already parented here and has to be skipped itself.
        if (before == nullptr || before == button || before->Top() != top) continue;
        // Only a button starting at or left of the wanted place can push. One at 10 that grew to
        // 130 wide ends at 140, so a place of 120 falls before 144 and moves to 144; at the plain
        // width of 100 the limit is 114 and 120 stays.
        if (before->Left() <= left && left < before->Left() + before->Width() + 4)
            left = before->Left() + before->Width() + 4;
    }
    button->SetBounds(left, top, width, 25);
    return button;
}

bool Key_Presses_Button(plat::Key_Code& key, plat::Key_Code wanted, O_UserBtn* button) {
    if (key != wanted || !button->Enabled()) return false;
    // The key is consumed before the click, so it already reads 0 while the button's handler runs.
    // A disabled button leaves the key untouched for whoever looks at it next.
    key = 0;
    button->Click_Button();
    return true;
}

}  // namespace qzv
