// Offscreen tests of the distributor form on SQLite and MariaDB over the direct-selling fixture:
// a new distributor saved with an empty id under a sponsor gets the prefix's first id, his place,
// code, level, join month, starter kit (a row short of stock left out) and a cash or credit fees
// invoice; an id another station stores first is drawn again; a registration deeper than the
// code holds is refused with its message; a typed id without the branch prefix leaves nothing
// stored; the name, telephone and identity checks; a loaded distributor with sons cannot be
// deleted, one without sons is deleted with his extra row; the start's set-up; the controls on
// the two pages; the identity number's length; the form printed as its window shows, its
// captions as text, over the pages a taller window needs.
#include "directsales/desktop/distr_form.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "core/message_table.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "data/physical_table_names.h"
#include "data/sessions.h"
#include "data/table_registry.h"
#include "data/users_groups.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/session_dictionaries.h"
#include "directsales/desktop/distr_extra_form.h"
#include "directsales/desktop/ds_form_classes.h"
#include "directsales/desktop/ds_sys_params_form.h"
#include "directsales/kernel/distr_registration.h"
#include "directsales/kernel/distr_status.h"
#include "directsales/kernel/document_setup.h"
#include "directsales/kernel/ds_master_dicts.h"
#include "directsales/kernel/ds_module_state.h"
#include "directsales/kernel/icode.h"
#include "directsales/kernel/sa_params.h"
#include "invoices/ds_abs_inv.h"
#include "platform/gui/class_registry.h"
#include "platform/gui/pictures.h"
#include "platform/gui/printer.h"
#include "reports/engine/desktop/printer_helpers.h"
#include "tests/directsales/desktop/ds_layout_test_support.h"
#include "tests/directsales/kernel/ds_fixture.h"
#include "tests/output/layout_fakes.h"
#include "tests/shell/password_test_support.h"
#include "tests/ui/grids/grid_test_support.h"
#include "ui/controls/buttons.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/combo_boxes.h"
#include "ui/controls/edit_controls.h"
#include "ui/controls/open_forms.h"
#include "ui/controls/page_control.h"
#include "ui/controls/radio_group.h"
#include "ui/forms/tool_bars.h"

namespace qzv::test {
namespace {

namespace fs = std::filesystem;

class Distr_Form_Test : public DS_Fixture_Test {
protected:
    void SetUp() override {
        DS_Fixture_Test::SetUp();
        if (HasFatalFailure()) return;
        Main_Data().env_type = etdesktop;
        // The program's user is an administrator; the session itself holds no user type, as
        // in the program after its log-in.
        kept_user_type_ = Current_User().F_Local_User_Type;
        Current_User().F_Local_User_Type = utADMIN_USER;
        Get_Basic_Session(sid_)->user_type.clear();
        ASSERT_EQ(DS_Master_Dicts_Start(), 0);
        for (std::string_view type : {"CA", "CR"}) {
            if (Get_Module_Dict_List().Get_By_Id(Inv_Type_Dict_Id(type)) != nullptr) continue;
            auto dict = New_Dict();
            Set_Invoice_Dict(*dict, Inv_Type_Dict_Id(type));
            Get_Module_Dict_List().Add(dict.release());
        }
        for (const auto& [id, value] :
             {std::pair{"DS_BRANCH_PREFIX", "01"}, std::pair{"SA_DEF_ST", Store_Id},
              std::pair{"SA_DEF_SL_LOC", "1"}, std::pair{"DS_REG_FEES", "100"},
              std::pair{"DS_NEW_DISTR_FEES_ITEM", "INS"}, std::pair{"DS_ALLOW_STARTER_KIT", "1"},
              std::pair{"DS_STARTER_KIT_PACKAGE", "K1"}})
            param(id, "NO", value);
        // The kit: two of I14 (five in stock) and three of I105 (none in stock).
        insert_row("DS_PACKAGE_UNIT_TBL", {{"PACKAGE_UNIT_ID", "K1"}, {"LNAME", "Kit"}});
        insert_row("DS_PACKAGE_UNIT_ITEMS_TBL",
                   {{"PACKAGE_UNIT_ID", "K1"}, {"COUNTER", "1"}, {"ITEM_ID", "I14"}, {"QTY", "2"}});
        insert_row(
            "DS_PACKAGE_UNIT_ITEMS_TBL",
            {{"PACKAGE_UNIT_ID", "K1"}, {"COUNTER", "2"}, {"ITEM_ID", "I105"}, {"QTY", "3"}});
        insert_row("ST_TRANS_DETAILS_TBL", {{"TRANS_TYPE", "ST_RC_STI_I"},
                                            {"VOU_ID", "R1"},
                                            {"STORE_ID", Store_Id},
                                            {"ITEM_ID", "I14"},
                                            {"QTY", "5"},
                                            {"VOU_SIGN", "1"}});
        // A sponsor of the branch: his son at order 1 belongs to another branch.
        insert_row("DS_DISTR_TBL", {{"DISTR_ID", "010000"},
                                    {"SERVICE_CENTER", "1"},
                                    {"DISTR_LEVEL", "1"},
                                    {"DISTR_ORDER", "1"},
                                    {"ICODE", "01002"}});
        insert_row("DS_DISTR_TBL", {{"DISTR_ID", "020001"},
                                    {"SPONSOR_ID", "010000"},
                                    {"SERVICE_CENTER", "1"},
                                    {"DISTR_LEVEL", "2"},
                                    {"DISTR_ORDER", "1"},
                                    {"ICODE", "0100201001"}});
        Set_Message_Presenter(&messages_);
    }
    void TearDown() override {
        Set_Message_Presenter(nullptr);
        form_.reset();
        Current_User().F_Local_User_Type = kept_user_type_;
        if (Get_Session_Transaction_Depth(sid_) > 0) Force_End_Session_Transaction(sid_);
        Free_Session_Dict_Lists(sid_);
        Get_Module_Dict_List().clear_data();
        DS_Master_Dicts_End();
        DS_Fixture_Test::TearDown();
    }

