// Offscreen tests of the invoice exchange form on SQLite and MariaDB: a cash exchange driven
// through its hidden return and invoice forms (no window shown) writes the return invoice, the
// new invoice, both stock vouchers with their counters, the header and its lines; the refusals
// before save; the bag of the new part; the delete with the shipment's totals recomputed; and a
// rolled-back save that forgets the numbers it wrote.
#include "invoices/desktop/change_inv_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "invoices/change_inv_rules.h"
#include "invoices/desktop/abs_ret_inv_form.h"
#include "tests/invoices/desktop/abs_inv_lines_fixture.h"
#include "tests/stock/voucher_dict_support.h"

namespace qzv::test {
namespace {

class Change_Inv_Form_Test : public Abs_Inv_Lines_Test {
protected:
    void SetUp() override {
        Abs_Inv_Lines_Test::SetUp();
        if (HasFatalFailure()) return;
        Add_Voucher_Number_Dict("ST_OUT_SAL_VOU_ID");
        Add_Voucher_Number_Dict("ST_IN_SAL_VOU_ID");
        auto dict = New_Dict("DS_CHANGE_INV");
        dict->set_Fld_Names_Arab("DS_CHANGE_INV");
        dict->FStatus = dtVoucher;
        dict->set_Auto_Type(atContinous);
        dict->Format().set_Length(8);
        dict->Format().set_Pad_Zero(Logic_True);
        dict->set_master_Table_Info_Name("DS_CHANGE_INV_TBL");
        Get_Module_Dict_List().Add(dict.release());
        // Cash invoice "17" of D02: three I14 (two issued) and one I105 (issued).
        Abs_Inv_Form_Test::header("CA", "17");
        change_source_line("0001", "I14", "3", "2");
        change_source_line("0002", "I105", "1", "1");
        Shipment_Totals_Updater() = nullptr;
    }
    void TearDown() override {
        Shipment_Totals_Updater() = nullptr;
        Abs_Inv_Lines_Test::TearDown();
    }

    void change_source_line(const std::string& counter, const std::string& item,
                            const std::string& qty, const std::string& issued) {
        insert_row_pairs("SA_INVOICES_ITEMS_TBL", {{"S_SERIAL", "LCA17" + counter},
                                                   {"DOC_TYPE", "CA"},
                                                   {"DOC_ID", "17"},
                                                   {"COUNTER", counter},
                                                   {"ITEM_ID", item},
                                                   {"QTY", qty},
                                                   {"ST_QTY", issued},
                                                   {"GIFT_TYPE", "0"},
                                                   {"PACK_UNITS", "1"},
                                                   {"PRICE", "10"},
                                                   {"NET_VALUE", "10"},
                                                   {"NET_TOTAL", Num_To_Str(10 * Str_To_Num(qty))},
                                                   {"ITEM_BP", item == "I14" ? "25" : "5"}});
    }

