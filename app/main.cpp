// The qzv program. It reads its command line and, with a display, starts the desktop program:
// the working folder (made with its database and administrator on first start), the log-in
// form and the main window. Without a display it prepares the working folder and opens a
// session for company "001" as the administrator (or the user of the command line), checking
// the password (command line, QZV_PASSWORD, else asked on the terminal), and says whether the
// database is ready. It also writes the QZVINI.CFG of a MariaDB database.
#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "core/main_settings.h"
#include "core/text_basics.h"
#include "data/companies.h"
#include "data/config_files.h"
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
#include "directsales/kernel/ds_module_state.h"
#include "platform/os/os_services.h"

#ifdef QZV_DESKTOP
#include "directsales/desktop/direct_sales_program.h"
#endif

namespace {

// The exit code of a command line the program does not understand.
constexpr int usage_exit = 2;

// The help, the refusal in main and the argument check of write_mariadb_config all print this
// text, so a changed argument must be changed here and in the longer list of print_help.
constexpr const char* usage_text =
    "Usage: qzv [FOLDER [COMPANY [USER [PASSWORD]]]]\n"
    "       qzv --write-mariadb-config FOLDER HOST PORT DATABASE USER [--replace]\n"
    "       qzv --help | --version\n";

void print_help() {
    std::cout << usage_text
              << "\n"
                 "qzv is the business system of a direct-selling company. It opens a session for\n"
                 "a company and a user on the database of its working folder.\n"
                 "\n"
                 "Arguments:\n"
                 "  FOLDER    the working folder (default $QZV_HOME, else ./work). On first\n"
                 "            start it gets its QZVINI.CFG and an SQLite database with the\n"
                 "            administrator.\n"
                 "  COMPANY   the company (default 001).\n"
                 "  USER      the user who logs in (default the administrator).\n"
                 "  PASSWORD  the user's password; better QZV_PASSWORD, else it is asked on the\n"
                 "            terminal. Without a terminal and a password the program refuses.\n"
                 "  ''        an empty argument keeps the default of its place.\n"
                 "  --write-mariadb-config FOLDER HOST PORT DATABASE USER [--replace]\n"
                 "            writes FOLDER/QZVINI.CFG for a MariaDB database\n"
                 "            (SERVER=HOST:PORT); the password comes from QZV_DB_PASSWORD or is\n"
                 "            asked on the terminal, never from the command line. An existing\n"
                 "            QZVINI.CFG is replaced only with --replace, and kept beside it as\n"
                 "            QZVINI.CFG.old (.old.1, .old.2 ... when that name is taken).\n"
                 "            The next start makes the system tables in the database.\n"
                 "  --help    this text.    --version  the program's version.\n"
                 "\n"
                 "Environment:\n"
                 "  QZV_HOME            the working folder when FOLDER is not given.\n"
                 "  QZV_PASSWORD        the log-in password when PASSWORD is not given.\n"
                 "  QZV_ADMIN_USER      the administrator's id of a new database (default the\n"
                 "                      login name).\n"
                 "  QZV_ADMIN_PASSWORD  the administrator's first password of a new database;\n"
                 "                      it sets nothing later.\n"
                 "  QZV_DB_PASSWORD     the MariaDB password for --write-mariadb-config.\n"
                 "The password variables are removed from the environment once read.\n";
}

// An unset variable and an empty one give the same answer, so callers need to test for empty
// alone. The null check is needed because a std::string must not be built from a null pointer.
std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// The variable's value, removed from the environment so that programs started later do not
// inherit it.
std::string take_env(const char* name) {
    // The value is copied before unsetenv, since the pointer that getenv gives may no longer be
    // valid once the variable is removed.
    std::string value = env(name);
    unsetenv(name);
    return value;
}

// One line from the terminal without echo; empty without a terminal.
std::string ask_hidden(const std::string& prompt) {
    // Callers cannot tell a missing terminal from an empty entry or the end of input: each gives
    // an empty string, which they take as "no password".
    if (!isatty(STDIN_FILENO)) return {};
    // Echo goes off before the prompt, so that nothing typed after the prompt is shown.
    termios old_mode{};
    // The mode is changed and later restored only if it could be read. When tcgetattr fails, the
    // question is still asked, but the typing stays visible.
    const bool quiet = tcgetattr(STDIN_FILENO, &old_mode) == 0;
    if (quiet) {
        termios mode = old_mode;
        // Only the echo bit is cleared. Line editing keeps working, so the user can still correct
        // an entry before pressing Enter.
        mode.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(STDIN_FILENO, TCSANOW, &mode);
    }
    // The prompt goes to the error stream, so it stays visible and out of the results when
    // standard output is redirected to a file.
    std::cerr << prompt << std::flush;
    std::string line;
    std::getline(std::cin, line);
    if (quiet) tcsetattr(STDIN_FILENO, TCSANOW, &old_mode);
    // The Enter that ended the entry was not echoed either, so the line break is written here.
    // Without it the next message would continue on the prompt's line.
    std::cerr << "\n";
    return line;
}

// A new password: the given one, else asked twice on the terminal.
std::string new_password(std::string given, const std::string& prompt) {
    // A given password is returned as it is, with no repetition and no terminal needed, which lets
    // unattended starts work through the environment variables.
    if (!given.empty()) return given;
    if (!isatty(STDIN_FILENO)) return {};
    // An empty entry and a differing repetition each use up one of the three attempts, so the loop
    // also ends when the input is at its end. The empty answer after the third attempt is reported
    // by the callers as a missing password.
    for (int attempt = 0; attempt < 3; ++attempt) {
        std::string password = ask_hidden(prompt);
        if (password.empty()) continue;
        if (ask_hidden("Repeat the password: ") == password) return password;
        std::cerr << "The two entries differ.\n";
    }
    return {};
}

// With usage_error the reason stands in read_command's `refused`; the other values leave it empty.
enum class Command { open, help, version, write_mariadb_config, usage_error };

// What the command line asks. Arguments the program does not know ("-x", "help" as the folder)
// are refused (with the reason in `refused`) rather than taken for a folder; the password's
// place is not looked at, since a password may begin with "-".
Command read_command(int argc, char** argv, std::string& refused) {
    // These two words are searched for in all places and before any other check, so "qzv
    // --write-mariadb-config --help" prints the help instead of complaining about the number of
    // arguments. The first one found decides.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) return Command::version;
        if (std::strcmp(argv[i], "--help") == 0) return Command::help;
    }
    if (argc > 1 && std::strcmp(argv[1], "--write-mariadb-config") == 0) {
        // argc counts the program name too: name, option and five values make 7, and --replace as
        // the last word makes 8. write_mariadb_config relies on this check when it reads argv[2]
        // to argv[6].
        if (argc == 7 || (argc == 8 && std::strcmp(argv[7], "--replace") == 0))
            return Command::write_mariadb_config;
        refused = "--write-mariadb-config takes FOLDER HOST PORT DATABASE USER [--replace]";
        return Command::usage_error;
    }
    int first = 1;
    // Either of these words, in upper or lower case, may stand before the folder and is stepped
    // over: in "qzv -embedding work 001" the folder is argv[2]. Without this step the leading "-"
    // would get the word refused below.
    if (argc > 1) {
        const std::string marker = qzv::Upper_Text(argv[1]);
        if (marker == "REGSERVER" || marker == "-EMBEDDING") first = 2;
    }
    // The three places looked at are the folder, the company and the user: argv[1] to argv[3], or
    // argv[2] to argv[4] after a marker word. "help" is refused as the folder only, so a company
    // or user of that name passes. Empty arguments pass as well, since they stand for the default.
    for (int i = first; i < argc && i < first + 3; ++i) {
        const std::string arg = argv[i];
        if ((!arg.empty() && arg[0] == '-') || (i == first && qzv::Upper_Text(arg) == "HELP")) {
            refused = "unknown argument \"" + arg + "\"";
            return Command::usage_error;
        }
    }
    return Command::open;
}

