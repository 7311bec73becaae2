// Tests of a form's marked controls kept as parameter rows, on SQLite and MariaDB: round trips
// for a user, a workstation and all users ("NO") with a two-valued and a memo control, saves with
// and without empty values, an unchanged value not validated again, the delete by company and
// key, a form without marked controls, and a password control stored coded.
#include "shell/desktop/form_param_values.h"

#include <gtest/gtest.h>

#include <string>

#include "core/main_settings.h"
#include "core/password_texts.h"
#include "tests/db/db_fixture.h"
#include "tests/ui/controls/control_test_support.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/control_lists.h"
#include "ui/forms/data_entry_form.h"
#include "ui/forms/dictionary_form.h"

namespace qzv {
namespace {

class Form_Param_Values : public test::Db_Test {
protected:
    // The tests count rows by user or parameter alone, and one of them drops the table, so they
    // must not share a database that already holds data.
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        // A fatal failure in the base SetUp returns only from that function; without this check
        // the form would be set up on a session that may not exist.
        if (HasFatalFailure()) return;
        Main_Data().env_type = etdesktop;
        form_.reset(plat::Make<O_Form>(nullptr));
        form_->set_session_id(sid_);
        form_->set_Name("Mail_Form");
        // Saved rows carry this as their MODULE_ID, which stored() checks on the rows it finds.
        form_->set_Owner_Module_Id("08");
        host_ = control("HOST_EDIT", "S_SMTP_HOST");
        titles_ = control("TITLES", "");
        // A control with two values has two field names in place of one, so it takes two parameter
        // rows. It was made with an empty field name for that reason.
        titles_->set_Single_Value(Logic_False);
        titles_->set_Fld_Name_Arab("S_TITLE_A");
        titles_->set_Fld_Name_Latin("S_TITLE_L");
        notes_ = control("NOTES", "S_NOTES");
        notes_->set_Data_Type(IS_MEMO);
        other_ = control("OTHER", "S_OTHER");
        other_->set_Saved2Disk(false);
    }
    void TearDown() override {
        // The form holds the session id of the fixture, so it is released before the base class
        // takes the database down.
        form_.reset();
        Db_Test::TearDown();
    }

    template <class Control = test::Counted_Test_Control>
    Control* control(const char* name, const char* fld_name) {
        auto* c = plat::Make<Control>(form_.get());
        c->set_Parent(form_.get());
        c->set_Name(name);
        c->SetBounds(10, 10 + 30 * form_->Form_Controls().count(), 200, 24);
        c->set_Saved2Disk(true);
        // An empty name leaves the field name unset, for a control that gets its Arabic and Latin
        // names separately.
        if (*fld_name != '\0') c->set_Fld_Name(fld_name);
        return c;
    }
    // The tag goes into each value, so a value loaded from another key's rows shows up at once.
    // The memo text spans two lines to prove that line breaks survive.
    void fill(const std::string& tag) {
        host_->set_AsText("smtp." + tag);
        titles_->set_AText("عنوان " + tag);
        titles_->set_LText("Title " + tag);
        notes_->set_AsText("line 1 " + tag + "\r\nline 2");
        other_->set_AsText("other " + tag);
    }
    void clear() {
        for (test::Test_Control* c : {host_, notes_, other_}) c->set_AsText("");
        titles_->set_AText("");
        titles_->set_LText("");
    }
    // PARAM_VAL of the row, "-" when there is none.
    std::string stored(const char* user, const char* id, const char* column = "PARAM_VAL") {
        auto r = outside_.open_query("SELECT " + std::string(column) + " AS V, MODULE_ID FROM " +
                                     phys("S_PARAM_TBL") + " WHERE COMP_NO='001' AND USER_NO='" +
                                     user + "' AND PARAM_ID='" + id + "'");
        // "-" tells a missing row from a row that holds an empty value, which
        // EmptyValuesAreSavedOnlyWhenIncluded depends on.
        if (r->eof()) return "-";
        EXPECT_EQ(r->value("MODULE_ID").as_text(), "08") << id;
        return r->value("V").as_text();
    }

