// The process form of the programme reserve invoices.
#include "invoices/desktop/program_inv_form.h"

#include "core/basic_sessions.h"
#include "core/dates.h"
#include "core/field_records.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "directsales/desktop/money_set_forms.h"
#include "directsales/kernel/ds_module_state.h"
#include "invoices/desktop/inv_process_form.h"
#include "invoices/program_reserve_invoices.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/combo_boxes.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/form_layout.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

// Collects distributors and items in two grids and turns them into one bulk request for
// Make_Program_Reserve_Invoices. Design places the controls and wires the handlers; the start
// handler then loads the programme item list, which the item column's filters read each time they
// fire. The process handler copies both grids into the request, writes the returned numbers back
// onto the distributor rows by position and records a failure on the session. After that either
// the commit handler clears the form or the rollback handler blanks the numbers. The grids are
// only input and display: neither they nor their columns are marked for saving.
constexpr int Program_Inv_Caption_Width = 110;
constexpr int Program_Inv_Done = -2002;

// A grid column of the form: not saved, in the mode (a shown column is not typed into), of the
// width in pixels.
O_Column* Add_Program_Inv_Column(O_Grid* grid, const char* id, T_Control_Type kind,
                                 const char* a_name, const char* l_name, T_Control_Mode mode,
                                 int width) {
    O_Column* col = grid->Add_column(id, kind);
    col->set_Saved(false);
    // The column id doubles as its field name, so one string serves both lookups.
    col->set_Fld_Name(id);
    col->Caption().Assign(a_name, l_name);
    col->Put_Mode(mode);
    col->set_Col_Width(width);
    return col;
}

O_Grid* Place_Program_Inv_Grid(O_Form* form, const char* id, int top, int height) {
    auto* grid = Place_Control<O_Grid>(form, id, 10, top, 330, height);
    grid->set_ID(id);
    grid->set_grid_not_save();
    return grid;
}

}  // namespace

TP_DS_PROGRAM_INV::TP_DS_PROGRAM_INV(plat::Component* owner) : O_PForm(owner) {}

