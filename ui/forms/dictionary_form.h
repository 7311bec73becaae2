// The dictionary-driven form (O_Form), on the middle form layer: its creation from the
// properties component, its activation, what its controls ask of it (its dictionary, master
// table, module and company, whether the shown record exists and has transactions, its key
// controls, the checks of a control's code against the control's dictionary table, and the
// calculated controls that depend on a control), the record buttons and footer that follow the
// record state, the form parameters, and the save, delete and print cycles of the shown record.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/enumerations.h"
#include "core/field_records.h"
#include "core/text_search.h"
#include "ui/forms/load_definitions.h"
#include "ui/forms/med_form.h"

namespace qzv {

class O_Add_Dict;
class O_Add_Menu;
class O_Column;
class O_Control;
class O_Ctrl_Concurency;
class O_Custom_Grid;
class O_CustomControl;
class O_Dict;
class O_Flds;
class O_Grid;
class O_Num_Column;
class O_Num_EDIT;
class O_Parse_Exp;
class O_Table_Info;
class O_UserBtn;
class TO_Periods;
enum class Number_Draw;

class O_Form : public O_MedForm {
protected:
    // Built by plat::Make, which then runs Create.
    explicit O_Form(plat::Component* owner);

public:
    ~O_Form() override;

    // ---- Creation, attributes and activation (form_activation.cpp).
    // The middle layer's creation; the form's construction values; from every O_IFFrmProp, in
    // component order, a non-empty menu id, the master table, the dictionary id and the print
    // hooks; the controls loaded from their dictionaries; the form attributes.
    void Create() override;
    // Sizeable, with the system menu only.
    void Loaded() override;
    // Under foStart: the form cleared, the form parameters assigned, the middle layer's
    // activation, the record buttons, then, unless the form skips it, the control security of
    // the session's user; the middle layer's answer.
    int Activate_Form() override;
    // The clear entry, a separator, the middle layer's entries, the administrators' security
    // entries, then the popup items' control attributes.
    void Build_Popup_Menu() override;
    // Every dictionary-bound control loads its settings from its dictionary.
    void Load_Controls_From_Dict();

    // ---- Popup menu, keys and field registration (form_popup.cpp).
    // PROPERTY, then the middle layer's entries.
    void Add_Attributes_Popup_Items() override;
    // SYS_BTN_CLEAR_FORM with the tool bar button's handler and states: only on a form with a
    // tool bar, not fired as a slave, whose clear button has a handler.
    void Add_Clear_Form_Popup_Item();
    void Add_Data_Security_Popup_Items();
    // For an administrator only: FORM_SECURITY and FORM_MENU_SECURITY between two separators.
    void Add_Admin_Security_Popup_Items();
    void Open_Form_Attributes_Form(plat::Component* Sender);
    // Both need a main key control.
    void Open_User_Data_Security(plat::Component* Sender);
    void Open_Objects_Data_Security(plat::Component* Sender);
    void Open_Form_Security(plat::Component* Sender);
    void Open_Form_Menu_Security(plat::Component* Sender);
    // Check_Dict_Fields_Key, then the root form's keys.
    void KeysHandling(plat::Component* sender, plat::Key_Code& key,
                      plat::Shift_State shift) override;
    // Ctrl+Shift+F9 saves the table fields of the form's dictionary.
    void Check_Dict_Fields_Key(plat::Key_Code Key, plat::Shift_State Shift);
    // Rewrites the S_DICT_TABLE_FIELDS_TBL rows of the dictionary (of its master dictionary when
    // it names one) from the form's grid columns and controls; nothing without a master table
    // or that table; 0.
    int Save_Dict_Table_Fields(std::string_view Dict_Id);
    // Records the dictionaries the form's controls use as S_CTRL_ATTR_TBL rows of all companies
    // and users, under the main key control's dictionary id as the form name, replacing that
    // name's rows: 0 without a key control with a dictionary, else 0 or the first insert's error.
    int Save_Form_Dict_Ctrls();

    // ---- Dictionary, table, module and company (form_activation.cpp).
    // The stored id; when empty, the key control's.
    std::string Dict_ID() const override;
    // The stored table; when none, the dictionary entry's table (then stored), else
    // Find_Master_Table_Info.
    O_Table_Info* Master_Table_Info() const override;
    // The table of the stored name, else the dictionary entry's master table (its name stored).
    O_Table_Info* Find_Master_Table_Info() override;
    // The root form's dictionary; when none, the key control's.
    O_Dict* form_dict() override;
    // The stored module id, else the dictionary entry's, the master table's or the root form's;
    // a non-empty answer is stored.
    std::string Module_Id() override;
    // The company of a master table in the data database, else the root form's.
    std::string Comp_Id() override;
    // A form fired as a slave hides SYS_BTN_CLEAR_FORM.
    void set_Fire_Mode(T_Form_Fire_Mode mode) override;
    // The periods of the form's owner module in the session's company; none when not made.
    TO_Periods* periods();
    // A text field per distribution dictionary of the form's module whose column ("DA_" and
    // its id) is the first-language field name of a control: the control's text.
    virtual std::unique_ptr<O_Flds> Get_Distr_As_Flds();
    // Nothing here.
    virtual void Fill_Distr_Form_Flds(O_Flds& Flds) { (void)Flds; }

    // ---- Record state and buttons (form_record_status.cpp).
    // SYS_BTN_DELETE, SYS_BTN_SAVE and SYS_BTN_MODIFY by the permissions and RecExist (the
    // record key emptied for a new record), then Show_Record_Status.
    virtual void Set_Record_Buttons();
    // On a data-entry form: "New Record " or "Exist Record " in the footer, with the close
    // levels of an approval rule.
    virtual void Show_Record_Status();
    // The root form's permissions, then the buttons follow them.
    void assign_perm(const O_Perms& perms) override;
    void Perms_Changed(O_Perms* perms) override;
    // S_SERIAL of the shown record.
    const std::string& Record_Key() const { return F_Record_Key; }
    void set_Record_Key(std::string_view key) { F_Record_Key = key; }

