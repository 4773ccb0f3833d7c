// Speed is stated as the ratio of two timings taken in one run, which holds on any machine.
#pragma once

#include <functional>
#include <string>

/// Times one call of `work` under this name.
void measure(const std::string& name, std::function<void()> work);

/// Reports the time of `subject` divided by that of `baseline`, and whether it stays within `goal`.
void expectRatio(const std::string& subject, const std::string& baseline, double goal);

/// Runs what was registered and prints the ratios. A benchmark's main() prepares its data and ends with this call.
int runBenchmarks(int argc, char** argv);
