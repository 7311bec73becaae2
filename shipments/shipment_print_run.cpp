// The shipment print run and the batch list.
#include "shipments/shipment_print_run.h"

#include <algorithm>
#include <string>

#include "core/data_table.h"
#include "core/field_sql.h"
#include "core/numbers.h"
#include "core/text_basics.h"
#include "data/query.h"
#include "data/record_reads.h"
#include "data/sql_runners.h"
#include "dictionary/system_table_utils.h"

namespace qzv {

namespace {

// Appends the step for the id unless blank or already printed in this run.
void Add_Print_Step_Once(std::vector<T_Ship_Print_Step>& steps, std::vector<std::string>& done,
                         T_Ship_Print_Kind kind, std::string_view raw_id) {
    // The id is trimmed before the lookup, so "12 " and "12" count as one document. `done` is
    // scanned linearly and belongs to the caller, which decides which steps share a list.
    const std::string id = Trim_Text(raw_id);
    if (id.empty() || std::find(done.begin(), done.end(), id) != done.end()) return;
    done.push_back(id);
    steps.push_back({kind, id});
}

}  // namespace

// Vouchers are walked twice so that plain issues come before multi-invoice documents. With V1
// plain and V2 and V3 both under M7, the steps are Sales_Issue V1, then one Multi_Issue M7; V2 and
// V3 get no step of their own.
std::vector<T_Ship_Print_Step> Shipment_Print_Steps(const T_Ship_Print_Docs& docs) {
    using K = T_Ship_Print_Kind;
    std::vector<T_Ship_Print_Step> steps{{K::Shipment_Layout, Ship_Print_Short_Layout},
                                         {K::Shipment_Layout, Ship_Print_Form_Layout}};
    // Each kind keeps its own list: an invoice and a voucher may share a number.
    std::vector<std::string> invoices, vouchers, multis, returns;
    for (const std::string& id : docs.Invoices)
        Add_Print_Step_Once(steps, invoices, K::Credit_Invoice, id);
    for (const T_Ship_Print_Voucher& voucher : docs.Vouchers)
        if (Trim_Text(voucher.Multi_Issue_Id).empty())
            Add_Print_Step_Once(steps, vouchers, K::Sales_Issue, voucher.Vou_Id);
    // Plain vouchers come through here too, but their blank Multi_Issue_Id is passed over by
    // Add_Print_Step_Once.
    for (const T_Ship_Print_Voucher& voucher : docs.Vouchers)
        Add_Print_Step_Once(steps, multis, K::Multi_Issue, voucher.Multi_Issue_Id);
    for (const std::string& id : docs.Returns)
        Add_Print_Step_Once(steps, returns, K::Credit_Return, id);
    steps.push_back({K::Shipment_Layout, Ship_Print_Items_Layout});
    return steps;
}

// Status and both dates are applied even when blank; the other criteria add a line only when they
// are set. A shipment leaves this list once Mark_Shipment_Printed has put "P" in DETAILED.
int Read_Batch_Shipments(std::string_view session_id, const T_Ship_Batch_Criteria& criteria,
                         O_Data_Table& table) {
    T_Sql_Params params;
    auto text = [&params](std::string_view value) { return params.Add(IS_TEXT, Trim_Text(value)); };
    Text_Lines lines{"Select A.DS_SHIPMENT, A.DOC_DATE, A.DLV_DATE, A.DISTR_ID, A.SHIPMENT_AMOUNT,",
                     "       A.ADDRESS_NOTES, A.SHIPMENT_STATUS", "From &DS_SHIPMENT_TBL A",
                     "Where A.SHIPMENT_STATUS = " + text(criteria.Status),
                     "  And A.PREPARE_STATUS = " + text("30"),
                     "  And (A.DETAILED <> " + text("P") + " Or A.DETAILED Is Null)",
                     // A shipment never voided carries no mark at all.
                     "  And (A.VOID < " + text("1") + " Or A.VOID Is Null)",
                     "  And (A.HELD < " + text("1") + " Or A.HELD Is Null)",
                     "  And A.DOC_DATE >= " + params.Add(IS_DATE, criteria.From_Date),
                     "  And A.DOC_DATE <= " + params.Add(IS_DATE, criteria.To_Date)};
    // Each amount limit stands alone, so a range may be open at either end: 100 and 0 lists
    // amounts from 100 up.
    if (criteria.From_Amount > 0)
        lines.add("  And A.SHIPMENT_AMOUNT >= " +
                  params.Add(IS_NUMBER, Num_To_Text(criteria.From_Amount)));
    if (criteria.To_Amount > 0)
        lines.add("  And A.SHIPMENT_AMOUNT <= " +
                  params.Add(IS_NUMBER, Num_To_Text(criteria.To_Amount)));
    if (!Trim_Text(criteria.Company).empty())
        lines.add("  And A.DS_SHIPMENT_COMP = " + text(criteria.Company));
    std::string zones;
    for (const std::string& zone : criteria.Zones) {
        if (Trim_Text(zone).empty()) continue;
        zones += (zones.empty() ? "" : " Or ") + std::string("A.DS_SHIPMENT_ZONE = ") + text(zone);
    }
    // The parentheses are needed because And binds tighter than Or; without them the second zone
    // would escape all the conditions above. If every zone given is blank, no zone line is added.
    if (!zones.empty()) lines.add("  And (" + zones + ")");
    lines.add("Order By A.DS_SHIPMENT");
    table.Clear();
    O_Query query;
    const int result = Open_Sql_Lines(session_id, lines, nullptr, query, &params);
    // -1225 is the no-row code. The table was cleared before the read, so the caller gets 0 and no
    // rows.
    if (result == -1225) return 0;
    if (result != 0) return result;
    Query_To_Data_Table(query, table);
    return 0;
}

// The mark is found through its stored name, not through DETAILED, which the batch list reads. A
// row with a blank name counts as no mark.
bool Shipment_Has_Print_Mark(std::string_view session_id, std::string_view shipment_id) {
    std::string fld_name;
    Get_Values_Tbl_Fld_Name(session_id, "DS_SHIPMENT_PRINT", Trim_Text(shipment_id), fld_name);
    return !Trim_Text(fld_name).empty();
}

}  // namespace qzv
