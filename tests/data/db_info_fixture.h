// Fixture of the connection and transaction suites: one backend per parameter, the connection
// data of O_DB_Info for it, a session whose error log lies in a private folder, and a plain
// engine connection that prepares tables and looks at the database from outside.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "core/main_settings.h"
#include "data/db_connections.h"
#include "data/error_log.h"
#include "data/startup.h"
#include "platform/db/db_connection.h"
#include "tests/data/test_session.h"
#include "tests/db_test_backends.h"

namespace qzv::test {

// Runs each test once per backend named by the parameter. The tests work through O_DB_Info, while
// outside_ is a separate connection that prepares tables and sees what has really reached the
// database.
class Db_Info_Test : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        startup_.emplace();
        Main_Data().SetDBE(dbeFDAC);
        folder_ = temp_folder() / ("db_info_" + std::to_string(getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        session_ = std::make_unique<Test_Session>("001", "U1", folder_.string());
        // File backends get a new file; for MariaDB file_ stays empty.
        if (GetParam() != "mariadb") file_ = new_db_file("db_info");
        try {
            connect_ = backend_connect_data(GetParam(), file_);
        } catch (const std::runtime_error& e) {
            // FAIL leaves SetUp at once, and GoogleTest then skips the test body but still runs
            // TearDown, with outside_ not opened.
            FAIL() << e.what();
        }
        data_.Driver_Name = connect_.driver;
        // The port travels inside the server name, for example "host:3306"; a port of 0 leaves the
        // name alone.
        data_.Server_Name = connect_.port > 0
                                ? connect_.server + ":" + std::to_string(connect_.port)
                                : connect_.server;
        data_.Sql_DB_Name = connect_.database;
        data_.User_Name = connect_.user;
        data_.Password = connect_.password;
        for (const auto& [key, value] : connect_.options)
            if (key == "DRIVER") data_.Native_Driver_Name = value;
        data_.DB_Type = DATA_DB_TYPE;
        outside_.open(connect_);
        // Tables in the shared MariaDB database outlive a test, so leftovers are dropped before
        // each one.
        for (const char* t : {"A00003STB", "T_SAVE", "T_PARENT", "T_CHILD"})
            outside_.execute(std::string("DROP TABLE IF EXISTS ") + t);
    }

    void TearDown() override {
        // Connections are closed before the files beneath them are removed, and the open rule is
        // emptied because it may refer to variables of the finished test.
        outside_.close();
        Free_Engine_Connections();
        Set_DB_Open_Rule({});
        session_.reset();
        startup_.reset();
        remove_db_file(file_);
        std::filesystem::remove_all(folder_);
    }

    // Fills a connection with the backend's data.
    void fill(O_DB_Info& info) const {
        // The company comes first, because changing it clears connection data that is already set.
        info.set_comp_id("001");
        info.assign_from_db_data(data_);
    }

    std::string error_log() const {
        std::ifstream in(folder_ / "ERRLog.Log", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Counts through the outside connection. The table name goes into the SQL text unquoted, so
    // pass plain names only.
    long long count(const std::string& table) {
        auto r = outside_.open_query("SELECT COUNT(*) AS N FROM " + table);
        return r->value("N").as_integer();
    }

    std::optional<Startup> startup_;
    std::filesystem::path folder_;
    std::filesystem::path file_;
    plat::Db_Connect_Data connect_;
    T_DB_Data data_;
    plat::Db_Connection outside_;
    std::unique_ptr<Test_Session> session_;
};

}  // namespace qzv::test
