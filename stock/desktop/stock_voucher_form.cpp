// The stock voucher form.
#include "stock/desktop/stock_voucher_form.h"

#include <algorithm>

#include "core/basic_sessions.h"
#include "core/dates.h"
#include "core/field_records.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "core/unique_ids.h"
#include "data/companies.h"
#include "data/fiscal_periods.h"
#include "data/message_boxes.h"
#include "data/record_reads.h"
#include "data/record_writes.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/session_dictionaries.h"
#include "directsales/desktop/ds_master_forms.h"
#include "directsales/kernel/document_setup.h"
#include "directsales/kernel/ds_codes.h"
#include "directsales/kernel/ds_module_state.h"
#include "directsales/kernel/sa_params.h"
#include "directsales/kernel/stock_queries.h"
#include "invoices/inv_offer_fill_rules.h"
#include "invoices/inv_save_rules.h"
#include "output/desktop/form_preprint.h"
#include "platform/gui/printer.h"
#include "reports/engine/desktop/printer_helpers.h"
#include "stock/branch_voucher.h"
#include "stock/issue_rules.h"
#include "stock/stock_voucher.h"
#include "ui/controls/data_control.h"
#include "ui/forms/form_properties.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {

namespace {

// One row of the item grid's layout, read by Add_Lines_Grid. Field decides both the table field a
// column is bound to and whether it is saved at all, an empty Dict_Id leaves the column without a
// dictionary, and a Mode other than St_Vou_Edited is forced on the column.
struct St_Voucher_Column {
    const char* Id;
    T_Control_Type Kind;
    const char* Field;  // empty: not saved
    const char* ACaption;
    const char* LCaption;
    const char* Dict_Id;
    T_Control_Mode Mode;
};

constexpr T_Control_Mode St_Vou_Edited = CONTROL_IS_EDITED;
constexpr T_Control_Mode St_Vou_Shown = CONTROL_IS_DISPLAYED_NON_STOP;
constexpr T_Control_Mode St_Vou_Hidden = CONTROL_IS_ALWAYS_HIDDEN;

// The Ids are looked up as plain text throughout the form, so renaming one means changing each
// Cell and Set_astext that uses it. The Field may differ from the Id: GIFT_TYPE is kept in RATIO,
// for example. Columns with an empty Field, such as ITEM_WEIGHT and ITEM_BP, are not saved with
// the line; ID_COL_Valid fills them from the item record.
constexpr St_Voucher_Column St_Voucher_Columns[] = {
    {"COUNTER_COL", IS_COUNTER_COLUMN, "COUNTER", "م.", "Ser.", "", St_Vou_Shown},
    {"ID_COL", IS_EDIT, "ITEM_ID", "رقم الصنف", "Item Id", "ST_ITEM", St_Vou_Edited},
    {"NAME_COL", IS_TEXT_COLUMN, "", "اسم الصنف", "Item Name", "", St_Vou_Shown},
    {"QTY_COL", IS_NUM_EDIT, "QTY", "الكمية", "Qty", "", St_Vou_Edited},
    {"GIFT_TYPE", IS_EDIT, "RATIO", "", "", "", St_Vou_Hidden},
    {"BATCH_COL", IS_EDIT, "BATCH_ID", "", "", "", St_Vou_Hidden},
    {"P_UNITS_COL", IS_NUM_EDIT, "PACK_UNITS", "", "", "", St_Vou_Hidden},
    {"EXP_DATE", IS_EDIT, "EXP_DATE", "", "", "", St_Vou_Hidden},
    {"UNIT_COST_COL", IS_NUM_EDIT, "ITEM_COST", "", "", "", St_Vou_Hidden},
    {"NEW_COST_COL", IS_NUM_EDIT, "NEW_COST", "", "", "", St_Vou_Hidden},
    {"TOTAL_COST_COL", IS_NUM_EDIT, "TOTAL_COST", "", "", "", St_Vou_Hidden},
    {"ITEM_GROUP_ID", IS_EDIT, "", "", "", "", St_Vou_Hidden},
    {"ITEM_WEIGHT", IS_NUM_EDIT, "", "", "", "", St_Vou_Hidden},
    {"ITEM_RATIO_IN_INV", IS_NUM_EDIT, "", "", "", "", St_Vou_Hidden},
    {"ITEM_BP", IS_NUM_EDIT, "", "", "", "", St_Vou_Hidden},
};

// The decimals of the stock costs: the cost dictionary's format.
int St_Voucher_Cost_Decimals(std::string_view session_id) {
    // Without the dictionary entry, costs are rounded to 3 decimals.
    const O_Dict* cost = Get_Dict_By_Id(session_id, "ST_COST");
    return cost != nullptr ? cost->Format().Dec() : 3;
}

}  // namespace

