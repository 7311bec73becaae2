// The system registries loaded at start from the rows of the session's company.
#include "shell/system_registries.h"

#include <string>

#include "core/basic_sessions.h"
#include "core/data_table.h"
#include "core/sql_pieces.h"
#include "data/record_reads.h"
#include "dictionary/approval_levels.h"
#include "dictionary/form_registries.h"

namespace qzv {

namespace {

// Fills in-memory registries with the names that one company's rows mention. A table of sources
// drives the work: each source gives the table, its columns and the function that receives each
// name, and a shared helper builds and runs the grouped query. The session must already have its
// company and user, since the queries filter by the one and the approval data is loaded for the
// other. Close levels use the same helper but carry a number with each id.
struct T_Registry_Source {
    std::string_view Table;
    std::string_view Comp_Column;
    // Selected, grouped by and read back under this one name, so it must be a plain column of the
    // table.
    std::string_view Name_Column;
    std::string_view Condition;  // further SQL of the program's own, or empty
    void (*Add)(std::string_view name);
};

// In the start's order: control attributes, form attributes, extra data with saved form values,
// control security.
constexpr T_Registry_Source Name_Sources[] = {
    {"S_CTRL_ATTR_TBL", "COMP_ID", "FORM_NAME", "", Add_Ctrl_Attr_Form},
    {"S_FORM_ATTR_TBL", "COMP_ID", "FORM_NAME", "", Add_Form_Attr_Form},
    {"S_EXTRA_DATA_CONFIG_TBL", "COMP_ID", "DICT_ID",
     "And (A.OBJ_ADD = \"1\" Or A.OBJ_SEGMENT = \"1\")", Add_Extra_Data_Dict},
    {"S_FORM_VALUES_TBL", "COMP_NO", "FORM_NAME", "", Add_Extra_Data_Dict},
    {"S_FORM_CTRL_SECURITY_TBL", "COMP_NO", "FORM_NAME", "", Add_Ctrl_Security_Form},
};

// The order decides the result, because a dictionary's first value stays: with 3 in the user table
// and 5 in the group table, 3 is kept.
constexpr std::string_view Close_Level_Tables[] = {"S_CLOSE_USER_DICT_TBL", "S_CLOSE_GRP_DICT_TBL"};

// The grouped query of one table for the company: its rows, or none when the table is missing
// or the query fails.
bool Read_Grouped(std::string_view session_id, std::string_view table, std::string_view comp_column,
                  const std::string& select, std::string_view group_column,
                  std::string_view condition, O_Data_Table& rows) {
    if (Table_Exist(session_id, table) != 0) return false;
    Text_Lines lines{select, "From &" + std::string(table) + " A",
                     "Where A." + std::string(comp_column) + " = " +
                         Sql_Text_Literal(Get_Session_Comp_Id(session_id))};
    // Goes between Where and Group By, so a condition must start with "And" and name its columns
    // through the alias A.
    if (!condition.empty()) lines.add(condition);
    // Three rows of the company with the same form name come back as one, so the registry function
    // is called once for it.
    lines.add("Group By A." + std::string(group_column));
    return Sql_Lines_To_Data_Table(session_id, lines, rows) == 0;
}

}  // namespace

// A source whose table is missing or whose query fails is passed over and the next one still runs;
// the caller is not told.
void Load_System_Registries(std::string_view session_id) {
    for (const T_Registry_Source& source : Name_Sources) {
        O_Data_Table rows;
        const std::string column(source.Name_Column);
        if (!Read_Grouped(session_id, source.Table, source.Comp_Column, "Select A." + column,
                          column, source.Condition, rows))
            continue;
        for (int row = 0; row < rows.Rows_Count(); ++row)
            if (const std::string name = Trim_Text(rows.Get_Cell_AsText(column, row));
                !name.empty())
                source.Add(name);
    }
    Load_User_Approve_Data(session_id, Get_Session_User_Id(session_id));
    Load_Dict_Max_Close_Levels(session_id);
}

void Load_Dict_Max_Close_Levels(std::string_view session_id) {
    for (std::string_view table : Close_Level_Tables) {
        O_Data_Table rows;
        if (!Read_Grouped(session_id, table, "COMP_ID",
                          "Select A.DICT_ID, Max(A.CLOSE_LEVEL) As CLOSE_LEVEL", "DICT_ID", "",
                          rows))
            continue;
        for (int row = 0; row < rows.Rows_Count(); ++row)
            if (const std::string id = Trim_Text(rows.Get_Cell_AsText("DICT_ID", row)); !id.empty())
                Set_Dict_Max_Close_Level(id,
                                         static_cast<int>(rows.Get_Cell_AsNum("CLOSE_LEVEL", row)));
    }
}

}  // namespace qzv
