/*
 * Keeps an open-app ad loaded and shows one shortly after launch. Creation subscribes, asks for
 * the first ad and starts the delay; closing an ad loads the next. Further ads are shown only when
 * `ShowOpenApp` is called.
 */
#include "ads/open_app_kerflopping.h"

#include "ads/quillo_ads_manager.h"
#include "platform/services/ad_mediation.h"

namespace kerflop::inline BrimoFramework {
namespace {

constexpr float kSecondsAfterLaunch = 3;

struct OpenAppState {
  bool isShowing = false;
};

void LoadAd() { AdMediation::Get().Load(AdFormat::OpenApp, OpenAppKerflopping::openAppID()); }

}  // namespace

const std::string& OpenAppKerflopping::openAppID() {
  return QuilloAdsManager::GetIdAds(AdsType::OpenApp, AdditionAdsType::General);
}

bool& OpenAppKerflopping::isShowingOpenApp() { return Launch::State<OpenAppState>().isShowing; }

void OpenAppKerflopping::onCreate() {
  // A component that is not the sole instance stops here, before it subscribes; otherwise each
  // closed ad would be reloaded twice.
  if (!ClaimInstance()) return;
  GetNode().KeepAcrossScenes();
  InitializeOpenapp();
  StartRoutine(DelayOpenApp());
}

// The revenue is left to the facade, which listens to the same ad unit.
void OpenAppKerflopping::InitializeOpenapp() {
  // Connected before the first load, and not limited to one unit: closing any open-app ad clears
  // the flag.
  AdMediation::Get().Events(AdFormat::OpenApp).hidden.Connect(*this, [](const auto&...) {
    LoadAd();
    isShowingOpenApp() = false;
  });
  LoadAd();
}

bool OpenAppKerflopping::IsOpenAppLoaded() { return AdMediation::Get().IsReady(AdFormat::OpenApp, openAppID()); }

void OpenAppKerflopping::ShowOpenApp() {
  // Without a ready ad this call only asks for one. It is not shown on arrival; that takes another
  // call.
  if (!IsOpenAppLoaded()) return LoadAd();
  AdMediation::Get().Show(AdFormat::OpenApp, openAppID());
  isShowingOpenApp() = true;
}

Routine OpenAppKerflopping::DelayOpenApp() {
  co_await Seconds(kSecondsAfterLaunch);
  ShowOpenApp();
}

}  // namespace kerflop::inline BrimoFramework
