// Tests of the approvals of the dictionary-driven form, with its maximum close level forced
// above 0: the status computed and read from a record, the approval fields written, the
// approval-level button, and a record closed above the user's level.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/basic_sessions.h"
#include "core/data_table.h"
#include "core/field_records.h"
#include "core/main_settings.h"
#include "data/message_boxes.h"
#include "dictionary/approval_levels.h"
#include "dictionary/form_registries.h"
#include "tests/ui/controls/control_test_support.h"
#include "tests/ui/grids/grid_test_support.h"
#include "ui/forms/dictionary_form.h"

namespace qzv {
namespace {

// A form whose dictionary has approval levels up to max_level, recording its buttons.
class Approval_Form : public O_Form {
protected:
    using O_Form::O_Form;

public:
    int Form_Max_Close_Level() override { return max_level; }
    void Set_Button_Status(std::string_view button_id, T_Logic on) override {
        buttons[std::string(button_id)] = on;
    }
    // The last state of each button ('-' when never set).
    std::string states(std::initializer_list<const char*> ids) const {
        std::string out;
        for (const char* id : ids) {
            const auto at = buttons.find(id);
            out += at == buttons.end() ? '-' : at->second;
        }
        return out;
    }
    int max_level = 2;
    std::map<std::string, T_Logic> buttons;
};

struct Form_Approvals : test::Control_Fixture<Approval_Form> {
    Basic_Session_Hold session{Default_Session_Id()};
    test::Recording_Presenter presenter;

    void SetUp() override {
        Main_Data().env_type = etdesktop;
        Set_Beep_Handler([] {});
        Set_Message_Presenter(&presenter);
        form->init_approve_data();
    }
    void TearDown() override {
        Set_Message_Presenter(nullptr);
        Set_Beep_Handler(nullptr);
    }
};

TEST_F(Form_Approvals, TheMaximumLevelComesFromTheCloseLevelRegistry) {
    EXPECT_EQ(form->Max_Close_Level(), 2);
    EXPECT_TRUE(form->has_approve_rule());
    // The approval levels answer the registry's maximum read at start; none without one.
    Set_Dict_Max_Close_Level("T_APPROVED", 3);
    EXPECT_EQ(Get_Form_Max_Close_Level(Default_Session_Id(), "t_approved"), 3);
    EXPECT_EQ(Get_Form_Max_Close_Level(Default_Session_Id(), "T_OTHER"), 0);
    EXPECT_EQ(Get_Form_Max_Close_Level(Default_Session_Id(), ""), 0);
    Clear_Form_Registries();
    EXPECT_EQ(Get_User_Approve_Type(Default_Session_Id(), "T_APPROVED", "ADMIN"), uatNone);
    form->max_level = 0;
    form->init_approve_data();
    EXPECT_FALSE(form->has_approve_rule());
    EXPECT_EQ(form->user_approve_type(), uatNone);
    form->set_approve_status(asnotapproved);
    EXPECT_TRUE(form->is_approved());
}

TEST_F(Form_Approvals, TheStatusIsComputedFromTheTypeAndTheRecordLevel) {
    const struct Case {
        int max;
        t_dict_approve_type type;
        t_approve_status status;
        int level;
        t_approve_status expected;
    } cases[] = {
        {2, datApprove, asnone, 0, asnotapproved}, {2, datApprove, asnotapproved, 2, asapproved},
        {2, datTransOn, asnone, 2, asapproved},    {2, datTransOff, asnone, 2, asnone},
        {2, datNone, asnotapproved, 0, asnone},    {2, datApprove, asrejected, 0, asnone},
        {0, datApprove, asnotapproved, 0, asnone},  // no approval rule
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.max) + " " + std::to_string(c.type) + " " +
                     std::to_string(c.status) + " " + std::to_string(c.level));
        form->set_Max_Close_Level(c.max);
        form->set_record_Close_Level(c.level);
        form->set_approve_status(c.status);
        form->set_trans_dict_approve_type(c.type);  // computes the status
        EXPECT_EQ(form->approve_status(), c.expected);
    }
}

