// Tests of the add-to-menu and add-to-dictionary components on SQLite and MariaDB: a branch form
// whose code makes a menu item under SALES and a dictionary entry modelled on S_BRANCH. The item
// id joins the father and the trimmed code; a father not found keeps the item out of the menu
// but saves its row; an event gives its value even when empty; a blank code touches neither the
// father's row nor its entry; a record saved twice updates the one entry registered once.
#include "ui/forms/add_menu_dict.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "data/sessions.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_saving.h"
#include "dictionary/session_dictionaries.h"
#include "shell/desktop/active_menu_items.h"
#include "shell/desktop/module_menus.h"
#include "tests/db/db_fixture.h"
#include "tests/ui/controls/control_test_support.h"
#include "ui/forms/dictionary_form.h"

namespace qzv {
namespace {

// A form whose designed components are the two adders and the controls they name.
class Branch_Form : public O_Form {
protected:
    using O_Form::O_Form;

public:
    void Design() override {
        code = control("CODE");
        names = control("NAMES");
        names->set_Single_Value(Logic_False);
        pad = control("PAD");
        width = control("WIDTH");
        menu = plat::Make<O_Add_Menu>(this);
        menu->Ctrl_Menu_Id = "CODE";
        menu->Ctrl_Menu_Caption = "NAMES";
        menu->Father_Menu_Id = "SALES";
        menu->Menu_Form_ID = "O_BRANCH_FORM";
        menu->Menu_Access_Type = "READWRITE";
        dict = plat::Make<O_Add_Dict>(this);
        dict->Ctrl_Dict_Id = "CODE";
        dict->Ctrl_Dict_Name = "NAMES";
        dict->Main_Dict_Id = "S_BRANCH";
        dict->Ctrl_Pad_Zero = "PAD";
        dict->Ctrl_Num_Width = "WIDTH";
    }
    test::Test_Control* control(const char* name) {
        auto* c = plat::Make<test::Test_Control>(this);
        c->set_Name(name);
        c->set_Parent(this);
        return c;
    }

    test::Test_Control *code = nullptr, *names = nullptr, *pad = nullptr, *width = nullptr;
    O_Add_Menu* menu = nullptr;
    O_Add_Dict* dict = nullptr;
};

class Add_Menu_Dict : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        Main_Data().env_type = etdesktop;
        menu_ = Make_Active_Main_Menu();
        menu_->Add_Menu_Item("SALES", "", 0, "", "", "Sales", "المبيعات");
        ASSERT_EQ(Save_Menu_Item_Row(sid_, "00", *menu_->Get_Menu_Item("SALES")), 0);
        auto main = New_Dict("S_BRANCH");
        main->Format().set_Length(3);
        main->set_master_Table_Info_Name("T_BRANCH_TBL");
        ASSERT_EQ(Register_Session_Dict(sid_, "00", main.get()), main.get());
        main_ = main.release();
        form_.reset(plat::Make<Branch_Form>(nullptr));
        form_->set_session_id(sid_);
        form_->code->set_AsText(" 12 ");
        form_->names->set_AText("فرع");
        form_->names->set_LText("Branch");
        form_->pad->set_AsText("1");
        form_->width->set_AsText("6");
    }
    void TearDown() override {
        form_.reset();
        Free_Active_Main_Menu();
        Db_Test::TearDown();
    }

    long long menu_rows(const std::string& id) {
        return count("S_Menu_Tbl", "MENU_ID='" + id + "'");
    }
    long long dict_rows(const std::string& id) {
        return count("S_Dict_Tbl", "DICT_ID='" + id + "'");
    }
    O_Dict* loaded(const char* id) { return Get_Loaded_Comp_Dict(sid_, form_->Comp_Id(), id); }

    O_Active_Main_Menu* menu_ = nullptr;
    O_Dict* main_ = nullptr;  // held by the session's list
    std::unique_ptr<Branch_Form> form_;
};

TEST_P(Add_Menu_Dict, TheFormFindsItsComponentsAtCreation) {
    EXPECT_EQ(form_->Add_Menu_Component(), form_->menu);
    EXPECT_EQ(form_->Add_Dict_Component(), form_->dict);
}

// The father and the trimmed code make SALES-12, placed under SALES with its captions, saved
// as a row; the delete removes the row and the item, not the father.
TEST_P(Add_Menu_Dict, ACodeBecomesAMenuItemUnderItsFather) {
    EXPECT_EQ(Added_Sub_Id("SALES", " 12 "), "SALES-12");
    EXPECT_EQ(Added_Sub_Id("sales", "a1"), "SALES-A1");
    ASSERT_EQ(form_->Add_Form_Data2Menu_Dict(), 0);
    O_Menu_Item* item = menu_->Get_Menu_Item("SALES-12");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Father_Menu(), menu_->Get_Menu_Item("SALES"));
    EXPECT_EQ(item->Raw_LCaption(), "Branch");
    EXPECT_EQ(item->Access_Type(), READ_WRITE_ACCESS);
    EXPECT_EQ(menu_rows("SALES-12"), 1);
    EXPECT_EQ(count("S_Menu_Tbl",
                    "MENU_ID='SALES-12' AND FATHER_ID='SALES' AND "
                    "FORM_ID='O_BRANCH_FORM'"),
              1);

    ASSERT_EQ(form_->Delete_Form_Data_From_Menu_Dict(), 0);
    EXPECT_EQ(menu_rows("SALES-12"), 0);
    EXPECT_EQ(menu_->Get_Menu_Item("SALES-12"), nullptr);
    EXPECT_NE(menu_->Get_Menu_Item("SALES"), nullptr);
    EXPECT_EQ(menu_rows("SALES"), 1);
}

