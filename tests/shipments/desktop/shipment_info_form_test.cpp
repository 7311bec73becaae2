// Offscreen tests of the shipment enquiry on both databases: its pick list offers no shipment
// without a criterion and no void one; a typed number shows its shipment (a void one too) with
// its names, documents, items and weight difference, and a number of no shipment is refused;
// the print button prints what the dialog asks, with its copies, and keeps the items printer.
#include "shipments/desktop/shipment_info_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/main_settings.h"
#include "core/sql_pieces.h"
#include "dictionary/data_modules.h"
#include "dictionary/module_registration.h"
#include "directsales/kernel/ds_document_dicts.h"
#include "directsales/kernel/sa_params.h"
#include "platform/gui/printer.h"
#include "shipments/shipment_info.h"
#include "tests/shipments/shipment_process_fixture.h"
#include "tests/ui/controls/desktop_test_support.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/data_control.h"
#include "ui/grids/db_grid.h"

namespace qzv::test {
namespace {

class Ship_Info_Documents : public TDLLModule {
protected:
    using TDLLModule::TDLLModule;
};

class Shipment_Info_Form : public Shipment_Process_Test {
protected:
    void SetUp() override {
        Shipment_Process_Test::SetUp();
        if (HasFatalFailure()) return;
        Main_Data().env_type = etdesktop;
        documents_ = plat::Make<Ship_Info_Documents>(nullptr);
        documents_->Module_Id = "SA";
        Add_DS_Document_Dicts(*documents_);
        ASSERT_EQ(Register_Module_Data("SA", *documents_), 0);
        insert_row("DS_SHIPMENT_PLACE_TBL",
                   {{"DS_SHIPMENT_PLACE", "P1"}, {"ANAME", "مكان"}, {"LNAME", "Place One"}});
        shipment("B1S1", {{"GUID_WEIGHT", "20"}, {"ACTUAL_WEIGHT", "12"}, {"NO_OF_PACKING", "12"}});
        shipment("B1S2", {{"VOID", "1"}});
        shipment("B1S3", {{"DISTR_ID", "D03"}, {"SHIPMENT_STATUS", "2"}});
        inv_header("CR", "I1", "D02", "2026-03-10",
                   {{"DS_SHIPMENT", "B1S1"}, {"INV_NET_AFTER_TAX", "100"}});
    }
    void TearDown() override {
        form_.reset();
        Free_Session_Dict_Lists(sid_);
        Get_Module_Dict_List().clear_data();
        if (documents_ != nullptr) documents_->Free();
        Shipment_Process_Test::TearDown();
    }
    TP_DS_SHIPMENT_INFO& open_form() {
        form_.reset(plat::Make<TP_DS_SHIPMENT_INFO>(nullptr));
        form_->set_session_id(sid_);
        form_->set_Owner_Module_Id("SA");
        form_->set_Language(LATIN);
        form_->set_full_permission();
        form_->force_Start_Form();
        return *form_;
    }
    T_Logic show(const std::string& shipment) {
        O_Control* number = form_->Ctrl("DS_SHIPMENT");
        number->set_AsText(shipment);
        return number->DoValidate();
    }
    // The shipments the pick list's condition offers, joined by blanks.
    std::string offered(const std::string& where) {
        auto r = outside_.open_query("SELECT DS_SHIPMENT FROM " + phys("DS_SHIPMENT_TBL") +
                                     " A WHERE " + where + " ORDER BY DS_SHIPMENT");
        std::string ids;
        for (; !r->eof(); r->next())
            ids += (ids.empty() ? "" : " ") + r->value("DS_SHIPMENT").as_text();
        return ids;
    }

