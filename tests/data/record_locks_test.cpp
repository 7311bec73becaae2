// Record locks over S_Concurency_Tbl on SQLite and MariaDB: two program instances and two
// users, locking twice, a second program refused, releasing a form's locks, purging the rows of
// instances that no longer run, a read that fails, a failure of the caller's transaction kept by
// the steps that join it, and the routines that answer 0.
#include "data/record_locks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "data/text_files.h"
#include "data/transaction_writes.h"
#include "tests/db/db_fixture.h"

namespace qzv {
namespace {

class Record_Locks : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        Instance_Id() = "T$SA01";
    }
    long long locks(const std::string& where = "1=1") { return count("S_CONCURENCY_TBL", where); }
    int lock(const std::string& instance, const std::string& code, const std::string& form) {
        Instance_Id() = instance;
        return Lock_Dict_Val(sid_, "SA", "cust", code, form);
    }
    int in_use(const std::string& code, T_Logic others_only) {
        return Check_Dict_Val_In_Use(sid_, "CUST", code, others_only);
    }
};

TEST_P(Record_Locks, InstancesUsersLockTwiceAndRelease) {
    ASSERT_EQ(lock("T$SA01", "C1", "frm_order"), 0);
    EXPECT_EQ(locks("DICT_ID = 'CUST' AND FORM_ID = 'FRM_ORDER' AND DICT_VALUE = 'C1' AND "
                    "INSTANCEID = 'T$SA01' AND USER_ID = 'ADMIN' AND COMP_ID = '001'"),
              1);
    // The user's own row counts only when the flag is '0'.
    EXPECT_EQ(in_use("C1", Logic_False), -1160);
    EXPECT_EQ(in_use("C1", Logic_True), 0);
    EXPECT_EQ(in_use("C2", Logic_False), 0);
    EXPECT_EQ(Check_Dict_Val_In_Use(sid_, "cust", "C1", Logic_False), -1160);

    // Another user: the row is someone else's; locking again from the same instance and form
    // takes the row over instead of adding one.
    Set_Session_User_Id(sid_, "CLERK");
    EXPECT_EQ(in_use("C1", Logic_True), -1160);
    ASSERT_EQ(lock("T$SA01", "C1", "FRM_ORDER"), 0);
    EXPECT_EQ(locks(), 1);
    EXPECT_EQ(locks("USER_ID = 'CLERK'"), 1);
    EXPECT_EQ(in_use("C1", Logic_True), 0);

    // The same program from another form: the code is its own already, its row stays.
    ASSERT_EQ(lock("T$SA01", "C1", "FRM_OTHER"), 0);
    EXPECT_EQ(locks("FORM_ID = 'FRM_ORDER'"), 1);

    // A second program claiming the same code is refused by the table's key, for any form,
    // whether or not it looked before: one row holds the code. Releasing its own form's locks
    // leaves the first program's row.
    EXPECT_EQ(lock("T$SA02", "C1", "FRM_ORDER"), -1160);
    EXPECT_EQ(lock("T$SA02", "C1", "FRM_OTHER"), -1160);
    EXPECT_EQ(locks("DICT_VALUE = 'C1'"), 1);
    EXPECT_EQ(Get_Session_Error_No(sid_), 0);
    ASSERT_EQ(lock("T$SA02", "C2", "FRM_OTHER"), 0);
    EXPECT_EQ(locks(), 2);
    // Whoever writes the second row of a code, the table refuses it: two programs that both
    // looked before either inserted cannot both hold it.
    O_Flds twin;
    for (const auto& [name, value] :
         {std::pair{"COMP_ID", "001"}, std::pair{"DICT_ID", "CUST"}, std::pair{"DICT_VALUE", "C2"},
          std::pair{"FORM_ID", "F"}, std::pair{"INSTANCEID", "T$SA09"}})
        twin.Add_Text_Fld(name, value);
    EXPECT_NE(Insert_System_Row(sid_, *Get_Sys_DB_Info(sid_), "S_CONCURENCY_TBL", twin), 0);
    EXPECT_EQ(locks(), 2);
    EXPECT_EQ(Release_Form_Locks(sid_, "frm_order"), 0);
    EXPECT_EQ(locks("INSTANCEID = 'T$SA01'"), 1);
    EXPECT_EQ(locks("INSTANCEID = 'T$SA02'"), 1);
    EXPECT_EQ(Get_Session_Error_No(sid_), 0);
    // Once the first program released it, the second one claims it.
    Instance_Id() = "T$SA01";
    EXPECT_EQ(Release_Form_Locks(sid_, "FRM_ORDER"), 0);
    EXPECT_EQ(lock("T$SA02", "C1", "FRM_ORDER"), 0);
    EXPECT_EQ(locks("DICT_VALUE = 'C1' AND INSTANCEID = 'T$SA02'"), 1);

    // A code holding quotes and the notation's marks is a value, not SQL.
    ASSERT_EQ(lock("T$SA01", test::tricky_text, "FRM_ORDER"), 0);
    EXPECT_EQ(in_use(test::tricky_text, Logic_False), -1160);

    // An empty dictionary id is never locked nor in use.
    EXPECT_EQ(Lock_Dict_Val(sid_, "SA", "", "C9", "FRM_ORDER"), 0);
    EXPECT_EQ(locks(), 3);
    EXPECT_EQ(Check_Dict_Val_In_Use(sid_, "", "C1", Logic_False), 0);

    EXPECT_EQ(Clear_All_Locks(sid_), 0);
    EXPECT_EQ(locks(), 0);
}

