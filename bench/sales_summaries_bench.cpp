// The day rows of the sales summaries on SQLite: a 30-day period (April 2026) of 1,000,000
// invoices over 200,000 distributors, built day by day by Build_Day_Summary as the day
// calculation builds them, beside the same figures by one plain pass over the period's invoice
// rows (and one over the distributors) read through an engine connection. The data is made once
// per process, before the timed runs; after each run of the system the stored rows are checked
// against the plain pass. Ratio: the system's 30 days over the plain pass.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench/bench_database.h"
#include "bench/ratio_report.h"
#include "data/companies.h"
#include "data/db_connections.h"
#include "data/fiscal_periods.h"
#include "data/physical_table_names.h"
#include "data/startup.h"
#include "data/transaction_writes.h"
#include "db/system_tables.h"
#include "directsales/kernel/sales_summaries.h"
#include "platform/db/db_connection.h"

using namespace qzv;

namespace {

constexpr int distr_count = 200000;
constexpr int invoice_count = 1000000;
constexpr int days = 30;
constexpr int min_recruit_bp = 100;
// April 2026, period 4 of twelve a year: its status letters are March's, position 3.
constexpr int status_position = 3;

std::string Distr_Id_Of(int i) {
    char text[16];
    std::snprintf(text, sizeof text, "D%07d", i);
    return text;
}

std::string Day_Of(int day) {
    char text[16];
    std::snprintf(text, sizeof text, "2026-04-%02d", day);
    return text;
}

// The figures of one day as the day row holds them: per kind (CA, RC, CR, RD) the amount, the
// non-stock amount, BP, BV and count, then the four counts of a day.
struct Day_Figures {
    std::array<std::array<long double, 5>, 4> kinds{};
    std::array<int, 4> counts{};
    bool operator==(const Day_Figures&) const = default;
};
using Period_Figures = std::array<Day_Figures, days>;

int Kind_Index(const std::string& kind) {
    if (kind == "CA") return 0;
    if (kind == "RC") return 1;
    if (kind == "CR") return 2;
    if (kind == "RD") return 3;
    return -1;
}

// The system's database with the distributors, the invoices and the minimum recruit BP stored,
// a raw connection to its file.
class Summary_World {
public:
    Summary_World() {
        sid = bench::Start_Sqlite_Session();
        folder = bench::Fresh_Bench_Folder("qzv_sales_summaries_bench");
        file = folder + "summaries.sqlite";
        bench::Make_Bench_Database(sid, folder, file);
        bench::Set_Monthly_Periods_2026(sid);
        distr_table = System_Table_Phys_Name(sid, "DS_DISTR_TBL");
        inv_table = System_Table_Phys_Name(sid, "AR_INV_TBL");
        day_table = System_Table_Phys_Name(sid, "DS_DAILY_SUMMARY_TBL");
        bench::Open_Raw_Sqlite(raw, file);
        raw.begin();
        raw.execute("INSERT INTO " + System_Table_Phys_Name(sid, "S_PARAM_TBL") +
                        " (PARAM_ID, PARAM_VAL, COMP_NO, USER_NO) VALUES "
                        "('DS_MIN_RECRUIT_BP', :V, '001', 'NO')",
                    {{"V", std::to_string(min_recruit_bp)}});
        const char letters[] = "NIA9C";
        for (int i = 0; i < distr_count; ++i) {
            // A tenth joins in the period; the month letter takes each of five values in turn.
            std::string status(12, 'A');
            status[status_position - 1] = letters[i % 5];
            raw.execute("INSERT INTO " + distr_table +
                            " (DISTR_ID, JOIN_DATE, YEAR_STATUS) VALUES (:K, :J, :S)",
                        {{"K", Distr_Id_Of(i)},
                         {"J", i % 10 == 0 ? Day_Of(i / 10 % days + 1) : "2025-06-01"},
                         {"S", status}});
        }
        unsigned long long r = 88172645463325252ULL;
        for (int k = 0; k < invoice_count; ++k) {
            r ^= r << 13;
            r ^= r >> 7;
            r ^= r << 17;
            const int kind = static_cast<int>(r >> 8 & 31) % 20;  // CA 14, CR 4, RC 1, RD 1
            const char* flag = kind < 14 ? "CA" : kind < 18 ? "CR" : kind == 18 ? "RC" : "RD";
            const int distr = static_cast<int>(r % distr_count);
            const int amount = 10 + static_cast<int>(r >> 24 & 255);
            const int bp = static_cast<int>(r >> 40 & 63);
            raw.execute("INSERT INTO " + inv_table +
                            " (FLAG_TYPE, DOC_ID, DISTR_ID, DOC_DATE, VOID, INV_NET_AFTER_TAX, "
                            "NON_STOCK_TOTAL, TOTAL_BP, TOTAL_BV) VALUES (:F, :D, :K, :T, :V, :A, "
                            ":N, :B, :W)",
                        {{"F", flag},
                         {"D", std::to_string(k)},
                         // One invoice in a hundred of an id missing from the distributors.
                         {"K", k % 100 == 1 ? "X" + Distr_Id_Of(distr) : Distr_Id_Of(distr)},
                         {"T", Day_Of(static_cast<int>((r >> 32) % days) + 1)},
                         {"V", k % 50 == 0 ? "1" : "0"},  // one in fifty void
                         {"A", amount},
                         {"N", amount % 7},
                         {"B", bp},
                         {"W", 2 * bp}});
        }
        raw.commit();
    }
    ~Summary_World() {
        raw.close();
        Free_Engine_Connections();
        std::filesystem::remove_all(folder);
    }

