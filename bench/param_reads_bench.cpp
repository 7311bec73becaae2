// The parameter reads of the start to the main window on SQLite: five parameter sets of 150 ids
// each read for this workstation, the session's user and all users (the merged read of
// Select_Param_Values), from a parameters table that also holds the rows of 30 other users,
// beside a plain read of the same rows: one statement per set through a raw engine connection,
// the chosen value of each id kept in a map. Ratio: the system's reads over the plain ones.
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/bench_database.h"
#include "bench/ratio_report.h"
#include "core/basic_sessions.h"
#include "core/data_table.h"
#include "core/os_helpers.h"
#include "data/db_connections.h"
#include "data/params_table.h"
#include "data/startup.h"
#include "db/new_database.h"
#include "db/system_tables.h"
#include "platform/db/db_connection.h"

using namespace qzv;

namespace {

constexpr int set_count = 5;
constexpr int ids_per_set = 150;
constexpr int other_users = 30;

std::string Param_Id(int set, int i) {
    return "SET" + std::to_string(set) + "_PARAM_" + std::to_string(i);
}

class Param_World {
public:
    Param_World() {
        sid = bench::Start_Sqlite_Session();
        folder = bench::Fresh_Bench_Folder("qzv_param_reads_bench");
        const std::string file = folder + "params.sqlite";
        bench::Make_Bench_Database(sid, folder, file);
        user = Get_Session_User_Id(sid);
        machine = Get_Computer_Name();
        table = System_Table_Phys_Name(sid, "S_PARAM_TBL");
        bench::Open_Raw_Sqlite(raw, file);
        raw.begin();
        int serial = 0;
        const auto put = [&](const std::string& comp, const std::string& owner,
                             const std::string& id, const std::string& value) {
            raw.execute("INSERT INTO " + table +
                            " (S_SERIAL, PARAM_ID, PARAM_VAL, COMP_NO, USER_NO) "
                            "VALUES (:S, :K, :V, :C, :O)",
                        {{"S", "P" + std::to_string(++serial)},
                         {"K", id},
                         {"V", value},
                         {"C", comp},
                         {"O", owner}});
        };
        for (int s = 0; s < set_count; ++s) {
            Text_Lines& list = ids[static_cast<std::size_t>(s)];
            for (int i = 0; i < ids_per_set; ++i) {
                const std::string id = Param_Id(s, i);
                list.add(id);
                put("NO", "NO", id, "all " + std::to_string(i));
                if (i % 3 == 0) put("001", user, id, "user " + std::to_string(i));
                if (i % 5 == 0) put("001", machine, id, i % 10 == 0 ? "0" : "station");
                for (int u = 0; u < other_users; ++u)
                    put("001", "OTHER" + std::to_string(u), id, "other");
            }
        }
        raw.commit();
    }
    ~Param_World() {
        raw.close();
        Free_Engine_Connections();
        std::filesystem::remove_all(folder);
    }

    // The plain read of a set: its rows of the three owners in one statement, the chosen value
    // of each id (workstation, user, all users; an empty or "0" value passed over while a later
    // owner has one).
    std::size_t Plain_Read(int set) {
        const Text_Lines& list = ids[static_cast<std::size_t>(set)];
        std::string sql = "SELECT PARAM_ID, USER_NO, PARAM_VAL FROM " + table +
                          " WHERE COMP_NO IN ('001', 'NO') AND USER_NO IN (:M, :U, 'NO') AND "
                          "PARAM_ID IN (";
        plat::Db_Params params{{"M", machine}, {"U", user}};
        for (int i = 0; i < list.count(); ++i) {
            const std::string name = "I" + std::to_string(i);
            sql += (i == 0 ? ":" : ", :") + name;
            params.push_back({name, list[i]});
        }
        sql += ")";
        std::unordered_map<std::string, std::array<std::string, 3>> values;
        auto rows = raw.open_query(sql, params, plat::Db_Read::forward_only);
        for (; !rows->eof(); rows->next()) {
            const std::string owner = rows->value(1).as_text();
            const std::size_t kind = owner == machine ? 0 : owner == user ? 1 : 2;
            values[rows->value(0).as_text()][kind] = rows->value(2).as_text();
        }
        std::size_t chosen = 0;
        for (const auto& [id, kinds] : values)
            for (const std::string& value : kinds)
                if (!value.empty() && value != "0") {
                    ++chosen;
                    break;
                }
        return chosen;
    }

    Startup startup{std::string(), Register_System_Tables};
    std::string sid, folder, table, user, machine;
    std::array<Text_Lines, set_count> ids;
    plat::Db_Connection raw;
};

Param_World& The_Param_World() {
    static Param_World world;
    return world;
}

void BM_Param_Reads(benchmark::State& state) {
    Param_World& world = The_Param_World();
    for (auto _ : state) {
        for (int s = 0; s < set_count; ++s) {
            O_Data_Table rows;
            if (Select_Param_Values(world.sid, world.machine, world.user, true, true, true, rows,
                                    world.ids[static_cast<std::size_t>(s)]) != 0 ||
                rows.Rows_Count() != ids_per_set)
                state.SkipWithError("the read failed");
        }
    }
    state.SetItemsProcessed(state.iterations() * set_count * ids_per_set);
}
BENCHMARK(BM_Param_Reads)->Unit(benchmark::kMillisecond);

void BM_Plain_Param_Reads(benchmark::State& state) {
    Param_World& world = The_Param_World();
    for (auto _ : state) {
        for (int s = 0; s < set_count; ++s)
            if (world.Plain_Read(s) != ids_per_set) state.SkipWithError("the read failed");
    }
    state.SetItemsProcessed(state.iterations() * set_count * ids_per_set);
}
BENCHMARK(BM_Plain_Param_Reads)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return qzv::bench::Run_With_Ratios(
        argc, argv, {{"param reads over plain", "BM_Param_Reads", "BM_Plain_Param_Reads"}});
}
