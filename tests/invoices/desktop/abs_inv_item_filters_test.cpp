// Offscreen tests of the invoice form's item filters on SQLite and MariaDB: the items the item
// column's search and validation let through on each kind of line (a sale, a return, a shipment
// of "C" items, a category prize, an exchangeable offer bonus, the offers being filled), read
// from the database with the filters the form built, and items typed on a category prize line
// and on a sale line accepted or refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sql_pieces.h"
#include "dictionary/code_services.h"
#include "invoices/inv_line_kinds.h"
#include "tests/invoices/desktop/abs_inv_form_fixture.h"
#include "ui/controls/control_search.h"

namespace qzv::test {
namespace {

class Item_Filters_Form_Test : public Abs_Inv_Form_Test {
protected:
    void SetUp() override {
        Abs_Inv_Form_Test::SetUp();
        if (HasFatalFailure()) return;
        add_item_dict();
        // A gives a prize of category CAT (C1, C3) and a second of CAT2 (C2); H is held, N has no
        // held mark at all, K is a shipment ("C") item.
        for (const char* id : {"A", "C1", "C2", "C3", "H", "N", "K"}) {
            item(id, "0", "0", "0");
            stock(id, "20");
        }
        for (const char* id : {"A", "C1", "C2", "C3", "K"}) on_item(id, "HELD='0'");
        on_item("A",
                "PRIZE_DS_ITEM_CATEGORY='CAT', OFFER_ITEM_QTY=1, PRIZE_ITEM_QTY=1, "
                "PRIZE2_DS_ITEM_CATEGORY='CAT2', OFFER2_ITEM_QTY=1, PRIZE2_ITEM_QTY=1, "
                "OFFER_FROM_DATE='2026-03-01', OFFER_TO_DATE='2026-03-31'");
        on_item("C1", "DS_ITEM_CATEGORY='CAT'");
        on_item("C2", "DS_ITEM_CATEGORY='CAT2'");
        on_item("C3", "DS_ITEM_CATEGORY='CAT'");
        on_item("H", "HELD='1'");
        on_item("K", "PR_PART_NO='C'");
    }

    TD_E_ABS_INV& item_filters_open() {
        TD_E_ABS_INV& form = open();
        item_filters_col(form).force_Load_From_Dict();
        ctrl(form, "DISTR_ID").set_AsText("D02");
        ctrl(form, "DOC_DATE").set_AsText("2026-03-14");
        return form;
    }
    static O_Column& item_filters_col(TD_E_ABS_INV& form) {
        return *form.Items_Grid()->get_column_by_id("ITEM_ID");
    }
    // The items of the fixture the condition lets through, read as the validation reads them.
    std::string item_filters_passing(const std::string& condition) {
        std::string passing;
        for (const char* id : {"A", "C1", "C2", "C3", "H", "N", "K"}) {
            O_Flds row;
            if (Get_Dict_Code_Rec(sid_, "ST_ITEM", id, condition, row) == 0)
                passing += std::string(passing.empty() ? "" : " ") + id;
        }
        return passing;
    }
    // The items the search and the validation of the current line let through.
    std::string item_filters_search(TD_E_ABS_INV& form) {
        O_Flds flds;
        DoSearch_Query_Filter_Event(item_filters_col(form), flds);
        return item_filters_passing(item_filters_col(form).SQL_Where());
    }
    std::string item_filters_valid(TD_E_ABS_INV& form) {
        Do_Filter_Event(item_filters_col(form));
        return item_filters_passing(item_filters_col(form).Valid_Filter());
    }
    static std::vector<std::string> item_filters_row(TD_E_ABS_INV& form, int row) {
        std::vector<std::string> values;
        for (int i = 0; i < form.Items_Grid()->columncount(); ++i)
            values.push_back(form.Items_Grid()->get_column(i)->ID() + "=" +
                             form.Items_Grid()->get_column(i)->Get_AsText(row));
        return values;
    }
    static int item_filters_type(TD_E_ABS_INV& form, int row, const std::string& item,
                                 T_Logic& ok) {
        if (row == 0) row = form.Items_Grid()->Get_New_Row();
        form.Items_Grid()->set_Current_Row(row);
        item_filters_col(form).Set_AsText(row, item);
        ok = item_filters_col(form).Validate_Cell(row);
        return row;
    }
};

// Each kind of line against the items its search and validation offer.
TEST_P(Item_Filters_Form_Test, EachLineKindGetsItsItems) {
    enum Line { Sale, Return, Shipment_C, Shipment_I, Prize_5, Prize_6, Bonus_152, In_Offers };
    struct Case {
        Line line;
        const char* search;
        const char* valid;
    };
    const std::vector<Case> cases = {
        // A sale refuses the held item; no held mark is not held.
        {Sale, "A C1 C2 C3 N K", "A C1 C2 C3 N K"},
        {Return, "A C1 C2 C3 H N K", "A C1 C2 C3 H N K"},
        {Shipment_C, "K", "K"},
        {Shipment_I, "K", "K"},
        // Category prizes take the items of their source line's prize category.
        {Prize_5, "C1 C3", "C1 C3"},
        {Prize_6, "C2", "C2"},
        // The exchangeable bonus takes the bonus items of its offer.
        {Bonus_152, "N", "N"},
        // The offers name their lines' items themselves.
        {In_Offers, "A C1 C2 C3 N K", "A C1 C2 C3 H N K"},
    };
    TD_E_ABS_INV& form = item_filters_open();
    T_Logic ok = Logic_False;
    const int source = item_filters_type(form, 0, "A", ok);
    ASSERT_EQ(ok, Logic_True);
    const int bonus = form.Items_Grid()->Get_New_Row();
    form.set_Cell_Num("GIFT_TYPE", bonus, ilkOffer_Bonus_Swap);
    form.set_Cell_Text("SEARCH_FILTER", bonus, "((ITEM_ID=" + Sql_Text_Literal("N") + "))");
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.line));
        ctrl(form, "FLAG_TYPE").set_AsText(c.line == Return ? "RC" : "CA");
        form.set_extra_value("SHIPMENT_CATEGORY", c.line == Shipment_C   ? "C"
                                                  : c.line == Shipment_I ? "I"
                                                                         : "");
        form.F_In_Calc_Offer = Bool_To_Logic(c.line == In_Offers);
        const int row = c.line == Prize_5     ? form.Find_Prize1_Row("A")
                        : c.line == Prize_6   ? form.Find_Prize2_Row("A")
                        : c.line == Bonus_152 ? bonus
                                              : source;
        ASSERT_GT(row, 0);
        form.Items_Grid()->set_Current_Row(row);
        EXPECT_EQ(item_filters_search(form), c.search);
        EXPECT_EQ(item_filters_valid(form), c.valid);
    }
    form.F_In_Calc_Offer = Logic_False;
}

