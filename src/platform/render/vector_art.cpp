#include "platform/render/vector_art.h"

#include <algorithm>
#include <utility>

#include "platform/core/screen.h"
#include "platform/render/atlas.h"
#include "platform/render/image_codec.h"

namespace kerflop {
namespace {

constexpr float kLevelsPerDoubling = 2;

/// The most pixels that the decoder draws at once.
constexpr int kBandTexels = 1 << 17;

/// Spares whatever grows from nothing the many levels that it would pass through first.
constexpr float kShortestRaster = 12;

/// Only backdrops are larger than this share of the screen, and they can bear a little blur.
constexpr float kLongestRasterOfScreen = 0.8f;
constexpr float kLongestRasterAtLeast = 1024;

}  // namespace

// NOLINTNEXTLINE(modernize-pass-by-value): a plain pair of points
VectorArt::VectorArt(std::string file, std::string shapes, const Rect& viewBox)
    : file(std::move(file)), shapes(std::move(shapes)), viewBox(viewBox) {}

Bitmap VectorArt::Rasterise(float density) const {
  const Vec2 size = viewBox.Size();
  const glm::ivec2 pixels = glm::max(glm::round(size * density), 1.0f);
  const float unitsPerRow = size.y / static_cast<float>(pixels.y);
  const auto band = [&](int top, int rows) {
    return DecodeSvg(
        fmt::format(R"(<svg width="{}" height="{}" viewBox="{:f} {:f} {:f} {:f}" preserveAspectRatio="none">{}</svg>)",
                    pixels.x, rows, viewBox.min.x, viewBox.min.y + static_cast<float>(top) * unitsPerRow, size.x,
                    static_cast<float>(rows) * unitsPerRow, shapes),
        file);
  };
  const int rowsAtOnce = std::max(kBandTexels / pixels.x, 1);
  if (rowsAtOnce >= pixels.y) return band(0, pixels.y);

  // A large picture is drawn a band of rows at a time, so that the decoder's copy of it is never whole beside ours.
  Bitmap bitmap(pixels.x, pixels.y);
  for (int top = 0; top < pixels.y; top += rowsAtOnce) {
    const int rows = std::min(rowsAtOnce, pixels.y - top);
    const Bitmap part = band(top, rows);
    if (part.width != bitmap.width || part.height != rows) return band(0, pixels.y);
    std::ranges::copy(part.pixels,
                      bitmap.pixels.begin() + static_cast<std::ptrdiff_t>(bitmap.IndexOf(0, pixels.y - top - rows)));
  }
  return bitmap;
}

int VectorArt::LevelFor(float magnification) const {
  constexpr float kRoundingSlack = 0.05f;
  const auto levelOf = [](float density) { return kNominalLevel + kLevelsPerDoubling * std::log2(density); };
  const float side = std::max(viewBox.Size().x, viewBox.Size().y);
  const float longest = std::max(kLongestRasterAtLeast, kLongestRasterOfScreen * Screen::Width());
  const float enough = std::ceil(levelOf(std::fmax(magnification, kShortestRaster / side)) - kRoundingSlack);
  return static_cast<int>(std::clamp(std::min(enough, std::floor(levelOf(longest / side))), 0.0f, kLevelCount - 1.0f));
}

AtlasSlot& VectorArt::SlotIn(Atlas& atlas, float magnification) {
  const int level = solid ? 0 : LevelFor(magnification);
  if (IsResident(slots[level])) return *slots[level];

  // The next finer level is at most twice as dense as the screen, which still filters cleanly.
  if (level + 1 < kLevelCount && IsResident(slots[level + 1])) return *slots[level + 1];

  slots[level] = atlas.Add(Rasterise(std::exp2(static_cast<float>(level - kNominalLevel) / kLevelsPerDoubling)));
  if (level >= kNominalLevel && slots[level]->solidColor) {
    solid = true;
    slots = {};
    return SlotIn(atlas, magnification);
  }
  return *slots[level];
}

}  // namespace kerflop
