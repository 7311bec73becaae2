// The desktop side of the report's value items.
#include "reports/engine/desktop/rep_control_values.h"

#include "core/system_params.h"
#include "core/typed_values.h"
#include "reports/engine/desktop/ro_form.h"
#include "reports/engine/desktop/rq_form.h"
#include "reports/engine/report_surface.h"
#include "ui/controls/check_box.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/custom_control.h"
#include "ui/controls/list_boxes.h"
#include "ui/controls/radio_group.h"
#include "ui/controls/root_form.h"

namespace qzv {

// Turns the live controls of a query form into the captions and value text that report items
// print, and plugs this into the report desktop as callbacks. Control_Text goes from the report's
// form to its query form, finds the control by id and passes it to Rep_Control_Text, which picks
// the text by the control's class.
void Rep_Control_Text(const O_CustomControl& control, T_Language language,
                      T_Rep_Control_Text& text) {
    text.Caption.Assign(control.Caption().AText(), control.Caption().LText());
    text.Has_Value = false;
    text.Value.clear();
    // Radio groups and list boxes keep two sets of texts; the first set is used when the language
    // equals Get_Lang1().
    const bool first = language == Get_Lang1();
    const auto give = [&text](std::string value) {
        text.Has_Value = true;
        text.Value = std::move(value);
    };
    if (const auto* combo = dynamic_cast<const O_PreComboBox*>(&control)) {
        // A combo box without a choice ends here with Has_Value false; it does not fall back to
        // the stored value.
        if (combo->Selected_Item() >= 0)
            give(combo->Items().Text(combo->Selected_Item(), language));
    } else if (const auto* radio = dynamic_cast<const o_radiogroupbox*>(&control)) {
        const int checked = radio->RadioChecked();
        if (checked >= 0) give(first ? radio->Get_AText(checked) : radio->Get_LText(checked));
    } else if (const auto* list = dynamic_cast<const O_PreListBox*>(&control)) {
        if (list->Items_Count() > 0) {
            // With no selection (-1) entry 0 stands in; an empty list gives no value.
            const int chosen = list->Selected_Item() >= 0 ? list->Selected_Item() : 0;
            give((first ? list->Items_Arabic() : list->Items_Latin())[chosen]);
        }
    } else if (const auto* check = dynamic_cast<const O_CHECKBOX*>(&control)) {
        const bool arabic = language == ARABIC;
        give(check->Checked() ? (arabic ? "نعم" : "Yes") : (arabic ? "لا" : "No"));
    } else if (const O_Value* value = control.Get_Buffer(language)) {
        give(value->AsText());
    }
}

bool Rep_Control_Is_Choice(const O_CustomControl& control) {
    // These are the classes Rep_Control_Text treats specially, so a new kind of choice control
    // belongs in both places.
    return dynamic_cast<const O_PreComboBox*>(&control) != nullptr ||
           dynamic_cast<const o_radiogroupbox*>(&control) != nullptr ||
           dynamic_cast<const O_PreListBox*>(&control) != nullptr ||
           dynamic_cast<const O_CHECKBOX*>(&control) != nullptr;
}

void Install_Rep_Item_Desktop(T_Report_Desktop& desktop) {
    desktop.Form_Title = [](const plat::Component& form) {
        O_Text title;
        if (const auto* holder = dynamic_cast<const U_Abs_form*>(&form)) {
            // The cast allows calling Title() on a const form; the title is only read.
            const O_Text& t = const_cast<U_Abs_form*>(holder)->Title();
            title.Assign(t.AText(), t.LText());
        }
        return title;
    };
    desktop.Control_Text = [](const plat::Component& form, std::string_view control_id,
                              T_Language language, T_Rep_Control_Text& text) {
        const auto* report_form = dynamic_cast<const O_ROForm*>(&form);
        // False is returned before text is touched, both here and for an unknown control id.
        if (report_form == nullptr || report_form->RQForm == nullptr) return false;
        const O_CustomControl* control = report_form->RQForm->Get_Control(control_id);
        if (control == nullptr) return false;
        Rep_Control_Text(*control, language, text);
        return true;
    };
}

}  // namespace qzv
