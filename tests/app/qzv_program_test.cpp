// Runs the qzv program itself in a temporary folder, as a user meets it: each case prepares a
// copy of a working folder made by a first start, runs the program, and checks its exit code,
// a phrase of its message and that the database file it found is unchanged.
#include <arpa/inet.h>
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <pty.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/digests.h"
#include "core/main_settings.h"
#include "data/table_registry.h"
#include "db/new_database.h"
#include "db/system_tables.h"
#include "platform/db/db_connection.h"
#include "tests/db_test_backends.h"

extern char** environ;

namespace qzv::test {
namespace {

namespace fs = std::filesystem;

using Env = std::map<std::string, std::string>;

constexpr const char* admin_password = "sesame-7";

struct Run_Result {
    int exit_code = -1;
    std::string output;  // standard output and standard error together
};

std::string read_all(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_text(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// The file's checksum; nullopt when it does not exist.
std::optional<std::size_t> checksum(const fs::path& file) {
    if (!fs::exists(file)) return std::nullopt;
    return std::hash<std::string>{}(read_all(file));
}

unsigned mode_of(const fs::path& file) {
    struct stat info {};
    return stat(file.c_str(), &info) == 0 ? info.st_mode & 0777 : 0;
}

// Whether the variable `entry` ("NAME=value") is one of the display's: the program then starts
// its desktop, which these console cases do not want.
bool is_display_variable(const char* entry) {
    for (const char* name : {"DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM="})
        if (std::strncmp(entry, name, std::strlen(name)) == 0) return true;
    return false;
}

// This process's environment without the program's own variables and without a display, the
// administrator ADMIN, then `extra`.
std::vector<std::string> child_environment(const Env& extra) {
    std::vector<std::string> entries;
    for (char** e = environ; *e != nullptr; ++e)
        if (std::strncmp(*e, "QZV_", 4) != 0 && !is_display_variable(*e)) entries.emplace_back(*e);
    entries.emplace_back("QZV_ADMIN_USER=ADMIN");
    for (const auto& [name, value] : extra) entries.push_back(name + "=" + value);
    return entries;
}

// A user without rights of its own ("nobody"), for the cases that need permission bits to
// count: they do not stop root.
struct Plain_User {
    uid_t uid;
    gid_t gid;
};

std::optional<Plain_User> nobody() {
    const passwd* entry = getpwnam("nobody");
    if (entry == nullptr) return std::nullopt;
    return Plain_User{entry->pw_uid, entry->pw_gid};
}

// Takes the plain user's identity in a child process about to run the program.
void become(const Plain_User& user) {
    if (setgroups(0, nullptr) != 0 || setgid(user.gid) != 0 || setuid(user.uid) != 0) _exit(125);
}

// Whether the plain user can run the program and reach `folder`: the checkout may lie in a
// folder only root enters.
bool can_run_program_as(const Plain_User& user, const fs::path& folder) {
    const pid_t pid = fork();
    if (pid == 0) {
        become(user);
        _exit(access(QZV_PROGRAM, X_OK) == 0 && access(folder.c_str(), X_OK) == 0 ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Runs the program in `folder`, its standard input /dev/null, or a terminal that receives
// `terminal_input` once the program asks for it; as `user` when one is given.
Run_Result run_qzv(const fs::path& folder, const std::vector<std::string>& args, const Env& env,
                   const std::optional<std::string>& terminal_input = std::nullopt,
                   const std::optional<Plain_User>& user = std::nullopt) {
    std::vector<std::string> texts = {QZV_PROGRAM};
    texts.insert(texts.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& t : texts) argv.push_back(t.data());
    argv.push_back(nullptr);
    std::vector<std::string> environment = child_environment(env);
    std::vector<char*> envp;
    for (std::string& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);

    int out = -1;
    pid_t pid = -1;
    if (terminal_input) {
        pid = forkpty(&out, nullptr, nullptr, nullptr);
    } else {
        int pipe_fds[2];
        if (pipe(pipe_fds) != 0) return {};
        pid = fork();
        if (pid == 0) {
            const int null_fd = open("/dev/null", O_RDONLY);
            dup2(null_fd, STDIN_FILENO);
            dup2(pipe_fds[1], STDOUT_FILENO);
            dup2(pipe_fds[1], STDERR_FILENO);
        }
        close(pipe_fds[1]);
        out = pipe_fds[0];
        if (pid == 0) close(out);
    }
    if (pid == 0) {
        if (chdir(folder.c_str()) != 0) _exit(126);
        if (user) become(*user);
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    Run_Result result;
    bool typed = false;
    char buffer[4096];
    for (;;) {
        pollfd p{out, POLLIN, 0};
        // A bound, not a pause: a loaded or small machine under the sanitizers can be silent
        // for minutes while it makes a new database.
        if (poll(&p, 1, 300'000) <= 0) break;
        const ssize_t n = read(out, buffer, sizeof buffer);
        if (n <= 0) break;  // end of the pipe; EIO once the terminal's other side is gone
        result.output.append(buffer, static_cast<std::size_t>(n));
        if (terminal_input && !typed && result.output.find("Password") != std::string::npos) {
            // The prompt is written after echo is switched off.
            (void)!write(out, terminal_input->data(), terminal_input->size());
            typed = true;
        }
    }
    close(out);
    int status = 0;
    waitpid(pid, &status, 0);
    result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

// The MariaDB server of the test run, when there is one.
struct Mariadb_Server {
    std::string host, port, user, password, database;
};

std::optional<Mariadb_Server> mariadb_server() {
    Mariadb_Server s{env("QZV_TEST_MYSQL_HOST"), env("QZV_TEST_MYSQL_PORT"),
                     env("QZV_TEST_MYSQL_USER"), env("QZV_TEST_MYSQL_PASSWORD"),
                     env("QZV_TEST_MYSQL_DATABASE")};
    if (s.host.empty() || s.port.empty()) return std::nullopt;
    // The process's own database, so that cases running at the same time never share tables.
    s.database = backend_connect_data("mariadb", {}).database;
    return s;
}

// Drops the system tables from the MariaDB test database, so that a start makes them anew.
void drop_mariadb_system_tables() {
    Core_Start();
    Table_Registry_Start();
    Register_System_Tables();
    std::vector<std::string> names;
    for (const T_System_Table& table : System_Table_Defs())
        names.push_back(System_Table_Phys_Name("", table.Name));
    Table_Registry_End();
    Core_End();
    plat::Db_Connection connection;
    connection.open(backend_connect_data("mariadb", {}));
    for (const std::string& name : names) connection.execute("DROP TABLE IF EXISTS " + name);
}

// A port on 127.0.0.1 where nothing listens.
std::string closed_port() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    bind(fd, reinterpret_cast<sockaddr*>(&address), size);
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    close(fd);
    return std::to_string(ntohs(address.sin_port));
}

// The folders of one case: `root` is where the program runs, `work` a copy of a working folder
// made by a first start (administrator ADMIN, password admin_password).
struct Case_Folders {
    fs::path root, work;
    fs::path db() const { return work / "qzv.sqlite"; }
    fs::path config() const { return work / "QZVINI.CFG"; }
    fs::path log() const { return work / "ERRLog.Log"; }
};

std::string sqlite_config(const std::string& database, const std::string& driver = "SQLITE") {
    return "[MAIN]\nSERVER=LOCAL\nDATABASE=" + database + "\nDRIVER=" + driver +
           "\nUSER=\nPASSWORD=\n";
}

// Writes the working folder's QZVINI.CFG for a MariaDB server through the program.
void write_mariadb_config(const Case_Folders& f, const std::string& host, const std::string& port,
                          const std::string& database, const std::string& user,
                          const std::string& password) {
    const Run_Result written = run_qzv(
        f.root,
        {"--write-mariadb-config", f.work.string(), host, port, database, user, "--replace"},
        {{"QZV_DB_PASSWORD", password}});
    ASSERT_EQ(written.exit_code, 0) << written.output;
    const std::string text = read_all(f.config());
    EXPECT_NE(text.find("SERVER=" + host + ":" + port), std::string::npos) << text;
    EXPECT_EQ(text.find(password), std::string::npos) << "the password is stored coded";
    EXPECT_EQ(mode_of(f.config()), 0600u);
}

size_t count_of(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

struct Program_Case {
    const char* name;
    std::vector<std::string> args;  // "WORK" stands for the working folder
    Env env;
    int exit_code;
    const char* phrase;  // in the program's output
    std::function<void(const Case_Folders&)> prepare = nullptr;
    std::function<void(const Case_Folders&, const Run_Result&)> check = nullptr;
    bool needs_mariadb = false;
    bool as_plain_user = false;  // run by a user whom permission bits stop (not root)
    std::optional<std::string> terminal_input = std::nullopt;
    bool changes_database = false;  // the start may write to the database file
};

void PrintTo(const Program_Case& c, std::ostream* os) { *os << c.name; }

const Env logged_in = {{"QZV_PASSWORD", admin_password}};

// The physical name of a system table (the template's database is SQLite).
std::string phys_name(const char* table) {
    Core_Start();
    Table_Registry_Start();
    Register_System_Tables();
    const std::string name = System_Table_Phys_Name("", table);
    Table_Registry_End();
    Core_End();
    return name;
}

void run_sql(const fs::path& database, const std::string& sql) {
    plat::Db_Connection connection;
    connection.open(backend_connect_data("sqlite", database));
    connection.execute(sql);
}

bool has_table(const fs::path& database, const char* table) {
    plat::Db_Connection connection;
    connection.open(backend_connect_data("sqlite", database));
    const std::string name = phys_name(table);
    for (const std::string& t : connection.tables())
        if (t == name) return true;
    return false;
}

// Gives the administrator a stored hash of few iterations. A log-in checks the password with the
// count its hash holds, so the cases still log in as the program does, without the default
// count's cost: under AddressSanitizer each iteration allocates, and one check took seconds.
void quicken_admin_password(plat::Db_Connection& connection) {
    connection.execute("UPDATE " + phys_name("S_USER_TBL") + " SET USER_WORD = '" +
                       Hash_Login_Password(admin_password, 1000) + "' WHERE USER_ID = 'ADMIN'");
}

void quicken_admin_password(const fs::path& database) {
    plat::Db_Connection connection;
    connection.open(backend_connect_data("sqlite", database));
    quicken_admin_password(connection);
}

void empty_folder(const Case_Folders& f) {
    fs::remove_all(f.work);
    fs::create_directories(f.work);
    fs::permissions(f.work, fs::perms(0755));
}

const std::vector<Program_Case>& program_cases() {
    static const std::vector<Program_Case> cases = {
        // Log-in.
        {"no_password_without_terminal", {"WORK"}, {}, 1, "no password given for user ADMIN"},
        {"wrong_password", {"WORK"}, {{"QZV_PASSWORD", "guess"}}, 1, "does not match"},
        {"password_from_environment", {"WORK"}, logged_in, 0, "The database is ready"},
        // Without a display the console start says why no window opened.
        {"no_display_said", {"WORK"}, logged_in, 0, "needs a display (DISPLAY or WAYLAND_DISPLAY)"},
        {"password_asked_on_terminal",
         {"WORK"},
         {},
         0,
         "The database is ready",
         nullptr,
         [](const Case_Folders&, const Run_Result& r) {
             EXPECT_EQ(r.output.find(admin_password), std::string::npos) << "echoed: " << r.output;
         },
         false,
         false,
         std::string(admin_password) + "\n"},
        {"admin_password_on_a_later_start",
         {"WORK"},
         {{"QZV_PASSWORD", admin_password}, {"QZV_ADMIN_PASSWORD", "other"}},
         0,
         "QZV_ADMIN_PASSWORD only sets the first password"},
        // Where the database is: a bare name lies beside the QZVINI.CFG, not in the caller's
        // directory.
        {"bare_database_name",
         {"WORK"},
         logged_in,
         0,
         "The database is ready",
         [](const Case_Folders& f) { write_text(f.config(), sqlite_config("qzv.sqlite")); },
         [](const Case_Folders& f, const Run_Result&) {
             EXPECT_FALSE(fs::exists(f.root / "qzv.sqlite"));
         }},
        // A database an existing QZVINI.CFG names is never made anew.
        {"missing_database",
         {"WORK"},
         logged_in,
         1,
         "qzv.sqlite named in",
         [](const Case_Folders& f) { fs::remove(f.db()); },
         [](const Case_Folders& f, const Run_Result& r) {
             EXPECT_NE(r.output.find("does not exist"), std::string::npos);
             EXPECT_FALSE(fs::exists(f.db()));
         }},
        {"missing_database_with_admin_password",
         {"WORK"},
         {{"QZV_PASSWORD", admin_password}, {"QZV_ADMIN_PASSWORD", admin_password}},
         1,
         "does not exist; nothing was made",
         [](const Case_Folders& f) { fs::remove(f.db()); },
         [](const Case_Folders& f, const Run_Result&) { EXPECT_FALSE(fs::exists(f.db())); }},
        {"missing_database_folder",
         {"WORK"},
         logged_in,
         1,
         "gone of the database",
         [](const Case_Folders& f) { write_text(f.config(), sqlite_config("./gone/x.sqlite")); },
         [](const Case_Folders& f, const Run_Result&) {
             EXPECT_FALSE(fs::exists(f.work / "gone"));
         }},
        // Configuration files that cannot serve.
        {"garbage_config",
         {"WORK"},
         logged_in,
         1,
         "QZVINI.CFG is not a connection file",
         [](const Case_Folders& f) { write_text(f.config(), "no settings here\n\x01\x02\xff\n"); }},
        {"empty_config",
         {"WORK"},
         logged_in,
         1,
         "QZVINI.CFG is empty",
         [](const Case_Folders& f) { write_text(f.config(), ""); }},
        {"config_is_a_folder",
         {"WORK"},
         logged_in,
         1,
         "QZVINI.CFG is not a file",
         [](const Case_Folders& f) {
             fs::remove(f.config());
             fs::create_directory(f.config());
         }},
        {"unknown_driver",
         {"WORK"},
         logged_in,
         1,
         "names the driver \"FOO\"",
         [](const Case_Folders& f) {
             write_text(f.config(), sqlite_config("./qzv.sqlite", "FOO"));
         }},
        // A damaged database is said once, and nothing is created in it.
        {"damaged_database",
         {"WORK"},
         logged_in,
         1,
         "is not a database or is damaged",
         [](const Case_Folders& f) { write_text(f.db(), std::string(8192, 'x')); },
         [](const Case_Folders& f, const Run_Result&) {
             const std::string log = read_all(f.log());
             EXPECT_EQ(count_of(log, "not a database"), 1u) << log;
             EXPECT_EQ(log.find("Create Table"), std::string::npos) << log;
             EXPECT_EQ(mode_of(f.log()), 0600u) << "a new log in a folder that existed";
             // One version text: the log's header names the version the program reports.
             const Run_Result version = run_qzv(f.root, {"--version"}, {});
             const std::string text = version.output.substr(version.output.find(' ') + 1);
             EXPECT_NE(log.find("Version V." + text.substr(0, text.find('\n'))), std::string::npos)
                 << version.output << log;
         }},
        // Folders the program cannot use end with a message, not an abort.
        {"working_folder_under_a_file",
         {"WORK/inner"},
         logged_in,
         1,
         "Not a directory",
         [](const Case_Folders& f) {
             fs::remove_all(f.work);
             write_text(f.work, "a file");
         }},
        {"working_folder_not_enterable",
         {"WORK"},
         logged_in,
         1,
         "Cannot enter the working folder",
         [](const Case_Folders& f) { fs::permissions(f.work, fs::perms::none); },
         [](const Case_Folders& f, const Run_Result&) {
             fs::permissions(f.work, fs::perms::owner_all);
         },
         false,
         true},
        {"read_only_database",
         {"WORK"},
         logged_in,
         0,
         "is read-only here",
         [](const Case_Folders& f) { fs::permissions(f.db(), fs::perms::owner_read); },
         nullptr,
         false,
         true},
        // A start checks the system tables: one without rows a start needs is made again, one
        // with them is named.
        {"dropped_system_table_made_again",
         {"WORK"},
         logged_in,
         0,
         "lacked the system table(s) S_DICT_TRANS_TBL: made again",
         [](const Case_Folders& f) {
             run_sql(f.db(), "DROP TABLE " + phys_name("S_DICT_TRANS_TBL"));
         },
         [](const Case_Folders& f, const Run_Result& r) {
             EXPECT_TRUE(has_table(f.db(), "S_DICT_TRANS_TBL"));
             EXPECT_NE(r.output.find("The database is ready"), std::string::npos);
         },
         false,
         false,
         std::nullopt,
         true},
        // A business module's table that an older database lacks is made without a word.
        {"missing_module_table_made_quietly",
         {"WORK"},
         logged_in,
         0,
         "The database is ready",
         [](const Case_Folders& f) {
             run_sql(f.db(), "DROP TABLE " + phys_name("DS_BP_BONUS_TBL"));
         },
         [](const Case_Folders& f, const Run_Result& r) {
             EXPECT_TRUE(has_table(f.db(), "DS_BP_BONUS_TBL"));
             EXPECT_EQ(r.output.find("lacked"), std::string::npos);
         },
         false,
         false,
         std::nullopt,
         true},
        {"dropped_user_table_named",
         {"WORK"},
         logged_in,
         1,
         "lacks the system table S_USER_TBL",
         [](const Case_Folders& f) { run_sql(f.db(), "DROP TABLE " + phys_name("S_USER_TBL")); }},
        {"dropped_company_table_named",
         {"WORK"},
         logged_in,
         1,
         "lacks the system table S_MASTER_COMP_TBL",
         [](const Case_Folders& f) {
             run_sql(f.db(), "DROP TABLE " + phys_name("S_MASTER_COMP_TBL"));
         }},
        {"missing_company", {"WORK", "002"}, logged_in, 1, "Company is not exist"},
        // Files of the folder that others could read are made owner-only.
        {"loose_modes_tightened",
         {"WORK"},
         logged_in,
         0,
         "readable by its owner only",
         [](const Case_Folders& f) {
             write_text(f.log(), "");
             fs::permissions(f.log(), fs::perms(0666));
             fs::permissions(f.config(), fs::perms(0644));
             fs::permissions(f.db(), fs::perms(0640));
         },
         [](const Case_Folders& f, const Run_Result&) {
             for (const fs::path& file : {f.log(), f.config(), f.db()})
                 EXPECT_EQ(mode_of(file), 0600u) << file;
         }},
        // An empty file where the database stood is a lost database, not a new one.
        {"empty_database_file_not_new",
         {"WORK"},
         {{"QZV_PASSWORD", admin_password}, {"QZV_ADMIN_PASSWORD", admin_password}},
         1,
         "is an empty file (0 bytes)",
         [](const Case_Folders& f) { write_text(f.db(), ""); },
         [](const Case_Folders& f, const Run_Result& r) {
             EXPECT_EQ(fs::file_size(f.db()), 0u);
             EXPECT_EQ(r.output.find("was not used"), std::string::npos) << r.output;
         }},
        {"missing_database_line",
         {"WORK"},
         logged_in,
         1,
         "names no database: its DATABASE line is missing",
         [](const Case_Folders& f) {
             write_text(f.config(), "[MAIN]\nSERVER=LOCAL\nDRIVER=SQLITE\nUSER=\nPASSWORD=\n");
         }},
        {"read_only_damaged_database",
         {"WORK"},
         logged_in,
         1,
         "is not a database or is damaged",
         [](const Case_Folders& f) {
             write_text(f.db(), std::string(8192, 'x'));
             fs::permissions(f.db(), fs::perms::owner_read);
         },
         [](const Case_Folders&, const Run_Result& r) {
             EXPECT_EQ(r.output.find("it can be read"), std::string::npos) << r.output;
         },
         false,
         true},
        // Command line.
        {"dash_h_refused",
         {"-h"},
         logged_in,
         2,
         "unknown argument \"-h\"",
         nullptr,
         [](const Case_Folders& f, const Run_Result& r) {
             EXPECT_NE(r.output.find("Usage: qzv"), std::string::npos);
             EXPECT_FALSE(fs::exists(f.root / "-h"));
         }},
        {"help_word_refused",
         {"help"},
         logged_in,
         2,
         "Usage: qzv",
         nullptr,
         [](const Case_Folders& f, const Run_Result&) {
             EXPECT_FALSE(fs::exists(f.root / "help"));
         }},
        {"unknown_option_after_folder", {"WORK", "-x"}, logged_in, 2, "unknown argument \"-x\""},
        {"help_lists_arguments_and_environment",
         {"--help"},
         {},
         0,
         "Usage: qzv",
         nullptr,
         [](const Case_Folders&, const Run_Result& r) {
             for (const char* word : {"FOLDER", "COMPANY", "USER", "PASSWORD", "QZV_HOME",
                                      "QZV_PASSWORD", "QZV_ADMIN_USER", "QZV_ADMIN_PASSWORD",
                                      "QZV_DB_PASSWORD", "--write-mariadb-config", "--version"})
                 EXPECT_NE(r.output.find(word), std::string::npos) << word;
         }},
        // First starts.
        {"first_start_in_an_existing_folder",
         {"WORK"},
         {{"QZV_ADMIN_PASSWORD", admin_password}},
         0,
         "Made the database",
         empty_folder,
         [](const Case_Folders& f, const Run_Result&) {
             EXPECT_EQ(mode_of(f.db()), 0600u);
             EXPECT_EQ(mode_of(f.config()), 0600u);
             EXPECT_FALSE(fs::exists(f.log()))
                 << "a good first start logs no error: " << read_all(f.log());
         }},
        {"first_start_without_password_leaves_nothing",
         {"WORK"},
         {},
         1,
         "needs the administrator's first password",
         empty_folder,
         [](const Case_Folders& f, const Run_Result&) {
             EXPECT_FALSE(fs::exists(f.config()));
             EXPECT_FALSE(fs::exists(f.db()));
         }},
        // MariaDB.
        {"mariadb_refused_log_in",
         {"WORK"},
         logged_in,
         1,
         "refused the log-in of user",
         [](const Case_Folders& f) {
             const Mariadb_Server s = *mariadb_server();
             write_mariadb_config(f, s.host, s.port, s.database, s.user, s.password + "-wrong");
         },
         nullptr,
         true},
        {"mariadb_first_start",
         {"WORK"},
         {{"QZV_ADMIN_PASSWORD", admin_password}},
         0,
         "Made the database",
         [](const Case_Folders& f) {
             const Mariadb_Server s = *mariadb_server();
             drop_mariadb_system_tables();
             write_mariadb_config(f, s.host, s.port, s.database, s.user, s.password);
         },
         [](const Case_Folders&, const Run_Result& r) {
             EXPECT_NE(r.output.find("The database is ready"), std::string::npos) << r.output;
             drop_mariadb_system_tables();
         },
         true},
        {"mariadb_server_down",
         {"WORK"},
         logged_in,
         1,
         "cannot be reached",
         [](const Case_Folders& f) {
             write_mariadb_config(f, "127.0.0.1", closed_port(), "qzv", "qzv", "secret");
         }},
        {"mariadb_server_down_with_admin_password",
         {"WORK"},
         {{"QZV_PASSWORD", admin_password}, {"QZV_ADMIN_PASSWORD", admin_password}},
         1,
         "cannot be reached",
         [](const Case_Folders& f) {
             write_mariadb_config(f, "127.0.0.1", closed_port(), "qzv", "qzv", "secret");
         },
         [](const Case_Folders&, const Run_Result& r) {
             EXPECT_EQ(r.output.find("was not used"), std::string::npos) << r.output;
         }},
        {"mariadb_system_table_made_again",
         {"WORK"},
         logged_in,
         0,
         "lacked the system table(s) S_DICT_TRANS_TBL: made again",
         [](const Case_Folders& f) {
             const Mariadb_Server s = *mariadb_server();
             drop_mariadb_system_tables();
             write_mariadb_config(f, s.host, s.port, s.database, s.user, s.password);
             const Run_Result made =
                 run_qzv(f.root, {f.work.string()}, {{"QZV_ADMIN_PASSWORD", admin_password}});
             ASSERT_EQ(made.exit_code, 0) << made.output;
             plat::Db_Connection connection;
             connection.open(backend_connect_data("mariadb", {}));
             connection.execute("DROP TABLE " + phys_name("S_DICT_TRANS_TBL"));
             quicken_admin_password(connection);
         },
         [](const Case_Folders&, const Run_Result& r) {
             EXPECT_NE(r.output.find("The database is ready"), std::string::npos) << r.output;
             drop_mariadb_system_tables();
         },
         true},
        // A configuration that exists is replaced only when asked, and kept beside the new one.
        {"mariadb_config_keeps_an_existing_one",
         {"--write-mariadb-config", "WORK", "127.0.0.1", "3306", "qzv", "qzv"},
         {{"QZV_DB_PASSWORD", "x"}},
         1,
         "exists already; nothing was written",
         nullptr,
         [](const Case_Folders& f, const Run_Result&) {
             EXPECT_NE(read_all(f.config()).find("DRIVER=SQLITE"), std::string::npos);
         }},
        {"mariadb_config_replaced_on_request",
         {"--write-mariadb-config", "WORK", "127.0.0.1", "3306", "qzv", "qzv", "--replace"},
         {{"QZV_DB_PASSWORD", "x"}},
         0,
         "QZVINI.CFG.old",
         nullptr,
         [](const Case_Folders& f, const Run_Result&) {
             EXPECT_NE(read_all(f.config()).find("DRIVER=MYSQL"), std::string::npos);
             const fs::path kept = f.work / "QZVINI.CFG.old";
             EXPECT_NE(read_all(kept).find("DRIVER=SQLITE"), std::string::npos);
             EXPECT_EQ(mode_of(kept), 0600u);
         }},
        {"mariadb_config_needs_every_part",
         {"--write-mariadb-config", "WORK", "h", "0", "d", "u"},
         {{"QZV_DB_PASSWORD", "x"}},
         2,
         "needs a host, a port"},
    };
    return cases;
}

class Qzv_Program : public ::testing::TestWithParam<Program_Case> {
protected:
    // One first start, copied for every case.
    static void SetUpTestSuite() {
        base_ = temp_folder() / ("qzv_program_" + std::to_string(getpid()));
        fs::remove_all(base_);
        fs::create_directories(base_);
        const Run_Result made =
            run_qzv(base_, {"template"}, {{"QZV_ADMIN_PASSWORD", admin_password}});
        ASSERT_EQ(made.exit_code, 0) << made.output;
        quicken_admin_password(base_ / "template" / "qzv.sqlite");
    }
    static void TearDownTestSuite() { fs::remove_all(base_); }

    static fs::path base_;
};

fs::path Qzv_Program::base_;

TEST_P(Qzv_Program, ExitCodeMessageAndDatabase) {
    const Program_Case& c = GetParam();
    // Run as root, the tests run these cases as "nobody", the owner of the case's folder.
    std::optional<Plain_User> user;
    if (c.as_plain_user && geteuid() == 0) {
        user = nobody();
        if (!user || !can_run_program_as(*user, base_))
            GTEST_SKIP() << "no plain user can run the program from this checkout";
    }
    if (c.needs_mariadb && !mariadb_server())
        FAIL() << "no MariaDB server: run the tests through tools/test_mariadb.sh";
    Case_Folders f;
    f.root = base_ / c.name;
    f.work = f.root / "work";
    fs::remove_all(f.root);
    fs::create_directories(f.root);
    fs::copy(base_ / "template", f.work, fs::copy_options::recursive);
    if (user)
        for (const fs::path& p : {f.root, f.work})
            if (chown(p.c_str(), user->uid, user->gid) != 0) FAIL() << "chown " << p;
    if (user)
        for (const auto& entry : fs::recursive_directory_iterator(f.work))
            if (chown(entry.path().c_str(), user->uid, user->gid) != 0)
                FAIL() << "chown " << entry.path();
    if (c.prepare) c.prepare(f);
    if (::testing::Test::HasFatalFailure()) return;
    const std::optional<std::size_t> before = checksum(f.db());

    std::vector<std::string> args;
    for (std::string arg : c.args) {
        if (arg.rfind("WORK", 0) == 0) arg = f.work.string() + arg.substr(4);
        args.push_back(arg);
    }
    const Run_Result r = run_qzv(f.root, args, c.env, c.terminal_input, user);
    EXPECT_EQ(r.exit_code, c.exit_code) << r.output;
    EXPECT_NE(r.output.find(c.phrase), std::string::npos) << r.output;
    if (c.check) c.check(f, r);
    // The cases without a database file check what they leave behind themselves.
    if (before && !c.changes_database) {
        EXPECT_EQ(checksum(f.db()), before) << "the database file changed";
    }
    fs::remove_all(f.root);
}

INSTANTIATE_TEST_SUITE_P(Cases, Qzv_Program, ::testing::ValuesIn(program_cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qzv::test
