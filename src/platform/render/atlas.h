#pragma once

#include <memory>
#include <vector>

#include "platform/render/atlas_slot.h"
#include "platform/render/triangle_batch.h"

namespace kerflop {

/// The one texture on the device. Whatever is drawn is copied into it first, so that a change of picture never breaks a
/// batch. When it is full it starts afresh, larger only if the pictures in use need that.
class Atlas {
 public:
  explicit Atlas(TriangleBatch& batch);
  Atlas(const Atlas&) = delete;
  Atlas& operator=(const Atlas&) = delete;
  ~Atlas();

  void BeginFrame() { ++frame; }

  /// Stores `bitmap` with `enlargement` texels to a pixel each way. This may evict every other slot.
  std::shared_ptr<AtlasSlot> Add(const Bitmap& bitmap, int enlargement = 1);

  /// Takes over the `changed` part of the bitmap that `slot` was made from.
  void Update(AtlasSlot& slot, const Bitmap& bitmap, const PixelRect& changed);

  /// Makes the batch draw from the atlas, and notes that `slot` is still wanted.
  void Use(AtlasSlot& slot);

  /// A white picture, for plain triangles.
  AtlasSlot& White();

 private:
  /// Where the filled part of the atlas ends, from here to the next step's left edge.
  struct Step {
    int x;
    int y;
  };

  std::optional<PixelRect> TakeAbandonedCell(glm::ivec2 wanted);
  std::optional<PixelRect> TakeNewCell(glm::ivec2 wanted);
  void MakeRoomFor(glm::ivec2 wanted);
  void Restart(glm::ivec2 newSize);
  void Upload(const AtlasSlot& slot, const Bitmap& bitmap, const PixelRect& changed);

  TriangleBatch& batch;
  SdlHandle<SDL_Texture> texture;
  glm::ivec2 size{0};
  int longestSide = 0;
  std::vector<Step> skyline;  ///< From the left edge rightwards, each higher or lower than the one before.
  std::vector<std::shared_ptr<AtlasSlot>> slots;
  std::shared_ptr<AtlasSlot> white;
  std::vector<Color32> staging;
  std::int64_t frame = 0;
  std::optional<std::int64_t> restartedAt;
};

}  // namespace kerflop
