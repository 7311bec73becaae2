// Tests of the dictionary types and values on SQLite and MariaDB: a code-list type makes its entry
// and its menu entry under "_DICT_VAL", the same type saved as "Text" loses the menu entry; a
// new number type takes its decimals from the size's tenths; the size rule of each data type and
// the width limit; a delete removes only the entry's row; the values form opened from the menu
// entry's parameter binds the code to the type's entry.
#include "shell/desktop/dict_type_forms.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/main_settings.h"
#include "data/message_boxes.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/session_dictionaries.h"
#include "shell/desktop/active_menu_items.h"
#include "tests/db/db_fixture.h"
#include "tests/shell/password_test_support.h"
#include "ui/controls/check_box.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/typed_edits.h"

namespace qzv::test {
namespace {

class Dict_Types : public Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        Main_Data().env_type = etdesktop;
        Set_Message_Presenter(&messages_);
        menu_ = Make_Active_Main_Menu();
        menu_->Add_Menu_Item("_DICT_VAL", "", 0, "", "O_DICT_VAL_FORM", "Dictionary Codes",
                             "الأكواد");
    }
    void TearDown() override {
        Free_Active_Main_Menu();
        Set_Message_Presenter(nullptr);
        Db_Test::TearDown();
    }

    static T_Dict_Type type(const char* id, const char* letter, double size) {
        T_Dict_Type t;
        t.Id = id;
        t.AName = "لون";
        t.LName = "Color";
        t.Data_Type = letter;
        t.Data_Size = size;
        return t;
    }
    O_Dict* entry(const char* id) { return Get_Loaded_Comp_Dict(sid_, "001", id); }
    long long menu_rows(const char* id) {
        return count("S_Menu_Tbl", std::string("MENU_ID='") + id + "'");
    }

    Recorded_Messages messages_;
    O_Active_Main_Menu* menu_ = nullptr;
};

// A code list gets its entry and its menu entry; saved again as "Text" it keeps the entry, now
// a plain value, and loses the menu entry.
TEST_P(Dict_Types, ACodeListSavedAsTextLosesItsMenuEntry) {
    ASSERT_EQ(Save_Dict_Type(sid_, type("COLOR", "C", 20)), 0);
    O_Dict* dict = entry("DICT_COLOR");
    ASSERT_NE(dict, nullptr);
    EXPECT_EQ(dict->FForm_Id, "O_DICT_VAL_FORM");
    EXPECT_EQ(dict->FSearch, "S_DICT_VAL_FORM");
    EXPECT_EQ(dict->master_Table_Info_Name(), "S_DICT_VAL_TBL");
    EXPECT_EQ(dict->Fld_Names_Arab(), "DICT_TYPE_ID;DICT_VAL_ID");
    EXPECT_EQ(dict->Init_Value().AsText(), "COLOR");
    EXPECT_EQ(dict->Format().Length(), 3);
    EXPECT_EQ(dict->Format().Pad_Zero(), Logic_True);
    EXPECT_EQ(dict->F_Max_Width, 20);
    EXPECT_EQ(dict->Obj_Name().LText(), "Color");
    EXPECT_EQ(count("S_Dict_Tbl", "DICT_ID='DICT_COLOR' AND MODULE_ID='00'"), 1);
    EXPECT_EQ(count("S_Menu_Tbl",
                    "MENU_ID='DICT_COLOR' AND FATHER_ID='_DICT_VAL' AND "
                    "FORM_PARAM='DICT_TYPE_ID;COLOR' AND DICT_ID='DICT_COLOR'"),
              1);
    O_Menu_Item* item = menu_->Get_Menu_Item("DICT_COLOR");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Father_Menu(), menu_->Get_Menu_Item("_DICT_VAL"));
    EXPECT_EQ(item->Access_Type(), READ_WRITE_ACCESS);

    ASSERT_EQ(Save_Dict_Type(sid_, type("COLOR", "S", 60)), 0);
    EXPECT_EQ(entry("DICT_COLOR"), dict) << "registered once";
    EXPECT_EQ(dict->FForm_Id, "");
    EXPECT_EQ(dict->master_Table_Info_Name(), "");
    EXPECT_EQ(dict->F_Master_Dict_Id, "");
    EXPECT_EQ(menu_rows("DICT_COLOR"), 0);
    EXPECT_EQ(menu_->Get_Menu_Item("DICT_COLOR"), nullptr);
    EXPECT_EQ(count("S_Dict_Tbl", "DICT_ID='DICT_COLOR'"), 1);
}

// A new number type: width and length from the size, decimals from its tenths.
TEST_P(Dict_Types, ANewNumberTypeTakesItsDecimalsFromTheTenths) {
    ASSERT_EQ(Save_Dict_Type(sid_, type("WEIGHT", "N", 10.2)), 0);
    O_Dict* dict = entry("DICT_WEIGHT");
    ASSERT_NE(dict, nullptr);
    EXPECT_EQ(dict->Data_Type(), IS_NUMBER);
    EXPECT_EQ(dict->Format().Length(), 10);
    EXPECT_EQ(dict->Format().Dec(), 2);
    EXPECT_EQ(dict->F_Max_Width, 10);
    EXPECT_EQ(menu_rows("DICT_WEIGHT"), 0);
}

