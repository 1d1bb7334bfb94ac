/*
 * Paints stains and holes on a small black square and reads single pixels back. Each test makes
 * its own paper, calls a brush with a world position and a node whose pose maps that position to a
 * pixel, then compares the result with the untouched colour. Because the brushes write into the
 * sprite's texture, the later tests also check that clones and copies share no pixels with their
 * source.
 */
#include "game/character/effects/pellow_sprite.h"

#include "game/run/quillo_helper.h"
#include "platform/render/texture.h"
#include "support/engine_test.h"

namespace kerflop {
namespace {

// The 20 pixels span one local unit, so 0.05 units make one pixel and the pivot at 0.5 falls on
// pixel 10.
constexpr int kSide = 20;
constexpr Color32 kPaper{0, 0, 0, 255};
constexpr Color32 kRed{200, 0, 0, 255};
constexpr Color32 kClear{0, 0, 0, 0};

class Brushes : public EngineTest {
 protected:
  /// A square with its pivot in the middle, at pixel (10, 10).
  static Asset<Sprite> Paper() {
    const auto texture = std::make_shared<Texture>(kSide, kSide);
    for (int i = 0; i < kSide * kSide; ++i) texture->SetPixel(i % kSide, i / kSide, kPaper);
    return Sprite::Create(texture, {0.5f, 0.5f}, 48);
  }

  static Color32 At(const Asset<Sprite>& sprite, int x, int y) { return sprite->GetTexture()->GetPixel(x, y); }