    // ---- Form parameters (form_params.cpp).
    // The parameter text of the menu item that opened the form.
    const std::string& Form_Param() const { return F_Form_Param; }
    void set_Form_Param(std::string_view text) { F_Form_Param = text; }
    // Assign_Data_From_Text of Form_Param.
    void Assign_Form_Params();
    // Pairs of name and value separated by ';': each value becomes the text of the control of
    // that first-language field name; the controls set are validated afterwards, in order.
    void Assign_Data_From_Text(std::string_view Text);
    // The value of the first pair of Form_Param named exactly so; empty when none.
    std::string Get_Value_From_Param(std::string_view Name) const;
    // The whole Form_Param becomes the value of the named control.
    void Assign_Form_Param(std::string_view Control_Name);
    // One line of the linked-forms list: the name, then ";" and each caption that is not empty.
    void Add_Form2Forms_List(std::string_view Form_Name, std::string_view ACaption,
                             std::string_view LCaption);
    void Clear_Forms_List() { F_Forms_list.clear(); }
    const Text_Lines& Forms_list() const { return F_Forms_list; }
    O_PopupMenu* PopMenu_Forms_List() const { return F_PopMenu_Forms_List; }

    // ---- Settings of the record cycle, with their construction values.
    T_Logic Load_From_Template() const { return F_Load_From_Template; }
    void set_Load_From_Template(T_Logic on) { F_Load_From_Template = on; }
    T_Logic Navigate_with_Posted() const { return F_Navigate_with_Posted; }
    void set_Navigate_with_Posted(T_Logic on) { F_Navigate_with_Posted = on; }
    T_Logic edit_with_Posted() const { return F_edit_with_Posted; }
    void set_edit_with_Posted(T_Logic on) { F_edit_with_Posted = on; }
    T_Logic Disp_Key_On_Save() const { return F_Disp_Key_On_Save; }
    void set_Disp_Key_On_Save(T_Logic on) { F_Disp_Key_On_Save = on; }
    T_Logic Check_System_Rec() const { return F_Check_System_Rec; }
    void set_Check_System_Rec(T_Logic on) { F_Check_System_Rec = on; }
    T_Logic Not_Main_Dict_Form() const { return F_Not_Main_Dict_Form; }
    void set_Not_Main_Dict_Form(T_Logic on) { F_Not_Main_Dict_Form = on; }
    T_Logic save_astext() const { return f_save_astext; }
    void set_save_astext(T_Logic on) { f_save_astext = on; }
    const std::string& Template_Alias() const { return F_Template_Alias; }
    void set_Template_Alias(std::string_view alias) { F_Template_Alias = alias; }
    int Save_Try_Times() const { return F_Save_Try_Times; }
    bool Menu_Active() const { return F_Menu_Active; }
    void set_Menu_Active(bool on) { F_Menu_Active = on; }
    O_UserBtn* Distr_Btn() const { return F_Distr_Btn; }
    O_Flds& Current_Flds() { return F_Current_Flds; }
    // Copied from the properties component; fired by the print cycle.
    plat::Notify_Event OnPrint;
    t_logic_event before_Print_event;
    plat::Notify_Event after_Print_event;

    // ---- The shown record.
    // '1' when the shown record exists in the master table.
    T_Logic RecExist() const { return F_RecExist; }
    virtual void set_RecExist(T_Logic exists);
    // '1' when the shown record's code has transactions.
    T_Logic Has_Transaction() const { return F_Has_Transaction; }
    virtual void Set_Has_Transaction(T_Logic value);
    // The id of the document-date control; blank when the form has none.
    const std::string& Date_Ctrl_Id() const { return F_Date_Ctrl_Id; }
    void set_Date_Ctrl_Id(std::string_view id) { F_Date_Ctrl_Id = id; }

    // ---- Key controls.
    // '1' when the control's key order is above 0.
    static T_Logic Is_Control_Key(const O_CustomControl* control);
    // The main key control: the last of the controls with a key order, by key order; without
    // any, the control bound to the form's dictionary; none otherwise.
    O_CustomControl* Key_Control() const;
    T_Logic Is_Key_Control(const O_CustomControl* control) const;

    // ---- Checks of a control's code; each answers 0 or a message number.
    // Valid_Foreign_Key_Id without summary codes, with alternates and no filter of its own.
    virtual int Valid_Foreign_Id(O_CustomControl* Sender, T_Logic Must_Exist, O_Flds* Tbl_Flds);
    // For range controls: 0 without a dictionary; an empty control initialises its related
    // controls unless it must exist, when it is filled from the first (last) row of its master
    // table in key order; a control with a code goes through Valid_Rep_Id.
    virtual int Valid_first_Id(O_CustomControl* Sender, T_Logic Must_Exist);
    virtual int Valid_last_Id(O_CustomControl* Sender, T_Logic Must_Exist);
    // Fires the control's valid-filter event and answers Valid_Form_Id with its valid filter.
    virtual int Valid_Id(O_CustomControl* Sender);
    // Loads the record whose key the control holds (form_records.cpp): an empty control that is
    // not automatically numbered answers 0; a hand-typed automatic number that is not there
    // -1106, a secured code -1110; a record owned by the system or posted is shown with its
    // data buttons off. 0 or an error.
    virtual int Valid_Form_Id(O_CustomControl* Sender, std::string_view Filter);
    // The data control that has the focus (or holds it in an inner part): its validation when
    // its value changed since it was last validated; else '1'; '1' when nothing has the focus.
    T_Logic Valid_current_Control();
    // The same without the changed-value condition.
    virtual T_Logic force_Valid_current_Control();
    // Valid_Cell_Key_Id without summary codes, with alternates and no filter of its own.
    virtual int Valid_Cell_Id(O_CustomControl* Col, int Row, O_Flds* Tbl_Flds, T_Logic Must_Exist);

    // ---- Record load, clear and moves (form_records.cpp).
    // The record's fields as loaded; emptied when another record is looked up.
    const O_Flds& Current_Flds() const { return F_Current_Flds; }
    // Switches of the record load: the form fills itself from a template; posted records may be
    // shown ('1') and edited ('0'); records owned by the system are refused; the key control is
    // not the form's own dictionary.
    // MODULE_ID, COMP_ID and IS_TEMPLATE of the loaded record.
    const std::string& Parent_Module_Id() const { return F_Parent_Module_Id; }
    const std::string& Parent_Comp_Id() const { return F_Parent_Comp_Id; }
    // The filter of the record moves: the form's own, else its dictionary's navigation filter.
    std::string navigation_filter();
    void set_navigation_filter(std::string_view filter) { f_navigation_filter = filter; }

