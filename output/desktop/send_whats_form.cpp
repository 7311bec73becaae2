// The WhatsApp send form.
#include "output/desktop/send_whats_form.h"

#include "core/field_records.h"
#include "core/text_basics.h"
#include "data/file_helpers.h"
#include "data/message_boxes.h"
#include "data/record_reads.h"
#include "data/transaction_writes.h"
#include "output/whats_gateway.h"
#include "ui/controls/buttons.h"
#include "ui/controls/check_box.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/form_layout.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

// Lets the user enter or pick up stored mobile numbers and sends a text with files to them over
// WhatsApp. Start_Form fills the grid from the dictionary table, MOBILE_NO_Valid ties a typed
// number to its stored row, and Save_Numbers writes the grid back. Send joins the numbers and
// passes them on with message_text and the file list, which must be set before the user presses
// OK. OK_Close tells afterwards whether the form was closed by a completed send.
constexpr std::string_view Mobile_Dict = "S_MOBILE_DATA";
constexpr std::string_view Mobile_Table = "S_DICT_VAL_TBL";
constexpr int Whats_Done = -2002;
constexpr int Whats_No_Number = -1235;

}  // namespace

Tsend_whats_form::Tsend_whats_form(plat::Component* owner) : O_Form(owner) {}

void Tsend_whats_form::Design() {
    Set_Dialog_Frame(this, "CHOOSE_PREPRINT", 470, 330, "إرسال عبر الوتس", "Send By WhatsApp");
    set_BorderStyle(plat::Border_Style::dialog);
    F_Grid = Place_Control<O_Grid>(this, "MOBILE_GRID", 10, 10, 450, 240);
    F_Grid->set_ID("MOBILE_GRID");
    F_Grid->set_Table_Info_Name(Mobile_Table);
    F_Grid->set_Max_Lines(1);
    F_Grid->set_Max_Entry_Lines(10);
    F_Grid->set_Row_Key_Col_Id("MOBILE_NO");
    // Limits the grid to the mobile dictionary's values, as the table is keyed by dictionary type;
    // MOBILE_NO_Valid looks up with the same key.
    F_Grid->Key_Flds_Event = [](O_Flds& keys) { keys.Add_Text_Fld("DICT_TYPE_ID", Mobile_Dict); };
    O_Column* number = F_Grid->Add_column("MOBILE_NO", IS_EDIT);
    number->Caption().Assign("رقم المحمول", "Mobile Number");
    // Both languages use the same field, since a number has no translation; the owner's name below
    // has one field for each.
    number->set_Fld_Name_Arab("DICT_VAL_ID");
    number->set_Fld_Name_Latin("DICT_VAL_ID");
    number->set_Saved(true);
    number->set_Col_Width(170);
    number->Put_Mode(CONTROL_IS_EDITED);
    number->On_Valid = [this](O_Column* col, int row, T_Logic& ok) {
        MOBILE_NO_Valid(col, row, ok);
    };
    O_Column* owner = F_Grid->Add_column("MOBILE_OWNER_NAME", IS_TEXT_COLUMN);
    owner->Caption().Assign("الإسم", "Name");
    owner->set_Fld_Name_Arab("ANAME");
    owner->set_Fld_Name_Latin("LNAME");
    owner->set_Saved(true);
    owner->set_Col_Width(250);
    owner->Put_Mode(CONTROL_IS_EDITED);

    F_Save_With_Ok = plat::Make<O_CHECKBOX>(this);
    Place_Captioned(F_Save_With_Ok, this, "SAVE_WITH_OK", 10, 260, 200, 120, "يتم الحفظ",
                    "Save with OK", CONTROL_IS_EDITED);
    Place_Dialog_Button(this, "OK_Btn", 10, 295, "م&وافق", "&OK")
        ->set_OnClick([this](plat::Component* s) { OK_BtnClick(s); });
    Place_Dialog_Button(this, "O_UserBtn1", 120, 295, "&إلغاء", "&Cancel")
        ->set_OnClick([this](plat::Component* s) { O_UserBtn1Click(s); });
    Place_Dialog_Button(this, "Save_Btn", 230, 295, "حفظ", "Save")
        ->set_OnClick([this](plat::Component* s) { Save_BtnClick(s); });
}

// Needs the controls that Design makes. OK_Close is reset here, so only a send completed after
// this point can turn it on.
void Tsend_whats_form::Start_Form(plat::Component* sender) {
    O_Form::Start_Form(sender);
    OK_Close = Logic_False;
    F_Save_With_Ok->set_Checked(true);
    F_Grid->Retrieve_Grid();
}

std::string Tsend_whats_form::attatched_file_name() const {
    return f_file_list.empty() ? std::string() : f_file_list[0];
}

