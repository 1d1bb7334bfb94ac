/*
 * Runs two tests over a table of hazards, each row giving a place beside the rider, the effects
 * that must be seen and sometimes a speed to throw him at. Watch builds a Witness, releases the
 * rider and polls Look until the expected effects have turned up or time runs out. A Witness
 * compares the rider with what it measured when it was built, so it must be built after the hazard
 * is placed and before the rider is let go.
 */
#include <ostream>
#include <set>

#include "game/character/ragdoll/parts_in_a_body_manager.h"
#include "platform/physics/contact.h"
#include "platform/scene/scenes.h"
#include "support/hazard_test.h"

namespace kerflop {
namespace {

enum Effect { kDamage, kImpulse, kFire, kFreeze, kHole, kGrab, kTeleport, kBlow };
// Hazards that act at any time skip the run with the switch off, since they may have their effect
// there as well.
enum Timing { kWaitsForTheSwitch, kActsAnyTime };

struct Hazard {
  const char* prop;
  Vec2 offset;  ///< From the rider's feet.
  // Each of these has to be seen, but others may come along, because the checks accept a superset.
  std::set<Effect> effects;
  Timing timing = kWaitsForTheSwitch;
  Vec2 riderVelocity{};  ///< For a hazard that has to be run into.
};

/// So that a failing case names its prop instead of showing its bytes.
void PrintTo(const Hazard& hazard, std::ostream* out) {
  *out << hazard.prop << " at (" << hazard.offset.x << ", " << hazard.offset.y << ")";
}

// clang-format off
const Hazard kHazards[] = {
    // Guns
    {"pistol", {6, 3}, {kDamage, kHole}},
    {"rifle", {-7, 3}, {kDamage, kHole}},
    {"machinegun", {8, 3}, {kDamage, kHole}},
    {"turret", {2, 8}, {kDamage, kHole}},
    {"cannon", {8, 3}, {kDamage}},
    {"acidgun", {7, 3}, {kDamage, kImpulse}},
    {"icegun", {7, 3}, {kDamage, kFreeze}},
    {"flamer", {5, 3}, {kDamage, kFire}},

    // Bows
    {"bow", {8, 4}, {kDamage}},
    {"firebow", {8, 4}, {kDamage, kFire}},
    {"icebow", {8, 4}, {kDamage, kFreeze}},

    // Beams and drones
    {"laser", {8, 4}, {kDamage}},
    {"pulselaser", {8, 4}, {kDamage}},
    {"labturret", {8, 4}, {kDamage}},
    {"tesla", {8, 4}, {kDamage, kImpulse}},
    {"drone", {5, 2}, {kDamage, kHole}},

    // Launchers
    {"catapult", {-10, 2}, {kDamage, kImpulse}},
    {"firework", {2.5, 2}, {kBlow}, kActsAnyTime, {10, 0}},
    {"launchpad", {2, 1.5}, {kImpulse}, kActsAnyTime},
    {"homingmissile", {10, 4}, {kDamage, kImpulse}},
    {"jet", {-12, 5}, {kDamage, kImpulse}},

    // Explosives, glass and meteors
    {"tnt", {3, 2}, {kDamage, kImpulse}, kWaitsForTheSwitch, {10, 0}},
    {"tripletnt", {4, 2}, {kDamage, kImpulse}, kWaitsForTheSwitch, {10, 0}},
    {"barrel", {3, 2}, {kBlow, kImpulse}, kActsAnyTime, {15, 0}},
    {"tntrain", {0, 12}, {kImpulse}, kActsAnyTime},
    {"bricks", {4, 2.2f}, {kBlow}, kActsAnyTime, {10, 0}},
    {"glass", {3, 2.6f}, {kDamage}, kActsAnyTime, {20, 0}},
    {"meteors", {3, 12}, {kBlow}, kActsAnyTime},

    // Traps
    {"fist", {3.5, 1.5}, {kBlow}, kActsAnyTime, {8, 16}},
    {"saw", {3, 2}, {kDamage}, kActsAnyTime, {10, 0}},
    {"spinner", {3.6, 3}, {kBlow}, kActsAnyTime, {6, 0}},
    {"pendulum", {6.5, 3.5}, {kDamage}, kActsAnyTime, {10, 0}},
    {"spiketrap", {0, -0.7}, {kDamage}},
    {"guillotine", {0, 3.5}, {kDamage}, kActsAnyTime},
    {"scissors", {-3.5, 2.5}, {kDamage}, kActsAnyTime, {-10, 0}},
    {"sawblade", {4, 2}, {kDamage}, kActsAnyTime, {10, 0}},
    {"crusher", {0, 4.5}, {kBlow}, kActsAnyTime},
    {"spikebridge", {4, 0.5}, {kDamage}, kActsAnyTime, {6, 8}},
    {"bonfire", {3, 1.5}, {kFire}, kActsAnyTime, {10, 0}},
    {"portals", {6, 5}, {kTeleport}, kWaitsForTheSwitch, {10, 0}},

    // Creatures
    {"grabber", {7, 2}, {kGrab}},
    {"charger", {10, 2}, {kBlow, kImpulse}},
    {"walkingbomb", {9, 1.5}, {kDamage, kImpulse}},
};
// clang-format on

/// Notices a limb being touched by anything but the map.
class BlowSpy : public Component {
 public:
  // Stays true once set, as nothing clears it; each Witness adds spies of its own instead.
  bool struck = false;

