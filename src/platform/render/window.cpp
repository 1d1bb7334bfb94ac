#include "platform/render/window.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/core/launch.h"
#include "platform/core/screen.h"
#include "platform/render/graphics.h"

namespace kerflop {
namespace {

constexpr const char* kTitle = "Kerflop";
constexpr glm::ivec2 kSmallestSize{320, 180};

bool IsUnseen(std::string_view driver) { return driver == "offscreen" || driver == "dummy" || driver == "evdev"; }

}  // namespace

Window::Video::Video() {
  const bool headless = Launch::Options().headless;
  if (headless) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Nobody would read the quit event that Ctrl+C turns into.
  } else if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY")) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");  // Trying Wayland would only make it print a complaint.
  }
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  if (!started) ThrowSdlError(headless ? "cannot draw without a display" : "there is no display to open a window on");

  // Without a display SDL quietly falls back on a driver that shows nothing.
  if (!headless && IsUnseen(SDL_GetCurrentVideoDriver())) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error("there is no display to open a window on");
  }
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

void Window::ShowFailure(std::string_view reason) {
  std::string text(reason);
  if (!text.empty()) text.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(text.front())));
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kTitle, text.c_str(), nullptr);
}

Window::Window() {
  const LaunchOptions& options = Launch::Options();
  const glm::ivec2 size = options.headless ? glm::ivec2(Screen::Size()) : glm::ivec2(options.width, options.height);
  Uint32 flags = SDL_WINDOW_OPENGL;
  if (!options.headless) flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (!options.headless && options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;

  // Without a graphics card, Mesa draws with a thread on every core, and waking them all for each frame costs more
  // than they save on a window of a few pixels. A few do, for as large as the window can grow; the unseen window of a
  // headless launch is drawn as fast as can be. Whoever set the number already keeps it.
  SDL_DisplayMode desktop{};
  if (!options.headless && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
    const int threads = Graphics::SoftwareDrawingThreads({desktop.w, desktop.h}, SDL_GetCPUCount());
    SDL_setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
  }

  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  window.reset(SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags));
  if (!window) ThrowSdlError("cannot open an OpenGL window");

  // SDL's own software renderer is several times slower than Mesa's, and cannot blend premultiplied colours.
  device.reset(SDL_CreateRenderer(window.get(), -1,
                                  SDL_RENDERER_ACCELERATED | (options.headless ? 0 : SDL_RENDERER_PRESENTVSYNC)));
  if (!device) ThrowSdlError("cannot draw with OpenGL");

  if (options.headless) return;
  SDL_SetWindowMinimumSize(window.get(), kSmallestSize.x, kSmallestSize.y);
  PublishSize();
}

glm::ivec2 Window::PixelSize() const {
  glm::ivec2 size{0};
  SDL_GetRendererOutputSize(device.get(), &size.x, &size.y);
  return size;
}

void Window::PublishSize() const {
  const glm::ivec2 pixels = PixelSize();
  int widthInPoints = 0;
  SDL_GetWindowSize(window.get(), &widthInPoints, nullptr);
  Screen::Resize(pixels.x, pixels.y, static_cast<float>(pixels.x) / static_cast<float>(std::max(widthInPoints, 1)));
}

void Window::Clear(Color color) {
  const Color32 bytes = ToColor32(color);
  SDL_SetRenderDrawColor(device.get(), bytes.r, bytes.g, bytes.b, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(device.get());
}

void Window::Present() { SDL_RenderPresent(device.get()); }

// SDL has no call for this, but a pixel cannot be read back before it is drawn.
void Window::Finish() {
  const SDL_Rect corner{0, 0, 1, 1};
  Color32 pixel;
  SDL_RenderReadPixels(device.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof(pixel));
}

Bitmap Window::Read() const {
  const glm::ivec2 size = PixelSize();
  Bitmap bitmap(size.x, size.y);
  const int pitch = size.x * static_cast<int>(sizeof(Color32));
  // SDL reads through a buffer of its own as large as what is asked for, so a band at a time keeps that small.
  constexpr int kRowsAtOnce = 64;
  for (int top = 0; top < size.y; top += kRowsAtOnce) {
    const SDL_Rect band{0, top, size.x, std::min(kRowsAtOnce, size.y - top)};
    if (SDL_RenderReadPixels(device.get(), &band, SDL_PIXELFORMAT_RGBA32, &bitmap.At(0, top), pitch) != 0) {
      ThrowSdlError("cannot read the picture back");
    }
  }
  for (int y = 0; y < size.y / 2; ++y) {
    std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y + 1), &bitmap.At(0, size.y - 1 - y));
  }
  for (Color32& pixel : bitmap.pixels) pixel.a = SDL_ALPHA_OPAQUE;
  return bitmap;
}

}  // namespace kerflop
