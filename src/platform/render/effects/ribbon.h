#pragma once

#include <optional>
#include <vector>

#include "platform/render/painter.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace kerflop {

/// A band along a path, whose width and colour change from its start to its end: the look of lines and trails.
class Ribbon : public Renderer {
 public:
  float startWidth = 0.1f;        ///< In world units, whatever the node's scale.
  std::optional<float> endWidth;  ///< Else the same as the start.
  Color startColor;
  std::optional<Color> endColor;  ///< Else the same as the start.
  Asset<Sprite> sprite;           ///< Stretched along it, left edge at the start. Else plain colour.
  float coreWidth = 0;            ///< A second band down the middle, as a fraction of the width: a beam's hot core.
  Color coreColor;

  Rect Bounds() const override;
  void Draw(Painter& painter) override;
  void Describe(Fields& fields) override;

 protected:
  /// Appends the points of the path, in the world, from start to end.
  virtual void Trace(std::vector<Vec2>& path) const = 0;

 private:
  enum class Band { Body, Core };

  /// The path, without points that repeat. Good until the next call on any ribbon.
  const std::vector<Vec2>& TracedPath() const;
  void DrawBand(Painter& painter, const std::vector<Vec2>& path, Band band) const;
};

}  // namespace kerflop
