// The shared part of the configuration forms: placing controls, the module chooser, the style
// list, and the display defaults sheet with its colour and font dialogs.
#include "shell/desktop/config_form_base.h"

#include <iterator>

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "core/text_search.h"
#include "data/companies.h"
#include "data/display_defaults.h"
#include "platform/gui/basic_controls.h"
#include "platform/gui/dialogs.h"
#include "ui/controls/buttons.h"
#include "ui/controls/check_box.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/font_texts.h"
#include "ui/controls/labels_and_frames.h"
#include "ui/controls/page_control.h"
#include "ui/controls/window_styles.h"
#include "ui/forms/dialog_controls.h"

namespace qzv {

namespace {

// The colour frames of the display defaults, frame to field.
struct Defaults_Color {
    const char* frame;
    const char* caption;
    // A pointer to member ties the frame to its field, so Show_Defaults and Read_Defaults can walk
    // the same table in opposite directions.
    TColor O_Defaults::*field;
};
// Order matters: the first two rows are the edit colours, the other six the grid colours, and the
// code below tells them apart by index against First_Grid_Color. The frames of each part are also
// laid out from top to bottom in this order.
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

// Which "User Defined" box a font button follows.
enum class Font_Group { text, report, grid };

// Reaches a font text that is a direct member of O_Defaults. Each field gets a function of its
// own, with the signature that Defaults_Font::field expects.
template <std::string O_Defaults::*Field>
std::string& Defaults_Font_Field(O_Defaults& defaults) {
    return defaults.*Field;
}
// Written out because the text sits inside a nested attributes record, which a single pointer to
// member of O_Defaults can't reach.
std::string& Title_Font_Field(O_Defaults& defaults) {
    return defaults.F_Title_Attributes.F_Font_astext;
}
std::string& Caption_Font_Field(O_Defaults& defaults) {
    return defaults.F_Caption_Attributes.F_Font_astext;
}

// The font buttons of the display defaults, button to field. The text fonts show in a sample
// label of their own; the report and grid fonts show on their button.
struct Defaults_Font {
    const char* button;
    const char* caption;
    Font_Group group;
    // Answers a reference, so the same function serves reading in Show_Defaults and writing in
    // Read_Defaults.
    std::string& (*field)(O_Defaults&);
    const char* sample = nullptr;
};
// Three text, five report and two grid fonts, in the order in which their buttons stand. Button
// names must be unique, as they are also the component names and the keys of f_font_texts.
constexpr Defaults_Font Defaults_Fonts[] = {
    {"Text_Font_Btn", "Text Font", Font_Group::text,
     &Defaults_Font_Field<&O_Defaults::F_Edit_Font_astext>, "Text_Font_Label"},
    {"Title_Font_Btn", "Group Title Font", Font_Group::text, &Title_Font_Field, "Title_Font_Label"},
    {"Caption_Font_Btn", "Label Text Font", Font_Group::text, &Caption_Font_Field,
     "Caption_Font_Label"},
    {"Caption_Item_Font_Button", "Caption Item Font", Font_Group::report,
     &Defaults_Font_Field<&O_Defaults::F_Report_Caption_Item_Font_astext>},
    {"Table_Header_Font_Button", "Table Header Font", Font_Group::report,
     &Defaults_Font_Field<&O_Defaults::F_Report_Table_Header_Font_astext>},
    {"Group_Header_Font_Button", "Group Header Font", Font_Group::report,
     &Defaults_Font_Field<&O_Defaults::F_Report_Group_Header_Font_astext>},
    {"Column_Data_Font_Button", "Column Data Font", Font_Group::report,
     &Defaults_Font_Field<&O_Defaults::F_Report_Column_Data_Font_astext>},
    {"Footer_Item_Font_Button", "Footer Item Font", Font_Group::report,
     &Defaults_Font_Field<&O_Defaults::F_Report_Footer_Item_Font_astext>},
    {"Grid_Header_Font_Button", "Header Font", Font_Group::grid,
     &Defaults_Font_Field<&O_Defaults::F_Grid_Header_Font_astext>},
    {"Grid_Footer_Font_Button", "Footer Font", Font_Group::grid,
     &Defaults_Font_Field<&O_Defaults::F_Grid_Footer_Font_astext>},
};

const Defaults_Font* Find_Defaults_Font(std::string_view button) {
    for (const Defaults_Font& font : Defaults_Fonts)
        if (button == font.button) return &font;
    return nullptr;
}

}  // namespace

// Gives each item its position as value, the same in both languages: three items get 0, 1 and 2.
// The count comes from latin alone, so arabic must hold as many lines in the same order.
void Set_Index_Items(O_PreComboBox& combo, const Text_Lines& arabic, const Text_Lines& latin) {
    Text_Lines values;
    for (int i = 0; i < latin.count(); ++i) values.add(std::to_string(i));
    combo.set_Items_Count(latin.count());
    combo.set_Items_Buffer_Arabic(values);
    combo.set_Items_Buffer_Latin(values);
    combo.set_Items_Arabic(arabic);
    combo.set_Items_Latin(latin);
}

TConfig_Base_Form::TConfig_Base_Form(plat::Component* owner) : O_PForm(owner) {}

// ---- Controls -----------------------------------------------------------------------------------

O_Control* TConfig_Base_Form::Control_Of(std::string_view name) const {
    // Null when no component has the name or it is of another type. The defaults sheet uses the
    // results of Check_Of and Frame_Of without a test, so Design_Defaults_Controls has to run
    // before Show_Defaults, Read_Defaults or the handlers.
    return dynamic_cast<O_Control*>(Find_Component(std::string(name)));
}
O_CHECKBOX* TConfig_Base_Form::Check_Of(std::string_view name) const {
    return dynamic_cast<O_CHECKBOX*>(Find_Component(std::string(name)));
}
O_Lable_Frame* TConfig_Base_Form::Frame_Of(std::string_view name) const {
    return dynamic_cast<O_Lable_Frame*>(Find_Component(std::string(name)));
}
O_EDIT* TConfig_Base_Form::Secret_Of(std::string_view fld_name) const {
    return dynamic_cast<O_EDIT*>(Find_Component(std::string(fld_name)));
}

std::string TConfig_Base_Form::Font_Text(std::string_view button) const {
    const auto found = f_font_texts.find(button);
    // Empty when no font was set for this button yet. Read_Defaults would write that into the
    // record, so Show_Defaults must have run before it.
    return found == f_font_texts.end() ? std::string() : found->second;
}
void TConfig_Base_Form::set_Font_Text(std::string_view button, std::string_view text) {
    // This text is what Read_Defaults later stores; the control's font only displays it. A font
    // the user leaves alone therefore goes back exactly as it came, without a trip through
    // Font_From_Text and Font_To_Text.
    f_font_texts.insert_or_assign(std::string(button), std::string(text));
    if (plat::Control* shown = Font_Shown_On(button)) shown->set_Font(Font_From_Text(text));
}

plat::Control* TConfig_Base_Form::Font_Shown_On(std::string_view button) const {
    const Defaults_Font* font = Find_Defaults_Font(button);
    if (font == nullptr) return nullptr;
    return dynamic_cast<plat::Control*>(
        Find_Component(font->sample != nullptr ? font->sample : font->button));
}

O_EDIT* TConfig_Base_Form::Place_Edit(plat::WinControl* parent, const char* name, int left, int top,
                                      std::string_view a_caption, std::string_view l_caption) {
    auto* edit = Place_Data<O_EDIT>(parent, name, left, top, 330, a_caption, l_caption);
    edit->set_Caption_Width(130);
    edit->set_Edit_Width(200);
    edit->set_Case_Sensitive(Logic_True);
    return edit;
}

O_CHECKBOX* TConfig_Base_Form::Place_Check(plat::WinControl* parent, const char* name, int left,
                                           int top, std::string_view a_caption,
                                           std::string_view l_caption, int width) {
    return Place_Data<O_CHECKBOX>(parent, name, left, top, width, a_caption, l_caption);
}

O_Lable_Frame* TConfig_Base_Form::Place_Color_Frame(plat::WinControl* parent, const char* name,
                                                    int left, int top, std::string_view caption) {
    auto* frame = Make_Placed<O_Lable_Frame>(parent, name, left, top, 160, 40);
    frame->Caption().Assign(caption, caption);
    // A double click picks the colour. The dialog has no owner component, so the Owned handle
    // frees it; on Cancel the frame keeps its colour. The handler belongs to the frame it
    // captures, so the pointer is good whenever the frame calls it. The defaults record changes
    // only in Read_Defaults.
    frame->OnDblClick = [frame](plat::Component*) {
        plat::Owned<plat::Color_Dialog> dialog(plat::Make<plat::Color_Dialog>(nullptr));
        dialog->Color_ = frame->Color_();
        if (dialog->Execute()) frame->set_Color(dialog->Color_);
    };
    return frame;
}

O_PreComboBox* TConfig_Base_Form::Place_Combo(plat::WinControl* parent, const char* name, int left,
                                              int top, std::string_view a_caption,
                                              std::string_view l_caption) {
    auto* combo = Place_Data<O_ComboBox>(parent, name, left, top, 330, a_caption, l_caption);
    combo->set_Caption_Width(130);
    combo->set_Edit_Width(200);
    return combo;
}

O_UserBtn* TConfig_Base_Form::Place_Button(plat::WinControl* parent, const char* name, int left,
                                           int top, int width, std::string_view a_caption,
                                           std::string_view l_caption,
                                           std::function<void(plat::Component*)> on_click) {
    auto* button = Make_Placed<O_UserBtn>(parent, name, left, top, width, 25);
    button->Caption().Assign(a_caption, l_caption);
    button->set_OnClick(std::move(on_click));
    return button;
}

plat::WinControl* TConfig_Base_Form::Add_Sheet(plat::WinControl* pages, std::string_view a_caption,
                                               std::string_view l_caption) {
    auto* sheet = plat::Make<plat::Tab_Sheet>(this);
    // The pages argument must really be a plat::Page_Control, as this cast is not checked at run
    // time.
    sheet->set_PageControl(static_cast<plat::Page_Control*>(pages));
    // The sheet takes one plain text, so the language is picked once, here, and a later change of
    // language doesn't reach the caption.
    sheet->set_Caption(Main_Data().Current_Language == Get_Lang1() ? std::string(a_caption)
                                                                   : std::string(l_caption));
    return sheet;
}

O_PFrmProp* TConfig_Base_Form::Place_Config_Prop(std::string_view a_caption,
                                                 std::string_view l_caption,
                                                 plat::Notify_Event on_start,
                                                 plat::Notify_Event on_do) {
    O_PFrmProp* prop = Place_Process_Properties(this, "CONFIG_FORM");
    prop->Caption().Assign(a_caption, l_caption);
    prop->OnStartForm = std::move(on_start);
    prop->OnDoIt = std::move(on_do);
    return prop;
}

void TConfig_Base_Form::Place_Modules(plat::WinControl* parent, int left, int top,
                                      std::function<void(plat::Component*)> on_change) {
    // Fill_Modules and Chosen_Module_Id use this field without a test, so they may run only after
    // the combo box is placed.
    F_MODULES = Place_Combo(parent, "MODULES", left, top, "النظام", "Module");
    F_MODULES->set_OnChangeValue(std::move(on_change));
}

void TConfig_Base_Form::Place_Style(plat::WinControl* parent, int left, int top) {
    F_USER_STYLE =
        Place_Combo(parent, "USER_STYLE", left, top, "تغيير شكل النظام", "Change App Style");
}

void TConfig_Base_Form::Notification(plat::Component* c, plat::Operation op) {
    O_PForm::Notification(c, op);
    if (op != plat::Operation::remove) return;
    // Without this the field would go on pointing to a combo box that has been freed.
    if (c == F_MODULES) F_MODULES = nullptr;
    if (c == F_USER_STYLE) F_USER_STYLE = nullptr;
}

// ---- The display defaults sheet -----------------------------------------------------------------

void TConfig_Base_Form::Design_Defaults_Controls(plat::WinControl* fonts) {
    // The boxes end where the buttons beside them begin (at 200 and 560): a box is a window of
    // its own and would cover a button's caption.
    constexpr int box = 190;
    // In the left column the frames, 40 high, stand at 10 and 56, so the boxes start at 102 and
    // follow every 24 down to 198.
    int top = 10;
    for (int i = 0; i < First_Grid_Color; ++i, top += 46)
        Place_Color_Frame(fonts, Defaults_Colors[i].frame, 10, top, Defaults_Colors[i].caption);
    auto* ctrl_3d = Place_Check(fonts, "EDIT_CTRL_3D", 10, top, "3D", "Edit Ctrl 3D", box);
    ctrl_3d->set_OnChangeValue([this](plat::Component* s) { Set_Ctrl3d(s); });
    auto* shaded =
        Place_Check(fonts, "EDIT_CTRL_SHADED", 10, top + 24, "مظلل", "Edit Ctrl Shaded", box);
    // Shaded edits only while they are not drawn 3D.
    shaded->set_OnPreValidate([this](O_Control*, T_Logic& ok) {
        ok = Bool_To_Logic(!Check_Of("EDIT_CTRL_3D")->Checked());
    });
    Place_Check(fonts, "TITLE_SHADED", 10, top + 48, "عنوان مظلل", "Make title Text Shaded", box);
    Place_Check(fonts, "CAPTION_SHADED", 10, top + 72, "عناوين مظللة", "Make Caption Shaded", box);
    Place_Check(fonts, "REP_USER_DEFINED_CHECK", 10, top + 96, "تعريف المستخدم", "User Defined",
                box);
    Place_Check(fonts, "Grid_User_Defined_Check", 370, 10, "تعريف المستخدم", "User Defined", box);
    // Both boxes share one handler, which reads the two of them afresh, so it doesn't matter which
    // was clicked.
    for (const char* name : {"REP_USER_DEFINED_CHECK", "Grid_User_Defined_Check"})
        Check_Of(name)->set_OnChangeValue([this](plat::Component* s) { User_Defined_Changed(s); });
    // The font samples go below the boxes.
    int sample_top = top + 124;
    // From here top serves the right column: six frames from 36 to 266, the last one ending at
    // 306.
    top = 36;
    for (int i = First_Grid_Color; i < static_cast<int>(std::size(Defaults_Colors)); ++i, top += 46)
        Place_Color_Frame(fonts, Defaults_Colors[i].frame, 370, top, Defaults_Colors[i].caption);
    int font_top = 10;
    for (const Defaults_Font& font : Defaults_Fonts) {
        // Points to a string literal of the table, so the handler can keep the pointer for as long
        // as the button lives.
        const char* name = font.button;
        O_UserBtn* button =
            Place_Button(fonts, name, 560, font_top, 160, font.caption, font.caption,
                         [this, name](plat::Component*) { Choose_Font(name); });
        font_top += 30;
        if (font.sample == nullptr) {
            // The button itself shows its font, whatever the display defaults say.
            button->set_UseDefaults(false);
            continue;
        }
        // The sample shows the button's caption in the chosen font.
        auto* sample = Make_Placed<plat::Label>(fonts, font.sample, 10, sample_top, 350, 40);
        sample->set_Caption(font.caption);
        // The three samples stand at 226, 268 and 310 and end at 350, just above the Defaults
        // button at 360. A fourth text font would run into it.
        sample_top += 42;
    }
    Place_Button(fonts, "Defaults_Btn", 10, 360, 160, "الإعدادات الإفتراضية", "Defaults Config.",
                 [this](plat::Component* s) { Defaults_BtnClick(s); });
}

void TConfig_Base_Form::Choose_Font(const char* button) {
    plat::Owned<plat::Font_Dialog> dialog(plat::Make<plat::Font_Dialog>(nullptr));
    // Opens with the stored font; Cancel leaves both the text and the sample alone.
    dialog->Font_ = Font_From_Text(Font_Text(button));
    if (dialog->Execute()) set_Font_Text(button, Font_To_Text(dialog->Font_));
}

void TConfig_Base_Form::Set_Ctrl3d(plat::Component* sender) {
    (void)sender;
    O_CHECKBOX* shaded = Check_Of("EDIT_CTRL_SHADED");
    // The two looks exclude each other: ticking 3D clears the shaded box and puts it in a display
    // mode, and unticking gives back its original mode. The shaded box is not ticked again by
    // that.
    if (Check_Of("EDIT_CTRL_3D")->Checked()) {
        shaded->set_Checked(false);
        shaded->Put_Mode(CONTROL_IS_DISPLAYED_NON_STOP);
    } else {
        shaded->Put_Mode(shaded->Ctrl_Org_Mode());
    }
}

void TConfig_Base_Form::User_Defined_Changed(plat::Component* sender) {
    (void)sender;
    // Grid colours and grid fonts follow the grid box, report fonts the report box; the text fonts
    // belong to neither and are passed over.
    const bool report = Check_Of("REP_USER_DEFINED_CHECK")->Checked();
    const bool grid = Check_Of("Grid_User_Defined_Check")->Checked();
    for (int i = First_Grid_Color; i < static_cast<int>(std::size(Defaults_Colors)); ++i)
        Frame_Of(Defaults_Colors[i].frame)->set_Enabled(grid);
    for (const Defaults_Font& font : Defaults_Fonts) {
        if (font.group == Font_Group::text) continue;
        if (auto* button = dynamic_cast<plat::Control*>(Find_Component(font.button)))
            button->set_Enabled(font.group == Font_Group::report ? report : grid);
    }
}

void TConfig_Base_Form::Defaults_BtnClick(plat::Component* sender) {
    (void)sender;
    O_Defaults* defaults = Edited_Defaults();
    if (defaults == nullptr) return;
    // Changes the edited record at once, without waiting for Read_Defaults. Show_Defaults then
    // brings the controls into line, or the next read would write the old values back.
    defaults->Init_Defaults();
    Show_Defaults();
}

void TConfig_Base_Form::Show_Defaults() {
    O_Defaults* edited = Edited_Defaults();
    if (edited == nullptr) return;
    O_Defaults& defaults = *edited;
    for (const Defaults_Color& color : Defaults_Colors)
        Frame_Of(color.frame)->set_Color(defaults.*color.field);
    // Fills f_font_texts as well as the samples and buttons, which Read_Defaults relies on.
    for (const Defaults_Font& font : Defaults_Fonts)
        set_Font_Text(font.button, font.field(defaults));
    Check_Of("EDIT_CTRL_3D")->set_Checked(defaults.F_Edit_Ctrl3D == Logic_True);
    Check_Of("EDIT_CTRL_SHADED")->set_Checked(defaults.Edit_Ctrl_Shaded() == Logic_True);
    Check_Of("TITLE_SHADED")->set_Checked(defaults.F_Title_Attributes.F_ShadowDirection != edNone);
    Check_Of("CAPTION_SHADED")
        ->set_Checked(defaults.F_Caption_Attributes.F_ShadowDirection != edNone);
    Check_Of("REP_USER_DEFINED_CHECK")
        ->set_Checked(defaults.Report_Fonts_User_Defined() == Logic_True);
    Check_Of("Grid_User_Defined_Check")->set_Checked(defaults.F_Grid_User_Defined == Logic_True);
    // Called last, when the boxes have their values, so that modes and enabling match them. A
    // record with both 3D and shaded set shows 3D only, and the next Read_Defaults then stores
    // shaded as off.
    Set_Ctrl3d(this);
    User_Defined_Changed(this);
}

void TConfig_Base_Form::Read_Defaults() {
    O_Defaults* edited = Edited_Defaults();
    if (edited == nullptr) return;
    O_Defaults& defaults = *edited;
    const bool report = Check_Of("REP_USER_DEFINED_CHECK")->Checked();
    const bool grid = Check_Of("Grid_User_Defined_Check")->Checked();
    // Tells whether a group's values go into the record. With f_fonts_only_user_defined off, they
    // all do. With it on, the report and grid groups need their own box ticked, while text values
    // go regardless. With only the report box ticked, the two edit colours, three text fonts and
    // five report fonts are stored, while the six grid colours and two grid fonts keep the
    // record's values.
    const auto copied = [&](Font_Group group) {
        if (!f_fonts_only_user_defined || group == Font_Group::text) return true;
        return group == Font_Group::report ? report : grid;
    };
    // Despite its name the switch holds for the grid colours too: rows 0 and 1 count as text, rows
    // 2 to 7 as grid.
    for (int i = 0; i < static_cast<int>(std::size(Defaults_Colors)); ++i)
        if (copied(i < First_Grid_Color ? Font_Group::text : Font_Group::grid))
            defaults.*Defaults_Colors[i].field = Frame_Of(Defaults_Colors[i].frame)->Color_();
    for (const Defaults_Font& font : Defaults_Fonts)
        if (copied(font.group)) font.field(defaults) = Font_Text(font.button);
    defaults.F_Edit_Ctrl3D = Bool_To_Logic(Check_Of("EDIT_CTRL_3D")->Checked());
    defaults.set_Edit_Ctrl_Shaded(Bool_To_Logic(Check_Of("EDIT_CTRL_SHADED")->Checked()));
    for (O_Text_Attributes* attributes :
         {&defaults.F_Title_Attributes, &defaults.F_Caption_Attributes}) {
        const char* check =
            attributes == &defaults.F_Title_Attributes ? "TITLE_SHADED" : "CAPTION_SHADED";
        // A ticked shadow box shades down-right, in the normal style.
        attributes->F_ShadowDirection = Check_Of(check)->Checked() ? edDownRight : edNone;
        attributes->F_ShadowStyle = eoNormal;
    }
    // The two flags are stored in any case, so an unticked box is remembered even when its group
    // was left out above.
    defaults.set_Report_Fonts_User_Defined(Bool_To_Logic(report));
    defaults.F_Grid_User_Defined = Bool_To_Logic(grid);
}

// ---- Modules and styles -------------------------------------------------------------------------

void TConfig_Base_Form::Fill_Modules() {
    const std::string sid = session_id();
    Text_Lines arabic, latin;
    // Rebuilt together with the combo box, since an id here belongs to the item at the same
    // position.
    f_module_ids.clear();
    const O_Modules_List& modules = Modules_List();
    for (int i = 0; i < modules.count(); ++i) {
        // Offers the initialised modules of this session, without module 00 and the consolidation
        // modules. Skipped modules leave no gap: if the second of three is skipped, the third
        // becomes item 1 and its id is f_module_ids[1]. The combo box index is therefore not an
        // index into Modules_List.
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
}

std::string TConfig_Base_Form::Chosen_Module_Id() const {
    const int index = F_MODULES->Selected_Item();
    // Covers a missing selection as well as an empty module list; the answer is then an empty id,
    // which callers must expect.
    if (index < 0 || index >= static_cast<int>(f_module_ids.size())) return {};
    return f_module_ids[static_cast<std::size_t>(index)];
}

void TConfig_Base_Form::Fill_Styles() {
    Text_Lines styles;
    Get_Style_Names(styles);
    Set_Index_Items(*F_USER_STYLE, styles, styles);
    // Replaces the position values that Set_Index_Items has just set by the names themselves, so
    // an item's value is its style name and doesn't depend on the order of the list.
    F_USER_STYLE->set_Items_Buffer_Arabic(styles);
    F_USER_STYLE->set_Items_Buffer_Latin(styles);
}

}  // namespace qzv
