// Tests of the invoice enquiry on both engines: the returns, stock issue and receipt lines of an
// invoice, the stock quantities summed onto the first line of the same item and kind (a stock
// line of no match shown, not summed), and an invoice without returns.
#include "invoices/inv_info.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/numbers.h"
#include "tests/invoices/inv_process_fixture.h"

namespace qzv {
namespace {

class Inv_Info_Db : public test::Inv_Process_Test {
protected:
    // The columns of the table's rows joined by blanks; numbers with two decimals.
    static std::vector<std::string> table_rows(const O_Data_Table& table,
                                               const std::vector<std::string>& cols) {
        std::vector<std::string> found;
        for (int row = 0; row < table.Rows_Count(); ++row) {
            std::string text;
            for (const std::string& col : cols)
                text +=
                    (text.empty() ? "" : " ") +
                    (col[0] == '#' ? Num_To_Fixed_Text(2, table.Get_Cell_AsNum(col.substr(1), row))
                                   : Trim_Text(table.Get_Cell_AsText(col, row)));
            found.push_back(text);
        }
        return found;
    }
};

TEST_P(Inv_Info_Db, StockQuantitiesAreSummedByItemAndKind) {
    inv("CA", "E1", "D02");
    line("CA", "E1", "0001", "I14", "3");
    line("CA", "E1", "0002", "I14", "1", "8");
    line("CA", "E1", "0003", "I105", "2");
    voucher("SL_IS_SLO_O", "V1", "CA", "E1", "D02");
    stock_line("SL_IS_SLO_O", "V1", "0001", "I14", "2");
    stock_line("SL_IS_SLO_O", "V1", "0002", "I14", "1");
    stock_line("SL_IS_SLO_O", "V1", "0003", "I14", "1", "8");
    stock_line("SL_IS_SLO_O", "V1", "0004", "INS", "5");
    // Two returns with their receipts; a return of another invoice stays out.
    inv("RC", "R1", "D02", "E1");
    line("RC", "R1", "0001", "I14", "1");
    inv("RC", "R2", "D02", "E1");
    line("RC", "R2", "0001", "I105", "1");
    inv("RC", "R9", "D02", "E9");
    line("RC", "R9", "0001", "I105", "1");
    voucher("SL_RC_SLI_I", "VR1", "RC", "R1", "D02");
    stock_line("SL_RC_SLI_I", "VR1", "0001", "I14", "1");
    voucher("SL_RC_SLI_I", "VR2", "RC", "R2", "D02");
    stock_line("SL_RC_SLI_I", "VR2", "0001", "I105", "1");
    voucher("SL_RC_SLI_I", "VR9", "RC", "R9", "D02");
    stock_line("SL_RC_SLI_I", "VR9", "0001", "I105", "1");

    T_Inv_Info info;
    ASSERT_EQ(Load_Inv_Info(sid_, "CA", "E1", info), 0);
    EXPECT_EQ(Trim_Text(info.Header.get_text("DISTR_ID")), "D02");
    EXPECT_EQ(info.Header.get_num("INV_NET_AFTER_TAX"), 114);
    EXPECT_EQ(table_rows(info.Items, {"COUNTER", "ITEM_ID", "#ACT_ST_QTY", "#ACT_ST_RET_QTY"}),
              (std::vector<std::string>{"0001 I14 3.00 1.00", "0002 I14 1.00 0.00",
                                        "0003 I105 0.00 1.00"}));
    EXPECT_EQ(table_rows(info.Returns, {"ITEM_ID", "DOC_ID", "ITEM_LNAME"}),
              (std::vector<std::string>{"I105 R2 Item I105", "I14 R1 Item I14"}));
    // The INS line matches no invoice line: shown, not summed. Lines of one item and voucher
    // come in no set order.
    std::vector<std::string> issues =
        table_rows(info.St_Issues, {"ITEM_ID", "VOU_ID", "RATIO", "#QTY"});
    std::sort(issues.begin(), issues.end());
    EXPECT_EQ(issues, (std::vector<std::string>{"I14 V1  1.00", "I14 V1  2.00", "I14 V1 8 1.00",
                                                "INS V1  5.00"}));
    EXPECT_EQ(table_rows(info.Ret_St_Receipts, {"ITEM_ID", "VOU_ID"}),
              (std::vector<std::string>{"I105 VR2", "I14 VR1"}));
}

TEST_P(Inv_Info_Db, AnInvoiceWithoutReturnsStillShowsItsIssues) {
    inv("CR", "E2", "D03");
    line("CR", "E2", "0001", "I14", "2");
    voucher("SL_IS_SLO_O", "V2", "CR", "E2", "D03");
    stock_line("SL_IS_SLO_O", "V2", "0001", "I14", "2");
    T_Inv_Info info;
    ASSERT_EQ(Load_Inv_Info(sid_, "CR", "E2", info), 0);
    EXPECT_EQ(info.Returns.Rows_Count(), 0);
    EXPECT_EQ(info.Ret_St_Receipts.Rows_Count(), 0);
    EXPECT_EQ(table_rows(info.Items, {"#ACT_ST_QTY", "#ACT_ST_RET_QTY"}),
              (std::vector<std::string>{"2.00 0.00"}));
    EXPECT_EQ(info.St_Issues.Rows_Count(), 1);
    EXPECT_EQ(Load_Inv_Info(sid_, "CA", "E2", info), -1225);
}

INSTANTIATE_TEST_SUITE_P(Backends, Inv_Info_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
