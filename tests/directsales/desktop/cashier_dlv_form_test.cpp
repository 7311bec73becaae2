// Offscreen tests of the cashier delivery on SQLite and MariaDB: the fill and a cashier typed by
// hand take the same figures (100 plus 14 tax less a return of 20: 94), cashiers already listed
// are left alone; counting a cashier twice updates his money-set rows and his amount, a held
// set's earlier row stays, a cancelled count changes nothing, a deleted cashier takes his counts
// with him; a new delivery is numbered at save; the saved delivery opens without modify and a
// second delivery of the day shows only what is left.
#include "directsales/desktop/cashier_dlv_form.h"

#include <gtest/gtest.h>

#include <string>

#include "core/dates.h"
#include "core/main_settings.h"
#include "core/text_basics.h"
#include "data/message_boxes.h"
#include "dictionary/data_modules.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/module_registration.h"
#include "directsales/desktop/ds_form_classes.h"
#include "directsales/desktop/money_set_forms.h"
#include "directsales/kernel/ds_document_dicts.h"
#include "directsales/kernel/ds_master_dicts.h"
#include "directsales/kernel/ds_module_state.h"
#include "platform/gui/class_registry.h"
#include "platform/gui/page_control.h"
#include "tests/directsales/kernel/ds_db_fixture.h"
#include "tests/shell/password_test_support.h"
#include "ui/controls/data_control.h"
#include "ui/forms/tool_bars.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv::test {
namespace {

// Drives the cashier delivery form without an operator: the fixture stores invoices and money
// sets, the helpers play the typing and the count dialog, and the tests compare grid cells and
// stored rows with sums worked out by hand. form_ holds the one live form, and the grid helpers
// read whichever form it holds at that moment. A test that needs a second delivery replaces the
// form, so what one delivery passes to the next goes through the database. Invoices and deliveries
// share this fixed day, which keeps the figures independent of the date of the run.
constexpr const char* Cashier_Dlv_Test_Day = "2026-03-05";

// A bare module to hang the document dictionaries on. The inherited constructors keep the access
// they have in TDLLModule, whatever the label above them says.
class Cashier_Dlv_Documents : public TDLLModule {
protected:
    using TDLLModule::TDLLModule;
};

// The dictionaries and the message presenter have to be in place before a form is opened, and the
// form has to be gone before they are taken down; SetUp and TearDown keep that order.
class Cashier_Dlv_Form_Test : public DS_Db_Test {
protected:
    void SetUp() override {
        DS_Db_Test::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function, so the failure has to
        // be looked for here before going on.
        if (HasFatalFailure()) return;
        Main_Data().env_type = etdesktop;
        ASSERT_EQ(DS_Master_Dicts_Start(), 0);
        // The document dictionaries, placed and registered as the module's start does.
        documents_ = plat::Make<Cashier_Dlv_Documents>(nullptr);
        // The same id is given to the module and to its registration below.
        documents_->Module_Id = "SA";
        Add_DS_Document_Dicts(*documents_);
        ASSERT_EQ(Register_Module_Data("SA", *documents_), 0);
        // A new delivery opens with this centre in SL_LOC_ID, and that is what shuts out the
        // invoice of C2 below.
        DS_Def_Srv_Center() = "C1";
        Set_Message_Presenter(&messages_);
        for (const char* user : {"U1", "U2"})
            insert_row("S_USER_TBL", {{"USER_ID", user},
                                      {"OBJ_TYPE", "U"},
                                      {"ANAME", std::string("كاشير ") + user},
                                      {"LNAME", std::string("Cashier ") + user}});
        // U1 comes to 100 + 14 - 20 = 94 and U2 to 40. The three invoices of 500 must not count,
        // each for one reason of its own; if one slipped in, U2 would show 540.
        cashier_dlv_invoice("1", "CA", "U1", "100", "14", "1");
        cashier_dlv_invoice("2", "RC", "U1", "20", "0", "-1");
        cashier_dlv_invoice("3", "CR", "U2", "40", "0", "1");
        cashier_dlv_invoice("4", "CA", "U2", "500", "0", "1", "1");        // void
        cashier_dlv_invoice("5", "CA", "U2", "500", "0", "1", "0", "C2");  // another centre
        cashier_dlv_invoice("6", "XX", "U2", "500", "0", "1");             // another kind
        // Sets 1 and 2 can be counted, while set 3 is held. The dialog is therefore expected to
        // offer two rows, in this order.
        money_set_row("1", "Hundred", "100", "0");
        money_set_row("2", "Fifty", "50", "0");
        money_set_row("3", "Five", "5", "1");
    }
    // Runs even when SetUp stopped early, so each step must cope with what was never made;
    // documents_ is still null if the master dictionaries failed to start.
    void TearDown() override {
        // The form goes first, while the dictionaries and the presenter it was opened with still
        // exist.
        form_.reset();
        // The presenter was given the address of a member, which must not stay set once the
        // fixture is destroyed.
        Set_Message_Presenter(nullptr);
        Free_Session_Dict_Lists(sid_);
        // The registration is cleared before the module is freed, so that the list is not left
        // naming a module that is gone.
        Get_Module_Dict_List().clear_data();
        if (documents_ != nullptr) documents_->Free();
        DS_Master_Dicts_End();
        DS_Db_Test::TearDown();
    }
    // Amounts are passed without a minus: the direction is in sign, so a return of 20 is net "20"
    // with sign "-1". Tax is stored beside the net value, not inside it. The defaults give an
    // invoice that is not void, in the centre C1.
    void cashier_dlv_invoice(const char* doc, const char* kind, const char* user, const char* net,
                             const char* tax, const char* sign, const char* void_ = "0",
                             const char* centre = "C1") {
        insert_row("AR_INV_TBL", {{"DOC_ID", doc},
                                  {"FLAG_TYPE", kind},
                                  {"DOC_DATE", Cashier_Dlv_Test_Day},
                                  {"SL_LOC_ID", centre},
                                  {"NET_VAL", net},
                                  {"INV_ADD_TAX", tax},
                                  {"VOU_SIGN", sign},
                                  {"USER_ID", user},
                                  {"VOID", void_}});
    }
    void money_set_row(const char* code, const char* name, const char* amount, const char* held) {
        insert_row("DS_MONEY_SET_TBL", {{"DS_MONEY_SET", code},
                                        {"ANAME", name},
                                        {"LNAME", name},
                                        {"SET_AMOUNT", amount},
                                        {"HELD", held}});
    }
    // Destroys the form of the previous call, so a reference returned earlier must not be used
    // after calling this again. Only the database carries over between the two.
    TT_DS_CASHIER_DLV& cashier_form() {
        form_.reset(plat::Make<TT_DS_CASHIER_DLV>(nullptr));
        form_->set_session_id(sid_);
        form_->set_Language(LATIN);
        form_->Activate_Form();
        form_->Clear_Form();
        // Set after the clear, because a cleared form is dated today and would not find the
        // invoices of the test day.
        form_->Ctrl("TRANS_DATE")->set_AsDate(Cashier_Dlv_Test_Day);
        return *form_;
    }
    std::string cell(O_Grid* grid, const char* column, int row) {
        return Trim_Text(grid->Get_astext(column, row));
    }
    // Converted to double so that EXPECT_DOUBLE_EQ can compare it.
    double num(O_Grid* grid, const char* column, int row) {
        return static_cast<double>(Cash_Grid_Num(*grid, column, row));
    }
    // The row of the user in DATA_GRID; 0 when none.
    int cashier_row(const char* user) {
        // Grid rows count from 1, which leaves 0 free to mean "not listed"; check for it before
        // using the result as a row.
        for (int row = 1; row <= form_->DATA_GRID->Row_Count(); ++row)
            if (cell(form_->DATA_GRID, "USER_NO", row) == user) return row;
        return 0;
    }
    // Counts the rows whatever their SET_COUNT, so a set counted as zero is included.
    int money_rows_of(const char* user) {
        int rows = 0;
        for (int row = 1; row <= form_->MONEY_SETS_USER_GRID->Row_Count(); ++row)
            if (cell(form_->MONEY_SETS_USER_GRID, "USER_NO", row) == user) ++rows;
        return rows;
    }
    // A hand-typed cashier, validated as the operator leaving the cell does.
    T_Logic type_cashier(int row, const char* user) {
        while (form_->DATA_GRID->Row_Count() < row) form_->DATA_GRID->Add_Empty_Row();
        form_->DATA_GRID->Set_astext("USER_NO", row, user);
        return form_->DATA_GRID->get_column_by_id("USER_NO")->force_Validate_Cell(row);
    }
    // The count dialog answered with these counts per money set (none: cancelled); checks what
    // it offered.
    void count_with(int row, std::vector<std::pair<const char*, const char*>> counts,
                    bool confirm = true) {
        // Emptied first, so the text describes this dialog alone and stays empty if the dialog is
        // never shown.
        offered_.clear();
        // Stands in for showing the dialog: Count_Cashier runs this function instead of waiting
        // for an operator.
        form_->Show_Count_Dialog = [&](TP_DS_MONEY_SETS& dialog) {
            O_Grid& grid = *dialog.MONEY_SETS_GRID;
            // Read before any count is typed, so it records what the dialog opened with: "1=0 2=1
            // " means set 1 uncounted and set 2 brought in with one.
            for (int r = 1; r <= grid.Row_Count(); ++r)
                offered_ +=
                    cell(&grid, "DS_MONEY_SET", r) + "=" + cell(&grid, "SET_COUNT", r) + " ";
            for (const auto& [set, count] : counts) {
                // Sets are found by code, not by position. A missing one fails the test, but the
                // ASSERT leaves only this function: the dialog is then not processed and the test
                // goes on as after a cancel.
                const int r = dialog.Money_Set_Row(set);
                ASSERT_NE(r, 0) << set;
                grid.Set_astext("SET_COUNT", r, count);
                T_Logic ok = Logic_True;
                dialog.SET_COUNTValidate(nullptr, r, ok);
            }
            // Without this call the typed counts stay in the dialog, which is how a cancel is
            // played.
            if (confirm) dialog.Do_Process(nullptr);
        };
        form_->Count_Cashier(row);
    }

