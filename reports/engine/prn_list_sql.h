// The print list's report SQL and columns, built from the printable fields of a data-entry form
// or from a saved list file (".FRP"): the master table is "A", each table a field's code refers
// to is joined once under the next letter ("B", "C", ... in order of first need), the range of
// codes comes as the parameters :From_Id and :To_Id, and the list is ordered by the order
// field. Joins are nested "Left Outer Join" lines on every database but Oracle, which lists the
// tables after the master and puts the outer-join conditions into the WHERE part.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/enumerations.h"
#include "core/field_sql.h"
#include "core/text_search.h"

namespace qzv {

class O_Ini_File;

// One printable field of the object form, as the list needs it.
struct O_Prn_List_Field {
    std::string Ctrl_Id;
    std::string Fld_Name_Arab;
    std::string Fld_Name_Latin;
    // The fields a "S_PARAM" field reads in its master table.
    std::string Master_Fld_Arab;
    std::string Master_Fld_Latin;
    // The table the field's code refers to (logical name), its leading key fields with their
    // values and its last key field; the field of the starting table that holds the code.
    std::string Master_Table;
    std::vector<std::pair<std::string, std::string>> Master_Keys;
    std::string Master_Last_Key;
    std::string Link_Fld;
    // The field shows a field of another table, or is reached through the field of this index.
    bool External = false;
    int Master_Control = -1;
    // A grid of the form: its table (Master_Table) is joined on the form's key fields
    // (Grid_Keys) and gives no column of its own; its columns name it by index in Grid and
    // start from its letter.
    bool Is_Grid = false;
    std::vector<std::string> Grid_Keys;
    int Grid = -1;
    int Print_Order = 0;
    T_Data_Type Data_Type = IS_TEXT;
    int Decimals = 0;
    int Width = 0;
    std::string ACaption;
    std::string LCaption;
};

// One column of the list.
struct O_Prn_List_Column {
    std::string Id;
    std::string Arab_Alias;  // the letter, "_" and the field: the query's column
    std::string Latin_Alias;
    std::string Actual_Arab;
    std::string Actual_Latin;
    T_Data_Type Data_Type = IS_TEXT;
    int Decimals = 0;
    int Width = 70;
    int Order = 0;
    std::string ACaption;
    std::string LCaption;
    std::string Letter;
    // Numbers are summed, print their page and report sums and turn the footers on.
    bool Summed() const { return Data_Type == IS_NUMBER; }
};

// The audit columns of the basic record data, made by the table in this order.
struct O_Prn_List_Audit_Column {
    const char* Id;
    const char* ACaption;
    int Order;
    T_Data_Type Data_Type;
    const char* Fld_Name;
    const char* LCaption;
};
const std::vector<O_Prn_List_Audit_Column>& Prn_List_Audit_Columns();

class O_Prn_List_SQL {
public:
    // The master table's logical name, whether the database is Oracle, whether the form's
    // language is the first one, the code field of that language and the order field's id.
    O_Prn_List_SQL(std::string_view master_table, bool oracle, bool first_language,
                   std::string_view code_fld, std::string_view order_ctrl);

    // Builds the select list, joins and columns from the fields in their order.
    void Build(const std::vector<O_Prn_List_Field>& fields, bool basic_data);
    // Extra WHERE lines (the accepted selection conditions), after the code range.
    void Add_Where_Line(std::string_view line) { F_Extra_Where.add(line); }

    Text_Lines SQL() const;
    const std::vector<O_Prn_List_Column>& Columns() const { return F_Columns; }
    // The letter each field's table got ("A" for the master table); empty for fields not
    // visited.
    const std::vector<std::string>& Letters() const { return F_Letters; }
    const std::string& Order_By() const { return F_Order; }

private:
    std::string letter_of(const std::vector<O_Prn_List_Field>& fields, int index,
                          const std::string& start);
    std::string join_table(const O_Prn_List_Field& field, const std::string& start);
    std::string join_grid(const O_Prn_List_Field& grid);
    std::string joined_letter(const std::string& table) const;
    std::string next_letter() const;
    void add_column(const O_Prn_List_Field& field, const std::string& letter);

    std::string F_Master;
    bool F_Oracle;
    bool F_First_Language;
    std::string F_Code_Fld;
    std::string F_Order_Ctrl;
    Text_Lines F_Select;
    struct Joined_Table {
        std::string Table;
        std::string Letter;
        std::string Line;
    };
    std::vector<Joined_Table> F_Joined;
    Text_Lines F_Extra_Where;
    std::vector<O_Prn_List_Column> F_Columns;
    std::vector<std::string> F_Letters;
    std::string F_Order;
};

// A list built from a saved list file: the lines of its section "SQL" in file order, one column
// per section that names a field of the form (aliases from "TABLE_LETTER" and the field names,
// order "ORDER", by default the section's position, plus 5, width at least 70), the report
// width grown to the columns' total plus 30 whenever the total passes it, and the order
// field's letter and names as the file gives them.
struct O_Prn_List_File_Build {
    Text_Lines SQL;
    std::vector<O_Prn_List_Column> Columns;
    int Report_Width = 0;
    std::string Order_Letter;
    std::string Order_Arab;
    std::string Order_Latin;
};
O_Prn_List_File_Build Prn_List_From_File(const O_Ini_File& file,
                                         const std::vector<O_Prn_List_Field>& fields,
                                         int report_width, std::string_view order_ctrl);

// The key condition of a dictionary's key fields and their values as an SQL fragment for "~":
// " And A.F1 = :P_1 AND A.F2 = :P_2" with the values bound under those names; fields without a
// value are left out, and nothing remains without any.
T_Sql_Fragment Prn_List_Key_Filter(const std::vector<std::pair<std::string, std::string>>& keys,
                                   std::string_view param_prefix);

// The list file of a form in the "FREP" folder under the working folder, found ignoring case:
// with a list report id the name with "_" and the id (given even when the file is missing);
// without one the user's file (the user id right after the company id), else the company's,
// else none.
std::string Prn_List_File_Name(std::string_view work_folder, std::string_view form_name,
                               std::string_view company_id, std::string_view user_id,
                               std::string_view report_id);

}  // namespace qzv