// Writes the QZVINI.CFG of a working folder for a MariaDB database through the configuration
// writer (password in its coded form, file mode 0600). The password never comes from the
// command line.
int write_mariadb_config(int argc, char** argv) {
    using namespace qzv;
    // read_command lets an argc of 8 through only when the last word is --replace, so the count
    // alone is enough here.
    const bool replace = argc == 8;
    const std::string folder = Work_Folder_Path(argv[2]);
    const std::string host = Trim_Text(argv[3]), port = Trim_Text(argv[4]);
    const std::string database = Trim_Text(argv[5]), user = Trim_Text(argv[6]);
    // The order of the tests matters: stoi throws on text without a number and on values too
    // large, so it runs only after the text is known to be one to five digits, 99999 at most.
    // "65535" passes, while "0", "65536" and "-1" are refused.
    const bool port_ok = !port.empty() && port.size() <= 5 &&
                         port.find_first_not_of("0123456789") == std::string::npos &&
                         std::stoi(port) > 0 && std::stoi(port) < 65536;
    if (host.empty() || !port_ok || database.empty() || user.empty()) {
        std::cerr << "qzv: --write-mariadb-config needs a host, a port (1-65535), a database "
                     "and a user.\n"
                  << usage_text;
        return usage_exit;
    }
    namespace fs = std::filesystem;
    // With an error_code the filesystem calls below report a failure here instead of throwing, so
    // each step can name the file or folder concerned.
    std::error_code error;
    // An existing configuration (the folder's SQLite database, another server) is never lost:
    // it is replaced only when asked, and kept beside the new one.
    const std::string file = Get_Ini_Cfg_Name(folder);
    const bool exists = fs::exists(file, error);
    // This refusal comes before the password is asked for, so nobody types one for a file that
    // will not be written.
    if (exists && !replace) {
        std::cerr << "qzv: " << file << " exists already; nothing was written. Add --replace to "
                  << "replace it (the old file is kept beside it).\n";
        return 1;
    }
    const std::string password =
        new_password(take_env("QZV_DB_PASSWORD"), "Password of " + user + " on the server: ");
    if (password.empty()) {
        std::cerr << "qzv: no database password: set QZV_DB_PASSWORD or run on a terminal.\n";
        return 1;
    }
    // Only a folder made here gets its access limited to the owner; a folder that was there before
    // keeps its permissions.
    if (!fs::is_directory(folder, error)) {
        fs::create_directories(folder, error);
        if (error) {
            std::cerr << "qzv: cannot make the folder " << folder << ": " << error.message()
                      << "\n";
            return 1;
        }
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace, error);
    }
    T_DB_Data data;
    data.Driver_Name = "MYSQL";
    // Host and port share one field: "localhost" and "3306" become "localhost:3306".
    data.Server_Name = host + ":" + port;
    data.Sql_DB_Name = database;
    data.User_Name = user;
    data.Password = password;
    std::string kept;
    // `kept` stays empty when there was no former file, and the steps after the write use that to
    // know whether there is something to put back or to mention.
    if (exists) {
        kept = file + ".old";
        // This looks for a free name, because a rename onto an existing file would replace it.
        // When QZVINI.CFG.old and QZVINI.CFG.old.1 are both there, the file becomes
        // QZVINI.CFG.old.2.
        for (int n = 1; fs::exists(kept, error); ++n) kept = file + ".old." + std::to_string(n);
        // The old file is moved away before the new one is written. If the move fails, the
        // function ends here with the old configuration still under its own name.
        fs::rename(file, kept, error);
        if (error) {
            std::cerr << "qzv: cannot keep " << file << " as " << kept << ": " << error.message()
                      << "; nothing was written\n";
            return 1;
        }
    }
    // A nonzero answer is shown as a system error number. The former file then goes back to its
    // name, so a failed write does not leave the folder without its configuration.
    if (const int result = Write_DB_Cfg_Ini(file, data); result != 0) {
        std::cerr << "qzv: cannot write " << file << ": " << std::strerror(result) << "\n";
        if (!kept.empty()) fs::rename(kept, file, error);
        return 1;
    }
    if (!kept.empty()) std::cout << "Kept the former " << file << " as " << kept << "\n";
    std::cout << "Wrote " << file << " for the MariaDB database " << database << " on "
              << data.Server_Name << " as user " << user
              << "; the next start makes the system tables when the database lacks them.\n";
    return 0;
}

