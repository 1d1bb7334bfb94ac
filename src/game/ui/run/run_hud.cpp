/*
 * Switches between a start panel and a playing panel by the run's phase, and turns the player's
 * buttons into calls on the run. Holding the start button swings the force bar, and letting go
 * pushes the vehicle with the force it shows. A push that starts the run also releases the camera,
 * takes its control from the player and starts the props. While playing, the score is rewritten
 * each frame. `GetUIComponents` has to run before `SetUIEvents`, which uses the nodes and the
 * click sound it finds.
 */
#include "game/ui/run/run_hud.h"

#include <fmt/format.h>

#include "ads/quillo_ads_manager.h"
#include "framework/scenes/scene_manager.h"
#include "game/character/kits/kit_manager.h"
#include "game/character/skin_manager.h"
#include "game/character/vehicles/pose_ejector.h"
#include "game/character/vehicles/vehicle_manager.h"
#include "game/environment/prop_base.h"
#include "game/run/audio/quillo_audio_manager.h"
#include "game/run/camera/kerflopping_camera.h"
#include "game/run/camera/quillo_camera_zoom.h"
#include "game/run/kerflop_finance_coin_label.h"
#include "game/run/kerflop_manager.h"
#include "game/ui/props/prop_tag.h"
#include "game/ui/shop/quillo_ads_random.h"
#include "game/ui/text/quillo_ui.h"
#include "platform/tween/tweens.h"
#include "platform/ui/pointer_events.h"

