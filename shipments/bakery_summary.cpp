// The bakery summary of a delivery document.
#include "shipments/bakery_summary.h"

#include <algorithm>

#include "core/text_basics.h"

namespace qzv {

namespace {

// Turns rows of shipment, item and quantity into a matrix, then into the sparse rows a print grid
// shows. Build_Bakery_Table sums quantities under the trimmed upper-case item id, and
// Bakery_Grid_Rows looks them up by that same key, so the two must change together. The remaining
// functions name and size the columns of the same 15-per-grid split.
std::string Bakery_Two_Digits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

T_Bakery_Table Build_Bakery_Table(const std::vector<T_Bakery_Read>& rows) {
    T_Bakery_Table table;
    for (const T_Bakery_Read& read : rows) {
        auto shipment =
            std::find_if(table.Shipments.begin(), table.Shipments.end(),
                         [&](const T_Bakery_Shipment& s) { return s.Shipment == read.Shipment; });
        if (shipment == table.Shipments.end()) {
            table.Shipments.push_back({read.Shipment, read.Distr_Id, "", "", "", "", {}});
            // push_back may move the vector's storage, so the iterator is taken afresh before Qty
            // is written through it.
            shipment = table.Shipments.end() - 1;
        }
        const std::string key = Trim_Upper_Text(read.Item_Id);
        const bool known =
            std::any_of(table.Items.begin(), table.Items.end(),
                        [&](const T_Bakery_Item& item) { return Trim_Upper_Text(item.Id) == key; });
        // The first row of an item fixes its spelling and names; later rows add only quantity.
        if (!known)
            table.Items.push_back(
                {read.Item_Id, Is_Empty_Text(read.Item_AName) ? read.Item_Id : read.Item_AName,
                 Is_Empty_Text(read.Item_LName) ? read.Item_Id : read.Item_LName});
        shipment->Qty[key] += read.Qty;
    }
    return table;
}

std::string Bakery_Column_Id(int n) {
    if (n < 1 || n > Bakery_Items_Per_Grid * Bakery_Grids) return "";
    if (n <= Bakery_Items_Per_Grid) return "TEMP_ITEM_" + Bakery_Two_Digits(n);
    // Item 17 gives "TEMP_ITEM_02_2".
    return "TEMP_ITEM_" + Bakery_Two_Digits(n - Bakery_Items_Per_Grid) + "_2";
}

std::string Bakery_Sum_Id(int i, int grid) {
    return "TEMP_ITEM_SUM_" + Bakery_Two_Digits(i) + (grid == 2 ? "_2" : "");
}

int Bakery_Column_Width(int grid_width, int place_left, int place_width, int item_count) {
    const int k = std::min(item_count, Bakery_Items_Per_Grid);
    if (k <= 0) return 0;
    // Whole pixels only: (1000 - 100 - 200) / 15 gives 46 and leaves 10 unused.
    return (grid_width - place_left - place_width) / k;
}

std::vector<T_Bakery_Grid_Row> Bakery_Grid_Rows(const T_Bakery_Table& table, int grid) {
    std::vector<T_Bakery_Grid_Row> rows;
    const int first = (grid - 1) * Bakery_Items_Per_Grid;
    for (const T_Bakery_Shipment& shipment : table.Shipments) {
        // The row points into the table, which must outlive it unchanged.
        T_Bakery_Grid_Row row{&shipment, {}};
        for (int i = 1; i <= Bakery_Items_Per_Grid; ++i) {
            const std::size_t n = static_cast<std::size_t>(first + i);
            if (n > table.Items.size()) break;
            const auto qty = shipment.Qty.find(Trim_Upper_Text(table.Items[n - 1].Id));
            if (qty != shipment.Qty.end() && qty->second > 0) row.Qty[i] = qty->second;
        }
        if (!row.Qty.empty()) rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace qzv
