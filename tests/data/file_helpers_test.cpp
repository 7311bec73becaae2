// File and folder helpers on a private temporary folder, links and odd spellings included.
#include "data/file_helpers.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

using namespace qzv;
namespace fs = std::filesystem;

namespace {

// Checks the file helpers against real files in a folder named after the process id, so that runs
// at the same time do not disturb each other. SetUp clears and creates the folder, and TearDown
// removes it. Tests build input paths from `dir`, often with backslashes or another case, and then
// look at the disk through std::filesystem or read() to see what really happened.
class FileHelpers : public ::testing::Test {
protected:
    void SetUp() override {
        const char* base = std::getenv("QZV_TEST_TMP");
        root = fs::path(base ? base : "/tmp") / ("file_helpers_" + std::to_string(getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        dir = root.string() + "/";
    }
    void TearDown() override { fs::remove_all(root); }

    void write(const std::string& name, const std::string& text) {
        fs::create_directories(fs::path(dir + name).parent_path());
        std::ofstream(dir + name, std::ios::binary) << text;
    }
    std::string read(const std::string& name) {
        std::ifstream in(dir + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Cuts the leading `dir` off by length, so each name passed in must begin with it. Sorting is
    // needed because the order of a folder listing is not fixed.
    std::vector<std::string> names(std::vector<std::string> full) {
        for (auto& n : full) n = n.substr(dir.size());
        std::sort(full.begin(), full.end());
        return full;
    }

    fs::path root;
    std::string dir;  // ends with "/"
};

}  // namespace

TEST(FileNames, PartsOfNames) {
    EXPECT_EQ(Get_File_Ext("C:\\QZV\\report.2025.txt"), "txt");
    // The extension is what follows the last dot, but removal cuts at the first one:
    // report.2025.txt has extension txt and loses .2025 as well.
    EXPECT_EQ(Remove_File_Ext("report.2025.txt"), "report");
    EXPECT_EQ(Change_File_Ext("report.2025.txt", "pdf"), "report.pdf");
    EXPECT_EQ(Change_File_Ext("report", "pdf"), "report.pdf");
    EXPECT_EQ(Get_File_Ext("report"), "");
    // Dots in folder names are not the file's extension.
    EXPECT_EQ(Get_File_Ext("../data.v2/report"), "");
    EXPECT_EQ(Remove_File_Ext("../data.v2\\report.txt"), "../data.v2/report");

    // A trailing separator means the path is already a folder; without one the last name is taken
    // off, as the next line shows.
    EXPECT_EQ(Get_File_Dir("C:\\QZV\\Temp\\"), "C:/QZV/Temp");
    EXPECT_EQ(Get_File_Dir("/srv/qzv/Temp"), "/srv/qzv");
    EXPECT_EQ(Get_File_Dir("/file.txt"), "/");
    EXPECT_EQ(Get_File_Dir("file.txt"), "");
    EXPECT_EQ(Slash_Path("a\\b/c"), "a/b/c");
}

TEST_F(FileHelpers, FoldersAndFilesExist) {
    // A name without a folder part needs nothing created, so the answer is true and the disk stays
    // untouched.
    EXPECT_EQ(Force_File_Dir("bare_name.txt"), Logic_True);
    EXPECT_FALSE(fs::exists("bare_name.txt"));

    // The question is about the folder part, a/b, and not about x.log, which this test never
    // creates.
    EXPECT_EQ(Is_Dir_Exist(dir + "a/b/x.log"), Logic_False);
    EXPECT_EQ(Force_File_Dir(dir + "a\\b\\x.log"), Logic_True);
    EXPECT_EQ(Is_Dir_Exist(dir + "a/b/x.log"), Logic_True);
    EXPECT_EQ(Is_File_Exist(dir + "a/b/x.log"), Logic_False);
    EXPECT_EQ(Is_File_Exist(dir + "a/b"), Logic_False);

    write("f.txt", "x");
    EXPECT_EQ(Is_File_Exist(dir + "f.txt"), Logic_True);
    // f.txt is a file, so no folder can be made below it; the helper answers false instead of
    // throwing.
    EXPECT_EQ(Force_File_Dir(dir + "f.txt/sub/x.log"), Logic_False);
    EXPECT_EQ(Delete_Disk_File(dir + "a"), Logic_False);
    EXPECT_EQ(Delete_Disk_File(dir + "f.txt"), Logic_True);
    EXPECT_EQ(Delete_Disk_File(dir + "f.txt"), Logic_False);
}

TEST_F(FileHelpers, CopyNeverOverwrites) {
    std::string big(2 * 1048576 + 12345, '\0');
    // The pattern repeats every 251 bytes, which does not divide 1048576 (remainder 149), so a
    // megabyte copied twice or out of place would show up. The odd 12345 bytes test a last partial
    // block.
    for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7 % 251);
    write("src.bin", big);
    EXPECT_EQ(Copy_Disk_File(dir + "src.bin", dir + "copy.bin"), Logic_True);
    EXPECT_EQ(read("copy.bin"), big);

    write("other.bin", "other");
    EXPECT_EQ(Copy_Disk_File(dir + "other.bin", dir + "copy.bin"), Logic_False);
    EXPECT_EQ(read("copy.bin"), big);
    EXPECT_EQ(read("other.bin"), "other");

    EXPECT_EQ(Copy_Disk_File(dir + "missing.bin", dir + "new.bin"), Logic_False);
    EXPECT_FALSE(fs::exists(dir + "new.bin"));
    // A missing source or an existing target gives false, but a target whose folder is missing
    // throws.
    EXPECT_THROW(Copy_Disk_File(dir + "other.bin", dir + "no/folder/new.bin"), File_Error);
}

TEST_F(FileHelpers, DeleteDirFilesKeepsFoldersAndStaysInside) {
    write("work/a.txt", "a");
    write("work/sub/b.txt", "b");
    write("work/sub/deeper/c.txt", "c");
    write("outside/keep.txt", "keep");
    // If the delete followed this link, outside/keep.txt would be lost.
    fs::create_directory_symlink(root / "outside", root / "work" / "link_dir");
    fs::create_symlink(root / "outside" / "keep.txt", root / "work" / "sub" / "link_file");

    // Only the folder part counts: any_name does not exist, and work is emptied.
    Delete_Dir_Files(dir + "work\\any_name");

    EXPECT_TRUE(fs::is_directory(root / "work" / "sub" / "deeper"));
    EXPECT_TRUE(fs::is_empty(root / "work" / "sub" / "deeper"));
    // Only the real folders are left; links went as entries, their targets stayed.
    std::vector<std::string> left;
    // The iterator lists links without entering them, so a link left behind would appear in the
    // result.
    for (const auto& e : fs::recursive_directory_iterator(root / "work"))
        left.push_back(e.path().lexically_relative(root).string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"work/sub", "work/sub/deeper"}));
    EXPECT_EQ(read("outside/keep.txt"), "keep");
}

TEST_F(FileHelpers, DeleteDirFilesRefusesBlankAndHomeFolders) {
    write("home/mine.txt", "mine");
    std::string saved = std::getenv("HOME") ? std::getenv("HOME") : "";
    // HOME points into the test folder, so a failing guard could delete only mine.txt here.
    setenv("HOME", (dir + "home").c_str(), 1);
    Delete_Dir_Files(dir + "home/");
    // The detour through .. leads back to the home folder, so comparing the path as plain text
    // would not be enough.
    Delete_Dir_Files(dir + "home/../home/x");
    setenv("HOME", saved.c_str(), 1);
    EXPECT_EQ(read("home/mine.txt"), "mine");

    fs::path cwd = fs::current_path();
    // Both names below lack a folder part and would mean the current folder, hence the move to one
    // with a file to lose. The old folder is restored before TearDown deletes root.
    fs::current_path(root / "home");
    Delete_Dir_Files("");
    Delete_Dir_Files("mine.txt");
    fs::current_path(cwd);
    EXPECT_EQ(read("home/mine.txt"), "mine");
}

TEST_F(FileHelpers, ListsFilesMatchingTheMask) {
    write("list/a.txt", "");
    write("list/B.TXT", "");
    write("list/ab.txt", "");
    write("list/noext", "");
    write("list/مرحبا.txt", "");
    // A folder whose name fits *.txt; no listing below may contain it.
    fs::create_directories(root / "list" / "folder.txt");

    using V = std::vector<std::string>;
    // The mask *.* takes in names without a dot too, such as noext.
    EXPECT_EQ(names(Get_Dir_Files(dir + "list/", "*.*")),
              (V{"list/B.TXT", "list/a.txt", "list/ab.txt", "list/noext", "list/مرحبا.txt"}));
    EXPECT_EQ(names(Get_Dir_Files(dir + "list\\x", "*.txt")),
              (V{"list/B.TXT", "list/a.txt", "list/ab.txt", "list/مرحبا.txt"}));
    EXPECT_EQ(names(Get_Dir_Files(dir + "list/", "?.txt")), (V{"list/B.TXT", "list/a.txt"}));
    // Each ? stands for one character, not one byte: the Arabic name has five letters but ten
    // bytes in UTF-8.
    EXPECT_EQ(names(Get_Dir_Files(dir + "list/", "?????.txt")), (V{"list/مرحبا.txt"}));
    EXPECT_EQ(names(Get_Dir_Files(dir + "list/", "a*")), (V{"list/a.txt", "list/ab.txt"}));
    EXPECT_TRUE(Get_Dir_Files(dir + "missing/", "*.*").empty());
}

TEST_F(FileHelpers, FindsNamesSpeltInAnotherCase) {
    write("Prog/qzvini.cfg", "x");
    write("session/prepRN/Invoice_Form.INI", "");

    // The result carries the spelling found on disk, for folders as well as the file; a name not
    // found gives an empty text.
    EXPECT_EQ(Find_File_Ignore_Case(dir + "PROG/QZVINI.CFG"), dir + "Prog/qzvini.cfg");
    EXPECT_EQ(Find_File_Ignore_Case(dir + "Prog\\qzvini.cfg"), dir + "Prog/qzvini.cfg");
    EXPECT_EQ(Find_File_Ignore_Case(dir + "PROG/QZVLOC.CFG"), "");

    EXPECT_EQ(Is_PrePrn_Ini_Exist(dir + "session\\", "invoice_form"), Logic_True);
    EXPECT_EQ(Is_PrePrn_Ini_Exist(dir + "session/", "Order_Form"), Logic_False);
}
