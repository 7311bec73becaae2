// The connection engine beside the backends' own C APIs: 100,000 rows inserted in one transaction
// and read back, on SQLite (a temp file) and on MariaDB (the QZV_TEST_MYSQL_* server, when set).
#include <benchmark/benchmark.h>
#include <mysql.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/ratio_report.h"
#include "platform/db/db_connection.h"

using namespace qzv::plat;

namespace {

// Compares a database layer with direct calls to the SQLite and MariaDB client libraries on one
// small table. Each benchmark gets its connection data through connect_or_skip, and the engine's
// connection creates the table before a raw connection touches it. Insert benchmarks recreate the
// table outside the measured time in each iteration; read benchmarks fill it once and then only
// read. The raw and engine functions share the row values and the SQL, so a change to one side
// must be made to the other or the ratios lose their meaning.
constexpr long long row_count = 100000;
const char* const create_sql =
    "CREATE TABLE B_ROWS (ID INTEGER NOT NULL, NAME VARCHAR(40), AMOUNT NUMERIC(15,3))";
const char* const insert_sql = "INSERT INTO B_ROWS (ID, NAME, AMOUNT) VALUES (:ID, :NAME, :AMOUNT)";
// The same statement as insert_sql with positional marks, which both C libraries accept; the order
// of the binds must follow the column list.
const char* const insert_raw = "INSERT INTO B_ROWS (ID, NAME, AMOUNT) VALUES (?, ?, ?)";
const char* const select_sql = "SELECT ID, NAME, AMOUNT FROM B_ROWS";

// The longest name, for row 100,000, has 14 + 6 = 20 characters and fits the 40 of the column.
std::string row_name(long long i) { return "customer name " + std::to_string(i); }
// Runs from 0.25 to 999.25; row 1234 gives 234.25. A quarter is exact in binary, so the casts to
// double lose nothing.
long double row_amount(long long i) { return static_cast<long double>(i % 1000) + 0.25L; }

// Turns an unset variable into an empty text, since a std::string must not be built from a null
// pointer.
std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// The process id keeps two runs at the same time apart, while calls within one run give the same
// path, so the engine and the raw connection open the same file.
std::string sqlite_file() {
    return (std::filesystem::temp_directory_path() /
            ("qzv_db_bench_" + std::to_string(getpid()) + ".sqlite"))
        .string();
}

// Host and port decide whether a server is set; without them d is left as it was. User, password
// and database may be empty. A port that doesn't start with a number makes std::stoi throw.
bool mysql_data(Db_Connect_Data& d) {
    if (env("QZV_TEST_MYSQL_HOST").empty() || env("QZV_TEST_MYSQL_PORT").empty()) return false;
    d.driver = "MYSQL";
    d.server = env("QZV_TEST_MYSQL_HOST");
    d.port = std::stoi(env("QZV_TEST_MYSQL_PORT"));
    d.user = env("QZV_TEST_MYSQL_USER");
    d.password = env("QZV_TEST_MYSQL_PASSWORD");
    d.database = env("QZV_TEST_MYSQL_DATABASE");
    return true;
}

// Any name other than mysql means SQLite.
bool connect_data(const std::string& backend, Db_Connect_Data& d) {
    if (backend == "mysql") return mysql_data(d);
    d.driver = "SQLITE";
    d.database = sqlite_file();
    return true;
}

// Drops a B_ROWS table already in the database, so the MariaDB database named in the environment
// must not hold one worth keeping.
void fresh_table(Db_Connection& db) {
    db.execute("DROP TABLE IF EXISTS B_ROWS");
    db.execute(create_sql);
}

void engine_insert(Db_Connection& db) {
    db.begin();
    for (long long i = 1; i <= row_count; ++i)
        db.execute(insert_sql, {{"ID", i}, {"NAME", row_name(i)}, {"AMOUNT", row_amount(i)}});
    db.commit();
}

// Adds up the id, the length of the name and the amount, so that each column is really fetched and
// converted. Row 1 adds 1 + 15 + 1.25 = 17.25. The raw readers compute the same sum.
long double engine_read(Db_Connection& db, Db_Read read) {
    long double total = 0;
    auto r = db.open_query(select_sql, {}, read);
    for (; !r->eof(); r->next())
        total += static_cast<long double>(r->value(0).as_integer()) +
                 static_cast<long double>(r->value(1).as_text().size()) + r->value(2).as_number();
    return total;
}

// ---- raw SQLite ----

void raw_sqlite_insert(sqlite3* db) {
    // IMMEDIATE takes the write lock at the start instead of at the first insert.
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    // Prepared once per call and reused for all rows. It happens after fresh_table has recreated
    // the table, so the statement fits the current one.
    sqlite3_prepare_v2(db, insert_raw, -1, &st, nullptr);
    for (long long i = 1; i <= row_count; ++i) {
        const std::string name = row_name(i);
        sqlite3_bind_int64(st, 1, i);
        // SQLITE_STATIC tells SQLite not to copy the text, so name must live until the step is
        // done; it does, as it lasts for the whole loop pass.
        sqlite3_bind_text(st, 2, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
        sqlite3_bind_double(st, 3, static_cast<double>(row_amount(i)));
        if (sqlite3_step(st) != SQLITE_DONE) std::abort();
        // A stepped statement must be reset before new values can be bound to it.
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
}

long double raw_sqlite_read(sqlite3* db) {
    long double total = 0;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, select_sql, -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) {
        // The column pointer is valid only until the next step. Copying into a string also matches
        // the text that engine_read gets for each row.
        const std::string name(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)),
                               static_cast<std::size_t>(sqlite3_column_bytes(st, 1)));
        total += static_cast<long double>(sqlite3_column_int64(st, 0)) +
                 static_cast<long double>(name.size()) +
                 static_cast<long double>(sqlite3_column_double(st, 2));
    }
    sqlite3_finalize(st);
    return total;
}

