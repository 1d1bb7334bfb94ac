/*
 * Sets up a run, plays it frame by frame, and measures what happens to the rider, the vehicle and
 * the score. PrepareTrial must come before PlayTrial: it chooses the map and ride through shared
 * managers, resets the run, and places the props, and PlayTrial then reads that state back from
 * the same managers. Randomness comes from generators seeded with the trial's seed, one for
 * varying a trial and a separate one for placing its props. A choice that cannot be loaded is
 * thrown as a PlaytestFailure, whereas a prop that finds no room is reported without a position.
 */
#include "survey/trial_run.h"

#include "driver/driver.h"
#include "framework/core/transform_utility.h"
#include "framework/economy/inventory_manager.h"
#include "game/character/kits/kit_manager.h"
#include "game/character/ragdoll/body_part.h"
#include "game/character/skin_manager.h"
#include "game/character/vehicles/pose_ejector.h"
#include "game/character/vehicles/vehicle_manager.h"
#include "game/environment/map_manager.h"
#include "game/environment/prop_base.h"
#include "game/environment/prop_manager.h"
#include "game/environment/prop_slot.h"
#include "game/environment/props_in_map_manager.h"
#include "game/run/camera/quillo_camera_zoom.h"
#include "game/run/game_config.h"
#include "game/run/kerflop_manager.h"
#include "game/run/time_variance_agency.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/scene/templates.h"

