// Bringing the tables of an existing database up to their declarations at each start.
#include "db/schema_upgrade.h"

#include <algorithm>
#include <exception>
#include <map>
#include <optional>
#include <set>

#include "core/basic_sessions.h"
#include "core/db_kinds.h"
#include "core/numbers.h"
#include "core/sql_pieces.h"
#include "core/system_params.h"
#include "core/text_basics.h"
#include "data/db_connections.h"
#include "data/table_connections.h"
#include "data/table_registry.h"
#include "data/transactions.h"
#include "db/new_database.h"
#include "db/system_tables.h"
#include "platform/db/db_connection.h"

namespace qzv {

namespace {

// The doubled keys a problem line names at most.
constexpr int Doubled_Shown = 5;

// The indexes of one table by upper-cased name, each with whether it is unique.
using T_Stored_Indexes = std::map<std::string, bool>;
// Those of every table of a database, by upper-cased table name.
using T_Database_Indexes = std::map<std::string, T_Stored_Indexes>;

// One upgrade: the tables' database connections, with the indexes each one holds as read once
// from its catalogue (none when it could not be read: every index is then made if missing), and
// what could not be done.
struct T_Upgrade_Run {
    std::string session_id;
    std::map<const O_DB_Info*, std::optional<T_Database_Indexes>> indexes;
    // Each database's tables, read once: the run adds columns and indexes, never tables.
    std::map<const O_DB_Info*, std::set<std::string>> tables;
    std::vector<std::string> problems;
};

std::string Upgrade_Kind(const O_DB_Info& db) { return Driver_Kind_Name(db.Native_Driver_Name()); }

// Runs one statement: "" when it ran, else the database's message (logged with what was meant).
std::string Run_Upgrade_Statement(T_Upgrade_Run& run, O_DB_Info& db, const std::string& sql,
                                  const std::string& what) {
    plat::Db_Connection* connection = db.connection();
    if (!connection) return "no connection";
    try {
        connection->execute(sql);
        return {};
    } catch (const std::exception& e) {
        Log_DB_Error(run.session_id, what, e.what());
        return e.what();
    }
}

// Every index of the database from its own catalogue; nothing when it cannot be read.
std::optional<T_Database_Indexes> Read_Database_Indexes(O_DB_Info& db) {
    plat::Db_Connection* connection = db.connection();
    if (!connection) return std::nullopt;
    const std::string sql =
        Upgrade_Kind(db) == "MYSQL"
            ? "SELECT TABLE_NAME AS TBL, INDEX_NAME AS IDX, MIN(NON_UNIQUE) AS NU "
              "FROM information_schema.STATISTICS WHERE TABLE_SCHEMA = DATABASE() "
              "GROUP BY TABLE_NAME, INDEX_NAME"
            : "SELECT m.name AS TBL, il.name AS IDX, 1 - il.\"unique\" AS NU "
              "FROM sqlite_master AS m JOIN pragma_index_list(m.name) AS il "
              "WHERE m.type = 'table'";
    T_Database_Indexes indexes;
    try {
        for (auto r = connection->open_query(sql); !r->eof(); r->next())
            indexes[Upper_Text(r->value("TBL").as_text())][Upper_Text(r->value("IDX").as_text())] =
                r->value("NU").as_integer() == 0;
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return indexes;
}

// The stored indexes of the table; nil when the catalogue could not be read.
const T_Stored_Indexes* Stored_Indexes_Of(T_Upgrade_Run& run, O_DB_Info& db,
                                          const std::string& phys) {
    auto found = run.indexes.find(&db);
    if (found == run.indexes.end())
        found = run.indexes.emplace(&db, Read_Database_Indexes(db)).first;
    if (!found->second) return nullptr;
    static const T_Stored_Indexes none;
    const auto table = found->second->find(Upper_Text(phys));
    return table == found->second->end() ? &none : &table->second;
}

// The columns of the index line joined by ", ", each quoted for the kind.
std::string Index_Column_List(const T_Index_Line& index, const std::string& kind,
                              std::string_view separator) {
    std::string list;
    for (const Text_Line& column : index.Columns)
        list += (list.empty() ? "" : std::string(separator)) + Quote_Column_Name(kind, column.text);
    return list;
}

// The query that lists the values the rows of the table repeat in the index's columns (rows
// with a NULL in them do not count: a unique index takes any number of those), the most
// repeated first.
std::string Doubled_Keys_Sql(const std::string& phys, const T_Index_Line& index,
                             const std::string& kind) {
    const std::string columns = Index_Column_List(index, kind, ", ");
    return "SELECT " + columns + ", COUNT(*) AS ROWS_WITH_KEY FROM " + phys + " WHERE " +
           Index_Column_List(index, kind, " IS NOT NULL AND ") + " IS NOT NULL GROUP BY " +
           columns + " HAVING COUNT(*) > 1 ORDER BY COUNT(*) DESC, " + columns;
}

// The repeated keys as "COL='value', COL='value' (n rows)", the first few; empty when none (or
// they cannot be read).
std::vector<std::string> Doubled_Keys(O_DB_Info& db, const std::string& sql,
                                      const T_Index_Line& index) {
    std::vector<std::string> keys;
    plat::Db_Connection* connection = db.connection();
    if (!connection) return keys;
    try {
        for (auto r = connection->open_query(sql + " LIMIT " + std::to_string(Doubled_Shown + 1));
             !r->eof(); r->next()) {
            std::string key;
            for (int i = 0; i < index.Columns.count(); ++i)
                key += (i > 0 ? ", " : "") + index.Columns[i] + "='" +
                       r->value(static_cast<std::size_t>(i)).as_text() + "'";
            keys.push_back(key + " (" + r->value("ROWS_WITH_KEY").as_text() + " rows)");
        }
    } catch (const std::exception&) {
        keys.clear();
    }
    return keys;
}

// After the unique index was refused: the doubled keys named in the error log and among the
// problems, with the query that finds them; without doubled keys, the database's refusal.
void Report_Unique_Refused(T_Upgrade_Run& run, O_DB_Info& db, const T_System_Table& table,
                           const std::string& phys, const T_Index_Line& index,
                           const std::string& refusal) {
    const std::string kind = Upgrade_Kind(db);
    const std::string sql = Doubled_Keys_Sql(phys, index, kind);
    const std::vector<std::string> keys = Doubled_Keys(db, sql, index);
    const std::string columns = Index_Column_List(index, "", ";");
    std::string line = "The table " + std::string(table.Name) + " (" + phys + ") ";
    if (keys.empty()) {
        line += "did not take its unique index on " + columns + ": " + refusal;
    } else {
        line += "has rows that repeat its unique key " + columns + ": ";
        for (std::size_t i = 0; i < keys.size() && i < Doubled_Shown; ++i)
            line += (i > 0 ? "; " : "") + keys[i];
        if (keys.size() > Doubled_Shown) line += "; ...";
        line +=
            ". The unique index is not made until they are corrected or removed; they are "
            "listed by " +
            sql;
    }
    Log_DB_Error(run.session_id, "Unique Index " + phys, line);
    run.problems.push_back(line);
}

std::string Drop_Index_Sql(const std::string& phys, const std::string& name,
                           const std::string& kind) {
    return "DROP INDEX " + name + (kind == "MYSQL" ? " ON " + phys : "");
}

// Makes the declared index where it is missing or differs from the stored one in being unique.
// A unique index over rows that repeat its key is refused: it is reported, and a plain index of
// the same columns stays (or is made) so that lookups keep it.
void Upgrade_Index(T_Upgrade_Run& run, O_DB_Info& db, const T_System_Table& table,
                   const std::string& phys, const std::string& line,
                   const T_Stored_Indexes* stored) {
    const std::string kind = Upgrade_Kind(db);
    const T_Index_Line index = Parse_Index_Line(line);
    const std::string name = Index_Name(phys, line);
    const std::string what = "Create Index " + phys;
    std::optional<bool> stored_unique;
    if (stored != nullptr)
        if (const auto it = stored->find(Upper_Text(name)); it != stored->end())
            stored_unique = it->second;
    if (stored_unique && *stored_unique == index.Unique) return;
    // A plain index of the same name: kept while stored rows repeat the key.
    if (stored_unique && index.Unique) {
        const std::string doubled = Doubled_Keys_Sql(phys, index, kind);
        if (!Doubled_Keys(db, doubled, index).empty()) {
            Report_Unique_Refused(run, db, table, phys, index, "");
            return;
        }
    }
    if (stored_unique &&
        !Run_Upgrade_Statement(run, db, Drop_Index_Sql(phys, name, kind), "Drop Index " + phys)
             .empty())
        return;
    const std::string refusal =
        Run_Upgrade_Statement(run, db, Get_Create_Index_Text(phys, line, kind, true), what);
    if (refusal.empty()) return;
    if (!index.Unique) {
        run.problems.push_back("The table " + std::string(table.Name) + " (" + phys +
                               ") did not take its index " + name + ": " + refusal);
        return;
    }
    Report_Unique_Refused(run, db, table, phys, index, refusal);
    std::string plain = line;
    plain.erase(0, plain.find_first_not_of(' '));
    plain.erase(0, std::string_view("UNIQUE ").size());
    Run_Upgrade_Statement(run, db, Get_Create_Index_Text(phys, plain, kind, true), what);
}

// Columns that take over what an older database kept in another column: when the start adds
// one, it is filled from that column once. The item's second tax rate was kept in WEIGHT_FACTOR.
struct T_Column_Origin {
    std::string_view Table, Column, From;
};
constexpr T_Column_Origin Column_Origins[] = {{"ST_ITEM_TBL", "TAX_2_PERCENT", "WEIGHT_FACTOR"}};

void Fill_Added_Column(T_Upgrade_Run& run, O_DB_Info& db, const T_System_Table& table,
                       const std::string& phys, const std::string& name,
                       const std::vector<std::string>& names) {
    for (const T_Column_Origin& origin : Column_Origins) {
        if (origin.Table != table.Name || origin.Column != name) continue;
        if (std::find(names.begin(), names.end(), origin.From) == names.end()) continue;
        Run_Upgrade_Statement(run, db,
                              "UPDATE " + phys + " SET " + name + " = " + std::string(origin.From),
                              "Fill Column " + phys);
    }
}

// ALTER TABLE ADD of each declared column the table lacks (names: its columns, upper-cased,
// which gain the ones added), one statement per column as every kind takes it: a form that
// saves a column declared after the database was made finds it. A refusal is logged and the
// other columns are still tried.
void Add_Missing_Columns(T_Upgrade_Run& run, O_DB_Info& db, const T_System_Table& table,
                         std::vector<std::string>& names) {
    const std::string phys = System_Table_Phys_Name(run.session_id, table.Name);
    const std::string kind = Upgrade_Kind(db);
    for (const Text_Line& line : Table_Column_Lines(table)) {
        const std::string name = Trim_Upper_Text(line.text.substr(0, line.text.find(';')));
        if (name.empty() || std::find(names.begin(), names.end(), name) != names.end()) continue;
        const Text_Lines column = Get_Create_Table_Columns(Text_Lines{line.text}, kind);
        if (column.empty()) continue;
        if (Run_Upgrade_Statement(run, db, "ALTER TABLE " + phys + " ADD " + column[0],
                                  "Add Column " + phys)
                .empty()) {
            Fill_Added_Column(run, db, table, phys, name, names);
            names.push_back(name);
        }
    }
}

// On MariaDB, each declared ASCII column that the table keeps in another character set or
// narrower than declared is made as declared (its values kept): a code that grows with the tree
// is never cut by an older, narrower column. The rows are rebuilt with the DYNAMIC format, whose
// index keys take the column whole.
void Widen_Ascii_Columns(T_Upgrade_Run& run, O_DB_Info& db, const T_System_Table& table) {
    if (Upgrade_Kind(db) != "MYSQL") return;
    plat::Db_Connection* connection = db.connection();
    if (!connection) return;
    const std::string phys = System_Table_Phys_Name(run.session_id, table.Name);
    for (const Text_Line& line : Table_Column_Lines(table)) {
        const Text_Lines parts = Split_Semicolon_Text(line.text);
        if (parts.count() < 3 || !Is_Ascii_Column_Type(parts[1])) continue;
        const std::string name = Trim_Upper_Text(parts[0]);
        try {
            auto r = connection->open_query(
                "SELECT CHARACTER_SET_NAME AS CS, CHARACTER_MAXIMUM_LENGTH AS LEN "
                "FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = DATABASE() "
                "AND TABLE_NAME = :T AND COLUMN_NAME = :C",
                {{"T", phys}, {"C", name}});
            if (r->eof() || (Upper_Text(r->value("CS").as_text()) == "ASCII" &&
                             r->value("LEN").as_integer() >= Text_To_Int(parts[2])))
                continue;
        } catch (const std::exception&) {
            continue;
        }
        const Text_Lines column = Get_Create_Table_Columns(Text_Lines{line.text}, "MYSQL");
        const std::string refusal = Run_Upgrade_Statement(
            run, db, "ALTER TABLE " + phys + " MODIFY " + column[0] + ", ROW_FORMAT=DYNAMIC",
            "Widen Column " + phys);
        if (!refusal.empty())
            run.problems.push_back(
                "The column " + name + " of the table " + std::string(table.Name) + " (" + phys +
                ") was not made as declared (" + parts[2] + " ASCII characters): " + refusal);
    }
}

// On MariaDB, each number column that an older database made as single-precision FLOAT is made
// DOUBLE (its values kept), so that amounts are no longer cut to seven digits.
void Widen_Float_Columns(T_Upgrade_Run& run, O_DB_Info& db, const T_System_Table& table) {
    if (Upgrade_Kind(db) != "MYSQL") return;
    plat::Db_Connection* connection = db.connection();
    if (!connection) return;
    const std::string phys = System_Table_Phys_Name(run.session_id, table.Name);
    std::vector<std::string> floats;
    try {
        auto r = connection->open_query(
            "SELECT COLUMN_NAME AS C FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = "
            "DATABASE() AND TABLE_NAME = :T AND DATA_TYPE = 'float'",
            {{"T", phys}});
        for (; !r->eof(); r->next()) floats.push_back(Upper_Text(r->value("C").as_text()));
    } catch (const std::exception&) {
        return;
    }
    for (const Text_Line& line : Table_Column_Lines(table)) {
        const std::string name = Trim_Upper_Text(line.text.substr(0, line.text.find(';')));
        if (std::find(floats.begin(), floats.end(), name) == floats.end()) continue;
        const Text_Lines column = Get_Create_Table_Columns(Text_Lines{line.text}, "MYSQL");
        if (column.empty()) continue;
        const std::string refusal = Run_Upgrade_Statement(
            run, db, "ALTER TABLE " + phys + " MODIFY " + column[0], "Widen Number " + phys);
        if (!refusal.empty())
            run.problems.push_back("The number column " + name + " of the table " +
                                   std::string(table.Name) + " (" + phys +
                                   ") is still single precision: " + refusal);
    }
}

}  // namespace

std::vector<std::string> Upgrade_System_Indexes(std::string_view session_id) {
    T_Upgrade_Run run{std::string(session_id), {}, {}, {}};
    if (Get_Session_Main_Params(session_id).Replication() == Logic_True) return {};
    for (const T_System_Table& table : System_Table_Defs()) {
        if (table.Columns.empty()) continue;
        O_DB_Info* db = Get_Table_DB_Info(session_id, Table_Info_By_Name(table.Name));
        if (!db || !Creates_Index_If_Missing(Upgrade_Kind(*db))) continue;
        auto tables = run.tables.find(db);
        if (tables == run.tables.end())
            tables = run.tables.emplace(db, Database_Table_Names(*db)).first;
        if (!tables->second.contains(Upper_Text(System_Table_Phys_Name(session_id, table.Name))))
            continue;
        plat::Db_Connection* connection = db->connection();
        if (!connection) continue;
        const std::string phys = System_Table_Phys_Name(session_id, table.Name);
        std::vector<std::string> names;
        try {
            for (const plat::Table_Column& column : connection->table_columns(phys))
                names.push_back(Upper_Text(column.name));
        } catch (const std::exception& e) {
            Log_DB_Error(session_id, "Upgrade Indexes " + std::string(table.Name), e.what());
            continue;
        }
        Add_Missing_Columns(run, *db, table, names);
        Widen_Ascii_Columns(run, *db, table);
        Widen_Float_Columns(run, *db, table);
        const T_Stored_Indexes* stored = Stored_Indexes_Of(run, *db, phys);
        for (const Text_Line& line : Table_Index_Lines(table)) {
            bool present = true;
            for (const Text_Line& column : Parse_Index_Line(line.text).Columns)
                present =
                    present && std::find(names.begin(), names.end(), column.text) != names.end();
            if (present) Upgrade_Index(run, *db, table, phys, line.text, stored);
        }
    }
    return std::move(run.problems);
}

}  // namespace qzv
