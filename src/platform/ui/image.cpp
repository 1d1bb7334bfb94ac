/*
 * Draws a sprite or a plain colour, whole or in part. `Draw` works out the shown area and how much
 * of it is filled, then picks one of two ways: a nine-sliced sprite goes to the painter's own
 * routine, and anything else becomes a fan of triangles. A fan's points are fractions of the
 * image, so they serve both as positions and as texture coordinates.
 */
#include "platform/ui/image.h"

#include "platform/render/painter.h"
#include "platform/scene/fields.h"

namespace kerflop {
namespace {

constexpr int kOctants = 8;

/// A fan of triangles around its first point, in fractions of the image.
struct Fan {
  // Room for the centre, up to eight rim points an eighth of a turn apart, and the point where the
  // fill ends.
  std::array<Vec2, kOctants + 2> points;
  std::size_t count = 0;
};

constexpr std::array<int, 3 * kOctants> kFanIndices{0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5,
                                                    0, 5, 6, 0, 6, 7, 0, 7, 8, 0, 8, 9};

/// Where a clock's hand meets the edge of the unit square after that part of a turn.
Vec2 OnRim(float turn) {
  const Vec2 hand = DirectionOf(90 - 360 * turn);
  // Dividing by the longer component stretches the hand to the square's edge: an eighth of a turn
  // points at 45 degrees and lands on the corner (1, 1).
  return 0.5f + 0.5f * hand / std::max(std::abs(hand.x), std::abs(hand.y));
}

Fan RadialFan(float amount) {
  Fan fan{{Vec2(0.5f)}, 1};
  // An amount of 0.3 gives 2.4 octants, so the points at 0, 1/8 and 2/8 go in, then the one at
  // 0.3: three triangles. The strict comparison keeps an amount of exactly 2/8 from adding its
  // point twice.
  for (int i = 0; static_cast<float>(i) < amount * kOctants; ++i) {
    fan.points[fan.count++] = OnRim(static_cast<float>(i) / kOctants);
  }
  fan.points[fan.count++] = OnRim(amount);
  return fan;
}

Fan BoxFan(Vec2 extent) { return {{Vec2(0), Vec2(extent.x, 0), extent, Vec2(0, extent.y)}, 4}; }

void DrawFan(const Easel& easel, const Sprite* sprite, const Rect& area, Color color, const Fan& fan) {
  std::array<Vertex, kOctants + 2> storage;
  const std::span vertices(storage.data(), fan.count);
  for (std::size_t i = 0; i < fan.count; ++i) {
    vertices[i] = {easel.transform.PointToWorld(area.min + area.Size() * fan.points[i]), ToColor32(color),
                   fan.points[i]};
  }
  const std::span indices(kFanIndices.data(), 3 * (fan.count - 2));
  if (!sprite) return easel.painter.DrawTriangles(vertices, indices);
  const Vec2 stretch = area.Size() / sprite->PixelSize();
  easel.painter.DrawTriangles(*sprite, easel.PixelScale() * std::max(stretch.x, stretch.y), vertices, indices);
}

Rect Fitted(Vec2 size, const Rect& area) {
  // A 100 by 50 sprite in a 200 by 200 area has room for factors 2 and 4; the smaller one gives
  // 200 by 100.
  const Vec2 room = area.Size() / size;
  return Rect::Around(area.Center(), size * std::min(room.x, room.y));
}

bool HasBorder(const Sprite& sprite) {
  const Sprite::Border& border = sprite.GetBorder();
  return border.left + border.bottom + border.right + border.top > 0;
}

}  // namespace

void Image::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields.Add("sprite", sprite);
  fields.Add("preserveAspect", preserveAspect);
  fields.Add("borderScale", borderScale);
  fields.Add("fillAmount", fillAmount);
  fields.Add("fill", fill);
}

void Image::Draw(const Easel& easel) {
  // Written as a negation so that NaN draws nothing either.
  if (!(fillAmount > 0)) return;
  const float amount = Clamp01(fillAmount);
  const Color shown = color * easel.tint;
  const Rect area = sprite && preserveAspect ? Fitted(sprite->PixelSize(), easel.area) : easel.area;
  const Vec2 extent = fill == Fill::Vertical ? Vec2(1, amount) : Vec2(amount, 1);

  // A full radial image takes the branches below, where `extent` is (1, 1), so its border is
  // sliced again.
  if (fill == Fill::Radial && amount < 1) {
    DrawFan(easel, sprite.get(), area, shown, RadialFan(amount));
  } else if (sprite && HasBorder(*sprite)) {
    easel.painter.DrawSliced(*sprite, easel.transform, {area.min, area.min + area.Size() * extent}, borderScale, shown);
  } else {
    DrawFan(easel, sprite.get(), area, shown, BoxFan(extent));
  }
}

}  // namespace kerflop
