// Tests of the dictionary-driven form's popup menu (the clear, attribute and security entries for
// an administrator and a normal user, built once, and the administrators' menu rows applied
// last), the tab-order path of a control, Ctrl+Shift+F9 recording the form's fields and the
// recording of the dictionaries its controls use (SQLite).
#include "ui/forms/form_popup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data_table.h"
#include "data/table_registry.h"
#include "data/users_groups.h"
#include "db/new_database.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/session_dictionaries.h"
#include "dictionary/system_table_utils.h"
#include "tests/db/db_fixture.h"
#include "tests/ui/forms/med_form_support.h"
#include "ui/forms/tool_bars.h"

namespace qzv {
namespace {

using test::Add_Attr_Row;
using test::Item_Form;

// These tests change process-wide state: the current user's type and the callbacks that open the
// administrators' forms. TearDown puts it back, because the callbacks capture a test's locals by
// reference and would refer to destroyed variables if a later test clicked a security entry.
struct Form_Popup : ::testing::Test {
    void TearDown() override {
        Current_User().F_Local_User_Type = utNORMAL_USER;
        Item_Form::extra_design() = nullptr;
        Form_Admin_Forms() = {};
    }
    // An item form with a tool bar holding the clear button (with a handler).
    plat::Owned<Item_Form> make() {
        // The form owns its bar, and the bar member only points at the bar of the form made last.
        // A test that changes a button must do so before the next call of make, which redirects
        // the pointer.
        plat::Owned<Item_Form> form{plat::Make<Item_Form>(nullptr)};
        bar = plat::Make<O_Basic_ToolBar>(form.get());
        bar->set_Parent(form.get());
        form->set_tool_bar(bar);
        bar->Add_Btn("SYS_BTN_CLEAR_FORM", "", "", "", "", [this](plat::Component*) { ++clears; });
        form->set_full_permission();
        return form;
    }
    // The item names of the popup, a disabled item marked "-", a hidden one "~".
    static std::string entries(const Item_Form& form) {
        std::string text;
        const O_PopupMenu& menu = *form.APopupMenu();
        for (int i = 0; i < menu.Items().Count(); ++i) {
            const o_popup_menu_item* item = menu.get_item(i);
            // Every item ends in a blank, so one comparison checks names, order and state
            // together. An item both hidden and disabled would read NAME~-.
            text +=
                item->Name() + (item->Visible() ? "" : "~") + (item->Enabled() ? "" : "-") + " ";
        }
        return text;
    }
    O_Basic_ToolBar* bar = nullptr;
    int clears = 0;
};

TEST_F(Form_Popup, AnAdministratorGetsEveryEntryOnceAndANormalUserNoSecurityEntries) {
    Current_User().F_Local_User_Type = utADMIN_USER;
    plat::Owned<Item_Form> admin = make();
    int opened = 0;
    // The comparison adds 1 only for the expected form, and the next callback only for the name
    // ITEM_FORM. Both right calls bring opened to 2; a wrong argument adds 0 and the final check
    // fails.
    Form_Admin_Forms().Form_Security = [&](O_Form& f) { opened += &f == admin.get(); };
    Form_Admin_Forms().Ctrl_Attributes = [&](O_MedForm&, const std::string& name) {
        opened += name == "ITEM_FORM";
    };
    EXPECT_EQ(admin->Activate_Form(), 0);
    EXPECT_EQ(admin->Activate_Form(), 0);  // nothing added twice
    EXPECT_EQ(
        entries(*admin),
        "SYS_BTN_CLEAR_FORM BACKGROUND_IMAGE SEPARATOR_O_02 PROPERTY CTRL_ATTRIBUTES S_SEC_SEP_1 "
        "FORM_SECURITY FORM_MENU_SECURITY S_SEC_SEP_2 ");
    O_PopupMenu& menu = *admin->APopupMenu();
    EXPECT_EQ(menu.Get_Menu_By_Name("CTRL_ATTRIBUTES")->lcaption(), "Ctrls Attributes");
    EXPECT_EQ(menu.Get_Menu_By_Name("CTRL_ATTRIBUTES")->acaption(), "مواصفات الحقول");
    EXPECT_EQ(menu.Get_Menu_By_Name("FORM_SECURITY")->lcaption(), "Form Secrity");
    EXPECT_EQ(menu.Get_Menu_By_Name("FORM_SECURITY")->acaption(), "سرية الشاشة ");
    EXPECT_EQ(menu.Get_Menu_By_Name("SYS_BTN_CLEAR_FORM")->lcaption(), "Clear Form");
    EXPECT_EQ(menu.Get_Menu_By_Name("SYS_BTN_CLEAR_FORM")->Tag(), Secured_Menu_Tag);
    menu.Get_Menu_By_Name("SYS_BTN_CLEAR_FORM")->Click();
    menu.Get_Menu_By_Name("FORM_SECURITY")->Click();
    menu.Get_Menu_By_Name("CTRL_ATTRIBUTES")->Click();
    menu.Get_Menu_By_Name("FORM_MENU_SECURITY")->Click();  // no form installed: nothing
    EXPECT_EQ(clears, 1);
    EXPECT_EQ(opened, 2);

    // A normal user: the attribute entries shown but not usable, no security entries; the clear
    // entry follows its button.
    Current_User().F_Local_User_Type = utNORMAL_USER;
    // A new form is made after the change of user type, since the admin form already holds its
    // entries. The call also points bar at the new form's tool bar, which the steps below rely on.
    plat::Owned<Item_Form> user = make();
    EXPECT_EQ(user->Activate_Form(), 0);
    EXPECT_EQ(entries(*user),
              "SYS_BTN_CLEAR_FORM BACKGROUND_IMAGE- SEPARATOR_O_02 PROPERTY- CTRL_ATTRIBUTES- ");
    // Rebuilding updates the existing items from the button instead of adding more: names and
    // order stay the same through both rebuilds, and only the mark on the clear entry changes.
    bar->Status_Btn("SYS_BTN_CLEAR_FORM", Logic_False);
    user->Build_Popup_Menu();
    EXPECT_EQ(entries(*user),
              "SYS_BTN_CLEAR_FORM- BACKGROUND_IMAGE- SEPARATOR_O_02 PROPERTY- CTRL_ATTRIBUTES- ");
    bar->Hide_Button("SYS_BTN_CLEAR_FORM");
    user->Build_Popup_Menu();
    EXPECT_EQ(entries(*user),
              "SYS_BTN_CLEAR_FORM~ BACKGROUND_IMAGE- SEPARATOR_O_02 PROPERTY- CTRL_ATTRIBUTES- ");

    // A slave form, or one without a handler on its clear button, has no clear entry.
    plat::Owned<Item_Form> slave = make();
    // The mode has to be set before the form is activated, because activation is what would create
    // the entry.
    slave->set_Fire_Mode(ffmSlave);
    EXPECT_EQ(slave->Activate_Form(), 0);
    EXPECT_EQ(slave->APopupMenu()->Get_Menu_By_Name("SYS_BTN_CLEAR_FORM"), nullptr);
    plat::Owned<Item_Form> no_handler = make();
    // Here bar belongs to no_handler, the form made just above. The button itself stays; taking
    // away its handler is enough to keep the entry out of the menu.
    bar->assign_btn_event("SYS_BTN_CLEAR_FORM", nullptr);
    EXPECT_EQ(no_handler->Activate_Form(), 0);
    EXPECT_EQ(no_handler->APopupMenu()->Get_Menu_By_Name("SYS_BTN_CLEAR_FORM"), nullptr);
}

TEST_F(Form_Popup, NoEntriesWithThePopupOffAndMenuRowsApplyToTheEntries) {
    Current_User().F_Local_User_Type = utADMIN_USER;
    plat::Owned<Item_Form> off = make();
    off->set_no_popup_menu(true);
    EXPECT_EQ(off->Activate_Form(), 0);
    EXPECT_EQ(entries(*off), "");

    plat::Owned<Item_Form> form = make();
    // D makes an entry unusable but leaves it visible, and H hides it. An administrator would
    // otherwise have both entries usable, so the states checked below come from these rows.
    Add_Attr_Row(form->attr_table(), "CTRL_ATTRIBUTES", "D", "IS_MENU");
    Add_Attr_Row(form->attr_table(), "FORM_MENU_SECURITY", "H", "IS_MENU");
    form->Build_Popup_Menu();
    const O_PopupMenu& menu = *form->APopupMenu();
    EXPECT_TRUE(menu.Get_Menu_By_Name("CTRL_ATTRIBUTES")->Visible());
    EXPECT_FALSE(menu.Get_Menu_By_Name("CTRL_ATTRIBUTES")->menu_enable());
    EXPECT_FALSE(menu.Get_Menu_By_Name("FORM_MENU_SECURITY")->menu_visible());
    EXPECT_TRUE(menu.Get_Menu_By_Name("PROPERTY")->menu_enable());
}

// A path is the two-digit tab order of each container from the outermost inwards, then of the
// control itself, joined by underscores. The form adds nothing, so a panel directly on it with
// order 1 gives 01.
TEST_F(Form_Popup, TheTabPathPutsEachContainerInFront) {
    plat::Owned<Item_Form> form = make();
    auto* panel = plat::Make<plat::Panel>(form.get());
    panel->set_Parent(form.get());
    std::vector<plat::Panel*> inner;
    for (int i = 0; i < 7; ++i) {
        // The panels take tab orders 0 to 6 as they get their parent, so inner[5] has 5 without
        // being told. The ASSERT below guards that assumption.
        inner.push_back(plat::Make<plat::Panel>(form.get()));
        inner.back()->set_Parent(panel);
    }
    panel->set_TabOrder(1);
    ASSERT_EQ(inner[5]->TabOrder(), 5);
    EXPECT_EQ(Ctrl_Tab_Path(*inner[5]), "01_05");
    EXPECT_EQ(Ctrl_Tab_Path(*panel), "01");
    // In its new parent the panel is the only child and has order 0: 01 for the outer panel, 00
    // for inner[0], 00 for itself.
    inner[5]->set_Parent(inner[0]);
    EXPECT_EQ(Ctrl_Tab_Path(*inner[5]), "01_00_00");
}

// Ctrl+Shift+F9 on a form over a new SQLite database.
class Form_Popup_Fields : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so the rest of the
        // preparation has to be stopped here.
        if (HasFatalFailure()) return;
        master.set_Name("DS_ITEM_TBL");
        lines.set_Name("DS_LINES_TBL");
        lines.set_Table_Id("LN");
        form = plat::Owned<Item_Form>{plat::Make<Item_Form>(nullptr)};
        form->key->set_Fld_Name_Latin("ITEM_CODE_L");
        form->key->Caption().Assign("رمز", "Code");
        // The tab orders are fixed by hand to key 0, pages 1, grid 2 and name 3, because the
        // recorded paths are compared literally.
        form->key->set_TabOrder(0);
        form->pages->set_TabOrder(1);
        form->note1->set_Fld_Name("NOTE_TEXT");
        form->grid->set_Table_Info(&lines);
        form->grid->set_TabOrder(2);
        form->name->set_TabOrder(3);
        form->column->set_Fld_Name("QTY");
        form->column->set_Col_Width(70);
        // With the Arabic caption empty, the recorded ANAME falls back to the control name
        // LINE_QTY.
        form->column->Header_Caption().Assign("", "Quantity");
    }
    void TearDown() override {
        // The form goes before the session's dictionaries and the database, so that neither
        // disappears under a living form.
        form.reset();
        Free_Session_Dict_Lists(sid_);
        Db_Test::TearDown();
    }
    // CTRL_NAME, the tab path, GRID_ALIAS, TABLE_NAME, the names and the width of each row of
    // the dictionary, by control name.
    std::string rows(const std::string& dict_id) {
        O_Data_Table table;
        EXPECT_EQ(Load_Dict_Table_Fields(sid_, dict_id, "", table, ""), 0);
        std::string text;
        for (int r = 0; r < table.Rows_Count(); ++r) {
            for (const char* column : {"CTRL_NAME", "S_APPROVED", "GRID_ALIAS", "TABLE_NAME",
                                       "AFLD_NAME", "LFLD_NAME", "ANAME", "LNAME", "WIDTH"})
                text += table.Get_Cell_AsText(column, r) + ",";
            text += table.Get_Cell_AsText("FORM_NAME", r) + " ";
        }
        return text;
    }
    void press(plat::Key_Code key, plat::Shift_State shift) {
        form->KeysHandling(form.get(), key, shift);
    }

