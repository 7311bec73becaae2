// Tests of the start-up filling of the form registries from the rows of a new database, on every
// backend: each registry from its table and company, missing tables adding nothing, and a company
// id holding quotes matching no row.
#include "shell/system_registries.h"

#include <gtest/gtest.h>

#include "db/new_database.h"
#include "dictionary/approval_levels.h"
#include "dictionary/form_registries.h"
#include "tests/db/db_fixture.h"

namespace qzv {
namespace {

// Checks that loading the form registries for a session turns table rows into the answers the
// lookup functions give. Each test inserts its rows, calls Load_System_Registries and then asks
// the lookups. Most of those take no session, so they read state shared by the whole process,
// which is why the fixture clears the registries both before and after each test.
class System_Registries : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so the failure has to be
        // checked here before going on.
        if (HasFatalFailure()) return;
        Clear_Form_Registries();
    }
    void TearDown() override {
        Clear_Form_Registries();
        Db_Test::TearDown();
    }
};

TEST_P(System_Registries, EachRegistryFromItsTableAndCompany) {
    // Two rows name one form in different case, and the lookup below uses a third spelling, so
    // neither case nor a repeated form may matter.
    insert_row("S_CTRL_ATTR_TBL",
               {{"COMP_ID", "001"}, {"FORM_NAME", "frm_ctrl"}, {"CTRL_NAME", "A"}});
    insert_row("S_CTRL_ATTR_TBL",
               {{"COMP_ID", "001"}, {"FORM_NAME", "FRM_CTRL"}, {"CTRL_NAME", "B"}});
    insert_row("S_CTRL_ATTR_TBL", {{"COMP_ID", "002"}, {"FORM_NAME", "FRM_OTHER_COMP"}});
    insert_row("S_FORM_ATTR_TBL", {{"COMP_ID", "001"}, {"FORM_NAME", "FRM_ATTR"}});
    // This table keeps its company in COMP_NO, as S_FORM_VALUES_TBL does, while the other tables
    // here use COMP_ID.
    insert_row("S_FORM_CTRL_SECURITY_TBL", {{"COMP_NO", "001"}, {"FORM_NAME", "FRM_SEC"}});
    insert_row("S_FORM_CTRL_SECURITY_TBL", {{"COMP_NO", "002"}, {"FORM_NAME", "FRM_SEC2"}});
    insert_row("S_EXTRA_DATA_CONFIG_TBL",
               {{"COMP_ID", "001"}, {"DICT_ID", "ST_ADD"}, {"OBJ_ADD", "1"}});
    // Either flag is enough: ST_ADD has only OBJ_ADD set, ST_SEG only OBJ_SEGMENT, and ST_NONE,
    // with both at 0, must stay out.
    insert_row("S_EXTRA_DATA_CONFIG_TBL",
               {{"COMP_ID", "001"}, {"DICT_ID", "ST_SEG"}, {"OBJ_ADD", "0"}, {"OBJ_SEGMENT", "1"}});
    insert_row(
        "S_EXTRA_DATA_CONFIG_TBL",
        {{"COMP_ID", "001"}, {"DICT_ID", "ST_NONE"}, {"OBJ_ADD", "0"}, {"OBJ_SEGMENT", "0"}});
    // The form name of this table is looked up through Dict_Has_Extra_Data, together with the
    // dictionary ids of the configuration table.
    insert_row("S_FORM_VALUES_TBL", {{"COMP_NO", "001"}, {"FORM_NAME", "FRM_VALUES__ADD"}});
    insert_row("S_CLOSE_USER_DICT_TBL", {{"COMP_ID", "001"},
                                         {"OWNER_USER_ID", "ADMIN"},
                                         {"DICT_ID", "ST_ITEM"},
                                         {"CLOSE_LEVEL", "1"}});
    insert_row("S_CLOSE_USER_DICT_TBL", {{"COMP_ID", "001"},
                                         {"OWNER_USER_ID", "CLERK"},
                                         {"DICT_ID", "ST_ITEM"},
                                         {"CLOSE_LEVEL", "3"}});
    // If the company were ignored, ADMIN's own level for ST_ITEM could come out as 2 instead of 1.
    insert_row("S_CLOSE_USER_DICT_TBL", {{"COMP_ID", "002"},
                                         {"OWNER_USER_ID", "ADMIN"},
                                         {"DICT_ID", "ST_ITEM"},
                                         {"CLOSE_LEVEL", "2"}});
    // The group level 5 is higher than the user levels 1 and 3, yet the expected maximum is 3:
    // group rows count only for a dictionary without user rows, such as DS_GRP.
    insert_row("S_CLOSE_GRP_DICT_TBL",
               {{"COMP_ID", "001"}, {"DICT_ID", "ST_ITEM"}, {"CLOSE_LEVEL", "5"}});
    insert_row("S_CLOSE_GRP_DICT_TBL",
               {{"COMP_ID", "001"}, {"DICT_ID", "DS_GRP"}, {"CLOSE_LEVEL", "2"}});

    Load_System_Registries(sid_);
    EXPECT_EQ(Form_Has_Ctrl_Attr("Frm_Ctrl"), '1');
    EXPECT_EQ(Form_Has_Ctrl_Attr("FRM_OTHER_COMP"), '0');
    EXPECT_EQ(Form_Has_Form_Attr("FRM_ATTR"), '1');
    // FRM_CTRL has control attributes only, so a hit here would mean that two registries were
    // mixed up.
    EXPECT_EQ(Form_Has_Form_Attr("FRM_CTRL"), '0');
    EXPECT_EQ(Form_Has_Ctrl_Security("FRM_SEC"), '1');
    EXPECT_EQ(Form_Has_Ctrl_Security("FRM_SEC2"), '0');
    EXPECT_EQ(Dict_Has_Extra_Data("ST_ADD"), '1');
    EXPECT_EQ(Dict_Has_Extra_Data("ST_SEG"), '1');
    EXPECT_EQ(Dict_Has_Extra_Data("ST_NONE"), '0');
    EXPECT_EQ(Dict_Has_Extra_Data("FRM_VALUES__ADD"), '1');
    EXPECT_EQ(Get_Dict_Max_Close_Level("ST_ITEM"), 3);  // the user table's maximum wins
    EXPECT_EQ(Get_Dict_Max_Close_Level("DS_GRP"), 2);
    EXPECT_EQ(Get_Dict_Max_Close_Level("UNKNOWN"), 0);
    // The forms take the dictionary's maximum, and the signed-in user's own level of his
    // company's rows.
    EXPECT_EQ(Get_Form_Max_Close_Level(sid_, "st_item"), 3);
    EXPECT_EQ(Get_User_Close_Level(sid_, "ST_ITEM", "ADMIN"), 1);
    EXPECT_EQ(Get_User_Close_Level(sid_, "ST_ITEM", "CLERK"), 0) << "another user's rows";
    // The group row gives DS_GRP a maximum of 2 but gives no user a level of his own.
    EXPECT_EQ(Get_User_Close_Level(sid_, "DS_GRP", "ADMIN"), 0);
}