    // The key controls in key order; without any, the control bound to the form's dictionary.
    std::vector<O_CustomControl*> Form_Key_Controls() const;
    // The control of that key order; none when absent.
    O_CustomControl* Get_Key_Control(int Order) const;
    // '1' as soon as a key control (orders 1, 2, ... while one exists) is empty and not
    // automatically numbered.
    T_Logic Form_Keys_Empty() const;
    // '1' when any key control that is not automatically numbered is empty.
    T_Logic Empty_Key() const;
    // Empties the main key control when it is automatically numbered.
    void Clear_Key_Control();
    // 0 when the master table holds a row of the key fields (also without key fields or table);
    // else the lookup's error.
    int Check_Form_Key_Is_Exist();
    // A new list with the master-table row matching the fields (empty when none).
    std::unique_ptr<O_Flds> Read_Master_Rec(const O_Flds& Flds);
    // Loads the first master-table row satisfying the filter alone.
    virtual int Valid_Form_by_filter(std::string_view Filter);
    // The key fields as condition lines joined to the filter, then Valid_Form_by_filter.
    int Valid_Form_Key(std::string_view Filter);
    int Disk2Form() { return Copy_Disk2Form(); }
    int Disk2Form_By_Flds(const O_Flds& Flds);
    // -1173 without a master table; else RecExist and the record key from the row of the
    // fields: 0 found, -1225 not.
    int Locate_By_Flds(const O_Flds& Flds);
    // 0 for a new record; else the row of the record key copied into the controls.
    int Copy_Disk2Form();
    // Fills every key control from the fields; the last error.
    int Copy_Disk2Key_Controls(const O_Flds& Flds);
    // The row into the header controls and the grids under foLoadFromDisk; the grids' result.
    virtual int Copy_Flds2Form(const O_Flds& Flds);
    virtual int Copy_Flds2Form_Header(const O_Flds& Flds);
    // Every grid retrieves its rows for the shown record; the first error stops.
    virtual int Fill_Grids();
    virtual int Fill_Grid(O_Custom_Grid* Grid);

    // ---- The shown record against another user's changes (form_record_check.cpp).
    // A new list of the form's data controls with a field name: each one's first-language value
    // under its field name and, when it is not single-valued, its second-language value under
    // its Latin field name.
    std::unique_ptr<O_Flds> Controls2Flds() const;
    // -1176 when another user changed the stored record since the form read it: 0 for a new
    // record, or when the fields read (Current_Flds) are not of the record the save writes;
    // -1176 when that record is gone or a column the save writes (not the audit columns the
    // system writes itself) holds another value than it held when read; else the read's error.
    int Check_Current_Record_Header();
    // The header's check, then every database grid's check of its stored rows; the first error.
    int Check_Current_Record();
    // After a committed save: the record's fields, and those of the grid rows the save wrote,
    // become as the tables hold them now, so that the next save compares with what this one
    // wrote.
    void Keep_Saved_Record();
    // The stored row the save of the shown record writes: the row of the record key, or of the
    // key fields when the form updates by key or has no record key. 0, -1225 or the read's
    // error; -1173 without a master table.
    int Read_Shown_Record(O_Flds& Row);
    // The grids of the form, in form order.
    std::vector<O_Custom_Grid*> get_form_grids() const;
    // MODULE_ID, COMP_ID, S_SERIAL, USER_ID and the add and last dates and times of the row as
    // name=value lines of the form's parameter list; Clear_Record_Values empties that list.
    void Keep_Record_Values(const O_Flds& Flds);
    void Clear_Record_Values();
    // Whether the main key control's code has sons in its levelled dictionary.
    virtual T_Logic Key_Has_Transaction();
    // Every control with a transaction mode takes it ('1') or goes back to its initial mode.
    void Set_Controls_Has_Trans(T_Logic Value);
    // The checks of the levels, numbering and approval rules on loading (form_code_levels.cpp,
    // form_auto_numbers.cpp, form_approvals.cpp).
    // A code of a levelled format needs an existing summary father: -1172 when the father's
    // level is not the one above (a blank level between) or the father is missing, -1111 when
    // it is detailed (or its table has no DETAILED column); else 0.
    virtual int Check_Code_Father(O_CustomControl* Sender);
    // With a system prefix for automatic numbers: -1163 for an existing voucher whose code does
    // not begin with it, and for a new one-level basic code that equals it or does not begin
    // with it; else 0.
    virtual int Check_System_Prefix_In_Key(O_CustomControl* Sender);
    // With an approval rule, print only for a fully approved record at the user's level; a
    // record closed above the user's level refuses save, modify and delete with -1127 (closed
    // at the maximum level) or -1128 shown, and answers '0'. '1' otherwise.
    virtual T_Logic Check_Approval_Access();

    // Clearing and modes.
    virtual void Clear_Form();
    virtual void Init_Form();
    // Initialises every control but those it keeps: by tab sheet and page index, and on the
    // sheet Page (or, without one, off the sheets) those of a tab order below Order.
    void Clear_From_Control(int Order, plat::Control* Page);
    // The same selection, each control that holds a value validated instead.
    void Valid_Filled_Control(int Order, plat::Control* Page);
    void Init_New_Form_data();
    void Init_Pages();
    void Init_Form_Mode();
    // SYS_BTN_SAVE, SYS_BTN_MODIFY, SYS_BTN_DELETE and SYS_BTN_CLEAR_FORM; the data-entry
    // buttons are the first three.
    void Set_Edit_Buttons_Status(T_Logic OnOff);
    void Set_Data_Entry_Buttons(T_Logic OnOff);
    // Every control with a master control is initialised.
    void Init_slave_controls();

    // ---- Modes, values and focus of the form's controls, and the tool bar's moves
    // (form_control_modes.cpp).
    // Do_Clear_Form of every embedded sub-form that is an O_Form.
    void Clear_Sub_Forms();
    // Every control that is not hidden becomes read-only (a grid displayed, any other control
    // disabled); save, modify, delete and clear off.
    void Make_Form_Displayed();
    // The form becomes invisible.
    void Make_Form_Hidden();
    // Every control takes the mode.
    void set_Controls_mode(T_Control_Mode Mode);
    // Every control's original mode becomes the mode, and the control takes it.
    void set_Controls_org_mode(T_Control_Mode Mode);
    void Hide_Controls() { set_Controls_mode(CONTROL_IS_HIDDEN); }
    // Every control undoes its last change: it takes back the value it held when it was entered
    // or last validated.
    void UnDo_Form();
    // The named control's data initialised; nothing without such a control.
    void Clear_Control(std::string_view Name) { clear_ctrl_by_name(Name); }
    void Init_Control(std::string_view Name) { clear_ctrl_by_name(Name); }
    // Focus to the control (to the named one), when it can take it.
    void Go_TO_Control(plat::WinControl* Control);
    void Go_Control_Id(std::string_view Name);
    // SYS_BTN_FIRST, SYS_BTN_PREV, SYS_BTN_NEXT and SYS_BTN_LAST of the form's tool bar run
    // Do_First, Do_Prev, Do_Next and Do_Last.
    void Assign_Navigation_Events();
    // Names of controls (';'-separated) the form's print shows although hidden, and leaves out.
    const std::string& Prn_Visible_Ctrls() const { return F_Prn_Visible_Ctrls; }
    void set_Prn_Visible_Ctrls(std::string_view names) { F_Prn_Visible_Ctrls = names; }
    const std::string& Prn_Hidden_Ctrls() const { return F_Prn_Hidden_Ctrls; }
    void set_Prn_Hidden_Ctrls(std::string_view names) { F_Prn_Hidden_Ctrls = names; }
    // The caption of the menu entry the form's record makes.
    const std::string& Control_Caption() const { return F_Menu_Caption; }
    void set_Control_Caption(std::string_view caption) { F_Menu_Caption = caption; }

