// Offscreen tests of the distributor extra-data dialog on SQLite and MariaDB: by the country it
// offers the bank (and in "IND" the tax group, kept in TAX_IDENT), leaves controls out of the
// record or keeps them while hidden; it saves and reads the distributor's row, and does nothing
// without the table.
#include "directsales/desktop/distr_extra_form.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/main_settings.h"
#include "data/table_registry.h"
#include "directsales/kernel/distr_extra_data.h"
#include "directsales/kernel/ds_module_state.h"
#include "tests/db/db_fixture.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/typed_edits.h"

namespace qzv::test {
namespace {

// Runs the extra-data dialog against a newly made database and compares its controls and return
// codes with what the table then holds. A test opens a dialog for a country code, fills its
// controls and calls save, read or delete. The distributor number is not in the dialog: it comes
// from a separate edit control that the fixture owns and the dialog points to. The country lives
// in the global DS_Country() and the table's presence mark in the session's registry, so both are
// put back after each test.
class Distr_Extra_Form : public Db_Test {
protected:
    void SetUp() override {
        Db_Test::SetUp();
        if (HasFatalFailure()) return;
        Main_Data().env_type = etdesktop;
        ASSERT_EQ(make_new_database(), 0);
        distr_.reset(plat::Make<O_EDIT>(nullptr));
        distr_->set_AsText("01000001");
    }
    void TearDown() override {
        // TearDown runs even when SetUp stopped early, so the table info may not be there. The
        // mark has to be reset because one test sets it to ltOff.
        if (O_Table_Info* info = Get_Table_Info(sid_, Distr_Extra_Table))
            info->set_Table_Is_Exist(ltNon);
        DS_Country().clear();
        distr_.reset();
        Db_Test::TearDown();
    }

    // The country must stand in DS_Country() before FormStart, and distr_ctrl must be set before
    // any save, read or delete. The dialog holds a plain pointer to distr_, so it must be
    // destroyed before the fixture releases that control; the tests keep it in a local variable
    // for this.
    plat::Owned<TDS_DISTR_EXTRA_Data> open(const char* country) {
        DS_Country() = country;
        plat::Owned<TDS_DISTR_EXTRA_Data> form{plat::Make<TDS_DISTR_EXTRA_Data>(nullptr)};
        form->set_session_id(sid_);
        form->distr_ctrl = distr_.get();
        form->FormStart(form.get());
        return form;
    }
    // TAX_IDENT and DS_TAX_GROUP get different values on purpose: the TAX_IDENT column then tells
    // which control was written, "T-1" or "G-1".
    static void fill(TDS_DISTR_EXTRA_Data& form) {
        form.BANK_AC->set_AsText("B-1");
        form.DS_BANK->set_AsText("NBE");
        form.TAX_IDENT->set_AsText("T-1");
        form.DS_TAX_GROUP->set_AsText("G-1");
        form.UNIQUE_IDENT->set_AsText("U-1");
    }
    // Gives "(none)" when the distributor has no row, which keeps a missing row apart from a row
    // whose column is empty.
    std::string column(const char* name) {
        auto r = outside_.open_query("SELECT " + std::string(name) + " AS V FROM " +
                                     phys(Distr_Extra_Table) + " WHERE DISTR_ID='01000001'");
        return r->eof() ? "(none)" : r->value("V").as_text();
    }

