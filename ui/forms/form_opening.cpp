// Opening a form by its form id.
#include "ui/forms/form_opening.h"

#include "core/basic_sessions.h"
#include "core/text_basics.h"
#include "data/permissions.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "shell/admin_only_forms.h"
#include "shell/menu_rights.h"
#include "ui/controls/control_search.h"
#include "ui/controls/form_ids.h"
#include "ui/forms/dictionary_form.h"

namespace qzv {

namespace {

constexpr int Form_Not_Exist = -1123;
constexpr int Admin_Only_Refused = -1101;
constexpr int No_Form_Perms = -1106;

// The signed-in user's rights on the form: his effective type, else his menu entry's row.
std::unique_ptr<O_Perms> User_Form_Perms(const T_Form_Perms_Request& request) {
    auto perms = std::make_unique<O_Perms>();
    const std::string comp_id =
        Is_Empty_Text(request.comp_id) ? Get_Session_Comp_Id(request.session_id) : request.comp_id;
    T_User_Type type = utNORMAL_USER;
    if (Get_User_Form_Perms(request.session_id, Get_Session_User_Id(request.session_id),
                            request.module_id, comp_id, request.form_id, "", request.dict_id, type,
                            *perms) != 0)
        return nullptr;
    return perms;
}

T_Form_Perms_Source& perms_source() {
    static T_Form_Perms_Source source = User_Form_Perms;
    return source;
}

// The open form of the id, else a new one. A form inside a modal loop stays with its opener:
// it cannot be shown modally again, and freeing it would pull it from under that loop.
plat::Form* Form_To_Open(const std::string& id) {
    for (plat::Form* open : Open_Forms_Of_Id(id))
        if (dynamic_cast<o_preForm*>(open) != nullptr && !open->In_Modal()) return open;
    return Create_Form_By_Id(id);
}

}  // namespace

T_Form_Perms_Source Set_Form_Perms_Source(T_Form_Perms_Source source) {
    return std::exchange(perms_source(), std::move(source));
}

std::unique_ptr<O_Perms> Get_Form_Perms(const T_Form_Perms_Request& request) {
    const T_Form_Perms_Source& source = perms_source();
    return source ? source(request) : nullptr;
}

int Load_Form_Permissions(O_Form& form) {
    // Asked by the id the form was opened by (its name when it was given one).
    const std::string form_id =
        form.Id().empty() ? Trim_Upper_Text(form.Name()) : Trim_Upper_Text(form.Id());
    const std::unique_ptr<O_Perms> perms = Get_Form_Perms(
        {form.session_id(), form.Module_Id(), form.Dict_ID(), form_id, form.Comp_Id()});
    if (perms == nullptr) return No_Form_Perms;
    form.assign_perm(*perms);
    return 0;
}

int Open_Form_By_Form_Id(std::string_view session_id, T_Language language,
                         std::string_view owner_module_id, std::string& key_value,
                         std::string_view form_param, std::string_view dict_id,
                         std::string_view form_id, std::string_view comp_id,
                         std::string_view module_id) {
    if (Is_Empty_Text(form_id)) return Form_Not_Exist;
    const std::string id = Trim_Upper_Text(form_id);
    if (Check_Admin_Only_Form(session_id, id) != Logic_True) return Admin_Only_Refused;
    const std::unique_ptr<O_Perms> perms =
        Get_Form_Perms({std::string(session_id), std::string(module_id), std::string(dict_id), id,
                        std::string(comp_id)});
    if (perms == nullptr || perms->Has_One_True() != Logic_True) return Form_Not_Exist;

    plat::Owned<plat::Form> made{Form_To_Open(id)};
    plat::Form* form = made.get();
    if (form == nullptr) return Form_Not_Exist;

    auto* pre_form = dynamic_cast<o_preForm*>(form);
    auto* data_form = dynamic_cast<O_Form*>(form);
    if (pre_form != nullptr) {
        pre_form->assign_perm(*perms);
        if (data_form != nullptr) {
            const O_Dict* dict =
                Is_Empty_Text(dict_id) ? nullptr : Get_Dict_By_Id(session_id, dict_id);
            if (dict != nullptr && dict->Is_Dict_User_Defined() == Logic_True)
                data_form->set_Dict_ID(dict->Id());
            if (data_form->Id().empty()) data_form->set_Id(id);
            data_form->set_force_load_perm(true);
            data_form->set_Form_Param(form_param);
        }
        pre_form->set_session_id(session_id);
        pre_form->set_Owner_Module_Id(owner_module_id);
        pre_form->set_Fire_Mode(ffmSlave);
        pre_form->Start_Form(pre_form);
        pre_form->set_Language(language);
        // The opener frees the form when it closes.
        pre_form->set_release_On_Close(false);
    }
    // Shown on its own, not inside the main window's area: a form taken open leaves its tab
    // and is hidden, since only a hidden form can be shown modally.
    if (auto* root = dynamic_cast<U_Abs_form*>(form)) root->Remove_Tab_Sheet();
    if (form->Visible()) form->Hide();
    O_CustomControl* key_control = data_form ? data_form->Key_Control() : nullptr;
    if (key_control != nullptr && !Is_Empty_Text(key_value)) {
        Put_Control_Text(*key_control, key_value);
        if (key_control->DoValidate() != Logic_True) Put_Control_Text(*key_control, "");
    }
    if (pre_form != nullptr)
        pre_form->Show_Form(Logic_False, Logic_True);
    else
        form->ShowModal();
    if (key_control != nullptr) key_value = Control_Text(*key_control);
    return 0;
}

}  // namespace qzv
