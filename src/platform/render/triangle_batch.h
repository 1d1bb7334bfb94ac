#pragma once

#include <array>
#include <optional>
#include <span>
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

  /// What is drawn from `BeginLayer` to `EndLayer`, such as a screen's buttons and texts, is kept as a picture of its
  /// own once it has come out the same in two frames running, and from then on only that picture is laid over what is
  /// below it, as long as it stays the same: far fewer pixels to shade than the pieces that it is made of.
  void BeginLayer();
  void EndLayer();

  /// To be called before the pictures that triangles are drawn from change or go: what is held back for the layer is
  /// drawn first, and the kept picture of the layer is made afresh.
  void BeforeTexturesChange();

  /// How many calls have reached the device since this was last asked.
  int TakeDrawCallCount();

  /// While on, the batch adds up the window pixels that its triangles cover, clipping included: what the device shades.
  void CountShadedPixels(bool on) { countingShaded = on; }
  double TakeShadedPixels();

  static SDL_BlendMode BlendMode();

  /// The layer's kept picture is let go after this many frames in which it did not serve.
  static constexpr int kFramesToKeepUnused = 90;

 private:
  /// What one call to the device draws: a run of triangles of `Layer::indices`, which count from `firstVertex`.
  struct Part {
    SDL_Texture* texture = nullptr;
    bool blending = true;
    std::optional<PixelRect> clip;
    int firstVertex = 0;
    int vertexCount = 0;
    int firstIndex = 0;
    int indexCount = 0;

    bool operator==(const Part&) const = default;
  };
  struct Layer {
    std::vector<Part> parts;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;

    void Clear();
    /// The same calls with the same triangles, though their corners may have moved.
    bool IsShapedLike(const Layer& other) const;
    std::array<Vec2, 2> Bounds(std::size_t triangle) const;
    const Part& PartOf(std::size_t triangle) const;
  };

  glm::ivec2 OutputSize() const;
  void Issue(const Part& part, const SDL_Vertex* partVertices, const int* partIndices);
  void IssueAll(const Layer& layer);
  void ApplyClip(const std::optional<PixelRect>& value);
  bool DrawKept(const Layer& source);
  static bool ComesOutOnTop(const Layer& layer, const std::vector<bool>& which);
  void IssueMoving(const Layer& layer);
  void LayKeptOver();
  void CountShaded(const std::optional<PixelRect>& within, std::span<const SDL_Vertex> partVertices,
                   std::span<const int> partIndices);

  SDL_Renderer& device;
  SDL_Texture* texture = nullptr;
  bool blending = true;
  std::optional<PixelRect> clip;
  std::optional<std::optional<PixelRect>> deviceClip;  ///< Unknown while empty.
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  int drawCalls = 0;
  bool countingShaded = false;
  double shadedPixels = 0;

  bool holding = false;       ///< Between `BeginLayer` and `EndLayer`, unless the pictures changed in between.
  Layer held;                 ///< This frame's layer, so far.
  Layer kept;                 ///< The last frame's, which `keptPicture` shows if `keptDrawn`.
  Layer mirrored;             ///< What of it stays still, upside down.
  Layer over;                 ///< What of it moves, drawn over the kept picture.
  std::vector<bool> moving;   ///< For each triangle of the layer, whether it is left out of the kept picture.
  std::vector<bool> changed;  ///< For each, whether it differs from the last frame's.
  bool keptDrawn = false;
  bool keptRefused = false;  ///< It would cost more to lay over than to draw as it comes.
  glm::ivec2 keptSize{0};
  SdlHandle<SDL_Texture> keptPicture;
  int framesUnused = 0;
  std::vector<SDL_Vertex> keptCover;  ///< Squares over all that the kept picture may show.
  std::vector<int> keptCoverIndices;
};

}  // namespace kerflop