    TT_DS_CHANGE_INV& open_change() {
        Register_DS_Forms();
        auto* made = plat::Class_Registry::Global().Create("TT_DS_CHANGE_INV", nullptr);
        forms_.emplace_back(made);
        auto* form = dynamic_cast<TT_DS_CHANGE_INV*>(made);
        EXPECT_NE(form, nullptr);
        form->set_session_id(sid_);
        for (T_Perm_Type right : {ptADD_PERM, ptUPD_PERM, ptDEL_PERM, ptPRN_PERM})
            form->set_perm_item(right, Logic_True);
        form->force_Start_Form();
        return *form;
    }
    static O_Control& change_ctrl(TT_DS_CHANGE_INV& form, const char* id) {
        return *dynamic_cast<O_Control*>(form.Ctrl(id));
    }
    static T_Logic choose(TT_DS_CHANGE_INV& form, const char* type, const char* id) {
        change_ctrl(form, "ORG_INV_TYPE").set_AsText(type);
        change_ctrl(form, "ORG_INV_ID").set_AsText(id);
        return change_ctrl(form, "ORG_INV_ID").DoValidate();
    }
    // Return: the row of the item marked with the quantity, confirmed.
    static void give_back(TT_DS_CHANGE_INV& form, const std::string& item, long double qty,
                          long double st_qty) {
        form.Show_Hidden_Form = [&](TD_E_ABS_INV& hidden) {
            auto& ret = dynamic_cast<TD_E_Abs_Ret_Inv&>(hidden);
            for (int row = 1; row <= ret.Items_Grid()->Row_Count(); ++row) {
                if (ret.Cell_Text("ITEM_ID", row) != item) continue;
                ret.set_Cell_Text("RETURN_ROW", row, "1");
                ret.Return_Row_Changed(row);
                ret.set_Cell_Num("QTY", row, qty);
                ret.set_Cell_Num("ST_QTY", row, st_qty);
                ret.Recalc_prices(row);
            }
            ret.Button("Change_OK_Btn")->Click();
        };
        form.Return_BtnClick();
    }
    // New: the items typed with their store quantities, confirmed.
    static void take(TT_DS_CHANGE_INV& form,
                     const std::vector<std::pair<std::string, std::string>>& items) {
        form.Show_Hidden_Form = [&](TD_E_ABS_INV& hidden) {
            col(hidden, "ITEM_ID").force_Load_From_Dict();
            for (const auto& [item, st_qty] : items) {
                const int row = type_item(hidden, 0, item);
                type_cell(hidden, "ST_QTY", row, st_qty);
            }
            hidden.F_Change_Flag = Logic_False;
            hidden.Button("Change_OK_Btn")->Click();
        };
        form.New_BtnClick();
    }
    int save(TT_DS_CHANGE_INV& form) { return form.do_Save_Form_Data(); }
    // Every message shown, in order.
    std::string last_message() const {
        std::string all;
        for (const std::string& text : messages_.texts) all += text + " | ";
        return all;
    }
    // The voucher's lines as "COUNTER ITEM QTY;".
    std::string change_voucher(const std::string& trans_type, const std::string& vou_id) {
        auto r = outside_.open_query(
            "SELECT COUNTER, ITEM_ID, QTY FROM " + phys("ST_TRANS_DETAILS_TBL") +
            " WHERE TRANS_TYPE=" + Sql_Text_Literal(trans_type) +
            " AND VOU_ID=" + Sql_Text_Literal(vou_id) + " ORDER BY COUNTER");
        std::string lines;
        for (; !r->eof(); r->next())
            lines += r->value("COUNTER").as_text() + " " + r->value("ITEM_ID").as_text() + " " +
                     Num_To_Str(r->value("QTY").as_number()) + ";";
        return lines;
    }
    // One I14 back (issued), one I105 and one I14 out: new BP 30 against 25 returned.
    TT_DS_CHANGE_INV& typed_exchange() {
        TT_DS_CHANGE_INV& form = open_change();
        EXPECT_EQ(choose(form, "CA", "17"), Logic_True) << last_message();
        EXPECT_EQ(form.Ctrl_Text("DISTR_ID"), "D02");
        give_back(form, "I14", 1, 1);
        take(form, {{"I14", "1"}, {"I105", "1"}});
        return form;
    }
};

// The most used path: chosen, returned, taken, saved; everything written with its numbers.
TEST_P(Change_Inv_Form_Test, ACashExchangeWritesBothPartsAndItsDocument) {
    TT_DS_CHANGE_INV& form = typed_exchange();
    EXPECT_EQ(form.Grid_Text(*form.Ret_Grid(), "ITEM_ID", 1), "I14");
    EXPECT_EQ(form.Ctrl_Text("INV_RET_TOTAL_BP"), "25");
    EXPECT_EQ(form.Ctrl_Text("INV_ISSUE_TOTAL_BP"), "30");
    ASSERT_EQ(save(form), 0) << last_message();

    const std::string doc = form.Ctrl_Text("DS_CHANGE_INV");
    const std::string ret_inv = form.Ctrl_Text("INV_RET_INV_ID");
    const std::string new_inv = form.Ctrl_Text("NEW_INV_ID");
    const std::string ret_vou = form.Ctrl_Text("RET_ST_DOC_ID");
    const std::string new_vou = form.Ctrl_Text("NEW_ST_DOC_ID");
    for (const std::string& id : {doc, ret_inv, new_inv, ret_vou, new_vou})
        ASSERT_FALSE(id.empty());
    EXPECT_EQ(count("AR_INV_TBL", "FLAG_TYPE='RC' AND DOC_ID=" + Sql_Text_Literal(ret_inv) +
                                      " AND ORG_INV_ID='17' AND HOLD_PAY='1' AND NET_VAL=10"),
              1);
    EXPECT_EQ(count("AR_INV_TBL", "FLAG_TYPE='CA' AND DOC_ID=" + Sql_Text_Literal(new_inv) +
                                      " AND HOLD_PAY='1' AND DISTR_ID='D02'"),
              1);
    EXPECT_EQ(count("AR_INV_TBL", "FLAG_TYPE='CA' AND DOC_ID='17' AND HOLD_PAY='1'"), 1);
    EXPECT_EQ(change_voucher("SL_RC_SLI_I", ret_vou), "0001 I14 1;");
    EXPECT_EQ(change_voucher("SL_IS_SLO_O", new_vou), "0001 I14 1;0002 I105 1;");
    EXPECT_EQ(count("DS_CHANGE_INV_TBL", "DS_CHANGE_INV=" + Sql_Text_Literal(doc) +
                                             " AND ORG_INV_TYPE='CA' AND ORG_INV_ID='17' AND "
                                             "RET_INV_ID=" +
                                             Sql_Text_Literal(ret_inv)),
              1);
    EXPECT_EQ(count("DS_CHANGE_INV_NEW_ITEMS_TBL",
                    "DS_CHANGE_INV=" + Sql_Text_Literal(doc) + " AND FLAG_TYPE='CA'"),
              2);
    EXPECT_EQ(count("DS_CHANGE_INV_NEW_ITEMS_TBL",
                    "DS_CHANGE_INV=" + Sql_Text_Literal(doc) + " AND FLAG_TYPE='RC'"),
              1);
    // The source invoice's returned quantity is booked.
    EXPECT_EQ(count("SA_INVOICES_ITEMS_TBL",
                    "DOC_TYPE='CA' AND DOC_ID='17' AND ITEM_ID='I14' AND RET_QTY=1"),
              1);
}

// A credit exchange without a shipment is refused at the type, the invoice and the save; new BP
// below the returned BP is refused (20030); a line returned beyond what is left is refused.
TEST_P(Change_Inv_Form_Test, TheRefusalsBeforeSave) {
    TT_DS_CHANGE_INV& credit = open_change();
    change_ctrl(credit, "ORG_INV_TYPE").set_AsText("CR");
    EXPECT_EQ(change_ctrl(credit, "ORG_INV_TYPE").DoValidate(), Logic_False);
    EXPECT_EQ(choose(credit, "CR", "17"), Logic_False);
    EXPECT_NE(last_message().find("Empty Shipment Code"), std::string::npos) << last_message();

    TT_DS_CHANGE_INV& form = open_change();
    ASSERT_EQ(choose(form, "CA", "17"), Logic_True) << last_message();
    give_back(form, "I14", 1, 1);
    take(form, {{"I105", "1"}});
    EXPECT_NE(save(form), 0);
    EXPECT_NE(last_message().find("Nigative Total is not allowed"), std::string::npos)
        << last_message();
    EXPECT_EQ(count("AR_INV_TBL", "FLAG_TYPE='RC'"), 0);

    // Everything of I14 was returned before: returning one more is refused.
    Abs_Inv_Form_Test::header("RC", "170", {{"ORG_INV_ID", "17"}});
    insert_row_pairs("SA_INVOICES_ITEMS_TBL", {{"S_SERIAL", "LRC170"},
                                               {"DOC_TYPE", "RC"},
                                               {"DOC_ID", "170"},
                                               {"COUNTER", "0001"},
                                               {"ITEM_ID", "I14"},
                                               {"QTY", "3"},
                                               {"PACK_UNITS", "1"},
                                               {"GIFT_TYPE", "0"}});
    take(form, {{"I14", "1"}, {"I105", "1"}});
    messages_.texts.clear();
    EXPECT_NE(save(form), 0);
    EXPECT_NE(last_message().find("returned quantity 1"), std::string::npos) << last_message();
    EXPECT_EQ(count("AR_INV_TBL", "FLAG_TYPE='RC' AND DOC_ID<>'170'"), 0);
}

// New lines of 4, 5 and 6 BP moved through stock with DS_PAG_BP 0 ask two bags, on the
// exchange's grids and on the hidden invoice form; the next confirm recomputes them.
TEST_P(Change_Inv_Form_Test, TheBagOfTheNewPart) {
    for (const auto& [item, bp] : {std::pair{"B4", "4"}, std::pair{"B5", "5"}, std::pair{"B6", "6"},
                                   std::pair{"BAG", "0"}}) {
        this->item(item, "0", "0", "0");
        priced(item, "1", bp, "0");
        stock(item, "10");
    }
    param("DS_BAG_ITEM", "NO", "BAG");
    param("DS_PAG_BP", "NO", "0");
    TT_DS_CHANGE_INV& form = open_change();
    ASSERT_EQ(choose(form, "CA", "17"), Logic_True) << last_message();
    take(form, {{"B4", "1"}, {"B5", "1"}, {"B6", "1"}});
    O_Grid& grid = *form.New_Grid();
    const int bag = grid.Get_Columns_Index("ITEM_ID", "BAG");
    ASSERT_GT(bag, 0);
    EXPECT_EQ(form.Grid_Num(grid, "QTY", bag), 2);
    EXPECT_EQ(form.Grid_Num(grid, "GIFT_TYPE", bag), Change_Bag_Gift_Type);
    EXPECT_GT(form.St_New_Grid()->Get_Columns_Index("ITEM_ID", "BAG"), 0);
    ASSERT_NE(form.F_New_Inv, nullptr);
    EXPECT_GT(form.F_New_Inv->Items_Grid()->Get_Columns_Index("ITEM_ID", "BAG"), 0);
    take(form, {{"B4", "1"}});
    const int again = grid.Get_Columns_Index("ITEM_ID", "BAG");
    ASSERT_GT(again, 0);
    EXPECT_EQ(form.Grid_Num(grid, "QTY", again), 1);
}

// The delete removes both invoices and vouchers and recomputes the shipment's totals; a save
// rolled back after writing its parts leaves no numbers behind, and the next save writes anew.
TEST_P(Change_Inv_Form_Test, DeleteRecomputesTheShipmentAndARollbackForgetsTheNumbers) {
    std::vector<std::string> recomputed;
    int answer = 0;
    Shipment_Totals_Updater() = [&](std::string_view, std::string_view shipment) {
        recomputed.emplace_back(shipment);
        return answer;
    };
    insert_row("DS_SHIPMENT_TBL", {{"DS_SHIPMENT", "SH9"}, {"SHIPMENT_STATUS", "1"}});
    TT_DS_CHANGE_INV& form = typed_exchange();
    change_ctrl(form, "DS_SHIPMENT").set_AsText("SH9");
    // The shipment's recomputation fails after the parts were written: all is rolled back.
    answer = 1001;
    EXPECT_NE(save(form), 0);
    for (const char* id : {"INV_RET_INV_ID", "NEW_INV_ID", "RET_ST_DOC_ID", "NEW_ST_DOC_ID"})
        EXPECT_EQ(form.Ctrl_Text(id), "") << id;
    EXPECT_EQ(count("AR_INV_TBL", "FLAG_TYPE='RC'"), 0);
    answer = 0;
    ASSERT_EQ(save(form), 0) << last_message();
    const std::string ret_inv = form.Ctrl_Text("INV_RET_INV_ID");
    ASSERT_FALSE(ret_inv.empty());
    EXPECT_EQ(count("AR_INV_TBL", "FLAG_TYPE='RC' AND DOC_ID=" + Sql_Text_Literal(ret_inv)), 1);
    // The delete's undoing, as the delete transaction runs it after the header went.
    recomputed.clear();
    T_Logic deleted = Logic_False;
    form.O_DEFrmProp1After_Delete(deleted);
    EXPECT_EQ(deleted, Logic_True) << last_message();
    EXPECT_EQ(count("AR_INV_TBL", "FLAG_TYPE IN ('RC','CA') AND DOC_ID<>'17'"), 0);
    EXPECT_EQ(count("ST_TRANS_HEADERS_TBL", "1=1"), 0);
    EXPECT_EQ(recomputed, std::vector<std::string>{"SH9"});
}

INSTANTIATE_TEST_SUITE_P(Backends, Change_Inv_Form_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