// Joins three groups in a fixed order: the common fields, the form's own, then the hidden ones.
// The key order does not follow the list order: TRANS_TYPE, though hidden and near the end, is key
// part 1 and VOU_ID is part 2, so numbers are looked up within one voucher type.
std::vector<T_Master_Field> Stock_Voucher_Fields(const char* dict_id,
                                                 const std::vector<T_Master_Field>& own) {
    using K = T_Master_Ctrl;
    // LOC_ID has no field and is not saved; it only shows the service centre. The distributor is
    // kept in CUS_VEN_ID, so queries on the header must use that name and not DISTR_ID.
    std::vector<T_Master_Field> fields = {
        {.Id = "VOU_ID",
         .Field = "VOU_ID",
         .Kind = K::Edit,
         .ACaption = "رقم السند",
         .LCaption = "Voucher No",
         .Dict_Id = dict_id,
         .Key_Order = 2},
        {.Id = "VOU_DATE",
         .Field = "VOU_DATE",
         .Kind = K::Date,
         .ACaption = "تاريخ السند",
         .LCaption = "Voucher Date",
         .Display = true},
        {.Id = "STORE_ID",
         .Field = "STORE_ID",
         .Kind = K::Edit,
         .ACaption = "المخزن",
         .LCaption = "Store",
         .Dict_Id = "ST_STORE",
         .Display = true},
        {.Id = "BRANCH_ID",
         .Field = "BRANCH_ID",
         .Kind = K::Edit,
         .ACaption = "الفرع",
         .LCaption = "Branch",
         .Display = true},
        {.Id = "LOC_ID",
         .Field = "",
         .Kind = K::Edit,
         .ACaption = "مركز الخدمة",
         .LCaption = "Service Center",
         .Dict_Id = "SA_SA_LOC",
         .Saved = false,
         .Display = true},
        {.Id = "DISTR_ID",
         .Field = "CUS_VEN_ID",
         .Kind = K::Edit,
         .ACaption = "رقم العضو",
         .LCaption = "Distr ID",
         .Dict_Id = "DS_DISTR"},
        {.Id = "REMARKS",
         .Field = "ADESCR",
         .Kind = K::Edit,
         .ACaption = "بيان السند",
         .LCaption = "Voucher Descr.",
         .Field_Latin = "LDESCR"},
    };
    fields.insert(fields.end(), own.begin(), own.end());
    const std::vector<T_Master_Field> hidden = {
        {.Id = "TRANS_TYPE",
         .Field = "TRANS_TYPE",
         .Kind = K::Edit,
         .ACaption = "",
         .LCaption = "",
         .Hidden = true,
         .Key_Order = 1},
        {.Id = "PERIOD_NO",
         .Field = "PERIOD_NO",
         .Kind = K::Number,
         .ACaption = "",
         .LCaption = "",
         .Hidden = true},
        {.Id = "TOTAL_COST",
         .Field = "TOTAL_COST",
         .Kind = K::Number,
         .ACaption = "إجمالي التكلفة",
         .LCaption = "Total Cost",
         .Decimals = 3,
         .Hidden = true},
        {.Id = "NO_MODIFY",
         .Field = "NO_MODIFY",
         .Kind = K::Check,
         .ACaption = "",
         .LCaption = "",
         .Hidden = true},
        {.Id = "POSTED",
         .Field = "POSTED",
         .Kind = K::Check,
         .ACaption = "",
         .LCaption = "",
         .Hidden = true},
    };
    fields.insert(fields.end(), hidden.begin(), hidden.end());
    return fields;
}

// Only keeps the three texts. The controls and the grid are made by Design_Voucher, which has to
// run before any method that reads a control or a cell.
TT_ST_Voucher_Form::TT_ST_Voucher_Form(plat::Component* owner, std::string_view trans_type,
                                       std::string_view form_id, std::string_view dict_id)
    : O_DEForm(owner), f_trans_type(trans_type), f_form_id(form_id), f_dict_id(dict_id) {}