    plat::Owned<O_EDIT> distr_;
};

// The controls each country shows and keeps in the record, and what its save writes.
TEST_P(Distr_Extra_Form, TheCountryChoosesWhatIsOfferedAndSaved) {
    struct Case {
        const char* country;
        std::set<std::string> shown;
        std::set<std::string> saved;
        // Null means that the column is not checked for this country.
        const char* tax_ident;
        const char* unique_ident;
    };
    const std::set<std::string> bank = {"DS_BANK", "BANK_AC", "BANK_AC_NAME"};
    const std::set<std::string> every = {
        "JOIN_DATE", "TAX_IDENT_END_DATE", "TAX_IDENT", "DS_TAX_GROUP",     "UNIQUE_IDENT",
        "BANK_AC",   "BANK_AC_NAME",       "DS_BANK",   "DISTR_TAX_STATUS", "DISTR_EXTRA_STATUS"};
    // With the tax group out of the record, the TAX_IDENT column can only take the "T-1" of its
    // own control.
    std::set<std::string> qvr_saved = every;
    qvr_saved.erase("DS_TAX_GROUP");
    // "EGY" expects an empty TAX_IDENT although fill() typed "T-1", because that control is not in
    // its record. "IND" leaves TAX_IDENT out as well but keeps DS_TAX_GROUP, whose "G-1" lands in
    // the column. "SAU" shows none of the listed controls and still saves them, so hidden and left
    // out are separate states.
    const Case cases[] = {
        {"EGY", bank, bank, "", ""},
        {"IND",
         {"DS_BANK", "BANK_AC", "BANK_AC_NAME", "DS_TAX_GROUP"},
         {"DS_BANK", "BANK_AC", "BANK_AC_NAME", "DS_TAX_GROUP"},
         "G-1",
         ""},
        {"QVR", bank, qvr_saved, "T-1", "U-1"},
        {"SAU", {}, every, nullptr, "U-1"},
    };
    for (const Case& c : cases) {
        // All countries use the same distributor id, so a row left by the previous one could
        // supply values that this save did not write.
        outside_.execute("DELETE FROM " + phys(Distr_Extra_Table));
        plat::Owned<TDS_DISTR_EXTRA_Data> form = open(c.country);
        for (const std::string& id : every) {
            // The strings in the set are component names; a misspelt one stops the test here
            // instead of being used as a null pointer.
            auto* control = dynamic_cast<O_Control*>(form->Find_Component(id));
            ASSERT_NE(control, nullptr) << id;
            EXPECT_EQ(control->Visible(), c.shown.count(id) == 1) << c.country << " " << id;
            EXPECT_EQ(control->Saved2Disk(), c.saved.count(id) == 1) << c.country << " " << id;
        }
        fill(*form);
        ASSERT_EQ(form->save_distr_extra(), 0) << c.country;
        EXPECT_EQ(column("BANK_AC"), "B-1") << c.country;
        EXPECT_EQ(column("DS_BANK"), "NBE") << c.country;
        if (c.tax_ident != nullptr) {
            EXPECT_EQ(column("TAX_IDENT"), c.tax_ident) << c.country;
        }
        EXPECT_EQ(column("UNIQUE_IDENT"), c.unique_ident) << c.country;
    }
    // "EGY" leaves the statuses out of the record: the new row is registered.
    outside_.execute("DELETE FROM " + phys(Distr_Extra_Table));
    plat::Owned<TDS_DISTR_EXTRA_Data> egypt = open("EGY");
    fill(*egypt);
    ASSERT_EQ(egypt->save_distr_extra(), 0);
    EXPECT_EQ(column("DISTR_EXTRA_STATUS"), "REG");
}

// The stored row fills a new dialog; the delete removes it.
TEST_P(Distr_Extra_Form, TheRowFillsTheDialogAndIsDeleted) {
    plat::Owned<TDS_DISTR_EXTRA_Data> form = open("QVR");
    fill(*form);
    ASSERT_EQ(form->save_distr_extra(), 0);
    // A second dialog has had nothing typed into it, so the values checked below must come from
    // the stored row.
    plat::Owned<TDS_DISTR_EXTRA_Data> again = open("QVR");
    ASSERT_EQ(again->fill_distr_extra_data_form(), 0);
    EXPECT_EQ(again->BANK_AC->AsText(), "B-1");
    EXPECT_EQ(again->UNIQUE_IDENT->AsText(), "U-1");
    distr_->set_AsText("09999999");
    // No row was saved for this number, and the read reports that with -1225 instead of 0.
    EXPECT_EQ(again->fill_distr_extra_data_form(), -1225);
    // The delete takes its number from the same control, so the stored id must be back before it
    // runs.
    distr_->set_AsText("01000001");
    ASSERT_EQ(again->del_distr_extra(), 0);
    EXPECT_EQ(count(Distr_Extra_Table), 0);
}

// With the table gone, save, read and delete must each return 0 for all four countries, so callers
// see no error.
TEST_P(Distr_Extra_Form, WithoutTheTableTheDialogReadsAndWritesNothing) {
    outside_.execute("DROP TABLE " + phys(Distr_Extra_Table));
    // The registry is told separately, since the drop went straight to the database. A dialog that
    // still sent a statement would hit the missing table.
    Get_Table_Info(sid_, Distr_Extra_Table)->set_Table_Is_Exist(ltOff);
    for (const char* country : {"EGY", "IND", "QVR", "SAU"}) {
        plat::Owned<TDS_DISTR_EXTRA_Data> form = open(country);
        fill(*form);
        EXPECT_EQ(form->save_distr_extra(), 0) << country;
        EXPECT_EQ(form->fill_distr_extra_data_form(), 0) << country;
        EXPECT_EQ(form->del_distr_extra(), 0) << country;
        // The typed value is still there, so neither the read nor the delete cleared the control.
        EXPECT_EQ(form->BANK_AC->AsText(), "B-1") << country;
    }
}

// Each test runs once per backend name, so a change to the dialog has to hold on both databases.
INSTANTIATE_TEST_SUITE_P(Backends, Distr_Extra_Form, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
