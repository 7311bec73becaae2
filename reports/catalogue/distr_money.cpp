// The distributor money enquiries' conditions and status words.
#include "reports/catalogue/distr_money.h"

#include "core/sql_pieces.h"
#include "core/text_basics.h"

namespace qzv {

namespace {

// The bank account every real account sorts above.
constexpr std::string_view No_Bank_Account = "00000000000000000000";

// Any side other than ARABIC gets the latin text.
std::string side_text(T_Language side, std::string_view arabic, std::string_view latin) {
    return std::string(side == ARABIC ? arabic : latin);
}

}  // namespace

std::string Distr_Extra_Fields() { return ",EXTRA.BANK_AC,EXTRA.TAX_STATUS"; }

// The outer join leaves distributors without an extras row in the result with NULL in the EXTRA
// columns, which is why the filters below test for IS NULL.
std::string Distr_Extra_Table(std::string_view table) {
    return "Left Outer Join " + std::string(table) + " EXTRA on DISTR.DISTR_ID=EXTRA.DISTR_ID";
}

// The code is compared exactly after trimming, so "bank" in small letters adds no condition.
void Add_Pay_Type_Filter(T_Sql_Fragment& into, std::string_view pay_type) {
    const std::string code = Trim_Text(pay_type);
    if (code == "BANK") {
        // A NULL account fails this comparison, so distributors without an extras row drop out
        // with no further test.
        into.sql += " And EXTRA.BANK_AC >" + into.params.Add(IS_TEXT, No_Bank_Account);
    } else if (code == "CASH") {
        const std::string none = into.params.Add(IS_TEXT, No_Bank_Account);
        // NULL needs its own test because "<" is not true for it; the brackets keep the OR from
        // widening the rest of the Where.
        into.sql += " And (EXTRA.BANK_AC <" + none + " OR EXTRA.BANK_AC IS NULL)";
    }
}

// Only "ALL" lifts the condition. An empty code is a real choice and still binds a value.
void Add_Tax_Status_Filter(T_Sql_Fragment& into, std::string_view tax_status) {
    const std::string code = Trim_Text(tax_status);
    if (code == "ALL") return;
    const std::string value = into.params.Add(IS_TEXT, code);
    if (code.empty())
        into.sql += " And (EXTRA.TAX_STATUS =" + value + " OR EXTRA.TAX_STATUS IS NULL)";
    else
        into.sql += " And EXTRA.TAX_STATUS =" + value;
}

// The column name goes into the SQL as it stands, so callers must pass a fixed name; only the
// prefix is bound.
void Add_Prefix_Filter(T_Sql_Fragment& into, std::string_view column, std::string_view prefix) {
    into.sql += " And " + std::string(column) +
                Sql_Like(into.params.Add(IS_TEXT, Sql_Like_Prefix(Trim_Text(prefix))));
}

// Unlike the Add_ filters, this text starts without a blank, so the query must supply the
// separation before it.
T_Sql_Fragment Order_Status_Filter(std::string_view order_status) {
    T_Sql_Fragment filter;
    const std::string code = Trim_Text(order_status);
    if (!code.empty()) filter.sql = "And B.ORDER_STATUS = " + filter.params.Add(IS_TEXT, code);
    return filter;
}

// Statuses other than "1" and "2" print as empty text.
std::string Payment_Order_Status_Text(T_Language side, std::string_view order_status) {
    const std::string code = Trim_Text(order_status);
    if (code == "1") return side_text(side, "تم إستلام المستند", "Doc Dlv");
    if (code == "2") return side_text(side, "تم الدفع", "Doc Paid");
    return {};
}

std::string Bonus_Held_Text(T_Language side, std::string_view trans_status) {
    return Trim_Text(trans_status) == "1" ? side_text(side, "موقوف", "Held") : std::string();
}

std::string Sponsor_Request_Status_Text(T_Language side, std::string_view status) {
    return Trim_Text(status) == "20" ? side_text(side, "تم", "done") : std::string();
}

}  // namespace qzv
