#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <vector>

#include "allocation_count.h"
#include "bench_game.h"
#include "platform/physics/physics.h"
#include "platform/render/graphics.h"

namespace kerflop {
namespace {

constexpr int kFlightFrames = 6 * Driver::kFramesPerSecond;
constexpr int kManyProps = 100;
constexpr int kFewProps = 10;

double Percentile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

/// What the frames after a push cost, one entry for each.
struct Flight {
  double Total() const { return std::reduce(seconds.begin(), seconds.end()); }

  std::vector<double> seconds;
  std::vector<double> allocations;
  double solverSeconds = 0;
};

void TakeOff(BenchGame& game, int props) {
  game.GoToTheStart();
  game.PlaceProps(props);
  game.Push();
}

Flight Fly(int props) {
  BenchGame game;
  TakeOff(game, props);
  Flight flight{.solverSeconds = -Physics::SolverSeconds()};
  for (int frame = 0; frame < kFlightFrames; ++frame) {
    const std::size_t allocationsBefore = AllocationCount();
    const auto start = std::chrono::steady_clock::now();
    game.Frame();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    flight.allocations.push_back(static_cast<double>(AllocationCount() - allocationsBefore));
    flight.seconds.push_back(took.count());
  }
  flight.solverSeconds += Physics::SolverSeconds();
  return flight;
}

void FrameOfRun(benchmark::State& state) {
  for ([[maybe_unused]] auto iteration : state) {
    const Flight flight = Fly(0);
    state.SetIterationTime(flight.Total() / kFlightFrames);
    state.counters["over_physics"] = flight.Total() / flight.solverSeconds;
    state.counters["allocations"] = Percentile(flight.allocations, 0.5);
  }
}
BENCHMARK(FrameOfRun)->Name("Frame/run")->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(1);

void FrameWithProps(benchmark::State& state) {
  for ([[maybe_unused]] auto iteration : state) {
    const Flight flight = Fly(kManyProps);
    state.SetIterationTime(flight.Total() / kFlightFrames);
    state.counters["over_ten_props"] = flight.Total() / Fly(kFewProps).Total();
    state.counters["worst_over_median"] = Percentile(flight.seconds, 0.99) / Percentile(flight.seconds, 0.5);
  }
}
BENCHMARK(FrameWithProps)->Name("Frame/props")->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(1);

/// Seconds a call to `draw` takes, on average over `times` calls.
template <class Drawing>
double SecondsEach(int times, Drawing draw) {
  const auto start = std::chrono::steady_clock::now();
  for (int time = 0; time < times; ++time) draw();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / times;
}

void Draw(benchmark::State& state, int props) {
  constexpr int kEmptyFrames = 100;
  BenchGame game;
  TakeOff(game, props);
  game.player.Wait(2);
  Graphics::DrawAndFinish();
  const auto start = std::chrono::steady_clock::now();
  for ([[maybe_unused]] auto iteration : state) Graphics::DrawAndFinish();
  const std::chrono::duration<double> drawing = std::chrono::steady_clock::now() - start;
  state.counters["draw_calls"] = Graphics::DrawCallCount();
  state.counters["over_empty"] =
      drawing.count() / static_cast<double>(state.iterations()) / SecondsEach(kEmptyFrames, Graphics::ClearAndFinish);
}
BENCHMARK_CAPTURE(Draw, run, 0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Draw, props, kManyProps)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace kerflop
