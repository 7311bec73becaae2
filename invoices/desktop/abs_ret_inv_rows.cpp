// The return invoice form's rows and record cycle: the events of the source invoice's controls,
// the marking of the rows to return, the quantity checks against the source invoice, the totals
// over the marked rows, the whole-invoice button, the checks before save and the booking of the
// return on its source invoice after save and delete.
#include <utility>

#include "core/numbers.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "invoices/desktop/abs_ret_inv_form.h"
#include "invoices/inv_line_kinds.h"
#include "invoices/inv_line_prices.h"
#include "invoices/inv_line_stock.h"
#include "stock/inv_item_quantities.h"
#include "ui/controls/buttons.h"
#include "ui/controls/data_control.h"
#include "ui/forms/form_properties.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

// Runs the hook that was there before, then the added one while the result holds.
t_logic_event Ret_Chain(t_logic_event before, std::function<void(T_Logic&)> added) {
    // The earlier hook is held by the returned function itself, so the result can be assigned back
    // to the event it was taken from. An empty earlier hook is passed over; once one answers
    // Logic_False, the added one does not run and cannot turn the refusal round.
    return [before = std::move(before), added = std::move(added)](T_Logic& ok) {
        if (before) before(ok);
        if (ok != Logic_False) added(ok);
    };
}

// The same for a control's validation events.
TValidateEvent Ret_Chain_Valid(TValidateEvent before,
                               std::function<void(O_Control*, T_Logic&)> added) {
    return [before = std::move(before), added = std::move(added)](O_Control* sender, T_Logic& ok) {
        if (before) before(sender, ok);
        if (ok != Logic_False) added(sender, ok);
    };
}

}  // namespace

