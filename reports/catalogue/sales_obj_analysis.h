// The items additional data analysis: a cross table of the objects of a level (or of sets of
// additional-data values of its records) against up to fifteen requested entities of an analysis
// dictionary, each cell one measure of the entity's sales. Here are the analysis dictionaries,
// the measures and their formats, and whether a row prints.
#pragma once

#include <string>
#include <vector>

#include "reports/catalogue/pair_declarations.h"
#include "reports/catalogue/sales_obj_figures.h"
#include "stock/sales_summary.h"

namespace qzv {

// The most entities a run may request.
inline constexpr int Analysis_Max_Entities = 15;

// The dictionaries offered as analysis dictionary.
const std::vector<std::string>& Sales_Obj_Analysis_Dicts();
// The measures by position (Arabic, English): net sales quantity, sales quantity, returned
// quantity, net sales, sales, returns, profit.
const std::vector<T_Pair_Text>& Sales_Obj_Analysis_Measures();
// The measure of the position taken from a record; 0 for a position out of range.
long double Sales_Obj_Analysis_Measure(const SA_Sales_Info& info, int measure);
// The format of an entity column: "ST_QTY" for the quantities (0 to 2), else "SA_PRICE".
std::string Sales_Obj_Analysis_Column_Dict(int measure);
// The measure summed over every entity of the list.
long double Sales_Obj_Analysis_Total(const C_SA_Sales_Entities& entities, int measure);
// A row prints with zero rows included, else unless its total is exactly 0.
bool Sales_Obj_Analysis_Row_Prints(const C_SA_Sales_Entities& entities, int measure,
                                   bool include_zero);

}  // namespace qzv
