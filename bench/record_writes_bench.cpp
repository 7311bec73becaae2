// Generic saves beside raw prepared INSERTs: 100,000 Save_Std_Rec calls (a read by key, then an
// insert with the audit columns) in one session transaction on SQLite, and 100,000 INSERTs of
// the same columns through the SQLite C API in one transaction; and, as the fair baseline of a
// save, a raw read by key before each raw insert.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "bench/ratio_report.h"
#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "data/db_connections.h"
#include "data/physical_table_names.h"
#include "data/record_writes.h"
#include "data/sessions.h"
#include "data/table_registry.h"
#include "platform/db/db_connection.h"

using namespace qzv;

namespace {

// 100,000 rows; QZV_BENCH_ROWS sets fewer for a run under a profiler such as callgrind.
const int row_count = [] {
    const char* rows = std::getenv("QZV_BENCH_ROWS");
    return rows != nullptr && std::atoi(rows) > 0 ? std::atoi(rows) : 100000;
}();

const char* const columns =
    " (S_SERIAL VARCHAR(60), CODE VARCHAR(40), NAME VARCHAR(80), QTY NUMERIC(15,3), "
    "MODULE_ID VARCHAR(10), COMP_ID VARCHAR(10), LAST_DATE VARCHAR(10), USER_ID VARCHAR(20), "
    "LAST_USER VARCHAR(20), SENT VARCHAR(1), ADD_TIME VARCHAR(20), ADD_DATE VARCHAR(10))";

plat::Db_Connect_Data sqlite_data(const std::string& file) {
    plat::Db_Connect_Data data;
    data.driver = "SQLITE";
    data.database = file;
    return data;
}

std::string db_file() {
    return (std::filesystem::temp_directory_path() /
            ("qzv_records_bench_" + std::to_string(getpid()) + ".sqlite"))
        .string();
}

void BM_Save_Std_Rec(benchmark::State& state) {
    const std::string file = db_file();
    Core_Start();
    Main_Data().SetDBE(dbeFDAC);
    Table_Registry_Start();
    Sessions_Start();
    const std::string sid = Default_Session_Id();
    Set_Session_Comp_Id(sid, "001");
    Set_Session_User_Id(sid, "U1");
    Set_Session_Path(sid, std::filesystem::temp_directory_path().string() + "/");
    Get_Basic_Session(sid)->session_native_driver = "SQLITE";
    auto declarations = New_Table_Declarations();
    Add_Table_Declaration(*declarations,
                          {.Name = "B_SAVE", .DB_Type = DATA_DB_TYPE, .Table_Id = "BS1"});
    auto module = std::make_unique<O_Table_Module>("DS", *declarations);
    const std::string phys = Get_Table_Phys_Name(sid, Table_Info_By_Name("B_SAVE"));
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove(file);
        {
            plat::Db_Connection setup;
            setup.open(sqlite_data(file));
            setup.execute("CREATE TABLE " + phys + columns);
            setup.execute("CREATE INDEX " + phys + "_K ON " + phys + " (CODE)");
        }
        O_DB_Info db;
        db.set_comp_id("001");
        db.set_Driver_Name("SQLITE");
        db.set_SQL_DB_Name(file);
        db.set_DB_Type(DATA_DB_TYPE);
        Set_Session_Force_DB_Info(sid, &db);
        state.ResumeTiming();

        Start_Session_Transaction(sid);
        for (int i = 0; i < row_count; ++i) {
            O_Flds keys;
            keys.Add_Text_Fld("CODE", std::string("C").append(std::to_string(i)));
            O_Flds set;
            set.Add_Text_Fld("NAME", "customer name " + std::to_string(i));
            set.Add_Num_Fld("QTY", i % 1000);
            if (Save_Std_Rec(sid, "DS", "B_SAVE", set, keys) != 0) state.SkipWithError("save");
        }
        if (End_Session_Transaction(sid) != 0) state.SkipWithError("commit");

        state.PauseTiming();
        Clear_Session_Force_DB_Info(sid);
        db.Force_Close_DB();
        Free_Engine_Connections();
        state.ResumeTiming();
    }
    module.reset();
    Sessions_End();
    Table_Registry_End();
    Core_End();
    std::filesystem::remove(file);
    state.SetItemsProcessed(state.iterations() * row_count);
}
BENCHMARK(BM_Save_Std_Rec)->Unit(benchmark::kMillisecond)->Iterations(1);

// ---- The raw side: the SQLite C API, opened as the engine opens its connections

struct Raw_Db {
    sqlite3* db = nullptr;
    sqlite3_stmt* insert = nullptr;
    sqlite3_stmt* read = nullptr;
    ~Raw_Db() {
        sqlite3_finalize(insert);
        sqlite3_finalize(read);
        sqlite3_close(db);
    }
};

