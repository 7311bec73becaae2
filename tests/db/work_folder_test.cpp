// Tests of the working folder's first and second start.
#include "db/work_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "core/main_settings.h"
#include "data/config_files.h"
#include "data/db_connections.h"
#include "data/error_log.h"
#include "data/startup.h"
#include "data/table_registry.h"
#include "db/system_tables.h"
#include "platform/db/db_connection.h"
#include "tests/data/test_session.h"
#include "tests/db_test_backends.h"

namespace qzv::test {
namespace {

// Runs Prepare_Work_Folder on a folder of the test's own and looks at what it reports and leaves
// on disk. SetUp registers the system tables and opens a session before any test body runs;
// prepare() then stands for one program start, so calling it twice in a test plays a first and a
// second start on the same folder.
class Work_Folder : public ::testing::Test {
protected:
    void SetUp() override {
        startup_.emplace(std::string(), Register_System_Tables);
        session_ = std::make_unique<Test_Session>("001", "ADMIN", "");
        // The process id keeps test processes running at once apart; a folder left by an earlier
        // process with the same id is removed next.
        folder_ = (temp_folder() / ("work_" + std::to_string(getpid()))).string() + "/";
        std::filesystem::remove_all(folder_);
        seed_.Admin_Id = "ADMIN";
        seed_.Password_Iterations = 1000;
    }
    void TearDown() override {
        // Connections go before the session and the startup, and the folder last, once nothing set
        // up here still uses its files.
        Free_Engine_Connections();
        session_.reset();
        startup_.reset();
        std::filesystem::remove_all(folder_);
    }

    int prepare(const std::string& password, T_Work_Folder_State& state) {
        T_DB_Data data;
        return Prepare_Work_Folder(
            Test_Session::id, folder_, seed_,
            [&] {
                // Counts how often the password is really asked for, which the returned code and
                // the state do not tell.
                ++asked_;
                return password;
            },
            data, state);
    }

    std::optional<Startup> startup_;
    std::unique_ptr<Test_Session> session_;
    std::string folder_;
    T_New_Database seed_;
    int asked_ = 0;
};

TEST_F(Work_Folder, First_Start_Makes_Config_And_Database_Second_Reuses_Them) {
    T_Work_Folder_State state;
    ASSERT_EQ(prepare("pw", state), 0);
    EXPECT_TRUE(state.Config_Written);
    EXPECT_TRUE(state.Database_Made);
    struct stat info {};
    ASSERT_EQ(stat((folder_ + "QZVINI.CFG").c_str(), &info), 0);
    // The mask drops the file type bits, leaving the permissions: read and write for the owner
    // alone.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    T_DB_Data data;
    ASSERT_TRUE(Read_Session_Ini_Cfg(folder_, data));
    EXPECT_EQ(data.Driver_Name, "SQLITE");
    EXPECT_FALSE(data.Server_Name.empty());
    EXPECT_TRUE(std::filesystem::exists(folder_ + "qzv.sqlite"));

    // The same state goes in again, so flags left true by the first start must be reset.
    ASSERT_EQ(prepare("other", state), 0);
    EXPECT_FALSE(state.Config_Written);
    EXPECT_FALSE(state.Database_Made);
    EXPECT_EQ(asked_, 1);
}

TEST_F(Work_Folder, New_Database_Without_Password_Makes_Nothing) {
    T_Work_Folder_State state;
    EXPECT_EQ(prepare("", state), -1);
    EXPECT_TRUE(state.Password_Missing);
    EXPECT_FALSE(state.Database_Made);
    // The refused start must not block a later one in the same folder.
    ASSERT_EQ(prepare("pw", state), 0);
    EXPECT_TRUE(state.Database_Made);
}

TEST(Work_Folder_Path, Given_Then_Home_Then_Work) {
    EXPECT_EQ(Work_Folder_Path("C:\\data\\w"), "C:/data/w/");
    setenv("QZV_HOME", "/tmp/qzv_home", 1);
    EXPECT_EQ(Work_Folder_Path(""), "/tmp/qzv_home/");
    // The variable belongs to the whole process; while it is set, the blank path below could not
    // reach the last fallback.
    unsetenv("QZV_HOME");
    EXPECT_EQ(Work_Folder_Path(" "), "./work/");
}

}  // namespace
}  // namespace qzv::test
