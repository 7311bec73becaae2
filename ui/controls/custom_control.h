// The control bound to the dictionary: its dictionary entry and tables, field names, format and
// data type, its display mode with the rules that choose it, the widths of its caption, name
// and edit parts, its search settings and validation settings. Grid columns derive from it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/code_formats.h"
#include "core/colors_and_fonts.h"
#include "core/field_records.h"
#include "core/typed_values.h"
#include "dictionary/dictionary_entries.h"
#include "ui/controls/pre_control.h"

namespace qzv {

class O_CustomControl;
class O_Form;
class O_Table_Info;
class O_Tables_Info;

// The six names by which a control or a grid column finds its field in a field list.
struct T_Fld_Name_Rec {
    std::string AFld_name;
    std::string Master_AFld_name;
    std::string LFld_name;
    std::string Master_LFld_name;
    std::string Table_Letter_AFld_name;
    std::string Table_Letter_LFld_name;
};

using T_Control_Filter_Event = std::function<void(O_CustomControl* Sender, O_Flds& Query_Flds)>;
using T_Valid_Filter_Event = std::function<void(O_CustomControl* Sender)>;
using T_Control_SQL_Event = std::function<void(O_CustomControl* Sender, Text_Lines& SQL)>;

// The modes by kind: the three ALWAYS modes are final for Put_Mode; the editable ones are
// EDITED, ALWAYS_EDITED and PASSWORD; the hidden ones HIDDEN and ALWAYS_HIDDEN; every mode but
// the hidden ones and DISPLAYED_NON_STOP is a tab stop.
// The field of the master dictionary that an external control (or column) of the type shows:
// its Arabic or Latin name, level, date or detailed field; empty for other types or no dictionary.
std::string External_Fld_Name(const O_Dict* dict, T_External_Ctrl_Type type, bool latin);

bool Mode_Is_Always(T_Control_Mode mode);
bool Mode_Is_Editable(T_Control_Mode mode);
// The control only shows its value: displayed, displayed without a stop, always displayed.
bool Mode_Is_Displayed(T_Control_Mode mode);
bool Mode_Is_Hidden(T_Control_Mode mode);
bool Mode_Is_Tab_Stop(T_Control_Mode mode);

class O_CustomControl : public O_PreControl {
protected:
    explicit O_CustomControl(plat::Component* owner);

public:
    ~O_CustomControl() override;

    void Create() override;
    // With UseDefaults the font becomes "MS Sans Serif" 8 black without style; the initial and
    // org modes take the loaded mode; the caption is shown.
    void Loaded() override;

