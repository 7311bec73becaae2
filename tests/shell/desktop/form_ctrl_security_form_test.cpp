// Tests of the control-security form on every backend: the elements of a form listed (pages,
// secured buttons with their captions and pictures, secured popup items), one choice stored as
// one row and removed again, a group's rows written with OBJ_TYPE "G" and applied to the form for a
// user of the group, and a grid's popup entry opening the form for that grid.
#include "shell/desktop/form_ctrl_security_form.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/basic_sessions.h"
#include "data/message_boxes.h"
#include "data/users_groups.h"
#include "db/new_database.h"
#include "dictionary/form_registries.h"
#include "platform/gui/page_control.h"
#include "shell/desktop/popup_menus.h"
#include "tests/db/db_fixture.h"
#include "tests/shell/password_test_support.h"
#include "tests/ui/controls/modal_run_support.h"
#include "tests/ui/controls/picture_test_support.h"
#include "ui/controls/buttons.h"
#include "ui/controls/page_control.h"
#include "ui/forms/form_ctrl_security.h"
#include "ui/forms/form_popup.h"
#include "ui/grids/column_kinds.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/image_column.h"

namespace qzv {
namespace {

// Adds nothing to O_Form; the fixture gives each instance its pages, buttons, popup item and grid.
// The inherited constructors keep the access they have in O_Form, whatever label the
// using-declaration stands under.
class Secured_Orders : public O_Form {
protected:
    using O_Form::O_Form;
};

// The control security is what gets the button listed by the form under test. Caption and hint are
// passed separately because the listed caption depends on which of them is filled.
o_button* add_secured_button(O_Form& form, const char* name, const char* l_caption,
                             const char* l_hint) {
    auto* button = plat::Make<o_button>(&form);
    button->set_Parent(&form);
    button->set_Name(name);
    button->set_Ctrl_Security(csSecured);
    // Both languages get the same text, so the expected caption does not depend on the language.
    button->Caption().Assign(l_caption, l_caption);
    button->Hint().Assign(l_hint, l_hint);
    return button;
}

// Builds a small form named "Orders" for each test and opens the control-security form on it. The
// expected counts and names in the tests follow from the elements made in SetUp, so an element
// added there changes them.
class Ctrl_Security_Form_Db : public test::Db_Test {
protected:
    // The tests count all rows of S_FORM_CTRL_SECURITY_TBL without a filter, which is exact only
    // when no earlier test has left rows there.
    bool Starts_With_New_Database() const override { return true; }
    void SetUp() override {
        Db_Test::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so this one has to
        // stop by itself. TearDown still runs afterwards and must cope with a form that was never
        // filled.
        if (HasFatalFailure()) return;
        Clear_Form_Registries();
        Set_Message_Presenter(&messages);
        Set_Session_User_Id(sid_, "U1");
        // The tests look for "ORDERS": the security form shows and stores the name in upper case.
        orders->set_Name("Orders");
        orders->Assign_Session_Id(sid_);
        auto* pages = plat::Make<O_PageControl>(orders.get());
        pages->set_Parent(orders.get());
        for (const char* name : {"PAGE_A", "PAGE_B", "PAGE_C"}) {
            auto* sheet = plat::Make<plat::Tab_Sheet>(orders.get());
            sheet->set_Name(name);
            sheet->set_PageControl(pages);
        }
        // The three buttons cover the three sources of a listed caption: "&Save" is listed as
        // "Save" without its accelerator mark, an empty caption falls back to the hint "Post it",
        // and with neither the name "BTN_BARE" is used.
        save = add_secured_button(*orders, "BTN_SAVE", "&Save", "");
        add_secured_button(*orders, "BTN_HINT", "", "Post it");
        add_secured_button(*orders, "BTN_BARE", "", "");
        orders->APopupMenu()->Add_Menu_Secured("SEC_ITEM", "a", "Item", nullptr);
        // The grid is not one of the elements listed for the form; it serves the test that opens
        // the security form from a grid's popup menu.
        lines = plat::Make<O_Grid>(orders.get());
        lines->set_Name("LINES");
        lines->set_Parent(orders.get());
    }
    void TearDown() override {
        // The form goes first, while the database, the registries and the message presenter are
        // still in place.
        orders.reset();
        Clear_Form_Registries();
        // The presenter is a member of this fixture, so the global pointer to it must be cleared
        // before the fixture is destroyed.
        Set_Message_Presenter(nullptr);
        Db_Test::TearDown();
    }
    // The order matters: the session and the inspected form are set before the start, and the kind
    // ("U" user, "G" group) and its id before Load_Ctrls, which fills the grid with the choices
    // stored for that pair.
    plat::Owned<TForm_Ctrl_Security> open_form(const char* obj_type, const char* user) {
        plat::Owned<TForm_Ctrl_Security> form{plat::Make<TForm_Ctrl_Security>(nullptr)};
        form->set_session_id(sid_);
        form->set_Frm(orders.get());
        form->Start_Form(form.get());
        form->Ctrl("OBJ_TYPE")->set_AsText(obj_type);
        form->Ctrl("USER_NO")->set_AsText(user);
        form->Load_Ctrls();
        return form;
    }
    // Rows count from 1, so a result below 1 means the element is not listed.
    static int row_of(TForm_Ctrl_Security& form, const char* name) {
        return form.Ctrls_Grid()->Get_Columns_Index("CTRL_NAME", name);
    }
    // The choices are codes: "0" is none, "1" off and "2" on. Nothing reaches the table until
    // process runs.
    static void choose(TForm_Ctrl_Security& form, const char* name, const char* choice) {
        form.Ctrls_Grid()->Set_astext("ACTION_CHOICE", row_of(form, name), choice);
    }
    static void process(TForm_Ctrl_Security& form) {
        form.PForm_ToolBar()->click_btn("SYS_BTN_PROCESS");
    }

