// Tests of the close-level buttons of a data-entry form on SQLite and MariaDB, with the levels
// read as the start reads them: the dictionary's maximum from the close-level rows and the
// signed-in user's own level. SYS_BTN_CLOSE_LEVEL is on for a stored record below both; closing
// writes the next level (and the approval at the maximum) into the stored row; the approval-type
// button flips the type in force.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "data/message_boxes.h"
#include "data/table_registry.h"
#include "dictionary/approval_levels.h"
#include "dictionary/form_registries.h"
#include "tests/db/db_fixture.h"
#include "tests/ui/controls/control_test_support.h"
#include "tests/ui/grids/grid_test_support.h"
#include "ui/forms/data_entry_form.h"

namespace qzv {
namespace {

// A data-entry form over the documents table, recording its buttons.
class Closing_Form : public O_DEForm {
protected:
    using O_DEForm::O_DEForm;

public:
    void Design() override {
        key = plat::Make<test::Test_Control>(this);
        key->set_Parent(this);
        key->set_Fld_Name("DOC_ID");
        key->set_Saved2Disk(true);
        key->set_Tbl_Key_Order(1);
    }
    void Set_Button_Status(std::string_view button_id, T_Logic on) override {
        buttons[std::string(button_id)] = on;
        O_DEForm::Set_Button_Status(button_id, on);
    }
    T_Logic button(const char* id) const {
        const auto at = buttons.find(id);
        return at == buttons.end() ? '-' : at->second;
    }

    test::Test_Control* key = nullptr;
    std::map<std::string, T_Logic> buttons;
};

class Form_Close_Levels : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        Main_Data().env_type = etdesktop;
        make_module_tables(module_, "FC", {&docs_table});
        if (HasFatalFailure()) return;
        Set_Beep_Handler([] {});
        Set_Message_Presenter(&presenter_);
        Clear_Form_Registries();
        insert_row("T_DOC_TBL", {{"DOC_ID", "D1"}, {"CLOSE_LEVEL", "0"}, {"S_APPROVED", "N"}});
    }

    void TearDown() override {
        form_.reset();
        Clear_Form_Registries();
        Load_User_Approve_Data(sid_, "");
        Set_Message_Presenter(nullptr);
        Set_Beep_Handler(nullptr);
        if (outside_.connected()) outside_.execute("DROP TABLE IF EXISTS " + phys("T_DOC_TBL"));
        module_.reset();
        Db_Test::TearDown();
    }

    // The levels as the start reads them: the dictionary's maximum and the user's own level.
    void levels(int max_level, int user_level) {
        Clear_Form_Registries();
        Set_Dict_Max_Close_Level("T_DOC", max_level);
        outside_.execute("DELETE FROM " + phys("S_CLOSE_USER_DICT_TBL"));
        insert_row("S_CLOSE_USER_DICT_TBL", {{"COMP_ID", "001"},
                                             {"OWNER_USER_ID", "ADMIN"},
                                             {"DICT_ID", "T_DOC"},
                                             {"CLOSE_LEVEL", std::to_string(user_level)}});
        ASSERT_EQ(Load_User_Approve_Data(sid_, "ADMIN"), 0);
    }
    // The document opened: the form's approval data taken, the key typed and validated.
    void open(const char* code = "D1") {
        form_.reset(plat::Make<Closing_Form>(nullptr));
        form_->set_session_id(sid_);
        form_->set_Dict_ID("T_DOC");
        form_->set_Master_Table_Info(Table_Info_By_Name("T_DOC_TBL"));
        form_->init_approve_data();
        form_->key->set_AsText(code);
        EXPECT_EQ(form_->Valid_Id(form_->key), 0);
    }
    std::string stored(const char* column) {
        auto r = outside_.open_query("SELECT " + std::string(column) + " AS V FROM " +
                                     phys("T_DOC_TBL") + " WHERE DOC_ID='D1'");
        return r->eof() ? "(none)" : r->value("V").as_text();
    }

    static inline const T_System_Table docs_table{
        "T_DOC_TBL",
        SYS_DB_TYPE,
        "DC",
        {"DOC_ID;C;20", "CLOSE_LEVEL;C;2", "S_APPROVED;C;1", "IS_TEMPLATE;L"},
        {"UNIQUE DOC_ID"}};

