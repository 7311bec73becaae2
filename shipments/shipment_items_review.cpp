// The items review of a shipment.
#include "shipments/shipment_items_review.h"

#include <algorithm>
#include <cmath>

#include "core/data_table.h"
#include "core/field_records.h"
#include "core/numbers.h"
#include "core/text_basics.h"
#include "data/record_reads.h"
#include "data/record_writes.h"
#include "shipments/shipment_trans.h"
#include "stock/inv_item_quantities.h"

namespace qzv {

namespace {

// Answered by Scan_Review_Barcode when no item has the scanned bar code.
constexpr int Items_Review_Unknown = -1225;
// Answered when a scan would bring the count above the item's quantity.
constexpr int Items_Review_Too_Many = -1116;

}  // namespace

std::vector<T_Review_Item> Review_Items(const std::vector<T_Review_Net_Item>& net,
                                        std::string_view bag_item) {
    std::vector<T_Review_Item> items;
    const std::string bag = Trim_Text(bag_item);
    for (const T_Review_Net_Item& line : net) {
        if (Trim_Text(line.Item_Type) != "0") continue;
        const std::string id = Trim_Text(line.Item_Id);
        // The bag item is left out of the review; a blank bag_item leaves nothing out.
        if (!bag.empty() && id == bag) continue;
        auto found = std::find_if(items.begin(), items.end(),
                                  [&](const T_Review_Item& item) { return item.Item_Id == id; });
        if (found == items.end()) {
            items.push_back({});
            // push_back may move the vector's storage, which makes found invalid, so it is taken
            // again from the new end. A repeated item id does not come here: its row keeps its
            // place and is overwritten by the later line.
            found = items.end() - 1;
        }
        *found = {id, line.AName, line.LName, line.Bar_Code, line.Qty, 0, false};
    }
    return items;
}

int Scan_Review_Barcode(std::vector<T_Review_Item>& items, std::string_view barcode,
                        long double count, int& row) {
    // Stays -1 when the bar code is unknown. With the "too many" answer it does hold the item's
    // row, so the caller can still point at it.
    row = -1;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].Bar_Code == barcode) {
            row = static_cast<int>(i);
            break;
        }
    if (row < 0) return Items_Review_Unknown;
    T_Review_Item& item = items[static_cast<std::size_t>(row)];
    // Set before the quantity is tested, so an item whose scan is refused still counts as found.
    // Missing_Review_Items then reports it as short and not as absent.
    item.Exist = true;
    // A refused scan leaves the count as it was. With quantity 10 and 8 counted, a scan of 3 is
    // refused and the count stays 8, while a scan of 2 brings it to exactly 10.
    if (item.Counted + count > item.Qty) return Items_Review_Too_Many;
    item.Counted += count;
    return 0;
}

std::vector<T_Missing_Item> Missing_Review_Items(const std::vector<T_Review_Item>& items) {
    std::vector<T_Missing_Item> missing;
    for (const T_Review_Item& item : items) {
        if (item.Item_Id.empty()) continue;
        if (!item.Exist) {
            // The sign carries the kind of shortage: negative for an item never found, positive
            // for one counted short. With quantity 12, no scan gives -12 and a count of 9 gives 3.
            // An absent item of quantity 0 is not reported.
            if (item.Qty != 0) missing.push_back({item.Item_Id, item.AName, -item.Qty});
        } else if (item.Counted < item.Qty) {
            missing.push_back({item.Item_Id, item.AName, item.Qty - item.Counted});
        }
    }
    return missing;
}

std::string Missing_Item_Note(const T_Missing_Item& item) {
    // Reads the sign set by Missing_Review_Items: a positive balance is worded as units short, any
    // other as an item not found, with the quantity shown without its minus.
    if (item.Balance > 0)
        return item.Item_Id + "  عدد الوحدات الناقصة =" + Num_To_Text(item.Balance);
    return item.Item_Id + "   غير موجود" + " - الكمية = " + Num_To_Text(std::fabs(item.Balance));
}

