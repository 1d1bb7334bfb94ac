/*
 * Draws small scenes and reads the pixels back, comparing colours at chosen points of the world
 * with ones worked out by hand. The fixture opens a white 400 by 200 window and offers helpers
 * that show sprites, make plain textures and sample a captured picture. Several tests also read
 * what the drawing cost: draw calls, pixels shaded, atlas restarts in the log, or the largest
 * block that SDL allocated. Those draw calls and shaded pixels are read after a capture or an
 * explicit draw, since it is the drawing that produces them, and shaded pixels are counted from
 * CountShadedPixels() on.
 */
#include <SDL2/SDL.h>
#include <fmt/format.h>

#include <atomic>

#include "platform/core/screen.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/image_codec.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/painter.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/vector_art.h"
#include "platform/ui/image.h"
#include "support/engine_test.h"

namespace kerflop {
namespace {

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kSky{255, 255, 255, 255};

/// Paints the screen with whatever the test gives it.
class Overlay : public Renderer {
 public:
  // Has to be set before the first drawing, as calling an empty std::function throws.
  std::function<void(Painter&)> paint;

  // Covers the whole screen, so the painter's own clips decide what shows.
  Rect Bounds() const override { return {{0, 0}, Screen::Size()}; }
  bool IsScreenSpace() const override { return true; }
  void Draw(Painter& painter) override { paint(painter); }
};

/// Counts how often it is drawn, anywhere in the world.
class WorldProbe : public Renderer {
 public:
  // Points to a counter that the test owns; it has to be set before anything is drawn, because
  // Draw() writes through it unchecked.
  int* drawings = nullptr;

  // Far larger than the view of 20 by 10 units, so the probe cannot be left out merely for being
  // out of sight.
  Rect Bounds() const override { return {Vec2(-100), Vec2(100)}; }
  void Draw(Painter&) override { ++*drawings; }
};

/// Watches what SDL and the libraries that it loads allocate through it, while it lives, and keeps the largest block.
class LargestSdlBlock {
 public:
  // Only one watch may live at a time. A second would read this one's hooks back as the originals,
  // and Malloc would then call itself without end.
  LargestSdlBlock() {
    SDL_GetMemoryFunctions(&original.malloc, &original.calloc, &original.realloc, &original.free);
    // The maximum is static and would otherwise carry over from an earlier watch.
    largest = 0;
    // The original free stays in place, for the hooks hand out blocks from the original allocator.
    // A block may therefore be allocated during the watch and freed after it, or the other way
    // round.
    SDL_SetMemoryFunctions(Malloc, Calloc, Realloc, original.free);
  }
  // A copy would put the original functions back when it died, ending the watch early.
  LargestSdlBlock(const LargestSdlBlock&) = delete;
  LargestSdlBlock& operator=(const LargestSdlBlock&) = delete;
  ~LargestSdlBlock() { SDL_SetMemoryFunctions(original.malloc, original.calloc, original.realloc, original.free); }

  static std::size_t Bytes() { return largest; }

 private:
  struct Functions {
    SDL_malloc_func malloc;
    SDL_calloc_func calloc;
    SDL_realloc_func realloc;
    SDL_free_func free;
  };

  static void Note(std::size_t bytes) { largest = std::max(largest.load(), bytes); }
  static void* Malloc(std::size_t bytes) {
    Note(bytes);
    return original.malloc(bytes);
  }
  static void* Calloc(std::size_t count, std::size_t bytes) {
    Note(count * bytes);
    return original.calloc(count, bytes);
  }
  static void* Realloc(void* block, std::size_t bytes) {
    // Counts the whole new size and not just the growth, since the block may exist at that size in
    // full.
    Note(bytes);
    return original.realloc(block, bytes);
  }

