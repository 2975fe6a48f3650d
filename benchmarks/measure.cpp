// Reads the process's memory from the kernel, and sums up series.
#include "benchmarks/measure.h"

#include <algorithm>
#include <fstream>

#include <malloc.h>

namespace benchmarks {
namespace {

// Reads sizes in kB from /proc/self/status and answers them in MiB, so a VmRSS of 2048 kB becomes
// 2, and a field that is not listed becomes 0. Series keeps its figures apart from this, until
// Report sorts them.
double StatusMiB(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field)) return std::stod(line.substr(field.size())) / 1024;
  }
  return 0;
}

}  // namespace

double ResidentMiB() { return StatusMiB("VmRSS:"); }

double PeakMiB() { return StatusMiB("VmHWM:"); }

void ForgetPeak() {
  constexpr int kResetPeak = 5;
  // Comes before the reset, because the new peak starts from what is resident at that moment.
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << kResetPeak;
}

std::string Series::Report(benchmark::State& state, const std::string& name) {
  // Pairs sort by figure, then by place. Of four figures, index 2 is the median; an empty series
  // makes at() throw.
  std::ranges::sort(figures_);
  state.counters[name + "_median"] = figures_.at(figures_.size() / 2).first;
  state.counters[name + "_worst"] = figures_.back().first;
  return figures_.back().second;
}

void AsTour(benchmark::internal::Benchmark* benchmark) {
  benchmark->ArgName("every")->Arg(1)->Arg(16)->Iterations(1)->Unit(benchmark::kSecond);
}

}  // namespace benchmarks
