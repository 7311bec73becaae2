// The shipment money pairs run from their query forms on both engines: payments line by line
// (a shipment paid by two documents printed under each, a void shipment listed) with and
// without a "for" range and grouping, the show switches widening the report; the credit returns
// of live shipments by shipment (returns made by exchange left out); the deductions by kind.
#include "reports/catalogue/shipment_pay_enquiries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "reports/engine/report_items.h"
#include "tests/reports/catalogue/catalogue_dicts_fixture.h"
#include "tests/reports/catalogue/desktop/pair_run_support.h"
#include "tests/reports/catalogue/desktop/report_transcript.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/list_boxes.h"

namespace qzv {
namespace {

using Lines = std::vector<std::string>;

TEST(Shipment_Pay_Rules, OrderTitleAndCaptions) {
    EXPECT_EQ(Ship_Pay_Order_By({{"DS_DISTR", "DISTR_ID", {}}}),
              "DS_DISTR.DISTR_ID,PAY_HEAD.DOC_DATE,PAY_TRANS.ADD_DATE,PAY_TRANS.ADD_TIME");
    EXPECT_EQ(Ship_Pay_Title({"أ", "Receiver"}).L, "ReceiverShipments Payment Trans. Report");
    EXPECT_EQ(Ship_Pay_Title({"أ", "Receiver"}).A, "كشف حركة  سداد بوالص أ");
    const T_Sql_Fragment dates = Ship_Pay_Date_Filter("2026-03-01", "2026-03-31");
    EXPECT_EQ(dates.sql,
              "And PAY_HEAD.DOC_DATE >= :FROM_DATE_VAL And PAY_HEAD.DOC_DATE <= "
              ":TO_DATE_VAL");
    EXPECT_EQ(Ship_Ret_Group_Caption("SH1", "2026-03-10", "100", ARABIC),
              "SH1 ---- التاريخ 10-03-2026 ---- القيمة 100");
    for (const auto& [type, deserved, calculated] :
         {std::tuple{sdtAll, true, true}, std::tuple{sdtDeserved, true, false},
          std::tuple{sdtCalculated, false, true}}) {
        EXPECT_EQ(Ship_Deduct_Column_Shown(type, true), deserved) << type;
        EXPECT_EQ(Ship_Deduct_Column_Shown(type, false), calculated) << type;
    }
}

// Shipments of centre 1: SH1 (day 0, D02, receiver R1, 100, void), SH2 (day 1, D03, receiver
// R2, 50), SH3 (day 1, D02, 70, VOID empty), SH4 (day 1, voided), SH5 (a day after the range).
// Payments: P1 (day 1) pays 60 of SH1; P2 (day 2) pays 40 of SH1 and 50 of SH2; P3 after the
// range.
class Ship_Money_Fixture : public test::Catalogue_Dicts_Test {
protected:
    void SetUp() override {
        Catalogue_Dicts_Test::SetUp();
        if (HasFatalFailure()) return;
        ship("SH1", Day_0, "D02", "R1", "100", "1");
        ship("SH2", Day_1, "D03", "R2", "50", "0");
        ship("SH3", Day_1, "D02", "", "70", "");
        ship("SH4", Day_1, "D02", "", "80", "1");
        ship("SH5", "2026-03-20", "D02", "", "90", "0");
        for (const auto& [id, name] :
             {std::pair<const char*, const char*>{"R1", "Rcv One"}, {"R2", "Rcv Two"}})
            insert_row("DS_SHIPMENT_RECEIVER_TBL",
                       {{"RECEIVER", id}, {"ANAME", name}, {"LNAME", name}});
        pay("P1", Day_1, {{"SH1", "60"}});
        pay("P2", Day_2, {{"SH1", "40"}, {"SH2", "50"}});
        pay("P3", "2026-03-20", {{"SH2", "5"}});
    }
    void ship(const char* id, const char* date, const char* distr, const char* receiver,
              const char* amount, const char* is_void) {
        if (*is_void == '\0')
            insert_row("DS_SHIPMENT_TBL", {{"DS_SHIPMENT", id},
                                           {"DOC_DATE", date},
                                           {"SL_LOC_ID", "1"},
                                           {"DISTR_ID", distr},
                                           {"SHIPMENT_AMOUNT", amount}});
        else
            insert_row("DS_SHIPMENT_TBL", {{"DS_SHIPMENT", id},
                                           {"DOC_DATE", date},
                                           {"SL_LOC_ID", "1"},
                                           {"DISTR_ID", distr},
                                           {"RECEIVER", receiver},
                                           {"SHIPMENT_AMOUNT", amount},
                                           {"VOID", is_void}});
    }
    // A credit return on the shipment, returning the invoice.
    void ret(const char* id, const char* shipment, const char* org_inv, const char* date,
             const char* amount) {
        inv_header("RD", id, "D03", date,
                   {{"DS_SHIPMENT", shipment},
                    {"ORG_INV_ID", org_inv},
                    {"NET_VAL", amount},
                    {"LREMARKS", std::string("Ret ") + id}});
    }
    void deduct(const char* id, const char* distr, const char* shipment, const char* amount) {
        insert_row("DS_DISTR_BONUS_DEDUCT_TBL", {{"DS_DISTR_DEDUCTION", id},
                                                 {"COUNTER", "1"},
                                                 {"DISTR_ID", distr},
                                                 {"DS_SHIPMENT", shipment},
                                                 {"NET_VAL", amount},
                                                 {"DOC_DATE", Day_1}});
    }
    void pay(const char* id, const char* date,
             std::initializer_list<std::pair<const char*, const char*>> lines) {
        inv_header("PR", id, "D02", date);
        int counter = 0;
        for (const auto& [shipment, amount] : lines) {
            ++counter;
            insert_row("DS_SHIPMENT_PAYMENT_TBL", {{"FLAG_TYPE", "PR"},
                                                   {"DOC_ID", id},
                                                   {"COUNTER", std::to_string(counter)},
                                                   {"DS_SHIPMENT", shipment},
                                                   {"AMOUNT", amount},
                                                   {"ADD_DATE", date},
                                                   {"ADD_TIME", "10:0" + std::to_string(counter)}});
        }
    }
};

class Ship_Money_Pair : public test::Pair_Run_Test<Ship_Money_Fixture> {
protected:
    void SetUp() override {
        Pair_Run_Test::SetUp();
        if (HasFatalFailure()) return;
        // The "for" dictionaries the session does not know yet.
        const struct {
            const char* id;
            const char* key;
            const char* table;
            const char* name;
        } dicts[] = {{"DS_SHIPMENT_RECEIVER", "RECEIVER", "DS_SHIPMENT_RECEIVER_TBL", "Receiver"},
                     {"DS_SHIPMENT", "DS_SHIPMENT", "DS_SHIPMENT_TBL", "Shipment"},
                     {"DS_DISTR", "DISTR_ID", "DS_DISTR_TBL", "Distributor"}};
        for (const auto& d : dicts)
            if (Get_Dict_By_Id(sid_, d.id) == nullptr)
                add_dict(d.id, d.key, d.table, d.name, d.name);
    }
    Lines transcript() {
        query_->RQForm_ToolBar()->click_btn("SYS_BTN_DISPLAY");
        return report() != nullptr ? test::Report_Transcript(*report()->Form_Report()) : Lines{};
    }
    void choose_for(const char* dict_id) {
        auto* combo = dynamic_cast<O_ComboBox*>(query_->Criteria("REP_TYPE"));
        const int index = *dict_id != '\0' ? combo->Get_Value_Index(ARABIC, dict_id) : -1;
        combo->set_Selected_Item(index >= 0 ? index : combo->Items_Count() - 1);
    }
};

TEST_P(Ship_Money_Pair, PaymentsLineByLine) {
    open("Q_DS_Shipment_Pay_Trans");
    set("FROM_DATE", Day_0);
    set("TO_DATE", Day_3);
    // No "for" entry: every line by payment date, the void shipment SH1 among them and paid
    // by two documents.
    const std::string p1 = "P1 | 2026-03-10 | R1 | Rcv One | 60 | SH1 | 2026-03-09 |  | 100 |  | ";
    const std::string p2 = "P2 | 2026-03-11 | R1 | Rcv One | 40 | SH1 | 2026-03-09 |  | 100 |  | ";
    EXPECT_EQ(transcript(),
              (Lines{p1, p2, "P2 | 2026-03-11 | R2 | Rcv Two | 50 | SH2 | 2026-03-10 |  | 50 |  | ",
                     "=  |  |  |  | 150 |  |  |  | 250 |  | "}));
    // The receiver R1's lines, grouped by receiver; the receiver switch widens the report.
    choose_for("DS_SHIPMENT_RECEIVER");
    EXPECT_EQ(query_->Criteria("REP_TITLE")->Get_Buffer(LATIN)->AsText(),
              "Shipment ReceiversShipments Payment Trans. Report");
    set("FROM_ID", "R1");
    set("TO_ID", "R1");
    const int width = report() != nullptr ? report()->Form_Report()->ReportWidth() : 800;
    set("SHOW_RECEIVER", "1");
    EXPECT_EQ(transcript(), (Lines{"# Shipment Receivers : R1   Rcv One", p1, p2,
                                   "=  |  |  |  | 100 |  |  |  | 200 |  | "}));
    EXPECT_EQ(report()->Form_Report()->ReportWidth(), width + 70);
    EXPECT_EQ(report()->Header_Item("FROM_ID")->Caption.LText(), "For Id. : R1");
}

TEST_P(Ship_Money_Pair, ReturnsOfLiveShipments) {
    // SH2: RT1 (a credit return of CRX, on shipment SH5; its own date after the range), RT2 (a
    // return of a cash sale), RT3 (a return made by exchanging a credit invoice); SH3 and SH4
    // have returns too, SH5 one after the range.
    inv_header("CR", "CRX", "D03", Day_0, {{"DS_SHIPMENT", "SH5"}});
    inv_header("CA", "CAX", "D03", Day_0);
    ret("RT1", "SH2", "CRX", "2026-03-25", "30");
    ret("RT2", "SH2", "CAX", Day_1, "20");
    ret("RT3", "SH2", "CRX", Day_1, "10");
    ret("RT4", "SH3", "CRX", Day_1, "1");
    ret("RT5", "SH4", "CRX", Day_1, "2");
    ret("RT6", "SH5", "CRX", Day_1, "3");
    insert_row("DS_CHANGE_INV_TBL",
               {{"DS_CHANGE_INV", "X1"}, {"ORG_INV_TYPE", "CR"}, {"RET_INV_ID", "RT3"}});
    open("Q_DS_SHIPMENT_RET_INV");
    set("From_Date", Day_0);
    set("To_Date", Day_3);
    EXPECT_EQ(transcript(),
              (Lines{"# SH2 ---- Date 10-03-2026 ---- Amount 50",
                     "RT1 | 2026-03-25 | 30 | Ret RT1 | D03 | Name D03 | SH5 | 2026-03-20",
                     "RT2 | 2026-03-10 | 20 | Ret RT2 | D03 | Name D03 |  | ",
                     "=  |  | 50 |  |  |  |  | "}));
}

TEST_P(Ship_Money_Pair, DeductionsByKind) {
    insert_row("DS_PAY_FOR_DISTR_TBL", {{"DS_PAY_FOR_DISTR", "PF1"},
                                        {"COUNTER", "1"},
                                        {"DISTR_ID", "D03"},
                                        {"DS_SHIPMENT", "SH2"},
                                        {"PAID_AMOUNT", "7"},
                                        {"DOC_DATE", Day_1}});
    deduct("BD1", "D03", "SH2", "3");
    deduct("BD2", "D02", "SH3", "5");
    open("Q_DS_SHIPMENT_DEDUCT");
    set("FROM_DATE", Day_0);
    set("TO_DATE", Day_3);
    // D03 has both kinds for SH2 in one row; the date range is the deductions' and the
    // shipments'.
    const struct {
        const char* type;
        Lines rows;
    } cases[] = {
        {"0",
         {"2026-03-10 | D03 | Name D03 | 7 | 3 | SH2",
          "2026-03-10 | D02 | Name D02 | 0 | 5 | SH3"}},
        {"1", {"2026-03-10 | D03 | Name D03 | 7 | SH2", "2026-03-10 | D02 | Name D02 | 0 | SH3"}},
        {"2", {"2026-03-10 | D03 | Name D03 | 3 | SH2", "2026-03-10 | D02 | Name D02 | 5 | SH3"}},
    };
    for (const auto& c : cases) {
        set("COMM_TYPE", c.type);
        EXPECT_EQ(transcript(), c.rows) << c.type;
    }
}

// The header's items print below the lines every page starts with (customer, page line with
// its date and user, system name), in either language; the table starts below the header.
TEST_P(Ship_Money_Pair, HeaderItemsStayClearOfThePageTopLines) {
    for (const bool latin : {true, false}) {
        SCOPED_TRACE(latin ? "Latin" : "Arabic");
        open_latin_ = latin;
        open("Q_DS_SHIPMENT_DEDUCT");
        set("FROM_DATE", Day_0);
        set("TO_DATE", Day_3);
        transcript();
        ASSERT_NE(report(), nullptr);
        std::vector<T_Rect> page_top, items;
        int table_top = 1 << 30;
        for (const test::Recorded_Element& e : test::Recorded(*report()->Form_Report())) {
            if (e.page != 0 || e.element->Is_Visible() != Logic_True) continue;
            const T_Rect rect = e.element->AdjustedRect(0, 0);
            if (e.element->Element_Type() == etSystemText)
                page_top.push_back(rect);
            else if (e.kind == epItem)
                items.push_back(rect);
            else if (e.kind == epColumnHeader)
                table_top = std::min(table_top, rect.top);
        }
        ASSERT_GE(page_top.size(), 3u);  // customer, page line, system
        ASSERT_GE(items.size(), 3u);     // title and the two dates
        for (const T_Rect& item : items) {
            for (const T_Rect& line : page_top) {
                const bool apart = item.right <= line.left || line.right <= item.left ||
                                   item.bottom <= line.top || line.bottom <= item.top;
                EXPECT_TRUE(apart)
                    << "item " << item.left << "," << item.top << " over line " << line.left << ","
                    << line.top << "-" << line.right << "," << line.bottom;
            }
            EXPECT_LE(item.bottom, table_top);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, Ship_Money_Pair, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
