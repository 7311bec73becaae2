// Offscreen tests of the invoice form on SQLite and MariaDB over the direct-selling fixture: the
// cash invoice opens from its class with the start values and the start's switches, a
// non-administrator loses modify and delete, an existing invoice loads with its lines, colours
// and stock voucher, the loading rules (centre, module, posted, return, package, credit
// shipment), the same number typed again, the clear, and the exchange mode.
#include "invoices/desktop/abs_inv_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text_basics.h"
#include "tests/directsales/desktop/ds_layout_test_support.h"
#include "tests/invoices/desktop/abs_inv_form_fixture.h"
#include "ui/controls/edit_controls.h"
#include "ui/grids/grid_column.h"

namespace qzv::test {
namespace {

// The cash invoice opens by its class name with its id and the abstract form's captions, its
// start values, its line grid, and the exchange buttons and optional controls hidden.
TEST_P(Abs_Inv_Form_Test, TheCashInvoiceOpensFromItsClassWithItsStartValues) {
    TD_E_ABS_INV& form = open();
    EXPECT_NE(dynamic_cast<TD_E_CA_INV*>(&form), nullptr);
    EXPECT_EQ(form.Name(), "D_E_CA_INV");
    EXPECT_EQ(form.Properties()->Id(), "D_E_CA_INV");
    EXPECT_EQ(form.Properties()->Caption().LText(), "Abstract Invoice");
    EXPECT_EQ(form.Properties()->Caption().AText(), "الفواتير");
    struct Start_Value {
        const char* id;
        const char* value;
    };
    for (const Start_Value& v :
         {Start_Value{"FLAG_TYPE", "CA"}, Start_Value{"VOU_SIGN", "1"}, Start_Value{"LOC_ID", "1"},
          Start_Value{"STORE_ID", Store_Id}, Start_Value{"DOC_DATE", "2026-03-14"},
          Start_Value{"SHIFT_ID", "SH1"}, Start_Value{"DOC_ID", ""}})
        EXPECT_EQ(form.Ctrl_Text(v.id), v.value) << v.id;
    EXPECT_EQ(form.Ctrl("DOC_ID")->Dict_ID(), "AR_CASH_INV");
    EXPECT_EQ(form.Ctrl("DOC_ID")->Tbl_Key_Order(), 2);
    EXPECT_EQ(form.Ctrl("FLAG_TYPE")->Tbl_Key_Order(), 1);
    EXPECT_FALSE(form.Ctrl("NET_AFTER_TAX")->Saved2Disk());
    EXPECT_TRUE(form.Ctrl("NET_VAL")->Saved2Disk());
    for (const char* id :
         {"Change_OK_Btn", "Change_Cancel_Btn", "Offer_for_item_Btn", "Change_Program_Btn"})
        EXPECT_FALSE(form.Button(id)->Visible()) << id;
    EXPECT_TRUE(form.Button("Offer_BP_Btn")->Visible());
    for (const char* id : {"SO_ID", "INV_ADD_TAX", "NET_AFTER_TAX", "DS_SHIPMENT"})
        EXPECT_EQ(form.Ctrl(id)->Ctrl_Mode(), CONTROL_IS_HIDDEN) << id;
    EXPECT_EQ(form.Ctrl("DOC_ID")->Ctrl_Mode(), CONTROL_IS_EDITED);
    O_Grid* grid = form.Items_Grid();
    ASSERT_NE(grid, nullptr);
    EXPECT_GE(grid->Max_Entry_Lines(), 350);
    EXPECT_EQ(grid->get_column_by_id("ITEM_ID")->Dict_ID(), "ST_ITEM");
    EXPECT_EQ(grid->get_column_by_id("TOTAL_PRICE")->Fld_Name(), "NET_TOTAL");
    EXPECT_EQ(grid->get_column_by_id("ITEM_PRICE")->Master_Ctrl_ID(), "ITEM_ID");
    EXPECT_FALSE(grid->get_column_by_id("ITEM_PRICE")->Saved2Disk());
    // Classification is off by default: its columns read and save nothing.
    EXPECT_EQ(grid->get_column_by_id("DS_ITEM_CLASSIFY1")->Fld_Name(), "");
    EXPECT_EQ(grid->get_column_by_id("DS_ITEM_CLASSIFY1")->Master_Ctrl_ID(), "");
    EXPECT_EQ(form.IS_CHANGE_Inv, Logic_False);
    EXPECT_EQ(form.F_Check_Duplicate, Logic_True);
    EXPECT_TRUE(form.f_check_balance);
    EXPECT_NE(form.F_DS_program_Offer_List, nullptr);
    EXPECT_NE(form.F_DS_Offer_for_item_list, nullptr);
    EXPECT_EQ(form.F_DS_Offer_BP_List, nullptr);
    EXPECT_EQ(form.Check_Payments(), Logic_True);
    EXPECT_EQ(form.Can_Change_Distr(), Logic_True);
}

// The order, tax and classification switches show their controls and keep the columns.
TEST_P(Abs_Inv_Form_Test, TheStartsSwitchesShowTheirControls) {
    param("DS_SHOW_ORDER_IN_INVOICE", "NO", "1");
    param("DS_SHOW_TAX_IN_INVOICE", "NO", "1");
    param("DS_USE_ITEM_CLASSIFY", "NO", "1");
    TD_E_ABS_INV& form = open();
    EXPECT_EQ(form.Ctrl("SO_ID")->Ctrl_Mode(), CONTROL_IS_EDITED);
    for (const char* id : {"ORDER_ADD_USER_CTRL", "INV_ADD_TAX", "NET_AFTER_TAX"})
        EXPECT_EQ(form.Ctrl(id)->Ctrl_Mode(), CONTROL_IS_DISPLAYED_NON_STOP) << id;
    EXPECT_EQ(form.Items_Grid()->get_column_by_id("DS_ITEM_CLASSIFY1")->Fld_Name(),
              "DS_ITEM_CLASSIFY1");
}

// Every shown header box says what it holds, none covers another, and the shown line columns
// fit the grid: the
// cursor reaching the last one (the gift tick) leaves the item column whole, in both languages
// and on the return form with its mark column too.
TEST_P(Abs_Inv_Form_Test, ShownBoxesAreCaptionedAndTheLinesFitTheGrid) {
    TD_E_ABS_INV& cash = open();
    Register_DS_Forms();
    auto* made = plat::Class_Registry::Global().Create("TD_E_RC_INV", nullptr);
    forms_.emplace_back(made);
    auto* ret = dynamic_cast<TD_E_ABS_INV*>(made);
    ASSERT_NE(ret, nullptr);
    ret->set_session_id(sid_);
    ret->force_Start_Form();
    for (TD_E_ABS_INV* form : {&cash, ret}) {
        for (T_Language language : {LATIN, ARABIC}) {
            SCOPED_TRACE(std::string(form->Name()) + (language == LATIN ? " Latin" : " Arabic"));
            form->set_Language(language);
            for (plat::Control* child : form->Controls()) {
                auto* edit = dynamic_cast<O_PreEDIT*>(child);
                if (edit == nullptr || edit->Is_Hidden() == Logic_True) continue;
                EXPECT_FALSE(Trim_Text(edit->Ctrl_Caption(language)).empty()) << edit->ID();
            }
            for (const std::string& fault : DS_Layout_Faults(*form, form->Controls()))
                ADD_FAILURE() << fault;
            O_Grid* grid = form->Items_Grid();
            EXPECT_FALSE(grid->Grid_Scroll_Horizontal());
            for (int col = 0; col < grid->columncount(); ++col)
                if (grid->get_column(col)->ID() == "IS_GIFT") grid->set_Last_Visible_Col(col);
            EXPECT_EQ(grid->get_column_by_id("ITEM_ID")->Width(),
                      grid->get_column_by_id("ITEM_ID")->Col_Width());
            // Buttons take the captions' font on a language change: each stays as wide as its
            // caption in either language.
            for (const char* id : {"Offer_BP_Btn", "Remove_Program_Items_Btn",
                                   "Remove_ACtivation_Items_Btn", "SHOW_PROGRAM_BTN"})
                EXPECT_GE(form->Button(id)->Width(), form->Button(id)->Captions_Width()) << id;
        }
    }
}

// A non-administrator never gets modify or delete, whatever the record.
TEST_P(Abs_Inv_Form_Test, ANonAdministratorLosesModifyAndDelete) {
    header("CA", "10000001");
    Current_User().F_Local_User_Type = utNORMAL_USER;
    TD_E_ABS_INV& form = open();
    EXPECT_EQ(form.get_perm_item(ptUPD_PERM), Logic_False);
    EXPECT_EQ(form.get_perm_item(ptDEL_PERM), Logic_False);
    ASSERT_EQ(type_doc_id(form, "CA", "10000001"), Logic_True);
    EXPECT_EQ(form.RecExist(), Logic_True);
    EXPECT_FALSE(enabled(form, "SYS_BTN_MODIFY"));
    EXPECT_FALSE(enabled(form, "SYS_BTN_DELETE"));
}

// An existing invoice loads with its lines, the COUNTER colour of each line's kind, its stock
// voucher and both buttons; typing the same number again does not reload it.
// The record moves of a cash invoice form keep to cash invoices: the returns and credit
// invoices of the same table lie between and after them.
TEST_P(Abs_Inv_Form_Test, RecordMovesKeepToTheFormsInvoiceType) {
    header("CA", "10000001");
    header("RC", "10000002");
    header("CA", "10000003");
    header("CR", "10000004");
    TD_E_ABS_INV& form = open();
    ASSERT_EQ(form.Last_Record(""), 0);
    EXPECT_EQ(form.Ctrl_Text("FLAG_TYPE") + form.Ctrl_Text("DOC_ID"), "CA10000003");
    ASSERT_EQ(form.Prev_Record(""), 0);
    EXPECT_EQ(form.Ctrl_Text("FLAG_TYPE") + form.Ctrl_Text("DOC_ID"), "CA10000001");
    ASSERT_EQ(form.Next_Record(""), 0);
    EXPECT_EQ(form.Ctrl_Text("DOC_ID"), "10000003");
    EXPECT_EQ(form.Next_Record(""), -1103);
}

TEST_P(Abs_Inv_Form_Test, AnExistingInvoiceLoadsWithItsLines) {
    header("CA", "10000001");
    line("CA", "10000001", "0001", "I14", "0");
    line("CA", "10000001", "0002", "I105", "7", "OFFER7");
    line("CA", "10000001", "0003", "INS", "5");
    insert_row("ST_TRANS_HEADERS_TBL",
               {{"TRANS_TYPE", "SL_IS_SLO_O"}, {"VOU_ID", "V77"}, {"ORG_VOU", "10000001"}});
    TD_E_ABS_INV& form = open();
    ASSERT_EQ(type_doc_id(form, "CA", "10000001"), Logic_True);
    EXPECT_EQ(form.RecExist(), Logic_True);
    EXPECT_EQ(form.Ctrl_Text("DISTR_ID"), "D02");
    EXPECT_EQ(form.Ctrl_Text("STOCK_VOUCHER_ID"), "V77");
    EXPECT_EQ(form.Ctrl_Text("PERIOD_NO"), "003");
    O_Grid* grid = form.Items_Grid();
    ASSERT_GE(grid->Row_Count(), 3);
    EXPECT_EQ(form.Cell_Text("ITEM_ID", 1), "I14");
    EXPECT_EQ(form.Cell_Text("ITEM_ID", 3), "INS");
    O_Column* counter = grid->get_column_by_id("COUNTER");
    EXPECT_EQ(counter->Get_Cell_Info(1)->FColor, clNone);
    EXPECT_EQ(counter->Get_Cell_Info(2)->FColor, 0x8000);
    EXPECT_EQ(counter->Get_Cell_Info(3)->FColor, 0xFFFF);
    EXPECT_EQ(form.Find_Prize_Row("OFFER7"), 2);
    EXPECT_EQ(form.Find_Prize_Row("NONE"), -1);
    EXPECT_TRUE(enabled(form, "SYS_BTN_MODIFY"));
    EXPECT_TRUE(enabled(form, "SYS_BTN_DELETE"));
    EXPECT_EQ(form.Can_Change_Distr(), Logic_False);
    EXPECT_TRUE(messages_.texts.empty());

    outside_.execute("UPDATE " + phys("AR_INV_TBL") + " SET DISTR_ID='D05'");
    ASSERT_EQ(ctrl(form, "DOC_ID").DoValidate(), Logic_True);
    EXPECT_EQ(form.Ctrl_Text("DISTR_ID"), "D02");
}

// Each rule of the loading, with the buttons it leaves and the message it shows.
TEST_P(Abs_Inv_Form_Test, TheLoadingRules) {
    struct Case {
        const char* name;
        const char* type;
        const char* doc_id;
        std::vector<std::pair<std::string, std::string>> header;
        bool loads;
        const char* message;
        bool modify, del;
        const char* extra_shipment = "";
    };
    const std::vector<Case> cases = {
        {"other centre",
         "CA",
         "10000011",
         {{"SL_LOC_ID", "40"}},
         false,
         "Wrong Service center",
         true,
         true},
        {"other module",
         "CA",
         "10000012",
         {{"MODULE_ID", "AR"}},
         false,
         "another module",
         true,
         true},
        {"posted", "CA", "10000013", {{"POSTED", "1"}}, true, "Record was posted", false, false},
        {"returned", "CA", "10000014", {}, true, "This Invoice Has Return Value", false, false},
        // D05's package invoices of March: the later one may only be deleted.
        {"earlier package",
         "CA",
         "10000015",
         {{"DISTR_ID", "D05"}, {"HAS_PACKAGE", "1"}, {"ADD_TIME", "10:00:00"}},
         true,
         "",
         false,
         false},
        {"last package",
         "CA",
         "10000016",
         {{"DISTR_ID", "D05"},
          {"HAS_PACKAGE", "1"},
          {"ADD_TIME", "09:00:00"},
          {"DOC_DATE", "2026-03-20"}},
         true,
         "",
         false,
         true},
        {"other of the period", "CA", "10000019", {{"DISTR_ID", "D05"}}, true, "", false, false},
        {"package of another period",
         "CA",
         "10000020",
         {{"DISTR_ID", "D12"}, {"HAS_PACKAGE", "1"}, {"DOC_DATE", "2026-02-10"}},
         true,
         "",
         false,
         true},
        {"other period than the package",
         "CA",
         "10000022",
         {{"DISTR_ID", "D12"}},
         true,
         "",
         true,
         true},
        {"credit elsewhere", "CR", "10000017", {{"DS_SHIPMENT", "SH9"}}, true, "", false, false},
        {"credit on its shipment",
         "CR",
         "10000018",
         {{"DS_SHIPMENT", "SH9"}},
         true,
         "",
         true,
         true,
         "SH9"},
    };
    header("RC", "10000099", {{"ORG_INV_ID", "10000014"}});
    for (const Case& c : cases) header(c.type, c.doc_id, c.header);
    for (const Case& c : cases) {
        TD_E_ABS_INV& form = make_form();
        if (*c.extra_shipment != '\0') form.set_extra_value("DS_SHIPMENT", c.extra_shipment);
        form.force_Start_Form();
        messages_.texts.clear();
        EXPECT_EQ(type_doc_id(form, c.type, c.doc_id), Bool_To_Logic(c.loads)) << c.name;
        if (*c.message != '\0')
            EXPECT_TRUE(messages_.last_holds(c.message)) << c.name;
        else
            EXPECT_TRUE(messages_.texts.empty()) << c.name;
        if (!c.loads) continue;
        EXPECT_EQ(enabled(form, "SYS_BTN_MODIFY"), c.modify) << c.name;
        EXPECT_EQ(enabled(form, "SYS_BTN_DELETE"), c.del) << c.name;
    }
    // A number the key validation refuses (none is stored under it) shows why.
    TD_E_ABS_INV& form = open();
    messages_.texts.clear();
    EXPECT_EQ(type_doc_id(form, "CA", "10000097"), Logic_False);
    EXPECT_TRUE(messages_.last_holds("Code Does Not Exist In Master File"));
}

// Clearing empties the lines and the remembered items; the change flags go back to '0'.
TEST_P(Abs_Inv_Form_Test, ClearEmptiesTheInvoice) {
    header("CA", "10000001");
    line("CA", "10000001", "0001", "I14", "0");
    TD_E_ABS_INV& form = open();
    ASSERT_EQ(type_doc_id(form, "CA", "10000001"), Logic_True);
    form.F_Inv_Items_List.add("I14");
    form.F_Change_Flag = Logic_True;
    form.Do_Clear_Form();
    EXPECT_EQ(form.RecExist(), Logic_False);
    EXPECT_EQ(form.Ctrl_Text("DOC_ID"), "");
    EXPECT_EQ(form.Ctrl_Text("DISTR_ID"), "");
    EXPECT_EQ(form.Items_Grid()->Empty_Data(), Logic_True);
    EXPECT_EQ(form.F_Inv_Items_List.count(), 0);
    EXPECT_EQ(form.F_Change_Flag, Logic_False);
    EXPECT_EQ(form.Ctrl_Text("FLAG_TYPE"), "CA");
}

// Driven by an exchange document: the offer and remark controls and the tool bar are hidden,
// the number, date and distributor cannot be changed, the grid is kept on clear, the offer date
// stays the exchange's, and the answers set CHANGE_Inv_Ok.
TEST_P(Abs_Inv_Form_Test, TheExchangeMode) {
    header("CR", "10000021");
    line("CR", "10000021", "0001", "I14", "0");
    TD_E_ABS_INV& form = make_form();
    form.IS_CHANGE_Inv = Logic_True;
    form.set_extra_value("DS_SHIPMENT", "");
    form.force_Start_Form();
    EXPECT_EQ(form.Ctrl("INV_OFFER")->Ctrl_Mode(), CONTROL_IS_HIDDEN);
    EXPECT_EQ(form.Ctrl("REMARKS")->Ctrl_Mode(), CONTROL_IS_HIDDEN);
    EXPECT_EQ(form.Ctrl("DOC_ID")->Ctrl_Mode(), CONTROL_IS_DISPLAYED_NON_STOP);
    EXPECT_FALSE(form.Panel()->Visible());
    EXPECT_FALSE(form.release_On_Close());
    EXPECT_FALSE(form.Button("Offer_BP_Btn")->Visible());
    EXPECT_FALSE(form.Button("Remove_Program_Items_Btn")->Visible());
    EXPECT_TRUE(form.Button("Offer_for_item_Btn")->Visible());
    EXPECT_EQ(ctrl(form, "DOC_DATE").DoPreValidate(), Logic_False);
    EXPECT_EQ(ctrl(form, "DISTR_ID").DoPreValidate(), Logic_False);

    ASSERT_EQ(type_doc_id(form, "CR", "10000021"), Logic_True);
    ASSERT_GE(form.Items_Grid()->Row_Count(), 1);
    form.Items_Grid()->Do_Clear_Grid(nullptr);
    EXPECT_EQ(form.Cell_Text("ITEM_ID", 1), "I14");

    ctrl(form, "OFFER_CALC_DATE").set_AsText("2026-03-01");
    form.Set_OFFER_CALC_DATE();
    std::string date;
    form.Get_Offer_Date(date);
    EXPECT_EQ(date, "2026-03-01");
    form.IS_CHANGE_Inv = Logic_False;
    form.Set_OFFER_CALC_DATE();
    form.Get_Offer_Date(date);
    EXPECT_EQ(date, "2026-03-14");
    form.IS_CHANGE_Inv = Logic_True;

    // A credit invoice without its shipment stays open.
    form.Button("Change_OK_Btn")->Click();
    EXPECT_EQ(form.CHANGE_Inv_Ok, Logic_True);
    EXPECT_TRUE(messages_.last_holds("Empty Shipment Code"));
    form.Button("Change_Cancel_Btn")->Click();
    EXPECT_EQ(form.CHANGE_Inv_Ok, Logic_False);
}

INSTANTIATE_TEST_SUITE_P(Backends, Abs_Inv_Form_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
