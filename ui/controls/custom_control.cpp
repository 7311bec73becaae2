// The control bound to the dictionary: tables, format, display modes, widths, settings.
#include "ui/controls/custom_control.h"

#include "core/basic_sessions.h"
#include "core/sql_pieces.h"
#include "core/system_params.h"
#include "data/physical_table_names.h"
#include "data/table_registry.h"
#include "dictionary/dictionary_lists.h"
#include "platform/gui/form.h"
#include "platform/gui/menus.h"
#include "ui/controls/control_search.h"
#include "ui/controls/form_data.h"
#include "ui/forms/dictionary_form.h"

namespace qzv {

// Gives a form control its common behaviour: lookups that try an explicit setting first and then
// the dictionary or the form, a set of display modes, and a width shared between caption, edit and
// name parts. Create sets the defaults, Loaded records the loaded mode as the original one, and
// later changes pass through Put_Mode, where a forced mode or the dictionary can overrule the
// request. F_Mode is the mode in effect and F_Org_Ctrl_Mode the one Init_Mode goes back to. Value
// buffers, data loading and validation have only neutral results at this level.
bool Mode_Is_Always(T_Control_Mode mode) {
    return mode == CONTROL_IS_ALWAYS_EDITED || mode == CONTROL_IS_ALWAYS_DISPLAYED ||
           mode == CONTROL_IS_ALWAYS_HIDDEN;
}

// A password control takes input, so it counts as editable along with the two edited modes.
bool Mode_Is_Editable(T_Control_Mode mode) {
    return mode == CONTROL_IS_EDITED || mode == CONTROL_IS_ALWAYS_EDITED ||
           mode == CONTROL_IS_PASSWORD;
}

bool Mode_Is_Displayed(T_Control_Mode mode) {
    return mode == CONTROL_IS_DISPLAYED || mode == CONTROL_IS_DISPLAYED_NON_STOP ||
           mode == CONTROL_IS_ALWAYS_DISPLAYED;
}

bool Mode_Is_Hidden(T_Control_Mode mode) {
    return mode == CONTROL_IS_HIDDEN || mode == CONTROL_IS_ALWAYS_HIDDEN;
}

// A plainly displayed control still takes the focus; hidden ones and CONTROL_IS_DISPLAYED_NON_STOP
// are passed over.
bool Mode_Is_Tab_Stop(T_Control_Mode mode) {
    return !Mode_Is_Hidden(mode) && mode != CONTROL_IS_DISPLAYED_NON_STOP;
}

O_CustomControl::O_CustomControl(plat::Component* owner) : O_PreControl(owner) {}

O_CustomControl::~O_CustomControl() = default;

// Must run before the control is used: Format() without a dictionary and set_Data_Type dereference
// objects that are allocated here, not in the constructor. F_Init_Value is left out because it is
// made on demand.
void O_CustomControl::Create() {
    O_PreControl::Create();
    f_Summary_Accept_Trans = Logic_False;
    f_detail_only = Logic_False;
    F_Save_changes = Logic_False;
    F_Disable_On_Has_Trans = Logic_False;
    F_Dont_Adjust_Ctrl_Value = Logic_False;
    F_Dont_Fire_Form = Logic_False;
    F_Mode_is_Forced = Logic_False;
    F_Disable_Prefix = Logic_False;
    F_Validate_On_Change_Only = Logic_False;
    F_Validate_Foreign = Logic_False;
    F_Validate_key = Logic_False;
    F_Save2Dict_Trans = Logic_False;
    F_Search_Where_Detailed = Logic_False;
    F_search_not_held = Logic_False;
    // On by default, which lets the dictionary's forced default and its own mode overrule the mode
    // asked for in Put_Mode.
    F_Force_Dict_Default = Logic_True;
    F_Single_Value = Logic_True;
    F_Has_Trans_Mode = CONTROL_IS_UNKNOWN;
    F_Key_Order = 0;
    F_Thousand_Separator = false;
    F_Data_Type = IS_TEXT;
    F_Old_Value = std::make_unique<O_Value>(IS_TEXT);
    F_Caption_Width = 100;
    f_name_width = 0;
    F_External_Ctrl = false;
    F_External_Ctrl_Type = ectNone;
    F_Format = std::make_unique<O_Format>();
    F_develop_Mode = CONTROL_IS_UNKNOWN;
    F_Mode = F_Initial_Mode = F_Org_Ctrl_Mode = CONTROL_IS_EDITED;
    F_Form_ID.clear();
    F_Search_ID.clear();
    F_Table_Letter.clear();
    F_Save_Empty = true;
    f_valid_type = cvtnone;
    F_SQL_Where_Filter.clear();
    F_First_Key_Value.clear();
    F_Temp_Buffer.clear();
    f_ctrl_flds = std::make_unique<O_Flds>();
    // Tab, Enter, Esc and the arrows reach the control instead of moving the focus.
    set_Wants_All_Keys(true);
}

void O_CustomControl::Loaded() {
    O_PreControl::Loaded();
    if (F_UseDefaults) {
        plat::Font font = Font_();
        font.Name = "MS Sans Serif";
        font.Size = 8;
        font.Style = 0;
        font.Color_ = plat::color::black;
        set_Font(font);
    }
    // The mode present after loading replaces the CONTROL_IS_EDITED of Create as the original, so
    // Init_Mode returns to the loaded mode.
    F_Initial_Mode = F_Mode;
    F_Org_Ctrl_Mode = F_Mode;
    Refresh_Caption();
}

// ---- Widths -------------------------------------------------------------------------------

void O_CustomControl::Recalc_Edit_Width() {
    // The edit part takes what the other two leave: a width of 300 with a caption of 100 and a
    // name of 50 gives 150.
    F_Edit_Width = Width() - F_Caption_Width - f_name_width;
}

void O_CustomControl::Put_Name_Width(int width) {
    f_name_width = width;
    Recalc_Edit_Width();
}

void O_CustomControl::Put_Caption_Width(int width) {
    F_Caption_Width = width;
    Recalc_Edit_Width();
}

// Here the caption gives way instead of the edit part. With a width of 300 and a name of 50, an
// edit width of 180 leaves 70 for the caption, and 280 would leave -30, so the caption becomes 0.
void O_CustomControl::Put_Edit_Width(int width) {
    F_Edit_Width = width;
    F_Caption_Width = std::max(0, Width() - F_Edit_Width - f_name_width);
}

int O_CustomControl::Edit_Width() const { return F_Edit_Width; }

void O_CustomControl::set_Edit_Width(int width) {
    Put_Edit_Width(std::max(0, width));
    Invalidate();
}

void O_CustomControl::set_Caption_Width(int width) {
    width = std::max(0, width);
    // Compared after the clamp, so a negative width on a caption already at 0 causes no repaint.
    if (width == F_Caption_Width) return;
    Put_Caption_Width(width);
    Invalidate();
}

void O_CustomControl::SetBounds(int left, int top, int width, int height) {
    // Read before the base call takes the new bounds. A move or a change of height alone leaves
    // the edit width as it was set; a change of width goes wholly to the edit part.
    const bool resized = width != Width();
    O_PreControl::SetBounds(left, top, width, height);
    if (resized) Recalc_Edit_Width();
}

// ---- Values and settings --------------------------------------------------------------------

O_Value& O_CustomControl::Init_Value() {
    if (!F_Init_Value) F_Init_Value = std::make_unique<O_Value>(F_Data_Type);
    return *F_Init_Value;
}

// Keeps an initial value that was set since the last reset, recognised by its text differing from
// F_Init_Reset_Text, and only adapts its type. An untouched one is reset, so it follows the
// current data type and format.
O_Value* O_CustomControl::New_Init_Value() {
    if (F_Init_Value && F_Init_Value->Text() != F_Init_Reset_Text) {
        if (F_Init_Value->Data_Type() != F_Data_Type) F_Init_Value->set_Data_Type(F_Data_Type);
        return F_Init_Value.get();
    }
    return Reset_Init_Value();
}

O_Value* O_CustomControl::Reset_Init_Value() {
    if (F_Init_Value) {
        F_Init_Value->set_Data_Type(F_Data_Type);
        F_Init_Value->Clear();
    } else {
        F_Init_Value = std::make_unique<O_Value>(F_Data_Type);
    }
    if (F_Data_Type == IS_TEXT) F_Init_Value->set_Text(Format().Empty_Format_Text());
    // Taken after the empty format text is in place; otherwise that text would look like a value
    // set by someone and New_Init_Value would keep it.
    F_Init_Reset_Text = F_Init_Value->Text();
    return F_Init_Value.get();
}

void O_CustomControl::set_Dont_Fire_Form(T_Logic on) { F_Dont_Fire_Form = on; }

void O_CustomControl::set_On_Key_Down(const plat::Key_Event& event) { (void)event; }

plat::Key_Event O_CustomControl::On_Key_Down() const { return {}; }

// The length is kept above the decimals: 4 decimals in a length of 4 make it 5. With a dictionary
// bound, Format() is the dictionary's own, so the change is made there and not in F_Format.
void O_CustomControl::set_Decimals(int decimals) {
    O_Format& format = Format();
    format.set_Dec(decimals);
    if (decimals >= format.Length()) format.set_Length(decimals + 1);
}

int O_CustomControl::Decimals() const { return Format().Dec(); }

void O_CustomControl::set_SizeInChar(int size) {
    O_Format& format = Format();
    // A size below the decimals becomes one more than them: with 2 decimals, 1 turns into 3.
    format.set_Length(size < format.Dec() ? format.Dec() + 1 : size);
}

int O_CustomControl::SizeInChar() const { return Format().Length(); }

O_Value* O_CustomControl::asValue() const { return Get_Buffer(Language()); }

// No buffer exists at this level, so asValue, AValue and LValue give null for a control that
// supplies none; callers must allow for that.
O_Value* O_CustomControl::Get_Buffer(T_Language language) const {
    (void)language;
    return nullptr;
}

O_Value* O_CustomControl::AValue() const { return Get_Buffer(Get_Lang1()); }

O_Value* O_CustomControl::LValue() const { return Get_Buffer(Get_Lang2()); }

// The old value follows at once so that it stays comparable with the current one. The initial
// value is adapted later, by New_Init_Value or Reset_Init_Value.
void O_CustomControl::set_Data_Type(T_Data_Type type) {
    F_Data_Type = type;
    F_Old_Value->set_Data_Type(type);
}

std::string O_CustomControl::Dict_ID() const { return F_DictID; }

// Stores the id only, in upper case; F_Dict is not looked up or changed here.
void O_CustomControl::set_Dict_ID(std::string_view id) { F_DictID = Upper_Text(id); }

void O_CustomControl::set_External_Ctrl(bool on) {
    F_External_Ctrl = on;
    F_External_Ctrl_Type = on ? ectFld : ectNone;
}

T_Logic O_CustomControl::Single_Value() const { return F_Single_Value; }

void O_CustomControl::set_Master_Ctrl_ID(std::string_view id) {
    F_Master_ControlID = Upper_Text(id);
}

// The control's own setting wins, then the master control's dictionary id; with neither the result
// is blank.
std::string O_CustomControl::Dict_Id_Master() const {
    if (!Is_Empty_Text(F_Dict_Id_Master) || F_Master_Ctrl == nullptr) return F_Dict_Id_Master;
    return F_Master_Ctrl->Dict_ID();
}

// Links both sides, so the main control also knows this one as its client.
void O_CustomControl::set_Main_Control(O_CustomControl* control) {
    F_Main_Control = control;
    if (control != nullptr) control->F_Client_Control = this;
}

// ---- Dictionary and tables ------------------------------------------------------------------

O_Dict* O_CustomControl::Dictionary() const { return F_Dict; }

// Once a dictionary is bound its format hides F_Format, and settings made earlier on the control's
// own format no longer show.
O_Format& O_CustomControl::Format() const { return F_Dict ? F_Dict->Format() : *F_Format; }

T_Format_Type O_CustomControl::Format_Type() const {
    return F_Dict ? F_Dict->Format_Type() : ftNone;
}

int O_CustomControl::max_levels() const { return Format().Max_levels(); }

T_Logic O_CustomControl::Auto_Number() const {
    return F_Dict ? F_Dict->Auto_Number() : Logic_False;
}

O_Dict* O_CustomControl::Master_Dictionary() const {
    // A master control settles the answer even when it has no dictionary; the id is looked up only
    // when there is no master control.
    if (F_Master_Ctrl != nullptr) return F_Master_Ctrl->Dictionary();
    const std::string id = Dict_Id_Master();
    return Is_Empty_Text(id) ? nullptr : Get_Dict_By_Id(session_id(), id);
}

O_Table_Info* O_CustomControl::Table_Info() const {
    if (F_Table_Info != nullptr) return F_Table_Info;
    // A control that depends on a master control and is not saved belongs to no table, so it must
    // not fall back to the form's.
    if (!Is_Empty_Text(F_Master_ControlID) && !F_Saved2Disk) return nullptr;
    O_Form* form = Get_Control_O_Form(this);
    return form ? form->Master_Table_Info() : nullptr;
}

O_Table_Info* O_CustomControl::Find_Table_Info() const {
    return Is_Empty_Text(F_Table_Info_name) ? nullptr
                                            : Get_Table_Info(session_id(), F_Table_Info_name);
}

O_Table_Info* O_CustomControl::Master_Table_Info() const {
    if (F_Master_Table_Info != nullptr) return F_Master_Table_Info;
    return F_Dict ? F_Dict->Table_Info() : nullptr;
}

void O_CustomControl::set_Master_Table_Info(O_Table_Info* table) {
    F_Master_Table_Info = table;
    if (table != nullptr) F_Master_Table_Info_name = table->Name();
}

std::string O_CustomControl::Master_Table_Info_name() const {
    if (!Is_Empty_Text(F_Master_Table_Info_name)) return F_Master_Table_Info_name;
    const O_Table_Info* table = Master_Table_Info();
    return table ? table->Name() : std::string();
}

std::string O_CustomControl::Table_Info_Name() const {
    if (!Is_Empty_Text(F_Table_Info_name)) return F_Table_Info_name;
    // The first name found is kept and answers later calls; while no table is known, each call
    // tries again.
    if (const O_Table_Info* table = Table_Info()) F_Table_Info_name = table->Name();
    return F_Table_Info_name;
}

std::string O_CustomControl::Table_Module_Id() const {
    const O_Table_Info* table = Master_Table_Info();
    return table ? table->Module_Id() : std::string();
}

// The company of the master table, or the session's when there is no table or its company is
// blank.
std::string O_CustomControl::Master_Comp_Id() const {
    const std::string session = session_id();
    const O_Table_Info* table = Master_Table_Info();
    std::string comp = table ? Get_Table_Comp_Id(session, table) : std::string();
    return Is_Empty_Text(comp) ? Get_Session_Comp_Id(session) : comp;
}

// The caller owns the list. The same table can be offered to Add more than once, since
// Master_Table_Info itself falls back to the dictionary's table.
std::unique_ptr<O_Tables_Info> O_CustomControl::Tables_Info_List() const {
    auto list = std::make_unique<O_Tables_Info>();
    for (O_Table_Info* table :
         {Table_Info(), Master_Table_Info(), F_Dict ? F_Dict->Table_Info() : nullptr})
        if (table != nullptr) list->Add(table);
    return list;
}

std::string O_CustomControl::TblAlias() const {
    const O_Table_Info* table = Table_Info();
    return table ? Get_Table_Phys_Name(session_id(), table) : std::string();
}

std::string O_CustomControl::Module_Id() const {
    Form_Data_Owner* form = Holding_Root_Form(this);
    // On a pre form the form's module counts; elsewhere it is the module of the master table.
    return Is_Pre_Form(form) ? form->Module_Id() : Table_Module_Id();
}

std::string O_CustomControl::Full_Ctrl_Name() const {
    const plat::Form* form = Parent_Form();
    return form ? Join_Key(form->Name(), Ctrl_Name()) : std::string();
}

T_Logic O_CustomControl::is_Form_Key() const {
    const O_Form* form = Get_Control_O_Form(this);
    return form ? form->Is_Key_Control(this) : Logic_False;
}

// The format alone decides for two or more levels or zero padding. Otherwise the dictionary must
// mark the value as a code, by automatic numbering, its status or a table, so a one-level unpadded
// format without a dictionary gives false.
bool O_CustomControl::value_is_code() const {
    const O_Format& format = Format();
    if (format.Max_levels() >= 2 || format.Pad_Zero() == Logic_True) return true;
    if (F_Dict == nullptr) return false;
    return F_Dict->Auto_Number() == Logic_True || F_Dict->FStatus == dtBasic ||
           F_Dict->FStatus == dtVoucher || F_Dict->Table_Info() != nullptr;
}

bool O_CustomControl::Empty_text(std::string_view text) const {
    const O_Format& format = Format();
    // Only padded or multi-level codes get the code test. A value that is a code merely through
    // its dictionary, such as an automatic number in a plain format, is tested as ordinary text.
    if (value_is_code() && (format.Pad_Zero() == Logic_True || format.Max_levels() > 1))
        return Has_No_Code_Char(text);
    return Is_Empty_Text(text);
}

bool O_CustomControl::not_empty_text(std::string_view text) const { return !Empty_text(text); }

T_Logic O_CustomControl::Empty_str(std::string_view text) const {
    return Bool_To_Logic(Empty_text(text));
}

// ---- Display modes ----------------------------------------------------------------------------

void O_CustomControl::Settle_Mode(T_Control_Mode mode) {
    // Sets the mode without the checks of Put_Mode, which uses it once the outcome is decided.
    F_Mode = mode;
    Apply_Defaults();
}

void O_CustomControl::Put_Mode(T_Control_Mode mode) {
    // A repeated mode is skipped only without a dictionary and without segments, because otherwise
    // the rules below may now give a different result.
    if (Format_Type() != ftSegmented && mode == F_Mode && F_Dict == nullptr) return;
    // An "always" mode is final for this method: after CONTROL_IS_ALWAYS_HIDDEN, Enable_Ctrl
    // changes nothing.
    if (Mode_Is_Always(F_Mode)) return;
    if (F_Mode_is_Forced == Logic_True) {
        // On a forced control the new mode is forced in its turn and also becomes the original
        // mode, with the dictionary left out.
        Force_Mode(mode);
        Apply_Defaults();
        return;
    }
    F_Mode = mode;
    // A request to hide is never overruled, so the dictionary cannot bring a hidden control back.
    if (!Mode_Is_Hidden(mode) && F_Dict != nullptr) {
        // A segmented code that is a key of the form is displayed, even when editing was asked
        // for.
        if (is_Form_Key() == Logic_True && F_Dict->Format_Type() == ftSegmented) {
            Settle_Mode(CONTROL_IS_DISPLAYED);
            return;
        }
        if (F_Force_Dict_Default == Logic_True) {
            const O_Form* form = Get_Control_O_Form(this);
            // A default the dictionary forces makes the control display-only, except on a form
            // whose master table is the control's own master table.
            if (F_Dict->Has_Default_Value() == Logic_True &&
                F_Dict->F_Force_Default == Logic_True && form != nullptr &&
                form->Master_Table_Info() != Master_Table_Info()) {
                Settle_Mode(CONTROL_IS_DISPLAYED);
                return;
            }
            // The dictionary's mode takes over only when it displays or hides. Asked for
            // CONTROL_IS_EDITED with a dictionary mode of CONTROL_IS_DISPLAYED, the control is
            // displayed; a dictionary mode of CONTROL_IS_EDITED leaves the request as it is.
            const T_Control_Mode dict_mode = F_Dict->Ctrl_Mode();
            if (dict_mode == CONTROL_IS_DISPLAYED || dict_mode == CONTROL_IS_DISPLAYED_NON_STOP ||
                Mode_Is_Hidden(dict_mode) || dict_mode == CONTROL_IS_ALWAYS_DISPLAYED)
                F_Mode = dict_mode;
        }
    }
    Apply_Defaults();
}

// Sets the original mode too, so Init_Mode has nothing to undo. The flag also makes O_Control skip
// the dictionary's pre-validation and validation. Apply_Defaults is left to the caller, as
// Put_Mode does.
void O_CustomControl::Force_Mode(T_Control_Mode mode) {
    F_Mode_is_Forced = Logic_True;
    F_Mode = mode;
    F_Org_Ctrl_Mode = mode;
    // Later mode changes stop at a forced mode, so a forced hidden control is hidden here.
    if (Mode_Is_Hidden(mode)) set_Visible(false);
}

void O_CustomControl::Init_Mode() {
    if (F_Mode == F_Org_Ctrl_Mode) return;
    // The client control stays out of this change; it is given back however Put_Mode ends.
    struct Client_Aside {
        O_CustomControl*& slot;
        O_CustomControl* kept;
        ~Client_Aside() { slot = kept; }
    } aside{F_Client_Control, std::exchange(F_Client_Control, nullptr)};
    // The return goes through the usual rules, so the dictionary may still settle on another mode;
    // the two modes then differ and the next Init_Mode tries again.
    Put_Mode(F_Org_Ctrl_Mode);
}

// These three leave the original mode alone unless the control is forced, so Init_Mode can undo
// them.
void O_CustomControl::Disable_Ctrl() { Put_Mode(CONTROL_IS_DISPLAYED_NON_STOP); }
void O_CustomControl::Enable_Ctrl() { Put_Mode(CONTROL_IS_EDITED); }
void O_CustomControl::Hide_Ctrl() { Put_Mode(CONTROL_IS_HIDDEN); }

// The original mode is changed first because Init_Mode reads it; the new mode is therefore the one
// later resets return to.
void O_CustomControl::Put_Org_Mode(T_Control_Mode mode) {
    F_Org_Ctrl_Mode = mode;
    Init_Mode();
}
void O_CustomControl::Enable_Org_Ctrl() { Put_Org_Mode(CONTROL_IS_EDITED); }
void O_CustomControl::Disable_Org_Ctrl() { Put_Org_Mode(CONTROL_IS_DISPLAYED_NON_STOP); }
void O_CustomControl::Hide_Org_Ctrl() { Put_Org_Mode(CONTROL_IS_HIDDEN); }
void O_CustomControl::Always_Hide_Org_Ctrl() { Put_Org_Mode(CONTROL_IS_ALWAYS_HIDDEN); }

// Unbinds the control from storage. With F_Saved2Disk off, an edit no longer marks the form's data
// as changed in O_Control::DoValidate, and a control with a master id loses the form's table in
// Table_Info.
void O_CustomControl::discard_ctrl() {
    F_Fld_Name_Arab.clear();
    F_Fld_Name_Latin.clear();
    F_Saved2Disk = false;
}

void O_CustomControl::discard_hide_ctrl() {
    discard_ctrl();
    Hide_Org_Ctrl();
}

// ---- Language, captions and the form ----------------------------------------------------------

void O_CustomControl::set_Language(T_Language language) {
    O_PreControl::set_Language(language);
    Set_Ctrl_Caption();
    Assign_Popup_Menu();
}

void O_CustomControl::Set_Ctrl_Caption() {}

std::string O_CustomControl::Ctrl_Caption(T_Language language) const {
    std::string caption = O_PreControl::Ctrl_Caption(language);
    if (F_Dict == nullptr) return caption;
    // The dictionary's caption replaces the control's own when the dictionary forces it or when
    // the own one is blank.
    if (F_Dict->F_Force_Text == Logic_True || Trim_Upper_Text(caption).empty())
        caption = Text_Of(F_Dict->Caption(), language);
    return caption;
}

void O_CustomControl::Assign_Popup_Menu() {
    // A control inside a grid shares the grid's menu and other controls share the form's. A grid
    // itself matches neither branch and keeps the menu it has.
    if (Is_Grid_Control(Parent())) {
        set_PopupMenu(Parent()->PopupMenu());
    } else if (!Is_Grid_Kind(Ctrl_Type())) {
        const plat::Form* form = Parent_Form();
        set_PopupMenu(form ? form->PopupMenu() : nullptr);
    }
}

int O_CustomControl::Calc_Expression(int row) {
    return Calc_Expression_In(Get_Control_O_Form(this), row);
}

int O_CustomControl::Calc_Expression_In(O_Form* form, int row) {
    if (form == nullptr) return 0;
    const int affected = form->Ctrl_Affect_Calc_Ctrls(F_ID);
    // A negative result is returned at once and the control's own expression is not calculated;
    // any other result is dropped in favour of that of Calc_Exp_Ctrl.
    return affected < 0 ? affected : form->Calc_Exp_Ctrl(this, row);
}

T_Logic O_CustomControl::DoPreValidate() {
    const O_Form* form = Get_Control_O_Form(this);
    // Entry is refused only for an existing record with transactions; the existence test comes
    // first, so a new record is never asked about them.
    if (F_Disable_On_Has_Trans == Logic_True && form != nullptr && form->RecExist() == Logic_True &&
        form->Has_Transaction() == Logic_True)
        return Logic_False;
    return Logic_True;
}

T_Logic O_CustomControl::DoValidate() { return Logic_True; }

// Clearing the old value makes a filled value count as changed, so O_Control::DoValidate does not
// return early when F_Validate_On_Change_Only is set.
T_Logic O_CustomControl::Force_DoValidate() {
    Clear_Old_Value();
    return DoValidate();
}

// ---- Operations whose work the value and binding levels do ------------------------------------

bool O_CustomControl::last_validate_text_changed() const { return false; }
void O_CustomControl::Init_Data() {}
int O_CustomControl::Fill_From_Flds(O_Flds* flds, T_Which_fld_Type which) {
    (void)flds;
    (void)which;
    return 0;
}
void O_CustomControl::Set_Format() {}
void O_CustomControl::Fire_Form() { Open_Control_Form(*this); }
void O_CustomControl::Swap() {}
void O_CustomControl::Init_Swap_Value() {}
void O_CustomControl::Show_Fire_Tree_Search() {}
// With no buffer the control counts as empty, so an O_Control that has it as master clears its own
// data in Init_Data.
T_Logic O_CustomControl::Empty_Data() const { return Logic_True; }

}  // namespace qzv
