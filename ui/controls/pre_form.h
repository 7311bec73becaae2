// The root form the form kinds and the main window build on (o_preForm): the settings and hooks
// taken from the form's properties component, starting once with messages kept quiet, the
// activation pass over every control, closing through the saved handlers and the questions
// before closing, the changed-data flag, the popup menu and the permissions.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ui/controls/root_form.h"

namespace qzv {

class O_Basic_ToolBar;
class O_Perms;
class O_PopupMenu;
class o_popup_menu_item;

// What opens a help document: the desktop layer's help opener (PDF, HTML and text files only),
// unless a test installs its own. Answers the opener installed before.
using Help_Document_Opener = std::function<bool(const std::string& file)>;
Help_Document_Opener Set_Help_Document_Opener(Help_Document_Opener opener);

class o_preForm : public O_Init_Form {
protected:
    explicit o_preForm(plat::Component* owner);

public:
    ~o_preForm() override;

    // The pre-form kind, the question before changed data are lost, and the popup menu.
    void Create() override;

    // ---- Virtual operations of this level, in slot order.
    // '1' written while the form validates is stored as '0'.
    virtual void set_DataChanged(T_Logic changed);
    virtual T_Logic DataChanged() const;
    // The company of the form's session.
    virtual std::string Comp_Id();
    // The saved close query first; then, on a data-entry form, the question whether changed
    // data may be lost; otherwise, with Confirm_Close, the question whether to exit.
    virtual void Do_Close_Query(plat::Component* sender, bool& can_close);
    // The menu button of the tool bar bound to the popup menu, the footer kept lowest and
    // arranged, its texts cleared, the background, then the controls after activation; 0.
    virtual int Activate_Form();
    // Each control once: the tool bar, the form's controls depth first, then the listed
    // controls not reached (those of embedded sub-forms).
    virtual void On_Activate_Controls();
    virtual void After_Activate_Controls();
    // Activates every grid of the form's control list.
    virtual void Activate_Grids();
    // The close event, then the form inactive.
    virtual void DeActivate_Form();
    virtual void Do_Key_Action(plat::Key_Code key, T_Key_Action action) {
        (void)key;
        (void)action;
    }
    virtual void Perms_Changed(O_Perms* perms) { (void)perms; }
    virtual void InitSpeedBar() {}
    // Switches a tool-bar button and its popup item on or off ('0' on a displayed-only form);
    // nothing while hidden or without a tool bar.
    virtual void Set_Button_Status(std::string_view button_id, T_Logic on);
    // The form starts again.
    virtual void force_Start_Form();
    virtual void assign_perm(const O_Perms& perms);
    virtual void set_full_permission();
    virtual void set_no_permission();
    // Clears the footer texts.
    virtual void Do_Clear_Form();

    // ---- Overrides.
    void Init_Form_Objects() override;
    void Set_Form_Defaults() override;
    // With messages kept quiet: the start hooks and the activation once (again only after
    // force_Start_Form); the changed-data flag reset every time.
    void Start_Form(plat::Component* sender) override;
    // The sub-form parent's, replaced by the opening form's; else the form data's; else the
    // module id.
    std::string Owner_Module_Id() override;

    // ---- Life cycle.
    void End_Form();
    void Form_Close() { Close(); }
    // The close handler: the saved one first; a close while the window is being shown or
    // hidden is refused; else the form ends and, with release_On_Close, frees itself and its
    // tab sheet goes.
    void Form_Close_Handler(plat::Component* sender, plat::Close_Action& action);

    // ---- Showing as an open form of the main window; 0.
    // A non-modal form becomes the main window's current form; else it is shown (modally with
    // Modal '1') and starts when With_Start is '1'.
    int Show_Form_Mode(T_Logic Modal, T_Logic With_Start);
    int Show_And_Start(T_Logic Modal);
    // Closes and frees every other open instance of the form of the id.
    int Close_Other_Forms(std::string_view id);
    // While docking is on: a form without a parent gets a new tab of the main page control
    // (its number kept in Tag); the form is cut to its sheet and centred on it, and the sheet
    // becomes the active page.
    void Assign_Form2Tab();

    // ---- Questions in the form's language; '1' for yes.
    // '1' without asking while hidden.
    T_Logic Confirm_Exit();
    // '1' without asking while hidden, without the data-changed question or without changed
    // data.
    T_Logic Confirm_Form_Data_Changed();

    // ---- Permissions.
    O_Perms& Perms() { return *F_Perms; }
    T_Logic get_perm_item(T_Perm_Type type) const;
    void set_perm_item(T_Perm_Type type, T_Logic on);
    std::string perm_astext() const;
    void set_perm_astext(std::string_view text);
    T_Access_Type Access_Type() const { return F_Access_Type; }
    void set_Access_Type(T_Access_Type type) { F_Access_Type = type; }

    // ---- Properties.
    // The tool bar; none until a form kind makes one.
    plat::WinControl* Panel() const { return F_Panel; }
    O_PopupMenu* APopupMenu() const { return F_APopupMenu; }
    const std::string& Menu_Id() const { return F_Menu_Id; }
    T_Logic Confirm_Close() const { return F_Confirm_Close; }
    void set_Confirm_Close(T_Logic on) { F_Confirm_Close = on; }
    bool Caption_From_Menu() const { return F_Caption_From_Menu; }
    void set_Caption_From_Menu(bool on) { F_Caption_From_Menu = on; }
    T_Logic Confirm_Flag_Data_Changed() const { return F_Confirm_Flag_Data_Changed; }
    void set_Confirm_Flag_Data_Changed(T_Logic on) { F_Confirm_Flag_Data_Changed = on; }
    T_Logic Displayed_Only() const { return F_Displayed_Only; }
    void set_Displayed_Only(T_Logic on) { F_Displayed_Only = on; }
    bool print_on_change() const { return F_print_on_change; }
    void set_print_on_change(bool on) { F_print_on_change = on; }
    o_preForm* Form_Parent() const { return F_Form_Parent; }
    void set_Form_Parent(o_preForm* form);

