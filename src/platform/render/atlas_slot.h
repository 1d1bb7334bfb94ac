#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/render/bitmap.h"

namespace kerflop {

/// One picture's place in the `Atlas`, shared by the two. Either may go first: an owner that lets go frees the place,
/// and an atlas that starts afresh or ends marks it evicted.
struct AtlasSlot {
  PixelRect cell;  ///< All that it occupies, margin included.
  Rect uv;
  int enlargement = 1;
  bool reachesEdge = false;           ///< Something is drawn on its outermost pixels.
  bool opaque = false;                ///< None of its pixels lets anything behind show.
  Rect seen{{0, 0}, {1, 1}};          ///< Outside this part, 0..1 of the picture, drawing it adds nothing.
  std::optional<Color32> solidColor;  ///< Set when all of its pixels are alike.
  std::int64_t lastUsed = 0;
  bool evicted = false;
};

inline bool IsResident(const std::shared_ptr<AtlasSlot>& slot) { return slot && !slot->evicted; }

}  // namespace kerflop
