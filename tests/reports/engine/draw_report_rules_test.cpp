// The drawing canvas's decisions: dropped column orders, resizes in both writing directions,
// the popup menu for administrators and others with its enabling rules, and the pairs a chart
// collects from a page.
#include "reports/engine/draw_report_rules.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/component/component.h"
#include "reports/engine/graph_values.h"
#include "reports/engine/output_elements.h"
#include "reports/engine/rep_columns.h"
#include "reports/engine/rep_table.h"
#include "reports/engine/report.h"
#include "reports/engine/report_pages.h"

namespace qzv {
namespace {

// Pure calculations with no report behind them: the order a dragged column gets, the edges that
// can be grabbed, and the width after a drag.
TEST(Draw_Report_Rules, DroppedColumnsAndResizes) {
    struct Drop {
        int dragged, target, expected;
    };
    // A column dragged towards higher orders lands just after its target (2 onto 5 gives 6), one
    // dragged towards lower orders just before it (5 onto 2 gives 1), and one dropped on itself
    // keeps its order.
    for (const Drop& d : {Drop{2, 5, 6}, Drop{5, 2, 1}, Drop{3, 3, 3}})
        EXPECT_EQ(Dropped_Column_Order(d.dragged, d.target), d.expected) << d.dragged;

    // The cell spans 100 to 179 across and 40 to 59 down. The column is grabbed near its right
    // edge, or near its left edge when writing runs right to left; an item is grabbed near its
    // bottom edge.
    const T_Rect cell{100, 40, 179, 59};
    EXPECT_TRUE(Column_Resize_Spot(cell, 178, false));
    EXPECT_FALSE(Column_Resize_Spot(cell, 101, false));
    EXPECT_TRUE(Column_Resize_Spot(cell, 101, true));
    EXPECT_TRUE(Item_Resize_Spot(cell, 58));
    struct Resize {
        int x;
        bool rtl;
        long double ratio;
        int width;
    };
    // The width is the distance from the fixed edge divided by the ratio. Left to right, x 160
    // gives 160 - 100 = 60, and 60 / 0.8 = 75; right to left, x 120 gives 179 - 120 = 59, and 59 /
    // 0.5 = 118. A pointer beyond the fixed edge, such as 90 or 190, gives -1 and not a negative
    // width.
    for (const Resize& r :
         {Resize{160, false, 1, 60}, Resize{160, false, 0.8L, 75}, Resize{90, false, 1, -1},
          Resize{120, true, 1, 59}, Resize{120, true, 0.5L, 118}, Resize{190, true, 1, -1}})
        EXPECT_EQ(Resized_Column_Width(cell, r.x, r.rtl, r.ratio), r.width) << r.x << r.rtl;
}

TEST(Draw_Report_Rules, PopupEntriesAndStates) {
    // Joins the ids in menu order, so one comparison checks both which entries exist and where
    // they stand.
    auto ids = [](bool mail, bool admin) {
        std::string all;
        for (const O_Rep_Popup_Entry& e : Report_Popup_Entries(mail, admin)) all += e.Id + " ";
        return all;
    };
    EXPECT_EQ(
        ids(false, false),
        "_REP_DEL_ITEM _REP_ALIFN _REP_LALIGN _REP_CALIGN _REP_RALIGN _REP_FORN "
        "_REP_BG_COLOR _REP_BG_ROW_COLOR _REP_SEPARATOR_01 _REP_DRAW_GRAPH _SORT_ASCENDING "
        "_SORT_DESCENDING _REP_SEPARATOR_02 _REP_SAVE_NORMAL _REP_LOAD_NORMAL _REP_LOAD_DEF ");
    // With both flags on, six entries join the sixteen above, placed among them and not simply
    // appended: the mail entry with its separator, and the new, default, delete and restore
    // entries.
    EXPECT_EQ(ids(true, true),
              "_REP_DEL_ITEM _REP_ALIFN _REP_LALIGN _REP_CALIGN _REP_RALIGN _REP_FORN "
              "_REP_BG_COLOR _REP_BG_ROW_COLOR _REP_SEPARATOR_01 _REP_BAREED_SEND "
              "_REP_SEPARATOR_10 _REP_DRAW_GRAPH _SORT_ASCENDING _SORT_DESCENDING "
              "_REP_SEPARATOR_02 _REP_SAVE_NEW _REP_SAVE_DEF _REP_SAVE_NORMAL _REP_DELETE "
              "_REP_LOAD_NORMAL _REP_LOAD_DEF _REP_RESTORE ");

    // The owner is the root of the report, table and columns made below, which is why the test
    // holds them as plain pointers and deletes none of them.
    plat::Owned<plat::Component> owner(plat::Make<plat::Component>(nullptr));
    auto* table = plat::Make<o_rep_table>(plat::Make<O_Report>(owner.get()));
    auto* name = plat::Make<O_Rep_ID_Column>(table);
    name->Data_Type = IS_TEXT;
    auto* amount = plat::Make<O_Rep_Num_Column>(table);
    amount->Data_Type = IS_NUMBER;
    auto element = [](O_Rep_Custom_Item* item, T_Element_Parent kind) {
        auto e = std::make_unique<O_Text_Element>(0, 0, 10, 10);
        e->Parent_Item = item;
        e->Element_Parent = kind;
        return e;
    };
    struct Case {
        O_Rep_Custom_Item* item;
        T_Element_Parent kind;
        bool group;
        bool sort, graph;
    };
    // Sorting shows only on a column header, and not when the group flag is set. A chart starts
    // from a text column's data cell or from a number column's header; the opposite pairs, and an
    // element without a column, leave it disabled.
    for (const Case& c : {Case{name, epColumnHeader, false, true, false},
                          Case{name, epColumnHeader, true, false, false},
                          Case{name, epColumnData, false, false, true},
                          Case{amount, epColumnData, false, false, false},
                          Case{amount, epColumnHeader, false, true, true},
                          Case{nullptr, epItem, false, false, false}}) {
        const auto e = element(c.item, c.kind);
        const O_Rep_Popup_State s = Report_Popup_State(e.get(), c.group, true, false);
        EXPECT_EQ(s.Sort_Visible, c.sort) << c.kind;
        EXPECT_EQ(s.Graph_Enabled, c.graph) << c.kind;
    }
    // With no element under the pointer, saving depends on the last two flags alone: the third
    // must be set and the fourth clear. A set fourth flag also disables loading the default.
    EXPECT_FALSE(Report_Popup_State(nullptr, false, false, false).Save_Enabled);
    EXPECT_FALSE(Report_Popup_State(nullptr, false, true, true).Save_Enabled);
    EXPECT_FALSE(Report_Popup_State(nullptr, false, true, true).Load_Default_Enabled);
    EXPECT_TRUE(Report_Popup_State(nullptr, false, true, false).Save_Enabled);
}

// A font change goes either to a font of the configuration or to the item itself. Column data and
// footers share one font, while a group footer has neither target.
TEST(Draw_Report_Rules, FontChangeTargets) {
    struct Case {
        T_Element_Parent kind;
        const char* config_font;
        bool write_item;
    };
    for (const Case& c :
         {Case{epColumnData, "TBL_DATA_FONT", false}, Case{epColumnFooter, "TBL_DATA_FONT", false},
          Case{epColumnHeader, "TBL_HEADER_FONT", false},
          Case{epGroupHeader, "GRP_HEADER_FONT", false}, Case{epGroupFooter, "", false},
          Case{epItem, "", true}, Case{epPageHeader, "", true}}) {
        const O_Font_Change_Target t = Font_Change_Target(c.kind);
        EXPECT_EQ(t.Config_Font, c.config_font) << c.kind;
        EXPECT_EQ(t.Write_Item, c.write_item) << c.kind;
    }
}

// Collects chart pairs from a small page built by hand: one text column, two number columns and
// two rows. Starting from a cell charts that row across the number columns; starting from a header
// charts that column down the rows.
TEST(Draw_Report_Rules, ChartValuesFromACellAndFromAHeader) {
    plat::Owned<plat::Component> owner(plat::Make<plat::Component>(nullptr));
    auto* table = plat::Make<o_rep_table>(plat::Make<O_Report>(owner.get()));
    O_Rep_Column* columns[3] = {plat::Make<O_Rep_ID_Column>(table),
                                plat::Make<O_Rep_Num_Column>(table),
                                plat::Make<O_Rep_Num_Column>(table)};
    const char* titles[3] = {"Item", "Qty", "Price"};
    for (int i = 0; i < 3; ++i) {
        columns[i]->Data_Type = i == 0 ? IS_TEXT : IS_NUMBER;
        columns[i]->Caption.Assign(titles[i], titles[i]);
        table->Add_Column(columns[i]);
    }
    O_Rep_Page page(0);
    const char* rows[2][3] = {{"Soap", "4", "2.5"}, {"Oil", "7", "9"}};
    O_Element* cells[2][3] = {};
    // Column c starts at c * 100 and row r at 50 + r * 20, so the Oil row lies at 70. The page
    // takes over each element, and the pointers kept in cells stay usable because the page lives
    // until the test ends.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) {
            std::unique_ptr<O_Element> e;
            if (c == 0) {
                e = std::make_unique<O_Text_Element>(0, 50 + r * 20, 100, 20);
                e->Arabic_Value().set_AsText(rows[r][c]);
                e->Latin_Value().set_AsText(rows[r][c]);
            } else {
                e = std::make_unique<O_Num_Element>(c * 100, 50 + r * 20, 100, 20);
                e->Arabic_Value().set_AsNum(std::stold(rows[r][c]));
                e->Latin_Value().set_AsNum(std::stold(rows[r][c]));
            }
            e->Parent_Item = columns[c];
            e->Element_Parent = epColumnData;
            cells[r][c] = page.Add_Element(std::move(e));
        }
    // The header stands above the Qty cells and is tied to the same column object as they are.
    auto header = std::make_unique<O_Text_Element>(100, 20, 100, 20);
    header->Parent_Item = columns[1];
    header->Element_Parent = epColumnHeader;
    O_Element* qty_header = page.Add_Element(std::move(header));
    // This element belongs to no column, for the case at the end that has nothing to chart.
    auto item = std::make_unique<O_Text_Element>(0, 0, 100, 20);
    item->Element_Parent = epItem;
    O_Element* page_item = page.Add_Element(std::move(item));

