// The invoice form's lines: which cells a line accepts, the validation of its item, invoiced
// quantity and store quantity against the store's stock, the largest quantity and the minimum BP
// per unit, the removal of lines and of what depends on them, and the colour and active state of
// a line.
#include <algorithm>
#include <unordered_map>
#include <vector>

#include "core/numbers.h"
#include "core/scoped_setting.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "dictionary/code_services.h"
#include "directsales/kernel/period_bp.h"
#include "directsales/kernel/sa_params.h"
#include "invoices/desktop/abs_inv_form.h"
#include "invoices/inv_line_kinds.h"
#include "invoices/inv_line_prices.h"
#include "invoices/inv_line_stock.h"
#include "ui/controls/message_list_dialog.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

// The item type of a non-stock item and of an item set.
constexpr int Inv_Non_Stock_Item = 1;
constexpr int Inv_Item_Set = 2;

}  // namespace

// Wires the grid's events to this class. On_PreValid handlers decide whether a cell may be
// entered, On_Valid handlers check what was entered, and both refuse by setting ok to Logic_False.
// Most of them do nothing while F_Sort_Items is set, so that moving lines about does not count as
// typing. The columns named here must already exist in the grid, because each is used as soon as
// it is looked up.
void TD_E_ABS_INV::Bind_Line_Events() {
    Show_Lines_List = [](std::string_view a_title, std::string_view l_title,
                         const Text_Lines& lines) {
        Show_List_Current_Language(a_title, l_title, lines);
    };
    O_Column* item = f_grid->get_column_by_id("ITEM_ID");
    item->On_PreValid = [this](O_Column*, int row, T_Logic& ok) {
        if (F_Sort_Items == Logic_True) return;
        const int kind = Gift_Type(row);
        // A prize line may change its item. Its values are kept first, because ITEM_ID_Valid needs
        // them to put the line back together, whether the new item is accepted or refused.
        if (kind == ilkCategory_Prize_1 || kind == ilkCategory_Prize_2) {
            Keep_Prize_Row(row);
            return;
        }
        if (kind == ilkOffer_Bonus_Swap) {
            // A swap bonus line takes another item only while its row does not yet exist as a
            // stored one; other lines with a kind above 0, and the components of a set, keep their
            // item.
            const O_Row_Info* info = f_grid->Get_Row_Info(row);
            ok = Bool_To_Logic(info == nullptr || info->Exist() != Logic_True);
        } else if (kind > 0 || Set_Component_Line(row)) {
            ok = Logic_False;
        }
    };
    item->On_Valid = [this](O_Column* column, int row, T_Logic& ok) {
        ITEM_ID_Valid(column, row, ok);
    };
    // Prices are not recalculated while lines are sorted or the invoice is being saved, when cells
    // change without anyone typing.
    f_grid->get_column_by_id("QTY")->OnCellChange = [this](O_Column*, int row) {
        if (F_Sort_Items != Logic_True && F_In_Save != Logic_True) Recalc_prices(row);
    };
    f_grid->get_column_by_id("ITEM_ID")->OnCellChange = [this](O_Column*, int row) {
        if (F_Sort_Items != Logic_True && F_In_Save != Logic_True) Recalc_Typed_Item(row);
    };
    for (const char* id : {"QTY", "OLD_QTY"}) {
        O_Column* qty = f_grid->get_column_by_id(id);
        qty->On_PreValid = [this](O_Column*, int row, T_Logic& ok) {
            if (F_Sort_Items == Logic_True) return;
            // The invoiced quantity opens only when EDIT_INV_QTY is "1", and not for prize lines
            // or set components. Outside returns it also needs a store quantity other than 0 and a
            // line that does not come from an order.
            bool can = Cell_Text("EDIT_INV_QTY", row) == "1" &&
                       Prize_Kind(Gift_Type(row), Cell_Text("DS_PRIZE_ROW_ID", row)) == 0 &&
                       !Set_Component_Line(row);
            if (!Is_Return_Invoice(Inv_Type()))
                can = can && Cell_Num("ST_QTY", row) != 0 &&
                      !Is_Order_Row(Cell_Text("SEARCH_FILTER", row));
            ok = Bool_To_Logic(can);
        };
        qty->On_Valid = [this](O_Column* column, int row, T_Logic& ok) {
            Qty_Valid(column, row, ok);
        };
    }
    for (const char* id : {"ST_QTY", "OLD_ST_QTY"}) {
        O_Column* st_qty = f_grid->get_column_by_id(id);
        st_qty->On_PreValid = [this](O_Column*, int row, T_Logic& ok) {
            if (F_Sort_Items == Logic_True) return;
            // Only ever refuses: when none of the conditions holds, ok keeps the value the grid
            // passed in.
            if (!Is_Empty_Text(Cell_Text("DS_PRIZE_ROW_ID", row)) || Set_Component_Line(row) ||
                (!Is_Return_Invoice(Inv_Type()) && Is_Order_Row(Cell_Text("SEARCH_FILTER", row))))
                ok = Logic_False;
        };
        st_qty->On_Valid = [this](O_Column* column, int row, T_Logic& ok) {
            ST_QTY_Valid(column, row, ok);
        };
    }
    f_grid->get_column_by_id("EDIT_INV_QTY")->On_PreValid = [this](O_Column*, int row,
                                                                   T_Logic& ok) {
        if (F_Sort_Items == Logic_True) return;
        bool can = (Cell_Text("CAN_DLV", row) == "1" || Is_Item_Set(row)) &&
                   Is_Empty_Text(Cell_Text("DS_PRIZE_ROW_ID", row)) && !Set_Component_Line(row);
        if (!Is_Return_Invoice(Inv_Type()))
            can = can && !Is_Order_Row(Cell_Text("SEARCH_FILTER", row));
        ok = Bool_To_Logic(can);
    };
    // Ticking or clearing the gift box goes through GIFT_TYPE: its validation repaints the line,
    // writes the tick back from the kind and recalculates the prices.
    f_grid->get_column_by_id("IS_GIFT")->On_Valid = [this](O_Column* column, int row, T_Logic& ok) {
        if (F_Sort_Items == Logic_True) return;
        set_Cell_Num("GIFT_TYPE", row, column->Get_AsText(row) == "1" ? ilkGift : ilkSale);
        ok = f_grid->get_column_by_id("GIFT_TYPE")->Validate_Cell(row);
    };
    O_Column* kind = f_grid->get_column_by_id("GIFT_TYPE");
    kind->On_Valid = [this](O_Column* column, int row, T_Logic&) {
        if (F_Sort_Items == Logic_True || column->Is_Value_Changed(row) != Logic_True) return;
        Paint_Row(row);
        set_Cell_Text("IS_GIFT", row, Free_Line(row) ? "1" : "0");
        Recalc_prices(row);
    };
    // Does the same repaint and tick as the validation above, but leaves the prices alone and does
    // not ask whether the value changed.
    kind->OnCellChange = [this](O_Column*, int row) {
        if (F_Sort_Items == Logic_True) return;
        Paint_Row(row);
        set_Cell_Text("IS_GIFT", row, Free_Line(row) ? "1" : "0");
    };
    kind->Init_Event = [](O_Column*, O_Value& value) { value.set_AsText("0"); };
    // A line with a quantity and no item cannot be deleted.
    f_grid->Before_Delete_Row = [this](int row, O_Custom_Grid*, T_Logic& ok) {
        if (Is_Empty_Text(Cell_Text("ITEM_ID", row)) && Cell_Num("QTY", row) != 0) {
            Show_Error_Msg(Language(), Inv_Msg_Empty_Item);
            ok = Logic_False;
        }
    };
    // A gift line is removed with its source only; another takes its dependents with it.
    f_grid->On_Delete_Row = [this](int row, O_Custom_Grid*, T_Logic& ok) {
        if (Is_Gift_Row(Gift_Type(row))) {
            ok = Logic_False;
            return;
        }
        // Read before the dependents go, since their removal can delete lines and shift the row
        // numbers.
        const bool line_changed = !Is_Empty_Text(Cell_Text("ITEM_ID", row)) && Not_Bonus_Line(row);
        Remove_Item_Dependents(Cell_Text("ITEM_ID", row), row);
        Update_Weights();
        // The offer lines went with the line: they must be filled again before saving.
        if (line_changed) F_Change_Flag = Logic_True;
    };
    f_grid->After_Delete_Row = [this](plat::Component*) {
        Calc_Totals();
        Calc_Grid_Totals();
    };
    f_grid->On_Save_Row = [this](int row, O_Custom_Grid*, T_Logic&) {
        // Until the invoice exists as a record, the delivered quantity follows the store quantity;
        // on an existing one it is left as it stands.
        if (RecExist() != Logic_True) set_Cell_Num("DLV_QTY", row, Cell_Num("ST_QTY", row));
    };
    f_grid->After_Retrieve = [this](O_Custom_Grid*, T_Logic&) {
        for (int row = 1; row <= f_grid->Row_Count(); ++row) {
            Calc_Rest_Qty(row);
            Paint_Row(row);
            // The gift tick is not stored: a reopened line shows it by its kind, as entered.
            set_Cell_Text("IS_GIFT", row, Free_Line(row) ? "1" : "0");
        }
    };
}

