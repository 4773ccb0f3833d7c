/*
 * Collects timings and goals first, then runs and reports them together. measure registers work
 * with Google Benchmark, while expectRatio and expectAmount only store goals. runBenchmarks runs
 * the work, BestTimes keeps the shortest time under each name, and the ratios look their times up
 * by those names, so a subject or baseline must be spelled exactly as it was measured. Since work
 * runs only then, whatever it captures by reference must still be alive. A missed goal is printed
 * and does not change the exit code.
 */
#include "bench/ratios.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace {

constexpr int kRepetitions = 5;
constexpr double kSecondsPerRepetition = 0.1;

struct Ratio {
    std::string subject;
    std::string baseline;
    double goal;
};

struct Amount {
    std::string subject;
    double amount;
    std::string unit;
    double goal;
};

std::vector<Ratio> ratios;
std::vector<Amount> amounts;
// Stays false in a program that only states amounts; runBenchmarks then skips the run.
bool anyTimed = false;

const char* verdict(double value, double goal) {
    return value <= goal ? "met" : "MISSED";
}

/// Keeps each benchmark's best time, the one least disturbed by the rest of the machine.
class BestTimes : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Repetitions also yield aggregates such as the standard deviation, which would pass
            // for a very short time.
            if (run.run_type != Run::RT_Iteration)
                continue;
            const double time = run.GetAdjustedRealTime();
            // The first run inserts its time and later ones find that entry: 5.0, 4.6 and 4.9 ms
            // leave 4.6.
            double& best = milliseconds.try_emplace(run.run_name.function_name, time).first->second;
            best = std::min(best, time);
        }
    }

    std::map<std::string, double> milliseconds;
};

}  // namespace

void measure(const std::string& name, std::function<void()> work, std::function<void()> untimed) {
    anyTimed = true;
    const auto loop = [work = std::move(work), untimed = std::move(untimed)](benchmark::State& state) {
        for (auto _ : state) {
            work();
            benchmark::ClobberMemory();
            // Pausing the timer has a cost of its own, so it is done only when there is untimed
            // work.
            if (untimed) {
                state.PauseTiming();
                untimed();
                state.ResumeTiming();
            }
        }
    };
    benchmark::RegisterBenchmark(name.c_str(), loop)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond)
        ->MinTime(kSecondsPerRepetition)
        ->Repetitions(kRepetitions);
}

void expectRatio(const std::string& subject, const std::string& baseline, double goal) {
    ratios.push_back({subject, baseline, goal});
}

void expectAmount(const std::string& subject, double amount, const std::string& unit, double goal) {
    amounts.push_back({subject, amount, unit, goal});
}

int runBenchmarks(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    BestTimes times;
    if (anyTimed)
        benchmark::RunSpecifiedBenchmarks(&times);
    for (const auto& [name, time] : times.milliseconds)
        std::printf("%12.4f ms  %s\n", time, name.c_str());
    for (const auto& [subject, baseline, goal] : ratios) {
        const double ratio = times.milliseconds[subject] / times.milliseconds[baseline];
        std::printf("%-6s %s / %s = %.3g (goal: at most %g)\n", verdict(ratio, goal), subject.c_str(), baseline.c_str(),
                    ratio, goal);
    }
    for (const auto& [subject, amount, unit, goal] : amounts) {
        std::printf("%-6s %s = %.3g %s (goal: at most %g %s)\n", verdict(amount, goal), subject.c_str(), amount,
                    unit.c_str(), goal, unit.c_str());
    }
    return 0;
}
