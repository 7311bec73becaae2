// Tests of the compensation rules on both engines: invoice and voucher lines reduced and given
// back line by line, the delivered quantities recomputed, the damage voucher of the damage rows
// rewritten under its id and removed, a repeated save taking the goods off once, and the
// shipments refreshed once each.
#include "invoices/compensate_rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionary/dictionary_lists.h"
#include "dictionary/distribution_dicts.h"
#include "dictionary/session_dictionaries.h"
#include "stock/inv_item_quantities.h"
#include "tests/invoices/inv_rules_fixture.h"
#include "tests/stock/voucher_dict_support.h"

namespace qzv {
namespace {

class Compensate_Rules_Db : public test::Inv_Rules_Test {
protected:
    void SetUp() override {
        Inv_Rules_Test::SetUp();
        if (HasFatalFailure()) return;
        test::Add_Voucher_Number_Dict("ST_DAM_VOU_ID");
    }
    void TearDown() override {
        Shipment_Weights_Refresher() = nullptr;
        Clear_Dict_Module_Rows();
        Get_Module_Dict_List().clear_data();
        Inv_Rules_Test::TearDown();
    }

    // A credit invoice of shipment SH1 issued by voucher V<id>: one line per stock quantity,
    // invoiced quantity first, with its issue line.
    void issued_invoice(const std::string& id, const std::string& item,
                        const std::vector<std::pair<int, int>>& qty_st_qty) {
        inv_header("CR", id, "D02", "2026-03-01", {{"DS_SHIPMENT", "SH1"}});
        const std::string vou = "V" + id;
        insert_row("ST_TRANS_HEADERS_TBL", {{"TRANS_TYPE", "SL_IS_SLO_O"},
                                            {"VOU_ID", vou},
                                            {"ORG_VOU", id},
                                            {"TRNSF_TYPE", "CR"},
                                            {"DS_SHIPMENT", "SH1"}});
        int counter = 0;
        for (const auto& [qty, st_qty] : qty_st_qty) {
            const std::string no = "000" + std::to_string(++counter);
            inv_line("CR", id, no, item,
                     {{"QTY", std::to_string(qty)},
                      {"ST_QTY", std::to_string(st_qty)},
                      {"GIFT_TYPE", "0"}});
            insert_row("ST_TRANS_DETAILS_TBL", {{"TRANS_TYPE", "SL_IS_SLO_O"},
                                                {"VOU_ID", vou},
                                                {"COUNTER", no},
                                                {"ITEM_ID", item},
                                                {"QTY", std::to_string(st_qty)},
                                                {"VOU_SIGN", "-1"},
                                                {"RATIO", "0"}});
        }
    }
    // "ST_QTY of the invoice lines | QTY of the issue lines | DLV_QTY of the invoice lines".
    std::string quantities(const std::string& id) {
        return column("SA_INVOICES_ITEMS_TBL", "ST_QTY", "DOC_ID = '" + id + "'", "COUNTER") +
               " | " + column("ST_TRANS_DETAILS_TBL", "QTY", "VOU_ID = 'V" + id + "'", "COUNTER") +
               " | " +
               column("SA_INVOICES_ITEMS_TBL", "DLV_QTY", "DOC_ID = '" + id + "'", "COUNTER");
    }
    static T_Compensation_Row inv_row(const std::string& inv, long double qty,
                                      const std::string& issue = "0") {
        return {.Item_Doc_Type = "CR",
                .Inv_Id = inv,
                .Item_Id = "I14",
                .Doc_Id = "CM1",
                .Qty = qty,
                .Issue_Type = issue,
                .Shipment = "SH1"};
    }
    std::string damage_lines(const std::string& id) {
        return column("ST_TRANS_DETAILS_TBL", "ITEM_ID", "VOU_ID = '" + id + "'", "COUNTER") + " " +
               column("ST_TRANS_DETAILS_TBL", "QTY", "VOU_ID = '" + id + "'", "COUNTER") + " " +
               column("ST_TRANS_DETAILS_TBL", "VOU_SIGN", "VOU_ID = '" + id + "'", "COUNTER");
    }
};

TEST_P(Compensate_Rules_Db, InvoiceLinesReducedAndGivenBack) {
    issued_invoice("1", "I14", {{5, 5}});
    issued_invoice("2", "I14", {{4, 4}, {5, 5}});
    Text_Lines inv_ids;
    // 5 less 3 keeps 2 on invoice and voucher; the delivered quantity follows the voucher.
    ASSERT_EQ(Reduce_Inv_Item_St_Qty(sid_, "1", "I14", inv_ids, Compensate_Apply, 3), 0);
    // 7 over lines of 4 and 5 leaves 0 and 2.
    ASSERT_EQ(Reduce_Inv_Item_St_Qty(sid_, "2", "I14", inv_ids, Compensate_Apply, 7), 0);
    ASSERT_EQ(inv_ids.count(), 2);
    EXPECT_EQ(inv_ids[0] + inv_ids[1], "12");
    ASSERT_EQ(Update_Inv_List_Dlv_Qty(sid_, "CR", inv_ids), 0);
    EXPECT_EQ(quantities("1"), "2 | 2 | 2");
    EXPECT_EQ(quantities("2"), "0 2 | 0 2 | 2 2");

    // Undone, the lines get their quantities back, never more than invoiced.
    ASSERT_EQ(Apply_Compensation_Rows(sid_, {inv_row("1", 3), inv_row("2", 7)}, Compensate_Undo),
              0);
    EXPECT_EQ(quantities("1"), "5 | 5 | 5");
    EXPECT_EQ(quantities("2"), "4 5 | 4 5 | 9 9");
    ASSERT_EQ(Apply_Compensation_Rows(sid_, {inv_row("1", 4)}, Compensate_Undo), 0);
    EXPECT_EQ(quantities("1"), "5 | 5 | 5");
}

TEST_P(Compensate_Rules_Db, VoucherLinesReducedAndGivenBack) {
    issued_invoice("3", "I14", {{6, 6}});
    T_Compensation_Row row{
        .Item_Doc_Type = "SL_IS_SLO_O", .St_Doc_Id = "V3", .Item_Id = "I14", .Qty = 4};
    ASSERT_EQ(Apply_Compensation_Rows(sid_, {row}, Compensate_Apply), 0);
    // Only the voucher changes; the invoice's delivered quantity follows it.
    EXPECT_EQ(quantities("3"), "6 | 2 | 2");
    row.Qty = 9;  // more than the line holds: it goes to 0
    ASSERT_EQ(Apply_Compensation_Rows(sid_, {row}, Compensate_Apply), 0);
    EXPECT_EQ(quantities("3"), "6 | 0 | 0");
    row.Qty = 6;
    ASSERT_EQ(Apply_Compensation_Rows(sid_, {row}, Compensate_Undo), 0);
    EXPECT_EQ(quantities("3"), "6 | 6 | 6");
}

TEST_P(Compensate_Rules_Db, DamageVoucherOfTheDamageRows) {
    issued_invoice("1", "I14", {{5, 5}});
    issued_invoice("4", "I105", {{3, 3}});
    T_Compensation_Row damaged = inv_row("4", 2, "1");
    damaged.Item_Id = "I105";
    // Shortages alone write no damage voucher.
    std::string damage_id;
    ASSERT_EQ(Run_Compensation(sid_, Store_Id, {inv_row("1", 1)}, damage_id, Compensate_Apply), 0);
    EXPECT_EQ(damage_id, "");
    EXPECT_EQ(count("ST_TRANS_HEADERS_TBL", "TRANS_TYPE = 'ST_DA_DMG_O'"), 0);

    // A stored document saved again: undone first, so the goods are taken off once.
    const std::vector<T_Compensation_Row> rows = {inv_row("1", 1), damaged};
    ASSERT_EQ(Run_Compensation_Again(sid_, Store_Id, {inv_row("1", 1)}, rows, damage_id), 0);
    ASSERT_FALSE(damage_id.empty());
    const std::string first_id = damage_id;
    EXPECT_EQ(damage_lines(first_id), "I105 2 -1");
    EXPECT_EQ(
        column("ST_TRANS_HEADERS_TBL", "DS_SHIPMENT", "VOU_ID = '" + first_id + "'", "VOU_ID") +
            " " +
            column("ST_TRANS_HEADERS_TBL", "STORE_ID", "VOU_ID = '" + first_id + "'", "VOU_ID"),
        "CM1 " + std::string(Store_Id));
    ASSERT_EQ(Run_Compensation_Again(sid_, Store_Id, rows, rows, damage_id), 0);
    EXPECT_EQ(damage_id, first_id);
    EXPECT_EQ(damage_lines(first_id), "I105 2 -1");
    EXPECT_EQ(quantities("1"), "4 | 4 | 4");
    EXPECT_EQ(quantities("4"), "1 | 1 | 1");

    // Without damage rows the stored voucher goes, else it would keep the goods booked out.
    ASSERT_EQ(Run_Compensation_Again(sid_, Store_Id, rows, {inv_row("1", 1)}, damage_id), 0);
    EXPECT_EQ(damage_id, "");
    EXPECT_EQ(count("ST_TRANS_DETAILS_TBL", "VOU_ID = '" + first_id + "'"), 0);
    EXPECT_EQ(quantities("4"), "3 | 3 | 3");

    // Undoing a document gives everything back and deletes its damage voucher.
    damage_id.clear();
    ASSERT_EQ(Run_Compensation_Again(sid_, Store_Id, {inv_row("1", 1)}, rows, damage_id), 0);
    ASSERT_EQ(Run_Compensation(sid_, Store_Id, rows, damage_id, Compensate_Undo), 0);
    EXPECT_EQ(count("ST_TRANS_HEADERS_TBL", "TRANS_TYPE = 'ST_DA_DMG_O'"), 0);
    EXPECT_EQ(quantities("1"), "5 | 5 | 5");
    EXPECT_EQ(quantities("4"), "3 | 3 | 3");
}

TEST_P(Compensate_Rules_Db, EachShipmentRefreshedOnce) {
    std::vector<std::string> calls;
    int answer = 0;
    Shipment_Weights_Refresher() = [&](std::string_view, std::string_view shipment, bool invoices,
                                       bool vouchers) {
        calls.push_back(std::string(shipment) + (invoices ? " I" : "") + (vouchers ? " V" : ""));
        return answer;
    };
    std::vector<T_Compensation_Row> rows = {inv_row("1", 1), inv_row("2", 1), inv_row("3", 1)};
    rows[1].Shipment = "SH2";
    EXPECT_EQ(Refresh_Compensated_Shipments(sid_, rows), 0);
    EXPECT_EQ(calls, (std::vector<std::string>{"SH1 I", "SH2 I"}));
    rows[2] = {.Item_Doc_Type = "SL_IS_SLO_O", .St_Doc_Id = "V9", .Shipment = "SH2"};
    calls.clear();
    answer = 1176;  // the first failure is the answer
    EXPECT_EQ(Refresh_Compensated_Shipments(sid_, rows), 1176);
    EXPECT_EQ(calls, (std::vector<std::string>{"SH1 I V"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, Compensate_Rules_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
