// Fixture of the database suites: one backend per parameter (SQLite file or the private MariaDB
// server) named by the QZVINI.CFG of a private working folder, the system tables registered,
// the sessions and companies started, and a plain engine connection that looks at the database
// from outside.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/field_records.h"
#include "core/main_settings.h"
#include "data/companies.h"
#include "data/config_files.h"
#include "data/db_connections.h"
#include "data/error_log.h"
#include "data/physical_table_names.h"
#include "data/session_loading.h"
#include "data/sessions.h"
#include "data/startup.h"
#include "data/stored_table_registry.h"
#include "data/table_registry.h"
#include "db/new_database.h"
#include "db/open_database.h"
#include "db/system_tables.h"
#include "db/work_folder.h"
#include "platform/db/db_connection.h"
#include "tests/db/server_database_template.h"
#include "tests/db_test_backends.h"

namespace qzv::test {

class Db_Test : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        startup_.emplace(std::string(), Register_System_Tables);
        sid_ = Default_Session_Id();
        folder_ = (temp_folder() / ("db_" + std::to_string(getpid()))).string() + "/";
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        if (GetParam() != "mariadb") make_work_folder();
        if (HasFatalFailure()) return;
        try {
            connect_ = backend_connect_data(GetParam(), file_);
        } catch (const std::runtime_error& e) {
            FAIL() << e.what();
        }
        if (GetParam() == "mariadb") {
            connect_.database = Server_Database_Template::database(connect_);
            T_DB_Data data;
            data.Driver_Name = connect_.driver;
            data.Server_Name =
                connect_.port > 0 ? connect_.server + ":" + std::to_string(connect_.port) : "LOCAL";
            data.Sql_DB_Name = connect_.database;
            data.User_Name = connect_.user;
            data.Password = connect_.password;
            ASSERT_EQ(Write_DB_Cfg_Ini(Get_Ini_Cfg_Name(folder_), data), 0);
        }
        Main_Session()->set_path(folder_);
        Set_Session_Comp_Id(sid_, "001");
        Set_Session_User_Id(sid_, "ADMIN");
        outside_.open(connect_);
        if (GetParam() == "mariadb")
            start_server_database(Starts_With_New_Database());
        else if (!Starts_With_New_Database())
            drop_system_tables();
    }

    // Whether the test starts from the new database of the folder's first start (on the server,
    // from the process's template of it); the others start without tables. A fixture that needs
    // the new database answers true rather than calling make_new_database() in its SetUp: on
    // SQLite the tables are then neither dropped nor made again (most of such a test's time), on
    // the server they are kept from the last test that started new.
    virtual bool Starts_With_New_Database() const { return false; }

    // Makes the new database (Make_New_Database with the fixture's seed) in the database that
    // SetUp left without tables; on the server it is the process's template put back.
    int make_new_database() {
        if (GetParam() != "mariadb") return Make_New_Database(sid_, *Get_Sys_DB_Info(sid_), seed());
        start_server_database(true);
        return HasFatalFailure() ? -1 : 0;
    }

    // Puts the server's database back to no tables, or to the new database (made and kept as
    // the template on the process's first use).
    void start_server_database(bool as_new) {
        O_DB_Info& db = *Get_Sys_DB_Info(sid_);
        if (as_new && !Server_Database_Template::ready(connect_)) {
            Server_Database_Template::restore(outside_, connect_, false);
            db.force_Read_Db_Tables();
            ASSERT_EQ(Make_New_Database(sid_, db, seed()), 0);
            Server_Database_Template::keep(outside_, connect_);
        } else {
            Server_Database_Template::restore(outside_, connect_, as_new);
        }
        db.force_Read_Db_Tables();
    }

    // The database file is made by the program's own first start of the folder (its QZVINI.CFG
    // and SQLite file), as a user's is: an empty file made beside the start would be a lost
    // database to it. SetUp then drops the tables, so that each test starts from a database
    // without them.
    // The first test of the process keeps a copy of the folder it made (its QZVINI.CFG and
    // database file); later tests start from that copy, as a second start of a folder would, so
    // the database is made once per process.
    void make_work_folder() {
        static const Made_Work_Folder made(temp_folder() / ("db_made_" + std::to_string(getpid())));
        if (made.ready)
            for (const auto& entry : std::filesystem::directory_iterator(made.path))
                std::filesystem::copy_file(entry.path(),
                                           folder_ + entry.path().filename().string());
        T_DB_Data data;
        T_Work_Folder_State state;
        ASSERT_EQ(Prepare_Work_Folder(
                      sid_, folder_, seed(), [this] { return seed().Admin_Password; }, data, state),
                  0)
            << state.Problem;
        file_ = data.Sql_DB_Name;
        if (!made.ready && state.Database_Made) {
            std::filesystem::create_directories(made.path);
            for (const auto& entry : std::filesystem::directory_iterator(folder_))
                if (entry.is_regular_file())
                    std::filesystem::copy_file(entry.path(), made.path / entry.path().filename());
            made.ready = true;
        }
    }

    // The kept folder, removed when the process ends.
    struct Made_Work_Folder {
        explicit Made_Work_Folder(std::filesystem::path p) : path(std::move(p)) {
            std::filesystem::remove_all(path);
        }
        ~Made_Work_Folder() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
        std::filesystem::path path;
        mutable bool ready = false;
    };

    // The database is not emptied: the SQLite file goes, and the server's is put back at the
    // next test's start.
    void TearDown() override {
        outside_.close();
        startup_.reset();
        remove_db_file(file_);
        std::filesystem::remove_all(folder_);
    }

    void drop_system_tables() {
        for (const T_System_Table& table : System_Table_Defs())
            outside_.execute("DROP TABLE IF EXISTS " + phys(table.Name));
    }

    std::string phys(std::string_view name) const { return System_Table_Phys_Name(sid_, name); }

    // Stores a row of text columns, given as column/value pairs, in a table of the database.
    void insert_row(const char* table,
                    std::initializer_list<std::pair<const char*, std::string>> cols) {
        O_Flds flds;
        for (const auto& [name, value] : cols) flds.Add_Text_Fld(name, value);
        ASSERT_EQ(Insert_System_Row(sid_, *Get_Sys_DB_Info(sid_), table, flds), 0) << table;
    }

    // A table of the test's own, declared in a module of its own and made from outside (dropped
    // first when it is there) with the columns given as " (NAME TYPE, ...)"; it is known to
    // exist. Answers its physical name.
    std::string make_outside_table(std::unique_ptr<O_Table_Module>& module,
                                   std::string_view module_id, const std::string& name,
                                   const std::string& table_id, const std::string& columns) {
        auto declarations = New_Table_Declarations();
        Add_Table_Declaration(*declarations,
                              {.Name = name, .DB_Type = SYS_DB_TYPE, .Table_Id = table_id});
        module = std::make_unique<O_Table_Module>(module_id, *declarations);
        O_Table_Info* info = Table_Info_By_Name(name);
        const std::string physical = Get_Table_Phys_Name(sid_, info);
        outside_.execute("DROP TABLE IF EXISTS " + physical);
        outside_.execute("CREATE TABLE " + physical + columns);
        info->set_Table_Is_Exist(ltOn);
        return physical;
    }

    // Tables of the test's own, declared in a module of their own and made by the system's
    // CREATE routine with their keys.
    void make_module_tables(std::unique_ptr<O_Table_Module>& module, std::string_view module_id,
                            const std::vector<const T_System_Table*>& tables) {
        auto declarations = New_Table_Declarations();
        for (const T_System_Table* table : tables)
            Add_Table_Declaration(*declarations, {.Name = std::string(table->Name),
                                                  .DB_Type = SYS_DB_TYPE,
                                                  .Table_Id = std::string(table->Table_Id),
                                                  .Module_Id = std::string(module_id)});
        module = std::make_unique<O_Table_Module>(module_id, *declarations);
        for (const T_System_Table* table : tables)
            ASSERT_EQ(Create_System_Table(sid_, *Get_Sys_DB_Info(sid_), *table), 0) << table->Name;
    }

    long long count(std::string_view table, const std::string& where = "1=1") {
        auto r =
            outside_.open_query("SELECT COUNT(*) AS N FROM " + phys(table) + " WHERE " + where);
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

    // Opens the working database as the administrator; makes it first when it is new.
    int open(const std::string& password = {}) {
        T_Open_Request request;
        request.Folder = folder_;
        request.User_Id = "ADMIN";
        request.Password = password;
        request.Seed = seed();
        request.Ask_Password = [this] { return seed().Admin_Password; };
        return Open_Working_Database(request, opened_);
    }

    std::optional<Startup> startup_;
    std::string sid_;
    std::string folder_;
    std::filesystem::path file_;
    plat::Db_Connect_Data connect_;
    plat::Db_Connection outside_;
    T_Open_Result opened_;
};

}  // namespace qzv::test