// Says how the opening went; answers the exit code.
int report_open(const qzv::T_Open_Request& request, const qzv::T_Open_Result& opened, int result,
                bool admin_password_given) {
    // What was made and the notes are printed independently of each other; after them exactly one
    // line or message of the long chain below tells the outcome.
    const qzv::T_Work_Folder_State& state = opened.Folder_State;
    if (state.Config_Written)
        std::cout << "Made the working folder " << request.Folder << " with QZVINI.CFG\n";
    // The note about an unused QZV_ADMIN_PASSWORD appears only if no database was made and the
    // folder's state shows neither a missing password nor a problem; otherwise it would distract
    // from the real cause.
    if (state.Database_Made)
        std::cout << "Made the database for company " << request.Comp_Id
                  << " with the administrator " << request.Seed.Admin_Id << "\n";
    else if (admin_password_given && !state.Password_Missing && state.Problem.empty())
        std::cerr << "Note: QZV_ADMIN_PASSWORD only sets the first password of a new database; "
                     "it was not used.\n";
    if (!state.Notice.empty()) std::cerr << "Note: " << state.Notice << ".\n";
    for (const std::string& problem : opened.Upgrade_Problems)
        std::cerr << "Note: " << problem << "\n";
    // The first condition that holds wins, so the order goes from specific causes to the general
    // one: a problem of the folder is named before the bare result number, and the line saying
    // that the database is ready needs all the others to fail.
    if (state.Password_Missing)
        std::cerr << "qzv: the database is new and needs the administrator's first password: set "
                     "QZV_ADMIN_PASSWORD or start the program on a terminal.\n";
    else if (!state.Problem.empty())
        std::cerr << "qzv: " << state.Problem << ".\n";
    else if (opened.Admin_Password_Missing)
        std::cerr << "qzv: the database has no administrator; give the new administrator "
                  << request.Seed.Admin_Id
                  << " a password: set QZV_ADMIN_PASSWORD or start the program on a terminal.\n";
    else if (opened.Login_Password_Missing)
        std::cerr << "qzv: no password given for user " << request.User_Id
                  << ": set QZV_PASSWORD or start the program on a terminal to be asked.\n";
    else if (result == -1084)
        std::cerr << "qzv: the password of user " << request.User_Id << " does not match.\n";
    else if (result == -1079)
        std::cerr << "qzv: there is no user " << request.User_Id << " in the database.\n";
    else if (result != 0)
        std::cerr << "qzv: the database in " << request.Folder
                  << " could not be opened: " << opened.Message << " (message " << result << ").\n";
    else
        std::cout << "The database is ready: company " << request.Comp_Id << ", user "
                  << request.User_Id << " (password checked), folder " << request.Folder << "\n";
    // The exit code follows `result` alone; the flags tested above choose the message but do not
    // change the code.
    return result == 0 ? 0 : 1;
}

