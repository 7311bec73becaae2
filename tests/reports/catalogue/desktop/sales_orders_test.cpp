// The sales order enquiries run from their query forms on both engines. The items summary: the
// ordered quantity per item of the range's orders, by status, lines of a unit at 23 zeros or
// above left out. The transactions: an order printed once per cash or credit invoice, a held
// order never, the tax at the parameters' percentage (hidden at 0), the status text and the bulk
// mark, the status and type choice, the "for" range with its group.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "directsales/kernel/sa_params.h"
#include "reports/catalogue/desktop/declared_report_form.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_table.h"
#include "tests/reports/catalogue/catalogue_fixture.h"
#include "tests/reports/catalogue/desktop/pair_run_support.h"
#include "tests/reports/catalogue/desktop/report_transcript.h"
#include "tests/reports/catalogue/shipment_trans_fixture.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/list_boxes.h"

namespace qzv {
namespace {

using test::Pair_Rows;

class Sales_Orders_Pairs : public test::Pair_Run_Test<test::Catalogue_Test> {};

TEST_P(Sales_Orders_Pairs, ItemsSummaryByStatus) {
    // March: SO1 (I14, FEE), SO2 (I14), SO5 (FEE), O'1 (I105) open, SO3 (I14) closed; SO4 in
    // April. SO2 also holds a line of I2 in a unit at 23 zeros.
    open_orders_world();
    insert_row("SA_SALES_ORDER_TRANS_TBL", {{"DOC_ID", "SO2"},
                                            {"COUNTER", "9"},
                                            {"ITEM_ID", "I2"},
                                            {"QTY_REQ", "5"},
                                            {"UNIT", "00000000000000000000000"}});
    if (HasFatalFailure()) return;
    open("Q_DS_SALES_ORDER_ITEMS_SUMMARY");
    set("From_Date", "2026-03-01");
    set("To_Date", "2026-03-31");
    for (const auto& [status, rows] :
         {std::pair<const char*, Pair_Rows>{
              "0",
              {{"FEE", "Item FEE", "2"}, {"I105", "Item I105", "1"}, {"I14", "Item I14", "3"}}},
          {"1", {{"FEE", "Item FEE", "2"}, {"I105", "Item I105", "1"}, {"I14", "Item I14", "2"}}},
          {"2", {{"I14", "Item I14", "1"}}}}) {
        set("ORDER_STATUS", status);
        EXPECT_EQ(run(), rows) << status;
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, Sales_Orders_Pairs, ::testing::Values("sqlite", "mariadb"));

using Lines = std::vector<std::string>;

// Orders of the shipment world's companies:
//   SO1 day 0, D02, open, net 100, bulk stamp, company K1; a cash and a credit invoice
//   SO2 day 1, D03, closed, net 50, a shipment order ("CR"), company K2; no invoice
//   SO3 day 2, D02, held: never printed
class Sales_Order_Trans : public test::Pair_Run_Test<test::Shipment_Trans_Test> {
protected:
    void SetUp() override {
        Pair_Run_Test::SetUp();
        if (HasFatalFailure()) return;
        add_dict("SA_SA_ORDER", "DOC_ID", "SA_SALES_ORDER_HEADER_TBL", "أمر البيع", "Order");
        sale_order("SO1", Day_0, "D02", "0", "0", "100", "CA", "K1", "BULK-2026");
        sale_order("SO2", Day_1, "D03", "1", "0", "50", "CR", "K2", "AB");
        sale_order("SO3", Day_2, "D02", "0", "1", "70", "CA", "K1", "");
        inv_header("CA", "CA1", "D02", Day_0, {{"SO_ID", "SO1"}});
        inv_header("CR", "CR1", "D02", Day_0, {{"SO_ID", "SO1"}});
        inv_header("CR", "CR3", "D02", Day_2, {{"SO_ID", "SO3"}});
        set_param("DS_INV_TAX_PERCENT", "14");
    }
    void sale_order(const char* id, const char* date, const char* distr, const char* closed,
                    const char* held, const char* net, const char* type, const char* comp,
                    const char* bulk) {
        insert_row("SA_SALES_ORDER_HEADER_TBL", {{"DOC_ID", id},
                                                 {"DOC_DATE", date},
                                                 {"DISTR_ID", distr},
                                                 {"CLOSEDFLAG", closed},
                                                 {"HELD", held},
                                                 {"NET_TOTAL", net},
                                                 {"SO_INV_TYPE", type},
                                                 {"DS_SHIPMENT_COMP", comp},
                                                 {"ADELIVERY", bulk},
                                                 {"LREMARKS", std::string("Order ") + id},
                                                 {"SHIPMTHD_A", "St notes"},
                                                 {"SHIPMTHD_L", "Bonus notes"}});
    }
    TQ_Declared_Pair& start() {
        TQ_Declared_Pair& form = open("Q_DS_SALES_ORDER_TRANS");
        set("FROM_DATE", Day_0);
        set("TO_DATE", Day_3);
        return form;
    }
    void choose_for(const char* dict_id) {
        auto* combo = dynamic_cast<O_ComboBox*>(query_->Criteria("REP_TYPE"));
        const int index = *dict_id != 0 ? combo->Get_Value_Index(ARABIC, dict_id) : -1;
        combo->set_Selected_Item(index >= 0 ? index : combo->Items_Count() - 1);
    }
    Lines transcript() {
        run();
        return report() != nullptr ? test::Report_Transcript(*report()->Form_Report()) : Lines{};
    }
};

TEST_P(Sales_Order_Trans, OrdersInvoicesTaxAndStatus) {
    on_distrs("SET ADDRESS='Street 1', TELEPHONE='555' WHERE DISTR_ID='D02'");
    start();
    choose_for("");
    // SO1 once per invoice (their order among them is free), SO2 without one; SO3 is held.
    Pair_Rows rows = run();
    ASSERT_EQ(rows.size(), 3u) << test::Dump_Rows(rows);
    if (rows[0].size() > 13 && rows[0][13] == "CR1") std::swap(rows[0], rows[1]);
    // Bulk mark, date, order, distributor, name, descr., net, tax, after tax, user, phone, fax,
    // status, invoice, company, name, place, name, notes, bonus notes, address, disc. notes.
    EXPECT_EQ(test::Dump_Rows(rows),
              "XXX|2026-03-09|SO1|D02|Name D02|Order SO1|100|14|114|ADMIN|555||Opened|CA1|K1|"
              "Comp One|||St notes|Bonus notes|Street 1||\n"
              "XXX|2026-03-09|SO1|D02|Name D02|Order SO1|100|14|114|ADMIN|555||Opened|CR1|K1|"
              "Comp One|||St notes|Bonus notes|Street 1||\n"
              "|2026-03-10|SO2|D03|Name D03|Order SO2|50|7|57|ADMIN|||Closed||K2|Comp Two|||"
              "St notes|Bonus notes|||\n");
    // At 0 % both tax columns are hidden.
    set_param("DS_INV_TAX_PERCENT", "0");
    rows = run();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2][6], "50");
    EXPECT_EQ(rows[2][7], "ADMIN");
}

TEST_P(Sales_Order_Trans, ChoicesAndForGroup) {
    start();
    choose_for("");
    const std::pair<const char*, const char*> choices[] = {{"1", "0"}, {"0", "2"}, {"2", "1"}};
    const Lines orders[] = {{"SO1", "SO1"}, {"SO2"}, {}};
    for (std::size_t i = 0; i < std::size(choices); ++i) {
        set("ORDER_STATUS", choices[i].first);
        set("ORDER_TYPE", choices[i].second);
        Lines ids;
        for (const auto& row : run()) ids.push_back(row.size() > 2 ? row[2] : "?");
        EXPECT_EQ(ids, orders[i]) << i;
    }
    // The order dictionary never groups; the company groups with its name from the query.
    set("ORDER_STATUS", "0");
    set("ORDER_TYPE", "0");
    choose_for("SA_SA_ORDER");
    EXPECT_EQ(dynamic_cast<O_ListBox*>(query_->Criteria("ORDER_LIST"))->Items_Count(), 0);
    choose_for("DS_SHIPMENT_COMP");
    set("FROM_ID", "K2");
    set("TO_ID", "K2");
    const Lines lines = transcript();
    ASSERT_GE(lines.size(), 2u) << ::testing::PrintToString(lines);
    EXPECT_EQ(lines[0], "# Company : K2   Comp Two");
    EXPECT_EQ(lines[1].substr(0, lines[1].find(" | Name D03")), " | 2026-03-10 | SO2 | D03");
}

INSTANTIATE_TEST_SUITE_P(Backends, Sales_Order_Trans, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
