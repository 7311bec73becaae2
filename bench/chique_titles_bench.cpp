// The cheque title run on SQLite over 24 months of 200,000 distributors' monthly results
// (4,800,000 rows; every tenth distributor reaches the first title in every other month, every
// fiftieth the second too), by Calc_Chique_Titles beside a plain pass over the same windows: the
// same rows read once through a raw engine connection, each distributor's qualifying months per
// title kept as bits and counted per window, without writing. The data is made once, before the
// timed runs. Ratio: the system's run over the plain pass.
#include <benchmark/benchmark.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/bench_database.h"
#include "bench/ratio_report.h"
#include "data/db_connections.h"
#include "data/physical_table_names.h"
#include "data/startup.h"
#include "db/system_tables.h"
#include "directsales/kernel/chique_titles.h"
#include "platform/db/db_connection.h"

using namespace qzv;

namespace {

constexpr int title_distr_count = 200000;
constexpr int title_months = 24;  // 2026-01 .. 2027-12

struct Title_Def {
    const char* id;
    int count, bp, alone, times;
};
// Ordered by code: the run and the plain pass try them from the highest down.
const std::vector<Title_Def> Title_Defs = {
    {"001", 2, 100, 0, 4}, {"002", 5, 300, 1000, 3}, {"003", 10, 1000, 0, 2}};

class Title_World {
public:
    Title_World() {
        sid = bench::Start_Sqlite_Session();
        folder = bench::Fresh_Bench_Folder("qzv_chique_titles_bench");
        const std::string file = folder + "titles.sqlite";
        bench::Make_Bench_Database(sid, folder, file);
        bench::Set_Monthly_Periods_2026(sid);
        distr_table = System_Table_Phys_Name(sid, "DS_DISTR_TBL");
        month_table = System_Table_Phys_Name(sid, "DS_MONTH_CALC_DISTR_TBL");
        bench::Open_Raw_Sqlite(raw, file);
        raw.begin();
        for (const Title_Def& t : Title_Defs)
            raw.execute("INSERT INTO " + System_Table_Phys_Name(sid, "DS_CHIQUE_TITLE_TBL") +
                            " (DS_CHIQUE_TITLE, HELD, GRP_COUNT, GRP_BP, GRP_BP_ALONE, "
                            "YEAR_TIMES, CHIQUE_AMOUNT) VALUES (:T, '0', :C, :B, :A, :Y, 100)",
                        {{"T", t.id}, {"C", t.count}, {"B", t.bp}, {"A", t.alone}, {"Y", t.times}});
        // The rows are made by SQLite itself, one statement per table, in the order of the keys:
        // distributor after distributor, each with his months in turn.
        const std::string numbers =
            "WITH RECURSIVE N(I) AS (SELECT 0 UNION ALL SELECT I + 1 FROM N WHERE I + 1 < " +
            std::to_string(title_distr_count) + ")";
        raw.execute(numbers + " INSERT INTO " + distr_table +
                    " (DISTR_ID, SPONSOR_ID) SELECT printf('D%06d', I), printf('D%06d', I / 8) "
                    "FROM N");
        // Every tenth distributor qualifies for the first title in the even months, every
        // fiftieth for the second too (the CROSS JOIN keeps the distributors the outer loop).
        raw.execute(numbers + ", P(M) AS (SELECT 1 UNION ALL SELECT M + 1 FROM P WHERE M < " +
                    std::to_string(title_months) + ") INSERT INTO " + month_table +
                    " (DISTR_ID, PERIOD_NO, GRP_COUNT, GRP_BP, PERSONAL_BP) "
                    "SELECT printf('D%06d', I), printf('%03d', M), "
                    "CASE WHEN M % 2 = 1 OR I % 10 <> 0 THEN 1 WHEN I % 50 = 0 THEN 6 ELSE 3 END, "
                    "CASE WHEN M % 2 = 1 OR I % 10 <> 0 THEN 20 WHEN I % 50 = 0 THEN 350 "
                    "ELSE 120 END, 10 FROM N CROSS JOIN P");
        raw.commit();
    }
    ~Title_World() {
        raw.close();
        Free_Engine_Connections();
        std::filesystem::remove_all(folder);
    }

