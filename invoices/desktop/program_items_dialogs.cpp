// The programme item dialogs of the invoice form.
#include "invoices/desktop/program_items_dialogs.h"

#include <algorithm>

#include "core/data_table.h"
#include "core/field_records.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "dictionary/code_services.h"
#include "directsales/kernel/offer_bp.h"
#include "directsales/kernel/stock_queries.h"
#include "invoices/desktop/inv_process_form.h"
#include "invoices/inv_line_kinds.h"
#include "invoices/program_items.h"
#include "ui/forms/dialog_controls.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

// Runs two modal grid dialogs that share a frame, a form id and the name helpers below. A free
// function drives each one: it makes the form on the caller's session, sets the language and the
// inputs, starts it, fills the grid and shows it. The inputs must be set before Fill, which reads
// them. The first dialog only displays what a query returns. The second copies programme lines out
// of the caller's invoice grid, lets the user pick another item under a category filter, and its
// process writes the choices back to the matching invoice lines.
constexpr const char* Program_Items_Form_Id = "A_DS_SHOW_PROGRAM_ITEMS";

// The dialog's frame and process properties; the process button hidden when it has nothing to
// do.
O_PFrmProp* Program_Items_Frame(O_PForm* form, std::string_view a_title, std::string_view l_title) {
    Set_Dialog_Frame(form, Program_Items_Form_Id, 900, 420, a_title, l_title);
    return Place_Process_Properties(form, Program_Items_Form_Id);
}

// A name column holds a text per language, so that each language shows its own name.
void Bilingual_Columns(O_Grid* grid, std::initializer_list<const char*> cols) {
    // With the single value off, a cell keeps its Arabic and Latin texts apart; columns filled by
    // Program_Items_Names need this set first.
    for (const char* col : cols) grid->get_column_by_id(col)->set_Single_Value(Logic_False);
}

// A cell's Arabic and Latin texts; a name missing in one language shows the other.
void Program_Items_Names(O_Grid* grid, const char* col, int row, std::string_view a_text,
                         std::string_view l_text) {
    O_Column* column = grid->get_column_by_id(col);
    column->Set_AText(row, Name_In_Language(ARABIC, a_text, l_text));
    column->Set_LText(row, Name_In_Language(LATIN, a_text, l_text));
}

}  // namespace

// ---- Programme items ---------------------------------------------------------------------------

TA_DS_Show_Program_Items::TA_DS_Show_Program_Items(plat::Component* owner) : O_PForm(owner) {}

void TA_DS_Show_Program_Items::Design() {
    O_PFrmProp* prop = Program_Items_Frame(this, "أصناف البرامج", "Program Items");
    // No OnDoIt is wired for this dialog, so the process button would have nothing to run.
    prop->OnStartForm = [this](plat::Component*) { Hide_Button("SYS_BTN_PROCESS"); };
    // The second text of an entry is the field to read where it differs from the column id:
    // INVOICE_ID shows DOC_ID and INVOICE_DATE shows DOC_DATE. Fill matches cells by that field
    // name.
    BALANCE_GRID =
        Place_Inv_Rows_Grid(this, "BALANCE_GRID", 40, 360, "أصناف البرامج", "Program Items",
                            {{"INVOICE_ID", "DOC_ID", 90, "رقم الفاتورة", "Invoice id"},
                             {"INVOICE_DATE", "DOC_DATE", 80, "التاريخ", "Date"},
                             {"ITEM_ID", "", 80, "الصنف", "Item"},
                             {"ITEM_NAME", "", 160, "الوصف", "Descr."},
                             {"QTY", "", 50, "الكمية", "Qty"},
                             {"ST_QTY", "", 60, "كمية المخزن", "ST Qty"},
                             {"DS_PROGRAM_OFFER", "", 80, "البرنامج", "Program"},
                             {"DS_PROGRAM_OFFER_NAME", "", 140, "وصف العرض", "Program Descr."},
                             {"CHOICE_DESCR", "", 80, "وصف الإختيار", "Choice Descr"},
                             {"DS_PRIZE_ROW_ID", "", 90, "الرقم", "Code"}});
    BALANCE_GRID->get_column_by_id("DS_PROGRAM_OFFER")->set_Dict_ID("DS_PROGRAM_OFFER");
    Bilingual_Columns(BALANCE_GRID, {"ITEM_NAME", "DS_PROGRAM_OFFER_NAME"});
}

