// The data control: typed access to its value buffers, the init, get and put data events, the
// drag settings and the inner edit part that shows the value; its display mode shows and
// enables it. O_Basic_Control adds the slave controls the form refreshes from it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "ui/controls/med_control.h"

namespace qzv {

using T_Control_drag_Event = std::function<void(plat::Component* Sender, plat::Component* source)>;
using T_control_drag_valid_Event =
    std::function<void(plat::Component* Sender, plat::Component* source, int& err)>;

class O_Control : public O_MedControl {
protected:
    explicit O_Control(plat::Component* owner);

public:
    ~O_Control() override;

    void Create() override;

    // ---- Virtual operations of this level, in slot order. The working buffer is the buffer
    // of the current language (the language-2 buffer of a single-valued control); the A buffer
    // is the language-1 buffer (the language-2 one when single-valued); the L buffer the
    // language-2 buffer.
    virtual void set_AsDate(std::string_view date);
    virtual std::string AsDate() const;
    virtual void set_OnChangeValue(plat::Notify_Event event);
    virtual plat::Notify_Event OnChangeValue() const;
    // The edit part's mouse and drag events (control_drag.cpp).
    virtual void Edit_Mouse_Down(plat::Component* sender, plat::Mouse_Button button,
                                 plat::Shift_State shift, int x, int y);
    virtual void Edit_Drag_Drop(plat::Component* sender, plat::Component* source, int x, int y);
    virtual void Edit_Drag_Over(plat::Component* sender, plat::Component* source, int x, int y,
                                plat::Drag_State state, bool& accept);
    virtual void set_AsText(std::string_view text);
    // The A buffer takes the text, then the current language's buffer is adjusted.
    virtual void set_AText(std::string_view text);
    virtual void set_LText(std::string_view text);
    // The working buffer's text adjusted by the format, the buffer rewritten with it, unless
    // Dont_Adjust_Ctrl_Value.
    virtual std::string AsText() const;
    virtual std::string AText() const;
    virtual std::string LText() const;
    // Numbers rounded to Decimals.
    virtual void set_AsNum(long double number);
    virtual void set_ANum(long double number);
    virtual void set_LNum(long double number);
    virtual long double AsNum() const;
    virtual long double ANum() const;
    virtual long double LNum() const;
    virtual void set_AsInt(int number);
    // AsNum rounded to the nearest integer.
    virtual int AsInt() const;
    virtual void set_Asboolean(bool on);
    virtual void set_AsLogic(T_Logic logic);
    virtual void set_ALogic(T_Logic logic);
    virtual void set_LLogic(T_Logic logic);
    virtual T_Logic AsLogic() const;
    virtual bool Asboolean() const;
    virtual T_Logic ALogic() const;
    virtual T_Logic LLogic() const;
    // A new value to show for the language's buffer: what OnDisplayData makes of a copy of it.
    virtual std::unique_ptr<O_Value> Get_Displayed_Data(T_Language language);
    // The dictionary row of the current code into the list: 0 and the list left alone here.
    virtual int get_ctrl_flds(O_Flds& flds);
    // The date of get_init_date into AsDate when the format says it is not empty.
    virtual void init_date(t_init_date_type kind);
    // Blank here; date controls give one.
    virtual std::string get_init_date(t_init_date_type kind) const;

    // ---- Overrides.
    // Then the edit part's mouse-down, drag-over and drop events go to the Edit_ operations
    // (control_drag.cpp).
    void on_activate_form() override;
    // The caption shown, then Set_Ctrl_Caption.
    void Refresh_Caption() override;
    // Returns at once for the current mode without a dictionary; else the rules of the mode,
    // then the mode shown: DISPLAYED_NON_STOP visible and disabled, the hidden modes
    // invisible, UNKNOWN as it was, any other enabled and visible.
    void Put_Mode(T_Control_Mode mode) override;
    // '0' without the event; else the event fires and '1'.
    T_Logic Do_Put_Data() override;
    T_Logic Do_Get_Data() override;
    // True when no row was fetched or the code differs from the row's.
    bool last_validate_text_changed() const override;
    // Empties the control (unless its master control holds a value) and puts the defaults
    // in: the dictionary's, then its own; a default counts as a change and is validated with
    // the messages kept back.
    void Init_Data() override;
    // The inherited answer, then the dictionary's and the OnPreValidate event's.
    T_Logic DoPreValidate() override;
    // The entry text adjusted, the dictionary's validation, the form's foreign, first/last and
    // key checks, the OnValidate event; an accepted value becomes the old value.
    T_Logic DoValidate() override;
    // By data type: a number into AsNum, a text into AText (first language) or LText.
    void assign_value2ctrl(T_Language language, const O_Value& value) override;

