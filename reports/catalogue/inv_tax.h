// The rules of the invoice tax enquiries ("Q_DS_INV_TAX_TRANS", "Q_DS_INV_TAX_SUMMARY"): the
// SQL fragments their query forms write before a run.
#pragma once

#include <string>
#include <string_view>

#include "core/field_sql.h"

namespace qzv {

// The user range on A.USER_ID: " And A.USER_ID >=" the first code, " And A.USER_ID <=" the last
// one, each only when given, the codes bound.
T_Sql_Fragment Inv_Tax_User_Filter(std::string_view from_user, std::string_view to_user);
// The four invoice kinds, with a trailing blank.
std::string Inv_Tax_Flag_Type_Filter();
// By the invoice-tax choice: 0 invoices with tax, 1 without (0 or none), else every invoice.
std::string Inv_Tax_Filter(int tax_type);
// The transactions' order: by date, entry date and time, by user first when grouped.
std::string Inv_Tax_Order_By(bool group_by_user);

}  // namespace qzv