  // Counts every pixel that differs from the paper, so cleared pixels count as well as coloured
  // ones.
  static int CountPainted(const Asset<Sprite>& sprite) {
    int count = 0;
    for (int i = 0; i < kSide * kSide; ++i) count += At(sprite, i % kSide, i / kSide) != kPaper;
    return count;
  }
};

TEST_F(Brushes, TheSmallestHoleIsOnePixelAndAboutHalfOfItsFourNeighbours) {
  const Node& node = Node::Create("limb");
  int neighbours = 0;
  // The neighbours are chosen at random, so only the sum is checked: 100 shots * 4 neighbours *
  // 1/2 = 200. With independent choices the standard deviation is 10, which makes the tolerance of
  // 40 four deviations wide.
  for (int shot = 0; shot < 100; ++shot) {
    const auto paper = Paper();
    PellowSprite::ApplyBrushToSpriteAtWorldPos(paper, node, {0, 0}, kRed, 1, 1);
    ASSERT_EQ(At(paper, 10, 10), kClear);
    ASSERT_EQ(At(paper, 11, 11), kPaper);
    // The hole in the centre is counted too, hence the minus one.
    neighbours += CountPainted(paper) - 1;
  }
  EXPECT_NEAR(neighbours, 200, 40);
}

TEST_F(Brushes, ASoftStainFadesTowardsItsRim) {
  const auto paper = Paper();
  PellowSprite::ChangerColorSprite(paper, Node::Create("limb"), {0, 0}, kRed, 4, 0.3f);
  // The paper has no red, so the red channel shows the share of paint directly: 0.3 * 200 = 60 in
  // the centre. Halfway out, a range from 29 to 46 is allowed.
  EXPECT_NEAR(At(paper, 10, 10).r, 60, 1);
  EXPECT_NEAR(At(paper, 12, 10).r, 37.5, 8.5);
  EXPECT_LE(At(paper, 14, 10).r, 30);
  // Pixel (13, 13) is 3 off on both axes, a distance of about 4.24, just outside the radius of 4.
  EXPECT_EQ(At(paper, 13, 13), kPaper);
}

TEST_F(Brushes, ASoftHoleHasAClearCoreAndATintedRim) {
  const auto paper = Paper();
  PellowSprite::ApplyBrushToSpriteAtWorldPos(paper, Node::Create("limb"), {0, 0}, kRed, 4, 0.9f);
  EXPECT_EQ(At(paper, 11, 10), kClear);
  EXPECT_NEAR(At(paper, 12, 10).r, 97.5, 8.5);
}

TEST_F(Brushes, OneLocalUnitSpansTheTextureAndHalvesGoToTheEvenPixel) {
  Node& node = Node::Create("limb");
  node.SetLocalScale(2);
  // The point lies 0.5 above the node. Turned back by 90 degrees that is 0.5 along local x, halved
  // by the scale to 0.25, and 0.25 * 20 = 5 pixels right of the pivot: (15, 10).
  node.SetPose({5, 5}, 90);
  const auto paper = Paper();
  PellowSprite::ChangerColorSprite(paper, node, {5, 5.5f}, kRed, 1, 1);
  EXPECT_EQ(At(paper, 15, 10), kRed);

  const auto other = Paper();
  // 0.125 * 20 = 2.5, so the point falls on 12.5 and 7.5, which go to the even pixels 12 and 8. A
  // radius of 0 still paints that one pixel.
  PellowSprite::ChangerColorSprite(other, Node::Create("plain"), {0.125f, -0.125f}, kRed, 0, 0.5f);
  EXPECT_NE(At(other, 12, 8), kPaper);
  EXPECT_EQ(CountPainted(other), 1);
}

TEST_F(Brushes, PaintOnlyWhatOverlapsTheTexture) {
  const Node& node = Node::Create("limb");
  const auto paper = Paper();
  PellowSprite::ChangerColorSprite({}, node, {0, 0}, kRed, 5, 1);
  // Such a position is far beyond the range of an int, so it must be dealt with before it becomes
  // a pixel index.
  PellowSprite::ChangerColorSprite(paper, node, {1e30f, -1e30f}, kRed, 5, 1);
  EXPECT_EQ(CountPainted(paper), 0);
  // The centre falls on column 10 - 11 = -1, outside the texture, but the radius of 5 reaches in.
  PellowSprite::ChangerColorSprite(paper, node, {-0.55f, 0}, kRed, 5, 1);
  EXPECT_EQ(At(paper, 0, 10), kRed);
  // In a row-by-row pixel array, (-1, 10) has the same index as (19, 9). A brush that did not
  // check columns would leave its paint here.
  EXPECT_EQ(At(paper, kSide - 1, 9), kPaper);
}

TEST_F(Brushes, ACloneLooksTheSameAndIsPaintedAlone) {
  const auto paper = Paper();
  const auto clone = QuilloHelper::CloneSprite(*paper);
  EXPECT_EQ(clone->Bounds(), paper->Bounds());
  EXPECT_EQ(CountPainted(clone), 0);
  PellowSprite::ChangerColorSprite(clone, Node::Create("limb"), {0, 0}, kRed, 3, 1);
  EXPECT_GT(CountPainted(clone), 0);
  EXPECT_EQ(CountPainted(paper), 0);
}

TEST_F(Brushes, KnowWhetherAPointLiesOnTheSprite) {
  const auto paper = Paper();
  Node& node = Node::Create("limb");
  node.SetPosition({5, 5});
  // One local unit spans the texture, so the pixel grid runs from -0.5 to 0.5 around the node.
  EXPECT_TRUE(PellowSprite::IsWorldPosOnSprite(paper, node, {5, 5}));
  // The lower edge belongs to the sprite and the upper one does not: -0.5 gives pixel 0, while 0.5
  // gives pixel 20, one past the last.
  EXPECT_TRUE(PellowSprite::IsWorldPosOnSprite(paper, node, {4.5f, 4.5f}));
  EXPECT_FALSE(PellowSprite::IsWorldPosOnSprite(paper, node, {5.5f, 5}));
  EXPECT_FALSE(PellowSprite::IsWorldPosOnSprite(paper, node, {5, 4.45f}));
  EXPECT_FALSE(PellowSprite::IsWorldPosOnSprite({}, node, {5, 5}));
  EXPECT_TRUE(PellowSprite::IsPixelInTexture(*paper->GetTexture(), {kSide - 1, 0}));
  EXPECT_FALSE(PellowSprite::IsPixelInTexture(*paper->GetTexture(), {kSide, 0}));
  EXPECT_FALSE(PellowSprite::IsPixelInTexture(*paper->GetTexture(), {0, -1}));
}

TEST_F(Brushes, CopyATextureWholeOrInPart) {
  const auto paper = Paper();
  Texture& original = *paper->GetTexture();
  // The marked pixel has different x and y, so a copy that swapped the axes would show it at (4,
  // 3).
  original.SetPixel(3, 4, kRed);

  const auto whole = PellowSprite::CopyTexture(original);
  ASSERT_EQ(whole->Width(), kSide);
  ASSERT_EQ(whole->Height(), kSide);
  EXPECT_EQ(whole->GetPixel(3, 4), kRed);
  EXPECT_EQ(whole->GetPixel(4, 3), kPaper);

  // The rectangle's upper corner is exclusive: 6 - 2 = 4 wide and 5 - 3 = 2 high. The mark at (3,
  // 4) moves to (1, 1).
  const auto part = PellowSprite::CopyTexture(original, {{2, 3}, {6, 5}});
  ASSERT_EQ(part->Width(), 4);
  ASSERT_EQ(part->Height(), 2);
  EXPECT_EQ(part->GetPixel(1, 1), kRed);
  EXPECT_EQ(part->GetPixel(0, 0), kPaper);

  whole->SetPixel(3, 4, kClear);
  EXPECT_EQ(original.GetPixel(3, 4), kRed);
}

}  // namespace
}  // namespace kerflop
