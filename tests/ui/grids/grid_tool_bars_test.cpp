// Tests of the grid's tool bars on the offscreen desktop: the database grid's buttons with their
// hints, short keys, pictures and the grid operations they run; the layout from the reading side
// in both directions with hidden buttons taking no room; the buttons by id, hiding, showing and
// enabling in a read-only program; the short keys through nested bars; the list kept in display
// order.
#include "ui/grids/grid_tool_bars.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/system_params.h"
#include "tests/ui/grids/grid_test_support.h"

namespace qzv {
namespace {

using Strings = std::vector<std::string>;

// A grid that records the operations the bar's buttons run.
class Recording_Grid : public O_Custom_Grid {
protected:
    using O_Custom_Grid::O_Custom_Grid;

public:
    // Each override replaces the grid's operation without calling the base, so a click moves
    // nothing and leaves only its name; the names must match the `runs` texts of the table below.
    void PageUp() override { ran.push_back("PageUp"); }
    void PageDown() override { ran.push_back("PageDown"); }
    void Scroll_Up() override { ran.push_back("Scroll_Up"); }
    void Scroll_Down() override { ran.push_back("Scroll_Down"); }
    void Search_In_Grid() override { ran.push_back("Search_In_Grid"); }
    // Names in the order they ran. Nothing here empties the list by itself, so a test clears it
    // before each action it wants to judge alone.
    Strings ran;
};

struct Grid_Tool_Bars : test::Grid_Fixture<Recording_Grid> {
    void SetUp() override {
        Grid_Fixture::SetUp();
        // The owner passed here is what the bar reports as Parent_Grid; a bar owned by another bar
        // reports null, as the nested one does further down.
        bar = plat::Make<O_Grid_ToolBar>(grid);
        bar->set_Parent(grid);
        bar->set_Language(LATIN);
    }
    // The ids of the visible buttons from the left edge.
    Strings visible_from_left() const {
        std::vector<O_UserBtn*> shown;
        for (O_UserBtn* b : bar->Ctrls_List())
            if (b->Visible()) shown.push_back(b);
        // Sorts a copy by screen position, so the result shows the layout and not the list order,
        // and the bar's own list stays untouched.
        std::sort(shown.begin(), shown.end(),
                  [](O_UserBtn* a, O_UserBtn* b) { return a->Left() < b->Left(); });
        Strings ids;
        for (O_UserBtn* b : shown) ids.push_back(b->ID());
        return ids;
    }
    // Ids in list order, hidden buttons included, so a position here is the index that Get_Button
    // and GetIndexOf use.
    Strings listed() const {
        Strings ids;
        for (int i = 0; i < bar->Count(); ++i) ids.push_back(bar->Get_Button(i)->ID());
        return ids;
    }

