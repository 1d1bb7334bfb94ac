/*
 * Joins the game to the engine. `GameProgram` describes the command line, whose `--ads` flag
 * writes into the caller's `GameOptions`; `DefineGame` then turns those options into the set-up
 * step, the first scene and the start-up hooks. The set-up step installs the ad service, registers
 * the components of each layer and connects framework signals to the game's handlers. `DefineGame`
 * copies the ad choice, so it must be called after the flags have been read.
 */
#include "app/game.h"

#include <functional>
#include <map>
#include <utility>
#include <vector>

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

// The keys are also the choices that `--ads` offers, in the map's sorted order: all, none,
// rewarded.
const std::map<std::string, AdInventory, std::less<>> kInventories = {
    {"all", AdInventory::All}, {"rewarded", AdInventory::Rewarded}, {"none", AdInventory::None}};

void SetUp(AdInventory ads) {
  AdMediation::Install<LocalAdService>(ads);
  RegisterAdsComponents();
  RegisterFrameworkComponents();
  RegisterRunComponents();
  RegisterCharacterComponents();
  RegisterEnvironmentComponents();
  RegisterHazardComponents();
  RegisterScreenComponents();
  RegisterDebugComponents();

  RunScreens::Install(std::make_unique<GameScreens>());
  // The price type only raises a signal; the toast is attached here, so that the framework need
  // not know the game's UI.
  Bazr::RVPrice::onVideoNotAvailable().Connect(ShowNoVideoToast);
  AudioSetting::onRefreshAudios().Connect(AudioManager::RefreshAudios);
}

}  // namespace

GameDefinition DefineGame(const GameOptions& options) {
  // The ad choice is captured by value, because `options` may be a default argument that is gone
  // before `setUp` runs.
  return {
      .setUp = [ads = options.ads] { SetUp(ads); },
      .firstScene = "HomeScene",
      .startUpHooks = {GameStarter::DistributeStarterInventoryItem, FrameCounter::StartFrameCounter,
                       PopupLuckySpin::PayOwedPrize},
  };
}

ProgramInfo GameProgram(std::string description, GameOptions& options) {
  ProgramInfo program{.description = std::move(description), .version = "Kerflop " KERFLOP_VERSION};
  std::vector<std::string> names;
  names.reserve(kInventories.size());
  for (const auto& [name, inventory] : kInventories) names.push_back(name);
  // The flag keeps a reference to `options`, which must therefore outlive the reading of the
  // command line. The result of `find` is used untested, so `take` may only be given a name from
  // `choices`.
  program.flags.push_back({
      .name = "--ads",
      .help = "Which stand-in ads there are (default rewarded)",
      .valueName = "KIND",
      .choices = names,
      .take = [&options](const std::string& name, LaunchOptions&) { options.ads = kInventories.find(name)->second; },
  });
  return program;
}

}  // namespace kerflop
