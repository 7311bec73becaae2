// The small services of a new distributor and of the forms that move or delete distributors:
// his id (the next of a prefix, or a typed id completed to full width), his place among his
// sponsor's sons and his internal code (claimed under a lock of the sponsor's row), the counts of
// sons and of a downline, and the look-up of a service centre among the sales locations held in
// memory.
#pragma once

#include <string>
#include <string_view>

#include "core/text_search.h"

namespace qzv {

class O_Flds;

// The number of the distributor's sons; 0 when none.
int Count_Distr_Children(std::string_view session_id, std::string_view distr_id);
// The query of Count_Distr_Downline: the codes below the code (an ICODE index range), the code
// itself left out.
Text_Lines Distr_Downline_Count_Sql(std::string_view icode);
// The number of distributors below the code at every depth, the owner of the code left out.
int Count_Distr_Downline(std::string_view session_id, std::string_view icode);
// The smallest order from 1 that no son of the sponsor in the service centre holds; orders of 0
// or below are ignored.
int First_Free_Distr_Order(std::string_view session_id, std::string_view sponsor_id,
                           std::string_view service_center);
// The clause that ends a SELECT of distributor rows a writer is about to give orders or codes
// under: it locks them until the transaction ends on the kinds that have row locks (MariaDB);
// empty on SQLite, whose transaction holds the database's write lock from its start.
std::string Distr_Row_Lock_Clause(std::string_view session_id);
// Reads the columns ("A.ICODE", "A.*") of the distributor's row, locking it until the caller's
// transaction ends: 0, -1225 when he has no row, or the read's code.
int Lock_Distr_Row(std::string_view session_id, std::string_view distr_id, std::string_view columns,
                   O_Flds& row);
// The place of a distributor among his sponsor's sons in the centre, claimed inside the caller's
// transaction: the sponsor's row is locked, then the sons' orders are read (the distributor
// `distr_id` himself left out, empty for a new one). `order` is kept when it is above 0 and no
// other son holds it, else it becomes the first free order; `icode` becomes the sponsor's code
// followed by the group of the order and the centre (the group alone for an unknown sponsor).
// 0; -1304 when the code would not fit its column (a tree deeper than ICode_Max_Length allows),
// or the read's code, `order` and `icode` unchanged then.
int Claim_Distr_Place(std::string_view session_id, std::string_view distr_id,
                      std::string_view sponsor_id, std::string_view service_center, int& order,
                      std::string& icode);
// The sponsor's stored code followed by the group of the order and the centre (the group alone
// for an unknown sponsor).
std::string New_Distr_ICode(std::string_view session_id, std::string_view sponsor_id, int order,
                            std::string_view service_center);
// The distributor's stored code; empty when he has no row.
std::string Get_Distr_ICode(std::string_view session_id, std::string_view distr_id);

// The widths of a distributor id and of a service centre id: their dictionaries' code lengths
// ("DS_DISTR", "SA_SA_LOC"); 0 without the dictionary.
int Distr_Id_Width(std::string_view session_id);
int Srv_Center_Id_Width(std::string_view session_id);
// The next free id of the prefix (its characters matched as they stand): the greatest id that
// begins with it, else the FROM_DISTR_ID of the service centre of that id, else the prefix
// right-padded with "0" to the width; plus 1, left-padded with "0" to the width.
std::string Next_Distr_Id(std::string_view session_id, std::string_view prefix);
// The first `center_width` characters of the typed id, then the rest left-padded with "0" to
// distr_width - center_width characters.
std::string Complete_Distr_Id(std::string_view typed_id, int center_width, int distr_width);
// The same with the widths of the dictionaries.
std::string Complete_Distr_Id(std::string_view session_id, std::string_view typed_id);

// 0 with the fields of the sales location (DS_Sales_Locations) of the id copied into `out`;
// -1225 when it has no row.
int Get_Sales_Location(std::string_view service_center, O_Flds& out);

}  // namespace qzv
