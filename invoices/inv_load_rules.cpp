// The invoice form's look-ups of an opened invoice.
#include "invoices/inv_load_rules.h"

#include "core/field_records.h"
#include "core/sql_pieces.h"
#include "data/companies.h"
#include "data/fiscal_periods.h"
#include "data/query.h"
#include "data/sql_runners.h"
#include "invoices/inv_line_kinds.h"
#include "stock/inv_item_quantities.h"

namespace qzv {

bool Has_Return_Invoice(std::string_view session_id, std::string_view flag_type,
                        std::string_view doc_id) {
    // A return invoice is answered at once, without a query, so only a sale type reaches
    // Inv_Return_Type.
    if (Is_Return_Invoice(flag_type)) return false;
    const std::string return_type = Inv_Return_Type(flag_type);
    const Text_Lines lines{"select count(*) as RET_COUNT", "from &AR_INV_TBL A",
                           "where A.FLAG_TYPE =" + Sql_Text_Literal(return_type),
                           "and A.ORG_INV_ID =" + Sql_Text_Literal(doc_id)};
    return Get_Sql_Int(session_id, lines, "RET_COUNT") > 0;
}

// The query sets no order, so if several headers name the same invoice, the one the database
// delivers first is taken.
std::string Load_Stock_Voucher_Id(std::string_view session_id, std::string_view trans_type,
                                  std::string_view doc_id) {
    const Text_Lines lines{"select A.VOU_ID", "from &ST_TRANS_HEADERS_TBL A",
                           "where A.TRANS_TYPE =" + Sql_Text_Literal(trans_type),
                           "and A.ORG_VOU =" + Sql_Text_Literal(doc_id)};
    O_Query query;
    // A failed open and an empty result both give an empty id, so the caller cannot tell them
    // apart. The error is tested first so that Eof is asked only of a query that did open.
    if (Open_Sql_Lines(session_id, lines, nullptr, query) != 0 || query.Eof()) return {};
    return query.AsText("VOU_ID");
}

}  // namespace qzv
