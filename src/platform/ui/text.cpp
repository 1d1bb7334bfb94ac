#include "platform/ui/text.h"

#include "platform/scene/fields.h"

namespace kerflop {
namespace {

/// The scale to rasterise for: exact at rest, and otherwise in steps of two, so that a tween needs no new glyphs.
float RasterScale(const Easel& easel) {
  constexpr float kBlurAllowed = 0.25f;
  const float doublings = std::ceil(std::log2(easel.PixelScale() / easel.restingScale) - kBlurAllowed);
  return easel.restingScale * std::exp2(std::max(doublings, -1.0f));
}

}  // namespace

void TextGraphic::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields.Add("text", text);
  fields.Add("fontSize", fontSize);
  fields.Add("bold", bold);
  fields.Add("align", align);
  fields.Add("wrap", wrap);
  fields.Add("shrinkToFit", shrinkToFit);
  fields.Add("lineSpacing", lineSpacing);
  fields.Add("outline", outline);
  fields.Add("outlineColor", outlineColor);
  fields.Add("shadow", shadow);
  fields.Add("shadowColor", shadowColor);
}

void TextGraphic::Draw(const Easel& easel) {
  if (text.empty() || !(fontSize > 0)) return;
  Font* font = Font::Get(bold ? Font::Weight::Bold : Font::Weight::Regular);
  if (!font) return;

  const Rect area = easel.area.Expanded(-outline);
  if (layout.Set(text, {font, fontSize, area, align.min, lineSpacing, wrap, shrinkToFit})) mesh.Invalidate();
  const float shrinkage = layout.FontSize() / fontSize;
  mesh.Update(layout, RasterScale(easel), outline * shrinkage);

  // What lies behind the letters shows through them as they fade, so it has to fade sooner.
  const Color face = color * easel.tint;
  const Color behind = easel.tint.WithAlpha(face.a * face.a);
  if (shadow != Vec2(0)) mesh.DrawSilhouette(easel, shadow * shrinkage, shadowColor * behind);
  mesh.DrawOutline(easel, outlineColor * behind);
  mesh.DrawFace(easel, face);
}

}  // namespace kerflop
