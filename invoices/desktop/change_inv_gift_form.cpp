// The gift exchange form: its layout over the invoice exchange's, the gift grid and its loading,
// the alternatives, and the save that builds both invoices from the gift rows.
#include "invoices/desktop/change_inv_gift_form.h"

#include <string>
#include <vector>

#include "core/field_records.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "directsales/kernel/ds_module_state.h"
#include "directsales/kernel/item_master.h"
#include "directsales/kernel/stock_queries.h"
#include "invoices/change_inv_gift_rules.h"
#include "invoices/change_inv_rules.h"
#include "platform/gui/page_control.h"
#include "ui/controls/buttons.h"
#include "ui/controls/data_control.h"
#include "ui/controls/page_control.h"
#include "ui/forms/form_properties.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

// A column of the gift grid: id, kind, field, caption, the item column it is read from.
struct Gift_Grid_Column {
    // The id is the key all lookups use: Gift_Col finds the column by it, and Add_Gift_Page
    // compares it to pick the two editable columns.
    const char* Id;
    T_Control_Type Kind;
    // An empty field leaves the column unbound, as for EDIT_ALT_ITEM, so nothing is retrieved into
    // it and the code fills it itself.
    const char* Field;
    // An empty Arabic caption also hides the column: Add_Gift_Page tests this member, not
    // LCaption.
    const char* ACaption = "";
    const char* LCaption = "";
    // When set, it must be the id of another column in the same list.
    const char* Master = "";
};

// The list is built once, on the first call. Rows without captions carry data for the save (gift
// type, group code, item types, prize row) and stay hidden from the operator.
const std::vector<Gift_Grid_Column>& Gift_Columns() {
    static const std::vector<Gift_Grid_Column> columns = {
        {"GIFT_COUNTER_COL", IS_COUNTER_COLUMN, "COUNTER", "م.", "No"},
        {"GIFT_ITEM_ID", IS_EDIT_COLUMN, "PACKING_ID", "الهدية", "Gift Item"},
        {"GIFT_ITEM_ID_NAME", IS_TEXT_COLUMN, "ASHORT", "وصف الهدية", "Gift Name", "GIFT_ITEM_ID"},
        {"GIFT_INV_QTY", IS_NUM_COLUMN, "QTY", "الكمية", "Qty."},
        {"EDIT_ALT_ITEM", IS_CHECK_COLUMN, "", "إختيار بديل", "Alt."},
        {"GIFT_ALT_ITEM_ID", IS_EDIT_COLUMN, "ITEM_ID", "البديل", "Alt. Item"},
        {"GIFT_ALT_ITEM_ID_NAME", IS_TEXT_COLUMN, "ASHORT", "وصف البديل", "Alt. Name",
         "GIFT_ALT_ITEM_ID"},
        {"GIFT_ALT_ST_QTY", IS_NUM_COLUMN, "ST_QTY", "رصيد البديل", "Alt. Stock"},
        {"GIFT_ITEM_GIFT_TYPE", IS_NUM_COLUMN, "GIFT_TYPE"},
        {"GIFT_ITEM_ALT_CODE", IS_TEXT_COLUMN, "REL_ID"},
        {"GIFT_ITEM_TYPE", IS_TEXT_COLUMN, "ITEM_TYPE", "", "", "GIFT_ITEM_ID"},
        {"GIFT_ALT_ITEM_TYPE", IS_TEXT_COLUMN, "ITEM_TYPE", "", "", "GIFT_ALT_ITEM_ID"},
        {"GIFT_DS_PRIZE_ROW_ID", IS_TEXT_COLUMN, "DS_PRIZE_ROW_ID"},
    };
    return columns;
}

// This id begins with the id the constructor hands to the base, so a prefix test must look for
// this longer one.
constexpr const char* Gift_Form_Id = "T_DS_CHANGE_INV_GIFT";

// The item type and voucher ratio of a set's component line.
constexpr int Gift_Component_Ratio = 20;

