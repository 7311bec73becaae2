// The control with value buffers: one per configured language (a single-valued control keeps
// its value in the language-2 buffer alone) and a swap copy of each, the validation events, the
// state of the focus moves and the change events.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ui/controls/custom_control.h"

namespace qzv {

class O_Control;

// The focus protocol's states of entering and leaving a control.
enum T_Control_Move_Status : int {
    cmsNone,
    cmsTryEnter,
    cmsFailEnter,
    cmsEnter,
    cmsTryExit,
    cmsFailExit,
    cmsExit
};

using T_Init_Data_Event = std::function<void(O_Control* Sender)>;
using TValidateEvent = std::function<void(O_Control* Sender, T_Logic& ok)>;
using T_Display_Event =
    std::function<void(O_Control* Sender, O_Value& Buffer_Value, O_Value& Displayed_value)>;

class O_MedControl : public O_CustomControl {
protected:
    explicit O_MedControl(plat::Component* owner);

public:
    ~O_MedControl() override;

    void Create() override;

    // ---- Virtual operations of this level, in slot order.
    // The colour of the edit part: none here.
    virtual void set_Edit_Color(plat::Color color);
    virtual plat::Color Edit_Color() const;
    // The swap buffer of a language, chosen as Get_Buffer chooses.
    virtual O_Value* Get_Swap_Value(T_Language language) const;
    virtual O_Value* Swap_Val() const;
    // Shows a language's buffer in the edit part; empty here.
    virtual void Show_Buffer(T_Language language);
    // Reads the edit part into the buffer; empty here.
    virtual void Read_Screen();
    // Fires OnChangeValue with the control, unless the control is being read from its form.
    virtual void Do_Change_Value();
    // '1' here: the data hooks leave the screen alone.
    virtual T_Logic Do_Put_Data();
    virtual T_Logic Do_Get_Data();
    // Keep the typed text and adjust it, give the code to the format's levels, set the hint
    // from a record; nothing here.
    virtual void Adjust_Entry_Text();
    virtual void Assign_Level_Text();
    // '1' when the current language's text differs from the text at the last validation.
    virtual T_Logic Changed_Since_Validate() const;
    virtual void Assign_Hint_from_Flds(O_Flds* flds);
    virtual void Fire_Click_Button();
    // The buffer of the language takes the value.
    virtual void assign_value2ctrl(T_Language language, const O_Value& value);
    // The working buffer takes the old value back when the format says they differ.
    virtual void UnDo();
    // '1' when the format says the current language's text differs from the old value's.
    virtual T_Logic Is_Value_Changed() const;

    // ---- Overrides.
    // The language-1 buffer for the first system language of a control that is not
    // single-valued; the language-2 buffer otherwise.
    O_Value* Get_Buffer(T_Language language) const override;
    // The old value, the control's own format and all four buffers take the type.
    void set_Data_Type(T_Data_Type type) override;
    // By data type, on the current language's text without control characters: a number 0,
    // a blank memo, a date without a digit 1-9, a time without such a digit or a Latin letter,
    // the logical '0'; any other value as a code or a text is empty.
    T_Logic Empty_Data() const override;

    // ---- Properties.
    T_Logic Saved2Table() const { return F_Saved2Table; }
    void set_Saved2Table(T_Logic on) { F_Saved2Table = on; }
    const TValidateEvent& OnPreValidate() const { return F_PreValidate; }
    void set_OnPreValidate(TValidateEvent e) { F_PreValidate = std::move(e); }
    const TValidateEvent& OnValidate() const { return F_Validate; }
    void set_OnValidate(TValidateEvent e) { F_Validate = std::move(e); }
    const T_Display_Event& OnDisplayData() const { return F_OnDisplay; }
    void set_OnDisplayData(T_Display_Event e) { F_OnDisplay = std::move(e); }
    const std::string& Key_Group_Id() const { return F_Key_Group_Id; }
    void set_Key_Group_Id(std::string_view id) { F_Key_Group_Id = id; }
    const std::string& Master_Key_Group_Id() const { return F_Master_Key_Group_Id; }
    void set_Master_Key_Group_Id(std::string_view id) { F_Master_Key_Group_Id = id; }
    plat::Component* Ctrl_Concurency() const { return F_Ctrl_Concurency; }
    void set_Ctrl_Concurency(plat::Component* c) { F_Ctrl_Concurency = c; }
    T_Control_Move_Status Exit_Flag() const { return F_Exit_Flag; }
    T_Control_Move_Status Enter_Flag() const { return F_Enter_Flag; }
    const plat::Notify_Event& OnChangeBuffer() const { return F_On_Change_Buffer; }
    void set_OnChangeBuffer(plat::Notify_Event e) { F_On_Change_Buffer = std::move(e); }
    const std::string& Entry_Text() const { return F_Entry_Text; }
    // The format's edit mask.
    std::string Edit_Format() const;

protected:
    std::unique_ptr<O_Value> F_Swap_AValue;
    std::unique_ptr<O_Value> F_Swap_LValue;
    std::unique_ptr<O_Value> F_AValue;
    std::unique_ptr<O_Value> F_LValue;
    T_Logic F_Saved2Table = Logic_False;
    TValidateEvent F_PreValidate;
    TValidateEvent F_Validate;
    T_Display_Event F_OnDisplay;
    std::string F_Key_Group_Id;
    std::string F_Master_Key_Group_Id;
    plat::Component* F_Ctrl_Concurency = nullptr;  // not owned
    T_Control_Move_Status F_Exit_Flag = cmsNone;
    T_Control_Move_Status F_Enter_Flag = cmsNone;
    plat::Notify_Event F_On_Change;
    plat::Notify_Event F_On_Change_Buffer;
    std::string F_Entry_Text;
};

}  // namespace qzv
