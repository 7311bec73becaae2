// Text files: writing, appending, reading back (UTF-8 and Windows-1256) and the single handle.
#include "data/text_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

using namespace qzv;
namespace fs = std::filesystem;

namespace {

class TextFiles : public ::testing::Test {
protected:
    void SetUp() override {
        const char* base = std::getenv("QZV_TEST_TMP");
        root = fs::path(base ? base : "/tmp") / ("text_files_" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        dir = root.string() + "/";
    }
    void TearDown() override {
        Close_Text_File();
        fs::remove_all(root);
    }
    std::string read(const std::string& name) {
        std::ifstream in(dir + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    fs::path root;
    std::string dir;
};

}  // namespace

TEST_F(TextFiles, WriteOverwriteAndAppend) {
    EXPECT_EQ(Write_Text_File(dir + "a.txt", Text_Lines{"one", "اثنان"}), 0);
    EXPECT_EQ(read("a.txt"), "one\nاثنان\n");
    EXPECT_EQ(Write_Text_File(dir + "a.txt", Text_Lines{"new"}), 0);
    EXPECT_EQ(read("a.txt"), "new\n");
    EXPECT_EQ(Append_Text_Lines(dir + "a.txt", Text_Lines{"x", "y"}), 0);
    EXPECT_EQ(Save_Text_Lines(dir + "a.txt", Text_Lines{"z"}, Logic_False), 0);
    EXPECT_EQ(read("a.txt"), "new\nx\ny\nz\n");
    EXPECT_FALSE(Text_File_Is_Open());

    // Paths with "\" are taken; a missing folder is made with its parents.
    EXPECT_EQ(Append_Text_Line(dir + "deep\\er\\log.txt", ""), 0);
    EXPECT_EQ(read("deep/er/log.txt"), "\n");

    // The handle left open by the explicit steps.
    EXPECT_EQ(Rewrite_Text_File(dir + "b.txt"), 0);
    EXPECT_TRUE(Text_File_Is_Open());
    EXPECT_EQ(Write_Text_Line("l1"), 0);
    EXPECT_EQ(Close_Log_With_Separator(), 0);
    EXPECT_EQ(read("b.txt"), "l1\n" + std::string(200, '=') + "\n");
}

TEST_F(TextFiles, Failures) {
    EXPECT_EQ(Assign_Text_File("  "), -1031);
    EXPECT_EQ(Write_Text_Line("nowhere"), EBADF);
    // A folder in place of the file: the system's error number, and the handle stays closed.
    fs::create_directories(dir + "taken");
    EXPECT_NE(Write_Text_File(dir + "taken", Text_Lines{"x"}), 0);
    EXPECT_FALSE(Text_File_Is_Open());
    // A file where the folder should be.
    std::ofstream(dir + "plain") << "x";
    EXPECT_NE(Append_Text_Line(dir + "plain/sub.txt", "x"), 0);
    EXPECT_EQ(Open_Text_File_Read(dir + "missing.txt"), -1179);
    // Writing to a file opened for reading is refused.
    EXPECT_EQ(Open_Text_File_Read(dir + "plain"), 0);
    EXPECT_EQ(Write_Text_Line("x"), EBADF);
    EXPECT_EQ(Close_Text_File(), 0);
}

TEST_F(TextFiles, ReadLines) {
    EXPECT_TRUE(Read_Text_File_Lines(dir + "missing.txt").empty());
    EXPECT_EQ(Read_File_As_Text(dir + "missing.txt"), "");

    std::ofstream(dir + "crlf.txt", std::ios::binary) << "a\r\nb\n\nc";
    Text_Lines lines{"kept"};
    EXPECT_EQ(Read_Text_File_Into(dir + "crlf.txt", lines), 0);
    ASSERT_EQ(lines.count(), 5);
    EXPECT_EQ(lines[1], "a");
    EXPECT_EQ(lines[3], "");
    EXPECT_EQ(lines[4], "c");

    // Windows-1256 bytes of older files read as Arabic; the raw read keeps the bytes.
    std::ofstream(dir + "old.txt", std::ios::binary) << "\xC7\xE1\xCE\r\n";
    Text_Lines old = Read_Text_File_Lines(dir + "old.txt");
    ASSERT_EQ(old.count(), 1);
    EXPECT_EQ(old[0], "الخ");
    EXPECT_EQ(Read_File_As_Text(dir + "old.txt"), "\xC7\xE1\xCE\r\n");
    EXPECT_FALSE(Text_File_Is_Open());
}