// The administrator's id of a new database: QZV_ADMIN_USER, else the login name.
std::string admin_id() {
    // The variable is trimmed before the test, so one holding only spaces counts as not set. Both
    // sources are put in upper case: " admin " gives "ADMIN".
    std::string id = qzv::Upper_Text(qzv::Trim_Text(env("QZV_ADMIN_USER")));
    return id.empty() ? qzv::Upper_Text(qzv::plat::login_user_name()) : id;
}

#ifdef QZV_DESKTOP
// Whether windows can be shown: a display, or a platform named for Qt (offscreen runs).
bool has_display() {
    return !env("DISPLAY").empty() || !env("WAYLAND_DISPLAY").empty() ||
           !env("QT_QPA_PLATFORM").empty();
}

// This expects run to have called Read_Command_Line already. The company is passed on as given,
// possibly empty, without the "001" that a start without a display puts in.
int run_desktop(int& argc, char** argv, const std::string& admin_password) {
    qzv::T_Desktop_Start start;
    start.Folder = qzv::Work_Folder_Path(qzv::Command_Line_Path());
    start.Comp_Id = qzv::Trim_Text(qzv::Command_Line_Comp_Id());
    start.Admin_Id = admin_id();
    // The password is captured by value, so the callback holds its own copy and does not depend on
    // this function's parameter. When it is not empty, new_password returns it without asking.
    start.Ask_Admin_Password = [admin_password] {
        return new_password(admin_password, "New database: administrator's first password: ");
    };
    start.Report_Problem = [](const std::string& problem) {
        std::cerr << "qzv: " << problem << ".\n";
    };
    return qzv::Run_Direct_Sales_Program(argc, argv, start);
}
#endif

