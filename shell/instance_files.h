// The instance file of a program run: "T$", the module id and a two-digit number in the session's
// working folder, made exclusively and held under an advisory lock for the whole run, so that a
// "T$" file whose lock can be taken belongs to no running program and is deleted at the next
// start. Its name is the run's instance id, which unique ids and record locks carry.
//
// On MariaDB the number is claimed in the database too, by a named lock (the database's name and
// the instance id) on a connection of the claim's own, which the server frees when the run's
// connection ends: workstations with working folders of their own on one database take
// different numbers, and the lock rows of every live claim survive another start's purge.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace qzv {

namespace plat {
class Db_Connection;
}

class O_Instance_File {
public:
    O_Instance_File() = default;
    // Closes the file (Close).
    ~O_Instance_File();
    O_Instance_File(const O_Instance_File&) = delete;
    O_Instance_File& operator=(const O_Instance_File&) = delete;

    // Deletes the stale instance files of the session's working folder, purges the lock rows of
    // the instances that no longer run (Purge_Ended_Instance_Locks), then takes the first free
    // number from 00 and makes its name the instance id (Instance_Id). 0; -1302 when all hundred
    // numbers of the module are held; -1303 (logged) when the file cannot be made or the number
    // cannot be claimed in the database; -1051 (logged) when the claim's connection is refused.
    // A file held already is closed first.
    int Create(std::string_view session_id, std::string_view module_id);
    // Frees the database claim, deletes the file and closes it, and empties the instance id when
    // it is this file's. Nothing when no file is held.
    void Close();
    // The file's name ("T$SA00"); empty while none is held.
    const std::string& Name() const { return f_name; }
    // The connection holding the database claim; nil off MariaDB and while none is held.
    plat::Db_Connection* Claim() const { return f_claim.get(); }

private:
    int f_fd = -1;
    std::string f_path;
    std::string f_name;
    // The connection holding the database claim (MariaDB only).
    std::unique_ptr<plat::Db_Connection> f_claim;
    std::string f_claim_name;
};

// Deletes the lock rows (S_Concurency_Tbl) of every instance that no longer runs: kept are those
// of the instance files left in the session's working folder and, when `claim` is a MariaDB
// connection, those of every instance whose number is claimed in the database. 0 or the
// deletion's code.
int Purge_Ended_Instance_Locks(std::string_view session_id, plat::Db_Connection* claim);

// What a claim of a lock row does before it is refused for a row of another instance: the stale
// instance files of the session's working folder are deleted, then the rows of the instances
// that no longer run purged with the run's database claim (Purge_Ended_Instance_Locks). 0, the
// deletion's code, or -1 (nothing purged) while the program has no instance file: without its
// claim the live programs of other workstations could not be told on MariaDB.
int Purge_Ended_Instances(std::string_view session_id);

// The program's instance file: made for the run's session and main module at start-up (the
// result of O_Instance_File::Create) and closed when the application object goes.
int Create_Instance_File(std::string_view session_id, std::string_view module_id);
void Close_Instance_File();

}  // namespace qzv