// Tells whether a change to the line makes the offers out of date. Bonus lines are themselves a
// result of the offers, so changing them does not raise F_Change_Flag.
bool TD_E_ABS_INV::Not_Bonus_Line(int row) {
    const int kind = Gift_Type(row);
    return kind != ilkOffer_Bonus && kind != ilkOffer_Bonus_Swap;
}

// Lines that come from an order are exempt even when the form checks balances.
bool TD_E_ABS_INV::Needs_Stock_Check(int row) {
    return f_check_balance && !Is_Order_Row(Cell_Text("SEARCH_FILTER", row));
}

bool TD_E_ABS_INV::Is_Item_Set(int row) {
    return static_cast<int>(Cell_Num("ITEM_TYPE", row)) == Inv_Item_Set;
}

// Keeps each item once, trimmed and in upper case, so the same code typed in another case is not
// added again.
void TD_E_ABS_INV::Remember_Item(std::string_view item) {
    const std::string id = Trim_Upper_Text(item);
    if (F_Inv_Items_List.index_of(id) < 0) F_Inv_Items_List.add(id);
}

int TD_E_ABS_INV::Find_Duplicate_Row(int row) {
    if (F_Sort_Items == Logic_True || F_Check_Duplicate == Logic_False) return -1;
    const std::string item = Trim_Text(Cell_Text("ITEM_ID", row));
    for (int other = 1; other <= f_grid->Row_Count(); ++other)
        if (other != row && Same_Text(Trim_Text(Cell_Text("ITEM_ID", other)), item) &&
            Gift_Type(other) == Gift_Type(row))
            return other;
    return -1;
}

