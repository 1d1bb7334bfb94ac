/*
 * Drives the shop popups, map screen and plain item panels with scripted taps, then checks both
 * the screen and what the wallet, inventory and managers hold. The Shops fixture writes three-item
 * catalogues, so a card's position tells how its item is obtained. Tests fill the wallet with
 * Earn, and call WatchVideo after the tap that asks for a video. Relaunch separates what is stored
 * from what lives only in the running game. ShopCards instead opens the shipped screens at two
 * sizes and checks their layout.
 */
#include <fmt/format.h>

#include "framework/core/transform_utility.h"
#include "framework/economy/wallet_manager.h"
#include "game/character/kits/kit_manager.h"
#include "game/character/skin_manager.h"
#include "game/run/progress/quillo_save_manager.h"
#include "game/run/quillo_helper.h"
#include "game/ui/shop/quillo_ads_random.h"
#include "platform/scene/scenes.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "support/run_test.h"

namespace kerflop {
namespace {

/// The real screens over small catalogues: in each, card 1 is for sale and card 2 is ad-only.
class Shops : public RunTest {
 protected:
  Shops() {
    // The last argument is a raw JSON object, so an item can carry extra fields such as the note.
    // Trying this skin makes Ride() return "bather": the skin brings a ride of its own.
    Catalogue("Character.BodyModule.SkinList", "default", "plain",
              R"({"ID": "bather", "price": -1, "note": "skibidi"})");
    Catalogue("Character.VehicleList", "default", "onfoot", R"({"ID": "rocketseat", "price": -1})");
    Catalogue("Character.KitList", "none", "bomb", R"({"ID": "missile", "price": -1})");
    Catalogue("Environment.MapList", "map001", "flat", R"({"ID": "secret", "price": -1})");
    WriteContent("Environment/Maps/secret.yaml", "extends: Environment/Maps/flat");
    game.firstScene = "PlayingScene";
    game.startUpHooks.emplace_back(SkipFirstTimeHints);
  }

  // The order of the entries fixes the card numbers: free is @0, priced @1, adOnly @2. Doubled
  // braces are fmt's escape for literal ones. For the kits the result is {"infos": [{"ID":
  // "none"}, {"ID": "bomb", "price": 400}, {"ID": "missile", "price": -1}]}.
  void Catalogue(const char* name, const char* free, const char* priced, const char* adOnly) {
    WriteContent(
        fmt::format("Configs/{}.json", name),
        fmt::format(R"({{"infos": [{{"ID": "{}"}}, {{"ID": "{}", "price": {}}}, {}]}})", free, priced, kPrice, adOnly));
  }

  static int Gold() { return WalletManager::GetInWallet(WalletManager::kGold); }
  static void Earn(int coins) { WalletManager::EarnToWallet(WalletManager::kGold, coins); }
  static bool Shows(const std::string& path) { return Scenes::Find(path)->IsActive(); }
  static std::string Ride() { return VehicleManager::currentVechicle()->GetNode().name; }

  // Waits for the node to appear before tapping, and leaves time before and after the tap, so that
  // calls can be chained across popups that open and close.
  void Tap(const std::string& path) { Play(fmt::format("until {0} 3\nwait 0.3\ntap {0}\nwait 0.1", path)); }
  void WatchVideo() { Play("until AdCard 1\nwait 2.2\ntap AdCard/bt_close\nwait 0.2"); }

