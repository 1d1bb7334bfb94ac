#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <vector>

#include "allocation_count.h"
#include "bench_game.h"
#include "game/hazards/beams/beam_weapon.h"
#include "game/hazards/guns/fire_gun.h"
#include "game/hazards/weapon_auto_atk.h"
#include "platform/physics/physics.h"
#include "platform/render/graphics.h"
#include "thread_time.h"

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

  std::vector<double> seconds;  ///< On the wall clock.
  /// The processor time of this thread, which the whole frame runs on: unlike `seconds`, it leaves out the spells in
  /// which other programs have the core, so its slowest frames are the game's own.
  std::vector<double> threadSeconds;
  std::vector<double> allocations;
  double solverSeconds = 0;
  double shootersFiring = 0;  ///< The share of the props' guns, bows and launchers that fired during the flight.
};

/// Where the rider passes in a flight with nothing in his way, one point a frame.
const std::vector<Vec2>& OpenPath() {
  static const std::vector<Vec2> path = [] {
    BenchGame game;
    game.GoToTheStart();
    game.Push();
    std::vector<Vec2> points;
    for (int frame = 0; frame < kFlightFrames; ++frame) {
      game.Frame();
      points.push_back(BenchGame::Rider());
    }
    return points;
  }();
  return path;
}

/// The guns, bows and launchers: beams and flames burn without counting shots.
std::vector<Ref<WeaponAutoAtk>> ShootersAmong(const std::vector<Ref<Node>>& props) {
  std::vector<Ref<WeaponAutoAtk>> shooters;
  for (const Ref<Node>& prop : props) {
    for (const Ref<WeaponAutoAtk>& weapon : prop->GetAllBelow<WeaponAutoAtk>()) {
      if (!dynamic_cast<const BeamWeapon*>(&*weapon) && !dynamic_cast<const FireGun*>(&*weapon)) {
        shooters.push_back(weapon);
      }
    }
  }
  return shooters;
}

/// With the props placed along the rider's open path, so that they all have their turn at him.
Flight Fly(int props) {
  const std::span<const Vec2> path = props > 0 ? OpenPath() : std::span<const Vec2>();
  BenchGame game;
  game.GoToTheStart();
  const std::vector<Ref<WeaponAutoAtk>> shooters = ShootersAmong(game.PlaceProps(props, path));
  std::vector<int> bulletsAtStart;
  bulletsAtStart.reserve(shooters.size());
  for (const auto& shooter : shooters) bulletsAtStart.push_back(shooter->BulletsLeft());
  game.Push();

  Flight flight{.solverSeconds = -Physics::SolverSeconds()};
  for (int frame = 0; frame < kFlightFrames; ++frame) {
    const std::size_t allocationsBefore = AllocationCount();
    const double threadStart = ThreadSeconds();
    const auto start = std::chrono::steady_clock::now();
    game.Frame();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    const double threadTook = ThreadSeconds() - threadStart;
    flight.allocations.push_back(static_cast<double>(AllocationCount() - allocationsBefore));
    flight.seconds.push_back(took.count());
    flight.threadSeconds.push_back(threadTook);
  }
  flight.solverSeconds += Physics::SolverSeconds();

  int fired = 0;
  for (std::size_t i = 0; i < shooters.size(); ++i)
    fired += shooters[i] && shooters[i]->BulletsLeft() < bulletsAtStart[i];
  flight.shootersFiring = shooters.empty() ? 0 : static_cast<double>(fired) / static_cast<double>(shooters.size());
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
    state.counters["worst_over_median"] =
        Percentile(flight.threadSeconds, 0.99) / Percentile(flight.threadSeconds, 0.5);
    state.counters["guns_firing"] = flight.shootersFiring;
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

/// Draws what is on screen over and over, and says what that costs beside only clearing, in calls and in pixels shaded.
void MeasureDrawing(benchmark::State& state) {
  constexpr int kEmptyFrames = 100;
  Graphics::CountShadedPixels();
  Graphics::DrawAndFinish();
  const auto start = std::chrono::steady_clock::now();
  for ([[maybe_unused]] auto iteration : state) Graphics::DrawAndFinish();
  const std::chrono::duration<double> drawing = std::chrono::steady_clock::now() - start;
  state.counters["draw_calls"] = Graphics::DrawCallCount();
  state.counters["shaded_per_pixel"] = Graphics::ShadedPerPixel();
  state.counters["over_empty"] =
      drawing.count() / static_cast<double>(state.iterations()) / SecondsEach(kEmptyFrames, Graphics::ClearAndFinish);
}

void Draw(benchmark::State& state, int props) {
  const std::span<const Vec2> path = props > 0 ? OpenPath() : std::span<const Vec2>();
  BenchGame game;
  game.GoToTheStart();
  game.PlaceProps(props, path);
  game.Push();
  game.player.Wait(2);
  MeasureDrawing(state);
}
BENCHMARK_CAPTURE(Draw, run, 0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(Draw, props, kManyProps)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The home screen as a new player first sees it, or the choice of maps that follows.
void DrawScreen(benchmark::State& state, bool maps) {
  BenchGame game;
  game.player.Until("UIHome/bt_play");
  game.player.Wait(1);
  if (maps) {
    game.player.Tap("UIHome/bt_play");
    game.player.Until("ContentMap/@0");
    game.player.Wait(1);
  }
  MeasureDrawing(state);
}
BENCHMARK_CAPTURE(DrawScreen, home, false)->Name("Draw/home")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(DrawScreen, maps, true)->Name("Draw/maps")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace kerflop