// The id must name a column already added to the grid, because the lookup's result is dereferenced
// directly.
O_Column& Gift_Col(O_Grid& grid, std::string_view id) { return *grid.get_column_by_id(id); }

std::string Gift_Text(O_Grid& grid, std::string_view id, int row) {
    return Trim_Text(Gift_Col(grid, id).Get_AsText(row));
}

long double Gift_Num(O_Grid& grid, std::string_view id, int row) {
    return Str_To_Num(Gift_Col(grid, id).Get_AsText(row));
}

// A new row of the exchange's grid with the item set and validated (its item columns read).
int Gift_Item_Row(O_Grid& grid, std::string_view column, std::string_view item) {
    // The item has to be in the cell before the validation is forced, since the validation works
    // from it. Callers set quantity, gift type and prize row only after this returns, on the row
    // number it gives.
    const int row = grid.Get_New_Row();
    Gift_Col(grid, column).Set_AsText(row, Trim_Text(item));
    Gift_Col(grid, column).force_Validate_Cell(row);
    return row;
}

// The item's type into the column of the row (the retrieve reads it with the row).
void Gift_Read_Item_Type(std::string_view session_id, O_Grid& grid, std::string_view column,
                         int row, std::string_view item) {
    std::string type;
    Get_Item_Type(session_id, item, type);
    Gift_Col(grid, column).Set_AsText(row, Trim_Text(type));
}

void Gift_Empty_Grid(O_Grid& grid) {
    // Rows go from last to first, so a deletion never shifts the number of a row still to be
    // visited.
    for (int row = grid.Row_Count(); row >= 1; --row) grid.Force_Delete_Row(row);
}

}  // namespace

// The base is built with the invoice exchange's own id; Design puts the gift form's name in place
// once the base layout exists.
TT_DS_CHANGE_INV_GIFT::TT_DS_CHANGE_INV_GIFT(plat::Component* owner)
    : TT_DS_CHANGE_INV(owner, "T_DS_CHANGE_INV") {}

// The base layout comes first because everything after it looks up buttons, controls, pages and
// grids that the base creates.
void TT_DS_CHANGE_INV_GIFT::Design() {
    TT_DS_CHANGE_INV::Design();
    set_Name(Gift_Form_Id);
    Add_Gift_Page();
    for (const char* id : {"New_Btn", "Return_Btn"}) Button(id)->set_Visible(false);
    // These controls are hidden, not removed: Calc_Return_Totals and Calc_New_Totals still write
    // to them by id during the save.
    for (const char* id :
         {"INV_RET_NET_VAL", "INV_RET_TOTAL_BP", "INV_RET_TOTAL_BV", "INV_ISSUE_NET_VAL",
          "INV_ISSUE_TOTAL_BP", "INV_ISSUE_TOTAL_BV", "DOC_NET"})
        Ctrl(id)->Force_Mode(CONTROL_IS_ALWAYS_HIDDEN);
    // The new lines keep the gift they replace and its group.
    for (const auto& [id, field] : {std::pair{"INV_ISSUE_GIFT_ITEM_ID", "PACKING_ID"},
                                    std::pair{"INV_ISSUE_GIFT_ITEM_ALT_CODE", "REL_ID"}}) {
        // The gift grid reads the same two fields, PACKING_ID and REL_ID, into GIFT_ITEM_ID and
        // GIFT_ITEM_ALT_CODE. Saving them with the new line is what lets a reopened document show
        // which gift each alternative replaced.
        O_Column* column = New_Grid()->Add_column(id, IS_TEXT_COLUMN);
        column->set_Single_Value(Logic_True);
        column->set_Fld_Name(field);
        column->set_Saved(true);
        column->Force_Mode(CONTROL_IS_ALWAYS_HIDDEN);
    }
    // Hiding the page does not retire the stock grids: Gift_Before_Save still empties them and
    // Save_Gift_New_Part fills the one for issued stock.
    Pages()->Hide_Page(Page(1));
}

