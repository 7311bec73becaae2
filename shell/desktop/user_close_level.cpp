// The approval levels of one user: the grid, its keys, the dictionaries offered, the refusal of
// a repeated dictionary, and the reading and writing of the user's rows.
#include "shell/desktop/user_close_level.h"

#include <string>

#include "core/basic_sessions.h"
#include "core/field_records.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "shell/desktop/dialog_controls.h"
#include "ui/controls/buttons.h"
#include "ui/forms/dict_list_fillers.h"
#include "ui/forms/form_layout.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/db_grid.h"

namespace qzv {

namespace {

// USER_LEVEL_GRID is tied to this table in Create, and User_Level_GridKey_Flds_Event supplies the
// owner part of its rows' keys.
constexpr std::string_view Close_Level_Table = "S_CLOSE_USER_DICT_TBL";
constexpr int Duplicated_Data = -1130;
// The last level offered, itself included: the loop in Create runs from 1 to 9 and so adds nine
// items after "No Level".
constexpr int Highest_Level = 9;

// A saved drop-down column of the levels grid over the field of its id.
O_Combo_Column* Add_Level_Grid_Column(O_Grid& grid, const char* id, std::string_view a_caption,
                                      std::string_view l_caption) {
    // Asking for IS_COMBO must give an O_Combo_Column, since the result is used untested. Both
    // language field names get the same id, so the column reads and writes one field whichever
    // language is active.
    auto* col = dynamic_cast<O_Combo_Column*>(grid.Add_column(id, IS_COMBO));
    col->Caption().Assign(a_caption, l_caption);
    col->Put_Mode(CONTROL_IS_EDITED);
    col->set_Saved(true);
    col->set_Fld_Name_Arab(id);
    col->set_Fld_Name_Latin(id);
    return col;
}

}  // namespace

TUser_Close_Level::TUser_Close_Level(plat::Component* owner) : O_Form(owner) {}

void TUser_Close_Level::Create() {
    O_Form::Create();
    Set_Dialog_Frame(this, "USER_CLOSE_LEVEL", 460, 360, "مستويات الإعتماد",
                     "User Approval Levels");
    F_USER_LEVEL_GRID = Place_Control<O_Grid>(this, "USER_LEVEL_GRID", 10, 10, 440, 300);
    F_USER_LEVEL_GRID->set_ID("USER_LEVEL_GRID");
    F_USER_LEVEL_GRID->set_Table_Info_Name(Close_Level_Table);
    // The handler reads the owner fields when the grid asks for keys, not here, so it can be set
    // before any owner is known.
    F_USER_LEVEL_GRID->Key_Flds_Event = [this](O_Flds& keys) {
        User_Level_GridKey_Flds_Event(keys);
    };
    O_Combo_Column* dict =
        Add_Level_Grid_Column(*F_USER_LEVEL_GRID, "DICT_ID", "الدفاتر", "Dictionaries");
    dict->On_Valid = [this](O_Column* col, int row, T_Logic& ok) {
        DICT_ID_COL_Valid(col, row, ok);
    };
    O_Combo_Column* level = Add_Level_Grid_Column(*F_USER_LEVEL_GRID, "CLOSE_LEVEL",
                                                  "مستوى الإعتماد", "Approval Level");
    level->Add_Item("", "", "بدون مستوى", "No Level");
    // The item's key is the digit alone and only the caption is worded: n = 3 gives the key "3"
    // with the caption "Level 3".
    for (int n = 1; n <= Highest_Level; ++n) {
        const std::string key = std::to_string(n);
        level->Add_Item(key, key, "مستوى " + key, "Level " + key);
    }
    F_Close_Btn = Place_Dialog_Button(this, "Close_Btn", 350, 325, "&إغلاق", "&Close");
    F_Close_Btn->set_OnClick([this](plat::Component* sender) { Close_BtnClick(sender); });
}

// The keys come from the owner fields as they stand at the call, so Show_Owner has to set both
// before it retrieves the grid.
void TUser_Close_Level::User_Level_GridKey_Flds_Event(O_Flds& keys) {
    keys.Add_Text_Fld("OWNER_MODULE_ID", F_Owner_Module_Id);
    keys.Add_Text_Fld("OWNER_COMP_ID", Get_Session_Comp_Id(session_id()));
    keys.Add_Text_Fld("OWNER_USER_ID", F_Owner_User_Id);
}

void TUser_Close_Level::DICT_ID_COL_Valid(O_Column* col, int row, T_Logic& ok) {
    // A blank dictionary passes before the duplicate test, so two rows not yet filled in are not
    // reported as repeating each other. A row that passes leaves ok as the caller set it.
    if (Trim_Text(col->Get_AsText(row)).empty() || col->Duplicate_value(row) != Logic_True) return;
    Show_Error_Msg(Language(), Duplicated_Data);
    ok = Logic_False;
}

void TUser_Close_Level::Close_BtnClick(plat::Component* sender) {
    (void)sender;
    Close();
}

void TUser_Close_Level::Fill_Dicts(std::string_view module_id) {
    auto* dict = dynamic_cast<O_Combo_Column*>(F_USER_LEVEL_GRID->get_column_by_id("DICT_ID"));
    Fill_Combo_Column_With_Dicts_By_Status(module_id, *dict, {dtVoucher}, "", Logic_True);
}

void TUser_Close_Level::Show_Owner(std::string_view user_id, std::string_view module_id) {
    // Showing the same user and module again returns early, which keeps edits not yet saved in the
    // grid. A change of either one reads again.
    if (user_id == F_Owner_User_Id && module_id == F_Owner_Module_Id) return;
    F_Owner_User_Id = user_id;
    F_Owner_Module_Id = module_id;
    // Emptied before the user is tested, because an empty user skips the retrieval and would
    // otherwise still see the previous owner's rows.
    F_USER_LEVEL_GRID->Init_Data();
    if (!F_Owner_User_Id.empty()) F_USER_LEVEL_GRID->Retrieve_Grid();
    // Rows just read are not edits, so the grid starts unchanged for the new owner.
    F_USER_LEVEL_GRID->Set_Grid_Data_Not_Changed();
}

void TUser_Close_Level::Forget_Owner() {
    F_Owner_User_Id.clear();
    F_Owner_Module_Id.clear();
    F_USER_LEVEL_GRID->Init_Data();
}

int TUser_Close_Level::Save_Levels(O_Form& saving_form) {
    // Without an owner the rows would be keyed by an empty OWNER_USER_ID, so nothing is passed to
    // the saving form. This is also the state after Forget_Owner.
    if (F_Owner_User_Id.empty()) return 0;
    return saving_form.Save_Grid_Data(F_USER_LEVEL_GRID);
}

void TUser_Close_Level::Notification(plat::Component* c, plat::Operation op) {
    O_Form::Notification(c, op);
    if (op != plat::Operation::remove) return;
    // The grid and the button are held by plain pointers, so each is cleared when its component is
    // removed and no dangling pointer stays behind.
    if (c == F_USER_LEVEL_GRID) F_USER_LEVEL_GRID = nullptr;
    if (c == F_Close_Btn) F_Close_Btn = nullptr;
}

}  // namespace qzv
