// The items additional data balances and profit enquiries: for each object of a level (a
// dictionary) or each set of additional-data values of its records, optionally item by item,
// the sales of a period. Here are the levels, the title, the additional-data conditions, the SQL
// fragments of a run, and the figures and columns of a row.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/field_sql.h"
#include "core/text_search.h"
#include "reports/catalogue/pair_declarations.h"
#include "stock/sales_summary.h"

namespace qzv {

enum T_Obj_Report : int { orBalance, orProfit };

// The dictionaries offered as level ahead of the sales module's distribution dictionaries.
const std::vector<std::string>& Sales_Obj_Level_Dicts();
// REP_TITLE of a level.
T_Pair_Text Sales_Obj_Title(const T_Pair_Text& level);
// The level's column in the sales statement: its table alias there, "." and the field.
std::string Sales_Obj_Trans_Fld(std::string_view dict_id, std::string_view fld);

// One additional-data condition: the qualified field ("alias.field") and its value range.
struct T_Obj_Condition {
    std::string Field;
    std::string From;
    std::string To;
    T_Pair_Text Caption;
};

// The message that refuses a condition listed already (English in both languages).
inline constexpr const char* Obj_Condition_Exists_Message = "Condition is already exist";

// A condition on the field for the object's captions (Arabic, English).
T_Obj_Condition Make_Obj_Condition(std::string_view field, const T_Pair_Text& obj_text,
                                   std::string_view from, std::string_view to);
// Appends the condition unless one of the same field and range is listed: false then.
bool Add_Obj_Condition(std::vector<T_Obj_Condition>& conditions, T_Obj_Condition condition);
// The conditions as whole lines "(F >= :v) AND (F <= :v)", the values bound.
T_Sql_Fragment Obj_Conditions_Sql(const std::vector<T_Obj_Condition>& conditions);

// The level of a run: the dictionary, the alias of its table, its field, its own filter (for the
// alias, may be empty), its table's logical name and its column in the sales statement (empty:
// Sales_Obj_Trans_Fld of the field).
struct T_Obj_Level {
    std::string Dict_Id{};
    std::string Alias{};
    std::string Fld{};
    std::string Dict_Filter{};
    std::string Table_Name{};
    std::string Trans_Fld{};
};

// The alias of a level's table: the report query's own for the items (TBL_A3) and groups
// (TBL_A6), else "TBL_" and the table id.
std::string Sales_Obj_Level_Alias(std::string_view dict_id, std::string_view table_id);

// FILTER_CTRL (the dictionary's filter and the code range, bound), FILTER_JOIN_CTRL and
// TABLE_INFO_CTRL (empty for the levels the report query holds: items and groups; any other
// level, stores too, joins its table to its column of the statement), and the fields that form
// the rows (ORDER_BY and REP_FLD_NAME).
struct T_Obj_Fragments {
    T_Sql_Fragment Filter;
    std::string Filter_Join;
    std::string Table_Info;
    std::string Fields;
};
T_Obj_Fragments Sales_Obj_Fragments(const T_Obj_Level& level, std::string_view from_id,
                                    std::string_view to_id,
                                    const std::vector<T_Obj_Condition>& conditions,
                                    bool use_additional, bool detailed_by_items);

// What a report run reads once.
struct T_Obj_Row_Run {
    T_Obj_Report Report = orBalance;
    std::string Dict_Id;
    std::string Trans_Fld;
    bool Use_Additional = false;
    bool Detailed = false;
    Text_Lines Fld_Names;  // the selected objects' qualified fields
    std::string From_Id;
    std::string To_Id;
    std::string From_Date;
    std::string To_Date;
    Text_Lines Extra_Lines;  // whole conditions of the run (advanced selection)
};

// One row of the report query: the level's code (empty when not selected), the item (with
// detail by items) and the additional-data values, position for position with Fld_Names.
struct T_Obj_Row {
    std::string Code;
    std::string Item_Id;
    Text_Lines Values;
};

// The row's figures (Calc_Obj_Trans_Info): balances for the row's own code, profit for the run's
// code range; narrowed to the row's item with detail, to the row's code without detail and
// without additional data. Codes are written as quoted literals. The read's error, else 0.
int Sales_Obj_Row_Figures(std::string_view session_id, const T_Obj_Row_Run& run,
                          const T_Obj_Row& row, SA_Sales_Info& info);

// The switches a run takes: additional data only when the level offers an additional-data field;
// detail by items not for the item level itself without additional data.
struct T_Obj_Switches {
    bool Use_Additional = false;
    bool Detailed = false;
};
T_Obj_Switches Sales_Obj_Switches(std::string_view dict_id, bool use_additional,
                                  bool has_obj_fields, bool detailed_by_items);
// The search filter of the code edits: customers only for the accounts level, else none.
std::string Sales_Obj_Code_Search_Filter(std::string_view dict_id);
// The advanced selection's choices: the fixed dimensions, then each distribution dictionary
// (id, its distribution field and its names) on the lines (balances) or the invoice (profit).
struct T_Obj_Distr_Dict {
    std::string Dict_Id;
    std::string Fld;
    T_Pair_Text Text;
};
Text_Lines Sales_Obj_Adv_Choices(T_Obj_Report report, const std::vector<T_Obj_Distr_Dict>& dicts);

// The row's texts in one language: OBJ_VAL (the item with detail, else the additional-data
// values each after " ", else the code), OBJ_DESCRIPTION (the values' names each after two
// blanks with additional data and without detail, else the code's or item's name) and the
// caption of the object group (per value two blanks, the value, three blanks and its name; else
// the level's object name, "  :  ", the code, two blanks and its name).
std::string Sales_Obj_Val_Text(bool use_additional, bool detailed, std::string_view code,
                               std::string_view item_id, const Text_Lines& values);
std::string Sales_Obj_Description_Text(bool use_additional, bool detailed,
                                       const Text_Lines& value_names, std::string_view id_name);
std::string Sales_Obj_Group_Caption(bool use_additional, const Text_Lines& values,
                                    const Text_Lines& value_names, std::string_view obj_name,
                                    std::string_view code, std::string_view code_name);

// The profit columns: SL_VALUE the net sales, SL_COST the cost, PROF their difference. False
// for another column.
bool Sales_Obj_Profit_Column_Value(const SA_Sales_Info& info, std::string_view column_id,
                                   long double& value);

}  // namespace qzv
