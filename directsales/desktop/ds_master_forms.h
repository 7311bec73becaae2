// The direct-selling master-data forms: one data-entry form class over a table of members
// (distributor types, bonus units and groups, qualification units and groups, package units,
// sales areas, cartons, item categories, and the coded lists of ds_coded_lists.h). A member
// names its form id, dictionary, master table, the rule by which its key is validated, its
// header fields and its optional detail grid; the few rules a member adds of its own are
// installed by a small function of the member (ds_master_rules.cpp).
#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/enumerations.h"
#include "ui/forms/data_entry_form.h"

namespace qzv {

class O_Column;
class O_Control;
class O_DEFrmProp;
class O_Grid;
class TDS_Master_Form;

// When the key control is validated against the dictionary (the record loaded when it exists).
enum class T_Master_Key_Rule {
    Always,     // at every validation
    On_Change,  // only when its value changed
    Not_Empty,  // an empty key is refused (-1106); a changed one is validated
    Filled,     // an empty key is refused without a message; a changed one is validated
};

enum class T_Master_Ctrl { Edit, Number, Check, Radio, Foreign, Combo, Date };

using T_Radio_Items = std::vector<std::pair<const char*, const char*>>;

// An item of a combo box: the stored value and its captions.
struct T_Master_Combo_Item {
    const char* Value;
    const char* ACaption;
    const char* LCaption;
};

// A header control: its id, the field it is bound to, its kind and look. A control that is not
// saved shows its value only; a display control cannot be entered.
struct T_Master_Field {
    const char* Id;
    const char* Field;
    T_Master_Ctrl Kind;
    const char* ACaption;
    const char* LCaption;
    int Decimals = 0;
    const char* Dict_Id = "";
    T_Radio_Items Radio = {};
    bool Saved = true;
    bool Display = false;
    bool Hidden = false;
    const char* Field_Latin = "";  // a bilingual text: the Latin text's field
    std::vector<T_Master_Combo_Item> Items = {};
    int Key_Order = 0;  // a further key field of the table
    int Page = 0;       // the page (from 0) of a member whose form has pages
    int Size = 0;       // the most characters an edit takes (the column's size); 0: no limit
};

// A column of the detail grid; a column with a dictionary holds that dictionary's codes.
struct T_Master_Column {
    const char* Id;
    const char* Field;
    T_Control_Type Kind;
    const char* ACaption;
    const char* LCaption;
    const char* Dict_Id = "";
    bool Saved = true;
};

// A detail grid, keyed by the member's key field (and, for grids sharing a table, by a kind
// field holding the grid's kind); a grid that is not saved only lists rows.
struct T_Master_Grid {
    const char* Table;
    std::vector<T_Master_Column> Columns;
    bool Counter = true;
    bool Saved = true;
    const char* Id = "DETAIL_GRID";
    const char* Kind_Field = "";
    const char* Kind_Value = "";
    // A title above the grid; none when empty.
    const char* ACaption = "";
    const char* LCaption = "";
    int Height = 0;  // 0: the form's usual grid height
    int Page = -1;   // the page (from 0) holding the grid; below the fields when negative
};

// A page of a member's form: its captions and the shown controls of its first column (its
// further controls stand in a second column beside them); 0 keeps every control in one column.
struct T_Master_Page {
    const char* ACaption;
    const char* LCaption;
    int Column_Rows = 0;
};

struct T_Master_Member {
    const char* Class_Name;  // "T" + form id, the name the menu opens it by
    const char* Form_Id;
    const char* Prop_Id;  // the properties component's id
    const char* Dict_Id;
    const char* Table;
    const char* Key_Field;
    const char* ACaption;
    const char* LCaption;
    T_Master_Key_Rule Key_Rule;
    bool Held;  // a HELD check box
    std::vector<T_Master_Field> Fields;
    std::vector<T_Master_Grid> Grids;  // stacked below the header fields
    // Installs the member's own rules once the form is designed.
    std::function<void(TDS_Master_Form& form)> Rules;
    bool Latin_Name = true;  // the name has a Latin text (LNAME) beside ANAME
    // The id of the name control.
    const char* Name_Id = "NAME";
    // Pages below the key and the name holding the member's fields; none: one column.
    std::vector<T_Master_Page> Pages = {};
};

// Every member, in menu order.
std::span<const T_Master_Member> DS_Master_Members();
// The member of the form id (letter case ignored); none when unknown.
const T_Master_Member* DS_Master_Member(std::string_view form_id);

class TDS_Master_Form : public O_DEForm {
protected:
    TDS_Master_Form(plat::Component* owner, const T_Master_Member& member);

public:
    // The properties component of the member's ids, the key, the names, the member's fields and
    // grid, then the member's rules.
    void Design() override;

