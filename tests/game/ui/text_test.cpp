/*
 * Checks on-screen text: the choice of language, the dots of the loading caption, counting numbers
 * and the shaking warning text. Game time is slowed or stopped where an effect has to run on real
 * time.
 */
#include "game/ui/text/count_up.h"
#include "game/ui/text/language_text.h"
#include "game/ui/text/quillo_ui.h"
#include "platform/core/clock.h"
#include "platform/services/preferences.h"
#include "support/game_test.h"

namespace kerflop {
namespace {

using Language = LanguageText::Language;
using ScreenTextTest = GameTest;

TEST_F(ScreenTextTest, TheDeviceDecidesTheLanguageOnlyOnTheFirstLaunch) {
  options.locale = "ru";
  Relaunch();
  LanguageText::SetUpLanguage();
  EXPECT_EQ(LanguageText::language(), Language::rus);

  options.locale = "en";
  // The device now says "en", so a stored 1 giving Russian shows that the stored value wins. A
  // stored 7, which is neither 0 nor 1, gives Russian as well.
  for (const auto& [stored, expected] : {std::pair{1, Language::rus}, {0, Language::eng}, {7, Language::rus}}) {
    Preferences::SetInt("Language", stored);
    Relaunch();
    LanguageText::SetUpLanguage();
    EXPECT_EQ(LanguageText::language(), expected) << stored;
  }
}

TEST_F(ScreenTextTest, ThePopupsChoiceReachesTheReloadedScene) {
  WriteContent("Scenes/HomeScene.yaml", R"(
children:
  - {name: LanguageSettler, LanguageSettler: {}}
  - extends: UI/Widgets/Canvas
    children: [{extends: UI/Screens/LanguagePopup, PopupChangeLanguage: {deactivateOnStart: false}}]
)");
  game.firstScene = "HomeScene";
  Relaunch();
  Play("wait 0.1\ntap bt_Rus\nexpect LanguageText ЯЗЫК");
  // The button keeps its old wording until the scene is loaded again.
  EXPECT_EQ(Player().TextOf("bt_home"), "DONE");
  Play("tap bt_home\nwait 1");
  EXPECT_EQ(Player().TextOf("bt_home"), "ГОТОВО");
}

TEST_F(ScreenTextTest, TheLoadingCaptionGainsADotEveryStepOfRealTime) {
  Time::SetScale(0);
  const auto caption = Spawn("{RichText: {}, LoadingTextAnimator: {}}").Get<RichText>();
  // Starting 0.1 seconds in puts the samples at 0.1, 0.3, 0.5, 0.7 and 0.9, in the middle of steps
  // of 0.2.
  RunSeconds(0.1f);
  for (const char* expected : {"ЗАГРУЗКА", "ЗАГРУЗКА.", "ЗАГРУЗКА..", "ЗАГРУЗКА...", "ЗАГРУЗКА"}) {
    EXPECT_EQ(caption->text, expected);
    RunSeconds(0.2f);
  }
}

TEST_F(ScreenTextTest, ACountUpTakesASecondOfRealTime) {
  Time::SetScale(0.2f);
  const auto text = Spawn("{Text: {}}").Get<Text>();
  CountUp(*text, " +(+ times)", {480, 6});
  EXPECT_EQ(text->text, " 0(0 times)");
  // At 0.6 of the way the values are 288 and 3.6, the latter shown as 3; on the slowed game time
  // the first would be about 57.
  RunSeconds(0.6f);
  EXPECT_THAT(text->text, testing::MatchesRegex(R"( 2[89].\(3 times\))"));
  RunSeconds(0.45f);
  EXPECT_EQ(text->text, " 480(6 times)");
}

TEST_F(ScreenTextTest, ATextShakenOverAndOverGetsItsColourAndPlaceBack) {
  const auto text = Spawn("{position: [5, 7], Text: {color: [0, 1, 0, 1]}}").Get<Text>();
  // The effect is started again on each frame while an earlier one is still running, so it must
  // restore the original values and not those of the moment.
  for (int frame = 0; frame < kFramesPerSecond; ++frame) {
    QuilloUI::QuilloUIShakeAndRedingText(*text);
    RunFrames();
    if (frame == 5) {
      EXPECT_EQ(text->color, (Color{1, 0, 0, 1}));
    }
  }
  RunSeconds(0.3f);
  EXPECT_EQ(text->color, (Color{0, 1, 0, 1}));
  EXPECT_EQ(text->GetNode().Position(), Vec2(5, 7));
}

}  // namespace
}  // namespace kerflop
