// The packing document's writes.
#include "shipments/shipment_packing.h"

#include <algorithm>

#include "core/field_records.h"
#include "core/sql_pieces.h"
#include "core/text_basics.h"
#include "directsales/kernel/ds_codes.h"
#include "shipments/shipment_moves.h"
#include "shipments/shipment_totals.h"

namespace qzv {

namespace {

// Moves shipments in and out of the packed state, writing package count, status and weight
// together. Save_Packing and Delete_Packing both end in Write_Packing, which locks and checks the
// row before updating it, so the caller must have a transaction open. The first non-zero code
// stops the work, and rows already written are left to the caller's rollback.
int Write_Packing(std::string_view session_id, std::string_view shipment_id,
                  const T_Ship_Lock_Cond& condition, std::string_view status, long double packages,
                  long double weight) {
    O_Flds row;
    if (const int result = Lock_Shipment_If(session_id, shipment_id, condition, row); result != 0)
        return result;
    O_Flds set;
    set.Add_Num_Fld("NO_OF_PACKING", packages);
    set.Add_Text_Fld("SHIPMENT_STATUS", status);
    set.Add_Num_Fld("GUID_WEIGHT", weight);
    return Update_Shipment_Fields(session_id, Trim_Text(shipment_id), set);
}

// The status is the whole condition here, so both parts are the same text and a refusal is always
// treated as one of status.
T_Ship_Lock_Cond Packed_Condition() {
    const std::string packed = "A.SHIPMENT_STATUS = " + Sql_Text_Literal("2");
    return {packed, packed};
}

int Unpack_Shipments(std::string_view session_id, const std::vector<std::string>& shipments) {
    const T_Ship_Lock_Cond packed = Packed_Condition();
    for (const std::string& id : shipments)
        if (const int result = Write_Packing(session_id, id, packed, "1", 0, 0); result != 0)
            return result;
    return 0;
}

}  // namespace

// The alias must bring its point, as in "A.". A row whose VOID is NULL does not match, since the
// comparison is an equality.
std::string Packing_Shipment_Filter(std::string_view alias) {
    return "(" + Shipment_Status_Packable_Filter(alias) + " And " + std::string(alias) +
           "VOID = " + Sql_Text_Literal("0") + ")";
}

int Save_Packing(std::string_view session_id, const std::vector<T_Packing_Line>& lines,
                 const std::vector<std::string>& stored) {
    // Kept trimmed, because the stored ids are trimmed before they are looked up here to find the
    // removed ones.
    std::vector<std::string> listed;
    for (const T_Packing_Line& line : lines)
        if (!Is_Empty_Text(line.Shipment)) listed.push_back(Trim_Text(line.Shipment));
    if (listed.empty()) return -1188;
    // The two parts differ by the void test: a voided shipment with a good status passes the
    // status part and so answers -1108, not a status message.
    const T_Ship_Lock_Cond packable{Packing_Shipment_Filter("A."),
                                    Shipment_Status_Packable_Filter("A.")};
    // Status "2" is itself packable, so saving a document again just rewrites count and weight. If
    // two lines name the same shipment, the later line's values stay.
    for (const T_Packing_Line& line : lines) {
        if (Is_Empty_Text(line.Shipment)) continue;
        if (const int result =
                Write_Packing(session_id, line.Shipment, packable, "2", line.Packages, line.Weight);
            result != 0)
            return result;
    }
    // With stored A, B and grid B, C, only A goes back to "1"; B was rewritten above.
    std::vector<std::string> removed;
    for (const std::string& id : stored)
        if (!Is_Empty_Text(id) &&
            std::find(listed.begin(), listed.end(), Trim_Text(id)) == listed.end())
            removed.push_back(id);
    return Unpack_Shipments(session_id, removed);
}

int Delete_Packing(std::string_view session_id, const std::vector<std::string>& stored) {
    std::vector<std::string> listed;
    for (const std::string& id : stored)
        if (!Is_Empty_Text(id)) listed.push_back(id);
    return Unpack_Shipments(session_id, listed);
}

}  // namespace qzv