// Takes a new item into the line in a fixed order: refuse what cannot change, remove what hung on
// the old item, load the new item's columns, settle kind and offer, test for duplicates, then fill
// set components, prices and prize lines. Later steps read cells that earlier ones wrote, so the
// order matters. An unchanged item leaves at once, and an empty one is refused only if the line
// still has a quantity.
void TD_E_ABS_INV::ITEM_ID_Valid(O_Column* column, int row, T_Logic& ok) {
    if (F_Sort_Items == Logic_True || F_In_Save == Logic_True) return;
    if (column->Empty_Cell(row) == Logic_True) {
        if (Cell_Num("QTY", row) != 0) {
            Show_Error_Msg(Language(), Inv_Msg_Empty_Item);
            ok = Logic_False;
        }
        return;
    }
    if (column->Is_Value_Changed(row) != Logic_True) return;
    if (!Is_Return_Invoice(Inv_Type()) && Is_Order_Row(Cell_Text("SEARCH_FILTER", row))) {
        Show_Error_Msg(Language(), Inv_Msg_Order_Item);
        ok = Logic_False;
        return;
    }
    // A prize line keeps its kind, links and quantities under the new item.
    const bool prize_line = F_Kept_Prize_Row == row;
    // A refused item leaves the line as it was: a prize line gets back what the change of its
    // item cleared, and the lines that depend on the old item stay.
    if (Valid_Cell_Id(column, row, nullptr, Logic_False) != 0) {
        if (prize_line) Restore_Prize_Row(row, true);
        ok = Logic_False;
        return;
    }
    if (Not_Bonus_Line(row)) F_Change_Flag = Logic_True;
    // The value 3 skips the duplicate test further down, and since it is not 0 it also keeps
    // Add_Prize1_Row and Add_Prize2_Row from running for a prize line.
    if (prize_line) F_Dont_Chek_Duplication = 3;
    if (!Is_Gift_Row(Gift_Type(row))) {
        // The removal may take lines above this one away: the line is followed.
        const bool current = f_grid->Current_Row() == row;
        const O_Row_Follower line(f_grid, row);
        // The dependents were made for the old item, so they are looked up by the old value; the
        // cell already holds the new one.
        Remove_Item_Dependents(column->Get_Old_Value_astext(row), row);
        row = line.Row();
        // Row 0 means the followed line is itself gone, so there is nothing left to fill.
        if (row == 0) {
            ok = Logic_False;
            return;
        }
        if (current) f_grid->set_Current_Row(row);
        // The quantities belonged to the old item and start again from their initial values. Gift
        // lines do not come through here and keep theirs.
        for (const char* id : {"ST_QTY", "QTY", "EDIT_INV_QTY"}) f_grid->Init_Cell(id, row);
    }
    // The item's columns (price, BP, BV, kind, offer...) from its record.
    O_Flds item_row;
    // A result of 0 means the record was found. Only columns whose master is ITEM_ID and whose
    // field is in the record are filled; the line's other columns stay as they are.
    if (Get_Dict_Code_Rec(session_id(), "ST_ITEM", Trim_Text(column->Get_AsText(row)), "",
                          item_row) == 0)
        for (int i = 0; i < f_grid->columncount(); ++i) {
            O_Column* item_column = f_grid->get_column(i);
            if (!Same_Text(item_column->Master_Ctrl_ID(), "ITEM_ID") ||
                item_row.Fld_By_Name(item_column->Fld_Name()) == nullptr)
                continue;
            // A column in both languages (the name) takes each language's field.
            if (item_column->Single_Value() == Logic_False) {
                item_column->Set_AText(row, item_row.AsText(item_column->Fld_Name()));
                item_column->Set_LText(row, item_row.AsText(item_column->Ctrl_Fld_Name_Latin(row)));
            } else {
                item_column->Set_AsText(row, item_row.AsText(item_column->Fld_Name()));
            }
        }
    Remember_Item(column->Get_AsText(row));
    // The line's BP and BV per unit are the item's own.
    set_Cell_Num("ITEM_BP", row, Cell_Num("ORG_ITEM_BP", row));
    set_Cell_Num("ITEM_BV", row, Cell_Num("ORG_ITEM_BV", row));
    set_Cell_Num("P_UNITS_COL", row, 1);
    // This also turns a category prize line into a sale for a moment; Restore_Prize_Row below
    // gives it its kind back before the kind is used for the duplicate test and the prize check.
    if (Not_Bonus_Line(row)) set_Cell_Num("GIFT_TYPE", row, ilkSale);
    Set_OFFER_CALC_DATE();
    std::string offer_date;
    Get_Offer_Date(offer_date);
    // The offer dates that came with the item are tested first; the item's offer is loaded
    // separately only when the offer date is outside them.
    if (!In_Offer_Window(offer_date, Cell_Text("ITEM_OFFER_FROM_DATE", row),
                         Cell_Text("ITEM_OFFER_TO_DATE", row)))
        Load_Item_Offer(row);
    if (prize_line) Restore_Prize_Row(row);
    set_Cell_Text("ITEMSET_ROW_COL", row, "");
    if (F_Dont_Chek_Duplication != 3) {
        const int other = Find_Duplicate_Row(row);
        if (other > 0) {
            Show_Error_Msg(Language(), Inv_Msg_Duplicate);
            // The line just typed is cleared and the cursor goes to the one that already has the
            // item, so its quantity can be changed there.
            f_grid->Clear_Row(row);
            f_grid->Go_To("ITEM_ID", other);
            ok = Logic_False;
            return;
        }
    }
    if (Is_Item_Set(row)) {
        // A set's components may repeat items found on other lines, so the duplicate test is off
        // while they are filled. The earlier setting is put back, not simply switched on, because
        // it may already have been off.
        const T_Logic kept = F_Check_Duplicate;
        F_Check_Duplicate = Logic_False;
        ok = Fill_Set_Items(row);
        F_Check_Duplicate = kept;
    }
    set_Cell_Num("ITEM_COST", row, Cell_Num("ITEM_UNIT_COST", row));
    Adjust_Item_Prices(row);
    if (F_Dont_Chek_Duplication == 0) {
        Add_Prize1_Row(row);
        Add_Prize2_Row(row);
    }
    if (Prize_Kind(Gift_Type(row), Cell_Text("DS_PRIZE_ROW_ID", row)) > 0)
        Prize_Item_Changed(row, ok);
}

