/*
 * Checks how SVG and PNG content becomes sprites: cutting a sheet into groups, looking up one by
 * name, and reporting files that cannot be read. An absent file or group yields an empty result,
 * while a malformed file also logs a fault that names the file. Each test writes its own content
 * before loading it.
 */
#include "platform/render/sprite.h"

#include "support/engine_test.h"

namespace kerflop {
namespace {

using Sprites = EngineTest;

TEST_F(Sprites, ASheetIsCutIntoItsGroups) {
  WriteContent("sheet.svg", R"svg(<svg viewBox="0 0 100 100" data-pixels-per-unit="10" fill="#f00">
    <defs><linearGradient id="blue" gradientUnits="userSpaceOnUse">
      <stop offset="0" stop-color="#00f"/><stop offset="1" stop-color="#00f"/></linearGradient></defs>
    <g id="normal_0" data-rect="0 0 60 60"><rect width="60" height="60" fill="url(#blue)"/></g>
    <g id="normal_1" data-rect="40 30 20 10" data-pivot="45 32"><rect x="40" y="30" width="10" height="5"/></g>
  </svg>)svg");
  const std::vector<Asset<Sprite>> sheet = Sprite::LoadAll("sheet");
  ASSERT_EQ(sheet.size(), 2u);
  // 60 pixels at 10 per unit are 6 units, placed around the centre because no pivot is given.
  EXPECT_EQ(sheet[0]->Bounds(), (Rect{{-3, -3}, {3, 3}}));
  // Blue proves that a gradient defined outside the group is still resolved when the group is
  // drawn alone.
  EXPECT_EQ(sheet[0]->GetTexture()->GetPixel(30, 30), (Color32{0, 0, 255, 255}));

  const Sprite& second = *sheet[1];
  EXPECT_EQ(Sprite::Load("sheet#normal_1"), sheet[1]);
  // The pivot is given from the top of the sheet but read from the bottom of the sprite: x = 45 -
  // 40 = 5, y = 10 - (32 - 30) = 8.
  EXPECT_EQ(second.PivotInPixels(), Vec2(5, 8));
  EXPECT_EQ(second.TextureRect(), (Rect{{0, 0}, {20, 10}}));
  // Row 9 is the top one, where the 5-pixel-high shape lies; its red is inherited from the svg
  // element.
  EXPECT_EQ(second.GetTexture()->GetPixel(0, 9), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(second.GetTexture()->GetPixel(0, 0).a, 0) << "the overlapping first sprite must not show";
}

TEST_F(Sprites, WhatIsMissingIsNotAFault) {
  WriteContent("plain.svg", R"(<svg width="30" height="20"/>)");
  EXPECT_EQ(Sprite::Load("plain")->PixelSize(), Vec2(30, 20));
  EXPECT_FALSE(Sprite::Load("plain#other"));
  EXPECT_FALSE(Sprite::Load("absent"));
  EXPECT_TRUE(Sprite::LoadAll("absent").empty());
}

TEST_F(Sprites, AFaultyFileIsReportedWithItsNameAndLine) {
  const std::string_view faulty[] = {
      "<svg viewBox='0 0 9 9'>\n<g></svg>",
      "\n<html/>",
      "<svg viewBox='0 0 9 9'>\n<linearGradient><stop/></linearGradient></svg>",
      "\n<svg/>",
      "\n<svg viewBox='0 0 9'/>",
      "\n<svg viewBox='0 0 1e9 9'/>",
      "\n<svg viewBox='0 0 9 9' data-pivot='1 nan'/>",
      "\n<svg viewBox='0 0 9 9' data-border='5'/>",
      "\n<svg viewBox='0 0 9 9' data-pixels-per-unit='0'/>",
      "<svg>\n<g data-rect='0 0 9 9'/></svg>",
      "<svg><g id='a' data-rect='0 0 9 9'/>\n<g id='a' data-rect='0 0 9 9'/></svg>",
  };
  for (int count = 0; const std::string_view text : faulty) {
    SCOPED_TRACE(text);
    const std::string path = "faulty" + std::to_string(count++);
    WriteContent(path + ".svg", text);
    EXPECT_FALSE(Sprite::Load(path));
    ExpectFault(path + ".svg:2");
  }
  WriteContent("torn.png", "not a picture");
  EXPECT_FALSE(Sprite::Load("torn"));
  ExpectFault("torn.png");
}

}  // namespace
}  // namespace kerflop
