// Tests of finding a document's print layout in the session's folder: the name itself, else its
// language variant; a record printed by a missing layout prints nothing and answers '0'.
#include "output/preprint_layouts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/basic_sessions.h"
#include "core/field_records.h"

namespace qzv {
namespace {

class Preprint_Layouts : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ =
            (std::filesystem::temp_directory_path() /
             ("qzv_preprint_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed())))
                .string();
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
    EXPECT_EQ(Print_Preprinted_Flds(sid_, record, "DISTR_INVOICE", pdPrinter), Logic_False);
    layout("DISTR_INVOICE");
    EXPECT_EQ(Print_Preprinted_Flds(sid_, record, "DISTR_INVOICE", pdPrinter), Logic_True);
    // A record's layout is taken by its name only.
    layout("DS_SHIPMENT_WEIGHT_A");
    EXPECT_EQ(Print_Preprinted_Flds(sid_, record, "DS_SHIPMENT_WEIGHT", pdPrinter), Logic_False);
}

}  // namespace
}  // namespace qzv