    TO_Graph_Rep_Tbl_Data data;
    // Starting from the Oil cell, the row gives Qty 7 and Price 9, hence 2. The text cell itself
    // becomes the title and is not counted as a value.
    ASSERT_EQ(Collect_Graph_Values(page, *cells[1][0], LATIN, "Sales", data), 2);
    EXPECT_EQ(data.Titles()[1], "Item : Oil");
    // The series are built from the collected pairs by this call, so it comes before any look at
    // Series().
    data.Draw_Graph();
    EXPECT_EQ(data.Series()[0].Label, "Qty 7");
    EXPECT_EQ(data.Series()[1].Label, "Price 9");

    // The same data object is used again. A count of 2 with Soap first shows that the earlier
    // row's pairs were replaced and not added to.
    ASSERT_EQ(Collect_Graph_Values(page, *qty_header, LATIN, "Sales", data), 2);
    EXPECT_EQ(data.Titles()[1], "Qty");
    data.Draw_Graph();
    EXPECT_EQ(data.Series()[0].Label, "Soap 4");
    EXPECT_EQ(data.Series()[1].Label, "Oil 7");
    // With Price hidden, the Soap row keeps only its Qty value, so the count falls from 2 to 1.
    columns[2]->Hide_Item();  // a hidden column gives no values
    EXPECT_EQ(Collect_Graph_Values(page, *cells[0][0], LATIN, "Sales", data), 1);

    EXPECT_EQ(Collect_Graph_Values(page, *page_item, LATIN, "Sales", data), 0);
}

}  // namespace
}  // namespace qzv
