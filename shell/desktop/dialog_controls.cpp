// The placed controls of the shell's dialogs.
#include "shell/desktop/dialog_controls.h"

#include "ui/controls/buttons.h"
#include "ui/controls/code_edits.h"
#include "ui/forms/dictionary_form.h"

namespace qzv {

// Creates captioned edits and buttons for a dialog at the places the caller gives, with the form
// as both owner and parent, and hands back the pointer so the caller can set them up further.
O_EDIT* Place_Dialog_Edit(O_Form* form, const char* id, int top, std::string_view a_caption,
                          std::string_view l_caption, T_Control_Mode mode) {
    auto* edit = plat::Make<O_EDIT>(form);
    edit->set_Name(id);
    edit->set_Parent(form);
    edit->SetBounds(10, top, 330, 22);
    edit->set_ID(id);
    edit->Caption().Assign(a_caption, l_caption);
    // The 130 for the caption and the 200 for the entry make up the 330 given as the width above,
    // so change the three together.
    edit->set_Caption_Width(130);
    edit->set_Edit_Width(200);
    edit->set_SizeInChar(50);
    edit->set_Saved2Table(Logic_False);
    edit->set_Case_Sensitive(Logic_True);
    edit->Force_Mode(mode);
    return edit;
}

O_UserBtn* Place_Dialog_Button(O_Form* form, const char* name, int left, int top,
                               std::string_view a_caption, std::string_view l_caption) {
    auto* button = plat::Make<O_UserBtn>(form);
    button->set_Name(name);
    button->set_Parent(form);
    button->SetBounds(left, top, 100, 25);
    button->Caption().Assign(a_caption, l_caption);
    return button;
}

}  // namespace qzv
