// The code edit with its name on a SQLite database: a typed code is upper-cased without change
// events, found in its dictionary's table and shown with the name of the control's language; an
// unknown code is refused and shows no name.
#include "ui/controls/code_edits.h"

#include <gtest/gtest.h>

#include "core/main_settings.h"
#include "dictionary/dictionary_lists.h"
#include "tests/db/db_fixture.h"
#include "tests/ui/controls/desktop_test_support.h"
#include "ui/forms/dictionary_form.h"

namespace qzv {
namespace {

class Code_Edit_Db : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        auto dict = New_Dict("VALS");
        dict->F_Module_Id = "ST";
        dict->F_Dict_Visible = Logic_True;
        dict->set_Fld_Names_Arab("DICT_VAL");
        dict->F_Name_AFld_Name = "FLD_NAME";
        dict->F_Name_LFld_Name = "FLD_VAL";
        dict->set_master_Table_Info_Name("S_VALUES_TBL");
        Get_Module_Dict_List().Add(dict.release());
        O_Flds row;
        row.Add_Text_Fld("DICT_VAL", "V1");
        row.Add_Text_Fld("FLD_NAME", "قيمة");
        row.Add_Text_Fld("FLD_VAL", "first value");
        ASSERT_EQ(Insert_System_Row(sid_, *Get_Sys_DB_Info(sid_), "S_VALUES_TBL", row), 0);

        form_.reset(plat::Make<O_Form>(nullptr));
        form_->set_session_id(sid_);
        edit_ = plat::Make<o_id_edit>(form_.get());
        edit_->set_Parent(form_.get());
        edit_->SetBounds(10, 10, 400, 24);
        edit_->set_Name("VAL_EDIT");
        edit_->set_Language(LATIN);
        edit_->set_Validate_Foreign(Logic_True);
        edit_->set_Dict_ID("VALS");
        edit_->Load_From_Dict();
        ASSERT_NE(edit_->Dictionary(), nullptr);
    }
    void TearDown() override {
        form_.reset();
        Get_Module_Dict_List().clear_data();
        Db_Test::TearDown();
    }

    plat::Owned<O_Form> form_;
    o_id_edit* edit_ = nullptr;
};

TEST_P(Code_Edit_Db, AFoundCodeIsUpperCasedQuietlyAndShowsItsName) {
    int value_events = 0, buffer_events = 0;
    edit_->set_OnChangeValue([&](plat::Component*) { ++value_events; });
    edit_->set_OnChangeBuffer([&](plat::Component*) { ++buffer_events; });
    edit_->set_AsText("v1");
    value_events = buffer_events = 0;
    // The control's own check runs after the upper-casing and before the value is reported.
    std::string seen;
    edit_->set_OnValidate([&](O_Control* sender, T_Logic&) {
        seen = sender->AsText();
        EXPECT_EQ(value_events, 0);
        EXPECT_EQ(buffer_events, 0);
    });
    EXPECT_EQ(edit_->DoValidate(), Logic_True);
    EXPECT_EQ(seen, "V1");
    EXPECT_EQ(edit_->AsText(), "V1");
    EXPECT_EQ(edit_->EDIT()->Text(), "V1");
    EXPECT_EQ(edit_->name_ltext(), "first value");
    EXPECT_EQ(edit_->name_atext(), "قيمة");
    EXPECT_EQ(edit_->name_label()->Caption(), "first value");
    EXPECT_EQ(edit_->EDIT()->CharCase(), plat::Char_Case::upper);  // an entry with a table

    // A case-sensitive code keeps its letters.
    edit_->set_Case_Sensitive(Logic_True);
    edit_->set_AsText("v1");
    Push_Messages_Mode(Logic_True);
    EXPECT_EQ(edit_->DoValidate(), Logic_False);
    Pop_Messages_Mode();
    EXPECT_EQ(edit_->AsText(), "v1");
}

TEST_P(Code_Edit_Db, AnUnknownCodeIsRefusedAndShowsNoName) {
    edit_->Init_Data();
    edit_->set_AsText("V9");
    Push_Messages_Mode(Logic_True);
    EXPECT_EQ(edit_->DoValidate(), Logic_False);
    Pop_Messages_Mode();
    EXPECT_EQ(edit_->name_ltext(), "");
    EXPECT_EQ(edit_->name_label()->Caption(), "");
}

TEST_P(Code_Edit_Db, APasswordKeepsItsCaseWhateverItsEntry) {
    // Switched to the password mode, or loaded from the entry in it.
    for (bool forced_before_loading : {false, true}) {
        SCOPED_TRACE(forced_before_loading ? "loaded in the mode" : "switched to the mode");
        if (forced_before_loading) {
            edit_->Force_Mode(CONTROL_IS_PASSWORD);
            edit_->Load_From_Dict();
        } else {
            edit_->Put_Mode(CONTROL_IS_PASSWORD);
        }
        EXPECT_EQ(edit_->EDIT()->CharCase(), plat::Char_Case::normal);
        edit_->set_AsText("v1");
        Push_Messages_Mode(Logic_True);
        edit_->DoValidate();
        Pop_Messages_Mode();
        EXPECT_EQ(edit_->AsText(), "v1");
        edit_->Put_Mode(CONTROL_IS_EDITED);
        edit_->Load_From_Dict();
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, Code_Edit_Db, ::testing::Values("sqlite"));

}  // namespace
}  // namespace qzv
