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

constexpr std::string_view Master_Comp_Table = "S_Master_Comp_Tbl";

// The items of a combo whose value is the item's position.
void Set_Index_Items(O_PreComboBox& combo, const Text_Lines& arabic, const Text_Lines& latin) {
    Text_Lines values;
    for (int i = 0; i < latin.count(); ++i) values.add(std::to_string(i));
    combo.set_Items_Count(latin.count());
    combo.set_Items_Buffer_Arabic(values);
    combo.set_Items_Buffer_Latin(values);
    combo.set_Items_Arabic(arabic);
    combo.set_Items_Latin(latin);
}

// The colour frames of the display defaults, frame to field.
struct Defaults_Color {
    const char* frame;
    const char* caption;
    TColor O_Defaults::*field;
};
constexpr Defaults_Color Defaults_Colors[] = {
    {"EDIT_COLOR_CTRL", "Edit Field Color", &O_Defaults::F_Edit_Color},
    {"Disable_Edit_Color_ctrl", "Displayed field Color", &O_Defaults::F_Disable_Edit_Color},
    {"Grid_Cell_Color", "First Colors Of Rows", &O_Defaults::F_Grid_Cell_Color},
    {"Grid_Second_Color", "Second Colors Of Rows", &O_Defaults::F_Grid_Second_Color},
    {"Grid_Inactive_Color", "Inactive Color", &O_Defaults::F_Grid_Inactive_Color},
    {"Grid_Hilight_Color", "Marking Color", &O_Defaults::F_Grid_Hilight_Color},
    {"Grid_Mark_Hilight_Color", "Hilight Color", &O_Defaults::F_Grid_Mark_Hilight_Color},
    {"Grid_Mark_Color", "Marked Hilight Color", &O_Defaults::F_Grid_Mark_Color},
};
// The grid's colour frames: the last six of the list.
constexpr int First_Grid_Color = 2;

}  // namespace

TSys_Config_form::TSys_Config_form(plat::Component* owner) : O_PForm(owner) {}

void TSys_Config_form::Create() {
    O_PForm::Create();
    set_System_Form(Logic_True);
    f_no_ctrl_attr = true;
    f_no_bareed = true;
    f_no_form_security = true;
}

// ---- Controls -----------------------------------------------------------------------------------

O_Control* TSys_Config_form::Control_Of(std::string_view name) const {
    return dynamic_cast<O_Control*>(Find_Component(std::string(name)));
}
O_CHECKBOX* TSys_Config_form::Check_Of(std::string_view name) const {
    return dynamic_cast<O_CHECKBOX*>(Find_Component(std::string(name)));
}
O_Lable_Frame* TSys_Config_form::Frame_Of(std::string_view name) const {
    return dynamic_cast<O_Lable_Frame*>(Find_Component(std::string(name)));
}
O_EDIT* TSys_Config_form::Secret_Of(std::string_view fld_name) const {
    return dynamic_cast<O_EDIT*>(Find_Component(std::string(fld_name)));
}

O_EDIT* TSys_Config_form::Place_Edit(plat::WinControl* parent, const char* name, int left, int top,
                                     std::string_view a_caption, std::string_view l_caption) {
    auto* edit = Place_Data<O_EDIT>(parent, name, left, top, 330, a_caption, l_caption);
    edit->set_Caption_Width(130);
    edit->set_Edit_Width(200);
    edit->set_Case_Sensitive(Logic_True);
    return edit;
}

O_CHECKBOX* TSys_Config_form::Place_Check(plat::WinControl* parent, const char* name, int left,
                                          int top, std::string_view a_caption,
                                          std::string_view l_caption) {
    return Place_Data<O_CHECKBOX>(parent, name, left, top, 250, a_caption, l_caption);
}

O_Lable_Frame* TSys_Config_form::Place_Color_Frame(plat::WinControl* parent, const char* name,
                                                   int left, int top, std::string_view caption) {
    auto* frame = Make_Placed<O_Lable_Frame>(parent, name, left, top, 160, 40);
    frame->Caption().Assign(caption, caption);
    return frame;
}

