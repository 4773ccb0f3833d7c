// Speed is stated as the ratio of two timings taken in one run, which holds on any machine. An amount that does not
// depend on the machine's speed, such as memory, is stated as it is.
#pragma once

#include <functional>
#include <string>

/// Times one call of `work` under this name. `untimed`, when given, runs after each call, outside the timing.
void measure(const std::string& name, std::function<void()> work, std::function<void()> untimed = {});

/// Reports the time of `subject` divided by that of `baseline`, and whether it stays within `goal`.
void expectRatio(const std::string& subject, const std::string& baseline, double goal);

/// Reports an amount, in `unit`, and whether it stays within `goal`.
void expectAmount(const std::string& subject, double amount, const std::string& unit, double goal);

/// Runs what was registered and prints the ratios. A benchmark's main() prepares its data and ends with this call.
int runBenchmarks(int argc, char** argv);
