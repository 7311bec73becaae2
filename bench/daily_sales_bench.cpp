// The daily sales figures on SQLite: 50,000 invoice lines (12,500 cash and credit sales and
// returns, four lines each, one in fifty void) over the 365 days of 2025, read as the daily
// sales report reads them, seven queries a day, over 30 and 365 days, beside the raw way: the
// same figures of the whole range by one grouped query per figure. The figures of both ways are
// compared once before the timed runs. Ratios: the system's 365 days over the grouped queries,
// and its 365 days over 365/30 times its 30 days (1.0 when the time per day is flat).
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "bench/bench_database.h"
#include "bench/ratio_report.h"
#include "core/dates.h"
#include "core/numbers.h"
#include "core/text_basics.h"
#include "data/db_connections.h"
#include "data/physical_table_names.h"
#include "data/query.h"
#include "data/sql_runners.h"
#include "data/startup.h"
#include "db/system_tables.h"
#include "platform/db/db_connection.h"
#include "reports/catalogue/daily_sales.h"

using namespace qzv;

namespace {

constexpr int invoice_count = 12500;
constexpr int lines_per_invoice = 4;
constexpr const char* first_day = "2025-01-01";
constexpr const char* membership_item = "FEE";

using Day_Figures = std::array<long double, Daily_Sales_Figure_Count>;
using Range_Figures = std::map<std::string, Day_Figures>;

std::string Day_Of(int index) { return Date_Plus_Days(first_day, index); }

class Daily_World {
public:
    Daily_World() {
        sid = bench::Start_Sqlite_Session();
        folder = bench::Fresh_Bench_Folder("qzv_daily_sales_bench");
        file = folder + "daily.sqlite";
        bench::Make_Bench_Database(sid, folder, file);
        bench::Open_Raw_Sqlite(raw, file);
        const std::string items = System_Table_Phys_Name(sid, "ST_ITEM_TBL");
        const std::string heads = System_Table_Phys_Name(sid, "AR_INV_TBL");
        const std::string lines = System_Table_Phys_Name(sid, "SA_INVOICES_ITEMS_TBL");
        raw.begin();
        const char* item_ids[] = {"I0", "I2", "N1", membership_item};
        const char* item_types[] = {"0", "2", "1", "1"};
        for (int i = 0; i < 4; ++i)
            raw.execute("INSERT INTO " + items + " (ITEM_ID, ITEM_TYPE) VALUES (:I, :T)",
                        {{"I", item_ids[i]}, {"T", item_types[i]}});
        unsigned long long r = 88172645463325252ULL;
        std::vector<std::pair<std::string, int>> sales;  // id and day of each sale
        for (int k = 0; k < invoice_count; ++k) {
            r ^= r << 13;
            r ^= r >> 7;
            r ^= r << 17;
            const int day = static_cast<int>(r % 365);
            const int kind = static_cast<int>(r >> 12 & 15);  // CA 7, CR 7, RC 1, RD 1
            std::string flag = kind < 7 ? "CA" : kind < 14 ? "CR" : kind == 14 ? "RC" : "RD";
            std::string org;
            int date = day;
            if (flag == "RC" || flag == "RD") {
                // A return of an earlier sale of its kind, on that sale's day or up to 3 later.
                const std::string sale_kind = flag == "RC" ? "CA" : "CR";
                for (auto it = sales.rbegin(); it != sales.rend(); ++it)
                    if (it->first.starts_with(sale_kind)) {
                        org = it->first;
                        date = std::min(364, it->second + static_cast<int>(r >> 20 & 3));
                        break;
                    }
                if (org.empty()) flag = "CA";
            }
            const std::string id = flag + std::to_string(k);
            if (flag == "CA" || flag == "CR") sales.emplace_back(id, date);
            raw.execute("INSERT INTO " + heads +
                            " (FLAG_TYPE, DOC_ID, DOC_DATE, VOID, ORG_INV_ID, DISTR_ID) VALUES "
                            "(:F, :D, :T, :V, :O, 'D1')",
                        {{"F", flag},
                         {"D", id},
                         {"T", Day_Of(date)},
                         {"V", k % 50 == 0 ? "1" : "0"},
                         {"O", org}});
            for (int n = 0; n < lines_per_invoice; ++n)
                raw.execute("INSERT INTO " + lines +
                                " (DOC_TYPE, DOC_ID, COUNTER, ITEM_ID, NET_TOTAL) VALUES "
                                "(:F, :D, :C, :I, :A)",
                            {{"F", flag},
                             {"D", id},
                             {"C", std::to_string(n + 1)},
                             {"I", item_ids[(k + n) % 4]},
                             {"A", 10 + static_cast<int>(r >> (24 + n * 8) & 255)}});
        }
        raw.commit();
    }
    ~Daily_World() {
        raw.close();
        Free_Engine_Connections();
        std::filesystem::remove_all(folder);
    }

