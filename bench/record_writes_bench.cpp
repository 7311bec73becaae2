// Generic saves beside raw prepared INSERTs: 100,000 Save_Std_Rec calls (a read by key, then an
// insert with the audit columns) in one session transaction on SQLite, and 100,000 INSERTs of
// the same columns through the connection engine in one transaction; and, as the fair baseline
// of a save, a raw read by key before each raw insert.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "data/db_connections.h"
#include "data/physical_table_names.h"
#include "data/record_writes.h"
#include "data/sessions.h"
#include "data/table_registry.h"
#include "platform/db/db_connection.h"
#include "bench/ratio_report.h"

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

// The row a save writes, inserted with one prepared statement of all its columns.
void Raw_Insert(plat::Db_Connection& db, int i, const std::string& code) {
    static const std::string sql =
        "INSERT INTO B_RAW (S_SERIAL, CODE, NAME, QTY, MODULE_ID, COMP_ID, LAST_DATE, "
        "USER_ID, LAST_USER, SENT, ADD_TIME, ADD_DATE) VALUES (:S, :C, :N, :Q, :M, :P, :D, "
        ":U, :L, :X, :T, :A)";
    db.execute(sql, {{"S", std::string("S").append(std::to_string(i))},
                     {"C", code},
                     {"N", "customer name " + std::to_string(i)},
                     {"Q", static_cast<long long>(i % 1000)},
                     {"M", "DS"},
                     {"P", "001"},
                     {"D", "2026-12-13"},
                     {"U", "U1"},
                     {"L", "U1"},
                     {"X", "0"},
                     {"T", "12:00:00"},
                     {"A", "2026-12-13"}});
}

// A new database file with the empty table B_RAW and its key index.
std::unique_ptr<plat::Db_Connection> Fresh_Raw_Db(const std::string& file) {
    std::filesystem::remove(file);
    auto db = std::make_unique<plat::Db_Connection>();
    db->open(sqlite_data(file));
    db->execute(std::string("CREATE TABLE B_RAW") + columns);
    db->execute("CREATE INDEX B_RAW_K ON B_RAW (CODE)");
    return db;
}

void BM_Raw_Prepared_Insert(benchmark::State& state) {
    const std::string file = db_file();
    for (auto _ : state) {
        state.PauseTiming();
        const auto db_owner = Fresh_Raw_Db(file);
        plat::Db_Connection& db = *db_owner;
        state.ResumeTiming();
        db.begin();
        for (int i = 0; i < row_count; ++i)
            Raw_Insert(db, i, std::string("C").append(std::to_string(i)));
        db.commit();
    }
    std::filesystem::remove(file);
    state.SetItemsProcessed(state.iterations() * row_count);
}
BENCHMARK(BM_Raw_Prepared_Insert)->Unit(benchmark::kMillisecond)->Iterations(1);

// The fair baseline of a save: the read by key of all columns (finding no row), then the
// insert, both as raw prepared statements.
void BM_Raw_Read_And_Insert(benchmark::State& state) {
    const std::string file = db_file();
    for (auto _ : state) {
        state.PauseTiming();
        const auto db_owner = Fresh_Raw_Db(file);
        plat::Db_Connection& db = *db_owner;
        state.ResumeTiming();
        db.begin();
        const std::string read = "SELECT A.* FROM B_RAW A WHERE CODE = :C";
        for (int i = 0; i < row_count; ++i) {
            const std::string code = std::string("C").append(std::to_string(i));
            if (!db.open_query(read, {{"C", code}})->eof()) state.SkipWithError("found");
            Raw_Insert(db, i, code);
        }
        db.commit();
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