int TA_DS_Show_Program_Items::Fill() {
    // Old rows go first, so a second Fill replaces the list and does not add to it.
    BALANCE_GRID->Delete_Rows_data();
    O_Data_Table rows;
    const int result = Load_Program_Items(session_id(), F_Distr_Id, F_Doc_Date, rows);
    // Table rows count from 0, while the grid hands out its own row number through Get_New_Row;
    // the two must not be mixed.
    for (int r = 0; r < rows.Rows_Count(); ++r) {
        const int row = BALANCE_GRID->Get_New_Row();
        for (int i = 0; i < BALANCE_GRID->columncount(); ++i) {
            O_Column* col = BALANCE_GRID->get_column(i);
            // A column whose field the query did not return is skipped, so a new grid column needs
            // only a matching field name to be filled.
            if (rows.Get_Col_Index(col->Fld_Name()) >= 0)
                col->Set_AsText(row, Trim_Text(rows.Get_Cell_AsText(col->Fld_Name(), r)));
        }
        // The names arrive as separate Arabic and Latin fields, which the copy by field name above
        // cannot join into one bilingual cell.
        Program_Items_Names(BALANCE_GRID, "ITEM_NAME", row, rows.Get_Cell_AsText("ITEM_ANAME", r),
                            rows.Get_Cell_AsText("ITEM_LNAME", r));
        Program_Items_Names(BALANCE_GRID, "DS_PROGRAM_OFFER_NAME", row,
                            rows.Get_Cell_AsText("DS_PROGRAM_OFFER_ANAME", r),
                            rows.Get_Cell_AsText("DS_PROGRAM_OFFER_LNAME", r));
    }
    return result;
}

void Show_Program_Items(std::string_view session_id, std::string_view distr_id,
                        std::string_view date, T_Language language) {
    plat::Owned<TA_DS_Show_Program_Items> form =
        Make_Session_Dialog<TA_DS_Show_Program_Items>(session_id);
    form->set_Language(language);
    // The views are copied into the form's own strings, which Fill reads afterwards.
    form->F_Distr_Id = std::string(distr_id);
    form->F_Doc_Date = std::string(date);
    form->Start_Form(form.get());
    form->Fill();
    form->ShowModal();
}

// ---- Item swap ---------------------------------------------------------------------------------

TA_DS_Change_Program_Items::TA_DS_Change_Program_Items(plat::Component* owner) : O_PForm(owner) {}

void TA_DS_Change_Program_Items::Design() {
    O_PFrmProp* prop = Program_Items_Frame(this, "تغيير هدية البرنامج", "Change Program Gift");
    prop->OnDoIt = [this](plat::Component* sender) { O_PFrmProp1DoIt(sender); };
    prop->After_Commit = [this](plat::Component* sender) { O_PFrmProp1After_Commit(sender); };
    ITEMS_OFFER_GRID =
        Place_Inv_Rows_Grid(this, "ITEMS_OFFER_GRID", 40, 360, "أصناف البرامج", "Program Items",
                            {{"DS_ITEM_CATEGORY", "", 90, "الفئة", "Category"},
                             {"OFFER_ID", "", 90, "العرض", "Offer"},
                             {"ITEM_ID", "", 90, "الصنف", "Item"},
                             {"ITEM_NAME", "", 200, "الوصف", "Descr."},
                             {"OTHER_ITEM", "", 90, "الصنف البديل", "Other Item"},
                             {"OTHER_ITEM_NAME", "", 200, "الوصف", "Descr."}});
    ITEMS_OFFER_GRID->get_column_by_id("OFFER_ID")->set_Dict_ID("DS_OFFER_BP");
    Bilingual_Columns(ITEMS_OFFER_GRID, {"ITEM_NAME", "OTHER_ITEM_NAME"});
    O_Column* other = ITEMS_OFFER_GRID->get_column_by_id("OTHER_ITEM");
    other->set_Dict_ID("ST_ITEM");
    other->Put_Mode(CONTROL_IS_EDITED);
    other->On_Valid = [this](O_Column* c, int row, T_Logic& ok) { OTHER_ITEM_Valid(c, row, ok); };
    // Search and key check get the same category restriction, so the list does not offer an item
    // that the check would refuse for its category.
    other->set_Search_Query_Filter_Event(
        [this](O_CustomControl* s, O_Flds& f) { OTHER_ITEMSearch_Query_Filter_Event(s, f); });
    other->set_valid_Filter_Event([this](O_CustomControl* s) { OTHER_ITEMvalid_Filter_Event(s); });
}