// Each data type gives its size and whether it may be edited; sizes outside 1..265 are refused.
TEST_P(Dict_Types, TheDataTypeSetsTheSizeWithinItsLimit) {
    plat::Owned<TO_DICT_TYPE_FORM> form{plat::Make<TO_DICT_TYPE_FORM>(nullptr)};
    form->set_session_id(sid_);
    struct Case {
        int item;
        const char* size;
        bool editable;
    };
    for (const Case& c :
         {Case{1, "60", true}, Case{0, "20", false}, Case{2, "10.2", true}, Case{3, "10", false}}) {
        form->DATA_TYPE->set_Selected_Item(c.item);
        form->DATA_TYPEChangeValue(form->DATA_TYPE);
        EXPECT_EQ(form->DATA_SIZE->AsNum(), std::stold(c.size)) << c.item;
        EXPECT_EQ(form->DATA_SIZE->Enabled(), c.editable) << c.item;
    }
    form->DATA_TYPE->set_Selected_Item(0);
    EXPECT_EQ(form->Shown_Type().Data_Type, "C");
    for (const char* size : {"0", "266"}) {
        form->DATA_SIZE->set_AsText(size);
        T_Logic ok = Logic_True;
        form->DATA_SIZEValidate(form->DATA_SIZE, ok);
        EXPECT_EQ(ok, Logic_False) << size;
        EXPECT_TRUE(messages_.last_holds("Max width 265")) << size;
    }
    form->DATA_SIZE->set_AsText("265");
    T_Logic ok = Logic_True;
    form->DATA_SIZEValidate(form->DATA_SIZE, ok);
    EXPECT_EQ(ok, Logic_True);
}

// The type form's save writes the entry and menu entry of the shown type; its delete removes
// only the entry's row.
TEST_P(Dict_Types, TheTypeFormSavesAndDeletesTheEntryRow) {
    plat::Owned<TO_DICT_TYPE_FORM> form{plat::Make<TO_DICT_TYPE_FORM>(nullptr)};
    form->set_session_id(sid_);
    form->DICT_TYPE_ID->set_AsText("SIZE");
    form->DICT_NAME->set_AText("مقاس");
    form->DICT_NAME->set_LText("Size");
    form->DATA_TYPE->set_Selected_Item(0);
    form->DATA_SIZE->set_AsText("20");
    T_Logic result = Logic_True;
    form->O_DEFrmProp1After_Save(result);
    EXPECT_EQ(result, Logic_True);
    EXPECT_EQ(entry("DICT_SIZE")->Obj_Name().LText(), "Size");
    EXPECT_EQ(count("S_Dict_Tbl", "DICT_ID='DICT_SIZE'"), 1);
    EXPECT_EQ(menu_rows("DICT_SIZE"), 1);
    form->O_DEFrmProp1After_Delete(result);
    EXPECT_EQ(result, Logic_True);
    EXPECT_EQ(count("S_Dict_Tbl", "DICT_ID='DICT_SIZE'"), 0);
    EXPECT_EQ(menu_rows("DICT_SIZE"), 1) << "the menu entry stays";
}

// Opened from the type's menu entry, the values form shows the type, binds the code to
// "DICT_" + the id and takes the entry's caption; one level disables DETAILED and LEVEL; a
// level of 0 is saved as 1.
TEST_P(Dict_Types, TheValuesFormOpensFromTheMenuEntrysParameter) {
    T_Dict_Type color = type("COLOR", "C", 20);
    ASSERT_EQ(Save_Dict_Type(sid_, color), 0);
    menu_->Get_Menu_Item("DICT_COLOR")->set_LCaption("Colors");
    plat::Owned<TO_DICT_Val_Form> form{plat::Make<TO_DICT_Val_Form>(nullptr)};
    form->set_session_id(sid_);
    form->set_Form_Param("DICT_TYPE_ID;COLOR");
    form->O_DEFrmProp1StartForm(form.get());
    EXPECT_EQ(form->DICT_TYPE_ID->AsText(), "COLOR");
    EXPECT_EQ(form->Dict_ID(), "DICT_COLOR");
    EXPECT_EQ(form->DICT_VAL_ID->Dict_ID(), "DICT_COLOR");
    EXPECT_EQ(form->Id(), "T_DICT_COLOR");
    EXPECT_EQ(form->Title().LText(), "Colors");
    EXPECT_FALSE(form->DETAILED->Enabled());
    EXPECT_FALSE(form->LEVEL->Enabled());
    form->LEVEL->set_AsText("0");
    T_Logic result = Logic_True;
    form->O_DEFrmProp1Before_Save(result);
    EXPECT_EQ(form->LEVEL->AsInt(), 1);

    // A code the id validation refuses (outside the system prefix) shows why.
    O_Dict* dict = form->DICT_VAL_ID->Dictionary();
    ASSERT_NE(dict, nullptr);
    dict->F_Use_System_Prefix = Logic_True;
    dict->F_System_Prefix = "R";
    form->DICT_VAL_ID->set_AsText("B1");
    EXPECT_EQ(form->DICT_VAL_ID->DoValidate(), Logic_False);
    EXPECT_TRUE(messages_.last_holds("System Prefix is not exist in the code"));
    dict->F_Use_System_Prefix = Logic_False;
    dict->F_System_Prefix.clear();
}

INSTANTIATE_TEST_SUITE_P(Backends, Dict_Types, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
