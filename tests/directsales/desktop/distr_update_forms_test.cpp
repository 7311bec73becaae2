// Offscreen tests of the distributor update forms on SQLite and MariaDB: the telephone rule,
// the restriction to the default centre's distributors, the personal data written with today's
// renewal date, and the contact form changing telephone and fax only.
#include "directsales/desktop/distr_update_forms.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/dates.h"
#include "core/main_settings.h"
#include "data/message_boxes.h"
#include "tests/directsales/kernel/ds_fixture.h"
#include "ui/controls/code_edits.h"

namespace qzv {
namespace {

// Stands in for the message display: it keeps the text of each message and returns Logic_True at
// once, so no test waits for an answer.
struct Distr_Update_Messages : Message_Presenter {
    T_Logic Present(T_Language, const std::string& text, const std::string&, int) override {
        texts.push_back(text);
        return Logic_True;
    }
    // Texts pile up in order for the whole test. Each test has its own fixture object and so
    // starts with an empty list.
    std::vector<std::string> texts;
};

class Distr_Update_Form_Test : public test::DS_Fixture_Test {
protected:
    void SetUp() override {
        DS_Fixture_Test::SetUp();
        if (HasFatalFailure()) return;
        Main_Data().env_type = etdesktop;
        // The default centre is set before a test makes its form. The tests then expect "1" in
        // SERVICE_CENTER and in the filter on distributors.
        param("SA_DEF_SL_LOC", "NO", "1");
        // Known starting values for D02, so that a test can tell a column left alone from one that
        // was written.
        on_distrs(
            "SET ADDRESS = 'Old Street', TELEPHONE = '01000000000', FAX = 'F0' "
            "WHERE DISTR_ID = 'D02'");
        Set_Message_Presenter(&messages_);
    }
    void TearDown() override {
        // The presenter points into this fixture object, so it is withdrawn before the object is
        // destroyed.
        Set_Message_Presenter(nullptr);
        DS_Fixture_Test::TearDown();
    }
    // Session and language are set before FormStart, which is called by hand here. Parameters must
    // be stored before this call if the new form is to follow them.
    template <class Form>
    plat::Owned<Form> update_form() {
        plat::Owned<Form> form{plat::Make<Form>(nullptr)};
        form->set_session_id(sid_);
        form->set_Language(LATIN);
        form->FormStart(form.get());
        return form;
    }
    // The id typed and validated: whether it was accepted.
    static bool choose(TP_DS_DISTR_UPDATE& form, const char* id) {
        form.DISTR_ID->set_AsText(id);
        // The handler reports through ok, which starts as Logic_True, so a handler that leaves it
        // alone counts as acceptance.
        T_Logic ok = Logic_True;
        form.DISTR_IDValidate(form.DISTR_ID, ok);
        return ok == Logic_True;
    }
    std::string column(const char* id, const char* col) {
        auto r = outside_.open_query("SELECT " + std::string(col) + " FROM " +
                                     phys("DS_DISTR_TBL") + " WHERE DISTR_ID = '" + id + "'");
        // "(none)" marks a missing row, which would otherwise look the same as an empty column.
        return r->eof() ? "(none)" : r->value(col).as_text();
    }
    bool told(const char* text) const {
        // Searches for a part of the text in all messages of the test so far, not just the last
        // one.
        for (const std::string& t : messages_.texts)
            if (t.find(text) != std::string::npos) return true;
        return false;
    }
    Distr_Update_Messages messages_;
};

TEST_P(Distr_Update_Form_Test, TelephoneMustBeEmptyOrElevenDigits) {
    auto form = update_form<TP_DS_DISTR_CONTACT_UPDATE>();
    // The last two refused numbers are eleven characters long, but one holds a blank and the other
    // a plus sign, so length alone does not pass. "0123456789" has digits only but is one short.
    const std::vector<std::pair<const char*, bool>> cases = {{"01234567890", true},
                                                             {"", true},
                                                             {"0123456789", false},
                                                             {"0123 567890", false},
                                                             {"+0123456789", false}};
    for (const auto& [phone, accepted] : cases) {
        form->TELEPHONE->set_AsText(phone);
        // Reset for each number, so that one refusal does not carry over to the next case.
        T_Logic ok = Logic_True;
        form->TELEPHONEValidate(form->TELEPHONE, ok);
        EXPECT_EQ(ok == Logic_True, accepted) << phone;
    }
    EXPECT_EQ(messages_.texts.size(), 3u);  // 20084 for each refusal
}

TEST_P(Distr_Update_Form_Test, OnlyTheCentresDistributorsWhileTheParameterIsOff) {
    auto form = update_form<TP_DS_DISTR_UPDATE>();
    EXPECT_EQ(form->SERVICE_CENTER->AsText(), "1");
    EXPECT_EQ(form->DISTR_ID->SQL_Where(), "A.SERVICE_CENTER=\"1\"");
    EXPECT_TRUE(choose(*form, "D02"));
    EXPECT_EQ(form->SHORT_NAME->AsText(), "Name D02");
    EXPECT_EQ(form->ADDRESS->AsText(), "Old Street");
    EXPECT_FALSE(choose(*form, "D03"));  // centre 40
    // Checked before NOBODY is tried, so the message belongs to D03: a distributor of another
    // centre is refused as if he did not exist.
    EXPECT_TRUE(told("Code Does Not Exist In Master File"));
    EXPECT_FALSE(choose(*form, "NOBODY"));

    param("DS_CAN_UPDATE_DISTR_DATA", "NO", "1");
    // A second form is made after the parameter is stored. Its filter is empty and it takes D03,
    // which the first form refused.
    auto open = update_form<TP_DS_DISTR_UPDATE>();
    EXPECT_EQ(open->DISTR_ID->SQL_Where(), "");
    EXPECT_TRUE(choose(*open, "D03"));
}

TEST_P(Distr_Update_Form_Test, ProcessWritesThePersonalDataWithTodaysRenewal) {
    auto form = update_form<TP_DS_DISTR_UPDATE>();
    // Processing needs a chosen distributor, so the test stops here if D02 is refused.
    ASSERT_TRUE(choose(*form, "D02"));
    form->E_MAIL->set_AsText("d02@example.com");
    form->ADDRESS->set_AsText("New Street");
    form->BANK_AC->set_AsText("BANK-7");
    form->TAX_NO->set_AsText("TAX-9");
    form->Do_Process(nullptr);
    EXPECT_EQ(column("D02", "E_MAIL"), "d02@example.com");
    EXPECT_EQ(column("D02", "ADDRESS"), "New Street");
    // The column names differ from the edits: BANK_AC is stored in SM_ID and TAX_NO in AP_AC_ID.
    EXPECT_EQ(column("D02", "SM_ID"), "BANK-7");
    EXPECT_EQ(column("D02", "AP_AC_ID"), "TAX-9");
    // The telephone was not typed in this test, so it must come through the update with its
    // starting value.
    EXPECT_EQ(column("D02", "TELEPHONE"), "01000000000");
    // Only the first ten characters are compared, which leaves out any time of day after the date.
    EXPECT_EQ(column("D02", "LAST_RENEWAL_DATE").substr(0, 10), Today_Date_Text());
    EXPECT_EQ(form->DISTR_ID->AsText(), "");  // cleared after the process
    // Clearing after the process spares the centre, so the next distributor can be entered under
    // it.
    EXPECT_EQ(form->SERVICE_CENTER->AsText(), "1");
}

TEST_P(Distr_Update_Form_Test, ContactFormChangesTelephoneAndFaxOnly) {
    auto form = update_form<TP_DS_DISTR_CONTACT_UPDATE>();
    // The contact form goes through the same choose(), which takes a TP_DS_DISTR_UPDATE, so it
    // shares that form's id check.
    ASSERT_TRUE(choose(*form, "D02"));
    form->TELEPHONE->set_AsText("01234567890");
    form->FAX->set_AsText("F1");
    form->Do_Process(nullptr);
    EXPECT_EQ(column("D02", "TELEPHONE"), "01234567890");
    EXPECT_EQ(column("D02", "FAX"), "F1");
    EXPECT_EQ(column("D02", "ADDRESS"), "Old Street");
    EXPECT_EQ(column("D02", "SERVICE_CENTER"), "1");
    // Besides the two typed fields, this form also moves the renewal date to today, as the
    // personal data form does.
    EXPECT_EQ(column("D02", "LAST_RENEWAL_DATE").substr(0, 10), Today_Date_Text());
}

INSTANTIATE_TEST_SUITE_P(Backends, Distr_Update_Form_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
