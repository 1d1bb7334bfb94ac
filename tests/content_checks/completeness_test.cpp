/*
 * Goes through the game's own content and checks what would otherwise only show in play: blank
 * pictures, items without a preview or template, untranslated texts, shadows lost in their letters
 * and badly formed terrain. The tests find their subjects by listing resource folders and item
 * catalogues, so new content is covered without a change here. Most failures are gathered with
 * EXPECT and name the path or ID, so one run reports many of them.
 */
#include <algorithm>

#include "game/character/skin_manager.h"
#include "game/environment/terrain/outline.h"
#include "game/environment/terrain/static_map_generator.h"
#include "game/run/game_config.h"
#include "game/ui/text/language_text.h"
#include "game/ui/text/loading_text_animator.h"
#include "platform/render/mesh.h"
#include "platform/scene/templates.h"
#include "platform/ui/text.h"
#include "support/run_test.h"

namespace kerflop {
namespace {

/// The content as it ships, without that of the tests.
class ShippedContent : public GameTest {
 protected:
  // Set in the constructor because GoogleTest calls SetUp only after it.
  ShippedContent() { options.contentFolders = {Resources::DefaultFolder()}; }

  // Leaves out settings and materials. A template that fails to load is reported here and not
  // returned, so callers can use each entry without a null check.
  static std::vector<Ref<Node>> AllTemplates() {
    std::vector<Ref<Node>> templates;
    for (const std::string& path : Resources::List("", ".yaml")) {
      if (path.starts_with("Settings/") || path.ends_with("Material")) continue;
      const Ref<Node> loaded = Templates::Load(path);
      EXPECT_TRUE(loaded) << path;
      if (loaded) templates.push_back(loaded);
    }
    return templates;
  }

