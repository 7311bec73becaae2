// The group BP of a period on SQLite: a distributor with 100,000 descendants among 1,000,000
// distributors, over a period of 2,000,000 invoices (two each), summed by
// Calc_Subtree_Period_BP_BV beside the same sum by a hand-written query on an engine connection
// (the downline as a range of the ICODE index, each distributor's invoices by DISTR_ID and
// date), and beside the LIKE form of that query (the downline as ICODE LIKE "<code>%", which
// reads every invoice of the period). The data is made once, before the timed runs (some thirty
// seconds); a whole run stays within a minute. Ratios: the system's sum over the hand-written
// one, and the LIKE form's over it.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_database.h"
#include "bench/ratio_report.h"
#include "data/companies.h"
#include "data/db_connections.h"
#include "data/fiscal_periods.h"
#include "data/physical_table_names.h"
#include "data/startup.h"
#include "db/system_tables.h"
#include "directsales/kernel/icode.h"
#include "directsales/kernel/period_bp.h"
#include "platform/db/db_connection.h"

using namespace qzv;

namespace {

constexpr int distr_count = 1000000;
constexpr int group_size = 100000;  // the distributor's descendants
constexpr int sons_per_sponsor = 8;
constexpr int period_no = 2;  // February 2026

std::string Id_Of(int i) {
    char text[16];
    std::snprintf(text, sizeof text, "D%07d", i);
    return text;
}

// The tree: row 0 the root; row 1 (his first son) with rows 2 .. group_size + 1 below him, eight
// sons a sponsor; row group_size + 2 (the root's second son) with every other row below him.
struct Tree {
    std::vector<int> sponsor;
    std::vector<std::string> code;
};

const Tree& The_Tree() {
    static const Tree tree = [] {
        Tree t;
        t.sponsor.assign(distr_count, -1);
        t.code.resize(distr_count);
        t.code[0] = Make_ICode("", 1, "1");
        const int others = group_size + 2;
        for (int i = 1; i < distr_count; ++i) {
            int order = 0;
            if (i == 1 || i == others) {
                t.sponsor[i] = 0;
                order = i == 1 ? 1 : 2;
            } else {
                const int top = i < others ? 1 : others;
                const int k = i - top;  // place below his branch's top
                t.sponsor[i] = top + (k - 1) / sons_per_sponsor;
                order = (k - 1) % sons_per_sponsor + 1;
            }
            t.code[i] = Make_ICode(t.code[t.sponsor[i]], order, i % 2 == 0 ? "1" : "40");
        }
        return t;
    }();
    return tree;
}

// The system's database with the tree and the invoices stored, a raw connection to its file.
class World {
public:
    World() {
        sid = bench::Start_Sqlite_Session();
        folder = bench::Fresh_Bench_Folder("qzv_period_bp_bench");
        file = folder + "period.sqlite";
        bench::Make_Bench_Database(sid, folder, file);
        bench::Set_Monthly_Periods_2026(sid);
        distr_table = System_Table_Phys_Name(sid, "DS_DISTR_TBL");
        inv_table = System_Table_Phys_Name(sid, "AR_INV_TBL");
        bench::Open_Raw_Sqlite(raw, file);
        const Tree& tree = The_Tree();
        raw.begin();
        for (int i = 0; i < distr_count; ++i) {
            raw.execute(
                "INSERT INTO " + distr_table +
                    " (DISTR_ID, SPONSOR_ID, SERVICE_CENTER, ICODE) VALUES (:K, :S, :C, :I)",
                {{"K", Id_Of(i)},
                 {"S", tree.sponsor[i] < 0 ? std::string() : Id_Of(tree.sponsor[i])},
                 {"C", i % 2 == 0 ? "1" : "40"},
                 {"I", tree.code[i]}});
            // Two invoices a distributor in the period; every tenth second one is a return.
            for (int n = 0; n < 2; ++n) {
                const bool ret = n == 1 && i % 10 == 0;
                raw.execute("INSERT INTO " + inv_table +
                                " (FLAG_TYPE, DOC_ID, DISTR_ID, DOC_DATE, PERIOD_NO, TOTAL_BP, "
                                "TOTAL_BV, DISC_RATIO, VOU_SIGN, VOID) VALUES (:F, :D, :K, :T, "
                                "'2', :B, :V, :R, :G, '0')",
                            {{"F", ret ? "RC" : "CA"},
                             {"D", std::to_string(2 * i + n)},
                             {"K", Id_Of(i)},
                             {"T", "2026-02-" + std::to_string(10 + (i + n) % 18)},
                             {"B", 10 + i % 7},
                             {"V", 20 + i % 5},
                             {"R", i % 3 == 0 ? 10 : 0},
                             {"G", ret ? -1 : 1}});
            }
        }
        raw.commit();
    }
    ~World() {
        raw.close();
        Free_Engine_Connections();
        std::filesystem::remove_all(folder);
    }

