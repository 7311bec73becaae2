// A benchmark main that prints, after the usual table, the time ratio of named pairs of
// benchmarks (the system's way over the raw way), taken from the median of the repetitions.
// Unless the command line says otherwise, every benchmark runs 9 times, interleaved at random
// with the others so that a change in the machine's load falls on both sides of a ratio, and
// only the aggregates (mean, median, deviation) are shown.
#pragma once

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace qzv::bench {

// "label": the benchmark `measured` beside the benchmark `baseline` (names without arguments
// such as "/iterations:5") taken `baseline_times` times: a growth per row sets a run of 4,000
// rows beside 4 times the run of 1,000.
struct Ratio {
    std::string label;
    std::string measured;
    std::string baseline;
    double baseline_times = 1;
};

class Ratio_Reporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal: a file or a pipe gets plain lines.
    explicit Ratio_Reporter(bool colour) : ConsoleReporter(colour ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type == Run::RT_Aggregate && !median) continue;
            Times& t = times_[run.run_name.function_name + "/" + run.run_name.args];
            if (median || !t.median)
                t = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime(), median, run.repetitions};
        }
    }

    void Print(const std::vector<Ratio>& ratios) const {
        for (const Ratio& r : ratios) {
            const Times* m = Find(r.measured);
            const Times* b = Find(r.baseline);
            if (m == nullptr || b == nullptr || b->real <= 0 || b->cpu <= 0) continue;
            std::printf(
                "Ratio %-28s %5.2fx (real)  %5.2fx (cpu)  %s\n", r.label.c_str(),
                m->real / (b->real * r.baseline_times), m->cpu / (b->cpu * r.baseline_times),
                m->median && b->median ? ("median of " + std::to_string(m->repetitions)).c_str()
                                       : "one run");
        }
    }

private:
    struct Times {
        double real = 0;
        double cpu = 0;
        bool median = false;
        long long repetitions = 1;
    };
    const Times* Find(const std::string& name) const {
        for (const auto& [key, times] : times_)
            if (key == name || key == name + "/" || key.starts_with(name + "/")) return &times;
        return nullptr;
    }
    std::map<std::string, Times> times_;
};

inline int Run_With_Ratios(int argc, char** argv, const std::vector<Ratio>& ratios) {
    std::vector<std::string> defaults = {"--benchmark_repetitions=9",
                                         "--benchmark_enable_random_interleaving=true",
                                         "--benchmark_display_aggregates_only=true"};
    std::vector<char*> args(argv, argv + argc);
    for (std::string& d : defaults) {
        const std::string flag = d.substr(0, d.find('='));
        bool given = false;
        for (int i = 1; i < argc; ++i) given = given || std::string_view(argv[i]).starts_with(flag);
        if (!given) args.insert(args.begin() + 1, d.data());
    }
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    Ratio_Reporter reporter(isatty(fileno(stdout)) != 0);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The table goes through the reporter's stream: it comes out before the ratios.
    reporter.GetOutputStream().flush();
    reporter.Print(ratios);
    benchmark::Shutdown();
    return 0;
}

}  // namespace qzv::bench
