// Tests of the table structure upgrade on every backend: missing columns found without reading
// rows, added one statement per column where the kind needs it, replication leaving tables
// alone, and column definitions read back.
#include "data/table_upgrade.h"

#include "core/basic_sessions.h"
#include "data/table_registry.h"
#include "tests/db/db_fixture.h"

namespace qzv::test {
namespace {

using Table_Upgrade = Db_Test;

bool Has_Column(plat::Db_Connection& db, const std::string& table, const std::string& name) {
    for (const plat::Table_Column& column : db.table_columns(table))
        if (column.name == name) return true;
    return false;
}

TEST_P(Table_Upgrade, Adds_Missing_Columns_To_An_Old_Table) {
    ASSERT_EQ(open(), 0) << opened_.Message;
    // An old control-attribute table without its two memo columns, holding a row.
    const std::string table = phys("S_CTRL_ATTR_TBL");
    outside_.execute("DROP TABLE " + table);
    Text_Lines old_lines{"FORM_NAME;C;100", "CTRL_NAME;C;100", "CHANGED;C;1", "S_SERIAL;C;50"};
    ASSERT_EQ(Create_System_Table(sid_, *Get_Sys_DB_Info(sid_),
                                  *Find_System_Table("S_CTRL_ATTR_TBL"), &old_lines),
              0);
    outside_.execute("INSERT INTO " + table + " (FORM_NAME, CTRL_NAME) VALUES ('F', 'C')");
    O_Table_Info* info = Table_Info_By_Name("S_CTRL_ATTR_TBL");

    Text_Lines names{"ctrl_prop", "FORM_NAME", "S_PARAM"};
    EXPECT_EQ(Keep_Missing_Columns(sid_, info, names), Logic_False);
    ASSERT_EQ(names.count(), 2);
    EXPECT_EQ(names[0], "ctrl_prop");

    // An old table of a form's recorded fields, without the columns of its later layout.
    const std::string fields = phys("S_DICT_TABLE_FIELDS_TBL");
    outside_.execute("DROP TABLE " + fields);
    Text_Lines old_fields{"DICT_ID;C;100",  "FORM_NAME;C;100", "CTRL_NAME;C;100", "FLD_NAME;C;100",
                          "ACAPTION;C;100", "LCAPTION;C;100",  "S_PARAM;M",       "S_SERIAL;C;50"};
    ASSERT_EQ(Create_System_Table(sid_, *Get_Sys_DB_Info(sid_),
                                  *Find_System_Table("S_DICT_TABLE_FIELDS_TBL"), &old_fields),
              0);

    // An old menu table without the in-bar, icon, group, program and help columns.
    const std::string menus = phys("S_MENU_TBL");
    outside_.execute("DROP TABLE " + menus);
    Text_Lines old_menus{"COMP_ID;C;10", "MENU_ID;C;50", "MODULE_ID;C;10", "S_SERIAL;C;50"};
    ASSERT_EQ(Create_System_Table(sid_, *Get_Sys_DB_Info(sid_), *Find_System_Table("S_MENU_TBL"),
                                  &old_menus),
              0);

    // An old table of saved form values, without the owner and order of saved control rows.
    const std::string values = phys("S_FORM_VALUES_TBL");
    outside_.execute("DROP TABLE " + values);
    Text_Lines old_values{"COMP_NO;C;10",    "FORM_NAME;C;100", "KEY_VAL;C;100",
                          "GRID_NAME;C;100", "ROW_NO;C;4",      "CTRL_NAME;C;100",
                          "CTRL_AVAL;C;250", "CTRL_LVAL;C;250", "S_SERIAL;C;50"};
    ASSERT_EQ(Create_System_Table(sid_, *Get_Sys_DB_Info(sid_),
                                  *Find_System_Table("S_FORM_VALUES_TBL"), &old_values),
              0);

    // An old icon menu groups table with the standard columns only.
    const std::string groups = phys("S_MENU_GROUP_TBL");
    outside_.execute("DROP TABLE " + groups);
    Text_Lines old_groups{"MODULE_ID;C;10", "COMP_ID;C;10", "S_SERIAL;C;50"};
    ASSERT_EQ(Create_System_Table(sid_, *Get_Sys_DB_Info(sid_),
                                  *Find_System_Table("S_MENU_GROUP_TBL"), &old_groups),
              0);
    // An old module configuration table without the starting language.
    const std::string config = phys("S_CONFIG_TBL");
    outside_.execute("DROP TABLE " + config);
    Text_Lines old_config{"MODULE_ID;C;10", "INSTALLED;L", "VALID_VERSION;C;30", "S_SERIAL;C;50"};
    ASSERT_EQ(Create_System_Table(sid_, *Get_Sys_DB_Info(sid_), *Find_System_Table("S_CONFIG_TBL"),
                                  &old_config),
              0);

    // An old code values table made when it declared no columns.
    const std::string codes = phys("S_DICT_VAL_TBL");
    outside_.execute("DROP TABLE " + codes);
    Text_Lines old_codes{"MODULE_ID;C;10", "COMP_ID;C;10", "S_SERIAL;C;50"};
    ASSERT_EQ(Create_System_Table(sid_, *Get_Sys_DB_Info(sid_),
                                  *Find_System_Table("S_DICT_VAL_TBL"), &old_codes),
              0);

    // Under replication nothing is altered.
    Get_Session_Main_Params(sid_).set_Replication(Logic_True);
    EXPECT_EQ(Add_Table_Columns_By_Info(sid_, info, Text_Lines{"CTRL_PROP;M"}), 0);
    EXPECT_FALSE(Has_Column(outside_, table, "CTRL_PROP"));
    Get_Session_Main_Params(sid_).set_Replication(Logic_False);

    EXPECT_EQ(Upgrade_System_Tables(sid_), 0);
    outside_.close();
    outside_.open(connect_);
    EXPECT_TRUE(Has_Column(outside_, table, "CTRL_PROP"));
    EXPECT_TRUE(Has_Column(outside_, table, "S_PARAM"));
    for (const char* column : {"CTRL_MODE", "DEFAULT_VALUE", "FORCE_DEFAULT", "CTRL_ACAPTION",
                               "CTRL_LCAPTION", "PRN_ORDER", "CTRL_WIDTH", "SAVE2DICT_TRANS"})
        EXPECT_TRUE(Has_Column(outside_, table, column)) << column;
    EXPECT_EQ(count("S_CTRL_ATTR_TBL", "FORM_NAME='F'"), 1);
    for (const char* column :
         {"AFLD_NAME", "LFLD_NAME", "GRID_ALIAS", "TABLE_NAME", "SRC_MODULE_ID", "S_APPROVED",
          "MASTER_DICT_ID", "DATA_TYPE", "CTRL_MODE", "WIDTH", "ANAME", "LNAME"})
        EXPECT_TRUE(Has_Column(outside_, fields, column)) << column;
    for (const char* column : {"IN_BAR", "HAS_ICON", "GROUP_ID", "EXE_NAME", "HELP_ID"})
        EXPECT_TRUE(Has_Column(outside_, menus, column)) << column;
    for (const char* column : {"REC_OWNER", "REC_ORDER"})
        EXPECT_TRUE(Has_Column(outside_, values, column)) << column;
    for (const char* column : {"USER_NO", "GROUP_ID", "MENU_ID", "ANAME", "LNAME"})
        EXPECT_TRUE(Has_Column(outside_, groups, column)) << column;
    EXPECT_TRUE(Has_Column(outside_, config, "START_LANG"));
    for (const char* column :
         {"DICT_TYPE_ID", "DICT_VAL_ID", "ANAME", "LNAME", "HELD", "DETAILED", "ID_LEVEL"})
        EXPECT_TRUE(Has_Column(outside_, codes, column)) << column;

    // Nothing is missing any more; a line without a type is not a column.
    Text_Lines again{"CTRL_PROP", "FORM_NAME;C;100"};
    EXPECT_EQ(Add_Table_Columns_By_Info(sid_, info, again), 0);
    EXPECT_EQ(Add_Table_Column(sid_, info, "EXTRA_NO", 12, IS_NUMBER), 0);
    outside_.close();
    outside_.open(connect_);
    EXPECT_TRUE(Has_Column(outside_, table, "EXTRA_NO"));
}

TEST_P(Table_Upgrade, Column_Definitions_And_Missing_Tables) {
    ASSERT_EQ(open(), 0) << opened_.Message;
    O_Flds defs;
    ASSERT_EQ(Get_Table_Fld_Defs(sid_, Table_Info_By_Name("S_USER_GRP_TBL"), defs), Logic_True);
    ASSERT_GE(defs.count(), 2);
    EXPECT_EQ(defs.Get(0)->Fld_Name(), "GROUP_ID");
    EXPECT_EQ(defs.Get(0)->Data_Type(), IS_TEXT);
    EXPECT_EQ(defs.Get(0)->FSize, 30);

    // A table that is not in its database: nothing read, nothing altered.
    outside_.execute("DROP TABLE " + phys("S_BAREED_TBL"));
    O_Table_Info* bareed = Table_Info_By_Name("S_BAREED_TBL");
    bareed->set_Table_Is_Exist(ltNon);
    Get_Sys_DB_Info(sid_)->force_Read_Db_Tables();
    O_Flds untouched;
    untouched.Add_Text_Fld("KEEP", "1");
    EXPECT_EQ(Get_Table_Fld_Defs(sid_, bareed, untouched), Logic_False);
    EXPECT_EQ(untouched.count(), 1);
    EXPECT_EQ(Add_Table_Columns(sid_, bareed, Text_Lines{"LAST_TIME;C;15"}), -1173);
    EXPECT_EQ(Add_Table_Columns(sid_, nullptr, Text_Lines{"LAST_TIME;C;15"}), -1173);
    EXPECT_EQ(Add_Table_Columns(sid_, Table_Info_By_Name("S_DICT_TBL"), Text_Lines{}), -1173);
    Text_Lines names{"X"};
    EXPECT_EQ(Keep_Missing_Columns(sid_, bareed, names), Logic_True);
    EXPECT_EQ(names.count(), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, Table_Upgrade, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
