// The rules of the login dialog that need no display: the companies offered, the reading of
// the typed user, the login's transaction-log row and the sign-in of a user whose password
// was checked.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qzv {

class O_User;

struct T_Login_Company {
    std::string Id, AName, LName;
};
// The companies of the module (its S_Module_Comp_Tbl rows with their master names); without
// any, every company of the program's company list, each id once.
std::vector<T_Login_Company> Login_Companies(std::string_view session_id,
                                             std::string_view module_id);

// The typed user's record (OBJ_TYPE "U", USER_ID compared exactly) into the user object:
// -1082 for a blank id, the read's answer (-1225) when there is no row, -1168 when he is held,
// else 0.
int Read_Login_User(std::string_view session_id, std::string_view user_id, O_User& user);

// The session's user becomes the typed one and a transaction-log row of the main module is
// written with the dialog's captions: operation "01" after a good password, "02" after a wrong
// one.
int Log_Login_Operation(std::string_view session_id, std::string_view user_id,
                        std::string_view a_caption, std::string_view l_caption, bool accepted);

// The id of the first administrator (OBJ_TYPE "U", USER_TYPE "A") by USER_ID; empty when
// there is none.
std::string First_Admin_User_Id(std::string_view session_id);

// The session takes the company and the user, and the program's user is loaded with his
// groups: the load's answer. The password is not kept: it was checked against the stored hash
// before. A blank user id (the start of a company without security) signs in the first
// administrator; without one nobody is signed in and the answer is -1082.
int Sign_In_User(std::string_view session_id, std::string_view user_id, std::string_view comp_id);

}  // namespace qzv
