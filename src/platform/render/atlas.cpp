#include "platform/render/atlas.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/render/enlargement.h"

namespace kerflop {
namespace {

/// Room for a backdrop of 800 pixels a side and the pictures of a busy screen around it, in a window of 1280x720. A
/// larger window grows it.
constexpr glm::ivec2 kFirstSize{2048, 832};
constexpr int kLongestSide = 8192;

/// Each picture's edge is repeated around it, so that filtering never picks up a neighbour.
constexpr int kMargin = 1;

/// How much larger than wanted a second-hand cell's area may be.
constexpr float kSlack = 1.5f;

/// Texels sent to the device at a time; keeps the staging buffer small.
constexpr int kUploadChunk = 1 << 16;

bool Fits(glm::ivec2 wanted, glm::ivec2 room) { return wanted.x <= room.x && wanted.y <= room.y; }
bool IsSnug(int wanted, int room) { return static_cast<float>(room) <= static_cast<float>(wanted) * kSlack; }

bool ReachesEdge(const Bitmap& bitmap) {
  constexpr int kFaint = 64;
  for (int x = 0; x < bitmap.width; ++x) {
    if (bitmap.At(x, 0).a > kFaint || bitmap.At(x, bitmap.height - 1).a > kFaint) return true;
  }
  for (int y = 0; y < bitmap.height; ++y) {
    if (bitmap.At(0, y).a > kFaint || bitmap.At(bitmap.width - 1, y).a > kFaint) return true;
  }
  return false;
}

/// A pixel cannot be read back before everything before it has been drawn.
void WaitForDevice(SDL_Renderer& device) {
  const SDL_Rect corner{0, 0, 1, 1};
  Color32 pixel;
  SDL_RenderReadPixels(&device, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof(pixel));
}

/// The part of the picture where anything shows, with room around it for what filtering and enlarging spread.
Rect SeenPart(const Bitmap& bitmap, int enlargement) {
  glm::ivec2 low(bitmap.width, bitmap.height);
  glm::ivec2 high(-1);
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      if (bitmap.At(x, y).a == 0) continue;
      low = glm::min(low, glm::ivec2(x, y));
      high = glm::max(high, glm::ivec2(x, y));
    }
  }
  if (high.x < 0) return {};
  const int room = 1 + (enlargement > 1 ? kEnlargementReach : 0);
  const Vec2 size(bitmap.width, bitmap.height);
  return {glm::max(Vec2(low - room), 0.0f) / size, glm::min(Vec2(high + 1 + room), size) / size};
}

}  // namespace

Atlas::Atlas(TriangleBatch& batch) : batch(batch) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(&batch.Device(), &info);
  longestSide = std::min({kLongestSide, info.max_texture_width, info.max_texture_height});
  Restart(glm::min(kFirstSize, longestSide));
}

Atlas::~Atlas() {
  for (const auto& slot : slots) slot->evicted = true;
}

std::shared_ptr<AtlasSlot> Atlas::Add(const Bitmap& bitmap, int enlargement) {
  const glm::ivec2 pixels(bitmap.width, bitmap.height);
  const glm::ivec2 wanted = pixels * enlargement + 2 * kMargin;
  std::optional<PixelRect> cell = TakeAbandonedCell(wanted);
  if (!cell) cell = TakeNewCell(wanted);
  if (!cell) {
    MakeRoomFor(wanted);
    cell = TakeNewCell(wanted);
  }
  if (!cell) throw std::runtime_error(fmt::format("a picture of {}x{} is too large to draw", pixels.x, pixels.y));

  auto slot = slots.emplace_back(std::make_shared<AtlasSlot>());
  slot->cell = *cell;
  slot->uv = {Vec2(cell->min + kMargin) / Vec2(size), Vec2(cell->min + wanted - kMargin) / Vec2(size)};
  slot->enlargement = enlargement;
  slot->lastUsed = frame;
  Update(*slot, bitmap, {{0, 0}, pixels});
  return slot;
}

void Atlas::Update(AtlasSlot& slot, const Bitmap& bitmap, const PixelRect& changed) {
  const Color32 first = bitmap.pixels.front();
  const bool solid = std::ranges::all_of(bitmap.pixels, [&](Color32 pixel) { return pixel == first; });
  slot.solidColor = solid ? std::optional(first) : std::nullopt;
  slot.reachesEdge = ReachesEdge(bitmap);
  slot.opaque = std::ranges::all_of(bitmap.pixels, [](Color32 pixel) { return pixel.a == SDL_ALPHA_OPAQUE; });
  slot.seen = slot.opaque ? Rect{{0, 0}, {1, 1}} : SeenPart(bitmap, slot.enlargement);
  Upload(slot, bitmap, changed);
}

