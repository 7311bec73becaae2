// Tests of finding a document's print layout in the session's folder: the name itself, else its
// language variant; a record printed by a missing layout, without a device or on a device that
// cannot start a document prints nothing and answers '0'.
#include "output/preprint_layouts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/basic_sessions.h"
#include "core/field_records.h"
#include "output/layout_items.h"
#include "tests/output/layout_fakes.h"
#include "tests/temp_folders.h"

namespace qzv {
namespace {

class Preprint_Layouts : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = (test::temp_folder() / "preprint").string();
        std::filesystem::create_directories(dir_ + "/PrePrn");
        Set_Session_Path(sid_, dir_ + "/");
    }
    void TearDown() override {
        Set_Session_Path(sid_, "");
        std::filesystem::remove_all(dir_);
    }
    void layout(const std::string& name) { std::ofstream(dir_ + "/PrePrn/" + name + ".ini") << ""; }

    Basic_Session_Hold session_{Default_Session_Id()};
    std::string sid_ = Default_Session_Id();
    std::string dir_;
};

TEST_F(Preprint_Layouts, TheNameItselfElseItsLanguageVariant) {
    layout("CA_STK_INV");
    layout("CHANGE_NEW_INV_E");
    EXPECT_EQ(Preprint_Layout_File(sid_, "CA_STK_INV", ARABIC), "CA_STK_INV");
    EXPECT_EQ(Preprint_Layout_File(sid_, "CHANGE_NEW_INV", LATIN), "CHANGE_NEW_INV_E");
    EXPECT_EQ(Preprint_Layout_File(sid_, "CHANGE_NEW_INV", ARABIC), "");
    EXPECT_EQ(Preprint_Layout_File(sid_, "CR_STK_INV", LATIN), "");
}

TEST_F(Preprint_Layouts, ARecordPrintsOnlyByAnExistingLayout) {
    O_Flds record;
    record.Add_Text_Fld("DOC_ID", "0100071");
    bool printers = true;
    int begun = 0;
    Set_Layout_Device_Maker([&](T_Printing_Device) {
        auto device = std::make_unique<test::Recording_Device>();
        device->Printers = printers;
        ++begun;
        return std::unique_ptr<Layout_Device>(std::move(device));
    });
    EXPECT_EQ(Print_Preprinted_Flds(sid_, record, "DISTR_INVOICE", pdPrinter), Logic_False);
    EXPECT_EQ(begun, 0);
    layout("DISTR_INVOICE");
    EXPECT_EQ(Print_Preprinted_Flds(sid_, record, "DISTR_INVOICE", pdPrinter), Logic_True);
    // A device that cannot start a document (no printer) prints nothing: no success.
    printers = false;
    EXPECT_EQ(Print_Preprinted_Flds(sid_, record, "DISTR_INVOICE", pdPrinter), Logic_False);
    EXPECT_EQ(begun, 2);
    // Without a device maker nothing can print.
    Set_Layout_Device_Maker(nullptr);
    EXPECT_EQ(Print_Preprinted_Flds(sid_, record, "DISTR_INVOICE", pdPrinter), Logic_False);
    // A record's layout is taken by its name only.
    layout("DS_SHIPMENT_WEIGHT_A");
    EXPECT_EQ(Print_Preprinted_Flds(sid_, record, "DS_SHIPMENT_WEIGHT", pdPrinter), Logic_False);
}

}  // namespace
}  // namespace qzv