    O_Grid_ToolBar* bar = nullptr;
};

TEST_F(Grid_Tool_Bars, TheDatabaseGridsBarHasItsButtonsInOrder) {
    struct Expected {
        const char* id;
        const char* l_hint;
        const char* a_hint;
        const char* short_key;
        const char* picture;
        bool visible;
        const char* runs;  // the grid operation a click runs; "" for none
    };
    // Entries stand in list order, because entry i is compared with Get_Button(i). The two hidden
    // buttons keep their places 6 and 7, which puts the search button at 8.
    const Expected buttons[] = {
        {"SYS_BTN_CLEAR_FORM", "Clear Grid", "مسح بيانات الجدول ", "Alt+C", "CLEAR_BUTTON", true,
         "Before_Clear_Data"},
        {"SYS_BTN_DEL_GRID_ROW", "Del. Row", "مسح سطر", "", "BTN_DEL_ROW", true,
         "Before_Delete_Row"},
        {"SYS_BTN_FIRST", "PageUp", "صفحة لأعلى", "Ctrl+F7", "FIRST_BUTTON", true, "PageUp"},
        {"SYS_BTN_PREV", "Up Line", "سطر لأعلى", "F7", "PREV_BUTTON", true, "Scroll_Up"},
        {"SYS_BTN_NEXT", "Down Line", "سطر لأسفل", "F6", "NEXT_BUTTON", true, "Scroll_Down"},
        {"SYS_BTN_LAST", "PageDown", "صفحة لأسفل", "Ctrl+F6", "LAST_BUTTON", true, "PageDown"},
        {"SYS_BTN_ADD_CTRLS", "Add Col", "إضافة حقول", "", "BTN_ADD_CTRL", false, ""},
        {"SYS_BTN_EXTRA_DATA", "Additional Data", "البيانات الإضافية", "", "ADD_DATA_EDIT", false,
         ""},
        {"SYS_BTN_SEARCH", "Search", "بحث", "", "SEARCH", true, "Search_In_Grid"},
    };
    // The clear and delete-row buttons reach the grid's operations, which ask their events
    // first (here refusing, so nothing is cleared).
    test::Test_Column* a = column("A");
    rows(1);
    a->Set_AsText(1, "x");
    grid->set_Append(Logic_True);
    // Recording the name proves that the click went through the grid's real clear operation, which
    // is not overridden in Recording_Grid; the refusal then stops it.
    grid->Before_Clear_Data = [this](O_Custom_Grid*, T_Logic& ok) {
        grid->ran.push_back("Before_Clear_Data");
        ok = Logic_False;
    };
    grid->Before_Delete_Row = [this](int, O_Custom_Grid*, T_Logic& ok) {
        grid->ran.push_back("Before_Delete_Row");
        ok = Logic_False;
    };
    EXPECT_EQ(bar->Parent_Grid(), grid);
    EXPECT_EQ(bar->Align_(), plat::Align::top);
    EXPECT_EQ(bar->Height(), 22);
    EXPECT_TRUE(bar->BorderEdge());
    // An assertion that ends the test, because the loop indexes the nine entries by the bar's
    // count and a longer bar would read past them.
    ASSERT_EQ(bar->Count(), 9);
    for (int i = 0; i < bar->Count(); ++i) {
        const Expected& e = buttons[i];
        SCOPED_TRACE(e.id);
        O_UserBtn* button = bar->Get_Button(i);
        EXPECT_EQ(button->ID(), e.id);
        EXPECT_EQ(bar->Button(e.id), button);
        EXPECT_EQ(button->Hint().LText(), e.l_hint);
        EXPECT_EQ(button->Hint().AText(), e.a_hint);
        EXPECT_TRUE(button->ShowHint());
        EXPECT_EQ(plat::Shortcut_To_Text(button->ShortCut()), e.short_key);
        EXPECT_EQ(button->ResID(), e.picture);
        EXPECT_EQ(button->Visible(), e.visible);
        EXPECT_EQ(button->Language(), LATIN);
        grid->ran.clear();
        // Hidden buttons are clicked too; Click_Button is called directly, and the two without an
        // operation must leave the list empty.
        button->Click_Button();
        // The whole list is compared, so a click that ran a second operation would fail as well.
        EXPECT_EQ(grid->ran, std::string(e.runs).empty() ? Strings{} : Strings{e.runs});
    }
    // Ids are compared exactly.
    EXPECT_EQ(bar->Button("sys_btn_next"), nullptr);
    // With nine buttons the valid indexes are 0 to 8, so 9 and -1 test both ends.
    EXPECT_EQ(bar->Get_Button(9), nullptr);
    EXPECT_EQ(bar->Get_Button(-1), nullptr);
}

TEST_F(Grid_Tool_Bars, ButtonsStandFromTheReadingSideAndHiddenOnesTakeNoRoom) {
    const plat::Rect client = bar->ClientRect();
    // Two pixels stay free above and below a button, and a button is twice as wide as it is high:
    // a client height of 22 would give 18 by 36.
    const int height = client.Height() - 4;
    const int width = 2 * height;
    const Strings all_shown = {"SYS_BTN_CLEAR_FORM", "SYS_BTN_DEL_GRID_ROW", "SYS_BTN_FIRST",
                               "SYS_BTN_PREV",       "SYS_BTN_NEXT",         "SYS_BTN_LAST",
                               "SYS_BTN_SEARCH"};
    for (T_Language language : {LATIN, ARABIC}) {
        SCOPED_TRACE(language);
        bar->set_Language(language);
        const bool left_to_right = bar->Direction() == 1;
        // Ends the test on a mismatch, since every position worked out below depends on the
        // direction.
        ASSERT_EQ(left_to_right, language == LATIN);
        // The n-th visible button (from 0) from the reading side.
        auto left_of = [&](int n) {
            // Left is the left edge in both directions, so from the right the button's own width
            // counts too: button 0 starts at Right - 2 - width, button 1 one width further left.
            return left_to_right ? client.Left + 2 + n * width : client.Right - 2 - (n + 1) * width;
        };
        Strings reading = all_shown;
        // visible_from_left still reads from the left edge, so in Arabic the first button comes
        // out last.
        if (!left_to_right) std::reverse(reading.begin(), reading.end());
        EXPECT_EQ(visible_from_left(), reading);
        O_UserBtn* search = bar->Button("SYS_BTN_SEARCH");
        EXPECT_EQ(search->Left(), left_of(6)) << "right after the last move button";
        EXPECT_EQ(search->Top(), client.Top + 2);
        EXPECT_EQ(search->Height(), height);
        EXPECT_EQ(search->Width(), width);
        // The hosted speed button lies exactly over its button.
        EXPECT_EQ(search->speed_button()->BoundsRect(), search->BoundsRect());

        // The line buttons hidden by their ids joined by a semicolon: the next visible button
        // stands where they stood.
        EXPECT_EQ(bar->Hide_Buttons("sys_btn_prev;SYS_BTN_NEXT"), 0);
        // Hidden although its id was given in lower case: Hide_Buttons ignores case here, while
        // Button finds only the exact id.
        EXPECT_FALSE(bar->Button("SYS_BTN_PREV")->Visible());
        EXPECT_FALSE(bar->Button("SYS_BTN_NEXT")->Visible());
        EXPECT_TRUE(bar->Button("SYS_BTN_LAST")->Visible());
        // Clear, delete row and first take places 0 to 2, so the last button moves up from 5 to 3
        // and search from 6 to 4.
        EXPECT_EQ(bar->Button("SYS_BTN_LAST")->Left(), left_of(3));
        EXPECT_EQ(search->Left(), left_of(4));
        // Both are shown again so that the Arabic pass also starts with seven visible buttons.
        bar->Show_Button("SYS_BTN_PREV");
        bar->Show_Button("SYS_BTN_NEXT");
        EXPECT_EQ(search->Left(), left_of(6));
    }
}

TEST_F(Grid_Tool_Bars, HidingAndShowingByIdAndAll) {
    bar->Hide_Navigation_Buttons();
    EXPECT_EQ(visible_from_left(),
              (Strings{"SYS_BTN_CLEAR_FORM", "SYS_BTN_DEL_GRID_ROW", "SYS_BTN_SEARCH"}));
    bar->Hide_Button("SYS_BTN_NONE");  // nothing for an unknown id
    EXPECT_EQ(bar->Show_Buttons(""), 0);
    EXPECT_EQ(visible_from_left().size(), 9u) << "every button shown, the hidden two included";

    bar->Create_Btn("SYS_BTN_CANCEL", "", {}, "", "", "");
    bar->Create_Btn("SYS_BTN_LANGUAGE_TOGGLE", "", {}, "", "", "");
    EXPECT_EQ(bar->Hide_All_Buttons(), 0);
    // Hide_All_Buttons spares these two ids; the nine buttons shown just before are all gone.
    EXPECT_EQ(visible_from_left(), (Strings{"SYS_BTN_CANCEL", "SYS_BTN_LANGUAGE_TOGGLE"}));
}

TEST_F(Grid_Tool_Bars, StatusAnswersTheStateBeforeAndReadOnlyKeepsSaveAndDeleteOff) {
    bar->Create_Btn("SYS_BTN_SAVE", "", {}, "F2", "", "");
    bar->Create_Btn("SYS_BTN_DELETE", "", {}, "F3", "", "");
    EXPECT_EQ(bar->Status_Btn("SYS_BTN_NONE", Logic_True), Logic_False);
    // The answer is the state before the call, so switching off an enabled button answers true and
    // switching it on again answers false.
    EXPECT_EQ(bar->Status_Btn("SYS_BTN_SAVE", Logic_False), Logic_True);
    EXPECT_EQ(bar->Status_Btn("SYS_BTN_SAVE", Logic_True), Logic_False);
    EXPECT_TRUE(bar->Button("SYS_BTN_SAVE")->Enabled());

    o_main_sys_params& params = Get_Session_Main_Params(grid->session_id());
    // The parameters belong to the session and not to the bar, so the value is kept and put back
    // after the steps. The checks between do not end the test, so a failed one cannot skip that.
    const T_Logic kept = params.Read_Only();
    params.set_Read_Only(Logic_True);
    struct Step {
        const char* id;
        T_Logic before;
        bool enabled;
    };
    // The steps build on each other: the first finds save enabled and its request to enable
    // switches it off, so the second answers false. Search shows that other buttons are
    // unaffected.
    const Step steps[] = {
        {"SYS_BTN_SAVE", Logic_True, false},
        {"SYS_BTN_SAVE", Logic_False, false},
        {"SYS_BTN_DELETE", Logic_True, false},
        {"SYS_BTN_SEARCH", Logic_True, true},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.id);
        EXPECT_EQ(bar->Status_Btn(s.id, Logic_True), s.before);
        EXPECT_EQ(bar->Button(s.id)->Enabled(), s.enabled);
    }
    params.set_Read_Only(kept);

