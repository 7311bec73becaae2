// The rules of the items additional data sales summary ("Q_SA_OBJ_SALES"): the sales dimensions
// it crosses the item attribute with, the grouping and range fragments of its row query, the
// extra lines that narrow each row's figures, and the condition of a row's dimension value.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/field_sql.h"
#include "core/text_search.h"
#include "reports/catalogue/pair_declarations.h"

namespace qzv {

// A REPORT_TYPE entry: its stored key (a sales dimension name, "NO" for none) and shown texts.
struct T_Obj_Sales_Report_Type {
    std::string_view Key;
    T_Pair_Text Shown;
};

// Branches, sales areas, sales locations, salesmen, cost centres, projects, items, item groups,
// then the attribute alone.
const std::vector<T_Obj_Sales_Report_Type>& Obj_Sales_Report_Types();

// GROUP_BY: the attribute column of the items ("A." + field) and the dimension's column, the
// attribute first when grouping by it; empty without a dimension.
std::string Obj_Sales_Group_By(int obj_sign, std::string_view obj_fld, bool grp_by_type);

// ID_FILTER: the dimension's column from the first code to the last, both bound; empty without
// a dimension.
T_Sql_Fragment Obj_Sales_Id_Filter(int obj_sign, std::string_view from_id, std::string_view to_id);

// The lines that narrow every row's figures: the extra WHERE lines as one condition (each line
// after the first behind " And "), then, behind "AND" when lines stand already, the extra object
// lines.
Text_Lines Obj_Sales_Advanced_Sql(const Text_Lines& extra_where, const Text_Lines& extra_obj);

// The condition of a row's dimension value, on the column the row query groups by (projects on
// the invoice), the value bound; empty without a dimension.
std::string Obj_Sales_Dimension_Condition(int obj_sign, std::string_view value);

// The row query without a dimension: one row per attribute value of the items in range.
Text_Lines Obj_Sales_List_Query();

}  // namespace qzv