// Checks the invoiced quantity and then brings everything that follows from it up to date: set
// components, prices, packages, rest quantity, weights, prize quantities and offers. ST_QTY_Valid
// also ends here, through the column's Validate_Cell, after writing QTY itself.
void TD_E_ABS_INV::Qty_Valid(O_Column* column, int row, T_Logic& ok) {
    if (F_Sort_Items == Logic_True || F_In_Save == Logic_True) return;
    set_Cell_Num("P_UNITS_COL", row, 1);
    if (Cell_Num("QTY", row) < 0) {
        Show_Error_Msg(Language(), Inv_Msg_Negative);
        ok = Logic_False;
        return;
    }
    // The largest quantity is checked before the test for a changed value, so a quantity that was
    // not touched can still be refused.
    if (DS_Param("DS_INV_MAX_QTY") == "1" && !Is_Return_Invoice(Inv_Type())) {
        const int error = Check_Max_Qty(row);
        if (error != 0) {
            Show_Error_Msg(Language(), error);
            ok = Logic_False;
        }
    }
    if (column->Is_Value_Changed(row) != Logic_True ||
        static_cast<int>(Cell_Num("ITEM_TYPE", row)) == Inv_Non_Stock_Item || ok != Logic_True)
        return;
    if (Not_Bonus_Line(row)) F_Change_Flag = Logic_True;
    // The store cannot issue more than is invoiced: QTY 3 with ST_QTY 5 is refused. With ST_QTY 0
    // nothing is issued and QTY is free.
    if (Cell_Num("ST_QTY", row) > 0 && Cell_Num("QTY", row) < Cell_Num("ST_QTY", row)) {
        Show_Error_Msg(Language(), Inv_Msg_St_Qty_Over_Qty);
        ok = Logic_False;
        return;
    }
    if (Is_Item_Set(row)) Fill_Set_Qtys(row);
    Recalc_prices(row);
    if (Cell_Text("IS_GIFT", row) != "1") Apply_Retail_Packages();
    Calc_Rest_Qty(row);
    Update_Weights();
    // From here the prize calculations decide ok; the second one runs only if the first succeeded,
    // and the offer lines are removed only if both did.
    ok = Calc_Prize1_Qty(row);
    if (ok == Logic_True) ok = Calc_Prize2_Qty(row);
    // The offers were computed for the old quantity: their lines go and must be filled again.
    if (ok == Logic_True && !Is_Return_Invoice(Inv_Type()) && Gift_Type(row) == ilkSale)
        Remove_Offer_Rows(Cell_Text("ITEM_ID", row));
}

