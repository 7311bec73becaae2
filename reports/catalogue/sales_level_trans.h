// The rules of the sales transactions enquiry by dimension and code level ("Q_SALES_TRANS"):
// the document kinds' selection, the GROUP BY list, and the discount ratio of a row.
#pragma once

#include <string>
#include <string_view>

namespace qzv {

// "(FLAG_TYPE="CA" Or FLAG_TYPE="RC" ...)" over the ticked kinds in the order cash, cash
// returns, credit, credit returns; FLAG_TYPE="" (no row) when none is ticked.
std::string Sl_Trans_Selection(bool cash, bool ret_cash, bool credit, bool ret_credit);

// The dimension's key field and ",INV.FLAG_TYPE,INV.DOC_ID"; a grouping value the text does not
// hold yet goes in front with a comma.
std::string Sl_Trans_Group_Options(int obj_sign, std::string_view grouping_value);

// (total - net) / total x 100; 0 when the total is 0.
long double Sl_Trans_Disc_Ratio(long double total, long double net);

}  // namespace qzv
