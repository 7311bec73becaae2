// Tests of the print entry points as a table over the layout files present: a layout by name or
// its language variant, unsaved data a form does not print, the choice among a ".Prp" list's
// layouts (in reverse file order, another company's left out), a list entry naming a missing
// file, no layout at all (the form as laid out); with what printed and the answers. Then the
// choice dialog's empty confirmation and a file print's default name.
#include "output/desktop/form_preprint.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "data/message_boxes.h"
#include "output/desktop/choose_preprint.h"
#include "tests/temp_folders.h"
#include "tests/ui/controls/desktop_test_support.h"
#include "tests/ui/controls/modal_run_support.h"
#include "ui/controls/buttons.h"
#include "ui/controls/check_list_box.h"

namespace qzv {
namespace {

// Adds nothing to o_preForm but its constructors. Inherited constructors keep the access they have
// in o_preForm, whatever section the using-declaration stands in.
class Printing_Form : public o_preForm {
protected:
    using o_preForm::o_preForm;
};

// Stands in for the operator: keeps the text of each message and answers Logic_True at once, so a
// print that raises a message runs on without anyone to press a button.
struct Preprint_Presenter : Message_Presenter {
    T_Logic Present(T_Language, const std::string& text, const std::string&, int) override {
        shown.push_back(text);
        return Logic_True;
    }
    std::vector<std::string> shown;
};

// Runs the print entry points against real files in a temporary PrePrn folder, with both printers
// replaced by recorders. A test puts files in place, calls an entry point, then compares printed_
// with the layouts it expects, in order; "AS LAID OUT" marks the form printed without a layout.
class Form_Preprint : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = (test::temp_folder() / "form_preprint").string();
        // Whatever an interrupted run left behind would count as layouts present, so the folder is
        // emptied before it is made.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ + "/PrePrn");
        // The session path ends in a slash because folder names such as "Temp/" follow it
        // directly.
        Set_Session_Path(sid_, dir_ + "/");
        // Company "01" is what makes a list line starting with "02" belong to another company.
        Set_Session_Comp_Id(sid_, "01");
        Set_Session_User_Id(sid_, "ALI");
        form_->set_Name("CUST_FORM");
        form_->set_session_id(sid_);
        Set_Message_Presenter(&presenter_);
        // The setter hands back the printer it replaces; that one is kept for TearDown. The
        // recorder notes the copies only above one, so two copies of CA_STK_INV read "CA_STK_INV
        // x2" and a single one reads just the name.
        kept_layout_ =
            Set_Preprint_Layout_Printer([this](o_preForm&, std::string_view layout,
                                               T_Printing_Device, int copies, Text_Lines* files) {
                printed_.push_back(std::string(layout) +
                                   (copies > 1 ? " x" + std::to_string(copies) : ""));
                // The list works both ways: it brings in the wanted file names and takes back
                // those written. The incoming names are copied before the list is cleared, since
                // the file print test checks both sides.
                if (files != nullptr) {
                    given_files_ = *files;
                    files->clear();
                    files->add(std::string(layout) + "_1.PNG");
                }
                return Logic_True;
            });
        kept_laid_out_ =
            Set_Form_As_Laid_Out_Printer([this](o_preForm&, T_Printing_Device, Text_Lines*) {
                printed_.push_back("AS LAID OUT");
                return Logic_True;
            });
    }
    void TearDown() override {
        // Both recorders capture this fixture, and the presenter is one of its members, so none of
        // them may stay registered once the test object is gone.
        Set_Preprint_Layout_Printer(kept_layout_);
        Set_Form_As_Laid_Out_Printer(kept_laid_out_);
        Set_Message_Presenter(nullptr);
        Set_Session_Path(sid_, "");
        std::filesystem::remove_all(dir_);
    }
    // Rebuilds PrePrn from nothing, so a case sees its own layouts and none of the case before. An
    // empty prp writes no list file at all, which is a different case from an empty list.
    void files(const std::vector<std::string>& layouts, const std::string& prp) {
        std::filesystem::remove_all(dir_ + "/PrePrn");
        std::filesystem::create_directories(dir_ + "/PrePrn");
        for (const std::string& name : layouts)
            std::ofstream(dir_ + "/PrePrn/" + name + ".ini") << "[MAIN]\n";
        if (!prp.empty()) std::ofstream(dir_ + "/PrePrn/CUST_FORM.Prp") << prp;
    }

    // Declared first, so it is constructed before the other members and destroyed after them,
    // form_ included.
    Basic_Session_Hold session_{Default_Session_Id()};
    std::string sid_ = Default_Session_Id();
    std::string dir_;
    plat::Owned<Printing_Form> form_{plat::Make<Printing_Form>(nullptr)};
    Preprint_Presenter presenter_;
    std::vector<std::string> printed_;
    Text_Lines given_files_;
    T_Preprint_Layout_Printer kept_layout_;
    T_Form_As_Laid_Out_Printer kept_laid_out_;
};

using Dialog_Action = std::function<void(TChoose_Preprint&)>;

