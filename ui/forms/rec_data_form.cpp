// The audit data form of a record.
#include "ui/forms/rec_data_form.h"

#include "core/enumerations.h"
#include "ui/controls/buttons.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/memo_control.h"
#include "ui/controls/typed_edits.h"
#include "ui/forms/data_entry_form.h"
#include "ui/forms/dialog_controls.h"

namespace qzv {

namespace {

constexpr int Row_Height = 26;
constexpr int Caption_Width = 120;
constexpr int Column_Width = 250;
constexpr const char* Users_Dict = "S_USER";

// Rows count from 0 and stand 26 pixels apart: row 0 is at 10, row 7 at 10 + 26 * 7 = 192, row 10
// at 270. Controls given the same row share a line.
int row_top(int row) { return 10 + Row_Height * row; }

}  // namespace

TO_Rec_Data_Form::TO_Rec_Data_Form(plat::Component* owner) : O_Form(owner) {}

// The code edit and the name box are linked by id in both directions: the code lists name_id as
// its slave, and the name box takes id as its master. Both ids must therefore be the ones the
// controls are placed under. Only the code edit is returned, so the caller finds the name box by
// its id.
O_EDIT* TO_Rec_Data_Form::place_user(const char* id, const char* name_id, int top,
                                     const char* a_caption, const char* l_caption) {
    auto* code =
        Place_Captioned(plat::Make<O_EDIT>(this), this, id, 10, top, Column_Width, Caption_Width,
                        a_caption, l_caption, CONTROL_IS_DISPLAYED_NON_STOP);
    code->set_Dict_ID(Users_Dict);
    code->set_Fld_Name("USER_ID");
    code->set_Slave_Ctrls(Text_Lines{name_id});
    // The name starts where the code's column ends, at 10 + 250 = 260, and has no caption of its
    // own.
    auto* name = Place_Captioned(plat::Make<O_Text_EDIT>(this), this, name_id, 10 + Column_Width,
                                 top, 150, 0, "", "", CONTROL_IS_DISPLAYED_NON_STOP);
    name->set_Master_Ctrl_ID(id);
    name->set_Master_FldName("ANAME");
    name->set_Master_FldName_Latin("LNAME");
    return code;
}

void TO_Rec_Data_Form::Create() {
    O_Form::Create();
    Set_Dialog_Frame(this, "O_Rec_Data_Form", 720, 380, "", "");
    static constexpr T_Control_Mode shown = CONTROL_IS_DISPLAYED_NON_STOP;
    auto place_edit = [this](const char* id, int row, const char* a, const char* l) {
        return Place_Captioned(plat::Make<O_EDIT>(this), this, id, 10, row_top(row), Column_Width,
                               Caption_Width, a, l, shown);
    };
    // Unlike place_edit, the control is made first and placed afterwards, so that its date format
    // is already set when it joins the form.
    auto place_date = [this](const char* id, int row, const char* a, const char* l) {
        auto* date = plat::Make<O_Date_EDIT>(this);
        date->set_Date_Format(DD_MM_YY);
        return Place_Captioned(date, this, id, 10, row_top(row), Column_Width, Caption_Width, a, l,
                               shown);
    };
    COMP_NO = place_edit("COMP_NO", 0, "رقم الشركة", "Comp No");
    // place_edit gives each control the same display mode, so the company number gets its
    // different mode in a second step.
    COMP_NO->Force_Mode(CONTROL_IS_DISPLAYED);
    MODULE_NO = place_edit("MODULE_NO", 1, "البرنامج", "Module");
    USER_ID = place_user("USER_ID", "ADD_USER_NAME", row_top(2), "مستخدم الإضافة", "Add User");
    USER_ID->set_OnValidate([this](O_Control* s, T_Logic& ok) { USER_IDValidate(s, ok); });
    LAST_USER =
        place_user("LAST_USER", "LAST_USER_NAME", row_top(3), "مستخدم آخر تعديل", "Last User");
    LAST_USER->set_OnValidate([this](O_Control* s, T_Logic& ok) { LAST_USERValidate(s, ok); });
    // place_user made these boxes but returned only the code edits, so the lookup must follow both
    // place_user calls. The cast gives null if the id belongs to another kind of control.
    ADD_USER_NAME = dynamic_cast<O_Text_EDIT*>(Get_Control("ADD_USER_NAME"));
    LAST_USER_NAME = dynamic_cast<O_Text_EDIT*>(Get_Control("LAST_USER_NAME"));
    ADD_DATE = place_date("ADD_DATE", 4, "تاريخ الإضافة", "Add Date");
    LAST_DATE = place_date("LAST_DATE", 5, "تاريخ التعديل", "Last Date");
    ADD_TIME = place_edit("ADD_TIME", 6, "وقت الأضافة", "Add Time");
    CLOSE_LEVEL = Place_Captioned(plat::Make<O_Num_EDIT>(this), this, "CLOSE_LEVEL", 10, row_top(7),
                                  180, Caption_Width, "مستوى الإعتماد", "Approval Level", shown);
    CLOSE_LEVEL->set_Decimals(0);
    // Both levels share row 7: the first covers 10 to 190, this one 200 to 440, which stays clear
    // of the parameter text at 450.
    MAX_CLOSE_LEVEL =
        Place_Captioned(plat::Make<O_Num_EDIT>(this), this, "MAX_CLOSE_LEVEL", 200, row_top(7), 240,
                        Caption_Width, "أقصى مستوى إعتماد", "Max. Approval Level", shown);
    S_APPROVED = place_edit("S_APPROVED", 8, "حالة الإعتماد", "Approve Status");
    S_PARAM_CTRL = Place_Captioned(plat::Make<O_MEMO>(this), this, "S_PARAM_CTRL", 450, 10, 260, 0,
                                   "", "", CONTROL_IS_EDITED);
    // The height is 218 + 26 - 10 = 234, so from its top at 10 the text ends at 244, level with
    // the bottom of row 8.
    S_PARAM_CTRL->set_Height(row_top(8) + Row_Height - 10);
    O_UserBtn1 = Place_Dialog_Button(this, "O_UserBtn1", 310, row_top(10), "أغل&اق", "Clo&se");
    O_UserBtn1->set_OnClick([this](plat::Component* sender) { O_UserBtn1Click(sender); });
}

// Writes through the control pointers, which are null until Create has run.
void TO_Rec_Data_Form::load_from_flds(const O_Flds& fields, int Max_Close_Level,
                                      t_approve_status approve_status) {
    ADD_DATE->set_AsText(fields.get_text("ADD_DATE"));
    LAST_DATE->set_AsText(fields.get_text("LAST_DATE"));
    ADD_TIME->set_AsText(fields.get_text("ADD_TIME"));
    USER_ID->set_AsText(fields.get_text("USER_ID"));
    // The handler reads the code from the control, so the text must be set before the validation.
    USER_ID->DoValidate();
    LAST_USER->set_AsText(fields.get_text("LAST_USER"));
    LAST_USER->DoValidate();
    // Field names and control ids differ here: COMP_ID fills COMP_NO, MODULE_ID fills MODULE_NO
    // and S_PARAM fills S_PARAM_CTRL.
    COMP_NO->set_AsText(fields.get_text("COMP_ID"));
    MODULE_NO->set_AsText(fields.get_text("MODULE_ID"));
    S_PARAM_CTRL->set_AsText(fields.get_text("S_PARAM"));
    // The three approval controls are left untouched, not cleared, which suits a dialog loaded
    // once per showing.
    if (Max_Close_Level <= 0) return;
    CLOSE_LEVEL->set_AsText(fields.get_text("CLOSE_LEVEL"));
    MAX_CLOSE_LEVEL->set_AsText(std::to_string(Max_Close_Level));
    S_APPROVED->set_AsText(Approve_Status_To_Text(approve_status));
}

// Checks the USER_ID control itself, whoever the sender is, and the outcome goes back through ok.
void TO_Rec_Data_Form::USER_IDValidate(O_Control* sender, T_Logic& ok) {
    (void)sender;
    ok = Execute_Error(Valid_Foreign_Id(USER_ID, Logic_False, nullptr));
}

void TO_Rec_Data_Form::LAST_USERValidate(O_Control* sender, T_Logic& ok) {
    (void)sender;
    ok = Execute_Error(Valid_Foreign_Id(LAST_USER, Logic_False, nullptr));
}

void TO_Rec_Data_Form::O_UserBtn1Click(plat::Component*) { Close(); }

void Show_Rec_Data_Form(O_DEForm& form) {
    auto dialog = Make_Session_Dialog<TO_Rec_Data_Form>(form.session_id());
    dialog->set_Language(form.Language());
    // The language is set before the form starts, and the fields are loaded before Show_Form,
    // which holds the call until the dialog is closed.
    dialog->Start_Form(dialog.get());
    dialog->load_from_flds(form.Current_Flds(), form.Max_Close_Level(), form.approve_status());
    dialog->Show_Form(Logic_False, Logic_True);
}

}  // namespace qzv
