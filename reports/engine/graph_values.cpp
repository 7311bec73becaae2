#include "reports/engine/graph_values.h"

#include <array>
#include <cstddef>

#include "core/numbers.h"

namespace qzv {

namespace {
// The palette the chart colours its points from, in Windows order (red in the low byte).
constexpr std::array<TColor, 12> graph_palette = {
    0x0000C0, 0xC06000, 0x00A000, 0x00C0FF, 0x8000A0, 0xA0A000,
    0x4080FF, 0x606060, 0xFF80C0, 0x008080, 0xC0C000, 0x2040A0,
};
}  // namespace

TColor Graph_Auto_Color(int n) {
    if (n < 0) n = 0;
    return graph_palette[static_cast<std::size_t>(n) % graph_palette.size()];
}

void TO_Graph_Rep_Tbl_Data::Clear_Values() {
    F_values_List.Clear();
    F_Titles.clear();
}

void TO_Graph_Rep_Tbl_Data::Add_Title(std::string_view text) { F_Titles.add(text); }

void TO_Graph_Rep_Tbl_Data::Add_Value(std::string_view description, long double value) {
    std::string label(description);
    label += ' ';
    label += Num_To_Str(value);
    F_values_List.Add_New_Node(label, value);
    F_Points_Per_Page = F_values_List.count();
}

void TO_Graph_Rep_Tbl_Data::set_GraphType(int kind) {
    if (kind == F_GraphType) return;
    F_GraphType = kind;
    Draw_Graph();
}

void TO_Graph_Rep_Tbl_Data::set_View_3D(bool on) {
    F_View_3D = on;
    Redraw();
}

void TO_Graph_Rep_Tbl_Data::Draw_Graph() {
    F_Series.clear();
    F_Has_Series = F_GraphType >= gkArea && F_GraphType <= gkPie;
    if (F_Has_Series) {
        for (int i = 0; i < F_values_List.count(); ++i) {
            const O_Code_Balance* pair = F_values_List.Get_Item(i);
            F_Series.push_back({pair->code, pair->Balance, Graph_Auto_Color(i)});
        }
    }
    Redraw();
}

}  // namespace qzv
