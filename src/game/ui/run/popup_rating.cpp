/*
 * Offers the rating popup once the launch is old enough, lights the stars as they are tapped and
 * sends the player to the store page. The launch's flag and the saved key together decide whether
 * it shows.
 */
#include "game/ui/run/popup_rating.h"

#include "platform/core/clock.h"
#include "platform/resources/resources.h"
#include "platform/services/device.h"
#include "platform/services/preferences.h"

namespace kerflop {
namespace {

constexpr std::string_view kRatedKey = "PlayerRated";
constexpr std::string_view kSettingsPath = "Settings/store";
constexpr float kSecondsBeforeAsking = 180;

struct RatingOffer {
  bool made = false;
};

/// Blank when it is not set, which the device refuses with a line in the log.
std::string StorePage() {
  const std::optional<Value> settings = Resources::LoadYaml(kSettingsPath);
  const Value* page = settings ? settings->Find("storePage") : nullptr;
  return page ? page->AsText() : "";
}

}  // namespace

bool& PopupRating::isShowRatingInSession() { return Launch::State<RatingOffer>().made; }

bool PopupRating::IsPlayRated() { return Preferences::HasKey(kRatedKey); }

void PopupRating::TryShowRating() {
  if (isShowRatingInSession() || Time::Now() <= kSecondsBeforeAsking) return;
  // Set before the check for an earlier rating, so a player who has rated uses up the offer too; a
  // call at 180 seconds or less leaves it open.
  isShowRatingInSession() = true;
  if (!IsPlayRated()) Show();
}

void PopupRating::GetUIComponents() {
  for (const Ref<Node>& star : Widget("StarParent")->Children()) starButtons.push_back(star->Get<Button>());
}

void PopupRating::SetUIEvents() {
  for (std::size_t i = 0; i < starButtons.size(); ++i) {
    // `i` is copied, so each star keeps its own place in the row.
    const auto light = [this, i] { LightStarsUpTo(i); };
    OnClick(starButtons[i]->GetNode(), light);
  }
  OnClick("CloseButton", [this] { Hide(); });
  OnClick("RateButton", [this] { Rate(); });
}

void PopupRating::LightStarsUpTo(std::size_t last) {
  for (std::size_t i = 0; i < starButtons.size(); ++i) starButtons[i]->GetNode().Child(0).SetActive(i <= last);
}

void PopupRating::Rate() {
  // Pressing the button counts as rated, whatever happens in the store.
  Preferences::SetInt(kRatedKey, 1);
  Device::OpenLink(StorePage());
  Hide();
}

}  // namespace kerflop
