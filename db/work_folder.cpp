// The working folder's first start: configuration file and embedded database.
#include "db/work_folder.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "core/basic_sessions.h"
#include "core/text_basics.h"
#include "data/config_files.h"
#include "data/db_connections.h"
#include "data/file_helpers.h"
#include "db/system_tables.h"

namespace qzv {

namespace {

namespace fs = std::filesystem;

// The drivers the program connects with (SQLite, MariaDB, the others through ODBC).
constexpr std::array<std::string_view, 6> Known_Drivers = {"SQLITE", "MYSQL", "MSSQL",
                                                           "ORACLE", "ORA",   "INTRBASE"};

bool Is_Known_Driver(std::string_view driver) {
    const std::string name = Trim_Upper(driver);
    for (std::string_view known : Known_Drivers)
        if (name == known) return true;
    return false;
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

int Refuse(T_Work_Folder_State& state, std::string problem, int result = -1) {
    state.Problem = std::move(problem);
    return result;
}

// The folder exists (made owner-only when it did not) and can be entered and read; else a
// message saying why not.
std::string Folder_Problem(const std::string& dir) {
    std::error_code error;
    const fs::file_status status = fs::status(dir, error);
    if (error && error != std::errc::no_such_file_or_directory)
        return "Cannot reach the working folder " + dir + ": " + error.message();
    if (!fs::exists(status)) {
        fs::create_directories(dir, error);
        if (error) return "Cannot make the working folder " + dir + ": " + error.message();
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::replace, error);
        return {};
    }
    if (!fs::is_directory(status)) return "The working folder " + dir + " is not a folder";
    if (::access(dir.c_str(), R_OK | X_OK) != 0)
        return "Cannot enter the working folder " + dir + ": " + std::strerror(errno);
    return {};
}

// Why the existing configuration file cannot serve; empty when it can.
std::string Config_File_Problem(const std::string& file) {
    std::error_code error;
    if (!fs::is_regular_file(file, error)) return file + " is not a file";
    std::ifstream in(file, std::ios::binary);
    if (!in) return "Cannot read " + file + ": " + std::strerror(errno);
    if (in.peek() == std::ifstream::traits_type::eof()) return file + " is empty";
    return {};
}

// The message for a database that cannot be opened, from the backend's reason.
std::string Open_Problem(const T_DB_Data& data, const std::string& config,
                         const std::string& reason) {
    const std::string driver = Trim_Upper(data.Driver_Name);
    if (driver == "SQLITE") {
        if (reason.find("not a database") != std::string::npos ||
            reason.find("malformed") != std::string::npos)
            return "The database " + data.Sql_DB_Name + " named in " + config +
                   " is not a database or is damaged (" + reason + ")";
        return "Cannot open the database " + data.Sql_DB_Name + " named in " + config + ": " +
               reason;
    }
    const std::string server = Trim_Text(data.Server_Name);
    if (reason.find("Access denied") != std::string::npos)
        return "The database server " + server + " refused the log-in of user " +
               Quoted(data.User_Name) + " to the database " + Quoted(data.Sql_DB_Name) +
               " (named in " + config + "): " + reason;
    if (reason.find("Can't connect") != std::string::npos ||
        reason.find("Unknown server host") != std::string::npos ||
        reason.find("Unknown host") != std::string::npos)
        return "The database server " + server + " named in " + config +
               " cannot be reached: " + reason;
    return "Cannot open the database " + Quoted(data.Sql_DB_Name) + " on the server " + server +
           " (driver " + driver + ", named in " + config + "): " + reason;
}

// A file of the folder that others than its owner may read or write is made owner-only: it
// holds the coded database password, the data, or the errors met. A note names each file
// tightened; a file whose mode cannot be changed is named as a problem.
std::string Tighten_Mode(const std::string& file, std::string& notice) {
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (error || !fs::is_regular_file(status)) return {};
    const fs::perms others = fs::perms::group_all | fs::perms::others_all;
    if ((status.permissions() & others) == fs::perms::none) return {};
    fs::permissions(file, others, fs::perm_options::remove, error);
    if (error)
        return "The file " + file +
               " can be read by other users and its mode cannot be changed: " + error.message();
    notice += std::string(notice.empty() ? "" : "; ") + "the file " + file +
              " could be read by other users: it is now readable by its owner only";
    return {};
}

// The system tables the database lacks: one that holds rows every start needs is named in
// `problem` (nothing is made); the others are made again, empty, and named in the notice.
// 0, or the error of a table that could not be made.
int Mend_System_Tables(std::string_view session_id, O_DB_Info& db, std::string& problem,
                       std::string& notice) {
    db.force_Read_Db_Tables();
    std::vector<const T_System_Table*> missing;
    for (const T_System_Table& table : System_Table_Defs())
        if (!table.Columns.empty() &&
            db.Table_Exist(System_Table_Phys_Name(session_id, table.Name)) != 0)
            missing.push_back(&table);
    for (const T_System_Table* table : missing)
        for (std::string_view seeded : Seeded_System_Tables())
            if (Same_Text(table->Name, seeded)) {
                problem = "lacks the system table " + std::string(table->Name) + " (" +
                          System_Table_Phys_Name(session_id, table->Name) +
                          "), whose rows every start needs; nothing was changed";
                return -1051;
            }
    std::string made;
    for (const T_System_Table* table : missing) {
        if (int result = Create_System_Table(session_id, db, *table); result != 0) {
            problem = "lacks the system table " + std::string(table->Name) +
                      ", which could not be made again (see ERRLog.Log)";
            return result;
        }
        // A business module's table that an older database lacks is new in this version: made
        // without a word.
        if (table->Module_Id == "00")
            made += std::string(made.empty() ? "" : ", ") + std::string(table->Name);
    }
    if (!made.empty())
        notice += std::string(notice.empty() ? "" : "; ") +
                  "the database lacked the system table(s) " + made + ": made again, empty";
    return 0;
}

// A new SQLite file made here, empty and readable by its owner only (its journals take the same
// mode); SQLite reads an empty file as an empty database. 0 or the error number.
int Make_Owner_Only_File(const std::string& file) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return errno;
    ::close(fd);
    return 0;
}

}  // namespace