void TP_DS_PROGRAM_INV::Design() {
    Set_Dialog_Frame(this, "P_DS_PROGRAM_INV", 700, 520, "عمل فواتير البرامج",
                     "Make Program Invoice");
    O_PFrmProp* prop = Place_Process_Properties(this, "P_DS_PROGRAM_INV");
    prop->set_Dict_ID("DS_DISTR");
    prop->OnStartForm = [this](plat::Component* sender) { O_PFrmProp1StartForm(sender); };
    prop->OnDoIt = [this](plat::Component* sender) { O_PFrmProp1DoIt(sender); };
    prop->After_Commit = [this](plat::Component* sender) { O_PFrmProp1After_Commit(sender); };
    prop->After_Rollback = [this](plat::Component* sender) { O_PFrmProp1After_Rollback(sender); };
    // The user's open shift found at the start, else the day of the start.
    F_Shift_Date = DS_Shift_Date().empty() ? Today_Greg_Text() : DS_Shift_Date();

    INV_TYPE = Place_Captioned(plat::Make<O_ComboBox>(this), this, "INV_TYPE", 10, 40, 300,
                               Program_Inv_Caption_Width, "نوع الفاتورة", "Invoice Type",
                               CONTROL_IS_EDITED);
    INV_TYPE->Add_item_row("CA", "فاتورة نقدية", "Cash Invoice");
    INV_TYPE->Add_item_row("CR", "فاتورة آجلة", "Credit Invoice");
    INV_TYPE->set_OnInitData([](O_Control* c) { c->set_AsText("CA"); });
    DOC_DATE = Place_Captioned(plat::Make<O_EDIT>(this), this, "DOC_DATE", 10, 70, 300,
                               Program_Inv_Caption_Width, "تاريخ المستند", "Voucher Date",
                               CONTROL_IS_DISPLAYED_NON_STOP);
    // Reads the date that Design stored above, so a form left open past midnight keeps the day it
    // was designed on.
    DOC_DATE->set_OnInitData([this](O_Control* c) { c->set_AsText(F_Shift_Date); });
    LOC_ID = Place_Captioned(plat::Make<O_EDIT>(this), this, "LOC_ID", 350, 70, 300,
                             Program_Inv_Caption_Width, "مركز الخدمة", "Service Center",
                             CONTROL_IS_DISPLAYED_NON_STOP);
    // Unlike the date, the service centre is looked up again whenever this handler runs; no copy
    // is kept in the form.
    LOC_ID->set_OnInitData([](O_Control* c) { c->set_AsText(DS_Def_Srv_Center()); });

    DISTR_GRID = Place_Program_Inv_Grid(this, "DISTR_GRID", 110, 390);
    O_Column* distr = Add_Program_Inv_Column(DISTR_GRID, "DISTR_ID", IS_EDIT, "رقم العضو",
                                             "Distr Id", CONTROL_IS_EDITED, 90);
    distr->set_Dict_ID("DS_DISTR");
    distr->On_Valid = [this](O_Column* col, int row, T_Logic& ok) {
        DISTR_IDValidate(col, row, ok);
    };
    Add_Program_Inv_Column(DISTR_GRID, "DISTR_NAME", IS_TEXT_EDIT, "الأسم", "Name",
                           CONTROL_IS_DISPLAYED_NON_STOP, 140);
    Add_Program_Inv_Column(DISTR_GRID, "INVOICE_ID", IS_TEXT_EDIT, "رقم الفاتورة", "Invoice No",
                           CONTROL_IS_DISPLAYED_NON_STOP, 80);

    ITEMS_GRID = Place_Program_Inv_Grid(this, "ITEMS_GRID", 110, 390);
    // The helper puts a grid at left 10, on top of the distributor grid, so this one is moved: the
    // first grid ends at 10 + 330 = 340, and 355 leaves a gap of 15 pixels.
    ITEMS_GRID->SetBounds(355, 110, 330, 390);
    O_Column* item = Add_Program_Inv_Column(ITEMS_GRID, "ITEM_ID", IS_EDIT, "الصنف", "Item",
                                            CONTROL_IS_EDITED, 80);
    item->set_Dict_ID("ST_ITEM");
    // Only programme items can be listed or entered.
    item->set_valid_Filter_Event([this](O_CustomControl* c) {
        // The list is read through the form when the event fires, so it is the one loaded at the
        // start; a copy taken here in Design would miss that load.
        c->set_Valid_Filter(Program_Item_Filter(f_program_item_list, ""));
    });
    // The search needs the same restriction with its columns prefixed by the alias A, while the
    // key check above uses bare column names.
    item->set_Search_Query_Filter_Event([this](O_CustomControl* c, O_Flds&) {
        c->set_SQL_Where(Program_Item_Filter(f_program_item_list, "A."));
    });
    item->On_Valid = [this](O_Column* col, int row, T_Logic& ok) { ITEM_IDValidate(col, row, ok); };
    Add_Program_Inv_Column(ITEMS_GRID, "ITEM_NAME", IS_TEXT_EDIT, "الإسم", "Name",
                           CONTROL_IS_DISPLAYED_NON_STOP, 160);
    Add_Program_Inv_Column(ITEMS_GRID, "QTY", IS_NUM_EDIT, "الكمية", "Qty.", CONTROL_IS_EDITED, 70);
}

// The controls are owned as components and can be destroyed before the form. Each pointer is
// dropped when its control goes, so that no member points at a freed control; c is only compared
// here, not used.
void TP_DS_PROGRAM_INV::Notification(plat::Component* c, plat::Operation op) {
    O_PForm::Notification(c, op);
    if (op != plat::Operation::remove) return;
    if (c == INV_TYPE) INV_TYPE = nullptr;
    if (c == DOC_DATE) DOC_DATE = nullptr;
    if (c == LOC_ID) LOC_ID = nullptr;
    if (c == DISTR_GRID) DISTR_GRID = nullptr;
    if (c == ITEMS_GRID) ITEMS_GRID = nullptr;
}

void TP_DS_PROGRAM_INV::O_PFrmProp1StartForm(plat::Component*) {
    // Assigned only here, so a programme changed while the form is open does not reach the filters
    // until the form is started again.
    f_program_item_list = Load_Program_Items(session_id());
}

