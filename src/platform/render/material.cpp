/*
 * Reads a material from YAML, giving null when there is no document, and works out the colour of
 * its rim from the way the outline faces.
 */
#include "platform/render/material.h"

#include "platform/scene/fields.h"

namespace kerflop {

Asset<Material> Material::Load(std::string_view path) {
  return AssetCache<Material>::Get(path, [](std::string_view wanted) -> Asset<Material> {
    const std::optional<Value> document = Resources::LoadYaml(wanted);
    if (!document) return nullptr;
    auto material = std::make_shared<Material>();
    Fields::Of(*material).Read(*document, {});
    return material;
  });
}

Color Material::RimColor(Vec2 facing) const {
  constexpr float kFullyLitRise = 0.5f;
  // Expects a `facing` of unit length. With the default tints, a rise of 0.25 is halfway to fully
  // lit and gives 0.025, a trace of white; at 0 or below the side tint applies in full.
  const float tint = Lerp(rimSideTint, rimTopTint, Clamp01(facing.y / kFullyLitRise));
  return Lerp(color, tint > 0 ? kWhite : kBlack, std::abs(tint)).WithAlpha(color.a);
}

void Material::Describe(Fields& fields) {
  fields.Add("color", color);
  fields.Add("rimWidth", rimWidth);
  fields.Add("rimTopTint", rimTopTint);
  fields.Add("rimSideTint", rimSideTint);
}

}  // namespace kerflop