  static constexpr int kPrice = 400;
};

TEST_F(Shops, AnItemIsRefusedThenBoughtThenChosen) {
  const std::tuple<std::string, std::string, std::function<bool()>> shops[] = {
      {"bt_vehicle", "PopupVehicleSelect", [] { return Ride() == "onfoot"; }},
      {"bt_kit", "PopupKitSelect", [] { return KitManager::currentKitID() == "bomb"; }},
      {"bt_character", "PopupCharacterSelect", [] { return SkinManager::itemListReader().GetActiveID() == "plain"; }},
  };
  for (const auto& [tab, popup, isInUse] : shops) {
    const std::string card = popup + "/Content/@1";
    // Leaves 399 coins, one short of the price. Each round spends the whole 400, so the next one
    // starts from an empty wallet too.
    Earn(kPrice - 1);
    Tap(tab);
    Tap(card);
    EXPECT_TRUE(Shows(popup + "/notEnoughMoneyText")) << tab;
    EXPECT_TRUE(Shows(card + "/layer_lock")) << tab;

    Earn(1);
    Tap(card);
    EXPECT_EQ(Player().TextOf(popup + "/txt_gold_bar"), "0");
    // Buying does not choose: the lock and price go, but the item is not in use until the card is
    // tapped again. The single EXPECT_FALSE fails if any of the three holds.
    EXPECT_FALSE(Shows(card + "/layer_lock") || Shows(card + "/price") || isInUse()) << tab;

    Tap(card);
    EXPECT_TRUE(isInUse()) << tab;
    EXPECT_FALSE(Shows(popup));
    EXPECT_EQ(Gold(), 0);
  }
  Relaunch();
  RunFrames(3);
  EXPECT_EQ(Ride(), "onfoot");
  EXPECT_TRUE(QuilloSaveManager::IsKitUnlock("bomb", 0));
  EXPECT_FALSE(QuilloSaveManager::IsKitUnlock("bomb", 1));
}

// A popup marks only what was chosen in it since the run scene began: nothing at first, not even what the run uses, and
// a trial moves no mark.
TEST_F(Shops, APopupMarksOnlyWhatWasChosenInIt) {
  // Opens the popup, collects the indices of the cards whose mark is showing, and closes it again
  // so the next tab can be tapped. With card 1 marked it returns {1}.
  const auto marked = [this](const std::string& popup, const std::string& tab) {
    Tap(tab);
    std::vector<int> cards;
    for (int card = 0; card < 3; ++card) {
      if (Shows(fmt::format("{}/Content/@{}/selected", popup, card))) cards.push_back(card);
    }
    Tap(popup + "/bt_close");
    return cards;
  };
  // The keys grant ownership without coins and must come before SetActiveIDIfOwned, which is
  // conditional on it. The relaunch then starts with "plain" and "onfoot" as stored choices that
  // no popup has marked.
  InventoryManager::EarnInventoryKey("WF_Vehicle_onfoot");
  InventoryManager::EarnInventoryKey("WF_Skin_plain");
  SkinManager::itemListReader().SetActiveIDIfOwned("plain");
  VehicleManager::itemListReader().SetActiveIDIfOwned("onfoot");
  const std::tuple<std::string, std::string, int> popups[] = {{"PopupCharacterSelect", "bt_character", 0},
                                                              {"PopupVehicleSelect", "bt_vehicle", 1},
                                                              {"PopupKitSelect", "bt_kit", 0}};
  Relaunch();
  for (const auto& [popup, tab, card] : popups) EXPECT_THAT(marked(popup, tab), testing::IsEmpty()) << popup;

  // Each card here is already owned or free, so a single tap chooses it and closes the popup.
  // Reading the mark twice shows that opening the popup does not itself clear it.
  for (const auto& [popup, tab, card] : popups) {
    Tap(tab);
    Tap(fmt::format("{}/Content/@{}", popup, card));
    EXPECT_FALSE(Shows(popup)) << popup;
    EXPECT_THAT(marked(popup, tab), testing::ElementsAre(card)) << popup;
    EXPECT_THAT(marked(popup, tab), testing::ElementsAre(card)) << popup << ", opened again";
  }

  // Card 2 is lent by the video, so the ride becomes "rocketseat" while the mark stays on card 1,
  // chosen in the loop above.
  Tap("bt_vehicle");
  Tap("PopupVehicleSelect/Content/@2");
  WatchVideo();
  EXPECT_EQ(Ride(), "rocketseat");
  EXPECT_THAT(marked("PopupVehicleSelect", "bt_vehicle"), testing::ElementsAre(1)) << "a trial is no choice";

  Relaunch();
  for (const auto& [popup, tab, card] : popups) EXPECT_THAT(marked(popup, tab), testing::IsEmpty()) << popup;
}

// An item that only a video lends shows its price, -1, with no lock; the skin and ride popups also mark it for a trial.
TEST_F(Shops, AnAdOnlyCardShowsItsPriceAndNoLock) {
  const std::tuple<std::string, std::string, bool> popups[] = {
      {"bt_character", "PopupCharacterSelect", true},
      {"bt_vehicle", "PopupVehicleSelect", true},
      {"bt_kit", "PopupKitSelect", false},
  };
  for (const auto& [tab, popup, marksTrials] : popups) {
    Tap(tab);
    const std::string card = popup + "/Content/@2";
    EXPECT_EQ(Player().TextOf(card + "/txt_price"), "-1") << popup;
    EXPECT_TRUE(Player().CanTapAsItIs(*Scenes::Find(card + "/txt_price"))) << popup;
    EXPECT_FALSE(Shows(card + "/layer_lock")) << popup;
    EXPECT_EQ(Shows(card + "/layer_try"), marksTrials) << popup;
    Tap(popup + "/bt_close");
  }
}

TEST_F(Shops, EveryNewRunCarriesTheKitMarkedAsChosen) {
  // Plays a run to its end and asks for another; returning at bt_start means the new run is ready
  // but not begun.
  const auto playAgain = [&] { Play("hold bt_start 0.4\nuntil bt_again\nwait 1.1\ntap bt_again\nuntil bt_start 3"); };
  const auto carries = [] { return KitManager::currentKit() && KitManager::currentKit()->IsKitUsable(); };
  Earn(kPrice);
  Tap("bt_kit");
  Tap("PopupKitSelect/Content/@1");
  Tap("PopupKitSelect/Content/@1");
  // Two rounds, because the first new run could inherit the kit just chosen, while the second
  // shows that it is given out again. The popup stays closed here, so the mark is read from its
  // own flag with IsActiveSelf.
  for (int run = 0; run < 2; ++run) {
    playAgain();
    ASSERT_TRUE(carries()) << run;
    EXPECT_EQ(KitManager::currentKitID(), "bomb");
    EXPECT_TRUE(Scenes::Find("PopupKitSelect/Content/@1/selected")->IsActiveSelf());
  }
  Play("hold bt_start 0.4\nuntil bt_usekit 2");

  // This is playAgain without its first step: the run was already begun by the hold above.
  Play("until bt_again\nwait 1.1\ntap bt_again\nuntil bt_start 3");
  Tap("bt_kit");
  Tap("PopupKitSelect/Content/@0");
  playAgain();
  EXPECT_FALSE(carries());
  Play("hold bt_start 0.4\nwait 0.5");
  EXPECT_FALSE(Shows("bt_usekit"));
}

// The HUD stays up behind a popup, so what is spent there must show on it once the popup closes, however it closes.
TEST_F(Shops, TheHudShowsTheCoinsLeftAfterAPurchaseInAPopup) {
  const std::pair<std::string, std::string> shops[] = {
      {"bt_kit", "PopupKitSelect"}, {"bt_character", "PopupCharacterSelect"}, {"bt_vehicle", "PopupVehicleSelect"}};
  for (const auto& [tab, popup] : shops) {
    Earn(kPrice);
    Manager().ResetKerflop();
    Tap(tab);
    // One tap buys without choosing, so the popup stays open and is left by its close button
    // rather than by a choice.
    Tap(popup + "/Content/@1");
    Tap(popup + "/bt_close");
    EXPECT_EQ(Player().TextOf("UIGamePlayManager/txt_gold_bar"), std::to_string(Gold())) << tab;
  }
}

TEST_F(Shops, CoinsSetAsideForInsuranceBuyNothing) {
  // 500 coins would cover the 400 of the ride, so the refusal shows that more than 100 are set
  // aside. The wallet still reads 500 afterwards: setting aside takes nothing out of it yet.
  Earn(kPrice + 100);
  Tap("bt_insurance");
  Tap("bt_vehicle");
  Tap("PopupVehicleSelect/Content/@1");
  EXPECT_FALSE(VehicleManager::itemListReader().IsIDOwned("onfoot"));
  EXPECT_EQ(Gold(), kPrice + 100);
}

TEST_F(Shops, AVideoLendsAVehicleOrAKit) {
  Tap("bt_vehicle");
  Tap("PopupVehicleSelect/Content/@2");
  WatchVideo();
  Tap("bt_kit");
  Tap("PopupKitSelect/Content/@2");
  WatchVideo();
  EXPECT_EQ(Ride(), "rocketseat");
  EXPECT_EQ(KitManager::currentKitID(), "missile");
  // The loan changes the ride in use but not the active ID in the list, so the player's own choice
  // is kept.
  EXPECT_EQ(VehicleManager::itemListReader().GetActiveID(), "default");
}

TEST_F(Shops, ATriedSkinsRideBlocksTheGarageUntilAnOwnedSkinIsChosen) {
  Tap("bt_character");
  Tap("PopupCharacterSelect/Content/@2");
  WatchVideo();
  EXPECT_EQ(Ride(), "bather");
  Tap("bt_vehicle");
  // Card 0 is owned, yet the tap is refused while the tried skin brings its own ride. The refusal
  // leaves the popup open, so it is closed by hand.
  Tap("PopupVehicleSelect/Content/@0");
  EXPECT_TRUE(Shows("cantUseVehicleText"));
  Tap("PopupVehicleSelect/bt_close");

  Tap("bt_character");
  Tap("PopupCharacterSelect/Content/@0");
  Manager().ResetKerflop();
  EXPECT_EQ(Ride(), "default");
}

TEST_F(Shops, ChoosingAnOwnedSkinWithARideEndsTheTrialOfAnother) {
  // Here "rocketseat" is a skin with the same note as "bather" and no price. Its inventory key
  // makes it owned, so one tap on card 1 chooses it.
  WriteContent("Configs/Character.BodyModule.SkinList.json", R"({"infos": [
      {"ID": "default"}, {"ID": "rocketseat", "note": "skibidi"}, {"ID": "bather", "price": -1, "note": "skibidi"}]})");
  Relaunch();
  InventoryManager::EarnInventoryKey("WF_Skin_rocketseat");
  Tap("bt_character");
  Tap("PopupCharacterSelect/Content/@2");
  WatchVideo();
  Tap("bt_character");
  Tap("PopupCharacterSelect/Content/@1");
  Manager().ResetKerflop();
  EXPECT_EQ(Ride(), "rocketseat");
}

