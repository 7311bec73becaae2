// Tests of the gateway settings: the file written as laid down and read back, parameters ordered
// by ORDER and then by their place in the file, empty ones dropped, a ";" inside a text kept; the
// form shows the file, saves its non-empty rows renumbered, and stays open with the error shown
// when the file cannot be written.
#include "shell/desktop/sms_config.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/basic_sessions.h"
#include "data/message_boxes.h"
#include "data/startup.h"
#include "data/text_files.h"
#include "tests/shell/password_test_support.h"
#include "tests/ui/controls/desktop_test_support.h"
#include "ui/controls/buttons.h"
#include "ui/controls/check_box.h"
#include "ui/controls/code_edits.h"
#include "ui/grids/db_grid.h"

namespace qzv {
namespace {

using Lines = std::vector<std::string>;

class SMS_Config : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_ + "INI");
        Set_Session_Path(Default_Session_Id(), folder_);
        ASSERT_EQ(SMS_File_Name(Default_Session_Id()), folder_ + "INI/QZVSMS.CFG");
        SMS_Settings().Clear();
    }
    void TearDown() override {
        Set_Message_Presenter(nullptr);
        std::filesystem::remove_all(folder_);
        Set_Session_Path(Default_Session_Id(), "");
    }
    void write_file(const std::string& text) {
        std::ofstream(SMS_File_Name(Default_Session_Id())) << text;
    }
    Lines file_lines() {
        Lines lines;
        for (const Text_Line& line : Read_Text_File_Lines(SMS_File_Name(Default_Session_Id())))
            lines.push_back(line.text);
        return lines;
    }
    O_SMS loaded() {
        O_SMS sms;
        EXPECT_EQ(sms.Load_From_Ini(Default_Session_Id()), 0);
        return sms;
    }

    Startup startup_;
    const std::string folder_ =
        (std::filesystem::temp_directory_path() / ("sms_" + std::to_string(getpid()))).string() +
        "/";
};

TEST_F(SMS_Config, FileIsWrittenAsLaidDownAndReadsBackTheSame) {
    O_SMS sms;
    sms.F_URL = "https://gw.example/send";
    sms.F_Message_Param_Name = "msg";
    sms.F_Message_Encoded = Logic_True;
    sms.F_To_Param_Name = "to";
    sms.Add("user=firm");
    sms.Add("pass=a;b");
    ASSERT_EQ(sms.Save2Ini(Default_Session_Id()), 0);
    const Lines expected = {"[MAIN]",
                            "URL=https://gw.example/send",
                            "MSG_PARAM_NAME=msg",
                            "MSG_ENCODED=1",
                            "TO_PARAM_NAME=to",
                            "",
                            "[PARAM_1]",
                            "DATA=user=firm",
                            "ORDER=0",
                            "",
                            "[PARAM_2]",
                            "DATA=pass=a;b",
                            "ORDER=1",
                            ""};
    EXPECT_EQ(file_lines(), expected);

    const O_SMS back = loaded();
    EXPECT_EQ(back.F_URL, sms.F_URL);
    EXPECT_EQ(back.F_Message_Param_Name, "msg");
    EXPECT_EQ(back.F_Message_Encoded, Logic_True);
    EXPECT_EQ(back.F_To_Param_Name, "to");
    EXPECT_EQ(back.Params(), (Lines{"user=firm", "pass=a;b"}));
    // Saving what was read gives the same file again.
    ASSERT_EQ(back.Save2Ini(Default_Session_Id()), 0);
    EXPECT_EQ(file_lines(), expected);
}

