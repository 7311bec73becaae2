// Opening forms from a dictionary-bound control: the entry form of its value (Fire_Form's work)
// and a query search form to pick a code, with the conditions the control puts on the search
// (dictionary filters, detailed and not-held codes, its own SQL lines), the columns it hides or
// shows, and the filter events it offers its form. The search form itself is in ui/forms.
#pragma once

#include <string>
#include <string_view>

#include "ui/controls/custom_control.h"

namespace qzv {

class O_Control;
class O_Query_Search_Form;

// The control's text in its current language (AsText of a data control, else its buffer), and
// the writer of it.
std::string Control_Text(const O_CustomControl& control);
void Put_Control_Text(O_CustomControl& control, std::string_view text);

// The control's own form id; when blank and a dictionary is bound, the dictionary's form id for
// the control's module.
std::string Form_ID(const O_CustomControl& control);
// The same for the search form id.
std::string Search_ID(const O_CustomControl& control);

// Opens the entry form of the control's value (O_CustomControl::Fire_Form): nothing for a blank
// form id, with Dont_Fire_Form '1', a refused pre-validation, on the form of that id itself, or
// when the control's master company is not the session's; an editable control takes back the
// key chosen in the form.
void Open_Control_Form(O_CustomControl& control);

// Finds the search form (the control's stored search id, else the given id, else the default
// search form of its dictionary) and launches it; none shows message -1121.
void Open_Search_Form(O_CustomControl& control, std::string_view search_form_id,
                      T_Search_Parent_Type parent_kind);
void Fire_Edit_Search_Form(O_CustomControl& control, std::string_view search_form_id);
void Fire_Column_Search_Form(O_CustomControl& control, std::string_view search_form_id);
// Opens the search form named by Search_ID.
void Fire_Search_Form(O_CustomControl& control, T_Search_Parent_Type parent_kind);
// The search form of that id, launched for a data control as spControl, else as spColumn.
void Fire_selected_Search_Form(O_CustomControl& control, std::string_view search_form_id);
// Hands the control's settings and conditions to the search form and shows it modally. A
// launch that stops (a control neither editable nor a displayed segmented code, a refused
// pre-validation, no form, no holding form) shows nothing.
void Launch_Search_Form(O_CustomControl& control, O_Query_Search_Form* form,
                        T_Search_Parent_Type parent_kind);

// The condition lines the control adds to a search grid's where lines.
void Add_Search_Conditions(O_CustomControl& control, Text_Lines& where_lines);

// Search_Filter_Event with the list.
void DoSearch_Filter_Event(O_CustomControl& control, O_Flds& flds);
// SQL_Where blanked, then Search_Query_Filter_Event with the control and the list.
void DoSearch_Query_Filter_Event(O_CustomControl& control, O_Flds& flds);
// Valid_Filter blanked, then set by valid_Filter_Event, or else by the dictionary's search
// filter without alias.
void Do_Filter_Event(O_CustomControl& control);
// After_Select_Search with the control.
void DoAfter_Select_Search(O_Control& control);

}  // namespace qzv
