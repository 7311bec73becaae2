// The root form every window of the system derives from (U_Abs_form, and O_Init_Form which adds
// nothing but its constructor): the bilingual title, the properties component placed on it,
// the language switch of the form and everything on it, showing with the start hook and the
// fit to the screen, scaling once to the screen's pixels per inch, refused small resizes, the
// background picture, the two-label footer and the sub-forms embedded in it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/bilingual_texts.h"
#include "core/param_lists.h"
#include "platform/gui/basic_controls.h"
#include "platform/gui/canvas.h"
#include "platform/gui/panel.h"

namespace qzv::plat {
class Tab_Sheet;
}
#include "ui/controls/abs_form.h"

namespace qzv {

class O_Controls;
class O_Dict;
class O_Column;
class O_Control;
class O_CustomControl;
class O_CustomControl_List;
class O_Flds;
class O_PREFrmProp;
class o_preForm;

class U_Abs_form : public o_Abs_form {
protected:
    explicit U_Abs_form(plat::Component* owner);

public:
    ~U_Abs_form() override;

    // Resize type [frtfit] and no ratios; the creation of the form below; then empty parameter
    // lists and the background painted behind the controls.
    void Create() override;

    // ---- Virtual operations of this level, in slot order.
    // The user's or the company's picture file, else the common form background; nothing while
    // hidden.
    virtual void Load_Background();
    virtual void Build_Popup_Menu() {}
    virtual void Adjust_Sub_Form_Controls(O_Controls* controls) { (void)controls; }
    // Draws the background bitmap stretched over the client area.
    virtual void Paint_Form_Background(plat::Component* sender, plat::Canvas& canvas);
    virtual void set_Fire_Mode(T_Form_Fire_Mode mode) { F_Fire_Mode = mode; }
    virtual O_Dict* form_dict() { return nullptr; }
    virtual void Start_Form(plat::Component* sender) { (void)sender; }
    // Scales every control's left and width by the ratio (shifting those placed directly on a
    // root form); nothing for ratio 1 and no shift.
    virtual void Update_Controls_Locations(int Shift_Left, long double Ratio);
    // The dictionary entry of the id for the form's session.
    virtual O_Dict* get_dict(std::string_view id);
    // Nothing (0) while hidden. Starts the form with With_Start '1', fits it to the screen
    // unless it is the main window, and shows it: modally (answering the modal result) only
    // when Modal is '1' and it is not yet visible.
    virtual int Show_Form(T_Logic With_Start, T_Logic Modal);
    virtual void AdjustSysMenu(T_Language language, T_Logic flag) {
        (void)language;
        (void)flag;
    }
    virtual void KeysHandling(plat::Component* sender, plat::Key_Code& key,
                              plat::Shift_State shift) {
        (void)sender;
        (void)key;
        (void)shift;
    }
    // An Escape that no control, grid or button took closes a dialog-like form: any form but
    // the main window, unless a tool bar gives it its own cancel key.
    virtual bool Closes_On_Escape() const { return Is_Master_Form() != Logic_True; }
    // What Escape does to such a form: closes it (a dialog with a cancel button cancels).
    virtual void Escape_Dialog() { Close(); }

    // ---- Overrides.
    // Switches the form and everything on it to the language (see the .cpp for the order);
    // the focused control keeps the focus.
    void Set_Lang(T_Language language) override;
    void set_Lang_Mode(T_Language_Mode mode) override;
    void Init_Form_Objects() override;
    void Set_Form_Defaults() override;
    // The end time, then the title refreshed.
    void Set_End_Time() override;
    // At a screen other than 96 pixels per inch the form and its controls are scaled once.
    void Loaded() override;
    void Notification(plat::Component* c, plat::Operation op) override;
    // Refuses a resize under 8 % both ways unless the resize type holds frtresize or
    // frtallowmax.
    bool CanResize(int& new_width, int& new_height) override;
    // Nothing while hidden; the form's font is scaled once with halves to even.
    void ChangeScale(int m, int d) override;
    void DoShow() override;
    // The showing flag is set while the window is being shown or hidden.
    void set_Visible(bool v) override;
    // The calculator and the calendar commands.
    bool System_Command(unsigned command) override;

