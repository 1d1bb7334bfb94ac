#pragma once

#include <vector>

#include "platform/ui/glyph_cache.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text_layout.h"

namespace kerflop {

/// The glyphs of a laid-out text at one resolution, ready to draw.
class TextMesh {
 public:
  /// The layout has changed.
  void Invalidate() { scale = 0; }

  /// Does nothing when the mesh is good as it is. `outline` is in canvas units.
  void Update(const TextLayout& layout, float pixelsPerUnit, float outline);

  void DrawFace(const Easel& easel, Color color) const { Draw(easel, faces, {}, color); }
  void DrawOutline(const Easel& easel, Color color) const { Draw(easel, outlines, {}, color); }
  void DrawSilhouette(const Easel& easel, Vec2 offset, Color color) const;

 private:
  using Glyphs = std::vector<Glyph>;

  void Draw(const Easel& easel, const Glyphs& glyphs, Vec2 offset, Color color) const;

  // Quads are in whole glyph pixels from the node's origin.
  Glyphs faces;
  Glyphs outlines;
  float scale = 0;
  int outlinePixels = 0;
};

}  // namespace kerflop