    // Declared before the form, which is given pointers to both, so that they are destroyed after
    // it.
    O_Table_Info master, lines;
    plat::Owned<Item_Form> form;
};

TEST_P(Form_Popup_Fields, CtrlShiftF9RecordsTheFieldsWithTheirTabPaths) {
    // The row OLD must survive every press that is ignored and be gone once the fields are
    // recorded.
    insert_row("S_DICT_TABLE_FIELDS_TBL", {{"DICT_ID", "DS_ITEM"}, {"CTRL_NAME", "OLD"}});
    press(plat::vk::F(9), plat::shift::shift | plat::shift::ctrl);  // no master table
    EXPECT_EQ(count("S_DICT_TABLE_FIELDS_TBL"), 1);

    form->set_Master_Table_Info(&master);
    // Near misses: one modifier missing, Alt added, then F8 with the right modifiers. The master
    // table is now set, so only the wrong key combination can be what stops the recording.
    for (plat::Shift_State shift : {plat::shift::shift, plat::shift::ctrl,
                                    plat::shift::shift | plat::shift::ctrl | plat::shift::alt})
        press(plat::vk::F(9), shift);
    press(plat::vk::F(8), plat::shift::shift | plat::shift::ctrl);
    EXPECT_EQ(count("S_DICT_TABLE_FIELDS_TBL"), 1);

    press(plat::vk::F(9), plat::shift::shift | plat::shift::ctrl);
    // The grid's columns carry the grid's path and their order; a control on a page the path of
    // the page control and the page.
    const std::string w = std::to_string(form->key->Edit_Width());
    // NOTE1 gets 01_00_00 from page control 1, its page 0 and its own order 0; LINE_QTY gets 02_00
    // from grid 2 and column 0, with the column's width 70 instead of the edit width. Controls
    // without captions are recorded under their names.
    const std::string written =
        "ITEM_CODE,00,NO,DS_ITEM_TBL,ITEM_CODE,ITEM_CODE_L,رمز,Code," + w + ",ITEM_FORM " +
        "ITEM_NAME,03,NO,DS_ITEM_TBL,ITEM_NAME,ITEM_NAME,ITEM_NAME,ITEM_NAME," + w + ",ITEM_FORM " +
        "LINE_QTY,02_00,LN,DS_LINES_TBL,QTY,QTY,LINE_QTY,Quantity,70,ITEM_FORM " +
        "NOTE1,01_00_00,NO,DS_ITEM_TBL,NOTE_TEXT,NOTE_TEXT,NOTE1,NOTE1," + w + ",ITEM_FORM ";
    EXPECT_EQ(rows("DS_ITEM"), written);
    press(plat::vk::F(9), plat::shift::shift | plat::shift::ctrl);  // written again by key
    EXPECT_EQ(count("S_DICT_TABLE_FIELDS_TBL"), 4);

    // A dictionary that names a master dictionary: its rows go, the master's are written.
    O_Dict* dict = Add_Session_Dict(sid_, New_Dict("DS_ITEM").release());
    // The session's list works on this same object, so a change made through the pointer after
    // adding it is seen by the next recording.
    dict->F_Master_Dict_Id = "DS_MASTER";
    press(plat::vk::F(9), plat::shift::shift | plat::shift::ctrl);
    EXPECT_EQ(rows("DS_ITEM"), "");
    EXPECT_EQ(rows("DS_MASTER"), written);
}