    // ---- Virtual operations of this level, in slot order.
    // The edit width: the width less the caption and name widths.
    virtual void Recalc_Edit_Width();
    virtual void Put_Name_Width(int width);
    virtual void Put_Caption_Width(int width);
    // Stores the edit width; the caption width becomes the width less the edit and name widths
    // (never below 0).
    virtual void Put_Edit_Width(int width);
    // The value the control starts and clears to. A value set on it (by a form's Design, say)
    // is kept; otherwise it is made anew as Reset_Init_Value does.
    virtual O_Value* New_Init_Value();
    virtual void set_Dont_Fire_Form(T_Logic on);
    // Empty here: a control with an inner edit hands the key event to it.
    virtual void set_On_Key_Down(const plat::Key_Event& event);
    virtual plat::Key_Event On_Key_Down() const;
    virtual int Edit_Width() const;
    // Negative widths become 0; Put_Edit_Width; repaints.
    virtual void set_Edit_Width(int width);
    // The control's own table; else, unless it has a master control and is not saved with the
    // record, the holding O_Form's master table.
    virtual O_Table_Info* Table_Info() const;
    // The session's table named Table_Info_name; none for a blank name.
    virtual O_Table_Info* Find_Table_Info() const;
    // The control's own master table, else the bound dictionary's table.
    virtual O_Table_Info* Master_Table_Info() const;
    virtual std::string Master_Table_Info_name() const;
    // The stored name, else the name of Table_Info, which is then stored.
    virtual std::string Table_Info_Name() const;
    virtual O_Dict* Dictionary() const;
    // The bound dictionary's format, else the control's own.
    virtual O_Format& Format() const;
    // The module of the master table; blank without one.
    virtual std::string Table_Module_Id() const;
    // The company the table registry keeps the master table's rows under for the session, else
    // the session's company.
    virtual std::string Master_Comp_Id() const;
    // Sets the display mode by the rules of the mode, the dictionary and the form; ALWAYS modes
    // are final.
    virtual void Put_Mode(T_Control_Mode mode);
    // The format's decimals; the length grows to decimals + 1 when it is not above them.
    virtual void set_Decimals(int decimals);
    virtual int Decimals() const;
    // The format's length; a length below the decimals becomes decimals + 1.
    virtual void set_SizeInChar(int size);
    virtual int SizeInChar() const;
    // The buffer of the control's current language.
    virtual O_Value* asValue() const;
    // The value buffer of a language; none at this level.
    virtual O_Value* Get_Buffer(T_Language language) const;
    virtual O_Value* AValue() const;
    virtual O_Value* LValue() const;
    virtual void set_Data_Type(T_Data_Type type);
    virtual std::string Dict_ID() const;
    // Stored upper-cased.
    virtual void set_Dict_ID(std::string_view id);
    // On an O_Form that has calculated controls depending on this control, the form computes
    // them for the row: the form's answer; 0 without such a form.
    virtual int Calc_Expression(int row);
    // On: the external kind becomes ectFld; off: ectNone.
    virtual void set_External_Ctrl(bool on);
    // The master control's dictionary, else the session's dictionary of Dict_Id_Master.
    virtual O_Dict* Master_Dictionary() const;
    virtual T_Logic Single_Value() const;
    // Inside a grid the grid's popup menu; any control but a grid the holding form's.
    virtual void Assign_Popup_Menu();
    // False here.
    virtual bool last_validate_text_changed() const;
    // Empties the control and puts the defaults in; nothing here.
    virtual void Init_Data();
    // The mode becomes forced: the current and the org mode take it.
    virtual void Force_Mode(T_Control_Mode mode);
    // Applies one row of the user's control attributes; nothing here.
    virtual void Set_User_Attributes(O_Flds& flds);
    // The field of the list holding the control's value in the language; none here.
    virtual O_Fld* Get_value_From_Flds(O_Flds* flds, T_Language language) const;
    // Fills the control from a record: 0, and nothing here.
    virtual int Fill_From_Flds(O_Flds* flds, T_Which_fld_Type which);
    // Sets the edit mask from the format; empty here.
    virtual void Set_Format();
    // Opens the entry form of the control's value (Open_Control_Form).
    virtual void Fire_Form();
    // The stored field names at this level.
    virtual std::string Ctrl_Fld_Name_Arab(int index) const;
    virtual std::string Ctrl_Fld_Name_Latin(int index) const;
    virtual std::string Ctrl_Fld_Name(int index) const;
    // Nothing here.
    virtual void Swap();
    virtual void Init_Swap_Value();
    // '0' when Disable_On_Has_Trans is '1' and the holding O_Form's record exists and has
    // transactions; else '1'.
    virtual T_Logic DoPreValidate();
    // '1' here.
    virtual T_Logic DoValidate();
    // Bind the dictionary of Dict_ID and take its settings; nothing here.
    virtual void Load_From_Dict();
    virtual void force_Load_From_Dict();
    // Shows the caption where the control shows it; nothing here.
    virtual void Set_Ctrl_Caption();
    // Back to the org mode when the mode differs from it, with the client control set aside
    // meanwhile so that it does not follow.
    virtual void Init_Mode();
    virtual void Disable_Ctrl();
    virtual void Enable_Ctrl();
    virtual void Hide_Ctrl();
    // The org mode set and taken at once (a mode given in a design alone is overwritten by
    // the control's load with its current mode).
    void Put_Org_Mode(T_Control_Mode mode);
    virtual void Enable_Org_Ctrl();
    virtual void Disable_Org_Ctrl();
    virtual void Hide_Org_Ctrl();
    // A new list of the table, the master table and the dictionary's table, each when present.
    virtual std::unique_ptr<O_Tables_Info> Tables_Info_List() const;
    virtual void Show_Fire_Tree_Search();
    // '1' when the control holds no value; '1' here.
    virtual T_Logic Empty_Data() const;
    // A code value whose format pads with zeros or has several levels is empty without a digit
    // 1-9 and a Latin letter; any other text when blank.
    virtual bool Empty_text(std::string_view text) const;
    virtual bool not_empty_text(std::string_view text) const;
    virtual T_Logic Empty_str(std::string_view text) const;
    // The control no longer reads or saves a field: both field names blank, not saved.
    virtual void discard_ctrl();
    virtual void discard_hide_ctrl();

