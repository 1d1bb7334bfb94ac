/*
 * Builds the window and its drawing tools on first use, and draws the scene with them. Showing,
 * measuring and capturing share one routine, which draws the world through the main camera, then
 * the screen layer over it, and differ in what they do with the window afterwards. The figures of
 * the last picture stay in the launch's state until the next one replaces them.
 */
#include "platform/render/graphics.h"

#include <algorithm>

#include "platform/core/launch.h"
#include "platform/core/screen.h"
#include "platform/render/atlas.h"
#include "platform/render/camera.h"
#include "platform/render/image_codec.h"
#include "platform/render/painter.h"
#include "platform/render/render_queue.h"
#include "platform/render/window.h"

namespace kerflop {
namespace {

/// The window and all that depends on it, in the order in which they must be built.
struct Output {
  // Members are built from the top down and destroyed from the bottom up, so nothing here outlives
  // what it was built from.
  Window window;
  TriangleBatch batch{window.Device()};
  Atlas atlas{batch};
  Painter painter{atlas, batch};
};

struct GraphicsState {
  std::unique_ptr<Output> output;
  int drawCalls = 0;
  bool countingShaded = false;
  double shadedPerPixel = 0;
};

Output& GetOutput() {
  auto& output = Launch::State<GraphicsState>().output;
  // An unseen window cannot change its size, so it is replaced.
  if (output && Launch::Options().headless && output->window.PixelSize() != glm::ivec2(Screen::Size())) output.reset();
  // A replacement takes the batch, atlas and painter with it, so references from an earlier call
  // must not be kept.
  if (!output) output = std::make_unique<Output>();
  return *output;
}

Color Background(const Ref<Camera>& camera) { return camera ? camera->backgroundColor : kBlack; }

Window& DrawScene() {
  auto& [window, batch, atlas, painter] = GetOutput();
  auto& queue = Launch::State<RenderQueue>();
  const Ref<Camera> camera = Camera::Main();

  auto& state = Launch::State<GraphicsState>();
  batch.CountShadedPixels(state.countingShaded);
  atlas.BeginFrame();
  window.Clear(Background(camera));
  if (camera && !queue.IsWorldHidden()) {
    painter.LookAt(camera->View());
    queue.Draw(RenderQueue::Space::World, painter);
  }
  // One unit is one pixel here, as the area is as tall as the screen. This also drops clips left
  // over from the world.
  painter.LookAt({{0, 0}, Screen::Size()});
  queue.Draw(RenderQueue::Space::Screen, painter);
  // What is still batched must go out before the counts below are taken.
  batch.Flush();

  state.drawCalls = batch.TakeDrawCallCount();
  const glm::vec2 pixels = window.PixelSize();
  state.shadedPerPixel = batch.TakeShadedPixels() / std::max(pixels.x * pixels.y, 1.0f);
  return window;
}

}  // namespace

void Graphics::OpenWindow() { GetOutput(); }

void Graphics::SyncScreenSize() {
  // A headless window takes its size from `Screen` instead, and returning here avoids opening one.
  if (!Launch::Options().headless) GetOutput().window.PublishSize();
}

void Graphics::Present() { DrawScene().Present(); }

void Graphics::DrawAndFinish() { DrawScene().Finish(); }

void Graphics::ClearAndFinish() {
  Window& window = GetOutput().window;
  window.Clear(Background(Camera::Main()));
  window.Finish();
}

Bitmap Graphics::Capture() { return DrawScene().Read(); }

void Graphics::SavePng(const std::filesystem::path& file) { WritePng(Capture(), file); }

int Graphics::DrawCallCount() { return Launch::State<GraphicsState>().drawCalls; }

void Graphics::CountShadedPixels() { Launch::State<GraphicsState>().countingShaded = true; }

double Graphics::ShadedPerPixel() { return Launch::State<GraphicsState>().shadedPerPixel; }

int Graphics::SoftwareDrawingThreads(glm::ivec2 desktop, int cores) {
  constexpr int kPixelsEach = 320'000;
  constexpr int kFewest = 2;
  // Rounds up: 1920 x 1080 is 2,073,600 pixels, or 6.48 shares, so 7 threads are wanted. Four
  // cores cut that to 4, and a single core overrules the minimum of two.
  const int wanted = ((desktop.x * desktop.y) + kPixelsEach - 1) / kPixelsEach;
  return std::min(std::max(wanted, kFewest), std::max(cores, 1));
}

}  // namespace kerflop
