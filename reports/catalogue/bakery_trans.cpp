// The shipment bakery items enquiry's fragments and titles.
#include "reports/catalogue/bakery_trans.h"

#include "core/text_basics.h"

namespace qzv {

// Builds the SQL text pieces and titles of an enquiry on bakery items per shipment. Dictionary ids
// are mapped to one of two tables, DS_SHIPMENT or ST_ITEM, and the same mapping serves both the
// code filter and the order list. The list made by Bakery_Order_By can then go through
// Bakery_All_Order_By, which turns its table prefixes into "A." for an outer query.
const std::vector<std::string>& Bakery_For_Dicts() {
    static const std::vector<std::string> dicts = {"DS_DISTR",         "DS_SHIPMENT_RECEIVER",
                                                   "DS_SHIPMENT_COMP", "DS_SHIPMENT_PLACE",
                                                   "DS_SHIPMENT_ZONE", "DS_SHIPMENT_TYPE"};
    return dicts;
}

const std::vector<std::string>& Bakery_Order_Dicts() {
    static const std::vector<std::string> dicts = {
        "DS_DISTR",          "DS_SHIPMENT",          "DS_SHIPMENT_COMP",
        "DS_SHIPMENT_PLACE", "DS_SHIPMENT_RECEIVER", "DS_SHIPMENT_ZONE",
        "DS_SHIPMENT_TYPE"};
    return dicts;
}

std::string Bakery_Code_Table(std::string_view dict_id) {
    return Same_Text(dict_id, "ST_ITEM") ? "ST_ITEM" : "DS_SHIPMENT";
}

T_Sql_Fragment Bakery_Field_Filter(std::string_view dict_id, std::string_view field,
                                   std::string_view from_id, std::string_view to_id) {
    // Blanks are trimmed for this test only; the field goes into the SQL as it was given.
    if (Trim_Text(dict_id).empty() || Trim_Text(field).empty()) return {};
    return Code_Range_Filter(Bakery_Code_Table(dict_id) + "." + std::string(field), from_id, to_id);
}

std::string Bakery_Order_By(const std::vector<T_Order_Entry>& entries) {
    std::string order;
    bool has_shipment = false;
    for (const T_Order_Entry& e : entries) {
        order += Bakery_Code_Table(e.Dict_Id) + "." + e.Field + ",";
        has_shipment = has_shipment || Same_Text(e.Dict_Id, "DS_SHIPMENT");
    }
    // An entry DS_DISTR with field F and no shipment entry gives
    // "DS_SHIPMENT.F,DS_SHIPMENT.DS_SHIPMENT,ST_ITEM.ITEM_ID"; the closing item field is why each
    // piece may end in a comma.
    if (!has_shipment) order += "DS_SHIPMENT.DS_SHIPMENT,";
    return order + "ST_ITEM.ITEM_ID";
}

std::string Bakery_All_Order_By(std::string_view order_by) {
    std::string all;
    // Matches are looked for in this copy but characters are taken from the original, so both must
    // agree position by position.
    const std::string upper = Upper_Text(order_by);
    for (std::size_t i = 0; i < order_by.size();) {
        bool replaced = false;
        for (std::string_view table :
             {std::string_view("DS_SHIPMENT."), std::string_view("ST_ITEM.")})
            if (upper.compare(i, table.size(), table) == 0) {
                all += "A.";
                // Stepping over the whole prefix, dot included, turns "DS_SHIPMENT.DS_SHIPMENT"
                // into "A.DS_SHIPMENT": the second name has no dot and is copied.
                i += table.size();
                replaced = true;
                break;
            }
        if (!replaced) all += order_by[i++];
    }
    return all;
}

T_Pair_Text Bakery_Title(const T_Pair_Text& entry) {
    return {"كشف البيكري لبوالص " + entry.A, entry.L + "Bakery Items Shipments Report"};
}

}  // namespace qzv
