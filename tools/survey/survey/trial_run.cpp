#include "survey/trial_run.h"

#include "driver/driver.h"
#include "framework/economy/inventory_manager.h"
#include "game/character/ragdoll/body_part.h"
#include "game/character/skin_manager.h"
#include "game/character/vehicles/pose_ejector.h"
#include "game/character/vehicles/vehicle_manager.h"
#include "game/environment/map_manager.h"
#include "game/environment/prop_base.h"
#include "game/run/game_config.h"
#include "game/run/kerflop_manager.h"
#include "game/run/time_variance_agency.h"
#include "platform/core/clock.h"
#include "platform/physics/collider.h"

namespace kerflop {
namespace {

constexpr float kSettleSeconds = 0.5f;
constexpr float kGroundClearance = 0.06f;  // Resting on the ground is not overlapping it.

void Choose(const ItemListReader& catalogue, const std::string& ID) {
  InventoryManager::EarnInventoryKey(catalogue.GetInvKey(ID));
  catalogue.SetActiveIDIfOwned(ID);
}

bool OverlapsTheGround(Node& vehicle) {
  const LayerMask terrain = LayerMask::Of(Layers::Find("StaticEnvAsset").value_or(0));
  const Vec2 place = vehicle.Position();
  vehicle.SetPosition(place + kUp * kGroundClearance);
  const bool overlaps = std::ranges::any_of(
      vehicle.GetAllBelow<Collider>(), [terrain](const Ref<Collider>& part) { return part->IsTouchingAny(terrain); });
  vehicle.SetPosition(place);
  return overlaps;
}

float WidestJointGap(const Body& body) {
  float widest = 0;
  for (const auto& [name, limb] : body.parts) {
    const auto hinge = limb->Get<HingeJoint>();
    if (hinge && hinge->ConnectedBody() && hinge->ConnectedBody()->Get<BodyPart>())
      widest = std::max(widest, hinge->Gap());
  }
  return widest;
}

}  // namespace

Rect MapBounds() {
  std::optional<Rect> bounds;
  for (const auto& collider : MapManager::currentMap()->GetAllBelow<Collider>()) {
    if (collider->GetNode().tag != Tags::Wall) continue;
    const Rect wall = collider->Bounds();
    bounds = bounds.value_or(wall).Including(wall.min).Including(wall.max);
  }
  return bounds.value_or(Rect());
}

void PrepareTrial(Application& application, const TrialRun& trial) {
  const bool isSkin = SkinManager::BringsOwnRide(trial.vehicle);
  Choose(SkinManager::itemListReader(), isSkin ? trial.vehicle : "default");
  Choose(VehicleManager::itemListReader(), isSkin ? "default" : trial.vehicle);
  Choose(MapManager::itemListReader(), trial.map);
  PropBase::StopProps();
  TimeVarianceAgency::ClearSlowMotion();
  KerflopManager::instance()->ResetKerflop();

  Driver player(application);
  player.Wait(kSettleSeconds);
  if (!MapManager::currentMap()) throw PlaytestFailure("there is no map " + trial.map);
  if (!VehicleManager::CurrentBody()) throw PlaytestFailure("there is no vehicle " + trial.vehicle);
  for (int step = 0; step < trial.poseSteps; ++step) VehicleManager::currentVechicle()->NextPushable();
  player.Wait(kSettleSeconds);
}

TrialResult PlayTrial(Application& application, const TrialRun& trial, const std::function<void(float)>& eachFrame) {
  KerflopManager& run = *KerflopManager::instance();
  const Ref<Vehicle> vehicle = VehicleManager::currentVechicle();
  const auto bodies = vehicle->GetNode().GetAllBelow<RigidBody>();
  const Rect bounds = MapBounds();
  TrialResult result{.startedInTheGround = OverlapsTheGround(vehicle->GetNode())};

  run.Push(trial.strength);
  PropBase::ActiveProp();
  for (const float start = Time::RealNow(); vehicle && result.seconds < trial.patience;) {
    if (eachFrame) eachFrame(result.seconds);
    if (trial.ejectAfter && result.seconds >= *trial.ejectAfter && vehicle->IsVehicleEjectable()) {
      vehicle->currentPoseEjector->Eject();
    }
    result.widestJointGap = std::max(result.widestJointGap, WidestJointGap(*vehicle->body()));
    for (const auto& body : bodies) result.leftTheMap |= body && !bounds.Contains(body->Position());
    application.Frame(1.0 / Driver::kFramesPerSecond);
    result.seconds = Time::RealNow() - start;
  }

  const CharacterStatistics& statistics = *run.characterStatistics();
  result.ended = !vehicle;
  result.score = statistics.totalScore;
  result.coins = statistics.goldEarned;
  result.bones = statistics.boneBroken;
  result.parts = statistics.vehiclePartBroken;
  result.damage = static_cast<int>(statistics.dameFromProps);
  return result;
}

}  // namespace kerflop