    // ---- Leaving a page: a control with a cursor of its own (a grid) lets it go.
    virtual void Go_Out() {}

    // ---- Properties and non-virtual accessors.
    // The lines joined become the text of the current language's buffer.
    void set_AsMemo(const Text_Lines& lines);
    std::string ADate() const;
    void set_ADate(std::string_view date);
    std::string LDate() const;
    void set_LDate(std::string_view date);
    const T_Init_Data_Event& OnInitData() const { return F_OnInitData; }
    void set_OnInitData(T_Init_Data_Event e) { F_OnInitData = std::move(e); }
    const T_Init_Data_Event& OnGetData() const { return F_OnGetData; }
    void set_OnGetData(T_Init_Data_Event e) { F_OnGetData = std::move(e); }
    const T_Init_Data_Event& OnPutData() const { return F_OnPutData; }
    void set_OnPutData(T_Init_Data_Event e) { F_OnPutData = std::move(e); }
    const T_Init_Data_Event& After_Select_Search() const { return F_After_Select_Search; }
    void set_After_Select_Search(T_Init_Data_Event e) { F_After_Select_Search = std::move(e); }
    T_Logic drag_over_accept() const { return f_drag_over_accept; }
    void set_drag_over_accept(T_Logic on) { f_drag_over_accept = on; }
    T_Logic drag_begin_accept() const { return f_drag_begin_accept; }
    void set_drag_begin_accept(T_Logic on) { f_drag_begin_accept = on; }
    const T_Control_drag_Event& drag_after_event() const { return f_drag_after_event; }
    void set_drag_after_event(T_Control_drag_Event e) { f_drag_after_event = std::move(e); }
    const T_control_drag_valid_Event& drag_before_event() const { return f_drag_before_event; }
    void set_drag_before_event(T_control_drag_valid_Event e) { f_drag_before_event = std::move(e); }
    Text_Lines& drag_from_ctrls() { return f_drag_from_ctrls; }
    plat::WinControl* edit_ctrl() const { return f_edit_ctrl; }

protected:
    O_Value& Working_Buffer() const { return *asValue(); }
    O_Value& A_Buffer() const;
    O_Value& L_Buffer() const { return *F_LValue; }
    // Shows the current mode: visibility and enabling.
    void Show_Mode();

    T_Init_Data_Event F_OnInitData;
    T_Init_Data_Event F_OnGetData;
    T_Init_Data_Event F_OnPutData;
    T_Init_Data_Event F_After_Select_Search;
    T_Logic f_drag_over_accept = Logic_False;
    T_Logic f_drag_begin_accept = Logic_False;
    T_Control_drag_Event f_drag_after_event;
    T_control_drag_valid_Event f_drag_before_event;
    Text_Lines f_drag_from_ctrls;
    plat::WinControl* f_edit_ctrl = nullptr;  // not owned: set by the concrete control
};

class O_Basic_Control : public O_Control {
protected:
    explicit O_Basic_Control(plat::Component* owner);

public:
    ~O_Basic_Control() override;

    void Create() override;

    const T_Value_Event& Table_Saved_Value_Event() const { return F_Table_Saved_Value; }
    void set_Table_Saved_Value_Event(T_Value_Event e) { F_Table_Saved_Value = std::move(e); }
    T_Logic load_flds() const { return f_load_flds; }
    void set_load_flds(T_Logic on) { f_load_flds = on; }
    // The upper-cased ids of the controls the form refreshes from this one.
    Text_Lines& Slave_Ctrls() { return F_Slave_Ctrls; }

protected:
    T_Value_Event F_Table_Saved_Value;
    T_Logic f_load_flds = Logic_False;
    Text_Lines F_Slave_Ctrls;
};

}  // namespace qzv
