// Tests of the stored database operations on both engines: saved and read within the session's
// company, run on the data connection with "&" table names resolved, a failing statement
// answered, a text of two statements run whole or refused, and a user who is not an
// administrator refused.
#include "directsales/kernel/db_ops.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/basic_sessions.h"
#include "data/users_groups.h"
#include "db/schema_upgrade.h"
#include "tests/directsales/kernel/ds_db_fixture.h"

namespace qzv {
namespace {

class Db_Op_Test : public test::DS_Db_Test {
protected:
    void SetUp() override {
        DS_Db_Test::SetUp();
        if (HasFatalFailure()) return;
        db_op_user_type_ = Current_User().F_Local_User_Type;
        Current_User().F_Local_User_Type = utADMIN_USER;
        insert_row("DS_STORE_ITEM_TBL", {{"STORE_ID", "S1"}, {"ITEM_ID", "A1"}, {"MAX_QTY", "5"}});
    }
    void TearDown() override {
        Current_User().F_Local_User_Type = db_op_user_type_;
        DS_Db_Test::TearDown();
    }
    long long db_op_max_rows(int max_qty) {
        return count("DS_STORE_ITEM_TBL", "MAX_QTY = " + std::to_string(max_qty));
    }

    T_User_Type db_op_user_type_ = utNORMAL_USER;
};

TEST_P(Db_Op_Test, AnOperationIsSavedAndReadWithinTheSessionsCompanyOnly) {
    ASSERT_EQ(Save_Db_Op(sid_, "00000001", {"Reset", "UPDATE &DS_STORE_ITEM_TBL\nSET MAX_QTY = 1"}),
              0);
    EXPECT_EQ(count("S_DICT_IMAGE_TBL",
                    "DICT_ID = 'S_DB_OP' AND DICT_VAL = '00000001' AND "
                    "COMP_ID = '" +
                        Get_Session_Comp_Id(sid_) + "'"),
              1);
    T_Db_Op op;
    ASSERT_EQ(Read_Db_Op(sid_, "00000001", op), 0);
    EXPECT_EQ(op.name, "Reset");
    EXPECT_EQ(Run_Db_Op(sid_, op.sql), 0) << op.sql;
    EXPECT_EQ(db_op_max_rows(1), 1) << "the memo read back runs as it was stored";

    insert_row("S_DICT_IMAGE_TBL", {{"DICT_ID", "S_DB_OP"},
                                    {"DICT_VAL", "00000002"},
                                    {"COMP_ID", "999"},
                                    {"IMAGE_ANOTE", "DELETE FROM &DS_STORE_ITEM_TBL"}});
    EXPECT_EQ(Read_Db_Op(sid_, "00000002", op), -1225) << "another company's operation";
}

TEST_P(Db_Op_Test, TheStoredTextRunsOnTheDataConnectionAndAFailureIsAnswered) {
    EXPECT_EQ(Run_Db_Op(sid_, "UPDATE &DS_STORE_ITEM_TBL\nSET MAX_QTY = 7"), 0);
    EXPECT_EQ(db_op_max_rows(7), 1);
    EXPECT_EQ(Run_Db_Op(sid_, "SELECT MAX_QTY FROM &DS_STORE_ITEM_TBL"), 0) << "a select runs";
    EXPECT_NE(Run_Db_Op(sid_, "UPDATE &DS_NO_SUCH_TBL SET MAX_QTY = 1"), 0);
}

// A text of two statements runs both where the engine can (SQLite), else it is refused and runs
// nothing (MariaDB): never the first alone reported as done.
TEST_P(Db_Op_Test, ATextOfTwoStatementsRunsWholeOrIsRefused) {
    const int result = Run_Db_Op(sid_,
                                 "UPDATE &DS_STORE_ITEM_TBL SET MAX_QTY = 8;\r\n"
                                 "UPDATE &DS_STORE_ITEM_TBL SET MAX_QTY = MAX_QTY + 1;\r\n");
    if (GetParam() == std::string("sqlite")) {
        EXPECT_EQ(result, 0);
        EXPECT_EQ(db_op_max_rows(9), 1);
    } else {
        EXPECT_NE(result, 0);
        EXPECT_EQ(db_op_max_rows(5), 1);
    }
}

TEST_P(Db_Op_Test, AUserWhoIsNotAnAdministratorRunsNothing) {
    Current_User().F_Local_User_Type = utNORMAL_USER;
    EXPECT_FALSE(Db_Op_User_Allowed());
    EXPECT_EQ(Run_Db_Op(sid_, "UPDATE &DS_STORE_ITEM_TBL SET MAX_QTY = 7"), -1088);
    EXPECT_EQ(db_op_max_rows(5), 1);
}

// The picture table of an earlier layout (no picture, kind, counter or Latin note): the start's
// upgrade adds them, and an operation stored before is read as it was.
TEST_P(Db_Op_Test, AnOperationIsStillReadAfterThePictureTableIsUpgraded) {
    const std::string table = phys("S_DICT_IMAGE_TBL");
    outside_.execute("DROP TABLE " + table);
    outside_.execute("CREATE TABLE " + table +
                     " (COMP_ID VARCHAR(10), DICT_ID VARCHAR(100), DICT_VAL VARCHAR(100), "
                     "IMAGE_ANAME VARCHAR(100), IMAGE_LNAME VARCHAR(100), IMAGE_ANOTE TEXT, "
                     "IS_TEMPLATE VARCHAR(1), S_SERIAL VARCHAR(50))");
    outside_.execute(
        "INSERT INTO " + table +
        " (COMP_ID, DICT_ID, DICT_VAL, IMAGE_LNAME, IMAGE_ANOTE) VALUES ('" +
        Get_Session_Comp_Id(sid_) +
        "', 'S_DB_OP', '00000003', 'Reset', 'UPDATE &DS_STORE_ITEM_TBL SET MAX_QTY = 3')");
    EXPECT_TRUE(Upgrade_System_Indexes(sid_).empty());
    std::vector<std::string> columns;
    for (const plat::Table_Column& column : outside_.table_columns(table))
        columns.push_back(Upper_Text(column.name));
    for (const char* added : {"COUNTER", "DICT_IMAGE", "IMAGE_TYPE", "IMAGE_LNOTE"})
        EXPECT_NE(std::find(columns.begin(), columns.end(), added), columns.end()) << added;
    T_Db_Op op;
    ASSERT_EQ(Read_Db_Op(sid_, "00000003", op), 0);
    EXPECT_EQ(op.name, "Reset");
    EXPECT_EQ(Trim_Text(op.sql), "UPDATE &DS_STORE_ITEM_TBL SET MAX_QTY = 3");
    ASSERT_EQ(Save_Db_Op(sid_, "00000004", {"Set", "UPDATE &DS_STORE_ITEM_TBL SET MAX_QTY = 4"}),
              0);
    ASSERT_EQ(Read_Db_Op(sid_, "00000004", op), 0);
    EXPECT_EQ(op.name, "Set");
}

INSTANTIATE_TEST_SUITE_P(Backends, Db_Op_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
