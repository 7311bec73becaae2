// The old-items issue.
#include "stock/desktop/old_items_issue_form.h"

#include <string>
#include <vector>

#include "core/field_records.h"
#include "core/numbers.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "data/record_reads.h"
#include "directsales/desktop/ds_form_services.h"
#include "directsales/desktop/ds_master_forms.h"
#include "directsales/kernel/sa_params.h"
#include "directsales/kernel/stock_queries.h"
#include "stock/issue_rules.h"
#include "stock/voucher_doc_updates.h"
#include "ui/controls/buttons.h"
#include "ui/controls/data_control.h"
#include "ui/forms/form_properties.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

using OI = T_Master_Ctrl;

// Message numbers for Show_Error_Msg. 1018 and 1219 stop a voucher before it is written, 1219 when
// a line is above the store's balance of an owed item. 1001 stops it after writing, when a balance
// has gone below zero.
constexpr int Old_Items_Empty_Grid = 1018;
constexpr int Old_Items_Not_Available = 1001;
constexpr int Old_Items_Above_Owed = 1219;
constexpr int Old_Items_Bad_Id_Card = -1108;

// Adds this form's own fields to those Stock_Voucher_Fields supplies. DISTR_NAME has no column and
// is only shown. The column names differ from the ids: the card is kept in TO_ST_ID and the weight
// in LABOR. The list is built on the first call and shared by later ones.
const std::vector<T_Master_Field>& Old_Items_Fields() {
    static const std::vector<T_Master_Field> fields =
        Stock_Voucher_Fields("ST_OUT_SAL_VOU_ID", {{.Id = "DISTR_NAME",
                                                    .Field = "",
                                                    .Kind = OI::Edit,
                                                    .ACaption = "اسم العضو",
                                                    .LCaption = "Distr Name",
                                                    .Saved = false,
                                                    .Display = true},
                                                   {.Id = "ID_CARD",
                                                    .Field = "TO_ST_ID",
                                                    .Kind = OI::Edit,
                                                    .ACaption = "",
                                                    .LCaption = "",
                                                    .Hidden = true},
                                                   {.Id = "VOU_WEIGHT",
                                                    .Field = "LABOR",
                                                    .Kind = OI::Number,
                                                    .ACaption = "",
                                                    .LCaption = "",
                                                    .Decimals = 3,
                                                    .Hidden = true}});
    return fields;
}