// Builds the form in dependent steps: the form properties, the controls, their starting values,
// then the item grid. The fields passed in must include the common ones of Stock_Voucher_Fields,
// since TRANS_TYPE, VOU_DATE, STORE_ID, LOC_ID and BRANCH_ID are used here without a null check.
void TT_ST_Voucher_Form::Design_Voucher(const std::vector<T_Master_Field>& fields,
                                        std::string_view a_caption, std::string_view l_caption) {
    set_Name(f_form_id);
    SetBounds(0, 0, 900, 640);
    f_prop = plat::Make<O_DEFrmProp>(this);
    f_prop->set_Name("O_DEFrmProp1");
    f_prop->set_Parent(this);
    f_prop->set_Id(f_form_id);
    f_prop->set_Dict_ID(f_dict_id);
    f_prop->set_Master_Table_Info_name("ST_TRANS_HEADERS_TBL");
    f_prop->set_Date_ctrl_Id("VOU_DATE");
    f_prop->set_Default_Events(true);
    f_prop->Caption().Assign(a_caption, l_caption);
    f_ctrls.Add_All(*this, this, fields, 40);
    Ctrl("TRANS_TYPE")->Init_Value().set_AsText(f_trans_type);
    if (O_Control* no_modify = Ctrl("NO_MODIFY")) no_modify->Init_Value().set_AsText("0");
    if (O_Control* posted = Ctrl("POSTED")) posted->Init_Value().set_AsText("0");
    Ctrl("VOU_DATE")->set_OnInitData([this](O_Control* c) { c->set_AsDate(Voucher_Start_Date()); });
    Ctrl("STORE_ID")->set_OnInitData([](O_Control* c) {
        // A missing parameter gives an empty store, and Store_Branch then falls back to the
        // service centre's branch.
        const O_Abs_Property* store = Get_SA_Params().Param_By_Key("SA_DEF_ST");
        c->set_AsText(store != nullptr ? Trim_Text(store->AsText()) : std::string());
    });
    Ctrl("LOC_ID")->set_OnInitData([](O_Control* c) { c->set_AsText(DS_Def_Srv_Center()); });
    Ctrl("BRANCH_ID")->set_OnInitData([this](O_Control* c) {
        c->set_AsText(Store_Branch(Ctrl_Text("STORE_ID")));
    });
    // The order matters: BRANCH_ID is worked out from the text of STORE_ID, so the store must have
    // its starting value first.
    for (const char* id :
         {"TRANS_TYPE", "NO_MODIFY", "POSTED", "VOU_DATE", "STORE_ID", "LOC_ID", "BRANCH_ID"})
        if (O_Control* control = Ctrl(id)) control->Init_Data();
    Add_Lines_Grid();
}

