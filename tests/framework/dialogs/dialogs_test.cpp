/*
 * Opens the framework's dialogs and clicks the buttons that close them, change scene or open
 * others. Click builds a throwaway dialog around one button component, lets it start, clicks it
 * and runs more frames, after which the tests look at the active scene, the surviving nodes and
 * the log. Canvas sorting orders are compared to show how dialogs stack. The last test adds the
 * ads facade to see when an interstitial appears.
 */
#include <fmt/format.h>

#include "framework/dialogs/ui_manager.h"
#include "framework/scenes/statistics.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "support/scene_change_test.h"

namespace kerflop {
namespace {

class FrameworkDialogs : public SceneChangeTest {
 protected:
  // The target scenes are replaced by empty ones, so loading them brings in nothing that could
  // disturb the checks.
  FrameworkDialogs() {
    UseAds(AdInventory::All);
    WriteContent("Scenes/HomeScene.yaml", "children: []");
    WriteContent("Scenes/ShopScene.yaml", "children: []");
  }

  /// Clicks a button with that component, in a dialog of its own. True when its earlier handler ran too.
  bool Click(std::string_view component) {
    // The doubled braces are literal braces to fmt. The component shares a child node with the
    // Button, which makes the spawned parent the ancestor it may destroy.
    dialog = Spawn(fmt::format("children: [{{Button: {{}}, {}}}]", component));
    const Ref<Button> button = dialog->Child(0).Get<Button>();
    bool ran = false;
    // Connected before any frame runs, hence before the component attaches its own handler. A
    // component that clears the existing handlers therefore makes Click return false.
    button->onClick.Connect([&] { ran = true; });
    RunFrames();
    button->Click();
    RunFrames();
    return ran;
  }

  static int OrderOf(const Ref<Node>& shown) { return shown->Get<Canvas>()->sortingOrder; }

  Ref<Node> dialog;
};

TEST_F(FrameworkDialogs, EachLiesAboveTheLastAndANewSceneStartsAgain) {
  // Each dialog takes the next order, so five dialogs reach 24580; loading a scene resets the
  // count.
  int order = 24576;
  for (const auto show : {UIManager::ShowMsgBox, UIManager::ShowPauseDialog, UIManager::ShowSettingDialog,
                          UIManager::ShowGameOverDialog, UIManager::ShowRateUsDialog}) {
    EXPECT_EQ(OrderOf(show()), order++);
  }
  Scenes::Load("Second");
  EXPECT_EQ(OrderOf(UIManager::ShowMsgBox()), 24576);
}

TEST_F(FrameworkDialogs, OneWithNoCanvasOpensAllTheSame) {
  WriteContent("UI/PausePrefab.yaml", "name: Bare");
  WriteContent("UI/MsgboxPrefab.yaml", "name: Bare");
  EXPECT_TRUE(UIManager::ShowPauseDialog());
  EXPECT_TRUE(UIManager::ShowMsgBox());
  EXPECT_EQ(CountLogged("Can't find Canvas component in the PauseDialog Prefab."), 1);
  // The single hit is the pause dialog's: a message box without a canvas opens without a warning.
  EXPECT_EQ(CountLogged("Can't find Canvas component"), 1);
}

TEST_F(FrameworkDialogs, AMissingTemplateIsWarnedOfEachTimeAndHarmsNoOther) {
  WriteContent("scene_config.xml",
               "<c><Templates><PausePrefabResourcePath>None</PausePrefabResourcePath></Templates></c>");
  Relaunch();
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(UIManager::ShowPauseDialog());
  EXPECT_EQ(CountLogged("Can't load PauseDialog prefab."), 4);
  EXPECT_TRUE(UIManager::ShowMsgBox());
}

TEST_F(FrameworkDialogs, EachButtonDoesItsJobAndKeepsOrRemovesOtherHandlers) {
  // The scene column is the one active after the click, "First" meaning that no other was loaded,
  // and opens names a node that must exist by then.
  const struct {
    const char* component;
    const char* scene;
    bool keepsHandlers;
    bool dialogSurvives;
    const char* opens = nullptr;
  } cases[] = {
      {"DialogCloseButton: {}", "First", true, false},
      {"GoHomeButton: {}", "HomeScene", false, false},
      {"GoHomeButton: {delayBefore: 60}", "First", false, false},
      {"GoHomeButton: {delayBefore: 60, destroyLowestAncestor: false}", "First", false, true},
      {"SceneReloadButton: {destroyLowestAncestor: false}", "First", false, false},
      {"OpenShopButton: {}", "ShopScene", false, false},
      {"SceneLoadButton: {sceneName: Second, showLoadingScreen: true}", "Second", false, false, "txt_percent"},
      {"OpenPauseDialogButton: {}", "First", true, true, "bt_resume"},
      {"OpenSettingDialogButton: {}", "First", false, true, "bt_music"},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.component);
    // A fresh launch per row keeps the scene and dialogs of one case from leaking into the next.
    Relaunch();
    EXPECT_EQ(Click(row.component), row.keepsHandlers);
    EXPECT_EQ(Scenes::ActiveName(), row.scene);
    EXPECT_EQ(IsAlive(dialog), row.dialogSurvives);
    EXPECT_TRUE(!row.opens || Scenes::Find(row.opens));
  }
}

TEST_F(FrameworkDialogs, ACloseButtonMayOnlyHideItsDialog) {
  Click("DialogCloseButton: {onlyDeactivate: true}");
  EXPECT_FALSE(dialog->IsActiveSelf());
}

TEST_F(FrameworkDialogs, AMissingButtonIsWarnedOfExceptByTheCloseAndRateButtons) {
  // None of the three has a Button beside it, but GoHomeButton alone reports that.
  Spawn("components: {GoHomeButton: {}, DialogCloseButton: {}, RateUsButton: {}}");
  RunFrames();
  EXPECT_EQ(CountLogged("Could not find Button component to attach to GoHomeButton. Service denied"), 1);
  EXPECT_EQ(CountLogged("Could not find Button component"), 1);
}

TEST_F(FrameworkDialogs, TheAdFlagShowsAnInterstitialOnlyWithAFacade) {
  // The flag has a different key in each component, so the spellings must match the component they
  // belong to.
  for (const char* component :
       {"GoHomeButton: {showInterstitial: true}", "SceneReloadButton: {showInterstitalAd: true}"}) {
    SCOPED_TRACE(component);
    Relaunch();
    Click(component);
    // Without the facade the flag must not hold up the scene load.
    EXPECT_EQ(Statistics::GetSceneLoadCountInSession(Scenes::ActiveName()), 1);

    Spawn("components: {QuilloAdsManager: {}}");
    RunSeconds(91);  // The gap between interstitials.
    // With the gap already over, a button without the flag still shows no ad, so the card below is
    // due to the flag and not to the elapsed time.
    Click("SceneReloadButton: {}");
    EXPECT_FALSE(Scenes::Find("AdCard"));
    Click(component);
    EXPECT_TRUE(Scenes::Find("AdCard"));
    // The flagged button loaded this scene twice and the plain reload once.
    EXPECT_EQ(Statistics::GetSceneLoadCountInSession(Scenes::ActiveName()), 3);
  }
}

}  // namespace
}  // namespace kerflop
