// Tests of the per-user control security of a form: the settings of the user and the user's
// groups switch the secured buttons (of the tool bar, the form and its sub-forms), the secured
// popup items and the shown tab pages, at the form's activation; a form without registered
// settings is not read; the collectors; the name a grid's settings are kept under, and a
// database grid's tool-bar buttons and popup items switched at the grid's activation.
#include "ui/forms/form_ctrl_security.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/basic_sessions.h"
#include "db/new_database.h"
#include "dictionary/form_registries.h"
#include "platform/gui/page_control.h"
#include "platform/gui/panel.h"
#include "shell/desktop/popup_menus.h"
#include "tests/db/db_fixture.h"
#include "ui/controls/buttons.h"
#include "ui/controls/page_control.h"
#include "ui/forms/dictionary_form.h"
#include "ui/grids/data_entry_grid.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_tool_bars.h"

namespace qzv {
namespace {

// A data-entry form whose tool bar the test gives and which may skip form security.
class Secured_Form : public O_Form {
protected:
    using O_Form::O_Form;

public:
    // The bar becomes the panel whose buttons the collector lists ahead of the form's own; the
    // wrapper makes the setter callable from a test.
    void set_tool_bar(plat::WinControl* bar) { set_Panel(bar); }
    // Must be called before the activation, because that is when the settings are applied.
    void skip_form_security() { f_no_form_security = true; }
};

// The parent is also the owner, so the pointer returned must not be freed by the caller. The name
// given here is what a setting's CTRL_NAME is matched with, and the security decides whether a
// collector picks the button up at all.
o_button* add_button(plat::WinControl* parent, const std::string& name, T_Ctrl_Security security,
                     bool visible = true) {
    auto* button = plat::Make<o_button>(parent);
    button->set_Parent(parent);
    button->set_Name(name);
    button->set_Ctrl_Security(security);
    button->set_Visible(visible);
    return button;
}

// The form ORDERS: a tool bar of buttons, buttons on the form, a sub-form with a button, a page
// control of three pages (PAGE_C hidden) and a popup menu with secured and plain items.
struct Orders_Form {
    // Names the form before anything else, since its settings are looked up under ORDERS. The
    // sub-form's name has no settings of its own: the one for BTN_SUB is stored under ORDERS too,
    // so a sub-form's buttons follow the settings of the form that lists it.
    explicit Orders_Form(const std::string& session_id) {
        form->set_Name("ORDERS");
        form->Assign_Session_Id(session_id);
        auto* bar = plat::Make<plat::Panel>(form.get());
        bar->set_Parent(form.get());
        form->set_tool_bar(bar);
        add_button(bar, "BTN_SAVE", csSecured);
        add_button(bar, "BTN_DEL", csSecured);
        add_button(bar, "BTN_POST", csSecured);
        add_button(bar, "BTN_PRINT", csSecuredIfExist);
        add_button(bar, "BTN_NEW", csNotSecured);
        // Secured but not visible: the collectors pass it over, so its OFF setting never reaches
        // it.
        add_button(bar, "BTN_HIDDEN", csSecuredIfExist, false);
        add_button(form.get(), "BTN_EXTRA", csSecuredIfExist);
        sub_form->set_Name("ORDER_NOTES");
        add_button(sub_form.get(), "BTN_SUB", csSecuredIfExist);
        // The list takes a plain pointer, and the sub-form stays owned by this struct.
        form->Sub_Forms_List().push_back(sub_form.get());
        pages = plat::Make<O_PageControl>(form.get());
        pages->set_Parent(form.get());
        for (const char* name : {"PAGE_A", "PAGE_B", "PAGE_C"}) {
            auto* sheet = plat::Make<plat::Tab_Sheet>(form.get());
            sheet->set_Name(name);
            sheet->set_PageControl(pages);
        }
        // Hidden before any setting is applied, so that the ON setting for PAGE_C can show that
        // security takes pages away but does not bring one back.
        page("PAGE_C")->set_TabVisible(false);
        O_PopupMenu* menu = form->APopupMenu();
        menu->Add_Menu_Secured("SEC_OFF", "a", "Off", nullptr);
        menu->Add_Menu_Secured("SEC_ON", "a", "On", nullptr);
        menu->Add_Menu("PLAIN_OFF", "a", "Plain", nullptr);
    }

