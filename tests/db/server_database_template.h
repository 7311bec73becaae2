// The MariaDB database of the database fixture, put back at each test's start without making its
// few hundred tables again: either empty, or as a new system database is made. It lies beside the
// process's own database (so the other suites of the process never meet its tables), and so does
// the template: the new database is made once per process (Make_New_Database) and its tables and
// rows are kept there. A test's start compares the tables' columns and indexes with the
// template's (one query each), drops the tables a test made or changed, makes the missing ones
// LIKE the template's, empties the tables that got rows and copies the template's rows back.
// Both databases are dropped when the process ends.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/db/db_connection.h"

namespace qzv::test {

class Server_Database_Template {
public:
    // The shape of each table of a schema: its columns and its indexes, as one text per table.
    using Table_Shapes = std::map<std::string, std::string>;

    // The fixture's database beside the process's (made on first use).
    static std::string database(const plat::Db_Connect_Data& data) {
        return instance(data).fixture_;
    }

    // The template database made from what the connection's database holds now (its tables and
    // rows), once per process; later calls keep the first one.
    static void keep(plat::Db_Connection& connection, const plat::Db_Connect_Data& data) {
        Server_Database_Template& kept = instance(data);
        if (kept.ready_) return;
        connection.execute("CREATE DATABASE IF NOT EXISTS `" + kept.name_ +
                           "` CHARACTER SET utf8mb4 COLLATE utf8mb4_bin");
        for (const auto& [table, shape] : shapes(connection, "DATABASE()")) {
            connection.execute("CREATE TABLE " + kept.qualified(table) + " LIKE `" + table + "`");
            connection.execute("INSERT INTO " + kept.qualified(table) + " SELECT * FROM `" + table +
                               "`");
        }
        kept.shapes_ = shapes(connection, "'" + kept.name_ + "'");
        for (const std::string& table : non_empty(connection, kept.name_, kept.shapes_))
            kept.seeded_.insert(table);
        kept.ready_ = true;
    }

    // Whether keep() has made the template.
    static bool ready(const plat::Db_Connect_Data& data) { return instance(data).ready_; }

    // Puts the connection's database back to the template's tables and rows (as_new) or to no
    // tables at all.
    static void restore(plat::Db_Connection& connection, const plat::Db_Connect_Data& data,
                        bool as_new) {
        Server_Database_Template& kept = instance(data);
        // Tests refuse writes with triggers; the shapes below do not see them, so every trigger
        // goes (neither a new database nor the template has any).
        std::vector<std::string> triggers;
        for (auto rows = connection.open_query("SELECT TRIGGER_NAME AS N FROM "
                                               "information_schema.TRIGGERS WHERE "
                                               "TRIGGER_SCHEMA = DATABASE()");
             !rows->eof(); rows->next())
            triggers.push_back(rows->value("N").as_text());
        for (const std::string& trigger : triggers)
            connection.execute("DROP TRIGGER IF EXISTS `" + trigger + "`");
        static const Table_Shapes none;
        const Table_Shapes& wanted = as_new ? kept.shapes_ : none;
        std::vector<std::string> kept_tables;
        for (const auto& [table, shape] : shapes(connection, "DATABASE()")) {
            const auto it = wanted.find(table);
            if (it != wanted.end() && it->second == shape)
                kept_tables.push_back(table);
            else
                connection.execute("DROP TABLE `" + table + "`");
        }
        const std::set<std::string> present(kept_tables.begin(), kept_tables.end());
        for (const std::string& table : non_empty(connection, "", present))
            connection.execute("DELETE FROM `" + table + "`");
        for (const auto& [table, shape] : wanted) {
            if (!present.contains(table))
                connection.execute("CREATE TABLE `" + table + "` LIKE " + kept.qualified(table));
            else if (kept.seeded_.contains(table))
                connection.execute("DELETE FROM `" + table + "`");
            if (kept.seeded_.contains(table))
                connection.execute("INSERT INTO `" + table + "` SELECT * FROM " +
                                   kept.qualified(table));
        }
    }

