#include <benchmark/benchmark.h>

#include "bench_game.h"
#include "platform/render/graphics.h"

namespace kerflop {
namespace {

void FrameOfFirstScene(benchmark::State& state) {
  BenchGame game;
  for ([[maybe_unused]] auto iteration : state) game.Frame();
}
BENCHMARK(FrameOfFirstScene)->Name("Frame/first_scene")->Unit(benchmark::kMicrosecond);

void DrawFirstScene(benchmark::State& state) {
  BenchGame game;
  game.player.Wait(1);
  Graphics::DrawAndFinish();
  for ([[maybe_unused]] auto iteration : state) Graphics::DrawAndFinish();
  state.counters["draw_calls"] = Graphics::DrawCallCount();
}
BENCHMARK(DrawFirstScene)->Name("Draw/first_scene")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace kerflop
