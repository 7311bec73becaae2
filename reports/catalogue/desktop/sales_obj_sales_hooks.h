// The code of the items additional data sales summary ("Q_SA_OBJ_SALES" / "R_SA_OBJ_SALES"):
// the query form offers the item attributes and the sales dimensions and writes the row query's
// grouping and range fragments; the report prints one row per attribute value (and dimension
// value), its figures computed for the row and narrowed by the advanced lines.
#pragma once

namespace qzv {

void Register_Sales_Obj_Sales_Hooks();

}  // namespace qzv
