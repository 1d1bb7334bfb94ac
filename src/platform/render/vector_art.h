#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/render/atlas_slot.h"

namespace kerflop {

class Atlas;

/// The SVG shapes of one sprite, rasterised when they are first seen and again for each size that needs it.
class VectorArt {
 public:
  /// `viewBox` is the part of `shapes` that makes the picture, in SVG coordinates.
  VectorArt(std::string file, std::string shapes, const Rect& viewBox);

  /// With `density` pixels for one SVG unit.
  Bitmap Rasterise(float density) const;

  AtlasSlot& SlotIn(Atlas& atlas, float magnification);

 private:
  /// Densities go from 1/32 to 16 in steps of the square root of two.
  static constexpr int kLevelCount = 19;
  static constexpr int kNominalLevel = 10;

  int LevelFor(float magnification) const;

  std::string file;
  std::string shapes;
  Rect viewBox;
  std::array<std::shared_ptr<AtlasSlot>, kLevelCount> slots;
  bool solid = false;  ///< It is one flat colour, so one small picture serves for every size.
};

}  // namespace kerflop