TEST_F(SMS_Config, ParametersFollowOrderThenFilePlaceAndEmptyOnesAreDropped) {
    write_file(
        "[MAIN]\nURL=first\n[PARAM_2]\nDATA=late\nORDER=5\n[PARAM_1]\nDATA=early\nORDER=1\n"
        "[PARAM_3]\nDATA=tie one\nORDER=3\n[PARAM_4]\nDATA=tie two\nORDER=3\n"
        "[PARAM_5]\nORDER=0\n[PARAM_6]\nDATA=   \nORDER=0\n[OTHER]\nDATA=not a parameter\n"
        "[MAIN]\nURL=last\n");
    const O_SMS sms = loaded();
    EXPECT_EQ(sms.F_URL, "last");
    EXPECT_EQ(sms.F_Message_Encoded, Logic_False);
    EXPECT_EQ(sms.Params(), (Lines{"early", "tie one", "tie two", "late"}));

    // A missing file reads as empty settings.
    std::filesystem::remove(SMS_File_Name(Default_Session_Id()));
    const O_SMS empty = loaded();
    EXPECT_TRUE(empty.F_URL.empty());
    EXPECT_TRUE(empty.Params().empty());
}

class SMS_Config_Form_Test : public SMS_Config {
protected:
    plat::Owned<TO_SMS_Config_Form> open_form() {
        plat::Owned<TO_SMS_Config_Form> form{plat::Make<TO_SMS_Config_Form>(nullptr)};
        form->set_release_On_Close(false);
        form->set_session_id(Default_Session_Id());
        form->set_Language(LATIN);
        form->Start_Form(form.get());
        return form;
    }
    test::Recorded_Messages shown;
};

TEST_F(SMS_Config_Form_Test, ShowsTheFileAndSavesNonEmptyRowsRenumbered) {
    write_file(
        "[MAIN]\nURL=gw\nMSG_PARAM_NAME=text\nMSG_ENCODED=1\nTO_PARAM_NAME=mobile\n"
        "[PARAM_1]\nDATA=b=2\nORDER=7\n[PARAM_2]\nDATA=a=1\nORDER=2\n");
    auto form = open_form();
    EXPECT_EQ(form->URL()->AsText(), "gw");
    EXPECT_EQ(form->Message_Param_Name()->AsText(), "text");
    EXPECT_EQ(form->Number_Param_Name()->AsText(), "mobile");
    EXPECT_EQ(form->Msg_Encoded()->AsLogic(), Logic_True);
    O_Grid& grid = *form->Params_Grid();
    ASSERT_EQ(grid.Row_Count(), 3);
    EXPECT_EQ(grid.Get_astext("PARAMS", 1), "a=1");
    EXPECT_EQ(grid.Get_astext("PARAMS", 2), "b=2");
    EXPECT_EQ(grid.Get_astext("PARAMS", 3), "");

    // An empty row between filled ones is dropped and the rest numbered from 0.
    grid.Set_astext("PARAMS", 2, "");
    grid.Set_astext("PARAMS", 3, "c=3");
    form->Msg_Encoded()->set_AsLogic(Logic_False);
    form->Show();
    ASSERT_TRUE(form->Visible());
    form->Save_Btn()->Click_Button();
    EXPECT_FALSE(form->Visible());
    EXPECT_EQ(file_lines(), (Lines{"[MAIN]", "URL=gw", "MSG_PARAM_NAME=text", "MSG_ENCODED=0",
                                   "TO_PARAM_NAME=mobile", "", "[PARAM_1]", "DATA=a=1", "ORDER=0",
                                   "", "[PARAM_2]", "DATA=c=3", "ORDER=1", ""}));
}

// A file that cannot be written is reported and the form stays open with what was typed.
TEST_F(SMS_Config_Form_Test, AFailedWriteIsShownAndKeepsTheFormOpen) {
    Set_Message_Presenter(&shown);
    auto form = open_form();
    form->URL()->set_AsText("gw");
    // The file's folder is a file, so that no one can write into it.
    std::filesystem::remove_all(folder_ + "INI");
    std::ofstream(folder_ + "INI") << "in the way";
    form->Show();
    ASSERT_TRUE(form->Visible());
    form->Save_Btn()->Click_Button();
    EXPECT_TRUE(form->Visible());
    ASSERT_EQ(shown.texts.size(), 1u);
    EXPECT_NE(shown.texts[0].find("QZVSMS.CFG"), std::string::npos);
    EXPECT_EQ(form->URL()->AsText(), "gw");
}

}  // namespace
}  // namespace qzv
