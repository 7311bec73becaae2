// The packing document: for many shipments at once, the number of packages and the scale weight,
// moving each to status "2" (packages counted). A line taken out of a saved document, or the
// deleted document, puts its shipment back to "1" with count and weight 0.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qzv {

// The document's TRANS_TYPE.
inline constexpr std::string_view Packing_Trans_Type = "ADD_PACK";

struct T_Packing_Line {
    std::string Shipment;
    long double Packages = 0, Weight = 0;
};

// The shipments a line takes: status "1", "2" or "6" with VOID "0", over the alias ("A.").
std::string Packing_Shipment_Filter(std::string_view alias);

// After the document's save: the grid's lines (-1188 without a line with a shipment) set their
// shipments' count, status "2" and weight; the shipments of lines taken out (listed by the
// stored document, not by the grid) go back to "1" with 0 and 0. Each shipment is locked and
// must still be packable, resp. packed (status "2"); the first failure is answered
// (Lock_Shipment_If's codes) and the caller's transaction rolls back.
int Save_Packing(std::string_view session_id, const std::vector<T_Packing_Line>& lines,
                 const std::vector<std::string>& stored);
// After the document's delete: its shipments go back to "1" with 0 and 0, each still packed.
int Delete_Packing(std::string_view session_id, const std::vector<std::string>& stored);

}  // namespace qzv
