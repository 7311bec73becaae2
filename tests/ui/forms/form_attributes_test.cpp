// Tests of the form and control attributes read from the database on every backend: the rows of
// all users, of the user and of the machine decide the print flags by the order they are read
// in; no table, an unregistered form or a system form read nothing; the control-attribute rows
// of the user and of all users reach the controls at activation.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "core/basic_sessions.h"
#include "core/os_helpers.h"
#include "db/new_database.h"
#include "dictionary/form_registries.h"
#include "tests/db/db_fixture.h"
#include "tests/ui/forms/med_form_support.h"

namespace qzv {
namespace {

using test::Item_Form;

class Form_Attributes_Db : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        Clear_Form_Registries();
        form.emplace(plat::Make<Item_Form>(nullptr));
        (*form)->Assign_Session_Id(sid_);
    }
    void TearDown() override {
        form.reset();
        Clear_Form_Registries();
        Db_Test::TearDown();
    }
    // A form-attributes row of ITEM_FORM; the printer names the row.
    void attr_row(const std::string& user, const char* owner, const char* flag,
                  const std::string& params = "") {
        insert_row("S_FORM_ATTR_TBL", {{"COMP_ID", "001"},
                                       {"FORM_NAME", "ITEM_FORM"},
                                       {"USER_ID", user},
                                       {"REC_OWNER", owner},
                                       {"PRN_ADD", flag},
                                       {"PRN_MOD", flag},
                                       {"CONFIRM_PRINT", flag},
                                       {"Default_Printer", "P_" + user},
                                       {"S_PARAM", params}});
    }
    std::string printer_read() {
        Item_Form& f = **form;
        f.Default_Printer.clear();
        f.Prn_Add = f.Prn_Mod = f.Prn_Confirm = Logic_False;
        f.Load_Form_Attributes();
        return f.Default_Printer;
    }
    void ctrl_row(const char* user, const char* ctrl, const char* mode, const char* caption,
                  const char* changed = "1") {
        insert_row("S_CTRL_ATTR_TBL", {{"COMP_ID", "001"},
                                       {"FORM_NAME", "ITEM_FORM"},
                                       {"USER_ID", user},
                                       {"CTRL_NAME", ctrl},
                                       {"CTRL_MODE", mode},
                                       {"CTRL_LCAPTION", caption},
                                       {"CHANGED", changed}});
    }

    std::optional<plat::Owned<Item_Form>> form;
};

TEST_P(Form_Attributes_Db, TheLastRowReadDecidesThePrintFlags) {
    Add_Form_Attr_Form("item_form");
    const std::string machine = Get_Computer_Name();
    struct Row {
        std::string user;
        const char* owner;
    };
    struct Case {
        const char* user;
        bool with_machine;
        std::string printer;
    };
    // The machine's row beats the user's, the user's beats all users' ("NO"), whether the user
    // id sorts before "NO" or after it.
    const Case cases[] = {{"U9", false, "P_U9"},
                          {"ADMIN", false, "P_ADMIN"},
                          {"U9", true, "P_" + machine},
                          {"ADMIN", true, "P_" + machine}};
    for (const Case& c : cases) {
        std::array<Row, 3> rows{Row{"NO", "0"}, Row{c.user, "0"}, Row{machine, "1"}};
        const std::size_t count = c.with_machine ? 3 : 2;
        std::sort(rows.begin(), rows.begin() + static_cast<long>(count),
                  [](const Row& a, const Row& b) { return a.user < b.user; });
        // Every order of storing the rows reads the same.
        do {
            SCOPED_TRACE(std::string(c.user) + (c.with_machine ? " with machine" : ""));
            outside_.execute("DELETE FROM " + phys("S_FORM_ATTR_TBL"));
            Set_Session_User_Id(sid_, c.user);
            for (std::size_t i = 0; i < count; ++i)
                attr_row(rows[i].user, rows[i].owner,
                         rows[i].user == c.printer.substr(2) ? "1" : "0");
            EXPECT_EQ(printer_read(), c.printer);
            EXPECT_EQ((*form)->Prn_Add, Logic_True);
            EXPECT_EQ((*form)->Prn_Mod, Logic_True);
            EXPECT_EQ((*form)->Prn_Confirm, Logic_True);
        } while (std::next_permutation(rows.begin(), rows.begin() + static_cast<long>(count),
                                       [](const Row& a, const Row& b) { return a.user < b.user; }));
    }
    // A row of another machine or another form is not read.
    outside_.execute("DELETE FROM " + phys("S_FORM_ATTR_TBL"));
    attr_row("OTHER_PC", "1", "1");
    EXPECT_EQ(printer_read(), "");
}

