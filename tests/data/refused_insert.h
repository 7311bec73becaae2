// Makes the database refuse the inserts into a table whose column holds a value, as a failing
// write would be refused: a trigger named `trigger` raises an error before such a row goes in.
#pragma once

#include <string>

#include "platform/db/db_connection.h"

namespace qzv::test {

inline void Refuse_Inserts_Of(const std::string& backend, plat::Db_Connection& db,
                              const std::string& trigger, const std::string& table,
                              const std::string& column, const std::string& value) {
    const std::string condition = "NEW." + column + " = '" + value + "'";
    if (backend == "mariadb")
        db.execute("CREATE TRIGGER " + trigger + " BEFORE INSERT ON " + table +
                   " FOR EACH ROW BEGIN IF " + condition +
                   " THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'; END IF; END");
    else
        db.execute("CREATE TRIGGER " + trigger + " BEFORE INSERT ON " + table + " WHEN " +
                   condition + " BEGIN SELECT RAISE(ABORT, 'refused'); END");
}

}  // namespace qzv::test
