// The benches' common start: a fresh folder of their own under the temporary directory holding a
// new SQLite database of company "001" with its administrator, opened by the session.
#pragma once

#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "data/companies.h"
#include "data/config_files.h"
#include "data/fiscal_periods.h"
#include "data/sessions.h"
#include "db/new_database.h"
#include "platform/db/db_connection.h"

namespace qzv::bench {

// The default session on company "001" and user U1, with the temporary directory as its folder
// and SQLite as its native driver: for benches that hand it a connection of their own.
inline std::string Start_Sqlite_Session() {
    const std::string sid = Default_Session_Id();
    Set_Session_Comp_Id(sid, "001");
    Set_Session_User_Id(sid, "U1");
    Set_Session_Path(sid, std::filesystem::temp_directory_path().string() + "/");
    Get_Basic_Session(sid)->session_native_driver = "SQLITE";
    return sid;
}

// Removes the folders "<bench>_<process>" under the temporary directory whose process is gone:
// those of runs that were stopped or aborted before their end removed them.
inline void Remove_Stopped_Bench_Folders(const std::string& bench_name) {
    const std::string prefix = bench_name + "_";
    std::error_code ec;
    for (std::filesystem::directory_iterator it(std::filesystem::temp_directory_path(), ec), end;
         !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(prefix) || name.size() == prefix.size()) continue;
        const std::string process = name.substr(prefix.size());
        if (!std::all_of(process.begin(), process.end(),
                         [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        if (kill(static_cast<pid_t>(std::stol(process)), 0) == 0 || errno != ESRCH) continue;
        std::error_code ignored;
        std::filesystem::remove_all(it->path(), ignored);
    }
}

// The folder ("/" at the end) named after the bench and the process, emptied; the folders that
// stopped runs of the bench left go first.
inline std::string Fresh_Bench_Folder(const std::string& bench_name) {
    Remove_Stopped_Bench_Folders(bench_name);
    const std::string folder =
        (std::filesystem::temp_directory_path() / (bench_name + "_" + std::to_string(getpid())))
            .string() +
        "/";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// The folder's configuration names the database, and the database is made in it for the
// session's company "001" and user ADMIN; any failure ends the bench.
inline void Make_Bench_Database(const std::string& sid, const std::string& folder,
                                const T_DB_Data& data) {
    if (Write_DB_Cfg_Ini(Get_Ini_Cfg_Name(folder), data) != 0) std::abort();
    Main_Session()->set_path(folder);
    Set_Session_Comp_Id(sid, "001");
    Set_Session_User_Id(sid, "ADMIN");
    T_New_Database seed;
    seed.Admin_Id = "ADMIN";
    seed.Admin_Password = "bench password";
    seed.Password_Iterations = 1000;
    seed.Year_Start = "2026-01-01";
    if (Make_New_Database(sid, *Get_Sys_DB_Info(sid), seed) != 0) std::abort();
}

// The same on the SQLite file.
inline void Make_Bench_Database(const std::string& sid, const std::string& folder,
                                const std::string& file) {
    T_DB_Data data;
    data.Driver_Name = "SQLITE";
    data.Server_Name = "LOCAL";
    data.Sql_DB_Name = file;
    Make_Bench_Database(sid, folder, data);
}

// The "SA" periods of the session's company: twelve months from 2026-01-01.
inline void Set_Monthly_Periods_2026(const std::string& sid) {
    o_periods_basic* periods = Get_Comp_Periods(sid, "SA");
    if (periods == nullptr) std::abort();
    periods->set_Year_Start("2026-01-01");
    periods->set_Periods_per_Year(12);
}

// A connection of the bench's own to the SQLite file, beside the session's.
inline void Open_Raw_Sqlite(plat::Db_Connection& raw, const std::string& file) {
    plat::Db_Connect_Data connect;
    connect.driver = "SQLITE";
    connect.database = file;
    raw.open(connect);
}

// ---- The private MariaDB server
// Under tools/test_mariadb.sh (QZV_TEST_MYSQL_* set) a bench may run on the private server too:
// in a database of its own beside the server's one, made empty and dropped at the bench's end.
inline std::string Bench_Env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

inline bool Bench_Server_Set() {
    return !Bench_Env("QZV_TEST_MYSQL_HOST").empty() && !Bench_Env("QZV_TEST_MYSQL_PORT").empty();
}

class Bench_Server_Database {
public:
    // The database "<server's database>_<bench>_<pid>", made empty.
    explicit Bench_Server_Database(const std::string& bench_name) {
        connect_.driver = "MYSQL";
        connect_.server = Bench_Env("QZV_TEST_MYSQL_HOST");
        connect_.port = std::stoi(Bench_Env("QZV_TEST_MYSQL_PORT"));
        connect_.user = Bench_Env("QZV_TEST_MYSQL_USER");
        connect_.password = Bench_Env("QZV_TEST_MYSQL_PASSWORD");
        connect_.database = Bench_Env("QZV_TEST_MYSQL_DATABASE");
        plat::Db_Connection server;
        server.open(connect_);
        connect_.database += "_" + bench_name + "_" + std::to_string(getpid());
        server.execute("DROP DATABASE IF EXISTS `" + connect_.database + "`");
        server.execute("CREATE DATABASE `" + connect_.database +
                       "` CHARACTER SET utf8mb4 COLLATE utf8mb4_bin");
    }
    ~Bench_Server_Database() {
        try {
            plat::Db_Connection server;
            server.open(connect_);
            server.execute("DROP DATABASE IF EXISTS `" + connect_.database + "`");
        } catch (const std::exception&) {
            // the server has gone with the run: its data folder goes with it
        }
    }
    Bench_Server_Database(const Bench_Server_Database&) = delete;
    Bench_Server_Database& operator=(const Bench_Server_Database&) = delete;

    const plat::Db_Connect_Data& connect() const { return connect_; }
    // The configuration's data of the database.
    T_DB_Data db_data() const {
        T_DB_Data data;
        data.Driver_Name = connect_.driver;
        data.Server_Name = connect_.server + ":" + std::to_string(connect_.port);
        data.Sql_DB_Name = connect_.database;
        data.User_Name = connect_.user;
        data.Password = connect_.password;
        return data;
    }

private:
    plat::Db_Connect_Data connect_;
};

// The bench's database on the private server when it is set, else in the SQLite file
// "distr.sqlite" of the folder, with `raw` opened on it beside the session's connection (the
// configuration's driver becomes the session's). The server's database, dropped when the
// answer goes; null on SQLite.
inline std::unique_ptr<Bench_Server_Database> Make_Engine_Bench_Database(
    const std::string& sid, const std::string& folder, const std::string& bench_name,
    plat::Db_Connection& raw) {
    if (!Bench_Server_Set()) {
        const std::string file = folder + "distr.sqlite";
        Make_Bench_Database(sid, folder, file);
        Open_Raw_Sqlite(raw, file);
        return nullptr;
    }
    auto server = std::make_unique<Bench_Server_Database>(bench_name);
    Make_Bench_Database(sid, folder, server->db_data());
    raw.open(server->connect());
    return server;
}

// The engine of this run in benchmark names ("Sqlite", "Mariadb") and in ratio labels.
inline std::string Bench_Engine() { return Bench_Server_Set() ? "Mariadb" : "Sqlite"; }
inline std::string Bench_Engine_Label() { return Bench_Server_Set() ? "MariaDB" : "SQLite"; }

// Registers each bench under its name followed by this run's engine, in milliseconds, one
// iteration a repetition, once for each argument given (without one when none is).
using Bench_Run = void (*)(benchmark::State&);
inline void Register_Engine_Benches(const std::vector<std::pair<std::string, Bench_Run>>& benches,
                                    const std::vector<std::int64_t>& args) {
    for (const auto& [name, run] : benches) {
        benchmark::internal::Benchmark* bench =
            benchmark::RegisterBenchmark((name + Bench_Engine()).c_str(), run);
        for (const std::int64_t arg : args) bench->Arg(arg);
        bench->Unit(benchmark::kMillisecond)->Iterations(1);
    }
}

// A bench's world of type World, made on first use and ended on demand (before the
// application goes: its forms and connections need it).
template <class World>
class Lazy_World {
public:
    static World& get() {
        if (!slot()) slot() = std::make_unique<World>();
        return *slot();
    }
    static void end() { slot().reset(); }

private:
    static std::unique_ptr<World>& slot() {
        static std::unique_ptr<World> world;
        return world;
    }
};

}  // namespace qzv::bench
