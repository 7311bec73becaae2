// Offscreen tests of filling an invoice's offers on the cash invoice form, on SQLite and MariaDB:
// one offer of each kind gives its lines, filling twice gives the same lines, the timers and flags
// come back after an error, the firm's own distributor gets no programmes, and the automatic
// lines (administration and handling fees) and the removal of programme lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/data_table.h"
#include "core/main_settings.h"
#include "core/numbers.h"
#include "directsales/kernel/ds_master_dicts.h"
#include "directsales/kernel/sa_params.h"
#include "invoices/desktop/choose_program_form.h"
#include "tests/invoices/desktop/abs_inv_lines_fixture.h"
#include "tests/ui/controls/modal_run_support.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/db_combo_box.h"
#include "ui/controls/timers.h"

namespace qzv::test {
namespace {

// A row of the programme choice's result.
struct Fill_Offers_Chosen {
    std::string type, prog, choice, item, qty, times, kind, bp;
};

class Fill_Offers_Form_Test : public Abs_Inv_Lines_Test {
protected:
    void SetUp() override {
        Abs_Inv_Lines_Test::SetUp();
        if (HasFatalFailure()) return;
        add_offer_bp_dict();
        for (const char* id : {"P1", "P2", "P3", "P4", "P5", "BAG", "ADM", "FEE"}) {
            item(id, "0", "0", "0");
            stock(id, "50");
        }
    }

    // A BP offer of the kind valid in March with one prize row.
    void fill_offer_bp(const char* id, const char* kind, const char* bp, const char* prize,
                       const char* qty, const char* for_all = "0") {
        insert_row("DS_OFFER_BP_TBL", {{"DS_OFFER_BP", id},
                                       {"FOR_PROGRAMS", kind},
                                       {"FROM_DATE", "2026-03-01"},
                                       {"TO_DATE", "2026-03-31"},
                                       {"OFFER_BP", bp},
                                       {"HELD", "0"},
                                       {"FOR_ALL_INV", for_all}});
        insert_row("DS_OFFER_BP_PRIZE_TBL",
                   {{"DS_OFFER_BP", id}, {"COUNTER", "1"}, {"ITEM_ID", prize}, {"QTY", qty}});
    }
    // A slice of March with one rung.
    void fill_slice(const char* id, const char* bp, const char* prize) {
        insert_row("DS_OFFER_SLICE_HEADER_TBL", {{"DS_OFFER_SLICE", id},
                                                 {"HELD", "0"},
                                                 {"FROM_DATE", "2026-03-01"},
                                                 {"TO_DATE", "2026-03-31"},
                                                 {"MAX_TIMES", "0"}});
        insert_row("DS_OFFER_SLICE_TBL", {{"DS_OFFER_SLICE", id},
                                          {"COUNTER", "1"},
                                          {"OFFER_BP", bp},
                                          {"ITEM_ID", prize},
                                          {"QTY", "1"}});
    }
    // A choice offer for items of March: each I14 earns one of P4 or P5.
    void fill_offer_for_item() {
        insert_row("DS_OFFER_FOR_ITEM_TBL", {{"DS_OFFER_FOR_ITEM", "O1"},
                                             {"HELD", "0"},
                                             {"FROM_DATE", "2026-03-01"},
                                             {"TO_DATE", "2026-03-31"},
                                             {"QTY_FOR_OFFER", "1"},
                                             {"CHOOSEN", "1"}});
        int counter = 0;
        for (const auto& [type, item] :
             {std::pair{"ITEM", "I14"}, std::pair{"BONUS", "P4"}, std::pair{"BONUS", "P5"}})
            insert_row("DS_OFFER_FOR_ITEM_DETAIL_TBL", {{"DS_OFFER_FOR_ITEM", "O1"},
                                                        {"ITEM_TYPE", type},
                                                        {"COUNTER", std::to_string(++counter)},
                                                        {"ITEM_ID", item},
                                                        {"QTY", "1"}});
    }
    // No offer and no bag left from an earlier case.
    void fill_clear_offers() {
        for (const char* table :
             {"DS_OFFER_BP_TBL", "DS_OFFER_BP_PRIZE_TBL", "DS_OFFER_SLICE_HEADER_TBL",
              "DS_OFFER_SLICE_TBL", "DS_OFFER_FOR_ITEM_TBL", "DS_OFFER_FOR_ITEM_DETAIL_TBL"})
            outside_.execute("DELETE FROM " + phys(table));
        outside_.execute("DELETE FROM " + phys("S_PARAM_TBL") + " WHERE PARAM_ID='DS_BAG_ITEM'");
    }
    // A default invoice item of the kind.
    void fill_default_item(const char* item, const char* kind) {
        insert_row("DS_DEF_INV_ITEMS_TBL", {{"PARAM_ID", "DS_INV_ITEM"},
                                            {"ID", item},
                                            {"COUNTER", "1"},
                                            {"QTY", "1"},
                                            {"SENT", kind}});
    }

