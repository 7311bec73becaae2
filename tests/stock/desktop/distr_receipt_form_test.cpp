// Offscreen tests on SQLite and MariaDB of the distributor payment receipt, opened by its menu
// id: a short distributor number is completed (the distributors' search offered), a cash-only
// account and another distributor's invoice are refused; a receipt of 100 against invoice A,
// changed to 150, moved to invoice B and deleted keeps its amount counted once in the paid totals;
// a paid invoice that is gone fails the save and leaves nothing stored.
#include "stock/desktop/distr_receipt_form.h"

#include <gtest/gtest.h>

#include <string>

#include "core/text_basics.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "tests/stock/desktop/stock_forms_fixture.h"
#include "ui/controls/data_control.h"

namespace qzv::test {
namespace {

class Distr_Receipt_Form_Test : public Stock_Forms_Test {
protected:
    void SetUp() override {
        Stock_Forms_Test::SetUp();
        if (HasFatalFailure()) return;
        // Distributor codes of 6 characters, the service centre's part of 2.
        for (const auto& [dict_id, width] : {std::pair{"DS_DISTR", 6}, std::pair{"SA_SA_LOC", 2}})
            if (O_Dict* dict = Get_Dict_By_Id(sid_, dict_id)) dict->Format().set_Length(width);
        distr("010077", "D01", "1", 2, 4, "0100101004");
        for (const char* inv : {"A", "B"}) credit_inv(inv, "010077");
        credit_inv("C", "D02");
    }
    void TearDown() override {
        form_.reset();
        Stock_Forms_Test::TearDown();
    }
    void credit_inv(const char* id, const char* distr_id) {
        insert_row("AR_INV_TBL", {{"FLAG_TYPE", "CR"},
                                  {"DOC_ID", id},
                                  {"DISTR_ID", distr_id},
                                  {"INV_NET_AFTER_TAX", "500"},
                                  {"RET_VAL", "50"},
                                  {"TOT_PAID", "0"},
                                  {"VOU_SIGN", "1"},
                                  {"VOID", "0"}});
    }
    TDS_PAYMENT_RECEIPT& open(const std::string& number = "") {
        form_.reset(open_by_id<TDS_PAYMENT_RECEIPT>("DS_PAYMENT_RECEIPT"));
        if (!number.empty()) {
            form_->Ctrl("DOC_ID")->set_AsText(number);
            EXPECT_EQ(form_->Ctrl("DOC_ID")->DoValidate(), Logic_True);
            EXPECT_EQ(form_->RecExist(), Logic_True);
        }
        return *form_;
    }
    T_Logic enter(const char* id, const std::string& value) {
        form_->Ctrl(id)->set_AsText(value);
        return form_->Ctrl(id)->DoValidate();
    }
    long double paid(const char* inv) {
        auto r = outside_.open_query("SELECT TOT_PAID FROM " + phys("AR_INV_TBL") +
                                     " WHERE FLAG_TYPE='CR' AND DOC_ID='" + inv + "'");
        return r->eof() ? -1 : r->value("TOT_PAID").as_number();
    }
    bool told(const std::string& number) {
        bool found = false;
        for (const std::string& text : messages_.texts)
            found = found || text.find(number) != std::string::npos;
        messages_.texts.clear();
        return found;
    }
    // Saved: the receipt's number; empty when refused.
    std::string save() {
        if (form_->do_Save_Form_Data() != 0) return {};
        return Trim_Text(form_->Ctrl("DOC_ID")->AsText());
    }

