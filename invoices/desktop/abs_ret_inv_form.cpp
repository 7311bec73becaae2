// The return invoice form base: its design, the choice of the source invoice and the loading of
// its lines with the quantities that may still be returned.
#include "invoices/desktop/abs_ret_inv_form.h"

#include <tuple>
#include <vector>

#include "core/field_records.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "data/sql_runners.h"
#include "invoices/inv_line_kinds.h"
#include "stock/inv_item_quantities.h"
#include "ui/controls/buttons.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/data_control.h"
#include "ui/controls/typed_edits.h"
#include "ui/forms/form_properties.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

// The source invoice's controls, filled from its header when it is chosen and never saved: id,
// kind, shown, captions.
enum class Ret_Ctrl_Kind { Text, Date, Number };

// Add_Ret_Controls builds one control from each entry and Org_Inv_Validate blanks them all through
// the same table. The values are filled there by name, so a new entry also needs its own
// assignment in that method.
struct Ret_Header_Ctrl {
    const char* Id;
    Ret_Ctrl_Kind Kind;
    bool Shown;
    const char* ACaption;
    const char* LCaption;
};

constexpr Ret_Header_Ctrl Ret_Org_Ctrls[] = {
    {"INV_DISTR_ID", Ret_Ctrl_Kind::Text, false, "", ""},
    {"ORG_INV_DATE", Ret_Ctrl_Kind::Date, true, "تاريخ فاتورة الأصلي", "Org Invoice Date"},
    {"ORG_INV_TOTAL_BP", Ret_Ctrl_Kind::Number, true, "نقاط الفاتورة الأصلية", "Org Invoice BP"},
};

template <class T>
T* Make_Ret_Ctrl(TD_E_Abs_Ret_Inv* form, const char* id) {
    auto* control = plat::Make<T>(form);
    control->set_Name(id);
    control->set_Parent(form);
    control->set_ID(id);
    return control;
}

}  // namespace

TD_E_Abs_Ret_Inv::TD_E_Abs_Ret_Inv(plat::Component* owner, std::string_view form_id,
                                   std::string_view org_inv_type)
    : TD_E_ABS_INV(owner, form_id), F_Org_Inv_Flag_Type(org_inv_type) {}

// The base design runs first because the return's controls go into the invoice form's header and
// item grid. The events are bound last, when the controls exist.
void TD_E_Abs_Ret_Inv::Design() {
    TD_E_ABS_INV::Design();
    Properties()->Caption().Assign("مرتجع الفواتير ", "Return Invoice");
    Add_Ret_Controls();
    Bind_Ret_Events();
    Bind_Ret_Offer_Events();
}

void TD_E_Abs_Ret_Inv::Add_Ret_Controls() {
    // The source invoice's controls and buttons take the free cells of the header.
    auto* org = Make_Ret_Ctrl<O_EDIT>(this, "ORG_INV_ID");
    Place_In_Header(org);
    org->Caption().Assign("رقم الفاتورة الأصلية", "Original Invoice No");
    org->set_Dict_ID(F_Org_Inv_Flag_Type == "CR" ? "AR_CREDIT_INV" : "AR_CASH_INV");
    org->set_Fld_Name("ORG_INV_ID");
    org->set_Saved2Disk(true);
    // Validating this control empties and reloads the grid, so leaving it with the same number
    // must not trigger that again; Org_Inv_Validate tests for a change as well.
    org->set_Validate_On_Change_Only(Logic_True);
    for (const Ret_Header_Ctrl& c : Ret_Org_Ctrls) {
        O_CustomControl* control = nullptr;
        switch (c.Kind) {
            case Ret_Ctrl_Kind::Text:
                control = Make_Ret_Ctrl<O_EDIT>(this, c.Id);
                break;
            case Ret_Ctrl_Kind::Date:
                control = Make_Ret_Ctrl<O_Date_EDIT>(this, c.Id);
                break;
            case Ret_Ctrl_Kind::Number:
                control = Make_Ret_Ctrl<O_Num_EDIT>(this, c.Id);
                break;
        }
        control->Caption().Assign(c.ACaption, c.LCaption);
        control->set_Saved2Disk(false);
        const T_Control_Mode mode = c.Shown ? CONTROL_IS_DISPLAYED_NON_STOP : CONTROL_IS_HIDDEN;
        control->Put_Mode(mode);
        control->Force_Mode(mode);
        if (c.Shown) Place_In_Header(control);
    }
    for (const auto& [id, a_caption, l_caption] :
         {std::tuple{"Ret_INV_Btn", "إ&رجاع كل الفاتورة", "&Ret. All Inv"},
          std::tuple{"FILL_BTN", "ملئ الجدول من الفاتورة", "Load Table From Inv."}})
        Add_Leaf_Button(id, a_caption, l_caption);
    O_Column* mark = Items_Grid()->Add_column("RETURN_ROW", IS_CHECK_COLUMN);
    mark->Caption().Assign("يرتجع", "Ret.");
    mark->set_Saved(false);
    mark->set_Col_Width(50);
}

