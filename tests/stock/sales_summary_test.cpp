// Tests of the sales analysis: the dimension table, the document types' texts and signs, the SQL
// pieces, a dictionary code cut to its levels, and the sales summary on the direct-selling fixture
// on SQLite and MariaDB (a foreign currency invoice scaled to its net, the ratio and rate defaults,
// returns in the figures and in the periods, void documents and condition lines).
#include "stock/sales_summary.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "tests/directsales/kernel/ds_fixture.h"

namespace qzv::test {
namespace {

TEST(Sales_Analysis, DimensionsTypesAndPieces) {
    EXPECT_EQ(Sales_Dimension_No("PROJECTS"), osPROJECTS_SIGN);
    EXPECT_EQ(Sales_Dimension_No("NOTHING"), osEMPTY_SIGN);
    EXPECT_EQ(Sales_Dimension_Table_Alias(osPROJECTS_SIGN), "INV_IT");
    EXPECT_EQ(Sales_Dimension_Qualified_Fld(osPROJECTS_SIGN), "INV.PRJ_ID");
    EXPECT_EQ(Sales_Dimension_Key_Fld(osITEMS_GROUPS_SIGN), "IT_GRP_ID");
    EXPECT_EQ(Sales_Dimension_Dict_Id(osCUSTOMERS_SIGN), "AR_ACC");
    EXPECT_EQ(Sales_Dimension_LCaption(osBRANCHES_SIGN), "Branche");
    for (int none : {0, 11}) {
        EXPECT_EQ(Sales_Dimension_Key_Fld(none), "");
        EXPECT_EQ(Sales_Dimension_Table_Info(none), "");
    }
    EXPECT_EQ(Inv_Type_Arabic_Text("CR"), " ف.مبيعات أجـلة");
    EXPECT_EQ(Inv_Type_English_Text("RD"), "Ret. Credit AR Inv.");
    EXPECT_EQ(Inv_Type_English_Text("XX"), "");
    EXPECT_EQ(Signed_Amount_By_Type("DN", 5), 5);
    EXPECT_EQ(Signed_Amount_By_Type("CN", 5), -5);
    EXPECT_EQ(Signed_Amount_By_Type("PR", 5), -5);
    EXPECT_EQ(Trans_Fld_Table_Alias("ST_GROUP"), "TBL_A3");
    EXPECT_EQ(Trans_Fld_Table_Alias("CC"), "TBL_AR");
    EXPECT_EQ(Trans_Fld_Table_Alias("AR_ACC"), "TBL_87");
    EXPECT_EQ(Order_Fld_Table_Prefix("AR_GROUP"), "AR_ACC.");
    EXPECT_EQ(Order_Fld_Table_Prefix("ST_GROUP"), "ST_ITEM.");
    EXPECT_EQ(Order_Fld_Table_Prefix("SA_SA_LOC"), "INV.");
    EXPECT_EQ(Strip_Table_Alias("INV.PRJ_ID"), "PRJ_ID");
    EXPECT_EQ(Strip_Table_Alias("PRJ_ID"), "");
    EXPECT_EQ(Format_Period_No(7), "007");
    EXPECT_EQ(Format_Period_No(12), "012");

    SA_Sales_Info a, b;
    a.Net_Cash = 10;
    a.Average_Cost = 4;
    Add_Period_Sales(13, a, 1, 1);
    Add_Period_Sales(0, a, 1, 1);
    Add_Period_Sales(12, a, 3, 2);
    EXPECT_EQ(a.Period_Sales[11].Amount, 3);
    Add_Sales_Info(a, b);
    Add_Sales_Info(a, b);
    EXPECT_EQ(b.Net_Cash, 20);
    EXPECT_EQ(b.Average_Cost, 0);
    EXPECT_EQ(b.Period_Sales[11].Amount, 0);
}

class Sales_Summary_Test : public DS_Fixture_Test {
protected:
    void SetUp() override {
        DS_Fixture_Test::SetUp();
        if (HasFatalFailure()) return;
        DS_Monthly_Periods_2026(sid_);
    }
    // A document with one line: qty × price at list price, its net total, the document's net
    // after tax and total, its rate.
    void doc(const char* type, const char* id, const char* date, const char* qty, const char* price,
             const char* line_net, const char* doc_net, const char* doc_total, const char* rate,
             const char* void_flag = "0", const char* centre = "1") {
        insert_row("AR_INV_TBL", {{"FLAG_TYPE", type},
                                  {"DOC_ID", id},
                                  {"DOC_DATE", date},
                                  {"INV_NET_AFTER_TAX", doc_net},
                                  {"NET_VAL", doc_net},
                                  {"TOTAL_VAL", doc_total},
                                  {"CURR_RATE", rate},
                                  {"SL_LOC_ID", centre},
                                  {"VOID", void_flag}});
        insert_row("SA_INVOICES_ITEMS_TBL", {{"DOC_TYPE", type},
                                             {"DOC_ID", id},
                                             {"COUNTER", "0001"},
                                             {"ITEM_ID", "I14"},
                                             {"QTY", qty},
                                             {"PACK_UNITS", "1"},
                                             {"PRICE", price},
                                             {"COST", "4"},
                                             {"NET_TOTAL", line_net}});
    }
    SA_Sales_Info summary(int first_period = 0, const Text_Lines* conditions = nullptr) {
        SA_Sales_Info info;
        EXPECT_EQ(Calc_Sales_Summary(sid_, "2026-01-01", "2026-12-31", info, '0', '0', first_period,
                                     conditions),
                  0);
        return info;
    }
};

// Rate 3.75, lines 100 at list price and 90 net, document net 81 of 90: gross 375, total 90,
// net 303.75. A total of 0 takes ratio 1 and a rate of 0 counts as 1; a void document counts
// nothing.
TEST_P(Sales_Summary_Test, CashAndCreditFiguresInLocalCurrency) {
    doc("CA", "C1", "2026-03-05", "2", "50", "90", "81", "90", "3.75");
    doc("CR", "R1", "2026-03-06", "1", "20", "20", "15", "0", "0");
    doc("CA", "C2", "2026-03-07", "9", "50", "450", "450", "450", "1", "1");
    const SA_Sales_Info info = summary();
    EXPECT_DOUBLE_EQ(static_cast<double>(info.Gross_Cash), 375);
    EXPECT_DOUBLE_EQ(static_cast<double>(info.Total_Cash), 90);
    EXPECT_DOUBLE_EQ(static_cast<double>(info.Net_Cash), 303.75);
    EXPECT_DOUBLE_EQ(static_cast<double>(info.Cash_Sales_Cost), 8);
    EXPECT_DOUBLE_EQ(static_cast<double>(info.Net_Credit), 20);
    EXPECT_DOUBLE_EQ(static_cast<double>(info.Gross_Credit), 20);
    EXPECT_DOUBLE_EQ(static_cast<double>(info.Quantity), 3);
    EXPECT_DOUBLE_EQ(static_cast<double>(info.Net_Sales), 323.75);
    EXPECT_DOUBLE_EQ(static_cast<double>(info.Total_Cost), 12);
}

// With the first period 3 a credit return dated in May (period 5) subtracts its net and quantity
// from the third period and from the sales; a document whose period falls outside the twelve
// touches none; a condition line narrows the documents.
TEST_P(Sales_Summary_Test, ReturnsSubtractAndPeriodsCountFromTheFirst) {
    doc("CR", "R1", "2026-05-10", "4", "10", "40", "40", "40", "1");
    doc("RD", "B1", "2026-05-20", "1", "10", "10", "10", "10", "1");
    doc("CA", "C1", "2026-01-15", "2", "10", "20", "20", "20", "1", "0", "40");
    SA_Sales_Info info = summary(3);
    EXPECT_DOUBLE_EQ(static_cast<double>(info.Net_Ret_Credit), 10);
    EXPECT_DOUBLE_EQ(static_cast<double>(info.Credit_Ret_Quantity), 1);
    EXPECT_DOUBLE_EQ(static_cast<double>(info.Quantity), 5);
    EXPECT_DOUBLE_EQ(static_cast<double>(info.Net_Sales), 50);
    EXPECT_DOUBLE_EQ(static_cast<double>(info.Period_Sales[2].Amount), 30);
    EXPECT_DOUBLE_EQ(static_cast<double>(info.Period_Sales[2].Qty), 3);
    long double others = 0;
    for (std::size_t i = 0; i < 12; ++i)
        if (i != 2) others += info.Period_Sales[i].Amount;
    EXPECT_EQ(others, 0);  // January is period -1 from the third

    const Text_Lines centre_one{"INV.SL_LOC_ID = '1'"};
    info = summary(0, &centre_one);
    EXPECT_DOUBLE_EQ(static_cast<double>(info.Net_Cash), 0);
    EXPECT_DOUBLE_EQ(static_cast<double>(info.Net_Sales), 30);
    EXPECT_EQ(info.Period_Sales[2].Amount, 0);
}

// A code of a three-level format «99-999-9999» cut to its levels; a dictionary not known
// answers nothing.
TEST_P(Sales_Summary_Test, DictionaryCodeLevels) {
    // Held by the test, listed while it runs.
    struct Listed_Dict {
        std::unique_ptr<O_Dict> dict = New_Dict("T_SALES_LEVELS");
        Listed_Dict() { Get_Module_Dict_List().Add(dict.get()); }
        ~Listed_Dict() { Get_Module_Dict_List().Delete_Dict(dict.get()); }
    } listed;
    O_Dict* dict = Get_Dict_By_Id(sid_, "T_SALES_LEVELS");
    ASSERT_NE(dict, nullptr);  // the session's copy of the listed one
    for (const auto& [level, width] : {std::pair{1, 2}, std::pair{2, 3}, std::pair{3, 4}})
        dict->Format().Levels().Put(level, width);
    dict->Format().set_Separator("-");
    dict->Format().set_Pad_Zero('1');
    EXPECT_EQ(Get_Dict_Max_Levels(sid_, "T_SALES_LEVELS"), 3);
    EXPECT_EQ(Get_Dict_Blank_Code(sid_, "T_SALES_LEVELS"), "00-000-0000");
    EXPECT_EQ(Get_Dict_Code_Level_Text(sid_, "T_SALES_LEVELS", "01-002-0003", 2), "01-002-0000");
    EXPECT_EQ(Get_Dict_Code_Level_Text(sid_, "T_SALES_LEVELS", "", 2), "00-000-0000");
    EXPECT_EQ(Get_Dict_Code_Level_Prefix(sid_, "T_SALES_LEVELS", "01-002-0003", 2), "01-002-");
    EXPECT_EQ(Get_Dict_Code_Level_Prefix(sid_, "T_SALES_LEVELS", "01-002-0003", 3), "01-002-0003");
    EXPECT_EQ(Get_Dict_Max_Levels(sid_, "NO_SUCH_DICT"), 0);
    EXPECT_EQ(Get_Dict_Blank_Code(sid_, "NO_SUCH_DICT"), "");
}

INSTANTIATE_TEST_SUITE_P(Backends, Sales_Summary_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
