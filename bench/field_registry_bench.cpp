// The registry of live field records: making n fields and freeing them oldest first, for n of
// 10k, 20k and 40k. Each field enters and leaves the registry, so the time grows with n as long
// as both steps take constant time; the ratio of 40k to 10k is then about 4.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/ratio_report.h"
#include "core/field_records.h"
#include "core/main_settings.h"

namespace {

void BM_Fields_Freed_Oldest_First(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    std::vector<std::unique_ptr<qzv::O_Fld>> flds;
    flds.reserve(n);
    for (auto _ : state) {
        for (std::size_t i = 0; i < n; ++i) flds.push_back(qzv::O_Fld::Create("F", qzv::IS_TEXT));
        for (auto& fld : flds) fld.reset();
        flds.clear();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(n));
}
BENCHMARK(BM_Fields_Freed_Oldest_First)
    ->Arg(10000)
    ->Arg(20000)
    ->Arg(40000)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qzv::Core_Start();
    const int rc =
        qzv::bench::Run_With_Ratios(argc, argv,
                                    {{"40k over 10k fields", "BM_Fields_Freed_Oldest_First/40000",
                                      "BM_Fields_Freed_Oldest_First/10000"},
                                     {"20k over 10k fields", "BM_Fields_Freed_Oldest_First/20000",
                                      "BM_Fields_Freed_Oldest_First/10000"}});
    qzv::Core_End();
    return rc;
}
