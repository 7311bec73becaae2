// Tests of the database grid's popup menu and tool bar: the items in order with their names,
// captions and securing, their enabling for the rows, modes and rights each time the menu pops
// up, showing, hiding and emptying the menu, the collapse item, the tool bar the grid puts on
// itself with its buttons, the grid's events around a load from a file, and the layout item.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/desktop/popup_menus.h"
#include "tests/ui/grids/grid_test_support.h"
#include "ui/grids/db_grid.h"
#include "ui/grids/grid_import_layout.h"
#include "ui/grids/grid_tool_bars.h"

namespace qzv {
namespace {

// Drives the grid's menu and tool bar from code and reads back the items, the cells and the
// recorded message boxes. make() comes first in these tests that work with rows: it sets the
// column pointer they read and fills the cells. Items are then fetched by name through menu() at
// each use, so a lookup after a rebuild finds the new item, not a stale pointer. The presenter is
// shared state too: it collects each box shown and supplies the user's answer.
struct Db_Grid_Popup : test::Grid_Fixture<test::Placing_Db_Grid> {
    test::Test_Column* a = nullptr;

    // Rows count from 1, and only column A is filled: make(3, 2) leaves A as "a1", "a2", "" and B
    // empty. The columns are added before Init_Data and the rows, and the cells are written last.
    void make(int n, int filled) {
        a = column("A");
        column("B");
        grid->Init_Data();
        rows(n);
        for (int r = 1; r <= filled; ++r) a->Set_AsText(r, "a" + std::to_string(r));
    }
    O_PopupMenu* menu() { return grid->Grid_Popup_Menu(); }
    o_popup_menu_item* item(const char* name) { return menu()->Get_Menu_By_Name(name); }
    // Calls the popup handler directly with the menu as sender. Call it after changing modes or
    // rights and before reading enabled().
    void pop_up() { menu()->OnPopup(menu()); }
    // Gives one digit per item in the order of the list, so "110" means clear and delete row are
    // enabled and insert row is not. A missing item would be dereferenced here, so the menu must
    // hold all three.
    std::string enabled() {
        std::string text;
        for (const char* name : {"CLEAR_GRID", "_GRID_DELETE_ROW", "_GRID_INSERT_ROW"})
            text += item(name)->Enabled() ? '1' : '0';
        return text;
    }
};

TEST_F(Db_Grid_Popup, TheItemsInOrder) {
    ASSERT_NE(menu(), nullptr);
    EXPECT_EQ(grid->PopupMenu(), menu());
    struct Expected {
        const char* name;
        const char* latin;
        bool secured;
    };
    const Expected expected[] = {
        {"SEPARATOR1", "-", false},
        {"CLEAR_GRID", "Clear Grid", true},
        {"_GRID_DELETE_ROW", "Delete Row", true},
        {"_GRID_INSERT_ROW", "Insert Row", true},
        {"_GERID_SEARCH", "Search", true},
        {"GRID_SECURITY", "Grid Secrity", false},
        {"_GERID_EXCEL_EXPORT", "Export to excel", true},
        {"_GRID_IMPORT_EXPORT", "Import From File (Excel-Text-csv)", true},
        {"_GRID_CREATE_LOAD_INI", "Create Load Ini File", true},
    };
    // Fatal on a mismatch, because the loop below indexes expected by the menu's own count.
    ASSERT_EQ(menu()->Items().Count(), static_cast<int>(std::size(expected)));
    for (int i = 0; i < menu()->Items().Count(); ++i) {
        const o_popup_menu_item* got = menu()->get_item(i);
        EXPECT_EQ(got->Name(), expected[i].name);
        EXPECT_EQ(got->lcaption(), expected[i].latin) << expected[i].name;
        // Compared both ways: an item that carries the tag without being expected to fails as well
        // as one that lacks it.
        EXPECT_EQ(got->Tag() == Secured_Menu_Tag, expected[i].secured) << expected[i].name;
    }
    EXPECT_EQ(item("CLEAR_GRID")->acaption(), "مسح بيانات الجدول");

    grid->set_Language(LATIN);
    EXPECT_EQ(menu()->Language(), LATIN);
    // The shown caption adds the item's number to the bare text that lcaption() returns. The
    // separator ahead of it takes no number from the count, so this item is 1.
    EXPECT_EQ(item("CLEAR_GRID")->Caption(), "&1 Clear Grid");
}

TEST_F(Db_Grid_Popup, ItemsFollowTheRowsModesAndRightsAsTheMenuPopsUp) {
    struct Case {
        const char* name;
        int rows, filled;
        T_Control_Mode mode;
        T_Logic append, editable;
        const char* no_right;
        const char* enabled;  // clear, delete row, insert row
    };
    // Losing either Append or Editable turns off only the delete row digit, giving "101". A
    // display mode or a single empty row turns off all three, and a missing right turns off just
    // its own item.
    const Case cases[] = {
        {"rows of data", 3, 2, CONTROL_IS_EDITED, Logic_True, Logic_True, "", "111"},
        {"one empty row", 1, 0, CONTROL_IS_EDITED, Logic_True, Logic_True, "", "000"},
        {"shown only", 3, 2, CONTROL_IS_DISPLAYED, Logic_True, Logic_True, "", "000"},
        {"shown without stop", 3, 2, CONTROL_IS_DISPLAYED_NON_STOP, Logic_True, Logic_True, "",
         "000"},
        {"without Append", 3, 2, CONTROL_IS_EDITED, Logic_False, Logic_True, "", "101"},
        {"not editable", 3, 2, CONTROL_IS_EDITED, Logic_True, Logic_False, "", "101"},
        {"no right to insert", 3, 2, CONTROL_IS_EDITED, Logic_True, Logic_True, "_GRID_INSERT_ROW",
         "110"},
        {"no right to clear", 3, 2, CONTROL_IS_EDITED, Logic_True, Logic_True, "CLEAR_GRID", "011"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        while (grid->columncount() > 0) grid->get_column(0)->Free();
        // A rebuilt menu drops the right withdrawn by the case before. Without it the last case,
        // which expects "011", would still find insert row refused.
        grid->Build_Grid_Popup_Menu();
        make(c.rows, c.filled);
        grid->Put_Mode(c.mode);
        grid->set_Append(c.append);
        grid->set_Editable(c.editable);
        // Withdrawing a right means lowering the item's org mode. It has to follow the rebuild,
        // which would replace the item, and precede the pop-up, which works out the enabling.
        if (*c.no_right) item(c.no_right)->set_org_mode(CONTROL_IS_DISPLAYED_NON_STOP);
        pop_up();
        EXPECT_EQ(enabled(), c.enabled);
        // The next case frees the columns and fills its rows in edit mode, not in the mode just
        // tested.
        grid->Put_Mode(CONTROL_IS_EDITED);
    }
}

TEST_F(Db_Grid_Popup, TheDeleteRowKeyRefusesAUserWithoutTheRightBeforeAsking) {
    make(3, 3);
    grid->set_Append(Logic_True);
    grid->place(0, 2);
    // The menu is not popped up in this test, so the key has to respect the right without the
    // refresh that a pop-up brings.
    item("_GRID_DELETE_ROW")->set_org_mode(CONTROL_IS_DISPLAYED_NON_STOP);
    grid->Move(kaDeleteRow);
    EXPECT_TRUE(presenter.shown.empty());
    EXPECT_EQ(a->Get_AsText(2), "a2");
    // With the right he is asked, and the row goes.
    item("_GRID_DELETE_ROW")->set_org_mode(CONTROL_IS_EDITED);
    // The presenter's answer is left at its default, which lets the delete go on: row 3's "a3"
    // moves up into row 2.
    grid->Move(kaDeleteRow);
    EXPECT_EQ(presenter.shown.size(), 1u);
    EXPECT_EQ(a->Get_AsText(2), "a3");
}

TEST_F(Db_Grid_Popup, ShowingHidingAndEmptyingTheMenu) {
    make(2, 1);
    grid->Set_Popmenu_Grid_show("_GERID_SEARCH", Logic_False);
    EXPECT_FALSE(item("_GERID_SEARCH")->Visible());
    // With search hidden, clear is 1, delete row 2, insert row 3, security 4 and export 5.
    EXPECT_EQ(item("_GERID_EXCEL_EXPORT")->order(), 5) << "the numbers follow the items shown";
    grid->Set_Popmenu_Grid_show("_GERID_SEARCH", Logic_True);
    EXPECT_TRUE(item("_GERID_SEARCH")->Visible());
    item("_GERID_SEARCH")->set_org_mode(CONTROL_IS_DISPLAYED_NON_STOP);
    grid->Set_Popmenu_Grid_show("_GERID_SEARCH", Logic_True);
    EXPECT_FALSE(item("_GERID_SEARCH")->Visible()) << "shown only to a user who may use it";
    grid->Set_Popmenu_Grid("_GERID_SEARCH", Logic_True);
    EXPECT_FALSE(item("_GERID_SEARCH")->Enabled());

    grid->disable_Popmenu_Grid();
    EXPECT_FALSE(item("CLEAR_GRID")->Enabled());
    grid->hide_Popmenu_Grid();
    for (int i = 0; i < menu()->Items().Count(); ++i) EXPECT_FALSE(menu()->get_item(i)->Visible());

    // Setting the flag empties the menu but keeps the menu object, which is still asked for its
    // count.
    grid->set_No_PopupMenu(true);
    EXPECT_EQ(menu()->Items().Count(), 0);
    grid->Build_Grid_Popup_Menu();
    EXPECT_EQ(menu()->Items().Count(), 0) << "no menu is built while No_PopupMenu is set";
    // Clearing the flag builds the items afresh, so search is visible again although it was hidden
    // and its right withdrawn above.
    grid->set_No_PopupMenu(false);
    EXPECT_EQ(menu()->Items().Count(), 9);
    EXPECT_TRUE(item("_GERID_SEARCH")->Visible());
}

TEST_F(Db_Grid_Popup, TheCollapseItemFollowsTheColumnsWidth) {
    make(1, 0);
    grid->Set_Collaps_Grid();  // no such item: nothing happens
    menu()->Add_Menu("COLLAPS_GRID", "a", "Collapse", nullptr);
    // The widening that brings the columns to 31 past the grid's actual width. With an actual
    // width of 400 and columns of 160 it is 271, and the columns then total 431. It is measured
    // before the first check, while the columns still fit.
    const int wide = grid->Actual_Width() + 31 - grid->Total_Columns_Width();
    grid->Set_Collaps_Grid();
    EXPECT_FALSE(item("COLLAPS_GRID")->Enabled());
    a->set_Col_Width(a->Col_Width() + wide);
    grid->Set_Collaps_Grid();
    EXPECT_TRUE(item("COLLAPS_GRID")->Enabled());
}

TEST_F(Db_Grid_Popup, TheToolBarOnTheGrid) {
    make(3, 2);
    grid->set_button_status("SYS_BTN_SEARCH", Logic_False);  // no bar: nothing happens
    // Set before the panel exists, so the language check below shows that a new bar takes over the
    // grid's language.
    grid->set_Language(LATIN);
    grid->set_Has_Panel(Logic_True);
    O_Grid_ToolBar* bar = grid->Bar_Panel();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->Parent(), grid);
    EXPECT_EQ(bar->Owner(), grid);
    EXPECT_EQ(bar->Parent_Grid(), grid);
    EXPECT_EQ(bar->Language(), LATIN);
    EXPECT_NE(bar->Button("SYS_BTN_ADD_CTRLS")->Hosted_OnClick(), nullptr);

    grid->set_button_status("SYS_BTN_SEARCH", Logic_False);
    EXPECT_FALSE(bar->Button("SYS_BTN_SEARCH")->Enabled());
    grid->set_button_visible("SYS_BTN_ADD_CTRLS", Logic_True);
    EXPECT_TRUE(bar->Button("SYS_BTN_ADD_CTRLS")->Visible());
    grid->set_button_visible("SYS_BTN_FIRST", Logic_False);
    EXPECT_FALSE(bar->Button("SYS_BTN_FIRST")->Visible());

    // Deleting a row and clearing the grid ask first.
    grid->place(0, 1);
    presenter.answer = Logic_False;
    bar->Button("SYS_BTN_DEL_GRID_ROW")->Click_Button();
    bar->Button("SYS_BTN_CLEAR_FORM")->Click_Button();
    // Both buttons asked, and both refusals left the cells as they were.
    EXPECT_EQ(presenter.shown.size(), 2u);
    EXPECT_EQ(texts(a), (std::vector<std::string>{"a1", "a2", ""}));
    presenter.answer = Logic_True;
    bar->Button("SYS_BTN_DEL_GRID_ROW")->Click_Button();
    // Row 1 was the current row, so "a1" goes and two rows remain.
    EXPECT_EQ(texts(a), (std::vector<std::string>{"a2", ""}));
    bar->Button("SYS_BTN_CLEAR_FORM")->Click_Button();
    EXPECT_EQ(grid->Empty_Data(), Logic_True);

    // Buttons a form adds to the panel.
    int clicks = 0;
    // The handler captures a local counter by reference, so the button may be clicked only within
    // this test. The index 0 puts it ahead of the bar's own buttons.
    O_UserBtn* extra = grid->Insert_panel_Btn(
        "MY_BTN", "زر", [&](plat::Component*) { ++clicks; }, 0, "", "", "Mine");
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(bar->Get_Button(0), extra);
    extra->Click_Button();
    EXPECT_EQ(clicks, 1);
    grid->set_panel_Btn_visible("MY_BTN", false);
    EXPECT_FALSE(extra->Visible());

    // Taking the panel off removes the bar from the grid, so neither bar nor extra is used after
    // this line.
    grid->set_Has_Panel(Logic_False);
    EXPECT_EQ(grid->Bar_Panel(), nullptr);
    EXPECT_EQ(grid->add_panel_Btn("MY_BTN2", "", nullptr, "", "", ""), nullptr);
    for (plat::Control* c : grid->Controls()) EXPECT_EQ(dynamic_cast<O_Grid_ToolBar*>(c), nullptr);
}

TEST_F(Db_Grid_Popup, TheGridsEventsAroundALoadFromAFile) {
    make(1, 0);
    grid->set_Name("ITEMS_GRID");
    EXPECT_EQ(grid->do_before_load_from_file(), Logic_True) << "unassigned";
    std::vector<std::string> fired;
    // Captured by reference: changing it later changes what the same handler answers on the next
    // import.
    T_Logic before = Logic_False;
    grid->before_load_from_file = [&](T_Logic& ok) {
        fired.push_back("before");
        ok = before;
    };
    grid->after_load_from_file = [&](T_Logic&) { fired.push_back("after"); };
    grid->Import_From_File();
    EXPECT_EQ(fired, (std::vector<std::string>{"before"})) << "refused: nothing more";
    EXPECT_TRUE(presenter.shown.empty());

    // Without a layout file the box names the file looked for, and no file is asked for.
    before = Logic_True;
    std::string layout;
    grid->Get_Load_Ini_File_Name(layout);
    EXPECT_NE(layout.find(grid->Name() + ".ini"), std::string::npos) << layout;
    // This import passes the handler and stops at the layout, so "before" fires a second time and
    // "after" still does not. The result relies on no layout file of that name being present.
    grid->Import_From_File();
    ASSERT_EQ(presenter.shown.size(), 1u);
    EXPECT_EQ(fired, (std::vector<std::string>{"before", "before"}));
}

TEST_F(Db_Grid_Popup, TheLayoutItemOpensTheLoadColumnsFormWhenInstalled) {
    make(1, 0);
    // Static, so the lambda below can set it without a capture.
    static O_Custom_Grid* opened_for = nullptr;
    item("_GRID_CREATE_LOAD_INI")->Click();  // nothing installed: nothing happens
    Grid_Load_Columns_Form_Opener = [](O_Custom_Grid& g) { opened_for = &g; };
    item("_GRID_CREATE_LOAD_INI")->Click();
    // The opener is global, so it is cleared to keep later tests from finding it installed.
    Grid_Load_Columns_Form_Opener = nullptr;
    EXPECT_EQ(opened_for, grid);
}

}  // namespace
}  // namespace qzv