// Turns the column table into grid columns, then attaches the events that give each line its key
// and shared fields. The events read the header controls when they fire, not now, so a line is
// saved with the values the header has at that moment.
void TT_ST_Voucher_Form::Add_Lines_Grid() {
    ITEMS_GRID = plat::Make<O_Grid>(this);
    ITEMS_GRID->set_Name("ITEMS_GRID");
    ITEMS_GRID->set_Parent(this);
    ITEMS_GRID->set_ID("ITEMS_GRID");
    ITEMS_GRID->SetBounds(10, 360, 870, 260);
    for (const St_Voucher_Column& c : St_Voucher_Columns) {
        O_Column* column = ITEMS_GRID->Add_column(c.Id, c.Kind);
        column->Caption().Assign(c.ACaption, c.LCaption);
        if (*c.Field != '\0') column->set_Fld_Name(c.Field);
        column->set_Saved(*c.Field != '\0');
        if (*c.Dict_Id != '\0') column->set_Dict_ID(c.Dict_Id);
        // The test looks at Field and not at the Id: UNIT_COST_COL is bound to ITEM_COST and gets
        // 6 decimals, while QTY_COL gets 3. ITEM_BP has an empty Field and so gets 3 as well.
        if (c.Kind == IS_NUM_EDIT) {
            column->set_Data_Type(IS_NUMBER);
            // The costs come rounded to the cost decimals already: the column keeps them.
            column->set_Decimals(
                std::string_view(c.Field).find("COST") != std::string_view::npos ? 6 : 3);
        }
        column->set_Ctrl_Org_Mode(c.Mode);
        // Only ID_COL and QTY_COL escape this and stay open to the user.
        if (c.Mode != St_Vou_Edited) column->Force_Mode(c.Mode);
    }
    ITEMS_GRID->get_column_by_id("QTY_COL")->set_Summed(Logic_True);
    ITEMS_GRID->set_Row_Key_Col_Id("ID_COL");
    ITEMS_GRID->set_Table_Info_Name("ST_TRANS_DETAILS_TBL");
    ITEMS_GRID->get_column_by_id("ID_COL")->On_Valid =
        [this](O_Column* column, int row, T_Logic& ok) { ID_COL_Valid(column, row, ok); };
    // The lines share the header's key, type plus number, which ties them to their voucher.
    ITEMS_GRID->Key_Flds_Event = [this](O_Flds& keys) {
        keys.Add_Text_Fld("TRANS_TYPE", f_trans_type);
        keys.Add_Text_Fld("VOU_ID", Ctrl_Text("VOU_ID"));
    };
    // Every line carries what a stock balance needs.
    ITEMS_GRID->Saved_Flds_Event = [this](O_Flds& flds) {
        // The period comes from the header control that Update_Items_Cost fills, so that method
        // has to run before the lines are saved.
        flds.Add_Num_Fld("PERIOD_NO", Str_To_Num(Ctrl_Text("PERIOD_NO")));
        flds.Add_Text_Fld("BRANCH_ID", Ctrl_Text("BRANCH_ID"));
        flds.Add_Text_Fld("STORE_ID", Ctrl_Text("STORE_ID"));
        flds.Add_Date_Fld("VOU_DATE", Ctrl("VOU_DATE")->AsDate());
        // The sign depends on the voucher type alone, so QTY itself is stored as entered and the
        // direction of the movement is kept beside it.
        flds.Add_Num_Fld("VOU_SIGN", Stock_Trans_Sign(f_trans_type));
        for (const char* empty : {"PRJ_ID", "C_C_ID", "V_DISTR_ID"}) flds.Add_Text_Fld(empty, "");
        Add_Line_Flds(flds);
    };
}

// Trimming makes a cell of blanks read as empty, which Item_Rows relies on to skip unused rows.
std::string TT_ST_Voucher_Form::Cell(std::string_view column, int row) const {
    return Trim_Text(ITEMS_GRID->Get_astext(column, row));
}

long double TT_ST_Voucher_Form::Cell_Num(std::string_view column, int row) const {
    return Str_To_Num(Cell(column, row));
}

// The date of the user's open shift. Today's date is used instead when no shift is found, when its
// date is blank, or when it holds no digit but zero, as in 00/00/0000.
std::string TT_ST_Voucher_Form::Voucher_Start_Date() {
    std::string shift_id, shift_date;
    if (Get_Open_Shift(session_id(), Get_Session_User_Id(session_id()), shift_id, shift_date) !=
            0 ||
        Trim_Text(shift_date).empty() || Has_No_Nonzero_Digit(shift_date))
        return Today_Date_Text();
    return shift_date;
}

// An empty store, a store that cannot be read and a store without a branch all end in the service
// centre's branch.
std::string TT_ST_Voucher_Form::Store_Branch(std::string_view store) {
    if (!store.empty()) {
        O_Flds keys, row;
        keys.Add_Text_Fld("STORE_ID", store);
        if (Get_Rec(session_id(), "ST_STORES_TBL", &keys, "BRANCH_ID", "", row) == 0)
            if (std::string branch = Trim_Text(row.get_text("BRANCH_ID")); !branch.empty())
                return branch;
    }
    return DS_Srv_Center_Branch();
}

