// Offscreen tests of the shipment payment receipt form on SQLite and MariaDB: the fill lists the
// receiver's delivered shipments that are not held, each paid in full; too little money counted
// stops the save; the saved receipt pays its shipments and writes its status document and money
// row; loaded again it shows its money, and deleting it undoes the payments.
#include "shipments/desktop/shipment_payment_form.h"

#include <gtest/gtest.h>

#include <string>

#include "core/main_settings.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "dictionary/data_modules.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/module_registration.h"
#include "dictionary/session_dictionaries.h"
#include "directsales/desktop/money_set_forms.h"
#include "directsales/kernel/ds_document_dicts.h"
#include "directsales/kernel/ds_master_dicts.h"
#include "shipments/shipment_payment.h"
#include "tests/directsales/kernel/ds_fixture.h"
#include "tests/shell/password_test_support.h"
#include "ui/controls/data_control.h"
#include "ui/forms/tool_bars.h"
#include "ui/grids/db_grid.h"

namespace qzv::test {
namespace {

// Follows a payment receipt from the fill through a refused save, a good save and a reload to its
// delete. The fixture starts the master dictionaries, registers the document ones under "SA" and
// stores three delivered shipments of one receiver, one of them held. The test fills the form,
// counts money against the total and then checks the tables, using the saved document number to
// load the receipt into a second form.
class Payment_Form_Documents : public TDLLModule {
protected:
    using TDLLModule::TDLLModule;
};

class Payment_Form_Test : public DS_Fixture_Test {
protected:
    void SetUp() override {
        DS_Fixture_Test::SetUp();
        if (HasFatalFailure()) return;
        Main_Data().env_type = etdesktop;
        ASSERT_EQ(DS_Master_Dicts_Start(), 0);
        documents_ = plat::Make<Payment_Form_Documents>(nullptr);
        documents_->Module_Id = "SA";
        Add_DS_Document_Dicts(*documents_);
        // Local amounts have two decimals.
        auto* amounts = plat::Make<O_Dict>(documents_);
        amounts->set_Name("S_LOCAL_AMOUNT");
        amounts->set_Data_Type(IS_NUMBER);
        amounts->Format().set_Length(15);
        amounts->Format().set_Dec(2);
        ASSERT_EQ(Register_Module_Data("SA", *documents_), 0);
        // The presenter is given a pointer to a member of this fixture, so TearDown must clear it
        // before the fixture is destroyed.
        Set_Message_Presenter(&messages_);
        DS_Monthly_Periods_2026(sid_);
        insert_row("DS_SHIPMENT_RECEIVER_TBL", {{"RECEIVER", "R1"}, {"LNAME", "Courier"}});
        // S1 and S2 together make the 150.5 that the receipt has to collect.
        delivered("S1", "120", "0");
        delivered("S2", "30.5", "0");
        delivered("S3", "99", "1");  // held
    }
    void TearDown() override {
        // The form is released before the session lists, module data and master dictionaries it
        // was working with.
        form_.reset();
        Set_Message_Presenter(nullptr);
        Free_Session_Dict_Lists(sid_);
        Get_Module_Dict_List().clear_data();
        if (documents_ != nullptr) documents_->Free();
        DS_Master_Dicts_End();
        DS_Fixture_Test::TearDown();
    }
    // Stores an unpaid shipment of receiver R1 at status 3, delivered today; only the number, the
    // amount and the held flag vary.
    void delivered(const char* id, const char* amount, const char* held) {
        insert_row("DS_SHIPMENT_TBL", {{"DS_SHIPMENT", id},
                                       {"DISTR_ID", "D02"},
                                       {"SHIPMENT_STATUS", "3"},
                                       {"RECEIVER", "R1"},
                                       {"VOID", "0"},
                                       {"HELD", held},
                                       {"DLV_DATE", Today_Date_Text()},
                                       {"SHIPMENT_AMOUNT", amount},
                                       {"PAID_AMOUNT", "0"}});
    }
    // Each call replaces the form, so a reference from an earlier call must not be used
    // afterwards.
    TT_DS_SHIPMENT_PAYMENT& payment_form() {
        form_.reset(plat::Make<TT_DS_SHIPMENT_PAYMENT>(nullptr));
        form_->set_session_id(sid_);
        form_->set_Language(LATIN);
        form_->Activate_Form();
        form_->Clear_Form();
        return *form_;
    }
    plat::Owned<TT_DS_SHIPMENT_PAYMENT> form_;
    Payment_Form_Documents* documents_ = nullptr;
    Recorded_Messages messages_;
};

TEST_P(Payment_Form_Test, AReceiptPaysItsShipmentsAndItsDeleteUndoesThePayments) {
    TT_DS_SHIPMENT_PAYMENT& form = payment_form();
    EXPECT_EQ(Trim_Text(form.Ctrl("FLAG_TYPE")->AsText()), "PR");
    form.Ctrl("RECEIVER")->set_AsText("R1");
    // With both date bounds empty the fill still lists S1 and S2.
    form.Ctrl("FROM_DLV_DATE")->set_AsText("");
    form.Ctrl("TO_DLV_DATE")->set_AsText("");
    form.Fill_BtnClick(nullptr);
    const T_Shipment_Payment listed = form.Receipt();
    // S3 is missing because it is held.
    ASSERT_EQ(listed.Rows.size(), 2u);
    EXPECT_EQ(listed.Rows[0].Shipment, "S1");
    EXPECT_EQ(listed.Rows[1].Amount, 30.5L);

    form.Ctrl("POUNDS_100")->set_AsNum(1);
    form.Ctrl("POUNDS_50")->set_AsNum(1);
    form.Calc_Money();
    // One 100 and one 50 make 150 against 150.5, hence -0.5. Halves are exact in binary, so plain
    // equality is enough here.
    EXPECT_EQ(form.Ctrl("DIFFRENECE")->AsNum(), -0.5L);
    EXPECT_NE(form.do_Save_Form_Data(), 0);
    // The refused save must not have moved any shipment to the paid status 4.
    EXPECT_EQ(count("DS_SHIPMENT_TBL", "SHIPMENT_STATUS='4'"), 0);

    // The added half brings the count to 150.5, which closes the difference and lets the save
    // through.
    form.Ctrl("POUNDS_HALF")->set_AsNum(1);
    form.Calc_Money();
    ASSERT_EQ(form.do_Save_Form_Data(), 0);
    EXPECT_EQ(count("DS_SHIPMENT_TBL", "SHIPMENT_STATUS='4'"), 2);
    EXPECT_EQ(count("AR_INV_TBL", "FLAG_TYPE='PR' AND SM_ID='R1' AND NET_VAL=150.5"), 1);
    EXPECT_EQ(count("DS_SHIPMENT_PAYMENT_TBL", "FLAG_TYPE='PR'"), 2);
    // The second detail line, counter 0002, carries the 30.5 of S2.
    EXPECT_EQ(count("DS_SHIPMENT_TRANS_DETAIL_TBL",
                    "TRANS_TYPE='DS_SHIPMENT_PAYMENT' AND COUNTER='0002' AND GUID_WEIGHT=30.5"),
              1);
    EXPECT_EQ(count("DS_PAYMENT_MONEY_TBL", "POUNDS_HALF=1 AND POUNDS_100=1"), 1);
    // Copied out as text because opening the next form destroys this one.
    const std::string number = Trim_Text(form.Ctrl("DOC_ID")->AsText());
    ASSERT_FALSE(number.empty());

    TT_DS_SHIPMENT_PAYMENT& again = payment_form();
    again.Ctrl("DOC_ID")->set_AsText(number);
    ASSERT_EQ(again.Ctrl("DOC_ID")->DoValidate(), Logic_True);
    EXPECT_EQ(again.RecExist(), Logic_True);
    EXPECT_EQ(again.Ctrl("POUNDS_50")->AsNum(), 1);
    // The loaded money equals the loaded total, so the difference is zero without a new Calc_Money
    // call from the test.
    EXPECT_EQ(again.Ctrl("DIFFRENECE")->AsNum(), 0);
    ASSERT_EQ(again.Delete_Form_Data(), Logic_True);
    // S1 and S2 are back at status 3 with nothing paid; S3, which was not on the receipt, makes
    // the third.
    EXPECT_EQ(count("DS_SHIPMENT_TBL", "SHIPMENT_STATUS='3' AND PAID_AMOUNT=0"), 3);
    // Counts cannot be negative, so a zero sum proves both tables empty.
    EXPECT_EQ(count("DS_SHIPMENT_TRANS_TBL") + count("DS_PAYMENT_MONEY_TBL"), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, Payment_Form_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
