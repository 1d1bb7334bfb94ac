/*
 * Plays the part of an ad network within the game. Requests queue their answers in `pending`, and
 * `DeliverEvents` runs them, so no listener is called from inside the request that caused the
 * event. `Load` marks a unit as ready; `Show` uses that mark up and puts a card on the screen,
 * whose signals become queued events in turn. There is one card at a time, while banners are nodes
 * of their own, kept by unit id.
 */
#include "ads/local_ad_service.h"

#include <utility>

#include "ads/ad_card.h"
#include "platform/core/log.h"
#include "platform/core/screen.h"
#include "platform/input/input.h"
#include "platform/scene/templates.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace kerflop {
namespace {

constexpr float kBannerUnitsPerInch = 160;
constexpr float kBannerHeight = 50;
constexpr std::string_view kCardTemplate = "UI/AdCard";

AdInfo InfoOn(AdFormat format, const std::string& unitId) {
  return {.unitId = unitId, .format = std::string(NameOf(format)), .networkName = "Local", .placement = "default"};
}

}  // namespace

int LocalAdService::LoadRequests(AdFormat format) const {
  const auto found = loadRequests.find(format);
  return found == loadRequests.end() ? 0 : found->second;
}

void LocalAdService::Initialize() { Post(initialized); }

void LocalAdService::Load(AdFormat format, const std::string& unitId) {
  ++loadRequests[format];
  pending.emplace_back([this, format, unitId] {
    // The inventory is looked at on delivery, so a change made after the request still counts.
    if (!HasInventory(format)) return Events(format).loadFailed.Emit(unitId, AdError::NoFill);
    // A set, so two loads of one unit leave one ad ready, though `loaded` is raised for both.
    readyAds.emplace(format, unitId);
    Events(format).loaded.Emit(unitId, InfoOn(format, unitId));
  });
}

bool LocalAdService::IsReady(AdFormat format, const std::string& unitId) const {
  return readyAds.contains({format, unitId});
}

void LocalAdService::Show(AdFormat format, const std::string& unitId) {
  AdEvents& events = Events(format);
  const AdInfo info = InfoOn(format, unitId);
  // Checked before the ad is taken, so that a refused call does not use up the one that is ready.
  if (IsAlive(card)) return Post(events.displayFailed, unitId, AdError::AlreadyShowing, info);
  // Tests for the ad and takes it in one step: `erase` returns 0 when there was none.
  if (readyAds.erase({format, unitId}) == 0) return Post(events.displayFailed, unitId, AdError::NotReady, info);
  const Ref<Node> original = Templates::Load(kCardTemplate);
  if (!original) {
    // Reported once, as each later attempt would fail in the same way.
    if (!std::exchange(cardMissingReported, true)) {
      Log::Error("No ad can be shown: {} is missing from the content", kCardTemplate);
    }
    return Post(events.displayFailed, unitId, AdError::Internal, info);
  }

  card = Instantiate(*original);
  AdCard& ad = *card->Get<AdCard>();
  ad.tapped.Connect(*this, [this, &events, info] { Post(events.clicked, info.unitId, info); });
  ad.closed.Connect(*this, [this, &events, info] { Post(events.hidden, info.unitId, info); });
  // Queued by hand and not with `Post`, so that the card's text changes in the same delivery that
  // pays the reward. If the card is gone by then, the reward is paid all the same.
  ad.rewardEarned.Connect(*this, [this, &events, info, shown = Ref(ad)] {
    pending.emplace_back([&events, info, shown] {
      if (shown) shown->ShowEarned();
      events.rewardReceived.Emit(info.unitId, AdReward{"reward", 1}, info);
    });
  });
  // Started only after `rewardEarned` has its listener. Cards of other formats never earn a
  // reward.
  if (format == AdFormat::Rewarded) ad.StartCountdown();

  Post(events.displayed, unitId, info);
  Post(events.revenuePaid, unitId, info);
}

void LocalAdService::CreateBanner(const std::string& unitId, BannerPosition) {
  const Ref<Node> original = Templates::Load("UI/AdBanner");
  // A second call for a unit whose banner exists changes nothing and loads nothing.
  if (!original || FindBanner(unitId)) return;

  Node& banner = Instantiate(*original);
  banner.KeepAcrossScenes();
  const Node& strip = *banner.Find("strip");
  // The same sum as in `Applovin::GetBannerHeight`: at 320 dots per inch, 50 / 160 * 320 = 100
  // pixels. Change both together, or the two heights will differ.
  strip.Get<RectTransform>()->SetSizeDelta({0, kBannerHeight / kBannerUnitsPerInch * Screen::DotsPerInch()});
  strip.Get<Button>()->onClick.Connect(
      *this, [this, unitId] { Post(Events(AdFormat::Banner).clicked, unitId, InfoOn(AdFormat::Banner, unitId)); });
  banners[unitId] = banner;
  Load(AdFormat::Banner, unitId);
}

void LocalAdService::SetBannerBackground(const std::string& unitId, Color color) {
  if (const Ref<Node> banner = FindBanner(unitId)) banner->Find("strip")->Get<Image>()->color = color;
}

void LocalAdService::ShowBanner(const std::string& unitId) {
  // Queued behind the banner's load, so that it can be shown as soon as it is created.
  pending.emplace_back([this, unitId] {
    const Ref<Node> banner = FindBanner(unitId);
    // A banner that is already showing must not be paid for twice. One that is not ready is not
    // remembered: it has to be asked for again. Showing does not use the ad up, so a banner hidden
    // and shown again brings revenue again.
    if (!banner || banner->IsActive() || !IsReady(AdFormat::Banner, unitId)) return;
    banner->SetActive(true);
    Events(AdFormat::Banner).revenuePaid.Emit(unitId, InfoOn(AdFormat::Banner, unitId));
  });
}

void LocalAdService::HideBanner(const std::string& unitId) {
  // Queued like `ShowBanner`, so that the two take effect in the order in which they were called.
  pending.emplace_back([this, unitId] {
    if (const Ref<Node> banner = FindBanner(unitId)) banner->SetActive(false);
  });
}

float LocalAdService::AdaptiveBannerHeight() const { return kBannerHeight; }

// Takes the whole queue away before running it. A listener that calls `Load` then adds to a new
// vector, not to the one the loop is walking, which could move in memory.
void LocalAdService::DeliverEvents() {
  // Keeps the wheel from scrolling what lies behind the card.
  if (IsAlive(card)) Input::ConsumeWheel();

  // What listeners ask for now is answered in the next frame.
  for (const auto& deliver : std::exchange(pending, {})) deliver();
}

bool LocalAdService::HasInventory(AdFormat format) const {
  return inventory == AdInventory::All || (inventory == AdInventory::Rewarded && format == AdFormat::Rewarded);
}

Ref<Node> LocalAdService::FindBanner(const std::string& unitId) const {
  const auto found = banners.find(unitId);
  return found == banners.end() ? nullptr : found->second;
}

}  // namespace kerflop