TEST_F(Shops, WithNoVideoATrialShowsTheToast) {
  UseAds(AdInventory::None);
  Relaunch();
  Tap("bt_vehicle");
  Tap("PopupVehicleSelect/Content/@2");
  EXPECT_TRUE(Shows("videoIsNotAvailableText"));
  EXPECT_EQ(Ride(), "default");
}

TEST_F(Shops, TheOfferLendsItsItemAndIsWithdrawnWhenThatIsBought) {
  // Cutting the skins and kits to their defaults leaves "onfoot" as the one item to offer among
  // skins, kits and vehicles, so the test can name it in advance.
  for (const char* list : {"Character.BodyModule.SkinList", "Character.KitList"}) {
    WriteContent(fmt::format("Configs/{}.json", list), R"({"infos": [{"ID": "default"}]})");
  }
  WriteContent("Configs/Character.VehicleList.json", R"({"infos": [{"ID": "default"}, {"ID": "onfoot", "price": 1}]})");
  Relaunch();
  Tap("QuilloAdsRandom");
  WatchVideo();
  EXPECT_EQ(Ride(), "onfoot");
  EXPECT_FALSE(Shows("QuilloAdsRandom"));

  // Having been lent, the ride is still not owned, so the offer returns after a relaunch. Its own
  // flag is read below, because the popup is open over it.
  Relaunch();
  Earn(1);
  Tap("bt_vehicle");
  EXPECT_TRUE(QuilloAdsRandom::instance()->GetNode().IsActiveSelf());
  Tap("PopupVehicleSelect/Content/@1");
  EXPECT_FALSE(QuilloAdsRandom::instance()->GetNode().IsActiveSelf());
}

