// The form moving documents between shipments.
#include "shipments/desktop/shipment_doc_moves_form.h"

#include <string>

#include "core/basic_sessions.h"
#include "core/data_table.h"
#include "core/field_records.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "data/record_reads.h"
#include "data/sql_runners.h"
#include "directsales/kernel/ds_codes.h"
#include "invoices/desktop/inv_process_form.h"
#include "ui/controls/code_edits.h"
#include "ui/forms/dialog_controls.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

// One grid of the form: its id, its columns' ids (document, delete mark, weight, present
// shipment, the mark of a row read with the shipment), the document kind's reading.
struct T_Move_Grid {
    // The GUID_WEIGHT_COL column has the same id in the three grids, so it is written out where it
    // is used and has no entry here.
    const char *Id, *Doc, *Del, *Weight, *Present, *Stored;
};
constexpr T_Move_Grid Inv_Cols{"INV_GRID",   "INV_DOC_ID",      "INV_DEL_FLAG",
                               "INV_WEIGHT", "INV_DS_SHIPMENT", "INV_STORED"};
constexpr T_Move_Grid Ret_Cols{"RET_INV_GRID",   "RET_INV_ID",      "RET_INV_DEL_FLAG",
                               "RET_INV_WEIGHT", "RET_DS_SHIPMENT", "RET_STORED"};
constexpr T_Move_Grid St_Cols{"ST_DOC_GRID", "ST_DOC_ID",      "ST_DOC_DEL_FLAG",
                              "ST_WEIGHT",   "ST_DS_SHIPMENT", "ST_STORED"};

// Builds one of the three grids from its id set. The columns take 130 + 50 + 90 + 90 + 130 + 10 =
// 500 across, the last 10 being the stored mark that is hidden below.
O_Grid* Place_Move_Grid(O_Form* form, const T_Move_Grid& g, int top, const char* a_caption,
                        const char* l_caption) {
    O_Grid* grid = Place_Inv_Rows_Grid(form, g.Id, top, 150, a_caption, l_caption,
                                       {{g.Doc, "", 130, "رقم المستند", "Doc. Id"},
                                        {g.Del, "", 50, "مسح", "Del"},
                                        {g.Weight, "", 90, "الوزن", "Inv Weight"},
                                        {"GUID_WEIGHT_COL", "", 90, "وزن الميزان", "Guid Weight"},
                                        {g.Present, "", 130, "البوليصة", "Shipment"},
                                        {g.Stored, "", 10, "", ""}});
    // Appending gives the user the new rows on which documents from other shipments are typed.
    grid->set_Append(Logic_True);
    // The document, the delete mark and the GUID_WEIGHT_COL weight are typed; the weight and
    // present shipment cells are filled by Load_Documents and Doc_Valid.
    for (const char* typed : {g.Doc, g.Del, "GUID_WEIGHT_COL"})
        grid->get_column_by_id(typed)->Put_Mode(CONTROL_IS_EDITED);
    // The stored mark is read back by Grid_Docs and Doc_Valid, so the column has to exist although
    // the user does not see it.
    grid->get_column_by_id(g.Stored)->Put_Mode(CONTROL_IS_ALWAYS_HIDDEN);
    return grid;
}

// Returns a reference to the constant itself, not a copy, because Doc_Valid and Del_Mark_Valid
// tell the document kind by comparing addresses. An id that is neither the invoice nor the return
// grid's falls through to the stock columns, so a fourth grid would need its own case.
const T_Move_Grid& Move_Cols_Of(const O_Grid* grid) {
    const std::string& id = grid->ID();
    return id == Inv_Cols.Id ? Inv_Cols : id == Ret_Cols.Id ? Ret_Cols : St_Cols;
}

// Turns the grid's rows into documents. Grid rows count from 1, and the result is shorter than the
// grid when it has blank rows: documents on rows 1 and 3 with row 2 blank give two entries.
std::vector<T_Moved_Doc> Grid_Docs(O_Grid* grid) {
    const T_Move_Grid& g = Move_Cols_Of(grid);
    std::vector<T_Moved_Doc> docs;
    for (int row = 1; row <= grid->Row_Count(); ++row) {
        T_Moved_Doc doc;
        doc.Id = Trim_Text(grid->Get_astext(g.Doc, row));
        // A row without a document number, such as a freshly appended one, takes no part in the
        // weight, the price or the process.
        if (doc.Id.empty()) continue;
        // Both marks count as set on the text "1" alone; an empty cell or another text reads as
        // unset.
        doc.Stored = Trim_Text(grid->Get_astext(g.Stored, row)) == "1";
        doc.Delete_Mark = Trim_Text(grid->Get_astext(g.Del, row)) == "1";
        doc.Weight = Str_To_Num(grid->Get_astext(g.Weight, row));
        doc.Guid_Weight = Str_To_Num(grid->Get_astext("GUID_WEIGHT_COL", row));
        doc.Present_Shipment = Trim_Text(grid->Get_astext(g.Present, row));
        docs.push_back(std::move(doc));
    }
    return docs;
}

}  // namespace

