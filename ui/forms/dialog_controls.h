// What the small dialogs share: the frame (name, size, centred, title), a captioned
// edit that is not saved to a table (its texts kept in the case typed) and a button, each
// named, parented and placed, a key that presses a button, and the dialog made for a session.
#pragma once

#include <string_view>

#include "core/enumerations.h"
#include "core/main_settings.h"
#include "platform/gui/keys.h"
#include "ui/forms/dictionary_form.h"

namespace qzv {

class O_MedControl;
class O_EDIT;
class O_IFFrmProp;
class O_PFrmProp;
class O_UserBtn;

// The dialog's name, client size, centred place and title.
void Set_Dialog_Frame(O_Form* form, const char* name, int width, int height,
                      std::string_view a_title, std::string_view l_title);
// The dialog's properties component of the id.
O_IFFrmProp* Place_Form_Properties(O_Form* form, const char* id);
// A process form's properties component "O_PFrmProp1" of the id.
O_PFrmProp* Place_Process_Properties(O_Form* form, std::string_view id);
// The control named and identified by the id, on the form at the place, with its caption in the
// caption width, not saved to a table, in the mode; answers the control.
void Place_Captioned_Control(O_MedControl* control, O_Form* form, const char* id, int left, int top,
                             int width, int caption_width, std::string_view a_caption,
                             std::string_view l_caption, T_Control_Mode mode);
template <class Control>
Control* Place_Captioned(Control* control, O_Form* form, const char* id, int left, int top,
                         int width, int caption_width, std::string_view a_caption,
                         std::string_view l_caption, T_Control_Mode mode) {
    Place_Captioned_Control(control, form, id, left, top, width, caption_width, a_caption,
                            l_caption, mode);
    return control;
}
// An edit 330 wide at the top, caption 130 and edit 200 wide, 50 characters, in the mode.
O_EDIT* Place_Dialog_Edit(O_Form* form, const char* id, int top, std::string_view a_caption,
                          std::string_view l_caption, T_Control_Mode mode);
// A button 25 high at the place, 100 wide or as wide as its wider caption needs; a button of
// the row placed before it that grows over the place pushes it to the right.
O_UserBtn* Place_Dialog_Button(O_Form* form, const char* name, int left, int top,
                               std::string_view a_caption, std::string_view l_caption);

// When the key is the wanted one and the button is enabled: the button is pressed and the key
// consumed; whether it was.
bool Key_Presses_Button(plat::Key_Code& key, plat::Key_Code wanted, O_UserBtn* button);

// The dialog made for the session in the current language, kept (not freed) when it closes so
// that its result can be read.
template <class Form>
plat::Owned<Form> Make_Session_Dialog(std::string_view session_id) {
    plat::Owned<Form> form{plat::Make<Form>(nullptr)};
    form->set_release_On_Close(false);
    form->set_session_id(session_id);
    form->set_Language(Main_Data().Current_Language);
    return form;
}

}  // namespace qzv
