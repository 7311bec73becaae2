// The distributor bonus pair run from its query form on both engines, on a tree of fifteen
// distributors with a stored month (March) and one not stored (April): each category from the
// stored month (kept rows, hidden groups, the next level only), an undecided HELD listed, the
// in-memory calculation of the root's group (nothing stored, distributors it does not reach left
// out), the period check and the refusal of the firm's own distributor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/companies.h"
#include "data/fiscal_periods.h"
#include "data/message_boxes.h"
#include "directsales/kernel/distr_buffers.h"
#include "directsales/kernel/period_bp.h"
#include "reports/catalogue/distr_bonus_report.h"
#include "tests/reports/catalogue/catalogue_dicts_fixture.h"
#include "tests/reports/catalogue/desktop/pair_run_support.h"
#include "tests/reports/catalogue/desktop/report_transcript.h"

namespace qzv {
namespace {

using Lines = std::vector<std::string>;

TEST(Distr_Bonus_Rules, FragmentsAndNetBonus) {
    EXPECT_EQ(Distr_Bonus_ICode_Like("01001 ", true), "01001%");
    EXPECT_EQ(Distr_Bonus_ICode_Like("07001", false), "%");
    EXPECT_EQ(Distr_Bonus_Check_Level(dbcAll, 3).sql, "");
    const T_Sql_Fragment levels = Distr_Bonus_Check_Level(dbcNextLevel, 3);
    EXPECT_EQ(levels.sql, " And (B.DISTR_LEVEL = :ROOT_LEVEL OR B.DISTR_LEVEL = :NEXT_LEVEL)");
    EXPECT_EQ(levels.params.Find("NEXT_LEVEL")->text, "4");
    EXPECT_EQ(Distr_Bonus_Order_By(true), "B.DISTR_LEVEL,B.ICODE,B.DISTR_ID");
    // The net bonus: PD actual, the four titles and the fixed bonus, less expenses and tax.
    C_Distr_Buffer r;
    r.PD_Bonus_Actual = 100;
    r.Dir_Bonus_Amount = 10;
    r.Gold_Bonus_Amount = 5;
    r.Saphire_Bonus_Amount = 4;
    r.Diamond_Bonus_Amount = 3;
    r.Fixed_Dir_Bonus_Amount = 50;
    r.Exp_Percent_Amount = 7;
    r.Exp_Fixed_Amount = 2;
    r.Tax_Amount = 13;
    long double net = 0;
    ASSERT_TRUE(Distr_Bonus_Figure("NET_BONUS", &r, nullptr, net));
    EXPECT_EQ(net, 150);
    r.Grp_BP = 30;
    r.Personal_BP = 20;
    long double grp = 0;
    ASSERT_TRUE(Distr_Bonus_Figure("GRP_BP", &r, nullptr, grp));
    EXPECT_EQ(grp, 50) << "the personal points count in the group's";
}

// The texts of the boxes shown while it is installed.
class Recording_Presenter : public Message_Presenter {
public:
    Recording_Presenter() : F_Old(Set_Message_Presenter(this)) {}
    ~Recording_Presenter() override { Set_Message_Presenter(F_Old); }
    T_Logic Present(T_Language, const std::string& text, const std::string&, int) override {
        Texts.push_back(text);
        return Logic_True;
    }
    std::vector<std::string> Texts;

private:
    Message_Presenter* F_Old;
};

// The tree (level, tree code, held): R (1) with A (A1, A2), B (B1 (B11)), C (held empty; C1)
// and D (held); P, the firm's own (1); Q (1) with Q1, Q2, Q3. March is stored: A and B1 reach
// the highest ratio (21), A2 has no month row, C1's figures are all 0. April's invoices are
// calculated in memory: A 600, A1 100, B 200, B1 100, R 50.
class Distr_Bonus_Pair : public test::Pair_Run_Test<test::Catalogue_Dicts_Test> {
protected:
    void SetUp() override {
        Pair_Run_Test::SetUp();
        if (HasFatalFailure()) return;
        if (Get_Dict_By_Id(sid_, "DS_DISTR") == nullptr)
            add_dict("DS_DISTR", "DISTR_ID", "DS_DISTR_TBL", "العضو", "Distributor");
        for (const char* module : {"SA", "DS"}) {
            o_periods_basic* periods = Get_Comp_Periods(sid_, module);
            ASSERT_NE(periods, nullptr);
            periods->set_Year_Start("2026-01-01");
            periods->set_Periods_per_Year(12);
            periods->set_Start_Open(1);
            periods->set_First_Open(1);
            periods->set_Last_Open(12);
        }
        set_param("DS_PORLA_DISTR", code("P"));
        pd_level("1", "100", "499", "12");
        pd_level("2", "500", "999999", "21");
        insert_row("DS_DISTR_TYPE_TBL", {{"DISTR_TYPE_ID", "T"}, {"DISTR_LEVEL", "1"}});
        //     id     sponsor level icode                   held
        distr("R", "0", 1, "07001", "0");
        distr("A", "R", 2, "0700101001", "0");
        distr("A1", "A", 3, "070010100101001", "0");
        distr("A2", "A", 3, "070010100101002", "0");
        distr("B", "R", 2, "0700101002", "0");
        distr("B1", "B", 3, "070010100201001", "0");
        distr("B11", "B1", 4, "07001010020100101001", "0");
        distr("C", "R", 2, "0700101003", "");
        distr("C1", "C", 3, "070010100301001", "0");
        distr("D", "R", 2, "0700101004", "1");
        distr("P", "0", 1, "08001", "0");
        distr("Q", "0", 1, "09001", "0");
        distr("Q1", "Q", 2, "0900101001", "0");
        distr("Q2", "Q", 2, "0900101002", "0");
        distr("Q3", "Q", 2, "0900101003", "0");
        //     id     BP    ratio  PD actual
        month("R", "50", "12", "6");
        month("A", "600", "21", "100");
        month("A1", "100", "12", "12");
        month("B", "200", "12", "24");
        month("B1", "700", "21", "50");
        month("B11", "80", "0", "0");
        month("C", "150", "12", "18");
        month("C1", "0", "0", "0");
        month("Q", "300", "21", "63");
        for (const auto& [id, bp] :
             {std::pair{"A", "600"}, std::pair{"A1", "100"}, std::pair{"B", "200"},
              std::pair{"B1", "100"}, std::pair{"R", "50"}})
            insert_row("AR_INV_TBL", {{"FLAG_TYPE", "CA"},
                                      {"DOC_ID", std::string("INV-") + id},
                                      {"DISTR_ID", code(id)},
                                      {"DOC_DATE", "2026-04-12"},
                                      {"PERIOD_NO", "004"},
                                      {"TOTAL_BP", bp},
                                      {"TOTAL_BV", bp},
                                      {"VOU_SIGN", "1"},
                                      {"VOID", "0"}});
        ASSERT_EQ(Rebuild_Period_BP_BV(sid_, "", "004"), 0);
    }
    // The distributors' codes, of the width the session's code format gives them, by their
    // letters in the comments.
    static std::string code(const std::string& letter) {
        static const char* const letters[] = {"R",  "A", "A1", "A2", "B",  "B1", "B11", "C",
                                              "C1", "D", "P",  "Q",  "Q1", "Q2", "Q3",  "Z"};
        for (int i = 0; i < 15; ++i)
            if (letter == letters[i])
                return "7000" + std::string(i < 10 ? "0" : "") + std::to_string(i);
        return letter;
    }
    void pd_level(const char* id, const char* from, const char* to, const char* ratio) {
        insert_row("DS_BP_BONUS_TBL", {{"LEVEL_ID", id},
                                       {"FROM_BP", from},
                                       {"TO_BP", to},
                                       {"BONUS_RATIO", ratio},
                                       {"MIN_PERSONAL_BP", "0"}});
    }
    void distr(const char* id, const char* sponsor, int level, const char* icode, const char* held,
               const char* join = "2025-01-01") {
        const std::string name = std::string("Distr ") + id;
        const std::string distr_id = code(id);
        const std::string sponsor_id = code(sponsor);
        if (*held == '\0')
            insert_row("DS_DISTR_TBL", {{"DISTR_ID", distr_id},
                                        {"SPONSOR_ID", sponsor_id},
                                        {"DISTR_LEVEL", std::to_string(level)},
                                        {"ICODE", icode},
                                        {"DISTR_STATUS", "A"},
                                        {"JOIN_DATE", join},
                                        {"ANAME", name},
                                        {"LNAME", name}});
        else
            insert_row("DS_DISTR_TBL", {{"DISTR_ID", distr_id},
                                        {"SPONSOR_ID", sponsor_id},
                                        {"DISTR_LEVEL", std::to_string(level)},
                                        {"ICODE", icode},
                                        {"DISTR_STATUS", "A"},
                                        {"JOIN_DATE", join},
                                        {"HELD", held},
                                        {"ANAME", name},
                                        {"LNAME", name}});
    }
    void month(const char* id, const char* bp, const char* ratio, const char* actual) {
        insert_row("DS_MONTH_CALC_DISTR_TBL", {{"DISTR_ID", code(id)},
                                               {"PERIOD_NO", "003"},
                                               {"PERSONAL_BP", bp},
                                               {"PERSONAL_BV", bp},
                                               {"PD_BONUS_RATIO", ratio},
                                               {"PD_BONUS", actual},
                                               {"PD_BONUS_ACTUAL", actual}});
    }
    // The form for the root and period, with the category and the calculation switch.
    void start(const char* root, const char* period, const char* category, const char* calc) {
        if (!query_) open("Q_DS_DISTR_BONUS");
        set("PERIOD_NO", period);
        set("DISTR_ID", code(root));
        query_->Criteria("DISTR_ID")->DoValidate();
        set("REP_STATUS", category);
        set("CALC_IN_BUFFER", calc);
    }
    void choose_period(const char* period) {
        O_Control* combo = query_->Criteria("PERIOD_NO");
        combo->set_AsText(period);
    }
    Lines transcript() {
        query_->RQForm_ToolBar()->click_btn("SYS_BTN_DISPLAY");
        return report() != nullptr ? test::Report_Transcript(*report()->Form_Report()) : Lines{};
    }
};

// Each category from the stored month, root R, zero rows (A2, C1) left out; C, whose HELD is
// empty, is listed; D (held) and Q's tree are not.
TEST_P(Distr_Bonus_Pair, CategoriesFromTheStoredMonth) {
    // Code, name, level, status, sponsor, telephone, personal BP and BV, group BP and BV, total
    // BP and BV, group count, ratio, calculated and paid PD bonus, the four titles, net bonus.
    const std::string r =
        "700000 | Distr R | 1 | A | 0 |  | 50 | 50 | 0 | 0 | 0 | 0 | 0 | 12 | 6 | 6 | 0 | 0 | 0 | "
        "0 | 6 | ";
    const std::string a =
        "700001 | Distr A | 2 | A | 700000 |  | 600 | 600 | 0 | 0 | 0 | 0 | 0 | "
        "21 | 100 | 100 | 0 | 0 | 0 | 0 | 100 | ";
    const std::string a1 =
        "700002 | Distr A1 | 3 | A | 700001 |  | 100 | 100 | 0 | 0 | 0 | 0 | "
        "0 | 12 | 12 | 12 | 0 | 0 | 0 | 0 | 12 | ";
    const std::string b =
        "700004 | Distr B | 2 | A | 700000 |  | 200 | 200 | 0 | 0 | 0 | 0 | 0 | "
        "12 | 24 | 24 | 0 | 0 | 0 | 0 | 24 | ";
    const std::string b1 =
        "700005 | Distr B1 | 3 | A | 700004 |  | 700 | 700 | 0 | 0 | 0 | 0 | "
        "0 | 21 | 50 | 50 | 0 | 0 | 0 | 0 | 50 | ";
    const std::string b11 =
        "700006 | Distr B11 | 4 | A | 700005 |  | 80 | 80 | 0 | 0 | 0 | 0 | "
        "0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | 0 | ";
    const std::string c =
        "700007 | Distr C | 2 | A | 700000 |  | 150 | 150 | 0 | 0 | 0 | 0 | 0 | "
        "12 | 18 | 18 | 0 | 0 | 0 | 0 | 18 | ";
    // The kept rows after the report: their stored figures, paid and net bonus empty.
    const std::string kept_a =
        "700001 | Distr A | 2 | A | 700000 |  | 600 | 600 | 0 | 0 | 0 | 0 "
        "| 0 | 21 | 100 | 0 | 0 | 0 | 0";
    const std::string kept_b1 =
        "700005 | Distr B1 | 3 | A | 700004 |  | 700 | 700 | 0 | 0 | 0 | "
        "0 | 0 | 21 | 50 | 0 | 0 | 0 | 0";
    // The total row's cells of the number columns without totals: blank.
    const std::string totals = " |  | ";
    const struct {
        const char* category;
        Lines rows;
    } cases[] = {
        {"0", {r, a, b1, totals}},   {"1", {r, b, c, kept_a, kept_b1, totals}},
        {"2", {r, b, c, totals}},    {"3", {r, a, a1, b, b1, b11, c, totals}},
        {"4", {r, a, b, c, totals}},
    };
    for (const auto& cs : cases) {
        start("R", "003", cs.category, "0");
        EXPECT_EQ(transcript(), cs.rows) << "category " << cs.category;
    }
}

// April calculated in memory for R's group (his whole code range, also those without invoices,
// whose zero rows show when asked); nothing is stored, and closing the report frees the list.
TEST_P(Distr_Bonus_Pair, InMemoryCalculation) {
    const std::string r =
        "700000 | Distr R | 1 | A | 0 |  | 50 | 50 | 950 | 950 | 1050 | 1050 | "
        "1 | 21 | 37 | 37 | 0 | 0 | 0 | 0 | 37 | ";
    const std::string a =
        "700001 | Distr A | 2 | A | 700000 |  | 600 | 600 | 700 | 700 | 700 | "
        "700 | 0 | 21 | 135 | 135 | 0 | 0 | 0 | 0 | 135 | ";
    const Lines all = {
        r,
        a,
        "700002 | Distr A1 | 3 | A | 700001 |  | 100 | 100 | 100 | 100 | 100 | 100 | 0 | 12 | 12 | "
        "12 | 0 | 0 | 0 | 0 | 12 | ",
        "700004 | Distr B | 2 | A | 700000 |  | 200 | 200 | 300 | 300 | 300 | 300 | 0 | 12 | 24 | "
        "24 | 0 | 0 | 0 | 0 | 24 | ",
        "700005 | Distr B1 | 3 | A | 700004 |  | 100 | 100 | 100 | 100 | 100 | 100 | 0 | 12 | 12 | "
        "12 | 0 | 0 | 0 | 0 | 12 | ",
        " |  | "};
    std::string zero;  // the fifteen figures of a row without them
    for (int i = 0; i < 15; ++i) zero += "0 | ";
    const Lines with_zero = {all[0],
                             all[1],
                             all[2],
                             "700003 | Distr A2 | 3 | A | 700001 |  | " + zero,
                             all[3],
                             all[4],
                             "700006 | Distr B11 | 4 | A | 700005 |  | " + zero,
                             "700007 | Distr C | 2 | A | 700000 |  | " + zero,
                             "700008 | Distr C1 | 3 | A | 700007 |  | " + zero,
                             all[5]};
    start("R", "004", "3", "1");
    EXPECT_EQ(transcript(), all);
    set("IGNORE_ZERO_DATA", "0");
    EXPECT_EQ(transcript(), with_zero);
    set("IGNORE_ZERO_DATA", "1");
    EXPECT_EQ(outside_
                  .open_query("SELECT COUNT(*) AS N FROM " + phys("DS_MONTH_CALC_DISTR_TBL") +
                              " WHERE PERIOD_NO = '004'")
                  ->value("N")
                  .as_integer(),
              0);
    // The top ratio only, from the calculation: the root and A.
    start("R", "004", "0", "1");
    EXPECT_EQ(transcript(), (Lines{r, a, " |  | "}));
    // Closing the report frees the calculation's shared list.
    report()->DeActivate_Form();
    EXPECT_EQ(DS_Distr_Buffer_List(), nullptr);
}

// The period check of the stored month, and the firm's own distributor refused.
TEST_P(Distr_Bonus_Pair, PeriodCheckAndPorla) {
    open("Q_DS_DISTR_BONUS");
    set("DISTR_ID", "");
    choose_period("003");
    EXPECT_EQ(query_->Criteria_Text("CALC_IN_BUFFER"), "0");
    choose_period("004");
    EXPECT_EQ(query_->Criteria_Text("CALC_IN_BUFFER"), "1");
    // Of the distributor given: Q1 has no stored March.
    set("DISTR_ID", code("Q1"));
    choose_period("003");
    EXPECT_EQ(query_->Criteria_Text("CALC_IN_BUFFER"), "1");
    Recording_Presenter boxes;
    set("DISTR_ID", code("P"));
    EXPECT_EQ(query_->Criteria("DISTR_ID")->DoValidate(), Logic_False);
    EXPECT_EQ(boxes.Texts, (Lines{"This Distr is Porla"}));
    set("DISTR_ID", code("R"));
    EXPECT_EQ(query_->Criteria("DISTR_ID")->DoValidate(), Logic_True);
    EXPECT_EQ(query_->Criteria_Text("DISTR_NAME"), "Distr R");
}

INSTANTIATE_TEST_SUITE_P(Backends, Distr_Bonus_Pair, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
