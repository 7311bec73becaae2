// Data table at report size: a million rows (code, name, amount, date) loaded, sorted on one and
// on three columns and searched exactly and by prefix, each beside the same work done on a plain
// std::vector of structs with std::stable_sort, a hash map and a linear scan.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "bench/ratio_report.h"
#include "core/data_table.h"
#include "core/data_table_search.h"
#include "core/numbers.h"

using namespace qzv;

namespace {

// Measures a table class against hand-written code on identical data. texts generates the rows
// once; fill puts them into a table and make_structs into a vector, and both results are cached
// for the whole run. Benchmarks that change a table or sort a vector work on a copy, so the cached
// ones keep their original row order and stay without an index. Each table benchmark has a
// baseline doing the same steps, and main pairs the two by name.
constexpr int Rows = 1'000'000;

struct Row {
    std::string code, name;
    double amount;
    std::string date;
};

struct Texts {
    std::string code, name, amount, date;
};

// The same rows as texts (for the table) and as typed structs (for the baseline).
const std::vector<Texts>& texts() {
    static const std::vector<Texts> rows = [] {
        std::mt19937 rng(42);
        std::vector<int> ids(Rows);
        for (int i = 0; i < Rows; ++i) ids[i] = i;
        // Shuffling the numbers 0 to 999,999 gives codes that are unique but in no order, which
        // the searches rely on.
        std::shuffle(ids.begin(), ids.end(), rng);
        std::vector<Texts> out(Rows);
        for (int i = 0; i < Rows; ++i) {
            std::string n = std::to_string(ids[i]);
            // Pads to seven digits, so 42 becomes C0000042. Equal lengths make text order the same
            // as number order.
            out[i].code = "C" + std::string(7 - n.size(), '0') + n;
            out[i].name = "Customer " + std::to_string(rng() % 50000);
            out[i].amount = Num_To_Str(static_cast<long double>(rng() % 10000000) / 100);
            // Days stop at 28 so that the date exists in every month.
            int y = 2020 + static_cast<int>(rng() % 4), m = 1 + static_cast<int>(rng() % 12),
                d = 1 + static_cast<int>(rng() % 28);
            char buf[16];
            std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", y, m, d);
            out[i].date = buf;
        }
        return out;
    }();
    return rows;
}

// Parses the amount from its text, so the baseline load pays for a conversion to a number as well.
std::vector<Row> make_structs() {
    std::vector<Row> v;
    v.reserve(Rows);
    for (const auto& t : texts())
        v.push_back({t.code, t.name, static_cast<double>(Text_To_Num(t.amount)), t.date});
    return v;
}

// The column order fixes the indexes 0 to 3 used below and in the benchmarks that read a value
// back. Rows keep the order of texts, so row i of the table is entry i there.
void fill(O_Data_Table& t) {
    t.Add_text_Column("CODE");
    t.Add_text_Column("NAME");
    t.Add_num_Column("AMOUNT");
    t.Add_date_Column("DATE");
    for (const auto& r : texts()) {
        // The call gives a number one higher than the new row's index: 1 for row 0.
        int row = t.Add_Empty_Row() - 1;
        t.Set_Value_astext(row, 0, r.code);
        t.Set_Value_astext(row, 1, r.name);
        t.Set_Value_astext(row, 2, r.amount);
        t.Set_Value_astext(row, 3, r.date);
    }
}

// Filled once and kept until the program ends. It is shared, so callers must not sort it or add an
// index to it.
const O_Data_Table& loaded_table() {
    static O_Data_Table* t = [] {
        auto* made = new O_Data_Table;
        fill(*made);
        return made;
    }();
    return *t;
}

const std::vector<Row>& loaded_structs() {
    static const std::vector<Row> v = make_structs();
    return v;
}

// Codes are drawn from existing rows, so each lookup finds something; a code may be drawn twice.
std::vector<std::string> probe_codes() {
    std::mt19937 rng(9);
    std::vector<std::string> out;
    for (int i = 0; i < 1000; ++i) out.push_back(texts()[rng() % Rows].code);
    return out;
}

// ---- Load

void BM_Load_Table(benchmark::State& state) {
    // Generates the texts before the clock starts; otherwise the first iteration would include
    // that work.
    texts();
    for (auto _ : state) {
        O_Data_Table t;
        fill(t);
        benchmark::DoNotOptimize(t.Rows_Count());
    }
}
// The temporary vector is freed inside the loop, as the table is in BM_Load_Table, so both times
// include the release of memory.
void BM_Load_Baseline(benchmark::State& state) {
    texts();
    for (auto _ : state) benchmark::DoNotOptimize(make_structs().size());
}

// ---- Sort on one column (the amount, a number column)

void BM_Sort1_Table(benchmark::State& state) {
    loaded_table();
    for (auto _ : state) {
        // Sorting changes the table, so each iteration needs a fresh unsorted copy; a second sort
        // of the same copy would meet data already in order. The copying is not timed.
        state.PauseTiming();
        O_Data_Table t;
        t.copy_from_table(loaded_table());
        state.ResumeTiming();
        t.Sort_By_Column("AMOUNT", true);
        benchmark::DoNotOptimize(t.Get_Value_astext(0, 2));
    }
}
void BM_Sort1_Baseline(benchmark::State& state) {
    loaded_structs();
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<Row> v = loaded_structs();
        state.ResumeTiming();
        std::stable_sort(v.begin(), v.end(),
                         [](const Row& a, const Row& b) { return a.amount < b.amount; });
        benchmark::DoNotOptimize(v.front().amount);
    }
}

// ---- Sort on three columns: date, amount, code