// The name is upper-cased and tested by prefix, so an instance named "T_DS_CHANGE_INV_GIFT_2"
// answers "T_DS_CHANGE_INV_GIFT". A name without that prefix is returned whole, in upper case.
std::string TT_DS_CHANGE_INV_GIFT::Form_Name() {
    const std::string name = Upper_Text(Name());
    return name.starts_with(Gift_Form_Id) ? std::string(Gift_Form_Id) : name;
}

// Creates the load button and the gift grid, then configures each column from Gift_Columns. The
// grid events are bound here, while the events of the header controls are bound in
// Bind_Change_Events.
void TT_DS_CHANGE_INV_GIFT::Add_Gift_Page() {
    plat::Tab_Sheet* page = Add_Change_Page("تبديل الهدايا", "Change Inv. Gifts");
    auto* load = plat::Make<o_button>(this);
    load->set_Name("Load_gifts_Btn");
    load->set_ID("Load_gifts_Btn");
    load->set_Parent(page);
    load->Caption().Assign("تحميل هدايا الفاتورة", "Load inv Gifts");
    load->SetBounds(4, 8, 180, 26);
    load->set_OnClick([this](plat::Component*) { Load_Inv_Gifts(); });

    f_gift_grid = plat::Make<O_Grid>(this);
    O_Grid& grid = *f_gift_grid;
    grid.set_Name("GIFT_INV_ITEM_GRID");
    grid.set_Parent(page);
    grid.set_ID("GIFT_INV_ITEM_GRID");
    grid.SetBounds(4, 40, 976, 300);
    for (const Gift_Grid_Column& c : Gift_Columns()) {
        O_Column* column = grid.Add_column(c.Id, c.Kind);
        if (c.Kind == IS_NUM_COLUMN) column->set_Data_Type(IS_NUMBER);
        column->Caption().Assign(c.ACaption, c.LCaption);
        // A text column of one field holds one value in both languages.
        if (c.Kind == IS_TEXT_COLUMN) column->set_Single_Value(Logic_True);
        if (*c.Field != '\0') column->set_Fld_Name(c.Field);
        if (std::string_view(c.Field) == "ASHORT") Item_Name_Column(*column);
        // A column with a master takes its value from the item chosen in that master column, so
        // GIFT_ALT_ITEM_ID_NAME follows GIFT_ALT_ITEM_ID.
        if (*c.Master != '\0') {
            column->set_Master_Ctrl_ID(c.Master);
            column->set_External_Ctrl(true);
        }
        // No gift column is saved from this grid; what must persist is copied to the new-lines
        // grid by Save_Gift_New_Part.
        column->set_Saved(false);
        const std::string_view id(c.Id);
        // The hidden test comes first. GIFT_ITEM_TYPE has no Arabic caption and is hidden,
        // EDIT_ALT_ITEM and GIFT_ALT_ITEM_ID can be edited, and the remaining captioned ones such
        // as GIFT_INV_QTY are shown for reading only.
        column->Force_Mode(*c.ACaption == '\0' ? CONTROL_IS_ALWAYS_HIDDEN
                           : id == "EDIT_ALT_ITEM" || id == "GIFT_ALT_ITEM_ID"
                               ? CONTROL_IS_EDITED
                               : CONTROL_IS_DISPLAYED_NON_STOP);
    }
    for (const char* id : {"GIFT_ITEM_ID", "GIFT_ALT_ITEM_ID"})
        Gift_Col(grid, id).set_Dict_ID("ST_ITEM");
    // The gift item identifies a row, which matches Load_Inv_Gifts keeping one row per item.
    grid.set_Row_Key_Col_Id("GIFT_ITEM_ID");
    grid.set_Max_Entry_Lines(1000);
    grid.set_Append(Logic_False);
    grid.set_Table_Info_Name("DS_CHANGE_INV_NEW_ITEMS_TBL");
    // The keys are read from the controls when the event runs, so a retrieve follows the document
    // number and source type then on the form.
    grid.Key_Flds_Event = [this](O_Flds& keys) {
        keys.Add_Text_Fld("FLAG_TYPE", Org_Type());
        keys.Add_Text_Fld("DS_CHANGE_INV", Ctrl_Text("DS_CHANGE_INV"));
    };
    // The rows are the new lines read back: each was an alternative chosen.
    grid.After_Retrieve_Row = [this](int row, O_Custom_Grid*, T_Logic&) {
        // EDIT_ALT_ITEM has no field to be read from, so the tick is set here. Without it
        // Gift_Row_Ticked would be false and a save would drop the retrieved row.
        Gift_Col(*f_gift_grid, "EDIT_ALT_ITEM").Set_AsText(row, "1");
    };
    // The new-lines grid saves these rows; this one never does.
    grid.Before_Save = [](O_Custom_Grid*, T_Logic& ok) { ok = Logic_False; };
    // This event and the next answer no to deleting and inserting. Rows come from Load_Inv_Gifts
    // or a retrieve, and Gift_Before_Save takes out the unticked ones through Force_Delete_Row.
    grid.Before_Delete_Row = [](int, O_Custom_Grid*, T_Logic& ok) { ok = Logic_False; };
    grid.On_Insert_Row = [](int, O_Custom_Grid*, T_Logic& ok) { ok = Logic_False; };

    O_Column& alt = Gift_Col(grid, "GIFT_ALT_ITEM_ID");
    // An alternative is accepted only on a ticked row, so the tick has to come before the item.
    alt.On_PreValid = [this](O_Column*, int row, T_Logic& ok) {
        ok = Bool_To_Logic(Gift_Row_Ticked(row));
    };
    alt.On_Valid = [this](O_Column*, int row, T_Logic& ok) { Gift_Alt_Valid(row, ok); };
    // The search offers the other items of the gift's group. For gift 100 in group 7 it asks for
    // items other than '100' that ST_ALT_ITEM_TBL lists under ALT_ID '7' with SENT 'G'. The filter
    // is built from the current row whenever the event runs. It shapes only the search list; an
    // entered item is checked by Gift_Alt_Valid.
    alt.set_Search_Query_Filter_Event([this](O_CustomControl* c, O_Flds&) {
        const int row = f_gift_grid->Current_Row();
        c->set_SQL_Where(
            "A.ITEM_ID <> " + Sql_Text_Literal(Gift_Text(*f_gift_grid, "GIFT_ITEM_ID", row)) +
            " and A.ITEM_ID in (select ALT.ITEM_ID from &ST_ALT_ITEM_TBL ALT where ALT.ALT_ID = " +
            Sql_Text_Literal(Gift_Text(*f_gift_grid, "GIFT_ITEM_ALT_CODE", row)) +
            " and ALT.SENT= " + Sql_Text_Literal("G") + ")");
    });
}