// Ties the controls, record events and grid columns to the methods below. Call it once for a form:
// the chained hooks wrap whatever is there, so a second call would run their added parts twice.
void TD_E_Abs_Ret_Inv::Bind_Ret_Events() {
    O_DEFrmProp* prop = Properties();
    auto* org = dynamic_cast<O_Control*>(Ctrl("ORG_INV_ID"));
    org->set_OnPreValidate([this](O_Control*, T_Logic& ok) {
        // The source can be entered only while the grid holds no rows, so lines filled from one
        // invoice are not left under another number.
        Set_Org_Inv_Filters();
        ok = Items_Grid()->Empty_Data();
    });
    org->set_OnValidate([this](O_Control* s, T_Logic& ok) { Org_Inv_Validate(s, ok); });
    dynamic_cast<O_Control*>(Ctrl("FLAG_TYPE"))->set_OnInitData([](O_Control* s) {
        s->set_AsText("RC");
    });
    dynamic_cast<O_Control*>(Ctrl("VOU_SIGN"))->set_OnInitData([](O_Control* s) {
        s->set_AsText("-1");
    });
    auto* doc_date = dynamic_cast<O_Control*>(Ctrl("DOC_DATE"));
    doc_date->set_OnValidate(
        Ret_Chain_Valid(doc_date->OnValidate(), [this](O_Control* s, T_Logic& ok) {
            const T_Ret_Source source =
                Read_Ret_Source(session_id(), F_Org_Inv_Flag_Type, Ctrl_Text("ORG_INV_ID"));
            if (const int error = Ret_Date_Check(s->AsText(), source.Doc_Date); error != 0) {
                Show_Error_Msg(Language(), error);
                ok = Logic_False;
            }
        }));
    auto* distr = dynamic_cast<O_Control*>(Ctrl("DISTR_ID"));
    // With a source chosen the distributor is closed to entry; Ret_Before_Save also refuses one
    // that differs from the source's.
    distr->set_OnPreValidate(Ret_Chain_Valid(
        distr->OnPreValidate(),
        [this](O_Control*, T_Logic& ok) { ok = Is_Empty_Text_Logic(Ctrl_Text("ORG_INV_ID")); }));
    distr->set_OnValidate(Ret_Chain_Valid(distr->OnValidate(), [this](O_Control*, T_Logic& ok) {
        if (Ctrl_Text("CAN_NOT_RETURN") != "1") return;
        Show_Error_Msg(Language(), Ret_Msg_Can_Not_Return);
        ok = Logic_False;
    }));
    // The loaded values of an existing return, for its booking after an edit or delete.
    auto* doc_id = dynamic_cast<O_Control*>(Ctrl("DOC_ID"));
    doc_id->set_OnValidate(Ret_Chain_Valid(doc_id->OnValidate(), [this](O_Control*, T_Logic&) {
        // These three must be taken before the user changes the controls, because Ret_After_Save
        // and Ret_After_Delete take this amount off this source. The copy of the source is read
        // here only for a return that already exists.
        f_loaded_org_inv = Ctrl_Text("ORG_INV_ID");
        f_loaded_net = Str_To_Num(Ctrl_Text("TAXED_NET"));
        f_loaded_void = Ctrl_Text("VOID_CHECK") == "1";
        if (RecExist() == Logic_True)
            Org_Inv_Class = Read_Ret_Source(session_id(), F_Org_Inv_Flag_Type, f_loaded_org_inv);
    }));

    auto start = prop->OnStartForm;
    prop->OnStartForm = [this, start](plat::Component* s) {
        if (start) start(s);
        if (DS_Param("REQ_ORG_VOU") == "1") Ctrl("ORG_INV_ID")->set_Save_Empty(true);
        if (IS_CHANGE_Inv == Logic_True) {
            Show_Ctrl("ORG_INV_ID", true);
            Button("Ret_INV_Btn")->set_Visible(false);
        }
    };
    auto clear = prop->OnClear;
    prop->OnClear = [this, clear](plat::Component* s) {
        if (clear) clear(s);
        // All of this belongs to one record. A loaded source or net left over would be taken off
        // the wrong invoice by the next save, and the button and grid closed by the offer steps
        // have to open again.
        f_ret_all_inv = false;
        Org_Inv_Class = T_Ret_Source();
        f_loaded_org_inv.clear();
        f_loaded_net = 0;
        f_loaded_void = false;
        Button("Offer_BP_Btn")->set_Enabled(true);
        Items_Grid()->set_Enabled(true);
        f_save_doc_date = Ctrl_Text("DOC_DATE");
    };
    prop->Before_Save =
        Ret_Chain(prop->Before_Save, [this](T_Logic& ok) { ok = Ret_Before_Save(); });
    prop->After_Save = Ret_Chain(prop->After_Save, [this](T_Logic& ok) { ok = Ret_After_Save(); });
    prop->After_Delete =
        Ret_Chain(prop->After_Delete, [this](T_Logic& ok) { ok = Ret_After_Delete(); });

    Button("Ret_INV_Btn")->set_OnClick([this](plat::Component*) { Ret_INV_BtnClick(); });
    Button("FILL_BTN")->set_OnClick([this](plat::Component*) { Fill_Grid_From_Invoice(); });

    O_Grid* grid = Items_Grid();
    O_Column* mark = grid->get_column_by_id("RETURN_ROW");
    mark->On_PreValid = [this](O_Column*, int row, T_Logic& ok) {
        ok = Bool_To_Logic(Can_Mark_Row(row));
    };
    mark->OnCellChange = [this](O_Column*, int row) { Return_Row_Changed(row); };
    // Quantities are edited on marked rows only; items are never typed, rows never removed.
    for (const char* id : {"QTY", "ST_QTY", "EDIT_INV_QTY"}) {
        O_Column* column = grid->get_column_by_id(id);
        column->On_PreValid = [this, before = column->On_PreValid](O_Column* c, int row,
                                                                   T_Logic& ok) {
            // The mark is tested after the earlier hook, so a row that is not marked stays closed
            // whatever that hook answered.
            if (before) before(c, row, ok);
            if (!Row_Marked(row)) ok = Logic_False;
        };
    }
    // Typing ST_QTY carries QTY with it: with both at 5, typing 3 makes both 3, and 6 is refused
    // when OLD_ST_QTY is 5. An unchanged cell leaves at once, so it does not raise the change
    // flag.
    grid->get_column_by_id("ST_QTY")->On_Valid = [this](O_Column* column, int row, T_Logic& ok) {
        if (column->Is_Value_Changed(row) != Logic_True) return;
        set_Cell_Num("P_UNITS_COL", row, 1);
        if (Cell_Num("ST_QTY", row) > Cell_Num("OLD_ST_QTY", row)) {
            Show_Error_Msg(Language(), Ret_Msg_Qty_Above);
            ok = Logic_False;
            return;
        }
        set_Cell_Num("QTY", row, Cell_Num("ST_QTY", row));
        Recalc_prices(row);
        // Only a set fills its components' returned quantities; any other item has none.
        if (Check_Row_Stock(row) != 0) ok = Logic_False;
        F_Change_Flag = Logic_True;
        Calc_Totals();
    };
    grid->get_column_by_id("ITEM_ID")->On_PreValid = [](O_Column*, int, T_Logic& ok) {
        ok = Logic_False;
    };
    grid->Before_Delete_Row = [](int, O_Custom_Grid*, T_Logic& ok) { ok = Logic_False; };
    grid->Before_Clear_Data = [](O_Custom_Grid*, T_Logic& ok) { ok = Logic_False; };
}

