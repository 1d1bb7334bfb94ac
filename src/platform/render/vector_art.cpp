#include "platform/render/vector_art.h"

#include <utility>

#include "platform/core/screen.h"
#include "platform/render/atlas.h"
#include "platform/render/image_codec.h"

namespace kerflop {
namespace {

constexpr float kLevelsPerDoubling = 2;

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
  return DecodeSvg(
      fmt::format(R"(<svg width="{}" height="{}" viewBox="{:f} {:f} {:f} {:f}" preserveAspectRatio="none">{}</svg>)",
                  pixels.x, pixels.y, viewBox.min.x, viewBox.min.y, size.x, size.y, shapes),
      file);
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
