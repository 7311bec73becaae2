// The data control's initialisation with its default values, its pre-validation (may it be
// entered) and its validation (is its value acceptable), in the order the form relies on: the
// dictionary first, then the form's checks of the code, then the control's own event.
#include "core/main_settings.h"
#include "core/text_basics.h"
#include "platform/gui/form.h"
#include "ui/controls/data_control.h"
#include "ui/controls/form_data.h"
#include "ui/forms/dictionary_form.h"

namespace qzv {

namespace {

// The system control of the id among the windowed controls inside `container`.
O_CustomControl* Find_Control_By_Id(const plat::WinControl& container, const std::string& id) {
    for (plat::Control* child : container.Controls()) {
        if (auto* control = dynamic_cast<O_CustomControl*>(child); control && control->ID() == id)
            return control;
        if (auto* windowed = dynamic_cast<plat::WinControl*>(child))
            if (O_CustomControl* found = Find_Control_By_Id(*windowed, id)) return found;
    }
    return nullptr;
}

// The state of the form that holds form data, for the form's validation mark.
T_Form_state* Form_State_Of(plat::Form* form) {
    auto* root = dynamic_cast<Form_Data_Owner*>(form);
    return root ? &root->form_data().form_state : nullptr;
}

}  // namespace

void O_Control::Init_Data() {
    Do_Get_Data();
    New_Init_Value();
    if (Is_Empty_Text(F_Master_ControlID)) {
        Clear_Data();
    } else {
        const plat::Form* form = Parent_Form();
        const O_CustomControl* master =
            form ? Find_Control_By_Id(*form, F_Master_ControlID) : nullptr;
        if (master != nullptr && master->Empty_Data() == Logic_True) Clear_Data();
    }
    if (F_OnInitData) F_OnInitData(this);

    T_Logic has_default = Logic_False;
    const bool form_key = is_Form_Key() == Logic_True;
    if (!form_key && F_Dict != nullptr && F_Dict->Has_Default_Value() == Logic_True) {
        Working_Buffer().Assign_Value(&F_Dict->Dict_Default_Value());
        has_default = Logic_True;
    }
    if (!form_key) {
        if (F_Data_Type != IS_LOGIC && Format().not_empty_text(F_Default_Value)) {
            set_AsText(F_Default_Value);
            has_default = Logic_True;
        } else if (F_Data_Type == IS_LOGIC && !Is_Empty_Text(F_Default_Value)) {
            set_AsLogic(Text_To_Logic(F_Default_Value));
            has_default = Logic_True;
        }
    }
    // A default counts as a change: the old value stays empty.
    assign_Old_Value();
    if (has_default == Logic_True) Clear_Old_Value();
    F_Hint.Assign("", "");
    F_Has_Default = has_default;
    if (has_default == Logic_True && Format().not_empty_text(AsText())) {
        Push_Messages_Mode(Logic_True);
        DoValidate();
        Pop_Messages_Mode();
    }
    if (Format().is_not_equal(AsText(), Init_Value().AsText())) Do_Change_Value();
}

T_Logic O_Control::DoPreValidate() {
    T_Logic ok = O_MedControl::DoPreValidate();
    if (ok == Logic_True && F_Dict != nullptr && F_Mode_is_Forced != Logic_True)
        ok = F_Dict->DoPreValidate(Working_Buffer());
    if (ok == Logic_True && F_PreValidate) F_PreValidate(this, ok);
    return ok;
}

T_Logic O_Control::DoValidate() {
    O_Form* form = Get_Control_O_Form(this);
    const bool form_key = is_Form_Key() == Logic_True;
    T_Form_state* form_state = form_key ? Form_State_Of(form) : nullptr;
    Include_Validate_State();
    if (form_state != nullptr) form_state->Include(foValidate);
    // However validation ends, the control leaves it and adjusts its value again.
    struct Validation_End {
        O_Control& control;
        T_Form_state* form_state;
        ~Validation_End() {
            control.F_Dont_Adjust_Ctrl_Value = Logic_False;
            if (form_state != nullptr) form_state->Exclude(foValidate);
            control.Exclude_Validate_State();
        }
    } end{*this, form_state};

    T_Logic ok = Logic_True;
    Adjust_Entry_Text();
    const bool changed = Is_Value_Changed() == Logic_True;
    f_last_value = AsText();
    if (changed) {
        if (form != nullptr && F_Saved2Disk && Is_Editable() == Logic_True && !form_key)
            form->set_DataChanged(Logic_True);
    } else if (F_Validate_On_Change_Only == Logic_True) {
        return Logic_True;
    }
    if (F_Dict != nullptr && !Is_Empty_Text(Name()) && F_Mode_is_Forced != Logic_True)
        ok = F_Dict->DoValidate(Working_Buffer());
    if (ok == Logic_True && form != nullptr) {
        // Each check runs only while the value still stands: a later check that passes must
        // not hide an earlier one that failed.
        if (F_Validate_Foreign == Logic_True || f_valid_type == cvtforiegn)
            ok = execute_error(form->Valid_Foreign_Id(this, Logic_False, f_ctrl_flds.get()));
        if (ok == Logic_True) {
            if (f_valid_type == cvtfirst)
                ok = execute_error(form->Valid_first_Id(this, Logic_False));
            else if (f_valid_type == cvtfirstexist)
                ok = execute_error(form->Valid_first_Id(this, Logic_True));
            else if (f_valid_type == cvtlast)
                ok = execute_error(form->Valid_last_Id(this, Logic_True));
        }
        if (ok == Logic_True && F_Validate_key == Logic_True)
            ok = execute_error(form->Valid_Id(this));
    }
    if (ok == Logic_True && F_Validate) F_Validate(this, ok);
    if (ok == Logic_True) {
        Assign_Level_Text();
        if (Is_Value_Changed() == Logic_True) Buffer_Changed();
        assign_Old_Value();
        Fill_Segment_Texts();
    }
    return ok;
}

}  // namespace qzv