// Runs when an item number is entered. An empty number passes and leaves the row's other cells as
// they are; a number whose record cannot be read shows -1225 and refuses the cell before anything
// in the row is changed.
void TT_ST_Voucher_Form::ID_COL_Valid(O_Column* column, int row, T_Logic& ok) {
    const std::string item_id = Trim_Text(column->Get_AsText(row));
    if (item_id.empty()) return;
    O_Flds keys, item;
    keys.Add_Text_Fld("ITEM_ID", item_id);
    if (Get_Rec(session_id(), "ST_ITEM_TBL", &keys,
                "ASHORT,LSHORT,IT_GRP_ID,ITEM_WEIGHT,MIN_PROFIT,VOLUM", "", item) != 0) {
        Show_Error_Msg(Language(), -1225);
        ok = Logic_False;
        return;
    }
    ITEMS_GRID->Set_astext("NAME_COL", row,
                           Trim_Text(item.get_text(Language() == ARABIC ? "ASHORT" : "LSHORT")));
    ITEMS_GRID->Set_astext("ITEM_GROUP_ID", row, Trim_Text(item.get_text("IT_GRP_ID")));
    ITEMS_GRID->Set_astext("ITEM_WEIGHT", row, Num_To_Str(item.get_num("ITEM_WEIGHT")));
    // The record's names differ from the grid's here: the ratio is read from MIN_PROFIT and the BP
    // from VOLUM. Add_Bag_Line needs ITEM_BP and Lines_Weight needs ITEM_WEIGHT, so both depend on
    // the item cell having been validated.
    ITEMS_GRID->Set_astext("ITEM_RATIO_IN_INV", row, Num_To_Str(item.get_num("MIN_PROFIT")));
    ITEMS_GRID->Set_astext("ITEM_BP", row, Num_To_Str(item.get_num("VOLUM")));
}

// Prices one row at the item's present cost. The total is rounded from the unrounded cost, not
// from the rounded unit cost: at 3 decimals, a cost of 2.3456 and a quantity of 10 give a unit
// cost of 2.346 but a total of 23.456, not 23.46. The quantity must be in its cell beforehand.
void TT_ST_Voucher_Form::Get_Item_Cost(int row) {
    const long double cost = Get_ST_Item_Cost(session_id(), Cell("ID_COL", row));
    const int decimals = St_Voucher_Cost_Decimals(session_id());
    const std::string rounded = Num_To_Str(Round_Num(decimals, cost));
    ITEMS_GRID->Set_astext("P_UNITS_COL", row, "1");
    ITEMS_GRID->Set_astext("UNIT_COST_COL", row, rounded);
    ITEMS_GRID->Set_astext("NEW_COST_COL", row, rounded);
    ITEMS_GRID->Set_astext("TOTAL_COST_COL", row,
                           Num_To_Str(Round_Num(decimals, cost * Cell_Num("QTY_COL", row))));
}

// Row numbers start at 1 and blank rows are left out. The numbers hold only until a row is added
// or deleted, so ask again after changing the grid.
std::vector<int> TT_ST_Voucher_Form::Item_Rows() const {
    std::vector<int> rows;
    for (int row = 1; row <= ITEMS_GRID->Row_Count(); ++row)
        if (!Cell("ID_COL", row).empty()) rows.push_back(row);
    return rows;
}

// Sets the period and all costs from the current date, items and quantities. A later change to any
// of these leaves the figures stale until it runs again.
void TT_ST_Voucher_Form::Update_Items_Cost() {
    o_periods_basic* periods = Get_Periods(session_id(), "SA", Get_Session_Comp_Id(session_id()));
    // Without a period calendar the period is 0.
    Ctrl("PERIOD_NO")
        ->set_AsText(std::to_string(periods ? periods->Period_Num(Ctrl("VOU_DATE")->AsDate()) : 0));
    long double total = 0;
    // The header total adds up the rounded line totals read back from the cells, so it agrees with
    // the lines shown.
    for (int row : Item_Rows()) {
        Get_Item_Cost(row);
        total += Cell_Num("TOTAL_COST_COL", row);
    }
    Ctrl("TOTAL_COST")->set_AsText(Num_To_Str(total));
}

// Shows the error itself; the caller only has to stop when Logic_False comes back.
T_Logic TT_ST_Voucher_Form::Check_Number_Prefix() {
    if (const int error = Check_Branch_Prefix(Ctrl_Text("VOU_ID")); error != 0) {
        Show_Error_Msg(Language(), error);
        return Logic_False;
    }
    return Logic_True;
}

