// The form-properties components.
#include "ui/forms/form_properties.h"

#include "core/text_basics.h"
#include "platform/gui/colors.h"
#include "platform/gui/form.h"
#include "ui/controls/pre_control.h"
#include "ui/controls/root_form.h"

namespace qzv {

namespace {
constexpr int Component_Height = 32;
}  // namespace

O_PREFrmProp::O_PREFrmProp(plat::Component* owner) : plat::WinControl(owner) {}

void O_PREFrmProp::Create() {
    plat::WinControl::Create();
    F_Lang = LATIN;
    set_TabStop(false);
    set_Visible(false);
    set_Height(Component_Height);
    set_Color(plat::color::silver);
    F_release_On_Close = true;
    F_Lock_Controls = false;
    set_Align(plat::Align::top);
    F_Cap.set_OnChange([this](Object*) { caption_changed(); });
    F_Caption_Id.clear();
}

void O_PREFrmProp::set_Id(std::string_view id) { F_Id = Upper_Text(id); }

void O_PREFrmProp::caption_changed() {
    if (auto* form = dynamic_cast<plat::Form*>(Owner())) form->set_Caption(F_Cap.Get(F_Lang));
}

void O_PREFrmProp::set_Language(T_Language language) {
    if (language == F_Lang) return;
    F_Lang = language;
    if (auto* form = dynamic_cast<plat::Form*>(Owner())) form->set_Caption(F_Cap.Get(F_Lang));
    if (Owner() == nullptr) return;
    for (plat::Component* c : std::vector<plat::Component*>(Owner()->Components()))
        if (auto* control = dynamic_cast<O_PreControl*>(c)) control->set_Language(language);
}

void O_PREFrmProp::set_Parent(plat::WinControl* parent) {
    plat::WinControl::set_Parent(parent);
    if (auto* form = dynamic_cast<U_Abs_form*>(parent)) form->set_Form_Prop(this);
}

void O_PREFrmProp::SetBounds(int left, int top, int width, int height) {
    (void)height;
    plat::WinControl::SetBounds(left, top, width, Component_Height);
}

void O_IFFrmProp::set_Dict_ID(std::string_view id) { FDict_ID = Upper_Text(id); }

}  // namespace qzv
