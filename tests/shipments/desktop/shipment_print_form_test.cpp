// Offscreen tests of the shipment print form on both databases: a prepared shipment is marked
// printed and its papers asked for in order, each invoice once and the two vouchers of one
// multi-issue document as that document once; a shipment that cannot be marked prints nothing;
// a number of no shipment of the chosen status is refused and a changed status empties the
// number. The batch printing prints up to its maximum, marks and skips a shipment printed
// meanwhile, lists zones A and B only when chosen, and refuses a missing maximum; the code
// dialog refuses more codes than allowed.
#include "shipments/desktop/shipment_print_form.h"

#include <gtest/gtest.h>

#include <string>

#include "core/main_settings.h"
#include "dictionary/data_modules.h"
#include "dictionary/module_registration.h"
#include "directsales/desktop/ds_form_classes.h"
#include "directsales/kernel/ds_document_dicts.h"
#include "directsales/kernel/ds_master_dicts.h"
#include "directsales/kernel/ds_messages.h"
#include "output/desktop/form_preprint.h"
#include "shipments/desktop/selected_codes_dialog.h"
#include "shipments/desktop/shipment_print_multi_form.h"
#include "shipments/shipment_reads.h"
#include "tests/shipments/shipment_process_fixture.h"
#include "tests/ui/controls/desktop_test_support.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/data_control.h"
#include "ui/controls/date_controls.h"
#include "ui/controls/list_boxes.h"
#include "ui/controls/pre_form.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv::test {
namespace {

class Print_Form_Documents : public TDLLModule {
protected:
    using TDLLModule::TDLLModule;
};

class Shipment_Print_Form : public Shipment_Process_Test {
protected:
    void SetUp() override {
        Shipment_Process_Test::SetUp();
        if (HasFatalFailure()) return;
        Main_Data().env_type = etdesktop;
        documents_ = plat::Make<Print_Form_Documents>(nullptr);
        documents_->Module_Id = "SA";
        Add_DS_Document_Dicts(*documents_);
        Add_DS_Message_Lists(*documents_);
        ASSERT_EQ(Register_Module_Data("SA", *documents_), 0);
        Set_DS_Dicts_Numbering(sid_);
        ASSERT_EQ(DS_Master_Dicts_Start(), 0);
        Register_DS_Forms();
        Register_DS_Ship_Forms();
        // Every layout asked for: the asking form's document and the layout's name.
        Set_Preprint_Request_Hook([this](o_preForm& form, std::string_view name) {
            std::string doc;
            for (const char* id : {"DOC_ID", "TO_PRJ_ID", "VOU_ID", "DS_SHIPMENT"})
                if (O_Control* c = form.Get_Control(id); c != nullptr && doc.empty())
                    doc = Trim_Text(c->AsText());
            asked_ += doc + ":" + std::string(name) + " ";
        });
        // A prepared shipment with two invoices, a plain voucher, two vouchers of one
        // multi-issue document and a return.
        shipment("B1S1", {{"PREPARE_STATUS", "30"}});
        for (const char* id : {"B1I1", "B1I2"})
            inv_header("CR", id, "D02", "2026-03-10",
                       {{"DS_SHIPMENT", "B1S1"}, {"MODULE_ID", "SA"}});
        inv_header("RD", "B1R1", "D02", "2026-03-10",
                   {{"DS_SHIPMENT", "B1S1"}, {"MODULE_ID", "SA"}});
        for (const auto& [vou, multi] :
             {std::pair<const char*, const char*>{"V1", ""}, {"V2", "M1"}, {"V3", "M1"}})
            insert_row("ST_TRANS_HEADERS_TBL", {{"TRANS_TYPE", "SL_IS_SLO_O"},
                                                {"VOU_ID", vou},
                                                {"DS_SHIPMENT", "B1S1"},
                                                {"TO_PRJ_ID", multi}});
    }
    void TearDown() override {
        Set_Preprint_Request_Hook(nullptr);
        form_.reset();
        DS_Master_Dicts_End();
        Free_Session_Dict_Lists(sid_);
        Get_Module_Dict_List().clear_data();
        if (documents_ != nullptr) documents_->Free();
        Shipment_Process_Test::TearDown();
    }
    TT_DS_Shipment_print& open_form() {
        form_.reset(plat::Make<TT_DS_Shipment_print>(nullptr));
        form_->set_session_id(sid_);
        form_->set_Owner_Module_Id("SA");
        form_->set_Language(LATIN);
        for (T_Perm_Type right : {ptADD_PERM, ptUPD_PERM, ptDEL_PERM, ptPRN_PERM})
            form_->set_perm_item(right, Logic_True);
        form_->force_Start_Form();
        form_->Show();
        EXPECT_TRUE(Pump_Until([&] { return form_->Visible(); }, 1000));
        return *form_;
    }
    T_Logic enter(const char* id, const std::string& text) {
        O_Control* control = form_->Ctrl(id);
        control->set_AsText(text);
        return control->DoValidate();
    }
    bool printed(const char* id) {
        return count("DS_SHIPMENT_TBL", "DS_SHIPMENT='" + std::string(id) + "' AND DETAILED='P'") ==
                   1 &&
               count("S_VALUES_TBL",
                     "DICT_ID='DS_SHIPMENT_PRINT' AND DICT_VAL='" + std::string(id) + "'") == 1;
    }

