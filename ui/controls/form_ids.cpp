// Forms by their form id.
#include "ui/controls/form_ids.h"

#include <memory>
#include <string>
#include <utility>

#include "core/text_basics.h"
#include "platform/gui/application.h"
#include "platform/gui/class_registry.h"
#include "ui/controls/pre_form.h"

namespace qzv {

namespace {

std::string Id_Key(std::string_view id) { return Upper_Text(Trim_Text(id)); }

// Whether the form is an instance of the form of the id (an upper-cased, trimmed key). A form
// released to be freed is none: whoever took it now would hold it after it is gone.
bool Is_Form_Of(plat::Form* form, const std::string& key) {
    if (form->Release_Pending()) return false;
    if (Id_Key(form->Name()) == key) return true;
    auto* pre = dynamic_cast<o_preForm*>(form);
    return pre != nullptr && pre->Form_Name() == key;
}

}  // namespace

plat::Form* Find_Screen_Form(std::string_view id) {
    const std::string key = Id_Key(id);
    if (key.empty()) return nullptr;
    for (plat::Form* form : plat::Screen::Instance().Forms())
        if (Is_Form_Of(form, key)) return form;
    return nullptr;
}

o_preForm* Find_Open_PreForm(std::string_view id) {
    return dynamic_cast<o_preForm*>(Find_Screen_Form(id));
}

o_preForm* Get_Open_PreForm(std::string_view id) { return Find_Open_PreForm(id); }

o_preForm* Find_PreForm_By_Name(std::string_view name) {
    const std::string key = Id_Key(name);
    if (key.empty()) return nullptr;
    for (plat::Form* form : plat::Screen::Instance().Forms()) {
        auto* pre = dynamic_cast<o_preForm*>(form);
        if (pre != nullptr && !pre->Release_Pending() && Id_Key(pre->Name()) == key) return pre;
    }
    return nullptr;
}

std::vector<plat::Form*> Open_Forms_Of_Id(std::string_view id) {
    std::vector<plat::Form*> forms;
    const std::string key = Id_Key(id);
    if (key.empty()) return forms;
    for (plat::Form* form : plat::Screen::Instance().Forms())
        if (Is_Form_Of(form, key)) forms.push_back(form);
    return forms;
}

int o_preForm::Close_Other_Forms(std::string_view id) {
    std::vector<std::pair<plat::Form*, std::weak_ptr<const int>>> others;
    for (plat::Form* form : Open_Forms_Of_Id(id))
        if (form != this) others.emplace_back(form, form->Alive_Token());
    for (auto& [form, alive] : others) {
        if (alive.expired()) continue;  // went while another closed
        form->Close();
        // A form in a modal loop is ended by its close and left to its opener. One that is
        // freed here takes its tab with it.
        if (alive.expired() || form->In_Modal()) continue;
        if (auto* root = dynamic_cast<U_Abs_form*>(form)) root->Remove_Tab_Sheet();
        form->Free();
    }
    return 0;
}

plat::Form* Create_Form_By_Id(std::string_view id) {
    const std::string trimmed = Trim_Text(id);
    if (trimmed.empty()) return nullptr;
    plat::Component* made = plat::Class_Registry::Global().Create("T" + trimmed, nullptr);
    if (made == nullptr) return nullptr;
    auto* form = dynamic_cast<plat::Form*>(made);
    if (form == nullptr) made->Free();
    return form;
}

plat::Form* Get_Form_By_Id(std::string_view id) {
    const std::string key = Id_Key(id);
    if (o_preForm* open = Find_Open_PreForm(key)) return open;
    return Create_Form_By_Id(key);
}

plat::Form* Show_Form_By_Id(std::string_view id, T_Logic Modal, T_Language language) {
    plat::Form* form = Get_Form_By_Id(id);
    if (form == nullptr) return nullptr;
    auto alive = form->Alive_Token();
    if (auto* root = dynamic_cast<o_Abs_form*>(form)) root->Set_Lang(language);
    if (auto* pre = dynamic_cast<o_preForm*>(form))
        pre->Show_Form_Mode(Modal, Logic_True);
    else if (Modal == Logic_True)
        form->ShowModal();
    else
        form->Show();
    return alive.expired() ? nullptr : form;
}

}  // namespace qzv