namespace kerflop {
namespace {

using Phase = KerflopManager::KerflopPhase;

constexpr float kChargeSeconds = 0.4f;
constexpr float kBounceScale = 0.7f;
constexpr float kBounceSeconds = 0.05f;
constexpr float kCoinFlightSeconds = 0.4f;
constexpr float kAllCoinsSeconds = 1.3f;

// `step` is the vehicle's own method for the next or the previous pose. Kit and skin are refreshed
// after it, so that they follow the change.
void ChangePose(void (Vehicle::*step)()) {
  const auto vehicle = VehicleManager::currentVechicle();
  if (!vehicle) return;
  std::invoke(step, *vehicle);
  KitManager::LoadKit();
  SkinManager::UpdateSkin();
}

void Eject() {
  const auto vehicle = VehicleManager::currentVechicle();
  if (vehicle && vehicle->currentPoseEjector) vehicle->currentPoseEjector->Eject();
}

void Bounce(Node& button) {
  // A bounce under way is left alone, as resetting the scale would cut into it.
  if (Tweens::IsTweening(button)) return;
  button.SetLocalScale(1);
  PulseButton(button, kBounceScale, kBounceSeconds, kBounceSeconds);
}

}  // namespace

void RunHud::GetUIComponents() {
  // Comes first, as the gift's wiring below needs the click sound.
  voice = ChooseVoice();
  goContainStart = Widget("Start");
  goContainPlaying = Widget("Playing");
  txt_GoldBar = Widget<Text>("txt_gold_bar");
  txt_BestScore = Widget<Text>("txt_best_score");
  txt_CurrentScore = Widget<Text>("txt_score");
  countdownText = Widget<RichText>("CountdownText");
  forceSlider = Widget<Image>("forceSlider");
  bt_reset = FindChild<Image>(*goContainPlaying, "bt_reset");
  bt_eject = Widget("bt_eject");
  bt_useKit = Widget("bt_usekit");

  insuranceBtRT = Widget("bt_insurance");
  notEnoughMoneyText = Widget<Text>("NotEnoughMoneyText");
  insuranceText = Widget<Text>("InsuranceText");
  coinDecreaseText = Widget<Text>("CoinDecreaseText");
  coinIcon = Widget("gold_icon");
  coinFly = Widget("CoinFlyParent")->Children();
  for (const auto& text : {notEnoughMoneyText, insuranceText, coinDecreaseText}) text->GetNode().SetActive(false);

  freeGift.Wire(*this, txt_GoldBar->Get<KerflopFinanceCoinLabel>(), voice.clickSound);
  freeGift.SetCoinGift();
}

void RunHud::SetUIEvents() {
  // Press and release are needed apart, since the time between them sets the force.
  const auto start = FindChild<PointerEvents>(*goContainStart, "bt_start");
  start->onPress.Connect(*this, [this] { PressStart(); });
  start->onRelease.Connect(*this, [this] { ReleaseStart(); });

  OnClickUnder(*goContainStart, "bt_insurance", [this] { PressInsurance(); });
  OnClickUnder(*goContainStart, "bt_next_pose", [] { ChangePose(&Vehicle::NextPushable); });
  OnClickUnder(*goContainStart, "bt_prev_pose", [] { ChangePose(&Vehicle::PrevPushable); });
  OnClickUnder(*goContainStart, "bt_home", [this] { GoHome(); });
  OnClickUnder(*goContainPlaying, "bt_reset", [this] { Reset(); });
  OnClick(*bt_eject, Eject, voice.clickSound);
  OnClick(
      *bt_useKit, [this] { UseKit(); }, voice.clickSound);
}

void RunHud::OnClickUnder(Node& panel, std::string_view buttonName, std::function<void()> action) {
  OnClick(*FindChild(panel, buttonName), std::move(action), voice.clickSound);
}

void RunHud::RefreshUI() {
  // Any phase but PLAYING gets the start panel.
  if (KerflopManager::instance()->kerflopPhase == Phase::PLAYING) return ShowPlayingPanel();
  ShowStartPanel();
  SetInsuranceBt();
}

void RunHud::ShowStartPanel() {
  goContainPlaying->SetActive(false);
  goContainStart->SetActive(true);
  WriteScore(0);
  // Bar and force are cleared together, so no strength is left over from the last push.
  forceSlider->fillAmount = forceNormalized = 0;
}

void RunHud::ShowPlayingPanel() {
  goContainStart->SetActive(false);
  goContainPlaying->SetActive(true);
  const auto kit = KitManager::currentKit();
  bt_useKit->SetActive(kit && kit->IsKitUsable());
  if (kit) ShowKitOnButton(KitManager::currentKitID());
  SetEjectBt();
}

// The button shows the gadget's own picture, and keeps the sign for any gadget when there is none.
void RunHud::ShowKitOnButton(const std::string& kitID) {
  const auto icon = FindChild<Image>(*bt_useKit, "icon");
  if (!icon) return;
  // Saved only the first time: by the second kit the icon may hold the first one's picture, which
  // would then become the fallback.
  if (!kitIcon) kitIcon = icon->sprite;
  const auto picture = Sprite::Load(std::string(kKitPictures) + kitID);
  icon->sprite = picture ? picture : kitIcon;
}

void RunHud::SetEjectBt() {
  const auto vehicle = VehicleManager::currentVechicle();
  bt_eject->SetActive(vehicle && vehicle->IsVehicleEjectable());
}

void RunHud::SetInsuranceBt() {
  const bool insured = KerflopManager::instance()->insuranceOn();
  FindChild(*insuranceBtRT, "on")->SetActive(insured);
  FindChild(*insuranceBtRT, "off")->SetActive(!insured);
}

void RunHud::UpdateBestScore(int score) {
  if (txt_BestScore) txt_BestScore->text = fmt::format("{}{}", voice.str_best_score, score);
}

void RunHud::onFrame() {
  const auto run = KerflopManager::instance();
  // Outside PLAYING the last score written stays as it is.
  if (!run || run->kerflopPhase != Phase::PLAYING) return;
  if (const auto statistics = run->characterStatistics()) WriteScore(statistics->totalScore);
}

void RunHud::WriteScore(int score) {
  txt_CurrentScore->text = voice.str_score;
  txt_CurrentScore->text += std::to_string(score);
}

void RunHud::PressStart() {
  // A second press starts over rather than adding a second swing. The bar is full after 0.4
  // seconds, empty again after 0.8 and so on until release; each update copies it into
  // `forceNormalized`.
  Tweens::Kill(forceSlider);
  forceSlider->fillAmount = 0;
  Tweens::Field(*forceSlider, forceSlider->fillAmount, 1, kChargeSeconds)
      .Eased(Ease::InSine)
      .Looped(Loop::Yoyo)
      .OnUpdate(*this, [this] { forceNormalized = Clamp01(forceSlider->fillAmount); });
}

void RunHud::ReleaseStart() {
  // Stops the bar where it is, so the fill copied to the reset button below matches the force of
  // the push.
  Tweens::Kill(forceSlider);
  KerflopManager& run = *KerflopManager::instance();
  run.Push(forceNormalized);
  if (run.kerflopPhase != Phase::PLAYING) return;  // There was no vehicle to push.

  bt_reset->fillAmount = forceSlider->fillAmount;
  bt_reset->color = forceSlider->color;
  insuranceText->GetNode().SetActive(false);

  if (const auto camera = KerfloppingCamera::instance()) camera->ReleaseCamera();
  OnPushed();
  if (const auto zoom = QuilloCameraZoom::instance()) zoom->ResetZoom();
  // Reached only after a push that started the run, so a press without a vehicle does not take the
  // camera from the player.
  QuilloCameraZoom::canControlCamera() = false;
  StartHazards();
}

void RunHud::StartHazards() {
  if (const auto tab = PropTag::instance()) tab->StartProps();
  // Starts the props in a scene without the tab as well.
  PropBase::ActiveProp();
}

void RunHud::PressInsurance() {
  // An insured run returns here, so `BuyInsurance` toggles from off to on.
  if (KerflopManager::instance()->insuranceOn()) return Bounce(*insuranceBtRT);
  // A balance equal to the price is enough; below it the button bounces, and the gold bar and the
  // notice say why.
  if (KerflopFinance::GetBalanceAfterReserved() >= KerflopManager::insurancePrice) return BuyInsurance();
  Bounce(*insuranceBtRT);
  QuilloUI::QuilloUIShakeAndRedingText(*txt_GoldBar);
  QuilloUI::QuilloUIFlyText(*notEnoughMoneyText);
}

void RunHud::BuyInsurance() {
  QuilloAudioManager::instance()->PlayBuyInsurance();
  KerflopManager::instance()->ToggleInsurance();
  // Reads the insurance state, so it must follow the toggle.
  SetInsuranceBt();

  QuilloUI& effects = *QuilloUI::instance();
  effects.CoinFly(coinFly, *insuranceBtRT, coinIcon->Position(), insuranceBtRT->Position(), kCoinFlightSeconds,
                  kAllCoinsSeconds);
  effects.QuilloUIShowCoinDecrease(*coinDecreaseText, KerflopManager::insurancePrice);
  effects.QuilloUIShowInsuranceText(*insuranceText);
}

void RunHud::UseKit() {
  const auto kit = KitManager::currentKit();
  if (!kit) return;
  kit->UseKit();
  OnKitUsed();
}

void RunHud::Reset() {
  // Clears what the countdown still shows before the run is reset. The ad offer and the prop tab
  // are passed over in a scene without them.
  UpdateCountdownText("");
  KerflopManager::instance()->ResetKerflop();
  if (const auto offer = QuilloAdsRandom::instance()) offer->ChoiceRandomItemGetByAds();
  if (const auto tab = PropTag::instance()) tab->StopProps();
  PropBase::StopProps();
}

void RunHud::GoHome() {
  // Asked for before the scene changes; with no ad loaded, the home scene is loaded all the same.
  ShowInterstitialIfLoaded();
  SceneManager::LoadHomeScene(kQuickLoad);
}

}  // namespace kerflop