TEST_P(Record_Locks, PurgeKeepsTheRowsOfLiveInstances) {
    for (const char* instance : {"T$SA01", "T$SA02", "T$SA03"})
        ASSERT_EQ(lock(instance, std::string("C") + instance, "FRM_ORDER"), 0);
    EXPECT_EQ(Purge_Dead_Instance_Locks(sid_, Text_Lines{"T$SA01", "T$SA03"}), 0);
    EXPECT_EQ(locks(), 2);
    EXPECT_EQ(locks("INSTANCEID = 'T$SA02'"), 0);

    // One instance file left in the working folder: only its rows stay.
    std::ofstream(folder_ + "T$SA03") << "";
    std::ofstream(folder_ + "other.txt") << "";
    const Text_Lines left = Instance_Files_Left(sid_);
    ASSERT_EQ(left.count(), 1);
    EXPECT_EQ(left[0], "T$SA03");
    EXPECT_EQ(Purge_Dead_Instance_Locks(sid_, left), 0);
    EXPECT_EQ(locks(), 1);
    EXPECT_EQ(locks("INSTANCEID = 'T$SA03'"), 1);

    // No instance file left: every row goes.
    std::filesystem::remove(folder_ + "T$SA03");
    EXPECT_EQ(Purge_Dead_Instance_Locks(sid_, Instance_Files_Left(sid_)), 0);
    EXPECT_EQ(locks(), 0);
    EXPECT_EQ(Get_Session_Error_No(sid_), 0);
}

TEST_P(Record_Locks, AFailedReadIsLoggedAndTheEmptyRoutinesAnswerZero) {
    outside_.execute("DROP TABLE " + phys("S_CONCURENCY_TBL"));
    EXPECT_EQ(in_use("C1", Logic_False), -1057);
    const Text_Lines log = Read_Text_File_Lines(Err_Log_Path(sid_));
    bool logged = false;
    for (const Text_Line& line : log)
        logged = logged || line.text == "DB Error in check in use for dict CUST- dict Val C1";
    EXPECT_TRUE(logged);
    // A failed lock inside the caller's transaction leaves the number for the caller's end.
    // (The read above may already have found the table gone: -1173 then, else -1057.)
    Start_Session_Transaction(sid_);
    const int failed = lock("T$SA01", "C1", "FRM_ORDER");
    EXPECT_TRUE(failed == -1057 || failed == -1173) << failed;
    EXPECT_EQ(Get_Session_Error_No(sid_), failed);
    EXPECT_EQ(End_Session_Transaction(sid_), failed);
    Set_Session_Error_No(sid_, 0);

    EXPECT_EQ(Check_Record_Lock(sid_, "CUST", "C1"), 0);
    EXPECT_EQ(Unlock_Record(sid_, "CUST", "C1"), 0);
    EXPECT_EQ(Lock_Record(sid_, "SA", "CUST", "C1", "FRM_ORDER"), 0);
    EXPECT_EQ(Unlock_Form_Records(sid_, "FRM_ORDER"), 0);
}

// A failure recorded inside a transaction (by a hook, say) stays recorded when a later step joins
// the transaction: the lock and the write that join it do nothing and answer it, and the outer
// end rolls every step back and answers it too.
TEST_P(Record_Locks, AFailureRecordedBeforeAJoiningStepRollsTheWholeFrameBack) {
    Start_Session_Transaction(sid_);
    ASSERT_EQ(lock("T$SA01", "C1", "FRM_ORDER"), 0);
    Set_Session_Error_No(sid_, -1104);
    EXPECT_EQ(lock("T$SA01", "C2", "FRM_ORDER"), -1104);
    bool wrote = false;
    EXPECT_EQ(Write_In_Session_Transaction(sid_,
                                           [&] {
                                               wrote = true;
                                               return 0;
                                           }),
              -1104);
    EXPECT_FALSE(wrote);
    EXPECT_EQ(Get_Session_Error_No(sid_), -1104);
    EXPECT_EQ(End_Session_Transaction(sid_), -1104);
    EXPECT_EQ(locks(), 0);
    // The next transaction starts clean.
    Start_Session_Transaction(sid_);
    EXPECT_EQ(Get_Session_Error_No(sid_), 0);
    ASSERT_EQ(lock("T$SA01", "C3", "FRM_ORDER"), 0);
    EXPECT_EQ(End_Session_Transaction(sid_), 0);
    EXPECT_EQ(locks(), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, Record_Locks, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