    plat::Owned<TT_DS_Shipment_print> form_;
    Print_Form_Documents* documents_ = nullptr;
    std::string asked_;
};

TEST_P(Shipment_Print_Form, APreparedShipmentIsMarkedAndItsPapersAskedForOnce) {
    TT_DS_Shipment_print& form = open_form();
    ASSERT_EQ(enter("DS_SHIPMENT", "B1S1"), Logic_True)
        << (boxes_.texts.empty() ? "" : boxes_.texts.back());
    ASSERT_EQ(form.RecExist(), Logic_True);
    form.Do_Print_Form(&form);
    EXPECT_EQ(form.printing_error, 0);
    EXPECT_TRUE(printed("B1S1"));
    // The sales issue and the multi-issue forms print by the layout of their own names (the
    // component's, then the form's, which are the same here).
    EXPECT_EQ(asked_,
              "B1S1:DS_SHIPMENT_SHORT B1S1:T_DS_SHIPMENT_PRINT B1I1:CR_STK_INV B1I2:CR_STK_INV "
              "V1:T_DS_SALES_ISSUE V1:T_DS_SALES_ISSUE M1:T_DS_STOCK_ISSUE_MULTI "
              "M1:T_DS_STOCK_ISSUE_MULTI B1R1:RET_CR_STK_INV B1S1:DS_SHIPMENT_ITEMS ");
    // After the print the form is empty.
    EXPECT_EQ(form.Ctrl_Text("DS_SHIPMENT"), "");
    EXPECT_EQ(form.RecExist(), Logic_False);
}

TEST_P(Shipment_Print_Form, AShipmentThatCannotBeMarkedPrintsNothing) {
    const std::string table = phys("S_VALUES_TBL");
    if (GetParam() == "mariadb")
        outside_.execute("CREATE TRIGGER REFUSE_MARK BEFORE INSERT ON " + table +
                         " FOR EACH ROW BEGIN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = "
                         "'refused'; END");
    else
        outside_.execute("CREATE TRIGGER REFUSE_MARK BEFORE INSERT ON " + table +
                         " BEGIN SELECT RAISE(ABORT, 'refused'); END");
    TT_DS_Shipment_print& form = open_form();
    ASSERT_EQ(enter("DS_SHIPMENT", "B1S1"), Logic_True);
    boxes_.texts.clear();
    form.Do_Print_Form(&form);
    EXPECT_NE(form.printing_error, 0);
    EXPECT_EQ(asked_, "");
    EXPECT_EQ(count("DS_SHIPMENT_TBL", "DETAILED='P'"), 0);
    ASSERT_GE(boxes_.texts.size(), 2u);
    EXPECT_NE(boxes_.texts.back().find(":63 The shipment could not be marked printed"),
              std::string::npos)
        << boxes_.texts.back();
    outside_.execute("DROP TRIGGER REFUSE_MARK");
}

TEST_P(Shipment_Print_Form, TheNumberIsOfTheChosenStatus) {
    shipment("B1S2", {{"PREPARE_STATUS", "30"}, {"SHIPMENT_STATUS", "2"}});
    TT_DS_Shipment_print& form = open_form();
    EXPECT_EQ(form.Ctrl_Text("SHIPMENT_STATUS"), "1");
    boxes_.texts.clear();
    EXPECT_EQ(enter("DS_SHIPMENT", "B1S2"), Logic_False);
    ASSERT_FALSE(boxes_.texts.empty());
    EXPECT_NE(boxes_.texts.back().find("Code Does Not Exist"), std::string::npos)
        << boxes_.texts.back();
    ASSERT_EQ(enter("DS_SHIPMENT", "B1S1"), Logic_True);
    form.Set_Status("2");
    EXPECT_EQ(form.Ctrl_Text("DS_SHIPMENT"), "");
    ASSERT_EQ(enter("DS_SHIPMENT", "B1S2"), Logic_True);
    EXPECT_EQ(form.RecExist(), Logic_True);
}

TEST_P(Shipment_Print_Form, ABatchPrintsUpToItsMaximumAndSkipsShipmentsPrintedMeanwhile) {
    // Twelve prepared shipments of zone A besides B1S1 (zone A too), one of zone B, one of C.
    outside_.execute("UPDATE " + phys("DS_SHIPMENT_TBL") + " SET DS_SHIPMENT_ZONE = 'A'");
    for (int n = 2; n <= 12; ++n)
        shipment("B1S" + std::string(n < 10 ? "0" : "") + std::to_string(n),
                 {{"PREPARE_STATUS", "30"}, {"DS_SHIPMENT_ZONE", "A"}});
    shipment("B1T1", {{"PREPARE_STATUS", "30"}, {"DS_SHIPMENT_ZONE", "B"}});
    shipment("B1T2", {{"PREPARE_STATUS", "30"}, {"DS_SHIPMENT_ZONE", "C"}});
    plat::Owned<TP_DS_SHIPMENT_PRINT_MULTI> batch{plat::Make<TP_DS_SHIPMENT_PRINT_MULTI>(nullptr)};
    batch->set_session_id(sid_);
    batch->set_Owner_Module_Id("SA");
    batch->set_Language(LATIN);
    batch->force_Start_Form();
    batch->FROM_DATE->set_AsText("2026-03-01");
    batch->TO_DATE->set_AsText("2026-03-31");
    auto listed = [&] {
        std::string ids;
        for (int row = 1; row <= batch->GRID->Row_Count(); ++row)
            if (const std::string id = Trim_Text(batch->GRID->Get_astext("DS_SHIPMENT", row));
                !id.empty())
                ids += id + " ";
        return ids;
    };
    // Zones A and B chosen: the shipments of C are left out.
    batch->SELECTED_CODES_LIST->Add_raw_Item("A", "A", "A", "A");
    batch->SELECTED_CODES_LIST->Add_raw_Item("B", "B", "B", "B");
    ASSERT_EQ(batch->Fill_Shipments(), 0);
    EXPECT_EQ(listed(),
              "B1S02 B1S03 B1S04 B1S05 B1S06 B1S07 B1S08 B1S09 B1S1 B1S10 B1S11 B1S12 B1T1 ");
    // Row 3 is printed by someone else after the list was made.
    ASSERT_EQ(Mark_Shipment_Printed(sid_, "B1S04"), 0);
    batch->MAX_PRINT->set_AsText("5");
    asked_.clear();
    boxes_.texts.clear();
    EXPECT_EQ(batch->Print_Shipments(), 0);
    EXPECT_EQ(batch->Failed_Count(), 0) << ::testing::PrintToString(boxes_.texts);
    ASSERT_FALSE(boxes_.texts.empty());
    EXPECT_NE(boxes_.texts.back().find("Operation Done Successfully"), std::string::npos)
        << boxes_.texts.back();
    std::string shorts;
    for (size_t at = asked_.find(":DS_SHIPMENT_SHORT"); at != std::string::npos;
         at = asked_.find(":DS_SHIPMENT_SHORT", at + 1))
        shorts += asked_.substr(asked_.rfind(' ', at) + 1, at - asked_.rfind(' ', at) - 1) + " ";
    EXPECT_EQ(shorts, "B1S02 B1S03 B1S05 B1S06 ");
    EXPECT_EQ(column("DS_SHIPMENT_TBL", "DS_SHIPMENT", "DETAILED='P'", "DS_SHIPMENT"),
              "B1S02 B1S03 B1S04 B1S05 B1S06");
    // The shipment printed meanwhile is marked once more, not printed.
    EXPECT_EQ(count("S_VALUES_TBL", "DICT_ID='DS_SHIPMENT_PRINT' AND DICT_VAL='B1S04'"), 2);
    // A fresh list leaves the printed ones out.
    batch->FROM_DATE->set_AsText("2026-03-01");
    batch->TO_DATE->set_AsText("2026-03-31");
    ASSERT_EQ(batch->Fill_Shipments(), 0);
    EXPECT_EQ(listed().substr(0, 12), "B1S07 B1S08 ");
    // Without a maximum nothing prints.
    batch->MAX_PRINT->set_AsText("");
    EXPECT_EQ(batch->Print_Shipments(), -1116);
    EXPECT_EQ(count("S_VALUES_TBL", "DICT_ID='DS_SHIPMENT_PRINT'"), 6);
}

TEST_P(Shipment_Print_Form, TheCodeDialogTakesNoMoreCodesThanAllowed) {
    for (const char* zone : {"A", "B", "C"})
        insert_row("DS_SHIPMENT_ZONE_TBL", {{"DS_SHIPMENT_ZONE", zone},
                                            {"ANAME", std::string("z") + zone},
                                            {"LNAME", std::string("Zone ") + zone}});
    plat::Owned<To_selected_codes> dialog{plat::Make<To_selected_codes>(nullptr)};
    dialog->set_session_id(sid_);
    dialog->set_Language(LATIN);
    dialog->force_Start_Form();
    dialog->set_codes_dict_id("DS_SHIPMENT_ZONE");
    dialog->f_max_selection = 2;
    Text_Lines codes;
    for (const char* code : {"A", "X", "B", "C"}) codes.add(code);
    dialog->fill_codes_from_text_list(codes);
    // X is no zone; C is one code too many.
    Text_Lines kept;
    dialog->fill_codes2text_list(kept);
    ASSERT_EQ(kept.count(), 2);
    EXPECT_EQ(kept[0] + kept[1], "AB");
    EXPECT_EQ(dialog->ID_GRID->Get_astext("ID_NAME", 1), "Zone A");
    dialog->Alias = "A.";
    dialog->fld_name = "DS_SHIPMENT_ZONE";
    EXPECT_EQ(dialog->get_codes_filter(),
              "((A.DS_SHIPMENT_ZONE= \"A\") OR (A.DS_SHIPMENT_ZONE= \"B\"))");
    O_Column* id = dialog->ID_GRID->get_column_by_id("ID_COL");
    const int row = dialog->ID_GRID->Get_New_Row();
    id->Set_AsText(row, "C");
    boxes_.texts.clear();
    EXPECT_EQ(id->Validate_Cell(row), Logic_False);
    ASSERT_FALSE(boxes_.texts.empty());
    EXPECT_NE(boxes_.texts.back().find("More codes chosen than allowed"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Backends, Shipment_Print_Form, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
