// The data location of a desktop run, without a display: the rows of S_LOC_TBL (read through
// the local database), the single location that needs no choice, the entries of the location
// chooser, the folder test, the location password check and the use of a chosen location (its
// folder becomes the session's, its DATA_ fields the session's system connection).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/enumerations.h"

namespace qzv {

class O_Flds;

// 0 when the session's system connection names a database, a server and a driver, else -1.
int Check_Session_DB_Data(std::string_view session_id);

// 0 with the row when S_LOC_TBL has exactly one row and its PATH is the session's working
// folder (letter case and a trailing separator aside) or "."; else -1.
int Read_Single_Location(std::string_view session_id, O_Flds& row);

// One entry of the location chooser: the names shown, the folder (with a trailing separator)
// and the record taken when it is chosen.
struct T_Location_Entry {
    std::string AName, LName, Folder;
    std::unique_ptr<O_Flds> Row;
};
// "Current Site" (a record of PATH only) first, then every row of S_LOC_TBL whose folder is not
// the current one (letter case aside), in the table's order.
std::vector<T_Location_Entry> Location_Entries(std::string_view session_id);

// Whether the folder holds "A0000000.DBF" or "QZVINI.CFG" (names found ignoring case).
bool Is_Location_Folder(std::string_view folder);

// The location typed in the password dialog: -1082 for a blank id, -1089 when S_LOC_TBL has no
// row of the id, else 0 with the row.
int Read_Location_Row(std::string_view session_id, std::string_view path_id, O_Flds& row);

// The session's working folder becomes the row's PATH with a trailing separator ("." and the
// current folder in another letter case keep the current spelling) and its secured mark is set
// as given; the row's DATA_ fields (when it has them) are then assigned, where not empty, to the
// session's system connection, which is adjusted to the folder. When they do not name a
// database, a server and a driver, the folder's own connection is checked instead
// (Check_Session_DB_Data).
int Use_Location(std::string_view session_id, const O_Flds& row, T_Logic secured);

}  // namespace qzv
