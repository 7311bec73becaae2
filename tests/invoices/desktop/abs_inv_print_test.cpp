// Offscreen tests of what follows an invoice's commit, on SQLite and MariaDB: the printer the
// invoice prints on by its type (the layer's "PDF file" printer standing for an installed one),
// no print in the batch process, with a shipment unless forced, or for a credit return, the
// program's printer as it was afterwards; a credit invoice handed to a stand-in shipment form,
// the invoice form hidden, and the bonuses of its sales order's distributors paid into that
// form's payment grid.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/main_settings.h"
#include "data/sql_runners.h"
#include "directsales/kernel/ds_document_dicts.h"
#include "platform/gui/printer.h"
#include "reports/engine/desktop/printer_helpers.h"
#include "shipments/desktop/shipment_deduct_grids.h"
#include "tests/invoices/desktop/abs_inv_lines_fixture.h"
#include "tests/ui/grids/grid_test_support.h"
#include "ui/controls/code_edits.h"
#include "ui/forms/data_entry_form.h"

namespace qzv::test {
namespace {

class Inv_Print_Documents : public TDLLModule {
protected:
    using TDLLModule::TDLLModule;
};

class Inv_Print_Test : public Abs_Inv_Lines_Test {
protected:
    // The form showing the stored invoice of D02 of the type and number.
    TD_E_ABS_INV& inv_print_shown(const char* type, const char* id) {
        TD_E_ABS_INV& form = open_lines();
        ctrl(form, "FLAG_TYPE").set_AsText(type);
        ctrl(form, "DOC_ID").set_AsText(id);
        ctrl(form, "DISTR_ID").set_AsText("D02");
        return form;
    }
    static void inv_print_param(TD_E_ABS_INV& form, const char* id, const char* value) {
        form.Get_DS_Params().Param(id)->set_AsText(value);
    }
    // A stand-in shipment form: "INV_Grid" whose invoice column runs the check on every number
    // entered, and the distributor and place edits (in inv_print_edits_).
    plat::Owned<O_DEForm> inv_print_shipment(std::function<void(const std::string&)> check) {
        plat::Owned<O_DEForm> shipment{plat::Make<O_DEForm>(nullptr)};
        shipment->set_session_id(sid_);
        shipment->set_Id("T_DS_SHIPMENT");
        auto* grid = plat::Make<O_Grid>(shipment.get());
        grid->set_Name("INV_Grid");
        grid->set_Parent(shipment.get());
        Add_Test_Column(grid, shipment.get(), "INV_DOC_ID")->On_Valid =
            [check](O_Column* column, int row, T_Logic&) { check(column->Get_AsText(row)); };
        grid->Init_Data();
        inv_print_edits_.clear();
        for (const char* id : {"DISTR_ID", "DS_SHIPMENT_PLACE", "DS_SHIPMENT_PLACE_2"}) {
            auto* edit = plat::Make<O_EDIT>(shipment.get());
            edit->set_Name(id);
            edit->set_Parent(shipment.get());
            inv_print_edits_.push_back(edit);
        }
        return shipment;
    }
    // A shown credit invoice of shipment SH1 going to the form.
    TD_E_ABS_INV& inv_print_to_ship(O_DEForm& shipment) {
        TD_E_ABS_INV& form = inv_print_shown("CR", "2");
        inv_print_param(form, "DS_SHIPMENT_PLACE_IN_INVOICE", "1");
        ctrl(form, "DS_SHIPMENT").set_AsText("SH1");
        ctrl(form, "DS_SHIPMENT_PLACE").set_AsText("CAIRO");
        form.set_Visible(true);
        form.f_shipment_form = &shipment;
        return form;
    }

