#include "platform/render/texture.h"

#include <utility>

#include "platform/render/atlas.h"

namespace kerflop {
namespace {

/// True point filtering steps and shimmers as a picture turns. Enlarging it to about its size on screen, and filtering
/// that smoothly, keeps it crisp without either.
int EnlargementFor(float magnification, const Bitmap& bitmap) {
  constexpr float kTolerance = 0.25f;
  constexpr int kGreatest = 6;
  constexpr int kLongestSide = 1024;
  const int limit = std::clamp(kLongestSide / std::max(bitmap.width, bitmap.height), 1, kGreatest);
  return static_cast<int>(std::fmin(std::fmax(std::ceil(magnification - kTolerance), 1), limit));
}

}  // namespace

Texture::Texture(int width, int height, Filter filter) : Texture(Bitmap(width, height), filter) {}

Texture::Texture(Bitmap bitmap, Filter filter) : bitmap(std::move(bitmap)), filter(filter) {}

Color32 Texture::GetPixel(int x, int y) const { return Contains(x, y) ? bitmap.At(x, y) : Color32(); }

void Texture::SetPixel(int x, int y, Color32 color) {
  if (!Contains(x, y)) return;
  bitmap.At(x, y) = color;
  written = written.Union({{x, y}, {x + 1, y + 1}});
}

void Texture::Apply() {
  painted |= !written.IsEmpty();
  awaitingUpload = awaitingUpload.Union(std::exchange(written, {}));
}

AtlasSlot& Texture::SlotIn(Atlas& atlas, float magnification) const {
  if (bitmap.pixels.empty()) {
    if (!IsResident(slot)) slot = atlas.Add(Bitmap(1, 1));
    return *slot;
  }
  // One step larger than wanted will do, so that a zoom hovering at a threshold does not upload at every frame.
  const int wanted = filter == Filter::Point ? EnlargementFor(magnification, bitmap) : 1;
  if (!IsResident(slot) || slot->enlargement < wanted || slot->enlargement > wanted + 1) {
    slot = atlas.Add(bitmap, wanted);
  } else if (!awaitingUpload.IsEmpty()) {
    atlas.Update(*slot, bitmap, awaitingUpload);
  }
  awaitingUpload = {};
  return *slot;
}

}  // namespace kerflop
