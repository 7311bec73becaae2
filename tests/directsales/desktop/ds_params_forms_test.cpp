// Offscreen tests of the direct-selling parameter forms on SQLite and MariaDB: the system form
// loads and saves the all-users rows under the keys the shared parameters read, writes the
// shower rows latest start first, keeps the discount slices in the key-value store and the four
// workstation values in "INI/DS_PARAMS.INI"; the users' form saves by user and by workstation;
// the extra form keeps the default tax group for all users.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "core/os_helpers.h"
#include "data/display_defaults.h"
#include "data/message_boxes.h"
#include "directsales/desktop/ds_form_classes.h"
#include "directsales/desktop/ds_sys_params_form.h"
#include "directsales/desktop/ds_user_params_forms.h"
#include "directsales/kernel/ds_codes.h"
#include "directsales/kernel/ds_master_dicts.h"
#include "directsales/kernel/ds_module_state.h"
#include "directsales/kernel/sa_params.h"
#include "platform/gui/class_registry.h"
#include "platform/gui/page_control.h"
#include "platform/gui/printer.h"
#include "tests/directsales/desktop/ds_layout_test_support.h"
#include "tests/directsales/kernel/ds_db_fixture.h"
#include "tests/shell/password_test_support.h"
#include "ui/controls/data_control.h"
#include "ui/controls/edit_controls.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_column.h"