void TP_DS_PROGRAM_INV::Validate_Named_Cell(O_Grid* grid, O_Column* column, int row,
                                            const char* name_col, T_Logic& ok) {
    // Blanked before any check, so that neither an emptied nor a refused key keeps the name of the
    // previous one.
    grid->Set_astext(name_col, row, "");
    // An empty key is no error: ok is left as it came and the name stays blank.
    if (Trim_Text(column->Get_AsText(row)).empty()) return;
    O_Flds record;
    // A refused key is told: an item that no programme offers is not taken silently.
    if (const int result = Valid_Cell_Id(column, row, &record, Logic_True); result != 0) {
        column->execute_error(result);
        ok = Logic_False;
        return;
    }
    grid->Set_astext(
        name_col, row,
        Name_In_Language(Language(), record.get_text("ANAME"), record.get_text("LNAME")));
}

void TP_DS_PROGRAM_INV::DISTR_IDValidate(O_Column* column, int row, T_Logic& ok) {
    Validate_Named_Cell(DISTR_GRID, column, row, "DISTR_NAME", ok);
}

void TP_DS_PROGRAM_INV::ITEM_IDValidate(O_Column* column, int row, T_Logic& ok) {
    Validate_Named_Cell(ITEMS_GRID, column, row, "ITEM_NAME", ok);
}

// Rows are copied from 1 to Row_Count without skipping any, so entry i of Distrs is always grid
// row i + 1. The write-back of the numbers depends on that; leaving out rows here would put
// numbers beside the wrong distributors.
void TP_DS_PROGRAM_INV::O_PFrmProp1DoIt(plat::Component*) {
    T_Reserve_Inv_Request request;
    request.Inv_Type = Trim_Text(INV_TYPE->AsText());
    request.Doc_Date = Trim_Text(DOC_DATE->AsText());
    request.Loc_Id = Trim_Text(LOC_ID->AsText());
    // Shift and branch have no control on the form; they are taken from the module state at the
    // moment of the run.
    request.Shift_Id = DS_Shift_Id();
    request.Branch_Id = DS_Srv_Center_Branch();
    for (int row = 1; row <= DISTR_GRID->Row_Count(); ++row)
        request.Distrs.push_back(Cash_Grid_Code(*DISTR_GRID, "DISTR_ID", row));
    for (int row = 1; row <= ITEMS_GRID->Row_Count(); ++row)
        request.Items.push_back({Cash_Grid_Code(*ITEMS_GRID, "ITEM_ID", row),
                                 ITEMS_GRID->get_column_by_id("QTY")->Get_AsNum(row)});
    std::vector<std::string> ids;
    const int result = Make_Program_Reserve_Invoices(session_id(), request, ids);
    // The numbers are written before the result is looked at, so a failed run may put some on the
    // rows; the rollback handler takes them off. ids[0] goes to row 1, ids[1] to row 2.
    for (size_t i = 0; i < ids.size(); ++i)
        DISTR_GRID->Set_astext("INVOICE_ID", static_cast<int>(i) + 1, ids[i]);
    if (result != 0) Set_Session_Error_No(session_id(), result);
}

void TP_DS_PROGRAM_INV::Clear_Invoice_Ids() {
    // Goes over all rows, not just those the last run filled, so it needs no record of how far
    // that run came.
    for (int row = 1; row <= DISTR_GRID->Row_Count(); ++row)
        DISTR_GRID->Set_astext("INVOICE_ID", row, "");
}

void TP_DS_PROGRAM_INV::O_PFrmProp1After_Commit(plat::Component*) {
    // The message comes before the clearing, while the invoice numbers are still on the
    // distributor rows; the Init_Data calls below discard those rows.
    Show_Msg_No(Language(), Program_Inv_Done);
    Do_Clear_Form();
    DISTR_GRID->Init_Data();
    ITEMS_GRID->Init_Data();
}

void TP_DS_PROGRAM_INV::O_PFrmProp1After_Rollback(plat::Component*) {
    // Every invoice of the run was rolled back with the failing one: none of the numbers stands.
    Clear_Invoice_Ids();
}

}  // namespace qzv
