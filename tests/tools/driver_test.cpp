/*
 * Runs playtest scripts against small scenes written in place and checks what they print, how they
 * fail and what reaches the game. A script goes through the driver line by line, and a failing
 * line throws a message that names it, which the tests compare as text. State carries over from
 * one script to the next within a launch, so cases that need a fresh scene relaunch first. The
 * later tests let the monkey tap by itself and check that it is repeatable and notices dead ends
 * and debts.
 */
#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/input/input.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/scenes.h"
#include "platform/scene/templates.h"
#include "platform/ui/button.h"
#include "platform/ui/pointer_events.h"
#include "support/game_test.h"
#include "support/probe.h"

namespace kerflop {
namespace {

using testing::HasSubstr;

class Playtest : public GameTest {
 protected:
  Playtest() {
    // These files must exist before the set-up launches the engine, so the constructor writes
    // them. The list shows one key of its three, and the third opens the popup. The popup fills
    // the screen, covers everything else and closes itself when tapped.
    WriteContent("Key.yaml", "{RectTransform: {size: 100}, Image: , Button: }");
    WriteContent("Scenes/Desk.yaml", R"(
      children:
        - {name: Camera, Camera: }
        - {name: floor, position: [0, -5], BoxCollider: {size: [100, 1]}}
        - {name: ball, position: [3, 4], RigidBody: , CircleCollider: {radius: 0.5, bounciness: 0.5}}
        - name: Screen
          components: {RectTransform: , Canvas: }
          children:
            - {name: open, extends: Key, Button: {actions: [{activate: popup}]}}
            - {name: pedal, RectTransform: {at: [0, 200]}, Image: , PointerEvents: }
            - name: list
              components: {RectTransform: {anchor: bottom-left, size: 100}, Image: , ScrollView: }
              children:
                - components:
                    RectTransform: {anchor: fill-top}
                    GridLayout: {cellSize: 100, columns: 1, fitContent: true}
                  name: Content
                  children: [{extends: Key}, {extends: Key}, {extends: Key, Button: {actions: [{activate: popup}]}}]
            - name: popup
              active: false
              components: {RectTransform: {anchor: fill}, Image: , Button: {actions: [{deactivate: .}]}}
              children: [{name: title, RectTransform: , Text: {text: "Привет, world"}}]
    )");
    game.firstScene = "Desk";
  }

