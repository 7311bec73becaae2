// The stock voucher.
#include "stock/stock_voucher.h"

#include <array>
#include <cstdio>

#include "core/basic_sessions.h"
#include "core/dates.h"
#include "core/numbers.h"
#include "core/text_basics.h"
#include "data/companies.h"
#include "data/fiscal_periods.h"
#include "data/record_reads.h"
#include "data/row_inserts.h"
#include "data/table_registry.h"
#include "dictionary/detail_objects.h"
#include "dictionary/dictionary_entries.h"

namespace qzv {

namespace {

// The types by number; 14 is unassigned. "NV" has no voucher of its own.
constexpr std::array<T_Stock_Voucher_Kind, 19> Stock_Trans_Types = {{
    {"ST_RC_STI_I", 1, "ST_IN_ST_VOU_ID", "سند استلام مخزني", "Stock Receive Voucher",
     "T_ST_STOCK_RECEIVE"},
    {"ST_IS_STO_O", 2, "ST_OUT_ST_VOU_ID", "سند صرف مخزني", "Stock Issue Voucher ",
     "T_ST_STOCK_ISSUE"},
    {"SL_RC_SLI_I", 3, "ST_IN_SAL_VOU_ID", "سند مرتجع مبيعات", "Return Sales Voucher",
     "T_ST_SALES_RECEIVE"},
    {"SL_IS_SLO_O", 4, "ST_OUT_SAL_VOU_ID", "سند صرف مبيعات", "Sales Voucher", "T_ST_SALES_ISSUE"},
    {"PU_RC_PUI_I", 5, "ST_IN_PUR_VOU_ID", "سند استلام مشتريات", "Purchase Receive Voucher",
     "T_ST_PURCHASE_RECEIVE"},
    {"PU_IS_PUO_O", 6, "ST_OUT_PUR_VOU_ID", "سند مرتجع مشتريات", "Return Purchase Voucher ",
     "T_ST_PURCHASE_ISSUE"},
    {"ST_RS_RSO_O", 7, "ST_RES_VOU_ID", "سند حجز", "Reservation Voucher", "T_ST_RESERVATION"},
    {"ST_RS_DRI_I", 8, "ST_CNCL_RES_VOU_ID", "سند إلغاء حجز", "Cancel  Reservation Voucher",
     "T_ST_CANCEL_RESERVATION"},
    {"ST_DA_DMG_O", 9, "ST_DAM_VOU_ID", "سند تالف", "Damage Voucher", "T_ST_DAMAGE"},
    {"ST_DA_RTD_I", 10, "ST_RET_DAM_VOU_ID", "سند مرتجع تالف", "Returned Damage Voucher",
     "T_ST_RET_DAMAGE"},
    {"ST_DA_RMD_O", 11, "ST_REM_DAM_VOU_ID", "سند إعدام تالف", "Remove Damage Voucher",
     "T_ST_REMOVE_DAMAGE"},
    {"ST_AD_INV_I", 12, "ST_ADJ_INV_VOU_ID", "سند تسوية جرد", "Adjustment Inventory Id", ""},
    {"ST_AD_ADJ_I", 13, "ST_ADJ_VOU_ID", "سند تسوية", "Adjustment Voucher", "T_ST_ADJUSTMENT"},
    {"ST_AS_ASM_I", 15, "ST_ASS_IN_VOU_ID", "سند استلام تجميع داخلي",
     "Internal Receive Assemply Voucher", ""},
    {"ST_AS_ASM_O", 16, "ST_ASS_VOU_ID", "سند تجميع داخلي", "Internal Assemply Voucher",
     "T_ST_ASSEMBLY"},
    {"ST_TR_TRI_I", 17, "ST_IN_TRNSF_VOU_ID", "سند استلام تحويل", "Transfer Receive Voucher",
     "T_ST_TRANSFER_RECEIVE"},
    {"ST_TR_TRO_O", 18, "ST_OUT_TRNSF_VOU_ID", "سند صرف تحويل", "Transfer Issue Voucher",
     "T_ST_TRANSFER_ISSUE"},
    {"ST_RECOST", 19, "ST_RECOST_VOU_ID", "سند إعادة تكلفة", "Recost Voucher", "T_ST_RECOST"},
    {"NV", 20, "", "", "", ""},
}};

// A number as a detail cell gives it back: through its text.
long double Cell_Num(long double number) { return Text_To_Num(Num_To_Str(number)); }

}  // namespace

// Gives a view of the constant table, so the entries stay valid for the whole run and nothing is
// copied.
std::span<const T_Stock_Voucher_Kind> Stock_Voucher_Kinds() { return Stock_Trans_Types; }

// The number comes from the entry, not from its place in the table: 14 is left out, so
// "ST_AS_ASM_I" is the fourteenth entry but gives 15. A type not in the table gives 0.
int Stock_Trans_Type_No(std::string_view trans_type) {
    for (const T_Stock_Voucher_Kind& type : Stock_Trans_Types)
        if (type.Type == trans_type) return type.No;
    return 0;
}

// The direction in which a voucher moves the stock: 1 adds, -1 takes away, 0 does neither. The two
// reservation types, 7 and 8, fall to the default together with 14 and unknown numbers. The last
// letter of a type is no guide: "ST_RS_RSO_O" ends in O and still has sign 0. A type added to the
// table needs its case here, or its lines are saved with sign 0.
int Stock_Trans_No_Sign(int type_no) {
    switch (type_no) {
        case 1:
        case 3:
        case 5:
        case 10:
        case 12:
        case 13:
        case 15:
        case 17:
        case 19:
            return 1;
        case 2:
        case 4:
        case 6:
        case 9:
        case 16:
        case 18:
        case 20:
            return -1;
        default:
            return 0;
    }
}

// An unknown type becomes number 0 and so sign 0, without an error. "SL_IS_SLO_O" goes through
// number 4 to -1.
int Stock_Trans_Sign(std::string_view trans_type) {
    return Stock_Trans_No_Sign(Stock_Trans_Type_No(trans_type));
}

// Entries without a dictionary are passed over; otherwise an empty `dict_id` would match "NV". The
// answer is empty when no entry fits.
std::string Stock_Trans_Type_Of_Dict(std::string_view dict_id) {
    for (const T_Stock_Voucher_Kind& type : Stock_Trans_Types)
        if (!type.Dict_Id.empty() && type.Dict_Id == dict_id) return std::string(type.Type);
    return {};
}

TC_ST_ABS_Stock_Vou::TC_ST_ABS_Stock_Vou(plat::Component* owner, std::string_view session_id,
                                         std::string_view module_id)
    : TVoucher_Class(owner, session_id, module_id) {}

// Sets up the header properties, the line columns and the two save events. Derived vouchers call
// this first and then change or add to it, so the names given here are what they and the methods
// below look up.
void TC_ST_ABS_Stock_Vou::Design() {
    table_Info_name = "ST_TRANS_HEADERS_TBL";
    Use_Distr = Logic_True;
    // The same shape serves the header table and the line table further down.
    struct Header_Prop {
        std::string_view name;
        T_Property_Type type;
        std::string_view fld_name, dict_id;
    };
    constexpr Header_Prop header[] = {
        {"Transaction_Type", PROPERTY_ID, "TRANS_TYPE", ""},
        {"Voucher_Id", PROPERTY_ID, "VOU_ID", ""},
        {"Voucher_Date", PROPERTY_DATE, "VOU_DATE", ""},
        {"ADescr", PROPERTY_TEXT, "ADESCR", ""},
        {"LDescr", PROPERTY_TEXT, "LDESCR", ""},
        {"No_Modify", PROPERTY_LOGIC, "NO_MODIFY", ""},
        {"Posted", PROPERTY_LOGIC, "POSTED", ""},
        {"Period_No", PROPERTY_NUM, "PERIOD_NO", ""},
        {"Store_Id", PROPERTY_ID, "STORE_ID", "ST_STORE"},
        {"Project_Id", PROPERTY_ID, "PRJ_ID", "PRJ"},
        {"Branch_Id", PROPERTY_ID, "BRANCH_ID", "BRANCH"},
        {"Voucher_Total_Cost", PROPERTY_NUM, "TOTAL_COST", ""},
        {"V_DISTR_ID", PROPERTY_ID, "V_DISTR_ID", "ST_GL_DISTR_GRP"},
        {"RES_VOU_ID", PROPERTY_ID, "DOC_ID", ""},
        {"USE_RSRV", PROPERTY_LOGIC, "USE_RSRV", ""},
        {"TO_ST_ID", PROPERTY_ID, "TO_ST_ID", ""},
        {"USER_ID", PROPERTY_ID, "USER_ID", "S_USER"},
        {"DISTR_ID", PROPERTY_ID, "CUS_VEN_ID", "DS_DISTR"},
        {"DS_SHIPMENT", PROPERTY_ID, "DS_SHIPMENT", "DS_SHIPMENT"},
        {"TO_PRJ_ID", PROPERTY_ID, "TO_PRJ_ID", ""},
        {"LABOR", PROPERTY_NUM, "LABOR", ""},
        {"OTHER", PROPERTY_NUM, "OTHER", ""},
    };
    for (const Header_Prop& p : header) {
        O_Abs_Property* prop = Add_prop(p.name, p.type, p.fld_name);
        prop->set_Dict_Id(p.dict_id);
        // Switches start as an explicit false.
        if (p.type == PROPERTY_LOGIC) prop->set_AsLogic(Logic_False);
    }
    Transaction_Type = Get_Prop("Transaction_Type");
    // Type and number form the key together, so the same number may occur under two types.
    Transaction_Type->Key_Order = 1;
    Voucher_Id = Get_Prop("Voucher_Id");
    Voucher_Id->Key_Order = 2;
    ID_Prop = Voucher_Id;
    Date_Prop = Get_Prop("Voucher_Date");
    Descr_AProp = Get_Prop("ADescr");
    Descr_LProp = Get_Prop("LDescr");
    Store_Id = Get_Prop("Store_Id");
    Branch_Id = Get_Prop("Branch_Id");
    // OnChange is set through O_Property, while Get_Prop hands out the more general type, hence
    // the cast. If the property were of another class, a change of store would no longer bring its
    // branch.
    if (auto* store = dynamic_cast<O_Property*>(Store_Id))
        store->set_OnChange([this](Object*) { Store_IdChange(); });
    Weight_Prop = Get_Prop("LABOR");

    auto* attrs = plat::Make<O_Detailed_Attributes>(this);
    Line_Attributes = attrs;
    attrs->set_Name("Detailed_Attributes");
    attrs->Table_Info_name = "ST_TRANS_DETAILS_TBL";
    attrs->Dict_Id = "ST_TRANS_DETAIL";
    attrs->Use_Distr = Logic_True;
    constexpr Header_Prop lines[] = {
        {"Counter", PROPERTY_TEXT, "COUNTER", ""},
        {"Item_Id", PROPERTY_ID, "ITEM_ID", "ST_ITEM"},
        {"Batch_Id", PROPERTY_ID, "BATCH_ID", ""},
        {"Quantity", PROPERTY_NUM, "QTY", ""},
        {"Item_Cost", PROPERTY_NUM, "ITEM_COST", "ST_COST"},
        {"Cost_Center_Id", PROPERTY_ID, "C_C_ID", "CC"},
        {"Packing_Units", PROPERTY_NUM, "PACK_UNITS", ""},
        {"Packing_Id", PROPERTY_ID, "PACKING_ID", "ST_PACKING"},
        {"Total_Cost", PROPERTY_NUM, "TOTAL_COST", "ST_COST"},
        {"New_Cost", PROPERTY_NUM, "NEW_COST", "ST_COST"},
        {"Expiry_Date", PROPERTY_DATE, "EXP_DATE", ""},
        {"QTY2", PROPERTY_NUM, "QTY2", ""},
        {"V_DISTR_ID_DETAIL", PROPERTY_ID, "V_DISTR_ID", "ST_GL_DISTR_GRP"},
        {"ST_LOC_ID", PROPERTY_ID, "ST_LOC_ID", "ST_LOC"},
        {"ITEMSET_ROW_COL", PROPERTY_ID, "REL_ID", "ST_ITEM"},
        {"GIFT_TYPE", PROPERTY_NUM, "RATIO", ""},
    };
    for (const Header_Prop& p : lines) {
        O_Detail_Property* col = Make_Detail_Column(this, attrs, p.name, p.type, p.fld_name);
        col->set_Dict_Id(p.dict_id);
        // These columns are kept as pointers, so that Add_Line and the counter filling need not
        // search for them by name.
        if (p.name == "Counter") attrs->Counter_Col = col;
        if (p.name == "Item_Id") F_Item_Col = col;
        if (p.name == "Quantity") F_Quantity_Col = col;
        if (p.name == "Item_Cost") F_Item_Cost_Col = col;
        // A line for which no packing is given counts as one unit. The before-save step also turns
        // a 0 into 1.
        if (p.name == "Packing_Units") col->set_AsNum(1);
        if (p.name == "Expiry_Date") col->set_AsText("0000-00-00");
    }
    // Every line carries what a stock balance needs without the header: the same fields for
    // all the lines of a save, given to the lines' save once.
    // Lines given by their values are inserted here, with those fields.
    attrs->Before_Save = [this](T_Logic& result) {
        O_Flds& flds = *Lines().Saved_Flds;
        // The sign is taken from the type as it stands at this moment, so a change of type has to
        // happen before the lines are saved.
        flds.Add_Num_Fld("VOU_SIGN", Stock_Trans_Sign(Transaction_Type->AsText()));
        flds.Add_Text_Fld("STORE_ID", Store_Id->AsText());
        flds.Add_Text_Fld("VOU_DATE", Date_Prop->AsText());
        // Period_No is filled by the header's before-save step, so that step must have run before
        // this event.
        flds.Add_Num_Fld("PERIOD_NO", Get_Prop("Period_No")->AsNum());
        // Direct lines are written from inside the voucher's own save. The event can answer only
        // with a yes or no, so the actual error number is kept in F_Direct_Error for
        // Save_With_Lines to return.
        if (F_Direct) {
            F_Direct_Error = Insert_Direct_Lines();
            if (F_Direct_Error != 0) result = Logic_False;
        }
    };
    // Goes through the virtual method, so a derived voucher's override runs as well, such as the
    // one that sets the type of a sales voucher.
    Before_Save = [this](T_Logic&) { C_Abstract_Stock_VoucherBefore_Save(); };
}

void TC_ST_ABS_Stock_Vou::Create() {
    TVoucher_Class::Create();
    // With this flag off, Save2Disk passes over a voucher that has no lines.
    Allow_Save_Empty_details = Logic_False;
    Get_Prop("Posted")->set_AsLogic(Logic_False);
}

// Completes the voucher just before it is written: period, user, line counters, line costs and the
// header total. Insert_Direct_Lines computes the same line values for lines that have no rows, so
// a change to the arithmetic here must be made there too.
void TC_ST_ABS_Stock_Vou::C_Abstract_Stock_VoucherBefore_Save() {
    const std::string date = Date_Prop->AsText();
    o_periods_basic* periods = Get_Periods(session_id(), "SA", Comp_Id());
    // Without a period table for the company the period is 0.
    Get_Prop("Period_No")->set_AsInt(periods ? periods->Period_Num(date) : 0);
    Get_Prop("USER_ID")->set_AsText(Get_Session_User_Id(session_id()));
    O_Abs_Detail_Class& lines = Lines();
    lines.Fill_Counter_Col(*lines.Detail_Attr->Counter_Col);
    O_Detail_Property* packing_units = lines.Get_Col("Packing_Units");
    O_Detail_Property* quantity = lines.Get_Col("Quantity");
    O_Detail_Property* item_cost = lines.Get_Col("Item_Cost");
    O_Detail_Property* new_cost = lines.Get_Col("New_Cost");
    O_Detail_Property* total_cost = lines.Get_Col("Total_Cost");
    // The decimals come from the format of the Item_Cost column, which is bound to the "ST_COST"
    // dictionary.
    const int cost_decimals = item_cost->Format().Dec();
    long double total = 0;
    for (int row = 0; row < lines.Rows_Count(); ++row) {
        if (packing_units->Get_AsNum(row) == 0) packing_units->Set_AsNum(row, 1);
        const long double cost = item_cost->Get_AsNum(row);
        // Only New_Cost is rounded; the totals use the cost as read. A cost of 1.236 with 2
        // decimals and a quantity of 10 gives New_Cost 1.24 but a line total of 12.36, not 12.40.
        new_cost->Set_AsNum(row, Round_Num(cost_decimals, cost));
        const long double line_total = cost * quantity->Get_AsNum(row);
        total_cost->Set_AsNum(row, line_total);
        total += line_total;
    }
    // Lines given by their values count as their rows would, in order after them.
    if (F_Direct)
        for (const T_Stock_Vou_Line& line : F_Direct_Lines)
            total += Cell_Num(line.Item_Cost) * Cell_Num(line.Quantity);
    Get_Prop("Voucher_Total_Cost")->set_AsNum(total);
}

// The initial value in the number dictionary comes first, and the built-in table is asked when the
// dictionary is absent or its value is blank. Empty when neither knows a type.
std::string TC_ST_ABS_Stock_Vou::Voucher_Dict_Trans_Type() const {
    const std::string dict_id = Voucher_Id->Dict_Id();
    if (const O_Dict* dict = get_dict(dict_id))
        if (std::string type = Trim_Text(dict->Init_Value().AsText()); !type.empty()) return type;
    return Stock_Trans_Type_Of_Dict(dict_id);
}

void TC_ST_ABS_Stock_Vou::set_voucher_dict(std::string_view dict_id) {
    // Must come before the type is worked out below, because Voucher_Dict_Trans_Type reads the
    // dictionary id back from this property.
    Voucher_Id->set_Dict_Id(dict_id);
    Dict_Id = std::string(dict_id);
    Voucher_Id->Load_From_Dict(get_dict(dict_id));
    // The type as the initial value too: emptying the voucher for another keeps the binding.
    const std::string type = Voucher_Dict_Trans_Type();
    Transaction_Type->Initial_Value().set_AsText(type);
    // Written even when it is empty: a dictionary that yields no type clears the one set before.
    Transaction_Type->set_AsText(type);
}

// Runs when the store changes and fills in the store's branch. An empty store, a failed read or a
// store without a branch leaves the present branch untouched.
void TC_ST_ABS_Stock_Vou::Store_IdChange() {
    const std::string store = Trim_Text(Store_Id->AsText());
    if (store.empty()) return;
    O_Flds keys, row;
    keys.Add_Text_Fld("STORE_ID", store);
    if (Get_Rec(session_id(), "ST_STORES_TBL", &keys, "BRANCH_ID", "", row) != 0) return;
    if (std::string branch = Trim_Text(row.get_text("BRANCH_ID")); !branch.empty())
        Branch_Id->set_AsText(branch);
}

int TC_ST_ABS_Stock_Vou::Save2Disk() {
    // Nothing is written in this case and the result is still 0, so a caller cannot take 0 as
    // proof that a voucher exists. Save_With_Lines raises the flag for its direct path, where the
    // rows are empty on purpose.
    if (Lines().Rows_Count() == 0 && Allow_Save_Empty_details != Logic_True) return 0;
    return TVoucher_Class::Save2Disk();
}

// Returns the index of the new row, so that the caller can fill in further columns. Totals and
// counters are left to the before-save step.
int TC_ST_ABS_Stock_Vou::Add_Line(std::string_view item_id, long double quantity,
                                  long double item_cost) {
    // The call's result less one is the index of the row just added: with two rows present, a
    // result of 3 means row 2.
    const int row = Lines().Add_Empty_Row() - 1;
    F_Item_Col->Set_AsText(row, item_id);
    F_Quantity_Col->Set_AsNum(row, quantity);
    F_Item_Cost_Col->Set_AsNum(row, item_cost);
    return row;
}

// Tells whether the lines may bypass the detail rows. Rows already present, a handler for each
// saved row, a saved-fields event, or a column whose dictionary has F_Save_Dict_Trans on all need
// the ordinary way, since the direct insert would not run that work for each line.
bool TC_ST_ABS_Stock_Vou::Lines_Insertable_Directly() {
    O_Abs_Detail_Class& lines = Lines();
    if (lines.Rows_Count() != 0 || lines.On_Save_Row || lines.Saved_Flds_Event) return false;
    for (int i = 0; i < lines.Prop_Count(); ++i)
        if (const O_Detail_Property* col = lines.Get_Col_At(i);
            col && col->Dict() && col->Dict()->F_Save_Dict_Trans == Logic_True)
            return false;
    return true;
}

// Saves the voucher with the given lines and returns their keys in the same order. Both ways are
// meant to store the same values; the direct one avoids building a detail row for each line. On
// any failure `line_keys` is empty.
int TC_ST_ABS_Stock_Vou::Save_With_Lines(std::span<const T_Stock_Vou_Line> lines,
                                         Text_Lines& line_keys) {
    line_keys.clear();
    if (!Lines_Insertable_Directly()) {
        // The ordinary way: make real rows, then save them. The two columns are found once, before
        // the loop, as Add_Line does not set them.
        O_Detail_Property* gift_type = Lines().Get_Col("GIFT_TYPE");
        O_Detail_Property* pack_units = Lines().Get_Col("Packing_Units");
        for (const T_Stock_Vou_Line& line : lines) {
            const int row = Add_Line(line.Item_Id, line.Quantity, line.Item_Cost);
            gift_type->Set_AsNum(row, line.Gift_Type);
            pack_units->Set_AsNum(row, line.Packing_Units);
        }
        const int result = Save2Disk();
        if (result == 0) line_keys = Lines().Get_Rows_Row_Key_List();
        return result;
    }
    // Repeats the rule of Save2Disk, because the flag that rule depends on is about to be forced
    // on.
    if (lines.empty() && Allow_Save_Empty_details != Logic_True) return 0;
    // As many lines as their four-character counters can number (the save's own check).
    if (lines.size() > static_cast<std::size_t>(Max_Text4_Number)) return -1194;
    // Puts the voucher into direct mode for one save and takes it out again in the destructor, so
    // that the old flag comes back on any way out, an exception included.
    struct Direct_Save {
        TC_ST_ABS_Stock_Vou& voucher;
        T_Logic allow_empty;
        Direct_Save(TC_ST_ABS_Stock_Vou& v, std::span<const T_Stock_Vou_Line> lines,
                    Text_Lines& keys)
            : voucher(v), allow_empty(v.Allow_Save_Empty_details) {
            // A view and a pointer, not copies: the caller's lines and key list are used while the
            // save runs and are dropped by the destructor.
            voucher.F_Direct_Lines = lines;
            voucher.F_Direct_Keys = &keys;
            // Cleared here, at the start, so that an error of an earlier save is not taken for one
            // of this save.
            voucher.F_Direct_Error = 0;
            voucher.F_Direct = true;
            // The header goes with no detail rows: the lines are written inside its save.
            voucher.Allow_Save_Empty_details = Logic_True;
        }
        ~Direct_Save() {
            voucher.Allow_Save_Empty_details = allow_empty;
            voucher.F_Direct = false;
            voucher.F_Direct_Lines = {};
            voucher.F_Direct_Keys = nullptr;
        }
    } direct(*this, lines, line_keys);
    // This call reaches Insert_Direct_Lines through the lines' Before_Save event, after the header
    // step has added the direct lines to the total.
    int result = Save2Disk();
    // A line's own error rather than the refusal of the save it failed.
    if (result != 0 && F_Direct_Error != 0) result = F_Direct_Error;
    // Keys of lines inserted before the failure are already in the list and must not be handed
    // out.
    if (result != 0) line_keys.clear();
    return result;
}

// Writes the direct lines with one record image, built once and then changed for each line.
// Returns 0 or the first error; stopping there leaves the lines already inserted to the
// transaction.
int TC_ST_ABS_Stock_Vou::Insert_Direct_Lines() {
    O_Abs_Detail_Class& lines = Lines();
    const O_Table_Info* table = lines.Table_Info();
    if (!table) return -1031;
    // The image the detail writes a new row with: the saved columns of a row made and dropped
    // again (each with its column's value), the key, the saved-fields event, the fields every
    // line takes, and the day it is added.
    lines.Add_Empty_Row();
    // Row 0 is the one just added, which holds because Lines_Insertable_Directly refused a detail
    // with rows in it.
    std::unique_ptr<O_Flds> image = lines.Get_Saved_Row(0);
    // The row must go again, or the save in progress would find an empty line to write.
    lines.Delete_Detail(0);
    if (const std::unique_ptr<O_Flds> keys = lines.Key_Flds()) image->Add_Flds(*keys);
    lines.Do_Saved_Flds_Event(*image);
    image->Add_Flds(*lines.Saved_Flds);
    // A date already brought in by the columns, the key or the event is kept.
    if (!image->Fld_Is_Exist("ADD_DATE"))
        image->Add_Force(O_Fld::Create_Text("ADD_DATE", Today_Date_Text()));
    // The fields of the values that differ by line; their columns exist (Design).
    const auto fld = [&](std::string_view col_id) {
        // Despite its name the call returns the field itself, or null. The pointers refer into the
        // image, so they are taken after the image has received its fields.
        return image->Fld_Is_Exist(lines.Get_Col(col_id)->Fld_Name());
    };
    O_Fld* counter = fld("Counter");
    O_Fld* item = fld("Item_Id");
    O_Fld* quantity = fld("Quantity");
    O_Fld* item_cost = fld("Item_Cost");
    O_Fld* pack_units = fld("Packing_Units");
    O_Fld* total_cost = fld("Total_Cost");
    O_Fld* new_cost = fld("New_Cost");
    O_Fld* gift_type = fld("GIFT_TYPE");
    // Tested before the first insert, so a missing field ends the save with none of these lines
    // written.
    if (!counter || !item || !quantity || !item_cost || !pack_units || !total_cost || !new_cost ||
        !gift_type)
        return -1031;
    const int cost_decimals = lines.Get_Col("Item_Cost")->Format().Dec();
    // Made once and used for all the lines.
    T_Row_Inserter inserter(session_id(), lines.Owner_Module_Id(), table->Name(), true);
    O_Fld* serial = nullptr;
    char number[16];
    for (std::size_t i = 0; i < F_Direct_Lines.size(); ++i) {
        // Each field that differs by line is set again on each pass; one left out would carry over
        // the value of the line before.
        const T_Stock_Vou_Line& line = F_Direct_Lines[i];
        // The values the detail's rows would hold after the before-save.
        std::snprintf(number, sizeof number, "%04d", static_cast<int>(i + 1));
        // Counted from one and padded to four digits: the first line gets "0001", the twelfth
        // "0012".
        counter->set_AsText(number);
        item->set_AsText(line.Item_Id);
        // Passed through text like a detail cell, so that the line totals agree with the header
        // total, which the before-save step computes in the same way.
        const long double cost = Cell_Num(line.Item_Cost);
        const long double qty = Cell_Num(line.Quantity);
        const long double packs = Cell_Num(line.Packing_Units);
        quantity->set_AsNum(qty);
        item_cost->set_AsNum(cost);
        // Same rule as for rows. A line with cost 1.236, quantity 10, packing 0 and 2 decimals is
        // stored with packing 1, total 12.36 and new cost 1.24.
        pack_units->set_AsNum(packs == 0 ? 1 : packs);
        total_cost->set_AsNum(cost * qty);
        new_cost->set_AsNum(Round_Num(cost_decimals, cost));
        gift_type->set_AsNum(line.Gift_Type);
        // The first insert gives the image its serial; each later line a new one.
        if (serial) serial->set_AsText(Get_User_Unique_Name(session_id()));
        // The number returned here reaches the caller by way of F_Direct_Error.
        if (const int result = inserter.Insert(*image); result != 0) return result;
        // Looked up after the first insert, which is when the image has it. From then on the
        // pointer is set, and the next pass gives the field a fresh value before inserting.
        if (!serial) serial = image->Fld_Is_Exist("S_SERIAL");
        // Without a serial there is no key to report for the line, so the save is failed.
        if (!serial) return -1031;
        // Added after the insert has succeeded, so the keys follow the order of the lines given.
        F_Direct_Keys->add(serial->AsText());
    }
    return 0;
}

}  // namespace qzv