O_PreComboBox* TSys_Config_form::Place_Combo(plat::WinControl* parent, const char* name, int left,
                                             int top, std::string_view a_caption,
                                             std::string_view l_caption) {
    auto* combo = Place_Data<O_ComboBox>(parent, name, left, top, 330, a_caption, l_caption);
    combo->set_Caption_Width(130);
    combo->set_Edit_Width(200);
    return combo;
}

plat::WinControl* TSys_Config_form::Add_Sheet(plat::WinControl* pages, std::string_view a_caption,
                                              std::string_view l_caption) {
    auto* sheet = plat::Make<plat::Tab_Sheet>(this);
    sheet->set_PageControl(static_cast<plat::Page_Control*>(pages));
    sheet->set_Caption(Main_Data().Current_Language == Get_Lang1() ? std::string(a_caption)
                                                                   : std::string(l_caption));
    return sheet;
}

// ---- Design -------------------------------------------------------------------------------------

void TSys_Config_form::Design() {
    set_Name("Sys_Config_form");
    set_ClientWidth(760);
    set_Designed_ClientHeight(560);

    auto* prop = plat::Make<O_PFrmProp>(this);
    prop->set_Name("O_PFrmProp1");
    prop->set_Parent(this);
    prop->set_Id("CONFIG_FORM");
    prop->Caption().Assign("مواصفات تشغيل النظام", "Module Configuration");
    prop->Button_Caption().Assign("حفظ البيانات و خروج", "Save Data  and Exit");
    prop->OnStartForm = [this](plat::Component* sender) { Start_Config_Form(sender); };
    prop->OnDoIt = [this](plat::Component* sender) { Save_Config(sender); };
    // The restart question waits for the commit, so that the program never ends with the save
    // still open.
    prop->After_Commit = [this](plat::Component*) {
        Ask_Restart();
        Close();
    };

    Place_Edit(this, "MAIN_COMP_NAME", 10, 40, "اسم الشركة", "Company Name");
    Place_Edit(this, "MAIN_COMP_ADDR", 10, 66, "عنوان الشركة", "Company Addr.");
    Place_Edit(this, "MAIN_COMP_PHONE", 10, 92, "التليفون", "Telephone")->set_SizeInChar(60);
    Place_Edit(this, "CURR_NAME", 380, 40, "العملة المحلية", "Local Currency");
    for (const char* name : {"MAIN_COMP_NAME", "MAIN_COMP_ADDR", "CURR_NAME"})
        Control_Of(name)->set_Single_Value(Logic_False);
    Control_Of("MAIN_COMP_NAME")->set_SizeInChar(40);
    Control_Of("MAIN_COMP_ADDR")->set_SizeInChar(40);
    Control_Of("CURR_NAME")->set_SizeInChar(15);
    F_MODULES = Place_Combo(this, "MODULES", 380, 66, "النظام", "Module");
    F_MODULES->set_OnChangeValue([this](plat::Component* sender) { ModulesChangeValue(sender); });

    auto* pages = Make_Placed<O_PageControl>(this, "CONFIG_PAGES", 10, 120, 740, 430);
    Design_Company_Controls(Add_Sheet(pages, "البيانات الأساسية", "Basic Settings"));
    Design_Param_Controls(Add_Sheet(pages, "متغيرات عامة", "Gen. Parameters"));
    Design_Defaults_Controls(Add_Sheet(pages, "الخطوط و الألوان", "Fonts and Colors Data"));
    Design_Communication_Controls(Add_Sheet(pages, "بيانات الإتصال", "Commincation Data"));
}

