// Offscreen tests of the status-change document forms on SQLite and MariaDB, on the delivery
// document: the fill lists the counted shipments within its bounds; a paid shipment is refused
// with the message of its status; F2 saves the document and moves its shipments to delivered;
// reopened by its number it lists them again and deleting it moves them back. Every kind is
// registered under its class name.
#include "shipments/desktop/status_doc_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/dates.h"
#include "core/main_settings.h"
#include "core/text_basics.h"
#include "core/text_search.h"
#include "data/message_boxes.h"
#include "dictionary/data_modules.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/module_registration.h"
#include "dictionary/session_dictionaries.h"
#include "directsales/desktop/ds_form_classes.h"
#include "directsales/kernel/ds_document_dicts.h"
#include "directsales/kernel/ds_master_dicts.h"
#include "platform/gui/class_registry.h"
#include "platform/gui/keys.h"
#include "shipments/desktop/delivery_review_form.h"
#include "shipments/desktop/shipment_ret_select.h"
#include "tests/directsales/kernel/ds_fixture.h"
#include "tests/shell/password_test_support.h"
#include "ui/controls/check_box.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/data_control.h"
#include "ui/controls/root_form.h"
#include "ui/grids/db_grid.h"

namespace qzv::test {
namespace {

// Exercises the delivery document from fill to delete, the picker of returned shipments, the
// delivery review and the registration of the form classes. The fixture loads the dictionaries,
// records messages instead of showing them, and stores shipments that differ in place, zone, area
// and status so that each filter and order has something to tell apart. Forms are created by class
// name through the global registry. A test fills the grid, saves, and then counts rows in the
// shipment and transaction tables to see what moved.
class Status_Doc_Documents : public TDLLModule {
protected:
    using TDLLModule::TDLLModule;
};

// The fixture owns the current delivery form, the document dictionaries and the message recorder.
// All three are tied to global or session state, so TearDown has to undo them in a fixed order.
class Status_Doc_Form_Test : public DS_Fixture_Test {
protected:
    void SetUp() override {
        DS_Fixture_Test::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so it has to be
        // asked for here before going on.
        if (HasFatalFailure()) return;
        Main_Data().env_type = etdesktop;
        ASSERT_EQ(DS_Master_Dicts_Start(), 0);
        documents_ = plat::Make<Status_Doc_Documents>(nullptr);
        // The module gets its id and its dictionaries before it is registered, so that the
        // registration finds them in place.
        documents_->Module_Id = "SA";
        Add_DS_Document_Dicts(*documents_);
        ASSERT_EQ(Register_Module_Data("SA", *documents_), 0);
        // The presenter is a plain pointer to a member of this test, which is why TearDown sets it
        // back to null before the member goes.
        Set_Message_Presenter(&messages_);
        DS_Monthly_Periods_2026(sid_);
        // S1 has the later place but the earlier area, S2 the reverse. Order by place therefore
        // gives S2, S1 and order by area notes gives S1, S2, so the two orders cannot be confused.
        shipment("S1", "2", "P2", "Z1", "Area A");
        shipment("S2", "2", "P1", "Z1", "Area B");
        shipment("S3", "2", "P1", "Z3");  // outside the zone bounds
        shipment("S4", "4", "P1", "Z1");  // paid
    }
    // GoogleTest calls this even when SetUp stopped early. The form goes first, while the
    // dictionaries and the session it was given still exist; the base fixture goes last.
    void TearDown() override {
        form_.reset();
        Set_Message_Presenter(nullptr);
        Free_Session_Dict_Lists(sid_);
        Get_Module_Dict_List().clear_data();
        // Still null when SetUp stopped before the module was made.
        if (documents_ != nullptr) documents_->Free();
        DS_Master_Dicts_End();
        DS_Fixture_Test::TearDown();
    }
    void shipment(const char* id, const char* status, const char* place, const char* zone,
                  const char* area = "", const char* receiver = "") {
        // The stored amount is 0 while invoices less returns is 100 - 0 = 100, so a recomputed
        // amount can be told from the inserted one. The 2 packages matter to the delivery review.
        insert_row("DS_SHIPMENT_TBL", {{"DS_SHIPMENT", id},
                                       {"AREA_NOTES", area},
                                       {"RECEIVER", receiver},
                                       {"DISTR_ID", "D02"},
                                       {"SHIPMENT_STATUS", status},
                                       {"VOID", "0"},
                                       {"HELD", "0"},
                                       {"NO_OF_PACKING", "2"},
                                       {"DOC_DATE", Today_Date_Text()},
                                       {"DS_SHIPMENT_PLACE", place},
                                       {"DS_SHIPMENT_ZONE", zone},
                                       {"INVOICES_TOTAL", "100"},
                                       {"RETURN_TOTAL", "0"},
                                       {"SHIPMENT_AMOUNT", "0"}});
    }
    // The form stays owned by form_, and the caller gets a reference. A second call destroys the
    // earlier form, so references from the first call must not be used after it.
    TT_DS_SHIPMENT_DLV& delivery_form() {
        // Made as the menu makes it, by its class name.
        Register_DS_Ship_Forms();
        // The registry hands back a base pointer; the cast gives null if the name is registered
        // for another class.
        form_.reset(dynamic_cast<TT_DS_SHIPMENT_DLV*>(
            plat::Class_Registry::Global().Create("TT_DS_SHIPMENT_DLV", nullptr)));
        EXPECT_NE(form_.get(), nullptr);
        form_->set_session_id(sid_);
        // The rights are set by hand because no menu has opened the form.
        for (T_Perm_Type right : {ptADD_PERM, ptUPD_PERM, ptDEL_PERM, ptPRN_PERM})
            form_->set_perm_item(right, Logic_True);
        form_->set_Language(LATIN);
        form_->Activate_Form();
        form_->Clear_Form();
        return *form_;
    }
    plat::Owned<TT_DS_SHIPMENT_DLV> form_;
    Status_Doc_Documents* documents_ = nullptr;
    Recorded_Messages messages_;
};

TEST_P(Status_Doc_Form_Test, ADeliveryDocumentDeliversItsShipmentsAndItsDeleteTakesThemBack) {
    TT_DS_SHIPMENT_DLV& form = delivery_form();
    EXPECT_EQ(Trim_Text(form.Ctrl("TRANS_TYPE")->AsText()), "DLV");
    // Today's date and zones Z1 to Z2 leave out S3 in zone Z3; S4 lies within the bounds but is
    // left out by its status 4.
    form.Ctrl("FROM_DATE")->set_AsText(Today_Date_Text());
    form.Ctrl("TO_DATE")->set_AsText(Today_Date_Text());
    form.Ctrl("FROM_DS_SHIPMENT_ZONE")->set_AsText("Z1");
    form.Ctrl("TO_DS_SHIPMENT_ZONE")->set_AsText("Z2");
    form.Fill_BtnClick(nullptr);
    // Ordered by place; each validated row stores its recomputed amount at once.
    EXPECT_EQ(form.Shipments(), (std::vector<std::string>{"S2", "S1"}));
    EXPECT_EQ(form.Ctrl("SHIPMENT_COUNT")->AsNum(), 2);
    EXPECT_EQ(count("DS_SHIPMENT_TBL", "SHIPMENT_AMOUNT=100"), 2);

    // A paid shipment typed on a new row is refused with its status's message.
    const int row = form.GRID->Add_Empty_Row();
    // The row number is kept so that this same row can be removed after the refusal.
    O_Column* shipment = form.GRID->get_column_by_id("DS_SHIPMENT");
    shipment->Set_AsText(row, "S4");
    // Emptied so that the message found below can only come from this validation.
    messages_.texts.clear();
    EXPECT_NE(shipment->force_Validate_Cell(row), Logic_True);
    EXPECT_TRUE(messages_.last_holds("20036"));
    // The refused row must go before the save, which is expected to write two detail lines.
    form.GRID->Force_Delete_Row(row);

    // After a commit the rows stand by their area notes, and printing is offered.
    form.After_Commit(nullptr);
    EXPECT_EQ(form.Shipments(), (std::vector<std::string>{"S1", "S2"}));
    EXPECT_TRUE(messages_.last_holds("Do you want tot print ?"));

    form.Show();
    // The direct After_Commit call above has already left the print question in the list; without
    // this the search below would find the old one.
    messages_.texts.clear();
    ASSERT_TRUE(Fire_Button_Shortcut(&form, plat::vk::F(2), {}));
    EXPECT_EQ(count("DS_SHIPMENT_TBL", "SHIPMENT_STATUS='3'"), 2);
    // The whole list is searched because the question need not be the last message of the save.
    EXPECT_NE(std::find(messages_.texts.begin(), messages_.texts.end(), "Do you want tot print ?"),
              messages_.texts.end());
    EXPECT_EQ(count("DS_SHIPMENT_TRANS_DETAIL_TBL", "TRANS_TYPE='DLV'"), 2);
    // The saved document is found again by its shipment.
    std::string number;
    // The number is kept to compare with the reopened document, so the test stops here if none is
    // found.
    ASSERT_EQ(Find_Request_Document(sid_, "DLV", "S1", number), 0);
    ASSERT_FALSE(number.empty());

    // Requested by one of its shipments, the document is loaded with that row current.
    TT_DS_SHIPMENT_DLV& again = delivery_form();
    // The first form was destroyed by the second delivery_form call, so what is shown from here on
    // was loaded from the database.
    again.Ctrl("DS_SHIPMENT_REQUEST")->set_AsText("S2");
    ASSERT_EQ(again.Ctrl("DS_SHIPMENT_REQUEST")->DoValidate(), Logic_True);
    EXPECT_EQ(Trim_Text(again.Ctrl("DS_SHIPMENT_DLV")->AsText()), number);
    EXPECT_EQ(again.RecExist(), Logic_True);
    EXPECT_EQ(Trim_Text(again.GRID->Get_astext("DS_SHIPMENT", again.GRID->Current_Row())), "S2");
    EXPECT_EQ(again.Shipments().size(), 2u);
    EXPECT_EQ(again.Ctrl("SHIPMENT_COUNT")->AsNum(), 2);
    ASSERT_EQ(again.Delete_Form_Data(), Logic_True);
    // Three and not two: S1 and S2 are back at status 2, and S3 never left it.
    EXPECT_EQ(count("DS_SHIPMENT_TBL", "SHIPMENT_STATUS='2'"), 3);
    // A sum of 0 means that both the header and the detail lines are gone.
    EXPECT_EQ(count("DS_SHIPMENT_TRANS_TBL") + count("DS_SHIPMENT_TRANS_DETAIL_TBL"), 0);
}

TEST_P(Status_Doc_Form_Test, TheReturnedShipmentsChosenInThePickerAreAdded) {
    shipment("S5", "6", "P1", "Z1", "", "R1");
    shipment("S6", "6", "P1", "Z1", "", "R1");
    shipment("S7", "6", "P1", "Z1", "", "R2");  // another courier's
    TT_DS_SHIPMENT_DLV& form = delivery_form();
    // The receiver bounds the picker's list, so S7 of R2 must not be offered.
    form.Ctrl("RECEIVER")->set_AsText("R1");
    std::vector<std::string> offered;
    // Stands in for showing the picker: it notes the rows offered, marks one and confirms, all
    // inside Fill_RET_BtnClick.
    form.Show_Picker = [&offered](TDS_SHIPMENT_RET_SELECT& picker) {
        for (int row = 1; row <= picker.Shipment_Grid->Row_Count(); ++row)
            offered.push_back(Trim_Text(picker.Shipment_Grid->Get_astext("DS_SHIPMENT", row)));
        // The second one chosen.
        picker.Shipment_Grid->Set_astext("select_col", 2, "1");
        // Confirms the choice, as the picker's own button would; the marked row 2 is S6, the one
        // expected in the document.
        picker.O_PFrmProp1DoIt(nullptr);
    };
    form.Fill_RET_BtnClick(nullptr);
    EXPECT_EQ(offered, (std::vector<std::string>{"S5", "S6"}));
    EXPECT_EQ(form.Shipments(), (std::vector<std::string>{"S6"}));
    EXPECT_EQ(form.Ctrl("SHIPMENT_COUNT")->AsNum(), 1);
}

// The delivery review of courier R1's shipments (numbers of four characters): a label acts
// only at its exact length; the save is refused while a shipment is unscanned, and, with the
// count asked for, while packages are missing; saving moves nothing.
TEST_P(Status_Doc_Form_Test, TheDeliveryReviewSavesOnlyWhenEveryShipmentWasScanned) {
    shipment("R001", "3", "P1", "Z1", "", "R1");
    shipment("R002", "3", "P1", "Z1", "", "R1");
    shipment("R003", "3", "P1", "Z1", "", "R2");
    Register_DS_Ship_Forms();
    plat::Owned<TT_DS_SHIPMENT_Review> form{dynamic_cast<TT_DS_SHIPMENT_Review*>(
        plat::Class_Registry::Global().Create("TT_DS_SHIPMENT_REVIEW", nullptr))};
    ASSERT_NE(form.get(), nullptr);
    form->set_session_id(sid_);
    for (T_Perm_Type right : {ptADD_PERM, ptUPD_PERM, ptDEL_PERM})
        form->set_perm_item(right, Logic_True);
    form->set_Language(LATIN);
    form->Activate_Form();
    form->Clear_Form();
    // The review compares a label with this length, so it is set to 4 to fit numbers such as R001.
    Get_Dict_By_Id(sid_, "DS_SHIPMENT")->Format().set_Length(4);
    form->Ctrl("RECEIVER")->set_AsText("R1");
    form->Fill_BtnClick(nullptr);
    ASSERT_EQ(form->Shipments(), (std::vector<std::string>{"R001", "R002"}));
    std::vector<std::string> faults;
    // The list is emptied on each call, so faults holds the lines of the latest refused save and
    // not a running total.
    form->Show_Faults = [&faults](const Text_Lines& lines) {
        faults.clear();
        for (int i = 0; i < lines.count(); ++i) faults.push_back(lines[i]);
    };
    // Sets the text one character longer each time, as a scanner typing into the edit does: R, R0,
    // R00, R001. The shorter texts must have no effect.
    const auto scan = [&form](const std::string& label) {
        for (std::size_t n = 1; n <= label.size(); ++n)
            form->DS_SHIPMENT_EDIT->set_AsText(label.substr(0, n));
    };
    scan("R001");
    scan("R00");  // short of the length: nothing
    EXPECT_EQ(form->GRID->Get_astext("EXIST_COL", 1), "1");
    // One scan of R001 counts one package, and the short label added none.
    EXPECT_EQ(form->GRID->Get_asnum("PACKING_COUNT", 1), 1);
    EXPECT_NE(form->do_Save_Form_Data(), 0);
    ASSERT_EQ(faults.size(), 4u);
    EXPECT_EQ(faults[0], "   بوالص بها أخطاء    ");
    EXPECT_EQ(faults[2], "     R002   غير موجودة");

    scan("R002");
    // Turns on the package count. Each shipment has 2 packages and was scanned once, so 2 - 1 = 1
    // is missing for both, and the faults grow to 6 lines.
    form->COUNT_REVIEW->set_AsText("1");
    EXPECT_NE(form->do_Save_Form_Data(), 0);
    ASSERT_EQ(faults.size(), 6u);
    EXPECT_EQ(faults[2], "          R001  عدد الكراتين الناقصة =1");

    form->COUNT_REVIEW->set_AsText("0");
    // Emptied by hand because a save that succeeds is not expected to call Show_Faults, and the
    // old lines would remain.
    faults.clear();
    EXPECT_EQ(form->do_Save_Form_Data(), 0);
    EXPECT_TRUE(faults.empty());
    EXPECT_EQ(count("DS_SHIPMENT_TRANS_DETAIL_TBL", "TRANS_TYPE='DS_SHIPMENT_REVIEW'"), 2);
    // All three stay at status 3, R003 of the other courier included, so the review recorded its
    // lines without moving a shipment.
    EXPECT_EQ(count("DS_SHIPMENT_TBL", "SHIPMENT_STATUS='3'"), 3);
}

TEST_P(Status_Doc_Form_Test, AnEmptyDocumentIsRefused) {
    TT_DS_SHIPMENT_DLV& form = delivery_form();
    messages_.texts.clear();
    EXPECT_NE(form.do_Save_Form_Data(), 0);
    EXPECT_TRUE(messages_.last_holds("Grid has empty data"));
    // The refusal comes before anything is written, so no header is left behind.
    EXPECT_EQ(count("DS_SHIPMENT_TRANS_TBL"), 0);
}

TEST_P(Status_Doc_Form_Test, EveryKindIsRegisteredUnderItsClassName) {
    Register_DS_Ship_Forms();
    // The class name is added to the failure text, so a missing registration can be told from the
    // others in the loop.
    for (const T_Status_Doc_Member& member : Status_Doc_Members())
        EXPECT_TRUE(plat::Class_Registry::Global().Is_Registered(std::string(member.Class_Name)))
            << member.Class_Name;
}

INSTANTIATE_TEST_SUITE_P(Backends, Status_Doc_Form_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
