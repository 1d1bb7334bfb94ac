/*
 * Steps through the rows of two theme popups and compares the labels, previews and camera with
 * what ThemeManager holds. Open relaunches the game into a scene, so opening a second time also
 * tests what was stored. The popup in HomeScene sets colours and an element; the one in
 * PictureThemes picks a picture and leaves the colour index as it was.
 */
#include "game/environment/themes/theme_manager.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/game_test.h"

namespace kerflop {
namespace {

class ThemePopups : public GameTest {
 protected:
  void Open(const std::string& scene) {
    game.firstScene = scene;
    Relaunch();
    RunSeconds(0.3f);
  }

  void Tap(const std::string& path, int times = 1) {
    for (int i = 0; i < times; ++i) Play("tap " + path + "\nwait 0.1");
  }

  static const Image& Picture(std::string_view path) { return *Scenes::Find(path)->Get<Image>(); }
  static bool Works(std::string_view path) { return Scenes::Find(path)->Get<Button>()->interactable; }
  static Color InkOf(const std::string& button) { return Scenes::Find(button + "/Text")->Get<Text>()->color; }
};

TEST_F(ThemePopups, EachStepAppliesAtOnceAndOutlastsARestart) {
  // The labels count from 1 and ThemeManager from 0, so a label of 3 goes with GetColor1(2). The
  // same checks run before and after the restart.
  const auto expectTheChosenTheme = [this] {
    Play("expect colorbg/txt_index 3\nexpect colorground/txt_index 4\nexpect element/txt_index 2");
    EXPECT_EQ(Camera::Main()->backgroundColor.WithAlpha(1), ThemeManager::GetColor1(2));
    EXPECT_EQ(ThemeManager::GetColor2Material()->color, ThemeManager::GetColor2(3));
    EXPECT_EQ(ThemeManager::GetElement(), ThemeManager::GetElement(1));
    EXPECT_EQ(Picture("bgColor_preview").color, ThemeManager::GetColor1(2));
    EXPECT_EQ(Picture("groundColor_preview").color, ThemeManager::GetColor2(3));
    EXPECT_EQ(Picture("elements_preview/@2").sprite, ThemeManager::GetElement(1));
  };

  Open("HomeScene");
  Tap("bt_changebg");
  // Three steps on and one back from 1 end at 3; the ground row goes from 1 to 4.
  Tap("colorbg/bt_next", 3);
  Tap("colorbg/bt_prev");
  Tap("colorground/bt_next", 3);
  Tap("element/bt_next");
  expectTheChosenTheme();
  Play("tap PopupChangeColor/bt_home\nuntil bt_changebg 1");
  EXPECT_FALSE(Scenes::Find("PopupChangeColor")->IsActive());

  Open("HomeScene");
  Tap("bt_changebg");
  expectTheChosenTheme();
}

TEST_F(ThemePopups, ARowsButtonsGreyOutAtItsEnds) {
  Open("HomeScene");
  Tap("bt_changebg");
  for (const auto& [row, count] : {std::pair<std::string, int>{"colorbg", 7}, {"colorground", 7}, {"element", 6}}) {
    SCOPED_TRACE(row);
    // At the first entry bt_prev is disabled, so its ink serves as the reference grey for the
    // other end of the row.
    const Color grey = InkOf(row + "/bt_prev");
    EXPECT_FALSE(Works(row + "/bt_prev"));
    Tap(row + "/bt_next", count - 1);
    EXPECT_EQ(Player().TextOf(row + "/txt_index"), std::to_string(count));
    EXPECT_FALSE(Works(row + "/bt_next"));
    EXPECT_EQ(InkOf(row + "/bt_next"), grey);
    EXPECT_NE(InkOf(row + "/bt_prev"), grey);
  }
}

TEST_F(ThemePopups, TheOlderOneKeepsAPictureAndLeavesTheSkyAlone) {
  Open("PictureThemes");
  Tap("colorbg/bt_next");
  Tap("bt_home");
  EXPECT_FALSE(Scenes::Find("PopupChangeColors")->IsActive());
  EXPECT_EQ(ThemeManager::GetColor1Index(), 0);

  Open("PictureThemes");
  EXPECT_EQ(Picture("bgColor_preview").sprite, Sprite::Load("UI/MapPreviews/map002"));

  // A stored index past the end is brought back to a picture that exists, here map003.
  Preferences::SetInt("backGroundIndex", 99);
  Open("PictureThemes");
  EXPECT_EQ(Picture("bgColor_preview").sprite, Sprite::Load("UI/MapPreviews/map003"));
}

}  // namespace
}  // namespace kerflop