    // Record moves in key order; each answers 0 or the read's error.
    int First_Record(std::string_view Extra_Condition);
    int Last_Record(std::string_view Extra_Condition);
    // -1103 (no next record) and -1104 (no previous one) for any failure.
    int Next_Record(std::string_view Extra_Condition);
    int Prev_Record(std::string_view Extra_Condition);
    int Move_Record(T_Move_Direction Direction, std::string_view Extra_Condition);
    // The tool bar's moves: the matching hook with the form when there is one; else, with the
    // default events on, the record move under navigation_filter, its error shown.
    void Do_First(plat::Component* Sender);
    void Do_Last(plat::Component* Sender);
    void Do_Next(plat::Component* Sender);
    void Do_Prev(plat::Component* Sender);
    plat::Notify_Event OnFirst;
    plat::Notify_Event OnLast;
    plat::Notify_Event OnNext;
    plat::Notify_Event OnPrev;
    // The neighbour row: the last key field compared with ">" (next) or "<" (previous), the rows
    // ordered by all key fields; the control's dictionary and valid filters join the condition.
    int Read_Neighbour_Record(O_CustomControl* Control, const O_Table_Info* Table,
                              std::string_view Condition, T_Move_Direction Direction, O_Flds& Row,
                              const O_Flds& Key_Flds);

    // ---- Validation of controls and related controls (form_validation.cpp).
    // The control's code looked up in its dictionary under its filters; held, secured, summary
    // and unprefixed codes refused; on success its related controls filled. 0 or an error.
    virtual int Valid_Foreign_Key_Id(O_CustomControl* Sender, T_Logic Must_Exist,
                                     T_Logic Include_Summary, T_Logic Use_Alternate,
                                     O_Flds* Tbl_Flds, std::string_view Filter);
    // For report and query forms: the row of the control's code (its filter event fired) into
    // the list, then its secured-data check; 0 without a dictionary.
    int Valid_Control_ID(O_CustomControl* Sender, O_Flds* Tbl_Flds);
    // An empty control that need not exist initialises its related controls; else
    // Valid_Control_ID and, on success, the related controls filled from the row.
    int Valid_Rep_Id(O_CustomControl* Sender, T_Logic Must_Exist);
    // As Valid_first_Id and Valid_last_Id, an empty control taking the first (last) detailed
    // code of its table.
    int Get_first_Detail(O_CustomControl* Sender, T_Logic Must_Exist);
    int Get_last_Detail(O_CustomControl* Sender, T_Logic Must_Exist);
    // A grid cell's code checked as a control's is (form_validation.cpp): nothing for an empty
    // cell that need not exist or of an empty row; the column's (or the cell's) dictionary, or
    // without one the column's master table; on success the related columns filled.
    int Valid_Cell_Key_Id(O_CustomControl* Col, int Row, T_Logic Include_Summary,
                          T_Logic Use_Alternate, O_Flds* Tbl_Flds, std::string_view Filter,
                          T_Logic Must_Exist);
    // The columns whose master column is the sender (by id or name) take their values from
    // the row; the last validation's answer.
    int Fill_Related_Cells(O_CustomControl* Sender, int Row, const O_Flds* Flds);
    // -1140 when the master column's cell of the row is empty and the current one is not.
    int Allow_Col_Data(O_CustomControl* Current_Col, std::string_view Master_Column_Id, int Row);
    // Gives the control's slaves their values from the row (initialised without one).
    virtual int Fill_Related_Controls(O_CustomControl* MCont, const O_Flds* Flds);
    int Fill_Control_From_Flds(O_CustomControl* Control, O_Flds* Flds, T_Which_fld_Type Mode);
    int Fill_Name_Controls_From_Dict(O_CustomControl* Control);
    int Fill_Controls_By_Master_Control(O_CustomControl* MCont);
    int Fill_Slave_Control_By_Master_Control(O_CustomControl* Cont);
    // Registers each control by its upper-cased name in its master's slave list.
    void Adjust_Slave_Ctrl(O_CustomControl* Ctrl);
    void Adjust_Slave_Ctrls();
    void Remove_Ctrl_From_Slave_Ctrl(O_CustomControl* Master_Ctrl, O_CustomControl* Slave_Ctrl);

    // ---- Main controls and sub-dictionaries (form_main_controls.cpp).
    // Every grid makes its client combo columns; every other control of a combo dictionary
    // that is no key control and stands for no other control gets its client combo.
    void Create_Main_Controls();
    // Every control with a main control takes the main control's text; Adjust_Main_Controls
    // takes the main control's field names and gives it the control's text, and every control
    // sets its caption.
    void Copy_Main_Controls_Data();
    void Adjust_Main_Controls();
    // The handlers of a client combo: the combo's text goes to its main control, and Ok is the
    // main control's (pre-)validation; Ok is left as it is for a control without a main one.
    void Validate_Main_Ctrl(O_Control* Sender, T_Logic& Ok);
    void PreValidate_Main_Ctrl(O_Control* Sender, T_Logic& Ok);
    // The same for a client combo column's cell and the cell of its main column.
    void Validate_Main_Column(O_Column* Col, int Row, T_Logic& Ok);
    void PreValidate_Main_Column(O_Column* Col, int Row, T_Logic& Ok);
    // Every control sets its caption; a control whose dictionary names a master dictionary
    // that another control of the form is bound to takes the sub-dictionary of its own for that
    // control's text, when such a dictionary exists.
    void Adjust_Sub_Dict_Controls();
    // The key control takes the sub-dictionary of the main one for the postfix ("_" joined,
    // else "-" joined) and keeps its text.
    void Load_Dict_From_Main_Dict(std::string_view Main_Dict_Id, O_CustomControl* Key_Ctrl,
                                  std::string_view Dict_Post_Fix);
    // The column's cell of the row takes its value from the row of its master column's code
    // (initialised when the code has no row) and is shown in its related form control.
    void Fill_Slave_Column(O_Column* Col, int Row);

