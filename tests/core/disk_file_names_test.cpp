// Splitting file names into drive, path, name and extension, and joining them again.
#include "core/disk_file_names.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tests/temp_folders.h"

using namespace qzv;

// Checks how a file name is taken apart into drive, folder, name and extension and put together
// again with forward slashes. Further cases cover the root and drive flags, moving a name to
// another folder, copying it, and telling files from folders. Only the last test touches the disk;
// the others work on the text alone.
TEST(DiskFileNames, Splits) {
    struct Case {
        const char* full;
        const char* drive;
        const char* path;
        const char* name;
        const char* ext;
        // What Full_Name rebuilds, which may differ from the input. The name ends at the first dot
        // and the extension starts after the last, so REP.2024.TXT comes back as REP.TXT. Dots in
        // a folder, as in dir.v2/REP, do not count.
        const char* back;
    } cases[] = {
        {"C:\\DATA\\REP.2024.TXT", "C:", "C:/DATA/", "REP", "TXT", "C:/DATA/REP.TXT"},
        {"/home/qzv/data/REP.2024.TXT", "", "/home/qzv/data/", "REP", "TXT",
         "/home/qzv/data/REP.TXT"},
        {"REP.TXT", "", "", "REP", "TXT", "REP.TXT"},
        {"REP", "", "", "REP", "", "REP"},
        {"REP.", "", "", "REP", "", "REP"},
        {"data\\sub/REP.TXT", "", "data/sub/", "REP", "TXT", "data/sub/REP.TXT"},
        {"dir.v2/REP", "", "dir.v2/", "REP", "", "dir.v2/REP"},
        {"/data/", "", "/data/", "", "", "/data/"},
        {"C:REP.TXT", "C:", "C:/", "REP", "TXT", "C:/REP.TXT"},
        {"", "", "", "", "", ""},
        {"تقرير.txt", "", "", "تقرير", "txt", "تقرير.txt"},
    };
    for (const auto& c : cases) {
        O_Disk_File_Name f(c.full);
        EXPECT_EQ(f.Drive(), c.drive) << c.full;
        EXPECT_EQ(f.Module_Path(), c.path) << c.full;
        EXPECT_EQ(f.File_name(), c.name) << c.full;
        EXPECT_EQ(f.Ext(), c.ext) << c.full;
        EXPECT_EQ(f.Full_Name(), c.back) << c.full;
    }
}

TEST(DiskFileNames, RootAndDrive) {
    struct Case {
        const char* full;
        // Independent of the drive flag: C:DATA\X.TXT names a drive, yet its path does not start
        // at the root.
        char from_root;
        char has_drive;
    } cases[] = {
        {"\\DATA\\X.TXT", '1', '0'},   {"/data/x.txt", '1', '0'},   {"data/x.txt", '0', '0'},
        {"C:\\DATA\\X.TXT", '1', '1'}, {"C:DATA\\X.TXT", '0', '1'}, {"X.TXT", '0', '0'},
    };
    for (const auto& c : cases) {
        O_Disk_File_Name f(c.full);
        EXPECT_EQ(f.Is_Path_From_Root(), c.from_root) << c.full;
        EXPECT_EQ(f.Path_has_Drive(), c.has_drive) << c.full;
    }
}

TEST(DiskFileNames, MoveToAnotherFolder) {
    O_Disk_File_Name f("/a/REP.TXT");
    f.set_Path("/b/c/");
    EXPECT_EQ(f.Full_Name(), "/b/c/REP.TXT");
    f.set_Path("\\d");  // a folder without a closing separator still gets one
    EXPECT_EQ(f.Full_Name(), "/d/REP.TXT");
    // An empty folder leaves the bare name, with no separator that would turn it into a path from
    // the root.
    f.set_Path("");
    EXPECT_EQ(f.Full_Name(), "REP.TXT");

    O_Disk_File_Name no_ext("/a/REP");
    no_ext.set_Path("/b/");
    // Without an extension no dot is added.
    EXPECT_EQ(no_ext.Full_Name(), "/b/REP");
    EXPECT_EQ(no_ext.Ext(), "");

    O_Disk_File_Name copy;
    copy.assign_from(f);
    EXPECT_EQ(copy.Full_Name(), "REP.TXT");
    EXPECT_EQ(copy.File_name(), "REP");
}

TEST(DiskFileNames, IsFile) {
    const std::filesystem::path dir = test::temp_folder() / "disk_file_names";
    std::filesystem::create_directories(dir);
    std::filesystem::path file = dir / "REP.TXT";
    std::ofstream(file) << "x";
    EXPECT_EQ(O_Disk_File_Name(file.string()).Is_File(), '1');
    EXPECT_EQ(O_Disk_File_Name((dir / "NONE.TXT").string()).Is_File(), '0');
    // The folder exists, so '0' here shows that existing is not enough.
    EXPECT_EQ(O_Disk_File_Name(dir.string() + "/").Is_File(), '0');
    std::filesystem::remove_all(dir);
}
