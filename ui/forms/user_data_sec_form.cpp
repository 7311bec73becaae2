// The user data security form: one user's code rows of one dictionary.
#include "ui/forms/user_data_sec_form.h"

#include "core/basic_sessions.h"
#include "core/field_records.h"
#include "core/text_basics.h"
#include "data/record_reads.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "ui/controls/buttons.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/display_boxes.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/form_layout.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

// Keeps the list of codes that one user has rows for in a single dictionary. Design places the
// controls and hooks them to the handlers below, which run in this order: the start handler sets
// the title and names, an accepted user code or the Load button fills the grid through
// Load_User_Rows, and the process handler saves it. Data_GRIDKey_Flds_Event builds the key that
// the grid and ID_CODE_Valid share. f_dict_id is trimmed and upper-cased once here, so the column,
// the key and the lookups all use one spelling.
TO_User_Data_sec::TO_User_Data_sec(plat::Component* owner, std::string_view dict_id)
    : TData_Security_Form(owner), f_dict_id(Upper_Text(Trim_Text(dict_id))) {}

void TO_User_Data_sec::Design() {
    set_Name("O_USER_DATA_SEC");
    set_ClientWidth(520);
    set_Designed_ClientHeight(440);
    set_Position(plat::Form_Position::screen_center);

    O_PFrmProp* prop = Place_Process_Properties(this, "O_USER_DATA_SEC");
    // The title comes from the dictionary's security type in O_PFrmProp1StartForm, so the menu
    // caption must not replace it.
    prop->set_Caption_From_Menu(false);
    prop->set_clear_after_process(Logic_False);
    prop->OnStartForm = [this](plat::Component* sender) { O_PFrmProp1StartForm(sender); };
    prop->OnDoIt = [this](plat::Component* sender) { O_PFrmProp1DoIt(sender); };
    prop->After_Commit = [this](plat::Component* sender) { O_PFrmProp1After_Commit(sender); };

    auto* user = Place_Data_Control<O_EDIT>(this, "USER_CODE", 40, 200, "المستخدم", "User");
    user->set_Dict_ID("S_USER");
    user->set_Fld_Name("USER_ID");
    // The user id reaches the rows through the grid's key event, not as a saved field of this
    // control.
    user->set_Saved2Table(Logic_False);
    user->set_OnValidate([this](O_Control* sender, T_Logic& ok) { USER_CODEValidate(sender, ok); });
    auto* name =
        Place_Data_Control<O_Display_Text_Edit>(this, "USER_NAME", 66, 300, "الإسم", "Name");
    name->set_Fld_Name_Arab("ANAME");
    name->set_Fld_Name_Latin("LNAME");
    name->set_Master_Ctrl_ID("USER_CODE");
    Place_Data_Control<O_Display_Text_Edit>(this, "DICT_ID_CTRL", 92, 300, "إسم العنصر",
                                            "Obj. Name");
    auto* load = Place_Control<o_button>(this, "Load_btn", 340, 40, 100, 25);
    load->Caption().Assign("تحميل", "Load");
    load->set_OnClick([this](plat::Component* sender) { Load_btnClick(sender); });

    O_Grid* grid = Place_Access_Grid("DATA_GRID", 10, 124, 500, 300);
    O_Column* code = Add_Code_Column("ID_CODE", "ID_CODE", "الكود", "Code");
    code->set_Dict_ID(f_dict_id);
    code->On_Valid = [this](O_Column*, int row, T_Logic& ok) { ID_CODE_Valid(row, ok); };
    Add_Name_Column("ID_COL_NAME", "ID_CODE", "الإسم", "Name");
    // The key is built when the grid asks for it, so it follows the user code entered at that
    // moment.
    grid->Key_Flds_Event = [this](O_Flds& keys) { Data_GRIDKey_Flds_Event(keys); };
}