// ---- Marking -----------------------------------------------------------------------------------

bool TD_E_Abs_Ret_Inv::Row_Marked(int row) { return Cell_Text("RETURN_ROW", row) == "1"; }

// Decides what the user may mark by hand. Prize rows are refused because their marks follow the
// item or the offer steps, which write RETURN_ROW without asking here.
bool TD_E_Abs_Ret_Inv::Can_Mark_Row(int row) {
    const int kind = Gift_Type(row);
    if (Item_Multi_Flag(row) == Logic_True) return false;
    if (kind == ilkItem_Prize_1 || kind == ilkItem_Prize_2 ||
        Prize_Kind(kind, Cell_Text("DS_PRIZE_ROW_ID", row)) != 0)
        return false;
    if (kind == ilkAdmin_Fee || kind == ilkDefault_Item || kind == 51) return false;
    const O_Row_Info* info = Items_Grid()->Get_Row_Info(row);
    return info == nullptr || info->FRow_Mode != CONTROL_IS_DISPLAYED_NON_STOP;
}

// Unmarking puts the quantities back to the OLD_ values, so 2 typed out of 5 becomes 5 again;
// marking leaves them as they stand.
void TD_E_Abs_Ret_Inv::Set_Row_Mark(int row, bool marked) {
    set_Cell_Text("RETURN_ROW", row, marked ? "1" : "0");
    if (marked) return;
    set_Cell_Num("ST_QTY", row, Cell_Num("OLD_ST_QTY", row));
    set_Cell_Num("QTY", row, Cell_Num("OLD_QTY", row));
}

void TD_E_Abs_Ret_Inv::Return_Row_Changed(int row) {
    // Set_Row_Mark below writes the same column this event watches, on this row and others; the
    // flag keeps those writes from starting the work again.
    if (f_in_marking) return;
    set_Cell_Num("P_UNITS_COL", row, 1);
    const bool marked = Row_Marked(row);
    // In exchange mode a row is marked only when it passes the exchange check.
    if (marked && IS_CHANGE_Inv == Logic_True && Ret_Change_Check(row) != 0) {
        set_Cell_Text("RETURN_ROW", row, "0");
        return;
    }
    f_in_marking = true;
    F_Change_Flag = Logic_True;
    Set_Row_Mark(row, marked);
    // The item's own prize rows and the set rows after it follow the item.
    const std::string item = Cell_Text("ITEM_ID", row);
    O_Grid* grid = Items_Grid();
    for (int other = 1; other <= grid->Row_Count(); ++other) {
        if (other == row) continue;
        const int kind = Gift_Type(other);
        const bool prize = (kind == ilkItem_Prize_1 || kind == ilkItem_Prize_2) &&
                           (Cell_Text("OFFER_ITEM_ID", other) == item ||
                            Cell_Text("OFFER_ITEM_ID2", other) == item);
        // Only rows below the changed one count, and a row with the set's own item is left out.
        const bool set_row = other > row && Cell_Text("ITEMSET_ROW_COL", other) == item &&
                             Cell_Text("ITEM_ID", other) != item;
        if (prize || set_row) Set_Row_Mark(other, marked);
    }
    f_in_marking = false;
    Calc_Totals();
    Recalc_prices(row);
}

