// Record load, clear and moves of the dictionary-driven form: the key controls and key fields,
// the load of the record a key control holds (with the checks of secured, posted and
// system-owned records), copying a row into the controls and grids, clearing the form from a
// control on, and the moves to the first, last, next and previous record in key order.
#include <memory>
#include <string>

#include "core/field_records.h"
#include "core/main_settings.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/record_reads.h"
#include "data/record_writes.h"
#include "data/table_registry.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "platform/gui/page_control.h"
#include "ui/controls/control_lists.h"
#include "ui/controls/control_search.h"
#include "ui/controls/data_control.h"
#include "ui/forms/dictionary_form.h"
#include "ui/grids/data_entry_grid.h"

namespace qzv {

namespace {

// The record values kept in the form's parameter list while a record is shown.
constexpr const char* Kept_Record_Flds[] = {"MODULE_ID", "COMP_ID",   "S_SERIAL", "USER_ID",
                                            "ADD_DATE",  "LAST_DATE", "ADD_TIME", "LAST_TIME"};

// The tab sheet the control lies on (through its parents); none off the sheets.
plat::Tab_Sheet* records_sheet_of(const plat::Control* control) {
    // The walk starts at the parent, so the innermost sheet wins when page controls are nested,
    // and a control that is itself a sheet is not its own answer.
    for (plat::Control* p = control->Parent(); p != nullptr; p = p->Parent())
        if (auto* sheet = dynamic_cast<plat::Tab_Sheet*>(p)) return sheet;
    return nullptr;
}

// The form that owns the control: the first owner that is a form.
const plat::Component* records_owning_form(const plat::Component* control) {
    for (const plat::Component* c = control->Owner(); c != nullptr; c = c->Owner())
        if (dynamic_cast<const plat::Form*>(c) != nullptr) return c;
    return nullptr;
}

// Whether the clear from (Order, Page) keeps the form's own control.
bool records_kept(const O_CustomControl* control, int Order, const plat::Tab_Sheet* page) {
    const plat::Tab_Sheet* sheet = records_sheet_of(control);
    // A clear that starts off the sheets takes everything lying on a sheet, and keeps just the
    // controls off the sheets that come earlier in tab order.
    if (page == nullptr) return sheet == nullptr && control->TabOrder() < Order;
    // The clear starts on a sheet: controls off the sheets count as coming before it and stay.
    if (sheet == nullptr) return true;
    if (sheet == page) return control->TabOrder() < Order;
    // Other sheets go by their page order. With the clear starting on page 1, a control on page 0
    // stays and one on page 2 is cleared, whatever their tab orders.
    return sheet->PageIndex() < page->PageIndex();
}

// A condition line of a key field: numbers bare, other values as literals.
std::string records_key_condition(const O_Fld& fld) {
    const bool number = fld.Data_Type() == IS_NUMBER;
    return fld.Fld_Name() + " = " + (number ? fld.AsText() : Sql_Text_Literal(fld.AsText()));
}

}  // namespace

// ---- Key controls -----------------------------------------------------------------------------

std::string O_Form::navigation_filter() {
    // The form's own filter replaces the dictionary's, they are not joined. With neither, the
    // empty text leaves the moves without an extra condition.
    if (!Is_Empty_Text(f_navigation_filter)) return f_navigation_filter;
    const O_Dict* dict = Get_Dict_By_Id(session_id(), Dict_ID());
    return dict ? dict->f_navigation_filter : std::string();
}

// Falls back to the single main key control when no sorted keys are given, so callers need not
// treat the two cases apart. The list is empty when the form has no key control.
std::vector<O_CustomControl*> O_Form::Form_Key_Controls() const {
    std::vector<O_CustomControl*> keys = Sorted_Key_Controls();
    if (keys.empty())
        if (O_CustomControl* key = Key_Control()) keys.push_back(key);
    return keys;
}

// The null answer for an order nobody holds is what ends the count in Form_Keys_Empty.
O_CustomControl* O_Form::Get_Key_Control(int Order) const {
    for (O_CustomControl* control : Dictionary_Controls())
        if (control->Tbl_Key_Order() == Order) return control;
    return nullptr;
}

// Counts key orders up from 1 and stops at the first gap: with orders 1, 2 and 4 just the first
// two are looked at. An empty automatic number does not count as empty, since the save draws it.
T_Logic O_Form::Form_Keys_Empty() const {
    for (int order = 1;; ++order) {
        const O_CustomControl* control = Get_Key_Control(order);
        if (control == nullptr) return Logic_False;
        if (control->Empty_Data() == Logic_True && control->Auto_Number() == Logic_False)
            return Logic_True;
    }
}

// Same test as Form_Keys_Empty, but over the list of Form_Key_Controls, so gaps in the key orders
// do not end it and the main key control is tested when there are no sorted keys.
T_Logic O_Form::Empty_Key() const {
    for (const O_CustomControl* control : Form_Key_Controls())
        if (control->Empty_Data() == Logic_True && control->Auto_Number() == Logic_False)
            return Logic_True;
    return Logic_False;
}

// A typed key stays as it is. Save_Data calls this between two attempts, so that the next one
// draws a fresh number in place of the one already taken.
void O_Form::Clear_Key_Control() {
    O_CustomControl* key = Key_Control();
    if (key != nullptr && key->Auto_Number() == Logic_True) key->Init_Data();
}

// 0 means that the record was found, but also that there was no key field or no master table to
// look with. Other results are the error of the lookup.
int O_Form::Check_Form_Key_Is_Exist() {
    const std::unique_ptr<O_Flds> keys = Form_Key_Flds();
    if (keys->count() == 0 || Master_Table_Info() == nullptr) return 0;
    O_Flds row;
    return Get_Rec_By_Info(session_id(), Master_Table_Info(), keys.get(), "", row);
}

// The result of the lookup is not passed on. The pointer is never null, and without a master table
// the row it holds is empty.
std::unique_ptr<O_Flds> O_Form::Read_Master_Rec(const O_Flds& Flds) {
    auto row = std::make_unique<O_Flds>();
    if (Master_Table_Info() != nullptr)
        Get_Rec_By_Info(session_id(), Master_Table_Info(), &Flds, "", *row);
    return row;
}

// ---- Loading ----------------------------------------------------------------------------------

int O_Form::Valid_Id(O_CustomControl* Sender) {
    if (Sender == nullptr) return 0;
    // The event runs before Valid_Filter is read, so a filter that the handler sets is already
    // used in this lookup.
    if (Sender->valid_Filter_Event()) Sender->valid_Filter_Event()(Sender);
    return Valid_Form_Id(Sender, Sender->Valid_Filter());
}

// Looks up the record under the form's keys and ends in one of two states: found, with the row
// copied into the form, or a new code. RecExist tells which, as both answer 0. A nonzero result
// refuses the code. A template load copies the values only: the record's serial, close level and
// kept values are not taken over, and the secured, posted and owner checks are skipped.
int O_Form::Valid_Form_Id(O_CustomControl* Sender, std::string_view Filter) {
    if (Sender == nullptr) return 0;
    const bool numbered = Sender->Auto_Number() == Logic_True;
    const bool empty = Sender->Empty_Data() == Logic_True;
    // An empty automatic number goes on, since it stands for a new record whose number is drawn
    // later. Any other empty key leaves the form untouched.
    if (empty && !numbered) return 0;
    // The father code is checked before any state of the form changes, so a return here needs
    // nothing put back.
    if (Sender->max_levels() > 1)
        if (const int error = Check_Code_Father(Sender); error != 0) return error;
    // The state before the lookup is needed twice: to put RecExist back when the code is refused,
    // and to know whether a new code replaces a record that was shown.
    const T_Logic was = RecExist();
    const bool template_load = Load_From_Template() == Logic_True;
    F_record_Close_Level = 0;

    std::unique_ptr<O_Flds> keys = Form_Key_Flds();
    if (Master_Table_Info() != nullptr)
        Add_Table_Key_Flds(session_id(), Master_Table_Info(), *keys);
    // An error of the lookup itself counts as "not found": the code is a new one.
    O_Flds row;
    const bool found =
        keys->count() > 0 && Master_Table_Info() != nullptr &&
        Get_Rec_By_Info(session_id(), Master_Table_Info(), keys.get(), Filter, row) == 0;
    set_RecExist(Bool_To_Logic(found));
    if (found && !template_load) Read_Close_Level(row);
    // A number typed into an automatic key can only call up an existing record, it cannot create
    // one. Forms for which Not_Main_Dict_Form is true are exempt.
    if (numbered && !empty && !found && Not_Main_Dict_Form() == Logic_False) {
        set_RecExist(was);
        return -1106;
    }
    if (found && !template_load) F_Record_Key = row.get_text("S_SERIAL");
    Set_Has_Transaction(Logic_False);
    // Copy_Flds2Form fills this again from the found row. For a new code it stays empty.
    F_Current_Flds.clear();

    const std::string code = Control_Text(*Sender);
    const bool prefix_checked = Sender->Disable_Prefix() == Logic_False;
    int result = 0;
    if (found) {
        if (!template_load) {
            // Must come before the copy, so that the values of a refused record never reach the
            // controls.
            if (Sender->Check_Secured_data(code) != 0) {
                set_RecExist(was);
                return -1110;
            }
            // The dictionary's posted state replaces the one in the row, and both the copy and
            // Check_Not_Posted below then work with it. If it can't be read, the row's own value
            // stands.
            if (O_CustomControl* key = Key_Control(); key && row.Fld_Is_Exist("POSTED")) {
                T_Logic posted = Logic_False;
                if (Get_Dict_Value_Posted(session_id(), key->Dict_ID(), code, posted) == 0)
                    row.put_logic("POSTED", posted);
            }
            if (!empty && prefix_checked)
                if (const int error = Check_System_Prefix(Sender->Dictionary(), code); error != 0)
                    return error;
        }
        // The messages mode is changed for the copy alone. The result is put aside first so that
        // the pop comes before any branch on it.
        Push_Messages_Mode(Logic_True);
        const int copied = Copy_Flds2Form(row);
        Pop_Messages_Mode();
        if (copied != 0) {
            // The +1 keeps the sender itself. With tab order 4 the clear starts from 5, so the
            // code just typed stays and what follows it goes. The failed copy does not refuse the
            // code: the buttons go off and the result is still 0.
            Clear_From_Control(Sender->TabOrder() + 1, records_sheet_of(Sender));
            Set_Data_Entry_Buttons(Logic_False);
        }
        if (!template_load) {
            // A code with others below it must not be deleted from here. The call also leaves its
            // answer in the Has_Transaction flag.
            if (Key_Has_Transaction() == Logic_True)
                Set_Button_Status("SYS_BTN_DELETE", Logic_False);
            Keep_Record_Values(row);
        }
    } else {
        // An automatic number not drawn yet has no code whose prefix could be checked.
        if (!(numbered && empty) && prefix_checked) {
            if (const int error = Check_System_Prefix(Sender->Dictionary(), code); error != 0)
                return error;
            if (const int error = Check_System_Prefix_In_Key(Sender); error != 0) return error;
        }
        // If no record was shown before, nothing is cleared, so entries made ahead of the code are
        // kept.
        if (was == Logic_True) {
            // From an existing record to a new code: what belonged to that record goes.
            Init_slave_controls();
            if (!template_load)
                Clear_From_Control(Sender->TabOrder() + 1, records_sheet_of(Sender));
        }
    }
    Copy_Main_Controls_Data();
    // These checks come after the copy on purpose: the record stays on show and only saving,
    // modifying and deleting are switched off.
    if (found && !template_load && Check_Approval_Access() == Logic_True) {
        if (Check_System_Rec() == Logic_True)
            if (const int owner = Check_Rec_Owner(row); owner != 0) {
                // The error is shown here and 0 returned, so the validation of the key does not
                // fail and the record can still be looked at.
                Execute_Error(owner);
                Set_Data_Entry_Buttons(Logic_False);
                return 0;
            }
        if (Check_Not_Posted(row) != 0 && edit_with_Posted() == Logic_False) {
            Set_Data_Entry_Buttons(Logic_False);
            // Where moving through posted records is allowed, the message is shown here and the
            // code is accepted. Otherwise -1125 goes back to the caller as a refusal.
            if (Navigate_with_Posted() == Logic_True)
                Execute_Error(-1125);
            else
                result = -1125;
        }
    }
    return result;
}

// Loads by the condition alone, with no key fields. Finding nothing also answers 0, so a caller
// has to ask RecExist to tell the two apart.
int O_Form::Valid_Form_by_filter(std::string_view Filter) {
    O_Flds row;
    const bool found =
        Master_Table_Info() != nullptr &&
        Get_Rec_By_Info(session_id(), Master_Table_Info(), nullptr, Filter, row) == 0;
    set_RecExist(Bool_To_Logic(found));
    if (found) F_Record_Key = row.get_text("S_SERIAL");
    Set_Has_Transaction(Logic_False);
    F_Current_Flds.clear();
    const int result = found ? Copy_Flds2Form(row) : 0;
    Copy_Main_Controls_Data();
    return result;
}

// Turns the keys into conditions and puts them in front of the caller's filter, because
// Valid_Form_by_filter takes no key fields. They end up in reverse key order, which does not
// change what matches.
int O_Form::Valid_Form_Key(std::string_view Filter) {
    const std::unique_ptr<O_Flds> keys = Form_Key_Flds();
    std::string where(Filter);
    for (int i = 0; i < keys->count(); ++i)
        if (const O_Fld* fld = keys->Get(i))
            where = And_Condition(records_key_condition(*fld), where);
    return Valid_Form_by_filter(where);
}

// Reads the table twice: Locate_By_Flds finds the serial, then Copy_Disk2Form reads the whole row
// by it.
int O_Form::Disk2Form_By_Flds(const O_Flds& Flds) {
    const int result = Locate_By_Flds(Flds);
    return result != 0 ? result : Copy_Disk2Form();
}

// Moves RecExist and F_Record_Key to the record but leaves the controls alone. When nothing is
// found both are reset, so a later Copy_Disk2Form does nothing. Without a master table neither is
// touched.
int O_Form::Locate_By_Flds(const O_Flds& Flds) {
    if (Master_Table_Info() == nullptr) return -1173;
    O_Flds row;
    const bool found = Get_Rec_By_Info(session_id(), Master_Table_Info(), &Flds, "", row) == 0;
    set_RecExist(Bool_To_Logic(found));
    F_Record_Key = found ? row.get_text("S_SERIAL") : std::string();
    return found ? 0 : -1225;
}

// Relies on RecExist and F_Record_Key set by an earlier lookup. With no current record it answers
// 0 and reads nothing.
int O_Form::Copy_Disk2Form() {
    if (RecExist() != Logic_True) return 0;
    O_Flds row;
    const int result = Get_Rec_By_Serial_Info(session_id(), Master_Table_Info(), F_Record_Key, row);
    return result != 0 ? result : Copy_Flds2Form(row);
}

// Carries on after a control that fails, so the others still get their values, and returns the
// last error. Grids and non-key controls are not touched.
int O_Form::Copy_Disk2Key_Controls(const O_Flds& Flds) {
    int result = 0;
    O_Flds row;
    row.Assign(Flds);
    for (O_CustomControl* control : Form_Key_Controls()) {
        if (const int error = Fill_Control_From_Flds(control, &row, ftFld_Name); error != 0)
            result = error;
        control->Clear_Old_Value();
        control->Init_Swap_Value();
    }
    return result;
}

// The foLoadFromDisk state covers the whole copy, so code run by the filling can tell a load from
// typing. The result is that of the grids alone.
int O_Form::Copy_Flds2Form(const O_Flds& Flds) {
    Add_Form_State(foLoadFromDisk);
    Copy_Flds2Form_Header(Flds);
    const int result = Fill_Grids();
    F_Parent_Module_Id = Flds.get_text("MODULE_ID");
    F_Parent_Comp_Id = Flds.get_text("COMP_ID");
    // A row without this field counts as no template, so the flag of the record shown before does
    // not linger.
    F_Is_Template = Flds.Fld_Is_Exist("IS_TEMPLATE") ? Flds.get_logic("IS_TEMPLATE") : Logic_False;
    Refresh_Calc_Ctrls(0);
    F_Current_Flds.clear();
    F_Current_Flds.Assign(Flds);
    // Must follow all the filling, so that a change mark set by it is dropped and the loaded
    // record starts as unchanged.
    set_DataChanged(Logic_False);
    Remove_Form_State(foLoadFromDisk);
    return result;
}

int O_Form::Copy_Flds2Form_Header(const O_Flds& Flds) {
    // Has to come before the loop, as it would otherwise wipe the values just loaded into the
    // slave controls.
    Init_slave_controls();
    fill_approve_status_from_flds(Flds);
    O_Flds row;
    row.Assign(Flds);
    int result = 0;
    for (O_CustomControl* control : Dictionary_Controls()) {
        if (dynamic_cast<O_Custom_Grid*>(control) != nullptr) continue;
        if (!control->External_Ctrl())
            if (const int error = Fill_Control_From_Flds(control, &row, ftFld_Name); error != 0)
                result = error;
        // Done for external controls too, though they are not filled here. Check_Date_Serial later
        // asks by Swap_Value_Changed whether the date has moved.
        control->Init_Swap_Value();
        // The loaded value is the one an undo gives back and a change is measured from, as the
        // empty value is after a clear. The control whose validation loads the record takes its
        // value at the end of that validation, which still sees its own change.
        if (auto* data = dynamic_cast<O_MedControl*>(control);
            data != nullptr && !data->control_state_is_validate())
            data->assign_Old_Value();
    }
    return result;
}

std::vector<O_Custom_Grid*> O_Form::get_form_grids() const {
    std::vector<O_Custom_Grid*> grids;
    for (O_CustomControl* control : Dictionary_Controls())
        if (auto* grid = dynamic_cast<O_Custom_Grid*>(control)) grids.push_back(grid);
    return grids;
}

// Unlike the header fill, this stops at the first error, and the grids after the failed one are
// not read.
int O_Form::Fill_Grids() {
    for (O_Custom_Grid* grid : get_form_grids()) {
        if (const int error = Fill_Grid(grid); error != 0) return error;
        grid->Init_Swap_Value();
    }
    return 0;
}

int O_Form::Fill_Grid(O_Custom_Grid* Grid) {
    if (Grid == nullptr) return 0;
    const std::unique_ptr<O_Flds> keys = Grid->Key_Flds();
    const int result = Grid->Retrieve_Normal(*keys);
    // The rows read are taken in by the grid's after-retrieve step, as in its own retrieve.
    return result != 0 ? result : Grid->Do_After_Retrieve();
}

void O_Form::Keep_Record_Values(const O_Flds& Flds) {
    for (const char* name : Kept_Record_Flds)
        if (const O_Fld* fld = Flds.Fld_Is_Exist(name)) form_param_list().put(name, fld->AsText());
}

// Empties the whole parameter list, not just the names of Kept_Record_Flds. Init_Form calls it, so
// a parameter put there for another use is lost with each form clear.
void O_Form::Clear_Record_Values() { form_param_list().clear(); }

T_Logic O_Form::Key_Has_Transaction() {
    O_CustomControl* key = Key_Control();
    if (key == nullptr) return Logic_False;
    const O_Dict* dict = key->Dictionary();
    const O_Table_Info* table = dict ? dict->Table_Info() : nullptr;
    bool sons = false;
    if (table != nullptr && dict->max_levels() > 1 && !Is_Empty_Text(dict->AFld_Name())) {
        // A son lies under the code: the next code in order is below it.
        const std::string code = Control_Text(*key);
        // One read is enough, because sons sort directly after their father. For code 12, in a
        // format where 1201 is its son, a next code 1201 gives true and a next code 13 gives
        // false. A failed read counts as no sons.
        O_Flds next;
        sons = Get_First_Rec(session_id(), table->Name(), "",
                             dict->AFld_Name() + " > " + Sql_Text_Literal(code), dict->AFld_Name(),
                             next, nullptr) == 0 &&
               dict->Format().Is_Ancestor(code, next.get_text(dict->AFld_Name())) == Logic_True;
    }
    Set_Has_Transaction(Bool_To_Logic(sons));
    return Has_Transaction();
}

void O_Form::Set_Controls_Has_Trans(T_Logic Value) {
    for (O_CustomControl* control : Dictionary_Controls()) {
        // A control with no mode of its own for this case is left as it is, also when the value is
        // false.
        if (control->Has_Trans_Mode() == CONTROL_IS_UNKNOWN) continue;
        if (Value == Logic_True)
            control->Put_Mode(control->Has_Trans_Mode());
        else
            control->Init_Mode();
    }
}

// ---- Clearing and modes -----------------------------------------------------------------------

void O_Form::Clear_Form() {
    Clear_Sub_Forms();
    Init_Form();
    if (Visible()) {
        Init_Pages();
        for (O_CustomControl* control : Dictionary_Controls())
            if (control->Is_tab_Stop() == Logic_True && control->CanFocus()) {
                control->SetFocus();
                break;
            }
    }
    set_trans_dict_approve_type(org_dict_approve_type());
}

// Brings the form back to a blank new record. Init_Form_Mode also switches on again the buttons
// that Valid_Form_Id turned off for a refused or posted record.
void O_Form::Init_Form() {
    set_approve_status(asnone);
    Clear_Record_Values();
    Init_Form_Mode();
    set_RecExist(Logic_False);
    F_Record_Key.clear();
    Init_Pages();
    // A negative order takes every control, without asking for its page or tab order.
    Clear_From_Control(-1, nullptr);
    Adjust_Main_Controls();
    // Runs after the clear, so the swap values start from the cleared data.
    for (O_CustomControl* control : Dictionary_Controls()) control->Init_Swap_Value();
    set_DataChanged(Logic_False);
}

// Serves both the clear and the validation from a position on, so the two cover the same controls.
// Controls owned by another form are always included, as their tab order says nothing about a
// place on this one. A Page that is not a tab sheet counts as none.
std::vector<O_CustomControl*> O_Form::cleared_controls(int Order, plat::Control* Page) const {
    const auto* page = dynamic_cast<const plat::Tab_Sheet*>(Page);
    std::vector<O_CustomControl*> controls;
    for (int i = 0; i < Form_Controls().count(); ++i) {
        O_Control* control = Form_Controls().Get_Index(i);
        if (Order < 0 || records_owning_form(control) != this ||
            !records_kept(control, Order, page))
            controls.push_back(control);
    }
    return controls;
}

void O_Form::Clear_From_Control(int Order, plat::Control* Page) {
    for (O_CustomControl* control : cleared_controls(Order, Page)) control->Init_Data();
}

void O_Form::Valid_Filled_Control(int Order, plat::Control* Page) {
    for (O_CustomControl* control : cleared_controls(Order, Page))
        if (control->Empty_Data() == Logic_False) control->DoValidate();
}

// What the controls show stays, but counts as a new record: with RecExist false, Save_Data skips
// Check_Current_Record and logs an addition.
void O_Form::Init_New_Form_data() {
    set_RecExist(Logic_False);
    for (O_Custom_Grid* grid : get_form_grids()) grid->Init_Rows_Info();
}

// Looks at direct children of the form only, so a page control nested deeper keeps its page. One
// without pages is skipped, as it has no page 0.
void O_Form::Init_Pages() {
    for (plat::Control* child : Controls())
        if (auto* pages = dynamic_cast<plat::Page_Control*>(child); pages && pages->PageCount() > 0)
            pages->set_ActivePageIndex(0);
}

void O_Form::Init_Form_Mode() {
    for (O_CustomControl* control : Dictionary_Controls()) control->Init_Mode();
    Set_Edit_Buttons_Status(Logic_True);
}

void O_Form::Set_Edit_Buttons_Status(T_Logic OnOff) {
    Set_Data_Entry_Buttons(OnOff);
    Set_Button_Status("SYS_BTN_CLEAR_FORM", OnOff);
}

// The clear button is left out, so the operator can still leave a record that may not be changed.
void O_Form::Set_Data_Entry_Buttons(T_Logic OnOff) {
    for (const char* id : {"SYS_BTN_SAVE", "SYS_BTN_MODIFY", "SYS_BTN_DELETE"})
        Set_Button_Status(id, OnOff);
}

void O_Form::Init_slave_controls() {
    for (O_CustomControl* control : Dictionary_Controls())
        if (!Is_Empty_Text(control->Master_Ctrl_ID())) control->Init_Data();
}

// ---- Moves ------------------------------------------------------------------------------------

int O_Form::First_Record(std::string_view Extra_Condition) {
    return Move_Record(mdFirst, Extra_Condition);
}

int O_Form::Last_Record(std::string_view Extra_Condition) {
    return Move_Record(mdLast, Extra_Condition);
}

int O_Form::Next_Record(std::string_view Extra_Condition) {
    // Any failure of the move, also a missing master table, is told as -1103. Prev_Record does the
    // same with -1104.
    return Move_Record(mdNext, Extra_Condition) != 0 ? -1103 : 0;
}

int O_Form::Prev_Record(std::string_view Extra_Condition) {
    return Move_Record(mdPrev, Extra_Condition) != 0 ? -1104 : 0;
}

void O_Form::Do_First(plat::Component* Sender) {
    (void)Sender;
    do_move(OnFirst, [this](std::string_view filter) { return First_Record(filter); });
}

void O_Form::Do_Last(plat::Component* Sender) {
    (void)Sender;
    do_move(OnLast, [this](std::string_view filter) { return Last_Record(filter); });
}

void O_Form::Do_Next(plat::Component* Sender) {
    (void)Sender;
    do_move(OnNext, [this](std::string_view filter) { return Next_Record(filter); });
}

void O_Form::Do_Prev(plat::Component* Sender) {
    (void)Sender;
    do_move(OnPrev, [this](std::string_view filter) { return Prev_Record(filter); });
}

// A handler replaces the built-in move entirely, including its messages. Without one the move runs
// only with default events on, and its result goes to Execute_Error even when it is 0.
void O_Form::do_move(const plat::Notify_Event& hook,
                     const std::function<int(std::string_view)>& move) {
    if (hook) {
        hook(this);
        return;
    }
    if (F_Default_Events != Logic_True) return;
    const std::string filter = navigation_filter();
    Execute_Error(move(filter));
}

int O_Form::Move_Record(T_Move_Direction Direction, std::string_view Extra_Condition) {
    // Answers 0, as after a move, so no error is shown when the operator chooses to stay.
    if (Confirm_Form_Data_Changed() == Logic_False) return 0;
    O_CustomControl* key = Key_Control();
    if (key == nullptr) return 0;
    std::string condition(Extra_Condition);
    if (const O_Dict* dict = key->Dictionary())
        condition = And_Condition(condition, dict->Get_dict_Prefix_Filter(""));
    // The keys are taken while the controls still hold the current record, because Do_Clear_Form
    // below empties them.
    const std::unique_ptr<O_Flds> keys = Form_Key_Flds();
    O_Flds row;
    const int result =
        Read_Neighbour_Record(key, Master_Table_Info(), condition, Direction, row, *keys);
    // Leaving before the clear keeps the current record on show when there is no neighbour.
    if (result != 0) return result;
    Do_Clear_Form();
    // Every key control takes the row's value, not only the main one: with more than one key
    // control the cleared ones would otherwise look the record up under empty keys.
    Copy_Disk2Key_Controls(row);
    key->DoValidate();
    return 0;
}

// Builds one condition from the caller's part, the dictionary filter and the control's own filter,
// then reads a single row. The filter event again runs before Valid_Filter is read.
int O_Form::Read_Neighbour_Record(O_CustomControl* Control, const O_Table_Info* Table,
                                  std::string_view Condition, T_Move_Direction Direction,
                                  O_Flds& Row, const O_Flds& Key_Flds) {
    if (Table == nullptr) return -1173;
    std::string condition(Condition);
    if (Control != nullptr) {
        condition = And_Condition(condition, Control->Dict_Filter("A"));
        if (Control->valid_Filter_Event()) Control->valid_Filter_Event()(Control);
        condition = And_Condition(condition, Control->Valid_Filter());
    }
    std::string order;
    for (int i = 0; i < Key_Flds.count(); ++i)
        order += (order.empty() ? "" : ",") + Upper_Text(Key_Flds.Get(i)->Fld_Name());
    const O_Fld* last = Key_Flds.count() > 0 ? Key_Flds.Get(Key_Flds.count() - 1) : nullptr;
    // Only the last key field is compared with the current record: with DOC_NO at 15, next asks
    // for DOC_NO > 15 and previous for DOC_NO < 15, the value written as a text literal. First and
    // last skip this, so the current key has no say in them.
    if (last != nullptr && (Direction == mdNext || Direction == mdPrev))
        condition =
            And_Condition(condition, last->Fld_Name() + (Direction == mdNext ? " > " : " < ") +
                                         Sql_Text_Literal(last->AsText()));
    const std::string sid = session_id();
    // The sort order is the same for all four moves. Next is the first row above the current key,
    // previous the last row below it.
    if (Direction == mdNext || Direction == mdFirst)
        return Get_First_Rec(sid, Table->Name(), "", condition, order, Row, nullptr);
    return Get_Last_Rec(sid, Table->Name(), "", condition, order, Row, nullptr);
}

}  // namespace qzv
