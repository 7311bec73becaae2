// The client combo of a control bound to a combo dictionary: a drop-down combo that takes the
// control's place on the form, offers the codes of the control's master table and hides the
// control behind it as its main control.
#pragma once

namespace qzv {

class O_ComboBox;
class O_Control;

// Makes the control's client combo (named after it with "_CLIENT") once: none for a control
// whose original mode is always hidden. The combo takes the control's mode, language, place,
// size, caption, dictionary, tab order, init-data event and stored value, and is filled with
// "None" (the format's empty code) first, then the detailed codes of the master table under the
// control's filter. Its validation is the control's (O_Form::Validate_Main_Ctrl). It joins the
// form's control list.
O_ComboBox* Make_Client_Combo(O_Control* control);

}  // namespace qzv