    // The day rows stored, read back.
    Period_Figures Stored_Figures() {
        Period_Figures figures{};
        auto result = raw.open_query("SELECT * FROM " + day_table, {}, plat::Db_Read::forward_only);
        const char* kinds[] = {"CA", "RC", "CR", "RD"};
        const char* counts[] = {"NEW_START_COUNT", "NEW_RECRUIT_COUNT", "NEW_ACTIVE_COUNT",
                                "ACTIVE_COUNT"};
        for (; !result->eof(); result->next()) {
            const int day = std::stoi(result->value("DAY_DATE").as_text().substr(8, 2));
            if (day < 1 || day > days) continue;
            Day_Figures& f = figures[day - 1];
            for (int k = 0; k < 4; ++k) {
                const std::string kind = kinds[k];
                const std::string columns[] = {kind, "NON_ST_" + kind, kind + "_BP", kind + "_BV",
                                               kind + "_COUNT"};
                for (int c = 0; c < 5; ++c) f.kinds[k][c] = result->value(columns[c]).as_number();
            }
            for (int c = 0; c < 4; ++c)
                f.counts[c] = static_cast<int>(result->value(counts[c]).as_integer());
        }
        return figures;
    }

    // The figures of every day of the period by one pass over the distributors and one over the
    // period's invoices: the sales summed per day and kind, each distributor's BP per day, then
    // per distributor the day his running sum reaches the minimum (and whether it had reached it
    // the day before).
    Period_Figures Plain_Pass() {
        Period_Figures figures{};
        std::unordered_map<std::string, int> index;
        index.reserve(distr_count);
        std::vector<char> letter;
        letter.reserve(distr_count);
        auto distrs = raw.open_query("SELECT DISTR_ID, JOIN_DATE, YEAR_STATUS FROM " + distr_table,
                                     {}, plat::Db_Read::forward_only);
        for (; !distrs->eof(); distrs->next()) {
            index.emplace(distrs->value(0).as_text(), static_cast<int>(letter.size()));
            const std::string status = distrs->value(2).as_text();
            letter.push_back(status.size() >= status_position ? status[status_position - 1] : ' ');
            const std::string joined = distrs->value(1).as_text();
            if (joined.starts_with("2026-04-"))
                ++figures[std::stoi(joined.substr(8, 2)) - 1].counts[0];
        }
        std::vector<long double> day_bp(letter.size() * days, 0);
        std::vector<char> has_rows(letter.size() * days, 0);
        auto invoices = raw.open_query(
            "SELECT DISTR_ID, DOC_DATE, FLAG_TYPE, INV_NET_AFTER_TAX, NON_STOCK_TOTAL, TOTAL_BP, "
            "TOTAL_BV, VOID FROM " +
                inv_table + " WHERE DOC_DATE >= :F AND DOC_DATE <= :T",
            {{"F", Day_Of(1)}, {"T", Day_Of(days)}}, plat::Db_Read::forward_only);
        for (; !invoices->eof(); invoices->next()) {
            if (invoices->value(7).as_text() >= "1") continue;
            const auto distr = index.find(invoices->value(0).as_text());
            if (distr == index.end()) continue;
            const int day = std::stoi(invoices->value(1).as_text().substr(8, 2)) - 1;
            const long double bp = invoices->value(5).as_number();
            day_bp[distr->second * days + day] += bp;
            has_rows[distr->second * days + day] = 1;
            const int kind = Kind_Index(invoices->value(2).as_text());
            if (kind < 0) continue;
            auto& f = figures[day].kinds[kind];
            f[0] += invoices->value(3).as_number();
            f[1] += invoices->value(4).as_number();
            f[2] += bp;
            f[3] += invoices->value(6).as_number();
            f[4] += 1;
        }
        for (std::size_t d = 0; d < letter.size(); ++d) {
            long double sum = 0;
            bool rows = false, reached_before = false;
            const char l = letter[d];
            for (int day = 0; day < days; ++day) {
                sum += day_bp[d * days + day];
                rows = rows || has_rows[d * days + day];
                const bool reached = rows && sum >= min_recruit_bp;
                const int change = static_cast<int>(reached) - static_cast<int>(reached_before);
                reached_before = reached;
                figures[day].counts[1] += l == 'N' || l == '9' ? change : 0;
                figures[day].counts[2] += l == 'I' || l == '9' ? change : 0;
                figures[day].counts[3] += change;
            }
        }
        return figures;
    }

