// The three database backends the database suites run on: SQLite (a temporary file), MariaDB
// (the private server of ./test.sh, tools/test_mariadb.sh) and ODBC (the "QZV SQLite3" driver of
// the private ODBC setup on a temporary file). ctest runs tests in parallel processes, so each
// process works in a MariaDB database of its own, named after the server's one and its id.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/db/db_connection.h"
#include "platform/db/db_types.h"
#include "tests/temp_folders.h"

namespace qzv::test {

inline const char* const db_backends[] = {"sqlite", "mariadb", "odbc"};

// A typed text that holds the quotes, "\" and every mark of the system's SQL notation and of
// the dialects ("~" and "##" before a name, "&", "^^", "***", "||", ";", "--"), and Arabic: it
// must come back from every builder and runner exactly as it was written.
inline const std::string tricky_text =
    "it's \"quoted\": a;b C:\\dir ~NAME ##NAME &T_SAVE ^^X *** a||b ; -- x "
    "\xd8\xb9\xd8\xb1\xd8\xa8\xd9\x8a";

inline std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// A new temporary database file name (removed if left over), unique in the process.
inline std::filesystem::path new_db_file(const std::string& stem) {
    static int counter = 0;
    std::filesystem::path file = temp_folder() / (stem + "_" + std::to_string(getpid()) + "_" +
                                                  std::to_string(++counter) + ".sqlite");
    std::filesystem::remove(file);
    return file;
}

// Removes a temporary SQLite file with its journal.
inline void remove_db_file(const std::filesystem::path& file) {
    if (file.empty()) return;
    std::filesystem::remove(file);
    std::filesystem::remove(file.string() + "-journal");
}

// The process's own MariaDB database beside `base` (made on first use, dropped when the process
// ends), so that tests running at the same time never share tables.
class Process_Database {
public:
    static const std::string& name(const plat::Db_Connect_Data& base) {
        static Process_Database database(base);
        return database.name_;
    }
    ~Process_Database() {
        try {
            plat::Db_Connection server;
            server.open(base_);
            server.execute("DROP DATABASE IF EXISTS `" + name_ + "`");
        } catch (const std::exception&) {
            // the server is gone already: the private server's folder goes with the build
        }
    }

private:
    explicit Process_Database(const plat::Db_Connect_Data& base)
        : base_(base), name_(base.database + "_" + std::to_string(getpid())) {
        plat::Db_Connection server;
        server.open(base_);
        server.execute("CREATE DATABASE IF NOT EXISTS `" + name_ +
                       "` CHARACTER SET utf8mb4 COLLATE utf8mb4_bin");
    }
    plat::Db_Connect_Data base_;
    std::string name_;
};

// Connection data of a backend; for "sqlite" and "odbc" the database is `file`. Throws
// std::runtime_error naming what the environment lacks.
inline plat::Db_Connect_Data backend_connect_data(const std::string& backend,
                                                  const std::filesystem::path& file) {
    plat::Db_Connect_Data data;
    if (backend == "mariadb") {
        for (const char* v : {"QZV_TEST_MYSQL_HOST", "QZV_TEST_MYSQL_PORT", "QZV_TEST_MYSQL_USER",
                              "QZV_TEST_MYSQL_PASSWORD", "QZV_TEST_MYSQL_DATABASE"})
            if (env(v).empty())
                throw std::runtime_error(std::string(v) +
                                         " is not set: the MariaDB tests need the private "
                                         "server that ./test.sh starts (tools/test_mariadb.sh)");
        data.driver = "MYSQL";
        data.server = env("QZV_TEST_MYSQL_HOST");
        data.port = std::stoi(env("QZV_TEST_MYSQL_PORT"));
        data.user = env("QZV_TEST_MYSQL_USER");
        data.password = env("QZV_TEST_MYSQL_PASSWORD");
        data.database = env("QZV_TEST_MYSQL_DATABASE");
        data.database = Process_Database::name(data);
    } else if (backend == "sqlite") {
        data.driver = "SQLITE";
        data.database = file.string();
    } else if (backend == "odbc") {
        if (env("ODBCSYSINI").empty())
            throw std::runtime_error(
                "ODBCSYSINI is not set: the ODBC tests need the private odbcinst.ini "
                "that ./test.sh writes (tools/test_mariadb.sh) with the driver "
                "\"QZV SQLite3\"");
        data.driver = "ODBC";
        data.database = file.string();
        data.options = {{"DRIVER", "QZV SQLite3"}, {"Timeout", "5000"}};
    } else {
        throw std::runtime_error("no backend " + backend);
    }
    return data;
}

}  // namespace qzv::test
