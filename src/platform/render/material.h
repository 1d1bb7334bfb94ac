#pragma once

#include <string_view>

#include "platform/core/color.h"
#include "platform/resources/resources.h"

namespace kerflop {

class Fields;

/// How a mesh is coloured. Changing a shared one changes every mesh that has it.
struct Material {
  /// A YAML file with these fields.
  static Asset<Material> Load(std::string_view path);

  Color color = kWhite;

  /// A band along the inside of the outline, in world units; 0 for none.
  float rimWidth = 0;

  /// How far the band's colour is from `color`: towards white up to 1, towards black down to -1.
  float rimTopTint = 0.25f;   ///< Where the outline faces up.
  float rimSideTint = -0.2f;  ///< Where it faces sideways or down.

  Color RimColor(Vec2 facing) const;

  void Describe(Fields& fields);
};

}  // namespace kerflop