// A loaded record's S_APPROVED gives its status; under a transaction type the type in force
// follows the record, and what the save writes follows the type.
TEST_F(Form_Approvals, ALoadedRecordGivesItsStatusAndTheSavedFields) {
    const struct Case {
        t_dict_approve_type org;
        const char* stored;  // nullptr: no S_APPROVED field
        t_approve_status status;
        t_dict_approve_type in_force;
        const char* saved;  // S_APPROVED|CLOSE_LEVEL written for the shown (existing) record
    } cases[] = {
        {datApprove, "A", asapproved, datApprove, "A|1"},
        {datApprove, " n", asnotapproved, datApprove, "N|1"},
        {datApprove, "0", asnotapproved, datApprove, "N|1"},
        {datApprove, "R", asrejected, datApprove, "R|1"},
        {datApprove, "X", asnone, datApprove, "|1"},
        {datApprove, nullptr, asnone, datApprove, "|1"},
        {datTransOff, "N", asnotapproved, datTransOn, "N|1"},
        {datTransOn, "", asnone, datTransOff, "|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.org) + " " + (c.stored ? c.stored : "(none)"));
        form->set_org_dict_approve_type(c.org);
        form->set_trans_dict_approve_type(c.org);
        form->set_record_Close_Level(1);
        form->set_RecExist(Logic_True);
        O_Flds row;
        if (c.stored != nullptr) row.Add_Text_Fld("S_APPROVED", c.stored);
        row.Add_Text_Fld("CLOSE_LEVEL", "1");
        EXPECT_EQ(form->fill_approve_status_from_flds(row), 0);
        EXPECT_EQ(form->approve_status(), c.status);
        EXPECT_EQ(form->Record_Approved(), c.status == asapproved);
        EXPECT_EQ(form->is_approved(), c.status != asnotapproved && c.status != asrejected);
        EXPECT_EQ(form->trans_dict_approve_type(), c.in_force);
        O_Flds saved;
        form->set_approve_flds(saved);
        EXPECT_EQ(saved.get_text("S_APPROVED") + "|" + saved.get_text("CLOSE_LEVEL"), c.saved);
    }
    // A new record that the rule approves starts not approved at level 0.
    form->set_org_dict_approve_type(datApprove);
    form->set_trans_dict_approve_type(datApprove);
    form->set_RecExist(Logic_False);
    O_Flds saved;
    saved.Add_Text_Fld("CLOSE_LEVEL", "kept");
    form->set_approve_flds(saved);
    EXPECT_EQ(saved.get_text("S_APPROVED") + "|" + saved.get_text("CLOSE_LEVEL"), "N|kept");
    O_Form::add_approve_fld(asrejected, saved);
    O_Form::add_close_level_fld(3, saved);
    EXPECT_EQ(saved.count(), 2);
    O_Flds added;
    O_Form::add_approve_fld(asrejected, added);
    O_Form::add_close_level_fld(3, added);
    EXPECT_EQ(added.get_text("S_APPROVED") + "|" + added.get_text("CLOSE_LEVEL"), "R|3");
    EXPECT_EQ(form->Read_Close_Level(added), 0);
    EXPECT_EQ(form->record_Close_Level(), 3);
}

TEST_F(Form_Approvals, TheApprovalLevelButtonNeedsAStoredRecordNotYetClosed) {
    const struct Case {
        int max;
        T_Logic exists;
        t_dict_approve_type type;
        int level;
        T_Logic on;
    } cases[] = {
        {2, Logic_True, datTransOn, 0, Logic_True},   {2, Logic_True, datTransOff, 0, Logic_True},
        {2, Logic_True, datApprove, 0, Logic_False},  {2, Logic_True, datTransOn, 1, Logic_False},
        {2, Logic_False, datTransOn, 0, Logic_False}, {0, Logic_True, datTransOn, 0, Logic_False},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.max) + c.exists + std::to_string(c.type) +
                     std::to_string(c.level));
        form->set_Max_Close_Level(c.max);
        form->set_org_dict_approve_type(c.type);
        form->set_record_Close_Level(c.level);
        form->set_RecExist(c.exists);
        form->Set_Approve_Level_Button();
        EXPECT_EQ(form->buttons["SYS_BTN_APPROVE_LEVEL"], c.on);
    }
}

// A user below the record's close level sees it with save, modify, delete and print off and
// the reason shown; only a fully approved record at the user's level prints.
TEST_F(Form_Approvals, ARecordClosedAboveTheUsersLevelIsShownReadOnly) {
    const struct Case {
        int user, level;
        T_Logic allowed;
        const char* buttons;  // print, save, modify, delete
        int message;          // 0: none shown
    } cases[] = {
        {2, 2, Logic_True, "1---", 0},      {2, 1, Logic_True, "0---", 0},
        {0, 0, Logic_True, "0---", 0},      {0, 1, Logic_False, "0000", -1128},
        {1, 2, Logic_False, "0000", -1127},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.user) + " " + std::to_string(c.level));
        form->buttons.clear();
        presenter.shown.clear();
        form->set_User_Close_Level(c.user);
        form->set_record_Close_Level(c.level);
        EXPECT_EQ(form->Check_Approval_Access(), c.allowed);
        EXPECT_EQ(
            form->states({"SYS_BTN_PRINT", "SYS_BTN_SAVE", "SYS_BTN_MODIFY", "SYS_BTN_DELETE"}),
            c.buttons);
        ASSERT_EQ(presenter.shown.size(), c.message != 0 ? 1u : 0u);
        if (c.message != 0) {
            EXPECT_NE(presenter.shown[0].find(std::to_string(-c.message)), std::string::npos)
                << presenter.shown[0];
        }
    }
    // Without an approval rule every record is open.
    form->buttons.clear();
    form->set_Max_Close_Level(0);
    EXPECT_EQ(form->Check_Approval_Access(), Logic_True);
    EXPECT_TRUE(form->buttons.empty());
}

}  // namespace
}  // namespace qzv
