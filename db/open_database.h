// Opening the program's database: the working folder is prepared (configuration file, and the
// database on first start), a session is opened on it for a company and a user, and the
// company and the user are checked against the database.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "db/new_database.h"
#include "db/work_folder.h"

namespace qzv {

struct T_Open_Request {
    std::string Folder;  // the working folder, ending with "/"
    std::string Comp_Id = "001";
    std::string User_Id;  // the user the session opens for
    // The user's password, checked against the stored hash (-1084 when it does not match). A
    // database made now checks the first password it was given; else a blank one is asked of
    // Ask_Login_Password, and a blank answer refuses (-1084, Login_Password_Missing).
    std::string Password;
    std::function<std::string()> Ask_Login_Password;
    std::string Module_Id = "SA";  // the module whose periods and company row are loaded
    T_New_Database Seed;           // what a new database is seeded with
    std::function<std::string()> Ask_Password;  // asked only when the database is made
};

struct T_Open_Result {
    T_Work_Folder_State Folder_State;
    std::string Session_Id;
    bool Password_Checked = false;
    bool Login_Password_Missing = false;
    // The database has no administrator and no password was given for a new one.
    bool Admin_Password_Missing = false;
    std::string Message;  // the text of the message number answered, in English
    // What the start's upgrade of the tables could not do (unique indexes that stored rows
    // break, with the doubled values): the start goes on without it.
    std::vector<std::string> Upgrade_Problems;
};

// Uses the main session (Sessions_Start and Companies_Start have run): its folder, company and
// user are set, the folder is prepared, an administrator is made when the database has none (his
// password asked of Ask_Password, -1 without one), then a password must be given and the user must
// exist
// (-1079) and the password match (-1084); the user's rights are loaded, the system tables
// upgraded (columns and indexes; what could not be done in Upgrade_Problems) and the stored table
// registry read; the company must have its row
// (-1072); the module's company and periods are loaded. 0 when the session is open; else the
// message number (-1051 the database cannot be opened, -1 no first password for a new database
// ...).
int Open_Working_Database(const T_Open_Request& request, T_Open_Result& result);

}  // namespace qzv
