// Opening the program's database: the working folder is prepared (configuration file, and the
// database on first start), a session is opened on it for a company and a user, and the
// company and the user are checked against the database.
#pragma once

#include <functional>
#include <string>

#include "db/new_database.h"
#include "db/work_folder.h"

namespace qzv {

struct T_Open_Request {
    std::string Folder;           // the working folder, ending with "/"
    std::string Comp_Id = "001";
    std::string User_Id;          // the user the session opens for
    std::string Module_Id = "SA"; // the module whose periods and company row are loaded
    T_New_Database Seed;          // what a new database is seeded with
    std::function<std::string()> Ask_Password;  // asked only when the database is made
};

struct T_Open_Result {
    T_Work_Folder_State Folder_State;
    std::string Session_Id;
    std::string Message;  // the text of the message number answered, in English
};

// 0 when the session is open; else the message number (-1072 unknown company, -1051 the
// database cannot be opened, -1 no first password for a new database ...). The session stays
// the default session until Close_Working_Database.
int Open_Working_Database(const T_Open_Request& request, T_Open_Result& result);
void Close_Working_Database();

}  // namespace qzv
