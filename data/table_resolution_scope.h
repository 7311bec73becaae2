// A span of work in which the tables its queries name ("&NAME") are resolved to their connection
// and SQL name once per session and table. Its owner promises that nothing in the span registers
// or drops tables, changes a session's company or its connections: one save, whose read and
// write name the same table, is such a span. Outside any span every query resolves its tables
// afresh, so a change of company or of registration is seen by the next query.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/query_preparation.h"

namespace qzv {

class O_DB_Info;
class O_Table_Info;

class T_Table_Resolution_Scope {
public:
    // Becomes the active span unless one is active already (the outer one then covers it).
    T_Table_Resolution_Scope();
    ~T_Table_Resolution_Scope();
    T_Table_Resolution_Scope(const T_Table_Resolution_Scope&) = delete;
    T_Table_Resolution_Scope& operator=(const T_Table_Resolution_Scope&) = delete;

    // The active span, or nullptr.
    static T_Table_Resolution_Scope* Active();

    // What a query found for the session's table on the session's connection.
    struct Resolved {
        std::string session_id;
        const O_Table_Info* entry = nullptr;
        O_DB_Info* db = nullptr;
        T_Table_Target target;
    };
    const Resolved* Find(std::string_view session_id, const O_Table_Info* entry) const;
    void Keep(std::string_view session_id, const O_Table_Info* entry, O_DB_Info* db,
              const T_Table_Target& target);

    // Get_Table_Info, asked once per name within the active span (the registry does not change
    // in it); outside a span, asked each time.
    static O_Table_Info* Table_Info(std::string_view session_id, std::string_view name);

private:
    bool f_owns = false;
    // The entries found by name.
    std::array<std::pair<std::string, O_Table_Info*>, 4> f_entries;
    std::size_t f_entry_count = 0;
    // A span names few tables: the first ones are kept, later ones resolve each time. Made at the
    // first one kept: a save whose read and write are kept statements keeps none.
    static constexpr std::size_t max_resolved = 4;
    std::vector<Resolved> f_resolved;
};

}  // namespace qzv