void BM_Sort3_Table(benchmark::State& state) {
    loaded_table();
    for (auto _ : state) {
        state.PauseTiming();
        O_Data_Table t;
        t.copy_from_table(loaded_table());
        state.ResumeTiming();
        t.Sort_By_Columns("DATE;AMOUNT;CODE");
        benchmark::DoNotOptimize(t.Get_Value_astext(0, 0));
    }
}
void BM_Sort3_Baseline(benchmark::State& state) {
    loaded_structs();
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<Row> v = loaded_structs();
        state.ResumeTiming();
        // Dates are written year first with fixed widths, so comparing them as text gives date
        // order: 2020-12-28 comes before 2021-01-01. The unique code settles remaining ties, so
        // only one order is possible.
        std::stable_sort(v.begin(), v.end(), [](const Row& a, const Row& b) {
            return std::tie(a.date, a.amount, a.code) < std::tie(b.date, b.amount, b.code);
        });
        benchmark::DoNotOptimize(v.front().amount);
    }
}

// ---- Exact search: build the index (hash map), then look up 1000 codes

void BM_ExactIndexed_Table(benchmark::State& state) {
    loaded_table();
    auto probes = probe_codes();
    // Indexes a copy because the scan benchmarks use the shared table and need it without an
    // index.
    O_Data_Table t;
    t.copy_from_table(loaded_table());
    for (auto _ : state) {
        // Building the index is timed together with the 1000 lookups, as the baseline rebuilds its
        // map in each iteration too.
        t.create_index("BY_CODE", "CODE");
        long sum = 0;
        for (const auto& p : probes) sum += t.Search_Single("CODE", p);
        benchmark::DoNotOptimize(sum);
    }
}
void BM_ExactIndexed_Baseline(benchmark::State& state) {
    loaded_structs();
    auto probes = probe_codes();
    for (auto _ : state) {
        std::unordered_map<std::string, int> index;
        index.reserve(Rows);
        const auto& v = loaded_structs();
        for (int i = 0; i < Rows; ++i) index.emplace(v[i].code, i);
        long sum = 0;
        // find is used without a check for end because probe_codes takes its codes from these same
        // rows.
        for (const auto& p : probes) sum += index.find(p)->second;
        benchmark::DoNotOptimize(sum);
    }
}

// ---- Searches that scan: an exact code and a code prefix near the end of the table

void BM_ExactScan_Table(benchmark::State& state) {
    // The cast is needed to call Search_Single on the const reference; the table itself was
    // created non-const. The code sits at row 999,990 and is unique, so a scan passes all the rows
    // before it.
    O_Data_Table& t = const_cast<O_Data_Table&>(loaded_table());
    std::string code = texts()[Rows - 10].code;
    for (auto _ : state) benchmark::DoNotOptimize(t.Search_Single("CODE", code));
}
void BM_ExactScan_Baseline(benchmark::State& state) {
    const auto& v = loaded_structs();
    std::string code = texts()[Rows - 10].code;
    for (auto _ : state) {
        auto it = std::find_if(v.begin(), v.end(), [&](const Row& r) { return r.code == code; });
        benchmark::DoNotOptimize(it);
    }
}

// Every shorter prefix of a code is shared by ten codes spread over the table, so the first
// match of one lies anywhere; the whole code is a prefix of only the row near the end.
void BM_PrefixScan_Table(benchmark::State& state) {
    O_Data_Table& t = const_cast<O_Data_Table&>(loaded_table());
    std::string prefix = texts()[Rows - 10].code;
    // The percent sign after the column name asks for a prefix match. The check confirms that the
    // scan really runs to row 999,990; an earlier match would make the time too short.
    if (t.Search_Single("CODE%", prefix) != Rows - 10)
        state.SkipWithError("the prefix matches an earlier row");
    for (auto _ : state) benchmark::DoNotOptimize(t.Search_Single("CODE%", prefix));
}
void BM_PrefixScan_Baseline(benchmark::State& state) {
    const auto& v = loaded_structs();
    std::string prefix = texts()[Rows - 10].code;
    for (auto _ : state) {
        auto it = std::find_if(v.begin(), v.end(),
                               [&](const Row& r) { return r.code.starts_with(prefix); });
        benchmark::DoNotOptimize(it);
    }
}

}  // namespace

// The loads, sorts and index builds take a fixed number of iterations because each handles a
// million rows. The scans leave the count to the library.
BENCHMARK(BM_Load_Table)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Load_Baseline)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Sort1_Table)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Sort1_Baseline)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Sort3_Table)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Sort3_Baseline)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ExactIndexed_Table)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ExactIndexed_Baseline)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ExactScan_Table)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExactScan_Baseline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrefixScan_Table)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrefixScan_Baseline)->Unit(benchmark::kMillisecond);

// Each entry gives a label, the measured benchmark and its baseline; the names must follow the
// functions registered above.
int main(int argc, char** argv) {
    return qzv::bench::Run_With_Ratios(
        argc, argv,
        {{"Load", "BM_Load_Table", "BM_Load_Baseline"},
         {"Sort on one column", "BM_Sort1_Table", "BM_Sort1_Baseline"},
         {"Sort on three columns", "BM_Sort3_Table", "BM_Sort3_Baseline"},
         {"Exact search, indexed", "BM_ExactIndexed_Table", "BM_ExactIndexed_Baseline"},
         {"Exact search, scan", "BM_ExactScan_Table", "BM_ExactScan_Baseline"},
         {"Prefix search, scan", "BM_PrefixScan_Table", "BM_PrefixScan_Baseline"}});
}
