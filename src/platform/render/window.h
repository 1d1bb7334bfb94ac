#pragma once

#include "platform/render/bitmap.h"
#include "platform/render/sdl_handles.h"

namespace kerflop {

/// What frames are drawn on: a window on the desktop, or for a headless launch an unseen one the size of the screen.
class Window {
 public:
  /// Throws when there is no display, or no way to draw.
  Window();

  SDL_Renderer& Device() const { return *device; }
  glm::ivec2 PixelSize() const;

  /// Tells `Screen` how large the window is now.
  void PublishSize() const;

  void Clear(Color color);
  void Present();

  /// Waits for the device to catch up.
  void Finish();

  /// What has been drawn since the last `Present`.
  Bitmap Read() const;

  /// Tells a player why the game could not go on, in a box of its own: started from a menu, he reads no standard
  /// error. Waits until he dismisses it, and does nothing where no box can be shown.
  static void ShowFailure(std::string_view reason);

 private:
  /// Holds SDL's video system open.
  struct Video {
    Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();
  };

  Video video;
  SdlHandle<SDL_Window> window;
  SdlHandle<SDL_Renderer> device;
};

}  // namespace kerflop
