// The compensation enquiries' fragments, title and captions.
#include "reports/catalogue/compensations.h"

namespace qzv {

// Builds the SQL pieces, titles and group captions of two related reports, a transaction list and
// a summary. The report kind decides how fields are qualified: the transaction list takes the
// dictionary id as the table name, the summary reads its fields from TRANS. The date filter
// carries its values as parameters beside the text, while the order list is plain text.
const std::vector<std::string>& Compensate_Dicts() {
    static const std::vector<std::string> dicts = {"ST_ITEM", "DS_DISTR", "DS_COMPENSATE",
                                                   "DS_SHIPMENT"};
    return dicts;
}

T_Sql_Fragment Compensate_Field_Filter(T_Compensate_Report report, std::string_view dict_id,
                                       std::string_view fld, std::string_view from_id,
                                       std::string_view to_id) {
    if (dict_id.empty() || fld.empty()) return {};
    // Dictionary DS_DISTR with field F gives "DS_DISTR.F" for the transactions and "TRANS.F" for
    // the summary.
    const std::string q =
        (report == crTrans ? std::string(dict_id) : "TRANS") + "." + std::string(fld);
    return Code_Range_Filter(q, from_id, to_id);
}

std::string Compensate_Order_By(T_Compensate_Report report,
                                const std::vector<T_Order_Entry>& groups,
                                std::string_view level_fld) {
    std::string order;
    if (report == crTrans) {
        // Each entry may end in a comma because the fixed date and time fields follow even when
        // there are no groups.
        for (const T_Order_Entry& e : groups) order += e.Dict_Id + "." + e.Field + ",";
        return order + "TRANS.DOC_DATE,TRANS.ADD_DATE,TRANS.ADD_TIME";
    }
    // Nothing fixed follows here, so a comma is written only before a further field.
    for (const T_Order_Entry& e : groups) {
        if (!order.empty()) order += ",";
        order += "TRANS." + e.Field;
    }
    if (!level_fld.empty()) {
        if (!order.empty()) order += ",";
        order += "TRANS." + std::string(level_fld);
    }
    // The fallback keeps the clause from being empty when neither a group nor a level is chosen.
    return order.empty() ? "TRANS.ITEM_ID" : order;
}

T_Sql_Fragment Compensate_Date_Filter(std::string_view from_date, std::string_view to_date) {
    T_Sql_Fragment f;
    // Both ends are included, so the same date given twice selects that one day. What Add_Named
    // answers stands in the text where the date would be.
    f.sql = "And TRANS.DOC_DATE >= " + f.params.Add_Named("FROM_DATE_VAL", IS_DATE, from_date) +
            " And TRANS.DOC_DATE <= " + f.params.Add_Named("TO_DATE_VAL", IS_DATE, to_date);
    return f;
}

T_Pair_Text Compensate_Title(T_Compensate_Report report, const T_Pair_Text& level) {
    if (report == crTrans)
        return {"كشف حركة  التعويض " + level.A, level.L + " Compensate Trans. Report"};
    return {"كشف ملخصات  التعويض " + level.A, level.L + " Compensate Summary Report"};
}

std::string Compensate_Group_Caption(std::string_view entry_text, std::string_view code,
                                     std::string_view name) {
    return std::string(entry_text) + " : " + std::string(code) + "   " + std::string(name);
}

}  // namespace qzv