// A category prize line accepts an item of its category and refuses another, which leaves the
// line as it was; a sale line refuses the held item and takes one without a held mark.
TEST_P(Item_Filters_Form_Test, TypedItemsAreAcceptedOrRefused) {
    TD_E_ABS_INV& form = item_filters_open();
    T_Logic ok = Logic_False;
    item_filters_type(form, 0, "A", ok);
    ASSERT_EQ(ok, Logic_True);
    const int prize = form.Find_Prize1_Row("A");
    ASSERT_GT(prize, 0);
    EXPECT_EQ(item_filters_col(form).PreValidate_Cell(prize), Logic_True);
    item_filters_type(form, prize, "C3", ok);
    EXPECT_EQ(ok, Logic_True);
    EXPECT_EQ(form.Gift_Type(prize), ilkCategory_Prize_1);
    EXPECT_EQ(item_filters_col(form).PreValidate_Cell(prize), Logic_True);
    const std::vector<std::string> before = item_filters_row(form, prize);
    item_filters_type(form, prize, "C2", ok);
    EXPECT_EQ(ok, Logic_False);
    // The refused item leaves the line as it was: item, kind, links and quantities.
    EXPECT_EQ(item_filters_row(form, prize), before);
    EXPECT_EQ(form.Find_Prize1_Row("A"), prize);
    // The next item typed is still taken as the category line's.
    item_filters_type(form, prize, "C1", ok);
    EXPECT_EQ(ok, Logic_True);
    EXPECT_EQ(form.Gift_Type(prize), ilkCategory_Prize_1);
    EXPECT_EQ(form.Cell_Text("DS_PRIZE_ROW_ID", prize), "A");

    // A held item refused on the sale line keeps the old item's prize lines.
    item_filters_type(form, 1, "H", ok);
    EXPECT_EQ(ok, Logic_False);
    EXPECT_EQ(form.Find_Prize1_Row("A"), prize);
    EXPECT_GT(form.Find_Prize2_Row("A"), 0);

    item_filters_type(form, 0, "H", ok);
    EXPECT_EQ(ok, Logic_False);
    const int plain = item_filters_type(form, 0, "N", ok);
    EXPECT_EQ(ok, Logic_True);
    EXPECT_EQ(form.Cell_Text("ITEM_ID", plain), "N");
}

INSTANTIATE_TEST_SUITE_P(Backends, Item_Filters_Form_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
