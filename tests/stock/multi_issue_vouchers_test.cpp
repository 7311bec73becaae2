// Tests of the multi-invoice issue's vouchers on SQLite and MariaDB: three invoices give three
// vouchers stamped with the document's number, each weighing its own lines, and the invoices'
// delivered quantities follow; deleting two vouchers of five lines removes them and logs six rows
// under one code, the document's first with COUNTER "0000".
#include "stock/multi_issue_vouchers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionary/data_modules.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/module_registration.h"
#include "stock/stock_voucher_dicts.h"
#include "tests/directsales/kernel/ds_fixture.h"

namespace qzv::test {
namespace {

// Carries just the stock voucher dictionaries: Design sets the module id and adds them, and the
// fixture registers the result under the same id "SA".
class Multi_Issue_Dicts : public TDLLModule {
public:
    explicit Multi_Issue_Dicts(plat::Component* owner) : TDLLModule(owner) {}

protected:
    void Design() override {
        Module_Id = "SA";
        Add_Stock_Voucher_Dicts(*this);
    }
};

// Holds three credit invoices of one distributor with six lines among them. The rows in the
// database and the entries of lines_ describe the same lines, so a test can pass lines_ to the
// voucher routines and check the tables afterwards.
class Multi_Issue_Vouchers_Test : public DS_Fixture_Test {
protected:
    void SetUp() override {
        DS_Fixture_Test::SetUp();
        // A fatal assertion in the base SetUp leaves only that function, so without this check the
        // setup would go on over an unready fixture.
        if (HasFatalFailure()) return;
        module_ = plat::Make<Multi_Issue_Dicts>(nullptr);
        ASSERT_EQ(Register_Module_Data("SA", *module_), 0);
        outside_.execute("UPDATE " + phys("ST_ITEM_TBL") +
                         " SET ITEM_WEIGHT = 2 WHERE ITEM_ID = 'I14'");
        outside_.execute("UPDATE " + phys("ST_ITEM_TBL") +
                         " SET ITEM_WEIGHT = 3 WHERE ITEM_ID = 'I105'");
        // Invoice, item, quantity, gift type.
        lines_ = {{"V1", "I14", 2, 0}, {"V1", "I105", 1, 0}, {"V1", "I105", 1, 3},
                  {"V2", "I14", 4, 0}, {"V2", "I105", 2, 0}, {"V3", "I14", 1, 0}};
        // V4, which the test also passes to the writer, gets neither a header nor a line here.
        for (const std::string inv : {"V1", "V2", "V3"})
            insert_row("AR_INV_TBL",
                       {{"FLAG_TYPE", "CR"}, {"DOC_ID", inv}, {"DISTR_ID", "D02"}, {"VOID", "0"}});
        int counter = 0;
        // Taken by reference because the weight is set on the entries of lines_ themselves; 2 and
        // 3 match the item weights stored above.
        for (T_Multi_Issue_Line& line : lines_) {
            line.Item_Weight = line.Item_Id == "I14" ? 2 : 3;
            // COUNTER runs on across the invoices instead of restarting, so V2's lines are 0004
            // and 0005. The fixed "000" prefix gives four digits only up to nine lines.
            insert_row("SA_INVOICES_ITEMS_TBL",
                       {{"DOC_TYPE", "CR"},
                        {"DOC_ID", line.Inv_Id},
                        {"COUNTER", "000" + std::to_string(++counter)},
                        {"ITEM_ID", line.Item_Id},
                        {"QTY", std::to_string(static_cast<int>(line.Qty))},
                        {"ST_QTY", "0"},
                        {"PACK_UNITS", "1"},
                        {"GIFT_TYPE", std::to_string(line.Gift_Type)}});
        }
        doc_ = {.Doc_Id = "00000009",
                .Inv_Type = "CR",
                .Distr_Id = "D02",
                .Store_Id = Store_Id,
                .Branch_Id = "01",
                .Shipment = "SH1",
                .Date = "2026-12-16"};
    }
    // The session's lists are cleared while sid_ is still in use, before the base TearDown.
    // module_ is null when SetUp returned early.
    void TearDown() override {
        Free_Session_Dict_Lists(sid_);
        Get_Module_Dict_List().clear_data();
        if (module_ != nullptr) module_->Free();
        DS_Fixture_Test::TearDown();
    }