// Checks the store quantity against the stock and derives QTY from it. With enough stock, QTY
// follows ST_QTY and cannot be edited; when short, the line may go out undelivered if its kind
// allows it, and otherwise the entry is refused with the stock error.
void TD_E_ABS_INV::ST_QTY_Valid(O_Column* column, int row, T_Logic& ok) {
    if (F_Sort_Items == Logic_True || F_In_Save == Logic_True) return;
    set_Cell_Num("P_UNITS_COL", row, 1);
    const long double st_qty = Cell_Num("ST_QTY", row);
    if (st_qty < 0) {
        Show_Error_Msg(Language(), Inv_Msg_Negative);
        ok = Logic_False;
        return;
    }
    // An unchanged quantity is skipped only if it is above 0 and not over QTY. An untouched 5
    // beside QTY 3 still goes on, and with enough stock QTY becomes 5.
    if (column->Is_Value_Changed(row) != Logic_True && st_qty > 0 && st_qty <= Cell_Num("QTY", row))
        return;
    if (Not_Bonus_Line(row)) F_Change_Flag = Logic_True;
    O_Column* qty = f_grid->get_column_by_id("QTY");
    const int error = Check_Row_Stock(row);
    if (error == 0) {
        if (ok != Logic_True) return;
        set_Cell_Num("QTY", row, Cell_Num("ST_QTY", row));
        set_Cell_Text("EDIT_INV_QTY", row, "0");
        // The flag set to "0" above closes QTY for entry, and this closes the tick itself while
        // the stock covers the line.
        f_grid->get_column_by_id("EDIT_INV_QTY")->Set_Active_Cell(row, Logic_False);
        Calc_Prize1_Qtys(row);
        Calc_Prize2_Qtys(row);
        ok = qty->Validate_Cell(row);
        return;
    }
    if (Inv_Can_Go_Out_Short(Cell_Text("CAN_DLV", row) == "1", Is_Item_Set(row), Gift_Type(row),
                             Free_Line(row))) {
        Calc_Prize1_Qtys(row);
        Calc_Prize2_Qtys(row);
        // QTY must take the typed number before ST_QTY is cleared. Typing 10 for an ordinary item
        // with only 4 available leaves QTY 10, ST_QTY 0 and EDIT_INV_QTY "1": the whole line is
        // invoiced and nothing leaves the store. A set keeps its ST_QTY.
        set_Cell_Num("QTY", row, Cell_Num("ST_QTY", row));
        if (!Is_Item_Set(row)) set_Cell_Num("ST_QTY", row, 0);
        set_Cell_Text("EDIT_INV_QTY", row, "1");
        ok = qty->Validate_Cell(row);
        return;
    }
    Show_Error_Msg(Language(), error);
    ok = Logic_False;
}

void TD_E_ABS_INV::Calc_Rest_Qty(int row) {
    set_Cell_Num("REST_QTY", row, Inv_Rest_Qty(Cell_Num("QTY", row), Cell_Num("ST_QTY", row)));
}

// What this invoice itself has already issued from the store, by item. Empty for an invoice that
// is not yet a record.
std::unordered_map<std::string, long double> TD_E_ABS_INV::Own_Stored_Issues() {
    if (RecExist() != Logic_True) return {};
    return Inv_Own_Issued_Qtys(session_id(), Inv_Type(), Ctrl_Text("DOC_ID"),
                               Ctrl_Text("STORE_ID"));
}

std::string TD_E_ABS_INV::Other_Invoices_Condition(std::string_view alias) {
    if (RecExist() != Logic_True) return {};
    // The qzv:: is needed: inside this class the bare name means this method, not the free
    // function.
    return qzv::Other_Invoices_Condition(alias, Inv_Type(), Ctrl_Text("DOC_ID"));
}

