// Report column layouts: the path of a layout, a written layout read back without its MAIN
// section, the prefix listing and the ids taken from its names, and refused ids that would
// leave the folder.
#include "reports/engine/rep_column_layouts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/basic_sessions.h"
#include "tests/temp_folders.h"

namespace qzv {
namespace {

namespace fs = std::filesystem;

class Rep_Column_Layouts : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = (test::temp_folder() / "rep_columns").string();
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        Set_Session_Path(sid_, dir_ + "/");
        Set_Session_Comp_Id(sid_, "001");
    }
    void TearDown() override {
        Set_Session_Path(sid_, "");
        fs::remove_all(dir_);
    }
    std::vector<std::string> read(const char* form, const char* id, int expected = 0) {
        Text_Lines list;
        EXPECT_EQ(Read_Rep_Columns(sid_, form, id, list), expected) << id;
        std::vector<std::string> names;
        for (int i = 0; i < list.count(); ++i) names.push_back(list[i]);
        return names;
    }
    void write(const char* form, const char* id, const Text_Lines& lines) {
        ASSERT_EQ(Write_Rep_Columns(sid_, form, id, lines), 0);
    }

    Basic_Session_Hold session_{Default_Session_Id()};
    std::string sid_ = Default_Session_Id();
    std::string dir_;
};

TEST_F(Rep_Column_Layouts, WrittenAndReadBackInTheOrderOfTheChoice) {
    EXPECT_EQ(Rep_Columns_Path(sid_, "R_SL_SUM", "12"), dir_ + "/REP_COLUMNS/001/R_SL_SUM_12.ini");
    EXPECT_TRUE(fs::is_directory(dir_ + "/REP_COLUMNS/001"));
    EXPECT_EQ(Rep_Columns_Path(sid_, "  ", "12"), "ERROR");
    EXPECT_TRUE(read("", "12").empty());

    write("R_SL_SUM", "12",
          {"[QTY]", "COL_NAME=QTY", "TABLE_ALIAS=A", "[MAIN]", "X=1", "[ITEM_ID]",
           "COL_NAME=ITEM_ID"});
    EXPECT_EQ(read("R_SL_SUM", "12"), (std::vector<std::string>{"QTY", "ITEM_ID"}));
    // Written again, the earlier layout is replaced.
    write("R_SL_SUM", "12", {"[MAIN]", "X=1"});
    EXPECT_TRUE(read("R_SL_SUM", "12").empty());
    EXPECT_TRUE(Selected_Rep_Columns(sid_, "R_SL_SUM", "12").empty());
    // A missing layout reads as no columns; a blank id selects none.
    EXPECT_TRUE(read("R_SL_SUM", "7").empty());
    write("R_SL_SUM", "3", {"[qty]", "COL_NAME=QTY"});
    EXPECT_EQ(Selected_Rep_Columns(sid_, "R_SL_SUM", " 3 "), std::vector<std::string>{"QTY"});
    EXPECT_TRUE(Selected_Rep_Columns(sid_, "R_SL_SUM", " ").empty());
}

// An id becomes part of a file name: only letters and digits are taken.
TEST_F(Rep_Column_Layouts, IdsThatAreNotLettersAndDigitsAreRefused) {
    for (const char* id : {"../x", "..", "a/b", "a\\b", "1.2", "x y", "*"}) {
        EXPECT_EQ(Rep_Columns_Path(sid_, "R_SL_SUM", id), "ERROR") << id;
        EXPECT_EQ(Write_Rep_Columns(sid_, "R_SL_SUM", id, {"[QTY]"}), Rep_Columns_Bad_Id) << id;
        read("R_SL_SUM", id, Rep_Columns_Bad_Id);
    }
    EXPECT_FALSE(fs::exists(dir_ + "/REP_COLUMNS/x.ini"));
    EXPECT_EQ(
        std::distance(fs::recursive_directory_iterator(dir_), fs::recursive_directory_iterator()),
        0);
    for (const char* id : {"12", "Ab3", "\xd9\xa1\xd9\xa2"})  // the last: Arabic-Indic 12
        EXPECT_TRUE(Rep_Columns_Id_Is_Valid(id)) << id;
}

TEST_F(Rep_Column_Layouts, ListingIsAPrefixMatchAndTheIdFollowsTheLastUnderscore) {
    write("R_SL_SUM", "1", {"[QTY]"});
    write("R_SL_SUM", "12", {"[QTY]"});
    write("R_SL_SUM_X", "5", {"[QTY]"});
    write("R_OTHER", "9", {"[QTY]"});
    Text_Lines files;
    List_Rep_Columns_Files(sid_, "R_SL_SUM", files);
    std::vector<std::string> ids;
    for (int i = 0; i < files.count(); ++i) ids.push_back(Rep_Columns_Layout_Id(files[i]));
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::string>{"1", "12", "5"}));

    // The id is cut from the file's own name, whatever dots its folders hold.
    const struct {
        const char* file;
        const char* id;
    } names[] = {{"/q/v1.2/REP_COLUMNS/001/R_SL_SUM_12.ini", "12"},
                 {"C:\\a.b\\R_SL_SUM_X_5.ini", "5"},
                 {"/q/R_SL_SUM_7", "7"},
                 {"/q/.ini", ""}};
    for (const auto& n : names) EXPECT_EQ(Rep_Columns_Layout_Id(n.file), n.id) << n.file;
}

}  // namespace
}  // namespace qzv