int Read_Review_Sources(std::string_view session_id, std::string_view shipment,
                        std::string_view item_id, std::vector<T_Review_Source>& sources) {
    sources.clear();
    // Both halves must give the same columns in the same order for the union. Each sums the item's
    // lines within one document, so a document appears once per half, and SOURCE_KIND tells
    // invoices from stock vouchers afterwards.
    const Text_Lines sql{
        "Select 'INV' AS SOURCE_KIND, HEAD.FLAG_TYPE AS DOC_TYPE, HEAD.DOC_ID AS DOC_NO,",
        "       SUM(LINE.ST_QTY) AS QTY",
        "From &AR_INV_TBL HEAD",
        "Inner Join &SA_INVOICES_ITEMS_TBL LINE On LINE.DOC_TYPE = HEAD.FLAG_TYPE And "
        "LINE.DOC_ID = HEAD.DOC_ID",
        "Where HEAD.DS_SHIPMENT = :INV_SHIPMENT And LINE.ITEM_ID = :INV_ITEM And " +
            Inv_Not_Void_Condition("HEAD"),
        "Group By HEAD.FLAG_TYPE, HEAD.DOC_ID",
        "Union All",
        "Select 'ST' AS SOURCE_KIND, VOU.TRANS_TYPE AS DOC_TYPE, VOU.VOU_ID AS DOC_NO,",
        "       SUM(VLINE.QTY) AS QTY",
        "From &ST_TRANS_HEADERS_TBL VOU",
        "Inner Join &ST_TRANS_DETAILS_TBL VLINE On VLINE.TRANS_TYPE = VOU.TRANS_TYPE And "
        "VLINE.VOU_ID = VOU.VOU_ID",
        "Where VOU.DS_SHIPMENT = :ST_SHIPMENT And VLINE.ITEM_ID = :ST_ITEM",
        "Group By VOU.TRANS_TYPE, VOU.VOU_ID"};
    O_Flds params;
    // Each half of the union has parameter names of its own, so the same shipment and item are
    // given twice.
    params.Add_Text_Fld("INV_SHIPMENT", Trim_Text(shipment));
    params.Add_Text_Fld("INV_ITEM", Trim_Text(item_id));
    params.Add_Text_Fld("ST_SHIPMENT", Trim_Text(shipment));
    params.Add_Text_Fld("ST_ITEM", Trim_Text(item_id));
    O_Data_Table rows;
    const int result = Fast_Sql_To_Data_Table_Params(session_id, sql, &params, rows);
    if (result != 0) return result;
    for (int row = 0; row < rows.Rows_Count(); ++row)
        sources.push_back({Trim_Text(rows.Get_Cell_AsText("SOURCE_KIND", row)),
                           Trim_Text(rows.Get_Cell_AsText("DOC_TYPE", row)),
                           Trim_Text(rows.Get_Cell_AsText("DOC_NO", row)),
                           Text_To_Num(rows.Get_Cell_AsText("QTY", row))});
    return 0;
}

std::vector<T_Review_Allocation> Allocate_Missing_Qty(std::vector<T_Review_Source> sources,
                                                      long double missing) {
    // The list is a copy, so sorting it does not disturb the caller's order.
    std::stable_sort(sources.begin(), sources.end(),
                     [](const T_Review_Source& a, const T_Review_Source& b) {
                         if (a.Kind != b.Kind) return a.Kind < b.Kind;  // "INV" before "ST"
                         if (a.Doc_Type != b.Doc_Type) return a.Doc_Type < b.Doc_Type;
                         // Highest number first within a type. The numbers are compared as text,
                         // so "99" comes before "100".
                         return a.Doc_No > b.Doc_No;
                     });
    std::vector<T_Review_Allocation> rows;
    for (const T_Review_Source& source : sources) {
        if (missing <= 0) break;
        // Each document gives at most its own quantity. With 10 missing and sources of 4, 3 and 8
        // the rows take 4, 3 and 3. If the sources run out first, the rows add up to less than the
        // missing quantity.
        const long double taken = std::min(source.Qty, missing);
        // A source with a zero or negative quantity is passed over; subtracting it would raise the
        // quantity still missing.
        if (taken <= 0) continue;
        // The last value repeats the taken quantity for an invoice and is 0 for a stock voucher.
        rows.push_back({source.Doc_Type, source.Doc_No, taken, source.Kind == "INV" ? taken : 0});
        missing -= taken;
    }
    return rows;
}

void Restore_Review_Counts(std::vector<T_Review_Item>& reloaded,
                           const std::vector<T_Review_Item>& before) {
    for (T_Review_Item& item : reloaded)
        for (const T_Review_Item& old : before)
            if (old.Item_Id == item.Item_Id) {
                // The reloaded quantity may be smaller than before, so the old count is cut to it:
                // 8 counted against a new quantity of 5 becomes 5. Items with no earlier row keep
                // what the reload gave them.
                item.Counted = std::min(old.Counted, item.Qty);
                item.Exist = old.Exist;
                break;
            }
}

int Record_Items_Review(std::string_view session_id, std::string_view shipment, int review_count) {
    // At the limit nothing is written, and the answer is 0 just as after a recorded review.
    if (review_count >= Review_Max_Count) return 0;
    if (Is_Empty_Text(shipment)) return 0;
    O_Flds keys, set;
    keys.Add_Text_Fld("DS_SHIPMENT", shipment);
    // The new count is worked out from the caller's review_count, not read from the table, so the
    // caller must pass the current one.
    set.Add_Text_Fld("SENT", std::to_string(review_count + 1));
    if (const int result = Update_Recs_No_Params(session_id, "DS_SHIPMENT_TBL", &keys, 0, set, "");
        result != 0)
        return result;
    // The transaction is added only once the count has been saved, so a failed update leaves no
    // trace of a review.
    return Add_Shipment_Trans_Simple(session_id, "DS_SHIP_ITEM_REV", shipment);
}

}  // namespace qzv