    // ---- Overrides.
    // Then Set_Ctrl_Caption and Assign_Popup_Menu.
    void set_Language(T_Language language) override;
    // The holding pre-form's module, else the master table's.
    std::string Module_Id() const override;
    // Negative widths become 0; an unchanged width does nothing; Put_Caption_Width; repaints.
    void set_Caption_Width(int width) override;
    // A change of width recalculates the edit width.
    void SetBounds(int left, int top, int width, int height) override;
    // The caption of O_PreControl; a bound dictionary that forces its texts replaces it, and
    // otherwise gives its caption when that caption is blank.
    std::string Ctrl_Caption(T_Language language) const override;

    // ---- Properties.
    T_Data_Type Data_Type() const { return F_Data_Type; }
    O_Value& Old_Value() const { return *F_Old_Value; }
    O_Value& Init_Value();
    int Help_ID() const { return F_Help_ID; }
    void set_Help_ID(int id) { F_Help_ID = id; }
    bool Saved2Disk() const { return F_Saved2Disk; }
    void set_Saved2Disk(bool on) { F_Saved2Disk = on; }
    int Tbl_Key_Order() const { return F_Key_Order; }
    void set_Tbl_Key_Order(int order) { F_Key_Order = order; }
    const std::string& Master_Ctrl_ID() const { return F_Master_ControlID; }
    void set_Master_Ctrl_ID(std::string_view id);
    O_CustomControl* Master_Ctrl() const { return F_Master_Ctrl; }
    void set_Master_Ctrl(O_CustomControl* control) { F_Master_Ctrl = control; }
    // The own master dictionary id, else the master control's dictionary id.
    std::string Dict_Id_Master() const;
    void set_Dict_Id_Master(std::string_view id) { F_Dict_Id_Master = id; }
    bool Must_Has_Father() const { return F_Must_Has_Father; }
    void set_Single_Value(T_Logic on) { F_Single_Value = on; }
    const t_Flds_Event& Search_Filter_Event() const { return F_Search_Filter_Event; }
    void set_Search_Filter_Event(t_Flds_Event e) { F_Search_Filter_Event = std::move(e); }
    const T_Control_Filter_Event& Search_Query_Filter_Event() const {
        return F_Search_Query_Filter_Event;
    }
    void set_Search_Query_Filter_Event(T_Control_Filter_Event e) {
        F_Search_Query_Filter_Event = std::move(e);
    }
    const T_Flds_Logic_Event& Search_Logic_Event() const { return F_Search_Logic_Event; }
    void set_Search_Logic_Event(T_Flds_Logic_Event e) { F_Search_Logic_Event = std::move(e); }
    const T_Control_SQL_Event& Search_SQL_Event() const { return F_Search_SQL_Event; }
    void set_Search_SQL_Event(T_Control_SQL_Event e) { F_Search_SQL_Event = std::move(e); }
    const std::string& SQL_Where() const { return F_SQL_Where; }
    void set_SQL_Where(std::string_view where) { F_SQL_Where = where; }
    Text_Lines& SQL_Where_Filter() { return F_SQL_Where_Filter; }
    const std::string& Search_Hidden_Ctrls() const { return F_Search_Hidden_Ctrls; }
    void set_Search_Hidden_Ctrls(std::string_view ids) { F_Search_Hidden_Ctrls = ids; }
    const std::string& Search_Visible_Ctrls() const { return F_Search_Visible_Ctrls; }
    void set_Search_Visible_Ctrls(std::string_view ids) { F_Search_Visible_Ctrls = ids; }
    // Stores the table and, when given, its name.
    void set_Master_Table_Info(O_Table_Info* table);
    void set_Master_Table_Info_name(std::string_view name) { F_Master_Table_Info_name = name; }
    bool External_Ctrl() const { return F_External_Ctrl; }
    T_External_Ctrl_Type External_Ctrl_Type() const { return F_External_Ctrl_Type; }
    void set_External_Ctrl_Type(T_External_Ctrl_Type type) { F_External_Ctrl_Type = type; }
    const std::string& Table_Letter() const { return F_Table_Letter; }
    void set_Table_Letter(std::string_view letter) { F_Table_Letter = letter; }
    int Prn_Order() const { return FPrn_Order; }
    void set_Prn_Order(int order) { FPrn_Order = order; }
    O_CustomControl* Main_Control() const { return F_Main_Control; }
    // The main control takes this control as its client control.
    void set_Main_Control(O_CustomControl* control);
    O_CustomControl* Client_Control() const { return F_Client_Control; }
    const std::string& Valid_Filter() const { return F_valid_Filter; }
    void set_Valid_Filter(std::string_view filter) { F_valid_Filter = filter; }
    const T_Valid_Filter_Event& valid_Filter_Event() const { return F_valid_Filter_Event; }
    void set_valid_Filter_Event(T_Valid_Filter_Event e) { F_valid_Filter_Event = std::move(e); }
    T_Logic Dont_Fire_Form() const { return F_Dont_Fire_Form; }
    T_Logic Disable_Prefix() const { return F_Disable_Prefix; }
    void set_Disable_Prefix(T_Logic on) { F_Disable_Prefix = on; }
    T_Logic Validate_On_Change_Only() const { return F_Validate_On_Change_Only; }
    void set_Validate_On_Change_Only(T_Logic on) { F_Validate_On_Change_Only = on; }
    const std::string& First_Key_Value() const { return F_First_Key_Value; }
    void set_First_Key_Value(std::string_view value) { F_First_Key_Value = value; }
    const std::string& Temp_Buffer() const { return F_Temp_Buffer; }
    void set_Temp_Buffer(std::string_view value) { F_Temp_Buffer = value; }
    T_Logic Search_Where_Detailed() const { return F_Search_Where_Detailed; }
    void set_Search_Where_Detailed(T_Logic on) { F_Search_Where_Detailed = on; }
    T_Logic search_not_held() const { return F_search_not_held; }
    void set_search_not_held(T_Logic on) { F_search_not_held = on; }
    T_Control_Mode Ctrl_Mode() const { return F_Mode; }
    T_Control_Mode develop_Mode() const { return F_develop_Mode; }
    void set_develop_Mode(T_Control_Mode mode) { F_develop_Mode = mode; }
    T_Control_Mode Initial_Mode() const { return F_Initial_Mode; }
    T_Control_Mode Ctrl_Org_Mode() const { return F_Org_Ctrl_Mode; }
    void set_Ctrl_Org_Mode(T_Control_Mode mode) { F_Org_Ctrl_Mode = mode; }
    T_Control_Mode Has_Trans_Mode() const { return F_Has_Trans_Mode; }
    void set_Has_Trans_Mode(T_Control_Mode mode) { F_Has_Trans_Mode = mode; }
    T_Logic Mode_Is_Forced() const { return F_Mode_is_Forced; }
    T_Logic Summary_Accept_Trans() const { return f_Summary_Accept_Trans; }
    void set_Summary_Accept_Trans(T_Logic on) { f_Summary_Accept_Trans = on; }
    T_Logic detail_only() const { return f_detail_only; }
    void set_detail_only(T_Logic on) { f_detail_only = on; }
    void set_Form_ID(std::string_view id) { F_Form_ID = id; }
    void set_Search_ID(std::string_view id) { F_Search_ID = id; }
    // The ids as stored; Form_ID and Search_ID (control_search.h) add the dictionary's.
    const std::string& Stored_Form_ID() const { return F_Form_ID; }
    const std::string& Stored_Search_ID() const { return F_Search_ID; }
    int Name_Width() const { return f_name_width; }
    O_Flds& ctrl_flds() const { return *f_ctrl_flds; }
    T_Logic Save2Dict_Trans() const { return F_Save2Dict_Trans; }
    void set_Save2Dict_Trans(T_Logic on) { F_Save2Dict_Trans = on; }
    T_Logic Disable_On_Has_Trans() const { return F_Disable_On_Has_Trans; }
    void set_Disable_On_Has_Trans(T_Logic on) { F_Disable_On_Has_Trans = on; }
    void set_Table_Info(O_Table_Info* table) { F_Table_Info = table; }
    void set_Table_Info_Name(std::string_view name) { F_Table_Info_name = name; }
    void set_Dont_Adjust_Ctrl_Value(T_Logic on) { F_Dont_Adjust_Ctrl_Value = on; }
    bool Thousand_Separator() const { return F_Thousand_Separator; }
    void set_Thousand_Separator(bool on) { F_Thousand_Separator = on; }
    T_Logic Force_Dict_Default() const { return F_Force_Dict_Default; }
    void set_Force_Dict_Default(T_Logic on) { F_Force_Dict_Default = on; }
    T_Logic Save_changes() const { return F_Save_changes; }
    void set_Save_changes(T_Logic on) { F_Save_changes = on; }
    plat::Color edit_color_forced() const { return f_edit_color_forced; }
    void set_edit_color_forced(plat::Color color) { f_edit_color_forced = color; }
    T_Logic Validate_Foreign() const { return F_Validate_Foreign; }
    void set_Validate_Foreign(T_Logic on) { F_Validate_Foreign = on; }
    T_ctrl_valid_Type Valid_type() const { return f_valid_type; }
    void set_Valid_type(T_ctrl_valid_Type type) { f_valid_type = type; }
    T_Logic Validate_key() const { return F_Validate_key; }
    void set_Validate_key(T_Logic on) { F_Validate_key = on; }

