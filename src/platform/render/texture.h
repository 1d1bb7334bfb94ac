#pragma once

#include <functional>
#include <memory>

#include "platform/core/color.h"
#include "platform/core/object.h"
#include "platform/render/bitmap.h"

namespace kerflop {

class Atlas;
struct AtlasSlot;

/// A grid of pixels that can be read, written and drawn. Pixel (0, 0) is the bottom left.
class Texture : public Object {
 public:
  enum class Filter { Smooth, Point };

  /// Fully transparent at first.
  Texture(int width, int height, Filter filter = Filter::Smooth);
  explicit Texture(Bitmap bitmap, Filter filter = Filter::Smooth);

  /// Pixels that `decode` can always give again, such as a file's. Until they are written, they are kept only while
  /// they are read or stored in the atlas, and decoded afresh when wanted again.
  explicit Texture(std::function<Bitmap()> decode, Filter filter = Filter::Smooth);

  int Width() const { return bitmap.width; }
  int Height() const { return bitmap.height; }
  bool Contains(int x, int y) const { return x >= 0 && x < Width() && y >= 0 && y < Height(); }

  /// Outside the texture, reading gives transparent and writing does nothing.
  Color32 GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color32 color);

  /// Shows what has been written since the last call.
  void Apply();

  /// True once anything written has been applied.
  bool IsPainted() const { return painted; }

  /// Its place in the atlas, up to date and fit to be seen at `magnification` screen pixels a pixel.
  AtlasSlot& SlotIn(Atlas& atlas, float magnification) const;

 private:
  /// The pixels, decoded again if they were let go of.
  Bitmap& Pixels() const;

  std::function<Bitmap()> decode;
  mutable Bitmap bitmap;  ///< Its size stays when its pixels are let go of.
  Filter filter;
  PixelRect written;
  bool painted = false;
  mutable PixelRect awaitingUpload;
  mutable std::shared_ptr<AtlasSlot> slot;
  mutable bool halved = false;  ///< The atlas holds it at half its size.
};

}  // namespace kerflop
