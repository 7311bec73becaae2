// Ini files: parsing rules, typed reads and writes, and files written and read back.
#include "data/ini_files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

using namespace qzv;
namespace fs = std::filesystem;

namespace {

// Checks how ini text becomes sections and lines, how typed values are read from them, and how a
// file is written and loaded again. Most rules are tested on single lines and sections without
// touching the disk. The tests that need files use this fixture, which gives each process its own
// folder and writes bytes unchanged, so line ends and code pages reach the parser as given. Names
// are stored in upper case and found in any case, whereas values keep their text.
class IniFiles : public ::testing::Test {
protected:
    void SetUp() override {
        const char* tmp = std::getenv("QZV_TEST_TMP");
        dir = fs::path(tmp ? tmp : fs::temp_directory_path().string()) /
              ("ini_files_" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string write_file(const std::string& name, const std::string& bytes) {
        fs::path p = dir / name;
        std::ofstream(p, std::ios::binary) << bytes;
        return p.string();
    }
    static std::string read_file(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path dir;
};

}  // namespace

// The split is at the first equal sign, so KEY=A=B keeps A=B as its value. Names are trimmed and
// put in upper case, control characters are dropped, and spaces and quotes in the value stay. A
// leading semicolon does not make a comment.
TEST(IniLines, Parse) {
    struct Case {
        const char* text;
        const char* name;
        const char* value;
    } cases[] = {
        {"KEY=A=B", "KEY", "A=B"},
        {"=X", "", "X"},
        {"KEY=", "KEY", ""},
        {" server = HOST1", "SERVER", " HOST1"},
        {"k=\"quoted\" ", "K", "\"quoted\" "},
        {";X=1", ";X", "1"},
        {"a\x01 b=v\tw\x1F", "A B", "vw"},
        {"اسم=قيمة", "اسم", "قيمة"},
    };
    for (const auto& c : cases) {
        std::unique_ptr<O_Ini_Line> line = Parse_Ini_Line(c.text);
        ASSERT_TRUE(line) << c.text;
        EXPECT_EQ(line->Line_name(), c.name) << c.text;
        EXPECT_EQ(line->Line_Value(), c.value) << c.text;
    }
    // A line without an equal sign gives no object at all, so callers must check for null.
    EXPECT_EQ(Parse_Ini_Line("no equal sign"), nullptr);
    EXPECT_EQ(O_Ini_Line("A", " b").line_astext(), "A= b");
}

TEST_F(IniFiles, LoadRules) {
    // The text mixes both kinds of line end, repeats a section, and has two headers that do not
    // count: one without its closing bracket and one with a blank name. The last header ends the
    // file without a line break.
    std::string path = write_file("rules.cfg",
                                  "BEFORE=1\r\n"
                                  "[main]\r\n"
                                  "server = HOST1\r\n"
                                  "\r\n"
                                  "[MAIN]\r\n"
                                  "SERVER=HOST2\r\n"
                                  "[other\n"
                                  "IN_MAIN=yes\n"
                                  "[ ]\n"
                                  "ALSO=yes\n"
                                  "  [  Two words ] trailing\n"
                                  "comment without equal sign\n"
                                  ";X=1\n"
                                  "KEY=\n"
                                  "TRAIL=v  \n"
                                  "[EMPTY]");
    O_Ini_File ini(path);
    Text_Lines names;
    ini.ReadSections(names);
    // The repeated MAIN is kept as a section of its own and is not merged into the first.
    ASSERT_EQ(names.count(), 4);
    EXPECT_EQ(names[0], "MAIN");
    EXPECT_EQ(names[1], "MAIN");
    EXPECT_EQ(names[2], "TWO WORDS");
    EXPECT_EQ(names[3], "EMPTY");

    // Lookup stops at the first MAIN, so HOST2 in the second stays hidden.
    EXPECT_EQ(ini.ReadString("MAIN", "SERVER", "def"), " HOST1");
    EXPECT_EQ(ini.ReadString("main", "server", "def"), " HOST1");
    // The name asked for is not trimmed, so a leading space finds nothing.
    EXPECT_EQ(ini.ReadString(" MAIN", "SERVER", "def"), "def");
    // Neither [other nor [ ] opened a section, so the lines after them belong to the second MAIN,
    // reached here by index.
    EXPECT_EQ(ini.Sections().Get_Item(1)->ReadString("IN_MAIN", ""), "yes");
    EXPECT_EQ(ini.Sections().Get_Item(1)->ReadString("ALSO", ""), "yes");
    // BEFORE stood ahead of the first header and belongs to no section, so it is dropped.
    EXPECT_EQ(ini.ReadString("MAIN", "BEFORE", "def"), "def");

    O_Ini_Section* two = ini.Section_By_Name("two words");
    ASSERT_NE(two, nullptr);
    // The three are ;X, KEY and TRAIL; the line without an equal sign is left out.
    EXPECT_EQ(two->count(), 3);
    EXPECT_EQ(two->ReadString(";x", "def"), "1");
    // A key that is present with no value gives the empty text; the default is for missing keys
    // only.
    EXPECT_EQ(two->ReadString("KEY", "def"), "");
    EXPECT_EQ(two->ReadString("TRAIL", "def"), "v");
    EXPECT_EQ(ini.Section_By_Name("EMPTY")->count(), 0);
    EXPECT_EQ(ini.ReadString("NONE", "KEY", "def"), "def");
}

TEST_F(IniFiles, MissingFileAndBlankName) {
    // A missing file is not an error: the object is simply empty.
    O_Ini_File missing((dir / "none.cfg").string());
    EXPECT_EQ(missing.Sections().count(), 0);
    EXPECT_EQ(missing.iniType(), iftText);
    O_Ini_File blank("  ");
    EXPECT_EQ(blank.Sections().count(), 0);
}

TEST(IniSections, TypedReads) {
    O_Ini_Section s("s");
    for (const char* text : {"INT1=12abc", "INT2= 12 ", "NUM=2.5", "NEG=-3", "B0=0", "BM=-1",
                             "BB= ", "B1S= 1", "T1=1", "T00=00", "T2=2", "TY=Y"})
        s.add_line_from_text(text);
    EXPECT_EQ(s.Name(), "S");
    // The whole value must be a number; 12abc gives the default, not 12. Spaces around the number,
    // as in INT2, do no harm.
    EXPECT_EQ(s.ReadInteger("INT1", 7), 7);
    EXPECT_EQ(s.ReadInteger("INT2", 7), 12);
    EXPECT_EQ(s.ReadInteger("NEG", 7), -3);
    EXPECT_EQ(s.ReadInteger("NONE", 7), 7);
    EXPECT_EQ(s.ReadNumber("NUM", 1), 2.5L);
    EXPECT_EQ(s.ReadNumber("INT1", 1.5L), 1.5L);
    // These results fit a text comparison with "0": a space and a minus sign sort before it, so "
    // 1" and "-1" are false.
    for (const char* key : {"B0", "BM", "BB", "B1S"}) {
        EXPECT_FALSE(s.Readboolean(key, true)) << key;
        EXPECT_EQ(s.ReadLogic(key, '1'), '0') << key;
    }
    // By the same comparison 00 is true, since it is longer than "0" and so sorts after it.
    for (const char* key : {"T1", "T00", "T2", "TY"}) {
        EXPECT_TRUE(s.Readboolean(key, false)) << key;
        EXPECT_EQ(s.ReadLogic(key, '0'), '1') << key;
    }
    EXPECT_TRUE(s.Readboolean("NONE", true));
    EXPECT_EQ(s.ReadLogic("NONE", '1'), '1');
}

TEST(IniSections, WritesAndLineLookups) {
    O_Ini_Section s("S");
    EXPECT_EQ(s.WriteNumber("n", 2.5L), 0);
    EXPECT_EQ(s.WriteInteger("I", -4), 0);
    EXPECT_EQ(s.WriteLogic("L", '1'), 0);
    EXPECT_EQ(s.Writeboolean("B", false), 0);
    // N replaces the value written as n in the same place, which is why four lines remain and this
    // one is still first.
    EXPECT_EQ(s.WriteString("N", "x"), 0);
    ASSERT_EQ(s.count(), 4);
    EXPECT_EQ(s.Get_Item(0)->line_astext(), "N=x");
    EXPECT_EQ(s.Get_Item(1)->line_astext(), "I=-4");
    EXPECT_EQ(s.Get_Item(2)->line_astext(), "L=1");
    EXPECT_EQ(s.Get_Item(3)->line_astext(), "B=0");
    EXPECT_EQ(s.line_index("b"), 3);
    EXPECT_EQ(s.line_index(" B"), -1);
    EXPECT_EQ(s.is_line_exist("l"), '1');
    EXPECT_EQ(s.is_line_exist("Q"), '0');
    EXPECT_EQ(s.Get_Line_By_Name("Q"), nullptr);
    O_Ini_Line* added = s.get_or_add_line("q");
    EXPECT_EQ(added->Line_name(), "Q");
    EXPECT_EQ(added->Line_Value(), "");
    // The second call must return the line already there; a new one would give the section two
    // lines named Q.
    EXPECT_EQ(s.get_or_add_line("Q"), added);
}

TEST(IniSections, StringListsAndSorting) {
    O_Ini_Section s("S");
    // The key name has no effect here. Of the six entries the blank one and the one without an
    // equal sign are skipped, and the repeated LINE1 is kept.
    EXPECT_EQ(s.writeStringList("ignored", Text_Lines{"LINE1=a", "  ", "no equal", "line2= b",
                                                      "OTHER=c", "LINE1=d"}),
              0);
    ASSERT_EQ(s.count(), 4);
    // The argument is matched as the beginning of a name, in any case, so LINE1 and LINE2 are
    // taken in stored order and OTHER is not.
    Text_Lines values = s.ReadStringList("line");
    ASSERT_EQ(values.count(), 3);
    EXPECT_EQ(values[0], "a");
    EXPECT_EQ(values[1], " b");
    EXPECT_EQ(values[2], "d");
    EXPECT_EQ(s.ReadStringList("none").count(), 0);

    O_Ini_File ini;
    Text_Lines lines{"[S]", "B=1", "A=2", "a=1"};
    ini.fill_Ini_File_form_string_list(lines);
    O_Ini_Section* sorted = ini.Section_By_Name("S");
    sorted->sort_by_line_name();
    ASSERT_EQ(sorted->count(), 3);
    // Both lines are named A and A=2 was loaded first, so equal names are put in order of their
    // values.
    EXPECT_EQ(sorted->Get_Item(0)->line_astext(), "A=1");
    EXPECT_EQ(sorted->Get_Item(1)->line_astext(), "A=2");
    EXPECT_EQ(sorted->Get_Item(2)->line_astext(), "B=1");
}

TEST_F(IniFiles, WriteReadBackAndDeleteSections) {
    O_Ini_File ini;
    EXPECT_EQ(ini.WriteString("new", "a", "1"), 0);
    EXPECT_EQ(ini.WriteString("NEW", "A", "2"), 0);
    std::string path = (dir / "sub" / "out.cfg").string();
    // The folder sub does not exist yet; writing the file has to create it.
    ASSERT_EQ(ini.write_Ini_File(path), 0);
    // A section is followed by an empty line, also when it is the last one.
    EXPECT_EQ(read_file(path), "[NEW]\nA=2\n\n");

    ini.Writenumber("NUMS", "X", 0.1L);
    ini.WriteInteger("NUMS", "Y", 42);
    ini.WriteLogic("NUMS", "L", '0');
    ini.writeboolean("NUMS", "B", true);
    ini.WriteString("NUMS", "S", " \"kept\" ");
    ini.WriteString("AR", "اسم", "قيمة");
    ASSERT_EQ(ini.write_Ini_File(path), 0);

    O_Ini_File back(path);
    EXPECT_EQ(back.ReadString("NEW", "A", ""), "2");
    // Compared exactly, so the text written for 0.1 must carry enough digits to give the same long
    // double back.
    EXPECT_EQ(back.Readnumber("NUMS", "X", 0), 0.1L);
    EXPECT_EQ(back.ReadInteger("NUMS", "Y", 0), 42);
    EXPECT_EQ(back.ReadLogic("NUMS", "L", '1'), '0');
    EXPECT_TRUE(back.Readboolean("NUMS", "B", false));
    EXPECT_EQ(back.ReadString("NUMS", "S", ""), " \"kept\"");  // the line is trimmed at load
    EXPECT_EQ(back.ReadString("AR", "اسم", ""), "قيمة");

    back.delete_section("nums");
    // Deleting an unknown section does nothing, and the two others remain.
    back.delete_section("NONE");
    Text_Lines names;
    back.ReadSections(names);
    ASSERT_EQ(names.count(), 2);
    EXPECT_EQ(names[0], "NEW");
    EXPECT_EQ(names[1], "AR");

    // The path ends in a separator and so names no file; the write must report this by its result.
    EXPECT_NE(ini.write_Ini_File((dir / "no_such_dir_file" / "").string()), 0);
}

TEST_F(IniFiles, Windows1256FileReadsAsArabic) {
    // [MAIN] / NAME=السلام in the Windows Arabic code page.
    std::string path = write_file("arabic.cfg", "[MAIN]\r\nNAME=\xC7\xE1\xD3\xE1\xC7\xE3\r\n");
    // The bytes are not valid UTF-8, as C7 would have to be followed by a continuation byte and E1
    // is none. The loader must therefore convert them from the Arabic code page.
    O_Ini_File ini(path);
    EXPECT_EQ(ini.ReadString("MAIN", "NAME", ""), "السلام");
}
