#pragma once

#include <filesystem>

#include "platform/render/bitmap.h"

namespace kerflop {

/// Turns the scene into pictures. A headless launch starts no video until the first one is asked for.
class Graphics {
 public:
  /// Throws, with one clear line, when there is no display or no OpenGL.
  static void OpenWindow();

  /// Makes `Screen` follow the window, which the player may have resized.
  static void SyncScreenSize();

  /// Draws the scene and shows it.
  static void Present();

  /// Draws the scene and waits until that is done, without showing it: for measuring.
  static void DrawAndFinish();

  /// Only clears the screen and waits: the floor under `DrawAndFinish`.
  static void ClearAndFinish();

  /// Draws the scene and reads it back.
  static Bitmap Capture();

  /// The same, into a file. Throws when that cannot be written.
  static void SavePng(const std::filesystem::path& file);

  /// How many the last picture took.
  static int DrawCallCount();

  /// From now on each picture adds up the pixels that its triangles cover, which costs a little: for measuring.
  static void CountShadedPixels();

  /// How many times the last picture shaded each of its pixels on average, the clearing aside.
  static double ShadedPerPixel();

  /// How many threads a rasteriser without a graphics card is given for a desktop of `desktop` pixels: one for so
  /// many pixels, at least two and at most one a core.
  static int SoftwareDrawingThreads(glm::ivec2 desktop, int cores);
};

}  // namespace kerflop