TEST_F(Shops, AMapIsRefusedThenBoughtThenPlayed) {
  Scenes::Load("SelectMapScene");
  Tap("ContentMap/@1");
  EXPECT_TRUE(Shows("NotEnoughMoneyText"));
  EXPECT_TRUE(Shows("ContentMap/@1/layer_lock"));
  Earn(kPrice);
  Tap("ContentMap/@1");
  EXPECT_EQ(Player().TextOf("txt_gold"), "0");
  EXPECT_FALSE(Shows("ContentMap/@1/layer_lock"));
  Tap("ContentMap/@1");
  Play("until bt_start 3");
  EXPECT_EQ(MapManager::currentMapID(), "flat");
  EXPECT_EQ(QuilloHelper::mapPlaying(), 1);
}

TEST_F(Shops, AnAdOnlyMapTakesAVideoUnlessItHasBeenWon) {
  Scenes::Load("SelectMapScene");
  Tap("ContentMap/@2");
  WatchVideo();
  Play("until bt_start 3");
  EXPECT_EQ(MapManager::currentMapID(), "secret");
  EXPECT_TRUE(MapManager::isDemoMap());
  // A lent map is played as a demo and leaves the active ID at map001.
  EXPECT_EQ(MapManager::itemListReader().GetActiveID(), "map001");

  InventoryManager::EarnInventoryKey("WF_Map_secret");
  Scenes::Load("SelectMapScene");
  Tap("ContentMap/@2");
  Play("until bt_start 3");
  EXPECT_EQ(MapManager::currentMapID(), "secret");
  EXPECT_FALSE(MapManager::isDemoMap());
}

