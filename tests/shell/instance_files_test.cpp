// The instance file of a run on SQLite and MariaDB: held numbers skipped, a stale file deleted and
// its number taken, the lock rows of ended instances purged (at the start and before a code claim
// they refuse), all hundred numbers held refused;
// and on MariaDB two workstations with working folders of their own on one database.
#include "shell/instance_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/main_settings.h"
#include "core/message_table.h"
#include "core/unique_ids.h"
#include "data/record_locks.h"
#include "tests/db/db_fixture.h"

namespace qzv {
namespace {

class Instance_Files : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        Instance_Id().clear();
    }
    void TearDown() override {
        for (int fd : held_) close(fd);
        Instance_Id().clear();
        Set_Clock({});
        Db_Test::TearDown();
    }
    // Makes the instance file in the folder and holds its lock, as a running program does.
    void hold(const std::string& folder, const std::string& name) {
        const int fd = ::open((folder + name).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        ASSERT_GE(fd, 0) << name;
        struct flock lock {};
        lock.l_type = F_WRLCK;
        ASSERT_EQ(fcntl(fd, F_OFD_SETLK, &lock), 0) << name;
        held_.push_back(fd);
    }
    // Whether a running program holds the file's lock.
    static bool is_held(const std::string& path) {
        const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
        if (fd < 0) return false;
        struct flock lock {};
        lock.l_type = F_WRLCK;
        const bool taken = fcntl(fd, F_OFD_SETLK, &lock) == 0;
        close(fd);
        return !taken;
    }
    int lock_row(const std::string& instance, const std::string& code) {
        const std::string own = Instance_Id();
        Instance_Id() = instance;
        const int result = Lock_Dict_Val(sid_, "SA", "CUST", code, "FRM_ORDER");
        Instance_Id() = own;
        return result;
    }
    long long rows_of(const std::string& instance) {
        return count("S_CONCURENCY_TBL", "INSTANCEID = '" + instance + "'");
    }

    std::vector<int> held_;
};

TEST_P(Instance_Files, HeldNumbersAreSkippedAndAStaleFileGivesItsNumber) {
    hold(folder_, "T$SA00");
    hold(folder_, "T$SA01");
    std::ofstream(folder_ + "T$SA02") << "";
    for (const char* instance : {"T$SA00", "T$SA01", "T$SA02"})
        ASSERT_EQ(lock_row(instance, std::string("C") + instance), 0);

    O_Instance_File file;
    ASSERT_EQ(file.Create(sid_, "sa"), 0);
    EXPECT_EQ(file.Name(), "T$SA02");
    EXPECT_EQ(Instance_Id(), "T$SA02");
    EXPECT_TRUE(is_held(folder_ + "T$SA02"));
    // The ended instance's rows went before the number was taken again; the live ones stay.
    EXPECT_EQ(rows_of("T$SA02"), 0);
    EXPECT_EQ(rows_of("T$SA00"), 1);
    EXPECT_EQ(rows_of("T$SA01"), 1);

    // A second run in the same program is another holder.
    O_Instance_File second;
    ASSERT_EQ(second.Create(sid_, "SA"), 0);
    EXPECT_EQ(second.Name(), "T$SA03");
    EXPECT_TRUE(std::filesystem::exists(folder_ + "T$SA02"));
    second.Close();
    EXPECT_FALSE(std::filesystem::exists(folder_ + "T$SA03"));
    EXPECT_EQ(Instance_Id(), "");

    // The program's own file: made for the run, deleted at its end.
    file.Close();
    ASSERT_EQ(Create_Instance_File(sid_, "SA"), 0);
    EXPECT_EQ(Instance_Id(), "T$SA02");
    Close_Instance_File();
    EXPECT_FALSE(std::filesystem::exists(folder_ + "T$SA02"));
    EXPECT_EQ(Instance_Id(), "");
}

TEST_P(Instance_Files, AllHundredNumbersHeldRefuseTheStart) {
    for (int n = 0; n < 100; ++n)
        hold(folder_, "T$SA" + std::string{char('0' + n / 10), char('0' + n % 10)});
    EXPECT_EQ(Create_Instance_File(sid_, "SA"), -1302);
    EXPECT_EQ(Instance_Id(), "");
    EXPECT_FALSE(Get_Message_LText(-1302).empty());
    // Another module's numbers are its own.
    EXPECT_EQ(Create_Instance_File(sid_, "GL"), 0);
    EXPECT_EQ(Instance_Id(), "T$GL00");
    Close_Instance_File();
}

// A code claim refused for a row of a program that ended without releasing it purges the ended
// programs' rows and takes the code; a running program's row still refuses it.
TEST_P(Instance_Files, AClaimPurgesTheRowsOfEndedProgramsBeforeItIsRefused) {
    // Without the run's own instance file nothing is purged.
    ASSERT_EQ(lock_row("T$SA07", "C2"), 0);
    EXPECT_EQ(Lock_Dict_Val(sid_, "SA", "CUST", "C2", "FRM_ORDER"), -1160);
    EXPECT_EQ(rows_of("T$SA07"), 1);

    // The run's start purges that row; the ended program's row written after it is purged by
    // the claim it refuses.
    ASSERT_EQ(Create_Instance_File(sid_, "SA"), 0);
    const std::string own = Instance_Id();
    hold(folder_, "T$SA01");
    ASSERT_EQ(lock_row("T$SA01", "C1"), 0);
    ASSERT_EQ(lock_row("T$SA07", "C3"), 0);
    EXPECT_EQ(Lock_Dict_Val(sid_, "SA", "CUST", "C1", "FRM_ORDER"), -1160);
    EXPECT_EQ(rows_of("T$SA01"), 1);
    EXPECT_EQ(Lock_Dict_Val(sid_, "SA", "CUST", "C3", "FRM_ORDER"), 0);
    EXPECT_EQ(rows_of("T$SA07"), 0);
    EXPECT_EQ(rows_of(own), 1);
    EXPECT_EQ(count("S_CONCURENCY_TBL", "DICT_VALUE = 'C3'"), 1);
    Close_Instance_File();
}

INSTANTIATE_TEST_SUITE_P(Backends, Instance_Files, ::testing::Values("sqlite", "mariadb"));

// Two workstations, each with a working folder of its own, on one MariaDB database.
using Instance_Claims = Instance_Files;

TEST_P(Instance_Claims, TwoWorkstationsOnOneDatabaseTakeDifferentNumbers) {
    const std::string other = folder_ + "other/";
    std::filesystem::create_directories(other);
    // The second workstation's folder names the same database.
    std::filesystem::copy_file(Get_Ini_Cfg_Name(folder_), Get_Ini_Cfg_Name(other));
    Set_Clock([] { return T_Date_Time(46000.5); });

    O_Instance_File first;
    ASSERT_EQ(first.Create(sid_, "SA"), 0);
    EXPECT_EQ(first.Name(), "T$SA00");
    Reset_Unique_Counter();
    const std::string first_serial = New_Unique_Id();
    ASSERT_EQ(lock_row(first.Name(), "C1"), 0);

    Main_Session()->set_path(other);
    O_Instance_File second;
    ASSERT_EQ(second.Create(sid_, "SA"), 0);
    EXPECT_EQ(second.Name(), "T$SA01");
    // The number claimed in the database was not kept in the second folder.
    EXPECT_FALSE(std::filesystem::exists(other + "T$SA00"));
    Reset_Unique_Counter();
    EXPECT_NE(New_Unique_Id(), first_serial);
    EXPECT_EQ(rows_of("T$SA00"), 1);
    ASSERT_EQ(lock_row(second.Name(), "C2"), 0);

    // The first workstation's purge keeps the second's rows while it runs, and drops them once
    // it has ended.
    Main_Session()->set_path(folder_);
    auto claim = Open_Own_Connection(*Get_Sys_DB_Info(sid_));
    EXPECT_EQ(Purge_Ended_Instance_Locks(sid_, claim.get()), 0);
    EXPECT_EQ(rows_of("T$SA00"), 1);
    EXPECT_EQ(rows_of("T$SA01"), 1);
    second.Close();
    EXPECT_EQ(Purge_Ended_Instance_Locks(sid_, claim.get()), 0);
    EXPECT_EQ(rows_of("T$SA00"), 1);
    EXPECT_EQ(rows_of("T$SA01"), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, Instance_Claims, ::testing::Values("mariadb"));

}  // namespace
}  // namespace qzv