    Startup startup{std::string(), Register_System_Tables};
    std::string sid, folder, file, distr_table, inv_table, day_table;
    plat::Db_Connection raw;
};

Summary_World& The_Summary_World() {
    static Summary_World world;
    return world;
}

const Period_Figures& Expected_Figures() {
    static const Period_Figures figures = The_Summary_World().Plain_Pass();
    return figures;
}

void BM_Day_Summaries(benchmark::State& state) {
    Summary_World& world = The_Summary_World();
    Expected_Figures();
    for (auto _ : state) {
        // In one transaction, as the day calculation runs its days.
        const int saved = Write_In_Session_Transaction(world.sid, [&] {
            for (int day = 1; day <= days; ++day)
                if (const int r = Build_Day_Summary(world.sid, Day_Of(day), "", '1'); r != 0)
                    return r;
            return 0;
        });
        if (saved != 0) state.SkipWithError("save failed");
    }
    if (world.Stored_Figures() != Expected_Figures())
        state.SkipWithError("day rows differ from the plain pass");
    state.SetItemsProcessed(state.iterations() * invoice_count);
}
BENCHMARK(BM_Day_Summaries)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

void BM_Plain_Pass(benchmark::State& state) {
    Summary_World& world = The_Summary_World();
    for (auto _ : state) {
        const Period_Figures figures = world.Plain_Pass();
        benchmark::DoNotOptimize(figures);
    }
    state.SetItemsProcessed(state.iterations() * invoice_count);
}
BENCHMARK(BM_Plain_Pass)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

}  // namespace

int main(int argc, char** argv) {
    return qzv::bench::Run_With_Ratios(
        argc, argv, {{"30 day rows over plain pass", "BM_Day_Summaries", "BM_Plain_Pass"}});
}
