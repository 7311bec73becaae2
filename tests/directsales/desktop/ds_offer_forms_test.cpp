// Offscreen tests of the offer forms on SQLite and MariaDB: each form saves and reloads an offer
// with its rows; the BP offer's uses decide what may be entered and what is reset, its prizes
// keep items or categories and its classification rows only with classifications in use; an
// offer for items keeps its quantities apart; the programme forms set their months and dates,
// their rest BP and their choice codes; the slice offer validates its id only when changed.
#include "directsales/desktop/ds_offer_forms.h"

#include <gtest/gtest.h>

#include <string>

#include "core/main_settings.h"
#include "data/message_boxes.h"
#include "directsales/desktop/ds_master_forms.h"
#include "directsales/kernel/ds_master_dicts.h"
#include "tests/directsales/desktop/ds_layout_test_support.h"
#include "tests/directsales/kernel/ds_fixture.h"
#include "tests/shell/password_test_support.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/edit_controls.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv::test {
namespace {

class DS_Offer_Forms_Test : public DS_Fixture_Test {
protected:
    void SetUp() override {
        DS_Fixture_Test::SetUp();
        if (HasFatalFailure()) return;
        Main_Data().env_type = etdesktop;
        ASSERT_EQ(DS_Master_Dicts_Start(), 0);
        Set_Message_Presenter(&messages_);
    }
    void TearDown() override {
        Set_Message_Presenter(nullptr);
        DS_Master_Dicts_End();
        DS_Fixture_Test::TearDown();
    }
    // Item classifications in use or not (read by the forms at their design).
    void use_classify(const char* use) {
        DS_Module_State_End();
        param("DS_USE_ITEM_CLASSIFY", "NO", use);
    }
    plat::Owned<TDS_Master_Form> open(const char* form_id) {
        const T_Master_Member* member = DS_Master_Member(form_id);
        EXPECT_NE(member, nullptr) << form_id;
        plat::Owned<TDS_Master_Form> form{plat::Make<TDS_Master_Form>(nullptr, *member)};
        form->set_session_id(sid_);
        form->Activate_Form();
        return form;
    }
    static T_Logic enter(TDS_Master_Form& form, const char* id, const char* value) {
        O_Control* control = id == nullptr ? form.Key() : form.Ctrl(id);
        control->set_AsText(value);
        return control->DoValidate();
    }
    static T_Logic may_enter(TDS_Master_Form& form, const char* id) {
        return form.Ctrl(id)->DoPreValidate();
    }
    // The rows of a grid: the column's cells joined by ";".
    static std::string cells(O_Grid* grid, const char* column) {
        std::string text;
        for (int row = 1; row <= grid->Row_Count(); ++row)
            text += grid->Get_astext(column, row) + ";";
        return text;
    }
    static void row(O_Grid* grid, int row,
                    std::initializer_list<std::pair<const char*, const char*>> values) {
        while (grid->Row_Count() < row) grid->Add_Empty_Row();
        for (const auto& [column, value] : values) grid->Set_astext(column, row, value);
    }