  // An empty list fails, since a loop over it would pass without checking anything.
  static std::vector<std::string> IDsOf(const std::string& catalogue) {
    auto IDs = ItemListReader("Configs/" + catalogue, "", "", "").GetIDList();
    EXPECT_FALSE(IDs.empty()) << catalogue;
    return IDs;
  }
};

TEST_F(ShippedContent, EveryPictureLoadsAndDrawsSomething) {
  for (const std::string& path : Resources::List("", ".svg")) {
    auto sprites = Sprite::LoadAll(path);
    // A picture that gives no list of sprites is loaded as a single one.
    if (sprites.empty()) sprites = {Sprite::Load(path)};
    for (const Asset<Sprite>& sprite : sprites) {
      ASSERT_TRUE(sprite) << path;
      const Texture& texture = *sprite->GetTexture();
      bool drawn = false;
      // Walks the pixels row by row and stops at the first that is not fully transparent: at a
      // width of 4, i = 6 is column 2 of row 1.
      for (int i = 0; i < texture.Width() * texture.Height() && !drawn; ++i) {
        drawn = texture.GetPixel(i % texture.Width(), i / texture.Width()).a > 0;
      }
      EXPECT_TRUE(drawn) << path << '#' << sprite->Name();
    }
  }
}

TEST_F(ShippedContent, EveryItemHasAllItsPieces) {
  const struct {
    const char* catalogue;
    std::string previews;
    // Empty where the item needs only its preview, as for skins.
    std::vector<std::string> templateFolders;
  } kinds[] = {
      {"Character.BodyModule.SkinList", "UI/SkinPreviews/", {}},
      {"Character.VehicleList", "UI/VehiclePreviews/", {"Characters/Vehicles/"}},
      {"Character.KitList", "UI/KitPreviews/", {"Characters/Kits/"}},
      {"Environment.MapList", "UI/MapPreviews/", {"Environment/Maps/"}},
      {"Environment.PropList", "UI/PropPreviews/", {"Environment/Props/", "Environment/PropHolding/"}},
  };
  for (const auto& kind : kinds) {
    for (const std::string& ID : IDsOf(kind.catalogue)) {
      EXPECT_TRUE(Sprite::Load(kind.previews + ID)) << kind.previews << ID;
      for (const std::string& folder : kind.templateFolders) EXPECT_TRUE(Templates::Load(folder + ID)) << folder << ID;
    }
  }
  for (const std::string& skin : SkinManager::itemListReader().GetIDList()) {
    EXPECT_EQ(Sprite::LoadAll("Characters/Skins/" + skin + "/normal").size(), SkinManager::spriteNameMap.size())
        << skin;
    // Only a skin that brings its own ride needs a vehicle template, found under the skin's own
    // ID.
    EXPECT_TRUE(!SkinManager::BringsOwnRide(skin) || VehicleManager::LoadTemplate(skin)) << skin;
  }
}

TEST_F(ShippedContent, EveryAuthoredTextHasItsRussianForm) {
  // The cast matters: std::isalpha is undefined for the negative values that a plain char can
  // hold.
  const auto isLatin = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
  const auto isBeyondAscii = [](char c) { return static_cast<unsigned char>(c) > 127; };
  for (const Ref<Node>& root : AllTemplates()) {
    for (const auto& widget : root->GetAllBelow<TextGraphic>(Inactive::Include)) {
      // Only plain ASCII text with a letter in it needs a translation: "100" is skipped, and so is
      // text already in Cyrillic, whose UTF-8 bytes are above 127.
      if (std::ranges::none_of(widget->text, isLatin) || std::ranges::any_of(widget->text, isBeyondAscii)) continue;
      if (widget->Get<LoadingTextAnimator>()) continue;
      const auto translation = widget->Get<LanguageText>();
      EXPECT_TRUE(translation && !translation->RussianText().empty()) << widget->Path() << ": " << widget->text;
    }
  }
}

// A shadow that cannot be told from its letters only fills the gaps between their parts, such as under the dot of an i.
TEST_F(ShippedContent, NoTextCastsAShadowOfItsOwnColour) {
  constexpr float kLeastDifference = 0.1f;
  for (const Ref<Node>& root : AllTemplates()) {
    for (const auto& widget : root->GetAllBelow<TextGraphic>(Inactive::Include)) {
      // A shadow with no offset is not checked.
      if (widget->shadow == Vec2(0)) continue;
      const Color ink = widget->color, shadow = widget->shadowColor;
      // The channel that differs most decides, and alpha is ignored: differences of 0, 0.05 and
      // 0.08 give 0.08, which fails.
      const float difference =
          std::max({std::abs(ink.r - shadow.r), std::abs(ink.g - shadow.g), std::abs(ink.b - shadow.b)});
      EXPECT_GT(difference, kLeastDifference) << widget->Path() << ": " << widget->text;
    }
  }
}

TEST_F(ShippedContent, TerrainIsClockwiseWallAndFullyFilled) {
  for (const std::string& ID : IDsOf("Environment.MapList")) {
    const Node& map = *Templates::Load("Environment/Maps/" + ID);
    EXPECT_TRUE(map.Find("GroundStartPoint") && map.Find("LimitMap/@1") && map.Find("Pins/Props/@0")) << ID;
    for (const auto& outline : map.GetAllBelow<Outline>(Inactive::Include)) {
      const std::vector<Vec2>& corners = outline->points;
      float area = 0;
      // The shoelace formula with the next corner first, so clockwise outlines come out positive:
      // the unit square (0,0), (0,1), (1,1), (1,0) gives (0 + 1 + 1 + 0) / 2 = 1.
      for (std::size_t i = 0; i < corners.size(); ++i) area += Cross(corners[(i + 1) % corners.size()], corners[i]) / 2;

      Mesh mesh;
      StaticMapGenerator::CaculateMesh(corners, mesh);
      float filled = 0;
      for (auto corner = mesh.Triangles().begin(); corner != mesh.Triangles().end(); corner += 3) {
        // Each three indices make a triangle of the outline's corners. Absolute areas add up
        // whichever way a triangle turns, so a gap makes the sum too small and an overlap too
        // large.
        filled += std::abs(Cross(corners[corner[1]] - corners[corner[0]], corners[corner[2]] - corners[corner[0]])) / 2;
      }
      EXPECT_GT(area, 0) << outline->Path();
      EXPECT_NEAR(filled, area, 0.5f) << outline->Path();
      EXPECT_EQ(outline->GetNode().tag, Tags::Wall) << outline->Path();
    }
  }
}

}  // namespace
}  // namespace kerflop