  // SDL's hooks are plain functions with no argument for context, so what they need has to be
  // static.
  static inline Functions original{};
  static inline std::atomic<std::size_t> largest = 0;
};

/// A white world of 20 by 10 units, at 20 pixels a unit.
class Drawing : public EngineTest {
 protected:
  // The size and the content are set before Open(), which launches the engine with them.
  void SetUp() override {
    options.width = 400;
    options.height = 200;
    WriteContent("square.svg", R"(<svg viewBox="0 0 100 100"><rect width="100" height="100" fill="#fff"/></svg>)");
    Open();
  }

  void Open() {
    Relaunch();
    // An orthographic size of 5 is half the height of the view: 10 units on 200 pixels make 20
    // pixels a unit, and 400 pixels make 20 units across. The camera is spawned anew because a
    // relaunch starts without the old one.
    camera = Spawn("components: {Camera: {orthographicSize: 5, backgroundColor: '#ffffff'}}").Get<Camera>();
  }

  // At equal sorting order and depth, what is shown later covers what was shown earlier, so the
  // order of calls matters to the tests.
  static SpriteRenderer& Show(Asset<Sprite> sprite, Vec2 position = {0, 0}, float scale = 1) {
    Node& node = Node::Create("sprite");
    node.SetPosition(position);
    node.SetLocalScale(scale);
    auto& renderer = node.Add<SpriteRenderer>();
    renderer.sprite = std::move(sprite);
    return renderer;
  }

  static SpriteRenderer& ShowSquare(Color32 color, Vec2 position = {0, 0}) {
    SpriteRenderer& renderer = Show(Sprite::Load("square"), position);
    renderer.color = ToColor(color);
    return renderer;
  }

  static Asset<Texture> Filled(int side, Color32 color, Texture::Filter filter = Texture::Filter::Smooth) {
    Bitmap bitmap(side, side);
    std::ranges::fill(bitmap.pixels, color);
    return std::make_shared<Texture>(std::move(bitmap), filter);
  }

  // Captures once for all the points, so one call draws one picture however many points it
  // samples. The points are in world units and have to lie within the camera's view, as nothing
  // here clamps the pixel.
  std::vector<Color32> ColorsAt(std::initializer_list<Vec2> points) const {
    const Bitmap picture = Graphics::Capture();
    std::vector<Color32> colors;
    for (const Vec2& point : points) {
      const glm::ivec2 pixel = camera->WorldToScreen(point);
      colors.push_back(picture.At(pixel.x, pixel.y));
    }
    return colors;
  }
  Color32 ColorAt(Vec2 point) const { return ColorsAt({point}).front(); }

  Ref<Camera> camera;
};

using testing::ElementsAre;

TEST_F(Drawing, OrdersBySortingOrderThenDepthThenHierarchy) {
  SpriteRenderer& red = ShowSquare(kRed);
  SpriteRenderer& green = ShowSquare(kGreen);
  EXPECT_EQ(ColorAt({0, 0}), kGreen);
  red.GetNode().BringToFront();
  EXPECT_EQ(ColorAt({0, 0}), kRed);
  // A greater z is farther away, and outranks the place in the hierarchy that red has just been
  // given.
  red.GetNode().SetPosition3({0, 0, 1});
  EXPECT_EQ(ColorAt({0, 0}), kGreen);
  // The sorting order in turn outranks the depth: red is still the farther one.
  red.sortingOrder = 1;
  EXPECT_EQ(ColorAt({0, 0}), kRed);
  red.SetEnabled(false);
  EXPECT_EQ(ColorAt({0, 0}), kGreen);
  Destroy(green.GetNode());
  RunFrames();
  EXPECT_EQ(ColorAt({0, 0}), kSky);
}

// The flag is 40 by 20 pixels at 10 a unit, so 4 by 2 units. The pivot is given with y downwards,
// so "0 20" is the bottom left corner and the flag spans (0, 0) to (4, 2): red along the top, blue
// at the bottom left and clear at the bottom right.
TEST_F(Drawing, PlacesASpriteByItsPivotFlipAndRotationUnderAMovedCamera) {
  WriteContent("flag.svg", R"(<svg viewBox="0 0 40 20" data-pixels-per-unit="10" data-pivot="0 20">
    <rect width="40" height="10" fill="#f00"/><rect y="10" width="20" height="10" fill="#00f"/></svg>)");
  camera->GetNode().SetPosition({3, 1});
  SpriteRenderer& flag = Show(Sprite::Load("flag"));
  EXPECT_THAT(ColorsAt({{1, 0.5}, {3, 0.5}, {3, 1.5}}), ElementsAre(kBlue, kSky, kRed));
  // Mirrors about the pivot rather than about the middle, so the flag moves to x from -4 to 0,
  // with blue from -2 to 0.
  flag.flipX = true;
  EXPECT_THAT(ColorsAt({{-1, 0.5}, {1, 0.5}}), ElementsAre(kBlue, kSky));
  EXPECT_EQ(flag.Bounds(), (Rect{{-4, 0}, {0, 2}}));
  // A quarter turn anticlockwise takes (x, y) to (-y, x): the blue at (-1, 0.5) lands on (-0.5,
  // -1), and the red at (-3, 1.5) on (-1.5, -3).
  flag.GetNode().SetRotation(90);
  EXPECT_THAT(ColorsAt({{-0.5, -1}, {-1.5, -3}}), ElementsAre(kBlue, kRed));
}

TEST_F(Drawing, SlicesAndTilesKeepTheBorder) {
  // Ten pixels each of red, blue, green and red; the border keeps the red ends, 1 unit wide each,
  // out of the stretching.
  WriteContent("plank.svg", R"(<svg viewBox="0 0 40 10" data-pixels-per-unit="10" data-border="10 0 10 0">
    <rect width="40" height="10" fill="#f00"/><rect x="10" width="20" height="10" fill="#00f"/>
    <rect x="20" width="10" height="10" fill="#0f0"/></svg>)");
  SpriteRenderer& plank = Show(Sprite::Load("plank"));
  plank.size = {10, 1};
  const auto along = [&] { return ColorsAt({{-4.2, 0}, {-3.5, 0}, {-2.5, 0}, {0.5, 0}, {3.5, 0}, {4.2, 0}}); };
  // The middle, 2 units wide, is stretched over the 8 between the ends: blue from -4 to 0 and
  // green from 0 to 4.
  EXPECT_THAT(along(), ElementsAre(kRed, kBlue, kBlue, kGreen, kGreen, kRed));
  plank.tiled = true;
  // Tiled, the middle repeats four times at its own size, so the colour changes at every unit:
  // blue from -4 to -3, green from -3 to -2, and so on.
  EXPECT_THAT(along(), ElementsAre(kRed, kBlue, kGreen, kBlue, kGreen, kRed));
}

TEST_F(Drawing, LeavesNoDarkFringeAtTransparentEdges) {
  WriteContent("dot.svg", R"(<svg viewBox="0 0 10 10"><circle cx="5" cy="5" r="4" fill="#fff"/></svg>)");
  // Enlarged and turned, so that many screen pixels fall on the soft edge between white and clear.
  Show(Sprite::Load("dot"), {-4, 0}, 50).GetNode().SetRotation(20);
  const Asset<Texture> holed = Filled(8, kSky, Texture::Filter::Point);
  holed->SetPixel(4, 4, {});
  holed->Apply();
  Show(Sprite::Create(holed, {0.5, 0.5}, 2), {4, 0}).GetNode().SetRotation(20);
  // All that is shown is white on white, so a pixel darker than this could only come from the
  // colour of clear pixels leaking into the edge.
  EXPECT_GE(std::ranges::min(Graphics::Capture().pixels, {}, &Color32::r).r, 253);
}

TEST_F(Drawing, ShowsWhatIsPaintedOnATextureOnceApplied) {
  const Asset<Texture> texture = Filled(4, kRed, Texture::Filter::Point);
  Show(Sprite::Create(texture, {0, 0}, 1));
  EXPECT_EQ(ColorAt({0.5, 3.5}), kRed);
  // Pixel (0, 3) is the one shown at (0.5, 3.5): rows count upwards from the bottom.
  texture->SetPixel(0, 3, {});
  // One past the last column. Such a write has to be ignored; wrapped round to column 0 it would
  // turn the pixel at (0.5, 0.5) blue.
  texture->SetPixel(4, 0, kBlue);
  // The change stays out of sight until Apply().
  EXPECT_EQ(ColorAt({0.5, 3.5}), kRed);
  texture->Apply();
  // The first two points both lie in the cleared pixel, one of them right at the corner of the
  // sprite.
  EXPECT_THAT(ColorsAt({{0.02, 3.98}, {0.3, 3.7}, {1.7, 3.5}, {0.5, 0.5}}), ElementsAre(kSky, kSky, kRed, kRed));
}

TEST_F(Drawing, BatchesEveryKindOfPictureAndSkipsWhatCannotBeSeen) {
  // Far outside the view, which ends at x = 10. The next square is in view but wholly clear, so
  // neither is worth a draw call.
  ShowSquare(kRed, {50, 0});
  ShowSquare({});
  Graphics::DrawAndFinish();
  EXPECT_EQ(Graphics::DrawCallCount(), 0);

  // Sixty pictures of three kinds, in turn: a drawing, a point-filtered texture and a mesh. Any
  // switch of state between the kinds would cost a draw call each time, yet a single one is
  // allowed.
  for (int i = 0; i < 20; ++i) {
    ShowSquare(kRed);
    Show(Sprite::Create(Filled(16, kBlue, Texture::Filter::Point), {0, 0}, 16));
    Spawn("components: {MeshRenderer: {}, MeshFilter: {mesh: {vertices: [0, [1, 0], 1], triangles: [0, 1, 2]}}}");
  }
  Graphics::DrawAndFinish();
  EXPECT_EQ(Graphics::DrawCallCount(), 1);
}

TEST_F(Drawing, TintsAFlatBackdropLikeAnyOtherSprite) {
  // The tint multiplies: yellow times (0, 1, 1) leaves pure green at an opacity of 0.6. Over white
  // that gives 255 * 0.4 = 102 in red and in blue, and 255 in green.
  Show(Sprite::Create(Filled(1, {255, 255, 0, 255}), {0.5, 0.5}, 1), {0, 0}, 100).color = {0, 1, 1, 0.6};
  ShowSquare(kRed);
  EXPECT_THAT(ColorsAt({{0, 0}, {-9.99, -4.99}}), ElementsAre(kRed, Color32{102, 255, 102, 255}));
}

TEST_F(Drawing, ClearsTheWindowForAFlatOpaqueBackdropOverItInsteadOfShadingIt) {
  Graphics::CountShadedPixels();
  SpriteRenderer& backdrop = Show(Sprite::Create(Filled(1, kGreen), {0.5, 0.5}, 1), {0, 0}, 100);
  ShowSquare(kRed);  // 1 by 1 unit: 20 by 20 pixels.
  constexpr double kSquareShare = 20.0 * 20 / (400 * 200);
  EXPECT_THAT(ColorsAt({{0, 0}, {-9.99, -4.99}, {9.99, 4.99}}), ElementsAre(kRed, kGreen, kGreen));
  // Had the backdrop been shaded as well, this would come to about 1.005 rather than 0.005.
  EXPECT_NEAR(Graphics::ShadedPerPixel(), kSquareShare, 0.001);

  // What does not hide the whole window is drawn as before.
  backdrop.color.a = 0.6f;
  EXPECT_EQ(ColorAt({-9.99, -4.99}), (Color32{102, 255, 102, 255}));
  // A faded backdrop has to be blended, so each of the window's pixels is shaded once, and those
  // of the square twice.
  EXPECT_NEAR(Graphics::ShadedPerPixel(), 1 + kSquareShare, 0.001);
  backdrop.color.a = 1;
  backdrop.GetNode().SetPosition({50, 0});  // Its left edge now runs down the middle.
  EXPECT_THAT(ColorsAt({{-9.99, 0}, {9.99, 0}}), ElementsAre(kSky, kGreen));
  EXPECT_NEAR(Graphics::ShadedPerPixel(), 0.5 + kSquareShare, 0.001);
}

TEST_F(Drawing, StaysRightWhenThePicturesOverflowTheAtlasInMidFrame) {
  constexpr int kSide = 800;
  float x = -8;
  for (const Color32 color : {kRed, kGreen, kBlue, kGreen, kRed}) {
    // x grows before it is used, so the five pictures stand at -6, -4, -2, 0 and 2, each 1 unit
    // wide.
    Show(Sprite::Create(Filled(kSide, color), {0.5, 0.5}, kSide), {x += 2, 0});
  }
  // The colours have to be right in every frame, including the one in which the atlas runs out of
  // room.
  for (int frame = 0; frame < 4; ++frame) {
    EXPECT_THAT(ColorsAt({{-6, 0}, {-4, 0}, {-2, 0}, {0, 0}, {2, 0}}), ElementsAre(kRed, kGreen, kBlue, kGreen, kRed));
  }
  // Once things have settled, all five pictures share one atlas and hence one draw call.
  EXPECT_EQ(Graphics::DrawCallCount(), 1);
}

TEST_F(Drawing, KeepsTheAtlasAtItsSizeWhenTheNextScreenBringsOtherPictures) {
  constexpr int kSide = 800;          // Two fit in the first atlas together, but not four.
  std::vector<Asset<Sprite>> loaded;  // Kept, as a screen's pictures are, but drawn no more once it has gone.
  for (const Color32 color : {kRed, kGreen, kBlue, kRed}) {
    std::vector<Node*> shown;
    for (const float x : {-2.0f, 2.0f}) {  // Drawn large enough to be stored whole.
      // At 30 pixels a unit, 800 pixels make 26.7 units, or about 533 pixels on the screen.
      loaded.push_back(Sprite::Create(Filled(kSide, color), {0.5, 0.5}, 30));
      shown.push_back(&Show(loaded.back(), {x, 0}).GetNode());
    }
    EXPECT_THAT(ColorsAt({{-2, 0}, {2, 0}}), ElementsAre(color, color));
    for (Node* node : shown) Destroy(*node);
    RunFrames();
  }
  // One start at the launch, which serves the first screen, and one for each of the three screens
  // after it.
  EXPECT_EQ(CountLogged("pictures start afresh"), 4);
  // All four starts are at the same size: the old screens' pictures, though still loaded, must not
  // make the atlas grow.
  EXPECT_EQ(CountLogged("afresh in 2048x832"), 4);
}

// The pictures hold 1,316,352 pixels together, and an atlas of 2048 by 832 holds 1,703,936. They
// fill about 77 percent of it, which leaves the packing little to waste.
TEST_F(Drawing, PacksTheMixedPicturesOfABusyScreenIntoTheFirstAtlas) {
  // About what a result screen shows at once: a large backdrop and pictures of many heights around it.
  const std::vector<glm::ivec2> sizes = {{800, 800}, {440, 390}, {400, 400}, {340, 240}, {226, 102},
                                         {200, 200}, {170, 120}, {300, 400}, {150, 190}, {130, 240}};
  for (const glm::ivec2& size : sizes) {
    Bitmap bitmap(size.x, size.y);
    std::ranges::fill(bitmap.pixels, kBlue);
    Show(Sprite::Create(std::make_shared<Texture>(std::move(bitmap)), {0.5, 0.5}, 30));  // Stored whole.
  }
  EXPECT_EQ(ColorAt({0, 0}), kBlue);
  EXPECT_EQ(CountLogged("pictures start afresh"), 1) << "only the first atlas, made at the launch";
}

TEST_F(Drawing, CountsThePixelsShadedLeavingOutClearMarginsAndWhatIsClipped) {
  Graphics::CountShadedPixels();
  Show(Sprite::Create(Filled(4, kRed), {0.5, 0.5}, 1), {0, 0}, 20);  // Covers the whole screen: a clear, not shaded.
  Bitmap ring(8, 8);                                                 // Clear but for its middle quarter.
  for (int y = 2; y < 6; ++y) {
    for (int x = 2; x < 6; ++x) ring.At(x, y) = kBlue;
  }
  Show(Sprite::Create(std::make_shared<Texture>(ring), {0.5, 0.5}, 0.8f));  // 10 by 10 units, 200 by 200 pixels.
  EXPECT_EQ(ColorAt({0, 0}), kBlue);
  // Lies within the ring picture's 10 units but in its clear margin, so the red behind has to
  // show.
  EXPECT_EQ(ColorAt({-4.5, 0}), kRed);
  // Only the middle 6 of its 8 pixels each way are drawn: those that show and one of room round them.
  const double ringShare = 150.0 * 150.0 / (400 * 200);
  EXPECT_NEAR(Graphics::ShadedPerPixel(), ringShare, 0.01);

  Node::Create("clipped").Add<Overlay>().paint = [](Painter& painter) {
    painter.PushClip({{0, 0}, {40, 20}});
    // Asks for the whole screen, but only the clip's 40 by 20 pixels may count, adding 0.01.
    painter.DrawSprite(*Sprite::Load("square"), {}, {{0, 0}, Screen::Size()}, ToColor(kGreen));
  };
  Graphics::Capture();
  EXPECT_NEAR(Graphics::ShadedPerPixel(), ringShare + 40.0 * 20 / (400 * 200), 0.002);
}

TEST_F(Drawing, DrawsNothingThatAScreenWhollyCoveredByAnOpaqueFillWouldHide) {
  int drawings = 0;
  Node::Create("behind").Add<WorldProbe>().drawings = &drawings;
  ShowSquare(kRed);
  Node& cover = Spawn("{Canvas: , children: [{RectTransform: {anchor: fill}, Image: {color: '#00ff00'}}]}");
  Graphics::CountShadedPixels();
  EXPECT_EQ(ColorAt({0, 0}), kGreen);
  // The probe is not even asked to draw, though it is enabled and in view.
  EXPECT_EQ(drawings, 0);
  EXPECT_EQ(Graphics::ShadedPerPixel(), 0);  // The fill itself is a clear.

  cover.Child(0).Get<Image>()->color.a = 0.5f;  // Now what is behind shows through.
  // Half green over the red square gives about 127.5 in each of the two channels.
  const Color32 mixed = ColorAt({0, 0});
  EXPECT_NEAR(mixed.r, 128, 2);
  EXPECT_NEAR(mixed.g, 128, 2);
  // One capture since the change, so one drawing.
  EXPECT_EQ(drawings, 1);
}

TEST_F(Drawing, SurvivesResizingAndATextureThatOutlivesItsLaunch) {
  const Asset<Sprite> kept = Sprite::Create(Filled(4, kGreen), {0.5, 0.5}, 1);
  Show(kept);
  EXPECT_EQ(ColorAt({0, 0}), kGreen);
  Screen::Resize(640, 480);
  // The view stays 10 units high, now on 480 pixels, so a unit has 48 pixels. The sprite must
  // still end at 2 units both ways: a stretched picture would miss one of these points.
  EXPECT_THAT(ColorsAt({{1.9, 1.9}, {2.1, 2.1}}), ElementsAre(kGreen, kSky));
  Open();
  // The texture was last drawn in the launch that Open() has ended, so the new one has to take in
  // its pixels again.
  Show(kept);
  EXPECT_EQ(ColorAt({0, 0}), kGreen);
}

TEST_F(Drawing, ClipsNestAndEndWithARendererThatThrowsEvenWithNoCamera) {
  const auto flood = [](Painter& painter, Color32 color) {
    painter.DrawSprite(*Sprite::Load("square"), {}, {{0, 0}, Screen::Size()}, ToColor(color));
  };
  Node::Create("faulty").Add<Overlay>().paint = [](Painter& painter) {
    // This clip is still in force when the exception leaves. If it stayed, the next renderer could
    // paint a single pixel at most.
    painter.PushClip({{0, 0}, {1, 1}});
    throw std::runtime_error("out of paint");
  };
  Node::Create("sound").Add<Overlay>().paint = [&](Painter& painter) {
    // Each clip is cut by those before it: the first leaves 10 to 50, the second 30 to 50, and the
    // third, 0 to 20, has nothing in common with that, so no blue is drawn at all.
    painter.PushClip({{10, 10}, {50, 50}});
    flood(painter, kRed);
    painter.PushClip({{30, 30}, {90, 90}});
    flood(painter, kGreen);
    painter.PushClip({{0, 0}, {20, 20}});
    flood(painter, kBlue);
  };
  camera->SetEnabled(false);
  const Bitmap picture = Graphics::Capture();
  // Red at (10, 10) shows that the last clip did not replace the others, green at (49, 49) that
  // the second took effect, and black at (50, 50) that it did not reach beyond the first.
  EXPECT_THAT((std::array{picture.At(10, 10), picture.At(49, 49), picture.At(50, 50)}),
              ElementsAre(kRed, kGreen, ToColor32(kBlack)));
  ExpectFault("out of paint");
}

TEST_F(Drawing, GivesAMeshItsMaterialsColourAndARimOnItsOuterEdgesOnly) {
  WriteContent("ground.yaml", "{color: '#ff0000', rimWidth: 0.5, rimTopTint: 0.2, rimSideTint: -1}");
  // The two triangles wind opposite ways and share the diagonal through (0, 0), so both have to be
  // filled whatever their winding.
  const auto ground = Spawn(R"(components:
    MeshFilter: {mesh: {vertices: [[-3, -3], [-3, 3], [3, 3], [3, -3]], triangles: [0, 1, 2, 0, 3, 2]}}
    MeshRenderer: {sharedMaterial: ground})")
                          .Get<MeshRenderer>();
  // The middle lies on the shared diagonal and must show no rim. At the top a tint of 0.2 goes a
  // fifth of the way to white, 255 * 0.2 = 51; at the side a tint of -1 goes all the way to black.
  EXPECT_THAT(ColorsAt({{0, 0}, {0, 2.8}, {2.8, 0}, {0, 3.2}}),
              ElementsAre(kRed, Color32{255, 51, 51, 255}, ToColor32(kBlack), kSky));

  // The loaded material is the very one that the mesh shares, so a change to it shows at once.
  Material::Load("ground")->color = ToColor(kBlue);
  EXPECT_EQ(ColorAt({0, 0}), kBlue);
  // From here on the mesh has a material of its own, and changing it must leave the shared one
  // blue.
  ground->OwnMaterial().color = ToColor(kGreen);
  EXPECT_EQ(ColorAt({0, 0}), kGreen);
  EXPECT_EQ(Material::Load("ground")->color, ToColor(kBlue));
}

TEST_F(Drawing, DrawsAnOpaqueMeshsFillWithoutBlendingBeforeTheFadedEdgesOfItsRim) {
  WriteContent("ground.yaml", "{color: '#0000ff', rimWidth: 0.5, rimTopTint: 0.2, rimSideTint: -1}");
  ShowSquare(kRed, {0, 3});  // Half under the mesh's top edge.
  Spawn(R"(components:
    MeshFilter: {mesh: {vertices: [[-3, -3], [-3, 3], [3, 3], [3, -3]], triangles: [0, 1, 2, 0, 3, 2]}}
    MeshRenderer: {sharedMaterial: ground})");
  // The square spans y from 2.5 to 3.5. The rim at 2.8 covers it, and above the mesh's edge at 3
  // it still shows.
  EXPECT_THAT(ColorsAt({{0, 0}, {0, 2.8}, {0, 3.2}, {2.8, 0}}),
              ElementsAre(kBlue, Color32{51, 51, 255, 255}, kRed, ToColor32(kBlack)));
  EXPECT_EQ(Graphics::DrawCallCount(), 3);  // The square, the fill alone, and the rim over both.

  Material::Load("ground")->color = {0, 0, 1, 0.5};  // Now nothing of it hides what is behind.
  EXPECT_THAT(ColorsAt({{0, 0}, {0, 3.2}}), ElementsAre(Color32{127, 127, 255, 255}, kRed));
  // One call fewer, as there is no longer an opaque fill to draw apart.
  EXPECT_EQ(Graphics::DrawCallCount(), 2);
}

TEST_F(Drawing, SavesAPngThatLoadsAsASpriteTheSameWayUp) {
  // Fills the 20 by 20 pixels in the bottom left corner, so a picture saved upside down would have
  // white at (5, 5).
  ShowSquare(kRed, {-9.5, -4.5});
  // An empty file gives Resources::Find() something to locate; SavePng() then writes over it.
  WriteContent("shot.png", "");
  Graphics::SavePng(Resources::Find("shot", {".png"})->location);
  const Asset<Sprite> shot = Sprite::Load("shot");
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->PixelSize(), Screen::Size());
  EXPECT_EQ(shot->GetTexture()->GetPixel(5, 5), kRed);
  EXPECT_THROW(Graphics::SavePng(folder.Path() / "absent" / "shot.png"), std::runtime_error);
}

TEST_F(Drawing, SavesAPictureOfTheScreenWithoutASecondWholeCopyOfIt) {
  ShowSquare(kRed);
  const std::size_t screenBytes = Screen::Size().x * Screen::Size().y * sizeof(Color32);
  // Named so that it lives on to the end of the test; an unnamed temporary would stop watching at
  // once.
  const LargestSdlBlock watch;
  Graphics::SavePng(folder.Path() / "shot.png");
  // Shows that the hooks saw something at all, without which the upper bound below would prove
  // nothing.
  EXPECT_GT(LargestSdlBlock::Bytes(), 0U);
  EXPECT_LT(LargestSdlBlock::Bytes(), screenBytes / 2);
}

TEST_F(Drawing, RasterisesALargeDrawingAsTheWholeWouldBeWithoutASecondWholeCopyOfIt) {
  // Rays under a faded disc, with edges that cross every band at a slant.
  const std::string shapes = R"svg(<radialGradient id="fade" gradientUnits="userSpaceOnUse" cx="100" cy="60" r="90">
      <stop offset="0.3" stop-color="#ff8000"/><stop offset="1" stop-color="#0080ff" stop-opacity="0"/></radialGradient>
    <path d="M100 60 87 -20 113 -20ZM100 60 190 20 190 47ZM100 60 20 130 5 110Z" fill="url(#fade)"/>
    <circle cx="70" cy="80" r="33.3" fill="#22272e" fill-opacity="0.5"/>)svg";
  const Rect viewBox{{-5, -25}, {195, 135}};
  const float density = 4.1f;
  // 200 by 160 units at a density of 4.1 make 820 by 656 pixels.
  const glm::ivec2 pixels = glm::round(viewBox.Size() * density);
  // The reference picture, decoded in one piece. It lets width and height scale apart, so that it
  // fills the rounded size exactly.
  const Bitmap whole = DecodeSvg(fmt::format(R"(<svg width="{}" height="{}" viewBox="-5 -25 200 160" )"
                                             R"(preserveAspectRatio="none">{}</svg>)",
                                             pixels.x, pixels.y, shapes),
                                 "whole.svg");