void TD_E_Abs_Ret_Inv::Remove_Unmarked_Rows() {
    O_Grid* grid = Items_Grid();
    // Walked from the bottom, so a deletion does not move rows still to be visited. Afterwards the
    // whole-invoice button goes off, as the removed rows can no longer be marked.
    for (int row = grid->Row_Count(); row >= 1; --row)
        if (!Row_Marked(row)) grid->Force_Delete_Row(row);
    Button("Ret_INV_Btn")->set_Enabled(false);
}

// Marks the whole source at one press and runs the programme and invoice offer checks itself,
// without the offer button. A failed check leaves before the data entry buttons are switched on.
void TD_E_Abs_Ret_Inv::Ret_INV_BtnClick() {
    O_Grid* grid = Items_Grid();
    if (IS_CHANGE_Inv != Logic_True && F_Change_Flag != Logic_True)
        for (int row = grid->Row_Count(); row >= 1; --row) {
            // A slice row without an old quantity is deleted here because Ret_Before_Save refuses
            // a new return that still holds one outside exchange mode; a slice with an old
            // quantity stops the return.
            if (Gift_Type(row) != ilkSlice) continue;
            if (Cell_Num("OLD_QTY", row) > 0) {
                Show_Error_Msg(Language(), Ret_Msg_Has_Program);
                return;
            }
            grid->Force_Delete_Row(row);
        }
    if (IS_CHANGE_Inv != Logic_True) Load_Offers();
    for (int row = 1; row <= grid->Row_Count(); ++row)
        if (!Is_Empty_Text(Cell_Text("ITEM_ID", row)) && Gift_Type(row) != ilkBag)
            Set_Row_Mark(row, true);
    // Ret_BP_Offer_Prizes reads TOTAL_BP, so the totals must be ready before it, and are needed
    // once more after it because it changes marks and quantities.
    Calc_Totals();
    if (IS_CHANGE_Inv != Logic_True) {
        Ret_BP_Offer_Prizes();
        Calc_Totals();
        if (Ret_Programs_Check() != 0) return;
    }
    if (Ret_Inv_Offers_Check() != 0) return;
    // The offers were loaded and checked for the whole invoice and the offer button goes off:
    // the lines stand as the offers were filled, so the save must not ask to fill them again.
    F_Change_Flag = Logic_False;
    Button("Offer_BP_Btn")->set_Enabled(false);
    Set_Data_Entry_Buttons(Logic_True);
    // Until the form is cleared, this keeps Ret_Before_Save from refusing on F_Change_Flag.
    f_ret_all_inv = true;
}

// ---- Quantities and totals ---------------------------------------------------------------------

void TD_E_Abs_Ret_Inv::Qty_Valid(O_Column* column, int row, T_Logic& ok) {
    // The source is consulted only for a changed cell on a return that has one, and not during the
    // save; the base check then runs unless the quantity was refused.
    if (!Is_Empty_Text(Ctrl_Text("ORG_INV_ID")) && column->Is_Value_Changed(row) == Logic_True &&
        F_In_Save != Logic_True) {
        set_Cell_Num("P_UNITS_COL", row, 1);
        const long double qty = Cell_Num("QTY", row), st_qty = Cell_Num("ST_QTY", row);
        int error = 0;
        if (qty < st_qty)
            error = Ret_Msg_Qty_Error;
        else if (qty > Cell_Num("OLD_QTY", row))
            error = Ret_Msg_Qty_Above;
        if (error == 0) {
            T_Sa_Sales_Qty_Rec balance;
            // Two limits hold: the quantity may not exceed the net quantity on the source, nor may
            // its part outside ST_QTY. With Net_Inv_Qty 10 and Net_St_Qty 7 that part is 3, so 8
            // with 5 in ST_QTY passes and 8 with 4 is refused. Any error from the balance is shown
            // as an item not on the source.
            if (Get_Inv_Item_Balance(session_id(), F_Org_Inv_Flag_Type, Ctrl_Text("ORG_INV_ID"),
                                     balance, Gift_Type(row), Cell_Text("BATCH_COL", row),
                                     Cell_Text("ITEM_ID", row)) != 0)
                error = Ret_Msg_Item_Not_On_Source;
            else if (qty > balance.Net_Inv_Qty ||
                     balance.Net_Inv_Qty - balance.Net_St_Qty < qty - st_qty)
                error = Ret_Msg_Qty_Above;
        }
        if (error != 0) {
            Show_Error_Msg(Language(), error);
            ok = Logic_False;
            return;
        }
    }
    TD_E_ABS_INV::Qty_Valid(column, row, ok);
}