void Atlas::Upload(const AtlasSlot& slot, const Bitmap& bitmap, const PixelRect& changed) {
  // In texels from the picture's corner: all that the change can show in, the margin included.
  const glm::ivec2 first = glm::max(changed.min - kEnlargementReach, 0);
  const glm::ivec2 last = glm::min(changed.max + kEnlargementReach, glm::ivec2(bitmap.width, bitmap.height));
  const PixelRect area{first * slot.enlargement - kMargin, last * slot.enlargement + kMargin};
  const glm::ivec2 corner = slot.cell.min + kMargin;
  const int width = area.Size().x;
  const int rowsAtOnce = std::max(kUploadChunk / width, 1);
  for (int bottom = area.min.y; bottom < area.max.y; bottom += rowsAtOnce) {
    const int top = std::min(bottom + rowsAtOnce, area.max.y);
    staging.clear();
    for (int y = bottom; y < top; ++y) {
      for (int x = area.min.x; x < area.max.x; ++x) staging.push_back(EnlargedTexel(bitmap, slot.enlargement, x, y));
    }
    const SDL_Rect target{corner.x + area.min.x, corner.y + bottom, width, top - bottom};
    SDL_UpdateTexture(texture.get(), &target, staging.data(), width * static_cast<int>(sizeof(Color32)));
  }
}

void Atlas::Use(AtlasSlot& slot) {
  slot.lastUsed = frame;
  batch.SetTexture(texture.get());
}

AtlasSlot& Atlas::White() {
  if (!IsResident(white)) {
    Bitmap bitmap(1, 1);
    bitmap.At(0, 0) = ToColor32(kWhite);
    white = Add(bitmap);
  }
  return *white;
}

std::optional<PixelRect> Atlas::TakeAbandonedCell(glm::ivec2 wanted) {
  // One that was used in this frame may still have triangles waiting in the batch.
  const auto found = std::ranges::find_if(slots, [&](const auto& slot) {
    return slot.use_count() == 1 && slot->lastUsed < frame && Fits(wanted, slot->cell.Size()) &&
           IsSnug(wanted.x * wanted.y, slot->cell.Area());
  });
  if (found == slots.end()) return {};
  const PixelRect cell = (*found)->cell;
  slots.erase(found);
  return cell;
}

std::optional<PixelRect> Atlas::TakeNewCell(glm::ivec2 wanted) {
  // The lowest place where the picture rests on the skyline, the leftmost of equals.
  std::optional<glm::ivec2> best;
  for (auto start = skyline.begin(); start != skyline.end(); ++start) {
    if (start->x + wanted.x > size.x) break;
    int floor = 0;
    for (auto under = start; under != skyline.end() && under->x < start->x + wanted.x; ++under) {
      floor = std::max(floor, under->y);
    }
    if (floor + wanted.y <= size.y && (!best || floor < best->y)) best = glm::ivec2(start->x, floor);
  }
  if (!best) return {};

  // The picture's top becomes the skyline over its width; what it covers goes.
  const int right = best->x + wanted.x;
  std::vector<Step> next;
  next.reserve(skyline.size() + 2);
  for (std::size_t i = 0; i < skyline.size(); ++i) {
    const int end = i + 1 < skyline.size() ? skyline[i + 1].x : size.x;
    if (skyline[i].x < best->x) next.push_back(skyline[i]);
    if (skyline[i].x <= best->x && best->x < end) next.push_back({best->x, best->y + wanted.y});
    if (skyline[i].x < right && right < end) next.push_back({right, skyline[i].y});
    if (skyline[i].x >= right) next.push_back(skyline[i]);
  }
  skyline.clear();
  for (const Step& step : next) {
    if (skyline.empty() || skyline.back().y != step.y) skyline.push_back(step);
  }
  return PixelRect{*best, *best + wanted};
}

void Atlas::MakeRoomFor(glm::ivec2 wanted) {
  if (!Fits(wanted, glm::ivec2(longestSide))) return;

  // Starting afresh drops the pictures of screens that have gone, so the atlas only grows when the pictures of one
  // frame do not fit in it together.
  const auto doubled = [&](glm::ivec2 s) {
    return glm::min(s * (s.y < s.x ? glm::ivec2(1, 2) : glm::ivec2(2, 1)), longestSide);
  };
  glm::ivec2 newSize = restartedAt == frame ? doubled(size) : size;
  while (!Fits(wanted, newSize)) newSize = doubled(newSize);
  Restart(newSize);
  restartedAt = frame;
}

void Atlas::Restart(glm::ivec2 newSize) {
  Log::Debug("the pictures start afresh in {}x{} texels, after {} in {}x{}", newSize.x, newSize.y, slots.size(), size.x,
             size.y);
  batch.SetTexture(nullptr);  // Draws what still needs the old contents.
  for (const auto& slot : slots) slot->evicted = true;
  slots.clear();
  skyline = {Step{0, 0}};
  if (newSize == size) return;

  // The device keeps a texture that it may still be drawing from: let it finish before the old one goes and again
  // before the new one is made, so that the two never take up memory together.
  if (texture) {
    SDL_RenderFlush(&batch.Device());
    WaitForDevice(batch.Device());
  }
  texture.reset();
  WaitForDevice(batch.Device());
  texture.reset(
      SDL_CreateTexture(&batch.Device(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, newSize.x, newSize.y));
  if (!texture) ThrowSdlError("cannot make room for the pictures");
  SDL_SetTextureBlendMode(texture.get(), TriangleBatch::BlendMode());
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  size = newSize;
}

}  // namespace kerflop
