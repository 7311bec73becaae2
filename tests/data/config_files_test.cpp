// Configuration files: connection files in both forms, the program file's section order and
// switch-on flags, the engine file, names in another case, and the owner-only written file.
#include "data/config_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "core/password_texts.h"

using namespace qzv;
namespace fs = std::filesystem;

namespace {

// The readers write to global settings as well as to the record they are given, so the fixture
// resets engine, flags and session around each test and keeps its files in a folder of its own.
class ConfigFiles : public ::testing::Test {
protected:
    void SetUp() override {
        const char* tmp = std::getenv("QZV_TEST_TMP");
        dir = fs::path(tmp ? tmp : fs::temp_directory_path().string()) /
              ("config_files_" + std::to_string(getpid()));
        // Clears what an earlier process with the same id may have left. A folder that does not
        // exist is no error here.
        fs::remove_all(dir);
        fs::create_directories(dir);
        // The name functions join folder and file name unchanged, so the slash has to be here.
        folder = dir.string() + "/";
        Default_Session_Id() = "CF";
        Open_Basic_Session("CF");
        Set_Session_Comp_Id("CF", "001");
        Main_Data().SetDBE(dbeBDE);
        Main_Data().is_multi_account = false;
        Main_Data().is_multi_comp = false;
    }
    void TearDown() override {
        // Repeats until the close no longer returns 0, so no open "CF" session is left for the
        // next test.
        while (Close_Basic_Session("CF") == 0) {
        }
        Default_Session_Id().clear();
        Main_Data().SetDBE(dbeBDE);
        Main_Data().is_multi_account = false;
        Main_Data().is_multi_comp = false;
        fs::remove_all(dir);
    }

    std::string write_file(const std::string& name, const std::string& bytes) {
        fs::path p = dir / name;
        fs::create_directories(p.parent_path());
        // Binary mode keeps the \r\n of the test texts as written, and the temporary stream is
        // closed before the path is returned.
        std::ofstream(p, std::ios::binary) << bytes;
        return p.string();
    }
    static std::string read_file(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // A record with every field set, to see which ones a reader replaces.
    static T_DB_Data preset() {
        T_DB_Data d;
        d.DB_Path = "old/";
        // The marker "old" shows the difference between a field that was left alone and one that
        // was replaced by an empty text.
        d.Sql_DB_Name = d.Server_Name = d.Driver_Name = d.User_Name = d.Password = "old";
        d.Native_Driver_Name = "NATIVE";
        d.DB_Type = SYS_DB_TYPE;
        d.db_id = "7";
        return d;
    }

    fs::path dir;
    std::string folder;
};

}  // namespace

TEST_F(ConfigFiles, IniFormFillsTheRecordAndThePathIsTheFileFolder) {
    // The password is stored in coded form, so its semicolon, equals sign and quote cannot disturb
    // the ini syntax. PATH is there to be ignored: DB_Path must come out as the file's folder.
    write_file("QZVINI.CFG",
               "[MAIN]\r\nSERVER=SRV\r\nDATABASE=DB1\r\nDRIVER=SQLITE\r\nUSER=u1\r\n"
               "PASSWORD=" +
                   Code_Number_List("p;w=\"x") + "\r\nPATH=D:\\\r\n");
    T_DB_Data d = preset();
    ASSERT_TRUE(Read_Session_Ini_Cfg(folder, d));
    EXPECT_EQ(d.Server_Name, "SRV");
    EXPECT_EQ(d.Sql_DB_Name, "DB1");
    EXPECT_EQ(d.Driver_Name, "SQLITE");
    EXPECT_EQ(d.User_Name, "u1");
    EXPECT_EQ(d.Password, "p;w=\"x");
    EXPECT_EQ(d.DB_Path, folder);
    // SetUp chose dbeBDE, so this value can only come from the DRIVER line.
    EXPECT_EQ(Main_Data().DBE(), dbeSqlite);
    // The ini form leaves the other fields as the caller put them.
    EXPECT_EQ(d.Native_Driver_Name, "NATIVE");
    EXPECT_EQ(d.DB_Type, SYS_DB_TYPE);
    EXPECT_EQ(d.db_id, "7");

    // Missing keys give empty fields; an empty password stays empty.
    write_file("QZVINI.CFG", "[main]\nSERVER=S2\nPASSWORD=\n");
    d = preset();
    ASSERT_EQ(Read_DB_Cfg_File(Get_Ini_Cfg_Name(folder), d), 0);
    EXPECT_EQ(d.Server_Name, "S2");
    // The joined text is empty only if all four fields are, so absent keys have overwritten the
    // "old" values.
    EXPECT_EQ(d.Sql_DB_Name + d.Driver_Name + d.User_Name + d.Password, "");
    EXPECT_EQ(d.DB_Path, folder);
}

TEST_F(ConfigFiles, OnlyTheDriverSqliteInCapitalsSwitchesTheEngine) {
    const struct {
        const char* driver;
        T_DBE engine;
    } cases[] = {
        {"SQLITE", dbeSqlite}, {"sqlite", dbeFDAC}, {" SQLITE", dbeFDAC}, {"MYSQL", dbeFDAC}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.driver);
        // Restored for every case because a driver other than "SQLITE" leaves the engine as it is.
        // The comparison is exact: lower case or a leading space does not match.
        Main_Data().SetDBE(dbeFDAC);
        write_file("QZVLOC.CFG", std::string("[MAIN]\nSERVER=S\nDRIVER=") + c.driver + "\n");
        T_DB_Data d;
        ASSERT_EQ(Read_DB_Cfg_File(Get_Loc_Cfg_Name(folder), d), 0);
        EXPECT_EQ(Main_Data().DBE(), c.engine);
    }
}