TEST_P(Form_Popup_Fields, TheDictionariesOfTheControlsReplaceTheKeyDictionarysRows) {
    insert_row(
        "S_CTRL_ATTR_TBL",
        {{"COMP_ID", "NO"}, {"FORM_NAME", "DS_ITEM"}, {"CTRL_NAME", "OLD"}, {"USER_ID", "NO"}});
    insert_row(
        "S_CTRL_ATTR_TBL",
        {{"COMP_ID", "NO"}, {"FORM_NAME", "OTHER"}, {"CTRL_NAME", "KEPT"}, {"USER_ID", "NO"}});
    // The query sorts the rows, so the text does not depend on the order of insertion. USER_ID is
    // the only one of the four columns that begins with U, so the semicolon ends each row.
    auto stored = [this] {
        std::string text;
        for (auto r =
                 outside_.open_query("SELECT FORM_NAME, CTRL_NAME, COMP_ID, USER_ID FROM " +
                                     phys("S_CTRL_ATTR_TBL") + " ORDER BY FORM_NAME, CTRL_NAME");
             !r->eof(); r->next())
            for (const char* column : {"FORM_NAME", "CTRL_NAME", "COMP_ID", "USER_ID"})
                text += r->value(column).as_text() + (column[0] == 'U' ? ";" : ",");
        return text;
    };
    const std::string before = stored();
    EXPECT_EQ(form->Save_Form_Dict_Ctrls(), 0);  // the key control has no dictionary
    EXPECT_EQ(stored(), before);

    // The key control's dictionary, in upper case, becomes FORM_NAME of the rows, and the
    // dictionaries used become CTRL_NAME, the key's own included. OLD goes because it was stored
    // under the same FORM_NAME; KEPT has another one and stays.
    form->key->set_Dict_ID("ds_item");
    form->name->set_Dict_ID("ds_unit");
    form->note1->set_Dict_ID("ds_note");
    // A control marked as external is left out, so DS_NOTE has no row below.
    form->note1->set_External_Ctrl(true);
    EXPECT_EQ(form->Save_Form_Dict_Ctrls(), 0);
    EXPECT_EQ(stored(), "DS_ITEM,DS_ITEM,NO,NO;DS_ITEM,DS_UNIT,NO,NO;OTHER,KEPT,NO,NO;");
}

INSTANTIATE_TEST_SUITE_P(Backends, Form_Popup_Fields, ::testing::Values("sqlite"));

}  // namespace
}  // namespace qzv
