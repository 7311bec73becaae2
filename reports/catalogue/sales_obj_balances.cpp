// The items additional data balances and profit: levels, conditions, fragments and row figures.
#include "reports/catalogue/sales_obj_balances.h"

#include "core/sql_pieces.h"
#include "reports/catalogue/order_entries.h"
#include "reports/catalogue/sales_obj_figures.h"

namespace qzv {

// Prepares the SQL pieces and display texts of sales enquiries by object level and reads the
// figures of their rows. Sales_Obj_Switches settles whether additional data and items form the
// rows, Sales_Obj_Fragments turns level and conditions into filter, join, table and field texts,
// and Sales_Obj_Row_Figures narrows the sales read to one row. The text functions take the same
// switches, so a run has to use one settled pair throughout for captions and figures to agree.
const std::vector<std::string>& Sales_Obj_Level_Dicts() {
    static const std::vector<std::string> dicts = {"ST_ITEM", "ST_GROUP", "ST_STORE",
                                                   "BRANCH",  "CC",       "PRJ"};
    return dicts;
}

T_Pair_Text Sales_Obj_Title(const T_Pair_Text& level) {
    return {"كشف  ملخص حركة " + level.A, level.L + " Trans. Summary Report"};
}

std::string Sales_Obj_Trans_Fld(std::string_view dict_id, std::string_view fld) {
    return Trans_Fld_Table_Alias(dict_id) + "." + std::string(fld);
}

std::string Sales_Obj_Level_Alias(std::string_view dict_id, std::string_view table_id) {
    if (dict_id == "ST_ITEM") return "TBL_A3";
    if (dict_id == "ST_GROUP") return "TBL_A6";
    return Table_Alias_Name(table_id, "");
}

T_Obj_Condition Make_Obj_Condition(std::string_view field, const T_Pair_Text& obj_text,
                                   std::string_view from, std::string_view to) {
    const std::string f(from), t(to);
    return {std::string(field),
            f,
            t,
            {"من رقم " + obj_text.A + " >= " + f + "  إلى رقم " + obj_text.A + " <= " + t,
             "From " + obj_text.L + " ID >= " + f + "   To " + obj_text.L + " ID <= " + t}};
}

bool Add_Obj_Condition(std::vector<T_Obj_Condition>& conditions, T_Obj_Condition condition) {
    // The caption takes no part in the comparison, so the same field and range under another
    // caption is still refused.
    for (const T_Obj_Condition& c : conditions)
        if (c.Field == condition.Field && c.From == condition.From && c.To == condition.To)
            return false;
    conditions.push_back(std::move(condition));
    return true;
}

T_Sql_Fragment Obj_Conditions_Sql(const std::vector<T_Obj_Condition>& conditions) {
    T_Sql_Fragment fragment;
    for (const T_Obj_Condition& c : conditions) {
        if (!fragment.sql.empty()) fragment.sql += " And ";
        // Both bounds are written even when one is empty: an empty value is bound and compared,
        // not taken as an open end. The placeholders come from Add, so the text is usable only
        // with this fragment's own params.
        fragment.sql += "(" + c.Field + " >= " + fragment.params.Add(IS_TEXT, c.From) + ") AND (" +
                        c.Field + " <= " + fragment.params.Add(IS_TEXT, c.To) + ")";
    }
    return fragment;
}

T_Obj_Fragments Sales_Obj_Fragments(const T_Obj_Level& level, std::string_view from_id,
                                    std::string_view to_id,
                                    const std::vector<T_Obj_Condition>& conditions,
                                    bool use_additional, bool detailed_by_items) {
    T_Obj_Fragments f;
    const std::string key = level.Alias + "." + level.Fld;
    f.Filter = Code_Range_Filter(key, from_id, to_id);
    // Only the text is rebuilt; the values bound by Code_Range_Filter stay in the fragment's
    // params and still match their placeholders.
    if (!level.Dict_Filter.empty()) f.Filter.sql = " And " + level.Dict_Filter + f.Filter.sql;
    const std::string& id = level.Dict_Id;
    // A table added without a join would pair each of its rows with each row of the query. With
    // Alias TBL_X, Fld F and Trans_Fld TBL_87.F the join reads "And TBL_X.F = TBL_87.F".
    if (id != "ST_ITEM" && id != "ST_GROUP") {
        f.Filter_Join =
            "And " + key + " = " +
            (level.Trans_Fld.empty() ? Sales_Obj_Trans_Fld(id, level.Fld) : level.Trans_Fld);
        f.Table_Info = ",&" + level.Table_Name + " " + level.Alias;
        // Keeps the accounts to customers, the same limit Sales_Obj_Code_Search_Filter sets for
        // the code search.
        if (id == "AR_ACC")
            f.Filter_Join += " And " + level.Alias + ".IS_CUST = " + Sql_Text_Literal("1");
    }
    if (use_additional) {
        // The level's key is left out here, so rows are formed by the values alone. The fields
        // keep the order of the conditions, and a row's values have to follow that order.
        for (const T_Obj_Condition& c : conditions) {
            if (!f.Fields.empty()) f.Fields += ",";
            f.Fields += c.Field;
        }
    } else {
        f.Fields = key;
    }
    // Additional data without conditions leaves the list empty, and the item then stands alone
    // without a leading comma.
    if (detailed_by_items)
        f.Fields += (f.Fields.empty() ? "" : ",") + std::string("TBL_AR.ITEM_ID");
    return f;
}

int Sales_Obj_Row_Figures(std::string_view session_id, const T_Obj_Row_Run& run,
                          const T_Obj_Row& row, SA_Sales_Info& info) {
    // Works on a copy, because the run serves many rows and one row's condition must not reach the
    // next.
    Text_Lines extra = run.Extra_Lines;
    // Detail is tested first, so an item row is narrowed by its item even with additional data.
    // With additional data and no detail neither line is added, and the row's values alone narrow
    // the read.
    if (run.Detailed)
        extra.add("TBL_AR.ITEM_ID = " + Sql_Text_Literal(row.Item_Id));
    else if (!run.Use_Additional)
        extra.add(run.Trans_Fld + " = " + Sql_Text_Literal(row.Code));
    // For balances the code serves as both bounds, which shrinks the range to one object. An empty
    // code gives empty bounds, which Calc_Obj_Trans_Info leaves out of its statement.
    const bool balance = run.Report == orBalance;
    return Calc_Obj_Trans_Info(
        session_id, run.Dict_Id, balance ? row.Code : run.From_Id, balance ? row.Code : run.To_Id,
        run.Trans_Fld, run.Use_Additional ? run.Fld_Names : Text_Lines{},
        run.Use_Additional ? row.Values : Text_Lines{}, run.From_Date, run.To_Date, extra, info);
}

T_Obj_Switches Sales_Obj_Switches(std::string_view dict_id, bool use_additional,
                                  bool has_obj_fields, bool detailed_by_items) {
    T_Obj_Switches s;
    s.Use_Additional = use_additional && has_obj_fields;
    // Tests the settled switch, not the requested one: ST_ITEM with additional data requested but
    // no field offered falls back to plain items, so detail is turned off too.
    s.Detailed = detailed_by_items && !(dict_id == "ST_ITEM" && !s.Use_Additional);
    return s;
}

std::string Sales_Obj_Code_Search_Filter(std::string_view dict_id) {
    return dict_id == "AR_ACC" ? R"( DETAILED = "1"  And IS_CUST = "1")" : "";
}

Text_Lines Sales_Obj_Adv_Choices(T_Obj_Report report, const std::vector<T_Obj_Distr_Dict>& dicts) {
    Text_Lines choices{"ST_ITEM;TBL_AR.ITEM_ID",      "ST_GROUP;TBL_AR.IT_GRP_ID",
                       "BRANCH;TBL_87.BRANCH_ID",     "CC;TBL_AR.CC_ID",
                       "PRJ;TBL_87.PRJ_ID",           "AR_ACC;TBL_87.AR_AC_ID;العميل;Customer",
                       "AR_GROUP;TBL_87.GROUP_ID",    "AR_SALESMAN;TBL_87.SM_ID",
                       "AR_SALESAREA;TBL_87.AREA_ID", "SA_SA_LOC;TBL_87.SL_LOC_ID"};
    const std::string alias = report == orBalance ? ";TBL_AR." : ";TBL_87.";
    for (const T_Obj_Distr_Dict& d : dicts)
        choices.add(d.Dict_Id + alias + d.Fld + ";" + d.Text.A + ";" + d.Text.L);
    return choices;
}

std::string Sales_Obj_Val_Text(bool use_additional, bool detailed, std::string_view code,
                               std::string_view item_id, const Text_Lines& values) {
    // The item wins over the additional-data values when both switches are on; the values then
    // appear only in the group caption.
    if (detailed) return std::string(item_id);
    if (!use_additional) return std::string(code);
    std::string text;
    for (const Text_Line& v : values) text += " " + v.text;
    return text;
}

std::string Sales_Obj_Description_Text(bool use_additional, bool detailed,
                                       const Text_Lines& value_names, std::string_view id_name) {
    if (!use_additional || detailed) return std::string(id_name);
    std::string text;
    for (const Text_Line& n : value_names) text += "  " + n.text;
    return text;
}

std::string Sales_Obj_Group_Caption(bool use_additional, const Text_Lines& values,
                                    const Text_Lines& value_names, std::string_view obj_name,
                                    std::string_view code, std::string_view code_name) {
    if (!use_additional)
        return std::string(obj_name) + "  :  " + std::string(code) + "  " + std::string(code_name);
    std::string text;
    // The values lead, and a value without a name at its position gets an empty name. Value 5
    // named Red gives "  5   Red".
    for (int i = 0; i < values.count(); ++i)
        text += "  " + values[i] + "   " + (i < value_names.count() ? value_names[i] : "");
    return text;
}

bool Sales_Obj_Profit_Column_Value(const SA_Sales_Info& info, std::string_view column_id,
                                   long double& value) {
    // The ids are compared exactly, capitals included. For another column value keeps what it
    // held, so the result has to be checked before value is used.
    if (column_id == "SL_VALUE")
        value = info.Net_Sales;
    else if (column_id == "SL_COST")
        value = info.Total_Cost;
    else if (column_id == "PROF")
        value = info.Net_Sales - info.Total_Cost;
    else
        return false;
    return true;
}

}  // namespace qzv
