// Printing a form by its print layouts.
#include "output/desktop/form_preprint.h"

#include <string>
#include <utility>

#include "output/preprint_layouts.h"
#include "ui/controls/pre_form.h"

namespace qzv {

namespace {

T_Preprint_Request_Hook& Preprint_Request_Hook() {
    static T_Preprint_Request_Hook hook;
    return hook;
}

}  // namespace

void Set_Preprint_Request_Hook(T_Preprint_Request_Hook hook) {
    Preprint_Request_Hook() = std::move(hook);
}

T_Logic Print_Preprinted_Layout_Copies(o_preForm& form, std::string_view name, int copies) {
    if (Preprint_Request_Hook()) Preprint_Request_Hook()(form, name);
    if (!form.print_on_change() && form.DataChanged() == Logic_True) return Preprint_Refused;
    const std::string file = Preprint_Layout_File(form.session_id(), name, form.Language());
    if (file.empty()) return Logic_False;
    // The layout engine that fills the file from the form and draws it on the printer, `copies`
    // times or as often as the layout says, comes with the report layouts; until then a found
    // layout produces no page, and the answer says so: the callers log a print only for a page
    // produced.
    (void)copies;
    return Logic_False;
}

T_Logic Print_Preprinted_Layout(o_preForm& form, std::string_view name) {
    return Print_Preprinted_Layout_Copies(form, name, 0);
}

T_Logic Print_Form_Preprinted_Copies(o_preForm& form, int copies) {
    const T_Logic by_component = Print_Preprinted_Layout_Copies(form, form.Name(), copies);
    if (by_component != Logic_False) return by_component;
    return Print_Preprinted_Layout_Copies(form, form.Form_Name(), copies);
}

T_Logic Print_Form_Preprinted_Default(o_preForm& form) {
    return Print_Form_Preprinted_Copies(form, 0);
}

}  // namespace qzv
