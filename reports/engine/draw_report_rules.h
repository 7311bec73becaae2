// What the report's drawing canvas decides when the operator works on a laid-out report: the
// order a dropped column takes, the spots where a drag resizes, the new widths and heights, the
// canvas's popup menu with the entries shown or enabled for the selected element, and the pairs
// a chart of the selected element's values collects from the current page.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/enumerations.h"

namespace qzv {

class O_Element;
class O_Rep_Page;
class TO_Graph_Rep_Tbl_Data;

// The order of a column of order `dragged` dropped on one of order `target`: next after it when
// it came from before, next before it when it came from after; unchanged on itself.
int Dropped_Column_Order(int dragged, int target);

// Where a drag resizes: a column from one pixel inside its right edge in a left-to-right report,
// one pixel inside its left edge in a right-to-left one; an item one pixel above its bottom.
// The rectangle is the element's on the screen, right and bottom inclusive.
bool Column_Resize_Spot(const T_Rect& rect, int x, bool right_to_left);
bool Item_Resize_Spot(const T_Rect& rect, int y);

// The column's new width when the drag ends at x: from its left edge to x (left to right, x
// right of the edge) or from x to its right edge (right to left, x left of it), divided by the
// table's column ratio and rounded; -1 when the pointer lies on the wrong side.
int Resized_Column_Width(const T_Rect& rect, int x, bool right_to_left, long double columns_ratio);

// The element of the page under the point, the report scrolled by the shifts: the last placed
// of those whose rectangle holds it (drawn over the others); none elsewhere.
O_Element* Element_At(const O_Rep_Page& page, int x, int y, int x_shift, int y_shift);

// One entry of the canvas's popup menu; a separator has empty captions.
struct O_Rep_Popup_Entry {
    std::string Id;
    std::string Latin;
    std::string Arabic;
    std::string Parent;  // the submenu it belongs to, empty at the top
    bool Admin_Only = false;
};
// The entries in menu order: the mail entry and its separator only with internal mail, the
// administrators' entries only for an administrator.
std::vector<O_Rep_Popup_Entry> Report_Popup_Entries(bool with_mail, bool administrator);

// What the menu shows and enables for the selected element when it opens.
struct O_Rep_Popup_State {
    bool Sort_Visible = false;
    bool Save_Enabled = false;
    bool Load_Default_Enabled = false;
    bool Graph_Enabled = false;
};
O_Rep_Popup_State Report_Popup_State(const O_Element* selected, bool has_active_group,
                                     bool config_has_id, bool config_is_default);

// Where a font the operator chose for an element of an item is kept, besides the item: the
// configuration's font of the element's kind (the table data font for column data and column
// footers, the table header font for column headers, the group header font for group headers),
// or, for the kinds up to an item, the item's own row of the configuration; a group footer
// changes the item only.
struct O_Font_Change_Target {
    std::string Config_Font;  // the configuration's font property; empty for none
    bool Write_Item = false;
};
O_Font_Change_Target Font_Change_Target(T_Element_Parent kind);

// Fills the chart's data from the selected element of the page, titled with the caption: from
// a data cell the row's visible numbers labelled with their columns' titles, from a column
// header the column's visible numbers labelled with the table's first text column on each row.
// Answers the number of values (none from an element outside a table).
int Collect_Graph_Values(const O_Rep_Page& page, const O_Element& selected, T_Language language,
                         std::string_view caption, TO_Graph_Rep_Tbl_Data& data);

}  // namespace qzv
