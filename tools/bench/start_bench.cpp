/*
 * Times how long the game takes to launch and draw its first frame, and relates that to opening a
 * window that only clears. Each iteration does both, one after the other, so that both totals
 * cover the same number of launches. Only the launch is reported as the iteration's time.
 */
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

#include "app/game.h"
#include "bare_window.h"
#include "platform/application.h"
#include "platform/core/temporary_folder.h"
#include "platform/resources/resources.h"

namespace kerflop {
namespace {

using Steady = std::chrono::steady_clock;

double SecondsSince(Steady::time_point start) { return std::chrono::duration<double>(Steady::now() - start).count(); }

/// A first launch in a real window, up to the first drawn frame of the home screen.
double LaunchTheGame() {
  // Declared before the game so that it outlives it, and before the clock starts so that making
  // the folder is not timed.
  const TemporaryFolder data;
  const auto start = Steady::now();
  Application game({.dataFolder = data.Path(), .contentFolders = {Resources::DefaultFolder()}, .seed = 1},
                   DefineGame());
  game.Frame(0);
  return SecondsSince(start);
}

double OpenABareWindow() {
  const auto start = Steady::now();
  BareWindow window(LaunchOptions().width, LaunchOptions().height);
  window.ClearAndPresent();
  // The result is computed before the window is destroyed, so closing it does not count.
  return SecondsSince(start);
}

/// Needs a display, as the game does.
void Start(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("there is no display to open a window on");
    return;
  }
  double game = 0;
  double bare = 0;
  for ([[maybe_unused]] auto iteration : state) {
    bare += OpenABareWindow();
    const double launch = LaunchTheGame();
    state.SetIterationTime(launch);
    game += launch;
  }
  // Both totals come from the same iterations, so their ratio equals that of the averages.
  state.counters["over_bare_window"] = game / bare;
}
BENCHMARK(Start)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace
}  // namespace kerflop
