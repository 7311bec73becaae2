// Statements over a list of key values.
#include "data/key_list_writes.h"

#include <algorithm>

#include "data/sql_runners.h"
#include "data/transaction_writes.h"

namespace qzv {

// Turns lists of key values into bound "in" conditions and runs a caller's statement over them
// piece by piece. Each piece gets a fresh statement: its values are bound first, then the caller's
// builder adds the SQL around the condition, then it runs. The first non-zero result ends the loop
// and becomes the answer.
std::string Sql_Key_In_List(std::string_view key, std::span<const std::string> values,
                            T_Sql_Params& params) {
    std::string condition(key);
    condition += " in (";
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) condition += ',';
        params.Add_To(condition, IS_TEXT, values[i]);
    }
    condition += ')';
    return condition;
}

int Exec_Sql_For_Key_List(std::string_view session_id, std::string_view key,
                          const std::vector<std::string>& values,
                          const T_Key_List_Statement& statement) {
    const auto run_pieces = [&] {
        const std::span<const std::string> all(values);
        for (std::size_t at = 0; at < all.size(); at += Key_List_Piece) {
            T_Sql_Text sql;
            const std::string condition = Sql_Key_In_List(
                key, all.subspan(at, std::min(Key_List_Piece, all.size() - at)), sql.params);
            statement(condition, sql);
            if (const int result = Exec_Sql_Text(session_id, std::move(sql)); result != 0)
                return result;
        }
        return 0;
    };
    if (values.empty()) return 0;
    // One statement stands or falls alone.
    if (values.size() <= Key_List_Piece) return run_pieces();
    // With 1,200 values the pieces hold 500, 500 and 200; the shared transaction keeps the first
    // two from staying when the third fails.
    return Write_In_Session_Transaction(session_id, run_pieces);
}

}  // namespace qzv
