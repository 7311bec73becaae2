// The form parameters: the text of name and value pairs the menu item gives the form, and the
// list of linked forms.
#include <string>
#include <vector>

#include "core/text_basics.h"
#include "core/text_search.h"
#include "ui/controls/control_lists.h"
#include "ui/controls/data_control.h"
#include "ui/forms/dictionary_form.h"

namespace qzv {

O_Control* O_Form::control_of_first_fld_name(std::string_view name) const {
    const std::string wanted = Trim_Upper_Text(name);
    // An empty name would otherwise match the first control that has no Arabic field name.
    if (wanted.empty()) return nullptr;
    for (int c = 0; c < Form_Controls().count(); ++c) {
        O_Control* control = Form_Controls().Get_Index(c);
        if (Trim_Upper_Text(control->Fld_Name_Arab()) == wanted) return control;
    }
    return nullptr;
}

void O_Form::Assign_Form_Params() { Assign_Data_From_Text(F_Form_Param); }

// Works in two passes: all values are set before the first validation, so a check that reads
// another control sees its new value. Example: "A;1;B;2" sets A to 1 and B to 2, then validates A
// and B. Unknown names are skipped; for a repeated name the last value stays.
void O_Form::Assign_Data_From_Text(std::string_view Text) {
    const Text_Lines items = Split_By_Char(Text, U';');
    std::vector<O_Control*> assigned;
    // An odd last item has no value and is ignored.
    for (int i = 0; i + 1 < items.count(); i += 2) {
        if (O_Control* control = control_of_first_fld_name(items[i])) {
            control->set_AsText(items[i + 1]);
            assigned.push_back(control);
        }
    }
    for (O_Control* control : assigned) control->DoValidate();
}

// Names are compared exactly, with no trimming or change of case, unlike in
// control_of_first_fld_name. An empty answer can mean a missing name or an empty value.
std::string O_Form::Get_Value_From_Param(std::string_view Name) const {
    const Text_Lines items = Split_By_Char(F_Form_Param, U';');
    for (int i = 0; i + 1 < items.count(); i += 2)
        if (items[i] == Name) return items[i + 1];
    return {};
}

void O_Form::Assign_Form_Param(std::string_view Control_Name) {
    O_Control* control = Get_Control(Control_Name);
    if (control == nullptr) return;
    // The whole parameter text goes into the current language's buffer, without validation.
    if (O_Value* buffer = control->Get_Buffer(Language())) buffer->set_AsText(F_Form_Param);
}

void O_Form::Add_Form2Forms_List(std::string_view Form_Name, std::string_view ACaption,
                                 std::string_view LCaption) {
    // With both captions the line reads "name;ACaption;LCaption"; without any it is the name
    // alone.
    std::string line(Form_Name);
    if (!ACaption.empty()) line += ";" + std::string(ACaption);
    if (!LCaption.empty()) line += ";" + std::string(LCaption);
    F_Forms_list.add(line);
}

}  // namespace qzv