    // The windows of the run: a year from each month start while it ends inside the range.
    static std::vector<std::pair<int, int>> Windows() {
        std::vector<std::pair<int, int>> windows;
        for (int first = 1; first + 11 <= title_months; ++first)
            windows.emplace_back(first, first + 11);
        return windows;
    }

    // The plain pass: the qualifying rows of all the months read once, by distributor; each
    // distributor's qualifying months per title kept as bits, and per window the pairs whose
    // months in the window reach their title's times join the result once.
    std::size_t Plain_Pass() {
        const auto windows = Windows();
        std::unordered_map<std::string, int> granted;
        std::vector<std::uint32_t> months(Title_Defs.size());
        std::string distr;
        const auto close_distr = [&] {
            for (const auto& [first, last] : windows) {
                const std::uint32_t window = ((1u << (last - first + 1)) - 1) << (first - 1);
                for (std::size_t t = 0; t < Title_Defs.size(); ++t)
                    if (std::popcount(months[t] & window) >= Title_Defs[t].times)
                        granted.emplace(distr + '\x01' + Title_Defs[t].id, first);
            }
            std::fill(months.begin(), months.end(), 0);
        };
        auto rows = raw.open_query(
            "SELECT A.DISTR_ID, A.GRP_COUNT, A.GRP_BP, A.PERSONAL_BP, A.PERIOD_NO, "
            "B.SPONSOR_ID FROM " +
                month_table + " A, " + distr_table +
                " B WHERE ((A.GRP_COUNT >= 2 AND (A.GRP_BP+A.PERSONAL_BP) >= 100) OR "
                "(A.GRP_BP+A.PERSONAL_BP) >= 1000) AND A.PERIOD_NO >= :F AND A.PERIOD_NO <= "
                ":T AND A.DISTR_ID = B.DISTR_ID ORDER BY A.DISTR_ID, A.PERIOD_NO",
            {{"F", std::string("001")}, {"T", std::string("024")}}, plat::Db_Read::forward_only);
        for (; !rows->eof(); rows->next()) {
            const std::string row_distr = rows->value(0).as_text();
            if (row_distr != distr) {
                if (!distr.empty()) close_distr();
                distr = row_distr;
            }
            const long double count = rows->value(1).as_number();
            const long double total = rows->value(2).as_number() + rows->value(3).as_number();
            const int month = std::stoi(rows->value(4).as_text());
            for (std::size_t t = 0; t < Title_Defs.size(); ++t) {
                const Title_Def& def = Title_Defs[t];
                if ((count >= def.count && total >= def.bp) ||
                    (def.alone > 0 && total >= def.alone))
                    months[t] |= 1u << (month - 1);
            }
        }
        if (!distr.empty()) close_distr();
        return granted.size();
    }

    Startup startup{std::string(), Register_System_Tables};
    std::string sid, folder, distr_table, month_table;
    plat::Db_Connection raw;
};

Title_World& The_Title_World() {
    static Title_World world;
    return world;
}

void BM_Calc_Chique_Titles(benchmark::State& state) {
    Title_World& world = The_Title_World();
    for (auto _ : state) {
        const int result = Calc_Chique_Titles(world.sid, "2026-01-01", "2027-12-31", '0', 0, 0);
        if (result != 0) state.SkipWithError("the run failed");
    }
    state.SetItemsProcessed(state.iterations() * title_distr_count * title_months);
}
BENCHMARK(BM_Calc_Chique_Titles)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Plain_Title_Pass(benchmark::State& state) {
    Title_World& world = The_Title_World();
    for (auto _ : state) {
        const std::size_t granted = world.Plain_Pass();
        benchmark::DoNotOptimize(granted);
        if (granted == 0) state.SkipWithError("no title");
    }
    state.SetItemsProcessed(state.iterations() * title_distr_count * title_months);
}
BENCHMARK(BM_Plain_Title_Pass)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    return qzv::bench::Run_With_Ratios(
        argc, argv,
        {{"title run over plain pass", "BM_Calc_Chique_Titles", "BM_Plain_Title_Pass"}});
}
