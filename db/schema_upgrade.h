// The start-up upgrade of an existing database to the declared tables: the columns a table lacks
// are added, ASCII columns narrower than declared (or of another character set) are widened on
// MariaDB, and the indexes a table lacks are made, an index of the declared name that is unique
// where the declaration is not (or the other way round) made again as declared. A unique index
// that the stored rows break is not made: the start names the table and the doubled values, in
// the error log and in its answer, never deletes a row, and goes on with the other indexes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qzv {

// On the system and module tables that exist, on the kinds that take "IF NOT EXISTS" (SQLite,
// MariaDB), never under replication. Every refusal is logged and does not stop the start;
// answers one line per unique index left unmade because of doubled rows, or per change the
// database refused, each naming the table (empty when all went well).
std::vector<std::string> Upgrade_System_Indexes(std::string_view session_id);

}  // namespace qzv
