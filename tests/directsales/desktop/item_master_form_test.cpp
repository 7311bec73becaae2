// Offscreen tests of "Items Definition" on SQLite and MariaDB: it opens by its menu form id;
// sets are refused and skipped; the direct-selling values land in their columns and the
// category's count follows; the no-return mark; a category with a prize hides the offers; an
// item with stock movements keeps its type and group; the offers grid; the prize type rules; the
// classifications left untouched when the module does not use them; the balance by store and
// batch.
#include "directsales/desktop/item_master_form.h"

#include <gtest/gtest.h>

#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/dictionary_saving.h"
#include "directsales/desktop/ds_form_classes.h"
#include "directsales/kernel/sa_params.h"
#include "platform/gui/page_control.h"
#include "stock/desktop/item_qty_query_form.h"
#include "tests/directsales/desktop/item_forms_fixture.h"
#include "ui/controls/edit_controls.h"
#include "ui/controls/form_ids.h"
#include "ui/forms/form_properties.h"
#include "ui/grids/db_grid.h"

namespace qzv::test {
namespace {

class Item_Master_Form_Test : public Item_Forms_Test {
protected:
    plat::Owned<TB_SA_ST_ITEM> open() { return open_form<TB_SA_ST_ITEM>(); }
    // The offer of the prize type from the date, added to the grid.
    static void add_offer(TB_SA_ST_ITEM& f, const char* from, const char* to, const char* prize) {
        choose(f.Ctrl("PRIZE_TYPE"), 1);
        f.Ctrl("PRIZE_ITEM_ID")->set_AsText(prize);
        f.Ctrl("OFFER_FROM_DATE")->set_AsDate(from);
        f.Ctrl("OFFER_TO_DATE")->set_AsDate(to);
        f.Ctrl("OFFER_ITEM_QTY")->set_AsText("3");
        f.Ctrl("PRIZE_ITEM_QTY")->set_AsText("1");
        f.Add_Offer_To_Grid();
    }
};

TEST_P(Item_Master_Form_Test, OpensFromItsMenuFormIdOnTheItems) {
    Register_DS_Forms();
    plat::Owned<plat::Form> made{Create_Form_By_Id("B_SA_ST_ITEM")};
    auto* form = dynamic_cast<TB_SA_ST_ITEM*>(made.get());
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Properties()->Id(), "B_ST_ITEM");
    EXPECT_EQ(form->Properties()->Caption().LText(), "Items Definition");
    EXPECT_EQ(form->Dict_ID(), "ST_ITEM");
}

// A set typed in is refused with 1004; moves step over sets; a stock item loads.
TEST_P(Item_Master_Form_Test, SetsAreRefusedAndSkipped) {
    item_row("A1", "0", "VOLUM", "10");
    item_row("A2", "2", "VOLUM", "20");
    item_row("A3", "1", "VOLUM", "30");
    plat::Owned<TB_SA_ST_ITEM> form = open();
    EXPECT_EQ(enter(form->Ctrl("ITEM_ID"), "A2"), Logic_False);
    EXPECT_TRUE(messages_.last_holds("1004"));
    ASSERT_EQ(enter(form->Ctrl("ITEM_ID"), "A1"), Logic_True);
    EXPECT_EQ(form->RecExist(), Logic_True);
    EXPECT_EQ(form->Ctrl("BP")->AsInt(), 10);
    ASSERT_EQ(form->Next_Record(form->navigation_filter()), 0);
    EXPECT_EQ(form->Ctrl("ITEM_ID")->AsText(), "A3");
    EXPECT_NE(form->Next_Record(form->navigation_filter()), 0);
    ASSERT_EQ(form->Prev_Record(form->navigation_filter()), 0);
    EXPECT_EQ(form->Ctrl("ITEM_ID")->AsText(), "A1");
    // A code the id validation refuses (outside the system prefix) shows why.
    O_Dict* dict = form->Ctrl("ITEM_ID")->Dictionary();
    ASSERT_NE(dict, nullptr);
    dict->F_Use_System_Prefix = Logic_True;
    dict->F_System_Prefix = "A";
    EXPECT_EQ(enter(form->Ctrl("ITEM_ID"), "B1"), Logic_False);
    EXPECT_TRUE(messages_.last_holds("System Prefix is not exist in the code"));
    dict->F_Use_System_Prefix = Logic_False;
    dict->F_System_Prefix.clear();
}

// BP, BV, the minimum BP of a piece, the two taxes and the invoice share go to the columns the
// form binds them to; saving and deleting recount the category's items.
TEST_P(Item_Master_Form_Test, DirectSellingValuesLandInTheirColumnsAndTheCategoryCounts) {
    insert_row("DS_ITEM_CATEGORY_TBL", {{"DS_ITEM_CATEGORY", "00000001"}, {"LNAME", "Perfumes"}});
    item_row("A1", "0", "DS_ITEM_CATEGORY", "00000001");
    plat::Owned<TB_SA_ST_ITEM> form = open();
    TB_SA_ST_ITEM& f = *form;
    ASSERT_EQ(enter(f.Ctrl("ITEM_ID"), "N1"), Logic_True);
    EXPECT_EQ(f.RecExist(), Logic_False);
    ASSERT_EQ(enter(f.Ctrl("SHORT"), "Rose"), Logic_True);
    EXPECT_EQ(f.Ctrl("SPEC")->AsText(), "Rose") << "an empty spec takes the name";
    ASSERT_EQ(enter(f.Ctrl("DS_ITEM_CATEGORY"), "1"), Logic_True);
    const std::pair<const char*, const char*> values[] = {
        {"BP", "12.5"},         {"WEIGHT", "40"},       {"UNIT_MIN_BP", "2"},
        {"TAX_1_RATIO", "14"},  {"TAX_2_RATIO", "5"},   {"ITEM_RATIO_IN_INV", "30"},
        {"SALES_PRICE", "100"}, {"MAX_QTY_IN_INV", "6"}};
    for (const auto& [id, value] : values) f.Ctrl(id)->set_AsText(value);
    ASSERT_EQ(f.do_Save_Form_Data(), 0);
    const std::pair<const char*, double> stored[] = {
        {"VOLUM", 12.5},      {"WEIGHT", 40},     {"ROUND_TO", 2}, {"PRFT_RATIO", 14},
        {"TAX_2_PERCENT", 5}, {"MIN_PROFIT", 30}, {"PRICE", 100},  {"IN_ORD_QTY", 6}};
    for (const auto& [column, value] : stored)
        EXPECT_DOUBLE_EQ(std::stod(item_value("N1", column)), value) << column;
    EXPECT_EQ(count("DS_ITEM_CATEGORY_TBL", "DS_ITEM_CATEGORY='00000001' AND ITEMS_COUNT=2"), 1);
    plat::Owned<TB_SA_ST_ITEM> again = open();
    ASSERT_EQ(enter(again->Ctrl("ITEM_ID"), "N1"), Logic_True);
    ASSERT_EQ(again->Delete_Form_Data(), Logic_True);
    EXPECT_EQ(count("ST_ITEM_TBL", "ITEM_ID='N1'"), 0);
    EXPECT_EQ(count("DS_ITEM_CATEGORY_TBL", "DS_ITEM_CATEGORY='00000001' AND ITEMS_COUNT=1"), 1);
}

// An item saved without a category keeps the category columns empty, not the code's zero
// filling: "00000000" names no category and would be counted and matched as one.
TEST_P(Item_Master_Form_Test, AnItemWithoutCategoryStoresNoCategory) {
    plat::Owned<TB_SA_ST_ITEM> form = open();
    ASSERT_EQ(enter(form->Ctrl("ITEM_ID"), "N2"), Logic_True);
    ASSERT_EQ(enter(form->Ctrl("SHORT"), "Soap"), Logic_True);
    ASSERT_EQ(form->do_Save_Form_Data(), 0);
    for (const char* column :
         {"DS_ITEM_CATEGORY", "PRIZE_DS_ITEM_CATEGORY", "PRIZE2_DS_ITEM_CATEGORY"}) {
        const std::string stored = item_value("N2", column);
        EXPECT_TRUE(Is_Empty_Text(stored) || stored == "(null)") << column << ": " << stored;
    }
    plat::Owned<TB_SA_ST_ITEM> again = open();
    ASSERT_EQ(enter(again->Ctrl("ITEM_ID"), "N2"), Logic_True);
    EXPECT_EQ(again->Ctrl("DS_ITEM_CATEGORY")->Empty_Data(), Logic_True);
}

// The hidden controls stay off the screen, check boxes and radio groups included.
TEST_P(Item_Master_Form_Test, HiddenControlsAreNotShown) {
    plat::Owned<TB_SA_ST_ITEM> form = open();
    for (const char* id : {"MULTI_VENDOR", "ITEM_ACTIVITY", "NO_DISCOUNT",
                           "NO_RSRV_AFFECT_IN_NEW_INV", "FIELD_MULTI", "FOR_EXIST_QTY"})
        EXPECT_FALSE(form->Ctrl(id)->Visible()) << id;
    EXPECT_TRUE(form->Ctrl("CAN_DLV")->Visible());
}

// The item code and the codes bound to a dictionary carry the magnifier of their search form;
// plain texts carry none.
TEST_P(Item_Master_Form_Test, CodesCarryTheSearchButton) {
    plat::Owned<TB_SA_ST_ITEM> form = open();
    for (const char* id :
         {"ITEM_ID", "GROUP_ID", "DS_ITEM_CATEGORY", "PRIZE_ITEM_ID", "PRIZE_DS_ITEM_CATEGORY"}) {
        auto* edit = dynamic_cast<O_PreEDIT*>(form->Ctrl(id));
        ASSERT_NE(edit, nullptr) << id;
        EXPECT_TRUE(edit->Button_Visible()) << id;
    }
    for (const char* id : {"SHORT", "SHELF_NO"})
        EXPECT_FALSE(dynamic_cast<O_PreEDIT*>(form->Ctrl(id))->Button_Visible()) << id;
}

// The tabs are captioned in the form's language, whichever it opens in and turns to.
TEST_P(Item_Master_Form_Test, TheTabsFollowTheFormsLanguage) {
    plat::Owned<TB_SA_ST_ITEM> form = open();
    form->set_Language(ARABIC);
    EXPECT_EQ(form->Basic_Tab()->Caption(), "البيانات الأساسية");
    form->set_Language(LATIN);
    EXPECT_EQ(form->Basic_Tab()->Caption(), "Basic Data");
    form->set_Language(ARABIC);
    EXPECT_EQ(form->Offers_Tab()->Caption(), "العروض");
}

// NO_RETURN is kept as "R" in PR_PART_NO: checked on an empty mark it stores "R", unchecked
// an empty text; loading an item with the mark checks it.
TEST_P(Item_Master_Form_Test, NoReturnIsKeptAsTheMark) {
    item_row("A1", "0", "PR_PART_NO", "");
    plat::Owned<TB_SA_ST_ITEM> form = open();
    ASSERT_EQ(enter(form->Ctrl("ITEM_ID"), "A1"), Logic_True);
    EXPECT_EQ(form->Ctrl("NO_RETURN")->AsLogic(), Logic_False);
    form->Ctrl("NO_RETURN")->set_AsLogic(Logic_True);
    ASSERT_EQ(form->do_Save_Form_Data(), 0);
    EXPECT_EQ(item_value("A1", "PR_PART_NO"), "R");

    plat::Owned<TB_SA_ST_ITEM> again = open();
    ASSERT_EQ(enter(again->Ctrl("ITEM_ID"), "A1"), Logic_True);
    EXPECT_EQ(again->Ctrl("NO_RETURN")->AsLogic(), Logic_True);
    again->Ctrl("NO_RETURN")->set_AsLogic(Logic_False);
    ASSERT_EQ(again->do_Save_Form_Data(), 0);
    const std::string mark = item_value("A1", "PR_PART_NO");
    EXPECT_TRUE(mark.empty() || mark == "(null)" || Trim_Text(mark).empty()) << mark;
}

// A category with a prize hides the offers tab and resets the item's prize type to None; a
// category without one shows it.
TEST_P(Item_Master_Form_Test, ACategoryWithAPrizeHidesTheOffers) {
    insert_row("DS_ITEM_CATEGORY_TBL", {{"DS_ITEM_CATEGORY", "00000001"}, {"PRIZE_TYPE", "1"}});
    insert_row("DS_ITEM_CATEGORY_TBL", {{"DS_ITEM_CATEGORY", "00000002"}, {"PRIZE_TYPE", "0"}});
    insert_row("ST_ITEM_TBL", {{"ITEM_ID", "A1"},
                               {"ITEM_TYPE", "0"},
                               {"DS_ITEM_CATEGORY", "00000001"},
                               {"PRIZE_TYPE", "1"},
                               {"PRIZE_ITEM_ID", "A1"}});
    plat::Owned<TB_SA_ST_ITEM> form = open();
    ASSERT_EQ(enter(form->Ctrl("ITEM_ID"), "A1"), Logic_True);
    EXPECT_FALSE(form->Offers_Tab()->TabVisible());
    EXPECT_EQ(form->Ctrl("PRIZE_TYPE")->AsInt(), 0);
    EXPECT_EQ(form->Ctrl("PRIZE_ITEM_ID")->Empty_Data(), Logic_True);
    EXPECT_EQ(form->Ctrl("CATEGORY_PRIZE_TYPE")->AsInt(), 1);
    ASSERT_EQ(enter(form->Ctrl("DS_ITEM_CATEGORY"), "00000002"), Logic_True);
    EXPECT_TRUE(form->Offers_Tab()->TabVisible());
}

// Stock movements keep the item's type and group from being changed; an item without any
// leaves them open.
TEST_P(Item_Master_Form_Test, AnItemWithTransactionsKeepsTypeAndGroup) {
    item_row("A1", "0", "VOLUM", "1");
    item_row("A2", "0", "VOLUM", "1");
    insert_row("ST_TRANS_DETAILS_TBL", {{"TRANS_TYPE", "ST_RC"},
                                        {"VOU_ID", "V1"},
                                        {"COUNTER", "1"},
                                        {"ITEM_ID", "A1"},
                                        {"STORE_ID", "S01"}});
    plat::Owned<TB_SA_ST_ITEM> form = open();
    ASSERT_EQ(enter(form->Ctrl("ITEM_ID"), "A1"), Logic_True);
    EXPECT_EQ(form->Ctrl("ITEM_TYPE")->Is_Editable(), Logic_False);
    EXPECT_EQ(form->Ctrl("GROUP_ID")->Is_Editable(), Logic_False);
    ASSERT_EQ(enter(form->Ctrl("ITEM_ID"), "A2"), Logic_True);
    EXPECT_EQ(form->Ctrl("ITEM_TYPE")->Is_Editable(), Logic_True);
    EXPECT_EQ(form->Ctrl("GROUP_ID")->Is_Editable(), Logic_True);
}

// Offers go in at the top of the grid; a From date already there adds nothing and is refused
// when typed; the saved rows are the item's offers.
TEST_P(Item_Master_Form_Test, OffersAddedToTheGridKeepOneRowPerFromDate) {
    item_row("P1", "0", "VOLUM", "1");
    plat::Owned<TB_SA_ST_ITEM> form = open();
    TB_SA_ST_ITEM& f = *form;
    ASSERT_EQ(enter(f.Ctrl("ITEM_ID"), "N1"), Logic_True);
    f.Ctrl("SHORT")->set_AsText("Rose");
    O_Grid* grid = f.Offer_Grid();
    add_offer(f, "2024-01-01", "2024-01-31", "P1");
    add_offer(f, "2024-02-01", "2024-02-28", "P1");
    add_offer(f, "2024-01-01", "2024-03-31", "P1");
    EXPECT_EQ(grid->non_empty_row_count(), 2);
    EXPECT_EQ(grid->Get_asdate("FROM_DATE", 1), "2024-02-01");
    EXPECT_EQ(grid->Get_asdate("FROM_DATE", 2), "2024-01-01");
    EXPECT_EQ(grid->Get_asdate("TO_DATE", 2), "2024-01-31");
    EXPECT_EQ(grid->Get_astext("PRIZE_ITEM_LNAME", 1), "Item P1");

    O_Control* from = f.Ctrl("OFFER_FROM_DATE");
    from->set_AsDate("2024-03-01");
    EXPECT_EQ(from->DoValidate(), Logic_True);
    from->set_AsDate("2024-02-01");
    EXPECT_EQ(from->DoValidate(), Logic_False);
    EXPECT_TRUE(messages_.last_holds("already starts on this date"));

    from->set_AsDate("2024-03-01");
    ASSERT_EQ(f.do_Save_Form_Data(), 0);
    EXPECT_EQ(count("DS_ITEM_OFFER_TBL", "ITEM_ID='N1'"), 2);
    EXPECT_EQ(count("DS_ITEM_OFFER_TBL", "ITEM_ID='N1' AND PRIZE_ITEM_ID='P1'"), 2);
}

// What each prize type enables and requires, and what its validation empties.
TEST_P(Item_Master_Form_Test, ThePrizeTypesEnableRequireAndClear) {
    plat::Owned<TB_SA_ST_ITEM> form = open();
    TB_SA_ST_ITEM& f = *form;
    struct Case {
        int type;
        bool item_open, category_open, max_disc_open, dates_required;
    };
    for (const Case& c : {Case{0, false, false, false, false}, Case{1, true, false, false, true},
                          Case{2, false, true, false, true}, Case{3, false, false, true, false}}) {
        choose(f.Ctrl("PRIZE_TYPE"), c.type);
        EXPECT_EQ(f.Ctrl("PRIZE_ITEM_ID")->Is_Editable() == Logic_True, c.item_open) << c.type;
        EXPECT_EQ(f.Ctrl("PRIZE_DS_ITEM_CATEGORY")->Is_Editable() == Logic_True, c.category_open)
            << c.type;
        EXPECT_EQ(f.Ctrl("MAX_DISC")->Is_Editable() == Logic_True, c.max_disc_open) << c.type;
        EXPECT_EQ(f.Ctrl("OFFER_FROM_DATE")->Save_Empty(), !c.dates_required) << c.type;
        EXPECT_EQ(f.Ctrl("PRIZE_ITEM_ID")->Save_Empty(), c.type != 1) << c.type;
    }
    choose(f.Ctrl("PRIZE_TYPE2"), 2);
    EXPECT_EQ(f.Ctrl("PRIZE_DS_ITEM_CATEGORY2")->Is_Editable(), Logic_True);
    EXPECT_EQ(f.Ctrl("PRIZE_ITEM_ID2")->Is_Editable(), Logic_False);
    EXPECT_FALSE(f.Ctrl("PRIZE_DS_ITEM_CATEGORY2")->Save_Empty());

    // None clears the offer, the second prize with it.
    choose(f.Ctrl("PRIZE_TYPE"), 1);
    f.Ctrl("PRIZE_ITEM_ID")->set_AsText("P1");
    f.Ctrl("OFFER_ITEM_QTY")->set_AsText("3");
    f.Ctrl("OFFER_FROM_DATE")->set_AsDate("2024-01-01");
    f.Ctrl("PRIZE_ITEM_QTY2")->set_AsText("2");
    choose(f.Ctrl("PRIZE_TYPE"), 0);
    ASSERT_EQ(f.Ctrl("PRIZE_TYPE")->DoValidate(), Logic_True);
    for (const char* id : {"PRIZE_ITEM_ID", "OFFER_ITEM_QTY", "OFFER_FROM_DATE", "PRIZE_ITEM_QTY2"})
        EXPECT_EQ(f.Ctrl(id)->Empty_Data(), Logic_True) << id;
    EXPECT_EQ(f.Ctrl("PRIZE_TYPE2")->AsInt(), 0);
}

// Without item classifications their tab is hidden and a save leaves the columns as they were.
TEST_P(Item_Master_Form_Test, ClassificationsOffLeaveTheirColumnsUntouched) {
    item_row("A1", "0", "DS_ITEM_CLASSIFY1", "007");
    Get_SA_Params().Param("DS_USE_ITEM_CLASSIFY")->set_AsLogic(Logic_False);
    plat::Owned<TB_SA_ST_ITEM> form = open();
    form->FormStart(form.get());
    EXPECT_FALSE(form->Classify_Tab()->TabVisible());
    ASSERT_EQ(enter(form->Ctrl("ITEM_ID"), "A1"), Logic_True);
    form->Ctrl("DS_ITEM_CLASSIFY1")->set_AsText("");
    form->Ctrl("BP")->set_AsText("9");
    ASSERT_EQ(form->do_Save_Form_Data(), 0);
    EXPECT_EQ(Trim_Text(item_value("A1", "DS_ITEM_CLASSIFY1")), "007");
    EXPECT_EQ(std::stoi(item_value("A1", "VOLUM")), 9);
}

// The form's own stock parameters give the costing method and set the stock dictionaries: a
// user's evaluation method over the all-users one, the quantity decimals applied.
TEST_P(Item_Master_Form_Test, TheFormsStockParametersGiveTheCostingMethod) {
    if (Get_Dict_By_Id(sid_, "ST_QTY") == nullptr)
        Register_Session_Dict(sid_, "ST", New_Dict("ST_QTY").release());
    param("ST_EVALUATION", "NO", "1");
    param("ST_EVALUATION", "ADMIN", "2");
    param("ST_QTY_DECIMALS", "NO", "3");
    plat::Owned<TB_SA_ST_ITEM> form = open();
    EXPECT_EQ(form->ST_Params(), nullptr);
    ASSERT_EQ(form->Load_Stock_Params(), Logic_True);
    ASSERT_NE(form->ST_Params(), nullptr);
    EXPECT_EQ(form->ST_Params()->Text("Stock_evaluation_Method"), "2");
    EXPECT_EQ(static_cast<o_radiogroupbox*>(form->Ctrl("COSTING_METHOD"))->RadioChecked(), 2);
    EXPECT_NE(form->Ctrl("HAS_EX_DAT")->Ctrl_Mode(), CONTROL_IS_HIDDEN);
    EXPECT_EQ(Get_Dict_By_Id(sid_, "ST_QTY")->Format().Dec(), 3);
}

// One balance row per store and batch, store then batch order, the store's name in the form's
// language.
TEST_P(Item_Master_Form_Test, TheBalanceComesByStoreAndBatch) {
    item_row("A1", "0", "VOLUM", "1");
    insert_row("ST_STORES_TBL", {{"STORE_ID", "S01"}, {"ANAME", "مخزن 1"}, {"LNAME", "Store 1"}});
    insert_row("ST_STORES_TBL", {{"STORE_ID", "S02"}, {"ANAME", "مخزن 2"}, {"LNAME", "Store 2"}});
    struct Line {
        const char* counter;
        const char* store;
        const char* batch;
        const char* qty;
        const char* sign;
    };
    for (const Line& l : {Line{"1", "S02", "B1", "5", "1"}, Line{"2", "S01", "B2", "7", "1"},
                          Line{"3", "S01", "B1", "4", "1"}, Line{"4", "S01", "B1", "1", "-1"}})
        insert_row("ST_TRANS_DETAILS_TBL", {{"TRANS_TYPE", "ST_RC"},
                                            {"VOU_ID", "V1"},
                                            {"COUNTER", l.counter},
                                            {"ITEM_ID", "A1"},
                                            {"STORE_ID", l.store},
                                            {"BATCH_ID", l.batch},
                                            {"QTY", l.qty},
                                            {"PACK_UNITS", "1"},
                                            {"VOU_SIGN", l.sign},
                                            {"ITEM_COST", "2"}});
    plat::Owned<TB_SA_ST_ITEM> form = open();
    ASSERT_EQ(enter(form->Ctrl("ITEM_ID"), "A1"), Logic_True);
    form->Fill_Balances();
    O_Grid* grid = form->Balance_Grid();
    ASSERT_EQ(grid->non_empty_row_count(), 3);
    const char* expected[][3] = {{"S01", "B1", "3"}, {"S01", "B2", "7"}, {"S02", "B1", "5"}};
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(grid->Get_astext("STORE_ID_COL", row), expected[row - 1][0]) << row;
        EXPECT_EQ(grid->Get_astext("BATCH_COL", row), expected[row - 1][1]) << row;
        EXPECT_EQ(grid->Get_asint("VALID_QTY_COL", row), std::stoi(expected[row - 1][2])) << row;
    }
    EXPECT_EQ(grid->Get_astext("STORE_COL", 1), form->Language() == LATIN ? "Store 1" : "مخزن 1");
    EXPECT_EQ(count("ST_ITEM_TBL"), 1);
}