// The invoice's own stored issue is added back, so that reopening it does not count its goods
// against it: 7 available and 3 already issued by this invoice give 10. The issues are keyed by
// the trimmed upper-case item.
long double TD_E_ABS_INV::Get_Stock_Qty(std::string_view item) {
    const long double available =
        Inv_Available_Qty(session_id(), Ctrl_Text("STORE_ID"), item, Ctrl_Text("DISTR_ID"),
                          DS_Param("DS_SHOW_ORDER_IN_INVOICE") == "1");
    const std::unordered_map<std::string, long double> own = Own_Stored_Issues();
    const auto found = own.find(Trim_Upper_Text(item));
    return found == own.end() ? available : available + found->second;
}

long double TD_E_ABS_INV::Get_Item_Qty(int row) {
    // Only items of type 0 have a stock of their own; others count as unlimited here, and a set is
    // checked through its components in Check_Row_Stock.
    if (F_Sort_Items == Logic_True || static_cast<int>(Cell_Num("ITEM_TYPE", row)) != 0)
        return Inv_Unlimited_Qty;
    return Get_Stock_Qty(Cell_Text("ITEM_ID", row));
}

// Adds up the item's store quantity over all lines whatever their kind, because sale, prize and
// gift lines of one item draw on the same stock.
long double TD_E_ABS_INV::Item_Stock_Qty_In_Invoice(std::string_view item) {
    long double qty = 0;
    for (int row = 1; row <= f_grid->Row_Count(); ++row)
        if (Same_Text(Trim_Text(Cell_Text("ITEM_ID", row)), Trim_Text(item)))
            qty += Cell_Num("ST_QTY", row);
    return qty;
}

// Returns 0 when the line can be issued, otherwise the number of the message to show.
int TD_E_ABS_INV::Check_Row_Stock(int row) {
    const int item_type = static_cast<int>(Cell_Num("ITEM_TYPE", row));
    if (F_Sort_Items == Logic_True || item_type == Inv_Non_Stock_Item) return 0;
    const bool return_invoice = Is_Return_Invoice(Inv_Type());
    // Comes before the test for returns, because a set must have its components' store quantities
    // filled in both directions, "I" for a return and "O" otherwise.
    if (item_type == Inv_Item_Set) return Fill_Set_ST_Qtys(row, return_invoice ? "I" : "O");
    const long double st_qty = Cell_Num("ST_QTY", row);
    if (!Needs_Stock_Check(row) || st_qty <= 0 || return_invoice) return 0;
    const std::string item = Cell_Text("ITEM_ID", row);
    // The item's total over the lines goes along with the line's own quantity: two lines of 6 and
    // 5 ask for 11 together, though each alone would fit a stock of 10.
    return Inv_Row_Stock_Error(true, false, st_qty, Item_Stock_Qty_In_Invoice(item),
                               Get_Item_Qty(row));
}

int TD_E_ABS_INV::Check_Max_Qty(int row) {
    T_Inv_Max_Qty_Facts facts;
    facts.Distr_Id = Ctrl_Text("DISTR_ID");
    facts.Store_Id = Ctrl_Text("STORE_ID");
    facts.Item_Id = Cell_Text("ITEM_ID", row);
    facts.Firm_Distr = Get_DS_Params().is_porla_distr(facts.Distr_Id);
    facts.Qty = Cell_Num("QTY", row);
    facts.In_Period = DS_Param("DS_MAX_QTY_IN_PERIOD") == "1";
    facts.Set_Offer = Is_Set_Offer_Row(static_cast<int>(Cell_Num("ITEM_TYPE", row)),
                                       Cell_Num("ITEM_OFFER_INV_BP", row));
    facts.From_Date = DS_Param("DS_MAX_QTY_FROM_DATE");
    facts.To_Date = DS_Param("DS_MAX_QTY_TO_DATE");
    facts.From_Item_Def = DS_Param("DS_MAX_QTY_FROM_ITEM_DEF") == "1";
    facts.Item_Max_Qty = Cell_Num("ITEM_MAX_QTY", row);
    // Empty for an invoice not yet stored; for a stored one it keeps its own lines from being
    // counted a second time beside the quantity on the form.
    facts.Other_Invoices = Other_Invoices_Condition("A");
    return Inv_Check_Max_Qty(session_id(), facts);
}

// Adds QTY times ITEM_BP over the sale lines of other items and compares that with the line's
// minimum. Lines of the same item are left out, so an item cannot help itself: other lines of 2 at
// 10 BP and 1 at 5 BP give 25.
int TD_E_ABS_INV::Check_Row_Min_BP(int row) {
    long double other_bp = 0;
    const std::string item = Trim_Text(Cell_Text("ITEM_ID", row));
    for (int other = 1; other <= f_grid->Row_Count(); ++other)
        if (Gift_Type(other) == ilkSale && !Same_Text(Trim_Text(Cell_Text("ITEM_ID", other)), item))
            other_bp += Cell_Num("QTY", other) * Cell_Num("ITEM_BP", other);
    return Inv_Row_Min_BP_Error(Cell_Num("UNIT_MIN_BP", row), Gift_Type(row), Cell_Num("QTY", row),
                                other_bp);
}

