// The shipment bakery items pair run from its query form on both engines: bakery items only,
// invoice quantities signed (a return lowers them), sales-order stock issues added and other
// stock vouchers left out, void shipments out; the "for" choice copied into the grouping panel
// and kept there, its group printed; the chosen statuses; the hide switches.
#include "reports/catalogue/bakery_trans.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/reports/catalogue/desktop/pair_run_support.h"
#include "tests/reports/catalogue/desktop/report_transcript.h"
#include "tests/reports/catalogue/shipment_trans_fixture.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/list_boxes.h"
#include "ui/controls/order_list_panel.h"

namespace qzv {
namespace {

using Lines = std::vector<std::string>;

// The world of the shipment transactions with bakery item BK1 (and BK2) on it:
//   SH1 (D02, status 3, receiver R1): invoice CR1 of 10 (4 of stock), return RD1 of 2 (2),
//       an order issue of 3, another stock voucher of 5 (left out); BK2: issue of 1
//   SH3 (D02, status 1): invoice CR3 of 1 (1) by D03
//   SH5 (void): invoice CR5 of 7 (left out)
//   I14 on CR1 is no bakery item.
class Bakery_Trans_Db : public test::Pair_Run_Test<test::Shipment_Trans_Test> {
protected:
    void SetUp() override {
        Pair_Run_Test::SetUp();
        if (HasFatalFailure()) return;
        add_dict("DS_SHIPMENT", "DS_SHIPMENT", "DS_SHIPMENT_TBL", "البوليصة", "Shipment");
        for (const char* id : {"BK1", "BK2"})
            insert_row("ST_ITEM_TBL", {{"ITEM_ID", id},
                                       {"ITEM_TYPE", "0"},
                                       {"PR_PART_NO", "R"},
                                       {"ANAME", std::string("Bread ") + id},
                                       {"LNAME", std::string("Bread ") + id}});
        stored_row("DS_SHIPMENT_TBL",
                   {{"DS_SHIPMENT", "SH5"}, {"DOC_DATE", Day_1}, {"DISTR_ID", "D02"}},
                   {{"SHIPMENT_STATUS", "3"}, {"VOID", "1"}});
        sale("CR", "CR1", "SH1", "D02", {{"BK1", "10", "4"}, {"I14", "6", "6"}});
        sale("RD", "RD1", "SH1", "D02", {{"BK1", "2", "2"}});
        sale("CR", "CR3", "SH3", "D03", {{"BK1", "1", "1"}});
        sale("CR", "CR5", "SH5", "D02", {{"BK1", "7", "7"}});
        stock("SL_IS_SLO_O", "V1", "SH1", {{"BK1", "3"}, {"BK2", "1"}});
        stock("ST_OUT_OTHER", "V2", "SH1", {{"BK1", "5"}});
    }
    struct T_Line {
        const char* item{};
        const char* qty{};
        const char* st_qty{};
    };
    void sale(const char* type, const char* id, const char* shipment, const char* distr,
              std::initializer_list<T_Line> lines) {
        inv_header(
            type, id, distr, Day_1,
            {{"DS_SHIPMENT", shipment}, {"VOU_SIGN", std::string(type) == "RD" ? "-1" : "1"}});
        int counter = 0;
        for (const T_Line& l : lines)
            inv_line(type, id, std::to_string(++counter), l.item,
                     {{"QTY", l.qty}, {"ST_QTY", l.st_qty}});
    }
    void stock(const char* type, const char* vou, const char* shipment,
               std::initializer_list<std::pair<const char*, const char*>> lines) {
        insert_row("ST_TRANS_HEADERS_TBL", {{"TRANS_TYPE", type},
                                            {"VOU_ID", vou},
                                            {"VOU_DATE", Day_2},
                                            {"CUS_VEN_ID", "D02"},
                                            {"DS_SHIPMENT", shipment}});
        int counter = 0;
        for (const auto& [item, qty] : lines)
            insert_row("ST_TRANS_DETAILS_TBL", {{"TRANS_TYPE", type},
                                                {"VOU_ID", vou},
                                                {"COUNTER", std::to_string(++counter)},
                                                {"ITEM_ID", item},
                                                {"QTY", qty}});
    }

