// What the system and the user configuration forms share: placing their controls, the module
// chooser, the display defaults sheet (colour frames with their colour dialog, font buttons with
// their font dialog, 3D and shaded edits, shadows, the report and grid "User Defined" boxes), the
// window style list, and the mail and WhatsApp fields kept as parameters with their secrets coded
// and their test sends.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/enumerations.h"
#include "ui/forms/process_form.h"

namespace qzv {

class O_CHECKBOX;
class O_Defaults;
class O_EDIT;
class O_Lable_Frame;
class O_PreComboBox;
class O_UserBtn;
class O_Control;
class Text_Lines;

class TConfig_Base_Form : public O_PForm {
protected:
    explicit TConfig_Base_Form(plat::Component* owner);

public:
    // ---- Shared handlers.
    // "Edit Ctrl 3D" ticked: "Edit Ctrl Shaded" unticked and displayed only.
    void Set_Ctrl3d(plat::Component* sender);
    // The report-font and grid controls enabled exactly when their "User Defined" box is ticked.
    void User_Defined_Changed(plat::Component* sender);
    // The edited display defaults reset to the built-in ones and shown.
    void Defaults_BtnClick(plat::Component* sender);
    // A test mail and a test WhatsApp text with the form's settings: -2002 or -2003 shown; an
    // empty test address shows only its own message.
    void test_mail_btnClick(plat::Component* sender);
    void test_whats_btnClick(plat::Component* sender);

    // ---- Controls.
    O_PreComboBox* MODULES() const { return F_MODULES; }
    O_PreComboBox* USER_STYLE() const { return F_USER_STYLE; }
    O_Control* Control_Of(std::string_view name) const;
    O_CHECKBOX* Check_Of(std::string_view name) const;
    O_Lable_Frame* Frame_Of(std::string_view name) const;
    O_EDIT* Secret_Of(std::string_view fld_name) const;
    // The font text a font button holds; empty for an unknown button. Setting it shows the font
    // on the button's sample label (the text fonts) or on the button itself.
    std::string Font_Text(std::string_view button) const;
    void set_Font_Text(std::string_view button, std::string_view text);
    // The control that shows the font of a font button; none for an unknown button.
    plat::Control* Font_Shown_On(std::string_view button) const;

    void Notification(plat::Component* c, plat::Operation op) override;

protected:
    // The display defaults the sheet edits; none while nothing is chosen.
    virtual O_Defaults* Edited_Defaults() = 0;
    // The edited defaults into the sheet's controls, and back. With f_fonts_only_user_defined,
    // the report and the grid fonts and colours are copied back only while their "User Defined"
    // box is ticked.
    void Show_Defaults();
    void Read_Defaults();
    bool f_fonts_only_user_defined = false;

    // The module chooser filled with the modules started in this run, without the system module
    // and consolidation modules; the first one chosen, the chooser disabled with one or none.
    void Fill_Modules();
    // The module id of the chosen item; empty when none.
    std::string Chosen_Module_Id() const;
    // The loaded window styles into USER_STYLE.
    void Fill_Styles();

    // A new control owned by the form, named, parented and placed.
    template <class T>
    T* Make_Placed(plat::WinControl* parent, const char* name, int left, int top, int width,
                   int height) {
        T* control = plat::Make<T>(this);
        control->set_Name(name);
        control->set_Parent(parent);
        control->SetBounds(left, top, width, height);
        return control;
    }
    // A new data control of the form's own (not saved with a record or as a parameter), with
    // its id and captions.
    template <class T>
    T* Place_Data(plat::WinControl* parent, const char* name, int left, int top, int width,
                  std::string_view a_caption, std::string_view l_caption) {
        T* control = Make_Placed<T>(parent, name, left, top, width, 22);
        control->set_ID(name);
        control->Caption().Assign(a_caption, l_caption);
        control->set_Saved2Table(Logic_False);
        control->set_Saved2Disk(false);
        return control;
    }
    O_EDIT* Place_Edit(plat::WinControl* parent, const char* name, int left, int top,
                       std::string_view a_caption, std::string_view l_caption);
    // A check box, 250 wide unless given.
    O_CHECKBOX* Place_Check(plat::WinControl* parent, const char* name, int left, int top,
                            std::string_view a_caption, std::string_view l_caption,
                            int width = 250);
    // A colour frame whose double click chooses its colour.
    O_Lable_Frame* Place_Color_Frame(plat::WinControl* parent, const char* name, int left, int top,
                                     std::string_view caption);
    O_PreComboBox* Place_Combo(plat::WinControl* parent, const char* name, int left, int top,
                               std::string_view a_caption, std::string_view l_caption);
    // A button running the handler when clicked.
    O_UserBtn* Place_Button(plat::WinControl* parent, const char* name, int left, int top,
                            int width, std::string_view a_caption, std::string_view l_caption,
                            std::function<void(plat::Component*)> on_click);
    plat::WinControl* Add_Sheet(plat::WinControl* pages, std::string_view a_caption,
                                std::string_view l_caption);
    // The properties component "CONFIG_FORM" with the form's captions, its start and its process.
    O_PFrmProp* Place_Config_Prop(std::string_view a_caption, std::string_view l_caption,
                                  plat::Notify_Event on_start, plat::Notify_Event on_do);
    // The module chooser at the place given, its change calling the form's handler.
    void Place_Modules(plat::WinControl* parent, int left, int top,
                       std::function<void(plat::Component*)> on_change);
    // The style list at the place given.
    void Place_Style(plat::WinControl* parent, int left, int top);
    void Design_Defaults_Controls(plat::WinControl* fonts);
    void Design_Communication_Controls(plat::WinControl* comm);

private:
    void Choose_Font(const char* button);
    // A test send to the address of the control: an empty one shows only its message, else
    // -2002 when the send answered 0 and -2003 otherwise.
    void Run_Test_Send(const char* receiver_ctrl, std::string_view a_empty,
                       std::string_view l_empty,
                       const std::function<int(const std::string&)>& send);

    O_PreComboBox* F_MODULES = nullptr;     // owned as a component
    O_PreComboBox* F_USER_STYLE = nullptr;  // owned as a component
    // The module ids of MODULES' items.
    std::vector<std::string> f_module_ids;
    // The font text of each font button.
    std::map<std::string, std::string, std::less<>> f_font_texts;
};

// The items of a combo whose value is the item's position.
void Set_Index_Items(O_PreComboBox& combo, const Text_Lines& arabic, const Text_Lines& latin);

}  // namespace qzv
