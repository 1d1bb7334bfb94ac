#include "app/game.h"

#include "ads/components.h"
#include "framework/components.h"
#include "framework/scheduling/frame_counter.h"
#include "game/character/components.h"
#include "game/environment/components.h"
#include "game/run/audio/audio_manager.h"
#include "game/run/components.h"
#include "game/run/progress/game_starter.h"

namespace kerflop {
namespace {

void SetUp() {
  RegisterAdsComponents();
  RegisterFrameworkComponents();
  RegisterRunComponents();
  RegisterCharacterComponents();
  RegisterEnvironmentComponents();

  AudioSetting::onRefreshAudios().Connect(AudioManager::RefreshAudios);
}

}  // namespace

GameDefinition DefineGame() {
  return {
      .setUp = SetUp,
      .firstScene = "Workshop",
      .startUpHooks = {GameStarter::DistributeStarterInventoryItem, FrameCounter::StartFrameCounter},
  };
}

}  // namespace kerflop
