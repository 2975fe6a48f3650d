// What the benchmarks measure with: a stopwatch, the process's memory, and a series of figures from many places.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace benchmarks {

// How long `work` takes by the clock on the wall.
template <class Work>
double Seconds(const Work& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double ResidentMiB();
double PeakMiB();
// Hands back what earlier benchmarks left on the heap, and lets the peak start from here.
void ForgetPeak();

class Series {
 public:
  void Add(double figure, std::string where) { figures_.emplace_back(figure, std::move(where)); }
  // Sets the counters <name>_median and <name>_worst, and answers where the worst was.
  std::string Report(benchmark::State& state, const std::string& name);

 private:
  std::vector<std::pair<double, std::string>> figures_;
};

// For a benchmark that tours the game once. Its argument n has it stop at every nth place: 1 to measure, 16 for a
// quick look.
void AsTour(benchmark::internal::Benchmark* benchmark);

}  // namespace benchmarks
