// Helpers shared by the session units: folders compared in one form, and the test and the
// reading of a connection's configuration data.
#pragma once

#include <string>
#include <string_view>

#include "core/enumerations.h"

namespace qzv {

class O_DB_Info;

// A folder as "/"-separated, lexically normal text ending with "/"; empty stays empty.
std::string Normal_Folder(std::string_view path);
// The folder that stands for a machine's root folder here: the user's home folder.
std::string Home_Folder();
// Connection data still to be read: no driver, or no server for a driver that needs one (an
// SQLite database is a file and has no server).
bool Lacks_Connection_Data(const T_DB_Data& data);
// Fresh data from "QZVINI.CFG" of the folder (empty when it is missing); the kind stays.
void Read_Session_Connection(O_DB_Info& info, std::string_view folder);

}  // namespace qzv