// A father the menu does not hold keeps the item out of the menu, its row saved all the same;
// an assigned event gives the form id even when it leaves it empty.
TEST_P(Add_Menu_Dict, AMissingFatherStillSavesTheRowAndAnEventWinsEvenEmpty) {
    form_->menu->Father_Menu_Id = "NO_FATHER";
    bool asked = false;
    form_->menu->Menu_Form_Id_Event = [&](std::string* text) {
        asked = text->empty();
        text->clear();
    };
    ASSERT_EQ(form_->Add_Form_Data2Menu_Dict(), 0);
    EXPECT_TRUE(asked) << "the text is emptied before the call";
    EXPECT_EQ(menu_->Get_Menu_Item("NO_FATHER-12"), nullptr);
    EXPECT_EQ(count("S_Menu_Tbl",
                    "MENU_ID='NO_FATHER-12' AND FATHER_ID='NO_FATHER' AND "
                    "(FORM_ID IS NULL OR FORM_ID='')"),
              1);
}

// A blank code would make the father's own id: the save would overwrite SALES's row and the
// delete remove SALES with its subtree and the main entry's row. Nothing is done.
TEST_P(Add_Menu_Dict, ABlankCodeTouchesNeitherTheFatherNorTheMainEntry) {
    ASSERT_EQ(Save_Dict2Disk("00", *main_), 0);
    menu_->Add_Menu_Item("SALES-1", "SALES", 0, "", "", "One", "واحد");
    form_->code->set_AsText("  ");
    ASSERT_EQ(form_->Add_Form_Data2Menu_Dict(), 0);
    EXPECT_EQ(count("S_Menu_Tbl", "MENU_ID='SALES' AND LCAPTION='Sales'"), 1);
    EXPECT_EQ(main_->Format().Length(), 3) << "the main entry keeps its width";
    ASSERT_EQ(form_->Delete_Form_Data_From_Menu_Dict(), 0);
    EXPECT_EQ(menu_rows("SALES"), 1);
    EXPECT_NE(menu_->Get_Menu_Item("SALES-1"), nullptr);
    EXPECT_EQ(dict_rows("S_BRANCH"), 1);
}

// The first save makes the entry as a copy of the main one, registers and writes it; the
// second updates that entry, registered once; the delete removes only its row.
TEST_P(Add_Menu_Dict, ARecordSavedTwiceKeepsOneRegisteredEntry) {
    form_->code->set_AsText("12");
    ASSERT_EQ(form_->Add_Form_Data2Menu_Dict(), 0);
    O_Dict* made = loaded("S_BRANCH-12");
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made, main_);
    EXPECT_EQ(made->Format().Length(), 6);
    EXPECT_EQ(made->F_Max_Width, 6);
    EXPECT_EQ(made->Format().Pad_Zero(), Logic_True);
    EXPECT_EQ(made->F_Master_Dict_Id, "S_BRANCH");
    EXPECT_EQ(made->Init_Value().AsText(), "12");
    EXPECT_EQ(made->Obj_Name().LText(), "Branch");
    EXPECT_EQ(made->master_Table_Info_Name(), "T_BRANCH_TBL") << "copied from the main entry";
    EXPECT_EQ(main_->Format().Length(), 3);
    EXPECT_EQ(dict_rows(made->FId), 1);

    form_->width->set_AsText("8");
    ASSERT_EQ(form_->Add_Form_Data2Menu_Dict(), 0);
    EXPECT_EQ(loaded("S_BRANCH-12"), made);
    EXPECT_EQ(made->Format().Length(), 8);
    EXPECT_EQ(dict_rows(made->FId), 1);
    EXPECT_EQ(count("S_Dict_Tbl", "DICT_ID='" + made->FId + "' AND WIDTH=8"), 1);

    ASSERT_EQ(form_->Delete_Form_Data_From_Menu_Dict(), 0);
    EXPECT_EQ(dict_rows(made->FId), 0);
    EXPECT_EQ(loaded("S_BRANCH-12"), made) << "the loaded entry stays";
}

// Without a loaded main entry, or without the id control, no entry is made.
TEST_P(Add_Menu_Dict, NoMainEntryOrNoIdControlMakesNoEntry) {
    form_->dict->Main_Dict_Id = "S_NO_SUCH";
    form_->Add_Dict_Component()->Add_Form_Data2Dict();
    EXPECT_EQ(loaded("S_NO_SUCH-12"), nullptr);
    form_->dict->Main_Dict_Id = "S_BRANCH";
    form_->dict->Ctrl_Dict_Id = "NO_CONTROL";
    form_->Add_Dict_Component()->Add_Form_Data2Dict();
    EXPECT_EQ(count("S_Dict_Tbl", "DICT_ID LIKE 'S_BRANCH_%'"), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, Add_Menu_Dict, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
