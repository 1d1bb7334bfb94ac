#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "bench_game.h"
#include "platform/render/graphics.h"

namespace kerflop {
namespace {

constexpr int kRuns = 200;
constexpr int kWarmUpRuns = 20;

/// Frames played for each one drawn: enough to see every screen and the flights, while keeping the soak short.
constexpr int kFramesPerPicture = 30;

double ResidentPages() {
  double total = 0;
  double resident = 0;
  std::ifstream("/proc/self/statm") >> total >> resident;
  return resident;
}

/// The most that the process has ever had resident, in megabytes.
double PeakMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(line.find_first_of("0123456789"))) / 1024;
  }
  return 0;
}

/// Every run goes round by the map screen. The frames are drawn as a player's would be, textures and all, so that the
/// memory of drawing is counted too.
void Soak(benchmark::State& state) {
  for ([[maybe_unused]] auto iteration : state) {
    BenchGame game;
    int frames = 0;
    game.player.WatchFrames([&] {
      if (++frames % kFramesPerPicture == 0) Graphics::DrawAndFinish();
    });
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
    state.counters["peak_mb"] = PeakMegabytes();
  }
}
BENCHMARK(Soak)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace kerflop
