// The rules of the invoice exchange document that need no form.
#include "invoices/change_inv_rules.h"

#include <cmath>

#include "core/field_records.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/sql_runners.h"
#include "dictionary/detail_objects.h"
#include "directsales/kernel/ds_codes.h"
#include "invoices/ds_abs_inv.h"
#include "invoices/inv_return_rules.h"
#include "invoices/inv_save_rules.h"
#include "shipments/shipment_totals.h"
#include "stock/inv_item_quantities.h"

namespace qzv {

namespace {

// The invoice object of the type, its stored row read when the id names one: whether it exists.
bool Change_Load_Inv(TC_DS_ABS_INV& inv, std::string_view inv_type, std::string_view inv_id) {
    // The object is cleared and given its type even when the answer is false, so
    // Save_Change_Inv_Part can go on to fill it as a new invoice.
    inv.Init_Data();
    inv.Set_Inv_Type(inv_type);
    if (Is_Empty_Text(inv_id)) return false;
    inv.set_prop_astext("Doc_Id", Trim_Text(inv_id));
    // An id that names no stored row also gives false and is then treated like no id at all.
    return inv.Disk2Class_By_Key() == Logic_True;
}

// Deletes the stored invoice of the type and id; 0 when there is none.
int Change_Delete_Inv(std::string_view session_id, std::string_view inv_type,
                      std::string_view inv_id) {
    plat::Owned<TC_DS_ABS_INV> inv{plat::Make<TC_DS_ABS_INV>(nullptr, session_id, "SA")};
    // The row is read first because the deletion works on the loaded object. A missing invoice
    // counts as success, so a document that never had this part can still be deleted.
    if (!Change_Load_Inv(*inv, inv_type, inv_id)) return 0;
    return inv->Del_From_Disk();
}

// The part's header on the invoice object, its totals zero.
void Change_Fill_Header(TC_DS_ABS_INV& inv, const T_Change_Inv_Part& part) {
    inv.set_prop_astext("STORE_ID", part.Store_Id);
    inv.set_prop_astext("DISTR_ID", part.Distr_Id);
    inv.set_prop_astext("ORG_INV_ID", part.Org_Inv_Id);
    inv.set_prop_astext("LOC_ID", part.Loc_Id);
    inv.set_prop_astext("BRANCH_ID", part.Branch_Id);
    inv.Get_Prop("Doc_Date")->set_AsDate(part.Doc_Date);
    inv.Get_Prop("OFFER_CALC_DATE")->set_AsDate(part.Offer_Calc_Date);
    inv.set_prop_astext("DS_SHIPMENT", part.Shipment);
    inv.set_prop_astext("DS_SHIPMENT_COMP", part.Shipment_Comp);
    inv.set_prop_astext("DS_SHIPMENT_PLACE", part.Shipment_Place);
    inv.set_prop_astext("DISTR_REQUESTER", part.Distr_Requester);
    inv.Get_Prop("INV_WEIGHT")->set_AsNum(part.Weight);
    inv.Get_Prop("ACTUAL_WEIGHT")->set_AsNum(part.Actual_Weight);
    // The flag is only ever switched on here. When the part does not ask for it, the object keeps
    // the value it has, including one read from a stored invoice.
    if (part.Void_Pay) inv.Get_Prop("VOID_PAY")->set_AsLogic(Logic_True);
    // Clears what a stored invoice brought along. Change_Fill_Lines sets the first four again
    // afterwards, but not INV_ADD_TAX.
    for (const char* zero : {"NET_VAL", "TOTAL_VAL", "TOTAL_BP", "TOTAL_BV", "INV_ADD_TAX"})
        inv.Get_Prop(zero)->set_AsNum(0);
}

// The part's lines on the invoice object with its totals, and the voucher lines.
void Change_Fill_Lines(TC_DS_ABS_INV& inv, const T_Change_Inv_Part& part, T_Inv_Voucher& voucher) {
    O_Abs_Detail_Class& lines = inv.Invoice_Items_Details();
    long double net = 0, bp = 0, bv = 0;
    for (const T_Change_Inv_Line& line : part.Lines) {
        // Add_Empty_Row answers one more than the index by which the columns address the new row.
        const int row = lines.Add_Empty_Row() - 1;
        // Net_Value is the price of one unit: a Qty of 3 at 20 gives 60. St_Qty plays no part in
        // the money or the BP.
        const long double net_total = line.Qty * line.Net_Value;
        lines.Get_Col("ITEM_ID")->Set_AsText(row, line.Item_Id);
        lines.Get_Col("ST_QTY")->Set_AsNum(row, line.St_Qty);
        lines.Get_Col("Qty")->Set_AsNum(row, line.Qty);
        lines.Get_Col("DS_PRIZE_ROW_ID")->Set_AsText(row, line.Prize_Row_Id);
        lines.Get_Col("ITEM_BP")->Set_AsNum(row, line.Item_Bp);
        lines.Get_Col("ITEM_BV")->Set_AsNum(row, line.Item_Bv);
        lines.Get_Col("P_UNITS_COL")->Set_AsNum(row, 1);
        lines.Get_Col("ITEM_TYPE")->Set_AsText(row, line.Item_Type);
        lines.Get_Col("Item_Cost")->Set_AsNum(row, line.Cost);
        lines.Get_Col("Unit_Price")->Set_AsNum(row, line.Price);
        lines.Get_Col("Disc_Value")->Set_AsNum(row, line.Disc_Val);
        lines.Get_Col("Disc_Ratio")->Set_AsNum(row, line.Disc_Rat);
        lines.Get_Col("Net_Price")->Set_AsNum(row, line.Net_Value);
        lines.Get_Col("Total_Price")->Set_AsNum(row, net_total);
        lines.Get_Col("GIFT_TYPE")->Set_AsText(row, std::to_string(line.Gift_Type));
        lines.Get_Col("OFFER_ITEM_ID")->Set_AsText(row, line.Offer_Item_Id);
        lines.Get_Col("OFFER_ITEM_ID2")->Set_AsText(row, line.Offer2_Item_Id);
        lines.Get_Col("ITEMSET_ROW_COL")->Set_AsText(row, line.Rel_Id);
        net += net_total;
        bp += line.Qty * line.Item_Bp;
        bv += line.Qty * line.Item_Bv;
        T_Inv_Voucher_Line stock;
        stock.Item_Id = line.Item_Id;
        // A Stock_Ratio of 0 or more takes the place of the gift type on the voucher, and a
        // negative one means that there is none. The invoice line keeps its own Gift_Type either
        // way.
        stock.Gift_Type = line.Stock_Ratio >= 0 ? line.Stock_Ratio : line.Gift_Type;
        stock.St_Qty = line.St_Qty;
        stock.Item_Cost = line.Cost;
        // A line that is not meant for the voucher is still handed over, marked as non-stock, so
        // the voucher's lines match the invoice's one for one.
        stock.Non_Stock = !line.Voucher_Line;
        voucher.Lines.push_back(std::move(stock));
    }
    // Totals given with the part win over the sums of the lines. The lines keep their own amounts,
    // so the two may differ in that case.
    if (part.Header_Totals) net = part.Net_Val, bp = part.Total_Bp, bv = part.Total_Bv;
    inv.Get_Prop("NET_VAL")->set_AsNum(net);
    inv.Get_Prop("TOTAL_VAL")->set_AsNum(net);
    inv.Get_Prop("TOTAL_BP")->set_AsNum(bp);
    inv.Get_Prop("TOTAL_BV")->set_AsNum(bv);
}

}  // namespace

std::string_view Change_Org_Inv_Dict_Id(std::string_view org_type) {
    // Every type other than "CR" is named as a cash invoice, an empty one included.
    return Trim_View(org_type) == "CR" ? "AR_CREDIT_INV" : "AR_CASH_INV";
}

std::string_view Change_Shipment_Form_Id(std::string_view org_type) {
    // Here "CA" is the special case and everything else falls to the general form. An unknown type
    // therefore gets the cash invoice's dictionary id above but not the cash shipment form.
    return Trim_View(org_type) == "CA" ? "T_DS_CASH_SHIP" : "T_DS_SHIPMENT";
}

// Both ends count: 1 and 40 are gifts, 0 and 41 are not.
bool Change_Is_Gift_Line(int gift_type) { return gift_type >= 1 && gift_type <= 40; }

long long Change_Bag_Count(long double stock_bp, long double bp_per_bag) {
    // A value of 0 would divide by zero, so 10 takes its place. A stock_bp of 25 then gives 2.5
    // and so 3 bags, while 30 gives exactly 3.
    if (bp_per_bag == 0) bp_per_bag = 10;
    if (stock_bp <= 0) return 0;
    // A whole quotient stays: the rounding removes the noise of the division first.
    return static_cast<long long>(std::ceil(Round_Num(6, stock_bp / bp_per_bag)));
}

int Read_Change_Org_Inv(std::string_view session_id, std::string_view org_type,
                        std::string_view org_id, std::string_view distr_id, O_Flds& row,
                        std::string_view loc_id) {
    Text_Lines lines{
        "select DOC_DATE, VE_DATE, DISTR_ID, STORE_ID, DS_SHIPMENT, DS_SHIPMENT_PLACE,",
        "DS_SHIPMENT_COMP, DISTR_REQUESTER from &AR_INV_TBL A",
        "where A.FLAG_TYPE = " + Sql_Text_Literal(Trim_Text(org_type)),
        "and A.DOC_ID = " + Sql_Text_Literal(Trim_Text(org_id))};
    // The distributor, the location and the branch prefix narrow the search only when they are
    // given. An invoice that exists but fails one of them is answered like one that does not
    // exist.
    if (!Is_Empty_Text(distr_id))
        lines.add("and A.DISTR_ID = " + Sql_Text_Literal(Trim_Text(distr_id)));
    if (!Is_Empty_Text(loc_id))
        lines.add("and A.SL_LOC_ID = " + Sql_Text_Literal(Trim_Text(loc_id)));
    if (const std::string prefix = Branch_Prefix_Like_Filter("A.DOC_ID"); !prefix.empty())
        lines.add("and " + prefix);
    return Get_Sql_Rec(session_id, lines, nullptr, row);
}

int Check_Not_Shipping_Charge_Inv(std::string_view session_id, std::string_view org_type,
                                  std::string_view org_id) {
    // Only credit invoices are looked up; any other type passes without a query.
    if (Trim_View(org_type) != "CR" || Is_Empty_Text(org_id)) return 0;
    O_Flds row;
    const Text_Lines lines{"select DS_SHIPMENT from &DS_SHIPMENT_TBL",
                           "where SHIP_AMOUNT_INV_ID = " + Sql_Text_Literal(Trim_Text(org_id))};
    // The invoice is refused only when a shipment names it as its charge invoice. A failed read,
    // or a row with an empty DS_SHIPMENT, lets it pass.
    return Get_Sql_Rec(session_id, lines, nullptr, row) == 0 &&
                   !Is_Empty_Text(row.AsText("DS_SHIPMENT"))
               ? Change_Msg_Shipping_Charge_Inv
               : 0;
}

long double Org_Inv_Disc_Ratio(std::string_view session_id, std::string_view org_type,
                               std::string_view org_id) {
    O_Flds row;
    const Text_Lines lines{"SELECT MAX(A.DISC_RAT) As DISC_RATIO", "From &SA_Invoices_Items_Tbl A",
                           "Where A.DOC_TYPE = " + Sql_Text_Literal(Trim_Text(org_type)),
                           "And A.DOC_ID = " + Sql_Text_Literal(Trim_Text(org_id))};
    // MAX without grouping yields a row even when no line matches, so this test catches a failed
    // read and not an invoice without lines. The highest ratio among the lines stands for the
    // whole invoice.
    if (Get_Sql_Rec(session_id, lines, nullptr, row) != 0) return 0;
    return Str_To_Num(row.AsText("DISC_RATIO"));
}

int Check_Change_Return_Qty(std::string_view session_id, std::string_view org_type,
                            std::string_view org_id,
                            const std::vector<T_Change_Ret_Qty_Line>& lines,
                            T_Change_Qty_Refusal& refusal) {
    for (const T_Change_Ret_Qty_Line& line : lines) {
        // Lines without an item and lines that carry a Rel_Id are not checked.
        if (Is_Empty_Text(line.Item_Id) || !Is_Empty_Text(line.Rel_Id)) continue;
        T_Sa_Sales_Qty_Rec balance;
        Init_Inv_Item_Balance_Rec(balance);
        // An error of the read is passed on unchanged and refusal is not filled then. Callers
        // should use refusal only after Change_Msg_Return_Qty.
        if (const int read = Get_Inv_Item_Balance(session_id, org_type, org_id, balance,
                                                  line.Gift_Type, "", Trim_Text(line.Item_Id));
            read != 0)
            return read;
        // With 10 invoiced and 4 already returned, 6 may come back: a line of 6 passes, while a
        // line of 7 stops the check with 7 and 6 in refusal.
        const long double returnable = balance.Org_Inv.Inv_Qty - balance.Ret_Inv.Inv_Qty;
        if (line.Qty > returnable) {
            refusal = {Trim_Text(line.Item_Id), line.Qty, returnable};
            return Change_Msg_Return_Qty;
        }
    }
    return 0;
}

std::string Change_Return_Qty_Text(T_Language language, const T_Change_Qty_Refusal& refusal) {
    const std::string qty = Num_To_Str(refusal.Qty);
    const std::string returnable = Num_To_Str(refusal.Returnable);
    // Any language other than ARABIC gets the English text.
    if (language == ARABIC)
        return "الصنف " + refusal.Item_Id + "- كمية المرتجع " + qty + " ,لكن صافة كمية الفاتورة " +
               returnable;
    return "Item " + refusal.Item_Id + " - returned quantity " + qty +
           ", but the invoice's net quantity is " + returnable;
}

// Writes one invoice of the exchange and, if wanted, its stock voucher. The part is both input and
// output: its Inv_Id and Voucher_Id are updated for the caller to store. The first step that fails
// ends the save with its code, and this function itself starts no transaction around the steps.
int Save_Change_Inv_Part(std::string_view session_id, T_Change_Inv_Part& part) {
    plat::Owned<TC_DS_ABS_INV> inv{plat::Make<TC_DS_ABS_INV>(nullptr, session_id, "SA")};
    const bool stored = Change_Load_Inv(*inv, part.Inv_Type, part.Inv_Id);
    if (part.Lines.empty()) {
        // A stored invoice left without lines goes; a new one is not written.
        const int deleted = stored ? inv->Del_From_Disk() : 0;
        // The id is cleared only after a successful deletion, so after an error the part still
        // points to the stored invoice.
        if (deleted == 0) part.Inv_Id.clear();
        return deleted;
    }
    if (stored) {
        // The old lines have to go both from the disk and from the object. Otherwise the new lines
        // would be added behind them and the goods would appear twice. The header row stays, and
        // so the invoice keeps its number.
        if (const int deleted = inv->Invoice_Items_Details().Del_From_Disk(); deleted != 0)
            return deleted;
        inv->Invoice_Items_Details().Init_Data();
    }
    // The header comes before the lines because it sets the totals to zero; in the reverse order
    // the sums of the lines would be lost.
    Change_Fill_Header(*inv, part);
    T_Inv_Voucher voucher;
    voucher.Inv_Type = part.Inv_Type;
    voucher.Doc_Date = part.Doc_Date;
    voucher.Store_Id = part.Store_Id;
    voucher.Distr_Id = part.Distr_Id;
    // Passing the id of an earlier voucher tells the writer which voucher this invoice already
    // has.
    voucher.Voucher_Id = Trim_Text(part.Voucher_Id);
    Change_Fill_Lines(*inv, part, voucher);
    // This and HOLD_PAY must be set before Save2Disk, or they would play no part in the save.
    inv->calc_tax_with_save = part.Show_Tax;
    inv->Get_Prop("HOLD_PAY")->set_AsLogic(Logic_True);
    if (const int saved = inv->Save2Disk(); saved != 0) return saved;
    // A new invoice has its number only after the save, which is why the voucher's Doc_Id is
    // filled so late although its lines were collected earlier.
    part.Inv_Id = Trim_Text(inv->get_prop_astext("Doc_Id"));
    // Without a voucher, the Voucher_Id of the part stays as the caller gave it.
    if (!part.With_Voucher) return 0;
    voucher.Doc_Id = part.Inv_Id;
    if (const int written = Write_Inv_Stock_Voucher(session_id, voucher); written != 0)
        return written;
    // An empty Record_Key after the write means that no voucher is stored, so the part must not
    // keep an id for one.
    part.Voucher_Id = voucher.Record_Key.empty() ? std::string() : voucher.Voucher_Id;
    return 0;
}

int Delete_Change_Inv_Parts(std::string_view session_id, const T_Change_Inv_Doc& doc) {
    const std::string ret_type = Inv_Return_Type(doc.Org_Type);
    // The value has to be read before the return invoice is deleted, because it comes from that
    // invoice's row.
    const long double ret_value = Change_Ret_Inv_Value(session_id, ret_type, doc.Ret_Inv_Id);
    // The steps run as a chain in which the first error skips all the rest. The source invoice is
    // corrected last, once both invoices and both vouchers are gone.
    int result = Change_Delete_Inv(session_id, ret_type, doc.Ret_Inv_Id);
    if (result == 0) result = Change_Delete_Inv(session_id, doc.Org_Type, doc.New_Inv_Id);
    if (result == 0) result = Delete_Inv_Voucher_By_Id(session_id, ret_type, doc.Ret_Voucher_Id);
    if (result == 0)
        result = Delete_Inv_Voucher_By_Id(session_id, doc.Org_Type, doc.New_Voucher_Id);
    // The negative value takes the return back from the source invoice: a return of 150 is booked
    // as -150.
    if (result == 0) result = Book_Ret_On_Source(session_id, doc.Org_Type, doc.Org_Id, -ret_value);
    return result;
}

int Hold_Org_Inv_Pay(std::string_view session_id, std::string_view org_type,
                     std::string_view org_id) {
    // Sets the flag directly in the source invoice's row, without loading the invoice.
    // Save_Change_Inv_Part sets the same flag on the invoices it writes.
    return Exec_Sql_Lines(session_id,
                          {"update &AR_INV_TBL set HOLD_PAY = " + Sql_Text_Literal("1"),
                           "where FLAG_TYPE = " + Sql_Text_Literal(Trim_Text(org_type)),
                           "and DOC_ID = " + Sql_Text_Literal(Trim_Text(org_id))},
                          nullptr);
}

long double Change_Ret_Inv_Value(std::string_view session_id, std::string_view ret_type,
                                 std::string_view ret_id) {
    if (Is_Empty_Text(ret_id)) return 0;
    O_Flds row;
    const Text_Lines lines{"select INV_NET_AFTER_TAX, VOID from &AR_INV_TBL",
                           "where FLAG_TYPE = " + Sql_Text_Literal(Trim_Text(ret_type)),
                           "and DOC_ID = " + Sql_Text_Literal(Trim_Text(ret_id))};
    // A failed read gives 0, just like a return that was never made, so the caller gets no sign of
    // the error.
    if (Get_Sql_Rec(session_id, lines, nullptr, row) != 0) return 0;
    // A voided return counts for nothing, so Delete_Change_Inv_Parts takes nothing back from the
    // source invoice for it.
    if (Trim_Text(row.AsText("VOID")) == "1") return 0;
    return Str_To_Num(row.AsText("INV_NET_AFTER_TAX"));
}

int Update_Change_Shipment_Totals(std::string_view session_id, std::string_view shipment_id) {
    // An exchange without a shipment has no totals to update and counts as success.
    if (Is_Empty_Text(shipment_id)) return 0;
    return Update_Shipment_Totals(session_id, Trim_Text(shipment_id));
}

}  // namespace qzv