int run(int argc, char** argv) {
    using namespace qzv;
    // This is taken out of the environment first, before either way of starting, since both need
    // it and neither should pass it on to programs started later.
    const std::string admin_password = take_env("QZV_ADMIN_PASSWORD");
    // The Command_Line_ functions used here and in run_desktop are called only after this line,
    // which hands them the arguments.
    Read_Command_Line(argc, argv);
#ifdef QZV_DESKTOP
    if (has_display()) return run_desktop(argc, argv, admin_password);
#endif
    // As the first of these locals, `startup` is destroyed last, after the request and the result
    // of the opening.
    const Startup startup("SA", Register_System_Tables,
                          {DS_Module_State_Start, DS_Module_State_End});

    T_Open_Request request;
    request.Folder = Work_Folder_Path(Command_Line_Path());
    request.Comp_Id = Command_Line_Comp_Id().empty() ? "001" : Command_Line_Comp_Id();
    request.User_Id = Upper_Text(Trim_Text(Command_Line_User_Id()));
    request.Seed.Admin_Id = admin_id();
    // The default user is the administrator's id, so this line has to come after the seed is
    // filled. Without a user and without QZV_ADMIN_USER, both are the login name in upper case.
    if (request.User_Id.empty()) request.User_Id = request.Seed.Admin_Id;
    request.Password = Command_Line_Password();
    request.Ask_Password = [&admin_password] {
        return new_password(admin_password, "New database: administrator's first password: ");
    };
    // The callback refers to `request` itself, so the prompt shows the user id as it stands when
    // the question is asked. A copy of the request would still refer to this one and must not
    // outlive it.
    request.Ask_Login_Password = [&request] {
        return ask_hidden("Password of " + request.User_Id + ": ");
    };

    T_Open_Result opened;
    const int result = Open_Working_Database(request, opened);
    const int exit_code = report_open(request, opened, result, !admin_password.empty());
#ifdef QZV_DESKTOP
    // Only a desktop build without a display gets here. The hint follows a successful opening and
    // leaves the exit code at 0.
    if (exit_code == 0)
        std::cout << "The desktop program needs a display (DISPLAY or WAYLAND_DISPLAY) and was not "
                     "started.\n";
#endif
    return exit_code;
}

}  // namespace

int main(int argc, char** argv) {
    // An exception from any command ends as one message and exit code 1, which keeps it apart from
    // the 2 of a misunderstood command line.
    try {
        std::string refused;
        switch (read_command(argc, argv, refused)) {
            case Command::version:
                // The date is set before the text is asked for, because this path returns without
                // going through run and its start-up.
                qzv::Set_Version_Date();
                std::cout << "qzv " << qzv::Version_Full_Text() << "\n";
                return 0;
            case Command::help:
                print_help();
                return 0;
            case Command::usage_error:
                std::cerr << "qzv: " << refused << "\n" << usage_text << "See qzv --help.\n";
                return usage_exit;
            case Command::write_mariadb_config:
                return write_mariadb_config(argc, argv);
            case Command::open:
                break;
        }
        return run(argc, argv);
    } catch (const std::exception& e) {
        std::cerr << "qzv: " << e.what() << "\n";
        return 1;
    }
}
