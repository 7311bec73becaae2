// The system tables' declarations and their entry into the table registry.
#include "db/system_tables.h"

#include <algorithm>

#include "core/text_basics.h"
#include "data/table_registry.h"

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

Lines Join(std::initializer_list<const Lines*> parts) {
    Lines out;
    for (const Lines* part : parts) out.insert(out.end(), part->begin(), part->end());
    return out;
}

std::vector<T_System_Table> Make_Defs() {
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
    const Lines module_user = {"OBJ_TYPE;C;1", "OWNER;C;30", "USER_TYPE;C;1",
                               "CLOSE_DATE;D", "LANG;L",     "OWNER_DEF;L"};
    return {
        {"S_CONFIG_TBL",
         CONFIG_DB_TYPE,
         "00",
         {"INSTALLED;L", "MODU_ANAME;C;100", "MODU_LNAME;C;100", "CUST_ANAME;C;100",
          "CUST_LNAME;C;100", "VALID_VERSION;C;30", "MODULE_SIG;C;10", "EXE_NAME;C;100"}},
        {"S_SYS_TABLE_TBL", SYS_DB_TYPE, "STB", Join({&sys_table, &Data_DB_Columns()})},
        {"S_SYS_MESSAGE_TBL",
         SYS_DB_TYPE,
         "SMS",
         {"MESSAGE_ID;N", "OFFSET;N", "MODULE_MESSAGE_ID;N", "ATEXT;C;250", "LTEXT;C;250"}},
        {"S_PARAM_TBL",
         SYS_DB_TYPE,
         "2P",
         {"PARAM_ID;C;100", "PARAM_VAL;C;250", "S_PARAM;M", "COMP_NO;C;10", "USER_NO;C;50"}},
        {"S_CTRL_ATTR_TBL",
         SYS_DB_TYPE,
         "2FC",
         {"FORM_NAME;C;100", "CTRL_NAME;C;100", "CHANGED;C;1", "CTRL_PROP;M", "S_PARAM;M"}},
        {"S_VALUES_TBL",
         SYS_DB_TYPE,
         "2V",
         {"COMP_NO;C;10", "DICT_ID;C;100", "DICT_VAL;C;100", "FLD_NAME;C;100", "FLD_VAL;C;250"}},
        {"S_USER_TBL", SYS_DB_TYPE, "01", Join({&user, &Display_Default_Columns()}), {"S_GRP_TBL"}},
        {"S_MODULE_USER_TBL",
         SYS_DB_TYPE,
         "02",
         Join({&module_user, &Display_Default_Columns()}),
         {"S_GRP_MODULE_TBL"}},
        {"S_USER_PERM_TBL",
         SYS_DB_TYPE,
         "03",
         {"OBJ_TYPE;C;1", "MENU_ID;C;50", "ACCESSTYPE;C;10", "PERMISSION;C;20"},
         {"S_GRP_PERM_TBL"}},
        {"S_USER_GRP_TBL", SYS_DB_TYPE, "05", {"GROUP_ID;C;30"}},
        {"S_MASTER_COMP_TBL", SYS_DB_TYPE, "1C",
         Join({&master_comp, &Display_Default_Columns(), &Period_Columns(), &Data_DB_Columns()})},
        {"S_MODULE_COMP_TBL", SYS_DB_TYPE, "2C",
         Join({&module_comp, &Display_Default_Columns(), &Period_Columns(), &Data_DB_Columns()})},
        {"S_MENU_TBL",
         SYS_DB_TYPE,
         "2M",
         {"MENU_ID;C;50", "FATHER_ID;C;50", "ACAPTION;C;100", "LCAPTION;C;100", "FORM_ID;C;100",
          "FORM_PARAM;C;250", "DICT_ID;C;100", "CAPTION_ID;C;100", "ACCESSTYPE;C;10", "ACTIVATE;L",
          "VISIBLE;L", "MENU_ORDER;N", "MAIN_MENU;C;10"}},
        {"S_DICT_TBL", SYS_DB_TYPE, "2D", {"DICT_ID;C;100", "S_PARAM;M"}},
        {"S_SYS_DICT_TBL", SYS_DB_TYPE, "SDT", {"DICT_ID;C;100", "S_PARAM;M"}},
        {"S_CLOSE_USER_DICT_TBL", SYS_DB_TYPE, "311", {"DICT_ID;C;100", "APPROVE_TYPE;C;20"}},
        {"S_BAREED_TBL",
         SYS_DB_TYPE,
         "BRD",
         {"LAST_TIME;C;15", "LOAD_DATE;C;15", "LOAD_TIME;C;15", "SUBJECT_DICT_ID;C;100",
          "SUBJECT_DICT_VAL;C;100", "GRP_DICT_ID;C;100", "GRP_DICT_VAL;C;100"}},
        {"S_LOC_TBL", LOC_DB_TYPE, "0S", {"PATH_CODE;C;50", "PATH_ORDER;N;50"}},
        {"S_CAPTION_TEXT_TBL", SYS_DB_TYPE, "TXT", {"CAPTION_ID;C;100", "TEXTS;M"}},
        {"S_FORM_ATTR_TBL", SYS_DB_TYPE, "2F", {"FORM_NAME;C;100", "S_PARAM;M"}},
    };
}

std::string Column_Name(std::string_view line) {
    std::size_t at = line.find(';');
    return Trim_Upper_Text(line.substr(0, at));
}

}  // namespace

const std::vector<T_System_Table>& System_Table_Defs() {
    static const std::vector<T_System_Table> defs = Make_Defs();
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
            row.Module_Id = "00";
            row.Visible = Bool_To_Logic(table.DB_Type == CONFIG_DB_TYPE);
            Add_Table_Declaration(*declarations, row);
        }
    }
    // The entries move into the registry, which frees them at its end; the module goes at once.
    auto module = std::make_unique<O_Table_Module>("00", *declarations);
    Register_Table_Info_Module(module.get(), Logic_True);
}

}  // namespace qzv