    // ---- Keys, first stage (form_keys.cpp): the form sees every key before its controls.
    // The form's own keys, then the grids and page controls around the active control, Tab and
    // Enter moving the focus, F1 with a help context; any key left goes to KeysHandling.
    void KeyDown(plat::Key_Code& key, plat::Shift_State shift) override;
    // Ctrl+1, 2 or 3 runs the application's key procedure of that number ('1': the key is
    // finished); Alt+L switches the language, the active control keeping the focus.
    T_Logic Process_Form_Keys(plat::Key_Code& key, plat::Shift_State shift);
    int HelpContext() const { return F_HelpContext; }
    void set_HelpContext(int context) { F_HelpContext = context; }

    // ---- Properties.
    O_Text& Title() { return F_Title; }
    O_PREFrmProp* Form_Prop() const { return F_Form_Prop; }
    void set_Form_Prop(O_PREFrmProp* prop);
    T_Logic Form_Active() const { return F_Form_Active; }
    T_Logic On_Top() const { return F_On_Top; }
    bool Showing_Now() const { return F_Showing; }
    const std::string& Group_Id() const { return F_Group_Id; }
    void set_Group_Id(std::string_view id) { F_Group_Id = std::string(id); }
    bool Show_In_Area() const { return F_Show_In_Area; }
    // Always stores false: the form shows as a window of its own.
    void set_Show_In_Area(bool on);
    const std::string& Bgrnd_ResID() const { return F_Bgrnd_ResID; }
    // Not while hidden, and only a new id: the background is loaded from that resource.
    void set_Bgrnd_ResID(std::string_view id);
    T_Logic With_Start_Form() const { return F_With_Start_Form; }
    void set_With_Start_Form(T_Logic on) { F_With_Start_Form = on; }
    o_preForm* Sub_Form_Parent() const { return F_Sub_Form_Parent; }
    void set_Sub_Form_Parent(o_preForm* form) { F_Sub_Form_Parent = form; }
    std::vector<U_Abs_form*>& Sub_Forms_List() { return F_Sub_Forms_List; }
    T_Form_Fire_Mode Fire_Mode() const { return F_Fire_Mode; }
    T_Logic Is_Modal() const { return F_Is_Modal; }
    const t_form_resize_type& Resize_Type() const { return F_Resize_Type; }
    void set_Resize_Type(t_form_resize_type type) { F_Resize_Type = type; }
    plat::Bitmap& BackGround_Bitmap() { return *F_BackGround_Bitmap; }
    o_param_list& form_param_list() { return F_form_param_list; }
    o_param_list& extra_values() { return F_extra_values; }
    // Kept in the form data, where the controls' focus protocol reads it.
    plat::WinControl* Controled_Not_Entered() { return form_data().controled_not_entered; }
    void Set_Controled_Not_Entered(plat::WinControl* control) {
        form_data().controled_not_entered = control;
    }
    void Clear_Controled_Not_Entered() { form_data().controled_not_entered = nullptr; }
    // '1' hides an existing footer.
    void set_System_Form(T_Logic on);
    // The active control; none when that is a form.
    plat::WinControl* Get_Active_Control() const;
    // The user id of the form's session.
    std::string User_no();
    // Sets the session of a form that exists.
    void Assign_Session_Id(std::string_view id) { set_session_id(id); }
    // The lowest bottom edge of the form's direct controls, the footer not counted.
    int max_bottom() const;
    // Keeps the window above all others ('1') or puts it back among them.
    void Set_StayOnTop(T_Logic on);
    // The direct component of that name (ignoring case); none when absent.
    plat::Component* get_component(std::string_view name) const;

    // ---- Focus.
    // The next control from the active one: 1 forward, 0 backward.
    void GoNextControl(int direction);
    // The next tab stop from the control (the first with none); the direction is remembered
    // program-wide.
    void GoNextControlOf(plat::WinControl* control, int direction);

    // ---- Window region (not while hidden): only the frame and the visible direct controls
    // show, until undone.
    void make_transparent();
    void undo_transparent();

    // ---- Title.
    // The window caption: the Arabic title in the first system language, else the Latin one.
    void Refresh_Title();
    // With caption texts on and a caption id, the title takes the caption texts of the id.
    void Set_Caption_Text();

