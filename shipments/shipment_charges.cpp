// The shipping charge and its invoice.
#include "shipments/shipment_charges.h"

#include <string>

#include "core/data_table.h"
#include "core/field_records.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/error_log.h"
#include "data/record_reads.h"
#include "data/sql_runners.h"
#include "dictionary/code_services.h"
#include "dictionary/detail_objects.h"
#include "directsales/kernel/sa_params.h"
#include "invoices/ds_abs_inv.h"
#include "shipments/shipment_lookups.h"
#include "shipments/shipment_totals.h"
#include "stock/inv_item_quantities.h"

namespace qzv {

namespace {

// The line kind of the fees item on a charge invoice.
constexpr std::string_view Charge_Gift_Type = "51";

// Read from the parameters at each call. With no fees item set, no charge invoice or return is
// written.
std::string Fees_Item() { return Trim_Text(Get_SA_Params().Text("DS_SHIPMENT_FEES_ITEM")); }

// A charge document object of the type, owned as the writer says; loaded when the id names a
// stored one: whether it exists.
bool Load_Charge_Doc(TC_DS_ABS_INV& inv, const T_Charge_Writer& writer, std::string_view type,
                     std::string_view doc_id) {
    // These settings apply to new and stored documents alike, so they are made before the id is
    // looked at. On false the object is still ready to be filled as a new document.
    inv.Set_Inv_Type(type);
    inv.owner_form_key = writer.Key;
    inv.owner_form_op = writer.Op;
    // The tax is worked out here and put in by Fill_Charge_Amounts, so saving must not calculate
    // it again.
    inv.calc_tax_with_save = false;
    if (Is_Empty_Value(doc_id)) return false;
    inv.set_prop_astext("Doc_Id", Trim_Text(doc_id));
    return inv.Disk2Class_By_Key() == Logic_True;
}

plat::Owned<TC_DS_ABS_INV> New_Charge_Doc(std::string_view session_id,
                                          const T_Charge_Writer& writer) {
    return plat::Owned<TC_DS_ABS_INV>{plat::Make<TC_DS_ABS_INV>(writer.Owner, session_id, "SA")};
}

void Fill_Charge_Header(TC_DS_ABS_INV& inv, const T_Charge_Doc& doc) {
    // The one distributor is written both as the document's distributor and as its requester, and
    // the one date below as both the document date and the offer date.
    inv.set_prop_astext("DISTR_ID", doc.Distr_Id);
    inv.set_prop_astext("DISTR_REQUESTER", doc.Distr_Id);
    inv.set_prop_astext("LOC_ID", doc.Loc_Id);
    inv.set_prop_astext("STORE_ID", doc.Store_Id);
    inv.set_prop_astext("BRANCH_ID", doc.Branch_Id);
    inv.Get_Prop("Doc_Date")->set_AsDate(doc.Date);
    inv.Get_Prop("OFFER_CALC_DATE")->set_AsDate(doc.Date);
    inv.set_prop_astext("DS_SHIPMENT", doc.Shipment);
}

// The one line of the fees item at the amount, in the last line or a new one; the header's
// amounts with the tax given.
void Fill_Charge_Amounts(TC_DS_ABS_INV& inv, long double amount, long double tax) {
    O_Abs_Detail_Class& lines = inv.Invoice_Items_Details();
    // Add_Empty_Row's result less one is taken as the new row's index. A document with three lines
    // has its line at index 2 overwritten, while one without lines gets a new one.
    const int row = lines.Rows_Count() > 0 ? lines.Rows_Count() - 1 : lines.Add_Empty_Row() - 1;
    lines.Get_Col("ITEM_ID")->Set_AsText(row, Fees_Item());
    lines.Get_Col("GIFT_TYPE")->Set_AsText(row, Charge_Gift_Type);
    // With a quantity of 1, the unit, total and net prices can all be the same amount.
    for (const char* col : {"Qty", "ST_QTY", "P_UNITS_COL"}) lines.Get_Col(col)->Set_AsNum(row, 1);
    for (const char* col : {"Unit_Price", "Total_Price", "Net_Price"})
        lines.Get_Col(col)->Set_AsNum(row, amount);
    for (const char* col : {"ITEM_BP", "ITEM_BV"}) lines.Get_Col(col)->Set_AsNum(row, 0);
    for (const char* prop : {"NET_VAL", "TOTAL_VAL"}) inv.Get_Prop(prop)->set_AsNum(amount);
    // The charge invoice carries the shipment's number and type CR, so Read_Weight_Price_Input
    // sums its TOTAL_BP with the others. Zero keeps the charge from influencing its own discount.
    for (const char* prop : {"TOTAL_BP", "TOTAL_BV"}) inv.Get_Prop(prop)->set_AsNum(0);
    inv.Get_Prop("INV_ADD_TAX")->set_AsNum(tax);
    // The tax is added on top of the net: an amount of 50 with a tax of 7 gives 57, while NET_VAL
    // stays 50.
    inv.Get_Prop("INV_NET_AFTER_TAX")->set_AsNum(amount + tax);
}

void Set_Charge_Invoice_Remarks(TC_DS_ABS_INV& inv) {
    inv.set_prop_astext("AREMARKS", "فاتورة مصروفات الشحن");
    inv.set_prop_astext("LREMARKS", "Shipment exp. inv.");
}

int Delete_Charge_Doc(std::string_view session_id, const T_Charge_Writer& writer,
                      std::string_view type, std::string_view doc_id) {
    // An empty id, or one that names no stored document, counts as success because there is
    // nothing to delete.
    if (Is_Empty_Value(doc_id)) return 0;
    auto inv = New_Charge_Doc(session_id, writer);
    if (!Load_Charge_Doc(*inv, writer, type, doc_id)) return 0;
    inv->Set_Owner_IS_Other();
    return inv->Del_From_Disk();
}

std::string Shipment_Literal_Of(std::string_view shipment_id) {
    return Sql_Text_Literal(Trim_Text(shipment_id));
}

}  // namespace

T_Weight_Price Calc_Weight_Price(std::string_view session_id, const T_Weight_Price_Input& input,
                                 const O_Data_Table& fee_slices) {
    T_Weight_Price price;
    // No charge wins over everything, even a fixed amount. After it a fixed amount wins over the
    // weight, and with neither of them the price stays as it was initialised.
    if (input.No_Charge) return price;
    if (input.Fixed_Amount > 0)
        price.Price = input.Fixed_Amount;
    else if (input.Weight > 0)
        price.Price = Calc_Shipping_Charge(session_id, input.Loc_Id, input.Place, input.Company,
                                           input.Weight, input.Supplement);
    if (price.Price > 0 && fee_slices.Rows_Count() > 0) {
        price.Disc_Ratio = Get_Ship_Fees_Disc_Ratio(fee_slices, input.Total_BP);
        if (price.Disc_Ratio > 0) {
            // The ratio is a percentage. A price of 80 with a ratio of 25 gives a discount of 20
            // and leaves 60. The discount must be taken from the full price, before the next line
            // lowers it.
            price.Disc_Amount = price.Disc_Ratio * price.Price / 100;
            price.Price -= price.Disc_Amount;
        }
    }
    return price;
}

int Read_Weight_Price_Input(std::string_view session_id, std::string_view shipment_id,
                            long double weight, T_Weight_Price_Input& input) {
    const std::string shipment = Shipment_Literal_Of(shipment_id);
    // The left join keeps a shipment whose type has no row. The inner select totals the points of
    // the shipment's CR invoices that are not void, and this total later picks the discount slice.
    const Text_Lines lines{
        "Select SHIP.SL_LOC_ID, SHIP.DS_SHIPMENT_PLACE, SHIP.DS_SHIPMENT_COMP,",
        "       SHIP_TYPE.IS_SUPPLEMENT, SHIP_TYPE.SHIPPING_AMOUNT, SHIP_TYPE.NO_SHIPPING_CHARGE,",
        "       (Select SUM(INV.TOTAL_BP) From &AR_INV_TBL INV",
        "        Where INV.DS_SHIPMENT = " + shipment + " And INV.FLAG_TYPE = " +
            Sql_Text_Literal("CR") + " And " + Inv_Not_Void_Condition("INV") + ") AS SUM_BP",
        "From &DS_SHIPMENT_TBL SHIP",
        "Left Join &DS_SHIPMENT_TYPE_TBL SHIP_TYPE On SHIP_TYPE.DS_SHIPMENT_TYPE = "
        "SHIP.DS_SHIPMENT_TYPE",
        "Where SHIP.DS_SHIPMENT = " + shipment};
    O_Flds row;
    // On failure the code is passed on and the input is left untouched.
    if (const int result = Get_Sql_Rec(session_id, lines, nullptr, row); result != 0) return result;
    input.No_Charge = Trim_Text(row.AsText("NO_SHIPPING_CHARGE")) == "1";
    input.Fixed_Amount = Str_To_Num(row.AsText("SHIPPING_AMOUNT"));
    input.Supplement = Trim_Text(row.AsText("IS_SUPPLEMENT")) == "1" ? Logic_True : Logic_False;
    // The weight comes from the caller, not from the stored shipment, so a weight not saved yet
    // can be priced.
    input.Weight = weight;
    input.Loc_Id = row.AsText("SL_LOC_ID");
    input.Place = row.AsText("DS_SHIPMENT_PLACE");
    input.Company = row.AsText("DS_SHIPMENT_COMP");
    input.Total_BP = Str_To_Num(row.AsText("SUM_BP"));
    return 0;
}

long double Charge_Invoice_Tax(long double amount) {
    // A percentage of the net amount: 200 at 15 percent gives 30, before rounding to the local
    // currency.
    return Round_Local_Amount(amount * Get_SA_Params().Num("DS_SHIP_INV_TAX_PERCENT") / 100);
}

int Write_Charge_Invoice(std::string_view session_id, const T_Charge_Writer& writer,
                         const T_Charge_Doc& doc, long double amount, std::string& inv_id) {
    // A zero amount matters only when there is an invoice to remove; with no id there is nothing
    // to do. Without a distributor nothing is written, changed or deleted.
    if ((amount == 0 && Is_Empty_Value(inv_id)) || Is_Empty_Value(doc.Distr_Id)) return 0;
    if (Is_Empty_Value(Fees_Item())) {
        inv_id.clear();
        return 0;
    }
    auto inv = New_Charge_Doc(session_id, writer);
    const bool exists = Load_Charge_Doc(*inv, writer, "CR", inv_id);
    // An invoice already at this amount after rounding is left as it is, so a changed date, store
    // or distributor alone does not rewrite it.
    if (exists && amount > 0 &&
        Round_Local_Amount(amount) == Round_Local_Amount(inv->Get_Prop("NET_VAL")->AsNum()))
        return 0;
    inv->Set_Owner_IS_Other();
    // A zero amount removes the invoice. The id is cleared when the delete succeeds or the invoice
    // was already gone, and kept when the delete fails so that the caller still points at the
    // stored document.
    if (amount == 0) {
        const int deleted = exists ? inv->Del_From_Disk() : 0;
        if (deleted == 0) inv_id.clear();
        return deleted;
    }
    // The stored lines and the stock data go before the invoice is filled again. Init_Data then
    // empties the lines in memory; otherwise Fill_Charge_Amounts would overwrite the last old line
    // and leave the others beside it.
    if (exists && inv->Invoice_Items_Details().Rows_Count() > 0) {
        if (const int deleted = inv->Invoice_Items_Details().Del_From_Disk(); deleted != 0)
            return deleted;
        if (const int deleted = inv->delete_stock_data(); deleted != 0) return deleted;
        inv->Invoice_Items_Details().Init_Data();
    }
    Fill_Charge_Header(*inv, doc);
    Set_Charge_Invoice_Remarks(*inv);
    Fill_Charge_Amounts(*inv, amount, Charge_Invoice_Tax(amount));
    if (const int saved = inv->Save2Disk(); saved != 0) return saved;
    // Read back after the save because a new invoice has no id before it. A failed save returns
    // earlier and leaves the caller's id unchanged.
    inv_id = Trim_Text(inv->get_prop_astext("Doc_Id"));
    return 0;
}

int Reprice_Charge_Invoice(std::string_view session_id, const T_Charge_Writer& writer,
                           std::string_view shipment_id) {
    O_Flds row;
    const Text_Lines lines{"Select WEIGHT_PRICE, SHIP_AMOUNT_INV_ID From &DS_SHIPMENT_TBL",
                           "Where DS_SHIPMENT = " + Shipment_Literal_Of(shipment_id)};
    // A shipment that cannot be read gives 0, the same as one without a charge invoice: there is
    // nothing to reprice.
    if (Get_Sql_Rec(session_id, lines, nullptr, row) != 0) return 0;
    const std::string inv_id = Trim_Text(row.AsText("SHIP_AMOUNT_INV_ID"));
    if (Is_Empty_Value(inv_id) || Is_Empty_Value(Fees_Item())) return 0;
    auto inv = New_Charge_Doc(session_id, writer);
    if (!Load_Charge_Doc(*inv, writer, "CR", inv_id)) return 0;
    // The price comes from the stored shipment row, so a new price must be saved there before this
    // is called.
    const long double amount = Str_To_Num(row.AsText("WEIGHT_PRICE"));
    inv->Set_Owner_IS_Other();
    // Only the shipment, the remarks and the amounts are set. The date, distributor, store and
    // branch stay as stored, and the last line is overwritten in place, unlike the full rewrite in
    // Write_Charge_Invoice.
    inv->set_prop_astext("DS_SHIPMENT", Trim_Text(shipment_id));
    Set_Charge_Invoice_Remarks(*inv);
    Fill_Charge_Amounts(*inv, amount, Charge_Invoice_Tax(amount));
    return inv->Save2Disk();
}

int Write_Charge_Return(std::string_view session_id, const T_Charge_Writer& writer,
                        const T_Charge_Doc& doc, std::string_view charge_inv_id, long double amount,
                        std::string& ret_id) {
    // A zero amount writes nothing and leaves an existing return and its id alone; removing one is
    // left to Delete_Charge_Return.
    if (amount == 0 || Is_Empty_Value(Fees_Item())) return 0;
    auto inv = New_Charge_Doc(session_id, writer);
    // The result is not needed: a stored return is loaded and filled again, and an empty or
    // unknown id leaves a new document that is filled the same way.
    Load_Charge_Doc(*inv, writer, "RD", ret_id);
    inv->set_owner_form_name("T_DS_SHIPMENT");
    // Replaces the operation that Load_Charge_Doc copied from the writer, so it has to come after
    // that call.
    inv->owner_form_op = foSaveModify;
    inv->Set_Owner_IS_Other();
    Fill_Charge_Header(*inv, doc);
    inv->set_prop_astext("ORG_INV_ID", Trim_Text(charge_inv_id));
    // The return carries no tax, so its net after tax equals the amount.
    Fill_Charge_Amounts(*inv, amount, 0);
    if (const int saved = inv->Save2Disk(); saved != 0) return saved;
    ret_id = Trim_Text(inv->get_prop_astext("Doc_Id"));
    return 0;
}

int Delete_Charge_Return(std::string_view session_id, const T_Charge_Writer& writer,
                         std::string_view ret_id) {
    return Delete_Charge_Doc(session_id, writer, "RD", ret_id);
}

int Delete_Charge_Invoice(std::string_view session_id, const T_Charge_Writer& writer,
                          std::string_view inv_id) {
    // The id is passed as a view and cannot be cleared here, so a caller that keeps it has to
    // clear its own copy.
    return Delete_Charge_Doc(session_id, writer, "CR", inv_id);
}

int Remove_Charge_Invoice_Stock_Items(std::string_view session_id, std::string_view shipment_id,
                                      std::string_view flag_type, std::string_view inv_id) {
    if (Is_Empty_Value(inv_id)) return 0;
    O_Flds voucher;
    // The stock voucher is found by the invoice it came from together with the invoice's type. No
    // such voucher means nothing to remove, and the result is 0.
    const Text_Lines find{"Select TRANS_TYPE, VOU_ID From &ST_TRANS_HEADERS_TBL",
                          "Where ORG_VOU = " + Sql_Text_Literal(Trim_Text(inv_id)) +
                              " And TRNSF_TYPE = " + Sql_Text_Literal(Trim_Text(flag_type))};
    if (Get_Sql_Rec(session_id, find, nullptr, voucher) != 0) return 0;
    const std::string vou_id = Trim_Text(voucher.AsText("VOU_ID"));
    // Deletes the voucher's detail rows only; its header row stays. Type and number are both
    // needed to pick out the voucher.
    const Text_Lines remove{
        "Delete From &ST_TRANS_DETAILS_TBL",
        "Where TRANS_TYPE = " + Sql_Text_Literal(Trim_Text(voucher.AsText("TRANS_TYPE"))) +
            " And VOU_ID = " + Sql_Text_Literal(vou_id)};
    const int result = Exec_Sql_Lines(session_id, remove, nullptr);
    // Logged after the delete whatever its outcome; the caller learns of a failure from the
    // returned code.
    Write_Err_Log(session_id, "Shipment [" + std::string(shipment_id) +
                                  "] - Stock Voucher items for shipment inv amount Id [" +
                                  std::string(inv_id) + "] - is found with stock id " + vou_id +
                                  " and the system delete its items");
    return result;
}

int Remove_Shipment_Charge_Stock_Items(std::string_view session_id, std::string_view shipment_id) {
    O_Flds row;
    const Text_Lines lines{"Select SHIP_AMOUNT_INV_ID From &DS_SHIPMENT_TBL",
                           "Where DS_SHIPMENT = " + Shipment_Literal_Of(shipment_id)};
    if (Get_Sql_Rec(session_id, lines, nullptr, row) != 0) return 0;
    // A shipment without a charge invoice passes an empty id, which the called function answers
    // with 0.
    return Remove_Charge_Invoice_Stock_Items(session_id, shipment_id, "CR",
                                             Trim_Text(row.AsText("SHIP_AMOUNT_INV_ID")));
}

}  // namespace qzv
