// The level-data dialog of a levelled code.
#include "ui/forms/level_data.h"

#include <algorithm>

#include "core/code_formats.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "dictionary/dictionary_entries.h"
#include "ui/controls/buttons.h"
#include "ui/controls/check_box.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/control_search.h"
#include "ui/controls/typed_edits.h"
#include "ui/forms/dialog_controls.h"

namespace qzv {

namespace {

// Splits a levelled code into its father's code and the number within the level, lets the user
// change them, and joins them again. Copy_Ctrl2Form takes the parent control's code apart into
// Father_Id, Id_In_Level and Level, and Copy_Form2Ctrl builds the new code on OK. Those members
// are the working state: Read_Values fills them from the edits and Show_Values puts them back, so
// a check reads first and shows afterwards. The parent control is watched rather than owned, and
// its format sets the level widths.
constexpr int Invalid_Data = -1108;

// One shared format that stands in while there is no parent control, so that format() can still
// return a reference.
O_Format& no_format() {
    static O_Format format;
    return format;
}

}  // namespace

TLevel_Data::TLevel_Data(plat::Component* owner) : O_Form(owner) {}

// Ends the free notification, so the parent control does not keep a link to a destroyed dialog.
TLevel_Data::~TLevel_Data() { set_Parent_Ctrl(nullptr); }

void TLevel_Data::Create() {
    O_Form::Create();
    Set_Dialog_Frame(this, "Level_Data", 360, 150, "بيانات المستويات", "Levels Data");
    Place_Form_Properties(this, "LEVEL_DATA");
    FATHER_ID = Place_Dialog_Edit(this, "FATHER_ID", 10, "رقم المستوي الأعلى", "Father ID",
                                  CONTROL_IS_EDITED);
    FATHER_ID->set_SizeInChar(40);
    FATHER_ID->set_OnValidate([this](O_Control* sender, T_Logic& ok) {
        // An unchanged father is not checked again, because a successful check empties the number
        // in the level.
        if (sender->Is_Value_Changed() == Logic_True) ok = Execute_Error(Valid_Father_Code());
    });
    ID_IN_LEVEL = Place_Dialog_Edit(this, "ID_IN_LEVEL", 40, "الرقم في المستوي", "Id in Level",
                                    CONTROL_IS_EDITED);
    LEVEL = Place_Captioned(plat::Make<O_Num_EDIT>(this), this, "LEVEL", 10, 70, 180, 130,
                            "المستوى المطلوب", "Required Level", CONTROL_IS_EDITED);
    LEVEL->set_SizeInChar(1);
    LEVEL->set_Decimals(0);
    LEVEL->set_OnValidate([this](O_Control* sender, T_Logic& ok) {
        if (sender->Is_Value_Changed() != Logic_True) return;
        Read_Values();
        ok = Execute_Error(Valid_Level());
        Show_Values();
    });
    DETAILED = Place_Captioned(plat::Make<O_CHECKBOX>(this), this, "DETAILED", 200, 70, 100, 0, "",
                               "", CONTROL_IS_HIDDEN);
    DETAILED->set_Fld_Name("DETAILED");
    DETAILED->set_External_Ctrl(true);
    OK_Btn = Place_Dialog_Button(this, "OK_Btn", 60, 110, "م&وافق", "&OK");
    OK_Btn->set_OnClick([this](plat::Component* sender) { OK_BtnClick(sender); });
    Cancel_Btn = Place_Dialog_Button(this, "Cancel_Btn", 200, 110, "&غير موافق", "C&ancel");
    Cancel_Btn->set_OnClick([this](plat::Component* sender) { Cancel_BtnClick(sender); });
    // The filter is built at search time, so it follows the level wanted at that moment.
    FATHER_ID->set_Search_Query_Filter_Event([this](O_CustomControl* sender, O_Flds&) {
        sender->set_SQL_Where(Father_Search_Filter());
    });
}

void TLevel_Data::Show_Values() {
    FATHER_ID->set_AsText(Father_Id);
    // The size is set before the text, since the width of the edit depends on the level.
    ID_IN_LEVEL->set_SizeInChar(Id_In_Level_Size);
    ID_IN_LEVEL->set_AsText(Id_In_Level);
    LEVEL->set_AsText(std::to_string(Level));
    // What is shown counts as checked: only the operator's changes are validated again.
    FATHER_ID->assign_Old_Value();
    LEVEL->assign_Old_Value();
}

void TLevel_Data::Read_Values() {
    Father_Id = FATHER_ID->AsText();
    Id_In_Level = ID_IN_LEVEL->AsText();
    Level = Str_To_Int(LEVEL->AsText());
}

int TLevel_Data::Valid_Father_Code() {
    Read_Values();
    const O_Dict* dict = FATHER_ID->Dictionary();
    // The code is looked up just when its dictionary has a table. A failed lookup returns at once,
    // leaving the level and the shown values as they were.
    if (dict != nullptr && dict->Table_Info() != nullptr)
        if (const int error =
                Valid_Foreign_Key_Id(FATHER_ID, Logic_True, Logic_True, Logic_False, nullptr, "");
            error != 0)
            return error;
    const int result = Valid_Father_Id();
    Show_Values();
    return result;
}

void TLevel_Data::OK_BtnClick(plat::Component*) {
    // A refused father keeps the dialog open and the parent control unchanged.
    if (FATHER_ID->DoValidate() != Logic_True) return;
    Read_Values();
    Copy_Form2Ctrl();
    Close();
}

// Closes without Copy_Form2Ctrl, so the parent control keeps its code.
void TLevel_Data::Cancel_BtnClick(plat::Component*) {
    FATHER_ID->Init_Data();
    Father_Id.clear();
    Close();
}

// Moves the free notification from the old control to the new one; Notification then clears the
// pointer if the control is destroyed first. Null just detaches.
void TLevel_Data::set_Parent_Ctrl(O_CustomControl* control) {
    if (f_parent_ctrl != nullptr) RemoveFreeNotification(f_parent_ctrl);
    f_parent_ctrl = control;
    if (control != nullptr) FreeNotification(control);
}

void TLevel_Data::Notification(plat::Component* c, plat::Operation op) {
    O_Form::Notification(c, op);
    if (op == plat::Operation::remove && c == f_parent_ctrl) f_parent_ctrl = nullptr;
}

O_Format& TLevel_Data::format() const {
    return f_parent_ctrl ? f_parent_ctrl->Format() : no_format();
}

void TLevel_Data::Copy_Ctrl2Form() {
    if (f_parent_ctrl == nullptr) return;
    O_Format& f = format();
    const std::string code = Control_Text(*f_parent_ctrl);
    // Level 1 has no father, so the dialog starts at level 2 or deeper.
    Level = std::max(2, f.Get_Level(code));
    Father_Id = f.Level_Text(code, Level - 1);
    Prepare_Level_Id();
    const int width = f.Level_Width(Level);
    // Positions count from 1. If the code through this level is 6 long and the level is 3 wide,
    // the copy starts at 6 - 3 + 1 = 4 and takes the last three characters.
    Id_In_Level = Copy_Text(code, f.Level_Length(Level) - width + 1, width);
    FATHER_ID->set_Dict_ID(f_parent_ctrl->Dict_ID());
    FATHER_ID->Load_From_Dict();
    Show_Values();
}

void TLevel_Data::Prepare_Level_Id() {
    const int levels = format().Max_levels();
    // A level outside the format has no width to ask for, so the edit falls back to 20 characters.
    Id_In_Level_Size = Level >= 1 && Level <= levels ? format().Level_Width(Level) : 20;
    ID_IN_LEVEL->Format().set_Pad_Zero(FATHER_ID->Format().Pad_Zero());
}

void TLevel_Data::Copy_Form2Ctrl() {
    if (f_parent_ctrl == nullptr) return;
    O_Format& f = format();
    std::string code = f.Get_Net_Text(Father_Id) + f.Separator() + Id_In_Level;
    const std::string empty_code = f.Adjust_Format_Text("");
    const int built = Text_Length(code);
    // Fills up the levels below from the empty code: if that is 9 long and the built code 6,
    // characters 7 to 9 are added. A built code of full length gets nothing.
    if (Text_Length(empty_code) > built) code += Copy_Text(empty_code, built + 1, -1);
    Put_Control_Text(*f_parent_ctrl, code);
}

// The new code goes one level below its father, so a father at the last level is refused: with
// three levels, a father at 2 gives 3, and one at 3 gives -1108. The number is emptied because it
// belonged to the former father.
int TLevel_Data::Valid_Father_Id() {
    const int father_level = format().Get_Level(Father_Id);
    if (father_level >= format().Max_levels()) return Invalid_Data;
    Level = father_level + 1;
    Prepare_Level_Id();
    Id_In_Level.clear();
    return 0;
}

int TLevel_Data::Valid_Level() {
    if (Level > format().Max_levels()) return Invalid_Data;
    Prepare_Level_Id();
    return 0;
}

std::string TLevel_Data::Father_Search_Filter() const {
    std::string filter = "DETAILED = " + Sql_Text_Literal("0");
    const O_Dict* dict = f_parent_ctrl ? f_parent_ctrl->Dictionary() : nullptr;
    // Limits the search to fathers one level up, when the dictionary names a level field: for
    // Level 3 the field must equal 2.
    if (Level > 1 && dict != nullptr && !Is_Empty_Text(dict->F_Level_FLD_NAME))
        filter += " And " + dict->F_Level_FLD_NAME + " = " + std::to_string(Level - 1);
    return filter;
}

void Show_Level_Data(O_CustomControl& control) {
    plat::Owned<TLevel_Data> form{plat::Make<TLevel_Data>(nullptr)};
    // The local owner frees the form on return, so the form must not release itself on closing as
    // well.
    form->set_release_On_Close(false);
    form->set_session_id(control.session_id());
    form->set_Parent_Ctrl(&control);
    form->set_Dict_ID(control.Dict_ID());
    form->set_Language(control.Language());
    form->Start_Form(form.get());
    // Needs the parent control set above, and comes before showing so that the dialog opens with
    // the code already split.
    form->Copy_Ctrl2Form();
    form->Show_Form(Logic_False, Logic_True);
}

}  // namespace qzv