TEST_P(System_Registries, QuotedCompanyIdsMatchNothingAndMissingTablesAddNothing) {
    insert_row("S_CTRL_ATTR_TBL", {{"COMP_ID", "001"}, {"FORM_NAME", "FRM_CTRL"}});
    insert_row("S_FORM_CTRL_SECURITY_TBL", {{"COMP_NO", "001"}, {"FORM_NAME", "FRM_SEC"}});
    // The first and third ids would make a quoted comparison true for every row if pasted in
    // unescaped, one for each quote style; the second puts a lone quote inside the value.
    for (const char* comp : {"\" or \"1\"=\"1", "0\"01", "' or '1'='1"}) {
        Set_Session_Comp_Id(sid_, comp);
        Load_System_Registries(sid_);
        EXPECT_EQ(Form_Has_Ctrl_Attr("FRM_CTRL"), '0') << comp;
        EXPECT_EQ(Form_Has_Ctrl_Security("FRM_SEC"), '0') << comp;
    }
    // Back to the company that owns the rows, so that only the dropped table can explain the
    // missing security entry.
    Set_Session_Comp_Id(sid_, "001");
    outside_.execute("DROP TABLE " + phys("S_FORM_CTRL_SECURITY_TBL"));
    Load_System_Registries(sid_);
    // The load must carry on past the missing table and still fill the other registries.
    EXPECT_EQ(Form_Has_Ctrl_Attr("FRM_CTRL"), '1');
    EXPECT_EQ(Form_Has_Ctrl_Security("FRM_SEC"), '0');
}

INSTANTIATE_TEST_SUITE_P(Backends, System_Registries, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
