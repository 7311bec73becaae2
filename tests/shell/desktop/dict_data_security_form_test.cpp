// Tests of the dictionary data security form on SQLite and MariaDB: the users of one code saved
// with the code as key, the module and the security type, every row written again, a repeated
// user refused with -1130, and a list holding the signed-in user restricting him at once while a
// list without him changes nothing.
#include "shell/desktop/dict_data_security_form.h"

#include <gtest/gtest.h>

#include "core/basic_sessions.h"
#include "data/sessions.h"
#include "tests/ui/forms/data_security_support.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/combo_boxes.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv {
namespace {

class Dict_Data_Security_Form : public test::Data_Security_Db {
protected:
    void TearDown() override {
        form_.reset();
        if (Get_Session_Transaction_Depth(sid_) > 0) Force_End_Session_Transaction(sid_);
        Data_Security_Db::TearDown();
    }
    TDict_Data_Security_Form& open_form() {
        form_.reset(plat::Make<TDict_Data_Security_Form>(nullptr));
        form_->set_session_id(sid_);
        form_->f_current_dict_id = "CUST";
        form_->Start_Form(form_.get());
        return *form_;
    }
    // The code chosen and the users entered in new rows, then the process button.
    void save(const char* code, std::initializer_list<const char*> users) {
        form_->ID_CTRL()->set_AsText(code);
        T_Logic ok = Logic_True;
        form_->ID_CTRLValidate(form_->ID_CTRL(), ok);
        O_Grid& grid = *form_->Access_Grid();
        for (const char* user : users) {
            const int row = grid.Get_New_Row();
            grid.Set_astext("USER_ID", row, user);
        }
        form_->PForm_ToolBar()->click_btn("SYS_BTN_PROCESS");
    }

    plat::Owned<TDict_Data_Security_Form> form_;
};

TEST_P(Dict_Data_Security_Form, TheUsersOfACodeAreSavedWithTheCodeAsKey) {
    TDict_Data_Security_Form& form = open_form();
    EXPECT_FALSE(form.COMP_LIST()->Enabled());
    EXPECT_EQ(form.Access_Grid()->Caption().LText(), "Users Can only Access Data");
    save("C1", {"U2", "U3"});
    const std::string module = form.Owner_Module_Id();
    EXPECT_EQ(stored_rows(), "U2 C1 " + module + " 1; U3 C1 " + module + " 1; ");
    // The rows of the code read back, written again once each.
    save("C1", {});
    EXPECT_EQ(form.Access_Grid()->non_empty_row_count(), 0);  // cleared after the process
    form.ID_CTRL()->set_AsText("C1");
    T_Logic ok = Logic_True;
    form.ID_CTRLValidate(form.ID_CTRL(), ok);
    EXPECT_EQ(form.Access_Grid()->non_empty_row_count(), 2);
    form.PForm_ToolBar()->click_btn("SYS_BTN_PROCESS");
    EXPECT_EQ(count("S_USER_ACCESS_TBL", "DICT_ID = 'CUST'"), 2);
}

TEST_P(Dict_Data_Security_Form, ARepeatedUserIsRefused) {
    TDict_Data_Security_Form& form = open_form();
    O_Grid& grid = *form.Access_Grid();
    for (const char* user : {"U2", "u2"}) grid.Set_astext("USER_ID", grid.Get_New_Row(), user);
    EXPECT_EQ(grid.get_column_by_id("USER_ID")->Validate_Cell(2), Logic_False);
    EXPECT_TRUE(messages_.last_holds("Duplicated Data"));
}

TEST_P(Dict_Data_Security_Form, AListHoldingTheSignedInUserRestrictsHimAtOnce) {
    open_form();
    save("C1", {"U2"});
    EXPECT_EQ(Main_Data().Dict_is_Secured("CUST", ""), Logic_False);
    save("C2", {"U2", "ADMIN"});
    EXPECT_EQ(Main_Data().Dict_is_Secured("CUST", ""), Logic_True);
    EXPECT_EQ(Is_Dict_Code_Secured(sid_, "CUST", "", "C2"), Logic_False);
    EXPECT_EQ(Is_Dict_Code_Secured(sid_, "CUST", "", "C1"), Logic_True);
}

INSTANTIATE_TEST_SUITE_P(Backends, Dict_Data_Security_Form, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