TP_DS_Shipment_Add_Remove::TP_DS_Shipment_Add_Remove(plat::Component* owner) : O_PForm(owner) {}

// Places the header controls first, then the grids, and binds the cell handlers last because they
// need the grids' columns to exist.
void TP_DS_Shipment_Add_Remove::Design() {
    Set_Dialog_Frame(this, "P_DS_SHIPMENT_ADD_REMOVE", 760, 700, "إضافة وحذف مستندات البوليصة",
                     "Shipment Documents Add / Remove");
    O_PFrmProp* prop = Place_Process_Properties(this, "P_DS_SHIPMENT_ADD_REMOVE");
    prop->set_clear_after_process(Logic_True);
    prop->OnDoIt = [this](plat::Component* sender) { O_PFrmProp1DoIt(sender); };
    DS_SHIPMENT = Place_Captioned(plat::Make<O_EDIT>(this), this, "DS_SHIPMENT", 10, 44, 300, 130,
                                  "رقم البوليصة", "Shipment", CONTROL_IS_EDITED);
    DS_SHIPMENT->set_Dict_ID("DS_SHIPMENT");
    // A valid number fills the rest of the form, so the other header fields and the grids depend
    // on this handler having run.
    DS_SHIPMENT->set_OnValidate(
        [this](O_Control* sender, T_Logic& ok) { DS_SHIPMENTValidate(sender, ok); });
    GUID_WEIGHT = Place_Captioned(plat::Make<O_EDIT>(this), this, "GUID_WEIGHT", 330, 44, 300, 130,
                                  "وزن الميزان", "Guid Weight", CONTROL_IS_EDITED);
    // The total weight, the price and the charge invoice are results of the loaded shipment and
    // its rows, so they are shown and not typed.
    constexpr T_Control_Mode shown = CONTROL_IS_DISPLAYED_NON_STOP;
    SHIP_TOTAL_WEIGHT = Place_Captioned(plat::Make<O_EDIT>(this), this, "SHIP_TOTAL_WEIGHT", 10, 74,
                                        300, 130, "إجمالي الوزن", "Total Weight", shown);
    WEIGHT_PRICE = Place_Captioned(plat::Make<O_EDIT>(this), this, "WEIGHT_PRICE", 330, 74, 300,
                                   130, "قيمة الشحن", "Shipment Value", shown);
    SHIP_AMOUNT_INV_ID =
        Place_Captioned(plat::Make<O_EDIT>(this), this, "SHIP_AMOUNT_INV_ID", 10, 104, 300, 130,
                        "فاتورة الشحن", "Shipment exp. inv.", shown);
    // Each grid is 150 high and starts 160 below the one before: 140 to 290, 300 to 450 and 460 to
    // 610, inside the form's 700.
    INV_GRID = Place_Move_Grid(this, Inv_Cols, 140, "المستندات المشحونة", "Shipped Documents");
    RET_INV_GRID = Place_Move_Grid(this, Ret_Cols, 300, "المرتجعات", "Ret. Invoices");
    ST_DOC_GRID = Place_Move_Grid(this, St_Cols, 460, "مستندات المخزن", "St. Documents");
    // The three grids share the same two handlers; the handlers find the document kind again from
    // the column's parent grid.
    for (O_Grid* grid : {INV_GRID, RET_INV_GRID, ST_DOC_GRID}) {
        const T_Move_Grid& g = Move_Cols_Of(grid);
        grid->get_column_by_id(g.Doc)->On_Valid = [this](O_Column* column, int row, T_Logic& ok) {
            Doc_Valid(column, row, ok);
        };
        grid->get_column_by_id(g.Del)->On_Valid = [this](O_Column* column, int row, T_Logic& ok) {
            Del_Mark_Valid(column, row, ok);
        };
    }
}

