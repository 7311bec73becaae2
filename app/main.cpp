// The qzv program. It reads its command line, starts the core, prepares the working folder (the
// configuration file and, on first start, the database with its administrator) and opens a
// session for company "001" as the administrator (or the user of the command line), checking
// the password when one is given (command line or QZV_PASSWORD). The desktop shell comes later.
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "core/main_settings.h"
#include "core/text_basics.h"
#include "data/companies.h"
#include "data/db_connections.h"
#include "data/error_log.h"
#include "data/session_loading.h"
#include "data/sessions.h"
#include "data/startup.h"
#include "data/stored_table_registry.h"
#include "data/table_registry.h"
#include "db/open_database.h"
#include "db/system_tables.h"
#include "db/work_folder.h"
#include "platform/os/os_services.h"

namespace {

constexpr const char* program_version = "1.0";

void print_help() {
    std::cout << "Usage: qzv [--version] [--help] [FOLDER [COMPANY [USER]]]\n"
                 "\n"
                 "qzv is the business system of a direct-selling company.\n"
                 "FOLDER is the working folder (default $QZV_HOME, else ./work). On first start\n"
                 "the folder gets its QZVINI.CFG and an embedded database; the administrator's\n"
                 "first password is taken from QZV_ADMIN_PASSWORD or asked on the terminal, and\n"
                 "the administrator's id from QZV_ADMIN_USER, else the login name.\n";
}

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// One line from the terminal without echo; empty without a terminal.
std::string ask_hidden(const std::string& prompt) {
    if (!isatty(STDIN_FILENO)) return {};
    std::cerr << prompt << std::flush;
    termios old_mode{};
    const bool quiet = tcgetattr(STDIN_FILENO, &old_mode) == 0;
    if (quiet) {
        termios mode = old_mode;
        mode.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &mode);
    }
    std::string line;
    std::getline(std::cin, line);
    if (quiet) tcsetattr(STDIN_FILENO, TCSANOW, &old_mode);
    std::cerr << "\n";
    return line;
}

// The first password: QZV_ADMIN_PASSWORD, else asked twice on the terminal.
std::string first_admin_password() {
    std::string password = env("QZV_ADMIN_PASSWORD");
    if (!password.empty()) return password;
    if (!isatty(STDIN_FILENO)) return {};
    for (int attempt = 0; attempt < 3; ++attempt) {
        password = ask_hidden("New database: administrator's first password: ");
        if (password.empty()) continue;
        if (ask_hidden("Repeat the password: ") == password) return password;
        std::cerr << "The two entries differ.\n";
    }
    return {};
}

int run(int argc, char** argv) {
    using namespace qzv;
    Read_Command_Line(argc, argv);
    const Startup startup("SA", Register_System_Tables);

    T_Open_Request request;
    request.Folder = Work_Folder_Path(Command_Line_Path());
    request.Comp_Id = Command_Line_Comp_Id().empty() ? "001" : Command_Line_Comp_Id();
    request.User_Id = Upper_Text(Trim_Text(Command_Line_User_Id()));
    request.Seed.Admin_Id = Upper_Text(Trim_Text(env("QZV_ADMIN_USER")));
    if (request.Seed.Admin_Id.empty()) request.Seed.Admin_Id = Upper_Text(plat::login_user_name());
    if (request.User_Id.empty()) request.User_Id = request.Seed.Admin_Id;
    request.Password = Command_Line_Password();
    request.Ask_Password = first_admin_password;

    T_Open_Result opened;
    const int result = Open_Working_Database(request, opened);
    if (opened.Folder_State.Config_Written)
        std::cout << "Made the working folder " << request.Folder << " with QZVINI.CFG\n";
    if (opened.Folder_State.Database_Made)
        std::cout << "Made the database for company " << request.Comp_Id
                  << " with the administrator " << request.Seed.Admin_Id << "\n";
    if (opened.Folder_State.Password_Missing)
        std::cerr << "The database is new and needs the administrator's first password: set "
                     "QZV_ADMIN_PASSWORD or start the program on a terminal.\n";
    else if (result != 0)
        std::cerr << "The database in " << request.Folder << " could not be opened (message "
                  << result << ": " << opened.Message << ").\n";
    else
        std::cout << "The database is ready: company " << request.Comp_Id << ", user "
                  << request.User_Id << (opened.Password_Checked ? " (password checked)" : "")
                  << ", folder " << request.Folder << "\n";
    return result == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::cout << "qzv " << program_version << "\n";
            return 0;
        }
        if (std::strcmp(argv[i], "--help") == 0) {
            print_help();
            return 0;
        }
    }
    return run(argc, argv);
}