    // ---- Docking on a tab of the main page control (only while docking is on).
    // The form's parent when that is a tab sheet; else the main page control's page of the
    // form's tab number (Tag, from 1); else none.
    plat::Tab_Sheet* Get_Tab_Sheet() const;
    // The form's sheet on the main page control takes its caption, with " - تقرير" or
    // " - report" behind it for a report output form.
    void Set_Tab_Caption();
    // The form is hidden and leaves its sheet on the main page control, which is freed; the
    // last tab left becomes the active page.
    void Remove_Tab_Sheet();

    // ---- Footer: a panel of two labels at the bottom, made by the form kinds that want it.
    // Once: 30 high, bottom aligned, docked before the bottom controls; the form grows by 32.
    void Create_Footer_Panel();
    plat::Panel* footer_panel() const { return F_footer_panel; }
    // The client height the form's controls were laid out in, set after the form kind made its
    // parts: the footer, when shown, lies below that height rather than over the lowest controls.
    void set_Designed_ClientHeight(int height);
    plat::Label* footer_label(int which) const {
        return which == 1 ? F_footer_label : F_footer_label2;
    }
    // Both labels fit their texts; label 1 on the side where the text begins, label 2 on the
    // other.
    void Arrange_Footer_Panel();
    // The client area grows so that the shown footer lies below every placed control; a
    // visible page control at the bottom or in the client area is put back after the footer,
    // which stays the lowest control.
    void Keep_Footer_At_Bottom();
    const std::string& footer_panel_label_atext() const { return f_footer_texts[0]; }
    const std::string& footer_panel_label_ltext() const { return f_footer_texts[1]; }
    const std::string& footer_panel_label2_atext() const { return f_footer_texts[2]; }
    const std::string& footer_panel_label2_ltext() const { return f_footer_texts[3]; }
    void set_footer_panel_label_atext(std::string_view text);
    void set_footer_panel_label_ltext(std::string_view text);
    // The text followed by the version text and, in a session with a site prefix, "-[(" the
    // prefix ")]".
    void set_footer_panel_label2_atext(std::string_view text);
    void set_footer_panel_label2_ltext(std::string_view text);
    void set_footer_panel_label_text(std::string_view a_text, std::string_view l_text);
    void set_footer_panel_label2_text(std::string_view a_text, std::string_view l_text);
    void clear_footer_panel_labels();

    // ---- Field-bound controls (form_controls.cpp). Ids and names compare upper-cased.
    // Every data control the form owns, kept by component notification, plus those of embedded
    // sub-forms; not owning.
    O_Controls& Form_Controls() const { return *F_Form_Controls; }
    O_Controls& Get_Controls() const { return *F_Form_Controls; }
    // The first control whose component name or id is the id; none for an empty id.
    O_Control* Get_Control(std::string_view id) const;
    // The first control of the dictionary id and company, saved with the record unless
    // Main_Cont is '0'.
    O_Control* Get_Control_By_Dict(std::string_view comp_id, std::string_view dict_id,
                                   T_Logic Main_Cont) const;
    // The first control, not an external one, whose Arabic or Latin field name is the name.
    O_Control* Get_Control_By_Fld_Name(std::string_view name) const;
    // The first column of the id in the list's grids, in list order.
    O_Column* Get_Column(std::string_view id) const;
    // Get_Control, else Get_Column.
    O_CustomControl* Get_CustomControl(std::string_view id) const;
    // Every control of the list, each grid followed by its columns; 0.
    int fill_custom_controls(O_CustomControl_List& list) const;
    // Each field into the control of its name (numbers as numbers); 0.
    int copy_flds2Controls_data(const O_Flds& flds);
    // Each basic control into the field of its component name, added when missing; 0.
    int copy_Controls_data2Flds(O_Flds& flds);
    // The record image of the saved controls: Arabic field names into the first list, Latin
    // ones into the second; "S_PARAM" controls write their parameters into "S_PARAM".
    void Copy_Form2Flds(O_Flds& arab_flds, O_Flds& latin_flds);
    // One record image holding each field once, the Arabic values winning.
    void Form2Flds(O_Flds& flds);
    // Saved, save-empty, enabled or visible set by the value for each id that has a control.
    void set_action_ctrl_list(const std::vector<std::string>& ids, t_control_action_type action,
                              T_Logic value);
    // Named values kept on the form as texts; names compare whole.
    void set_extra_value(std::string_view name, std::string_view text);
    std::string get_extra_value(std::string_view name) const;
    void set_extra_asnum(std::string_view name, long double number);
    long double get_extra_asnum(std::string_view name) const;
    void extra_value_clear() { F_extra_values.clear(); }

