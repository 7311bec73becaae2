// Fixture of the suites on stored system tables: one backend per parameter, the main session
// with company "001" and user "U1" whose every connection is one connection to the backend, the
// system tables registered as module "00" tables of the system kind, and a plain engine
// connection that creates the tables and looks at them from outside.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/main_settings.h"
#include "core/text_basics.h"
#include "data/db_connections.h"
#include "data/error_log.h"
#include "data/physical_table_names.h"
#include "data/query_preparation.h"
#include "data/sessions.h"
#include "data/startup.h"
#include "data/table_registry.h"
#include "platform/db/db_connection.h"
#include "tests/db_test_backends.h"

namespace qzv::test {

// Brings up a session and an empty set of system tables on the backend named by the test
// parameter, and takes them down again. SetUp starts the program state, registers the tables,
// fills in the session and then forces its connections onto db_info_. Tests create tables and rows
// through outside_, run the code under test with sid(), and look at the result through outside_
// again. Physical names come from the registry entries and the session, so the table helpers work
// only after both are set up.
class Stored_Tables_Test : public ::testing::TestWithParam<std::string> {
protected:
    // The logical names the suites use, with their table ids.
    static constexpr std::pair<const char*, const char*> tables[] = {
        {"S_PARAM_TBL", "PRM"},       {"S_SYS_TABLE_TBL", "STB"},   {"S_USER_TBL", "USR"},
        {"S_USER_PERM_TBL", "UPR"},   {"S_MODULE_USER_TBL", "MUS"}, {"S_USER_GRP_TBL", "UGR"},
        {"S_MASTER_COMP_TBL", "MCO"}, {"S_MODULE_COMP_TBL", "MDC"}, {"S_SYS_DICT_TBL", "SDC"},
        {"S_DICT_TBL", "DCT"},        {"S_SYS_MESSAGE_TBL", "SMT"},
    };

