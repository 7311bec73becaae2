// The user form's own settings beside the record: the hold flag, the close date of the chosen
// module, the alarm flag, the window style, the picture and the approval-levels button.
#include <string>

#include "core/basic_sessions.h"
#include "core/text_basics.h"
#include "data/params_table.h"
#include "shell/desktop/dialog_controls.h"
#include "shell/desktop/user_config_form.h"
#include "shell/desktop/user_picture.h"
#include "shell/desktop/users_forms.h"
#include "shell/security_records.h"
#include "ui/controls/buttons.h"
#include "ui/controls/check_box.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/form_ids.h"
#include "ui/controls/image_control.h"
#include "ui/controls/typed_edits.h"
#include "ui/controls/window_styles.h"

namespace qzv {

namespace {

// Builds the user form's extra controls and keeps the settings stored beside the user record. The
// button handlers open the approval-levels and configuration forms with this form's session,
// language and module. The style and the alarm flag are written as parameters of module "00", the
// style under company "NO" and the flag under the session's company. When the saved user is the
// signed-in one, the saves also change the running program.
constexpr std::string_view Every_Company = "NO";
constexpr std::string_view Style_Param = "_USER_STYLE";
constexpr std::string_view Alarm_Param = "_USE_ALARM";
constexpr std::string_view Settings_Module = "00";

}  // namespace

void TSecurity_Form::Create_User_Controls() {
    F_HELD = Place_Security_Control<O_CHECKBOX>(this, "HELD", 10, 215, 200, 20, "موقوف", "Held");
    F_CLOSE_DATE = Place_Security_Control<O_Date_EDIT>(this, "CLOSE_DATE", 10, 240, 330, 22,
                                                       "تاريخ الإغلاق", "Close Date");
    F_S_CHECK_ALARM = Place_Security_Control<O_CHECKBOX>(this, "S_CHECK_ALARM", 10, 270, 200, 20,
                                                         "فحص التنبيهات", "Check Alarm");
    F_USER_STYLE = Place_Security_Control<O_ComboBox>(this, "USER_STYLE", 480, 160, 270, 22,
                                                      "شكل الشاشات", "Change App Style");
    F_USER_STYLE->set_Caption_Width(120);
    F_USER_STYLE->set_Edit_Width(150);
    F_User_approval_Btn = Place_Dialog_Button(this, "User_approval_Btn", 310, 560,
                                              "مستويات الإعتماد", "User Approval Levels");
    F_User_approval_Btn->set_Width(140);
    F_USER_PICTURE = Place_User_Picture(this, "USER_PICTURE", 560, 200, 150);
    F_USER_PICTURE->set_PictureType(imDBase);
    F_USER_PICTURE->OnClick = [this](plat::Component* sender) { Image_Btn_Click(sender); };
    On_Configuration = [this](TSecurity_Object_Form&) { Fire_config(); };
    On_Approval_Levels = [](TSecurity_Form& form) { form.Fire_Approval_Levels(); };
    // The handler is looked up at the click, so an On_Approval_Levels assigned later takes the
    // place of the one above. Without a typed user id the click does nothing.
    F_User_approval_Btn->set_OnClick([this](plat::Component*) {
        if (On_Approval_Levels && !Typed_Id().empty()) On_Approval_Levels(*this);
    });
}

// The form is built on the first call and reused afterwards. Session, language, module and user
// are passed on each call because they can differ from the last one.
void TSecurity_Form::Fire_Approval_Levels() {
    if (!F_User_Level_Form) {
        F_User_Level_Form.reset(plat::Make<TUser_Close_Level>(nullptr));
        // F_User_Level_Form keeps the form between calls, so closing it must not release it.
        F_User_Level_Form->set_release_On_Close(false);
        F_User_Level_Form->set_session_id(session_id());
        F_User_Level_Form->Fill_Dicts(Chosen_Module_Id());
    }
    F_User_Level_Form->set_session_id(session_id());
    F_User_Level_Form->set_Language(Language());
    F_User_Level_Form->set_Owner_Module_Id(Owner_Module_Id());
    F_User_Level_Form->Show_Owner(Typed_Id(), Chosen_Module_Id());
    F_User_Level_Form->Show_Form(Logic_False, Logic_True);
}

void TSecurity_Form::Fill_Style_List() {
    // The first, empty entry leaves the user's style as it is.
    Text_Lines names{""};
    Get_Style_Names(names);
    Set_Choice_Items(*F_USER_STYLE, names, names, names);
}

std::string TSecurity_Form::Get_User_Style() {
    std::string style;
    Get_Param_Val(session_id(), Typed_Id(), Style_Param, style);
    return Trim_Text(style);
}

void TSecurity_Form::Save_User_Style() {
    const std::string style = Trim_Text(F_USER_STYLE->AsText());
    // A blank choice ends before the write, so the stored style is kept, not emptied.
    if (style.empty()) return;
    const std::string id = F_User->Id();
    Save_Param_Value_2(session_id(), Settings_Module, Every_Company, style, Style_Param, id);
    if (id == Get_Session_User_Id(session_id())) Set_Active_Style(style);
}

void TSecurity_Form::Save_User_Settings() {
    const std::string sid = session_id();
    const std::string id = F_User->Id();
    // Text other than "1", empty text included, is stored as "0".
    Save_Param_Value_2(sid, Settings_Module, Get_Session_Comp_Id(sid),
                       F_S_CHECK_ALARM->AsText() == "1" ? "1" : "0", Alarm_Param, id);
    // The signed-in user's permissions are already in memory, so the new close date is put there
    // too. Nothing changes when the chosen module has no entry there.
    if (id == Get_Session_User_Id(sid))
        if (O_Module_Security_Class* module =
                Current_User().get_Module_Security(Chosen_Module_Id()))
            module->F_Close_Date = F_CLOSE_DATE->AsDate();
    Save_User_Style();
    set_DataChanged(Logic_False);
}

// Show_User_Picture loads by the same dictionary id, so the two must stay equal.
std::string TSecurity_Form::Images_Dict_Id() const { return std::string(User_Dict_Id); }

std::string TSecurity_Form::Images_Code() const { return Typed_Id(); }

void TSecurity_Form::Module_Changed() {
    // The approval levels are read again for the newly chosen module.
    if (F_User_Level_Form) F_User_Level_Form->Forget_Owner();
    // With no user loaded there is no row to read for the module.
    if (F_User->Id().empty()) return;
    Load_Module_Comp_User_Row(*F_User, Chosen_Module_Id());
    User_To_Form();
}

void TSecurity_Form::Fire_config() {
    const std::string id = Typed_Id();
    if (id.empty()) return;
    auto* config = dynamic_cast<TConfig_form*>(Get_Form_By_Id("CONFIG_FORM"));
    if (config == nullptr) return;
    config->set_session_id(session_id());
    config->Set_Lang(Language());
    config->set_Owner_Module_Id(Chosen_Module_Id());
    // The user id is set before Show_Form so that the form has it when it opens.
    config->f_start_user_id = id;
    // No pointer to this form is kept here, so it can be released on closing, unlike the
    // approval-levels form.
    config->set_release_On_Close(true);
    config->Show_Form(Logic_True, Logic_True);
}

}  // namespace qzv
