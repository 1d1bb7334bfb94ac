#pragma once

#include "platform/render/bitmap.h"

namespace kerflop {

/// How many pixels away a pixel still has a say in an enlargement.
inline constexpr int kEnlargementReach = 2;

/// One premultiplied texel of `bitmap` as it looks enlarged `factor` times, with its edge pixels repeated beyond it.
/// Outlines stay steep, as with point filtering, but follow the shape rather than the steps of the pixels.
Color32 EnlargedTexel(const Bitmap& bitmap, int factor, int x, int y);

}  // namespace kerflop
