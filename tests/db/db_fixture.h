// Fixture of the database suites: one backend per parameter (SQLite file or the private MariaDB
// server), the system tables registered, a session in a private folder, the connection of the
// system database and a plain engine connection that looks at the database from outside.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/main_settings.h"
#include "data/db_connections.h"
#include "data/error_log.h"
#include "data/table_registry.h"
#include "db/new_database.h"
#include "db/system_tables.h"
#include "platform/db/db_connection.h"
#include "tests/data/test_session.h"
#include "tests/db_test_backends.h"

namespace qzv::test {

class Db_Test : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        Core_Start();
        Set_Version_Date();
        Table_Registry_Start();
        Register_System_Tables();
        folder_ = temp_folder() / ("db_" + std::to_string(getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        session_ = std::make_unique<Test_Session>("001", "ADMIN", folder_.string() + "/");
        if (GetParam() != "mariadb") file_ = new_db_file("db");
        try {
            connect_ = backend_connect_data(GetParam(), file_);
        } catch (const std::runtime_error& e) {
            FAIL() << e.what();
        }
        data_.Driver_Name = connect_.driver;
        data_.Server_Name = connect_.port > 0
                                ? connect_.server + ":" + std::to_string(connect_.port)
                                : connect_.server;
        data_.Sql_DB_Name = connect_.database;
        data_.User_Name = connect_.user;
        data_.Password = connect_.password;
        data_.DB_Type = SYS_DB_TYPE;
        outside_.open(connect_);
        drop_system_tables();
        db_.set_comp_id("000");
        db_.assign_from_db_data(data_);
    }

    void TearDown() override {
        if (outside_.connected()) drop_system_tables();
        outside_.close();
        db_.Force_Close_DB();
        Free_Engine_Connections();
        session_.reset();
        Table_Registry_End();
        Core_End();
        remove_db_file(file_);
        std::filesystem::remove_all(folder_);
    }

    void drop_system_tables() {
        for (const T_System_Table& table : System_Table_Defs())
            outside_.execute("DROP TABLE IF EXISTS " + phys(table.Name));
    }

    std::string phys(std::string_view name) const {
        return System_Table_Phys_Name(Test_Session::id, name);
    }

    long long count(std::string_view table, const std::string& where = "1=1") {
        auto r = outside_.open_query("SELECT COUNT(*) AS N FROM " + phys(table) + " WHERE " + where);
        return r->value("N").as_integer();
    }

    // A cheap hash for tests: the iteration count only changes the cost.
    T_New_Database seed() const {
        T_New_Database s;
        s.Admin_Id = "ADMIN";
        s.Admin_Password = "first;pass'word\"";
        s.Password_Iterations = 1000;
        s.Year_Start = "2026-01-01";
        return s;
    }

    std::filesystem::path folder_;
    std::filesystem::path file_;
    plat::Db_Connect_Data connect_;
    T_DB_Data data_;
    plat::Db_Connection outside_;
    O_Sys_DB_Info db_;
    std::unique_ptr<Test_Session> session_;
};

}  // namespace qzv::test
