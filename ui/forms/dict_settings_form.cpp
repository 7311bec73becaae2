// The common ground of the dictionary-settings forms and the code width rules.
#include "ui/forms/dict_settings_form.h"

#include <cmath>

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "core/system_params.h"
#include "core/text_basics.h"
#include "data/companies.h"
#include "data/message_boxes.h"
#include "data/table_registry.h"
#include "dictionary/code_services.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_saving.h"
#include "dictionary/session_dictionaries.h"
#include "platform/gui/form.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/control_lists.h"
#include "ui/controls/form_ids.h"
#include "ui/controls/root_form.h"

namespace qzv {

namespace {

// The entry takes every setting of the other: O_Dict::Assign, then the properties these forms
// edit that Assign leaves as they were (the general properties, the user prefix and its width,
// the maximum width).
void Take_Dict_Settings(O_Dict& to, const O_Dict& from) {
    // Used in both directions, from the source entry into the form's copy and from the saved copy
    // into the session's entry. A further property that a form edits and Assign does not carry has
    // to be added here, or it is lost both ways.
    to.Assign(from);
    to.F_Force_Text = from.F_Force_Text;
    to.F_Has_Alternate = from.F_Has_Alternate;
    to.F_Save_Dict_Trans = from.F_Save_Dict_Trans;
    to.F_Distr_Is_forced = from.F_Distr_Is_forced;
    to.F_Distr_Is_column = from.F_Distr_Is_column;
    to.f_user_prefix = from.f_user_prefix;
    to.f_user_prefix_width = from.f_user_prefix_width;
    to.F_User_Secured_Access_Type = from.F_User_Secured_Access_Type;
    to.F_Max_Width = from.F_Max_Width;
}

}  // namespace

O_Dict_Settings_Form::O_Dict_Settings_Form(plat::Component* owner) : O_PForm(owner) {}

// The list holds raw pointers that Put_Dict_Copy released into it, so they have to be freed here.
O_Dict_Settings_Form::~O_Dict_Settings_Form() { Clear_Dict_List(); }

void O_Dict_Settings_Form::Create() {
    O_PForm::Create();
    // Set after the base Create, so that these settings are the ones that stand.
    set_System_Form(Logic_True);
    f_no_ctrl_attr = true;
    f_no_bareed = true;
    f_no_form_security = true;
}

// ---- Controls by id -----------------------------------------------------------------------------

std::string O_Dict_Settings_Form::Ctrl_Text(std::string_view id) const {
    // A missing control counts as empty here, as '0' or 0 in the two readers below, and is ignored
    // by the setters, so callers need no test of their own.
    const O_Control* control = Ctrl(id);
    return control == nullptr ? std::string() : control->AsText();
}

T_Logic O_Dict_Settings_Form::Ctrl_Logic(std::string_view id) const {
    const O_Control* control = Ctrl(id);
    return control == nullptr ? Logic_False : control->AsLogic();
}

int O_Dict_Settings_Form::Ctrl_Int(std::string_view id) const {
    const O_Control* control = Ctrl(id);
    return control == nullptr ? 0 : control->AsInt();
}

void O_Dict_Settings_Form::Set_Ctrl_Text(std::string_view id, std::string_view text) {
    if (O_Control* control = Ctrl(id)) control->set_AsText(text);
}

void O_Dict_Settings_Form::Set_Ctrl_Logic(std::string_view id, T_Logic on) {
    if (O_Control* control = Ctrl(id)) control->set_AsLogic(on);
}

void O_Dict_Settings_Form::Set_Ctrl_Int(std::string_view id, int number) {
    if (O_Control* control = Ctrl(id)) control->set_AsInt(number);
}

void O_Dict_Settings_Form::Enable_Ctrl_If(std::string_view id, bool on) {
    O_Control* control = Ctrl(id);
    if (control == nullptr) return;
    if (on)
        control->Enable_Ctrl();
    else
        control->Disable_Ctrl();
}

O_ComboBox* O_Dict_Settings_Form::Combo(std::string_view id) const {
    // Gives null both for an id without a control and for a control of another class, so one test
    // covers the two cases.
    return dynamic_cast<O_ComboBox*>(Ctrl(id));
}

void O_Dict_Settings_Form::Hide_Without_Sites(std::string_view id) {
    if (Get_Session_Main_Params(session_id()).Use_Site_ID() == Logic_True) return;
    if (O_Control* control = Ctrl(id)) control->Put_Mode(CONTROL_IS_ALWAYS_HIDDEN);
}

// ---- The entries offered ------------------------------------------------------------------------

void O_Dict_Settings_Form::Clear_Dict_List() {
    // The chosen entry points into the list, so it is forgotten before the entries are freed,
    // along with the mark that it was written.
    f_dict = nullptr;
    f_written = false;
    f_dict_list.clear_data();
}

void O_Dict_Settings_Form::Put_Dict_Copy(const O_Dict& dict) {
    auto copy = New_Dict();
    Take_Dict_Settings(*copy, dict);
    // Set after the settings are taken, so that the copy belongs to the current company and
    // session whatever the source carried.
    copy->F_Comp_Id = Get_Session_Comp_Id(session_id());
    copy->f_session_id = session_id();
    // An id occurs once in the list: a later copy takes the place of an earlier one, but at the
    // end of the list, not at the old position.
    if (const int at = f_dict_list.Get_index(copy->FId); at >= 0) {
        O_Dict* earlier = f_dict_list.Get_Item(at);
        f_dict_list.Delete(at);
        // The chosen entry may be the very one being replaced; without this line `f_dict` would
        // point to a deleted object.
        if (earlier == f_dict) f_dict = nullptr;
        delete earlier;
    }
    // From here on the list owns the copy, and Clear_Dict_List frees it.
    f_dict_list.Add(copy.release());
}

void O_Dict_Settings_Form::Fill_Dict_Name_Items(bool shown_only) {
    O_ComboBox* names = Combo("DICT_NAME");
    if (names == nullptr) return;
    names->clear_Lists();
    for (int i = 0; i < f_dict_list.count(); ++i) {
        const O_Dict* dict = f_dict_list.Get_Item(i);
        if (shown_only &&
            (dict->Ctrl_Mode() == CONTROL_IS_HIDDEN || dict->F_Dict_Visible != Logic_True))
            continue;
        names->Add_Item(dict->FId, dict->FId, dict->Obj_Name().AText(), dict->Obj_Name().LText());
    }
    names->Refresh_Lists();
    if (names->Items_Count() > 0) names->set_Selected_Item(0);
    // Called even when the combo stayed empty, so that `f_dict` then becomes null.
    Select_Dict();
}

void O_Dict_Settings_Form::Select_Dict() {
    O_ComboBox* names = Combo("DICT_NAME");
    // Reset first, so that each way out without a match leaves no chosen entry behind.
    f_dict = nullptr;
    if (names == nullptr || names->Selected_Item() < 0) return;
    // Fill_Dict_Name_Items stores the id as both values of an item, so the language asked for
    // makes no difference to the id found.
    f_dict = f_dict_list.Get_By_Id(names->Item_Value(names->Selected_Item(), Get_Lang1()));
    if (f_dict != nullptr) Dict2Form();
}

void O_Dict_Settings_Form::Fill_Modules_Items() {
    O_ComboBox* modules = Combo("MODULES");
    if (modules == nullptr) return;
    modules->clear_Lists();
    for (const Text_Line& line : Own_Module_Ids()) {
        const O_Module* module = Get_Module(session_id(), line.text);
        // Consolidation modules are left out, while an id for which no module object is found is
        // still offered.
        if (module != nullptr && module->F_Consolid_Module == Logic_True) continue;
        modules->Add_Item(line.text, line.text, Get_Module_AName(line.text),
                          Get_Module_LName(line.text));
    }
    modules->Refresh_Lists();
    if (modules->Items_Count() > 0) modules->set_Selected_Item(0);
    // With one module or none there is nothing to choose, so the combo is disabled.
    Enable_Ctrl_If("MODULES", modules->Items_Count() > 1);
    Take_Selected_Module();
}

std::string O_Dict_Settings_Form::Take_Selected_Module() {
    const O_ComboBox* modules = Combo("MODULES");
    // Without the combo or a selection the owner module stays as it is and its id is returned.
    if (modules == nullptr || modules->Selected_Item() < 0) return Owner_Module_Id();
    const std::string id = Trim_Text(modules->Item_Value(modules->Selected_Item(), Get_Lang1()));
    set_Owner_Module_Id(id);
    return id;
}

// ---- Writing ------------------------------------------------------------------------------------

T_Logic O_Dict_Settings_Form::Dict_Has_Codes() {
    // Without an entry or a table there is nothing to count, and the answer is '0' with no
    // message.
    if (f_dict == nullptr || f_dict->Table_Info() == nullptr) return Logic_False;
    // A negative count is treated like 0, as no codes.
    if (Dict_Rec_Count(session_id(), *f_dict) <= 0) return Logic_False;
    Show_Error_Msg(Language(), -1124);
    return Logic_True;
}

int O_Dict_Settings_Form::Write_Dict(std::string_view own_module) {
    // Having no entry is not an error: 0 comes back although nothing was written.
    if (f_dict == nullptr) return 0;
    const O_Table_Info* table = f_dict->Table_Info();
    // The table's module goes first; `own_module` is used only for an entry without a table.
    const std::string module_id = table != nullptr ? table->Module_Id() : std::string(own_module);
    const int result = Save_Dict2Disk(module_id, *f_dict);
    // Also turns false on a failed save, so that Take_Written_Dict cannot pass on settings that
    // did not reach the disk.
    f_written = result == 0;
    return result;
}

void O_Dict_Settings_Form::Take_Written_Dict() {
    // Kept apart from Write_Dict so that the session's entry changes only once the save is
    // committed. The mark is used up here, and a second call does nothing.
    if (!f_written || f_dict == nullptr) return;
    f_written = false;
    O_Dict* session_dict =
        Find_Comp_Dict(session_id(), Get_Session_Comp_Id(session_id()), f_dict->FId);
    if (session_dict != nullptr) Take_Dict_Settings(*session_dict, *f_dict);
}

void O_Dict_Settings_Form::Load_Form_Dict_Items(const O_Dict& dict,
                                                const std::function<bool(const O_Control&)>& take) {
    O_ComboBox* selected = Combo("DICT_SELECTED");
    if (selected == nullptr) return;
    // The form is created only to read its controls and is destroyed on return, so nothing but ids
    // and names may be taken from it.
    plat::Owned<plat::Form> form(Create_Form_By_Id(dict.Module_Form_Id(Owner_Module_Id())));
    auto* root = dynamic_cast<U_Abs_form*>(form.get());
    // The combo is cleared only after this test, so if the form cannot be created its old items
    // stay.
    if (root == nullptr) return;
    selected->clear_Lists();
    // A blank first item makes it possible to choose no dictionary.
    selected->Add_Item("", "", "", "");
    O_Controls& controls = root->Form_Controls();
    for (int i = 0; i < controls.count(); ++i) {
        const O_Control* control = controls.Get_Index(i);
        // External controls are passed over before the caller's `take` is asked, so `take` sees
        // neither them nor a null control.
        if (control == nullptr || control->External_Ctrl() || !take(*control)) continue;
        const std::string id = control->Dict_ID();
        const O_Dict* control_dict = Get_Dict_By_Id(session_id(), id);
        if (Is_Empty_Text(id) || control_dict == nullptr) continue;
        selected->Add_Item(id, id, control_dict->Obj_Name().AText(),
                           control_dict->Obj_Name().LText());
    }
    selected->Refresh_Lists();
}

// ---- Code widths --------------------------------------------------------------------------------

int Levels_Code_Width(const int (&levels)[9], bool separator) {
    int width = 0;
    // Stops at the first level that is not above 0 and counts a separator before every level but
    // the first. Levels 2, 3, 4 give 9, or 11 with separators; levels 2, 0, 4 give only 2.
    for (int n = 0; n < 9 && levels[n] > 0; ++n) width += levels[n] + (separator && n > 0 ? 1 : 0);
    return width;
}

int Segments_Code_Width(long double widths_sum, int rows, bool last_row_empty, bool separator) {
    // Rounded to the nearest whole number, because a plain cast would turn a sum of 5.9999 into 5.
    int width = static_cast<int>(std::lround(static_cast<double>(widths_sum)));
    // One separator between neighbouring rows, and an empty last row does not count. A sum of 12
    // over 3 rows gives 14, or 13 when the last row is empty.
    if (separator && rows > 1) width += rows - 1 - (last_row_empty ? 1 : 0);
    return width;
}

int Find_Levels_Gap(const int (&levels)[9]) {
    bool filled = false;
    // Goes from the last level down, so trailing zeros are no gap; a zero counts only below a
    // filled level. Levels 2, 0, 3 give 2, and levels 2, 3 give 0. With several gaps the highest
    // number is returned.
    for (int n = 9; n >= 1; --n) {
        if (levels[n - 1] > 0)
            filled = true;
        else if (filled)
            return n;
    }
    return 0;
}

}  // namespace qzv
