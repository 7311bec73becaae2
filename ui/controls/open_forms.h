// The program's open forms: the non-modal forms shown in the main window, in the order they were
// first shown, with the current one; the main window steps through them with its previous-form
// and next-form buttons and lists them in its open-forms menu. The list does not own the forms:
// a form leaves it when it closes or when it is destroyed.
#pragma once

#include <vector>

namespace qzv {

class O_PopupMenu;
class U_Abs_form;
class o_preForm;

const std::vector<U_Abs_form*>& Open_Forms();
// None when no form is current.
U_Abs_form* Get_Current_Open_Form();
// The 0-based position in the list; -1 when absent.
int Get_Open_Form_Index(const U_Abs_form* form);
// Appends a form that is not yet in the list.
void Add_Open_Form(U_Abs_form* form);
// Takes the form out; the form now at its position (or the last) becomes current without being
// shown, and the main window's buttons follow.
void Remove_Open_Form(U_Abs_form* form);
// The form becomes current (appended when new), is shown and started, and the forms come
// forward with the current one on top; the main window's buttons follow. None clears it.
void Set_Current_Open_Form(o_preForm* main_window, U_Abs_form* form);
// While the current form is not the active window: each listed form takes the focus in list
// order, the current one last.
void Focus_Open_Forms();
// "SYS_BTN_COMBO_OPEN_FORMS" on with forms in the list; "SYS_BTN_PREV_FORM" and
// "SYS_BTN_NEXT_FORM" on when the current form has a form before or after it. All off with none.
void Update_Open_Forms_Buttons(o_preForm* main_window);
// Closes the forms from the last to the first and frees those that closed; -1 when a form
// refused and stayed open, else 0.
int Close_All_Open_Forms();

// The main window's buttons and menu: the form before or after the current one becomes
// current; the menu lists the open forms under its heading "OPENED_FORMS" and a line (both
// tagged -1), each entry "OPENED_FORM_<i>" tagged with its position, the current one checked,
// and choosing one makes it current.
void Show_Previous_Open_Form(o_preForm* main_window);
void Show_Next_Open_Form(o_preForm* main_window);
void Fill_Open_Forms_Menu(O_PopupMenu& menu, o_preForm* main_window);

// The main window when it is a pre-form; none otherwise.
o_preForm* Main_PreForm();

}  // namespace qzv