// Rebuilds the bag line from the BP of the other lines and returns its row, or 0 when none is
// added. Running it again replaces the earlier bag line instead of adding a second one. When the
// rules take no bag, it returns before touching the grid. INV_TYPE is not a common field, so it
// has to come from the form's own fields.
int TT_ST_Voucher_Form::Add_Bag_Line() {
    const std::string bag = Trim_Text(Get_SA_Params().Text("DS_BAG_ITEM"));
    if (!Issue_Takes_Bag(bag, Ctrl_Text("INV_TYPE"),
                         Get_SA_Params().Logic("DS_NO_BAG_WITH_SHIPMENT")))
        return 0;
    long double bp = 0;
    // Goes from the last row up, because deleting a row shifts those below it; going down would
    // skip the row that moves into the gap. Only a line with both the bag item and the bag gift
    // type is removed, so a bag issued as an ordinary item stays and its BP is counted.
    for (int row = ITEMS_GRID->Row_Count(); row >= 1; --row) {
        if (Same_Text(Cell("ID_COL", row), bag) &&
            Str_To_Num(Cell("GIFT_TYPE", row)) == Bag_Line_Gift_Type) {
            ITEMS_GRID->Force_Delete_Row(row);
            continue;
        }
        bp += Cell_Num("QTY_COL", row) * Cell_Num("ITEM_BP", row);
    }
    const long long bags = Bag_Count(bp, Str_To_Num(Trim_Text(Get_SA_Params().Text("DS_PAG_BP"))));
    // The old bag line is already gone by now, so a voucher that has dropped below one bag ends up
    // without any.
    if (bags == 0) return 0;
    // A blank last row is reused; a new one is added only when the grid is empty or its last row
    // holds an item.
    int row = ITEMS_GRID->Row_Count();
    if (row == 0 || !Cell("ID_COL", row).empty()) row = ITEMS_GRID->Get_New_Row();
    ITEMS_GRID->Set_astext("ID_COL", row, bag);
    // Validating the cell lets ID_COL_Valid fill the name, weight and BP, so the bags count in
    // Lines_Weight too. The cost cells are not set here, so Update_Items_Cost has to run after
    // this method.
    ITEMS_GRID->get_column_by_id("ID_COL")->force_Validate_Cell(row);
    ITEMS_GRID->Set_astext("GIFT_TYPE", row, std::to_string(Bag_Line_Gift_Type));
    ITEMS_GRID->Set_astext("QTY_COL", row, std::to_string(bags));
    return row;
}

// Quantity times unit weight over the item rows: 3 pieces of 0.5 and 2 of 1.25 give 1.5 + 2.5 = 4.
long double TT_ST_Voucher_Form::Lines_Weight() const {
    long double weight = 0;
    for (int row : Item_Rows()) weight += Cell_Num("QTY_COL", row) * Cell_Num("ITEM_WEIGHT", row);
    return weight;
}

// What the store can still issue of the row's item. With DS_SHOW_ORDER_IN_INVOICE on, the reserved
// quantity is taken off: a balance of 10 with 4 reserved leaves 6.
long double TT_ST_Voucher_Form::Issue_Item_Qty(int row) {
    const std::string item = Cell("ID_COL", row), store = Ctrl_Text("STORE_ID");
    long double qty = Get_Item_Stock_Balance(session_id(), store, item);
    if (Get_SA_Params().Logic("DS_SHOW_ORDER_IN_INVOICE") == Logic_True)
        qty -= Get_Item_Reserved_Qty(session_id(), Ctrl_Text("DISTR_ID"), store, item);
    // A reservation above the balance gives 0, never a negative quantity: 3 in store with 5
    // reserved would otherwise be -2.
    return std::max<long double>(qty, 0);
}

