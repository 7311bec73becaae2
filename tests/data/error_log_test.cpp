// The version text and error-log entries, byte for byte.
#include "data/error_log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "core/dates.h"
#include "core/main_settings.h"
#include "core/unique_ids.h"
#include "data/startup.h"
#include "data/text_files.h"
#include "tests/data/test_session.h"

using namespace qzv;
namespace fs = std::filesystem;

namespace {

// Pins what error-log entries and version texts look like, down to the byte. SetUp fixes what the
// expected text depends on: library and release numbers, database engine, session, user and clock.
// The tests then write through the log functions and compare the whole file with `header` plus the
// expected lines. The functions share one open text file, so the tests also check that none stays
// open after an entry.
class ErrorLog : public ::testing::Test {
protected:
    void SetUp() override {
        startup_.emplace();
        Main_Data().Lib_No = "7";
        Main_Data().Release_No = "3";
        Main_Data().FixBug_No = "";
        Main_Data().SetDBE(dbeFDAC);
        const char* base = std::getenv("QZV_TEST_TMP");
        root = fs::path(base ? base : "/tmp") / ("error_log_" + std::to_string(getpid()));
        fs::remove_all(root);
        session = std::make_unique<qzv::test::Test_Session>("001", "U1", root.string() + "/s1\\");
        // The fraction is 36922 of 86400 seconds, which the header prints as 10:15:02. Without a
        // fixed clock the expected bytes would change on each run.
        Set_Clock([] {
            return Date_Text_To_DateTime("2025-05-28") + (10 * 3600 + 15 * 60 + 2) / 86400.0L;
        });
    }
    void TearDown() override {
        Set_Clock({});
        session.reset();
        startup_.reset();
        fs::remove_all(root);
    }
    std::string read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::optional<Startup> startup_;
    fs::path root;
    std::unique_ptr<qzv::test::Test_Session> session;
};

// The letter F before .32 comes from dbeFDAC, set in SetUp; another engine there would change this
// constant.
const std::string header = std::string(200, '*') + "\n" +
                           "  Comp Id : <001>  User Id : <U1>  Date :<2025-05-28>  Time "
                           ":<10:15:02> - Version V.[250527].1/7.3.0.F.32\n";

}  // namespace

TEST_F(ErrorLog, VersionText) {
    EXPECT_EQ(Version_Full_Text(), "[250527].1/7.3.0");
    // SetUp left this blank. It must read "0" once the version text is built, which is also the
    // last figure of 7.3.0.
    EXPECT_EQ(Main_Data().FixBug_No, "0");
    const std::pair<T_DBE, const char*> engines[] = {{dbeADO, "V.[250527].1/7.3.0.A.32"},
                                                     {dbeBDE, "V.[250527].1/7.3.0.B.32"},
                                                     {dbeFDAC, "V.[250527].1/7.3.0.F.32"},
                                                     {dbeExpress, "V.[250527].1/7.3.0.X.32"},
                                                     {dbeSqlite, "V.[250527].1/7.3.0.32"}};
    for (const auto& [dbe, text] : engines) {
        Main_Data().SetDBE(dbe);
        EXPECT_EQ(Get_Version_Text(), text);
    }
    Main_Data().Upgrade_No = "";
    EXPECT_EQ(Version_Full_Text(), "[250527].1/7.3.0");

    // A version later than the program's own 250527 is refused with -1005; the same or an earlier
    // one passes.
    EXPECT_EQ(Check_Valid_Version("250601"), -1005);
    EXPECT_EQ(Check_Valid_Version("250527"), 0);
    EXPECT_EQ(Check_Valid_Version("240101"), 0);
}

TEST_F(ErrorLog, EntriesByteForByte) {
    const fs::path log = root / "s1" / "ERRLog.Log";
    EXPECT_EQ(Err_Log_Path("S1"), log.string());
    EXPECT_EQ(Write_Err_Log("S1", "first"), 0);
    // An empty message still makes a full entry: header, one empty line, separator.
    EXPECT_EQ(Write_Err_Log("S1", ""), 0);
    EXPECT_FALSE(Text_File_Is_Open());
    const std::string eq = std::string(200, '=') + "\n";
    EXPECT_EQ(read(log), header + "first\n" + eq + header + "\n" + eq);

    // An entry in steps, then a line alone.
    fs::remove(log);
    EXPECT_EQ(Open_Err_Log("S1"), 0);
    EXPECT_EQ(Write_Log_Line("query failed"), 0);
    EXPECT_EQ(Write_Log_Lines(Text_Lines{"SELECT 1", "FROM T"}), 0);
    EXPECT_EQ(Close_Log_With_Separator(), 0);
    // A line appended alone gets neither header nor separator, so "alone" directly follows the
    // closed entry.
    EXPECT_EQ(Append_Err_Log_Line("S1", "alone"), 0);
    EXPECT_EQ(read(log), header + "query failed\nSELECT 1\nFROM T\n" + eq + "alone\n");
}

TEST_F(ErrorLog, ExistingLogInAnotherCaseIsAppended) {
    fs::create_directories(root / "s1");
    std::ofstream(root / "s1" / "errlog.log") << "old\n";
    // The log's own spelling is ERRLog.Log, but the file already there must be found and extended,
    // with no second log created beside it.
    EXPECT_EQ(Append_Err_Log_Line("S1", "new"), 0);
    EXPECT_EQ(read(root / "s1" / "errlog.log"), "old\nnew\n");
    EXPECT_FALSE(fs::exists(root / "s1" / "ERRLog.Log"));
}

TEST_F(ErrorLog, UnwritableLogEndsTheEntryAndClosesTheFile) {
    fs::create_directories(root / "s1" / "ERRLog.Log");  // a folder where the file should be
    EXPECT_NE(Write_Err_Log("S1", "lost"), 0);
    EXPECT_FALSE(Text_File_Is_Open());
}
