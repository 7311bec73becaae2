// Tests of the stored table registry: one read per run, blank stored values keeping the declared
// ones, new entries, a missing table, a failed read, saving and the empty-table test.
#include "data/stored_table_registry.h"

#include <gtest/gtest.h>

#include "tests/data/stored_tables_fixture.h"

namespace qzv {
namespace {

// Extends the stored-tables fixture with a declared GL_ACC_TBL entry in a GL module and with the
// loader that reads S_SYS_TABLE_TBL. The tests write registry rows through the outside connection,
// trigger a read by a lookup or a direct load, then compare the registry entries with what was
// declared. Saving goes the other way, and its result is checked in the database. The registry
// table does not exist until a test creates it, so each test chooses whether a read finds rows, no
// table or a table of the wrong shape.
class Stored_Registry_Db : public test::Stored_Tables_Test {
protected:
    void SetUp() override {
        Stored_Tables_Test::SetUp();
        auto declarations = New_Table_Declarations();
        Add_Table_Declaration(*declarations, {.Name = "GL_ACC_TBL",
                                              .DB_Type = DATA_DB_TYPE,
                                              .Table_Id = "ACC",
                                              .AText = "حسابات",
                                              .LText = "Accounts"});
        gl_ = std::make_unique<O_Table_Module>("GL", *declarations);
        // Logic_False leaves the entries with the module, so resetting gl_ also frees GL_ACC_TBL.
        Register_Table_Info_Module(gl_.get(), Logic_False);
        Install_Table_Registry_Loader();
    }
    void TearDown() override {
        // The GL entries must go while the registry they are listed in still runs; the base
        // TearDown ends it with startup_.
        gl_.reset();
        Stored_Tables_Test::TearDown();
    }

    void create_registry_table() {
        // MODULE_ID is left out here because audit_columns() already brings it, and a column
        // defined twice would make the CREATE TABLE fail.
        create_table("S_SYS_TABLE_TBL",
                     "TABLE_INFO_NAME VARCHAR(60), DICT_ID VARCHAR(40), DB_TYPE VARCHAR(1), "
                     "TABLE_ID VARCHAR(10), IS_VISIBLE VARCHAR(1), IS_CONSOLID VARCHAR(1), ANAME "
                     "VARCHAR(100), LNAME VARCHAR(100), DATA_DB VARCHAR(100), DATA_DRVR "
                     "VARCHAR(40), DATA_SRVR VARCHAR(100), DATA_User VARCHAR(40), DATA_Pass "
                     "VARCHAR(100)" +
                         audit_columns());
    }