    // The form opened by its class name as the menu opens it, started.
    TB_DS_DISTR& open() {
        // The program's start: the parameters loaded, then the documents numbered under the
        // branch prefix.
        Load_DS_Params_And_Srv_Center(sid_);
        Set_DS_Dicts_Numbering(sid_);
        Register_DS_Forms();
        form_.reset(dynamic_cast<TB_DS_DISTR*>(
            plat::Class_Registry::Global().Create("TB_DS_DISTR", nullptr)));
        EXPECT_NE(form_.get(), nullptr);
        form_->set_session_id(sid_);
        form_->Activate_Form();
        // The rights the menu entry gives a user with full access; the start may take them away.
        for (T_Perm_Type right : {ptADD_PERM, ptUPD_PERM, ptDEL_PERM})
            form_->set_perm_item(right, Logic_True);
        form_->Start_Form();
        form_->Clear_Form();
        return *form_;
    }
    O_Control* ctrl(const char* id) const {
        if (O_Control* c = form_->Ctrl(id)) return c;
        return dynamic_cast<O_Control*>(form_->Find_Component(id));
    }
    T_Logic enter(const char* id, const std::string& value) {
        ctrl(id)->set_AsText(value);
        return ctrl(id)->DoValidate();
    }
    // A new distributor under 010000 with a name and the fees paid as given (0 cash, 1 credit).
    void fill_new(int fees_type) {
        ASSERT_EQ(enter("LONG_NAME", "Ahmed Ali"), Logic_True) << messages_.texts.back();
        ctrl("SPONSOR_ID")->set_AsText("010000");
        static_cast<o_radiogroupbox*>(ctrl("FEES_TYPE"))->set_RadioChecked(fees_type);
    }
    std::string value(const std::string& table, const std::string& column,
                      const std::string& where) {
        auto r = outside_.open_query("SELECT " + column + " AS V FROM " + phys(table) + " WHERE " +
                                     where);
        return r->eof() ? "(none)" : r->value("V").as_text();
    }