void Raw_Exec(sqlite3* db, const std::string& sql) {
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) std::abort();
}

sqlite3_stmt* Raw_Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) std::abort();
    return st;
}

// A new database file with the empty table B_RAW and its key index, the insert of all the
// columns a save writes and the read by key of all columns, both prepared.
std::unique_ptr<Raw_Db> Fresh_Raw_Db(const std::string& file) {
    std::filesystem::remove(file);
    auto raw = std::make_unique<Raw_Db>();
    if (sqlite3_open_v2(file.c_str(), &raw->db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK)
        std::abort();
    sqlite3_busy_timeout(raw->db, 5000);
    Raw_Exec(raw->db, std::string("CREATE TABLE B_RAW") + columns);
    Raw_Exec(raw->db, "CREATE INDEX B_RAW_K ON B_RAW (CODE)");
    raw->insert = Raw_Prepare(raw->db,
                              "INSERT INTO B_RAW (S_SERIAL, CODE, NAME, QTY, MODULE_ID, COMP_ID, "
                              "LAST_DATE, USER_ID, LAST_USER, SENT, ADD_TIME, ADD_DATE) VALUES "
                              "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    raw->read = Raw_Prepare(raw->db, "SELECT A.* FROM B_RAW A WHERE CODE = ?");
    return raw;
}

// The text must outlive the statement's next step.
void Bind_Text(sqlite3_stmt* st, int n, std::string_view text) {
    sqlite3_bind_text(st, n, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

// A serial as wide as the system's: the user id, then 11 characters that differ per row.
std::string Raw_Serial(int i) {
    std::string digits = std::to_string(i);
    return std::string("U1").append(11 - digits.size(), '0').append(digits);
}

// The row a save writes.
void Raw_Insert(const Raw_Db& raw, int i, const std::string& code) {
    const std::string serial = Raw_Serial(i);
    const std::string name = "customer name " + std::to_string(i);
    sqlite3_stmt* st = raw.insert;
    Bind_Text(st, 1, serial);
    Bind_Text(st, 2, code);
    Bind_Text(st, 3, name);
    sqlite3_bind_int64(st, 4, i % 1000);
    Bind_Text(st, 5, "DS");
    Bind_Text(st, 6, "001");
    Bind_Text(st, 7, "2026-12-13");
    Bind_Text(st, 8, "U1");
    Bind_Text(st, 9, "U1");
    Bind_Text(st, 10, "0");
    Bind_Text(st, 11, "12:00:00");
    Bind_Text(st, 12, "2026-12-13");
    if (sqlite3_step(st) != SQLITE_DONE) std::abort();
    sqlite3_reset(st);
}

void BM_Raw_Prepared_Insert(benchmark::State& state) {
    const std::string file = db_file();
    for (auto _ : state) {
        state.PauseTiming();
        const auto raw = Fresh_Raw_Db(file);
        state.ResumeTiming();
        Raw_Exec(raw->db, "BEGIN IMMEDIATE");
        for (int i = 0; i < row_count; ++i)
            Raw_Insert(*raw, i, std::string("C").append(std::to_string(i)));
        Raw_Exec(raw->db, "COMMIT");
    }
    std::filesystem::remove(file);
    state.SetItemsProcessed(state.iterations() * row_count);
}
BENCHMARK(BM_Raw_Prepared_Insert)->Unit(benchmark::kMillisecond)->Iterations(1);

// The fair baseline of a save: the read by key of all columns (finding no row), then the
// insert, both as prepared statements.
void BM_Raw_Read_And_Insert(benchmark::State& state) {
    const std::string file = db_file();
    for (auto _ : state) {
        state.PauseTiming();
        const auto raw = Fresh_Raw_Db(file);
        state.ResumeTiming();
        Raw_Exec(raw->db, "BEGIN IMMEDIATE");
        for (int i = 0; i < row_count; ++i) {
            const std::string code = std::string("C").append(std::to_string(i));
            Bind_Text(raw->read, 1, code);
            if (sqlite3_step(raw->read) != SQLITE_DONE) state.SkipWithError("found");
            sqlite3_reset(raw->read);
            Raw_Insert(*raw, i, code);
        }
        Raw_Exec(raw->db, "COMMIT");
    }
    std::filesystem::remove(file);
    state.SetItemsProcessed(state.iterations() * row_count);
}
BENCHMARK(BM_Raw_Read_And_Insert)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    return qzv::bench::Run_With_Ratios(
        argc, argv,
        {{"Save beside raw insert", "BM_Save_Std_Rec", "BM_Raw_Prepared_Insert"},
         {"Save beside raw read+insert", "BM_Save_Std_Rec", "BM_Raw_Read_And_Insert"}});
}