void TA_DS_Change_Program_Items::Fill() {
    ITEMS_OFFER_GRID->Delete_Rows_data();
    // Without an invoice grid or an offer list there is nothing to compare, and the dialog shows
    // an empty grid.
    if (Invoice_Grid == nullptr || Offer_Program_List == nullptr) return;
    O_Column* items = Invoice_Grid->get_column_by_id("ITEM_ID");
    O_Column* kinds = Invoice_Grid->get_column_by_id("GIFT_TYPE");
    O_Column* names = Invoice_Grid->get_column_by_id("ITEM_NAME");
    for (int line = 1; line <= Invoice_Grid->Row_Count(); ++line) {
        // Only programme lines can be swapped. The kind is held as a number in the cell, hence the
        // cast before comparing.
        if (static_cast<int>(kinds->Get_AsNum(line)) != ilkSlice) continue;
        const std::string item = Trim_Text(items->Get_AsText(line));
        const TC_DS_OFFER_BP* offer = Offer_Program_List->Get_Offer_Bp_By_Item(item);
        if (item.empty() || offer == nullptr) continue;
        const std::string category = offer->Get_Category_By_Item(item);
        // The category is the filter for the replacement, so a line without one could not be given
        // a meaningful choice. Every row of the grid therefore has a category.
        if (Is_Empty_Text(category)) continue;
        const int row = ITEMS_OFFER_GRID->Get_New_Row();
        ITEMS_OFFER_GRID->get_column_by_id("DS_ITEM_CATEGORY")->Set_AsText(row, category);
        ITEMS_OFFER_GRID->get_column_by_id("OFFER_ID")->Set_AsText(row, offer->ID_Prop->AsText());
        // OTHER_ITEM starts out equal to ITEM_ID. That is how the process recognises an untouched
        // row: it skips rows where the two are the same.
        for (const char* col : {"ITEM_ID", "OTHER_ITEM"})
            ITEMS_OFFER_GRID->get_column_by_id(col)->Set_AsText(row, item);
        for (const char* col : {"ITEM_NAME", "OTHER_ITEM_NAME"})
            Program_Items_Names(ITEMS_OFFER_GRID, col, row, names->Get_AText(line),
                                names->Get_LText(line));
    }
}

