// Tests of the level-data dialog: a code split into its level, father and own part, built back
// unchanged, the checks of the father and the level, and the condition of the father's search.
#include "ui/forms/level_data.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/text_basics.h"
#include "dictionary/dictionary_entries.h"
#include "tests/ui/controls/control_test_support.h"
#include "tests/ui/controls/modal_run_support.h"
#include "ui/controls/check_box.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/typed_edits.h"

namespace qzv {
namespace {

class Level_Data : public test::Control_Fixture<plat::Form> {
protected:
    void SetUp() override {
        // Levels 2, 3 and 4 wide, no separator.
        dict->Format().Levels().set_Count(3);
        dict->Format().Levels().Put(1, 2);
        dict->Format().Levels().Put(2, 3);
        dict->Format().Levels().Put(3, 4);
        dict->F_Level_FLD_NAME = "ID_LEVEL";
        control = add();
        control->bind(dict.get());
        dialog->set_Parent_Ctrl(control);
    }
    std::unique_ptr<O_Dict> dict = New_Dict("ACCOUNTS");
    test::Test_Control* control = nullptr;
    plat::Owned<TLevel_Data> dialog{plat::Make<TLevel_Data>(nullptr)};
};

TEST_F(Level_Data, ACodeIsSplitByItsLevelAndBuiltBack) {
    control->set_AsText("123456789");
    dialog->Copy_Ctrl2Form();
    EXPECT_EQ(dialog->Level, 3);
    EXPECT_EQ(Trim_Text(dialog->Father_Id), "12345");
    EXPECT_EQ(dialog->Id_In_Level, "6789");
    EXPECT_EQ(dialog->Id_In_Level_Size, 4);
    control->set_AsText("");
    dialog->Copy_Form2Ctrl();
    EXPECT_EQ(control->AsText(), "123456789");
    EXPECT_EQ(dialog->Father_Search_Filter(), R"(DETAILED = "0" And ID_LEVEL = 2)");

    control->set_AsText("12");  // a code of level 1 starts at level 2 under itself
    dialog->Copy_Ctrl2Form();
    EXPECT_EQ(dialog->Level, 2);
    EXPECT_EQ(Trim_Text(dialog->Father_Id), "12");
    EXPECT_EQ(dialog->Id_In_Level_Size, 3);
}

TEST_F(Level_Data, TheFatherAndTheLevelMustLeaveRoomBelow) {
    dialog->Father_Id = "123456789";  // the deepest level
    EXPECT_EQ(dialog->Valid_Father_Id(), -1108);
    dialog->Father_Id = "12";
    dialog->Id_In_Level = "999";
    EXPECT_EQ(dialog->Valid_Father_Id(), 0);
    EXPECT_EQ(dialog->Level, 2);
    EXPECT_EQ(dialog->Id_In_Level, "");
    EXPECT_EQ(dialog->Id_In_Level_Size, 3);
    // A father at the last level but one is accepted: its sons are at the last level.
    dialog->Father_Id = "12345";
    EXPECT_EQ(dialog->Valid_Father_Id(), 0);
    EXPECT_EQ(dialog->Level, 3);
    EXPECT_EQ(dialog->Id_In_Level_Size, 4);
    dialog->Level = 4;
    EXPECT_EQ(dialog->Valid_Level(), -1108);
    dialog->Level = 3;
    EXPECT_EQ(dialog->Valid_Level(), 0);
    EXPECT_EQ(dialog->Id_In_Level_Size, 4);
    dialog->Level = 1;
    EXPECT_EQ(dialog->Father_Search_Filter(), R"(DETAILED = "0")");
}

TEST_F(Level_Data, ItsControlsShowTheSplitCodeAndOkBuildsTheCodeFromThem) {
    control->set_AsText("123456789");
    dialog->Copy_Ctrl2Form();
    EXPECT_EQ(Trim_Text(dialog->FATHER_ID->AsText()), "12345");
    EXPECT_EQ(dialog->ID_IN_LEVEL->AsText(), "6789");
    EXPECT_EQ(dialog->LEVEL->AsText(), "3");
    EXPECT_EQ(dialog->DETAILED->Ctrl_Mode(), CONTROL_IS_HIDDEN);
    // OK without a change writes the code back.
    control->set_AsText("");
    dialog->OK_BtnClick(nullptr);
    EXPECT_EQ(control->AsText(), "123456789");

    // A father typed at level 1: the level follows it and the part in the level is emptied.
    dialog->FATHER_ID->set_AsText("12");
    EXPECT_EQ(dialog->FATHER_ID->DoValidate(), Logic_True);
    EXPECT_EQ(dialog->LEVEL->AsText(), "2");
    EXPECT_EQ(dialog->ID_IN_LEVEL->AsText(), "");
    dialog->FATHER_ID->set_AsText("123456789");
    EXPECT_EQ(dialog->Valid_Father_Code(), -1108);

    dialog->FATHER_ID->set_AsText("12345");
    EXPECT_EQ(dialog->FATHER_ID->DoValidate(), Logic_True);
    EXPECT_EQ(dialog->LEVEL->AsText(), "3");
    dialog->ID_IN_LEVEL->set_AsText("0001");
    dialog->OK_BtnClick(nullptr);
    EXPECT_EQ(control->AsText(), "123450001");

    // Cancel leaves the calling edit as it is.
    dialog->FATHER_ID->set_AsText("12");
    dialog->Cancel_BtnClick(nullptr);
    EXPECT_EQ(dialog->FATHER_ID->AsText(), "");
    EXPECT_EQ(control->AsText(), "123450001");
}

TEST_F(Level_Data, TheDialogOfACodeEditIsFilledFromItAndShownModally) {
    control->set_Dict_ID("ACCOUNTS");
    control->set_AsText("123456789");
    int level = 0;
    std::string dict_id;
    test::Modal_Watch<TLevel_Data> watch([&](TLevel_Data& f) {
        level = f.Level;
        dict_id = f.Dict_ID();
        f.Id_In_Level = "0001";
        f.Copy_Form2Ctrl();
        f.Close();
    });
    Show_Level_Data(*control);
    EXPECT_TRUE(watch.Seen());
    EXPECT_EQ(level, 3);
    EXPECT_EQ(dict_id, "ACCOUNTS");
    EXPECT_EQ(control->AsText(), "123450001");
}

}  // namespace
}  // namespace qzv