// Compares in upper case, so "A.PDF" is not added beside "a.pdf". New files go to the end, which
// leaves the answer of attatched_file_name unchanged once there is a first file.
void Tsend_whats_form::set_attatched_file_name(std::string_view file) {
    for (const Text_Line& line : f_file_list.items())
        if (Upper_Text(line.text) == Upper_Text(file)) return;
    f_file_list.add(file);
}

// Leaves the validity flag untouched, so it rejects nothing: a blank cell is skipped and a number
// not found stays a new row.
void Tsend_whats_form::MOBILE_NO_Valid(O_Column* col, int row, T_Logic&) {
    const std::string number = Trim_Text(col->Get_AsText(row));
    if (number.empty()) return;
    // A number already kept is that row, updated when saved.
    O_Flds keys;
    keys.Add_Text_Fld("DICT_TYPE_ID", Mobile_Dict);
    keys.Add_Text_Fld("DICT_VAL_ID", number);
    O_Flds found;
    if (Get_Rec(session_id(), Mobile_Table, &keys, "S_SERIAL", "", found) == 0)
        F_Grid->set_row_exist_by_flds(row, &found);
}

// Rows count from 1. Cells " 111 ", "" and "222" give "111,222": blanks are dropped and the comma
// is written only once a number stands before it. A number entered twice is listed twice.
std::string Tsend_whats_form::Receivers() const {
    std::string numbers;
    for (int row = 1; row <= F_Grid->Row_Count(); ++row) {
        const std::string number = Trim_Text(F_Grid->Get_astext("MOBILE_NO", row));
        if (number.empty()) continue;
        if (!numbers.empty()) numbers += ',';
        numbers += number;
    }
    return numbers;
}

// A result of -1 with a text shows that text as it is, the same for both languages. Everything
// else is shown by number, with success, 0, turned into the -2002 message; -1 without a text falls
// here too.
void Tsend_whats_form::Show_Outcome(int result, const std::string& message) {
    if (result == -1 && !message.empty())
        Show_Info_Msg(Language(), message, message);
    else
        Show_Error_Msg(Language(), result == 0 ? Whats_Done : result);
}

int Tsend_whats_form::Save_Numbers() {
    const int result =
        Write_In_Session_Transaction(session_id(), [this] { return Save_Grid_Data(F_Grid); });
    if (result != 0) Show_Error_Msg(Language(), result);
    return result;
}

int Tsend_whats_form::Send() {
    const std::string numbers = Receivers();
    if (Is_Empty_Text(numbers)) {
        Show_Error_Msg(Language(), Whats_No_Number);
        return Whats_No_Number;
    }
    std::string message;
    int result = 0;
    // A file error becomes -1 with its own text, which Show_Outcome then displays like a gateway
    // message; other exceptions pass through to the caller.
    try {
        result = Whats_Send_Files(session_id(), numbers, message_text, f_file_list, &message);
    } catch (const File_Error& e) {
        result = -1;
        message = e.what();
    }
    Show_Outcome(result, message);
    return result;
}

void Tsend_whats_form::OK_BtnClick(plat::Component*) {
    // Saving comes first, and a failed save stops the send with its error already shown. Numbers
    // saved here are not taken back when the send then fails.
    if (F_Save_With_Ok->Checked() && Save_Numbers() != 0) return;
    // A send that failed keeps the form open to mend the numbers and try again.
    if (Send() != 0) return;
    OK_Close = Logic_True;
    Close();
}

// Stores the numbers without sending or closing; the result can be dropped because Save_Numbers
// shows its own error.
void Tsend_whats_form::Save_BtnClick(plat::Component*) { Save_Numbers(); }

void Tsend_whats_form::O_UserBtn1Click(plat::Component*) {
    OK_Close = Logic_False;
    Close();
}

// The form's owned controls are held as plain pointers, so each is cleared when its control is
// removed, lest it point to a destroyed one.
void Tsend_whats_form::Notification(plat::Component* c, plat::Operation op) {
    O_Form::Notification(c, op);
    if (op != plat::Operation::remove) return;
    if (c == F_Grid) F_Grid = nullptr;
    if (c == F_Save_With_Ok) F_Save_With_Ok = nullptr;
}

void Show_Send_Whats_Form(std::string_view session_id, T_Language language, std::string_view text,
                          const Text_Lines& files) {
    plat::Owned<Tsend_whats_form> form = Make_Session_Dialog<Tsend_whats_form>(session_id);
    form->Start_Form(form.get());
    form->set_Language(language);
    // Text and files are copied into the form before it is shown, because Send reads them only
    // when OK is pressed.
    form->message_text = std::string(text);
    form->set_file_list(files);
    form->ShowModal();
}

}  // namespace qzv
