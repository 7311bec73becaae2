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
    // A single-valued text control keeps the text as typed and takes it adjusted by the
    // dictionary and the format, unless Dont_Adjust_Ctrl_Value.
    virtual void Adjust_Entry_Text();
    // The format's levels take the code's parts (formats of several levels).
    virtual void Assign_Level_Text();
    // '1' when the current language's text differs from the text at the last validation.
    virtual T_Logic Changed_Since_Validate() const;
    // Each hint text takes the record's texts of the dictionary's name fields of its language,
    // joined with " ; "; a nil or empty record blanks both.
    virtual void Assign_Hint_from_Flds(O_Flds* flds);
    virtual void Fire_Click_Button();
    // The buffer of the language takes the value.
    virtual void assign_value2ctrl(T_Language language, const O_Value& value);
    // The working buffer takes the old value back when the format says they differ.
    virtual void UnDo();
    // '1' when the format says the current language's text differs from the old value's.
    virtual T_Logic Is_Value_Changed() const;

    // ---- Overrides.
    // The field list emptied, the buffers take the initial value, the old value the working
    // buffer; no value validated, no exit tried.
    void Clear_Data() override;
    // The language-1 buffer for the first system language of a control that is not
    // single-valued; the language-2 buffer otherwise.
    O_Value* Get_Buffer(T_Language language) const override;
    // Fills the buffers from the record's fields (nil: Init_Data) and shows them: 0, or -1110
    // for a code hidden from the user (placed and shown all the same). An "S_PARAM" control
    // with master names reads its parameter of the record's "S_PARAM" field.
    int Fill_From_Flds(O_Flds* flds, T_Which_fld_Type which) override;
    // Each buffer exchanged with its swap copy; the swap copies taken from the buffers.
    void Swap() override;
    void Init_Swap_Value() override;
    // The focus protocol: entering asks DoPreValidate (a refused entry moves the focus on; a
    // cycle in which every control refused drops the form's focus), leaving asks DoValidate
    // (a refused exit keeps the focus), except while the form clears, closes, hides or moves
    // the focus itself.
    void DoEnter() override;
    bool DoExit() override;
    // The old value, the control's own format and all four buffers take the type.
    void set_Data_Type(T_Data_Type type) override;
    // By data type, on the current language's text without control characters: a number 0,
    // a blank memo, a date without a digit 1-9, a time without such a digit or a Latin letter,
    // the logical '0'; any other value as a code or a text is empty.
    T_Logic Empty_Data() const override;

    // ---- Non-virtual operations.
    // The buffer shown: OnPutData, else Show_Buffer; the screen read: OnGetData, else
    // Read_Screen (nothing for a hidden control). Neither fires the buffer handlers.
    void DoBuffer2Screen(T_Language language);
    void DoScreen2Buffer();
    // The old value takes the working buffer.
    void assign_Old_Value();
    // '1' when the format says a buffer differs from its swap copy.
    T_Logic Swap_Value_Changed() const;
    // Fires OnChangeBuffer; an emptied key control releases the form's record lock.
    void Buffer_Changed();
    // A zero-padded all-digit code loses its padding when an editable text control is entered.
    void Clear2Empty_String();
    // A segmented dictionary's segments take their parts of the code.
    void Fill_Segment_Texts();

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
    // The handlers of the buffers' changes: a default value comes back into an emptied buffer
    // (the language-2 buffer only of an IS_EDIT control) and replaces any value when forced;
    // a forced dictionary default fills a control whose master table is not the form's; the
    // buffer is shown and the change reported.
    void AValue_Changed();
    void LValue_Changed();
    // Whether the dictionary's forced default fills the control: on an O_Form whose master
    // table is not the control's.
    bool Dict_Default_Forced() const;
    // The control's own writes leave the handlers out: detached while the count is above 0.
    void Detach_Buffer_Events() const { ++f_buffer_events_detached; }
    void Attach_Buffer_Events() const { --f_buffer_events_detached; }
    struct Buffer_Events_Detached {
        explicit Buffer_Events_Detached(const O_MedControl& c) : control(c) {
            control.Detach_Buffer_Events();
        }
        ~Buffer_Events_Detached() { control.Attach_Buffer_Events(); }
        Buffer_Events_Detached(const Buffer_Events_Detached&) = delete;
        Buffer_Events_Detached& operator=(const Buffer_Events_Detached&) = delete;
        const O_MedControl& control;
    };

    // Reading AsText may rewrite the buffer with its adjusted text: a write of the control's
    // own even on a const control.
    mutable int f_buffer_events_detached = 0;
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