    // The hand-written group sum: the downline's condition given by `downline` with its bound
    // values, the net of CA and CR less RC and RD.
    long double Raw_Group_BP(const std::string& join, const std::string& downline,
                             const plat::Db_Params& downline_params) {
        plat::Db_Params params = downline_params;
        params.push_back({"F", "2026-02-01"});
        params.push_back({"T", "2026-02-28"});
        auto result = raw.open_query(
            "SELECT A.FLAG_TYPE, SUM(A.TOTAL_BP*((100.0-A.DISC_RATIO)/100.0)) AS TOTAL_BP, "
            "SUM(A.TOTAL_BV*((100.0-A.DISC_RATIO)/100.0)) AS TOTAL_BV " +
                join + " WHERE A.DISTR_ID = B.DISTR_ID AND (A.VOID < '1' OR A.VOID IS NULL) AND " +
                downline + " AND A.DOC_DATE >= :F AND A.DOC_DATE <= :T GROUP BY A.FLAG_TYPE",
            params, plat::Db_Read::forward_only);
        long double bp = 0;
        for (; !result->eof(); result->next()) {
            const std::string kind = result->value(0).as_text();
            const long double sign = kind == "CA" || kind == "CR" ? 1 : -1;
            bp += sign * result->value(1).as_number();
        }
        return bp;
    }

    Startup startup{std::string(), Register_System_Tables};
    std::string sid, folder, file, distr_table, inv_table;
    plat::Db_Connection raw;
};

World& The_World() {
    static World world;
    return world;
}

const std::string& Group_Code() { return The_Tree().code[1]; }

// Runs the group sum (the BP it answers) once per iteration.
template <class Sum>
void Time_Group_BP(benchmark::State& state, Sum sum) {
    for (auto _ : state) {
        const long double bp = sum(The_World());
        benchmark::DoNotOptimize(bp);
        if (bp <= 0) state.SkipWithError("no BP");
    }
    state.SetItemsProcessed(state.iterations() * 2 * (group_size + 1));
}

void BM_Group_BP(benchmark::State& state) {
    Time_Group_BP(state, [](World& world) {
        T_DS_Net_BP_BV net;
        Calc_Subtree_Period_BP_BV(world.sid, Group_Code(), period_no, "", net);
        return net.BP;
    });
}
BENCHMARK(BM_Group_BP)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Raw_Range_Group_BP(benchmark::State& state) {
    Time_Group_BP(state, [](World& world) {
        return world.Raw_Group_BP(
            "FROM " + world.distr_table + " B CROSS JOIN " + world.inv_table + " A",
            "B.ICODE >= :L AND B.ICODE < :H", {{"L", Group_Code()}, {"H", Group_Code() + "["}});
    });
}
BENCHMARK(BM_Raw_Range_Group_BP)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Raw_Like_Group_BP(benchmark::State& state) {
    Time_Group_BP(state, [](World& world) {
        return world.Raw_Group_BP("FROM " + world.inv_table + " A, " + world.distr_table + " B",
                                  "B.ICODE LIKE :P", {{"P", Group_Code() + "%"}});
    });
}
// Some thirty times the others: run once, so that the whole bench stays within a minute.
BENCHMARK(BM_Raw_Like_Group_BP)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1);

}  // namespace

int main(int argc, char** argv) {
    return qzv::bench::Run_With_Ratios(
        argc, argv,
        {{"group BP over range query", "BM_Group_BP", "BM_Raw_Range_Group_BP"},
         {"LIKE form over range query", "BM_Raw_Like_Group_BP", "BM_Raw_Range_Group_BP"}});
}
