// The quantities of an item on an invoice.
#include "stock/inv_item_quantities.h"

#include <initializer_list>

#include "core/data_table.h"
#include "core/sql_pieces.h"
#include "data/record_reads.h"
#include "data/sql_runners.h"

namespace qzv {

namespace {

// Appends the lines.
void Add_Sql_Lines(Text_Lines& lines, std::initializer_list<std::string> more) {
    for (const std::string& line : more) lines.add(line);
}

// The line-kind condition on invoice lines (alias A); empty for all kinds.
std::string Inv_Gift_Condition(int gift) {
    // An empty answer means no condition, and the caller then adds no line at all.
    if (gift >= 100) return {};
    // The null test is needed because a comparison with null is not true in SQL: without it, lines
    // with no GIFT_TYPE would drop out of the sold quantity.
    if (gift == 0)
        return "And (A.GIFT_TYPE <= " + Sql_Text_Literal("0") + " or A.GIFT_TYPE is NULL)";
    return "And A.GIFT_TYPE = " + Sql_Text_Literal(std::to_string(gift));
}

// The line-kind condition on stock lines (alias ST_IT); empty for all kinds.
std::string Stock_Gift_Condition(int gift) {
    // Mirrors the invoice-side condition on RATIO, except below zero: for gift -1 this side takes
    // "-1" and null, while the invoice side takes "-1" alone.
    if (gift >= 100) return {};
    const std::string kind = Sql_Text_Literal(std::to_string(gift));
    if (gift > 0) return "And ST_IT.RATIO = " + kind;
    return "And (ST_IT.RATIO = " + kind + " or ST_IT.RATIO is NULL)";
}

// The lines of invoice documents (A) joined to their non-void headers (B), of the item, kind
// and batch.
Text_Lines Inv_Lines_Select(std::string_view fields, int gift, std::string_view batch_id,
                            std::string_view item_id) {
    // Ends inside the Where clause, so callers append further "And ..." lines first and any Group
    // By, Having or Order By last. The aliases A and B are part of the contract, as the callers'
    // conditions name them.
    Text_Lines lines;
    Add_Sql_Lines(lines, {"Select " + std::string(fields), "From &SA_INVOICES_ITEMS_TBL A",
                          "     ,&AR_INV_TBL B", "Where B.FLAG_TYPE = A.DOC_TYPE",
                          "And B.DOC_ID = A.DOC_ID", "And " + Inv_Not_Void_Condition("B"),
                          "And A.ITEM_ID = " + Sql_Text_Literal(item_id)});
    if (const std::string kind = Inv_Gift_Condition(gift); !kind.empty()) lines.add(kind);
    if (!batch_id.empty()) lines.add("And A.BATCH_ID = " + Sql_Text_Literal(batch_id));
    return lines;
}

// "(COLUMN = "a" or COLUMN = "b")".
std::string Either_Type(std::string_view column, std::string_view a, std::string_view b) {
    // The parentheses matter because callers put "And " in front: And binds tighter than Or, so
    // without them the second type would match regardless of every other condition.
    const std::string col(column);
    return "(" + col + " = " + Sql_Text_Literal(a) + " or " + col + " = " + Sql_Text_Literal(b) +
           ")";
}

// Reads the two quantity sums and the price of the lines into the record: 0, or -1106 when the
// read gives no row.
int Read_Qty_Rec(std::string_view session_id, const Text_Lines& lines,
                 T_Sa_Sales_Inv_Qty_Rec& rec) {
    // Cleared before the read, so a failure leaves zeros and not the caller's earlier values. An
    // aggregate Select without Group By gives one row even when no line matches, so "no lines" is
    // not the -1106 case.
    Init_Inv_Qty_Rec(rec);
    O_Flds row;
    if (Get_Sql_Rec(session_id, lines, nullptr, row) != 0) return -1106;
    rec.St_Qty = row.get_num("ST_QTY");
    rec.Inv_Qty = row.get_num("QTY");
    rec.Inv_Price = row.get_num("ITEM_PRICE");
    return 0;
}

// Multiplies per line before summing, so lines in different packings add up in one unit: 2 packs
// of 12 and 3 packs of 1 give 27. Read_Qty_Rec picks the sums up by the names ST_QTY and QTY.
constexpr std::string_view Qty_Sums =
    "Sum(A.PACK_UNITS*A.ST_QTY) As ST_QTY, Sum(A.PACK_UNITS*A.QTY) As QTY";

// Opens "Coalesce((Select Sum(ST_IT.QTY)" over the stock lines (ST_IT) of the transaction
// type joined to their headers (ST_HEAD), the tables before them named by `from` (each a
// "      Cross Join ..." line); the caller adds the conditions and closes it. "Cross Join" keeps
// SQLite's planner, which has no statistics, to the order written: the headers are found by
// the document they were made for, their lines by voucher and item; the other way round every
// invoice line read every line of every voucher of the type.
void Add_Voucher_Qty_Sum(Text_Lines& lines, std::string_view trans_type,
                         std::initializer_list<std::string> from) {
    lines.add("Coalesce((Select Sum(ST_IT.QTY)");
    // The first table takes "From" and the later ones "Cross Join". With an empty `from` the
    // voucher headers are the first table themselves, so the prefix still holds "  From " when
    // they are added.
    std::string first = "  From ";
    for (const std::string& table : from) {
        lines.add(first + table);
        first = "      Cross Join ";
    }
    Add_Sql_Lines(
        lines,
        {first + "&ST_TRANS_HEADERS_TBL ST_HEAD", "      Cross Join &ST_TRANS_DETAILS_TBL ST_IT",
         "  Where ST_HEAD.VOU_ID = ST_IT.VOU_ID", "  And ST_HEAD.TRANS_TYPE = ST_IT.TRANS_TYPE",
         "  And ST_HEAD.TRANS_TYPE = " + Sql_Text_Literal(trans_type)});
}

// DLV_QTY of the invoice lines SA_TRANS of the type that the condition selects: what the sales
// issue vouchers of the invoice issued of the line's item and kind, less what the stock receipts
// of its non-void returns took back of them. A receipt counts once, also when its return has
// two lines of the item and kind. The receipts are found through the invoice's returns (one
// return header at most for a receipt: a document's type and id are unique), not by reading
// every receipt of every return for each line.
int Update_Dlv_Qty_Where(std::string_view session_id, std::string_view inv_type,
                         const Text_Lines& doc_condition) {
    // DLV_QTY is the difference of two subqueries, each wrapped in Coalesce to 0, because a null
    // on either side would make the whole result null. With 10 issued and 3 taken back it stores
    // 7; with no receipts, 10 - 0.
    Text_Lines lines{"Update &SA_INVOICES_ITEMS_TBL AS SA_TRANS", "SET DLV_QTY ="};
    Add_Voucher_Qty_Sum(lines, "SL_IS_SLO_O", {});
    Add_Sql_Lines(
        lines, {"  And ST_HEAD.TRNSF_TYPE = SA_TRANS.DOC_TYPE",
                "  And ST_HEAD.ORG_VOU = SA_TRANS.DOC_ID", "  And ST_IT.ITEM_ID = SA_TRANS.ITEM_ID",
                "  And ST_IT.RATIO = SA_TRANS.GIFT_TYPE), 0)", " -"});
    Add_Voucher_Qty_Sum(lines, "SL_RC_SLI_I", {"&AR_INV_TBL RET_SA_HEAD"});
    // The return's lines are tested with Exists and not joined: a join would repeat the receipt
    // line for each matching return line, so a receipt of 4 against two such lines would count as
    // 8.
    Add_Sql_Lines(
        lines, {"  And RET_SA_HEAD.ORG_INV_ID = SA_TRANS.DOC_ID",
                "  And RET_SA_HEAD.FLAG_TYPE = " + Sql_Text_Literal(Inv_Return_Type(inv_type)),
                "  And " + Inv_Not_Void_Condition("RET_SA_HEAD"),
                "  And ST_HEAD.ORG_VOU = RET_SA_HEAD.DOC_ID",
                "  And ST_HEAD.TRNSF_TYPE = RET_SA_HEAD.FLAG_TYPE",
                "  And ST_IT.ITEM_ID = SA_TRANS.ITEM_ID", "  And ST_IT.RATIO = SA_TRANS.GIFT_TYPE",
                "  And Exists (Select 1 From &SA_INVOICES_ITEMS_TBL RET_SA_TRANS",
                "    Where RET_SA_TRANS.DOC_TYPE = RET_SA_HEAD.FLAG_TYPE",
                "    And RET_SA_TRANS.DOC_ID = RET_SA_HEAD.DOC_ID",
                "    And RET_SA_TRANS.ITEM_ID = ST_IT.ITEM_ID",
                "    And RET_SA_TRANS.GIFT_TYPE = ST_IT.RATIO)), 0)",
                "Where SA_TRANS.DOC_TYPE = " + Sql_Text_Literal(inv_type)});
    // These lines follow the Where on DOC_TYPE, so each has to begin with "And".
    for (const Text_Line& line : doc_condition) lines.add(line.text);
    // Lines of a void invoice are left out of the update and keep the DLV_QTY they already have.
    Add_Sql_Lines(lines, {"And Exists (Select 1 From &AR_INV_TBL SA_HEAD",
                          "  Where SA_HEAD.FLAG_TYPE = SA_TRANS.DOC_TYPE",
                          "  And SA_HEAD.DOC_ID = SA_TRANS.DOC_ID",
                          "  And " + Inv_Not_Void_Condition("SA_HEAD") + ")"});
    return Exec_Sql_Lines(session_id, lines, nullptr);
}

}  // namespace

void Init_Inv_Qty_Rec(T_Sa_Sales_Inv_Qty_Rec& rec) { rec = T_Sa_Sales_Inv_Qty_Rec{}; }

void Init_Inv_Item_Balance_Rec(T_Sa_Sales_Qty_Rec& rec) { rec = T_Sa_Sales_Qty_Rec{}; }

void Add_Inv_Qty_Rec(const T_Sa_Sales_Inv_Qty_Rec& from, T_Sa_Sales_Inv_Qty_Rec& into) {
    into.Inv_Qty += from.Inv_Qty;
    into.St_Qty += from.St_Qty;
}

// Used for every header alias in these queries, always behind "And ", hence the outer parentheses.
// The null branch keeps documents whose mark was never set, which the comparison alone would drop.
std::string Inv_Not_Void_Condition(std::string_view alias) {
    const std::string col = std::string(alias) + ".VOID";
    return "(" + col + " < " + Sql_Text_Literal("1") + " or " + col + " is NULL)";
}

// Every type but "CA" gives "RD", an empty one included, so a caller that means both return types
// must test for the empty type itself, as Get_Inv_Returned_Qty_Rec does.
std::string Inv_Return_Type(std::string_view inv_type) { return inv_type == "CA" ? "RC" : "RD"; }

// The price comes from the same read as the sums, as the largest NET_VALUE among the lines and not
// an average: lines at 9 and 10 give 10. Without an invoice id the sums run over all the invoices
// that pass the other conditions.
int Get_Inv_Sold_Qty(std::string_view session_id, std::string_view inv_type,
                     std::string_view inv_id, T_Sa_Sales_Inv_Qty_Rec& sold, int gift,
                     std::string_view batch_id, std::string_view item_id) {
    Text_Lines lines = Inv_Lines_Select(std::string(Qty_Sums) + ", MAX(A.NET_VALUE) As ITEM_PRICE",
                                        gift, batch_id, item_id);
    if (!inv_id.empty()) lines.add("And B.DOC_ID = " + Sql_Text_Literal(inv_id));
    lines.add(inv_type.empty() ? "And " + Either_Type("B.FLAG_TYPE", "CA", "CR")
                               : "And B.FLAG_TYPE = " + Sql_Text_Literal(inv_type));
    return Read_Qty_Rec(session_id, lines, sold);
}

int Get_Inv_Returned_Qty_Rec(std::string_view session_id, std::string_view inv_type,
                             std::string_view inv_id, T_Sa_Sales_Inv_Qty_Rec& returned, int gift,
                             std::string_view batch_id, std::string_view item_id) {
    Text_Lines lines = Inv_Lines_Select(Qty_Sums, gift, batch_id, item_id);
    // A return names its invoice in ORG_INV_ID of its header. Without an id to match, the
    // comparison still leaves out headers where that column is null.
    lines.add(inv_id.empty() ? "And B.ORG_INV_ID > " + Sql_Text_Literal("00000000000000000000")
                             : "And B.ORG_INV_ID = " + Sql_Text_Literal(inv_id));
    // The caller passes the type of the invoice, not of the return: "CA" looks for "RC" lines. The
    // join makes A.DOC_TYPE equal to B.FLAG_TYPE, so testing either one has the same effect.
    lines.add(inv_type.empty() ? "And " + Either_Type("A.DOC_TYPE", "RC", "RD")
                               : "And A.DOC_TYPE = " + Sql_Text_Literal(Inv_Return_Type(inv_type)));
    const int result = Read_Qty_Rec(session_id, lines, returned);
    // This query selects no ITEM_PRICE, so the price is set to 0 explicitly whatever the shared
    // reader put there.
    returned.Inv_Price = 0;
    return result;
}

int Get_Inv_Item_Returned_Qty(std::string_view session_id, std::string_view inv_type,
                              std::string_view inv_id, long double& qty, long double& st_qty,
                              int gift, std::string_view batch_id, std::string_view item_id) {
    T_Sa_Sales_Inv_Qty_Rec returned;
    // The result code is not passed on. The record is cleared before the read, so both outputs are
    // zero when it gives no row.
    Get_Inv_Returned_Qty_Rec(session_id, inv_type, inv_id, returned, gift, batch_id, item_id);
    qty = returned.Inv_Qty;
    st_qty = returned.St_Qty;
    return 0;
}

long double Get_Inv_Item_Issued_Qty_By_Kind(std::string_view session_id, std::string_view inv_type,
                                            std::string_view inv_id, int gift,
                                            std::string_view item_id) {
    // Works from the stock vouchers alone: the invoice is matched by the type and id stored on the
    // voucher header, and its own header is not read, so its void mark plays no part here.
    Text_Lines lines{"Select SUM(ST_IT.QTY) As SUM_QTY", "From &ST_Trans_Details_Tbl ST_IT",
                     "     ,&ST_Trans_Headers_Tbl ST_HEAD", "Where ST_HEAD.VOU_ID = ST_IT.VOU_ID",
                     "And ST_HEAD.TRANS_TYPE = ST_IT.TRANS_TYPE"};
    if (const std::string kind = Stock_Gift_Condition(gift); !kind.empty()) lines.add(kind);
    if (!inv_id.empty()) lines.add("And ST_HEAD.ORG_VOU = " + Sql_Text_Literal(inv_id));
    lines.add(inv_type.empty() ? "And " + Either_Type("ST_HEAD.TRNSF_TYPE", "CA", "CR")
                               : "And ST_HEAD.TRNSF_TYPE = " + Sql_Text_Literal(inv_type));
    lines.add("And ST_HEAD.TRANS_TYPE = " + Sql_Text_Literal("SL_IS_SLO_O"));
    lines.add("And ST_IT.ITEM_ID = " + Sql_Text_Literal(item_id));
    return Get_Sql_Num(session_id, lines, "SUM_QTY");
}

int Get_Inv_Item_Balance(std::string_view session_id, std::string_view inv_type,
                         std::string_view inv_id, T_Sa_Sales_Qty_Rec& rec, int gift,
                         std::string_view batch_id, std::string_view item_id) {
    if (inv_type != "CA" && inv_type != "CR") return 0;
    T_Sa_Sales_Inv_Qty_Rec sold;
    // This read comes before anything is added, so an error can return with the caller's record
    // unchanged, including what earlier invoices put there.
    if (const int result =
            Get_Inv_Sold_Qty(session_id, inv_type, inv_id, sold, gift, batch_id, item_id);
        result != 0)
        return result;
    rec.Org_Inv.Inv_Qty += sold.Inv_Qty;
    rec.Org_Inv.St_Qty += sold.St_Qty;
    // Assigned, not added: a price is not summed, so after several invoices the record holds that
    // of the last one. Inv_Total_Price carries the value across invoices.
    rec.Org_Inv.Inv_Price = sold.Inv_Price;
    T_Sa_Sales_Inv_Qty_Rec returned;
    Get_Inv_Returned_Qty_Rec(session_id, inv_type, inv_id, returned, gift, batch_id, item_id);
    rec.Ret_Inv.Inv_Qty += returned.Inv_Qty;
    rec.Ret_Inv.St_Qty += returned.St_Qty;
    // The batch is not passed on: it narrows the sold and returned lines, while the issued
    // quantity covers the item in all its batches.
    const long double issued =
        Get_Inv_Item_Issued_Qty_By_Kind(session_id, inv_type, inv_id, gift, item_id);
    rec.St_Inv.St_Qty += issued;
    // Takes the returned stock quantity from the return lines' ST_QTY, not from receipt vouchers
    // as the DLV_QTY update does. Sold 10, returned 2 with ST_QTY 1, issued 6: net issued is 5,
    // net sold 8, and 3 remain to issue.
    const long double net_issued = issued - returned.St_Qty;
    const long double net_sold = sold.Inv_Qty - returned.Inv_Qty;
    rec.Net_Inv_Qty += net_sold;
    rec.Net_St_Qty += net_issued;
    // Uses this invoice's own figures and not the record's net fields, which already hold earlier
    // invoices and would count them again.
    rec.Rest_St_Qty += net_sold - net_issued;
    // Multiplied per invoice before adding, as each has its own price: 10 at 5 and 4 at 7 give 78.
    // Returns do not reduce it.
    rec.Inv_Total_Price += sold.Inv_Qty * sold.Inv_Price;
    return 0;
}

int Get_Inv_Item_Line_Values(std::string_view session_id, std::string_view inv_type,
                             std::string_view inv_id, O_Flds& fields, std::string_view batch_id,
                             std::string_view item_id) {
    // Each MAX is taken on its own, so with several lines of the item the PRICE and the COST may
    // come from different lines. QTY is summed as entered, without PACK_UNITS: 2 packs of 12 give
    // 2, not 24.
    Text_Lines lines{"Select A.ITEM_ID, MAX(A.PRICE) As PRICE, MAX(A.COST) As COST",
                     "      ,MAX(A.NET_VALUE) As NET_VALUE, MAX(A.DISC_RAT) As DISC_RAT",
                     "      ,MAX(A.PACK_UNITS) As PACK_UNITS, SUM(A.QTY) As QTY",
                     "      ,MAX(A.DISC_VAL) As DISC_VAL, MAX(A.ITEM_BP) As ITEM_BP",
                     "      ,MAX(A.ITEM_BV) As ITEM_BV",
                     "From &SA_INVOICES_ITEMS_TBL A",
                     "Where A.DOC_TYPE = " + Sql_Text_Literal(inv_type),
                     "And A.DOC_ID = " + Sql_Text_Literal(inv_id),
                     "And A.ITEM_ID = " + Sql_Text_Literal(item_id)};
    if (!batch_id.empty()) lines.add("And A.BATCH_ID = " + Sql_Text_Literal(batch_id));
    // The grouping is what makes a missing item detectable: without it the aggregates would give a
    // row of nulls, with it no line means no row and the answer is 1212.
    lines.add("Group By A.ITEM_ID");
    return Get_Sql_Rec(session_id, lines, nullptr, fields) == 0 ? 0 : 1212;
}

int Get_Inv_Sold_Qty(std::string_view session_id, std::string_view inv_type,
                     std::string_view inv_id, T_Sa_Sales_Inv_Qty_Rec& sold, int gift,
                     std::string_view item_id) {
    // The empty batch adds no batch condition. The extra argument selects the seven-argument
    // overload, so this does not call itself; the balance wrapper below relies on the same
    // difference.
    return Get_Inv_Sold_Qty(session_id, inv_type, inv_id, sold, gift, {}, item_id);
}

int Get_Inv_Returned_Qty(std::string_view session_id, std::string_view inv_type,
                         std::string_view inv_id, T_Sa_Sales_Inv_Qty_Rec& returned, int gift,
                         std::string_view item_id) {
    return Get_Inv_Returned_Qty_Rec(session_id, inv_type, inv_id, returned, gift, {}, item_id);
}

long double Get_Inv_Issued_Qty(std::string_view session_id, std::string_view inv_type,
                               std::string_view inv_id, int gift, std::string_view item_id) {
    return Get_Inv_Item_Issued_Qty_By_Kind(session_id, inv_type, inv_id, gift, item_id);
}

int Get_Inv_Item_Balance(std::string_view session_id, std::string_view inv_type,
                         std::string_view inv_id, T_Sa_Sales_Qty_Rec& rec, int gift,
                         std::string_view item_id) {
    return Get_Inv_Item_Balance(session_id, inv_type, inv_id, rec, gift, {}, item_id);
}

int Get_Org_Inv_Line_Flds(std::string_view session_id, std::string_view inv_type,
                          std::string_view inv_id, O_Flds& fields, std::string_view item_id) {
    return Get_Inv_Item_Line_Values(session_id, inv_type, inv_id, fields, {}, item_id);
}

int Get_Item_Undelivered_Balance(std::string_view session_id, std::string_view item_id,
                                 std::string_view from_date, T_Sa_Sales_Qty_Rec& rec,
                                 std::string_view extra_condition, std::string_view to_date) {
    // Needed because Get_Inv_Item_Balance only adds to the record. If the list of invoices then
    // fails to read, the caller is left with zeros.
    Init_Inv_Item_Balance_Rec(rec);
    // Any kind of 100 or more means all kinds; 200 is passed here and again for each invoice
    // below, so that both steps look at the same lines.
    Text_Lines lines = Inv_Lines_Select("B.FLAG_TYPE,B.DOC_ID", 200, {}, item_id);
    // Both date bounds go in unconditionally, so an empty `to_date` is not treated as "no limit".
    lines.add("And B.DOC_DATE >= " + Sql_Text_Literal(from_date));
    lines.add("And B.DOC_DATE <= " + Sql_Text_Literal(to_date));
    lines.add("And " + Either_Type("B.FLAG_TYPE", "CA", "CR"));
    // Has to stand before the Group By, being part of the Where clause, and so must begin with
    // "And".
    if (!Is_Empty_Text(extra_condition)) lines.add(std::string(extra_condition));
    lines.add("Group By B.FLAG_TYPE,B.DOC_ID");
    // Compares per invoice, not per line: one line of 2 packs of 12 with ST_QTY 2 gives 24 against
    // 24 and is skipped, with ST_QTY 1 it gives 12 against 24 and is kept.
    lines.add("Having Sum(A.PACK_UNITS*A.ST_QTY) <> Sum(A.PACK_UNITS*A.QTY)");
    lines.add("Order By B.FLAG_TYPE,B.DOC_ID");
    O_Data_Table invoices;
    if (const int result = Sql_Lines_To_Data_Table(session_id, lines, invoices); result != 0)
        return result;
    // The query only picks the invoices; each is then read again by type and number. A line
    // condition in `extra_condition` therefore chooses which invoices count, but the balance
    // covers all the item's lines on them.
    for (int row = 0; row < invoices.Rows_Count(); ++row)
        Get_Inv_Item_Balance(session_id, Trim_Text(invoices.Get_Cell_AsText("FLAG_TYPE", row)),
                             Trim_Text(invoices.Get_Cell_AsText("DOC_ID", row)), rec, 200, item_id);
    return 0;
}

long double Get_Inv_Items_Total(std::string_view session_id, T_Logic price_after_tax,
                                std::string_view inv_type, std::string_view inv_id) {
    // Only Logic_False selects PRICE; any other value takes PRICE2.
    const char* price = price_after_tax == Logic_False ? "INV_IT.PRICE" : "INV_IT.PRICE2";
    // QTY is not multiplied by PACK_UNITS here. The inner join to the item table adds no column
    // but drops lines whose item has no row there.
    Text_Lines lines{std::string("Select SUM(INV_IT.QTY*") + price + ") AS ITEM_TOTAL ",
                     "From &AR_INV_TBL INV",
                     "Inner Join &SA_INVOICES_ITEMS_TBL INV_IT On INV_IT.DOC_TYPE = INV.FLAG_TYPE "
                     "And INV_IT.DOC_ID = INV.DOC_ID",
                     "Inner Join &ST_ITEM_TBL ITEM On ITEM.ITEM_ID = INV_IT.ITEM_ID",
                     "Where " + Inv_Not_Void_Condition("INV")};
    if (!Is_Empty_Text(inv_type)) lines.add("And INV.FLAG_TYPE = " + Sql_Text_Literal(inv_type));
    if (!Is_Empty_Text(inv_id)) lines.add("And INV.DOC_ID = " + Sql_Text_Literal(inv_id));
    return Get_Sql_Num(session_id, lines, "ITEM_TOTAL");
}

int Update_Inv_Ret_Qty(std::string_view session_id, std::string_view inv_type,
                       std::string_view inv_id) {
    const std::string id = Sql_Text_Literal(inv_id);
    const std::string none = Sql_Text_Literal("");
    Text_Lines lines{"Update &SA_INVOICES_ITEMS_TBL AS SA_TRANS"};
    // Writes the same subquery twice, once per target column; the second target starts with a
    // comma because it continues the one SET clause. The sums are the plain quantities, so a
    // returned pack of 12 adds 1.
    for (auto [target, column] : {std::pair{"SET RET_QTY", "QTY"}, {"  , RET_ST_QTY", "ST_QTY"}})
        Add_Sql_Lines(
            lines,
            {std::string(target) + " = (Select Sum(RET_SA_TRANS." + column + ")",
             "    From &SA_INVOICES_ITEMS_TBL RET_SA_TRANS, &AR_INV_TBL SA_HEAD",
             "    Where SA_HEAD.FLAG_TYPE = RET_SA_TRANS.DOC_TYPE",
             "    And SA_HEAD.DOC_ID = RET_SA_TRANS.DOC_ID",
             "    And " + Inv_Not_Void_Condition("SA_HEAD"), "    And SA_HEAD.ORG_INV_ID = " + id,
             "    And RET_SA_TRANS.DOC_TYPE = " + Sql_Text_Literal(Inv_Return_Type(inv_type)),
             "    And Coalesce(RET_SA_TRANS.DS_PRIZE_ROW_ID, " + none +
                 ") = Coalesce(SA_TRANS.DS_PRIZE_ROW_ID, " + none + ")",
             "    And RET_SA_TRANS.ITEM_ID = SA_TRANS.ITEM_ID",
             "    And RET_SA_TRANS.GIFT_TYPE = SA_TRANS.GIFT_TYPE)"});
    // The outer conditions limit the update to this invoice's lines. Its own void mark is not
    // tested, only that of the returns.
    lines.add("Where SA_TRANS.DOC_TYPE = " + Sql_Text_Literal(inv_type));
    lines.add("And SA_TRANS.DOC_ID = " + id);
    return Exec_Sql_Lines(session_id, lines, nullptr);
}

int Update_Inv_Dlv_Qty(std::string_view session_id, std::string_view inv_type,
                       std::string_view inv_id) {
    // Goes through the list form with a single id, so both share one statement and the delivered
    // quantity is worked out in one place.
    return Update_Inv_List_Dlv_Qty(session_id, inv_type, Text_Lines{std::string(inv_id)});
}

int Update_Inv_List_Dlv_Qty(std::string_view session_id, std::string_view inv_type,
                            const Text_Lines& inv_ids) {
    if (inv_ids.count() == 0) return 0;
    // One IN list, so that the lines are found through the (DOC_TYPE, DOC_ID) index; each id a
    // literal the query preparation binds.
    std::string list;
    // Ids "A1" and "A2" become two quoted literals with a comma between them. The list is never
    // empty here, because of the return above.
    for (int i = 0; i < inv_ids.count(); ++i)
        list += (i == 0 ? "" : ", ") + Sql_Text_Literal(inv_ids[i]);
    return Update_Dlv_Qty_Where(session_id, inv_type,
                                Text_Lines{"And SA_TRANS.DOC_ID IN (" + list + ")"});
}

int Update_Invs_Dlv_Qty(std::string_view session_id, std::string_view inv_type,
                        const Text_Lines& inv_ids) {
    return Update_Inv_List_Dlv_Qty(session_id, inv_type, inv_ids);
}

}  // namespace qzv