TEST_P(Form_Attributes_Db, ChangeLoggingAndTheFormsThatReadNothing) {
    Set_Session_User_Id(sid_, "U1");
    attr_row("U1", "0", "1", "S_SAVE_TRANS_LOG=1");
    Item_Form& f = **form;
    EXPECT_EQ(printer_read(), "");  // the form's name is not registered
    Add_Form_Attr_Form("ITEM_FORM");
    EXPECT_EQ(printer_read(), "P_U1");
    EXPECT_EQ(f.Save_changes(), ctAll);
    f.set_Save_changes(ctNone);
    f.set_no_ctrl_attr(true);
    EXPECT_EQ(printer_read(), "");
    f.set_no_ctrl_attr(false);
    f.set_System_Form(Logic_True);
    EXPECT_EQ(printer_read(), "");
    f.set_System_Form(Logic_False);
    outside_.execute("DROP TABLE " + phys("S_FORM_ATTR_TBL"));
    EXPECT_EQ(printer_read(), "");
    EXPECT_EQ(f.Save_changes(), ctNone);
}

TEST_P(Form_Attributes_Db, TheActivationAppliesTheControlAttributesOfTheUser) {
    Set_Session_User_Id(sid_, "U1");
    ctrl_row("NO", "ITEM_NAME", "", "All users");
    ctrl_row("U1", "ITEM_NAME", "", "Mine");
    ctrl_row("NO", "ITEM_CODE", "D", "");
    ctrl_row("U1", "NOTE1", "H", "", "0");  // not marked changed: not read
    ctrl_row("U2", "NOTE2", "H", "");
    Item_Form& f = **form;
    const std::string plain = f.name->Ctrl_Caption(LATIN);
    f.Activate_Form();
    EXPECT_EQ(f.name->Ctrl_Caption(LATIN), plain);  // the form is not registered
    Add_Ctrl_Attr_Form("ITEM_FORM");
    EXPECT_EQ(f.Activate_Form(), 0);
    EXPECT_EQ(f.name->Ctrl_Caption(LATIN), "Mine");
    EXPECT_EQ(f.key->Ctrl_Mode(), CONTROL_IS_ALWAYS_DISPLAYED);
    EXPECT_EQ(f.note1->Is_Hidden(), Logic_False);
    EXPECT_EQ(f.note2->Is_Hidden(), Logic_False);
    ASSERT_NE(f.Ctrls_Attr_Table(), nullptr);
    EXPECT_EQ(f.Ctrls_Attr_Table()->Rows_Count(), 2);

    // Embedded as a sub-form, a form applies them too, unless it is a system form.
    for (T_Logic system : {Logic_False, Logic_True}) {
        SCOPED_TRACE(system);
        plat::Owned<o_preForm> host{plat::Make<o_preForm>(nullptr)};
        plat::Owned<Item_Form> sub{plat::Make<Item_Form>(nullptr)};
        sub->Assign_Session_Id(sid_);
        sub->set_System_Form(system);
        const std::string before = sub->name->Ctrl_Caption(LATIN);
        host->Add_Sub_Form(sub.get());
        EXPECT_EQ(sub->name->Ctrl_Caption(LATIN), system == Logic_True ? before : "Mine");
        host->Remove_Sub_Form(sub.get());
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, Form_Attributes_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
