// The writes and reads that find their row by a key, on SQLite tables made by the system's own
// CREATE routines with 10,000 and 100,000 stored rows: 1,000 updates and 1,000 deletes by
// S_SERIAL of a table of codes, and 1,000 reads of dictionary-transaction rows by their keys,
// each batch in one session transaction that is rolled back (the tables stay as they were).
// The same statements as prepared statements of the SQLite C API on the same files show how much
// of a growth is the database's own (a batch of rows spread over a table larger than SQLite's page
// cache reads and journals a page per row). Ratios: the time of a batch at 100,000 rows over that
// at 10,000, for the system and for the C API; with the rows found by an index it stays near 1.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/bench_database.h"
#include "bench/ratio_report.h"
#include "bench/raw_sqlite_db.h"
#include "core/basic_sessions.h"
#include "core/main_settings.h"
#include "data/db_connections.h"
#include "data/physical_table_names.h"
#include "data/record_reads.h"
#include "data/record_writes.h"
#include "data/sessions.h"
#include "data/startup.h"
#include "data/table_registry.h"
#include "db/new_database.h"
#include "db/system_tables.h"
#include "platform/db/db_connection.h"

using namespace qzv;

namespace {

constexpr int sizes[] = {10000, 100000};
constexpr int batch = 1000;

// Keyed by its code; its S_SERIAL index comes with the standard columns.
const T_System_Table keyed_table{
    "DS_KEYED_ROWS_TBL", SYS_DB_TYPE, "KR", {"CODE;C;20", "NAME;C;60", "QTY;N"}, {"CODE"}};

std::string Serial_Of(int i) { return "S" + std::to_string(i); }

// The system started with the table registered and, per size, a database file of the system
// tables and the table, filled with that many rows in the table and in S_DICT_TRANS_TBL.
class World {
public:
    World() {
        sid = bench::Start_Sqlite_Session();
        auto declarations = New_Table_Declarations();
        Add_Table_Declaration(*declarations, {.Name = std::string(keyed_table.Name),
                                              .DB_Type = SYS_DB_TYPE,
                                              .Table_Id = std::string(keyed_table.Table_Id),
                                              .Module_Id = "DS"});
        module_ = std::make_unique<O_Table_Module>("DS", *declarations);
        for (int rows : sizes) Make(rows);
    }
    ~World() {
        Clear_Session_Force_DB_Info(sid);
        for (auto& [rows, db] : dbs_) db->Force_Close_DB();
        Free_Engine_Connections();
        module_.reset();
        for (const auto& [rows, file] : files_) std::filesystem::remove(file);
    }

    // The session's every table on the database of that size.
    void Use(int rows) { Set_Session_Force_DB_Info(sid, dbs_.at(rows).get()); }
    const std::string& File(int rows) const { return files_.at(rows); }

    Startup startup{std::string(), Register_System_Tables};
    std::string sid;
    // The physical names of the keyed table and of S_DICT_TRANS_TBL.
    std::string keyed_phys, trans_phys;

private:
    void Make(int rows) {
        const std::string file = (std::filesystem::temp_directory_path() /
                                  ("qzv_keyed_rows_bench_" + std::to_string(getpid()) + "_" +
                                   std::to_string(rows) + ".sqlite"))
                                     .string();
        std::filesystem::remove(file);
        files_[rows] = file;
        auto db = std::make_unique<O_DB_Info>();
        db->set_comp_id("001");
        db->set_Driver_Name("SQLITE");
        db->set_DB_Type(SYS_DB_TYPE);
        db->set_SQL_DB_Name(file);
        if (Create_System_Tables(sid, *db) != 0 || Create_System_Table(sid, *db, keyed_table) != 0)
            std::abort();
        auto phys = [&](std::string_view name) {
            return Get_Table_Phys_Name(sid, Get_Table_Info(sid, name));
        };
        keyed_phys = phys(keyed_table.Name);
        trans_phys = phys("S_DICT_TRANS_TBL");
        plat::Db_Connection raw;
        bench::Open_Raw_Sqlite(raw, file);
        const std::string numbers =
            "WITH RECURSIVE N(I) AS (SELECT 1 UNION ALL SELECT I + 1 "
            "FROM N WHERE I < " +
            std::to_string(rows) + ") ";
        raw.execute(numbers + "INSERT INTO " + phys(keyed_table.Name) +
                    " (S_SERIAL, CODE, NAME, QTY) SELECT 'S' || I, printf('C%07d', I), "
                    "'name ' || I, I % 100 FROM N");
        raw.execute(numbers + "INSERT INTO " + phys("S_DICT_TRANS_TBL") +
                    " (S_SERIAL, DICT_ID, DICT_VAL, TRANS_DICT_ID, TRANS_DICT_VAL, "
                    "TRANS_COUNTER) SELECT 'T' || I, 'ST_ITEM', printf('ITEM%05d', I % 5000), "
                    "'DS_DOC', printf('DOC%06d', I / 50), printf('%04d', I % 50) FROM N");
        raw.close();
        dbs_[rows] = std::move(db);
    }

