// The shipment number and reference change forms.
#include "shipments/desktop/shipment_renumber_form.h"

#include <string>

#include "core/basic_sessions.h"
#include "core/field_records.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "data/sql_runners.h"
#include "invoices/desktop/inv_process_form.h"
#include "ui/forms/dialog_controls.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

// The shipment's date, distributor and amount shown on the grid's row.
void Show_Renumber_Shipment(std::string_view session_id, O_Grid& grid, int row,
                            std::string_view shipment_id) {
    // The number is placed in the statement as a quoted literal, which is why no key record is
    // passed to Get_Sql_Rec.
    const Text_Lines lines{"Select DOC_DATE, DISTR_ID, SHIPMENT_AMOUNT From &DS_SHIPMENT_TBL",
                           "Where DS_SHIPMENT = " + Sql_Text_Literal(Trim_Text(shipment_id))};
    O_Flds shipment;
    // If the record cannot be read, the row's three cells keep what they had and no message
    // appears. The data is for display; the validation has already decided whether the number is
    // accepted.
    if (Get_Sql_Rec(session_id, lines, nullptr, shipment) != 0) return;
    grid.get_column_by_id("SHIPMENT_DATE")->Set_AsText(row, shipment.AsDate("DOC_DATE"));
    grid.get_column_by_id("SHIPMENT_DISTR_ID")->Set_AsText(row, shipment.AsText("DISTR_ID"));
    grid.get_column_by_id("SHIPMENT_AMOUNT")->Set_AsText(row, shipment.AsText("SHIPMENT_AMOUNT"));
}

// The grid of a change form: counter, the shipment, the second column typed, and the shipment's
// data shown.
O_Grid* Place_Renumber_Grid(O_Form* form, const char* id, const char* second_id,
                            const char* second_a, const char* second_l) {
    // The second column's id, captions and meaning come from the caller, which lets both change
    // forms share this layout. The validators and Rows() find the columns by these ids, so an id
    // changed here must be changed there too.
    O_Grid* grid = Place_Inv_Rows_Grid(
        form, id, 44, 360, "البوالص", "Shipments",
        {{"COUNTER", "", 60, "م", "#"},
         {"DS_SHIPMENT_COL", "DS_SHIPMENT", 130, "رقم البوليصة", "Shipment"},
         {second_id, "", 130, second_a, second_l},
         {"SHIPMENT_DATE", "DOC_DATE", 100, "التاريخ", "Date"},
         {"SHIPMENT_DISTR_ID", "DISTR_ID", 100, "رقم العضو", "Distr Id"},
         {"SHIPMENT_AMOUNT", "SHIPMENT_AMOUNT", 100, "القيمة", "ORG. BALANCE"}});
    grid->set_Append(Logic_True);
    // The counter is passed over: the cursor starts in the shipment's cell.
    grid->get_column_by_id("COUNTER")->Put_Mode(CONTROL_IS_DISPLAYED_NON_STOP);
    // Only the two typed columns are opened for editing; date, distributor and amount are filled
    // by Show_Renumber_Shipment.
    for (const char* typed : {"DS_SHIPMENT_COL", second_id})
        grid->get_column_by_id(typed)->Put_Mode(CONTROL_IS_EDITED);
    return grid;
}

}  // namespace

TP_DS_Shipment_Change::TP_DS_Shipment_Change(plat::Component* owner) : O_PForm(owner) {}

void TP_DS_Shipment_Change::Design() {
    Set_Dialog_Frame(this, "P_DS_SHIPMENT_CHANGE", 720, 420, "تغيير رقم البوليصة",
                     "Shipment Number Change");
    O_PFrmProp* prop = Place_Process_Properties(this, "P_DS_SHIPMENT_CHANGE");
    prop->set_clear_after_process(Logic_True);
    // The process calls this handler to do the work; the validators below only vet single cells
    // while the user types.
    prop->OnDoIt = [this](plat::Component* sender) { O_PFrmProp1DoIt(sender); };
    GRID = Place_Renumber_Grid(this, "GRID", "NEW_DS_SHIPMENT_COL", "الرقم الجديد", "New Shipment");
    // The grid must exist before its columns can be given handlers. Each typed column has its own
    // check, because the present number has to exist while the new one must still be unused.
    GRID->get_column_by_id("DS_SHIPMENT_COL")->On_Valid = [this](O_Column* column, int row,
                                                                 T_Logic& ok) {
        DS_SHIPMENT_COLValidate(column, row, ok);
    };
    GRID->get_column_by_id("NEW_DS_SHIPMENT_COL")->On_Valid = [this](O_Column* column, int row,
                                                                     T_Logic& ok) {
        NEW_DS_SHIPMENT_COLValidate(column, row, ok);
    };
}