void TSys_Config_form::Design_Company_Controls(plat::WinControl* basic) {
    auto* mode = Place_Combo(basic, "LANG_MODE_CONT", 10, 10, "لغة النظام", "Module Language");
    Set_Index_Items(*mode, {"عربي فقط", "لاتيني فقط", "ثنائي اللغة"},
                    {"Arabic Only", "Latin Only", "Bilingual"});
    auto* lang = Place_Combo(basic, "LANG", 10, 36, "لغة البدء", "Startup Language");
    Set_Index_Items(*lang, {"اللغة العربية", "اللغة اللاتينية"},
                    {"Arabic Language", "Latin Language"});
    O_EDIT* consolid =
        Place_Edit(basic, "CNSLD_COMP_ID", 10, 62, "رقم الشركة المجمعة", "Consoled Comp.Id");
    consolid->set_SizeInChar(3);
    consolid->set_OnValidate([this](O_Control* sender, T_Logic& ok) { Valid_Comp(sender, ok); });
    Place_Edit(basic, "CNSLD_COMP_NAME", 350, 62, "", "")->Force_Mode(CONTROL_IS_DISPLAYED);
    Place_Edit(basic, "SYS_PREFIX", 10, 88, "بادئة النظام", "System Prefix")->set_SizeInChar(3);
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

    F_USER_STYLE =
        Place_Combo(basic, "USER_STYLE", 10, 200, "تغيير شكل النظام", "Change App Style");
    auto* save_style = Make_Placed<O_UserBtn>(basic, "SAVE_STYLE_BTN", 350, 200, 80, 25);
    save_style->Caption().Assign("حفظ", "Save");
    save_style->set_OnClick([this](plat::Component* s) { SAVE_STYLE_BTNClick(s); });
    auto* save_data = Make_Placed<O_UserBtn>(basic, "Save_Btn", 10, 240, 160, 25);
    save_data->Caption().Assign("حفظ البيانات الداخلية", "Save Internal Data");
    save_data->set_OnClick([this](plat::Component* s) { Save_BtnClick(s); });
    auto* view_db = Make_Placed<O_UserBtn>(basic, "O_UserBtn2", 180, 240, 160, 25);
    view_db->Caption().Assign("عرض بيانات قواعد البيانات", "View &DB Data");
    view_db->set_OnClick([this](plat::Component* s) { O_UserBtn2Click(s); });
}

void TSys_Config_form::Design_Defaults_Controls(plat::WinControl* fonts) {
    int top = 10;
    for (int i = 0; i < First_Grid_Color; ++i, top += 46)
        Place_Color_Frame(fonts, Defaults_Colors[i].frame, 10, top, Defaults_Colors[i].caption);
    auto* ctrl_3d = Place_Check(fonts, "EDIT_CTRL_3D", 10, top, "3D", "Edit Ctrl 3D");
    ctrl_3d->set_OnChangeValue([this](plat::Component* s) { Set_Ctrl3d(s); });
    auto* shaded = Place_Check(fonts, "EDIT_CTRL_SHADED", 10, top + 24, "مظلل", "Edit Ctrl Shaded");
    // Shaded edits only while they are not drawn 3D.
    shaded->set_OnPreValidate([this](O_Control*, T_Logic& ok) {
        ok = Bool_To_Logic(!Check_Of("EDIT_CTRL_3D")->Checked());
    });
    Place_Check(fonts, "TITLE_SHADED", 10, top + 48, "عنوان مظلل", "Make title Text Shaded");
    Place_Check(fonts, "CAPTION_SHADED", 10, top + 72, "عناوين مظللة", "Make Caption Shaded");
    Place_Check(fonts, "REP_USER_DEFINED_CHECK", 10, top + 96, "تعريف المستخدم", "User Defined");
    Place_Check(fonts, "Grid_User_Defined_Check", 370, 10, "تعريف المستخدم", "User Defined");
    for (const char* name : {"REP_USER_DEFINED_CHECK", "Grid_User_Defined_Check"})
        Check_Of(name)->set_OnChangeValue([this](plat::Component* s) { User_Defined_Changed(s); });
    top = 36;
    for (int i = First_Grid_Color; i < static_cast<int>(std::size(Defaults_Colors)); ++i, top += 46)
        Place_Color_Frame(fonts, Defaults_Colors[i].frame, 370, top, Defaults_Colors[i].caption);
    auto* reset = Make_Placed<O_UserBtn>(fonts, "Defaults_Btn", 10, 360, 160, 25);
    reset->Caption().Assign("الإعدادات الإفتراضية", "Defaults Config.");
    reset->set_OnClick([this](plat::Component* s) { Defaults_BtnClick(s); });
}

