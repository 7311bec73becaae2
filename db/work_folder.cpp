// The working folder's first start: configuration file and embedded database.
#include "db/work_folder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "core/basic_sessions.h"
#include "core/text_basics.h"
#include "data/config_files.h"
#include "data/db_connections.h"
#include "db/system_tables.h"

namespace qzv {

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

int Prepare_Work_Folder(std::string_view session_id, std::string_view folder,
                        T_New_Database seed, const std::function<std::string()>& ask_password,
                        T_DB_Data& db_data, T_Work_Folder_State& state) {
    namespace fs = std::filesystem;
    state = {};
    const std::string dir(folder);
    std::error_code error;
    if (!fs::is_directory(dir)) {
        fs::create_directories(dir, error);
        if (error) return -1;
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::replace, error);
    }
    Set_Session_Path(session_id, dir);
    if (!Read_Session_Ini_Cfg(dir, db_data)) {
        T_DB_Data embedded;
        embedded.Driver_Name = "SQLITE";
        embedded.Server_Name = Embedded_Server_Label;
        embedded.Sql_DB_Name = Embedded_DB_File;
        if (int result = Write_DB_Cfg_Ini(Get_Ini_Cfg_Name(dir), embedded); result != 0)
            return result;
        state.Config_Written = true;
        if (!Read_Session_Ini_Cfg(dir, db_data)) return -1;
    }

    O_Sys_DB_Info db;
    db.set_session_id(session_id);
    db.set_comp_id("000");
    db.assign_from_db_data(db_data);
    db.set_DB_Type(SYS_DB_TYPE);
    db.Adjust_Db_Info();
    db.assign_to_db_data(db_data);
    if (!db.connection()) return -1051;
    int result = 0;
    if (!Has_System_Table(session_id, db, "S_CONFIG_TBL")) {
        seed.Admin_Password = ask_password ? ask_password() : std::string();
        state.Password_Missing = seed.Admin_Password.empty();
        result = Make_New_Database(session_id, db, seed);
        state.Database_Made = result == 0;
    }
    db.Force_Close_DB();
    return result;
}

}  // namespace qzv
