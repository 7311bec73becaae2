// Offscreen tests of the sales order form on SQLite and MariaDB, opened by its menu id: a line
// is held against the store less what other distributors reserved (the distributor's own
// reservation not counted); an offer's prize follows the quantity and goes with its line; a set
// brings its components; the handling fee is added on a yes; F2 saves the order with one
// reservation, a second save writes it anew under a new number, the number reopens the order,
// and deleting it leaves no reservation; a refused save leaves the company's prefix as it was;
// the distributor's name and address and the centre's name show beside their codes; reopened,
// each line shows its kind; another centre's order is refused (20020); "Del. Reserve." closes
// the order; the stock sheet printed after a save takes the lines in picking order.
#include "stock/desktop/sales_order_form.h"

#include <gtest/gtest.h>

#include <string>

#include "core/basic_sessions.h"
#include "core/colors_and_fonts.h"
#include "core/descriptors.h"
#include "core/numbers.h"
#include "core/text_basics.h"
#include "data/companies.h"
#include "directsales/kernel/sa_params.h"
#include "platform/gui/printer.h"
#include "tests/stock/desktop/stock_forms_fixture.h"
#include "ui/controls/data_control.h"
#include "ui/forms/tool_bars.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv::test {
namespace {

class Sales_Order_Form_Test : public Stock_Forms_Test {
protected:
    void SetUp() override {
        Stock_Forms_Test::SetUp();
        if (HasFatalFailure()) return;
        for (const auto& [key, value] :
             {std::pair{"DS_HANDEL_LIMIT", "0"}, std::pair{"DS_HANDEL_FEES_ITEM", ""}})
            Get_SA_Params().Param_By_Key(key)->set_AsText(value);
        stock("I14", "12");
        // I105 offers one INS for every 3 bought.
        stock("I105", "20");
        insert_row("DS_ITEM_OFFER_TBL", {{"ITEM_ID", "I105"},
                                         {"PRIZE_ITEM_ID", "INS"},
                                         {"OFFER_ITEM_QTY", "3"},
                                         {"PRIZE_ITEM_QTY", "1"},
                                         {"FROM_DATE", "2000-01-01"},
                                         {"TO_DATE", "2100-12-31"}});
        // SET holds 2 of C1 and 3 of C2.
        item("SET", "2", "0", "0");
        for (const auto& [component, qty] : {std::pair{"C1", "2"}, std::pair{"C2", "3"}}) {
            item(component, "0", "0", "0");
            stock(component, "20");
            insert_row("ST_ITEM_SET_TBL", {{"ITEM_ID", "SET"},
                                           {"REL_IT_ID", component},
                                           {"ITEM_QTY", qty},
                                           {"PACK_UNITS", "1"}});
        }
        item("FEE", "1", "0", "0");
        outside_.execute("UPDATE " + phys("ST_ITEM_TBL") + " SET PRICE = 10");
    }
    void TearDown() override {
        form_.reset();
        Stock_Forms_Test::TearDown();
    }
    void reservation(const std::string& id, const std::string& distr, const std::string& item_id,
                     const std::string& qty) {
        insert_row("ST_TRANS_HEADERS_TBL", {{"TRANS_TYPE", "ST_RS_RSO_O"},
                                            {"VOU_ID", id},
                                            {"STORE_ID", Store_Id},
                                            {"CUS_VEN_ID", distr},
                                            {"V_DISTR_ID", distr}});
        insert_row("ST_TRANS_DETAILS_TBL", {{"TRANS_TYPE", "ST_RS_RSO_O"},
                                            {"VOU_ID", id},
                                            {"ITEM_ID", item_id},
                                            {"QTY", qty},
                                            {"VOU_SIGN", "0"},
                                            {"STORE_ID", Store_Id}});
    }
    TT_DS_Sales_Order& order_form() {
        form_.reset(open_by_id<TT_DS_Sales_Order>("T_DS_SALES_ORDER"));
        return *form_;
    }
    // The item and the quantity typed on the row, as the operator leaves each cell; the
    // quantity's validation.
    T_Logic type_line(int row, const char* item, const char* qty) {
        O_Grid& grid = *form_->ITEMS_GRID;
        while (grid.Row_Count() < row) grid.Add_Empty_Row();
        if (item != nullptr) {
            grid.Set_astext("ITEM_ID", row, item);
            if (grid.get_column_by_id("ITEM_ID")->force_Validate_Cell(row) != Logic_True)
                return Logic_False;
        }
        grid.Set_astext("QTY_REQ", row, qty);
        return grid.get_column_by_id("QTY_REQ")->force_Validate_Cell(row);
    }
    // The row of the item; 0 when none.
    int row_of(const char* item) {
        O_Grid& grid = *form_->ITEMS_GRID;
        for (int row = 1; row <= grid.Row_Count(); ++row)
            if (Trim_Text(grid.Get_astext("ITEM_ID", row)) == item) return row;
        return 0;
    }
    long double qty_of(const char* item) {
        const int row = row_of(item);
        return row > 0 ? Str_To_Num(form_->ITEMS_GRID->Get_astext("QTY_REQ", row)) : -1;
    }
    void press_f2() { Stock_Forms_Test::press_f2(*form_); }
    // The field of the one stored order.
    std::string order_value(const std::string& field) {
        auto r =
            outside_.open_query("SELECT " + field + " FROM " + phys("SA_SALES_ORDER_HEADER_TBL"));
        return r->eof() ? "(none)" : Trim_Text(r->value(field).as_text());
    }
    void open_order(const std::string& number) {
        TT_DS_Sales_Order& form = order_form();
        form.Ctrl("DOC_ID")->set_AsText(number);
        ASSERT_EQ(form.Ctrl("DOC_ID")->DoValidate(), Logic_True);
        ASSERT_EQ(form.RecExist(), Logic_True);
    }
    int reservations_of_d02() {
        return count("ST_TRANS_HEADERS_TBL",
                     "TRANS_TYPE='ST_RS_RSO_O' AND V_DISTR_ID='" + d02_ + "'");
    }

