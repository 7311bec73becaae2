// Tests of the user data security form and the objects data security form on SQLite and
// MariaDB: the title by the dictionary's security type, a code the user has a row of already
// updating that row, a group's rows under "G_" with the module and the security type, and a
// saved list of the signed-in user restricting him at once.
#include <gtest/gtest.h>

#include "core/basic_sessions.h"
#include "core/field_records.h"
#include "data/sessions.h"
#include "tests/ui/forms/data_security_support.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/radio_group.h"
#include "ui/forms/dict_data_user_security_form.h"
#include "ui/forms/user_data_sec_form.h"
#include "ui/grids/db_grid.h"

namespace qzv {
namespace {

class Data_Security_Forms : public test::Data_Security_Db {
protected:
    void TearDown() override {
        user_form_.reset();
        objects_form_.reset();
        if (Get_Session_Transaction_Depth(sid_) > 0) Force_End_Session_Transaction(sid_);
        Data_Security_Db::TearDown();
    }
    TO_User_Data_sec& open_user_form() {
        user_form_.reset(plat::Make<TO_User_Data_sec>(nullptr, "cust"));
        user_form_->set_session_id(sid_);
        user_form_->Start_Form(user_form_.get());
        return *user_form_;
    }
    TDict_Data_User_Security_Form& open_objects_form(const char* dict_id) {
        objects_form_.reset(plat::Make<TDict_Data_User_Security_Form>(nullptr));
        objects_form_->f_current_dict_id = dict_id;
        objects_form_->set_session_id(sid_);
        objects_form_->Start_Form(objects_form_.get());
        return *objects_form_;
    }
    // A new row of the grid holding the code, changed.
    static int put_code(O_Grid& grid, const char* col, const char* code) {
        const int row = grid.Get_New_Row();
        grid.Set_astext(col, row, code);
        grid.Set_Row_Changed(row, Logic_True);
        return row;
    }

    plat::Owned<TO_User_Data_sec> user_form_;
    plat::Owned<TDict_Data_User_Security_Form> objects_form_;
};

TEST_P(Data_Security_Forms, TheTitleFollowsTheSecurityType) {
    EXPECT_EQ(open_user_form().Title().LText(), "Users Can only Access Data");
    cust_->F_User_Secured_Access_Type = 0;
    EXPECT_EQ(open_user_form().Title().LText(), "Users Can not Access Data");
    EXPECT_EQ(user_form_->Get_Control("DICT_ID_CTRL")->Caption().LText().empty(), false);
}

TEST_P(Data_Security_Forms, ACodeTheUserHasAlreadyUpdatesItsRow) {
    access("U2", "C1");
    const long long serials = count("S_USER_ACCESS_TBL");
    TO_User_Data_sec& form = open_user_form();
    form.Get_Control("USER_CODE")->set_AsText("U2");
    // Entered in a new row without loading the user's rows first.
    O_Grid& grid = *form.Access_Grid();
    const int row = put_code(grid, "ID_CODE", "C1");
    T_Logic ok = Logic_True;
    form.ID_CODE_Valid(row, ok);
    put_code(grid, "ID_CODE", "C2");
    form.PForm_ToolBar()->click_btn("SYS_BTN_PROCESS");
    EXPECT_EQ(count("S_USER_ACCESS_TBL"), serials + 1);
    EXPECT_EQ(count("S_USER_ACCESS_TBL", "USER_ID = 'U2' AND ID_CODE = 'C1'"), 1);

    // Loading the user shows both rows.
    form.Get_Control("USER_CODE")->set_AsText("U2");
    form.Load_User_Rows();
    EXPECT_EQ(grid.non_empty_row_count(), 2);
}

TEST_P(Data_Security_Forms, TheSignedInUsersListHoldsWithoutANewLogin) {
    ASSERT_EQ(Get_Session_User_Id(sid_), "ADMIN");
    EXPECT_EQ(Main_Data().Dict_is_Secured("CUST", ""), Logic_False);
    TO_User_Data_sec& form = open_user_form();
    // Another user's list changes nothing in the running program.
    form.Get_Control("USER_CODE")->set_AsText("U2");
    put_code(*form.Access_Grid(), "ID_CODE", "C1");
    form.PForm_ToolBar()->click_btn("SYS_BTN_PROCESS");
    EXPECT_EQ(Main_Data().Dict_is_Secured("CUST", ""), Logic_False);

    form.Get_Control("USER_CODE")->set_AsText("ADMIN");
    form.Load_User_Rows();
    put_code(*form.Access_Grid(), "ID_CODE", "C1");
    form.PForm_ToolBar()->click_btn("SYS_BTN_PROCESS");
    EXPECT_EQ(Main_Data().Dict_is_Secured("CUST", ""), Logic_True);
    // Type 1: only the listed code is allowed.
    EXPECT_EQ(Is_Dict_Code_Secured(sid_, "CUST", "", "C1"), Logic_False);
    EXPECT_EQ(Is_Dict_Code_Secured(sid_, "CUST", "", "C2"), Logic_True);
}

TEST_P(Data_Security_Forms, AGroupsRowsCarryItsIdAfterG) {
    TDict_Data_User_Security_Form& form = open_objects_form("CUST");
    // One company, one module and the dictionary it was opened for: nothing to choose.
    EXPECT_FALSE(form.COMP_LIST()->Enabled());
    EXPECT_FALSE(form.DICT_NAME()->Enabled());
    EXPECT_EQ(form.Chosen_Dict_Id(), "CUST");
    EXPECT_EQ(form.Access_Grid()->Caption().LText(), "Codes Can only Accessed");

    form.SEC_TYPE()->set_RadioChecked(1);
    form.SEC_TYPEChangeValue(nullptr);
    EXPECT_EQ(form.Get_Control("USER_CTRL")->Dict_ID(), "S_GROUP");
    form.Get_Control("USER_CTRL")->set_AsText("SALES");
    EXPECT_EQ(form.Owner_Id(), "G_SALES");
    put_code(*form.Access_Grid(), "ID_CTRL", "C1");
    put_code(*form.Access_Grid(), "ID_CTRL", "C2");
    form.PForm_ToolBar()->click_btn("SYS_BTN_PROCESS");
    const std::string module = form.Owner_Module_Id();
    EXPECT_EQ(stored_rows(), "G_SALES C1 " + module + " 1; G_SALES C2 " + module + " 1; ");

    // The group's members are restricted by the rows at their next reading.
    insert_row("S_USER_GRP_TBL", {{"COMP_ID", "001"}, {"USER_ID", "ADMIN"}, {"GROUP_ID", "SALES"}});
    Load_All_User_Secured_Codes(sid_);
    EXPECT_EQ(Is_Dict_Code_Secured(sid_, "CUST", "", "C3"), Logic_True);
}

TEST_P(Data_Security_Forms, TheSignedInUsersObjectsListHoldsAtOnce) {
    TDict_Data_User_Security_Form& form = open_objects_form("CUST");
    form.Get_Control("USER_CTRL")->set_AsText("ADMIN");
    put_code(*form.Access_Grid(), "ID_CTRL", "C1");
    form.PForm_ToolBar()->click_btn("SYS_BTN_PROCESS");
    EXPECT_EQ(Is_Dict_Code_Secured(sid_, "CUST", "", "C1"), Logic_False);
    EXPECT_EQ(Is_Dict_Code_Secured(sid_, "CUST", "", "C9"), Logic_True);
}

INSTANTIATE_TEST_SUITE_P(Backends, Data_Security_Forms, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