    // The report's way: the day loop, seven queries a day.
    Range_Figures Report_Way(int days) {
        Range_Figures figures;
        T_Day_Loop loop;
        for (loop.Start(first_day, Day_Of(days - 1)); loop.In_Scope(); loop.Skip()) {
            const T_Daily_Sales_Figures f =
                Daily_Sales_Figures(sid, loop.Current_Date(), dstAll, membership_item);
            figures[loop.Current_Date()] = {
                f.Day_Sales,           f.Ret_Day_Sales,    f.Prev_Ret_Day_Sales,  f.Non_Stock_Sales,
                f.Non_Stock_Ret_Sales, f.Membership_Sales, f.Membership_Ret_Sales};
        }
        return figures;
    }

    // The raw way: each figure's query over the whole range, grouped by day (the day's
    // parameter becomes the invoice's own date); days without rows are zero.
    Range_Figures Grouped_Way(int days) {
        Range_Figures figures;
        for (int d = 0; d < days; ++d) figures[Day_Of(d)] = {};
        O_Flds values;
        values.put_Date_Fld("FROM_DAY", first_day);
        values.put_Date_Fld("TO_DAY", Day_Of(days - 1));
        values.put_text("MEMB_ITEM", membership_item);
        for (int i = 0; i < Daily_Sales_Figure_Count; ++i) {
            Text_Lines sql = Daily_Sales_Figure_SQL(i, dstAll, true);
            for (int n = 0; n < sql.count(); ++n) {
                std::string line = sql[n];
                if (line == "Where A.DOC_DATE = :DAY")
                    line = "Where A.DOC_DATE >= :FROM_DAY And A.DOC_DATE <= :TO_DAY";
                else if (line.starts_with("Select "))
                    line = "Select A.DOC_DATE As DAY_DATE," + line.substr(6);
                else
                    for (std::size_t p; (p = line.find(":DAY")) != std::string::npos;)
                        line.replace(p, 4, "A.DOC_DATE");
                sql.set_line(n, line);
            }
            sql.add("Group By A.DOC_DATE");
            O_Query query;
            if (Open_Sql_Lines(sid, sql, &values, query) != 0) std::abort();
            for (; !query.Eof(); query.Next())
                figures[query.AsText("DAY_DATE").substr(0, 10)][i] = query.AsNum("SUM_SALES");
        }
        return figures;
    }

    Startup startup{std::string(), Register_System_Tables};
    std::string sid, folder, file;
    plat::Db_Connection raw;
};

Daily_World& The_World() {
    static Daily_World world;
    static const bool checked = [] {
        // Both ways give the same figures, rounded as money.
        const Range_Figures report = world.Report_Way(365);
        const Range_Figures grouped = world.Grouped_Way(365);
        for (const auto& [day, f] : grouped)
            for (int i = 0; i < Daily_Sales_Figure_Count; ++i)
                if (Round_Num(2, f[i]) != Round_Num(2, report.at(day)[i])) {
                    std::fprintf(stderr, "figure %d of %s differs\n", i, day.c_str());
                    std::abort();
                }
        return true;
    }();
    (void)checked;
    return world;
}

void BM_Report_Days(benchmark::State& state) {
    Daily_World& world = The_World();
    const int days = static_cast<int>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(world.Report_Way(days));
    state.SetItemsProcessed(state.iterations() * days);
}
BENCHMARK(BM_Report_Days)->Arg(30)->Arg(365)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Grouped_Queries(benchmark::State& state) {
    Daily_World& world = The_World();
    for (auto _ : state) benchmark::DoNotOptimize(world.Grouped_Way(365));
}
BENCHMARK(BM_Grouped_Queries)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    return qzv::bench::Run_With_Ratios(
        argc, argv,
        {{"365 days over grouped queries", "BM_Report_Days/365", "BM_Grouped_Queries"},
         {"365 days over 365/30 x 30 days", "BM_Report_Days/365", "BM_Report_Days/30",
          365.0 / 30.0}});
}