    // Validates the controls in form order up to the first refused one; '1' in every case.
    T_Logic Validate_Form();
    T_Logic Validate_Control(std::string_view Name);
    T_Logic Validate_Key_Controls();
    void Valid_Controls_Has_Def_Values();

    // ---- Calculated controls.
    // Registers the calculated control and a link "#" + id + ";" + operand for each operand.
    void Add_Calc_Operand_List(std::string_view Ctrl_Id, const Text_Lines& Operand_List);
    // The index of the first link naming the id as operand (";" + id, ignoring case); -1 when
    // none.
    int Ctrl_Affect_Calc_Ctrls(std::string_view Ctrl_Id) const;
    // Recomputes every calculated control that depends on the control, in dependency order,
    // each once: the last computation's answer, -1 when nothing depends on it.
    int Calc_Exp_Ctrl(O_CustomControl* Cont, int Row_No);
    // Computes one calculated number edit or number column (Row_No as Calc_Main_Calc_Col's
    // Row); 0.
    int Calculate_Ctrl(O_CustomControl* Main_Ctrl, int Row_No);
    // The edit takes its expression's value: 0; -1 without an expression or when an operand is
    // missing, the value then left as it is.
    int Calc_Main_Calc_Ctrl(O_Num_EDIT* Main_Ctrl);
    // The column's cells of Row (every row when Row is 0 or below) take the expression's value
    // over that row's cells and the form's number edits; -1 at the first row with an operand
    // that names nothing, later rows left as they are.
    int Calc_Main_Calc_Col(O_Num_Column* Main_Ctrl, int Row);
    // Computes every calculated control and column in registration order: 0.
    int Refresh_Calc_Ctrls(int Row_No);
    // The expression's value: an operand is the field of Extra_Flds of its name (a field
    // holding -999999 counts as missing), else the number edit of its name, else the current
    // cell of the number column of its name; -1 when an operand is none of these, 0 without an
    // expression.
    long double Calc_num_exp_object(O_Parse_Exp* Exp, const O_Flds* Extra_Flds);
    // Calc_num_exp_object of the parsed text; 0 when the text does not parse.
    long double Calc_num_exp_text(std::string_view Exp_Text, const O_Flds* Extra_Flds);
    const Text_Lines& Calc_Ctrl_List() const { return F_Calc_Ctrl_List; }
    const Text_Lines& Main_Calc_Ctrl_List() const { return F_Main_Calc_Ctrl_List; }

    // ---- The operation under way and the transaction hooks (form_transactions.cpp).
    // The error of the operation under way; handlers report a failure by setting it.
    int Op_error() const { return F_Op_Error; }
    void set_Op_error(int error) { F_Op_Error = error; }
    // Operations for which no transaction-log row is written.
    const T_Form_state& trans_log_prevent_state() const { return f_trans_log_prevent_state; }
    void prevent_trans_log_state(T_Form_state operations);
    // Fire before_db_trans / After_db_trans with the form.
    virtual void Dobefore_db_trans();
    virtual void DoAfter_db_trans();
    // A non-zero Err is answered; else, unless deleting, the print after adding or modifying
    // when asked, After_Commit with the form, the new key shown after a save, and 0.
    virtual int DoAfter_Commit(int Err);
    // Fires After_Rollback with the form.
    void DoAfter_Rollback(int Err);
    // The transaction-log row of the operation: the form's captions, the operation's code and
    // names, the main key control's value (and the key control's before it) and the
    // dictionary, then the extra fields; nothing (0) for an operation the form does not log.
    // 0 or the write's error.
    int Log_Form_Operation(T_Form_Operation Operation, const O_Flds* Flds = nullptr);
    // '1', or the Before_Clear_Form hook's answer.
    T_Logic Do_Before_Clear_Form();
    // Unless Before_Clear_Form refuses (or, on a data-entry form, the operator keeps changed
    // data): the root form's clear under foClear, then the OnClear hook.
    void Do_Clear_Form() override;

    plat::Notify_Event before_db_trans;
    plat::Notify_Event After_db_trans;
    plat::Notify_Event After_Commit;
    plat::Notify_Event After_Rollback;
    plat::Notify_Event OnClear;
    t_logic_event Before_Clear_Form;

    // The form's dictionary-bound controls, depth first in component order.
    std::vector<O_CustomControl*> Dictionary_Controls() const;
    // The control of that name or id (ignoring case); none when absent.
    O_CustomControl* Find_Control(std::string_view name) const;

    // ---- Record fields the grids repeat in their saved rows (dictionary_form_fields.cpp).
    // A new list of the key fields: one per key control in key order, named by its field name
    // and holding its value; with at most one, the form dictionary's key fields of the key
    // control's code are put in front of it (missing names only).
    std::unique_ptr<O_Flds> Form_Key_Flds() const;
    // Appends the values of the controls saved with the table (named by the field name of the
    // form's language; missing names only); 0.
    int Flds_Saved_With_Table(O_Flds& AFlds) const;
    // With an approval rule, S_APPROVED and CLOSE_LEVEL of the shown record (fields present keep
    // theirs): "N" and "0" for a new record that the rule approves, else empty.
    void set_approve_flds(O_Flds& Flds) const;
    // The controls with a key order, by key order.
    std::vector<O_CustomControl*> Sorted_Key_Controls() const;
    // The approval state the approval fields come from.
    int Max_Close_Level() const { return F_Max_Close_Level; }
    void set_Max_Close_Level(int level) { F_Max_Close_Level = level; }
    bool has_approve_rule() const { return F_Max_Close_Level > 0; }
    t_approve_status approve_status() const { return F_approve_status; }
    void set_approve_status(t_approve_status status) { F_approve_status = status; }
    int record_Close_Level() const { return F_record_Close_Level; }
    void set_record_Close_Level(int level) { F_record_Close_Level = level; }
    t_dict_approve_type org_dict_approve_type() const { return F_org_dict_approve_type; }
    void set_org_dict_approve_type(t_dict_approve_type type) { F_org_dict_approve_type = type; }
    t_dict_approve_type trans_dict_approve_type() const { return F_trans_dict_approve_type; }
    // Stores the type, shows the record status and computes the approval status again.
    void set_trans_dict_approve_type(t_dict_approve_type type);

