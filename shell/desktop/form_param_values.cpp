// The marked controls of a form as rows of the parameters table: their ids and values collected
// into a parameter list, the list saved, loaded back into the controls or deleted.
#include "shell/desktop/form_param_values.h"

#include "core/basic_sessions.h"
#include "core/password_texts.h"
#include "core/text_basics.h"
#include "data/param_data.h"
#include "data/params_table.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/control_lists.h"
#include "ui/forms/dictionary_form.h"

namespace qzv {

namespace {

// Carries the values of a form's marked controls to and from the parameters table by way of a
// parameter list. A load collects the ids, reads the values stored under a key and applies them,
// or puts the controls at their initial values when the read fails. A save collects ids with
// values and hands the list on, while a delete needs the ids alone. The list is local to one call,
// so nothing is kept between calls, and the variants for a user, a machine or no user differ in
// the key they pass.
constexpr std::string_view No_User = "NO";

// Null covers both a control that is no O_EDIT and an edit that is not coded. Callers read null as
// "the control's own text is in clear".
const O_EDIT* Coded_Edit(const O_Control& control) {
    const auto* edit = dynamic_cast<const O_EDIT*>(&control);
    return edit != nullptr && edit->Edit_Coded() ? edit : nullptr;
}

// Calls the action for every marked control, in the order of the form's control list.
template <class Action>
void For_Saved_Ctrls(O_Form& form, Action action) {
    O_Controls& controls = form.Form_Controls();
    for (int i = 0; i < controls.count(); ++i)
        if (O_Control* control = controls.Get_Index(i); control->Saved2Disk()) action(*control);
}

// Whether the control already holds the stored text: a secret compares exactly (it keeps its
// letter case), any other text trimmed and upper-cased.
bool Holds_Stored_Text(const O_Control& control, std::string_view stored) {
    // Taken in stored form, so a secret is compared coded with coded. For other controls " abc"
    // and "ABC" count as the same text.
    const std::string current = Saved_Ctrl_Text(control);
    if (Is_Secret_Ctrl(control)) return current == stored;
    return Trim_Upper(current) == Trim_Upper(stored);
}

// The value of the id in the list; false when the list has none.
bool Listed_Value(const O_Param_Data_List& list, std::string_view id, std::string& value) {
    // A control without a field name counts as not listed, and value stays untouched, so the
    // caller can try another id.
    if (Is_Empty_Text(id)) return false;
    const O_Param_Data* entry = list.Get_Param_Data(id);
    if (entry == nullptr) return false;
    value = entry->F_Param_Val;
    return true;
}

// A data-entry form whose one record is these values shows it as existing when values were
// found (its buttons then offer the modify and the delete), as new otherwise.
void Show_Values_Record(O_Form& form, bool found) {
    if (form.Form_Type() == ftDE_Form) form.set_RecExist(Bool_To_Logic(found));
}

T_Logic Load_Listed_Values(O_Param_Data_List& list, std::string_view key, O_Form& form) {
    Collect_Param_Ids(form, list);
    // Zero also covers a read that found nothing: the controls then keep their present contents,
    // the answer is still '1', and a data-entry form shows a new record. Only a failed read resets
    // the controls.
    if (Load_Param_Data_List(form.session_id(), key, list) != 0) {
        Init_Saved_Ctrls(form);
        Show_Values_Record(form, false);
        return Logic_False;
    }
    Apply_Param_Values(form, list);
    Show_Values_Record(form, list.count() > 0);
    return Logic_True;
}

}  // namespace

// ---- The stored text of a control -------------------------------------------------------------

bool Is_Secret_Ctrl(const O_Control& control) {
    // The original mode is asked too, so a password control whose current mode was switched is
    // still stored coded.
    return control.Ctrl_Mode() == CONTROL_IS_PASSWORD ||
           control.Ctrl_Org_Mode() == CONTROL_IS_PASSWORD;
}

std::string Saved_Ctrl_Text(const O_Control& control) {
    if (!Is_Secret_Ctrl(control)) return control.AsText();
    const std::string text = control.AsText();
    // A coded edit already returns coded text; without decoding it first the password would be
    // coded twice.
    return Code_Password(Coded_Edit(control) != nullptr ? Decode_Password(text) : text);
}

void Put_Saved_Ctrl_Text(O_Control& control, std::string_view stored) {
    // Mirrors Saved_Ctrl_Text: the text is decoded only for a secret control that does not keep it
    // coded itself. A change to one of the two has to be matched in the other.
    if (Is_Secret_Ctrl(control) && Coded_Edit(control) == nullptr)
        control.set_AsText(Decode_Password(stored));
    else
        control.set_AsText(stored);
}

// ---- The parameter list of a form -------------------------------------------------------------

void Collect_Param_Ids(O_Form& form, O_Param_Data_List& list) {
    list.Clear_Params_id();
    auto add = [&list](const std::string& id) {
        if (!Is_Empty_Text(id)) list.Add_Param_Id(id);
    };
    For_Saved_Ctrls(form, [&](O_Control& control) {
        // The ids have to match the ones Collect_Param_Values writes, since loading and deleting
        // find the rows by them.
        if (control.Single_Value() == Logic_True) {
            add(control.Fld_Name());
            return;
        }
        add(control.Fld_Name_Arab());
        add(control.Fld_Name_Latin());
    });
}

void Collect_Param_Values(std::string_view user_key, O_Form& form, O_Param_Data_List& list,
                          T_Logic include_empty) {
    list.Clear();
    const std::string comp = Get_Session_Comp_Id(form.session_id());
    auto add = [&](t_data_kind kind, const O_Control& control, const std::string& id,
                   const std::string& value) {
        if (Is_Empty_Text(id)) return;
        // The control decides what counts as empty for its kind of data; the value is not simply
        // compared with an empty text.
        if (include_empty == Logic_False && control.Empty_text(value)) return;
        list.Add_Param_kind(comp, user_key, kind, value, id);
    };
    For_Saved_Ctrls(form, [&](O_Control& control) {
        // Asked before the single-value test, so a memo goes out under dkparam with its plain text
        // even when it is single-valued.
        if (control.Data_Type() == IS_MEMO)
            add(dkparam, control, control.Fld_Name(), control.AsText());
        else if (control.Single_Value() == Logic_True)
            add(dkdata, control, control.Fld_Name(), Saved_Ctrl_Text(control));
        else {
            // Two separate entries: with include_empty '0' one language can be left out while the
            // other is stored.
            add(dkdata, control, control.Fld_Name_Arab(), control.AText());
            add(dkdata, control, control.Fld_Name_Latin(), control.LText());
        }
    });
}

void Apply_Param_Values(O_Form& form, const O_Param_Data_List& list) {
    For_Saved_Ctrls(form, [&](O_Control& control) {
        std::string value;
        if (control.Single_Value() == Logic_True) {
            // The field name wins; the upper-cased control name is tried only when the first has
            // no entry. With neither, the control keeps its contents and is not validated.
            if (!Listed_Value(list, control.Fld_Name(), value) &&
                !Listed_Value(list, Upper_Text(control.Name()), value))
                return;
            // An equal text ends the work here, so an unchanged control is neither set again nor
            // validated.
            if (Holds_Stored_Text(control, value)) return;
            Put_Saved_Ctrl_Text(control, value);
        } else {
            if (Listed_Value(list, control.Fld_Name_Arab(), value)) control.set_AText(value);
            if (Listed_Value(list, control.Fld_Name_Latin(), value)) control.set_LText(value);
        }
        // A two-valued control is validated once, after both texts are in place. One left empty is
        // not validated.
        if (control.Empty_Data() == Logic_False) control.DoValidate();
    });
}

void Init_Saved_Ctrls(O_Form& form) {
    For_Saved_Ctrls(form, [](O_Control& control) {
        // Key controls are passed over, so the key entered on the form survives a failed load.
        if (control.Tbl_Key_Order() != 0) return;
        control.Init_Data();
        control.DoValidate();
    });
}

// ---- Loading, saving and deleting -------------------------------------------------------------

T_Logic Load_Form_Values(std::string_view user_key, O_Form& form) {
    O_Param_Data_List list(form.session_id());
    // The key is needed twice: the list carries it as its user, and the load receives it as the
    // key to read under.
    list.set_user_no(user_key);
    return Load_Listed_Values(list, user_key, form);
}

T_Logic Load_Form_Values_Of_Machine(std::string_view machine_key, O_Form& form) {
    O_Param_Data_List list(form.session_id());
    list.set_local_machine_name(machine_key);
    return Load_Listed_Values(list, machine_key, form);
}

T_Logic Load_Form_Values_No_User(O_Form& form) { return Load_Form_Values(No_User, form); }

T_Logic Save_Form_Values(std::string_view user_key, O_Form& form, T_Logic include_empty) {
    O_Param_Data_List list(form.session_id());
    Collect_Param_Values(user_key, form, list, include_empty);
    return Bool_To_Logic(Save_Param_Data_List(form.Owner_Module_Id(), list) == 0);
}

T_Logic Save_Form_Values_No_User(O_Form& form) {
    // Empty values are included, so a field the user has cleared reaches the save instead of being
    // left out.
    return Save_Form_Values(No_User, form, Logic_True);
}

int Delete_Form_Values_Of(std::string_view comp_id, std::string_view user_key, O_Form& form) {
    O_Param_Data_List list(form.session_id());
    // The ids alone tell which rows go; the controls' current values play no part.
    Collect_Param_Ids(form, list);
    return Delete_Param_List(comp_id, user_key, list);
}

int Delete_Form_Values(std::string_view user_key, O_Form& form) {
    return Delete_Form_Values_Of(form.Comp_Id(), user_key, form);
}

int Delete_Form_Values_Of_User(std::string_view user_key, O_Form& form) {
    return Delete_Form_Values(user_key, form);
}

int Delete_Form_Values_No_User(O_Form& form) { return Delete_Form_Values(No_User, form); }

}  // namespace qzv