    std::unique_ptr<O_Table_Module> module_;
    plat::Owned<Closing_Form> form_;
    test::Recording_Presenter presenter_;
};

TEST_P(Form_Close_Levels, TheCloseLevelButtonFollowsTheLevelsReadAtStart) {
    const struct Case {
        int max, user;
        const char* record_level;
        const char* code;  // a new code: no stored record
        T_Logic on;
    } cases[] = {
        {2, 2, "0", "D1", '1'},  {2, 1, "0", "D1", '1'},
        {2, 1, "1", "D1", '0'},  {2, 2, "2", "D1", '0'},  // closed at the maximum
        {2, 0, "0", "D1", '0'},                           // the user has no level
        {0, 2, "0", "D1", '0'},                           // the dictionary has no approval rule
        {2, 2, "0", "NEW", '0'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.max) + " " + std::to_string(c.user) + " " + c.record_level +
                     " " + c.code);
        levels(c.max, c.user);
        outside_.execute("UPDATE " + phys("T_DOC_TBL") + " SET CLOSE_LEVEL='" + c.record_level +
                         "'");
        open(c.code);
        EXPECT_EQ(form_->Max_Close_Level(), c.max);
        EXPECT_EQ(form_->User_Close_Level(), c.user);
        EXPECT_EQ(form_->Check_close_level_Btn(), c.on);
        EXPECT_EQ(form_->button("SYS_BTN_CLOSE_LEVEL"), c.on);
    }
}

// Closing writes one level more each time; the maximum approves the record and ends closing.
TEST_P(Form_Close_Levels, ClosingWritesTheNextLevelIntoTheStoredRow) {
    levels(2, 2);
    open();
    int approvals = 0;
    form_->after_approve_event = [&approvals](int& result) {
        EXPECT_EQ(result, 0);
        ++approvals;
    };
    EXPECT_EQ(form_->Save_Approve_Level(), 0);
    EXPECT_EQ(stored("CLOSE_LEVEL"), "1");
    EXPECT_EQ(stored("S_APPROVED"), "N");
    EXPECT_EQ(form_->record_Close_Level(), 1);
    EXPECT_EQ(form_->button("SYS_BTN_CLOSE_LEVEL"), '1');
    EXPECT_EQ(form_->Save_Approve_Level(), 0);
    EXPECT_EQ(stored("CLOSE_LEVEL"), "2");
    EXPECT_EQ(stored("S_APPROVED"), "A");
    EXPECT_EQ(form_->approve_status(), asapproved);
    EXPECT_EQ(form_->button("SYS_BTN_CLOSE_LEVEL"), '0');
    EXPECT_EQ(approvals, 2);
    // Nothing more to close: nothing is written.
    EXPECT_EQ(form_->Save_Approve_Level(), 0);
    EXPECT_EQ(stored("CLOSE_LEVEL"), "2");
    EXPECT_EQ(approvals, 2);
    // A user below the record's level sees it closed.
    levels(2, 1);
    open();
    EXPECT_EQ(form_->button("SYS_BTN_MODIFY"), '0');
    EXPECT_EQ(form_->Save_Approve_Level(), 0);
    EXPECT_EQ(stored("CLOSE_LEVEL"), "2");
}

// Under a transaction approval type the approval-type button flips the type in force.
TEST_P(Form_Close_Levels, TheApprovalTypeButtonFlipsATransactionType) {
    levels(2, 2);
    for (const auto& [org, first, second] : {std::tuple{datTransOn, datTransOff, datTransOn},
                                             std::tuple{datTransOff, datTransOn, datTransOff},
                                             std::tuple{datApprove, datApprove, datApprove}}) {
        open();
        form_->set_org_dict_approve_type(org);
        form_->set_trans_dict_approve_type(org);
        form_->set_trans_Approve_type();
        EXPECT_EQ(form_->trans_dict_approve_type(), first);
        form_->set_trans_Approve_type();
        EXPECT_EQ(form_->trans_dict_approve_type(), second);
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, Form_Close_Levels, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
