#pragma once

#include <optional>
#include <vector>

#include "platform/render/bitmap.h"
#include "platform/render/sdl_handles.h"

namespace kerflop {

/// Gathers triangles until the texture or the clip changes, and hands them to the device in one call. A flat opaque
/// fill over the whole window is handed over as a clear. Positions are window pixels from the top left; colours are
/// premultiplied.
class TriangleBatch {
 public:
  explicit TriangleBatch(SDL_Renderer& device);

  SDL_Renderer& Device() const { return device; }

  /// Null for plain colour.
  void SetTexture(SDL_Texture* value);

  /// Whether what follows lets anything behind it show. What hides it wholly is drawn without blending, which costs a
  /// device without a graphics card far less.
  void SetBlending(bool value);
  void SetClip(const std::optional<PixelRect>& value);

  /// The index that the next vertex gets.
  int NextVertex() const { return static_cast<int>(vertices.size()); }
  void AddVertex(Vec2 position, Color32 color, Vec2 uv) {
    vertices.push_back({{position.x, position.y}, {color.r, color.g, color.b, color.a}, {uv.x, uv.y}});
  }
  void AddIndex(int index) { indices.push_back(index); }

  void Flush();

  /// How many calls have reached the device since this was last asked.
  int TakeDrawCallCount();

  /// While on, the batch adds up the window pixels that its triangles cover, clipping included: what the device shades.
  void CountShadedPixels(bool on) { countingShaded = on; }
  double TakeShadedPixels();

  static SDL_BlendMode BlendMode();

 private:
  void CountShaded(glm::ivec2 window);

  SDL_Renderer& device;
  SDL_Texture* texture = nullptr;
  bool blending = true;
  std::optional<PixelRect> clip;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  int drawCalls = 0;
  bool countingShaded = false;
  double shadedPixels = 0;
};

}  // namespace kerflop
