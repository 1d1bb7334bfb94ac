#include "platform/render/texture.h"

#include <array>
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

/// A picture drawn at less than half its size is stored halved: that takes a quarter of the room in the atlas, and
/// averaging its pixels shows it more faithfully than the filter would. Small pictures are left alone.
bool IsBetterHalved(float magnification, const Bitmap& bitmap) {
  constexpr int kShortestHalf = 32;
  return 2 * magnification <= 1 && std::min(bitmap.width, bitmap.height) / 2 >= kShortestHalf;
}

/// Each pixel is the average of the four below it, weighted by how opaque they are, so that clear pixels lend no
/// colour.
Bitmap Halved(const Bitmap& bitmap) {
  constexpr int kSamples = 4;
  Bitmap half((bitmap.width + 1) / 2, (bitmap.height + 1) / 2);
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      std::array<float, 4> sum{};  // Red, green and blue times alpha, then alpha.
      for (const glm::ivec2& step : {glm::ivec2(0, 0), glm::ivec2(1, 0), glm::ivec2(0, 1), glm::ivec2(1, 1)}) {
        const Color32 pixel =
            bitmap.At(std::min(2 * x + step.x, bitmap.width - 1), std::min(2 * y + step.y, bitmap.height - 1));
        const float alpha = pixel.a;
        sum[0] += pixel.r * alpha;
        sum[1] += pixel.g * alpha;
        sum[2] += pixel.b * alpha;
        sum[3] += alpha;
      }
      const auto channel = [](float value) { return static_cast<std::uint8_t>(std::lround(value)); };
      if (sum[3] > 0) {
        half.At(x, y) = {channel(sum[0] / sum[3]), channel(sum[1] / sum[3]), channel(sum[2] / sum[3]),
                         channel(sum[3] / kSamples)};
      }
    }
  }
  return half;
}

}  // namespace

Texture::Texture(int width, int height, Filter filter) : Texture(Bitmap(width, height), filter) {}

Texture::Texture(Bitmap bitmap, Filter filter) : bitmap(std::move(bitmap)), filter(filter) {}

Texture::Texture(std::function<Bitmap()> decode, Filter filter)
    : decode(std::move(decode)), bitmap(this->decode()), filter(filter) {
  bitmap.pixels = std::vector<Color32>();  // Many are loaded with a screen that never shows them.
}

Bitmap& Texture::Pixels() const {
  if (bitmap.pixels.empty() && decode) bitmap = decode();
  return bitmap;
}

Color32 Texture::GetPixel(int x, int y) const { return Contains(x, y) ? Pixels().At(x, y) : Color32(); }

void Texture::SetPixel(int x, int y, Color32 color) {
  if (!Contains(x, y)) return;
  Pixels().At(x, y) = color;
  written = written.Union({{x, y}, {x + 1, y + 1}});
}

void Texture::Apply() {
  painted |= !written.IsEmpty();
  awaitingUpload = awaitingUpload.Union(std::exchange(written, {}));
}

AtlasSlot& Texture::SlotIn(Atlas& atlas, float magnification) const {
  if (Width() == 0 || Height() == 0) {
    if (!IsResident(slot)) slot = atlas.Add(Bitmap(1, 1));
    return *slot;
  }
  // One step larger or finer than wanted will do, so that a zoom hovering at a threshold does not upload at every
  // frame.
  const int wanted = filter == Filter::Point ? EnlargementFor(magnification, bitmap) : 1;
  // A halved picture drawn larger is replaced, but a whole one drawn smaller is kept.
  const bool halve = filter == Filter::Smooth && IsBetterHalved(magnification, bitmap);
  const bool fits =
      IsResident(slot) && slot->enlargement >= wanted && slot->enlargement <= wanted + 1 && (halve || !halved);
  if (!fits || (halved && !awaitingUpload.IsEmpty())) {
    halved = fits ? halved : halve;
    slot = atlas.Add(halved ? Halved(Pixels()) : Pixels(), wanted);
  } else if (!awaitingUpload.IsEmpty()) {
    atlas.Update(*slot, bitmap, awaitingUpload);
  }
  awaitingUpload = {};
  if (decode && !painted && written.IsEmpty()) bitmap.pixels = std::vector<Color32>();
  return *slot;
}

}  // namespace kerflop
