/*
 * Holds the registration steps that work from plain values, so that a form can run them one by
 * one. The checks return an answer and write nothing. The two writers each build a document
 * object, fill its properties and lines, save it, and hand the resulting number back through the
 * caller's struct. They share no state and return 0 or a failure code. Neither opens a transaction
 * here, so what was written before a failure is the caller's to undo.
 */
#include "directsales/kernel/distr_registration.h"

#include "core/basic_sessions.h"
#include "core/field_records.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/companies.h"
#include "data/query.h"
#include "data/record_reads.h"
#include "data/sql_runners.h"
#include "dictionary/detail_objects.h"
#include "dictionary/dictionary_lists.h"
#include "directsales/kernel/stock_queries.h"
#include "directsales/kernel/year_status.h"
#include "invoices/ds_abs_inv.h"
#include "stock/stock_voucher.h"

namespace qzv {

namespace {

constexpr std::string_view Kit_Trans_Type = "ST_IS_STO_O";
constexpr std::string_view Kit_Voucher_Dict = "ST_OUT_ST_VOU_ID";

// The voucher of the kit's type and number read back; '1' when it is stored.
bool Load_Kit_Voucher(TC_ST_ABS_STOCK_OUT_VOU& voucher, std::string_view voucher_id) {
    // The read goes by key, so both key properties must be set before it.
    voucher.Transaction_Type->set_AsText(Kit_Trans_Type);
    voucher.Voucher_Id->set_AsText(voucher_id);
    return voucher.Disk2Class_By_Key() == Logic_True;
}

}  // namespace

// The blank (32) lies just below the refused range and "A" (65) just above it. "Ali 2" is refused
// for the "2" (50), and "O'Neil" for the apostrophe (39). Bytes of non-ASCII UTF-8 letters fall
// outside the range whether char is signed or not. An empty text passes.
int Check_Distr_Name(std::string_view text) {
    for (const char c : text)
        if (c >= 33 && c <= 64) return Distr_Msg_Invalid_Name;
    return 0;
}

// The column name goes into the statement as it stands, so it must be a column of the table and
// not typed text; the value and the id are quoted as literals. Leaving out the distributor's own
// row lets him be saved again with his value unchanged.
bool Distr_Value_Taken(std::string_view session_id, std::string_view column, std::string_view value,
                       std::string_view distr_id) {
    const Text_Lines lines{"Select COUNT(DISTR_ID) As DISTR_COUNT ", "From &DS_DISTR_TBL A",
                           "Where A." + std::string(column) + " = " + Sql_Text_Literal(value),
                           "And A.DISTR_ID <> " + Sql_Text_Literal(distr_id)};
    return Get_Sql_Int(session_id, lines, "DISTR_COUNT") > 0;
}

// Period 5 gives 4; periods 2 and 1 both give 1, as does a result of 0 or below, so the month is
// never under 1.
int Distr_Join_Month(std::string_view session_id, std::string_view join_date) {
    const int period =
        Get_Date_Period_Num(session_id, "SA", Get_Session_Comp_Id(session_id), join_date);
    return period - 1 < 1 ? 1 : period - 1;
}

// With join month 4, an existing distributor is marked when the shift period is 5; with 6 he gets
// his status back normalised and otherwise unchanged.
std::string Distr_Saved_Year_Status(std::string_view year_status, int join_month, int shift_period,
                                    bool is_new) {
    const std::string normal = Normalize_Year_Status(year_status);
    if (!is_new && shift_period - 1 != join_month) return normal;
    return Set_Year_Status_Month("N", join_month, normal);
}

int Issue_Distr_Starter_Kit(plat::Component* owner, std::string_view session_id,
                            T_Distr_Starter_Kit& kit) {
    O_Flds package;
    package.Add_Text_Fld("PACKAGE_UNIT_ID", kit.Package);
    // Returns before any earlier voucher is looked up, so that voucher and its number in the kit
    // stay as they were.
    if (Trim_Text(kit.Package).empty() ||
        Table_Rec_Found(session_id, "DS_PACKAGE_UNIT_TBL", &package, "") != 0)
        return 0;
    plat::Owned<TC_ST_ABS_STOCK_OUT_VOU> voucher{
        plat::Make<TC_ST_ABS_STOCK_OUT_VOU>(owner, session_id, "SA")};
    voucher->owner_form_key = kit.Distr_Id;
    voucher->owner_form_op = foSave;
    // The same object serves for the old voucher and the new one: once the old is deleted, its
    // detail is initialised again before new lines are added. The old number stays in the kit and
    // is used again below, also when no such voucher was found.
    if (!Trim_Text(kit.Voucher_Id).empty() && Load_Kit_Voucher(*voucher, kit.Voucher_Id)) {
        if (const int deleted = voucher->Del_From_Disk(); deleted != 0) return deleted;
        voucher->Init_Detail_Data();
    }
    voucher->Transaction_Type->set_AsText(Kit_Trans_Type);
    if (Trim_Text(kit.Voucher_Id).empty()) {
        // Bound to the dictionary, the save numbers the voucher.
        if (O_Dict* numbering = Get_Dict_By_Id(session_id, Kit_Voucher_Dict)) {
            voucher->Voucher_Id->set_Dict_Id(Kit_Voucher_Dict);
            voucher->Voucher_Id->Load_From_Dict(numbering);
        } else
            kit.Voucher_Id = kit.Distr_Id;
    }
    // Still blank here when the dictionary is to give the number.
    voucher->Voucher_Id->set_AsText(kit.Voucher_Id);
    voucher->Store_Id->set_AsText(kit.Store);
    voucher->Date_Prop->set_AsDate(kit.Date);
    voucher->Get_Prop("V_DISTR_ID")->set_AsText(kit.Doc_Type);
    voucher->Descr_AProp->set_AsText("سند صرف الباقة الأولية للعضو رقم " + kit.Distr_Id);
    voucher->Descr_LProp->set_AsText("Starter Kit For Distr No : " + kit.Distr_Id);

    const Text_Lines lines{"Select A.ITEM_ID, A.QTY", "From &DS_PACKAGE_UNIT_ITEMS_TBL A",
                           "Where A.PACKAGE_UNIT_ID = " + Sql_Text_Literal(kit.Package),
                           "Order By A.COUNTER"};
    O_Query rows;
    if (const int opened = Open_Sql_Lines(session_id, lines, nullptr, rows); opened != 0)
        return opened;
    int added = 0;
    for (; !rows.Eof(); rows.Next()) {
        const std::string item = rows.AsText_trim("ITEM_ID");
        const long double qty = rows.AsNum("QTY");
        // A row is issued whole or skipped: a quantity of 3 against a balance of 2 is left out,
        // while 2 against 2 goes on.
        if (!kit.Issue_Without_Stock && qty > Get_Item_Stock_Balance(session_id, kit.Store, item))
            continue;
        voucher->Add_Line(item, qty, Get_ST_Item_Cost(session_id, item));
        ++added;
    }
    // An earlier voucher may already be deleted by now, so the number is cleared rather than left
    // naming it.
    if (added == 0) {
        kit.Voucher_Id.clear();
        return 0;
    }
    if (const int saved = voucher->Save2Disk(); saved != 0) return saved;
    // Read back only after the save, which may have given the number.
    kit.Voucher_Id = Trim_Text(voucher->Voucher_Id->AsText());
    // A voucher without a number could never be found again: the save is refused.
    return kit.Voucher_Id.empty() ? -1174 : 0;
}

int Write_Distr_Fees_Invoice(plat::Component* owner, std::string_view session_id,
                             T_Distr_Fees_Invoice& fees) {
    plat::Owned<TC_DS_ABS_INV> inv{plat::Make<TC_DS_ABS_INV>(owner, session_id, "SA")};
    inv->Set_Inv_Type(fees.Credit ? "CR" : "CA");
    inv->owner_form_key = fees.Distr_Id;
    inv->owner_form_op = foSave;
    if (fees.Credit) inv->set_prop_astext("DS_SHIPMENT", fees.Shipment);
    inv->set_prop_astext("DISTR_ID", fees.Distr_Id);
    inv->set_prop_astext("DISTR_REQUESTER", fees.Distr_Id);
    inv->set_prop_astext("LOC_ID", fees.Service_Center);
    inv->Get_Prop("Doc_Date")->set_AsDate(fees.Date);
    inv->Get_Prop("OFFER_CALC_DATE")->set_AsDate(fees.Date);
    inv->set_prop_astext("AREMARKS", "فاتورة إشتراك موزع");
    inv->set_prop_astext("LREMARKS", "Distr. Fees Invoice");
    inv->set_prop_astext("STORE_ID", fees.Store);

    O_Abs_Detail_Class& lines = inv->Invoice_Items_Details();
    // The new row's index is the call's result less 1; the column setters below use it.
    const int row = lines.Add_Empty_Row() - 1;
    lines.Get_Col("ITEM_ID")->Set_AsText(row, fees.Item);
    for (const char* col : {"Qty", "ST_QTY", "P_UNITS_COL"}) lines.Get_Col(col)->Set_AsNum(row, 1);
    // The quantity is 1, so the unit, total and net prices are all the fee.
    for (const char* col : {"Unit_Price", "Total_Price", "Net_Price"})
        lines.Get_Col(col)->Set_AsNum(row, fees.Fees);
    for (const char* col : {"ITEM_BP", "ITEM_BV"}) lines.Get_Col(col)->Set_AsNum(row, 0);

    for (const char* prop : {"NET_VAL", "TOTAL_VAL"}) inv->Get_Prop(prop)->set_AsNum(fees.Fees);
    for (const char* prop : {"TOTAL_BP", "TOTAL_BV"}) inv->Get_Prop(prop)->set_AsNum(0);
    inv->Get_Prop("INV_ADD_TAX")->set_AsNum(fees.Tax);
    // The tax is the caller's figure and is not part of the line: fees of 100 with a tax of 15
    // give a net of 100 and 115 after tax.
    inv->Get_Prop("INV_NET_AFTER_TAX")->set_AsNum(fees.Fees + fees.Tax);
    inv->calc_tax_with_save = false;
    inv->Set_Owner_IS_Other();
    if (const int saved = inv->Save2Disk(); saved != 0) return saved;
    // Set only after a successful save; on failure the caller's value is left as it was.
    fees.Inv_Id = Trim_Text(inv->Get_Prop("Doc_Id")->AsText());
    return 0;
}

}  // namespace qzv
