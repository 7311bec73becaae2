// The dictionary-driven form: record state, key controls, code checks, calculated controls.
#include "ui/forms/dictionary_form.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>

#include "core/expression_parser.h"
#include "core/field_records.h"
#include "core/numbers.h"
#include "core/text_basics.h"
#include "data/record_reads.h"
#include "data/table_registry.h"
#include "dictionary/code_services.h"
#include "platform/gui/application.h"
#include "ui/controls/data_control.h"
#include "ui/controls/typed_edits.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/data_entry_grid.h"

namespace qzv {

namespace {

void collect_controls(const plat::Component* owner, std::vector<O_CustomControl*>& out) {
    for (plat::Component* c : owner->Components()) {
        if (auto* control = dynamic_cast<O_CustomControl*>(c)) out.push_back(control);
        collect_controls(c, out);
    }
}

// The control's name or id is `wanted` (upper case): Ctrl_Name() == wanted without its
// upper-cased copy.
bool Control_Named(const O_CustomControl& control, const std::string& wanted) {
    const std::string& name = control.Name();
    return (Is_Empty_Text(name) ? control.ID() == wanted : Same_Text(name, wanted)) ||
           control.ID() == wanted;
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

const std::vector<O_CustomControl*>& O_Form::kept_dict_controls() const {
    // A save asks for the controls many times over (key control, key order, modes): the walk
    // with a type test per component is made again only after the component tree changed.
    const std::uint64_t generation = plat::Component::Tree_Generation();
    if (generation != f_dict_controls_generation) {
        f_dict_controls.clear();
        collect_controls(this, f_dict_controls);
        f_dict_controls_generation = generation;
    }
    return f_dict_controls;
}

std::vector<O_CustomControl*> O_Form::Dictionary_Controls() const { return kept_dict_controls(); }

O_CustomControl* O_Form::Find_Control(std::string_view name) const {
    const std::string wanted = Trim_Upper_Text(name);
    if (wanted.empty()) return nullptr;
    // The kept list holds the controls in the order of the walk: the first named is the same,
    // found without a type test per component (calculated controls look up their operands on
    // every change).
    for (O_CustomControl* control : kept_dict_controls())
        if (Control_Named(*control, wanted)) return control;
    return nullptr;
}

T_Logic O_Form::Is_Control_Key(const O_CustomControl* control) {
    return Bool_To_Logic(control != nullptr && control->Tbl_Key_Order() > 0);
}

O_CustomControl* O_Form::Key_Control() const {
    const std::vector<O_CustomControl*>& controls = kept_dict_controls();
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

void O_Form::Get_Ctrl_Affected_By_Calc_Ctrls(std::string_view Ctrl_Id, const Text_Lines& List,
                                             std::string& Result) {
    const int index = first_link_naming(List, Ctrl_Id);
    Result = index < 0 ? std::string() : calculated_id(List[index]);
}

void O_Form::Set_Ctrl_Parse_Exp(O_CustomControl* Cont) {
    O_Parse_Exp* exp = nullptr;
    if (auto* edit = dynamic_cast<O_Num_EDIT*>(Cont)) {
        edit->Set_Parse_Exp();
        exp = edit->Parse_Exp();
    } else if (auto* column = dynamic_cast<O_Num_Column*>(Cont)) {
        column->Set_Parse_Exp();
        exp = column->Parse_Exp();
    }
    if (exp != nullptr) Add_Calc_Operand_List(Cont->ID(), exp->Operand_List());
}

int O_Form::Calculate_Ctrl(O_CustomControl* Main_Ctrl, int Row_No) {
    if (auto* edit = dynamic_cast<O_Num_EDIT*>(Main_Ctrl))
        Calc_Main_Calc_Ctrl(edit);
    else if (auto* column = dynamic_cast<O_Num_Column*>(Main_Ctrl))
        Calc_Main_Calc_Col(column, Row_No);
    return 0;
}

int O_Form::Calc_Main_Calc_Ctrl(O_Num_EDIT* Main_Ctrl) {
    if (Main_Ctrl == nullptr || Main_Ctrl->Parse_Exp() == nullptr) return -1;
    // A missing operand keeps the shown value: writing the failure code would show it as a
    // total.
    const std::optional<long double> value = exp_value(Main_Ctrl->Parse_Exp(), nullptr, -1);
    if (!value) return -1;
    Main_Ctrl->set_AsNum(*value);
    return 0;
}

int O_Form::Calc_Main_Calc_Col(O_Num_Column* Main_Ctrl, int Row) {
    if (Main_Ctrl == nullptr || Main_Ctrl->Parse_Exp() == nullptr) return 0;
    const int first = Row > 0 ? Row : 1;
    const int last = Row > 0 ? Row : Main_Ctrl->Cells_Count();
    for (int row = first; row <= last; ++row) {
        const std::optional<long double> value = exp_value(Main_Ctrl->Parse_Exp(), nullptr, row);
        if (!value) return -1;
        Main_Ctrl->Set_AsNum(row, *value);
    }
    return 0;
}

int O_Form::Refresh_Calc_Ctrls(int Row_No) {
    for (const auto& id : F_Main_Calc_Ctrl_List)
        if (O_CustomControl* control = Find_Control(id.text)) Calculate_Ctrl(control, Row_No);
    return 0;
}

long double O_Form::Calc_num_exp_object(O_Parse_Exp* Exp, const O_Flds* Extra_Flds) {
    if (Exp == nullptr) return 0;
    return exp_value(Exp, Extra_Flds, -1).value_or(-1);
}

long double O_Form::Calc_num_exp_text(std::string_view Exp_Text, const O_Flds* Extra_Flds) {
    const std::unique_ptr<O_Parse_Exp> exp = O_Parse_Exp::Parse_Exp_Text(Exp_Text);
    return exp ? Calc_num_exp_object(exp.get(), Extra_Flds) : 0;
}

std::optional<long double> O_Form::operand_value(const std::string& operand,
                                                 const O_Flds* Extra_Flds, int row) const {
    constexpr long double missing = -999999;
    long double value = missing;
    if (Extra_Flds != nullptr)
        if (const O_Fld* field = Extra_Flds->Fld_By_Name(operand)) value = field->AsNum();
    if (value != missing) return value;
    O_CustomControl* control = Find_Control(operand);
    if (auto* edit = dynamic_cast<O_Num_EDIT*>(control)) return edit->AsNum();
    if (auto* column = dynamic_cast<O_Num_Column*>(control)) {
        if (row < 0)
            row = column->Parent_Grid() != nullptr ? column->Parent_Grid()->Current_Row() : 1;
        return column->Get_AsNum(row);
    }
    // A row computation counts any other control as 0; a free expression wants a number.
    if (control != nullptr && row > 0) return 0;
    return std::nullopt;
}

std::optional<long double> O_Form::exp_value(O_Parse_Exp* Exp, const O_Flds* Extra_Flds,
                                             int row) const {
    std::map<std::string, long double> values;
    for (const auto& operand : Exp->Operand_List()) {
        if (Is_Number_Text(operand.text) == Logic_True) continue;
        const std::optional<long double> value = operand_value(operand.text, Extra_Flds, row);
        if (!value) return std::nullopt;
        values[operand.text] = *value;
    }
    const T_Exp_Value_Event previous = Exp->Exp_Value_Event();
    Exp->Init_Exp_Values();
    Exp->set_Exp_Value_Event([&values](const std::string& name) {
        const auto found = values.find(Upper_Text(name));
        return found != values.end() ? found->second : 0;
    });
    const long double result = Exp->Calc_Exp_Value();
    Exp->set_Exp_Value_Event(previous);
    return result;
}

int O_Form::calc_dependents(const std::string& id, int Row_No, Text_Lines& links) {
    int result = -1;
    while (true) {
        std::string calculated;
        Get_Ctrl_Affected_By_Calc_Ctrls(id, links, calculated);
        if (calculated.empty()) break;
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
    // A computed value's own change event would start over on a fresh copy of the links and
    // go round a cycle again: the running recomputation already covers its dependents.
    if (Cont == nullptr || F_Calculating) return -1;
    Text_Lines links = F_Calc_Ctrl_List;
    // Cleared however the computation ends, so a failure does not stop later ones.
    struct Running {
        bool& flag;
        explicit Running(bool& f) : flag(f) { flag = true; }
        ~Running() { flag = false; }
    } running(F_Calculating);
    return calc_dependents(Cont->ID(), Row_No, links);
}

}  // namespace qzv