namespace qzv::test {
namespace {

// Fixture for the parameter form tests. It adds to the database fixture a message recorder, a
// clean workstation file and helpers that read results straight from the table and the file. Tests
// seed rows with param() before start(), because a form shows what was stored when it started.
class DS_Params_Forms_Test : public DS_Db_Test {
protected:
    // Order matters here: the shared parameters are dropped before the base fixture sets up the
    // database, and the session id it provides is needed for the file path below.
    void SetUp() override {
        // The shared parameters are read again in the save: none may be left from a test that
        // ended without ending the module.
        DS_Module_State_End();
        DS_Db_Test::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it has to be
        // checked here before the session is used.
        if (HasFatalFailure()) return;
        Main_Data().env_type = etdesktop;
        // Messages go to the recorder, so tests can check their text and no box has to be
        // answered.
        Set_Message_Presenter(&messages_);
        // The workstation file lives outside the database and its values win over the table's. One
        // left by an interrupted run would change what the forms load.
        std::filesystem::remove(DS_Params_Ini_Path(sid_));
    }
    // Runs even when SetUp failed. The file is removed while the session id is still at hand, and
    // the presenter is reset because messages_ dies with the fixture. The base teardown comes
    // last.
    void TearDown() override {
        std::filesystem::remove(DS_Params_Ini_Path(sid_));
        Set_Message_Presenter(nullptr);
        DS_Master_Dicts_End();  // when a test registered them
        DS_Db_Test::TearDown();
    }
    // Creates a form and starts it as the program would, with no parent. The session has to be set
    // before Start_Form, which loads the stored values through it.
    template <class T>
    plat::Owned<T> start() {
        plat::Owned<T> form{plat::Make<T>(nullptr)};
        form->set_session_id(sid_);
        // The returned handle owns the form, so closing must not release it as well.
        form->set_release_On_Close(false);
        form->Start_Form(nullptr);
        return form;
    }
    // Reads one parameter value from the table, past the form and the shared parameters. Owner
    // "NO" is the row for all users; otherwise it is a user or a workstation name. A key without a
    // row gives "(none)", which keeps it apart from a row that holds an empty value.
    std::string stored(const char* key, const char* owner = "NO") {
        auto r = outside_.open_query("SELECT PARAM_VAL FROM " + phys("S_PARAM_TBL") +
                                     " WHERE PARAM_ID='" + key + "' AND USER_NO='" + owner + "'");
        return r->eof() ? "(none)" : r->value("PARAM_VAL").as_text();
    }
    // Gives the whole workstation file as text, or an empty string when there is no file.
    std::string ini_text() {
        std::ifstream in(DS_Params_Ini_Path(sid_));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Fills cells of a grid row, counted from 1, adding empty rows until that row exists. The
    // values are put in without validation, so a test that depends on a column's check or on what
    // it fills in must call Validate_Cell itself.
    static void set_row(O_Grid* grid, int row,
                        std::initializer_list<std::pair<const char*, const char*>> cells) {
        while (grid->Row_Count() < row) grid->Add_Empty_Row();
        for (const auto& [col, value] : cells) grid->Set_astext(col, row, value);
    }

    // The presenter points at this object from SetUp to TearDown.
    Recorded_Messages messages_;
};

// Covers a full round trip outside "IND": seeded rows, edits, the save, the table afterwards and a
// second form that loads the result.
TEST_P(DS_Params_Forms_Test, TheSystemFormSavesItsRulesKeysShowerOrderAndDiscountSlices) {
    // Seeded under the key, not the control's id: DS_DEF_SRV_CENTER shows the value of
    // SA_DEF_SL_LOC.
    param("SA_DEF_SL_LOC", "NO", "01");
    param("DS_COUNTRY", "NO", "EGY");
    param("SA_DEF_ST", "ADMIN", "S9");  // a user's own operational value, dropped outside "IND"
    param("SA_PRINT_INV", "PC1", "1");
    param("DS_MAX_RET_DAYS", "ADMIN", "99");  // not operational: kept
    auto form = start<TDS_SYS_PARAMS>();
    EXPECT_EQ(form->Ctrl("DS_DEF_SRV_CENTER")->AsText(), "01");
    EXPECT_EQ(form->Ctrl("DS_COUNTRY")->AsText(), "EGY") << "a stored country is kept";
    // A control's id and the key it is stored under can differ, so renaming either one changes
    // what is loaded or saved.
    EXPECT_EQ(form->Ctrl("DS_FORCE_DEF_SC")->Fld_Name(), "SA_FORCE_DEF_SL");

    // These marks and the tax percent are given 1, 1 and 14 while the show-tax mark is 0. The save
    // is expected to store 0 for all three, whatever was entered.
    form->Ctrl("DS_USE_SELF_CONTRACTOR")->set_AsText("1");
    form->Ctrl("DS_GENERATE_TAX_INV")->set_AsText("1");
    form->Ctrl("DS_SHOW_TAX_IN_INVOICE")->set_AsText("0");
    form->Ctrl("DS_INV_TAX_PERCENT")->set_AsText("14");
    form->Ctrl("DS_INACTIVE_MONTHES")->set_AsText("6");
    form->Ctrl("DS_CB_CASHTYPE")->set_AsText("CT1");
    form->Ctrl("DS_BRANCH_PREFIX")->set_AsText("07");
    form->Ctrl("DS_DEF_SRV_CENTER")->set_AsText("05");
    O_Grid* shower = form->Shower_Grid();
    // The dates are entered out of order on purpose, so that the order found in the table can come
    // from the save alone.
    set_row(shower, 1, {{"SHOWER_START_DATE", "2025-01-01"}, {"SHOWER_RATIO", "3"}});
    set_row(shower, 2, {{"SHOWER_START_DATE", "2025-06-01"}, {"SHOWER_RATIO", "5"}});
    set_row(shower, 3, {{"SHOWER_START_DATE", "2024-03-01"}, {"SHOWER_RATIO", "1"}});
    O_Grid* disc = form->Disc_Grid();
    set_row(disc, 1, {{"FROM_BP", "1"}, {"TO_BP", "100"}, {"DISC_RATIO", "5"}});
    // FROM_BP is left out: validating TO_BP fills it with the previous slice's end plus one, here
    // 100 + 1 = 101.
    set_row(disc, 2, {{"TO_BP", "200"}, {"DISC_RATIO", "7"}});
    ASSERT_EQ(disc->get_column_by_id("TO_BP")->Validate_Cell(2), Logic_True);
    // A slice ending at 0 counts as no slice. It does not stop the save, and it is gone when the
    // form is reopened.
    set_row(disc, 3, {{"TO_BP", "0"}, {"DISC_RATIO", "9"}});
    ASSERT_EQ(form->do_Save_Form_Data(), 0);

    EXPECT_EQ(stored("DS_USE_SELF_CONTRACTOR"), "0");
    EXPECT_EQ(stored("DS_GENERATE_TAX_INV"), "0");
    EXPECT_EQ(stored("DS_INV_TAX_PERCENT"), "0");
    EXPECT_EQ(stored("DS_RET_DAYS_NEXT_MONTH"), "0");
    // Entered in DS_INACTIVE_MONTHES and stored as SA_INACTIVE_MONTHES; the check two lines below
    // makes sure that no row appears under the control's id.
    EXPECT_EQ(stored("SA_INACTIVE_MONTHES"), "6");
    EXPECT_EQ(stored("DS_CB_CASH_TYPE"), "CT1");
    EXPECT_EQ(stored("DS_INACTIVE_MONTHES"), "(none)");
    EXPECT_EQ(stored("DS_PORLA_DISTR"), "") << "empty controls are stored too";
    EXPECT_EQ(stored("DS_COUNTRY"), "EGY");
    // Outside "IND" the save removes operational values held by a user or a workstation, so the
    // all-users value applies. DS_MAX_RET_DAYS is not operational and ADMIN's 99 stays.
    EXPECT_EQ(stored("SA_DEF_ST", "ADMIN"), "(none)");
    EXPECT_EQ(stored("SA_PRINT_INV", "PC1"), "(none)");
    EXPECT_EQ(stored("DS_MAX_RET_DAYS", "ADMIN"), "99");
    // Each counter is paired with its date, so the count reaches 3 when the latest date has 0001
    // and the earliest 0003. The PARAM_ID condition is needed because the default invoice items
    // are kept in the same table.
    EXPECT_EQ(
        count("DS_DEF_INV_ITEMS_TBL",
              "PARAM_ID='DS_SHOWER_PARAM' AND ((COUNTER='0001' AND ID='2025-06-01') OR "
              "(COUNTER='0002' AND ID='2025-01-01') OR (COUNTER='0003' AND ID='2024-03-01'))"),
        3);
    EXPECT_EQ(DS_Branch_Prefix(), "07") << "the shared parameters are read again";
    // The default service centre is written under the key the shared parameters read.
    EXPECT_EQ(stored("SA_DEF_SL_LOC"), "05");
    EXPECT_EQ(DS_Def_Srv_Center(), "05");
    EXPECT_EQ(Get_SA_Params().Param_By_Key("SA_DEF_SL_LOC")->AsText(), "05");
    EXPECT_TRUE(messages_.last_holds("Data is saved ."));
    // The mark DS_SAVE_PARAM2INI was not set, so the save leaves no workstation file.
    EXPECT_FALSE(std::filesystem::exists(DS_Params_Ini_Path(sid_)));

    // Reopened: the shower rows latest first, the slices with TO_BP above 0 only.
    auto again = start<TDS_SYS_PARAMS>();
    EXPECT_EQ(again->Shower_Grid()->Get_astext("SHOWER_START_DATE", 1), "2025-06-01");
    EXPECT_EQ(again->Shower_Grid()->Get_astext("SHOWER_START_DATE", 3), "2024-03-01");
    O_Grid* slices = again->Disc_Grid();
    // The start of the second slice was never typed; 101 comes from the first slice's end of 100.
    EXPECT_EQ(slices->get_column_by_id("FROM_BP")->Get_AsNum(2), 101);
    EXPECT_EQ(slices->get_column_by_id("TO_BP")->Get_AsNum(2), 200);
    EXPECT_EQ(slices->get_column_by_id("TO_BP")->Get_AsNum(3), 0) << "no third slice";
    EXPECT_EQ(again->Ctrl("DS_INACTIVE_MONTHES")->AsText(), "6");
}

// The default items grid shows the name of an item entered, in the form's language, and again
// when the form is reopened with its type; an unknown item is refused.
TEST_P(DS_Params_Forms_Test, TheDefaultItemsGridShowsTheNameOfTheItemEntered) {
    ASSERT_EQ(DS_Master_Dicts_Start(), 0);  // the item dictionary, as the program has it
    insert_row("ST_ITEM_TBL", {{"ITEM_ID", "1001"}, {"ANAME", "شامبو"}, {"LNAME", "Shampoo"}});
    auto form = start<TDS_SYS_PARAMS>();
    O_Grid* items = form->Items_Grid();
    O_Column* item = items->get_column_by_id("ITEM_ID");
    set_row(items, 1, {{"ITEM_ID", "1001"}, {"QTY", "2"}, {"DS_INV_ITEM_TYPE", "1"}});
    // Validating the item looks it up and fills ITEM_NAME, from ANAME in Arabic and from LNAME in
    // Latin.
    ASSERT_EQ(item->Validate_Cell(1), Logic_True);
    // The language the form starts in is not fixed by the test, so either name is accepted as long
    // as it matches.
    EXPECT_EQ(items->Get_astext("ITEM_NAME", 1), form->Language() == ARABIC ? "شامبو" : "Shampoo");
    // A language switch has to refresh the names already in the grid, without the item being
    // validated again.
    form->set_Language(ARABIC);
    EXPECT_EQ(items->Get_astext("ITEM_NAME", 1), "شامبو");
    form->set_Language(LATIN);
    EXPECT_EQ(items->Get_astext("ITEM_NAME", 1), "Shampoo");
    ASSERT_EQ(form->do_Save_Form_Data(), 0);

    // ID holds the item number for these rows, while the shower rows of the same table keep their
    // start date there.
    EXPECT_EQ(count("DS_DEF_INV_ITEMS_TBL", "ID='1001' AND SENT='1'"), 1);

    auto again = start<TDS_SYS_PARAMS>();
    // The type cell must give its code, not a translated caption, in both languages. The loop ends
    // in Latin, which the name check after it relies on.
    for (T_Language language : {ARABIC, LATIN}) {
        again->set_Language(language);
        EXPECT_EQ(again->Items_Grid()->Get_astext("DS_INV_ITEM_TYPE", 1), "1") << language;
    }
    EXPECT_EQ(again->Items_Grid()->Get_astext("ITEM_NAME", 1), "Shampoo");
    set_row(again->Items_Grid(), 2, {{"ITEM_ID", "9999"}});
    // Cleared so that the message of the save above cannot pass for the refusal.
    messages_.texts.clear();
    EXPECT_EQ(again->Items_Grid()->get_column_by_id("ITEM_ID")->Validate_Cell(2), Logic_False);
    EXPECT_FALSE(messages_.texts.empty()) << "the refusal is told";
}

// The counterpart of the removal checked for "EGY": the same user's value is seeded, and in "IND"
// the save must leave it alone.
TEST_P(DS_Params_Forms_Test, InIndTheUsersOwnOperationalValuesStay) {
    // The country is set both in the shared parameters and in the table, before the form starts,
    // so that the two agree.
    DS_Country() = "IND";
    param("DS_COUNTRY", "NO", "IND");
    param("SA_DEF_ST", "ADMIN", "S9");
    auto form = start<TDS_SYS_PARAMS>();
    EXPECT_EQ(form->Ctrl("DS_COUNTRY")->AsText(), "IND");
    // Never stored, the forced-default marks start checked.
    for (const char* mark : {"DS_FORCE_DEF_SC", "FORCE_DEF_ST"})
        EXPECT_EQ(form->Ctrl(mark)->AsText(), "1") << mark;
    ASSERT_EQ(form->do_Save_Form_Data(), 0);
    EXPECT_EQ(stored("SA_DEF_ST", "ADMIN"), "S9");
    EXPECT_EQ(stored("DS_COUNTRY"), "IND") << "the company's country survives a save";
}

// Slices must rise. After a first slice of 1 to 100, an end of 50 is refused, while 200 is
// accepted and gives the second slice the start 101.
TEST_P(DS_Params_Forms_Test, ALaterDiscountSliceMustEndAboveThePreviousOne) {
    auto form = start<TDS_SYS_PARAMS>();
    O_Grid* disc = form->Disc_Grid();
    O_Column* to_bp = disc->get_column_by_id("TO_BP");
    set_row(disc, 1, {{"FROM_BP", "1"}, {"TO_BP", "100"}, {"DISC_RATIO", "5"}});
    EXPECT_EQ(to_bp->Validate_Cell(1), Logic_True);
    set_row(disc, 2, {{"TO_BP", "50"}, {"DISC_RATIO", "7"}});
    EXPECT_EQ(to_bp->Validate_Cell(2), Logic_False);
    EXPECT_TRUE(messages_.last_holds("Invalid Data in The Current Field"));
    // The refused row is corrected in place and validated again, as a user would do it.
    disc->Set_astext("TO_BP", 2, "200");
    EXPECT_EQ(to_bp->Validate_Cell(2), Logic_True);
    EXPECT_EQ(disc->get_column_by_id("FROM_BP")->Get_AsNum(2), 101);
}

TEST_P(DS_Params_Forms_Test, ASavedUntouchedFormClosesWithoutAsking) {
    param("DS_BRANCH_PREFIX", "NO", "01");
    auto form = start<TDS_SYS_PARAMS>();
    // Loading the values and filling in defaults must not count as a change by the user.
    EXPECT_EQ(form->DataChanged(), Logic_False) << "opened";
    set_row(form->Shower_Grid(), 1, {{"SHOWER_START_DATE", "2025-01-01"}, {"SHOWER_RATIO", "3"}});
    set_row(form->Disc_Grid(), 1, {{"FROM_BP", "1"}, {"TO_BP", "100"}, {"DISC_RATIO", "5"}});
    form->Ctrl("DS_BRANCH_PREFIX")->set_AsText("02");
    // The save command saves, then clears the form, which loads the values just saved.
    form->Do_Save(nullptr);
    // Do_Save hands back no result here, so success is read from Op_error.
    ASSERT_EQ(form->Op_error(), 0);
    EXPECT_TRUE(messages_.last_holds("Data is saved ."));
    EXPECT_EQ(stored("DS_COUNTRY"), "QVR") << "a blank country takes its default";
    // These values come from the reload after the save, so they show that the save and the load
    // agree.
    EXPECT_EQ(form->Ctrl("DS_BRANCH_PREFIX")->AsText(), "02");
    EXPECT_EQ(form->Disc_Grid()->get_column_by_id("TO_BP")->Get_AsNum(1), 100);
    EXPECT_EQ(form->DataChanged(), Logic_False);
    // Starts as true, so the check fails if the close query turns it down.
    bool can_close = true;
    form->Do_Close_Query(form.get(), can_close);
    EXPECT_TRUE(can_close);
    EXPECT_TRUE(messages_.texts.empty()) << messages_.texts.front();
}

// Every tab of the system form, in English and in Arabic (mirrored): no shown control overlaps
// another or leaves its tab.
// Counts of days, months, characters and invoices are whole numbers; amounts keep two decimals.
TEST_P(DS_Params_Forms_Test, CountsShowWholeNumbersAndAmountsTwoDecimals) {
    param("DS_MAX_RET_DAYS", "NO", "14");
    param("DS_MAX_INV_IN_SHIPMENT", "NO", "30");
    param("DS_ADMIN_INV_AMOUNT", "NO", "12.5");
    auto form = start<TDS_SYS_PARAMS>();
    const struct {
        const char* ctrl;
        const char* shown;
    } cases[] = {
        {"DS_MAX_RET_DAYS", "14"},        {"DS_MAX_CR_RET_DAYS", "0"},
        {"DS_MAX_INV_IN_SHIPMENT", "30"}, {"DS_INACTIVE_MONTHES", "0"},
        {"DS_ID_CARD_WIDTH", "0"},        {"DS_DAY_NO_FOR_LATE_BONUS", "0"},
        {"DS_ADMIN_INV_AMOUNT", "12.50"}, {"DS_PAG_BP", "0.00"},
    };
    for (const auto& c : cases) {
        auto* edit = dynamic_cast<O_PreEDIT*>(form->Ctrl(c.ctrl));
        ASSERT_NE(edit, nullptr) << c.ctrl;
        EXPECT_EQ(edit->EDIT()->Engine().Text(), c.shown) << c.ctrl;
    }
}

TEST_P(DS_Params_Forms_Test, NoControlOfASystemFormTabOverlapsAnother) {
    for (T_Language language : {LATIN, ARABIC}) {
        // A new form for each language, so the mirrored layout is built from the original
        // positions and not from an earlier switch.
        auto form = start<TDS_SYS_PARAMS>();
        form->set_Language(language);
        auto* pages = dynamic_cast<plat::Page_Control*>(form->Find_Component("DS_PARAMS_PAGES"));
        ASSERT_NE(pages, nullptr);
        // Pins the number of tabs; adding or removing one means changing this number.
        ASSERT_EQ(pages->PageCount(), 9);
        for (int page = 0; page < pages->PageCount(); ++page) {
            const plat::Tab_Sheet* sheet = pages->Pages(page);
            // Faults are added without stopping, so one run reports the overlaps of all tabs.
            // Pages count from 0, the message from 1.
            for (const std::string& fault : DS_Layout_Faults(*sheet, sheet->Controls()))
                ADD_FAILURE() << (language == ARABIC ? "Arabic" : "English") << ", tab " << page + 1
                              << ": " << fault;
        }
    }
}

// A display-only box has the displayed-field colour when the form opens, as it has after the
// language is switched there and back.
TEST_P(DS_Params_Forms_Test, ADisplayOnlyBoxKeepsItsColourThroughLanguageSwitches) {
    auto form = start<TDS_SYS_PARAMS>();
    for (const char* id : {"DS_ITEMS_PRINTER", "DS_RET_TAX_PERCENT"}) {
        auto* box = dynamic_cast<O_PreEDIT*>(form->Ctrl(id));
        ASSERT_NE(box, nullptr) << id;
        const plat::Color opened = box->Edit_Color();
        // The same statement twice: the first switches to the other language, the second reads the
        // new language and switches back.
        form->set_Language(form->Language() == ARABIC ? LATIN : ARABIC);
        form->set_Language(form->Language() == ARABIC ? LATIN : ARABIC);
        EXPECT_EQ(box->Edit_Color(), opened) << id;
        // Comparing with the default colour as well catches a box that keeps a wrong colour
        // through both switches.
        EXPECT_EQ(opened, Get_Defaults().F_Disable_Edit_Color) << id;
    }
}

// Follows the workstation values through both states of the mark: with 1 the save writes the file,
// with 0 it stores the values in the table and removes the file.
TEST_P(DS_Params_Forms_Test, TheWorkstationFileHoldsFourKeysAndOverridesTheTable) {
    param("DS_BRANCH_PREFIX", "NO", "01");
    auto form = start<TDS_SYS_PARAMS>();
    form->Ctrl("DS_SAVE_PARAM2INI")->set_AsText("1");
    form->Ctrl("DS_DEF_SRV_CENTER")->set_AsText("05");
    form->Ctrl("DS_BRANCH_PREFIX")->set_AsText("02");
    ASSERT_EQ(form->do_Save_Form_Data(), 0);
    // The whole text is compared, so the order of the keys, the empty SA_DEF_ST line and the
    // closing blank line are all part of the check. The keys are the stored ones: the service
    // centre appears as SA_DEF_SL_LOC.
    EXPECT_EQ(ini_text(),
              "[MAIN]\nDS_BRANCH_PREFIX=02\nDS_FEES_TYPE=0\nSA_DEF_SL_LOC=05\nSA_DEF_ST=\n\n");

    // The table holds another prefix: the file's shows and a save stores it.
    outside_.execute("UPDATE " + phys("S_PARAM_TBL") +
                     " SET PARAM_VAL='09' WHERE PARAM_ID='DS_BRANCH_PREFIX'");
    auto again = start<TDS_SYS_PARAMS>();
    // The table now says 09 and the file 02, so 02 here can come from the file alone.
    EXPECT_EQ(again->Ctrl("DS_BRANCH_PREFIX")->AsText(), "02");
    again->Ctrl("DS_SAVE_PARAM2INI")->set_AsText("0");
    ASSERT_EQ(again->do_Save_Form_Data(), 0);
    EXPECT_EQ(stored("DS_BRANCH_PREFIX"), "02");
    EXPECT_FALSE(std::filesystem::exists(DS_Params_Ini_Path(sid_)));
}

TEST_P(DS_Params_Forms_Test, TheUsersFormSavesByUserAndByMachine) {
    // The printers depend on the machine running the test. With none installed the name is empty,
    // and the checks still tell an empty stored value from "(none)".
    const std::vector<std::string> printers = plat::Printer::Printers();
    const std::string printer = printers.empty() ? std::string() : printers.back();
    auto form = start<TDS_USER_PARAMS>();
    // Outside "IND" the operational controls are not saved by this form, which is why no
    // DS_BRANCH_PREFIX row for ADMIN is expected below.
    EXPECT_FALSE(form->Ctrl("DS_BRANCH_PREFIX")->Saved2Disk()) << "outside IND";
    form->Ctrl("USER_ID")->set_AsText("ADMIN");
    // The user has to be accepted before the save, which writes the rows under that user.
    ASSERT_EQ(form->Ctrl("USER_ID")->DoValidate(), Logic_True);
    form->Ctrl("SA_INV_PRINTER")->set_AsText(printer);
    ASSERT_EQ(form->do_Save_Form_Data(), 0);
    EXPECT_EQ(stored("SA_INV_PRINTER", "ADMIN"), printer);
    EXPECT_EQ(stored("DS_BRANCH_PREFIX", "ADMIN"), "(none)");

    // A workstation without stored values starts a new record under its name.
    form->Ctrl("BY_MACHINE_NAME")->set_AsText("1");
    // When saving by workstation the user field refuses entry, because the owner is the computer's
    // name.
    EXPECT_EQ(form->Ctrl("USER_ID")->DoPreValidate(), Logic_False);
    // Called directly to apply the mark: it changes the owner and looks for that owner's stored
    // record.
    form->By_Machine_Changed();
    EXPECT_EQ(form->Owner(), Get_Computer_Name());
    EXPECT_EQ(form->RecExist(), Logic_False);
    form->Ctrl("SA_STK_PRINTER")->set_AsText(printer);
    ASSERT_EQ(form->do_Save_Form_Data(), 0);
    EXPECT_EQ(stored("SA_STK_PRINTER", Get_Computer_Name().c_str()), printer);
    // Called again to look the record up anew; the rows just saved make it an existing one.
    form->By_Machine_Changed();
    EXPECT_EQ(form->RecExist(), Logic_True);
}

// In "IND" operational values belong to users. Saving S2 for ADMIN stores it under ADMIN and
// removes the all-users S1, while DS_MAX_RET_DAYS, which is not operational, keeps its all-users
// value of 9.
TEST_P(DS_Params_Forms_Test, InIndTheUsersFormOwnsTheOperationalKeys) {
    DS_Country() = "IND";
    param("SA_DEF_ST", "NO", "S1");
    param("DS_MAX_RET_DAYS", "NO", "9");
    auto form = start<TDS_USER_PARAMS>();
    form->Ctrl("USER_ID")->set_AsText("ADMIN");
    ASSERT_EQ(form->Ctrl("USER_ID")->DoValidate(), Logic_True);
    // The control DEF_STORE is stored under the key SA_DEF_ST.
    form->Ctrl("DEF_STORE")->set_AsText("S2");
    ASSERT_EQ(form->do_Save_Form_Data(), 0);
    EXPECT_EQ(stored("SA_DEF_ST", "ADMIN"), "S2");
    EXPECT_EQ(stored("SA_DEF_ST"), "(none)");
    EXPECT_EQ(stored("DS_MAX_RET_DAYS"), "9");
}

// This form has no owner to choose: it loads and saves the row of "NO", which stored() reads by
// default.
TEST_P(DS_Params_Forms_Test, TheExtraFormKeepsTheTaxGroupForAllUsers) {
    param("DS_TAX_GROUP", "NO", "G1");
    auto form = start<TP_DS_PARAMS_Extra_I>();
    auto* group = dynamic_cast<O_Control*>(form->Find_Component("DS_TAX_GROUP"));
    EXPECT_EQ(group->AsText(), "G1");
    group->set_AsText("G2");
    ASSERT_EQ(form->do_Save_Form_Data(), 0);
    EXPECT_EQ(stored("DS_TAX_GROUP"), "G2");
}

// Turned to Arabic, the parameter forms show no Latin caption, their tabs included; turned back,
// the tabs take their English captions again.
TEST_P(DS_Params_Forms_Test, TheFormsAndTheirTabsTurnToArabic) {
    // The check is shared by the three forms. One without a page control passes the tab loops with
    // nothing to compare.
    auto check = [](O_DEForm& form) {
        form.set_Language(ARABIC);
        for (const std::string& latin : DS_Latin_Captions(form)) ADD_FAILURE() << latin;
        // The page controls are gathered once and used for both languages.
        std::vector<plat::Page_Control*> page_controls;
        for (plat::Component* c : form.Components())
            if (auto* pages = dynamic_cast<plat::Page_Control*>(c)) page_controls.push_back(pages);
        for (plat::Page_Control* pages : page_controls)
            for (int page = 0; page < pages->PageCount(); ++page)
                EXPECT_TRUE(DS_Has_Arabic_Letter(pages->Pages(page)->Caption()))
                    << pages->Pages(page)->Caption();
        form.set_Language(LATIN);
        // The first tab stands for the rest on the way back to English.
        for (plat::Page_Control* pages : page_controls)
            EXPECT_FALSE(DS_Has_Arabic_Letter(pages->Pages(0)->Caption()));
    };
    // The form made by start() lives until the end of the whole statement, so the reference stays
    // valid during the check.
    check(*start<TDS_SYS_PARAMS>());
    check(*start<TDS_USER_PARAMS>());
    check(*start<TP_DS_PARAMS_Extra_I>());
}

TEST_P(DS_Params_Forms_Test, TheFormsOpenByTheirClassNames) {
    // Registration comes first, since the registry creates a class by the name it was registered
    // under.
    Register_DS_Forms();
    for (const char* name : {"TDS_SYS_PARAMS", "TDS_USER_PARAMS", "TP_DS_PARAMS_Extra_I"}) {
        // The forms are created but not started, so this checks the names alone.
        plat::Owned<plat::Component> made{plat::Class_Registry::Global().Create(name, nullptr)};
        EXPECT_NE(made.get(), nullptr) << name;
    }
}

// Runs each test above once per backend, so expected texts and SQL conditions must hold on both.
INSTANTIATE_TEST_SUITE_P(Backends, DS_Params_Forms_Test, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv::test
