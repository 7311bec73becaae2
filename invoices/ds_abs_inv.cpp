// The direct-selling invoice business object.
#include "invoices/ds_abs_inv.h"

#include <array>
#include <set>

#include "core/basic_sessions.h"
#include "core/data_table.h"
#include "core/field_records.h"
#include "core/main_settings.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "core/text_search.h"
#include "data/companies.h"
#include "data/message_boxes.h"
#include "data/record_reads.h"
#include "dictionary/detail_objects.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "directsales/kernel/ds_codes.h"
#include "directsales/kernel/sa_params.h"
#include "invoices/inv_tax_rows.h"

namespace qzv {

namespace {

// Ties an invoice type code to its numbering dictionary and to the sign stored in VOU_SIGN, so
// both come from one row and cannot disagree.
struct T_Inv_Type {
    std::string_view Code, Dict_Id;
    int Sign;
};

// Sales types carry 1 and return types -1. The numbering dictionaries, Set_Inv_Type and the
// VOU_SIGN of a save all read this table, so a type added here reaches all three.
constexpr std::array<T_Inv_Type, 4> Inv_Types{{
    {"CA", "AR_CASH_INV", 1},
    {"CR", "AR_CREDIT_INV", 1},
    {"RC", "AR_RET_CASH", -1},
    {"RD", "AR_RET_CREDIT", -1},
}};

// The result points into the constant table, so it stays valid for the whole run and must not be
// freed. The match is exact: a lower-case or padded code gives null, and each caller has its own
// fallback for that.
const T_Inv_Type* Find_Inv_Type(std::string_view code) {
    for (const T_Inv_Type& type : Inv_Types)
        if (type.Code == code) return &type;
    return nullptr;
}

// One row describes a property: the name the code looks it up by, the table column it is stored
// in, its type and, where it has one, its dictionary entry.
struct T_Inv_Prop_Def {
    std::string_view Name, Column;
    T_Property_Type Type;
    std::string_view Dict_Id = {};
};

// Name and Column often differ, and each has its own use: Get_Prop takes the first, SQL and O_Flds
// the second. ACTUAL_WEIGHT, for instance, is kept in INST_AMOUNT, OFFER_CALC_DATE in VE_DATE and
// INV_MODE in CREATE_SO. Renaming a Name breaks the string lookups below without a compile error.
constexpr T_Inv_Prop_Def Inv_Header_Props[] = {
    {"SO_ID", "SO_ID", PROPERTY_TEXT, "SA_SA_ORDER"},
    {"AR_AC_ID", "AR_AC_ID", PROPERTY_TEXT, "AR_ACC"},
    {"Doc_Id", "DOC_ID", PROPERTY_ID},
    {"SM_ID", "SM_ID", PROPERTY_TEXT, "AR_SALESMAN"},
    {"PRJ_ID", "PRJ_ID", PROPERTY_TEXT, "PRJ"},
    {"AREA_ID", "AREA_ID", PROPERTY_TEXT, "AR_SALESAREA"},
    {"Doc_Date", "DOC_DATE", PROPERTY_DATE},
    {"Void_Check", "VOID", PROPERTY_LOGIC},
    {"TOTAL_VAL", "TOTAL_VAL", PROPERTY_NUM},
    {"Gross_Disc_Ratio", "DISC_RATIO", PROPERTY_NUM},
    {"NET_VAL", "NET_VAL", PROPERTY_NUM},
    {"DISC_VAL", "DISC_VAL", PROPERTY_NUM},
    {"AREMARKS", "AREMARKS", PROPERTY_TEXT},
    {"LOC_ID", "SL_LOC_ID", PROPERTY_TEXT, "SA_SA_LOC"},
    {"POSTED", "POSTED", PROPERTY_LOGIC},
    {"FLAG_TYPE", "FLAG_TYPE", PROPERTY_TEXT},
    {"Period_No", "PERIOD_NO", PROPERTY_TEXT},
    {"Group_Id", "GROUP_ID", PROPERTY_TEXT, "AR_GROUP"},
    {"INV_MODE", "CREATE_SO", PROPERTY_TEXT},
    {"SO_DATE", "SO_DATE", PROPERTY_DATE},
    {"LREMARKS", "LREMARKS", PROPERTY_TEXT},
    {"DOC_TYPE", "DOC_TYPE", PROPERTY_TEXT},
    {"Return_Value", "RET_VAL", PROPERTY_NUM},
    {"Held", "HELD", PROPERTY_LOGIC},
    {"DISTR_ID", "DISTR_ID", PROPERTY_TEXT, "DS_DISTR"},
    {"TOTAL_BP", "TOTAL_BP", PROPERTY_NUM},
    {"TOTAL_BV", "TOTAL_BV", PROPERTY_NUM},
    {"VOU_SIGN", "VOU_SIGN", PROPERTY_NUM},
    {"ORG_INV_ID", "ORG_INV_ID", PROPERTY_TEXT},
    {"OFFER_CALC_DATE", "VE_DATE", PROPERTY_DATE},
    {"INV_NET_AFTER_TAX", "INV_NET_AFTER_TAX", PROPERTY_NUM, "S_CURR_AMOUNT"},
    {"SHIFT_ID", "SHIFT_ID", PROPERTY_TEXT, "DS_SHIFT"},
    {"NON_STOCK_TOTAL", "NON_STOCK_TOTAL", PROPERTY_NUM, "S_CURR_AMOUNT"},
    {"STORE_ID", "STORE_ID", PROPERTY_TEXT, "ST_STORE"},
    {"DS_SHIPMENT_COMP", "DS_SHIPMENT_COMP", PROPERTY_TEXT, "DS_SHIPMENT_COMP"},
    {"DS_SHIPMENT_PLACE", "DS_SHIPMENT_PLACE", PROPERTY_TEXT, "DS_SHIPMENT_PLACE"},
    {"DS_SHIPMENT", "DS_SHIPMENT", PROPERTY_TEXT, "DS_SHIPMENT"},
    {"BRANCH_ID", "BRANCH_ID", PROPERTY_TEXT},
    {"HOLD_PAY", "HOLD_PAY", PROPERTY_LOGIC},
    {"DISTR_REQUESTER", "DISTR_REQUESTER", PROPERTY_TEXT, "DS_DISTR"},
    {"INV_WEIGHT", "INV_WEIGHT", PROPERTY_NUM},
    {"USER_ID", "USER_ID", PROPERTY_TEXT, "S_USER"},
    {"INV_ADD_TAX", "INV_ADD_TAX", PROPERTY_NUM, "S_CURR_AMOUNT"},
    {"VOID_PAY", "VOID_PAY", PROPERTY_LOGIC},
    {"ACTUAL_WEIGHT", "INST_AMOUNT", PROPERTY_NUM},
};

// Total_Price is stored in NET_TOTAL, the column Check_Lines_Total sums, while Net_Price is stored
// in NET_VALUE. Keep the two apart when changing either mapping.
constexpr T_Inv_Prop_Def Inv_Line_Props[] = {
    {"ITEM_ID", "ITEM_ID", PROPERTY_TEXT, "ST_ITEM"},
    {"Qty", "QTY", PROPERTY_NUM},
    {"Unit_Price", "PRICE", PROPERTY_NUM},
    {"Disc_Ratio", "DISC_RAT", PROPERTY_NUM},
    {"Disc_Value", "DISC_VAL", PROPERTY_NUM},
    {"Net_Price", "NET_VALUE", PROPERTY_NUM},
    {"Total_Price", "NET_TOTAL", PROPERTY_NUM},
    {"Cost_Center", "CC_ID", PROPERTY_TEXT, "CC"},
    {"Item_Cost", "COST", PROPERTY_NUM},
    {"PACKING_ID_COL", "PACKING_ID", PROPERTY_TEXT},
    {"BATCH_COL", "BATCH_ID", PROPERTY_TEXT},
    {"COUNTER", "COUNTER", PROPERTY_TEXT},
    {"P_UNITS_COL", "PACK_UNITS", PROPERTY_NUM},
    {"ITEMSET_ROW_COL", "REL_ID", PROPERTY_TEXT},
    {"Item_Group_Id", "IT_GRP_ID", PROPERTY_TEXT},
    {"RET_QTY", "RET_QTY", PROPERTY_NUM},
    {"ST_QTY", "ST_QTY", PROPERTY_NUM},
    {"ITEM_BP", "ITEM_BP", PROPERTY_NUM},
    {"ITEM_BV", "ITEM_BV", PROPERTY_NUM},
    {"GIFT_TYPE", "GIFT_TYPE", PROPERTY_TEXT},
    {"DS_PRIZE_ROW_ID", "DS_PRIZE_ROW_ID", PROPERTY_TEXT},
    {"RET_ST_QTY", "RET_ST_QTY", PROPERTY_NUM},
    {"OFFER_ITEM_ID", "OFFER_ITEM_ID", PROPERTY_TEXT},
    {"OFFER_ITEM_ID2", "OFFER2_ITEM_ID", PROPERTY_TEXT},
    {"DLV_QTY", "DLV_QTY", PROPERTY_NUM},
    {"ITEM_TYPE", "ITEM_TYPE", PROPERTY_TEXT},
};

// Design gives this name to the lines' attributes and Invoice_Items_Details looks them up by it,
// so both must use the same constant.
constexpr std::string_view Inv_Lines_Name = "Invoice_Items_Details";
// Lines with this GIFT_TYPE get no row in the tax table of Write_Inv_Taxes. Complete_Invoice does
// not test it, so their totals still enter its sums.
constexpr int Inv_Gift_Type_No_Tax = 8;
// Bounds the length of one IN list. An invoice with 1200 different items is read in three
// statements, of 500, 500 and 200 ids.
constexpr std::size_t Inv_Item_Ids_Per_Read = 500;

// Serves header properties and line columns alike, since both are passed as O_Abs_Property. A
// definition without a dictionary sets an empty Dict_Id.
void Setup_Inv_Prop(O_Abs_Property& prop, const T_Inv_Prop_Def& def) {
    prop.set_Name(std::string(def.Name));
    prop.set_Prop_Type(def.Type);
    prop.set_Fld_Name(def.Column);
    prop.set_Dict_Id(def.Dict_Id);
}

// The rows of the lines' items, read a few hundred ids at a time.
T_Inv_Item_Rows Read_Inv_Item_Rows(std::string_view session_id, const O_Detail_Property& items) {
    // The set drops repeated items, so an item sold on several lines is asked for once. An invoice
    // without lines leaves it empty, and the loop below then runs no statement at all.
    std::set<std::string> ids;
    for (int row = 0; row < items.Cells_Count(); ++row) ids.insert(items.Get_AsText(row));
    T_Inv_Item_Rows found;
    auto next = ids.begin();
    while (next != ids.end()) {
        // The inner loop advances the same iterator as the outer one, so each pass takes up where
        // the last stopped, and the list holds at least one id whenever the statement is built.
        std::string list;
        for (std::size_t n = 0; n < Inv_Item_Ids_Per_Read && next != ids.end(); ++n, ++next)
            list += (list.empty() ? "" : ",") + Sql_Text_Literal(*next);
        const Text_Lines lines{"select ITEM_ID, ITEM_TYPE, PRFT_RATIO, TAX_2_PERCENT",
                               "from &ST_ITEM_TBL", "where ITEM_ID in (" + list + ")"};
        O_Data_Table rows;
        Sql_Lines_To_Data_Table(session_id, lines, rows);
        // The braces fill T_Inv_Item_Row in the order its fields are declared, so PRFT_RATIO
        // becomes Tax_1_Percent and TAX_2_PERCENT becomes Tax_2_Percent. Reordering those fields
        // would swap the rates silently. Only Item_Type is trimmed; the key stays as read, and
        // later lookups need the exact text.
        for (int row = 0; row < rows.Rows_Count(); ++row)
            found.emplace(rows.Get_Cell_AsText("ITEM_ID", row),
                          T_Inv_Item_Row{Trim_Text(rows.Get_Cell_AsText("ITEM_TYPE", row)),
                                         rows.Get_Cell_AsNum("PRFT_RATIO", row),
                                         rows.Get_Cell_AsNum("TAX_2_PERCENT", row)});
    }
    return found;
}

}  // namespace

// The view refers to a literal of the constant table, so callers may keep it.
std::string_view Inv_Type_Dict_Id(std::string_view inv_type) {
    const T_Inv_Type* type = Find_Inv_Type(inv_type);
    return type ? type->Dict_Id : std::string_view();
}

// Shared by the four entries of Add_Invoice_Dicts. The system prefix flag set here is the one
// C_ABS_INVBefore_Save demands, so an entry without it cannot be used to save an invoice.
void Set_Invoice_Dict(O_Dict& dict, std::string_view dict_id) {
    dict.set_Name(std::string(dict_id));
    dict.set_Fld_Names_Arab("DOC_ID");
    dict.set_master_Table_Info_Name("AR_INV_TBL");
    dict.set_Auto_Type(atContinous);
    dict.F_Use_System_Prefix = Logic_True;
}

// One entry is made per row of Inv_Types, with the data module passed as its owner, so nothing is
// deleted here.
void Add_Invoice_Dicts(plat::Component& data_module) {
    for (const T_Inv_Type& type : Inv_Types)
        Set_Invoice_Dict(*plat::Make<O_Dict>(&data_module), type.Dict_Id);
}

// Builds the object from the two definition tables, then binds the handlers. The lambdas capture
// this, so they belong to this one object and must not be carried over to another.
void TC_DS_ABS_INV::Design() {
    table_Info_name = "AR_INV_TBL";
    Use_Distr = Logic_False;
    for (const T_Inv_Prop_Def& def : Inv_Header_Props) {
        auto* prop = plat::Make<O_Property>(this);
        Setup_Inv_Prop(*prop, def);
        // Numeric header properties start at 0, so a total that the caller does not set counts as
        // nothing in the sums of Complete_Invoice.
        if (def.Type == PROPERTY_NUM) prop->set_AsNum(0);
    }
    auto* attrs = plat::Make<O_Detailed_Attributes>(this);
    attrs->set_Name(std::string(Inv_Lines_Name));
    attrs->Table_Info_name = "SA_INVOICES_ITEMS_TBL";
    attrs->Use_Distr = Logic_False;
    // These are names of header properties; Inv_Line_Props has no column of its own for them.
    for (std::string_view extra : {"Doc_Date", "STORE_ID", "Period_No"})
        attrs->ExtraProperties.Add()->prop_Name = std::string(extra);
    // The keys are asked for through an event because the invoice's type and number are not known
    // yet while the object is being designed.
    attrs->KeyFldsEvent = [this](O_Flds& flds) { Invoice_Items_DetailsKeyFldsEvent(flds); };
    for (const T_Inv_Prop_Def& def : Inv_Line_Props) {
        // The column is set up before it joins the attributes, so it already has its name, type
        // and field when they receive it.
        auto* col = plat::Make<O_Detail_Property>(this);
        Setup_Inv_Prop(*col, def);
        col->set_Detailed_Attributes(attrs);
        if (def.Name == "COUNTER") attrs->Counter_Col = col;
        // The item kind is looked up by the caller and stays in memory.
        if (def.Name == "ITEM_TYPE") col->Saved = Logic_False;
    }
    Before_Save = [this](T_Logic& result) { C_ABS_INVBefore_Save(result); };
    After_Save = [this](T_Logic& result) { C_DS_ABS_INVAfter_Save(result); };
    After_Delete = [this](T_Logic& result) { C_DS_ABS_INVAfter_Delete(result); };
}

// The base Create has to come first: the statements after it dereference properties that Design
// makes, and would find none otherwise.
void TC_DS_ABS_INV::Create() {
    TVoucher_Class::Create();
    // Type and number together identify an invoice, type first. The same pair selects the stored
    // lines, the tax rows and the stock voucher.
    Get_Prop("FLAG_TYPE")->Key_Order = 1;
    Get_Prop("Doc_Id")->Key_Order = 2;
    // The user is still set before each save, but only as a value in memory; this object does not
    // write the column.
    Get_Prop("USER_ID")->Saved = Logic_False;
    Date_Prop = Get_Prop("Doc_Date");
    Descr_AProp = Get_Prop("AREMARKS");
    Descr_LProp = Get_Prop("LREMARKS");
    calc_tax_with_save = true;
    ID_Prop = Get_Prop("Doc_Id");
}

// The dictionary is changed before Doc_Id reloads its settings, because the reload works from the
// Dict_Id just given to the property. With "RC" the object and Doc_Id both end up on AR_RET_CASH.
// An unknown code is still stored in FLAG_TYPE, and its VOU_SIGN becomes 1 at the save.
void TC_DS_ABS_INV::Set_Inv_Type(std::string_view inv_type) {
    if (const T_Inv_Type* type = Find_Inv_Type(inv_type)) Dict_Id = std::string(type->Dict_Id);
    set_prop_astext("FLAG_TYPE", inv_type);
    O_Abs_Property* doc_id = Get_Prop("Doc_Id");
    doc_id->set_Dict_Id(Dict_Id);
    Load_Prop_From_Dict(doc_id);
}

int TC_DS_ABS_INV::delete_stock_data() {
    return Delete_Inv_Stock_Voucher(session_id(), get_prop_astext("FLAG_TYPE"),
                                    get_prop_astext("Doc_Id"));
}

// The lookup result is dereferenced unchecked, so this may be called only once Design has made the
// attributes.
O_Abs_Detail_Class& TC_DS_ABS_INV::Invoice_Items_Details() const {
    return *Detail_By_Id(Inv_Lines_Name);
}

// The line's Doc_Type takes the header's FLAG_TYPE, not the header property that is itself called
// DOC_TYPE. Check_Lines_Total selects by the same pair, so a change of keys has to be made in both
// places.
void TC_DS_ABS_INV::Invoice_Items_DetailsKeyFldsEvent(O_Flds& flds) {
    flds.Add_Text_Fld("Doc_Type", get_prop_astext("FLAG_TYPE"));
    flds.Add_Text_Fld("Doc_Id", get_prop_astext("Doc_Id"));
}

// Shows the message in the object's language and passes on the T_Logic that Show_Error_Msg
// returns, which the save handlers store as their Result.
T_Logic TC_DS_ABS_INV::Show_Result(int code) { return Show_Error_Msg(Language, code); }

// Refuses first and fills in afterwards: the two checks return before any property is changed, and
// Complete_Invoice runs last. Result is written only on a refusal, so otherwise it keeps the value
// the caller gave it.
void TC_DS_ABS_INV::C_ABS_INVBefore_Save(T_Logic& Result) {
    ID_Prop = Get_Prop("Doc_Id");
    const O_Dict* dict = Get_Dict_By_Id(session_id(), ID_Prop->Dict_Id());
    // The dictionary is the one Set_Inv_Type put on Doc_Id. Without an entry, or with one that
    // does not use the system prefix, the save stops here.
    if (dict == nullptr || dict->F_Use_System_Prefix == Logic_False) {
        Result = Show_Result(DS_Msg_Empty_System_Prefix);
        return;
    }
    if (Is_Empty_Value(get_prop_astext("DISTR_ID"))) {
        Result = Show_Result(DS_Msg_Empty_Distr);
        return;
    }
    F_Owner_Module_Id = "SA";
    set_prop_astext("USER_ID", Get_Session_User_Id(session_id()));
    // The period follows the invoice's own date, not today's, so an invoice saved late still falls
    // in the period of its Doc_Date for the session's company.
    const std::string doc_date = Get_Prop("Doc_Date")->AsDate();
    set_prop_astext("Period_No",
                    Pad_Zero3(std::to_string(Get_Date_Period_Num(
                        session_id(), "SA", Get_Session_Comp_Id(session_id()), doc_date))));
    // Set again at each save from FLAG_TYPE, so a sign put in by the caller does not survive. CR
    // gives 1, RD gives -1, and a code outside the table counts as a sale.
    const T_Inv_Type* type = Find_Inv_Type(get_prop_astext("FLAG_TYPE"));
    Get_Prop("VOU_SIGN")->set_AsNum(type ? type->Sign : 1);
    Complete_Invoice();
}

// Works in three passes: line defaults, the read of the items, then the sums and the tax. It
// changes only the object in memory and relies on the save that follows to store the result.
void TC_DS_ABS_INV::Complete_Invoice() {
    O_Abs_Detail_Class& lines = Invoice_Items_Details();
    const bool new_invoice = Rec_Exist != Logic_True;
    // The columns found once, not per row.
    O_Detail_Property* net_total = lines.Get_Col("Total_Price");
    O_Detail_Property* item_type = lines.Get_Col("ITEM_TYPE");
    O_Detail_Property* dlv_qty = lines.Get_Col("DLV_QTY");
    O_Detail_Property* st_qty = lines.Get_Col("ST_QTY");
    O_Detail_Property* pack_units = lines.Get_Col("P_UNITS_COL");
    O_Detail_Property* gift_type = lines.Get_Col("GIFT_TYPE");
    O_Detail_Property* item_id = lines.Get_Col("ITEM_ID");
    for (int row = 0; row < lines.Rows_Count(); ++row) {
        // Only a new invoice takes its stock quantity as delivered; a saved one keeps the DLV_QTY
        // it has, which may have changed since.
        if (new_invoice) dlv_qty->Set_AsNum(row, st_qty->Get_AsNum(row));
        // Zero pack units become 1 and a blank gift type becomes "0", so the stored lines hold a
        // definite value in both columns.
        if (pack_units->Get_AsNum(row) == 0) pack_units->Set_AsNum(row, 1);
        if (Is_Empty_Text(gift_type->Get_AsText(row))) gift_type->Set_AsText(row, "0");
    }
    // Read afresh at each save, since the lines may have changed. The member keeps the rows for
    // Write_Inv_Taxes, which runs after the save and does not read them again.
    F_Item_Rows = Read_Inv_Item_Rows(session_id(), *item_id);
    const T_Inv_Item_Rows& items = F_Item_Rows;
    long double non_stock = 0, taxed_base = 0;
    // The two sums take the item kind from different places: non_stock from the ITEM_TBL row just
    // read, taxed_base from the line's own ITEM_TYPE, which the caller fills in memory. A line
    // whose ITEM_TYPE is left blank therefore counts as taxed, and an item that was not found adds
    // nothing to non_stock.
    for (int row = 0; row < lines.Rows_Count(); ++row) {
        const auto item = items.find(item_id->Get_AsText(row));
        if (item != items.end() && item->second.Item_Type == "1")
            non_stock += net_total->Get_AsNum(row);
        if (Trim_Text(item_type->Get_AsText(row)) != "1") taxed_base += net_total->Get_AsNum(row);
    }
    Get_Prop("NON_STOCK_TOTAL")->set_AsNum(non_stock);
    // A date the caller has set is kept; only an empty one falls back to the invoice date.
    if (Is_Empty_Value(get_prop_astext("OFFER_CALC_DATE")))
        Get_Prop("OFFER_CALC_DATE")->set_AsDate(Get_Prop("Doc_Date")->AsDate());
    const long double net_val = Get_Prop("NET_VAL")->AsNum();
    // DS_NON_STOCK_NO_TAX picks the base. With NET_VAL 1000, of which 200 is on lines of ITEM_TYPE
    // "1", and a rate of 14, the base is 800 and the tax 112 when it is on; when it is off, the
    // base is 1000 and the tax 140.
    if (calc_tax_with_save) {
        const TC_SA_Params& params = Get_SA_Params();
        const long double base =
            params.Logic("DS_NON_STOCK_NO_TAX") == Logic_True ? taxed_base : net_val;
        Get_Prop("INV_ADD_TAX")->set_AsNum(base * params.Num("DS_INV_TAX_PERCENT") / 100);
    }
    // Done even when the tax was not recomputed, so the net after tax follows a changed NET_VAL.
    // In the example above it is 1112 or 1140.
    Get_Prop("INV_NET_AFTER_TAX")->set_AsNum(Get_Prop("INV_ADD_TAX")->AsNum() + net_val);
}

// Sums the lines as stored, not as held in memory, so it has a meaning only after they are
// written. That is why it belongs to the after-save step.
int TC_DS_ABS_INV::Check_Lines_Total() {
    const Text_Lines lines{"select SUM(NET_TOTAL) as TOTAL_DETAIL", "from &SA_INVOICES_ITEMS_TBL",
                           "where DOC_TYPE = " + Sql_Text_Literal(get_prop_astext("FLAG_TYPE")),
                           "  and DOC_ID = " + Sql_Text_Literal(get_prop_astext("Doc_Id"))};
    O_Data_Table rows;
    if (const int result = Sql_Lines_To_Data_Table(session_id(), lines, rows); result != 0)
        return result;
    // SUM without GROUP BY returns one row even when no line matches; the row count test covers a
    // table that came back empty.
    const long double total = rows.Rows_Count() > 0 ? rows.Get_Cell_AsNum("TOTAL_DETAIL", 0) : 0;
    // Both sides are compared at the currency's decimals, so the tiny remainders of adding up many
    // lines do not refuse an invoice.
    return Num_Equal_Round(Currency_Decimals(), total, Get_Prop("NET_VAL")->AsNum())
               ? 0
               : DS_Msg_Incorrect_Inv_Total;
}

// Each check runs only if the one before gave 0, so the user sees one message, that of the first
// failure. Result is left untouched when all of them pass.
void TC_DS_ABS_INV::C_DS_ABS_INVAfter_Save(T_Logic& Result) {
    int code = Check_Lines_Total();
    if (code == 0) code = Check_Branch_Prefix(get_prop_astext("Doc_Id"));
    // A tax-row write that fails fails the save: the invoice is not kept without its tax rows.
    if (code == 0) code = Write_Inv_Taxes();
    if (code != 0) Result = Show_Result(code);
}

// Builds one header record and one work row per taxed line, then hands both to Save_Inv_Tax_Rows.
// With DS_GENERATE_TAX_INV off it returns 0 and leaves calc_tax_with_save as it is.
int TC_DS_ABS_INV::Write_Inv_Taxes() {
    if (Get_SA_Params().DS_GENERATE_TAX_INV() != Logic_True) return 0;
    // From here on, a further save of this same object keeps INV_ADD_TAX as it stands instead of
    // computing it again in Complete_Invoice.
    calc_tax_with_save = false;
    const std::string inv_type = get_prop_astext("FLAG_TYPE");
    const std::string doc_id = get_prop_astext("Doc_Id");
    const std::string store_id = get_prop_astext("STORE_ID");
    const std::string loc_id = get_prop_astext("LOC_ID");
    const std::string doc_date = Get_Prop("Doc_Date")->AsDate();
    const long double sign = Get_Prop("VOU_SIGN")->AsNum();
    O_Flds header;
    header.Add_Text_Fld("FLAG_TYPE", inv_type);
    header.Add_Text_Fld("DOC_ID", doc_id);
    header.Add_Text_Fld("DISTR_ID", get_prop_astext("DISTR_ID"));
    header.Add_Text_Fld("STORE_ID", store_id);
    header.Add_Text_Fld("SL_LOC_ID", loc_id);
    header.Add_Date_Fld("DOC_DATE", doc_date);
    // The tax header's TOTAL_VAL takes the invoice's NET_VAL, not the invoice property that is
    // also named TOTAL_VAL.
    header.Add_Num_Fld("TOTAL_VAL", Get_Prop("NET_VAL")->AsNum());
    header.Add_Num_Fld("VOU_SIGN", sign);
    header.Add_Logic_Fld("VOID", Logic_False);
    header.Add_Logic_Fld("HELD", Logic_False);

    O_Abs_Detail_Class& lines = Invoice_Items_Details();
    // The items' rows as the before-save step read them, in the same transaction.
    const T_Inv_Item_Rows& items = F_Item_Rows;
    O_Data_Table taxes;
    // Gives the empty table its columns, so it must come before the Column lookups below.
    Make_Inv_Tax_Table(taxes);
    O_Detail_Property* gift_type = lines.Get_Col("GIFT_TYPE");
    O_Detail_Property* item_col = lines.Get_Col("ITEM_ID");
    O_Detail_Property* qty = lines.Get_Col("Qty");
    O_Detail_Property* net_price = lines.Get_Col("Net_Price");
    O_Detail_Property* total_price = lines.Get_Col("Total_Price");
    // The work table's columns found once for all the lines.
    O_Data_Column* doc_type_col = taxes.Column("DOC_TYPE");
    O_Data_Column* doc_id_col = taxes.Column("DOC_ID");
    O_Data_Column* store_col = taxes.Column("STORE_ID");
    O_Data_Column* date_col = taxes.Column("DOC_DATE");
    O_Data_Column* sign_col = taxes.Column("VOU_SIGN");
    O_Data_Column* loc_col = taxes.Column("SL_LOC_ID");
    O_Data_Column* item_id_col = taxes.Column("ITEM_ID");
    O_Data_Column* qty_col = taxes.Column("QTY");
    O_Data_Column* tax_1_col = taxes.Column("TAX_1_PERCENT");
    O_Data_Column* tax_2_col = taxes.Column("TAX_2_PERCENT");
    O_Data_Column* unit_after_col = taxes.Column("UNIT_PRICE_AFTER_TAX");
    O_Data_Column* after_col = taxes.Column("NET_TOTAL_AFTER_TAX");
    for (int line = 0; line < lines.Rows_Count(); ++line) {
        if (gift_type->Get_AsInt(line) == Inv_Gift_Type_No_Tax) continue;
        // Add_Empty_Row's result is one more than the index of the new row, hence the subtraction.
        const int row = taxes.Add_Empty_Row() - 1;
        const std::string item_id = item_col->Get_AsText(line);
        doc_type_col->Set_asText(row, inv_type);
        doc_id_col->Set_asText(row, doc_id);
        store_col->Set_asText(row, store_id);
        date_col->Set_asDate(row, doc_date);
        sign_col->Set_asNum(row, sign);
        loc_col->Set_asText(row, loc_id);
        item_id_col->Set_asText(row, item_id);
        qty_col->Set_asNum(row, qty->Get_AsNum(line));
        // An item missing from the map keeps its row, only without rates being set; the line is
        // not dropped.
        if (const auto item = items.find(item_id); item != items.end()) {
            tax_1_col->Set_asNum(row, item->second.Tax_1_Percent);
            tax_2_col->Set_asNum(row, item->second.Tax_2_Percent);
        }
        unit_after_col->Set_asNum(row, net_price->Get_AsNum(line));
        after_col->Set_asNum(row, total_price->Get_AsNum(line));
    }
    return Save_Inv_Tax_Rows(session_id(), header, taxes);
}

// Uses the type and number the object still holds, so they must not be cleared before this runs.
// Unlike the save handlers it writes Result in either case, taking it from the removal of the
// stock voucher.
void TC_DS_ABS_INV::C_DS_ABS_INVAfter_Delete(T_Logic& Result) {
    Delete_Inv_Tax_Rows(session_id(), get_prop_astext("FLAG_TYPE"), get_prop_astext("Doc_Id"));
    Result = delete_stock_data() == 0 ? Logic_True : Logic_False;
}

}  // namespace qzv
