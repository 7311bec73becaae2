// The entry block of the desktop program: the application, the system's start, the working
// folder (made with its database on first start), the direct-selling application object and its
// data modules, Init, and Run when Init succeeded.
#pragma once

#include <functional>
#include <string>

namespace qzv {

struct T_Desktop_Start {
    std::string Folder;   // the working folder, ending with "/"
    std::string Comp_Id;  // the company of the command line; blank: the log-in chooses
    // The administrator a new database (or one without an administrator) gets, and the way to
    // ask his first password; without a password nothing is made.
    std::string Admin_Id;
    std::function<std::string()> Ask_Admin_Password;
    // Told what stops the start before a window can say it (the folder or database cannot be
    // prepared).
    std::function<void(const std::string&)> Report_Problem;
};

// Runs the program; 0 when it ran and ended normally, 1 when the start failed.
int Run_Direct_Sales_Program(int& argc, char** argv, const T_Desktop_Start& start);
// The same once the application and the system's start exist (tests start there).
int Start_Direct_Sales(const T_Desktop_Start& start);

}  // namespace qzv