    // The form is searched before the sub-form, so a name used on both would find only the form's
    // button. The names here are kept distinct for that reason.
    o_button* button(const std::string& name) const {
        if (auto* found = Find_Button(form.get(), name)) return found;
        return Find_Button(sub_form.get(), name);
    }
    // Answers null for an unknown name, and the tests use the result unchecked, so ask only for
    // the three pages made in the constructor.
    plat::Tab_Sheet* page(const std::string& name) const {
        for (int i = 0; i < pages->PageCount(); ++i)
            if (pages->Pages(i)->Name() == name) return pages->Pages(i);
        return nullptr;
    }
    o_popup_menu_item* item(const std::string& name) const {
        return form->APopupMenu()->Get_Menu_By_Name(name);
    }
    // Turns the collected pointers into names in the same order, so a test can compare both the
    // choice and the sequence at once.
    std::vector<std::string> button_names(const std::vector<o_button*>& buttons) const {
        std::vector<std::string> names;
        for (const o_button* b : buttons) names.push_back(b->Btn_Id());
        return names;
    }

    // Freed after the form that lists it.
    plat::Owned<o_preForm> sub_form{plat::Make<o_preForm>(nullptr)};
    plat::Owned<Secured_Form> form{plat::Make<Secured_Form>(nullptr)};
    // Owned by the form, so it must not be used once the form is gone.
    O_PageControl* pages = nullptr;
};

// Of the eight buttons six are collected: BTN_NEW is not secured and BTN_HIDDEN is not visible.
// The order is part of the check: four from the tool bar, then BTN_EXTRA, then BTN_SUB.
TEST(Form_Ctrl_Security_Collectors, ToolBarFirstThenTheFormThenItsSubForms) {
    Orders_Form orders(Default_Session_Id());
    std::vector<o_button*> buttons;
    EXPECT_EQ(Get_Form_Secured_Buttons(orders.form.get(), buttons), 0);
    EXPECT_EQ(orders.button_names(buttons),
              (std::vector<std::string>{"BTN_SAVE", "BTN_DEL", "BTN_POST", "BTN_PRINT", "BTN_EXTRA",
                                        "BTN_SUB"}));
    // Appended to what the list holds, without a button twice.
    EXPECT_EQ(Get_Secured_Buttons_Of(orders.form.get(), buttons), 0);
    // The list already held all six buttons, so the second collector found each one present and
    // the size stays at six instead of growing to twelve.
    EXPECT_EQ(buttons.size(), 6u);

    // PLAIN_OFF was added without security and must be missing here, even though the database
    // tests store a setting for it.
    std::vector<o_popup_menu_item*> items;
    EXPECT_EQ(Get_Form_Secured_Menus(orders.form.get(), items), 0);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->Name(), "SEC_OFF");
    EXPECT_EQ(items[1]->Name(), "SEC_ON");
}

// Stores one set of settings for user U1 and group SALES, then builds the ORDERS form on the same
// session. The form is not registered here: each test does that itself when it wants the settings
// read, and one relies on it being left out.
class Form_Ctrl_Security_Db : public test::Db_Test {
protected:
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        // A fatal failure in the base only returns from the base's SetUp, so it has to be checked
        // here before the database is used.
        if (HasFatalFailure()) return;
        // The registries outlive a single test, so they are emptied before and after. A
        // registration left by another test would make the unregistered form be read.
        Clear_Form_Registries();
        // The activation is given no user, so it can only find U1's settings through the session.
        Set_Session_User_Id(sid_, "U1");
        // This membership is what makes the SALES rows count for U1; without it BTN_DEL and
        // BTN_SUB would have no setting.
        insert_row("S_USER_GRP_TBL",
                   {{"COMP_ID", "001"}, {"USER_ID", "U1"}, {"GROUP_ID", "SALES"}});
        // In ON_OFF rows the choice "2" switches a control on and "1" switches it off. BTN_SAVE
        // gets "2" from the user and "1" from the group, and ends as saOn.
        user_row("BTN_SAVE", "ON_OFF", "2");
        group_row("BTN_SAVE", "ON_OFF", "1");  // the user's ON wins over the group's OFF
        group_row("BTN_DEL", "ON_OFF", "1");
        user_row("BTN_POST", "SHOW", "2");   // no ON_OFF: saNon
        user_row("BTN_PRINT", "SHOW", "2");  // the same on a button secured only if it exists
        user_row("BTN_NEW", "ON_OFF", "1");  // not secured
        user_row("BTN_HIDDEN", "ON_OFF", "1");
        user_row("BTN_EXTRA", "ON_OFF", "1");
        group_row("BTN_SUB", "ON_OFF", "1");
        user_row("PAGE_A", "ON_OFF", "1");
        user_row("PAGE_B", "ON_OFF", "2");
        user_row("PAGE_C", "ON_OFF", "2");  // already hidden: stays so
        user_row("SEC_OFF", "ON_OFF", "1");
        user_row("SEC_ON", "ON_OFF", "2");
        user_row("PLAIN_OFF", "ON_OFF", "1");  // not a secured item
        // Built last, when the session exists and has its user; the optional is what lets the
        // construction wait until here.
        orders.emplace(sid_);
    }
    void TearDown() override {
        // The form goes first, while the session it was built on is still in place.
        orders.reset();
        Clear_Form_Registries();
        Db_Test::TearDown();
    }
    // Writes one setting. The USER_NO column holds a user or a group, and the type tells which:
    // "U" with U1, "G" with SALES. The form argument is the name the settings are kept under,
    // which for a grid differs from the form's own name.
    void row(const char* user, const char* type, const char* form, const char* ctrl,
             const char* action, const char* choice) {
        insert_row("S_FORM_CTRL_SECURITY_TBL", {{"COMP_NO", "001"},
                                                {"USER_NO", user},
                                                {"OBJ_TYPE", type},
                                                {"FORM_NAME", form},
                                                {"CTRL_NAME", ctrl},
                                                {"ACTION_ID", action},
                                                {"ACTION_CHOICE", choice}});
    }
    void user_row(const char* ctrl, const char* action, const char* choice) {
        row("U1", "U", "ORDERS", ctrl, action, choice);
    }
    void group_row(const char* ctrl, const char* action, const char* choice) {
        row("SALES", "G", "ORDERS", ctrl, action, choice);
    }