    // ---- Background.
    // The user's picture file of the form, else the company's; true when one was loaded.
    bool Load_Background_Picture();

protected:
    // The resize handler: a resizable form rescales its controls by the ratios of the resize.
    void Resize_Controls(plat::Component* sender);
    // Controls the form's lists hold besides its own components (the controls of embedded
    // sub-forms); none until the form keeps a control list.
    virtual std::vector<plat::Control*> Listed_Form_Controls() const { return {}; }

    O_PREFrmProp* F_Form_Prop = nullptr;  // not owned
    O_Text F_Title;
    T_Logic F_Form_Active = Logic_False;
    T_Logic F_On_Top = Logic_False;
    bool F_Showing = false;
    std::string F_Group_Id;
    bool F_Show_In_Area = false;
    std::string F_Bgrnd_ResID;
    plat::WinControl* F_Cur_MainArea_Control = nullptr;
    std::vector<U_Abs_form*> F_Sub_Forms_List;  // not owned
    T_Logic F_With_Start_Form = Logic_True;
    o_preForm* F_Sub_Form_Parent = nullptr;
    T_Form_Fire_Mode F_Fire_Mode = ffmMaster;
    T_Logic F_Is_Modal = Logic_False;
    t_form_resize_type F_Resize_Type{frtfit};
    long double F_Hor_Ratio = 0;
    long double F_Ver_Ratio = 0;
    int F_Prev_Width = 0;
    int F_Prev_Height = 0;
    std::unique_ptr<plat::Bitmap> F_BackGround_Bitmap;
    plat::Panel* F_footer_panel = nullptr;
    plat::Label* F_footer_label = nullptr;
    plat::Label* F_footer_label2 = nullptr;
    o_param_list F_form_param_list;
    o_param_list F_extra_values;
    std::unique_ptr<O_Controls> F_Form_Controls;

private:
    // Keeps Form_Controls up to date as data controls are inserted and removed.
    void Note_Form_Control(plat::Component* c, plat::Operation op);
    // The key offered to the grids and page controls from the active control up; Tab and Enter
    // reaching the form move the focus. True when the key was taken.
    bool Offer_Key_Around_Active(plat::Key_Code& key, plat::Shift_State shift);
    // Validates the only field control placed directly on the form that can take the focus.
    void Validate_Single_Field();

    int F_HelpContext = 0;
    void set_footer_text(int index, std::string text);
    void show_footer_texts();
    void Calculator_Command();
    void Calendar_Command();

    // Arabic and Latin texts of label 1, then of label 2.
    std::string f_footer_texts[4];
};

class O_Init_Form : public U_Abs_form {
protected:
    explicit O_Init_Form(plat::Component* owner) : U_Abs_form(owner) {}
};

// The nearest form that holds the control; the active form for none.
plat::Form* Get_Parent_Form(const plat::Control* control);
// That form when it is a root form, else the root form it is embedded in as a sub-form.
U_Abs_form* Get_Parent_Abs_Form(const plat::Control* control);
o_preForm* Get_Parent_PreForm(const plat::Control* control);
// The same through the owners instead of the parents.
plat::Form* Owner_Form(const plat::Component* component);
U_Abs_form* Owner_Abs_Form(const plat::Component* component);
// The background bitmap of the pre-form that holds the control; none without one.
plat::Bitmap* Get_Form_Background(const plat::Control* control);
// Clicks the first visible, enabled tool-bar button (O_UserBtn), depth first from the control,
// whose shortcut is the key with the shift state, or button whose caption marks the key's letter
// with "&" when Alt alone is held; true when one was clicked. The cancel key of the main window
// clicks the current open form's cancel button instead.
bool Fire_Button_Shortcut(plat::Control* control, plat::Key_Code key, plat::Shift_State shift);
// Places a top-level form about to show so that it leaves the main window's tool bar free: a
// form to be centred on the screen (or never placed) is centred, but no higher than the bar's
// bottom edge, and keeps that place; a placed one is moved down only when it would cover the
// bar. Nothing for the main window itself, a docked form, or without a shown main window that
// has a tool bar.
void Place_Below_Main_Tool_Bar(plat::Form& form);
// Closes the main window with messages kept quiet from then on.
void Close_Master_Form();

}  // namespace qzv