// An empty cell is accepted, so the user can leave a row unfinished. On a refused number the
// message is shown, ok becomes false and the row's shipment data is not refreshed. When the number
// is accepted ok is left as it came in.
void TP_DS_Shipment_Change::DS_SHIPMENT_COLValidate(O_Column* column, int row, T_Logic& ok) {
    const std::string id = Trim_Text(column->Get_AsText(row));
    if (id.empty()) return;
    if (const int result = Check_Renumber_Shipment(session_id(), id); result != 0) {
        Show_Error_Msg(Language(), result);
        ok = Logic_False;
        return;
    }
    Show_Renumber_Shipment(session_id(), *GRID, row, id);
}

// Works like the check of the present number but shows no data, since no shipment exists yet under
// a new number.
void TP_DS_Shipment_Change::NEW_DS_SHIPMENT_COLValidate(O_Column* column, int row, T_Logic& ok) {
    const std::string id = Trim_Text(column->Get_AsText(row));
    if (id.empty()) return;
    if (const int result = Check_New_Shipment_Number(session_id(), id); result != 0) {
        Show_Error_Msg(Language(), result);
        ok = Logic_False;
    }
}

// Grid rows count from 1, so grid row 3 becomes element 2. Blank and half-filled rows are passed
// on as they are, with empty texts, and Renumber_Shipments receives them in grid order.
std::vector<T_Renumber_Row> TP_DS_Shipment_Change::Rows() const {
    std::vector<T_Renumber_Row> rows;
    O_Column* present = GRID->get_column_by_id("DS_SHIPMENT_COL");
    O_Column* fresh = GRID->get_column_by_id("NEW_DS_SHIPMENT_COL");
    for (int row = 1; row <= GRID->Row_Count(); ++row)
        rows.push_back({Trim_Text(present->Get_AsText(row)), Trim_Text(fresh->Get_AsText(row))});
    return rows;
}

void TP_DS_Shipment_Change::O_PFrmProp1DoIt(plat::Component*) {
    const int result = Renumber_Shipments(session_id(), Rows());
    // The error is left in the session for the process to pick up, not shown here. A zero result
    // does not touch an error number that is already set.
    if (result != 0) Set_Session_Error_No(session_id(), result);
}

TP_DS_Shipment_REF_NO_Change::TP_DS_Shipment_REF_NO_Change(plat::Component* owner)
    : O_PForm(owner) {}

void TP_DS_Shipment_REF_NO_Change::Design() {
    Set_Dialog_Frame(this, "P_DS_Shipment_REF_NO_Change", 720, 420, "تغيير الرقم المرجعي",
                     "Ref No Change");
    O_PFrmProp* prop = Place_Process_Properties(this, "P_DS_Shipment_REF_NO_Change");
    prop->set_clear_after_process(Logic_True);
    prop->OnDoIt = [this](plat::Component* sender) { O_PFrmProp1DoIt(sender); };
    Grid = Place_Renumber_Grid(this, "Grid", "REF_NO", "رقم المرجعي", "Ref No");
    // REF_NO gets no handler of its own: a reference number is taken as typed, and only the
    // shipment beside it is checked.
    Grid->get_column_by_id("DS_SHIPMENT_COL")->On_Valid = [this](O_Column* column, int row,
                                                                 T_Logic& ok) {
        DS_SHIPMENT_COLValidate(column, row, ok);
    };
}

// Same steps as in the number change form, but with Check_Ref_No_Shipment, which does not ask for
// an open shipment. An empty cell passes, and a refused one sets ok to false before any data is
// shown.
void TP_DS_Shipment_REF_NO_Change::DS_SHIPMENT_COLValidate(O_Column* column, int row, T_Logic& ok) {
    const std::string id = Trim_Text(column->Get_AsText(row));
    if (id.empty()) return;
    if (const int result = Check_Ref_No_Shipment(session_id(), id); result != 0) {
        Show_Error_Msg(Language(), result);
        ok = Logic_False;
        return;
    }
    Show_Renumber_Shipment(session_id(), *Grid, row, id);
}

// Pairs the cells of the same grid row, trimmed. A row whose reference number is blank is still
// included, with an empty text.
std::vector<T_Ref_No_Row> TP_DS_Shipment_REF_NO_Change::Rows() const {
    std::vector<T_Ref_No_Row> rows;
    O_Column* shipment = Grid->get_column_by_id("DS_SHIPMENT_COL");
    O_Column* ref_no = Grid->get_column_by_id("REF_NO");
    for (int row = 1; row <= Grid->Row_Count(); ++row)
        rows.push_back({Trim_Text(shipment->Get_AsText(row)), Trim_Text(ref_no->Get_AsText(row))});
    return rows;
}

// The rows are read from the grid at this moment, so later edits of accepted cells are included. A
// failure goes to the session's error number, as in the number change form.
void TP_DS_Shipment_REF_NO_Change::O_PFrmProp1DoIt(plat::Component*) {
    const int result = Set_Shipment_Ref_Nos(session_id(), Rows());
    if (result != 0) Set_Session_Error_No(session_id(), result);
}

}  // namespace qzv
