// The dictionary data security form: the restricted users of one code of a dictionary.
#include "shell/desktop/dict_data_security_form.h"

#include "core/basic_sessions.h"
#include "core/field_records.h"
#include "core/text_basics.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/display_boxes.h"
#include "ui/forms/form_layout.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

// Edits the users tied to one code of a dictionary, on top of the base form's company and
// dictionary choosers. Starting the form fills the choosers and applies the chosen dictionary,
// which rebinds the code control; a valid code then reads its rows into the grid. Company,
// dictionary and code together make the rows' key, which the grid asks for through its key event,
// so the handlers work from the controls' current values.
TDict_Data_Security_Form::TDict_Data_Security_Form(plat::Component* owner)
    : TDict_Choice_Security_Form(owner) {}

void TDict_Data_Security_Form::Design() {
    O_PFrmProp* prop = Place_Choice_Design("DICT_DATA_SECURITY_FORM", 480);
    prop->OnStartForm = [this](plat::Component* sender) { O_PFrmProp1StartForm(sender); };
    prop->OnDoIt = [this](plat::Component* sender) { O_PFrmProp1DoIt(sender); };
    prop->Before_Clear_Form = [this](T_Logic& clear) { O_PFrmProp1Before_Clear_Form(clear); };

    F_ID_CTRL = Place_Data_Control<O_EDIT>(this, "ID_CTRL", 124, 200, "", "");
    // The code is not saved by its own control; it reaches the rows through the grid's key event.
    F_ID_CTRL->set_Saved2Table(Logic_False);
    F_ID_CTRL->set_Validate_On_Change_Only(Logic_True);
    F_ID_CTRL->set_OnValidate(
        [this](O_Control* sender, T_Logic& ok) { ID_CTRLValidate(sender, ok); });
    auto* name = Place_Data_Control<O_Display_Text_Edit>(this, "ID_CTRL_NAME", 150, 300, "", "");
    name->set_Master_Ctrl_ID("ID_CTRL");

    O_Grid* grid = Place_Access_Grid("USER_ACCESS_GRID", 10, 180, 540, 280);
    O_Column* user = Add_Code_Column("USER_ID", "USER_ID", "المستخدم", "User ID");
    user->set_Dict_ID("S_USER");
    // A user once per code, and only a known one.
    user->set_No_Duplication(Logic_True);
    user->set_Validate_Foreign(Logic_True);
    Add_Name_Column("USER_NAME", "USER_ID", "إسم المستخدم", "User name");
    grid->Key_Flds_Event = [this](O_Flds& keys) { User_Access_GridKey_Flds_Event(keys); };
    grid->Saved_Flds_Event = [this](O_Flds& flds) { Add_Saved_Flds(flds); };
}

void TDict_Data_Security_Form::O_PFrmProp1StartForm(plat::Component* sender) {
    (void)sender;
    // The choosers must be filled first, because applying the dictionary depends on what is chosen
    // in them.
    Fill_Choosers();
    Apply_Chosen_Dict();
}

void TDict_Data_Security_Form::O_PFrmProp1DoIt(plat::Component* sender) {
    (void)sender;
    // The grid is searched before the save starts, so the answer reflects the rows as the user
    // left them.
    set_Op_error(Save_Rows(Lists_Signed_In_User()));
}

void TDict_Data_Security_Form::O_PFrmProp1Before_Clear_Form(T_Logic& clear) {
    F_ID_CTRL->set_AsText("");
    if (O_Control* name = Get_Control("ID_CTRL_NAME")) name->set_AsText("");
    Access_Grid()->Init_Data();
    clear = Logic_False;
}

void TDict_Data_Security_Form::ID_CTRLValidate(O_Control* sender, T_Logic& ok) {
    (void)sender;
    if (ok == Logic_True) Fill_Rows();
}

void TDict_Data_Security_Form::User_Access_GridKey_Flds_Event(O_Flds& keys) {
    keys.Add_Text_Fld("COMP_ID", Chosen_Comp_Id());
    keys.Add_Text_Fld("DICT_ID", Chosen_Dict_Id());
    keys.Add_Text_Fld("ID_CODE", Trim_Text(F_ID_CTRL->AsText()));
}

// Walks the rows from 1 to Row_Count inclusive and stops at the first match; an empty grid answers
// false.
bool TDict_Data_Security_Form::Lists_Signed_In_User() {
    const std::string me = Get_Session_User_Id(session_id());
    O_Grid* grid = Access_Grid();
    for (int row = 1; row <= grid->Row_Count(); ++row)
        if (Same_Text(Trim_Text(grid->Get_astext("USER_ID", row)), me)) return true;
    return false;
}

void TDict_Data_Security_Form::Apply_Dict(const std::string& dict_id) {
    // The binding comes before force_Load_From_Dict, which has to load from the new dictionary and
    // not the former one.
    F_ID_CTRL->set_Dict_ID(dict_id);
    F_ID_CTRL->Caption().Clear();
    F_ID_CTRL->force_Load_From_Dict();
    F_ID_CTRL->set_AsText("");
    if (O_Control* name = Get_Control("ID_CTRL_NAME")) {
        if (const O_Dict* dict = Get_Dict_By_Id(session_id(), dict_id)) {
            name->set_Fld_Name_Arab(dict->F_Name_AFld_Name);
            name->set_Fld_Name_Latin(dict->F_Name_LFld_Name);
        }
        name->set_AsText("");
    }
    Assign_Users_Access_Title(Access_Grid()->Caption(), Dict_Security_Type(session_id(), dict_id));
    Fill_Rows();
}

// Empties the grid before testing the key, so rows of the former code cannot remain when the code
// or the dictionary is blank.
void TDict_Data_Security_Form::Fill_Rows() {
    O_Grid* grid = Access_Grid();
    grid->Init_Data();
    if (!Trim_Text(F_ID_CTRL->AsText()).empty() && !Chosen_Dict_Id().empty()) grid->Retrieve_Grid();
}

void TDict_Data_Security_Form::Notification(plat::Component* c, plat::Operation op) {
    TDict_Choice_Security_Form::Notification(c, op);
    // Without this the pointer would dangle once the control is freed.
    if (op == plat::Operation::remove && c == F_ID_CTRL) F_ID_CTRL = nullptr;
}

}  // namespace qzv