// The item quantity query the invoice lines open: receipts of 10 and issues of 4 in a store
// leave one row of 6 (the store is the voucher's); an item never moved lists nothing and hides
// the batch; an unknown item is refused with -1106 and lists nothing.
TEST_P(Item_Master_Form_Test, TheItemQuantityQueryListsTheBalanceByStore) {
    item_row("A1", "0", "VOLUM", "1");
    item_row("A2", "0", "VOLUM", "1");
    insert_row("ST_STORES_TBL", {{"STORE_ID", "S01"}, {"ANAME", "مخزن 1"}, {"LNAME", "Store 1"}});
    insert_row("ST_STORES_TBL", {{"STORE_ID", "S02"}, {"ANAME", "مخزن 2"}, {"LNAME", "Store 2"}});
    const std::pair<const char*, const char*> vouchers[] = {{"ST_RC", "10"}, {"ST_IS", "4"}};
    for (const auto& [type, qty] : vouchers) {
        insert_row("ST_TRANS_HEADERS_TBL",
                   {{"TRANS_TYPE", type}, {"VOU_ID", "V1"}, {"STORE_ID", "S01"}});
        insert_row("ST_TRANS_DETAILS_TBL",
                   {{"TRANS_TYPE", type},
                    {"VOU_ID", "V1"},
                    {"COUNTER", "1"},
                    {"ITEM_ID", "A1"},
                    {"STORE_ID", "S01"},
                    {"QTY", qty},
                    {"PACK_UNITS", "1"},
                    {"VOU_SIGN", std::string(type) == "ST_RC" ? "1" : "-1"}});
    }
    plat::Owned<TP_ST_ITEM_Qty_Query> query = Make_Item_Qty_Query(sid_, "SA", "A1", LATIN);
    O_Grid* grid = query->BALANCE_GRID;
    ASSERT_EQ(grid->non_empty_row_count(), 1);
    EXPECT_EQ(grid->Get_astext("STORE_ID_COL", 1), "S01");
    EXPECT_EQ(grid->Get_astext("STORE_COL", 1), "Store 1");
    EXPECT_EQ(grid->Get_asint("QTY_COL", 1), 6);

    plat::Owned<TP_ST_ITEM_Qty_Query> unmoved = Make_Item_Qty_Query(sid_, "SA", "A2", LATIN);
    EXPECT_EQ(unmoved->BALANCE_GRID->non_empty_row_count(), 0);
    EXPECT_EQ(unmoved->BALANCE_GRID->get_column_by_id("BATCH_COL")->Ctrl_Mode(), CONTROL_IS_HIDDEN);

    messages_.texts.clear();
    plat::Owned<TP_ST_ITEM_Qty_Query> unknown = Make_Item_Qty_Query(sid_, "SA", "ZZ", LATIN);
    EXPECT_TRUE(messages_.last_holds("1106"));
    EXPECT_EQ(unknown->BALANCE_GRID->non_empty_row_count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, Item_Master_Form_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