 private:
  void onContact(const Contact& contact) override {
    struck |= !contact.other.GetNode().IsAtOrBelow(*MapManager::currentMap());
  }
};

/// Watches the rider from frame to frame for what hazards do to him.
class Witness {
 public:
  Witness() {
    for (const auto& limb : limbs) spies.emplace_back(limb->GetNode().Add<BlowSpy>());
  }

  void Look() {
    // Comes on top of the speed he was thrown at: a rider thrown at 10 needs a limb faster than 24
    // to count as hit by an impulse.
    constexpr float kFasterThanHeFalls = 14;
    // Measured between one look and the next, so it catches a jump in place and not a long flight.
    constexpr float kFartherThanHeFlies = 4;
    const Vec2 center = body->GetTransformCenter()->Position();
    Note(kDamage, KerflopManager::instance()->characterStatistics()->dameFromProps > 0);
    Note(kFreeze, limbs[0]->myParentManager->remainTimeFreeze > 0);
    Note(kGrab, JointCount() > jointsAtFirst);
    // The exchange stores the new center and hands back the one from the look before, so each look
    // moves the baseline on.
    Note(kTeleport, Distance(center, std::exchange(lastCenter, center)) > kFartherThanHeFlies);
    // Counting pixels goes through every limb's whole skin, so it waits until damage has been
    // noted and stops after the first hole. Damage is noted earlier in the same look, so a shot
    // and its hole can be seen together.
    Note(kHole, !seen.contains(kHole) && seen.contains(kDamage) && SolidPixels() < pixelsAtFirst);
    for (const auto& spy : spies) Note(kBlow, spy->struck);
    for (const auto& limb : limbs) {
      Note(kImpulse, Length(limb->rb2->Velocity()) > ownSpeed + kFasterThanHeFalls);
      Note(kFire, limb->GetNode().Find("FireOnCharacter")->IsActive());
    }
  }

  void Throw(Vec2 velocity) {
    // Without this the throw would pass for an impulse: {8, 16} has a length of about 17.9,
    // already more than 14.
    ownSpeed = Length(velocity);
    for (const auto& limb : limbs) limb->rb2->SetVelocity(velocity);
  }

  std::set<Effect> seen;

 private:
  void Note(Effect effect, bool happens) {
    if (happens) seen.insert(effect);
  }

  std::size_t JointCount() const { return body->sceneObject->GetAllBelow<Joint>().size(); }

  int SolidPixels() const {
    int count = 0;
    for (const auto& limb : limbs) {
      const Texture& skin = *limb->normalSR->sprite->GetTexture();
      // Turns a running index into column and row: with a width of 32, index 70 is column 6 of row
      // 2.
      for (int i = 0; i < skin.Width() * skin.Height(); ++i)
        count += skin.GetPixel(i % skin.Width(), i / skin.Width()).a > 0;
    }
    return count;
  }

