// The pop-up menu of a form's linked forms.
#include "ui/forms/linked_forms.h"

#include "core/basic_sessions.h"
#include "core/text_basics.h"
#include "data/menu_main_menus.h"
#include "data/permissions.h"
#include "shell/admin_only_forms.h"
#include "shell/desktop/popup_menus.h"
#include "ui/controls/form_ids.h"
#include "ui/controls/pre_form.h"
#include "ui/forms/form_opening.h"

namespace qzv {

namespace {

// The form of the entry, with the entry's rights, started and shown in the language; an
// administrator-only form only for the users the check lets through.
void Open_Linked_Form(const T_Linked_Form& entry, const std::string& session_id,
                      const std::string& module_id, T_Language language) {
    // The check runs at the click, before the form is looked up, so a refused user causes no
    // lookup and sees nothing.
    if (Check_Admin_Only_Form(session_id, entry.form_id) != Logic_True) return;
    plat::Form* form = Get_Form_By_Id(entry.form_id);
    if (form == nullptr) return;
    // A form that is no o_preForm has no place for rights, session, module or language, so it is
    // shown plainly.
    auto* pre_form = dynamic_cast<o_preForm*>(form);
    if (pre_form == nullptr) {
        form->Show();
        return;
    }
    // Rights, session, module and language are all set before Show_Form, so that the form is never
    // shown without them. The pointer is dereferenced untested: Linked_Form_Entries gives every
    // entry its own O_Perms.
    pre_form->assign_perm(*entry.perms);
    pre_form->set_session_id(session_id);
    pre_form->set_Owner_Module_Id(module_id);
    pre_form->set_Language(language);
    pre_form->Show_Form(Logic_True, Logic_False);
}

}  // namespace

std::vector<T_Linked_Form> Linked_Form_Entries(std::string_view session_id,
                                               std::string_view module_id, const Text_Lines& list) {
    std::vector<T_Linked_Form> entries;
    const std::string comp_id = Get_Session_Comp_Id(session_id);
    for (const auto& line : list) {
        if (Is_Empty_Text(line.text)) continue;
        const Text_Lines parts = Split_Text(line.text, ";");
        // A line may stop early: "F1;X" has two parts, and asking for the third gives an empty
        // caption.
        const auto part = [&parts](int i) { return i < parts.count() ? parts[i] : std::string(); };
        const std::string form_id = Trim_Text(part(0));
        // The form id also serves as the menu id until a menu item supplies another. "F1;X;Y"
        // starts as menu id F1, form id F1, captions X and Y.
        T_Linked_Form entry{form_id, form_id, part(1), part(2), std::make_shared<O_Perms>()};
        if (const o_obj_Menu_Item* item =
                Main_Menu_Registry().Get_Menu_Item(module_id, comp_id, entry.form_id)) {
            entry.menu_id = item->menu_Id();
            // The rights are copied into the entry's own object, so the entry keeps no pointer
            // into the menu registry.
            entry.perms->Assign(item->perm());
            entry.acaption = item->acaption();
            entry.lcaption = item->lcaption();
        } else {
            // Outside the module menu the form carries the user's own rights on it.
            std::unique_ptr<O_Perms> perms =
                Get_Form_Perms({std::string(session_id), std::string(module_id), "",
                                Trim_Upper_Text(entry.form_id), comp_id});
            if (perms != nullptr) entry.perms->Assign(*perms);
        }
        // This test covers both sources of rights. When no rights came back for the form, the
        // newly made O_Perms is what is tested.
        if (entry.perms->Has_One_True() != Logic_True) continue;
        entries.push_back(std::move(entry));
    }
    return entries;
}

void Add_Linked_Forms_Menu_Items(std::string_view session_id, std::string_view module_id,
                                 const Text_Lines& list, O_PopupMenu& popup) {
    for (T_Linked_Form& entry : Linked_Form_Entries(session_id, module_id, list)) {
        // The click comes after this loop has ended, so entry, session and module are captured by
        // value. The menu is captured by reference and must outlive its items; its language is
        // read at the click.
        popup.Add_Menu(
            entry.menu_id, entry.acaption, entry.lcaption,
            [entry, session = std::string(session_id), module = std::string(module_id), &popup](
                plat::Component*) { Open_Linked_Form(entry, session, module, popup.Language()); });
    }
}

void Popup_Under_Control(const plat::Control& control, O_PopupMenu& popup) {
    if (popup.Items().Count() == 0) return;
    // The bottom middle of the control, in its parent's coordinates: Left 100, Width 80, Top 20
    // and Height 25 give (140, 45). The parent converts this to screen coordinates; without a
    // parent the point is used as it stands.
    plat::Point point{control.Left() + control.Width() / 2, control.Top() + control.Height()};
    if (const plat::WinControl* parent = control.Parent()) point = parent->ClientToScreen(point);
    popup.set_Alignment(plat::Popup_Alignment::center);
    popup.Popup(point.X, point.Y);
}

void Show_Linked_Forms_Popup(std::string_view session_id, std::string_view module_id,
                             const Text_Lines& list, const plat::Control& button,
                             O_PopupMenu& popup) {
    // The items have to be added first, because Popup_Under_Control shows nothing for a menu
    // without items.
    Add_Linked_Forms_Menu_Items(session_id, module_id, list, popup);
    Popup_Under_Control(button, popup);
}

}  // namespace qzv