    std::unique_ptr<O_Table_Module> gl_;
};

TEST_P(Stored_Registry_Db, ReadOnceKeepingDeclaredValuesForBlanks) {
    create_registry_table();
    // DB_TYPE and ANAME are stored as empty text, while TABLE_ID is not named and so stays null.
    // Both forms of blank must leave the declared value alone.
    insert("S_SYS_TABLE_TBL", {{"TABLE_INFO_NAME", "GL_ACC_TBL"},
                               {"DB_TYPE", ""},
                               {"ANAME", ""},
                               {"LNAME", "Ledger"},
                               {"IS_VISIBLE", "0"},
                               {"DATA_SRVR", "SRV9"},
                               {"DATA_User", "u9"},
                               {"DATA_Pass", "s3cret-pass"}});
    insert("S_SYS_TABLE_TBL", {{"TABLE_INFO_NAME", "XX_NEW_TBL"},
                               {"MODULE_ID", "XX"},
                               {"DB_TYPE", "4"},
                               {"TABLE_ID", "NEW"},
                               {"IS_VISIBLE", "1"},
                               {"IS_CONSOLID", "1"}});
    EXPECT_FALSE(Table_Registry_Loaded());
    // The name is not declared, so this lookup is what runs the loader. It is asked in lower case
    // although the row holds it in upper case.
    O_Table_Info* added = Find_Table_Info(sid(), "", "xx_new_tbl");
    ASSERT_NE(added, nullptr);
    EXPECT_TRUE(Table_Registry_Loaded());
    EXPECT_EQ(added->DB_Type(), HISTORY_DB_TYPE);
    EXPECT_EQ(added->Module_Id(), "XX");
    EXPECT_EQ(added->Table_Id(), "NEW");
    EXPECT_EQ(added->Is_Consolid, Logic_True);

    O_Table_Info* declared = Table_Info_By_Name("GL_ACC_TBL");
    // Blank columns kept the declared kind and Arabic name; the filled ones, LNAME, IS_VISIBLE and
    // DATA_SRVR, replaced theirs.
    EXPECT_EQ(declared->DB_Type(), DATA_DB_TYPE);
    EXPECT_EQ(declared->Logical_Name().AText(), "حسابات");
    EXPECT_EQ(declared->Logical_Name().LText(), "Ledger");
    EXPECT_EQ(declared->Visible, Logic_False);
    EXPECT_EQ(declared->Table_Id(), "ACC");
    EXPECT_EQ(declared->DB_Data().Server_Name, "SRV9");

    // A later row is not read: the registry was loaded once.
    insert("S_SYS_TABLE_TBL", {{"TABLE_INFO_NAME", "LATER_TBL"}, {"TABLE_ID", "LAT"}});
    EXPECT_EQ(Find_Table_Info(sid(), "", "LATER_TBL"), nullptr);

    // A failing save of the entry leaves its stored password out of the error log.
    create_table("S_SYS_TABLE_TBL", "TABLE_INFO_NAME VARCHAR(60)");
    // The table now has a single column, so a save that writes the other columns must fail.
    EXPECT_NE(Save_Table_Info_Row(sid(), declared), 0);
    // The entry must still hold the password here, or its absence from the log would prove
    // nothing.
    EXPECT_EQ(declared->DB_Data().Password, "s3cret-pass");
    EXPECT_EQ(error_log().find("s3cret-pass"), std::string::npos);
}

TEST_P(Stored_Registry_Db, MissingTableIsNoError) {
    EXPECT_EQ(Load_Table_Registry(sid()), 0);
    // A missing table leaves the flag unset, unlike a read that fails, which sets it.
    EXPECT_FALSE(Table_Registry_Loaded());
    EXPECT_EQ(Save_Table_Registry(sid()), 0);
    EXPECT_EQ(Find_Table_Info(sid(), "", "UNKNOWN_TBL"), nullptr);
}

TEST_P(Stored_Registry_Db, FailedReadIsNotRepeated) {
    create_table("S_SYS_TABLE_TBL", "OTHER VARCHAR(10)");  // the ordered read fails
    EXPECT_NE(Load_Table_Registry(sid()), 0);
    // The flag is set although the load returned an error, which keeps later lookups from running
    // the failing read again.
    EXPECT_TRUE(Table_Registry_Loaded());
}

TEST_P(Stored_Registry_Db, SaveRowsAndTestForRows) {
    create_registry_table();
    ASSERT_EQ(Save_Table_Registry(sid()), 0);
    // The table was just created empty, so the row count after the save must equal the number of
    // registry entries.
    const long long saved = count("S_SYS_TABLE_TBL");
    EXPECT_EQ(saved, Table_Registry().count());
    O_Table_Info* declared = Table_Info_By_Name("GL_ACC_TBL");
    declared->Logical_Name().set_LText("General ledger");
    ASSERT_EQ(Save_Table_Info_Row(sid(), declared), 0);
    EXPECT_EQ(count("S_SYS_TABLE_TBL"), saved);  // updated in place
    // Read through the outside connection, so the values come from the database and not from the
    // entry in memory. DATA_DB_TYPE is stored as "1", and the company is "NO" even though the
    // session's company is "001".
    auto r = outside_.open_query("SELECT LNAME, DB_TYPE, COMP_ID FROM " + phys("S_SYS_TABLE_TBL") +
                                 " WHERE TABLE_INFO_NAME = 'GL_ACC_TBL'");
    EXPECT_EQ(r->value("LNAME").as_text(), "General ledger");
    EXPECT_EQ(r->value("DB_TYPE").as_text(), "1");
    EXPECT_EQ(r->value("COMP_ID").as_text(), "NO");

    EXPECT_EQ(Is_Table_Empty(sid(), Table_Info_By_Name("S_SYS_TABLE_TBL")), Logic_False);
    create_table("S_USER_TBL", "USER_ID VARCHAR(10)");
    EXPECT_EQ(Is_Table_Empty(sid(), Table_Info_By_Name("S_USER_TBL")), Logic_True);

    create_table("S_SYS_TABLE_TBL", "TABLE_INFO_NAME VARCHAR(60)");  // the saves fail
    EXPECT_NE(Save_Table_Registry(sid()), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, Stored_Registry_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