    // A cash invoice of the distributor dated in March with the I14 quantity typed.
    TD_E_ABS_INV& fill_typed(const std::string& qty, const char* distr = "D02") {
        TD_E_ABS_INV& form = open_lines();
        ctrl(form, "DISTR_ID").set_AsText(distr);
        ctrl(form, "DOC_DATE").set_AsText("2026-03-14");
        const int row = type_item(form, 0, "I14");
        EXPECT_EQ(type_cell(form, "ST_QTY", row, qty), Logic_True);
        return form;
    }
    // The programme choice answers the rows.
    static void fill_choose(TD_E_ABS_INV& form, std::vector<Fill_Offers_Chosen> rows) {
        form.Choose_Programs_Hook = [rows](TD_E_ABS_INV&, C_DS_Offer_BP_List*,
                                           O_Data_Table& result) {
            for (const char* id : {"OFFER_TYPE", "PROG_ID", "ITEM_CHOICE", "ITEM_ID", "PROG_KIND"})
                result.Add_text_Column(id);
            for (const char* id : {"QTY", "TIMES", "BP"}) result.Add_num_Column(id);
            for (const Fill_Offers_Chosen& r : rows) {
                const int row = result.Add_Empty_Row() - 1;
                result.Set_Cell_AsText("OFFER_TYPE", row, r.type);
                result.Set_Cell_AsText("PROG_ID", row, r.prog);
                result.Set_Cell_AsText("ITEM_CHOICE", row, r.choice);
                result.Set_Cell_AsText("ITEM_ID", row, r.item);
                result.Set_Cell_AsText("PROG_KIND", row, r.kind);
                result.Set_Cell_AsNum("QTY", row, Str_To_Num(r.qty));
                result.Set_Cell_AsNum("TIMES", row, Str_To_Num(r.times));
                result.Set_Cell_AsNum("BP", row, Str_To_Num(r.bp));
            }
        };
    }
    static void fill(TD_E_ABS_INV& form) { form.Offer_BP_BtnClick(nullptr); }
    // The generated lines as "ITEM/GIFT_TYPE/DS_PRIZE_ROW_ID/QTY", sorted.
    static std::vector<std::string> fill_lines(TD_E_ABS_INV& form) {
        std::vector<std::string> lines;
        for (int row = 1; row <= form.Items_Grid()->Row_Count(); ++row) {
            if (form.Gift_Type(row) == 0 || form.Cell_Text("ITEM_ID", row).empty()) continue;
            lines.push_back(form.Cell_Text("ITEM_ID", row) + "/" +
                            std::to_string(form.Gift_Type(row)) + "/" +
                            form.Cell_Text("DS_PRIZE_ROW_ID", row) + "/" +
                            Num_To_Str(form.Cell_Num("QTY", row)));
        }
        std::sort(lines.begin(), lines.end());
        return lines;
    }
};

// One offer of each kind on a sale of I14 (25 BP each) fills its lines.
TEST_P(Fill_Offers_Form_Test, EachOfferKindFillsItsLines) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::string qty;
        std::vector<std::string> lines;
        std::vector<Fill_Offers_Chosen> chosen = {};
    };
    const std::vector<Case> cases = {
        // 50 BP at 20 a time: twice.
        {"bp offer", [this] { fill_offer_bp("B1", "0", "20", "P1", "1"); }, "2", {"P1/7/B1/2"}},
        // An offer for the whole invoice applies while the invoice's offer names none.
        {"whole invoice",
         [this] { fill_offer_bp("B1", "0", "20", "P1", "1", "1"); },
         "2",
         {"P1/7/B1/2"}},
        {"slice", [this] { fill_slice("S1", "30", "P2"); }, "2", {"P2/8/SLC;S1;30/1"}},
        {"catalogue", [this] { fill_offer_bp("C4", "4", "10", "P3", "1"); }, "2", {"P3/13/C4/1"}},
        // Five matches split between two bonus items: 2 and 3.
        {"offer for items", [this] { fill_offer_for_item(); }, "5", {"P4/152/O1/2", "P5/152/O1/3"}},
        {"chosen programmes",
         [] {},
         "2",
         {"P1/8/PR1-C11/2", "P2/7/B9/2", "P3/11/A1/1"},
         {{"TYPE_1", "PR1", "C11", "P1", "2", "1", "C1", "40"},
          {"TYPE_2", "B9", "", "P2", "1", "2", "", "20"},
          {"ACTIVATION", "A1", "", "P3", "1", "1", "", "0"}}},
        // 75 BP at 10 a bag: 8 bags.
        {"bag", [this] { param("DS_BAG_ITEM", "NO", "BAG"); }, "3", {"BAG/9//8"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fill_clear_offers();
        c.arrange();
        TD_E_ABS_INV& form = fill_typed(c.qty);
        fill_choose(form, c.chosen);
        fill(form);
        EXPECT_EQ(fill_lines(form), c.lines);
        EXPECT_EQ(form.F_Change_Flag, Logic_False);
    }
}

// Filling again removes every generated line before computing it again.
TEST_P(Fill_Offers_Form_Test, FillingTwiceGivesTheSameLines) {
    fill_offer_bp("B1", "0", "20", "P1", "1");
    fill_offer_for_item();
    param("DS_BAG_ITEM", "NO", "BAG");
    TD_E_ABS_INV& form = fill_typed("2");
    fill_choose(form, {{"TYPE_1", "PR1", "C11", "P3", "1", "2", "C1", "40"}});
    fill(form);
    const std::vector<std::string> first = fill_lines(form);
    EXPECT_EQ(first.size(), 5u);
    EXPECT_EQ(header(form, "TOTAL_PROGRAMS_BP"), 80);
    fill(form);
    EXPECT_EQ(fill_lines(form), first);
}

// An error inside the filling leaves the timers running and the flags as they were.
TEST_P(Fill_Offers_Form_Test, TimersAndFlagsComeBackAfterAnError) {
    TD_E_ABS_INV& form = fill_typed("2");
    o_timer* timer = Add_Timer("FILL_OFFERS_TEST", 60000);
    Run_Timer("FILL_OFFERS_TEST");
    ASSERT_TRUE(timer->is_timer_running());
    bool was_stopped = false;
    form.Choose_Programs_Hook = [&](TD_E_ABS_INV& f, C_DS_Offer_BP_List*, O_Data_Table&) {
        was_stopped = !timer->is_timer_running() && f.F_In_Calc_Offer == Logic_True;
        throw std::runtime_error("injected");
    };
    EXPECT_THROW(fill(form), std::runtime_error);
    EXPECT_TRUE(was_stopped);
    EXPECT_TRUE(timer->is_timer_running());
    EXPECT_EQ(form.F_In_Calc_Offer, Logic_False);
    EXPECT_EQ(form.F_Dont_Chek_Duplication, 0);
    EXPECT_EQ(Messages_Suppressed(), Logic_False);
    // The offers still count as not filled.
    EXPECT_EQ(form.F_Change_Flag, Logic_True);
    Remove_Timer("FILL_OFFERS_TEST");
}

// The firm's own distributor gets no programme, but BP offers and the bag still apply.
TEST_P(Fill_Offers_Form_Test, TheFirmsOwnDistributorGetsNoProgrammes) {
    param("DS_PORLA_DISTR", "NO", "D02");
    param("DS_BAG_ITEM", "NO", "BAG");
    fill_offer_bp("B1", "0", "20", "P1", "1");
    fill_offer_bp("C4", "4", "10", "P3", "1");
    TD_E_ABS_INV& form = fill_typed("2");
    bool asked = false;
    form.Choose_Programs_Hook = [&](TD_E_ABS_INV&, C_DS_Offer_BP_List*, O_Data_Table&) {
        asked = true;
    };
    fill(form);
    EXPECT_FALSE(asked);
    EXPECT_EQ(fill_lines(form), (std::vector<std::string>{"BAG/9//5", "P1/7/B1/2"}));
}

// A changed quantity on a sale line takes every offer line away: the offers must be filled again
// (the before-save refuses until then) and then follow the new quantity.
TEST_P(Fill_Offers_Form_Test, AChangedQuantityRemovesTheOfferLines) {
    fill_offer_bp("B1", "0", "20", "P1", "1");
    param("DS_BAG_ITEM", "NO", "BAG");
    TD_E_ABS_INV& form = fill_typed("2");
    fill(form);
    ASSERT_EQ(fill_lines(form), (std::vector<std::string>{"BAG/9//5", "P1/7/B1/2"}));
    int row = 1;
    while (row < form.Items_Grid()->Row_Count() && form.Cell_Text("ITEM_ID", row) != "I14") ++row;
    EXPECT_EQ(type_cell(form, "ST_QTY", row, "3"), Logic_True);
    EXPECT_TRUE(fill_lines(form).empty());
    EXPECT_EQ(form.Cell_Text("ITEM_ID", row), "I14");
    EXPECT_EQ(form.Cell_Num("QTY", row), 3);
    EXPECT_EQ(form.F_Change_Flag, Logic_True);
    fill(form);
    EXPECT_EQ(fill_lines(form), (std::vector<std::string>{"BAG/9//8", "P1/7/B1/3"}));
}

// The offer lines above the line whose quantity is typed go; the typed line keeps its values and
// stays validated, and the cursor follows it.
TEST_P(Fill_Offers_Form_Test, AQuantityBelowTheOfferLinesEditsTheRightLine) {
    fill_offer_bp("B1", "0", "20", "P1", "1");
    param("DS_BAG_ITEM", "NO", "BAG");
    TD_E_ABS_INV& form = fill_typed("2");
    fill(form);
    ASSERT_EQ(fill_lines(form), (std::vector<std::string>{"BAG/9//5", "P1/7/B1/2"}));
    const int typed = type_item(form, 0, "I105");
    ASSERT_EQ(typed, 4);
    EXPECT_EQ(type_cell(form, "ST_QTY", typed, "1"), Logic_True);
    EXPECT_TRUE(fill_lines(form).empty());
    O_Grid* grid = form.Items_Grid();
    ASSERT_EQ(grid->Row_Count(), 3);
    EXPECT_EQ(form.Cell_Text("ITEM_ID", 1), "I14");
    EXPECT_EQ(form.Cell_Num("QTY", 1), 2);
    EXPECT_EQ(form.Cell_Text("ITEM_ID", 2), "I105");
    EXPECT_EQ(form.Cell_Num("QTY", 2), 1);
    EXPECT_EQ(form.Cell_Num("ST_QTY", 2), 1);
    EXPECT_EQ(num(form, "TOTAL_ITEM_BP", 2), 5);
    for (const char* id : {"QTY", "ST_QTY"})
        EXPECT_EQ(col(form, id).Is_Value_Changed(2), Logic_False) << id;
    EXPECT_EQ(grid->Empty_Row(3), Logic_True);
    EXPECT_EQ(grid->Current_Row(), 2);
}

// A changed item or a deleted line takes the offer lines with it, whether they stand above or
// below it; the line changed or deleted is the operator's, and the invoice is marked changed.
TEST_P(Fill_Offers_Form_Test, AChangedOrDeletedLineRemovesTheOfferLines) {
    fill_offer_bp("B1", "0", "20", "P1", "1");
    param("DS_BAG_ITEM", "NO", "BAG");
    const auto items = [](TD_E_ABS_INV& form) {
        std::vector<std::string> lines;
        for (int row = 1; row <= form.Items_Grid()->Row_Count(); ++row)
            lines.push_back(form.Cell_Text("ITEM_ID", row));
        return lines;
    };
    {
        SCOPED_TRACE("item changed below the offer lines");
        TD_E_ABS_INV& form = fill_typed("2");
        fill(form);
        // A line with its item typed and no quantity yet, below the offer lines.
        const int typed = type_item(form, 0, "I105");
        ASSERT_EQ(items(form), (std::vector<std::string>{"I14", "P1", "BAG", "I105"}));
        EXPECT_EQ(type_item(form, typed, "P2"), typed);
        EXPECT_EQ(items(form), (std::vector<std::string>{"I14", "P2", ""}));
        EXPECT_EQ(form.Items_Grid()->Current_Row(), 2);
        EXPECT_EQ(col(form, "ITEM_ID").Is_Value_Changed(2), Logic_False);
        EXPECT_EQ(type_cell(form, "ST_QTY", 2, "1"), Logic_True);
        EXPECT_EQ(form.Cell_Num("QTY", 2), 1);
        EXPECT_EQ(form.F_Change_Flag, Logic_True);
    }
    {
        SCOPED_TRACE("item changed above the offer lines");
        TD_E_ABS_INV& form = fill_typed("2");
        fill(form);
        EXPECT_EQ(type_item(form, 1, "I105"), 1);
        EXPECT_EQ(items(form), (std::vector<std::string>{"I105", ""}));
    }
    {
        SCOPED_TRACE("line deleted above the offer lines");
        TD_E_ABS_INV& form = fill_typed("2");
        const int second = type_item(form, 0, "I105");
        EXPECT_EQ(type_cell(form, "ST_QTY", second, "1"), Logic_True);
        fill(form);
        ASSERT_EQ(items(form), (std::vector<std::string>{"I14", "I105", "P1", "BAG", ""}));
        ASSERT_EQ(form.F_Change_Flag, Logic_False);
        form.Items_Grid()->Delete_Row(1);
        EXPECT_EQ(items(form), (std::vector<std::string>{"I105", ""}));
        EXPECT_EQ(form.Cell_Num("QTY", 1), 1);
        // The offers must be filled again before the invoice is saved.
        EXPECT_EQ(form.F_Change_Flag, Logic_True);
    }
    {
        SCOPED_TRACE("line deleted below the offer lines");
        TD_E_ABS_INV& form = fill_typed("2");
        fill(form);
        const int typed = type_item(form, 0, "I105");
        ASSERT_EQ(typed, 4);
        form.Items_Grid()->Delete_Row(typed);
        EXPECT_EQ(items(form), (std::vector<std::string>{"I14", ""}));
        EXPECT_EQ(form.Cell_Num("QTY", 1), 2);
    }
}

// "Remove Programs" keeps the slice lines; the activation lines go with their own button.
TEST_P(Fill_Offers_Form_Test, RemovalKeepsSliceLines) {
    fill_slice("S1", "30", "P2");
    TD_E_ABS_INV& form = fill_typed("2");
    fill_choose(form, {{"TYPE_1", "PR1", "C11", "P1", "1", "1", "C1", "40"},
                       {"ACTIVATION", "A1", "", "P3", "1", "1", "", "0"}});
    fill(form);
    form.Remove_Programme_Rows();
    EXPECT_EQ(fill_lines(form), (std::vector<std::string>{"P2/8/SLC;S1;30/1", "P3/11/A1/1"}));
    EXPECT_EQ(header(form, "TOTAL_PROGRAMS_BP"), 0);
    form.Remove_Activation_Rows();
    EXPECT_EQ(fill_lines(form), (std::vector<std::string>{"P2/8/SLC;S1;30/1"}));
}

// The administration fee comes with the filling at its price, once a day per distributor.
TEST_P(Fill_Offers_Form_Test, AdminFeeOnceADay) {
    fill_default_item("ADM", "1");
    param("DS_MIN_ADMIN_INV_AMOUNT", "NO", "5");
    param("DS_ADMIN_INV_AMOUNT", "NO", "9");
    param("DS_MIN_ADMIN_INV_BP", "NO", "40");
    TD_E_ABS_INV& form = fill_typed("2");
    fill(form);
    EXPECT_EQ(fill_lines(form), (std::vector<std::string>{"ADM/49//1"}));
    for (int row = 1; row <= form.Items_Grid()->Row_Count(); ++row)
        if (form.Gift_Type(row) == 49) {
            EXPECT_EQ(form.Cell_Num("ITEM_PRICE", row), 9);
        }

    Abs_Inv_Form_Test::header("CA", "900", {{"VOU_SIGN", "1"}, {"VOID", "0"}});
    line("CA", "900", "1", "ADM", "49");
    TD_E_ABS_INV& again = fill_typed("2");
    fill(again);
    EXPECT_TRUE(fill_lines(again).empty());
}

// Below the limit the handling fee is added once (yes while messages are suppressed).
TEST_P(Fill_Offers_Form_Test, HandlingFeeBelowTheLimit) {
    param("DS_HANDEL_FEES_ITEM", "NO", "FEE");
    param("DS_HANDEL_LIMIT", "NO", "1000");
    TD_E_ABS_INV& form = fill_typed("2");
    form.Calc_Items_Totals();
    Quiet_Messages quiet;
    form.Add_Handling_Fee();
    form.Add_Handling_Fee();
    int fees = 0;
    for (int row = 1; row <= form.Items_Grid()->Row_Count(); ++row)
        if (form.Cell_Text("ITEM_ID", row) == "FEE") {
            ++fees;
            EXPECT_EQ(form.Cell_Num("QTY", row), 1);
        }
    EXPECT_EQ(fees, 1);
}

// A cleared sale gets the default items of kind 0 as lines 50.
TEST_P(Fill_Offers_Form_Test, DefaultItemsComeWithTheClear) {
    fill_default_item("P5", "0");
    TD_E_ABS_INV& form = open_lines();
    form.Do_Clear_Form();
    EXPECT_EQ(fill_lines(form), (std::vector<std::string>{"P5/50//1"}));
}

// The filling asks the operator in the choice dialog: the invoice offer list holds the offers for
// the whole invoice of the invoice's date, and with more than one of them the offers chosen in the
// dialog become the invoice's offer lines.
TEST_P(Fill_Offers_Form_Test, TheChoiceDialogOpensAndItsChoiceEntersTheInvoice) {
    fill_offer_bp("B1", "0", "20", "P1", "1", "1");
    fill_offer_bp("B2", "0", "30", "P2", "1", "1");
    // Neither an offer for some invoices nor one of another month is listed.
    fill_offer_bp("B3", "0", "10", "P3", "1", "0");
    fill_offer_bp("B4", "0", "10", "P3", "1", "1");
    outside_.execute("UPDATE " + phys("DS_OFFER_BP_TBL") +
                     " SET FROM_DATE='2026-04-01', TO_DATE='2026-04-30' WHERE DS_OFFER_BP='B4'");
    ASSERT_EQ(DS_Master_Dicts_Start(), 0);
    TD_E_ABS_INV& form = fill_typed("2");
    auto& offers = dynamic_cast<O_DB_ComboBox&>(*form.Ctrl("INV_OFFER"));
    offers.force_Load_From_Dict();
    offers.Load_Combo_Data();
    ASSERT_EQ(offers.Items_Count(), 3);
    // A loaded machine may take long to show the dialog: a wide bound before it is closed.
    Modal_Watch<TP_DS_Choose_program> watch(
        [](TP_DS_Choose_program& f) {
            EXPECT_EQ(f.INV_BP->AsNum(), 50);
            O_Column& times = *f.OFFER_GRID->get_column_by_id("OFFER_TIMES");
            ASSERT_EQ(f.OFFER_GRID->Row_Count(), 2);
            for (int row = 1; row <= 2; ++row) {
                times.Set_AsText(row, "1");
                EXPECT_EQ(times.Validate_Cell(row), Logic_True);
            }
            f.PForm_ToolBar()->click_btn("SYS_BTN_PROCESS");
        },
        60000);
    fill(form);
    EXPECT_TRUE(watch.Seen());
    // The offer for some invoices takes the month's BP as usual.
    EXPECT_EQ(fill_lines(form), (std::vector<std::string>{"P1/7/B1/1", "P2/7/B2/1", "P3/7/B3/5"}));
    DS_Master_Dicts_End();
}

// Offers are not filled for lines that break the shower rule.
TEST_P(Fill_Offers_Form_Test, TheShowerRuleRefusesTheFilling) {
    param("DS_BAG_ITEM", "NO", "BAG");
    outside_.execute("UPDATE " + phys("ST_ITEM_TBL") + " SET IS_FIXED='1' WHERE ITEM_ID='I14'");
    O_Abs_Detail_Class* shower = Get_SA_Params().Detail_By_Id("DS_SHOWER_RATIO_GRID");
    const int rule = shower->Add_Empty_Row() - 1;
    shower->Get_Col("DS_SHOWER_RATIO_DATE")->Set_AsText(rule, "2026-01-01");
    shower->Get_Col("DS_SHOWER_RATIO")->Set_AsNum(rule, 30);
    shower->Get_Col("DS_SHOWER_MIN_BP")->Set_AsNum(rule, 10);
    TD_E_ABS_INV& form = fill_typed("2");
    fill(form);
    EXPECT_TRUE(messages_.last_holds("20076"));
    EXPECT_TRUE(fill_lines(form).empty());
}

// On a new sale the package lines follow the retail level the invoice lifts the distributor to.
TEST_P(Fill_Offers_Form_Test, RetailPackagesFollowTheLevelReached) {
    param("DS_PACKAGE_TYPE", "NO", "1");
    const std::vector<std::vector<std::string>> levels = {
        {"L1", "0", ""}, {"L2", "40", "PK1"}, {"L3", "100", "PK2"}};
    for (const auto& level : levels)
        insert_row("DS_RETAIL_BONUS_TBL",
                   {{"LEVEL_ID", level[0]}, {"FROM_BP", level[1]}, {"PACKAGE_UNIT_ID", level[2]}});
    insert_row("DS_PACKAGE_UNIT_ITEMS_TBL",
               {{"PACKAGE_UNIT_ID", "PK1"}, {"COUNTER", "1"}, {"ITEM_ID", "P1"}, {"QTY", "1"}});
    insert_row("DS_PACKAGE_UNIT_ITEMS_TBL",
               {{"PACKAGE_UNIT_ID", "PK2"}, {"COUNTER", "1"}, {"ITEM_ID", "P2"}, {"QTY", "2"}});
    struct Step {
        std::string qty;
        std::vector<std::string> lines;
    };
    // 50 BP reach the second level, 125 the third (the second's package not given again), 25
    // none above the distributor's own.
    const std::vector<Step> steps = {{"2", {"P1/1//1"}}, {"5", {"P1/1//1", "P2/1//2"}}, {"1", {}}};
    TD_E_ABS_INV& form = fill_typed("2");
    int row = 1;
    for (; row <= form.Items_Grid()->Row_Count(); ++row)
        if (form.Cell_Text("ITEM_ID", row) == "I14") break;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.qty);
        EXPECT_EQ(type_cell(form, "ST_QTY", row, step.qty), Logic_True);
        EXPECT_EQ(fill_lines(form), step.lines);
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, Fill_Offers_Form_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
