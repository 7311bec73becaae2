// Tests of the invoice numbering after the program's start on a new database, on both engines:
// with the branch prefix stored as a parameter, the start's parameter load and the documents'
// numbering set-up, an invoice saved without a number numbers itself under the branch prefix.
#include <gtest/gtest.h>

#include <string>

#include "core/basic_sessions.h"
#include "data/message_boxes.h"
#include "dictionary/data_modules.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/module_registration.h"
#include "directsales/kernel/document_setup.h"
#include "directsales/kernel/ds_document_dicts.h"
#include "directsales/kernel/sa_params.h"
#include "invoices/ds_abs_inv.h"
#include "tests/directsales/kernel/ds_fixture.h"
#include "tests/shell/password_test_support.h"

namespace qzv {
namespace {

// Takes one invoice of each of two types from an empty object to a saved row and checks the number
// it was given. The fixture stores the prefix parameter, registers the dictionaries through a bare
// module, loads the parameters and then sets up the numbering, so each step finds what the earlier
// ones left in session and global state. The test saves without setting a document id, and
// teardown clears that shared state again.
class Inv_Start_Numbering_Module : public TDLLModule {
protected:
    using TDLLModule::TDLLModule;
};

class Inv_Start_Numbering_Test : public test::DS_Fixture_Test {
protected:
    void SetUp() override {
        DS_Fixture_Test::SetUp();
        // A fatal failure in the base set-up only returns from that function, so without this
        // check the steps below would run on a half-built database.
        if (HasFatalFailure()) return;
        param("DS_BRANCH_PREFIX", "NO", "01");
        // The module's entries registered, then the start's parameter load and set-up.
        module_ = plat::Make<Inv_Start_Numbering_Module>(nullptr);
        module_->Module_Id = "SA";
        Add_Invoice_Dicts(*module_);
        Add_DS_Document_Dicts(*module_);
        ASSERT_EQ(Register_Module_Data("SA", *module_), 0);
        Load_DS_Params_And_Srv_Center(sid_);
        Set_DS_Dicts_Numbering(sid_);
        Set_Message_Presenter(&boxes_);
    }
    // Runs even when SetUp stopped early, hence the tests for an open transaction and a null
    // module. The presenter is cleared first because it points at boxes_, a member that dies with
    // the fixture.
    void TearDown() override {
        Set_Message_Presenter(nullptr);
        if (Get_Session_Transaction_Depth(sid_) > 0) Force_End_Session_Transaction(sid_);
        Free_Session_Dict_Lists(sid_);
        Get_Module_Dict_List().clear_data();
        if (module_ != nullptr) module_->Free();
        DS_Fixture_Test::TearDown();
    }

    Inv_Start_Numbering_Module* module_ = nullptr;
    test::Recorded_Messages boxes_;
};

TEST_P(Inv_Start_Numbering_Test, AnInvoiceWithoutANumberIsNumberedUnderTheBranchPrefix) {
    for (const char* type : {"CA", "CR"}) {
        plat::Owned<TC_DS_ABS_INV> inv{plat::Make<TC_DS_ABS_INV>(nullptr, sid_, "SA")};
        inv->Set_Inv_Type(type);
        inv->set_prop_astext("DISTR_ID", "D02");
        inv->Get_Prop("Doc_Date")->set_AsDate("2026-03-14");
        inv->set_prop_astext("STORE_ID", Store_Id);
        inv->set_prop_astext("LOC_ID", "1");
        O_Abs_Detail_Class& lines = inv->Invoice_Items_Details();
        // Add_Empty_Row gives the row count after adding, so the first line is row 1 - 1 = 0.
        const int row = lines.Add_Empty_Row() - 1;
        lines.Get_Col("ITEM_ID")->Set_AsText(row, "I14");
        for (const char* col : {"Qty", "ST_QTY"}) lines.Get_Col(col)->Set_AsNum(row, 2);
        lines.Get_Col("Net_Price")->Set_AsNum(row, 57);
        // The amounts agree with each other: 2 pieces at 57 make 114, which is also the header's
        // NET_VAL.
        lines.Get_Col("Total_Price")->Set_AsNum(row, 114);
        inv->Get_Prop("NET_VAL")->set_AsNum(114);
        ASSERT_EQ(inv->Save2Disk(), 0)
            << type << " " << (boxes_.texts.empty() ? "" : boxes_.texts.back());
        EXPECT_TRUE(boxes_.texts.empty()) << type;
        const std::string doc_id = inv->get_prop_astext("Doc_Id");
        // rfind with start 0 can match only at position 0, so this holds for ids beginning with
        // 01, not for those merely containing it.
        EXPECT_EQ(doc_id.rfind("01", 0), 0u) << type << " " << doc_id;
        EXPECT_EQ(count("AR_INV_TBL", "DOC_ID='" + doc_id + "'"), 1) << type;
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, Inv_Start_Numbering_Test,
                         ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
