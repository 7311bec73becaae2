// The code edits: O_EDIT binds a one-line edit to a dictionary entry (codes shown in the entry's
// format, upper-cased when not case-sensitive, the level form of a levelled key, a password kept
// coded), and o_id_edit shows beside the code the Arabic or Latin name of the record it names.
#pragma once

#include <string>
#include <string_view>

#include "ui/controls/edit_controls.h"

namespace qzv {

class O_EDIT : public O_PreEDIT {
protected:
    explicit O_EDIT(plat::Component* owner);

public:
    ~O_EDIT() override;

    void Create() override;

    // ---- Overrides.
    // A control with a client control hands the mode to it; a password edit types in the
    // case typed.
    void Put_Mode(T_Control_Mode mode) override;
    // A code that is not case-sensitive is upper-cased without change events, then validated;
    // a password never.
    T_Logic DoValidate() override;
    // The inner edit upper-cases codes of an entry with a table, never a password.
    void Load_From_Dict() override;
    // A coded password shows nothing; a levelled code shows in its format.
    void Show_Buffer(T_Language language) override;
    // The typed code in its format; a typed password stored coded in the case typed, an
    // untouched one left as stored (so is an emptied secret that is kept when empty).
    void Read_Screen() override;
    // The button shows the "SEARCH" picture.
    void set_Button_Visible(bool on) override;
    void Ctrl_Space_Key() override;
    // The level form of a levelled key part.
    void Shift_Space_Key() override;

    // ---- Properties.
    T_Logic Case_Sensitive() const { return F_Case_Sensitive; }
    void set_Case_Sensitive(T_Logic on) { F_Case_Sensitive = on; }
    bool Edit_Coded() const { return F_Edit_Coded; }
    void set_Edit_Coded(bool on) { F_Edit_Coded = on; }
    // A coded password edit holding a secret the program hands on (a mail or gateway password):
    // an edit emptied by the user keeps the stored value, since empty means unchanged.
    bool Keep_Secret_When_Empty() const { return F_Keep_Secret_When_Empty; }
    void set_Keep_Secret_When_Empty(bool on) { F_Keep_Secret_When_Empty = on; }
    const std::string& Level_Fld_Name() const { return F_Level_Fld_Name; }
    // Reads and writes the format's edit mask.
    void set_Edit_Format(std::string_view mask) { Format().set_Edit_Format(mask); }
    // The slave list takes a copy of the ids.
    void set_Slave_Ctrls(const Text_Lines& ids);

protected:
    void Edit_Changed() override;
    bool Coded_Password() const { return F_Mode == CONTROL_IS_PASSWORD && F_Edit_Coded; }

    bool F_Edit_Coded = false;
    bool F_Keep_Secret_When_Empty = false;
    T_Logic F_Case_Sensitive = Logic_False;
    std::string F_Level_Fld_Name = "ID_LEVEL";
    // Whether the user typed into a coded password since it was last shown.
    bool f_password_typed = false;
    // The coded value a coded password was last shown with.
    std::string f_shown_secret;
};

class o_id_edit : public O_EDIT {
protected:
    explicit o_id_edit(plat::Component* owner);

public:
    ~o_id_edit() override;

    void Create() override;

    // ---- Overrides.
    void Paint(plat::Canvas& canvas) override;
    void set_Language(T_Language language) override;
    // Then the name label beside the edit part.
    void Adjust_Layout() override;
    // The caption width kept, the rest of the width to the name.
    void Put_Edit_Width(int width) override;
    // The names emptied first.
    void Init_Data() override;
    int Fill_From_Flds(O_Flds* flds, T_Which_fld_Type which) override;
    // A validated foreign code shows its name.
    T_Logic DoValidate() override;
    int get_ctrl_flds(O_Flds& flds) override;

    // ---- Properties.
    const std::string& name_afld_name() const { return f_name_afld_name; }
    void set_name_afld_name(std::string_view name);
    const std::string& name_lfld_name() const { return f_name_lfld_name; }
    void set_name_lfld_name(std::string_view name);
    T_External_Ctrl_Type name_external_ctrl_type() const { return F_name_External_Ctrl_Type; }
    void set_name_external_ctrl_type(T_External_Ctrl_Type t) { F_name_External_Ctrl_Type = t; }
    int name_width() const { return f_name_width; }
    void set_name_width(int width);
    std::string name_atext() const { return f_name_values.line(0); }
    void set_name_atext(std::string_view text);
    std::string name_ltext() const { return f_name_values.line(1); }
    void set_name_ltext(std::string_view text);
    // The name of the control's language: Arabic for the first system language.
    std::string name_astext() const;
    void set_name_astext(std::string_view text);
    plat::Label* name_label() const { return f_name_label; }

    // ---- Non-virtual operations.
    // The names from the record (the control's field list when none is given).
    void Fill_Name_From_Flds(const O_Flds* flds = nullptr);
    // The label shows the name of the control's language.
    void Show_Name();

protected:
    std::string f_name_afld_name;
    std::string f_name_lfld_name;
    plat::Label* f_name_label = nullptr;  // owned as a child
    Text_Lines f_name_values{"", ""};     // the Arabic and the Latin name
    T_External_Ctrl_Type F_name_External_Ctrl_Type = ectNone;
};

}  // namespace qzv
