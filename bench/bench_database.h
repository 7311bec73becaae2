// The benches' common start: a fresh folder of their own under the temporary directory holding a
// new SQLite database of company "001" with its administrator, opened by the session.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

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

// The folder ("/" at the end) named after the bench and the process, emptied.
inline std::string Fresh_Bench_Folder(const std::string& bench_name) {
    const std::string folder =
        (std::filesystem::temp_directory_path() / (bench_name + "_" + std::to_string(getpid())))
            .string() +
        "/";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// The folder's configuration names the SQLite file, and the database is made in it for the
// session's company "001" and user ADMIN; any failure ends the bench.
inline void Make_Bench_Database(const std::string& sid, const std::string& folder,
                                const std::string& file) {
    T_DB_Data data;
    data.Driver_Name = "SQLITE";
    data.Server_Name = "LOCAL";
    data.Sql_DB_Name = file;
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

}  // namespace qzv::bench