// ---- raw MariaDB ----

// Opened as the engine opens its connections: the same client flag and the same isolation level.
MYSQL* raw_mysql_connect(const Db_Connect_Data& d) {
    MYSQL* db = mysql_init(nullptr);
    mysql_optionsv(db, MYSQL_SET_CHARSET_NAME, "utf8mb4");
    if (!mysql_real_connect(db, d.server.c_str(), d.user.c_str(), d.password.c_str(),
                            d.database.c_str(), static_cast<unsigned>(d.port), nullptr,
                            CLIENT_FOUND_ROWS))
        std::abort();
    if (mysql_query(db, "SET SESSION TRANSACTION ISOLATION LEVEL READ UNCOMMITTED") != 0)
        std::abort();
    return db;
}

void raw_mysql_insert(MYSQL* db) {
    mysql_query(db, "START TRANSACTION");
    MYSQL_STMT* st = mysql_stmt_init(db);
    mysql_stmt_prepare(st, insert_raw, std::char_traits<char>::length(insert_raw));
    for (long long i = 1; i <= row_count; ++i) {
        std::string name = row_name(i);
        double amount = static_cast<double>(row_amount(i));
        unsigned long length = name.size();
        // Zeroing the binds leaves their optional pointers null, which marks the values as not
        // NULL. The binds hold addresses, so i, name, length and amount must stay alive until the
        // execute below.
        MYSQL_BIND b[3] = {};
        b[0].buffer_type = MYSQL_TYPE_LONGLONG;
        b[0].buffer = &i;
        b[1].buffer_type = MYSQL_TYPE_STRING;
        b[1].buffer = name.data();
        b[1].length = &length;
        b[2].buffer_type = MYSQL_TYPE_DOUBLE;
        b[2].buffer = &amount;
        mysql_stmt_bind_param(st, b);
        if (mysql_stmt_execute(st) != 0) std::abort();
    }
    mysql_stmt_close(st);
    mysql_commit(db);
}

long double raw_mysql_read(MYSQL* db) {
    MYSQL_STMT* st = mysql_stmt_init(db);
    mysql_stmt_prepare(st, select_sql, std::char_traits<char>::length(select_sql));
    mysql_stmt_execute(st);
    long long id = 0;
    // Both buffers are larger than the columns can need: 40 characters of at most 4 bytes make
    // 160, and 15 digits with sign and point make 17. A cut value would make the fetch return
    // something other than 0 and end the loop early.
    char name[256];
    char amount[64];
    unsigned long name_length = 0, amount_length = 0;
    MYSQL_BIND b[3] = {};
    b[0].buffer_type = MYSQL_TYPE_LONGLONG;
    b[0].buffer = &id;
    b[1].buffer_type = MYSQL_TYPE_STRING;
    b[1].buffer = name;
    b[1].buffer_length = sizeof name;
    b[1].length = &name_length;
    // The decimal is taken as text and parsed with strtold below, which keeps the digits as the
    // server sends them.
    b[2].buffer_type = MYSQL_TYPE_STRING;
    b[2].buffer = amount;
    b[2].buffer_length = sizeof amount;
    b[2].length = &amount_length;
    mysql_stmt_bind_result(st, b);
    long double total = 0;
    // Each fetch overwrites the bound variables with the next row. The result isn't stored on the
    // client first, so rows are read from the connection as they are needed. The lengths mark
    // where each text ends.
    while (mysql_stmt_fetch(st) == 0) {
        const std::string text(name, name_length);
        total += static_cast<long double>(id) + static_cast<long double>(text.size()) +
                 std::strtold(std::string(amount, amount_length).c_str(), nullptr);
    }
    // Closing also ends the result, which must happen before the connection can take another
    // command.
    mysql_stmt_close(st);
    return total;
}

// ---- benchmarks ----

// The connection data of the backend; false (and the benchmark skipped) without a server.
bool connect_or_skip(benchmark::State& state, const std::string& backend, Db_Connect_Data& d) {
    if (connect_data(backend, d)) return true;
    state.SkipWithError("QZV_TEST_MYSQL_* is not set");
    return false;
}

