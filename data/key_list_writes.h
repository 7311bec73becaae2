// Statements over a list of key values, each value bound: the condition "KEY in (:P1,...)", and
// the write of a list in pieces. An engine bounds one statement (SQLite refuses a chain of 1,000
// ORs, and every engine counts the values bound to a statement), so a write of a list of any
// length runs as one statement per piece of at most Key_List_Piece values, all pieces in one
// transaction.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/field_sql.h"

namespace qzv {

inline constexpr std::size_t Key_List_Piece = 500;

// "KEY in (:P1,:P2,...)" for the values (not empty), each bound as a text in `params`. A read
// of a short list uses it as it stands.
std::string Sql_Key_In_List(std::string_view key, std::span<const std::string> values,
                            T_Sql_Params& params);

// Builds the statement of one piece into `sql`: `condition` is the piece's Sql_Key_In_List, its
// values bound in `sql.params` already; the builder adds every line (and its own values).
using T_Key_List_Statement = std::function<void(const std::string& condition, T_Sql_Text& sql)>;

// Runs the statement for each piece of the values in turn. Pieces that stand or fall together
// run in one session transaction (the caller's when one is open): at the first failure none is
// kept and the failure is answered. Nothing runs for an empty list (0).
int Exec_Sql_For_Key_List(std::string_view session_id, std::string_view key,
                          const std::vector<std::string>& values,
                          const T_Key_List_Statement& statement);

}  // namespace qzv