void TSys_Config_form::Notification(plat::Component* c, plat::Operation op) {
    O_PForm::Notification(c, op);
    if (op != plat::Operation::remove) return;
    if (c == F_MODULES) F_MODULES = nullptr;
    if (c == F_USER_STYLE) F_USER_STYLE = nullptr;
}

// ---- Start and the module chooser ---------------------------------------------------------------

void TSys_Config_form::Start_Config_Form(plat::Component* sender) {
    (void)sender;
    const std::string sid = session_id();
    o_main_sys_params& params = Get_Session_Main_Params(sid);
    params.set_use_Bareed(params.org_use_Bareed());

    // The modules started in this run, without the system module and consolidation modules.
    Text_Lines arabic, latin;
    f_module_ids.clear();
    const O_Modules_List& modules = Modules_List();
    for (int i = 0; i < modules.count(); ++i) {
        const O_Module* module = modules.Get_Index(i);
        if (module == nullptr || module->session_id() != sid || module->F_Init_Flag != Logic_True ||
            module->Module_Id() == "00" || module->F_Consolid_Module == Logic_True)
            continue;
        f_module_ids.push_back(module->Module_Id());
        arabic.add(module->Module_Name().AText());
        latin.add(module->Module_Name().LText());
    }
    F_MODULES->set_Items_Count(0);
    Set_Index_Items(*F_MODULES, arabic, latin);
    if (!f_module_ids.empty()) F_MODULES->set_Selected_Item(0);
    if (f_module_ids.size() <= 1) F_MODULES->set_Enabled(false);
    if (F_Comp == nullptr) F_Comp = Get_Company(sid, Owner_Module_Id(), Comp_Id());
    Show_Company();

    Control_Of("TODAY_DATE")->set_AsText(Main_Data().Today_Date);
    Show_Params();
    F_Org_Assign_Form2Tab = Check_Of("_ASSIGN_FORM2TAB")->Checked();

    Text_Lines styles;
    Get_Style_Names(styles);
    Set_Index_Items(*F_USER_STYLE, styles, styles);
    F_USER_STYLE->set_Items_Buffer_Arabic(styles);
    F_USER_STYLE->set_Items_Buffer_Latin(styles);
    std::string style;
    Get_Param_Val(sid, "NO", "_SYS_STYLE", style);
    F_USER_STYLE->set_AsText(style);

    Load_Form_Values_No_User(*this);
}

void TSys_Config_form::ModulesChangeValue(plat::Component* sender) {
    (void)sender;
    const int index = F_MODULES->Selected_Item();
    if (index < 0 || index >= static_cast<int>(f_module_ids.size())) return;
    const std::string& module_id = f_module_ids[static_cast<std::size_t>(index)];
    if (O_Company* company = Get_Company(session_id(), module_id, Comp_Id())) {
        F_Comp = company;
        Load_Module_Comp_Row(*F_Comp);
        Show_Company();
    }
    set_Owner_Module_Id(module_id);
}

// ---- Validations --------------------------------------------------------------------------------

void TSys_Config_form::Valid_Today(O_Control* sender, T_Logic& ok) {
    ok = Logic_True;
    if (!Is_Empty_Text(sender->AsText())) Main_Data().Today_Date = sender->AsText();
}