// Goes through all sale lines with a minimum and shows the failing ones in one list. The number
// returned is that of the last failing line, or 0.
int TD_E_ABS_INV::Check_Items_Min_BP() {
    int error = 0;
    Text_Lines lines;
    for (int row = 1; row <= f_grid->Row_Count(); ++row) {
        if (Gift_Type(row) != ilkSale || Cell_Num("UNIT_MIN_BP", row) <= 0) continue;
        const int row_error = Check_Row_Min_BP(row);
        if (row_error == 0) continue;
        error = row_error;
        lines.add(Cell_Text("ITEM_ID", row) + " -- " + Cell_Text("UNIT_MIN_BP", row));
    }
    if (error != 0 && Show_Lines_List)
        Show_Lines_List("أصناف لم تتخط الحد الأدنى من النقاط", "Items have no min BP", lines);
    return error;
}

// Checks the whole invoice at once: totals per item first, then one read of the stock for the
// lines that need it, then the comparison. Returns are not checked, as they take nothing out.
int TD_E_ABS_INV::Check_Stock_Availability() {
    if (Is_Return_Invoice(Inv_Type())) return 0;
    int error = 0;
    Text_Lines lines;
    // The store quantity of each item over all the lines, summed in one pass.
    std::unordered_map<std::string, long double> in_invoice;
    // Every line counts here, also those left out of the check below, because what they take is no
    // longer there for the others.
    for (int row = 1; row <= f_grid->Row_Count(); ++row)
        in_invoice[Trim_Upper_Text(Cell_Text("ITEM_ID", row))] += Cell_Num("ST_QTY", row);
    // The lines whose stock is checked, and what is available of their items, read at once.
    std::vector<int> checked;
    Text_Lines items;
    for (int row = 1; row <= f_grid->Row_Count(); ++row) {
        const std::string item = Cell_Text("ITEM_ID", row);
        if (Is_Empty_Text(item) || Cell_Num("ST_QTY", row) <= 0 ||
            static_cast<int>(Cell_Num("ITEM_TYPE", row)) != 0 || Gift_Type(row) == ilkBag ||
            !Needs_Stock_Check(row))
            continue;
        // The two lists grow together, so the item at position i belongs to the line at position
        // i.
        checked.push_back(row);
        items.add(item);
    }
    const std::unordered_map<std::string, long double> available_qtys =
        Inv_Available_Qtys(session_id(), Ctrl_Text("STORE_ID"), items, Ctrl_Text("DISTR_ID"),
                           DS_Param("DS_SHOW_ORDER_IN_INVOICE") == "1");
    const std::unordered_map<std::string, long double> own = Own_Stored_Issues();
    for (std::size_t i = 0; i < checked.size(); ++i) {
        const int row = checked[i];
        const std::string& item = items[static_cast<int>(i)];
        const auto own_issue = own.find(Trim_Upper_Text(item));
        const long double available =
            available_qtys.at(item) + (own_issue == own.end() ? 0 : own_issue->second);
        // The item's total is compared, not the line's quantity. With lines of 6 and 5, 8
        // available and 2 already issued by this invoice, 11 exceeds 10 and both lines are listed.
        if (in_invoice[Trim_Upper_Text(item)] <= available) continue;
        lines.add("الصنف :" + item + "-" + Cell_Text("ITEM_NAME", row) + " - سطر رقم " +
                  std::to_string(row) +
                  " - الكمية غير متاحة --  الكمية المتاحة = " + Num_To_Str(available));
        error = Inv_Msg_Stock_Short;
    }
    // Internal processing only silences the list and leaves the change flag alone; the error is
    // still returned to the caller.
    if (F_Internal_Process != Logic_True && lines.count() > 0) {
        if (Show_Lines_List) Show_Lines_List("", "", lines);
        F_Change_Flag = Logic_True;
    }
    return error;
}

// ---- Colour and active state ------------------------------------------------------------------

void TD_E_ABS_INV::Paint_Row(int row) {
    // A line without an item is open for entry and has the colour of a sale, whatever kind its
    // cell still holds.
    if (Is_Empty_Text(Cell_Text("ITEM_ID", row))) {
        f_grid->Set_Active_Row(row, Logic_True);
        f_grid->Set_Cell_Color(f_grid->get_column_by_id("COUNTER"), row,
                               Line_Kind_Color(ilkSale, false));
        return;
    }
    const int kind = Gift_Type(row);
    const bool sale = !Is_Return_Invoice(Inv_Type());
    // Gift lines are closed, but on anything other than a return the category prizes and swap
    // bonuses stay open, since their item can be chosen.
    bool active = !Is_Gift_Row(kind);
    if (sale &&
        (kind == ilkCategory_Prize_1 || kind == ilkCategory_Prize_2 || kind == ilkOffer_Bonus_Swap))
        active = true;
    // The cursor must not stay on a line about to be closed, so it moves to the empty last line,
    // which is added if missing.
    if (!active && row == f_grid->Current_Row()) {
        Ensure_Empty_Last_Row();
        f_grid->set_Current_Row(f_grid->Row_Count());
    }
    f_grid->Set_Active_Row(row, Bool_To_Logic(active));
    Color_Row_Kind(row);
}