    struct Button_Case {
        const char* name;
        T_Security_Action action;
    };
    // Checks the stored action and its effect together: only saOff disables a button, while saOn
    // and saNon both leave it enabled. A missing button ends the helper at once, so the cases
    // after it are not checked.
    void expect_buttons(const std::vector<Button_Case>& cases) {
        for (const Button_Case& c : cases) {
            o_button* button = orders->button(c.name);
            ASSERT_NE(button, nullptr) << c.name;
            EXPECT_EQ(button->Security_Action(), c.action) << c.name;
            EXPECT_EQ(button->Enabled(), c.action != saOff) << c.name;
        }
    }
    // What the menu's enabling does: each item on exactly when the user may use it.
    void enable_allowed_items() {
        O_PopupMenu* menu = orders->form->APopupMenu();
        for (int i = 0; i < menu->Items().Count(); ++i)
            menu->get_item(i)->set_menu_enable(menu->get_item(i)->is_allowed() == Logic_True);
    }

    // Empty until SetUp fills it, and emptied again in TearDown before the base cleans up.
    std::optional<Orders_Form> orders;
};

// Follows the whole path from the rows to the controls. BTN_POST and BTN_PRINT have the same kind
// of row, SHOW without ON_OFF, and so both get no on/off action; csSecured then turns the first
// off, while csSecuredIfExist leaves the second alone.
TEST_P(Form_Ctrl_Security_Db, TheActivationAppliesTheMergedSettingsOfTheUserAndGroups) {
    Add_Ctrl_Security_Form("ORDERS");
    EXPECT_EQ(orders->form->Activate_Form(), 0);
    expect_buttons({
        {"BTN_SAVE", saOn},
        {"BTN_DEL", saOff},
        {"BTN_POST", saOff},  // secured with saNon: switched off
        {"BTN_PRINT", saNon},
        {"BTN_NEW", saNon},
        {"BTN_HIDDEN", saNon},
        {"BTN_EXTRA", saOff},
        {"BTN_SUB", saOff},
    });
    EXPECT_FALSE(orders->page("PAGE_A")->TabVisible());
    EXPECT_TRUE(orders->page("PAGE_B")->TabVisible());
    EXPECT_FALSE(orders->page("PAGE_C")->TabVisible());

    o_popup_menu_item* off = orders->item("SEC_OFF");
    EXPECT_FALSE(off->Enabled());
    EXPECT_EQ(off->is_allowed(), Logic_False);
    // Enabling the menu again must not undo the security: SEC_OFF stays off because its is_allowed
    // still answers no. PLAIN_OFF comes on despite its OFF row, since an item that is not secured
    // ignores settings.
    enable_allowed_items();
    EXPECT_FALSE(off->Enabled());
    EXPECT_TRUE(orders->item("SEC_ON")->Enabled());
    EXPECT_TRUE(orders->item("PLAIN_OFF")->Enabled());
}

