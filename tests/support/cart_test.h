#pragma once

#include "framework/economy/wallet_manager.h"
#include "framework/settings/game_setting_manager.h"
#include "game/run/run_screens.h"
#include "platform/core/clock.h"
#include "platform/scene/scenes.h"
#include "support/matchers.h"
#include "support/run_test.h"

namespace kerflop {

/// Screens that only note what they are told.
struct ScreenSpy : RunScreens {
  void ShowStartUI() override { calls.emplace_back("start"); }
  void ShowPlayingUI() override { calls.emplace_back("playing"); }
  void SetEjectBt() override { calls.emplace_back("eject"); }
  void ShowResult() override { calls.emplace_back("result"); }
  void FillResult(const CharacterStatistics&) override { calls.emplace_back("fill"); }
  void UpdateBestScore(int score) override { bestScore = score; }
  void UpdateCountdownText(std::string_view text) override {
    if (countdown.empty() || countdown.back() != text) countdown.emplace_back(text);
  }

  std::vector<std::string> calls;
  std::vector<std::string> countdown;  ///< Each change of the text.
  int bestScore = -1;
};

/// A run on the flat map with the test cart, which hangs in mid-air: nothing depends on how shipped content is tuned.
class CartTest : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    RunScreens::Install(std::make_unique<ScreenSpy>());
    Prepare("flat", "testcart");
    Screens() = {};
    SetGold(0);
  }

  /// Sets up a run with a vehicle written in place.
  void PrepareVehicle(std::string_view yaml) {
    const std::string name = fmt::format("written{}", ++vehicleCount);
    WriteContent(fmt::format("Characters/Vehicles/{}.yaml", name), yaml);
    Prepare("flat", name);
  }

  /// Starts the run with everything pinned where it is, so that only the test moves or hurts the rider.
  static void PushAndPin() {
    Push(0);
    for (const auto& body : Bodies()) body->SetKinematic(true);
  }

  static void PushWeightless(float strength) {
    for (const auto& body : Bodies()) body->SetGravityScale(0);
    Push(strength);
  }

  /// Starts the run with no push at all, and everything drifting at that velocity.
  static void Coast(Vec2 velocity) {
    constexpr float kStrengthOfNoForce = -0.5f;
    PushWeightless(kStrengthOfNoForce);
    SetVelocity(velocity);
  }

  static void SetVelocity(Vec2 velocity) {
    for (const auto& body : Bodies()) body->SetVelocity(velocity);
  }

  void Hurt(std::string_view limb, float damage) {
    Limb(limb).AddDameFromProps(damage);
    RunFrames();
  }

  /// Throws a small weightless thing at the rider's head from above, and takes it away after the hit.
  void ThrowAtHead(std::string_view tag, float speed) {
    const Ref<Node> thing = Spawn(fmt::format("{{tag: {}, RigidBody: {{gravityScale: 0}}, CircleCollider: }}", tag),
                                  {.position = Vec3(Limb("head").GetNode().Position() + Vec2(0, 2.5f), 0)});
    thing->Get<RigidBody>()->SetVelocity({0, -speed});
    ASSERT_TRUE(RunUntil([&] { return thing->Get<RigidBody>()->Velocity().y > -speed / 2; }));
    Destroy(thing);
    RunFrames();
  }

  static Vehicle& Cart() { return *VehicleManager::currentVechicle(); }
  static Node& Piece(std::string_view path) { return *Cart().GetNode().Find(path); }
  static RigidBody& Center() { return *Limb(Body::centerPartName).rb2; }
  static std::vector<Ref<RigidBody>> Bodies() { return Cart().GetNode().GetAllBelow<RigidBody>(); }

  static Vec2 Momentum(const Node& assembly) {
    Vec2 sum(0);
    for (const auto& body : assembly.GetAllBelow<RigidBody>()) sum += body->Velocity() * body->Mass();
    return sum;
  }

  static ScreenSpy& Screens() { return static_cast<ScreenSpy&>(RunScreens::Get()); }

  static int Gold() { return WalletManager::GetInWallet(WalletManager::kGold); }
  static void SetGold(int coins) {
    WalletManager::DeduceFromWallet(WalletManager::kGold, Gold());
    WalletManager::EarnToWallet(WalletManager::kGold, coins);
  }

 private:
  int vehicleCount = 0;
};

}  // namespace kerflop
