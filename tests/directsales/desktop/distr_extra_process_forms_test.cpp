// Offscreen tests of the distributor extra-data process forms and the new-distributor removal
// form on SQLite and MariaDB: a new extra row saved, an existing one read and updated, the tax
// group kept in TAX_IDENT of a new row with status "REG"; removal allowed only for a distributor of
// the centre who joined this month without BP or recruits, deleting his row only.
#include "directsales/desktop/distr_extra_process_forms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/dates.h"
#include "core/main_settings.h"
#include "data/message_boxes.h"
#include "directsales/desktop/new_distr_del_form.h"
#include "directsales/kernel/ds_module_state.h"
#include "tests/directsales/kernel/ds_fixture.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/combo_boxes.h"

namespace qzv {
namespace {

// Drives the process forms as an operator would: choose a distributor, let the id be validated,
// fill controls, run Do_Process, then check the form and the tables. This presenter stands in for
// the message boxes, keeping each text and answering Logic_True, so a question never waits for a
// user. The fixture installs it by address before a form exists and removes it after the test's
// local forms are gone. Validation loads the distributor's data, so an id must be chosen again
// after processing or after a change in the tables.
struct Extra_Forms_Messages : Message_Presenter {
    T_Logic Present(T_Language, const std::string& text, const std::string&, int) override {
        texts.push_back(text);
        return Logic_True;
    }
    std::vector<std::string> texts;
};

class Distr_Extra_Forms_Test : public test::DS_Fixture_Test {
protected:
    void SetUp() override {
        DS_Fixture_Test::SetUp();
        if (HasFatalFailure()) return;
        Main_Data().env_type = etdesktop;
        // The removal form builds its filter from this centre, so it must be set before that form
        // starts.
        DS_Def_Srv_Center() = "1";
        Set_Message_Presenter(&messages_);
    }
    void TearDown() override {
        // The presenter is a member of the fixture; leaving it installed would leave a dangling
        // pointer once the test object is destroyed.
        Set_Message_Presenter(nullptr);
        DS_Fixture_Test::TearDown();
    }
    // FormStart is not called here; a test that depends on the start's set-up calls it itself.
    template <class Form>
    plat::Owned<Form> extra_form() {
        plat::Owned<Form> form{plat::Make<Form>(nullptr)};
        form->set_session_id(sid_);
        form->set_Language(LATIN);
        return form;
    }
    // Returns whether validation accepted the id. The flag goes in as Logic_True and a refusal
    // turns it off, so true does not yet mean that processing is allowed.
    template <class Form>
    static bool choose(Form& form, const char* id) {
        form.DISTR_ID->set_AsText(id);
        T_Logic ok = Logic_True;
        form.DISTR_IDValidate(form.DISTR_ID, ok);
        return ok == Logic_True;
    }
    // Gives "(none)" for a distributor without an extra row, as against an empty text for an empty
    // column.
    std::string extra(const char* id, const char* col) {
        auto r = outside_.open_query("SELECT " + std::string(col) + " FROM " +
                                     phys("DS_DISTR_EXTRA_TBL") + " WHERE DISTR_ID = '" + id + "'");
        return r->eof() ? "(none)" : r->value(col).as_text();
    }
    Extra_Forms_Messages messages_;
};

// One form object goes through both paths: Record_Found() is false on the first choice of D02, so
// processing inserts, and true on the second, so it updates.
TEST_P(Distr_Extra_Forms_Test, ExtraDataInsertsANewRowAsRegAndUpdatesAnExistingOne) {
    auto form = extra_form<TP_DS_DISTR_EXTRA>();
    ASSERT_TRUE(choose(*form, "D02"));
    // A missing extra row does not refuse the choice; the name still comes from the distributor's
    // own data.
    EXPECT_FALSE(form->Record_Found());
    EXPECT_EQ(form->NAME->AsText(), "Name D02");
    form->TAX_IDENT->set_AsText("T-1");
    form->BANK_AC->set_AsText("B-1");
    form->Do_Process(nullptr);
    EXPECT_EQ(extra("D02", "TAX_IDENT"), "T-1");
    EXPECT_EQ(extra("D02", "BANK_AC"), "B-1");
    EXPECT_EQ(form->DISTR_ID->AsText(), "");  // cleared after commit

    ASSERT_TRUE(choose(*form, "D02"));
    EXPECT_TRUE(form->Record_Found());
    EXPECT_EQ(form->TAX_IDENT->AsText(), "T-1");
    form->DISTR_TAX_STATUS->set_AsText("FREE");
    form->DISTR_EXTRA_STATUS->set_AsText("ACTIVE");
    form->Do_Process(nullptr);
    // The control DISTR_TAX_STATUS is stored in a column with a shorter name, TAX_STATUS.
    EXPECT_EQ(extra("D02", "TAX_STATUS"), "FREE");
    EXPECT_EQ(extra("D02", "DISTR_EXTRA_STATUS"), "ACTIVE");
    // Changing only the statuses must not lose the tax number saved in the first round.
    EXPECT_EQ(extra("D02", "TAX_IDENT"), "T-1");

    EXPECT_FALSE(choose(*form, "NOBODY"));
}

// No status is set on the form, so the "REG" found in the row comes from the insert itself.
TEST_P(Distr_Extra_Forms_Test, TaxGroupIsKeptInTaxIdent) {
    auto form = extra_form<TP_DS_DISTR_EXTRA_I>();
    ASSERT_TRUE(choose(*form, "D03"));
    form->DS_TAX_GROUP->set_AsText("G5");
    form->Do_Process(nullptr);
    EXPECT_EQ(extra("D03", "TAX_IDENT"), "G5");
    EXPECT_EQ(extra("D03", "DISTR_EXTRA_STATUS"), "REG");
}

// Each candidate fails one condition at a time, and D05 finally meets them all. A distributor of
// another centre is refused at validation, while the others are accepted and shown with processing
// switched off.
TEST_P(Distr_Extra_Forms_Test, NewDistrRemovalOnlyForThisMonthsCentreDistrWithoutBusiness) {
    const std::string today = Today_Date_Text();
    // Going to the month's first day before stepping back avoids days the earlier month lacks:
    // 2026-03-31 becomes 2026-03-01, then 2026-02-01.
    const std::string last_month = Add_Months_To_Date(Month_Start_Date(today), -1);
    on_distrs("SET JOIN_DATE = '" + today + "' WHERE DISTR_ID IN ('D05','D07','D12')");
    // Overrides today's date for D12 only; D05 and D07 keep it, so their join date cannot be what
    // blocks them.
    on_distrs("SET JOIN_DATE = '" + last_month + "' WHERE DISTR_ID = 'D12'");
    auto form = extra_form<TP_DS_NEW_DISTR_DEL>();
    form->FormStart(form.get());
    EXPECT_EQ(form->DISTR_ID->SQL_Where(), "A.SERVICE_CENTER=\"1\"");

    EXPECT_FALSE(choose(*form, "D03"));  // centre 40
    ASSERT_TRUE(choose(*form, "D12"));   // joined last month
    EXPECT_FALSE(form->Process_Enabled());
    ASSERT_TRUE(choose(*form, "D07"));  // two recruits below him
    EXPECT_EQ(form->SONS_COUNT->AsText(), "2");
    EXPECT_FALSE(form->Process_Enabled());

    // An invoice dated today with 5 BP is enough to block D05, who otherwise qualifies.
    insert_row("AR_INV_TBL", {{"FLAG_TYPE", "CA"},
                              {"DOC_ID", "1"},
                              {"DISTR_ID", "D05"},
                              {"DOC_DATE", today},
                              {"TOTAL_BP", "5"},
                              {"DISC_RATIO", "0"}});
    ASSERT_TRUE(choose(*form, "D05"));  // BP this month
    EXPECT_EQ(form->TOTAL_BP->AsText(), "5");
    EXPECT_FALSE(form->Process_Enabled());

    outside_.execute("DELETE FROM " + phys("AR_INV_TBL"));
    // The BP is read when the id is chosen, so D05 must be chosen again after the invoice is
    // deleted.
    ASSERT_TRUE(choose(*form, "D05"));
    EXPECT_EQ(form->SPONSOR_ID->AsText(), "D02");
    EXPECT_TRUE(form->Process_Enabled());
    insert_row("DS_DISTR_EXTRA_TBL", {{"DISTR_ID", "D05"}, {"DISTR_EXTRA_STATUS", "REG"}});
    form->Do_Process(nullptr);
    EXPECT_EQ(count("DS_DISTR_TBL", "DISTR_ID = 'D05'"), 0);
    // The total over the whole table would show a delete that reached other distributors.
    EXPECT_EQ(count("DS_DISTR_TBL"), 11);
    EXPECT_EQ(extra("D05", "DISTR_EXTRA_STATUS"), "REG");  // only his distributor row goes
    EXPECT_EQ(form->DISTR_ID->AsText(), "");
    // The cleared form has processing off again, so a second run needs a new choice.
    EXPECT_FALSE(form->Process_Enabled());
}

INSTANTIATE_TEST_SUITE_P(Backends, Distr_Extra_Forms_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
