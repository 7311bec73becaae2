// The direct-selling lookup tables in memory.
#include "directsales/kernel/lookup_caches.h"

#include <array>
#include <memory>
#include <string>

#include "core/basic_sessions.h"
#include "core/data_table.h"
#include "data/record_reads.h"

namespace qzv {

namespace {

// Null Rows means not loaded yet. A table that exists but is empty means that loading was tried,
// and it is not tried again until the caches are freed.
struct T_Lookup_Cache {
    std::string_view Dict_Id;
    std::string_view Table;
    std::string_view Order;  // empty: the name in the session's language
    std::unique_ptr<O_Data_Table> Rows;
};

std::array<T_Lookup_Cache, 4>& Lookup_Caches() {
    static std::array<T_Lookup_Cache, 4> caches{{
        {"DS_SHIPMENT_COMP", "DS_SHIPMENT_COMP_TBL", "DS_SHIPMENT_COMP", nullptr},
        {"DS_SHIPMENT_PLACE", "DS_SHIPMENT_PLACE_TBL", "", nullptr},
        {"DS_STATE", "DS_STATE_TBL", "DS_STATE", nullptr},
        {"DS_SHIPMENT_ZONE", "DS_SHIPMENT_ZONE_TBL", "DS_SHIPMENT_ZONE", nullptr},
    }};
    return caches;
}

// Without a session the Arabic name column is used, as for an Arabic session; any other language
// gives LNAME.
std::string Name_Column(std::string_view session_id) {
    const o_basic_session* session = Get_Basic_Session(session_id);
    return session != nullptr && session->language != ARABIC ? "LNAME" : "ANAME";
}

// A table that cannot be read leaves the rows as they are.
void Read_Lookup_Rows(std::string_view session_id, std::string_view table, std::string_view order,
                      O_Data_Table& rows) {
    // Table_Exist reports an existing table as 0, so any other code skips the read.
    if (Table_Exist(session_id, table) != 0) return;
    Select_All_To_Data_Table(session_id, table, order, rows, "");
}

}  // namespace

void Load_DS_Lookup_Tables(std::string_view session_id) {
    for (T_Lookup_Cache& cache : Lookup_Caches()) {
        if (cache.Rows) continue;
        // Made before the read, so a table that could not be read still counts as loaded. The
        // order by name is likewise fixed by the session that loads first.
        cache.Rows = std::make_unique<O_Data_Table>();
        const std::string order =
            cache.Order.empty() ? Name_Column(session_id) : std::string(cache.Order);
        Read_Lookup_Rows(session_id, cache.Table, order, *cache.Rows);
    }
    // Judged by row count, not by a pointer, so an empty result is read again at the next load.
    if (DS_Sales_Locations().Rows_Count() == 0)
        Read_Lookup_Rows(session_id, "SA_Sales_Locations_Tbl", "SL_LOC_ID", DS_Sales_Locations());
}

// Null means either an unknown id or a cache not loaded yet. The pointer is valid until
// Free_DS_Lookup_Tables, so callers should not keep it beyond that.
O_Data_Table* Get_Shipment_Lookup_Cache(std::string_view dict_id) {
    for (T_Lookup_Cache& cache : Lookup_Caches())
        if (cache.Dict_Id == dict_id) return cache.Rows.get();
    return nullptr;
}

// The table itself lives until the program ends; freeing the caches empties it but leaves
// references to it valid.
O_Data_Table& DS_Sales_Locations() {
    static O_Data_Table rows;
    return rows;
}

void Free_DS_Lookup_Tables() {
    for (T_Lookup_Cache& cache : Lookup_Caches()) cache.Rows.reset();
    DS_Sales_Locations().Clear();
}

}  // namespace qzv
