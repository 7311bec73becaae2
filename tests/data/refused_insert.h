// Makes the database refuse the writes into a table whose column holds a value, as a failing
// write would be refused: a trigger named `trigger` raises an error before such a row goes in
// ("INSERT") or changes ("UPDATE"). Dropping the trigger lets the writes through again.
#pragma once

#include <string>

#include "platform/db/db_connection.h"

namespace qzv::test {

inline void Refuse_Writes_Of(const std::string& backend, plat::Db_Connection& db,
                             const std::string& trigger, const std::string& operation,
                             const std::string& table, const std::string& column,
                             const std::string& value) {
    const std::string condition = "NEW." + column + " = '" + value + "'";
    const std::string before =
        "CREATE TRIGGER " + trigger + " BEFORE " + operation + " ON " + table;
    if (backend == "mariadb")
        db.execute(before + " FOR EACH ROW BEGIN IF " + condition +
                   " THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'refused'; END IF; END");
    else
        db.execute(before + " WHEN " + condition + " BEGIN SELECT RAISE(ABORT, 'refused'); END");
}

inline void Refuse_Inserts_Of(const std::string& backend, plat::Db_Connection& db,
                              const std::string& trigger, const std::string& table,
                              const std::string& column, const std::string& value) {
    Refuse_Writes_Of(backend, db, trigger, "INSERT", table, column, value);
}

}  // namespace qzv::test
