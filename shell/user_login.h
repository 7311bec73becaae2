// Logging in from the command line: the user, password and company given as the program's
// arguments (Read_Command_Line) are checked before the session takes the user.
#pragma once

#include <string>
#include <string_view>

namespace qzv {

// Argument 3 is the user (empty or unknown: -1082), argument 4 the password or QZV_PASSWORD
// (wrong: -1084), argument 2 the company, else the first company of S_Master_Comp_Tbl (none:
// -1072). The password is checked first: only then do the session and the program's user take
// the user and the company, and his groups are loaded (their result is answered). Any failure
// leaves the session and the program's user without a user.
int Command_Line_Login(std::string_view session_id);
// The company of the command line, else the first company of S_Master_Comp_Tbl; empty when none.
std::string Command_Line_Or_First_Comp_Id(std::string_view session_id);

// Nobody is signed in: the session and the program's user lose their user, his type, groups
// and module rights.
void Sign_Out_Session_User(std::string_view session_id);

}  // namespace qzv
