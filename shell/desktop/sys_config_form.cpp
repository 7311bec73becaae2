// The system configuration form: its controls, its start, the module chooser and the company's
// settings and display defaults shown and read back.
#include "shell/desktop/sys_config_form.h"

#include <iterator>
#include <tuple>
#include <utility>

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "core/numbers.h"
#include "core/system_params.h"
#include "core/text_basics.h"
#include "data/companies.h"
#include "data/display_defaults.h"
#include "data/message_boxes.h"
#include "data/params_table.h"
#include "data/record_reads.h"
#include "shell/desktop/form_param_values.h"
#include "ui/controls/buttons.h"
#include "ui/controls/check_box.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/labels_and_frames.h"
#include "ui/controls/page_control.h"
#include "ui/controls/typed_edits.h"
#include "ui/controls/window_styles.h"

namespace qzv {

namespace {

// Builds the form on which the running company's settings are edited and carries values between
// the company object and the controls. Design places the controls under fixed names and hooks the
// handlers; the later steps find each control again by that name, so a name changed in one place
// must change in all. F_Comp is the shared state: Start_Config_Form sets it, a module choice
// replaces it, and Show_Company and Read_Company both work on it. Typed company fields stay in the
// controls until Save_Config calls Read_Company, while an adjusted date goes into Main_Data as
// soon as it is validated.
constexpr std::string_view Master_Comp_Table = "S_Master_Comp_Tbl";

}  // namespace

TSys_Config_form::TSys_Config_form(plat::Component* owner) : TConfig_Base_Form(owner) {}

void TSys_Config_form::Create() {
    O_PForm::Create();
    set_System_Form(Logic_True);
    f_no_ctrl_attr = true;
    f_no_bareed = true;
    f_no_form_security = true;
}

// ---- Design -------------------------------------------------------------------------------------

void TSys_Config_form::Design() {
    set_Name("Sys_Config_form");
    set_ClientWidth(760);
    set_Designed_ClientHeight(560);

    // The start and save handlers are handed over here as callbacks, so the form's data is filled
    // by Start_Config_Form later and not while the controls are being designed.
    O_PFrmProp* prop = Place_Config_Prop(
        "مواصفات تشغيل النظام", "Module Configuration",
        [this](plat::Component* sender) { Start_Config_Form(sender); },
        [this](plat::Component* sender) { Save_Config(sender); });
    prop->Button_Caption().Assign("حفظ البيانات و خروج", "Save Data  and Exit");
    // The restart question waits for the commit, so that the program never ends with the save
    // still open.
    prop->After_Commit = [this](plat::Component*) {
        // The question comes before Close because Ask_Restart still reads the "_ASSIGN_FORM2TAB"
        // box on this form. Close then runs whatever the answer was.
        Ask_Restart();
        Close();
    };

    Place_Edit(this, "MAIN_COMP_NAME", 10, 40, "اسم الشركة", "Company Name");
    Place_Edit(this, "MAIN_COMP_ADDR", 10, 66, "عنوان الشركة", "Company Addr.");
    Place_Edit(this, "MAIN_COMP_PHONE", 10, 92, "التليفون", "Telephone")->set_SizeInChar(60);
    Place_Edit(this, "CURR_NAME", 380, 40, "العملة المحلية", "Local Currency");
    // These three hold an Arabic and a Latin text, which Show_Company and Read_Company move
    // separately through AText and LText. The telephone is left out because it is one text, moved
    // through AsText. The loop must follow the Place_Edit calls, since Control_Of looks the
    // controls up by name.
    for (const char* name : {"MAIN_COMP_NAME", "MAIN_COMP_ADDR", "CURR_NAME"})
        Control_Of(name)->set_Single_Value(Logic_False);
    Control_Of("MAIN_COMP_NAME")->set_SizeInChar(40);
    Control_Of("MAIN_COMP_ADDR")->set_SizeInChar(40);
    Control_Of("CURR_NAME")->set_SizeInChar(15);
    Place_Modules(this, 380, 66, [this](plat::Component* sender) { ModulesChangeValue(sender); });

    // The pages start below the two columns of company fields and leave a margin of 10 in the 760
    // by 560 client area: 10 + 740 = 750 across and 120 + 430 = 550 down.
    auto* pages = Make_Placed<O_PageControl>(this, "CONFIG_PAGES", 10, 120, 740, 430);
    Design_Company_Controls(Add_Sheet(pages, "البيانات الأساسية", "Basic Settings"));
    Design_Param_Controls(Add_Sheet(pages, "متغيرات عامة", "Gen. Parameters"));
    Design_Defaults_Controls(Add_Sheet(pages, "الخطوط و الألوان", "Fonts and Colors Data"));
    Design_Communication_Controls(Add_Sheet(pages, "بيانات الإتصال", "Commincation Data"));
}

void TSys_Config_form::Design_Company_Controls(plat::WinControl* basic) {
    auto* mode = Place_Combo(basic, "LANG_MODE_CONT", 10, 10, "لغة النظام", "Module Language");
    // The order of the items is tied to the numbers of T_Language_Mode: Show_Company selects by
    // the mode's number and Read_Company casts the chosen number back. A reordered list would save
    // another mode than the one shown. The startup language below depends on its order in the same
    // way.
    Set_Index_Items(*mode, {"عربي فقط", "لاتيني فقط", "ثنائي اللغة"},
                    {"Arabic Only", "Latin Only", "Bilingual"});
    auto* lang = Place_Combo(basic, "LANG", 10, 36, "لغة البدء", "Startup Language");
    Set_Index_Items(*lang, {"اللغة العربية", "اللغة اللاتينية"},
                    {"Arabic Language", "Latin Language"});
    O_EDIT* consolid =
        Place_Edit(basic, "CNSLD_COMP_ID", 10, 62, "رقم الشركة المجمعة", "Consoled Comp.Id");
    consolid->set_SizeInChar(3);
    // The validation fills CNSLD_COMP_NAME, which is placed next; the lookup by name happens only
    // when the handler runs, so this order does no harm.
    consolid->set_OnValidate([this](O_Control* sender, T_Logic& ok) { Valid_Comp(sender, ok); });
    // Display only: the name is never typed but filled by Valid_Comp and Show_Company from the id,
    // and Read_Company does not read it.
    Place_Edit(basic, "CNSLD_COMP_NAME", 350, 62, "", "")->Force_Mode(CONTROL_IS_DISPLAYED);
    Place_Edit(basic, "SYS_PREFIX", 10, 88, "بادئة النظام", "System Prefix")->set_SizeInChar(3);
    // Both dates continue the column's step of 26: the prefix stands at 88, the dates at 114 and
    // 140, and the check box after them at 166.
    for (const auto& [name, a_caption, l_caption, top] :
         {std::tuple{"CLOSE_DATE", "تاريخ الإقفال", "Close Date", 114},
          std::tuple{"TODAY_DATE", "تعديل التاريخ", "Adjust Date", 140}}) {
        Place_Data<O_Date_EDIT>(basic, name, 10, top, 330, a_caption, l_caption)
            ->set_Caption_Width(130);
    }
    Control_Of("TODAY_DATE")->set_OnValidate([this](O_Control* s, T_Logic& ok) {
        Valid_Today(s, ok);
    });
    Place_Check(basic, "NO_SECURE", 10, 166, "بدون حماية", "No Security")->set_Fld_Name("TON_SSAP");

    Place_Style(basic, 10, 200);
    Place_Button(basic, "SAVE_STYLE_BTN", 350, 200, 80, "حفظ", "Save",
                 [this](plat::Component* s) { SAVE_STYLE_BTNClick(s); });
    Place_Button(basic, "Save_Btn", 10, 240, 160, "حفظ البيانات الداخلية", "Save Internal Data",
                 [this](plat::Component* s) { Save_BtnClick(s); });
    Place_Button(basic, "O_UserBtn2", 180, 240, 160, "عرض بيانات قواعد البيانات", "View &DB Data",
                 [this](plat::Component* s) { O_UserBtn2Click(s); })
        ->set_Ctrl_Security(csSecured);
    Place_Button(basic, "SMS_CONFIG_BTN", 350, 240, 160, "إعداد الرسائل القصيرة", "Configure &SMS",
                 [this](plat::Component* s) { SMS_CONFIG_BTNClick(s); })
        ->set_Ctrl_Security(csSecured);
    Place_Button(basic, "Choose_program_icon_btn", 10, 270, 160, "اختيار أيقونة البرنامج",
                 "Choose Program Icon",
                 [this](plat::Component* s) { Choose_program_icon_btnClick(s); });
    Place_Button(basic, "Choose_menu_images_btn", 180, 270, 160, "اختيار صور القوائم",
                 "Choose Menu images",
                 [this](plat::Component* s) { Choose_menu_images_btnClick(s); });
}

// ---- Start and the module chooser ---------------------------------------------------------------

void TSys_Config_form::Start_Config_Form(plat::Component* sender) {
    (void)sender;
    const std::string sid = session_id();
    o_main_sys_params& params = Get_Session_Main_Params(sid);
    params.set_use_Bareed(params.org_use_Bareed());

    Fill_Modules();
    // A company that is already set is kept, so starting again does not go back from a chosen
    // module's company to the first one.
    if (F_Comp == nullptr) F_Comp = Get_Company(sid, Owner_Module_Id(), Comp_Id());
    Show_Company();

    Control_Of("TODAY_DATE")->set_AsText(Main_Data().Today_Date);
    Show_Params();
    // Must follow Show_Params, which sets the box from the stored parameter. Ask_Restart compares
    // the box with this value after the save, so taking it earlier would make an unchanged setting
    // look changed.
    F_Org_Assign_Form2Tab = Check_Of("_ASSIGN_FORM2TAB")->Checked();

    Fill_Styles();
    std::string style;
    // Read with the same "NO" and "_SYS_STYLE" under which SAVE_STYLE_BTNClick stores the style,
    // and set only after Fill_Styles has filled the list.
    Get_Param_Val(sid, "NO", "_SYS_STYLE", style);
    USER_STYLE()->set_AsText(style);

    Load_Form_Values_No_User(*this);
}

// Switches the form to another module's company. The fields are filled anew from that company, so
// values typed but not yet saved for the previous one are replaced. An empty choice changes
// nothing, and a module for which no company is found leaves the shown fields as they are.
void TSys_Config_form::ModulesChangeValue(plat::Component* sender) {
    (void)sender;
    const std::string module_id = Chosen_Module_Id();
    if (module_id.empty()) return;
    if (O_Company* company = Get_Company(session_id(), module_id, Comp_Id())) {
        F_Comp = company;
        // The row is loaded before Show_Company, which only copies what the company object holds
        // at that moment.
        Load_Module_Comp_Row(*F_Comp);
        Show_Company();
    }
    // Save_BtnClick and O_UserBtn2Click take their module from here, so the dictionary save and
    // the database view follow the choice.
    set_Owner_Module_Id(module_id);
}

// ---- Validations --------------------------------------------------------------------------------

void TSys_Config_form::Valid_Today(O_Control* sender, T_Logic& ok) {
    ok = Logic_True;
    // An empty entry is accepted but leaves the working date as it was.
    if (!Is_Empty_Text(sender->AsText())) Main_Data().Today_Date = sender->AsText();
}

// The id is trimmed before it is tested, so blanks alone count as empty and are accepted. On a
// refusal the name control keeps its earlier text, because it is written only after the master
// table has answered 0.
void TSys_Config_form::Valid_Comp(O_Control* sender, T_Logic& ok) {
    ok = Logic_True;
    O_Control* name = Control_Of("CNSLD_COMP_NAME");
    const std::string id = Trim_Text(sender->AsText());
    if (id.empty()) {
        name->set_AsText("");
        return;
    }
    // A company cannot be its own consolidated company; this test comes first, so its own id never
    // reaches the master table.
    if (id == Get_Session_Comp_Id(session_id())) {
        Show_Error_Msg(Language(), -1071);
        ok = Logic_False;
        return;
    }
    std::string comp_name;
    if (const int r = Master_Comp_Name(id, comp_name); r != 0) {
        Show_Error_Msg(Language(), r);
        ok = Logic_False;
        return;
    }
    name->set_AsText(comp_name);
}

// Reads the row by COMP_ID and takes ANAME when the form's language is the first one, otherwise
// LNAME. On a failed read the name comes back empty, so a caller that ignores the answer, as
// Show_Company does, shows a blank and no stale name.
int TSys_Config_form::Master_Comp_Name(std::string_view comp_id, std::string& name) {
    O_Flds keys, row;
    keys.Add_Text_Fld("COMP_ID", comp_id);
    const int r = Get_Rec_Where(session_id(), Master_Comp_Table, &keys, "", row);
    name = r == 0 ? row.get_text(Language() == Get_Lang1() ? "ANAME" : "LNAME") : "";
    return r;
}

// ---- The company --------------------------------------------------------------------------------

void TSys_Config_form::Show_Company() {
    if (F_Comp == nullptr) return;
    O_Company& comp = *F_Comp;
    Control_Of("MAIN_COMP_NAME")->set_AText(comp.F_Logical_Name.AText());
    Control_Of("MAIN_COMP_NAME")->set_LText(comp.F_Logical_Name.LText());
    Control_Of("MAIN_COMP_ADDR")->set_AText(comp.F_Address.AText());
    Control_Of("MAIN_COMP_ADDR")->set_LText(comp.F_Address.LText());
    Control_Of("MAIN_COMP_PHONE")->set_AsText(comp.F_Phone);
    // The currency names live in Main_Data and not in the company, so choosing another module's
    // company does not change them.
    Control_Of("CURR_NAME")->set_AText(Main_Data().Curr_AName);
    Control_Of("CURR_NAME")->set_LText(Main_Data().Curr_LName);
    Control_Of("LANG_MODE_CONT")->set_AsText(std::to_string(comp.F_OLanguage.Mode()));
    Control_Of("LANG")->set_AsText(std::to_string(comp.F_OLanguage.Lang()));
    Control_Of("CNSLD_COMP_ID")->set_AsText(comp.Consolid_Comp_Id());
    std::string consolid_name;
    if (!Is_Empty_Text(comp.Consolid_Comp_Id()))
        Master_Comp_Name(comp.Consolid_Comp_Id(), consolid_name);
    Control_Of("CNSLD_COMP_NAME")->set_AsText(consolid_name);
    Control_Of("SYS_PREFIX")->set_AsText(comp.System_Prefix());
    Control_Of("CLOSE_DATE")->set_AsText(comp.Close_date());
    Check_Of("NO_SECURE")->set_Checked(comp.F_Not_Password == Logic_True);
    Show_Defaults();
}

// The reverse of Show_Company, field by field: a setting added to one needs its line in the other,
// or the save would drop it or write back something never shown. It changes the company object in
// memory only; Save_Config writes it to the database afterwards.
void TSys_Config_form::Read_Company() {
    if (F_Comp == nullptr) return;
    O_Company& comp = *F_Comp;
    comp.F_OLanguage.set_Mode(
        static_cast<T_Language_Mode>(Str_To_Int(Control_Of("LANG_MODE_CONT")->AsText())));
    comp.F_OLanguage.set_Lang(Int_To_Language(Str_To_Int(Control_Of("LANG")->AsText())));
    comp.set_Consolid_Comp_Id(Trim_Text(Control_Of("CNSLD_COMP_ID")->AsText()));
    comp.set_System_Prefix(Control_Of("SYS_PREFIX")->AsText());
    comp.set_Close_date(Control_Of("CLOSE_DATE")->AsText());
    comp.F_Logical_Name.Assign(Control_Of("MAIN_COMP_NAME")->AText(),
                               Control_Of("MAIN_COMP_NAME")->LText());
    comp.F_Address.Assign(Control_Of("MAIN_COMP_ADDR")->AText(),
                          Control_Of("MAIN_COMP_ADDR")->LText());
    comp.F_Phone = Control_Of("MAIN_COMP_PHONE")->AsText();
    Main_Data().Curr_AName = Control_Of("CURR_NAME")->AText();
    Main_Data().Curr_LName = Control_Of("CURR_NAME")->LText();
    // Overwrites the old value, which is why Save_Config compares the box with F_Not_Password for
    // its administrator check before it calls this method.
    comp.F_Not_Password = Bool_To_Logic(Check_Of("NO_SECURE")->Checked());
    Read_Defaults();
}

// Points into the current company, so the answer changes with each module choice and must not be
// kept across one. It is null until a company is set.
O_Defaults* TSys_Config_form::Edited_Defaults() {
    return F_Comp != nullptr ? &F_Comp->F_Comp_Defaults : nullptr;
}

}  // namespace qzv