    void SetUp() override {
        startup_.emplace();
        Main_Data().SetDBE(dbeFDAC);
        // The process id keeps test processes that run at the same time out of each other's
        // folder; leftovers under the same id are removed next.
        folder_ = temp_folder() / ("stored_tables_" + std::to_string(getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        Install_Query_Preparation();
        auto declarations = New_Table_Declarations();
        for (const auto& [name, id] : tables)
            Add_Table_Declaration(*declarations,
                                  {.Name = name, .DB_Type = SYS_DB_TYPE, .Table_Id = id});
        module_ = std::make_unique<O_Table_Module>("00", *declarations);
        Register_Table_Info_Module(module_.get(), Logic_False);
        Set_Session_Comp_Id(sid(), "001");
        Set_Session_User_Id(sid(), "U1");
        // The session path ends with a slash and points into folder_, where error_log() looks for
        // the log.
        Set_Session_Path(sid(), folder_.string() + "/");
        // The server backend needs no file, so file_ stays an empty path there.
        if (GetParam() != "mariadb") file_ = new_db_file("stored_tables");
        try {
            connect_ = backend_connect_data(GetParam(), file_);
        } catch (const std::runtime_error& e) {
            // FAIL returns from SetUp, so db_info_ is not created and outside_ is not opened. The
            // test body is then skipped, but TearDown still runs.
            FAIL() << e.what();
        }
        Get_Basic_Session(sid())->session_native_driver = connect_.driver;
        db_info_ = std::make_unique<O_DB_Info>();
        db_info_->set_comp_id("001");
        db_info_->set_Driver_Name(connect_.driver);
        // A port above zero is joined to the server name, so "localhost" with 3307 becomes
        // "localhost:3307"; otherwise the name goes in alone.
        db_info_->set_Server_Name(connect_.port > 0
                                      ? connect_.server + ":" + std::to_string(connect_.port)
                                      : connect_.server);
        db_info_->set_SQL_DB_Name(connect_.database);
        db_info_->set_User_Name(connect_.user);
        db_info_->set_Password(connect_.password);
        for (const auto& [key, value] : connect_.options)
            if (key == "DRIVER") db_info_->set_Native_Driver_Name(value);  // the ODBC driver
        db_info_->set_DB_Type(SYS_DB_TYPE);
        // The session is given a plain pointer, so db_info_ has to stay alive until TearDown
        // clears it from the session.
        Set_Session_Force_DB_Info(sid(), db_info_.get());
        outside_.open(connect_);
        // A server database keeps its tables between tests, so each one starts by dropping
        // whatever an earlier test left.
        for (const auto& [name, id] : tables) drop_table(name);
    }

    void TearDown() override {
        // The log lies in folder_, so it has to be printed before the folder is removed below.
        if (HasFailure()) std::cerr << error_log();  // why a statement failed
        Clear_Session_Force_DB_Info(sid());
        outside_.close();
        // Null when SetUp stopped because the backend was not available.
        if (db_info_) db_info_->Force_Close_DB();
        Free_Engine_Connections();
        db_info_.reset();
        // The module's entries are listed in the registry, so the module is released before
        // startup_ ends it.
        module_.reset();
        startup_.reset();
        remove_db_file(file_);
        std::filesystem::remove_all(folder_);
    }

    std::string sid() const { return Default_Session_Id(); }

    std::string phys(const std::string& name) const {
        return Get_Table_Phys_Name(sid(), Table_Info_By_Name(name));
    }

    // The columns the standard inserts and updates add.
    static std::string audit_columns() {
        // The text begins with a comma, so it can only follow at least one column definition.
        return ", S_SERIAL VARCHAR(40), MODULE_ID VARCHAR(10), COMP_ID VARCHAR(20), LAST_DATE "
               "VARCHAR(20), USER_ID VARCHAR(40), LAST_USER VARCHAR(40), SENT VARCHAR(1), "
               "ADD_TIME VARCHAR(20), ADD_DATE VARCHAR(20)";
    }

    void create_table(const std::string& name, const std::string& columns) {
        // Dropping first lets a test call this again for the same table to change its columns
        // halfway through.
        drop_table(name);
        outside_.execute("CREATE TABLE " + phys(name) + " (" + columns + ")");
        if (O_Table_Info* entry = Table_Info_By_Name(name)) entry->set_Table_Is_Exist(ltNon);
    }

    // Column definitions for the names (text, or numeric for those listed) with the audit
    // columns after them; a name among the audit columns is left to those.
    static std::string columns_of(const std::vector<std::string>& names,
                                  const std::set<std::string>& numeric = {}) {
        static const std::set<std::string> audit = {"S_SERIAL",  "MODULE_ID", "COMP_ID",
                                                    "LAST_DATE", "USER_ID",   "LAST_USER",
                                                    "SENT",      "ADD_TIME",  "ADD_DATE"};
        std::set<std::string> seen;
        std::string text;
        for (const std::string& name : names) {
            // Names are compared in upper case, so those in numeric must be given in upper case.
            // For names a, A, COMP_ID, AMT with AMT numeric, the second A is a duplicate and
            // COMP_ID is an audit column, which leaves "A VARCHAR(250), AMT NUMERIC(15,3)" before
            // the audit columns.
            std::string upper = Upper_Text(name);
            if (audit.count(upper) > 0 || !seen.insert(upper).second) continue;
            text += (text.empty() ? "" : ", ") + upper +
                    (numeric.count(upper) > 0 ? " NUMERIC(15,3)" : " VARCHAR(250)");
        }
        return text + audit_columns();
    }

    void drop_table(const std::string& name) {
        outside_.execute("DROP TABLE IF EXISTS " + phys(name));
        // The entry remembers whether its table exists and answers from that. Setting it back to
        // ltNon, the unknown state, makes the next check ask the database.
        if (O_Table_Info* entry = Table_Info_By_Name(name)) entry->set_Table_Is_Exist(ltNon);
    }

    void insert(const std::string& name,
                std::initializer_list<std::pair<const char*, std::string>> values) {
        std::string cols, marks;
        plat::Db_Params params;
        // Each column name also serves as its parameter name: PARAM_NAME and PARAM_VALUE give
        // ":PARAM_NAME, :PARAM_VALUE". Values are bound and never become part of the statement, so
        // quotes in them need no escaping.
        for (const auto& [col, value] : values) {
            cols += (cols.empty() ? "" : ", ") + std::string(col);
            marks += (marks.empty() ? ":" : ", :") + std::string(col);
            params.push_back({col, plat::Db_Value(value)});
        }
        outside_.execute("INSERT INTO " + phys(name) + " (" + cols + ") VALUES (" + marks + ")",
                         params);
    }

    std::string error_log() const {
        // If no log was written the stream does not open and the result is an empty text.
        std::ifstream in(folder_ / "ERRLog.Log", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    long long count(const std::string& name) {
        auto r = outside_.open_query("SELECT COUNT(*) AS N FROM " + phys(name));
        return r->value("N").as_integer();
    }

    std::optional<Startup> startup_;
    std::filesystem::path folder_;
    std::filesystem::path file_;
    plat::Db_Connect_Data connect_;
    // Separate from the session's own connection, so checks do not depend on the code under test.
    plat::Db_Connection outside_;
    std::unique_ptr<O_Table_Module> module_;
    std::unique_ptr<O_DB_Info> db_info_;
};

}  // namespace qzv::test