// Each row of the table sets up files, language and unsaved state, makes one call, and checks four
// things: the answer, whether the dialog showed, what it offered and what was printed.
TEST_F(Form_Preprint, WhatPrintsForTheFilesPresent) {
    const auto by_name = [](o_preForm& f) {
        return Print_Preprinted_Form(f, "CA_STK_INV", pdPrinter, 2, nullptr);
    };
    const auto choose = [](o_preForm& f) { return Print_Form_Choose_Preprint_Default(f); };
    const Dialog_Action all = [](TChoose_Preprint& d) {
        d.SELECT_ALL_BTN->Click();
        d.OK_Btn->Click();
    };
    // Index 1 is the second line offered. The dialog lists L3 before L1, so this picks L1, the
    // first line of the file.
    const Dialog_Action second = [](TChoose_Preprint& d) {
        d.ITEMS_LIST->set_checked(1, true);
        d.OK_Btn->Click();
    };
    const Dialog_Action cancel = [](TChoose_Preprint& d) { d.Cancel_Btn->Click(); };
    // The first field can name a company and the fourth names the layout. With company "01" the
    // "02" line drops out, while "NO" and an empty field do not exclude theirs; the remaining two
    // are offered from the last line up: L3, L1.
    const std::string three_lines = "NO;NO;;L1;;First\n02;;;L2;;Other company\n;;;L3;;Third\n";
    struct Case {
        const char* name;
        std::vector<std::string> layouts;
        std::string prp;
        T_Language language = LATIN;
        bool unsaved = false;
        std::function<T_Logic(o_preForm&)> call;
        Dialog_Action dialog;  // none: the dialog must not show
        std::vector<std::string> printed;
        T_Logic answer = Logic_True;
    };
    // Some answers are easy to mix up. Unsaved data gives Preprint_Refused when a layout is asked
    // for by name, but Logic_True with nothing printed through the choice. A cancelled choice also
    // answers Logic_True. The language variant must match: "_E" serves LATIN and is not taken for
    // ARABIC, which finds "_A".
    const Case cases[] = {
        {"N", {"CA_STK_INV"}, "", LATIN, false, by_name, {}, {"CA_STK_INV x2"}, Logic_True},
        {"N_E only, second language",
         {"CA_STK_INV_E"},
         "",
         LATIN,
         false,
         by_name,
         {},
         {"CA_STK_INV_E x2"},
         Logic_True},
        {"N_E only, first language",
         {"CA_STK_INV_E"},
         "",
         ARABIC,
         false,
         by_name,
         {},
         {},
         Logic_False},
        {"unsaved data not printed",
         {"CA_STK_INV"},
         "",
         LATIN,
         true,
         by_name,
         {},
         {},
         Preprint_Refused},
        {"two of three offered, both chosen",
         {"L1", "L2", "L3", "CUST_FORM"},
         three_lines,
         LATIN,
         false,
         choose,
         all,
         {"L3", "L1"},
         Logic_True},
        {"the second offered chosen",
         {"L1", "L2", "L3"},
         three_lines,
         LATIN,
         false,
         choose,
         second,
         {"L1"},
         Logic_True},
        {"the choice cancelled",
         {"L1", "L3"},
         three_lines,
         LATIN,
         false,
         choose,
         cancel,
         {},
         Logic_True},
        {"one entry prints at once",
         {"L1", "CUST_FORM"},
         ";;;L1;;Only\n",
         LATIN,
         false,
         choose,
         {},
         {"L1"},
         Logic_True},
        {"the entry's file missing",
         {"CUST_FORM"},
         ";;;MISSING;;Gone\n",
         LATIN,
         false,
         choose,
         {},
         {"CUST_FORM"},
         Logic_True},
        {"no list, the form's language variant",
         {"CUST_FORM_A"},
         "",
         ARABIC,
         false,
         choose,
         {},
         {"CUST_FORM_A"},
         Logic_True},
        {"nothing at all", {}, "", LATIN, false, choose, {}, {"AS LAID OUT"}, Logic_True},
        {"unsaved data, nothing at all", {}, "", LATIN, true, choose, {}, {}, Logic_True},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        files(c.layouts, c.prp);
        form_->set_Language(c.language);
        // An unsaved case needs both settings: changed data, and a form that does not print on
        // change. The other cases get the opposite of both, so no state carries over on the shared
        // form.
        form_->set_print_on_change(!c.unsaved);
        form_->set_DataChanged(c.unsaved ? Logic_True : Logic_False);
        printed_.clear();
        std::vector<std::string> offered;
        // The offered lines are copied before the action runs, because the action ends by closing
        // the dialog.
        test::Modal_Watch<TChoose_Preprint> watch([&](TChoose_Preprint& d) {
            for (int i = 0; i < d.ITEMS_LIST->Items_Count(); ++i)
                offered.push_back(d.ITEMS_LIST->Items_Buffer()[i]);
            if (c.dialog) c.dialog(d);
        });
        EXPECT_EQ(c.call(*form_), c.answer);
        // An empty action turns into false, so a dialog that appears in a case without one fails
        // here, as does a missing dialog in a case that has one.
        EXPECT_EQ(watch.Seen(), static_cast<bool>(c.dialog));
        if (c.dialog) {
            // One expected list is enough because the cases with an action all use three_lines.
            EXPECT_EQ(offered, (std::vector<std::string>{"L3", "L1"}));
        }
        EXPECT_EQ(printed_, c.printed);
    }
}

