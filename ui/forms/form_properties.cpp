// The form-properties components.
#include "ui/forms/form_properties.h"

#include "core/descriptors.h"
#include "core/text_basics.h"
#include "data/table_registry.h"
#include "platform/gui/colors.h"
#include "platform/gui/form.h"
#include "reports/engine/report.h"
#include "ui/controls/buttons.h"
#include "ui/controls/graphics.h"
#include "ui/controls/page_control.h"
#include "ui/controls/pre_control.h"
#include "ui/controls/root_form.h"

namespace qzv {

namespace {
// Keeps a form's settings in a component placed on it and carries caption and language changes to
// the owner. Create has to run before use, because it hooks the caption text to the owner form
// and, for data entry, makes the settings objects. Setting the parent to a root form registers the
// component there. A language change starts here, then goes through the owner's direct components,
// and report output forms extend that walk to their reports.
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
    // Text changes made before this hook is installed do not reach the owner form's caption.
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
    // The walk runs over a copy of the list, so a control that adds or removes components while
    // switching language does not invalidate the loop.
    for (plat::Component* c : std::vector<plat::Component*>(Owner()->Components())) {
        if (auto* control = dynamic_cast<O_PreControl*>(c)) control->set_Language(language);
        if (auto* drawn = dynamic_cast<O_Graphics*>(c)) drawn->set_Language(language);
        if (auto* pages = dynamic_cast<O_PageControl*>(c)) pages->set_Language(language);
    }
}

void O_PREFrmProp::set_Parent(plat::WinControl* parent) {
    plat::WinControl::set_Parent(parent);
    // Only a direct parent counts: on a panel inside the form the cast gives null and nothing is
    // registered.
    if (auto* form = dynamic_cast<U_Abs_form*>(parent)) form->set_Form_Prop(this);
}

// The requested height is dropped, so SetBounds(0, 0, 400, 90) gives 400 by 32.
void O_PREFrmProp::SetBounds(int left, int top, int width, int height) {
    (void)height;
    plat::WinControl::SetBounds(left, top, width, Component_Height);
}

// ---- O_IFFrmProp ------------------------------------------------------------------------------

void O_IFFrmProp::Create() {
    O_PREFrmProp::Create();
    F_Use_Distr = Logic_False;
}

void O_IFFrmProp::set_Dict_ID(std::string_view id) { FDict_ID = Upper_Text(id); }

void O_IFFrmProp::set_Master_Table_Info(O_Table_Info* table) {
    F_Master_Table_Info = table;
    // After a null table the earlier name remains, so test the pointer, not the name, to learn
    // whether a table is set.
    if (table != nullptr) F_Master_Table_Info_name = table->Name();
}

// ---- O_DEFrmProp ------------------------------------------------------------------------------

O_DEFrmProp::O_DEFrmProp(plat::Component* owner) : O_IFFrmProp(owner) {}

// Defined here because the header only forward-declares the two settings types, and unique_ptr
// needs them complete to delete them.
O_DEFrmProp::~O_DEFrmProp() = default;

void O_DEFrmProp::Create() {
    O_IFFrmProp::Create();
    // Added_Menu() and Added2Dict() dereference these pointers unchecked, so neither may be called
    // before this point.
    F_Added_Menu = std::make_unique<O_Added_Menu>();
    F_Added2Dict = std::make_unique<O_Add2Dict>();
}

void O_DEFrmProp::set_Distr_Btn(O_UserBtn* button) {
    // Removing before registering matters when the same button is set again: the reverse order
    // would cancel the new registration.
    if (F_Distr_Btn != nullptr) F_Distr_Btn->RemoveFreeNotification(this);
    F_Distr_Btn = button;
    if (button != nullptr) button->FreeNotification(this);
}

void O_DEFrmProp::Notification(plat::Component* c, plat::Operation op) {
    O_IFFrmProp::Notification(c, op);
    // Clears the unowned pointer when the button goes away, so Distr_Btn() returns null rather
    // than a dangling address.
    if (op == plat::Operation::remove && c == F_Distr_Btn) F_Distr_Btn = nullptr;
}

// ---- The other form kinds' components -----------------------------------------------------------

void O_SFrmProp::Create() {
    O_IFFrmProp::Create();
    f_create_search_ctrls = Logic_True;
}

void O_RQFrmProp::set_ROForm_Id(std::string_view id) { F_ROForm_Id = Upper_Text(id); }

void O_ROFrmProp::Create() {
    O_IFFrmProp::Create();
    F_Pass_Obj_SQL = Logic_True;
    f_allow_sort_columns = Logic_False;
    f_fixed_width = Logic_False;
}

void O_ROFrmProp::set_Language(T_Language language) {
    // Tested before the inherited call, which stores the new language; afterwards the two would
    // always match and the reports would be skipped.
    if (language == Language()) return;
    O_IFFrmProp::set_Language(language);
    if (Owner() == nullptr) return;
    for (plat::Component* c : std::vector<plat::Component*>(Owner()->Components()))
        if (auto* report = dynamic_cast<O_Report*>(c)) report->set_Language(language);
}

}  // namespace qzv