    // ---- Save, delete and print cycles (form_save.cpp, form_save_header.cpp,
    // form_required.cpp, form_delete.cpp).
    // The save command: the save cycle, its error shown; after a save a slave form closes and
    // any other form clears.
    void Do_Save(plat::Component* Sender);
    // The save transaction: 0, a silent refusal (-1 while a save or delete runs or the database
    // is busy) or an error code.
    int do_Save_Form_Data();
    // The save engine inside the transaction: the checks, the record, the after-save step and
    // the log row.
    int Save_Data();
    int Do_Before_Save();
    int Before_Save_process();
    // The first check of a save (form_code_levels.cpp): the level control takes the level of
    // its text, and a one-level form's detailed control at the deepest level becomes '1'; 0.
    virtual int Check_Before_Save();
    virtual int Do_Save_master_rec(T_Logic Msg_On_Off);
    virtual int Save_Master_Rec();
    virtual int Save_Form2Disk();
    virtual int Save_Header_Data();
    // Writes the fields into the shown record's stored row: by its serial, or by the keys when
    // the form updates by key or knows no serial.
    int Update_Stored_Record(const O_Flds& keys, O_Flds& flds);
    // Each grid of the form in order, stopping at the first error; the grids written are kept
    // so that a rollback gives their save marks back.
    int Save_Grids_Data();
    int Save_Grid_Data(O_Grid* Grid);
    virtual int Do_After_Save();
    int After_Save_Step() { return 0; }
    virtual void DoSaved_Flds_Event(O_Flds& Flds);
    // The record image of the table's controls: values under their field names in AFlds (Latin
    // fields of bilingual controls in LFlds), master-field controls as parameters of S_PARAM;
    // the first control of a name wins. Table defaults to the master table.
    void Copy_Form2Table_Flds(O_Flds& AFlds, O_Flds& LFlds, O_Table_Info* Table = nullptr);
    void Adjust_Saved_Flds(O_Flds& AFlds);
    void Rebuild_Extra_Master_Tables();
    // The required-data check: -1170 with the dialog of the empty fields or cells, else 0.
    int Saved_Data_Empty();
    // The grid's empty required cells (or the grid itself, when it must have rows): -1170 with
    // their dialog, else 0.
    int Saved_Data_Grid_Empty(O_Grid* Grid);
    int Check_Module_Close_Date();
    int Check_Open_Period();
    int Check_Date_Serial();
    // Tells the operator that the save is done: the number drawn for a new record, else
    // "Data is saved .".
    void Confirm_Save(bool is_new);
    O_CustomControl* Get_Date_Ctrl() const;
    // The delete command: Delete_Form_Data; a refused delete sets Op_error to -1054.
    void Do_Delete(plat::Component* Sender);
    // The delete cycle: '1' when the record was deleted.
    T_Logic Delete_Form_Data();
    T_Logic Confirm_Delete();
    T_Logic Do_Before_Delete();
    virtual T_Logic Do_After_Delete();
    int Del_Master_Rec();
    int Delete_From_Disk();
    // The master table's rows of the key and those of the extra master tables: 0 or the first
    // failing delete's error.
    virtual int Delete_Header_Data();
    int Delete_Grids_Data();
    // The print command: the print hooks around the form's print (its layouts on the printer
    // without an OnPrint hook) and the log row.
    void Do_Print_Form(plat::Component* Sender);
    void Do_Default_Print(plat::Component* Sender) { (void)Sender; }
    // Prints the form's window as the user sees it on the program's printer, its texts as
    // texts, at its size on the screen (narrowed to the page's width when wider), over as many
    // pages as its height needs. '0' when no job could begin.
    T_Logic Send_Form2Printer();

    T_Logic Default_Events() const { return F_Default_Events; }
    void set_Default_Events(T_Logic on) { F_Default_Events = on; }
    // '1': an existing record is updated by its key fields rather than its S_SERIAL.
    T_Logic Update_By_Key() const { return F_Update_By_Key; }
    void set_Update_By_Key(T_Logic on) { F_Update_By_Key = on; }
    T_Logic Is_Template() const { return F_Is_Template; }
    void set_Is_Template(T_Logic on) { F_Is_Template = on; }
    // Most attempts of Do_Save_master_rec in one Save_Data: a further one only after -1117 on a
    // new record whose main key is numbered automatically.
    void set_Save_Try_Times(int times) { F_Save_Try_Times = times; }
    const std::vector<O_Table_Info*>& Extra_Master_Tables() const { return F_Extra_Master_Tables; }

    // The form's grids, and its other data controls, in the order of its control list.
    std::vector<O_Grid*> Form_Grids() const;
    std::vector<O_Control*> Header_Controls() const;

    t_logic_event Before_Save;
    plat::Notify_Event OnSave;
    t_logic_event After_Save;
    // Draws the key of a new record whose key is empty, in place of the dictionary's automatic
    // number, for a form that numbers its records its own way: puts the key's text; 0 or an
    // error. The save draws it at the insert of the record, again when the number is taken.
    std::function<int(O_CustomControl& Key)> Draw_Key_Event;
    std::function<void(O_Form* Sender, O_Flds& Flds)> Saved_Flds_Event;
    t_logic_event Before_Delete;
    plat::Notify_Event OnDelete;
    t_logic_event After_Delete;