void TA_DS_Change_Program_Items::O_PFrmProp1DoIt(plat::Component*) {
    if (Invoice_Grid == nullptr) return;
    O_Column* items = Invoice_Grid->get_column_by_id("ITEM_ID");
    O_Column* kinds = Invoice_Grid->get_column_by_id("GIFT_TYPE");
    for (int row = 1; row <= ITEMS_OFFER_GRID->Row_Count(); ++row) {
        const std::string item =
            Trim_Text(ITEMS_OFFER_GRID->get_column_by_id("ITEM_ID")->Get_AsText(row));
        const std::string other =
            Trim_Text(ITEMS_OFFER_GRID->get_column_by_id("OTHER_ITEM")->Get_AsText(row));
        // A cleared replacement counts as no swap, the same as an unchanged one.
        if (other.empty() || Same_Text(other, item)) continue;
        // The dialog's rows do not keep the invoice line number, so the line is searched for by
        // item and kind. Testing the kind too keeps an ordinary line of the same item, even one
        // further up, from being changed.
        int line = 1;
        while (line <= Invoice_Grid->Row_Count() &&
               !(Same_Text(Trim_Text(items->Get_AsText(line)), item) &&
                 static_cast<int>(kinds->Get_AsNum(line)) == ilkSlice))
            ++line;
        // The search ran past the last line: the invoice has no such programme line, and the row
        // is passed over.
        if (line > Invoice_Grid->Row_Count()) continue;
        O_Flds item_row;
        Get_Dict_Code_Rec(session_id(), "ST_ITEM", other, "", item_row);
        O_Column* name = Invoice_Grid->get_column_by_id("ITEM_NAME");
        O_Column* qty = Invoice_Grid->get_column_by_id("QTY");
        O_Column* st_qty = Invoice_Grid->get_column_by_id("ST_QTY");
        items->Set_AsText(line, other);
        name->Set_AText(line, item_row.get_text("ANAME"));
        // QTY itself is left alone and only the part covered by stock is set. With QTY 5 and a
        // balance of 3, ST_QTY becomes 3; with a balance of 9 it becomes 5.
        st_qty->Set_AsNum(line, std::min(qty->Get_AsNum(line),
                                         Get_Item_Stock_Balance(session_id(), Store_Id, other)));
        // Must follow the three writes, so that the new values and not the replaced ones are kept
        // as the old values.
        for (O_Column* changed : {items, name, st_qty}) changed->assign_Old_Value_Cell(line);
    }
}

// Closing hangs on the commit, so a run that fails leaves the dialog open with its rows.
void TA_DS_Change_Program_Items::O_PFrmProp1After_Commit(plat::Component*) { Close(); }

// Depends on the grid's current row, because the filter events that call it are not told which row
// they serve.
std::string TA_DS_Change_Program_Items::Current_Category() {
    const int row = ITEMS_OFFER_GRID->Current_Row();
    return Trim_Text(ITEMS_OFFER_GRID->get_column_by_id("DS_ITEM_CATEGORY")->Get_AsText(row));
}

void TA_DS_Change_Program_Items::OTHER_ITEM_Valid(O_Column* column, int row, T_Logic& ok) {
    // Must come before the key check: the valid filter takes its category from the current row. If
    // row 2 were checked while row 1 was current, its item would be tested against the category of
    // row 1.
    ITEMS_OFFER_GRID->set_Current_Row(row);
    O_Flds item_row;
    if (Valid_Cell_Id(column, row, &item_row, Logic_True) != 0) {
        ok = Logic_False;
        return;
    }
    Program_Items_Names(ITEMS_OFFER_GRID, "OTHER_ITEM_NAME", row, item_row.get_text("ANAME"),
                        item_row.get_text("LNAME"));
}

void TA_DS_Change_Program_Items::OTHER_ITEMSearch_Query_Filter_Event(O_CustomControl* sender,
                                                                     O_Flds&) {
    sender->set_SQL_Where("A.DS_ITEM_CATEGORY=" + Sql_Text_Literal(Current_Category()));
}

void TA_DS_Change_Program_Items::OTHER_ITEMvalid_Filter_Event(O_CustomControl* sender) {
    sender->set_Valid_Filter("DS_ITEM_CATEGORY=" + Sql_Text_Literal(Current_Category()));
}

void Change_Program_Items(std::string_view session_id, std::string_view store_id,
                          O_Grid* invoice_grid, C_DS_Offer_BP_List* offer_program_list,
                          T_Language language) {
    plat::Owned<TA_DS_Change_Program_Items> form =
        Make_Session_Dialog<TA_DS_Change_Program_Items>(session_id);
    form->set_Language(language);
    form->Store_Id = std::string(store_id);
    // The grid and the offer list are borrowed. They must outlive this call, but not longer, since
    // the form that points at them is destroyed on return.
    form->Invoice_Grid = invoice_grid;
    form->Offer_Program_List = offer_program_list;
    form->Start_Form(form.get());
    form->Fill();
    form->ShowModal();
}

}  // namespace qzv
