// The object-list editor of internal mail.
#include "output/desktop/dict_obj_list_form.h"

#include <string>

#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "dictionary/code_services.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "output/mail_messages.h"
#include "reports/engine/desktop/saved_report_form.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/dict_list_fillers.h"
#include "ui/forms/form_layout.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

// Edits a list of object references, each a dictionary id with a value and its names, in a grid of
// three columns: type, value and name. The type chosen in a row decides which dictionary its value
// is looked up in, and the name follows from that lookup. Design builds the columns, set_Form_Op
// opens them for editing and fills the type list, and the two Copy methods move the data between
// the grid and Dict_Obj_List. That list is reached through a pointer, and while it is null nothing
// is written back.
constexpr int Code_Not_Found = -1106;

// Usable only after Design has added "DICT_COMBO" as a combo column, since the cast result is
// dereferenced directly.
O_Combo_Column& Type_Column(O_Grid& grid) {
    return *dynamic_cast<O_Combo_Column*>(grid.get_column_by_id("DICT_COMBO"));
}

}  // namespace

TDict_Obj_List_Form::TDict_Obj_List_Form(plat::Component* owner) : O_Form(owner) {
    f_no_ctrl_attr = true;
    f_no_bareed = true;
    f_no_form_security = true;
}

void TDict_Obj_List_Form::Design() {
    Set_Dialog_Frame(this, "DICT_OBJ_LIST_FORM", 560, 400, "العناصر", "Objects");
    F_Grid = Place_Control<O_Grid>(this, "OBJ_GRID", 10, 10, 540, 380);
    F_Grid->set_ID("OBJ_GRID");
    F_Grid->set_grid_not_save();
    F_Grid->set_Max_Lines(1);
    F_Grid->set_Max_Entry_Lines(15);
    auto* type = dynamic_cast<O_Combo_Column*>(F_Grid->Add_column("DICT_COMBO", IS_COMBO));
    type->Caption().Assign("نوع العنصر", "Obj Type");
    type->set_Fld_Name_Arab("RELATED_DICT");
    type->set_Fld_Name_Latin("RELATED_DICT");
    type->set_Col_Width(170);
    type->OnCellChange = [this](O_Column*, int row) { DICT_COMBO_Change(row); };
    O_Column* value = F_Grid->Add_column("DICT_VAL", IS_EDIT);
    value->Caption().Assign("الرقم", "ID");
    value->set_Col_Width(120);
    value->On_Valid = [this](O_Column* col, int row, T_Logic& ok) { DICT_VAL_Valid(col, row, ok); };
    value->OnDblClick = [this](O_Column* col, int row) { DICT_VAL_DblClick(col, row); };
    O_Column* name = F_Grid->Add_column("DICT_VAL_NAME", IS_TEXT_COLUMN);
    name->Caption().Assign("الإسم", "Name");
    name->set_Col_Width(220);
    // The name is written by the handlers and not typed by the user.
    name->Put_Mode(CONTROL_IS_DISPLAYED_NON_STOP);
}

void TDict_Obj_List_Form::set_Form_Op(int op) {
    // Setting the same operation again does nothing, not even restoring the edit modes.
    if (op == F_Form_Op) return;
    F_Form_Op = op;
    // Whatever the new operation is, both columns become editable and rows can be appended.
    F_Grid->get_column_by_id("DICT_COMBO")->Put_Mode(CONTROL_IS_EDITED);
    F_Grid->get_column_by_id("DICT_VAL")->Put_Mode(CONTROL_IS_EDITED);
    F_Grid->set_Append(Logic_True);
    F_Grid->set_Editable(Logic_True);
    // The type list is filled once per form; later changes of operation stop here.
    if (F_Dicts_Loaded) return;
    F_Dicts_Loaded = true;
    O_Combo_Column& type = Type_Column(*F_Grid);
    Fill_Combo_Column_With_Dicts_By_Status("", type, {dtBasic, dtVoucher}, "", Logic_True);
    // In front, top down: an empty entry, the users, the saved reports.
    int at = 0;
    // The counter moves on only for entries really inserted: normally the empty one is at 0,
    // S_USER at 1 and S_SAVED_REP at 2, but without S_USER the saved reports move up to 1.
    type.Insert_Item(at++, "", "", "", "");
    for (const char* id : {"S_USER", "S_SAVED_REP"}) {
        const O_Dict* dict = Get_Dict_By_Id(session_id(), id);
        if (dict == nullptr) continue;
        // The fill above may already have listed this dictionary; removing it first avoids showing
        // it twice.
        type.Delete_By_Refrence(id);
        type.Insert_Item(at++, id, id, dict->Obj_Name().AText(), dict->Obj_Name().LText());
    }
    type.Refresh_Lists();
    // The first row gets its dictionary at once; if the grid has no rows yet, the range check
    // makes this a no-op.
    Apply_Row_Type(1);
}

