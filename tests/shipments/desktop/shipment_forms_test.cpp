// Offscreen tests of the shipment forms on SQLite and MariaDB: the shipment search lists the
// shipments with their status texts (a paid shipment not paid in full as partly paid) and
// delivery counts; the shipping price form saves a price set of a header and three bands, refuses
// a band not above the one before, loads the set again, and renumbers a stray header row; the
// weights of a shipment's credit invoices fill the rows of a grid that name them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/main_settings.h"
#include "core/numbers.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/session_dictionaries.h"
#include "directsales/desktop/ds_form_classes.h"
#include "directsales/kernel/ds_master_dicts.h"
#include "directsales/kernel/sa_params.h"
#include "shipments/desktop/shipment_fillers.h"
#include "shipments/desktop/shipment_prices_form.h"
#include "shipments/desktop/shipment_search_form.h"
#include "shipments/shipment_totals.h"
#include "tests/directsales/kernel/ds_fixture.h"
#include "tests/shell/password_test_support.h"
#include "tests/ui/controls/desktop_test_support.h"
#include "tests/ui/grids/grid_test_support.h"
#include "ui/controls/data_control.h"
#include "ui/forms/search_forms.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv::test {
namespace {

// Prepares a desktop session with one shipping company, two places in one state and a recorder for
// messages, and gives the tests helpers that type into forms the way a user would. The price tests
// go through open_prices, enter and band, then compare what price_rows reads from the table. The
// search and weight tests insert their own shipments and invoices and check grid cells instead.
class Shipment_Forms_Test : public DS_Fixture_Test {
protected:
    // The base SetUp must succeed first. A fatal assertion there only leaves that function, so
    // HasFatalFailure is asked before anything is built on it. The presenter gets the address of
    // messages_, which TearDown has to withdraw again.
    void SetUp() override {
        DS_Fixture_Test::SetUp();
        if (HasFatalFailure()) return;
        Main_Data().env_type = etdesktop;
        ASSERT_EQ(DS_Master_Dicts_Start(), 0);
        Register_DS_Forms();
        Register_DS_Ship_Forms();
        Get_SA_Params();
        Set_Message_Presenter(&messages_);
        insert_row("DS_SHIPMENT_COMP_TBL",
                   {{"DS_SHIPMENT_COMP", "C1"}, {"ANAME", "اسم C1"}, {"LNAME", "Name C1"}});
        // P1 is priced from scratch and P2 starts with a stray header, so the two price tests use
        // different sets. Arabic and Latin names differ, so an expected "Name P1" also proves that
        // the form followed LATIN.
        for (const char* id : {"P1", "P2"})
            insert_row("DS_SHIPMENT_PLACE_TBL", {{"DS_SHIPMENT_PLACE", id},
                                                 {"ANAME", std::string("اسم ") + id},
                                                 {"LNAME", std::string("Name ") + id},
                                                 {"DS_STATE", "ST1"}});
        insert_row("DS_STATE_TBL", {{"DS_STATE", "ST1"}, {"LNAME", "State One"}});
    }
    // Runs even when SetUp stopped early, as GoogleTest calls TearDown after a fatal failure too.
    // The presenter goes first because messages_ dies with the fixture, and the base teardown
    // comes last, after the dictionaries set up on top of it are cleared.
    void TearDown() override {
        Set_Message_Presenter(nullptr);
        Get_Module_Dict_List().clear_data();
        Clear_Dict_On_Disk_Ids();
        DS_Master_Dicts_End();
        DS_Fixture_Test::TearDown();
    }
    // Setting the text and validating are separate steps. The result is the verdict of DoValidate,
    // and the tests look for loaded names and prices only after it.
    static T_Logic enter(O_Control* control, const std::string& text) {
        control->set_AsText(text);
        return control->DoValidate();
    }
    // Session, language and the four rights are set before the form starts. Every call gives a new
    // form, so a second one shows only what it has read from the database.
    plat::Owned<TP_DS_SHIPMENT_PRICES> open_prices() {
        plat::Owned<TP_DS_SHIPMENT_PRICES> form{plat::Make<TP_DS_SHIPMENT_PRICES>(nullptr)};
        form->set_session_id(sid_);
        form->set_Language(LATIN);
        for (T_Perm_Type right : {ptADD_PERM, ptUPD_PERM, ptDEL_PERM, ptPRN_PERM})
            form->set_perm_item(right, Logic_True);
        form->force_Start_Form();
        return form;
    }
    // A band typed into the grid's row and its TO_WEIGHT validated.
    static T_Logic band(TP_DS_SHIPMENT_PRICES& form, int row, const char* to, const char* fixed,
                        const char* per_kg) {
        // Missing rows are added up to the wanted one, and both charges are filled in before
        // TO_WEIGHT is validated. FROM_WEIGHT is never typed here, so whatever it holds comes from
        // the form.
        O_Grid* grid = form.Weight_Grid();
        while (grid->Row_Count() < row) grid->Add_Empty_Row();
        grid->Set_astext("TO_WEIGHT_COL", row, to);
        grid->Set_astext("FIX_CHARGE_COL", row, fixed);
        grid->Set_astext("KG_CHARGE_COL", row, per_kg);
        return grid->get_column_by_id("TO_WEIGHT_COL")->Validate_Cell(row);
    }
    // The stored rows of the set: "counter from to fixed per_kg;" by COUNTER.
    std::string price_rows(const char* place) {
        // The filter names only the place, so sets of two companies for one place would be mixed
        // in the result. Each test keeps to one company.
        auto r = outside_.open_query(
            "SELECT COUNTER, FROM_WEIGHT, TO_WEIGHT, MIN_CHARGE, SHIPMENT_VALUE, SL_LOC_ID FROM " +
            phys("DS_SHIPMENT_PRICES_TBL") + " WHERE DS_SHIPMENT_PLACE = '" + place +
            "' ORDER BY COUNTER");
        std::string text;
        for (; !r->eof(); r->next()) {
            text += r->value("COUNTER").as_text();
            // Rounding to three places and printing as a number gives the same text on both
            // databases, however each returns its decimals: 1.5 and 1.500 both read "1.5".
            for (const char* c : {"FROM_WEIGHT", "TO_WEIGHT", "MIN_CHARGE", "SHIPMENT_VALUE"})
                text += " " + Num_To_Text(Round_Num(3, r->value(c).as_number()));
            // The mark appears only for a location that is neither null nor empty. Expected texts
            // without "loc" therefore also prove that no branch was stored with the prices.
            if (!r->value("SL_LOC_ID").is_null() && !r->value("SL_LOC_ID").as_text().empty())
                text += " loc";
            text += ";";
        }
        return text;
    }