    Recorded_Messages messages_;
};

// A BP offer of items for a programme saves its prizes with the item cells only, and its
// classification rows without the empty one; both come back with the offer.
TEST_P(DS_Offer_Forms_Test, ABPOfferSavesAndReloadsItsPrizesAndClassifications) {
    use_classify("1");
    plat::Owned<TDS_Master_Form> form = open("B_DS_OFFER_BP");
    ASSERT_EQ(enter(*form, nullptr, "1"), Logic_True);
    EXPECT_EQ(form->Key()->AsText(), "00000001");
    EXPECT_EQ(form->Ctrl("DETAILED")->AsLogic(), Logic_True);
    enter(*form, "OFFER_BP", "250");
    enter(*form, "FOR_PROGRAMS", "0");
    O_Grid* prizes = form->Grid("DATA_GRID");
    row(prizes, 1, {{"ITEM_ID", "I14"}, {"QTY", "2"}, {"DS_ITEM_CATEGORY", "K1"}});
    row(prizes, 2, {{"ITEM_ID", "I105"}, {"QTY", "1"}});
    O_Grid* classes = form->Grid("ITEM_CLASSIFY_GRID");
    row(classes, 1, {{"DS_ITEM_CLASSIFY2", "002"}});
    row(classes, 2, {});
    row(classes, 3, {{"DS_ITEM_CLASSIFY1", "001"}, {"DS_ITEM_CLASSIFY4", "004"}});
    ASSERT_EQ(form->do_Save_Form_Data(), 0);
    EXPECT_EQ(count("DS_OFFER_BP_TBL", "DS_OFFER_BP='00000001' AND OFFER_BP=250 AND ID_LEVEL=1"),
              1);
    EXPECT_EQ(count("DS_OFFER_BP_PRIZE_TBL", "DS_OFFER_BP='00000001'"), 2);
    EXPECT_EQ(count("DS_OFFER_BP_PRIZE_TBL", "DS_ITEM_CATEGORY='K1'"), 0)
        << "an item offer keeps no category";
    EXPECT_EQ(count("DS_OFFER_BP_ITEM_CLASSIFY_TBL", "DS_OFFER_BP='00000001'"), 2);

    plat::Owned<TDS_Master_Form> again = open("B_DS_OFFER_BP");
    ASSERT_EQ(enter(*again, nullptr, "00000001"), Logic_True);
    EXPECT_EQ(again->RecExist(), Logic_True);
    EXPECT_EQ(cells(again->Grid("DATA_GRID"), "ITEM_ID").substr(0, 9), "I14;I105;");
    O_Grid* reloaded = again->Grid("ITEM_CLASSIFY_GRID");
    EXPECT_EQ(reloaded->Get_astext("DS_ITEM_CLASSIFY2", 1), "002");
    EXPECT_EQ(reloaded->Get_astext("DS_ITEM_CLASSIFY4", 2), "004");
}

// A category offer saved after items had been typed keeps only its categories.
TEST_P(DS_Offer_Forms_Test, ACategoryBPOfferKeepsOnlyCategories) {
    use_classify("0");
    plat::Owned<TDS_Master_Form> form = open("B_DS_OFFER_BP");
    ASSERT_EQ(enter(*form, nullptr, "2"), Logic_True);
    enter(*form, "FOR_PROGRAMS", "1");
    ASSERT_EQ(may_enter(*form, "IS_CATEGORY"), Logic_True);
    enter(*form, "IS_CATEGORY", "1");
    O_Grid* prizes = form->Grid("DATA_GRID");
    EXPECT_EQ(prizes->get_column_by_id("ITEM_ID")->Is_Hidden(), Logic_True);
    EXPECT_EQ(prizes->get_column_by_id("DS_ITEM_CATEGORY")->Is_Hidden(), Logic_False);
    row(prizes, 1, {{"ITEM_ID", "I14"}, {"QTY", "1"}, {"DS_ITEM_CATEGORY", "K1"}});
    ASSERT_EQ(form->do_Save_Form_Data(), 0);
    EXPECT_EQ(count("DS_OFFER_BP_PRIZE_TBL", "DS_OFFER_BP='00000002' AND DS_ITEM_CATEGORY='K1'"),
              1);
    EXPECT_EQ(count("DS_OFFER_BP_PRIZE_TBL", "ITEM_ID='I14'"), 0);
}

// What each use lets be entered: the previous month's offer and the category only for a
// programme, all invoices for an offer or an activation, MAX_BP for an activation and the mark
// for selected items. A programme switched to an offer loses its previous month's offer.
TEST_P(DS_Offer_Forms_Test, TheUseDecidesWhatABPOfferLetsEnterAndResets) {
    use_classify("0");
    plat::Owned<TDS_Master_Form> form = open("B_DS_OFFER_BP");
    struct Case {
        const char* use;
        bool prev, all_inv, category, max_bp, mark;
    };
    for (const Case& c :
         {Case{"0", false, true, false, false, false}, Case{"1", true, false, true, false, false},
          Case{"2", false, true, false, true, false}, Case{"3", false, false, false, false, true},
          Case{"4", false, false, false, false, false},
          Case{"5", false, false, false, false, false}}) {
        enter(*form, "FOR_PROGRAMS", c.use);
        EXPECT_EQ(may_enter(*form, "PREV_MONTH_DS_OFFER_BP"), Bool_To_Logic(c.prev)) << c.use;
        EXPECT_EQ(may_enter(*form, "FOR_ALL_INV"), Bool_To_Logic(c.all_inv)) << c.use;
        EXPECT_EQ(may_enter(*form, "IS_CATEGORY"), Bool_To_Logic(c.category)) << c.use;
        EXPECT_EQ(may_enter(*form, "MAX_BP"), Bool_To_Logic(c.max_bp)) << c.use;
        EXPECT_EQ(may_enter(*form, "SELECTED_ITEMS_MARK"), Bool_To_Logic(c.mark)) << c.use;
    }
    enter(*form, "FOR_PROGRAMS", "1");
    form->Ctrl("PREV_MONTH_DS_OFFER_BP")->set_AsText("00000009");
    form->Ctrl("IS_CATEGORY")->set_AsLogic(Logic_True);
    form->Ctrl("FOR_ALL_INV")->set_AsLogic(Logic_True);
    enter(*form, "FOR_PROGRAMS", "0");
    EXPECT_EQ(form->Ctrl("PREV_MONTH_DS_OFFER_BP")->Empty_Data(), Logic_True);
    EXPECT_EQ(form->Ctrl("IS_CATEGORY")->AsLogic(), Logic_False);
    EXPECT_EQ(form->Ctrl("FOR_ALL_INV")->AsLogic(), Logic_True);
    // A code that is no BP offer is refused as the previous month's offer.
    enter(*form, "FOR_PROGRAMS", "1");
    EXPECT_EQ(enter(*form, "PREV_MONTH_DS_OFFER_BP", "00000009"), Logic_False);
    // A summary code's grids cannot be entered.
    form->Ctrl("DETAILED")->set_AsLogic(Logic_False);
    EXPECT_EQ(form->Grid("DATA_GRID")->DoPreValidate(), Logic_False);
    form->Ctrl("DETAILED")->set_AsLogic(Logic_True);
    EXPECT_EQ(form->Grid("DATA_GRID")->DoPreValidate(), Logic_True);
}

// Without item classifications there is no use "6" and no classification row is written; with
// them the use "6" is offered and shows the classification grid.
TEST_P(DS_Offer_Forms_Test, ClassificationsComeOnlyWithTheParameter) {
    use_classify("0");
    plat::Owned<TDS_Master_Form> off = open("B_DS_OFFER_BP");
    EXPECT_EQ(static_cast<O_ComboBox*>(off->Ctrl("FOR_PROGRAMS"))->Items_Count(), 6);
    ASSERT_EQ(enter(*off, nullptr, "3"), Logic_True);
    row(off->Grid("ITEM_CLASSIFY_GRID"), 1, {{"DS_ITEM_CLASSIFY1", "001"}});
    ASSERT_EQ(off->do_Save_Form_Data(), 0);
    EXPECT_EQ(count("DS_OFFER_BP_TBL", "DS_OFFER_BP='00000003'"), 1);
    EXPECT_EQ(count("DS_OFFER_BP_ITEM_CLASSIFY_TBL"), 0);

    use_classify("1");
    plat::Owned<TDS_Master_Form> on = open("B_DS_OFFER_BP");
    EXPECT_EQ(static_cast<O_ComboBox*>(on->Ctrl("FOR_PROGRAMS"))->Items_Count(), 7);
    EXPECT_EQ(on->Grid("ITEM_CLASSIFY_GRID")->Is_Hidden(), Logic_True);
    on->Ctrl("SELECTED_ITEMS_MARK")->set_AsText("4");
    enter(*on, "FOR_PROGRAMS", "6");
    EXPECT_EQ(on->Grid("ITEM_CLASSIFY_GRID")->Is_Hidden(), Logic_False);
    EXPECT_EQ(on->Ctrl("SELECTED_ITEMS_MARK")->AsInt(), 0);
}

// An offer for items saves its items and its bonus items apart; the total quantity only for a
// total, the row quantities only per item; an offer with items cannot be deleted.
TEST_P(DS_Offer_Forms_Test, AnOfferForItemsKeepsItsItemsAndBonusItemsApart) {
    plat::Owned<TDS_Master_Form> form = open("B_DS_OFFER_FOR_ITEM");
    ASSERT_EQ(enter(*form, nullptr, "5"), Logic_True);
    form->Ctrl("ITEM_QTY_TYPE")->set_AsText("0");
    EXPECT_EQ(may_enter(*form, "QTY_FOR_OFFER"), Logic_True);
    O_Grid* items = form->Grid("ITEMS_GRID");
    T_Logic qty_ok = Logic_True;
    items->get_column_by_id("QTY")->On_PreValid(nullptr, 1, qty_ok);
    EXPECT_EQ(qty_ok, Logic_False);
    form->Ctrl("ITEM_QTY_TYPE")->set_AsText("1");
    EXPECT_EQ(may_enter(*form, "QTY_FOR_OFFER"), Logic_False);
    qty_ok = Logic_True;
    items->get_column_by_id("QTY")->On_PreValid(nullptr, 1, qty_ok);
    EXPECT_EQ(qty_ok, Logic_True);
    row(items, 1, {{"ITEM_ID", "I14"}, {"QTY", "3"}});
    row(items, 2, {{"ITEM_ID", "I105"}, {"QTY", "1"}});
    row(form->Grid("BONUS_GRID"), 1, {{"ITEM_ID", "INS"}, {"QTY", "1"}, {"OPTIONAL", "1"}});
    ASSERT_EQ(form->do_Save_Form_Data(), 0);
    EXPECT_EQ(count("DS_OFFER_FOR_ITEM_TBL", "DS_OFFER_FOR_ITEM='00000005' AND ID_LEVEL=1"), 1);
    EXPECT_EQ(count("DS_OFFER_FOR_ITEM_DETAIL_TBL", "ITEM_TYPE='ITEM'"), 2);
    EXPECT_EQ(count("DS_OFFER_FOR_ITEM_DETAIL_TBL", "ITEM_TYPE='BONUS' AND ITEM_ID='INS'"), 1);

    plat::Owned<TDS_Master_Form> again = open("B_DS_OFFER_FOR_ITEM");
    ASSERT_EQ(enter(*again, nullptr, "5"), Logic_True);
    EXPECT_EQ(cells(again->Grid("ITEMS_GRID"), "ITEM_ID").substr(0, 9), "I14;I105;");
    EXPECT_EQ(cells(again->Grid("BONUS_GRID"), "ITEM_ID").substr(0, 4), "INS;");
    EXPECT_FALSE(again->DEForm_ToolBar()->btn_enable("SYS_BTN_DELETE"));
}

// March 2025 over three months: January and February before it, the programme from the first
// of January to the end of March; the rest BP of a normal programme, none for a new-distributor
// one, whose programme BP cannot be entered.
TEST_P(DS_Offer_Forms_Test, AProgrammeMonthSetsTheMonthsDatesAndRestBP) {
    plat::Owned<TDS_Master_Form> form = open("B_DS_PROGRAM_OFFER");
    ASSERT_EQ(enter(*form, nullptr, "7"), Logic_True);
    EXPECT_EQ(form->Ctrl("NO_OF_MONTHS")->AsInt(), 3);
    enter(*form, "PROGRAM_MONTH", "2025-03-15");
    EXPECT_EQ(form->Ctrl("PROGRAM_MONTH_FROM_DATE")->AsDate(), "2025-03-01");
    EXPECT_EQ(form->Ctrl("PROGRAM_MONTH_TO_DATE")->AsDate(), "2025-03-31");
    EXPECT_EQ(form->Ctrl("PROGRAM_FROM_DATE")->AsDate(), "2025-01-01");
    EXPECT_EQ(form->Ctrl("PROGRAM_TO_DATE")->AsDate(), "2025-03-31");
    EXPECT_EQ(form->Ctrl("C1_MONTH1")->AsDate(), "2025-01-01");
    EXPECT_EQ(form->Ctrl("C1_MONTH2_TO_DATE")->AsDate(), "2025-02-28");
    enter(*form, "PROGRAM_BP", "300");
    enter(*form, "C1_MONTH1_BP", "100");
    enter(*form, "C1_MONTH2_BP", "80");
    EXPECT_EQ(form->Ctrl("C1_REST_BP")->AsInt(), 120);
    EXPECT_EQ(may_enter(*form, "PROGRAM_BP"), Logic_True);
    enter(*form, "PROGRAM_KIND", "C2");
    EXPECT_EQ(form->Ctrl("C1_REST_BP")->AsInt(), 0);
    EXPECT_EQ(may_enter(*form, "PROGRAM_BP"), Logic_False);
}

// Typing a programme month changes no other date until the month is left: each key typed
// reports a change, and a half-typed date must not fill the months.
TEST_P(DS_Offer_Forms_Test, AProgrammeMonthSetsTheOtherDatesOnlyWhenLeft) {
    plat::Owned<TDS_Master_Form> form = open("B_DS_PROGRAM_OFFER");
    ASSERT_EQ(enter(*form, nullptr, "9"), Logic_True);
    O_Control* month = form->Ctrl("PROGRAM_MONTH");
    month->set_AsText("2025-03-01");
    month->Do_Change_Value();
    EXPECT_EQ(form->Ctrl("C1_MONTH1")->AsDate(), "");
    EXPECT_EQ(form->Ctrl("PROGRAM_FROM_DATE")->AsDate(), "");
    ASSERT_EQ(month->DoValidate(), Logic_True);
    EXPECT_EQ(form->Ctrl("C1_MONTH1")->AsDate(), "2025-01-01");
}

// A programme month entered before the code of a new programme: the code brings the three
// months, and the programme's first day is counted back over them, not left after its last.
TEST_P(DS_Offer_Forms_Test, AProgrammeMonthBeforeTheCodeCountsItsThreeMonths) {
    plat::Owned<TDS_Master_Form> form = open("B_DS_PROGRAM_OFFER");
    ASSERT_EQ(enter(*form, "PROGRAM_MONTH", "2025-03-01"), Logic_True);
    ASSERT_EQ(enter(*form, nullptr, "8"), Logic_True);
    EXPECT_EQ(form->Ctrl("NO_OF_MONTHS")->AsInt(), 3);
    EXPECT_EQ(form->Ctrl("PROGRAM_FROM_DATE")->AsDate(), "2025-01-01");
    EXPECT_EQ(form->Ctrl("PROGRAM_TO_DATE")->AsDate(), "2025-03-31");
}

// Without a kind the grids save as C11, C12, C13 and a normal programme drops the programme
// grid's BP; a new-distributor programme keeps it and drops PROGRAM_BP. Both reload.
TEST_P(DS_Offer_Forms_Test, AProgrammeSavesItsGridsByChoiceCode) {
    plat::Owned<TDS_Master_Form> form = open("B_DS_PROGRAM_OFFER");
    ASSERT_EQ(enter(*form, nullptr, "8"), Logic_True);
    enter(*form, "PROGRAM_MONTH", "2025-03-01");
    enter(*form, "PROGRAM_BP", "300");
    row(form->Grid("C1_MONTH1_ITEM_GRID"), 1, {{"ITEM_ID", "I14"}, {"QTY", "1"}});
    row(form->Grid("C1_MONTH2_ITEM_GRID"), 1, {{"ITEM_ID", "I105"}, {"QTY", "2"}});
    row(form->Grid("PROGRAM_ITEM_GRID"), 1,
        {{"ITEM_ID", "INS"}, {"QTY", "3"}, {"PROGRAM_ITEM_BP", "50"}});
    ASSERT_EQ(form->do_Save_Form_Data(), 0);
    EXPECT_EQ(count("DS_PROGRAM_OFFER_ITEM_TBL", "PROGRAM_CHOICE='C11' AND ITEM_ID='I14'"), 1);
    EXPECT_EQ(count("DS_PROGRAM_OFFER_ITEM_TBL", "PROGRAM_CHOICE='C12' AND ITEM_ID='I105'"), 1);
    EXPECT_EQ(count("DS_PROGRAM_OFFER_ITEM_TBL",
                    "PROGRAM_CHOICE='C13' AND ITEM_ID='INS' AND COALESCE(PROGRAM_ITEM_BP, 0) = 0"),
              1);
    EXPECT_EQ(count("DS_PROGRAM_OFFER_TBL",
                    "DS_PROGRAM_OFFER='00000008' AND PROGRAM_BP=300 AND "
                    "C1_MONTH1_FROM_DATE IS NOT NULL"),
              1);

    plat::Owned<TDS_Master_Form> again = open("B_DS_PROGRAM_OFFER");
    ASSERT_EQ(enter(*again, nullptr, "8"), Logic_True);
    EXPECT_EQ(cells(again->Grid("C1_MONTH2_ITEM_GRID"), "ITEM_ID").substr(0, 5), "I105;");
    enter(*again, "PROGRAM_KIND", "C2");
    row(again->Grid("C1_MONTH1_ITEM_GRID"), 1, {{"ITEM_ID", "I14"}, {"QTY", "1"}});
    row(again->Grid("PROGRAM_ITEM_GRID"), 1,
        {{"ITEM_ID", "INS"}, {"QTY", "3"}, {"PROGRAM_ITEM_BP", "50"}});
    ASSERT_EQ(again->do_Save_Form_Data(), 0);
    EXPECT_EQ(count("DS_PROGRAM_OFFER_ITEM_TBL", "PROGRAM_CHOICE='C23' AND PROGRAM_ITEM_BP=50"), 1);
    EXPECT_EQ(count("DS_PROGRAM_OFFER_TBL",
                    "DS_PROGRAM_OFFER='00000008' AND COALESCE(PROGRAM_BP, 0) = 0"),
              1);
}

// A bonus programme counts its rest BP always and saves its grids as P11, P12, P13 with each
// grid's needed BP.
TEST_P(DS_Offer_Forms_Test, ABonusProgrammeSavesItsGridsAsP1Choices) {
    plat::Owned<TDS_Master_Form> form = open("B_DS_BONUS_PROG_OFFER");
    ASSERT_EQ(enter(*form, nullptr, "1"), Logic_True);
    enter(*form, "PROGRAM_MONTH", "2025-03-10");
    EXPECT_EQ(form->Ctrl("P1_MONTH1")->AsDate(), "2025-01-01");
    enter(*form, "PROGRAM_BP", "300");
    enter(*form, "P1_MONTH1_BP", "100");
    enter(*form, "P1_MONTH2_BP", "80");
    EXPECT_EQ(form->Ctrl("P1_REST_BP")->AsInt(), 120);
    row(form->Grid("P1_MONTH1_ITEM_GRID"), 1,
        {{"ITEM_ID", "I14"}, {"QTY", "1"}, {"MONTH1_ITEM_BP", "10"}});
    row(form->Grid("PROGRAM_ITEM_GRID"), 1,
        {{"ITEM_ID", "INS"}, {"QTY", "1"}, {"PROGRAM_ITEM_BP", "30"}});
    ASSERT_EQ(form->do_Save_Form_Data(), 0);
    EXPECT_EQ(count("DS_BONUS_PROG_OFFER_ITEM_TBL", "PROGRAM_CHOICE='P11' AND PROGRAM_ITEM_BP=10"),
              1);
    EXPECT_EQ(count("DS_BONUS_PROG_OFFER_ITEM_TBL", "PROGRAM_CHOICE='P13' AND PROGRAM_ITEM_BP=30"),
              1);
    EXPECT_EQ(count("DS_BONUS_PROG_OFFER_TBL", "PROGRAM_BP=300"), 1);
}

// A slice offer's ladder is stored as entered and comes back; an unchanged id is not validated
// again, so the shown record is not reloaded.
TEST_P(DS_Offer_Forms_Test, ASliceOfferSavesItsLadderAndValidatesAChangedIdOnly) {
    plat::Owned<TDS_Master_Form> form = open("B_DS_OFFER_SLICE");
    ASSERT_EQ(enter(*form, nullptr, "4"), Logic_True);
    enter(*form, "MAX_TIMES", "2");
    O_Grid* ladder = form->Grid("PROGRAM_ITEM_GRID");
    row(ladder, 1, {{"ITEM_ID", "I105"}, {"QTY", "1"}, {"OFFER_BP", "500"}});
    row(ladder, 2, {{"ITEM_ID", "I14"}, {"QTY", "1"}, {"OFFER_BP", "200"}});
    ASSERT_EQ(form->do_Save_Form_Data(), 0);
    EXPECT_EQ(count("DS_OFFER_SLICE_TBL", "DS_OFFER_SLICE='00000004'"), 2);

    plat::Owned<TDS_Master_Form> again = open("B_DS_OFFER_SLICE");
    ASSERT_EQ(enter(*again, nullptr, "4"), Logic_True);
    // The offer classes read the ladder by OFFER_BP, so both rows come back whatever the order.
    const std::string ladder_items = cells(again->Grid("PROGRAM_ITEM_GRID"), "ITEM_ID");
    EXPECT_NE(ladder_items.find("I105;"), std::string::npos);
    EXPECT_NE(ladder_items.find("I14;"), std::string::npos);
    outside_.execute("UPDATE " + phys("DS_OFFER_SLICE_HEADER_TBL") + " SET MAX_TIMES=9");
    ASSERT_EQ(again->Key()->DoValidate(), Logic_True);
    EXPECT_EQ(again->Ctrl("MAX_TIMES")->AsInt(), 2);
}

// An item's name column shows the name of the item entered beside it, is never entered itself,
// and shows the names again when the offer is reopened.
TEST_P(DS_Offer_Forms_Test, AnItemNameColumnShowsTheNameOfTheItemEntered) {
    insert_row("ST_ITEM_TBL", {{"ITEM_ID", "N1"}, {"ANAME", "شامبو"}, {"LNAME", "Shampoo"}});
    plat::Owned<TDS_Master_Form> form = open("B_DS_OFFER_FOR_ITEM");
    const std::string name = form->Language() == ARABIC ? "شامبو" : "Shampoo";
    ASSERT_EQ(enter(*form, nullptr, "5"), Logic_True);
    O_Grid* items = form->Grid("ITEMS_GRID");
    row(items, 1, {{"ITEM_ID", "N1"}});
    ASSERT_EQ(items->get_column_by_id("ITEM_ID")->Validate_Cell(1), Logic_True);
    EXPECT_EQ(items->Get_astext("ITEM_NAME", 1), name);
    EXPECT_EQ(items->get_column_by_id("ITEM_NAME")->Is_Tab_Stop(), Logic_False);
    ASSERT_EQ(form->do_Save_Form_Data(), 0);

    plat::Owned<TDS_Master_Form> again = open("B_DS_OFFER_FOR_ITEM");
    ASSERT_EQ(enter(*again, nullptr, "5"), Logic_True);
    EXPECT_EQ(again->Grid("ITEMS_GRID")->Get_astext("ITEM_NAME", 1), name);
}

// Every offer form fits the screen with nothing overlapping: the programme forms keep their
// fields in two columns on a first page and a page per grid; hidden fields take no room; code
// edits show the magnifier of their search form.
TEST_P(DS_Offer_Forms_Test, TheOfferFormsFitTheScreenWithoutOverlaps) {
    for (const char* id : {"B_DS_OFFER_BP", "B_DS_OFFER_FOR_ITEM", "B_DS_PROGRAM_OFFER",
                           "B_DS_BONUS_PROG_OFFER", "B_DS_OFFER_SLICE"}) {
        plat::Owned<TDS_Master_Form> form = open(id);
        form->Show();
        EXPECT_LE(form->Height(), 700) << id;
        EXPECT_LE(form->Width(), 1000) << id;
        for (const std::string& fault : DS_Layout_Faults(*form, form->Controls()))
            ADD_FAILURE() << id << ": " << fault;
        for (int page = 0; form->Page(page) != nullptr; ++page)
            for (const std::string& fault :
                 DS_Layout_Faults(*form->Page(page), form->Page(page)->Controls()))
                ADD_FAILURE() << id << " page " << page << ": " << fault;
        // A grid shows all its shown columns without scrolling sideways.
        for (O_Grid* grid : form->Grids()) {
            int width = 0;
            for (int i = 0; i < grid->Cols().count(); ++i)
                if (grid->Cols().Get_Item(i)->Is_Hidden() != Logic_True)
                    width += grid->Cols().Get_Item(i)->Col_Width();
            EXPECT_LT(width, grid->Width()) << id << " " << grid->Name();
        }
    }
    // A code edit shows the magnifier that opens its search form.
    plat::Owned<TDS_Master_Form> bp = open("B_DS_OFFER_BP");
    for (O_Control* code : {bp->Key(), bp->Ctrl("PREV_MONTH_DS_OFFER_BP")})
        EXPECT_TRUE(static_cast<O_PreEDIT*>(code)->Button_Visible()) << code->Name();
    plat::Owned<TDS_Master_Form> program = open("B_DS_PROGRAM_OFFER");
    EXPECT_EQ(program->Ctrl("PROGRAM_MONTH")->Parent(), program->Page(0));
    EXPECT_GT(program->Ctrl("C1_MONTH1")->Left(), program->Ctrl("PROGRAM_MONTH")->Left());
    EXPECT_EQ(program->Grid("PROGRAM_ITEM_GRID")->Parent(), program->Page(3));
}

// A quantity is a number, not a code: Tab leaves it for the next column of the row in every
// offer grid that has one.
TEST_P(DS_Offer_Forms_Test, TabLeavesAQuantityForTheNextColumn) {
    struct Case {
        const char* form_id;
        const char* grid_id;
        const char* next;
    };
    for (const Case& c : {Case{"B_DS_OFFER_SLICE", "PROGRAM_ITEM_GRID", "OFFER_BP"},
                          Case{"B_DS_PROGRAM_OFFER", "PROGRAM_ITEM_GRID", "PROGRAM_ITEM_BP"},
                          Case{"B_DS_BONUS_PROG_OFFER", "P1_MONTH1_ITEM_GRID", "MONTH1_ITEM_BP"}}) {
        plat::Owned<TDS_Master_Form> form = open(c.form_id);
        ASSERT_EQ(enter(*form, nullptr, "4"), Logic_True);
        form->Show();
        O_Grid* grid = form->Grid(c.grid_id);
        row(grid, 1, {{"ITEM_ID", "I105"}});
        int qty = -1;
        for (int i = 0; i < grid->Cols().count(); ++i)
            if (grid->Cols().Get_Item(i)->ID() == "QTY") qty = i;
        grid->Go_To_Location(qty, 1);
        ASSERT_EQ(grid->Current_Col_Id(), "QTY") << c.form_id;
        grid->get_column_by_id("QTY")->Edit_Control()->set_AsText("2");
        grid->Move(kaNEXT);
        EXPECT_EQ(grid->Current_Col_Id(), c.next) << c.form_id;
        EXPECT_EQ(grid->Get_astext("QTY", 1), "2") << c.form_id;
    }
}

// No cell editor of the prize grid stands over a cell while the grid does not hold the cursor,
// whichever of items or categories the offer gives; the name columns are passed over.
TEST_P(DS_Offer_Forms_Test, ThePrizeGridShowsNoEditorOutsideTheCursor) {
    use_classify("0");
    plat::Owned<TDS_Master_Form> form = open("B_DS_OFFER_BP");
    form->Show();
    ASSERT_EQ(enter(*form, nullptr, "2"), Logic_True);
    O_Grid* prizes = form->Grid("DATA_GRID");
    enter(*form, "FOR_PROGRAMS", "1");
    for (const char* category : {"0", "1", "0"}) {
        enter(*form, "IS_CATEGORY", category);
        for (int i = 0; i < prizes->Cols().count(); ++i) {
            O_Column* column = prizes->Cols().Get_Item(i);
            if (column->Edit_Control() != nullptr) {
                EXPECT_FALSE(column->Edit_Control()->Visible()) << column->ID() << " " << category;
            }
        }
        for (const char* name : {"ITEM_NAME", "CATEGORY_NAME"})
            EXPECT_EQ(prizes->get_column_by_id(name)->Is_Tab_Stop(), Logic_False) << name;
    }
}

// A new offer for items counts its items' total quantity: the quantity for the offer can be
// entered at once, also after the form is cleared; the rows' quantities and the bonus items'
// choice marks are not shown.
TEST_P(DS_Offer_Forms_Test, ANewOfferForItemsTakesItsQuantityForTheOffer) {
    plat::Owned<TDS_Master_Form> form = open("B_DS_OFFER_FOR_ITEM");
    ASSERT_EQ(enter(*form, nullptr, "6"), Logic_True);
    EXPECT_EQ(may_enter(*form, "QTY_FOR_OFFER"), Logic_True);
    enter(*form, "QTY_FOR_OFFER", "3");
    ASSERT_EQ(form->do_Save_Form_Data(), 0);
    EXPECT_EQ(count("DS_OFFER_FOR_ITEM_TBL",
                    "DS_OFFER_FOR_ITEM='00000006' AND QTY_FOR_OFFER=3 AND ITEM_QTY_TYPE='0'"),
              1);
    form->Do_Clear_Form();
    ASSERT_EQ(enter(*form, nullptr, "7"), Logic_True);
    EXPECT_EQ(may_enter(*form, "QTY_FOR_OFFER"), Logic_True);
    for (const char* grid : {"ITEMS_GRID", "BONUS_GRID"})
        for (const char* column : {"QTY", "OPTIONAL"}) {
            const O_Column* shown = form->Grid(grid)->get_column_by_id(column);
            if (shown != nullptr) {
                EXPECT_EQ(shown->Is_Hidden(), Logic_True) << grid << " " << column;
            }
        }
}

INSTANTIATE_TEST_SUITE_P(Backends, DS_Offer_Forms_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
