// The shipment money enquiries' fragments, titles and captions.
#include "reports/catalogue/shipment_pay_enquiries.h"

#include "core/dates.h"

namespace qzv {

// Builds the ordering, date condition, titles and captions of the shipment money enquiries. Each
// function works from its arguments alone, and the SQL ones return pieces to be set into a larger
// query.
const std::vector<std::string>& Ship_Pay_For_Dicts() {
    static const std::vector<std::string> dicts = {
        "DS_SHIPMENT_RECEIVER", "DS_SHIPMENT", "DS_DISTR", "DS_SHIPMENT_COMP", "DS_SHIPMENT_PLACE"};
    return dicts;
}

std::string Ship_Pay_Order_By(const std::vector<T_Order_Entry>& order) {
    std::string text;
    // Every entry ends in a comma because the fixed columns always follow; an empty list leaves
    // just those.
    for (const T_Order_Entry& e : order) text += e.Dict_Id + "." + e.Field + ",";
    return text + "PAY_HEAD.DOC_DATE,PAY_TRANS.ADD_DATE,PAY_TRANS.ADD_TIME";
}

T_Sql_Fragment Ship_Pay_Date_Filter(std::string_view from_date, std::string_view to_date) {
    T_Sql_Fragment f;
    // The leading And means a condition must already stand before this piece; both dates are
    // included in the range.
    f.sql = "And PAY_HEAD.DOC_DATE >= " + f.params.Add_Named("FROM_DATE_VAL", IS_DATE, from_date) +
            " And PAY_HEAD.DOC_DATE <= " + f.params.Add_Named("TO_DATE_VAL", IS_DATE, to_date);
    return f;
}

T_Pair_Text Ship_Pay_Title(const T_Pair_Text& entry) {
    return {"كشف حركة  سداد بوالص " + entry.A, entry.L + "Shipments Payment Trans. Report"};
}

std::string Ship_Ret_Group_Caption(std::string_view shipment, std::string_view date,
                                   std::string_view amount, T_Language language) {
    // The date buffer is read as Gregorian and then written in the caption's language.
    O_Date day(GREGORIAN);
    day.set_Date_Buffer(date);
    const bool arabic = language == ARABIC;
    return std::string(shipment) + (arabic ? " ---- التاريخ " : " ---- Date ") +
           day.Get_Str(DD_MM_YY, language) + (arabic ? " ---- القيمة " : " ---- Amount ") +
           std::string(amount);
}

bool Ship_Deduct_Column_Shown(T_Ship_Deduct_Type type, bool deserved_column) {
    if (type == sdtDeserved) return deserved_column;
    if (type == sdtCalculated) return !deserved_column;
    // Only sdtAll's rule is left here: both columns show.
    return true;
}

}  // namespace qzv