// The base binds its handlers first, so the assignments below replace the base's wherever both set
// the same event.
void TT_DS_CHANGE_INV_GIFT::Bind_Change_Events() {
    TT_DS_CHANGE_INV::Bind_Change_Events();
    O_DEFrmProp& prop = *Change_Prop();
    prop.Before_Save = [this](T_Logic& r) { Gift_Before_Save(r); };
    // SENT "G" marks the header as a gift exchange. The search and valid filters on DS_CHANGE_INV
    // below test the same mark, so the three must stay in step.
    prop.Saved_Flds_Event = [](O_Flds& flds) { flds.Add_Text_Fld("SENT", "G"); };
    prop.OnClear = [this](plat::Component* s) {
        // The ordinary clearing runs first, then the form returns to the page at index 2. The
        // count is tested because that index exists only when there are at least three pages.
        Clear_Change_Form(s);
        if (Pages()->PageCount() > 2) Pages()->set_ActivePage(Page(2));
    };
    auto* key = dynamic_cast<O_Control*>(Ctrl("DS_CHANGE_INV"));
    // The search is limited to gift exchanges of the distributor on the form, read when the event
    // runs.
    key->set_Search_Query_Filter_Event([this](O_CustomControl* c, O_Flds&) {
        c->set_SQL_Where("A.DISTR_ID=" + Sql_Text_Literal(Ctrl_Text("DISTR_ID")) +
                         " and A.SENT=" + Sql_Text_Literal("G"));
    });
    key->set_valid_Filter_Event(
        [](O_CustomControl* c) { c->set_Valid_Filter("SENT=" + Sql_Text_Literal("G")); });
    // The source type needs no shipment here.
    dynamic_cast<O_Control*>(Ctrl("ORG_INV_TYPE"))->set_OnValidate(nullptr);
    auto* org = dynamic_cast<O_Control*>(Ctrl("ORG_INV_ID"));
    org->set_OnValidate([this](O_Control* s, T_Logic& ok) { Gift_ORG_INV_IDValidate(s, ok); });
    // The source invoice search offers only invoices of the chosen distributor at the form's
    // location.
    org->set_Search_Query_Filter_Event([this](O_CustomControl* c, O_Flds&) {
        c->set_SQL_Where("A.DISTR_ID=" + Sql_Text_Literal(Ctrl_Text("DISTR_ID")) +
                         " And A.SL_LOC_ID=" + Sql_Text_Literal(Ctrl_Text("LOC_ID")));
    });
}

