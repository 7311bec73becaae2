// The dictionary-bound control's field names, how it finds its field in a record, its binding
// to the dictionary entry of its id and the user's attributes of one control-attribute row.
#include <memory>
#include <string>

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "core/system_params.h"
#include "core/text_basics.h"
#include "data/table_registry.h"
#include "dictionary/dict_segments.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/dictionary_permissions.h"
#include "dictionary/session_dictionaries.h"
#include "ui/controls/custom_control.h"
#include "ui/controls/form_data.h"

namespace qzv {

namespace {

// Serves two purposes: as a field name it marks a parameter control, and in an attribute row it
// names the list that Set_User_Attributes reads a parameter from.
constexpr std::string_view Param_Fld = "S_PARAM";

// The last name of a ';'-separated list; a single name as it stands.
std::string Last_Listed_Name(const std::string& names) {
    // "COMP; CODE" gives "CODE", trimmed, while a list ending in ';' gives an empty name. A single
    // name is returned without trimming.
    const std::size_t semicolon = names.rfind(';');
    return semicolon == std::string::npos ? names : Trim_Text(names.substr(semicolon + 1));
}

}  // namespace

// Only the name kind has a field per language; for level, date and detailed the latin flag plays
// no part. No dictionary entry, or any other kind, gives an empty name.
std::string External_Fld_Name(const O_Dict* dict, T_External_Ctrl_Type type, bool latin) {
    if (dict == nullptr) return {};
    switch (type) {
        case ectName:
            return latin ? dict->F_Name_LFld_Name : dict->F_Name_AFld_Name;
        case ectLevel:
            return dict->F_Level_FLD_NAME;
        case ectDate:
            return dict->F_Date_Fld_Name;
        case ectDetailed:
            return dict->F_Detailed_Fld_Name;
        default:
            return {};
    }
}

// ---- Field names ------------------------------------------------------------------------------

std::string O_CustomControl::Fld_Name_Arab() const {
    // The control's own name wins. Only an external control borrows one, and it comes from the
    // master's dictionary entry, not from the control's own.
    if (!Is_Empty_Text(F_Fld_Name_Arab) || !F_External_Ctrl) return F_Fld_Name_Arab;
    return External_Fld_Name(Master_Dictionary(), F_External_Ctrl_Type, false);
}

// Stored upper-cased, so that names can be compared exactly, as O_PreComboBox::Single_Value does.
void O_CustomControl::set_Fld_Name_Arab(std::string_view name) {
    F_Fld_Name_Arab = Upper_Text(name);
}

std::string O_CustomControl::Fld_Name_Latin() const {
    if (!Is_Empty_Text(F_Fld_Name_Latin) || !F_External_Ctrl) return F_Fld_Name_Latin;
    return External_Fld_Name(Master_Dictionary(), F_External_Ctrl_Type, true);
}

void O_CustomControl::set_Fld_Name_Latin(std::string_view name) {
    F_Fld_Name_Latin = Upper_Text(name);
}

// The dictionary's field name stands in only for a control that is saved to disk; one that is not
// saved can be bound to an entry and still have no field name.
std::string O_CustomControl::Fld_Name() const {
    std::string name = Fld_Name_Arab();
    if (Is_Empty_Text(name) && F_Saved2Disk && F_Dict != nullptr) name = F_Dict->AFld_Name();
    return name;
}

// The Latin name follows only for a single value; otherwise it keeps its own and is set
// separately.
void O_CustomControl::set_Fld_Name(std::string_view name) {
    set_Fld_Name_Arab(name);
    if (Single_Value() == Logic_True) set_Fld_Name_Latin(name);
}

void O_CustomControl::set_Master_FldName(std::string_view name) {
    F_Master_FldName_Arab = Upper_Text(name);
}

// Unlike Fld_Name, the dictionary's name is used here whether or not the control is saved to disk.
std::string O_CustomControl::Master_FldName_Arab() const {
    if (!Is_Empty_Text(F_Master_FldName_Arab) || F_Dict == nullptr) return F_Master_FldName_Arab;
    return F_Dict->AFld_Name();
}

std::string O_CustomControl::Master_FldName_Latin() const {
    if (!Is_Empty_Text(F_Master_FldName_Latin) || F_Dict == nullptr) return F_Master_FldName_Latin;
    return F_Dict->LFld_Name();
}

// Logic_False means undecided rather than no: the format may still ask for the value to be left
// unadjusted.
T_Logic O_CustomControl::Dont_Adjust_Ctrl_Value() const {
    if (F_Dont_Adjust_Ctrl_Value != Logic_False) return F_Dont_Adjust_Ctrl_Value;
    return Bool_To_Logic(Format().Dont_Adjust_Text());
}

std::string O_CustomControl::Ctrl_Fld_Name_Arab(int index) const {
    (void)index;
    return Fld_Name_Arab();
}

std::string O_CustomControl::Ctrl_Fld_Name_Latin(int index) const {
    (void)index;
    return Fld_Name_Latin();
}

// A parameter control has "S_PARAM" as its field name, which does not tell it from other parameter
// controls, so its master name is given instead.
std::string O_CustomControl::Ctrl_Fld_Name(int index) const {
    (void)index;
    return Is_Param_Ctrl() ? Master_FldName() : Fld_Name();
}

// Trimmed and upper-cased first, because the name may come from the dictionary and not through the
// upper-casing setter.
bool O_CustomControl::Is_Param_Ctrl() const { return Trim_Upper_Text(Fld_Name()) == Param_Fld; }

// ---- Finding the field --------------------------------------------------------------------------

T_Fld_Name_Rec O_CustomControl::Build_Fld_Name_Rec(int index) const {
    T_Fld_Name_Rec names;
    names.AFld_name = Ctrl_Fld_Name_Arab(index);
    names.LFld_name = Ctrl_Fld_Name_Latin(index);
    // On a data entry form a control without a field name of its own gets no master name, so
    // Get_Fld_From_Flds cannot fill it from a record field that merely has the master's name. On
    // other forms the master name is always a candidate.
    Form_Data_Owner* form = Holding_Root_Form(this);
    const bool data_entry_form = form != nullptr && form->form_data().Form_Type == ftDE_Form;
    if (!Is_Empty_Text(names.AFld_name) || !data_entry_form)
        names.Master_AFld_name = Master_FldName_Arab();
    if (!Is_Empty_Text(names.LFld_name) || !data_entry_form)
        names.Master_LFld_name = Master_FldName_Latin();
    // Lists are cut to their last name before the table letter goes in front; otherwise
    // "COMP;CODE" with the letter B would give "B_COMP;CODE" instead of "B_CODE".
    for (std::string* name :
         {&names.AFld_name, &names.LFld_name, &names.Master_AFld_name, &names.Master_LFld_name})
        *name = Last_Listed_Name(*name);
    if (!Is_Empty_Text(F_Table_Letter) && !Is_Empty_Text(names.AFld_name)) {
        names.Table_Letter_AFld_name = F_Table_Letter + "_" + names.AFld_name;
        names.Table_Letter_LFld_name = F_Table_Letter + "_" + names.LFld_name;
    }
    // Comes after the table letter step, so a name taken from the dictionary here is looked up
    // without the letter.
    if (Is_Empty_Text(names.AFld_name) && F_Dict != nullptr && F_Saved2Disk) {
        names.AFld_name = F_Dict->AFld_Name();
        names.LFld_name = F_Dict->LFld_Name();
    }
    return names;
}

O_Fld* O_CustomControl::Get_Fld_From_Flds(const T_Fld_Name_Rec& names, const O_Flds* flds,
                                          T_Language language) const {
    if (flds == nullptr || flds->count() == 0) return nullptr;
    // A control with a single value uses the first language's names for either language.
    const bool first = language == Get_Lang1() || Single_Value() == Logic_True;
    const std::string* candidates[] = {
        first ? &names.Table_Letter_AFld_name : &names.Table_Letter_LFld_name,
        first ? &names.AFld_name : &names.LFld_name,
        first ? &names.Master_AFld_name : &names.Master_LFld_name};
    // The most specific name comes first and the first one found in the record wins: with the
    // letter B and the field CODE, "B_CODE" is tried, then "CODE", then the master name. Empty
    // names are passed over.
    for (const std::string* name : candidates) {
        if (Is_Empty_Text(*name)) continue;
        if (O_Fld* fld = flds->Fld_Is_Exist(*name)) return fld;
    }
    return nullptr;
}

O_Fld* O_CustomControl::Get_value_From_Flds(O_Flds* flds, T_Language language) const {
    const T_Fld_Name_Rec names = Build_Fld_Name_Rec(0);
    // The names with a table letter need no test here, since they are built only when the Arabic
    // name is not empty.
    if (Is_Empty_Text(names.AFld_name) && Is_Empty_Text(names.LFld_name) &&
        Is_Empty_Text(names.Master_AFld_name) && Is_Empty_Text(names.Master_LFld_name))
        return nullptr;
    return Get_Fld_From_Flds(names, flds, language);
}

std::unique_ptr<O_Flds> O_CustomControl::Master_Flds() const {
    // A parameter control has no key fields; the caller gets an empty list, not a null pointer.
    if (Is_Param_Ctrl()) return std::make_unique<O_Flds>();
    const O_Value* value = asValue();
    if (F_Dict != nullptr) return F_Dict->Key_Flds(value ? value->AsText() : std::string());
    auto flds = std::make_unique<O_Flds>();
    std::string name = Master_FldName();
    if (Is_Empty_Text(name)) name = Fld_Name();
    // Without a value, the field is added with an empty one of the control's data type.
    O_Value empty(F_Data_Type);
    flds->Add_Fld(name, value ? value : &empty);
    return flds;
}

// Gives 0 when the text may be used and -1110 when the code is secured for this session. The codes
// are looked up only if the settings mark the dictionary as secured at all.
int O_CustomControl::Check_Secured_data(std::string_view text) const {
    const std::string dict_id = Dict_ID(), master_id = Dict_Id_Master();
    if (Main_Data().Dict_is_Secured(dict_id, master_id) != Logic_True) return 0;
    return Is_Dict_Code_Secured(session_id(), dict_id, master_id, text) == Logic_True ? -1110 : 0;
}

// The alias is passed with its dot, so "T" reaches the entry as "T."; without an entry there is no
// condition.
std::string O_CustomControl::Dict_Filter(std::string_view alias) const {
    return F_Dict ? F_Dict->Dict_Filter(std::string(alias) + ".", F_Disable_Prefix) : std::string();
}

std::string O_CustomControl::Get_System_Prefix_Filter(std::string_view alias) const {
    return F_Dict ? F_Dict->Get_dict_Prefix_Filter(alias) : std::string();
}

// ---- Binding to the dictionary --------------------------------------------------------------

void O_CustomControl::Load_From_Dict() {
    // A control already bound to this id is left alone, so repeated calls do not undo later
    // changes to it. To read the same entry again, call force_Load_From_Dict.
    if (F_Dict != nullptr && F_Dict->Id() == Dict_ID()) return;
    F_Dict = nullptr;
    // The cached master table belongs to the previous binding, so it is dropped before the new
    // entry is read.
    F_Master_Table_Info = nullptr;
    F_Master_Table_Info_name.clear();
    force_Load_From_Dict();
}

void O_CustomControl::force_Load_From_Dict() {
    const std::string session = session_id();
    O_Dict* dict = Is_Empty_Text(Dict_ID())
                       ? nullptr
                       : Find_Session_Dict(session, Master_Comp_Id(), Dict_ID());
    // An id that is not found leaves the control unbound, so the methods that test F_Dict fall
    // back to the control's own names.
    F_Dict = dict;
    if (dict != nullptr) {
        O_Table_Info* own = F_Master_Table_Info;
        O_Table_Info* dict_table = dict->Table_Info();
        // When the control and the entry hold two separate objects for the same table and module,
        // the control takes the entry's, so both work on one. Load_From_Dict has already cleared
        // its own, so this matters when the forced load is called directly.
        if (own != nullptr && dict_table != nullptr && own != dict_table &&
            own->Table_Id() == dict_table->Table_Id() &&
            own->Module_Id() == dict_table->Module_Id())
            set_Master_Table_Info(dict_table);
        if (dict->Format_Type() == ftSegmented) Load_Dict_Segment_Defs(*dict);
        // The data type is set first because the decimals below are taken only for a number.
        set_Data_Type(dict->Data_Type());
        set_SizeInChar(dict->Format().Length());
        F_Must_Has_Father = dict->F_Must_Has_Father == Logic_True;
        if (F_Data_Type == IS_NUMBER) set_Decimals(dict->Format().Dec());
        // The entry can only restrict the mode: displayed applies unless the control was hidden,
        // hidden always applies, and an editable entry changes nothing. A forced mode is left as
        // it is.
        if (F_Mode_is_Forced != Logic_True) {
            const T_Control_Mode mode = dict->Ctrl_Mode();
            if (Mode_Is_Displayed(mode) && F_Org_Ctrl_Mode != CONTROL_IS_HIDDEN)
                F_Org_Ctrl_Mode = mode;
            else if (Mode_Is_Hidden(mode))
                F_Org_Ctrl_Mode = mode;
        }
        Set_Ctrl_Caption();
        // Names the control already has are kept; the entry only fills the empty ones, and only
        // for a control saved to disk.
        if (F_Saved2Disk) {
            if (Is_Empty_Text(F_Fld_Name_Arab)) F_Fld_Name_Arab = Upper_Text(dict->AFld_Name());
            if (Is_Empty_Text(F_Fld_Name_Latin)) F_Fld_Name_Latin = Upper_Text(dict->LFld_Name());
        }
    } else if (Is_Empty_Text(Dict_ID())) {
        Set_Format();
    }
    const std::string master_id = Dict_Id_Master();
    // A hidden master hides this control as well, even when its own mode is forced, since that
    // flag is not tested here. The mode is put at once, not just remembered as the original one.
    if (const O_Dict* master =
            Is_Empty_Text(master_id) ? nullptr : Get_Dict_By_Id(session, master_id);
        master != nullptr && Mode_Is_Hidden(master->Ctrl_Mode())) {
        F_Org_Ctrl_Mode = master->Ctrl_Mode();
        Put_Mode(F_Org_Ctrl_Mode);
    }
    // Done last, when the data type, size and decimals of the entry are in place.
    Set_Format();
}

// ---- The user's attributes --------------------------------------------------------------------

void O_CustomControl::Set_User_Attributes(O_Flds& flds) {
    // A field of the row, else the parameter of that name in its "S_PARAM" list.
    F_Save2Dict_Trans = flds.AsLogic("Save2Dict_Trans");

    const std::string a_caption = flds.AsText("CTRL_ACAPTION");
    const std::string l_caption = flds.AsText("CTRL_LCAPTION");
    // An empty caption in the row leaves the present one; each language is replaced on its own.
    if (!a_caption.empty()) {
        F_Forced_Cap.set_AText(a_caption);
        Refresh_Caption();
    }
    if (!l_caption.empty()) {
        F_Forced_Cap.set_LText(l_caption);
        Refresh_Caption();
    }
    FPrn_Order = flds.AsInt("PRN_ORDER");

    // "H" and "D" give the ALWAYS modes and any other text means edited. An empty text also yields
    // edited here, but it is never applied because of the test further down.
    const std::string mode_text = Trim_Upper_Text(flds.AsText("CTRL_MODE"));
    const T_Control_Mode mode = mode_text == "H"   ? CONTROL_IS_ALWAYS_HIDDEN
                                : mode_text == "D" ? CONTROL_IS_ALWAYS_DISPLAYED
                                                   : CONTROL_IS_EDITED;

    // The width is the one of the second language: a control showing the first is turned to
    // the second for it and back.
    if (const int width = flds.AsInt("CTRL_WIDTH"); width > 0) {
        const T_Language language = Language();
        const bool turn = language == Get_Lang1();
        if (turn) set_Language(Get_Lang2());
        SetBounds(Left(), Top(), width, Height());
        if (turn) set_Language(language);
    }

    if (!mode_text.empty()) {
        // An ALWAYS mode is final for Put_Mode: one ALWAYS mode is turned into another from the
        // edited mode.
        if (Mode_Is_Always(mode) &&
            (F_Mode == CONTROL_IS_ALWAYS_DISPLAYED || F_Mode == CONTROL_IS_ALWAYS_HIDDEN))
            F_Mode = CONTROL_IS_EDITED;
        // The original mode is read back from F_Mode, not from the row, since Put_Mode may not
        // accept the request: a control in an ALWAYS mode stays there when the row asks for
        // edited.
        Put_Mode(mode);
        F_Org_Ctrl_Mode = F_Mode;
        Init_Mode();
    }

    const std::string default_value = flds.AsText("DEFAULT_VALUE");
    // Without a dictionary id the row's default is taken even when empty, clearing an earlier one.
    // With an id, a text the format counts as empty leaves the earlier default in place.
    if (Is_Empty_Text(Dict_ID()))
        F_Default_Value = default_value;
    else if (Format().not_empty_text(default_value))
        F_Default_Value = default_value;

    F_Force_Default = flds.AsLogic("FORCE_DEFAULT");
    // A forced default turns the saving of empty values off; a row without it does not turn that
    // on again.
    if (F_Force_Default == Logic_True) set_Save_Empty(false);

    // The parameter can only switch the saving of changes on; a control that already has it keeps
    // it whatever the row says.
    if (F_Save_changes == Logic_False &&
        Text_To_Logic(flds.get_text_param(Param_Fld, "S_SAVE_TRANS_LOG")) == Logic_True)
        F_Save_changes = Logic_True;

    // Runs last, so that the control's data is set up after the row's mode and default value have
    // been taken over.
    Init_Data();
}

}  // namespace qzv