// Replaces the rows of the three grids with the documents stored under the entered shipment. The
// grids are emptied first, so rows typed for a shipment entered before do not carry over.
void TP_DS_Shipment_Add_Remove::Load_Documents() {
    for (O_Grid* grid : {INV_GRID, RET_INV_GRID, ST_DOC_GRID}) grid->Delete_Rows_data();
    const std::string shipment = Sql_Text_Literal(Trim_Text(DS_SHIPMENT->AsText()));
    // The three queries give their columns the same names, DOC, WEIGHT and GUID_WEIGHT, so that
    // one loop can read them. Returns and stock vouchers supply 0 as GUID_WEIGHT, and a voucher's
    // weight comes from its LABOR column.
    const struct {
        O_Grid* grid;
        Text_Lines sql;
    } lists[] = {
        {INV_GRID,
         {"Select DOC_ID AS DOC, INV_WEIGHT AS WEIGHT, GUID_WEIGHT From &AR_INV_TBL",
          "Where FLAG_TYPE = " + Sql_Text_Literal("CR") + " And DS_SHIPMENT = " + shipment,
          "Order By DOC_ID"}},
        {RET_INV_GRID,
         {"Select DOC_ID AS DOC, INV_WEIGHT AS WEIGHT, 0 AS GUID_WEIGHT From &AR_INV_TBL",
          "Where FLAG_TYPE = " + Sql_Text_Literal("RD") + " And DS_SHIPMENT = " + shipment,
          "Order By DOC_ID"}},
        {ST_DOC_GRID,
         {"Select VOU_ID AS DOC, LABOR AS WEIGHT, 0 AS GUID_WEIGHT From &ST_TRANS_HEADERS_TBL",
          "Where TRANS_TYPE = " + Sql_Text_Literal("SL_IS_SLO_O") +
              " And DS_SHIPMENT = " + shipment,
          "Order By VOU_ID"}},
    };
    for (const auto& list : lists) {
        O_Data_Table rows;
        // A list that cannot be read leaves its grid empty, and the loop goes on to the next list.
        if (Sql_Lines_To_Data_Table(session_id(), list.sql, rows) != 0) continue;
        const T_Move_Grid& g = Move_Cols_Of(list.grid);
        for (int r = 0; r < rows.Rows_Count(); ++r) {
            // The data table counts its rows from 0 while the grid hands out its own row number,
            // so the two indexes must not be mixed.
            const int row = list.grid->Get_New_Row();
            list.grid->Set_astext(g.Doc, row, Trim_Text(rows.Get_Cell_AsText("DOC", r)));
            list.grid->Set_astext(g.Weight, row, Num_To_Text(rows.Get_Cell_AsNum("WEIGHT", r)));
            list.grid->Set_astext("GUID_WEIGHT_COL", row,
                                  Num_To_Text(rows.Get_Cell_AsNum("GUID_WEIGHT", r)));
            // These documents were selected by this shipment's number, so it is their present
            // shipment.
            list.grid->Set_astext(g.Present, row, Trim_Text(DS_SHIPMENT->AsText()));
            // With this mark Doc_Valid skips the move checks, which are meant for documents coming
            // from elsewhere, and Grid_Docs passes the row on as stored.
            list.grid->Set_astext(g.Stored, row, "1");
        }
    }
}

// Works from the same Moves() snapshot that the process takes, so the weight and price shown rest
// on the rows as they stand now. When the price cannot be worked out, WEIGHT_PRICE keeps its
// earlier text.
void TP_DS_Shipment_Add_Remove::Show_Price() {
    const T_Doc_Moves moves = Moves();
    SHIP_TOTAL_WEIGHT->set_AsText(Num_To_Text(Moved_Docs_Weight(moves)));
    T_Weight_Price price;
    if (Moved_Docs_Price(session_id(), moves, price) == 0)
        WEIGHT_PRICE->set_AsText(Num_To_Text(price.Price));
}

void TP_DS_Shipment_Add_Remove::DS_SHIPMENTValidate(O_Control* sender, T_Logic& ok) {
    PForm_ToolBar()->Status_Btn("SYS_BTN_PROCESS", Logic_True);
    if (sender->Empty_Data() == Logic_True) return;
    // The open-status condition is part of the query, so a closed shipment and an unknown number
    // give the same error, -1106.
    const Text_Lines lines{
        "Select A.GUID_WEIGHT, A.SHIP_AMOUNT_INV_ID From &DS_SHIPMENT_TBL A",
        "Where A.DS_SHIPMENT = " + Sql_Text_Literal(Trim_Text(sender->AsText())) + " And " +
            Shipment_Status_Open_Filter("A.")};
    O_Flds shipment;
    if (Get_Sql_Rec(session_id(), lines, nullptr, shipment) != 0) {
        Show_Error_Msg(Language(), -1106);
        ok = Logic_False;
        return;
    }
    GUID_WEIGHT->set_AsText(Num_To_Text(Str_To_Num(shipment.AsText("GUID_WEIGHT"))));
    SHIP_AMOUNT_INV_ID->set_AsText(Trim_Text(shipment.AsText("SHIP_AMOUNT_INV_ID")));
    // The rows must be in the grids before Show_Price, which adds up what the grids hold.
    Load_Documents();
    Show_Price();
}

