// Number texts: Num_To_Str and Text_To_Num beside the bare std::to_chars/std::from_chars calls on
// the same few thousand varied numbers (amounts, fractions, tiny and huge values).
#include <benchmark/benchmark.h>

#include <charconv>
#include <random>
#include <string>
#include <vector>

#include "bench/ratio_report.h"
#include "core/numbers.h"

namespace {

// Times number formatting, parsing and rounding over one shared list of 4000 values, so that
// paired benchmarks work on identical input. The list is built on first use and then only read.
// The parsing pair turns it into texts before its timed loops, and main pairs the benchmarks by
// their registered names.
const std::vector<long double>& sample_numbers() {
    static const std::vector<long double> numbers = [] {
        // The fixed seed gives the same values on each run of a build, which keeps runs
        // comparable.
        std::mt19937_64 rng(42);
        std::uniform_real_distribution<double> unit(0, 1);
        std::vector<long double> v;
        for (int i = 0; i < 4000; ++i) {
            long double u = unit(rng);
            switch (i % 5) {
                case 0:
                    // The cast drops what lies beyond two decimals: u = 0.1234567 gives 123456,
                    // then 1234.56.
                    v.push_back(static_cast<long double>(static_cast<long>(u * 1e6)) / 100);
                    break;  // amounts
                case 1:
                    // Runs from -500 to 500, the one kind that yields negative numbers.
                    v.push_back(u * 1000 - 500);
                    break;  // fractions
                case 2:
                    v.push_back(static_cast<long double>(static_cast<long>(u * 1e5)));
                    break;  // integers
                case 3:
                    v.push_back(u * 1e-7L);
                    break;  // tiny
                default:
                    v.push_back(u * 1e18L);
                    break;  // huge
            }
        }
        return v;
    }();
    return numbers;
}

void BM_Num_To_Str(benchmark::State& state) {
    const auto& numbers = sample_numbers();
    for (auto _ : state)
        for (long double x : numbers) benchmark::DoNotOptimize(qzv::Num_To_Str(x));
    // Counts numbers, not passes: 10 iterations are 40,000 items.
    state.SetItemsProcessed(state.iterations() * static_cast<long>(numbers.size()));
}
BENCHMARK(BM_Num_To_Str);

void BM_to_chars_shortest(benchmark::State& state) {
    const auto& numbers = sample_numbers();
    char buf[128];
    for (auto _ : state)
        for (long double x : numbers) {
            // Without a precision, to_chars writes the fewest digits that read back as the same
            // long double.
            auto r = std::to_chars(buf, buf + sizeof buf, x);
            // to_chars writes no terminating null, so r.ptr marks the end; building the string is
            // part of the timed work.
            benchmark::DoNotOptimize(std::string(buf, r.ptr));
        }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(numbers.size()));
}
BENCHMARK(BM_to_chars_shortest);

void BM_to_chars_15_digits(benchmark::State& state) {
    const auto& numbers = sample_numbers();
    char buf[128];
    for (auto _ : state)
        for (long double x : numbers) {
            // At most 15 significant digits, in fixed or scientific form by exponent: 1234.56
            // stays as it is, 0.00000005 becomes 5e-08.
            auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 15);
            benchmark::DoNotOptimize(std::string(buf, r.ptr));
        }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(numbers.size()));
}
BENCHMARK(BM_to_chars_15_digits);

void BM_Text_To_Num(benchmark::State& state) {
    std::vector<std::string> texts;
    // Formatted ahead of the timed loop, so only parsing is measured.
    for (long double x : sample_numbers()) texts.push_back(qzv::Num_To_Str(x));
    for (auto _ : state)
        for (const auto& t : texts) benchmark::DoNotOptimize(qzv::Text_To_Num(t));
    state.SetItemsProcessed(state.iterations() * static_cast<long>(texts.size()));
}
BENCHMARK(BM_Text_To_Num);

void BM_from_chars(benchmark::State& state) {
    std::vector<std::string> texts;
    for (long double x : sample_numbers()) texts.push_back(qzv::Num_To_Str(x));
    for (auto _ : state)
        for (const auto& t : texts) {
            // Reset for each text, since from_chars leaves its target unchanged when it fails.
            long double x = 0;
            std::from_chars(t.data(), t.data() + t.size(), x);
            benchmark::DoNotOptimize(x);
        }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(texts.size()));
}
BENCHMARK(BM_from_chars);

// Has no counterpart among the ratios in main.
void BM_Round_Num(benchmark::State& state) {
    const auto& numbers = sample_numbers();
    for (auto _ : state)
        for (long double x : numbers) benchmark::DoNotOptimize(qzv::Round_Num(2, x));
    state.SetItemsProcessed(state.iterations() * static_cast<long>(numbers.size()));
}
BENCHMARK(BM_Round_Num);

}  // namespace

int main(int argc, char** argv) {
    // The names must match the registered functions; BM_Num_To_Str serves two rows.
    return qzv::bench::Run_With_Ratios(
        argc, argv,
        {{"Num_To_Str, shortest", "BM_Num_To_Str", "BM_to_chars_shortest"},
         {"Num_To_Str, 15 digits", "BM_Num_To_Str", "BM_to_chars_15_digits"},
         {"Text_To_Num", "BM_Text_To_Num", "BM_from_chars"}});
}
