// The weighing of a packed shipment.
#include "shipments/shipment_weighing.h"

#include "core/field_records.h"
#include "core/numbers.h"
#include "core/text_basics.h"
#include "data/record_writes.h"
#include "shipments/shipment_trans.h"

namespace qzv {

long double Packing_Unit_Weight(long double ds_packing_weight) {
    return ds_packing_weight == 0 ? 0.5L : ds_packing_weight;
}

void Set_Carton_Count(T_Carton_Line& line, long double count) {
    line.Count = count;
    line.Total = Round_Num(3, count * line.Weight);
}

T_Weighing_Totals Weighing_Totals(const std::vector<T_Carton_Line>& cartons,
                                  long double typed_count, long double unit_weight) {
    T_Weighing_Totals sums;
    for (const T_Carton_Line& line : cartons) {
        sums.Packing_Count += line.Count;
        sums.Packing_Weight += line.Total;
    }
    if (sums.Packing_Count > 0) return sums;
    return {typed_count, Round_Num(3, typed_count * unit_weight)};
}

T_Weighing_Entry Check_Packing_Count_Entry(std::string_view text) {
    const std::string_view typed = Trim_View(text);
    if (typed.size() >= 4) return T_Weighing_Entry::Cleared;
    return Text_To_Num(typed) == 0 ? T_Weighing_Entry::Refused : T_Weighing_Entry::Accepted;
}

T_Weighing_Entry Check_Scale_Weight_Entry(long double weight) {
    if (weight > 1000) return T_Weighing_Entry::Cleared;
    return weight == 0 ? T_Weighing_Entry::Refused : T_Weighing_Entry::Accepted;
}

int Check_Weighing_Process(long double weight, long double packing_count) {
    // Without a package nothing would be written while the run still looked done.
    if (weight > 999 || weight == 0 || packing_count <= 0) return Weighing_Invalid_Number;
    return 0;
}

std::vector<T_Weighing_Label> Weighing_Labels(std::string_view shipment, int packing_count) {
    std::vector<T_Weighing_Label> labels;
    const std::string total = std::to_string(packing_count);
    for (int i = 1; i <= packing_count; ++i) {
        const std::string number = std::to_string(i);
        labels.push_back({i, std::string(shipment),
                          std::string(shipment) + (i < 10 ? "0" : "") + number,
                          number + " / " + total});
    }
    return labels;
}

int Save_Shipment_Weighing(std::string_view session_id, const T_Shipment_Weighing& weighing) {
    O_Flds keys, set;
    keys.Add_Text_Fld("DS_SHIPMENT", weighing.Shipment);
    set.Add_Num_Fld("GUID_WEIGHT", weighing.Weight);
    set.Add_Num_Fld("NO_OF_PACKING", weighing.Packing_Count);
    set.Add_Text_Fld("SHIPMENT_STATUS", "2");
    if (const int result = Update_Rec(session_id, "DS_SHIPMENT_TBL", keys, set); result != 0)
        return result;
    // A failed carton save stops the weighing: its document would tell of cartons not kept.
    if (const int result = Delete_Recs(session_id, "DS_SHIPMENT_CARTON_TBL", &keys, "");
        result != 0)
        return result;
    for (const T_Carton_Line& line : weighing.Cartons) {
        O_Flds row;
        row.Add_Text_Fld("DS_SHIPMENT", weighing.Shipment);
        row.Add_Text_Fld("DS_CARTON", line.Carton);
        row.Add_Num_Fld("CARTON_COUNT", line.Count);
        row.Add_Num_Fld("CARTON_WEIGHT", line.Weight);
        row.Add_Num_Fld("CARTON_TOTAL_WEIGHT", line.Total);
        if (const int result = Insert_Std_Rec(session_id, "DS", "DS_SHIPMENT_CARTON_TBL", row);
            result != 0)
            return result;
    }
    O_Flds doc;
    doc.Add_Text_Fld("TRANS_ANAME", weighing.Remarks_A);
    doc.Add_Text_Fld("TRANS_LNAME", weighing.Remarks_L);
    doc.Add_Num_Fld("NO_OF_PACKING", weighing.Packing_Count);
    doc.Add_Num_Fld("GUID_WEIGHT", weighing.Weight);
    return Add_Shipment_Trans(session_id, "DS_SHIP_WEIGHT", weighing.Shipment, &doc);
}

}  // namespace qzv