TEST_P(Form_Ctrl_Security_Db, AFormWithoutRegisteredSettingsIsNotRead) {
    // Applied directly, with no registration made. BTN_SAVE has an ON row and still shows saNon,
    // not saOn, which tells an unread form from one whose settings happen to allow everything.
    Apply_Form_Ctrl_Security("U1", orders->form.get());
    // Nothing changes: not even a secured button without a setting goes off.
    expect_buttons({
        {"BTN_SAVE", saNon},
        {"BTN_DEL", saNon},
        {"BTN_POST", saNon},
        {"BTN_PRINT", saNon},
        {"BTN_EXTRA", saNon},
        {"BTN_SUB", saNon},
    });
    EXPECT_TRUE(orders->page("PAGE_A")->TabVisible());
    EXPECT_TRUE(orders->item("SEC_OFF")->Enabled());
    EXPECT_EQ(orders->item("SEC_OFF")->is_allowed(), Logic_True);
}

// The form is registered and has its rows, so the flag alone accounts for nothing being switched.
TEST_P(Form_Ctrl_Security_Db, AFormThatSkipsFormSecurityIsLeftAsItIs) {
    Add_Ctrl_Security_Form("ORDERS");
    orders->form->skip_form_security();
    EXPECT_EQ(orders->form->Activate_Form(), 0);
    expect_buttons({{"BTN_SAVE", saNon}, {"BTN_DEL", saNon}, {"BTN_EXTRA", saNon}});
    EXPECT_TRUE(orders->page("PAGE_A")->TabVisible());
    EXPECT_TRUE(orders->item("SEC_OFF")->Enabled());
}

// A grid on a form uses the form's name, an underscore and its own name, here ORDERS_ITEMS; a grid
// without a form uses just ITEMS. The two rows name different controls, so a lookup under the
// wrong name shows up as the wrong control.
TEST_P(Form_Ctrl_Security_Db, AGridsSettingsAreKeptUnderItsFormAndName) {
    Add_Ctrl_Security_Form("ORDERS_ITEMS");
    Add_Ctrl_Security_Form("ITEMS");
    row("U1", "U", "ORDERS_ITEMS", "CLEAR_GRID", "ON_OFF", "1");
    row("U1", "U", "ITEMS", "_GRID_DELETE_ROW", "ON_OFF", "1");
    auto* grid = plat::Make<O_Custom_Grid>(orders->form.get());
    grid->set_Parent(orders->form.get());
    grid->set_Name("ITEMS");
    plat::Owned<O_Custom_Grid> lone{plat::Make<O_Custom_Grid>(nullptr)};
    lone->set_Name("ITEMS");
    // Without a form there is nothing to take a session from, so the grid is given one directly.
    lone->set_session_id_external(sid_);

    struct Case {
        O_Custom_Grid* grid;
        const char* ctrl;
    } cases[] = {{grid, "CLEAR_GRID"}, {lone.get(), "_GRID_DELETE_ROW"}};
    for (const Case& c : cases) {
        O_Form_Ctrl_Security security(nullptr, c.grid);
        EXPECT_EQ(security.Load_User_Data("U1"), 0);
        ASSERT_EQ(security.Ctrl_Security_List().count(), 1) << c.ctrl;
        EXPECT_EQ(security.Ctrl_Security_List().Get_Item(0)->Ctrl_Name(), c.ctrl);
    }
    // With neither form nor grid there is no name to look under: the load still answers 0 and the
    // list stays empty.
    O_Form_Ctrl_Security nothing(nullptr, nullptr);
    EXPECT_EQ(nothing.Load_User_Data("U1"), 0);
    EXPECT_EQ(nothing.Ctrl_Security_List().count(), 0);
}

