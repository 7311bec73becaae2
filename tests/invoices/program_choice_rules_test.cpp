// Tests of the programme and offer choice without its dialog: the checks of the times entered
// (too many times, the C2 rows counted together, the BP of each programme kind and of the offers
// against the invoice), and on SQLite and MariaDB the offer candidates of an invoice, the item
// rows of the chosen rows and the BP range of the activation items.
#include "invoices/program_choice_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/data_table.h"
#include "core/field_records.h"
#include "data/record_reads.h"
#include "directsales/kernel/offer_bp.h"
#include "directsales/kernel/program_offer.h"
#include "directsales/kernel/program_offer_choices.h"
#include "directsales/kernel/sa_params.h"
#include "tests/directsales/kernel/ds_offer_invoices.h"

namespace qzv {
namespace {

TEST(Program_Choice_Checks, TimesAboveTheAvailableOrAllowedTimesAreRefused) {
    struct Case {
        const char* what;
        std::vector<T_Program_Times_Row> rows;
        int edited;
        int error;
    } cases[] = {
        {"within", {{"C111", 2, 2, 0, 100, 0}}, 0, 0},
        {"above the available", {{"C111", 3, 2, 0, 100, 0}}, 0, Choice_Too_Much_Times},
        {"above a positive limit", {{"C111", 2, 2, 1, 100, 0}}, 0, Choice_Too_Much_Times},
        {"times 0 always pass", {{"C111", 0, 0, 1, 100, 0}}, 0, 0},
        {"a C1 row counts alone", {{"C1333", 1, 1, 1, 600, 0}, {"C111", 1, 1, 1, 100, 0}}, 1, 0},
        {"C2 rows with a limit count together",
         {{"C23331", 1, 1, 1, 300, 0}, {"C23332", 1, 1, 1, 500, 0}},
         1,
         Choice_Too_Much_Times},
        {"a row without a limit is not counted",
         {{"C23331", 1, 1, 0, 300, 0}, {"C23332", 1, 1, 1, 500, 0}},
         1,
         0},
    };
    for (const Case& c : cases) EXPECT_EQ(Program_Times_Check(c.rows, c.edited), c.error) << c.what;
}

TEST(Program_Choice_Checks, EachKindKeepsWithinItsAllowedBpAndARefusalKeepsTheRests) {
    // C1 allowed 350 with a C1 row of 100 taking 100 already; C2 allowed 500.
    std::vector<T_Program_Times_Row> rows = {
        {"C111", 1, 3, 0, 100, 100}, {"C1222", 1, 1, 0, 250, 0}, {"C23331", 0, 1, 0, 300, 0}};
    T_Program_Kind_BP bp{350, 250, 500, 500};
    EXPECT_EQ(Program_Kind_Used_BP(rows, 1, "C1"), 350);
    EXPECT_EQ(Program_BP_Check(rows, 1, bp), 0);
    EXPECT_EQ(bp.Rest_C1, 0);
    EXPECT_EQ(bp.Rest_C2, 500);

    rows[1].Times = 2;  // 100 + 500 > 350
    bp = {350, 250, 500, 500};
    EXPECT_EQ(Program_BP_Check(rows, 1, bp), Choice_Rest_BP_Not_Enough);
    EXPECT_EQ(bp.Rest_C1, 250);

    // The C2 row is held to the C2 allowance, whatever the C1 rows take.
    rows[1].Times = 1;
    rows[1].Chosen = 250;
    rows[2].Times = 2;
    bp = {350, 0, 500, 500};
    EXPECT_EQ(Program_BP_Check(rows, 2, bp), Choice_Rest_BP_Not_Enough);
    EXPECT_EQ(bp.Rest_C2, 500);
    rows[2].Times = 1;
    EXPECT_EQ(Program_BP_Check(rows, 2, bp), 0);
    EXPECT_EQ(bp.Rest_C1, 0);
    EXPECT_EQ(bp.Rest_C2, 200);
    // A kind without an allowance allows nothing.
    EXPECT_EQ(Program_Kind_Used_BP(rows, 2, "C3"), 0);
}

TEST(Program_Choice_Checks, TheOffersMayNotPassTheInvoiceBp) {
    // An invoice of 250 and an offer of 100: twice is allowed, three times not.
    long double rest = -1;
    EXPECT_EQ(Offer_BP_Check({200}, 250, rest), 0);
    EXPECT_EQ(rest, 50);
    EXPECT_EQ(Offer_BP_Check({300}, 250, rest), Choice_Rest_BP_Not_Enough);
    EXPECT_EQ(rest, 50);
    EXPECT_EQ(Offer_BP_Check({200, 50}, 250, rest), 0);
    EXPECT_EQ(rest, 0);
    EXPECT_EQ(Offer_BP_Check({200, 60}, 250, rest), Choice_Rest_BP_Not_Enough);
}

class Program_Choice_Rules_Db : public test::DS_Offer_Invoice_Test {
protected:
    void SetUp() override {
        DS_Offer_Invoice_Test::SetUp();
        if (HasFatalFailure()) return;
        program_choices_fixture();
        // March 2026: an offer of 100 BP for the whole invoice, one of 300, one only on its
        // items, a catalogue offer, and an activation offer of step 100.
        entitlement_offer("O1", "0", "100", {{"I14", "2"}, {"I105", "1"}}, "", "0", "0", "03", "1");
        entitlement_offer("O2", "0", "300", {{"I14", "1"}}, "", "0", "0", "03", "1");
        entitlement_offer("O3", "0", "50", {{"I14", "1"}});
        entitlement_offer("O4", "4", "50", {{"I14", "1"}}, "", "0", "0", "03", "1");
        entitlement_offer("A1", "2", "100", {{"INS", "1"}}, "", "0", "0", "03", "1");
    }
    void TearDown() override {
        programs_.Clear();
        offers_.Clear();
        DS_Offer_Invoice_Test::TearDown();
    }
    static void choice_param(std::string_view name, std::string_view value) {
        Get_SA_Params().Param(name)->set_AsText(value);
    }
    // The candidates of D01's invoice of the BP on 2026-03-14, as "TYPE/ID:BP:TIMES;" sorted.
    std::string candidates_of(long double bp) {
        Load_Offer_BP_List(sid_, "2026-03-14", offers_);
        O_Data_Table candidates;
        Add_Offer_Candidates(offers_, {bp, "2026-03-14", "D01", "1"}, candidates);
        std::vector<std::string> rows;
        for (int r = 0; r < candidates.Rows_Count(); ++r)
            rows.push_back(candidates.Get_Cell_AsText("OFFER_TYPE", r) + "/" +
                           candidates.Get_Cell_AsText("PROG_ID", r) + ":" +
                           std::to_string(candidates.Get_Cell_AsInt("BP", r)) + ":" +
                           std::to_string(candidates.Get_Cell_AsInt("TIMES", r)) + ";");
        // The list leaves offers of the same start unordered.
        std::sort(rows.begin(), rows.end());
        std::string text;
        for (const std::string& row : rows) text += row;
        return text;
    }