    // Covers the hidden buttons as well, since the loop goes by index over the whole list.
    bar->Set_Buttons_Status(false);
    for (int i = 0; i < bar->Count(); ++i) EXPECT_FALSE(bar->Get_Button(i)->Enabled());
    bar->Set_Buttons_Status(true);
    EXPECT_TRUE(bar->Button("SYS_BTN_SAVE")->Enabled());
}

TEST_F(Grid_Tool_Bars, HotKeyClicksTheFirstVisibleMatchNestedBarsInTurn) {
    // A nested bar after the buttons, with a button on F6 too and one on F9 of its own.
    auto* nested = plat::Make<O_Grid_General_ToolBar>(bar);
    nested->set_Parent(bar);
    // The handlers hold this local list by reference, so the nested buttons must not be clicked
    // once the test body has ended.
    Strings nested_ran;
    nested->Create_Btn(
        "NESTED_F6", "", [&](plat::Component*) { nested_ran.push_back("F6"); }, "F6", "", "");
    nested->Create_Btn(
        "NESTED_F9", "", [&](plat::Component*) { nested_ran.push_back("F9"); }, "F9", "", "");
    EXPECT_EQ(nested->Parent_Grid(), nullptr) << "only a grid owner becomes the parent grid";
    EXPECT_EQ(nested->Count(), 6) << "its own navigation buttons and the two";
    // Leaves only the two buttons made above to answer keys in the nested bar.
    nested->Hide_Navigation_Buttons();

    struct Press {
        plat::Key_Code key;
        plat::Shift_State shift;
        bool answer;
        Strings grid_ran;
        Strings nested_ran;
    };
    // F6 is on both bars and only the outer button runs. The shift state is part of the match:
    // Ctrl+F7 pages up, while Shift+F7 finds nothing although plain F7 is a short key.
    const Press presses[] = {
        {plat::vk::F(6), 0, true, {"Scroll_Down"}, {}},
        {plat::vk::F(7), plat::shift::ctrl, true, {"PageUp"}, {}},
        {plat::vk::F(9), 0, true, {}, {"F9"}},
        {plat::vk::F(7), plat::shift::shift, false, {}, {}},
        {plat::vk::F(11), 0, false, {}, {}},
    };
    for (const Press& p : presses) {
        SCOPED_TRACE(plat::Shortcut_To_Text(plat::Make_Shortcut(p.key, p.shift)));
        grid->ran.clear();
        nested_ran.clear();
        EXPECT_EQ(bar->HotKey(p.key, p.shift), p.answer);
        EXPECT_EQ(grid->ran, p.grid_ran);
        EXPECT_EQ(nested_ran, p.nested_ran);
    }

    // A hidden button is passed over: F6 reaches the nested bar's button.
    bar->Hide_Button("SYS_BTN_NEXT");
    // nested_ran needs no clearing here: the last press, F11, cleared it and ran nothing.
    grid->ran.clear();
    EXPECT_TRUE(bar->HotKey(plat::vk::F(6), 0));
    EXPECT_TRUE(grid->ran.empty());
    EXPECT_EQ(nested_ran, Strings{"F6"});
}

TEST_F(Grid_Tool_Bars, TheListFollowsItsButtonsAndTheirMoves) {
    EXPECT_EQ(bar->GetIndexOf(bar->Button("SYS_BTN_SEARCH")), 8);
    EXPECT_EQ(bar->GetIndexOf(grid), -1);
    // Inserted at a place; an index outside the list leaves the button where it is.
    O_UserBtn* clear = bar->Insert_Clear_Grid_Btn(0);
    // The insert adds a second clear button beside the bar's own, so valid indexes now run from 0
    // to 9 and 10 is just outside.
    EXPECT_EQ(bar->Count(), 10);
    EXPECT_EQ(bar->GetIndexOf(clear), 0);
    bar->SetIndexOf(clear, 10);
    EXPECT_EQ(bar->GetIndexOf(clear), 0);
    O_UserBtn* extra = bar->Insert_Btn("SYS_BTN_EXTRA", "إضافي", {}, 3, "", "", "Extra");
    // The list now starts with the two clear buttons and delete row, then this one at 3, ahead of
    // the first button; the positions on screen must follow.
    EXPECT_EQ(listed()[3], "SYS_BTN_EXTRA");
    EXPECT_EQ(extra->Hint().LText(), "Extra");
    EXPECT_LT(bar->Button("SYS_BTN_DEL_GRID_ROW")->Left(), extra->Left());
    EXPECT_LT(extra->Left(), bar->Button("SYS_BTN_FIRST")->Left());

    // A freed button leaves the list; one moved to another parent too.
    extra->Free();
    clear->Free();
    // Nine buttons and two inserted make eleven, less the two freed. Both pointers are dead from
    // here on.
    EXPECT_EQ(bar->Count(), 9);
    O_UserBtn* search = bar->Button("SYS_BTN_SEARCH");
    // The button stays alive and only changes parent, so the pointer can be used to bring it back,
    // and it rejoins at the end of the list.
    search->set_Parent(grid);
    EXPECT_EQ(bar->Count(), 8);
    EXPECT_EQ(bar->GetIndexOf(search), -1);
    search->set_Parent(bar);
    EXPECT_EQ(listed().back(), "SYS_BTN_SEARCH");
}

TEST_F(Grid_Tool_Bars, AutoWidthFitsTheVisibleButtons) {
    // Alignment is taken off first, so that the widths checked below come from the bar and not
    // from the edge it is aligned to.
    bar->set_Align(plat::Align::none);
    const int button_width = bar->Button("SYS_BTN_SEARCH")->Width();
    // Two pixels of margin on each side and the seven visible buttons; with buttons 36 wide that
    // is 4 + 252 = 256.
    EXPECT_EQ(bar->ExactWidth(), 4 + 7 * button_width);
    bar->set_AutoWidth(true);
    EXPECT_EQ(bar->Width(), 4 + 7 * button_width);
    bar->SetBounds(0, 0, 500, 22);
    EXPECT_EQ(bar->Width(), 4 + 7 * button_width) << "the width asked for is replaced";
    bar->set_AutoWidth(false);
    // The bounds are asked for again because the earlier 500 was replaced while the automatic
    // width was on.
    bar->SetBounds(0, 0, 500, 22);
    EXPECT_EQ(bar->Width(), 500);
}

}  // namespace
}  // namespace qzv
