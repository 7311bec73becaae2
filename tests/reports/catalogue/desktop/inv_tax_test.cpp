// The invoice tax pairs run from their query forms on both engines: returns printed negative,
// the tax choice, the user range (bound, also with a quote in the code), the grouping by user,
// and the summary per user with its membership and shipping figures read from the lines' entry
// dates.
#include "reports/catalogue/inv_tax.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "directsales/kernel/ds_module_state.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_table.h"
#include "tests/reports/catalogue/catalogue_fixture.h"
#include "tests/reports/catalogue/desktop/pair_run_support.h"
#include "tests/reports/catalogue/desktop/report_transcript.h"
#include "ui/controls/combo_boxes.h"

namespace qzv {
namespace {

using Lines = std::vector<std::string>;

TEST(Inv_Tax_Rules, UserRangeIsBound) {
    EXPECT_EQ(Inv_Tax_User_Filter("", "").sql, "");
    const T_Sql_Fragment both = Inv_Tax_User_Filter("U'1", "U9");
    EXPECT_EQ(both.sql, " And A.USER_ID >=:FROM_USER_VAL And A.USER_ID <=:TO_USER_VAL");
    EXPECT_EQ(both.params.Find("FROM_USER_VAL")->text, "U'1");
    EXPECT_EQ(Inv_Tax_User_Filter("", "U9").sql, " And A.USER_ID <=:TO_USER_VAL");
}

// Centre 1 unless said: T1 cash of U1 (200, tax 28), T2 its cash return (100, tax 14), T3 a
// credit sale of U2 without tax (0), T4 a credit return of U3 (30, tax NULL); left out: a
// payment receipt of U1, a cash sale of centre 40 and one after the range. Lines: the
// membership item FEE of U1 entered in the range on T1 and on centre 40's sale, once more
// after the range on T1; the shipping item SHIP of U1 on T1.
class Inv_Tax_Pair : public test::Pair_Run_Test<test::Catalogue_Test> {
protected:
    void SetUp() override {
        Pair_Run_Test::SetUp();
        if (HasFatalFailure()) return;
        set_param("DS_SHIPMENT_FEES_ITEM", "SHIP");
        set_param("DS_SHIP_INV_TAX_PERCENT", "10");
        head("CA", "T1", "U1", Day_1, "1", "200", "28", "09:00");
        head("RC", "T2", "U1", Day_1, "1", "100", "14", "10:00");
        head("CR", "T3", "U2", Day_2, "1", "50", "0", "09:00");
        head("RD", "T4", "U3", Day_2, "1", "30", "", "09:00");
        head("PR", "T5", "U1", Day_1, "1", "999", "5", "11:00");
        head("CA", "T6", "U1", Day_1, "40", "80", "7", "12:00");
        head("CA", "T7", "U2", Day_3, "1", "70", "7", "09:00");
        line("CA", "T1", "1", "FEE", "5", Day_1);
        line("CA", "T1", "2", "FEE", "6", Day_3);
        line("CA", "T1", "3", "SHIP", "20", Day_1);
        line("CA", "T6", "1", "FEE", "8", Day_2);
        for (const char* user : {"U1", "U2", "U3"})
            insert_row("S_USER_TBL", {{"OBJ_TYPE", "U"},
                                      {"USER_ID", user},
                                      {"ANAME", std::string("User ") + user},
                                      {"LNAME", std::string("User ") + user}});
        old_country_ = DS_Country();
    }
    void TearDown() override {
        DS_Country() = old_country_;
        Pair_Run_Test::TearDown();
    }
    void head(const char* type, const char* id, const char* user, const char* date,
              const char* centre, const char* net, const char* tax, const char* time) {
        if (*tax == '\0') {
            inv_header(type, id, "D02", date,
                       {{"USER_ID", user},
                        {"SL_LOC_ID", centre},
                        {"NET_VAL", net},
                        {"ADD_TIME", time},
                        {"ADD_DATE", date},
                        {"AREMARKS", id},
                        {"LREMARKS", id}});
            return;
        }
        inv_header(type, id, "D02", date,
                   {{"USER_ID", user},
                    {"SL_LOC_ID", centre},
                    {"NET_VAL", net},
                    {"INV_ADD_TAX", tax},
                    {"ADD_TIME", time},
                    {"ADD_DATE", date},
                    {"AREMARKS", id},
                    {"LREMARKS", id}});
    }
    void line(const char* type, const char* id, const char* counter, const char* item,
              const char* total, const char* add_date) {
        inv_line(type, id, counter, item,
                 {{"NET_TOTAL", total}, {"USER_ID", "U1"}, {"ADD_DATE", add_date}});
    }
    TQ_Declared_Pair& start(const char* id) {
        TQ_Declared_Pair& form = open(id);
        set("From_Date", Day_0);
        set("To_Date", Day_2);
        return form;
    }
    void tax_type(int index) {
        dynamic_cast<O_ComboBox*>(query_->Criteria("INV_TAX_TYPE"))->set_Selected_Item(index);
    }
    Lines transcript() {
        query_->RQForm_ToolBar()->click_btn("SYS_BTN_DISPLAY");
        return report() != nullptr ? test::Report_Transcript(*report()->Form_Report()) : Lines{};
    }