// The button shows the gadget that the rider carries.
TEST_F(Shops, TheGadgetButtonShowsTheGadgetLoaded) {
  for (const char* kit : {"bomb", "missile"}) {
    Manager().ResetKerflop();
    RunFrames(2);
    KitManager::LoadKit(kit);
    Play("hold bt_start 0.4\nuntil bt_usekit 2");
    EXPECT_EQ(FindChild<Image>(*Scenes::Find("bt_usekit"), "icon")->sprite,
              Sprite::Load(fmt::format("UI/KitPreviews/{}", kit)))
        << kit;
  }
}

TEST_F(Shops, ThePlainPanelsSellAndChooseWithoutClosing) {
  Scenes::Load("ItemPanels");
  // Exactly enough for one purchase per panel: 1200 coins at 400 each, so a final 0 also shows
  // that the taps on card 2 cost nothing.
  Earn(3 * kPrice);
  for (const std::string panel : {"SkinTag", "VehicleTag", "UIKitTag"}) {
    for (const char* card : {"@2", "@1", "@1"}) Tap(panel + "/Content/" + card);
    EXPECT_TRUE(Shows(panel + "/Content/@1/selected")) << panel;
    EXPECT_TRUE(Shows(panel + "/Content/@2/layer_lock")) << panel;
  }
  EXPECT_EQ(Gold(), 0);
  EXPECT_EQ(Ride(), "onfoot");
  EXPECT_EQ(KitManager::currentKitID(), "bomb");
}

/// The shipped screens and catalogues, at 4:3 and at 21:9.
class ShopCards : public GameTest, public testing::WithParamInterface<Vec2> {
 protected:
  ShopCards() {
    options.width = static_cast<int>(GetParam().x);
    options.height = static_cast<int>(GetParam().y);
    game.firstScene = "PlayingScene";
    game.startUpHooks.emplace_back(SkipFirstTimeHints);
  }

  void Open(const std::string& tab) { Play(fmt::format("until {0} 3\ntap {0}\nwait 0.5", tab)); }

  static Rect WorldRect(const Node& node) { return node.Get<RectTransform>()->WorldRect(); }
  // The comparisons are strict, so rectangles that merely touch do not overlap: x from 0 to 10 and
  // from 10 to 20 fails on 10 < 10.
  static bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
  }
};

TEST_P(ShopCards, NothingLiesOverAPicture) {
  const std::pair<std::string, std::string> popups[] = {{"bt_character", "PopupCharacterSelect"},
                                                        {"bt_vehicle", "PopupVehicleSelect"},
                                                        {"bt_kit", "PopupKitSelect"},
                                                        {"bt_props", "PopupPropSelect"}};
  for (const auto& [tab, popup] : popups) {
    Open(tab);
    const Node& content = *Scenes::Find(popup + "/Content");
    // Guards against a pass on an empty list, where the loop below would check nothing.
    EXPECT_GE(content.ChildCount(), 4) << popup;
    for (const Ref<Node>& card : content.Children()) {
      const Rect picture = WorldRect(*FindChild(*card, "img_preview"));
      for (const char* badge : {"price", "lock", "layer_try", "txt_name"}) {
        const Ref<Node> node = FindChild(*card, badge);
        // A badge that is absent or hidden covers nothing, and not every card has to show each of
        // them.
        if (!node || !node->IsActive()) continue;
        EXPECT_FALSE(Overlap(picture, WorldRect(*node))) << card->Path() << "/" << badge;
      }
    }
    Play(fmt::format("tap {}/bt_close\nwait 0.3", popup));
  }
}

// Ten riders and ten rides fit in the view; the traps do not.
TEST_P(ShopCards, OnlyAListWithMoreThanItShowsScrolls) {
  for (const char* list : {"PopupCharacterSelect/scrollRect", "PopupVehicleSelect/scrollRect"}) {
    EXPECT_FALSE(Scenes::Find(list)->Get<ScrollView>()->CanScroll()) << list;
  }
  EXPECT_TRUE(Scenes::Find("PopupPropSelect/scrollRect")->Get<ScrollView>()->CanScroll());
}

INSTANTIATE_TEST_SUITE_P(Screens, ShopCards, testing::Values(Vec2(1440, 1080), Vec2(2520, 1080)));

}  // namespace
}  // namespace kerflop
