// The items additional data sales summary's rules.
#include "reports/catalogue/sales_obj_sales.h"

#include "core/sql_pieces.h"
#include "stock/sales_summary.h"

namespace qzv {

// Builds the SQL pieces for a sales summary that crosses an item attribute column with one sales
// dimension. The grouping, range and row condition functions all ask Sales_Dimension_Qualified_Fld
// for the dimension's column, and each returns empty when there is none. The list query needs no
// dimension.
const std::vector<T_Obj_Sales_Report_Type>& Obj_Sales_Report_Types() {
    static const std::vector<T_Obj_Sales_Report_Type> types = {
        {"BRANCHES", {"  الفروع", "  Branches"}},
        {"SALES_AREAS", {"  مناطق البيع", "  Sales Areas"}},
        {"SALES_LOCATIONS", {"  منافذ البيع", "  Sales Locations"}},
        {"SALES_MEN", {"  مندوبي المبيعات ", "  Salesmen"}},
        {"COST_CENTERS", {"  مراكز التكلفة", "  Cost Centers"}},
        {"PROJECTS", {"  المشروعات", "  Projects"}},
        {"ITEMS", {"  الأصناف ", "  Items "}},
        {"ITEMS_GROUPS", {"  مجموعات الأصناف", "  Items Groups"}},
        {"NO", {"  البيانات الإضافية للأصناف", "  Items Additional Data"}},
    };
    return types;
}

std::string Obj_Sales_Group_By(int obj_sign, std::string_view obj_fld, bool grp_by_type) {
    const std::string q = Sales_Dimension_Qualified_Fld(obj_sign);
    // Without this check the grouping would hold a stray comma beside the attribute.
    if (q.empty()) return {};
    const std::string obj = "A." + std::string(obj_fld);
    return grp_by_type ? obj + "," + q : q + "," + obj;
}

T_Sql_Fragment Obj_Sales_Id_Filter(int obj_sign, std::string_view from_id, std::string_view to_id) {
    T_Sql_Fragment filter;
    const std::string q = Sales_Dimension_Qualified_Fld(obj_sign);
    if (q.empty()) return filter;
    // The fragment opens with "And", so it must follow another condition. Both ends are included,
    // and the bound codes travel in the fragment's own params.
    filter.sql = "And (" + q + ">=" + filter.params.Add_Named("ID_FROM", IS_TEXT, from_id) +
                 " And " + q + "<=" + filter.params.Add_Named("ID_TO", IS_TEXT, to_id) + ")";
    return filter;
}

Text_Lines Obj_Sales_Advanced_Sql(const Text_Lines& extra_where, const Text_Lines& extra_obj) {
    Text_Lines lines;
    // Lines "X=1" and "Y=2" become "X=1" and " And Y=2".
    for (int i = 0; i < extra_where.count(); ++i)
        lines.add(i == 0 ? extra_where[i] : " And " + extra_where[i]);
    if (extra_obj.empty()) return lines;
    // The joining word is added only after earlier lines. The object lines go in unchanged, so
    // they must carry their own connectives.
    if (!lines.empty()) lines.add("AND");
    for (const Text_Line& line : extra_obj) lines.add(line.text);
    return lines;
}

std::string Obj_Sales_Dimension_Condition(int obj_sign, std::string_view value) {
    const std::string q = Sales_Dimension_Qualified_Fld(obj_sign);
    return q.empty() ? std::string() : q + "=" + Sql_Text_Literal(value);
}

// FROM_OBJ and TO_OBJ are named parameters, so both need values when the query runs.
Text_Lines Obj_Sales_List_Query() {
    return {"Select ~OBJ_FLD_NAME", "From &ST_ITEM_TBL", "Where ( ~OBJ_FLD_NAME >= :FROM_OBJ )",
            "  And ( ~OBJ_FLD_NAME <= :TO_OBJ )", "Group By ~OBJ_FLD_NAME"};
}

}  // namespace qzv
