// Tests of reading a form's list of alternative print layouts: lines from the last to the first,
// empty lines skipped, a line kept only when its layout file exists and its company, user and
// language fit; no list file or no line kept answers -1.
#include "output/preprint_choices.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "tests/temp_folders.h"

namespace qzv {
namespace {

class Preprint_Choices : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = (test::temp_folder() / "prp").string();
        std::filesystem::create_directories(dir_ + "/PrePrn");
        Set_Session_Path(sid_, dir_ + "/");
        Set_Session_Comp_Id(sid_, "01");
        Set_Session_User_Id(sid_, "ALI");
        for (const char* name : {"L1", "L2", "L3", "L4", "L5", "L6"})
            std::ofstream(dir_ + "/PrePrn/" + name + ".ini") << "";
    }
    void TearDown() override {
        Set_Session_Path(sid_, "");
        std::filesystem::remove_all(dir_);
    }
    std::vector<std::string> read(T_Language language) {
        O_Form_Preprint_Entries entries;
        last_answer_ = Read_Prp_List(sid_, "CUST_FORM", language, entries);
        std::vector<std::string> names;
        for (int i = 0; i < entries.count(); ++i) names.push_back(entries.Item(i)->File_Name);
        return names;
    }

    Basic_Session_Hold session_{Default_Session_Id()};
    std::string sid_ = Default_Session_Id();
    std::string dir_;
    int last_answer_ = 0;
};

TEST_F(Preprint_Choices, LinesThatFitFromTheLastToTheFirst) {
    EXPECT_TRUE(read(LATIN).empty());
    EXPECT_EQ(last_answer_, -1);  // no list file

    std::ofstream(dir_ + "/PrePrn/cust_form.prp") << "NO;NO;;L1;أول;First\r\n"
                                                     "\r\n"
                                                     "01;ALI;english;L2\r\n"
                                                     "02;;;L3;;Other company\r\n"
                                                     ";no;ARABIC;L4;;Arabic only\r\n"
                                                     ";OMAR;;L5\r\n"
                                                     ";;;MISSING;;No file\r\n"
                                                     "01;;;L6;;\r\n";
    EXPECT_EQ(read(LATIN), (std::vector<std::string>{"L6", "L2", "L1"}));
    EXPECT_EQ(last_answer_, 0);
    EXPECT_EQ(read(ARABIC), (std::vector<std::string>{"L6", "L4", "L1"}));

    O_Form_Preprint_Entries entries;
    ASSERT_EQ(Read_Prp_List(sid_, "CUST_FORM", LATIN, entries), 0);
    const O_Form_Preprint* first = entries.Item(2);
    EXPECT_EQ(first->User_Id, "NO");
    EXPECT_EQ(first->ADescr, "أول");
    EXPECT_EQ(first->LDescr, "First");

    // A list whose lines all fail answers -1.
    std::ofstream(dir_ + "/PrePrn/cust_form.prp", std::ios::trunc) << "02;;;L1\n;;;MISSING\n";
    EXPECT_TRUE(read(LATIN).empty());
    EXPECT_EQ(last_answer_, -1);
}

}  // namespace
}  // namespace qzv