  // Gives the complaint of the failing line, or a plain text when none fails, so that a mismatch
  // reads well. Other exceptions pass through and fail the test.
  std::string FailureOf(const std::string& script) {
    try {
      Play(script);
    } catch (const PlaytestFailure& failure) {
      return failure.what();
    }
    return "nothing failed";
  }
};

TEST_F(Playtest, TapsWaitsAndReports) {
  // The number after `until` is a limit in seconds, so 0 demands that the node is within reach
  // already. The text expected of the popup is that of its child, the tap at 5 700 closes the
  // popup from a corner, and printing an absent node is no failure.
  EXPECT_EQ(Play(R"(
    # The third key has to be scrolled to.
    print title
    tap Content/@2
    until popup 0
    expect popup Привет, world
    print title
    tree popup
    tap 5 700
    until open 0
    print nothing)"),
            "title: hidden 640.00 360.00 Привет, world\n"
            "title: active 640.00 360.00 Привет, world\n"
            "popup [RectTransform] [Image] [Button]\n"
            "  title [RectTransform] [Text] \"Привет, world\"\n"
            "nothing: absent\n");
}

TEST_F(Playtest, NamesTheLineThatFails) {
  const std::pair<const char*, const char*> cases[] = {
      {"tap popup", "script:1: tap popup: popup is hidden"},
      {"tap open\ntap open", "script:2: tap open: open is covered by Screen/popup"},
      {"tap open\nuntil open 1", "after 1 s, open is covered"},
      {"tap open\nexpect title Hello", "title shows \"Привет, world\""},
      {"wait soon", "'soon' is not a number"},
      {"wait 1 2", "'2' is too much"},
      {"drag 1 2", "missing"},
      {"dance", "no such command"},
  };
  for (const auto& [script, complaint] : cases) {
    // The scripts leave the popup open, which would cover the button for the next case.
    Relaunch();
    EXPECT_THAT(FailureOf(script), HasSubstr(complaint));
  }

  Relaunch();
  Scenes::Find("open")->Get<Button>()->onClick.Connect([] { throw std::runtime_error("oops"); });
  EXPECT_THAT(FailureOf("wait 1\ntap open"), HasSubstr("script:2: tap open: the engine caught an error"));
  // The engine caught the exception and counted it as a fault, so without this the fixture would
  // fail the test on quitting.
  ExpectFault("oops");
}

TEST_F(Playtest, OnlyAListWithinReachIsScrolled) {
  const std::string unscrolled = Play("print Content/@0");
  EXPECT_THAT(FailureOf("tap open\ntap Content/@2"), HasSubstr("tap Content/@2: Content/@2 is"));
  // The failed tap must not have moved the list, so the first key still prints the same position.
  // Once the popup is closed, the same tap scrolls and the position changes.
  EXPECT_EQ(Play("print Content/@0"), unscrolled) << "the popup covers the list";
  Play("tap popup\ntap Content/@2");
  EXPECT_NE(Play("print Content/@0"), unscrolled);
}

TEST_F(Playtest, GesturesReachTheGame) {
  options.phone = true;
  // The set-up has launched already, so the new option needs another launch to take effect.
  Relaunch();
  Node::Create("a").Add<Probe>();
  float held = 0;
  float wheel = 0;
  float spread = 0;
  Vec2 dragged;
  Probe::On("a.frame", [&](Probe&) {
    const auto touches = Input::Touches();
    if (touches.size() == 1) dragged += touches[0].delta;
    // The change in distance between two fingers is the difference of their movements; summed over
    // the frames it gives the whole pinch, -120.
    if (touches.size() == 2) spread += touches[1].delta.x - touches[0].delta.x;
    wheel += Input::Wheel();
  });
  // Subtracting the time of the press and adding that of the release leaves how long the pedal was
  // held.
  Scenes::Find("pedal")->Get<PointerEvents>()->onPress.Connect([&] { held = -Time::RealNow(); });
  Scenes::Find("pedal")->Get<PointerEvents>()->onRelease.Connect([&] { held += Time::RealNow(); });

  Play("hold pedal 0.4\ndrag 300 300 400 250 0.2\npinch -120\nwheel 2\nfocus off\nfocus on");
  EXPECT_NEAR(held, 0.4f, 1e-3f);
  EXPECT_LT(Distance(dragged, {100, -50}), 0.01f);
  EXPECT_NEAR(spread, -120, 0.01f);
  EXPECT_EQ(wheel, 2);
  // The journal also holds the probe's other hooks, such as one entry per frame, so just these two
  // are looked for.
  EXPECT_THAT(Probe::TakeJournal(), testing::IsSupersetOf({"a.blur", "a.focus"}));
}

TEST_F(Playtest, TheSameSeedAndScriptGiveTheSameRun) {
  const auto runWithSeed = [this](std::uint64_t seed) {
    options.seed = seed;
    Relaunch();
    int kicks = 0;
    Scenes::Find("open")->Get<Button>()->onClick.Connect([&] {
      ++kicks;
      // The random kick draws on the game's own randomness, so the ball's final position depends
      // on it as well as on when the monkey taps.
      Scenes::Find("ball")->Get<RigidBody>()->AddForce(Random::InsideUnitCircle() * 5.0f, ForceMode::Impulse);
    });
    Play("monkey 60");
    // Without a single kick the runs could agree without proving anything.
    EXPECT_GT(kicks, 0);
    return std::tuple(kicks, Scenes::Find("ball")->Position().x, Time::FrameCount());
  };
  const auto first = runWithSeed(7);
  EXPECT_EQ(runWithSeed(7), first);
  EXPECT_NE(runWithSeed(8), first);
}

TEST_F(Playtest, TheMonkeyRoamsFreelyWhereItCanComeBack) {
  // The popup hides the main screen, and a tap anywhere on it leads back.
  EXPECT_EQ(Play("monkey 400"), "");
}

TEST_F(Playtest, TheMonkeyFailsWhenStuckOnAScreen) {
  WriteContent("Scenes/Trap.yaml", R"(
    children:
      - {name: Camera, Camera: }
      - name: Screen
        components: {RectTransform: , Canvas: }
        children:
          - name: home
            components: {RectTransform: {anchor: fill}}
            children:
              - {name: dud, extends: Key, position: [0, 300]}
              - {name: door, extends: Key, Button: {actions: [{activate: Screen/pit}]}}
          - {name: pit, active: false, RectTransform: {anchor: fill}, Image: }
  )");
  game.firstScene = "Trap";
  // In the first case the door opens the pit, whose image covers the screen and offers nothing to
  // tap. In the second, both keys can be tapped but change nothing. The limit of 180 s is reached
  // well within the 400 that the monkey is given.
  const std::pair<const char*, const char*> cases[] = {
      {"tap door\nmonkey 400",
       "script:2: monkey 400: stuck for 180 s on Trap: the main screen home has nothing that "
       "can be tapped, and nothing can be tapped"},
      {"monkey 400",
       "script:1: monkey 400: stuck for 180 s on Trap: no tap changed what can be tapped, on Screen/home"},
  };
  for (const auto& [script, complaint] : cases) {
    Relaunch();
    // The door is what leads out; in the second case it leads nowhere.
    if (std::string_view(script) == "monkey 400") Scenes::Find("door")->Get<Button>()->actions.clear();
    EXPECT_THAT(FailureOf(script), HasSubstr(complaint));
  }
}

TEST_F(Playtest, TheMonkeyFailsWhenThePlayerOwesCoins) {
  // Changes the stored balance directly on each click. Connecting again adds a handler beside the
  // earlier ones, so their amounts add up.
  const auto spendOnClick = [](int coins) {
    Scenes::Find("open")->Get<Button>()->onClick.Connect([coins] {
      const int balance = std::stoi(Preferences::GetString("GSM_WalletKey_gold", "0"));
      Preferences::SetString("GSM_WalletKey_gold", std::to_string(balance - coins));
    });
  };
  spendOnClick(40);
  EXPECT_THAT(FailureOf("monkey 60"), HasSubstr("script:1: monkey 60: the balance is -40 coins"));

  // A store that was below zero already is no fault of the game's, as long as it goes no lower.
  Relaunch();
  Preferences::SetString("GSM_WalletKey_gold", "-500");
  spendOnClick(0);
  EXPECT_EQ(Play("monkey 60"), "");
  // The handler that takes 0 is still connected, so one click now goes from -500 to -501, below
  // where this monkey began.
  spendOnClick(1);
  EXPECT_THAT(FailureOf("monkey 60"), HasSubstr("the balance is -501 coins"));
}

TEST_F(Playtest, SavesAPicture) {
  const auto file = folder.Path() / "desk.png";
  Play("shot " + file.string());
  EXPECT_GT(std::filesystem::file_size(file), 1000u);
  // The path runs through the picture just saved, which is a file and not a folder, so nothing can
  // be written there.
  EXPECT_THAT(FailureOf("shot " + (file / "below.png").string()), HasSubstr("script:1"));
}

}  // namespace
}  // namespace kerflop
