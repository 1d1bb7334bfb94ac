#pragma once

#include <sstream>

#include "app/game.h"
#include "driver/script.h"
#include "platform/services/preferences.h"
#include "support/engine_test.h"

namespace kerflop {

/// An engine that knows all of the game's components, with the playtest driver at hand. It begins with no scene, unless
/// a derived fixture's constructor sets `game.firstScene`.
class GameTest : public EngineTest {
 protected:
  GameTest() {
    game = DefineGame();
    game.firstScene.clear();
  }

  /// For the next launch: which formats the stand-in ads have.
  void UseAds(AdInventory ads) { game.setUp = DefineGame({.ads = ads}).setUp; }

  /// A start-up hook for a player who has seen the tutorial and rated the game.
  static void SkipFirstTimeHints() {
    Preferences::SetInt("showedTutorial", 1);
    Preferences::SetInt("PlayerRated", 1);
  }

  Driver Player() { return Driver(*application); }

  /// Plays a script and gives what it prints. A line that fails throws.
  std::string Play(const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out;
    Driver driver = Player();
    PlayScript(driver, in, "script", out);
    return out.str();
  }
};

}  // namespace kerflop
