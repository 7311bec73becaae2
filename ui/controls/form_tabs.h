// Forms docked on tabs of the main window's page control: the program-wide main page control
// and whether docking is on for a form's session ("_ASSIGN_FORM2TAB" not '0' and a main page
// control). The docking itself is done by the root forms (Assign_Form2Tab, Get_Tab_Sheet,
// Set_Tab_Caption, Remove_Tab_Sheet).
#pragma once

namespace qzv {

class O_PageControl;
class o_Abs_form;

// The main window's page control; none when the main window has none or it is gone.
O_PageControl* Main_Page_Control();
void set_Main_Page_Control(O_PageControl* pages);
bool Form2Tab_On(o_Abs_form& form);

}  // namespace qzv
