// The programme reserve invoices, written through the invoice business object.
#include "invoices/program_reserve_invoices.h"

#include <algorithm>

#include "core/data_table.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "core/text_search.h"
#include "data/query.h"
#include "data/sql_runners.h"
#include "dictionary/detail_objects.h"
#include "invoices/ds_abs_inv.h"

namespace qzv {

namespace {

// The placeholder that keeps the item condition valid when no programme offers an item.
constexpr std::string_view No_Program_Item = "XXXX";

// One entry that is more than blanks is enough; blank entries beside it are skipped later, one by
// one.
bool Has_Distr(const std::vector<std::string>& distrs) {
    return std::any_of(distrs.begin(), distrs.end(),
                       [](const std::string& d) { return !Trim_View(d).empty(); });
}

// Only the item id is tested here; the quantity is tested line by line in Fill_Reserve_Invoice.
bool Has_Item(const std::vector<T_Reserve_Item>& items) {
    return std::any_of(items.begin(), items.end(),
                       [](const T_Reserve_Item& i) { return !Trim_View(i.Item_Id).empty(); });
}

// The invoice of one distributor set up from the request: header and reserve lines.
void Fill_Reserve_Invoice(TC_DS_ABS_INV& inv, const T_Reserve_Inv_Request& request,
                          std::string_view distr_id) {
    // One invoice object serves all distributors in turn, so it is initialised before any value of
    // the next invoice is set.
    inv.Init_Data();
    inv.Set_Inv_Type(request.Inv_Type);
    inv.set_prop_astext("DISTR_ID", distr_id);
    inv.set_prop_astext("DISTR_REQUESTER", distr_id);
    inv.set_prop_astext("LOC_ID", request.Loc_Id);
    inv.Get_Prop("Doc_Date")->set_AsDate(request.Doc_Date);
    inv.Get_Prop("OFFER_CALC_DATE")->set_AsDate(request.Doc_Date);
    inv.set_prop_astext("STORE_ID", "");
    inv.set_prop_astext("AREMARKS", "فاتورة حجز برامج");
    inv.set_prop_astext("LREMARKS", "Program Reserve inv.");
    inv.set_prop_astext("SHIFT_ID", request.Shift_Id);
    inv.set_prop_astext("BRANCH_ID", request.Branch_Id);
    O_Abs_Detail_Class& lines = inv.Invoice_Items_Details();
    for (const T_Reserve_Item& item : request.Items) {
        // A blank item or a quantity of 0 or less gets no line, and the remaining items are still
        // taken.
        if (Trim_View(item.Item_Id).empty() || item.Qty <= 0) continue;
        // The call's result less one is the index of the new row: a result of 1 means the cells
        // below go to row 0.
        const int row = lines.Add_Empty_Row() - 1;
        lines.Get_Col("ITEM_ID")->Set_AsText(row, Trim_View(item.Item_Id));
        lines.Get_Col("GIFT_TYPE")->Set_AsText(row, Reserve_Line_Gift_Type);
        lines.Get_Col("Qty")->Set_AsNum(row, item.Qty);
        lines.Get_Col("ST_QTY")->Set_AsNum(row, 0);
        for (const char* zero : {"Unit_Price", "ITEM_BP", "ITEM_BV", "Total_Price", "Net_Price"})
            lines.Get_Col(zero)->Set_AsNum(row, 0);
        lines.Get_Col("P_UNITS_COL")->Set_AsNum(row, 1);
    }
    // The header totals are set to 0 to agree with the lines, whose prices, BP and BV are all 0.
    for (const char* zero : {"INV_NET_AFTER_TAX", "NET_VAL", "TOTAL_VAL", "TOTAL_BP", "TOTAL_BV"})
        inv.Get_Prop(zero)->set_AsNum(0);
}

}  // namespace

std::vector<std::string> Load_Program_Items(std::string_view session_id) {
    const Text_Lines lines{"Select B.ITEM_ID",
                           "FROM &DS_PROGRAM_OFFER_TBL A",
                           ",&DS_PROGRAM_OFFER_ITEM_TBL B",
                           "where A.DS_PROGRAM_OFFER= B.DS_PROGRAM_OFFER",
                           "and A.HELD = " + Sql_Text_Literal("0"),
                           "Order By B.ITEM_ID"};
    O_Query query;
    std::vector<std::string> items;
    // A failed query gives the same empty list as no items at all; the error code is not passed
    // on.
    if (Open_Sql_Lines(session_id, lines, nullptr, query) != 0) return items;
    for (; !query.Eof(); query.Next()) {
        std::string item = Trim_Text(query.AsText("ITEM_ID"));
        // Several programmes can offer the same item: P1, P1, P2 from the query become P1, P2. The
        // first occurrence is kept, so the query's order by item survives.
        if (!item.empty() && std::find(items.begin(), items.end(), item) == items.end())
            items.push_back(std::move(item));
    }
    return items;
}

// Starting with the placeholder lets every item be added the same way, with a leading OR, and
// keeps the condition complete for an empty list. The outer parentheses hold the ORs together when
// the caller joins the filter to other conditions with AND. The alias must bring its own dot, as
// in "A.".
std::string Program_Item_Filter(const std::vector<std::string>& items, std::string_view alias) {
    const std::string column = std::string(alias) + "ITEM_ID = ";
    std::string filter = "(" + column + Sql_Text_Literal(No_Program_Item);
    for (const std::string& item : items) filter += " OR " + column + Sql_Text_Literal(item);
    return filter + ")";
}

int Make_Program_Reserve_Invoices(std::string_view session_id, const T_Reserve_Inv_Request& request,
                                  std::vector<std::string>& invoice_ids) {
    // Sized before the checks, so even a refused request leaves one empty entry per distributor
    // entry.
    invoice_ids.assign(request.Distrs.size(), std::string());
    if (!Has_Distr(request.Distrs) || !Has_Item(request.Items)) return Reserve_Inv_Empty_Grid;
    plat::Owned<TC_DS_ABS_INV> inv{plat::Make<TC_DS_ABS_INV>(nullptr, session_id, "SA")};
    // The reserve lines carry no value, so no added tax is worked out on them.
    inv->calc_tax_with_save = false;
    for (size_t i = 0; i < request.Distrs.size(); ++i) {
        const std::string distr = Trim_Text(request.Distrs[i]);
        if (distr.empty()) continue;
        Fill_Reserve_Invoice(*inv, request, distr);
        // With three distributors and a failure on the second, entry 0 holds a number and entries
        // 1 and 2 stay empty. Undoing the first invoice is left to the caller's transaction.
        if (const int result = inv->Save2Disk(); result != 0) return result;
        // Written by position, not appended, so a skipped blank distributor does not shift the
        // numbers of those after it.
        invoice_ids[i] = Trim_Text(inv->get_prop_astext("Doc_Id"));
    }
    return 0;
}

}  // namespace qzv
