/*
 * Drives a run through its cycle. `ResetKerflop` clears the last run and sets up map, vehicle and
 * kit; `Push` pays the reservations, starts the clock and opens the score record;
 * `CompleteKerflop` pays out. The home demo takes the same path without a record, and its end
 * leads straight back to a reset, which schedules the next push. The items on trial outlive a
 * reset, while insurance and reservations do not.
 */
#include "game/run/kerflop_manager.h"

#include "ads/analytics_log_mgr.h"
#include "framework/core/supporter.h"
#include "framework/economy/wallet_manager.h"
#include "framework/scheduling/lwatcher.h"
#include "game/character/effects/blood_generator.h"
#include "game/character/kits/kit_manager.h"
#include "game/character/skin_manager.h"
#include "game/character/vehicles/vehicle_manager.h"
#include "game/environment/map_manager.h"
#include "game/environment/prop_base.h"
#include "game/environment/props_in_map_manager.h"
#include "game/run/audio/audio_manager.h"
#include "game/run/camera/kerflopping_camera.h"
#include "game/run/camera/quillo_camera_zoom.h"
#include "game/run/game_config.h"
#include "game/run/kerflop_finance.h"
#include "game/run/kerflop_lab.h"
#include "game/run/run_screens.h"
#include "game/run/time_variance_agency.h"
#include "platform/core/log.h"
#include "platform/scene/fields.h"