TEST_F(ConfigFiles, OneLineFormReplacesEveryField) {
    // A line end after the record is not part of the password.
    write_file("QZVINI.CFG", Code_Data_Text("srv##db##SQLITE##usr##pw") + "\r\n");
    T_DB_Data d = preset();
    ASSERT_TRUE(Read_Session_Ini_Cfg(folder, d));
    EXPECT_EQ(d.Server_Name, "srv");
    EXPECT_EQ(d.Sql_DB_Name, "db");
    EXPECT_EQ(d.Driver_Name, "SQLITE");
    EXPECT_EQ(d.User_Name, "usr");
    EXPECT_EQ(d.Password, "pw");
    // These two show the contrast with the ini form: the one-line form has no place for them, yet
    // it clears them.
    EXPECT_EQ(d.Native_Driver_Name, "");
    EXPECT_EQ(d.db_id, "");
    EXPECT_EQ(d.DB_Path, folder);
    EXPECT_EQ(Main_Data().DBE(), dbeSqlite);

    // Without "MAIN" a file is the one-line form; a text that does not split leaves it empty.
    write_file("QZVINI.CFG", "[OTHER]\nSERVER=S\n");
    d = preset();
    ASSERT_EQ(Read_DB_Cfg_File(Get_Ini_Cfg_Name(folder), d), 0);
    EXPECT_EQ(d.Server_Name + d.Sql_DB_Name + d.Driver_Name + d.User_Name + d.Password, "");
    // The folder is set even when the text could not be split.
    EXPECT_EQ(d.DB_Path, folder);
}

TEST_F(ConfigFiles, MissingFileChangesNothingAndNamesAreFoundIgnoringCase) {
    T_DB_Data d = preset();
    // Both result styles report the missing file, false here and -1 below, and the record keeps
    // its "old" values.
    EXPECT_FALSE(Read_Session_Ini_Cfg(folder, d));
    EXPECT_EQ(Read_DB_Cfg_File(Get_Loc_Cfg_Name(folder), d), -1);
    EXPECT_EQ(Read_DB_Cfg_Ini(Get_Loc_Cfg_Name(folder), d), -1);
    EXPECT_EQ(d.Server_Name, "old");
    EXPECT_EQ(d.DB_Path, "old/");

    write_file("Sub/qzvini.cfg", "[Main]\nserver=LOWER\n");
    // Folder and file name both differ in case from what is on disk: "SUB/QZVINI.CFG" is asked for
    // and "Sub/qzvini.cfg" is found.
    ASSERT_TRUE(Read_Session_Ini_Cfg(folder + "SUB/", d));
    EXPECT_EQ(d.Server_Name, "LOWER");
    EXPECT_EQ(d.DB_Path, folder + "Sub/");  // the folder as it is on disk
}

