/*
 * Checks the weapons that fire by themselves and the pooled bullets. Tests of a gun read its
 * remaining bullets: a falling count marks a shot, and a full one the end of a reload. Tests of a
 * bullet need no gun, as they spawn it from the pool on the rider's belly or far away from him,
 * and compare the score or see when it becomes inactive.
 */
#include "game/hazards/weapon_auto_atk.h"
#include "platform/render/effects/particle_effect.h"
#include "support/hazard_test.h"

namespace kerflop {
namespace {

using enum PoolManager::TemplateName;

/// The hazards are switched on but the rider is not pushed, so he stands still as a target.
class Guns : public HazardTest {
 protected:
  /// Harmless: it fires straight up.
  static WeaponAutoAtk& PlaceBlank(const std::string& prop, Vec2 offset) {
    Node& gun = Place(prop, offset);
    // Hung straight from the gun, the direction no longer turns with the part that aims, so it
    // keeps pointing up while the gun follows the rider.
    gun.Find("direction")->SetParent(gun);
    gun.Find("direction")->SetRotation(90);
    return *gun.Get<WeaponAutoAtk>();
  }

  float SecondsToNextShot(const WeaponAutoAtk& gun) {
    const float start = Time::Now();
    // The clip must not be empty: from 0 the count cannot fall any lower, and the wait would fail
    // after 3 seconds.
    const int before = gun.BulletsLeft();
    EXPECT_TRUE(RunUntil([&] { return gun.BulletsLeft() < before; }, 3));
    return Time::Now() - start;
  }