    plat::Owned<TDS_PAYMENT_RECEIPT> form_;
};

TEST_P(Distr_Receipt_Form_Test, TheDistributorAndTheInvoiceChecks) {
    TDS_PAYMENT_RECEIPT& form = open();
    // "0177": the centre's "01", the rest padded to the code's length.
    EXPECT_EQ(enter("DISTR_ID", "0177"), Logic_True) << ::testing::PrintToString(messages_.texts);
    EXPECT_EQ(form.Ctrl_Text("DISTR_ID"), "010077");
    EXPECT_EQ(form.Ctrl_Text("DISTR_NAME"), "Name 010077");
    EXPECT_EQ(form.Ctrl("DISTR_ID")->Stored_Search_ID(), "S_DS_DISTR");
    EXPECT_EQ(enter("ORG_INV_ID", "C"), Logic_False);
    EXPECT_TRUE(told("323"));
    EXPECT_EQ(enter("ORG_INV_ID", "A"), Logic_True);
    EXPECT_EQ(form.Ctrl("ORG_INV_REMAINDER")->AsNum(), 450);
    outside_.execute("UPDATE " + phys("DS_DISTR_TBL") +
                     " SET CR_LMT_TYP = '0' WHERE DISTR_ID = '010077'");
    EXPECT_EQ(enter("DISTR_ID", "010077"), Logic_False);
    EXPECT_TRUE(told("365"));
}

TEST_P(Distr_Receipt_Form_Test, TheAmountIsCountedOnceInThePaidInvoice) {
    open();
    ASSERT_EQ(enter("ORG_INV_ID", "A"), Logic_True);
    EXPECT_EQ(form_->Ctrl_Text("DISTR_ID"), "010077");
    form_->Ctrl("NET_VAL")->set_AsNum(100);
    const std::string number = save();
    ASSERT_FALSE(number.empty()) << ::testing::PrintToString(messages_.texts) << error_log_tail();
    EXPECT_EQ(paid("A"), 100);
    EXPECT_EQ(count("AR_INV_TBL", "FLAG_TYPE='PR' AND PERIOD_NO LIKE '0__'"), 1);

    open(number);
    form_->Ctrl("NET_VAL")->set_AsNum(150);
    ASSERT_EQ(form_->do_Save_Form_Data(), 0) << ::testing::PrintToString(messages_.texts);
    EXPECT_EQ(paid("A"), 150);

    open(number);
    ASSERT_EQ(enter("ORG_INV_ID", "B"), Logic_True);
    ASSERT_EQ(form_->do_Save_Form_Data(), 0) << ::testing::PrintToString(messages_.texts);
    EXPECT_EQ(paid("A"), 0);
    EXPECT_EQ(paid("B"), 150);

    open(number);
    ASSERT_EQ(form_->Delete_Form_Data(), Logic_True);
    EXPECT_EQ(paid("B"), 0);
    EXPECT_EQ(count("AR_INV_TBL", "FLAG_TYPE='PR'"), 0);
}

// The paid invoice went away before the save: its total cannot take the amount, the receipt is
// not kept.
TEST_P(Distr_Receipt_Form_Test, AFailingInvoiceUpdateFailsTheSave) {
    open();
    ASSERT_EQ(enter("ORG_INV_ID", "A"), Logic_True);
    form_->Ctrl("NET_VAL")->set_AsNum(100);
    outside_.execute("DELETE FROM " + phys("AR_INV_TBL") + " WHERE DOC_ID = 'A'");
    EXPECT_EQ(save(), "");
    EXPECT_EQ(count("AR_INV_TBL", "FLAG_TYPE='PR'"), 0);
}

// A receipt stored without its invoice finds it in the paid documents' table; saving it unchanged
// moves no amount.
TEST_P(Distr_Receipt_Form_Test, AReceiptWithoutItsInvoiceFindsItInThePaidDocuments) {
    insert_row("AR_INV_TBL", {{"FLAG_TYPE", "PR"},
                              {"DOC_ID", "R1"},
                              {"DISTR_ID", "010077"},
                              {"NET_VAL", "70"},
                              {"SL_LOC_ID", "1"},
                              {"VOU_SIGN", "1"},
                              {"VOID", "0"}});
    insert_row("AR_PAID_INV_TBL",
               {{"FLAG_TYPE", "PR"}, {"DOC_ID", "R1"}, {"DOC_FLAG", "CR"}, {"VOUCHER_ID", "B"}});
    TDS_PAYMENT_RECEIPT& form = open("R1");
    EXPECT_EQ(form.Ctrl_Text("ORG_INV_ID"), "B");
    EXPECT_EQ(form.Ctrl("ORG_INV_REMAINDER")->AsNum(), 450);
    ASSERT_EQ(form.do_Save_Form_Data(), 0) << ::testing::PrintToString(messages_.texts);
    EXPECT_EQ(paid("B"), 0);
    EXPECT_EQ(count("AR_INV_TBL", "FLAG_TYPE='PR' AND ORG_INV_ID='B'"), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, Distr_Receipt_Form_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
