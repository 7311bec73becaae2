// The item price and deliverability loads from spreadsheets.
#include "directsales/desktop/item_sheet_load_forms.h"

#include "core/basic_sessions.h"
#include "core/field_records.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "data/sessions.h"
#include "directsales/desktop/ds_form_services.h"
#include "directsales/desktop/item_grid_rows.h"
#include "directsales/kernel/item_sheet_updates.h"
#include "platform/gui/dialogs.h"
#include "ui/controls/buttons.h"
#include "ui/controls/check_box.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/form_layout.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"
#include "ui/grids/grid_data_helpers.h"
#include "ui/grids/grid_import_export.h"

namespace qzv {

namespace {

// Reads a chosen workbook into f_rows and passes those rows to the derived form's update, either
// straight from Load_Workbook in a transaction of its own or later from the process through
// Save_Data. Both routes apply f_rows, not the grid's cells. The base class builds the window, the
// grid and the process hooks, while each derived class supplies the sheet's columns and the
// update. A derived Design must call Design_Sheet_Form first, because its own columns, buttons and
// handlers go onto controls created there.
constexpr const char* Item_Sheet_Process_Btn = "SYS_BTN_PROCESS";

// A grid column of the item sheet forms, shown but not saved by the grid.
O_Column* Item_Sheet_Column(O_Grid* grid, const char* id, T_Control_Type kind, const char* field,
                            const char* a_caption, const char* l_caption, T_Control_Mode mode) {
    O_Column* col = grid->Add_column(id, kind);
    col->set_Saved(false);
    // An empty field leaves the column without a field name, as for ITEM_NAME and COUNTER.
    if (*field != '\0') col->set_Fld_Name(field);
    col->Caption().Assign(a_caption, l_caption);
    // Put at once: a shown column takes no typing from the start.
    col->Put_Org_Mode(mode);
    return col;
}

O_Column* Item_Sheet_Number(O_Grid* grid, const char* id, const char* field, int decimals,
                            const char* a_caption, const char* l_caption) {
    O_Column* col =
        Item_Sheet_Column(grid, id, IS_NUM_EDIT, field, a_caption, l_caption, CONTROL_IS_EDITED);
    col->set_Data_Type(IS_NUMBER);
    col->set_Decimals(decimals);
    return col;
}

}  // namespace

// ---- The shared load

O_Item_Sheet_Load_Form::O_Item_Sheet_Load_Form(plat::Component* owner) : O_PForm(owner) {}

void O_Item_Sheet_Load_Form::Design_Sheet_Form(const char* form_id, const char* props_id,
                                               const char* a_caption, const char* l_caption) {
    Set_Dialog_Frame(this, form_id, 620, 460, a_caption, l_caption);
    O_PFrmProp* prop = Place_Process_Properties(this, props_id);
    prop->Button_Caption().Assign("حفظ البيانات", "Save Data");
    prop->OnDoIt = [this](plat::Component* sender) { Save_Data(sender); };
    // Clear_Form runs before After_Commit_Done, so what a derived form drops there goes only after
    // the controls were cleared.
    prop->After_Commit = [this](plat::Component*) {
        Show_Message_No_Box(Language(), -2002);
        Clear_Form();
        After_Commit_Done();
    };
    // This hook only reports: it leaves f_rows as loaded, so the process can be run again on the
    // same rows.
    prop->After_Rollback = [this](plat::Component*) { Show_Message_No_Box(Language(), -2003); };
    o_button1 = Place_Dialog_Button(this, "o_button1", 10, 10, "تحميل من إكسل", "Load From Excel");
    o_button1->set_OnClick([this](plat::Component* sender) { o_button1Click(sender); });
    SAVE_WITH_LOADING =
        Place_Captioned(plat::Make<O_CHECKBOX>(this), this, "SAVE_WITH_LOADING", 140, 10, 160, 0,
                        "حفظ مع التحميل", "Save with loading", CONTROL_IS_EDITED);
    ITEMS_GRID = Place_Control<O_Grid>(this, "ITEMS_GRID", 10, 45, 600, 400);
    ITEMS_GRID->set_ID("ITEMS_GRID");
    ITEMS_GRID->set_grid_not_save();
    O_Column* item = Item_Sheet_Column(ITEMS_GRID, "ITEM_ID_COL", IS_EDIT, "ITEM_ID", "رقم الصنف",
                                       "Item No.", CONTROL_IS_EDITED);
    item->set_Dict_ID("ST_ITEM");
    item->set_No_Duplication(Logic_True);
    item->On_Valid = [this](O_Column* col, int row, T_Logic& ok) {
        ITEM_ID_COLValidate(col, row, ok);
    };
    Item_Sheet_Column(ITEMS_GRID, "ITEM_NAME", IS_TEXT_EDIT, "", "إسم الصنف", "Item Name",
                      CONTROL_IS_DISPLAYED_NON_STOP);
    Item_Sheet_Column(ITEMS_GRID, "COUNTER", IS_COUNTER_COLUMN, "", "م", "No",
                      CONTROL_IS_DISPLAYED_NON_STOP);
}

// The controls can be destroyed before the form, so each pointer is reset on removal; otherwise a
// later handler would use a freed control.
void O_Item_Sheet_Load_Form::Notification(plat::Component* c, plat::Operation op) {
    O_PForm::Notification(c, op);
    if (op != plat::Operation::remove) return;
    if (c == o_button1) o_button1 = nullptr;
    if (c == SAVE_WITH_LOADING) SAVE_WITH_LOADING = nullptr;
    if (c == ITEMS_GRID) ITEMS_GRID = nullptr;
}

void O_Item_Sheet_Load_Form::o_button1Click(plat::Component*) {
    // The dialog is made without an owner component, so the Owned holder is what destroys it when
    // the handler ends.
    plat::Owned<plat::Open_Dialog> dialog(plat::Make<plat::Open_Dialog>(nullptr));
    dialog->Filter = "excel files|*.Xls*";
    if (dialog->Execute()) Load_Workbook(dialog->FileName);
}

void O_Item_Sheet_Load_Form::Load_Workbook(const std::string& file_name) {
    // The table is emptied and its columns defined anew on each load, so rows of an earlier
    // workbook don't mix with the new ones.
    f_rows.Clear();
    Define_Sheet_Columns(f_rows);
    // Any nonzero result ends the load here, before the grid is filled or a transaction is
    // started.
    if (Import_Excel_To_Data_Table(file_name, f_rows) != 0) {
        Show_Info_Msg(Language(), "لم يتم التحميل بنجاح", "Not Successfull Loading");
        return;
    }
    // With the box unchecked nothing is written yet: the rows are shown, and f_rows waits for the
    // process to apply it through Save_Data.
    if (!SAVE_WITH_LOADING->Checked()) {
        Fill_Grid_From_Data_Table_Validated(f_rows, *ITEMS_GRID);
        Show_Info_Msg(Language(), "تم التحميل بنجاح", "Successfull Loading");
        return;
    }
    // This path doesn't run in the form's process, so it opens and ends its own transaction. A
    // failure is put into the session before End_Session_Transaction, whose result then picks the
    // message: 0 shows -2002, anything else -2003, the same two the process hooks use.
    Start_Session_Transaction(session_id());
    if (const int result = Apply_Sheet_Rows(f_rows); result != 0)
        Set_Session_Error_No(session_id(), result);
    Show_Message_No_Box(Language(), End_Session_Transaction(session_id()) == 0 ? -2002 : -2003);
}

void O_Item_Sheet_Load_Form::ITEM_ID_COLValidate(O_Column* column, int row, T_Logic& ok) {
    O_Flds item;
    // A refused item returns here, so Show_Item_Values runs only for an item that was read. The
    // field list names what the prices form shows beside the name.
    if (!Read_Grid_Row_Item(*ITEMS_GRID, *column, row, "VOLUM,WEIGHT,PRICE", item, ok)) return;
    Show_Item_Values(row, item);
}

// Shows no message itself: the failure is left in the session, and the After_Commit and
// After_Rollback hooks tell the operator.
void O_Item_Sheet_Load_Form::Save_Data(plat::Component*) {
    if (const int result = Apply_Sheet_Rows(f_rows); result != 0)
        Set_Session_Error_No(session_id(), result);
}

// ---- P_DS_ITEMS_PRICES_LOAD

TP_DS_ITEMS_PRICES_LOAD::TP_DS_ITEMS_PRICES_LOAD(plat::Component* owner)
    : O_Item_Sheet_Load_Form(owner) {}

void TP_DS_ITEMS_PRICES_LOAD::Design() {
    Design_Sheet_Form("P_DS_ITEMS_PRICES_LOAD", "P_DS_ITEMS_PRICES_LOAD", "تحميل أسعار المنتجات",
                      "Load Products Prices");
    SAVE_WITH_LOADING->set_OnChangeValue(
        [this](plat::Component* sender) { SAVE_WITH_LOADINGChange(sender); });
    // BP is held in the item field VOLUM without decimals and BV in WEIGHT with two.
    // Show_Item_Values finds its values through these field names, so a change here changes what
    // it reads.
    Item_Sheet_Number(ITEMS_GRID, "BP", "VOLUM", 0, "النقاط", "BP");
    Item_Sheet_Number(ITEMS_GRID, "BV", "WEIGHT", 2, "القيمة التجارية", "BV");
    Item_Sheet_Number(ITEMS_GRID, "PRICE", "PRICE", 2, "السعر", "Price");
    Place_Below_Process_Bar(*this);
}

void TP_DS_ITEMS_PRICES_LOAD::Define_Sheet_Columns(O_Data_Table& rows) {
    Define_Item_Price_Columns(rows);
}

int TP_DS_ITEMS_PRICES_LOAD::Apply_Sheet_Rows(const O_Data_Table& rows) {
    return Update_Item_Prices(session_id(), rows);
}

// Dropping the rows after a good process keeps a second run from applying the same sheet again.
void TP_DS_ITEMS_PRICES_LOAD::After_Commit_Done() { f_rows.Clear_Rows(); }

// The field to read comes from the column itself: for "BP" that is VOLUM, whose trimmed text goes
// into the row's BP cell. The ids must be ones that Design added.
void TP_DS_ITEMS_PRICES_LOAD::Show_Item_Values(int row, const O_Flds& item) {
    for (const char* id : {"BP", "BV", "PRICE"}) {
        O_Column* col = ITEMS_GRID->get_column_by_id(id);
        col->Set_AsText(row, Trim_Text(item.get_text(col->Fld_Name())));
    }
}

// A checked box makes the load apply the rows itself, which leaves the process button nothing to
// do.
void TP_DS_ITEMS_PRICES_LOAD::SAVE_WITH_LOADINGChange(plat::Component*) {
    PForm_ToolBar()->Status_Btn(Item_Sheet_Process_Btn,
                                Bool_To_Logic(!SAVE_WITH_LOADING->Checked()));
}

// ---- P_DS_ITEMS_CAN_DLV

TP_DS_ITEMS_CAN_DLV::TP_DS_ITEMS_CAN_DLV(plat::Component* owner) : O_Item_Sheet_Load_Form(owner) {}

void TP_DS_ITEMS_CAN_DLV::Design() {
    Design_Sheet_Form("P_DS_ITEMS_CAN_DLV", "P_DS_ITEMS_PRICES_LOAD", "فك حجز ملف الأصناف",
                      "Items Can Dlv Set");
    Remove_all_btn = Place_Dialog_Button(this, "Remove_all_btn", 300, 10, "إلغاء التسليم للكل",
                                         "Remove Can Dlv For All Items");
    Remove_all_btn->set_Width(200);
    Remove_all_btn->set_OnClick([this](plat::Component* sender) { Remove_all_btnClick(sender); });
    Place_Below_Process_Bar(*this);
}

// The sheet needs no column but the item's id: being listed is what marks an item.
void TP_DS_ITEMS_CAN_DLV::Define_Sheet_Columns(O_Data_Table& rows) { Define_Item_Id_Column(rows); }

int TP_DS_ITEMS_CAN_DLV::Apply_Sheet_Rows(const O_Data_Table& rows) {
    return Set_Items_Can_Dlv(session_id(), rows);
}

void TP_DS_ITEMS_CAN_DLV::Remove_all_btnClick(plat::Component*) {
    if (Ask_Confirm_Msg(Language(), "هل أنت متأكد ؟", "Are You Sure ?") != Logic_True) return;
    Show_Message_No_Box(Language(), Remove_Can_Dlv_For_All(session_id()) == 0 ? -2002 : -2003);
}

}  // namespace qzv
