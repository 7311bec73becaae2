// Tests of a control's client combo on SQLite: made once in the control's place with its mode,
// the control hidden behind it as its main control; "None" with the format's empty code first,
// then only the detailed codes of the two-level master table under the control's filter.
#include "ui/forms/client_combo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/code_formats.h"
#include "core/sql_pieces.h"
#include "data/table_registry.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "tests/db/db_fixture.h"
#include "tests/ui/controls/control_test_support.h"
#include "ui/controls/combo_boxes.h"
#include "ui/forms/dictionary_form.h"

namespace qzv {
namespace {

// Builds a client combo from a control over a real table and compares the two. SetUp creates the
// table from outside the tested session, registers a dictionary entry whose two-level format
// describes its codes, and makes the form last. The test puts a control on that form and gives it
// the entry's id, the table and a filter. The dictionary list is reached through a global
// function, so TearDown has to empty it.
class Client_Combo : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so the check is needed
        // before the connection is used.
        if (HasFatalFailure()) return;
        phys_ = make_outside_table(module_, "ST", "T_CLIENT_ACC", "CA1",
                                   " (ACC_NO VARCHAR(10), ANAME VARCHAR(30), LNAME VARCHAR(30), "
                                   "DETAILED VARCHAR(1), KIND VARCHAR(5))");
        // 01-000 is not detailed and 01-002 is detailed but of kind B, so the filter on kind A
        // leaves 01-001 and 02-001.
        outside_.execute("INSERT INTO " + phys_ +
                         " VALUES ('01-000', 'a1', 'Assets', '0', 'A'), "
                         "('01-001', 'a11', 'Cash', '1', 'A'), ('01-002', 'a12', 'Bank', '1', "
                         "'B'), ('02-001', 'a21', 'Sales', '1', 'A')");
        auto dict = New_Dict("T_CLIENT_ACC");
        dict->F_Module_Id = "ST";
        dict->F_Dict_Visible = Logic_True;
        dict->set_master_Table_Info_Name("T_CLIENT_ACC");
        dict->F_Name_AFld_Name = "ANAME";
        dict->F_Name_LFld_Name = "LNAME";
        O_Format& format = dict->Format();
        // Two digits, then three, joined by "-" and zero-padded: the empty code becomes 00-000.
        format.Levels().Put(1, 2);
        format.Levels().Put(2, 3);
        format.set_Separator("-");
        format.set_Pad_Zero(Logic_True);
        Get_Module_Dict_List().Add(dict.release());
        form_.reset(plat::Make<O_Form>(nullptr));
        form_->set_session_id(sid_);
    }
    void TearDown() override {
        // The form goes first, since its control was set up from the dictionary entry and the
        // table's registration.
        form_.reset();
        Get_Module_Dict_List().clear_data();
        // TearDown also runs after a failed SetUp, when there may be no connection to drop the
        // table on.
        if (outside_.connected()) outside_.execute("DROP TABLE IF EXISTS " + phys_);
        module_.reset();
        Db_Test::TearDown();
    }

    std::unique_ptr<O_Table_Module> module_;
    std::string phys_;
    plat::Owned<O_Form> form_;
};

TEST_P(Client_Combo, NoneFirstThenTheDetailedCodesInTheControlsPlace) {
    auto* control = plat::Make<test::Test_Control>(form_.get());
    control->set_Parent(form_.get());
    control->set_Name("Acc_No");
    control->SetBounds(10, 40, 200, 24);
    control->set_Ctrl_Org_Mode(CONTROL_IS_EDITED);
    control->set_mode(CONTROL_IS_EDITED);
    control->set_Dict_ID("T_CLIENT_ACC");
    control->set_Master_Table_Info(Table_Info_By_Name("T_CLIENT_ACC"));
    control->set_Master_FldName("ACC_NO");
    // Nothing in the test calls this event; the missing 01-002 below shows that making the combo
    // applies it.
    control->set_valid_Filter_Event([](O_CustomControl* sender) {
        sender->set_Valid_Filter("KIND = " + Sql_Text_Literal("A"));
    });
    control->set_Saved2Table(Logic_True);

    O_ComboBox* combo = Make_Client_Combo(control);
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->Name(), "ACC_NO_CLIENT");
    EXPECT_EQ(combo->Main_Control(), control);
    EXPECT_EQ(control->Ctrl_Mode(), CONTROL_IS_ALWAYS_HIDDEN);
    EXPECT_EQ(combo->Ctrl_Org_Mode(), CONTROL_IS_EDITED);
    EXPECT_EQ(combo->Top(), 40);
    EXPECT_EQ(combo->Saved2Table(), Logic_True);
    // Saving moves from the control to the combo, so the field is not saved by both.
    EXPECT_EQ(control->Saved2Table(), Logic_False);
    std::vector<std::string> items;
    for (int i = 0; i < combo->Items_Count(); ++i)
        items.push_back(combo->get_buffer_atext(i) + "|" + combo->get_items_ltext(i));
    EXPECT_EQ(items, (std::vector<std::string>{"00-000|None", "01-001|Cash  ", "02-001|Sales  "}));
    EXPECT_EQ(combo->get_items_atext(0), "بدون");
    // Made once.
    EXPECT_EQ(Make_Client_Combo(control), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Backends, Client_Combo, ::testing::Values("sqlite"));

}  // namespace
}  // namespace qzv