    // ---- Field names. The writers upper-case.
    // The stored name; when blank, an external control takes the name its kind chooses from
    // the master dictionary (its name, level, date or detailed field).
    std::string Fld_Name_Arab() const;
    void set_Fld_Name_Arab(std::string_view name);
    std::string Fld_Name_Latin() const;
    void set_Fld_Name_Latin(std::string_view name);
    // Fld_Name_Arab; when blank, for a control saved with the record, the dictionary's
    // language-1 field. Writing sets Fld_Name_Arab and, single-valued, Fld_Name_Latin too.
    std::string Fld_Name() const;
    void set_Fld_Name(std::string_view name);
    // The stored master names, else the dictionary's field names of the language.
    std::string Master_FldName() const { return Master_FldName_Arab(); }
    void set_Master_FldName(std::string_view name);
    std::string Master_FldName_Arab() const;
    std::string Master_FldName_Latin() const;
    void set_Master_FldName_Latin(std::string_view name) { F_Master_FldName_Latin = name; }
    // Its own setting when not '0', else '1' when the format keeps texts as they are.
    T_Logic Dont_Adjust_Ctrl_Value() const;

    // ---- Field lists.
    // The six names by which the control finds its field: the ';' lists cut to their last
    // name, the table-letter names, the dictionary's names for a blank name.
    T_Fld_Name_Rec Build_Fld_Name_Rec(int index = 0) const;
    // The field of the list named by the language's candidates: the table-letter name, the
    // name, the master name; the first that exists wins. None for a nil or empty list.
    O_Fld* Get_Fld_From_Flds(const T_Fld_Name_Rec& names, const O_Flds* flds,
                             T_Language language) const;
    // Whether the control reads a parameter of the record's "S_PARAM" field.
    bool Is_Param_Ctrl() const;
    // A new list naming the current value: the dictionary's key fields of it, else one field
    // of the master (or own) field name holding it; empty for an "S_PARAM" control.
    std::unique_ptr<O_Flds> Master_Flds() const;
    // -1110 when the control's dictionary is secured and the session hides the code, else 0.
    int Check_Secured_data(std::string_view text) const;
    // The dictionary's filter for the alias, and its system-prefix condition; blank without one.
    std::string Dict_Filter(std::string_view alias) const;
    std::string Get_System_Prefix_Filter(std::string_view alias) const;