namespace kerflop {
namespace {

constexpr float kHomeDemoPause = 1;
constexpr float kHomeDemoStrength = 0.5f;

// An item on trial is reported in place of the player's own: with "map002" on trial, the event is
// "Map_map002" whichever map is active.
void ReportItem(const std::string& prefix, const std::string& trialID, const std::string& ownID) {
  AnalyticsLogMgr::LogAnalyticsEvent(prefix + (Supporter::IsStrNull(trialID) ? ownID : trialID));
}

}  // namespace

void KerflopManager::Describe(Fields& fields) { fields.Add("homeDemo", homeDemo); }

void KerflopManager::onStart() {
  TimeVarianceAgency::SetTimeScale(NormalTimeScale());
  Time::SetTargetFrameRate(GameConfig::TARGET_FRAME_RATE);
  ResetKerflop();
}

void KerflopManager::ResetKerflop() {
  // The old root goes first, so that whatever is placed under the root from here on lands in a new
  // one and is not destroyed with the old run.
  KerflopLab::ClearKerflopLab();
  KerflopFinance::ResetReservations();
  // The flag has to fall together with the reservation, or the next run would count as insured
  // without having reserved the price.
  insured = false;

  MapManager::UpdateMap();
  SpawnVehicle();
  if (const auto blood = BloodGenerator::instance()) blood->DisableAll();
  // The new rider carries the kit on trial, or else the one that the kit popup marks as chosen, if any.
  if (KitManager::itemListReader().IsAValidID(demoKit)) {
    KitManager::LoadKit(demoKit);
  } else {
    KitManager::LoadKit();
  }

  kerflopPhase = KerflopPhase::READY;
  // There is no record before the first push or in the home demo.
  if (statistics) {
    statistics->ResetGoldInsurance();
    statistics->Stop();
    statistics.reset();
  }

  RunScreens::Get().ShowStartUI();
  if (homeDemo) LWatcher::Schedule({*this, [this] { Push(kHomeDemoStrength); }}, kHomeDemoPause, true);
  if (const auto camera = KerfloppingCamera::instance()) camera->ReleaseCamera();
  QuilloCameraZoom::canControlCamera() = true;
}

void KerflopManager::SpawnVehicle() {
  RunScreens& screens = RunScreens::Get();
  const std::string skinID = SkinManager::itemListReader().GetActiveID();
  // A skin with its own ride decides the vehicle, so this branch returns before the vehicle choice
  // is unblocked and before a skin update is scheduled.
  if (SkinManager::BringsOwnRide(skinID) || screens.IsTryingSkinRide()) {
    VehicleManager::UpdateVehicle(VehicleManager::LoadTemplate(screens.SkinRideID(skinID)));
    return;
  }
  Log::Debug("normal lol: 0000000000000000000000000000000");
  VehicleManager::blockVehicleSelect() = false;
  VehicleManager::UpdateVehicle();
  LWatcher::ScheduleNextFrame([] { SkinManager::UpdateSkin(); });
}

void KerflopManager::Push(float forceNormalized) {
  if (!VehicleManager::CurrentBody()) return;
  VehicleManager::currentVechicle()->Push(forceNormalized);
  // A refused payment does not stop the run; it only goes on uninsured, and
  // `CharacterStatistics::Claim` then pays nothing.
  if (!KerflopFinance::PayReservations()) insured = false;
  kerflopPhase = KerflopPhase::PLAYING;
  kerflopTime = Time::Now();
  // Leaving here keeps `statistics` empty, so the demo reports nothing and earns nothing.
  if (homeDemo) return;

  ReportRun();
  RunScreens::Get().ShowPlayingUI();
  // The record comes last because it connects to the current rider and vehicle, and its updates
  // measure time from the `kerflopTime` set above.
  statistics = std::make_unique<CharacterStatistics>();
}

void KerflopManager::ReportRun() const {
  const std::string& kitID = KitManager::currentKitID();
  ReportItem("Map_", demoMap, MapManager::currentMapID());
  ReportItem("Vehicle_", demoVehicle, VehicleManager::itemListReader().GetActiveID());
  // Having no kit is normal, so a kit is reported only when one is on trial or chosen.
  if (!Supporter::IsStrNull(demoKit) || !Supporter::IsStrNull(kitID)) ReportItem("Kit_", demoKit, kitID);
  ReportItem("Skin_", demoSkin, SkinManager::itemListReader().GetActiveID());
}

// With neither the home demo nor a record, as before the first push, only the cleanup at the end
// runs.
void KerflopManager::CompleteKerflop() {
  if (homeDemo) {
    ResetKerflop();
  } else if (statistics) {
    PayOut();
  }
  PropBase::ClearBulletAndEffectPool();
  RunScreens::Get().StopPropTab();
  PropBase::StopProps();
}

void KerflopManager::PayOut() {
  RunScreens& screens = RunScreens::Get();
  AudioManager::PlaySource("complete", GetNode());
  screens.ShowResult();
  VehicleManager::blockVehicleSelect() = false;
  screens.EndSkinRideTrial();

  // Stopping the updates first keeps the gold that is paid and the figures that are shown the
  // same. The manager owns the record, so it survives the clearing of the root and lasts until the
  // next reset.
  statistics->Stop();
  KerflopLab::ClearKerflopLab();
  WalletManager::EarnToWallet(WalletManager::kGold, statistics->goldFromInsurance + statistics->goldEarned);
  screens.FillResult(*statistics);

  screens.ResetLastPropSet();
  if (const auto props = PropsInMapManager::instance()) props->ClearPropInMap();
}

void KerflopManager::EnterDemo(const TrialItem& skin, const TrialItem& map, const TrialItem& vehicle,
                               const TrialItem& kit) {
  // An empty string is a value and ends the trial of its kind, while a missing one keeps it. The
  // reset must follow, since it puts the new choices into the scene.
  demoSkin = skin.value_or(demoSkin);
  demoMap = map.value_or(demoMap);
  demoVehicle = vehicle.value_or(demoVehicle);
  demoKit = kit.value_or(demoKit);
  ResetKerflop();
}

// This only forgets the trials; the scene keeps showing them until the next reset.
void KerflopManager::ClearDemo() { demoSkin = demoMap = demoVehicle = demoKit = {}; }

void KerflopManager::ToggleInsurance() {
  insured = !insured;
  // Reserving 0 replaces the earlier 300 and so frees it. The balance is not checked here: the
  // wallet decides at the push.
  KerflopFinance::ReserveInsurance(insured ? insurancePrice : 0);
}

}  // namespace kerflop
