// Whole, nine-sliced and tiled sprites are all drawn as a grid of quads.

#include "platform/render/atlas_slot.h"
#include "platform/render/painter.h"
#include "platform/render/sprite.h"

namespace kerflop {
namespace {

// Counted per axis. Past this many repeats the tiles stretch instead, which bounds the grid that
// `DrawGrid` has to build.
constexpr float kMostTiles = 256;

/// One number for a picture that may be stretched more one way than the other. A long, thin beam need not be sharp
/// along its length.
float Magnification(Vec2 perAxis) {
  // With (3, 2) the result is 3, the larger. With (8, 1) it is held to 2 * 1 = 2.
  constexpr float kGreatestRatio = 2;
  // A flipped transform has a negative scale, and only its size matters here.
  const Vec2 m = glm::abs(perAxis);
  return std::min(std::max(m.x, m.y), kGreatestRatio * std::min(m.x, m.y));
}

// The product is near zero when `right` lies along either axis, so quarter turns count as aligned
// too.
bool IsAxisAligned(const Transform& transform) {
  constexpr float kTolerance = 1e-4f;
  return std::abs(transform.right.x * transform.right.y) < kTolerance;
}

// A zero scale ends here as well, before `AddSkirt`'s width is found by dividing by it.
bool IsFlat(const Transform& transform, const Rect& area) {
  const Vec2 size = area.Size() * transform.scale;
  return size.x == 0 || size.y == 0;
}

}  // namespace

void Painter::DrawSprite(const Sprite& sprite, const Transform& transform, const Rect& area, Color color) {
  if (color.a <= 0 || IsFlat(transform, area) || !View().Overlaps(transform.BoundsToWorld(area))) return;
  columns.assign({{area.min.x, 0}, {area.max.x, 1}});
  rows.assign({{area.min.y, 0}, {area.max.y, 1}});
  // Screen pixels covered, over pixels in the sprite: 2 units at 100 pixels a unit, for a sprite
  // 100 pixels wide, make 2.
  const float magnification = Magnification(area.Size() * transform.scale * pixelsPerUnit / sprite.PixelSize());
  DrawGrid(sprite.SlotIn(atlas, magnification), transform, color);
}

void Painter::DrawSliced(const Sprite& sprite, const Transform& transform, const Rect& area, float unitsPerBorderPixel,
                         Color color) {
  const Sprite::Border& border = sprite.GetBorder();
  // Without a border the whole picture stretches, so the magnification must come from the area, as
  // `DrawSprite` finds it, and not from `unitsPerBorderPixel`.
  if (border.left + border.bottom + border.right + border.top <= 0) return DrawSprite(sprite, transform, area, color);
  DrawBordered(sprite, transform, area, unitsPerBorderPixel, Middle::Stretch, color);
}

void Painter::DrawTiled(const Sprite& sprite, const Transform& transform, const Rect& area, float unitsPerPixel,
                        Color color) {
  DrawBordered(sprite, transform, area, unitsPerPixel, Middle::Repeat, color);
}

void Painter::DrawBordered(const Sprite& sprite, const Transform& transform, const Rect& area, float unitsPerPixel,
                           Middle middle, Color color) {
  const Vec2 size = area.Size();
  if (color.a <= 0 || std::min(size.x, size.y) <= 0 || IsFlat(transform, area)) return;
  if (!View().Overlaps(transform.BoundsToWorld(area))) return;

  const Vec2 pixels = sprite.PixelSize();
  const Vec2 low(sprite.GetBorder().left, sprite.GetBorder().bottom);
  const Vec2 high(sprite.GetBorder().right, sprite.GetBorder().top);

  // Corners shrink alike both ways, so that round ones stay round.
  for (const int axis : {0, 1}) {
    // Borders of 10 and 10 pixels at 0.1 units want 2 units; an area 1 unit wide lowers that to 1
    // / 20 = 0.05. An axis without borders is passed over, as it would divide by zero.
    if (const float both = low[axis] + high[axis]; both > 0) unitsPerPixel = std::min(unitsPerPixel, size[axis] / both);
  }

  for (const int axis : {0, 1}) {
    // The inner edges of the two borders. On a side of 100 pixels, a low border of 10 puts `from`
    // at uv 0.1 and a high one of 20 puts `to` at 0.8.
    const GridLine from{area.min[axis] + low[axis] * unitsPerPixel, low[axis] / pixels[axis]};
    const GridLine to{area.max[axis] - high[axis] * unitsPerPixel, 1 - high[axis] / pixels[axis]};
    const float tile = (pixels[axis] - low[axis] - high[axis]) * unitsPerPixel;
    // Borders that take up the whole sprite leave a tile of no size, which is drawn once.
    const float fitting = middle == Middle::Repeat && tile > 0 ? (to.position - from.position) / tile : 1;
    // A middle of 3.4 units with tiles of 1 unit gets 3 tiles, each stretched to about 1.13 units.
    const int count = static_cast<int>(std::clamp(std::round(fitting), 1.0f, kMostTiles));

    std::vector<GridLine>& lines = axis == 0 ? columns : rows;
    lines.assign({{area.min[axis], 0}, from});
    for (int i = 1; i < count; ++i) {
      const float seam = Lerp(from.position, to.position, static_cast<float>(i) / static_cast<float>(count));
      // Two lines share each seam: one ends a tile and the other starts the next, so uv can jump
      // back. `DrawGrid` skips the cell of no width between them.
      lines.insert(lines.end(), {{seam, to.uv}, {seam, from.uv}});
    }
    lines.insert(lines.end(), {to, {area.max[axis], 1}});
  }
  // Judged by the scale of the border pixels, since a stretched middle would ask for more than the
  // corners need.
  DrawGrid(sprite.SlotIn(atlas, Magnification(transform.scale * unitsPerPixel * pixelsPerUnit)), transform, color);
}

// The skirt straddles the edge, so the picture looks no larger for it.
void Painter::AddSkirt(std::vector<GridLine>& lines, float width) {
  // A border of no width, or a cell trimmed away, leaves equal lines at the edge. They must go, or
  // `straddle` would divide by a span of 0.
  const auto repeated = std::ranges::unique(lines);
  lines.erase(repeated.begin(), repeated.end());
  if (lines.size() < 2) return;

  // Moves the edge half the width inwards and returns a clear line half the width outside. For
  // lines at 0 and 10 and a width of 1, the edge moves to 0.5 and the outer line is at -0.5. The
  // sign of the span tells which way is out, so it serves both ends.
  const auto straddle = [&](GridLine& edge, GridLine next) {
    const float span = next.position - edge.position;
    const GridLine outer{edge.position - std::copysign(width / 2, span), edge.uv, false};
    // The cap keeps the edge from moving past the middle of a cell narrower than the skirt.
    const float share = std::min(width / std::abs(span), 1.0f) / 2;
    edge = {Lerp(edge.position, next.position, share), Lerp(edge.uv, next.uv, share)};
    return outer;
  };
  const GridLine first = straddle(lines.front(), lines[1]);
  const GridLine last = straddle(lines.back(), lines[lines.size() - 2]);
  // Both edges are moved before either line goes in, because an insertion at the front shifts the
  // lines that `straddle` looks at.
  lines.insert(lines.begin(), first);
  lines.push_back(last);
}

// Only the outermost cells are cut, since only they run to the picture's edges: the middle may repeat.
void Painter::TrimToSeen(std::vector<GridLine>& lines, float lowest, float highest) {
  if (lines.size() < 2) return;
  const auto cut = [](GridLine& moved, const GridLine& other, float uv) {
    if (moved.uv == other.uv) return;
    // From uv 0 at 0 to uv 1 at 10, a bound of 0.2 moves the line to position 2. A bound beyond
    // the neighbour stops at it, and the cell vanishes.
    const float share = std::clamp((uv - moved.uv) / (other.uv - moved.uv), 0.0f, 1.0f);
    moved = {Lerp(moved.position, other.position, share), Lerp(moved.uv, other.uv, share), moved.opaque};
  };
  if (lines.front().uv < lowest) cut(lines.front(), lines[1], lowest);
  if (lines.back().uv > highest) cut(lines.back(), lines[lines.size() - 2], highest);
}

// Works on the `columns` and `rows` that the caller has just filled and changes them in place, so
// they must be filled anew for each call.
void Painter::DrawGrid(AtlasSlot& slot, const Transform& transform, Color color) {
  // Clear margins cost as much to draw as anything else, and add nothing.
  TrimToSeen(columns, slot.seen.min.x, slot.seen.max.x);
  TrimToSeen(rows, slot.seen.min.y, slot.seen.max.y);

  // Where a picture runs right up to a slanted edge, a pixel-wide skirt that fades out hides the steps.
  if (slot.reachesEdge && !IsAxisAligned(transform)) {
    // This has to follow the trimming, which expects the outermost cells to belong to the picture
    // and not to a skirt.
    for (const int axis : {0, 1}) {
      // One screen pixel in the sprite's own space: a scale of 2 at 50 pixels a unit gives 0.01.
      AddSkirt(axis == 0 ? columns : rows, 1 / std::abs(transform.scale[axis] * pixelsPerUnit));
    }
  }

  gridVertices.clear();
  const Color32 tint = ToColor32(color);
  for (const GridLine& row : rows) {
    for (const GridLine& column : columns) {
      // Stored row by row, which the index sums below rely on. A vertex on any skirt line takes no
      // tint, corners included.
      gridVertices.push_back({transform.PointToWorld({column.position, row.position}),
                              row.opaque && column.opaque ? tint : Color32(),
                              {column.uv, row.uv}});
    }
  }

  gridIndices.clear();
  const int stride = static_cast<int>(columns.size());
  for (int y = 0; y + 1 < std::ssize(rows); ++y) {
    for (int x = 0; x + 1 < stride; ++x) {
      // Seams between tiles and borders of no width make cells without area.
      if (rows[y].position == rows[y + 1].position || columns[x].position == columns[x + 1].position) continue;
      const int i = y * stride + x;
      // Two triangles that share a diagonal. With 4 columns, the first cell gives 0, 1, 5 and 0,
      // 5, 4.
      gridIndices.insert(gridIndices.end(), {i, i + 1, i + stride + 1, i, i + stride + 1, i + stride});
    }
  }
  Emit(slot, gridVertices, gridIndices);
}

}  // namespace kerflop