    C_DS_Program_Offer_List programs_;
    C_DS_Offer_BP_List offers_;
};

TEST_P(Program_Choice_Rules_Db, TheInvoiceOffersAndTheActivationOffersBecomeCandidates) {
    choice_param("DS_ACTIVATION_PROG_CHOOSE_ITEM", "0");
    // 250 reaches the offer of 100 twice, not that of 300; an offer on its items and a
    // catalogue offer are none.
    EXPECT_EQ(candidates_of(250), "TYPE_2/O1:100:2;");
    EXPECT_EQ(candidates_of(99), "");
    choice_param("DS_ACTIVATION_PROG_CHOOSE_ITEM", "1");
    EXPECT_EQ(candidates_of(350), "ACTIVATION/A1:100:3;TYPE_2/O1:100:3;TYPE_2/O2:300:1;");
}

TEST_P(Program_Choice_Rules_Db, TheChosenRowsGiveTheirItemsTimesTheChosenTimes) {
    Load_Program_Offer_List(sid_, "2026-02-15", programs_);
    Load_Offer_BP_List(sid_, "2026-03-14", offers_);
    O_Data_Table chosen;
    Init_Program_Chosen_Table(chosen);
    const auto choose = [&chosen](const char* type, const char* id, const char* choice, int times,
                                  const char* item) {
        const int r = chosen.Add_Empty_Row() - 1;
        chosen.Set_Cell_AsText("OFFER_TYPE", r, type);
        chosen.Set_Cell_AsText("PROG_ID", r, id);
        chosen.Set_Cell_AsText("CHOICE", r, choice);
        chosen.Set_Cell_AsInt("TIMES", r, times);
        chosen.Set_Cell_AsNum("BP", r, 100);
        chosen.Set_Cell_AsText("ITEM_ID", r, item);
    };
    choose("TYPE_1", "P1", "C1222", 2, "");
    choose("TYPE_2", "O1", "", 3, "");
    choose("ACTIVATION", "A1", "", 2, "I105");
    choose("TYPE_2", "NONE", "", 1, "");
    O_Data_Table result;
    Init_Program_Choice_Items_Table(result);
    Add_Chosen_Items(programs_, &offers_, chosen, result);
    EXPECT_EQ(choice_items_text(result, "OFFER_TYPE"),
              "TYPE_1/C1222/I105x1x2;TYPE_1/C1222/INSx3x2;TYPE_1/C1122/I14x2x2;"
              "TYPE_2//I14x2x3;TYPE_2//I105x1x3;ACTIVATION//I105x1x2;");
    EXPECT_EQ(result.Get_Cell_AsText("PROG_ID", 0), "P1");
    EXPECT_EQ(result.Get_Cell_AsText("PROG_ID", 5), "A1");
    EXPECT_EQ(result.Get_Cell_AsInt("BP", 3), 100);
}

TEST_P(Program_Choice_Rules_Db, ActivationItemsAreThoseOfTheParametersBpRange) {
    choice_param("DS_MIN_ACTIVATION_ITEM_BP", "10");
    choice_param("DS_MAX_ACTIVATION_ITEM_BP", "20");
    for (const auto& [item, bp] : {std::pair{"I14", "5"}, {"I105", "10"}, {"INS", "20.5"}})
        outside_.execute("UPDATE " + phys("ST_ITEM_TBL") + " SET VOLUM = " + bp +
                         " WHERE ITEM_ID = '" + item + "'");
    std::string found;
    for (const char* item : {"I14", "I105", "INS"}) {
        O_Flds keys, row;
        keys.put_text("ITEM_ID", item);
        if (Get_Rec(sid_, "ST_ITEM_TBL", &keys, "ITEM_ID", Activation_Item_Filter(), row) == 0)
            found += std::string(item) + ";";
    }
    EXPECT_EQ(found, "I105;");
}

INSTANTIATE_TEST_SUITE_P(Backends, Program_Choice_Rules_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
