// Fixture for units that read and write system tables through the record reads and writes: a
// session forced onto one SQLite database file, system tables declared in the registry under
// module "00" and created with text columns (numeric where asked), and a plain engine connection
// that looks at the database from outside.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "core/text_basics.h"
#include "data/db_connections.h"
#include "data/error_log.h"
#include "data/physical_table_names.h"
#include "data/sessions.h"
#include "data/table_registry.h"
#include "platform/db/db_connection.h"
#include "tests/db_test_backends.h"

namespace qzv::test {

class Sys_Tables_Test : public ::testing::Test {
protected:
    void SetUp() override {
        Core_Start();
        Set_Version_Date();
        Main_Data().SetDBE(dbeFDAC);
        folder = temp_folder() / ("sys_tables_" + std::to_string(getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Table_Registry_Start();
        Sessions_Start();
        sid = Default_Session_Id();
        Set_Session_Comp_Id(sid, "001");
        Set_Session_User_Id(sid, "U1");
        Set_Session_Path(sid, folder.string() + "/");
        file = new_db_file("sys_tables");
        connect = backend_connect_data("sqlite", file);
        Get_Basic_Session(sid)->session_native_driver = connect.driver;
        db.set_comp_id("001");
        db.set_Driver_Name(connect.driver);
        db.set_Server_Name(connect.server);
        db.set_SQL_DB_Name(connect.database);
        db.set_DB_Type(SYS_DB_TYPE);
        Set_Session_Force_DB_Info(sid, &db);
        outside.open(connect);
    }

    void TearDown() override {
        outside.close();
        Clear_Session_Force_DB_Info(sid);
        db.Force_Close_DB();
        Free_Engine_Connections();
        module.reset();
        Sessions_End();
        Table_Registry_End();
        Core_End();
        remove_db_file(file);
        std::filesystem::remove_all(folder);
    }

    struct Table {
        const char* name;
        const char* table_id;
        std::vector<std::string> columns;
        std::set<std::string> numeric;
    };

    // Declares the tables in the registry (one module) and creates those asked for, each with
    // its columns and the standard insert columns.
    void declare(const std::vector<Table>& tables, const std::set<std::string>& not_created = {}) {
        auto declarations = New_Table_Declarations();
        for (const Table& t : tables)
            Add_Table_Declaration(*declarations,
                                  {.Name = t.name, .DB_Type = SYS_DB_TYPE, .Table_Id = t.table_id});
        module = std::make_unique<O_Table_Module>("00", *declarations);
        for (const Table& t : tables) {
            if (not_created.count(t.name) > 0) continue;
            std::set<std::string> seen;
            std::string sql;
            auto column = [&](const std::string& name) {
                std::string upper = Upper_Text(name);
                if (!seen.insert(upper).second) return;
                sql += (sql.empty() ? "" : ", ") + upper +
                       (t.numeric.count(upper) > 0 ? " NUMERIC(15,3)" : " VARCHAR(250)");
            };
            for (const std::string& c : t.columns) column(c);
            for (const char* c : {"S_SERIAL", "MODULE_ID", "COMP_ID", "LAST_DATE", "USER_ID",
                                  "LAST_USER", "SENT", "ADD_TIME", "ADD_DATE"})
                column(c);
            outside.execute("CREATE TABLE " + phys(t.name) + " (" + sql + ")");
        }
    }

    std::string phys(const char* name) const {
        return Get_Table_Phys_Name(sid, Table_Info_By_Name(name));
    }

    std::filesystem::path folder, file;
    plat::Db_Connect_Data connect;
    plat::Db_Connection outside;
    O_DB_Info db;
    std::string sid;
    std::unique_ptr<O_Table_Module> module;
};

}  // namespace qzv::test
