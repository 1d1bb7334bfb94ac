/*
 * Writes small skins into the content, chooses one by setting or as a trial, and checks which
 * limbs wear it. The patches have a size of their own, so a limb's sprite size tells whether it
 * was dressed from the test skin. Skins are applied when a rider is prepared, when his pose
 * changes and on UpdateSkin, which reports whether it could do so.
 */
#include "game/character/skin_manager.h"

#include "support/cart_test.h"

namespace kerflop {
namespace {

class Skins : public CartTest {
 protected:
  // Must match the width and height written into the SVG below, or no limb is recognised as
  // patched.
  static constexpr Vec2 kPatchSize{4, 6};

  /// A skin of small patches with those names.
  void WriteSkin(std::string_view ID, std::initializer_list<const char*> sprites) {
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="6">)";
    for (const char* name : sprites) {
      svg += fmt::format(R"(<g id="{}" data-rect="0 0 4 6"><rect width="4" height="6" fill="red"/></g>)", name);
    }
    WriteContent(fmt::format("Characters/Skins/{}/normal.svg", ID), svg + "</svg>");
  }

  static std::vector<std::string> PatchedLimbs() {
    std::vector<std::string> names;
    for (const auto& [name, limb] : VehicleManager::CurrentBody()->parts) {
      if (limb->normalSR->sprite->PixelSize() == kPatchSize) names.push_back(name);
    }
    return names;
  }
};

TEST_F(Skins, DressEachLimbByTheIndexInItsSpritesName) {
  // Index 0 is the head and 12 the right leg. With 14 limbs the last index is 13, so 14 fits none;
  // the other names have no number or belong to another kind of sprite.
  WriteSkin("patchy", {"normal_0", "normal_12", "normal_14", "normal_x", "normal", "hit_3"});
  GameSettingManager::SetSettingKeyValue("WF_SkinManager_activeSkinID", "patchy");
  Prepare("flat", "testcart");
  EXPECT_THAT(PatchedLimbs(), testing::ElementsAre("head", "right_leg"));
  // The skin provides no usable overlays, yet every limb must still have both.
  for (const auto& [name, limb] : Cart().body()->parts)
    EXPECT_TRUE(limb->hitSR->sprite && limb->boneSR->sprite) << name;

  // Another pose must be dressed in the same skin, without a call to UpdateSkin here.
  Cart().PrevPushable();
  RunFrames(2);
  EXPECT_THAT(PatchedLimbs(), testing::ElementsAre("head", "right_leg"));
}

TEST_F(Skins, ATrialSkinIsWornOnlyIfTheCatalogueKnowsIt) {
  WriteSkin("patchy", {"normal_0"});
  GameSettingManager::SetSettingKeyValue("WF_SkinManager_activeSkinID", "patchy");
  // The known trial skin hides the active one, so no patch is left. The unknown one is passed over
  // and the active skin's single patch returns.
  for (const auto& [trial, patches] : {std::pair{"default", 0}, {"unknown", 1}}) {
    Manager().demoSkin = trial;
    EXPECT_TRUE(SkinManager::UpdateSkin());
    EXPECT_EQ(PatchedLimbs().size(), patches);
  }
}

TEST_F(Skins, AMissingSkinOrRiderChangesNothing) {
  const Asset<Sprite> worn = Limb("head").normalSR->sprite;
  GameSettingManager::SetSettingKeyValue("WF_SkinManager_activeSkinID", "unknown");
  EXPECT_FALSE(SkinManager::UpdateSkin());
  EXPECT_EQ(Limb("head").normalSR->sprite, worn);

  // This skin exists, so the failure below can only come from the missing rider.
  Manager().demoSkin = "default";
  Prepare("flat", "missing");
  EXPECT_FALSE(SkinManager::UpdateSkin());
}

}  // namespace
}  // namespace kerflop