// Copies the lines from the grid, so it must be called while the grid still holds them. It stops
// at the first failed insert and returns that error; rows already inserted are not taken back
// here, which leaves undoing them to the caller. No item rows means nothing is written and 0 is
// returned.
int TT_ST_Voucher_Form::Log_Deleted_Lines(std::string_view inv_type, std::string_view inv_id) {
    // One code for every row of this deletion.
    const std::string trans_code = New_Unique_Id();
    for (int row : Item_Rows()) {
        O_Flds log;
        log.Add_Text_Fld("TRANS_CODE", trans_code);
        log.Add_Text_Fld("TRANS_TYPE", f_trans_type);
        log.Add_Text_Fld("VOU_ID", Ctrl_Text("VOU_ID"));
        log.Add_Text_Fld("COUNTER", Cell("COUNTER_COL", row));
        log.Add_Text_Fld("ITEM_ID", Cell("ID_COL", row));
        log.Add_Text_Fld("BATCH_ID", Cell("BATCH_COL", row));
        log.Add_Num_Fld("QTY", Cell_Num("QTY_COL", row));
        log.Add_Num_Fld("PACK_UNITS", Cell_Num("P_UNITS_COL", row));
        // Most of the row is logged even when blank, but an empty expiry is left out so that no
        // blank text is passed as a date.
        if (const std::string expiry = Cell("EXP_DATE", row); !expiry.empty())
            log.Add_Date_Fld("EXP_DATE", expiry);
        log.Add_Num_Fld("TOTAL_COST", Cell_Num("TOTAL_COST_COL", row));
        log.Add_Num_Fld("NEW_COST", Cell_Num("NEW_COST_COL", row));
        log.Add_Num_Fld("ITEM_COST", Cell_Num("UNIT_COST_COL", row));
        log.Add_Text_Fld("RATIO", Cell("GIFT_TYPE", row));
        log.Add_Date_Fld("VOU_DATE", Ctrl("VOU_DATE")->AsDate());
        log.Add_Text_Fld("STORE_ID", Ctrl_Text("STORE_ID"));
        log.Add_Text_Fld("DISTR_ID", Ctrl_Text("DISTR_ID"));
        log.Add_Text_Fld("INV_TYPE", inv_type);
        log.Add_Text_Fld("INV_ID", inv_id);
        log.Add_Text_Fld("REC_OWNER", "1");
        if (const int error = Insert_Std_Rec(session_id(), "SA", "DS_ISSUE_DEL_TBL", log);
            error != 0)
            return error;
    }
    return 0;
}

// Prints only when SA_PRINT_STK is 1 and the form is not deleting; otherwise, or when no printer
// is chosen, it returns without a message.
void TT_ST_Voucher_Form::Print_Stock_Issue() {
    const O_Abs_Property* print = Get_SA_Gen_Params().Param_By_Key("SA_PRINT_STK");
    if (Running_State(foDelete) == Logic_True || print == nullptr ||
        Trim_Text(print->AsText()) != "1")
        return;
    const O_Abs_Property* named = Get_SA_User_Params().Param_By_Key("SA_STK_PRINTER");
    const std::string chosen = Choose_Inv_Printer(
        plat::Printer::Printers(), named != nullptr ? Trim_Text(named->AsText()) : "", false);
    if (chosen.empty()) return;
    plat::Printer& printer = Program_Printer();
    // The printer object is shared by the program, so its former name is put back after printing;
    // otherwise later prints would go to the stock printer.
    const std::string kept = printer.PrinterName();
    printer.set_PrinterName(chosen);
    Print_Preprinted_Layout(*this, "STK_ISSUE");
    printer.set_PrinterName(kept);
}

// Skips the lookup when the key was not changed and a number is present, so leaving the field does
// not reload the voucher. An empty number is still passed to Valid_Id, even if unchanged.
void TT_ST_Voucher_Form::Load_Voucher_Of_Key(O_Control* sender, T_Logic& ok) {
    if (sender->Is_Value_Changed() != Logic_True && !Ctrl_Text("VOU_ID").empty()) return;
    if (const int error = Valid_Id(sender); error != 0) {
        Show_Error_Msg(Language(), error);
        ok = Logic_False;
    }
}

// The same mark is applied twice, to the number typed in and to the search list. Both must stay
// alike, or the list would offer vouchers that the field then refuses.
void TT_ST_Voucher_Form::Limit_To_Branch_Vouchers() {
    O_Control* number = Ctrl("VOU_ID");
    number->set_Valid_Filter("SENT = " + Sql_Text_Literal(Branch_Voucher_Mark));
    number->set_Search_Query_Filter_Event([](O_CustomControl* c, O_Flds&) {
        c->set_SQL_Where("A.SENT=" + Sql_Text_Literal(Branch_Voucher_Mark));
    });
}

// The record's state is checked at each deletion, so a single call covers both cases: lines of a
// new voucher can be removed, those of a saved one cannot.
void TT_ST_Voucher_Form::Keep_Saved_Lines() {
    ITEMS_GRID->On_Delete_Row = [this](int, O_Custom_Grid*, T_Logic& ok) {
        if (RecExist() == Logic_True) ok = Logic_False;
    };
}

}  // namespace qzv
