// The shipment summary enquiry's fragments, titles and row deductions.
#include "reports/catalogue/shipment_summary.h"

#include "core/data_table.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "data/record_reads.h"

namespace qzv {

// Builds the pieces of the shipment summary query and reads the deductions that belong to each of
// its rows. The grouping, the code range and the row conditions all name columns through the alias
// TRANS, so the query they go into must use that alias for the shipments. The deductions are read
// from the database in up to two steps, the second only when the first finds nothing.
const std::vector<std::string>& Ship_Summary_For_Dicts() {
    static const std::vector<std::string> dicts = {"DS_DISTR",          "DS_SHIPMENT_COMP",
                                                   "DS_SHIPMENT_PLACE", "DS_SHIPMENT_RECEIVER",
                                                   "DS_STATE",          "DS_SHIPMENT_TYPE"};
    return dicts;
}

std::string Ship_Summary_Order_Ctrl(const std::vector<T_Order_Entry>& order,
                                    std::string_view for_field) {
    std::string ctrl;
    for (const T_Order_Entry& e : order) {
        if (!ctrl.empty()) ctrl += ",";
        ctrl += "TRANS." + e.Field;
    }
    // The "for" field always comes last, so a comma is needed only when grouping entries stand
    // before it.
    if (!ctrl.empty()) ctrl += ",";
    return ctrl + "TRANS." + std::string(for_field);
}

T_Sql_Fragment Ship_Summary_Id_Filter(std::string_view for_field, std::string_view from_id,
                                      std::string_view to_id) {
    return Code_Range_Filter("TRANS." + std::string(for_field), from_id, to_id);
}

T_Pair_Text Ship_Summary_Title(const T_Pair_Text& entry) {
    return {"كشف ملخص حركة " + entry.A, entry.L + " Trans. Summary Report"};
}

T_Pair_Text Ship_Summary_Order_In_Title(const T_Pair_Text& for_entry,
                                        const std::vector<T_Order_Entry>& order) {
    T_Pair_Text title = for_entry;
    // Counting starts at 1 because the "for" caption takes the first entry's place; a list of one
    // entry adds nothing.
    for (std::size_t i = 1; i < order.size(); ++i) {
        title.A += "/" + order[i].Text.A;
        title.L += "/" + order[i].Text.L;
    }
    return title;
}

T_Ship_Summary_Deduct Ship_Summary_Deductions(
    std::string_view session_id, const std::vector<std::pair<std::string, std::string>>& codes,
    std::string_view extra_filter) {
    std::string conditions;
    for (const auto& [field, value] : codes) {
        const std::string column = "TRANS." + field;
        // An empty code groups the shipments without one, whichever way they store it.
        conditions += Trim_Text(value).empty()
                          ? " And (" + column + "='' Or " + column + " Is Null)"
                          : " And " + column + "=" + Sql_Text_Literal(value);
    }
    conditions += extra_filter;
    // All three reads share this text, so each must call its amount table A and the shipments
    // TRANS.
    const std::string join = "Where A.DS_SHIPMENT =TRANS.DS_SHIPMENT" + conditions;
    T_Ship_Summary_Deduct deduct;
    O_Data_Table rows;
    // Each half sums one table and puts 0 in the other column. Joining both amount tables in one
    // select would repeat amounts when a shipment has several rows in each.
    const Text_Lines both{"Select SUM(A.PAID_AMOUNT) As DESERV_DEDUCT,0 as CALC_DEDUCT",
                          "From &DS_PAY_FOR_DISTR_TBL A ,&DS_SHIPMENT_TBL TRANS",
                          join,
                          "union ",
                          "Select 0,SUM(A.NET_VAL) As CALC_DEDUCT",
                          "From &DS_DISTR_BONUS_DEDUCT_TBL A ,&DS_SHIPMENT_TBL TRANS",
                          join};
    // Adding both columns over all rows makes their order irrelevant: (120, 0) and (0, 30) give
    // 120 and 30. A failed read leaves both at 0.
    if (Sql_Lines_To_Data_Table(session_id, both, rows) == 0)
        for (int row = 0; row < rows.Rows_Count(); ++row) {
            deduct.Deserved += rows.Get_Cell_AsNum("DESERV_DEDUCT", row);
            deduct.Calculated += rows.Get_Cell_AsNum("CALC_DEDUCT", row);
        }
    // One nonzero figure is enough to skip the second read, so the two sources never mix.
    if (deduct.Deserved != 0 || deduct.Calculated != 0) return deduct;
    const Text_Lines kept{"Select SUM(A.DEDUCT_DESERV_COMM) As DESERVE_DEDUCT",
                          "       ,SUM(A.DEDUCT_CALC_COMM) As CALC_DEDUCT",
                          "From &DS_SHIPMENT_DEDUCT_TBL A ,&DS_SHIPMENT_TBL TRANS", join};
    O_Data_Table links;
    // The sums have no grouping, so the single result is in row 0.
    if (Sql_Lines_To_Data_Table(session_id, kept, links) == 0 && links.Rows_Count() > 0) {
        deduct.Deserved += links.Get_Cell_AsNum("DESERVE_DEDUCT", 0);
        deduct.Calculated += links.Get_Cell_AsNum("CALC_DEDUCT", 0);
    }
    return deduct;
}

}  // namespace qzv
