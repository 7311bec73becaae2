// The user configuration form: its controls, its start, the user id and the module chooser.
#include "shell/desktop/user_config_form.h"

#include "core/basic_sessions.h"
#include "core/text_basics.h"
#include "data/display_defaults.h"
#include "data/message_boxes.h"
#include "data/params_table.h"
#include "data/users_groups.h"
#include "platform/gui/dialogs.h"
#include "shell/desktop/form_param_values.h"
#include "shell/security_records.h"
#include "ui/controls/buttons.h"
#include "ui/controls/check_box.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/page_control.h"

namespace qzv {

namespace {

// Answered for a user id that cannot be edited: unknown, or another user's for a user who is
// not an administrator.
constexpr int User_Not_Exist = -1079;

}  // namespace

TConfig_form::TConfig_form(plat::Component* owner) : TConfig_Base_Form(owner) {
    // Report fonts, grid fonts and grid colours are the user's own only while he defines them.
    f_fonts_only_user_defined = true;
}

// Defined here rather than in the header, where O_User is only declared: destroying the unique_ptr
// needs the complete type.
TConfig_form::~TConfig_form() = default;

// Looked up by name at each call, so the result is null until Design has placed the control.
O_EDIT* TConfig_form::USER_ID_CTRL() const {
    return dynamic_cast<O_EDIT*>(Find_Component("USER_ID_CTRL"));
}

// ---- Design -------------------------------------------------------------------------------------

void TConfig_form::Design() {
    set_Name("Config_form");
    set_ClientWidth(760);
    set_ClientHeight(540);

    O_PFrmProp* prop = Place_Config_Prop(
        "مواصفات تشغيل النظام للمستخدم", "User Configuration",
        [this](plat::Component* sender) { Start_Config_Form(sender); },
        [this](plat::Component* sender) { Save_Config(sender); });
    // Edit_Module_Settings replaces the process handler but not this one, so the form closes after
    // either kind of save.
    prop->After_Commit = [this](plat::Component*) { Close(); };

    O_EDIT* user_id = Place_Edit(this, "USER_ID_CTRL", 10, 40, "رقم المستخدم", "User ID");
    user_id->set_SizeInChar(10);
    user_id->set_Fld_Name("USER_ID");
    user_id->set_OnValidate(
        [this](O_Control* sender, T_Logic& ok) { USER_ID_CTRLValidate(sender, ok); });
    Place_Edit(this, "USER_NAME_CTRL", 350, 40, "", "")->Force_Mode(CONTROL_IS_DISPLAYED);
    Place_Modules(this, 10, 66, [this](plat::Component* sender) { ModulesChangeValue(sender); });

    auto* pages = Make_Placed<O_PageControl>(this, "CONFIG_PAGES", 10, 100, 740, 430);
    Design_Basic_Controls(Add_Sheet(pages, "البيانات الأساسية", "Basic Setting"));
    plat::WinControl* text = Add_Sheet(pages, "الخطوط و الألوان", "Text Setting");
    Design_Defaults_Controls(text);
    Place_Button(text, "Title_Shadow_Color", 200, 190, 150, "لون العنوان", "Title Color",
                 [this](plat::Component* s) { Title_Shadow_Color_Changed(s); });
    Place_Button(text, "Shadow_Color_Btn", 200, 216, 150, "لون الظل", "Shadow Color",
                 [this](plat::Component* s) { Caption_Shadow_Changed(s); });
    Design_Communication_Controls(Add_Sheet(pages, "متغيرات عامة", "Gen Parameters"));
}

void TConfig_form::Design_Basic_Controls(plat::WinControl* basic) {
    auto* lang = Place_Combo(basic, "LANG", 10, 10, "لغة البدء", "Startup Language");
    // The order of the items matters: Show_Settings and Read_Module_Settings use the index as
    // text, "0" for Arabic and "1" for Latin.
    Set_Index_Items(*lang, {"اللغة العربية", "اللغة اللاتينية"},
                    {"Arabic Language", "Latin Language"});
    Place_Style(basic, 10, 40);
    Place_Button(basic, "Save_style_btn", 350, 40, 80, "حفظ", "Save",
                 [this](plat::Component* s) { Save_style_btnClick(s); });
    Place_Check(basic, "_ASSIGN_FORM2TAB", 10, 74, "عرض الشاشات في صفحات منفصلة",
                "Show Forms in separate sheets");
    Place_Check(basic, "S_USE_OUTLOOK_MAIL", 10, 98, "إستخدام بريد أوتلوك", "use Outlook Mail");
}

// ---- Start, the user and the module -------------------------------------------------------------

void TConfig_form::Start_Config_Form(plat::Component* sender) {
    (void)sender;
    // Both lists are filled before any user is shown, because USER_ID_CTRLValidate reads the
    // chosen module and sets the style control.
    Fill_Modules();
    Fill_Styles();
    if (f_given_settings) {
        // The settings may already have been dropped by Forget_Module_Settings; then nothing is
        // shown, and still no user is loaded in their place.
        if (F_Module_Security != nullptr) Show_Settings();
        return;
    }
    // Only an administrator edits other users' settings (their mail password and token among
    // them): anyone else gets his own id, fixed.
    O_EDIT* user_id = USER_ID_CTRL();
    if (Current_User().Is_Admin() == Logic_True) {
        // An administrator who opens the form for nobody in particular starts with a blank id and
        // types one.
        if (f_start_user_id.empty()) return;
        user_id->set_AsText(f_start_user_id);
        // The validation is called directly to load and show the user at once. Its answer is not
        // needed here, as it reports a failure itself.
        T_Logic ok = Logic_True;
        USER_ID_CTRLValidate(user_id, ok);
        return;
    }
    user_id->set_AsText(Get_Session_User_Id(session_id()));
    T_Logic ok = Logic_True;
    USER_ID_CTRLValidate(user_id, ok);
    user_id->Force_Mode(CONTROL_IS_DISPLAYED);
}

// Checks the id, loads the user into a new object and only then replaces f_own_user. A refused or
// unknown id therefore leaves the previous user and his module settings in place.
void TConfig_form::USER_ID_CTRLValidate(O_Control* sender, T_Logic& ok) {
    ok = Logic_True;
    const std::string sid = session_id();
    const std::string id = Trim_Text(sender->AsText());
    // An empty id passes without a load, so f_own_user and the values shown stay as they were.
    if (id.empty()) return;
    // Tested before the load, so another user's record is not read for someone who is not an
    // administrator.
    if (Current_User().Is_Admin() != Logic_True && id != Get_Session_User_Id(sid)) {
        Show_Error_Msg(Language(), User_Not_Exist);
        ok = Logic_False;
        return;
    }
    auto user = std::make_unique<O_User>();
    user->SetId(id);
    user->F_Comp_Id = Get_Session_Comp_Id(sid);
    user->f_session_id = sid;
    user->set_session_id(sid);
    if (Load_Security_Record(sid, *user) != 0) {
        Show_Error_Msg(Language(), User_Not_Exist);
        ok = Logic_False;
        return;
    }
    // The module settings of the previous user go with him.
    F_Module_Security = nullptr;
    // The assignment destroys the previous O_User together with the module settings it owns, so
    // F_Module_Security, which points into them, has to be cleared before it.
    f_own_user = std::move(user);
    Control_Of("USER_NAME_CTRL")
        ->set_AsText(Language() == Get_Lang1() ? f_own_user->F_Name.AText()
                                               : f_own_user->F_Name.LText());
    Show_Module_Settings();

    // The style and the two choices below are kept per user, not per module, so they are read here
    // and not again when ModulesChangeValue runs.
    std::string style;
    Get_Param_Val(sid, id, "_USER_STYLE", style);
    USER_STYLE()->set_AsText(Trim_Text(style));
    Check_Of("_ASSIGN_FORM2TAB")
        ->set_Checked(Get_Param_Logic(sid, id, "_ASSIGN_FORM2TAB") == Logic_True);
    // The control and the parameter have different names: S_USE_OUTLOOK_MAIL on the form shows the
    // parameter _USE_OUTLOOK_MAIL.
    Check_Of("S_USE_OUTLOOK_MAIL")
        ->set_Checked(Get_Param_Logic(sid, id, "_USE_OUTLOOK_MAIL") == Logic_True);
    // A user without values of his own must not keep those of the user shown before him.
    Init_Saved_Ctrls(*this);
    Load_Form_Values(id, *this);
}

void TConfig_form::ModulesChangeValue(plat::Component* sender) {
    (void)sender;
    // There is no own user before an id is validated, nor after Edit_Module_Settings, so choosing
    // a module then cannot replace settings given by another form.
    if (f_own_user != nullptr) Show_Module_Settings();
}

void TConfig_form::Show_Module_Settings() {
    const std::string module_id = Chosen_Module_Id();
    if (module_id.empty()) return;
    set_Owner_Module_Id(module_id);
    F_Module_Security = Get_Module_Security(*f_own_user, module_id);
    // With no settings for the module the controls keep what they showed, but the null pointer
    // makes Read_Module_Settings copy nothing from them.
    if (F_Module_Security == nullptr) return;
    Show_Settings();
}

void TConfig_form::Show_Settings() {
    // Any language other than ARABIC selects item "1".
    Control_Of("LANG")->set_AsText(F_Module_Security->F_Lang == ARABIC ? "0" : "1");
    Show_Defaults();
}

// Must be called before the form starts, since Start_Config_Form looks at the flag to decide
// between these settings and a user. The pointer is only borrowed: its owner has to call
// Forget_Module_Settings before the settings go away.
void TConfig_form::Edit_Module_Settings(O_Module_Security_Class* settings) {
    f_given_settings = true;
    f_own_user.reset();
    F_Module_Security = settings;
    set_OnDoIt([this](plat::Component* sender) { Save_Config2User(sender); });
}

void TConfig_form::Forget_Module_Settings(const O_Module_Security_Class* settings) {
    // Only the settings actually held are dropped, so a call about other settings changes nothing.
    // f_given_settings stays true, which keeps the form from turning to a user of its own.
    if (f_given_settings && F_Module_Security == settings) F_Module_Security = nullptr;
}

void TConfig_form::Save_Config2User(plat::Component* sender) {
    (void)sender;
    Read_Module_Settings();
}

void TConfig_form::Read_Module_Settings() {
    if (F_Module_Security == nullptr) return;
    // The reverse of Show_Settings: "1" gives LATIN, and anything else, an empty text included,
    // gives ARABIC.
    F_Module_Security->F_Lang = Control_Of("LANG")->AsText() == "1" ? LATIN : ARABIC;
    Read_Defaults();
}

void TConfig_form::Title_Shadow_Color_Changed(plat::Component* sender) {
    (void)sender;
    Choose_Shadow_Color(true);
}

void TConfig_form::Caption_Shadow_Changed(plat::Component* sender) {
    (void)sender;
    Choose_Shadow_Color(false);
}

// The colour goes straight into the edited defaults in memory when the dialog is accepted, without
// waiting for the process. With given settings this changes the other owner's object at once;
// cancelling leaves the colour as it was.
void TConfig_form::Choose_Shadow_Color(bool title) {
    O_Defaults* defaults = Edited_Defaults();
    if (defaults == nullptr) return;
    O_Text_Attributes& attributes =
        title ? defaults->F_Title_Attributes : defaults->F_Caption_Attributes;
    plat::Owned<plat::Color_Dialog> dialog(plat::Make<plat::Color_Dialog>(nullptr));
    dialog->Color_ = attributes.F_ShadowColor;
    if (dialog->Execute()) attributes.F_ShadowColor = dialog->Color_;
}

// The result points into F_Module_Security and is null while no module settings are held, so
// callers test it first, as Choose_Shadow_Color does. It must not be kept across a change of user
// or module.
O_Defaults* TConfig_form::Edited_Defaults() {
    return F_Module_Security != nullptr ? &F_Module_Security->F_Defaults : nullptr;
}

}  // namespace qzv
