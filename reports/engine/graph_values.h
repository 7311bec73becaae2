// The data of a chart of report values: label and number pairs collected from a laid-out page,
// the chart's title lines and its kind. Drawing the chart builds one series of points, each
// labelled with its description, a blank and the number, in the chart's colour order.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/code_balances.h"
#include "core/colors_and_fonts.h"
#include "core/text_search.h"

namespace qzv {

// The chart kinds, numbered as the tool buttons' tags.
enum T_Graph_Kind : int {
    gkArea = 0,
    gkHorizBar = 1,
    gkBar = 2,
    gkLine = 3,
    gkPoint = 4,
    gkPie = 5,
};

struct O_Graph_Point {
    std::string Label;
    long double Value = 0;
    TColor Color = 0;  // Windows order, as every stored colour
};

class TO_Graph_Rep_Tbl_Data {
public:
    void Clear_Values();
    void Add_Title(std::string_view text);
    // A pair labelled with the description, a blank and the number; all pairs show on one page.
    void Add_Value(std::string_view description, long double value);
    int Values_Count() const { return F_values_List.count(); }
    const O_Code_Balance_List& values_List() const { return F_values_List; }
    const Text_Lines& Titles() const { return F_Titles; }
    int Points_Per_Page() const { return F_Points_Per_Page; }

    int GraphType() const { return F_GraphType; }
    // A new kind redraws the chart.
    void set_GraphType(int kind);
    bool View_3D() const { return F_View_3D; }
    void set_View_3D(bool on);

    // A kind button was pressed: its tag, -1 for any other sender.
    void Chart_Button_Click(int tag) { set_GraphType(tag); }
    void Chart_Button_Click_3D() { set_View_3D(!F_View_3D); }

    // Rebuilds the series from the pairs; a kind outside 0 to 5 leaves the chart without one.
    void Draw_Graph();
    bool Has_Series() const { return F_Has_Series; }
    const std::vector<O_Graph_Point>& Series() const { return F_Series; }

    // Asks the chart's view to repaint after the series or the view changed.
    std::function<void()> On_Redraw;

private:
    void Redraw() const {
        if (On_Redraw) On_Redraw();
    }

    O_Code_Balance_List F_values_List;
    Text_Lines F_Titles;
    int F_GraphType = gkPie;
    bool F_View_3D = true;
    int F_Points_Per_Page = 20;
    bool F_Has_Series = false;
    std::vector<O_Graph_Point> F_Series;
};

// The chart's automatic colour of the n-th point (Windows order), repeating after its palette.
TColor Graph_Auto_Color(int n);

}  // namespace qzv
