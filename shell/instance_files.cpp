// The instance file of a run, its advisory lock and its claim in a MariaDB database.
#include "shell/instance_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <utility>

#include "core/basic_sessions.h"
#include "core/dir_files.h"
#include "core/main_settings.h"
#include "core/text_basics.h"
#include "core/text_search.h"
#include "data/db_connections.h"
#include "data/error_log.h"
#include "data/query.h"
#include "data/record_locks.h"
#include "data/sessions.h"
#include "data/sql_runners.h"
#include "data/transactions.h"
#include "platform/db/db_connection.h"

namespace qzv {

namespace {

constexpr int Err_All_Instances_Held = -1302;
constexpr int Err_Instance_File = -1303;
constexpr int Err_Claim_Refused = -1051;
constexpr int Instance_Numbers = 100;

// Takes the write lock of the whole file without waiting. The lock belongs to the open file
// (not to the process), so a second opening in the same program is refused as another
// program's would be, and it goes when the file is closed.
bool Lock_Instance_Fd(int fd) {
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    return fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

// Whether the path still names the opened file: between opening and locking, a stale file may
// have been deleted (and made again) by another start.
bool Path_Names_Fd(const std::string& path, int fd) {
    struct stat by_path = {};
    struct stat by_fd = {};
    return stat(path.c_str(), &by_path) == 0 && fstat(fd, &by_fd) == 0 &&
           by_path.st_dev == by_fd.st_dev && by_path.st_ino == by_fd.st_ino;
}

// Deletes the instance file when no running program holds its lock.
void Delete_If_Stale(const std::string& path) {
    const int fd = open(path.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return;
    if (Lock_Instance_Fd(fd) && Path_Names_Fd(path, fd)) unlink(path.c_str());
    close(fd);
}

std::string Two_Digits(int n) { return std::string{char('0' + n / 10), char('0' + n % 10)}; }

// The name of a number's claim: server-wide, so led by the database's name.
std::string Claim_Name(std::string_view session_id, std::string_view instance_id) {
    O_DB_Info* db = Get_Sys_DB_Info(session_id);
    return (db ? db->DB_Name() : std::string()) + std::string(instance_id);
}

bool Is_MariaDB(const O_DB_Info& db) {
    return plat::backend_for_driver(Trim_Text(db.Driver_Name())) == plat::Db_Backend_Kind::mariadb;
}

// The distinct instance ids of the lock rows.
Text_Lines Lock_Row_Instances(std::string_view session_id) {
    Text_Lines ids;
    O_Query query;
    const Text_Lines lines{"Select Distinct INSTANCEID From &S_CONCURENCY_TBL A"};
    if (Open_Sql_Lines(session_id, lines, nullptr, query) != 0) return ids;
    for (; query.not_eof(); query.Next()) ids.add(query.AsText("INSTANCEID"));
    return ids;
}

void Delete_Stale_Instance_Files(const std::string& folder) {
    for (const std::string& path : Get_Dir_Files(folder, "T$*")) Delete_If_Stale(path);
}

bool Is_Claimed(plat::Db_Connection& claim, const std::string& name) {
    auto result = claim.open_query("SELECT IS_USED_LOCK(:NAME) AS HOLDER", {{"NAME", name}});
    return !result->eof() && !result->value("HOLDER").is_null();
}

std::unique_ptr<O_Instance_File>& Run_Instance_File() {
    static std::unique_ptr<O_Instance_File> file;
    return file;
}

}  // namespace

O_Instance_File::~O_Instance_File() { Close(); }

int Purge_Ended_Instance_Locks(std::string_view session_id, plat::Db_Connection* claim) {
    Text_Lines live = Instance_Files_Left(session_id);
    if (claim && claim->backend_kind() == plat::Db_Backend_Kind::mariadb) {
        for (const Text_Line& id : Lock_Row_Instances(session_id)) {
            if (live.index_of(id.text) >= 0) continue;
            try {
                if (Is_Claimed(*claim, Claim_Name(session_id, id.text))) live.add(id.text);
            } catch (const std::exception& e) {
                // A claim that cannot be asked about is taken as live: its rows stay.
                Log_DB_Error(session_id, "Is Used Lock " + id.text, e.what());
                live.add(id.text);
            }
        }
    }
    return Purge_Dead_Instance_Locks(session_id, live);
}

int O_Instance_File::Create(std::string_view session_id, std::string_view module_id) {
    Close();
    const std::string folder = Get_Session_Path(session_id);
    Delete_Stale_Instance_Files(folder);

    O_DB_Info* db = Get_Sys_DB_Info(session_id);
    if (db && Is_MariaDB(*db)) {
        try {
            f_claim = Open_Own_Connection(*db);
        } catch (const std::exception& e) {
            Log_DB_Error(session_id, db->Log_Text("Can Not Open Db : "), e.what());
            return Err_Claim_Refused;
        }
    }
    Purge_Ended_Instance_Locks(session_id, f_claim.get());

    const std::string lead = "T$" + Upper_Text(module_id);
    for (int n = 0; n < Instance_Numbers; ++n) {
        const std::string name = lead + Two_Digits(n);
        const std::string path = Join_Path(folder, name);
        const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            Append_Err_Log_Line(
                session_id, "Can Not Create Instance File " + path + " : " + std::strerror(errno));
            f_claim.reset();
            return Err_Instance_File;
        }
        // A start deleting stale files may have taken this one for stale before it was locked.
        if (!Lock_Instance_Fd(fd) || !Path_Names_Fd(path, fd)) {
            close(fd);
            continue;
        }
        if (f_claim) {
            long long claimed = 0;
            try {
                auto result = f_claim->open_query("SELECT GET_LOCK(:NAME, 0) AS CLAIMED",
                                                  {{"NAME", Claim_Name(session_id, name)}});
                claimed = result->eof() ? 0 : result->value("CLAIMED").as_integer();
            } catch (const std::exception& e) {
                Log_DB_Error(session_id, "Get Lock " + name, e.what());
                unlink(path.c_str());
                close(fd);
                f_claim.reset();
                return Err_Instance_File;
            }
            // Another workstation's run holds the number.
            if (claimed != 1) {
                unlink(path.c_str());
                close(fd);
                continue;
            }
        }
        f_fd = fd;
        f_path = path;
        f_name = name;
        if (f_claim) f_claim_name = Claim_Name(session_id, name);
        Instance_Id() = name;
        return 0;
    }
    f_claim.reset();
    return Err_All_Instances_Held;
}

void O_Instance_File::Close() {
    if (f_fd < 0) return;
    // The claim goes with its connection; freed first, so that it is free when Close returns.
    if (f_claim) {
        try {
            f_claim->execute("DO RELEASE_LOCK(:NAME)", {{"NAME", f_claim_name}});
        } catch (const std::exception&) {
        }
        f_claim.reset();
    }
    if (Path_Names_Fd(f_path, f_fd)) unlink(f_path.c_str());
    close(f_fd);
    if (Instance_Id() == f_name) Instance_Id().clear();
    f_fd = -1;
    f_path.clear();
    f_name.clear();
    f_claim_name.clear();
}

int Create_Instance_File(std::string_view session_id, std::string_view module_id) {
    Close_Instance_File();
    auto file = std::make_unique<O_Instance_File>();
    const int result = file->Create(session_id, module_id);
    if (result == 0) {
        Run_Instance_File() = std::move(file);
        Ended_Instances_Purge() = Purge_Ended_Instances;
    }
    return result;
}

void Close_Instance_File() { Run_Instance_File().reset(); }

int Purge_Ended_Instances(std::string_view session_id) {
    const O_Instance_File* run = Run_Instance_File().get();
    if (run == nullptr) return -1;
    Delete_Stale_Instance_Files(Get_Session_Path(session_id));
    return Purge_Ended_Instance_Locks(session_id, run->Claim());
}

}  // namespace qzv