  const VectorArt art("rays.svg", shapes, viewBox);
  // Starts only after the reference is decoded, as the large blocks used for that would otherwise
  // count.
  const LargestSdlBlock watch;
  const Bitmap banded = art.Rasterise(density);
  EXPECT_GT(LargestSdlBlock::Bytes(), 0U);
  EXPECT_LT(LargestSdlBlock::Bytes(), whole.pixels.size() * sizeof(Color32) / 2);

  ASSERT_EQ(glm::ivec2(banded.width, banded.height), glm::ivec2(whole.width, whole.height));
  // The decoder steps along a slanted edge from where it first meets the picture, so a band may place such an edge
  // a fraction of a pixel off. Anything misplaced would be far off along every edge.
  std::size_t astray = 0;
  for (std::size_t i = 0; i < whole.pixels.size(); ++i) {
    // Compares colours multiplied by their opacity, so that a difference in the colour of a nearly
    // clear pixel, which nobody could see, does not count.
    const Color32 a = Premultiplied(whole.pixels[i]);
    const Color32 b = Premultiplied(banded.pixels[i]);
    const int worst = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
    astray += worst > 2 ? 1 : 0;
  }
  // At most 1 pixel in 200 may be off by more than 2 levels, here fewer than 2,690 of 537,920.
  EXPECT_LT(astray, whole.pixels.size() / 200);
  // Two blank pictures would agree as well, so a good part of this one has to be painted.
  EXPECT_GT(std::ranges::count_if(whole.pixels, [](Color32 pixel) { return pixel.a > 0; }), whole.pixels.size() / 10);
}

TEST_F(Drawing, ShowsAPictureFromAFileDrawnSmallAsTheAverageOfItsPixelsAndStillReadsAndPaintsThemAll) {
  Bitmap stripes(128, 128);
  for (int x = 0; x < stripes.width; ++x) {
    // Columns of one pixel alternate, so a sampler that skips pixels would show red or blue where
    // the average is half of each.
    for (int y = 0; y < stripes.height; ++y) stripes.At(x, y) = x % 2 == 0 ? kRed : kBlue;
  }
  WriteContent("stripes.png", "");
  WritePng(stripes, Resources::Find("stripes", {".png"})->location);
  const Asset<Sprite> sprite = Sprite::Load("stripes");
  SpriteRenderer& shown = Show(sprite, {0, 0}, 2.25f);  // Under half a screen pixel for each of its pixels.
  const Bitmap picture = Graphics::Capture();
  // The picture is 1.28 * 2.25 = 2.88 units wide; stopping at 1.2 either side keeps clear of its
  // edges at 1.44.
  for (float x = -1.2f; x <= 1.2f; x += 0.05f) {
    const glm::ivec2 pixel = camera->WorldToScreen({x, 0});
    EXPECT_NEAR(picture.At(pixel.x, pixel.y).r, 128, 8) << "at " << x;
    EXPECT_NEAR(picture.At(pixel.x, pixel.y).b, 128, 8) << "at " << x;
  }

  const Texture& texture = *sprite->GetTexture();
  // Drawing it small must not have reduced what can be read: neighbouring columns still have their
  // own colours.
  EXPECT_EQ(texture.GetPixel(10, 5), kRed);
  EXPECT_EQ(texture.GetPixel(11, 5), kBlue);
  sprite->GetTexture()->SetPixel(0, 0, kGreen);
  sprite->GetTexture()->Apply();
  shown.GetNode().SetLocalScale(15);  // Three screen pixels for each, with its bottom left corner at (-3, -3).
  shown.GetNode().SetPosition({6.6f, 6.6f});
  // Each pixel is now 0.15 units wide, and these are the middles of the first three in the bottom
  // row: the one just painted, an odd column and an even one.
  EXPECT_THAT(ColorsAt({{-2.925f, -2.925f}, {-2.775f, -2.925f}, {-2.625f, -2.925f}}), ElementsAre(kGreen, kBlue, kRed));
}

TEST(SoftwareDrawing, GivesAFewThreadsToASmallDesktopAndOneACoreToAGreatOne) {
  struct Case {
    glm::ivec2 desktop;
    int cores;
    int threads;
  };
  // The count grows with the desktop's area: 1920 by 1080 has 2.25 times the pixels of 1280 by 720
  // and gets 7 threads instead of 3. A sixteenth of the latter still gets 2, and the cores are the
  // upper limit, as the third and last cases show.
  for (const auto& [desktop, cores, threads] : std::initializer_list<Case>{{{1280, 720}, 15, 3},
                                                                           {{1920, 1080}, 15, 7},
                                                                           {{3840, 2160}, 15, 15},
                                                                           {{320, 180}, 15, 2},
                                                                           {{1280, 720}, 1, 1}}) {
    EXPECT_EQ(Graphics::SoftwareDrawingThreads(desktop, cores), threads) << desktop.x << "x" << desktop.y;
  }
}

}  // namespace
}  // namespace kerflop
