// The move of a distributor with his whole downline under another sponsor, beside raw prepared
// updates of the same rows. A root with two sponsors to move between and two downlines of 10,000
// and 100,000 distributors (eight sons a sponsor); each run moves one downline to the other
// sponsor (Change_Sponsor) or writes the same sponsor, codes, levels and orders through an
// engine connection in one transaction. Ratios: each move over its baseline.
// On SQLite; run under tools/test_mariadb.sh (QZV_TEST_MYSQL_* set) on the private MariaDB.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/bench_database.h"
#include "bench/ratio_report.h"
#include "data/db_connections.h"
#include "data/startup.h"
#include "db/system_tables.h"
#include "directsales/kernel/icode.h"
#include "directsales/kernel/sponsor_change.h"
#include "platform/db/db_connection.h"

using namespace qzv;

namespace {

constexpr int move_sons_per_sponsor = 8;

struct Move_Row {
    std::string id, sponsor, code;
    int level = 1, order = 1;
};

std::string Move_Id(const char* prefix, int i) {
    char text[24];
    std::snprintf(text, sizeof text, "%s%07d", prefix, i);
    return text;
}

// A downline of `size` rows under the sponsor of the code and level, eight sons a sponsor, its
// top at the order given.
std::vector<Move_Row> Move_Downline(const char* prefix, int size, const Move_Row& sponsor,
                                    int order) {
    std::vector<Move_Row> rows(static_cast<std::size_t>(size));
    for (int i = 0; i < size; ++i) {
        Move_Row& row = rows[static_cast<std::size_t>(i)];
        row.id = Move_Id(prefix, i);
        const Move_Row& up = i == 0 ? sponsor : rows[static_cast<std::size_t>((i - 1) / 8)];
        row.sponsor = up.id;
        row.order = i == 0 ? order : (i - 1) % move_sons_per_sponsor + 1;
        row.level = up.level + 1;
        row.code = Make_ICode(up.code, row.order, "1");
    }
    return rows;
}

class Move_World {
public:
    Move_World() {
        sid = bench::Start_Sqlite_Session();
        folder = bench::Fresh_Bench_Folder("qzv_sponsor_change_bench");
        server = bench::Make_Engine_Bench_Database(sid, folder, "sponsor_change", raw);
        table = System_Table_Phys_Name(sid, "DS_DISTR_TBL");
        const Move_Row root{"R", "", Make_ICode("", 1, "1"), 1, 1};
        sponsors[0] = {"T1", "R", Make_ICode(root.code, 1, "1"), 2, 1};
        sponsors[1] = {"T2", "R", Make_ICode(root.code, 2, "1"), 2, 2};
        raw.begin();
        for (const Move_Row& row : {root, sponsors[0], sponsors[1]}) Insert(row);
        // Both downlines start under T1, at orders 1 and 2.
        for (int d = 0; d < 2; ++d) {
            downlines[d] =
                Move_Downline(d == 0 ? "A" : "B", d == 0 ? 10000 : 100000, sponsors[0], d + 1);
            for (const Move_Row& row : downlines[d]) Insert(row);
        }
        raw.commit();
    }
    ~Move_World() {
        raw.close();
        Free_Engine_Connections();
        std::filesystem::remove_all(folder);
    }
    void Insert(const Move_Row& row) {
        raw.execute("INSERT INTO " + table +
                        " (DISTR_ID, SPONSOR_ID, SERVICE_CENTER, ICODE, DISTR_LEVEL, DISTR_ORDER)"
                        " VALUES (:K, :S, '1', :I, :L, :O)",
                    {{"K", row.id},
                     {"S", row.sponsor},
                     {"I", row.code},
                     {"L", row.level},
                     {"O", row.order}});
    }
    // The largest order of the sponsor's sons (0 without sons).
    int Largest_Son_Order(const std::string& sponsor) {
        auto r = raw.open_query("SELECT MAX(DISTR_ORDER) FROM " + table + " WHERE SPONSOR_ID = :S",
                                {{"S", sponsor}}, plat::Db_Read::forward_only);
        return r->value(0).is_null() ? 0 : static_cast<int>(r->value(0).as_integer());
    }
    // The other sponsor of the downline's top, as stored now.
    const Move_Row& Target(int d) {
        auto r = raw.open_query("SELECT SPONSOR_ID FROM " + table + " WHERE DISTR_ID = :K",
                                {{"K", downlines[d].front().id}}, plat::Db_Read::forward_only);
        return r->value(0).as_text() == "T1" ? sponsors[1] : sponsors[0];
    }

    Startup startup{std::string(), Register_System_Tables};
    std::unique_ptr<bench::Bench_Server_Database> server;
    std::string sid, folder, table;
    plat::Db_Connection raw;
    Move_Row sponsors[2];
    std::vector<Move_Row> downlines[2];
};

Move_World& The_Move_World() {
    static Move_World world;
    return world;
}

void BM_Change_Sponsor(benchmark::State& state) {
    Move_World& world = The_Move_World();
    const int d = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        const std::string target = world.Target(d).id;
        state.ResumeTiming();
        if (Change_Sponsor(world.sid, world.downlines[d].front().id, target) != 0)
            state.SkipWithError("move");
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(world.downlines[d].size()));
}

// The same rows written by prepared updates in one transaction: the top's sponsor and order (the
// new sponsor's largest son's order plus one, as the move gives), every row's code and level
// below the new sponsor (the orders below stay 1 to 8).
void BM_Raw_Change_Sponsor(benchmark::State& state) {
    Move_World& world = The_Move_World();
    const int d = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        const Move_Row target = world.Target(d);
        state.ResumeTiming();
        std::vector<Move_Row> moved = world.downlines[d];
        moved.front().sponsor = target.id;
        moved.front().order = world.Largest_Son_Order(target.id) + 1;
        for (std::size_t i = 0; i < moved.size(); ++i) {
            const Move_Row& up = i == 0 ? target : moved[(i - 1) / 8];
            moved[i].level = up.level + 1;
            moved[i].code = Make_ICode(up.code, moved[i].order, "1");
        }
        world.raw.begin();
        for (const Move_Row& row : moved)
            world.raw.execute("UPDATE " + world.table +
                                  " SET SPONSOR_ID = :S, ICODE = :I, DISTR_LEVEL = :L, "
                                  "DISTR_ORDER = :O WHERE DISTR_ID = :K",
                              {{"S", row.sponsor},
                               {"I", row.code},
                               {"L", row.level},
                               {"O", row.order},
                               {"K", row.id}});
        world.raw.commit();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long long>(world.downlines[d].size()));
}

}  // namespace

int main(int argc, char** argv) {
    // One engine a run: the session works in one database.
    const std::string engine = bench::Bench_Engine();
    const std::string label = bench::Bench_Engine_Label();
    bench::Register_Engine_Benches({{"BM_Change_Sponsor_", BM_Change_Sponsor},
                                    {"BM_Raw_Change_Sponsor_", BM_Raw_Change_Sponsor}},
                                   {0, 1});
    return bench::Run_With_Ratios(
        argc, argv,
        {{"move 10,000 on " + label, "BM_Change_Sponsor_" + engine + "/0",
          "BM_Raw_Change_Sponsor_" + engine + "/0"},
         {"move 100,000 on " + label, "BM_Change_Sponsor_" + engine + "/1",
          "BM_Raw_Change_Sponsor_" + engine + "/1"}});
}
