#include "app/game.h"

#include "ads/components.h"
#include "framework/components.h"
#include "framework/economy/price.h"
#include "framework/scheduling/frame_counter.h"
#include "game/character/components.h"
#include "game/debug/components.h"
#include "game/environment/components.h"
#include "game/hazards/components.h"
#include "game/run/audio/audio_manager.h"
#include "game/run/components.h"
#include "game/run/progress/game_starter.h"
#include "game/ui/components.h"
#include "game/ui/game_screens.h"
#include "game/ui/home/popup_lucky_spin.h"
#include "game/ui/rewarded_ad.h"

namespace kerflop {
namespace {

void SetUp() {
  RegisterAdsComponents();
  RegisterFrameworkComponents();
  RegisterRunComponents();
  RegisterCharacterComponents();
  RegisterEnvironmentComponents();
  RegisterHazardComponents();
  RegisterScreenComponents();
  RegisterDebugComponents();

  RunScreens::Install(std::make_unique<GameScreens>());
  Bazr::RVPrice::onVideoNotAvailable().Connect(ShowNoVideoToast);
  AudioSetting::onRefreshAudios().Connect(AudioManager::RefreshAudios);
}

}  // namespace

GameDefinition DefineGame() {
  return {
      .setUp = SetUp,
      .firstScene = "HomeScene",
      .startUpHooks = {GameStarter::DistributeStarterInventoryItem, FrameCounter::StartFrameCounter,
                       PopupLuckySpin::PayOwedPrize},
  };
}

}  // namespace kerflop
