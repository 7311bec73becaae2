// User report columns: columns nobody placed on the report form, defined per company in
// S_REP_USER_COL_TBL or in a table's section of the report's template file. A definition says
// where the value comes from (a field of the row, a record of another table, an extra query or
// an expression over fields), its captions, width, order and decimals. Definitions keyed by a
// group's name add text to that group's header.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/enumerations.h"
#include "core/field_records.h"
#include "core/object_lists.h"
#include "core/text_search.h"

namespace qzv {

class O_Ini_Section;
class O_Rep_Group;
class O_Value;
class o_rep_table;

enum T_User_Obj_Data_Type : int { uodtColExp, uodtObjFld, uodtDBFld, uodtQuery, uodtQueryFld };
enum t_user_rep_load_type : int { urltINI, urltDB };

// "DB_FLD", "REP_FLD", "QUERY", "QUERY_FLD" (exactly); anything else is an expression.
T_User_Obj_Data_Type User_Obj_Data_Type_Of(std::string_view word);

// The value of an expression over field names (or of one field name when the text is no
// expression): for numbers every operand found sets its value and the result is the value (the
// found values added to it without an expression); for other types the text of every name found
// is appended, each followed by one blank. `find` answers whether a name is there and its text.
void Exp_Value_From_Fields(
    std::string_view exp_text, T_Data_Type type,
    const std::function<bool(const std::string& name, std::string& text)>& find, O_Value& value);

class O_User_Obj_Data : public Object {
public:
    std::string Form_Name, Obj_Name, Data_Name;
    T_User_Obj_Data_Type Obj_User_Type = uodtColExp;
    std::string Caption_Id, ACaption, LCaption;
    std::string Columns_Key, Fld_Names, Table_Name, Exp_Result;
    std::string Col_Data_Type;
    T_Data_Type Data_Type = IS_TEXT;
    int Width = 0, Order = 0, Dec = 0;
    std::string Query_File_Name;
    t_user_rep_load_type load_type = urltDB;
    // The SQL lines of a query definition read from a template.
    Text_Lines sql;

    // The value from the given fields: 0, or -1 when the definition finds no source (no
    // record, no SQL, no query row); the value is then left as it was.
    int Get_Col_Value(std::string_view session_id, const O_Flds& flds, O_Value& value) const;
    // The caption of the side: ACaption in the first system language, else LCaption.
    const std::string& Caption_Of(T_Language language) const;

private:
    // The fields the value is taken from; none when there is no source.
    std::unique_ptr<O_Flds> source_fields(std::string_view session_id, const O_Flds& flds) const;
};

class O_User_Obj_Data_List : public O_Owning_List<O_User_Obj_Data> {
public:
    std::string Form_Name, Obj_Name;

    // Appends the definitions of the form and table for the session's company, when the
    // table exists. 0, or the error of the read.
    int Load(std::string_view session_id);
    // Replaces the list by the definitions of the ";"-separated group names.
    int Load_Grp_data(std::string_view session_id, std::string_view group_names);
    // A template definition named by the section.
    O_User_Obj_Data* Add_From_Ini_Section(const O_Ini_Section& section);
    // Exact name; none when absent.
    O_User_Obj_Data* Get_User_Column(std::string_view data_name) const;
    O_User_Obj_Data* Get_Index(int index) const { return Item(index); }
    // By Order, ascending.
    void Sort_by_Order();
    void Clear() { clear_data(); }

private:
    // Reads the rows of the lines; each row a definition whose name the function gives.
    int load_rows(std::string_view session_id, const Text_Lines& lines, bool for_groups);
};

// What a grouped report table holds of the user's definitions: its columns (made on its first
// print) and the additions to its groups' headers.
class O_Rep_Table_User_Data {
public:
    explicit O_Rep_Table_User_Data(o_rep_table& table) : F_Table(table) {}

    // A template section becomes a definition when its REP_USER_TYPE is not blank.
    void add_from_ini(const O_Ini_Section& section);
    // On a report form (a report with an owner): loads the form's definitions of the table
    // and makes or takes a column for each (tag 12347); loads the groups' definitions.
    void Make_Columns();
    // " - caption : value" of every definition of the group, for the side.
    std::string Group_Addition(const O_Rep_Group& group, T_Language side) const;
    const O_User_Obj_Data_List& Columns() const { return F_Columns; }

private:
    // The table's current row: its query's (or data table's) fields, and with `with_cells`
    // the cells printed so far in the row.
    std::unique_ptr<O_Flds> row_fields(bool with_cells) const;
    void make_column(const O_User_Obj_Data& data);

    o_rep_table& F_Table;
    O_User_Obj_Data_List F_Columns;
    O_User_Obj_Data_List F_Groups;
};

// A text that may head a query's SELECT list: field names, each optionally with its alias and
// "As" a column name, separated by commas; nothing else goes into the SQL.
bool Is_Select_List_Of_Names(std::string_view text);

}  // namespace qzv
