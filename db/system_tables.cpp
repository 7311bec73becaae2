// The system tables' declarations and their entry into the table registry.
#include "db/system_tables.h"

#include <algorithm>
#include <optional>

#include "core/db_kinds.h"
#include "core/enumerations.h"
#include "core/text_basics.h"
#include "data/table_registry.h"
#include "db/module_tables.h"

namespace qzv {

namespace {

using Lines = std::vector<std::string_view>;

// Display settings of users, groups, module records and companies.
const Lines& Display_Default_Columns() {
    static const Lines lines = {
        "CAP_ATTR;C;250",  "TITLE_ATTR;C;250", "EDIT_FONT;C;100",  "EDIT_COLOR;N",
        "DS_COLOR;N",      "EDIT_3D;L",        "EDIT_SHADE;L",     "R_USER;L",
        "R_CAPFNT;C;100",  "R_T_HDRFNT;C;100", "R_G_HDRFNT;C;100", "R_COLFNT;C;100",
        "R_FOOTFNT;C;100", "G_USER;L",         "G_HDRFNT;C;100",   "G_FOOTFNT;C;100",
        "G_CCLR;N",        "G_SCCLR;N",        "G_ICLR;N",         "G_HCLR;N",
        "G_MHCLR;N",       "G_MCLR;N"};
    return lines;
}

// Fiscal periods of a company and of a module in a company.
const Lines& Period_Columns() {
    static const Lines lines = {"YEAR_START;D", "START_OPEN;N", "FIRST_OPEN;N", "LAST_OPEN;N",
                                "PER_LEN;N",    "SHIFTS;N",     "DATE_TYPE;N"};
    return lines;
}

// A database of its own for a company, a module or a table.
const Lines& Data_DB_Columns() {
    static const Lines lines = {"DATA_SRVR;C;100", "DATA_DRVR;C;50", "DATA_DB;C;100",
                                "DATA_USER;C;50", "DATA_PASS;C;250"};
    return lines;
}

// A data location: its id, folder, password hash and names.
const Lines& Loc_Columns() {
    static const Lines lines = {"PATH_CODE;C;50",  "PATH_ORDER;N;50", "PATH_ID;C;50",
                                "PATH;C;250",      "PATH_PASS;C;250", "PATH_ANAME;C;100",
                                "PATH_LNAME;C;100"};
    return lines;
}

Lines Join(std::initializer_list<const Lines*> parts) {
    Lines out;
    for (const Lines* part : parts) out.insert(out.end(), part->begin(), part->end());
    return out;
}

// The columns of a stored dictionary row, shared by S_DICT_TBL and S_SYS_DICT_TBL.
Lines Dict_Row_Columns() {
    Lines lines = {"DICT_ID;C;100",
                   "OBJ_ANAME;C;100",
                   "OBJ_LNAME;C;100",
                   "ACAPTION;C;100",
                   "LCAPTION;C;100",
                   "CTRL_TYPE;C;1",
                   "CTRL_MODE;C;2",
                   "DATA_TYPE;C;1",
                   "MASTER_TBL;C;100",
                   "MAIN_DICT;C;100",
                   "AUTO_TYPE;C;1",
                   "AUTO_NUM;L",
                   "AUTO_PRE;C;20",
                   "AUTO_POST;C;20",
                   "START_NUM;C;30",
                   "PAD_ZERO;L",
                   "DB_TYPE;C;1",
                   "HAS_FATHER;L",
                   "SEPARATOR;C;5",
                   "AFLD_NAME;C;250",
                   "LFLD_NAME;C;250",
                   "TRANS_TBLS;C;100",
                   "INIT_VALID;C;250",
                   "SEARCH_ID;C;100",
                   "FORM_ID;C;100",
                   "VISIBLE;L",
                   "MAX_WIDTH;N",
                   "WIDTH;N",
                   "DECIMALS;N",
                   "STATUS;C;1",
                   "EDIT_MASK;C;100",
                   "S_PARAM;M",
                   "SHOW_MASK;C;100",
                   "DICT_LEVEL1;C;100",
                   "DICT_LEVEL2;C;100",
                   "DICT_LEVEL3;C;100",
                   "DICT_LEVEL4;C;100",
                   "DICT_LEVEL5;C;100",
                   "DICT_LEVEL6;C;100",
                   "DICT_LEVEL7;C;100",
                   "DICT_LEVEL8;C;100",
                   "DICT_LEVEL9;C;100",
                   "LEVEL1;N",
                   "LEVEL2;N",
                   "LEVEL3;N",
                   "LEVEL4;N",
                   "LEVEL5;N",
                   "LEVEL6;N",
                   "LEVEL7;N",
                   "LEVEL8;N",
                   "LEVEL9;N",
                   "NAME_AFLD_NAME;C;100",
                   "NAME_LFLD_NAME;C;100",
                   "IS_DISTRIBUTE;L"};
    return lines;
}

// One system table as declared: its logical name, table id and kind; names whose id an earlier
// table has are aliases of that table.
struct T_Declared_Table {
    std::string_view Name;
    std::string_view Table_Id;
    T_DB_TYPE DB_Type = SYS_DB_TYPE;
};

// Every system table in declaration order.
const std::vector<T_Declared_Table>& Declared_Tables() {
    static const std::vector<T_Declared_Table> tables = {
        {"S_USER_ACCESS_TBL", "5P"},
        {"S_USER_TBL", "01"},
        {"S_MENU_TBL", "2M"},
        {"S_DICT_TBL", "2D"},
        {"S_AUTO_NUM_TBL", "1A"},
        {"S_MODULE_USER_TBL", "02"},
        {"S_USER_PERM_TBL", "03"},
        {"S_GRP_TBL", "01"},
        {"S_USER_GRP_TBL", "05"},
        {"S_GRP_PERM_TBL", "03"},
        {"S_GRP_MODULE_TBL", "02"},
        {"S_SECURITY_TBL", "01"},
        {"S_SAVED_REPORTS", "1R"},
        {"S_MASTER_COMP_TBL", "1C"},
        {"S_MODULE_COMP_TBL", "2C"},
        {"S_DICT_PERM_TBL", "0D"},
        {"S_CONFIG_TBL", "00", CONFIG_DB_TYPE},
        {"S_EXTRA_DATA_CONFIG_TBL", "50"},
        {"S_CONCURENCY_TBL", "0C"},
        {"S_EXTRA_DATA_TBL", "57"},
        {"S_EXTRA_TRANS_DATA_TBL", "55"},
        {"S_LOC_TBL", "0S", CONFIG_DB_TYPE},
        {"S_REP_CONFIG_HEADER_TBL", "44"},
        {"S_REP_CONFIG_DETAIL_TBL", "45"},
        {"S_PARAM_TBL", "2P"},
        {"S_MENU_GROUP_TBL", "2G"},
        {"S_FORM_ATTR_TBL", "2F"},
        {"S_CTRL_ATTR_TBL", "2FC"},
        {"S_EXTRA_TRANS_DATA_CONFIG_TBL", "55"},
        {"S_EXTRA_TRANS_DATA_DEFAULT_TBL", "552"},
        {"S_TRANS_LOG_TBL", "2T"},
        {"S_MODULE_COMP_USER_TBL", "2CU"},
        {"S_DICT_MODULE_TBL", "2D1"},
        {"S_DICT_TYPE_TBL", "2D2"},
        {"S_DICT_VAL_TBL", "2D3"},
        {"S_DICT_IMAGE_TBL", "2I"},
        {"S_CLOSE_LEVEL_TBL", "31"},
        {"S_CLOSE_USER_DICT_TBL", "311"},
        {"S_CLOSE_TRANS_TBL", "312"},
        {"S_CLOSE_TRANS_DETAIL_TBL", "3121"},
        {"S_VALUES_TBL", "2V"},
        {"S_FORM_VALUES_TBL", "2FV"},
        {"S_GENERAL_TBL_NOT_USED", "3G"},
        {"S_MODULE_VOUCHER_TBL", "MV"},
        {"S_DICT_TABLE_FIELDS_TBL", "TF"},
        {"S_SYS_DICT_TBL", "SDT"},
        {"S_SYS_MESSAGE_TBL", "SMS"},
        {"S_SYS_MENU_TBL", "SMN"},
        {"S_SYS_TRANS_FLD_TBL", "STF"},
        {"S_SYS_MAP_FLD_TBL", "SMF"},
        {"S_SYS_TABLE_TBL", "STB"},
        {"S_SYS_CONCURENCY_TBL", "SCN"},
        {"S_BACKGROUND_PROCESS_TBL", "BGP"},
        {"S_DIST_ACTION_TBL", "DA"},
        {"S_DICT_LOCATION_TBL", "DL"},
        {"S_FORM_CTRL_SECURITY_TBL", "0FCS"},
        {"S_USER_SITE_TBL", "US"},
        {"S_CAPTION_TEXT_TBL", "TXT"},
        {"S_FORM_TRANS_LOG_TBL", "2TT"},
        {"S_SYS_RELATED_MODULES_TBL", "SRM"},
        {"S_REP_USER_COL_TBL", "RUC"},
        {"S_DICT_TRANS_TBL", "2DT"},
        {"S_FORM_ALARM_TBL", "ALM"},
        {"S_SUITE_TBL", "2SU"},
        {"S_DICT_SEND_LIST_TBL", "DSL"},
        {"S_LOC_USER_TBL", "0SU", CONFIG_DB_TYPE},
        {"S_NOTIFY_TBL", "NTF"},
        {"S_BAREED_TBL", "BRD"},
        {"S_DICT_VAL_DETAIL_TBL", "2D3D"},
        {"S_GEN_DATA_TBL", "GD"},
        {"S_AUTO_NUM_TBL_NOT_USED", "1A"},
        {"S_EXTRA_TRANS_DATA_DEFAULT_TBL_NOT_USED", "552"},
        {"S_CLOSE_TRANS_TBL_NOT_USED", "312"},
        {"S_CLOSE_TRANS_DETAIL_TBL_NOT_USED", "3121"},
        {"S_DATA_COLLECT_TBL", "00DC"},
        {"S_OBJ_DEF_TBL", "2DO"},
        {"S_OBJ_DEF_DETAIL_TBL", "2DO1"},
        {"S_CLOSE_GRP_DICT_TBL", "313"},
        {"S_SERVER_FUNC_LOG_TBL", "WSFL"},
        {"S_SERVER_ADDRESS_PORT_TBL", "WSAP"},
        {"S_SERVER_DEVICE_REG_TBL", "WSDR"},
        {"S_SYNC_ITEM_TBL", "SYI"},
        {"S_SYNC_OBJ_TBL", "SYO"},
        {"S_SYNC_PROCESS_TBL", "SYP"},
    };
    return tables;
}

// The columns and indexes of the tables a new database creates, under any of their names. The
// indexes are the columns the system looks rows up by, in the order that serves the most
// lookups (a lookup by the leading columns uses the index too).
struct T_Table_Lines {
    std::string_view Name;
    Lines Columns;
    Lines Indexes;
};

std::vector<T_Table_Lines> Table_Columns() {
    const Lines master_comp = {"ANAME;C;100",      "LNAME;C;100",     "COMP_AADDR;C;250",
                               "COMP_LADDR;C;250", "COMP_PHONE;C;50", "CURR_ANAME;C;30",
                               "CURR_LNAME;C;30",  "LANG_MODE;N",     "LANGUAGE;N",
                               "TON_SSAP;L",       "READ_ONLY;L",     "CNSLD_COMP;C;10"};
    const Lines module_comp = {"CNSLD_COMP;C;10", "SYS_PREFIX;C;20", "CLOSE_DATE;D", "LANGUAGE;N",
                               "TON_SSAP;L"};
    const Lines user = {"OBJ_TYPE;C;1",  "OWNER;C;30",      "ANAME;C;100", "LNAME;C;100",
                        "USER_TYPE;C;1", "LANG;L",          "OWNER_DEF;L", "SITE_IS_PREFIX;L",
                        "HELD;L",        "USER_WORD;C;250", "S_PARAM;M",   "GROUPS;L"};
    const Lines sys_table = {"TABLE_INFO_NAME;C;100", "DICT_ID;C;100", "DB_TYPE;C;1",
                             "TABLE_ID;C;20",         "IS_VISIBLE;L",  "IS_CONSOLID;L",
                             "ANAME;C;100",           "LNAME;C;100"};
    const Lines module_comp_user = {"LANGUAGE;N", "CLOSE_DATE;D"};
    const Lines module_user = {"OBJ_TYPE;C;1", "OWNER;C;30", "USER_TYPE;C;1",
                               "CLOSE_DATE;D", "LANG;L",     "OWNER_DEF;L"};
    return {
        {"S_CONFIG_TBL",
         {"INSTALLED;L", "MODU_ANAME;C;100", "MODU_LNAME;C;100", "CUST_ANAME;C;100",
          "CUST_LNAME;C;100", "VALID_VERSION;C;30", "MODULE_SIG;C;10", "EXE_NAME;C;100",
          "START_LANG;N"},
         {"MODULE_ID"}},
        {"S_SYS_TABLE_TBL", Join({&sys_table, &Data_DB_Columns()}), {"TABLE_INFO_NAME"}},
        {"S_SYS_MESSAGE_TBL",
         {"MESSAGE_ID;N", "OFFSET;N", "MODULE_MESSAGE_ID;N", "ATEXT;C;250", "LTEXT;C;250"},
         {"MESSAGE_ID"}},
        {"S_PARAM_TBL",
         {"PARAM_ID;C;100", "PARAM_VAL;C;250", "S_PARAM;M", "COMP_NO;C;10", "USER_NO;C;50"},
         {"PARAM_ID;USER_NO;COMP_NO"}},
        {"S_CTRL_ATTR_TBL",
         {"FORM_NAME;C;100", "CTRL_NAME;C;100", "CHANGED;C;1", "CTRL_MODE;C;1",
          "DEFAULT_VALUE;C;100", "FORCE_DEFAULT;L", "CTRL_ACAPTION;C;100", "CTRL_LCAPTION;C;100",
          "PRN_ORDER;N", "CTRL_WIDTH;N", "SAVE2DICT_TRANS;L", "CTRL_PROP;M", "S_PARAM;M"},
         {"COMP_ID;FORM_NAME;USER_ID"}},
        {"S_VALUES_TBL",
         {"COMP_NO;C;10", "DICT_ID;C;100", "DICT_VAL;C;100", "FLD_NAME;C;100", "FLD_VAL;C;250"},
         {"COMP_NO;DICT_ID;DICT_VAL;FLD_NAME"}},
        {"S_USER_TBL", Join({&user, &Display_Default_Columns()}), {"OBJ_TYPE;USER_ID"}},
        {"S_MODULE_USER_TBL",
         Join({&module_user, &Display_Default_Columns()}),
         {"USER_ID;COMP_ID;OBJ_TYPE"}},
        // ACCESSTYPE holds the longest access keyword, "QUERYREPORT".
        {"S_USER_PERM_TBL",
         {"OBJ_TYPE;C;1", "MENU_ID;C;50", "ACCESSTYPE;C;20", "PERMISSION;C;20"},
         {"USER_ID;COMP_ID;OBJ_TYPE;MENU_ID"}},
        {"S_USER_GRP_TBL", {"GROUP_ID;C;30"}, {"USER_ID;COMP_ID"}},
        // A user's language, close date and defaults per module and company.
        {"S_MODULE_COMP_USER_TBL",
         Join({&module_comp_user, &Display_Default_Columns()}),
         {"MODULE_ID;COMP_ID;USER_ID"}},
        {"S_DICT_PERM_TBL", {"DICT_ID;C;100", "ACCESSPERM;C;20"}, {"USER_ID;COMP_ID;DICT_ID"}},
        // ACCESS_TYPE keeps the dictionary's security type when the row was written.
        {"S_USER_ACCESS_TBL",
         {"DICT_ID;C;100", "ID_CODE;C;100", "ACCESS_TYPE;N"},
         {"USER_ID;COMP_ID;DICT_ID"}},
        {"S_USER_SITE_TBL", {"OBJ_TYPE;C;1", "VIEW_TYPE;N"}, {"USER_ID;COMP_ID;OBJ_TYPE"}},
        {"S_MASTER_COMP_TBL",
         Join({&master_comp, &Display_Default_Columns(), &Period_Columns(), &Data_DB_Columns()}),
         {"COMP_ID"}},
        {"S_MODULE_COMP_TBL",
         Join({&module_comp, &Display_Default_Columns(), &Period_Columns(), &Data_DB_Columns()}),
         {"MODULE_ID;COMP_ID"}},
        {"S_MENU_TBL",
         {"MENU_ID;C;50", "FATHER_ID;C;50", "ACAPTION;C;100", "LCAPTION;C;100", "FORM_ID;C;100",
          "FORM_PARAM;C;250", "DICT_ID;C;100", "CAPTION_ID;C;100", "ACCESSTYPE;C;20", "ACTIVATE;L",
          "VISIBLE;L", "MENU_ORDER;N", "MAIN_MENU;C;10", "IN_BAR;L", "HAS_ICON;L", "GROUP_ID;C;30",
          "EXE_NAME;C;250", "HELP_ID;N"},
         {"MENU_ID;COMP_ID"}},
        {"S_DICT_TBL", Dict_Row_Columns(), {"COMP_ID;DICT_ID"}},
        // One row per menu entry in an icon menu group of a module, company and user ("NO" for
        // every user); each row repeats its group's titles.
        {"S_MENU_GROUP_TBL",
         {"USER_NO;C;30", "GROUP_ID;C;30", "MENU_ID;C;50", "ANAME;C;100", "LNAME;C;100"},
         {"MODULE_ID;COMP_ID;USER_NO;GROUP_ID"}},
        {"S_SYS_DICT_TBL", Dict_Row_Columns(), {"DICT_ID"}},
        // DD_ON: the distribution dictionary is used in the module DICT_MODULE_ID.
        {"S_DICT_MODULE_TBL",
         {"DICT_ID;C;100", "DICT_MODULE_ID;C;10", "DD_ON;L"},
         {"COMP_ID;DICT_ID"}},
        // The user-defined dictionary types of a company: a code list ("C") or a plain value.
        {"S_DICT_TYPE_TBL",
         {"DICT_TYPE_ID;C;10", "ANAME;C;40", "LNAME;C;40", "DATA_TYPE;C;1", "DATA_SIZE;N",
          "IS_DICT;L", "DICT_ID;C;100"},
         {"COMP_ID;DICT_TYPE_ID"}},
        // The codes and names of the code-list dictionary types, one row per type and code. The
        // type is wider than a type's own id: the system's list "S_MOBILE_DATA" has 13 letters.
        {"S_DICT_VAL_TBL",
         {"DICT_TYPE_ID;C;20", "DICT_VAL_ID;C;20", "ANAME;C;100", "LNAME;C;100", "HELD;L",
          "DETAILED;L", "ID_LEVEL;N"},
         {"COMP_ID;DICT_TYPE_ID;DICT_VAL_ID"}},
        // A user's approval level per dictionary ("1" to "9", empty for none), under the
        // module, company and user it is given for.
        {"S_CLOSE_USER_DICT_TBL",
         {"OWNER_MODULE_ID;C;10", "OWNER_COMP_ID;C;10", "OWNER_USER_ID;C;30", "DICT_ID;C;100",
          "APPROVE_TYPE;C;20", "CLOSE_LEVEL;C;1"},
         {"OWNER_MODULE_ID;OWNER_COMP_ID;OWNER_USER_ID;DICT_ID"}},
        {"S_CLOSE_GRP_DICT_TBL",
         {"DICT_ID;C;100", "GROUP_ID;C;30", "APPROVE_TYPE;C;20", "CLOSE_LEVEL;N"},
         {"COMP_ID;DICT_ID"}},
        // One row per receiver of an internal message, then the columns later versions added.
        {"S_BAREED_TBL",
         {"RCV_DICT_ID;C;100",
          "RCV_DICT_VAL;C;100",
          "SND_DICT_ID;C;100",
          "SND_DICT_VAL;C;100",
          "RECEIVERS;M",
          "ASUBJECT;C;250",
          "LSUBJECT;C;250",
          "BODY;M",
          "ATTACH;M",
          "COMP_NO;C;10",
          "Resalah_Status;C;10",
          "Resalah_Type;C;3",
          "RESALAH_DATE;D",
          "RESALAH_TIME;C;15",
          "LOAD_DATE;D",
          "LOAD_TIME;C;15",
          "VIEW_DATE;D",
          "VIEW_TIME;C;15",
          "READ_DATE;D",
          "READ_TIME;C;15",
          "DELETE_DATE;D",
          "DELETE_TIME;C;15",
          "IS_BASE;L",
          "S_RESALAH;C;50",
          "LAST_TIME;C;15",
          "SUBJECT_DICT_ID;C;100",
          "SUBJECT_DICT_VAL;C;100",
          "GRP_DICT_ID;C;100",
          "GRP_DICT_VAL;C;100"},
         {"RCV_DICT_ID;RCV_DICT_VAL", "S_RESALAH"}},
        {"S_LOC_TBL", Join({&Loc_Columns(), &Data_DB_Columns()}), {"PATH_CODE"}},
        {"S_CAPTION_TEXT_TBL", {"CAPTION_ID;C;100", "TEXTS;M"}, {"CAPTION_ID"}},
        {"S_REP_USER_COL_TBL",
         {"FORM_NAME;C;100", "REP_TABLE_NAME;C;100", "FLD_NAMES;C;250", "CAPTION_ID;C;100",
          "ACAPTION;C;100", "LCAPTION;C;100", "COL_WIDTH;N", "COL_ORDER;N", "COL_DEC;N",
          "COL_DATA_TYPE;C;1", "EXP_RESULT;C;250", "COLUMNS_KEY;C;250", "TABLE_NAME;C;100",
          "QUERY_FILE_NAME;C;250", "REP_USER_TYPE;C;20"},
         {"COMP_ID;FORM_NAME;REP_TABLE_NAME;CAPTION_ID", "FORM_NAME;REP_TABLE_NAME;COMP_ID"}},
        {"S_FORM_ATTR_TBL",
         {"FORM_NAME;C;100", "REC_OWNER;C;1", "DEFAULT_PRINTER;C;250", "PRN_ADD;L", "PRN_MOD;L",
          "CONFIRM_PRINT;L", "S_PARAM;M"},
         {"COMP_ID;FORM_NAME;USER_ID"}},
        {"S_FORM_CTRL_SECURITY_TBL",
         {"COMP_NO;C;10", "USER_NO;C;30", "OBJ_TYPE;C;1", "FORM_NAME;C;100", "CTRL_NAME;C;100",
          "ACTION_ID;C;50", "ACTION_CHOICE;C;20", "MENU_ID;C;10"},
         {"COMP_NO;FORM_NAME;USER_NO"}},
        {"S_BACKGROUND_PROCESS_TBL",
         {"S_BACKGROUND_PROCESS;C;20", "PROCESS_DATE;C;10", "PROCESS_TIME;C;8", "FORM_NAME;C;100",
          "ANAME;C;250", "LNAME;C;250", "MACHINE_NAME;C;100"},
         {"S_BACKGROUND_PROCESS", "MODULE_ID;PROCESS_DATE;PROCESS_TIME"}},
        {"S_EXTRA_DATA_CONFIG_TBL",
         {"DICT_ID;C;100", "RELATED_DICT;C;100", "SHOW_TYPE;C;10", "CONT_SIZE;N", "AUTO_SERIAL;L",
          "OBJ_ADD;L", "OBJ_SEGMENT;L", "COUNTER;N"},
         {"COMP_ID;DICT_ID"}},
        {"S_FORM_VALUES_TBL",
         {"COMP_NO;C;10", "FORM_NAME;C;100", "KEY_VAL;C;100", "GRID_NAME;C;100", "ROW_NO;C;4",
          "CTRL_NAME;C;100", "CTRL_AVAL;C;250", "CTRL_LVAL;C;250", "REC_OWNER;C;1",
          "REC_ORDER;C;4"},
         {"COMP_NO;FORM_NAME;KEY_VAL;GRID_NAME"}},
        {"S_TRANS_LOG_TBL",
         {"OP_CATEGORY;C;2", "OP_TYPE;C;2", "OP_ANAME;C;100", "OP_LNAME;C;100", "FORM_ANAME;C;250",
          "FORM_LNAME;C;250", "DICT_ID;C;100", "DICT_VAL;C;100", "DICT_VAL_TYPE;C;100",
          "MACHINE_NAME;C;100", "OS_USER;C;100", "ANAME;C;250", "LNAME;C;250"},
         {"USER_ID;ADD_DATE"}},
        {"S_DICT_TRANS_TBL",
         {"DICT_ID;C;100", "DICT_VAL;C;100", "TRANS_DICT_ID;C;100", "TRANS_DICT_VAL;C;100",
          "TRANS_COUNTER;C;4", "TRANS_DICT_DATE;D", "TRANS_DICT_ANAME;C;250",
          "TRANS_DICT_LNAME;C;250", "TRANS_ANAME;C;250", "TRANS_LNAME;C;250"},
         {"TRANS_DICT_ID;TRANS_DICT_VAL;DICT_ID;DICT_VAL"}},
        // One row per dictionary code a program holds, named by the program instance and form
        // that wrote it (COMP_ID and USER_ID are standard columns): the unique key is the lock,
        // so of two programs claiming one code the second one's insert is refused.
        {"S_CONCURENCY_TBL",
         {"DICT_ID;C;100", "FORM_ID;C;100", "DICT_VALUE;C;100", "INSTANCEID;C;50"},
         {"UNIQUE COMP_ID;DICT_ID;DICT_VALUE", "INSTANCEID;FORM_ID"}},
        // A row per field a form's control or grid column shows, keyed by the dictionary, the
        // field names, the control and the grid's table id ("NO" off the grids); S_APPROVED
        // holds the control's tab-order path.
        {"S_DICT_TABLE_FIELDS_TBL",
         {"DICT_ID;C;100", "FORM_NAME;C;100", "CTRL_NAME;C;100", "FLD_NAME;C;100", "ACAPTION;C;100",
          "LCAPTION;C;100", "S_PARAM;M", "AFLD_NAME;C;100", "LFLD_NAME;C;100", "GRID_ALIAS;C;100",
          "TABLE_NAME;C;100", "SRC_MODULE_ID;C;10", "S_APPROVED;C;100", "MASTER_DICT_ID;C;100",
          "DATA_TYPE;C;1", "CTRL_MODE;C;2", "WIDTH;N", "ANAME;C;250", "LNAME;C;250"},
         {"FORM_NAME", "DICT_ID;AFLD_NAME;LFLD_NAME;CTRL_NAME;GRID_ALIAS"}},
        // Stored database operations: values of the dictionary "S_DB_OP" per company, their
        // names and their SQL text (IS_TEMPLATE as every row a data-entry form writes). The
        // pictures of dictionary objects: one row per picture, numbered by COUNTER ("0001" the
        // first), its bytes in DICT_IMAGE and its kind ("JPG", "PNG" ...) in IMAGE_TYPE, with
        // notes in both languages; read by the four key values.
        {"S_DICT_IMAGE_TBL",
         {"DICT_ID;C;100", "DICT_VAL;C;100", "IMAGE_ANAME;C;100", "IMAGE_LNAME;C;100",
          "IMAGE_ANOTE;M", "IS_TEMPLATE;L", "COUNTER;C;4", "DICT_IMAGE;I", "IMAGE_TYPE;C;10",
          "IMAGE_LNOTE;M"},
         {"COMP_ID;DICT_ID;DICT_VAL", "COMP_ID;DICT_ID;DICT_VAL;COUNTER"}},
        // A report form's saved looks: one header row per configuration, found by its id, and
        // by company, module and form for the default and the choice list; one detail row per
        // report item.
        {"S_REP_CONFIG_HEADER_TBL",
         {"REP_ID;C;30", "REP_ACAPTION;C;100", "REP_LCAPTION;C;100", "REP_FORM_NAME;C;100",
          "PRN_DIRECTION;C;1", "REP_FONT;C;100", "TBL_HEADER_FONT;C;100", "TBL_DATA_FONT;C;100",
          "GRP_HEADER_FONT;C;100", "LEFT_MARGIN;N", "TOP_MARGIN;N", "RIGHT_MARGIN;N",
          "BOTTOM_MARGIN;N", "COL_HEAD_HEIGHT;N", "ROW_HEIGHT;N", "DEFAULT_REP;L", "HOR_LINES;L",
          "VER_LINES;L", "REC_OWNER;C;1"},
         {"REP_ID", "COMP_ID;MODULE_ID;REP_FORM_NAME;DEFAULT_REP"}},
        // One row per saved report, numbered per company (REPORT_ID, five digits): the unique
        // key refuses a second row of a number, so that two stations saving at once get two.
        {"S_SAVED_REPORTS",
         {"REPORT_ID;C;5", "REP_ANAME;C;250", "REP_LNAME;C;250", "REP_DATE;D", "REP_TIME;D",
          "REP_FILE;C;4"},
         {"UNIQUE COMP_ID;REPORT_ID"}},
        {"S_REP_CONFIG_DETAIL_TBL",
         {"REP_ID;C;30", "ITEM_NAME;C;100", "ITEM_WIDTH;N", "ITEM_LEFT;N", "ITEM_TOP;N",
          "ITEM_HEIGHT;N", "ITEM_ORDER;N", "ITEM_MODE;C;1", "ITEM_ALIGN;C;10", "HEADER_ALIGN;C;10",
          "FOOTER_ALIGN;C;10", "ITEM_FONT;C;100", "ITEM_COLOR;N", "ITEM_ACAPTION;C;100",
          "ITEM_LCAPTION;C;100", "REC_OWNER;C;1"},
         {"REP_ID;ITEM_NAME", "REP_ID"}},
    };
}

// Logical names of the three tables that have them.
struct T_Logical_Name {
    std::string_view Name, AText, LText;
};
constexpr T_Logical_Name Logical_Names[] = {
    {"S_DICT_TRANS_TBL", "حركة العناصر", "Dict Trans."},
    {"S_BAREED_TBL", "بريد", "Bareed"},
    {"S_DATA_COLLECT_TBL", "ملف تجميع البيانات", "Data Collect Table"},
};

std::vector<T_System_Table> Make_Defs() {
    const auto columns = Table_Columns();
    auto lines_of = [&](std::string_view name) -> const T_Table_Lines* {
        for (const T_Table_Lines& table : columns)
            if (table.Name == name) return &table;
        return nullptr;
    };
    std::vector<T_System_Table> defs;
    for (const T_Declared_Table& declared : Declared_Tables()) {
        auto first = std::find_if(defs.begin(), defs.end(), [&](const T_System_Table& t) {
            return t.Table_Id == declared.Table_Id;
        });
        T_System_Table* table = nullptr;
        if (first != defs.end()) {
            first->Aliases.push_back(declared.Name);
            table = &*first;
        } else {
            T_System_Table made{declared.Name, declared.DB_Type, declared.Table_Id, {}};
            made.Visible = Bool_To_Logic(declared.DB_Type == CONFIG_DB_TYPE);
            if (declared.Name == "S_LOC_TBL") made.DB_Type = LOC_DB_TYPE;
            made.Has_Separate_DB = Bool_To_Logic(declared.Name == "S_DICT_IMAGE_TBL");
            for (const T_Logical_Name& logical : Logical_Names)
                if (logical.Name == declared.Name) {
                    made.AName = logical.AText;
                    made.LName = logical.LText;
                }
            defs.push_back(std::move(made));
            table = &defs.back();
        }
        if (const T_Table_Lines* lines = lines_of(declared.Name); lines && table->Columns.empty()) {
            table->Columns = lines->Columns;
            table->Indexes = lines->Indexes;
        }
    }
    return defs;
}

std::string Column_Name(std::string_view line) {
    std::size_t at = line.find(';');
    return Trim_Upper_Text(line.substr(0, at));
}

}  // namespace

const std::vector<T_System_Table>& System_Table_Defs() {
    static const std::vector<T_System_Table> defs = [] {
        std::vector<T_System_Table> all = Make_Defs();
        for (T_Module_Table_List module_tables : Module_Table_Lists())
            for (T_System_Table& table : module_tables()) all.push_back(std::move(table));
        return all;
    }();
    return defs;
}

const T_System_Table* Find_System_Table(std::string_view name) {
    const std::string upper = Upper_Text(name);
    for (const T_System_Table& table : System_Table_Defs()) {
        if (table.Name == upper) return &table;
        for (std::string_view alias : table.Aliases)
            if (alias == upper) return &table;
    }
    return nullptr;
}

const std::vector<std::string_view>& Standard_Column_Lines() {
    static const Lines lines = {"S_SERIAL;C;50", "MODULE_ID;C;10", "COMP_ID;C;10", "LAST_DATE;C;10",
                                "USER_ID;C;30",  "LAST_USER;C;30", "SENT;L",       "ADD_TIME;C;15",
                                "ADD_DATE;C;10", "SITE_ID;C;20",   "S_ACC_ID;C;20"};
    return lines;
}

Text_Lines Table_Column_Lines(const T_System_Table& table) {
    Text_Lines lines;
    std::vector<std::string> names;
    for (std::string_view line : table.Columns) {
        lines.add(line);
        names.push_back(Column_Name(line));
    }
    for (std::string_view line : Standard_Column_Lines())
        if (std::find(names.begin(), names.end(), Column_Name(line)) == names.end())
            lines.add(line);
    return lines;
}

Text_Lines Table_Index_Lines(const T_System_Table& table) {
    Text_Lines lines;
    bool has_serial = false;
    for (std::string_view line : table.Indexes) {
        const Text_Lines columns = Parse_Index_Line(line).Columns;
        has_serial = has_serial || (columns.count() == 1 && columns[0] == "S_SERIAL");
    }
    if (!has_serial) lines.add("S_SERIAL");
    for (std::string_view line : table.Indexes) lines.add(line);
    return lines;
}

std::string Table_Declaration_Problem(const T_System_Table& table) {
    if (table.Columns.empty()) return {};
    const std::string name(table.Name);
    if (table.Indexes.empty()) return "The table " + name + " declares no key columns (no index)";
    const Text_Lines columns = Table_Column_Lines(table);
    auto type_of = [&](const std::string& column) -> std::optional<T_Data_Type> {
        for (const Text_Line& line : columns)
            if (Column_Name(line.text) == column) {
                const Text_Lines parts = Split_Semicolon_Text(line.text);
                return Char_To_Data_Type(parts.count() > 1 ? parts[1] : "");
            }
        return std::nullopt;
    };
    for (std::string_view line : table.Indexes) {
        const T_Index_Line index = Parse_Index_Line(line);
        if (index.Columns.empty())
            return "The table " + name + " declares an index without columns";
        for (const Text_Line& column : index.Columns) {
            const std::optional<T_Data_Type> type = type_of(column.text);
            if (!type)
                return "The index " + std::string(line) + " of the table " + name +
                       " names the column " + column.text + ", which the table does not have";
            if (*type == IS_MEMO || *type == IS_IMAGE)
                return "The index " + std::string(line) + " of the table " + name +
                       " names the memo or image column " + column.text;
        }
    }
    return {};
}

void Register_System_Tables() {
    auto declarations = New_Table_Declarations();
    for (const T_System_Table& table : System_Table_Defs()) {
        std::vector<std::string_view> names = {table.Name};
        names.insert(names.end(), table.Aliases.begin(), table.Aliases.end());
        for (std::string_view name : names) {
            if (Table_Info_By_Name(name)) continue;
            T_Table_Declaration row;
            row.Name = name;
            row.DB_Type = table.DB_Type;
            row.Table_Id = table.Table_Id;
            row.Module_Id = table.Module_Id;
            row.Visible = table.Visible;
            row.Has_Separate_DB = table.Has_Separate_DB;
            row.AText = table.AName;
            row.LText = table.LName;
            Add_Table_Declaration(*declarations, row);
        }
    }
    // The entries move into the registry, which frees them at its end; the module goes at once.
    auto module = std::make_unique<O_Table_Module>("00", *declarations);
    Register_Table_Info_Module(module.get(), Logic_True);
}

}  // namespace qzv
