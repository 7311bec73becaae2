// Offscreen tests of the gift exchange form on SQLite and MariaDB: the owed gifts of a cash
// invoice loaded (those the store holds left out, loading twice adds nothing), alternatives
// checked against the gift's group, and the save writing the return invoice of the gifts without
// a receipt voucher, the new invoice of the alternatives with its issue voucher and a header with
// SENT "G"; a ticked row without alternative stops the save, unticked rows are dropped; an
// alternative short of stock and an item set short of a component move nothing through stock.
#include "invoices/desktop/change_inv_gift_form.h"

#include <gtest/gtest.h>

#include <string>

#include "directsales/desktop/ds_form_classes.h"
#include "tests/invoices/desktop/change_inv_form_fixture.h"
#include "ui/controls/form_ids.h"

namespace qzv::test {
namespace {

class Change_Gift_Form_Test : public Change_Inv_Form_Test {
protected:
    void SetUp() override {
        Change_Inv_Form_Test::SetUp();
        if (HasFatalFailure()) return;
        // Gifts of "17": G1 two owed (group A1), G2 one (its own stock covers it), G3 delivered,
        // G4 one without a group, G5 one (group A5, whose alternative is the set SETA).
        gift_item("G1", "0");
        gift_item("G2", "5");
        gift_item("G3", "0");
        gift_item("G4", "0");
        gift_item("G5", "0");
        gift_item("ALT1", "5");
        gift_item("ALT2", "1");
        gift_item("C1", "5");
        gift_item("C2", "0");
        item("SETA", "2", "0", "0");
        stock("SETA", "5");
        for (const auto& [component, qty] : {std::pair{"C1", "1"}, std::pair{"C2", "1"}})
            insert_row("ST_ITEM_SET_TBL", {{"ITEM_ID", "SETA"},
                                           {"REL_IT_ID", component},
                                           {"ITEM_QTY", qty},
                                           {"PACK_UNITS", "1"}});
        gift_line("0003", "G1", "2", "0");
        gift_line("0004", "G2", "1", "0");
        gift_line("0005", "G3", "1", "1");
        gift_line("0006", "G4", "1", "0");
        gift_line("0007", "G5", "1", "0");
        for (const auto& [item, group, role] :
             {std::tuple{"G1", "A1", "O"}, std::tuple{"ALT1", "A1", "G"},
              std::tuple{"ALT2", "A1", "G"}, std::tuple{"G2", "A2", "O"},
              std::tuple{"ALT1", "A2", "G"}, std::tuple{"G5", "A5", "O"},
              std::tuple{"SETA", "A5", "G"}})
            insert_row("ST_ALT_ITEM_TBL", {{"ITEM_ID", item}, {"ALT_ID", group}, {"SENT", role}});
    }

    void gift_item(const std::string& id, const std::string& in_stock) {
        item(id, "0", "0", "0");
        if (in_stock != "0") stock(id, in_stock);
    }
    void gift_line(const std::string& counter, const std::string& item, const std::string& qty,
                   const std::string& delivered) {
        insert_row_pairs("SA_INVOICES_ITEMS_TBL", {{"S_SERIAL", "LCA17" + counter},
                                                   {"DOC_TYPE", "CA"},
                                                   {"DOC_ID", "17"},
                                                   {"COUNTER", counter},
                                                   {"ITEM_ID", item},
                                                   {"QTY", qty},
                                                   {"ST_QTY", "0"},
                                                   {"DLV_QTY", delivered},
                                                   {"GIFT_TYPE", "3"},
                                                   {"DS_PRIZE_ROW_ID", "P" + counter},
                                                   {"PACK_UNITS", "1"}});
    }

