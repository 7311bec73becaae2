// The shipment look-up tables in memory.
#include "shipments/shipment_caches.h"

#include <memory>
#include <string>

#include "core/basic_sessions.h"
#include "core/data_table.h"
#include "data/record_reads.h"
#include "directsales/kernel/ds_module_state.h"

namespace qzv {

namespace {

struct T_Lookup_Cache {
    std::string_view Dict_Id;
    std::string_view Table;
    std::string_view Order;  // empty: the name in the session's language
    // Returns a reference to the pointer in the module state, so one loop can both test and create
    // each cache.
    std::unique_ptr<O_Data_Table>& (*Slot)();
};

// The loading order. The place entry leaves its order empty because the name column depends on the
// session and is chosen at load time.
constexpr T_Lookup_Cache Lookup_Caches[] = {
    {"DS_SHIPMENT_COMP", "DS_SHIPMENT_COMP_TBL", "DS_SHIPMENT_COMP", DS_Shipment_Comp_Cache},
    {"DS_SHIPMENT_PLACE", "DS_SHIPMENT_PLACE_TBL", "", DS_Shipment_Place_Cache},
    {"DS_STATE", "DS_STATE_TBL", "DS_STATE", DS_State_Cache},
    {"DS_SHIPMENT_ZONE", "DS_SHIPMENT_ZONE_TBL", "DS_SHIPMENT_ZONE", DS_Shipment_Zone_Cache},
};

std::string Name_Column(std::string_view session_id) {
    const o_basic_session* session = Get_Basic_Session(session_id);
    // Without a session the Arabic name is used.
    return session != nullptr && session->language != ARABIC ? "LNAME" : "ANAME";
}

// A table that cannot be read leaves the rows as they are.
void Read_Lookup_Rows(std::string_view session_id, std::string_view table, std::string_view order,
                      O_Data_Table& rows) {
    // A result other than 0 means the table cannot be used, so the select is not tried.
    if (Table_Exist(session_id, table) != 0) return;
    Select_All_To_Data_Table(session_id, table, order, rows, "");
}

}  // namespace

void Load_Sales_Locations(std::string_view session_id) {
    O_Data_Table& rows = DS_Sales_Locations();
    // The row count is the only mark of being loaded, so a table that came back empty is read
    // again on the next call. The caches below go by whether they exist instead.
    if (rows.Rows_Count() == 0)
        Read_Lookup_Rows(session_id, "SA_Sales_Locations_Tbl", "SL_LOC_ID", rows);
}

void Load_DS_Lookup_Tables(std::string_view session_id) {
    for (const T_Lookup_Cache& cache : Lookup_Caches) {
        // Must be a reference: the table made below has to land in the module state, not in a
        // local pointer.
        std::unique_ptr<O_Data_Table>& rows = cache.Slot();
        // The cache is created before its read, so one whose table could not be read exists with
        // no rows and is not tried again.
        if (rows) continue;
        rows = std::make_unique<O_Data_Table>();
        const std::string order =
            cache.Order.empty() ? Name_Column(session_id) : std::string(cache.Order);
        Read_Lookup_Rows(session_id, cache.Table, order, *rows);
    }
    Load_Sales_Locations(session_id);
}

O_Data_Table* Get_Shipment_Lookup_Cache(std::string_view dict_id) {
    // The result is null both for an unknown id and for a known cache not loaded yet. The slot
    // keeps ownership, so the caller must not delete it.
    for (const T_Lookup_Cache& cache : Lookup_Caches)
        if (cache.Dict_Id == dict_id) return cache.Slot().get();
    return nullptr;
}

}  // namespace qzv
