#pragma once

#include <memory>

struct SDL_Renderer;
struct SDL_Window;

namespace kerflop {

/// A window and renderer opened the way the game opens its own, that only ever clears: what the game is measured
/// against.
class BareWindow {
 public:
  /// Throws when there is no display.
  BareWindow(int width, int height);

  /// False once the window has been closed.
  bool PumpEvents();

  void ClearAndPresent();

 private:
  /// Holds SDL's video system open while the window lives.
  struct Video {
    Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();
  };

  Video video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
  std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer;
};

}  // namespace kerflop