// An identity card number: 14 digits.
bool Old_Items_Id_Card_Valid(std::string_view card) {
    // Length and digits are the whole test: 12345678901234 passes, 1234567890123 fails on its
    // length and 1234567890123A on its last character.
    if (card.size() != 14) return false;
    for (char c : card)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

TT_DS_ST_Issue_Prev::TT_DS_ST_Issue_Prev(plat::Component* owner)
    : TT_ST_Voucher_Form(owner, "SL_IS_SLO_O", "T_DS_ST_ISSUE_PREV", "ST_OUT_SAL_VOU_ID") {}

void TT_DS_ST_Issue_Prev::Design() {
    Design_Voucher(Old_Items_Fields(), "صرف حجز للأصناف القديمة", "Old Items Stock Issue");
    // The sales issue's form attributes and print layouts serve this form.
    Properties()->set_Id("T_DS_SALES_ISSUE");
    // Quantities come from the fill, not from typing, so both the column's original mode and its
    // present mode are set to displayed.
    O_Column* qty = ITEMS_GRID->get_column_by_id("QTY_COL");
    qty->set_Ctrl_Org_Mode(CONTROL_IS_DISPLAYED_NON_STOP);
    qty->Force_Mode(CONTROL_IS_DISPLAYED_NON_STOP);
    fill_Btn = plat::Make<o_button>(this);
    fill_Btn->set_Name("fill_Btn");
    fill_Btn->set_Parent(this);
    fill_Btn->Caption().Assign("ملئ الأصناف", "Fill Items");
    fill_Btn->SetBounds(10, 330, 150, 26);
    Bind_Events();
}

// Runs at the end of Design, because it looks controls up by id and uses the grid and fill_Btn,
// which must exist by then. A handler refuses by setting its T_Logic argument to Logic_False.
void TT_DS_ST_Issue_Prev::Bind_Events() {
    O_DEFrmProp* prop = Properties();
    prop->Before_Save = [this](T_Logic& result) { O_DEFrmProp1Before_Save(result); };
    prop->After_Save = [this](T_Logic& result) { O_DEFrmProp1After_Save(result); };
    prop->After_Delete = [this](T_Logic& result) { O_DEFrmProp1After_Delete(result); };
    // Printing waits for the commit, so a voucher that was refused while saving is not printed.
    // RecExist keeps one that was already stored from being printed again here.
    prop->After_Commit = [this](plat::Component*) {
        if (RecExist() != Logic_True) Print_Stock_Issue();
    };
    // With the parameter DS_NO_OP_ST_ISSUE set, the form can still show vouchers, but its save,
    // modify and delete buttons are off from the start.
    prop->OnStartForm = [this](plat::Component*) {
        if (Get_SA_Params().Logic("DS_NO_OP_ST_ISSUE") == Logic_True)
            for (const char* id : {"SYS_BTN_SAVE", "SYS_BTN_MODIFY", "SYS_BTN_DELETE"})
                Set_Button_Status(id, Logic_False);
    };
    // The vouchers the invoices wrote themselves are never offered.
    O_Control* number = Ctrl("VOU_ID");
    // The rule is given twice, once for a typed number and once for the search list, whose query
    // needs the alias A. Null is named on its own because in SQL a null is not less than '1', so
    // vouchers without the mark would otherwise drop out.
    number->set_Valid_Filter("(NO_MODIFY < '1' or NO_MODIFY is null)");
    number->set_Search_Query_Filter_Event([](O_CustomControl* c, O_Flds&) {
        c->set_SQL_Where("(A.NO_MODIFY < '1' or A.NO_MODIFY is null)");
    });
    number->set_OnValidate([this](O_Control* sender, T_Logic& ok) { Valid_Key(sender, ok); });
    Ctrl("DISTR_ID")->set_OnValidate([this](O_Control* sender, T_Logic& ok) {
        DISTR_IDValidate(sender, ok);
    });
    // The card may stay blank; only a number that was typed has to pass.
    Ctrl("ID_CARD")->set_OnValidate([this](O_Control*, T_Logic& ok) {
        const std::string card = Ctrl_Text("ID_CARD");
        if (!card.empty() && !Old_Items_Id_Card_Valid(card)) {
            Show_Error_Msg(Language(), Old_Items_Bad_Id_Card);
            ok = Logic_False;
        }
    });
    fill_Btn->set_OnClick([this](plat::Component*) { fill_BtnClick(); });
    ITEMS_GRID->get_column_by_id("QTY_COL")->On_Valid =
        [this](O_Column* column, int row, T_Logic& ok) { QTY_COL_Valid(column, row, ok); };
    Keep_Saved_Lines();
    ITEMS_GRID->before_load_from_file = [](T_Logic& ok) { ok = Logic_False; };
}

// Empty when no bag item is set up. Callers test for that before comparing, so that an empty
// parameter never counts as a match.
std::string TT_DS_ST_Issue_Prev::Bag_Item() const {
    return Trim_Text(Get_SA_Params().Text("DS_BAG_ITEM"));
}

// RecExist tells about this number only after the voucher is loaded, so the buttons are set
// afterwards. A saved voucher loses modify; one marked NO_MODIFY loses save and delete as well. A
// new number keeps its buttons.
void TT_DS_ST_Issue_Prev::Valid_Key(O_Control* sender, T_Logic& ok) {
    Load_Voucher_Of_Key(sender, ok);
    if (ok != Logic_True || RecExist() != Logic_True) return;
    Set_Button_Status("SYS_BTN_MODIFY", Logic_False);
    if (Ctrl("NO_MODIFY")->AsLogic() == Logic_True)
        for (const char* id : {"SYS_BTN_SAVE", "SYS_BTN_DELETE"})
            Set_Button_Status(id, Logic_False);
}

void TT_DS_ST_Issue_Prev::DISTR_IDValidate(O_Control*, T_Logic& ok) {
    const std::string distr = Ctrl_Text("DISTR_ID");
    if (distr.empty()) return;
    O_Flds keys, row;
    keys.Add_Text_Fld("DISTR_ID", distr);
    // The lookup is itself the check that the distributor is on the list: whatever error Get_Rec
    // returns is shown and the number is refused.
    if (const int error =
            Get_Rec(session_id(), "DS_PREV_DISTR_ITEM_TBL", &keys, "ANAME,LNAME", "", row);
        error != 0) {
        Show_Error_Msg(Language(), error);
        ok = Logic_False;
        return;
    }
    Ctrl("DISTR_NAME")
        ->set_AsText(Trim_Text(row.get_text(Language() == ARABIC ? "ANAME" : "LNAME")));
}

void TT_DS_ST_Issue_Prev::fill_BtnClick() {
    if (RecExist() == Logic_True) return;
    ITEMS_GRID->Clear_Data();
    O_Data_Table owed;
    if (const int error = Read_Prev_Distr_Items(session_id(), Ctrl_Text("DISTR_ID"), owed);
        error != 0) {
        Show_Error_Msg(Language(), error);
        return;
    }
    const std::string bag = Bag_Item(), store = Ctrl_Text("STORE_ID");
    for (int i = 0; i < owed.Rows_Count(); ++i) {
        const std::string item = Trim_Text(owed.Get_Cell_AsText("ITEM_ID", i));
        const long double qty = owed.Get_Cell_AsNum("SUM_QTY", i);
        // Left out are the bag item, which Add_Bag_Line handles at the end, quantities of zero or
        // less, and items the store cannot serve in full. With 10 owed and 8 in the store the item
        // gets no line at all, not a line of 8; with 10 in the store it gets a line of 10.
        if ((!bag.empty() && Same_Text(item, bag)) || qty <= 0 ||
            Get_Item_Stock_Balance(session_id(), store, item) < qty)
            continue;
        // Row_Count serves as the number of the last row. If that row has no item yet it is used,
        // so a blank line does not stay between the filled ones; otherwise a new row is added.
        int row = ITEMS_GRID->Row_Count();
        if (row == 0 || !Cell("ID_COL", row).empty()) row = ITEMS_GRID->Get_New_Row();
        ITEMS_GRID->Set_astext("ID_COL", row, item);
        // The item cell was set by code, so its validation is called by hand. It comes before the
        // quantity and the gift type, so that nothing it puts in the row can replace them.
        ITEMS_GRID->get_column_by_id("ID_COL")->force_Validate_Cell(row);
        ITEMS_GRID->Set_astext("QTY_COL", row, Num_To_Str(qty));
        ITEMS_GRID->Set_astext("GIFT_TYPE", row, "0");
    }
    Add_Bag_Line();
}

// The limit itself is allowed: with 5 left to issue, 5 passes and 6 is refused.
void TT_DS_ST_Issue_Prev::QTY_COL_Valid(O_Column* column, int row, T_Logic& ok) {
    if (Issue_Item_Qty(row) < column->Get_AsNum(row)) ok = Logic_False;
}

void TT_DS_ST_Issue_Prev::O_DEFrmProp1Before_Save(T_Logic& result) {
    if (Item_Rows().empty()) {
        Show_Error_Msg(Language(), Old_Items_Empty_Grid);
        result = Logic_False;
        return;
    }
    // Only a new voucher is measured against the store. The list and the balances are read again,
    // because stock may have moved since the lines were filled.
    if (RecExist() != Logic_True) {
        O_Data_Table owed;
        if (const int error = Read_Prev_Distr_Items(session_id(), Ctrl_Text("DISTR_ID"), owed);
            error != 0) {
            Show_Error_Msg(Language(), error);
            result = Logic_False;
            return;
        }
        const std::string store = Ctrl_Text("STORE_ID");
        for (int i = 0; i < owed.Rows_Count(); ++i) {
            if (owed.Get_Cell_AsNum("SUM_QTY", i) <= 0) continue;
            const std::string item = Trim_Text(owed.Get_Cell_AsText("ITEM_ID", i));
            const long double balance = Get_Item_Stock_Balance(session_id(), store, item);
            // Each line is compared with the balance on its own: with 4 in the store a line of 5
            // is refused and one of 4 passes. The balance is looked at once more after the save.
            for (int row : Item_Rows())
                if (Same_Text(Cell("ID_COL", row), item) && Cell_Num("QTY_COL", row) > balance) {
                    Show_Error_Msg(Language(), Old_Items_Above_Owed);
                    result = Logic_False;
                    return;
                }
        }
    }
    // Costs and weight are worked out once nothing can refuse the voucher any more, and still
    // before it is written, so that they are stored with it.
    Update_Items_Cost();
    Ctrl("VOU_WEIGHT")->set_AsNum(Lines_Weight());
}

void TT_DS_ST_Issue_Prev::O_DEFrmProp1After_Save(T_Logic& result) {
    result = Check_Number_Prefix();
    if (result != Logic_True) return;
    const std::string bag = Bag_Item(), store = Ctrl_Text("STORE_ID");
    // The lines are already written, so the balance only has to be no less than zero: 0 passes and
    // -2 refuses the save. The bag item is exempt and may go below zero.
    for (int row : Item_Rows()) {
        const std::string item = Cell("ID_COL", row);
        if ((bag.empty() || !Same_Text(item, bag)) &&
            Get_Item_Stock_Balance(session_id(), store, item) < 0) {
            Show_Error_Msg(Language(), Old_Items_Not_Available);
            result = Logic_False;
            return;
        }
    }
    // A second loop, so that the list is touched only after every line has passed the stock check.
    // The first failure refuses the save and ends the loop.
    for (int row : Item_Rows())
        if (const int error = Set_Prev_Distr_Item_Dlv_Qty(
                session_id(), Ctrl_Text("DISTR_ID"), Cell("ID_COL", row), Cell_Num("QTY_COL", row));
            error != 0) {
            Show_Error_Msg(Language(), error);
            result = Logic_False;
            return;
        }
}

// Works from the grid, which must still hold the lines of the deleted voucher. The first line that
// cannot be given back sets result to Logic_False and the rest are not tried.
void TT_DS_ST_Issue_Prev::O_DEFrmProp1After_Delete(T_Logic& result) {
    for (int row : Item_Rows())
        if (const int error = Give_Back_Prev_Distr_Item(
                session_id(), Ctrl_Text("DISTR_ID"), Cell("ID_COL", row), Cell_Num("QTY_COL", row));
            error != 0) {
            Show_Error_Msg(Language(), error);
            result = Logic_False;
            return;
        }
}

}  // namespace qzv