    const T_Master_Member& Member() const { return f_member; }
    O_DEFrmProp* Properties() const { return f_prop; }
    O_Control* Key() const { return f_key; }
    // A header control by id; none when the member has no such control.
    O_Control* Ctrl(std::string_view id) const;
    // The first detail grid; none without one.
    O_Grid* Detail() const { return f_grids.empty() ? nullptr : f_grids.front(); }
    // A detail grid by id; none when the member has no such grid.
    O_Grid* Grid(std::string_view id) const;
    const std::vector<O_Grid*>& Grids() const { return f_grids; }
    // The sheet of a page by index (from 0); none for a member without pages.
    plat::WinControl* Page(int index) const;

    // The key's validation by the member's rule, its error shown; runs the after-key steps on
    // success.
    void Key_Validate(O_Control* sender, T_Logic& ok);
    // A levelled code is saved only under its summary father: a key refused for that (and left
    // in its edit) is refused again by the save.
    int Check_Before_Save() override;
    // Run after a successful key validation, in order.
    std::vector<std::function<void()>> After_Key;

private:
    void Add_Field(const T_Master_Field& field, int top);
    // The page control, the fields on their pages and the grids of the pages from top; answers
    // the bottom.
    int Add_Pages(int top);
    // The grid (with its title) on the parent from top; answers the bottom.
    int Add_Grid(const T_Master_Grid& grid, plat::WinControl* parent, int top, int width);
    // The grids below the fields stacked again once the rules have shown or hidden their
    // columns, each as wide as its shown columns, and the form around them.
    void Fit_Grids();

    const T_Master_Member& f_member;
    O_DEFrmProp* f_prop = nullptr;  // owned as components
    O_Control* f_key = nullptr;
    std::vector<O_Grid*> f_grids;
    std::vector<plat::Control*> f_titles;  // beside f_grids: a grid's title, none without one
    std::vector<O_Control*> f_ctrls;
    std::vector<plat::WinControl*> f_pages;
};

// A header control of the field on the parent (the form or one of its sheets), owned by the
// form: its kind, captions, key, saved flag and forced mode.
O_Control* Make_Master_Field_Ctrl(O_Form& form, plat::WinControl* parent,
                                  const T_Master_Field& field, int top);

// A form's header controls by field id, each made by Make_Master_Field_Ctrl.
class T_Master_Ctrls {
public:
    // Makes the field's control on the parent and keeps it under the field's id.
    O_Control* Add(O_Form& form, plat::WinControl* parent, const T_Master_Field& field, int top);
    // Makes the fields' controls one below the other from top, a hidden one taking no row;
    // answers the top below the last shown one.
    int Add_All(O_Form& form, plat::WinControl* parent, std::span<const T_Master_Field> fields,
                int top);
    // The control of that id, or null.
    O_Control* Find(std::string_view id) const;
    // The control's trimmed text; empty when it has no data or is not there.
    std::string Text(std::string_view id) const;

private:
    std::map<std::string, O_Control*, std::less<>> f_ctrls;
};

// Forces the control's mode and shows or hides the control with it: a forced mode alone leaves
// its visibility as it was.
void Force_Master_Ctrl_Mode(O_Control* control, T_Control_Mode mode);

struct T_Form_Class;
// The form class of the member of that class name, made with its member.
T_Form_Class DS_Master_Form_Class(std::string_view class_name);

}  // namespace qzv
