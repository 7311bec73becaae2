// Tests of the paged search grid on a search form over a small table of codes C001.. on SQLite
// and MariaDB: the SQL lines of both modes and the site restriction, the window and its moves,
// the records read per page, marks across scrolling, secured records skipped, the sort toggle,
// the prefix jump, a resized window and the user columns.
#include "ui/grids/query_search_grid.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "core/system_params.h"
#include "data/error_log.h"
#include "data/physical_table_names.h"
#include "data/table_registry.h"
#include "db/new_database.h"
#include "dictionary/dictionary_entries.h"
#include "dictionary/dictionary_lists.h"
#include "dictionary/session_dictionaries.h"
#include "tests/db/db_fixture.h"
#include "tests/ui/grids/grid_test_support.h"
#include "tests/ui/grids/search_grid_fixture.h"
#include "ui/controls/code_edits.h"
#include "ui/controls/typed_edits.h"
#include "ui/forms/dictionary_form.h"
#include "ui/forms/search_forms.h"
#include "ui/forms/tool_bars.h"

namespace qzv {
namespace {

using test::design;
using test::lines_of;
using test::Rows_Search_Form;
using test::Search_Grid_Db;

TEST_P(Search_Grid_Db, BuiltSqlAndPagingOverTheOpenQuery) {
    rows(12);
    load();
    EXPECT_EQ(lines_of(grid().Query()->SQL()),
              (std::vector<std::string>{"Select A.S_SERIAL,A.CODE,A.ANAME,A.LNAME,A.GRP", "From",
                                        "&T_SEARCH_ROWS A", "ORDER BY A.CODE"}));
    EXPECT_EQ(window(), "C001 C002 C003 C004 C005 |0");
    // The first page reads one window of records, not the result.
    EXPECT_EQ(grid().Query()->Rows_Fetched(), 5u);

    for (int i = 0; i < 4; ++i) grid().Perform_Key_Action(kaDOWN, Logic_True);
    EXPECT_EQ(grid().Current_Row(), 5);
    EXPECT_EQ(window(), "C001 C002 C003 C004 C005 |0");
    grid().Perform_Key_Action(kaDOWN,
                              Logic_True);  // on the last row: the window scrolls one record
    EXPECT_EQ(window(), "C002 C003 C004 C005 C006 |0");
    EXPECT_EQ(grid().Current_Row(), 5);

    const std::size_t before = grid().Query()->Rows_Fetched();
    grid().Perform_Key_Action(kaPGDN, Logic_True);
    EXPECT_EQ(window(), "C007 C008 C009 C010 C011 |0");
    EXPECT_EQ(grid().Query()->Rows_Fetched() - before, 5u);  // one page
    grid().Perform_Key_Action(kaPGDN, Logic_True);  // one record left: the window moves by one
    EXPECT_EQ(window(), "C008 C009 C010 C011 C012 |0");
    EXPECT_EQ(grid().Move_PgDn(), Logic_True);
    EXPECT_EQ(window(), "C008 C009 C010 C011 C012 |0");

    grid().Perform_Key_Action(kaPGUP, Logic_True);
    EXPECT_EQ(window(), "C003 C004 C005 C006 C007 |0");
    grid().Perform_Key_Action(kaPGUP,
                              Logic_True);  // two records above: the window moves by two
    EXPECT_EQ(window(), "C001 C002 C003 C004 C005 |0");
    grid().Perform_Key_Action(kaBottom, Logic_True);
    EXPECT_EQ(window(), "C008 C009 C010 C011 C012 |0");
    grid().Go_To_Location(0, 1);
    grid().Perform_Key_Action(kaUP, Logic_True);  // on row 1: back one record
    EXPECT_EQ(window(), "C007 C008 C009 C010 C011 |0");
    grid().Perform_Key_Action(kaTOP, Logic_True);
    EXPECT_EQ(window(), "C001 C002 C003 C004 C005 |0");
    EXPECT_EQ(grid().Start_Record_Location().bookmark, 0);
    EXPECT_EQ(grid().Last_Record_Location().bookmark, 4);
}

TEST_P(Search_Grid_Db, ResultsThatFitTheWindow) {
    struct Case {
        int records;
        const char* shown;
    } cases[] = {{5, "C001 C002 C003 C004 C005 |0"}, {3, "C001 C002 C003 |0"}, {0, "|0"}};
    for (const Case& c : cases) {
        grid().close_data();
        outside_.execute("DELETE FROM " + phys_);
        rows(c.records);
        load();
        SCOPED_TRACE(c.records);
        EXPECT_EQ(window(), c.shown);
        for (int i = 0; i < 6; ++i) grid().Perform_Key_Action(kaDOWN, Logic_True);
        EXPECT_EQ(grid().Current_Row(), std::max(c.records, 1));
        grid().Perform_Key_Action(kaPGDN, Logic_True);
        EXPECT_EQ(window(), c.shown);
        grid().Perform_Key_Action(kaBottom, Logic_True);
        EXPECT_EQ(window(), c.shown) << "nothing moves when the result fits";
    }
}

TEST_P(Search_Grid_Db, MarksFollowTheirRecordsUntilTheNextLoad) {
    rows(12);
    load();
    grid().Mark_Row(2);
    grid().Perform_Key_Action(kaMarkRow, Logic_True);  // the current row: row 1
    EXPECT_EQ(grid().Marked_Count(), 2);
    EXPECT_EQ(grid().Selected_List().get_item(0)->f_flds->AsText("CODE"), "C002");
    grid().Perform_Key_Action(kaPGDN, Logic_True);
    for (int r = 1; r <= 5; ++r) EXPECT_EQ(grid().Is_Row_Marked(r), -1) << r;
    grid().Perform_Key_Action(kaPGUP, Logic_True);
    EXPECT_EQ(grid().Is_Row_Marked(2), 0);
    EXPECT_EQ(grid().Is_Row_Marked(1), 1);
    grid().Mark_Row(2);  // a second mark takes it away
    EXPECT_EQ(grid().Is_Row_Marked(2), -1);
    EXPECT_EQ(grid().Marked_Count(), 1);

    // Closed: no position is compared any more, the chosen fields stay.
    grid().close_data();
    EXPECT_EQ(grid().Is_Row_Marked(1), -1);
    grid().Mark_Row(3);
    EXPECT_EQ(grid().Marked_Count(), 1);
    EXPECT_EQ(grid().Selected_List().get_item(0)->f_flds->AsText("CODE"), "C001");
    EXPECT_FALSE(grid().Selected_List().get_item(0)->placed());

    grid().Load_Data();
    EXPECT_EQ(grid().Marked_Count(), 0);
    EXPECT_EQ(grid().Is_Row_Marked(1), -1);

    // A row without a record cannot be marked.
    grid().close_data();  // an SQLite reader holds the table while its result is open
    outside_.execute("DELETE FROM " + phys_ + " WHERE S_SERIAL > 3");
    grid().Load_Data();
    grid().Mark_Row(4);
    grid().Mark_Row(0);
    EXPECT_EQ(grid().Marked_Count(), 0);
}

TEST_P(Search_Grid_Db, SecuredRecordsAreSkipped) {
    secure_group_s();
    if (HasFatalFailure()) return;

    rows(12, "C001 C003 C007 C008 C009 C010 C011 C012");
    load();
    EXPECT_EQ(window(), "C002 C004 C005 C006 |0");
    grid().Perform_Key_Action(kaBottom, Logic_True);
    EXPECT_EQ(window(), "C002 C004 C005 C006 |0");

    grid().close_data();
    outside_.execute("UPDATE " + phys_ + " SET GRP = CASE WHEN CODE IN ('C003', 'C008') THEN " +
                     "'S' ELSE 'P' END");
    grid().Load_Data();
    EXPECT_EQ(window(), "C001 C002 C004 C005 C006 |0");
    EXPECT_EQ(grid().Query()->Rows_Fetched(), 6u) << "one window and the record skipped";
    grid().Perform_Key_Action(kaPGDN, Logic_True);
    EXPECT_EQ(window(), "C007 C009 C010 C011 C012 |0");
    grid().Perform_Key_Action(kaPGUP, Logic_True);
    EXPECT_EQ(window(), "C001 C002 C004 C005 C006 |0");
    grid().Move2Search_Flds(col("CODE"), "C008");  // secured: the next record it may see
    EXPECT_EQ(window(), "C009 C010 C011 C012 |0");

    grid().close_data();
    outside_.execute("UPDATE " + phys_ + " SET GRP = 'S'");
    grid().Load_Data();
    EXPECT_EQ(window(), "|0");
    EXPECT_EQ(grid().Row_Count(), 1);
    grid().Mark_Row(1);
    EXPECT_EQ(grid().Marked_Count(), 0);
}

TEST_P(Search_Grid_Db, HeaderClicksToggleTheOrder) {
    rows(12);
    load();
    O_Column* name = col("NAME");
    // A left press on the second header cell (the grid writes left to right in Latin).
    grid().MouseDown(plat::Mouse_Button::left, {}, col("CODE")->Width() + 2, 3);
    EXPECT_EQ(grid().SQL_Order(), "LNAME");
    EXPECT_EQ(lines_of(grid().Query()->SQL()).back(), "ORDER BY A.LNAME");
    EXPECT_EQ(window(), "C012 C011 C010 C009 C008 |0");
    grid().Header_Clicked(name);
    EXPECT_EQ(grid().SQL_Order(), "LNAME DESC");
    EXPECT_EQ(window(), "C001 C002 C003 C004 C005 |0");
    grid().Header_Clicked(name);
    EXPECT_EQ(grid().SQL_Order(), "LNAME");
    EXPECT_EQ(grid().Search_Col(), name);

    // A column with a table letter keeps it, except in a grouped given SQL.
    O_Column* code = col("CODE");
    code->set_Table_Letter("A");
    grid().Header_Clicked(code);
    EXPECT_EQ(grid().SQL_Order(), "A.CODE");
    grid().set_Build_SQL(Logic_False);
    grid().set_SQL_Main(Text_Lines{
        "Select MIN(A.S_SERIAL) As S_SERIAL, A.CODE, MAX(A.ANAME) As ANAME,",
        "MAX(A.LNAME) As LNAME, MAX(A.GRP) As GRP", "From &T_SEARCH_ROWS A", "group by A.CODE"});
    grid().Header_Clicked(name);
    grid().Header_Clicked(code);
    EXPECT_EQ(grid().SQL_Order(), "CODE");
    EXPECT_EQ(window(), "C001 C002 C003 C004 C005 |0");

    grid().set_Freez_Choice(Logic_True);
    grid().Header_Clicked(name);
    EXPECT_EQ(grid().SQL_Order(), "CODE");
}

// A press anywhere on a header cell sorts by the column drawn there, in both directions of
// writing and with the grid scrolled sideways.
TEST_P(Search_Grid_Db, AHeaderPressSortsByTheColumnDrawnUnderIt) {
    rows(3);
    for (const T_Language language : {LATIN, ARABIC}) {
        form_->set_Language(language);
        load();
        for (const bool scrolled : {false, true}) {
            // Each sort loads again and lays the columns out from the first.
            auto lay_out = [&] {
                grid().set_Width(scrolled ? col("CODE")->Width() + 40 : 400);
                grid().Adjust_Grid();
                if (scrolled) grid().set_First_Visible_Col(1);
            };
            for (const char* id : {"CODE", "NAME", "GRP"}) {
                for (const bool far_edge : {false, true}) {
                    SCOPED_TRACE(std::to_string(language) + (scrolled ? " scrolled " : " ") + id +
                                 (far_edge ? " far edge" : " near edge"));
                    lay_out();
                    ASSERT_EQ(grid().Grid_Scroll_Horizontal(), scrolled);
                    O_Column* column = col(id);
                    const int index = grid().Cols().Index_Of(column);
                    if (index < grid().First_Visible_Col() || index > grid().Last_Visible_Col())
                        continue;
                    const plat::Rect rect = grid().Get_Col_Header_Rect(column);
                    const int x = far_edge ? rect.Right - 3 : rect.Left + 3;
                    grid().MouseDown(plat::Mouse_Button::left, {}, x, rect.Top + 3);
                    EXPECT_EQ(grid().Search_Col(), column) << "pressed at " << x;
                }
            }
        }
    }
}

// The search grid has no cursor moves sideways: its horizontal bar scrolls the columns, by a
// step or by the thumb, while it is dragged.
TEST_P(Search_Grid_Db, TheHorizontalBarScrollsTheColumns) {
    rows(3);
    load();
    form_->Show();
    grid().SetFocus();
    ASSERT_TRUE(test::Pump_Until([&] { return form_->ActiveControl() == &grid(); }, 500));
    grid().set_Width(col("CODE")->Width() + 40);
    grid().Adjust_Grid();
    ASSERT_TRUE(grid().Grid_Scroll_Horizontal());
    const int first = grid().First_Visible_Col();
    const auto bar = plat::Scroll_Kind::horizontal;
    const int last = grid().Cols().Index_Of(col("GRP"));
    grid().Scroll_Step(bar, plat::Scroll_Code::thumb_track, grid().Scroll_Min(bar) + last);
    EXPECT_EQ(grid().Current_Col(), last);
    EXPECT_GE(last, grid().First_Visible_Col());
    EXPECT_LE(last, grid().Last_Visible_Col());
    EXPECT_GT(grid().First_Visible_Col(), first);
    grid().Scroll_Step(bar, plat::Scroll_Code::line_up, grid().Scroll_Pos(bar) - 1);
    EXPECT_EQ(grid().Current_Col(), last - 1);
    grid().Scroll_Step(bar, plat::Scroll_Code::thumb_track, grid().Scroll_Min(bar));
    EXPECT_EQ(grid().Current_Col(), 0);
    EXPECT_EQ(grid().First_Visible_Col(), first);
    EXPECT_EQ(grid().Scroll_Pos(bar), grid().Scroll_Min(bar));
}

TEST_P(Search_Grid_Db, TheSortColumnsHeaderIsHighlighted) {
    rows(3);
    load();
    grid().Header_Clicked(col("NAME"));
    constexpr plat::Color highlighted = 0xD9D9D9;
    EXPECT_EQ(test::Grid_Pixel(grid(), grid().Get_Col_Header_Rect(col("NAME"))), highlighted);
    EXPECT_NE(test::Grid_Pixel(grid(), grid().Get_Col_Header_Rect(col("CODE"))), highlighted);
    grid().Header_Clicked(col("CODE"));
    EXPECT_EQ(test::Grid_Pixel(grid(), grid().Get_Col_Header_Rect(col("CODE"))), highlighted);
    EXPECT_NE(test::Grid_Pixel(grid(), grid().Get_Col_Header_Rect(col("NAME"))), highlighted)
        << "the header that no longer sorts is drawn plain again";
    grid().set_Search_Col(col("NAME"));
    EXPECT_EQ(test::Grid_Pixel(grid(), grid().Get_Col_Header_Rect(col("NAME"))), highlighted)
        << "a search column chosen without a sort is highlighted at once";
    EXPECT_NE(test::Grid_Pixel(grid(), grid().Get_Col_Header_Rect(col("CODE"))), highlighted);
}

TEST_P(Search_Grid_Db, PrefixJumpAndTheSearchEdit) {
    rows(12);
    load();
    O_Column* code = col("CODE");
    grid().Move2Search_Flds(code, "C00");
    EXPECT_EQ(window(), "C001 C002 C003 C004 C005 |0");
    grid().Move2Search_Flds(code, "C007");
    EXPECT_EQ(window(), "C007 C008 C009 C010 C011 |0");
    grid().Move2Search_Flds(code, "X");
    EXPECT_EQ(window(), "C007 C008 C009 C010 C011 |0") << "no match leaves the window";
    grid().Move2Search_Flds(code, "C011");
    EXPECT_EQ(window(), "C011 C012 |0");

    // Typing into the tool bar's search edit jumps in the search column (the key column); a
    // text that no record starts with is taken back.
    EXPECT_EQ(grid().Search_Col(), code);
    O_EDIT& edit = *form_->Search_Edit();
    EXPECT_EQ(edit.Parent(), form_->Search_Bar());
    edit.set_AsText("C004");
    EXPECT_EQ(window(), "C004 C005 C006 C007 C008 |0");
    edit.set_AsText("C01");
    EXPECT_EQ(window(), "C010 C011 C012 |0");
    edit.set_AsText("C01X");
    EXPECT_EQ(edit.AsText(), "C01") << "taken back";
    EXPECT_EQ(window(), "C010 C011 C012 |0");
    form_->set_search_edit_dict("");
    EXPECT_EQ(edit.AsText(), "");
    EXPECT_EQ(window(), "C010 C011 C012 |0") << "emptied without a jump";
}

TEST_P(Search_Grid_Db, TheWindowGrowsAndShrinksAtItsBottom) {
    rows(12);
    load();
    grid().Extend_Grid_From_Bottom(8);
    EXPECT_EQ(window(), "C001 C002 C003 C004 C005 C006 C007 C008 |0");
    grid().Perform_Key_Action(kaPGDN, Logic_True);
    EXPECT_EQ(window(), "C005 C006 C007 C008 C009 C010 C011 C012 |0");
    grid().Extend_Grid_From_Bottom(10);  // the last record is shown: the new rows stay empty
    EXPECT_EQ(window(), "C005 C006 C007 C008 C009 C010 C011 C012 |0");
    EXPECT_EQ(grid().Row_Count(), 10);
    grid().Extend_Grid_From_Bottom(3);
    EXPECT_EQ(window(), "C005 C006 C007 |0");
    EXPECT_EQ(grid().Row_Count(), 3);
    EXPECT_EQ(grid().Last_Record_Location().bookmark, 6);
    grid().Perform_Key_Action(kaPGDN, Logic_True);
    EXPECT_EQ(window(), "C008 C009 C010 |0");

    // The form's height gives the rows that fit below the grid's top, header and margin.
    const int fit = 7;
    form_->set_ClientHeight(grid().Top() + grid().Header_Height() + 40 +
                            fit * (grid().Row_Height() + 1) + 5);
    EXPECT_EQ(grid().Height_In_Rows(), fit);
    EXPECT_EQ(window(), "C008 C009 C010 C011 C012 |0");
}

TEST_P(Search_Grid_Db, ChoosingHandsTheMarkedRecordsOver) {
    rows(12);
    load();
    std::vector<std::string> chosen;
    T_Logic answer = Logic_False;
    form_->On_Choose = [&](O_Query_Search_Form*, const o_rec_location_list& list, T_Logic& ok) {
        chosen.clear();
        for (int i = 0; i < list.count(); ++i)
            chosen.push_back(list.get_item(i)->f_flds->AsText("CODE"));
        EXPECT_FALSE(form_->Search_grid().Query()->Active()) << "the query closed first";
        ok = answer;
    };
    grid().Perform_Key_Action(kaDOWN, Logic_True);
    grid().DblClick();  // nothing marked: the current row
    EXPECT_EQ(chosen, std::vector<std::string>{"C002"});
    EXPECT_EQ(window(), "C001 C002 C003 C004 C005 |0") << "refused: loaded again";
    EXPECT_EQ(grid().Marked_Count(), 0);

    grid().Mark_Row(3);
    grid().Perform_Key_Action(kaPGDN, Logic_True);
    grid().Mark_Row(1);
    answer = Logic_True;
    form_->Choose_Element(nullptr);
    EXPECT_EQ(chosen, (std::vector<std::string>{"C003", "C006"}));
    EXPECT_EQ(grid().Marked_Count(), 0);

    // Without a handler and without an opener the form keeps the first chosen record.
    form_->On_Choose = nullptr;
    grid().Load_Data();
    grid().Mark_Row(4);
    form_->Choose_Element(nullptr);
    EXPECT_EQ(form_->Selected_Flds().AsText("CODE"), "C004");
}

TEST_P(Search_Grid_Db, GivenSqlAndTheSiteRestriction) {
    rows(3);
    auto* opener = plat::Make<O_Text_EDIT>(form_.get());
    form_->set_Parent_Control(opener);  // no dictionary: the system prefix applies
    Set_Session_Site_Id_Prefix(sid_, "S1");
    Get_Session_Main_Params(sid_).set_Add_Site_Field(Logic_False);
    grid().set_SQL_Where(Text_Lines{"A.GRP = :GRP"});
    grid().Control_Filter_Flds().Add_Text_Fld("GRP", "P");

    const std::string site = R"( A.USER_ID = USR_TBL.USER_ID And USR_TBL.OBJ_TYPE = "U" And )"
                             R"(USR_TBL.SITE_ID = "S1")";
    load();
    EXPECT_EQ(lines_of(grid().Query()->SQL()),
              (std::vector<std::string>{"Select A.S_SERIAL,A.CODE,A.ANAME,A.LNAME,A.GRP", "From",
                                        "&T_SEARCH_ROWS A", ",&S_USER_TBL USR_TBL", "WHERE",
                                        "A.GRP = :GRP", "AND", site, "ORDER BY A.CODE"}));
    EXPECT_TRUE(grid().Query()->Active()) << "the database took the SQL";

    // A given SQL that joins the users table already: its alias, no OBJ_TYPE part.
    grid().set_Build_SQL(Logic_False);
    grid().set_SQL_Main(Text_Lines{"Select A.S_SERIAL, A.CODE, A.ANAME, A.LNAME, A.GRP",
                                   "From &T_SEARCH_ROWS A, &S_USER_TBL U"});
    grid().set_SQL_Order("a.code");
    grid().Load_Data();
    EXPECT_EQ(lines_of(grid().Query()->SQL()),
              (std::vector<std::string>{"Select A.S_SERIAL, A.CODE, A.ANAME, A.LNAME, A.GRP",
                                        "From &T_SEARCH_ROWS A, &S_USER_TBL U", "Where ",
                                        R"( A.USER_ID = U.USER_ID And U.SITE_ID = "S1")", " And (",
                                        "A.GRP = :GRP)", "ORDER BY A.CODE"}));
    EXPECT_TRUE(grid().Query()->Active());

    // Without the users table: put at the head of the FROM list.
    grid().set_SQL_Main(Text_Lines{"Select A.S_SERIAL, A.CODE", "From &T_SEARCH_ROWS A"});
    grid().Load_Data();
    EXPECT_EQ(lines_of(grid().Query()->SQL()),
              (std::vector<std::string>{"Select A.S_SERIAL, A.CODE", "From &S_USER_TBL USR_TBL ,",
                                        "&T_SEARCH_ROWS A", "Where ", site, " And (",
                                        "A.GRP = :GRP)", "ORDER BY A.CODE"}));
    EXPECT_TRUE(grid().Query()->Active());

    // A site prefix that carries quotes stays a value.
    Set_Session_Site_Id_Prefix(sid_, "S\"1");
    grid().Load_Data();
    EXPECT_TRUE(grid().Query()->Active());
    EXPECT_EQ(window(), "|0");

    // No restriction when the control disables the prefix or the records carry a site field.
    opener->set_Disable_Prefix(Logic_True);
    grid().Load_Data();
    EXPECT_EQ(lines_of(grid().Query()->SQL()).size(), 5u);
    opener->set_Disable_Prefix(Logic_False);
    Get_Session_Main_Params(sid_).set_Add_Site_Field(Logic_True);
    grid().Load_Data();
    EXPECT_EQ(lines_of(grid().Query()->SQL()).size(), 5u);
}

TEST_P(Search_Grid_Db, ParametersFromTheHandlerElseTheOpeningFormsControls) {
    rows(5);
    plat::Owned<O_Form> opening{plat::Make<O_Form>(nullptr)};
    auto* pick = plat::Make<O_Text_EDIT>(opening.get());
    pick->set_Parent(opening.get());
    pick->set_ID("PICK");
    pick->set_Language(LATIN);
    pick->set_AsText("C003");
    form_->set_Parent_Control(pick);
    // The control's own SQL replaces the given lines.
    grid().set_Build_SQL(Logic_False);
    grid().set_SQL_Main(Text_Lines{"Select A.S_SERIAL, A.CODE From &T_SEARCH_ROWS A"});
    grid().set_Control_Sql_Event([](O_CustomControl*, Text_Lines& sql) {
        sql.add("Select A.S_SERIAL, A.CODE, A.ANAME, A.LNAME, A.GRP From &T_SEARCH_ROWS A");
        sql.add("Where A.CODE = :PICK");
    });
    load();
    EXPECT_EQ(window(), "C003 |0") << "the opening form's control values";

    grid().OnAssign_Query_Flds = [](O_Query*, O_Flds& flds) { flds.Add_Text_Fld("PICK", "C002"); };
    grid().Load_Data();
    EXPECT_EQ(window(), "C002 |0") << "the form's handler";
}

TEST_P(Search_Grid_Db, UserColumnsJoinTheGridOnce) {
    rows(3);
    auto user_col = [&](const char* names, const char* order, const char* type) {
        insert_row("S_REP_USER_COL_TBL",
                   {{"FORM_NAME", "ROWS_SEARCH"},
                    {"REP_TABLE_NAME", "SEARCH_GRID"},
                    {"COMP_ID", Get_Table_Comp_Id(sid_, Table_Info_By_Name("T_SEARCH_ROWS"))},
                    {"FLD_NAMES", names},
                    {"ACAPTION", "رقم"},
                    {"LCAPTION", "Serial"},
                    {"COL_WIDTH", "60"},
                    {"COL_ORDER", order},
                    {"COL_DEC", "0"},
                    {"COL_DATA_TYPE", type},
                    {"EXP_RESULT", "0"}});
    };
    user_col("S_SERIAL", "5", "N");
    user_col("CODE", "6", "C");   // shown already
    user_col("B.X-1", "7", "C");  // refused by the reading
    form_->Fit_Width_To_Bar();    // the width that activation gives the form
    const int form_width = form_->Width();
    const int grid_width = grid().Width();
    load();
    EXPECT_EQ(form_->Width(), form_width + 60);
    load();  // a second preparation adds nothing
    O_Column* serial = col("SEARCH_GRID_COL_5");
    ASSERT_NE(serial, nullptr);
    EXPECT_EQ(grid().columncount(), 4);
    EXPECT_EQ(serial->Data_Type(), IS_NUMBER);
    EXPECT_EQ(serial->Summed(), Logic_True);
    EXPECT_EQ(serial->Header_Caption().LText(), "Serial");
    EXPECT_EQ(grid().Width(), grid_width + 60);
    EXPECT_EQ(serial->Get_AsText(2), "2");
    EXPECT_EQ(serial->Fresh_Total(), 6);
    std::ifstream log(Err_Log_Path(sid_));
    const std::string logged{std::istreambuf_iterator<char>(log), {}};
    EXPECT_NE(logged.find("FLD_NAMES is no field name: B.X-1"), std::string::npos);
}

// Where the order's field has an index, the jump and the bottom read the window from a bound:
// the windows, marks and moves are those of the stepping over the whole query (the same cases
// run before the index is made), and the whole query is not read up to the window.
TEST_P(Search_Grid_Db, JumpAndBottomFromTheIndexGiveTheSteppingsWindows) {
    secure_group_s();
    if (HasFatalFailure()) return;
    rows(40, "C020 C021 C036 C040");
    load();

    struct Case {
        const char* text;  // none: the bottom
        bool descending;
    };
    const Case cases[] = {
        {"C030", false}, {"C0305", false}, {"C001", false},  {"C039", false},
        {"C04", false},  {"D", false},     {"C020", false},  {"C03", true},
        {"C001", true},  {"C036", true},   {nullptr, false}, {nullptr, true},
    };
    auto marks = [&] {
        std::string text;
        for (int r = 1; r <= grid().Last_Visible_Record(); ++r)
            text += grid().Is_Row_Marked(r) >= 0 ? 'm' : '.';
        return text;
    };
    auto trace = [&](const Case& c) {
        grid().set_SQL_Order(c.descending ? "CODE DESC" : "");
        grid().Load_Data();
        grid().Mark_Row(2);
        grid().Perform_Key_Action(kaPGDN, Logic_True);
        grid().Mark_Row(5);
        if (c.text != nullptr)
            grid().Move2Search_Flds(col("CODE"), c.text);
        else
            grid().Perform_Key_Action(kaBottom, Logic_True);
        std::string text = window() + marks();
        for (T_Key_Action move : {kaUP, kaPGUP, kaPGUP, kaPGUP, kaPGDN, kaDOWN, kaBottom, kaUP}) {
            grid().Perform_Key_Action(move, Logic_True);
            text += " / " + window() + marks();
        }
        grid().Mark_Row(3);
        grid().Perform_Key_Action(kaTOP, Logic_True);
        grid().Perform_Key_Action(kaPGDN, Logic_True);
        return text + " / " + window() + marks() + " " + std::to_string(grid().Marked_Count());
    };
    std::vector<std::string> stepped;
    for (const Case& c : cases) stepped.push_back(trace(c));
    EXPECT_EQ(stepped[0].substr(0, stepped[0].find(" / ")), "C030 C031 C032 C033 C034 |0.....");

    grid().close_data();
    outside_.execute("CREATE INDEX " + phys_ + "_CODE ON " + phys_ + " (CODE)");
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(trace(cases[i]), stepped[i]) << (cases[i].text ? cases[i].text : "bottom")
                                               << (cases[i].descending ? " descending" : "");

    grid().set_SQL_Order("");
    grid().Load_Data();
    grid().Move2Search_Flds(col("CODE"), "C035");
    EXPECT_EQ(window(), "C035 C037 C038 C039 |0");
    // MariaDB finds the index too, but a connection there reads an open result to its end before
    // it runs another statement (the null check of the jump), so the count is SQLite's only.
    if (GetParam() != std::string("sqlite")) return;
    EXPECT_EQ(grid().Query()->Rows_Fetched(), 5u) << "only the first window of the whole query";
    grid().Perform_Key_Action(kaBottom, Logic_True);
    EXPECT_EQ(grid().Query()->Rows_Fetched(), 5u);
}

INSTANTIATE_TEST_SUITE_P(Backends, Search_Grid_Db, ::testing::Values("sqlite", "mariadb"));

}  // namespace
}  // namespace qzv
