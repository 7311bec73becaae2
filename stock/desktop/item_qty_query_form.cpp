/*
 * Lists the stock balance of one item, a line for each summary row of a store and batch.
 * Make_Item_Qty_Query builds and starts the form, sets the language, then puts the item in and
 * validates it, so the list is filled before the form is seen; Show_Item_Qty_Query adds the modal
 * showing. Validation clears the previous result, looks the item's name up in the dictionary and
 * passes the item to Fill_Balance, which reads the summary rows into the grid. Typing another item
 * takes the same path, so both ways of entry give the same list.
 */
#include "stock/desktop/item_qty_query_form.h"

#include "core/data_table.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "dictionary/code_services.h"
#include "directsales/desktop/ds_form_services.h"
#include "stock/item_qty_summary.h"
#include "ui/controls/code_edits.h"
#include "ui/forms/dialog_controls.h"
#include "ui/forms/form_layout.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

constexpr int Item_Query_Caption_Width = 90;

struct T_Balance_Column {
    const char* id;
    T_Control_Type kind;
    const char* a_caption;
    const char* l_caption;
};

constexpr T_Balance_Column Balance_Columns[] = {
    {"STORE_ID_COL", IS_TEXT_COLUMN, "رقم المخزن", "Store Id"},
    {"STORE_COL", IS_TEXT_COLUMN, "اسم المخزن", "Store Name"},
    {"BATCH_COL", IS_TEXT_COLUMN, "الشحنة", "Batch"},
    {"QTY_COL", IS_NUM_EDIT, "الكمية الحالية", "Valid"},
};

}  // namespace

TP_ST_ITEM_Qty_Query::TP_ST_ITEM_Qty_Query(plat::Component* owner) : O_PForm(owner) {}

void TP_ST_ITEM_Qty_Query::Design() {
    Set_Dialog_Frame(this, "P_ST_ITEM_QUERY", 560, 400, " الأصناف", "Items ");
    Place_Process_Properties(this, "P_ST_ITEM_QUERY");
    ITEM_ID = Place_Captioned(plat::Make<O_EDIT>(this), this, "ITEM_ID", 10, 10, 250,
                              Item_Query_Caption_Width, "رقم الصنف", "Item Id", CONTROL_IS_EDITED);
    ITEM_ID->set_Dict_ID("ST_ITEM");
    ITEM_ID->set_OnValidate(
        [this](O_Control* sender, T_Logic& ok) { ITEM_IDValidate(sender, ok); });
    SPEC = Place_Captioned(plat::Make<O_EDIT>(this), this, "SPEC", 10, 40, 540,
                           Item_Query_Caption_Width, "وصف الصنف", "Item Discr.",
                           CONTROL_IS_DISPLAYED_NON_STOP);

    BALANCE_GRID = Place_Control<O_Grid>(this, "BALANCE_GRID", 10, 75, 540, 315);
    BALANCE_GRID->set_ID("BALANCE_GRID");
    // The rows are read afresh for each item, so neither the grid nor its columns take part in
    // saving.
    BALANCE_GRID->set_grid_not_save();
    for (const T_Balance_Column& spec : Balance_Columns) {
        O_Column* column = BALANCE_GRID->Add_column(spec.id, spec.kind);
        column->set_Saved(false);
        column->Caption().Assign(spec.a_caption, spec.l_caption);
        column->Put_Org_Mode(CONTROL_IS_DISPLAYED_NON_STOP);
    }
    BALANCE_GRID->get_column_by_id("STORE_ID_COL")->set_Dict_ID("ST_STORE");
    O_Column* qty = BALANCE_GRID->get_column_by_id("QTY_COL");
    qty->set_Data_Type(IS_NUMBER);
    qty->set_Decimals(2);
    Place_Below_Process_Bar(*this);
}

// The controls are owned as components and can be freed while the form still lives, so the pointer
// of a removed one is set to null here. The base class hears of every operation first.
void TP_ST_ITEM_Qty_Query::Notification(plat::Component* c, plat::Operation op) {
    O_PForm::Notification(c, op);
    if (op != plat::Operation::remove) return;
    if (c == ITEM_ID) ITEM_ID = nullptr;
    if (c == SPEC) SPEC = nullptr;
    if (c == BALANCE_GRID) BALANCE_GRID = nullptr;
}

