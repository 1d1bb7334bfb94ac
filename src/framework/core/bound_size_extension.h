#pragma once

#include "platform/render/mesh_filter.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite.h"

namespace kerflop::inline Lumenkit {

/// The sizes of things that are drawn; zero for one that is missing.
class BoundSizeExtension {
 public:
  static Vec3 GetSharedMeshOriginalBoundSize(const Ref<MeshFilter>& meshFilter) {
    return meshFilter && meshFilter->mesh ? SizeOf(meshFilter->mesh->Bounds()) : Vec3();
  }
  static Vec3 GetRenderedWorldBoundSize(const Ref<Renderer>& renderer) {
    return renderer ? SizeOf(renderer->Bounds()) : Vec3();
  }
  static Vec3 GetSpriteSizeInWorldUnit(const Sprite& sprite) { return SizeOf(sprite.Bounds()); }
  static Vec3 GetSpriteSizeInPixel(const Sprite& sprite) { return SizeOf(sprite.Bounds()) * sprite.PixelsPerUnit(); }

 private:
  static Vec3 SizeOf(const Rect& bounds) { return {bounds.Size(), 0}; }
};

}  // namespace kerflop::inline Lumenkit