    TT_DS_CHANGE_INV_GIFT& open_gift() {
        auto& form = dynamic_cast<TT_DS_CHANGE_INV_GIFT&>(open_change("TT_DS_CHANGE_INV_GIFT"));
        form.Gift_Grid()->get_column_by_id("GIFT_ITEM_ID")->force_Load_From_Dict();
        form.Gift_Grid()->get_column_by_id("GIFT_ALT_ITEM_ID")->force_Load_From_Dict();
        EXPECT_EQ(choose(form, "CA", "17"), Logic_True) << last_message();
        form.Load_Inv_Gifts();
        return form;
    }
    static O_Column& gift_col(TT_DS_CHANGE_INV_GIFT& form, const char* id) {
        return *form.Gift_Grid()->get_column_by_id(id);
    }
    static int gift_row(TT_DS_CHANGE_INV_GIFT& form, const char* item) {
        return form.Gift_Grid()->Get_Columns_Index("GIFT_ITEM_ID", item);
    }
    // The row ticked and, when given, its alternative typed: the alternative's validation.
    static T_Logic choose_alt(TT_DS_CHANGE_INV_GIFT& form, const char* item, const char* alt) {
        const int row = gift_row(form, item);
        EXPECT_GT(row, 0) << item;
        gift_col(form, "EDIT_ALT_ITEM").Set_AsText(row, "1");
        if (*alt == '\0') return Logic_True;
        gift_col(form, "GIFT_ALT_ITEM_ID").Set_AsText(row, alt);
        return gift_col(form, "GIFT_ALT_ITEM_ID").Validate_Cell(row);
    }
    // The invoice lines as "ITEM QTY ST_QTY;" in COUNTER order.
    std::string gift_inv_lines(const std::string& type, const std::string& id) {
        auto r = outside_.open_query("SELECT ITEM_ID, QTY, ST_QTY FROM " +
                                     phys("SA_INVOICES_ITEMS_TBL") +
                                     " WHERE DOC_TYPE=" + Sql_Text_Literal(type) +
                                     " AND DOC_ID=" + Sql_Text_Literal(id) + " ORDER BY COUNTER");
        std::string lines;
        for (; !r->eof(); r->next())
            lines += r->value("ITEM_ID").as_text() + " " + Num_To_Str(r->value("QTY").as_number()) +
                     " " + Num_To_Str(r->value("ST_QTY").as_number()) + ";";
        return lines;
    }
};

// Owed gifts with a group are listed once; the alternative must be of the gift's group; the save
// returns the gift, issues the alternative from stock and marks the header and lines.
TEST_P(Change_Gift_Form_Test, AGiftIsReplacedByAnAlternativeOfItsGroup) {
    TT_DS_CHANGE_INV_GIFT& form = open_gift();
    O_Grid& grid = *form.Gift_Grid();
    ASSERT_EQ(grid.Row_Count(), 2);  // G1 and G5: G2 is in stock, G3 delivered, G4 ungrouped
    form.Load_Inv_Gifts();
    EXPECT_EQ(grid.Row_Count(), 2);
    const int g1 = gift_row(form, "G1");
    EXPECT_EQ(gift_col(form, "GIFT_INV_QTY").Get_AsNum(g1), 2);
    EXPECT_EQ(gift_col(form, "GIFT_ITEM_ALT_CODE").Get_AsText(g1), "A1");
    // Not ticked: no alternative is entered.
    EXPECT_EQ(gift_col(form, "GIFT_ALT_ITEM_ID").PreValidate_Cell(g1), Logic_False);
    EXPECT_EQ(choose_alt(form, "G1", "I14"), Logic_False);  // not of group A1
    EXPECT_NE(last_message().find("Data is not exist"), std::string::npos) << last_message();
    EXPECT_EQ(choose_alt(form, "G1", "ALT1"), Logic_True) << last_message();
    EXPECT_EQ(gift_col(form, "GIFT_ALT_ST_QTY").Get_AsNum(g1), 5);
    ASSERT_EQ(save(form), 0) << last_message();

    EXPECT_EQ(grid.Row_Count(), 1);  // G5 was not ticked
    const std::string doc = form.Ctrl_Text("DS_CHANGE_INV");
    const std::string ret_inv = form.Ctrl_Text("INV_RET_INV_ID");
    const std::string new_inv = form.Ctrl_Text("NEW_INV_ID");
    ASSERT_FALSE(ret_inv.empty());
    ASSERT_FALSE(new_inv.empty());
    EXPECT_EQ(form.Ctrl_Text("RET_ST_DOC_ID"), "");
    EXPECT_EQ(gift_inv_lines("RC", ret_inv), "G1 2 2;");
    EXPECT_EQ(gift_inv_lines("CA", new_inv), "ALT1 2 2;");
    EXPECT_EQ(count("AR_INV_TBL", "FLAG_TYPE='RC' AND DOC_ID=" + Sql_Text_Literal(ret_inv) +
                                      " AND HOLD_PAY='1' AND NET_VAL=0"),
              1);
    EXPECT_EQ(count("ST_TRANS_HEADERS_TBL", "TRANS_TYPE='SL_RC_SLI_I'"), 0);
    EXPECT_EQ(change_voucher("SL_IS_SLO_O", form.Ctrl_Text("NEW_ST_DOC_ID")), "0001 ALT1 2;");
    EXPECT_EQ(
        count("DS_CHANGE_INV_TBL", "DS_CHANGE_INV=" + Sql_Text_Literal(doc) +
                                       " AND SENT='G' AND NEW_INV_ID=" + Sql_Text_Literal(new_inv)),
        1);
    EXPECT_EQ(count("DS_CHANGE_INV_NEW_ITEMS_TBL",
                    "DS_CHANGE_INV=" + Sql_Text_Literal(doc) +
                        " AND FLAG_TYPE='CA' AND ITEM_ID='ALT1' AND PACKING_ID='G1' AND "
                        "REL_ID='A1'"),
              1);
    EXPECT_EQ(count("DS_CHANGE_INV_NEW_ITEMS_TBL", "DS_CHANGE_INV=" + Sql_Text_Literal(doc) +
                                                       " AND FLAG_TYPE='RC' AND ITEM_ID='G1'"),
              1);
    EXPECT_EQ(count("AR_INV_TBL", "FLAG_TYPE='CA' AND DOC_ID='17' AND HOLD_PAY='1'"), 1);
}

// A ticked row without alternative stops the save; an alternative short of stock and a set
// short of a component are invoiced without moving stock.
TEST_P(Change_Gift_Form_Test, ShortStockAndMissingAlternatives) {
    TT_DS_CHANGE_INV_GIFT& form = open_gift();
    choose_alt(form, "G1", "");
    EXPECT_NE(save(form), 0);
    EXPECT_NE(last_message().find("Item G1 has no alternative"), std::string::npos)
        << last_message();
    EXPECT_EQ(count("AR_INV_TBL", "FLAG_TYPE='RC'"), 0);
    EXPECT_LT(gift_row(form, "G5"), 0);  // unticked, dropped before G1 stopped the save
    form.Load_Inv_Gifts();

    EXPECT_EQ(choose_alt(form, "G1", "ALT2"), Logic_True) << last_message();  // 1 for 2 owed
    EXPECT_EQ(choose_alt(form, "G5", "SETA"), Logic_True) << last_message();  // C2 out of stock
    ASSERT_EQ(save(form), 0) << last_message();
    const std::string new_inv = form.Ctrl_Text("NEW_INV_ID");
    EXPECT_EQ(gift_inv_lines("CA", new_inv), "ALT2 2 0;SETA 1 1;C1 1 0;C2 1 0;");
    EXPECT_EQ(gift_inv_lines("RC", form.Ctrl_Text("INV_RET_INV_ID")), "G1 2 0;G5 1 1;");
    EXPECT_EQ(change_voucher("SL_IS_SLO_O", form.Ctrl_Text("NEW_ST_DOC_ID")), "0001 SETA 1;");
}

// No menu entry opens the gift exchange: the shipment forms make it by its form id. That id gives
// the gift form, and the open gift form is not taken for the invoice exchange, whose form id
// begins its name.
TEST_P(Change_Gift_Form_Test, MadeByItsFormIdAndNotTakenForTheExchange) {
    Register_DS_Forms();
    plat::Form* made = Create_Form_By_Id("T_DS_CHANGE_INV_GIFT");
    ASSERT_NE(made, nullptr);
    forms_.emplace_back(made);
    auto* gift = dynamic_cast<TT_DS_CHANGE_INV_GIFT*>(made);
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(Find_Open_PreForm("T_DS_CHANGE_INV_GIFT"), gift);
    EXPECT_EQ(Find_Open_PreForm("T_DS_CHANGE_INV"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Backends, Change_Gift_Form_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