    plat::Owned<TB_DS_DISTR> form_;
    Recorded_Messages messages_;
    T_User_Type kept_user_type_ = utNORMAL_USER;
};

// An empty id with prefix "01": the first id of the prefix, the sponsor's next order, code and
// level, the join month, the kit voucher without the row short of stock, and a cash invoice with
// the fees paid; the same with credit writes a "CR" invoice.
TEST_P(Distr_Form_Test, ANewDistributorIsPlacedNumberedAndInvoiced) {
    TB_DS_DISTR& form = open();
    EXPECT_EQ(ctrl("DISTR_STATUS")->AsText(), "N");
    EXPECT_EQ(ctrl("SERVICE_CENTER")->AsText(), "1");
    EXPECT_EQ(ctrl("REG_FEES")->AsNum(), 100);
    fill_new(0);
    ASSERT_EQ(form.do_Save_Form_Data(), 0);
    const std::string id = "010001";
    EXPECT_EQ(form.Key()->AsText(), id);
    // The id the save gave is told.
    EXPECT_NE(std::find(messages_.texts.begin(), messages_.texts.end(), "Saved With No :" + id),
              messages_.texts.end())
        << messages_.texts.back();
    EXPECT_EQ(row_of(id), "0100201002 2 2");
    const std::string where = "DISTR_ID='" + id + "'";
    EXPECT_EQ(value("DS_DISTR_TBL", "PAID_FEES", where).substr(0, 3), "100");
    const std::string year_status = value("DS_DISTR_TBL", "YEAR_STATUS", where);
    const int month = Distr_Join_Month(sid_, ctrl("JOIN_DATE")->AsDate());
    ASSERT_EQ(year_status.size(), 12u);
    EXPECT_EQ(year_status[static_cast<size_t>((month - 1) % 12)], 'N') << year_status;
    // The kit voucher takes the distributor's id, or the next number of the stock-issue
    // dictionary once the document dictionaries are registered.
    const std::string kit = value("DS_DISTR_TBL", "KIT_ST_VOU_ID", where);
    ASSERT_FALSE(Trim_Text(kit).empty());
    EXPECT_EQ(count("ST_TRANS_DETAILS_TBL", "TRANS_TYPE='ST_IS_STO_O' AND VOU_ID='" + kit + "'"),
              1);
    EXPECT_EQ(value("ST_TRANS_HEADERS_TBL", "LDESCR", "VOU_ID='" + kit + "'"),
              "Starter Kit For Distr No : " + id);
    EXPECT_EQ(count("AR_INV_TBL", "DISTR_ID='" + id + "' AND FLAG_TYPE='CA'"), 1);
    EXPECT_EQ(value("AR_INV_TBL", "LREMARKS", where), "Distr. Fees Invoice");
    // The start's numbering set-up gives the fees invoice the branch prefix.
    EXPECT_EQ(value("AR_INV_TBL", "DOC_ID", where).substr(0, 2), "01");

    form.Clear_Form();
    fill_new(1);
    ASSERT_EQ(form.do_Save_Form_Data(), 0);
    EXPECT_EQ(form.Key()->AsText(), "010002");
    EXPECT_EQ(count("AR_INV_TBL", "DISTR_ID='010002' AND FLAG_TYPE='CR'"), 1);
    EXPECT_EQ(value("DS_DISTR_TBL", "PAID_FEES", "DISTR_ID='010002'").substr(0, 1), "0");
}

// A sponsor whose code fills its column: his new son's code would not fit, so the save is
// refused with the message of a tree too deep and nothing is stored (no code is ever cut).
TEST_P(Distr_Form_Test, ARegistrationDeeperThanTheCodeHoldsIsRefusedWithItsMessage) {
    std::string full;
    while (full.size() < ICode_Max_Length) full += "01002";
    outside_.execute("UPDATE " + phys("DS_DISTR_TBL") + " SET ICODE = '" + full +
                     "' WHERE DISTR_ID = '010000'");
    TB_DS_DISTR& form = open();
    fill_new(0);
    messages_.texts.clear();
    EXPECT_NE(form.do_Save_Form_Data(), 0);
    const auto told = [this](const std::string& text) {
        return std::any_of(
            messages_.texts.begin(), messages_.texts.end(),
            [&](const std::string& shown) { return shown.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(told(Get_Message_LText(ICode_Too_Deep_Msg)) ||
                told(Get_Message_AText(ICode_Too_Deep_Msg)))
        << (messages_.texts.empty() ? "" : messages_.texts.back());
    EXPECT_EQ(count("DS_DISTR_TBL", "SPONSOR_ID = '010000'"), 1);
    EXPECT_EQ(count("AR_INV_TBL"), 0);
}

// The fees invoice prints its layout "DISTR_INVOICE" filled from the invoice's row and the fees
// item.
TEST_P(Distr_Form_Test, TheFeesInvoicePrintsItsLayout) {
    const std::filesystem::path folder = std::filesystem::path(Get_Session_Path(sid_)) / "PrePrn";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "DISTR_INVOICE.ini")
        << "[MAIN]\nBIDIMODE=LEFT\n[DOC_ID]\nX=1\nY=1\nW=90\nH=9\n"
           "[DISTR_ID]\nX=1\nY=20\nW=90\nH=9\n[ITEM_ID]\nX=1\nY=40\nW=90\nH=9\n";
    std::vector<std::string> texts;
    struct Keeping : test::Recording_Device {
        explicit Keeping(std::vector<std::string>& t) : texts(t) {}
        ~Keeping() override {
            for (const test::Drawn& d : Items) texts.push_back(d.Text);
        }
        std::vector<std::string>& texts;
    };
    Set_Layout_Device_Maker(
        [&](T_Printing_Device) { return std::unique_ptr<Layout_Device>(new Keeping(texts)); });
    TB_DS_DISTR& form = open();
    fill_new(0);
    const bool saved = form.do_Save_Form_Data() == 0;
    Set_Layout_Device_Maker(nullptr);
    ASSERT_TRUE(saved);
    const std::string doc_id = value("AR_INV_TBL", "DOC_ID", "DISTR_ID='010001'");
    EXPECT_EQ(texts, (std::vector<std::string>{Trim_Text(doc_id), "010001", "INS"}));
}

// Without a fees item in the parameters the distributor is saved and no fees invoice (of an
// empty line, using up a number) is written.
TEST_P(Distr_Form_Test, WithoutAFeesItemNoFeesInvoiceIsWritten) {
    outside_.execute("DELETE FROM " + phys("S_PARAM_TBL") +
                     " WHERE PARAM_ID = 'DS_NEW_DISTR_FEES_ITEM'");
    TB_DS_DISTR& form = open();
    fill_new(0);
    ASSERT_EQ(form.do_Save_Form_Data(), 0) << messages_.texts.back();
    EXPECT_EQ(count("DS_DISTR_TBL", "DISTR_ID='010001'"), 1);
    EXPECT_EQ(count("AR_INV_TBL"), 0);
}

// The program started without a prefix; the operator then gives the system parameters a
// default service centre: the next distributor and his fees invoice are numbered and checked
// under the new prefix without a restart (the invoice refused the save with 20056 before).
TEST_P(Distr_Form_Test, APrefixSavedAfterTheStartNumbersTheNextDistributorAndHisInvoice) {
    outside_.execute("DELETE FROM " + phys("S_PARAM_TBL") +
                     " WHERE PARAM_ID IN ('DS_BRANCH_PREFIX','SA_DEF_SL_LOC')");
    TB_DS_DISTR& form = open();
    EXPECT_EQ(DS_Branch_Prefix(), "");
    plat::Owned<TDS_SYS_PARAMS> params{plat::Make<TDS_SYS_PARAMS>(nullptr)};
    params->set_session_id(sid_);
    params->set_release_On_Close(false);
    params->Start_Form(nullptr);
    params->Ctrl("DS_DEF_SRV_CENTER")->set_AsText("01");
    ASSERT_EQ(params->do_Save_Form_Data(), 0);
    ASSERT_EQ(DS_Branch_Prefix(), "01");
    form.Clear_Form();
    fill_new(0);
    ASSERT_EQ(form.do_Save_Form_Data(), 0) << messages_.texts.back();
    const std::string id = form.Key()->AsText();
    EXPECT_EQ(id.substr(0, 2), "01");
    EXPECT_EQ(value("AR_INV_TBL", "DOC_ID", "DISTR_ID='" + id + "'").substr(0, 2), "01");
}

// An open shipment form (a stand-in of form id "T_DS_SHIPMENT" showing SH1): the new distributor
// takes its shipment and pays on credit, and his fees invoice joins its "INV_Grid" once.
TEST_P(Distr_Form_Test, TheFeesInvoiceJoinsTheOpenShipmentForm) {
    insert_row("DS_SHIPMENT_TBL", {{"DS_SHIPMENT", "SH1"}, {"SHIPMENT_STATUS", "1"}});
    plat::Owned<O_DEForm> shipment{plat::Make<O_DEForm>(nullptr)};
    shipment->set_session_id(sid_);
    shipment->set_Id("T_DS_SHIPMENT");
    auto* shown = plat::Make<O_EDIT>(shipment.get());
    shown->set_Name("DS_Shipment");
    shown->set_Parent(shipment.get());
    shown->set_AsText("SH1");
    auto* grid = plat::Make<O_Grid>(shipment.get());
    grid->set_Name("INV_Grid");
    grid->set_Parent(shipment.get());
    std::vector<std::string> entered;
    Add_Test_Column(grid, shipment.get(), "INV_DOC_ID")->On_Valid = [&entered](O_Column* column,
                                                                               int row, T_Logic&) {
        entered.push_back(column->Get_AsText(row));
    };
    grid->Init_Data();
    Add_Open_Form(shipment.get());
    TB_DS_DISTR& form = open();
    EXPECT_EQ(form.Shipment_Form(), shipment.get());
    EXPECT_EQ(ctrl("DS_SHIPMENT")->AsText(), "SH1");
    EXPECT_EQ(ctrl("FEES_TYPE")->AsText(), "1");
    ASSERT_EQ(enter("LONG_NAME", "Ahmed Ali"), Logic_True);
    ctrl("SPONSOR_ID")->set_AsText("010000");
    ASSERT_EQ(form.do_Save_Form_Data(), 0) << messages_.texts.back();
    const std::string inv = value("AR_INV_TBL", "DOC_ID", "DISTR_ID='010001' AND FLAG_TYPE='CR'");
    EXPECT_EQ(value("AR_INV_TBL", "DS_SHIPMENT", "DOC_ID='" + inv + "'"), "SH1");
    EXPECT_EQ(entered, std::vector<std::string>{inv});
    Remove_Open_Form(shipment.get());
}

// Another station stores the id this save drew (another distributor registered at the same
// moment): the save draws the next id at the insert of the row, and the kit and the fees invoice
// go to the id saved.
TEST_P(Distr_Form_Test, AnIdAnotherStationStoresFirstIsDrawnAgain) {
    TB_DS_DISTR& form = open();
    fill_new(0);
    const auto draw = form.Draw_Key_Event;
    ASSERT_TRUE(draw);
    int draws = 0;
    form.Draw_Key_Event = [&](O_CustomControl& key) {
        const int drawn = draw(key);
        if (draws++ > 0) return drawn;
        const std::string id = key.asValue()->AsText();
        // On SQLite, which lets one station write at a time, on the save's own connection.
        if (GetParam() == "mariadb")
            outside_.execute("INSERT INTO " + phys("DS_DISTR_TBL") +
                                 " (S_SERIAL, DISTR_ID, SERVICE_CENTER, ICODE) "
                                 "VALUES ('RIVAL', :ID, '1', '0109')",
                             {{"ID", id}});
        else
            insert_row("DS_DISTR_TBL",
                       {{"DISTR_ID", id}, {"SERVICE_CENTER", "1"}, {"ICODE", "0109"}});
        return drawn;
    };
    ASSERT_EQ(form.do_Save_Form_Data(), 0) << messages_.texts.back();
    EXPECT_EQ(draws, 2);
    const std::string id = "010002";
    EXPECT_EQ(form.Key()->AsText(), id);
    EXPECT_EQ(value("DS_DISTR_TBL", "ICODE", "DISTR_ID='010001'"), "0109");
    const std::string where = "DISTR_ID='" + id + "'";
    EXPECT_EQ(value("DS_DISTR_TBL", "SPONSOR_ID", where), "010000");
    const std::string kit = value("DS_DISTR_TBL", "KIT_ST_VOU_ID", where);
    EXPECT_EQ(value("ST_TRANS_HEADERS_TBL", "LDESCR", "VOU_ID='" + kit + "'"),
              "Starter Kit For Distr No : " + id);
    EXPECT_EQ(count("AR_INV_TBL", where + " AND FLAG_TYPE='CA'"), 1);
}

// A typed id without the branch prefix fails after the row was written: nothing stays.
TEST_P(Distr_Form_Test, AnIdWithoutTheBranchPrefixLeavesNothingStored) {
    TB_DS_DISTR& form = open();
    fill_new(0);
    form.Key()->set_AsText("990001");
    EXPECT_NE(form.do_Save_Form_Data(), 0);
    bool told = false;
    for (const std::string& text : messages_.texts)
        told = told || text.find("20057") != std::string::npos;
    EXPECT_TRUE(told);
    EXPECT_EQ(count("DS_DISTR_TBL", "DISTR_ID='990001'"), 0);
    EXPECT_EQ(count("ST_TRANS_HEADERS_TBL"), 0);
    EXPECT_EQ(count("AR_INV_TBL"), 0);
}

// Names: a digit or punctuation refused, Arabic letters and blanks pass, a taken name is told
// and kept; a taken telephone is told, a wrong mobile number refused; a taken identity number
// is kept except in "IND".
TEST_P(Distr_Form_Test, TheFieldChecks) {
    open();
    struct Case {
        const char* id;
        std::string value;
        T_Logic ok;
        const char* told;
    };
    const Case cases[] = {
        {"LONG_NAME", "Ahmed 2", Logic_False, "-1108"},
        {"LONG_NAME", "Ahmed-Ali", Logic_False, "-1108"},
        {"LONG_NAME", "أحمد علي", Logic_True, ""},
        {"LONG_NAME", "Samir Adel", Logic_True, "Name is exist"},
        {"FAMILY_NAME", "Ali.", Logic_False, "-1108"},
        {"TELEPHONE", "0123", Logic_False, "20084"},
        {"TELEPHONE", "01234567890", Logic_True, ""},
        {"TELEPHONE", "01111111111", Logic_True, "Telephone is exist"},
        {"DISTR_IDENT", "ID-7", Logic_True, "Ident. is exist"},
    };
    on_distrs(
        "SET TELEPHONE='01111111111', DISTR_IDENT='ID-7', LNAME='Samir Adel' WHERE DISTR_ID='D03'");
    for (const Case& c : cases) {
        messages_.texts.clear();
        EXPECT_EQ(enter(c.id, c.value), c.ok) << c.id << " " << c.value;
        if (*c.told != '\0') {
            bool told = false;
            for (const std::string& text : messages_.texts)
                told = told || text.find(c.told) != std::string::npos;
            EXPECT_TRUE(told) << c.id << " " << c.value;
        }
    }
    DS_Country() = "IND";
    ctrl("DISTR_IDENT")->set_AsText("");
    EXPECT_EQ(enter("DISTR_IDENT", "ID-7"), Logic_False);
}

// A loaded distributor with sons: his sponsor read-only and the delete off.
TEST_P(Distr_Form_Test, ADistributorWithSonsCannotBeDeleted) {
    insert_row("DS_DISTR_TBL", {{"DISTR_ID", "010005"}, {"LNAME", "Father"}});
    insert_row("DS_DISTR_TBL",
               {{"DISTR_ID", "010006"}, {"SPONSOR_ID", "010005"}, {"LNAME", "Son"}});
    TB_DS_DISTR& form = open();
    ASSERT_EQ(enter("DISTR_ID", "010005"), Logic_True);
    ASSERT_EQ(form.RecExist(), Logic_True);
    EXPECT_FALSE(form.DEForm_ToolBar()->btn_enable("SYS_BTN_DELETE"));
    EXPECT_EQ(ctrl("SPONSOR_ID")->Is_Editable(), Logic_False);
}

// The sales area's name stands beside its id in the form's language: when a distributor with an
// area is loaded, when an id is typed, and empty for an empty id; an unknown area is refused.
TEST_P(Distr_Form_Test, TheSalesAreaNameIsShownBesideItsId) {
    insert_row("AR_SALESAREA_TBL",
               {{"AREA_ID", "A1"}, {"ANAME", "الشمال"}, {"LNAME", "North"}, {"DETAILED", "1"}});
    insert_row("AR_SALESAREA_TBL",
               {{"AREA_ID", "A2"}, {"ANAME", "الجنوب"}, {"LNAME", "South"}, {"DETAILED", "1"}});
    insert_row("DS_DISTR_TBL", {{"DISTR_ID", "010005"}, {"LNAME", "Area"}, {"AREA_ID", "A1"}});
    TB_DS_DISTR& form = open();
    O_Control* name = ctrl("AREA_NAME");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->Parent(), ctrl("AREA_ID")->Parent());
    EXPECT_EQ(name->Is_Editable(), Logic_False);
    ASSERT_EQ(enter("DISTR_ID", "010005"), Logic_True);
    EXPECT_EQ(Trim_Text(name->AsText()), "North");
    form.set_Language(ARABIC);
    EXPECT_EQ(Trim_Text(name->AsText()), "الشمال");
    form.set_Language(LATIN);

    form.Clear_Form();
    EXPECT_EQ(Trim_Text(name->AsText()), "");
    EXPECT_EQ(enter("AREA_ID", "A2"), Logic_True);
    EXPECT_EQ(Trim_Text(name->AsText()), "South");
    messages_.texts.clear();
    EXPECT_EQ(enter("AREA_ID", "A9"), Logic_False);
    EXPECT_FALSE(messages_.texts.empty());
    EXPECT_EQ(enter("AREA_ID", ""), Logic_True);
    EXPECT_EQ(Trim_Text(name->AsText()), "");
}

// The receivables account's name stands beside AR_AC_ID on the second page, from the accounts'
// dictionary: for a loaded distributor and for a typed account.
TEST_P(Distr_Form_Test, TheAccountNameIsShownBesideItsId) {
    auto accounts = New_Dict("AR_ACC");
    accounts->set_Fld_Names_Arab("AR_AC_ID");
    accounts->set_master_Table_Info_Name("AR_AC_TBL");
    accounts->F_Name_AFld_Name = "ANAME";
    accounts->F_Name_LFld_Name = "LNAME";
    Get_Module_Dict_List().Add(accounts.release());
    for (const auto& [id, a_name, l_name] :
         {std::tuple{"1201", "عملاء", "Customers"}, std::tuple{"1202", "موزعون", "Members"}})
        insert_row("AR_AC_TBL", {{"AR_AC_ID", id},
                                 {"ANAME", a_name},
                                 {"LNAME", l_name},
                                 {"DETAILED", "1"},
                                 {"IS_CUST", "1"}});
    insert_row("DS_DISTR_TBL", {{"DISTR_ID", "010005"}, {"LNAME", "Acc"}, {"AR_AC_ID", "1201"}});
    TB_DS_DISTR& form = open();
    O_Control* name = ctrl("AR_AC_NAME");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->Parent(), ctrl("AR_AC_ID")->Parent());
    EXPECT_EQ(name->Is_Editable(), Logic_False);
    EXPECT_FALSE(name->Saved2Disk());
    ASSERT_EQ(enter("DISTR_ID", "010005"), Logic_True);
    EXPECT_EQ(Trim_Text(name->AsText()), "Customers");
    form.set_Language(ARABIC);
    EXPECT_EQ(Trim_Text(name->AsText()), "عملاء");
    form.set_Language(LATIN);
    EXPECT_EQ(enter("AR_AC_ID", "1202"), Logic_True);
    EXPECT_EQ(Trim_Text(name->AsText()), "Members");
}

// A stored distributor given an area is saved again with it.
TEST_P(Distr_Form_Test, AStoredDistributorIsSavedWithHisChanges) {
    insert_row("AR_SALESAREA_TBL",
               {{"AREA_ID", "A1"}, {"ANAME", "الشمال"}, {"LNAME", "North"}, {"DETAILED", "1"}});
    insert_row("DS_DISTR_TBL", {{"DISTR_ID", "010005"},
                                {"LNAME", "Stored"},
                                {"SPONSOR_ID", "010000"},
                                {"SERVICE_CENTER", "1"},
                                {"DISTR_ORDER", "2"},
                                {"ICODE", "0100201002"}});
    TB_DS_DISTR& form = open();
    ASSERT_EQ(enter("DISTR_ID", "010005"), Logic_True);
    ASSERT_EQ(enter("AREA_ID", "A1"), Logic_True);
    messages_.texts.clear();
    EXPECT_EQ(form.do_Save_Form_Data(), 0)
        << (messages_.texts.empty() ? "" : messages_.texts.back());
    EXPECT_EQ(value("DS_DISTR_TBL", "AREA_ID", "DISTR_ID='010005'"), "A1");
    EXPECT_EQ(count("DS_DISTR_TBL", "DISTR_ID='010005'"), 1);
}

// A distributor without sons is deleted from the form, and his extra row with him.
TEST_P(Distr_Form_Test, ADistributorWithoutSonsIsDeletedWithHisExtraRow) {
    insert_row("DS_DISTR_TBL", {{"DISTR_ID", "010005"}, {"LNAME", "Single"}});
    insert_row("DS_DISTR_EXTRA_TBL", {{"DISTR_ID", "010005"}, {"BANK_AC", "B-55"}});
    TB_DS_DISTR& form = open();
    ASSERT_EQ(enter("DISTR_ID", "010005"), Logic_True);
    ASSERT_EQ(form.RecExist(), Logic_True);
    EXPECT_TRUE(form.DEForm_ToolBar()->btn_enable("SYS_BTN_DELETE"));
    EXPECT_EQ(form.Extra_Form()->BANK_AC->AsText(), "B-55");
    EXPECT_EQ(form.Delete_Form_Data(), Logic_True);
    EXPECT_EQ(count("DS_DISTR_TBL", "DISTR_ID='010005'"), 0);
    EXPECT_EQ(count("DS_DISTR_EXTRA_TBL", "DISTR_ID='010005'"), 0);
    EXPECT_EQ(count("DS_DISTR_TBL", "DISTR_ID='010000'"), 1);
}

// The two pages: the A/R account and the payment terms on the second, the rest of the member's
// controls on the first; the shown controls of a page never overlap and stay inside it, with
// the fee tax controls hidden or shown; a hidden control is not seen.
TEST_P(Distr_Form_Test, TheControlsStandOnTheirTwoPages) {
    for (const char* show_tax : {"0", "1"}) {
        param("DS_SHOW_TAX_IN_INVOICE", "NO", show_tax);
        TB_DS_DISTR& form = open();
        auto* pages = dynamic_cast<O_PageControl*>(form.Find_Component("MASTER_PAGES"));
        ASSERT_NE(pages, nullptr);
        EXPECT_EQ(pages->Captions_L(),
                  (std::vector<std::string>{"Basic Information", "A/R - A/P Information"}));
        EXPECT_EQ(pages->Captions_A()[1], "بيانات المقبوضات");
        ASSERT_NE(form.Page(1), nullptr);
        EXPECT_EQ(form.Page(2), nullptr);
        EXPECT_EQ(form.Key()->Parent(), &form);
        for (const char* id : {"AR_AC_ID", "TERMS", "CREDIT_LIMIT", "CREDIT_AMOUNT", "DUE_DAYS"})
            EXPECT_EQ(ctrl(id)->Parent(), form.Page(1)) << id;
        EXPECT_EQ(ctrl("REG_FEES_TAX")->Is_Hidden(), Bool_To_Logic(*show_tax == '0'));
        int shown = 0;
        for (const T_Master_Field& field : form.Member().Fields) {
            O_Control* c = ctrl(field.Id);
            EXPECT_EQ(c->Parent(), form.Page(field.Page)) << field.Id;
            EXPECT_EQ(c->Visible(), c->Is_Hidden() != Logic_True) << field.Id;
            if (c->Visible() && c->Parent() == form.Page(0)) ++shown;
        }
        for (const std::string& fault : DS_Layout_Faults(*form.Page(0), form.Page(0)->Controls()))
            ADD_FAILURE() << fault;
        EXPECT_GT(shown, 25);
    }
}

// The status list shows the status's text in the form's language; in Arabic (mirrored) no
// control of the form's head overlaps another and no caption stays Latin.
TEST_P(Distr_Form_Test, TheStatusShowsItsTextAndTheHeadStaysClearInArabic) {
    TB_DS_DISTR& form = open();
    auto* status = dynamic_cast<O_ComboBox*>(ctrl("DISTR_STATUS"));
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->AsText(), "N");
    EXPECT_EQ(status->text_caption(), Distr_Status_Text(dsNewRecruit, LATIN));
    EXPECT_EQ(status->Items_Count(), 6);

