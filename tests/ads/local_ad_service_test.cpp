/*
 * Checks the local ad service by the events it sends and by the card and banner it puts on the
 * screen. The fixture notes each event as a line of text in `heard`, and the tests compare those
 * lines in order. Answers come with a later frame and not from within the call, so a test has to
 * run frames before it looks. Heard runs one and empties the list, while reading `heard` directly
 * does neither.
 */
#include "ads/local_ad_service.h"

#include <fmt/format.h>

#include "ads/ad_card.h"
#include "platform/core/clock.h"
#include "platform/core/screen.h"
#include "platform/input/input.h"
#include "platform/scene/scenes.h"
#include "platform/scene/templates.h"
#include "platform/ui/pointer.h"
#include "platform/ui/text.h"
#include "support/engine_test.h"

namespace kerflop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LocalAds : public EngineTest {
 protected:
  void SetUp() override {
    // Set before the base class starts up and followed by the connections below, because Ads()
    // needs the service that this installs.
    game.setUp = [] {
      AdMediation::Install<LocalAdService>(AdInventory::All);
      Templates::Register<AdCard>();
    };
    EngineTest::SetUp();
    Ads().initialized.Connect([this] { heard.emplace_back("initialized"); });
    for (const AdFormat format : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::OpenApp}) {
      AdEvents& events = Ads().Events(format);
      events.loaded.Connect(Note("loaded"));
      events.displayed.Connect(Note("displayed"));
      events.revenuePaid.Connect(Note("paid"));
      events.clicked.Connect(Note("clicked"));
      events.hidden.Connect(Note("hidden"));
      // This signal carries one more argument between the unit and the info, which the note has no
      // use for.
      events.rewardReceived.Connect([note = Note("reward")](auto& unit, auto&, auto& info) { note(unit, info); });
      // Accepts whatever follows the error, so that one handler serves both failure signals.
      const auto fail = [this](auto& unit, AdError error, auto&...) {
        heard.push_back(fmt::format("{} {}", unit, NameOf(error)));
      };
      events.loadFailed.Connect(fail);
      events.displayFailed.Connect(fail);
    }
  }

  std::function<void(const std::string&, const AdInfo&)> Note(const std::string& event) {
    return [this, event](const std::string& unit, const AdInfo& info) {
      EXPECT_EQ(info.unitId, unit);
      heard.push_back(unit + " " + event);
    };
  }

  static LocalAdService& Ads() { return LocalAdService::Get(); }

  /// The events since the last call, those of one more frame included.
  std::vector<std::string> Heard() {
    RunFrames();
    return std::exchange(heard, {});
  }

  void LoadAndShow(AdFormat format) {
    Ads().Load(format, "ad");
    EXPECT_THAT(Heard(), ElementsAre("ad loaded"));
    Ads().Show(format, "ad");
    // Looks at the list itself, since Heard would run the frame that brings the events.
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(Heard(), ElementsAre("ad displayed", "ad paid"));
  }

  // Runs two frames of its own; events that arrive in them wait in `heard` for the next look.
  void Tap(Vec2 point) {
    InputQueue::MouseDown(MouseButton::Primary, point);
    InputQueue::MouseUp(MouseButton::Primary, point);
    RunFrames(2);
  }

  void Tap(std::string_view path) { Tap(Pointer::ScreenPointOf(*Scenes::Find(path))); }

  std::vector<std::string> heard;
};

TEST_F(LocalAds, AnswerInTheNextFrameFromTheInventory) {
  Ads().inventory = AdInventory::Rewarded;
  Ads().Initialize();
  Ads().Load(AdFormat::OpenApp, "open");
  Ads().Load(AdFormat::Rewarded, "video");
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_FALSE(Ads().IsReady(AdFormat::Rewarded, "video"));
  EXPECT_THAT(Heard(), ElementsAre("initialized", "open NoFill", "video loaded"));
  EXPECT_TRUE(Ads().IsReady(AdFormat::Rewarded, "video"));
  EXPECT_FALSE(Ads().IsReady(AdFormat::Rewarded, "other"));

  Ads().inventory = AdInventory::None;
  // Asks again from within the failure event. The new request has to wait for the next frame, so
  // one failure is heard below instead of an endless round of them.
  Ads().Events(AdFormat::Rewarded).loadFailed.Connect([](auto& unit, auto) { Ads().Load(AdFormat::Rewarded, unit); });
  Ads().Load(AdFormat::Rewarded, "other");
  EXPECT_THAT(Heard(), ElementsAre("other NoFill"));
  // The request for "video", the one for "other" and the repeat made by the handler.
  EXPECT_EQ(Ads().LoadRequests(AdFormat::Rewarded), 3);
}

TEST_F(LocalAds, ARewardedAdPaysOnceAfterTwoRealSeconds) {
  // Stops game time, so that only a countdown in real time can get to the reward.
  Time::SetScale(0);
  LoadAndShow(AdFormat::Rewarded);
  const Ref<Text> status = Scenes::Find("AdCard/txt_status")->Get<Text>();
  EXPECT_EQ(status->text, "Reward in 2");
  RunSeconds(1.9f);
  // The seconds are rounded up: with about 0.1 left it still says 1.
  EXPECT_EQ(status->text, "Reward in 1");
  EXPECT_THAT(Heard(), IsEmpty());
  RunSeconds(0.15f);
  EXPECT_THAT(Heard(), ElementsAre("ad reward"));

  // Waits well past another two seconds, so that a second payment would turn up beside "ad
  // hidden".
  RunSeconds(3);
  Tap("AdCard/bt_close");
  EXPECT_THAT(Heard(), ElementsAre("ad hidden"));
  EXPECT_FALSE(Scenes::Find("AdCard"));
}

