// The audit data form of a record: the record's fields into its controls, the approval ones only
// under an approval rule, and its opening from a data-entry form with Ctrl+Shift+F11.
#include "ui/forms/rec_data_form.h"

#include <gtest/gtest.h>

#include "core/field_records.h"
#include "data/message_boxes.h"
#include "tests/ui/controls/control_test_support.h"
#include "tests/ui/controls/modal_run_support.h"
#include "tests/ui/grids/grid_test_support.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/memo_control.h"
#include "ui/controls/typed_edits.h"
#include "ui/forms/data_entry_form.h"

namespace qzv {
namespace {

// Opens the protected F_Current_Flds to the test, so the record can be filled directly before the
// keys are sent.
class Audit_DE_Form : public O_DEForm {
protected:
    using O_DEForm::O_DEForm;

public:
    O_Flds& fields() { return F_Current_Flds; }
};

struct Rec_Data_Form : ::testing::Test {
    void SetUp() override {
        Set_Message_Presenter(&presenter);
        record.Add_Text_Fld("COMP_ID", "01");
        record.Add_Text_Fld("MODULE_ID", "GL");
        record.Add_Text_Fld("ADD_DATE", "01/02/2026");
        record.Add_Text_Fld("LAST_DATE", "03/04/2026");
        record.Add_Text_Fld("ADD_TIME", "10:20:30");
        record.Add_Text_Fld("S_PARAM", "A=1;B=2");
        // The level is in the record for both loads of the first test, so a blank CLOSE_LEVEL
        // control there comes from the missing rule and not from missing data.
        record.Add_Text_Fld("CLOSE_LEVEL", "2");
    }
    // The presenter is a member of the fixture, so the pointer given out in SetUp has to be
    // withdrawn before the fixture is destroyed.
    void TearDown() override { Set_Message_Presenter(nullptr); }

    test::Recording_Presenter presenter;
    O_Flds record;
    plat::Owned<TO_Rec_Data_Form> form{plat::Make<TO_Rec_Data_Form>(nullptr)};
};

TEST_F(Rec_Data_Form, TheRecordsValuesShowAndTheApprovalOnesOnlyUnderARule) {
    form->load_from_flds(record, 0, asapproved);
    EXPECT_EQ(form->COMP_NO->AsText(), "01");
    EXPECT_EQ(form->MODULE_NO->AsText(), "GL");
    EXPECT_EQ(form->ADD_TIME->AsText(), "10:20:30");
    EXPECT_EQ(form->S_PARAM_CTRL->AsText(), "A=1;B=2");
    // Only checked for being filled, which leaves the date's display format open.
    EXPECT_FALSE(form->ADD_DATE->AsText().empty());
    // No approval rule: the record's CLOSE_LEVEL is not shown.
    EXPECT_EQ(form->CLOSE_LEVEL->Empty_Data(), Logic_True);
    EXPECT_EQ(form->MAX_CLOSE_LEVEL->Empty_Data(), Logic_True);
    EXPECT_EQ(form->S_APPROVED->AsText(), "");

    // The same form is loaded again with a highest level of 3. CLOSE_LEVEL now takes the record's
    // 2, MAX_CLOSE_LEVEL the argument, and asapproved reads as "A".
    form->load_from_flds(record, 3, asapproved);
    EXPECT_EQ(form->CLOSE_LEVEL->AsText(), "2");
    EXPECT_EQ(form->MAX_CLOSE_LEVEL->AsText(), "3");
    EXPECT_EQ(form->S_APPROVED->AsText(), "A");
    // Every control but the parameter text only displays.
    EXPECT_EQ(form->USER_ID->Ctrl_Mode(), CONTROL_IS_DISPLAYED_NON_STOP);
    EXPECT_EQ(form->COMP_NO->Ctrl_Mode(), CONTROL_IS_DISPLAYED);
    EXPECT_TRUE(presenter.shown.empty());
}

TEST_F(Rec_Data_Form, CtrlShiftF11OnADataEntryFormShowsItsRecord) {
    plat::Owned<Audit_DE_Form> de_form{plat::Make<Audit_DE_Form>(nullptr)};
    de_form->fields().Assign(record);
    // A level other than 0 is needed here: with 0 the status would stay blank, as the first test
    // shows.
    de_form->set_Max_Close_Level(2);
    de_form->set_approve_status(asnotapproved);
    std::string comp, approved;
    // The watch has to stand before the key is sent, because the form runs modally inside
    // KeysHandling. Both texts are copied out while the form is still open.
    test::Modal_Watch<TO_Rec_Data_Form> watch([&](TO_Rec_Data_Form& f) {
        comp = f.COMP_NO->AsText();
        approved = f.S_APPROVED->AsText();
        f.O_UserBtn1->Click_Button();
    });
    plat::Key_Code key = plat::vk::F(11);
    de_form->KeysHandling(de_form.get(), key, plat::shift::ctrl | plat::shift::shift);
    EXPECT_TRUE(watch.Seen());
    EXPECT_EQ(comp, "01");
    EXPECT_EQ(approved, "N");
    EXPECT_EQ(de_form->Current_Flds().get_text("S_PARAM"), "A=1;B=2");
}

}  // namespace
}  // namespace qzv
