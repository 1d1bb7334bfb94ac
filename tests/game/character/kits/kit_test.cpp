/*
 * Loads kits for a rider on foot, fires them and follows what they do to him until they are gone.
 * A kit is parked at first and goes on the rider's chest some frames after loading, so tests that
 * fire one must run frames between loading and use. Tests hold the kit through a Ref, which turns
 * false once its node is destroyed; that is how they see a kit end.
 */
#include "framework/core/transform_utility.h"
#include "game/character/kits/back_bomb.h"
#include "game/character/kits/kit_manager.h"
#include "platform/render/effects/particle_effect.h"
#include "support/run_test.h"

namespace kerflop {
namespace {

class Kits : public RunTest {
 protected:
  void SetUp() override {
    RunTest::SetUp();
    Prepare("flat", "onfoot");
  }

  /// Fires the kit on a rider who has just been nudged into a run.
  Ref<Node> Fire(const std::string& ID) {
    // The order matters: the frames after loading let the kit attach to the rider, and the push
    // sets him moving before the kit is used.
    KitManager::LoadKit(ID);
    RunFrames(2);
    Push(0);
    RunFrames(5);
    KitManager::currentKit()->UseKit();
    return KitManager::currentKitSceneObject();
  }

  static Node& Chest() { return Limb("vertebra_1").GetNode(); }
  // The explosion effect exists before the kit goes off, so its presence proves nothing. Only
  // bounds wider than one unit count as a blast.
  static bool IsExploding(Node& kit) {
    const Rect blast = FindChild<ParticleEffect>(kit, "Explosion")->Bounds();
    return blast.max.x - blast.min.x > 1;
  }
};

TEST_F(Kits, RememberOnlyTheFirstBombMade) {
  ASSERT_TRUE(KitManager::LoadKit("bomb"));
  const Ref<BackBomb> first = KitManager::currentKit()->Get<BackBomb>();
  // No frame runs between the two loads, so both bombs are made before the first is gone. The
  // remembered instance stays with the first and is empty afterwards, although a second kit is
  // current.
  ASSERT_TRUE(KitManager::LoadKit("bomb"));
  RunFrames(1);
  EXPECT_FALSE(first);
  EXPECT_FALSE(BackBomb::instance());
  EXPECT_TRUE(KitManager::currentKit());
}

TEST_F(Kits, WaitAFrameAndThenGoOnTheRider) {
  ASSERT_TRUE(KitManager::LoadKit("bomb"));
  const Ref<Node> kit = KitManager::currentKitSceneObject();
  // Until the kit attaches, it waits at this fixed spot.
  EXPECT_EQ(kit->Position(), Vec2(0, 70));
  RunFrames(2);
  EXPECT_EQ(&*kit->Parent(), &Chest());
  EXPECT_FALSE(IsExploding(*kit));
}

TEST_F(Kits, ComeOffEvenWhenNothingReplacesThem) {
  // Neither no ID nor an unknown one yields a kit. Both still remove the old one, yet the current
  // ID keeps the last kit that did load.
  for (const auto& ID : {std::optional<std::string>(), std::optional<std::string>("anvil")}) {
    KitManager::LoadKit("bomb");
    const Ref<Node> old = KitManager::currentKitSceneObject();
    EXPECT_FALSE(KitManager::LoadKit(ID));
    RunFrames();
    EXPECT_FALSE(old);
    EXPECT_FALSE(KitManager::currentKit());
    EXPECT_EQ(KitManager::currentKitID(), "bomb");
  }
}

TEST_F(Kits, AllLoadAndAllButNoneCanBeFired) {
  for (const std::string& ID : KitManager::itemListReader().GetIDList()) {
    EXPECT_TRUE(KitManager::LoadKit(ID)) << ID;
    // "none" loads successfully as well, but leaves nothing to use. The first operand guards
    // against there being no current kit.
    EXPECT_EQ(KitManager::currentKit() && KitManager::currentKit()->IsKitUsable(), ID != "none") << ID;
  }
}

TEST_F(Kits, BombThrowsTheRiderForwardsAndIsSoonGone) {
  const Ref<Node> kit = Fire("bomb");
  EXPECT_EQ(BackBomb::instance(), kit->Get<BackBomb>());
  EXPECT_FALSE(KitManager::currentKit()->IsKitUsable());
  RunSeconds(0.1f);
  EXPECT_TRUE(IsExploding(*kit));
  EXPECT_GT(Chest().Get<RigidBody>()->Velocity().x, 25);
  EXPECT_TRUE(kit);
  EXPECT_TRUE(RunUntil([&] { return !kit; }, 5));
}

TEST_F(Kits, MissileClimbsAndThenGoesOff) {
  const Ref<Node> kit = Fire("missile");
  const float start = Chest().Position().y;
  const auto fire = FindChild<ParticleEffect>(*kit, "fire");
  EXPECT_FALSE(fire->IsEmitting());
  RunSeconds(1.4f);
  EXPECT_TRUE(fire->IsEmitting());
  EXPECT_FALSE(IsExploding(*kit));
  // The climb averages 25 units a second, so 1.4 s lift the rider by about 35. The explosion must
  // follow within the next 0.2 s.
  EXPECT_NEAR(Chest().Position().y - start, 25 * 1.4f, 5);

  ASSERT_TRUE(RunUntil([&] { return IsExploding(*kit); }, 0.2f));
  EXPECT_FALSE(fire->IsEmitting());
  EXPECT_TRUE(RunUntil([&] { return !kit; }, 5));
}

TEST_F(Kits, PinwheelLiftsTheRiderForTwoSeconds) {
  const Ref<Node> kit = Fire("pinwheel");
  const float start = Chest().Position().y;
  RunSeconds(2);
  EXPECT_GT(Chest().Position().y - start, 10);
  // The kit must still exist at 2 s and be gone by 2.4 s, which brackets its end.
  EXPECT_TRUE(kit);
  RunSeconds(0.4f);
  EXPECT_FALSE(kit);
}

TEST_F(Kits, WithNoLimbToHoldStayParkedAndFireHarmlessly) {
  // The ragdoll has no limb called "tail", so this kit never finds its place. Firing it must still
  // lead to its removal.
  WriteContent("Characters/Kits/stray.yaml", "{extends: Characters/Kits/bomb, BackBomb: {attachedPartName: tail}}");
  const Ref<Node> kit = Fire("stray");
  EXPECT_EQ(kit->Position(), Vec2(0, 70));
  EXPECT_TRUE(RunUntil([&] { return !kit; }, 5));
}

}  // namespace
}  // namespace kerflop