// ---- The source invoice -------------------------------------------------------------------------

void TD_E_Abs_Ret_Inv::Get_Rule_Date(std::string& date) { date = Ctrl_Text("ORG_INV_DATE"); }

void TD_E_Abs_Ret_Inv::Get_Rule_Inv_Id(std::string& id) { id = Ctrl_Text("ORG_INV_ID"); }

void TD_E_Abs_Ret_Inv::Set_OFFER_CALC_DATE() {
    set_Ctrl_Text("OFFER_CALC_DATE", Org_Inv_Class.Offer_Date.empty() ? Org_Inv_Class.Doc_Date
                                                                      : Org_Inv_Class.Offer_Date);
}

void TD_E_Abs_Ret_Inv::Set_Org_Inv_Filters() {
    O_CustomControl* org = Ctrl("ORG_INV_ID");
    org->set_SQL_Where(
        Ret_Source_Search_Condition(Inv_Type(), Ctrl_Text("DISTR_ID"), Ctrl_Text("DOC_DATE")));
    // In exchange mode the typed number is not filtered, just as Org_Inv_Validate then skips the
    // filter check and the day limit. The search list above keeps its condition in both modes.
    org->set_Valid_Filter(IS_CHANGE_Inv == Logic_True
                              ? std::string()
                              : Ret_Source_Valid_Condition(Inv_Type(), Ctrl_Text("DOC_DATE")));
}

