// The bakery summary of a delivery document: a matrix of its shipments by bakery item (items
// whose PR_PART_NO is "R"), the items in order of first appearance, 15 to a grid in two grids
// (30 at most), and the arithmetic of the print layouts' item columns.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qzv {

constexpr int Bakery_Items_Per_Grid = 15;
constexpr int Bakery_Grids = 2;

// One row of the delivery's items: a shipment, its distributor and an item with its net
// quantity and short names.
struct T_Bakery_Read {
    std::string Shipment, Distr_Id, Item_Id;
    long double Qty = 0;
    std::string Item_AName, Item_LName;
};

struct T_Bakery_Item {
    std::string Id, AName, LName;
};

// One shipment of the matrix with its quantities by item id (upper case).
struct T_Bakery_Shipment {
    std::string Shipment, Distr_Id;
    std::string Distr_AName, Distr_LName, Place_AName, Place_LName;
    std::map<std::string, long double> Qty;
};

struct T_Bakery_Table {
    std::vector<T_Bakery_Item> Items;  // in order of first appearance, each once (any case)
    std::vector<T_Bakery_Shipment> Shipments;
};

// The matrix of the rows read; a blank item name becomes the item's id.
T_Bakery_Table Build_Bakery_Table(const std::vector<T_Bakery_Read>& rows);

// The grid column of item n (from 1): "TEMP_ITEM_01".."TEMP_ITEM_15" in the first grid,
// "TEMP_ITEM_01_2".."TEMP_ITEM_15_2" for 16 to 30; empty beyond.
std::string Bakery_Column_Id(int n);
// The totals item of a layout's column i (1 to 15) of grid 1 or 2.
std::string Bakery_Sum_Id(int i, int grid);
// The item columns' width in a layout: the grid's width less the place column's left and width,
// shared among the items of a grid (15 at most); 0 without items.
int Bakery_Column_Width(int grid_width, int place_left, int place_width, int item_count);

// The rows of grid 1 or 2: a shipment's quantities of that grid's items (columns 1 to 15),
// only those above 0; shipments without any are left out.
struct T_Bakery_Grid_Row {
    const T_Bakery_Shipment* Shipment = nullptr;
    std::map<int, long double> Qty;  // by column 1..15
};
std::vector<T_Bakery_Grid_Row> Bakery_Grid_Rows(const T_Bakery_Table& table, int grid);

}  // namespace qzv