    plat::Owned<TP_DS_SHIPMENT_INFO> form_;
    Ship_Info_Documents* documents_ = nullptr;
};

TEST_P(Shipment_Info_Form, PickListNeedsACriterionAndLeavesVoidShipmentsOut) {
    const struct {
        const char* distr;
        const char* date;
        const char* status;
        const char* offered;
    } cases[] = {
        {"", "", "", ""},      {"D02", "", "", "B1S1"}, {"", "2026-03-10", "", "B1S1 B1S3"},
        {"", "", "2", "B1S3"}, {"D03", "", "1", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(offered(Shipment_Info_Search_Where(c.distr, c.date, c.status)), c.offered)
            << c.distr << "|" << c.date << "|" << c.status;
    // The form builds it from its search controls.
    TP_DS_SHIPMENT_INFO& form = open_form();
    EXPECT_EQ(offered(form.Search_Where()), "");
    form.Ctrl("SEARCH_DISTR_ID")->set_AsText("D03");
    EXPECT_EQ(offered(form.Search_Where()), "B1S3");
}

TEST_P(Shipment_Info_Form, ATypedNumberShowsItsShipment) {
    set_param("DS_PACKING_WEIGHT", "0");
    outside_.execute("UPDATE " + phys("DS_SHIPMENT_TBL") +
                     " SET SHIPMENT_STATUS='2' WHERE DS_SHIPMENT='B1S1'");
    TP_DS_SHIPMENT_INFO& form = open_form();
    ASSERT_EQ(show("B1S1"), Logic_True);
    EXPECT_EQ(form.Ctrl_Text("DS_SHIPMENT_PLACE_NAME"), "Place One");
    EXPECT_EQ(form.Ctrl_Text("DISTR_ID"), "D02");
    EXPECT_EQ(form.INV_GRID->Get_astext("INV_DOC_ID", 1), "I1");
    EXPECT_EQ(Trim_Text(form.INV_GRID->Get_astext("INV_DISTR_NAME", 1)), "Name D02");
    // 20 on the scale, 12 of goods and twelve packages of 0.5 (the parameter being 0).
    EXPECT_EQ(Str_To_Num(form.Ctrl_Text("WEIGHT_DIFF")), 2);
    // Below status 2 there is no difference; a void shipment is shown when typed.
    outside_.execute("UPDATE " + phys("DS_SHIPMENT_TBL") +
                     " SET SHIPMENT_STATUS='1' WHERE DS_SHIPMENT='B1S1'");
    ASSERT_EQ(show("B1S1"), Logic_True);
    EXPECT_EQ(Str_To_Num(form.Ctrl_Text("WEIGHT_DIFF")), 0);
    ASSERT_EQ(show("B1S2"), Logic_True);
    EXPECT_EQ(form.Ctrl_Text("VOID"), "1");
    boxes_.texts.clear();
    EXPECT_EQ(show("B1NONE"), Logic_False);
    ASSERT_FALSE(boxes_.texts.empty());
    EXPECT_NE(boxes_.texts.back().find("Code Does Not Exist"), std::string::npos);
    EXPECT_EQ(form.Ctrl_Text("DISTR_ID"), "D02");
}

TEST_P(Shipment_Info_Form, NavigationButtonsWalkTheShipments) {
    TP_DS_SHIPMENT_INFO& form = open_form();
    O_PForm_ToolBar* bar = form.PForm_ToolBar();
    ASSERT_NE(bar, nullptr);
    const struct {
        const char* button;
        const char* shipment;
        const char* distr;
    } steps[] = {{"SYS_BTN_FIRST", "B1S1", "D02"},
                 {"SYS_BTN_NEXT", "B1S2", "D02"},
                 {"SYS_BTN_LAST", "B1S3", "D03"},
                 {"SYS_BTN_PREV", "B1S2", "D02"}};
    for (const auto& step : steps) {
        ASSERT_TRUE(bar->btn_visible(step.button)) << step.button;
        bar->click_btn(step.button);
        EXPECT_EQ(form.Ctrl_Text("DS_SHIPMENT"), step.shipment) << step.button;
        EXPECT_EQ(form.Ctrl_Text("DISTR_ID"), step.distr) << step.button;
    }
    // The first shipment's invoice came along with its distributor's name.
    bar->click_btn("SYS_BTN_FIRST");
    EXPECT_EQ(Trim_Text(form.INV_GRID->Get_astext("INV_DISTR_NAME", 1)), "Name D02");
}

TEST_P(Shipment_Info_Form, PrintingFollowsTheDialogAndKeepsTheItemsPrinter) {
    TP_DS_SHIPMENT_INFO& form = open_form();
    ASSERT_EQ(show("B1S1"), Logic_True);
    std::vector<std::string> printed;
    form.Print_Layout = [&](std::string_view layout, int copies, std::string_view) {
        printed.push_back((layout.empty() ? std::string("form") : std::string(layout)) + " x" +
                          std::to_string(copies));
    };
    const struct {
        const char* short_sheet;
        const char* items;
        const char* times;
        std::vector<std::string> printed;
    } cases[] = {
        {"1", "1", "1", {"form x1", "DS_SHIPMENT_INFO_ITEMS x1"}},
        {"1", "0", "0", {"form x0"}},
        {"0", "1", "3", {"DS_SHIPMENT_INFO_ITEMS x3"}},
        {"0", "0", "2", {}},
    };
    for (const auto& c : cases) {
        printed.clear();
        form.Run_Print_Dialog = [&](TP_DS_SHIPMENT_CHOOSE_PRINT& dialog) {
            dialog.Ctrl("PRINT_SHORT")->set_AsText(c.short_sheet);
            dialog.Ctrl("PRINT_ITEMS")->set_AsText(c.items);
            dialog.Ctrl("PRINTING_TIMES")->set_AsText(c.times);
        };
        form.Short_Printing();
        EXPECT_EQ(printed, c.printed) << c.short_sheet << c.items << c.times;
    }
    // The dialog starts with both boxes checked and one copy; a chosen printer is kept.
    form.Run_Print_Dialog = [](TP_DS_SHIPMENT_CHOOSE_PRINT& dialog) {
        EXPECT_EQ(dialog.Caption(), "Shipment Printing");
        EXPECT_TRUE(dialog.Print_Short());
        EXPECT_TRUE(dialog.Print_Items());
        EXPECT_EQ(dialog.Printing_Times(), 1);
        // A printer as the installed ones are listed.
        auto* printers = dynamic_cast<O_ComboBox*>(dialog.Ctrl("DS_ITEMS_PRINTER"));
        ASSERT_NE(printers, nullptr);
        // None kept yet: none is shown chosen.
        EXPECT_EQ(printers->Selected_Item(), -1);
        EXPECT_EQ(dialog.Items_Printer(), "");
        printers->Add_Item("Items Desk", "Items Desk", "Items Desk", "Items Desk");
        printers->set_AsText("Items Desk");
    };
    printed.clear();
    form.Short_Printing();
    EXPECT_EQ(printed.size(), 2u);
    EXPECT_EQ(count("S_PARAM_TBL", "PARAM_ID='DS_ITEMS_PRINTER' AND PARAM_VAL='Items Desk'"), 1);

    // The item list goes to the items printer while it is installed (the PDF file printer
    // always is); the form's own print, and a printer no longer installed, use the current one.
    for (const char* chosen : {plat::Printer::pdf_printer, "Items Desk"}) {
        std::vector<std::string> used;
        form.Print_Layout = [&](std::string_view layout, int, std::string_view printer) {
            used.push_back(std::string(layout.empty() ? "form" : "items") + " on [" +
                           std::string(printer) + "]");
        };
        form.Run_Print_Dialog = [&](TP_DS_SHIPMENT_CHOOSE_PRINT& dialog) {
            auto* printers = dynamic_cast<O_ComboBox*>(dialog.Ctrl("DS_ITEMS_PRINTER"));
            printers->Add_Item(chosen, chosen, chosen, chosen);
            printers->set_AsText(chosen);
        };
        form.Short_Printing();
        const std::string items_on =
            std::string(chosen) == plat::Printer::pdf_printer ? chosen : "";
        EXPECT_EQ(used, (std::vector<std::string>{"form on []", "items on [" + items_on + "]"}))
            << chosen;
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, Shipment_Info_Form, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