void TT_DS_CHANGE_INV_GIFT::Gift_ORG_INV_IDValidate(O_Control* sender, T_Logic& ok) {
    // An unchanged value is not read again, so leaving the control does not overwrite the header
    // fields a second time.
    if (sender->Is_Value_Changed() != Logic_True) return;
    const std::string org_id = Trim_Text(sender->AsText());
    O_Flds row;
    if (!org_id.empty()) {
        // Zero means the invoice was read into row. Any other value is an error code: it is shown,
        // the entry is refused, and nothing is copied to the form.
        if (const int read = Read_Change_Org_Inv(session_id(), Org_Type(), org_id,
                                                 Chosen_Distr_Id(), row, Ctrl_Text("LOC_ID"));
            read != 0) {
            Show_Error_Msg(Language(), read);
            ok = Logic_False;
            return;
        }
        Take_Org_Inv_Row(row);
    }
    // The offer date falls back to the source document's date, and a date already present is kept.
    // It must follow Take_Org_Inv_Row so that the new invoice's values are used.
    // Save_Gift_Return_Part later passes it on as Offer_Calc_Date.
    if (Ctrl_Text("ORG_OFFER_CALC_DATE").empty())
        set_Ctrl_Text("ORG_OFFER_CALC_DATE", Ctrl_Text("ORG_DOC_DATE"));
    // With an empty invoice number row was never filled, so stopping here keeps the distributor
    // from being blanked.
    if (org_id.empty()) return;
    auto* distr = dynamic_cast<O_Control*>(Ctrl("DISTR_ID"));
    // Setting the text is followed by DoValidate, so the control's own validation runs for the
    // invoice's distributor as it would for an entered one.
    distr->set_AsText(Trim_Text(row.AsText("DISTR_ID")));
    distr->DoValidate();
}

bool TT_DS_CHANGE_INV_GIFT::Gift_Row_Ticked(int row) const {
    return Gift_Text(*f_gift_grid, "EDIT_ALT_ITEM", row) == "1";
}