// A return already on record keeps its lines: with rows in the grid, nothing is reloaded.
// Otherwise the rows, the source header and its controls are cleared before the new number is
// checked, so a refused number leaves no data of the previous source behind. An emptied number
// ends after the clearing and is accepted.
void TD_E_Abs_Ret_Inv::Org_Inv_Validate(O_Control* sender, T_Logic& ok) {
    if (sender->Is_Value_Changed() != Logic_True) return;
    O_Grid* grid = Items_Grid();
    if (RecExist() == Logic_True && grid->Empty_Data() != Logic_True) return;
    Set_Org_Inv_Filters();
    for (int row = grid->Row_Count(); row >= 1; --row) grid->Force_Delete_Row(row);
    Org_Inv_Class = T_Ret_Source();
    for (const Ret_Header_Ctrl& c : Ret_Org_Ctrls) set_Ctrl_Text(c.Id, "");
    if (sender->Empty_Data() == Logic_True) return;
    const std::string ret_date = Ctrl_Text("DOC_DATE");
    T_Ret_Source source = Read_Ret_Source(session_id(), F_Org_Inv_Flag_Type, sender->AsText());
    // The first failure decides the message: each later check runs only while error is 0, so a
    // source that was not found is not examined further.
    int error = source.Found ? 0 : Ret_Msg_Not_Found;
    if (error == 0 && IS_CHANGE_Inv != Logic_True)
        error = Ret_Source_Filter_Check(source, Inv_Type(), ret_date);
    if (error == 0 && IS_CHANGE_Inv != Logic_True) {
        const char* days_param = Inv_Type() == "RD" ? "DS_MAX_CR_RET_DAYS" : "DS_MAX_RET_DAYS";
        error = Ret_Days_Check(ret_date, source.Doc_Date,
                               static_cast<int>(Str_To_Num(DS_Param(days_param))));
    }
    if (error == 0) error = Ret_Source_Check(source, ret_date);
    if (error != 0) {
        Show_Error_Msg(Language(), error);
        ok = Logic_False;
        return;
    }
    // This comes before the calls below because Set_OFFER_CALC_DATE and Fill_INV_Header_Data read
    // Org_Inv_Class. On a refusal it stays the blank record set above.
    Org_Inv_Class = std::move(source);
    set_Ctrl_Text("INV_DISTR_ID", Org_Inv_Class.Distr_Id);
    set_Ctrl_Text("ORG_INV_DATE", Org_Inv_Class.Doc_Date);
    set_Ctrl_Text("ORG_INV_TOTAL_BP", Num_To_Str(Org_Inv_Class.Total_BP));
    Set_OFFER_CALC_DATE();
    Button("Offer_BP_Btn")->set_Enabled(true);
    Fill_INV_Header_Data();
    Fill_Grid_From_Invoice();
    // A source with activation or slice lines is not refused: ok is left alone and the lines stay
    // loaded, but the data-entry buttons are taken away. One such line is enough, hence the break.
    // Exchange mode skips this.
    if (IS_CHANGE_Inv != Logic_True)
        for (int row = 1; row <= grid->Row_Count(); ++row)
            if (Gift_Type(row) == ilkActivation || Gift_Type(row) == ilkSlice) {
                Show_Error_Msg(Language(), Ret_Msg_Has_Program);
                Set_Data_Entry_Buttons(Logic_False);
                break;
            }
    f_ret_all_inv = false;
    f_save_doc_date = ret_date;
}

void TD_E_Abs_Ret_Inv::Fill_INV_Header_Data() {
    set_Ctrl_Text("AR_AC_ID", Org_Inv_Class.Ar_Ac_Id);
    set_Ctrl_Text("GROSS_DISC_RATIO", Num_To_Str(Org_Inv_Class.Disc_Ratio));
    set_Ctrl_Text("DISC_VAL", Num_To_Str(Org_Inv_Class.Disc_Val));
    set_Ctrl_Text("DISTR_ID", Org_Inv_Class.Distr_Id);
}

// The return's own DOC_ID is left out, so a saved return does not count itself as an earlier one.
bool TD_E_Abs_Ret_Inv::Has_Earlier_Return() {
    const Text_Lines lines{"Select Count(*) As CNT From &AR_INV_TBL A",
                           "Where A.FLAG_TYPE = " + Sql_Text_Literal(Inv_Type()),
                           "And A.ORG_INV_ID = " + Sql_Text_Literal(Ctrl_Text("ORG_INV_ID")),
                           "And A.DOC_ID <> " + Sql_Text_Literal(Ctrl_Text("DOC_ID")),
                           "And " + Inv_Not_Void_Condition("A")};
    return Get_Sql_Int(session_id(), lines, "CNT") > 0;
}