    plat::Notify_Event OnStartForm;
    plat::Notify_Event before_Start_Form;
    plat::Notify_Event after_Start_Form;
    plat::Notify_Event OnCloseForm;

    T_Logic Prn_Add = Logic_False;
    T_Logic Prn_Mod = Logic_False;
    T_Logic Prn_Confirm = Logic_False;
    std::string Default_Printer;

    void Notification(plat::Component* c, plat::Operation op) override;

    // ---- Sub-forms and the control list (form_controls.cpp).
    // Embeds the form once: it becomes its host, its controls join this form's list, a
    // non-system form applies the user's control attributes, and it takes this form's modules.
    void Add_Sub_Form(o_preForm* form);
    // The form (not freed) leaves the list with its controls.
    void Remove_Sub_Form(o_preForm* form);
    // Appended to the control list unless present.
    void Add_Control(O_Control* control);
    // The control's Arabic or Latin text; without a control, the form parameter of the name.
    std::string Get_Control_atext(std::string_view id) const;
    std::string Get_Control_ltext(std::string_view id) const;
    // The Arabic one in the first system language, else the Latin one.
    std::string Get_Control_astext(std::string_view id) const;
    // A new field list filled by copy_Controls_data2Flds.
    std::unique_ptr<O_Flds> Controls_As_Flds();

    // ---- Keys, second stage (form_keys.cpp): the trace list, the inspector keys, the help
    // file, the key action, then the tool-bar buttons' shortcuts.
    void KeysHandling(plat::Component* sender, plat::Key_Code& key,
                      plat::Shift_State shift) override;
    // Opens the first help document "HELP/<form>.*" beside the program.
    void fire_help_file();

    // ---- Tool-bar buttons and popup items by id (form_buttons.cpp). Nothing while hidden or
    // without a tool bar, except Assign_Button_Event.
    // The tool bar when the form's panel is one.
    O_Basic_ToolBar* Tool_Bar() const;
    // A form with a tool bar leaves Escape to its cancel button's shortcut.
    bool Closes_On_Escape() const override;
    void Hide_All_Buttons();
    void Show_Button(std::string_view button_id);
    void Hide_Button(std::string_view button_id);
    void Set_Button_caption(std::string_view button_id, std::string_view a_caption,
                            std::string_view l_caption);
    void Assign_Button_Event(std::string_view button_id, plat::Notify_Event handler,
                             plat::Control* control);
    void Set_Button_Visible(std::string_view button_id, T_Logic on);
    void adjust_panel();
    // The item of the id (the existing one unchanged); captions from the caption table by the
    // caption id, the given ones registered as defaults; none with no popup menu.
    o_popup_menu_item* Add_Popup_Menu(std::string_view item_id, std::string_view caption_id,
                                      plat::Notify_Event on_click, plat::Control* control,
                                      T_Logic Secured, T_Logic Admin_Only,
                                      std::string_view l_caption, std::string_view a_caption);
    o_popup_menu_item* Add_Popup_Menu_secured(std::string_view item_id, std::string_view caption_id,
                                              plat::Notify_Event on_click, plat::Control* control,
                                              T_Logic Admin_Only, std::string_view l_caption,
                                              std::string_view a_caption);
    o_popup_menu_item* Add_Popup_separator(std::string_view item_id);
    // Pops the menu up at the middle of the control's bottom edge.
    void Popup_Form_Menu(plat::Control* control);

    // ---- Messages in the form's language (form_buttons.cpp).
    // Key preview is off while the box shows. Hidden: '1' for 0, else '0', with no box.
    T_Logic Execute_Error(int number);
    T_Logic confirm_err(int number);
    T_Logic confirm_msg(std::string_view a_text, std::string_view l_text);
    T_Logic show_message(std::string_view a_text, std::string_view l_text);
    T_Logic execute_text_Error(int number, std::string_view a_text, std::string_view l_text);

    // Background image chooser (ui/forms/background_image_form.cpp).
    // The administrators' entry "BACKGROUND_IMAGE" that opens Choose_Background.
    void Add_Background_Image_Menu();
    // The chooser for this form; a picture saved or deleted is shown at once.
    void Choose_Background(plat::Component* sender);

protected:
    void set_Panel(plat::WinControl* tool_bar) { F_Panel = tool_bar; }
    std::vector<plat::Control*> Listed_Form_Controls() const override;

    plat::WinControl* F_Panel = nullptr;
    std::string F_Menu_Id;
    bool F_print_on_change = true;
    T_Logic F_Confirm_Close = Logic_False;
    bool F_Caption_From_Menu = true;
    plat::Close_Query_Event F_Saved_Close_Query;
    plat::Close_Event F_Saved_Close;
    T_Logic F_Displayed_Only = Logic_False;
    T_Logic F_Confirm_Flag_Data_Changed = Logic_True;
    o_preForm* F_Form_Parent = nullptr;
    O_PopupMenu* F_APopupMenu = nullptr;
    T_Access_Type F_Access_Type = NO_ACCESS;
    std::unique_ptr<O_Perms> F_Perms;

private:
    void activate_controls(bool after);
    void Trace_Key(plat::Key_Code key, plat::Shift_State shift);
    void Inspector_Keys(plat::Key_Code key, plat::Shift_State shift);
    void Help_File_Key(plat::Key_Code key, plat::Shift_State shift);
};

}  // namespace qzv
