// Makes the next start of a transaction on a connection fail for real, as the database refuses
// it: on SQLite another connection (`outside`) takes the write lock and the connection waits for
// nothing; on MariaDB the server drops the connection.
#pragma once

#include <string>

#include "platform/db/db_connection.h"

namespace qzv::test {

inline void Make_Next_Start_Fail(const std::string& backend, plat::Db_Connection& db,
                                 plat::Db_Connection& outside) {
    if (backend == "sqlite") {
        db.execute("PRAGMA busy_timeout = 0");
        outside.begin();
    } else {
        const auto id = db.open_query("SELECT CONNECTION_ID()")->value(0).as_integer();
        outside.execute("KILL " + std::to_string(id));
    }
}

}  // namespace qzv::test