void TP_DS_Shipment_Add_Remove::Doc_Valid(O_Column* column, int row, T_Logic& ok) {
    O_Custom_Grid* grid = column->Parent_Grid();
    const T_Move_Grid& g = Move_Cols_Of(static_cast<O_Grid*>(grid));
    const std::string id = Trim_Text(column->Get_AsText(row));
    // Rows read with the shipment are left as loaded; the checks below are for a document newly
    // typed into the grid.
    if (id.empty() || Trim_Text(grid->Get_astext(g.Stored, row)) == "1") return;
    std::string present;
    int result = 0;
    std::string weight_sql;
    // Comparing addresses works because Move_Cols_Of returns one of the three constants by
    // reference. Each kind has its own check, which also gives the shipment the document is in at
    // present.
    if (&g == &Inv_Cols) {
        result = Check_Moved_Invoice(session_id(), id, present);
        weight_sql =
            "Select INV_WEIGHT AS W From &AR_INV_TBL Where FLAG_TYPE = " + Sql_Text_Literal("CR") +
            " And DOC_ID = " + Sql_Text_Literal(id);
    } else if (&g == &Ret_Cols) {
        // Invoices and returns share one table, so the FLAG_TYPE in the weight query keeps the two
        // kinds apart.
        result = Check_Moved_Return(session_id(), id, present);
        weight_sql =
            "Select INV_WEIGHT AS W From &AR_INV_TBL Where FLAG_TYPE = " + Sql_Text_Literal("RD") +
            " And DOC_ID = " + Sql_Text_Literal(id);
    } else {
        result = Check_Moved_Stock(session_id(), id, present);
    }
    // A refused document leaves the row's weight and present shipment cells and the shown price
    // untouched.
    if (result != 0) {
        Show_Error_Msg(Language(), result);
        ok = Logic_False;
        return;
    }
    grid->Set_astext(g.Present, row, present);
    if (!weight_sql.empty())
        grid->Set_astext(g.Weight, row,
                         Num_To_Text(Get_Sql_Num(session_id(), Text_Lines{weight_sql}, "W")));
    Show_Price();
}

void TP_DS_Shipment_Add_Remove::Del_Mark_Valid(O_Column* column, int row, T_Logic& ok) {
    O_Custom_Grid* grid = column->Parent_Grid();
    const T_Move_Grid& g = Move_Cols_Of(static_cast<O_Grid*>(grid));
    // The charge invoice stands among the invoices, so the check concerns that grid and a mark
    // being set. Clearing a mark, or marking a return or voucher, goes straight to the new price.
    if (&g == &Inv_Cols && Trim_Text(column->Get_AsText(row)) == "1")
        if (const int result =
                Check_Moved_Delete_Mark(grid->Get_astext(g.Doc, row), SHIP_AMOUNT_INV_ID->AsText());
            result != 0) {
            Show_Error_Msg(Language(), result);
            ok = Logic_False;
            return;
        }
    Show_Price();
}

// Reads the controls and grids afresh on each call and changes nothing, so the price display and
// the process can both use it at any moment.
T_Doc_Moves TP_DS_Shipment_Add_Remove::Moves() const {
    T_Doc_Moves moves;
    moves.Shipment = Trim_Text(DS_SHIPMENT->AsText());
    moves.Guid_Weight = Str_To_Num(GUID_WEIGHT->AsText());
    moves.Invoices = Grid_Docs(INV_GRID);
    moves.Returns = Grid_Docs(RET_INV_GRID);
    moves.Stock = Grid_Docs(ST_DOC_GRID);
    return moves;
}

void TP_DS_Shipment_Add_Remove::O_PFrmProp1DoIt(plat::Component*) {
    const T_Doc_Moves moves = Moves();
    // Without a shipment number there is nothing to move into or out of, and the process ends with
    // no error set.
    if (moves.Shipment.empty()) return;
    // The writer carries this form, the shipment and the save operation to the routine that writes
    // the charge.
    const T_Charge_Writer writer{this, moves.Shipment, foSave};
    const int result = Process_Doc_Moves(session_id(), writer, moves);
    // The handler has no result of its own, so the failure is handed on through the session's
    // error number.
    if (result != 0) Set_Session_Error_No(session_id(), result);
}

}  // namespace qzv
