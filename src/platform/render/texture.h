#pragma once

#include <span>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/object.h"

namespace kerflop {

/// A grid of pixels that can be read, written and drawn. Pixel (0, 0) is the bottom left.
class Texture : public Object {
 public:
  enum class Filter { Smooth, Point };

  /// Fully transparent at first.
  Texture(int width, int height, Filter filter = Filter::Smooth);

  int Width() const { return width; }
  int Height() const { return height; }
  bool Contains(int x, int y) const { return x >= 0 && x < width && y >= 0 && y < height; }

  /// Outside the texture, reading gives transparent and writing does nothing.
  Color32 GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color32 color);

  /// Shows what has been written since the last call.
  void Apply();

 private:
  int width;
  int height;
  Filter filter;
  std::vector<Color32> pixels;
};

}  // namespace kerflop