// ---- Removing lines
// ------------------------------------------------------------------------------

T_Logic TD_E_ABS_INV::Remove_Item_Dependents(std::string_view old_item, int row) {
    // Returns have no dependents to remove, and a line that had no item before has none either.
    if (Is_Return_Invoice(Inv_Type()) || Is_Empty_Text(old_item)) return Logic_True;
    Delete_Item_Set_Items(row, old_item);
    Remove_Item_Prizes(old_item);
    // The offers were computed with the old item: their lines go, this line stays. Without offer
    // lines there is nothing to take away, and lines still being typed stay.
    bool offer_lines = false;
    for (int line = 1; line <= f_grid->Row_Count() && !offer_lines; ++line)
        for (int kind :
             {ilkBP_Offer, ilkSlice, ilkInactive_Distr, ilkOffer_Bonus, ilkOffer_Bonus_Swap,
              ilkActivation, ilkSelected_Items, ilkCatalogue, ilkBag})
            offer_lines = offer_lines || Gift_Type(line) == kind;
    if (!offer_lines) return Logic_True;
    // While this is set, Remove_Orphan_Rows passes over the line even if its quantity is 0, as it
    // is just after a change of item. The line is held by its row info because row numbers shift
    // when lines go; the earlier value returns at the end of the scope.
    Scoped_Setting<const O_Row_Info*> kept(F_Dependents_Line, f_grid->Get_Row_Info(row));
    Remove_Offer_Rows(old_item);
    return Logic_True;
}

// Guarantees that the last line is an empty one for entry. The removal loops below rely on it when
// they start at the line before the last.
void TD_E_ABS_INV::Ensure_Empty_Last_Row() {
    const int last = f_grid->Row_Count();
    if (last == 0 || f_grid->Empty_Row(last) != Logic_True) f_grid->Add_Empty_Row();
}

void TD_E_ABS_INV::Remove_Orphan_Rows() {
    Ensure_Empty_Last_Row();
    // Goes from the bottom up, so a deletion only shifts lines that were already looked at.
    for (int row = f_grid->Row_Count() - 1; row >= 1; --row) {
        const int kind = Gift_Type(row);
        if (F_Dependents_Line != nullptr && f_grid->Get_Row_Info(row) == F_Dependents_Line)
            continue;
        // A line without quantity or item goes whatever its kind; the search for a source is
        // needed only for lines that pass this.
        bool remove = Cell_Num("QTY", row) == 0 || Is_Empty_Text(Cell_Text("ITEM_ID", row));
        const char* source =
            kind == ilkItem_Prize_1 || kind == ilkCategory_Prize_1   ? "OFFER_ITEM_ID"
            : kind == ilkItem_Prize_2 || kind == ilkCategory_Prize_2 ? "OFFER_ITEM_ID2"
                                                                     : nullptr;
        if (!remove && source != nullptr) {
            const std::string offer_item = Trim_Text(Cell_Text(source, row));
            bool found = false;
            // A prize line stays as long as some sale line still has the item it was given for; a
            // gift line with that item does not count.
            for (int other = 1; other <= f_grid->Row_Count() && !found; ++other)
                found = Gift_Type(other) == ilkSale &&
                        Same_Text(Trim_Text(Cell_Text("ITEM_ID", other)), offer_item);
            remove = !found;
        }
        if (remove) f_grid->Force_Delete_Row(row);
    }
}

// Removes a line only if both quantities are zero: ST_QTY 0 with QTY 4 is invoiced but not
// delivered, and stays. Like the loop above it runs upwards and leaves the empty last line alone.
void TD_E_ABS_INV::Remove_Zero_Rows() {
    Ensure_Empty_Last_Row();
    O_Column* st_qty = f_grid->get_column_by_id("ST_QTY");
    O_Column* qty = f_grid->get_column_by_id("QTY");
    for (int row = f_grid->Row_Count() - 1; row >= 1; --row)
        if (static_cast<long long>(st_qty->Get_AsNum(row)) == 0 &&
            static_cast<long long>(qty->Get_AsNum(row)) == 0)
            f_grid->Force_Delete_Row(row);
}

}  // namespace qzv
