// The weighing of a packed shipment: the package count from its cartons (or typed, each package
// then of the packing unit's weight), the entry and process checks of the count and the scale
// weight, the writes of a weighing (the shipment at status "2" with its weight and count, review
// mark reset; its carton rows; a "DS_SHIP_WEIGHT" document) and the labels, one per package.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qzv {

// A zero or too large package count or scale weight.
constexpr int Weighing_Invalid_Number = -1116;
// The scale could not be read or sent no number with a decimal point.
constexpr int Weighing_Scale_Error = 20055;

// One carton type of the shipment: how many, the weight of one and of all (three decimals).
struct T_Carton_Line {
    std::string Carton;
    long double Count = 0;
    long double Weight = 0;
    long double Total = 0;
};

// The weight of one typed package: the parameter's, 0.5 when it is 0.
long double Packing_Unit_Weight(long double ds_packing_weight);

// The count of the line with its total weight.
void Set_Carton_Count(T_Carton_Line& line, long double count);

// The package count and the empty packages' weight: the sums of the cartons when their counts
// add up to more than 0, else the typed count, each package of `unit_weight`.
struct T_Weighing_Totals {
    long double Packing_Count = 0;
    long double Packing_Weight = 0;
};
T_Weighing_Totals Weighing_Totals(const std::vector<T_Carton_Line>& cartons,
                                  long double typed_count, long double unit_weight);

// What an entry check does with the typed value.
enum class T_Weighing_Entry { Accepted, Refused, Cleared };
// A count of 4 or more characters is refused and cleared, 0 refused (-1116).
T_Weighing_Entry Check_Packing_Count_Entry(std::string_view text);
// A weight above 1000 is refused and cleared, 0 refused (-1116).
T_Weighing_Entry Check_Scale_Weight_Entry(long double weight);
// -1116 when the weight is 0 or above 999, or no package is counted; else 0.
int Check_Weighing_Process(long double weight, long double packing_count);

// One package's label fields: its number, the shipment, the shipment with the two-digit number,
// and "i / n".
struct T_Weighing_Label {
    int Packing_No = 0;
    std::string Shipment_Barcode;
    std::string Shipment_Packing;
    std::string Packing_Order;
};
std::vector<T_Weighing_Label> Weighing_Labels(std::string_view shipment, int packing_count);

struct T_Shipment_Weighing {
    std::string Shipment;
    long double Weight = 0;
    long double Packing_Count = 0;
    std::string Remarks_A, Remarks_L;
    std::vector<T_Carton_Line> Cartons;
};
// Writes the weighing in the caller's transaction, after its process check: the shipment row,
// the carton rows in place of those it had, then the weighing document; the first failure's
// code, else 0.
int Save_Shipment_Weighing(std::string_view session_id, const T_Shipment_Weighing& weighing);

}  // namespace qzv