    test::Recorded_Messages messages;
    plat::Owned<Secured_Orders> orders{plat::Make<Secured_Orders>(nullptr)};
    // This pointer and the one to the grid refer to controls made with orders as owner; they must
    // not be used after orders is reset.
    o_button* save = nullptr;
    O_Grid* lines = nullptr;
};

TEST_P(Ctrl_Security_Form_Db, TheElementsAreListedWithTheirKindsAndCaptions) {
    // Only this button gets a picture, so the others can show that their picture cells stay empty.
    save->set_Glyph(test::Two_Colour_Bitmap());
    auto form = open_form("U", "U1");
    O_Grid& grid = *form->Ctrls_Grid();
    const struct {
        const char* name;
        const char* menu_id;
        const char* class_type;
        // A null caption leaves the caption of that row unchecked, as for the pages, which are
        // given no caption here.
        const char* l_caption;
    } rows[] = {{"PAGE_A", "TAB", "3", nullptr},     {"PAGE_B", "TAB", "3", nullptr},
                {"PAGE_C", "TAB", "3", nullptr},     {"BTN_SAVE", "BTN", "1", "Save"},
                {"BTN_HINT", "BTN", "1", "Post it"}, {"BTN_BARE", "BTN", "1", "BTN_BARE"},
                {"SEC_ITEM", "MENU", "2", "Item"}};
    int listed = 0;
    // The grid may hold blank rows, so the filled ones are counted instead of trusting Row_Count:
    // three pages, three buttons and one popup item make 7.
    for (int row = 1; row <= grid.Row_Count(); ++row) listed += grid.Empty_Row(row) != Logic_True;
    EXPECT_EQ(listed, 7);
    for (const auto& r : rows) {
        const int row = row_of(*form, r.name);
        // Stops here when the element is missing, before its row number is used to read cells.
        ASSERT_GE(row, 1) << r.name;
        EXPECT_EQ(grid.Get_astext("MENU_ID", row), r.menu_id) << r.name;
        EXPECT_EQ(grid.Get_astext("CTRL_CLASS_TYPE", row), r.class_type) << r.name;
        EXPECT_EQ(grid.Get_astext("ACTION_ID", row), "ON_OFF") << r.name;
        EXPECT_EQ(grid.Get_astext("ACTION_CHOICE", row), "0") << r.name;
        if (r.l_caption != nullptr) {
            EXPECT_EQ(grid.Get_ltext("CTRL_CAPTION", row), r.l_caption);
        }
    }
    EXPECT_EQ(form->Ctrl("FORM_NAME")->AsText(), "ORDERS");

    // A button's picture shows at its own size; an element without one shows none.
    auto* glyph = dynamic_cast<O_Image_Column*>(grid.get_column_by_id("CTRL_GLYPH"));
    ASSERT_NE(glyph, nullptr);
    EXPECT_FALSE(glyph->Stretch());
    // The test bitmap is 20 wide, and the cell's picture must keep that width.
    EXPECT_EQ(glyph->get_picture(row_of(*form, "BTN_SAVE"))->Width(), 20);
    for (const char* name : {"BTN_HINT", "PAGE_A", "SEC_ITEM"})
        EXPECT_EQ(glyph->Empty_Cell(row_of(*form, name)), Logic_True) << name;
}

// Each block opens a new form and frees it at its end, so the second one can only know the first
// choice from what was stored.
TEST_P(Ctrl_Security_Form_Db, OneChoiceIsOneRowAndNoneRemovesIt) {
    {
        auto form = open_form("U", "U1");
        choose(*form, "BTN_SAVE", "1");
        process(*form);
    }
    EXPECT_EQ(messages.texts.size(), 1U) << "the run confirmed, nothing else";
    EXPECT_EQ(Form_Has_Ctrl_Security("ORDERS"), Logic_True);
    // Seven elements were listed but one was chosen: those left at "0" write no row.
    EXPECT_EQ(count("S_FORM_CTRL_SECURITY_TBL"), 1);
    EXPECT_EQ(count("S_FORM_CTRL_SECURITY_TBL",
                    "COMP_NO='001' AND FORM_NAME='ORDERS' AND USER_NO='U1' AND OBJ_TYPE='U' AND "
                    "CTRL_NAME='BTN_SAVE' AND ACTION_ID='ON_OFF' AND ACTION_CHOICE='1' AND "
                    "MENU_ID='BTN'"),
              1);
    {
        // The stored choice is shown again; back to "None" it goes.
        auto form = open_form("U", "U1");
        EXPECT_EQ(form->Ctrls_Grid()->Get_astext("ACTION_CHOICE", row_of(*form, "BTN_SAVE")), "1");
        // One run both removes and adds: BTN_SAVE goes back to "0" and loses its row while PAGE_B
        // gains one, so the total stays 1 - 1 + 1 = 1.
        choose(*form, "BTN_SAVE", "0");
        choose(*form, "PAGE_B", "2");
        process(*form);
    }
    EXPECT_EQ(count("S_FORM_CTRL_SECURITY_TBL"), 1);
    EXPECT_EQ(count("S_FORM_CTRL_SECURITY_TBL", "CTRL_NAME='PAGE_B' AND MENU_ID='TAB'"), 1);
}

// BTN_SAVE is off for the user and on for the group, and ends up on. PAGE_A is off for the user
// with no group row against it, so it stays hidden.
TEST_P(Ctrl_Security_Form_Db, AGroupsOnWinsOverTheUsersOffWhenApplied) {
    // The membership links U1 to SALES, so the group's rows count when security is applied for U1.
    insert_row("S_USER_GRP_TBL", {{"COMP_ID", "001"}, {"USER_ID", "U1"}, {"GROUP_ID", "SALES"}});
    {
        auto form = open_form("U", "U1");
        choose(*form, "BTN_SAVE", "1");
        choose(*form, "PAGE_A", "1");
        process(*form);
    }
    {
        auto form = open_form("G", "SALES");
        choose(*form, "BTN_SAVE", "2");
        process(*form);
    }
    // A group's id is stored in USER_NO too; OBJ_TYPE tells it apart from a user with the same id.
    EXPECT_EQ(count("S_FORM_CTRL_SECURITY_TBL", "OBJ_TYPE='G' AND USER_NO='SALES'"), 1);
    Apply_Form_Ctrl_Security("U1", orders.get());
    EXPECT_EQ(save->Security_Action(), saOn);
    EXPECT_TRUE(save->Enabled());
    for (plat::Component* c : orders->Components())
        if (auto* sheet = dynamic_cast<plat::Tab_Sheet*>(c)) {
            // Expects PAGE_A hidden and PAGE_B and PAGE_C, which have no stored choice, still
            // visible.
            EXPECT_EQ(sheet->TabVisible(), sheet->Name() != "PAGE_A") << sheet->Name();
        }
}

TEST_P(Ctrl_Security_Form_Db, AGridsPopupEntryOpensTheFormForThatGrid) {
    Install_Form_Ctrl_Security_Form();
    std::string form_name;
    // Stays -1 if the form never opens, which keeps that case apart from a real count of 0.
    int tab_rows = -1;
    // The callback runs while the security form is shown modally from inside item->Click(). It has
    // to close the form, otherwise the click would not return.
    test::Modal_Watch<TForm_Ctrl_Security> watch([&](TForm_Ctrl_Security& form) {
        form_name = form.Ctrl("FORM_NAME")->AsText();
        EXPECT_EQ(form.Grid(), lines);
        // With a grid given there is no inspected form, so no page of Orders may be listed.
        EXPECT_EQ(form.Frm(), nullptr);
        form.Ctrl("USER_NO")->set_AsText("U1");
        form.Load_Ctrls();
        tab_rows = 0;
        for (int row = 1; row <= form.Ctrls_Grid()->Row_Count(); ++row)
            tab_rows += form.Ctrls_Grid()->Get_astext("MENU_ID", row) == "TAB";
        form.Close();
    });
    // The current user is shared state. The administrator type is set before the popup menu is
    // built, since the security entry is meant for administrators, and the former type is put back
    // after the click.
    const T_User_Type kept = Current_User().F_Local_User_Type;
    Current_User().F_Local_User_Type = utADMIN_USER;
    lines->Build_Grid_Popup_Menu();
    o_popup_menu_item* item = lines->Grid_Popup_Menu()->Get_Menu_By_Name("GRID_SECURITY");
    ASSERT_NE(item, nullptr);
    item->Click();
    Current_User().F_Local_User_Type = kept;
    // Takes back the openers installed at the start of the test, so that later tests do not find
    // them set.
    Set_Grid_Security_Opener(nullptr);
    Form_Admin_Forms() = {};
    EXPECT_TRUE(watch.Seen());
    // A grid's rows are kept under the form's name and the grid's name joined by an underscore:
    // "ORDERS" and "LINES" give "ORDERS_LINES", separate from the rows of the form itself.
    EXPECT_EQ(form_name, "ORDERS_LINES");
    EXPECT_EQ(tab_rows, 0);
}

// Each test above runs once per backend, with the name as its parameter.
INSTANTIATE_TEST_SUITE_P(Backends, Ctrl_Security_Form_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