    TQ_Declared_Pair& start() {
        TQ_Declared_Pair& form = open("Q_DS_BAKERY_TRANS");
        set("FROM_DATE", Day_0);
        set("TO_DATE", Day_3);
        return form;
    }
    void choose_for(const char* dict_id) {
        auto* combo = dynamic_cast<O_ComboBox*>(query_->Criteria("REP_TYPE"));
        const int index = *dict_id != 0 ? combo->Get_Value_Index(ARABIC, dict_id) : -1;
        combo->set_Selected_Item(index >= 0 ? index : combo->Items_Count() - 1);
    }
    o_panel_order_list* panel(const char* id) const {
        return dynamic_cast<o_panel_order_list*>(query_->Part(id));
    }
    Lines chosen(const char* id) const {
        Lines keys;
        const O_ListBox* list = panel(id)->select_list();
        for (int i = 0; i < list->Items_Count(); ++i) keys.push_back(list->Get_Buffer_Item(i));
        return keys;
    }
    Lines transcript() {
        run();
        return report() != nullptr ? test::Report_Transcript(*report()->Form_Report()) : Lines{};
    }
};

TEST_P(Bakery_Trans_Db, QuantitiesOfBakeryItems) {
    start();
    choose_for("");
    // Shipment, item, name, quantity, status, distributor, name, date, receiver, name: the
    // return lowers BK1 on SH1 by 2 and the order issue raises it by 3.
    EXPECT_EQ(
        transcript(),
        (Lines{"SH1 | BK1 | Bread BK1 | 5 | Delievered | D02 | Name D02 | 2026-03-09 | R1 | "
               "Rcv One",
               "SH1 | BK2 | Bread BK2 | 1 | Delievered | D02 | Name D02 | 2026-03-09 | R1 | "
               "Rcv One",
               "SH3 | BK1 | Bread BK1 | 1 | Calc. Discount | D03 | Name D03 | 2026-03-11 |  | "}))
        << ::testing::PrintToString(boxes_.texts);
    EXPECT_EQ(Bakery_All_Order_By("ds_shipment.DISTR_ID,DS_SHIPMENT.DS_SHIPMENT,St_Item.ITEM_ID"),
              "A.DISTR_ID,A.DS_SHIPMENT,A.ITEM_ID");

    // The hide switches.
    set("HIDE_DISTR", "1");
    set("HIDE_RECEIVER", "1");
    set("HIDE_SHIPMENT", "1");
    EXPECT_EQ(transcript(), (Lines{"BK1 | Bread BK1 | 5 | Delievered | 2026-03-09",
                                   "BK2 | Bread BK2 | 1 | Delievered | 2026-03-09",
                                   "BK1 | Bread BK1 | 1 | Calc. Discount | 2026-03-11"}));
}

TEST_P(Bakery_Trans_Db, ForEntryGroupsAndStatuses) {
    start();
    set("HIDE_DISTR", "1");
    set("HIDE_RECEIVER", "1");
    choose_for("DS_SHIPMENT_COMP");
    EXPECT_EQ(chosen("PANEL_ORDER_LIST"), (Lines{"DS_SHIPMENT_COMP"}));
    // The "for" entry cannot be deleted from the grouping panel.
    panel("PANEL_ORDER_LIST")->del_Btn_Click(nullptr);
    EXPECT_EQ(chosen("PANEL_ORDER_LIST"), (Lines{"DS_SHIPMENT_COMP"}));
    // Another "for" entry takes its place; the available list keeps every dictionary.
    choose_for("DS_DISTR");
    EXPECT_EQ(chosen("PANEL_ORDER_LIST"), (Lines{"DS_DISTR"}));
    EXPECT_EQ(panel("PANEL_ORDER_LIST")->order_list()->Items_Count(),
              static_cast<int>(Bakery_Order_Dicts().size()));
    set("FROM_ID", "D02");
    set("TO_ID", "D02");
    const Lines rows = transcript();
    ASSERT_EQ(rows.size(), 5u) << ::testing::PrintToString(rows);
    EXPECT_EQ(rows[0].rfind("# Distributor : D02   ", 0), 0u) << rows[0];
    EXPECT_EQ(rows[1], "SH1 | BK1 | Bread BK1 | 5 | Delievered | 2026-03-09");
    EXPECT_EQ(rows[3], "SH3 | BK1 | Bread BK1 | 1 | Calc. Discount | 2026-03-11");
    EXPECT_EQ(rows[4], "=  |  |  | 7 |  | ");

    // Status 1 chosen: SH3 alone.
    o_panel_order_list* statuses = panel("STATUS_PANEL_LIST");
    statuses->order_list()->set_Selected_Item(statuses->order_list()->Get_Value_Index(LATIN, "1"));
    statuses->one_Btn_Click(nullptr);
    EXPECT_EQ(chosen("STATUS_PANEL_LIST"), (Lines{"1"}));
    const Lines one = transcript();
    ASSERT_EQ(one.size(), 3u) << ::testing::PrintToString(one);
    EXPECT_EQ(one[1], "SH3 | BK1 | Bread BK1 | 1 | Calc. Discount | 2026-03-11");
}

INSTANTIATE_TEST_SUITE_P(Backends, Bakery_Trans_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
