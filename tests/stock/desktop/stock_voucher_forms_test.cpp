// Offscreen tests on SQLite and MariaDB of the issue for another branch, the return sales
// receipt and the old-items issue, each opened by its menu id: a quantity above the store is
// refused at its cell and again at the save; a voucher of three lines is saved under the branch
// prefix, marked for the branch vouchers, and logged line by line under one code when deleted;
// a number without the prefix leaves nothing stored; a return invoice fills the receipt, which
// enters the store's balance and takes its quantities off the return lines (given back when
// deleted), while an invoice with a stock voucher is refused; the old-items fill leaves out what
// the store cannot serve in full and adds the bags, and the list's items are delivered by the
// save and owed again by the deletion.
#include <gtest/gtest.h>

#include <string>

#include "core/numbers.h"
#include "core/text_basics.h"
#include "directsales/kernel/ds_module_state.h"
#include "directsales/kernel/stock_queries.h"
#include "stock/desktop/branch_issue_form.h"
#include "stock/desktop/old_items_issue_form.h"
#include "stock/desktop/sales_receive_form.h"
#include "tests/stock/desktop/stock_forms_fixture.h"
#include "ui/controls/buttons.h"
#include "ui/controls/data_control.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv::test {
namespace {

class Stock_Voucher_Forms_Test : public Stock_Forms_Test {
protected:
    void SetUp() override {
        Stock_Forms_Test::SetUp();
        if (HasFatalFailure()) return;
        DS_Branch_Prefix() = "01";
        Set_DS_Dicts_Numbering(sid_);
        item("I3", "0", "0", "0");
        item("BAG", "0", "0", "0");
        Get_SA_Params().Param_By_Key("DS_BAG_ITEM")->set_AsText("BAG");
        Get_SA_Params().Param_By_Key("DS_PAG_BP")->set_AsText("10");
        // A distributor whose number is as long as the distributor codes: the form's
        // distributor control takes him as typed.
        distr(Old_Distr, "D01", "1", 2, 4, "0100101004");
        distr("010078", "D01", "1", 2, 5, "0100101005");
    }
    static constexpr const char* Old_Distr = "010077";
    void TearDown() override {
        form_.reset();
        DS_Branch_Prefix().clear();
        Stock_Forms_Test::TearDown();
    }
    template <class Form>
    Form& open(const char* form_id) {
        auto* form = open_by_id<Form>(form_id);
        form_.reset(form);
        return *form;
    }
    // The item and quantity typed in the row; the item's validation.
    T_Logic type_line(int row, const char* item_id, const char* qty) {
        O_Grid& grid = *form_->ITEMS_GRID;
        while (grid.Row_Count() < row) grid.Add_Empty_Row();
        grid.Set_astext("ID_COL", row, item_id);
        const T_Logic ok = grid.get_column_by_id("ID_COL")->force_Validate_Cell(row);
        grid.Set_astext("QTY_COL", row, qty);
        return ok;
    }
    // "item qty kind;" of the lines.
    std::string lines() {
        O_Grid& grid = *form_->ITEMS_GRID;
        std::string text;
        for (int row = 1; row <= grid.Row_Count(); ++row)
            if (!Trim_Text(grid.Get_astext("ID_COL", row)).empty())
                text += Trim_Text(grid.Get_astext("ID_COL", row)) + " " +
                        Num_To_Str(Str_To_Num(grid.Get_astext("QTY_COL", row))) + " " +
                        Trim_Text(grid.Get_astext("GIFT_TYPE", row)) + ";";
        return text;
    }
    // Whether a message of the number was shown; the list is emptied.
    bool told(const std::string& number) {
        bool found = false;
        for (const std::string& text : messages_.texts)
            found = found || text.find(number) != std::string::npos;
        messages_.texts.clear();
        return found;
    }
    // The form saved: its number, empty when refused.
    std::string save(TT_ST_Voucher_Form& form) {
        if (form.do_Save_Form_Data() != 0) return {};
        return Trim_Text(form.Ctrl("VOU_ID")->AsText());
    }
    template <class Form>
    Form& reopen(const char* form_id, const std::string& number) {
        Form& form = open<Form>(form_id);
        form.Ctrl("VOU_ID")->set_AsText(number);
        EXPECT_EQ(form.Ctrl("VOU_ID")->DoValidate(), Logic_True);
        EXPECT_EQ(form.RecExist(), Logic_True);
        return form;
    }
    long double balance(const char* item_id) {
        return Get_Item_Stock_Balance(sid_, Store_Id, item_id);
    }