std::string Work_Folder_Path(std::string_view given) {
    std::string folder(Trim_Text(given));
    if (folder.empty()) {
        const char* home = std::getenv("QZV_HOME");
        folder = home && *home ? home : "./work";
    }
    for (char& c : folder)
        if (c == '\\') c = '/';
    if (folder.back() != '/') folder += '/';
    return folder;
}

int Prepare_Work_Folder(std::string_view session_id, std::string_view folder, T_New_Database seed,
                        const std::function<std::string()>& ask_password, T_DB_Data& db_data,
                        T_Work_Folder_State& state) {
    state = {};
    const std::string dir(folder);
    if (std::string problem = Folder_Problem(dir); !problem.empty())
        return Refuse(state, std::move(problem));
    Set_Session_Path(session_id, dir);

    std::string config = Find_File_Ignore_Case(Get_Ini_Cfg_Name(dir));
    std::error_code error;
    if (config.empty() || !fs::exists(config, error)) {
        config = Get_Ini_Cfg_Name(dir);
        T_DB_Data embedded;
        embedded.Driver_Name = "SQLITE";
        embedded.Server_Name = Embedded_Server_Label;
        embedded.Sql_DB_Name = Embedded_DB_File;
        if (int result = Write_DB_Cfg_Ini(config, embedded); result != 0)
            return Refuse(state, "Cannot write " + config + ": " + std::strerror(result), result);
        state.Config_Written = true;
    } else if (std::string problem = Config_File_Problem(config); !problem.empty()) {
        return Refuse(state, std::move(problem));
    }
    if (!Read_Session_Ini_Cfg(dir, db_data)) return Refuse(state, "Cannot read " + config);
    if (Is_Empty_Text(db_data.Driver_Name))
        return Refuse(state, config + " is not a connection file: it names no DRIVER");
    if (Is_Empty_Text(db_data.Sql_DB_Name))
        return Refuse(state, config + " names no database: its DATABASE line is missing or empty");
    if (!Is_Known_Driver(db_data.Driver_Name))
        return Refuse(state, config + " names the driver " + Quoted(db_data.Driver_Name) +
                                 ", which the program does not know (SQLITE, MYSQL, MSSQL, "
                                 "ORACLE, INTRBASE)");

    O_Sys_DB_Info db;
    db.set_session_id(session_id);
    db.set_comp_id("000");
    db.assign_from_db_data(db_data);
    db.set_DB_Type(SYS_DB_TYPE);
    db.Adjust_Db_Info();
    db.assign_to_db_data(db_data);

    // What this start made, taken away again when it fails, so that the next start is again a
    // first start and meets the same cause.
    bool file_made = false;
    auto fail = [&](std::string problem, int result) {
        db.Force_Close_DB();
        if (file_made)
            for (const char* suffix : {"", "-journal", "-wal", "-shm"})
                fs::remove(db_data.Sql_DB_Name + suffix, error);
        if (state.Config_Written) {
            fs::remove(config, error);
            state.Config_Written = false;
        }
        state.Database_Made = false;
        state.Notice.clear();  // said only at a good start
        return Refuse(state, std::move(problem), result);
    };
    if (!state.Config_Written)
        if (std::string problem = Tighten_Mode(config, state.Notice); !problem.empty())
            return fail(std::move(problem), -1);
    if (!state.Config_Written)
        if (std::string problem = Tighten_Mode(dir + "ERRLog.Log", state.Notice); !problem.empty())
            return fail(std::move(problem), -1);

    const bool sqlite = Trim_Upper(db_data.Driver_Name) == "SQLITE";
    if (sqlite) {
        const std::string& file = db_data.Sql_DB_Name;
        const fs::file_status status = fs::status(file, error);
        if (!fs::exists(status)) {
            // Only a new working folder gets a new database: a missing file of an existing
            // configuration is an error, and nothing is made in its place.
            if (!state.Config_Written) {
                const fs::path parent = fs::path(file).parent_path();
                if (!parent.empty() && !fs::is_directory(parent, error))
                    return fail("The folder " + parent.string() + " of the database " + file +
                                    " named in " + config + " does not exist; nothing was made",
                                -1051);
                return fail("The database " + file + " named in " + config +
                                " does not exist; nothing was made",
                            -1051);
            }
            if (int result = Make_Owner_Only_File(file); result != 0)
                return fail("Cannot make the database " + file + ": " + std::strerror(result),
                            result);
            file_made = true;
        } else if (!fs::is_regular_file(status)) {
            return fail("The database " + file + " named in " + config + " is not a file", -1051);
        } else if (fs::file_size(file, error) == 0 && !error) {
            // An empty file where a database stood is a lost database, not a new one: making a
            // new database in its place would hide the loss.
            return fail("The database " + file + " named in " + config +
                            " is an empty file (0 bytes); nothing was made in it",
                        -1051);
        } else {
            if (std::string problem = Tighten_Mode(file, state.Notice); !problem.empty())
                return fail(std::move(problem), -1);
            const std::string parent = fs::path(file).parent_path().string();
            if (::access(file.c_str(), W_OK) != 0 ||
                ::access(parent.empty() ? "." : parent.c_str(), W_OK) != 0)
                state.Notice = "The database " + file +
                               " is read-only here: it can be read, but changes will fail";
        }
    }

    if (!db.connection()) return fail(Open_Problem(db_data, config, db.Open_Error()), -1051);
    // The table list could not be read (a damaged file): said once, nothing is created.
    if (!db.Open_Error().empty())
        return fail(Open_Problem(db_data, config, db.Open_Error()), -1051);
    int result = 0;
    if (!Has_System_Table(session_id, db, "S_CONFIG_TBL")) {
        // An SQLite file gets the tables when it is new or empty, never beside tables that are
        // not this system's. (A server database is made by its administrator for the program
        // and may hold other tables.)
        if (sqlite && !file_made && db.Existing_Tables().count() > 0)
            return fail("The database " + db_data.Sql_DB_Name + " named in " + config +
                            " holds tables but not the system's (no S_CONFIG_TBL); nothing was "
                            "changed",
                        -1051);
        seed.Admin_Password = ask_password ? ask_password() : std::string();
        state.Password_Missing = seed.Admin_Password.empty();
        if (state.Password_Missing)
            return fail("The database is new and needs the administrator's first password", -1);
        result = Make_New_Database(session_id, db, seed);
        if (result != 0)
            return fail("Cannot make the new database " + db_data.Sql_DB_Name +
                            " (see ERRLog.Log in " + dir + ")",
                        result);
        state.Database_Made = true;
    } else {
        std::string problem;
        result = Mend_System_Tables(session_id, db, problem, state.Notice);
        if (result != 0)
            return fail("The database " + Trim_Text(db_data.Sql_DB_Name) + " named in " + config +
                            " " + problem,
                        result);
    }
    db.Force_Close_DB();
    return result;
}

}  // namespace qzv
