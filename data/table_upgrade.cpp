// Adding missing columns to tables and reading their column definitions.
#include "data/table_upgrade.h"

#include <exception>
#include <memory>

#include "core/basic_sessions.h"
#include "core/db_kinds.h"
#include "core/numbers.h"
#include "core/text_basics.h"
#include "data/db_connections.h"
#include "data/physical_table_names.h"
#include "data/query_rows.h"
#include "data/sql_runners.h"
#include "data/table_connections.h"
#include "data/table_registry.h"
#include "platform/db/db_connection.h"

namespace qzv {

namespace {

std::string Column_Of(std::string_view line) {
    Text_Lines parts = Split_Semicolon_Text(line);
    return parts.count() >= 2 ? Trim_Text(parts[0]) : std::string();
}

bool Column_Per_Statement(std::string_view session_id) {
    const std::string kind = Driver_Kind_Name(Get_Session_Native_Driver(session_id));
    return kind == "MSACCESS" || kind == "ORACLE" || kind == "MYSQL" || kind == "SQLITE";
}

}  // namespace

int Add_Table_Columns(std::string_view session_id, O_Table_Info* info, const Text_Lines& lines) {
    if (Get_Session_Main_Params(session_id).Replication() == Logic_True) return 0;
    if (!info || lines.empty() || Table_Exist_In_DB(session_id, info) != 0) return -1173;
    Text_Lines names;
    for (const Text_Line& line : lines)
        if (std::string name = Column_Of(line.text); !name.empty()) names.add(name);
    if (Keep_Missing_Columns(session_id, info, names) == Logic_True) return 0;

    Text_Lines wanted;
    for (const Text_Line& name : names) {
        const std::string upper = Upper_Text(name.text);
        for (const Text_Line& line : lines)
            if (Upper_Text(line.text).find(upper) != std::string::npos) {
                wanted.add(line.text);
                break;
            }
    }
    const Text_Lines columns =
        Get_Create_Table_Columns(wanted, Get_Session_Native_Driver(session_id));
    if (columns.empty()) return 0;
    Text_Lines sql{"ALTER Table &" + info->Name(), "ADD  "};
    for (const Text_Line& column : columns) sql.add(column.text);
    return Exec_Sql_Lines(session_id, sql, nullptr);
}

int Add_Table_Columns_By_Info(std::string_view session_id, O_Table_Info* info,
                              const Text_Lines& lines) {
    if (!Column_Per_Statement(session_id)) return Add_Table_Columns(session_id, info, lines);
    int result = 0;
    for (const Text_Line& line : lines)
        result = Add_Table_Columns(session_id, info, Text_Lines{line.text});
    return result;
}

int Add_Table_Columns_By_Name(std::string_view session_id, std::string_view table,
                              const Text_Lines& lines) {
    return Add_Table_Columns_By_Info(session_id, Get_Table_Info(session_id, table), lines);
}

int Add_Table_Column(std::string_view session_id, O_Table_Info* info, std::string_view column,
                     int size, T_Data_Type type) {
    if (!info) return -1173;
    const std::string line = std::string(column) + ";" + Data_Type_To_Char(type) + ";" +
                             Num_To_Text(static_cast<long double>(size));
    return Add_Table_Columns_By_Name(session_id, info->Name(), Text_Lines{line});
}

T_Logic Keep_Missing_Columns(std::string_view session_id, O_Table_Info* info, Text_Lines& names) {
    if (!info || Table_Exist_In_DB(session_id, info) != 0) return Logic_True;
    O_DB_Info* db = Get_Table_DB_Info(session_id, info);
    if (!db || db->Is_Sql() != Logic_True) return Logic_True;
    plat::Db_Connection* connection = db->connection();
    if (!connection) return Logic_False;
    std::vector<plat::Table_Column> columns;
    try {
        columns = connection->table_columns(Get_Table_Phys_Name(session_id, info));
    } catch (const std::exception&) {
        return Logic_False;
    }
    if (columns.empty()) return Logic_False;
    for (int i = names.count() - 1; i >= 0; --i) {
        const std::string upper = Upper_Text(Trim_Text(names[i]));
        for (const plat::Table_Column& column : columns)
            if (Upper_Text(column.name) == upper) {
                names.delete_line(i);
                break;
            }
    }
    return Bool_To_Logic(names.empty());
}

T_Logic Get_Table_Fld_Defs(std::string_view session_id, O_Table_Info* info, O_Flds& target) {
    if (!info || Table_Exist_In_DB(session_id, info) != 0) return Logic_False;
    target.clear_data();
    O_DB_Info* db = Get_Table_DB_Info(session_id, info);
    if (!db || db->Is_Sql() != Logic_True) return Logic_False;
    return Read_Column_Defs(Get_Full_Table_Name(session_id, info), *db, &target);
}

T_Logic Read_Column_Defs(std::string_view phys_name, O_DB_Info& db, O_Flds* target) {
    plat::Db_Connection* connection = db.connection();
    if (!connection) return Logic_False;
    std::unique_ptr<plat::Db_Result> result;
    try {
        // No row is needed, only the columns of the result.
        result =
            connection->open_query("Select * From " + std::string(phys_name) + " A Where 1 = 0");
    } catch (const std::exception&) {
        return Logic_False;
    }
    if (!target) return Logic_True;
    for (const plat::Column_Info& column : result->columns()) {
        O_Fld* fld = target->Add_Force(
            std::make_unique<O_Disp_Fld>(column.name, Field_Type_To_Data_Type(column)));
        fld->FRequired = Bool_To_Logic(column.required);
        fld->FSize = column.size;
    }
    return Logic_True;
}

int Upgrade_System_Tables(std::string_view session_id) {
    struct Upgrade {
        std::string_view table;
        std::initializer_list<std::string_view> lines;
    };
    static const Upgrade upgrades[] = {
        {"S_CLOSE_USER_DICT_TBL", {"APPROVE_TYPE;C;20"}},
        // The module, company and user an approval level is given for.
        {"S_CLOSE_USER_DICT_TBL",
         {"OWNER_MODULE_ID;C;10", "OWNER_COMP_ID;C;10", "OWNER_USER_ID;C;30"}},
        {"S_Config_Tbl", {"S_SERIAL;C;50", "VALID_VERSION;C;30"}},
        // The language a module's run starts in.
        {"S_Config_Tbl", {"START_LANG;N"}},
        {"S_BAREED_TBL",
         {"LAST_TIME;C;15", "LOAD_DATE;C;15", "LOAD_TIME;C;15", "SUBJECT_DICT_ID;C;100",
          "SUBJECT_DICT_VAL;C;100", "GRP_DICT_ID;C;100", "GRP_DICT_VAL;C;100"}},
        {"S_LOC_TBL", {"PATH_CODE;C;50", "PATH_ORDER;N;50"}},
        // The location's id, folder, names and data database, read when the run connects.
        {"S_LOC_TBL",
         {"PATH_ID;C;50", "PATH;C;250", "PATH_ANAME;C;100", "PATH_LNAME;C;100", "DATA_SRVR;C;100",
          "DATA_DRVR;C;50", "DATA_DB;C;100", "DATA_USER;C;50", "DATA_PASS;C;250"}},
        {"S_CTRL_ATTR_TBL", {"CTRL_PROP;M"}},
        {"S_DICT_TBL", {"S_PARAM;M"}},
        {"S_CAPTION_TEXT_TBL", {"TEXTS;M;100"}},
        {"S_FORM_ATTR_TBL", {"S_PARAM;M"}},
        // The workstation flag, printer and print switches the form-attributes form writes.
        {"S_FORM_ATTR_TBL",
         {"REC_OWNER;C;1", "DEFAULT_PRINTER;C;250", "PRN_ADD;L", "PRN_MOD;L", "CONFIRM_PRINT;L"}},
        {"S_CTRL_ATTR_TBL", {"S_PARAM;M"}},
        // The attribute columns the control-properties form writes, for a database made when
        // the table did not declare them yet.
        {"S_CTRL_ATTR_TBL",
         {"CTRL_MODE;C;1", "DEFAULT_VALUE;C;100", "FORCE_DEFAULT;L", "CTRL_ACAPTION;C;100",
          "CTRL_LCAPTION;C;100", "PRN_ORDER;N", "CTRL_WIDTH;N", "SAVE2DICT_TRANS;L"}},
        // The columns of a form's recorded dictionary fields that Ctrl+Shift+F9 writes and the
        // default search form reads.
        {"S_DICT_TABLE_FIELDS_TBL",
         {"AFLD_NAME;C;100", "LFLD_NAME;C;100", "GRID_ALIAS;C;100", "TABLE_NAME;C;100",
          "SRC_MODULE_ID;C;10", "S_APPROVED;C;100", "MASTER_DICT_ID;C;100", "DATA_TYPE;C;1",
          "CTRL_MODE;C;2", "WIDTH;N", "ANAME;C;250", "LNAME;C;250"}},
        // The menu entry's in-bar and icon flags, icon-menu group, program and help context.
        {"S_MENU_TBL", {"IN_BAR;L", "HAS_ICON;L", "GROUP_ID;C;30", "EXE_NAME;C;250", "HELP_ID;N"}},
        // The owner and order of a form's saved control rows.
        {"S_FORM_VALUES_TBL", {"REC_OWNER;C;1", "REC_ORDER;C;4"}},
        // The width of an added object, kept since the extra-data definition form writes it.
        {"S_EXTRA_DATA_CONFIG_TBL", {"CONT_SIZE;N"}},
        // The user, group, entry and group titles of the icon menu groups.
        {"S_MENU_GROUP_TBL",
         {"USER_NO;C;30", "GROUP_ID;C;30", "MENU_ID;C;50", "ANAME;C;100", "LNAME;C;100"}},
        // Whether a distribution dictionary is used in a module, as the properties form writes.
        {"S_DICT_MODULE_TBL", {"DD_ON;L"}},
        // The codes of the code-list dictionary types, for a database made when the table
        // declared no columns.
        {"S_DICT_VAL_TBL",
         {"DICT_TYPE_ID;C;20", "DICT_VAL_ID;C;20", "ANAME;C;100", "LNAME;C;100", "HELD;L",
          "DETAILED;L", "ID_LEVEL;N"}},
        // The kind of element a control-security row switches.
        {"S_FORM_CTRL_SECURITY_TBL", {"MENU_ID;C;10"}},
        // The background job's id, date, time, form and descriptions.
        {"S_BACKGROUND_PROCESS_TBL",
         {"S_BACKGROUND_PROCESS;C;20", "PROCESS_DATE;C;10", "PROCESS_TIME;C;8", "FORM_NAME;C;100",
          "ANAME;C;250", "LNAME;C;250", "MACHINE_NAME;C;100"}},
        // The dictionary's security type the data security forms write with each code row.
        {"S_USER_ACCESS_TBL", {"ACCESS_TYPE;N"}},
    };
    for (const Upgrade& upgrade : upgrades) {
        Text_Lines lines;
        for (std::string_view line : upgrade.lines) lines.add(line);
        Add_Table_Columns_By_Name(session_id, upgrade.table, lines);
    }
    return 0;
}

}  // namespace qzv
