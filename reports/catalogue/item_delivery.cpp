// The rules of the items delivered and not delivered.
#include "reports/catalogue/item_delivery.h"

#include "core/dates.h"
#include "core/field_records.h"
#include "core/field_sql.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "core/text_search.h"
#include "data/sql_runners.h"

namespace qzv {

// Supplies the SQL pieces and lookups of the delivery enquiries. The first two functions choose
// table aliases by dictionary or report kind and return empty pieces for a kind or key they do not
// accept, so the caller must expect empty text. First_Later_Issue runs its own query for one
// invoice line, and Dlv_Invoice_Caption only formats.
T_Non_Dlv_Pieces Non_Dlv_Items_Pieces(std::string_view dict_id, std::string_view key_field) {
    const std::string key = Trim_Text(key_field);
    // The key is written into the SQL as a column name, which cannot be bound as a parameter, so
    // anything but an identifier is turned away here.
    if (!Is_Sql_Identifier(key)) return {};
    if (Same_Text(dict_id, "ST_ITEM")) return {"B.ITEM_ID", "", "B." + key};
    const char* alias = Same_Text(dict_id, "ST_STORE")   ? "ST_STORE"
                        : Same_Text(dict_id, "DS_DISTR") ? "DS_DISTR"
                                                         : nullptr;
    if (alias == nullptr) return {};
    const std::string a = alias;
    // The names are not among the grouping fields, so they are wrapped in MAX to be allowed in a
    // grouped select. A key STORE_ID gives "A.STORE_ID,B.ITEM_ID" for the grouping.
    return {"A." + key + ",B.ITEM_ID",
            ",MAX(" + a + ".ANAME) As ID_ANAME,MAX(" + a + ".LNAME) As ID_LNAME", "A." + key};
}

// The key is checked as an identifier and the value is quoted by Sql_Text_Literal, since the
// result is plain text with no parameter list beside it.
std::string Non_Dlv_Balance_Condition(int rep_type, std::string_view key_field,
                                      std::string_view value) {
    const std::string key = Trim_Text(key_field);
    if (!Is_Sql_Identifier(key)) return {};
    // In the balance's read A is the invoice line (which keeps the store) and B the header.
    if (rep_type == ndtStore) return "And A." + key + "=" + Sql_Text_Literal(value);
    if (rep_type == ndtDistr) return "And B." + key + "=" + Sql_Text_Literal(value);
    return {};
}

T_Later_Issue First_Later_Issue(std::string_view session_id, std::string_view inv_type,
                                std::string_view inv_id, std::string_view item_id,
                                std::string_view inv_date) {
    T_Sql_Params params;
    // A braced list is evaluated from left to right, so the parameters are added in the order in
    // which their placeholders stand in the text. Keep the lines in this form when adding a
    // condition.
    const Text_Lines lines{
        "Select ST_HEAD.VOU_ID,ST_HEAD.VOU_DATE,ST_IT.QTY",
        "From &ST_Trans_Details_Tbl ST_IT, &ST_Trans_Headers_Tbl ST_HEAD",
        "Where ST_IT.VOU_ID = ST_HEAD.VOU_ID And ST_IT.TRANS_TYPE = ST_HEAD.TRANS_TYPE",
        "  And ST_HEAD.ORG_VOU = " + params.Add(IS_TEXT, inv_id),
        "  And ST_HEAD.TRNSF_TYPE = " + params.Add(IS_TEXT, inv_type),
        "  And ST_HEAD.TRANS_TYPE = " + params.Add(IS_TEXT, "SL_IS_SLO_O"),
        "  And ST_IT.ITEM_ID = " + params.Add(IS_TEXT, item_id),
        "  And ST_HEAD.VOU_DATE <> " + params.Add(IS_TEXT, inv_date),
        "Order By ST_HEAD.VOU_DATE, ST_HEAD.VOU_ID"};
    O_Flds row;
    T_Later_Issue issue;
    // Any result but 0 returns the empty issue. The Order By puts the earliest date first, with
    // the voucher id deciding between vouchers of one day.
    if (Get_Sql_Rec(session_id, lines, nullptr, row, &params) != 0) return issue;
    issue.Vou_Id = Trim_Text(row.get_text("VOU_ID"));
    issue.Vou_Date = Trim_Text(row.get_text("VOU_DATE"));
    issue.Qty = Text_To_Num(row.get_text("QTY"));
    return issue;
}

std::string Dlv_Invoice_Caption(T_Language side, std::string_view inv_id,
                                std::string_view inv_date) {
    return std::string(inv_id) + (side == ARABIC ? " - بتاريخ : " : " - Date : ") +
           Format_Date_Text(GREGORIAN, inv_date, DD_MM_YY, side);
}

}  // namespace qzv