  // The order of these members matters, because they are initialized from top to bottom: the limbs
  // come from the body, the joint count needs the body, and the pixel count needs the limbs.
  Ref<Body> body = VehicleManager::CurrentBody();
  std::vector<Ref<BodyPart>> limbs = body->sceneObject->GetAllBelow<BodyPart>();
  std::vector<Ref<BlowSpy>> spies;
  Vec2 lastCenter = body->GetTransformCenter()->Position();
  std::size_t jointsAtFirst = JointCount();
  int pixelsAtFirst = SolidPixels();
  float ownSpeed = 0;
};

class EveryHazard : public HazardTest, public testing::WithParamInterface<Hazard> {
 protected:
  enum class Switch { Off, On };

  // Comes before Watch, so that whatever placing the hazard changes is already part of the
  // baseline.
  void SetHazardBesideRider() {
    Place(GetParam().prop, GetParam().offset);
    RunSeconds(0.1f);
  }

  /// Lets the rider go, and watches until the hazard has had all its effects, or for a few seconds.
  std::set<Effect> Watch(Switch hazards) {
    // Built while the rider is still untouched, as its joints, pixels and center are the measure
    // for all that follows.
    Witness witness;
    // Goes to the manager directly and leaves the switch to the line further down, so that
    // Switch::Off can watch a released rider with the hazards still off.
    Manager().Push(0);
    witness.Throw(GetParam().riderVelocity);
    if (hazards == Switch::On) PropBase::ActiveProp();
    RunUntil(
        [&] {
          // The rider may be gone altogether, and Look reads his body and limbs, so the watch ends
          // with what was seen until then.
          if (!VehicleManager::CurrentBody()) return true;
          witness.Look();
          // Needs both ranges sorted, which std::set guarantees.
          return std::ranges::includes(witness.seen, GetParam().effects);
        },
        hazards == Switch::On ? 10 : 3);
    return witness.seen;
  }
};

TEST_P(EveryHazard, HasItsEffectAndOnlyWhenItShould) {
  if (GetParam().timing == kWaitsForTheSwitch) {
    SetHazardBesideRider();
    const std::set<Effect> early = Watch(Switch::Off);
    // Only the row's own effects are forbidden here; anything else that happens to a falling rider
    // is ignored.
    for (const Effect effect : GetParam().effects) EXPECT_FALSE(early.contains(effect)) << "effect " << effect;
    // The second half needs a fresh rider and no leftover hazard, or effects of the first half
    // could count for it.
    PropsInMapManager::instance()->ClearPropInMap();
    Prepare("flat", "dummy");
  }
  SetHazardBesideRider();
  EXPECT_THAT(Watch(Switch::On), testing::IsSupersetOf(GetParam().effects));
}

TEST_P(EveryHazard, LeavesNothingBehindHoweverTheRunEnds) {
  const std::function<void()> endings[] = {
      [] { PropsInMapManager::instance()->ClearPropInMap(); },  // The reset button
      [] { Manager().CompleteKerflop(); },
      [] { Scenes::Load("BareRun"); },
  };
  for (const auto& end : endings) {
    SetHazardBesideRider();
    Watch(Switch::On);
    end();
    // Has to come before the new Witness, which takes its body and limbs from the current rider.
    Prepare("flat", "dummy");

    Witness witness;
    Push(0);
    // The comma looks first and then yields false, so the watch lasts the full 2 seconds and its
    // result is of no interest.
    RunUntil([&] { return witness.Look(), false; }, 2);
    // The distance from the start of the array is the index of the ending: 0 for the reset, 1 for
    // completing the run, 2 for loading the scene.
    EXPECT_THAT(witness.seen, testing::IsEmpty()) << "ending " << &end - endings;
    Prepare("flat", "dummy");
  }
}

// The prop becomes part of the test's name, so it must be unique in the table and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(, EveryHazard, testing::ValuesIn(kHazards), [](const auto& info) { return info.param.prop; });

}  // namespace
}  // namespace kerflop
