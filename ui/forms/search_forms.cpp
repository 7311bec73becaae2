// The query search form and its grid settings.
#include "ui/forms/search_forms.h"

#include <algorithm>

#include "platform/gui/class_registry.h"
#include "ui/forms/dictionary_form.h"

namespace qzv {

// ---- Grid settings --------------------------------------------------------------------------

O_Search_Column* O_Search_Grid_Settings::Add_Column(O_Search_Column column) {
    column.Name = Upper_Text(column.Name);
    if (Column_By_Id(column.Name) != nullptr) return nullptr;
    F_Columns.push_back(std::move(column));
    return &F_Columns.back();
}

O_Search_Column* O_Search_Grid_Settings::Column_By_Id(std::string_view id) {
    const std::string key = Trim_Upper_Text(id);
    for (O_Search_Column& column : F_Columns)
        if (column.Name == key) return &column;
    return nullptr;
}

O_Search_Column* O_Search_Grid_Settings::Row_Key_Col() {
    return F_Row_Key_Col_Id.empty() ? nullptr : Column_By_Id(F_Row_Key_Col_Id);
}

void O_Search_Grid_Settings::Adjust_Grid() {
    std::stable_sort(
        F_Columns.begin(), F_Columns.end(),
        [](const O_Search_Column& a, const O_Search_Column& b) { return a.Order < b.Order; });
}

// ---- The form ---------------------------------------------------------------------------------

O_Query_Search_Form::O_Query_Search_Form(plat::Component* owner) : o_preForm(owner) {}

void O_Query_Search_Form::Create() {
    o_preForm::Create();
    set_Form_Type(ftSearch_Form);
}

O_Query_Search_Form::~O_Query_Search_Form() {
    set_Parent_Control(nullptr);
    set_Parent_Form(nullptr);
}

void O_Query_Search_Form::set_Parent_Control(O_CustomControl* control) {
    if (F_Parent_Control != nullptr) RemoveFreeNotification(F_Parent_Control);
    F_Parent_Control = control;
    if (control != nullptr) FreeNotification(control);
}

void O_Query_Search_Form::set_Parent_Form(O_Form* form) {
    if (F_Parent_Form != nullptr) RemoveFreeNotification(F_Parent_Form);
    F_Parent_Form = form;
    if (form != nullptr) FreeNotification(form);
}

void O_Query_Search_Form::Notification(plat::Component* c, plat::Operation op) {
    o_preForm::Notification(c, op);
    if (op != plat::Operation::remove) return;
    if (c == F_Parent_Control) F_Parent_Control = nullptr;
    if (c == F_Parent_Form) F_Parent_Form = nullptr;
}

plat::Owned<O_Query_Search_Form> Create_Search_Form_By_Id(std::string_view form_id) {
    const std::string id = Trim_Upper_Text(form_id);
    if (id.empty()) return {};
    plat::Owned<plat::Component> made{plat::Class_Registry::Global().Create("T" + id, nullptr)};
    auto* form = dynamic_cast<O_Query_Search_Form*>(made.get());
    if (form == nullptr) return {};
    made.release();
    form->set_release_On_Close(false);  // the caller frees it
    return plat::Owned<O_Query_Search_Form>(form);
}

}  // namespace qzv
