// The bonus adjustment forms.
#include "directsales/desktop/bonus_adjust_forms.h"

#include <string>

#include "core/basic_sessions.h"
#include "core/data_table.h"
#include "core/dates.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "data/sessions.h"
#include "dictionary/code_services.h"
#include "directsales/desktop/ds_form_services.h"
#include "platform/gui/dialogs.h"
#include "shell/desktop/form_classes.h"
#include "ui/controls/check_box.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/date_controls.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/form_layout.h"
#include "ui/forms/form_properties.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"
#include "ui/grids/grid_data_helpers.h"
#include "ui/grids/grid_import_export.h"

namespace qzv {

namespace {

using Adjust = T_Bonus_Adjust_Kind;

// Runs four bonus adjustments through one form class, each variant described by a row of this
// table. A workbook is imported into f_rows and cleaned, then either applied at once in a
// transaction of its own or copied to the grid as a preview for the process button to apply later.
// Both ways end in Apply_Loaded, which takes its rows from f_rows and not from the grid. The rows
// are emptied after a commit and kept after a failure. Design creates the controls that loading
// and applying read, so it has to run first.
constexpr T_Bonus_Adjust_Member Adjust_Members[] = {
    {"TP_DS_DISTR_BONUS_ADD", "P_DS_DISTR_BONUS_ADD", "إضافة مكافأة الموزعين", "Distr Bonus Add",
     Adjust::Add},
    {"TP_DS_DISTR_BONUS_MODIFY", "P_DS_DISTR_BONUS_MODIFY", "تعديل مكافأة الموزعين",
     "Distr Bonus Modify", Adjust::Modify},
    {"TP_DS_DISTR_BONUS_STOP", "P_DS_DISTR_BONUS_STOP", "أيقاف مكافآت موزعين", "Distr Stop Bonus",
     Adjust::Stop},
    {"TP_DS_DISTR_BONUS_REMOVE", "P_DS_DISTR_BONUS_REMOVE", "حذف مكافآت موزعين",
     "Distr. Bonus Remove", Adjust::Remove},
};

// The id doubles as the field name. The columns are marked not saved because Apply_Bonus_Adjust
// writes the adjustments from f_rows.
O_Column* Adjust_Column(O_Grid* grid, const char* id, T_Control_Type kind, const char* a_caption,
                        const char* l_caption) {
    O_Column* column = grid->Add_column(id, kind);
    column->set_Fld_Name(id);
    column->Caption().Assign(a_caption, l_caption);
    column->set_Saved(false);
    return column;
}

}  // namespace

std::span<const T_Bonus_Adjust_Member> Bonus_Adjust_Members() { return Adjust_Members; }

// The member is held by reference and must outlive the form; the entries of Adjust_Members do,
// being static.
TP_DS_DISTR_BONUS_ADJUST::TP_DS_DISTR_BONUS_ADJUST(plat::Component* owner,
                                                   const T_Bonus_Adjust_Member& member)
    : O_PForm(owner), f_member(member), f_rows(std::make_unique<O_Data_Table>()) {}

// Defined here because the header only declares O_Data_Table, and unique_ptr needs the complete
// type to delete it.
TP_DS_DISTR_BONUS_ADJUST::~TP_DS_DISTR_BONUS_ADJUST() = default;

void TP_DS_DISTR_BONUS_ADJUST::Design() {
    Set_Dialog_Frame(this, f_member.Form_Id, 640, 480, f_member.ACaption, f_member.LCaption);
    auto* prop = Place_Process_Properties(this, f_member.Form_Id);
    prop->Button_Caption().Assign("حفظ البيانات", "Save Data");
    // A failing code is put on the session; a result of 0 leaves the session's error as it was.
    prop->OnDoIt = [this](plat::Component*) {
        if (const int result = Apply_Loaded(); result != 0)
            Set_Session_Error_No(session_id(), result);
    };
    // Do_Clear_Form does not reach f_rows, so the rows are emptied separately.
    prop->After_Commit = [this](plat::Component*) {
        f_rows->Clear_Rows();
        Show_Message_No_Box(Language(), -2002);
        Do_Clear_Form();
    };
    // f_rows is not touched here, so the same rows can be applied again without another load.
    prop->After_Rollback = [this](plat::Component*) { Show_Message_No_Box(Language(), -2003); };

    o_button1 =
        Place_Dialog_Button(this, "o_button1", 10, 10, "تحميل من ملف إكسيل", "Load From Excel");
    o_button1->set_OnClick([this](plat::Component* sender) { Load_Click(sender); });
    SAVE_WITH_LOADING =
        Place_Captioned(plat::Make<O_CHECKBOX>(this), this, "SAVE_WITH_LOADING", 320, 10, 300, 130,
                        "حفظ مع التحميل", "Save with loading", CONTROL_IS_EDITED);
    BONUS_MONTH = Place_Captioned(plat::Make<O_Month_EDIT>(this), this, "BONUS_MONTH", 10, 45, 300,
                                  130, "الشهر", "Month", CONTROL_IS_EDITED);
    BONUS_MONTH->set_Init_Today(true);  // the current month at start and after a clear
    BONUS_TYPE = Place_Captioned(plat::Make<O_ComboBox>(this), this, "BONUS_TYPE", 320, 45, 300,
                                 130, "نوع المكافأة", "Bonus Type", CONTROL_IS_EDITED);
    // Only stopping and removing can cover both types through "0"; adding and modifying have to
    // name type 1 or 2.
    if (f_member.Kind == Adjust::Stop || f_member.Kind == Adjust::Remove)
        BONUS_TYPE->Add_Item("0", "0", "الكل", "ALL");
    BONUS_TYPE->Add_Item("1", "1", "مكافأة شهرية", "Monthly Bonus");
    BONUS_TYPE->Add_Item("2", "2", "مكافأة ألقاب", "Title Bonus");
    // For the other kinds EXP_DATE stays null, which Apply_Loaded tests before reading it.
    if (f_member.Kind == Adjust::Add)
        EXP_DATE = Place_Captioned(plat::Make<O_Date_EDIT>(this), this, "EXP_DATE", 10, 80, 300,
                                   130, "تاريخ الصلاحية", "Exp. Date", CONTROL_IS_EDITED);

    DATA_GRID = Place_Control<O_Grid>(this, "DATA_GRID", 10, 115, ClientWidth() - 20, 300);
    DATA_GRID->set_ID("DATA_GRID");
    Adjust_Column(DATA_GRID, "COUNTER", IS_COUNTER_COLUMN, "#", "#");
    O_Column* distr = Adjust_Column(DATA_GRID, "DISTR_ID", IS_EDIT, "العضو", "Distr Id");
    distr->set_Dict_ID("DS_DISTR");
    distr->set_No_Duplication(Logic_True);
    distr->set_Validate_Foreign(Logic_True);
    O_Column* name = Adjust_Column(DATA_GRID, "DISTR_ID_NAME", IS_TEXT_EDIT, "الاسم", "Name");
    name->set_External_Ctrl(true);
    name->set_Master_Ctrl_ID("DISTR_ID");
    name->set_Fld_Name_Arab("ANAME");
    name->set_Fld_Name_Latin("LNAME");
    name->Disable_Org_Ctrl();  // shown only, from the start
    // The remaining columns follow the kind: add shows an amount and notes, modify an amount, stop
    // a reason, and remove none beyond the distributor and name.
    if (f_member.Kind == Adjust::Add || f_member.Kind == Adjust::Modify)
        Adjust_Column(DATA_GRID, "BONUS_AMOUNT", IS_NUM_EDIT, "المكافأة", "Bonus Amount")
            ->set_Data_Type(IS_NUMBER);
    if (f_member.Kind == Adjust::Add)
        Adjust_Column(DATA_GRID, "NOTES", IS_EDIT, "ملاحظات", "Notes");
    if (f_member.Kind == Adjust::Stop)
        Adjust_Column(DATA_GRID, "STOP_RESON", IS_EDIT, "سبب الإيقاف", "Stop Reson");
    Place_Below_Process_Bar(*this);
}

void TP_DS_DISTR_BONUS_ADJUST::Load_Click(plat::Component*) {
    // The dialog is made without an owner component, so the Owned holder is what frees it.
    plat::Owned<plat::Open_Dialog> dialog(plat::Make<plat::Open_Dialog>(nullptr));
    dialog->Filter = "excel files|*.Xls*";
    if (dialog->Execute()) Load_File(dialog->FileName);
}

int TP_DS_DISTR_BONUS_ADJUST::Load_File(std::string_view file_name) {
    // The columns depend on the kind and must be in place before the import fills the table.
    Define_Bonus_Adjust_Columns(f_member.Kind, *f_rows);
    if (Import_Excel_To_Data_Table(file_name, *f_rows) != 0) {
        // A failed import may have left some rows behind; they are dropped so that the process
        // button cannot apply part of a list.
        f_rows->Clear_Rows();
        Show_Info_Msg(Language(), "لم يتم التحميل بنجاح", "Not Successfull Loading");
        return -1;
    }
    O_Dict* dict = DATA_GRID->get_column_by_id("DISTR_ID")->Dictionary();
    // Each distributor code from the sheet goes through the dictionary of the grid's DISTR_ID
    // column, giving it the form the system uses for that code. With no dictionary the code stays
    // as it was read.
    Clean_Bonus_Adjust_Rows(*f_rows, [dict](std::string_view id) {
        std::string text(id);
        if (dict != nullptr) Adjust_Dict_Code_Text(*dict, text);
        return text;
    });
    if (SAVE_WITH_LOADING->Checked()) {
        const std::string sid = session_id();
        // This path starts from the load button and not from the process button, so it opens and
        // ends its own transaction.
        Start_Session_Transaction(sid);
        const int result = Apply_Loaded();
        // The result has to be on the session before the transaction is ended. The message and the
        // return value then follow the code of the ending, not the result itself.
        Set_Session_Error_No(sid, result);
        const int ended = End_Session_Transaction(sid);
        // After a failure the rows stay loaded for another attempt.
        if (ended == 0) f_rows->Clear_Rows();
        Show_Message_No_Box(Language(), ended == 0 ? -2002 : -2003);
        return ended;
    }
    // f_rows still holds the rows after the preview is filled, waiting for the process button.
    Fill_Grid_From_Data_Table_Validated(*f_rows, *DATA_GRID);
    Show_Info_Msg(Language(), "تم التحميل بنجاح", "Successfull Loading");
    return 0;
}

// The month, type and expiry date are read when the rows are applied, so a choice changed after
// loading still counts. The expiry date is an empty text for the forms without that control.
int TP_DS_DISTR_BONUS_ADJUST::Apply_Loaded() {
    T_Bonus_Adjust_Run run{f_member.Kind, BONUS_MONTH->First_Date_In_Month(),
                           Trim_Text(BONUS_TYPE->AsText()),
                           EXP_DATE != nullptr ? EXP_DATE->AsDate() : std::string()};
    std::vector<std::string> unknown;
    const int result = Apply_Bonus_Adjust(session_id(), run, *f_rows, unknown);
    // Unknown distributors are reported whatever the result is, and do not change it here. Ids 101
    // and 205 are listed as "101, 205".
    if (!unknown.empty()) {
        std::string list;
        for (const std::string& id : unknown) list += (list.empty() ? "" : ", ") + id;
        Show_Info_Msg(Language(), "أعضاء غير معرفين لم يتم تطبيقهم: " + list,
                      "Distributors not defined, not applied: " + list);
    }
    return result;
}

// The lambda keeps a reference to an entry of the static table, not to a loop copy, so it stays
// valid after the return. The name must match exactly: "TP_DS_DISTR_BONUS_STOP" gives a form of
// kind Stop, while an unknown name gives an empty T_Form_Class.
T_Form_Class Bonus_Adjust_Form_Class(std::string_view class_name) {
    for (const T_Bonus_Adjust_Member& member : Adjust_Members)
        if (member.Class_Name == class_name)
            return {member.Class_Name, [&member](plat::Component* owner) -> plat::Component* {
                        return plat::Make<TP_DS_DISTR_BONUS_ADJUST>(owner, member);
                    }};
    return {};
}

}  // namespace qzv