    plat::Owned<TT_DS_Sales_Order> form_;
    std::string d02_;
};

TEST_P(Sales_Order_Form_Test, AnOrderIsHeldAgainstTheStoreAndReservesItsLines) {
    TT_DS_Sales_Order& form = order_form();
    EXPECT_EQ(Trim_Text(form.Ctrl("STORE_ID")->AsText()), Store_Id);
    // 12 of I14 in the store; 5 reserved for D03, 3 for D02 himself (under the ids as the
    // distributor control writes them).
    form.Ctrl("DISTR_ID")->set_AsText("D03");
    reservation("R1", Trim_Text(form.Ctrl("DISTR_ID")->AsText()), "I14", "5");
    form.Ctrl("DISTR_ID")->set_AsText("D02");
    d02_ = Trim_Text(form.Ctrl("DISTR_ID")->AsText());
    reservation("R2", d02_, "I14", "3");

    // 12 less 5 reserved for D03; D02's own 3 do not count.
    EXPECT_EQ(type_line(1, "I14", "8"), Logic_False);
    EXPECT_EQ(type_line(1, nullptr, "7"), Logic_True);
    // A second ordinary line of the item is refused.
    EXPECT_EQ(type_line(2, "I14", "1"), Logic_False);
    form.ITEMS_GRID->Set_astext("ITEM_ID", 2, "");

    // One INS for every 3 of I105: 7 gives 2, 9 gives 3.
    ASSERT_EQ(type_line(2, "I105", "7"), Logic_True);
    EXPECT_EQ(qty_of("INS"), 2);
    EXPECT_EQ(type_line(2, nullptr, "9"), Logic_True);
    EXPECT_EQ(qty_of("INS"), 3);
    // The prize line stays; deleting the offering line takes it along.
    const int prize = row_of("INS");
    T_Logic ok = Logic_True;
    form.Items_Grid_Delete_Row(prize, ok);
    EXPECT_EQ(ok, Logic_False);
    form.ITEMS_GRID->Delete_Row(row_of("I105"));
    EXPECT_EQ(row_of("I105"), 0);
    EXPECT_EQ(row_of("INS"), 0);

    // Sets of 2 and 3 ordered 4 times.
    const int set_row = form.ITEMS_GRID->Row_Count() + 1;
    ASSERT_EQ(type_line(set_row, "SET", "4"), Logic_True);
    EXPECT_EQ(qty_of("C1"), 8);
    EXPECT_EQ(qty_of("C2"), 12);
    // I14 7 x 10 + SET 4 x 10: the components are free.
    EXPECT_EQ(form.Ctrl("GROSS_TOT")->AsNum(), 110);

    // Below the handling limit: after the yes the fee line is saved.
    Get_SA_Params().Param_By_Key("DS_HANDEL_LIMIT")->set_AsText("1000");
    Get_SA_Params().Param_By_Key("DS_HANDEL_FEES_ITEM")->set_AsText("FEE");
    press_f2();
    ASSERT_EQ(count("SA_SALES_ORDER_HEADER_TBL"), 1);
    const std::string number = order_value("DOC_ID");
    EXPECT_EQ(count("SA_SALES_ORDER_TRANS_TBL", "DOC_ID='" + number + "' AND ITEM_ID='FEE'"), 1);
    EXPECT_EQ(count("SA_SALES_ORDER_TRANS_TBL", "DOC_ID='" + number + "'"), 5);
    EXPECT_EQ(reservations_of_d02(), 2);  // his own earlier one and the order's
    const std::string first = order_value("QUOT_ID");
    EXPECT_EQ(count("ST_TRANS_HEADERS_TBL", "TRANS_TYPE='ST_RS_RSO_O' AND VOU_ID='" + first +
                                                "' AND CUS_VEN_ID='" + d02_ + "' AND V_DISTR_ID='" +
                                                d02_ + "'"),
              1);
    EXPECT_EQ(count("ST_TRANS_DETAILS_TBL",
                    "TRANS_TYPE='ST_RS_RSO_O' AND VOU_ID='" + first + "' AND VOU_SIGN=0"),
              5);

    // Reopened by its number and saved again: one reservation, under a new number.
    open_order(number);
    EXPECT_EQ(row_of("C2"), row_of("SET") + 2);
    EXPECT_EQ(Trim_Text(form_->Ctrl("RSRV_ID")->AsText()), first);
    messages_.texts.clear();
    press_f2();
    const std::string second = order_value("QUOT_ID");
    EXPECT_NE(second, first);
    EXPECT_EQ(reservations_of_d02(), 2);
    EXPECT_EQ(count("ST_TRANS_HEADERS_TBL", "VOU_ID='" + first + "'"), 0);

    // Deleting the order leaves no reservation.
    open_order(number);
    ASSERT_EQ(form_->Delete_Form_Data(), Logic_True);
    EXPECT_EQ(count("SA_SALES_ORDER_HEADER_TBL"), 0);
    EXPECT_EQ(reservations_of_d02(), 1);
}
// A save refused after the switch of the prefix leaves the company's own prefix for the
// documents numbered later.
TEST_P(Sales_Order_Form_Test, ARefusedSaveKeepsTheCompanysPrefix) {
    O_Company* company = Get_Company(sid_, "SA", Get_Session_Comp_Id(sid_));
    ASSERT_NE(company, nullptr);
    company->f_active_comp = Logic_True;
    ASSERT_EQ(Get_Active_Company(sid_), company);
    company->set_System_Prefix("07");
    TT_DS_Sales_Order& form = order_form();
    form.Ctrl("DISTR_ID")->set_AsText("D02");
    d02_ = Trim_Text(form.Ctrl("DISTR_ID")->AsText());
    ASSERT_EQ(type_line(1, "I14", "2"), Logic_True);
    form.After_Save = [&](T_Logic& result) {
        EXPECT_EQ(company->System_Prefix(), "1");
        result = Logic_False;
    };
    EXPECT_NE(form.do_Save_Form_Data(), 0);
    EXPECT_EQ(company->System_Prefix(), "07");
    EXPECT_EQ(count("SA_SALES_ORDER_HEADER_TBL"), 0);
    EXPECT_EQ(reservations_of_d02(), 0);
}

// The names follow the codes when they are typed and when the order is opened again.
TEST_P(Sales_Order_Form_Test, TheDistributorAndCentreNamesAreShown) {
    TT_DS_Sales_Order& form = order_form();
    auto shown = [&](const char* id) { return Trim_Text(form_->Ctrl(id)->AsText()); };
    EXPECT_EQ(shown("LOC_NAME_DISPLAY"), "Centre One");
    form.Ctrl("DISTR_ID")->set_AsText("D02");
    d02_ = shown("DISTR_ID");
    // D02 stored under his code as the control writes it.
    outside_.execute("UPDATE " + phys("DS_DISTR_TBL") + " SET DISTR_ID = '" + d02_ +
                     "', ANAME = 'Arabic Two', LNAME = 'Distr Two', ADDRESS = 'Main St' "
                     "WHERE DISTR_ID = 'D02'");
    ASSERT_EQ(form.Ctrl("DISTR_ID")->DoValidate(), Logic_True);
    EXPECT_EQ(shown("DISTR_NAME_DISPLAY"), "Distr Two");
    EXPECT_EQ(shown("DISTR_ADDRESS"), "Main St");
    ASSERT_EQ(type_line(1, "I14", "2"), Logic_True);
    press_f2();
    ASSERT_EQ(count("SA_SALES_ORDER_HEADER_TBL"), 1) << ::testing::PrintToString(messages_.texts);
    open_order(order_value("DOC_ID"));
    EXPECT_EQ(shown("DISTR_NAME_DISPLAY"), "Distr Two");
    EXPECT_EQ(shown("DISTR_ADDRESS"), "Main St");
    EXPECT_EQ(shown("LOC_NAME_DISPLAY"), "Centre One");
    // A cleared form shows no distributor.
    form_->Clear_Form();
    EXPECT_EQ(shown("DISTR_NAME_DISPLAY"), "");
    EXPECT_EQ(shown("LOC_NAME_DISPLAY"), "Centre One");
}

// Opened again, each line shows its kind: the lines the form made itself are locked but for
// the category prizes the operator picks (yellow), and the display-only kinds 7 and 8 are green
// and blue.
TEST_P(Sales_Order_Form_Test, AReopenedOrderShowsEachLineKind) {
    TT_DS_Sales_Order& form = order_form();
    form.Ctrl("DISTR_ID")->set_AsText("D02");
    d02_ = Trim_Text(form.Ctrl("DISTR_ID")->AsText());
    ASSERT_EQ(type_line(1, "I14", "1"), Logic_True);
    press_f2();
    const std::string number = order_value("DOC_ID");
    ASSERT_NE(number, "(none)") << ::testing::PrintToString(messages_.texts);
    const struct {
        const char* gift_type;
        bool editable;
        TColor colour;
    } kinds[] = {{"3", false, clNone},  {"4", false, clNone}, {"5", true, 0xFFFF},
                 {"6", true, 0xFFFF},   {"7", false, 0x8000}, {"8", false, 0xFF0000},
                 {"20", false, clNone}, {"50", false, clNone}};
    int counter = 1;
    for (const auto& kind : kinds)
        insert_row("SA_SALES_ORDER_TRANS_TBL", {{"DOC_ID", number},
                                                {"COUNTER", "000" + std::to_string(++counter)},
                                                {"ITEM_ID", "I105"},
                                                {"QTY_REQ", "1"},
                                                {"GIFT_TYPE", kind.gift_type}});
    open_order(number);
    O_Grid& grid = *form_->ITEMS_GRID;
    O_Column* counter_column = grid.get_column_by_id("COUNTER");
    auto colour_of = [&](int row) {
        const O_Cell_Info* info = counter_column->Get_Cell_Info(row);
        return info != nullptr ? static_cast<TColor>(info->FColor) : clNone;
    };
    ASSERT_EQ(row_of("I14"), 1);
    EXPECT_EQ(grid.Get_Active_Row(1), Logic_True);
    EXPECT_EQ(colour_of(1), clNone);
    for (int row = 2; row <= grid.Row_Count(); ++row) {
        const std::string gift_type = Trim_Text(grid.Get_astext("GIFT_TYPE", row));
        for (const auto& kind : kinds) {
            if (Str_To_Num(gift_type) != Str_To_Num(kind.gift_type)) continue;
            EXPECT_EQ(grid.Get_Active_Row(row), Bool_To_Logic(kind.editable)) << gift_type;
            EXPECT_EQ(colour_of(row), kind.colour) << gift_type;
        }
    }
}

// An order of another service centre is not opened (20020); "Del. Reserve." removes the
// order's reservation and closes it, and a closed order is opened with saving, changing and
// deleting switched off.
TEST_P(Sales_Order_Form_Test, DeletingTheReservationClosesTheOrder) {
    TT_DS_Sales_Order& form = order_form();
    form.Ctrl("DISTR_ID")->set_AsText("D02");
    d02_ = Trim_Text(form.Ctrl("DISTR_ID")->AsText());
    ASSERT_EQ(type_line(1, "I14", "2"), Logic_True);
    press_f2();
    const std::string number = order_value("DOC_ID");
    ASSERT_EQ(reservations_of_d02(), 1) << ::testing::PrintToString(messages_.texts);

    Get_SA_Params().Param_By_Key("SA_DEF_SL_LOC")->set_AsText("2");
    order_form();
    messages_.texts.clear();
    form_->Ctrl("DOC_ID")->set_AsText(number);
    EXPECT_EQ(form_->Ctrl("DOC_ID")->DoValidate(), Logic_False);
    EXPECT_NE(::testing::PrintToString(messages_.texts).find("20020"), std::string::npos)
        << ::testing::PrintToString(messages_.texts);
    EXPECT_FALSE(form_->del_res_btn->Enabled());
    Get_SA_Params().Param_By_Key("SA_DEF_SL_LOC")->set_AsText("1");

    open_order(number);
    ASSERT_TRUE(form_->del_res_btn->Enabled());
    form_->del_res_btnClick(nullptr);
    EXPECT_EQ(reservations_of_d02(), 0);
    EXPECT_EQ(count("ST_TRANS_DETAILS_TBL", "TRANS_TYPE='ST_RS_RSO_O'"), 0);
    EXPECT_EQ(order_value("CLOSEDFLAG"), "1");
    open_order(number);
    for (const char* button : {"SYS_BTN_SAVE", "SYS_BTN_MODIFY", "SYS_BTN_DELETE"})
        EXPECT_FALSE(form_->DEForm_ToolBar()->btn_enable(button)) << button;
}

// With the stock sheet printed after a save, the lines are put in picking order (shelf, then
// bin) for it; without, they stay as typed.
TEST_P(Sales_Order_Form_Test, PrintingAfterSavePutsTheLinesInPickingOrder) {
    outside_.execute("UPDATE " + phys("ST_ITEM_TBL") +
                     " SET SHELF_NO = 'B', BIN_LOC = '1' WHERE ITEM_ID = 'I14'");
    outside_.execute("UPDATE " + phys("ST_ITEM_TBL") +
                     " SET SHELF_NO = 'A', BIN_LOC = '9' WHERE ITEM_ID = 'C1'");
    O_Abs_Property* print = Get_SA_Gen_Params().Param_By_Key("SA_PRINT_STK");
    O_Abs_Property* printer = Get_SA_User_Params().Param_By_Key("SA_STK_PRINTER");
    ASSERT_NE(print, nullptr);
    ASSERT_NE(printer, nullptr);
    const std::string print_before = print->AsText(), printer_before = printer->AsText();
    printer->set_AsText(plat::Printer::pdf_printer);
    for (const auto& [printing, first] : {std::pair{"0", "I14"}, std::pair{"1", "C1"}}) {
        print->set_AsText(printing);
        order_form();
        form_->Ctrl("DISTR_ID")->set_AsText("D02");
        d02_ = Trim_Text(form_->Ctrl("DISTR_ID")->AsText());
        ASSERT_EQ(type_line(1, "I14", "1"), Logic_True);
        ASSERT_EQ(type_line(2, "C1", "1"), Logic_True);
        // The lines as the save left them, before the saved form is cleared.
        std::string first_line;
        const t_logic_event save_steps = form_->After_Save;
        form_->After_Save = [&](T_Logic& result) {
            save_steps(result);
            first_line = Trim_Text(form_->ITEMS_GRID->Get_astext("ITEM_ID", 1));
        };
        press_f2();
        EXPECT_EQ(first_line, first) << printing << ::testing::PrintToString(messages_.texts);
    }
    print->set_AsText(print_before);
    printer->set_AsText(printer_before);
}

INSTANTIATE_TEST_SUITE_P(Backends, Sales_Order_Form_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