// A connection through the backend's own C API, closed at the end of the benchmark.
struct Raw_Connection {
    Raw_Connection(const std::string& backend, const Db_Connect_Data& d) {
        // The engine opens SQLite without the library's mutexes, so the raw side does too.
        if (backend == "sqlite") {
            // The flags don't include creation, so the file must already exist. The benchmarks
            // open the engine's connection on the same path first.
            if (sqlite3_open_v2(d.database.c_str(), &lite,
                                SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
                std::abort();
            // Waits up to five seconds for a lock held by the engine's connection to the same file
            // instead of failing at once.
            sqlite3_busy_timeout(lite, 5000);
        } else {
            my = raw_mysql_connect(d);
        }
    }
    ~Raw_Connection() {
        if (lite) sqlite3_close(lite);
        if (my) mysql_close(my);
    }
    sqlite3* lite = nullptr;
    MYSQL* my = nullptr;
};

void BM_Engine_Insert(benchmark::State& state, const std::string& backend) {
    Db_Connect_Data d;
    if (!connect_or_skip(state, backend, d)) return;
    Db_Connection db;
    db.open(d);
    for (auto _ : state) {
        // Dropping and creating the table is not timed, and each iteration starts with an empty
        // one.
        state.PauseTiming();
        fresh_table(db);
        state.ResumeTiming();
        engine_insert(db);
    }
    db.close();
    // The file can go only after the connection is closed. On MariaDB the table stays until the
    // next fresh_table.
    if (backend == "sqlite") std::filesystem::remove(d.database);
}

// Two connections work together: setup recreates the table through the engine, and raw does the
// timed insert.
void BM_Raw_Insert(benchmark::State& state, const std::string& backend) {
    Db_Connect_Data d;
    if (!connect_or_skip(state, backend, d)) return;
    Db_Connection setup;
    setup.open(d);
    {
        // The inner block closes the raw connection before setup closes and the file is removed.
        const Raw_Connection raw(backend, d);
        for (auto _ : state) {
            state.PauseTiming();
            fresh_table(setup);
            state.ResumeTiming();
            if (raw.lite)
                raw_sqlite_insert(raw.lite);
            else
                raw_mysql_insert(raw.my);
        }
    }
    setup.close();
    if (backend == "sqlite") std::filesystem::remove(d.database);
}

enum class Reader { engine, engine_forward, raw };

// The read benchmarks read the same table, filled once by the engine: through the engine keeping
// every row (navigable), through the engine reading forward only (the same work as the raw read),
// and with the backend's own API.
void BM_Read(benchmark::State& state, const std::string& backend, Reader reader) {
    Db_Connect_Data d;
    if (!connect_or_skip(state, backend, d)) return;
    Db_Connection db;
    db.open(d);
    fresh_table(db);
    engine_insert(db);
    {
        std::unique_ptr<Raw_Connection> raw;
        if (reader == Reader::raw) raw = std::make_unique<Raw_Connection>(backend, d);
        for (auto _ : state) {
            long double total =
                raw ? (raw->lite ? raw_sqlite_read(raw->lite) : raw_mysql_read(raw->my))
                    : engine_read(db, reader == Reader::engine ? Db_Read::navigable
                                                               : Db_Read::forward_only);
            benchmark::DoNotOptimize(total);
        }
    }
    db.close();
    if (backend == "sqlite") std::filesystem::remove(d.database);
}

// The second argument becomes the end of the benchmark's name, here BM_Engine_Insert/sqlite, which
// main uses to find it.
BENCHMARK_CAPTURE(BM_Engine_Insert, sqlite, std::string("sqlite"))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_Raw_Insert, sqlite, std::string("sqlite"))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_Read, sqlite_engine, std::string("sqlite"), Reader::engine)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_Read, sqlite_engine_forward, std::string("sqlite"), Reader::engine_forward)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_Read, sqlite_raw, std::string("sqlite"), Reader::raw)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
// Registered whether or not a server is set; that is decided when the benchmark runs.
BENCHMARK_CAPTURE(BM_Engine_Insert, mysql, std::string("mysql"))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_Raw_Insert, mysql, std::string("mysql"))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_Read, mysql_engine, std::string("mysql"), Reader::engine)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_Read, mysql_engine_forward, std::string("mysql"), Reader::engine_forward)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_Read, mysql_raw, std::string("mysql"), Reader::raw)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

// Each entry divides an engine benchmark by its raw counterpart. Both read modes are set against
// the same raw read, so the gap between their ratios is the cost of keeping the rows navigable.
int main(int argc, char** argv) {
    return qzv::bench::Run_With_Ratios(
        argc, argv,
        {{"SQLite insert", "BM_Engine_Insert/sqlite", "BM_Raw_Insert/sqlite"},
         {"SQLite read forward", "BM_Read/sqlite_engine_forward", "BM_Read/sqlite_raw"},
         {"SQLite read navigable", "BM_Read/sqlite_engine", "BM_Read/sqlite_raw"},
         {"MariaDB insert", "BM_Engine_Insert/mysql", "BM_Raw_Insert/mysql"},
         {"MariaDB read forward", "BM_Read/mysql_engine_forward", "BM_Read/mysql_raw"},
         {"MariaDB read navigable", "BM_Read/mysql_engine", "BM_Read/mysql_raw"}});
}