// Gives an empty text when the control is missing or blank; Load_User_Rows takes that as no user
// chosen.
std::string TO_User_Data_sec::User_Code() const {
    const O_Control* user = Get_Control("USER_CODE");
    return user ? Trim_Text(user->AsText()) : std::string();
}

void TO_User_Data_sec::O_PFrmProp1StartForm(plat::Component* sender) {
    (void)sender;
    const O_Dict* dict = Get_Dict_By_Id(session_id(), f_dict_id);
    // The title is set before the null check, so an unknown dictionary still gets one; only the
    // module and the names are left alone.
    Assign_Users_Access_Title(Title(), Dict_Security_Type(session_id(), f_dict_id));
    Refresh_Title();
    if (dict == nullptr) return;
    set_Module_Id(dict->F_Module_Id);
    if (O_Control* names = Get_Control("DICT_ID_CTRL")) {
        names->set_AText(dict->Obj_Name().AText());
        names->set_LText(dict->Obj_Name().LText());
    }
}

void TO_User_Data_sec::O_PFrmProp1DoIt(plat::Component* sender) {
    (void)sender;
    const int result = Save_Access_Grid(false);
    set_Op_error(result);
    // The reload comes only after a save that returned 0, and only for the session's own user:
    // signed in as "5", saving the list of "7" reloads nothing.
    if (result == 0 && Same_Text(User_Code(), Get_Session_User_Id(session_id())))
        Reload_Own_Codes(f_dict_id);
}

void TO_User_Data_sec::O_PFrmProp1After_Commit(plat::Component* sender) {
    (void)sender;
    // Clearing waits until here because O_PFrmProp1DoIt still reads USER_CODE after the grid is
    // saved.
    Do_Clear_Form();
}

void TO_User_Data_sec::Data_GRIDKey_Flds_Event(O_Flds& keys) {
    keys.Add_Text_Fld("COMP_ID", Get_Session_Comp_Id(session_id()));
    keys.Add_Text_Fld("DICT_ID", f_dict_id);
    keys.Add_Text_Fld("USER_ID", User_Code());
}

void TO_User_Data_sec::ID_CODE_Valid(int row, T_Logic& ok) {
    // A code that was already refused is not looked up.
    if (ok != Logic_True) return;
    O_Grid* grid = Access_Grid();
    O_Flds keys;
    Data_GRIDKey_Flds_Event(keys);
    keys.Add_Text_Fld("ID_CODE", Trim_Text(grid->Get_astext("ID_CODE", row)));
    O_Flds stored;
    // Any result but 0 leaves the grid row as it was, to be saved as a new one.
    if (Get_Rec(session_id(), User_Access_Table, &keys, "", "", stored) == 0)
        grid->set_row_exist_by_flds(row, &stored);
}

void TO_User_Data_sec::Load_btnClick(plat::Component* sender) {
    (void)sender;
    Load_User_Rows();
}

void TO_User_Data_sec::USER_CODEValidate(O_Control* sender, T_Logic& ok) {
    (void)sender;
    if (ok == Logic_True) Load_User_Rows();
}

void TO_User_Data_sec::Load_User_Rows() {
    O_Grid* grid = Access_Grid();
    // Emptied first, so that the previous user's rows do not stay on screen when the new user code
    // is blank.
    grid->Init_Data();
    if (!User_Code().empty()) grid->Retrieve_Grid();
}

void Show_User_Data_Sec_Form(std::string_view session_id, std::string_view dict_id,
                             T_Language language) {
    plat::Owned<TO_User_Data_sec> form{plat::Make<TO_User_Data_sec>(nullptr, dict_id)};
    // The Owned holder deletes the form at the end of this function, so the form must not release
    // itself on closing.
    form->set_release_On_Close(false);
    // Session and language go in before the form is shown, since the start handler reads
    // session_id().
    form->set_session_id(session_id);
    form->set_Language(language);
    form->Show_Form(Logic_True, Logic_True);
}

}  // namespace qzv