    std::string old_country_;
};

TEST_P(Inv_Tax_Pair, TransactionsSignedByKind) {
    TQ_Declared_Pair& form = start("Q_DS_INV_TAX_TRANS");
    EXPECT_EQ(form.Criteria_Text("SERVICE_CENTER"), "1");
    // With taxes: the cash sale and its return, the return negative.
    const std::string t1 = "T1 | 2026-03-10 | Cash AR Inv. | T1 | D02 | Name D02 | 200 | 28 | 228";
    const std::string t2 =
        "T2 | 2026-03-10 | Ret.Cash AR Inv. | T2 | D02 | Name D02 | -100 | -14 | -114";
    const std::string t3 = "T3 | 2026-03-11 | Credit AR Inv. | T3 | D02 | Name D02 | 50 | 0 | 50";
    EXPECT_EQ(transcript(), (Lines{t1, t2}));
    // Without taxes: the sale of tax 0 and the return of no tax.
    tax_type(1);
    EXPECT_EQ(transcript(),
              (Lines{t3,
                     "T4 | 2026-03-11 | Ret. Credit AR Inv. | T4 | D02 | Name D02 | -30 | 0 | "
                     "-30"}));
    // Every kind, users U1 to U2 only, grouped by user.
    tax_type(2);
    set("FROM_USER", "U1");
    set("TO_USER", "U2");
    set("GROUP_BY_USER", "1");
    EXPECT_EQ(transcript(), (Lines{"#  - U1", t1, t2, "#  - U2", t3}));
    // Grouped, the amounts print no page totals.
    o_rep_table* table = report()->Table("DATA_TABLE");
    for (const char* id : {"NET_VAL", "INV_ADD_TAX", "NET_AFTER_TAX"})
        EXPECT_EQ(table->Column(id)->Prn_Page_Sum, Logic_False) << id;
}

TEST_P(Inv_Tax_Pair, SummaryPerUser) {
    start("Q_DS_INV_TAX_SUMMARY");
    tax_type(2);
    // U1: the sale less its return, two membership lines entered in the range (one of centre
    // 40's sale); U3 has returns only.
    EXPECT_EQ(transcript(), (Lines{"U1 | User U1 | 100 | 14 | 114 | 1 | 1 | 2",
                                   "U2 | User U2 | 50 | 0 | 50 | 1 | 0 | 0",
                                   "U3 | User U3 | -30 | 0 | -30 | 0 | 1 | 0"}));
    // Where the country has them, the shipping and membership columns with their tax (10%).
    DS_Country() = "IND";
    EXPECT_EQ(transcript(),
              (Lines{"U1 | User U1 | 100 | 14 | 114 | 20 | 2 | 22 | 13 | 1.3 | 1 | 1 | 2",
                     "U2 | User U2 | 50 | 0 | 50 | 0 | 0 | 0 | 0 | 0 | 1 | 0 | 0",
                     "U3 | User U3 | -30 | 0 | -30 | 0 | 0 | 0 | 0 | 0 | 0 | 1 | 0"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, Inv_Tax_Pair, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
