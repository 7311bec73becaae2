// The removal of inactive distributors with the rebuild of the whole tree's codes that follows
// it, beside the same work done by raw prepared statements through an engine connection in one
// transaction. A tree of 50,000 distributors (eight sons a sponsor) each with an invoice since
// 2026-02-01; every fifth (10,000) has 0 points there and a month-calc row, and is removed. Each
// run starts from the same rows, put back from copies outside the timing.
// On SQLite; run under tools/test_mariadb.sh (QZV_TEST_MYSQL_* set) on the private MariaDB.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "bench/bench_database.h"
#include "bench/ratio_report.h"
#include "core/dates.h"
#include "core/unique_ids.h"
#include "data/db_connections.h"
#include "data/startup.h"
#include "db/system_tables.h"
#include "directsales/kernel/icode.h"
#include "directsales/kernel/inactive_distrs.h"
#include "platform/db/db_connection.h"

using namespace qzv;

namespace {

constexpr int removal_tree_size = 50000;
constexpr int removal_sons_per_sponsor = 8;
const char* const removal_tables[] = {"DS_DISTR_TBL", "AR_INV_TBL", "DS_MONTH_CALC_DISTR_TBL"};

std::string Removal_Id(int i) {
    char text[24];
    std::snprintf(text, sizeof text, "R%07d", i);
    return text;
}

bool Removal_Inactive(int i) { return i % 5 == 4; }

class Removal_World {
public:
    Removal_World() {
        sid = bench::Start_Sqlite_Session();
        folder = bench::Fresh_Bench_Folder("qzv_inactive_removal_bench");
        server = bench::Make_Engine_Bench_Database(sid, folder, "inactive_removal", raw);
        bench::Set_Monthly_Periods_2026(sid);
        for (const char* table : removal_tables) phys[table] = System_Table_Phys_Name(sid, table);
        Fill();
        // The copies each run starts from.
        for (const char* table : removal_tables)
            raw.execute("CREATE TABLE " + Copy_Of(table) + " AS SELECT * FROM " + phys[table]);
    }
    ~Removal_World() {
        raw.close();
        Free_Engine_Connections();
        std::filesystem::remove_all(folder);
    }

    // The tree under the root R0000000, every distributor's invoice, the inactive ones'
    // month-calc rows.
    void Fill() {
        std::vector<std::string> codes(removal_tree_size);
        raw.begin();
        for (int i = 0; i < removal_tree_size; ++i) {
            const int up = (i - 1) / removal_sons_per_sponsor;
            const int order = i == 0 ? 1 : (i - 1) % removal_sons_per_sponsor + 1;
            codes[i] = Make_ICode(i == 0 ? "" : codes[up], order, "1");
            const std::string id = Removal_Id(i);
            raw.execute("INSERT INTO " + phys["DS_DISTR_TBL"] +
                            " (DISTR_ID, SPONSOR_ID, SERVICE_CENTER, ICODE, DISTR_LEVEL, "
                            "DISTR_ORDER) VALUES (:K, :S, '1', :I, :L, :O)",
                        {{"K", id},
                         {"S", i == 0 ? std::string() : Removal_Id(up)},
                         {"I", codes[i]},
                         {"L", static_cast<int>(codes[i].size() / 5)},
                         {"O", order}});
            raw.execute("INSERT INTO " + phys["AR_INV_TBL"] +
                            " (FLAG_TYPE, DOC_ID, DISTR_ID, DOC_DATE, TOTAL_BP, VOID)"
                            " VALUES ('CA', :K, :K, '2026-02-10', :B, '0')",
                        {{"K", id}, {"B", Removal_Inactive(i) ? 0 : 100}});
            if (Removal_Inactive(i))
                raw.execute("INSERT INTO " + phys["DS_MONTH_CALC_DISTR_TBL"] +
                                " (DISTR_ID, PERIOD_NO) VALUES (:K, '1')",
                            {{"K", id}});
        }
        raw.commit();
    }
    std::string Copy_Of(const char* table) { return "BENCH_COPY_" + std::string(table); }
    void Restore() {
        raw.begin();
        for (const char* table : removal_tables) {
            raw.execute("DELETE FROM " + phys[table]);
            raw.execute("INSERT INTO " + phys[table] + " SELECT * FROM " + Copy_Of(table));
        }
        raw.commit();
    }

