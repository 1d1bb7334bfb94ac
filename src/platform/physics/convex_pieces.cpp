#include "platform/physics/convex_pieces.h"

#include <limits>
#include <numeric>
#include <optional>

namespace kerflop {
namespace {

using Outline = std::vector<Vec2>;

/// Corners of the outline, by index, counter-clockwise.
using Loop = std::vector<int>;

/// A corner that stands less than this out of the line between its neighbours is no corner.
constexpr float kFlatness = 2e-3f;

/// The item at `index`, counting on round either end.
template <class T>
T Around(const std::vector<T>& ring, std::ptrdiff_t index) {
  return ring[(index + std::ssize(ring)) % std::ssize(ring)];
}

/// Positive for a turn to the left.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return Cross(b - a, c - b); }

void DropFlatCorners(Outline& outline) {
  for (bool dropped = true; dropped;) {
    dropped = false;
    for (auto i = std::ssize(outline) - 1; i >= 0 && outline.size() >= 3; --i) {
      const Vec2 before = Around(outline, i - 1);
      const Vec2 after = Around(outline, i + 1);
      if (std::abs(Turn(before, outline[i], after)) > kFlatness * Distance(before, after)) continue;
      outline.erase(outline.begin() + i);
      dropped = true;
    }
  }
}

bool IsClockwise(const Outline& outline) {
  float area = 0;
  for (int i = 2; i < std::ssize(outline); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
  return area < 0;
}

bool IsEar(const Outline& outline, const Loop& rest, Vec2 a, Vec2 b, Vec2 c) {
  return Turn(a, b, c) > 0 && std::ranges::none_of(rest, [&](int index) {
           const Vec2 p = outline[index];
           return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
         });
}

/// The ear with the shortest cut, since that makes the fewest slivers.
std::optional<int> FindEar(const Outline& outline, const Loop& rest) {
  std::optional<int> best;
  float shortest = std::numeric_limits<float>::infinity();
  for (int i = 0; i < std::ssize(rest); ++i) {
    const Vec2 before = outline[Around(rest, i - 1)];
    const Vec2 after = outline[Around(rest, i + 1)];
    const float cut = Distance(before, after);
    if (cut < shortest && IsEar(outline, rest, before, outline[rest[i]], after)) {
      shortest = cut;
      best = i;
    }
  }
  return best;
}

bool IsConvex(const Outline& outline, const Loop& loop) {
  for (int i = 0; i < std::ssize(loop); ++i) {
    if (Turn(outline[Around(loop, i - 1)], outline[loop[i]], outline[Around(loop, i + 1)]) <= 0) return false;
  }
  return true;
}

/// Grows `piece` by `neighbour` if they share an edge and make one convex shape.
bool Absorb(const Outline& outline, Loop& piece, const Loop& neighbour) {
  if (piece.size() + neighbour.size() - 2 > Shape::kMaxCorners) return false;
  for (int i = 0; i < std::ssize(piece); ++i) {
    const auto shared = std::ranges::find(neighbour, piece[i]) - neighbour.begin();
    if (shared == std::ssize(neighbour) || Around(neighbour, shared - 1) != Around(piece, i + 1)) continue;

    Loop joined = piece;
    for (int k = 1; k < std::ssize(neighbour) - 1; ++k) {
      joined.insert(joined.begin() + i + k, Around(neighbour, shared + k));
    }
    if (!IsConvex(outline, joined)) return false;
    piece = std::move(joined);
    return true;
  }
  return false;
}

/// Cuts off one ear after another, and joins each with those cut before it while they stay convex.
std::vector<Loop> Split(const Outline& outline) {
  std::vector<Loop> pieces;
  Loop rest(outline.size());
  std::iota(rest.begin(), rest.end(), 0);
  while (const std::optional<int> ear = FindEar(outline, rest)) {
    Loop piece{Around(rest, *ear - 1), rest[*ear], Around(rest, *ear + 1)};
    rest.erase(rest.begin() + *ear);
    for (auto earlier = pieces.begin(); earlier != pieces.end();) {
      earlier = Absorb(outline, piece, *earlier) ? pieces.erase(earlier) : earlier + 1;
    }
    pieces.push_back(std::move(piece));
  }
  return pieces;
}

}  // namespace

void AppendConvexPieces(std::vector<Vec2> outline, std::vector<Shape>& shapes) {
  if (!std::ranges::all_of(outline, [](Vec2 point) { return IsFinite(point); })) return;
  DropFlatCorners(outline);
  if (outline.size() < 3) return;
  if (IsClockwise(outline)) std::ranges::reverse(outline);

  const std::vector<Loop> pieces = Split(outline);
  for (const Loop& piece : pieces) {
    Shape shape{.hasSeams = pieces.size() > 1};
    for (const int index : piece) {
      shape.corners[shape.cornerCount++] = {outline[index], Around(outline, index - 1), Around(outline, index + 1)};
    }
    shapes.push_back(shape);
  }
}

}  // namespace kerflop