// Applies the row's minimum BP to what stays on the source, not to what goes back. An unmarked row
// stays whole; a marked one with an old quantity of 5 and 2 returned counts as 3.
int TD_E_Abs_Ret_Inv::Check_Row_Min_BP(int row) {
    auto staying = [this](int r) {
        return Cell_Num("OLD_QTY", r) - (Row_Marked(r) ? Cell_Num("QTY", r) : 0);
    };
    long double other_bp = 0;
    const std::string item = Trim_Text(Cell_Text("ITEM_ID", row));
    O_Grid* grid = Items_Grid();
    // Only sale rows of other items count; another row of the same item adds nothing.
    for (int other = 1; other <= grid->Row_Count(); ++other)
        if (Gift_Type(other) == ilkSale && !Same_Text(Trim_Text(Cell_Text("ITEM_ID", other)), item))
            other_bp += staying(other) * Cell_Num("ITEM_BP", other);
    return Inv_Row_Min_BP_Error(Cell_Num("UNIT_MIN_BP", row), Gift_Type(row), staying(row),
                                other_bp);
}

// Works out the BP of every row but adds up only the marked ones, so TOTAL_BP and TOTAL_BV are
// those of the return. While F_Sort_Items is on it does nothing.
void TD_E_Abs_Ret_Inv::Calc_Grid_Totals() {
    if (F_Sort_Items == Logic_True) return;
    long double bp = 0, bv = 0;
    O_Grid* grid = Items_Grid();
    std::string offer_date;
    Get_Offer_Date(offer_date);
    // This is the total from before the pass; the new one is written only after the loop, so all
    // rows are worked out against one figure.
    const long double invoice_bp = Str_To_Num(Ctrl_Text("TOTAL_BP"));
    const Line_Columns columns(*grid);
    for (int row = 1; row <= grid->Row_Count(); ++row) {
        Calc_Row_BP(row, offer_date, invoice_bp, columns);
        if (!Row_Marked(row)) continue;
        bp += columns.Total_Item_BP->Get_AsNum(row);
        bv += columns.Total_Item_BV->Get_AsNum(row);
    }
    set_Ctrl_Text("TOTAL_BP", Num_To_Str(bp));
    set_Ctrl_Text("TOTAL_BV", Num_To_Str(bv));
    Calc_Marked_Value_Totals();
}

// The marked-row values are written after the base totals, so they have the last word in
// TOTAL_VAL, DISC_VAL and NET_VAL.
T_Logic TD_E_Abs_Ret_Inv::Calc_Totals() {
    const T_Logic result = TD_E_ABS_INV::Calc_Totals();
    Calc_Marked_Value_Totals();
    return result;
}

void TD_E_Abs_Ret_Inv::Calc_Marked_Value_Totals() {
    T_Inv_Totals totals;
    O_Grid* grid = Items_Grid();
    for (int row = 1; row <= grid->Row_Count(); ++row)
        if (Row_Marked(row)) totals.Total_Val += Cell_Num("TOTAL_PRICE", row);
    totals.Gross_Disc_Ratio = Str_To_Num(Ctrl_Text("GROSS_DISC_RATIO"));
    Calc_Inv_Totals(totals, Ctrl("DISC_VAL")->Decimals(),
                    Str_To_Num(DS_Param("DS_INV_TAX_PERCENT")));
    set_Ctrl_Text("TOTAL_VAL", Num_To_Str(totals.Total_Val));
    set_Ctrl_Text("DISC_VAL", Num_To_Str(totals.Disc_Val));
    set_Ctrl_Text("NET_VAL", Num_To_Str(totals.Net_Val));
    Calc_Tax();
}

// ---- Record cycle ------------------------------------------------------------------------------