    plat::Owned<TT_ST_Voucher_Form> form_;
};

TEST_P(Stock_Voucher_Forms_Test, AnIssueForAnotherBranch) {
    stock("I14", "4");
    stock("I105", "3");
    stock("I3", "2");
    auto& form = open<TT_DS_ST_Issue_Other_branch>("T_DS_ST_ISSUE_OTHER_BRANCH");
    // 5 with 4 in the store: refused at the cell and again at the save.
    ASSERT_EQ(type_line(1, "I14", "5"), Logic_True);
    EXPECT_EQ(form.ITEMS_GRID->get_column_by_id("QTY_COL")->force_Validate_Cell(1), Logic_False);
    EXPECT_TRUE(told("1001"));
    EXPECT_EQ(save(form), "");
    EXPECT_TRUE(told("1001"));
    EXPECT_EQ(count("ST_TRANS_HEADERS_TBL"), 0);

    form.ITEMS_GRID->Set_astext("QTY_COL", 1, "4");
    type_line(2, "I105", "1");
    type_line(3, "I3", "2");
    const std::string number = save(form);
    ASSERT_FALSE(number.empty()) << ::testing::PrintToString(messages_.texts) << error_log_tail();
    EXPECT_EQ(number.substr(0, 2), "01");
    EXPECT_EQ(count("ST_TRANS_HEADERS_TBL",
                    "TRANS_TYPE='ST_IS_STO_O' AND SENT='B' AND VOU_ID='" + number + "'"),
              1);
    EXPECT_EQ(count("ST_TRANS_DETAILS_TBL",
                    "TRANS_TYPE='ST_IS_STO_O' AND SENT='B' AND VOU_SIGN=-1 AND PERIOD_NO>0"),
              3);
    EXPECT_EQ(balance("I14"), 0);

    // Deleted: three log rows under one code.
    auto& again = reopen<TT_DS_ST_Issue_Other_branch>("T_DS_ST_ISSUE_OTHER_BRANCH", number);
    ASSERT_EQ(again.Delete_Form_Data(), Logic_True);
    EXPECT_EQ(count("ST_TRANS_HEADERS_TBL", "TRANS_TYPE='ST_IS_STO_O'"), 0);
    EXPECT_EQ(count("DS_ISSUE_DEL_TBL",
                    "VOU_ID='" + number + "' AND TRANS_TYPE='ST_IS_STO_O' AND REC_OWNER='1'"),
              3);
    auto codes = outside_.open_query("SELECT COUNT(DISTINCT TRANS_CODE) AS N FROM " +
                                     phys("DS_ISSUE_DEL_TBL"));
    EXPECT_EQ(codes->value("N").as_integer(), 1);
    EXPECT_EQ(balance("I14"), 4);
}

// With the invoice checked: a missing invoice is refused, another distributor's too (20021); an
// empty distributor takes the invoice's, and its service centre is shown.
TEST_P(Stock_Voucher_Forms_Test, TheInvoiceOfAnIssueForAnotherBranch) {
    Get_SA_Params().Param_By_Key("DS_INV_IN_ISSUE_OTHER_BR")->set_AsText("1");
    insert_row("AR_INV_TBL", {{"FLAG_TYPE", "CA"},
                              {"DOC_ID", "C9"},
                              {"DISTR_ID", Old_Distr},
                              {"SL_LOC_ID", "40"},
                              {"DS_SHIPMENT_COMP", "SC1"},
                              {"DS_SHIPMENT_PLACE", "P7"},
                              {"DISTR_REQUESTER", "010078"},
                              {"VOU_SIGN", "1"},
                              {"VOID", "0"}});
    outside_.execute("UPDATE " + phys("DS_DISTR_TBL") +
                     " SET NOTES = 'Call first' WHERE DISTR_ID = '" + Old_Distr + "'");
    auto& form = open<TT_DS_ST_Issue_Other_branch>("T_DS_ST_ISSUE_OTHER_BRANCH");
    T_Logic ok = Logic_True;
    form.Ctrl("DOC_ID")->set_AsText("C8");
    form.DOC_IDValidate(form.Ctrl("DOC_ID"), ok);
    EXPECT_EQ(ok, Logic_False);
    form.Ctrl("DOC_ID")->set_AsText("C9");
    form.Ctrl("DISTR_ID")->set_AsText("010078");
    ok = Logic_True;
    form.DOC_IDValidate(form.Ctrl("DOC_ID"), ok);
    EXPECT_EQ(ok, Logic_False);
    EXPECT_TRUE(told("20021"));
    form.Ctrl("DISTR_ID")->set_AsText("");
    ok = Logic_True;
    form.DOC_IDValidate(form.Ctrl("DOC_ID"), ok);
    EXPECT_EQ(ok, Logic_True) << ::testing::PrintToString(messages_.texts);
    EXPECT_EQ(form.Ctrl_Text("DISTR_ID"), Old_Distr);
    EXPECT_EQ(form.Ctrl_Text("INV_BRANCH_ID"), "40");
    EXPECT_EQ(form.Ctrl_Text("DS_SHIPMENT_COMP"), "SC1");
    EXPECT_EQ(form.Ctrl_Text("DS_SHIPMENT_PLACE"), "P7");
    EXPECT_EQ(form.Ctrl_Text("DISTR_REQUESTER"), "010078");
    EXPECT_EQ(form.Ctrl_Text("DISTR_NOTES"), "Call first");
}

// A number without the branch prefix is refused after the save: nothing of it stays.
TEST_P(Stock_Voucher_Forms_Test, ANumberWithoutTheBranchPrefixLeavesNothing) {
    stock("I14", "4");
    auto& form = open<TT_DS_ST_Issue_Other_branch>("T_DS_ST_ISSUE_OTHER_BRANCH");
    form.Ctrl("VOU_ID")->set_AsText("990001");
    form.Ctrl("VOU_ID")->DoValidate();
    type_line(1, "I14", "1");
    EXPECT_EQ(save(form), "");
    EXPECT_TRUE(told("20057"));
    EXPECT_EQ(count("ST_TRANS_HEADERS_TBL", "TRANS_TYPE='ST_IS_STO_O'"), 0);
    EXPECT_EQ(count("ST_TRANS_DETAILS_TBL", "TRANS_TYPE='ST_IS_STO_O'"), 0);
}

TEST_P(Stock_Voucher_Forms_Test, AReturnInvoiceReceivedIntoTheStore) {
    insert_row("AR_INV_TBL", {{"FLAG_TYPE", "RC"},
                              {"DOC_ID", "R1"},
                              {"DISTR_ID", "D02"},
                              {"LREMARKS", "back"},
                              {"VOU_SIGN", "-1"},
                              {"VOID", "0"}});
    int counter = 0;
    for (const auto& [item_id, qty] : {std::pair{"I14", "3"}, std::pair{"INS", "1"}})
        insert_row("SA_INVOICES_ITEMS_TBL", {{"DOC_TYPE", "RC"},
                                             {"DOC_ID", "R1"},
                                             {"COUNTER", "000" + std::to_string(++counter)},
                                             {"ITEM_ID", item_id},
                                             {"QTY", qty},
                                             {"DLV_QTY", qty},
                                             {"GIFT_TYPE", "0"}});
    // A line stored without a kind counts as delivered back like the others.
    insert_row("SA_INVOICES_ITEMS_TBL", {{"DOC_TYPE", "RC"},
                                         {"DOC_ID", "R1"},
                                         {"COUNTER", "0003"},
                                         {"ITEM_ID", "I105"},
                                         {"QTY", "2"},
                                         {"DLV_QTY", "2"}});
    auto& form = open<TT_DS_Sales_RECEIVE>("T_DS_SALES_RECEIVE");
    form.Ctrl("DOC_ID")->set_AsText("R1");
    ASSERT_EQ(form.Ctrl("DOC_ID")->DoValidate(), Logic_True)
        << ::testing::PrintToString(messages_.texts);
    // The stocked lines only, with the invoice's distributor and remarks.
    EXPECT_EQ(lines(), "I14 3 0;I105 2 ;");
    EXPECT_EQ(form.Ctrl_Text("REMARKS"), "back");
    const std::string number = save(form);
    ASSERT_FALSE(number.empty()) << ::testing::PrintToString(messages_.texts) << error_log_tail();
    // The receipt's sign and period: the goods are in the store's balance.
    EXPECT_EQ(count("ST_TRANS_DETAILS_TBL",
                    "TRANS_TYPE='SL_RC_SLI_I' AND VOU_SIGN=1 AND "
                    "PERIOD_NO>0"),
              2);
    EXPECT_EQ(balance("I14"), 3);
    EXPECT_EQ(count("SA_INVOICES_ITEMS_TBL", "DOC_ID='R1' AND DLV_QTY=0"), 2);

    // A second receipt of the invoice is refused and its grid stays empty.
    auto& second = open<TT_DS_Sales_RECEIVE>("T_DS_SALES_RECEIVE");
    second.Ctrl("DOC_ID")->set_AsText("R1");
    EXPECT_EQ(second.Ctrl("DOC_ID")->DoValidate(), Logic_False);
    EXPECT_TRUE(told("20013"));
    EXPECT_EQ(lines(), "");

    // Deleted: the quantities are back on the return lines.
    auto& again = reopen<TT_DS_Sales_RECEIVE>("T_DS_SALES_RECEIVE", number);
    ASSERT_EQ(again.Delete_Form_Data(), Logic_True);
    EXPECT_EQ(count("SA_INVOICES_ITEMS_TBL", "DOC_ID='R1' AND DLV_QTY=QTY"), 3);
    EXPECT_EQ(balance("I14"), 0);
}

TEST_P(Stock_Voucher_Forms_Test, OldItemsOwedAreIssuedWithBags) {
    for (const char* id : {"I14", "I105"})
        outside_.execute("UPDATE " + phys("ST_ITEM_TBL") + " SET VOLUM = 4 WHERE ITEM_ID = '" + id +
                         "'");
    for (const auto& [item_id, qty] : {std::pair{"I14", "3"}, std::pair{"I105", "4"}})
        insert_row("DS_PREV_DISTR_ITEM_TBL", {{"DISTR_ID", Old_Distr},
                                              {"ITEM_ID", item_id},
                                              {"QTY", qty},
                                              {"DLV_QTY", "0"},
                                              {"LNAME", "Old Two"}});
    stock("I14", "5");
    stock("I105", "2");
    stock("BAG", "10");
    auto& form = open<TT_DS_ST_Issue_Prev>("T_DS_ST_ISSUE_PREV");
    // A distributor owed nothing is refused.
    form.Ctrl("DISTR_ID")->set_AsText("010078");
    EXPECT_EQ(form.Ctrl("DISTR_ID")->DoValidate(), Logic_False);
    form.Ctrl("DISTR_ID")->set_AsText(Old_Distr);
    ASSERT_EQ(form.Ctrl("DISTR_ID")->DoValidate(), Logic_True);
    EXPECT_EQ(form.Ctrl_Text("DISTR_NAME"), "Old Two");
    // I105 is owed 4 with 2 in the store: left out. 3 x 4 BP over 10 BP a bag: 2 bags.
    form.fill_Btn->Click();
    EXPECT_EQ(lines(), "I14 3 0;BAG 2 9;");
    // An identity card is 14 digits.
    form.Ctrl("ID_CARD")->set_AsText("123");
    EXPECT_EQ(form.Ctrl("ID_CARD")->DoValidate(), Logic_False);
    EXPECT_TRUE(told("1108"));
    form.Ctrl("ID_CARD")->set_AsText("12345678901234");
    EXPECT_EQ(form.Ctrl("ID_CARD")->DoValidate(), Logic_True);

    const std::string number = save(form);
    ASSERT_FALSE(number.empty()) << ::testing::PrintToString(messages_.texts) << error_log_tail();
    EXPECT_EQ(count("DS_PREV_DISTR_ITEM_TBL", "ITEM_ID='I14' AND DLV_QTY=3"), 1);
    EXPECT_EQ(count("ST_TRANS_HEADERS_TBL",
                    "TRANS_TYPE='SL_IS_SLO_O' AND TO_ST_ID="
                    "'12345678901234' AND LABOR IS NOT NULL"),
              1);
    EXPECT_EQ(balance("I14"), 2);

    // Deleted: the item is owed again.
    auto& again = reopen<TT_DS_ST_Issue_Prev>("T_DS_ST_ISSUE_PREV", number);
    ASSERT_EQ(again.Delete_Form_Data(), Logic_True);
    EXPECT_EQ(count("DS_PREV_DISTR_ITEM_TBL", "ITEM_ID='I14' AND DLV_QTY=0"), 1);
    EXPECT_EQ(balance("I14"), 5);
}

// A line above the store's balance of an owed item is refused at the save (1219).
TEST_P(Stock_Voucher_Forms_Test, AnOldItemAboveTheStoreIsRefused) {
    insert_row("DS_PREV_DISTR_ITEM_TBL",
               {{"DISTR_ID", Old_Distr}, {"ITEM_ID", "I14"}, {"QTY", "3"}, {"DLV_QTY", "0"}});
    stock("I14", "2");
    auto& form = open<TT_DS_ST_Issue_Prev>("T_DS_ST_ISSUE_PREV");
    form.Ctrl("DISTR_ID")->set_AsText(Old_Distr);
    form.Ctrl("DISTR_ID")->DoValidate();
    EXPECT_EQ(save(form), "");
    EXPECT_TRUE(told("1018"));
    type_line(1, "I14", "3");
    EXPECT_EQ(save(form), "");
    EXPECT_TRUE(told("1219"));
    EXPECT_EQ(count("ST_TRANS_HEADERS_TBL", "TRANS_TYPE='SL_IS_SLO_O'"), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, Stock_Voucher_Forms_Test,
                         ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
