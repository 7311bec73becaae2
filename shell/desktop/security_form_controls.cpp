// The controls the user and group forms share besides the key, the name and the type: the
// module choice, the starting language, the configuration flag, the work site, and the
// permission and configuration buttons.
#include <string>

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "core/text_basics.h"
#include "data/companies.h"
#include "data/users_groups.h"
#include "shell/desktop/dialog_controls.h"
#include "shell/desktop/permission_form.h"
#include "shell/desktop/security_forms.h"
#include "shell/security_records.h"
#include "ui/controls/buttons.h"
#include "ui/controls/check_box.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/radio_group.h"

namespace qzv {

namespace {

// Fill_Modules passes over the active id equal to this value, so it can't be picked in MODULES.
constexpr std::string_view Every_Module_Id = "00";
constexpr int Wide_Button_Width = 140;

}  // namespace

// Create calls this once F_USER_TYPE exists, since two handlers are hooked to that group here.
// User_Type_Changed reaches F_User_Perm_Btn, F_HAS_CONFIG_CHECK and F_Advanced_Btn, which are made
// further down, so the type must not be changed between its hook and the end of this method.
void TSecurity_Object_Form::Create_Shared_Controls() {
    F_MODULES =
        Place_Security_Control<O_ComboBox>(this, "MODULES", 530, 40, 220, 22, "النظام", "Module");
    F_MODULES->set_OnValidate(
        [this](O_Control* sender, T_Logic& ok) { ModulesValidate(sender, ok); });
    F_USER_TYPE->set_OnValidate(
        [this](O_Control* sender, T_Logic& ok) { USER_TYPEValidate(sender, ok); });
    // Validation stores the type in the module's settings, while this change handler only adjusts
    // buttons and the configuration box. Both hooks are needed.
    F_USER_TYPE->set_OnChangeValue([this](plat::Component*) { User_Type_Changed(); });
    F_START_LANG = Place_Security_Control<o_radiogroupbox>(this, "LANG", 530, 70, 220, 50,
                                                           "لغة البداية", "Starting Language");
    F_START_LANG->set_Name("START_LANG");
    // The order of the two options matters: Start_Language takes index 1 as Latin.
    F_START_LANG->add_radio("0", "عربى", "Arabic");
    F_START_LANG->add_radio("1", "لاتينى", "Latin");
    // Side by side, each option has the box's height: Arabic letters need more than half of it.
    F_START_LANG->set_Columns_Count(2);
    F_HAS_CONFIG_CHECK = Place_Security_Control<O_CHECKBOX>(this, "HAS_CONFIG_CHECK", 530, 130, 200,
                                                            20, "له إعدادات", "Has Configuration");
    F_SITE_ID =
        Place_Security_Control<O_EDIT>(this, "SITE_ID", 10, 160, 330, 22, "الموقع", "Site  Id");
    F_SITE_ID->set_Caption_Width(130);
    F_SITE_ID->set_Edit_Width(200);
    F_SITE_IS_PREFIX = Place_Security_Control<O_CHECKBOX>(this, "SITE_IS_PREFIX", 10, 190, 200, 20,
                                                          "الموقع بادئة", "Site is Prefix");
    // A site that is no prefix is not kept.
    F_SITE_IS_PREFIX->set_OnChangeValue([this](plat::Component*) {
        const bool prefix = F_SITE_IS_PREFIX->AsText() == "1";
        F_SITE_ID->set_Enabled(prefix);
        // Only the user's own untick empties the site; Put_Site_Is_Prefix leaves the text in
        // place.
        if (!prefix) F_SITE_ID->set_AsText("");
    });

    F_User_Perm_Btn =
        Place_Dialog_Button(this, "User_Perm_Btn", 10, 560, "صلاحيات المستخدم", "User Permission");
    // This assignment overwrites whatever was there, so another permission action has to be set
    // after Create.
    On_Permission = [](TSecurity_Object_Form& form) { form.Fire_Permission(); };
    F_User_Perm_Btn->set_OnClick([this](plat::Component*) {
        if (On_Permission && !Typed_Id().empty()) On_Permission(*this);
    });
    F_Advanced_Btn =
        Place_Dialog_Button(this, "Advanced_Btn", 160, 560, "بيانات إضافية", "Configuration Data");
    // On_Configuration is tested at click time, so an action seated later still works, and until
    // then a click does nothing.
    F_Advanced_Btn->set_OnClick([this](plat::Component*) {
        if (On_Configuration && !Typed_Id().empty()) On_Configuration(*this);
    });
    F_Advanced_Btn->set_Enabled(false);
    // Wide enough for the longest caption of the row.
    for (O_UserBtn* button : {F_User_Perm_Btn, F_Advanced_Btn})
        button->set_Width(Wide_Button_Width);
    // The configuration opens only for an object with a configuration of its own.
    F_HAS_CONFIG_CHECK->set_OnChangeValue([this](plat::Component*) {
        F_Advanced_Btn->set_Enabled(F_HAS_CONFIG_CHECK->AsText() == "1");
    });
}

// The three lists run in parallel: entry i of values is stored when caption i is picked, so they
// need the same length and order. Both language buffers get the same values, which keeps the
// stored value independent of the display language.
void Set_Choice_Items(O_ComboBox& combo, const Text_Lines& values, const Text_Lines& arabic,
                      const Text_Lines& latin) {
    combo.set_Items_Count(values.count());
    combo.set_Items_Buffer_Arabic(values);
    combo.set_Items_Buffer_Latin(values);
    combo.set_Items_Arabic(arabic);
    combo.set_Items_Latin(latin);
    combo.set_Selected_Item(0);
}

// Run through OnStartForm, after Create has placed the controls used here. Filling the modules
// also sets f_module_id, which until then may be empty.
void TSecurity_Object_Form::Start_Shared_Controls() {
    // Without work sites a user or group has none.
    if (Get_Session_Main_Params(session_id()).Use_Site_ID() == Logic_False) {
        F_SITE_ID->set_Visible(false);
        F_SITE_IS_PREFIX->set_Visible(false);
    }
    // The site is typed only under a ticked prefix box, as the box's change handler keeps it.
    F_SITE_ID->set_Enabled(F_SITE_IS_PREFIX->AsText() == "1");
    Fill_Modules();
    Restrict_User_Types();
}

// Builds the three lists side by side, then starts again at the first module, dropping an earlier
// choice. f_module_id is set directly, not through Choose_Module, so Module_Changed isn't called.
// With "00", one ordinary module and one consolidation module active, the list holds just the
// ordinary one and is disabled.
void TSecurity_Object_Form::Fill_Modules() {
    const std::string sid = session_id();
    Text_Lines ids, arabic, latin;
    for (const Text_Line& line : Active_Module_Ids()) {
        if (Same_Text(line.text, Every_Module_Id)) continue;
        const O_Module* module = Get_Module(sid, line.text);
        // The null test has to come first, as the consolidation flag is read through the same
        // pointer.
        if (module == nullptr || module->F_Consolid_Module == Logic_True) continue;
        ids.add(module->Module_Id());
        arabic.add(module->Module_Name().AText());
        latin.add(module->Module_Name().LText());
    }
    // The owner module fills an empty list, which guarantees that ids[0] below exists.
    if (ids.empty()) {
        const std::string own = Owner_Module_Id();
        ids.add(own);
        arabic.add(Get_Module_AName(own));
        latin.add(Get_Module_LName(own));
    }
    Set_Choice_Items(*F_MODULES, ids, arabic, latin);
    F_MODULES->set_Enabled(ids.count() > 1);
    f_module_id = ids[0];
}

// The choice is never refused. AsText gives the stored module id, not the caption, and an empty
// one leaves the current module as it was.
void TSecurity_Object_Form::ModulesValidate(O_Control* sender, T_Logic& ok) {
    (void)sender;
    ok = Logic_True;
    Choose_Module(Trim_Text(F_MODULES->AsText()));
}

void TSecurity_Object_Form::Choose_Module(std::string_view module_id) {
    // Validating the same module again must not show the object anew. The comparison is exact, so
    // ids that differ in case count as different modules.
    if (module_id.empty() || module_id == f_module_id) return;
    // Stored before Module_Changed runs, so that Chosen_Module_Id already answers with the new
    // module there.
    f_module_id = module_id;
    Module_Changed();
}

void TSecurity_Object_Form::USER_TYPEValidate(O_Control* sender, T_Logic& ok) {
    (void)sender;
    ok = Logic_True;
    // When no settings come back for the module, the type stays in the radio group alone and
    // validation still passes.
    if (O_Module_Security_Class* module = Get_Module_Security(Edited_Object(), Chosen_Module_Id()))
        module->F_User_Type = Radio_User_Type();
}

void TSecurity_Object_Form::User_Type_Changed() {
    const T_User_Type type = Radio_User_Type();
    // Data Entry, for example, enables the button in the group form and disables it in the user
    // form.
    F_User_Perm_Btn->set_Enabled(Is_Group_Form() ? type != utADMIN_USER : type == utNORMAL_USER);
    // Each change of type sets the box afresh, so a tick made by hand before it is replaced.
    Put_Has_Config(type == utADMIN_USER);
}

void TSecurity_Object_Form::Put_Site_Is_Prefix(bool on) {
    F_SITE_IS_PREFIX->set_AsText(on ? "1" : "0");
    F_SITE_ID->set_Enabled(on);
}

void TSecurity_Object_Form::Put_Has_Config(bool on) {
    F_HAS_CONFIG_CHECK->set_AsText(on ? "1" : "0");
    F_Advanced_Btn->set_Enabled(on);
}

T_Language TSecurity_Object_Form::Start_Language() const {
    // With no option checked the index isn't 1, so the answer is Arabic.
    return F_START_LANG->RadioChecked() == 1 ? LATIN : ARABIC;
}

// Gathers the form's present state into one call, so an unsaved name or a newly chosen module is
// what the permission form receives.
void TSecurity_Object_Form::Fire_Permission() {
    const std::string id = Typed_Id();
    // The default button handler has tested this already, but the method is public and can be
    // called directly.
    if (id.empty()) return;
    // The form has a single name edit, so the same text serves as the Arabic and the Latin name.
    const std::string name = USER_NAME_CTRL()->AsText();
    T_Permission_Form_Call call;
    call.session_id = session_id();
    call.language = Language();
    call.obj_type = std::string(1, Obj_Type());
    call.id = id;
    call.name.Assign(name, name);
    call.module_id = Chosen_Module_Id();
    if (!Is_Group_Form()) call.sub_menu_id = Main_Data().sub_menu_id;
    // The Tools entries are offered with the first module of the choice.
    call.with_system_menus = Bool_To_Logic(F_MODULES->Selected_Item() <= 0);
    Edit_Module_Menu_Perms(call, f_modules_main_menu_perm);
}

}  // namespace qzv
