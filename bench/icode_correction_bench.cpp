// The internal code correction in memory beside a plain sort-and-scan of the same rows: a tree
// of 1,000,000 distributors, eight sons a sponsor, 1% of them sharing an order with a brother.
// The correction loads the rows as nodes, links them under their sponsors, marks duplicate codes
// and recomputes every order, level and code; the baseline sorts the rows by sponsor, centre and
// order and counts the collisions in one scan. Ratio: the correction over the sort-and-scan.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "bench/ratio_report.h"
#include "directsales/kernel/icode.h"
#include "directsales/kernel/icode_correction.h"

using namespace qzv;

namespace {

constexpr int corr_bench_size = 1000000;
constexpr int corr_bench_sons = 8;
constexpr int corr_bench_wrong_every = 100;

struct Corr_Bench_Row {
    std::string id, sponsor, center, code;
    int level = 1, order = 1;
};

const std::vector<Corr_Bench_Row>& Corr_Bench_Rows() {
    static const std::vector<Corr_Bench_Row> rows = [] {
        std::vector<Corr_Bench_Row> out(corr_bench_size);
        out[0] = {"D0", "", "1", Make_ICode("", 1, "1"), 1, 1};
        for (int i = 1; i < corr_bench_size; ++i) {
            const int sponsor = (i - 1) / corr_bench_sons;
            int order = (i - 1) % corr_bench_sons + 1;
            if (i % corr_bench_wrong_every == 0) order += order > 1 ? -1 : 1;  // a brother's order
            out[i] = {"D" + std::to_string(i),
                      out[sponsor].id,
                      "1",
                      Make_ICode(out[sponsor].code, order, "1"),
                      out[sponsor].level + 1,
                      order};
        }
        return out;
    }();
    return rows;
}

void BM_ICode_Correction_In_Memory(benchmark::State& state) {
    const auto& rows = Corr_Bench_Rows();
    for (auto _ : state) {
        C_ICode_Correction run("");
        for (const auto& row : rows)
            run.Add_Loaded(row.id, row.sponsor, row.order, row.level, row.code, row.center);
        run.Build_Node_Tree();
        run.Mark_Duplicate_ICodes();
        run.Correct_All();
        benchmark::DoNotOptimize(run.Counts.changed);
    }
}
BENCHMARK(BM_ICode_Correction_In_Memory)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Plain_Sort_And_Scan(benchmark::State& state) {
    const auto& rows = Corr_Bench_Rows();
    for (auto _ : state) {
        std::vector<Corr_Bench_Row> copy(rows);
        std::sort(copy.begin(), copy.end(), [](const auto& a, const auto& b) {
            return std::tie(a.sponsor, a.center, a.order) < std::tie(b.sponsor, b.center, b.order);
        });
        int collisions = 0;
        for (std::size_t i = 1; i < copy.size(); ++i)
            if (copy[i].sponsor == copy[i - 1].sponsor && copy[i].center == copy[i - 1].center &&
                copy[i].order == copy[i - 1].order)
                ++collisions;
        benchmark::DoNotOptimize(collisions);
    }
}
BENCHMARK(BM_Plain_Sort_And_Scan)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    return bench::Run_With_Ratios(argc, argv,
                                  {{"correct 1,000,000, 1% wrong", "BM_ICode_Correction_In_Memory",
                                    "BM_Plain_Sort_And_Scan"}});
}