    // ---- Automatic numbers and record values the save relies on.
    // Before the insert of a new record (form_auto_numbers.cpp): 0 without a main key control
    // (or when the form's key is no dictionary of its own); an empty key numbered automatically
    // (or by Draw_Key_Event) draws its number, -1117 (the key emptied) when that number is
    // stored already; -1118 when the key is still empty.
    int Fill_Auto_Number_Controls();
    // '1' when the master table holds a row with the form's key fields.
    T_Logic Key_Exists_In_Table();

protected:
    T_Logic F_RecExist = Logic_False;
    T_Logic F_Has_Transaction = Logic_False;
    std::string F_Date_Ctrl_Id;
    Text_Lines F_Calc_Ctrl_List;
    Text_Lines F_Main_Calc_Ctrl_List;
    bool F_Calculating = false;
    int F_Max_Close_Level = 0;
    t_approve_status F_approve_status = asnone;
    int F_record_Close_Level = 0;
    t_dict_approve_type F_org_dict_approve_type = datNone;
    t_dict_approve_type F_trans_dict_approve_type = datNone;
    int F_Op_Error = 0;
    T_Form_state f_trans_log_prevent_state;
    // Creation, record state and form parameters.
    std::string F_Record_Key;
    std::string F_Form_Param;
    T_Logic F_Load_From_Template = Logic_False;
    T_Logic F_Navigate_with_Posted = Logic_True;
    T_Logic F_edit_with_Posted = Logic_False;
    T_Logic F_Disp_Key_On_Save = Logic_True;
    T_Logic F_Check_System_Rec = Logic_True;
    T_Logic F_Not_Main_Dict_Form = Logic_False;
    T_Logic f_save_astext = Logic_False;
    T_Logic F_DB_In_Process = Logic_False;
    std::string f_navigation_filter;
    std::string F_Template_Alias;
    std::string F_Prn_Visible_Ctrls;
    std::string F_Prn_Hidden_Ctrls;
    std::string F_Menu_Caption;
    int F_Save_Try_Times = 1;
    bool F_Menu_Active = true;
    O_UserBtn* F_Distr_Btn = nullptr;  // not owned
    Text_Lines F_Forms_list;
    O_PopupMenu* F_PopMenu_Forms_List = nullptr;  // owned as a component
    // Save, delete and print cycles.
    T_Logic F_Default_Events = Logic_False;
    T_Logic F_Update_By_Key = Logic_False;
    T_Logic F_Is_Template = Logic_False;
    std::vector<O_Table_Info*> F_Extra_Master_Tables;  // not owned
    // The grids the running save wrote; after a rollback they give their save marks back.
    std::vector<O_Grid*> f_saved_grids;  // not owned
    // The running save drew the key of the new record; after a rollback the key is emptied.
    bool f_key_drawn = false;

    // Record load, clear and moves.
    O_Flds F_Current_Flds;
    std::string F_Parent_Module_Id;
    std::string F_Parent_Comp_Id;

private:
    // Dictionary_Controls' walk, kept while no component anywhere changed owner; walked again
    // first when one did. Read by loops that change no component.
    const std::vector<O_CustomControl*>& kept_dict_controls() const;
    mutable std::vector<O_CustomControl*> f_dict_controls;
    mutable std::uint64_t f_dict_controls_generation = ~std::uint64_t{0};

    // The first control of the list whose first-language field name is the name (ignoring
    // case); none for a blank name.
    O_Control* control_of_first_fld_name(std::string_view name) const;
    int check_code(O_CustomControl* Sender, O_Flds* Tbl_Flds);
    int valid_cell_key(O_CustomControl* Col, int Row, T_Logic Include_Summary,
                       T_Logic Use_Alternate, O_Flds* Tbl_Flds, std::string_view Filter,
                       T_Logic Must_Exist, Text_Lines& followed);
    // The controls a clear from (Order, Page) initialises.
    std::vector<O_CustomControl*> cleared_controls(int Order, plat::Control* Page) const;
    // Valid_Foreign_Key_Id with the codes already followed as alternates.
    int valid_foreign_key(O_CustomControl* Sender, T_Logic Must_Exist, T_Logic Include_Summary,
                          T_Logic Use_Alternate, O_Flds* Tbl_Flds, std::string_view Filter,
                          Text_Lines& followed);
    // The range controls' checks: an empty control that must hold a code takes the first or
    // last row of its table (of the detailed codes for the detail kind).
    int valid_range_id(O_CustomControl* Sender, T_Logic Must_Exist, T_Move_Direction end,
                       bool detail);
    int calc_dependents(const std::string& id, int Row_No, Text_Lines& links);
    // An operand's value for a row of a column (row above 0) or for a free expression (row
    // below 0: a column gives its current cell); none when it is missing.
    std::optional<long double> operand_value(const std::string& operand, const O_Flds* Extra_Flds,
                                             int row) const;
    std::optional<long double> exp_value(O_Parse_Exp* Exp, const O_Flds* Extra_Flds, int row) const;
    // The hook of a move, else the move itself under the default events.
    void do_move(const plat::Notify_Event& hook, const std::function<int(std::string_view)>& move);

public:
    // ---- Saved form contents and controls reached by name (form_saved_contents.cpp,
    // form_control_access.cpp). Names are matched by Get_Control.
    // Saves what the form shows under the name (asked of the operator when empty; nothing
    // saved, 0, when it stays empty): the form's control list put in tab order for good, its
    // saved control rows, grids and list boxes replaced in one session transaction. 0, or the
    // first failure, everything of the save then rolled back and the former set kept.
    int Save_Form_Contents(std::string_view Save_Id);
    // Restores the content the operator chooses (the argument preselects nothing): each saved
    // control that still exists takes its values and is validated, then every grid and list box
    // is loaded.
    void Load_Saved_Form_Contents(std::string_view Save_Id);
    // The named control's text becomes the value (with assign_if_empty_only only when it is
    // empty), then it is validated by force: 0 valid, -1 not; 0 without such a control.
    int set_ctrl_value(std::string_view ctrl_name, std::string_view ctrl_value,
                       bool assign_if_empty_only);
    // The same with the text of another form's control; 0 and nothing done when that control is
    // empty.
    int set_form_ctrl_value(std::string_view form_ctrl_name, O_Control* ctrl,
                            bool assign_if_empty_only);
    void clear_ctrl_by_name(std::string_view form_ctrl_name);
    // The control's validation: 0 valid, -1 not; 0 without such a control.
    int valid_ctrl_by_name(std::string_view form_ctrl_name);
    // One text field per ";"-separated name, in order, holding a copy of the buffer of the
    // form's language of the control of that name (empty without one).
    std::unique_ptr<O_Flds> Get_Controls_as_Flds(std::string_view Ctrl_Names) const;
    // A hidden column in the grid for every control of the form whose id it has no column of.
    void Add_Form2Grid_Columns(O_Custom_Grid* Grid);
    // The form's controls into row Index of the grid and back, column by column of the
    // control's id; the first-language cell only for a column that is not single-valued.
    void Form2Grid_Row(O_Custom_Grid* Grid, int Index);
    void Grid_Row2Form(O_Custom_Grid* Grid, int Index);
    // The form as the modal editor of one grid row, in the grid's language: the row into the
    // form, the form shown, then the form back into the row however it was closed.
    void Fire_Grid_Form(O_Custom_Grid* Grid, int Row_No);
    // The file the form's grids keep their column layouts in: the session's folder + "ini/" +
    // the form's component name + "_DE_GRID.ini", as it exists on disk (found ignoring case).
    std::string Get_DE_Grid_Ini_File_Name();
    // Record locks are not kept per control here: none.
    O_Ctrl_Concurency* Get_Ctrl_Concurency(std::string_view Ctrl_Id) const {
        (void)Ctrl_Id;
        return nullptr;
    }
    void Get_Ctrls_Fields() {}
    void Set_Ctrls_Fields() {}

private:
    // The saved control rows of the walk and its grids and list boxes, inside the save's
    // transaction: 0 or the first failure.
    int write_form_contents(const std::string& save_id);
    // The saved control rows of the name, then the grids and list boxes.
    void restore_form_contents(const std::string& save_id);

public:
    // ---- Automatic numbers, code levels and approvals (form_auto_numbers.cpp,
    // form_code_levels.cpp, form_approvals.cpp).
    // Draws the next number of the control's dictionary into the control, dated by the date
    // control (else today), behind the system prefix and the prefix dictionary's control text:
    // 0 (also without a dictionary) or -1117.
    int Gen_Auto_Number_Into(O_CustomControl* Control);
    // The system prefix the main key control's dictionary puts ahead of automatic numbers;
    // empty without one.
    std::string Auto_Num_System_Prefix() const;
    // Calculated controls: a number edit or number column parses its calculation text again
    // and, with an expression, registers its operands.
    void Set_Ctrl_Parse_Exp(O_CustomControl* Cont);
    // The calculated id of the first link of List naming the id as operand; empty when none.
    static void Get_Ctrl_Affected_By_Calc_Ctrls(std::string_view Ctrl_Id, const Text_Lines& List,
                                                std::string& Result);
    // The controls of the code's level and of its detailed flag; blank when the form has none.
    const std::string& level_ctrl_id() const { return F_level_ctrl_id; }
    void set_level_ctrl_id(std::string_view id) { F_level_ctrl_id = id; }
    const std::string& detailed_ctrl_id() const { return F_detailed_ctrl_id; }
    void set_detailed_ctrl_id(std::string_view id) { F_detailed_ctrl_id = id; }
    // After the code control changes: a summary code leaves the detailed control to the record
    // (a new record's back in its initial mode; an existing one's disabled while the code has
    // transactions); a code at the deepest level (or of a one-level format) is detailed, its
    // control disabled. 0.
    int Set_Detailed(O_Control* Id_Cont, O_Control* Detailed_Cont);
    // Shown or hidden controls of detailed codes: nothing here.
    virtual void Init_Extra_Info_Mode() {}
    virtual void Set_Extra_Info_Mode() {}

