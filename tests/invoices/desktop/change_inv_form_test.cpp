// Offscreen tests of the invoice exchange form on SQLite and MariaDB: a cash exchange driven
// through its hidden return and invoice forms (no window shown) writes the return invoice, the
// new invoice, both stock vouchers with their counters, the header and its lines; the refusals
// before save; the bag of the new part; the delete with the shipment's totals recomputed; and a
// rolled-back save that forgets the numbers it wrote.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gui/page_control.h"
#include "tests/invoices/desktop/change_inv_form_fixture.h"
#include "tests/ui/controls/modal_run_support.h"
#include "tests/ui/grids/grid_test_support.h"
#include "ui/controls/open_forms.h"

namespace qzv::test {
namespace {

// The most used path: chosen, returned, taken, saved; everything written with its numbers.
TEST_P(Change_Inv_Form_Test, ACashExchangeWritesBothPartsAndItsDocument) {
    outside_.execute("UPDATE " + phys("ST_ITEM_TBL") +
                     " SET LSHORT='Short I14' WHERE ITEM_ID='I14'");
    TT_DS_CHANGE_INV& form = typed_exchange();
    EXPECT_EQ(form.Grid_Text(*form.Ret_Grid(), "ITEM_ID", 1), "I14");
    // The lines taken over show their items' names.
    EXPECT_EQ(form.Grid_Text(*form.Ret_Grid(), "ITEM_NAME", 1), "Short I14");
    EXPECT_EQ(form.Grid_Text(*form.New_Grid(), "ITEM_NAME", 1), "Short I14");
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
    // The source invoice's returned quantity and value are booked, as a return form books them.
    EXPECT_EQ(count("SA_INVOICES_ITEMS_TBL",
                    "DOC_TYPE='CA' AND DOC_ID='17' AND ITEM_ID='I14' AND RET_QTY=1"),
              1);
    EXPECT_EQ(count("AR_INV_TBL", "FLAG_TYPE='CA' AND DOC_ID='17' AND RET_VAL=10"), 1);
}

// A credit exchange without a shipment is refused at the type, the invoice and the save; new BP
// below the returned BP is refused (20030); a line returned beyond what is left is refused.
// Shown modally as the program shows it, the return part closes on its OK with the marked row
// taken over, without asking about its changed data (it never saves itself).
TEST_P(Change_Inv_Form_Test, TheShownReturnPartClosesOnItsOK) {
    // No minimum BP per unit to stop the OK.
    outside_.execute("UPDATE " + phys("ST_ITEM_TBL") + " SET ROUND_TO=0");
    TT_DS_CHANGE_INV& form = open_change();
    ASSERT_EQ(choose(form, "CA", "17"), Logic_True) << last_message();
    form.Show_Hidden_Form = [](TD_E_ABS_INV& hidden) { hidden.ShowModal(); };
    messages_.texts.clear();
    Modal_Watch<TD_E_Abs_Ret_Inv> watch([](TD_E_Abs_Ret_Inv& ret) {
        for (int row = 1; row <= ret.Items_Grid()->Row_Count(); ++row) {
            if (ret.Cell_Text("ITEM_ID", row) != "I14") continue;
            ret.set_Cell_Text("RETURN_ROW", row, "1");
            ret.Return_Row_Changed(row);
        }
        ret.Button("Change_OK_Btn")->Click();
    });
    form.Return_BtnClick();
    EXPECT_TRUE(watch.Seen());
    EXPECT_EQ(form.Grid_Text(*form.Ret_Grid(), "ITEM_ID", 1), "I14");
    EXPECT_EQ(last_message(), "");
}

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
    insert_row("DS_SHIPMENT_TBL", {{"DS_SHIPMENT", "SH9"}, {"SHIPMENT_STATUS", "1"}});
    TT_DS_CHANGE_INV& form = typed_exchange();
    change_ctrl(form, "DS_SHIPMENT").set_AsText("SH9");
    // The shipment's recomputation fails after the parts were written (its read of the shipment
    // types finds no table): all is rolled back.
    const std::string types = phys("DS_SHIPMENT_TYPE_TBL");
    outside_.execute("ALTER TABLE " + types + " RENAME TO QZV_TYPES_AWAY");
    EXPECT_NE(save(form), 0);
    for (const char* id : {"INV_RET_INV_ID", "NEW_INV_ID", "RET_ST_DOC_ID", "NEW_ST_DOC_ID"})
        EXPECT_EQ(form.Ctrl_Text(id), "") << id;
    EXPECT_EQ(count("AR_INV_TBL", "FLAG_TYPE='RC'"), 0);
    outside_.execute("ALTER TABLE QZV_TYPES_AWAY RENAME TO " + types);
    ASSERT_EQ(save(form), 0) << last_message();
    const std::string ret_inv = form.Ctrl_Text("INV_RET_INV_ID");
    ASSERT_FALSE(ret_inv.empty());
    EXPECT_EQ(count("AR_INV_TBL", "FLAG_TYPE='RC' AND DOC_ID=" + Sql_Text_Literal(ret_inv)), 1);
    // Only the committed save counts the return's value on the source.
    EXPECT_EQ(count("AR_INV_TBL", "FLAG_TYPE='CA' AND DOC_ID='17' AND RET_VAL=10"), 1);
    // A stale total that only the delete's recomputation replaces.
    outside_.execute("UPDATE " + phys("DS_SHIPMENT_TBL") + " SET INVOICES_TOTAL = 99");
    // The delete's undoing, as the delete transaction runs it after the header went.
    T_Logic deleted = Logic_False;
    form.O_DEFrmProp1After_Delete(deleted);
    EXPECT_EQ(deleted, Logic_True) << last_message();
    EXPECT_EQ(count("AR_INV_TBL", "FLAG_TYPE IN ('RC','CA') AND DOC_ID<>'17'"), 0);
    EXPECT_EQ(count("ST_TRANS_HEADERS_TBL", "1=1"), 0);
    EXPECT_EQ(count("AR_INV_TBL", "FLAG_TYPE='CA' AND DOC_ID='17' AND RET_VAL=0"), 1);
    EXPECT_EQ(count("SA_INVOICES_ITEMS_TBL", "DOC_TYPE='CA' AND DOC_ID='17' AND RET_QTY>0"), 0);
    EXPECT_EQ(count("DS_SHIPMENT_TBL", "INVOICES_TOTAL = 99"), 0);
}

// A stored exchange typed by its id is shown as saved, with its lines and totals, and cannot be
// modified or given new lines.
TEST_P(Change_Inv_Form_Test, AStoredExchangeReopensByItsId) {
    distr_dict();
    TT_DS_CHANGE_INV& form = typed_exchange();
    EXPECT_EQ(form.Ctrl_Text("DISTR_NAME"), "Name D02");
    ASSERT_EQ(save(form), 0) << last_message();
    const std::string doc = form.Ctrl_Text("DS_CHANGE_INV");

    TT_DS_CHANGE_INV& again = open_change();
    change_ctrl(again, "DS_CHANGE_INV").set_AsText(doc);
    ASSERT_EQ(change_ctrl(again, "DS_CHANGE_INV").DoValidate(), Logic_True) << last_message();
    EXPECT_EQ(again.RecExist(), Logic_True);
    for (const char* id : {"ORG_INV_TYPE", "ORG_INV_ID", "DISTR_ID", "NEW_INV_ID", "INV_RET_INV_ID",
                           "RET_ST_DOC_ID", "NEW_ST_DOC_ID"})
        EXPECT_EQ(again.Ctrl_Text(id), form.Ctrl_Text(id)) << id;
    ASSERT_EQ(again.Ret_Grid()->Row_Count(), 1);
    EXPECT_EQ(again.Grid_Text(*again.Ret_Grid(), "ITEM_ID", 1), "I14");
    EXPECT_EQ(again.New_Grid()->Row_Count(), 2);
    EXPECT_EQ(again.Ctrl_Text("INV_RET_TOTAL_BP"), "25");
    EXPECT_EQ(again.Ctrl_Text("INV_ISSUE_TOTAL_BP"), "30");
    // What the header row does not keep is read again: the distributor's name, the source
    // invoice's date and store.
    EXPECT_EQ(again.Ctrl_Text("DISTR_NAME"), "Name D02");
    EXPECT_EQ(again.Ctrl_Text("ORG_DOC_DATE"), form.Ctrl_Text("ORG_DOC_DATE"));
    EXPECT_FALSE(again.Ctrl_Text("ORG_DOC_DATE").empty());
    EXPECT_EQ(again.Ctrl_Text("STORE_ID"), form.Ctrl_Text("STORE_ID"));
    EXPECT_NE(again.DataChanged(), Logic_True);
    EXPECT_FALSE(again.DEForm_ToolBar()->btn_enable("SYS_BTN_MODIFY"));
    EXPECT_FALSE(again.Button("Return_Btn")->Enabled());
    EXPECT_FALSE(again.Button("New_Btn")->Enabled());

    // A number under which nothing is stored is refused with its message.
    TT_DS_CHANGE_INV& other = open_change();
    messages_.texts.clear();
    change_ctrl(other, "DS_CHANGE_INV").set_AsText("00000099");
    EXPECT_EQ(change_ctrl(other, "DS_CHANGE_INV").DoValidate(), Logic_False);
    EXPECT_NE(last_message().find("Code Does Not Exist In Master File"), std::string::npos)
        << last_message();
}

// The two pages carry their captions in both languages: Arabic shows the Arabic ones.
TEST_P(Change_Inv_Form_Test, ThePagesShowTheCaptionsOfTheFormsLanguage) {
    TT_DS_CHANGE_INV& form = open_change();
    form.set_Language(ARABIC);
    EXPECT_EQ(form.Page(0)->Caption(), "أصناف الفاتورة");
    EXPECT_EQ(form.Page(1)->Caption(), "الأصناف الجديدة");
    form.set_Language(LATIN);
    EXPECT_EQ(form.Page(0)->Caption(), "New Inv. and ret. Inv. Items");
    EXPECT_EQ(form.Page(1)->Caption(), "New st. and ret. st Items");
}

// After the commit of a new exchange the invoice layouts go to the invoice printer and the stock
// layouts to the stock printer, each only when asked and its printer is installed.
TEST_P(Change_Inv_Form_Test, ANewExchangePrintsTheLayoutsItsParametersAsk) {
    const std::string pdf = plat::Printer::pdf_printer;
    struct Case {
        const char *Print_Inv, *Inv_Printer, *Print_Stk, *Stk_Printer;
        std::vector<std::string> Printed;
    };
    const Case cases[] = {
        {"1", pdf.c_str(), "1", "no such printer", {"CHANGE_Inv_Ret_INV", "CHANGE_NEW_INV"}},
        {"0", pdf.c_str(), "1", pdf.c_str(), {"CHANGE_Inv_Ret_STK", "CHANGE_NEW_STK"}},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string owner = "P" + std::to_string(n++);
        outside_.execute("DELETE FROM " + phys("S_PARAM_TBL") +
                         " WHERE PARAM_ID LIKE 'SA_PRINT_%' OR PARAM_ID LIKE 'SA_%_PRINTER'");
        param("SA_PRINT_INV", "NO", c.Print_Inv);
        param("SA_INV_PRINTER", "NO", c.Inv_Printer);
        param("SA_PRINT_STK", "NO", c.Print_Stk);
        param("SA_STK_PRINTER", "NO", c.Stk_Printer);
        std::vector<std::string> printed;
        TT_DS_CHANGE_INV& form = typed_exchange();
        form.Print_Layout = [&](std::string_view layout) { printed.emplace_back(layout); };
        ASSERT_EQ(save(form), 0) << owner << last_message();
        EXPECT_EQ(printed, c.Printed) << owner;
        // A later commit on the form, such as its delete's, prints nothing.
        printed.clear();
        form.O_DEFrmProp1After_Commit(nullptr);
        EXPECT_TRUE(printed.empty()) << owner;
    }
}

// Two exchanges in a row, each from a new form: every document and voucher gets a number of
// its own.
TEST_P(Change_Inv_Form_Test, ASecondExchangeFromANewFormDrawsNewNumbers) {
    Abs_Inv_Form_Test::header("CA", "18");
    insert_row_pairs("SA_INVOICES_ITEMS_TBL", {{"S_SERIAL", "LCA180001"},
                                               {"DOC_TYPE", "CA"},
                                               {"DOC_ID", "18"},
                                               {"COUNTER", "0001"},
                                               {"ITEM_ID", "I14"},
                                               {"QTY", "3"},
                                               {"ST_QTY", "3"},
                                               {"GIFT_TYPE", "0"},
                                               {"PACK_UNITS", "1"},
                                               {"PRICE", "10"},
                                               {"NET_VALUE", "10"},
                                               {"NET_TOTAL", "30"},
                                               {"ITEM_BP", "25"}});
    std::vector<std::string> numbers;
    for (const char* source : {"17", "18"}) {
        TT_DS_CHANGE_INV& form = open_change();
        ASSERT_EQ(choose(form, "CA", source), Logic_True) << last_message();
        give_back(form, "I14", 1, 1);
        take(form, {{"I14", "1"}, {"I105", "1"}});
        ASSERT_EQ(save(form), 0) << source << " " << last_message();
        for (const char* id :
             {"DS_CHANGE_INV", "INV_RET_INV_ID", "NEW_INV_ID", "RET_ST_DOC_ID", "NEW_ST_DOC_ID"})
            numbers.push_back(std::string(id) + "=" + form.Ctrl_Text(id));
    }
    for (std::size_t i = 0; i < 5; ++i) EXPECT_NE(numbers[i], numbers[i + 5]) << numbers[i];
    EXPECT_EQ(count("ST_TRANS_HEADERS_TBL", "TRANS_TYPE LIKE 'SL_%'"), 4);
}

// After the commit of a new exchange with a shipment, its new and return invoices go to the
// open shipment form of the source type (a stand-in "T_DS_CASH_SHIP" with "INV_Grid"), each once,
// validated as entered; the shipment form is shown and the exchange hides. Without a shipment
// nothing is posted.
TEST_P(Change_Inv_Form_Test, ANewExchangeIsPostedToTheOpenShipmentForm) {
    insert_row("DS_SHIPMENT_TBL", {{"DS_SHIPMENT", "SH9"}, {"SHIPMENT_STATUS", "1"}});
    plat::Owned<O_DEForm> shipment{plat::Make<O_DEForm>(nullptr)};
    shipment->set_session_id(sid_);
    shipment->set_Id("T_DS_CASH_SHIP");
    auto* grid = plat::Make<O_Grid>(shipment.get());
    grid->set_Name("INV_Grid");
    grid->set_Parent(shipment.get());
    std::vector<std::string> entered;
    for (const char* id : {"INV_DOC_ID", "RET_INV_ID"})
        Add_Test_Column(grid, shipment.get(), id)->On_Valid = [&entered](O_Column* column, int row,
                                                                         T_Logic&) {
            entered.push_back(column->ID() + "=" + column->Get_AsText(row));
        };
    grid->Init_Data();
    shipment->set_Visible(false);
    Add_Open_Form(shipment.get());

    TT_DS_CHANGE_INV& plain = typed_exchange();
    ASSERT_EQ(save(plain), 0) << last_message();
    EXPECT_TRUE(entered.empty());

    outside_.execute("UPDATE " + phys("AR_INV_TBL") + " SET HOLD_PAY='0' WHERE DOC_ID='17'");
    TT_DS_CHANGE_INV& form = open_change();
    ASSERT_EQ(choose(form, "CA", "17"), Logic_True) << last_message();
    give_back(form, "I14", 1, 1);
    take(form, {{"I14", "1"}, {"I105", "1"}});
    change_ctrl(form, "DS_SHIPMENT").set_AsText("SH9");
    form.set_Visible(true);
    ASSERT_EQ(save(form), 0) << last_message();
    const std::string new_inv = form.Ctrl_Text("NEW_INV_ID");
    const std::string ret_inv = form.Ctrl_Text("INV_RET_INV_ID");
    ASSERT_FALSE(new_inv.empty());
    // The shipment form's own save validates its rows again after the two entries.
    ASSERT_GE(entered.size(), 2u);
    EXPECT_EQ(entered[0], "INV_DOC_ID=" + new_inv);
    EXPECT_EQ(entered[1], "RET_INV_ID=" + ret_inv);
    int held_new = 0, held_ret = 0;
    for (int row = 1; row <= grid->Row_Count(); ++row) {
        held_new += grid->Get_astext("INV_DOC_ID", row) == new_inv ? 1 : 0;
        held_ret += grid->Get_astext("RET_INV_ID", row) == ret_inv ? 1 : 0;
    }
    EXPECT_EQ(held_new, 1);
    EXPECT_EQ(held_ret, 1);
    EXPECT_TRUE(shipment->Visible());
    EXPECT_FALSE(form.Visible());
    Remove_Open_Form(shipment.get());
}

INSTANTIATE_TEST_SUITE_P(Backends, Change_Inv_Form_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