void TSys_Config_form::Valid_Comp(O_Control* sender, T_Logic& ok) {
    ok = Logic_True;
    O_Control* name = Control_Of("CNSLD_COMP_NAME");
    const std::string id = Trim_Text(sender->AsText());
    if (id.empty()) {
        name->set_AsText("");
        return;
    }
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

int TSys_Config_form::Master_Comp_Name(std::string_view comp_id, std::string& name) {
    O_Flds keys, row;
    keys.Add_Text_Fld("COMP_ID", comp_id);
    const int r = Get_Rec_Where(session_id(), Master_Comp_Table, &keys, "", row);
    name = r == 0 ? row.get_text(Language() == Get_Lang1() ? "ANAME" : "LNAME") : "";
    return r;
}

void TSys_Config_form::Set_Ctrl3d(plat::Component* sender) {
    (void)sender;
    O_CHECKBOX* shaded = Check_Of("EDIT_CTRL_SHADED");
    if (Check_Of("EDIT_CTRL_3D")->Checked()) {
        shaded->set_Checked(false);
        shaded->Put_Mode(CONTROL_IS_DISPLAYED_NON_STOP);
    } else {
        shaded->Put_Mode(shaded->Ctrl_Org_Mode());
    }
}

void TSys_Config_form::User_Defined_Changed(plat::Component* sender) {
    (void)sender;
    const bool grid = Check_Of("Grid_User_Defined_Check")->Checked();
    for (int i = First_Grid_Color; i < static_cast<int>(std::size(Defaults_Colors)); ++i)
        Frame_Of(Defaults_Colors[i].frame)->set_Enabled(grid);
}

void TSys_Config_form::Defaults_BtnClick(plat::Component* sender) {
    (void)sender;
    if (F_Comp == nullptr) return;
    F_Comp->F_Comp_Defaults.Init_Defaults();
    Show_Defaults();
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
    comp.F_Not_Password = Bool_To_Logic(Check_Of("NO_SECURE")->Checked());
    Read_Defaults();
}

void TSys_Config_form::Show_Defaults() {
    const O_Defaults& defaults = F_Comp->F_Comp_Defaults;
    for (const Defaults_Color& color : Defaults_Colors)
        Frame_Of(color.frame)->set_Color(defaults.*color.field);
    Check_Of("EDIT_CTRL_3D")->set_Checked(defaults.F_Edit_Ctrl3D == Logic_True);
    Check_Of("EDIT_CTRL_SHADED")->set_Checked(defaults.Edit_Ctrl_Shaded() == Logic_True);
    Check_Of("TITLE_SHADED")->set_Checked(defaults.F_Title_Attributes.F_ShadowDirection != edNone);
    Check_Of("CAPTION_SHADED")
        ->set_Checked(defaults.F_Caption_Attributes.F_ShadowDirection != edNone);
    Check_Of("REP_USER_DEFINED_CHECK")
        ->set_Checked(defaults.Report_Fonts_User_Defined() == Logic_True);
    Check_Of("Grid_User_Defined_Check")->set_Checked(defaults.F_Grid_User_Defined == Logic_True);
    Set_Ctrl3d(this);
    User_Defined_Changed(this);
}

void TSys_Config_form::Read_Defaults() {
    O_Defaults& defaults = F_Comp->F_Comp_Defaults;
    for (const Defaults_Color& color : Defaults_Colors)
        defaults.*color.field = Frame_Of(color.frame)->Color_();
    defaults.F_Edit_Ctrl3D = Bool_To_Logic(Check_Of("EDIT_CTRL_3D")->Checked());
    defaults.set_Edit_Ctrl_Shaded(Bool_To_Logic(Check_Of("EDIT_CTRL_SHADED")->Checked()));
    for (const auto& [check, attributes] :
         {std::pair{"TITLE_SHADED", &defaults.F_Title_Attributes},
          std::pair{"CAPTION_SHADED", &defaults.F_Caption_Attributes}}) {
        // A ticked shadow box shades down-right, in the normal style.
        attributes->F_ShadowDirection = Check_Of(check)->Checked() ? edDownRight : edNone;
        attributes->F_ShadowStyle = eoNormal;
    }
    defaults.set_Report_Fonts_User_Defined(
        Bool_To_Logic(Check_Of("REP_USER_DEFINED_CHECK")->Checked()));
    defaults.F_Grid_User_Defined = Bool_To_Logic(Check_Of("Grid_User_Defined_Check")->Checked());
}

}  // namespace qzv