void TP_ST_ITEM_Qty_Query::ITEM_IDValidate(O_Control*, T_Logic& ok) {
    // Both are cleared before the item is checked, so an empty or unknown item never stands beside
    // the name and balance of the one before it.
    BALANCE_GRID->Delete_Rows_data();
    SPEC->set_AsText("");
    const std::string item_id = Trim_Text(ITEM_ID->AsText());
    // An empty item is no error: ok is left as it came and no message is shown.
    if (item_id.empty()) return;
    std::string lname, aname;
    if (Get_Dict_Code_Names(session_id(), "ST_ITEM", item_id, lname, aname) != 0) {
        ok = Logic_False;
        Show_Error_Msg(Language(), -1106);
        return;
    }
    SPEC->set_AsText(Language() == LATIN ? lname : aname);
    Fill_Balance(item_id);
}

void TP_ST_ITEM_Qty_Query::Fill_Balance(std::string_view item_id) {
    // Cleared here too, because this method is public and can be called without the validation.
    BALANCE_GRID->Delete_Rows_data();
    O_Data_Table rows;
    if (Get_Item_Summary_Rows(session_id(), item_id, rows) != 0) return;
    // The first row decides for the whole list, as the rows all belong to one item. A costing
    // method of "1" there shows the batch column, while "0", a blank or no rows at all hides it.
    // The row count is tested first so that row 0 is not read from an empty table.
    const bool by_batch = rows.Rows_Count() > 0 &&
                          Trim_Text(rows.Get_Cell_AsText("COSTING_METHOD", 0)) != "" &&
                          Trim_Text(rows.Get_Cell_AsText("COSTING_METHOD", 0)) != "0";
    O_Column* batch = BALANCE_GRID->get_column_by_id("BATCH_COL");
    batch->Put_Mode(by_batch ? CONTROL_IS_DISPLAYED : CONTROL_IS_HIDDEN);
    BALANCE_GRID->Adjust_Grid();
    // The name field is chosen once for all rows; a language other than LATIN takes the Arabic
    // name.
    const char* store_name = Language() == LATIN ? "STORE_LNAME" : "STORE_ANAME";
    for (int r = 0; r < rows.Rows_Count(); ++r) {
        const int row = BALANCE_GRID->Get_New_Row();
        BALANCE_GRID->Set_astext("STORE_ID_COL", row,
                                 Trim_Text(rows.Get_Cell_AsText("STORE_ID", r)));
        BALANCE_GRID->Set_astext("STORE_COL", row, Trim_Text(rows.Get_Cell_AsText(store_name, r)));
        BALANCE_GRID->Set_astext("BATCH_COL", row, Trim_Text(rows.Get_Cell_AsText("BATCH_ID", r)));
        BALANCE_GRID->get_column_by_id("QTY_COL")->Set_AsNum(row,
                                                             rows.Get_Cell_AsNum("ITEM_QTY", r));
    }
    BALANCE_GRID->Invalidate();
}

// The order matters: validation picks the item's name and the store names by the form's language,
// so the language must be set before DoValidate runs.
plat::Owned<TP_ST_ITEM_Qty_Query> Make_Item_Qty_Query(std::string_view session_id,
                                                      std::string_view module_id,
                                                      std::string_view item_id,
                                                      T_Language language) {
    plat::Owned<TP_ST_ITEM_Qty_Query> form = Make_Session_Dialog<TP_ST_ITEM_Qty_Query>(session_id);
    form->set_Module_Id(module_id);
    form->Start_Form(form.get());
    form->set_Language(language);
    form->ITEM_ID->set_AsText(std::string(item_id));
    form->ITEM_ID->DoValidate();
    return form;
}

void Show_Item_Qty_Query(std::string_view session_id, std::string_view module_id,
                         std::string_view item_id, T_Language language) {
    plat::Owned<TP_ST_ITEM_Qty_Query> form =
        Make_Item_Qty_Query(session_id, module_id, item_id, language);
    form->ShowModal();
}

}  // namespace qzv
