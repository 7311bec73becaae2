// Offscreen tests of the direct-selling search forms on SQLite and MariaDB: a form opened by its
// search id lists its dictionary's rows a page at a time; the invoice searches run their fixed
// SQL with the framework's filters, the one for stock issue leaving out fully issued invoices;
// the shown item type and shipment minimum weight.
#include "directsales/desktop/ds_search_forms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>

#include "core/main_settings.h"
#include "core/text_basics.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/session_dictionaries.h"
#include "directsales/desktop/ds_form_classes.h"
#include "directsales/kernel/ds_master_dicts.h"
#include "tests/directsales/kernel/ds_fixture.h"
#include "ui/grids/grid_column.h"

namespace qzv::test {
namespace {

class DS_Search_Forms_Test : public DS_Fixture_Test {
protected:
    void SetUp() override {
        DS_Fixture_Test::SetUp();
        if (HasFatalFailure()) return;
        Main_Data().env_type = etdesktop;
        ASSERT_EQ(DS_Master_Dicts_Start(), 0);
        Register_DS_Forms();
    }
    void TearDown() override {
        // The dictionaries the searches looked up leave the session with the module.
        Get_Module_Dict_List().clear_data();
        Clear_Dict_On_Disk_Ids();
        DS_Master_Dicts_End();
        DS_Fixture_Test::TearDown();
    }
    // The search of that id, five rows high, opened and loaded.
    plat::Owned<O_Query_Search_Form> open(const char* search_id) {
        plat::Owned<O_Query_Search_Form> form = Create_Search_Form_By_Id(search_id);
        EXPECT_NE(form.get(), nullptr) << search_id;
        if (form.get() == nullptr) return form;
        form->set_release_On_Close(false);
        form->set_session_id(sid_);
        form->set_Language(LATIN);
        O_Query_Search_Grid& grid = form->Search_grid();
        grid.set_Height_In_Rows(5);
        const int row_lines = std::max(grid.Max_Lines(), 1);
        form->set_ClientHeight(grid.Top() + grid.Total_Header_Height() + 40 +
                               5 * (grid.Row_Height() + 1) * row_lines);
        form->force_Start_Form();
        return form;
    }
    // The key cells of the rows shown.
    static std::string shown(O_Query_Search_Form& form, const char* key) {
        O_Query_Search_Grid& grid = form.Search_grid();
        std::string text;
        for (int r = 1; r <= grid.Last_Visible_Record(); ++r)
            text += grid.Column_By_Id(key)->Get_AsText(r) + " ";
        return text;
    }
    void invoice(const char* id, const char* distr, int qty, int issued) {
        insert_row("AR_INV_TBL", {{"FLAG_TYPE", "SA"},
                                  {"DOC_ID", id},
                                  {"DISTR_ID", distr},
                                  {"DOC_DATE", "2025-03-01"},
                                  {"TOTAL_BP", "10"}});
        insert_row("SA_INVOICES_ITEMS_TBL", {{"DOC_TYPE", "SA"},
                                             {"DOC_ID", id},
                                             {"COUNTER", "0001"},
                                             {"QTY", std::to_string(qty)},
                                             {"ST_QTY", std::to_string(issued)}});
    }
};

// The distributors' search lists the twelve distributors by id, a window at a time.
TEST_P(DS_Search_Forms_Test, TheDistributorSearchListsAndPagesItsRows) {
    plat::Owned<O_Query_Search_Form> form = open("S_DS_DISTR");
    ASSERT_NE(form.get(), nullptr);
    EXPECT_EQ(form->Name(), "S_DS_DISTR");
    const int window = form->Search_grid().Last_Visible_Record();
    ASSERT_GT(window, 1);
    ASSERT_LT(window, 12);
    const std::string first = shown(*form, "DISTR_ID");
    EXPECT_EQ(first.substr(0, 8), "D01 D02 ");
    form->Search_grid().Move_PgDn();
    const std::string next = shown(*form, "DISTR_ID");
    EXPECT_NE(next, first);
    EXPECT_EQ(form->Search_grid().Last_Visible_Record(), window);
    form->Search_grid().Move_Bottom();
    const std::string last = shown(*form, "DISTR_ID");
    EXPECT_EQ(last.substr(last.size() - 8), "D11 D12 ");
}

// Every invoice is listed by the document search; the stock-issue search leaves out an invoice
// whose lines are all issued; a filter on the id is qualified by the invoice's letter.
TEST_P(DS_Search_Forms_Test, TheInvoiceSearchesRunTheirSQL) {
    invoice("INV1", "D01", 3, 3);
    invoice("INV2", "D02", 3, 1);
    plat::Owned<O_Query_Search_Form> all = open("S_AR_INV");
    ASSERT_NE(all.get(), nullptr);
    EXPECT_EQ(shown(*all, "INV_ID"), "INV1 INV2 ");
    EXPECT_EQ(all->Search_grid().Column_By_Id("ACC_NAME")->Get_AsText(2), "Name D02");
    plat::Owned<O_Query_Search_Form> open_ones = open("S_DS_INV");
    ASSERT_NE(open_ones.get(), nullptr);
    EXPECT_EQ(shown(*open_ones, "INV_ID"), "INV2 ");
    O_Column* id = open_ones->Search_grid().Column_By_Id("INV_ID");
    const std::string condition = open_ones->Search_Ctrl_Condition(*id, *id);
    EXPECT_EQ(condition.find("(A.DOC_ID"), 0u) << condition;
    open_ones->Search_grid().SQL_Where().add("A.DOC_ID = 'INV1'");
    open_ones->Search_grid().Load_Data();
    EXPECT_EQ(shown(*open_ones, "INV_ID"), "") << "a filter is appended to the grouped SQL";
}

// A company without a price row shows empty charges and a minimum weight of 0; one with a
// header row its charges and their weight.
TEST_P(DS_Search_Forms_Test, TheShippingCompanySearchJoinsThePrices) {
    for (const char* comp : {"C1", "C2"})
        insert_row("DS_SHIPMENT_COMP_TBL", {{"DS_SHIPMENT_COMP", comp}, {"LNAME", comp}});
    insert_row("DS_SHIPMENT_PRICES_TBL", {{"DS_SHIPMENT_COMP", "C2"},
                                          {"DS_SHIPMENT_PLACE", "01"},
                                          {"COUNTER", "0000"},
                                          {"MIN_CHARGE", "50"},
                                          {"SHIPMENT_VALUE", "10"}});
    plat::Owned<O_Query_Search_Form> form = open("S_DS_SHIPMENT_COMP");
    ASSERT_NE(form.get(), nullptr);
    EXPECT_EQ(shown(*form, "DS_SHIPMENT_COMP"), "C1 C2 ");
    O_Column* min_weight = form->Search_grid().Column_By_Id("MIN_WEIGHT");
    auto weight = [min_weight](int row) {
        O_Value value;
        min_weight->On_Display(min_weight, row, value);
        return value.AsNum();
    };
    EXPECT_EQ(weight(1), 0);
    EXPECT_EQ(form->Search_grid().Column_By_Id("FIX_CHARGE_COL")->Get_AsNum(2), 50);
    EXPECT_EQ(weight(2), 5);
}

TEST_P(DS_Search_Forms_Test, TheBPOfferSearchListsTheOffers) {
    for (const char* offer : {"00000001", "00000002"})
        insert_row("DS_OFFER_BP_TBL", {{"DS_OFFER_BP", offer}, {"LNAME", "Offer"}});
    plat::Owned<O_Query_Search_Form> form = open("S_DS_OFFER_BP");
    ASSERT_NE(form.get(), nullptr);
    EXPECT_EQ(shown(*form, "DS_OFFER_BP"), "00000001 00000002 ");
}

// The cheque titles' dictionary opens the title search, which lists the titles.
TEST_P(DS_Search_Forms_Test, TheChiqueTitleSearchListsTheTitles) {
    for (const char* title : {"002", "001"})
        insert_row("DS_CHIQUE_TITLE_TBL",
                   {{"DS_CHIQUE_TITLE", title}, {"LNAME", "Title"}, {"GRP_COUNT", "3"}});
    const O_Dict* titles = Get_Dict_By_Id(sid_, "DS_CHIQUE_TITLE");
    ASSERT_NE(titles, nullptr);
    EXPECT_EQ(titles->FSearch, "S_DS_CHIQUE_TITLE");
    plat::Owned<O_Query_Search_Form> form = open("S_DS_CHIQUE_TITLE");
    ASSERT_NE(form.get(), nullptr);
    EXPECT_EQ(shown(*form, "DS_CHIQUE_TITLE"), "001 002 ");
    EXPECT_EQ(form->Search_grid().Column_By_Id("GRP_COUNT")->Get_AsNum(1), 3);
}

// Items with alternatives are listed once each, with their type as text; a filter on the item
// id is qualified by the item's letter in the joined SQL.
TEST_P(DS_Search_Forms_Test, TheGiftItemSearchListsItemsWithAlternatives) {
    for (const auto& [item, group] :
         {std::pair{"I14", "G1"}, std::pair{"I14", "G2"}, std::pair{"INS", "G1"}})
        insert_row("ST_ALT_ITEM_TBL", {{"ITEM_ID", item}, {"ALT_ID", group}});
    plat::Owned<O_Query_Search_Form> form = open("S_DS_GIFT_ITEM_INV");
    ASSERT_NE(form.get(), nullptr);
    EXPECT_EQ(shown(*form, "ITEM_ID"), "I14 INS ");
    O_Column* type = form->Search_grid().Column_By_Id("ITEM_TYPE");
    auto type_text = [type](int row) {
        O_Value value;
        value.set_Text(type->Get_AsText(row));
        type->On_Display(type, row, value);
        return value.Text();
    };
    EXPECT_EQ(type_text(1), "Stock");
    EXPECT_EQ(type_text(2), "NonStock");
    form->Search_grid().SQL_Where().add("A.ITEM_ID = 'INS'");
    form->Search_grid().Load_Data();
    EXPECT_EQ(shown(*form, "ITEM_ID"), "INS ");
}

// The items of one invoice and of one sales issue voucher, as the compensation form asks for
// them: the caller's filter names the document; the type shows as text; a filter on the gift
// type addresses the document line's column.
TEST_P(DS_Search_Forms_Test, TheItemsOfOneInvoiceOrOneVoucher) {
    for (const auto& [doc, item, gift] :
         {std::tuple{"C1", "I14", "0"}, std::tuple{"C1", "INS", "1"},
          std::tuple{"C2", "I105", "0"}})
        insert_row("SA_INVOICES_ITEMS_TBL", {{"DOC_TYPE", "CR"},
                                             {"DOC_ID", doc},
                                             {"ITEM_ID", item},
                                             {"QTY", "3"},
                                             {"ST_QTY", "2"},
                                             {"GIFT_TYPE", gift}});
    for (const auto& [vou, item, gift] :
         {std::tuple{"V1", "I105", "9"}, std::tuple{"V2", "I14", "0"}})
        insert_row("ST_TRANS_DETAILS_TBL", {{"TRANS_TYPE", "SL_IS_SLO_O"},
                                            {"VOU_ID", vou},
                                            {"ITEM_ID", item},
                                            {"QTY", "4"},
                                            {"RATIO", gift}});
    plat::Owned<O_Query_Search_Form> inv = open("S_ST_ITEM_INV");
    ASSERT_NE(inv.get(), nullptr);
    inv->Search_grid().SQL_Where().add("B.DOC_ID = 'C1'");
    inv->Search_grid().Load_Data();
    EXPECT_EQ(shown(*inv, "ITEM_ID"), "I14 INS ");
    O_Column* type = inv->Search_grid().Column_By_Id("ITEM_TYPE");
    O_Value value;
    value.set_Text(type->Get_AsText(2));
    type->On_Display(type, 2, value);
    EXPECT_EQ(value.Text(), "NonStock");
    EXPECT_EQ(inv->Search_grid().Column_By_Id("ST_QTY")->Get_AsNum(1), 2);

    plat::Owned<O_Query_Search_Form> vou = open("S_ST_ITEM_ST_VOU");
    ASSERT_NE(vou.get(), nullptr);
    vou->Search_grid().SQL_Where().add("B.VOU_ID = 'V1' and B.TRANS_TYPE='SL_IS_SLO_O'");
    vou->Search_grid().Load_Data();
    EXPECT_EQ(shown(*vou, "ITEM_ID"), "I105 ");
    EXPECT_EQ(Trim_Text(vou->Search_grid().Column_By_Id("GIFT_TYPE")->Get_AsText(1)), "9");
    EXPECT_EQ(vou->Search_grid().Column_By_Id("GIFT_TYPE")->Table_Letter(), "B");
}

// The shown item type and the weight at which the per-kilogram charge reaches the fixed one.
TEST(DS_Search_Forms_Rules, ItemTypeTextAndMinimumWeight) {
    EXPECT_EQ(Gift_Item_Type_Text(LATIN, "1"), "NonStock");
    EXPECT_EQ(Gift_Item_Type_Text(LATIN, "2"), "Item Set");
    EXPECT_EQ(Gift_Item_Type_Text(LATIN, "7"), "Stock");
    EXPECT_EQ(Gift_Item_Type_Text(ARABIC, "1"), "غير مخزني");
    EXPECT_DOUBLE_EQ(Shipment_Min_Weight(50, 10), 5);
    EXPECT_DOUBLE_EQ(Shipment_Min_Weight(50, 0), 0);
    EXPECT_DOUBLE_EQ(Shipment_Min_Weight(0, 0), 0);
}

// Every search form keeps its grid within the form once opened, so its first columns are seen.
TEST_P(DS_Search_Forms_Test, EverySearchGridStaysWithinItsForm) {
    for (const char* id :
         {"S_DS_DISTR", "ITEM_SEARCH", "S_ST_ITEM_INV", "S_ST_ITEM_ST_VOU", "S_DS_GIFT_ITEM_INV",
          "GROUP_SEARCH", "S_AR_INV", "S_DS_INV", "S_DS_SHIPMENT_COMP"}) {
        plat::Owned<O_Query_Search_Form> form = open(id);
        ASSERT_NE(form.get(), nullptr) << id;
        const O_Query_Search_Grid& grid = form->Search_grid();
        EXPECT_GE(grid.Left(), 0) << id;
        EXPECT_LE(grid.Left() + grid.Width(), form->ClientWidth()) << id;
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, DS_Search_Forms_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
