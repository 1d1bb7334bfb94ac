#include <benchmark/benchmark.h>

#include <fstream>

#include "bench_game.h"

namespace kerflop {
namespace {

constexpr int kRuns = 200;
constexpr int kWarmUpRuns = 20;

double ResidentPages() {
  double total = 0;
  double resident = 0;
  std::ifstream("/proc/self/statm") >> total >> resident;
  return resident;
}

/// Every run goes round by the map screen.
void Soak(benchmark::State& state) {
  for ([[maybe_unused]] auto iteration : state) {
    BenchGame game;
    game.GoToTheStart();
    double warm = 0;
    for (int run = 1; run <= kRuns; ++run) {
      game.Push();
      for (const char* button : {"UIComplete/bt_maps", "ContentMap/@0"}) {
        game.player.Until(button);
        game.player.Tap(button);
      }
      game.player.Until("bt_start");
      if (run == kWarmUpRuns) warm = ResidentPages();
    }
    state.counters["memory_growth"] = ResidentPages() / warm;
  }
}
BENCHMARK(Soak)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace kerflop