// Joins two reads: the owed gift lines of the source invoice, and the alternative groups of their
// items. The loop runs over the groups, so a gift without a group gets no row.
void TT_DS_CHANGE_INV_GIFT::Load_Inv_Gifts() {
    const std::vector<T_Change_Gift_Line> lines = Read_Change_Gift_Lines(
        session_id(), Org_Type(), Ctrl_Text("ORG_INV_ID"), Ctrl_Text("STORE_ID"));
    std::vector<std::string> items;
    for (const T_Change_Gift_Line& line : lines) items.push_back(line.Item_Id);
    O_Grid& grid = *f_gift_grid;
    for (const T_Change_Gift_Group& group : Select_Alt_Groups(session_id(), items)) {
        // A negative index means the item has no row yet. An existing row keeps its tick,
        // alternative and group code; if an item comes with two groups, the code of the first one
        // stays.
        int row = grid.Get_Columns_Index("GIFT_ITEM_ID", group.Item_Id);
        if (row < 0) {
            row = Gift_Item_Row(grid, "GIFT_ITEM_ID", group.Item_Id);
            Gift_Read_Item_Type(session_id(), grid, "GIFT_ITEM_TYPE", row, group.Item_Id);
            // A starting value only: the matching line below overwrites it with its own gift type.
            Gift_Col(grid, "GIFT_ITEM_GIFT_TYPE").Set_AsNum(row, 2);
            Gift_Col(grid, "GIFT_ITEM_ALT_CODE").Set_AsText(row, group.Alt_Id);
        }
        // The values of the first line of the item are set, not added, so pressing the button
        // again refreshes the quantity instead of doubling it.
        for (const T_Change_Gift_Line& line : lines) {
            if (line.Item_Id != group.Item_Id) continue;
            Gift_Col(grid, "GIFT_DS_PRIZE_ROW_ID").Set_AsText(row, line.Prize_Row_Id);
            Gift_Col(grid, "GIFT_ITEM_GIFT_TYPE").Set_AsNum(row, line.Gift_Type);
            Gift_Col(grid, "GIFT_INV_QTY").Set_AsNum(row, line.Qty);
            break;
        }
    }
}

void TT_DS_CHANGE_INV_GIFT::Gift_Alt_Valid(int row, T_Logic& ok) {
    O_Grid& grid = *f_gift_grid;
    const std::string alt = Gift_Text(grid, "GIFT_ALT_ITEM_ID", row);
    // Clearing the alternative is allowed here; a ticked row left without one is refused by
    // Gift_Before_Save.
    if (alt.empty()) return;
    if (const int error =
            Check_Change_Gift_Alt(session_id(), alt, Gift_Text(grid, "GIFT_ITEM_ALT_CODE", row));
        error != 0) {
        Show_Error_Msg(Language(), error);
        ok = Logic_False;
        return;
    }
    // This figure is what both save parts compare with the gift's quantity to decide whether the
    // alternative leaves the store.
    Gift_Col(grid, "GIFT_ALT_ST_QTY")
        .Set_AsNum(row, Get_Item_Stock_Balance(session_id(), Ctrl_Text("STORE_ID"), alt));
    // The type decides in Save_Gift_New_Part whether the alternative is a set whose components
    // need lines of their own.
    Gift_Read_Item_Type(session_id(), grid, "GIFT_ALT_ITEM_TYPE", row, alt);
}

void TT_DS_CHANGE_INV_GIFT::Gift_Before_Save(T_Logic& result) {
    // The answer starts as a refusal, so each early return stops the save; only the last statement
    // allows it.
    result = Logic_False;
    Start_Change_Save();
    O_Grid& grid = *f_gift_grid;
    // Going upwards lets unticked rows be deleted during the scan. A refusal does not bring them
    // back: if row 2 is unticked and row 1 lacks its alternative, row 2 is already gone when the
    // message appears, and loading the gifts again adds it.
    for (int row = grid.Row_Count(); row >= 1; --row) {
        if (!Gift_Row_Ticked(row)) {
            grid.Force_Delete_Row(row);
            continue;
        }
        if (Gift_Text(grid, "GIFT_ALT_ITEM_ID", row).empty()) {
            const std::string item = Gift_Text(grid, "GIFT_ITEM_ID", row);
            Show_Info_Msg(Language(), "الصنف " + item + " لم يتم تحديد بديل له",
                          "Item " + item + " has no alternative");
            return;
        }
    }
    // The check comes before the grids are emptied and before either invoice is written, so a
    // refusal here leaves both untouched.
    if (Check_Return_Qty(false) != 0) return;
    // The default store must be in place before the parts are built, because the new part reads
    // STORE_ID to issue a set's components.
    if (Ctrl_Text("STORE_ID").empty()) set_Ctrl_Text("STORE_ID", DS_Param("SA_DEF_ST"));
    // The save fills the returned and new grids from the gift rows: a save repeated after a
    // failed one starts from empty grids.
    for (O_Grid* filled : {Ret_Grid(), New_Grid(), St_Ret_Grid(), St_New_Grid()})
        Gift_Empty_Grid(*filled);
    // Each step runs only if the ones before it gave 0, so the first failing code is the one
    // shown. The return part goes first, and the source invoice is held only after both parts are
    // written.
    int saved = Save_Gift_Return_Part();
    if (saved == 0) saved = Save_Gift_New_Part();
    if (saved == 0) saved = Hold_Org_Inv_Pay(session_id(), Org_Type(), Ctrl_Text("ORG_INV_ID"));
    if (saved != 0) {
        Show_Error_Msg(Language(), saved);
        return;
    }
    result = Logic_True;
}

