// The choice among a report form's print layouts: OK prints the selected layout (the first when
// none is selected), a listed layout that is missing falls back to the form's own layout, and
// cancelling prints nothing.
#include "output/desktop/report_preprint_form.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/basic_sessions.h"
#include "reports/engine/report.h"
#include "tests/output/layout_fakes.h"
#include "tests/temp_folders.h"
#include "ui/controls/buttons.h"
#include "ui/controls/list_boxes.h"

namespace qzv {
namespace {

class Rep_Preprint_Dialog : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = (test::temp_folder() / "rep_preprint_dialog").string();
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ + "/PrePrn");
        Set_Session_Path(sid_, dir_ + "/");
        report_ = plat::Owned<O_Report>(plat::Make<O_Report>(nullptr));
        std::ofstream(dir_ + "/PrePrn/ONE.ini") << "[MAIN]\nC=1\n";
        entries_.Add_Owned(entry("ONE", "One"));
        entries_.Add_Owned(entry("GONE", "Gone"));
    }
    void TearDown() override {
        report_.reset();
        Set_Session_Path(sid_, "");
        std::filesystem::remove_all(dir_);
    }
    static std::unique_ptr<O_Form_Preprint> entry(const char* layout, const char* text) {
        auto e = std::make_unique<O_Form_Preprint>();
        e->File_Name = layout;
        e->ADescr = e->LDescr = text;
        return e;
    }
    plat::Owned<TChoose_Rep_Preprint> dialog() {
        plat::Owned<TChoose_Rep_Preprint> d(plat::Make<TChoose_Rep_Preprint>(nullptr));
        d->set_session_id(sid_);
        d->Form = {.Session_Id = sid_,
                   .Report = report_.get(),
                   .Items = report_.get(),
                   .Language = LATIN,
                   .Component_Name = "R_SALES",
                   .Form_Name = "R_SALES",
                   .On_Printer = {}};
        d->Device = &device_;
        d->Start_Form(d.get());
        d->Load_Entries(entries_);
        return d;
    }

    Basic_Session_Hold session_{Default_Session_Id()};
    std::string sid_ = Default_Session_Id();
    std::string dir_;
    plat::Owned<O_Report> report_;
    O_Form_Preprint_Entries entries_;
    test::Recording_Device device_;
};

TEST_F(Rep_Preprint_Dialog, OkPrintsTheSelectedLayoutOrFallsBackCancelPrintsNothing) {
    auto first = dialog();
    EXPECT_EQ(first->Items_List->Get_LItem(1), "Gone");
    first->OK_BtnClick(first->OK_Btn);  // none selected: the first
    EXPECT_EQ(first->OK_Close, Logic_True);
    EXPECT_EQ(device_.Begins, 1);

    // A listed layout whose file is gone, and no layout of the form: nothing printed.
    auto gone = dialog();
    gone->Items_List->set_Selected_Item(1);
    gone->OK_BtnClick(gone->OK_Btn);
    EXPECT_EQ(gone->OK_Close, Logic_False);
    EXPECT_EQ(device_.Begins, 1);
    // With the form's own layout, that one prints.
    std::ofstream(dir_ + "/PrePrn/R_SALES.ini") << "[MAIN]\nC=1\n";
    auto fallback = dialog();
    fallback->Items_List->set_Selected_Item(1);
    fallback->OK_BtnClick(fallback->OK_Btn);
    EXPECT_EQ(fallback->OK_Close, Logic_True);
    EXPECT_EQ(device_.Begins, 2);

    auto cancelled = dialog();
    cancelled->O_UserBtn1Click(cancelled->O_UserBtn1);
    EXPECT_EQ(cancelled->OK_Close, Logic_False);
    EXPECT_EQ(device_.Begins, 2);
}

}  // namespace
}  // namespace qzv