// Works in three passes: the source's lines are read into the grid and copied to a plain list,
// Ret_Fill_Returnable works out on that list what may still be returned, and the results are
// written back while rows with nothing to keep are deleted.
void TD_E_Abs_Ret_Inv::Fill_Grid_From_Invoice() {
    O_Grid* grid = Items_Grid();
    const std::string org_id = Ctrl_Text("ORG_INV_ID");
    if (Is_Empty_Text(org_id)) return;
    // Org_Inv_Validate has just emptied the grid when it calls this, so the question concerns
    // other calls that find lines there. A refusal leaves the grid as it was.
    if (grid->Empty_Data() != Logic_True &&
        Ask_Confirm_Msg(Language(), "سيتم مسح الجدول وتحميل الأصناف من الفاتورة",
                        "The table will be cleared and the items loaded from the invoice") !=
            Logic_True)
        return;
    for (int row = grid->Row_Count(); row >= 1; --row) grid->Force_Delete_Row(row);
    O_Flds keys;
    keys.Add_Text_Fld("DOC_TYPE", F_Org_Inv_Flag_Type);
    keys.Add_Text_Fld("DOC_ID", org_id);
    grid->Retrieve_By_Query(&keys);
    // The loaded lines are new lines of the return; each remembers its source line.
    std::vector<T_Ret_Fill_Row> rows;
    const bool earlier = Has_Earlier_Return();
    for (int row = 1; row <= grid->Row_Count(); ++row) {
        // The key is copied to RET_S_SERIAL before it is cleared, or the link to the source line
        // would be lost. Clearing it and the exist mark stops the row from passing as the source
        // invoice's own record.
        if (O_Row_Info* info = grid->Get_Row_Info(row)) {
            set_Cell_Text("RET_S_SERIAL", row, info->FRow_Key);
            info->FRow_Key.clear();
            info->set_Exist(Logic_False);
            grid->Set_Row_Changed(row, Logic_True);
        }
        T_Ret_Fill_Row line;
        line.Item = Cell_Text("ITEM_ID", row);
        line.Gift = Gift_Type(row);
        line.Stock_Item = static_cast<int>(Cell_Num("ITEM_TYPE", row)) == 0;
        line.Qty = Cell_Num("QTY", row);
        line.St_Qty = Cell_Num("ST_QTY", row);
        if (!line.Item.empty()) {
            // The quantities are asked for by item and kind, not by line: an item both sold and
            // given as a gift is counted apart, while two lines of the same item and kind receive
            // the same figure.
            line.Issued = Get_Inv_Item_Issued_Qty_By_Kind(session_id(), F_Org_Inv_Flag_Type, org_id,
                                                          line.Gift, line.Item);
            if (earlier)
                Get_Inv_Item_Returned_Qty(session_id(), F_Org_Inv_Flag_Type, org_id, line.Ret_Qty,
                                          line.Ret_St_Qty, line.Gift, "", line.Item);
        }
        // Rows without an item are added too, so that rows[row - 1] always belongs to grid row
        // number row; the write-back below depends on it.
        rows.push_back(std::move(line));
    }
    Ret_Fill_Returnable(rows, earlier);
    // From the last row up, a delete moves only rows already handled: when row 4 goes, the old row
    // 5 takes its number, and rows 1 to 3 still match their list entries.
    for (int row = static_cast<int>(rows.size()); row >= 1; --row) {
        const T_Ret_Fill_Row& line = rows[static_cast<size_t>(row - 1)];
        if (line.Removed || line.Item.empty()) {
            grid->Force_Delete_Row(row);
            continue;
        }
        set_Cell_Num("QTY", row, line.Qty);
        set_Cell_Num("ST_QTY", row, line.St_Qty);
        // These keep the returnable maxima beside the editable quantities; Fill_Set_ST_Qtys uses
        // them to cap a set's component lines in a return.
        set_Cell_Num("OLD_QTY", row, line.Old_Qty);
        set_Cell_Num("OLD_ST_QTY", row, line.Old_St_Qty);
        set_Cell_Text("RETURN_ROW", row, "0");
    }
    Set_OFFER_CALC_DATE();
    // The totals come after the last delete and quantity write, so that they are taken from the
    // lines that stay.
    Calc_Items_Totals();
    Calc_Totals();
    Button("Ret_INV_Btn")->set_Enabled(true);
}

}  // namespace qzv
