// The edits of the three plain value kinds: O_Text_EDIT for bilingual free texts, O_Num_EDIT
// for numbers with a calculator button and an optional calculated expression, and O_Date_EDIT
// for dates with a calendar button, a Hijri or Gregorian calendar and the company's period
// checks. Each sets the entry kind of its inner mask edit and moves the value between the inner
// edit and the buffers in its own way.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/dates.h"
#include "core/expression_parser.h"
#include "ui/controls/edit_controls.h"

namespace qzv {

class O_Text_EDIT : public O_PreEDIT {
protected:
    explicit O_Text_EDIT(plat::Component* owner);

public:
    // One value per language, a text of 100 characters.
    void Create() override;

    // ---- Overrides.
    void Init_Control_Type() override;
    // Then the inner edit's case: normal right to left, the stored case left to right.
    void set_Language(T_Language language) override;
    // The button shows the "SEARCH" picture.
    void set_Button_Visible(bool on) override;

    // ---- Properties.
    plat::Char_Case CharCase() const { return F_CharCase; }
    // Stores the case and applies it to the inner edit (left to right only).
    void set_CharCase(plat::Char_Case c);

protected:
    void Apply_Char_Case();

    plat::Char_Case F_CharCase = plat::Char_Case::normal;
};

class O_Num_EDIT : public O_PreEDIT {
protected:
    explicit O_Num_EDIT(plat::Component* owner);

public:
    ~O_Num_EDIT() override;

    // A number with the calculator button, not calculated.
    void Create() override;

    // ---- Overrides.
    void Init_Control_Type() override;
    // The inner edit's thousand separators, the edit's initialisation, then the format takes
    // the decimals of the current language's buffer.
    void Init_Data() override;
    // A valid value makes the form recompute the calculated controls that depend on it.
    T_Logic DoValidate() override;
    // The shown number rounded to Decimals into the buffer.
    void Read_Screen() override;
    // The change event, then the control's own expression for row 0.
    void Do_Change_Value() override;
    // The search with a search id, else the calculator below the control.
    void Fire_Click_Button() override;
    // The button shows the "CALCULATOR" picture.
    void set_Button_Visible(bool on) override;

    // ---- Properties.
    bool Thousand_Separators() const { return Thousand_Separator(); }
    void set_Thousand_Separators(bool on) { set_Thousand_Separator(on); }
    T_Logic Signed() const { return Bool_To_Logic(F_Edit->Engine().Signed()); }
    void set_Signed(T_Logic on) { F_Edit->Engine().set_Signed(on == Logic_True); }
    T_Logic Calculated() const { return F_Calculated; }
    void set_Calculated(T_Logic on) { F_Calculated = on; }
    const std::string& Calc_Exp() const { return F_Calc_Exp; }
    void set_Calc_Exp(std::string_view text) { F_Calc_Exp = text; }
    O_Parse_Exp* Parse_Exp() const { return F_Parse_Exp.get(); }

    // ---- Non-virtual operations.
    // Drops the parsed expression and, for a calculated control, parses Calc_Exp anew.
    void Set_Parse_Exp();

protected:
    T_Logic F_Calculated = Logic_False;
    std::string F_Calc_Exp;
    std::unique_ptr<O_Parse_Exp> F_Parse_Exp;
};

class O_Date_EDIT : public O_PreEDIT {
protected:
    explicit O_Date_EDIT(plat::Component* owner);

public:
    // A Gregorian date typed day first with the century and the calendar button.
    void Create() override;

    // ---- Overrides.
    void Init_Control_Type() override;
    // The edit's initialisation; without an OnInitData handler today (Init_Today) or the date
    // of init_date_type.
    void Init_Data() override;
    // The date mask with blank '0' and separator '-', then the buffer shown.
    void Set_Format() override;
    // A blank date becomes "0000-00-00"; a date is checked, then the company's periods or
    // close date, then the control's validation.
    T_Logic DoValidate() override;
    // The buffer's date in Date_Format, without change events.
    void Show_Buffer(T_Language language) override;
    // A changed screen text read in Date_Format into AsDate.
    void Read_Screen() override;
    // The search with a search id, else the calendar beside the control.
    void Fire_Click_Button() override;
    // Today, or the first or last open period's bound of the control's module.
    std::string get_init_date(t_init_date_type kind) const override;
    // The button shows the "CALENDAR" picture.
    void set_Button_Visible(bool on) override;

    // ---- Properties.
    bool Century_On() const { return F_C; }
    // Stores it; SizeInChar 10 with the century, 8 without.
    void set_Century_On(bool on);
    T_Input_Date_Format Date_Format() const { return F_Date_Format; }
    void set_Date_Format(T_Input_Date_Format format) { F_Date_Format = format; }
    T_Date_Type Date_Type() const { return F_Date_Type; }
    void set_Date_Type(T_Date_Type type) { F_Date_Type = type; }
    T_Logic Date_Type_Original() const { return F_Date_Type_Original; }
    // Stores it; on '1' Date_Type takes the program's date type.
    void set_Date_Type_Original(T_Logic on);
    bool Validate_Period() const { return F_Validate_Period; }
    void set_Validate_Period(bool on) { F_Validate_Period = on; }
    bool Init_Today() const { return F_Init_Today; }
    void set_Init_Today(bool on) { F_Init_Today = on; }
    t_init_date_type init_date_type() const { return f_init_date_type; }
    void set_init_date_type(t_init_date_type kind) { f_init_date_type = kind; }

    // The mask of the date format with or without the century.
    static std::string Date_Mask(T_Input_Date_Format format, bool century);

protected:
    // A date of Date_Type carrying the century setting.
    O_Date New_Date() const;

    bool F_C = true;
    T_Input_Date_Format F_Date_Format = DD_MM_YY;
    T_Date_Type F_Date_Type = GREGORIAN;
    T_Logic F_Date_Type_Original = Logic_True;
    bool F_Validate_Period = false;
    bool F_Init_Today = false;
    t_init_date_type f_init_date_type = idnone;
};

}  // namespace qzv