    // ---- Non-virtual operations.
    // The holding form's name and the control name joined as a key; blank without a form.
    std::string Full_Ctrl_Name() const;
    // Whether the value is a code: several levels, automatic numbers, zero padding, or a
    // dictionary of codes or with a table.
    bool value_is_code() const;
    int max_levels() const;
    // The dictionary's format kind, else ftNone.
    T_Format_Type Format_Type() const;
    // '1' when the holding form is an O_Form whose main key control this is.
    T_Logic is_Form_Key() const;
    T_Logic Auto_Number() const;
    T_Logic Is_Hidden() const { return Bool_To_Logic(Mode_Is_Hidden(F_Mode)); }
    T_Logic Is_Editable() const { return Bool_To_Logic(Mode_Is_Editable(F_Mode)); }
    T_Logic Is_tab_Stop() const { return Bool_To_Logic(Mode_Is_Tab_Stop(F_Mode)); }
    void Clear_Old_Value() { F_Old_Value->Clear(); }
    T_Logic Force_DoValidate();
    void Always_Hide_Org_Ctrl();
    // The physical name of the control's table in the session.
    std::string TblAlias() const;

protected:
    // Calc_Expression on the given form (none: 0), for a control that knows its form already.
    int Calc_Expression_In(O_Form* form, int row);
    // Stores the mode and applies the defaults: the ending of every Put_Mode rule.
    void Settle_Mode(T_Control_Mode mode);
    // The initial value cleared (or made) with the data type, whatever was set on it; a text
    // control's takes the format's adjustment of the empty text.
    O_Value* Reset_Init_Value();