    // Made with a null owner, so TearDown frees it.
    Multi_Issue_Dicts* module_ = nullptr;
    std::vector<T_Multi_Issue_Line> lines_;
    T_Multi_Issue_Doc doc_;
};

TEST_P(Multi_Issue_Vouchers_Test, OneVoucherPerInvoiceAndTheDeletionLogged) {
    // V4 has no line to issue: the call still returns 0 and the count below stays at three
    // vouchers.
    ASSERT_EQ(Write_Multi_Issue_Vouchers(sid_, doc_, {"V1", "V2", "V3", "V4"}, lines_), 0);
    EXPECT_EQ(count("ST_TRANS_HEADERS_TBL",
                    "TRANS_TYPE='SL_IS_SLO_O' AND TO_PRJ_ID='00000009' "
                    "AND TRNSF_TYPE='CR' AND DS_SHIPMENT='SH1' AND "
                    "CUS_VEN_ID='D02' AND NO_MODIFY='0'"),
              3);
    // Each voucher weighs its own lines: 2x2 + 1x3 + 1x3, 4x2 + 2x3, 1x2.
    for (const auto& [inv, weight] : {std::pair{"V1", 10}, std::pair{"V2", 14}, std::pair{"V3", 2}})
        EXPECT_EQ(count("ST_TRANS_HEADERS_TBL",
                        std::string("ORG_VOU='") + inv + "' AND LABOR=" + std::to_string(weight)),
                  1)
            << inv;
    EXPECT_EQ(count("ST_TRANS_DETAILS_TBL", "TRANS_TYPE='SL_IS_SLO_O' AND VOU_SIGN=-1"), 6);
    // RATIO carries the line's gift type: V1 has I105 twice, and only its line of Gift_Type 3
    // matches.
    EXPECT_EQ(count("ST_TRANS_DETAILS_TBL", "ITEM_ID='I105' AND RATIO='3'"), 1);
    EXPECT_EQ(count("SA_INVOICES_ITEMS_TBL", "DLV_QTY = QTY"), 6);
    // The write fills Voucher_Id in lines_: entries 0 and 2 belong to V1 and share a voucher,
    // entry 3 belongs to V2.
    ASSERT_FALSE(lines_[0].Voucher_Id.empty());
    EXPECT_EQ(lines_[0].Voucher_Id, lines_[2].Voucher_Id);
    EXPECT_NE(lines_[0].Voucher_Id, lines_[3].Voucher_Id);

    // The document of the first two vouchers (five lines) deleted.
    const std::vector<T_Multi_Issue_Line> deleted(lines_.begin(), lines_.begin() + 5);
    ASSERT_EQ(Delete_Multi_Issue_Vouchers(sid_, doc_, deleted), 0);
    // V3's voucher, with its single line, is the one left.
    EXPECT_EQ(count("ST_TRANS_HEADERS_TBL", "TRANS_TYPE='SL_IS_SLO_O'"), 1);
    EXPECT_EQ(count("ST_TRANS_DETAILS_TBL", "TRANS_TYPE='SL_IS_SLO_O'"), 1);
    EXPECT_EQ(count("DS_ISSUE_DEL_TBL"), 6);
    // The document's own row has its own TRANS_TYPE and the document's number as VOU_ID, while the
    // line rows keep the voucher's type.
    EXPECT_EQ(count("DS_ISSUE_DEL_TBL",
                    "COUNTER='0000' AND TRANS_TYPE='DS_STOCK_ISSUE_MULTI' "
                    "AND VOU_ID='00000009' AND REC_OWNER='1'"),
              1);
    // The fifth deleted line is V2's 2 of I105, so the log's COUNTER also runs on across vouchers.
    EXPECT_EQ(count("DS_ISSUE_DEL_TBL",
                    "COUNTER='0005' AND INV_ID='V2' AND ITEM_ID='I105' "
                    "AND QTY=2 AND TRANS_TYPE='SL_IS_SLO_O'"),
              1);
    auto codes = outside_.open_query("SELECT COUNT(DISTINCT TRANS_CODE) AS N FROM " +
                                     phys("DS_ISSUE_DEL_TBL"));
    EXPECT_EQ(codes->value("N").as_integer(), 1);
    // The five deleted lines return to 0; a count of 6 would mean V3's delivered quantity was lost
    // too.
    EXPECT_EQ(count("SA_INVOICES_ITEMS_TBL", "DLV_QTY = 0"), 5);
}

INSTANTIATE_TEST_SUITE_P(Backends, Multi_Issue_Vouchers_Test,
                         ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