    plat::Owned<O_Form> form_;
    // Owned by form_, so these pointers are dead once TearDown has reset it.
    test::Counted_Test_Control *host_ = nullptr, *titles_ = nullptr, *notes_ = nullptr,
                               *other_ = nullptr;
};

TEST_P(Form_Param_Values, RoundTripsForAUserAWorkstationAndAllUsers) {
    struct Case {
        const char* key;
        T_Logic (*save)(O_Form&);
        T_Logic (*load)(O_Form&);
    };
    const Case cases[] = {
        {"U1", [](O_Form& f) { return Save_Form_Values("U1", f, Logic_True); },
         [](O_Form& f) { return Load_Form_Values("U1", f); }},
        {"PC7", [](O_Form& f) { return Save_Form_Values("PC7", f, Logic_True); },
         [](O_Form& f) { return Load_Form_Values_Of_Machine("PC7", f); }},
        {"NO", Save_Form_Values_No_User, Load_Form_Values_No_User},
    };
    // All three keys are saved before the first load, so each load has to pick its own rows out of
    // the three sets.
    for (const Case& c : cases) {
        fill(c.key);
        ASSERT_EQ(c.save(*form_), Logic_True) << c.key;
    }
    EXPECT_EQ(stored("U1", "S_SMTP_HOST"), "smtp.U1");
    EXPECT_EQ(stored("U1", "S_TITLE_A"), "عنوان U1");
    EXPECT_EQ(stored("U1", "S_TITLE_L"), "Title U1");
    // The row of a memo holds this fixed word, not the text; the full text still comes back
    // through the load below.
    EXPECT_EQ(stored("U1", "S_NOTES"), "S_PARAM");
    EXPECT_EQ(count("S_PARAM_TBL", "PARAM_ID='S_OTHER'"), 0);
    for (const Case& c : cases) {
        clear();
        // Set after clear(), so that a load that touched the unmarked control would be noticed.
        other_->set_AsText("kept");
        ASSERT_EQ(c.load(*form_), Logic_True) << c.key;
        EXPECT_EQ(host_->AsText(), std::string("smtp.") + c.key);
        EXPECT_EQ(titles_->AText(), std::string("عنوان ") + c.key);
        EXPECT_EQ(titles_->LText(), std::string("Title ") + c.key);
        EXPECT_EQ(notes_->AsText(), std::string("line 1 ") + c.key + "\r\nline 2");
        EXPECT_EQ(other_->AsText(), "kept");
    }

    // Nothing stored under a key still answers '1' and leaves the controls alone.
    EXPECT_EQ(Load_Form_Values("U9", *form_), Logic_True);
    // "NO" was the last case loaded, so its values are the ones still showing.
    EXPECT_EQ(host_->AsText(), "smtp.NO");

    // The delete takes the key's rows of the form's ids only.
    EXPECT_EQ(Delete_Form_Values("U1", *form_), 0);
    EXPECT_EQ(count("S_PARAM_TBL", "USER_NO='U1'"), 0);
    // One row each for S_SMTP_HOST, S_TITLE_A, S_TITLE_L and S_NOTES makes four; the delete for U1
    // left them in place.
    EXPECT_EQ(count("S_PARAM_TBL", "USER_NO='PC7'"), 4);
    EXPECT_EQ(Delete_Form_Values_No_User(*form_), 0);
    EXPECT_EQ(stored("NO", "S_SMTP_HOST"), "-");
}

// A data-entry form that shows the stored values as its one record (the system parameters):
// the record exists exactly when values were found; a form
// of another kind keeps its record state.
TEST_P(Form_Param_Values, ADataEntryFormsRecordExistsWhenValuesWereFound) {
    plat::Owned<O_DEForm> entry{plat::Make<O_DEForm>(nullptr)};
    entry->set_session_id(sid_);
    entry->set_Owner_Module_Id("08");
    auto* host = plat::Make<test::Counted_Test_Control>(entry.get());
    host->set_Parent(entry.get());
    host->set_Name("HOST_EDIT");
    host->set_Saved2Disk(true);
    host->set_Fld_Name("S_SMTP_HOST");

    EXPECT_EQ(Load_Form_Values_No_User(*entry), Logic_True);
    // The answer of the load does not tell whether values were found: it is '1' here with nothing
    // stored. The record state does.
    EXPECT_EQ(entry->RecExist(), Logic_False);
    host->set_AsText("smtp.x");
    ASSERT_EQ(Save_Form_Values_No_User(*entry), Logic_True);
    host->set_AsText("");
    ASSERT_EQ(Load_Form_Values_No_User(*entry), Logic_True);
    EXPECT_EQ(host->AsText(), "smtp.x");
    EXPECT_EQ(entry->RecExist(), Logic_True);
    EXPECT_EQ(entry->footer_panel_label_ltext(), "Exist Record ");

    // Under a key with nothing stored, or once deleted, the record is new.
    EXPECT_EQ(Load_Form_Values("U9", *entry), Logic_True);
    EXPECT_EQ(entry->RecExist(), Logic_False);
    // Loads the stored values again after the miss under "U9", so that the new record seen below
    // is the result of the delete.
    ASSERT_EQ(Load_Form_Values_No_User(*entry), Logic_True);
    ASSERT_EQ(Delete_Form_Values_No_User(*entry), 0);
    ASSERT_EQ(Load_Form_Values_No_User(*entry), Logic_True);
    EXPECT_EQ(entry->RecExist(), Logic_False);
    EXPECT_EQ(entry->footer_panel_label_ltext(), "New Record ");

    // form_ is a plain O_Form: it finds values here, yet its record state stays as it was.
    fill("A");
    ASSERT_EQ(Save_Form_Values_No_User(*form_), Logic_True);
    ASSERT_EQ(Load_Form_Values_No_User(*form_), Logic_True);
    EXPECT_EQ(form_->RecExist(), Logic_False);
}

TEST_P(Form_Param_Values, EmptyValuesAreSavedOnlyWhenIncluded) {
    fill("A");
    ASSERT_EQ(Save_Form_Values("U1", *form_, Logic_True), Logic_True);
    host_->set_AsText("");
    titles_->set_LText("");
    // Without empty values the two emptied controls are passed over, so their rows keep the texts
    // of the first save.
    ASSERT_EQ(Save_Form_Values("U1", *form_, Logic_False), Logic_True);
    EXPECT_EQ(stored("U1", "S_SMTP_HOST"), "smtp.A");
    EXPECT_EQ(stored("U1", "S_TITLE_L"), "Title A");
    ASSERT_EQ(Save_Form_Values("U1", *form_, Logic_True), Logic_True);
    EXPECT_EQ(stored("U1", "S_SMTP_HOST"), "");
    EXPECT_EQ(stored("U1", "S_TITLE_L"), "");
    EXPECT_EQ(stored("U1", "S_TITLE_A"), "عنوان A");
}

TEST_P(Form_Param_Values, AnEqualValueIsNotSetOrValidatedAgain) {
    fill("A");
    ASSERT_EQ(Save_Form_Values("U1", *form_, Logic_True), Logic_True);
    // Differs from the stored "smtp.A" in case and outer spaces only, which the load takes as
    // equal.
    host_->set_AsText("  SMTP.a ");
    // Starts from zero so that only validations made by the load are counted.
    host_->validations = 0;
    ASSERT_EQ(Load_Form_Values("U1", *form_), Logic_True);
    // The leading spaces and the capitals show that the stored value was not put in; the trailing
    // space is already gone when the text is read.
    EXPECT_EQ(host_->AsText(), "  SMTP.a");
    EXPECT_EQ(host_->validations, 0);
    host_->set_AsText("changed");
    ASSERT_EQ(Load_Form_Values("U1", *form_), Logic_True);
    EXPECT_EQ(host_->AsText(), "smtp.A");
    EXPECT_EQ(host_->validations, 1);
}

TEST_P(Form_Param_Values, AFormWithoutMarkedControlsLoadsAndSavesNothing) {
    fill("A");
    for (test::Test_Control* c : {host_, titles_, notes_}) c->set_Saved2Disk(false);
    // Saving nothing counts as success, while the load below answers Logic_False when there is no
    // marked control to fill.
    EXPECT_EQ(Save_Form_Values("U1", *form_, Logic_True), Logic_True);
    EXPECT_EQ(count("S_PARAM_TBL", "USER_NO='U1'"), 0);
    EXPECT_EQ(Load_Form_Values("U1", *form_), Logic_False);
    EXPECT_EQ(host_->AsText(), "smtp.A");
    EXPECT_EQ(other_->AsText(), "other A");
    EXPECT_EQ(Delete_Form_Values("U1", *form_), 0);
}

TEST_P(Form_Param_Values, AFailedLoadPutsTheMarkedNonKeyControlsToTheirInitialValues) {
    fill("A");
    // A place in the key makes this a key control, which a failed load must leave as it is.
    host_->set_Tbl_Key_Order(1);
    // With the table gone the query itself fails, which is a different case from finding no rows.
    outside_.execute("DROP TABLE " + phys("S_PARAM_TBL"));
    titles_->validations = 0;
    EXPECT_EQ(Load_Form_Values("U1", *form_), Logic_False);
    EXPECT_EQ(host_->AsText(), "smtp.A");
    EXPECT_EQ(titles_->LText(), "");
    EXPECT_EQ(notes_->AsText(), "");
    EXPECT_EQ(other_->AsText(), "other A");
    // At least one, because the test does not fix how often resetting both values validates the
    // control.
    EXPECT_GE(titles_->validations, 1);
}

TEST_P(Form_Param_Values, APasswordIsStoredCodedAndHandedBackCoded) {
    // Two kinds of password control are compared: this edit keeps its own buffer coded, while the
    // plain one below holds readable text that is coded on saving and decoded on loading.
    auto* secret = control<O_EDIT>("TOKEN_EDIT", "S_WHATS_TOKEN");
    secret->set_Edit_Coded(true);
    secret->Force_Mode(CONTROL_IS_PASSWORD);
    auto* plain = control<test::Counted_Test_Control>("PASS_EDIT", "S_SMTP_USER_PASSWORD");
    plain->set_mode(CONTROL_IS_PASSWORD);
    plain->set_Ctrl_Org_Mode(CONTROL_IS_PASSWORD);

    // Typed into the coded edit: the buffer holds it coded in the case typed.
    for (char ch : std::string("Tok3nXy")) {
        char32_t key = static_cast<unsigned char>(ch);
        secret->EDIT()->KeyPress(key);
    }
    plain->set_AsText("Pa55word");
    ASSERT_EQ(Save_Form_Values_No_User(*form_), Logic_True);
    const std::string token_row = stored("NO", "S_WHATS_TOKEN");
    const std::string pass_row = stored("NO", "S_SMTP_USER_PASSWORD");
    EXPECT_EQ(token_row.find("Tok3nXy"), std::string::npos);
    EXPECT_EQ(pass_row.find("Pa55word"), std::string::npos);
    // Equal to a single coding, so the save did not code the already coded buffer a second time.
    EXPECT_EQ(token_row, Code_Password("Tok3nXy"));
    EXPECT_EQ(Decode_Password(pass_row), "Pa55word");

    // Read back: the coded edit keeps the coded text and shows nothing; saved untouched, the
    // row stays as it was.
    secret->LValue()->set_AsText("");
    plain->set_AsText("");
    ASSERT_EQ(Load_Form_Values_No_User(*form_), Logic_True);
    EXPECT_EQ(secret->LValue()->AsText(), token_row);
    EXPECT_EQ(secret->EDIT()->Text(), "");
    EXPECT_EQ(plain->AsText(), "Pa55word");
    // Saves straight after the load with nothing typed: coding the loaded token again would change
    // its row.
    ASSERT_EQ(Save_Form_Values_No_User(*form_), Logic_True);
    EXPECT_EQ(stored("NO", "S_WHATS_TOKEN"), token_row);
    EXPECT_EQ(stored("NO", "S_SMTP_USER_PASSWORD"), pass_row);
}

// Runs each test above once per database.
INSTANTIATE_TEST_SUITE_P(Backends, Form_Param_Values, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
