// A window that only clears, paced like the game's: run it beside the game to see what the game itself costs.
#include <chrono>
#include <cstdio>
#include <exception>
#include <thread>

#include "bench/bare_window.h"

int main() {
  constexpr int kFramesPerSecond = 90;
  using Steady = std::chrono::steady_clock;
  try {
    kerflop::BareWindow window(1280, 720);
    const auto period = Steady::duration(std::chrono::seconds(1)) / kFramesPerSecond;
    auto nextFrame = Steady::now();
    while (window.PumpEvents()) {
      window.ClearAndPresent();
      nextFrame = std::max(nextFrame + period, Steady::now());
      std::this_thread::sleep_until(nextFrame);
    }
  } catch (const std::exception& problem) {
    std::fprintf(stderr, "kerflop-bare-window: %s\n", problem.what());
    return 1;
  }
  return 0;
}