// Each gift row is written twice: as a line of the part that Write_Change_Part turns into the
// invoice, and as a row of the returned grid that the header saves with.
int TT_DS_CHANGE_INV_GIFT::Save_Gift_Return_Part() {
    T_Change_Inv_Part part = Change_Part(true);
    part.Offer_Calc_Date = Ctrl_Text("ORG_OFFER_CALC_DATE");
    part.Branch_Id = DS_Srv_Center_Branch();
    part.Show_Tax = false;
    part.With_Voucher = false;
    O_Grid& gifts = *f_gift_grid;
    O_Grid& grid = *Ret_Grid();
    for (int row = 1; row <= gifts.Row_Count(); ++row) {
        const std::string item = Gift_Text(gifts, "GIFT_ITEM_ID", row);
        const long double qty = Gift_Num(gifts, "GIFT_INV_QTY", row);
        const long double alt_stock = Gift_Num(gifts, "GIFT_ALT_ST_QTY", row);
        T_Change_Inv_Line line;
        line.Item_Id = item;
        line.Qty = qty;
        // All or nothing, judged by the alternative's stock. With a quantity of 3, a stock of 5
        // gives 3, while a stock of 2 or 0 gives 0.
        line.St_Qty = alt_stock > 0 && alt_stock >= qty ? qty : 0;
        line.Prize_Row_Id = Gift_Text(gifts, "GIFT_DS_PRIZE_ROW_ID", row);
        line.Item_Type = Gift_Text(gifts, "GIFT_ITEM_TYPE", row);
        line.Gift_Type = static_cast<int>(Gift_Num(gifts, "GIFT_ITEM_GIFT_TYPE", row));
        const int returned = Gift_Item_Row(grid, "ITEM_ID", item);
        Gift_Col(grid, "QTY").Set_AsNum(returned, qty);
        Gift_Col(grid, "PACK_UNITS").Set_AsNum(returned, 1);
        Gift_Col(grid, "DS_PRIZE_ROW_ID").Set_AsText(returned, line.Prize_Row_Id);
        Gift_Col(grid, "GIFT_TYPE").Set_AsNum(returned, line.Gift_Type);
        // The line is moved from, so this has to stay after the grid cells that read its prize row
        // and gift type.
        part.Lines.push_back(std::move(line));
    }
    // This recalculates both grids; the new one is still empty at this point of the save.
    Calc_Change_Rest_Qty();
    Calc_Return_Totals();
    return Write_Change_Part(part, true);
}