    // Approvals: the maximum close level of the form's dictionary and the user's approval type,
    // and the dictionary's approval type, taken at activation.
    void init_approve_data();
    // The maximum close level init_approve_data takes: the approval levels' answer.
    virtual int Form_Max_Close_Level();
    // True without an approval rule; else false for a record not approved or rejected.
    bool is_approved() const;
    // With an approval rule and a transaction type that approves, a status of none or not
    // approved becomes approved at the maximum close level, else not approved; any other case
    // gives none.
    void Compute_Approve_Status();
    // The status from S_APPROVED of a loaded record ("A", "N" or "0", "R"); under a
    // transaction type the type in force follows it. 0.
    virtual int fill_approve_status_from_flds(const O_Flds& Flds);
    // S_APPROVED with the status's letter, CLOSE_LEVEL with the level: missing fields only.
    static void add_approve_fld(t_approve_status Status, O_Flds& Flds);
    static void add_close_level_fld(int Level, O_Flds& Flds);
    // record_Close_Level from CLOSE_LEVEL when present: 0.
    int Read_Close_Level(const O_Flds& Flds);
    // SYS_BTN_APPROVE_LEVEL is enabled for a stored record not yet closed under a transaction
    // approval rule.
    void Set_Approve_Level_Button();
    int Save_User_Close_Level() { return 0; }
    // User_Close_Level := the session user's close level for the form's dictionary.
    void Fill_User_Close_Level();
    // 0: no approval mail is sent.
    int Send_Approval_Bareed();
    int User_Close_Level() const { return F_User_Close_Level; }
    void set_User_Close_Level(int level) { F_User_Close_Level = level; }
    t_user_approve_type user_approve_type() const { return F_user_approve_type; }
    bool Record_Approved() const { return F_Record_Approved; }

private:
    // An empty key numbered automatically (or by Draw_Key_Event) takes its next number
    // (`drawn`); -1117 with the key emptied when that number is stored already (`taken`); -1118
    // when the key stays empty; else 0.
    int Draw_Key_Number(O_CustomControl* Key, Number_Draw& drawn);
    // The key of a new record at its insert: Fill_Auto_Number_Controls's draw (`drawn` tells
    // how it went), then, for a key not drawn, -1117 (the key emptied) when a row holds it
    // already.
    int Draw_New_Key(Number_Draw& drawn);

protected:
    std::string F_level_ctrl_id;
    std::string F_detailed_ctrl_id;
    int F_User_Close_Level = 0;
    t_user_approve_type F_user_approve_type = uatNone;
    bool F_Record_Approved = false;
    // ---- Load definitions (load_definitions.cpp).
public:
    // The root form's start, then the form's load definitions read into its list.
    void Start_Form(plat::Component* sender) override;
    // The form's load definitions; nil until a file was read.
    std::unique_ptr<o_ctrl_load_list> f_ctrl_load_list;

    // ---- Add-to-menu and add-to-dictionary components (add_menu_dict.cpp).
public:
    // The last O_Add_Menu and the last O_Add_Dict among the form's components become its
    // add-to-menu and add-to-dictionary components (run at creation).
    void Find_Add_Components();
    O_Add_Menu* Add_Menu_Component() const { return F_Add_Menu; }
    O_Add_Dict* Add_Dict_Component() const { return F_Add_Dict; }
    // After the record was saved: its menu item, then its dictionary entry, by the components
    // the form has; after it was deleted, their removal. 0: the components report nothing, a
    // database failure is the session's error number.
    int Add_Form_Data2Menu_Dict();
    int Delete_Form_Data_From_Menu_Dict();

private:
    O_Add_Menu* F_Add_Menu = nullptr;  // owned as a component
    O_Add_Dict* F_Add_Dict = nullptr;  // owned as a component

    // ---- Template loads (template_form.cpp).
public:
    // Fired after a record was loaded from a template into the form as a new record.
    plat::Notify_Event After_Template_Load;
    void do_after_template_load();
};

// -1163 when the dictionary has one level and a system prefix and the code equals the prefix
// or does not begin with it; else 0.
int Check_System_Prefix(const O_Dict* dict, std::string_view code);

// The O_Form that holds the control (the active form for none); none when that form is no
// O_Form.
O_Form* Get_Control_O_Form(const plat::Control* control);

}  // namespace qzv