// A game that ends in between would otherwise have told the player of a reward that it never paid.
TEST_F(LocalAds, TheCardSaysThatTheRewardIsEarnedInTheFrameThatPaysIt) {
  LoadAndShow(AdFormat::Rewarded);
  const Ref<Text> status = Scenes::Find("AdCard/txt_status")->Get<Text>();
  RunSeconds(1.9f);
  ASSERT_TRUE(RunUntil([&] { return !status->text.starts_with("Reward in"); }, 1));
  // Heard would run one more frame here and so let a reward pass that came a frame after the
  // words.
  EXPECT_THAT(heard, ElementsAre("ad reward"));
}

TEST_F(LocalAds, NothingIsPaidForClosingEarlyOrForOtherFormats) {
  // The rewarded ad is closed just short of its two seconds, the other is left open well beyond
  // them.
  for (const auto& [format, seconds] : {std::pair(AdFormat::Rewarded, 1.8f), std::pair(AdFormat::Interstitial, 3.0f)}) {
    LoadAndShow(format);
    RunSeconds(seconds);
    Tap("AdCard/bt_close");
    // Gives a countdown that survived the closing the time to pay after all.
    RunSeconds(3);
    EXPECT_THAT(Heard(), ElementsAre("ad hidden"));
  }
}

TEST_F(LocalAds, OneShowsAtATimeAndIsUsedUp) {
  Ads().Load(AdFormat::OpenApp, "second");
  // Drops the "second loaded" event, which LoadAndShow would otherwise find among its own.
  Heard();
  LoadAndShow(AdFormat::Interstitial);
  Ads().Show(AdFormat::OpenApp, "second");
  Tap("AdCard/bt_close");
  Ads().Show(AdFormat::Interstitial, "ad");
  Ads().Show(AdFormat::OpenApp, "second");
  // The refused ad is still loaded and shows later without a new request, whereas the one that was
  // shown needs loading again.
  EXPECT_THAT(Heard(),
              ElementsAre("second AlreadyShowing", "ad hidden", "ad NotReady", "second displayed", "second paid"));
}

TEST_F(LocalAds, SayOnceThatNoneCanBeShownWithoutTheCard) {
  // Leaves only the test's own folder, in which there is no card, and relaunches for that to take
  // effect.
  options.contentFolders = {folder.Path() / "content"};
  Relaunch();
  // The second attempt shows that the message is not logged again.
  for (int attempt = 0; attempt < 2; ++attempt) {
    Ads().Load(AdFormat::Interstitial, "ad");
    RunFrames();
    Ads().Show(AdFormat::Interstitial, "ad");
    EXPECT_FALSE(Scenes::Find("AdCard"));
  }
  EXPECT_EQ(CountLogged("No ad can be shown: UI/AdCard is missing from the content"), 1);
}

// The menu's button fills a canvas with a high sorting order, so a press that got past the card
// would be heard as "menu".
TEST_F(LocalAds, TheCardOutlivesTheSceneAndTakesAllInput) {
  WriteContent("Scenes/Menu.yaml", R"(
children:
  - Canvas: {sortingOrder: 1000}
    children: [{name: everywhere, RectTransform: {anchor: fill}, Image: {}, Button: {}}]
)");
  LoadAndShow(AdFormat::Interstitial);
  ASSERT_TRUE(Scenes::Load("Menu"));
  Scenes::Find("everywhere")->Get<Button>()->onClick.Connect([this] { heard.emplace_back("menu"); });

  InputQueue::Wheel(1);
  RunFrames();
  EXPECT_EQ(Input::Wheel(), 0);
  Tap(Vec2(1));
  Tap(Screen::Size() / 2.0f);
  Tap("AdCard/bt_close");
  Tap(Vec2(1));
  // The corner and the centre both count as clicks on the ad. Once the card is closed, the same
  // corner reaches the menu.
  EXPECT_THAT(Heard(), ElementsAre("ad clicked", "ad clicked", "ad hidden", "menu"));
}

TEST_F(LocalAds, ABannerShowsOnlyOnceCreatedAndAskedFor) {
  const Vec2 bottom{Screen::Width() / 2, 5};
  // Comes before the banner exists and is not remembered: the banner loads below but stays hidden
  // until it is asked for again.
  Ads().ShowBanner("banner");
  Ads().CreateBanner("banner", BannerPosition::BottomCenter);
  EXPECT_THAT(Heard(), ElementsAre("banner loaded"));
  EXPECT_FALSE(Pointer::IsOverUi(bottom));

  Ads().ShowBanner("banner");
  EXPECT_THAT(Heard(), ElementsAre("banner paid"));
  Tap(bottom);
  EXPECT_THAT(Heard(), ElementsAre("banner clicked"));
  // The banner takes only its strip at the bottom and leaves the middle of the screen free.
  EXPECT_FALSE(Pointer::IsOverUi(Screen::Size() / 2.0f));

  Ads().HideBanner("banner");
  RunFrames();
  EXPECT_FALSE(Pointer::IsOverUi(bottom));
}

TEST_F(LocalAds, GiveWayToAnInstalledService) {
  struct Counting : LocalAdService {
    Counting() : LocalAdService(AdInventory::All) {}
    // Counts the calls in place of delivering anything.
    void DeliverEvents() override { ++frames; }
    int frames = 0;
  };
  // Takes the place of the service from SetUp in a running game; three frames must then bring
  // exactly three calls.
  const Counting& installed = AdMediation::Install<Counting>();
  RunFrames(3);
  EXPECT_EQ(installed.frames, 3);
}

}  // namespace
}  // namespace kerflop
