// The control with texts and defaults: a bilingual caption, forced caption and hint, the
// colour and fonts taken from the display defaults, a default value, the caption width, named
// parameters for the form's code and the set of phases the control is in.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/bilingual_texts.h"
#include "core/param_lists.h"
#include "ui/controls/abs_control.h"

namespace qzv {

class O_PreControl;

using T_Control_Event = std::function<void(O_PreControl* Sender)>;

class O_PreControl : public O_abs_Control {
protected:
    explicit O_PreControl(plat::Component* owner);

public:
    ~O_PreControl() override;

    void Create() override;

    // ---- Virtual operations of this level, in slot order.
    // The window hint becomes the hint text of the current language.
    virtual void Refresh_Hint();
    // Repaints, then fires OnChange_Language with the control.
    virtual void Language_Changed();
    // Shows Ctrl_Caption of the current language.
    virtual void Refresh_Caption();
    // False here.
    virtual bool Default_Tab_Stop() const;
    // Negative widths become 0; an unchanged width does nothing; repaints.
    virtual void set_Caption_Width(int width);
    virtual std::string Caption_Id() const;
    // Empty here.
    virtual void Clear_Data();
    virtual bool Save_Empty() const;
    virtual void set_Save_Empty(bool on);
    virtual plat::Color Color() const;
    virtual void set_Color(plat::Color color);
    // Places the control's parts; empty here.
    virtual void Adjust_Layout();
    // Takes the kind again, then with UseDefaults the inherited colour and the caption and edit
    // fonts of the display defaults, the font scaled to the screen, and the 3-D setting of the
    // defaults (flat inside a grid).
    virtual void Apply_Defaults();
    // With caption texts switched on and a caption id, each non-empty caption text of the id
    // replaces the caption of its language and blanks the forced caption of that language.
    virtual void Set_Caption_Text();
    // Shows a caption text; empty here.
    virtual void Show_Caption(const std::string& text);
    // Fills the client area with the control's colour.
    virtual void Paint_Background(plat::Canvas& canvas);
    // Called by the form when it activates: Apply_Defaults, then Adjust_Layout.
    virtual void on_activate_form();
    virtual void after_activate_form();
    // The forced caption's text of the language when not empty, else the caption's: the
    // language-1 text for the first system language, the language-2 text for any other.
    virtual std::string Ctrl_Caption(T_Language language) const;
    // '1' when this is the nearest O_PreControl around the holding form's active control.
    virtual T_Logic Is_Active_Control() const;

    // ---- Overrides.
    // The language of O_abs_Control with the hint refreshed and OnChange_Language fired on a
    // real change; then Set_Caption_Text and Adjust_Layout.
    void set_Language(T_Language language) override;
    // Placed on a parent, the control lays its parts out.
    void set_Parent(plat::WinControl* parent) override;
    void Paint(plat::Canvas& canvas) override;
    // The control takes the focus when it can and does not have it.
    void MouseDown(plat::Mouse_Button button, plat::Shift_State shift, int x, int y) override;

    // ---- Properties.
    O_Text& Caption() { return F_Cap; }
    const O_Text& Caption() const { return F_Cap; }
    O_Text& Forced_Caption() { return F_Forced_Cap; }
    const O_Text& Forced_Caption() const { return F_Forced_Cap; }
    O_Text& Hint() { return F_Hint; }
    const O_Text& Hint() const { return F_Hint; }
    // The caption of the current language.
    std::string Caption_astext() const;
    const T_Control_Event& OnChange_Language() const { return F_On_Change_Language; }
    void set_OnChange_Language(T_Control_Event event) { F_On_Change_Language = std::move(event); }
    plat::Form* ParentForm() const { return F_ParentForm; }
    void set_ParentForm(plat::Form* form) { F_ParentForm = form; }
    bool UseDefaults() const { return F_UseDefaults; }
    void set_UseDefaults(bool on) { F_UseDefaults = on; }
    const std::string& Default_Value() const { return F_Default_Value; }
    void set_Default_Value(std::string_view value) { F_Default_Value = value; }
    T_Logic Force_Default() const { return F_Force_Default; }
    void set_Force_Default(T_Logic on) { F_Force_Default = on; }
    T_Logic Has_Default() const { return F_Has_Default; }
    // Stored upper-cased.
    void set_Caption_Id(std::string_view id);
    int Caption_Width() const { return F_Caption_Width; }
    T_Logic Other_Table() const { return F_Other_table; }
    void set_Other_Table(T_Logic on) { F_Other_table = on; }
    // The colour the control inherits: a column kind keeps its own; any other takes its
    // parent's, or without a parent the holding form's, or else its own.
    plat::Color Inherited_Color() const;

    // ---- Non-virtual operations.
    // Shows the message of a code in the control's language: '1' for 0, else '0'.
    T_Logic execute_error(int code) const;

    // Named parameters, the list made on the first set. Without a list a get reads "", -1, -1,
    // "" and '0', and no parameter exists.
    bool is_param_exist(std::string_view name) const;
    void set_param_text(std::string_view name, std::string_view value);
    void set_param_num(std::string_view name, long double value);
    void set_param_int(std::string_view name, int value);
    void set_param_date(std::string_view name, std::string_view date);
    void set_param_logic(std::string_view name, T_Logic value);
    std::string get_param_text(std::string_view name) const;
    long double get_param_num(std::string_view name) const;
    int get_param_int(std::string_view name) const;
    std::string get_param_date(std::string_view name) const;
    T_Logic get_param_logic(std::string_view name) const;

    // The phases the control is in.
    bool control_state_is_exist(t_control_state state) const;
    bool control_state_is_validate() const { return control_state_is_exist(csvalidate); }
    bool control_state_is_prevalidate() const { return control_state_is_exist(csprevalidate); }
    bool control_state_is_load_from_file() const { return control_state_is_exist(csloadfromfile); }
    void Include_Control_State(t_control_state state) { f_control_state.Include(state); }
    void Exclude_Control_State(t_control_state state) { f_control_state.Exclude(state); }
    void Include_Load_From_File_State() { Include_Control_State(csloadfromfile); }
    void Exclude_Load_From_File_State() { Exclude_Control_State(csloadfromfile); }
    void Include_Validate_State() { Include_Control_State(csvalidate); }
    void Exclude_Validate_State() { Exclude_Control_State(csvalidate); }

protected:
    // The text of the language: language-1 for the first system language, else language-2.
    static const std::string& Text_Of(const O_Text& text, T_Language language);

    O_Text F_Cap;
    O_Text F_Forced_Cap;
    O_Text F_Hint;
    T_Control_Event F_On_Change_Language;
    plat::Form* F_ParentForm = nullptr;  // not owned
    bool F_UseDefaults = true;
    std::string F_Default_Value;
    T_Logic F_Force_Default = Logic_False;
    T_Logic F_Has_Default = Logic_False;
    std::string F_Caption_Id;
    bool F_Save_Empty = true;
    std::unique_ptr<o_param_list> f_value_list;
    int F_Caption_Width = 0;
    T_Logic F_Other_table = Logic_False;
    t_control_state_set f_control_state;

private:
    o_param_list& value_list();
};

}  // namespace qzv