    auto* extra = dynamic_cast<O_UserBtn*>(form.Find_Component("EXTRA_DATA_BTN"));
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(extra->btn_caption(), "Extra Data");

    // As the main window turns its open forms.
    form.Set_Lang(ARABIC);
    EXPECT_EQ(status->text_caption(), Distr_Status_Text(dsNewRecruit, ARABIC));
    EXPECT_EQ(extra->btn_caption(), "بيانات إضافية");
    for (const std::string& fault : DS_Layout_Faults(form, form.Controls())) ADD_FAILURE() << fault;
    for (const std::string& latin : DS_Latin_Captions(form)) ADD_FAILURE() << latin;
}

// What a command writes on its standard output.
std::string Command_Output(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

// The form printed as its window: one page whose texts are the form's captions as text and that,
// rendered at the screen's resolution, holds ink as wide as the window; a window taller than a
// page runs on over the pages it needs.
TEST_P(Distr_Form_Test, TheFormPrintsAsItsWindowShows) {
    TB_DS_DISTR& form = open();
    const fs::path pdf = fs::temp_directory_path() / ("qzv_distr_" + std::to_string(getpid()));
    const std::string quoted = "'" + pdf.string() + "'";
    const auto print = [&] {
        Program_Printer().set_Output_File(pdf.string());
        EXPECT_EQ(form.Send_Form2Printer(), Logic_True);
        End_Program_Printer();
    };
    print();
    const std::string text = Command_Output("pdftotext " + quoted + " -");
    for (const char* caption : {"Distr ID", "Basic Information", "Sponsor ID", "Extra Data"})
        EXPECT_NE(text.find(caption), std::string::npos) << caption << " in\n" << text;
    EXPECT_NE(Command_Output("pdfinfo " + quoted).find("Pages:           1\n"), std::string::npos);
    const std::string png = pdf.string() + "_page";
    const std::string command = "pdftoppm -r " + std::to_string(Screen_PPI_X()) +
                                " -singlefile -png " + quoted + " '" + png + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    plat::Bitmap page;
    ASSERT_TRUE(page.Load_From_File(png + ".png"));
    int right = -1;
    for (int y = 0; y < page.Height(); ++y)
        for (int x = 0; x < page.Width(); ++x)
            if (page.Canvas_().Pixel(x, y) != plat::color::white) right = std::max(right, x);
    EXPECT_NEAR(right + 1, form.Width(), 3);
    fs::remove(png + ".png");

    // A window four pages high: its head on the first page, its status bar on the last.
    form.set_Height(4 * Screen_PPI_Y() * 11);
    print();
    EXPECT_NE(Command_Output("pdfinfo " + quoted).find("Pages:           4\n"), std::string::npos);
    const auto page_text = [&](int number) {
        const std::string n = std::to_string(number);
        return Command_Output("pdftotext -f " + n + " -l " + n + " " + quoted + " -");
    };
    const std::string first = page_text(1);
    const std::string last = page_text(4);
    EXPECT_NE(first.find("Distr ID"), std::string::npos) << first;
    EXPECT_EQ(first.find("New Record"), std::string::npos) << first;
    EXPECT_NE(last.find("New Record"), std::string::npos) << last;
    EXPECT_EQ(last.find("Distr ID"), std::string::npos) << last;
    fs::remove(pdf);
}

// The identity number takes at most its column's 50 characters, or DS_ID_CARD_WIDTH when
// that is smaller.
TEST_P(Distr_Form_Test, TheIdentityNumberTakesNoMoreThanItsColumn) {
    for (const auto& [width, taken] :
         {std::pair{"0", 50u}, std::pair{"14", 14u}, std::pair{"80", 50u}}) {
        param("DS_ID_CARD_WIDTH", "NO", width);
        open();
        auto* ident = dynamic_cast<O_EDIT*>(ctrl("DISTR_IDENT"));
        ASSERT_NE(ident, nullptr);
        for (int i = 0; i < 60; ++i) {
            char32_t key = U'7';
            ident->EDIT()->KeyPress(key);
        }
        EXPECT_EQ(ident->EDIT()->Text().size(), taken) << width;
    }
}

// A user who is no administrator loses update and delete; a fees kind makes FEES_TYPE
// read-only with its index; self-contractors hide the bank account.
TEST_P(Distr_Form_Test, TheStartFollowsTheUserAndTheParameters) {
    Current_User().F_Local_User_Type = utNORMAL_USER;
    param("DS_FEES_TYPE", "NO", "2");
    param("DS_USE_SELF_CONTRACTOR", "NO", "1");
    TB_DS_DISTR& form = open();
    EXPECT_EQ(form.get_perm_item(ptUPD_PERM), Logic_False);
    EXPECT_EQ(form.get_perm_item(ptDEL_PERM), Logic_False);
    EXPECT_EQ(ctrl("FEES_TYPE")->AsText(), "1");
    EXPECT_EQ(ctrl("FEES_TYPE")->Is_Editable(), Logic_False);
    EXPECT_EQ(ctrl("BANK_AC")->Is_Hidden(), Logic_True);
    EXPECT_FALSE(form.Shift_Date().empty());
}

// Opened as the menu opens it for the administrator (full rights, then the start): a stored
// distributor has "Save Modify" and "Delete" on and "Save Add" off, and clicking them saves
// the change and deletes him; a user who is not an administrator finds both off and his
// clicks change nothing.
TEST_P(Distr_Form_Test, TheMenusRightsLeaveModifyAndDeleteToTheAdministrator) {
    insert_row("DS_DISTR_TBL", {{"DISTR_ID", "010005"},
                                {"LNAME", "Stored"},
                                {"SPONSOR_ID", "010000"},
                                {"SERVICE_CENTER", "1"},
                                {"DISTR_ORDER", "2"},
                                {"ICODE", "0100201002"}});
    for (const bool admin : {false, true}) {
        SCOPED_TRACE(admin ? "administrator" : "normal user");
        Current_User().F_Local_User_Type = admin ? utADMIN_USER : utNORMAL_USER;
        Load_DS_Params_And_Srv_Center(sid_);
        Set_DS_Dicts_Numbering(sid_);
        Register_DS_Forms();
        form_.reset(dynamic_cast<TB_DS_DISTR*>(
            plat::Class_Registry::Global().Create("TB_DS_DISTR", nullptr)));
        ASSERT_NE(form_.get(), nullptr);
        TB_DS_DISTR& form = *form_;
        form.set_session_id(sid_);
        form.set_full_permission();
        form.Show_Form_Mode(Logic_False, Logic_True);
        ASSERT_EQ(enter("DISTR_ID", "010005"), Logic_True);
        ASSERT_EQ(form.RecExist(), Logic_True);
        O_DEForm_ToolBar* bar = form.DEForm_ToolBar();
        EXPECT_EQ(bar->btn_enable("SYS_BTN_MODIFY"), admin);
        EXPECT_EQ(bar->btn_enable("SYS_BTN_DELETE"), admin);
        EXPECT_FALSE(bar->btn_enable("SYS_BTN_SAVE"));
        ctrl("NOTES")->set_AsText(admin ? "Changed" : "Refused");
        messages_.texts.clear();
        bar->click_btn("SYS_BTN_MODIFY");
        EXPECT_EQ(value("DS_DISTR_TBL", "NOTES", "DISTR_ID='010005'"), admin ? "Changed" : "")
            << (messages_.texts.empty() ? "" : messages_.texts.back());
        ASSERT_EQ(enter("DISTR_ID", "010005"), Logic_True);
        bar->click_btn("SYS_BTN_DELETE");
        EXPECT_EQ(count("DS_DISTR_TBL", "DISTR_ID='010005'"), admin ? 0 : 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, Distr_Form_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