TEST_P(Form_Ctrl_Security_Db, AnActivatedGridSwitchesItsToolBarButtonsAndPopupItems) {
    Add_Ctrl_Security_Form("ORDERS_ITEMS");
    row("U1", "U", "ORDERS_ITEMS", "_GRID_INSERT_ROW", "ON_OFF", "1");
    row("SALES", "G", "ORDERS_ITEMS", "_GRID_DELETE_ROW", "ON_OFF", "1");
    row("U1", "U", "ORDERS_ITEMS", "SYS_BTN_SEARCH", "ON_OFF", "1");
    row("U1", "U", "ORDERS_ITEMS", "SYS_BTN_FIRST", "ON_OFF", "2");
    row("U1", "U", "ORDERS_ITEMS", "SYS_BTN_CLEAR_FORM", "ON_OFF", "1");  // not secured
    auto* grid = plat::Make<O_Grid>(orders->form.get());
    grid->set_Parent(orders->form.get());
    grid->set_Name("ITEMS");
    O_Column* col = grid->Add_column("ITEM_ID", IS_EDIT);
    grid->Init_Data();
    // Each pass adds a row and fills it, giving I1 to I3 in rows 1 to 3; the deletions at the end
    // are recognised by these texts.
    for (int r = 1; r <= 3; ++r) col->Set_AsText(grid->Get_New_Row(), "I" + std::to_string(r));
    // Asked for before the buttons are touched, because the tool bar is needed to reach them.
    // Their security is then set before the grid's activation, which is what applies the settings.
    grid->set_Has_Panel(Logic_True);
    O_Grid_ToolBar* bar = grid->Bar_Panel();
    ASSERT_NE(bar, nullptr);
    bar->Button("SYS_BTN_SEARCH")->set_Ctrl_Security(csSecuredIfExist);
    bar->Button("SYS_BTN_FIRST")->set_Ctrl_Security(csSecured);
    bar->Button("SYS_BTN_DEL_GRID_ROW")->set_Ctrl_Security(csSecured);

    std::vector<o_button*> buttons;
    EXPECT_EQ(Get_Grid_Secured_Buttons(grid, buttons), 0);
    // Exactly the three buttons secured above; SYS_BTN_CLEAR_FORM is left out, so its OFF row has
    // no effect.
    EXPECT_EQ(buttons.size(), 3u);
    grid->Activate_Grid();
    struct Case {
        const char* id;
        T_Security_Action action;
    } cases[] = {{"SYS_BTN_SEARCH", saOff},
                 {"SYS_BTN_FIRST", saOn},
                 {"SYS_BTN_DEL_GRID_ROW", saOff},  // secured without a setting: off
                 {"SYS_BTN_CLEAR_FORM", saNon}};
    for (const Case& c : cases) {
        EXPECT_EQ(bar->Button(c.id)->Security_Action(), c.action) << c.id;
        EXPECT_EQ(bar->Button(c.id)->Enabled(), c.action != saOff) << c.id;
    }

    // The items the user may not use stay off whatever the rows, and so does deleting a row.
    O_PopupMenu* menu = grid->Grid_Popup_Menu();
    // Called by hand in place of opening the menu. The handler sets the items' state anew, so this
    // shows that it keeps the security's decision.
    menu->OnPopup(menu);
    EXPECT_FALSE(menu->Get_Menu_By_Name("_GRID_INSERT_ROW")->Enabled());
    EXPECT_FALSE(menu->Get_Menu_By_Name("_GRID_DELETE_ROW")->Enabled());
    EXPECT_TRUE(menu->Get_Menu_By_Name("CLEAR_GRID")->Enabled());
    // Refused, because the group's row forbids _GRID_DELETE_ROW, so row 1 still reads I1. The
    // forced deletion does not ask the security: it removes I1, and I2 moves up into row 1.
    grid->Delete_Row(1);
    EXPECT_EQ(col->Get_AsText(1), "I1");
    grid->Force_Delete_Row(1);
    EXPECT_EQ(col->Get_AsText(1), "I2");
}

// The same setup without the registration. SYS_BTN_DEL_GRID_ROW is the telling case: csSecured
// without a setting goes off on a registered grid but stays on here.
TEST_P(Form_Ctrl_Security_Db, AnUnregisteredGridKeepsItsSecuredButtons) {
    row("U1", "U", "ORDERS_ITEMS", "SYS_BTN_SEARCH", "ON_OFF", "1");
    auto* grid = plat::Make<O_Grid>(orders->form.get());
    grid->set_Parent(orders->form.get());
    grid->set_Name("ITEMS");
    grid->Add_column("ITEM_ID", IS_EDIT);
    grid->Init_Data();
    grid->set_Has_Panel(Logic_True);
    O_Grid_ToolBar* bar = grid->Bar_Panel();
    ASSERT_NE(bar, nullptr);
    bar->Button("SYS_BTN_SEARCH")->set_Ctrl_Security(csSecuredIfExist);
    bar->Button("SYS_BTN_DEL_GRID_ROW")->set_Ctrl_Security(csSecured);
    grid->Activate_Grid();
    for (const char* id : {"SYS_BTN_SEARCH", "SYS_BTN_DEL_GRID_ROW"}) {
        EXPECT_EQ(bar->Button(id)->Security_Action(), saNon) << id;
        EXPECT_TRUE(bar->Button(id)->Enabled()) << id;
    }
}

// Runs each database test once per backend; the collector test stands outside the fixture and runs
// once.
INSTANTIATE_TEST_SUITE_P(Backends, Form_Ctrl_Security_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