    ~Server_Database_Template() {
        try {
            plat::Db_Connection server;
            server.open(base_);
            server.execute("DROP DATABASE IF EXISTS `" + fixture_ + "`");
            server.execute("DROP DATABASE IF EXISTS `" + name_ + "`");
        } catch (const std::exception&) {
            // the server is gone already: the private server's folder goes with the build
        }
    }

private:
    explicit Server_Database_Template(const plat::Db_Connect_Data& base)
        : base_(base), fixture_(base.database + "_fx"), name_(base.database + "_new") {
        plat::Db_Connection server;
        server.open(base_);
        server.execute("CREATE DATABASE IF NOT EXISTS `" + fixture_ +
                       "` CHARACTER SET utf8mb4 COLLATE utf8mb4_bin");
    }

    // The fixture's databases of the process (named after the process's own, whose connection
    // data comes first).
    static Server_Database_Template& instance(const plat::Db_Connect_Data& data) {
        static Server_Database_Template kept(data);
        return kept;
    }

    std::string qualified(const std::string& table) const {
        return "`" + name_ + "`.`" + table + "`";
    }

    // Each table's columns (name, type, null, default, collation in their order) and indexes
    // (name, uniqueness, columns in their order) in the schema (an SQL expression).
    static Table_Shapes shapes(plat::Db_Connection& connection, const std::string& schema) {
        Table_Shapes result;
        auto columns = connection.open_query(
            "SELECT TABLE_NAME AS T, GROUP_CONCAT(CONCAT_WS(':', COLUMN_NAME, COLUMN_TYPE, "
            "IS_NULLABLE, IFNULL(COLUMN_DEFAULT, '~'), IFNULL(COLLATION_NAME, '')) ORDER BY "
            "ORDINAL_POSITION SEPARATOR '|') AS S FROM information_schema.COLUMNS WHERE "
            "TABLE_SCHEMA = " +
            schema + " GROUP BY TABLE_NAME");
        for (; !columns->eof(); columns->next())
            result[columns->value("T").as_text()] = columns->value("S").as_text();
        auto indexes = connection.open_query(
            "SELECT TABLE_NAME AS T, GROUP_CONCAT(CONCAT_WS(':', INDEX_NAME, NON_UNIQUE, "
            "COLUMN_NAME) ORDER BY INDEX_NAME, SEQ_IN_INDEX SEPARATOR '|') AS S FROM "
            "information_schema.STATISTICS WHERE TABLE_SCHEMA = " +
            schema + " GROUP BY TABLE_NAME");
        for (; !indexes->eof(); indexes->next())
            result[indexes->value("T").as_text()] += "#" + indexes->value("S").as_text();
        return result;
    }

    // The tables among those named that hold a row, in one query (in the schema, else the
    // connection's database).
    template <typename Names>
    static std::vector<std::string> non_empty(plat::Db_Connection& connection,
                                              const std::string& schema, const Names& tables) {
        std::vector<std::string> result;
        std::string sql;
        for (const auto& entry : tables) {
            const std::string& table = name_of(entry);
            const std::string from =
                schema.empty() ? "`" + table + "`" : "`" + schema + "`.`" + table + "`";
            if (!sql.empty()) sql += " UNION ALL ";
            sql +=
                "SELECT '" + table + "' AS T FROM DUAL WHERE EXISTS (SELECT 1 FROM " + from + ")";
        }
        if (sql.empty()) return result;
        for (auto rows = connection.open_query(sql); !rows->eof(); rows->next())
            result.push_back(rows->value("T").as_text());
        return result;
    }
    static const std::string& name_of(const std::string& name) { return name; }
    static const std::string& name_of(const std::pair<const std::string, std::string>& entry) {
        return entry.first;
    }

    plat::Db_Connect_Data base_;
    std::string fixture_;
    std::string name_;
    Table_Shapes shapes_;
    std::set<std::string> seeded_;
    bool ready_ = false;
};

}  // namespace qzv::test
