// The dictionary-driven form: record state, key controls, code checks, calculated controls.
#include "ui/forms/dictionary_form.h"

#include <algorithm>
#include <memory>

#include "core/field_records.h"
#include "core/text_basics.h"
#include "data/record_reads.h"
#include "data/table_registry.h"
#include "dictionary/code_services.h"
#include "platform/gui/application.h"
#include "ui/controls/data_control.h"

namespace qzv {

namespace {

void collect_controls(const plat::Component* owner, std::vector<O_CustomControl*>& out) {
    for (plat::Component* c : owner->Components()) {
        if (auto* control = dynamic_cast<O_CustomControl*>(c)) out.push_back(control);
        collect_controls(c, out);
    }
}

// The calculated id of a link "#" + id + ";" + operand.
std::string calculated_id(std::string_view link) {
    const std::size_t semicolon = link.find(';');
    return std::string(link.substr(
        1, semicolon == std::string_view::npos ? std::string_view::npos : semicolon - 1));
}

int first_link_naming(const Text_Lines& links, std::string_view id) {
    const std::string mark = ";" + Upper_Text(id);
    for (int i = 0; i < links.count(); ++i)
        if (Upper_Text(links[i]).find(mark) != std::string::npos) return i;
    return -1;
}

}  // namespace

O_Form* Get_Control_O_Form(const plat::Control* control) {
    plat::Form* form = control ? control->Parent_Form() : plat::Screen::Instance().ActiveForm();
    return dynamic_cast<O_Form*>(form);
}

O_Form::O_Form(plat::Component* owner) : O_MedForm(owner) {}

O_Form::~O_Form() = default;

// ---- The shown record -----------------------------------------------------------------------

void O_Form::Set_Has_Transaction(T_Logic value) { F_Has_Transaction = value; }

// ---- Controls and key controls ----------------------------------------------------------------

std::vector<O_CustomControl*> O_Form::Dictionary_Controls() const {
    std::vector<O_CustomControl*> controls;
    collect_controls(this, controls);
    return controls;
}

O_CustomControl* O_Form::Find_Control(std::string_view name) const {
    const std::string wanted = Trim_Upper_Text(name);
    if (wanted.empty()) return nullptr;
    for (O_CustomControl* control : Dictionary_Controls())
        if (control->Ctrl_Name() == wanted || control->ID() == wanted) return control;
    return nullptr;
}

T_Logic O_Form::Is_Control_Key(const O_CustomControl* control) {
    return Bool_To_Logic(control != nullptr && control->Tbl_Key_Order() > 0);
}

O_CustomControl* O_Form::Key_Control() const {
    const std::vector<O_CustomControl*> controls = Dictionary_Controls();
    O_CustomControl* key = nullptr;
    for (O_CustomControl* control : controls)
        if (Is_Control_Key(control) == Logic_True &&
            (key == nullptr || control->Tbl_Key_Order() >= key->Tbl_Key_Order()))
            key = control;
    // The stored id: the form's Dict_ID falls back on the key control.
    if (key != nullptr || Is_Empty_Text(FDict_ID)) return key;
    const std::string dict_id = Trim_Upper_Text(FDict_ID);
    for (O_CustomControl* control : controls)
        if (Trim_Upper_Text(control->Dict_ID()) == dict_id) return control;
    return nullptr;
}

T_Logic O_Form::Is_Key_Control(const O_CustomControl* control) const {
    return Bool_To_Logic(control != nullptr && control == Key_Control());
}

// ---- Calculated controls ----------------------------------------------------------------------

void O_Form::Add_Calc_Operand_List(std::string_view Ctrl_Id, const Text_Lines& Operand_List) {
    const std::string id = Upper_Text(Ctrl_Id);
    if (F_Main_Calc_Ctrl_List.index_of(id) < 0) F_Main_Calc_Ctrl_List.add(id);
    for (const auto& operand : Operand_List) {
        const std::string link = "#" + id + ";" + Upper_Text(operand.text);
        if (F_Calc_Ctrl_List.index_of(link) < 0) F_Calc_Ctrl_List.add(link);
    }
}

int O_Form::Ctrl_Affect_Calc_Ctrls(std::string_view Ctrl_Id) const {
    return first_link_naming(F_Calc_Ctrl_List, Ctrl_Id);
}

int O_Form::Calculate_Ctrl(O_CustomControl* Main_Ctrl, int Row_No) {
    (void)Main_Ctrl;
    (void)Row_No;
    return 0;
}

int O_Form::calc_dependents(const std::string& id, int Row_No, Text_Lines& links) {
    int result = -1;
    while (true) {
        const int index = first_link_naming(links, id);
        if (index < 0) break;
        const std::string calculated = calculated_id(links[index]);
        const std::string mark = "#" + Upper_Text(calculated);
        for (int i = links.count() - 1; i >= 0; --i)
            if (Upper_Text(links[i]).find(mark) != std::string::npos) links.delete_line(i);
        O_CustomControl* control = Find_Control(calculated);
        if (control == nullptr) break;
        result = Calculate_Ctrl(control, Row_No);
        if (result == 0 && first_link_naming(links, calculated) >= 0)
            result = calc_dependents(calculated, Row_No, links);
    }
    return result;
}

int O_Form::Calc_Exp_Ctrl(O_CustomControl* Cont, int Row_No) {
    if (Cont == nullptr) return -1;
    Text_Lines links = F_Calc_Ctrl_List;
    return calc_dependents(Cont->ID(), Row_No, links);
}

}  // namespace qzv