    // The header's stored numbers, in order.
    std::string stored_numbers() {
        // The brackets keep the values apart and make an empty or space-padded number visible, as
        // the text is not trimmed.
        std::string numbers;
        auto rows = outside_.open_query("SELECT DS_TRANS_NO FROM " + phys("DS_TRANS_HEADER_TBL") +
                                        " ORDER BY DS_TRANS_NO");
        for (; !rows->eof(); rows->next())
            numbers += "[" + rows->value("DS_TRANS_NO").as_text() + "]";
        return numbers;
    }

    Cashier_Dlv_Documents* documents_ = nullptr;
    plat::Owned<TT_DS_CASHIER_DLV> form_;
    Recorded_Messages messages_;
    std::string offered_;
};

// Opens the form by hand, since cashier_form would overwrite the very date being checked.
TEST_P(Cashier_Dlv_Form_Test, ANewDeliveryIsDatedToday) {
    form_.reset(plat::Make<TT_DS_CASHIER_DLV>(nullptr));
    form_->set_session_id(sid_);
    form_->set_Language(LATIN);
    form_->Activate_Form();
    form_->Clear_Form();
    EXPECT_EQ(form_->Ctrl("TRANS_DATE")->AsDate(), Today_Date_Text());
}

// The cashiers' tab is captioned in the form's language, whichever it opens in and turns to.
TEST_P(Cashier_Dlv_Form_Test, TheTabFollowsTheFormsLanguage) {
    for (T_Language first : {ARABIC, LATIN}) {
        form_.reset(plat::Make<TT_DS_CASHIER_DLV>(nullptr));
        form_->set_session_id(sid_);
        form_->set_Language(first);
        form_->Activate_Form();
        auto* pages = dynamic_cast<plat::Page_Control*>(form_->Find_Component("CASHIER_PAGES"));
        ASSERT_NE(pages, nullptr);
        // Turns to the other language and back. The first pass sets the language already in force,
        // which must leave the caption right as well.
        for (T_Language language : {first, first == ARABIC ? LATIN : ARABIC, first}) {
            form_->set_Language(language);
            EXPECT_EQ(pages->Pages(0)->Caption(), language == ARABIC ? "الكاشير" : "Cashier");
        }
    }
}

TEST_P(Cashier_Dlv_Form_Test, FillAndATypedCashierTakeTheTaxAndLeaveListedCashiersAlone) {
    TT_DS_CASHIER_DLV& form = cashier_form();
    EXPECT_EQ(Trim_Text(form.Ctrl("SL_LOC_ID")->AsText()), "C1");
    auto* counts_tab = dynamic_cast<plat::Tab_Sheet*>(form.MONEY_SETS_USER_GRID->Parent());
    ASSERT_NE(counts_tab, nullptr);
    EXPECT_FALSE(counts_tab->TabVisible()) << "the counts' tab starts hidden";
    ASSERT_EQ(type_cashier(1, "U2"), Logic_True);
    EXPECT_EQ(cell(form.DATA_GRID, "USER_NAME", 1), "Cashier U2");
    EXPECT_DOUBLE_EQ(num(form.DATA_GRID, "INV_AMOUNT", 1), 40);
    // A figure no invoice gives: had the fill worked out the listed row again, it would be back at
    // 40.
    form.DATA_GRID->Set_astext("INV_AMOUNT", 1, "5");
    form.Fill_BtnClick(nullptr);
    EXPECT_DOUBLE_EQ(num(form.DATA_GRID, "INV_AMOUNT", 1), 5) << "listed: untouched";
    const int u1 = cashier_row("U1");
    // U2 already holds row 1, so the fill has to append U1 below it.
    ASSERT_EQ(u1, 2);
    EXPECT_EQ(cell(form.DATA_GRID, "USER_NAME", u1), "Cashier U1");
    EXPECT_DOUBLE_EQ(num(form.DATA_GRID, "INV_AMOUNT", u1), 94);
    // Nothing is counted yet, so the whole 94 is still the difference.
    EXPECT_DOUBLE_EQ(num(form.DATA_GRID, "DIFF_AMOUNT", u1), 94);
    EXPECT_EQ(form.DATA_GRID->non_empty_row_count(), 2);

    // Typed by hand, the same cashier gets the fill's figure, the tax counted.
    TT_DS_CASHIER_DLV& typed = cashier_form();
    ASSERT_EQ(type_cashier(1, "U1"), Logic_True);
    EXPECT_DOUBLE_EQ(num(typed.DATA_GRID, "INV_AMOUNT", 1), 94);
    EXPECT_EQ(type_cashier(2, "NOBODY"), Logic_False);
}

TEST_P(Cashier_Dlv_Form_Test, CountingTwiceUpdatesTheCashiersRowsAndAmount) {
    TT_DS_CASHIER_DLV& form = cashier_form();
    form.Fill_BtnClick(nullptr);
    const int u1 = cashier_row("U1");
    // An earlier count of the set now held.
    const int held = form.MONEY_SETS_USER_GRID->Add_Empty_Row();
    form.MONEY_SETS_USER_GRID->Set_astext("USER_NO", held, "U1");
    form.MONEY_SETS_USER_GRID->Set_astext("DS_MONEY_SET", held, "3");
    form.MONEY_SETS_USER_GRID->Set_astext("SET_COUNT", held, "2");
    count_with(u1, {{"2", "1"}});
    EXPECT_EQ(offered_, "1=0 2=0 ") << "the held set is not offered";
    EXPECT_DOUBLE_EQ(num(form.DATA_GRID, "AMOUNT", u1), 50);
    // The held row plus one for each offered set; set 1 gets its row although its count is 0.
    EXPECT_EQ(money_rows_of("U1"), 3);
    count_with(u1, {{"1", "1"}});
    EXPECT_EQ(offered_, "1=0 2=1 ") << "the earlier counts shown";
    // 1 x 100 typed now plus 1 x 50 kept from the first count; the difference is 94 - 150 = -56.
    EXPECT_DOUBLE_EQ(num(form.DATA_GRID, "AMOUNT", u1), 150);
    EXPECT_DOUBLE_EQ(num(form.DATA_GRID, "DIFF_AMOUNT", u1), -56);
    EXPECT_EQ(money_rows_of("U1"), 3) << "updated, not duplicated";
    // Confirmed, this would have made 9 x 100 + 50 = 950.
    count_with(u1, {{"1", "9"}}, false);
    EXPECT_DOUBLE_EQ(num(form.DATA_GRID, "AMOUNT", u1), 150) << "cancelled";
    const int u2 = cashier_row("U2");
    count_with(u2, {{"1", "1"}});
    EXPECT_EQ(money_rows_of("U2"), 2);
    form.DATA_GRID->Delete_Row(u2);
    EXPECT_EQ(money_rows_of("U2"), 0) << "a deleted cashier's counts go with him";
    EXPECT_EQ(money_rows_of("U1"), 3);
}

TEST_P(Cashier_Dlv_Form_Test, ASavedDeliveryOpensReadOnlyAndTheNextShowsWhatIsLeft) {
    TT_DS_CASHIER_DLV& form = cashier_form();
    form.Fill_BtnClick(nullptr);
    count_with(cashier_row("U1"), {{"1", "1"}});
    ASSERT_EQ(form.do_Save_Form_Data(), 0);
    auto header = outside_.open_query("SELECT DS_TRANS_NO FROM " + phys("DS_TRANS_HEADER_TBL") +
                                      " WHERE TRANS_TYPE = 'DS_CASHIER_DLV' AND SL_LOC_ID = 'C1'");
    ASSERT_FALSE(header->eof());
    const std::string number = Trim_Text(header->value("DS_TRANS_NO").as_text());
    ASSERT_FALSE(number.empty());
    EXPECT_EQ(count("DS_TRANS_DETAIL_TBL", "USER_NO = 'U1' AND SL_LOC_ID = 'C1' AND AMOUNT = 100"),
              1);
    // Two rows for one counted set: set 2 is stored too, with its count of zero.
    EXPECT_EQ(count("DS_MONEY_SET_TRANS_TBL", "USER_NO = 'U1' AND SL_LOC_ID = 'C1'"), 2);

    TT_DS_CASHIER_DLV& again = cashier_form();
    again.Ctrl("DS_TRANS_NO")->set_AsText(number);
    ASSERT_EQ(again.Ctrl("DS_TRANS_NO")->DoValidate(), Logic_True);
    EXPECT_EQ(again.RecExist(), Logic_True);
    EXPECT_FALSE(again.DEForm_ToolBar()->btn_enable("SYS_BTN_MODIFY"));
    const int u1 = cashier_row("U1");
    ASSERT_NE(u1, 0);
    EXPECT_DOUBLE_EQ(num(again.DATA_GRID, "AMOUNT", u1), 100);
    // 94 invoiced less 100 counted.
    EXPECT_DOUBLE_EQ(num(again.DATA_GRID, "DIFF_AMOUNT", u1), -6);
    EXPECT_EQ(money_rows_of("U1"), 2);

    // The day's invoices of U1 now come to 124. With 94 already delivered, the next delivery shows
    // 30, and the earlier 94 and 100 move to the PREV columns.
    cashier_dlv_invoice("7", "CA", "U1", "30", "0", "1");
    TT_DS_CASHIER_DLV& next = cashier_form();
    next.Fill_BtnClick(nullptr);
    const int left = cashier_row("U1");
    ASSERT_NE(left, 0);
    EXPECT_DOUBLE_EQ(num(next.DATA_GRID, "INV_AMOUNT", left), 30);
    EXPECT_DOUBLE_EQ(num(next.DATA_GRID, "PREV_INV_AMOUNT", left), 94);
    EXPECT_DOUBLE_EQ(num(next.DATA_GRID, "PREV_AMOUNT", left), 100);
}

// A new delivery gets the next twelve-character number at save; a number typed that is not
// stored is refused with its message.
TEST_P(Cashier_Dlv_Form_Test, ANewDeliveryIsNumberedAtSave) {
    // Each pass saves one more delivery and compares the whole list, so a reused or skipped number
    // would show.
    for (const char* expected : {"[000000000001]", "[000000000001][000000000002]"}) {
        TT_DS_CASHIER_DLV& form = cashier_form();
        EXPECT_EQ(Trim_Text(form.Ctrl("TRANS_TYPE")->AsText()), "DS_CASHIER_DLV")
            << "the kind survives the form's start";
        form.Fill_BtnClick(nullptr);
        ASSERT_EQ(form.do_Save_Form_Data(), 0);
        EXPECT_EQ(stored_numbers(), expected);
    }
    // U1 is listed in the second delivery as well, though no invoice was added between the two
    // saves.
    EXPECT_EQ(count("DS_TRANS_DETAIL_TBL", "DS_TRANS_NO = '000000000002' AND USER_NO = 'U1'"), 1);

    TT_DS_CASHIER_DLV& typed = cashier_form();
    messages_.texts.clear();
    // Only 1 and 2 are stored at this point, so 7 names no delivery.
    typed.Ctrl("DS_TRANS_NO")->set_AsText("7");
    EXPECT_EQ(typed.Ctrl("DS_TRANS_NO")->DoValidate(), Logic_False);
    EXPECT_TRUE(messages_.last_holds("Code Does Not Exist")) << "refused with its message";
    // Typed short, a stored number is padded and opened.
    typed.Ctrl("DS_TRANS_NO")->set_AsText("2");
    ASSERT_EQ(typed.Ctrl("DS_TRANS_NO")->DoValidate(), Logic_True);
    EXPECT_EQ(typed.Ctrl("DS_TRANS_NO")->AsText(), "000000000002");
    EXPECT_EQ(typed.RecExist(), Logic_True);
}

TEST_P(Cashier_Dlv_Form_Test, TheFormsAreRegisteredUnderTheirClassNames) {
    Register_DS_Forms();
    // Checks only that an object is made for each name, not which class it has.
    for (const char* name : {"TB_DS_MONEY_SETS", "TP_DS_MONEY_SETS", "TT_DS_CASHIER_DLV"}) {
        plat::Owned<plat::Component> form{plat::Class_Registry::Global().Create(name, nullptr)};
        EXPECT_NE(form.get(), nullptr) << name;
    }
}

// Each test above runs once per engine, with the same expected figures on both.
INSTANTIATE_TEST_SUITE_P(Backends, Cashier_Dlv_Form_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