namespace kerflop {
namespace {

constexpr float kSettleSeconds = 0.5f;
constexpr float kGroundClearance = 0.06f;  // Resting on the ground is not overlapping it.
constexpr int kPlacesToTry = 50;
constexpr float kLaunchSeconds = 1;  // How long the push alone sets the rider's speed.

// The key is earned first, because the item becomes active only if it is owned.
void Choose(const ItemListReader& catalogue, const std::string& ID) {
  InventoryManager::EarnInventoryKey(catalogue.GetInvKey(ID));
  catalogue.SetActiveIDIfOwned(ID);
}

// Lifts the vehicle by the clearance, tests its colliders against the terrain layer alone, and
// puts it back, so the run starts from an unchanged position.
bool OverlapsTheGround(Node& vehicle) {
  const LayerMask terrain = LayerMask::Of(Layers::Find("StaticEnvAsset").value_or(0));
  const Vec2 place = vehicle.Position();
  vehicle.SetPosition(place + kUp * kGroundClearance);
  const bool overlaps = std::ranges::any_of(
      vehicle.GetAllBelow<Collider>(), [terrain](const Ref<Collider>& part) { return part->IsTouchingAny(terrain); });
  vehicle.SetPosition(place);
  return overlaps;
}

// Keeps running maxima in `result`, so it has to be called on every frame to catch a brief peak.
void NoteLimbs(const Body& body, TrialResult& result) {
  for (const auto& [name, limb] : body.parts) {
    if (const auto own = limb->Get<RigidBody>()) {
      result.fastestSpin = std::max(result.fastestSpin, std::abs(own->AngularVelocity()));
    }
    const auto hinge = limb->Get<HingeJoint>();
    // A hinge that ties a limb to something other than a body part, or to nothing, is left out of
    // the gap.
    if (!hinge || !hinge->ConnectedBody() || !hinge->ConnectedBody()->Get<BodyPart>()) continue;
    // The comparison is strict: on a tie the earlier limb keeps its name, and the name stays empty
    // if no gap ever exceeds 0.
    if (const float gap = hinge->Gap(); gap > result.widestJointGap) {
      result.widestJointGap = gap;
      result.widestGapLimb = name;
    }
  }
}

// A body without an entry named vertebra_2 makes `at` throw; an entry without a rigid body counts
// as speed 0.
float RiderSpeed(const Body& body) {
  const auto centre = body.parts.at("vertebra_2")->Get<RigidBody>();
  return centre ? glm::length(centre->Velocity()) : 0.0f;
}

/// Where the player may tap a prop down: within the camera's limits, when the run has a camera that keeps any.
Rect PlacingBounds() {
  const auto zoom = QuilloCameraZoom::instance();
  return zoom ? zoom->Limits() : MapBounds();
}

/// Somewhere on the map where a player could set the prop down: its ghost's placing box touches nothing there.
std::optional<Vec2> OpenPlace(const std::string& ID, RandomSource& random) {
  const Ref<Node> original = Templates::Load("Environment/PropHolding/" + ID);
  if (!original) return std::nullopt;
  const Ref<Node> ghost = Instantiate(*original, {});
  const Ref<Collider> box = FindChild<Collider>(*ghost, "PropBuild");
  const Rect bounds = PlacingBounds();
  std::optional<Vec2> found;
  // Without a placing box no attempt is made, and the result is empty just as after 50 failed
  // attempts.
  for (int attempt = 0; attempt < kPlacesToTry && box && !found; ++attempt) {
    const Vec2 place{random.Range(bounds.min.x, bounds.max.x), random.Range(bounds.min.y, bounds.max.y)};
    ghost->SetPosition(place);
    if (!box->IsTouchingAny()) found = place;
  }
  // The ghost exists only for the test and is removed whether or not a place was found, so that it
  // cannot block later props.
  Destroy(ghost);
  return found;
}

/// Where it was asked to stand, else one of the map's slots that takes it, as the slot picker offers it, or a free
/// spot.
std::optional<Vec2> PlaceFor(const TrialRun::Prop& prop, RandomSource& random) {
  // A requested position is taken as it is, with no test for free room and no random draw.
  if (prop.position) return prop.position;
  const std::string note = PropManager::itemListReader().GetNote(prop.ID);
  std::vector<Ref<Node>> slots;
  for (const Ref<Node>& slot : PropManager::propSlots()) {
    const auto kind = slot->Get<PropSlot>();
    if (kind && PropSlot::Suits(note, kind->slotType)) slots.push_back(slot);
  }
  // The upper bound of an integer draw is exclusive, so this is 0 or 1: an even chance of a slot.
  // With no suitable slot nothing is drawn here, so the same seed can lead to different places on
  // another map.
  if (!slots.empty() && random.Range(0, 2) == 0) {
    return slots[random.Range(0, static_cast<int>(slots.size()))]->Position();
  }
  return OpenPlace(prop.ID, random);
}

std::vector<TrialRun::Prop> PlaceProps(const TrialRun& trial) {
  std::vector<TrialRun::Prop> placed;
  // One generator serves all props in turn, so reordering or adding a prop can move those after
  // it.
  RandomSource random(trial.seed);
  for (const TrialRun::Prop& prop : trial.props) {
    const Ref<Node> original = Templates::Load("Environment/Props/" + prop.ID);
    if (!original) throw PlaytestFailure("there is no prop " + prop.ID);
    const std::optional<Vec2> place = PlaceFor(prop, random);
    if (place) Instantiate(*original, {PropsInMapManager::instance()->GetNode(), Vec3(*place, 0), 0});
    // Recorded even when nothing was placed, so the returned list matches `trial.props` entry for
    // entry.
    placed.push_back({prop.ID, place});
  }
  return placed;
}

}  // namespace

// Map, vehicle, strength and patience stay as given. The draws share one sequence, so inserting or
// reordering one changes what an existing seed yields.
TrialRun Varied(TrialRun trial, std::uint64_t seed, std::span<const std::string> props,
                std::span<const std::string> kits) {
  constexpr int kFewestFrames = 30;
  constexpr int kMostFrames = 144;
  constexpr int kMostPoseSteps = 4;
  constexpr int kMostProps = 4;
  RandomSource random(seed);
  const auto chance = [&random] { return random.Range(0, 2) == 0; };
  trial.seed = seed;
  // The + 1 makes 144 reachable, since the upper bound is exclusive.
  trial.framesPerSecond = static_cast<float>(random.Range(kFewestFrames, kMostFrames + 1));
  trial.poseSteps = random.Range(0, kMostPoseSteps);
  trial.ejectAfter = chance() ? std::optional(random.Range(0.2f, 3.0f)) : std::nullopt;
  trial.props.clear();
  for (int count = random.Range(0, kMostProps); count > 0 && !props.empty(); --count) {
    // The same prop may be drawn twice. Its position stays empty and is settled later by PlaceFor.
    trial.props.push_back({props[random.Range(0, static_cast<int>(props.size()))], {}});
  }
  trial.kit =
      chance() && !kits.empty() ? std::optional(kits[random.Range(0, static_cast<int>(kits.size()))]) : std::nullopt;
  trial.useKitAfter = trial.kit ? std::optional(random.Range(0.2f, 4.0f)) : std::nullopt;
  return trial;
}

// Needs a current map, which PrepareTrial checks before anything here asks for the bounds.
Rect MapBounds() {
  std::optional<Rect> bounds;
  for (const auto& collider : MapManager::currentMap()->GetAllBelow<Collider>()) {
    if (collider->GetNode().tag != Tags::Wall) continue;
    const Rect wall = collider->Bounds();
    // The first wall starts the box, so the origin is not drawn in: walls spanning x 10 to 11 and
    // 20 to 21 give 10 to 21, not 0 to 21.
    bounds = bounds.value_or(wall).Including(wall.min).Including(wall.max);
  }
  return bounds.value_or(Rect());
}

std::vector<TrialRun::Prop> PrepareTrial(Application& application, const TrialRun& trial) {
  const bool isSkin = SkinManager::BringsOwnRide(trial.vehicle);
  // A skin with its own ride goes with the default vehicle, and any other vehicle with the default
  // skin, so a choice left from an earlier trial cannot linger.
  Choose(SkinManager::itemListReader(), isSkin ? trial.vehicle : "default");
  Choose(VehicleManager::itemListReader(), isSkin ? "default" : trial.vehicle);
  Choose(MapManager::itemListReader(), trial.map);
  PropBase::StopProps();
  TimeVarianceAgency::ClearSlowMotion();
  KerflopManager::instance()->ResetKerflop();

  Driver player(application);
  player.Wait(kSettleSeconds);
  // Checked only after the wait, and before the steps below, which dereference the vehicle and the
  // map.
  if (!MapManager::currentMap()) throw PlaytestFailure("there is no map " + trial.map);
  if (!VehicleManager::CurrentBody()) throw PlaytestFailure("there is no vehicle " + trial.vehicle);
  for (int step = 0; step < trial.poseSteps; ++step) VehicleManager::currentVechicle()->NextPushable();
  if (trial.kit && !KitManager::LoadKit(*trial.kit)) throw PlaytestFailure("there is no gadget " + *trial.kit);
  std::vector<TrialRun::Prop> placed = PlaceProps(trial);
  // Gives the pose and the new props time to come to rest before the push.
  player.Wait(kSettleSeconds);
  return placed;
}

TrialResult PlayTrial(Application& application, const TrialRun& trial, const std::function<void(float)>& eachFrame) {
  KerflopManager& run = *KerflopManager::instance();
  const Ref<Vehicle> vehicle = VehicleManager::currentVechicle();
  // Gathered before the push, so parts that break off later are still watched for leaving the map.
  const auto bodies = vehicle->GetNode().GetAllBelow<RigidBody>();
  const Rect bounds = MapBounds();
  TrialResult result{.startedInTheGround = OverlapsTheGround(vehicle->GetNode())};

  run.Push(trial.strength);
  PropBase::ActiveProp();
  // The vehicle reference turns null once the vehicle is gone, which ends the loop; otherwise
  // patience does. Measurements come before the frame advances, because the vehicle may no longer
  // exist afterwards.
  for (const float start = Time::RealNow(); vehicle && result.seconds < trial.patience;) {
    if (eachFrame) eachFrame(result.seconds);
    if (trial.ejectAfter && result.seconds >= *trial.ejectAfter && vehicle->IsVehicleEjectable()) {
      vehicle->currentPoseEjector->Eject();
    }
    const Ref<Kit> kit = KitManager::currentKit();
    if (trial.useKitAfter && result.seconds >= *trial.useKitAfter && kit && kit->IsKitUsable()) {
      kit->UseKit();
      result.kitUsed = true;
    }
    NoteLimbs(*vehicle->body(), result);
    if (result.seconds < kLaunchSeconds) {
      result.launchSpeed = std::max(result.launchSpeed, RiderSpeed(*vehicle->body()));
    }
    // Once set, this stays set, even if the part comes back. Bodies destroyed meanwhile are
    // skipped.
    for (const auto& body : bodies) result.leftTheMap |= body && !bounds.Contains(body->Position());
    application.Frame(1.0 / trial.framesPerSecond);
    result.seconds = Time::RealNow() - start;
  }

  const CharacterStatistics& statistics = *run.characterStatistics();
  // False means that patience ran out while the vehicle still existed.
  result.ended = !vehicle;
  result.score = statistics.totalScore;
  result.coins = statistics.goldEarned;
  result.bones = statistics.boneBroken;
  result.parts = statistics.vehiclePartBroken;
  result.damage = static_cast<int>(statistics.dameFromProps);
  return result;
}

}  // namespace kerflop