    Startup startup{std::string(), Register_System_Tables};
    std::unique_ptr<bench::Bench_Server_Database> server;
    std::string sid, folder;
    std::unordered_map<std::string, std::string> phys;
    plat::Db_Connection raw;
};

Removal_World& The_Removal_World() {
    static Removal_World world;
    return world;
}

void BM_Remove_Inactive(benchmark::State& state) {
    Removal_World& world = The_Removal_World();
    for (auto _ : state) {
        state.PauseTiming();
        world.Restore();
        state.ResumeTiming();
        if (Remove_Terminated_And_Rebuild(world.sid, "2026-02-01", 0) != 0)
            state.SkipWithError("removal");
    }
}

// A row of the tree as the raw rebuild reads it.
struct Removal_Row {
    std::string id, sponsor, center, code;
    int level = 0, order = 0;
    std::vector<int> sons;
};

// The same removal by prepared statements: per inactive distributor his month-calc rows
// deleted, his invoices to "00000000" (with the audit columns), his sons to his present sponsor
// and his row deleted; then the whole tree read once, brothers in their stored order, its codes
// recomputed from the roots, the stored codes that other changed rows take parked and the changed
// rows updated.
void Raw_Remove_Inactive(Removal_World& world) {
    plat::Db_Connection& raw = world.raw;
    const std::string& distrs = world.phys["DS_DISTR_TBL"];
    const std::string now = DateTime_To_Greg_Text(Now_Date_Time());
    raw.begin();
    std::vector<std::string> ids;
    for (auto r =
             raw.open_query("SELECT A.DISTR_ID FROM " + distrs + " A, " + world.phys["AR_INV_TBL"] +
                                " B WHERE A.DISTR_ID = B.DISTR_ID AND B.DOC_DATE >= "
                                "'2026-02-01' GROUP BY A.DISTR_ID HAVING SUM(B.TOTAL_BP) <= 0"
                                " ORDER BY A.DISTR_ID",
                            {}, plat::Db_Read::forward_only);
         !r->eof(); r->next())
        ids.push_back(r->value(0).as_text());
    for (const std::string& id : ids) {
        auto r = raw.open_query("SELECT SPONSOR_ID FROM " + distrs + " WHERE DISTR_ID = :K",
                                {{"K", id}}, plat::Db_Read::forward_only);
        const std::string sponsor = r->value(0).as_text();
        r.reset();
        raw.execute("DELETE FROM " + world.phys["DS_MONTH_CALC_DISTR_TBL"] + " WHERE DISTR_ID = :K",
                    {{"K", id}});
        raw.execute("UPDATE " + world.phys["AR_INV_TBL"] +
                        " SET DISTR_ID = '00000000', LAST_DATE = :D, LAST_USER = 'ADMIN', "
                        "SENT = '0' WHERE DISTR_ID = :K",
                    {{"D", now}, {"K", id}});
        raw.execute("UPDATE " + distrs + " SET SPONSOR_ID = :S WHERE SPONSOR_ID = :K",
                    {{"S", sponsor}, {"K", id}});
        raw.execute("DELETE FROM " + distrs + " WHERE DISTR_ID = :K", {{"K", id}});
    }
    std::vector<Removal_Row> rows;
    std::unordered_map<std::string, int> by_id;
    for (auto r =
             raw.open_query("SELECT DISTR_ID, SPONSOR_ID, SERVICE_CENTER, ICODE, "
                            "DISTR_LEVEL, DISTR_ORDER FROM " +
                                distrs + " ORDER BY DISTR_LEVEL, SPONSOR_ID, DISTR_ORDER, DISTR_ID",
                            {}, plat::Db_Read::forward_only);
         !r->eof(); r->next()) {
        rows.push_back({r->value(0).as_text(),
                        r->value(1).as_text(),
                        r->value(2).as_text(),
                        r->value(3).as_text(),
                        static_cast<int>(r->value(4).as_integer()),
                        static_cast<int>(r->value(5).as_integer()),
                        {}});
        by_id[rows.back().id] = static_cast<int>(rows.size()) - 1;
    }
    std::vector<int> pending, changed;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const auto up = by_id.find(rows[i].sponsor);
        if (up != by_id.end())
            rows[up->second].sons.push_back(i);
        else
            pending.push_back(i);  // a root keeps his code
    }
    // The new codes first: a row's new code may still be another row's stored one.
    std::vector<std::string> stored(rows.size());
    while (!pending.empty()) {
        const Removal_Row& up = rows[pending.back()];
        pending.pop_back();
        for (std::size_t k = 0; k < up.sons.size(); ++k) {
            Removal_Row& son = rows[up.sons[k]];
            const int order = static_cast<int>(k) + 1;
            const std::string code = Make_ICode(up.code, order, son.center);
            if (code != son.code || order != son.order || up.level + 1 != son.level) {
                stored[up.sons[k]] = son.code;
                son.code = code;
                son.order = order;
                son.level = up.level + 1;
                changed.push_back(up.sons[k]);
            }
            pending.push_back(up.sons[k]);
        }
    }
    // Under the unique code key the rows whose stored code another takes are parked first.
    std::unordered_set<std::string_view> taken;
    for (const int i : changed)
        if (rows[i].code != stored[i]) taken.insert(rows[i].code);
    int parked = 0;
    for (const int i : changed)
        if (rows[i].code != stored[i] && taken.contains(stored[i]))
            raw.execute("UPDATE " + distrs + " SET ICODE = :I WHERE DISTR_ID = :K",
                        {{"I", "~" + std::to_string(++parked)}, {"K", rows[i].id}});
    for (const int i : changed) {
        const Removal_Row& row = rows[i];
        raw.execute(
            "UPDATE " + distrs +
                " SET ICODE = :I, DISTR_ORDER = :O, DISTR_LEVEL = :L, "
                "LAST_DATE = :D, LAST_USER = 'ADMIN', SENT = '0' "
                "WHERE DISTR_ID = :K",
            {{"I", row.code}, {"O", row.order}, {"L", row.level}, {"D", now}, {"K", row.id}});
    }
    raw.commit();
}

void BM_Raw_Remove_Inactive(benchmark::State& state) {
    Removal_World& world = The_Removal_World();
    for (auto _ : state) {
        state.PauseTiming();
        world.Restore();
        state.ResumeTiming();
        Raw_Remove_Inactive(world);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // One engine a run: the session works in one database.
    const std::string engine = bench::Bench_Engine();
    const std::string label = bench::Bench_Engine_Label();
    bench::Register_Engine_Benches({{"BM_Remove_Inactive_", BM_Remove_Inactive},
                                    {"BM_Raw_Remove_Inactive_", BM_Raw_Remove_Inactive}},
                                   {});
    return bench::Run_With_Ratios(
        argc, argv,
        {{"remove 10,000 of 50,000 on " + label, "BM_Remove_Inactive_" + engine,
          "BM_Raw_Remove_Inactive_" + engine}});
}