  // Looked up anew for each shot, since the limbs move once the rider is released.
  static Vec2 Belly() { return Limb("vertebra_2").GetNode().Position(); }
};

TEST_F(Guns, EachEmptiesItsClipAndReloadsBehindABar) {
  const struct {
    const char* prop;
    int clip;
    float firstShot;
    float reload;
  } guns[] = {{"pistol", 7, 0.4f, 3}, {"rifle", 30, 0.75f, 5}, {"machinegun", 45, 0.75f, 8}, {"turret", 30, 0.75f, 5}};
  PropBase::ActiveProp();
  for (const auto& kind : guns) {
    SCOPED_TRACE(kind.prop);
    const int clip = kind.clip;
    const float reload = kind.reload;
    const WeaponAutoAtk& gun = PlaceBlank(kind.prop, {10, 8});
    const Node& bar = *gun.GetNode().Find("reloadCanvas");
    EXPECT_EQ(gun.BulletsLeft(), clip);
    EXPECT_NEAR(SecondsToNextShot(gun), kind.firstShot, 0.11f);
    EXPECT_FALSE(bar.IsActive());

    ASSERT_TRUE(RunUntil([&] { return gun.BulletsLeft() == 0; }, 10));
    const float emptied = Time::Now();
    // Even the shortest reload, 3 seconds, is still under way after one.
    RunSeconds(1);
    EXPECT_TRUE(bar.IsActive());
    EXPECT_FLOAT_EQ(gun.GetNode().Find("mainImage")->Get<SpriteRenderer>()->color.a, 0.75f);
    ASSERT_TRUE(RunUntil([&] { return gun.BulletsLeft() == clip; }, 10));
    EXPECT_NEAR(Time::Now() - emptied, reload, 0.05f);
    EXPECT_FALSE(bar.IsActive());
  }
}

TEST_F(Guns, OnlyOneInRangeTurnsAndFires) {
  const Vec2 center = *FindTarget();
  // Half a unit inside and half a unit outside a range of 20, measured from the point that guns
  // aim at.
  const WeaponAutoAtk& near = PlaceBlank("pistol", center + Vec2(19.5f, 0));
  const WeaponAutoAtk& far = PlaceBlank("pistol", center + Vec2(20.5f, 0));
  PropBase::ActiveProp();
  // The first shot includes the delay after switching on, so it is thrown away and the next one
  // gives the true interval.
  SecondsToNextShot(near);
  EXPECT_NEAR(SecondsToNextShot(near), 0.45f, 0.02f);

  const Node& axis = *near.GetNode().Find("axis");
  // The gun stands to the right of its target, so its axis has to point left.
  EXPECT_NEAR(axis.Right().x, -1, 0.01f);
  EXPECT_EQ(axis.LocalScale().y, -1) << "it would be upside down";
  EXPECT_EQ(far.BulletsLeft(), 7);
  EXPECT_EQ(far.GetNode().Find("axis")->Rotation(), 0);
}

TEST_F(Guns, TheTurretIgnoresARiderAboveItAndStartsWithItsSecondBarrel) {
  const WeaponAutoAtk& turret = PlaceBlank("turret", {8, 0.5f});
  Node& node = turret.GetNode();
  PropBase::ActiveProp();
  // Well beyond the 0.75 s that a turret takes to its first shot, so a full clip means that it
  // held its fire.
  RunSeconds(2);
  EXPECT_EQ(turret.BulletsLeft(), 30);

  node.SetPosition({8, 8});
  // The barrels take turns, beginning with the second.
  for (const std::string barrel : {"2", "1", "2"}) {
    SecondsToNextShot(turret);
    EXPECT_TRUE(node.Find("muzzleEffect" + barrel)->IsActive()) << barrel;
  }
}

TEST_F(Guns, TheFlameFollowsTheRangeTestAndItsZoneComesAndGoes) {
  Node& flamer = Place("flamer", {11, 2});
  const Node& zone = *flamer.Find("dameCollider");
  const auto& flame = *flamer.Find("fireEffect1")->Get<ParticleEffect>();
  PropBase::ActiveProp();
  ASSERT_TRUE(RunUntil([&] { return zone.IsActive(); }, 3));
  // The zone lasts 180 frames from when it is first seen: still there after 179, gone after one
  // more.
  RunFrames(179);
  EXPECT_TRUE(zone.IsActive() && flame.IsPlaying());
  RunFrames(1);
  EXPECT_FALSE(zone.IsActive());

  flamer.SetPosition({40, 2});
  RunFrames(3);
  EXPECT_FALSE(flame.IsPlaying());
}

TEST_F(Guns, ABulletHitsOnceEachTimeThatItIsFired) {
  Push(0);
  // The pistol bullet comes twice in a row, so that one which has been back in the pool must be
  // able to hit again.
  const struct {
    PoolManager::TemplateName bullet;
    float damage;
  } shots[] = {{PistolGunBullet, 5},
               {PistolGunBullet, 5},
               {RevolverGunBullet, 5},
               {CannonBullet, 3 * 30},
               {AcidWeaponBullet, 25}};
  for (const auto& [name, damage] : shots) {
    const float before = Score().dameFromProps;
    const Ref<Node> bullet = PoolManager::SpawnAt(name, Belly());
    // The reference stays usable after the hit, because a spent bullet is made inactive and not
    // destroyed.
    ASSERT_TRUE(RunUntil([&] { return !bullet->IsActive(); }, 0.5f));
    EXPECT_EQ(Score().dameFromProps - before, damage);
  }
}

TEST_F(Guns, OfTwoIceShardsThatStrikeTogetherOnlyOneBites) {
  Push(0);
  PoolManager::SpawnAt(IceGunBullet, Belly());
  PoolManager::SpawnAt(IceGunBullet, Belly());
  RunSeconds(0.3f);
  EXPECT_EQ(Score().dameFromProps, 20);
  // Fired 0.3 s after the pair, this one counts again, so the protection is brief and not for the
  // rest of the run.
  PoolManager::SpawnAt(IceGunBullet, Belly());
  RunSeconds(0.1f);
  EXPECT_EQ(Score().dameFromProps, 40);
}

TEST_F(Guns, AMissGoesBackToThePoolWhenItsTimeIsUpAndAcidStillSplashes) {
  // Spawned early only to get hold of it: it is inactive again by 0.95 s, and the pool has to
  // bring out this same node when the blob's time is up.
  const Ref<Node> splash = PoolManager::SpawnAt(AcidWeaponHit, {});
  const Ref<Node> blob = PoolManager::SpawnAt(AcidWeaponBullet, {30, 30});
  const Ref<Node> ball = PoolManager::SpawnAt(CannonBullet, {30, 30});
  // The looks at 0.95 s and 1.05 s enclose the blob's lifetime; the cannonball outlasts both and
  // is gone by 2.05 s.
  RunSeconds(0.95f);
  EXPECT_TRUE(blob->IsActive());
  EXPECT_FALSE(splash->IsActive());
  RunSeconds(0.1f);
  EXPECT_FALSE(blob->IsActive());
  EXPECT_TRUE(splash->IsActive() && ball->IsActive());
  RunSeconds(1);
  EXPECT_FALSE(ball->IsActive());
}

TEST_F(Guns, AWeaponWithNoBulletFiresNothing) {
  Node& node = Spawn("{extends: Environment/Hazards/GunBase, position: [6, 3]}");
  const auto& weapon = node.Add<WeaponAutoAtk>();
  Push(0);
  RunSeconds(1);
  // The count goes down although nothing flies, which shows that the weapon did go through its
  // firing.
  EXPECT_LT(weapon.BulletsLeft(), 10);
  EXPECT_EQ(Score().dameFromProps, 0);
}

}  // namespace
}  // namespace kerflop