// Ties the value cell to the dictionary chosen in the same row. It is set per cell, not per
// column, because each row can have another type. Rows count from 1, and others are ignored.
void TDict_Obj_List_Form::Apply_Row_Type(int row) {
    if (row < 1 || row > F_Grid->Row_Count()) return;
    F_Grid->get_column_by_id("DICT_VAL")
        ->Set_Cell_Dict_Id(row, Trim_Text(F_Grid->Get_atext("DICT_COMBO", row)));
}

void TDict_Obj_List_Form::DICT_COMBO_Change(int row) {
    Apply_Row_Type(row);
    // The old name came from the previous dictionary; the value itself is kept.
    F_Grid->Set_astext("DICT_VAL_NAME", row, "");
}

void TDict_Obj_List_Form::DICT_VAL_Valid(O_Column* col, int row, T_Logic& ok) {
    const std::string value = Trim_Text(col->Get_AsText(row));
    const std::string dict = Trim_Text(F_Grid->Get_atext("DICT_COMBO", row));
    // Cleared before any test, so that an emptied or rejected value does not keep the name of the
    // previous one.
    F_Grid->Set_atext("DICT_VAL_NAME", row, "");
    F_Grid->Set_ltext("DICT_VAL_NAME", row, "");
    // An incomplete row is no error: ok stays as it came in, and the user can fill the cells in
    // either order.
    if (value.empty() || dict.empty()) return;
    std::string lname, aname;
    // The Latin name comes before the Arabic one in this call, the reverse of the grid calls
    // below.
    if (Get_Dict_Code_Names(session_id(), dict, value, lname, aname) != 0) {
        Show_Error_Msg(Language(), Code_Not_Found);
        ok = Logic_False;
        return;
    }
    F_Grid->Set_atext("DICT_VAL_NAME", row, Trim_Text(aname));
    F_Grid->Set_ltext("DICT_VAL_NAME", row, Trim_Text(lname));
}

void TDict_Obj_List_Form::DICT_VAL_DblClick(O_Column* col, int row) {
    // Saved reports are the one type that can be opened from here; a double click on other rows
    // does nothing.
    if (Trim_Text(F_Grid->Get_atext("DICT_COMBO", row)) != "S_SAVED_REP") return;
    const std::string number = Trim_Text(col->Get_AsText(row));
    if (!number.empty()) Show_Saved_Report_By_Id(session_id(), Language(), number);
}

void TDict_Obj_List_Form::Copy_Obj_List2Form() {
    // Done before the null test, so that a missing list shows an empty grid instead of the
    // previous rows.
    F_Grid->Init_Data();
    F_Grid->Go_To_Location(0, 1);
    if (Dict_Obj_List == nullptr) return;
    for (int i = 0; i < Dict_Obj_List->count(); ++i) {
        const O_Dict_Object_Val& object = *Dict_Obj_List->Get_Item(i);
        const int row = F_Grid->Get_New_Row();
        // When the grid gives no further row, copying stops and the remaining objects are not
        // shown.
        if (row <= 0) return;
        F_Grid->Set_atext("DICT_COMBO", row, object.Dict_Id);
        F_Grid->Set_ltext("DICT_COMBO", row, object.Dict_Id);
        // The type has to be in place before the value, because validation reads it from the row
        // to choose the dictionary.
        Apply_Row_Type(row);
        F_Grid->Set_astext("DICT_VAL", row, object.Dict_Val);
        // The names stored in the object are not copied to the grid; the name column is left to
        // this validation.
        F_Grid->get_column_by_id("DICT_VAL")->Validate_Cell(row);
    }
}

void TDict_Obj_List_Form::Copy_Form2Obj_List() {
    if (Dict_Obj_List == nullptr) return;
    // The list is rebuilt from nothing, so its order becomes that of the rows and deleted rows
    // disappear from it.
    Dict_Obj_List->Clear();
    O_Combo_Column& type = Type_Column(*F_Grid);
    for (int row = 1; row <= F_Grid->Row_Count(); ++row) {
        const std::string value = Trim_Text(F_Grid->Get_astext("DICT_VAL", row));
        // The value decides whether a row counts: one with only a type chosen is dropped, while a
        // value without a type is kept with an empty dictionary id.
        if (value.empty()) continue;
        const std::string dict = Trim_Text(F_Grid->Get_atext("DICT_COMBO", row));
        std::string aname = Trim_Text(F_Grid->Get_atext("DICT_VAL_NAME", row));
        std::string lname = Trim_Text(F_Grid->Get_ltext("DICT_VAL_NAME", row));
        // A row without a name shows its dictionary's caption.
        if (aname.empty()) aname = type.Cell_caption_atext(row);
        // Each language is filled on its own, so a row with just an Arabic name keeps it and takes
        // only the Latin caption.
        if (lname.empty()) lname = type.Cell_caption_ltext(row);
        Dict_Obj_List->Add_Item(dict, value, lname, aname);
    }
}

void TDict_Obj_List_Form::Notification(plat::Component* c, plat::Operation op) {
    O_Form::Notification(c, op);
    // Forgets the grid once it is being removed, so the pointer is not left dangling.
    if (op == plat::Operation::remove && c == F_Grid) F_Grid = nullptr;
}

}  // namespace qzv