    std::unique_ptr<O_Table_Module> module_;
    std::map<int, std::unique_ptr<O_DB_Info>> dbs_;
    std::map<int, std::string> files_;
};

World* world = nullptr;

// `batch` row numbers of the stored rows, the same for every run of a size.
std::vector<int> Picks(int rows) {
    std::mt19937 random(rows);
    std::uniform_int_distribution<int> pick(1, rows);
    std::vector<int> picks(batch);
    for (int& p : picks) p = pick(random);
    return picks;
}

// The batch in a session transaction that is rolled back afterwards (untimed).
template <typename Op>
void Run_Batch(benchmark::State& state, Op op) {
    const int rows = static_cast<int>(state.range(0));
    const std::vector<int> picks = Picks(rows);
    world->Use(rows);
    for (auto _ : state) {
        Start_Session_Transaction(world->sid);
        for (int i = 0; i < batch; ++i)
            if (op(picks[static_cast<std::size_t>(i)], i) != 0) state.SkipWithError("not found");
        state.PauseTiming();
        Set_Session_Error_No(world->sid, -1);
        Force_End_Session_Transaction(world->sid);
        Set_Session_Error_No(world->sid, 0);
        state.ResumeTiming();
    }
    Clear_Session_Force_DB_Info(world->sid);
    state.SetItemsProcessed(state.iterations() * batch);
}

void BM_Update_By_Serial(benchmark::State& state) {
    Run_Batch(state, [](int row, int i) {
        O_Flds set;
        set.Add_Text_Fld("NAME", "renamed " + std::to_string(i));
        return Update_One_Rec_By_Serial(world->sid, keyed_table.Name, set, Serial_Of(row));
    });
}
BENCHMARK(BM_Update_By_Serial)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_Delete_By_Serial(benchmark::State& state) {
    // Every row once: a batch of distinct rows.
    Run_Batch(state, [](int, int i) {
        return Delete_Rec_By_Serial_Info(world->sid, Table_Info_By_Name(keyed_table.Name),
                                         Serial_Of(i * 7 + 1));
    });
}
BENCHMARK(BM_Delete_By_Serial)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_Dict_Trans_Lookup(benchmark::State& state) {
    Run_Batch(state, [](int row, int) {
        char value[16];
        char doc[16];
        std::snprintf(value, sizeof value, "ITEM%05d", row % 5000);
        std::snprintf(doc, sizeof doc, "DOC%06d", row / 50);
        O_Flds keys;
        keys.Add_Text_Fld("DICT_ID", "ST_ITEM");
        keys.Add_Text_Fld("DICT_VAL", value);
        keys.Add_Text_Fld("TRANS_DICT_ID", "DS_DOC");
        keys.Add_Text_Fld("TRANS_DICT_VAL", doc);
        O_Flds found;
        return Get_Rec(world->sid, "S_DICT_TRANS_TBL", &keys, "", "", found);
    });
}
BENCHMARK(BM_Dict_Trans_Lookup)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// ---- The same statements through the SQLite C API, the batch in a transaction rolled back

template <typename Op>
void Run_Raw_Batch(benchmark::State& state, Op op) {
    const int rows = static_cast<int>(state.range(0));
    const std::vector<int> picks = Picks(rows);
    bench::Raw_Db db(world->File(rows));
    for (auto _ : state) {
        db.run("BEGIN");
        for (int i = 0; i < batch; ++i) op(db, picks[static_cast<std::size_t>(i)], i);
        state.PauseTiming();
        db.run("ROLLBACK");
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * batch);
}

// The columns the system's update sets: the field and the audit columns.
void BM_Raw_Update_By_Serial(benchmark::State& state) {
    const std::string sql = "UPDATE " + world->keyed_phys +
                            " SET NAME = :N, LAST_DATE = :LD, LAST_USER = :LU, SENT = :S "
                            "WHERE S_SERIAL = :K";
    Run_Raw_Batch(state, [&sql](bench::Raw_Db& db, int row, int i) {
        db.run(sql, {{"N", "renamed " + std::to_string(i)},
                     {"LD", "2026-12-14"},
                     {"LU", "U1"},
                     {"S", "0"},
                     {"K", Serial_Of(row)}});
    });
}
BENCHMARK(BM_Raw_Update_By_Serial)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_Raw_Delete_By_Serial(benchmark::State& state) {
    const std::string sql = "DELETE FROM " + world->keyed_phys + " WHERE S_SERIAL = :K";
    Run_Raw_Batch(state, [&sql](bench::Raw_Db& db, int, int i) {
        db.run(sql, {{"K", Serial_Of(i * 7 + 1)}});
    });
}
BENCHMARK(BM_Raw_Delete_By_Serial)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_Raw_Dict_Trans_Lookup(benchmark::State& state) {
    const std::string sql = "SELECT A.* FROM " + world->trans_phys +
                            " A WHERE DICT_ID = :D AND DICT_VAL = :V AND TRANS_DICT_ID = :TD "
                            "AND TRANS_DICT_VAL = :TV";
    Run_Raw_Batch(state, [&sql](bench::Raw_Db& db, int row, int) {
        char value[16];
        char doc[16];
        std::snprintf(value, sizeof value, "ITEM%05d", row % 5000);
        std::snprintf(doc, sizeof doc, "DOC%06d", row / 50);
        db.run(sql, {{"D", "ST_ITEM"}, {"V", value}, {"TD", "DS_DOC"}, {"TV", doc}});
    });
}
BENCHMARK(BM_Raw_Dict_Trans_Lookup)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    World the_world;
    world = &the_world;
    std::vector<bench::Ratio> ratios;
    for (const char* side : {"", "Raw_"})
        for (const char* op : {"Update_By_Serial", "Delete_By_Serial", "Dict_Trans_Lookup"})
            ratios.push_back({std::string("growth ") + side + op + " 100000/10000",
                              "BM_" + std::string(side) + op + "/100000",
                              "BM_" + std::string(side) + op + "/10000"});
    return bench::Run_With_Ratios(argc, argv, ratios);
}