// The [MAIN] section applies first and the module's section on top of it. A module value replaces
// the general one unless it is blank, while a flag set to 0 never turns off one that is already
// on.
TEST_F(ConfigFiles, ProgramFileModuleSectionWinsAndFlagsOnlySwitchOn) {
    const struct {
        // Shown by SCOPED_TRACE when the case fails.
        const char* name;
        const char* text;
        const char* module;
        T_DBE engine;
        bool multi_acc, multi_comp;
        const char* comp;
    } cases[] = {
        {"module DBE wins", "[MAIN]\nDBE=FDAC\n[M1]\nDBE=BDE\n", "M1", dbeBDE, false, false, "001"},
        {"flags stay on", "[MAIN]\nMULTI_COMP=1\nMULTI_ACC=1\n[m1]\nMULTI_COMP=0\nMULTI_ACC=0\n",
         "m1", dbeSqlite, true, true, "001"},
        {"module switches on", "[MAIN]\nMULTI_ACC=0\n[M1]\nMULTI_ACC=1\n", "M1", dbeSqlite, true,
         false, "001"},
        {"module company wins", "[MAIN]\nFORCED_COMP_ID=002\n[M1]\nFORCED_COMP_ID=003\n", "M1",
         dbeSqlite, false, false, "003"},
        {"blank values keep",
         "[MAIN]\nFORCED_COMP_ID=002\nDBE=SQLITE\n[M1]\nFORCED_COMP_ID=\nDBE= \n", "M1", dbeSqlite,
         false, false, "002"},
        {"no module section", "[MAIN]\nDBE=fdac\n[M1]\nDBE=ADO\n", "M9", dbeFDAC, false, false,
         "001"},
        {"blank module id", "[MAIN]\nDBE=EXPRESS\n[M1]\nDBE=ADO\n", "", dbeExpress, false, false,
         "001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The flags are only ever switched on by the reader, so without this reset a case that
        // sets them would leak into the next.
        Main_Data().SetDBE(dbeSqlite);
        Main_Data().is_multi_account = false;
        Main_Data().is_multi_comp = false;
        Set_Session_Comp_Id("CF", "001");
        // The file is written while the arguments are evaluated, so it exists by the time the
        // reader runs.
        Read_Prog_Cfg_File("CF", c.module, write_file("QZVPROG.CFG", c.text));
        EXPECT_EQ(Main_Data().DBE(), c.engine);
        EXPECT_EQ(Main_Data().is_multi_account, c.multi_acc);
        EXPECT_EQ(Main_Data().is_multi_comp, c.multi_comp);
        EXPECT_EQ(Get_Session_Comp_Id("CF"), c.comp);
    }

    // A missing file changes nothing; a lower-case name is found.
    Main_Data().SetDBE(dbeSqlite);
    // The capital-letter file has to go first, otherwise the lookup below could find it instead of
    // the lower-case one.
    fs::remove(dir / "QZVPROG.CFG");
    Read_Prog_Cfg_File("CF", "M1", folder + "QZVPROG.CFG");
    EXPECT_EQ(Main_Data().DBE(), dbeSqlite);
    write_file("qzvprog.cfg", "[MAIN]\nDBE=FDAC\n");
    Read_Prog_Cfg_File("CF", "M1", folder + "QZVPROG.CFG");
    EXPECT_EQ(Main_Data().DBE(), dbeFDAC);
    EXPECT_EQ(Get_Prog_Cfg_Name(), Program_Path() + "QZVPROG.CFG");
    EXPECT_EQ(Get_Prog_Loc_Cfg_Name(), Program_Path() + "QZVLOC.CFG");
}

// Only the first line counts, trimmed and compared ignoring case. A name that is not known, or a
// blank first line, selects dbeBDE, whereas an empty or missing file changes nothing.
TEST_F(ConfigFiles, EngineFileFirstLineSelectsTheEngine) {
    const struct {
        const char* text;
        T_DBE engine;
    } cases[] = {{"FDAC\nSQLITE\n", dbeFDAC},
                 {" sqlite \r\n", dbeSqlite},
                 {"ADO", dbeADO},
                 {"Express\n", dbeExpress},
                 {"ORACLE\n", dbeBDE},
                 {"\nFDAC\n", dbeBDE},
                 {"", dbeADO}};  // an empty file leaves the setting
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Starting from dbeADO makes the two outcomes distinct: "ORACLE" moves the engine to
        // dbeBDE, while the empty file leaves dbeADO.
        Main_Data().SetDBE(dbeADO);
        write_file("qzvdbe.cfg", c.text);
        Read_DBE_Cfg_File(Get_DBE_Cfg_Name(folder));
        EXPECT_EQ(Main_Data().DBE(), c.engine);
    }
    // A missing file leaves the setting.
    fs::remove(dir / "qzvdbe.cfg");
    // dbeFDAC differs from the dbeBDE given for unknown names, so a fallback would show up.
    Main_Data().SetDBE(dbeFDAC);
    Read_DBE_Cfg_File(Get_DBE_Cfg_Name(folder));
    EXPECT_EQ(Main_Data().DBE(), dbeFDAC);
}