TEST_F(Form_Preprint, TheChoiceWithNothingCheckedSaysSoAndStays) {
    files({"L1", "L3"}, ";;;L1;;First\n;;;L3;;Third\n");
    form_->set_Language(LATIN);
    test::Modal_Watch<TChoose_Preprint> watch([this](TChoose_Preprint& d) {
        EXPECT_EQ(d.Caption(), "Choose Preprint");
        EXPECT_EQ(d.ITEMS_LIST->Items_Count(), 2);
        // With nothing checked, OK must leave the dialog open and give one message. The second OK,
        // after a line is checked, is the one that ends the dialog.
        d.OK_Btn->Click();
        ASSERT_EQ(presenter_.shown.size(), 1u);
        // Searches within the message, so any text around that of -1235 does not matter.
        EXPECT_NE(presenter_.shown[0].find(Get_LMessage_Text(-1235)), std::string::npos);
        EXPECT_TRUE(d.Visible());
        d.ITEMS_LIST->set_checked(0, true);
        d.OK_Btn->Click();
    });
    EXPECT_EQ(Print_Form_Choose_Preprint_Default(*form_), Logic_True);
    EXPECT_TRUE(watch.Seen());
    EXPECT_EQ(printed_, (std::vector<std::string>{"L3"}));
}

TEST_F(Form_Preprint, ALayoutNotPrintedAnswersZeroAndNothingElsePrints) {
    // The engine answers '0' when the operator cancels the print dialog.
    Set_Preprint_Layout_Printer(
        [this](o_preForm&, std::string_view layout, T_Printing_Device, int, Text_Lines*) {
            printed_.push_back(std::string(layout));
            return Logic_False;
        });
    files({"CUST_FORM", "L1"}, ";;;L1;;One\n");
    EXPECT_EQ(Print_Preprinted_Layout(*form_, "CUST_FORM"), Logic_False);
    EXPECT_EQ(Print_Form_Preprinted_Default(*form_), Logic_False);
    // The second CUST_FORM comes from the default print, which takes the layout named after the
    // form even though the list names L1.
    EXPECT_EQ(printed_, (std::vector<std::string>{"CUST_FORM", "CUST_FORM"}));
    // The single listed layout was found: neither the form's own layout nor the form as laid
    // out follows it.
    printed_.clear();
    // The choice answers Logic_True here although the layout's printer answered Logic_False; only
    // the two calls above pass that answer on.
    EXPECT_EQ(Print_Form_Choose_Preprint_Default(*form_), Logic_True);
    EXPECT_EQ(printed_, (std::vector<std::string>{"L1"}));
}

TEST_F(Form_Preprint, AFilePrintGetsADefaultNameAndHandsBackTheFilesWritten) {
    files({"CUST_FORM"}, "");
    Text_Lines written;
    // Called with an empty list, so the default name has to be supplied before the recorder sees
    // it.
    EXPECT_EQ(Print_Form_Choose_Preprint(*form_, pdFile, &written), Logic_True);
    ASSERT_EQ(given_files_.count(), 1);
    // A search from position 0 that must match at 0 is a test for the beginning of the name: the
    // default lies in the session's Temp folder.
    EXPECT_EQ(given_files_[0].rfind(dir_ + "/Temp/", 0), 0u) << given_files_[0];
    EXPECT_EQ(given_files_[0].substr(given_files_[0].size() - 4), ".JPG");
    // The caller's list ends up with the recorder's name instead of the default; text() ends each
    // line with CR LF.
    EXPECT_EQ(written.text(), "CUST_FORM_1.PNG\r\n");

    // A name given is kept as the default.
    written.clear();
    written.add("/x/page.JPG");
    Print_Form_Choose_Preprint(*form_, pdFile, &written);
    EXPECT_EQ(given_files_.text(), "/x/page.JPG\r\n");

    // Without the page engine a found layout prints nothing and answers '0'.
    Set_Preprint_Layout_Printer(nullptr);
    printed_.clear();
    // With no layout printer the two entry points part ways: the print by name answers
    // Logic_False, while the choice falls through to the form as laid out and answers for that.
    EXPECT_EQ(Print_Preprinted_Layout(*form_, "CUST_FORM"), Logic_False);
    EXPECT_EQ(Print_Form_Choose_Preprint_Default(*form_), Logic_True);
    EXPECT_EQ(printed_, (std::vector<std::string>{"AS LAID OUT"}));

    // The form as laid out not printed (no printer): the print answers '0'.
    Set_Form_As_Laid_Out_Printer(
        [](o_preForm&, T_Printing_Device, Text_Lines*) { return Logic_False; });
    EXPECT_EQ(Print_Form_Choose_Preprint_Default(*form_), Logic_False);
}

}  // namespace
}  // namespace qzv
