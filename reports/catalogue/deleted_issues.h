// The rules of the enquiry over cancelled sales issues, removed programmes and distributor
// changes: the order of its rows and the kind of cancellation chosen.
#pragma once

#include <string>

#include "core/field_sql.h"

namespace qzv {

// The kinds of cancellation of the log (its REC_OWNER).
enum T_Del_Type : int { dkNone = 0, dkDelIssue = 1, dkDelPrograms = 2, dkChangeDistr = 3 };

// "A.VOU_ID" (a distributor change "A.VOU_DATE"), behind "A.ITEM_ID," when grouped by item and
// then behind "A.USER_ID," when grouped by user, followed by ",A.ADD_DATE,A.ADD_TIME".
std::string Del_Issue_Order_By(int del_type, bool by_item, bool by_user);

// The rows of the kind, its code bound: a deleted issue is also one without a kind. Empty for
// no kind.
T_Sql_Fragment Del_Type_Filter(int del_type);

}  // namespace qzv