TEST_F(ConfigFiles, WrittenConnectionFileIsOwnerOnlyAndReadsBack) {
    auto mode_of = [](const std::string& path) {
        struct stat st {};
        // EXPECT is needed because an ASSERT cannot be used in a function that returns a value.
        EXPECT_EQ(::stat(path.c_str(), &st), 0);
        // The mask drops the file type and keeps the nine permission bits.
        return st.st_mode & 0777;
    };
    T_DB_Data d;
    d.Server_Name = "db.example";
    d.Sql_DB_Name = "qzv";
    d.Driver_Name = "MYSQL";
    d.User_Name = "app";
    d.Password = "s3cr;et\"pw";
    // This folder must not reach the file: no PATH is written, and reading back gives the folder
    // of the file itself.
    d.DB_Path = "/elsewhere/";
    // Into a new folder, and over an existing file that others could read.
    const std::string fresh = folder + "new/QZVINI.CFG";
    const std::string existing = write_file("QZVLOC.CFG", "[MAIN]\nSERVER=old\n");
    // Set explicitly, so that the umask has no say in whether others can read the old file before
    // it is overwritten.
    fs::permissions(existing, fs::perms(0644));
    for (const std::string& file : {fresh, existing}) {
        SCOPED_TRACE(file);
        ASSERT_EQ(Write_DB_Cfg_Ini(file, d), 0);
        EXPECT_EQ(mode_of(file), 0600u);
        std::string text = read_file(file);
        // The password must not appear in plain form, and its first four characters are enough to
        // detect it. Reading the file back below must still restore it in full.
        EXPECT_EQ(text.find("s3cr"), std::string::npos);
        EXPECT_EQ(text.find("PATH"), std::string::npos);
        T_DB_Data back;
        ASSERT_EQ(Read_DB_Cfg_File(file, back), 0);
        EXPECT_EQ(back.Server_Name, d.Server_Name);
        EXPECT_EQ(back.Sql_DB_Name, d.Sql_DB_Name);
        EXPECT_EQ(back.Driver_Name, d.Driver_Name);
        EXPECT_EQ(back.User_Name, d.User_Name);
        EXPECT_EQ(back.Password, d.Password);
        // Cutting after the last slash keeps the slash, the form in which the reader gives a
        // folder.
        EXPECT_EQ(back.DB_Path, file.substr(0, file.rfind('/') + 1));
    }
    // No temporary file is left beside them.
    int entries = 0;
    // Each true adds 1, so this counts the regular files. Only the written file may be there.
    for (const auto& e : fs::directory_iterator(dir / "new")) entries += e.is_regular_file();
    EXPECT_EQ(entries, 1);
}

TEST(ConfigFileNames, FolderIsJoinedUnchangedAndInvalidCharsReplaced) {
    // No separator is added, so callers must pass the folder with its closing slash.
    EXPECT_EQ(Get_Ini_Cfg_Name("/w/"), "/w/QZVINI.CFG");
    EXPECT_EQ(Get_Loc_Cfg_Name("/p/"), "/p/QZVLOC.CFG");
    EXPECT_EQ(Get_DBE_Cfg_Name("/p/"), "/p/QZVDBE.Cfg");
    // Space, dash and dot each become one underscore, so the length is unchanged. Letters, digits
    // and underscores stay.
    EXPECT_EQ(Replace_Invalid_Chars("a b-c.d_1"), "a_b_c_d_1");
}
