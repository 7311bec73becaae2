// Saved reports on a new database: the first number and file of a company, pictures without a
// saved report file, a failed write leaving neither row nor file, two stations saving at once,
// and the message of a save.
#include "reports/engine/saved_reports.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/db/db_fixture.h"

namespace qzv {
namespace {

namespace fs = std::filesystem;

class Saved_Reports_Db : public test::Db_Test {
protected:
    // The tables are made anew for each test rather than started from the kept ones: from the
    // kept tables the two stations' case on the server waited for a row lock until its timeout.
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_EQ(make_new_database(), 0);
    }

    static T_Saved_Report report(bool pictures) {
        return {.Module_Id = "ST", .AName = "تقرير", .LName = "Sales", .Pictures = pictures};
    }
    // A writer of one file (the .RPT) or of two page pictures under the base.
    static int write_files(const std::string& path, bool pictures) {
        if (!pictures) {
            std::ofstream(path) << "report";
            return 0;
        }
        for (const char* page : {"_0.PNG", "_1.PNG"}) std::ofstream(path + page) << "page";
        return 0;
    }
    std::string save(bool pictures, int* result = nullptr) {
        std::string number;
        const int r = Save_Saved_Report(
            sid_, report(pictures),
            [pictures](const std::string& path) { return write_files(path, pictures); }, number);
        if (result != nullptr)
            *result = r;
        else
            EXPECT_EQ(r, 0);
        return number;
    }
    std::string stored(const char* number, const char* column) {
        auto r = outside_.open_query("SELECT " + std::string(column) + " AS V FROM " +
                                         phys("S_SAVED_REPORTS") + " WHERE REPORT_ID = :N",
                                     {{"N", number}});
        return r->eof() ? "(none)" : r->value("V").as_text();
    }
    std::vector<std::string> files(const char* sub) {
        std::vector<std::string> names;
        if (!fs::exists(folder_ + sub)) return names;
        for (const auto& entry : fs::directory_iterator(folder_ + sub))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_P(Saved_Reports_Db, NumbersFilesAndRowsOfACompany) {
    EXPECT_EQ(save(false), "00001");
    EXPECT_EQ(files("Rep"), std::vector<std::string>{"R01001.RPT"});
    EXPECT_EQ(stored("00001", "REP_FILE"), "DATA");
    EXPECT_EQ(stored("00001", "COMP_ID"), "001");
    EXPECT_EQ(stored("00001", "MODULE_ID"), "ST");
    EXPECT_EQ(stored("00001", "USER_ID"), "ADMIN");
    EXPECT_EQ(stored("00001", "REP_LNAME"), "Sales");
    EXPECT_EQ(stored("00001", "REP_ANAME"), "تقرير");
    EXPECT_EQ(stored("00001", "REP_TIME").size(), 8u);

    // Pictures: the next number, its pages and no saved report file.
    EXPECT_EQ(save(true), "00002");
    EXPECT_EQ(stored("00002", "REP_FILE"), "IMG");
    EXPECT_EQ(files("RepImg"), (std::vector<std::string>{"R01002_0.PNG", "R01002_1.PNG"}));
    EXPECT_EQ(files("Rep"), std::vector<std::string>{"R01001.RPT"});

    // Another company counts on its own.
    Set_Session_Comp_Id(sid_, "036");
    EXPECT_EQ(save(false), "00001");
    EXPECT_EQ(files("Rep"), (std::vector<std::string>{"R01001.RPT", "R10001.RPT"}));
    EXPECT_EQ(count("S_SAVED_REPORTS"), 3);
}

// A write that fails after writing part of its files leaves no row and no file, and the next
// save takes the number again.
TEST_P(Saved_Reports_Db, AFailedWriteLeavesNoRowAndNoFile) {
    for (const bool pictures : {false, true}) {
        std::string number = "x";
        const int r = Save_Saved_Report(
            sid_, report(pictures),
            [pictures](const std::string& path) {
                write_files(path, pictures);
                return -1010;
            },
            number);
        EXPECT_EQ(r, -1010);
        EXPECT_EQ(number, "");
        EXPECT_EQ(count("S_SAVED_REPORTS"), 0);
        EXPECT_TRUE(files(pictures ? "RepImg" : "Rep").empty()) << pictures;
    }
    std::string number;
    EXPECT_EQ(Save_Saved_Report(
                  sid_, report(false),
                  [](const std::string&) -> int { throw std::runtime_error("disk full"); }, number),
              Saved_Report_Not_Written);
    EXPECT_EQ(count("S_SAVED_REPORTS"), 0);
    EXPECT_EQ(save(false), "00001");
}

// Another station saves while this one does. On MariaDB its row, stored but not committed, is
// seen: this save takes the next number. On SQLite the save's write lock keeps the other out
// until it commits.
TEST_P(Saved_Reports_Db, TwoStationsSavingAtOnceGetTwoNumbers) {
    plat::Db_Connect_Data data = connect_;
    data.options.push_back({"busy_timeout", "100"});
    plat::Db_Connection other;
    other.open(data);
    const std::string insert = "INSERT INTO " + phys("S_SAVED_REPORTS") +
                               " (S_SERIAL, COMP_ID, REPORT_ID, REP_FILE) VALUES "
                               "('OTHER', '001', :N, 'DATA')";
    if (GetParam() == "mariadb") {
        other.begin();
        other.execute(insert, {{"N", "00001"}});
        EXPECT_EQ(save(false), "00002");
        other.commit();
    } else {
        bool kept_out = false;
        std::string number;
        ASSERT_EQ(Save_Saved_Report(
                      sid_, report(false),
                      [&](const std::string&) {
                          try {
                              other.execute(insert, {{"N", "00001"}});
                          } catch (const plat::Db_Error&) {
                              kept_out = true;
                          }
                          return 0;
                      },
                      number),
                  0);
        EXPECT_TRUE(kept_out);
        EXPECT_EQ(number, "00001");
        EXPECT_EQ(save(false), "00002");
    }
    EXPECT_EQ(count("S_SAVED_REPORTS"), 2);
    EXPECT_EQ(count("S_SAVED_REPORTS", "REPORT_ID='00002' AND S_SERIAL<>'OTHER'"), 1);
    other.close();
}

TEST_P(Saved_Reports_Db, MessageOfASave) {
    EXPECT_EQ(Saved_Report_Message(LATIN, "00012"), "Report Saved With ID :00012");
    EXPECT_EQ(Saved_Report_Message(ARABIC, "00012"), "تم حفظ التقرير برقم :00012)");
}

INSTANTIATE_TEST_SUITE_P(Backends, Saved_Reports_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