    Recorded_Messages messages_;
};

TEST_P(Shipment_Forms_Test, APriceSetOfThreeBandsIsSavedAndLoadedAgain) {
    plat::Owned<TP_DS_SHIPMENT_PRICES> form = open_prices();
    TP_DS_SHIPMENT_PRICES& f = *form;
    // Without prices per branch the location is no part of the set.
    EXPECT_FALSE(f.Per_Branch());
    EXPECT_FALSE(f.Ctrl("SL_LOC_ID")->Saved2Disk());
    // Company and place together identify the set. The number of recorded messages is printed on
    // failure, to show whether the form objected.
    ASSERT_EQ(enter(f.Ctrl("DS_SHIPMENT_COMP"), "C1"), Logic_True) << messages_.texts.size();
    ASSERT_EQ(enter(f.Ctrl("DS_SHIPMENT_PLACE"), "P1"), Logic_True);
    EXPECT_EQ(f.Ctrl("DS_SHIPMENT_PLACE_NAME")->LText(), "Name P1");
    f.Ctrl("FIX_CHARGE")->set_AsText("10");
    f.Ctrl("KG_CHARGE")->set_AsText("2");
    ASSERT_EQ(band(f, 1, "5", "0", "2"), Logic_True);
    ASSERT_EQ(band(f, 2, "10", "3", "1.5"), Logic_True);
    ASSERT_EQ(band(f, 3, "20", "0", "1"), Logic_True);
    // A band not above the one before is refused.
    messages_.texts.clear();
    // The limit 20 equals that of band 3, so this covers the boundary case: a band has to end
    // above the previous one, not level with it.
    EXPECT_EQ(band(f, 4, "20", "0", "1"), Logic_False);
    EXPECT_TRUE(messages_.last_holds("Invalid Data in The Current Field"));
    // The refused row is removed so that the save sees three bands only; the stored rows below end
    // at counter 0003.
    f.Weight_Grid()->Force_Delete_Row(4);
    // The lower limit of band 2 was taken over from the upper limit of band 1.
    EXPECT_EQ(f.Weight_Grid()->Get_astext("FROM_WEIGHT_COL", 2), "5");
    ASSERT_EQ(f.do_Save_Form_Data(), 0);
    EXPECT_EQ(price_rows("P1"), "0000 0 0 10 2;0001 0 5 0 2;0002 5 10 3 1.5;0003 10 20 0 1;");
    // The charge of the set: 7 kg fall in the second band, with its own fixed charge.
    EXPECT_EQ(Num_To_Text(Calc_Shipping_Charge(sid_, "", "P1", "C1", 7, '0')), "13.5");

    // A second form is opened, since the first still holds the typed values and would prove
    // nothing about loading.
    plat::Owned<TP_DS_SHIPMENT_PRICES> again = open_prices();
    ASSERT_EQ(enter(again->Ctrl("DS_SHIPMENT_COMP"), "C1"), Logic_True);
    ASSERT_EQ(enter(again->Ctrl("DS_SHIPMENT_PLACE"), "P1"), Logic_True);
    EXPECT_EQ(again->RecExist(), Logic_True);
    EXPECT_EQ(Str_To_Num(again->Ctrl("FIX_CHARGE")->AsText()), 10);
    O_Grid* grid = again->Weight_Grid();
    int bands = 0;
    // Rows without data are skipped, so the count does not depend on blank rows the grid may keep
    // after the bands.
    for (int row = 1; row <= grid->Row_Count(); ++row)
        if (grid->Empty_Row(row) != Logic_True) ++bands;
    EXPECT_EQ(bands, 3);
}

// An older header row of the set under another counter is brought to "0000" when company and
// place are entered, and loads as the header.
TEST_P(Shipment_Forms_Test, AStrayHeaderRowIsRenumberedAndLoaded) {
    insert_row("DS_SHIPMENT_PRICES_TBL", {{"DS_SHIPMENT_COMP", "C1"},
                                          {"DS_SHIPMENT_PLACE", "P2"},
                                          {"COUNTER", "0007"},
                                          {"FROM_WEIGHT", "0"},
                                          {"TO_WEIGHT", "0"},
                                          {"MIN_CHARGE", "4"},
                                          {"SHIPMENT_VALUE", "1"}});
    plat::Owned<TP_DS_SHIPMENT_PRICES> form = open_prices();
    ASSERT_EQ(enter(form->Ctrl("DS_SHIPMENT_COMP"), "C1"), Logic_True);
    ASSERT_EQ(enter(form->Ctrl("DS_SHIPMENT_PLACE"), "P2"), Logic_True);
    // The table is read before any save, so entering company and place has itself changed the
    // counter from 0007 to 0000, leaving a single row with its charges untouched.
    EXPECT_EQ(price_rows("P2"), "0000 0 0 4 1;");
    EXPECT_EQ(form->RecExist(), Logic_True);
    EXPECT_EQ(Str_To_Num(form->Ctrl("FIX_CHARGE")->AsText()), 4);
}

// The search lists the shipments by number with their status texts, the partly paid one as such,
// and how often each was delivered.
TEST_P(Shipment_Forms_Test, TheShipmentSearchListsStatusesAndDeliveries) {
    // SH1 and SH2 share status 4 and differ only in the amount paid, 50 against 100 of 100, so
    // their different texts must come from the amounts.
    const struct {
        const char *id, *status, *amount, *paid;
    } shipments[] = {{"SH1", "4", "100", "50"},
                     {"SH2", "4", "100", "100"},
                     {"SH3", "701", "0", "0"},
                     {"SH4", "9", "0", "0"}};
    for (const auto& s : shipments)
        insert_row("DS_SHIPMENT_TBL", {{"DS_SHIPMENT", s.id},
                                       {"DISTR_ID", "D02"},
                                       {"DOC_DATE", "2026-03-10"},
                                       {"SHIPMENT_STATUS", s.status},
                                       {"SHIPMENT_AMOUNT", s.amount},
                                       {"PAID_AMOUNT", s.paid},
                                       {"DS_SHIPMENT_COMP", "C1"},
                                       {"DS_SHIPMENT_PLACE", "P1"}});
    // Two delivery documents name SH1 and none the others, which must still be listed, with a
    // count of 0.
    for (const char* doc : {"1", "2"})
        insert_row("DS_SHIPMENT_TRANS_DETAIL_TBL",
                   {{"TRANS_TYPE", "DLV"}, {"DS_SHIPMENT_TRANS", doc}, {"DS_SHIPMENT", "SH1"}});
    plat::Owned<O_Query_Search_Form> form = Create_Search_Form_By_Id("S_DS_SHIPMENT");
    ASSERT_NE(form.get(), nullptr);
    form->set_release_On_Close(false);
    form->set_session_id(sid_);
    form->set_Language(LATIN);
    form->force_Start_Form();
    O_Query_Search_Grid& grid = form->Search_grid();
    // Fatal on purpose, as the loop below reads rows 1 to 4.
    ASSERT_EQ(grid.Last_Visible_Record(), 4);
    O_Column* status = grid.Column_By_Id("SHIPMENT_STATUS_COL");
    std::string texts, rows;
    for (int row = 1; row <= 4; ++row) {
        O_Value value;
        value.set_Text(status->Get_AsText(row));
        // The cell holds the status code; its text is produced only on display. The handler is
        // called by hand with the code in value and replaces it with the text.
        status->On_Display(status, row, value);
        texts += value.Text() + "|";
        rows += grid.Column_By_Id("DS_SHIPMENT")->Get_AsText(row) + " " +
                grid.Column_By_Id("DISTR_NAME")->Get_AsText(row) + " " +
                grid.Column_By_Id("PLACE_NAME")->Get_AsText(row) + " " +
                grid.Column_By_Id("STATE_NAME")->Get_AsText(row) + " " +
                Num_To_Text(grid.Column_By_Id("DLV_COUNT")->Get_AsNum(row)) + ";";
    }
    EXPECT_EQ(texts, "Partaily Paid|Paid|Branch Recieved|Canceled|");
    EXPECT_EQ(rows,
              "SH1 Name D02 Name P1 State One 2;SH2 Name D02 Name P1 State One 0;"
              "SH3 Name D02 Name P1 State One 0;SH4 Name D02 Name P1 State One 0;");
}

// Invoices 1 and 2 of SH1 (I14 weighs 2, I105 weighs 0.5); the row naming invoice 3 (void) and
// the row without an id keep their cells.
TEST_P(Shipment_Forms_Test, TheDocumentWeightsFillTheRowsNamingThem) {
    outside_.execute("UPDATE " + phys("ST_ITEM_TBL") +
                     " SET ITEM_WEIGHT = 2 WHERE ITEM_ID = 'I14'");
    outside_.execute("UPDATE " + phys("ST_ITEM_TBL") +
                     " SET ITEM_WEIGHT = 0.5 WHERE ITEM_ID = 'I105'");
    insert_row("DS_SHIPMENT_TBL", {{"DS_SHIPMENT", "SH1"}, {"DISTR_ID", "D02"}});
    const struct {
        const char *id, *item, *qty, *st_qty, *void_flag;
    } docs[] = {
        {"1", "I14", "3", "2", "0"}, {"2", "I105", "4", "4", "0"}, {"3", "I14", "1", "1", "1"}};
    // QTY and ST_QTY differ only in invoice 1, which tells the two weights apart: 3 x 2 = 6 for
    // INV_WEIGHT and 2 x 2 = 4 for INV_ACTUAL_WEIGHT.
    for (const auto& d : docs) {
        insert_row(
            "AR_INV_TBL",
            {{"FLAG_TYPE", "CR"}, {"DOC_ID", d.id}, {"DS_SHIPMENT", "SH1"}, {"VOID", d.void_flag}});
        insert_row("SA_INVOICES_ITEMS_TBL", {{"DOC_TYPE", "CR"},
                                             {"DOC_ID", d.id},
                                             {"COUNTER", "0001"},
                                             {"ITEM_ID", d.item},
                                             {"QTY", d.qty},
                                             {"ST_QTY", d.st_qty}});
    }
    plat::Owned<TP_DS_SHIPMENT_PRICES> form = open_prices();
    auto* grid = plat::Make<O_Grid>(form.get());
    grid->set_Parent(form.get());
    grid->SetBounds(10, 10, 400, 200);
    O_Column* id = Add_Test_Column(grid, form.get(), "INV_DOC_ID");
    O_Column* weight = Add_Test_Column(grid, form.get(), "INV_WEIGHT", IS_NUMBER);
    O_Column* net = Add_Test_Column(grid, form.get(), "INV_ACTUAL_WEIGHT", IS_NUMBER);
    // The order differs from that of the invoices, so weights must be matched by number and not by
    // position.
    const char* ids[] = {"2", "", "3", "1"};
    for (int row = 1; row <= 4; ++row) {
        while (grid->Row_Count() < row) grid->Add_Empty_Row();
        id->Set_AsText(row, ids[row - 1]);
        // No invoice here weighs 9, so a 9 left afterwards proves the cell was not touched.
        // Counting the void invoice 3 would turn its row into 2/2.
        weight->Set_AsNum(row, 9);
        net->Set_AsNum(row, 9);
    }
    // The net column is passed before the weight column, while the text built below prints weight
    // first.
    ASSERT_EQ(Fill_Grid_Doc_Weights(sid_, "SH1", "CR", *net, *weight, *id), 0);
    std::string cells;
    for (int row = 1; row <= 4; ++row)
        cells += Num_To_Text(weight->Get_AsNum(row)) + "/" + Num_To_Text(net->Get_AsNum(row)) + ";";
    EXPECT_EQ(cells, "2/2;9/9;9/9;6/4;");
}

// Runs each test of the suite once per database; a new TEST_P here gets both runs without further
// change.
INSTANTIATE_TEST_SUITE_P(Backends, Shipment_Forms_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