// Works like the return part but with the alternatives, and adds stock rows for what leaves the
// store and component lines for sets.
int TT_DS_CHANGE_INV_GIFT::Save_Gift_New_Part() {
    T_Change_Inv_Part part = Change_Part(false);
    part.Branch_Id = DS_Srv_Center_Branch();
    part.Show_Tax = false;
    O_Grid& gifts = *f_gift_grid;
    O_Grid& grid = *New_Grid();
    const std::string store = Ctrl_Text("STORE_ID");
    // Adds one row to the stock grid of the new part. Callers pass only positive quantities.
    auto stock_row = [this](std::string_view item, long double qty) {
        const int row = Gift_Item_Row(*St_New_Grid(), "ITEM_ID", item);
        Gift_Col(*St_New_Grid(), "QTY").Set_AsNum(row, qty);
        Gift_Col(*St_New_Grid(), "PACK_UNITS").Set_AsNum(row, 1);
    };
    for (int row = 1; row <= gifts.Row_Count(); ++row) {
        const std::string alt = Gift_Text(gifts, "GIFT_ALT_ITEM_ID", row);
        const long double qty = Gift_Num(gifts, "GIFT_INV_QTY", row);
        // The full quantity or none: for 3 pieces a stock of 3 issues 3, and a stock of 2 issues
        // 0.
        const long double issued = Gift_Num(gifts, "GIFT_ALT_ST_QTY", row) >= qty ? qty : 0;
        T_Change_Inv_Line line;
        line.Item_Id = alt;
        line.Qty = qty;
        line.St_Qty = issued;
        line.Prize_Row_Id = Gift_Text(gifts, "GIFT_DS_PRIZE_ROW_ID", row);
        line.Item_Type = Gift_Text(gifts, "GIFT_ITEM_TYPE", row);
        line.Gift_Type = static_cast<int>(Gift_Num(gifts, "GIFT_ITEM_GIFT_TYPE", row));
        const int added = Gift_Item_Row(grid, "ITEM_ID", alt);
        Gift_Col(grid, "QTY").Set_AsNum(added, qty);
        // Calc_Change_Rest_Qty subtracts this from QTY, so an alternative that was not issued
        // shows its whole quantity as the rest.
        Gift_Col(grid, "ST_QTY").Set_AsNum(added, issued);
        Gift_Col(grid, "PACK_UNITS").Set_AsNum(added, 1);
        Gift_Col(grid, "DS_PRIZE_ROW_ID").Set_AsText(added, line.Prize_Row_Id);
        Gift_Col(grid, "GIFT_TYPE").Set_AsNum(added, line.Gift_Type);
        // The replaced gift and its group go into the two hidden columns Design added, from which
        // the gift grid is later retrieved.
        Gift_Col(grid, "INV_ISSUE_GIFT_ITEM_ID")
            .Set_AsText(added, Gift_Text(gifts, "GIFT_ITEM_ID", row));
        Gift_Col(grid, "INV_ISSUE_GIFT_ITEM_ALT_CODE")
            .Set_AsText(added, Gift_Text(gifts, "GIFT_ITEM_ALT_CODE", row));
        if (issued > 0) stock_row(alt, issued);
        part.Lines.push_back(std::move(line));
        // Anything but a set is finished here. The type was stored when the alternative was
        // validated.
        if (Gift_Text(gifts, "GIFT_ALT_ITEM_TYPE", row) != Item_Type_Set) continue;
        // A set alternative: its components leave the store with it, all or none.
        for (const T_Change_Set_Issue& component :
             Change_Gift_Set_Issue(session_id(), store, alt, qty)) {
            T_Change_Inv_Line part_line;
            part_line.Item_Id = component.Item_Id;
            // Qty is the number of sets, while the component's own stock quantity comes from
            // Change_Gift_Set_Issue.
            part_line.Qty = qty;
            part_line.St_Qty = component.St_Qty;
            part_line.Item_Type = std::to_string(Gift_Component_Ratio);
            // Links the component to the set it belongs to.
            part_line.Rel_Id = alt;
            part_line.Stock_Ratio = Gift_Component_Ratio;
            // Components go on the voucher only when the set itself is issued. Otherwise the line
            // is still added to the part, but without a voucher line or stock row.
            part_line.Voucher_Line = issued > 0;
            if (issued > 0 && component.St_Qty > 0) stock_row(component.Item_Id, component.St_Qty);
            part.Lines.push_back(std::move(part_line));
        }
    }
    Calc_Change_Rest_Qty();
    // DOC_NET and DOC_NET_WEIGHT are worked out here against the return totals that
    // Save_Gift_Return_Part left in the controls.
    Calc_New_Totals();
    return Write_Change_Part(part, false);
}

}  // namespace qzv