    T_Data_Type F_Data_Type = IS_TEXT;
    std::unique_ptr<O_Value> F_Old_Value;
    std::unique_ptr<O_Value> F_Init_Value;
    // The text Reset_Init_Value left in the initial value: any other was set on the control.
    std::string F_Init_Reset_Text;
    int F_Help_ID = 0;
    bool F_Saved2Disk = false;
    int F_Key_Order = 0;
    std::string F_Master_ControlID;
    std::string F_Master_FldName_Latin;
    std::string F_Master_FldName_Arab;
    O_CustomControl* F_Master_Ctrl = nullptr;  // not owned
    std::string F_Dict_Id_Master;
    bool F_Must_Has_Father = false;
    T_Logic F_Single_Value = Logic_True;
    t_Flds_Event F_Search_Filter_Event;
    T_Control_Filter_Event F_Search_Query_Filter_Event;
    T_Flds_Logic_Event F_Search_Logic_Event;
    T_Control_SQL_Event F_Search_SQL_Event;
    std::string F_SQL_Where;
    Text_Lines F_SQL_Where_Filter;
    std::string F_Search_Hidden_Ctrls;
    std::string F_Search_Visible_Ctrls;
    O_Table_Info* F_Master_Table_Info = nullptr;  // not owned
    std::string F_Master_Table_Info_name;
    bool F_External_Ctrl = false;
    std::string F_Table_Letter;
    int FPrn_Order = 0;
    O_CustomControl* F_Main_Control = nullptr;    // not owned
    O_CustomControl* F_Client_Control = nullptr;  // not owned
    std::string F_valid_Filter;
    T_Valid_Filter_Event F_valid_Filter_Event;
    T_Logic F_Dont_Fire_Form = Logic_False;
    T_Logic F_Disable_Prefix = Logic_False;
    T_Logic F_Validate_On_Change_Only = Logic_False;
    std::string F_First_Key_Value;
    std::string F_Temp_Buffer;
    T_Logic F_Search_Where_Detailed = Logic_False;
    T_Logic F_search_not_held = Logic_False;
    T_External_Ctrl_Type F_External_Ctrl_Type = ectNone;
    T_Control_Mode F_Mode = CONTROL_IS_EDITED;
    T_Control_Mode F_develop_Mode = CONTROL_IS_UNKNOWN;
    T_Control_Mode F_Initial_Mode = CONTROL_IS_EDITED;
    T_Control_Mode F_Org_Ctrl_Mode = CONTROL_IS_EDITED;
    T_Control_Mode F_Has_Trans_Mode = CONTROL_IS_UNKNOWN;
    T_Logic f_Summary_Accept_Trans = Logic_False;
    T_Logic f_detail_only = Logic_False;
    O_Dict* F_Dict = nullptr;  // not owned
    std::string F_Form_ID;
    std::string F_Search_ID;
    std::string f_last_value;
    int f_name_width = 0;
    int F_Edit_Width = 0;
    std::unique_ptr<O_Flds> f_ctrl_flds;
    std::unique_ptr<O_Format> F_Format;
    std::string F_Fld_Name_Arab;
    std::string F_Fld_Name_Latin;
    T_Logic F_Save2Dict_Trans = Logic_False;
    T_Logic F_Save2changes = Logic_False;
    T_Logic F_Disable_On_Has_Trans = Logic_False;
    T_Logic F_Mode_is_Forced = Logic_False;
    O_Table_Info* F_Table_Info = nullptr;  // not owned
    // Also stored by the reader Table_Info_Name once it finds the table's name.
    mutable std::string F_Table_Info_name;
    T_Logic F_Dont_Adjust_Ctrl_Value = Logic_False;
    bool F_Thousand_Separator = false;
    T_Logic F_Force_Dict_Default = Logic_True;
    T_Logic F_Save_changes = Logic_False;
    plat::Color f_edit_color_forced = clNone;
    T_Logic F_Validate_Foreign = Logic_False;
    T_ctrl_valid_Type f_valid_type = cvtnone;
    T_Logic F_Validate_key = Logic_False;
};

}  // namespace qzv