    std::vector<O_EDIT*> inv_print_edits_;
};

TEST_P(Inv_Print_Test, ThePrinterOfTheInvoiceType) {
    Abs_Inv_Form_Test::header("CA", "1");
    Abs_Inv_Form_Test::header("CR", "2");
    Abs_Inv_Form_Test::header("RD", "3");
    struct Case {
        const char* name;
        const char *type, *id, *shipment;
        bool forced, batch;
        const char *print, *cash_printer, *credit_printer;
        bool printed;
    };
    const std::string pdf = plat::Printer::pdf_printer;
    const std::vector<Case> cases = {
        {"cash on its printer", "CA", "1", "", false, false, "1", pdf.c_str(), "", true},
        {"cash printer not installed", "CA", "1", "", false, false, "1", "Gone", pdf.c_str(),
         false},
        {"printing off", "CA", "1", "", false, false, "0", pdf.c_str(), pdf.c_str(), false},
        {"not stored", "CA", "9", "", false, false, "1", pdf.c_str(), "", false},
        {"batch process", "CA", "1", "", false, true, "1", pdf.c_str(), "", false},
        {"credit on the first printer", "CR", "2", "", false, false, "1", "", "Gone", true},
        {"credit with a shipment", "CR", "2", "SH1", false, false, "1", "", pdf.c_str(), false},
        {"credit with a shipment forced", "CR", "2", "SH1", true, false, "1", "", pdf.c_str(),
         true},
        {"credit return", "RD", "3", "", false, false, "1", pdf.c_str(), pdf.c_str(), false},
    };
    const std::string layouts = (std::filesystem::temp_directory_path() /
                                 ("qzv_inv_print_layouts_" + std::to_string(::getpid())))
                                    .string();
    std::filesystem::create_directories(layouts + "/PrePrn");
    const std::string kept_path = Get_Session_Path(sid_);
    Set_Session_Path(sid_, layouts + "/");
    {
        TD_E_ABS_INV& form = inv_print_shown("CA", "1");
        for (const std::string& name :
             {form.Name(), form.Form_Name(), std::string("CA_STK_INV"), std::string("CR_STK_INV")})
            for (const char* suffix : {"", "_A", "_E"})
                std::ofstream(layouts + "/PrePrn/" + name + suffix + ".ini") << "";
    }
    plat::Printer& printer = Program_Printer();
    // The prints' file lies in the test's own folder: the two engines' runs go side by side.
    const std::string former_output = printer.Output_File();
    const std::string kept_output = layouts + "/kept.pdf";
    printer.set_Output_File(kept_output);
    const std::string kept = printer.PrinterName();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TD_E_ABS_INV& form = inv_print_shown(c.type, c.id);
        ctrl(form, "DS_SHIPMENT").set_AsText(c.shipment);
        form.force_print = c.forced;
        if (c.batch) form.f_cash_inv_id_col = &col(form, "ITEM_ID");
        inv_print_param(form, "SA_PRINT_INV", c.print);
        inv_print_param(form, "SA_INV_PRINTER", c.cash_printer);
        inv_print_param(form, "SA_CR_INV_PRINTER", c.credit_printer);
        // Every layout is there (empty): printed where the invoice goes to a printer.
        EXPECT_EQ(form.Print_Invoice(), Bool_To_Logic(c.printed));
        EXPECT_EQ(printer.PrinterName(), kept);
        EXPECT_EQ(printer.Output_File(), kept_output);
        form.f_cash_inv_id_col = nullptr;
    }
    printer.set_Output_File(former_output);
    Set_Session_Path(sid_, kept_path);
    std::filesystem::remove_all(layouts);
}

// A credit invoice goes to the open shipment form: its number into the invoice grid, the
// distributor into the empty control, the place into the shown place control; the shipment form
// is saved and shown and the invoice form hides.
TEST_P(Inv_Print_Test, ACreditInvoiceIsHandedToItsShipmentForm) {
    // The shipment form's save starts it afresh: the invoice numbers are seen as entered.
    std::vector<std::string> entered;
    plat::Owned<O_DEForm> shipment =
        inv_print_shipment([&entered](const std::string& id) { entered.push_back(id); });
    const std::vector<O_EDIT*>& edits = inv_print_edits_;
    edits[1]->set_Visible(false);
    TD_E_ABS_INV& form = inv_print_to_ship(*shipment);
    // No sales order: no stock documents went in.
    EXPECT_EQ(form.Add_To_Shipment(), Logic_False);
    ASSERT_FALSE(entered.empty());
    EXPECT_EQ(entered.front(), "2");
    EXPECT_EQ(edits[0]->AsText(), "D02");
    EXPECT_EQ(edits[1]->AsText(), "");
    EXPECT_EQ(edits[2]->AsText(), "CAIRO");
    EXPECT_FALSE(form.Visible());
    EXPECT_TRUE(shipment->Visible());
    form.f_shipment_form = nullptr;
}

// An error inside the hand-over leaves the message boxes on.
TEST_P(Inv_Print_Test, MessagesComeBackWhenTheHandOverFails) {
    plat::Owned<O_DEForm> shipment =
        inv_print_shipment([](const std::string&) { throw std::runtime_error("injected"); });
    TD_E_ABS_INV& form = inv_print_to_ship(*shipment);
    EXPECT_THROW(form.Add_To_Shipment(), std::runtime_error);
    EXPECT_EQ(Messages_Suppressed(), Logic_False);
    form.f_shipment_form = nullptr;
}

// A sale of a sales order handed to its shipment form pays the bonuses of the order's
// distributors out of the shipment: one payment each (none for one with nothing payable), linked
// to the shipment, counted in its deductions and listed in the form's payment grid.
TEST_P(Inv_Print_Test, TheOrdersDistributorsBonusesGoToTheShipment) {
    plat::Owned<Inv_Print_Documents> documents{plat::Make<Inv_Print_Documents>(nullptr)};
    documents->Module_Id = "SA";
    Add_DS_Document_Dicts(*documents);
    ASSERT_EQ(Register_Module_Data("SA", *documents), 0);
    param("DS_START_LATE_BONUS_MONTHS", "NO", "1");
    param("DS_LATE_BONUS_MONTHS", "NO", "3");
    param("DS_DAY_NO_FOR_LATE_BONUS", "NO", "1");
    insert_row("DS_SHIPMENT_TBL", {{"DS_SHIPMENT", "SH1"},
                                   {"DISTR_ID", "D02"},
                                   {"SHIPMENT_STATUS", "1"},
                                   {"INVOICES_TOTAL", "500"}});
    for (const char* distr : {"D02", "D03"})
        insert_row("DS_ORDER_DISTR_TBL", {{"DOC_ID", "O1"}, {"DISTR_ID", distr}});
    insert_row("DS_MONTH_DISTR_NET_BONUS_TBL", {{"DISTR_ID", "D02"},
                                                {"BONUS_TYPE", "1"},
                                                {"PERIOD_DATE", "2026-03-01"},
                                                {"EXP_DATE", "2026-03-31"},
                                                {"TRANS_STATUS", "0"},
                                                {"TRANS_AMOUNT", "120"},
                                                {"BONUS_AMOUNT", "120"}});
    plat::Owned<O_DEForm> shipment = inv_print_shipment([](const std::string&) {});
    auto* pay_grid = plat::Make<O_Grid>(shipment.get());
    pay_grid->set_Name("DISTR_BONUS_DEDUCT_GRID");
    pay_grid->set_Parent(shipment.get());
    Add_Cash_Grid_Columns(*pay_grid, Ship_Pay_Deduct_Grid_Columns());
    pay_grid->set_Table_Info_Name("DS_PAY_FOR_DISTR_TBL");
    pay_grid->Key_Flds_Event = [](O_Flds& keys) { keys.Add_Text_Fld("DS_SHIPMENT", "SH1"); };
    TD_E_ABS_INV& form = inv_print_to_ship(*shipment);
    ctrl(form, "DOC_DATE").set_AsDate("2026-03-14");
    ctrl(form, "SO_ID").set_AsText("O1");

    EXPECT_EQ(form.Add_To_Shipment(), Logic_True);
    EXPECT_EQ(count("DS_PAY_FOR_DISTR_TBL",
                    "DISTR_ID='D02' AND DS_SHIPMENT='SH1' AND ID_CARD='ORDER O1' AND SENT='S' "
                    "AND PAID_AMOUNT=120 AND DOC_DATE='2026-03-14'"),
              1);
    EXPECT_EQ(count("DS_PAY_FOR_DISTR_TBL", "DISTR_ID='D03'"), 0);
    EXPECT_EQ(count("DS_SHIPMENT_DEDUCT_TBL", "DS_SHIPMENT='SH1'"), 1);
    EXPECT_EQ(Get_Sql_Num(sid_,
                          Text_Lines{"Select DEDUCT_TOTAL As V From &DS_SHIPMENT_TBL",
                                     "Where DS_SHIPMENT = 'SH1'"},
                          "V"),
              120);
    // The payment read back (beside the grid's empty last row).
    ASSERT_GE(pay_grid->Row_Count(), 1);
    EXPECT_EQ(Trim_Text(pay_grid->Get_astext("DISTR_BONUS_DEDUCT_ID", 1)), "D02");
    EXPECT_EQ(Str_To_Num(pay_grid->Get_astext("DEDUCT_DESERV_COMM", 1)), 120);
    for (int row = 2; row <= pay_grid->Row_Count(); ++row)
        EXPECT_EQ(Trim_Text(pay_grid->Get_astext("DS_PAY_FOR_DISTR", row)), "") << row;
    form.f_shipment_form = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Backends, Inv_Print_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
