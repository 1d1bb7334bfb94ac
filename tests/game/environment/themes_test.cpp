/*
 * Tests the choice of two colours and an element: how it is stored, announced and passed on to
 * what is painted with it. A setter stores a valid index and sends a message, and the camera, the
 * shared material and the painters take the new look from it. Relaunch shows what was really
 * stored, since the game then reads its settings again.
 */
#include "framework/settings/game_setting_manager.h"
#include "game/environment/themes/theme_manager.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "support/game_test.h"
#include "support/inbox.h"

namespace kerflop {
namespace {

using testing::ElementsAre;
using Themes = GameTest;

TEST_F(Themes, AChoiceIsAppliedAnnouncedAndKept) {
  Spawn("extends: Run/Camera");
  Inbox inbox{"ThemeManager"};
  ThemeManager::SetColor1Index(3);
  ThemeManager::SetColor2Index(5);
  ThemeManager::SetElementIndex(4);
  EXPECT_THAT(inbox.Take(), ElementsAre("color1changed", "color2changed", "elementchanged"));
  // The background takes the colour with its alpha set to 0, while the material of colour 2 stays
  // opaque.
  EXPECT_EQ(Camera::Main()->backgroundColor, (Color{0.80f, 0.85f, 0.74f, 0}));
  EXPECT_EQ(ThemeManager::GetColor2Material()->color, (Color{0.17f, 0.17f, 0.24f, 1}));

  // From here on the look can only come from the stored settings.
  Relaunch();
  const Node& camera = Spawn("extends: Run/Camera");
  RunFrames();
  EXPECT_EQ(Camera::Main()->backgroundColor, ThemeManager::GetColor1(3).WithAlpha(0));
  EXPECT_EQ(camera.Find("Sky")->Get<MeshRenderer>()->GetMaterial().color, ThemeManager::GetColor1(3));
  EXPECT_EQ(ThemeManager::GetColor2Material()->color, ThemeManager::GetColor2(5));
  EXPECT_EQ(ThemeManager::GetElement(), Sprite::Load("Environment/Elements/star"));
}

TEST_F(Themes, AChoiceOutOfRangeIsAnnouncedButNotStored) {
  ThemeManager::SetColor2Index(2);
  Inbox inbox{"ThemeManager"};
  // Colours run from 0 to 6 and elements from 0 to 5, so these values lie just outside. The
  // messages are sent all the same, and the old indices stay.
  ThemeManager::SetColor1Index(-1);
  ThemeManager::SetColor2Index(7);
  ThemeManager::SetElementIndex(6);
  EXPECT_THAT(inbox.Take(), ElementsAre("color1changed", "color2changed", "elementchanged"));
  EXPECT_EQ(ThemeManager::GetColor1Index(), 0);
  EXPECT_EQ(ThemeManager::GetColor2Index(), 2);
  EXPECT_EQ(ThemeManager::GetElementIndex(), 0);
}

TEST_F(Themes, WhateverIsStoredNamesSomeTheme) {
  struct Case {
    const char* stored;
    int color;
    const char* element;
  };
  // A stored number is wrapped into range, by 7 for colours and by 6 for elements, so 10 gives
  // colour 3 and element 4, the star. Negative numbers count from the end: -1 gives 6 and 5. The
  // smallest int leaves -2 in both cases and so gives 5 and 4. Text that is no number counts as 0.
  for (const auto& [stored, color, element] : {Case{"7", 0, "brick"},
                                               {"8", 1, "cloud"},
                                               {"9", 2, "moon"},
                                               {"10", 3, "star"},
                                               {"-1", 6, "wood"},
                                               {"-2147483648", 5, "star"},
                                               {"plaid", 0, "rock"}}) {
    SCOPED_TRACE(stored);
    ThemeManager::GetColor1Index();  // Declares the keys.
    for (const std::string name : {"Color1", "Color2", "Element"}) {
      GameSettingManager::SetSettingKeyValue("WF_ThemeManager_" + name, stored);
    }
    Relaunch();
    EXPECT_EQ(ThemeManager::GetColor1(), ThemeManager::GetColor1(color));
    EXPECT_EQ(ThemeManager::GetColor2Material()->color, ThemeManager::GetColor2(color));
    ASSERT_TRUE(ThemeManager::GetElement());
    EXPECT_EQ(ThemeManager::GetElement(), Sprite::Load(std::string("Environment/Elements/") + element));
  }
}

TEST_F(Themes, PaintersFollowOnlyTheirOwnParts) {
  const auto shape = Spawn("{SpriteRenderer: , ThemePainter: {color1: true, element: true}}").Get<SpriteRenderer>();
  const auto wall = Spawn("{MeshRenderer: , ThemePainter: {color1: true, color2: true}}").Get<MeshRenderer>();
  // A painter without a renderer has nothing to paint and must do no harm.
  Spawn("ThemePainter: {color1: true, element: true}");
  Node& gone = Spawn("{SpriteRenderer: , ThemePainter: {color2: true}}");
  RunFrames();
  // A mesh told to follow both colours shows colour 2.
  EXPECT_EQ(wall->GetMaterial().color, ThemeManager::GetColor2(0));
  // Its painter must no longer be called when the colour changes below.
  Destroy(gone);
  RunFrames();

  ThemeManager::SetColor1Index(1);
  ThemeManager::SetColor2Index(2);
  ThemeManager::SetElementIndex(3);
  EXPECT_EQ(shape->color, ThemeManager::GetColor1(1));
  EXPECT_EQ(shape->sprite, ThemeManager::GetElement(3));
  EXPECT_EQ(wall->GetMaterial().color, ThemeManager::GetColor2(2));
}

TEST_F(Themes, EachFieldOfElementsIsScatteredAnewBehindTheMap) {
  ThemeManager::SetElementIndex(2);
  // The field is moved and turned on purpose: its elements must still be spread over the same area
  // of the world and stand upright.
  const Node& first = Spawn("{extends: Run/Elements, position: [900, 0], rotation: 30}");
  const Node& second = Spawn("extends: Run/Elements");
  RunFrames();

  // The number of elements varies with chance, hence the wide margin.
  EXPECT_NEAR(first.ChildCount(), 150, 40);
  // The same child differs in size between the fields, so the scatter is not repeated.
  EXPECT_NE(first.Child(20).LocalScale(), second.Child(20).LocalScale());
  for (const Ref<Node>& element : first.Children()) {
    // The small margin allows for rounding when positions are converted through the turned parent.
    EXPECT_TRUE((Rect{{-250, -60}, {250, 105}}.Expanded(0.01f).Contains(element->Position())));
    EXPECT_NEAR(element->Rotation(), 0, 1e-3f);
    EXPECT_EQ(element->Get<SpriteRenderer>()->sprite, ThemeManager::GetElement(2));
    EXPECT_EQ(element->Get<SpriteRenderer>()->sortingOrder, -100);
  }
}

}  // namespace
}  // namespace kerflop
