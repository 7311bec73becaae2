// Tests of the system-table declarations and of making a new database on every backend.
#include "db/new_database.h"

#include "core/digests.h"
#include "db/system_tables.h"
#include "tests/db/db_fixture.h"

namespace qzv::test {
namespace {

// Checks the declared system tables first without a database, then by making real databases from
// them on two backends. The declaration tests look tables up by name, alias and physical name. The
// New_Database tests run on Db_Test, which leaves the database without tables, so each must call
// Make_New_Database or open() before it reads rows. They then look at the result through the
// fixture's separate outside connection, mostly with count(), which throws when a table or a
// column in its condition is missing.
TEST(System_Tables, Declarations_Carry_Standard_Columns_Once) {
    const T_System_Table* table = Find_System_Table("s_param_tbl");
    ASSERT_NE(table, nullptr);
    Text_Lines lines = Table_Column_Lines(*table);
    int serials = 0;
    // rfind with position 0 matches at the start of the line alone, and the bool adds 0 or 1. The
    // sum must be 1: a second S_SERIAL column would clash in the created table.
    for (const Text_Line& line : lines) serials += line.text.rfind("S_SERIAL;", 0) == 0;
    EXPECT_EQ(serials, 1);
    // Compares pointers: both names lead to the same declaration, not to two equal ones.
    EXPECT_EQ(Find_System_Table("S_GRP_TBL"), Find_System_Table("S_USER_TBL"));
    EXPECT_EQ(Find_System_Table("NO_SUCH_TBL"), nullptr);
}

TEST(System_Tables, The_Declared_Names_Ids_And_Kinds) {
    int names = 0;
    // Each table of module "00" counts as one name plus its aliases, so a table with two aliases
    // adds 3. Declaring a further table or alias there changes the total below.
    for (const T_System_Table& table : System_Table_Defs())
        if (table.Module_Id == "00") names += 1 + static_cast<int>(table.Aliases.size());
    EXPECT_EQ(names, 84);
    // Pins the start of the declaration order as well as the content.
    EXPECT_EQ(System_Table_Defs().front().Name, "S_USER_ACCESS_TBL");
    struct Case {
        const char* name;
        const char* first;  // the table whose physical table the name shares
        const char* id;
        T_DB_TYPE kind;
        T_Logic visible;
    } cases[] = {
        {"S_GRP_TBL", "S_USER_TBL", "01", SYS_DB_TYPE, '0'},
        {"S_SECURITY_TBL", "S_USER_TBL", "01", SYS_DB_TYPE, '0'},
        {"S_CLOSE_GRP_DICT_TBL", "S_CLOSE_GRP_DICT_TBL", "313", SYS_DB_TYPE, '0'},
        {"S_AUTO_NUM_TBL_NOT_USED", "S_AUTO_NUM_TBL", "1A", SYS_DB_TYPE, '0'},
        {"S_CONFIG_TBL", "S_CONFIG_TBL", "00", CONFIG_DB_TYPE, '1'},
        {"S_LOC_USER_TBL", "S_LOC_USER_TBL", "0SU", CONFIG_DB_TYPE, '1'},
        {"S_LOC_TBL", "S_LOC_TBL", "0S", LOC_DB_TYPE, '1'},
        {"S_SYNC_PROCESS_TBL", "S_SYNC_PROCESS_TBL", "SYP", SYS_DB_TYPE, '0'},
    };
    // For an alias the declaration found carries the main name, so S_GRP_TBL is expected to answer
    // S_USER_TBL with that table's id.
    for (const Case& c : cases) {
        const T_System_Table* table = Find_System_Table(c.name);
        ASSERT_NE(table, nullptr) << c.name;
        EXPECT_EQ(table->Name, c.first) << c.name;
        EXPECT_EQ(table->Table_Id, c.id) << c.name;
        EXPECT_EQ(table->DB_Type, c.kind) << c.name;
        EXPECT_EQ(table->Visible, c.visible) << c.name;
    }
    EXPECT_EQ(Find_System_Table("S_DICT_IMAGE_TBL")->Has_Separate_DB, '1');
    EXPECT_EQ(Find_System_Table("S_BAREED_TBL")->LName, "Bareed");
}

TEST(System_Tables, Registered_Under_Their_Physical_Names) {
    // Registers the tables through the callback and must live to the end of the test, which reads
    // the registry it set up.
    const Startup startup(std::string(), Register_System_Tables);
    Register_System_Tables();  // a second run keeps the entries it finds
    EXPECT_EQ(System_Table_Phys_Name("", "S_SYS_TABLE_TBL"), "A00003STB");
    EXPECT_EQ(System_Table_Phys_Name("", "S_Config_Tbl"), "A0000000");
    // An alias shares the physical table, while two separately declared tables must not collide on
    // one name.
    EXPECT_EQ(System_Table_Phys_Name("", "S_GRP_TBL"), System_Table_Phys_Name("", "S_USER_TBL"));
    EXPECT_NE(System_Table_Phys_Name("", "S_CLOSE_GRP_DICT_TBL"),
              System_Table_Phys_Name("", "S_CLOSE_TRANS_TBL"));
    const O_Table_Info* trans = Table_Info_By_Name("S_DICT_TRANS_TBL");
    ASSERT_NE(trans, nullptr);
    EXPECT_EQ(trans->Logical_Name().LText(), "Dict Trans.");
    EXPECT_EQ(Table_Info_By_Name("S_DICT_IMAGE_TBL")->Has_Separate_DB, '1');
    EXPECT_EQ(Table_Info_By_Name("S_LOC_TBL")->Visible, '1');
    EXPECT_EQ(Table_Info_By_Name("S_USER_TBL")->Visible, '0');
}

using New_Database = Db_Test;

TEST_P(New_Database, Creates_Tables_And_Seeds_A_Working_Company) {
    O_DB_Info& db = *Get_Sys_DB_Info(sid_);
    ASSERT_EQ(Make_New_Database(sid_, db, seed()), 0);
    // The declared tables exist under their physical names; a name without columns has none.
    for (const T_System_Table& table : System_Table_Defs()) {
        // A declaration without columns is a name alone, so no table may exist for it. For the
        // rest a plain count is enough, since it throws if the table was not made.
        if (table.Columns.empty())
            EXPECT_FALSE(Has_System_Table(sid_, db, table.Name)) << table.Name;
        else
            EXPECT_NO_THROW(count(table.Name)) << table.Name;
    }
    for (const char* name :
         {"S_DICT_TBL", "S_SYS_DICT_TBL", "S_FORM_CTRL_SECURITY_TBL", "S_EXTRA_DATA_CONFIG_TBL",
          "S_FORM_VALUES_TBL", "S_CLOSE_USER_DICT_TBL", "S_CLOSE_GRP_DICT_TBL",
          "S_DICT_TABLE_FIELDS_TBL", "S_LOC_TBL"})
        EXPECT_TRUE(Has_System_Table(sid_, db, name)) << name;
    EXPECT_FALSE(Has_System_Table(sid_, db, "S_SYNC_ITEM_TBL"));
    // Expects no rows, but also proves that the column exists, as the query would fail without it.
    // The PATH_PASS check below works the same way.
    EXPECT_EQ(count("S_CLOSE_USER_DICT_TBL", "CLOSE_LEVEL=0"), 0);
    EXPECT_EQ(count("S_LOC_TBL", "PATH_PASS<>''"), 0);
    // The condition covers the whole opening state: twelve periods, the first to the twelfth open,
    // and the year start taken from the seed.
    EXPECT_EQ(count("S_MASTER_COMP_TBL",
                    "COMP_ID='001' AND PER_LEN=12 AND START_OPEN=1 AND "
                    "FIRST_OPEN=1 AND LAST_OPEN=12 AND YEAR_START='2026-01-01'"),
              1);
    EXPECT_EQ(count("S_MODULE_COMP_TBL", "MODULE_ID='SA' AND COMP_ID='001'"), 1);

    auto admin = outside_.open_query("SELECT USER_WORD, USER_TYPE, S_SERIAL FROM " +
                                     phys("S_USER_TBL") + " WHERE USER_ID='ADMIN'");
    // Stops here if the administrator is missing, because the values below are read from the
    // current row.
    ASSERT_FALSE(admin->eof());
    const std::string stored = admin->value("USER_WORD").as_text();
    EXPECT_TRUE(Is_Login_Password_Hash(stored));
    // Looks for a plain part of the password, then verifies the full one, whose semicolon and
    // quotes must reach the hash unchanged.
    EXPECT_EQ(stored.find("first"), std::string::npos);
    EXPECT_TRUE(Verify_Login_Password("first;pass'word\"", stored));
    EXPECT_EQ(admin->value("USER_TYPE").as_text(), "A");
    EXPECT_FALSE(admin->value("S_SERIAL").as_text().empty());

    // A database that exists already is left as it is.
    EXPECT_EQ(Make_New_Database(sid_, db, seed()), -1056);
    // The refused second run must not have added another administrator.
    EXPECT_EQ(count("S_USER_TBL"), 1);
}

// The rows a first start reads to reach the main window, and no more.
TEST_P(New_Database, The_Seed_Rows_Of_A_Fresh_Database) {
    // Each count below puts the expected values into the condition, so 1 means that the row exists
    // with exactly these values; a wrong value shows up as 0.
    ASSERT_EQ(Make_New_Database(sid_, *Get_Sys_DB_Info(sid_), seed()), 0);
    EXPECT_EQ(count("S_USER_TBL",
                    "OBJ_TYPE='U' AND USER_ID='ADMIN' AND USER_TYPE='A' AND "
                    "ANAME='المشرف' AND LNAME='Admin' AND HELD='0' AND LANG='1'"),
              1);
    EXPECT_EQ(count("S_MASTER_COMP_TBL",
                    "COMP_ID='001' AND ANAME='الشركة' AND LNAME='Company' AND LANG_MODE=2 AND "
                    "CURR_ANAME='جنية' AND CURR_LNAME='EP'"),
              1);
    EXPECT_EQ(count("S_MODULE_COMP_TBL",
                    "MODULE_ID='SA' AND COMP_ID='001' AND LANGUAGE=0 AND TON_SSAP='0' AND "
                    "CLOSE_DATE='0000-00-00'"),
              1);
    // A blank required version lets every program version open the database.
    EXPECT_EQ(count("S_CONFIG_TBL",
                    "MODULE_ID='SA' AND INSTALLED='1' AND MODU_ANAME<>'' AND MODU_LNAME<>'' AND "
                    "CUST_ANAME='الشركة' AND CUST_LNAME='Company' AND START_LANG=1 AND "
                    "(VALID_VERSION='' OR VALID_VERSION IS NULL)"),
              1);
    // Without a condition, to show that the SA row above is the whole content of the table.
    EXPECT_EQ(count("S_CONFIG_TBL"), 1);
    // These tables must exist but be empty: a missing one makes count throw instead of answering
    // 0.
    for (const char* table :
         {"S_PARAM_TBL", "S_MENU_TBL", "S_USER_PERM_TBL", "S_DICT_PERM_TBL", "S_CONCURENCY_TBL",
          "S_TRANS_LOG_TBL", "S_CTRL_ATTR_TBL", "S_EXTRA_DATA_CONFIG_TBL", "S_FORM_VALUES_TBL",
          "S_USER_ACCESS_TBL", "S_DICT_MODULE_TBL"})
        EXPECT_EQ(count(table), 0) << table;
}

TEST_P(New_Database, Refuses_Without_Administrator_Password) {
    T_New_Database s = seed();
    s.Admin_Password.clear();
    // The refusal must come before anything is created. SetUp left no tables, so the count that
    // follows has to throw.
    EXPECT_EQ(Make_New_Database(sid_, *Get_Sys_DB_Info(sid_), s), -1);
    EXPECT_THROW(count("S_USER_TBL"), std::exception);
}

// A database whose administrator is gone gets one again at the next opening, only with a
// password given for him.
TEST_P(New_Database, A_Missing_Administrator_Is_Made_Only_With_A_Password) {
    // Makes the database with its administrator first, so that the deletion below leaves a
    // complete database without him.
    ASSERT_EQ(open(), 0) << opened_.Message;
    outside_.execute("DELETE FROM " + phys("S_USER_TBL"));
    // Built by hand because the fixture's open() would answer the password question with the
    // seed's password.
    T_Open_Request request;
    request.Folder = folder_;
    request.User_Id = "ADMIN";
    request.Seed = seed();
    // An empty answer stands for no password given. The opening fails, reports the reason in the
    // result, and leaves the user table empty.
    request.Ask_Password = [] { return std::string(); };
    EXPECT_EQ(Open_Working_Database(request, opened_), -1);
    EXPECT_TRUE(opened_.Admin_Password_Missing);
    EXPECT_EQ(count("S_USER_TBL"), 0);

    request.Ask_Password = [] { return std::string("new;admin"); };
    // The same request and result are used again, so the next check also shows that the flag of
    // the failed opening is cleared.
    ASSERT_EQ(Open_Working_Database(request, opened_), 0) << opened_.Message;
    EXPECT_FALSE(opened_.Admin_Password_Missing);
    EXPECT_EQ(count("S_USER_TBL", "USER_ID = 'ADMIN' AND USER_TYPE = 'A'"), 1);
}

// The names the sales and bonus enquiries read: each names its declared table (another name of a
// table names the same physical table), is made with a new database, and is made again, or gets
// its new columns, at the start of an older database that lacks them; rows already there stay.
TEST_P(New_Database, The_Enquiry_Tables_On_New_And_Older_Databases) {
    struct Case {
        const char* name{};
        const char* table{};   // the declared table the name reads
        const char* column{};  // a column the enquiries read through the name
    } cases[] = {
        {"AR_AC_TBL", "AR_AC_TBL", "IS_CUST"},
        {"Sales_Area_Tbl", "AR_SALESAREA_TBL", "AREA_ID"},
        {"SalesMen_Tbl", "SALESMEN_TBL", "SM_ID"},
        {"BRANCH_TBL", "BRANCH_TBL", "BRANCH_ID"},
        {"ST_Branche_Tbl", "BRANCH_TBL", "LNAME"},
        {"TX_SALES_INVOICES_TAXES_TBL", "TX_SALES_INVOICES_TAXES_TBL", "SUBTRACT_TAX"},
        {"ST_Packing_Tbl", "ST_PACKING_TBL", "PACKING_ID"},
        {"SA_Quotation_HEADER_TBl", "SA_QUOTATION_HEADER_TBL", "DOC_ID"},
        {"ST_Group_Tbl", "ST_GROUP_TBL", "DETAILED"},
        {"DS_DISTR_REP_TBL", "DS_DISTR_TBL", "ICODE"},
        {"DS_DISTR_EXTRA_REP_TBL", "DS_DISTR_EXTRA_TBL", "BANK_AC"},
        {"DS_MONTH_DISTR_NET_BONUS_REP_TBL", "DS_MONTH_DISTR_NET_BONUS_TBL", "PERIOD_DATE"},
        {"DS_MONTH_CALC_DISTR_REP_TBL", "DS_MONTH_CALC_DISTR_TBL", "ACTIVE_RECRUIT"},
        {"DS_PAY_FOR_DISTR_REP_TBL", "DS_PAY_FOR_DISTR_TBL", "TAX_RET_AMOUNT"},
        {"DS_DISTR_BONUS_DEDUCT_REP_TBL", "DS_DISTR_BONUS_DEDUCT_TBL", "NET_VAL"},
        {"SA_Sales_Order_Header_Tbl", "SA_SALES_ORDER_HEADER_TBL", "SHIPMTHD_L"},
    };
    // Run on the new and on the older database; the text passed in tells the two apart in a
    // failure. The ASSERT inside leaves the lambda, not the test.
    auto check = [&](const char* when) {
        for (const Case& c : cases) {
            const T_System_Table* table = Find_System_Table(c.name);
            ASSERT_NE(table, nullptr) << c.name;
            EXPECT_EQ(table->Name, c.table) << c.name;
            EXPECT_EQ(phys(c.name), phys(c.table)) << c.name;
            // Selecting the column through the alias proves that both the table and the column are
            // there, even when the table has no rows.
            EXPECT_NO_THROW(
                outside_.open_query("SELECT " + std::string(c.column) + " FROM " + phys(c.name)))
                << when << ": " << c.name;
        }
    };
    ASSERT_EQ(open(), 0) << opened_.Message;
    check("new");

    // An older database: the new tables missing, the month rows of an older layout with a row.
    for (const char* table :
         {"AR_AC_TBL", "SALESMEN_TBL", "BRANCH_TBL", "ST_PACKING_TBL",
          "TX_SALES_INVOICES_TAXES_TBL", "SA_QUOTATION_HEADER_TBL", "ST_GROUP_TBL"})
        outside_.execute("DROP TABLE " + phys(table));
    const std::string month = phys("DS_MONTH_CALC_DISTR_TBL");
    outside_.execute("DROP TABLE " + month);
    // This layout lacks ACTIVE_RECRUIT, which the list above reads through
    // DS_MONTH_CALC_DISTR_REP_TBL, so the next opening has to add it.
    outside_.execute("CREATE TABLE " + month +
                     " (DISTR_ID VARCHAR(50), PERIOD_NO VARCHAR(3), S_SERIAL VARCHAR(50))");
    outside_.execute("INSERT INTO " + month + " (DISTR_ID, PERIOD_NO) VALUES ('D1', '001')");
    const std::string orders = phys("SA_SALES_ORDER_HEADER_TBL");
    outside_.execute("DROP TABLE " + orders);
    // The same for the sales orders: SHIPMTHD_L is left out, and a row is stored to see that it
    // stays.
    outside_.execute("CREATE TABLE " + orders + " (DOC_ID VARCHAR(50), DOC_DATE DATE)");
    outside_.execute("INSERT INTO " + orders + " (DOC_ID) VALUES ('SO1')");
    // The administrator exists by now, so this opening passes his password; the first one made the
    // database and passed none.
    ASSERT_EQ(open(seed().Admin_Password), 0) << opened_.Message;
    check("older");
    // Read through the alias. The row could not be here if the table had been dropped and made
    // again to gain its new columns.
    EXPECT_EQ(count("DS_MONTH_CALC_DISTR_REP_TBL", "DISTR_ID='D1' AND PERIOD_NO='001'"), 1);
    EXPECT_EQ(count("SA_SALES_ORDER_HEADER_TBL", "DOC_ID='SO1'"), 1);
}

// No name function is given, so the tests are numbered by position: 0 is sqlite and 1 is mariadb.
INSTANTIATE_TEST_SUITE_P(Backends, New_Database, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
