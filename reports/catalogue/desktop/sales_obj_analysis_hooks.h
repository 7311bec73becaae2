// The code of the items additional data analysis ("Q_SA_OBJ_ANALYSIS" / "R_SA_OBJ_ANALYSIS"): the
// query form adds to the level and its additional-data conditions the analysis dictionary, the
// entities requested of it (at most fifteen) and the measure; the report prints one column per
// requested entity and a total, the figures of a row read at once for every entity.
#pragma once

namespace qzv {

void Register_Sales_Obj_Analysis_Hooks();

}  // namespace qzv