T_Logic TD_E_Abs_Ret_Inv::Ret_Before_Save() {
    // An existing return is saved unchecked.
    if (RecExist() == Logic_True) return Logic_True;
    O_Grid* grid = Items_Grid();
    auto refuse = [this](int error) {
        Show_Error_Msg(Language(), error);
        return Logic_False;
    };
    if (IS_CHANGE_Inv != Logic_True) {
        // The offer button and the whole-invoice button clear the flag; a later change of a mark
        // or quantity raises it again, and only an earlier whole-invoice press excuses that.
        if (F_Change_Flag == Logic_True && !f_ret_all_inv) return refuse(Ret_Msg_Unchecked);
        for (int row = 1; row <= grid->Row_Count(); ++row)
            if (Gift_Type(row) == ilkActivation || Gift_Type(row) == ilkSlice)
                return refuse(Ret_Msg_Has_Program);
        // Remove_Unmarked_Rows below would drop such rows silently, so the save is refused first.
        // After the offer button they are already gone and this passes.
        if (CHANGE_Inv_Ok != Logic_True)
            for (int row = 1; row <= grid->Row_Count(); ++row)
                if (!Is_Empty_Text(Cell_Text("ITEM_ID", row)) && Gift_Type(row) != ilkBag &&
                    !Row_Marked(row))
                    return refuse(Ret_Msg_Unmarked);
    }
    Remove_Unmarked_Rows();
    // A return with CHANGE_Inv_Ok set leaves here, before the source checks and without taking
    // over the source's programme and activation figures.
    if (CHANGE_Inv_Ok == Logic_True) return Logic_True;
    if (Is_Empty_Text(Ctrl_Text("ORG_INV_ID")) && DS_Param("REQ_ORG_VOU") == "0")
        return refuse(Ret_Msg_No_Source);
    if (Ctrl_Text("CAN_NOT_RETURN") == "1") return refuse(Ret_Msg_Can_Not_Return);
    if (!Is_Empty_Text(Ctrl_Text("ORG_INV_ID")) && Ctrl_Text("DISTR_ID") != Org_Inv_Class.Distr_Id)
        return refuse(Ret_Msg_Other_Distr);
    set_Ctrl_Text("TOTAL_PROGRAMS_BP", Num_To_Str(Org_Inv_Class.Programs_BP));
    set_Ctrl_Text("TOTAL_ACTIVATION_AMOUNT", Num_To_Str(Org_Inv_Class.Activation_Amount));
    set_Ctrl_Text("TOTAL_ACTIVATION_BP", Num_To_Str(Org_Inv_Class.Activation_BP));
    return Logic_True;
}

T_Logic TD_E_Abs_Ret_Inv::Book_On_Source(std::string_view org_id, long double value_change) {
    // Without a source there is nothing to book, which counts as success.
    if (Is_Empty_Text(org_id)) return Logic_True;
    const int error = Book_Ret_On_Source(session_id(), F_Org_Inv_Flag_Type, org_id, value_change);
    if (error == 0) return Logic_True;
    Show_Error_Msg(Language(), error);
    return Logic_False;
}

// Books the difference between this save and the loaded one. With 100 loaded and 120 now, the
// source gets +20; a return voided now gives -100; one moved to another source takes 100 off the
// old and puts 120 on the new. Nothing is taken off for a return that was loaded void.
T_Logic TD_E_Abs_Ret_Inv::Ret_After_Save() {
    const std::string org_id = Ctrl_Text("ORG_INV_ID");
    long double change = 0;
    // An edit takes the value of before the edit off first.
    if (!f_loaded_org_inv.empty() && !f_loaded_void) {
        if (f_loaded_org_inv == org_id)
            change = -f_loaded_net;
        else if (Book_On_Source(f_loaded_org_inv, -f_loaded_net) != Logic_True)
            return Logic_False;
    }
    const bool is_void = Ctrl_Text("VOID_CHECK") == "1";
    const long double net = Str_To_Num(Ctrl_Text("TAXED_NET"));
    if (!is_void) change += net;
    if (Book_On_Source(org_id, change) != Logic_True) return Logic_False;
    // The saved values become the loaded ones, so a second save without changes books 0.
    f_loaded_org_inv = org_id;
    f_loaded_net = net;
    f_loaded_void = is_void;
    return Logic_True;
}

// Uses the loaded source and value, not the controls, which may have been changed since. A return
// loaded void books 0.
T_Logic TD_E_Abs_Ret_Inv::Ret_After_Delete() {
    return Book_On_Source(f_loaded_org_inv, f_loaded_void ? 0 : -f_loaded_net);
}

}  // namespace qzv
