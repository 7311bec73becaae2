// The display boxes: a value of the record the user cannot edit (a total, a name, a computed
// date), painted with the control's caption in the look of an edit box, without a window of its
// own for the value. They load and save like any data control, so a form can show and store a
// value only the program sets. The base paints; the four published kinds differ only in their
// data type and properties.
#pragma once

#include <string>

#include "core/dates.h"
#include "ui/controls/data_control.h"

namespace qzv {

class O_Custom_Display_Edit : public O_Control {
protected:
    explicit O_Custom_Display_Edit(plat::Component* owner);

public:
    ~O_Custom_Display_Edit() override;

    // 120 x 20, displayed without a tab stop, the program's date type.
    void Create() override;

    // ---- Virtual operations of this level.
    // Paints the value of the current language in the box: filled with the defaults'
    // disabled-edit colour, the text in one line in the defaults' edit font, right-aligned when
    // asked and always for a number.
    virtual void Paint_Text(plat::Canvas& canvas, const plat::Rect& rect, bool right_aligned);

    // ---- Overrides.
    // Nothing in a hidden mode; else the control with its caption, the framed or sunken box and
    // the value.
    void Paint(plat::Canvas& canvas) override;
    // Only DISPLAYED_NON_STOP and the hidden modes are taken; any other is ignored.
    void Put_Mode(T_Control_Mode mode) override;
    // The box is painted again, unless the control is hidden.
    void Show_Buffer(T_Language language) override;

    // ---- Non-virtual operations.
    // The box: from the defaults' shadow depth to the edit width in a right-to-left language,
    // from the client width less the edit width to the client width less one otherwise.
    plat::Rect Box_Rect() const;
    // The text the box shows for the current language: a text as it is, a number cut (not
    // rounded) to the format's decimals, a date of Date_Type in Date_Format and the language.
    std::string Box_Text();
    // The display defaults changed: with UseDefaults the edit font, the 3-D setting and the
    // disabled-edit colour of the defaults.
    void Defaults_Changed();

protected:
    T_Date_Format F_Date_Format = DD_MM_YY;
    T_Logic F_Date_Type_Original = Logic_True;
    T_Date_Type F_Date_Type = GREGORIAN;
};

// An untyped value.
class O_Display_Edit : public O_Custom_Display_Edit {
protected:
    using O_Custom_Display_Edit::O_Custom_Display_Edit;
};

// A text of each language.
class O_Display_Text_Edit : public O_Custom_Display_Edit {
protected:
    using O_Custom_Display_Edit::O_Custom_Display_Edit;

public:
    void Create() override;
};

// A number.
class O_Display_Num_Edit : public O_Custom_Display_Edit {
protected:
    using O_Custom_Display_Edit::O_Custom_Display_Edit;

public:
    void Create() override;
};

// A date, shown in its calendar and format.
class O_Display_Date_Edit : public O_Custom_Display_Edit {
protected:
    using O_Custom_Display_Edit::O_Custom_Display_Edit;

public:
    void Create() override;

    T_Date_Format Date_Format() const { return F_Date_Format; }
    void set_Date_Format(T_Date_Format format);
    T_Date_Type Date_Type() const { return F_Date_Type; }
    void set_Date_Type(T_Date_Type type);
    T_Logic Date_Type_Original() const { return F_Date_Type_Original; }
    // '1' makes the date type the program's.
    void set_Date_Type_Original(T_Logic on);
};

}  // namespace qzv
